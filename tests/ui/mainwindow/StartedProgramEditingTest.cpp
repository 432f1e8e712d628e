// Editing on the windows of the program as it starts (the title frame, the docks, the menus moved into
// the title bar), with the mouse and the keys: the property pages' choosers, deleting and undoing
// from every entry point.
#include "../properties/PropertyTestSupport.h"
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/editor/SketchEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/light/Light.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/tools/AvatarWindowPipingAction.h"
#include "engine/view/View3DBase.h"
#include "support/InstalledMessageBoxService.h"
#include "support/ModalDialogs.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/DialogCreatePolygon.h"
#include "ui/dialogs/DialogEditScale.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/PrintTexturePropertyWidget.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/ShapeValueCollectors.h"
#include "ui/properties/SketchPropertyWidget.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CommentBalloon.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/CursorMsgLabel.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/DialogEditComment.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLTabWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <xcb/xcb.h>

using namespace Velira;
using namespace WidgetShots;

namespace started_program_editing_test {

class StartedProgramEditing : public RunningProgram
{
protected:
    // A piece about the sheet's pixel whose top line is bent upwards with Edit Curvature.
    void DrawPieceWithBentTop(QPoint middle, Pattern*& piece)
    {
        piece = DrawPiece(middle, 70, 90);
        ASSERT_NE(piece, nullptr);
        const QPoint top = middle - QPoint(0, 90);
        ClickPiece(top);
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_ChangeToCurve));
        DragOnSheet(top, top - QPoint(0, 45));
    }
    // The piece at the pixel, picked, copied and laid as its symmetric twin (Edit > Symmetric Paste)
    // with a click at the other pixel.
    void PasteTwinOf(Pattern* piece, QPoint at, QPoint placed)
    {
        ClickPiece(at);
        ASSERT_TRUE(piece->IsSelected());
        PressKey(Qt::Key_C, Qt::ControlModifier);
        UseCommand(window->ui.action_EditSymmetricPaste);
        ASSERT_EQ(Library::GetPatternEditor()->GetEditMode(), EditMode::PastePlacement);
        VeliraTest::PointAt(window->view2DWidget, placed);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, placed);
    }
    // Selects the piece with a click of the editing tool in the 2D window.
    void ClickPiece(QPoint at)
    {
        ClickTool(window->ui.action_PatternEdit);
        QTest::mouseMove(window->view2DWidget, at);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
    }
    // The colour dialog of a new fabric's colour swatch, opened with a press on the swatch and run by
    // whileOpen, which closes it.
    // The new fabric goes to addedFabric when it is given.
    void RunFabricColourDialog(const std::function<void(VLColorPalette&)>& whileOpen, Fabric** addedFabric = nullptr)
    {
        // The dialog keeps its custom colours in the asset folder's palettes.
        ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
        Fabric* added = nullptr;
        PageMaterial* front = AddFabricAndShowItsFrontPage(added);
        ASSERT_NE(front, nullptr);
        if (addedFabric != nullptr)
            *addedFabric = added;
        bool shown = false;
        VeliraTest::WhenShownLater<VLColorPalette>(whileOpen, shown);
        ScrollTo(front->colorControl);
        QLabel* swatch = front->colorControl->ui.lbNormal;
        QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
        ASSERT_TRUE(shown);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // The visible chooser of the property page in the mode.
    FabricSelectorWidget* Chooser(int mode) const
    {
        for (FabricSelectorWidget* chooser : window->findChildren<FabricSelectorWidget*>())
            if (chooser->GetMode() == mode && chooser->isVisible())
                return chooser;
        return nullptr;
    }
    // A stroke of the free pen on a new sketch page, selected with the sketch's editing tool by a
    // drag over it; the page's sketch.
    SketchEditor* DrawSelectedStroke()
    {
        SketchWidget* panel = window->GetSketchWidget();
        QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
        EXPECT_EQ(window->GetPlayMode(), PlayModeSketch);
        auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
        if (sketch == nullptr) {
            ADD_FAILURE() << "no sketch page";
            return nullptr;
        }
        QWidget* stage = window->View3DWindow();
        const auto stroke = [stage](const std::vector<QPoint>& points) {
            QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, points.front());
            for (std::size_t i = 1; i < points.size(); ++i)
                QTest::mouseMove(stage, points[i]);
            QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, points.back());
        };
        UseCommand(window->ui.actionFree_Pen);
        std::vector<QPoint> line;
        for (int i = 0; i <= 10; ++i)
            line.emplace_back(60 + i * 12, 120 + (i % 2) * 20);
        stroke(line);
        EXPECT_EQ(sketch->m_ShapeList.size(), 1u);
        UseCommand(window->ui.action_SketchEdit);
        stroke({QPoint(40, 90), QPoint(120, 130), QPoint(220, 170)});
        EXPECT_TRUE(!sketch->m_ShapeList.empty() && sketch->m_ShapeList.front()->IsWhollySelected(false))
            << "the drag selected the stroke";
        return sketch;
    }
};

// The pattern page's fabric chooser lists the fabrics, each with its swatch and a space before its
// name; choosing the fabric the piece wears already is no edit and leaves the undo stack alone, and
// choosing another one dresses the piece in one undo step that undo takes back.
TEST_F(StartedProgramEditing, TheFabricChooserListsSwatchesAndOnlyAChangeIsAnUndoStep)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    ASSERT_EQ(Library::GetShownFabrics().size(), 2u);
    Fabric* worn = piece->GetFabric();
    Fabric* other = nullptr;
    for (Fabric* fabric : Library::GetShownFabrics())
        if (fabric != worn)
            other = fabric;
    ASSERT_NE(other, nullptr);

    ClickPiece(middle);
    ASSERT_TRUE(piece->IsSelected());
    // The pattern page's Fabric section opened by its arrow.
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    if (page->GetFabricSection()->ui.lbClose->isVisible())
        QTest::mouseClick(page->GetFabricSection()->ui.lbClose, Qt::LeftButton);
    FabricSelectorWidget* chooser = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (chooser = Chooser(FabricSelectorWidget::kFabrics)) != nullptr; }))
        << "the pattern page shows its fabric chooser";
    QComboBox* combo = chooser->GetCombo();
    ASSERT_EQ(combo->count(), 2);
    int wornItem = -1;
    int otherItem = -1;
    for (int item = 0; item < combo->count(); ++item) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(combo->itemIcon(item).isNull()) << "the item shows the fabric's swatch";
        EXPECT_TRUE(combo->itemText(item).startsWith(QLatin1Char(' ')));
        if (combo->itemText(item) == QStringLiteral(" ") + worn->GetName())
            wornItem = item;
        if (combo->itemText(item) == QStringLiteral(" ") + other->GetName())
            otherItem = item;
    }
    ASSERT_GE(wornItem, 0);
    ASSERT_GE(otherItem, 0);
    EXPECT_EQ(combo->currentIndex(), wornItem);

    PatternEditor* editor = Library::GetPatternEditor();
    const int stackBefore = editor->curStackPos;
    const std::size_t recordsBefore = editor->undoStack.size();
    ChooseComboItem(combo, wornItem);
    QTest::qWait(50);
    EXPECT_EQ(editor->curStackPos, stackBefore) << "the same fabric is no undo step";
    EXPECT_EQ(editor->undoStack.size(), recordsBefore);
    EXPECT_EQ(piece->GetFabric(), worn);

    ASSERT_NE(Chooser(FabricSelectorWidget::kFabrics), nullptr);
    combo = Chooser(FabricSelectorWidget::kFabrics)->GetCombo();
    ChooseComboItem(combo, otherItem);
    QTest::qWait(50);
    EXPECT_EQ(piece->GetFabric(), other);
    EXPECT_EQ(editor->curStackPos, stackBefore + 1) << "one step";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(piece->GetFabric(), worn);
    ExpectNoBox();
}

// The pattern page's fabric chooser (a combo of fixed width beside its caption) gives the chosen
// fabric to the selected pieces that take part in the drape: a selected piece taken out of it keeps
// its own, and one undo step takes the change back.
TEST_F(StartedProgramEditing, TheFabricChooserLeavesADeactivatedPieceItsFabric)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* active = DrawPiece(middle - QPoint(80, 0), 40, 60);
    Pattern* deactivated = DrawPiece(middle + QPoint(80, 0), 40, 60);
    ASSERT_TRUE(active != nullptr && deactivated != nullptr);
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    Fabric* worn = active->GetFabric();
    ASSERT_EQ(deactivated->GetFabric(), worn);
    Fabric* other = nullptr;
    for (Fabric* fabric : Library::GetShownFabrics())
        if (fabric != worn)
            other = fabric;
    ASSERT_NE(other, nullptr);
    // As the 3D window's Deactivate (Pattern Only) leaves it.
    deactivated->Active = false;
    deactivated->Frozen = false;
    ASSERT_TRUE(deactivated->IsDeactivated());

    ClickPiece(middle - QPoint(80, 0));
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::ShiftModifier, middle + QPoint(80, 0));
    QTest::qWait(100);
    ASSERT_TRUE(active->IsSelected() && deactivated->IsSelected());
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    if (page->GetFabricSection()->ui.lbClose->isVisible())
        QTest::mouseClick(page->GetFabricSection()->ui.lbClose, Qt::LeftButton);
    FabricSelectorWidget* chooser = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (chooser = Chooser(FabricSelectorWidget::kFabrics)) != nullptr; }));
    QComboBox* combo = chooser->GetCombo();
    EXPECT_EQ(combo->objectName(), QStringLiteral("comboBoxFabricList"));
    EXPECT_EQ(combo->minimumWidth(), 106) << "a fixed width";
    EXPECT_EQ(combo->maximumWidth(), 106);
    EXPECT_EQ(combo->width(), 106);
    int otherItem = -1;
    for (int item = 0; item < combo->count(); ++item)
        if (combo->itemText(item) == QStringLiteral(" ") + other->GetName())
            otherItem = item;
    ASSERT_GE(otherItem, 0);

    PatternEditor* editor = Library::GetPatternEditor();
    const int stackBefore = editor->curStackPos;
    ChooseComboItem(combo, otherItem);
    QTest::qWait(50);
    EXPECT_EQ(active->GetFabric(), other);
    EXPECT_EQ(deactivated->GetFabric(), worn) << "the piece out of the drape keeps its fabric";
    EXPECT_EQ(editor->curStackPos, stackBefore + 1);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(active->GetFabric(), worn);
    deactivated->Active = true;
    ExpectNoBox();
}

// Two fabrics picked in the Fabric tab (a new one from +ADD, then Default_Fabric Ctrl-clicked) and
// the Back tab's "Use Same Material as Front" unticked, then ticked again: each click switches both
// fabrics' backs, and both stay picked in the list and on the page. After the first click only one
// stayed picked, so the second reached that one alone.
TEST_F(StartedProgramEditing, BothPickedFabricsStayPickedWhenTheirBacksSwitch)
{
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    Fabric* original = Library::GetShownFabrics().front();
    ASSERT_NE(original, added);
    FabricItemWidget* originalRow = FabricRow(original);
    ASSERT_NE(originalRow, nullptr);
    QTest::mouseClick(originalRow, Qt::LeftButton, Qt::ControlModifier, originalRow->rect().center());
    auto* page = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->GetTargetElements().size() == 2; })) << "both fabrics picked";
    QTabBar* bar = page->tabs->tabs->tabBar();
    int backTab = -1;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == QLatin1String("Back"))
            backTab = i;
    ASSERT_GE(backTab, 0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(backTab).center());
    PageMaterial* back = page->GetMaterialPage(1);
    ASSERT_TRUE(QTest::qWaitFor([back] { return back->isVisible(); }));
    ScrollTo(back->sameAsFrontControl);
    QCheckBox* same = back->sameAsFrontControl->checkBox;
    const struct
    {
        const char* click;
        bool sameAsFront;
    } clicks[] = {{"unticked", false}, {"ticked again", true}, {"unticked again", false}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.click);
        QTest::mouseClick(same, Qt::LeftButton, Qt::NoModifier, QPoint(6, same->height() / 2));
        QTest::qWait(200);
        EXPECT_EQ(added->IsSameMaterialAsFront(1), c.sameAsFront);
        EXPECT_EQ(original->IsSameMaterialAsFront(1), c.sameAsFront);
        EXPECT_TRUE(added->IsSelected());
        EXPECT_TRUE(original->IsSelected());
        EXPECT_EQ(page->GetTargetElements().size(), 2u) << "the page shows both fabrics";
    }
    // The next edit on the page, the opacity typed, reaches both fabrics.
    ASSERT_NE(page->opacityControl, nullptr);
    QSpinBox* opacity = page->opacityControl->spinBox;
    ScrollTo(page->opacityControl);
    QLineEdit* typed = opacity->findChild<QLineEdit*>();
    ASSERT_NE(typed, nullptr);
    QTest::mouseClick(typed, Qt::LeftButton, {}, QPoint(5, typed->height() / 2));
    QTest::keyClick(opacity, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(opacity, QStringLiteral("40"));
    QTest::keyClick(opacity, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(added->GetOpacityPercent(), 40);
    EXPECT_EQ(original->GetOpacityPercent(), 40);
}

// A new fabric from the Object Browser's +ADD and its colour from the fabric page's swatch, then
// Ctrl+Z twice: the colour and the fabric go. The Edit menu's Undo is the same command as Ctrl+Z:
// with nothing left to undo it shows disabled and changes nothing, Redo brings the fabric back,
// Undo from the menu takes it away again, and after the menu closes Ctrl+Z works as before.
// The fabric page's face tabs dragged into another order with the mouse: the tab shown, and each
// tab chosen afterwards, shows its own face of the fabric selected next, not the face whose tab had
// its place before the drag (the Back tab kept showing the fabric selected before).
TEST_F(StartedProgramEditing, TheFabricPagesFaceTabsShowTheirOwnFacesAfterADragReordersThem)
{
    Fabric* first = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(first), nullptr);
    auto* page = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(page, nullptr);
    QTabBar* bar = page->tabs->tabs->tabBar();
    const auto tabOf = [bar](const QString& title) {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == title)
                return i;
        return -1;
    };
    const auto clickTab = [&](const QString& title) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tabOf(title)).center());
    };
    PageMaterial* front = page->GetMaterialPage(0);
    PageMaterial* back = page->GetMaterialPage(1);
    QLineEdit* name = page->nameControl->ui.lineEdit;
    QCheckBox* backSame = back->sameAsFrontControl->checkBox;
    const auto shows = [&](const Fabric* fabric, const QString& same) {
        return QTest::qWaitFor([&] { return name->text() == fabric->GetName() && backSame->text() == same; });
    };

    // The first fabric's back face takes a material of its own.
    clickTab(QStringLiteral("Back"));
    ASSERT_TRUE(QTest::qWaitFor([back] { return back->isVisible(); }));
    ScrollTo(back->sameAsFrontControl);
    ASSERT_EQ(backSame->text(), QStringLiteral("On"));
    QTest::mouseClick(backSame, Qt::LeftButton, Qt::NoModifier, QPoint(6, backSame->height() / 2));
    ASSERT_EQ(backSame->text(), QStringLiteral("Off"));
    ASSERT_FALSE(first->IsSameMaterialAsFront(1));
    // A second fabric keeps its back face the same as its front.
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    Fabric* second = Library::GetShownFabrics().back();
    ASSERT_NE(second, first);
    ASSERT_TRUE(second->IsSameMaterialAsFront(1));
    ASSERT_TRUE(shows(second, QStringLiteral("On")));

    // The first fabric again, then its Back tab dragged to the left of Front.
    FabricItemWidget* firstRow = FabricRow(first);
    ASSERT_NE(firstRow, nullptr);
    QTest::mouseClick(firstRow, Qt::LeftButton, Qt::NoModifier, firstRow->rect().center());
    ASSERT_TRUE(shows(first, QStringLiteral("Off")));
    const QPoint from = bar->tabRect(tabOf(QStringLiteral("Back"))).center();
    const QPoint to(bar->tabRect(tabOf(QStringLiteral("Front"))).left() + 2, from.y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(bar, from + (to - from) * step / 10);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabOf(QStringLiteral("Back")) == 0; })) << "the drag moved the tab";
    ASSERT_EQ(tabOf(QStringLiteral("Front")), 1);
    ASSERT_EQ(page->tabs->tabs->currentWidget(), back) << "Back is still the tab shown";

    FabricItemWidget* secondRow = FabricRow(second);
    ASSERT_NE(secondRow, nullptr);
    QTest::mouseClick(secondRow, Qt::LeftButton, Qt::NoModifier, secondRow->rect().center());
    EXPECT_TRUE(shows(second, QStringLiteral("On"))) << "the Back tab shows the second fabric's back face";
    EXPECT_EQ(back->GetTargetElements(), std::vector<Element*>{second});

    // Front, now the second tab, shows the front face of the fabric, and Back again its back face.
    clickTab(QStringLiteral("Front"));
    ASSERT_TRUE(QTest::qWaitFor([front] { return front->isVisible(); }));
    EXPECT_EQ(front->GetTargetElements(), std::vector<Element*>{second});
    EXPECT_EQ(front->GetFirstMaterial(), second->GetMaterial(0)) << "the front page shows the second fabric";
    EXPECT_EQ(page->GetCurrentTab(), 0);
    clickTab(QStringLiteral("Back"));
    ASSERT_TRUE(QTest::qWaitFor([back] { return back->isVisible(); }));
    EXPECT_EQ(page->GetCurrentTab(), 1);
    EXPECT_TRUE(shows(second, QStringLiteral("On")));
    EXPECT_FALSE(first->IsSameMaterialAsFront(1)) << "looking at the tabs changed neither fabric";
    EXPECT_TRUE(second->IsSameMaterialAsFront(1));
}

TEST_F(StartedProgramEditing, TheEditMenusUndoAndRedoAreTheKeysCommandsAndFollowTheStack)
{
    PatternEditor* editor = Library::GetPatternEditor();
    // From a work with nothing to undo, as a fresh start has.
    for (int step = editor->curStackPos; step >= 0; --step)
        PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(editor->CanUndo()) << "Ctrl+Z undid the start's steps";
    const std::size_t fabrics = Library::GetShownFabrics().size();
    Fabric* added = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(added);
    ASSERT_EQ(Library::GetShownFabrics().size(), fabrics + 1);
    ASSERT_NE(front, nullptr) << "the fabric page shows the new fabric";
    const QColor red(200, 20, 30);
    // The colour dialog keeps its custom colours in the asset folder's palettes.
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    bool chosen = false;
    VeliraTest::WhenShownLater<VLColorPalette>(
        [&](VLColorPalette& palette) {
            palette.SetCurrentColor(red, QString());
            QTest::mouseClick(palette.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        },
        chosen);
    ScrollTo(front->colorControl);
    QLabel* swatch = front->colorControl->ui.lbNormal;
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
    ASSERT_TRUE(chosen);
    ASSERT_EQ(added->GetMaterial(0)->GetColor(), red);
    // The window the dialog leaves is active again, as the window manager makes it.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_EQ(editor->curStackPos, 1) << "the fabric and its colour are two steps";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(added->GetMaterial(0)->GetColor(), red) << "Ctrl+Z takes the colour back";
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Library::GetShownFabrics().size(), fabrics) << "Ctrl+Z takes the fabric away";
    ASSERT_FALSE(editor->CanUndo());

    // The Edit menu as it opens: nothing to undo, something to redo.
    QMenu* edit = window->ui.menu_Edit;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, edit);
    EXPECT_FALSE(window->ui.action_EditUndo->isEnabled()) << "Undo with nothing to undo";
    EXPECT_TRUE(window->ui.action_EditRedo->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(window->ui.action_EditUndo).center());
    MainWindowScreen::ClosePopups();
    EXPECT_EQ(Library::GetShownFabrics().size(), fabrics) << "a disabled Undo brings nothing back";
    EXPECT_EQ(editor->curStackPos, -1);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    ASSERT_EQ(Library::GetShownFabrics().size(), fabrics + 1) << "Edit > Redo brings the fabric back";
    EXPECT_EQ(editor->curStackPos, 0);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(Library::GetShownFabrics().size(), fabrics) << "Edit > Undo takes it away";
    EXPECT_EQ(editor->curStackPos, -1);
    // The keys after the menu closed: Ctrl+Y twice gives fabric and colour back, Ctrl+Z once the
    // colour.
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Library::GetShownFabrics().size(), fabrics + 1);
    EXPECT_EQ(Library::GetShownFabrics().back()->GetMaterial(0)->GetColor(), red);
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, edit);
    EXPECT_TRUE(window->ui.action_EditUndo->isEnabled());
    EXPECT_FALSE(window->ui.action_EditRedo->isEnabled()) << "Redo with nothing to redo";
    MainWindowScreen::ClosePopups();
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->curStackPos, 0) << "Ctrl+Z works once the menu has closed";
    ExpectNoBox();
}

