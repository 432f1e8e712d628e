// The tool bars of the 3D and 2D windows as a person uses them on a real X screen: each button runs
// its tool, a drop-down button's long press offers its other tools and shows the one chosen, the tool
// groups keep one tool checked, a tool bar's own context menu hides it, and the bars are drawn with
// their icons.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/cloth/ClothController.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace tool_bar_buttons_test {

class ToolBarButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        window->dockWidget_Avatar->show();
        window->dockWidget_Pattern->show();
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
    }
    VLToolBar* Bar(const char* name) const { return window->findChild<VLToolBar*>(QLatin1String(name)); }
    // The object names of the actions on the bar's tool buttons, in the order they stand.
    static QStringList Faces(const VLToolBar* bar)
    {
        QStringList names;
        for (QAction* item : bar->actions())
            if (const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(item));
                button != nullptr && button->defaultAction() != nullptr)
                names << button->defaultAction()->objectName();
        return names;
    }
    static QToolButton* ButtonOf(const VLToolBar* bar, const QAction* action)
    {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                return button;
        return nullptr;
    }
    // Shows the bar through its show action when it is hidden.
    void Shown(VLToolBar* bar, const char* toggle)
    {
        if (!bar->isVisible())
            window->findChild<QAction*>(QLatin1String(toggle))->setChecked(true);
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible() && bar->width() > 40; }));
    }
    // Hides bars through their show entries, as the Display menu does (its marks brought up to date
    // first), to give the others room.
    void Hidden(std::initializer_list<const char*> toggles)
    {
        window->UpdateToolBarActions();
        for (const char* name : toggles)
            window->findChild<QAction*>(QLatin1String(name))->setChecked(false);
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

// Each bar holds its tools in their order, each button with its action's icon and tool tip; the
// drop-down buttons show their first tool and offer the others on a long press.
TEST_F(ToolBarButtons, EachBarCarriesItsToolsWithTheirIconsAndTips)
{
    const struct
    {
        const char* bar;
        QStringList faces;
    } bars[] = {
        {"Simulation ToolBar", {"action_SimStop"}},
        {"Pattern Select ToolBar",
         {"actionMove_Pattern", "actionMultiple_Selection", "actionMultiple_Pinning", "actionFold_Pattern"}},
        {"Cloth ToolBar", {"actionInitialize_to_Arrange", "action_DrapePattern"}},
        {"Avatar ToolBar", {"action_MotionStart"}},
        {"Measure ToolBar",
         {"actionEdit_Measure_Line", "actionCreate_Circumference_Measure", "actionCreate_Tape_Measure"}},
        {"Sewing ToolBar",
         {"action_SeamModify", "actionSegment_Sewing", "actionFree_Sewing", "action_Show2DSeamLine",
          "actionCheck_Sewing_Length"}},
        {"Stitch ToolBar",
         {"actionEdit_Stitch", "actionSegment_Stitching", "actionFree_Stitching", "actionSeamLine_Stitching",
          "actionShow_Stitch_Lines"}},
        {"3D BaseLine ToolBar", {"actionEdit_Chalk_Shape", "actionCreate_Chalk_Shape"}},
        {"Capture ToolBar", {"actionLoad_Background_Texture", "actionCapture_3D_Cloth_Window"}},
    };
    for (const auto& row : bars) {
        SCOPED_TRACE(row.bar);
        VLToolBar* bar = Bar(row.bar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Faces(bar), row.faces);
    }
    // The motion bar's play button comes before its playback speed.
    const VLToolBar* motion = Bar("Avatar ToolBar");
    const QList<QAction*> items = motion->actions();
    const auto at = [&](const QWidget* widget) {
        for (qsizetype i = 0; i < items.size(); ++i)
            if (motion->widgetForAction(items[i]) == widget)
                return i;
        return qsizetype(-1);
    };
    EXPECT_LT(at(ButtonOf(motion, window->ui.action_MotionStart)), at(window->playbackSpeedButton));

    const struct
    {
        QToolButton* button;
        QStringList alternatives;
    } dropDowns[] = {
        {window->multipleSelectionButton, {"actionBox_Selecting_Tool", "actionLasso_Selecting_Tool"}},
        {window->multiplePinningButton, {"actionBox_Pinning_Tool", "actionLasso_Pinning_Tool"}},
        {window->measureCircumButton, {"actionBasic_Circumference_Measure", "actionSurface_Circumference_Measure"}},
        {window->measureLengthButton,
         {"actionBasic_Tape_Measure", "actionSurface_Tape_Measure", "actionBasic_Height_Measure"}},
        {window->segmentSewingButton, {"actionSegment_Sewing", "action1_to_N_Segment_Sewing"}},
        {window->freeSewingButton, {"actionFree_Sewing", "action1_to_N_Free_Sewing"}},
    };
    for (const auto& row : dropDowns) {
        ASSERT_NE(row.button, nullptr);
        ASSERT_NE(row.button->menu(), nullptr);
        QStringList names;
        for (const QAction* action : row.button->menu()->actions())
            names << action->objectName();
        EXPECT_EQ(names, row.alternatives);
        EXPECT_EQ(row.button->popupMode(), QToolButton::DelayedPopup);
    }
    // Every tool button of the 24 bars shows its action's picture and tip (the bars' end pieces have
    // no action).
    int buttons = 0;
    for (const VLToolBar* bar : window->findChildren<VLToolBar*>())
        for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
            const QAction* action = button->defaultAction();
            if (action == nullptr)
                continue;
            ++buttons;
            EXPECT_FALSE(button->icon().isNull()) << action->objectName().toStdString();
            EXPECT_FALSE(button->toolTip().isEmpty()) << action->objectName().toStdString();
            EXPECT_EQ(button->toolTip(), action->toolTip()) << action->objectName().toStdString();
        }
    EXPECT_GE(buttons, 60);
}

