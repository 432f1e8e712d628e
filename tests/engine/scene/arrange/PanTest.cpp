/*
 * Checks the volume that arrangement points lie on: a band with an elliptical outline, a height
 * and a placement. The outline and its arc lengths are derived from the radii, and the surface
 * queries walk them before applying the local transform. Two joints can supply a joint frame, and
 * user movement is kept as an offset from it, so that local equals jointFrame * userOffset. The
 * tests change one of these inputs and check that the derived values follow, then do the same
 * through stored records.
 */
#include "engine/scene/arrange/Pan.h"

#include "../VectorExpectations.h"
#include "FakeArrangementLibrary.h"
#include "RecordStreams.h"

#include "engine/core/math/RotationMatrix.h"
#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using namespace FakeArrangementDetail;
using namespace RecordStreams;
using namespace VectorExpectations;

namespace PanTestDetail {

// The largest |x| of the outline: radiusX, up to the fifty-sided approximation.
float WidestX(const Pan& pan)
{
    // No corner of the outline falls exactly at 90 degrees. With steps of 7.2 degrees the nearest
    // is at 86.4, whose sine is 0.998, so a radius of 20 measures about 19.96. Callers need a
    // tolerance for this.
    float widest = 0.0f;
    for (const vec2& p : pan.outline)
        widest = std::max(widest, std::fabs(p.x));
    return widest;
}

// Turned 30 degrees about z and moved: the surface queries must follow the placement.
Matrix4 SomePlacement()
{
    Matrix4 m;
    RotationMatrix4FromAxisAngle(m, kPi / 6.0f, vec3(0, 0, 1));
    m.SetColumn(3, vec3(100, 200, 300));
    return m;
}

// An avatar root with two joints (at (0, 900, 0) and (0, 1300, 0)) and a node that is no joint.
struct Skeleton
{
    Skeleton()
    {
        root.name = "Avatar";
        for (auto* node : {&hips, &neck, &prop})
            root.AddChild(node);
        hips.name = "Hips";
        neck.name = "Neck";
        prop.name = "Prop";
        hips.type = ElementType::Joint;
        neck.type = ElementType::Joint;
        hips.SetLocalTransform(Matrix4::Translation(vec3(0, 900, 0)));
        neck.SetLocalTransform(Matrix4::Translation(vec3(0, 1300, 0)));
        // Comes after the local transforms, since the world positions of the joints are derived
        // from them.
        root.UpdateWorldTransform();
    }
    ~Skeleton()
    {
        // The nodes are members of this struct, not heap objects, and leave the root's list before
        // the destruction of the members begins.
        for (auto* node : {&hips, &neck, &prop})
            root.RemoveChild(node);
    }
    Transformer3D root, hips, neck, prop;
};

} // namespace PanTestDetail

using namespace PanTestDetail;

