// The preview window's time line under the mouse, on clips made by hand: its rows, bars and cursor as
// painted, the ruler moving the current time to the main time line's frames (and on while dragged),
// right clicks that select a clip and open "Delete" or move the time and open "Split", and the middle
// button panning.
#include "ui/views/VideoTimeLine.h"

#include "support/WidgetShots.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/VideoEditor.h"
#include "ui/views/VideoObject.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>

using Velira::DialogPreviewWindow;
using Velira::VideoEditor;
using Velira::VideoObject;
using Velira::VideoTimeLine;

namespace {

struct PreviewOfTwoClips
{
    PreviewOfTwoClips()
    {
        // A: frames 0 to 9 (0 to 0.3 s); B: frames 3 to 6 (0.1 to 0.2 s).
        dialog.SetPendingVideo(Clip(0, 10));
        dialog.LoadPendingVideo();
        editor = dialog.Editor();
        editor->AddClip(Clip(3, 4));
        editor->UpdateTimeRange();
        line = dialog.timeLine;
        dialog.ShowPreview();
        dialog.resize(700, dialog.height());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        line->UpdateScrollBar();
    }
    ~PreviewOfTwoClips()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
    }
    std::shared_ptr<VideoObject> Clip(int firstFrame, int count)
    {
        auto clip = std::make_shared<VideoObject>(QStringLiteral("tmpVidoe.avi"), QRect(0, 0, 80, 60));
        for (int i = firstFrame; i < firstFrame + count; ++i) {
            QImage picture(80, 60, QImage::Format_RGB32);
            picture.fill(qRgb(30, 60 + 10 * i, 90));
            const QString file = folder.filePath(QStringLiteral("%1_%2.png").arg(firstFrame).arg(i));
            EXPECT_TRUE(picture.save(file));
            clip->cameras.push_back(Velira::Matrix4::Identity());
            clip->frameTimes.push_back(static_cast<float>(i) / 30.f);
            clip->frameFiles.append(file);
        }
        return clip;
    }
    // The popup menu open now, waited for.
    static QMenu* MenuShown()
    {
        QMenu* menu = nullptr;
        // A menu that never shows is the empty one returned.
        (void)QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        });
        static QMenu none;
        return menu != nullptr ? menu : &none;
    }
    // A move with the left button held, as the window system sends it during a drag.
    void DragTo(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), line->mapToGlobal(QPointF(at)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(line, &move);
    }
    QColor Pixel(const QImage& shot, QPoint at) const { return shot.pixelColor(line->mapTo(&dialog, at)); }

    QTemporaryDir folder;
    DialogPreviewWindow dialog{nullptr};
    VideoEditor* editor = nullptr;
    VideoTimeLine* line = nullptr;
};

} // namespace

TEST(VideoTimeLine, RowsBarsAndTheCursorAreDrawnAtTheWindowsScale)
{
    PreviewOfTwoClips p;
    EXPECT_FLOAT_EQ(p.dialog.timeLineScale, 960.f);
    EXPECT_FLOAT_EQ(p.line->leftTime, 5.f / 960.f);
    EXPECT_GE(p.line->height(), 150);
    EXPECT_LE(p.line->height(), 200);
    const QImage shot = WidgetShots::Grab(&p.dialog, QStringLiteral("video-time-line"));
    const int mid = p.line->TimeToX(0.15f);
    // Row 1 is A's, row 2 B's: bars of (219, 219, 219) on (55, 55, 55); below the rows the background.
    EXPECT_EQ(p.Pixel(shot, QPoint(mid, 30)), QColor(219, 219, 219));
    EXPECT_EQ(p.Pixel(shot, QPoint(mid, 50)), QColor(219, 219, 219));
    EXPECT_EQ(p.Pixel(shot, QPoint(p.line->TimeToX(0.25f), 50)), QColor(55, 55, 55)) << "after B's last frame";
    EXPECT_EQ(p.Pixel(shot, QPoint(p.line->TimeToX(0.35f), 30)), QColor(55, 55, 55)) << "after A's last frame";
    EXPECT_EQ(p.Pixel(shot, QPoint(mid, 100)), QColor(45, 45, 45));
    // At time 0 the cursor stands at the left edge, red down from under its head.
    EXPECT_EQ(p.Pixel(shot, QPoint(0, 100)), QColor(255, 0, 0));
    EXPECT_EQ(p.Pixel(shot, QPoint(1, 100)), QColor(45, 45, 45));
    // The ruler band is lighter than the rows.
    EXPECT_GT(p.Pixel(shot, QPoint(mid + 3, 1)).red(), 80);
}