// Damaged palette files chosen in the colour dialog, as a new swatch palette by the palette
// library's "+" or into the custom palette by its open button and NEW: one colour whose name would
// be 0xFFFFFFFF characters long (18 bytes), a swatch file of version 7 (14 bytes), 32 bytes of
// noise, a PNG picture and an exchange file without its signature under the palette suffixes, and an
// exchange file whose block count reads negative; and palettes whole but of no colour the program
// shows: an exchange file of one grey entry (the exchange files' grey model), one of no block, and a
// swatch file of one colour of colour space 99. Each reader's refusal is told with the file's name,
// and the palettes stay as the dialog showed them: no empty palette tab, which the next start would
// list again.
TEST_F(StartedProgramEditing, ADamagedPaletteFileOrOneOfNoColourIsRefusedInWordsAndThePalettesStay)
{
    QTemporaryDir folder;
    QByteArray picture;
    {
        QBuffer buffer(&picture);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(&buffer, "PNG"));
    }
    QByteArray noise(32, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 73 + 41) % 256);
    const QString notASwatchFile =
        QStringLiteral("The file is no swatch file: it starts with neither version 1 nor 2.");
    const QString noColour = QStringLiteral("It holds no colour this program can show.");
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString cause;
    } files[] = {
        {"damaged.aco", QByteArray::fromHex("000200010000ffff000000000000ffffffff"),
         QStringLiteral("The swatch file ends inside colour 1.")},
        {"version7.aco", QByteArray::fromHex("00070001000000ff00ff00ff0000"), notASwatchFile},
        {"noise.aco", noise, notASwatchFile},
        {"picture.aco", picture, notASwatchFile},
        // Without the signature: read all the same, and its one colour entry ends inside its model.
        {"unsigned.ase", QByteArray::fromHex("0000000000010000000000010001000000000000"),
         QStringLiteral("The swatch file ends inside colour 1.")},
        {"negative.ase", QByteArray::fromHex("4153454600010000ffffff00"),
         QStringLiteral("The swatch file's count of blocks is damaged.")},
        // A colour entry of 16 bytes: the name "G" and its end, the model "Gray", its one value 0.5 and
        // the colour type.
        {"grey.ase", QByteArray::fromHex("415345460001000000000001000100000010000200470000477261793f0000000002"),
         noColour},
        {"empty.ase", QByteArray::fromHex("415345460001000000000000"), noColour},
        {"space99.aco", QByteArray::fromHex("0001000100630000000000000000"), noColour},
    };
    for (const auto& file : files) {
        QFile out(folder.filePath(QLatin1String(file.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.bytes), file.bytes.size());
    }
    // The shipped palette in the library and as the custom colours (an earlier dialog of the run may
    // have kept others).
    const QString shipped = VeliraTest::programDataFile(QStringLiteral("Assets/Palette/Default_Palette.aco"));
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    for (const QString& copy : {VLColorSwatchPaletteFrame::DefaultPalettePath(),
                                GetAssetFolderPath() + QStringLiteral("Palette/CustomPalette.aco")}) {
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(shipped, copy));
    }
    Fabric* added = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(added);
    ASSERT_NE(front, nullptr);
    // The custom palette asks NEW or ADD first.
    boxes.answer = MessageBoxResult::New;
    const auto refusals = [&] {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            if (shown.request.boxType != MessageBoxType::OpenPalette)
                texts << shown.request.text;
        return texts;
    };
    const struct
    {
        const char* road;
        const char* button; // of the custom palette; null: the library's "+"
    } roads[] = {{"the palette library's +", nullptr}, {"the custom palette's open", "CustomOpenButton"}};
    for (const auto& file : files)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(file.name) + ", " + road.road);
            boxes.shown.clear();
            // What the dialog shows: the library's tabs and the custom palette's chips.
            QStringList tabsBefore;
            QStringList tabsAfter;
            qsizetype chipsBefore = -1;
            qsizetype chipsAfter = -1;
            const auto tabs = [](VLColorPalette& palette) {
                QStringList titles;
                for (int i = 0; i < palette.libraryFrame->tabs->tabs->count(); ++i)
                    titles << palette.libraryFrame->tabs->tabs->tabText(i);
                return titles;
            };
            bool shown = false;
            VeliraTest::WhenShownLater<VLColorPalette>(
                [&](VLColorPalette& palette) {
                    tabsBefore = tabs(palette);
                    chipsBefore = palette.customPalette->GetChips().size();
                    QImage shot;
                    MainWindowScreen::AnswerFileDialog(folder.filePath(QLatin1String(file.name)),
                                                       QStringLiteral("damaged_palette_dialog"), shot);
                    QPushButton* button =
                        road.button != nullptr
                            ? palette.customPalette->findChild<QPushButton*>(QLatin1String(road.button))
                            : palette.libraryFrame->tabs->tabs->plusButton;
                    if (button != nullptr && button->isVisible())
                        QTest::mouseClick(button, Qt::LeftButton);
                    QTest::qWaitFor([&] { return !refusals().isEmpty(); }, 10000);
                    tabsAfter = tabs(palette);
                    chipsAfter = palette.customPalette->GetChips().size();
                    palette.reject();
                },
                shown);
            ScrollTo(front->colorControl);
            QLabel* swatch = front->colorControl->ui.lbNormal;
            QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
            ASSERT_TRUE(shown);
            EXPECT_EQ(refusals(), QStringList{QStringLiteral("Failed to load the palette \"%1\".\n%2")
                                                  .arg(QLatin1String(file.name), file.cause)});
            EXPECT_EQ(tabsBefore, (QStringList{QStringLiteral("Default_Palette"), QString()}));
            EXPECT_EQ(tabsAfter, tabsBefore) << "no palette of the damaged file";
            EXPECT_GT(chipsBefore, 0);
            EXPECT_EQ(chipsAfter, chipsBefore) << "the custom colours stay";
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        }
    boxes.shown.clear();
}

// The custom palette's file damaged since the last dialog closed (the colours of the shipped palette,
// then a colour cut short): the colour dialog opened from the fabric page says so with the file's
// name and starts with the shipped palette whole, not with the colours read before the damage.
TEST_F(StartedProgramEditing, ADamagedCustomPaletteAtTheDialogsStartIsRefusedInWords)
{
    const QString shipped = VeliraTest::programDataFile(QStringLiteral("Assets/Palette/Default_Palette.aco"));
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    QFile::remove(VLColorSwatchPaletteFrame::DefaultPalettePath());
    ASSERT_TRUE(QFile::copy(shipped, VLColorSwatchPaletteFrame::DefaultPalettePath()));
    QByteArray bytes;
    {
        QFile file(shipped);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // The first block's count (bytes 2 and 3) and its colours of ten bytes each: the block cut in
    // the middle of its third colour, its count left as it was.
    ASSERT_GT(bytes.size(), 4 + 3 * 10);
    const int count = (static_cast<unsigned char>(bytes[2]) << 8) | static_cast<unsigned char>(bytes[3]);
    ASSERT_GT(count, 3);
    const QString custom = GetAssetFolderPath() + QStringLiteral("Palette/CustomPalette.aco");
    {
        QFile file(custom);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.left(4 + 2 * 10 + 5)), 4 + 2 * 10 + 5);
    }
    Fabric* added = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(added);
    ASSERT_NE(front, nullptr);
    boxes.shown.clear();
    QStringList chipNames;
    bool shown = false;
    VeliraTest::WhenShownLater<VLColorPalette>(
        [&](VLColorPalette& palette) {
            for (const ColorSwatchRecord* record : palette.customColors)
                chipNames << record->name;
            EXPECT_EQ(palette.customPalette->GetChips().size(), palette.customColors.size());
            palette.reject();
        },
        shown);
    ScrollTo(front->colorControl);
    QLabel* swatch = front->colorControl->ui.lbNormal;
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
    ASSERT_TRUE(shown);
    QStringList texts;
    for (const auto& box : boxes.shown)
        texts << box.request.text;
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Failed to load the palette \"CustomPalette.aco\".\n")))
        << texts[0].toStdString();
    VLColorSwatchFileReader reader;
    reader.ReadFile(shipped);
    QStringList shippedNames;
    for (const ColorSwatchRecord* record : reader.swatches)
        shippedNames << record->name;
    DeleteSwatchRecords(reader.swatches);
    EXPECT_EQ(chipNames, shippedNames) << "the shipped palette, not two colours of the damaged file";
    // The damaged file would be refused again by the next dialog of the run.
    QFile::remove(custom);
    boxes.shown.clear();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
}

namespace {

// The compositing manager's selection of the X server's first screen, _NET_WM_CM_S0, owned by an
// input-only window of the test's own connection for the life of this object, as a compositing
// manager owns it while it runs. Destroying the window gives the selection up.
class StandInCompositor
{
public:
    StandInCompositor()
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr)
            return;
        connection = x11->connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        owner = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_WM_CM_S0";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        if (atom != nullptr) {
            xcb_set_selection_owner(connection, owner, atom->atom, XCB_CURRENT_TIME);
            std::free(atom);
        }
        xcb_flush(connection);
    }
    ~StandInCompositor()
    {
        if (connection == nullptr)
            return;
        xcb_destroy_window(connection, owner);
        xcb_flush(connection);
    }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

private:
    xcb_connection_t* connection = nullptr;
    xcb_window_t owner = 0;
};

} // namespace

// The eyedropper's message next to the pointer over the 3D window: on a screen without a
// compositing manager, as the test's X server is, the screen shows its black text on a light
// background (its see-through background showed as a black box there, the text lost in it). Once a
// compositing manager runs, the label shown again keeps its see-through background.
TEST_F(StartedProgramEditing, TheEyedroppersMessageReadsOnAScreenWithoutACompositingManager)
{
    QString text;
    QImage shown;
    bool seeThroughWhenComposited = false;
    const auto lightAndDark = [](const QImage& image) {
        int light = 0;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                light += grey >= 200 ? 1 : 0;
                dark += grey < 110 ? 1 : 0;
            }
        return std::pair(light, dark);
    };
    // Most of the label light, and enough dark pixels for the letters of its text.
    const auto reads = [&](const QImage& image) {
        const auto [light, dark] = lightAndDark(image);
        return !image.isNull() && light * 2 > image.width() * image.height() && dark >= 40;
    };
    RunFabricColourDialog([&](VLColorPalette& palette) {
        // Closed however the checks below end, or the dialog would wait for ever.
        const auto close = qScopeGuard([&palette] {
            if (palette.spoidButton->isChecked())
                QTest::mouseClick(palette.spoidButton, Qt::LeftButton);
            palette.reject();
        });
        CursorMsgLabel* label = palette.spoid->GetCursorLabel();
        // A point of the 3D window away from the dialog (over the dialog the eyedropper gives way
        // to the dialog's own widgets), with room for the message right of it.
        QWidget* view = window->view3DWidget;
        const QRect inner = view->rect().adjusted(20, 20, -200, -40);
        QPoint over;
        for (const QPoint& corner :
             {inner.topLeft(), inner.bottomLeft(), inner.center(), inner.topRight(), inner.bottomRight()}) {
            const QPoint global = view->mapToGlobal(corner);
            if (!palette.frameGeometry().adjusted(-180, -20, 20, 20).contains(global)) {
                over = global;
                break;
            }
        }
        ASSERT_FALSE(over.isNull()) << "the dialog covers the 3D window";
        QCursor::setPos(over);
        QTest::mouseClick(palette.spoidButton, Qt::LeftButton);
        ASSERT_TRUE(palette.spoidButton->isChecked());
        const auto followsThePointer = [label] {
            return label->isVisible() && label->pos() == QCursor::pos() + QPoint(20, 2);
        };
        ASSERT_TRUE(QTest::qWaitFor(followsThePointer)) << "the message shows beside the pointer";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(label));
        text = label->text();
        // What the screen shows where the label lies, once the label has painted there.
        (void)QTest::qWaitFor([&] {
            shown = label->screen()
                        ->grabWindow(0, label->x(), label->y(), label->width(), label->height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
            return reads(shown);
        });
        {
            StandInCompositor compositor;
            // The eyedropper switched off and on again shows the label anew.
            QTest::mouseClick(palette.spoidButton, Qt::LeftButton);
            QTest::mouseClick(palette.spoidButton, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor(followsThePointer));
            const QImage drawn = label->grab().toImage();
            seeThroughWhenComposited = !drawn.isNull() && qAlpha(drawn.pixel(0, 0)) == 0 &&
                                       qAlpha(drawn.pixel(drawn.width() - 1, drawn.height() - 1)) == 0;
        }
    });
    EXPECT_EQ(text, QStringLiteral("Press ESC to exit Eyedropper."));
    const auto [light, dark] = lightAndDark(shown);
    EXPECT_TRUE(reads(shown)) << "light pixels " << light << ", dark pixels " << dark << " of " << shown.width()
                              << " x " << shown.height();
    EXPECT_TRUE(seeThroughWhenComposited) << "a compositing manager shows what lies beneath the label";
}

// The custom palette's Save as Palette with the eyedropper on: the save dialog is worked with the
// mouse, and the eyedropper, which follows the pointer onto any window and takes its clicks (the
// save dialog's Cancel did nothing), is off and out of sight from the moment the file is asked for.
TEST_F(StartedProgramEditing, SavingTheCustomPaletteSwitchesTheEyedropperOffFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("saved.aco"));
    bool onBefore = false;
    bool checkedWhileAsked = true;
    bool shownWhileAsked = true;
    RunFabricColourDialog([&](VLColorPalette& palette) {
        QTest::mouseClick(palette.spoidButton, Qt::LeftButton);
        onBefore = palette.spoidButton->isChecked() && palette.spoid->isVisible();
        QImage shot;
        MainWindowScreen::AnswerFileDialog(saved, QStringLiteral("custom_palette_save_dialog"), shot,
                                           [&](QFileDialog*) {
                                               checkedWhileAsked = palette.spoidButton->isChecked();
                                               shownWhileAsked = palette.spoid->isVisible();
                                           });
        QTest::mouseClick(palette.customPalette->findChild<QPushButton*>(QStringLiteral("CustomSaveButton")),
                          Qt::LeftButton);
        QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000);
        palette.reject();
    });
    EXPECT_TRUE(onBefore) << "the eyedropper was on";
    EXPECT_FALSE(checkedWhileAsked) << "its button is up while the save dialog asks";
    EXPECT_FALSE(shownWhileAsked) << "its window is gone while the save dialog asks";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Success to save ACO file."));
    EXPECT_TRUE(QFileInfo::exists(saved));
    boxes.shown.clear();
}

// A custom palette that cannot be written where it was kept asks for another folder when the colour
// dialog closes; no tick of the 3D window runs while that folder is being chosen, and the ticks come
// back once it is chosen.
TEST_F(StartedProgramEditing, TheCustomPaletteFolderIsChosenWithThe3DClockStopped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    started_program::Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"),
                                            folder.filePath(QStringLiteral("missing/")));
    QtView3D* view = window->view3DWidget->GetScene();
    ASSERT_NE(view, nullptr);
    view->SetTimerRunning(true);
    ASSERT_TRUE(view->IsTimerActive());
    bool asked = false;
    bool tickingWhileAsked = true;
    RunFabricColourDialog([&](VLColorPalette& palette) {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(chosen, QStringLiteral("custom_palette_folder_dialog"), shot,
                                           [&](QFileDialog*) {
                                               asked = true;
                                               tickingWhileAsked = view->IsTimerActive();
                                           });
        QTest::mouseClick(palette.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    });
    EXPECT_TRUE(asked) << "the folder was asked for";
    EXPECT_FALSE(tickingWhileAsked) << "the 3D window's clock stands while the folder is chosen";
    EXPECT_TRUE(view->IsTimerActive()) << "and runs again afterwards";
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral("/CustomPalette.aco")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::WarningYesCancel);
    boxes.shown.clear();
    view->SetTimerRunning(false);
    started_program::Store("Path").remove(QStringLiteral("CustomPaletteFolderPath"));
}

// The colour dialog closed by the window manager (Alt+F4), as its own ways out do: the chip just
// added to the custom palette is in the saved palette, the colours are let go, and the fabric's
// swatch takes back the colour it had, as after CANCEL.
TEST_F(StartedProgramEditing, AWindowManagerCloseOfTheColourDialogIsACancel)
{
    const QColor red(210, 30, 40);
    Fabric* fabric = nullptr;
    QColor before;
    QColor whileOpen;
    qsizetype chips = 0;
    bool hidden = false;
    bool released = false;
    int result = -1;
    RunFabricColourDialog(
        [&](VLColorPalette& palette) {
            before = fabric->GetMaterial(0)->GetColor();
            palette.SetCurrentColor(red, QStringLiteral("Closed"));
            whileOpen = fabric->GetMaterial(0)->GetColor();
            QTest::mouseClick(palette.customPalette->findChild<QPushButton*>(QStringLiteral("CustomAddButton")),
                              Qt::LeftButton);
            chips = palette.customColors.size();
            // What the window manager sends the dialog's window.
            QCloseEvent close;
            QCoreApplication::sendEvent(palette.windowHandle(), &close);
            hidden = !palette.isVisible();
            released = palette.customColors.isEmpty() && palette.swatchPalettes.isEmpty();
            result = palette.result();
        },
        &fabric);
    ASSERT_NE(fabric, nullptr);
    EXPECT_EQ(whileOpen, red) << "the swatch previewed the colour";
    EXPECT_TRUE(hidden);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(released) << "the dialog let its colour lists go";
    EXPECT_EQ(fabric->GetMaterial(0)->GetColor(), before) << "the swatch took its colour back";
    VLColorSwatchFileReader reader;
    reader.ReadFile(GetAssetFolderPath() + QStringLiteral("Palette/CustomPalette.aco"));
    ASSERT_GT(chips, 0);
    ASSERT_EQ(reader.swatches.size(), chips) << "the custom palette was saved with the added chip";
    EXPECT_EQ(reader.swatches.back()->colour, red);
    EXPECT_EQ(reader.swatches.back()->name, QStringLiteral("Closed"));
    DeleteSwatchRecords(reader.swatches);
    ExpectNoBox();
}

// A custom palette that cannot be written is told once, by the colour dialog's own warning, which
// names the file and the cause; the writer shows nothing of its own.
TEST_F(StartedProgramEditing, AnUnwritableCustomPaletteIsToldOnceWithItsCause)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder in the way of the palette file.
    const QString target = folder.filePath(QStringLiteral("CustomPalette.aco"));
    ASSERT_TRUE(QDir().mkpath(target));
    started_program::Store("Path").setValue(QStringLiteral("CustomPaletteFolderPath"), folder.path() + "/");
    const int answer = boxes.answer;
    const auto restore = qScopeGuard([&] {
        started_program::Store("Path").remove(QStringLiteral("CustomPaletteFolderPath"));
        boxes.answer = answer;
        boxes.shown.clear();
    });
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Cancel;
    RunFabricColourDialog([&](VLColorPalette& palette) {
        QTest::mouseClick(palette.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    });
    QStringList texts;
    for (const auto& shown : boxes.shown)
        texts << shown.request.text;
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::WarningYesCancel);
    const QString lead =
        QStringLiteral("Custom Palette cannot be saved.<br>") + QDir::toNativeSeparators(target) + ": ";
    EXPECT_TRUE(texts[0].startsWith(lead)) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Is a directory<br><br>Press OK to select a folder to save the "
                                                 "Custom Palette.<br>Press Cancel to close the Color Dialog.")))
        << texts[0].toStdString();
    EXPECT_TRUE(QFileInfo(target).isDir()) << "nothing was written in its place";
}

// The colour dialog's caption dragged from its top-left corner moves the dialog: it is resized by
// its size grip only (the corner made it grow).
TEST_F(StartedProgramEditing, TheColourDialogsCaptionMovesItFromItsCornersToo)
{
    QRect before;
    QRect after;
    RunFabricColourDialog([&](VLColorPalette& palette) {
        QWidget* caption = palette.titleBar;
        // A point of the caption within five pixels of the dialog's left and top edges.
        const QPoint corner = caption->mapFrom(&palette, QPoint(4, 4));
        ASSERT_TRUE(caption->rect().contains(corner));
        before = palette.geometry();
        const QPoint pressed = caption->mapToGlobal(corner);
        QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, corner);
        // The pointer goes up and left on the screen, wherever the caption has gone meanwhile.
        for (int step = 1; step <= 4; ++step)
            VeliraTest::PointAt(caption, caption->mapFromGlobal(pressed - QPoint(5 * step, 5 * step)), Qt::LeftButton);
        QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, caption->mapFromGlobal(pressed - QPoint(20, 20)));
        QTest::qWait(50);
        after = palette.geometry();
        palette.reject();
    });
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.topLeft(), before.topLeft() - QPoint(20, 20));
}

