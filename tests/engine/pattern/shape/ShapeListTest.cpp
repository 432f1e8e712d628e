// The internal-shape lists of a piece (deletion of the selection, lookups, centre and anchors,
// records) and the text lists of the pattern record.
#include "engine/pattern/piece/MemoList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace ShapeListTestDetail {

// Write takes no version while Read does, so this number has to name the layout that Write
// produces; the round trip below depends on that.
constexpr unsigned kVersion = 265;

// A piece holding square internal shapes of side 2 with their lower left corners at the given
// places (global coordinates).
struct PieceWithShapes
{
    // Each shape goes into two lists and under the piece as a child. The shapes taken out by a
    // deletion stay in the owned list, which is what lets a test still look at them afterwards.
    explicit PieceWithShapes(const std::vector<vec2>& corners)
    {
        PatternTest::BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        for (const vec2& c : corners) {
            auto* shape = new Shape2D;
            PatternTest::BuildStraightOutline(*shape, {c, c + vec2(2, 0), c + vec2(2, 2), c + vec2(0, 2)}, true);
            piece.OwnedInternalShapes.push_back(shape);
            piece.InternalShapes.push_back(shape);
            piece.AddChild(shape);
            shape->UpdateBounds();
        }
        piece.OwnedInternalShapes.owning = true;
    }
    // Indexes the owned list, not InternalShapes, so a number keeps meaning the same shape after a
    // deletion has shortened the other list.
    Shape2D* At(std::size_t i) const { return piece.OwnedInternalShapes[i]; }
    void SelectAll(Shape2D& shape)
    {
        // The qualified call runs Element's own Select, whatever Point or Line may declare over
        // it. Points and lines are marked separately, and a wholly selected shape needs both.
        for (Point* point : shape.m_PointList)
            point->Element::Select();
        for (Line* line : shape.m_LineList)
            line->Element::Select();
    }

    Pattern piece;
};

// The bytes serve two ends: as input for Read, and to compare a list with its copy after reading.
std::vector<unsigned char> WrittenList(const Shape2DList& list)
{
    PatternTest::File f(std::tmpfile());
    list.Write(f.get());
    return BytesOf(f.get());
}

} // namespace ShapeListTestDetail

using ShapeListTestDetail::PieceWithShapes;

TEST(ShapeList, DeletingTheSelectionTakesOutTheShapesItDestroys)
{
    PieceWithShapes shapes({{10, 10}, {20, 10}, {30, 10}, {40, 10}});
    Shape2DList& list = shapes.piece.InternalShapes;
    // 0: wholly selected but locked; 1: wholly selected; 2: one point of four selected.
    shapes.SelectAll(*shapes.At(0));
    shapes.At(0)->m_IsLocked = true;
    shapes.SelectAll(*shapes.At(1));
    shapes.At(2)->m_PointList[0]->Element::Select();
    std::vector<Shape2D*> removed;
    list.DeleteSelected(&removed);
    // The lock outweighs a full selection, so shape 0 stays, and shape 2 outlives the loss of a
    // single corner.
    EXPECT_EQ(removed, (std::vector<Shape2D*>{shapes.At(1)}));
    EXPECT_EQ(std::vector<Shape2D*>(list.begin(), list.end()),
              (std::vector<Shape2D*>{shapes.At(0), shapes.At(2), shapes.At(3)}));
    EXPECT_EQ(shapes.At(1)->parent, nullptr);
    // Four children less the removed one. Its parent link and its place among the children have to
    // go together.
    EXPECT_EQ(shapes.piece.children.size(), 3u);

    // Two of the four corners selected leave too few points.
    shapes.At(2)->m_PointList[1]->Element::Select();
    shapes.At(2)->m_PointList[2]->Element::Select();
    list.DeleteSelected(&removed);
    EXPECT_EQ(removed.back(), shapes.At(2));
}

TEST(ShapeList, MirroredCopiesGoWithTheirDeletedTwins)
{
    PieceWithShapes shapes({{10, 10}, {20, 10}, {30, 10}});
    shapes.At(0)->SetTwin(shapes.At(2));
    shapes.SelectAll(*shapes.At(0));
    // This list holds the same pointers as the piece, without shape 0, so the twin has to be found
    // through its link and not through the list.
    Shape2DList copies;
    copies.push_back(shapes.At(1));
    copies.push_back(shapes.At(2));
    std::vector<Shape2D*> removed;
    copies.DeleteShapesWithDeletedTwins(&removed);
    // Shape 2 has nothing selected itself. It goes because its twin, shape 0, is wholly selected,
    // though nothing has deleted that one yet; shape 1 has no twin and stays.
    EXPECT_EQ(removed, (std::vector<Shape2D*>{shapes.At(2)}));
    EXPECT_EQ(std::vector<Shape2D*>(copies.begin(), copies.end()), (std::vector<Shape2D*>{shapes.At(1)}));
    shapes.At(0)->DetachTwin();
}

