#pragma once

#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <utility>

class QScrollBar;

namespace Velira {

class DialogPreviewWindow;

// The preview window's time line, drawn like the animation time line's track pane: a ruler in
// simulation time steps, one row of 20 pixels per clip with its bar, and the time cursor, at the
// window's scale (pixels per second) from the left-edge time. The left button on the ruler moves
// the current time to the nearest frame of the main time line's rate, and keeps moving it while it
// is dragged; a press on a bar selects its clip; the middle button pans; releasing the right button
// pops up the window's "Split" menu over the ruler and its "Delete" menu over a clip.
class VideoTimeLine : public QWidget
{
    Q_OBJECT
public:
    VideoTimeLine(QWidget* parent, DialogPreviewWindow* window);

    enum DragMode
    {
        NoDrag = 0,
        RulerDrag = 1,
        PanDrag = 2,
        ClipDrag = 3
    };

    // The current time, at least 0 and on the nearest frame of the main time line's rate.
    void SetTime(float time);
    // The scroll bar's range and position after a change of scale or of the time range.
    void UpdateScrollBar();
    // What lies under the widget point (x, y): the ruler (with the cursor's head), a clip (with its
    // index, else -1) or nothing.
    std::pair<DragMode, int> HitTest(int x, int y) const;
    // Where time is drawn, in pixels from the left edge.
    int TimeToX(float time) const;
    // The bar of clip (empty without one).
    QRect ClipRect(int clip) const;

    static constexpr int rowHeight = 20;
    float leftTime = 0.f;
    DragMode dragMode = NoDrag;
    QCursor handOpenCursor;
    QCursor handClosedCursor;
    QCursor pointCursor;

    QScrollBar* ScrollBar() const { return hScrollBar; }

public slots:
    void OnHScrollChange(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    float Scale() const;
    // A current time beyond the end goes back to the end.
    void ClampCurrentTime() const;
    void HandleButtonPress(const QPoint& point);
    void DrawClipRow(QPainter& painter, int row, float first, float last, bool selected, int width) const;

    DialogPreviewWindow* dialog;
    QPoint pressPos;
    bool pressed = false;
    float panStartTime = 0.f;
    QPixmap pointerPixmap;
    QScrollBar* hScrollBar = nullptr;
};

} // namespace Velira
