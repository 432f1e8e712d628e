// The DXF group-code reader over hand-laid files: framing, the kinds of sections, tables, blocks and
// entities it reads, what it passes over, and input it must survive (long lines, truncated files,
// files larger than its read window).
#include "engine/dxf/DXFReader.h"

#include "support/DxfText.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using VeliraTest::DxfPairs;

namespace dxf_reader_test {

// GoogleTest builds a new fixture object for each test, so the folder and the file numbering start
// afresh each time. Tests of whole entity lists go through Entities(); those that check sections,
// positions or tables take the reader from Open() and step it themselves.
class DXFReaderTest : public ::testing::Test
{
protected:
    // The bytes as a file, opened by the reader.
    std::unique_ptr<DXFReader> Open(const QByteArray& bytes)
    {
        // The counter gives each call a new name, so a test can open several readers, as the loop
        // over cut files does, without writing over a file that an earlier reader was given.
        const QString path = folder.filePath(QStringLiteral("file%1.dxf").arg(fileCount++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes what QFile still buffers. Without it the reader could open a file that
        // is shorter than the bytes given.
        file.close();
        auto reader = DXFReader::Open(path);
        // This has to be an EXPECT: the ASSERT macros return without a value and do not compile in
        // a function that returns one. A null reader therefore reaches the caller, and Entities()
        // checks for it.
        EXPECT_NE(reader, nullptr);
        return reader;
    }
    // The entities of the file's ENTITIES section, in order.
    struct Entity
    {
        DXFEntityHeader header;
        // A variant with one record type per kind of entity. The tests read it with std::get,
        // which throws when the reader stored another kind, so a wrong type fails the test instead
        // of giving stray numbers.
        DXFEntityData data;
    };
    // Walks all sections of the file and collects from ENTITIES alone. The other sections are left
    // unread, which relies on NextSection() passing over whatever remains of the section that is
    // open.
    std::vector<Entity> Entities(const QByteArray& bytes)
    {
        std::vector<Entity> entities;
        auto reader = Open(bytes);
        if (reader == nullptr)
            return entities;
        while (int section = reader->NextSection()) {
            if (section != DXFSectionEntities)
                continue;
            // The same object is handed to the reader for each entity, and push_back stores a
            // copy. Values left over from the entity before would thus show up in the results,
            // which the checks of default values depend on.
            Entity entity;
            while (reader->NextEntity(entity.header, entity.data))
                entities.push_back(entity);
        }
        return entities;
    }
    // The pairs must be whole code and value pairs with the default line end of DxfPairs, since
    // they are joined byte for byte between the section's opening and its ENDSEC and EOF.
    static QByteArray InEntities(const QByteArray& pairs)
    {
        return DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}}) + pairs + DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
    }

    QTemporaryDir folder;
    int fileCount = 0;
};

TEST_F(DXFReaderTest, EveryLineEndGivesTheSameRecords)
{
    // CR LF, LF and CR alone; an empty line stays an empty value.
    std::vector<std::vector<Entity>> results;
    // The empty value of code 1 is the critical spot. A reader that dropped empty lines, or took
    // CR LF for two line ends, would pair values with the wrong codes from there on, and the
    // STANDARD style and the polyline after it would be lost.
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(std::string(lineEnd) == "\r" ? "CR" : std::string(lineEnd) == "\n" ? "LF" : "CR LF");
        // clang-format off
        const QByteArray text = DxfPairs({{0, "SECTION"}, {2, "ENTITIES"},
                                          {0, "LINE"}, {8, "7"}, {62, "3"}, {10, "1.5"}, {20, "-2"}, {11, "4e1"}, {21, "8"},
                                          {0, "TEXT"}, {8, "1"}, {1, ""}, {7, "STANDARD"}, {10, "1"}, {20, "2"},
                                          {0, "POLYLINE"}, {70, "1"}, {0, "VERTEX"}, {10, "1"}, {20, "2"},
                                          {0, "VERTEX"}, {10, "3"}, {0, "SEQEND"},
                                          {0, "ENDSEC"}, {0, "EOF"}},
                                         lineEnd);
        // clang-format on
        const std::vector<Entity> entities = Entities(text);
        // Three and not six: the two VERTEX records and the SEQEND belong to the POLYLINE and do
        // not count as entities. The size is asserted because the lines below index into the
        // vector.
        ASSERT_EQ(entities.size(), 3u);
        const auto& line = std::get<DXFLineEntity>(entities[0].data);
        EXPECT_EQ(entities[0].header.type, DXFEntityLine);
        EXPECT_STREQ(entities[0].header.layerName, "7");
        EXPECT_EQ(entities[0].header.colour, 3);
        // The layer is held twice, as the text "7" in the header and as the number 7 in the
        // record.
        EXPECT_EQ(line.layerNumber, 7);
        EXPECT_DOUBLE_EQ(line.start.x, 1.5);
        EXPECT_DOUBLE_EQ(line.start.y, -2.0);
        EXPECT_DOUBLE_EQ(line.end.x, 40.0);
        EXPECT_DOUBLE_EQ(line.end.y, 8.0);
        const auto& text1 = std::get<DXFTextEntity>(entities[1].data);
        EXPECT_STREQ(text1.text, "");
        EXPECT_STREQ(text1.styleName, "STANDARD");
        const auto& polyline = std::get<DXFPolylineEntity>(entities[2].data);
        ASSERT_EQ(polyline.vertices.size(), 2u);
        // The second vertex keeps the y of the first.
        EXPECT_DOUBLE_EQ(polyline.vertices[1].x, 3.0);
        EXPECT_DOUBLE_EQ(polyline.vertices[1].y, 2.0);
        EXPECT_EQ(polyline.flags, 1);
    }
}

