// The Windows menu's dock entries as a person uses them, on a real X screen: which entries each mode
// lists and how they read, folding a panel into its side bar from the menu and opening it again;
// the shortcuts appended to tool tips, the printed size of the 3D picture and the status bar's
// version line.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/VersionInfo.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace dock_menus_test {

class DockMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status")).clear();
        SetPlayMode(PlayModeSimulation);
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        SetPlayMode(PlayModeSimulation);
    }

    // Opens Display > Windows with the mouse, as a person does.
    QMenu* OpenWindowsMenu()
    {
        MainWindowScreen::ClosePopups();
        QMenuBar* bar = window->ui.myMenuBar;
        QMenu* display = window->ui.menuDisplay;
        MainWindowScreen::ClickTitle(bar, display);
        QMenu* windows = window->ui.menu_Display_Window;
        const QRect entry = display->actionGeometry(windows->menuAction());
        QTest::mouseMove(display, entry.center());
        QTest::mouseClick(display, Qt::LeftButton, Qt::NoModifier, entry.center());
        EXPECT_TRUE(QTest::qWaitFor([windows] { return windows->isVisible(); }));
        return windows;
    }
    // The entries the open menu lays out, in order, by caption ("-" for a separator).
    static QStringList VisibleEntries(const QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!menu->actionGeometry(action).isEmpty())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    QAction* ByName(const QString& name) const
    {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->objectName() == name)
                return action;
        return nullptr;
    }
    void Click(QMenu* menu, QAction* action)
    {
        ASSERT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
        const QRect entry = menu->actionGeometry(action);
        QTest::mouseMove(menu, entry.center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(DockMenus, EachModeListsItsPanelsByObjectNameUnderTheTwoHeadings)
{
    QMenu* windows = OpenWindowsMenu();
    const QStringList simulation = VisibleEntries(windows);
    QRect area;
    const QImage shot = MainWindowScreen::Around(window.get(), QStringLiteral("dock_menus_windows_menu"), area);
    EXPECT_FALSE(shot.isNull());
    EXPECT_GT(WidgetShots::DistinctColours(shot, windows->geometry().translated(-area.topLeft())), 2);

    const qsizetype open = simulation.indexOf(QStringLiteral("Open / Close"));
    const qsizetype fold = simulation.indexOf(QStringLiteral("Show / Hide"));
    ASSERT_GE(open, 0);
    ASSERT_GT(fold, open);
    const QStringList shows = simulation.mid(open + 1, fold - open - 2);
    EXPECT_TRUE(shows.contains(QStringLiteral("    Object Browser"))) << shows.join('|').toStdString();
    EXPECT_TRUE(shows.contains(QStringLiteral("    Property Editor")));
    EXPECT_EQ(simulation.at(fold - 1), QStringLiteral("-"));
    EXPECT_TRUE(simulation.mid(fold).contains(QStringLiteral("    Property Editor (Hide)")));
    EXPECT_LT(simulation.indexOf(QStringLiteral("    Property Editor (Hide)")),
              simulation.indexOf(window->ui.action_Window_Default_Layout->text()));
    MainWindowScreen::ClosePopups();

    // The comments are offered in sketch mode only, the animation editor in animation mode only;
    // the animation editor has a show entry and no docking entry.
    EXPECT_NE(ByName(QStringLiteral("Action Show Animation Editor")), nullptr);
    EXPECT_EQ(ByName(QStringLiteral("Action Docking Animation Editor")), nullptr);
    const QString comments = QStringLiteral("    Comments");
    const QString foldComments = QStringLiteral("    Comments (Hide)");
    const QString animation = QStringLiteral("    Animation Editor");
    const struct
    {
        int mode;
        QStringList shown;
        QStringList absent;
    } cases[] = {
        {PlayModeSimulation, {}, {comments, foldComments, animation}},
        {PlayModeSketch, {comments, foldComments}, {animation}},
        {PlayModeAnimation, {animation}, {comments, foldComments}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetPlayMode(c.mode);
        const QStringList entries = VisibleEntries(OpenWindowsMenu());
        const qsizetype foldAt = entries.indexOf(QStringLiteral("Show / Hide"));
        ASSERT_GT(foldAt, 0) << entries.join('|').toStdString();
        EXPECT_EQ(entries.mid(0, foldAt).count(QStringLiteral("    Object Browser")), 1);
        for (const QString& caption : c.shown)
            EXPECT_EQ(entries.count(caption), 1) << caption.toStdString() << ": " << entries.join('|').toStdString();
        for (const QString& caption : c.absent)
            EXPECT_FALSE(entries.contains(caption)) << caption.toStdString() << ": " << entries.join('|').toStdString();
        EXPECT_FALSE(entries.join('|').contains(QStringLiteral("Animation Editor (Hide)")));
        MainWindowScreen::ClosePopups();
    }
}

TEST_F(DockMenus, FoldingAPanelFromTheMenuChecksItsDockingEntryAndOpeningItUnfoldsIt)
{
    VLDockWidget* panel = window->propertyEditorDock;
    ASSERT_TRUE(panel->isVisible());
    QMenu* windows = OpenWindowsMenu();
    QAction* docking = ByName(QStringLiteral("Action Docking Property Editor"));
    QAction* show = ByName(QStringLiteral("Action Show Property Editor"));
    ASSERT_NE(docking, nullptr);
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isChecked());
    EXPECT_FALSE(docking->isChecked());
    Click(windows, docking);
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isHidden(); }));
    EXPECT_TRUE(panel->IsDockedInBar(PlayModeSimulation));

    windows = OpenWindowsMenu();
    EXPECT_FALSE(show->isChecked()) << "a folded panel is hidden";
    EXPECT_TRUE(docking->isChecked());
    EXPECT_TRUE(docking->isEnabled());
    // The dock's own title-bar menu reads the same entries without the indent.
    window->UpdateDockMenuActions(false);
    EXPECT_EQ(docking->text(), QStringLiteral("Property Editor (Hide)"));
    window->UpdateDockMenuActions(true);

    Click(windows, show);
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    EXPECT_FALSE(panel->IsDockedInBar(PlayModeSimulation));

    // Closed without folding: the docking entry cannot be used.
    panel->close();
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isHidden(); }));
    OpenWindowsMenu();
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(docking->isEnabled());
}

