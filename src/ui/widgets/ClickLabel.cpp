#include "ui/widgets/ClickLabel.h"

#include <QtGui/QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
