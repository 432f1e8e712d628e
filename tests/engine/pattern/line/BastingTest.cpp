// Tacks between pattern points and tacks on the avatar: their geometry, picking, moving and
// records, and the parametric points they hold.
#include "engine/core/Services.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace BastingTestDetail {

// A pattern with one triangle whose three cloth vertices all lie at position.
struct PointPiece
{
    // The three pattern corners are distinct while all three cloth vertices share one position, so
    // weights that sum to 1 give that position whichever corner they favour. The cloth triangle
    // therefore has no area and no normal of its own.
    explicit PointPiece(const vec3& position)
    {
        pattern.vertexCount = 3;
        pattern.positions = {{0, 0}, {1, 0}, {0, 1}};
        pattern.triangleCount = 1;
        pattern.triangles = {0, 1, 2};
        for (int i = 0; i < 3; ++i)
            pattern.positions3D.insert(pattern.positions3D.end(), {position.x, position.y, position.z});
    }
    // The returned end points at this piece's pattern, so the piece must outlive each tack built
    // from it. The cast is needed because End is const while the end holds a non-const pointer.
    ParametricPoint End() const
    {
        ParametricPoint end;
        end.pattern = const_cast<Pattern*>(&pattern);
        end.triangleIndex = 0;
        end.weights = vec3(1, 0, 0);
        return end;
    }
    Pattern pattern;
};

// Stands in for the cloth controller: it counts the requests to drop the simulation and hands out
// the bodies a test puts in. It is registered only while the object lives, so the place where a
// test declares it decides which calls can find a controller.
class Simulation : public IClothSimulation
{
public:
    void ClearSimulationData() override { ++clears; }
    const std::vector<Mesh*>& GetCollisionBodies() const override { return bodies; }
    int clears = 0;
    std::vector<Mesh*> bodies;
    // Declared last, so it is constructed after the counter and the body list and destroyed before
    // them.
    Velira::ScopedService<Velira::IClothSimulation> clothSimulationSlot{this};
};

// A triangle mesh at z = -100, standing for an avatar body.
struct Body
{
    Body() { mesh.InitFromVectors({{0, 0, -100}, {10, 0, -100}, {0, 10, -100}}, {0, 1, 2}); }
    // The weights choose the second corner, (10, 0, -100). The recorded counts agree with the one
    // triangle and three vertices of the mesh, even when a caller asks for a triangle index that
    // does not exist.
    SolidParametricPoint End(qint32 triangle = 0) const
    {
        SolidParametricPoint end;
        end.triangleIndex = triangle;
        end.weights = vec3(0, 1, 0);
        end.meshTriangleCount = 1;
        end.meshVertexCount = 3;
        return end;
    }
    Mesh mesh;
};

} // namespace BastingTestDetail

using namespace BastingTestDetail;

TEST(ParametricPointOnCloth, ValidOnlyInATriangleOfItsPattern)
{
    ParametricPoint none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPosition3D(), vec3());
    EXPECT_EQ(none.GetNormal(), vec3(0, 1, 0));

    Pattern pattern;
    PatternTest::MeshSquare(pattern, {100, 50});
    ParametricPoint point;
    // Weight 1 on the third corner gives cloth position (0, 10, 0). In the 2D window the same
    // corner (0, 10) is shifted by the square's offset (100, 50) to (100, 60).
    point.SetOnTriangle(&pattern, 1, vec3(0, 0, 1));
    EXPECT_TRUE(point.IsValid());
    EXPECT_EQ(point.GetPosition3D(), vec3(0, 10, 0));
    EXPECT_EQ(point.GetGlobalPosition(), vec2(100, 60));
    const ParametricPoint copy = point; // the pattern is referred to, not copied
    EXPECT_EQ(copy.pattern, &pattern);

    // Re-meshed into fewer triangles: invalid until located again.
    pattern.triangleCount = 1;
    // Index 1 is no longer below the triangle count of 1. The check runs against the pattern's
    // current mesh, so the point turns invalid without being touched itself.
    EXPECT_FALSE(point.IsValid());
    EXPECT_EQ(point.GetPosition3D(), vec3());
}

TEST(ParametricPointOnCloth, RecordNamesAPatternOfTheList)
{
    Pattern a;
    Pattern b;
    const std::vector<Pattern*> patterns = {&a, &b};
    // Builds a 28-byte record that is zero except for the pattern index in its first four bytes.
    const auto record = [](qint32 index) {
        std::vector<unsigned char> bytes(28, 0);
        std::memcpy(bytes.data(), &index, 4);
        return bytes;
    };
    ParametricPoint point;
    auto f = StreamOf(record(0));
    // The last argument is added to the recorded index: 0 + 1 = 1 names the second pattern, b.
    ASSERT_TRUE(point.Read(f.get(), patterns, 1));
    EXPECT_EQ(point.pattern, &b);
    // With the base of 1, indexes 1 and 2 become 2 and 3, past a list of two. The -1 would become
    // 0, a valid entry, so a negative index has to be refused before the base is added.
    for (qint32 index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        auto bad = StreamOf(record(index));
        EXPECT_FALSE(ParametricPoint().Read(bad.get(), patterns, 1));
    }
    auto shortRecord = StreamOf(std::vector<unsigned char>(27, 0));
    EXPECT_FALSE(ParametricPoint().Read(shortRecord.get(), patterns, 0));
}

