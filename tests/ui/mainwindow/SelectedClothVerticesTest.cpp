// Cloth vertices chosen with the 3D window's mesh selection tool show their cells on the cloth, on a
// piece drawn in the 2D window as on a piece brought in from an OBJ model (File > Import (Add) > OBJ
// To Garment), whose cloth keeps the model's own vertices and triangles apart from its flat 2D ones.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"
#include "PatternFileTexts.h"

#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/shape/MatMesh.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

using namespace Velira;

namespace selected_cloth_vertices_test {

class SelectedClothVertices : public garment_on_screen::GarmentOnScreen
{
protected:
    static vec3 At(const Pattern& piece, qint32 v)
    {
        const std::size_t i = 3 * std::size_t(v);
        return vec3(piece.positions3D[i], piece.positions3D[i + 1], piece.positions3D[i + 2]);
    }
    // The piece's vertex whose 3D place is nearest to the middle of its cloth.
    static qint32 MiddleVertex(const Pattern& piece)
    {
        const vec3 centre = piece.GetMeshCentre3D();
        qint32 best = -1;
        float nearest = 1e30f;
        for (quint32 v = 0; 3 * std::size_t(v) + 2 < piece.positions3D.size(); ++v) {
            const vec3 p = At(piece, qint32(v));
            const float d = Length(p - centre);
            if (d < nearest) {
                nearest = d;
                best = qint32(v);
            }
        }
        return best;
    }
    // The pixels of the selected vertices' green around the point of the scene in the 3D window as
    // the screen shows it.
    int GreenPixelsNear(const vec3& at, const QString& name) const
    {
        VeliraTest::PointAt(window->view3DWidget, QPoint(window->view3DWidget->width() - 5, 5));
        const QImage shot = ScreenShot(window->view3DWidget, name);
        const QPoint centre = OnStage(at);
        int count = 0;
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor pixel = shot.pixelColor(p);
                count += pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40 ? 1 : 0;
            }
        return count;
    }
    // A small box dragged with the mesh selection tool about the point of the scene.
    void BoxAbout(const vec3& at) const
    {
        QWidget* stage = window->view3DWidget;
        const QPoint from = OnStage(at) - QPoint(9, 9);
        VeliraTest::PointAt(stage, from + QPoint(0, 3));
        VeliraTest::PointAt(stage, from);
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step) {
            VeliraTest::PointAt(stage, from + QPoint(18, 18) * step / 6, Qt::LeftButton);
            QTest::qWait(20);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, from + QPoint(18, 18));
        QTest::qWait(100);
    }
    // A panel standing before the avatar, six squares by six of 80 mm, brought in with File >
    // Import (Add) > OBJ To Garment.
    CurvedPattern* ImportPanel(const QTemporaryDir& folder)
    {
        QByteArray obj;
        for (int j = 0; j <= 6; ++j)
            for (int i = 0; i <= 6; ++i)
                obj += QStringLiteral("v %1 %2 400\n").arg(-240 + 80 * i).arg(900 + 80 * j).toLatin1();
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 6; ++i) {
                const int a = j * 7 + i + 1;
                obj += QStringLiteral("f %1 %2 %3\nf %1 %3 %4\n").arg(a).arg(a + 1).arg(a + 8).arg(a + 7).toLatin1();
            }
        QImage dialog;
        QImage options;
        double scale = 0.0;
        const std::size_t before = editor->patterns.size();
        MainWindowScreen::AnswerFileDialog(PatternFileTexts::WriteFile(folder, QStringLiteral("panel.obj"), obj),
                                           QStringLiteral("selected_cloth_vertices_obj"), dialog);
        MainWindowScreen::AnswerImportOptions(true, options, scale, QStringLiteral("selected_cloth_vertices_options"));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOBJ_to_Garment);
        if (!QTest::qWaitFor([&] { return editor->patterns.size() == before + 1; }, 5000))
            return nullptr;
        return dynamic_cast<CurvedPattern*>(editor->patterns.back());
    }
    // A new garment: a rectangle of 400 x 500 mm drawn with the rectangle tool, the panel brought in
    // beside it, and the 3D window's mesh selection tool chosen from its entry.
    void StartWithBothPiecesAndTheMeshTool(const QTemporaryDir& folder, Pattern*& drawn, CurvedPattern*& panel)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        drawn = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 400, 500);
        ASSERT_NE(drawn, nullptr);
        panel = ImportPanel(folder);
        ASSERT_NE(panel, nullptr) << "the panel came in";
        UseCommand(window->ui.actionBox_Selecting_Tool);
        ASSERT_EQ(MatMesh::currentToolId, 13);
    }
    // The view brought nearer to the pixel of the 3D window: a drag with the middle button (the
    // first start's panning) takes it to the window's middle, then the mouse wheel is turned
    // towards the screen, notch by notch.
    void ZoomInAt(QPoint at, int notches) const
    {
        QWidget* stage = window->view3DWidget;
        if (notches == 0)
            return;
        const QPoint middle = stage->rect().center();
        VeliraTest::PointAt(stage, at);
        QTest::mousePress(stage, Qt::MiddleButton, Qt::NoModifier, at);
        for (int step = 1; step <= 6; ++step) {
            VeliraTest::PointAt(stage, at + (middle - at) * step / 6, Qt::MiddleButton);
            QTest::qWait(20);
        }
        QTest::mouseRelease(stage, Qt::MiddleButton, Qt::NoModifier, middle);
        for (int k = 0; k < notches; ++k) {
            QWheelEvent wheel(QPointF(at), stage->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(stage, &wheel);
            QTest::qWait(20);
        }
    }
};