// A click on a 2D tool's button switches the 2D window to that tool; the tools' group leaves only
// the chosen one checked, and a click on Edit Pattern moves the check back.
TEST_F(ToolBarButtons, AClickOnA2DToolButtonSwitchesThe2DTool)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    QAction* edit = window->ui.action_PatternEdit;
    EXPECT_TRUE(edit->isChecked()) << "the 2D tools start on Edit Pattern";
    const struct
    {
        const char* bar;
        const char* toggle;
        QAction* tool;
        int mode;
    } cases[] = {
        {"Pattern Edit ToolBar", "action_ToolBar2DPatternEdit", window->ui.action_CreateRectanglePattern,
         int(EditMode::CreateRectanglePattern)},
        {"Stitch ToolBar", "action_ToolBar2DStitch", window->ui.actionEdit_Stitch, int(EditMode::EditStitch)},
        {"Stitch ToolBar", "action_ToolBar2DStitch", window->ui.actionSeamLine_Stitching,
         int(EditMode::SeamLineStitching)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool->objectName().toStdString());
        VLToolBar* bar = Bar(c.bar);
        ASSERT_NE(bar, nullptr);
        Shown(bar, c.toggle);
        QToolButton* button = ButtonOf(bar, c.tool);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(editor->editMode, c.mode);
        EXPECT_TRUE(c.tool->isChecked());
        EXPECT_FALSE(edit->isChecked());
        QTest::mouseClick(ButtonOf(Bar("Pattern Edit ToolBar"), edit), Qt::LeftButton);
        EXPECT_EQ(editor->editMode, int(EditMode::PatternEdit));
        EXPECT_FALSE(c.tool->isChecked());
    }
}