TEST(Pan, NewVolumeIsACircleOfRadius50)
{
    const Pan pan;
    EXPECT_EQ(pan.type, ElementType::Pan);
    EXPECT_EQ(pan.name, "Pan");
    EXPECT_TRUE(pan.drawEnabled);
    // Fifty sides need 51 points, as the last repeats the first to close the outline.
    ASSERT_EQ(pan.outline.size(), 51u);
    ASSERT_EQ(pan.arcLengths.size(), 51u);
    EXPECT_NEAR(pan.outline.front().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(pan.outline.front().y, 50.0f);
    EXPECT_EQ(pan.outline.back(), vec2(0.0f, 50.0f));
    EXPECT_EQ(pan.arcLengths.front(), 0.0f);
    // A chord over 7.2 degrees is 2 * 50 * sin(3.6 degrees) = 6.279, and fifty of them make
    // 313.95, a little less than the circle's 314.16.
    EXPECT_NEAR(pan.GetPerimeter(), 313.95f, 0.01f); // fifty chords
    EXPECT_EQ(pan.height, 1000.0f);
    EXPECT_EQ(pan.local, Matrix4::Identity());
    EXPECT_EQ(pan.jointFrame, Matrix4::Identity());
    EXPECT_EQ(pan.userOffset, Matrix4::Identity());
    // Half the height of 1000, not the outline's radius of 50.
    EXPECT_EQ(pan.GetRadius(), 500.0f);
}

TEST(Pan, LengthsShowInTheDisplayUnit)
{
    FakeArrangementLibrary library;
    struct Case
    {
        int unitMode;
        // Lengths are stored in millimetres and converted on the way out: metres, feet, inches,
        // centimetres and millimetres for modes 0 to 4. An unknown mode such as 9 shows
        // millimetres.
        float shown; // a radius of 50 mm
    } const cases[] = {{0, 0.05f}, {1, 50.0f / 304.8f}, {2, 50.0f / 25.4f}, {3, 5.0f}, {4, 50.0f}, {9, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitMode);
        library.unitMode = c.unitMode;
        Pan pan;
        EXPECT_NEAR(pan.GetRadiusX(), c.shown, 1e-6f);
        // Scales the height of 1000 down to the 50 of the radius, so one expected value serves
        // both.
        EXPECT_NEAR(pan.GetHeight() * 50.0f / 1000.0f, c.shown, 1e-5f);
    }

    library.unitMode = 3;
    Pan pan;
    // Setters convert the other way: 2 cm is stored as 20 mm.
    pan.SetRadiusX(2.0f);
    EXPECT_EQ(pan.radiusX, 20.0f);
    EXPECT_NEAR(WidestX(pan), 20.0f, 0.2f); // the outline follows the radius at once
    const float perimeter = pan.GetPerimeter();
    pan.SetHeight(150.0f);
    EXPECT_EQ(pan.height, 1500.0f);
    // The perimeter depends on the radii, so a new height leaves it alone.
    EXPECT_EQ(pan.GetPerimeter(), perimeter);
}

TEST(Pan, JointsPlaceTheVolumeBetweenThem)
{
    FakeArrangementLibrary library;
    Skeleton skeleton;
    library.avatarRoot = &skeleton.root;
    Pan pan;
    EXPECT_EQ(pan.ListJointNames(), (QStringList{"Hips", "Neck"}));

    const Matrix4 before = pan.local;
    pan.SetJointName0("Hips");
    pan.SetJointName1("Hips"); // the same joint twice: nothing moves
    EXPECT_EQ(pan.local, before);

    pan.userOffset = Matrix4::Translation(vec3(5, 0, 0));
    // Now both names lead to different joints and the volume is placed: the height is the distance
    // 1300 - 900 = 400, the centre is the midpoint at 1100, and the axis points from Hips to Neck.
    // The user offset set just before is dropped.
    pan.SetJointName1("Neck");
    EXPECT_EQ(pan.userOffset, Matrix4::Identity());
    EXPECT_NEAR(pan.height, 400.0f, 1e-4f);
    ExpectNear(pan.jointFrame.GetColumn(1), vec3(0, 1, 0));
    ExpectNear(pan.jointFrame.GetTranslation(), vec3(0, 1100, 0), 1e-3f);
    ExpectNear(pan.local, pan.jointFrame, 1e-3f);

    // A name the avatar does not have leaves the volume where it is; an empty one only forgets
    // the joint frame.
    pan.Translate(vec3(0, 0, 10));
    // Taken after the move, so local differs from the joint frame and a renewed placement by the
    // joints would be noticed.
    const Matrix4 placed = pan.local;
    pan.SetJointName1("Tail");
    EXPECT_EQ(pan.local, placed);
    pan.SetJointName1("");
    EXPECT_EQ(pan.jointFrame, Matrix4::Identity());
    EXPECT_EQ(pan.local, placed);
}

TEST(Pan, MovingKeepsTheOffsetFromTheJoints)
{
    Pan pan;
    pan.jointFrame = SomePlacement();
    pan.SetLocalTransform(pan.jointFrame);
    pan.Translate(vec3(10, -20, 5));
    // The move runs along the world axes and is not turned by the 30 degrees of the placement: 100
    // + 10, 200 - 20, 300 + 5.
    ExpectNear(pan.GetPosition(), vec3(110, 180, 305), 1e-3f);
    ExpectNear(pan.jointFrame * pan.userOffset, pan.local, 1e-3f);

    const vec3 at = pan.GetPosition();
    // The pivot argument has no effect on a volume: with x = 1000 as the centre the position would
    // change.
    pan.RotateAbout(vec3(0, 1, 0), kPi / 2.0f, vec3(1000, 0, 0)); // about its own origin
    ExpectNear(pan.GetPosition(), at, 1e-3f);
    ExpectNear(pan.jointFrame * pan.userOffset, pan.local, 1e-3f);
    // The band's axis was along (-sin 30, cos 30, 0); a quarter turn about y leaves it in the
    // x = 0 plane.
    ExpectNear(pan.local.GetColumn(1), vec3(0, std::cos(kPi / 6.0f), std::sin(kPi / 6.0f)));
}

TEST(Pan, SurfacePointsAndFrames)
{
    Pan pan;
    pan.SetLocalTransform(SomePlacement());
    const float perimeter = pan.GetPerimeter();
    // Takes world points back into the volume's own frame. The rigid inverse is enough because the
    // placement consists of a rotation and a move.
    const auto toLocal = [&](const vec3& world) { return Matrix4RigidInverse(pan.local).TransformPoint(world); };

    // u = 0 is the outline's first point (0, v, radiusY); on the band when u = uRef.
    ExpectNear(toLocal(pan.GetSurfacePoint(0.0f, 30.0f, 0.0f)), vec3(0, 30, 50), 1e-3f);
    // A whole perimeter away from the reference: 10 mm inside.
    const vec3 pulled = toLocal(pan.GetSurfacePoint(0.0f, 30.0f, perimeter));
    // Distance from the axis in the x-z plane, 50 - 10 = 40.
    EXPECT_NEAR(std::hypot(pulled.x, pulled.z), 40.0f, 1e-3f);
    // Positive u runs towards +x, whole perimeters wrap, and u = L/4 is u = -3L/4.
    EXPECT_GT(toLocal(pan.GetSurfacePoint(5.0f, 0.0f, 5.0f)).x, 0.0f);
    ExpectNear(pan.GetSurfacePoint(perimeter / 4.0f, 0, perimeter / 4.0f),
               pan.GetSurfacePoint(-3.0f * perimeter / 4.0f, 0, -3.0f * perimeter / 4.0f), 1e-3f);
    // 2.25 perimeters must land on the same point as 0.25. The larger numbers cost float
    // precision, hence the wider tolerance.
    const float wrapped = perimeter / 4.0f + 2.0f * perimeter;
    ExpectNear(pan.GetSurfacePoint(wrapped, 0, wrapped), pan.GetSurfacePoint(perimeter / 4.0f, 0, perimeter / 4.0f),
               1e-2f);

    const Matrix4 frame = pan.GetSurfaceFrame(perimeter / 4.0f, 100.0f);
    ExpectNear(frame.GetTranslation(), pan.GetSurfacePoint(perimeter / 4.0f, 100.0f, perimeter / 4.0f), 1e-3f);
    ExpectNear(frame.GetColumn(1), pan.local.GetColumn(1));
    // z points out of the band: from the axis towards the surface point.
    const vec3 local = toLocal(frame.GetTranslation());
    ExpectNear(Matrix4RigidInverse(pan.local).TransformVector(frame.GetColumn(2)),
               Normalized3(vec3(local.x, 0, local.z)));
    // The x axis is y cross z, so the frame is right-handed.
    ExpectNear(frame.GetColumn(0), Cross(frame.GetColumn(1), frame.GetColumn(2)));

    // Whole turns are dropped and the sign is kept: 1.5 becomes 0.5, but -0.25 stays and does not
    // turn into 0.75.
    EXPECT_NEAR(pan.ToPerimeterFraction(1.5f * perimeter), 0.5f, 1e-5f);
    EXPECT_NEAR(pan.ToPerimeterFraction(-0.25f * perimeter), -0.25f, 1e-5f);

    // A position that is not a number lies on no segment: the origin.
    EXPECT_EQ(pan.GetSurfacePoint(std::numeric_limits<float>::quiet_NaN(), 0, 0), vec3());
    EXPECT_EQ(pan.GetSurfaceFrame(std::numeric_limits<float>::quiet_NaN(), 0).GetTranslation(), vec3());
}

TEST(Pan, VolumeWithoutRadiiHasItsAxisForSurface)
{
    Pan pan;
    pan.radiusX = pan.radiusY = 0.0f;
    // Writing the radii directly does not touch the outline, unlike SetRadiusX, so it has to be
    // rebuilt by hand.
    pan.RebuildOutline();
    EXPECT_EQ(pan.GetPerimeter(), 0.0f);
    // There is no length to wrap u by, so u is ignored and the point lies on the axis at height v.
    EXPECT_EQ(pan.GetSurfacePoint(12.0f, 5.0f, 0.0f), vec3(0, 5, 0));
    EXPECT_EQ(pan.ToPerimeterFraction(12.0f), 0.0f);
}

TEST(Pan, SelectedVolumesOfTheLibrary)
{
    FakeArrangementLibrary library;
    Pan a, b, c;
    library.volumes = {&a, &b, &c};
    a.Select();
    c.PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
    // Starts with an entry that is not selected, to show that the call replaces the contents of
    // the list. It is called on b but answers for the whole library.
    std::vector<Element*> selected{&b};
    b.GetSelectedSubElements(selected);
    EXPECT_EQ(selected, (std::vector<Element*>{&a, &c}));
}

TEST(Pan, RecordsReadBackInEveryForm)
{
    Pan written;
    written.name = "Torso";
    written.jointName0 = "Hips";
    written.jointName1 = "Neck";
    written.userOffset = Matrix4::Translation(vec3(1, 2, 3));
    written.SetLocalTransform(SomePlacement());
    written.height = 1200.0f;
    // Writes the radii without rebuilding, so the outline of this volume stays that of the circle.
    // The outline checks below can pass only if Read rebuilds its own.
    written.radiusX = 40.0f;
    written.radiusY = 30.0f;

    std::string text = "\"Torso\" \"Hips\" \"Neck\"\n";
    // The record holds the user offset first and then the placement, sixteen numbers each.
    // std::to_string keeps six decimals, which is why the matrices are compared with a tolerance.
    for (const Matrix4* m : {&written.userOffset, &written.local})
        for (const float value : m->m)
            text += std::to_string(value) + " ";
    text += "\n0 1200 40 30 1";
    const struct Case
    {
        std::string name;
        int version;
        std::string bytes;
    } cases[] = {
        {"binary", 3, BytesOf(written)},
        {"text, version 2", 2, text + "\n|^^|\n"},
        {"text, version 1", 1, text + " 7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pan read;
        FilePtr file = StreamOf(c.bytes);
        ASSERT_TRUE(read.Read(file.get(), c.version, {})); // joints not found: the stored placement stays
        EXPECT_EQ(read.name, "Torso");
        EXPECT_EQ(read.jointName0, "Hips");
        EXPECT_EQ(read.jointName1, "Neck");
        ExpectNear(read.userOffset, written.userOffset);
        ExpectNear(read.local, written.local);
        EXPECT_EQ(read.height, 1200.0f);
        EXPECT_EQ(read.radiusX, 40.0f);
        EXPECT_EQ(read.radiusY, 30.0f);
        // Rebuilt from the radii read: halfway round is (0, -radiusY).
        EXPECT_NEAR(read.outline[25].y, -30.0f, 1e-3f);
        EXPECT_NEAR(WidestX(read), 40.0f, 0.4f);
    }
}

TEST(Pan, DamagedRecordsAreRefused)
{
    Pan written;
    const std::string bytes = BytesOf(written);
    for (std::size_t cut : {std::size_t{2}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        Pan read;
        FilePtr file = StreamOf(bytes.substr(0, cut));
        EXPECT_FALSE(read.Read(file.get(), 3, {}));
    }
    Pan read;
    FilePtr file = StreamOf(bytes);
    // The bytes are complete here; it is version 0 that is refused.
    EXPECT_FALSE(read.Read(file.get(), 0, {}));
    // Has the names, two matrices and numbers that version 2 expects, but closes with a different
    // word where the terminator belongs, so Read has to check that mark too.
    FilePtr badTerminator =
        StreamOf("\"a\" \"b\" \"c\" 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 "
                 "0 1000 50 50 1 end");
    EXPECT_FALSE(read.Read(badTerminator.get(), 2, {}));
}