TEST_F(DXFReaderTest, MarkersAreWholeLinesAndCodesAreNumbers)
{
    // A code line with blanks before the 0 is code 0; "SECTION " with a blank is no SECTION marker;
    // "line" in lower case is an unknown entity, passed over.
    QByteArray text = QByteArray("  0\nSECTION \n  2\nENTITIES\n  0\nLINE\n 10\n1\n  0\nENDSEC\n");
    EXPECT_EQ(Open(text)->NextSection(), DXFSectionNone);
    // Here the code line has blanks on both sides of the 0 and still counts as code 0. The 10 and
    // 5 under "line" must go with that entity: the LINE that follows has to start at 2, not 5.
    text = QByteArray("    0  \nSECTION\n  2\nENTITIES\n0\nline\n10\n5\n  0\nLINE\n10\n2\n0\nENDSEC\n");
    const std::vector<Entity> entities = Entities(text);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(entities[0].data).start.x, 2.0);

    // A file without a section, and an empty file, have none.
    EXPECT_EQ(Open(QByteArray())->NextSection(), DXFSectionNone);
    EXPECT_EQ(Open(DxfPairs({{999, "comment"}, {0, "EOF"}}))->NextSection(), DXFSectionNone);
}

TEST_F(DXFReaderTest, SectionsOfEveryKindAreFoundInOrder)
{
    // clang-format off
    const QByteArray text =
        DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "CLASSES"}, {0, "CLASS"}, {1, "ACDBDICTIONARYWDFLT"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "TABLES"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"},
                  {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {0, "ENDSEC"}, {0, "EOF"}});
    // clang-format on
    auto reader = Open(text);
    // The loop reads nothing inside the sections, so each call has to get past the rest of the
    // open one by itself, such as the CLASS and DICTIONARY records. It also needs DXFSectionNone
    // to be zero, as that value ends it.
    std::vector<int> kinds;
    while (int kind = reader->NextSection()) {
        kinds.push_back(kind);
        EXPECT_EQ(reader->Section(), kind);
    }
    // CLASSES and OBJECTS are both reported as DXFSectionOther. They are not left out, so a caller
    // sees six sections here and has to pass over the kinds it does not want.
    EXPECT_EQ(kinds, (std::vector<int>{DXFSectionHeader, DXFSectionOther, DXFSectionTables, DXFSectionBlocks,
                                       DXFSectionEntities, DXFSectionOther}));
    // A search that finds no further section also resets the current one; the last kind found does
    // not linger.
    EXPECT_EQ(reader->Section(), DXFSectionNone);
}

TEST_F(DXFReaderTest, UnknownEntitiesArePassedOverAndEndTheSectionBeforeEndsec)
{
    // clang-format off
    const std::vector<Entity> entities = Entities(DxfPairs({{0, "LINE"}, {10, "1"}, {0, "3DFACE"}, {1, "skipped"},
                                                            {10, "99"}, {0, "VIEWPORT"}, {0, "LINE"}, {10, "2"}}, "\n")
                                                      .prepend(DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}}, "\n"))
                                                      .append(DxfPairs({{0, "ENDSEC"}}, "\n")));
    // clang-format on
    ASSERT_EQ(entities.size(), 2u);
    // The 3DFACE after this line has a code 10 of 99. A reader that went on storing codes while
    // passing over an unknown entity would give 99 here instead of 1.
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(entities[0].data).start.x, 1.0);
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(entities[1].data).start.x, 2.0);

    // An unknown entity just before ENDSEC: no entity, and the section is closed.
    auto reader = Open(InEntities(DxfPairs({{0, "3DFACE"}, {10, "1"}})));
    ASSERT_EQ(reader->NextSection(), DXFSectionEntities);
    DXFEntityHeader header;
    DXFEntityData data;
    // One call passes over the 3DFACE, meets ENDSEC and closes the section, so the caller need not
    // step past ENDSEC before it asks for the next section.
    EXPECT_FALSE(reader->NextEntity(header, data));
    EXPECT_EQ(reader->Section(), DXFSectionNone);
    EXPECT_EQ(reader->NextSection(), DXFSectionNone);
}

