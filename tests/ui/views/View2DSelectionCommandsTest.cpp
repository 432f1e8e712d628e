// The 2D window's commands on the selection as a person reaches them: a point drag finished at a
// typed distance, points lined up from the point menu, a piece cloned as a layer and a seam reversed
// with their keys.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReReverseSeamLine.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogTranslate.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace Velira;
using Window = VeliraTest::PatternWindow;

namespace view2d_selection_commands_test {

vec2 Corner(const Pattern& piece, std::size_t i)
{
    return piece.GetGlobalMatrix().TransformPoint(piece.m_PointList[i]->position);
}

} // namespace view2d_selection_commands_test

using view2d_selection_commands_test::Corner;

// Dragging the left piece's top right corner 30 mm to the right and pressing the right button opens
// the distance dialog with the distance dragged; 50 typed and OK put the corner 50 mm right of where
// it was, drawn there, as one step that undo takes back.
TEST(View2DSelectionCommands, ARightPressDuringAPointDragAsksForTheDistance)
{
    Window w;
    VeliraTest::RecordingMessageBoxService boxes;
    Library::GetState().lengthUnit = 4;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    const QImage before = w.Paint();
    const QPoint from = w.PixelOf({100, 80});
    const QPoint to = w.PixelOf({130, 80});
    QTest::mousePress(w.widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w.widget, from + (to - from) * step / 4);
    const vec2 dragged = w.scene->SceneToWorld(QPointF(to)) - w.scene->SceneToWorld(QPointF(from));

    double offered = -1.0;
    QTimer::singleShot(0, [&] {
        DialogTranslate* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = qobject_cast<DialogTranslate*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        }));
        auto* field = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("distanceSpinBox"));
        ASSERT_NE(field, nullptr);
        offered = field->value();
        WidgetShots::Grab(dialog, QStringLiteral("view2d-point-distance-dialog"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("50"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    const int records = w.editor->GetUndoRecordCount();
    QTest::mousePress(w.widget, Qt::RightButton, {}, to);
    QTest::mouseRelease(w.widget, Qt::RightButton, {}, to);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, to);
    EXPECT_NEAR(offered, dragged.x, 0.01);
    EXPECT_NEAR(Corner(*left, 2).x, 150.f, 0.01f);
    EXPECT_NEAR(Corner(*left, 2).y, 80.f, 0.01f);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_TRUE(boxes.shown.empty());

    const QImage moved = w.Paint();
    WidgetShots::SaveImage(moved, QStringLiteral("view2d-point-distance-moved"));
    EXPECT_EQ(moved.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    // The right side now runs from (100, 0) to (150, 80): through (125, 40).
    const QPoint onNewSide = w.PixelOf({125, 40});
    EXPECT_TRUE(VeliraTest::DrawnNear(moved, onNewSide, 1, w.PixelOf({125, 120})));
    EXPECT_NE(moved.pixel(onNewSide), before.pixel(onNewSide));
    w.editor->Undo();
    EXPECT_NEAR(Corner(*left, 2).x, 100.f, 0.01f);
}

// With a corner of each piece selected, a right click on one opens the point menu with both
// alignment entries; "Align to Y-Axis" moves the other corner onto the clicked one's vertical. With
// one point selected the entries show disabled.
TEST(View2DSelectionCommands, ThePointMenuLinesPointsUp)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    QMenu* menu = w.mainWindow.ContextMenuOf(VeliraRuzivodi::ContextMenu::Point2D);
    ASSERT_NE(menu, nullptr);
    QAction* alignX = w.mainWindow.ui.action_xAxisPointSort;
    QAction* alignY = w.mainWindow.ui.action_yAxisPointSort;

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({100, 0}));
    ASSERT_TRUE(left->m_PointList[1]->IsSelected());
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({100, 0}));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // One point alone: both entries are in the menu, disabled.
    for (QAction* align : {alignX, alignY}) {
        EXPECT_TRUE(align->isVisible()) << align->text().toStdString();
        EXPECT_FALSE(align->isEnabled()) << align->text().toStdString();
        EXPECT_TRUE(menu->actionGeometry(align).isValid()) << "shown in the menu";
    }
    WidgetShots::Grab(menu, QStringLiteral("view2d-point-menu-align-disabled"));
    menu->hide();

    QTest::mouseClick(w.widget, Qt::LeftButton, Qt::ShiftModifier, w.PixelOf({150, 0}));
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({150, 0}));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    ASSERT_TRUE(left->m_PointList[1]->IsSelected());
    ASSERT_TRUE(right->m_PointList[0]->IsSelected());
    ASSERT_TRUE(alignY->isVisible());
    EXPECT_TRUE(alignY->isEnabled());
    EXPECT_TRUE(alignX->isVisible());
    const QImage shot = WidgetShots::Grab(menu, QStringLiteral("view2d-point-menu-align"));
    EXPECT_EQ(shot.size(), menu->size());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(alignY).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    EXPECT_NEAR(Corner(*left, 1).x, 150.f, 0.01f);
    EXPECT_NEAR(Corner(*left, 1).y, 0.f, 0.01f);
    EXPECT_NEAR(Corner(*right, 0).x, 150.f, 0.01f);
}

