/*
 * Feeds arbitrary bytes to the DXF reader and checks that the drawing it fills is consistent in
 * itself. Run writes the bytes to a file, loads that into a new store, tests the table sizes, then
 * hands the ENTITIES list and each block's own list to CheckList. One set of ids travels through
 * all those calls, so an id has to be unique over the whole drawing and not just within its list.
 * A file the reader refuses ends the run with false before any check.
 */
#include "FuzzTarget.h"

#include "engine/dxf/DXFDrawing.h"

#include "support/DxfText.h"
#include "support/TestData.h"

#include <QtCore/QDir>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace DxfDrawingTarget {
namespace {

const char* const kTarget = "dxf_drawing";

// Every stored entity's data is of its header's type, and the ids it names exist.
void CheckList(const DXFDrawing& drawing, const DXFEntityList& list, std::set<std::uint32_t>& ids)
{
    // Collected from the whole drawing, not from the list at hand, since an INSERT inside one
    // block may name another block.
    std::set<std::uint32_t> blockIds;
    for (const DXFBlockEntry& block : drawing.GetBlocks())
        blockIds.insert(block.id);
    // Layer id 0 is accepted from the start, so an entity with that id passes even when no layer
    // entry carries it.
    std::set<std::uint32_t> layerIds{0};
    for (const DXFLayerEntry& layer : drawing.GetLayers())
        layerIds.insert(layer.id);
    for (const DXFStoredEntity& entity : list.entities) {
        // The insert both records the id and tells whether an earlier list, or a block, already
        // had it. The range leaves out kFirstIdCounter and includes the current counter: with a
        // counter 3 above the first value, the ids first+1 to first+3 pass.
        if (!ids.insert(entity.header.id).second || entity.header.id <= DXFDrawing::kFirstIdCounter ||
            entity.header.id > drawing.GetIdCounter())
            OracleFailed(kTarget, "an entity id is doubled or outside the counter's range");
        if (layerIds.count(entity.header.layerId) == 0)
            OracleFailed(kTarget, "an entity names a layer the store does not hold");
        const std::uint16_t type = entity.header.type;
        // The branch is picked at compile time from the alternative the variant holds, then
        // compared with the type in the header. A new alternative falls to the last branch and is
        // reported until it gets a branch of its own here.
        const bool matches = std::visit(
            [type](const auto& data) {
                using Data = std::decay_t<decltype(data)>;
                if constexpr (std::is_same_v<Data, DXFLineEntity>)
                    return type == DXFEntityLine;
                else if constexpr (std::is_same_v<Data, DXFPointEntity>)
                    return type == DXFEntityPoint;
                else if constexpr (std::is_same_v<Data, DXFCircleEntity>)
                    return type == DXFEntityCircle;
                else if constexpr (std::is_same_v<Data, DXFArcEntity>)
                    return type == DXFEntityArc;
                else if constexpr (std::is_same_v<Data, DXFSolidEntity>)
                    return type == DXFEntitySolid;
                else if constexpr (std::is_same_v<Data, DXFStoredText>)
                    return type == DXFEntityText && data.text.size() < std::size_t(kDXFValueSize);
                else if constexpr (std::is_same_v<Data, DXFStoredInsert>)
                    return type == DXFEntityInsert;
                else if constexpr (std::is_same_v<Data, DXFStoredPolyline>)
                    return type == DXFEntityPolyline;
                else
                    return false;
            },
            entity.data);
        if (!matches)
            OracleFailed(kTarget, "a stored entity's data is not of its type");
        // get_if gives null for every other kind of entity, so the block lookup runs for INSERTs
        // alone.
        if (const auto* insert = std::get_if<DXFStoredInsert>(&entity.data); insert && !blockIds.count(insert->blockId))
            OracleFailed(kTarget, "an INSERT names a block the store does not hold");
        // What the reader parses is a number or 0, never infinite or undefined: the pattern import
        // computes with the vertices, bulges and widths as they stand.
        if (const auto* polyline = std::get_if<DXFStoredPolyline>(&entity.data)) {
            // all_of is true for an empty range, so a polyline without vertices passes on its
            // width alone.
            const bool finite =
                std::isfinite(polyline->constantWidth) &&
                std::all_of(polyline->vertices.begin(), polyline->vertices.end(), [](const DXFVertex& v) {
                    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.bulge);
                });
            if (!finite)
                OracleFailed(kTarget, "a polyline holds a value that is no number");
        }
    }
}