TEST_F(DXFReaderTest, EntityRecordsTakeTheirCodesAndDefaults)
{
    // clang-format off
    const std::vector<Entity> entities = Entities(InEntities(DxfPairs({
        {0, "POINT"}, {8, "4"}, {10, "1"}, {20, "2"}, {30, "3"}, {50, "45"}, {39, "2.5"}, {48, "0.5"},
        {0, "CIRCLE"}, {8, "DRILL"}, {6, "DASHED"}, {10, "5"}, {20, "6"}, {40, "0.25"},
        {0, "ELLIPSE"}, {10, "1"}, {11, "4"}, {21, "0"}, {40, "0.5"}, {41, "0"}, {42, "6.28"},
        {0, "TEXT"}, {10, "1"}, {11, "2"}, {40, "3"}, {50, "90"}, {41, "0.8"}, {72, "2"}, {73, "3"}, {1, "Size: M"},
        {0, "ARC"}, {10, "1"}, {40, "2"}, {50, "10"}, {51, "100"},
        {0, "SOLID"}, {10, "1"}, {21, "2"}, {12, "3"}, {33, "4"},
        {0, "INSERT"}, {2, "FRONT"}, {10, "7"}, {39, "9"}, {8, "1"},
        {0, "INSERT"}, {2, "BACK"}, {41, "2"}, {42, "3"}, {43, "4"}, {50, "30"},
        {0, "DIMENSION"}, {2, "*D123456789012345678"}, {3, "STANDARD"}, {1, "<>"}, {13, "1"}, {24, "2"}, {53, "5"},
        {10, "3"},
    })));
    // clang-format on
    ASSERT_EQ(entities.size(), 9u);
    std::vector<std::uint16_t> types;
    for (const Entity& entity : entities)
        types.push_back(entity.header.type);
    // The order of the file is kept, and the two INSERT records stay two entities.
    EXPECT_EQ(types, (std::vector<std::uint16_t>{DXFEntityPoint, DXFEntityCircle, DXFEntityEllipse, DXFEntityText,
                                                 DXFEntityArc, DXFEntitySolid, DXFEntityInsert, DXFEntityInsert,
                                                 DXFEntityDimension}));
    const auto& point = std::get<DXFPointEntity>(entities[0].data);
    EXPECT_EQ(point.layerNumber, 4);
    EXPECT_DOUBLE_EQ(point.position.z, 3.0);
    EXPECT_DOUBLE_EQ(point.angle, 45.0);
    EXPECT_DOUBLE_EQ(entities[0].header.thickness, 2.5);
    EXPECT_DOUBLE_EQ(entities[0].header.lineTypeScale, 0.5);
    // Defaults of the header for an entity that gives none of its codes.
    EXPECT_EQ(entities[2].header.colour, 256);
    // The POINT earlier in the list set this scale to 0.5. The 1.0 here shows that the header is
    // reset for each entity, because Entities() passes the same object every time.
    EXPECT_DOUBLE_EQ(entities[2].header.lineTypeScale, 1.0);
    EXPECT_DOUBLE_EQ(entities[2].header.extrusion.z, 1.0);
    EXPECT_STREQ(entities[1].header.lineTypeName, "DASHED");
    EXPECT_DOUBLE_EQ(std::get<DXFCircleEntity>(entities[1].data).radius, 0.25);
    const auto& ellipse = std::get<DXFEllipseEntity>(entities[2].data);
    EXPECT_DOUBLE_EQ(ellipse.majorAxisEnd.x, 4.0);
    EXPECT_DOUBLE_EQ(ellipse.endParameter, 6.28);
    const auto& text = std::get<DXFTextEntity>(entities[3].data);
    // Codes 73 and 72 share one number, 73 in the high byte and 72 in the low one: 3 * 256 + 2 =
    // 0x0302.
    EXPECT_EQ(text.justification, 0x0302);
    EXPECT_DOUBLE_EQ(text.secondAlignment.x, 2.0);
    EXPECT_DOUBLE_EQ(text.widthFactor, 0.8);
    EXPECT_STREQ(text.text, "Size: M");
    EXPECT_DOUBLE_EQ(std::get<DXFArcEntity>(entities[4].data).endAngle, 100.0);
    const auto& solid = std::get<DXFSolidEntity>(entities[5].data);
    // The units digit of the code picks the corner and the tens digit the axis: 10 is x of corner
    // 0, 21 is y of corner 1, 12 is x of corner 2 and 33 is z of corner 3. One value per corner is
    // enough to tell a mixed-up index.
    EXPECT_DOUBLE_EQ(solid.corners[0].x, 1.0);
    EXPECT_DOUBLE_EQ(solid.corners[1].y, 2.0);
    EXPECT_DOUBLE_EQ(solid.corners[2].x, 3.0);
    EXPECT_DOUBLE_EQ(solid.corners[3].z, 4.0);
    // An INSERT without scales has 1, 1, 1, takes its layer but not a thickness.
    const auto& plain = std::get<DXFInsertEntity>(entities[6].data);
    EXPECT_STREQ(plain.blockName, "FRONT");
    EXPECT_DOUBLE_EQ(plain.scaleX, 1.0);
    EXPECT_DOUBLE_EQ(plain.scaleY, 1.0);
    EXPECT_DOUBLE_EQ(plain.scaleZ, 1.0);
    EXPECT_DOUBLE_EQ(entities[6].header.thickness, 0.0);
    EXPECT_STREQ(entities[6].header.layerName, "1");
    const auto& scaled = std::get<DXFInsertEntity>(entities[7].data);
    EXPECT_DOUBLE_EQ(scaled.scaleZ, 4.0);
    EXPECT_DOUBLE_EQ(scaled.rotation, 30.0);
    // The dimension's block name keeps 15 bytes.
    const auto& dimension = std::get<DXFDimensionEntity>(entities[8].data);
    // The name in the file has 20 bytes. The first 15 stay and "45678" is cut, so two longer names
    // that differ only after the 15th byte become equal.
    EXPECT_STREQ(dimension.blockName, "*D1234567890123");
    EXPECT_DOUBLE_EQ(dimension.secondDefinition.y, 2.0);
    // Code 10 comes last in this record, after the definition points, and is still taken: the
    // codes of an entity may stand in any order.
    EXPECT_DOUBLE_EQ(dimension.dimensionLine.x, 3.0);
}

