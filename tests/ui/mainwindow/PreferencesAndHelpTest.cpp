// The Preferences menu's grid brightness, the Settings menu's user settings and the Help menu's about
// box as a person uses them: the
// entries clicked in the real menus, the sliders moved with the keys while the 3D window shows
// each change, RESET, OK, CANCEL and Escape, the about box's picture and version line.
#include "OpenedWindow.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/ThemeGridBrightness.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/tools/Gizmo.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/Dialog3DGridBrightness.h"
#include "ui/dialogs/DialogAbout.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ActionLookup.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <functional>
#include <map>
#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace preferences_and_help_test {

class PreferencesAndHelp : public MainWindowScreen::OpenedWindow
{
protected:
    // The 3D window as the screen shows it.
    QImage Screen3D(const QString& name)
    {
        view->Redraw(true);
        QTest::qWait(200);
        return FromScreen(window->view3DWidget, name);
    }

    static int Differing(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    }

    static void Press(QSlider* slider, Qt::Key key)
    {
        slider->setFocus();
        QTest::keyClick(slider, key);
    }
};

// The sliders start at what the view holds; each move shows in the 3D window at once; RESET gives
// the theme's values without closing, and CANCEL after it still returns to the opening values.
TEST_F(PreferencesAndHelp, GridBrightnessShowsAtOnceAndCancelPutsTheOpeningValuesBack)
{
    view->gridGrey = 30;
    view->axisGrey = 200;
    view->gridAlpha = 100;
    view->axisAlpha = 100;
    QAction* entry = window->ui.action_3D_Grid_Brightness;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->icon().isNull());
    Choose<Dialog3DGridBrightness>(window->ui.menuPreferences, entry, [&](Dialog3DGridBrightness& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("3D Grid Brightness"));
        EXPECT_EQ(dialog.horizontalSlider->value(), 200);
        EXPECT_EQ(dialog.horizontalSlider_2->value(), 30);
        const QImage shot = Grab(&dialog, QStringLiteral("grid_brightness"));
        EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, dialog.horizontalSlider_2)), 2);

        Press(dialog.horizontalSlider_2, Qt::Key_End);
        Press(dialog.horizontalSlider, Qt::Key_End);
        EXPECT_EQ(view->gridGrey, 255);
        EXPECT_EQ(view->axisGrey, 255);
        const QImage white = Screen3D(QStringLiteral("grid_white"));
        Press(dialog.horizontalSlider_2, Qt::Key_Home);
        Press(dialog.horizontalSlider, Qt::Key_Home);
        EXPECT_EQ(view->gridGrey, 0);
        EXPECT_EQ(view->axisGrey, 0);
        const QImage black = Screen3D(QStringLiteral("grid_black"));
        EXPECT_GT(Differing(white, black), 200) << "the grid's lines change grey while the dialog is open";

        QTest::mouseClick(dialog.pushButton_3, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.horizontalSlider->value(), ThemeGridBrightness::axis);
        EXPECT_EQ(dialog.horizontalSlider_2->value(), ThemeGridBrightness::grid);
        EXPECT_EQ(view->axisGrey, ThemeGridBrightness::axis);
        EXPECT_EQ(view->gridGrey, ThemeGridBrightness::grid);
        QTest::mouseClick(dialog.pushButton_2, Qt::LeftButton);
    });
    EXPECT_EQ(view->gridGrey, 30);
    EXPECT_EQ(view->axisGrey, 200);

    // OK keeps the moved value, and the next opening starts from it; Escape after a move restores.
    Choose<Dialog3DGridBrightness>(window->ui.menuPreferences, entry, [&](Dialog3DGridBrightness& dialog) {
        Press(dialog.horizontalSlider_2, Qt::Key_PageUp);
        EXPECT_EQ(view->gridGrey, 40);
        QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    });
    EXPECT_EQ(view->gridGrey, 40);
    Choose<Dialog3DGridBrightness>(window->ui.menuPreferences, entry, [&](Dialog3DGridBrightness& dialog) {
        EXPECT_EQ(dialog.horizontalSlider_2->value(), 40);
        Press(dialog.horizontalSlider, Qt::Key_Home);
        EXPECT_EQ(view->axisGrey, 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(view->gridGrey, 40);
    EXPECT_EQ(view->axisGrey, 200);
}

// Enter after a move keeps what the sliders show, as OK does; it is never RESET's, which would throw
// the move away and leave the dialog open.
TEST_F(PreferencesAndHelp, EnterInTheGridBrightnessKeepsTheMovedValues)
{
    view->gridGrey = 30;
    view->axisGrey = 200;
    bool closedByEnter = false;
    Choose<Dialog3DGridBrightness>(window->ui.menuPreferences, window->ui.action_3D_Grid_Brightness,
                                   [&](Dialog3DGridBrightness& dialog) {
                                       Press(dialog.horizontalSlider_2, Qt::Key_End);
                                       QTest::keyClick(dialog.horizontalSlider_2, Qt::Key_Return);
                                       closedByEnter = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
                                       if (dialog.isVisible())
                                           QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
                                   });
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(view->gridGrey, 255);
    EXPECT_EQ(view->axisGrey, 200);
}

// The about box shows its picture and, of the text the window gives it, the version line in the
// lowest label; the title bar says "About", the window's title names the product; OK closes it.
TEST_F(PreferencesAndHelp, TheAboutBoxShowsTheVersionOnItsPicture)
{
    QAction* entry = window->ui.action_AppAbout;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->icon().isNull());
    const VersionInfo& version = GetVersionInfo();
    Choose<DialogAbout>(window->ui.menu_Help, entry, [&](DialogAbout& about) {
        EXPECT_EQ(about.label->text(), QString());
        EXPECT_EQ(about.label_2->text(), QString());
        EXPECT_EQ(about.label_3->text(), QStringLiteral("Version: ") + version.GetProductFullName() + QLatin1Char(' ') +
                                             version.GetVersionStringWithRevision());
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About ") + version.GetProductFullName());
        bool caption = false;
        for (const QLabel* text : about.titleBar->findChildren<QLabel*>())
            caption = caption || text->text() == QStringLiteral("About");
        EXPECT_TRUE(caption);
        const QImage shot = Grab(&about, QStringLiteral("about_box"));
        EXPECT_EQ(shot.size(), about.size());
        const QRect picture = AreaIn(&about, about.widget_about);
        EXPECT_GT(DistinctColours(shot, picture), 20) << "the picture fills its area";
        // The picture's dark ground lies behind the empty labels.
        const QColor ground = shot.pixelColor(picture.left() + 20, picture.bottom() - 20);
        EXPECT_LT(ground.lightness(), 60);
        QTest::mouseClick(about.oKButton, Qt::LeftButton);
    });
}

// Only the last three lines are shown, and only one line end at the very end is dropped.
TEST(DialogAbout, ShowsTheLastThreeLinesOfItsText)
{
    const struct
    {
        const char* text;
        const char* shown[3];
    } cases[] = {
        {"A\nB\nC\nD\n", {"B", "C", "D"}},
        {"A\nB\n", {"", "", ""}},
        {"A\nB\nC\n\n", {"B", "C", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DialogAbout about(nullptr, QStringLiteral("Product"), QString::fromLatin1(c.text));
        EXPECT_EQ(about.label->text(), QString::fromLatin1(c.shown[0]));
        EXPECT_EQ(about.label_2->text(), QString::fromLatin1(c.shown[1]));
        EXPECT_EQ(about.label_3->text(), QString::fromLatin1(c.shown[2]));
    }
}

// ---- User settings -----------------------------------------------------------------------------------

QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(name));
}

// The command row of the shortcut tree that stands for an action, its menus opened.
QTreeWidgetItem* CommandRow(DialogPreference& dialog, const QString& name)
{
    for (QTreeWidgetItem* row : dialog.ShortcutRows()) {
        if (row->data(0, Qt::UserRole).toString() != name)
            continue;
        for (QTreeWidgetItem* menu = row->parent(); menu != nullptr; menu = menu->parent())
            menu->setExpanded(true);
        // Opening a menu row is animated: the rows take clicks once it has ended.
        QTest::qWait(400);
        return row;
    }
    return nullptr;
}

void ClickRow(QTreeWidget* tree, QTreeWidgetItem* row, int column = 0)
{
    const QRect cell = tree->visualItemRect(row);
    const int x = tree->header()->sectionPosition(column) + tree->header()->sectionSize(column) / 2;
    const QPoint at(x, cell.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

class UserSettings : public PreferencesAndHelp
{
protected:
    void SetUp() override
    {
        // Every test starts from the stores a first start leaves.
        Store("Graphic Option").clear();
        PreferencesAndHelp::SetUp();
        previousBoxes = InstallMessageBoxService(&boxes);
    }
    void TearDown() override
    {
        InstallMessageBoxService(previousBoxes);
        PreferencesAndHelp::TearDown();
        for (const char* name : {"preference", "Graphic Option"})
            Store(name).clear();
    }
    // The program's own message boxes, answered with the mouse.
    DialogMessageBoxService boxes;
    MessageBoxService* previousBoxes = nullptr;

    // whileOpen may stop at a failed assertion: the dialog is closed after it in any case.
    void OpenSettings(const std::function<void(DialogPreference&)>& whileOpen)
    {
        Choose<DialogPreference>(window->ui.menu_Setting, window->ui.actionPreference,
                                 [&whileOpen](DialogPreference& dialog) {
                                     whileOpen(dialog);
                                     if (dialog.isVisible())
                                         dialog.reject();
                                 });
    }
};

TEST_F(UserSettings, TheDialogOpensOnTheShortcutsWithTheClockStopped)
{
    // The clock that start-up makes, running.
    view->CreateTimer();
    ASSERT_TRUE(view->IsTimerActive());
    bool clockStopped = false;
    OpenSettings([&](DialogPreference& dialog) {
        clockStopped = !view->IsTimerActive();
        EXPECT_EQ(dialog.PreferenceStackedWidget->currentIndex(), 0);
        EXPECT_EQ(dialog.SelectListWidget->currentRow(), -1);
        EXPECT_FALSE(dialog.okButton->isVisible());
        // Every menu of the menu bar is a top-level row; a command in a sub-menu sits below it.
        EXPECT_EQ(dialog.Shortcut->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("menu_File"));
        QTreeWidgetItem* exportObj = CommandRow(dialog, QStringLiteral("action_ExportOBJ"));
        ASSERT_NE(exportObj, nullptr);
        EXPECT_EQ(exportObj->parent()->data(0, Qt::UserRole).toString(), QStringLiteral("menu_Export"));
        EXPECT_EQ(CommandRow(dialog, QStringLiteral("action_NewFile"))->text(1), QStringLiteral("Ctrl+N"));
        const QImage shot = Grab(&dialog, QStringLiteral("user-settings-shortcuts"));
        EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, dialog.Shortcut)), 3);

        QListWidget* list = dialog.SelectListWidget;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(dialog.PreferenceStackedWidget->currentWidget(), dialog.GraphicOptionPage);
        Grab(&dialog, QStringLiteral("user-settings-graphic"));
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_TRUE(clockStopped);
    EXPECT_TRUE(view->IsTimerActive()) << "the clock runs again after the dialog";
    view->SetTimerRunning(false);
    // Opening completed the store with the commands' shortcuts.
    EXPECT_EQ(Store("preference").value(QStringLiteral("menu_File/shortcuts/action_NewFile")).toString(),
              QStringLiteral("Ctrl+N"));
    EXPECT_EQ(Store("preference").value(QStringLiteral("menu_File/menu_Export/shortcuts/action_ExportOBJ")), QString());
}

TEST_F(UserSettings, TheMenusAreListedWhileTheProgramsFrameCarriesTheMenuBar)
{
    // As start-up builds it: the main window inside the frame, whose title bar takes the menu bar.
    auto* frame = new TitleFrame(nullptr);
    auto* layout = new QVBoxLayout(frame->GetContentWidget());
    layout->addWidget(window.get());
    window->SetTitleFrame(frame);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_NE(window->ui.myMenuBar->window(), window.get());
    {
        DialogPreference dialog(window.get());
        EXPECT_EQ(dialog.Shortcut->topLevelItemCount(), window->ui.myMenuBar->actions().size())
            << "one row per menu of the menu bar";
        EXPECT_NE(CommandRow(dialog, QStringLiteral("action_NewFile")), nullptr);
    }
    // The frame owns the window now, as in the program.
    window.release();
    delete frame;
}

TEST_F(UserSettings, AKeyPressedOnACommandBecomesItsShortcutAtOnce)
{
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        QTreeWidget* tree = dialog.Shortcut;
        QTreeWidgetItem* newFile = CommandRow(dialog, QStringLiteral("action_NewFile"));
        ASSERT_NE(newFile, nullptr);
        ClickRow(tree, newFile);
        ASSERT_NE(dialog.rowResetButton, nullptr) << "a clicked command shows its Reset and Delete";
        EXPECT_EQ(tree->itemWidget(newFile, 3), dialog.rowDeleteButton);

        QTest::keyClick(tree, Qt::Key_Shift, Qt::ShiftModifier);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+N")) << "a modifier alone is no shortcut";
        QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+Shift+K"));
        EXPECT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        EXPECT_EQ(Store("preference").value(QStringLiteral("menu_File/shortcuts/action_NewFile")).toString(),
                  QStringLiteral("Ctrl+Shift+K"));

        // A key another command holds: NO keeps both, YES moves it.
        QTreeWidgetItem* save = CommandRow(dialog, QStringLiteral("actionSave_Over"));
        ASSERT_EQ(save->text(1), QStringLiteral("Ctrl+S"));
        MainWindowScreen::AnswerBoxes({QStringLiteral("NO")}, seen);
        QTest::keyClick(tree, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+Shift+K"));
        EXPECT_EQ(save->text(1), QStringLiteral("Ctrl+S"));
        MainWindowScreen::AnswerBoxes({QStringLiteral("YES")}, seen);
        QTest::keyClick(tree, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+S"));
        EXPECT_EQ(save->text(1), QString());
        EXPECT_TRUE(window->ui.actionSave_Over->shortcut().isEmpty());
        EXPECT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

        // Return cannot be a shortcut: the command is left without one.
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_EQ(newFile->text(1), QString());
        EXPECT_TRUE(window->ui.action_NewFile->shortcut().isEmpty());

        // Reset gives the built-in key back; Delete takes it away.
        QTest::mouseClick(dialog.rowResetButton, Qt::LeftButton);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+N"));
        EXPECT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QTest::mouseClick(dialog.rowDeleteButton, Qt::LeftButton);
        EXPECT_EQ(newFile->text(1), QString());
        EXPECT_EQ(Store("preference").value(QStringLiteral("menu_File/shortcuts/action_NewFile")).toString(),
                  QString());

        // A key on a menu row does nothing.
        ClickRow(tree, newFile->parent());
        QTest::keyClick(tree, Qt::Key_J, Qt::ControlModifier);
        EXPECT_EQ(newFile->text(1), QString());
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_EQ(seen.size(), 6) << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("This Shortcut already exists. Replace the existing Shortcut Key?")));
    EXPECT_TRUE(seen.contains(QStringLiteral("This key cannot be registered as a shortcut.")));
}

TEST_F(UserSettings, TheStoredShortcutsReachTheMenusAtTheNextStart)
{
    {
        QSettings store = Store("preference");
        store.setValue(QStringLiteral("menu_File/shortcuts/action_NewFile"), QStringLiteral("Ctrl+Shift+K"));
        store.setValue(QStringLiteral("menu_File/menu_Export/shortcuts/action_ExportOBJ"), QStringLiteral("F9"));
        // Emptied by the user, and no other command took its key: it comes back.
        store.setValue(QStringLiteral("menu_File/shortcuts/actionSave_Over"), QString());
    }
    window->ApplyPreferences(true);
    EXPECT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    EXPECT_EQ(window->ui.action_ExportOBJ->shortcut(), QKeySequence(QStringLiteral("F9")));
    EXPECT_EQ(window->ui.actionSave_Over->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Store("preference").value(QStringLiteral("menu_File/shortcuts/actionSave_Over")).toString(),
              QStringLiteral("Ctrl+S"));
    EXPECT_TRUE(VeliraRuzivodi::IsShortcutInUse(QStringLiteral("F9")));
    EXPECT_FALSE(VeliraRuzivodi::IsShortcutInUse(QStringLiteral("Ctrl+Alt+F12")));

    // The divided gizmo takes Q, W and E; the unified one gives the stored shortcuts back.
    ASSERT_EQ(window->ui.actionMove_Pattern->shortcut(), QKeySequence(QStringLiteral("Q")));
    window->ApplyGizmoType(1);
    EXPECT_TRUE(window->ui.actionMove_Pattern->shortcut().isEmpty());
    window->ApplyGizmoType(0);
    EXPECT_EQ(window->ui.actionMove_Pattern->shortcut(), QKeySequence(QStringLiteral("Q")));
}

// A check state given by an action's name reaches the live action through one trigger, so that
// its handler runs: the gizmo's coordinate system follows, also when the action was checked
// already; a list takes only the checked state; other values change nothing.
TEST_F(UserSettings, ACheckStateByNameTriggersTheAction)
{
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    QAction* world = window->ui.action_World_Coordinate_Gizmo;
    QAction* local = window->ui.action_Local_Coordinate_Gizmo;
    QAction* screen = window->ui.action_Screen_Coordinate_Gizmo;
    const QList<QAction*> group{world, local, screen};
    const struct
    {
        const char* what;
        std::function<void()> give;
        QAction* checkedAfter;
        int gizmoSpaceAfter;
    } cases[] = {
        {"2 on an unchecked action",
         [&] { SetCheckStateByName(window.get(), QStringLiteral("action_Local_Coordinate_Gizmo"), 2); }, local, 2},
        {"2 on the checked action runs its handler again",
         [&] {
             scene->gizmoSpace = 1;
             SetCheckStateByName(window.get(), QStringLiteral("action_Local_Coordinate_Gizmo"), 2);
         },
         local, 2},
        {"1 is no check state",
         [&] { SetCheckStateByName(window.get(), QStringLiteral("action_World_Coordinate_Gizmo"), 1); }, local, 2},
        {"a name no action has", [&] { SetCheckStateByName(window.get(), QStringLiteral("action_No_Such_Gizmo"), 2); },
         local, 2},
        {"2 in the list", [&] { SetCheckStateInList(group, QStringLiteral("action_World_Coordinate_Gizmo"), 2); },
         world, 0},
        {"0 in the list does nothing",
         [&] { SetCheckStateInList(group, QStringLiteral("action_Screen_Coordinate_Gizmo"), 0); }, world, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        entry.give();
        for (QAction* action : group)
            EXPECT_EQ(action->isChecked(), action == entry.checkedAfter) << action->objectName().toStdString();
        EXPECT_EQ(scene->gizmoSpace, entry.gizmoSpaceAfter);
    }

    // 0 leaves a checkable action unchecked through its trigger, whichever state it had: the 3D
    // grid's handler hides the grid both times.
    QAction* grid = window->ui.action_Show_3D_Grid;
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "checked before" : "unchecked before");
        grid->setChecked(before);
        view->gridVisible = true;
        SetCheckStateByName(window.get(), QStringLiteral("action_Show_3D_Grid"), 0);
        EXPECT_FALSE(grid->isChecked());
        EXPECT_FALSE(view->gridVisible);
    }
}

TEST_F(UserSettings, GraphicOptionsAreStoredAndShaderDrawingLeadsShadowsAndNormalMaps)
{
    GraphicOptions& options = GraphicOptions::Get();
    const GraphicOptions before = options;
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        QTest::mouseClick(dialog.SelectListWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dialog.SelectListWidget->visualItemRect(dialog.SelectListWidget->item(1)).center());
        const auto click = [](QAbstractButton* box) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        };
        if (!Library::IsShaderSupported())
            GTEST_SKIP() << "the graphics device draws without shaders";
        if (!dialog.UseShader->isChecked())
            click(dialog.UseShader);
        ASSERT_TRUE(options.useShader);
        if (!dialog.ViewShadow->isChecked())
            click(dialog.ViewShadow);
        ASSERT_TRUE(options.viewShadow);
        click(dialog.UseShader);
        EXPECT_FALSE(options.useShader);
        EXPECT_FALSE(options.viewShadow);
        EXPECT_FALSE(dialog.ViewShadow->isEnabled());
        EXPECT_FALSE(dialog.UseNormalBump->isEnabled());
        EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("useShader")).toString(), QStringLiteral("false"));
        EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("viewShadow")).toString(), QStringLiteral("true"))
            << "the stored shadow choice stays";
        click(dialog.UseShader);
        EXPECT_TRUE(options.useShader);
        EXPECT_TRUE(options.viewShadow) << "shadows come back as stored";
        EXPECT_TRUE(dialog.ViewShadow->isEnabled());

        // The sample count waits for the next start, and says so.
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        click(dialog.XFourButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
        EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("samples")).toInt(), 2);
        EXPECT_EQ(options.samples, before.samples);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), QStringLiteral("The program must be restarted for the changes to take effect."));
    options = before;
}

