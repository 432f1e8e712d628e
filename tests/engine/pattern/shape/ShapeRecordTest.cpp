/*
 * Checks the record of a Shape2D by writing shapes to temporary files, or composing the records by
 * hand, and reading them back under a chosen file version. The version steers the layout: the
 * cases up to 49 are text, those from 262 on are binary, and up to 264 a block of pattern texts
 * follows the lines. Successful reads are mostly checked against the stream position too, since a
 * field read too short or too long would shift whatever follows in the file. Truncated and
 * inflated records must make the read fail, and a last test looks up a shape's index in its parent
 * pattern.
 */
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/ICommentHolder.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace ShapeRecordTestDetail {

// The 2D editor holding comment balloons: comments are only compared here.
class CommentEditor : public Transformer2D, public ICommentHolder
{
public:
    // Finds a comment by comparing addresses, so the made-up pointers of FakeComment work here.
    // The -1 for an absent comment is what the arrow test below relies on.
    int IndexOfComment(const Comment* comment) const override
    {
        for (std::size_t i = 0; i < comments.size(); ++i) {
            if (comments[i] == comment)
                return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<Comment*> comments;
};

// Makes a distinct non-null address for each small positive n, such as 0x200 for 2. No Comment
// lives there, so the result may be compared and stored but must not be dereferenced.
Comment* FakeComment(int n)
{
    return reinterpret_cast<Comment*>(static_cast<std::uintptr_t>(0x100 * n));
}

std::vector<unsigned char> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The text record of a triangle for a file version up to 49, with the fields that version holds.
std::string TextRecord(unsigned int version, const std::string& bending, const std::string& wings)
{
    // The optional lines must stay in this order, as the reader takes the fields in sequence. A
    // caller passes both bending strings for every version; they are dropped below 34.
    std::ostringstream text;
    text << "Color: 1 0 0\nIsHole: 1\n";
    if (version >= 43)
        text << "Folded: 0\n";
    // The wings string carries its own count and line break: "2\n3 7 " gives a count line of 2
    // followed by the indices 3 and 7.
    if (version >= 34)
        text << "Bending " << bending << "\nBendingWingIndexCount: " << wings << "\n";
    if (version <= 30)
        text << "ModifMode: 2\n";
    // The six matrix numbers run row by row with the translation last in each row, so 1 0 5 0 1 7
    // is a move by (5, 7).
    text << "Transformer: 1 0 5 0 1 7\nPointCount: 3\n0 0 10 0 10 10 \nLineCount: 3\n";
    // From version 35 each line record holds five values after its point indexes, before that a
    // single one. A wrong tail would make the reader take the next LINE from the wrong place.
    const char* tail = version >= 35 ? "0 0 0 10000000 0.8 " : "0 ";
    // The last pair leads from point 2 back to point 0, which is what makes the outline closed.
    for (const char* ends : {"0 1 ", "1 2 ", "2 0 "})
        text << "LINE " << ends << tail;
    return text.str();
}

// The bytes the shape's record takes.
std::vector<unsigned char> Written(Shape2D& shape)
{
    PatternTest::File f(std::tmpfile());
    shape.Write(f.get());
    return BytesOf(f.get());
}

// The record as files of versions 53 to 264 hold it: with a block of pattern texts after the
// lines.
std::vector<unsigned char> WrittenWithTexts(Shape2D& shape, const std::vector<unsigned char>& texts)
{
    // Takes the current record and splices the block in. Point and line lists are written a second
    // time on their own just to learn their sizes, so this holds only while they take the same
    // bytes inside the record as alone.
    std::vector<unsigned char> bytes = Written(shape);
    PatternTest::File points(std::tmpfile());
    shape.m_PointList.Write(points.get());
    PatternTest::File lines(std::tmpfile());
    shape.m_LineList.Write(lines.get());
    // The first 14 bytes end with the wing count, then come 4 bytes per wing index and 36 more
    // before the points. Two wings give 14 + 8 + 36 = 58. A field added to the front of the record
    // must be added here as well.
    const std::size_t head = 14 + 4 * shape.m_BendingWingIndices.size() + 36;
    const std::size_t linesEnd = head + BytesOf(points.get()).size() + BytesOf(lines.get()).size();
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(linesEnd), texts.begin(), texts.end());
    return bytes;
}

// An empty text block is still a four-byte count of zero; leaving it out would make versions up to
// 264 take the following bytes for the count.
const std::vector<unsigned char> kNoTexts = {0, 0, 0, 0};

} // namespace ShapeRecordTestDetail

using ShapeRecordTestDetail::Bytes;
using ShapeRecordTestDetail::TextRecord;
using ShapeRecordTestDetail::Written;

TEST(ShapeRecord, CurrentRecordRoundTrip)
{
    PatternTest::TestFabricHandler fabrics;
    PatternTest::TestThickLineServices services;
    Pattern piece;
    Shape2D source;
    source.BuildOutline({{0, 0}, {10, 0}, {14, 5}, {10, 10}, {5, 12}, {0, 10}}, {0, 0, 2, 0, 1, 0}, &piece, true, false,
                        false);
    ShapeRecordTestDetail::CommentEditor editor;
    editor.comments = {ShapeRecordTestDetail::FakeComment(1), ShapeRecordTestDetail::FakeComment(2)};
    // The editor has to be above the shape while it is written, because the comment is stored as
    // its index in the editor's list.
    editor.AddChild(&source);
    source.m_IsHole = true;
    source.m_RenderFold = false;
    source.m_BendingScale = 0.5f;
    source.m_FoldValue = -0.25f;
    source.m_BendingWingIndices = {4, 9};
    source.m_Matrix = MakeTranslation2D({3, 4}) * MakeRotation2D(30);
    source.m_PointList[0]->sizePositions = {{0, 0}, {1, 1}};
    source.m_LineList[1]->m_ControlPoints[0]->sizePositions = {{14, 5}, {15, 6}};
    source.m_LineList[0]->m_Elastic = true;
    source.m_LineList[0]->m_Strength = 3e6f;
    source.m_LineList[0]->m_MeshPointIndexes = {1, 2};
    source.m_LineList[0]->m_MeshPointFlags = {true, false};
    // A pin on a line travels with the line record and takes the reading pattern as its owner.
    auto* pin = new Pin(0.5f, vec2(), 1, 4, 0);
    source.m_LineList[2]->m_Pins.push_back(pin);
    source.m_LineList[2]->m_OwnedPins.push_back(pin);
    auto* stitch = new ThickParametricLine;
    stitch->Set(&source, source.m_LineList[1], source.m_LineList[3], 0.25f, 0.5f, true);
    stitch->m_Flip = true;
    source.m_ThickLineList.push_back(stitch);
    source.m_OwnedThickLineList.push_back(stitch);
    source.m_LineWidth = 2.5f;
    source.m_LineColor = vec4(0.1f, 0.2f, 0.3f, 0.4f);
    source.m_LineStyle = 1;
    source.m_IsSketchShape = true;
    source.m_IsCommentArrow = true;
    source.m_Comment = ShapeRecordTestDetail::FakeComment(2);
    source.m_Fabric = fabrics.Make(7.f);
    source.m_UsesDefaultFabric = false;
    source.m_FabricPercent = 60;
    const std::vector<unsigned char> bytes = Written(source);
    // The editor is declared after the source and so dies first; the source leaves the tree before
    // that.
    source.DetachFromParent();

    Shape2D read;
    PatternTest::File in = StreamOf(bytes);
    // The last argument is added to the stored wing indices, as when a piece's mesh is appended
    // after 10 existing vertices: 4 and 9 come back as 14 and 19.
    ASSERT_TRUE(read.Read(in.get(), 265, &piece, QString(), 10));
    EXPECT_EQ(std::ftell(in.get()), static_cast<long>(bytes.size()));
    EXPECT_EQ(read.m_Pattern, &piece);
    EXPECT_TRUE(read.m_IsHole);
    EXPECT_FALSE(read.m_RenderFold);
    EXPECT_EQ(read.m_BendingScale, 0.5f);
    EXPECT_EQ(read.m_FoldValue, -0.25f);
    EXPECT_EQ(read.m_BendingWingIndices, (std::vector<qint32>{14, 19}));
    EXPECT_EQ(read.m_Matrix, source.m_Matrix);
    ASSERT_EQ(read.m_PointList.size(), source.m_PointList.size());
    EXPECT_EQ(read.m_PointList[0]->sizePositions, source.m_PointList[0]->sizePositions);
    ASSERT_EQ(read.m_LineList.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.m_LineList[i]->m_Kind, source.m_LineList[i]->m_Kind);
        // Points are compared with read's own list, not with the source: the lines must share the
        // new shape's points instead of holding copies.
        EXPECT_EQ(read.m_LineList[i]->m_StartPoint, read.m_PointList[i]);
        EXPECT_EQ(read.m_LineList[i]->m_ControlPoints.size(), source.m_LineList[i]->m_ControlPoints.size());
        EXPECT_FLOAT_EQ(read.m_LineList[i]->m_OutlineEnd, source.m_LineList[i]->m_OutlineEnd);
    }
    EXPECT_EQ(read.m_LineList[1]->m_ControlPoints[0]->sizePositions, (std::vector<vec2>{{14, 5}, {15, 6}}));
    EXPECT_EQ(read.m_LineList[0]->m_Strength, 3e6f);
    EXPECT_EQ(read.m_LineList[0]->m_MeshPointFlags, (std::vector<bool>{true, false}));
    ASSERT_EQ(read.m_LineList[2]->m_Pins.size(), 1u);
    EXPECT_EQ(read.m_LineList[2]->m_Pins[0]->vertexIndex, 1);
    EXPECT_EQ(read.m_LineList[2]->m_Pins[0]->groupId, 4);
    EXPECT_EQ(read.m_LineList[2]->m_Pins[0]->patternId, static_cast<qint32>(piece.id));
    ASSERT_EQ(read.m_ThickLineList.size(), 1u);
    const ThickParametricLine& thick = *read.m_ThickLineList[0];
    EXPECT_EQ(thick.shape, &read);
    EXPECT_EQ(thick.startLine, read.m_LineList[1]);
    EXPECT_EQ(thick.endLine, read.m_LineList[3]);
    EXPECT_TRUE(thick.m_Flip);
    EXPECT_EQ(thick.m_Kind, 3);
    EXPECT_EQ(thick.name, QString("Stitch_%1").arg(thick.id));
    EXPECT_EQ(read.m_OwnedThickLineList.size(), 1u);
    EXPECT_EQ(read.m_LineWidth, 2.5f);
    EXPECT_EQ(read.m_LineColor, source.m_LineColor);
    EXPECT_EQ(read.m_LineStyle, 1);
    EXPECT_TRUE(read.m_IsSketchShape);
    EXPECT_TRUE(read.m_IsCommentArrow);
    // Just the index is restored: the second comment of the editor's list has index 1. The shape
    // read here has no editor above it in which to look the comment up.
    EXPECT_EQ(read.m_CommentIndex, 1);
    ASSERT_NE(read.m_Fabric, nullptr);
    EXPECT_EQ(read.m_Fabric->physical.stretchWeft, 7.f);
    EXPECT_FALSE(read.m_UsesDefaultFabric);
    EXPECT_EQ(read.m_FabricPercent, 60);
    EXPECT_EQ(read.m_Color, AppearanceRgb("DartColor"));
    EXPECT_EQ(read.m_ModificationLevel, 0);
    // The owning list must hold the very same points in the same order.
    EXPECT_EQ(std::vector<Point*>(read.m_OwnedPointList.begin(), read.m_OwnedPointList.end()),
              std::vector<Point*>(read.m_PointList.begin(), read.m_PointList.end()));
    EXPECT_TRUE(read.m_OwnedLineList.owning);
    // The test makes no call to update the bounds, so the read itself has to leave them filled.
    EXPECT_GT(read.m_BoundingRectangle.m_Max.x, read.m_BoundingRectangle.m_Min.x);
}