TEST_F(SelectedClothVertices, ABoxedVertexShowsItsCellOnADrawnAndOnAnImportedPiece)
{
    QTemporaryDir folder;
    Pattern* drawn = nullptr;
    CurvedPattern* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithBothPiecesAndTheMeshTool(folder, drawn, panel));
    ASSERT_EQ(panel->GetVertexCount(), 49u) << "the model's own vertices";

    // The cloth's edges show over the pieces, the panel's too, each of its upright edges between two
    // rows of the model's vertices.
    VeliraTest::PointAt(window->view3DWidget, QPoint(window->view3DWidget->width() - 5, 5));
    const QImage edges = ScreenShot(window->view3DWidget, QStringLiteral("selected_cloth_vertices_edges"));
    int shownEdges = 0;
    for (qint32 j = 0; j < 6; ++j)
        for (qint32 i = 0; i <= 6; ++i) {
            const QPoint middle = OnStage((At(*panel, 7 * j + i) + At(*panel, 7 * (j + 1) + i)) * 0.5f);
            bool shown = false;
            for (int dx = -2; dx <= 2 && !shown; ++dx) {
                const QPoint p = middle + QPoint(dx, 0);
                shown = edges.rect().contains(p) && QColor(edges.pixel(p)).lightness() < 225;
            }
            shownEdges += shown ? 1 : 0;
        }
    EXPECT_GE(shownEdges, 36) << "of the panel's 42 upright edges";
    for (Pattern* piece : {drawn, static_cast<Pattern*>(panel)}) {
        SCOPED_TRACE(piece == drawn ? "drawn" : "imported");
        const qint32 vertex = MiddleVertex(*piece);
        ASSERT_GE(vertex, 0);
        const vec3 at = At(*piece, vertex);
        ASSERT_TRUE(window->view3DWidget->rect().contains(OnStage(at))) << "the 3D window shows the piece";
        const int before = GreenPixelsNear(at, QStringLiteral("selected_cloth_vertices_before"));
        BoxAbout(at);
        EXPECT_EQ(piece->selectedVertices.count(vertex), 1u) << "the vertex in the box";
        EXPECT_GT(GreenPixelsNear(at, QStringLiteral("selected_cloth_vertices_after")), before + 20)
            << "its cell shows around it";
    }
}

