// What the windows of the started program show follows the work, whichever way the work changed: the
// move gizmo goes with the selection, the 2D window's length label with the lines it sums, the 3D
// camera comes back from a save's picture, the fabric list marks the fabric the selected piece
// wears, the overlay panels fold back after an export, Show Garment shows and hides the garment.
// Each is checked in the windows' drawn pictures as well as in the program's state.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "support/ModalDialogs.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "support/WindowFrame.h"
#include "support/WindowInput.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/SwatchItemWidget.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Velira;
using namespace WidgetShots;

namespace windows_follow_the_work_test {

// The gizmo's handles are drawn in pure red, green and blue; nothing else of the scene is.
int GizmoPixels(const QImage& frame, const QRect& area)
{
    int count = 0;
    for (const QColor& handle : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)})
        count += PixelsNear(frame, area, handle, 40);
    return count;
}

// The pixels of the area that differ between two pictures of the same size.
int Differing(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// The middle of the piece's cloth in the scene.
vec3 ClothMiddle(const Pattern& piece)
{
    vec3 sum;
    const std::size_t n = piece.positions3D.size() / 3;
    for (std::size_t i = 0; i < n; ++i)
        sum += vec3(piece.positions3D[3 * i], piece.positions3D[3 * i + 1], piece.positions3D[3 * i + 2]);
    return n > 0 ? sum * (1.f / float(n)) : sum;
}

class WindowsFollowTheWork : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The shipped avatar on the shipped backdrop: the garment's white shows against the grey.
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        StartWithNewGarment(editor, sheet);
        ASSERT_FALSE(HasFatalFailure());
        stage = window->view3DWidget;
    }
    // The 3D window's picture as it drew it last.
    QImage Stage(const QString& name) const
    {
        window->GetView3D()->Redraw(true);
        return WindowFrame(window->view3DWidget, name);
    }
    QImage Sheet(const QString& name) const
    {
        window->Redraw2DView();
        return WindowFrame(window->view2DWidget, name);
    }
    // A click of the left button in the 3D window, as the hand gives it: the move there first.
    void ClickStage(QPoint at)
    {
        QTest::mouseMove(stage, at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    }
    void ClickSheet(QPoint at)
    {
        QTest::mouseMove(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    }

    // File > Import > OBJ of a cube 2 m wide, as a mesh avatar; the avatar's skin. The wheel turned
    // back a few notches: the 3D window shows room on both sides of the cube.
    void ImportTheCube(SkinController*& skin)
    {
        skin = nullptr;
        const QString path = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/default-cube.obj"));
        ASSERT_TRUE(QFileInfo::exists(path));
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("follow-cube-file"), shot);
        bool asked = false;
        VeliraTest::WhenShownLater<DialogImportOBJ>(
            [](DialogImportOBJ& options) {
                QTest::mouseClick(options.rb_m, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(options.rb_m->height() / 2, options.rb_m->height() / 2));
                QTest::mouseClick(options.okButton, Qt::LeftButton);
            },
            asked);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportOBJ);
        ASSERT_TRUE(asked) << "the import's options were asked";
        AvatarRoot* cube = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_TRUE(cube != nullptr && cube->modelPath == path) << "the cube is the avatar";
        skin = cube->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        ASSERT_NEAR(skin->boundsMax.x - skin->boundsMin.x, 2000.f, 1.f);
        const QPoint view = stage->rect().center();
        for (int notch = 0; notch < 4; ++notch) {
            QWheelEvent wheel(QPointF(view), stage->mapToGlobal(QPointF(view)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(stage, &wheel);
            QTest::qWait(30);
        }
    }

    // Cancels the next file dialog with its Cancel button, once it shows.
    static void CancelFileDialog()
    {
        QTimer::singleShot(20, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                CancelFileDialog();
                return;
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Cancel") && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }
    // Names the file in the next file dialog, once it shows.
    static void NameInFileDialog(const QString& path)
    {
        static QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("follow-file-dialog"), shot);
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    QWidget* stage = nullptr;
};

// A click on a piece in the 3D window shows the move gizmo on it; a click on nothing clears the
// selection and the gizmo with it, and turning the view brings no gizmo back.
TEST_F(WindowsFollowTheWork, TheMoveGizmoGoesWithTheSelection)
{
    Pattern* piece = DrawPiece(sheet->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.actionMove_Pattern);
    const QPoint on = OnStage(ClothMiddle(*piece));
    ASSERT_TRUE(stage->rect().contains(on));
    const QRect around(on - QPoint(150, 150), QSize(300, 300));
    ClickStage(on);
    ASSERT_TRUE(piece->IsSelected());
    EXPECT_GT(GizmoPixels(Stage(QStringLiteral("follow-gizmo-shown")), around), 100) << "the gizmo is drawn";

    ClickStage(QPoint(stage->width() - 40, 60));
    EXPECT_FALSE(piece->IsSelected());
    EXPECT_EQ(GizmoPixels(Stage(QStringLiteral("follow-gizmo-cleared")), around), 0);

    // The view turned with the right button, as a person turns it.
    const QPoint from(stage->width() / 2, stage->height() / 2);
    QTest::mouseMove(stage, from);
    QTest::mousePress(stage, Qt::RightButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(stage, from + QPoint(8 * step, 0));
        QTest::qWait(20);
    }
    QTest::mouseRelease(stage, Qt::RightButton, Qt::NoModifier, from + QPoint(48, 0));
    const QPoint turned = OnStage(ClothMiddle(*piece));
    EXPECT_EQ(
        GizmoPixels(Stage(QStringLiteral("follow-gizmo-turned")), QRect(turned - QPoint(150, 150), QSize(300, 300))),
        0);
    ExpectNoBox();
}

// A switch to another mode takes the selection with it; Ctrl+Z takes the switch back and gives the
// piece back selected, with the move gizmo on it again: the piece stays the one the tool works on
// across the switch. It lost its pick at the switch, and came back selected without a gizmo.
TEST_F(WindowsFollowTheWork, AModeSwitchUndoneGivesThePickedPieceItsGizmoBack)
{
    Pattern* piece = DrawPiece(sheet->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.actionMove_Pattern);
    const QPoint on = OnStage(ClothMiddle(*piece));
    ASSERT_TRUE(stage->rect().contains(on));
    const QRect around(on - QPoint(150, 150), QSize(300, 300));
    ClickStage(on);
    ASSERT_TRUE(piece->IsSelected());
    ASSERT_GT(GizmoPixels(Stage(QStringLiteral("follow-mode-gizmo-before")), around), 100) << "the gizmo is drawn";

    VLTitleBar* bar = frame->GetTitleBar();
    ChooseMode(bar->GetColorwayAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeColorway);
    EXPECT_FALSE(piece->IsSelected()) << "the switch takes the selection";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation) << "Ctrl+Z takes the switch back";
    EXPECT_TRUE(piece->IsSelected());
    EXPECT_TRUE(window->ui.actionMove_Pattern->isChecked());
    const QPoint back = OnStage(ClothMiddle(*piece));
    EXPECT_GT(
        GizmoPixels(Stage(QStringLiteral("follow-mode-gizmo-undone")), QRect(back - QPoint(150, 150), QSize(300, 300))),
        100)
        << "the gizmo is back on the piece";
    ExpectNoBox();
}

// Ctrl+Z in the 3D window takes back the step done on the piece under the gizmo, the piece staying
// selected, and the gizmo goes: after a drag of the gizmo's move handle and after Flip Horizontally.
// The main window's Undo took the key before the tool saw it, and the gizmo stayed on the piece.
TEST_F(WindowsFollowTheWork, CtrlZTakesTheStepBackAndHidesTheGizmo)
{
    Pattern* piece = DrawPiece(sheet->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.actionMove_Pattern);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const QPoint on = OnStage(ClothMiddle(*piece));
    ASSERT_TRUE(stage->rect().contains(on));
    const std::vector<float> laid = piece->positions3D;
    ASSERT_FALSE(laid.empty());
    // How far the furthest cloth vertex is from where the piece was laid.
    const auto moved = [&] {
        float furthest = 0.f;
        for (std::size_t i = 0; i + 2 < laid.size() && i + 2 < piece->positions3D.size(); i += 3)
            furthest = std::max(
                furthest, Length(vec3(piece->positions3D[i], piece->positions3D[i + 1], piece->positions3D[i + 2]) -
                                 vec3(laid[i], laid[i + 1], laid[i + 2])));
        return furthest;
    };
    const auto dragAMoveHandle = [&] {
        // The first place beside the gizmo's middle that lights a move handle up.
        const QPoint middle = OnStage(tool->pickCenter);
        QPoint grip;
        bool onHandle = false;
        for (int d = 12; d <= int(Gizmo::kSize) && !onHandle; d += 4)
            for (const QPoint& way : {QPoint(d, 0), QPoint(0, -d), QPoint(d, -d)}) {
                QTest::mouseMove(stage, middle + way + QPoint(0, 3));
                QTest::mouseMove(stage, middle + way);
                QTest::qWait(30);
                if (tool->gizmo.IsMoveHandle()) {
                    grip = middle + way;
                    onHandle = true;
                    break;
                }
            }
        ASSERT_TRUE(onHandle) << "a move handle of the gizmo";
        QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, grip);
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(stage, grip + QPoint(10 * step, -6 * step));
            QTest::qWait(20);
        }
        QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, grip + QPoint(80, -48));
        QTest::qWait(50);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a drag of the gizmo's move handle", dragAMoveHandle},
        {"Flip Horizontally", [&] { PressKey(Qt::Key_G, Qt::ControlModifier); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        ClickStage(on);
        ASSERT_TRUE(piece->IsSelected());
        const QRect around(on - QPoint(150, 150), QSize(300, 300));
        ASSERT_GT(GizmoPixels(Stage(QStringLiteral("follow-undo-gizmo-shown")), around), 100) << "the gizmo is drawn";
        step();
        ASSERT_GT(moved(), 10.f) << "the step moved the piece";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(50);
        EXPECT_LT(moved(), 0.5f) << "Ctrl+Z takes the step back";
        EXPECT_TRUE(piece->IsSelected()) << "only the step";
        EXPECT_EQ(GizmoPixels(Stage(QStringLiteral("follow-undo-gizmo-gone")), around), 0) << "the gizmo is gone";
    }
    ExpectNoBox();
}

// The move gizmo's plane square shows the axes of its plane: its outer edge across X is red and the
// one across Y green; the scale gizmo's triangle has its long edge in full yellow. Each gizmo is
// drawn on the piece clicked in the 3D window.
TEST_F(WindowsFollowTheWork, TheGizmoSquaresShowTheAxesOfTheirPlanes)
{
    Pattern* piece = DrawPiece(sheet->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.actionMove_Pattern);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Screen_Coordinate_Gizmo);
    const QPoint on = OnStage(ClothMiddle(*piece));
    ASSERT_TRUE(stage->rect().contains(on));
    ClickStage(on);
    ASSERT_TRUE(piece->IsSelected());
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->gizmo.kind, GizmoKind::Screen);
    // The screen gizmo stands upright on the window: its square spans 40 pixels right of and above
    // the centre.
    const QPoint centre = OnStage(tool->pickCenter);
    // The pixels around a point whose colour leads passes: the edges are drawn
    // smooth, so a line between two pixel columns leaves each of them only partly coloured.
    const auto leading = [](const QImage& shot, const QPoint& at, const std::function<bool(QColor)>& leads) {
        int count = 0;
        const QRect box = QRect(at - QPoint(3, 3), QSize(7, 7)) & shot.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += leads(shot.pixelColor(x, y)) ? 1 : 0;
        return count;
    };
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < c.red() - 40 && c.blue() < c.red() - 40; };
    const auto green = [](QColor c) {
        return c.green() > 200 && c.red() < c.green() - 40 && c.blue() < c.green() - 40;
    };
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 130; };
    const QImage moving = Stage(QStringLiteral("follow-gizmo-square"));
    EXPECT_GT(leading(moving, centre + QPoint(40, -20), red), 0) << "the square's edge across X";
    EXPECT_GT(leading(moving, centre + QPoint(20, -40), green), 0) << "the square's edge across Y";

    // The scale gizmo's entry sits in no menu; its command is the one the entry's connection runs.
    window->ui.actionScale_Gizmo->trigger();
    ASSERT_EQ(tool->gizmo.kind, GizmoKind::Scale);
    const QImage scaling = Stage(QStringLiteral("follow-gizmo-triangle"));
    EXPECT_GT(leading(scaling, centre + QPoint(20, -20), yellow), 0) << "the triangle's long edge";
    ExpectNoBox();
}

