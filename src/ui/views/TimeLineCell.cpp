/*
 * Paints one pane of the animation editor's time line and turns mouse and key input into edits of
 * the main time line. Where IsTrack() holds, the pane shows ruler, bars, play range and time
 * cursor; otherwise it shows the rows' eye pictures and names. Painting runs in content pixels
 * (time times Scale()) shifted left by leftTime, while hit tests work in widget pixels and
 * subtract leftTime themselves. A press stores what was hit in dragMode, moves act on that, and
 * the release ends it. The scroll bar and leftTime follow each other through OnHScrollChange and
 * UpdateScrollBar.
 */
#include "ui/views/TimeLineCell.h"

#include "ui/views/AnimationEditor.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <cmath>

using Velira::AnimationController;

// The pictures and cursors live in the ui library's resources, which a static library must register
// by name.
static void InitTimeLineResources()
{
    // The macro declares a function of the global namespace, so the function around it has to stay
    // outside any namespace.
    Q_INIT_RESOURCE(timeline);
}

namespace {

// Hands out a reference, so changes made through it reach the controller itself and show in both
// panes.
AnimationController& MainLine()
{
    return AnimationController::GetMainTimeLine();
}

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2, so pixel positions round
// the same way on both sides of the left edge.
int Round(float v)
{
    return int(std::floor(v + 0.5f));
}

// The time the cursor shows: the recording clock while the cloth is recorded.
float CursorTime()
{
    return MainLine().recording ? AnimationController::GetRecordingTimeLine().currentTime : MainLine().currentTime;
}

// The hot spot is the picture's top left corner, so the cursor pictures must point with that
// corner.
QCursor ResourceCursor(const char* name)
{
    return QCursor(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/") + QLatin1String(name)), 0, 0);
}

// Bar colours at stops 0, 0.15 and 1 by row type (recorded cloth, camera, other) and enabled flag.
struct BarColours
{
    QColor stops[3];
};

// The type is the number DrawTimeLine picks for a row: 1, 2, or 0 for the rest.
BarColours BarColoursOf(int type, bool enabled)
{
    const QColor grey(130, 130, 130);
    if (type == 1)
        return enabled ? BarColours{{QColor(235, 120, 120), QColor(235, 120, 120), QColor(245, 130, 130)}}
                       : BarColours{{grey, grey, grey}};
    // A disabled camera bar turns dark blue, where the other types turn grey.
    if (type == 2) {
        const QColor colour = enabled ? QColor(255, 0, 0) : QColor(0, 0, 130);
        return BarColours{{colour, colour, colour}};
    }
    return enabled ? BarColours{{QColor(120, 120, 235), QColor(120, 120, 235), QColor(130, 130, 245)}}
                   : BarColours{{grey, grey, grey}};
}

} // namespace

// Both panes get a horizontal scroll bar; the track pane gets a vertical one as well.
TimeLineCell::TimeLineCell(AnimationEditor* owner, const QString& paneKind)
    : QWidget(owner), editor(owner), kind(paneKind)
{
    // The static's initialiser runs once for the whole program, at the first pane. It must stay
    // ahead of the pixmap loads below, which find nothing until the resources are registered.
    static const bool registered = (InitTimeLineResources(), true);
    (void)registered;
    setObjectName(IsTrack() ? QStringLiteral("trackCell") : QStringLiteral("layerCell"));
    // Without tracking, move events arrive only while a button is down, and the hover cursors set
    // in mouseMoveEvent would not appear.
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretching spacer takes the free room and pushes the scroll bars to the edges. The pane
    // itself paints beneath it.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 0);
    hScrollBar = new QScrollBar(Qt::Horizontal, this);
    // The horizontal bar counts in pixels, not in seconds; OnHScrollChange converts.
    hScrollBar->setPageStep(800);
    if (IsTrack()) {
        vScrollBar = new QScrollBar(Qt::Vertical, this);
        vScrollBar->setMinimum(0);
        vScrollBar->setPageStep(1);
        layout->addWidget(vScrollBar, 0, 1);
    }
    layout->addWidget(hScrollBar, 1, 0);

    pointerPixmap = QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_pointer.png"));
    eyeOnImage = QImage(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_eye_1.png"));
    eyeOffImage = QImage(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_eye_2.png"));
    editLeftCursor = ResourceCursor("Ani_Timline_Edit_Left.png");
    editRightCursor = ResourceCursor("Ani_Timline_Edit_Right.png");
    handOpenCursor = ResourceCursor("Hand_Unfold.png");
    handClosedCursor = ResourceCursor("Hand_Fold.png");
    pointCursor = ResourceCursor("Ani_Timline_Point.png");

    connect(hScrollBar, &QScrollBar::valueChanged, this, &TimeLineCell::OnHScrollChange);
    // Vertical scrolling goes to the editor, whereas horizontal scrolling is handled within this
    // pane.
    if (vScrollBar != nullptr)
        connect(vScrollBar, &QScrollBar::valueChanged, editor, &AnimationEditor::OnVScrollChange);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The bars' menu opens on the release of the right button: the press is no context menu request,
    // which would travel up to the dock and the main window and open their menu over the bars' one.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// Pixels per second, held by the editor and so the same for both panes. Times are found by
// dividing by it, so it must be above zero.
float TimeLineCell::Scale() const
{
    return editor->pixelsPerSecond;
}

// A value of 300 at 100 pixels per second makes the left edge 3 seconds. This also runs when code
// moves the slider, so UpdateScrollBar can change leftTime through it.
void TimeLineCell::OnHScrollChange(int value)
{
    leftTime = float(value) / Scale();
    update();
}

// ---- Painting -----------------------------------------------------------------------------------

void TimeLineCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawTimeLine(painter);
}

// Moves the painter's origin, which everything drawn later relies on: from here on x is time times
// Scale(), and the visible part runs from shift to shift + w - 1. A QRect made of two corners
// includes both, hence the -1 on each far corner.
void TimeLineCell::PaintBackground(QPainter& painter, int shift, int w, int h)
{
    painter.translate(-shift, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(45, 45, 45));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(shift + w - 1, h - 1)));
    QLinearGradient band(QPointF(0, 0), QPointF(0, 19));
    band.setColorAt(0.0, QColor(86, 86, 86));
    band.setColorAt(0.2, QColor(110, 110, 110));
    band.setColorAt(1.0, QColor(75, 75, 75));
    painter.setBrush(band);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(shift + w - 1, 18)));
}

