// The scene's own objects drawn in the 3D window of the started program as a person switches them
// on and off from the Display menu with the mouse: what the window shows where they stand.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/scene/wind/WindController.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QMenu>

#include <cstdlib>

namespace scene_markers_test {

using namespace Velira;

class SceneMarkers : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The entry's check mark as its menu shows it, opened with the mouse.
    bool TickedInMenu(QAction* entry)
    {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool ticked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        QTest::qWait(20);
        return ticked;
    }
    // One notch of the wheel away from the person over the window's middle.
    static void Wheel(QWidget* view)
    {
        const QPoint centre = view->rect().center();
        QWheelEvent notch(QPointF(centre), view->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &notch);
        QTest::qWait(50);
    }
};

// The pixels of the box about the point in which two pictures of the window differ clearly.
int ChangedAround(const QImage& a, const QImage& b, const QPoint& at, int half)
{
    int changed = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!a.rect().contains(x, y) || !b.rect().contains(x, y))
                continue;
            const QColor p(a.pixel(x, y));
            const QColor q(b.pixel(x, y));
            changed +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30 ? 1
                                                                                                                   : 0;
        }
    return changed;
}

// Display > Show Wind Controller draws the wind source (a cone along the wind) where it stands and
// ticks the entry; the entry again takes the source away and the window shows what it showed before.
TEST_F(SceneMarkers, ShowWindControllerDrawsTheWindSourceWhereItStands)
{
    Start({});
    const WindController* wind = Library::GetWindController();
    ASSERT_NE(wind, nullptr);
    QWidget* stage = window->view3DWidget;
    // The source stands beside the avatar, a little out of a narrow window: the wheel backs away
    // until the window shows it with room about it.
    const auto inView = [&] { return stage->rect().adjusted(40, 40, -40, -40).contains(OnStage(wind->GetPosition())); };
    for (int notch = 0; notch < 20 && !inView(); ++notch)
        Wheel(stage);
    const QPoint at = OnStage(wind->GetPosition());
    ASSERT_TRUE(inView()) << at.x() << ", " << at.y() << " in " << stage->width() << " x " << stage->height();
    EXPECT_FALSE(TickedInMenu(window->ui.actionShow_Wind)) << "a new scene shows no wind source";
    const QImage hidden = ScreenShot(stage, QStringLiteral("scene-markers-wind-hidden"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_Wind);
    const QImage shown = ScreenShot(stage, QStringLiteral("scene-markers-wind-shown"));
    EXPECT_GT(ChangedAround(hidden, shown, at, 12), 200) << "the cone's base stands where the source does";
    EXPECT_TRUE(TickedInMenu(window->ui.actionShow_Wind));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_Wind);
    const QImage again = ScreenShot(stage, QStringLiteral("scene-markers-wind-hidden-again"));
    EXPECT_LT(ChangedAround(hidden, again, at, 30), 10);
    EXPECT_FALSE(TickedInMenu(window->ui.actionShow_Wind));
}

} // namespace scene_markers_test
