#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/pattern/shape/SubLayer.h"

#include <algorithm>

using namespace Velira;

namespace VeliraFuzz {

namespace SubLayerRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;
const char* const kTarget = "sub_layer_records";

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, 1);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    static FuzzGarment garment;
    // The stored indices count from the garment's second piece.
    std::vector<SubLayer> read;
    if (!ReadSubLayerList(input.stream.get(), input.version, garment.patterns, 1, read)) {
        if (!read.empty())
            OracleFailed(kTarget, "a refused sub-layer block left records behind");
        return false;
    }
    for (const SubLayer& subLayer : read) {
        for (const Pattern* piece : {subLayer.m_HeadPattern, subLayer.m_TailPattern}) {
            if (std::find(garment.patterns.begin(), garment.patterns.end(), piece) == garment.patterns.end())
                OracleFailed(kTarget, "a sub-layer links a piece outside the garment");
        }
    }
    // The writer stores the pieces' own positions in the list: read back from the first piece.
    const auto write = [](const std::vector<SubLayer>& records, std::FILE* s) { WriteSubLayerList(s, records); };
    CheckWrittenReadsBack(kTarget, read, write, [](std::vector<SubLayer>& again, std::FILE* s) {
        return ReadSubLayerList(s, kCurrentVersion, garment.patterns, 0, again);
    });
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    SubLayer link;
    link.m_HeadPattern = &garment.second;
    link.m_TailPattern = &garment.second;
    link.m_Direction = false;
    // Written from positions in the list; the target reads the first record's index 1 with base 1.
    garment.second.patternIndex = 0;
    seeds.push_back(RecordInput(0, kCurrentVersion, Written([&link](std::FILE* s) { WriteSubLayerList(s, {link}); })));
    seeds.push_back(RecordInput(0, 94, Written([](std::FILE* s) { WriteSubLayerList(s, {}); })));
}

} // namespace
} // namespace SubLayerRecordsTarget

const Target kSubLayerRecords = {SubLayerRecordsTarget::kTarget, SubLayerRecordsTarget::Run,
                                 SubLayerRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