// The editor's list is empty here, so the lookup gives -1 and the arrow flag comes back false. The
// record must still be consumed to its last byte.
TEST(ShapeRecord, CommentArrowWithoutItsCommentIsWrittenAsNoArrow)
{
    PatternTest::TestFabricHandler fabrics;
    Shape2D arrow;
    arrow.BuildOutline({{0, 0}, {10, 0}}, nullptr, false);
    arrow.m_IsCommentArrow = true;
    arrow.m_Comment = ShapeRecordTestDetail::FakeComment(3);
    {
        ShapeRecordTestDetail::CommentEditor editor;
        editor.AddChild(&arrow);
        const std::vector<unsigned char> bytes = Written(arrow);
        arrow.DetachFromParent();
        Shape2D read;
        PatternTest::File in = StreamOf(bytes);
        ASSERT_TRUE(read.Read(in.get(), 265, nullptr, QString(), 0));
        EXPECT_FALSE(read.m_IsCommentArrow);
        EXPECT_EQ(std::ftell(in.get()), static_cast<long>(bytes.size()));
    }
}

TEST(ShapeRecord, OldTextRecordsByVersion)
{
    struct Case
    {
        unsigned int version;
        float bendingScale;
        float foldValue;
        bool renderFold;
        std::vector<qint32> wings;
    };
    // Fields a version lacks must keep the defaults of a new shape: scale 1, fold value 0, fold
    // rendered, no wings. The wings 3 and 7 become 103 and 107 through the offset of 100 passed to
    // Read.
    const std::vector<Case> cases = {
        {30, 1.f, 0.f, true, {}},           // no bending lines; a mode line dropped
        {33, 1.f, 0.f, true, {}},           // no bending lines
        {37, 1.f, 0.2f, true, {103, 107}},  // the scale is reset up to 37
        {38, 0.5f, 0.2f, true, {103, 107}}, // and kept from 38
        {42, 0.5f, 0.2f, true, {103, 107}}, // no "Folded" line: the default stays
        {49, 0.5f, 0.2f, false, {103, 107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The same bending strings go in for each case, so differences in the result come from the
        // version alone.
        const std::vector<unsigned char> bytes = Bytes(TextRecord(c.version, "0.5 0.2", "2\n3 7 "));
        PatternTest::File in = StreamOf(bytes);
        Shape2D read;
        ASSERT_TRUE(read.Read(in.get(), c.version, nullptr, QString(), 100));
        EXPECT_TRUE(read.m_IsHole);
        EXPECT_EQ(read.m_BendingScale, c.bendingScale);
        EXPECT_EQ(read.m_FoldValue, c.foldValue);
        EXPECT_EQ(read.m_RenderFold, c.renderFold);
        EXPECT_EQ(read.m_BendingWingIndices, c.wings);
        EXPECT_EQ(read.m_Matrix, MakeTranslation2D({5, 7}));
        ASSERT_EQ(read.m_LineList.size(), 3u);
        EXPECT_TRUE(read.m_LineList.IsClosed());
        EXPECT_EQ(read.m_LineList[1]->m_EndPoint->position, vec2(10, 10));
        EXPECT_EQ(std::ftell(in.get()), static_cast<long>(bytes.size()));
    }
}

TEST(ShapeRecord, ChalkShapesAttachOnlyFromVersion263)
{
    PatternTest::TestFabricHandler fabrics;
    Pattern piece;
    PatternTest::MeshSquare(piece);
    Shape2D chalk;
    // The type is set before the outline is built, and again before each read below, where the
    // points are expected to be ParametricChalkPoint objects.
    chalk.type = ElementType::DummyShape2D;
    chalk.BuildOutline({{1, 1}, {4, 1}}, std::vector<qint32>(2, 0), &piece, false, false, false);
    // Version 263 still lies in the range with pattern texts, so the record needs the block even
    // though it is empty.
    const std::vector<unsigned char> withAnchors =
        ShapeRecordTestDetail::WrittenWithTexts(chalk, ShapeRecordTestDetail::kNoTexts);

    Shape2D attached;
    attached.type = ElementType::DummyShape2D;
    PatternTest::File in = StreamOf(withAnchors);
    ASSERT_TRUE(attached.Read(in.get(), 263, &piece, QString(), 0));
    auto* point = dynamic_cast<ParametricChalkPoint*>(attached.m_PointList[0]);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->pattern, &piece);
    EXPECT_EQ(std::ftell(in.get()), static_cast<long>(withAnchors.size()));

    // Version 262 holds plain point records: the chalk points stay unattached.
    Shape2D plain;
    plain.BuildOutline({{1, 1}, {4, 1}}, nullptr, false);
    const std::vector<unsigned char> plainBytes =
        ShapeRecordTestDetail::WrittenWithTexts(plain, ShapeRecordTestDetail::kNoTexts);
    Shape2D older;
    older.type = ElementType::DummyShape2D;
    PatternTest::File olderIn = StreamOf(plainBytes);
    // The piece is passed here too, so a null pattern on the point shows that the version, not a
    // missing piece, keeps it unattached.
    ASSERT_TRUE(older.Read(olderIn.get(), 262, &piece, QString(), 0));
    point = dynamic_cast<ParametricChalkPoint*>(older.m_PointList[0]);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->pattern, nullptr);
    EXPECT_FALSE(point->IsAttached());
}

