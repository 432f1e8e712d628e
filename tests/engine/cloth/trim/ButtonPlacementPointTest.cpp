// The placement point record of buttons and buttonholes and the surface frame at a point.
#include "engine/cloth/trim/ButtonPlacementPoint.h"
#include "engine/cloth/trim/ButtonBase.h"

#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Velira;

namespace button_placement_point_test {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

QByteArray Contents(std::FILE* stream)
{
    std::fflush(stream);
    const long size = std::ftell(stream);
    std::rewind(stream);
    QByteArray bytes(size, '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, static_cast<std::size_t>(size), stream), static_cast<std::size_t>(size));
    std::rewind(stream);
    return bytes;
}

// One triangle whose 3D corners are given.
void GiveTriangle(Pattern& pattern, const vec3& a, const vec3& b, const vec3& c)
{
    pattern.vertexCount = 3;
    pattern.triangleCount = 1;
    pattern.triangles = {0, 1, 2};
    pattern.positions3D = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
}

ButtonPlacementPoint Sample(Pattern* pattern)
{
    ButtonPlacementPoint placement;
    placement.point.pattern = pattern;
    placement.point.position = {12.5f, -3.f};
    placement.point.triangleIndex = 7;
    placement.point.weights = {0.25f, 0.5f, 0.25f};
    placement.reserved = 0;
    placement.side = 1;
    return placement;
}

} // namespace button_placement_point_test

using namespace button_placement_point_test;

// A point goes into 121 bytes: the pattern's index in its list, the point, reserved, side, the
// in-use byte and three copies of the point; reading it back moves the index by the base given and
// skips the copies.
TEST(ButtonPlacementPoint, RecordReadsBackWithTheIndexBase)
{
    Pattern piece;
    piece.patternIndex = 2;
    File stream(std::tmpfile());
    const ButtonPlacementPoint first = Sample(&piece);
    ButtonPlacementPoint second = Sample(&piece);
    second.inUse = false;
    first.Write(stream.get());
    second.Write(stream.get());
    const QByteArray bytes = Contents(stream.get());
    ASSERT_EQ(bytes.size(), 2 * ButtonPlacementPoint::kRecordSize);
    EXPECT_EQ(ButtonPlacementPoint::kRecordSize, 121);
    // The copies repeat the first 28 bytes exactly.
    for (int copy = 1; copy <= 3; ++copy)
        EXPECT_EQ(bytes.mid(37 + 28 * (copy - 1), 28), bytes.left(28)) << copy;

    ButtonPlacementPoint read;
    ASSERT_TRUE(read.Read(stream.get(), 3));
    EXPECT_EQ(read.point.pattern, nullptr) << "resolved later by the caller";
    EXPECT_EQ(read.point.patternIndex, 5);
    EXPECT_EQ(read.point.position, first.point.position);
    EXPECT_EQ(read.point.triangleIndex, 7);
    EXPECT_EQ(read.point.weights, first.point.weights);
    EXPECT_EQ(read.side, 1);
    EXPECT_EQ(read.reserved, 0);
    EXPECT_TRUE(read.inUse);
    ASSERT_TRUE(read.Read(stream.get(), 0));
    EXPECT_EQ(read.point.patternIndex, 2);
    EXPECT_FALSE(read.inUse);
    EXPECT_FALSE(read.Read(stream.get(), 0)) << "nothing left";
}

// A record cut short anywhere, or an index the base pushes out of range, is refused.
TEST(ButtonPlacementPoint, ShortRecordsAndRunawayIndicesAreRefused)
{
    Pattern piece;
    File written(std::tmpfile());
    Sample(&piece).Write(written.get());
    const QByteArray bytes = Contents(written.get());
    for (const int length : {0, 4, 27, 36, 37, 120}) {
        SCOPED_TRACE(length);
        File cut(std::tmpfile());
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(length), cut.get());
        std::rewind(cut.get());
        ButtonPlacementPoint read;
        EXPECT_FALSE(read.Read(cut.get(), 0));
    }
    piece.patternIndex = std::numeric_limits<qint32>::max();
    File far(std::tmpfile());
    Sample(&piece).Write(far.get());
    std::rewind(far.get());
    ButtonPlacementPoint read;
    EXPECT_FALSE(read.Read(far.get(), 1));
}

// The frame turns +y onto the triangle's normal: angle 0 about x for an upward normal, the reversed
// normal and 180 degrees less the front angle on the back side.
TEST(ButtonPlacementPoint, SurfaceFrameTurnsTheModelAxisOntoTheNormal)
{
    const struct
    {
        const char* name;
        vec3 a, b, c;
        vec3 normal;
        vec3 axis;
        float angle;
    } cases[] = {
        // Counter-clockwise seen from +y.
        {"facing up", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0.f},
        {"facing +z", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 90.f},
        {"facing +x", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, 90.f},
        {"tilted", {0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {-std::sqrt(0.5f), std::sqrt(0.5f), 0}, {0, 0, 1}, 45.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern piece;
        GiveTriangle(piece, c.a, c.b, c.c);
        ParametricPoint point;
        point.pattern = &piece;
        point.triangleIndex = 0;
        for (const qint32 side : {0, 1}) {
            SCOPED_TRACE(side);
            vec3 normal, axis;
            float angle = -1.f;
            ComputeSurfaceFrame(point, side, normal, axis, angle);
            const vec3 expected = side == 1 ? -c.normal : c.normal;
            EXPECT_NEAR(normal.x, expected.x, 1e-5f);
            EXPECT_NEAR(normal.y, expected.y, 1e-5f);
            EXPECT_NEAR(normal.z, expected.z, 1e-5f);
            const vec3 expectedAxis = (side == 1 && c.angle > 0.f) ? -c.axis : c.axis;
            EXPECT_NEAR(axis.x, expectedAxis.x, 1e-5f);
            EXPECT_NEAR(axis.y, expectedAxis.y, 1e-5f);
            EXPECT_NEAR(axis.z, expectedAxis.z, 1e-5f);
            EXPECT_NEAR(angle, side == 1 ? 180.f - c.angle : c.angle, 1e-3f);
            EXPECT_FALSE(std::isnan(angle));
        }
    }
}

// Items that draw no mark are never the nearest to a click.
TEST(ButtonPlacementPoint, TheBaseItemHasNoDistance)
{
    ButtonBase item;
    EXPECT_EQ(item.DistanceTo({0.f, 0.f}, 0), std::numeric_limits<float>::max());
}
