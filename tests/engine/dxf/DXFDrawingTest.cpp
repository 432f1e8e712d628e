// The DXF drawing store: whole files loaded into tables, blocks and entity lists with their ids, from
// files another DXF writer made (tests/fixtures/dxf, see make_fixtures.py there) and from hand-laid
// ones; the limits of the store and what it drops.
#include "engine/dxf/DXFDrawing.h"

#include "engine/core/MessageBoxService.h"
#include "support/DxfText.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string>
#include <vector>

using namespace Velira;
using VeliraTest::DxfPairs;

namespace dxf_drawing_test {

// Loads drawings from fixture files or from bytes written to a temporary folder, and reduces the
// loaded lists to names, types and ids that can be compared in one line. Every load fills a store
// of its own, so ids start anew each time.
class DXFDrawingTest : public ::testing::Test
{
protected:
    // The running number gives each drawing its own file, so a second load in a test does not
    // overwrite the first. The file is closed when the function returns, which puts all bytes on
    // disk before the loader opens it.
    QString Write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("drawing%1.dxf").arg(fileCount++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A new store with the file loaded, which must succeed.
    std::unique_ptr<DXFDrawing> Load(const QString& path)
    {
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a
        // failure the test goes on with whatever the store holds.
        auto drawing = DXFDrawing::Create();
        EXPECT_TRUE(LoadDXFDrawing(drawing.get(), path)) << path.toStdString();
        return drawing;
    }
    std::unique_ptr<DXFDrawing> LoadBytes(const QByteArray& bytes) { return Load(Write(bytes)); }

    // In stored order, so a position in the result is also the index into GetBlocks().
    static std::vector<std::string> BlockNames(const DXFDrawing& drawing)
    {
        std::vector<std::string> names;
        for (const DXFBlockEntry& block : drawing.GetBlocks())
            names.push_back(block.name);
        return names;
    }
    static std::vector<std::uint16_t> Types(const DXFEntityList& list)
    {
        std::vector<std::uint16_t> types;
        for (const DXFStoredEntity& entity : list.entities)
            types.push_back(entity.header.type);
        return types;
    }
    static std::vector<std::uint32_t> Ids(const DXFEntityList& list)
    {
        std::vector<std::uint32_t> ids;
        for (const DXFStoredEntity& entity : list.entities)
            ids.push_back(entity.header.id);
        return ids;
    }

    // Deleted with the fixture, together with all files written by Write.
    QTemporaryDir folder;
    int fileCount = 0;
};

TEST_F(DXFDrawingTest, AnR12PatternFileOfAnotherWriterLoadsWithItsIdsInFileOrder)
{
    // The path is relative, so the tests must be started from the folder that contains "tests".
    const auto drawing = Load(QStringLiteral("tests/fixtures/dxf/ezdxf_pattern_r12.dxf"));
    // One counter for table entries, blocks and entities, starting at 16: the four line types, the six
    // layers (each on a defined line type), the two text styles, then blocks and their entities.
    ASSERT_EQ(drawing->GetLineTypes().size(), 4u);
    // The ids run on without a gap: line types 16 to 19, layers 20 to 25, text styles 26 and 27,
    // the two layout blocks 28 and 29, FRONT 30 with its entities 31 to 35, BACK 36 with 37 to 39,
    // and the ENTITIES section 40 to 42. One more entry kept or dropped shifts every number after
    // it.
    EXPECT_EQ(drawing->GetLineTypes().front().id, 16u);
    DXFLineTypeEntry dashed;
    DXFCopyField(dashed.record.name, kDXFNameSize, "DASHED");
    // Only the name is filled in before the search; a hit returns the id and copies the whole
    // stored entry into the argument, which is why the dash count can be read from it afterwards.
    EXPECT_EQ(drawing->FindTableEntry(DXFSearchMode::ByName, dashed), 19u);
    EXPECT_EQ(dashed.record.dashLengthCount, 2);
    ASSERT_EQ(drawing->GetLayers().size(), 6u);
    DXFLayerEntry layer;
    // The search by id works the same way round: the id goes in, and name and line type come out.
    layer.id = 22;
    ASSERT_EQ(drawing->FindTableEntry(DXFSearchMode::ById, layer), 22u);
    EXPECT_STREQ(layer.record.name, "1");
    EXPECT_EQ(layer.lineTypeId, 18u);
    ASSERT_EQ(drawing->GetTextStyles().size(), 2u);
    DXFTextStyleEntry piece;
    DXFCopyField(piece.record.name, kDXFNameSize, "PIECE");
    EXPECT_EQ(drawing->FindTableEntry(DXFSearchMode::ByName, piece), 27u);

    // The two layout blocks are empty; the pieces hold their entities.
    EXPECT_EQ(BlockNames(*drawing), (std::vector<std::string>{"$Model_Space", "$Paper_Space", "FRONT", "BACK"}));
    const DXFBlockEntry& front = drawing->GetBlocks()[2];
    EXPECT_EQ(front.id, 30u);
    EXPECT_EQ(front.layerId, 20u);
    EXPECT_EQ(Types(front.entityList), (std::vector<std::uint16_t>{DXFEntityPolyline, DXFEntityLine, DXFEntityPoint,
                                                                   DXFEntityText, DXFEntityText}));
    EXPECT_EQ(Ids(front.entityList), (std::vector<std::uint32_t>{31, 32, 33, 34, 35}));
    // std::get throws when the entity holds another type, so these lines rely on the order of
    // types checked above.
    const auto& cut = std::get<DXFStoredPolyline>(front.entityList.entities[0].data);
    EXPECT_EQ(cut.vertices.size(), 4u);
    // The layer is known in two ways: as the number its name spells, here "1", and as the id 22 of
    // its table entry in the header, checked below.
    EXPECT_EQ(cut.layerNumber, 1);
    // Bit 1 of the polyline flags marks a closed outline, so the four vertices need no repeated
    // first point.
    EXPECT_EQ(cut.flags & 1, 1);
    EXPECT_EQ(front.entityList.entities[0].header.layerId, 22u);
    EXPECT_DOUBLE_EQ(cut.vertices[2].x, 40.0);
    EXPECT_DOUBLE_EQ(cut.vertices[2].y, 60.0);
    const auto& grain = std::get<DXFLineEntity>(front.entityList.entities[1].data);
    EXPECT_EQ(grain.layerNumber, 7);
    EXPECT_DOUBLE_EQ(grain.end.y, 50.0);
    EXPECT_EQ(std::get<DXFPointEntity>(front.entityList.entities[2].data).layerNumber, 4);
    const auto& name = std::get<DXFStoredText>(front.entityList.entities[3].data);
    EXPECT_EQ(name.text, "Piece Name: FRONT");
    // The id of the PIECE style found above.
    EXPECT_EQ(name.styleId, 27u);
    EXPECT_DOUBLE_EQ(name.height, 2.5);
    const DXFBlockEntry& back = drawing->GetBlocks()[3];
    EXPECT_EQ(Types(back.entityList), (std::vector<std::uint16_t>{DXFEntityPolyline, DXFEntityCircle, DXFEntityArc}));
    EXPECT_EQ(std::get<DXFStoredPolyline>(back.entityList.entities[0].data).layerNumber, 8);
    EXPECT_DOUBLE_EQ(std::get<DXFArcEntity>(back.entityList.entities[2].data).endAngle, 90.0);

    // The ENTITIES section: the two INSERTs name their blocks' ids, the line its layer and line type.
    const DXFEntityList& entities = drawing->GetEntities();
    EXPECT_EQ(Types(entities), (std::vector<std::uint16_t>{DXFEntityInsert, DXFEntityInsert, DXFEntityLine}));
    EXPECT_EQ(Ids(entities), (std::vector<std::uint32_t>{40, 41, 42}));
    // An INSERT holds the id of its block and not the name, so the block has to be in the store
    // before it.
    EXPECT_EQ(std::get<DXFStoredInsert>(entities.entities[0].data).blockId, front.id);
    const auto& backInsert = std::get<DXFStoredInsert>(entities.entities[1].data);
    EXPECT_EQ(backInsert.blockId, back.id);
    EXPECT_DOUBLE_EQ(backInsert.scaleX, 2.0);
    EXPECT_DOUBLE_EQ(backInsert.rotation, 90.0);
    EXPECT_DOUBLE_EQ(backInsert.insertion.x, 100.0);
    // 19 is the DASHED line type, and 25 the last of the six layers.
    EXPECT_EQ(entities.entities[2].header.lineTypeId, 19u);
    EXPECT_EQ(entities.entities[2].header.layerId, 25u);
    // The counter holds the last id given out, not the next free one.
    EXPECT_EQ(drawing->GetIdCounter(), 42u);
}

TEST_F(DXFDrawingTest, AnR2000FileOfAnotherWriterKeepsItsPolylinesAndDropsTheRest)
{
    const auto drawing = Load(QStringLiteral("tests/fixtures/dxf/ezdxf_shapes_r2000.dxf"));
    EXPECT_EQ(drawing->GetLineTypes().size(), 3u);
    EXPECT_EQ(drawing->GetLayers().size(), 3u);
    EXPECT_EQ(BlockNames(*drawing), (std::vector<std::string>{"*Model_Space", "*Paper_Space"}));
    // The MTEXT is kept as a text, the ELLIPSE read and not kept; the LWPOLYLINE keeps its layer and
    // closing flag, the SPLINEs are polylines of their control points, none for the spline given by
    // fit points only.
    const DXFEntityList& entities = drawing->GetEntities();
    // An ASSERT, because the lines below index into the list and would run past the end of a
    // shorter one.
    ASSERT_EQ(Types(entities), (std::vector<std::uint16_t>{DXFEntityPolyline, DXFEntityText, DXFEntityPolyline,
                                                           DXFEntityPolyline, DXFEntityCircle}));
    DXFLayerEntry cut;
    DXFCopyField(cut.record.name, kDXFNameSize, "CUT");
    const std::uint32_t cutId = drawing->FindTableEntry(DXFSearchMode::ByName, cut);
    // 0 is the answer for a name that is not found; without this check, entities with no layer
    // would match a missing CUT layer.
    EXPECT_NE(cutId, 0u);
    const auto& outline = std::get<DXFStoredPolyline>(entities.entities[0].data);
    ASSERT_EQ(outline.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(outline.vertices[2].x, 10.0);
    EXPECT_DOUBLE_EQ(outline.vertices[2].y, 5.0);
    EXPECT_EQ(outline.flags & 1, 1);
    EXPECT_EQ(entities.entities[0].header.layerId, cutId);
    const auto& text = std::get<DXFStoredText>(entities.entities[1].data);
    // Tells a text that came from an MTEXT from a plain TEXT; both share one entity type.
    EXPECT_TRUE(text.multiline);
    EXPECT_EQ(text.text, "passed over");
    EXPECT_DOUBLE_EQ(text.height, 2.5);
    EXPECT_EQ(entities.entities[1].header.layerId, cutId);
    // The spline without control points still takes a place in the list, so code that walks
    // polylines must cope with one that has no vertices.
    EXPECT_TRUE(std::get<DXFStoredPolyline>(entities.entities[2].data).vertices.empty());
    const auto& controlled = std::get<DXFStoredPolyline>(entities.entities[3].data);
    ASSERT_EQ(controlled.vertices.size(), 5u);
    EXPECT_DOUBLE_EQ(controlled.vertices[3].x, 15.0);
    EXPECT_DOUBLE_EQ(controlled.vertices[3].y, 8.0);
    const auto& circle = std::get<DXFCircleEntity>(entities.entities[4].data);
    EXPECT_DOUBLE_EQ(circle.radius, 1.5);
    EXPECT_EQ(entities.entities[4].header.layerId, cutId);
    // Ids count only what was kept.
    EXPECT_EQ(entities.entities[4].header.id, entities.entities[3].header.id + 1);
}

// The three files differ only in their line ends, so any difference in the results comes from the
// way lines are split.
TEST_F(DXFDrawingTest, TheHandLaidPatternReadsTheSameWithEveryLineEnd)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        // The trace names the line end in letters, since the characters themselves would not show
        // in the output.
        SCOPED_TRACE(std::string(lineEnd) == "\r" ? "CR" : std::string(lineEnd) == "\n" ? "LF" : "CR LF");
        const auto drawing = LoadBytes(VeliraTest::HandLaidPatternDxf(lineEnd));
        EXPECT_EQ(drawing->GetLineTypes().size(), 1u);
        EXPECT_EQ(drawing->GetLayers().size(), 3u);
        EXPECT_EQ(drawing->GetTextStyles().size(), 1u);
        ASSERT_EQ(BlockNames(*drawing), (std::vector<std::string>{"FRONT", "BACK"}));
        const DXFEntityList& front = drawing->GetBlocks()[0].entityList;
        ASSERT_EQ(Types(front),
                  (std::vector<std::uint16_t>{DXFEntityPolyline, DXFEntityLine, DXFEntityPoint, DXFEntityText}));
        const auto& cut = std::get<DXFStoredPolyline>(front.entities[0].data);
        EXPECT_EQ(cut.exportMark, 7);
        // In DXF the bulge is the tangent of a quarter of the arc's angle, so 0.5 describes an arc
        // of about 106 degrees from this vertex to the next.
        EXPECT_DOUBLE_EQ(cut.vertices[1].bulge, 0.5);
        EXPECT_EQ(std::get<DXFStoredText>(front.entities[3].data).justification, 0x0201);
        // Not 0, so the style named by the text was found in the table.
        EXPECT_NE(std::get<DXFStoredText>(front.entities[3].data).styleId, 0u);
        // An entity on a layer no table defines has no layer id; a LINE or POINT keeps its number.
        const DXFEntityList& entities = drawing->GetEntities();
        ASSERT_EQ(Types(entities), (std::vector<std::uint16_t>{DXFEntityInsert, DXFEntityInsert, DXFEntityCircle}));
        EXPECT_EQ(entities.entities[2].header.layerId, 0u);
        EXPECT_NE(front.entities[1].header.layerId, 0u);
    }
}

// The number behind "_Add" comes from a counter that outlives the single store. Its start depends
// on which tests ran before, so the test reads the first number from the result and checks the
// others against it.
TEST_F(DXFDrawingTest, DoubledBlockNamesGetSuffixesCountedOverTheWholeRun)
{
    // clang-format off
    const QByteArray text = DxfPairs({{0, "SECTION"}, {2, "BLOCKS"},
                                      {0, "BLOCK"}, {2, "FRONT"}, {0, "LINE"}, {10, "1"}, {0, "ENDBLK"},
                                      {0, "BLOCK"}, {2, "FRONT"}, {0, "LINE"}, {10, "2"}, {0, "ENDBLK"},
                                      {0, "BLOCK"}, {2, "FRONT"}, {0, "LINE"}, {10, "3"}, {0, "ENDBLK"},
                                      {0, "ENDSEC"}, {0, "EOF"}});
    // clang-format on
    const auto first = LoadBytes(text);
    const std::vector<std::string> names = BlockNames(*first);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "FRONT");
    // Searching backwards from position 0 can match only there, so this asks whether the name
    // starts with "FRONT_Add".
    ASSERT_EQ(names[1].rfind("FRONT_Add", 0), 0u);
    // "FRONT_Add" has nine characters; the digits follow.
    const int n = std::stoi(names[1].substr(9));
    EXPECT_EQ(names[2], "FRONT_Add" + std::to_string(n + 1));
    // The second import of the same file goes on counting.
    EXPECT_EQ(BlockNames(*LoadBytes(text)), (std::vector<std::string>{"FRONT", "FRONT_Add" + std::to_string(n + 2),
                                                                      "FRONT_Add" + std::to_string(n + 3)}));
    // Each block kept its own entity; a lookup by name finds the first.
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(first->GetBlocks()[2].entityList.entities[0].data).start.x, 3.0);
    // FindBlock returns an index into GetBlocks(), not an id, so 0 is a hit and -1 means not
    // found.
    EXPECT_EQ(first->FindBlock("FRONT"), 0);
    EXPECT_EQ(first->FindBlock(names[2].c_str()), 2);
    // A successful search leaves the cursor on the block it found, here the third.
    EXPECT_EQ(first->blockCursor, 2);
    // Block names are compared with their case.
    EXPECT_EQ(first->FindBlock("front"), -1);
}

