#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonPlacementPoint.h"
#include "engine/pattern/piece/Pattern.h"

using namespace Velira;

namespace VeliraFuzz {

namespace ButtonPlacementRecordsTarget {
namespace {

const char* const kTarget = "button_placement_records";
// A garment read into one that already has patterns numbers its patterns from there.
constexpr qint32 kIndexBase = 3;

// The placement records of one button, read until the input ends: each one accepted writes back
// (with the base taken off again) as the bytes it came from, apart from the copies, which the
// reader skips and the writer makes from the point.
bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = StreamOver(data, size);
    bool any = false;
    for (;;) {
        ButtonPlacementPoint placement;
        if (!placement.Read(stream.get(), kIndexBase))
            return any;
        any = true;
        ButtonPlacementPoint again = placement;
        again.point.patternIndex = placement.point.patternIndex - kIndexBase;
        const QByteArray written = WrittenRecord(again);
        if (written.size() != ButtonPlacementPoint::kRecordSize)
            OracleFailed(kTarget, "a placement record was written with another size");
        ButtonPlacementPoint reread;
        File back = StreamOver(written);
        if (!reread.Read(back.get(), kIndexBase) || reread.point.patternIndex != placement.point.patternIndex ||
            reread.side != placement.side || reread.reserved != placement.reserved || reread.inUse != placement.inUse)
            OracleFailed(kTarget, "what the writer made of an accepted record does not read back the same");
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Pattern piece;
    piece.patternIndex = 1;
    ButtonPlacementPoint top;
    top.point.pattern = &piece;
    top.point.position = {10.f, 20.f};
    top.point.triangleIndex = 4;
    top.point.weights = {0.2f, 0.3f, 0.5f};
    ButtonPlacementPoint under = top;
    under.side = 1;
    under.point.triangleIndex = 9;
    seeds.push_back(WrittenRecord(top));
    seeds.push_back(WrittenRecord(top) + WrittenRecord(under));
}

} // namespace
} // namespace ButtonPlacementRecordsTarget

const Target kButtonPlacementRecords = {"button_placement_records", ButtonPlacementRecordsTarget::Run,
                                        ButtonPlacementRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