TEST(ShapeRecord, PatternTextsOfVersions53To264BecomeThePatternsMemos)
{
    PatternTest::TestFabricHandler fabrics;
    Pattern piece;
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {10, 0}}, nullptr, false);
    // One text "ab" at (1, 2), weights (0.25, 0.5), triangle 3.
    PatternTest::File block(std::tmpfile());
    // The block is a count of texts, then for each its length, its characters without a
    // terminator, position, weights and triangle.
    BinaryRecord::Write(block.get(), quint32(1));
    BinaryRecord::Write(block.get(), qint32(2));
    std::fwrite("ab", 1, 2, block.get());
    BinaryRecord::Write(block.get(), vec2(1, 2));
    BinaryRecord::Write(block.get(), vec2(0.25f, 0.5f));
    BinaryRecord::Write(block.get(), qint32(3));
    const std::vector<unsigned char> bytes = ShapeRecordTestDetail::WrittenWithTexts(shape, BytesOf(block.get()));

    Shape2D read;
    PatternTest::File in = StreamOf(bytes);
    // 264 is the last version with the block; read as 265, these bytes would be taken for the
    // fields after the lines.
    ASSERT_TRUE(read.Read(in.get(), 264, &piece, QString(), 0));
    EXPECT_EQ(std::ftell(in.get()), static_cast<long>(bytes.size()));
    // The note is the piece's memo, on the triangle of the record: the piece has no mesh yet.
    ASSERT_EQ(piece.Memos.size(), 1u);
    EXPECT_EQ(piece.Memos[0]->text, "ab");
    EXPECT_EQ(piece.Memos[0]->pattern, &piece);
    EXPECT_EQ(piece.Memos[0]->position, vec2(1, 2));
    EXPECT_EQ(piece.Memos[0]->weights, vec2(0.25f, 0.5f));
    EXPECT_EQ(piece.Memos[0]->triangle, 3);
}