TEST_F(UserSettings, ShadowsNeverStoredComeBackWithShaderDrawingAsTheBoxShowsThem)
{
    // A first start whose options box was cancelled: nothing stored, shadows on from the built-in
    // choice.
    GraphicOptions& options = GraphicOptions::Get();
    const GraphicOptions before = options;
    options.useShader = true;
    options.viewShadow = true;
    options.useNormalBump = false;
    OpenSettings([&](DialogPreference& dialog) {
        QTest::mouseClick(dialog.SelectListWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dialog.SelectListWidget->visualItemRect(dialog.SelectListWidget->item(1)).center());
        if (!Library::IsShaderSupported() || !Library::IsShadowMapSupported())
            GTEST_SKIP() << "the graphics device draws without shaders or shadow maps";
        ASSERT_FALSE(Store("Graphic Option").contains(QStringLiteral("viewShadow")));
        ASSERT_TRUE(dialog.ViewShadow->isChecked());
        const auto click = [](QAbstractButton* box) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        };
        click(dialog.UseShader);
        ASSERT_FALSE(options.viewShadow);
        click(dialog.UseShader);
        EXPECT_TRUE(dialog.ViewShadow->isChecked());
        EXPECT_TRUE(options.viewShadow) << "the box reads Show Shadow: the view draws them";
        EXPECT_FALSE(dialog.UseNormalBump->isChecked());
        EXPECT_FALSE(options.useNormalBump);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    options = before;
}

// ---- Others, Default Files, View Controls and RESET --------------------------------------------------

// Shows a page by clicking its row of the page list.
void ShowPage(DialogPreference& dialog, int row)
{
    QListWidget* list = dialog.SelectListWidget;
    ASSERT_FALSE(list->item(row)->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(dialog.PreferenceStackedWidget->currentIndex(), row);
}

void ClickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// On a graphics device that lacks a feature, the Graphic Options page shows its box unticked and
// greyed out, whatever the user stored; the stored choice stays for a start on a device that has
// it, and the feature stays off in the drawing. Turning shader drawing off and on again leaves a
// missing shadow map or normal map off and greyed out. The page kept the stored tick on the greyed
// box.
TEST_F(UserSettings, AFeatureTheDeviceLacksShowsUntickedAndGreyedOutAndKeepsTheStoredChoice)
{
    GraphicOptions& options = GraphicOptions::Get();
    const GraphicOptions before = options;
    const auto capabilities = Library::GetState().graphicsCapabilities;
    struct Case
    {
        const char* name;
        // Shader, shadow map, normal map, vertex buffer.
        std::array<bool, 4> supported;
    };
    const Case cases[] = {
        {"no vertex buffers", {true, true, true, false}},
        {"no shadow or normal maps", {true, false, false, true}},
        {"nothing", {false, false, false, false}},
    };
    const char* keys[] = {"useShader", "viewShadow", "useNormalBump", "UseVBOs"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QSettings store = Store("Graphic Option");
            for (const char* key : keys)
                store.setValue(QLatin1String(key), true);
        }
        Library::GetState().graphicsCapabilities = {c.supported[0], c.supported[1], c.supported[2], c.supported[3],
                                                    true};
        OpenSettings([&](DialogPreference& dialog) {
            ShowPage(dialog, 1);
            const QCheckBox* boxes[] = {dialog.UseShader, dialog.ViewShadow, dialog.UseNormalBump, dialog.UseVBOs};
            const bool* flags[] = {&options.useShader, &options.viewShadow, &options.useNormalBump, &options.useVBOs};
            const auto expectShown = [&](const char* when) {
                SCOPED_TRACE(when);
                for (std::size_t i = 0; i < 4; ++i) {
                    SCOPED_TRACE(keys[i]);
                    const bool on = c.supported[i] && (i == 0 || i == 3 || c.supported[0]);
                    EXPECT_EQ(boxes[i]->isChecked(), on);
                    EXPECT_EQ(boxes[i]->isEnabled(), on);
                    if (!c.supported[i])
                        EXPECT_FALSE(*flags[i]) << "the feature stays off in the drawing";
                    EXPECT_EQ(Store("Graphic Option").value(QLatin1String(keys[i])).toString(), QStringLiteral("true"))
                        << "the stored choice stays";
                }
            };
            expectShown("opened");
            Grab(&dialog, QStringLiteral("user-settings-missing-feature"));
            if (c.supported[0]) {
                ClickButton(dialog.UseShader);
                ASSERT_FALSE(dialog.UseShader->isChecked());
                ClickButton(dialog.UseShader);
                ASSERT_TRUE(dialog.UseShader->isChecked());
                expectShown("shader drawing off and on again");
            }
            QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        });
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Store("Graphic Option").value(QLatin1String(keys[i])).toString(), QStringLiteral("true"))
                << "closed: " << keys[i];
    }
    Library::GetState().graphicsCapabilities = capabilities;
    options = before;
}