// Everything a chooser of the property pages may change, written out exactly: the colours and maps
// of the faces of every fabric, button style and stitch style line, the physics of every fabric, the stitch preset
// every stitch style's line matches, the colours of the lights and of the sketch strokes, and the undo stack.
std::string WorkState(VeliraRuzivodi& window)
{
    QString text;
    const auto floats = [&text](const auto& values) {
        for (const float value : values)
            text += QString::number(double(value), 'g', 9) + QLatin1Char(' ');
    };
    const auto material = [&](const Material* face) {
        if (face == nullptr)
            return;
        floats(face->m_BaseColor);
        for (const Material::Rgba& colour :
             {face->m_AmbientFront, face->m_AmbientBack, face->m_DiffuseFront, face->m_DiffuseBack,
              face->m_SpecularFront, face->m_SpecularBack, face->m_EmissionFront, face->m_EmissionBack})
            floats(colour);
        floats(std::array<float, 2>{face->m_AmbientFactor, face->m_DiffuseFactor});
        for (const Texture* texture : face->GetTextures())
            text += texture->GetImagePath() + QLatin1Char(' ');
        text += QLatin1Char('\n');
    };
    const auto faces = [&](const Material2DList& list) {
        for (int colorway = 0; colorway < list.GetColorwayEntryCount(); ++colorway)
            if (const Material2D* entry = list.GetMaterial2D(colorway))
                for (const Material* face :
                     {static_cast<const Material*>(entry->m_Front), static_cast<const Material*>(entry->m_Back),
                      static_cast<const Material*>(entry->m_Side)})
                    material(face);
    };
    for (const Fabric* fabric : Library::GetShownFabrics())
        faces(*fabric);
    for (ButtonHeadStyle* style : Library::MasterButtonStyles())
        for (int face = 0; face < 3; ++face)
            material(style->GetMaterial(face));
    for (const Fabric* fabric : Library::GetShownFabrics()) {
        const PatternPhysicalProperty& p = fabric->physical;
        text += fabric->GetName() + QLatin1Char(' ') + p.name + QLatin1Char(' ');
        floats(std::array<float, 8>{p.density, p.stretchWeft, p.stretchWarp, p.shear, p.bendingWeft, p.bendingWarp,
                                    p.friction, p.internalDamping});
        text += QLatin1Char('\n');
    }
    if (const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        for (const TopStitchStyleProperty* style : *styles) {
            text += style->name + QLatin1Char(':');
            if (style->stitchDefinition != nullptr)
                for (const SewingStyleStitchProperty* line : style->stitchDefinition->m_Stitches) {
                    text +=
                        line->m_PresetName + QLatin1Char('/') + QString::number(line->GetSTPIndex()) + QLatin1Char(' ');
                    faces(*line);
                }
            text += QLatin1Char('\n');
        }
    std::vector<Light*> lights;
    window.GetView3D()->CollectLights(lights);
    for (const Light* light : lights)
        for (const vec4& colour : {light->ambient, light->diffuse, light->specular})
            floats(std::array<float, 4>{colour.x, colour.y, colour.z, colour.w});
    if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
        for (const Shape2D* stroke : sketch->m_ShapeList)
            floats(std::array<float, 4>{stroke->m_LineColor.x, stroke->m_LineColor.y, stroke->m_LineColor.z,
                                        stroke->m_LineColor.w});
    const PatternEditor* editor = Library::GetPatternEditor();
    text += QStringLiteral("steps %1 at %2").arg(editor->undoStack.size()).arg(editor->curStackPos);
    return text.toStdString();
}

// The next colour or file dialog cancelled with its own Cancel button once it shows; ran tells that
// one showed.
void CancelNextDialog(bool& ran)
{
    QTimer::singleShot(20, [&ran] {
        QWidget* modal = QApplication::activeModalWidget();
        QPushButton* cancel = nullptr;
        if (auto* palette = qobject_cast<VLColorPalette*>(modal))
            cancel = palette->findChild<QPushButton*>(QStringLiteral("CancelButton"));
        else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                cancel = box->button(QDialogButtonBox::Cancel);
        if (cancel == nullptr || !modal->isVisible()) {
            CancelNextDialog(ran);
            return;
        }
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
}

// Every colour, image and file chooser the property pages open, cancelled with its Cancel button,
// leaves the work and the undo stack as they were; on the stitch style page the line's stitch keeps
// its preset ("Basic" on the first line of Double_Topstitch).
// The fabric page's swatches show each colour component times 255 cut to a whole step: a colour
// halfway between two steps shows the lower one, and the colours the swatches set read back as set.
TEST_F(StartedProgramEditing, TheFabricPagesSwatchesShowColoursCutToTheLowerStep)
{
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    Material* material = added->GetMaterial(0);
    material->SetBaseColor(0.5f, 0.999f, 0.f);
    material->SetSpecularColor(0.5f, 0.25f, 1.f);
    material->SetEmissionColor(QColor(1, 128, 254));
    // The page binds the fabric afresh when it is selected again.
    window->ChangePropertyWidget({}, false);
    window->ChangePropertyWidget({added}, false);
    PageMaterial* front = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (PageMaterial* page : window->findChildren<PageMaterial*>())
            if (page->isVisible() && page->GetSide() == 0 && page->GetFirstMaterial() == material)
                front = page;
        return front != nullptr;
    }));
    const struct
    {
        const char* row;
        VLEditColorT<Material>* swatch;
        QColor shown;
    } rows[] = {
        {"Color", front->colorControl, QColor(127, 254, 0)},
        {"Specular Color", front->specularColorControl, QColor(127, 63, 255)},
        {"Emission Color", front->emissionColorControl, QColor(1, 128, 254)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        ASSERT_NE(row.swatch, nullptr);
        EXPECT_EQ(row.swatch->GetColor(), row.shown);
    }
}

// The texture's Angle box takes any angle and shows it brought into one turn, as the texture keeps
// it: 725 typed and Return gives 5.
TEST_F(StartedProgramEditing, TheTextureAngleBoxTakesAnyAngleAndShowsItInOneTurn)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("weave.png"));
    QImage pixels(16, 16, QImage::Format_RGB32);
    pixels.fill(QColor(120, 80, 40));
    ASSERT_TRUE(pixels.save(picture));
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(added, picture));
    // The window the file dialog leaves is active again, as the window manager makes it.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Texture* base = added->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr) << "the fabric wears the picture";
    PageMaterial* front = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (PageMaterial* page : window->findChildren<PageMaterial*>())
            if (page->isVisible() && page->GetSide() == 0 && page->GetFirstMaterial() == added->GetMaterial(0))
                front = page;
        return front != nullptr;
    })) << "the fabric page shows the fabric";
    ASSERT_TRUE(front->textureTransform != nullptr && front->textureTransformRow != nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->textureTransformRow->isVisible(); }))
        << "the texture brings up its transformation row";
    // A closed row opens by its arrow.
    if (!front->textureTransform->isVisible()) {
        QLabel* arrow = front->textureTransformRow->ui.lbClose;
        ScrollTo(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->textureTransform->isVisible(); }));
    ASSERT_NE(front->textureTransform->GetAngleControl(0), nullptr);
    QDoubleSpinBox* box = front->textureTransform->GetAngleControl(0)->spinBox;
    struct Case
    {
        const char* typed;
        float stored;
        const char* shown;
    };
    for (const Case& c : {Case{"725", 5.f, "5.00"}, Case{"-725", 355.f, "355.00"}, Case{"1080", 0.f, "0.00"}}) {
        SCOPED_TRACE(c.typed);
        ScrollTo(box);
        TypeAndCommit(box, QLatin1String(c.typed));
        EXPECT_FLOAT_EQ(base->m_Angle, c.stored);
        EXPECT_EQ(box->text(), QLatin1String(c.shown)) << "the row shows the angle as the texture keeps it";
    }
}

// A picture wider than the program keeps is shrunk to 4096 columns and keeps the rows its sides'
// ratio gives: 5280 x 165 at 2835 dots per metre is 4096 x 128 at 2199 (2835 x 4096 / 5280, cut),
// so the Texture Transformation shows a height of 128 / 2.199 = 58.21 mm beside 1862.66 mm. The
// shrink lost the last row, and the page showed 57.75.
TEST_F(StartedProgramEditing, AShrunkWidePicturesHeightKeepsAllItsRows)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("wide.png"));
    QImage pixels(5280, 165, QImage::Format_RGB32);
    pixels.fill(QColor(90, 120, 60));
    pixels.setDotsPerMeterX(2835);
    pixels.setDotsPerMeterY(2835);
    ASSERT_TRUE(pixels.save(picture));
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(added, picture));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_NE(added->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr) << "the fabric wears the picture";
    PageMaterial* front = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (PageMaterial* page : window->findChildren<PageMaterial*>())
            if (page->isVisible() && page->GetSide() == 0 && page->GetFirstMaterial() == added->GetMaterial(0))
                front = page;
        return front != nullptr;
    })) << "the fabric page shows the fabric";
    ASSERT_TRUE(front->textureTransform != nullptr && front->textureTransformRow != nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->textureTransformRow->isVisible(); }));
    if (!front->textureTransform->isVisible()) {
        QLabel* arrow = front->textureTransformRow->ui.lbClose;
        ScrollTo(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->textureTransform->isVisible(); }));
    ASSERT_TRUE(front->textureTransform->GetWidthControl(0) != nullptr &&
                front->textureTransform->GetHeightControl(0) != nullptr);
    EXPECT_EQ(front->textureTransform->GetWidthControl(0)->spinBox->text().toStdString(), "1862.66");
    EXPECT_EQ(front->textureTransform->GetHeightControl(0)->spinBox->text().toStdString(), "58.21");
}

TEST_F(StartedProgramEditing, ACancelledChooserOfThePagesChangesNothing)
{
    // The colour dialog keeps its custom colours in the asset folder's palettes.
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    const auto named = [](QWidget* page, const char* name) -> QWidget* {
        for (QWidget* child : page->findChildren<QWidget*>(QLatin1String(name)))
            if (child->isVisible())
                return child;
        return nullptr;
    };

    // ---- A new fabric on the fabric page.
    window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
    QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
    auto* fabricPage = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(fabricPage, nullptr);
    PageMaterial* front = fabricPage->GetMaterialPage(0);
    PagePhysical* physics = fabricPage->findChild<PagePhysical*>();
    ASSERT_NE(physics, nullptr);
    struct Case
    {
        const char* chooser;
        std::function<QWidget*()> opener;
    };
    const std::vector<Case> fabricCases = {
        {"fabric Color", [&] { return front->colorControl->ui.lbNormal; }},
        {"fabric Specular Color", [&] { return front->specularColorControl->ui.lbNormal; }},
        {"fabric Emission Color", [&] { return front->emissionColorControl->ui.lbNormal; }},
        {"fabric Texture", [&] { return front->textureControl->ui.btModif; }},
        {"fabric Open", [&] { return named(fabricPage, "btnFabricOpen"); }},
        {"fabric Save", [&] { return named(fabricPage, "btnFabricSave"); }},
        {"physical preset Open", [&] { return named(physics, "btnPhysicalOpen"); }},
        {"physical preset Save", [&] { return named(physics, "btnPhysicalSave"); }},
    };
    const auto runCases = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chooser);
            QWidget* opener = c.opener();
            ASSERT_NE(opener, nullptr);
            ScrollTo(opener);
            ASSERT_TRUE(opener->isVisible());
            const std::string before = WorkState(*window);
            bool cancelled = false;
            CancelNextDialog(cancelled);
            // A swatch opens its dialog on the press, a button on the click.
            if (qobject_cast<QAbstractButton*>(opener) != nullptr)
                QTest::mouseClick(opener, Qt::LeftButton);
            else
                QTest::mousePress(opener, Qt::LeftButton, Qt::NoModifier, opener->rect().center());
            // Some pages open their file dialog a moment after the click.
            ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled && QApplication::activeModalWidget() == nullptr; }))
                << "the chooser showed its dialog and Cancel closed it";
            QTest::qWait(50);
            EXPECT_EQ(WorkState(*window), before);
            ExpectNoBox();
        }
    };
    runCases(fabricCases);

    // ---- The first stitch style made a Double_Topstitch, its first line on the stitch style page.
    VLListItemWidget* styleRow = TopStitchStyleRow();
    ASSERT_NE(styleRow, nullptr);
    QTest::mouseClick(styleRow, Qt::LeftButton, Qt::NoModifier, styleRow->rect().center());
    auto* stylePage = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(stylePage, nullptr);
    QComboBox* presets = stylePage->GetPresetCombo()->comboBox;
    const int doubleItem = presets->findText(QStringLiteral("Double_Topstitch"));
    ASSERT_GE(doubleItem, 0);
    ScrollTo(presets);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(presets, doubleItem));
    auto* style = dynamic_cast<TopStitchStyleProperty*>(stylePage->GetTargetElements().front());
    ASSERT_NE(style, nullptr);
    SewingStyleStitchProperty& line = *style->stitchDefinition->m_Stitches.front();
    StitchPropertyWidget* linePage = stylePage->GetLinePage(0);
    ASSERT_EQ(line.m_PresetName.toStdString(), "Basic");
    ASSERT_EQ(linePage->GetPresetCombo()->comboBox->currentText().toStdString(), "Basic");
    PageMaterial* thread = linePage->GetMaterialPage();
    runCases({
        {"stitch line Color", [&] { return thread->colorControl->ui.lbNormal; }},
        {"stitch line Texture", [&] { return thread->textureControl->ui.btModif; }},
        {"stitch style Open", [&] { return named(stylePage, "btnTopStitchStyleOpen"); }},
        {"stitch style Save", [&] { return named(stylePage, "btnTopStitchStyleSave"); }},
        {"multi-stitch preset Open", [&] { return named(stylePage, "btnStitchOpen"); }},
        {"multi-stitch preset Save", [&] { return named(stylePage, "btnStitchSave"); }},
    });
    EXPECT_EQ(line.m_PresetName.toStdString(), "Basic");
    EXPECT_EQ(linePage->GetPresetCombo()->comboBox->currentText().toStdString(), "Basic")
        << "the line's Stitch Style stays the preset it is";

    // ---- The first button style on the button style page.
    window->objectBrowserTabs->setCurrentWidget(window->buttonStyleList->parentWidget());
    window->buttonStyleList->UpdateStyleList();
    ASSERT_FALSE(window->buttonStyleList->GetRows().empty());
    ButtonStyleItemWidget* buttonRow = window->buttonStyleList->GetRows().front();
    ASSERT_TRUE(QTest::qWaitFor([buttonRow] { return buttonRow->isVisible(); }));
    QTest::mouseClick(buttonRow, Qt::LeftButton, {},
                      buttonRow->name->mapTo(buttonRow, buttonRow->name->rect().center()));
    auto* buttonPage = ShownPage<ButtonStylePropertyWidget>();
    ASSERT_NE(buttonPage, nullptr);
    PageMaterial* face = buttonPage->GetMaterialPage();
    runCases({
        {"button Diffuse Color", [&] { return face->diffuseColorControl->ui.lbNormal; }},
        {"button Ambient Color", [&] { return face->ambientColorControl->ui.lbNormal; }},
        {"button Diffuse Map", [&] { return face->diffuseMapControl->ui.btModif; }},
        {"button style Open", [&] { return named(buttonPage, "btnStyleOpen"); }},
        {"button style Save", [&] { return named(buttonPage, "btnStyleSave"); }},
    });

    // ---- A light of the scene, picked in the object browser's scene tree.
    std::vector<Light*> lights;
    window->GetView3D()->CollectLights(lights);
    ASSERT_FALSE(lights.empty());
    window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
    window->RefreshObjectBrowser(nullptr);
    QTreeWidgetItem* lightRow = window->objectBrowserTree->FindItem(lights.front());
    ASSERT_NE(lightRow, nullptr);
    for (QTreeWidgetItem* parent = lightRow->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    window->objectBrowserTree->scrollToItem(lightRow);
    QTest::mouseClick(window->objectBrowserTree->viewport(), Qt::LeftButton, {},
                      window->objectBrowserTree->visualItemRect(lightRow).center());
    auto* general = ShownPage<PropertyEditorWidget>();
    ASSERT_NE(general, nullptr);
    const auto swatch = [&](const QString& caption) -> QWidget* {
        for (auto* control : general->findChildren<VLEditColorT<Light>*>())
            if (control->ui.lbColorName->text() == caption && control->isVisible())
                return control->ui.lbNormal;
        return nullptr;
    };
    runCases({
        {"light Ambient Color", [&] { return swatch(QStringLiteral("Ambient Color")); }},
        {"light Diffuse Color", [&] { return swatch(QStringLiteral("Diffuse Color")); }},
        {"light Specular Color", [&] { return swatch(QStringLiteral("Specular Color")); }},
    });

    // ---- A stroke of a sketch page on the sketch page.
    ASSERT_NE(DrawSelectedStroke(), nullptr);
    auto* sketchPage = ShownPage<SketchPropertyWidget>();
    ASSERT_NE(sketchPage, nullptr);
    runCases({{"sketch stroke Color", [&] { return sketchPage->GetColorControl()->ui.lbNormal; }}});
}

// A stitch style preset opened into the top style of the stitch style list with the Open button of
// its page: the style's row shows the picture of the stitches it holds now, the same as the row of the
// style the preset was saved from, and undo brings back its own picture with its stitches.
TEST_F(StartedProgramEditing, AStitchStyleOpenedFromAPresetShowsItsNewPictureInTheList)
{
    const auto rowNamed = [this](const QString& name) -> VLListItemWidget* {
        for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
            if (item->isVisible() && item->Name->text() == name)
                return item;
        return nullptr;
    };
    const auto picture = [](const VLListItemWidget* row) {
        return row != nullptr ? row->textureImage->pixmap().toImage() : QImage();
    };
    VLListItemWidget* top = TopStitchStyleRow();
    ASSERT_NE(top, nullptr);
    const QString ownName = top->Name->text();
    ASSERT_NE(ownName.toStdString(), "Zigzag_Topstitch");
    const QImage own = picture(top);
    const QImage zigzag = picture(rowNamed(QStringLiteral("Zigzag_Topstitch")));
    ASSERT_FALSE(zigzag.isNull()) << "the list shows Zigzag_Topstitch";
    ASSERT_NE(own, zigzag) << "the top style's stitches look different from the zigzag ones";
    TopStitchStyleProperty* source = nullptr;
    if (const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        for (TopStitchStyleProperty* style : *styles)
            if (style->IsVisible() && style->name == QLatin1String("Zigzag_Topstitch"))
                source = style;
    ASSERT_NE(source, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString preset = folder.filePath(QStringLiteral("zigzag.sst"));
    ASSERT_TRUE(source->SaveToFile(preset));

    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->rect().center());
    auto* page = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(page, nullptr);
    QPushButton* open = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>(QStringLiteral("btnTopStitchStyleOpen")))
        if (button->isVisible())
            open = button;
    ASSERT_NE(open, nullptr);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(preset, QStringLiteral("stitch_style_preset_open"), dialog);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isNull() && QApplication::activeModalWidget() == nullptr; }));
    QTest::qWait(100);
    ASSERT_NE(rowNamed(QStringLiteral("zigzag")), nullptr) << "the top style took the preset and its name";
    EXPECT_EQ(picture(rowNamed(QStringLiteral("zigzag"))), zigzag) << "its row shows the zigzag stitches it holds now";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    ASSERT_NE(rowNamed(ownName), nullptr) << "undo gives the style its name back";
    EXPECT_EQ(picture(rowNamed(ownName)), own) << "and its row its own stitches";
    ExpectNoBox();
}

// Delete deletes what is selected: a piece with the focus in the 2D window, docked or floating out of
// the main window (where the Edit menu's shortcut does not reach), and in sketch mode the strokes of
// the current sketch page selected in the 3D window.
TEST_F(StartedProgramEditing, DeleteDeletesThePieceIn2DAndTheStrokeInSketchMode)
{
    View2DWidget* sheet = window->view2DWidget;
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        if (floating) {
            auto* button = window->dockWidget_Pattern->findChild<QToolButton*>(QStringLiteral("FloatingButton"));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([this] { return window->dockWidget_Pattern->isFloating(); }));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet->window()));
            sheet->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
        }
        const QPoint middle = sheet->rect().center();
        Pattern* piece = DrawPiece(middle, 60, 80);
        ASSERT_NE(piece, nullptr);
        ClickPiece(middle);
        ASSERT_TRUE(piece->IsSelected());
        ASSERT_TRUE(sheet->hasFocus());
        QTest::keyClick(sheet->window()->windowHandle(), Qt::Key_Delete);
        EXPECT_TRUE(QTest::qWaitFor([] { return Library::GetPatternEditor()->patterns.empty(); }, 1000))
            << "Delete in the 2D window deletes the selected piece";
    }
    window->dockWidget_Pattern->findChild<QToolButton*>(QStringLiteral("FloatingButton"))->click();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    SketchEditor* sketch = nullptr;
    ASSERT_NO_FATAL_FAILURE(sketch = DrawSelectedStroke());
    QWidget* stage = window->View3DWindow();
    ASSERT_TRUE(stage->hasFocus() || stage->parentWidget()->isAncestorOf(QApplication::focusWidget()));
    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(QTest::qWaitFor([sketch] { return sketch->m_ShapeList.empty(); }, 1000))
        << "Delete in sketch mode deletes the selected stroke";
    ExpectNoBox();
}

// A comment placed on a page with a stroke, its text dialog cancelled: the comment goes again, and
// undo steps back through three steps, the comment's deletion, a deletion of the page's shapes that
// took none of them, and the comment's addition. The middle step was missing: the second undo took
// the comment's addition back.
TEST_F(StartedProgramEditing, ACancelledCommentLeavesItsAdditionAndTwoDeletionsToUndo)
{
    SketchEditor* sketch = nullptr;
    ASSERT_NO_FATAL_FAILURE(sketch = DrawSelectedStroke());
    ASSERT_NE(sketch, nullptr);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    Shape2D* stroke = sketch->m_ShapeList.front();
    const std::vector<Line*> lines(stroke->m_LineList.begin(), stroke->m_LineList.end());
    QWidget* stage = window->View3DWindow();

    UseCommand(window->ui.actionComment);
    const auto steps = sketch->undoStack.size();
    bool cancelled = false;
    VeliraTest::WhenShown<DialogEditComment>([&](DialogEditComment& edit) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        QTest::mouseClick(edit.cancelButton, Qt::LeftButton);
        cancelled = true;
    });
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 220));
    ASSERT_TRUE(cancelled) << "the new comment asked for its text";
    EXPECT_TRUE(sketch->m_Comments.comments.empty()) << "the cancelled comment goes";
    EXPECT_EQ(sketch->undoStack.size(), steps + 3);

    const struct
    {
        const char* what;
        std::size_t comments;
    } undos[] = {{"the comment's deletion undone", 1u},
                 {"the deletion of no shape undone", 1u},
                 {"the comment's addition undone", 0u}};
    for (const auto& undo : undos) {
        SCOPED_TRACE(undo.what);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_EQ(sketch->m_Comments.comments.size(), undo.comments);
        ASSERT_EQ(sketch->m_ShapeList.size(), 1u) << "the stroke stays";
        EXPECT_EQ(sketch->m_ShapeList.front(), stroke);
        EXPECT_EQ(std::vector<Line*>(stroke->m_LineList.begin(), stroke->m_LineList.end()), lines);
    }
    ExpectNoBox();
}