// Blender's default cube, 2 m across, imported as the avatar through File > Import > OBJ (in metres):
// a click on it with Select/Move shows the move gizmo on it, and its X arrow dragged to the right
// carries the cube along: the window draws it where it was moved, not where it stood; Ctrl+Z puts
// it back.
TEST_F(WindowsFollowTheWork, TheMoveGizmoCarriesAMeshAvatar)
{
    SkinController* skin = nullptr;
    ASSERT_NO_FATAL_FAILURE(ImportTheCube(skin));
    const vec3 low = skin->boundsMin;
    const vec3 high = skin->boundsMax;
    const vec3 middle = (low + high) * 0.5f;
    const QImage before = Stage(QStringLiteral("follow-cube-before"));

    Tool(window->ui.actionMove_Pattern);
    const QPoint on = OnStage(middle);
    ASSERT_TRUE(stage->rect().contains(on));
    const int steps = editor->curStackPos;
    ClickStage(on);
    auto* tool = dynamic_cast<AvatarWindowGizmoAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    auto* mesh = dynamic_cast<MatMesh*>(tool->GetPickedElement());
    ASSERT_TRUE(mesh != nullptr && mesh->IsSelected()) << "the click picks the cube's mesh";
    const QPoint centre = OnStage(tool->pickCenter);
    const QRect around(centre - QPoint(100, 100), QSize(200, 200));
    ASSERT_GT(GizmoPixels(Stage(QStringLiteral("follow-cube-gizmo")), around), 100) << "the gizmo is drawn";

    // The X arrow lights up under the mouse somewhere along it, past the plane square.
    QPoint grab;
    for (int dx = 45; dx <= 75 && grab.isNull(); dx += 3) {
        VeliraTest::PointAt(stage, centre + QPoint(dx, 0));
        QTest::qWait(20);
        if (tool->gizmo.activeHandle == GizmoHandle::MoveX)
            grab = centre + QPoint(dx, 0);
    }
    ASSERT_FALSE(grab.isNull()) << "the gizmo's X arrow lies right of its middle";
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 8; ++step) {
        VeliraTest::PointAt(stage, grab + QPoint(15 * step, 0), Qt::LeftButton);
        QTest::qWait(20);
    }
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, grab + QPoint(120, 0));
    EXPECT_EQ(editor->curStackPos, steps + 1) << "the move, with the click that picked the cube, is one step";
    const QImage moved = Stage(QStringLiteral("follow-cube-moved"));
    skin->UpdateBounds();
    const float carried = skin->boundsMin.x - low.x;
    EXPECT_GT(carried, 400.f) << "the cube went right";
    EXPECT_NEAR(skin->boundsMin.y, low.y, 1.f) << "along X only";
    EXPECT_NEAR(skin->boundsMin.z, low.z, 1.f) << "along X only";

    // The window with the avatar hidden, as Show Avatar hides it: the backdrop. A tenth of a metre
    // in from where the cube began the window shows it again; a tenth of a metre past where it ended
    // it shows the cube now.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarHide);
    const QImage hidden = Stage(QStringLiteral("follow-cube-hidden"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarHide);
    // On the cube's face towards the camera, which outlines it.
    const QPoint left = OnStage(vec3(low.x + 100.f, middle.y, high.z));
    const QPoint right = OnStage(vec3(high.x + 100.f, middle.y, high.z));
    for (const QPoint& at : {left, right})
        ASSERT_TRUE(stage->rect().contains(at) && before.rect().contains(at)) << at.x() << "," << at.y();
    EXPECT_NE(before.pixel(left), hidden.pixel(left)) << "the cube stood there";
    EXPECT_EQ(moved.pixel(left), hidden.pixel(left)) << "the cube left the place";
    EXPECT_EQ(before.pixel(right), hidden.pixel(right)) << "nothing stood there";
    EXPECT_NE(moved.pixel(right), hidden.pixel(right)) << "the cube is drawn where it went";

    // The skin follows its node on the window's next ticks.
    // The keys go to the main window once it is active again after the import's dialogs.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        skin->UpdateBounds();
        return std::abs(skin->boundsMin.x - low.x) < 1.f;
    })) << "Ctrl+Z puts the cube back";
    const QImage undone = Stage(QStringLiteral("follow-cube-undone"));
    EXPECT_EQ(undone.pixel(left), before.pixel(left));
    EXPECT_EQ(undone.pixel(right), before.pixel(right));
    ExpectNoBox();
}

