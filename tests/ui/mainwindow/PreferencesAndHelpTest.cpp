// The Preferences menu's grid brightness and the Help menu's about box as a person uses them: the
// entries clicked in the real menus, the sliders moved with the keys while the 3D window shows
// each change, RESET, OK, CANCEL and Escape, the about box's picture and version line.
#include "MainWindowScreen.h"
#include "engine/core/ThemeGridBrightness.h"
#include "engine/core/VersionInfo.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/Dialog3DGridBrightness.h"
#include "ui/dialogs/DialogAbout.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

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

} // namespace preferences_and_help_test
