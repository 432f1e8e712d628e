#include "ui/widgets/CursorMsgLabel.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QCursor>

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

void CursorMsgLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != followTimerId) {
        QLabel::timerEvent(event);
        return;
    }
    move(QCursor::pos() + QPoint(20, 2));
}

} // namespace Velira
