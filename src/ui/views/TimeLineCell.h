#pragma once

#include <QtCore/QPoint>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class AnimationEditor;
class QPainter;
class QScrollBar;

// What a press in a time-line pane is doing until its release.
enum TimeLineDragMode : int
{
    TimeLineDragNone = 0,
    TimeLineDragCursor = 1,
    TimeLineDragRangeStart = 2,
    TimeLineDragRangeEnd = 3,
    TimeLineDragRangeBar = 4,
    TimeLineDragPan = 5,
    TimeLineDragAnimation = 6,
};

// One pane of the animation editor. The "track" pane draws the ruler, the play range with its two
// handles, the time cursor and one bar per animation of the main time line; the "layer" pane draws
// the same rows as names with an eye that switches an animation on or off. Both read the scale of
// their dock; they edit the main time line and show the recording time line while a cloth recording
// runs. A time t lies at x = floor(t * p + 0.5) - floor(leftTime * p + 0.5), p the dock's pixels per
// second; rows are 20 pixels high, row 0 being the ruler.
class TimeLineCell : public QWidget
{
    Q_OBJECT
public:
    // The time line's dark ground and its ruler band, the painter moved left by shift pixels.
    static void PaintBackground(QPainter& painter, int shift, int w, int h);
    struct Hit
    {
        int mode = TimeLineDragNone;
        int index = -1;
    };

    TimeLineCell(AnimationEditor* editor, const QString& kind);

    // Stops playback and moves the main time line to t, snapped to a frame and kept in the range;
    // the avatar follows, the cloth forgets its velocities and the 3D window redraws.
    void SetTime(float t);
    void UpdateScrollBar();
    Hit HitTest(int x, int y) const;

    bool IsTrack() const { return kind == QLatin1String("track"); }
    QScrollBar* GetHScrollBar() const { return hScrollBar; }
    QScrollBar* GetVScrollBar() const { return vScrollBar; }
    int GetDragMode() const { return dragMode; }

    // Written by the dock.
    bool showSeconds = false;
    float leftTime = 0.0f;
    int firstRow = 0;
    int rowOffset = 0;

public slots:
    void OnHScrollChange(int value);

protected:
    // The dock hands its key presses to the track pane in animation mode.
    friend class AnimationEditor;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    float Scale() const;
    void DrawTimeLine(QPainter& painter);
    void DrawRuler(QPainter& painter, int shift);
    void DrawAnimationRow(QPainter& painter, int type, const QString& name, int x, int y, float start, float end,
                          bool enabled, int shift);
    void DrawSelectionFrames(QPainter& painter);
    void DrawPlayRange(QPainter& painter);
    void DrawTimeCursor(QPainter& painter);
    bool ToggleEyeAt(int x, int y, bool press);
    void HandleButtonPress(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MovePlayRangeHandle(float t, bool start);
    void RepaintBothPanes();

    AnimationEditor* editor = nullptr;
    QString kind;
    int dragMode = TimeLineDragNone;
    QPoint pressPos;
    bool pressed = false;
    int labelX = 0;
    int rowHeight = 20;
    float panStartTime = 0.0f;
    QPixmap pointerPixmap;
    QImage eyeOnImage;
    QImage eyeOffImage;
    QCursor editLeftCursor;
    QCursor editRightCursor;
    QCursor handOpenCursor;
    QCursor handClosedCursor;
    QCursor pointCursor;
    QScrollBar* hScrollBar = nullptr;
    QScrollBar* vScrollBar = nullptr;
};