void TimeLineCell::DrawTimeLine(QPainter& painter)
{
    const int w = width();
    const int h = height();
    // Rounded to whole pixels: a leftTime of 2.5 at 100 pixels per second gives 250.
    const int shift = Round(leftTime * Scale());
    PaintBackground(painter, shift, w, h);
    DrawRuler(painter, shift);

    // The recording row comes first, then the main time line's rows, each list from its last
    // instance to its first.
    int k = 0;
    // The counter k runs on across both calls, so the main rows follow below the recording rows.
    // An instance without an animation still counts and leaves its row empty.
    const auto drawRows = [&](AnimationController& line, bool main) {
        for (auto it = line.instances.rbegin(); it != line.instances.rend(); ++it, ++k) {
            const Velira::Animation* animation = it->animation;
            if (animation == nullptr)
                continue;
            // Turns the reverse iterator back into a forward index: with three instances the first
            // pass gives 2 and the last gives 0.
            const auto index = uint32_t(std::distance(it, line.instances.rend()) - 1);
            int type = 0;
            if (animation->IsClothAnimation())
                type = 1;
            else if (main && animation->IsCameraAnimation())
                type = 2;
            // With firstRow 0 the first row starts at y = 20, just below the ruler. Scrolled down
            // by one, the same row gets y = 0.
            DrawAnimationRow(painter, type, animation->GetName(), labelX, 20 * (k - firstRow + 1),
                             line.GetInstanceBeginTime(index), line.GetInstanceEndTime(index), animation->enabled,
                             shift);
        }
    };
    drawRows(AnimationController::GetRecordingTimeLine(), false);
    drawRows(MainLine(), true);
    // Frames, play range and cursor come after the rows, whose fills would otherwise cover them.
    DrawSelectionFrames(painter);
    if (IsTrack()) {
        DrawPlayRange(painter);
        DrawTimeCursor(painter);
    }
}

