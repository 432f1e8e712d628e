// The window tools over the draped garment, driven through the 3D view's mouse road and the 2D
// tool of the editor's mode: boxes select and pin the visible cloth vertices with the modifier
// rules, each change one undo step; tacks join two garment points; and the view's scene drawing
// shows the arrangement volumes.
#include "GarmentToolFixture.h"

#include "engine/cloth/PatternPins.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/tools/AvatarWindowEditBastingAction.h"
#include "engine/tools/AvatarWindowEditClothAction.h"
#include "engine/tools/AvatarWindowTackAction.h"
#include "engine/tools/AvatarWindowTackOnAvatarAction.h"
#include "engine/tools/PatternWindowEditClothWindowAction.h"

#include <QtGui/QKeyEvent>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <set>

using namespace Velira;

namespace cloth_window_tools_test {

class ClothWindowToolsTest : public garment_tool_fixture::GarmentToolTest
{
protected:
    // The vertices of the piece whose scene position lies strictly inside the rectangle.
    std::set<qint32> VerticesInside(const Pattern& piece, const vec2& a, const vec2& b) const
    {
        std::set<qint32> inside;
        for (int v = 0; v < static_cast<int>(piece.GetVertexCount()); ++v) {
            const vec2 s = SceneOfVertex(piece, v);
            if (s.x > std::min(a.x, b.x) && s.x < std::max(a.x, b.x) && s.y > std::min(a.y, b.y) &&
                s.y < std::max(a.y, b.y))
                inside.insert(v);
        }
        return inside;
    }
    std::set<qint32> PinnedVertices(Pattern& piece) const
    {
        std::set<qint32> pinned;
        ForEachPatternPin(piece, [&](Pin& pin) { pinned.insert(pin.vertexIndex); });
        return pinned;
    }
};

TEST_F(ClothWindowToolsTest, TheSelectionBoxTakesTheVerticesInsideByTheModifierRules)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    view->SetTool(13);
    ASSERT_NE(dynamic_cast<AvatarWindowEditClothWindowAction*>(view->currentTool.get()), nullptr);
    EXPECT_EQ(Library::GetClothController()->displayMode, 10);

    // Boxes start off the piece, so that no press picks it.
    const vec2 corner = SceneOfVertex(*piece, 0);
    const vec2 outside = Scene(piece->GetMeshCentre3D()) + vec2(-200.f, -200.f);
    const vec2 middle = Scene(piece->GetMeshCentre3D()) + vec2(5.f, 3.f);
    const std::set<qint32> quarter = VerticesInside(*piece, outside, middle);
    ASSERT_FALSE(quarter.empty());
    ASSERT_LT(quarter.size(), piece->GetVertexCount());
    (void)corner;

    int steps = editor->curStackPos;
    Drag(outside, middle);
    EXPECT_EQ(piece->selectedVertices, quarter);
    EXPECT_EQ(editor->curStackPos, steps + 1) << "one selection step";

