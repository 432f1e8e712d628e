// A gizmo drag with no element picked moves the selected cloth vertices of the garment, at most
// 100 mm a step, and nothing else.
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/Gizmo.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace gizmo_cloth_vertices_test {

// Positions are packed as x, y, z, so vertex v starts at 3 * v: vertex 4 reads entries 12 to 14.
// The index is not checked and must stay below a third of the array's size.
vec3 Vertex(const Pattern& pattern, std::size_t v)
{
    return vec3(pattern.positions3D[3 * v], pattern.positions3D[3 * v + 1], pattern.positions3D[3 * v + 2]);
}

TEST(GizmoClothVertices, WithoutAnElementTheSelectedVerticesMoveAtMost100MillimetresAStep)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    Gizmo gizmo;
    gizmo.camera = &camera;
    gizmo.kind = GizmoKind::World;
    gizmo.activeHandle = GizmoHandle::MoveX;

    ClothGarmentTest::Garment garment;
    Pattern* piece = &garment.Add(ClothGarmentTest::GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f)));
    ClothController& cloth = garment.Build({}, false);
    Library::SetClothController(&cloth);
    struct Restore
    {
        // The gizmo gets no cloth from the test and finds it through the library. Declared after
        // the garment, this clears the pointer before the garment goes, also when an ASSERT leaves
        // the test early.
        ~Restore() { Library::SetClothController(nullptr); }
    } restore;

    vec3 centre;
    EXPECT_FALSE(gizmo.Move(nullptr, vec2(440.f, 300.f), vec2(400.f, 300.f), centre, true))
        << "nothing selected: nothing moves";
    EXPECT_EQ(Length(centre), 0.f);

    piece->selectedVertices.insert(4);
    const std::vector<float> before = piece->positions3D;
    ASSERT_EQ(before.size(), 27u);
    struct Case
    {
        const char* name;
        float pixels;
        float expected; // mm along X
    };
    // -1 is no distance but a mark: the vertex is expected to move by the full step.x that
    // MoveDelta gives. The long step instead expects the limit of 100.
    const Case cases[] = {{"a short step", 20.f, -1.f}, {"a long step", 400.f, 100.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows start from the same positions; otherwise the second would add to the first.
        piece->positions3D = before;
        centre = vec3();
        const vec3 step = gizmo.MoveDelta(nullptr, vec2(400.f + c.pixels, 300.f), vec2(400.f, 300.f), vec3());
        ASSERT_TRUE(gizmo.Move(nullptr, vec2(400.f + c.pixels, 300.f), vec2(400.f, 300.f), centre, true));
        const float expected = c.expected < 0.f ? step.x : c.expected;
        const vec3 moved = Vertex(*piece, 4) - vec3(before[12], before[13], before[14]);
        EXPECT_NEAR(moved.x, expected, 1e-3f);
        EXPECT_NEAR(moved.y, 0.f, 1e-4f);
        // The limit holds for the vertices alone: in the long step vertex 4 moves 100 while the
        // centre takes all of step.x.
        EXPECT_NEAR(centre.x, step.x, 1e-3f) << "the centre follows the mouse";
        for (std::size_t v = 0; v < 9; ++v) {
            if (v != 4) {
                EXPECT_EQ(Length(Vertex(*piece, v) - vec3(before[3 * v], before[3 * v + 1], before[3 * v + 2])), 0.f)
                    << v;
            }
        }
    }
}

} // namespace gizmo_cloth_vertices_test