// The store has room for 256 blocks. Of the 300 in the file, PIECE0 to PIECE255 are kept; the
// points of the other 44 are not lost but go to the ENTITIES list.
TEST_F(DXFDrawingTest, BlocksBeyondTheLimitGiveTheirEntitiesToTheEntitiesList)
{
    QByteArray text = DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}});
    for (int i = 0; i < 300; ++i) {
        // Name and number are kept in variables because DxfPairs receives plain pointers into
        // them.
        const QByteArray name = "PIECE" + QByteArray::number(i);
        const QByteArray x = QByteArray::number(i);
        text += DxfPairs({{0, "BLOCK"}, {2, name.constData()}, {0, "POINT"}, {10, x.constData()}, {0, "ENDBLK"}});
    }
    // The text stops after ENDSEC without an EOF record, and the load must still succeed.
    text += DxfPairs({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {10, "-1"}, {0, "ENDSEC"}});
    const auto drawing = LoadBytes(text);
    ASSERT_EQ(drawing->GetBlocks().size(), std::size_t(DXFDrawing::kMaxBlocks));
    // The blocks read first are the ones kept; a later block does not push out an earlier one.
    EXPECT_EQ(BlockNames(*drawing).back(), "PIECE255");
    const DXFEntityList& entities = drawing->GetEntities();
    // 300 - 256 = 44 points, and the LINE of the ENTITIES section itself. The points carry x = 256
    // to 299 in file order, and the line comes last because its section is read after the blocks.
    ASSERT_EQ(entities.Count(), 45);
    for (int i = 0; i < 44; ++i)
        EXPECT_DOUBLE_EQ(std::get<DXFPointEntity>(entities.entities[std::size_t(i)].data).position.x, 256.0 + i);
    EXPECT_EQ(entities.entities.back().header.type, DXFEntityLine);
}

