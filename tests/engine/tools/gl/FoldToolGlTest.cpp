// The fold tool over a draped square piece with a fold line down its middle, driven through the 3D
// view's mouse road: a click on the line selects it and shows the fold gizmo on it; dragging a wing
// handle turns that half of the piece rigidly about the line, and the release stores the angle
// measured between the halves on the line, undone as one step; a seam under the cursor is drawn
// on the cloth with its direction ticks.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "GarmentToolFixture.h"

#include <QtCore/QDir>

#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowFoldPatternAction.h"

using namespace Velira;

namespace fold_tool_test {

class FoldToolTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    void TearDown() override
    {
        view->SetTool(0);
        GarmentToolTest::TearDown();
    }
    // One 200 mm square with a fold line at x = 100 from bottom to top, draped; the camera looks at
    // it obliquely, from in front and along the line, so that turns about the line show on screen.
    Pattern* MakeFoldablePiece()
    {
        auto piece = PatternTest::NewClothPiece({{0, 0}, {200.f, 0}, {200.f, 200.f}, {0, 200.f}}, &fabric);
        line = new Shape2D;
        line->type = ElementType::InternalShape;
        line->BuildOutline({{100.f, 0.f}, {100.f, 200.f}}, {0, 0}, piece.get(), false, false, true);
        piece->InternalShapes.push_back(line);
        piece->OwnedInternalShapes.push_back(line);
        piece->OwnedInternalShapes.owning = true;
        piece->AddChild(line);
        editor->patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
        editor->m_DeferredSyncLevel = 5;
        ClothController* cloth = editor->SynchronizeWith3D(true) ? Library::GetClothController() : nullptr;
        if (cloth == nullptr || cloth->patterns.size() != 1)
            return nullptr;
        Pattern* draped = cloth->patterns.front();
        const std::vector<quint32>& onLine = line->m_LineList.front()->m_MeshPointIndexes;
        if (onLine.size() < 2)
            return nullptr;
        const vec3 bottom = Vertex(*draped, static_cast<int>(onLine.front()));
        const vec3 top = Vertex(*draped, static_cast<int>(onLine.back()));
        hinge = Normalized3(top - bottom);
        normal = draped->GetTriangleNormal(0);
        centre = (bottom + top) * 0.5f;
        camera = view->GetCurrentCamera();
        const vec3 eye = centre + normal * 1200.f - hinge * 900.f;
        camera->SetViewport(0, 0, 800, 600);
        camera->SetPlacement(MakeFrameMatrix(eye, centre, normal));
        camera->SetViewport(0, 0, 800, 600);
        glViewport(0, 0, 800, 600);
        return draped;
    }
    static vec3 Vertex(const Pattern& piece, int v)
    {
        const auto& p = piece.positions3D;
        return vec3(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
    }
    // The scene point a number of pixels from the gizmo's centre along the frame's axis.
    vec2 AlongAxis(const AvatarWindowFoldPatternAction& tool, int axis, float pixels) const
    {
        const vec3 origin = tool.gizmoFrame.GetTranslation();
        const vec2 from = Scene(origin);
        const vec2 to = Scene(origin + tool.gizmoFrame.GetColumn(axis) * 10.f);
        return from + Normalized2(to - from) * pixels;
    }
    static vec2 Normalized2(const vec2& v)
    {
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        return length > 0.f ? vec2(v.x / length, v.y / length) : vec2(1.f, 0.f);
    }

    Shape2D* line = nullptr;
    vec3 hinge;
    vec3 centre;
};

TEST_F(FoldToolTest, DraggingAWingTurnsThatHalfAboutTheLineAndStoresTheMeasuredAngle)
{
    Pattern* piece = MakeFoldablePiece();
    ASSERT_NE(piece, nullptr);
    view->SetTool(36);
    auto* tool = dynamic_cast<AvatarWindowFoldPatternAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tabTarget, 36);

    // Hovering the line finds it; a click a little beside it picks it and shows the gizmo there.
    const vec2 onLine = Scene(centre) + vec2(2.f, 0.f);
    Hover(onLine);
    EXPECT_EQ(tool->hover.shape, line);
    const int selectionSteps = editor->curStackPos;
    Drag(onLine, onLine);
    ASSERT_EQ(tool->foldShape, line);
    EXPECT_TRUE(line->IsSelected());
    EXPECT_EQ(editor->curStackPos, selectionSteps + 1);
    ASSERT_TRUE(tool->gizmoShown);
    vec3 h;
    vec3 w0;
    vec3 w1;
    EXPECT_EQ(tool->MeasureFoldAngle(h, w0, w1), 180);
    EXPECT_NEAR(std::abs(Dot(h, hinge)), 1.f, 1e-3f);
    EXPECT_NEAR(Dot(w0, w1), -1.f, 1e-3f);
    EXPECT_NEAR(Length(tool->gizmoFrame.GetTranslation() - centre), 0.f, 25.f);
    const Matrix4 flatFrame = tool->gizmoFrame;