TEST(ShapeRecord, CorruptedRecordsFailWithoutCrashing)
{
    PatternTest::TestFabricHandler fabrics;
    Shape2D source;
    source.BuildOutline({{0, 0}, {10, 0}, {12, 5}, {10, 10}}, {0, 0, 2, 0}, nullptr, true, false, false);
    source.m_BendingWingIndices = {1};
    source.m_Fabric = fabrics.Make(1.f);
    const std::vector<unsigned char> bytes = Written(source);
    // Cuts the record at every length from 0 to one byte short of complete, so each field gets its
    // turn at being missing or half there. Even a record lacking just its last byte must be
    // refused.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        PatternTest::File in = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut));
        Shape2D read;
        EXPECT_FALSE(read.Read(in.get(), 265, nullptr, QString(), 0));
    }
    // A wing count far beyond the bytes left.
    std::vector<unsigned char> huge = bytes;
    // Bytes 10 to 13 are the wing count, low byte first. The stored 1 becomes 0x00ffffff, 16777215
    // wings, while the record holds one. The read must refuse it and leave the list empty.
    huge[10] = huge[11] = huge[12] = 0xff;
    PatternTest::File in = StreamOf(huge);
    Shape2D read;
    EXPECT_FALSE(read.Read(in.get(), 265, nullptr, QString(), 0));
    EXPECT_TRUE(read.m_BendingWingIndices.empty());
    // The one fabric left is the source's: reads that failed after making a fabric must have
    // released it.
    EXPECT_EQ(fabrics.live, 1);
}

// An index needs both links: the shape's parent must be the pattern, and the pattern's
// InternalShapes must hold the shape. The second shape has both, while loose lacks the list entry
// and first lacks the parent.
TEST(ShapeRecord, InternalShapeIndexInTheParentPattern)
{
    Pattern piece;
    Shape2D first, second, loose;
    piece.InternalShapes.push_back(&first);
    piece.InternalShapes.push_back(&second);
    second.parent = &piece;
    loose.parent = &piece;
    EXPECT_EQ(second.GetInternalShapeIndex(), 1);
    EXPECT_EQ(loose.GetInternalShapeIndex(), -1);
    EXPECT_EQ(first.GetInternalShapeIndex(), -1); // not hung under the pattern
    // The parents were set by hand, without AddChild, so they are cleared by hand before the
    // shapes are destroyed.
    second.parent = nullptr;
    loose.parent = nullptr;
}