// Of the four layers in the file only the first stays: the second repeats the name "1", layer 2
// names a line type that does not exist, and layer 3 writes "continuous" in lower case, which does
// not match "CONTINUOUS".
TEST_F(DXFDrawingTest, TablesKeepOneEntryPerNameUpToTheirLimitAndLayersOnKnownLineTypesOnly)
{
    // clang-format off
    QByteArray text = DxfPairs({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"},
                                {0, "LTYPE"}, {2, "CONTINUOUS"}, {0, "ENDTAB"},
                                {0, "TABLE"}, {2, "LAYER"},
                                {0, "LAYER"}, {2, "1"}, {62, "1"}, {6, "CONTINUOUS"},
                                {0, "LAYER"}, {2, "1"}, {62, "2"}, {6, "CONTINUOUS"},
                                {0, "LAYER"}, {2, "2"}, {6, "UNDEFINED"},
                                {0, "LAYER"}, {2, "3"}, {6, "continuous"},
                                {0, "ENDTAB"}, {0, "TABLE"}, {2, "STYLE"}});
    // clang-format on
    for (int i = 0; i < 130; ++i) {
        const QByteArray name = "S" + QByteArray::number(i);
        text += DxfPairs({{0, "STYLE"}, {2, name.constData()}});
    }
    text += DxfPairs({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}});
    const auto drawing = LoadBytes(text);
    ASSERT_EQ(drawing->GetLayers().size(), 1u);
    EXPECT_EQ(drawing->GetLayers()[0].record.colour, 1) << "the first entry of a name is kept";
    // 130 styles S0 to S129 are offered and the table holds 128, so S127 is the last one kept. The
    // surplus is dropped without failing the load.
    EXPECT_EQ(drawing->GetTextStyles().size(), std::size_t(DXFDrawing::kMaxTableEntries));
    EXPECT_STREQ(drawing->GetTextStyles().back().record.name, "S127");

    // Adding by hand follows the same rules.
    DXFLayerEntry loose;
    DXFCopyField(loose.record.name, kDXFNameSize, "LOOSE");
    // Refused because the entry names no line type: its lineTypeId is still unset. 0 reports the
    // refusal.
    EXPECT_EQ(drawing->AddTableEntry(loose), 0u);
    loose.lineTypeId = drawing->GetLineTypes()[0].id;
    // Read just before the entry is added, so the new id can be checked as the next number of the
    // same counter.
    const std::uint32_t counter = drawing->GetIdCounter();
    EXPECT_EQ(drawing->AddTableEntry(loose), counter + 1);
    // The same entry once more is refused, as its name is now taken.
    EXPECT_EQ(drawing->AddTableEntry(loose), 0u);
}