void TimeLineCell::DrawRuler(QPainter& painter, int)
{
    if (!IsTrack()) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::darkGray);
        painter.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    const float p = Scale();
    const float w = float(width());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    if (showSeconds) {
        // Starts at the whole second at or before the left edge and ends at the right one. With
        // 800 pixels, 100 per second and a leftTime of 2.5, it draws 2 to 10.
        for (int i = int(leftTime); w / p + leftTime > float(i); ++i) {
            const int x = int(float(i) * p);
            painter.drawLine(x, 18, x, 13);
            painter.drawText(QPointF(float(i) * p - 2.0f, 11.0f), QString::number(i));
        }
        return;
    }
    // At least 1, since the frame length is found by dividing by it.
    const int rate = std::max(1, MainLine().frameRate);
    const float d = 1.0f / float(rate);
    const float f = d * p;
    // Three long ticks per second where the rate allows: every 10th frame at 30, every 8th at 24.
    // Rates below 3 would divide to 0 and break the remainder below, hence the lower bound.
    const int longEvery = std::max(1, rate / 3);
    for (int n = int(leftTime / d); w / f + leftTime / d > float(n); ++n) {
        const float x = d * p * float(n);
        // Short ticks appear only while frames lie at least two pixels apart; long ticks are drawn
        // at every zoom. Labels are frame numbers, one per second.
        if (n % longEvery == 0)
            painter.drawLine(QPointF(x, 18), QPointF(x, 13));
        else if (f >= 2.0f)
            painter.drawLine(QPointF(x, 18), QPointF(x, 15));
        if (n % rate == 0)
            painter.drawText(QPointF(x - 1.0f, 11.0f), QString::number(n));
    }
}

void TimeLineCell::DrawAnimationRow(QPainter& painter, int type, const QString& name, int x, int y, float start,
                                    float end, bool enabled, int shift)
{
    // The row just scrolled out at the top lands on y = 0, where it would paint over the ruler.
    if (y == 0)
        return;
    const float p = Scale();
    if (IsTrack()) {
        // The dark strip goes first and spans the row up to the visible right edge; the bar is
        // then painted over it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(55, 55, 55));
        painter.drawRect(QRect(0, y, shift + width(), 19));
        // The gradient ends above its start, so the whole bar shows the first stop's colour.
        QLinearGradient bar(QPointF(0, y), QPointF(0, y - 1));
        const BarColours colours = BarColoursOf(type, enabled);
        bar.setColorAt(0.0, colours.stops[0]);
        bar.setColorAt(0.15, colours.stops[1]);
        bar.setColorAt(1.0, colours.stops[2]);
        painter.setBrush(bar);
        painter.drawRect(QRect(Round(start * p), y, Round((end - start) * p), 19));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(55, 55, 55));
    painter.drawRect(QRect(x, y, editor->width(), 19));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(153, 153, 153));
    // ToggleEyeAt takes x from 5 to 15 as this picture, so the two places must change together.
    painter.drawImage(QPoint(5, y + 5), enabled ? eyeOnImage : eyeOffImage);
    // The y given here is the text's baseline, not its top.
    painter.drawText(QPoint(25, y + 13), name);
}