// A long press on a drop-down button opens its menu; the tool chosen there runs and, once the
// tool bars are refreshed, is the button's face, which a plain click then runs again.
TEST_F(ToolBarButtons, AToolChosenFromADropDownBecomesItsFace)
{
    const struct
    {
        QToolButton* VeliraRuzivodi::*button;
        const char* bar;
        const char* toggle;
        const char* chosen;
        int tool3D;
        int editMode2D;
    } cases[] = {
        {&VeliraRuzivodi::multipleSelectionButton, "Pattern Select ToolBar", "action_ToolBar3DPatternSelect",
         "actionLasso_Selecting_Tool", 14, -1},
        {&VeliraRuzivodi::multiplePinningButton, "Pattern Select ToolBar", "action_ToolBar3DPatternSelect",
         "actionBox_Pinning_Tool", 15, -1},
        {&VeliraRuzivodi::measureLengthButton, "Measure ToolBar", "action_ToolBarMeasure", "actionSurface_Tape_Measure",
         3, -1},
        {&VeliraRuzivodi::measureCircumButton, "Measure ToolBar", "action_ToolBarMeasure",
         "actionBasic_Circumference_Measure", 4, -1},
        {&VeliraRuzivodi::segmentSewingButton, "Sewing ToolBar", "action_ToolBar2DSeam", "action1_to_N_Segment_Sewing",
         -1, int(EditMode::OneToNSegmentSewing)},
    };
    // The 3D window's first row is too narrow for all its bars at this size.
    Hidden({"action_ToolBarBasting", "action_ToolBar3DCloth", "action_ToolBarAvatarTape"});
    // The mesh selection and pinning tools need a garment.
    ClothController cloth;
    Library::SetClothController(&cloth);
    const auto forget = qScopeGuard([] { Library::SetClothController(nullptr); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Shown(Bar(c.bar), c.toggle);
        QToolButton* button = window.get()->*c.button;
        ASSERT_NE(button, nullptr);
        QAction* chosen = window->findChild<QAction*>(QLatin1String(c.chosen));
        ASSERT_NE(chosen, nullptr);
        QAction* face = button->defaultAction();
        EXPECT_NE(face, chosen);
        // The menu runs modally from the long press: the choice is clicked once it shows.
        ASSERT_TRUE(VeliraTest::ChooseFromToolButtonMenu(button, chosen));
        if (c.tool3D >= 0)
            EXPECT_EQ(int(MatMesh::currentToolId), c.tool3D);
        else
            EXPECT_EQ(Library::GetPatternEditor()->editMode, c.editMode2D);
        EXPECT_EQ(button->defaultAction(), face) << "the face changes with the refresh";
        window->UpdateMenusAndToolBars();
        EXPECT_EQ(button->defaultAction(), chosen);
        EXPECT_TRUE(chosen->isChecked());
        // Back to the plain tool, and the face runs the chosen tool again.
        window->ui.actionMove_Pattern->trigger();
        window->ui.action_PatternEdit->trigger();
        QTest::mouseClick(button, Qt::LeftButton);
        if (c.tool3D >= 0)
            EXPECT_EQ(int(MatMesh::currentToolId), c.tool3D);
        else
            EXPECT_EQ(Library::GetPatternEditor()->editMode, c.editMode2D);
        window->ui.actionMove_Pattern->trigger();
        window->ui.action_PatternEdit->trigger();
    }
}

// The exclusive groups start with their defaults and keep one member checked: checking another
// member unchecks the first.
TEST_F(ToolBarButtons, TheActionGroupsStartOnTheirDefaultsAndKeepOneChecked)
{
    // Groups with a default start on it; the others with nothing checked until a tool is chosen.
    for (QAction* action : {window->ui.action_ClothTexture, window->ui.action_AvatarFill, window->ui.action_PatternEdit,
                            window->ui.actionNormal_Simulation, window->ui.actionSeam_Line_Color})
        EXPECT_TRUE(action->isChecked()) << action->objectName().toStdString();
    ASSERT_NE(window->ui.actionLight0->actionGroup(), nullptr);
    EXPECT_EQ(window->ui.actionLight0->actionGroup()->checkedAction(), nullptr);
    // The 3D tools' group holds the drop-downs' alternatives and the tools of the other bars, not the
    // drop-downs' faces.
    QActionGroup* tools3D = window->ui.actionBox_Selecting_Tool->actionGroup();
    ASSERT_NE(tools3D, nullptr);
    for (QAction* member : {window->ui.actionSurface_Tape_Measure, window->ui.actionMove_Pattern,
                            window->ui.actionPress, window->ui.actionCreate_Button})
        EXPECT_EQ(member->actionGroup(), tools3D) << member->objectName().toStdString();
    EXPECT_EQ(window->ui.actionCreate_Tape_Measure->actionGroup(), nullptr);

    const struct
    {
        QAction* first;
        QAction* other;
    } groups[] = {
        {window->ui.action_ClothTexture, window->ui.action_ClothWireFrame},
        {window->ui.action_AvatarFill, window->ui.action_AvatarWireFrame},
        {window->ui.action_PatternEdit, window->ui.action_Edit_Seam_Taping},
        {window->ui.actionNormal_Simulation, window->ui.actionBest_Simulation},
        {window->ui.actionSeam_Line_Color, window->ui.actionRed_Color},
        {window->ui.actionLight0, window->ui.actionLight3},
        {window->ui.action_World_Coordinate_Gizmo, window->ui.actionScale_Gizmo},
        {window->ui.actionBox_Selecting_Tool, window->ui.actionCreate_Button},
        {window->ui.actionEnglish, window->ui.actionTaiwan},
        {window->ui.actionFree_Pen, window->ui.actionPoly_Pen},
        {window->ui.actionComment, window->ui.action_SketchEdit},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.first->objectName().toStdString());
        QActionGroup* group = g.first->actionGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(g.other->actionGroup(), group);
        EXPECT_TRUE(group->isExclusive());
        g.first->setChecked(true);
        g.other->setChecked(true);
        EXPECT_FALSE(g.first->isChecked());
        EXPECT_EQ(group->checkedAction(), g.other);
    }
}

