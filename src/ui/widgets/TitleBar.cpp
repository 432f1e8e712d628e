/*
 * Builds the caption strip of a frameless dialog and turns mouse input on it into moves and
 * resizes of that dialog. A press stores where it happened and the dialog's geometry, and decides
 * through UpdateResizeCursor whether a top corner was caught. The moves that follow read this
 * state to resize, to move or, with the left button up, to refresh the cursor. There is no release
 * handler: resizingCorner counts only while the left button is down, and the next left press
 * settles it again.
 */
#include "ui/widgets/TitleBar.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/VLDialog.h"
#include "ui/widgets/VLIcons.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <cstdlib>

namespace Velira {

namespace {

// How close to an edge (pixels) a press counts as a corner press.
constexpr int kCornerReach = 5;

} // namespace

TitleBar::TitleBar(QWidget* parent, const QString& title, bool closeDirectly, bool resizable)
    : QWidget(parent), dialog(parent), title(title), closeDirectly(closeDirectly), resizable(resizable)
{
    // Comes first because the connects below need closeButton, which InitUi creates.
    InitUi();
    if (closeDirectly)
        connect(closeButton, &QToolButton::clicked, dialog, &QWidget::close);
    else
        connect(closeButton, &QToolButton::clicked, this, &TitleBar::XButtonClicked);
}

TitleBar::~TitleBar() = default;

void TitleBar::InitUi()
{
    VLIcons::RegisterPictures();
    setBackgroundRole(QPalette::Highlight);
    // Without tracking Qt sends moves only while a button is down, and the corner cursor could not
    // show before a press.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    outerLayout = new QHBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("TitleFrame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setMinimumHeight(25);
    frame->setStyleSheet(
        QStringLiteral("QFrame#TitleFrame {border-image: "
                       "url(:VeliraRuzivodi/Resources/Popup/pop_img_titlebar_bg.png) 1; border: 1px "
                       "transparent;}QFrame#TitleFrame QLabel {font: %1; color: %2;}")
            .arg(g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE, g_colorAndStyleSheet.VL_FONT_TITLE_NORMAL_COLOR));
    outerLayout->addWidget(frame);

    frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    leftSpacer = new QLabel(QStringLiteral(" "), frame);
    leftSpacer->setMouseTracking(true);
    frameLayout->addWidget(leftSpacer, 0, Qt::AlignLeft);

    titleLabel = new QLabel(title, frame);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frameLayout->addWidget(titleLabel);

    closeButton = new QToolButton(frame);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setMouseTracking(true);
    closeButton->setStyleSheet(
        QStringLiteral("QToolButton {background-image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_none.png); "
                       "background-repeat: none; background-position: right; padding: 0px 8px 0px 0px;}"
                       "QToolButton:hover {background-image: "
                       "url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_over.png);}"));
    frameLayout->addWidget(closeButton, 0, Qt::AlignRight);

    rightSpacer = new QLabel(QStringLiteral(" "), frame);
    rightSpacer->setFixedWidth(5);
    rightSpacer->setMouseTracking(true);
    frameLayout->addWidget(rightSpacer, 0, Qt::AlignRight);
}

void TitleBar::UpdateResizeCursor(const QPoint& globalPosition, bool leftButtonDown)
{
    if (!resizable)
        return;
    const QRect geometry = dialog->geometry();
    // Measured on both sides of the edge. QRect::right() is left + width - 1, so a dialog at x 100
    // with width 300 has its right edge at 399, and 394 to 404 count as near. The flags outlast
    // the press: mouseMoveEvent reads them to know which corner is dragged.
    nearLeft = std::abs(globalPosition.x() - geometry.left()) <= kCornerReach;
    nearRight = std::abs(globalPosition.x() - geometry.right()) <= kCornerReach;
    nearTop = std::abs(globalPosition.y() - geometry.top()) <= kCornerReach;
    // The comment balloons are never resized from their corners.
    if (qobject_cast<DialogComment*>(dialog) != nullptr)
        return;
    if (nearLeft && nearTop) {
        setCursor(Qt::SizeFDiagCursor);
        if (leftButtonDown)
            resizingCorner = true;
    } else if (nearRight && nearTop) {
        setCursor(Qt::SizeBDiagCursor);
        if (leftButtonDown)
            resizingCorner = true;
    } else {
        setCursor(Qt::ArrowCursor);
        if (leftButtonDown)
            resizingCorner = false;
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    pressPosition = event->position().toPoint();
    // In dialog coordinates, so that the global position minus this point is the dialog's new
    // corner: pressed at (40, 10) and dragged to (200, 90), the dialog goes to (160, 80).
    pressPositionInParent = mapTo(dialog, pressPosition);
    parentGeometryAtPress = dialog->geometry();
    UpdateResizeCursor(event->globalPosition().toPoint(), event->buttons().testFlag(Qt::LeftButton));
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const bool leftDown = event->buttons().testFlag(Qt::LeftButton);
    if (leftDown && resizingCorner && resizable) {
        const QPoint delta = event->position().toPoint() - pressPosition;
        const QRect geometry = dialog->geometry();
        if (nearTop && nearLeft) {
            // The strip travels with the left and top edges, so delta is the step since the last
            // move and is applied to the current size. Right edge 499, width 400, mouse 20 to the
            // left: the width becomes 420 and x becomes 499 - 420 + 1 = 80.
            dialog->resize(geometry.width() - delta.x(), geometry.height() - delta.y());
            // The bottom-right corner stays; the size is what the dialog accepted.
            dialog->move(geometry.right() - dialog->width() + 1, geometry.bottom() - dialog->height() + 1);
        } else if (nearTop && nearRight) {
            // Here the left edge stands still, so delta.x() counts from the press and is added to
            // the width at the press: 30 and then 35 pixels on a width of 400 give 430 and 435.
            // The height still goes by steps, because the top edge moves.
            dialog->resize(parentGeometryAtPress.width() + delta.x(), geometry.height() - delta.y());
            dialog->move(parentGeometryAtPress.left(), geometry.bottom() - dialog->height() + 1);
        }
    } else if (leftDown && dialog->graphicsProxyWidget() != nullptr) {
        // A dialog inside a graphics item lives in scene coordinates, not on the screen: it follows
        // the mouse by how far the mouse left the press point.
        dialog->move(dialog->pos() + event->position().toPoint() - pressPosition);
    } else if (leftDown) {
        dialog->move(event->globalPosition().toPoint() - pressPositionInParent);
    } else {
        UpdateResizeCursor(event->globalPosition().toPoint(), false);
    }
}

void TitleBar::leaveEvent(QEvent* /*event*/)
{
    // Gives up a corner cursor set during the hover, so it does not linger on the strip.
    unsetCursor();
}

} // namespace Velira
