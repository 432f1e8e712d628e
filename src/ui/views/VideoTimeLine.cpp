/*
 * Draws the editor's clips on a scrollable time axis and turns mouse input into time changes, clip
 * selection and panning. Times stay in seconds and become pixels through Scale() and leftTime. The
 * clips, the current time and the end time belong to the dialog's editor, which may be null and is
 * fetched afresh for each use. A left or right press stores HitTest's result in dragMode, moves
 * act on that mode, and the release picks a menu by it before clearing it.
 */
#include "ui/views/VideoTimeLine.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/SimulationProperties.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/TimeLineCell.h"
#include "ui/views/VideoEditor.h"
#include "ui/views/VideoObject.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

// Rounds to the nearest whole pixel, halves upwards. The floor matters left of zero: -0.6 gives
// -1, where a plain cast of value + 0.5 would give 0.
int Pixel(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}

QCursor CursorFrom(const char* path)
{
    return QCursor(QPixmap(QLatin1String(path)), 0, 0);
}

} // namespace

VideoTimeLine::VideoTimeLine(QWidget* parent, DialogPreviewWindow* window) : QWidget(parent), dialog(window)
{
    setObjectName(QStringLiteral("VideoTimeLine"));
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not show the open hand over a clip.
    setMouseTracking(true);
    // Starts five pixels past time zero to match the 0.005 s cursor in paintEvent: at scale 960
    // that is 4.8, rounded to 5, so the line stands on the left edge. The dialog needs a non-zero
    // scale before this widget is made.
    leftTime = 5.f / Scale();
    pointerPixmap = QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_pointer.png"));
    handOpenCursor = CursorFrom(":/VeliraRuzivodi/Resources/Cursors/Hand_Unfold.png");
    handClosedCursor = CursorFrom(":/VeliraRuzivodi/Resources/Cursors/Hand_Fold.png");
    pointCursor = CursorFrom(":/VeliraRuzivodi/Resources/Cursors/Ani_Timline_Point.png");
    setStyleSheet(QStringLiteral("border:none"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 0);
    hScrollBar = new QScrollBar(Qt::Horizontal, this);
    hScrollBar->setObjectName(QStringLiteral("VideoTimeLineScrollBar"));
    hScrollBar->setPageStep(800);
    layout->addWidget(hScrollBar, 1, 0);
    // Only the user's dragging of the bar moves the view; setting its range and position does not.
    connect(hScrollBar, &QScrollBar::sliderMoved, this, &VideoTimeLine::OnHScrollChange);
    setMinimumHeight(150);
    setMaximumHeight(200);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

float VideoTimeLine::Scale() const
{
    return dialog != nullptr ? dialog->timeLineScale : 960.f;
}

void VideoTimeLine::OnHScrollChange(int value)
{
    leftTime = static_cast<float>(value) / Scale();
    update();
}

int VideoTimeLine::TimeToX(float time) const
{
    const float scale = Scale();
    return Pixel(time * scale) - Pixel(leftTime * scale);
}

// Row 0 is the ruler, so clip 0 covers y 20 to 38 and clip 2 starts at y 60. A missing editor or
// clip, or a clip without frames, gives an empty rectangle.
QRect VideoTimeLine::ClipRect(int clip) const
{
    const VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    const VideoObject* video = editor != nullptr ? editor->GetVideoObject(clip) : nullptr;
    if (video == nullptr || video->frameTimes.empty())
        return QRect();
    const float scale = Scale();
    const float first = video->frameTimes.front();
    const float last = video->GetEndTime();
    return QRect(Pixel(first * scale) - Pixel(leftTime * scale), (clip + 1) * rowHeight, Pixel((last - first) * scale),
                 rowHeight - 1);
}

// Const for the widget alone: it writes the editor's currentTime directly, without going through
// SetCurrentTime. Callers run it before they place the cursor.
void VideoTimeLine::ClampCurrentTime() const
{
    VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    if (editor != nullptr && editor->currentTime > editor->endTime)
        editor->currentTime = editor->endTime;
}

void VideoTimeLine::SetTime(float time)
{
    VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    if (editor == nullptr)
        return;
    // The lower bound of 1 keeps a zero rate out of the division. At rate 30, 0.49 s is frame 14.7
    // and lands on frame 15, 0.5 s. No upper limit is applied here; paintEvent clamps to the end
    // time before drawing.
    const int rate = std::max(1, AnimationController::GetMainTimeLine().frameRate);
    editor->SetCurrentTime(AnimationController::SnapToFrame(std::max(time, 0.f), 1.f / static_cast<float>(rate)));
    update();
}

void VideoTimeLine::UpdateScrollBar()
{
    const VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    if (editor == nullptr)
        return;
    ClampCurrentTime();
    const float scale = Scale();
    const int w = width();
    const int end = Pixel(scale * editor->endTime);
    if (editor->endTime != 0.f && end > w) {
        // The range runs a third of a second past the end: with scale 960, end 2 s and width 800
        // the maximum is 1120 + 320 + 2 = 1442. It is set before the position because Qt bounds
        // the position to the current range.
        hScrollBar->setRange(0, static_cast<int>(static_cast<float>(end - w) + scale / 3.f + 2.f));
        hScrollBar->setSliderPosition(Pixel(scale * leftTime) + 2);
    } else {
        // Here the range follows the cursor: with the cursor at 0.5 s, the left edge at 0, scale
        // 960 and width 800, right is 960 and the maximum 160 + 320 = 480. Qt raises a negative
        // maximum to 0, which leaves nothing to scroll.
        const int right = Pixel((2.f * editor->currentTime - leftTime) * scale);
        hScrollBar->setRange(0, static_cast<int>(static_cast<float>(right - w) + scale / 3.f));
        hScrollBar->setSliderPosition(Pixel(scale * leftTime));
    }
    update();
}

std::pair<VideoTimeLine::DragMode, int> VideoTimeLine::HitTest(int x, int y) const
{
    const VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    if (editor == nullptr)
        return {NoDrag, -1};
    ClampCurrentTime();
    const float scale = Scale();
    const int cursor = Pixel((editor->currentTime - leftTime) * scale);
    // Tested before the clips, so the shared edge y = 20 belongs to the ruler and not to clip 0.
    if ((y >= 0 && y <= rowHeight) || (std::abs(x - cursor) <= pointerPixmap.width() / 2 && y <= rowHeight - 2))
        return {RulerDrag, -1};
    // The later clip of the list lies on top.
    for (int i = static_cast<int>(editor->Clips().size()) - 1; i >= 0; --i) {
        const VideoObject& clip = *editor->Clips()[static_cast<size_t>(i)];
        const float first = clip.frameTimes.empty() ? 0.f : clip.frameTimes.front();
        const float last = clip.GetEndTime();
        if (Pixel((first - leftTime) * scale) <= x && x <= Pixel((last - leftTime) * scale) &&
            (i + 1) * rowHeight <= y && y <= (i + 2) * rowHeight)
            return {ClipDrag, i};
    }
    return {NoDrag, -1};
}

// Works in pixels from time zero without subtracting leftTime, so width has to include the part
// scrolled off to the left, as paintEvent's shift + w does.
void VideoTimeLine::DrawClipRow(QPainter& painter, int row, float first, float last, bool selected, int width) const
{
    const float scale = Scale();
    const int y = row * rowHeight;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(55, 55, 55));
    painter.drawRect(0, y, width, rowHeight - 1);
    // One colour all along: the gradient ends before it starts.
    const QColor colour = selected ? QColor(219, 219, 0) : QColor(219, 219, 219);
    QLinearGradient bar(QPointF(0, y), QPointF(0, y - 1));
    bar.setColorAt(0, colour);
    bar.setColorAt(0.15, colour);
    bar.setColorAt(1, colour);
    painter.setBrush(bar);
    painter.drawRect(Pixel(first * scale), y, Pixel((last - first) * scale), rowHeight - 1);
}

void VideoTimeLine::paintEvent(QPaintEvent*)
{
    VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    if (editor == nullptr)
        return;
    QPainter painter(this);
    const float scale = Scale();
    const int w = width();
    const int h = height();
    const int shift = Pixel(leftTime * scale);
    TimeLineCell::PaintBackground(painter, shift, w, h);

    // The ruler counts simulation steps; the marks go when they would crowd, the numbers stay.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    const float step = SimulationProperties::GetActive().timeStep;
    const float stepWidth = step * scale;
    // A zero step must not reach the divisions below. The loop visits just the steps in view: with
    // a step of 0.01 s, scale 960, leftTime 0.5 and width 800, n runs from 50 to 133.
    if (stepWidth > 0.f) {
        for (int n = static_cast<int>(leftTime / step);
             static_cast<float>(w) / stepWidth + leftTime / step > static_cast<float>(n); ++n) {
            const int x = static_cast<int>(step * scale * static_cast<float>(n));
            if (stepWidth >= 2.f)
                painter.drawLine(x, 18, x, 15);
            painter.drawText(x - 1, 11, QString::number(n));
        }
    }

    for (int i = 0; i < static_cast<int>(editor->Clips().size()); ++i) {
        const VideoObject& clip = *editor->Clips()[static_cast<size_t>(i)];
        const float first = clip.frameTimes.empty() ? 0.f : clip.frameTimes.front();
        DrawClipRow(painter, i + 1, first, clip.GetEndTime(), clip.selected, shift + w);
    }

    ClampCurrentTime();
    const float t = editor->currentTime == 0.f ? 0.005f : editor->currentTime;
    const int cursor = Pixel(t * scale);
    painter.drawPixmap(cursor - pointerPixmap.width() / 2, 0, pointerPixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    // Both corners share one x and QRect includes its corners, so the line is one pixel wide; what
    // reaches below the widget is clipped.
    const int bottom = (dialog != nullptr ? dialog->height() : h) - 1 + pointerPixmap.height();
    painter.drawRect(QRect(QPoint(cursor, pointerPixmap.height()), QPoint(cursor, bottom)));
}

void VideoTimeLine::HandleButtonPress(const QPoint& point)
{
    VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    const auto [mode, index] = HitTest(point.x(), point.y());
    dragMode = mode;
    if (mode == ClipDrag && editor != nullptr) {
        if (VideoObject* clip = editor->GetVideoObject(index)) {
            // A press on a clip that is selected already keeps the selection (for the right button,
            // the one its menu deletes); on another clip it selects that clip alone.
            if (!clip->selected)
                editor->DeselectAll();
            clip->selected = true;
        }
    } else if (mode == RulerDrag) {
        SetTime(static_cast<float>(point.x()) / Scale() + leftTime);
    }
}

void VideoTimeLine::mousePressEvent(QMouseEvent* event)
{
    VideoEditor* editor = dialog != nullptr ? dialog->Editor() : nullptr;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        // Clearing before the hit test means that a press on the ruler or on empty space leaves no
        // clip selected.
        if (editor != nullptr)
            editor->DeselectAll();
        HandleButtonPress(point);
    } else if (event->button() == Qt::MiddleButton) {
        setCursor(CursorFrom(":/VeliraRuzivodi/Resources/Cursors/3d_PAN.png"));
        panStartTime = leftTime;
        dragMode = PanDrag;
    }
    pressPos = point;
    pressed = true;
    if (dragMode == ClipDrag)
        setCursor(handClosedCursor);
    update();
}

void VideoTimeLine::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const float scale = Scale();
    if (dragMode == RulerDrag) {
        SetTime(static_cast<float>(point.x()) / scale + leftTime);
    } else if (dragMode == PanDrag) {
        // Measured from the press and not from the last move, so rounding does not add up: 96
        // pixels to the left at scale 960 gives panStartTime + 0.1 s.
        leftTime = static_cast<float>(pressPos.x() - point.x()) / scale + panStartTime;
        UpdateScrollBar();
        hScrollBar->setSliderPosition(Pixel(scale * panStartTime) + (pressPos.x() - point.x()));
        if (leftTime <= 0.f)
            leftTime = 0.f;
    } else {
        setCursor(pointCursor);
    }
    if (event->buttons() == Qt::NoButton)
        setCursor(HitTest(point.x(), point.y()).first == ClipDrag ? handOpenCursor : pointCursor);
    update();
}

void VideoTimeLine::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(pointCursor);
    if (event->button() == Qt::RightButton && dialog != nullptr) {
        // The mode stored at the press picks the menu, wherever the button is released, so it must
        // be read before the reset below. popup() returns at once, so that reset happens while the
        // menu is still open.
        if (dragMode == RulerDrag)
            dialog->SplitMenu()->popup(event->globalPosition().toPoint());
        else if (dragMode == ClipDrag)
            dialog->DeleteMenu()->popup(event->globalPosition().toPoint());
    }
    dragMode = NoDrag;
    pressed = false;
}

} // namespace Velira
