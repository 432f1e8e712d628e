/*
 * Checks points that are tied to a mesh triangle by an index and three weights, so that they can
 * follow the mesh. The tests place an anchor, move it or the mesh, and look at the recomputed
 * position, normal or offset. They also write the points to temporary files and read them back
 * under different versions. Stored indexes and counts may no longer fit the patterns, meshes or
 * measures at hand, so resolving and validity checks have to refuse them.
 */
#include "engine/core/Services.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/SolidParametricPoint.h"
#include "engine/scene/mesh/Mesh.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;

namespace MeshAnchorTestDetail {

using PatternTest::File;

long SizeOf(FILE* f)
{
    // The files are written from their beginning, so the position after the last write is the
    // size.
    std::fflush(f);
    return std::ftell(f);
}

// A measure whose point count is set by hand, to match or contradict the count stored in a point.
class FixedMeasure : public IMeasurePath
{
public:
    explicit FixedMeasure(int count) : points(count) {}
    int CountDistinctPoints() const override { return points; }
    int points;
};

} // namespace MeshAnchorTestDetail

using MeshAnchorTestDetail::File;
using MeshAnchorTestDetail::FixedMeasure;
using MeshAnchorTestDetail::SizeOf;

TEST(ParametricPoint, AnchorsOnTheTwoDimensionalMesh)
{
    Pattern pattern;
    PatternTest::MeshSquare(pattern, {100, 50});
    ParametricPoint anchor;
    EXPECT_EQ(anchor.GetNormal(), vec3(0, 1, 0));

    // Weights (1, 0, 0) put it on the first vertex, in the pattern's local frame.
    anchor.SetOnTriangle(&pattern, 1, vec3(1, 0, 0));
    EXPECT_EQ(anchor.position, vec2(0, 0));
    anchor.SetOnTriangle(&pattern, 0, vec3(0, 0.5f, 0.5f));
    // Half the weight on each of two vertices gives the middle of the edge between them.
    EXPECT_EQ(anchor.position, vec2(10, 5));
    EXPECT_EQ(anchor.GetNormal(), vec3(0, 0, 1));

    // Moved into the other triangle, it is located there again.
    anchor.position = vec2(2, 8);
    anchor.triangleIndex = 1;
    anchor.UpdateTriangle();
    EXPECT_EQ(anchor.triangleIndex, 1);
    // The weights are recomputed from the new position; they have to sum to 1, or the point they
    // describe would drift off its triangle.
    EXPECT_NEAR(anchor.weights.x + anchor.weights.y + anchor.weights.z, 1.f, 1e-5f);

    pattern.patternIndex = 3;
    File f(std::tmpfile());
    anchor.Write(f.get());
    EXPECT_EQ(SizeOf(f.get()), 28);
    std::rewind(f.get());
    qint32 storedIndex = 0;
    ASSERT_EQ(std::fread(&storedIndex, 4, 1, f.get()), 1u);
    EXPECT_EQ(storedIndex, 3);
}

TEST(ParametricPoint, StoredIndexOutsideThePatternListIsRefused)
{
    PatternTest::TestEditorContext editor;
    Pattern a, b;
    editor.patterns = {&a, &b};
    ParametricPoint anchor;
    {
        const ScopedService<IPatternEditorContext> editorSlot(&editor);
        // The list holds two patterns, so 2 is the first index past its end and -1 the first
        // before its start.
        for (qint32 index : {2, -1, 1000}) {
            SCOPED_TRACE(index);
            anchor.patternIndex = index;
            EXPECT_FALSE(anchor.ResolvePattern());
            EXPECT_EQ(anchor.pattern, nullptr);
        }
        anchor.patternIndex = 1;
        EXPECT_TRUE(anchor.ResolvePattern());
        EXPECT_EQ(anchor.pattern, &b);
    }
    // Index 0 would be valid, but the editor was registered only for the block above, and without
    // it there is no list to look in.
    anchor.patternIndex = 0;
    EXPECT_FALSE(anchor.ResolvePattern());
}

TEST(SolidParametricPoint, RecordAndStaleness)
{
    SolidParametricPoint point;
    point.triangleIndex = 4;
    point.weights = vec3(0.2f, 0.3f, 0.5f);
    point.onAvatar = true;
    point.meshIndex = 1;
    point.meshTriangleCount = 20;
    point.meshVertexCount = 12;
    point.measureIndex = 0;
    point.measurePointCount = 7;
    point.segmentIndex = 2;
    point.segmentFraction = 0.25f;
    File f(std::tmpfile());
    point.Write(f.get());
    EXPECT_EQ(SizeOf(f.get()), 45);

    // A version-241 file stops before the measure fields: never on an avatar.
    std::rewind(f.get());
    SolidParametricPoint old;
    ASSERT_TRUE(old.Read(f.get(), 241));
    // The file does hold true here, but the older version has no such field, so the reader leaves
    // it and the segment at their defaults.
    EXPECT_FALSE(old.onAvatar);
    EXPECT_EQ(old.meshVertexCount, 12);
    EXPECT_EQ(old.segmentIndex, 0);
    std::rewind(f.get());
    SolidParametricPoint current;
    ASSERT_TRUE(current.Read(f.get(), 265));
    EXPECT_TRUE(current.onAvatar);
    EXPECT_EQ(current.segmentIndex, 2);
    EXPECT_FLOAT_EQ(current.segmentFraction, 0.25f);
    // A record cut short.
    SolidParametricPoint cut;
    // The previous read consumed the whole record, so this one starts at the end of the file and
    // fails.
    EXPECT_FALSE(cut.Read(f.get(), 265));

    FixedMeasure tape(7), changedTape(8);
    // On an avatar the measure decides: number 0 must exist and still have the stored 7 points.
    // The empty mesh list does not matter.
    EXPECT_TRUE(current.IsValid({}, {&tape}));
    EXPECT_FALSE(current.IsValid({}, {&changedTape}));
    EXPECT_FALSE(current.IsValid({}, {}));

    Mesh same, other;
    same.vertexCount = 12;
    same.triangleCount = 20;
    other.vertexCount = 12;
    other.triangleCount = 21;
    // Off the avatar the mesh at index 1 decides. Both meshes have 12 vertices, so it is the
    // triangle count, 20 against 21, that tells them apart.
    EXPECT_TRUE(old.IsValid({&other, &same}, {}));
    EXPECT_FALSE(old.IsValid({&same, &other}, {}));
    old.meshIndex = -1;
    EXPECT_FALSE(old.IsValid({&same}, {}));
}