void TimeLineCell::DrawSelectionFrames(QPainter& painter)
{
    painter.setPen(QPen(Qt::lightGray, 1));
    painter.setBrush(Qt::NoBrush);
    const float p = Scale();
    int c = 0;
    for (auto it = MainLine().instances.rbegin(); it != MainLine().instances.rend(); ++it, ++c) {
        if (it->animation == nullptr || !it->animation->IsSelected())
            continue;
        // Rows are counted as in DrawTimeLine, with empty instances included. The frame starts one
        // pixel above the row's fill, in the gap left by 19 pixel rows set 20 apart.
        const int y = 20 * (c - firstRow + 1) - 1;
        // The painter is shifted, so p * leftTime is the visible left edge and the frame spans the
        // visible width, not the bar.
        if (IsTrack())
            painter.drawRect(QRectF(p * leftTime, y, float(width()) + p * leftTime, 19));
        else
            painter.drawRect(QRect(0, y, width(), 19));
    }
}

void TimeLineCell::DrawPlayRange(QPainter& painter)
{
    const AnimationController& line = MainLine();
    const float p = Scale();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 220, 0, 150));
    const int a = Round(line.rangeStart * p);
    // The far corner is inclusive, hence the -1: a range from 1 to 3 seconds at 100 pixels per
    // second fills 100 to 299, and an empty range draws nothing.
    painter.drawRect(QRect(QPoint(a, 13), QPoint(a + Round((line.rangeEnd - line.rangeStart) * p) - 1, 17)));
    // While a handle is dragged, a line one pixel wide runs from it down across the rows.
    if (dragMode == TimeLineDragRangeStart || dragMode == TimeLineDragRangeEnd) {
        const float t = dragMode == TimeLineDragRangeStart ? line.rangeStart : line.rangeEnd;
        const int g = Round(t * p);
        painter.setBrush(QColor(0, 100, 200, 150));
        painter.drawRect(QRect(QPoint(g, 18), QPoint(g, 18 + editor->height() - 1)));
    }
}

// The pointer picture is centred on the time, and the red line continues below it.
void TimeLineCell::DrawTimeCursor(QPainter& painter)
{
    const int c = Round(CursorTime() * Scale());
    painter.setPen(Qt::NoPen);
    painter.drawPixmap(QPoint(c - pointerPixmap.width() / 2, 0), pointerPixmap);
    painter.setBrush(QColor(255, 0, 0));
    const int top = pointerPixmap.height();
    painter.drawRect(QRect(QPoint(c, top), QPoint(c, editor->height() - 1 + top)));
}

// ---- Hit tests ----------------------------------------------------------------------------------

TimeLineCell::Hit TimeLineCell::HitTest(int x, int y) const
{
    // The order of the tests decides what lies on top: range handles, range bar, time cursor, then
    // the animation bars. Positions are widget pixels, so a range start of 1 second with leftTime
    // 0.5 lies at 50 for 100 pixels per second.
    const AnimationController& line = MainLine();
    const float p = Scale();
    const int a = Round((line.rangeStart - leftTime) * p);
    const int b = Round((line.rangeEnd - leftTime) * p);
    const bool ruler = y >= 13 && y <= 18;
    // Only the nearer handle is tried; a tie tries the end handle.
    if (std::abs(x - a) < std::abs(x - b)) {
        if (ruler && x >= a - 3 && x <= a + 3)
            return {TimeLineDragRangeStart, -1};
    } else if (ruler && x >= b - 3 && x <= b + 3) {
        return {TimeLineDragRangeEnd, -1};
    }
    if (ruler && x >= a && x <= b)
        return {TimeLineDragRangeBar, -1};
    // No y is tested, so the cursor is grabbed over the pane's whole height and wins over a bar
    // beneath it.
    const float c = float(Round((line.currentTime - leftTime) * p));
    const float half = float(pointerPixmap.width()) * 0.5f;
    if (float(x) >= c - half && float(x) <= c + half)
        return {TimeLineDragCursor, -1};
    // Both row limits are inclusive. With rowOffset 0, y = 40 fits rows 0 and 1, and row 0 wins if
    // both bars span x. The answer holds the index in instances, not the row.
    int row = 0;
    for (auto it = line.instances.rbegin(); it != line.instances.rend(); ++it, ++row) {
        const Velira::Animation* animation = it->animation;
        if (animation == nullptr)
            continue;
        // The animation's own times, without its instance's offset.
        if (y >= (row + 1) * 20 - rowOffset && y <= (row + 2) * 20 - rowOffset &&
            x >= Round((animation->startTime - leftTime) * p) && x <= Round((animation->endTime - leftTime) * p))
            return {TimeLineDragAnimation, int(std::distance(it, line.instances.rend()) - 1)};
    }
    return {};
}