// The 3D window's Edit Texture works on a piece or a print laid on it: a click on the avatar's
// mesh with it picks nothing, leaves the selection as it was and adds no undo step.
TEST_F(WindowsFollowTheWork, EditTextureLeavesTheAvatarsMeshAlone)
{
    SkinController* skin = nullptr;
    ASSERT_NO_FATAL_FAILURE(ImportTheCube(skin));
    const vec3 middle = (skin->boundsMin + skin->boundsMax) * 0.5f;
    // The move tool picks the cube's mesh there: the place is on the cube.
    Tool(window->ui.actionMove_Pattern);
    const QPoint on = OnStage(middle);
    ASSERT_TRUE(stage->rect().contains(on));
    ClickStage(on);
    auto* mover = dynamic_cast<AvatarWindowPickingBase*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(dynamic_cast<MatMesh*>(mover->GetPickedElement()), nullptr) << "the click reaches the cube";
    Library::DeselectAll();

    Tool(window->ui.actionEdit_Texture_3D);
    SelectionList before;
    Library::CollectSelectedElements(before);
    const int steps = editor->curStackPos;
    ClickStage(on);
    SelectionList after;
    Library::CollectSelectedElements(after);
    EXPECT_TRUE(IsSameSelection(before, after)) << "the selection stays as it was";
    for (const SelectedElement& chosen : after)
        EXPECT_EQ(dynamic_cast<MatMesh*>(chosen.GetElement()), nullptr) << "the avatar's mesh is not picked";
    EXPECT_EQ(editor->curStackPos, steps) << "no undo step";
    ExpectNoBox();
}

