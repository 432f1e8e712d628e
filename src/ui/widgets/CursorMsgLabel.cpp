#include "ui/widgets/CursorMsgLabel.h"

#include "platform/screen/Compositing.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QPainter>

namespace Velira {

CursorMsgLabel::CursorMsgLabel(QWidget* parent) : QLabel(parent)
{
    Init();
}

CursorMsgLabel::~CursorMsgLabel() = default;

void CursorMsgLabel::Init()
{
    followTimerId = 0;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QLabel {font: 10px; color: black;}"));
}

void CursorMsgLabel::SetMessage(const QString& text)
{
    if (followTimerId != 0) {
        killTimer(followTimerId);
        followTimerId = 0;
    }
    if (text.isEmpty()) {
        hide();
        return;
    }
    setText(text);
    followTimerId = startTimer(15);
    show();
}

void CursorMsgLabel::showEvent(QShowEvent* event)
{
    // Asked at every showing: a compositing manager may have started or stopped meanwhile.
    opaqueBackdrop = !WindowIsComposited(winId());
    QLabel::showEvent(event);
}

void CursorMsgLabel::paintEvent(QPaintEvent* event)
{
    // Without compositing the see-through background shows black, and the black text on it cannot
    // be read: the label then lies on the light yellow of the colour dialog's tool tips.
    if (opaqueBackdrop) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xDC));
    }
    QLabel::paintEvent(event);
}

void CursorMsgLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != followTimerId) {
        QLabel::timerEvent(event);
        return;
    }
    move(QCursor::pos() + QPoint(20, 2));
}

} // namespace Velira
