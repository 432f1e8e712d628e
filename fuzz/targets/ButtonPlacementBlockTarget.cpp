/*
 * Fuzzes the placement block of a button item by reading it, writing it and reading it again. The
 * records need patterns to be written, so Run makes one for each record in use and offers them
 * through the PatternEditorPieces service while the writer runs. The second read must then give
 * the same records in the same order, along with the item's own fields. The whole input is the
 * block, with no leading bytes to pick a reader or version.
 */
#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"

#include <cstring>
#include <memory>

using namespace Velira;

namespace VeliraFuzz {

namespace ButtonPlacementBlockTarget {
namespace {

const char* const kTarget = "button_placement_block";
constexpr unsigned int kVersion = 265;
// A garment read into one that already has patterns numbers its patterns from there.
constexpr qint32 kPatternBase = 3;

class Item : public ButtonBase
{};

// The patterns of the 2D editor while the block is written.
class Pieces : public PatternEditorPieces
{
public:
    // Appends to the list without clearing it; the pointers stay owned by this object.
    void Collect(std::vector<Transformer*>& out) const override
    {
        for (const auto& pattern : patterns)
            out.push_back(pattern.get());
    }
    std::vector<std::unique_ptr<Pattern>> patterns;
};

// Fuzzed floats can be NaN, which == finds unequal to itself; comparing bytes accepts a NaN that
// came back unchanged, and tells 0 from -0.
bool SameBits(const void* a, const void* b, std::size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

// The pattern pointer is left out, since only the records prepared for writing are given one here.
bool SameRecord(const ButtonPlacementPoint& a, const ButtonPlacementPoint& b)
{
    return a.point.patternIndex == b.point.patternIndex && a.point.triangleIndex == b.point.triangleIndex &&
           a.reserved == b.reserved && a.side == b.side &&
           SameBits(&a.point.position, &b.point.position, sizeof a.point.position) &&
           SameBits(&a.point.weights, &b.point.weights, sizeof a.point.weights);
}

// The placement block of one item: an accepted block, its records in use put on patterns of the
// editor with the indices they came with, writes a block that reads back as those records with the
// same note, flags and angle.
bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = StreamOver(data, size);
    Item item;
    if (!item.ReadPlacements(stream.get(), kVersion, kPatternBase))
        return false;
    Pieces pieces;
    // Declared after the pieces, so it is destroyed before them.
    const ScopedService<PatternEditorPieces> slot(&pieces);
    std::vector<ButtonPlacementPoint> live;
    for (ButtonPlacementPoint& placement : item.placements) {
        // Records not in use get no pattern and are not expected back: the size check below counts
        // only the live ones.
        if (!placement.inUse)
            continue;
        pieces.patterns.push_back(std::make_unique<Pattern>());
        // With a base of 3, a record read with index 5 gets a pattern numbered 2. The record keeps
        // its 5, which is what the second read, given the same base, must produce again.
        pieces.patterns.back()->patternIndex = placement.point.patternIndex - kPatternBase;
        placement.point.pattern = pieces.patterns.back().get();
        live.push_back(placement);
    }
    const QByteArray written = Written([&item](std::FILE* out) { item.WritePlacements(out); });
    Item again;
    File back = StreamOver(written);
    // The fields are compared only once the read has succeeded, and the sizes before the loop
    // below uses one index for both lists.
    if (!again.ReadPlacements(back.get(), kVersion, kPatternBase) || again.note != item.note ||
        again.fastened != item.fastened || again.followsFasteningUndo != item.followsFasteningUndo ||
        !SameBits(&again.angle, &item.angle, sizeof item.angle) || again.placements.size() != live.size())
        OracleFailed(kTarget, "what the writer made of an accepted block does not read back the same");
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!SameRecord(again.placements[i], live[i]))
            OracleFailed(kTarget, "a record of an accepted block does not read back the same");
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Pieces pieces;
    const ScopedService<PatternEditorPieces> slot(&pieces);
    pieces.patterns.push_back(std::make_unique<Pattern>());
    Pattern& piece = *pieces.patterns.back();
    piece.patternIndex = 2;
    Item item;
    ButtonPlacementPoint top;
    top.point.pattern = &piece;
    top.point.position = {10.f, 20.f};
    top.point.triangleIndex = 4;
    top.point.weights = {0.2f, 0.3f, 0.5f};
    // Copied once the point is filled in, so both records share pattern, position and weights and
    // differ in side and triangle.
    ButtonPlacementPoint under = top;
    under.side = 1;
    under.point.triangleIndex = 9;
    item.placements = {top};
    seeds.push_back(Written([&item](std::FILE* out) { item.WritePlacements(out); }));
    item.note = QStringLiteral("second layer");
    item.fastened = true;
    item.angle = 270.f;
    item.placements = {top, under};
    seeds.push_back(Written([&item](std::FILE* out) { item.WritePlacements(out); }));
}

} // namespace
} // namespace ButtonPlacementBlockTarget

const Target kButtonPlacementBlock = {"button_placement_block", ButtonPlacementBlockTarget::Run,
                                      ButtonPlacementBlockTarget::WriteSeeds};

} // namespace VeliraFuzz