// A tool bar's context menu lists the Display menu's show entries of its window; unchecking the
// bar's entry hides the bar, checking it again shows it; a hidden 2D window leaves the entries alone.
TEST_F(ToolBarButtons, ATopstitchBarHidesThroughItsShowEntry)
{
    VLToolBar* bar = Bar("Stitch ToolBar");
    ASSERT_NE(bar, nullptr);
    Shown(bar, "action_ToolBar2DStitch");
    QAction* toggle = window->ui.action_ToolBar2DStitch;
    const auto chooseFromBarMenu = [&] {
        bool clicked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (clicked || menu == nullptr || !menu->isVisible())
                return;
            clicked = true;
            EXPECT_TRUE(menu->actions().contains(toggle));
            EXPECT_FALSE(menu->actions().contains(window->ui.action_ToolBarSimulation)) << "a 3D window's entry";
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(toggle).center());
        });
        poll.start(20);
        // A right click on the bar's handle: the press, then the context-menu event the window system
        // makes of it.
        const QPoint spot(3, bar->height() / 2);
        QTest::mousePress(bar, Qt::RightButton, {}, spot);
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, bar->mapToGlobal(spot));
        QApplication::sendEvent(bar, &event);
        QTest::mouseRelease(bar, Qt::RightButton, {}, spot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; }, 3000));
    };
    chooseFromBarMenu();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->isVisible(); }));
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    // While the 2D window is hidden its bars keep their show entries checked, and come back with it.
    window->dockWidget_Pattern->hide();
    window->UpdateToolBarActions();
    EXPECT_TRUE(toggle->isChecked());
    window->dockWidget_Pattern->show();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
}

// A bar the user showed keeps being wanted across the mode switches: leaving simulation hides the
// measurement bar with the others, and coming back shows it again with its Display menu entry
// checked, whichever mode was visited.
TEST_F(ToolBarButtons, TheMeasurementBarShownByTheUserComesBackAfterAnotherMode)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    VLToolBar* bar = Bar("Measure ToolBar");
    ASSERT_NE(bar, nullptr);
    QAction* toggle = window->ui.action_ToolBarMeasure;
    if (!bar->isVisible())
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, toggle);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    const auto scope = qScopeGuard([this] { window->OnChangeToSimulationMode(false); });
    for (const int mode : {PlayModeColorway, PlayModeSketch}) {
        SCOPED_TRACE(mode);
        if (mode == PlayModeColorway)
            window->OnChangeToColorwayMode(true);
        else
            window->OnChangeToSketchMode(true);
        ASSERT_EQ(window->GetPlayMode(), mode);
        EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->isVisible(); }));
        window->OnChangeToSimulationMode(true);
        ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation);
        EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, toggle);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(toggle->isChecked());
        MainWindowScreen::ClosePopups();
    }
}

// The tool bars of both windows, drawn: the bars stand above the windows, in one or two rows that
// fit the window, and their buttons show pictures. The picture is kept for a look.
TEST_F(ToolBarButtons, TheBarsOfBothWindowsAreDrawnWithTheirIcons)
{
    window->resize(1560, 900);
    EXPECT_LE(window->minimumSizeHint().width(), 1600) << "the full tool bars still fit a 1600-pixel screen";
    for (const char* name : {"Pattern Edit ToolBar", "Pattern Select ToolBar", "Sewing ToolBar"}) {
        VLToolBar* bar = Bar(name);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible() && bar->width() > 40; })) << name;
    }
    QTest::qWait(300);
    const QImage shot = Grab(window.get(), QStringLiteral("tool_bars_3d_and_2d"));
    ASSERT_EQ(shot.size(), window->size());
    for (DummyMainFrame* inner : {window->dummyWin1, window->dummyWin2}) {
        SCOPED_TRACE(inner->objectName().toStdString());
        QRect bars;
        for (const VLToolBar* bar : inner->findChildren<VLToolBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible())
                bars |= QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
        ASSERT_FALSE(bars.isEmpty());
        EXPECT_LT(bars.bottom(), inner->centralWidget()->mapTo(window.get(), QPoint(0, 0)).y() + 2)
            << "the bars stand above the window";
        EXPECT_GT(DistinctColours(shot, bars), 40);
    }
    // Each shown tool button carries a picture: more colours than a bare button face.
    for (const char* name : {"Pattern Edit ToolBar", "Pattern Select ToolBar", "Sewing ToolBar"}) {
        const VLToolBar* bar = Bar(name);
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (button->defaultAction() == nullptr || !button->isVisible())
                continue;
            const QRect area(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            EXPECT_GT(DistinctColours(shot, area.adjusted(4, 4, -4, -4)), 6)
                << button->defaultAction()->objectName().toStdString();
        }
    }
}

} // namespace tool_bar_buttons_test
