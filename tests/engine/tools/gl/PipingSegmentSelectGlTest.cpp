// The piping tools' picking over a draped square piece, through real selection picks of its
// outline: the point under the mouse on the garment's line graph, the path of clicked points with
// the shortest routes between them, the refusal of points on the path but not of its two ends, and
// taking back the last point.
#include "../../render/gl/SquareShapes.h"
#include "GarmentToolFixture.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphEdge.h"
#include "engine/scene/graph/MergedGraphEdgePart.h"
#include "engine/scene/graph/MergedGraphGarment.h"
#include "engine/tools/AvatarWindowPipingAction.h"
#include "engine/tools/AvatarWindowPipingCreateAction.h"
#include "engine/tools/AvatarWindowPipingEditAction.h"
#include "engine/tools/AvatarWindowSegmentSelectBase.h"

#include <QtGui/QKeyEvent>

using namespace Velira;

namespace piping_segment_select_test {

class PipingSegmentSelectTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void SetUp() override
    {
        GarmentToolTest::SetUp();
        const std::vector<Pattern*> draped = MakeGarment({0.f});
        ASSERT_EQ(draped.size(), 1u);
        piece = draped.front();
        ASSERT_FALSE(piece->m_LineList.empty());
        outline = piece->m_LineList.front();
        ASSERT_GE(outline->m_MeshPointIndexes.size(), 6u);
        // The graph is built at the first look, which a pick takes as a change of the garment.
        bool rebuilt = false;
        ASSERT_NE(Library::GetMergedGraph(rebuilt), nullptr);
    }
    // The world point at fraction f from mesh point i to mesh point i + 1 of the first outline line.
    vec3 Along(std::size_t i, float f) const
    {
        const auto& points = outline->m_MeshPointIndexes;
        return Vertex(points[i]) * (1.f - f) + Vertex(points[i + 1]) * f;
    }
    vec3 Vertex(quint32 v) const
    {
        const auto& p = piece->positions3D;
        return vec3(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
    }
    // Where the hover point lies on the cloth.
    vec3 HoverPosition() const
    {
        std::vector<vec3> positions;
        picker.hoverPoint.GetPositions3D(Garment(), positions);
        return positions.empty() ? vec3(1e9f, 0.f, 0.f) : positions.front();
    }
    static const MergedGraphGarment* Garment()
    {
        return dynamic_cast<const MergedGraphGarment*>(Library::GetClothController());
    }
    bool HoverAt(std::size_t i, float f, bool refuseOnPath = true)
    {
        return picker.SelectPointAt(Scene(Along(i, f)), camera, refuseOnPath);
    }

    Pattern* piece = nullptr;
    Line* outline = nullptr;
    AvatarWindowSegmentSelectBase picker{nullptr};
};

TEST_F(PipingSegmentSelectTest, ThePointUnderTheMouseSnapsToVerticesNearThem)
{
    struct Case
    {
        float along;
        float expected; // fraction from mesh point 2 to 3 where the hover point lands
    };
    // Close enough for a pixel to be a small part of a segment.
    const vec3 at = Along(2, 0.5f);
    camera->SetPlacement(MakeFrameMatrix(at + normal * 300.f, at,
                                         std::abs(normal.y) > 0.9f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f)));
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.05f, 0.f}, Case{0.95f, 1.f}, Case{0.3f, 0.3f}}) {
        SCOPED_TRACE(c.along);
        ASSERT_TRUE(HoverAt(2, c.along));
        ASSERT_NE(picker.hoverPoint.edge, nullptr);
        // Whichever way the graph's edge runs, the point is where the mouse was, snapped.
        EXPECT_NEAR(Length(HoverPosition() - Along(2, c.expected)), 0.f, 0.6f);
    }
    // Beside every line nothing is found and the hover point stays.
    const MergedGraphPoint before = picker.hoverPoint;
    EXPECT_FALSE(picker.SelectPointAt(vec2(5.f, 5.f), camera, true));
    EXPECT_EQ(picker.hoverPoint.edge, before.edge);
}

