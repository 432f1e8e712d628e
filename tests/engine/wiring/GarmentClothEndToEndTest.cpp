// The cloth of the library's own garment, as the program builds it: the pieces and seams sit in the
// editor the wiring made, the scene builds the cloth over the editor's items, and that cloth drapes
// onto the shared body.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/project/WindowlessScene.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/solver/GroundTriangle.h"
#include "engine/solver/SkinMesh.h"
#include "engine/wiring/EngineWiring.h"

#include "ClothSlots.h"
#include "support/BodyDepth.h"
#include "support/EditorGarment.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

using VeliraTest::EditorGarment;

TEST(GarmentClothEndToEnd, TheLibrarysGarmentBuildsTheScenesClothWhichDrapesOntoTheSharedBody)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    SkinMesh body;
    ASSERT_TRUE(VeliraTest::ReadBody(path, obj, body));

    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Library::GetPatternEditor(), editor);
    ASSERT_EQ(Library::GetClothController(), nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorGarment garment(*editor);
    // A tube of two halves around the waist.
    const WaistTube tube(garment);
    const int columns = WaistTube::columns, rows = WaistTube::rows;
    Pattern& front = *tube.front;
    Pattern& back = *tube.back;

    // The body stands on the ground, as an avatar does.
    const VeliraTest::GroundAtFeet ground(obj.positions);

    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ASSERT_EQ(bodies.size(), 1u) << "the ground plane, and no avatar loaded";
    EXPECT_EQ(bodies[0], static_cast<Mesh*>(&Library::GetGround()));
    bodies.push_back(&body);
    ClothController* cloth = scene.BuildGarmentCloth(*Services::Get<IPatternEditorLink>(), bodies, true);
    ASSERT_NE(cloth, nullptr);

    // The scene's one cloth: the library's, filling the cloth's slots, under the cloth node, with a
    // render shape per piece, and still until switched on.
    EXPECT_EQ(Library::GetClothController(), cloth);
    EXPECT_EQ(Services::Get<IClothSimulation>(), cloth);
    EXPECT_EQ(cloth->parent, scene.clothNode);
    ASSERT_EQ(cloth->patterns.size(), 2u);
    for (const Pattern* piece : cloth->patterns) {
        EXPECT_EQ(piece->clothController, cloth);
        ASSERT_NE(piece->matShape, nullptr);
        EXPECT_EQ(piece->matShape->parent, scene.clothNode);
    }
    EXPECT_FALSE(cloth->IsActive());

    // As the 3D view starts the simulation: the seams engage, the solver is set up.
    cloth->ResetSimulation();
    cloth->SetUpSimulation();
    ASSERT_TRUE(cloth->IsSolverReady());
    EXPECT_EQ(cloth->vertexCount, static_cast<uint32_t>(2 * columns * rows - 2 * rows)) << "the seams are welded";
    const std::vector<vec3> start = cloth->positions;
    for (int k = 0; k < 10; ++k)
        EXPECT_FALSE(cloth->Update(0.01f)) << "nothing is simulated before the cloth is switched on";
    EXPECT_EQ(cloth->positions, start);

    cloth->SetSimulating(true);
    for (int k = 0; k < 150; ++k)
        ASSERT_TRUE(cloth->Update(0.01f));
    float lowest = std::numeric_limits<float>::max();
    for (const vec3& x : cloth->positions) {
        ASSERT_TRUE(std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z));
        lowest = std::min(lowest, x.y);
    }
    EXPECT_LT(lowest, 100.f);  // it fell onto the hips
    EXPECT_GT(lowest, -100.f); // and was caught there, far above the ground
    EXPECT_LE(VeliraTest::DeepestInsideBody(cloth->positions, body), 2.f * cloth->vertexThickness[0]);
    for (int r = 0; r < rows; ++r)
        EXPECT_EQ(PositionOf(front, r * columns + columns - 1), PositionOf(back, r * columns));
}

// The cloth fills its slots while the library holds it, and leaves with its scene: the library
// holds no cloth over a node that is gone.
TEST(GarmentClothEndToEnd, TheClothGoesWithItsScene)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorGarment garment(*editor);
    garment.Add(GridPiece(3, 3, 20.f, 20.f, {}, [](int c, int r) { return vec3(10.f * c, 10.f * r, 0.f); }));
    {
        SceneGraphTest::WindowlessScene scene;
        std::vector<Mesh*> bodies;
        scene.CollectCollisionMeshes(bodies);
        ASSERT_NE(scene.BuildGarmentCloth(*Services::Get<IPatternEditorLink>(), bodies, true), nullptr);
        Services::ForEachSlot([](const Services::SlotState& slot) {
            if (VeliraTest::kClothSlots.count(slot.name) != 0) {
                EXPECT_TRUE(slot.filled && !slot.standIn) << slot.name << " is not the cloth's";
            }
        });
    }
    EXPECT_EQ(Library::GetClothController(), nullptr);
    Services::ForEachSlot([](const Services::SlotState& slot) {
        if (VeliraTest::kClothSlots.count(slot.name) != 0) {
            EXPECT_FALSE(slot.filled) << slot.name << " outlives the cloth";
        }
    });
    EXPECT_EQ(garment.pieces[0]->clothController, nullptr);
    EXPECT_EQ(garment.pieces[0]->matShape, nullptr);
}