// Cloth vertices boxed in the 3D window, then a click with Edit Pattern on a corner of the piece in
// the 2D window, and the same again on another corner: each new pick starts from nothing, so the 3D
// window no longer shows the vertices' cells. The click cleared only the elements' flags, and the
// cells stayed green.
TEST_F(SelectedClothVertices, AClickOnAPieceInThe2DWindowLeavesNoClothVertexChosen)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* drawn = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 400, 500);
    ASSERT_NE(drawn, nullptr);
    const qint32 vertex = MiddleVertex(*drawn);
    ASSERT_GE(vertex, 0);
    const vec3 at = At(*drawn, vertex);
    ASSERT_TRUE(window->view3DWidget->rect().contains(OnStage(at))) << "the 3D window shows the piece";
    const int unchosen = GreenPixelsNear(at, QStringLiteral("cloth_vertices_2d_click_before"));
    for (const std::size_t cornerIndex : {std::size_t(0), std::size_t(2)}) {
        SCOPED_TRACE(cornerIndex);
        UseCommand(window->ui.actionBox_Selecting_Tool);
        ASSERT_EQ(MatMesh::currentToolId, 13);
        BoxAbout(at);
        ASSERT_EQ(drawn->selectedVertices.count(vertex), 1u) << "the vertex in the box";
        ASSERT_GT(GreenPixelsNear(at, QStringLiteral("cloth_vertices_2d_click_boxed")), unchosen + 20);

        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));
        ASSERT_LT(cornerIndex, drawn->m_PointList.size());
        Point* corner = drawn->m_PointList[cornerIndex];
        const QPoint onSheet = OnSheet(drawn->GetGlobalMatrix().TransformPoint(corner->position));
        VeliraTest::PointAt(sheet, onSheet);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onSheet);
        QTest::qWait(100);
        EXPECT_TRUE(corner->IsSelected()) << "the click picked the corner";
        EXPECT_TRUE(drawn->selectedVertices.empty());
        EXPECT_LE(GreenPixelsNear(at, QStringLiteral("cloth_vertices_2d_click_after")), unchosen + 5)
            << "the cells are no longer shown";
    }
}

TEST_F(SelectedClothVertices, AClickOnTheVertexLitUnderThePointerChoosesItOnADrawnAndOnAnImportedPiece)
{
    QTemporaryDir folder;
    Pattern* drawn = nullptr;
    CurvedPattern* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithBothPiecesAndTheMeshTool(folder, drawn, panel));
    QWidget* const stage = window->view3DWidget;
    // The panel's vertices lie 80 mm apart, far enough on the screen to be told apart as they are
    // shown; the drawn piece's lie 20 mm apart, and the view is brought nearer first.
    for (const auto& [piece, notches] : {std::pair<Pattern*, int>{panel, 0}, std::pair<Pattern*, int>{drawn, 18}}) {
        SCOPED_TRACE(piece == drawn ? "drawn" : "imported");
        const qint32 vertex = MiddleVertex(*piece);
        ASSERT_GE(vertex, 0);
        ZoomInAt(OnStage(At(*piece, vertex)), notches);
        const QPoint at = OnStage(At(*piece, vertex));
        ASSERT_TRUE(stage->rect().contains(at)) << "the 3D window shows the piece";
        const int before = GreenPixelsNear(At(*piece, vertex), QStringLiteral("lit_cloth_vertex_before"));
        VeliraTest::PointAt(stage, at + QPoint(0, 4));
        VeliraTest::PointAt(stage, at);
        ASSERT_TRUE(piece->Hovered) << "the vertex under the pointer lights up";
        ASSERT_EQ(piece->HoveredVertex, vertex);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
        EXPECT_EQ(piece->selectedVertices, std::set<qint32>{vertex}) << "the click chose it";
        EXPECT_GT(GreenPixelsNear(At(*piece, vertex), QStringLiteral("lit_cloth_vertex_after")), before + 20)
            << "its cell shows around it";
    }
}

// A piece clicked in the 3D window and flipped with Ctrl+G (Flip Horizontally) turns whole; Undo
// with the box selection tool chosen since turns the piece back whole too, where that tool turns
// only chosen vertices.
TEST_F(SelectedClothVertices, UndoOfAFlipTurnsThePieceBackWholeWithAVertexToolInHand)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 400, 500);
    ASSERT_NE(piece, nullptr);
    const std::vector<float> laid = piece->positions3D;
    ASSERT_FALSE(laid.empty());
    const vec3 centre = piece->GetMeshCentre3D();
    const qint32 corner = 0;
    UseCommand(window->ui.actionMove_Pattern);
    ASSERT_EQ(MatMesh::currentToolId, 0);
    ClickStage(OnStage(centre) + QPoint(15, 25));
    ASSERT_TRUE(piece->IsSelected()) << "the click picked the piece";
    QWidget* stage = window->view3DWidget;
    stage->setFocus();
    QTest::keyClick(stage, Qt::Key_G, Qt::ControlModifier);
    QTest::qWait(100);
    const vec3 flipped = At(*piece, corner);
    const vec3 before(laid[0], laid[1], laid[2]);
    ASSERT_GT(Length(flipped - before), 50.f) << "Flip Horizontally turned the piece";

    UseCommand(window->ui.actionBox_Selecting_Tool);
    ASSERT_EQ(MatMesh::currentToolId, 13);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    float furthest = 0.f;
    for (std::size_t v = 0; 3 * v + 2 < laid.size(); ++v)
        furthest =
            std::max(furthest, Length(At(*piece, qint32(v)) - vec3(laid[3 * v], laid[3 * v + 1], laid[3 * v + 2])));
    EXPECT_LT(furthest, 0.5f) << "every vertex back where it was";
    ExpectNoBox();
}