    // Shift toggles: the quarter goes, the rest of the larger box comes.
    const vec2 far = Scene(piece->GetMeshCentre3D()) + vec2(200.f, 200.f);
    const std::set<qint32> whole = VerticesInside(*piece, outside, far);
    std::set<qint32> rest;
    for (qint32 v : whole)
        if (quarter.count(v) == 0)
            rest.insert(v);
    Drag(outside, far, Qt::ShiftModifier);
    EXPECT_EQ(piece->selectedVertices, rest);
    // Control removes, Shift and Control add.
    Drag(outside, far, Qt::ControlModifier);
    EXPECT_TRUE(piece->selectedVertices.empty());
    Drag(outside, middle, Qt::ShiftModifier | Qt::ControlModifier);
    Drag(outside, middle, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(piece->selectedVertices, quarter) << "adding twice keeps them";
    // A plain press on empty space clears the selection first: the box then takes what it holds.
    Drag(outside, far);
    EXPECT_EQ(piece->selectedVertices, whole);

    // A box over empty space that keeps the selection records nothing. Undo takes the last box
    // back, then the clearing press.
    steps = editor->curStackPos;
    Drag(outside, outside + vec2(30.f, 30.f), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(editor->curStackPos, steps);
    editor->Undo();
    EXPECT_TRUE(piece->selectedVertices.empty());
    editor->Undo();
    EXPECT_EQ(piece->selectedVertices, quarter);
    editor->Redo();
    editor->Redo();
    EXPECT_EQ(piece->selectedVertices, whole);

    // Escape during a drag drops the outline: the release selects nothing.
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view->OnMousePress(outside, outside);
    view->OnMouseMove(middle);
    auto* tool = dynamic_cast<AvatarWindowEditClothWindowAction*>(view->currentTool.get());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    int cursor = 0;
    tool->handled = false;
    EXPECT_TRUE(tool->KeyPress(escape, &cursor));
    EXPECT_TRUE(tool->outline.points.empty());
    view->OnMouseRelease(middle, middle, CurrentInputState::LeftButton);
    CurrentInputState::Get().buttons = 0;
    EXPECT_TRUE(piece->selectedVertices.empty()) << "the press cleared them and the release took nothing";
}

TEST_F(ClothWindowToolsTest, ThePinBoxPinsFreeVerticesAndControlUnpinsOnlyPinnedOnes)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    view->SetTool(15);
    const vec2 outside = Scene(piece->GetMeshCentre3D()) + vec2(-200.f, -200.f);
    const vec2 middle = Scene(piece->GetMeshCentre3D()) + vec2(5.f, 3.f);
    const vec2 far = Scene(piece->GetMeshCentre3D()) + vec2(200.f, 200.f);
    const std::set<qint32> quarter = VerticesInside(*piece, outside, middle);
    const std::set<qint32> whole = VerticesInside(*piece, outside, far);
    ASSERT_FALSE(quarter.empty());

    const int steps = editor->curStackPos;
    Drag(outside, middle);
    EXPECT_EQ(PinnedVertices(*piece), quarter);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    // Without modifiers only the free vertices of a larger box get pins: none is pinned twice.
    Drag(outside, far);
    EXPECT_EQ(PinnedVertices(*piece), whole);
    std::size_t pins = 0;
    ForEachPatternPin(*piece, [&](Pin&) { ++pins; });
    EXPECT_EQ(pins, whole.size()) << "one pin per vertex";
    // Control over the quarter unpins it and leaves the rest.
    Drag(outside, middle, Qt::ControlModifier);
    std::set<qint32> rest;
    for (qint32 v : whole)
        if (quarter.count(v) == 0)
            rest.insert(v);
    EXPECT_EQ(PinnedVertices(*piece), rest);
    // The select box never takes pinned vertices.
    view->SetTool(13);
    Drag(outside, far);
    EXPECT_EQ(piece->selectedVertices, quarter);
}

TEST_F(ClothWindowToolsTest, VerticesBehindAnotherLayerOfClothAreNotTaken)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    Pattern* piece = draped[0];
    // The second piece hangs 100 mm in front of the first, over its left half.
    const vec3 centre = piece->GetMeshCentre3D();
    const vec3 right = Normalized3(camera->GetPlacement().GetColumn(0));
    const vec3 shift = normal * 100.f - right * 100.f;
    std::vector<float>& front = draped[1]->positions3D;
    front = piece->positions3D;
    for (std::size_t i = 0; i + 2 < front.size(); i += 3) {
        front[i] += shift.x;
        front[i + 1] += shift.y;
        front[i + 2] += shift.z;
    }
    view->SetTool(13);
    const vec2 outside = Scene(centre) + vec2(-250.f, -250.f);
    const vec2 far = Scene(centre) + vec2(250.f, 250.f);
    Drag(outside, far);
    ASSERT_FALSE(piece->selectedVertices.empty()) << "the right half shows";
    EXPECT_FALSE(draped[1]->selectedVertices.empty()) << "the front layer shows";
    // The front layer's right edge lies on the first piece's centre line as seen from the camera,
    // a little right of it by the perspective: vertices well left of that line are hidden.
    const float split = Scene(centre).x;
    bool rightEdge = false;
    for (qint32 v : piece->selectedVertices) {
        EXPECT_GT(SceneOfVertex(*piece, v).x, split - 2.f) << "vertex " << v << " is behind the front layer";
        rightEdge = rightEdge || SceneOfVertex(*piece, v).x > Scene(centre + right * 99.f).x;
    }
    EXPECT_TRUE(rightEdge) << "the vertices on the silhouette at the right edge are taken";
}

