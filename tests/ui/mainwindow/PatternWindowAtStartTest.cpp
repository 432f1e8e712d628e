// The 2D window of the program as it starts with the shipped project: before anything is drawn or
// zoomed it shows the avatar's grey silhouette whole, from the top of the head to the soles.
#include "OnTheAvatar.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "support/WidgetShots.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <cstdlib>

using namespace Velira;

namespace pattern_window_at_start_test {

class PatternWindowAtStart : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    void SetUp() override
    {
        keepStartUpSheetView = true;
        ProgramOnTheAvatar::SetUp();
    }
    // The silhouette's flat grey (0.7333), which neither the sheet nor its grid lines take.
    static constexpr int kGrey = 187;
    // The rows of the shot that hold a run of the silhouette's grey, top and bottom; -1 when none.
    static void SilhouetteRows(const QImage& shot, int& top, int& bottom)
    {
        top = -1;
        bottom = -1;
        for (int y = 0; y < shot.height(); ++y) {
            int run = 0;
            bool found = false;
            for (int x = 0; x < shot.width() && !found; ++x) {
                const QColor c(shot.pixel(x, y));
                run = c.red() == kGrey && c.green() == kGrey && c.blue() == kGrey ? run + 1 : 0;
                found = run >= 3;
            }
            if (!found)
                continue;
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
};

TEST_F(PatternWindowAtStart, ShowsTheWholeAvatarSilhouette)
{
    View2DWidget* sheet = window->view2DWidget;
    ASSERT_TRUE(QTest::qWaitFor([sheet] { return sheet->isVisible() && sheet->width() > 200; }));
    QTest::mouseMove(stage, QPoint(stage->width() / 2, 5));
    window->Redraw2DView();
    const QImage shot = ScreenShot(sheet, QStringLiteral("pattern_window_at_start"));

    // The head's top and the soles, where the window's camera puts them.
    const QPoint head = OnSheet(vec2(body.middle.x, body.bottom + body.height));
    const QPoint feet = OnSheet(vec2(body.middle.x, body.bottom));
    const QRect inside = shot.rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(head)) << "the head at " << head.x() << ", " << head.y();
    EXPECT_TRUE(inside.contains(feet)) << "the feet at " << feet.x() << ", " << feet.y();

    // The picture agrees: the grey begins below the window's top edge at the head and ends above
    // its bottom edge at the soles.
    int top = -1;
    int bottom = -1;
    SilhouetteRows(shot, top, bottom);
    ASSERT_GE(top, 0) << "the silhouette shows";
    EXPECT_GT(top, 0) << "the head is not cut by the window's top edge";
    EXPECT_LT(bottom, shot.height() - 1) << "the feet are not cut by the window's bottom edge";
    EXPECT_LE(std::abs(top - head.y()), 4) << "the silhouette's top row " << top;
    EXPECT_LE(std::abs(bottom - feet.y()), 4) << "the silhouette's bottom row " << bottom;
    // The head itself, a little below its top, is the silhouette's grey either side of the axis.
    const QPoint left = OnSheet(vec2(body.middle.x - 50.f, body.bottom + body.height * 0.93f));
    const QPoint right = OnSheet(vec2(body.middle.x + 50.f, body.bottom + body.height * 0.93f));
    ASSERT_TRUE(shot.rect().contains(left) && shot.rect().contains(right));
    int grey = 0;
    for (int x = left.x(); x <= right.x(); ++x)
        grey += QColor(shot.pixel(x, left.y())) == QColor(kGrey, kGrey, kGrey) ? 1 : 0;
    EXPECT_GT(grey, (right.x() - left.x()) / 2) << "the head shows in grey";
}

} // namespace pattern_window_at_start_test