// Q in the 3D window pins the cloth vertices boxed with Select Mesh (Box) and Q again takes the pins
// off; with no vertex selected Q still chooses Select/Move. The main window's Select/Move shortcut
// took every Q, so that no vertex was ever pinned.
TEST_F(SelectedClothVertices, QPinsTheSelectedVerticesAndQAgainUnpinsThem)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* piece = DrawRectangle(QPoint(sheet->width() / 2, sheet->height() / 2), 400, 500);
    ASSERT_NE(piece, nullptr);
    const qint32 vertex = MiddleVertex(*piece);
    ASSERT_GE(vertex, 0);
    const vec3 at = At(*piece, vertex);
    QWidget* stage = window->view3DWidget;

    UseCommand(window->ui.actionBox_Selecting_Tool);
    ASSERT_EQ(MatMesh::currentToolId, 13);
    ClickStage(QPoint(stage->width() - 30, 30));
    ASSERT_TRUE(piece->selectedVertices.empty());
    PressKey(Qt::Key_Q);
    EXPECT_EQ(MatMesh::currentToolId, 0) << "with nothing selected Q chooses Select/Move";

    UseCommand(window->ui.actionBox_Selecting_Tool);
    ASSERT_EQ(MatMesh::currentToolId, 13);
    BoxAbout(at);
    ASSERT_EQ(piece->selectedVertices.count(vertex), 1u) << "the vertex in the box";
    PressKey(Qt::Key_Q);
    EXPECT_EQ(MatMesh::currentToolId, 13) << "Q keeps the tool";
    EXPECT_TRUE(piece->IsVertexPinned(vertex)) << "Q pins the vertex";
    PressKey(Qt::Key_Q);
    EXPECT_EQ(MatMesh::currentToolId, 13) << "Q keeps the tool";
    EXPECT_FALSE(piece->IsVertexPinned(vertex)) << "Q again takes the pin off";
    ExpectNoBox();
}

// The tack tool takes its ends on the cloth, not on a pin: a click on a vertex pinned with Pin (Box)
// gives no end, so the tack goes between the points of the two pieces clicked after it. The click
// on the pin made the tack's first end there.
TEST_F(SelectedClothVertices, ATackTakesNoEndOnAPinnedVertex)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* left = DrawRectangle(sheet->rect().center() - QPoint(sheet->width() / 5, 0), 300, 400);
    Pattern* right = DrawRectangle(sheet->rect().center() + QPoint(sheet->width() / 5, 0), 300, 400);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const qint32 vertex = MiddleVertex(*left);
    ASSERT_GE(vertex, 0);
    UseCommand(window->ui.actionBox_Pinning_Tool);
    BoxAbout(At(*left, vertex));
    ASSERT_TRUE(left->IsVertexPinned(vertex)) << "the box pinned the vertex";
    // Halfway from the pinned middle to a corner: cloth with no pin near.
    const vec3 offPin = (At(*left, vertex) + At(*left, 0)) * 0.5f;
    for (quint32 v = 0; 3 * std::size_t(v) + 2 < left->positions3D.size(); ++v)
        if (left->IsVertexPinned(qint32(v)))
            ASSERT_GT(Length(At(*left, qint32(v)) - offPin), 40.f) << "no pin near the second click";

    UseCommand(window->ui.actionTack);
    const std::size_t before = editor->bastings.size();
    ClickStage(OnStage(At(*left, vertex)));
    ClickStage(OnStage(right->GetMeshCentre3D()));
    EXPECT_EQ(editor->bastings.size(), before) << "the pin gave no end";
    ClickStage(OnStage(offPin));
    ASSERT_EQ(editor->bastings.size(), before + 1) << "the two pieces' points make the tack";
    const auto* tack = dynamic_cast<const Tack*>(editor->bastings.back());
    ASSERT_NE(tack, nullptr);
    ASSERT_EQ(tack->firstEnds.size(), 1u);
    ASSERT_EQ(tack->secondEnds.size(), 1u);
    EXPECT_EQ(tack->firstEnds.front().pattern, right);
    EXPECT_EQ(tack->secondEnds.front().pattern, left);
    ExpectNoBox();
}

} // namespace selected_cloth_vertices_test