TEST_F(PipingSegmentSelectTest, ClickedPointsAreJoinedAlongTheLineAndThePathRefusesItself)
{
    ASSERT_TRUE(HoverAt(0, 0.5f));
    picker.UpdatePreview();
    EXPECT_TRUE(picker.previewPath.parts.empty()) << "no route before the first point";
    picker.AddHoverPoint();
    ASSERT_EQ(picker.path.waypoints.size(), 1u);
    EXPECT_TRUE(picker.path.parts.empty());

    // A point three segments on: half of the first edge, two whole ones, half of the fourth.
    ASSERT_TRUE(HoverAt(3, 0.5f));
    picker.UpdatePreview();
    ASSERT_EQ(picker.previewPath.parts.size(), 4u);
    picker.AddHoverPoint();
    EXPECT_EQ(picker.path.parts.size(), 4u);
    EXPECT_EQ(picker.path.waypoints.size(), 2u);
    EXPECT_TRUE(picker.previewPath.parts.empty());

    // Inside the path: refused (unless allowed), the hover point stays where it was.
    const MergedGraphPoint last = picker.hoverPoint;
    EXPECT_FALSE(HoverAt(1, 0.5f));
    EXPECT_EQ(picker.hoverPoint.edge, last.edge);
    EXPECT_EQ(picker.hoverPoint.t, last.t);
    EXPECT_TRUE(HoverAt(1, 0.5f, false));
    // The path's first point and its last point are offered again.
    EXPECT_TRUE(HoverAt(0, 0.5f));
    EXPECT_TRUE(HoverAt(3, 0.5f));

    // With the last point and the hover point on one edge the preview is the one stretch between.
    ASSERT_TRUE(HoverAt(3, 0.95f));
    picker.UpdatePreview();
    ASSERT_EQ(picker.previewPath.parts.size(), 1u);
    EXPECT_EQ(picker.previewPath.parts.front().start.edge, picker.path.parts.back().end.edge);

    // Delete takes back the last point: the first one is left, with no route.
    EXPECT_TRUE(picker.DeleteSelection());
    EXPECT_EQ(picker.path.waypoints.size(), 1u);
    EXPECT_TRUE(picker.path.parts.empty());
    EXPECT_TRUE(picker.RemoveLastPoint());
    EXPECT_TRUE(picker.path.waypoints.empty());
    EXPECT_TRUE(picker.RemoveLastPoint()) << "with no point left only the empty routes are made again";
    EXPECT_TRUE(picker.path.parts.empty());
}

// The create tool through the view's mouse road: two clicks on the outline lay a path, a click on
// its last point again makes the piping, the only selection, its strip and pairs in the garment,
// in one undo step that undo takes away again.
TEST_F(PipingSegmentSelectTest, TheCreateToolLaysAPipingAlongTheClickedLine)
{
    view->SetTool(18);
    auto* tool = dynamic_cast<AvatarWindowPipingCreateAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const std::size_t pieces = editor->patterns.size();
    const std::size_t pairs = editor->seamLinePairs.size();
    const int records = editor->GetUndoRecordCount();
    const vec2 a = Scene(Along(0, 0.5f));
    const vec2 b = Scene(Along(3, 0.5f));
    Hover(a);
    EXPECT_TRUE(tool->previewVisible);
    Hover(a);
    Drag(a, a);
    EXPECT_TRUE(tool->IsBusy());
    Hover(b);
    EXPECT_FALSE(tool->IsClickBlocked());
    Drag(b, b);
    ASSERT_EQ(tool->path.parts.size(), 4u);
    EXPECT_TRUE(editor->pipings.empty());
    // The last point again: the piping is made.
    Hover(b);
    Drag(b, b);
    ASSERT_EQ(editor->pipings.size(), 1u);
    EXPECT_FALSE(tool->IsBusy());
    Piping* piping = editor->pipings.front();
    EXPECT_TRUE(piping->Element::IsSelected());
    ASSERT_EQ(piping->lines.size(), 1u);
    EXPECT_EQ(piping->lines.front()->shape, piece);
    vec3 start;
    vec3 end;
    piping->lines.front()->GetEndPoints3D(start, end, true, piece);
    // The path's stretches run between the mesh points of the line: each end lies within one mesh
    // segment of its click.
    const float segment = Length(Along(0, 1.f) - Along(0, 0.f));
    EXPECT_LT(Length(start - Along(0, 0.5f)), segment);
    EXPECT_LT(Length(end - Along(3, 0.5f)), segment);
    ASSERT_NE(piping->pipingPattern, nullptr);
    EXPECT_EQ(editor->patterns.size(), pieces + 1);
    EXPECT_EQ(editor->patterns.back(), piping->pipingPattern);
    EXPECT_EQ(piping->seamLinePairs.size(), 2u);
    EXPECT_EQ(editor->seamLinePairs.size(), pairs + 2);
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 1);
    // With the laying on top of the undo stack the graph is made again once, not at every look.
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    EXPECT_EQ(Library::GetMergedGraph(rebuilt), graph);
    EXPECT_FALSE(rebuilt);
    editor->Undo();
    EXPECT_TRUE(editor->pipings.empty());
    EXPECT_EQ(editor->patterns.size(), pieces);
    EXPECT_EQ(editor->seamLinePairs.size(), pairs);
}