// Types a value into a spin box as a person does: select what is there, type, Return.
void TypeInto(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Moves a closed list to the entry with the arrow keys.
void ChooseEntry(QComboBox* list, int index)
{
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString();
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentIndex(), index);
}

QVariant Preference(const QString& key)
{
    return Store("preference").value(key);
}

TEST_F(UserSettings, TheOthersPageStoresAtOnceAndItsResetPutsTheBuiltInValuesBack)
{
    Library::State& state = Library::GetState();
    const Library::State before = state;
    Camera* camera = view->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 4);
        EXPECT_EQ(dialog.PreferenceStackedWidget->currentWidget(), dialog.Etcpage);
        EXPECT_TRUE(dialog.milimeterRadioButton->isChecked());
        EXPECT_TRUE(dialog.Gizmo_Unified->isChecked());
        EXPECT_EQ(dialog.ArrangeTypeComboBox->currentIndex(), 1);
        const QImage shot = Grab(&dialog, QStringLiteral("user-settings-others"));
        EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, dialog.Etcpage)), 3);

        ChooseEntry(dialog.ArrangeTypeComboBox, 0);
        EXPECT_EQ(
            Preference(QStringLiteral("menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane")).toInt(),
            0);
        EXPECT_EQ(state.arrangementType, 0);
        TypeInto(dialog.spinBoxArrangementPointRadius, QStringLiteral("25"));
        EXPECT_DOUBLE_EQ(Preference(QStringLiteral("Etc/ArrangementPointRadius")).toDouble(), 25.0);
        EXPECT_FLOAT_EQ(state.arrangementPointRadius, 25.f);
        TypeInto(dialog.spinBoxParticleDistance, QStringLiteral("7.5"));
        EXPECT_FLOAT_EQ(state.particleDistance, 7.5f);

        // The unit waits for the next start and says so; the unit in force stays.
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        ClickButton(dialog.inchRadioButton);
        EXPECT_EQ(Preference(QStringLiteral("Etc/Unit")).toString(), QStringLiteral("in"));
        EXPECT_EQ(state.lengthUnit, before.lengthUnit);
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        ClickButton(dialog.radioButton_quadrangle);
        EXPECT_EQ(Preference(QStringLiteral("Etc/Mesh")).toString(), QStringLiteral("quad"));
        EXPECT_EQ(state.patternMeshType, before.patternMeshType);

        // The divided gizmo takes Q, W and E from the commands at once.
        ASSERT_EQ(window->ui.actionMove_Pattern->shortcut(), QKeySequence(QStringLiteral("Q")));
        ClickButton(dialog.Gizmo_Divided);
        EXPECT_EQ(Preference(QStringLiteral("Etc/GizmoType")).toString(), QStringLiteral("Divided"));
        EXPECT_EQ(state.gizmoType, 1u);
        EXPECT_TRUE(window->ui.actionMove_Pattern->shortcut().isEmpty());

        // The camera's height and tilt are stored and move the camera in the 3D window.
        const vec3 eye = camera->GetEye();
        TypeInto(dialog.cameraAxisYpos, QStringLiteral("150"));
        EXPECT_DOUBLE_EQ(Preference(QStringLiteral("Etc/camera_axisY_position")).toDouble(), 150.0);
        EXPECT_FLOAT_EQ(camera->axisPosition.y, 150.f);
        EXPECT_NE(camera->GetEye().y, eye.y);
        TypeInto(dialog.cameraAxisXangle, QStringLiteral("-12"));
        EXPECT_FLOAT_EQ(camera->axisAngles.x, -12.f);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_EQ(seen.value(0), QStringLiteral("Restart the program to apply the changes."));
    EXPECT_EQ(seen.value(2), QStringLiteral("Restart the program to apply the changes."));
    EXPECT_TRUE(window->ui.actionMove_Pattern->shortcut().isEmpty()) << "closing applies the divided gizmo again";

    seen.clear();
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 4);
        // The unit and mesh type in force until the next start, the gizmo as chosen.
        EXPECT_TRUE(dialog.milimeterRadioButton->isChecked());
        EXPECT_TRUE(dialog.radioButton_triangle->isChecked());
        EXPECT_TRUE(dialog.Gizmo_Divided->isChecked());
        EXPECT_EQ(dialog.ArrangeTypeComboBox->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(dialog.cameraAxisYpos->value(), 150.0);

        MainWindowScreen::AnswerBoxes({QStringLiteral("NO")}, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(Preference(QStringLiteral("Etc/Unit")).toString(), QStringLiteral("in")) << "NO keeps everything";
        EXPECT_EQ(dialog.ArrangeTypeComboBox->currentIndex(), 0);

        MainWindowScreen::AnswerBoxes({QStringLiteral("YES")}, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(dialog.ArrangeTypeComboBox->currentIndex(), 1);
        EXPECT_DOUBLE_EQ(dialog.spinBoxArrangementPointRadius->value(), 18.0);
        EXPECT_TRUE(dialog.milimeterRadioButton->isChecked());
        EXPECT_TRUE(dialog.Gizmo_Unified->isChecked());
        EXPECT_DOUBLE_EQ(dialog.cameraAxisXangle->value(), 0.0);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    ASSERT_EQ(seen.size(), 4) << "the two questions and no restart notice: "
                              << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("Reset user settings?"));
    const std::pair<const char*, QVariant> written[] = {
        {"Etc/Unit", QStringLiteral("mm")},
        {"Etc/Mesh", QStringLiteral("tri")},
        {"Etc/GizmoType", QStringLiteral("Unified")},
        {"Etc/ArrangementPointRadius", 18.0},
        {"Etc/ParticleDistance", 20.0},
        {"menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane", 1},
        {"Etc/StitchProperty", false},
        {"Etc/camera_axisY_position", 0.0},
        {"Etc/camera_axisX_angle", 0.0},
        {"showDialog", true},
    };
    for (const auto& [key, value] : written) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Preference(QLatin1String(key)).toString(), value.toString());
    }
    EXPECT_EQ(state.arrangementType, 1);
    EXPECT_FLOAT_EQ(state.particleDistance, 20.f);
    EXPECT_FLOAT_EQ(camera->axisPosition.y, 0.f);
    EXPECT_EQ(window->ui.actionMove_Pattern->shortcut(), QKeySequence(QStringLiteral("Q")))
        << "the unified gizmo gives the stored shortcuts back";
    state = before;
}