TEST_F(DXFReaderTest, PolylinesTakeTheLayerOfTheirLastVertexAndLightweightOnesTheirOwnPairs)
{
    // clang-format off
    const std::vector<Entity> entities = Entities(InEntities(DxfPairs({
        {0, "POLYLINE"}, {8, "1"}, {70, "1"}, {250, "12"},
        {0, "VERTEX"}, {8, "1"}, {10, "0"}, {20, "0"}, {42, "1"},
        {0, "VERTEX"}, {8, "1"}, {10, "1"},
        {0, "VERTEX"}, {8, "8"}, {20, "5"}, {42, "0"},
        {0, "SEQEND"},
        {0, "POLYLINE"}, {8, "1"}, {0, "VERTEX"}, {10, "3"}, {0, "SEQEND"},
        {0, "POLYLINE"}, {0, "SEQEND"},
        // The first pair after the name is code 10; the layer, the closing flag, the width and each
        // vertex's bulge (42 after its 10 and 20) are read wherever they stand.
        {0, "LWPOLYLINE"}, {10, "1"}, {20, "2"}, {42, "0.5"}, {8, "14"}, {70, "1"}, {43, "2.5"}, {10, "3"},
        {20, "4"}, {10, "9"},
        // A spline's 42 is a knot tolerance and its 70 no closing flag: it keeps its control points only.
        {0, "SPLINE"}, {8, "CUT"}, {70, "8"}, {40, "0"}, {42, "1e-10"}, {10, "0"}, {20, "0"}, {10, "5"}, {20, "8"},
    })));
    // clang-format on
    ASSERT_EQ(entities.size(), 5u);
    const auto& first = std::get<DXFPolylineEntity>(entities[0].data);
    // The third vertex is on layer 8 and decides the number, while the header below keeps the
    // POLYLINE's own "1". Code that needs the layer of a polyline must choose between the two
    // knowingly.
    EXPECT_EQ(first.layerNumber, 8);
    EXPECT_EQ(first.flags, 1);
    EXPECT_EQ(first.exportMark, 12);
    EXPECT_STREQ(entities[0].header.layerName, "1");
    ASSERT_EQ(first.vertices.size(), 3u);
    // A VERTEX takes over what it does not give from the one before. The second has no 42 and
    // keeps the bulge 1; the third has no 10 and keeps x = 1, but its own 42 sets the bulge back
    // to 0.
    EXPECT_DOUBLE_EQ(first.vertices[1].bulge, 1.0);
    EXPECT_DOUBLE_EQ(first.vertices[2].x, 1.0);
    EXPECT_DOUBLE_EQ(first.vertices[2].y, 5.0);
    EXPECT_DOUBLE_EQ(first.vertices[2].bulge, 0.0);
    // The layer is not taken over in the same way. This POLYLINE is on layer 1, but its single
    // vertex names no layer, and the result is 0.
    EXPECT_EQ(std::get<DXFPolylineEntity>(entities[1].data).layerNumber, 0);
    // A POLYLINE closed at once by SEQEND is still delivered, so callers must cope with an empty
    // vertex list. None of the previous polyline's vertices may remain in it.
    EXPECT_TRUE(std::get<DXFPolylineEntity>(entities[2].data).vertices.empty());
    const auto& lightweight = std::get<DXFPolylineEntity>(entities[3].data);
    // The file has three codes 10, but the last one, 9, has no 20 after it. A vertex counts once
    // both are there, so the lone x is dropped.
    ASSERT_EQ(lightweight.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lightweight.vertices[0].x, 1.0);
    EXPECT_DOUBLE_EQ(lightweight.vertices[0].bulge, 0.5);
    EXPECT_DOUBLE_EQ(lightweight.vertices[1].y, 4.0);
    // Unlike in a POLYLINE, the bulge belongs to one vertex alone: the 0.5 of the first is not
    // carried to the second.
    EXPECT_DOUBLE_EQ(lightweight.vertices[1].bulge, 0.0);
    EXPECT_EQ(lightweight.flags, 1);
    EXPECT_DOUBLE_EQ(lightweight.constantWidth, 2.5);
    EXPECT_EQ(lightweight.layerNumber, 14);
    EXPECT_STREQ(entities[3].header.layerName, "14");
    // A spline gets no type of its own. Callers receive it as a polyline through its control
    // points and cannot tell it apart by the type.
    EXPECT_EQ(entities[4].header.type, DXFEntityPolyline);
    const auto& spline = std::get<DXFPolylineEntity>(entities[4].data);
    ASSERT_EQ(spline.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(spline.vertices[0].bulge, 0.0);
    EXPECT_EQ(spline.flags, 0);
    // The layer name "CUT" is no number and parses as 0. A named layer and layer "0" therefore
    // look alike here, and only the header's layerName tells them apart.
    EXPECT_EQ(spline.layerNumber, 0);
}

// An MTEXT is read as a text: its chunks (codes 3, then 1) joined, its layer, position and height; the
// angle of its X axis gives its rotation when no angle is given.
TEST_F(DXFReaderTest, MultilineTextsJoinTheirChunks)
{
    // clang-format off
    const std::vector<Entity> entities = Entities(InEntities(DxfPairs({
        {0, "MTEXT"}, {8, "15"}, {10, "1"}, {20, "2"}, {40, "3"}, {3, "Piece Name: Fr"}, {3, "ont\\PSi"},
        {1, "ze: M"}, {11, "0"}, {21, "1"},
        {0, "TEXT"}, {8, "1"}, {1, "Quantity: 2"},
    })));
    // clang-format on
    ASSERT_EQ(entities.size(), 2u);
    // MTEXT and TEXT arrive as the same type; the multiline flag is what separates them.
    EXPECT_EQ(entities[0].header.type, DXFEntityText);
    const auto& multiline = std::get<DXFTextEntity>(entities[0].data);
    EXPECT_TRUE(multiline.multiline);
    // The chunks break inside words, so they are joined with nothing between them: "Fr" +
    // "ont\PSi" + "ze: M". The \P stays in the text as it stands, and turning it into a line break
    // is left to whoever uses the text.
    EXPECT_STREQ(multiline.text, "Piece Name: Front\\PSize: M");
    EXPECT_EQ(multiline.layerNumber, 15);
    EXPECT_DOUBLE_EQ(multiline.firstAlignment.y, 2.0);
    EXPECT_DOUBLE_EQ(multiline.height, 3.0);
    // The X axis is (0, 1), which points straight up: 90 degrees. The value is computed from the
    // direction, hence the small tolerance instead of an exact comparison.
    EXPECT_NEAR(multiline.rotation, 90.0, 1e-9);
    const auto& plain = std::get<DXFTextEntity>(entities[1].data);
    // The flag must go back to false for a TEXT that follows an MTEXT.
    EXPECT_FALSE(plain.multiline);
    EXPECT_EQ(plain.layerNumber, 1);
}

// A binary file is told by its first line; a whole file ends with EOF or at least with the ENDSEC of
// its last section, whatever blanks, line ends or end-of-file marks follow.
TEST_F(DXFReaderTest, BinaryFilesAndFilesCutShortAreToldByTheirEnds)
{
    const QByteArray whole = InEntities(DxfPairs({{0, "LINE"}, {10, "1"}, {20, "2"}}));
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool binary;
        bool complete;
    };
    // A code 0 without its value is not an end: cutting before the whole "0, EOF" pair leaves
    // ENDSEC last and counts as complete, while cutting between the 0 and EOF does not. The binary
    // case gives its length, 18 letters and blanks plus CR, LF, ^Z and a zero byte = 22, because
    // the zero byte would otherwise end the string.
    const Case cases[] = {
        {"whole", whole, false, true},
        {"with blanks and ^Z after EOF", whole + "\r\n  \n\x1a", false, true},
        {"without EOF", whole.left(whole.lastIndexOf("  0\r\nEOF")), false, true},
        {"cut after the code of EOF", whole.left(whole.lastIndexOf("EOF")), false, false},
        {"code 0 right-aligned", DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}}), false, true},
        {"cut in an entity", whole.left(whole.indexOf("20")), false, false},
        {"cut before ENDSEC", whole.left(whole.indexOf("ENDSEC")), false, false},
        {"empty", QByteArray(), false, false},
        {"EOF without its code", QByteArray("EOF\n"), false, false},
        {"binary", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + QByteArray(40, '\0'), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = Open(c.bytes);
        // Opening succeeds even for the empty and the binary file. Callers have to ask IsBinary()
        // and EndsComplete() themselves; a reader that is not null says nothing about the content.
        ASSERT_NE(reader, nullptr);
        // Both questions are asked straight after opening, with no section read before them.
        EXPECT_EQ(reader->IsBinary(), c.binary);
        EXPECT_EQ(reader->EndsComplete(), c.complete);
    }
}