// Display > 3D Garment > "Show Bond/Skive" carries the garment's own switch: checked while the bonds
// and skives are drawn, as they are for a new garment, so that the first click hides them.
TEST_F(StartedProgramEditing, ShowBondSkiveFollowsTheGarmentsSwitch)
{
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    Tick();
    const ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(cloth->IsShown(ClothControllerDisplayState::InternalPolygonsShown)) << "a new garment draws them";
    QAction* entry = window->ui.actionShow_Bond_Skive;
    ASSERT_NE(MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry), nullptr);
    EXPECT_TRUE(entry->isChecked()) << "the open menu shows them drawn";
    MainWindowScreen::ClosePopups();

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    EXPECT_FALSE(cloth->IsShown(ClothControllerDisplayState::InternalPolygonsShown)) << "the first click hides them";
    Tick();
    EXPECT_FALSE(entry->isChecked());
    ExpectNoBox();
}

// The button tools show the buttons by themselves: "Show Button" (in the Display menu and on the 3D
// window's garment icons) follows at once, not only the next time a menu opens.
TEST_F(StartedProgramEditing, ShowButtonFollowsTheButtonToolShowingTheButtons)
{
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    QAction* entry = window->ui.action_ShowButton;
    ASSERT_TRUE(entry->isChecked());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_FALSE(editor->buttonsShown) << "the entry hid the buttons";
    ASSERT_FALSE(entry->isChecked());

    UseCommand(window->ui.actionEdit_Button_Button_Hole);
    ASSERT_TRUE(editor->buttonsShown) << "the button tool shows the buttons";
    Tick();
    EXPECT_TRUE(entry->isChecked());
    ExpectNoBox();
}

// A tool that draws the garment in a surface of its own (the 3D sewing tool's textured one, over a
// garment shown monochrome) moves the check of the garment's rendering style and the head of the 3D
// window's style icons with it, without a menu being opened.
TEST_F(StartedProgramEditing, TheGarmentStyleIconFollowsTheSurfaceAToolChose)
{
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    Tick();
    const ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    QAction* monochrome = window->ui.action_ClothFill;
    QAction* textured = window->ui.action_ClothTexture;
    // The surface is put back at the end, as the next start finds it.
    const auto restore = qScopeGuard([&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, textured); });
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, monochrome);
    ASSERT_EQ(cloth->displayMode, 2) << "the garment shows monochrome";
    ASSERT_TRUE(monochrome->isChecked());

    Tool(window->ui.actionSegment_Sewing_in_3D);
    ASSERT_EQ(cloth->displayMode, 1) << "the sewing tool shows the garment textured";
    Tick();
    EXPECT_TRUE(textured->isChecked());
    EXPECT_FALSE(monochrome->isChecked());
    const GroupIconPanel* styles = window->view3DWidget->GetScene()->garmentStylePanel;
    ASSERT_NE(styles, nullptr);
    const BaseIcon* head = nullptr;
    for (const BaseIcon* icon : styles->GetIcons())
        if (icon->head)
            head = icon;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetAction(), textured) << "the style icons show the textured surface";
    ExpectNoBox();
}

// Display > Materials > "Show Piping" with a piping tool current sets that tool's show-all switch,
// which the check mark then follows, and nothing of the camera tool the piping tool is built on:
// the view's and the tools' idea of a piping tool are two classes of their own.
TEST_F(StartedProgramEditing, ShowPipingSetsThePipingToolsSwitchAndLeavesItsCameraAlone)
{
    ASSERT_NE(DrawPiece(window->view2DWidget->rect().center(), 60, 80), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return Library::GetClothController() != nullptr; }));
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCreate_Piping_3D);
    auto* tool = dynamic_cast<AvatarWindowPipingAction*>(view->currentTool.get());
    ASSERT_NE(tool, nullptr);
    window->UpdateMenusAndToolBars();
    ASSERT_TRUE(window->ui.action_ShowAllPiping->isChecked());
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ShowAllPiping);
        EXPECT_EQ(tool->showPipings, shown);
        EXPECT_EQ(view->showPipings, shown);
        EXPECT_FALSE(tool->rotationAxisLock);
        EXPECT_FALSE(tool->panAxisLock);
        EXPECT_FALSE(tool->lockIsHorizontal);
        window->UpdateMenusAndToolBars();
        EXPECT_EQ(window->ui.action_ShowAllPiping->isChecked(), shown);
    }
    ExpectNoBox();
}

// In sketch mode the stroke page's edits are steps of the sketch: Ctrl+Z with the focus in the 3D
// window, as Edit > Undo, gives the stroke back its thickness and line type from before the edit.
// Comment mode entered, before any sketch page is made: there is no sketch's step to undo, and Edit >
// Undo takes back the switch into the mode, the pattern editor's last step.
TEST_F(StartedProgramEditing, UndoInCommentModeWithoutAPageTakesBackTheSwitch)
{
    ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation);
    ChooseMode(frame->GetTitleBar()->GetSketchAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    ASSERT_EQ(Library::GetCurrent2DEditor(), nullptr) << "no sketch page yet";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation) << "the switch into Comment mode is undone";
    ExpectNoBox();
}

TEST_F(StartedProgramEditing, UndoInSketchModeTakesBackTheStrokePagesEdits)
{
    SketchEditor* sketch = nullptr;
    ASSERT_NO_FATAL_FAILURE(sketch = DrawSelectedStroke());
    ASSERT_NE(sketch, nullptr);
    Shape2D* shape = sketch->m_ShapeList.front();
    SketchPropertyWidget* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        page = window->findChild<SketchPropertyWidget*>();
        return page != nullptr && page->isVisible() && page->GetThicknessControl()->isVisible();
    }));
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        std::function<float()> value;
        std::function<void()> undo;
    };
    QWidget* stage = window->View3DWindow();
    // Back to the 3D window with a click on the stroke, which keeps it selected.
    const auto ctrlZ = [&] {
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(60, 120));
        ASSERT_TRUE(stage->hasFocus() || stage->parentWidget()->isAncestorOf(QApplication::focusWidget()));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
    };
    const auto editUndo = [&] { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo); };
    const auto typeThickness = [&] {
        QDoubleSpinBox* box = page->GetThicknessControl()->spinBox;
        auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        const QString typed = QString::number(box->value() + 2.0, 'f', 2);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    };
    const auto chooseDotted = [&] {
        QComboBox* combo = page->GetLineTypeControl()->comboBox;
        ChooseComboItem(combo, combo->currentIndex() == 0 ? 1 : 0);
    };
    const Case cases[] = {
        {"thickness, Ctrl+Z", typeThickness, [&] { return shape->GetLineWidth(); }, ctrlZ},
        {"line type, Ctrl+Z", chooseDotted, [&] { return float(shape->GetLineStyle()); }, ctrlZ},
        {"thickness, Edit > Undo", typeThickness, [&] { return shape->GetLineWidth(); }, editUndo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page shows the selected stroke again after each step.
        ASSERT_TRUE(shape->IsWhollySelected(false));
        const float before = c.value();
        c.edit();
        QTest::qWait(50);
        ASSERT_NE(c.value(), before) << "the page edited the stroke";
        c.undo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.value() == before; }, 1000)) << c.value() << " vs " << before;
    }
    ExpectNoBox();
}

// A balloon's text typed in its editor as the keyboard gives it: after a click on Bold the keys still
// go to the text, and what is typed next is bold in the balloon.
TEST_F(StartedProgramEditing, WhatIsTypedAfterBoldInTheBalloonsEditorIsBold)
{
    QTest::mouseClick(window->GetSketchWidget()->pushButtonNewSketch, Qt::LeftButton);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
    ASSERT_NE(sketch, nullptr);
    UseCommand(window->ui.actionComment);
    bool typed = false;
    VeliraTest::WhenShown<DialogEditComment>([&](DialogEditComment& edit) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        ASSERT_EQ(QApplication::focusWidget(), edit.textEdit) << "the caret starts in the text";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("plain "));
        QTest::mouseClick(edit.pushButtonBold, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bold"));
        QTest::mouseClick(edit.okButton, Qt::LeftButton);
        typed = true;
    });
    QTest::mouseClick(window->View3DWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    ASSERT_TRUE(typed);
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    CommentBalloon* balloon = CommentBalloon::Of(sketch->m_Comments.comments.front());
    ASSERT_NE(balloon, nullptr);
    QTextDocument* shown = balloon->Dialog()->textBrowser->document();
    EXPECT_EQ(shown->toPlainText(), QStringLiteral("plain bold"));
    QTextCursor at(shown);
    at.setPosition(3);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(9);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    ExpectNoBox();
}

// A balloon with an arrow closed by its close button: balloon and arrow go in one step, and one
// Edit > Undo brings both back, the balloon resting (no grey title bar, no close button) as the
// pointer is elsewhere; one Edit > Redo takes both again. The arrow came back only with a second
// undo, and the balloon kept the look it had under the pointer when it was closed.
TEST_F(StartedProgramEditing, AClosedBalloonComesBackWithItsArrowInOneUndoAndResting)
{
    QTest::mouseClick(window->GetSketchWidget()->pushButtonNewSketch, Qt::LeftButton);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
    ASSERT_NE(sketch, nullptr);
    UseCommand(window->ui.actionComment);
    bool typed = false;
    VeliraTest::WhenShown<DialogEditComment>([&](DialogEditComment& edit) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("note"));
        QTest::mouseClick(edit.okButton, Qt::LeftButton);
        typed = true;
    });
    auto* stage = static_cast<View3DWidget*>(window->View3DWindow());
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    ASSERT_TRUE(typed);
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    Comment* comment = sketch->m_Comments.comments.front();
    CommentBalloon* balloon = CommentBalloon::Of(comment);
    ASSERT_NE(balloon, nullptr);
    DialogComment* dialog = balloon->Dialog();
    QtView3D* scene = stage->GetScene();
    const auto drawn = [&] {
        scene->frameDrawn = false;
        scene->Redraw(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->frameDrawn; }));
        QCoreApplication::processEvents();
    };
    const auto arrows = [&] {
        int count = 0;
        for (Shape2D* shape : sketch->m_ShapeList)
            count += shape != nullptr && shape->m_IsCommentArrow && shape->m_Comment == comment ? 1 : 0;
        return count;
    };
    ASSERT_NO_FATAL_FAILURE(drawn());
    const QPoint at = balloon->pos().toPoint();
    const QPoint middle = at + QPoint(100, 50);
    stage->setMouseTracking(true);
    const auto hover = [&](QPoint to) {
        QTest::mouseMove(stage, to);
        VeliraTest::PointAt(stage, to);
        QCoreApplication::processEvents();
    };

    // An arrow drawn from the balloon's arrow label.
    hover(middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->commentArrow->isVisible(); }, 1000));
    const QPoint label = at + dialog->commentArrow->geometry().center();
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, label);
    for (int step = 1; step <= 4; ++step)
        VeliraTest::PointAt(stage, label + QPoint(200, 120) * step / 4, Qt::LeftButton);
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, label + QPoint(200, 120));
    ASSERT_NO_FATAL_FAILURE(drawn());
    ASSERT_EQ(arrows(), 1) << "the drag drew an arrow";

    // Closed by its close button.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    hover(middle);
    QToolButton* close = dialog->titleBar->CloseButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return close->isVisible(); }, 1000));
    const auto greyAcrossTop = [&](const QImage& shot) {
        int grey = 0;
        for (int x = at.x() + 20; x < at.x() + 180; ++x)
            grey += QColor(shot.pixel(x, at.y() + 5)) == QColor(165, 165, 165) ? 1 : 0;
        return grey;
    };
    ASSERT_GT(greyAcrossTop(ScreenShot(stage, QStringLiteral("closed-balloon-hovered"))), 100)
        << "under the pointer the balloon shows its grey title bar";
    const QPoint onClose = at + close->mapTo(dialog, close->rect().center());
    hover(onClose);
    const std::size_t steps = sketch->undoStack.size();
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, onClose);
    ASSERT_NO_FATAL_FAILURE(drawn());
    ASSERT_TRUE(sketch->m_Comments.comments.empty()) << "the close button took the balloon";
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sketch->undoStack.size(), steps + 1) << "one step";
    // The pointer goes away, across the window.
    hover(QPoint(stage->width() - 40, stage->height() - 40));

    const struct
    {
        const char* what;
        QAction* entry;
        std::size_t comments;
        int arrows;
    } moves[] = {{"undone", window->ui.action_EditUndo, 1u, 1},
                 {"redone", window->ui.action_EditRedo, 0u, 0},
                 {"undone again", window->ui.action_EditUndo, 1u, 1}};
    for (const auto& step : moves) {
        SCOPED_TRACE(step.what);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, step.entry);
        ASSERT_NO_FATAL_FAILURE(drawn());
        EXPECT_EQ(sketch->m_Comments.comments.size(), step.comments);
        EXPECT_EQ(arrows(), step.arrows);
    }
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_FALSE(dialog->titleBar->isVisible()) << "the balloon rests";
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(greyAcrossTop(ScreenShot(stage, QStringLiteral("closed-balloon-undone"))), 0) << "no grey title bar";
    ExpectNoBox();
}

// A command chosen from the menus of the title bar is undone by Ctrl+Z in the 3D window as by
// Edit > Undo.
TEST_F(StartedProgramEditing, CtrlZInThe3DWindowUndoesAMenuCommand)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    ClickPiece(middle);
    ASSERT_TRUE(piece->IsSelected());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionFreeze_Only_Pattern);
    QTest::qWait(50);
    ASSERT_TRUE(piece->IsFrozen()) << "the menu command froze the selected piece";
    // The 3D window takes the keys after a click in it, on the selected piece (a click beside it
    // would deselect, a step of its own).
    QWidget* stage = window->View3DWindow();
    const QPoint onPiece = OnStage(piece->GetMeshCentre3D());
    QTest::mouseMove(stage, onPiece);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, onPiece);
    QTest::qWait(50);
    ASSERT_TRUE(stage->hasFocus() || stage->parentWidget()->isAncestorOf(QApplication::focusWidget()));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([piece] { return !piece->IsFrozen(); }, 1000)) << "Ctrl+Z undid the freeze";
    ExpectNoBox();
}

// 2D Pattern > Lock > Lock All Patterns and Lock All Internal Lines tick what the work is, however it
// came to be so: chosen, the entry locks and shows its tick; after Ctrl+Z the piece is unlocked and
// the entry shows none (in the 2D window's menu too, whose showing runs no command), so that choosing
// it locks again; after Ctrl+Y it shows the tick again; after a garment opened over the locked work,
// or a new garment, none.
TEST_F(StartedProgramEditing, TheLockEntriesTickWhatTheWorkIsAfterUndoRedoNewAndOpen)
{
    PatternEditor* editor = Library::GetPatternEditor();
    View2DWidget* sheet = window->view2DWidget;
    const int w = sheet->width(), h = sheet->height();
    Pattern* piece = DrawPiece(sheet->rect().center(), w / 5, h / 5);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        DrawInternalRectangle(QPoint(w / 2 - w / 10, h / 2 - h / 10), QPoint(w / 2 + w / 20, h / 2 + h / 20)));
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the tool drew an internal rectangle";
    Shape2D* inner = piece->InternalShapes.front();
    ClickTool(window->ui.action_PatternEdit);
    // Nothing selected, so that a click on empty space below selects nothing away.
    const QPoint empty(w / 12, h / 12);
    VeliraTest::PointAt(sheet, empty);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, empty);
    ASSERT_FALSE(inner->IsSelected());
    // The colour the 2D window draws inside the piece, beside its internal rectangle.
    const QPoint inside(w / 2 + w / 8, h / 2 + h / 8);
    const auto fill = [&](const QString& name) { return ScreenShot(sheet, name).pixelColor(inside); };
    const QColor unlocked = fill(QStringLiteral("lock_unlocked_fill"));

    // The entry's tick as its menu shows it, the menus opened with the mouse.
    const auto tickShown = [this](QAction* entry, const QString& shot) {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        EXPECT_NE(menu, nullptr);
        QRect area;
        MainWindowScreen::Around(frame, shot, area);
        const bool ticked = entry->isChecked();
        MainWindowScreen::ClosePopups();
        return ticked;
    };
    const auto choose = [this](QAction* entry) {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    };
    const struct
    {
        QAction* entry;
        Shape2D* locks;
        const char* name;
    } entries[] = {
        {window->ui.action_PatternLock, piece, "lock_patterns"},
        {window->ui.action_InnerShapeLock, inner, "lock_internal_lines"},
    };
    for (const auto& lock : entries) {
        SCOPED_TRACE(lock.name);
        const QString name = QLatin1String(lock.name);
        ASSERT_FALSE(tickShown(lock.entry, name + QStringLiteral("_at_first")));
        choose(lock.entry);
        ASSERT_TRUE(lock.locks->m_IsLocked) << "the entry locked";
        EXPECT_TRUE(tickShown(lock.entry, name + QStringLiteral("_chosen")));

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_FALSE(lock.locks->m_IsLocked) << "Ctrl+Z unlocked";
        EXPECT_FALSE(tickShown(lock.entry, name + QStringLiteral("_undone"))) << "no tick after the undo";
        // The 2D window's menu of empty space shows the same, and showing it changes nothing.
        const int position = editor->curStackPos;
        QMenu* background = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Background2D);
        VeliraTest::PointAt(sheet, empty);
        QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, empty);
        ASSERT_TRUE(QTest::qWaitFor([background] { return background->isVisible(); }));
        EXPECT_FALSE(lock.entry->isChecked()) << "no tick in the 2D window's menu";
        Grab(background, name + QStringLiteral("_undone_2d_menu"));
        MainWindowScreen::ClosePopups();
        EXPECT_EQ(editor->curStackPos, position) << "the menu's tick ran no command";
        ASSERT_TRUE(editor->CanRedo());
        choose(lock.entry);
        EXPECT_TRUE(lock.locks->m_IsLocked) << "the entry without its tick locks";
        EXPECT_TRUE(tickShown(lock.entry, name + QStringLiteral("_chosen_again")));

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        PressKey(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(lock.locks->m_IsLocked) << "Ctrl+Y locked again";
        EXPECT_TRUE(tickShown(lock.entry, name + QStringLiteral("_redone"))) << "the tick after the redo";
        choose(lock.entry);
        EXPECT_FALSE(lock.locks->m_IsLocked) << "the ticked entry unlocks";
        EXPECT_FALSE(tickShown(lock.entry, name + QStringLiteral("_unlocked")));
        choose(lock.entry);
        ASSERT_TRUE(lock.locks->m_IsLocked);
    }
    // A garment opened in place of the locked work, whose file keeps no locks, and a new garment
    // after the work was locked again: no tick, and their pieces drawn as unlocked ones (they kept
    // the locked pieces' flat colour without their pictures).
    ASSERT_TRUE(editor->HasLockedPattern() && editor->HasLockedInternalShape());
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("garment.zpac"));
    ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(garment, QString()));
    window->garmentModified = false;
    editor->savedStackPos = editor->curStackPos;
    ASSERT_TRUE(window->OpenFileByPath(garment));
    ASSERT_FALSE(editor->HasLockedPattern() || editor->HasLockedInternalShape());
    for (const auto& lock : entries)
        EXPECT_FALSE(tickShown(lock.entry, QLatin1String(lock.name) + QStringLiteral("_opened")))
            << lock.name << ": no tick in the opened garment";
    // Its pieces are drawn as unlocked ones, not in the locked pieces' flat colour.
    EXPECT_EQ(fill(QStringLiteral("lock_opened_fill")), unlocked) << "the opened piece is drawn unlocked";
    for (const auto& lock : entries)
        choose(lock.entry);
    ASSERT_TRUE(editor->HasLockedPattern() && editor->HasLockedInternalShape());
    window->NewGarment();
    for (const auto& lock : entries)
        EXPECT_FALSE(tickShown(lock.entry, QLatin1String(lock.name) + QStringLiteral("_new_garment")))
            << lock.name << ": no tick in a new garment";
    ASSERT_NE(DrawPiece(sheet->rect().center(), w / 5, h / 5), nullptr);
    VeliraTest::PointAt(sheet, empty);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_EQ(fill(QStringLiteral("lock_new_garment_fill")), unlocked)
        << "a piece of the new garment is drawn unlocked";
    // Without a piece the entries lock nothing, and each is still a step of its own: Edit > Undo is
    // offered after it and takes it back, leaving nothing locked.
    window->NewGarment();
    for (const auto& lock : entries) {
        SCOPED_TRACE(lock.name);
        const QString name = QLatin1String(lock.name);
        const int emptyPosition = editor->curStackPos;
        choose(lock.entry);
        EXPECT_EQ(editor->curStackPos, emptyPosition + 1) << "the entry is one step";
        EXPECT_FALSE(tickShown(lock.entry, name + QStringLiteral("_nothing_to_lock")));
        MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, window->ui.action_EditUndo);
        QRect area;
        MainWindowScreen::Around(frame, name + QStringLiteral("_nothing_to_lock_edit_menu"), area);
        const bool undoOffered = window->ui.action_EditUndo->isEnabled();
        MainWindowScreen::ClosePopups();
        EXPECT_TRUE(undoOffered) << "Edit > Undo is offered";
        choose(window->ui.action_EditUndo);
        EXPECT_EQ(editor->curStackPos, emptyPosition) << "Undo took the step back";
        EXPECT_FALSE(editor->HasLockedPattern() || editor->HasLockedInternalShape());
        EXPECT_FALSE(tickShown(lock.entry, name + QStringLiteral("_nothing_to_lock_undone")));
    }
    ExpectNoBox();
}