// The label beside the selected lines in the 2D window sums them as they are: an undo that takes a
// selection back changes it at once, and a new garment takes it away.
TEST_F(WindowsFollowTheWork, TheLengthLabelFollowsAnUndoAndANewGarment)
{
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    // Nothing, then the right side alone.
    ClickSheet(middle + QPoint(150, 150));
    EXPECT_FLOAT_EQ(editor->SelectedLineLength(), 0.f);
    ClickSheet(middle + QPoint(60, 0));
    const float side = editor->SelectedLineLength();
    ASSERT_GT(side, 0.f);

    // The whole piece: the label sums its outline.
    const QPoint inside = middle + QPoint(-20, -30);
    ClickSheet(inside);
    const float perimeter = editor->SelectedLineLength();
    EXPECT_GT(perimeter, 3.f * side);
    const QRect label(inside + QPoint(0, -30), QSize(200, 110));
    const QColor blue(10, 22, 190);
    const QImage whole = Sheet(QStringLiteral("follow-label-perimeter"));
    EXPECT_GT(PixelsNear(whole, label, blue, 40), 20) << "the label is drawn in blue beside the piece";

    // Ctrl+Z takes the selection back to the side alone: the label is its length now.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(editor->SelectedLineLength(), side);
    const QImage undone = Sheet(QStringLiteral("follow-label-undone"));
    EXPECT_GT(PixelsNear(undone, label, blue, 40), 20);
    EXPECT_GT(Differing(whole, undone, label), 20) << "the label's text changed with the undo";

    // File > New: nothing is selected and no label is left.
    boxes.answer = MessageBoxResult::No;
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(100);
    EXPECT_TRUE(editor->patterns.empty());
    EXPECT_FLOAT_EQ(editor->SelectedLineLength(), 0.f);
    EXPECT_EQ(PixelsNear(Sheet(QStringLiteral("follow-label-new")), label, blue, 40), 0);
    boxes.shown.clear();
}

