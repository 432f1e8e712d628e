// The pivot the zoom-to-selection commands fly the camera to: one piece turns on its centre with
// the normal of its picked triangle (or the screen's when none lies on the mesh), several elements
// on their mean, the normal always toward the viewer, the radius covering every element.
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/AvatarWindowAction.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace avatar_window_action_test {

// A 100 x 100 piece of 3 x 3 vertices lying flat at z = 0, its triangles facing +z.
TEST(AvatarWindowAction, TheSelectionPivotTurnsItsNormalTowardTheViewer)
{
    auto piece = ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f);
    auto other = ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f, vec2(300.f, 0.f));
    AvatarWindowAction tool;
    Camera front;
    front.SetPlacement(MakeFrameMatrix(vec3(50.f, 50.f, 1000.f), vec3(50.f, 50.f, 0.f), vec3(0.f, 1.f, 0.f)));
    Camera behind;
    behind.SetPlacement(MakeFrameMatrix(vec3(50.f, 50.f, -1000.f), vec3(50.f, 50.f, 0.f), vec3(0.f, 1.f, 0.f)));

    vec3 centre(7.f, 7.f, 7.f);
    vec3 normal(7.f, 7.f, 7.f);
    float radius = 7.f;
    EXPECT_FALSE(tool.ComputeSelectionPivot({}, front, centre, normal, radius));
    EXPECT_EQ(centre, vec3(7.f, 7.f, 7.f)) << "untouched";
    EXPECT_EQ(normal, vec3(7.f, 7.f, 7.f));

    struct Case
    {
        const char* name;
        qint32 triangle;
        const Camera* camera;
        vec3 normal;
    };
    const Case cases[] = {
        {"no picked triangle", -1, &front, vec3(0.f, 0.f, 1.f)},
        {"no picked triangle, seen from behind", -1, &behind, vec3(0.f, 0.f, -1.f)},
        {"a triangle beyond the mesh", 99, &front, vec3(0.f, 0.f, 1.f)},
        {"the picked triangle", 0, &front, vec3(0.f, 0.f, 1.f)},
        {"the picked triangle seen from behind", 0, &behind, vec3(0.f, 0.f, -1.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        piece->PickedPoint.triangle = c.triangle;
        ASSERT_TRUE(tool.ComputeSelectionPivot({piece.get()}, *c.camera, centre, normal, radius));
        EXPECT_NEAR(Length(centre - piece->GetMeshCentre3D()), 0.f, 1e-3f);
        EXPECT_NEAR(Length(normal - c.normal), 0.f, 1e-4f);
    }

    // Two pieces: their mean position, and a radius that reaches the far side of either.
    ASSERT_TRUE(tool.ComputeSelectionPivot({piece.get(), other.get()}, front, centre, normal, radius));
    const vec3 mean = (piece->GetPosition() + other->GetPosition()) * 0.5f;
    EXPECT_NEAR(Length(centre - mean), 0.f, 1e-3f);
    EXPECT_LE(Dot(normal, vec3(0.f, 0.f, -1.f)), 0.f) << "not away from the viewer";
    EXPECT_NEAR(radius,
                std::max(piece->GetRadius() + Length(piece->GetPosition() - mean),
                         other->GetRadius() + Length(other->GetPosition() - mean)),
                1e-3f);
    EXPECT_GT(radius, 150.f);
}

} // namespace avatar_window_action_test
