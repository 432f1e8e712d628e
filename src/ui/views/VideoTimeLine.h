#pragma once

#include <QtWidgets/QWidget>

class QScrollBar;

namespace Velira {

class DialogPreviewWindow;

// The preview window's time line: a ruler in seconds, one bar per clip and the time cursor, drawn at
// the window's scale (pixels per second) from the left-edge time. Dragging with the left button on
// the ruler or the cursor moves the current time to the nearest frame, a click on a bar selects its
// clip, the middle button pans, and a right press on the cursor or on a bar pops up the window's
// "Split" or "Delete" menu.
class VideoTimeLine : public QWidget
{
    Q_OBJECT
public:
    VideoTimeLine(QWidget* parent, DialogPreviewWindow* window);

    // The scroll bar's range after a change of scale or of the time range.
    void UpdateScrollRange();
    // Where time lies, in pixels from the left edge.
    int TimeToX(float time) const;
    float XToTime(int x) const;
    // The clip whose bar lies under the point, or -1.
    int ClipAtPoint(const QPoint& point) const;
    // Whether the point lies on the time cursor (its head or line).
    bool IsOnCursor(const QPoint& point) const;
    // The bar of the clip.
    QRect ClipRect(int clip) const;

    float leftTime = 0.f;
    static constexpr int kRulerHeight = 22;
    static constexpr int kBarTop = 28;
    static constexpr int kBarHeight = 24;

    QScrollBar* ScrollBar() const { return scrollBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    float Scale() const;
    // Moves the current time to the recorded frame nearest to x.
    void MoveCursorTo(int x);

    DialogPreviewWindow* window;
    QScrollBar* scrollBar = nullptr;
    enum class Drag
    {
        None,
        Cursor,
        Pan
    };
    Drag drag = Drag::None;
    int panStartX = 0;
    float panStartTime = 0.f;
};

} // namespace Velira