// File > New leaves the lists of button and buttonhole styles as a new garment has them, whatever
// the garment before had added to them: the rows of its styles go.
TEST_F(WindowsFollowTheWork, ANewGarmentListsTheDefaultStylesAlone)
{
    // The names the rows of a list show, top to bottom, its tab shown.
    const auto shownRows = [this](SwatchListWidget* list) {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        QTest::qWait(100);
        std::vector<std::pair<int, QString>> rows;
        for (SwatchItemWidget* row : list->findChildren<SwatchItemWidget*>())
            if (row->isVisible())
                rows.emplace_back(row->mapTo(list, QPoint(0, 0)).y(), row->name->text());
        std::sort(rows.begin(), rows.end());
        QStringList names;
        for (const auto& row : rows)
            names.push_back(row.second);
        return names.join(QLatin1String(", ")).toStdString();
    };
    const std::vector<SwatchListWidget*> lists = {window->buttonStyleList, window->buttonHoleStyleList};
    // The start made a new garment: the lists as it left them.
    std::vector<std::string> atStart;
    for (SwatchListWidget* list : lists) {
        atStart.push_back(shownRows(list));
        QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
        QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
        const std::string added = shownRows(list);
        EXPECT_EQ(std::count(added.begin(), added.end(), ','),
                  std::count(atStart.back().begin(), atStart.back().end(), ',') + 2)
            << added;
    }
    EXPECT_EQ(atStart[0], "Default_Button");
    EXPECT_EQ(atStart[1], "Default_Buttonhole");

    boxes.answer = MessageBoxResult::No;
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(100);
    for (std::size_t k = 0; k < lists.size(); ++k)
        EXPECT_EQ(shownRows(lists[k]), atStart[k]);
    boxes.shown.clear();
}

