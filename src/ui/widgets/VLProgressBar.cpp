/*
 * Shows the progress of running work, either in a small frameless bar window or in a notice popup.
 * VLProgressDisplay is the side the progress manager's code talks to: ShowBar makes one of the two
 * on first need, SetBarProgress passes values to whichever exists, and RemoveBar lets go of it.
 * The bar turns a percentage into pixel positions in SetFill and paints its prepared pictures from
 * them. RememberFocus has to run before RestoreFocus for the focus to return to its widget.
 */
#include "ui/widgets/VLProgressBar.h"

#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/NoticeProgressWidget.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

#include <functional>

namespace {

// The bar's pictures, drawn in the theme's colours: a rounded panel with a groove, and the fill as
// a left cap, a middle piece that is stretched and a right cap.
constexpr int kPanelWidth = 347;
constexpr int kPanelHeight = 60;
constexpr int kCapWidth = 8;
constexpr int kFillHeight = 8;
constexpr int kMiddleWidth = 2;

QPixmap MakePanel()
{
    QPixmap panel(kPanelWidth, kPanelHeight);
    panel.fill(Qt::transparent);
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(Velira::g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
    painter.setBrush(QColor(Velira::g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    // The half-pixel offset centres the one-pixel outline on whole pixels: it runs from 0.5 to
    // 346.5 across a panel 347 wide, so no edge is cut off or blurred.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kPanelWidth - 1, kPanelHeight - 1), 6, 6);
    // The groove the fill runs in.
    painter.setPen(QColor(Velira::g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR));
    painter.setBrush(QColor(Velira::g_colorAndStyleSheet.VL_BG_BASE_3DEPTH_COLOR));
    painter.drawRoundedRect(QRectF(13.5, 40.5, kPanelWidth - 27, kFillHeight + 1), 4, 4);
    return panel;
}

QPixmap MakeFillPiece(int width, int roundedSide)
{
    QPixmap piece(width, kFillHeight);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Velira::g_colorAndStyleSheet.VL_FONT_MENU_SELECTED_COLOR));
    if (roundedSide == 0) {
        painter.drawRect(0, 0, width, kFillHeight);
    } else {
        // A half-rounded cap: the flat side meets the middle piece.
        QPainterPath path;
        // The rectangle is twice as wide as the piece, and the pixmap cuts off the unwanted half.
        // With width 8 the left cap draws 0 to 16 and keeps the round left end; the right cap
        // draws -8 to 8 and keeps the right one.
        path.addRoundedRect(QRectF(roundedSide < 0 ? 0 : -width, 0, 2 * width, kFillHeight), 4, 4);
        painter.drawPath(path);
    }
    return piece;
}

} // namespace

VLProgressBar::VLProgressBar(QWidget* parent, const QPoint& origin) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);

    background = std::make_unique<QPixmap>(MakePanel());
    leftCap = MakeFillPiece(kCapWidth, -1);
    middle = MakeFillPiece(kMiddleWidth, 0);
    rightCap = MakeFillPiece(kCapWidth, 1);

    setGeometry(0, 0, background->width(), background->height());
    middleX = leftCapX + leftCap.width();
    middleWidth = middle.width();
    middleHeight = middle.height();
    rightCapX = middleX + middleWidth;

    label = new QLabel(this);
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(9, 10, 320, 15);
    label->setStyleSheet(QStringLiteral("QLabel {font: %1; color: %2; background: transparent;}")
                             .arg(Velira::g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE,
                                  Velira::g_colorAndStyleSheet.VL_FONT_TITLE_NORMAL_COLOR));

    // Needs the size set above. The parent gives its size alone, the position comes from origin:
    // origin (100, 50) and a parent of 1000 x 800 put the 347 x 60 bar at (427, 420).
    if (parent != nullptr)
        move(origin.x() + parent->width() / 2 - width() / 2, origin.y() + parent->height() / 2 - height() / 2);
    else
        move(origin.x() - width() / 2, origin.y() - height() / 2);
}

VLProgressBar::~VLProgressBar() = default;

QString VLProgressBar::GetText() const
{
    return label->text();
}

void VLProgressBar::SetFill(int percentage)
{
    // 100 percent gives 325, where the right cap ends at 333, just inside the groove. The middle
    // starts at 22, so 50 percent (162.5) gives a cap at 162 and a middle of 140. Up to 7 percent
    // the width is zero or negative and paintEvent leaves the fill out; 8 percent (26) is the
    // first to show, with a middle of 4.
    const double v = percentage * 3.25;
    rightCapX = v < 22.0 ? 22 : static_cast<int>(v);
    middleWidth = static_cast<int>(v - middleX);
    update();
}