// What the Others page stores is what the next start runs with: the window built again reads the
// unit, the mesh type, the gizmo type and the arrangement and mesh spacing defaults, new gizmos take
// the divided gizmo's empty handle set, and the first tick's steps take Q, W and E from the commands.
TEST_F(UserSettings, WhatTheOthersPageStoresTheNextStartRunsWith)
{
    Library::State& state = Library::GetState();
    const Library::State before = state;
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 4);
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        ClickButton(dialog.centimeterRadioButton);
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        ClickButton(dialog.radioButton_quadrangle);
        ClickButton(dialog.Gizmo_Divided);
        ChooseEntry(dialog.ArrangeTypeComboBox, 0);
        TypeInto(dialog.spinBoxArrangementPointRadius, QStringLiteral("12.5"));
        TypeInto(dialog.spinBoxParticleDistance, QStringLiteral("7.5"));
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_EQ(state.lengthUnit, before.lengthUnit) << "the unit waits for the next start";

    // The program's state of a fresh run, then the window of the next start.
    window.reset();
    state = before;
    Gizmo::currentDisplayMode = GizmoDisplayMode::AllHandles;
    window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(state.lengthUnit, 3u);
    EXPECT_EQ(Library::GetUnitSuffix(), QStringLiteral("cm"));
    EXPECT_EQ(state.patternMeshType, 1);
    EXPECT_EQ(Mesh2D::programMeshType, 1) << "new pattern meshes are quad meshes";
    EXPECT_EQ(state.gizmoType, 1u);
    EXPECT_EQ(Gizmo().displayMode, GizmoDisplayMode::NoHandles);
    EXPECT_EQ(state.arrangementType, 0);
    EXPECT_FLOAT_EQ(state.arrangementPointRadius, 12.5f);
    EXPECT_FLOAT_EQ(state.particleDistance, 7.5f);
    ASSERT_EQ(window->ui.actionMove_Pattern->shortcut(), QKeySequence(QStringLiteral("Q")));
    window->ApplyPreferences(true);
    window->ApplyGizmoType(state.gizmoType);
    EXPECT_TRUE(window->ui.actionMove_Pattern->shortcut().isEmpty());
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 4);
        EXPECT_TRUE(dialog.centimeterRadioButton->isChecked());
        EXPECT_TRUE(dialog.radioButton_quadrangle->isChecked());
        EXPECT_TRUE(dialog.Gizmo_Divided->isChecked());
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    state = before;
    Mesh2D::programMeshType = 0;
    Gizmo::currentDisplayMode = GizmoDisplayMode::AllHandles;
}

