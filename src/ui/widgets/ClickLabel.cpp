/*
 * Turns a mouse press into clicked() and skips QLabel's own press handling, such as text
 * selection.
 */
#include "ui/widgets/ClickLabel.h"

#include <QtGui/QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    connect(this, &ClickLabel::clicked, this, &ClickLabel::labelClicked);
}

void ClickLabel::labelClicked() {}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}