    // The gizmo stands on the line: its first handle is drawn red along wing 0, its head 80 pixels out.
    const vec2 handle = AlongAxis(*tool, 0, 55.f);
    const vec2 head = AlongAxis(*tool, 0, 77.f);
    const QImage shown = DrawFrame();
    ASSERT_EQ(shown.size(), QSize(800, 600));
    shown.save(QDir::temp().filePath(QStringLiteral("fold-gizmo.png")));
    bool red = false;
    for (int dy = -3; dy <= 3 && !red; ++dy)
        for (int dx = -3; dx <= 3 && !red; ++dx) {
            const QColor c = shown.pixelColor(static_cast<int>(head.x) + dx, static_cast<int>(head.y) + dy);
            red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(red) << "no handle at " << head.x << ", " << head.y;

    // A press and release on the handle records the step but folds nothing.
    const std::vector<float> flat = piece->positions3D;
    const int before = editor->curStackPos;
    Drag(handle, handle);
    EXPECT_EQ(editor->curStackPos, before + 1);
    EXPECT_EQ(line->GetFoldValue(), 0.f);
    EXPECT_EQ(piece->positions3D, flat);

    // A drag off the handle across the ring turns wing 0.
    Drag(handle, handle + (Scene(centre + normal * 100.f) - Scene(centre)) * 0.6f);
    EXPECT_EQ(editor->curStackPos, before + 2);
    EXPECT_FALSE(tool->IsBusy());
    const int measured = tool->MeasureFoldAngle(h, w0, w1);
    EXPECT_GT(std::abs(measured - 180), 10);
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(line->GetFoldValue()), measured);
    EXPECT_EQ(tool->lastFoldAngle, measured);

    // One half kept its place, the other turned rigidly: its distances to the hinge stay.
    const std::vector<quint32>& onFold = line->m_LineList.front()->m_MeshPointIndexes;
    const vec3 foot = Vertex(*piece, static_cast<int>(onFold.front()));
    int movedLeft = 0, movedRight = 0, keptLeft = 0, keptRight = 0;
    for (int v = 0; v < static_cast<int>(piece->GetVertexCount()); ++v) {
        const float x = piece->positions[static_cast<std::size_t>(v)].x;
        if (std::abs(x - 100.f) < 1.f)
            continue;
        const vec3 was(flat[3 * v], flat[3 * v + 1], flat[3 * v + 2]);
        const vec3 now = Vertex(*piece, v);
        const bool moved = Length(now - was) > 0.5f;
        (x < 100.f ? (moved ? movedLeft : keptLeft) : (moved ? movedRight : keptRight))++;
        const auto offHinge = [&](const vec3& p) {
            const vec3 d = p - foot;
            return Length(d - hinge * Dot(d, hinge));
        };
        EXPECT_NEAR(offHinge(now), offHinge(was), 1.f) << v;
    }
    EXPECT_TRUE((movedLeft == 0 && keptRight == 0) || (movedRight == 0 && keptLeft == 0))
        << movedLeft << " " << keptLeft << " " << movedRight << " " << keptRight;
    EXPECT_GT(movedLeft + movedRight, 0);

    const QImage folded = DrawFrame();
    folded.save(QDir::temp().filePath(QStringLiteral("fold-folded.png")));