// The input is a DXF file, loaded into a new store as the pattern import loads it.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    const QString path = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.dxf"));
    if (!WriteBytes(path, data, size))
        return false;
    auto drawing = DXFDrawing::Create();
    if (!LoadDXFDrawing(drawing.get(), path))
        return false;
    // Blocks have a limit of their own, while layers, line types and text styles are each held to
    // the same table limit. A table filled exactly to its limit is still accepted.
    if (drawing->GetBlocks().size() > std::size_t(DXFDrawing::kMaxBlocks) ||
        drawing->GetLayers().size() > std::size_t(DXFDrawing::kMaxTableEntries) ||
        drawing->GetLineTypes().size() > std::size_t(DXFDrawing::kMaxTableEntries) ||
        drawing->GetTextStyles().size() > std::size_t(DXFDrawing::kMaxTableEntries))
        OracleFailed(kTarget, "the store holds more than its limits");
    std::set<std::uint32_t> ids;
    CheckList(*drawing, drawing->GetEntities(), ids);
    for (const DXFBlockEntry& block : drawing->GetBlocks()) {
        // Blocks draw from the same ids as entities. The ENTITIES list is already in the set here,
        // so an entity that shares its id with a block is reported at this point as a doubled
        // block id.
        if (!ids.insert(block.id).second)
            OracleFailed(kTarget, "a block id is doubled");
        CheckList(*drawing, block.entityList, ids);
    }
    // Reading the ENTITIES list back walks every entity once.
    StoredEntityHeader header;
    DXFStoredData stored;
    int count = 0;
    // An id of 0 marks the end of the list. It can't be mistaken for an entity, because CheckList
    // has already required ids above kFirstIdCounter.
    for (std::uint32_t id = drawing->ReadEntity(nullptr, header, stored, DXFReadMode::First); id != 0;
         id = drawing->ReadEntity(nullptr, header, stored, DXFReadMode::Next))
        ++count;
    // A skipped entity makes the count too small and one read twice makes it too large.
    if (count != drawing->GetEntities().Count())
        OracleFailed(kTarget, "reading the entities back does not walk the list once");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The hand-laid pattern file with each line end, and the files other DXF writers made for the
    // tests: LWPOLYLINEs, TEXTs and an MTEXT among them, in the releases from R10 to 2013. The
    // program's own export seeds the pattern import's target (dxf_file).
    for (const char* lineEnd : {"\r\n", "\n", "\r"})
        seeds.push_back(VeliraTest::HandLaidPatternDxf(lineEnd));
    for (const char* fixture : {"tests/fixtures/dxf/ezdxf_pattern_r12.dxf", "tests/fixtures/dxf/ezdxf_shapes_r2000.dxf",
                                "tests/fixtures/dxf/skirt_S_aama_r10.dxf", "tests/fixtures/dxf/skirt_S_aama_2000.dxf",
                                "tests/fixtures/dxf/skirt_S_astm_2013.dxf", "tests/fixtures/dxf/skirt_M_flat_2000.dxf",
                                "tests/fixtures/dxf/ezdxf_pattern_r2018.dxf"}) {
        const QString path = VeliraTest::sourceTreeFile(QLatin1String(fixture));
        // An empty path means the fixture was not found; it is left out and the other seeds are
        // still made.
        if (!path.isEmpty())
            seeds.push_back(ReadBytes(path));
    }
}

} // namespace
} // namespace DxfDrawingTarget

// Run and WriteSeeds sit in an unnamed namespace, so this record is the way other files reach
// them.
const Target kDxfDrawing = {"dxf_drawing", DxfDrawingTarget::Run, DxfDrawingTarget::WriteSeeds};

} // namespace VeliraFuzz