// The first tick's preference steps put the display panels over the 3D window, where a person sees
// their heads at the top left; running them again replaces the panels rather than adding a set.
TEST_F(UserSettings, TheStartUpStepsPutTheDisplayPanelsOverThe3DWindow)
{
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->garmentTogglePanel, nullptr);
    const QImage bare = Screen3D(QStringLiteral("start-up-panels-before"));
    window->ApplyPreferences(true);
    ASSERT_NE(scene->garmentTogglePanel, nullptr);
    ASSERT_NE(scene->avatarTogglePanel, nullptr);
    EXPECT_NE(scene->garmentStylePanel, nullptr);
    EXPECT_NE(scene->avatarStylePanel, nullptr);
    EXPECT_EQ(scene->garmentTogglePanel->GetIcons().size(), 11) << "the head and the ten garment switches";
    EXPECT_EQ(scene->garmentTogglePanel->GetIcons().front()->GetAction(), window->ui.actionCloth_Icon);
    const QImage shown = Screen3D(QStringLiteral("start-up-panels"));
    const QRect heads(10, 10, 24, 2 * 29 + 24);
    EXPECT_GT(Differing(bare.copy(heads), shown.copy(heads)), 100) << "the garment and avatar heads";

    const auto panelsInScene = [scene] {
        int count = 0;
        for (QGraphicsItem* item : scene->items())
            count += dynamic_cast<CheckIconPanel*>(item) != nullptr ? 1 : 0;
        return count;
    };
    const int panels = panelsInScene();
    window->ApplyPreferences(true);
    EXPECT_EQ(panelsInScene(), panels);
}