TEST(ParametricChalkPoint, FollowsTheClothOnceAttached)
{
    Pattern pattern;
    PatternTest::MeshSquare(pattern);
    ParametricChalkPoint chalk(&pattern, vec2(8, 2), 0, vec3(), 0);
    EXPECT_FALSE(chalk.IsAttached());
    EXPECT_EQ(chalk.triangleIndex, -1);
    EXPECT_EQ(chalk.normalOffset, vec3());

    chalk.triangleIndex = 0; // the hint the 2D mesh checks first
    chalk.UpdateAttachment();
    ASSERT_TRUE(chalk.IsAttached());
    EXPECT_EQ(chalk.triangleIndex, 0);
    // Counter-clockwise in the xy plane: half a unit up.
    EXPECT_EQ(chalk.normalOffset, vec3(0, 0, 0.5f));
    // The point on the cloth, (8, 2, 0), plus the offset of (0, 0, 0.5).
    const vec3 onCloth = chalk.GetAttachedPosition3D();
    EXPECT_NEAR(onCloth.x, 8.f, 1e-4f);
    EXPECT_NEAR(onCloth.y, 2.f, 1e-4f);
    EXPECT_NEAR(onCloth.z, 0.5f, 1e-6f);

    // A degenerate triangle: the normal falls back to +x.
    pattern.positions3D = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0};
    chalk.UpdateNormalOffset();
    EXPECT_EQ(chalk.normalOffset, vec3(0.5f, 0, 0));

    // A copy through a plain point keeps the 2D position but not the anchor.
    ParametricChalkPoint copy(static_cast<const Point&>(chalk));
    EXPECT_EQ(copy.position, chalk.position);
    EXPECT_FALSE(copy.IsAttached());
    EXPECT_EQ(copy.pattern, nullptr);
}

TEST(ParametricChalkPoint, RecordsAndTheirPatternIndex)
{
    Pattern first, second;
    PatternTest::MeshSquare(second);
    ParametricChalkPoint chalk(&second, vec2(1, 1), 0, vec3(0.2f, 0.3f, 0.5f), 0);
    chalk.triangleIndex = 1;
    chalk.patternPosition = vec2(4, 5);

    File f(std::tmpfile());
    chalk.Write(f.get());
    // The plain point takes 20 bytes; the anchor adds 4 for the triangle, 8 for the pattern
    // position and 12 for the weights.
    EXPECT_EQ(SizeOf(f.get()), 12 + 8 + 24);
    std::rewind(f.get());
    ParametricChalkPoint read;
    ASSERT_TRUE(read.Read(f.get(), 265, &second));
    EXPECT_EQ(read.pattern, &second);
    EXPECT_EQ(read.triangleIndex, 1);
    EXPECT_EQ(read.patternPosition, vec2(4, 5));
    EXPECT_EQ(read.weights, chalk.weights);
    // The record has no room for the offset, so reading recomputes it from the triangle of the
    // pattern passed in.
    EXPECT_EQ(read.normalOffset, vec3(0, 0, 0.5f));

    // The older record with a pattern index between the point and the anchor.
    const auto olderRecord = [&](qint32 index) {
        File g(std::tmpfile());
        // The qualified call writes the plain point's part alone, so that the index can follow it
        // directly.
        static_cast<const Point&>(chalk).Point::Write(g.get());
        std::fwrite(&index, 4, 1, g.get());
        const qint32 triangle = 1;
        std::fwrite(&triangle, 4, 1, g.get());
        std::fwrite(&chalk.patternPosition, 8, 1, g.get());
        std::fwrite(&chalk.weights, 12, 1, g.get());
        std::rewind(g.get());
        return g;
    };
    const std::vector<Pattern*> patterns = {&first, &second};
    {
        File g = olderRecord(0);
        ParametricChalkPoint older;
        // The base is added to the stored index: 0 + 1 selects the second pattern.
        ASSERT_TRUE(older.ReadWithPatternIndex(g.get(), 265, patterns, 1));
        EXPECT_EQ(older.pattern, &second);
        EXPECT_EQ(older.triangleIndex, 1);
    }
    // Indexes the list does not hold are a corrupted file, not a crash.
    for (const auto& [index, base] : {std::pair<qint32, qint32>(2, 0), {-1, 1}, {1, 1}, {0, 5}}) {
        SCOPED_TRACE(index);
        File g = olderRecord(index);
        ParametricChalkPoint older;
        EXPECT_FALSE(older.ReadWithPatternIndex(g.get(), 265, patterns, base));
        EXPECT_EQ(older.pattern, nullptr);
    }
}