TEST_F(DockMenus, ToolTipsNameTheShortcutOfEnabledActionsOnly)
{
    struct Case
    {
        const char* tip;
        const char* shortcut;
        bool enabled;
        const char* expected;
    };
    const Case cases[] = {
        {"Undo", "Ctrl+Z", true, "Undo ( Ctrl+Z )"},
        {"Focus Zoom", "F", true, "Focus Zoom ( F )"},
        {"No keys", "", true, "No keys"},
        {"Disabled at start", "Ctrl+K", false, "Disabled at start"},
    };
    std::vector<QAction*> actions;
    for (const Case& c : cases) {
        auto* action = new QAction(window.get());
        action->setToolTip(QLatin1String(c.tip));
        action->setShortcut(QKeySequence(QLatin1String(c.shortcut)));
        action->setEnabled(c.enabled);
        actions.push_back(action);
    }
    window->AppendShortcutsToToolTips();
    for (size_t i = 0; i < actions.size(); ++i)
        EXPECT_EQ(actions[i]->toolTip(), QLatin1String(cases[i].expected));
    // The form's own Undo entry as well.
    if (window->ui.action_EditUndo->isEnabled()) {
        EXPECT_TRUE(window->ui.action_EditUndo->toolTip().endsWith(QStringLiteral(" ( Ctrl+Z )")))
            << window->ui.action_EditUndo->toolTip().toStdString();
    }
}