// The edit tool through the view's mouse road: pointing tells the ends from the body, dragging the
// end back along the piping shortens it and dragging it on lengthens it, each a new piping in the
// old one's place with its settings, one undo step; a drag that starts on the body re-routes nothing.
TEST_F(PipingSegmentSelectTest, TheEditToolReroutesAPipingByItsEnd)
{
    view->SetTool(18);
    for (const vec2 at : {Scene(Along(0, 0.5f)), Scene(Along(3, 0.5f)), Scene(Along(3, 0.5f))}) {
        Hover(at);
        Drag(at, at);
    }
    ASSERT_EQ(editor->pipings.size(), 1u);
    Piping* original = editor->pipings.front();
    original->width = 5.f;
    const auto lengthOf = [](const Piping& piping) {
        float length = 0.f;
        for (const ParametricLine* line : piping.lines)
            length += line->GetMeshLength();
        return length;
    };
    const float originalLength = lengthOf(*original);

    view->SetTool(19);
    auto* tool = dynamic_cast<AvatarWindowPipingEditAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    // After a change of the garment the first moves only find the graph made again, as the
    // synchronised pieces settle; a person's mouse moves on (a pixel to and fro) until the piping
    // lights up.
    const auto point = [this, &tool](const vec2& at) {
        for (int move = 0; move < 10; ++move) {
            Hover(at + vec2(static_cast<float>(move % 2), 0.f));
            if (tool->hoverPiping != nullptr)
                return;
        }
    };
    point(Scene(Along(1, 0.5f)));
    EXPECT_EQ(tool->hoverPiping, original);
    EXPECT_EQ(tool->hoverPart, 3) << "the body";
    vec3 start;
    vec3 end;
    original->GetEndPoints3D(start, end);
    Hover(Scene(end));
    EXPECT_EQ(tool->hoverPart, 2) << "the end";
    Hover(Scene(start));
    EXPECT_EQ(tool->hoverPart, 1) << "the start";

    // From the body nothing moves.
    const int records = editor->GetUndoRecordCount();
    point(Scene(Along(1, 0.5f)));
    Drag(Scene(Along(1, 0.5f)), Scene(Along(4, 0.5f)));
    EXPECT_EQ(editor->pipings.front(), original);
    EXPECT_TRUE(original->Element::IsSelected());

    // The end dragged back one segment and a half: a shorter piping in its place.
    point(Scene(end));
    Drag(Scene(end), Scene(Along(2, 0.f)));
    ASSERT_EQ(editor->pipings.size(), 1u);
    Piping* shorter = editor->pipings.front();
    EXPECT_NE(shorter, original);
    EXPECT_LT(lengthOf(*shorter), originalLength);
    EXPECT_FLOAT_EQ(shorter->width, 5.f) << "the settings come along";
    EXPECT_TRUE(shorter->Element::IsSelected());
    EXPECT_NE(shorter->pipingPattern, nullptr);
    const int afterShortening = editor->GetUndoRecordCount();
    EXPECT_GT(afterShortening, records);

    // And on past where it ended: longer than at first.
    shorter->GetEndPoints3D(start, end);
    point(Scene(end));
    Drag(Scene(end), Scene(Along(5, 0.f)));
    ASSERT_EQ(editor->pipings.size(), 1u);
    EXPECT_GT(lengthOf(*editor->pipings.front()), originalLength);
    EXPECT_EQ(editor->GetUndoRecordCount(), afterShortening + 1) << "one step";

    editor->Undo();
    ASSERT_EQ(editor->pipings.size(), 1u);
    EXPECT_EQ(editor->pipings.front(), shorter);
    editor->Undo();
    ASSERT_EQ(editor->pipings.size(), 1u);
    EXPECT_EQ(editor->pipings.front(), original);
    // The laying goes too, so that the garment holds no strip on the fixture's fabric at the end.
    editor->Undo();
    EXPECT_TRUE(editor->pipings.empty());
}

