// The glue tool over two draped pieces side by side, driven through the 3D view's mouse road: a
// press on one piece starts placing it, the next press on the other glues it there, flat on its
// surface and lifted by half the two thicknesses; the glued piece then shows the gizmo when pressed.
#include "GarmentToolFixture.h"

#include "engine/tools/AvatarWindowGlueAction.h"

using namespace Velira;

namespace glue_tool_test {

TEST(GlueToolSnaps, WeightsSnapToAVertexOrAnEdge)
{
    struct Case
    {
        vec3 in;
        vec3 vertex;
        vec3 edgeOrVertex;
    };
    const Case cases[] = {
        {{0.2f, 0.5f, 0.3f}, {0.f, 1.f, 0.f}, {0.2f, 0.5f, 0.3f}},
        // Equal first two: the second wins; the third wins over an equal one.
        {{0.4f, 0.4f, 0.2f}, {0.f, 1.f, 0.f}, {0.4f, 0.4f, 0.2f}},
        {{0.3f, 0.2f, 0.3f}, {0.f, 0.f, 1.f}, {0.3f, 0.2f, 0.3f}},
        {{0.96f, 0.02f, 0.02f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        // A weight under 0.05 puts the point on the opposite edge, the other two scaled to sum 1.
        {{0.6f, 0.04f, 0.36f}, {1.f, 0.f, 0.f}, {0.625f, 0.f, 0.375f}},
        // Magnitudes decide the vertex.
        {{-0.9f, 1.2f, 0.7f}, {0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}},
    };
    for (const Case& c : cases) {
        vec3 v = c.in;
        AvatarWindowGlueAction::SnapToVertex(v);
        EXPECT_EQ(v, c.vertex) << c.in.x << " " << c.in.y << " " << c.in.z;
        vec3 e = c.in;
        AvatarWindowGlueAction::SnapToEdgeOrVertex(e);
        EXPECT_NEAR(e.x, c.edgeOrVertex.x, 1e-6f);
        EXPECT_NEAR(e.y, c.edgeOrVertex.y, 1e-6f);
        EXPECT_NEAR(e.z, c.edgeOrVertex.z, 1e-6f);
    }
}

TEST(GlueToolSnaps, TheFrameStandsOnTheNormalWithZTowardsTheWorldUp)
{
    const Matrix4 tilted = AvatarWindowGlueAction::FrameAt(vec3(1.f, 2.f, 3.f), vec3(0.f, 0.f, 2.f));
    EXPECT_EQ(tilted.GetColumn(1), vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(tilted.GetColumn(2), vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(tilted.GetColumn(0), Cross(vec3(0.f, 0.f, 1.f), vec3(0.f, 1.f, 0.f)));
    EXPECT_EQ(tilted.GetTranslation(), vec3(1.f, 2.f, 3.f));
    // A vertical normal takes the world Z instead.
    const Matrix4 flat = AvatarWindowGlueAction::FrameAt(vec3(), vec3(0.f, -1.f, 0.f));
    EXPECT_EQ(flat.GetColumn(2), vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(flat.GetColumn(0), Cross(vec3(0.f, -1.f, 0.f), vec3(0.f, 0.f, 1.f)));
}

class GlueToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    vec3 Vertex(const Pattern& piece, int v) const
    {
        const auto& p = piece.positions3D;
        return vec3(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
    }
    std::vector<float> Positions(const Pattern& piece) const { return piece.positions3D; }
};

TEST_F(GlueToolTest, TheSecondPressGluesTheFirstPieceFlatOnTheOtherAsOneUndoStep)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    Pattern* target = draped[0];
    Pattern* source = draped[1];
    view->SetTool(35);
    auto* tool = dynamic_cast<AvatarWindowGlueAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const std::vector<float> before = Positions(*source);
    const int steps = editor->curStackPos;

    // Press near the source's centre: the source point is a vertex of its mesh, and placing starts.
    Drag(Scene(source->GetMeshCentre3D()), Scene(source->GetMeshCentre3D()));
    ASSERT_EQ(tool->sourcePattern, source);
    EXPECT_TRUE(source->IsSelected());
    const vec3& w = tool->sourceWeights;
    EXPECT_EQ(w.x + w.y + w.z, 1.f);
    EXPECT_TRUE(w.x == 1.f || w.y == 1.f || w.z == 1.f);
    EXPECT_TRUE(tool->placing);
    EXPECT_TRUE(tool->relocating);
    EXPECT_FALSE(source->Glued);

    // The target follows the mouse; the preview is drawn and the scene keeps its draw modes.
    const vec3 at = target->GetMeshCentre3D() + vec3(13.f, 7.f, 0.f) - normal * Dot(vec3(13.f, 7.f, 0.f), normal);
    Hover(Scene(at));
    ASSERT_EQ(tool->targetPattern, target);
    EXPECT_TRUE(tool->IsBusy());
    const int drawMode = source->matShape != nullptr ? source->matShape->GetMeshDrawMode() : -1;
    const QImage frame = DrawFrame();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    if (source->matShape != nullptr) {
        EXPECT_EQ(source->matShape->GetMeshDrawMode(), drawMode);
    }
    const vec3 targetPoint = tool->TargetPoint();
    const vec3 sourceVertexWeights = tool->sourceWeights;
    const int sourceTriangle = tool->sourceTriangle;

    Drag(Scene(at), Scene(at));
    EXPECT_TRUE(source->Glued);
    EXPECT_FALSE(tool->placing);
    EXPECT_TRUE(tool->gizmoShown);
    EXPECT_NEAR(Length(tool->gizmoFrame.GetTranslation() - targetPoint), 0.f, 1e-3f);
    // The source point now stands 3 mm (half of 3 + 3) over the target point.
    const vec3 landed = source->GetMeshPoint3D(sourceTriangle, sourceVertexWeights);
    const vec3 up = target->GetTriangleNormal(tool->targetTriangle);
    EXPECT_NEAR(Length(landed - (targetPoint + up * 3.f)), 0.f, 0.05f);
    // Every vertex lies flat 3 mm over the target's plane and the piece keeps its edge lengths.
    const vec3 plane = target->GetMeshCentre3D();
    for (int v = 0; v < static_cast<int>(source->GetVertexCount()); ++v)
        EXPECT_NEAR(Dot(Vertex(*source, v) - plane, up), 3.f, 0.05f) << v;
    const auto& tri = source->GetTriangleIndices();
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
        const int a = static_cast<int>(tri[t]), b = static_cast<int>(tri[t + 1]);
        const vec2 ra = source->positions[static_cast<std::size_t>(a)],
                   rb = source->positions[static_cast<std::size_t>(b)];
        const float rest = std::sqrt((ra.x - rb.x) * (ra.x - rb.x) + (ra.y - rb.y) * (ra.y - rb.y));
        EXPECT_NEAR(Length(Vertex(*source, a) - Vertex(*source, b)), rest, 0.05f) << t;
    }
    // The selection of the source and the glue: two steps; undo gives the shape back.
    ASSERT_EQ(editor->curStackPos, steps + 2);
    editor->Undo();
    const std::vector<float> undone = Positions(*source);
    ASSERT_EQ(undone.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(undone[i], before[i], 1e-3f) << i;
}

TEST_F(GlueToolTest, AGluedPieceShowsTheGizmoAndASecondPressOnNothingGluesNothing)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    view->SetTool(35);
    auto* tool = dynamic_cast<AvatarWindowGlueAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 onSource = Scene(draped[1]->GetMeshCentre3D());
    const std::vector<float> before = Positions(*draped[1]);

    // A second press on empty space glues nothing and forgets both pieces.
    Drag(onSource, onSource);
    ASSERT_TRUE(tool->placing);
    Hover(vec2(5.f, 5.f));
    EXPECT_EQ(tool->targetPattern, nullptr);
    Drag(vec2(5.f, 5.f), vec2(5.f, 5.f));
    EXPECT_EQ(tool->sourcePattern, nullptr);
    EXPECT_FALSE(draped[1]->Glued);
    EXPECT_EQ(Positions(*draped[1]), before);

    // The source itself is never its target.
    Drag(onSource, onSource);
    Hover(onSource + vec2(3.f, 0.f));
    EXPECT_EQ(tool->targetPattern, nullptr);

    // Once glued, a press on it shows the gizmo at the pressed vertex, normal towards the camera.
    draped[1]->Glued = true;
    Drag(vec2(5.f, 5.f), vec2(5.f, 5.f));
    Drag(onSource, onSource);
    ASSERT_EQ(tool->sourcePattern, draped[1]);
    EXPECT_FALSE(tool->placing);
    EXPECT_FALSE(tool->relocating);
    EXPECT_TRUE(tool->gizmoShown);
    EXPECT_NEAR(Length(tool->gizmoFrame.GetTranslation() - tool->SourcePoint()), 0.f, 1e-3f);
    EXPECT_GT(Dot(tool->gizmoFrame.GetColumn(1), normal), 0.99f);
}

} // namespace glue_tool_test