TEST(TackGeometry, PositionNormalAndRadius)
{
    const Tack empty;
    EXPECT_EQ(empty.GetPosition(), vec3());
    EXPECT_EQ(empty.GetNormal(), vec3(0, 0, 1));
    EXPECT_EQ(empty.GetRadius(), 100.f);

    PointPiece left({0, 0, 0});
    PointPiece right({10, 0, 0});
    Tack tack(left.End(), right.End());
    // The position is the midpoint of the two ends and the radius half their distance: 10 / 2 = 5.
    EXPECT_EQ(tack.GetPosition(), vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(tack.GetRadius(), 5.f);
    // An end without pattern counts as the origin.
    tack.secondEnds.front().pattern = nullptr;
    PointPiece far({20, 0, 0});
    tack.firstEnds.front() = far.End();
    // Midpoint of (20, 0, 0) and the origin that replaces the second end.
    EXPECT_EQ(tack.GetPosition(), vec3(10, 0, 0));

    // Tacks on the avatar need the cloth controller for their position and radius, not for the
    // normal.
    Body body;
    TackOnAvatar onAvatar(body.End(), right.End());
    EXPECT_EQ(onAvatar.GetPosition(), vec3());
    EXPECT_EQ(onAvatar.GetRadius(), 100.f);
    // The one-point piece's triangle is degenerate: its normal falls back to (1, 0, 0).
    EXPECT_EQ(onAvatar.GetNormal(), vec3(1, 0, 0));
    // Must come after the checks above, which rely on no controller being registered.
    Simulation simulation;
    simulation.bodies = {&body.mesh};
    // Midpoint of the avatar corner (10, 0, -100) and the cloth point (10, 0, 0). They are 100
    // apart, which gives the radius of 50.
    EXPECT_EQ(onAvatar.GetPosition(), vec3(10, 0, -50));
    EXPECT_FLOAT_EQ(onAvatar.GetRadius(), 50.f);

    // A triangle outside the body mesh (with the recorded counts still matching) is no position.
    onAvatar.avatarEnds.front().triangleIndex = 5;
    // The avatar end now counts as the origin, leaving half of (10, 0, 0).
    EXPECT_EQ(onAvatar.GetPosition(), vec3(5, 0, 0));
}

// Part 0 is the first end, 1 the second, and 2 means that neither end was singled out. The tack
// becomes selected in each case, even when nothing lies under the cursor.
TEST(TackPicking, TheEndNearerToTheEyeUnderTheCursor)
{
    Camera camera; // at the origin looking down -z; every point on the axis is the centre pixel
    camera.SetViewport(0, 0, 100, 100);
    PointPiece near({0, 0, -50});
    PointPiece far({0, 0, -100});
    PointPiece aside({60, 0, -100});
    struct Case
    {
        const char* name;
        const PointPiece* first;
        const PointPiece* second;
        vec2 mouse;
        qint32 part;
    };
    // The tolerance holds for each axis separately: (53, 44) is 3 and 6 pixels off the centre and
    // still hits, although the straight distance is about 6.7. At (57, 50) the 7 pixels along x
    // are too many.
    const std::vector<Case> cases = {
        {"second end nearer", &far, &near, {50, 50}, 1},
        {"first end nearer", &near, &far, {53, 44}, 0},
        {"equal distances", &far, &far, {50, 50}, 2},
        {"nothing within 6 pixels", &near, &far, {57, 50}, 2},
        {"only the first under the cursor", &near, &aside, {50, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tack tack(c.first->End(), c.second->End());
        // A value no case expects, so a pick that left the part unchanged would fail.
        tack.selectedPart = 7;
        tack.PickEnd(&camera, c.mouse, {});
        EXPECT_TRUE(tack.IsSelected());
        EXPECT_EQ(tack.selectedPart, c.part);
    }
    Tack tack(near.End(), far.End());
    tack.selectedPart = 1;
    // Without a camera nothing can be projected: the tack is selected but keeps its earlier part,
    // whereas Select resets it to 2.
    tack.PickEnd(nullptr, {50, 50}, {});
    EXPECT_TRUE(tack.IsSelected());
    EXPECT_EQ(tack.selectedPart, 1);
    tack.Select();
    EXPECT_EQ(tack.selectedPart, 2);

    // A deactivated pattern's end cannot be picked.
    far.pattern.Active = false;
    Tack withDeactivated(far.End(), near.End());
    withDeactivated.PickEnd(&camera, {50, 50}, {});
    EXPECT_EQ(withDeactivated.selectedPart, 1);
}

TEST(TackMoving, MovesTheChosenEndAndDropsTheSimulation)
{
    Pattern pattern;
    PatternTest::MeshSquare(pattern);
    PointPiece other({0, 0, 0});
    Tack tack(other.End(), other.End());
    // Has to be alive before the first move, or the clears would not be counted.
    Simulation simulation;
    tack.MoveEnd(1, &pattern, 0, vec3(0, 1, 0));
    EXPECT_EQ(tack.secondEnds.front().pattern, &pattern);
    // The pattern position is worked out again from the weights: all on the second corner gives
    // (10, 0).
    EXPECT_EQ(tack.secondEnds.front().position, vec2(10, 0));
    EXPECT_EQ(tack.firstEnds.front().pattern, &other.pattern);
    // Part 2 names no single end, so both ends stay as they were. The simulation is dropped all
    // the same, hence two clears for two calls.
    tack.MoveEnd(2, &pattern, 1, vec3(1, 0, 0));
    EXPECT_EQ(tack.firstEnds.front().pattern, &other.pattern);
    EXPECT_EQ(tack.secondEnds.front().triangleIndex, 0);
    EXPECT_EQ(simulation.clears, 2);
}

TEST(TackRecord, RoundTripAndVersionGates)
{
    Pattern a;
    Pattern b;
    // The record stores patterns by index, so these must match the positions in the list that is
    // used for reading.
    a.patternIndex = 0;
    b.patternIndex = 1;
    const std::vector<Pattern*> patterns = {&a, &b};
    ParametricPoint first;
    first.pattern = &a;
    first.position = vec2(1, 2);
    first.triangleIndex = 3;
    first.weights = vec3(0.2f, 0.3f, 0.5f);
    ParametricPoint second = first;
    second.pattern = &b;
    Tack tack(first, second);
    tack.threadLength = 12.5f;
    auto f = PatternTest::File(std::tmpfile());
    tack.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());
    // Thread length, pair count, then one pair of 28-byte ends: 64 bytes.
    EXPECT_EQ(bytes.size(), 4u + 4u + 2u * 28u);

    Tack read;
    auto in = StreamOf(bytes);
    ASSERT_TRUE(read.Read(in.get(), 247, patterns, 0));
    EXPECT_EQ(read.threadLength, 12.5f);
    ASSERT_EQ(read.firstEnds.size(), 1u);
    EXPECT_EQ(read.secondEnds.front().pattern, &b);
    EXPECT_EQ(read.firstEnds.front().weights, first.weights);

    // Before version 247 the record starts with the pair count.
    const std::vector<unsigned char> old(bytes.begin() + 4, bytes.end());
    // Without the four bytes of thread length the remaining 60 are a complete older record, and
    // the length stays at 0.
    auto oldIn = StreamOf(old);
    Tack fromOld;
    EXPECT_TRUE(fromOld.Read(oldIn.get(), 246, patterns, 0));
    EXPECT_EQ(fromOld.threadLength, 0.f);
    EXPECT_EQ(fromOld.firstEnds.size(), 1u);

    // Damaged records: a pair count past the end, a pattern index past the list, a short record.
    std::vector<unsigned char> tooMany = bytes;
    // Byte 4 starts the pair count. Three pairs would need 3 * 56 = 168 bytes, but only 56 follow.
    tooMany[4] = 3;
    std::vector<unsigned char> badIndex = bytes;
    // Byte 8 follows the length and the count, so it starts the first end's pattern index.
    badIndex[8] = 9;
    std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 1);
    for (const auto* damaged : {&tooMany, &badIndex, &cut}) {
        auto d = StreamOf(*damaged);
        EXPECT_FALSE(Tack().Read(d.get(), 247, patterns, 0));
    }
}

TEST(TackRecord, TacksOnTheAvatarKeepTheirAvatarEnds)
{
    Pattern a;
    const std::vector<Pattern*> patterns = {&a};
    Body body;
    SolidParametricPoint avatar = body.End(0);
    avatar.onAvatar = true;
    avatar.measureIndex = 2;
    avatar.segmentFraction = 0.25f;
    ParametricPoint end;
    end.pattern = &a;
    TackOnAvatar tack(avatar, end);
    tack.threadLength = 3.f;
    auto f = PatternTest::File(std::tmpfile());
    tack.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());
    // An avatar end takes 45 bytes here and a pattern end 28, after the thread length and the
    // count.
    EXPECT_EQ(bytes.size(), 4u + 4u + 45u + 28u);
    auto in = StreamOf(bytes);
    TackOnAvatar read;
    ASSERT_TRUE(read.Read(in.get(), 261, patterns, 0));
    ASSERT_EQ(read.avatarEnds.size(), 1u);
    EXPECT_TRUE(read.avatarEnds.front().onAvatar);
    EXPECT_EQ(read.avatarEnds.front().measureIndex, 2);
    EXPECT_EQ(read.patternEnds.front().pattern, &a);

    // Before version 242 an avatar end is 28 bytes; a count that needs more bytes is refused.
    std::vector<unsigned char> tooMany = bytes;
    // Two pairs would need 2 * 73 = 146 bytes where 73 remain.
    tooMany[4] = 2;
    auto d = StreamOf(tooMany);
    EXPECT_FALSE(TackOnAvatar().Read(d.get(), 261, patterns, 0));
}