// The transform tool starts with its pivot in the middle of the selection, also when the pivot
// was dragged aside the last time the tool was on.
TEST_F(StartedProgramEditing, TheTransformToolStartsWithThePivotInTheMiddleOfTheSelection)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    ClickPiece(middle);
    ASSERT_TRUE(piece->IsSelected());
    PatternEditor* editor = Library::GetPatternEditor();
    const BoundingRectangle& box = editor->m_TransformBox;
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
        QTest::qWait(50);
        ASSERT_EQ(editor->GetEditMode(), EditMode::TransformShape);
        EXPECT_LT(Length(box.m_Pivot - box.GetCentre()), 0.01f) << "the pivot starts in the middle";
        EXPECT_LT(Length(editor->m_ScaleAnchor - box.GetCentre()), 0.01f);
        // The pivot dragged towards a corner of the piece, then another tool chosen.
        const QPoint pivot = OnSheet(box.m_Pivot);
        DragOnSheet(pivot, pivot + QPoint(35, 45));
        ASSERT_GT(Length(box.m_Pivot - box.GetCentre()), 5.f) << "the drag moved the pivot";
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));
    }
    ExpectNoBox();
}

// Snap To Pattern on, a rectangle drawn with the rectangle tool and an internal rectangle inside it;
// with the editing tool (its key Z) a press inside the piece and a drag of 6 pixels right and 5 down
// moves the piece and its internal rectangle by that much, as the 2D window draws them: the lines
// that move with the drag held it back where it started.
TEST_F(StartedProgramEditing, ASmallDragMovesAPieceWithAnInternalShapeWhileSnapping)
{
    View2DWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    if (!window->ui.action_ActivateSnapping->isChecked())
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ActivateSnapping);
    ASSERT_TRUE(editor->IsSnappingActive()) << "Snap To Pattern is on";
    const QPoint middle = sheet->rect().center();
    DrawRectangle(middle - QPoint(100, 80), middle + QPoint(100, 80));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    DrawInternalRectangle(middle - QPoint(40, 30), middle + QPoint(40, 30));
    ASSERT_EQ(piece->InternalShapes.size(), 1u);
    const Shape2D* inner = piece->InternalShapes.front();
    // The shape's corners in the 2D window's pixels.
    const auto shownAt = [this](const Shape2D& shape) {
        QRect box;
        for (const Point* point : shape.m_PointList)
            box |= QRect(OnSheet(shape.GetGlobalMatrix().TransformPoint(point->position)), QSize(1, 1));
        return box;
    };
    const QRect pieceBefore = shownAt(*piece);
    const QRect innerBefore = shownAt(*inner);

    QTest::mouseMove(sheet, middle);
    PressKey(Qt::Key_Z);
    ASSERT_TRUE(window->ui.action_PatternEdit->isChecked()) << "Z chose the editing tool";
    // Inside the piece, clear of its outline and of the internal rectangle.
    const QPoint from = middle + QPoint(-70, 55);
    QTest::mouseMove(sheet, from);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_TRUE(piece->IsWhollySelected(false)) << "the click picked the piece";
    // The box of the yellow that the window draws the selected piece's lines and points in.
    const auto drawnAt = [this, sheet](const QString& name) {
        const QImage shot = ScreenShot(sheet, name);
        QRect box;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                if (c.red() > 200 && c.green() > 200 && c.blue() < 80)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    const QRect drawnBefore = drawnAt(QStringLiteral("editing-snapping-before-drag"));
    ASSERT_GT(drawnBefore.width(), 150) << "the window draws the selected piece";
    DragOnSheet(from, from + QPoint(6, 5));
    const auto expectMoved = [](const QRect& now, const QRect& was, const char* what) {
        const QPoint moved = now.topLeft() - was.topLeft();
        EXPECT_LE((moved - QPoint(6, 5)).manhattanLength(), 1)
            << what << " moved by " << moved.x() << "," << moved.y() << " pixels";
    };
    expectMoved(shownAt(*piece), pieceBefore, "the piece");
    expectMoved(shownAt(*inner), innerBefore, "the internal rectangle");
    // What the window draws follows on a busy machine a moment after the drag.
    QRect drawnAfter;
    (void)QTest::qWaitFor(
        [&] {
            drawnAfter = drawnAt(QStringLiteral("editing-snapping-after-drag"));
            return drawnAfter.topLeft() != drawnBefore.topLeft();
        },
        3000);
    expectMoved(drawnAfter, drawnBefore, "the piece the window draws");
    EXPECT_EQ(drawnAfter.size(), drawnBefore.size());
    ExpectNoBox();
}

// The program started on a pattern file of two sizes: each point has a position per size.
class StartedProgramGraded : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QString dxf = folder.filePath(QStringLiteral("sleeve.dxf"));
        ASSERT_TRUE(QFile::copy(
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/valentina_sleeve_sizes_aama.dxf")), dxf));
        Start({dxf});
        boxes.shown.clear();
    }
    QTemporaryDir folder;
};

// A point dragged with the mouse on a graded piece moves in every size, and undo puts it back in
// every size: the next size chosen, and what the piece is written with, do not bring the undone
// drag back.
TEST_F(StartedProgramGraded, UndoingAPointDragRestoresEverySizesPosition)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_FALSE(editor->patterns.empty());
    ASSERT_EQ(editor->m_SizeNames.size(), 2u);
    Pattern* piece = editor->patterns.front();
    Point* corner = piece->m_PointList.front();
    ASSERT_EQ(corner->sizePositions.size(), 2u);
    const std::vector<vec2> before = corner->sizePositions;
    const vec2 shown = corner->position;

    View2DWidget* sheet = window->view2DWidget;
    ClickTool(window->ui.action_PatternEdit);
    const QPoint at = OnSheet(piece->GetGlobalMatrix().TransformPoint(corner->position));
    ASSERT_TRUE(sheet->rect().contains(at)) << at.x() << "," << at.y();
    QTest::mouseMove(sheet, at);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(sheet, at + QPoint(5 * step, 3 * step));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 18));
    QTest::qWait(100);
    ASSERT_NE(corner->position.x, shown.x) << "the drag moved the point";
    ASSERT_NE(corner->sizePositions[1].x, before[1].x) << "in every size";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(corner->position.x, shown.x);
    EXPECT_EQ(corner->position.y, shown.y);
    for (std::size_t size = 0; size < before.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(corner->sizePositions[size].x, before[size].x);
        EXPECT_EQ(corner->sizePositions[size].y, before[size].y);
    }
    // The other size, chosen in the size list, shows the point where it was in that size.
    const int other = editor->m_CurrentSize == 0 ? 1 : 0;
    ASSERT_NE(window->sizeComboBox, nullptr);
    window->OnChangeSize(other);
    EXPECT_EQ(corner->position.x, before[std::size_t(other)].x);
    EXPECT_EQ(corner->position.y, before[std::size_t(other)].y);
    ExpectNoBox();
}

// The size box follows the garment: with every graded piece deleted it shows "None", and the
// undo of the deletion gives it the sizes back, on the size the pieces are in.
TEST_F(StartedProgramGraded, SizeBoxShowsNoneWithoutPiecesAndTheSizesAgainAfterUndo)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_FALSE(editor->patterns.empty());
    ASSERT_EQ(editor->m_SizeNames.size(), 2u);
    QComboBox* box = window->sizeComboBox;
    ASSERT_NE(box, nullptr);
    const auto items = [box] {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    };
    ASSERT_EQ(items(), editor->m_SizeNames);
    // The second size chosen first, with the mouse and the keys, so that the box's index is not the
    // one a refill starts on.
    ASSERT_EQ(box->currentIndex(), 0);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    Tick();
    ASSERT_EQ(editor->m_CurrentSize, 1);
    ASSERT_EQ(box->currentIndex(), 1);

    View2DWidget* sheet = window->view2DWidget;
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, sheet->rect().topLeft() + QPoint(8, 8));
    ASSERT_TRUE(QTest::qWaitFor([sheet] { return sheet->hasFocus(); }));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->patterns.empty(); }, 1000)) << "Delete took every piece";
    Tick();
    EXPECT_EQ(items(), QStringList{QStringLiteral("None")});
    EXPECT_EQ(box->currentText(), QStringLiteral("None"));

    // A piece drawn now has no sizes of its own: the box still offers none.
    const QPoint middle = sheet->rect().center();
    DrawRectangle(middle - QPoint(40, 30), middle + QPoint(40, 30));
    ASSERT_EQ(editor->patterns.size(), 1u) << "the rectangle was drawn";
    Tick();
    EXPECT_EQ(items(), QStringList{QStringLiteral("None")});
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    ASSERT_TRUE(editor->patterns.empty()) << "undo takes the rectangle back";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    ASSERT_FALSE(editor->patterns.empty()) << "undo gives the pieces back";
    Tick();
    EXPECT_EQ(items(), editor->m_SizeNames);
    EXPECT_EQ(box->currentIndex(), editor->m_CurrentSize);
    EXPECT_EQ(editor->m_CurrentSize, 1);
    ExpectNoBox();
}

// A slider edit is one undo step however the slider is moved, by a drag of its handle or by a click
// beside it, and undo gives back the value before that edit: not an older one kept by the control.
TEST_F(StartedProgramEditing, UndoingASliderEditGivesBackTheValueBeforeIt)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    ClickPiece(middle);
    VLDoubleSpinSliderT<Pattern, float>* pressure = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The typed controls are no meta-object classes of their own: found by their C++ type.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* row = dynamic_cast<VLDoubleSpinSliderT<Pattern, float>*>(widget);
                row != nullptr && row->isVisible() && row->lbPropertyName->text() == QStringLiteral("Pressure"))
                pressure = row;
        return pressure != nullptr;
    })) << "the pattern page shows its pressure row";
    QSlider* slider = pressure->hSlider;
    PatternEditor* editor = Library::GetPatternEditor();

    // A typed level first, then the slider clicked right of its handle: one page step.
    QTest::mouseClick(pressure->spinBox, Qt::LeftButton);
    pressure->spinBox->selectAll();
    QTest::keyClicks(pressure->spinBox, QStringLiteral("10"));
    QTest::keyClick(pressure->spinBox, Qt::Key_Return);
    QTest::qWait(50);
    const float typed = piece->Pressure;
    ASSERT_NE(typed, 0.f) << "the typed level was applied";
    const int stack = editor->curStackPos;
    const QRect groove = slider->rect();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(groove.right() - 3, groove.center().y()));
    QTest::qWait(50);
    ASSERT_NE(piece->Pressure, typed) << "the click beside the handle moved the slider";
    EXPECT_EQ(editor->curStackPos, stack + 1) << "the slider's step is an undo step";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(piece->Pressure, typed) << "undo gives back the value before the slider's step";

    // A drag of the handle, then undo.
    const float beforeDrag = piece->Pressure;
    const QPoint handle(groove.left() + (groove.width() - 1) * (slider->value() - slider->minimum()) /
                                            std::max(1, slider->maximum() - slider->minimum()),
                        groove.center().y());
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(slider, handle - QPoint(8 * step, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle - QPoint(40, 0));
    QTest::qWait(50);
    ASSERT_NE(piece->Pressure, beforeDrag) << "the drag moved the slider";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(piece->Pressure, beforeDrag) << "undo gives back the value before the drag";
    ExpectNoBox();
}

// A number typed into the pattern page of one picked piece, or of both, and Return: one Ctrl+Z
// gives every picked piece its value back, and the page shows it; a second Ctrl+Z takes back the
// step before. A level-5 row (the particle distance makes the cloth anew) and a plain one.
TEST_F(StartedProgramEditing, OneCtrlZGivesBackANumberTypedIntoThePatternPage)
{
    const QRect area = window->view2DWidget->rect();
    const QPoint left = area.center() - QPoint(area.width() / 5, 0);
    const QPoint right = area.center() + QPoint(area.width() / 5, 0);
    PatternEditor* editor = Library::GetPatternEditor();
    DrawRectangle(left - QPoint(50, 70), left + QPoint(50, 70));
    ASSERT_FALSE(editor->patterns.empty());
    Pattern* first = editor->patterns.back();
    DrawRectangle(right - QPoint(50, 70), right + QPoint(50, 70));
    Pattern* second = editor->patterns.back();
    ASSERT_NE(first, second) << "two rectangles";

    struct Case
    {
        const char* caption;
        float (Pattern::*value)() const;
        const char* typed;
        bool both;
    };
    const Case cases[] = {
        {"Particle Distance (mm)", &Pattern::GetMeshResolution, "15", false},
        {"Shrinkage Warp (%)", &Pattern::GetShrinkageWarpPercent, "120", false},
        {"Particle Distance (mm)", &Pattern::GetMeshResolution, "12", true},
        {"Shrinkage Warp (%)", &Pattern::GetShrinkageWarpPercent, "130", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.both ? ", both pieces" : ", one piece"));
        ClickPiece(left);
        if (c.both) {
            QTest::mouseMove(window->view2DWidget, right);
            QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::ShiftModifier, right);
            QTest::qWait(100);
        }
        ASSERT_TRUE(first->IsSelected());
        ASSERT_EQ(second->IsSelected(), c.both);
        VLDoubleSpinboxT<Pattern, float>* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (auto* shown = dynamic_cast<VLDoubleSpinboxT<Pattern, float>*>(widget);
                    shown != nullptr && shown->isVisible() && shown->label->text() == QLatin1String(c.caption))
                    row = shown;
            return row != nullptr;
        })) << "the pattern page shows the row";
        ScrollTo(row);
        const float before = (first->*c.value)();
        const float secondBefore = (second->*c.value)();
        const QString shownBefore = row->spinBox->text();
        const int stack = editor->curStackPos;

        QTest::mouseClick(row->spinBox, Qt::LeftButton);
        row->spinBox->selectAll();
        QTest::keyClicks(row->spinBox, QLatin1String(c.typed));
        QTest::keyClick(row->spinBox, Qt::Key_Return);
        QTest::qWait(100);
        ASSERT_FLOAT_EQ((first->*c.value)(), QString::fromLatin1(c.typed).toFloat()) << "the typed value";
        if (c.both)
            ASSERT_FLOAT_EQ((second->*c.value)(), QString::fromLatin1(c.typed).toFloat());
        EXPECT_EQ(editor->curStackPos, stack + 1) << "the edit is one step";

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(100);
        EXPECT_FLOAT_EQ((first->*c.value)(), before) << "one Ctrl+Z gives the value back";
        EXPECT_FLOAT_EQ((second->*c.value)(), secondBefore);
        EXPECT_EQ(editor->curStackPos, stack) << "one step back";
        ASSERT_TRUE(QTest::qWaitFor([&] { return row->isVisible() && row->spinBox->text() == shownBefore; }, 2000))
            << "the page shows " << shownBefore.toStdString() << ", not " << row->spinBox->text().toStdString();
        PressKey(Qt::Key_Y, Qt::ControlModifier);
        QTest::qWait(100);
        EXPECT_FLOAT_EQ((first->*c.value)(), QString::fromLatin1(c.typed).toFloat()) << "Ctrl+Y does it again";
        Library::DeselectAll();
    }
    ExpectNoBox();
}

// Two pieces of different particle distances picked with Ctrl+A, a refused value typed into the
// pattern page's Particle Distance and Return: NO to the question about a slow value, or a 0, leaves
// each piece its own distance and the row as it was (the first piece's value, the caption in the
// colour of differing values), and records nothing: Edit > Undo then takes back the step before.
TEST_F(StartedProgramEditing, ARefusedParticleDistanceLeavesEachPickedPieceItsOwn)
{
    const QRect area = window->view2DWidget->rect();
    const QPoint left = area.center() - QPoint(area.width() / 5, 0);
    const QPoint right = area.center() + QPoint(area.width() / 5, 0);
    PatternEditor* editor = Library::GetPatternEditor();
    DrawRectangle(left - QPoint(50, 70), left + QPoint(50, 70));
    ASSERT_FALSE(editor->patterns.empty());
    Pattern* first = editor->patterns.back();
    DrawRectangle(right - QPoint(50, 70), right + QPoint(50, 70));
    Pattern* second = editor->patterns.back();
    ASSERT_NE(first, second) << "two rectangles";
    const float firstBefore = first->GetMeshResolution();
    const float secondDistance = second->GetMeshResolution();
    ASSERT_NE(secondDistance, 15.f);

    VLDoubleSpinboxT<Pattern, float>* row = window->patternPropertyWidget->GetParticleDistance();
    QDoubleSpinBox* box = row->spinBox;
    const auto typeAndReturn = [&](const char* typed) {
        ScrollTo(row);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(typed));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(100);
    };
    ClickPiece(left);
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); })) << "the pattern page of the first piece";
    typeAndReturn("15");
    ASSERT_FLOAT_EQ(first->GetMeshResolution(), 15.f);
    const int fifteen = editor->curStackPos;

    View2DWidget* sheet = window->view2DWidget;
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, sheet->rect().topLeft() + QPoint(8, 8));
    ASSERT_TRUE(QTest::qWaitFor([sheet] { return sheet->hasFocus(); }));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->IsSelected() && second->IsSelected() && row->isVisible(); }))
        << "Ctrl+A picked both pieces";
    const QString differing = g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR;
    const auto markedCaptionPixels = [&](const char* name) {
        const QImage shot = WidgetShots::Grab(row->label, QString::fromLatin1(name));
        return PixelsNear(shot, shot.rect(), QColor(differing), 40);
    };
    ScrollTo(row);
    ASSERT_EQ(box->text(), QStringLiteral("15.0")) << "the first piece's value";
    ASSERT_TRUE(row->label->styleSheet().contains(differing)) << "the values differ";
    ASSERT_GT(markedCaptionPixels("particle-distance-differing"), 5);
    const int stack = editor->curStackPos;

    const struct
    {
        const char* typed;
        int answer;
        const char* box;
    } cases[] = {
        {"0.1", MessageBoxResult::No, "Particle Distance is below 5mm. It slows down the simulation. Continue?"},
        {"0", MessageBoxResult::Ok, "Input a value higher than 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.shown.clear();
        boxes.answer = c.answer;
        typeAndReturn(c.typed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QLatin1String(c.box));
        EXPECT_FLOAT_EQ(first->GetMeshResolution(), 15.f);
        EXPECT_FLOAT_EQ(second->GetMeshResolution(), secondDistance) << "the second piece keeps its own";
        EXPECT_EQ(editor->curStackPos, stack) << "nothing recorded";
        EXPECT_EQ(box->text(), QStringLiteral("15.0"));
        EXPECT_TRUE(row->label->styleSheet().contains(differing)) << "the values still differ";
        EXPECT_GT(markedCaptionPixels("particle-distance-refused"), 5);
    }
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Ok;
    // Back over the picking steps and the 15.
    for (int step = stack; step >= fifteen; --step)
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    ASSERT_EQ(editor->curStackPos, fifteen - 1);
    EXPECT_FLOAT_EQ(first->GetMeshResolution(), firstBefore) << "undo takes back the 15";
    EXPECT_FLOAT_EQ(second->GetMeshResolution(), secondDistance);
    Library::DeselectAll();
    ExpectNoBox();
}

// The render page's choices whose own slots write the settings before the row does (orientation,
// unit, render quality): undo gives back the values before the choice, the image size included.
TEST_F(StartedProgramEditing, UndoingARenderChoiceGivesBackTheSettingsBeforeIt)
{
    UseCommand(window->ui.action_WindowHQRenderer);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->viewHQWidget->isVisible(); }));
    // Without the external renderer (not on this machine) the render window says so as it opens.
    for (const auto& shown : boxes.shown)
        EXPECT_TRUE(shown.request.text.contains(QLatin1String("is not installed"))) << shown.request.text.toStdString();
    boxes.shown.clear();
    QWidget* render = window->viewHQWidget;
    QTest::mouseClick(render, Qt::LeftButton, Qt::NoModifier, render->rect().center());
    ASSERT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageRender));
    const auto row = [this](const QString& caption) -> VLComboBoxT<RenderProperties, int>* {
        // The typed controls are no meta-object classes of their own: found by their C++ type.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* combo = dynamic_cast<VLComboBoxT<RenderProperties, int>*>(widget);
                combo != nullptr && combo->isVisible() && combo->label->text() == caption)
                return combo;
        return nullptr;
    };
    RenderProperties& settings = Library::GetRenderSettings();
    struct Case
    {
        const char* caption;
        int choice;
    };
    const Case cases[] = {{"Orientation", 1}, {"Unit", 1}, {"Render Quality", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        VLComboBoxT<RenderProperties, int>* combo = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (combo = row(QLatin1String(c.caption))) != nullptr; }));
        const struct
        {
            int orientation, unit, renderQuality;
            float width, height;
        } before{settings.orientation, settings.unit, settings.renderQuality, settings.width, settings.height};
        ASSERT_NE(combo->comboBox->currentIndex(), c.choice);
        ChooseComboItem(combo->comboBox, c.choice);
        QTest::qWait(50);
        ASSERT_EQ(combo->comboBox->currentIndex(), c.choice);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        QTest::qWait(50);
        EXPECT_EQ(settings.orientation, before.orientation);
        EXPECT_EQ(settings.unit, before.unit);
        EXPECT_EQ(settings.renderQuality, before.renderQuality);
        EXPECT_FLOAT_EQ(settings.width, before.width);
        EXPECT_FLOAT_EQ(settings.height, before.height);
        EXPECT_NE(combo->comboBox->currentIndex(), c.choice) << "the page shows the choice undone";
    }
    ExpectNoBox();
}