TEST(ShapeList, LookupsCentreAndAnchors)
{
    PieceWithShapes shapes({{0, 0}, {4, 1}});
    Shape2DList& list = shapes.piece.InternalShapes;
    // The squares cover (0, 0) to (2, 2) and (4, 1) to (6, 3), together a box from (0, 0) to (6,
    // 3) with its middle at (3, 1.5).
    EXPECT_EQ(list.GetCenter(), vec2(3, 1.5f));
    EXPECT_EQ(Shape2DList().GetCenter(), vec2());

    struct Case
    {
        int code;
        vec2 expected;
    };
    // Several codes share a place on that box: 1 and 10 the centre, 2 and 6 the upper right, 3 and
    // 8 the upper left, 4 the lower right, and 5, 9 and 11 the lower left.
    const Case cases[] = {{1, {3, 1.5f}}, {10, {3, 1.5f}}, {2, {6, 3}}, {6, {6, 3}}, {3, {0, 3}},
                          {8, {0, 3}},    {4, {6, 0}},     {5, {0, 0}}, {9, {0, 0}}, {11, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(list.GetAnchorPoint(c.code), c.expected);
    }

    // Both ids share the 3, so the last number has to tell the shapes apart.
    shapes.At(1)->gid = ElementGID(QStringLiteral("b"), 3, 4);
    shapes.At(0)->gid = ElementGID(QStringLiteral("a"), 3, 5);
    // The text and the second flag do not count.
    EXPECT_EQ(list.FindByGID(ElementGID(QStringLiteral("other"), 3, 4)), shapes.At(1));
    // The numbers are those of shape 1, but flag1 takes part in the comparison, so there is no
    // match.
    ElementGID flagged(QString(), 3, 4);
    flagged.flag1 = true;
    EXPECT_EQ(list.FindByGID(flagged), nullptr);
}

TEST(ShapeList, RecordsReadBackUnderTheirPattern)
{
    PieceWithShapes shapes({{10, 10}, {20, 30}});
    const std::vector<unsigned char> bytes = ShapeListTestDetail::WrittenList(shapes.piece.InternalShapes);

    Pattern target;
    Shape2DList read(true);
    auto f = StreamOf(bytes);
    ASSERT_TRUE(read.Read(f.get(), ShapeListTestDetail::kVersion, &target, QString(), 0));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(target.children.size(), 2u);
    EXPECT_EQ(read[1]->m_Pattern, &target);
    EXPECT_EQ(read[1]->parent, &target);
    // Writing the copy again must give identical bytes, which covers every written value without
    // naming each one.
    EXPECT_EQ(ShapeListTestDetail::WrittenList(read), bytes);
    // The list is declared after target and so is destroyed first; detaching takes the shapes out
    // of target's children before that.
    for (Shape2D* shape : read)
        shape->DetachFromParent();
}

TEST(ShapeList, ADamagedRecordLeavesTheListAsItWas)
{
    PieceWithShapes shapes({{10, 10}, {20, 30}});
    const std::vector<unsigned char> bytes = ShapeListTestDetail::WrittenList(shapes.piece.InternalShapes);
    // Cut inside the second shape, and a count that the bytes cannot hold.
    std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 5);
    std::vector<unsigned char> huge = bytes;
    // In a little-endian 32-bit count this is the top byte, turning 2 into 0x40000002.
    huge[3] = 0x40;
    for (const std::vector<unsigned char>& damaged : {cut, huge}) {
        Pattern target;
        Shape2DList read(true);
        auto f = StreamOf(damaged);
        // In the cut record the first shape is still complete, yet it must not stay behind in the
        // list or among target's children: a read takes all or nothing.
        EXPECT_FALSE(read.Read(f.get(), ShapeListTestDetail::kVersion, &target, QString(), 0));
        EXPECT_TRUE(read.empty());
        EXPECT_TRUE(target.children.empty());
    }
}

TEST(MemoList, RecordsFromVersion53)
{
    MemoList memos(true);
    auto* memo = new Memo;
    memo->text = QStringLiteral("Front");
    memo->position = vec2(1, 2);
    memo->weights = vec2(0.25f, 0.5f);
    memo->triangle = 7;
    memos.push_back(memo);
    PatternTest::File out(std::tmpfile());
    memos.Write(out.get());
    const std::vector<unsigned char> bytes = BytesOf(out.get());
    // The count, the text length, five bytes for "Front", then 20 bytes for two vec2 and the
    // triangle: 33 in all.
    ASSERT_EQ(bytes.size(), 4u + 4u + 5u + 20u);

    // Read onto a piece without a mesh (as a read meets it before the mesh is built): the note
    // keeps the triangle and weights of its record.
    Pattern pattern;
    MemoList read(true);
    auto f = StreamOf(bytes);
    ASSERT_TRUE(read.Read(f.get(), 53, &pattern));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->text, QStringLiteral("Front"));
    EXPECT_EQ(read[0]->position, vec2(1, 2));
    EXPECT_EQ(read[0]->weights, vec2(0.25f, 0.5f));
    EXPECT_EQ(read[0]->triangle, 7);
    // The owner comes from the argument of Read, not from the record.
    EXPECT_EQ(read[0]->pattern, &pattern);

    // A version-52 record has no notes.
    MemoList old(true);
    auto g = StreamOf(bytes);
    EXPECT_TRUE(old.Read(g.get(), 52, &pattern));
    EXPECT_TRUE(old.empty());
    // The same bytes are offered, but nothing may be consumed: in an older file whatever stands
    // here belongs to the next reader.
    EXPECT_EQ(std::ftell(g.get()), 0);

    // A record cut short reads nothing.
    MemoList damaged(true);
    // With 32 of the 33 bytes, the text is whole and the note is not, so the note must be dropped.
    auto h = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.end() - 1));
    EXPECT_FALSE(damaged.Read(h.get(), 53, &pattern));
    EXPECT_TRUE(damaged.empty());
}