    // Undo gives the flat piece and the flat angle back.
    editor->Undo();
    EXPECT_EQ(SeamLinePair::FoldAngleFromValue(line->GetFoldValue()), 180);
    ASSERT_EQ(piece->positions3D.size(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i)
        EXPECT_NEAR(piece->positions3D[i], flat[i], 1e-2f) << i;
    // The main window lets go of the tool's handle after every undo: the gizmo stands on the flat
    // piece again, as it stood before the fold, not on the folded wing.
    ASSERT_TRUE(tool->gizmoShown);
    EXPECT_NE(Length(tool->gizmoFrame.GetColumn(0) - flatFrame.GetColumn(0)), 0.f) << "the folded frame before";
    tool->SetHandleState(false);
    ASSERT_TRUE(tool->gizmoShown);
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_NEAR(Length(tool->gizmoFrame.GetColumn(axis) - flatFrame.GetColumn(axis)), 0.f, 1e-3f) << axis;

    // A click beside every hinge drops the pick and hides the gizmo.
    Drag(vec2(5.f, 5.f), vec2(5.f, 5.f));
    EXPECT_EQ(tool->foldShape, nullptr);
    EXPECT_FALSE(tool->gizmoShown);
    EXPECT_FALSE(line->IsSelected());
}

// The seam under the cursor is drawn on the cloth in the hover colour, each of its lines with the
// tick that shows its direction: a short stroke across the line a fifth of the way along it.
TEST_F(FoldToolTest, TheSeamUnderTheCursorIsDrawnOnTheClothWithTheTicksOfItsDirections)
{
    vec3 bottom;
    vec3 top;
    SeamLinePair* seam = SewTwoSquares(bottom, top);
    ASSERT_NE(seam, nullptr);

    view->SetTool(36);
    auto* tool = dynamic_cast<AvatarWindowFoldPatternAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    Hover(Scene((bottom + top) * 0.5f) + vec2(-3.f, 0.f));
    ASSERT_EQ(tool->hover.seam, seam);
    const QImage shown = DrawFrame();
    shown.save(QDir::temp().filePath(QStringLiteral("fold-hovered-seam.png")));
    ExpectSeamDrawnWithItsTick(shown, IPatternHost::Get().GetAppearanceColor(QStringLiteral("SelectingColor")), bottom,
                               top);
}

// Two flat 40 mm pieces side by side, A's right side sewn to B's left side where they meet; the
// camera looks along the seam from in front and above.
class SeamFoldToolTest : public FoldToolTest
{
protected:
    void SetUp() override
    {
        FoldToolTest::SetUp();
        using ClothGarmentTest::GridPiece;
        using ClothGarmentTest::Seam;
        using ClothGarmentTest::SidePoints;
        a = &garment.Add(GridPiece(5, 5, 40.f, 40.f));
        b = &garment.Add(GridPiece(5, 5, 40.f, 40.f, {40.f, 0.f}));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        // The flags the 3D view clears at every release.
        for (Pattern* piece : {a, b})
            piece->FixedVertexFlags.assign(piece->GetVertexCount(), 0);
        Library::SetClothController(&garment.Build({}, false));
        camera = view->GetCurrentCamera();
        centre = vec3(40.f, 20.f, 0.f);
        hinge = vec3(0.f, 1.f, 0.f);
        normal = vec3(0.f, 0.f, 1.f);
        camera->SetViewport(0, 0, 800, 600);
        camera->SetPlacement(MakeFrameMatrix(centre + vec3(0.f, -160.f, 220.f), centre, normal));
        camera->SetViewport(0, 0, 800, 600);
        glViewport(0, 0, 800, 600);
    }
    void TearDown() override
    {
        view->SetTool(0);
        Library::SetClothController(nullptr);
        // The controller's render shapes hang in the view's scene: it gives them back before the
        // view and its scene go.
        garment.current.Set(nullptr);
        garment.controller.reset();
        FoldToolTest::TearDown();
    }

    ClothGarmentTest::Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
};

TEST_F(SeamFoldToolTest, TheFirstHandleTurnsThePieceOfTheFirstSeamLineTheSecondThatOfTheSecond)
{
    ASSERT_TRUE(seam->IsSeamClosed());
    // Choosing the tool stops a running simulation: folds are made on the cloth at rest.
    ClothController* cloth = Library::GetClothController();
    cloth->SetSimulating(true);
    ASSERT_TRUE(cloth->IsActive());
    view->SetTool(36);
    EXPECT_FALSE(cloth->IsActive());
    auto* tool = dynamic_cast<AvatarWindowFoldPatternAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 onSeam = Scene(centre + vec3(-1.f, 3.f, 0.f));
    Drag(onSeam, onSeam);
    ASSERT_EQ(tool->foldSeam, seam);
    EXPECT_EQ(tool->foldShape, nullptr);
    EXPECT_TRUE(seam->IsSelected());
    ASSERT_TRUE(tool->gizmoShown);
    vec3 h, w0, w1;
    EXPECT_EQ(tool->MeasureFoldAngle(h, w0, w1), 180);
    // Wing 0 lies on A (left of the seam), wing 1 on B.
    EXPECT_LT(w0.x, -0.99f);
    EXPECT_GT(w1.x, 0.99f);

    struct Case
    {
        const char* what;
        int axis;
        Pattern* turned;
        Pattern* kept;
    };
    const Case cases[] = {{"the first handle", 0, a, b}, {"the second handle", 1, b, a}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> turnedBefore = c.turned->positions3D;
        const std::vector<float> keptBefore = c.kept->positions3D;
        const vec2 handle = AlongAxis(*tool, c.axis, 55.f);
        Drag(handle, handle + (Scene(centre + normal * 30.f) - Scene(centre)));
        EXPECT_EQ(c.kept->positions3D, keptBefore);
        EXPECT_NE(c.turned->positions3D, turnedBefore);
        const int measured = tool->MeasureFoldAngle(h, w0, w1);
        EXPECT_NE(measured, 180);
        EXPECT_EQ(seam->GetFoldAngle(), measured);
    }
}

TEST_F(SeamFoldToolTest, ASeamWhoseSidesLieApartIsNoHinge)
{
    // B moved 30 mm off to the right: the seam is sewn but not closed.
    for (std::size_t i = 0; i < b->positions3D.size(); i += 3)
        b->positions3D[i] += 30.f;
    ASSERT_FALSE(seam->IsSeamClosed());
    view->SetTool(36);
    auto* tool = dynamic_cast<AvatarWindowFoldPatternAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 onEdge = Scene(centre + vec3(-1.f, 3.f, 0.f));
    Hover(onEdge);
    EXPECT_EQ(tool->hover.seam, nullptr);
    Drag(onEdge, onEdge);
    EXPECT_EQ(tool->foldSeam, nullptr);
    EXPECT_FALSE(tool->gizmoShown);
}

} // namespace fold_tool_test