TEST_F(DXFReaderTest, TablesGiveTheirRecordsUpToTheEndOfTheSection)
{
    // clang-format off
    QByteArray lineType = DxfPairs({{0, "LTYPE"}, {2, "DOTS"}, {70, "64"}, {3, "many dots"}, {73, "32"},
                                    {40, "3.2"}});
    // clang-format on
    for (int i = 0; i < 32; ++i)
        lineType += DxfPairs({{49, i % 2 == 0 ? "0.1" : "-0.2"}});
    // clang-format off
    const QByteArray text = DxfPairs({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}}) + lineType +
                            DxfPairs({{0, "ENDTAB"},
                                      {0, "TABLE"}, {2, "LAYER"},
                                      {0, "LAYER"}, {2, "1"}, {70, "4"}, {62, "-7"}, {6, "DOTS"},
                                      {0, "LAYER"}, {2, "8"}, {62, "2"}, {6, "CONTINUOUS"},
                                      {0, "ENDTAB"},
                                      {0, "TABLE"}, {2, "STYLE"},
                                      {0, "STYLE"}, {2, "NOTES"}, {3, "romans.shx"}, {70, "0"}, {71, "2"}, {40, "1.5"},
                                      {41, "0.9"}, {42, "2"}, {50, "15"},
                                      {0, "ENDTAB"},
                                      {0, "TABLE"}, {2, "DIMSTYLE"},
                                      {0, "DIMSTYLE"}, {2, "ISO"}, {176, "1"}, {46, "0.5"}, {177, "2"}, {44, "1.25"},
                                      {42, "0.625"}, {6, "ARROW1"}, {7, "ARROW2"}, {41, "2.5"}, {340, "42"},
                                      {178, "3"}, {140, "3.5"}, {77, "1"}, {147, "0.75"},
                                      {0, "ENDTAB"},
                                      {0, "ENDSEC"},
                                      {0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}, {0, "EOF"}});
    // clang-format on
    auto reader = Open(text);
    ASSERT_EQ(reader->NextSection(), DXFSectionTables);
    std::vector<int> kinds;
    DXFTableRecord record;
    std::vector<DXFTableRecord> records;
    // One loop runs through all four tables. The TABLE and ENDTAB markers are passed over, and a
    // table's own name, such as LTYPE under code 2, must not be taken for a record, as records
    // begin with code 0.
    while (int kind = reader->NextTableRecord(record)) {
        kinds.push_back(kind);
        records.push_back(record);
    }
    EXPECT_EQ(kinds,
              (std::vector<int>{DXFTableLineType, DXFTableLayer, DXFTableLayer, DXFTableStyle, DXFTableDimStyle}));
    // The last ENDTAB closed the section, positioned after its ENDSEC.
    EXPECT_EQ(reader->Section(), DXFSectionNone);
    EXPECT_EQ(reader->NextSection(), DXFSectionEntities);
    ASSERT_EQ(records.size(), 5u);
    const auto& dots = std::get<DXFLineTypeRecord>(records[0]);
    EXPECT_STREQ(dots.name, "DOTS");
    EXPECT_STREQ(dots.description, "many dots");
    EXPECT_EQ(dots.flags, 64);
    // The count the file states under code 73 is kept as given, even when fewer lengths are
    // stored. Loops over dashLengths must be bounded by dashLengthCount instead.
    EXPECT_EQ(dots.dashItemCount, 32);
    EXPECT_DOUBLE_EQ(dots.patternLength, 3.2);
    EXPECT_EQ(dots.dashLengthCount, kDXFMaxDashLengths);
    // The lengths alternate from 0.1 at index 0, so the odd index 29 holds -0.2. The sign is kept.
    EXPECT_DOUBLE_EQ(dots.dashLengths[29], -0.2);
    const auto& layer = std::get<DXFLayerRecord>(records[1]);
    EXPECT_STREQ(layer.name, "1");
    EXPECT_EQ(layer.flags, 4);
    // The sign of the colour is kept too, so code that wants a plain colour number has to deal
    // with negative values.
    EXPECT_EQ(layer.colour, -7);
    EXPECT_STREQ(layer.lineTypeName, "DOTS");
    // Each record starts cleared.
    EXPECT_EQ(std::get<DXFLayerRecord>(records[2]).flags, 0);
    const auto& style = std::get<DXFTextStyleRecord>(records[3]);
    EXPECT_STREQ(style.fontFile, "romans.shx");
    EXPECT_EQ(style.generationFlags, 2);
    EXPECT_DOUBLE_EQ(style.fixedHeight, 1.5);
    EXPECT_DOUBLE_EQ(style.widthFactor, 0.9);
    EXPECT_DOUBLE_EQ(style.lastHeight, 2.0);
    EXPECT_DOUBLE_EQ(style.obliqueAngle, 15.0);
    const auto& dimStyle = std::get<DXFDimStyleRecord>(records[4]);
    EXPECT_EQ(dimStyle.dimensionLineColour, 1);
    // Related codes have different values, 1.25 for 44 and 0.625 for 42, so two fields mixed up in
    // the reader would fail here.
    EXPECT_DOUBLE_EQ(dimStyle.extensionLineExtension, 1.25);
    EXPECT_DOUBLE_EQ(dimStyle.extensionLineOffset, 0.625);
    EXPECT_STREQ(dimStyle.secondArrowBlock, "ARROW2");
    EXPECT_EQ(dimStyle.textStyle, 42);
    EXPECT_EQ(dimStyle.textColour, 3);
    EXPECT_EQ(dimStyle.textAboveLine, 1);
    EXPECT_DOUBLE_EQ(dimStyle.gap, 0.75);
}