// The 3D window's graphic tool: with an image chosen by its command, a click beside the pieces asks
// nothing; a click on a piece asks for the graphic's size in "Add Graphic", proposed from the image
// (200 x 100 mm, the lock on), and OK puts the graphic on the piece at the point of its pattern
// under the click, which the 3D window shows in the image's red there; the editor then goes to the
// transform tool.
TEST_F(StartedProgramEditing, TheGraphicToolOfThe3DWindowPlacesTheGraphicWhereThePieceIsClicked)
{
    const QRect sheet = window->view2DWidget->rect();
    Pattern* piece = DrawPiece(QPoint(sheet.center().x(), sheet.top() + sheet.height() / 3), 70, 90);
    ASSERT_NE(piece, nullptr);
    View3DWidget* stage = window->view3DWidget;
    const QPoint onPiece = OnStage(piece->GetMeshCentre3D());
    ASSERT_TRUE(stage->rect().adjusted(10, 10, -10, -10).contains(onPiece)) << onPiece.x() << "," << onPiece.y();
    QTemporaryDir folder;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(220, 30, 30));
    // One dot per millimetre.
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    const QString path = folder.filePath(QStringLiteral("graphic-200x100.png"));
    ASSERT_TRUE(picture.save(path));
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("started_program_graphic_3d_image"), chooser);
    UseCommand(window->ui.actionCreate_Print_Overlay_3D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser.isNull(); })) << "the command asks for the image";
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->GetEditMode(), EditMode::InsertPrintTexture);
    // The answer to a dialog is set up right before the click that may open it.
    const auto clickStage = [&](const QPoint& at, const std::function<void()>& answer) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(stage, at);
        answer();
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
    };

    bool asked = false;
    clickStage(QPoint(stage->width() - 20, 20), [&asked] {
        QTimer::singleShot(300, [&asked] {
            if (auto* dialog = qobject_cast<DialogCreateRectangle*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
    });
    QTest::qWait(400);
    EXPECT_FALSE(asked) << "a click on the backdrop asks nothing";
    EXPECT_EQ(editor->GetEditMode(), EditMode::InsertPrintTexture);

    QImage before = ScreenShot(stage, QStringLiteral("started_program_graphic_3d_before"));
    vec2 previewCentre;
    const auto answer = [&](DialogCreateRectangle& dialog) {
        asked = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Graphic"));
        EXPECT_EQ(VeliraTest::Field(dialog, "RectWidth")->text(), QStringLiteral("200.00"));
        EXPECT_EQ(VeliraTest::Field(dialog, "RectHeight")->text(), QStringLiteral("100.00"));
        EXPECT_TRUE(dialog.IsProportionLocked());
        VeliraTest::Type(VeliraTest::Field(dialog, "RectWidth"), QStringLiteral("40"));
        // The preview the 2D window shows meanwhile stands about the point clicked in 3D.
        if (editor->m_InputPoints.size() == 4)
            previewCentre = (editor->m_InputPoints[0] + editor->m_InputPoints[2]) * 0.5f;
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    };
    clickStage(onPiece, [&] { VeliraTest::WhenShown<DialogCreateRectangle>(answer); });
    ASSERT_TRUE(asked) << "a click on the piece asks for the graphic's size";
    ASSERT_EQ(piece->PrintTextures.size(), 1u);
    auto* graphic = dynamic_cast<PrintTexture*>(piece->PrintTextures.front());
    ASSERT_NE(graphic, nullptr);
    EXPECT_FLOAT_EQ(graphic->width, 40.f);
    EXPECT_FLOAT_EQ(graphic->height, 20.f);
    // Laid flat in front of the avatar, the piece's middle in 3D is the middle of its pattern.
    vec2 middle;
    for (const vec2& point : piece->positions)
        middle = middle + point * (1.f / float(piece->positions.size()));
    const vec2 placed = graphic->GetBoundsCentre();
    EXPECT_LT(Length(placed - middle), 15.f) << placed.x << "," << placed.y << " for " << middle.x << "," << middle.y;
    EXPECT_LT(Length(previewCentre - placed), 0.01f);
    EXPECT_EQ(editor->GetEditMode(), EditMode::TransformShape);
    EXPECT_TRUE(window->ui.action_TransformShape->isChecked());

    const QImage after = ScreenShot(stage, QStringLiteral("started_program_graphic_3d_after"));
    int red = 0;
    int redBefore = 0;
    const QRect around(onPiece - QPoint(4, 4), QSize(9, 9));
    const auto isRed = [](const QColor& c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; };
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            red += isRed(after.pixelColor(x, y)) ? 1 : 0;
            redBefore += isRed(before.pixelColor(x, y)) ? 1 : 0;
        }
    EXPECT_EQ(redBefore, 0);
    EXPECT_GT(red, around.width() * around.height() / 2) << "the graphic's red about the click";
}

// A piece that carries a graphic placed before its internal rectangle: a side of the rectangle
// picked with a click and 2D Pattern > Unfold mirrors the rectangle across it, Add Point puts a
// point on a side, and Convert to Curve Point on one of its corners bends the two sides there into
// one curve. All three were refused, the unfold and the new point with words that did not fit,
// since the trial copy of the piece, made without graphics, had the rectangle at another place
// among its children than the piece.
// The size dialog of the 2D graphic tool opens at the press on the piece, so the release lands on
// the dialog. Undo right after, with the pointer kept off the 2D window, still takes back first an
// edit of the graphic's page and then the graphic itself.
TEST_F(StartedProgramEditing, UndoTakesBackAGraphicPlacedIn2DAndItsPagesEditAtOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("blue.png"));
    QImage blue(60, 30, QImage::Format_RGB32);
    blue.fill(QColor(20, 20, 230));
    ASSERT_TRUE(blue.save(picture));
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 120, 150);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("editing-graphic-undo-at-once"), chooser);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            // The button let go while the dialog is up: the window system hands it the release.
            QTest::mouseRelease(&shown, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    const QPoint onPiece = middle + QPoint(-40, 60);
    QTest::mouseMove(window->view2DWidget, onPiece);
    QTest::mousePress(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the press placed the graphic";
    auto* graphic = dynamic_cast<PrintTexture*>(piece->PrintTextures.front());
    ASSERT_NE(graphic, nullptr);
    const int placed = editor->curStackPos;

    VLComboBoxT<PrintTexture, int>* face = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* shown = dynamic_cast<VLComboBoxT<PrintTexture, int>*>(widget);
                shown != nullptr && shown->isVisible())
                face = shown;
        return face != nullptr;
    })) << "the graphic's page shows its Face row";
    const int faceBefore = graphic->GetFace();
    const int back = 2;
    ASSERT_NE(faceBefore, back);
    ScrollTo(face);
    ChooseComboItem(face->comboBox, back);
    ASSERT_EQ(graphic->GetFace(), back);
    ASSERT_EQ(editor->curStackPos, placed + 1) << "the choice is one step";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_EQ(graphic->GetFace(), faceBefore) << "Undo gives the face back";
    EXPECT_EQ(editor->curStackPos, placed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return face->comboBox->currentIndex() == faceBefore; }, 2000))
        << "the page shows the face before";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_TRUE(piece->PrintTextures.empty()) << "the next Undo takes the graphic back";
    ExpectNoBox();
}

// The texture tool's frame on a graphic turns the graphic's image: a drag along the ring by half a
// turn shows the picture upside down in the 2D window, and Undo and Redo give back each state; a
// drag of the top handle stretches the picture, which the graphic's page shows as its height.
TEST_F(StartedProgramEditing, TheTextureFrameTurnsAndStretchesAGraphicsPictureAndUndoGivesItBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Red on the left, blue on the right: a half turn swaps the sides.
    const QString picture = folder.filePath(QStringLiteral("halves.png"));
    QImage halves(300, 150, QImage::Format_RGB32);
    halves.fill(QColor(30, 30, 230));
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 0; x < halves.width() / 2; ++x)
            halves.setPixelColor(x, y, QColor(230, 30, 30));
    ASSERT_TRUE(halves.save(picture));
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 160, 150);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("editing-graphic-frame"), chooser);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            QTest::mouseRelease(&shown, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    QTest::mouseMove(window->view2DWidget, middle);
    QTest::mousePress(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(piece->PrintTextures.size(), 1u);
    auto* graphic = dynamic_cast<PrintTexture*>(piece->PrintTextures.front());
    ASSERT_NE(graphic, nullptr);
    Texture* image = graphic->GetBaseTexture();
    ASSERT_NE(image, nullptr) << "the graphic wears the picture";
    graphic->UpdateBounds();
    const vec2 centre = graphic->m_BoundingRectangle.GetCentre();
    const vec2 extent = graphic->m_BoundingRectangle.m_Max - graphic->m_BoundingRectangle.m_Min;
    // A point of the upper left quarter of the graphic, away from the frame's lines.
    const QPoint upperLeft = OnSheet(centre + vec2(-extent.x / 4.f, extent.y / 4.f));
    const auto shownRed = [&](const char* name) {
        // The frame is drawn only while the texture tool is on.
        ClickTool(window->ui.action_PatternEdit);
        const QImage shot = ScreenShot(window->view2DWidget, QString::fromLatin1(name));
        int red = 0;
        int blue = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c(shot.pixel(upperLeft + QPoint(dx, dy)));
                red += c.red();
                blue += c.blue();
            }
        return red > blue;
    };
    ASSERT_TRUE(shownRed("graphic-frame-before")) << "the picture's left half is red";

    // The Height row of the graphic's page.
    auto* page = ShownPage<PrintTexturePropertyWidget>();
    ASSERT_NE(page, nullptr);
    VLDoubleSpinboxT<Fabric, float>* heightRow = nullptr;
    for (VLSubPropertyItemT* control : page->GetFabricControls())
        if (auto* row = dynamic_cast<VLDoubleSpinboxT<Fabric, float>*>(control);
            row != nullptr && row->label->text().startsWith(QStringLiteral("Height")))
            heightRow = row;
    ASSERT_NE(heightRow, nullptr) << "the page has the picture's Height row";
    const auto heightShown = [&](float millimetres) {
        const double shown = Library::MillimetersToUnit(millimetres);
        return QTest::qWaitFor([&] { return std::fabs(heightRow->spinBox->value() - shown) < 0.01; }, 2000);
    };

    // The texture tool, a click on the middle of the graphic puts the frame there.
    const QPoint frameCentre = OnSheet(centre);
    const auto pickGraphic = [&] {
        UseCommand(window->ui.action_EditTexture);
        ASSERT_EQ(editor->GetEditMode(), EditMode::EditTexture);
        QTest::mouseMove(window->view2DWidget, frameCentre);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, frameCentre);
        QTest::qWait(50);
        ASSERT_TRUE(graphic->IsSelected());
    };
    const float radius = 90.f;
    const auto onRing = [&](float degrees) {
        const float a = degrees * 3.1415927f / 180.f;
        return frameCentre + QPoint(int(std::lround(radius * std::cos(a))), -int(std::lround(radius * std::sin(a))));
    };
    ASSERT_NO_FATAL_FAILURE(pickGraphic());
    const int before = editor->curStackPos;
    // Half a turn along the ring, between the handles, in steps as the hand makes it.
    QTest::mouseMove(window->view2DWidget, onRing(22.5f));
    QTest::mousePress(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onRing(22.5f));
    for (float a = 37.5f; a <= 202.6f; a += 15.f) {
        QTest::mouseMove(window->view2DWidget, onRing(a));
        QTest::qWait(20);
    }
    QTest::mouseRelease(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onRing(202.5f));
    QTest::qWait(50);
    EXPECT_NEAR(graphic->grainAngle, 180.f, 2.f) << "the picture turned by half a turn";
    EXPECT_EQ(editor->curStackPos, before + 1) << "the turn is one step";
    EXPECT_FALSE(shownRed("graphic-frame-turned")) << "the turned picture shows blue where it was red";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_FLOAT_EQ(graphic->grainAngle, 0.f) << "Undo gives the angle back";
    EXPECT_TRUE(shownRed("graphic-frame-undone"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    QTest::qWait(100);
    EXPECT_NEAR(graphic->grainAngle, 180.f, 2.f) << "Redo turns it again";
    EXPECT_FALSE(shownRed("graphic-frame-redone"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);

    // The top handle dragged out to twice the ring's radius doubles the picture's height.
    const float heightBefore = image->m_Height;
    const float widthBefore = image->m_Width;
    ASSERT_NO_FATAL_FAILURE(pickGraphic());
    DragOnSheet(onRing(90.f), frameCentre + QPoint(0, -int(2 * radius)));
    EXPECT_NEAR(image->m_Height, 2.f * heightBefore, 0.05f * heightBefore) << "the picture is twice as high";
    EXPECT_FLOAT_EQ(image->m_Width, widthBefore);
    EXPECT_TRUE(heightShown(image->m_Height)) << "the page shows the new height";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_FLOAT_EQ(image->m_Height, heightBefore) << "Undo gives the height back";
    EXPECT_TRUE(heightShown(heightBefore));
    ExpectNoBox();
}

// Two pieces, each of a fabric with its own picture, both picked with the texture tool: a drag of a
// corner handle of the texture frame scales both pictures about the frame's centre, so the repeat
// of each moves away from that centre by the same factor, the piece the frame is not on as well.
TEST_F(StartedProgramEditing, ACornerOfTheTextureFrameScalesEveryPickedPiecesPictureAboutTheFrame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("checks.png"));
    QImage checks(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixelColor(x, y, (x / 16 + y / 16) % 2 == 0 ? QColor(230, 30, 30) : QColor(240, 240, 240));
    ASSERT_TRUE(checks.save(picture));
    View2DWidget* sheet = window->view2DWidget;
    const int w = sheet->width(), h = sheet->height();
    // Far enough apart that the frame on one leaves the other's middle off its ring and handles.
    const QPoint leftMiddle(w / 4, h / 2 - h / 10), rightMiddle(3 * w / 4, h / 2 + h / 10);
    Pattern* left = DrawPiece(leftMiddle, w / 8, h / 8);
    Pattern* right = DrawPiece(rightMiddle, w / 8, h / 8);
    ASSERT_TRUE(left != nullptr && right != nullptr);
    for (Pattern* piece : {left, right}) {
        Fabric* added = nullptr;
        ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(added, picture));
        ASSERT_NE(added->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr) << "the fabric wears it";
        piece->SetFabric(added);
    }
    ASSERT_NE(left->GetFabric(), right->GetFabric());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PatternEditor* editor = Library::GetPatternEditor();

    // The texture tool; a click on the left piece, a Shift+click on the right one: the frame goes
    // onto the right piece, and both are picked.
    UseCommand(window->ui.action_EditTexture);
    ASSERT_EQ(editor->GetEditMode(), EditMode::EditTexture);
    QTest::mouseMove(sheet, leftMiddle);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, leftMiddle);
    QTest::qWait(50);
    QTest::mouseMove(sheet, rightMiddle);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::ShiftModifier, rightMiddle);
    QTest::qWait(50);
    ASSERT_TRUE(left->IsSelected() && right->IsSelected()) << "both pieces are picked";
    right->UpdateBounds();
    const vec2 pivot = right->m_BoundingRectangle.GetCentre();
    const auto originOf = [](FabricShape2D* piece) {
        return piece->GetGlobalMatrix().TransformPoint(piece->textureOrigin);
    };
    const auto widthOf = [](FabricShape2D* piece) { return piece->FaceTexture(0, Texture::kBaseTexture)->m_Width; };
    const vec2 leftBefore = originOf(left), rightBefore = originOf(right);
    const float leftWidth = widthOf(left), rightWidth = widthOf(right);
    ScreenShot(sheet, QStringLiteral("texture-frame-two-pieces-before"));

    // The upper right corner handle, dragged out to half as far again from the frame's centre.
    const QPoint corner = rightMiddle + QPoint(64, -64);
    DragOnSheet(corner, rightMiddle + QPoint(96, -96));
    ScreenShot(sheet, QStringLiteral("texture-frame-two-pieces-scaled"));
    const float factor = widthOf(right) / rightWidth;
    ASSERT_GT(factor, 1.2f) << "the drag scaled the picture of the piece the frame is on";
    EXPECT_NEAR(widthOf(left) / leftWidth, factor, 0.01f) << "and the other piece's picture as much";
    // The framed piece's repeat starts on the frame's centre (the middle of the piece), and stays.
    EXPECT_LT(Length(originOf(right) - pivot), 0.01f) << "the framed piece's repeat stays on the centre";
    ASSERT_LT(Length(rightBefore - pivot), 0.01f);
    // The other piece's repeat corner moves straight away from the frame's centre, by about the
    // stretch (the drag's steps each scale the corner by the step's growth of the already grown
    // size, which comes to a little less than the picture's growth).
    const vec2 from = leftBefore - pivot;
    const vec2 to = originOf(left) - pivot;
    const float before = Length(from), after = Length(to);
    ASSERT_GT(before, 100.f);
    EXPECT_NEAR((from.x * to.y - from.y * to.x) / (before * after), 0.f, 0.002f)
        << "the other piece's repeat stays on its line from the frame's centre";
    EXPECT_GT(from.x * to.x + from.y * to.y, 0.f) << "on the same side of it";
    EXPECT_GT(after / before, 1.f + (factor - 1.f) * 0.8f) << "farther from it by about the stretch";
    EXPECT_LT(after / before, factor + 0.01f);
    ExpectNoBox();
}

// The button tool of the 2D window asks for the new button's face and layers at the press on the
// piece, so the release lands on its dialog. Edit > Undo right after, with the pointer kept off the
// 2D window, takes the button back.
TEST_F(StartedProgramEditing, UndoTakesBackAButtonPlacedIn2DAtOnce)
{
    const QPoint middle = window->view2DWidget->rect().center();
    ASSERT_NE(DrawPiece(middle, 120, 150), nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    // The button goes on the piece's cloth, which the 3D window makes.
    editor->SynchronizeWith3D(true);
    QTest::qWait(300);
    const auto buttons = [editor] {
        return std::count_if(editor->patterns.begin(), editor->patterns.end(), [](const Pattern* pattern) {
            return dynamic_cast<const ButtonHead*>(pattern) != nullptr;
        });
    };
    ASSERT_EQ(buttons(), 0);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCreate_Button);
    ASSERT_TRUE(window->ui.actionCreate_Button->isChecked()) << "the button tool";
    bool asked = false;
    VeliraTest::WhenShownLater<DialogCreateButtonHeadHole>(
        [](DialogCreateButtonHeadHole& shown) {
            // The button let go while the dialog is up: the window system hands it the release.
            QTest::mouseRelease(&shown, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::keyClick(&shown, Qt::Key_Return);
        },
        asked);
    QTest::mouseMove(window->view2DWidget, middle);
    QTest::mousePress(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; })) << "the button's face and layers are asked for";
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttons() == 1; }, 3000)) << "the press placed a button";
    const int placed = editor->curStackPos;

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return buttons() == 0; }, 2000)) << "Undo takes the button back";
    EXPECT_LT(editor->curStackPos, placed);
    ExpectNoBox();
}

// A press the internal polygon tool refuses, outside every piece, says why in a message box, which
// takes the release. Edit > Undo right after, with the pointer kept off the 2D window, still takes
// back the piece drawn before.
TEST_F(StartedProgramEditing, UndoWorksAtOnceAfterAPressRefusedInABox)
{
    const QPoint middle = window->view2DWidget->rect().center();
    PatternEditor* editor = Library::GetPatternEditor();
    const std::size_t before = editor->patterns.size();
    Pattern* piece = DrawPiece(middle, 60, 60);
    ASSERT_NE(piece, nullptr);
    const int drawn = editor->curStackPos;
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_CreateInnerPolygon);
    ASSERT_EQ(editor->GetEditMode(), EditMode::CreateInnerPolygon);
    QStringList seen;
    MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen, [](DialogMessageBox* box) {
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    const QPoint outside = middle + QPoint(150, 150);
    QTest::mouseMove(window->view2DWidget, outside);
    QTest::mousePress(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, outside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); })) << "the press is refused in a box";
    EXPECT_EQ(seen.front(), QStringLiteral("Please click inside a pattern."));
    ASSERT_EQ(editor->curStackPos, drawn) << "the refused press recorded nothing";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == before; }, 2000))
        << "Undo takes the piece back";
    EXPECT_LT(editor->curStackPos, drawn);
    installed.PutBack();
    ExpectNoBox();
}