// A draped piece is not flat: over folds and bumps every vertex that faces the camera is taken
// by a box around the piece, the crests that stand out of their neighbours and the slopes that
// turn away from the camera included.
TEST_F(ClothWindowToolsTest, ABoxOverAFoldedPieceTakesEveryVertexInside)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    const vec3 centre = piece->GetMeshCentre3D();
    const std::vector<float> flatPositions = piece->positions3D;
    view->SetTool(13);
    const vec2 outside = Scene(centre) + vec2(-250.f, -250.f);
    const vec2 far = Scene(centre) + vec2(250.f, 250.f);
    // Fold height and wavelengths across and along the piece, in millimetres.
    const struct
    {
        float height;
        float across;
        float along;
    } folds[] = {{12.f, 17.f, 13.f}, {30.f, 9.f, 11.f}, {4.f, 5.f, 7.f}};
    for (const auto& fold : folds) {
        std::vector<float>& p = piece->positions3D;
        p = flatPositions;
        for (std::size_t v = 0; v < piece->GetVertexCount(); ++v) {
            const vec2 flat = piece->positions[v];
            const float lift = fold.height * std::sin(flat.x / fold.across) * std::cos(flat.y / fold.along);
            for (int k = 0; k < 3; ++k)
                p[3 * v + std::size_t(k)] += normal[k] * lift;
        }
        Drag(outside, far);
        std::set<qint32> missing;
        for (int v = 0; v < static_cast<int>(piece->GetVertexCount()); ++v)
            if (piece->selectedVertices.count(v) == 0)
                missing.insert(v);
        EXPECT_TRUE(missing.empty()) << missing.size() << " of " << piece->GetVertexCount()
                                     << " left out under a fold of height " << fold.height;
    }
}

TEST_F(ClothWindowToolsTest, TheFlatPatternsTakeTheSameBoxInTheTwoDWindow)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    // The 3D window's box tool puts the 2D window into mode 35.
    view->SetTool(13);
    ASSERT_EQ(editor->GetEditMode(), 35);
    auto* tool = dynamic_cast<PatternWindowEditClothWindowAction*>(editor->m_ToolAction.get());
    ASSERT_NE(tool, nullptr) << "mode 35 has its 2D tool";
    // The flat piece spans 0..200 mm: a box over its lower left quarter, in world millimetres.
    std::set<qint32> quarter;
    const auto& flat = piece->Mesh2D::positions;
    for (std::size_t v = 0; v < flat.size(); ++v)
        if (flat[v].x > -10.f && flat[v].x < 101.f && flat[v].y > -10.f && flat[v].y < 101.f)
            quarter.insert(static_cast<qint32>(v));
    ASSERT_FALSE(quarter.empty());
    int cursor = 0;
    bool firstMove = false;
    const int steps = editor->curStackPos;
    tool->MousePress(vec2(-10.f, -10.f), false, 0, &cursor);
    EXPECT_EQ(cursor, 79) << "the plain box cursor";
    tool->MouseMove(vec2(50.f, 50.f), true, 0, &cursor, &firstMove);
    tool->MouseMove(vec2(101.f, 101.f), true, 0, &cursor, &firstMove);
    tool->MouseRelease(vec2(101.f, 101.f), vec2(111.f, 111.f), nullptr);
    EXPECT_EQ(piece->selectedVertices, quarter);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_TRUE(tool->outline.points.empty());
    // Control removes them again.
    tool->MousePress(vec2(-10.f, -10.f), false, Qt::ControlModifier, &cursor);
    EXPECT_EQ(cursor, 81);
    tool->MouseMove(vec2(101.f, 101.f), true, Qt::ControlModifier, &cursor, &firstMove);
    tool->MouseRelease(vec2(101.f, 101.f), vec2(111.f, 111.f), nullptr);
    EXPECT_TRUE(piece->selectedVertices.empty());
    // The pinning lasso of mode 38 pins what it encloses.
    view->SetTool(16);
    ASSERT_EQ(editor->GetEditMode(), 38);
    auto* pinTool = dynamic_cast<PatternWindowEditClothWindowAction*>(editor->m_ToolAction.get());
    ASSERT_NE(pinTool, nullptr);
    EXPECT_EQ(pinTool->kind, 1);
    EXPECT_EQ(pinTool->outline.mode, SelectingTool3D::Lasso);
    pinTool->MousePress(vec2(-10.f, -10.f), false, 0, &cursor);
    for (const vec2& p : {vec2(101.f, -10.f), vec2(101.f, 101.f), vec2(-10.f, 101.f)})
        pinTool->MouseMove(p, true, 0, &cursor, &firstMove);
    pinTool->MouseRelease(vec2(-10.f, 101.f), vec2(), nullptr);
    EXPECT_EQ(PinnedVertices(*piece), quarter);
    // Leaving the vertex tools for another sends the 2D window back to its pattern mode.
    view->SetTool(17);
    EXPECT_EQ(editor->GetEditMode(), 9);
    EXPECT_EQ(editor->m_ToolAction, nullptr);
}

