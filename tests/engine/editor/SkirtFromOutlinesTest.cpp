// A skirt as a person makes one: two panels drawn as outlines, sewn at both sides in the editor,
// then the cloth built and draped on the shared body with no step in between but the editor's
// seam rebuild.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/project/WindowlessScene.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/SkinMesh.h"

#include "../pattern/PatternTestSupport.h"
#include "support/BodyDepth.h"
#include "support/EditorGarment.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace skirt_from_outlines_test {

constexpr float kPi = 3.14159265f;
constexpr float kLength = 600.f;
constexpr float kHem = 600.f;
constexpr float kWaist = 368.f;
// Where the body's natural waist is (height, and the axis of the body at z), and the radii the
// panels start at: the waist and the hem clear of the body.
constexpr float kWaistHeight = 200.f;
constexpr float kAxisZ = 40.f;
constexpr float kWaistRadius = 135.f;
constexpr float kHemRadius = 230.f;

// A panel's point (x, y) as the panel starts around the body: the panel's half of the circle from
// its left side (at angle pi x half) to its right side, the hem kLength below the waist.
vec3 Placed(const vec2& p, float left, int half)
{
    const float up = p.y / kLength;
    const float inset = 0.5f * (kHem - kWaist) * up;
    const float across = (p.x - left - inset) / (kHem - 2.f * inset);
    const float angle = kPi * (static_cast<float>(half) + across);
    const float radius = kHemRadius + up * (kWaistRadius - kHemRadius);
    return {radius * std::cos(angle), kWaistHeight - kLength * (1.f - up), kAxisZ + radius * std::sin(angle)};
}

// The skirt's two panels, meshed at the particle distance, and its two side seams, lent to the
// wired editor while the test runs.
struct EditorSkirt : VeliraTest::EditorGarment
{
    EditorSkirt(PatternEditor& editor, float particleDistance) : EditorGarment(editor)
    {
        for (int half = 0; half < 2; ++half) {
            auto panel = std::make_unique<Pattern>();
            const float left = 700.f * static_cast<float>(half);
            const float inset = 0.5f * (kHem - kWaist);
            PatternTest::BuildStraightOutline(
                *panel, {{left, 0}, {left + kHem, 0}, {left + kHem - inset, kLength}, {left + inset, kLength}}, true);
            panel->SetMeshResolution(particleDistance);
            Add(std::move(panel));
        }
        // Right side of one panel to the left side of the other, hem to hem (the left side's line
        // runs down from the waist).
        for (int half = 0; half < 2; ++half) {
            Pattern& one = *pieces[std::size_t(half)];
            Pattern& other = *pieces[std::size_t(1 - half)];
            SeamLine a;
            a.Set(&one, vec3(1, 0, 0), one.m_LineList[1], one.m_LineList[1], 0.f, 1.f, true);
            SeamLine b;
            b.Set(&other, vec3(1, 0, 0), other.m_LineList[3], other.m_LineList[3], 1.f, 0.f, false);
            Sew(std::make_unique<SeamLinePair>(a, b, 0));
        }
    }
};

} // namespace skirt_from_outlines_test

using namespace skirt_from_outlines_test;

// The particle distance (mm) the panels are meshed at: the waist holds and the skirt comes to rest
// at both.
class SkirtFromOutlines : public ::testing::TestWithParam<float>
{};

