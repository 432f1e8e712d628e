// Reading DXF pattern files: blocks grouped into pieces by their texts, polylines sorted by layer,
// the outline chosen, and the sizes matched across blocks or graded by a rule file.
#include "engine/dxf/DxfLoader.h"
#include "engine/dxf/DxfGroupReader.h"
#include "engine/dxf/GradeRuleFile.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

using namespace Velira;

namespace {

// A group is two lines, the code and then its value, so a value holding a line break would shift
// every pair after it.
QByteArray Pair(int code, const QByteArray& value)
{
    return QByteArray::number(code) + "\r\n" + value + "\r\n";
}

// A closed polyline of the points on the layer.
QByteArray Polyline(int layer, const std::vector<vec2>& points)
{
    // The header's layer is a word with no number in it; the real layer number is written on the
    // vertices, so sorting by layer here depends on reading it from them. Flag 70 with value 1
    // marks the polyline closed.
    QByteArray text = Pair(0, "POLYLINE") + Pair(8, "layer") + Pair(70, "1");
    for (const vec2& p : points)
        text += Pair(0, "VERTEX") + Pair(8, QByteArray::number(layer)) + Pair(10, QByteArray::number(p.x)) +
                Pair(20, QByteArray::number(p.y));
    return text + Pair(0, "SEQEND");
}

// The position only matters for texts tied to a point, such as the grade marks "#7" and "#3"; the
// others stay at the origin.
QByteArray Text(const QByteArray& text, const vec2& at = {0, 0})
{
    return Pair(0, "TEXT") + Pair(10, QByteArray::number(at.x)) + Pair(20, QByteArray::number(at.y)) + Pair(1, text);
}

QByteArray Block(const QByteArray& name, const QByteArray& entities)
{
    return Pair(0, "BLOCK") + Pair(2, name) + Pair(70, "0") + entities + Pair(0, "ENDBLK");
}

// All three sections are written even when empty, so a loader also has to get past a HEADER with
// nothing in it.
QByteArray File(const QByteArray& blocks, const QByteArray& entities = {})
{
    return Pair(0, "SECTION") + Pair(2, "HEADER") + Pair(0, "ENDSEC") + Pair(0, "SECTION") + Pair(2, "BLOCKS") +
           blocks + Pair(0, "ENDSEC") + Pair(0, "SECTION") + Pair(2, "ENTITIES") + entities + Pair(0, "ENDSEC") +
           Pair(0, "EOF");
}

// The first corner is repeated at the end although Polyline also sets the closed flag, giving five
// points for four corners. Index 1 is (side, 0), 2 is (side, side) and 3 is (0, side).
std::vector<vec2> Square(float side)
{
    return {{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}};
}

} // namespace

TEST(DxfGroupReader, LinesEndAtAnyBreakAndNumbersReadAsTheCConversionsDo)
{
    // Mixes a lone CR, a lone LF and a CRLF, and ends without a break, so the last value has to be
    // ended by the end of the data.
    DxfGroupReader reader("  0\rSECTION\n2\r\nBLOCKS");
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.code, 0);
    EXPECT_EQ(reader.value, "SECTION");
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.value, "BLOCKS");
    // Stepping back makes the following Next return the same pair again, here code 2, rather than
    // moving on to the end.
    reader.Back();
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.code, 2);
    EXPECT_FALSE(reader.Next());
    // Leading blanks are skipped and reading stops at the first character that doesn't fit; text
    // with no number gives 0.
    EXPECT_EQ(DxfGroupReader::ToInt(" 14abc"), 14);
    EXPECT_EQ(DxfGroupReader::ToInt("front"), 0);
    EXPECT_DOUBLE_EQ(DxfGroupReader::ToReal(" -2.5e1x"), -25.0);
}