TEST_F(ClothWindowToolsTest, TheTwoDToolShowsTheCellOfEachSelectedVertex)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    view->SetTool(13);
    auto* tool = dynamic_cast<PatternWindowEditClothWindowAction*>(editor->m_ToolAction.get());
    ASSERT_NE(tool, nullptr);
    // The flat piece's vertex nearest to its middle, and one triangle around it.
    const auto& flat = piece->Mesh2D::positions;
    qint32 middle = 0;
    for (std::size_t v = 0; v < flat.size(); ++v)
        if (Length(flat[v] - vec2(100.f, 100.f)) < Length(flat[static_cast<std::size_t>(middle)] - vec2(100.f, 100.f)))
            middle = static_cast<qint32>(v);
    ASSERT_FALSE(piece->VertexTriangles.at(static_cast<std::size_t>(middle)).empty());
    const auto t = static_cast<std::size_t>(piece->VertexTriangles[static_cast<std::size_t>(middle)].front());
    const vec2 centroid = (flat[piece->Mesh2D::triangles[3 * t]] + flat[piece->Mesh2D::triangles[3 * t + 1]] +
                           flat[piece->Mesh2D::triangles[3 * t + 2]]) /
                          3.f;
    const vec2 at = flat[static_cast<std::size_t>(middle)];

    // The tool draws over the flat pieces, 0..200 mm shown on 400 pixels.
    QOpenGLFramebufferObject target(400, 400);
    const auto drawTool = [&]() {
        target.bind();
        glViewport(0, 0, 400, 400);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, 200.0, 0.0, 200.0, -1000.0, 1000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        tool->Draw();
        glFinish();
        QImage image = target.toImage();
        target.release();
        return image;
    };
    const auto pixelOf = [](const vec2& p) {
        return QPoint(static_cast<int>(p.x * 2.f), static_cast<int>(400.f - p.y * 2.f));
    };
    piece->selectedVertices.clear();
    const QImage without = drawTool();
    piece->selectedVertices = {middle};
    const QImage with = drawTool();
    ASSERT_EQ(with.size(), QSize(400, 400));
    // Most of the way from the vertex to the triangle's centre lies in the vertex's cell and turns
    // green; past the centre lies the next vertex's cell, which stays as it was.
    const QPoint inside = pixelOf(at + (centroid - at) * 0.8f);
    const QPoint beyond = pixelOf(at + (centroid - at) * 1.3f);
    EXPECT_NE(with.pixel(inside), without.pixel(inside));
    EXPECT_GT(qGreen(with.pixel(inside)), qRed(with.pixel(inside)));
    EXPECT_EQ(with.pixel(beyond), without.pixel(beyond));
    piece->selectedVertices.clear();

    // The vertex the pointer rests on is marked with a red point.
    piece->m_HasMarkedVertex = true;
    piece->m_MarkedVertex = middle;
    const QImage marked = drawTool();
    EXPECT_EQ(qRed(marked.pixel(pixelOf(at))), 255);
    EXPECT_EQ(qGreen(marked.pixel(pixelOf(at))), 0);
    piece->m_HasMarkedVertex = false;
    EXPECT_EQ(drawTool().pixel(pixelOf(at)), without.pixel(pixelOf(at))) << "only while the mark stands";
}