TEST_P(SkirtFromOutlines, TwoPanelSkirtSewnInTheEditorDrapesOnTheBody)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    SkinMesh body;
    ASSERT_TRUE(VeliraTest::ReadBody(path, obj, body));

    // A new editor becomes the library's, as the program's own does.
    auto ownEditor = std::make_unique<PatternEditor>();
    PatternEditor* editor = ownEditor.get();
    ASSERT_EQ(Library::GetPatternEditor(), editor);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorSkirt skirt(*editor, GetParam());
    ASSERT_TRUE(editor->RebuildSeamLinePairs(true, editor->patterns, editor->seamLinePairs));
    for (const SeamLinePair* seam : editor->seamLinePairs) {
        ASSERT_GT(seam->first.meshPointIndexes.size(), 25u);
        ASSERT_EQ(seam->first.meshPointIndexes.size(), seam->second.meshPointIndexes.size());
    }
    // The panels start around the body.
    for (int half = 0; half < 2; ++half) {
        Pattern& panel = *skirt.pieces[std::size_t(half)];
        ASSERT_GT(panel.GetVertexCount(), 100u);
        for (std::size_t v = 0; v < panel.positions.size(); ++v) {
            const vec3 p = Placed(panel.positions[v], 700.f * static_cast<float>(half), half);
            panel.positions3D[3 * v] = p.x;
            panel.positions3D[3 * v + 1] = p.y;
            panel.positions3D[3 * v + 2] = p.z;
        }
    }
    // The waist: the mesh points of each panel's top line.
    const auto waistHeight = [&] {
        double sum = 0.0;
        int count = 0;
        for (const auto& panel : skirt.pieces) {
            for (quint32 v : panel->m_LineList[2]->m_MeshPointIndexes) {
                sum += ClothGarmentTest::PositionOf(*panel, static_cast<qint32>(v)).y;
                ++count;
            }
        }
        return count > 0 ? static_cast<float>(sum / count) : std::numeric_limits<float>::quiet_NaN();
    };
    const float placedWaist = waistHeight();
    ASSERT_NEAR(placedWaist, kWaistHeight, 1.f);

    const VeliraTest::GroundAtFeet ground(obj.positions);

    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    bodies.push_back(&body);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    cloth->ResetSimulation();
    cloth->SetUpSimulation();
    ASSERT_TRUE(cloth->IsSolverReady());
    cloth->SetSimulating(true);
    // It comes to rest: its fastest vertex slower than 10 mm/s for 5 frames in a row, within 300
    // frames; the checks below look at it there.
    int still = 0;
    int frame = 0;
    for (; frame < 300 && still < 5; ++frame) {
        ASSERT_TRUE(cloth->Update(1.f / 24.f)) << frame;
        still = cloth->state.maxSpeed < 10.f ? still + 1 : 0;
    }
    EXPECT_EQ(still, 5) << "still moving after " << frame << " frames at " << cloth->state.maxSpeed << " mm/s";
    for (const vec3& x : cloth->positions)
        ASSERT_TRUE(std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z));
    EXPECT_LE(VeliraTest::DeepestInsideBody(cloth->positions, body), 2.f * cloth->vertexThickness[0]);
    // Sewn: the two sides of every seam meet point for point.
    for (const SeamLinePair* seam : editor->seamLinePairs) {
        const auto& one = *static_cast<Pattern*>(seam->first.shape);
        const auto& two = *static_cast<Pattern*>(seam->second.shape);
        for (std::size_t k = 0; k < seam->first.meshPointIndexes.size(); ++k) {
            const vec3 a = ClothGarmentTest::PositionOf(one, seam->first.meshPointIndexes[k]);
            const vec3 b = ClothGarmentTest::PositionOf(two, seam->second.meshPointIndexes[k]);
            EXPECT_LT(Length(a - b), 5.f) << k;
        }
    }
    const float drapedWaist = waistHeight();
    EXPECT_NEAR(drapedWaist, placedWaist, 20.f);
    // A later rebuild of the seams meshes the pieces again in their draped shape.
    const float drapedLowest = std::min_element(cloth->positions.begin(), cloth->positions.end(), [](auto& a, auto& b) {
                                   return a.y < b.y;
                               })->y;
    ASSERT_TRUE(editor->RebuildSeamLinePairs(true, editor->patterns, editor->seamLinePairs));
    EXPECT_NEAR(waistHeight(), drapedWaist, 1.f);
    float lowest = std::numeric_limits<float>::max();
    for (const auto& panel : skirt.pieces) {
        for (std::size_t v = 0; v < panel->positions.size(); ++v)
            lowest = std::min(lowest, panel->positions3D[3 * v + 1]);
    }
    EXPECT_NEAR(lowest, drapedLowest, 5.f);
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(ParticleDistances, SkirtFromOutlines, ::testing::Values(20.f, 10.f),
                         [](const ::testing::TestParamInfo<float>& tested) {
                             return std::to_string(static_cast<int>(tested.param)) + "mm";
                         });