// Saving a garment zooms the 3D camera on its pieces for the file's picture; whatever the save came
// to (a cancelled name, a written file, an answer to "File not saved"), the camera is back where the
// person had it and no flight of the zoom is left that would carry it off later.
TEST_F(WindowsFollowTheWork, TheCameraComesBackFromTheSavedGarmentsPicture)
{
    ASSERT_NE(DrawPiece(sheet->rect().center(), 60, 80), nullptr);
    // Nothing selected: the gizmo, which a save's end lets go of with the tool's pick, is not drawn.
    ClickSheet(sheet->rect().center() + QPoint(150, 150));
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const Matrix4 before = camera->GetViewMatrix();
    const QImage shown = Stage(QStringLiteral("follow-camera-before"));
    const auto expectCameraBack = [&](const char* after, bool sameScene) {
        SCOPED_TRACE(after);
        EXPECT_EQ(camera->GetViewMatrix(), before);
        EXPECT_EQ(camera->flyDuration, 0u) << "no flight is left";
        // Two seconds pass on the camera's clock, long enough for any flight to end where it went.
        camera->flyStartTime -= 2.0;
        const QImage now = Stage(QStringLiteral("follow-camera-after-") + QLatin1String(after));
        EXPECT_EQ(camera->GetViewMatrix(), before);
        // The scene below the overlay panels, whose style panels come back unfolded after the
        // file's picture.
        if (sameScene) {
            const int below = window->view3DWidget->GetScene()->avatarStylePanel->GetY() + 40;
            EXPECT_EQ(Differing(shown, now, shown.rect().adjusted(0, below, 0, 0)), 0)
                << "the window shows the view it showed";
        }
    };

    // Ctrl+S of a garment never saved asks for a name; the dialog is cancelled.
    CancelFileDialog();
    PressKey(Qt::Key_S, Qt::ControlModifier);
    expectCameraBack("cancel", true);

    // Ctrl+S again, the name given: the garment is written with its picture.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("follow.zpac"));
    NameInFileDialog(path);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(boxes.shown.empty()) << "the save shows no box";
    boxes.shown.clear();
    expectCameraBack("save", true);

    // A change, then File > New: "File not saved", answered OVERWRITE, writes the file over.
    ASSERT_NE(DrawPiece(sheet->rect().center() + QPoint(-150, 0), 40, 50), nullptr);
    const QDateTime written = QFileInfo(path).lastModified();
    QTest::qWait(1100);
    boxes.answer = MessageBoxResult::Overwrite;
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(100);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the save that answers the question adds no notice before the New";
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("File not saved. Do you want to save?"));
    EXPECT_GT(QFileInfo(path).lastModified(), written) << "written over";
    // The new garment has no pieces left to show; the camera is where it was.
    expectCameraBack("overwrite", false);
    boxes.shown.clear();
}