TEST_F(ClothWindowToolsTest, TwoPressesOnTheGarmentMakeOneTackAndUndoTakesItAway)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    view->SetTool(20);
    auto* tool = dynamic_cast<AvatarWindowTackAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 a = Scene(draped[0]->GetMeshCentre3D());
    const vec2 b = Scene(draped[1]->GetMeshCentre3D());
    const std::size_t before = editor->bastings.size();
    const int steps = editor->curStackPos;

    // A press on empty space after the first end cancels it.
    Drag(a, a);
    ASSERT_EQ(tool->first.pattern, draped[0]);
    EXPECT_TRUE(tool->IsBusy());
    Drag(vec2(5.f, 5.f), vec2(5.f, 5.f));
    EXPECT_FALSE(tool->first.IsSet());

    Drag(a, a);
    Hover(b);
    ASSERT_EQ(tool->hover.pattern, draped[1]);
    Drag(b, b);
    ASSERT_EQ(editor->bastings.size(), before + 1);
    const auto* tack = dynamic_cast<const Tack*>(editor->bastings.back());
    ASSERT_NE(tack, nullptr);
    ASSERT_EQ(tack->firstEnds.size(), 1u);
    EXPECT_EQ(tack->firstEnds[0].pattern, draped[0]);
    EXPECT_EQ(tack->secondEnds[0].pattern, draped[1]);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_FALSE(tool->IsBusy());
    editor->Undo();
    EXPECT_EQ(editor->bastings.size(), before);
}

TEST_F(ClothWindowToolsTest, TheSceneShowsTheArrangementVolumes)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    auto* pan = new Pan;
    pan->SetHeight(40.f);
    pan->SetRadiusX(300.f);
    pan->SetRadiusY(300.f);
    const vec3 centre = draped.front()->GetMeshCentre3D() + normal * 50.f;
    pan->Translate(centre - pan->GetPosition());
    const QImage without = DrawFrame();
    Library::SetCurrentPans({pan});
    const QImage with = DrawFrame();
    Library::SetCurrentPans({});
    ASSERT_EQ(with.size(), QSize(800, 600));
    // The band crosses the row through the volume's centre, seen from its side or along its axis.
    const int y = std::clamp(static_cast<int>(Scene(centre).y), 3, 596);
    bool differs = false;
    for (int dy = -3; dy <= 3 && !differs; ++dy)
        for (int x = 0; x < 800 && !differs; ++x)
            differs = with.pixel(x, y + dy) != without.pixel(x, y + dy);
    EXPECT_TRUE(differs) << "the volume's band is drawn across row " << y;
}

} // namespace cloth_window_tools_test