// The avatar collision switches on the draped skirt. Draped with the settings' switches (the
// body's triangles against the cloth's vertices, the default, and with the body's vertices against
// the cloth's triangles besides), the waist holds on the body. With both switches off afterwards
// the body holds nothing: the skirt falls.
struct Switches
{
    const char* name;
    bool triangleVertex;
    bool vertexTriangle;
};

class SkirtCollisionSwitches : public ::testing::TestWithParam<Switches>
{};

TEST_P(SkirtCollisionSwitches, TheWaistHoldsWhileTheBodyCollides)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    SkinMesh body;
    ASSERT_TRUE(VeliraTest::ReadBody(path, obj, body));
    auto ownEditor = std::make_unique<PatternEditor>();
    PatternEditor* editor = ownEditor.get();
    VeliraTest::RecordingMessageBoxService boxes;
    EditorSkirt skirt(*editor, 20.f);
    ASSERT_TRUE(editor->RebuildSeamLinePairs(true, editor->patterns, editor->seamLinePairs));
    for (int half = 0; half < 2; ++half) {
        Pattern& panel = *skirt.pieces[std::size_t(half)];
        for (std::size_t v = 0; v < panel.positions.size(); ++v) {
            const vec3 p = Placed(panel.positions[v], 700.f * static_cast<float>(half), half);
            panel.positions3D[3 * v] = p.x;
            panel.positions3D[3 * v + 1] = p.y;
            panel.positions3D[3 * v + 2] = p.z;
        }
    }
    const auto waistHeight = [&] {
        double sum = 0.0;
        int count = 0;
        for (const auto& panel : skirt.pieces) {
            for (quint32 v : panel->m_LineList[2]->m_MeshPointIndexes) {
                sum += ClothGarmentTest::PositionOf(*panel, static_cast<qint32>(v)).y;
                ++count;
            }
        }
        return count > 0 ? static_cast<float>(sum / count) : std::numeric_limits<float>::quiet_NaN();
    };
    const float placedWaist = waistHeight();
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    bodies.push_back(&body);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    cloth->ResetSimulation();
    cloth->SetUpSimulation();
    ASSERT_TRUE(cloth->IsSolverReady());
    const Switches& on = GetParam();
    cloth->parameters.avatarCollisionTriangleVertex = on.triangleVertex;
    cloth->parameters.avatarCollisionVertexTriangle = on.vertexTriangle;
    cloth->SetSimulating(true);
    for (int frame = 0; frame < 150; ++frame)
        ASSERT_TRUE(cloth->Update(1.f / 24.f)) << frame;
    EXPECT_NEAR(waistHeight(), placedWaist, 20.f) << "the waist stays on the body";

    cloth->parameters.avatarCollisionTriangleVertex = false;
    cloth->parameters.avatarCollisionVertexTriangle = false;
    for (int frame = 0; frame < 24; ++frame)
        ASSERT_TRUE(cloth->Update(1.f / 24.f)) << frame;
    EXPECT_LT(waistHeight(), placedWaist - 200.f) << "with the switches off the body holds nothing";
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Switches, SkirtCollisionSwitches,
                         ::testing::Values(Switches{"TriangleVertex", true, false},
                                           Switches{"BothWays", true, true},
                                           Switches{"VertexTriangle", false, true}),
                         [](const ::testing::TestParamInfo<Switches>& tested) {
                             return std::string(tested.param.name);
                         });