// With the default theme the four left-hand panels stand one icon row (28 + 1) apart, the one-to-one
// panels at the top right; taking a picture hides the heads and folds the style panels, and showing
// them again leaves the style panels unfolded. The screen shows the switches' heads go and come back.
TEST_F(UserSettings, TheLeftPanelsStandOneRowApartAndComeBackUnfoldedAfterAPicture)
{
    ASSERT_EQ(g_colorAndStyleSheet.BaseIconSize.height(), 28.) << "the default theme";
    ASSERT_EQ(g_colorAndStyleSheet.BaseIconSpacingValue, 1.f);
    QtView3D* scene = window->view3DWidget->GetScene();
    window->ApplyPreferences(true);
    const struct
    {
        const char* name;
        BasePanel* panel;
        int y;
    } left[] = {
        {"garment switches", scene->garmentTogglePanel, 10},
        {"avatar switches", scene->avatarTogglePanel, 39},
        {"garment styles", scene->garmentStylePanel, 68},
        {"avatar styles", scene->avatarStylePanel, 97},
    };
    for (const auto& row : left) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.panel, nullptr);
        EXPECT_EQ(row.panel->GetX(), 10);
        EXPECT_EQ(row.panel->GetY(), row.y);
    }
    // The one-to-one panels keep their icons' width from the right edge and wait hidden.
    const int width = window->view3DWidget->GetGraphicsView()->viewport()->width();
    const QList<QSize> sizes =
        window->HostAction("Exit_OneOnOneMode")->icon().availableSizes(QIcon::Normal, QIcon::Off);
    const int icon = sizes.isEmpty() ? 30 : sizes.front().width();
    ASSERT_NE(scene->exitOneOnOnePanel, nullptr);
    ASSERT_NE(scene->oneOnOneSettingsPanel, nullptr);
    EXPECT_EQ(scene->exitOneOnOnePanel->GetX(), width - icon - 5);
    EXPECT_EQ(scene->oneOnOneSettingsPanel->GetX(), width - 2 * icon - 5);
    EXPECT_EQ(scene->exitOneOnOnePanel->GetY(), 10);
    EXPECT_FALSE(scene->exitOneOnOnePanel->GetHeadIcon()->isVisible());
    {
        // The 3D window alone (the status bar's 3D button) is wider: the two panels stay at its
        // top right corner.
        SCOPED_TRACE("the 3D window widened");
        QTest::mouseClick(window->statusBar->Get3DViewButton(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window->view3DWidget->GetGraphicsView()->viewport()->width() > width + 50; }));
        QTest::qWait(100);
        const int wider = window->view3DWidget->GetGraphicsView()->viewport()->width();
        EXPECT_EQ(scene->exitOneOnOnePanel->GetX(), wider - icon - 5);
        EXPECT_EQ(scene->oneOnOneSettingsPanel->GetX(), wider - 2 * icon - 5);
        EXPECT_EQ(scene->exitOneOnOnePanel->GetY(), 10);
    }

    // The heads of the garment and avatar switches.
    const QRect heads(10, 10, 24, 29 + 24);
    const QImage shown = Screen3D(QStringLiteral("overlay-shown"));
    window->SetOverlaysVisible(false);
    for (GroupIconPanel* panel : {scene->garmentStylePanel, scene->avatarStylePanel})
        EXPECT_FALSE(panel->IsExpanded());
    for (CheckIconPanel* panel : {scene->garmentTogglePanel, scene->avatarTogglePanel})
        EXPECT_FALSE(panel->GetHeadIcon()->isVisible());
    const QImage hidden = Screen3D(QStringLiteral("overlay-hidden"));
    EXPECT_GT(Differing(shown.copy(heads), hidden.copy(heads)), 100) << "the heads leave the picture";

    window->SetOverlaysVisible(true);
    // The style panels come back unfolded.
    for (GroupIconPanel* panel : {scene->garmentStylePanel, scene->avatarStylePanel}) {
        EXPECT_TRUE(panel->IsExpanded());
        for (BaseIcon* icon : panel->GetIcons())
            EXPECT_TRUE(icon->isVisible());
    }
    for (CheckIconPanel* panel : {scene->garmentTogglePanel, scene->avatarTogglePanel})
        EXPECT_TRUE(panel->GetHeadIcon()->isVisible());
    const QImage again = Screen3D(QStringLiteral("overlay-shown-again"));
    EXPECT_LT(Differing(shown.copy(heads), again.copy(heads)), 20) << "the heads are back as they were";
}