TEST_F(DXFReaderTest, BlocksHoldTheirEntitiesAndEmptyBlocksNone)
{
    // clang-format off
    const QByteArray text = DxfPairs({{0, "SECTION"}, {2, "BLOCKS"},
                                      {0, "BLOCK"}, {8, "0"}, {2, "*MODEL_SPACE"}, {70, "0"},
                                      {0, "ENDBLK"}, {8, "0"},
                                      {0, "BLOCK"}, {8, "1"}, {2, "first name"}, {70, "1"}, {3, "FRONT"},
                                      {0, "LINE"}, {10, "1"},
                                      {0, "UNKNOWN"},
                                      {0, "LINE"}, {10, "2"},
                                      {0, "ENDBLK"}, {8, "1"},
                                      {0, "BLOCK"}, {3, "LAST"}, {2, "ONLY"},
                                      {0, "CIRCLE"}, {40, "1"},
                                      {0, "ENDBLK"},
                                      {0, "ENDSEC"}, {0, "EOF"}});
    // clang-format on
    auto reader = Open(text);
    ASSERT_EQ(reader->NextSection(), DXFSectionBlocks);
    std::vector<std::string> names;
    std::vector<int> counts;
    DXFEntityHeader header;
    DXFEntityData data;
    // The calls go in a fixed order: find the marker, read the block's header, then its entities.
    // Asking for the section first ends the loop once BLOCKS is closed, before another search is
    // started.
    while (reader->Section() == DXFSectionBlocks && reader->FindMarker("BLOCK")) {
        DXFBlockHeader block;
        reader->ReadBlockHeader(block);
        names.push_back(block.name);
        int count = 0;
        // NextEntity() stops at ENDBLK, which keeps the entities of one block from being counted
        // in the next.
        while (reader->NextEntity(header, data))
            ++count;
        counts.push_back(count);
        if (names.size() == 2) {
            EXPECT_STREQ(block.layerName, "1");
            EXPECT_EQ(block.flags, 1);
        }
    }
    // The name comes from code 2 or 3, whichever came later.
    EXPECT_EQ(names, (std::vector<std::string>{"*MODEL_SPACE", "FRONT", "ONLY"}));
    // The first block goes straight to ENDBLK and has none. The second has two, as the UNKNOWN
    // between its lines is passed over without ending the block.
    EXPECT_EQ(counts, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(reader->Section(), DXFSectionNone);
}

TEST_F(DXFReaderTest, LongLinesAreCutAndTheirRestPassedOver)
{
    // Longer than the fields that receive them, so that both the text and the name are cut.
    const std::string longText(5000, 'x');
    const std::string longName(700, 'n');
    // A comment code whose line is longer than a code line may be: the rest of the line is passed
    // over, so that its value line still follows.
    const std::string longCode = "999" + std::string(40, ' ');
    // If the surplus blanks of the long code line were taken for its value, "lost" would be read
    // as a code and all later pairs would shift by one line, so the LINE at the end would be
    // missed.
    const std::vector<Entity> entities =
        Entities(InEntities(DxfPairs({{0, "TEXT"}, {1, longText.c_str()}, {7, longName.c_str()}}) +
                            QByteArray(longCode.c_str()) + "\r\nlost\r\n" + DxfPairs({{0, "LINE"}, {10, "4"}})));
    ASSERT_EQ(entities.size(), 2u);
    const auto& text = std::get<DXFTextEntity>(entities[0].data);
    // One byte of the field goes to the terminating zero, so the longest text kept is one less
    // than the field's size.
    EXPECT_EQ(std::strlen(text.text), std::size_t(kDXFValueSize - 1));
    EXPECT_EQ(std::strlen(text.styleName), std::size_t(kDXFNameSize - 1));
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(entities[1].data).start.x, 4.0);
}

