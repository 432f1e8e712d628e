#include "ui/views/VideoTimeLine.h"

#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/VideoEditor.h"
#include "ui/views/VideoObject.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

const QColor kBackground(0x2b, 0x2b, 0x2b);
const QColor kRuler(0x3a, 0x3a, 0x3a);
const QColor kTick(0x99, 0x99, 0x99);
const QColor kClip(0x5a, 0x78, 0x96);
const QColor kClipAlternate(0x5a, 0x96, 0x78);
const QColor kSelected(0xff, 0xb4, 0x28);
const QColor kCursor(0xff, 0x00, 0x00);

} // namespace

VideoTimeLine::VideoTimeLine(QWidget* parent, DialogPreviewWindow* previewWindow)
    : QWidget(parent), window(previewWindow)
{
    setObjectName(QStringLiteral("VideoTimeLine"));
    setMinimumHeight(kBarTop + kBarHeight + 22);
    setMouseTracking(true);
    scrollBar = new QScrollBar(Qt::Horizontal, this);
    scrollBar->setObjectName(QStringLiteral("VideoTimeLineScrollBar"));
    connect(scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        const float scale = Scale();
        if (scale > 0.f)
            leftTime = static_cast<float>(value) / scale;
        update();
    });
}

float VideoTimeLine::Scale() const
{
    return window != nullptr ? window->timeLineScale : 960.f;
}

int VideoTimeLine::TimeToX(float time) const
{
    const float scale = Scale();
    return static_cast<int>(std::floor(time * scale + 0.5f)) - static_cast<int>(std::floor(leftTime * scale + 0.5f));
}

float VideoTimeLine::XToTime(int x) const
{
    return leftTime + static_cast<float>(x) / Scale();
}

QRect VideoTimeLine::ClipRect(int clip) const
{
    const VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    if (editor == nullptr || clip < 0 || static_cast<size_t>(clip) >= editor->Clips().size())
        return QRect();
    const VideoObject& video = *editor->Clips()[static_cast<size_t>(clip)];
    if (video.frameTimes.empty())
        return QRect();
    const int left = TimeToX(video.frameTimes.front());
    const int right = std::max(TimeToX(video.frameTimes.back()), left + 2);
    return QRect(QPoint(left, kBarTop), QPoint(right, kBarTop + kBarHeight - 1));
}

int VideoTimeLine::ClipAtPoint(const QPoint& point) const
{
    const VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    if (editor == nullptr)
        return -1;
    // Clips that meet share their boundary frame: the later one in the list lies on top.
    for (int i = static_cast<int>(editor->Clips().size()) - 1; i >= 0; --i)
        if (ClipRect(i).contains(point))
            return i;
    return -1;
}

bool VideoTimeLine::IsOnCursor(const QPoint& point) const
{
    const VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    if (editor == nullptr)
        return false;
    return std::abs(point.x() - TimeToX(editor->currentTime)) <= 5 && point.y() < kBarTop + kBarHeight;
}

void VideoTimeLine::UpdateScrollRange()
{
    const VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    const float end = editor != nullptr ? editor->endTime : 0.f;
    const int total = static_cast<int>(std::ceil(end * Scale())) + 20;
    const QSignalBlocker quiet(scrollBar);
    scrollBar->setRange(0, std::max(0, total - width()));
    scrollBar->setPageStep(std::max(1, width()));
    scrollBar->setValue(static_cast<int>(std::floor(leftTime * Scale() + 0.5f)));
    update();
}

void VideoTimeLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int barHeight = scrollBar->sizeHint().height();
    scrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
    UpdateScrollRange();
}

void VideoTimeLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.fillRect(QRect(0, 0, width(), kRulerHeight), kRuler);
    // Ticks every tenth of a second when there is room, labels every second.
    const float scale = Scale();
    const float tickStep = scale >= 60.f ? 0.1f : (scale >= 20.f ? 0.5f : 1.f);
    const int firstTick = static_cast<int>(std::floor(leftTime / tickStep));
    painter.setPen(kTick);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    // Labels on whole seconds, at least 40 pixels apart.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(40.f / scale)));
    for (int n = firstTick;; ++n) {
        const float t = static_cast<float>(n) * tickStep;
        const int x = TimeToX(t);
        if (x > width())
            break;
        const int second = static_cast<int>(std::round(t));
        const bool whole = std::fabs(t - static_cast<float>(second)) < 1e-3f;
        painter.drawLine(x, kRulerHeight - (whole ? 10 : 4), x, kRulerHeight - 1);
        if (whole && second % labelEvery == 0)
            painter.drawText(x + 3, 11, QString::number(second));
    }
    const VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    if (editor == nullptr)
        return;
    for (int i = 0; i < static_cast<int>(editor->Clips().size()); ++i) {
        const QRect bar = ClipRect(i);
        if (bar.isNull())
            continue;
        painter.fillRect(bar, i % 2 == 0 ? kClip : kClipAlternate);
        if (i == editor->selectedClip) {
            painter.setPen(QPen(kSelected, 2));
            painter.drawRect(bar.adjusted(1, 1, -1, -1));
        }
        painter.setPen(Qt::white);
        painter.drawText(bar.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         tr("Clip %1").arg(i + 1));
    }
    const int x = TimeToX(editor->currentTime);
    painter.setPen(QPen(kCursor, 1));
    painter.drawLine(x, 0, x, kBarTop + kBarHeight);
    const QPixmap head(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_pointer.png"));
    if (!head.isNull())
        painter.drawPixmap(x - head.width() / 2, 0, head);
}

void VideoTimeLine::MoveCursorTo(int x)
{
    VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    if (editor == nullptr)
        return;
    const float wanted = std::clamp(XToTime(x), editor->startTime, editor->endTime);
    float best = editor->currentTime;
    float distance = -1.f;
    for (const auto& clip : editor->Clips())
        for (float t : clip->frameTimes)
            if (distance < 0.f || std::fabs(t - wanted) < distance) {
                distance = std::fabs(t - wanted);
                best = t;
            }
    editor->SetCurrentTime(best);
    update();
}

void VideoTimeLine::mousePressEvent(QMouseEvent* event)
{
    VideoEditor* editor = window != nullptr ? window->Editor() : nullptr;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        drag = Drag::Pan;
        panStartX = point.x();
        panStartTime = leftTime;
        return;
    }
    if (editor == nullptr)
        return;
    if (event->button() == Qt::RightButton) {
        if (IsOnCursor(point)) {
            window->SplitMenu()->popup(event->globalPosition().toPoint());
            return;
        }
        const int clip = ClipAtPoint(point);
        if (clip >= 0) {
            editor->selectedClip = clip;
            update();
            window->DeleteMenu()->popup(event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (point.y() < kRulerHeight || IsOnCursor(point)) {
        drag = Drag::Cursor;
        MoveCursorTo(point.x());
        return;
    }
    editor->selectedClip = ClipAtPoint(point);
    update();
}

void VideoTimeLine::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (drag == Drag::Cursor) {
        MoveCursorTo(point.x());
    } else if (drag == Drag::Pan) {
        leftTime = std::max(0.f, panStartTime - static_cast<float>(point.x() - panStartX) / Scale());
        UpdateScrollRange();
    }
    setCursor(IsOnCursor(point) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void VideoTimeLine::mouseReleaseEvent(QMouseEvent*)
{
    drag = Drag::None;
}

} // namespace Velira