// Ctrl+Shift+V clones the selected piece as a layer sewn to it; Ctrl+B reverses the selected seam.
TEST(View2DSelectionCommands, TheKeysCloneALayerAndReverseASeam)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    // The menus' keys reach the window that has the focus.
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsWhollySelected(true));
    QTest::keyClick(w.widget, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    ASSERT_EQ(w.editor->seamLinePairs.size(), 1u);
    SeamLinePair* layer = w.editor->seamLinePairs.front();
    EXPECT_EQ(layer->first.shape, left);
    EXPECT_EQ(layer->second.shape, w.editor->patterns.back());
    const QImage cloned = w.Paint();
    WidgetShots::SaveImage(cloned, QStringLiteral("view2d-layer-clone"));
    // The clone's lower left corner lies 50 right of and 50 below the piece's.
    EXPECT_TRUE(VeliraTest::DrawnNear(cloned, w.PixelOf({75, -50}), 1, w.PixelOf({125, 120})));

    Library::DeselectAll();
    layer->Select();
    const bool forward = layer->first.isForward;
    QTest::keyClick(w.widget, Qt::Key_B, Qt::ControlModifier);
    EXPECT_NE(layer->first.isForward, forward);
    EXPECT_NE(dynamic_cast<const UnReReverseSeamLine*>(w.editor->undoStack.back().get()), nullptr);
    // Undone, the reversal and the clone leave no seam behind for the window's next garment.
    w.editor->Undo();
    EXPECT_EQ(layer->first.isForward, forward);
    w.editor->Undo();
    EXPECT_TRUE(w.editor->seamLinePairs.empty());
    EXPECT_EQ(w.editor->patterns.size(), 2u);
}

// The pattern menu of a piece with a twin offers "Remove Symmetry", which unlinks both pieces as one
// step; outside the simulation mode the command does nothing.
TEST(View2DSelectionCommands, ThePatternMenuRemovesTheSymmetry)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    left->SetTwin(right);
    QAction* remove = w.mainWindow.ui.action_RemoveSymmetry;
    QMenu* menu = w.mainWindow.ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
    ASSERT_NE(menu, nullptr);

    const unsigned int mode = Library::GetState().applicationMode;
    Library::GetState().applicationMode = 2;
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    remove->trigger();
    EXPECT_EQ(left->GetTwin(), right) << "not in the simulation mode";
    Library::GetState().applicationMode = mode;

    const int records = w.editor->GetUndoRecordCount();
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    ASSERT_TRUE(remove->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    EXPECT_EQ(left->GetTwin(), nullptr);
    EXPECT_EQ(right->GetTwin(), nullptr);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    w.editor->Undo();
    EXPECT_EQ(left->GetTwin(), right);
    left->DetachTwin();
}

// In the texture mode the piece's texture menu mirrors the fabric's texture ("Flip Texture
// Horizontally") as one step, and "Delete Texture" takes it off the fabric.
TEST(View2DSelectionCommands, TheTextureMenuFlipsAndDeletesTheTexture)
{
    // The picture outlives the window's garment, whose texture shows it.
    Image image;
    image.m_FilePath = QStringLiteral("weave.png");
    image.m_Width = 40;
    image.m_Height = 20;
    Window w;
    Pattern* left = w.editor->patterns.front();
    // The library keeps the fabric and lets it go with the garment.
    auto* fabric = new Fabric(QStringLiteral("Denim"), false);
    Library::AddFabric(fabric, false);
    auto* base = new Texture(QString(), QString());
    IMaterialLibrary::Get().AddTexture(base);
    base->SetImageElement(&image);
    base->m_Type = Texture::kBaseTexture;
    Material* front = fabric->GetMaterial(0);
    front->SetTexture(base);
    base->m_Width = 40.f;
    base->m_Height = 20.f;
    left->SetFabric(fabric);
    w.AddAction("action_EditTexture", true);
    w.scene->OnEditTexture();
    QMenu* menu = w.mainWindow.ContextMenuOf(VeliraRuzivodi::ContextMenu::PatternTexture2D);
    ASSERT_NE(menu, nullptr);
    const auto choose = [&](QAction* action) {
        QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
        QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({50, 40}));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        ASSERT_TRUE(action->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    };

    choose(w.mainWindow.ui.action_Flip_Texture_Horizontally);
    EXPECT_EQ(base->m_Width, -40.f);
    EXPECT_EQ(base->m_Height, 20.f);
    EXPECT_NE(dynamic_cast<const UnReTransformTextureAndGrainLine*>(w.editor->undoStack.back().get()), nullptr);
    w.editor->Undo();
    EXPECT_EQ(base->m_Width, 40.f);

    choose(w.mainWindow.ui.actionDelete_Texture);
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), nullptr);
}

// "Assign To New Fabric" moves the selected piece alone onto a fabric of its own, and "Reset Fabric"
// gives the selected piece's fabric back its defaults; undo takes back each step.
TEST(View2DSelectionCommands, TheFabricEntriesGiveAPieceANewFabricAndResetIt)
{
    Window w;
    VeliraTest::RecordingMessageBoxService boxes;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    Fabric* shared = left->GetFabric();
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(right->GetFabric(), shared);

    Library::DeselectAll();
    left->Select();
    w.mainWindow.ui.actionAssign_To_New_Fabric->trigger();
    Fabric* own = left->GetFabric();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(right->GetFabric(), shared) << "only the selected piece moves";

    const bool basic = own->useBackFace;
    own->useBackFace = !basic;
    Library::DeselectAll();
    left->Select();
    w.mainWindow.ui.actionReset_Fabric->trigger();
    EXPECT_EQ(own->useBackFace, basic);
    EXPECT_EQ(right->GetFabric()->useBackFace, shared->useBackFace);
    w.editor->Undo();
    EXPECT_EQ(own->useBackFace, !basic);
    w.editor->Undo();
    EXPECT_EQ(left->GetFabric(), shared);
    EXPECT_TRUE(boxes.shown.empty());
}