// Answers whether the point lies on an eye; only with press does it switch the animation.
// mouseMoveEvent passes false to choose the cursor.
bool TimeLineCell::ToggleEyeAt(int x, int y, bool press)
{
    bool hit = false;
    int c = 0;
    AnimationController& line = MainLine();
    for (auto it = line.instances.rbegin(); it != line.instances.rend(); ++it, ++c) {
        if (!(y > 20 * (c - firstRow + 1) && y <= 20 * (c - firstRow + 2) && x >= 5 && x <= 15))
            continue;
        hit = true;
        if (press && it->animation != nullptr) {
            it->animation->enabled = !it->animation->enabled;
            // Both panes show the flag, one by the eye and the other by the bar's colour.
            if (editor->isVisible())
                editor->RepaintPanes();
        }
    }
    return hit;
}

// ---- Mouse and keys -----------------------------------------------------------------------------

void TimeLineCell::RepaintBothPanes()
{
    editor->RepaintPanes();
}

void TimeLineCell::mousePressEvent(QMouseEvent* event)
{
    // Presses are ignored while recording, and the state of the previous press stays as it was.
    if (MainLine().recording)
        return;
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (!IsTrack()) {
        ToggleEyeAt(pos.x(), pos.y(), true);
        if (button == Qt::LeftButton || button == Qt::RightButton)
            HandleButtonPress(pos.x(), pos.y(), button, event->modifiers());
    } else if (button == Qt::LeftButton || button == Qt::RightButton) {
        HandleButtonPress(pos.x(), pos.y(), button, event->modifiers());
    } else if (button == Qt::MiddleButton) {
        setCursor(ResourceCursor("3d_PAN.png"));
        // The pan is measured from this time and the press position, not from the previous move,
        // so rounding errors do not add up.
        panStartTime = leftTime;
        dragMode = TimeLineDragPan;
    }
    // Must come after HandleButtonPress, which reads the previous press from pressPos as the
    // anchor of a Shift selection.
    pressPos = pos;
    pressed = true;
    if (dragMode == TimeLineDragAnimation)
        setCursor(handClosedCursor);
    RepaintBothPanes();
}