// Block names are resolved while an INSERT is read, not after the whole file. Here ENTITIES comes
// before BLOCKS, so its INSERT finds no block named LATER and only the LINE remains. A block is
// entered under its name before its entities are read, so the INSERT inside it can refer to the
// block itself.
TEST_F(DXFDrawingTest, AnInsertOfABlockNotYetReadIsDropped)
{
    // clang-format off
    const auto drawing = LoadBytes(DxfPairs({{0, "SECTION"}, {2, "ENTITIES"},
                                             {0, "INSERT"}, {2, "LATER"}, {0, "LINE"}, {10, "1"}, {0, "ENDSEC"},
                                             {0, "SECTION"}, {2, "BLOCKS"},
                                             {0, "BLOCK"}, {2, "LATER"}, {0, "INSERT"}, {2, "LATER"}, {0, "ENDBLK"},
                                             {0, "ENDSEC"}, {0, "EOF"}}));
    // clang-format on
    EXPECT_EQ(Types(drawing->GetEntities()), (std::vector<std::uint16_t>{DXFEntityLine}));
    // Inside its own block the name is known already.
    EXPECT_EQ(Types(drawing->GetBlocks()[0].entityList), (std::vector<std::uint16_t>{DXFEntityInsert}));
}

TEST_F(DXFDrawingTest, EntitiesAreReadBackInOrderFromTheirList)
{
    const auto drawing = LoadBytes(VeliraTest::HandLaidPatternDxf());
    // The same two variables serve every call; each successful read overwrites them.
    StoredEntityHeader header;
    DXFStoredData data;
    std::vector<std::uint16_t> types;
    // First starts at the head of the list and Next goes on from the entity read last, so the
    // store keeps the reading position between calls. An id of 0 ends the loop; that works because
    // ids of stored entities start well above 0.
    for (std::uint32_t id = drawing->ReadEntity("FRONT", header, data, DXFReadMode::First); id != 0;
         id = drawing->ReadEntity("FRONT", header, data, DXFReadMode::Next)) {
        EXPECT_EQ(header.id, id);
        types.push_back(header.type);
    }
    EXPECT_EQ(types, Types(drawing->GetBlocks()[0].entityList));
    // Asking again after the end gives 0 once more and does not start over.
    EXPECT_EQ(drawing->ReadEntity("FRONT", header, data, DXFReadMode::Next), 0u);
    // The first again, then the rest of the ENTITIES list.
    EXPECT_EQ(drawing->ReadEntity(nullptr, header, data, DXFReadMode::First),
              drawing->GetEntities().entities[0].header.id);
    // Without a block name the calls read the ENTITIES list, and First has set the position anew
    // after the block was read to its end.
    EXPECT_EQ(drawing->ReadEntity(nullptr, header, data, DXFReadMode::Next),
              drawing->GetEntities().entities[1].header.id);
    // Positions in the list and not ids: the entity just read is at 1, so its neighbours are 0 and
    // 2.
    EXPECT_EQ(header.previous, 0);
    EXPECT_EQ(header.next, 2);
    // An unknown block ends the reading at once, just like an empty list.
    EXPECT_EQ(drawing->ReadEntity("NO SUCH BLOCK", header, data, DXFReadMode::First), 0u);
}