TEST_F(DXFReaderTest, ATruncatedFileKeepsWhatWasReadAndEnds)
{
    const QByteArray whole = InEntities(DxfPairs({{0, "LINE"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}}));
    // Codes are written right-aligned, so " 11" finds the start of that code line. The cut falls
    // between two pairs, right after y = 2.
    const QByteArray cut = whole.left(whole.indexOf(" 11"));
    const std::vector<Entity> entities = Entities(cut);
    // The line is delivered although neither a next entity nor ENDSEC follows it; the end of the
    // file finishes it. Its missing end point stays at 0.
    ASSERT_EQ(entities.size(), 1u);
    const auto& line = std::get<DXFLineEntity>(entities[0].data);
    EXPECT_DOUBLE_EQ(line.start.y, 2.0);
    EXPECT_DOUBLE_EQ(line.end.x, 0.0);
    // Every cut of a file ends its reading.
    const QByteArray pattern = VeliraTest::HandLaidPatternDxf();
    // Steps of 7 bytes let the cuts fall at varying places, inside codes, values and line ends.
    // The first length, 0, is an empty file.
    for (int length = 0; length <= pattern.size(); length += 7) {
        SCOPED_TRACE(length);
        auto reader = Open(pattern.left(length));
        DXFTableRecord record;
        DXFEntityHeader header;
        DXFEntityData data;
        // One budget for all the loops below. A reader that kept returning something without
        // moving on would otherwise hang the test; this way it runs into the limit and fails at
        // the check after the loops.
        int steps = 0;
        while (reader->NextSection() != DXFSectionNone && ++steps < 10000) {
            // This and the loops after it run whatever section is open, so each reading call also
            // has to end when it is used in a section of another kind, or after the section has
            // closed.
            while (reader->NextTableRecord(record) != 0 && ++steps < 10000) {
            }
            while (reader->Section() == DXFSectionBlocks && reader->FindMarker("BLOCK") && ++steps < 10000) {
                DXFBlockHeader block;
                reader->ReadBlockHeader(block);
                while (reader->NextEntity(header, data) && ++steps < 10000) {
                }
            }
            while (reader->NextEntity(header, data) && ++steps < 10000) {
            }
        }
        EXPECT_LT(steps, 10000);
    }
}