void TimeLineCell::HandleButtonPress(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const Hit hit = HitTest(x, y);
    dragMode = hit.mode;
    // A press on the cursor, the range bar or a handle leaves the selection alone.
    if (hit.mode != TimeLineDragNone && hit.mode != TimeLineDragAnimation)
        return;
    AnimationController& line = MainLine();
    const int count = int(line.instances.size());
    if (hit.index < 0 || hit.index >= count || line.instances[size_t(hit.index)].animation == nullptr) {
        // A press on no bar clears the selection, and a left one in the top 20 pixels of the track
        // also moves the time there: x = 150 at 100 pixels per second with leftTime 2 gives 3.5
        // seconds.
        line.DeselectAnimations();
        if (IsTrack() && button == Qt::LeftButton && y <= 20)
            SetTime(float(x) / Scale() + leftTime);
        return;
    }
    Velira::Animation* animation = line.instances[size_t(hit.index)].animation;
    const auto selectOnly = [&](Velira::Animation* chosen) {
        line.DeselectAnimations();
        chosen->Select();
    };
    if (button == Qt::RightButton) {
        // A right press on a selected bar keeps the whole selection for the menu that opens on
        // release.
        if (!animation->IsSelected())
            selectOnly(animation);
    } else if (modifiers == Qt::ControlModifier) {
        // The modifiers are compared as a whole, so Ctrl and Shift together match neither branch
        // and act as a plain press.
        if (animation->IsSelected())
            animation->Deselect();
        else
            animation->Select();
    } else if (modifiers == Qt::ShiftModifier) {
        // The anchor is the bar of the previous press.
        const Hit anchor = HitTest(pressPos.x(), pressPos.y());
        // Gathered in ascending order before the deselection below, which would leave nothing to
        // gather.
        std::vector<int> selected;
        for (int i = 0; i < count; ++i)
            if (line.instances[size_t(i)].animation != nullptr && line.instances[size_t(i)].animation->IsSelected())
                selected.push_back(i);
        line.DeselectAnimations();
        if (anchor.mode == TimeLineDragAnimation && anchor.index >= 0) {
            int g = anchor.index;
            // Moves the anchor to an end of the old selection: the highest index if one lies above
            // the anchor, else the lowest if one lies below. With 1, 2 and 3 selected and the
            // anchor at 3, g becomes 1, and a press on 5 selects 1 to 5.
            const auto above = std::find_if(selected.rbegin(), selected.rend(), [g](int i) { return i > g; });
            const auto below = std::find_if(selected.begin(), selected.end(), [g](int i) { return i < g; });
            if (above != selected.rend())
                g = *std::max_element(selected.begin(), selected.end());
            else if (below != selected.end())
                g = *below;
            for (int i = std::min(hit.index, g); i <= std::max(hit.index, g) && i < count; ++i)
                if (line.instances[size_t(i)].animation != nullptr)
                    line.instances[size_t(i)].animation->Select();
        } else {
            animation->Select();
        }
    } else if (!animation->IsSelected()) {
        selectOnly(animation);
    }
}

void TimeLineCell::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const float t = float(pos.x()) / Scale() + leftTime;
    if (!IsTrack()) {
        if (ToggleEyeAt(pos.x(), pos.y(), false))
            setCursor(QCursor(Qt::PointingHandCursor));
        else
            setCursor(pointCursor);
    } else {
        switch (dragMode) {
        case TimeLineDragCursor:
            SetTime(t);
            break;
        case TimeLineDragRangeStart:
        case TimeLineDragRangeEnd:
            MovePlayRangeHandle(t, dragMode == TimeLineDragRangeStart);
            break;
        case TimeLineDragPan: {
            const int pressX = pressPos.x();
            // Dragging left moves forward in time: from x = 300 to 200 at 100 pixels per second, a
            // start of 1 second becomes 2.
            leftTime = float(pressX - pos.x()) / Scale() + panStartTime;
            // The range must be renewed before the slider moves, because the slider is held within
            // it.
            UpdateScrollBar();
            hScrollBar->setSliderPosition(Round(Scale() * panStartTime) + (pressX - pos.x()));
            // A slider already at 0 sends no change, so a negative time computed above would
            // remain without this.
            if (!(leftTime > 0.0f))
                leftTime = 0.0f;
            break;
        }
        // The bar is not moved; the case keeps the closed hand, which the default would replace.
        case TimeLineDragAnimation:
            break;
        default:
            setCursor(pointCursor);
            break;
        }
        // With no button down, the cursor picture tells what a press here would grab.
        if (!pressed) {
            switch (HitTest(pos.x(), pos.y()).mode) {
            case TimeLineDragRangeStart:
                setCursor(editLeftCursor);
                break;
            case TimeLineDragRangeEnd:
                setCursor(editRightCursor);
                break;
            case TimeLineDragAnimation:
                setCursor(handOpenCursor);
                break;
            default:
                setCursor(pointCursor);
                break;
            }
        }
    }
    update();
}

void TimeLineCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Cursor and menu both depend on dragMode, so they come before it is cleared.
    setCursor(dragMode == TimeLineDragAnimation ? handOpenCursor : pointCursor);
    if (event->button() == Qt::RightButton && dragMode == TimeLineDragAnimation)
        editor->ShowAnimationContextMenu(event->globalPosition().toPoint());
    if (IsTrack())
        dragMode = TimeLineDragNone;
    pressed = false;
    RepaintBothPanes();
}

void TimeLineCell::keyPressEvent(QKeyEvent* event)
{
    const AnimationController& line = MainLine();
    const float frame = 1.0f / float(std::max(1, line.frameRate));
    if (event->key() == Qt::Key_Right)
        SetTime(line.currentTime + frame);
    else if (event->key() == Qt::Key_Left)
        SetTime(line.currentTime - frame);
    else {
        // Other keys are left to the parent widgets.
        event->ignore();
        return;
    }
    // Handed on by the main window, the key arrives ignored: taken here, it goes no further.
    event->accept();
}

// ---- Time line edits ----------------------------------------------------------------------------

void TimeLineCell::SetTime(float t)
{
    AnimationController& line = MainLine();
    Velira::Library::SeekMainTimeLine(t);
    // The clock starts again at the seek, so time that passed before it no longer counts.
    if (line.realTimePlayback)
        line.playbackClock.restart();
    if (Velira::MainFrameBase* frameBase = Velira::Library::GetMainFrame())
        frameBase->Redraw3DView();
    update();
}

void TimeLineCell::MovePlayRangeHandle(float t, bool start)
{
    AnimationController& line = MainLine();
    const float frame = 1.0f / float(std::max(1, line.frameRate));
    float b = AnimationController::SnapToFrame(t, frame);
    if (b < 0.0f)
        b = 0.0f;
    // Three pixels expressed in seconds, so the smallest gap between the handles depends on the
    // zoom: 0.03 seconds at 100 pixels per second.
    const float guard = 3.0f / Scale();
    if (start) {
        // A refused move leaves the handle at its last accepted place. With the end at 2.0 and a
        // guard of 0.03, 1.98 is refused and 1.96 taken.
        if (std::fabs(line.rangeEnd - b) < guard || b > line.rangeEnd)
            return;
        line.rangeStart = b;
    } else {
        if (std::fabs(line.rangeStart - b) < guard || b < line.rangeStart)
            return;
        line.rangeEnd = b;
    }
    editor->UpdateStartEndValues();
    update();
}

void TimeLineCell::UpdateScrollBar()
{
    const AnimationController& line = MainLine();
    const float p = Scale();
    const int w = width();
    if (IsTrack()) {
        const int e = Round(p * line.rangeEnd);
        if (line.rangeEnd != -1.0f && e > w) {
            // Leaves a third of a second and two pixels beyond the end: for an end at 1000 pixels
            // and a width of 800, the maximum is 235.
            hScrollBar->setRange(0, int(float(e - w) + p / 3.0f + 2.0f));
            hScrollBar->setSliderPosition(int(float(Round(p * leftTime)) + 2.0f));
        } else {
            // Here the range follows the current time instead. The maximum can come out negative,
            // as at time 0; Qt then makes 0 the only value, so there is nothing to scroll.
            hScrollBar->setRange(0, int(float(Round((2.0f * line.currentTime - leftTime) * p) - w) + p / 3.0f));
            hScrollBar->setSliderPosition(Round(p * leftTime));
        }
        return;
    }
    qsizetype longest = 0;
    for (const Velira::AnimationInstance& instance : line.instances)
        if (instance.animation != nullptr)
            longest = std::max(longest, instance.animation->GetName().size());
    // Name widths are estimated at 8 pixels a character: 30 characters in a pane of 200 give a
    // range up to 240, while 20 characters fit and give 0.
    hScrollBar->setRange(0, w < 8 * int(longest) ? 8 * int(longest) : 0);
}