// A laid piping followed back onto the garment's graph: one whole edge per mesh segment, each
// starting where the one before ended; which end a pointer is on; and a piping whose line has lost
// its mesh points reported as corrupted.
TEST_F(PipingSegmentSelectTest, APipingFollowsItsLinesBackOntoTheGraph)
{
    view->SetTool(18);
    for (const vec2 at : {Scene(Along(0, 0.5f)), Scene(Along(4, 0.5f)), Scene(Along(4, 0.5f))}) {
        Hover(at);
        Drag(at, at);
    }
    ASSERT_EQ(editor->pipings.size(), 1u);
    Piping* piping = editor->pipings.front();
    const std::vector<Pattern*> cloth(Library::GetClothController()->patterns.begin(),
                                      Library::GetClothController()->patterns.end());
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    MergedGraphPath route;
    ASSERT_TRUE(piping->ToMergedGraphPath(graph, cloth, route));
    // The piping runs between the mesh points nearest its two clicks: four or so segments.
    ASSERT_GE(route.parts.size(), 3u);
    ASSERT_LE(route.parts.size(), 5u);
    for (std::size_t i = 0; i < route.parts.size(); ++i) {
        EXPECT_EQ(route.parts[i].start.edge, route.parts[i].end.edge) << "part " << i;
        EXPECT_EQ(route.parts[i].start.t, 0.f);
        EXPECT_EQ(route.parts[i].end.t, 1.f) << "whole edges";
        if (i > 0) {
            const MergedGraphEdge* before = route.parts[i - 1].end.edge;
            const MergedGraphEdge* here = route.parts[i].start.edge;
            const bool joined = before->firstNode == here->firstNode || before->firstNode == here->secondNode ||
                                before->secondNode == here->firstNode || before->secondNode == here->secondNode;
            EXPECT_TRUE(joined) << "part " << i << " follows on";
        }
    }

    vec3 start;
    vec3 end;
    piping->GetEndPoints3D(start, end);
    const struct
    {
        vec2 pointer;
        qint32 part;
    } picks[] = {
        {Scene(start), 1}, {Scene(end), 2}, {Scene(end) + vec2(7.f, 7.f), 3}, {Scene(end) + vec2(5.f, -5.f), 2}};
    for (const auto& pick : picks)
        EXPECT_EQ(piping->PickEnd(camera, pick.pointer), pick.part) << pick.pointer.x << ", " << pick.pointer.y;
    EXPECT_EQ(piping->PickEnd(nullptr, Scene(start)), 0);

    // The outline line loses its mesh points: the piping cannot be followed any more.
    VeliraTest::RecordingMessageBoxService boxes;
    std::vector<quint32> kept;
    std::swap(kept, outline->m_MeshPointIndexes);
    EXPECT_FALSE(piping->ToMergedGraphPath(graph, cloth, route));
    std::swap(kept, outline->m_MeshPointIndexes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text,
              QStringLiteral("The selected Piping is corrupted. This piping will be deleted."));
    editor->Undo();
    EXPECT_TRUE(editor->pipings.empty());
}

TEST_F(PipingSegmentSelectTest, AChangedGarmentEmptiesThePathAtTheNextPick)
{
    ASSERT_TRUE(HoverAt(0, 0.5f));
    picker.AddHoverPoint();
    ASSERT_TRUE(HoverAt(2, 0.5f));
    picker.UpdatePreview();
    picker.AddHoverPoint();
    ASSERT_FALSE(picker.path.parts.empty());
    Library::GetClothController()->mergedGraphValid = false;
    EXPECT_FALSE(HoverAt(3, 0.5f));
    EXPECT_TRUE(picker.path.parts.empty());
    EXPECT_TRUE(picker.path.waypoints.empty());
    EXPECT_EQ(picker.hoverPoint.edge, nullptr);
}