// The fabric list marks the fabric the selected piece wears: giving it another fabric with a row's
// assign button moves the mark to that row.
TEST_F(WindowsFollowTheWork, TheFabricListMarksTheFabricTheSelectedPieceWears)
{
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    FabricListWidget* list = window->fabricList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    const int rows = int(list->GetRows().size());
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(int(list->GetRows().size()), rows + 2);
    const auto row = [list](int index) { return list->GetRows()[std::size_t(index)]; };
    const QString marked = g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR;
    const auto isMarked = [&](int index) { return row(index)->frame->styleSheet().contains(marked); };
    const auto markPixels = [&](const QImage& shot, int index) {
        return PixelsNear(shot, AreaIn(list, row(index)->name), QColor(marked), 30);
    };

    ClickTool(window->ui.action_PatternEdit);
    // The two new fabrics, one after the other.
    for (int index : {rows, rows + 1}) {
        SCOPED_TRACE(index);
        ClickSheet(middle + QPoint(-20, -30));
        ASSERT_TRUE(piece->IsSelected());
        QTest::mouseClick(row(index)->pushButtonAssign, Qt::LeftButton);
        EXPECT_EQ(piece->GetFabric(), row(index)->GetFabric());
        const QImage shot = Grab(list, QStringLiteral("follow-fabric-marked-%1").arg(index));
        for (int other = 0; other < rows + 2; ++other) {
            EXPECT_EQ(isMarked(other), other == index) << other;
            if (other == index)
                EXPECT_GT(markPixels(shot, other), 10) << "the row's name shows the mark";
            else
                EXPECT_EQ(markPixels(shot, other), 0) << other;
        }
    }
    ExpectNoBox();
}

// An export hides the overlay panels while it takes its pictures and shows them again: the
// render-style panels come back unfolded, every style beside the head, and fold once the pointer has
// passed over them and left.
TEST_F(WindowsFollowTheWork, TheStylePanelsComeBackUnfoldedAfterAnExport)
{
    ASSERT_NE(DrawPiece(sheet->rect().center(), 60, 80), nullptr);
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene->garmentStylePanel, nullptr);
    ASSERT_NE(scene->avatarStylePanel, nullptr);
    QTest::mouseMove(sheet, sheet->rect().center());
    // Where the panels' other icons come out when they unfold.
    const auto unfoldedArea = [&](BasePanel* panel) {
        const int head = panel->GetHeadIcon() != nullptr ? int(panel->GetHeadIcon()->boundingRect().width()) : 30;
        return QRect(panel->GetX() + head + 2, panel->GetY(), 5 * head, head);
    };
    const QImage before = Stage(QStringLiteral("follow-panels-before"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("follow.fbx"));
    QObject watcher;
    std::function<void()> accept = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* options = qobject_cast<DialogImportOBJ*>(widget); options != nullptr && options->isVisible()) {
                QTest::mouseClick(options->okButton, Qt::LeftButton);
                return;
            }
        QTimer::singleShot(20, &watcher, accept);
    };
    NameInFileDialog(path);
    QTimer::singleShot(20, &watcher, accept);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportFBX);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }));
    QTest::mouseMove(sheet, sheet->rect().center());
    QTest::qWait(700);
    const QImage after = Stage(QStringLiteral("follow-panels-after-export"));
    for (BasePanel* panel : std::initializer_list<BasePanel*>{scene->garmentStylePanel, scene->avatarStylePanel}) {
        SCOPED_TRACE(panel == scene->garmentStylePanel ? "garment styles" : "avatar styles");
        EXPECT_TRUE(panel->IsExpanded());
        for (BaseIcon* icon : panel->GetIcons())
            EXPECT_TRUE(icon->isVisible()) << "every style shows";
    }
    // The garment's styles stand drawn beside its head, where nothing was before the export.
    EXPECT_GT(Differing(before, after, unfoldedArea(scene->garmentStylePanel)), 50) << "unfolded beside the head";

    // The pointer passing over the panel and leaving it folds it again: the picture beside the head is
    // the one from before the export.
    BaseIcon* head = scene->garmentStylePanel->GetHeadIcon();
    ASSERT_NE(head, nullptr);
    const QPoint onHead = window->view3DWidget->GetGraphicsView()->mapFromScene(head->sceneBoundingRect().center());
    QTest::mouseMove(stage, onHead + QPoint(-2, 0));
    QTest::mouseMove(stage, onHead);
    QTest::qWait(200);
    QTest::mouseMove(stage, stage->rect().center());
    QTest::qWait(700);
    EXPECT_FALSE(scene->garmentStylePanel->IsExpanded());
    EXPECT_EQ(Differing(before, Stage(QStringLiteral("follow-panels-left")), unfoldedArea(scene->garmentStylePanel)), 0)
        << "folded back into the head";
    boxes.shown.clear();
}