TEST_F(DXFDrawingTest, EmptyMissingAndStorelessLoads)
{
    // Created before the first load, so it records the boxes of all loads in this test.
    VeliraTest::RecordingMessageBoxService boxes;
    // An empty file, and a file with only an ENTITIES section.
    const auto empty = LoadBytes(QByteArray());
    EXPECT_TRUE(empty->GetBlocks().empty());
    EXPECT_EQ(empty->GetEntities().Count(), 0);
    // An empty file loads successfully and gives out no id, so the counter keeps its starting
    // value.
    EXPECT_EQ(empty->GetIdCounter(), DXFDrawing::kFirstIdCounter);
    const auto entitiesOnly =
        LoadBytes(DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}, {0, "ARC"}, {0, "ENDSEC"}}));
    EXPECT_TRUE(entitiesOnly->GetBlocks().empty());
    // Neither entity has any coordinates in the file, and both are kept all the same.
    EXPECT_EQ(entitiesOnly->GetEntities().Count(), 2);
    EXPECT_TRUE(boxes.shown.empty());

    // A file that cannot be opened fails without a message; the caller reports it.
    auto drawing = DXFDrawing::Create();
    EXPECT_FALSE(LoadDXFDrawing(drawing.get(), folder.filePath(QStringLiteral("missing.dxf"))));
    // An empty path is handled like a missing file: false, and no box.
    EXPECT_FALSE(LoadDXFDrawing(drawing.get(), QString()));
    EXPECT_TRUE(boxes.shown.empty());
    // No store: the warning.
    EXPECT_FALSE(LoadDXFDrawing(nullptr, Write(VeliraTest::HandLaidPatternDxf())));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to initialize DXF loader."));
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::WarningReport);
}

} // namespace dxf_drawing_test
