// The Preferences menu's grid brightness, the Settings menu's user settings and the Help menu's about
// box as a person uses them: the
// entries clicked in the real menus, the sliders moved with the keys while the 3D window shows
// each change, RESET, OK, CANCEL and Escape, the about box's picture and version line.
#include "MainWindowScreen.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/ThemeGridBrightness.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/Dialog3DGridBrightness.h"
#include "ui/dialogs/DialogAbout.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace preferences_and_help_test {

class PreferencesAndHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        view = window->GetView3D();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
    }

    // Clicks the entry of a menu of the menu bar; whileOpen runs once the modal dialog it opens
    // shows, and must close it.
    template <typename Dialog>
    void Choose(QMenu* menu, QAction* entry, const std::function<void(Dialog&)>& whileOpen)
    {
        bool ran = false;
        std::function<void()> wait;
        wait = [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                QTimer::singleShot(20, wait);
                return;
            }
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            whileOpen(*dialog);
        };
        QTimer::singleShot(20, wait);
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    }

    // The 3D window as the screen shows it.
    QImage Screen3D(const QString& name)
    {
        view->Redraw(true);
        QTest::qWait(200);
        QWidget* widget = window->view3DWidget;
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QImage image = widget->screen()
                                 ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        SaveImage(image, name);
        return image;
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

    std::unique_ptr<VeliraRuzivodi> window;
    View3DBase* view = nullptr;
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

} // namespace preferences_and_help_test