// The stored texts as the start-up reads them: only the exact words choose, anything else gives the
// built-in choice; a length that is no usable number keeps the built-in one, and a missing one is
// written.
TEST_F(UserSettings, TheStartUpReadsTakeOnlyTheExactWords)
{
    Library::State& state = Library::GetState();
    const Library::State before = state;
    struct Case
    {
        const char* key;
        QVariant stored; // invalid: not in the store
        std::function<QVariant()> read;
        QVariant expected;
    };
    const auto unit = [&] {
        window->ReadUnitPreference();
        return QVariant(state.lengthUnit);
    };
    const auto gizmo = [&] {
        window->ReadGizmoTypePreference();
        return QVariant(QStringLiteral("%1 %2").arg(state.gizmoType).arg(int(Gizmo::currentDisplayMode)));
    };
    const auto mesh = [&] {
        window->ReadMeshTypePreference();
        return QVariant(QStringLiteral("%1 %2").arg(state.patternMeshType).arg(Mesh2D::programMeshType));
    };
    const auto stitch = [&] {
        window->ReadStitchPropertyPreference();
        return QVariant(state.keepStitchProperty);
    };
    const auto lengths = [&] {
        state.arrangementPointRadius = 18.f;
        state.particleDistance = 20.f;
        window->ReadArrangementPreferences();
        return QVariant(QStringLiteral("%1 %2").arg(state.arrangementPointRadius).arg(state.particleDistance));
    };
    const Case cases[] = {
        {"Etc/Unit", QStringLiteral("in"), unit, 2u},
        {"Etc/Unit", QStringLiteral("cm"), unit, 3u},
        {"Etc/Unit", QStringLiteral("m"), unit, 4u},
        {"Etc/Unit", QStringLiteral("ft"), unit, 4u},
        {"Etc/Unit", QStringLiteral("IN"), unit, 4u},
        {"Etc/Unit", QVariant(), unit, 4u},
        {"Etc/GizmoType", QStringLiteral("Divided"), gizmo, QStringLiteral("1 1")},
        {"Etc/GizmoType", QStringLiteral("unified"), gizmo, QStringLiteral("1 1")},
        {"Etc/GizmoType", QStringLiteral("Unified"), gizmo, QStringLiteral("0 0")},
        {"Etc/GizmoType", QVariant(), gizmo, QStringLiteral("0 0")},
        {"Etc/Mesh", QStringLiteral("quad"), mesh, QStringLiteral("1 1")},
        {"Etc/Mesh", QStringLiteral("Quad"), mesh, QStringLiteral("0 0")},
        {"Etc/Mesh", QVariant(), mesh, QStringLiteral("0 0")},
        {"Etc/StitchProperty", true, stitch, true},
        {"Etc/StitchProperty", QVariant(), stitch, false},
        {"Etc/ParticleDistance", 7.5, lengths, QStringLiteral("18 7.5")},
        {"Etc/ParticleDistance", QStringLiteral("abc"), lengths, QStringLiteral("18 20")},
        {"Etc/ParticleDistance", 0, lengths, QStringLiteral("18 20")},
        {"Etc/ParticleDistance", -3, lengths, QStringLiteral("18 20")},
        {"Etc/ArrangementPointRadius", 12.5, lengths, QStringLiteral("12.5 20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(QLatin1String(c.key), c.stored.toString()).toStdString());
        Store("preference").clear();
        if (c.stored.isValid())
            Store("preference").setValue(QLatin1String(c.key), c.stored);
        EXPECT_EQ(c.read().toString(), c.expected.toString());
    }

    // A fresh store gets the arrangement defaults written; one that has them keeps them.
    Store("preference").clear();
    state.arrangementType = 0;
    state.arrangementPointRadius = 18.f;
    state.particleDistance = 20.f;
    window->ReadArrangementPreferences();
    EXPECT_EQ(state.arrangementType, 1);
    EXPECT_EQ(Preference(QStringLiteral("menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane")).toInt(),
              1);
    EXPECT_DOUBLE_EQ(Preference(QStringLiteral("Etc/ArrangementPointRadius")).toDouble(), 18.0);
    EXPECT_DOUBLE_EQ(Preference(QStringLiteral("Etc/ParticleDistance")).toDouble(), 20.0);
    Store("preference")
        .setValue(QStringLiteral("menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane"), 0);
    window->ReadArrangementPreferences();
    EXPECT_EQ(state.arrangementType, 0);

    state = before;
    Mesh2D::programMeshType = 0;
    Gizmo::currentDisplayMode = GizmoDisplayMode::AllHandles;
}

TEST_F(UserSettings, TheShortcutAndGraphicPagesResetToTheBuiltInValues)
{
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        QTreeWidget* tree = dialog.Shortcut;
        QTreeWidgetItem* newFile = CommandRow(dialog, QStringLiteral("action_NewFile"));
        ASSERT_NE(newFile, nullptr);
        ClickRow(tree, newFile);
        QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        MainWindowScreen::AnswerBoxes({QStringLiteral("YES")}, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(newFile->text(1), QStringLiteral("Ctrl+N"));
        EXPECT_EQ(window->ui.action_NewFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        EXPECT_EQ(Preference(QStringLiteral("menu_File/shortcuts/action_NewFile")).toString(),
                  QStringLiteral("Ctrl+N"));

        ShowPage(dialog, 1);
        if (dialog.UseNormalBump->isEnabled() && !dialog.UseNormalBump->isChecked())
            ClickButton(dialog.UseNormalBump);
        const bool normalMaps = dialog.UseNormalBump->isChecked();
        // YES, then the restart notices of the sample count and, when they come back on, the
        // vertex buffers.
        QStringList answers = {QStringLiteral("YES"), QStringLiteral("OK")};
        if (dialog.UseVBOs->isEnabled() && !dialog.UseVBOs->isChecked())
            answers.append(QStringLiteral("OK"));
        seen.clear();
        MainWindowScreen::AnswerBoxes(answers, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(seen.size(), 2 * answers.size());
        EXPECT_TRUE(dialog.XFourButton->isChecked());
        EXPECT_FALSE(dialog.UseNormalBump->isChecked());
        EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("samples")).toInt(), 2);
        if (normalMaps) {
            EXPECT_EQ(Store("Graphic Option").value(QStringLiteral("useNormalBump")).toString(),
                      QStringLiteral("false"));
        }
        if (Library::IsShaderSupported()) {
            EXPECT_TRUE(dialog.UseShader->isChecked());
            EXPECT_TRUE(GraphicOptions::Get().useShader);
        }
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_TRUE(seen.contains(QStringLiteral("The program must be restarted for the changes to take effect.")));
}

TEST_F(UserSettings, TheDefaultFilesAreChosenTypedAndReset)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/chosen-presets");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folders of the "Path" store outlive this test's store clearing: they are put back.
    std::map<QString, QVariant> paths;
    {
        const QSettings store = Store("Path");
        for (const QString& key : store.allKeys())
            paths[key] = store.value(key);
    }
    QStringList seen;
    QImage chooser;
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 3);
        EXPECT_FALSE(dialog.SAPPath->isVisible()) << "the seam allowance row stays hidden";
        EXPECT_EQ(dialog.ProjectFilePath->text(), Store("Path").value(QStringLiteral("projectFilePath")).toString());
        const QImage shot = Grab(&dialog, QStringLiteral("user-settings-default-files"));
        EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, dialog.DefaultFilesPage)), 3);

        // A chosen folder is stored and needs a restart; choosing it again changes nothing.
        MainWindowScreen::AnswerFileDialog(folder, QStringLiteral("user-settings-folder-chooser"), chooser);
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        QTest::mouseClick(dialog.PhysicalPropertyOpen, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
        EXPECT_EQ(Store("Path").value(QStringLiteral("pspFilePath")).toString(), folder);
        EXPECT_EQ(dialog.PhysicalPropertyPath->text(), folder);
        seen.clear();
        MainWindowScreen::AnswerFileDialog(folder, QStringLiteral("user-settings-folder-chooser"), chooser);
        QTest::mouseClick(dialog.PhysicalPropertyOpen, Qt::LeftButton);
        QTest::qWait(200);
        EXPECT_TRUE(seen.isEmpty());

        // The temporary folder gets its own sub-folder, made and tried; one that cannot be made is
        // refused with the reason and nothing is stored.
        MainWindowScreen::AnswerFileDialog(folder, QStringLiteral("user-settings-folder-chooser"), chooser);
        QTest::mouseClick(dialog.TempFolderOpen, Qt::LeftButton);
        EXPECT_EQ(Store("Path").value(QStringLiteral("temporaryFolderPath")).toString(),
                  folder + QStringLiteral("/temp/"));
        EXPECT_TRUE(QDir(folder + QStringLiteral("/temp")).exists());
        EXPECT_TRUE(seen.isEmpty()) << "the temporary folder needs no restart";
        MainWindowScreen::AnswerFileDialog(QStringLiteral("/proc"), QStringLiteral("user-settings-folder-chooser"),
                                           chooser);
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        QTest::mouseClick(dialog.TempFolderOpen, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
        EXPECT_TRUE(seen.value(0).startsWith(QStringLiteral("Permission access denied to the selected folder.")));
        EXPECT_EQ(Store("Path").value(QStringLiteral("temporaryFolderPath")).toString(),
                  folder + QStringLiteral("/temp/"));
        seen.clear();

        // Typed paths are stored without a notice; an emptied field keeps the stored path.
        QLineEdit* autosave = dialog.AutoSavePath;
        autosave->setFocus();
        autosave->selectAll();
        QTest::keyClicks(autosave, folder + QStringLiteral("/autosave"));
        QTest::keyClick(autosave, Qt::Key_Return);
        EXPECT_EQ(Store("Path").value(QStringLiteral("autosaveFilePath")).toString(),
                  folder + QStringLiteral("/autosave"));
        const QString palette = Store("Path").value(QStringLiteral("CustomPaletteFolderPath")).toString();
        dialog.CustomPalettePath->setFocus();
        dialog.CustomPalettePath->selectAll();
        QTest::keyClick(dialog.CustomPalettePath, Qt::Key_Delete);
        QTest::keyClick(dialog.CustomPalettePath, Qt::Key_Return);
        EXPECT_EQ(Store("Path").value(QStringLiteral("CustomPaletteFolderPath")).toString(), palette);

        // The project row holds its default already: its reset says nothing. The physical-property
        // row's does, and puts the built-in folder back.
        QTest::mouseClick(dialog.ProjectFileReset, Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_TRUE(seen.isEmpty());
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        QTest::mouseClick(dialog.PhysicalPropertyReset, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
        EXPECT_TRUE(Store("Path")
                        .value(QStringLiteral("pspFilePath"))
                        .toString()
                        .endsWith(QStringLiteral("Preset/Physical_Property/")));
        seen.clear();

        // The page reset writes every row, the hidden one too, without a notice.
        Store("Path").remove(QStringLiteral("sapFilePath"));
        MainWindowScreen::AnswerBoxes({QStringLiteral("YES")}, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_TRUE(Store("Path")
                        .value(QStringLiteral("sapFilePath"))
                        .toString()
                        .endsWith(QStringLiteral("Preset/Sewing/Seam_Allowance_Puckering/")));
        EXPECT_TRUE(
            Store("Path").value(QStringLiteral("autosaveFilePath")).toString().endsWith(QStringLiteral("Autosave/")));
        EXPECT_EQ(Store("Path").value(QStringLiteral("temporaryFolderPath")).toString(), QString())
            << "the program's own temporary folder, made afresh for each run";
        EXPECT_FALSE(dialog.TempFolderPath->text().isEmpty());
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
    EXPECT_EQ(seen.size(), 2) << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(chooser.isNull());
    QSettings store = Store("Path");
    store.clear();
    for (const auto& [key, value] : paths)
        store.setValue(key, value);
}

TEST_F(UserSettings, ViewControlPresetsAndRefusedBindingsReachTheWindowsAtOnce)
{
    using Input = CurrentInputState;
    const AVPreset& program = AVPreset::Program();
    QStringList seen;
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 2);
        // First start: own bindings, and the zoom button's first-run code is no item of its list.
        EXPECT_EQ(dialog.AVPresetComboBox->currentIndex(), 0);
        EXPECT_EQ(dialog.AVZoom_mouse->currentIndex(), -1);
        EXPECT_EQ(dialog.AVZoom_mouse->currentText(), QString());
        EXPECT_EQ(program.zoomMouse, 99);
        EXPECT_EQ(dialog.AVPanning_key1->count(), 4);
        Grab(&dialog, QStringLiteral("user-settings-view-controls"));

        ChooseEntry(dialog.AVPresetComboBox, 1);
        EXPECT_EQ(Preference(QStringLiteral("View Control/3D ViewControl/AVZoom_key1")).toInt(), 2);
        EXPECT_EQ(Preference(QStringLiteral("View Control/3D ViewControl/AVPresetComboBox")).toInt(), 1);
        EXPECT_EQ(program.zoomMouse, Input::LeftButton);
        EXPECT_EQ(program.zoomKey1, Input::Alt);
        EXPECT_EQ(dialog.AVZoom_key1->currentText(), QStringLiteral("Alt"));
        EXPECT_FALSE(dialog.AVZoom_key1->isEnabled()) << "the left button fixes the zoom keys";
        EXPECT_TRUE(dialog.ZoomDirection->isEnabled());

        // Pan on the right button is what rotate uses: refused, and the list returns to the
        // bindings the dialog was opened with (the middle button).
        MainWindowScreen::AnswerBoxes({QStringLiteral("OK")}, seen);
        ASSERT_EQ(dialog.AVPanning_mouse->currentIndex(), 2);
        QTest::keyClick(dialog.AVPanning_mouse, Qt::Key_Up);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
        EXPECT_EQ(seen.value(0), QStringLiteral("This setting is set to Rotate and cannot be applied."));
        EXPECT_EQ(dialog.AVPanning_mouse->currentIndex(), 2);
        EXPECT_EQ(program.panningMouse, Input::MiddleButton);
        EXPECT_EQ(dialog.AVPresetComboBox->currentIndex(), 0) << "a change by hand is the user's own";
        seen.clear();

        // The Style Cad preset pans with Space: the extra entries, locked lists, and the simulation
        // no longer on the space bar.
        ChooseEntry(dialog.AVPresetComboBox, 4);
        EXPECT_EQ(dialog.AVPanning_key1->currentText(), QStringLiteral("Space"));
        EXPECT_EQ(dialog.AVPanning_mouse->currentText(), QStringLiteral("Left Mouse Button + Space"));
        EXPECT_FALSE(dialog.AVRotation_mouse->isEnabled());
        EXPECT_TRUE(dialog.ZoomDirection->isEnabled());
        EXPECT_TRUE(dialog.AVRotation_mouse->styleSheet().contains(g_colorAndStyleSheet.VL_FONT_LIST_DISABLED_COLOR));
        EXPECT_EQ(window->ui.action_SimStop->shortcut(), QKeySequence(QStringLiteral("`")));
        EXPECT_EQ(program.panningKey1, Input::SpaceBar);
        Grab(&dialog, QStringLiteral("user-settings-view-controls-style-cad"));

        ChooseEntry(dialog.AVPresetComboBox, 3);
        EXPECT_EQ(dialog.AVPanning_key1->count(), 4);
        EXPECT_EQ(dialog.AVPanning_mouse->count(), 3);
        EXPECT_TRUE(dialog.AVRotation_mouse->isEnabled());
        EXPECT_EQ(window->ui.action_SimStop->shortcut(), QKeySequence(QStringLiteral("Space")));
        EXPECT_EQ(program.zoomKey1 | program.zoomKey2, Input::Control | Input::Alt);

        // With the left button for zoom the first key becomes Alt, and the second, Alt until now,
        // gives it up.
        ChooseEntry(dialog.AVZoom_mouse, 1);
        ChooseEntry(dialog.AVZoom_mouse, 0);
        EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialog.AVZoom_key1->currentText(), QStringLiteral("Alt"));
        EXPECT_EQ(dialog.AVZoom_key2->currentText(), QStringLiteral("None"));
        EXPECT_FALSE(dialog.AVZoom_key2->isEnabled());
        EXPECT_EQ(program.zoomKey1 | program.zoomKey2, Input::Alt);
        EXPECT_EQ(program.zoomMouse, Input::LeftButton);

        // The increment alone turns the page to the user's own bindings.
        ChooseEntry(dialog.AVPresetComboBox, 2);
        TypeInto(dialog.ZoomIncrement, QStringLiteral("2.5"));
        EXPECT_EQ(dialog.AVPresetComboBox->currentIndex(), 0);
        EXPECT_FLOAT_EQ(program.zoomIncrement, 2.5f);
        EXPECT_DOUBLE_EQ(Preference(QStringLiteral("View Control/3D ViewControl/ZoomIncrement")).toDouble(), 2.5);

        // RESET on this page is the Default Preset.
        MainWindowScreen::AnswerBoxes({QStringLiteral("YES")}, seen);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(dialog.AVPresetComboBox->currentIndex(), 1);
        EXPECT_EQ(program.rotationMouse, Input::RightButton);
        EXPECT_FLOAT_EQ(program.zoomIncrement, 1.f);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });

    // User Preset brings back the bindings of the opening, with the changes made by hand.
    OpenSettings([&](DialogPreference& dialog) {
        ShowPage(dialog, 2);
        EXPECT_EQ(dialog.AVPresetComboBox->currentIndex(), 1);
        ChooseEntry(dialog.AVPanning_key2, 1);
        EXPECT_EQ(program.panningKey2, Input::Control);
        ChooseEntry(dialog.AVPresetComboBox, 2);
        EXPECT_EQ(program.rotationKey1, Input::Alt);
        ChooseEntry(dialog.AVPresetComboBox, 0);
        EXPECT_EQ(Preference(QStringLiteral("View Control/3D ViewControl/AVPanning_key2")).toInt(), 1);
        EXPECT_EQ(Preference(QStringLiteral("View Control/3D ViewControl/AVRotation_mouse")).toInt(), 1);
        EXPECT_EQ(dialog.AVPanning_key2->currentText(), QStringLiteral("Ctrl"));
        EXPECT_EQ(program.rotationKey1, 0) << "the Maya preset's Alt is gone again";
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
}

} // namespace preferences_and_help_test