void VLProgressBar::SetProgress(const QString& text, int percentage)
{
    if (isHidden())
        setVisible(true);
    // arg() works on the literal before the text is joined, so a percent marker inside text is
    // left as it is. "Loading" and 40 give "Loading... 40%".
    label->setText(text + QStringLiteral("... %1%").arg(percentage));
    SetFill(percentage);
}

void VLProgressBar::SetProgress(int percentage)
{
    if (isHidden())
        setVisible(true);
    label->setText(QStringLiteral("%1%").arg(percentage));
    SetFill(percentage);
}

void VLProgressBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, *background);
    if (middleWidth > 0) {
        painter.drawPixmap(leftCapX, fillY, leftCap);
        painter.drawPixmap(QRect(middleX, fillY, middleWidth, middleHeight), middle);
        painter.drawPixmap(rightCapX, fillY, rightCap);
    }
}

void VLProgressBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Moves are measured in screen coordinates from this press, not from the previous move,
    // because the window itself shifts under the mouse.
    pressPosition = event->globalPosition().toPoint();
    geometryAtPress = geometry();
}

void VLProgressBar::keyPressEvent(QKeyEvent* event)
{
    // Escape stops the work the bar shows when that work can stop (the settling of a drape).
    if (event->key() == Qt::Key_Escape && Velira::VLProgressManager::Stop()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VLProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPoint moved = event->globalPosition().toPoint() - pressPosition;
    setGeometry(QRect(geometryAtPress.topLeft() + moved, background->size()));
}

namespace Velira {

VLProgressDisplay::VLProgressDisplay(QWidget* parentWidget) : QObject(parentWidget), parentWidget(parentWidget) {}

VLProgressDisplay::~VLProgressDisplay()
{
    Services::Release<IProgressDisplay>(this);
    // The program ends with every progress closed.
    vlAssert(VLProgressManager::GetDepth() == 0);
    delete bar;
}

// The parent itself is not tested, just what lies below it. The answer is null when no descendant
// has the focus, as when another program's window is active.
QWidget* VLProgressDisplay::FindFocusedWidget() const
{
    if (parentWidget == nullptr)
        return nullptr;
    // Depth first, in child order: children are visited before the next sibling.
    std::function<QWidget*(QWidget*)> search = [&search](QWidget* widget) -> QWidget* {
        for (QObject* child : widget->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget == nullptr)
                continue;
            if (childWidget->hasFocus())
                return childWidget;
            if (QWidget* found = search(childWidget))
                return found;
        }
        return nullptr;
    };
    return search(parentWidget);
}

void VLProgressDisplay::RememberFocus()
{
    focusWidget = FindFocusedWidget();
}

void VLProgressDisplay::RestoreFocus()
{
    if (focusWidget == nullptr)
        return;
    // The window has to be active before setFocus can give the widget the keyboard. A widget
    // destroyed meanwhile has already turned the QPointer null and ended the call above.
    if (QWidget* holder = focusWidget->parentWidget())
        holder->activateWindow();
    focusWidget->setFocus();
    focusWidget = nullptr;
}

void VLProgressDisplay::ShowBar()
{
    // The mode is read just while neither window exists, so a change of mode during a progress
    // does not swap the one in use.
    if (bar == nullptr && notice == nullptr && !VLProgressManager::IsBarMode())
        notice = new NoticeProgressWidget(VLProgressManager::GetNoticeSource(), parentWidget, origin);
    if (notice != nullptr) {
        // A popup the user has closed is not brought back, and the return keeps a bar from
        // appearing in its place.
        if (!notice->IsClosed())
            notice->show();
        return;
    }
    if (bar == nullptr)
        bar = new VLProgressBar(parentWidget, origin);
    bar->show();
}

void VLProgressDisplay::SetBarProgress(const QString& text, int percentage)
{
    if (notice != nullptr)
        notice->SetProgress(text, percentage);
    else if (bar != nullptr)
        bar->SetProgress(text, percentage);
}

void VLProgressDisplay::SetBarProgress(int percentage)
{
    if (notice != nullptr)
        notice->SetProgress(percentage);
    else if (bar != nullptr)
        bar->SetProgress(percentage);
}

void VLProgressDisplay::RemoveBar()
{
    if (notice != nullptr) {
        // The notices stay for the user to read; the popup goes when the user closes it.
        NoticeProgressWidget* popup = notice;
        // Cleared first, so HasBar no longer counts the popup and the next ShowBar starts afresh
        // while the old one may still be open.
        notice = nullptr;
        popup->FinishProgress();
    }
    if (bar == nullptr)
        return;
    bar->hide();
    delete bar;
    bar = nullptr;
}

void VLProgressDisplay::ProcessEvents()
{
    // Painting and timers go on, but mouse and key input stays queued, so a click cannot start
    // another command in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Velira