namespace cloth_window_tools_test {

TEST_F(ClothWindowToolsTest, AGarmentPointAndABodyPointMakeOneTackOnTheAvatar)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f});
    ASSERT_EQ(draped.size(), 1u);
    Pattern* piece = draped.front();
    const vec3 centre = piece->GetMeshCentre3D();
    const vec3 right = Normalized3(camera->GetPlacement().GetColumn(0));
    AddBody(centre + right * 400.f, 150.f);
    view->SetTool(21);
    auto* tool = dynamic_cast<AvatarWindowTackOnAvatarAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const vec2 onPiece = Scene(centre);
    const vec2 onBody = Scene(centre + right * 400.f);
    const std::size_t before = editor->bastings.size();
    const int steps = editor->curStackPos;

    // The garment point first; a press on the body before any hover of it forgets the choice.
    Drag(onPiece, onPiece);
    ASSERT_TRUE(tool->garment.IsSet());
    Drag(onBody, onBody);
    EXPECT_FALSE(tool->IsBusy()) << "no avatar point was hovered";

    Drag(onPiece, onPiece);
    Hover(onBody);
    ASSERT_TRUE(tool->hoverAvatar.OnBody());
    // The garment shows see-through while its point is chosen, and gets its opacity back.
    const float opacity = fabric.GetOpacity();
    DrawFrame();
    EXPECT_EQ(fabric.GetOpacity(), opacity);
    Drag(onBody, onBody);
    ASSERT_EQ(editor->bastings.size(), before + 1);
    const auto* tack = dynamic_cast<const TackOnAvatar*>(editor->bastings.back());
    ASSERT_NE(tack, nullptr);
    ASSERT_EQ(tack->avatarEnds.size(), 1u);
    const SolidParametricPoint& end = tack->avatarEnds.front();
    EXPECT_FALSE(end.onAvatar) << "on the body, not on a tape";
    const std::vector<Mesh*>& bodies = Library::GetClothController()->GetCollisionBodies();
    ASSERT_GE(end.meshIndex, 0);
    ASSERT_LT(static_cast<std::size_t>(end.meshIndex), bodies.size());
    const Mesh* body = bodies[static_cast<std::size_t>(end.meshIndex)];
    EXPECT_EQ(body->triangleCount, 2u) << "the avatar's body, not the ground";
    EXPECT_EQ(end.meshTriangleCount, static_cast<qint32>(body->triangleCount));
    EXPECT_EQ(end.meshVertexCount, static_cast<qint32>(body->vertexCount));
    EXPECT_EQ(tack->patternEnds.front().pattern, piece);
    EXPECT_EQ(editor->curStackPos, steps + 1);
    EXPECT_FALSE(tool->IsBusy());
}

TEST_F(ClothWindowToolsTest, DraggingATacksEndMovesItAsOneUndoStep)
{
    const std::vector<Pattern*> draped = MakeGarment({0.f, 300.f});
    ASSERT_EQ(draped.size(), 2u);
    // A tack from the first piece's centre to the second's.
    view->SetTool(20);
    const vec2 a = Scene(draped[0]->GetMeshCentre3D());
    const vec2 b = Scene(draped[1]->GetMeshCentre3D());
    Drag(a, a);
    Hover(b);
    Drag(b, b);
    ASSERT_FALSE(editor->bastings.empty());
    auto* tack = dynamic_cast<Tack*>(editor->bastings.back());
    ASSERT_NE(tack, nullptr);
    const vec3 firstBefore = tack->firstEnds.front().GetPosition3D();

    view->SetTool(22);
    auto* tool = dynamic_cast<AvatarWindowEditBastingAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tabTarget, 22);
    // Press on the first end and drag it 40 pixels up, still on the first piece.
    const vec2 to = a + vec2(0.f, -40.f);
    const int steps = editor->curStackPos;
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    view->OnMousePress(a, a);
    ASSERT_EQ(tool->pickedBasting, tack);
    EXPECT_EQ(tack->selectedPart, 0) << "the first end was pressed";
    EXPECT_TRUE(tack->IsSelected());
    for (int step = 1; step <= 4; ++step)
        view->OnMouseMove(a + (to - a) * (static_cast<float>(step) / 4.f));
    EXPECT_TRUE(tool->IsBusy());
    view->OnMouseRelease(to, to, CurrentInputState::LeftButton);
    CurrentInputState::Get().buttons = 0;
    EXPECT_FALSE(tool->IsBusy());
    const ParametricPoint& moved = tack->firstEnds.front();
    const vec2 movedOnScreen = Scene(moved.GetPosition3D());
    EXPECT_NEAR(movedOnScreen.x, to.x, 3.f);
    EXPECT_NEAR(movedOnScreen.y, to.y, 3.f);
    // The new tack was selected already: the press changes no selection, the move is one step.
    EXPECT_EQ(editor->curStackPos, steps + 1);
    editor->Undo();
    const vec3 restored = tack->firstEnds.front().GetPosition3D();
    EXPECT_NEAR(Length(restored - firstBefore), 0.f, 0.5f);
}

} // namespace cloth_window_tools_test
