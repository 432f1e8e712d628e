/*
 * Draws one picture as a scene item and moves or stretches it with two property animations that
 * act on the item itself. Unfolding takes 400 ms with a bounce, folding 100 ms at an even pace.
 */
#include "ui/views/GroupIconBackgroundImage.h"

#include "ui/views/BaseIcon.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>

GroupIconBackgroundImage::GroupIconBackgroundImage(QGraphicsItem* parent, const QString& imagePath, int index)
    : QGraphicsObject(parent), pixmap(imagePath), pieceIndex(index)
{
    targetRect = QRect(0, 0, pixmap.width(), pixmap.height());
    sourceRect = targetRect;
    // The painted picture is cached, so a change of shown appears only after update().
    setCacheMode(DeviceCoordinateCache);
    posAnimation = new QPropertyAnimation(this, "pos", this);
    scaleAnimation = new QPropertyAnimation(this, "scale", this);
}

GroupIconBackgroundImage::~GroupIconBackgroundImage()
{
    posAnimation->deleteLater();
    scaleAnimation->deleteLater();
}

void GroupIconBackgroundImage::MoveBetween(const QPointF& start, const QPointF& end, bool expanding)
{
    BaseIcon::Animate(posAnimation, start, end, expanding ? 400 : 100,
                      expanding ? QEasingCurve::OutBounce : QEasingCurve::Linear);
}

void GroupIconBackgroundImage::ScaleTo(const QPointF& scale)
{
    BaseIcon::Animate(scaleAnimation, QPointF(1, 1), scale, 400, QEasingCurve::OutBounce);
    // The animation writes its steps to the transform alone, so the end value is stored here for
    // readers of the scale property.
    storedScale = scale;
}

void GroupIconBackgroundImage::ScaleBack(const QPointF& scale)
{
    BaseIcon::Animate(scaleAnimation, scale, QPointF(1, 1), 100, QEasingCurve::Linear);
    storedScale = QPointF(1, 1);
}

void GroupIconBackgroundImage::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (shown)
        painter->drawPixmap(targetRect, pixmap, sourceRect);
}