TEST_F(StartedProgramEditing, AnInternalShapeAfterAGraphicUnfoldsAndTakesNewAndCurvePoints)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("red.png"));
    QImage red(60, 60, QImage::Format_RGB32);
    red.fill(QColor(230, 20, 20));
    ASSERT_TRUE(red.save(picture));
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 120, 150);
    ASSERT_NE(piece, nullptr);
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("editing-graphic-before-shape"), chooser);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    const QPoint onPiece = middle + QPoint(-60, 90);
    QTest::mouseMove(window->view2DWidget, onPiece);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the click placed the graphic";

    DrawInternalRectangle(middle + QPoint(-60, -100), middle + QPoint(0, -40));
    QTest::qWait(100);
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the rectangle is drawn inside the piece";
    Shape2D* shape = piece->InternalShapes.front();
    ASSERT_EQ(shape->m_PointList.size(), 4u);
    ASSERT_GT(shape->GetIndexInParent(), 0) << "the graphic comes first among the piece's children";

    boxes.shown.clear();
    ClickPiece(QPoint(20, 20));
    ClickPiece(middle + QPoint(0, -70));
    ASSERT_EQ(shape->CountSelectedLines(), 1) << "the click picked the rectangle's right side";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FlipMirror);
    QTest::qWait(200);
    EXPECT_EQ(shape->m_PointList.size(), 6u) << "the rectangle is unfolded across its side";
    ExpectNoBox();

    // A point added on its lower side with Add Point.
    ClickPiece(QPoint(20, 20));
    const std::size_t unfolded = shape->m_PointList.size();
    ASSERT_TRUE(ClickTool(window->ui.action_PointAdd));
    const QPoint onSide = middle + QPoint(-30, -40);
    QTest::mouseMove(window->view2DWidget, onSide);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onSide);
    QTest::qWait(100);
    EXPECT_EQ(shape->m_PointList.size(), unfolded + 1) << "the side took a new point";
    ExpectNoBox();

    // A corner of the shape, from the point's own menu.
    ClickPiece(QPoint(20, 20));
    const std::size_t points = shape->m_PointList.size();
    const QPoint corner = OnSheet(shape->GetGlobalMatrix().TransformPoint(shape->m_PointList.front()->position));
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Point2D);
    ASSERT_NE(menu, nullptr);
    VeliraTest::PointAt(window->view2DWidget, corner + QPoint(0, 3));
    VeliraTest::PointAt(window->view2DWidget, corner);
    QTest::mouseClick(window->view2DWidget, Qt::RightButton, Qt::NoModifier, corner);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the point's menu opens";
    QAction* entry = window->ui.action_Convert_to_Curve_Point;
    ASSERT_TRUE(menu->actions().contains(entry) && entry->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    QTest::qWait(100);
    EXPECT_EQ(shape->m_PointList.size(), points - 1) << "the corner became part of one curve";
    ExpectNoBox();
}

// A piece scaled with the transform box keeps its graphic where it was on the garment, and undo gives
// the graphic back its place and size with the piece's: the piece's matrix went back alone, and the
// graphic, kept in place against the scale, came back shrunk by it and moved towards the pivot.
TEST_F(StartedProgramEditing, UndoingAScaleOfAPieceLeavesItsGraphicWhereItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("red.png"));
    QImage red(600, 600, QImage::Format_RGB32);
    red.fill(QColor(230, 20, 20));
    ASSERT_TRUE(red.save(picture));
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = DrawPiece(middle, 70, 90);
    ASSERT_NE(piece, nullptr);
    // Graphic (2D Pattern): the picture chosen in the file dialog, then a click on the piece and OK
    // in the dialog of its size.
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("editing-graphic-file"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    ASSERT_FALSE(dialog.isNull()) << "the graphic's picture is asked for";
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    const QPoint onPiece = middle + QPoint(-25, -30);
    QTest::mouseMove(window->view2DWidget, onPiece);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, onPiece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the click placed the graphic";
    // The red of the graphic in the 2D window: the pixels' bounding box.
    const auto redBox = [this](const QString& name) {
        const QImage shot = ScreenShot(window->view2DWidget, name);
        QRect box;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    // The box once the window shows what the check wants (the drawing may come a moment after the
    // edit on a busy machine), or the last one seen.
    const auto settledBox = [&](const QString& name, const std::function<bool(const QRect&)>& wanted) {
        QRect box;
        (void)QTest::qWaitFor(
            [&] {
                box = redBox(name);
                return wanted(box);
            },
            3000);
        return box;
    };
    ClickPiece(middle + QPoint(30, 50));
    ASSERT_TRUE(piece->IsSelected());
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    const QRect before =
        settledBox(QStringLiteral("editing-graphic-before-scale"), [](const QRect& box) { return box.width() > 10; });
    ASSERT_GT(before.width(), 10) << "the 2D window shows the graphic";
    // The lower right handle of the transform box dragged outwards.
    PatternEditor* editor = Library::GetPatternEditor();
    const BoundingRectangle& box = editor->m_TransformBox;
    const QPoint handle = OnSheet(box.GetHandlePosition(2, BoundingRectangle::ScreenUnit(editor->camera)));
    const float width = piece->m_BoundingRectangle.m_Max.x - piece->m_BoundingRectangle.m_Min.x;
    DragOnSheet(handle, handle + QPoint(60, 70));
    ASSERT_GT(piece->m_BoundingRectangle.m_Max.x - piece->m_BoundingRectangle.m_Min.x, width * 1.2f)
        << "the drag scaled the piece";
    // Where the graphic was, with its size.
    const auto asBefore = [&before](const QRect& box) {
        return (box.topLeft() - before.topLeft()).manhattanLength() <= 3 &&
               std::abs(box.width() - before.width()) <= 2 && std::abs(box.height() - before.height()) <= 2;
    };
    const QRect scaled = settledBox(QStringLiteral("editing-graphic-scaled"), asBefore);
    EXPECT_LE((scaled.topLeft() - before.topLeft()).manhattanLength(), 3) << "the graphic stays where it was";
    EXPECT_LE(std::abs(scaled.width() - before.width()), 2);
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "undone" : "done again");
        const int position = editor->curStackPos;
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::mouseMove(window->view2DWidget, window->view2DWidget->rect().center());
        PressKey(key, Qt::ControlModifier);
        QTest::qWait(100);
        ASSERT_EQ(editor->curStackPos, position + (key == Qt::Key_Z ? -1 : 1));
        const QRect shown = settledBox(QStringLiteral("editing-graphic-after-undo"), asBefore);
        EXPECT_LE((shown.topLeft() - before.topLeft()).manhattanLength(), 3) << "the graphic is where it was";
        EXPECT_LE(std::abs(shown.width() - before.width()), 2) << "the graphic keeps its size";
        EXPECT_LE(std::abs(shown.height() - before.height()), 2);
    }
    EXPECT_NEAR(piece->m_BoundingRectangle.m_Max.x - piece->m_BoundingRectangle.m_Min.x, width, 0.01f)
        << "undo gave the piece its size back";
    ExpectNoBox();
}

// A line bent with Edit Curvature shows its new length on the piece's page at once, and undo and redo
// show the length of the line they give back: the drag's record, which shows the page, was made
// before the drag moved the curve's point, and the page kept the straight line's length until
// something else was clicked.
TEST_F(StartedProgramEditing, ALineBentWithEditCurvatureShowsItsLengthOnThePage)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPieceWithBentTop(middle, piece));
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    // The length row's text, and the length of the lines the page's pieces have selected now.
    const auto shown = [&] {
        QTest::qWait(100);
        return page->Get2DLineLength()->ui.lineEdit->text();
    };
    const QString bent = shown();
    EXPECT_EQ(bent, page->Get2DLineLengthText()) << "the page shows the bent line's length";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::mouseMove(window->view2DWidget, middle);
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "undone" : "done again");
        PressKey(key, Qt::ControlModifier);
        const QString length = shown();
        EXPECT_EQ(length, page->Get2DLineLengthText());
        EXPECT_EQ(length == bent, key == Qt::Key_Y);
    }
    ExpectNoBox();
}

// The top line of a piece with a symmetric twin bent with Edit Curvature: the page's 3D Line Length
// shows the bent lines' length at once, not the straight lines' length the pieces' meshes still had
// when the drag's record showed the page, and what a second click on the line shows.
TEST_F(StartedProgramEditing, ABentLineOfATwinShowsIts3DLengthOnThePage)
{
    const QPoint middle = window->view2DWidget->rect().center() - QPoint(120, 0);
    Pattern* piece = DrawPiece(middle, 70, 90);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint placed = middle + QPoint(240, 0);
    ASSERT_NO_FATAL_FAILURE(PasteTwinOf(piece, middle, placed));
    QTest::qWait(100);
    ASSERT_EQ(editor->patterns.size(), 2u);
    ASSERT_EQ(piece->GetTwin(), editor->patterns.back()) << "the paste is the piece's twin";

    const QPoint top = middle - QPoint(0, 90);
    ClickPiece(top);
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_ChangeToCurve));
    DragOnSheet(top, top - QPoint(0, 45));
    QTest::qWait(100);
    Line* bent = nullptr;
    for (Line* line : piece->m_LineList)
        if (!line->m_ControlPoints.empty())
            bent = line;
    ASSERT_NE(bent, nullptr) << "the drag bent the line";
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    const QString shown = page->Get3DLineLength()->ui.lineEdit->text();
    EXPECT_EQ(shown.toStdString(), page->Get3DLineLengthText().toStdString())
        << "the page shows the length of the line as the piece's mesh has it now";
    // A second click on the line shows the page afresh: the same length.
    ClickTool(window->ui.action_PatternEdit);
    const QPoint bentMiddle = OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->GetPointAt(0.5f)));
    VeliraTest::PointAt(window->view2DWidget, bentMiddle);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, bentMiddle);
    QTest::qWait(100);
    page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Get3DLineLength()->ui.lineEdit->text().toStdString(), shown.toStdString());
    ExpectNoBox();
}

// The top line of a piece with a symmetric twin bent with Edit Curvature: the bent line and its curve
// point are picked, the twin's curve point is not, so the twin's bent line is drawn in the colour of
// a picked twin and the piece's in the selection colour. So it stays after a click on the line with
// the editing tool, after the bend is undone and done again, and after a change of tool. The twin's
// new curve point came picked as a copy of the picked one, and the window drew both lines picked.
TEST_F(StartedProgramEditing, TheTwinOfALineBentWithEditCurvatureIsNotPickedWithIt)
{
    View2DWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = sheet->rect().center() - QPoint(120, 0);
    Pattern* piece = DrawPiece(middle, 70, 90);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(PasteTwinOf(piece, middle, middle + QPoint(240, 0)));
    QTest::qWait(100);
    ASSERT_EQ(editor->patterns.size(), 2u);
    const Pattern* twin = editor->patterns.back();
    ASSERT_EQ(piece->GetTwin(), twin) << "the paste is the piece's twin";

    const QPoint top = middle - QPoint(0, 90);
    ClickPiece(top);
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_ChangeToCurve));
    DragOnSheet(top, top - QPoint(0, 45));
    QTest::qWait(100);
    Line* bent = nullptr;
    for (Line* line : piece->m_LineList)
        if (!line->m_ControlPoints.empty())
            bent = line;
    ASSERT_NE(bent, nullptr) << "the drag bent the line";
    // The difference of the nearest of the 5 x 5 pixels about the place to the colour.
    const auto nearest = [](const QImage& shot, const QPoint& place, const vec3& colour) {
        int best = 3 * 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c(shot.pixel(place + QPoint(dx, dy)));
                best = std::min(best, std::abs(c.red() - int(colour.x * 255.f)) +
                                          std::abs(c.green() - int(colour.y * 255.f)) +
                                          std::abs(c.blue() - int(colour.z * 255.f)));
            }
        return best;
    };
    const vec3 selectedColour = AppearanceRgb(QStringLiteral("SelectedColor"));
    const vec3 twinColour = AppearanceRgb(QStringLiteral("SymmetricSelectedColor"));
    const QPoint away = sheet->rect().bottomLeft() + QPoint(20, -20);
    const auto expectPickedAlone = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* twinLine = dynamic_cast<Line*>(bent->GetTwin());
        ASSERT_NE(twinLine, nullptr);
        ASSERT_EQ(bent->m_ControlPoints.size(), 1u) << "the line is bent";
        ASSERT_EQ(twinLine->m_ControlPoints.size(), 1u) << "the twin's line is bent with it";
        EXPECT_TRUE(bent->m_ControlPoints.front()->IsSelected());
        EXPECT_FALSE(twinLine->m_ControlPoints.front()->IsSelected()) << "the twin's curve point is not picked";
        EXPECT_FALSE(twinLine->IsSelected());
        // Off the pieces, so that no hover lights anything up.
        VeliraTest::PointAt(sheet, away);
        const QImage shot = WidgetShots::Grab(sheet, QStringLiteral("twin_of_bent_line"));
        const QPoint onLine = OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->GetPointAt(0.3f)));
        const QPoint onTwin = OnSheet(twin->GetGlobalMatrix().TransformPoint(twinLine->GetPointAt(0.3f)));
        EXPECT_LT(nearest(shot, onLine, selectedColour), 20) << "the bent line in the selection colour";
        EXPECT_LT(nearest(shot, onTwin, twinColour), 20) << "the twin's bent line in the picked twin's colour";
        EXPECT_GT(nearest(shot, onTwin, selectedColour), 60) << "the twin's bent line not in the selection colour";
    };
    ASSERT_NO_FATAL_FAILURE(expectPickedAlone("bent"));

    ClickTool(window->ui.action_PatternEdit);
    const QPoint onBent = OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->GetPointAt(0.5f)));
    VeliraTest::PointAt(sheet, onBent);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onBent);
    QTest::qWait(100);
    ASSERT_TRUE(bent->IsSelected()) << "the click picked the line";
    ASSERT_NO_FATAL_FAILURE(expectPickedAlone("clicked with the editing tool"));

    Tool(window->ui.action_ChangeToCurve);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const int steps = editor->curStackPos;
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_LT(editor->curStackPos, steps) << "undone";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(editor->curStackPos, steps) << "done again";
    QTest::qWait(100);
    ASSERT_NO_FATAL_FAILURE(expectPickedAlone("undone and done again"));

    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    ASSERT_NO_FATAL_FAILURE(expectPickedAlone("another tool"));
    ExpectNoBox();
}

// A piece copied with Ctrl+C, then the animation mode chosen in the title bar: the pastes, Layer
// Clone and Symmetric Merge are greyed in the menus as Remove Symmetry is, and the pastes' and the
// clone's keys place nothing; back in the simulation mode the pastes are offered again. They stayed
// offered in the animation mode, and a Symmetric Paste begun there waited unseen in the hidden 2D
// window until the simulation mode.
TEST_F(StartedProgramEditing, TheAnimationModeGreysThePastesTheCloneAndTheMergeAsRemoveSymmetry)
{
    const QPoint middle = window->view2DWidget->rect().center() - QPoint(120, 0);
    Pattern* piece = DrawPiece(middle, 70, 90);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    ClickPiece(middle);
    ASSERT_TRUE(piece->IsSelected());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    const QList<QAction*> pastes = {window->ui.action_EditPaste, window->ui.action_EditMirrorPaste,
                                    window->ui.action_EditSymmetricPaste};
    // Each entry as its menu shows it, opened with the mouse.
    const auto offered = [&](QAction* entry) {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool enabled = menu != nullptr && !menu->actionGeometry(entry).isEmpty() && entry->isEnabled();
        MainWindowScreen::ClosePopups();
        return enabled;
    };
    for (QAction* paste : pastes)
        ASSERT_TRUE(offered(paste)) << paste->objectName().toStdString() << ": the copy is offered";

    ChooseMode(frame->GetTitleBar()->GetAnimationAction());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Simulation Quality changed to \"Complete\" for high quality animation."));
    boxes.shown.clear();
    const QList<QAction*> greyed =
        pastes + QList<QAction*>{window->ui.actionLayer_Pattern_Cloning, window->ui.action_SymmetricMerge,
                                 window->ui.action_RemoveSymmetry};
    for (QAction* entry : greyed)
        EXPECT_FALSE(offered(entry)) << entry->objectName().toStdString() << " is greyed in the animation mode";
    const std::size_t pieces = editor->patterns.size();
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_R),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        PressKey(Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
        EXPECT_NE(editor->GetEditMode(), EditMode::PastePlacement) << "no paste waits to be placed";
        EXPECT_EQ(editor->patterns.size(), pieces) << "and nothing was placed";
    }

    ChooseMode(frame->GetTitleBar()->GetSimulationAction());
    for (QAction* paste : pastes)
        EXPECT_TRUE(offered(paste)) << paste->objectName().toStdString() << ": offered again";
    ExpectNoBox();
}

// A bent top line picked with both its corners, the line lined up on the X axis from a corner's menu
// (its curve point goes to the corners' height): the page shown when the command ends has the
// line's 3D length as the piece meshed again has it (the command's record showed the page before
// the pieces were meshed again), the same a second click on the line shows.
TEST_F(StartedProgramEditing, ALineAlignedWithItsCornersShowsIts3DLengthOnThePage)
{
    QWidget* sheet = window->view2DWidget;
    const QPoint middle = sheet->rect().center() - QPoint(120, 0);
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPieceWithBentTop(middle, piece));
    Line* bent = nullptr;
    for (Line* line : piece->m_LineList)
        if (!line->m_ControlPoints.empty())
            bent = line;
    ASSERT_NE(bent, nullptr) << "the drag bent the line";
    const float before = bent->GetLength(piece->GetGlobalMatrix());
    ClickPiece(OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->GetPointAt(0.5f))));
    ASSERT_TRUE(bent->IsSelected());
    const QPoint topRight = middle + QPoint(70, -90);
    for (const QPoint& corner : {middle - QPoint(70, 90), topRight}) {
        VeliraTest::PointAt(sheet, corner);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::ShiftModifier, corner);
        QTest::qWait(100);
    }
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Point2D);
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, topRight);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the corner's menu opens";
    ASSERT_TRUE(bent->IsSelected());
    QAction* align = window->ui.action_xAxisPointSort;
    ASSERT_TRUE(align->isEnabled());
    const QPoint entry = menu->actionGeometry(align).center();
    QTest::mouseMove(menu, entry);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    QTest::qWait(200);
    ASSERT_GT(std::abs(bent->GetLength(piece->GetGlobalMatrix()) - before), 1.f) << "the command reshaped it";

    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    const QString shown = page->Get3DLineLength()->ui.lineEdit->text();
    EXPECT_EQ(shown.toStdString(), page->Get3DLineLengthText().toStdString())
        << "the page shows the length of the line as the piece's mesh has it now";
    // A second click on the line shows the page afresh: the same length.
    ClickPiece(OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->GetPointAt(0.5f))));
    ASSERT_TRUE(bent->IsSelected());
    page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Get3DLineLength()->ui.lineEdit->text().toStdString(), shown.toStdString());
    ExpectNoBox();
}

// A piece with a bent top scaled to typed percentages: the right-hand handle of Transform Pattern
// dragged, the right button asking for the size. The page shown when the scale ends has the piece's
// 3D line length as the piece meshed again has it (the scale's record showed the page before the
// pieces were meshed again), the same a second click on the piece shows.
TEST_F(StartedProgramEditing, APieceScaledToTypedPercentagesShowsIts3DLengthOnThePage)
{
    QWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = sheet->rect().center() - QPoint(120, 0);
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPieceWithBentTop(middle, piece));
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    const QPoint inside = middle + QPoint(0, 40);
    VeliraTest::PointAt(sheet, inside);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::qWait(100);
    ASSERT_TRUE(piece->IsSelected());
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    const QString before = page->Get3DLineLength()->ui.lineEdit->text();

    const QPoint handle =
        OnSheet(editor->m_TransformBox.GetHandlePosition(3, BoundingRectangle::ScreenUnit(editor->camera)));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(sheet, handle);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, handle);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(sheet, handle + QPoint(4 * step, 0));
        QTest::qWait(20);
    }
    bool answered = false;
    VeliraTest::WhenShownLater<DialogEditScale>(
        [](DialogEditScale& dialog) {
            auto* width = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("per_Width"));
            ASSERT_NE(width, nullptr);
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("150"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        answered);
    const QPoint at = handle + QPoint(20, 0);
    QTest::mousePress(sheet, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(sheet, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(200);
    ASSERT_TRUE(answered) << "the drag asks for the size";

    page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    const QString shown = page->Get3DLineLength()->ui.lineEdit->text();
    EXPECT_NE(shown.toStdString(), before.toStdString()) << "the scale lengthened the outline";
    EXPECT_EQ(shown.toStdString(), page->Get3DLineLengthText().toStdString())
        << "the page shows the length of the outline as the piece's mesh has it now";
    // A second click on the piece shows the page afresh: the same length.
    const QPoint again = OnSheet(editor->m_TransformBox.GetCentre()) + QPoint(0, 40);
    VeliraTest::PointAt(sheet, again);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, again);
    QTest::qWait(100);
    ASSERT_TRUE(piece->IsSelected());
    page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Get3DLineLength()->ui.lineEdit->text().toStdString(), shown.toStdString());
    ExpectNoBox();
}