TEST(DxfLoader, BlocksOfOnePieceNameFormOnePieceWhoseSizesAreMatched)
{
    PatternImportOption option;
    option.scale = 10.f;
    DxfLoader loader(option);
    // "Front" and "FRONT" join into one piece despite their case, and the first spelling is kept
    // as its name. BACK has no piece name text and becomes a piece of its own.
    loader.Read(File(Block("FRONT-M", Text("PIECE NAME: Front") + Text("SIZE: M") + Polyline(1, Square(2))) +
                     Block("FRONT-S", Text("piece name: FRONT") + Text("SIZE: S") + Polyline(1, Square(1)) +
                                          Polyline(8, {{0.5f, 0.2f}, {0.5f, 0.8f}})) +
                     Block("BACK", Text("SAMPLE SIZE: s") + Polyline(14, Square(3)))));
    DxfDocument& document = loader.document;
    ASSERT_EQ(document.pieces.size(), 2u);
    EXPECT_EQ(document.pieces[0].name, "Front");
    ASSERT_EQ(document.pieces[0].blocks.size(), 2u);
    EXPECT_EQ(document.sampleSize, "s");
    EXPECT_EQ(document.pieces[1].blocks[0].sizeName, "") << "the sample size text names no block size";

    // Without a rule table the sizes come from matching the blocks' points with each other. The
    // sample size "s" selects block "S", again ignoring case.
    DxfLoader::ResolveSizes(document, nullptr);
    const DxfPiece& front = document.pieces[0];
    EXPECT_EQ(front.blocks[0].sizeName, "M") << "sizes sort by name";
    EXPECT_EQ(front.blocks[1].sizeName, "S");
    EXPECT_EQ(front.sampleIndex, 1u);
    const DxfLine& outline = front.blocks[1].outline;
    ASSERT_EQ(outline.points.size(), 4u) << "the repeated closing point is dropped";
    EXPECT_EQ(outline.points[2], vec2(10, 10));
    // The first index of graded is the outline point, the second the size in block order. Corner 2
    // is (2, 2) in M and (1, 1) in S, times the scale of 10.
    ASSERT_EQ(outline.graded[2].size(), 2u);
    EXPECT_EQ(outline.graded[2][0], vec2(20, 20)) << "M";
    EXPECT_EQ(outline.graded[2][1], vec2(10, 10)) << "S";
    EXPECT_EQ(front.blocks[1].convertedLines.size(), 1u) << "the layer-8 line is an internal line";
    EXPECT_EQ(document.pieces[1].blocks[0].outline.points.size(), 4u) << "a sew line serves as outline too";
    EXPECT_FALSE(document.HasNoOutline());
}

TEST(DxfLoader, ARuleFileGradesThePointsUnderItsGradePoints)
{
    GradeRuleTable table;
    // The two blanks between 8 and 10 yield an empty size name, so a rule needs three x, y pairs
    // after its number. Rule 7 has them, the third being (1.5, -0.5) for size 10; rule 9 has one.
    ReadGradeRules(table, "Units: English\r\nSIZE LIST: 8  10\r\nSAMPLE SIZE: 10\r\n"
                          "RULE: DELTA 7, 0.0, 0.0, 0, 0, 1.5, -0.5\r\nRULE: DELTA 9, 1, 1\r\n");
    EXPECT_EQ(table.units, "English");
    EXPECT_EQ(table.sizeNames, (QStringList{"8", "", "10"}));
    EXPECT_EQ(table.SampleSizeIndex(), 2);
    ASSERT_NE(table.FindRule(7), nullptr);
    EXPECT_EQ(table.FindRule(7)->at("10"), vec2(1.5f, -0.5f));
    EXPECT_EQ(table.FindRule(9), nullptr) << "too few values for three sizes";

    PatternImportOption option;
    DxfLoader loader(option);
    // The marks sit exactly on corners 1 and 3 of the square, which is how each rule number finds
    // its point.
    loader.Read(File(Block("FRONT", Text("PIECE NAME: Front") + Text("Grade Rule Table: front") + Text("#7", {10, 0}) +
                                        Text("#3", {0, 10}) + Polyline(1, Square(10)))));
    EXPECT_EQ(loader.document.gradeRuleTableName, "front");
    DxfLoader::ResolveSizes(loader.document, &table);
    const DxfLine& outline = loader.document.pieces[0].blocks[0].outline;
    // Each entry is the corner (10, 0) plus that size's delta: zero for the first two, then (10 +
    // 1.5, 0 - 0.5).
    EXPECT_EQ(outline.graded[1], (std::vector<vec2>{{10, 0}, {10, 0}, {11.5f, -0.5f}}));
    EXPECT_TRUE(outline.graded[3].empty()) << "rule 3 is not in the table";
    EXPECT_TRUE(outline.graded[0].empty());
}

TEST(DxfLoader, TopLevelPolylinesEachMakeAPieceAndInsertsPlaceBlocks)
{
    PatternImportOption option;
    DxfLoader loader(option);
    // The block is named in lower case but still finds "FRONT". Codes 10 and 20 give the position,
    // 50 the rotation in degrees.
    const QByteArray insert = Pair(0, "INSERT") + Pair(2, "front") + Pair(10, "50") + Pair(20, "60") + Pair(50, "90");
    // An LWPOLYLINE has no VERTEX entities; each further code 10 starts a new point of the same
    // line.
    loader.Read(File(Block("FRONT", Text("PIECE NAME: Front") + Polyline(1, Square(10))),
                     Polyline(0, Square(5)) + insert + Pair(0, "LWPOLYLINE") + Pair(10, "1") + Pair(20, "2") +
                         Pair(10, "3") + Pair(20, "4")));
    const DxfDocument& document = loader.document;
    ASSERT_EQ(document.pieces.size(), 3u);
    EXPECT_EQ(document.pieces[1].blocks[0].otherLines.size(), 1u);
    EXPECT_EQ(document.pieces[2].blocks[0].otherLines[0].points, (std::vector<vec2>{{1, 2}, {3, 4}}));
    EXPECT_TRUE(document.insertsSeen);
    EXPECT_EQ(document.pieces[0].blocks[0].insertPosition, vec2(50, 60));
    EXPECT_EQ(document.pieces[0].blocks[0].rotation, 90.f);
    EXPECT_TRUE(document.UsesInsertPositions());
}
