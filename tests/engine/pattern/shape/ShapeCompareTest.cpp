#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace ShapeCompareTestDetail {

// A square whose right side bends out through one control point, as the file describes it.
struct Imported
{
    std::vector<vec2> coordinates = {{0, 0}, {10, 0}, {12, 5}, {10, 10}, {0, 10}};
    std::vector<qint32> kinds = {0, 0, 1, 0, 0};
    std::vector<ElementGID> first = {ElementGID("a", 7, 1), ElementGID("b", 7, 2), ElementGID("c", 7, 3),
                                     ElementGID("d", 7, 4)};
    std::vector<ElementGID> second = std::vector<ElementGID>(4);
};

void Build(Shape2D& shape, const Imported& data)
{
    // The lines of curves take the pattern number of their shape, as they do on import.
    shape.gid = ElementGID("shape", 7, 0);
    shape.BuildFromImport(data.coordinates, data.kinds, nullptr, true, false, false, data.first);
}

} // namespace ShapeCompareTestDetail

using ShapeCompareTestDetail::Build;
using ShapeCompareTestDetail::Imported;

TEST(ShapeCompare, CornerRunsOfTheKinds)
{
    std::vector<int> corners;
    std::vector<int> counts;
    SplitCornerRuns({0, 1, 1, 0, 0, 2, 0}, corners, counts);
    EXPECT_EQ(corners, (std::vector<int>{0, 3, 4, 6}));
    EXPECT_EQ(counts, (std::vector<int>{2, 0, 1, 0}));
    // Control entries after the last corner are counted in the last entry.
    SplitCornerRuns({0, 0, 1, 1}, corners, counts);
    EXPECT_EQ(corners, (std::vector<int>{0, 1}));
    EXPECT_EQ(counts, (std::vector<int>{0, 2}));
}

TEST(ShapeCompare, AShapeBuiltFromTheDataAgreesWithItWithinATenth)
{
    const Imported data;
    Shape2D shape;
    Build(shape, data);
    ASSERT_EQ(shape.m_PointList.size(), 4u);
    ASSERT_EQ(shape.m_LineList[1]->m_ControlPoints.size(), 1u);
    EXPECT_FALSE(shape.IsOutlineChanged(data.coordinates, data.kinds, data.first, data.second));

    struct Case
    {
        const char* what;
        std::size_t index;
        vec2 by;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"corner moved 0.15 in x", 0, {0.15f, 0}, true},
        {"corner moved exactly 0.1 in x and y", 0, {0.1f, 0.1f}, false},
        {"corner moved 0.15 in y", 3, {0, -0.15f}, true},
        {"control point moved 0.2 in y", 2, {0, 0.2f}, true},
        {"control point moved 0.05", 2, {0.05f, 0.05f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Imported moved = data;
        moved.coordinates[c.index] = data.coordinates[c.index] + c.by;
        EXPECT_EQ(shape.IsOutlineChanged(moved.coordinates, moved.kinds, moved.first, moved.second), c.changed);
    }
}

TEST(ShapeCompare, OtherControlRunsOrIdentitiesMeanTheShapeMustBeRebuilt)
{
    const Imported data;
    Shape2D shape;
    Build(shape, data);

    // The curved side now has two control points in the file.
    Imported twoControls = data;
    twoControls.coordinates.insert(twoControls.coordinates.begin() + 3, vec2{11, 8});
    twoControls.kinds.insert(twoControls.kinds.begin() + 3, 2);
    EXPECT_TRUE(shape.IsOutlineChanged(twoControls.coordinates, twoControls.kinds, data.first, data.second));

    // A straight side in the file where the shape has a curve.
    Imported straight = data;
    straight.coordinates.erase(straight.coordinates.begin() + 2);
    straight.kinds.erase(straight.kinds.begin() + 2);
    EXPECT_TRUE(shape.IsOutlineChanged(straight.coordinates, straight.kinds, data.first, data.second));

    // A corner more.
    Imported extra = data;
    extra.coordinates.push_back({-2, 5});
    extra.kinds.push_back(0);
    EXPECT_TRUE(shape.IsOutlineChanged(extra.coordinates, extra.kinds, data.first, data.second));

    // The first or the last line's identity is gone from the file.
    for (const std::size_t gone : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(gone);
        Imported renamed = data;
        renamed.first[gone] = ElementGID("d", 7, 99);
        EXPECT_TRUE(shape.IsOutlineChanged(data.coordinates, data.kinds, renamed.first, data.second));
    }

    // A line that the file names only by a record's second identity has its partner, but the
    // record's own first identity must then name a line too.
    Imported second = data;
    second.second[2] = data.first[2];
    second.first[2].flag1 = true;
    EXPECT_TRUE(shape.IsOutlineChanged(data.coordinates, data.kinds, second.first, second.second));
    second.first[2] = data.first[1];
    EXPECT_FALSE(shape.IsOutlineChanged(data.coordinates, data.kinds, second.first, second.second));
}

TEST(ShapeCompare, LinesAreFoundByNumbersAndFirstFlagNotByText)
{
    const Imported data;
    Shape2D shape;
    Build(shape, data);
    EXPECT_EQ(shape.FindLineByGID(ElementGID("another text", 7, 3)), shape.m_LineList[2]);
    ElementGID flagged("c", 7, 3);
    flagged.flag1 = true;
    EXPECT_EQ(shape.FindLineByGID(flagged), nullptr);
    ElementGID secondFlag("c", 7, 3);
    secondFlag.flag2 = true;
    EXPECT_EQ(shape.FindLineByGID(secondFlag), shape.m_LineList[2]);
    // Renamed identities are compared the same way.
    Imported renamed = data;
    for (ElementGID& gid : renamed.first)
        gid.text = "renamed";
    EXPECT_FALSE(shape.IsOutlineChanged(data.coordinates, data.kinds, renamed.first, data.second));
}