// The garment's render-style icon over the 3D window is drawn in its colour while there is a garment
// and greyed without one: it follows the garment going, by an undo or by File > New, without waiting
// for the pointer to pass over it.
TEST_F(WindowsFollowTheWork, TheGarmentStyleIconGreysWhenTheGarmentGoes)
{
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene->garmentStylePanel, nullptr);
    // The orange of the chosen style's icon, drawn where the head of the panel stands.
    const QColor chosen(185, 131, 22);
    const auto headPixels = [&](const QString& name) {
        BaseIcon* head = scene->garmentStylePanel->GetHeadIcon();
        const QRect area =
            window->view3DWidget->GetGraphicsView()->mapFromScene(head->sceneBoundingRect()).boundingRect();
        return PixelsNear(Stage(name), area, chosen, 30);
    };
    QTest::mouseMove(sheet, sheet->rect().center());
    const struct
    {
        const char* road;
        std::function<void()> removeGarment;
    } roads[] = {
        {"undo of the drawing", [&] { PressKey(Qt::Key_Z, Qt::ControlModifier); }},
        {"File > New",
         [&] {
             boxes.answer = MessageBoxResult::No;
             ChooseFromFileMenu(window->ui.action_NewFile);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_NE(DrawPiece(sheet->rect().center(), 60, 80), nullptr);
        ASSERT_NE(Library::GetClothController(), nullptr);
        EXPECT_GT(headPixels(QStringLiteral("follow-style-icon-garment")), 20) << "the icon in its colour";
        road.removeGarment();
        ASSERT_TRUE(QTest::qWaitFor([] { return Library::GetClothController() == nullptr; }, 2000));
        QTest::qWait(100);
        EXPECT_EQ(headPixels(QStringLiteral("follow-style-icon-none")), 0) << "the icon greyed";
        boxes.shown.clear();
    }
}

// Show Garment follows the garment's node, and its switch shows and hides the garment in the window.
TEST_F(WindowsFollowTheWork, ShowGarmentShowsAndHidesTheGarment)
{
    Pattern* piece = DrawPiece(sheet->rect().center(), 60, 80);
    ASSERT_NE(piece, nullptr);
    ClothController* cloth = Library::GetClothController();
    ASSERT_TRUE(cloth != nullptr && cloth->clothNode != nullptr);
    QAction* show = window->ui.action_ShowCloth;
    EXPECT_TRUE(cloth->clothNode->displayed);
    EXPECT_TRUE(show->isChecked()) << "the entry says the garment is shown";
    const QPoint on = OnStage(ClothMiddle(*piece));
    const QRect around(on - QPoint(20, 20), QSize(40, 40));
    const QImage shown = Stage(QStringLiteral("follow-garment-shown"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, show);
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(cloth->clothNode->displayed);
    const QImage hidden = Stage(QStringLiteral("follow-garment-hidden"));
    EXPECT_GT(Differing(shown, hidden, around), 1000) << "the piece is gone from the window";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, show);
    EXPECT_TRUE(show->isChecked());
    EXPECT_TRUE(cloth->clothNode->displayed);
    EXPECT_EQ(Differing(shown, Stage(QStringLiteral("follow-garment-shown-again")), around), 0);
    ExpectNoBox();
}

// The 3D window goes on showing the work whatever reads the window's picture meanwhile: a picture of
// the whole frame (as a screen capture or the tests take one) makes the OpenGL window render itself
// through its widget, which clears the buffer the screen shows it from; the window paints its scene
// again straight after, at rest or not, instead of leaving that grey on the screen.
TEST_F(WindowsFollowTheWork, The3DWindowShowsTheWorkAfterAPictureOfTheFrame)
{
    ASSERT_NE(DrawPiece(sheet->rect().center(), 60, 80), nullptr);
    // The window comes to rest: no flight or queued step is left.
    QTest::qWait(1500);
    const auto colours = [&](const QString& name) {
        const QImage shown = ScreenShot(stage, name);
        return DistinctColours(shown, shown.rect());
    };
    EXPECT_GT(colours(QStringLiteral("follow-shown")), 50);

    Grab(frame, QStringLiteral("follow-shown-frame"));
    // Whatever paints the frame next (here the 2D window), the 3D window's part of the screen is its
    // scene again.
    window->Redraw2DView();
    QTest::qWait(500);
    EXPECT_GT(colours(QStringLiteral("follow-shown-after-frame-picture")), 50) << "not a cleared grey";
    ExpectNoBox();
}

} // namespace windows_follow_the_work_test