TEST_F(PipingSegmentSelectTest, ThePipingToolsDrawTheLinesDashedAndGiveTheSceneBack)
{
    ClothController* cloth = Library::GetClothController();
    cloth->displayFlags[ClothControllerDisplayState::SeamLinesShown] = 1;
    view->currentTool.reset();
    const QImage plain = DrawFrame();
    view->currentTool = std::make_unique<AvatarWindowPipingAction>(camera);
    const QImage dashed = DrawFrame();
    ASSERT_EQ(dashed.size(), QSize(800, 600));
    EXPECT_EQ(cloth->displayFlags[ClothControllerDisplayState::SeamLinesShown], 1) << "the seam display comes back";
    // Black dashes along the outline where the plain frame has none, with gaps between them.
    const vec2 at = Scene(Along(outline->m_MeshPointIndexes.size() / 2 - 1, 0.5f));
    const QRect around(static_cast<int>(at.x) - 30, static_cast<int>(at.y) - 30, 61, 61);
    const auto blackIn = [&](const QImage& image) {
        int black = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                black += image.pixelColor(x, y).lightness() < 40;
        return black;
    };
    EXPECT_EQ(blackIn(plain), 0);
    const int black = blackIn(dashed);
    EXPECT_GT(black, 3);
    EXPECT_LT(black, 61 * 3) << "dashed, not a solid line";
}

// While a piping tool draws, a hidden piping shows see-through at its own alpha and a shown one
// at the tool's; a piping whose draw mode is not the plain one keeps it. Each gets its own back.
TEST(PipingToolDisplay, PipingsShowForTheToolAndGetTheirDisplayBack)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    Material material;
    Shape square;
    square_shapes::AddSquare(square, 100.f);
    struct Strip
    {
        PipingPattern pattern;
        std::unique_ptr<MatShape> shape;
        Piping piping;
    };
    Strip strips[3];
    const struct
    {
        bool hidden;
        int drawMode;
        float alpha;
        int drawnMode;
        float drawnAlpha;
    } cases[] = {{true, 0, 0.8f, 4, 0.5f}, {false, 0, 0.8f, 4, 1.f}, {true, 3, 0.7f, 3, 0.7f}};
    for (int i = 0; i < 3; ++i) {
        Strip& strip = strips[i];
        strip.shape = std::make_unique<MatShape>(&square, std::vector<Material*>{&material});
        ASSERT_FALSE(strip.shape->matMeshes.empty());
        strip.pattern.matShape = strip.shape.get();
        strip.piping.SetStrip(&strip.pattern);
        strip.piping.SetHidden(cases[i].hidden);
        strip.pattern.ShownIn3D = !cases[i].hidden;
        strip.shape->visible = !cases[i].hidden;
        strip.shape->SetMeshDrawMode(cases[i].drawMode);
        strip.shape->SetMeshAlpha(cases[i].alpha);
        editor->pipings.push_back(&strip.piping);
    }
    const AvatarWindowPipingAction::PipingDisplay saved = AvatarWindowPipingAction::ShowPipingsForTool();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Strip& strip = strips[i];
        EXPECT_FALSE(strip.piping.IsHidden());
        EXPECT_TRUE(strip.pattern.ShownIn3D);
        EXPECT_TRUE(strip.shape->visible);
        EXPECT_EQ(strip.shape->matMeshes[0]->drawMode, cases[i].drawnMode);
        EXPECT_FLOAT_EQ(strip.shape->matMeshes[0]->alpha, cases[i].drawnAlpha);
    }
    AvatarWindowPipingAction::RestorePipingDisplay(saved);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Strip& strip = strips[i];
        EXPECT_EQ(strip.piping.IsHidden(), cases[i].hidden);
        EXPECT_EQ(strip.pattern.ShownIn3D, !cases[i].hidden);
        EXPECT_EQ(strip.shape->visible, !cases[i].hidden);
        EXPECT_EQ(strip.shape->matMeshes[0]->drawMode, cases[i].drawMode);
        EXPECT_FLOAT_EQ(strip.shape->matMeshes[0]->alpha, cases[i].alpha);
        strips[i].pattern.matShape = nullptr;
    }
    editor->pipings.clear();
}

} // namespace piping_segment_select_test