TEST_F(DXFReaderTest, ReadsAcrossItsWindowAndStepsBackIntoAnEarlierOne)
{
    // An unknown entity longer than the read window between two lines, and a failed search that runs
    // to the end of a large file and must come back.
    QByteArray filler;
    // The filler is at least three windows long, so the two lines cannot be in memory together and
    // the HATCH has to be passed over across several refills.
    for (int i = 0; filler.size() < 3 * DXFReader::kWindowSize; ++i)
        filler += DxfPairs({{1000, "filler text of an unknown entity"}});
    // clang-format off
    const QByteArray text = InEntities(DxfPairs({{0, "LINE"}, {10, "1"}, {0, "HATCH"}}) + filler +
                                       DxfPairs({{0, "LINE"}, {10, "2"}}));
    // clang-format on
    const std::vector<Entity> entities = Entities(text);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(entities[1].data).start.x, 2.0);

    auto reader = Open(text);
    ASSERT_EQ(reader->NextSection(), DXFSectionEntities);
    const std::int32_t before = reader->Position();
    EXPECT_FALSE(reader->FindMarker("NOWHERE"));
    // A failed search restores the position, so a caller may try for a marker that is perhaps not
    // there and go on reading from where it was.
    EXPECT_EQ(reader->Position(), before);
    DXFEntityHeader header;
    DXFEntityData data;
    // The position number alone would not prove the return. After a search to the end, the window
    // no longer holds the start of the file, so reading the first LINE again shows that the right
    // bytes were loaded back.
    ASSERT_TRUE(reader->NextEntity(header, data));
    EXPECT_DOUBLE_EQ(std::get<DXFLineEntity>(data).start.x, 1.0);
}

TEST(DXFValues, NumbersParseAsTheCLibraryDoesAndAnythingElseIsZero)
{
    const struct
    {
        const char* text;
        // Read from the text on its own and not converted from the real value: "1.5e2" stops at
        // the point and gives 1, not 150. Numbers beyond 32 bits stop at the limits, and the
        // lowest is written as -2147483647 - 1 because 2147483648 does not fit an int.
        std::int32_t integer;
        // The result is finite in all these cases: "nan", "inf" and the overflowing "1e999" give
        // 0, where strtod would return a NaN or an infinity. A comma is no decimal point, so "1,5"
        // ends at 1.
        double real;
    } cases[] = {
        {"  42", 42, 42.0},
        {"-7 ", -7, -7.0},
        {"+3", 3, 3.0},
        {"1.5e2", 1, 150.0},
        {"0.25", 0, 0.25},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"12abc", 12, 12.0},
        {"1,5", 1, 1.0},
        {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0},
        {"nan", 0, 0.0},
        {"inf", 0, 0.0},
        {"1e999", 1, 0.0},
        {"\t-0.5", 0, -0.5},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(DXFParseInteger(entry.text), entry.integer);
        EXPECT_DOUBLE_EQ(DXFParseReal(entry.text), entry.real);
    }
}

} // namespace dxf_reader_test