// The right-hand handle of Transform Pattern dragged and F1 pressed during the drag: the width
// typed in the dialog is one step, which the Edit menu's Undo takes back at once, before the
// pointer comes over the 2D window again.
TEST_F(StartedProgramEditing, AScaleTypedInTheDialogIsTakenBackByTheEditMenusUndo)
{
    QWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    const auto outline = [&] {
        float sum = 0.f;
        for (const float length : piece->GetSegmentLength())
            sum += length;
        return sum;
    };
    const float before = outline();
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    VeliraTest::PointAt(sheet, middle);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::qWait(100);
    ASSERT_TRUE(piece->IsSelected());
    const QPoint handle =
        OnSheet(editor->m_TransformBox.GetHandlePosition(3, BoundingRectangle::ScreenUnit(editor->camera)));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(sheet, handle);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, handle);
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseMove(sheet, handle + QPoint(2 * step, 0));
        QTest::qWait(20);
    }
    bool answered = false;
    VeliraTest::WhenShownLater<DialogEditScale>(
        [](DialogEditScale& dialog) {
            // The button let go over the dialog, which took the press over.
            QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, dialog.rect().center());
            auto* width = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("per_Width"));
            ASSERT_NE(width, nullptr);
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("200"));
            QTest::keyClick(width, Qt::Key_Return);
        },
        answered);
    QTest::keyClick(sheet, Qt::Key_F1);
    QTest::qWait(200);
    ASSERT_TRUE(answered) << "F1 during the drag asks for the size";
    const float scaled = outline();
    ASSERT_GT(scaled, before + 1.f) << "the typed width widened the piece";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(100);
    EXPECT_NEAR(outline(), before, 0.01f) << "Edit > Undo took the scale back";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditRedo);
    QTest::qWait(100);
    EXPECT_NEAR(outline(), scaled, 0.01f) << "Edit > Redo did it again";
    ExpectNoBox();
}

} // namespace started_program_editing_test

namespace started_program_editing_test {

// A curve's point picked with Edit Curve Point: the 2D window marks the line and labels its length,
// and the piece's page shows that length too, not 0.00 for want of a selected line.
TEST_F(StartedProgramEditing, ACurvesPointPickedAloneShowsItsLinesLengthOnThePage)
{
    const QPoint middle = window->view2DWidget->rect().center();
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPieceWithBentTop(middle, piece));
    Line* bent = nullptr;
    for (Line* line : piece->m_LineList)
        if (!line->m_ControlPoints.empty())
            bent = line;
    ASSERT_NE(bent, nullptr) << "the drag bent the line";
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_Edit_Curve_Point));
    const QPoint point = OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->m_ControlPoints.front()->position));
    VeliraTest::PointAt(window->view2DWidget, point);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(100);
    ASSERT_TRUE(bent->HasSelectedControlPoint()) << "the click picked the curve's point";
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    const QString length = ShapeRows::LengthText(bent->GetLength(piece->GetGlobalMatrix()));
    EXPECT_EQ(page->Get2DLineLength()->ui.lineEdit->text().toStdString(), length.toStdString())
        << "line selected: " << bent->IsSelected();
    ExpectNoBox();
}

// A corner of a piece whose top line has a curve point, dragged up with the editing tool: the line
// the window draws while the drag runs is the line the release leaves, each time and after an undo,
// not one bent further at every move of the mouse.
TEST_F(StartedProgramEditing, ACornerDraggedPastACurvePointShowsTheLineTheReleaseLeaves)
{
    View2DWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 90, 90);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_Edit_Curve_Point));
    const QPoint top = middle - QPoint(0, 90);
    VeliraTest::PointAt(sheet, top);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, top);
    std::size_t index = piece->m_LineList.size();
    for (std::size_t i = 0; i < piece->m_LineList.size(); ++i)
        if (!piece->m_LineList[i]->m_ControlPoints.empty())
            index = i;
    ASSERT_LT(index, piece->m_LineList.size()) << "the click put a curve point on the top line";
    const Line& line = *piece->m_LineList[index];
    ASSERT_EQ(line.m_ControlPoints.size(), 1u);
    const QPoint corner = middle - QPoint(90, 90);
    Point* end = line.m_StartPoint;
    for (Point* candidate : {line.m_StartPoint, line.m_EndPoint})
        if ((OnSheet(piece->GetGlobalMatrix().TransformPoint(candidate->position)) - corner).manhattanLength() <
            (OnSheet(piece->GetGlobalMatrix().TransformPoint(end->position)) - corner).manhattanLength())
            end = candidate;
    const auto global = [](const Shape2D& shape, const Point& point) {
        return shape.GetGlobalMatrix().TransformPoint(point.position);
    };
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));

    // The corner dragged up by 60 pixels in six moves; the curve point the preview shows at the last
    // move and the line's length there, against the piece after the release.
    const auto drag = [&](const char* what) {
        SCOPED_TRACE(what);
        const QPoint from = OnSheet(global(*piece, *end));
        const QPoint to = from - QPoint(0, 60);
        const vec2 cornerBefore = global(*piece, *end);
        const vec2 curveBefore = global(*piece, *line.m_ControlPoints.front());
        VeliraTest::PointAt(sheet, from);
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step)
            VeliraTest::PointAt(sheet, from + (to - from) * step / 6, Qt::LeftButton);
        ASSERT_EQ(editor->m_PreviewShapes.size(), 1u) << "the drag moves a preview of the piece";
        const Shape2D& preview = *editor->m_PreviewShapes.front();
        ASSERT_EQ(preview.m_LineList.size(), piece->m_LineList.size());
        const Line& shown = *preview.m_LineList[index];
        ASSERT_EQ(shown.m_ControlPoints.size(), 1u);
        const vec2 shownCurve = global(preview, *shown.m_ControlPoints.front());
        const float shownLength = shown.GetLength(preview.GetGlobalMatrix());
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
        const vec2 cornerMove = global(*piece, *end) - cornerBefore;
        const vec2 curveMove = global(*piece, *line.m_ControlPoints.front()) - curveBefore;
        ASSERT_GT(Length(cornerMove), 1.f) << "the release moved the corner";
        EXPECT_GT(Length(curveMove), 0.3f * Length(cornerMove)) << "the curve point went part of the way along";
        EXPECT_LT(Length(curveMove), 0.7f * Length(cornerMove)) << "the curve point went part of the way along";
        EXPECT_LT(Length(global(*piece, *line.m_ControlPoints.front()) - shownCurve), 0.05f)
            << "the preview's curve point lies where the release put it";
        EXPECT_NEAR(shownLength, line.GetLength(piece->GetGlobalMatrix()), 0.05f)
            << "the preview's line is as long as the released one";
    };
    drag("the first drag");
    drag("the second drag");
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    drag("a drag after an undo");
    ExpectNoBox();
}

// A corner of a piece with a symmetric twin, dragged up with the editing tool: the twin the window
// draws while the drag runs stands where the release puts it, its corner not running further away
// at every move of the mouse.
TEST_F(StartedProgramEditing, TheTwinOfADraggedCornerShowsWhereTheReleasePutsIt)
{
    View2DWidget* sheet = window->view2DWidget;
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = sheet->rect().center() - QPoint(120, 0);
    Pattern* piece = DrawPiece(middle, 70, 90);
    ASSERT_NE(piece, nullptr);
    const QPoint placed = middle + QPoint(240, 0);
    ASSERT_NO_FATAL_FAILURE(PasteTwinOf(piece, middle, placed));
    ASSERT_EQ(editor->patterns.size(), 2u);
    const Pattern* twin = editor->patterns.back();
    ASSERT_EQ(piece->GetTwin(), twin) << "the paste is the piece's twin";
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));
    const auto corners = [](const Shape2D& shape) {
        std::vector<vec2> at;
        for (const Point* point : shape.m_PointList)
            at.push_back(shape.GetGlobalMatrix().TransformPoint(point->position));
        return at;
    };
    const std::vector<vec2> before = corners(*twin);

    const QPoint from = middle - QPoint(70, 90);
    const QPoint to = from - QPoint(0, 60);
    VeliraTest::PointAt(sheet, from);
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step)
        VeliraTest::PointAt(sheet, from + (to - from) * step / 6, Qt::LeftButton);
    ASSERT_EQ(editor->m_PreviewTwinShapes.size(), 1u) << "the drag moves a preview of the twin";
    const std::vector<vec2> shown = corners(*editor->m_PreviewTwinShapes.front());
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
    const std::vector<vec2> after = corners(*twin);
    ASSERT_EQ(shown.size(), after.size());
    ASSERT_EQ(before.size(), after.size());
    float moved = 0.f;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        moved = std::max(moved, Length(after[i] - before[i]));
        EXPECT_LT(Length(shown[i] - after[i]), 0.05f) << "the preview's corner lies where the release put it";
    }
    EXPECT_GT(moved, 1.f) << "the release moved the twin's corner with the piece's";
    ExpectNoBox();
}

// The length of a polygon's next segment is typed with the 3D window's clock stopped, as the other
// sizes of the drawing tools are: no drape step runs while the dialog asks, and the clock runs again
// once it is answered.
TEST_F(StartedProgramEditing, APolygonSegmentsLengthIsTypedWithThe3DClockStopped)
{
    QtView3D* view = window->view3DWidget->GetScene();
    ASSERT_NE(view, nullptr);
    view->SetTimerRunning(true);
    ASSERT_TRUE(view->IsTimerActive());
    const auto stop = qScopeGuard([view] { view->SetTimerRunning(false); });
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternCreate));
    View2DWidget* sheet = window->view2DWidget;
    const QPoint middle = sheet->rect().center();
    for (const QPoint& at : {middle - QPoint(80, 0), middle + QPoint(20, 0)}) {
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    }
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->m_InputPoints.size(), 2u);
    bool asked = false;
    bool tickingWhileAsked = true;
    VeliraTest::WhenShown<DialogCreatePolygon>([&](DialogCreatePolygon& dialog) {
        asked = true;
        tickingWhileAsked = view->IsTimerActive();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    const QPoint towards = middle + QPoint(20, -60);
    VeliraTest::PointAt(sheet, towards);
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, towards);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }));
    EXPECT_FALSE(tickingWhileAsked) << "the 3D window's clock stands while the length is asked";
    EXPECT_TRUE(view->IsTimerActive()) << "and runs again afterwards";
    EXPECT_EQ(editor->m_InputPoints.size(), 2u) << "Cancel adds no vertex";
    QTest::keyClick(sheet, Qt::Key_Escape);
    ExpectNoBox();
}

// The offset of the internal lines made from the selection is asked with the 3D window's clock
// stopped as well; it runs again once the dialog is answered.
TEST_F(StartedProgramEditing, TheInternalLineOffsetIsTypedWithThe3DClockStopped)
{
    const QPoint middle = window->view2DWidget->rect().center();
    DrawRectangle(middle - QPoint(100, 80), middle + QPoint(100, 80));
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    ClickPiece(middle);
    ASSERT_TRUE(piece->IsSelected()) << "the click picked the piece";
    QtView3D* view = window->view3DWidget->GetScene();
    ASSERT_NE(view, nullptr);
    view->SetTimerRunning(true);
    ASSERT_TRUE(view->IsTimerActive());
    const auto stop = qScopeGuard([view] { view->SetTimerRunning(false); });
    bool asked = false;
    bool tickingWhileAsked = true;
    VeliraTest::WhenShownLater<DialogCopyAsInternalShapeWithOffset>(
        [&](DialogCopyAsInternalShapeWithOffset& dialog) {
            tickingWhileAsked = view->IsTimerActive();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Copy_As_Internal_Polygon_With_Offset);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }));
    EXPECT_FALSE(tickingWhileAsked) << "the 3D window's clock stands while the offset is asked";
    EXPECT_TRUE(view->IsTimerActive()) << "and runs again afterwards";
    EXPECT_TRUE(piece->InternalShapes.empty()) << "Cancel makes no line";
    ExpectNoBox();
}
// A draped piece cut along an internal line drawn across it with the mouse: both pieces keep the
// drape where the piece lay, rather than being laid out flat at its arrangement again.
TEST_F(StartedProgramEditing, PiecesCutFromADrapedPieceKeepItsDrape)
{
    PatternEditor* editor = Library::GetPatternEditor();
    const QRect area = window->view2DWidget->rect();
    const QPoint middle = area.center();
    DrawRectangle(middle - QPoint(120, 100), middle + QPoint(120, 100));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    // The internal line from the left side to the right one, ended with a second click on its end.
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_CreateInnerPolygon));
    const QPoint left = middle - QPoint(120, 0);
    const QPoint right = middle + QPoint(120, 0);
    for (const QPoint& at : {left, right, right}) {
        VeliraTest::PointAt(window->view2DWidget, at);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    }
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the line across the piece";
    ASSERT_TRUE(QTest::qWaitFor([&] { return piece->GetVertexCount() > 0; }, 5000)) << "the piece in the cloth";

    // The drape drops the piece from where its arrangement put it.
    const std::vector<float> laidOut = piece->positions3D;
    ASSERT_NO_FATAL_FAILURE(Drape(60));
    ASSERT_EQ(piece->positions3D.size(), laidOut.size());
    float fallen = 0.f;
    for (std::size_t i = 1; i < laidOut.size(); i += 3)
        fallen = std::max(fallen, laidOut[i] - piece->positions3D[i]);
    ASSERT_GT(fallen, 50.f) << "the drape moved the piece";
    const auto at3D = [](const Pattern& p, quint32 i) {
        return vec3(p.positions3D[3 * i], p.positions3D[3 * i + 1], p.positions3D[3 * i + 2]);
    };
    // The drape on the sheet: each mesh vertex's sheet position and its 3D position.
    std::vector<std::pair<vec2, vec3>> drape;
    for (quint32 i = 0; i < piece->GetVertexCount(); ++i)
        drape.emplace_back(piece->GetGlobalMatrix().TransformPoint(piece->positions[i]), at3D(*piece, i));

    ClickPiece(middle + QPoint(40, 0));
    ASSERT_TRUE(piece->InternalShapes.front()->IsSelected()) << "the click picked the line";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCutPattern2D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 2u && editor->patterns.front() != piece; }))
        << "the two pieces of the cut";
    Tick();
    for (Pattern* half : editor->patterns) {
        ASSERT_GT(half->GetVertexCount(), 0u) << "the piece in the cloth";
        float furthest = 0.f;
        for (quint32 i = 0; i < half->GetVertexCount(); ++i) {
            const vec2 at = half->GetGlobalMatrix().TransformPoint(half->positions[i]);
            const auto nearest = std::min_element(drape.begin(), drape.end(), [&at](const auto& a, const auto& b) {
                return Length(a.first - at) < Length(b.first - at);
            });
            furthest = std::max(furthest, Length(at3D(*half, i) - nearest->second));
        }
        EXPECT_LT(furthest, 40.f) << "every vertex lies on the drape beside it";
    }
    ExpectNoBox();
}

// The cut entries of the internal line's context menu cut as the menu bar's do, the first time and
// again on a piece of the first cut. Their state from before the menu came back as the menu closed,
// before the chosen entry ran, so a click on an entry that had been disabled there did nothing.
TEST_F(StartedProgramEditing, TheInternalLinesContextMenuCutsThePiece)
{
    PatternEditor* editor = Library::GetPatternEditor();
    const QPoint middle = window->view2DWidget->rect().center();
    DrawRectangle(middle - QPoint(120, 100), middle + QPoint(120, 100));
    ASSERT_EQ(editor->patterns.size(), 1u);
    const auto drawLineAcross = [&](int y) {
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_CreateInnerPolygon));
        const QPoint left = QPoint(middle.x() - 120, y);
        const QPoint right = QPoint(middle.x() + 120, y);
        for (const QPoint& at : {left, right, right}) {
            VeliraTest::PointAt(window->view2DWidget, at);
            QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWait(50);
        }
    };
    // A right click on the line, then a click on the entry in the menu it opens.
    const auto cutFromMenu = [&](QPoint at, QAction* entry) {
        ClickPiece(at);
        QTest::mouseClick(window->view2DWidget, Qt::RightButton, Qt::NoModifier, at);
        QMenu* menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        })) << "the line's menu";
        ASSERT_TRUE(menu->actions().contains(entry) && entry->isVisible() && entry->isEnabled())
            << entry->text().toStdString();
        const QPoint inMenu = menu->actionGeometry(entry).center();
        QTest::mouseMove(menu, inMenu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, inMenu);
        QTest::qWait(100);
    };

    drawLineAcross(middle.y());
    ASSERT_EQ(editor->patterns.front()->InternalShapes.size(), 1u) << "the line across the piece";
    ASSERT_NO_FATAL_FAILURE(cutFromMenu(middle + QPoint(40, 0), window->ui.actionCutPattern2D));
    ASSERT_EQ(editor->patterns.size(), 2u) << "the two pieces of the cut";

    // The lower piece cut again, with Cut && Sew: three pieces, the new cut sewn.
    const std::size_t seams = editor->seamLinePairs.size();
    drawLineAcross(middle.y() + 50);
    ASSERT_NO_FATAL_FAILURE(cutFromMenu(QPoint(middle.x() + 40, middle.y() + 50), window->ui.actionCutAndSewPattern2D));
    EXPECT_EQ(editor->patterns.size(), 3u) << "the lower piece cut in two";
    EXPECT_GT(editor->seamLinePairs.size(), seams) << "the cut sewn";
    ExpectNoBox();
}

// A fabric file opened onto a new fabric with the fabric page's Open button gives it the file's
// colour, preset and Detail values; Edit > Undo gives the page back all of what it showed before,
// and Edit > Redo all of the file's.
TEST_F(StartedProgramEditing, UndoingAnOpenedFabricFileGivesBackItsPresetAndDetailRowsToo)
{
    Fabric* added = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(added);
    ASSERT_NE(front, nullptr);
    auto* fabricPage = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(fabricPage, nullptr);
    PagePhysical* physics = fabricPage->findChild<PagePhysical*>();
    ASSERT_NE(physics, nullptr);
    // What the page's rows show: the colour swatch, the preset and every Detail row.
    const auto rows = [&] {
        QStringList shown;
        shown << front->colorControl->ui.lbNormal->grab().toImage().pixelColor(4, 4).name();
        shown << physics->GetPresetControl()->comboBox->currentText();
        // The typed rows are no meta-object classes of their own: found by their C++ type.
        for (QWidget* widget : physics->findChildren<QWidget*>())
            if (auto* row = dynamic_cast<VLDoubleSpinSliderT<Fabric, float>*>(widget))
                shown << row->lbPropertyName->text() + QLatin1Char('=') + QString::number(row->spinBox->value());
        return shown;
    };
    QTest::qWait(50);
    const QStringList before = rows();
    const QString sourceBefore = added->GetSourcePath();
    ASSERT_EQ(before.value(1), QStringLiteral("Default"));
    ASSERT_GT(before.size(), 3);

    // A fabric file the program ships.
    const QString file = VeliraTest::programDataFile(QStringLiteral("Assets/Materials/Fabric/Silk_Charmeuse.zfab"));
    ASSERT_FALSE(file.isEmpty());
    auto* open = fabricPage->findChild<QPushButton*>(QStringLiteral("btnFabricOpen"));
    ASSERT_NE(open, nullptr);
    ScrollTo(open);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("undone-fabric-open"), dialog);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isNull(); })) << "the Open button asked for a file";
    ASSERT_TRUE(QTest::qWaitFor([&] { return added->GetSourcePath() == file; })) << "the file loaded";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::qWait(50);
    const QStringList loaded = rows();
    ASSERT_EQ(loaded.value(1), QStringLiteral("Silk_Charmeuse"));
    ASSERT_NE(loaded.value(0), before.value(0)) << "the file's colour";

    const struct
    {
        const char* step;
        QAction* action;
        const QStringList& shows;
        QString source;
    } steps[] = {
        {"Edit > Undo", window->ui.action_EditUndo, before, sourceBefore},
        {"Edit > Redo", window->ui.action_EditRedo, loaded, file},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, step.action);
        QTest::qWait(50);
        // The page shown again after the step is the fabric's.
        front = fabricPage->GetMaterialPage(0);
        physics = fabricPage->findChild<PagePhysical*>();
        ASSERT_TRUE(front != nullptr && physics != nullptr);
        const QStringList now = rows();
        for (qsizetype i = 0; i < step.shows.size(); ++i)
            EXPECT_EQ(now.value(i).toStdString(), step.shows.at(i).toStdString());
        EXPECT_EQ(added->GetSourcePath(), step.source);
    }
    ExpectNoBox();
}

// A stroke dragged in sketch mode and let go near the 3D window's right edge stops 223 pixels off
// it, where a comment balloon let go there would be placed: the release point is kept in for the
// sketch as for its balloons. The stroke went on to the release point.
TEST_F(StartedProgramEditing, AStrokeLetGoNearTheRightEdgeStopsWhereABalloonWould)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->View3DWindow()));
    QTest::qWait(500);
    SketchEditor* sketch = nullptr;
    ASSERT_NO_FATAL_FAILURE(sketch = DrawSelectedStroke());
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    Shape2D* stroke = sketch->m_ShapeList.front();
    View3DBase* scene = window->GetView3D();
    const int width = scene->viewportWidth;
    ASSERT_GT(width, 400);
    ASSERT_GT(scene->viewportHeight, 300);
    QWidget* stage = window->View3DWindow();
    const QPoint grab(60, 120);
    const QPoint letGo(width - 60, 120);
    const vec2 before = stroke->GetBoundsCentre();
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, grab);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(stage, grab + (letGo - grab) * i / 10);
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, letGo);
    QTest::qWait(50);
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u);
    const vec2 moved = stroke->GetBoundsCentre() - before;
    const vec2 kept = sketch->WindowToSketch(float(width - 223), 120.f) - sketch->WindowToSketch(60.f, 120.f);
    const vec2 unkept = sketch->WindowToSketch(float(width - 60), 120.f) - sketch->WindowToSketch(60.f, 120.f);
    ASSERT_GT(std::fabs(unkept.x - kept.x), 0.f);
    const float slack = std::fabs(unkept.x - kept.x) * 0.05f;
    EXPECT_NEAR(moved.x, kept.x, slack) << "the stroke stops 223 pixels off the right edge, not at " << unkept.x;
    EXPECT_NEAR(moved.y, kept.y, slack);
    ExpectNoBox();
}

} // namespace started_program_editing_test