TEST(VideoTimeLine, TheMouseMovesTheTimeSelectsClipsAndOpensTheirMenus)
{
    PreviewOfTwoClips p;
    // A press in the ruler goes to the nearest frame; dragging keeps moving the time.
    QTest::mousePress(p.line, Qt::LeftButton, {}, QPoint(p.line->TimeToX(0.101f), 19));
    EXPECT_NEAR(p.editor->currentTime, 0.1f, 1e-6f);
    p.DragTo(QPoint(p.line->TimeToX(0.2f) + 3, 40));
    EXPECT_NEAR(p.editor->currentTime, 0.2f, 1e-6f);
    p.DragTo(QPoint(-50, 40));
    EXPECT_FLOAT_EQ(p.editor->currentTime, 0.f) << "not before 0";
    QTest::mouseRelease(p.line, Qt::LeftButton, {}, QPoint(-50, 40));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A right click on B's bar selects B alone and opens "Delete"; the time stays.
    p.editor->GetVideoObject(0)->selected = true;
    QTest::mouseClick(p.line, Qt::RightButton, {}, QPoint(p.line->TimeToX(0.15f), 50));
    QMenu* menu = p.MenuShown();
    EXPECT_EQ(menu, p.dialog.DeleteMenu());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->icon().pixmap(16, 16).isNull());
    EXPECT_FALSE(p.editor->GetVideoObject(0)->selected);
    EXPECT_TRUE(p.editor->GetVideoObject(1)->selected);
    EXPECT_FLOAT_EQ(p.editor->currentTime, 0.f);
    const QImage shot = WidgetShots::Grab(&p.dialog, QStringLiteral("video-time-line-selected"));
    EXPECT_EQ(p.Pixel(shot, QPoint(p.line->TimeToX(0.15f), 50)), QColor(219, 219, 0));
    EXPECT_EQ(p.Pixel(shot, QPoint(p.line->TimeToX(0.15f), 30)), QColor(219, 219, 219));
    menu->hide();

    // A right click in the ruler moves the time there and opens "Split"; its entry splits A, the
    // first clip with a frame at 0.2 s, and the rest of A gets a row of its own.
    QTest::mouseClick(p.line, Qt::RightButton, {}, QPoint(p.line->TimeToX(0.2f), 8));
    EXPECT_NEAR(p.editor->currentTime, 0.2f, 1e-6f);
    menu = p.MenuShown();
    ASSERT_EQ(menu, p.dialog.SplitMenu());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->icon().pixmap(16, 16).isNull());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
    ASSERT_EQ(p.editor->Clips().size(), 3u);
    EXPECT_EQ(p.editor->GetVideoObject(0)->frameTimes.size(), 7u);
    EXPECT_EQ(p.editor->GetVideoObject(1)->frameTimes.size(), 4u) << "B, later in the list, stays whole";
    EXPECT_EQ(p.editor->GetVideoObject(2)->frameTimes.size(), 4u);
    EXPECT_EQ(p.line->ClipRect(2).top(), 60);
    const QImage split = WidgetShots::Grab(&p.dialog, QStringLiteral("video-time-line-split"));
    EXPECT_EQ(p.Pixel(split, QPoint(p.line->TimeToX(0.25f), 70)), QColor(219, 219, 219));
    EXPECT_EQ(p.Pixel(split, QPoint(p.line->TimeToX(0.25f), 30)), QColor(55, 55, 55));

    // The middle button pans: dragged 100 pixels to the left, the view starts 100 pixels later.
    const float before = p.line->leftTime;
    QTest::mousePress(p.line, Qt::MiddleButton, {}, QPoint(300, 90));
    p.DragTo(QPoint(200, 90), Qt::MiddleButton);
    EXPECT_NEAR(p.line->leftTime, before + 100.f / 960.f, 1e-6f);
    QTest::mouseRelease(p.line, Qt::MiddleButton, {}, QPoint(200, 90));
    EXPECT_EQ(p.line->dragMode, VideoTimeLine::NoDrag);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