TEST(PrintedPicture, FillsThePageWidthUnlessThatRunsPastTheBottom)
{
    struct Case
    {
        QSize picture;
        QSizeF page;
        QSize expected;
    };
    const Case cases[] = {
        // Wider than tall on a portrait page: as wide as the page.
        {{800, 600}, {1000.0, 1400.0}, {1000, 750}},
        // So tall that the width fit would leave the page: shrunk to the page height.
        {{400, 1000}, {1000.0, 1400.0}, {560, 1400}},
        {{0, 0}, {1000.0, 1400.0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VeliraRuzivodi::PrintedPictureSize(c.picture, c.page), c.expected);
}

TEST_F(DockMenus, StatusBarShowsTheVersionAndIsTheOneBar)
{
    VLStatusBar* bar = window->statusBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetStatusBar(), bar);
    EXPECT_EQ(bar->height(), 20);
    EXPECT_EQ(bar->features(), QDockWidget::NoDockWidgetFeatures);
    auto* title = bar->findChild<QLabel*>(QStringLiteral("VersionTitleLabel"));
    auto* version = bar->findChild<QLabel*>(QStringLiteral("VersionLabel"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Version: "));
    EXPECT_EQ(version->text(), GetVersionInfo().GetVersionStringWithRevision());
    EXPECT_TRUE(version->text().contains(QStringLiteral("     (r")));
    EXPECT_LT(title->geometry().right(), version->geometry().left() + 1);
    for (const char* name : {"m_pAllViewButton", "m_p3DViewButton", "m_p2DViewButton"}) {
        auto* button = bar->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible());
        EXPECT_GT(button->geometry().left(), version->geometry().right());
    }
    window.reset();
    // The window took the bar with it; the next window gets a new one.
    VLStatusBar* next = GetStatusBar();
    EXPECT_NE(next, nullptr);
    delete next;
}

// The comments belong to sketch mode: there their entries are chosen in Display > Windows; no menu
// offers them elsewhere, and a trigger that reaches them by another way only says so and leaves
// the dock.
TEST_F(DockMenus, TheCommentsEntriesOutsideSketchModeOnlySayCommentModeOnly)
{
    QDockWidget* comments = window->commentsDock;
    QAction* show = ByName(QStringLiteral("Action Show Comments"));
    QAction* docking = ByName(QStringLiteral("Action Docking Comments"));
    ASSERT_NE(show, nullptr);
    ASSERT_NE(docking, nullptr);
    const struct
    {
        int mode;
        QAction* action;
        bool refused;
        bool visibleAfter;
    } cases[] = {
        {PlayModeSimulation, show, true, false},
        {PlayModeSketch, show, false, true},
        // Left open from sketch mode, the dock cannot be folded elsewhere either.
        {PlayModeSimulation, docking, true, true},
        {PlayModeSimulation, show, true, true},
        {PlayModeSketch, show, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString() + " in mode " + std::to_string(c.mode));
        SetPlayMode(c.mode);
        VeliraTest::RecordingMessageBoxService boxes;
        QMenu* windows = OpenWindowsMenu();
        if (c.mode == PlayModeSketch) {
            // Chosen in Display > Windows, as a person does.
            ASSERT_NO_FATAL_FAILURE(Click(windows, c.action));
        } else {
            EXPECT_TRUE(windows->actionGeometry(c.action).isEmpty()) << "not offered outside sketch mode";
            MainWindowScreen::ClosePopups();
            c.action->trigger();
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Comment mode only."));
        }
        EXPECT_EQ(comments->isVisible(), c.visibleAfter);
    }
}

// A drop-down tool button shows the tool chosen last: a click on its face runs that tool.
TEST_F(DockMenus, TheDropDownButtonsFaceTheToolChosenLast)
{
    const struct
    {
        QToolButton* VeliraRuzivodi::*button;
        void (VeliraRuzivodi::*slot)(QAction*);
    } cases[] = {
        {&VeliraRuzivodi::measureCircumButton, &VeliraRuzivodi::OnChangedMeasureCircum},
        {&VeliraRuzivodi::measureLengthButton, &VeliraRuzivodi::OnChangedMeasureLength},
        {&VeliraRuzivodi::multipleSelectionButton, &VeliraRuzivodi::OnChangeMultipleSelection},
        {&VeliraRuzivodi::multiplePinningButton, &VeliraRuzivodi::OnChangeMultiplePinning},
    };
    for (const auto& c : cases) {
        QAction first(QStringLiteral("first"));
        QAction chosen(QStringLiteral("chosen"));
        QToolButton button;
        button.setDefaultAction(&first);
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
        QToolButton* const previous = window.get()->*c.button;
        window.get()->*c.button = &button;
        int runs = 0;
        QObject::connect(&chosen, &QAction::triggered, [&runs] { ++runs; });
        (window.get()->*c.slot)(&chosen);
        EXPECT_EQ(button.defaultAction(), &chosen);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(runs, 1);
        window.get()->*c.button = previous;
    }
}

} // namespace dock_menus_test
