/*
 * Declares a picture item whose place and scale are Qt properties, so that animations can drive
 * them by name.
 */
#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

class QPropertyAnimation;

// One of the nine pieces of a group panel's stretchable frame: the corners stay, the middle pieces
// stretch and the far pieces slide while the panel unfolds.
class GroupIconBackgroundImage : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)
    Q_PROPERTY(QPointF scale READ GetScaleValue WRITE SetScaleValue)
public:
    GroupIconBackgroundImage(QGraphicsItem* parent, const QString& imagePath, int pieceIndex);
    ~GroupIconBackgroundImage() override;

    void MoveBetween(const QPointF& start, const QPointF& end, bool expanding);
    void ScaleTo(const QPointF& scale);
    void ScaleBack(const QPointF& scale);

    QPointF GetScaleValue() const { return storedScale; }
    // Sets the transform and leaves storedScale alone, so GetScaleValue does not follow a running
    // animation. The scaling starts from the item's own origin: the top left corner stays and the
    // picture grows right and down.
    void SetScaleValue(const QPointF& value) { setTransform(QTransform::fromScale(value.x(), value.y())); }
    int GetPieceIndex() const { return pieceIndex; }
    QPropertyAnimation* GetPosAnimation() const { return posAnimation; }

    // The size of the unscaled picture, whatever the transform; the panel computes its offsets and
    // stretch factors from it.
    QRectF boundingRect() const override { return QRectF(targetRect); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool shown = true;

private:
    QPixmap pixmap;
    QRect targetRect;
    QRect sourceRect;
    QPropertyAnimation* posAnimation = nullptr;
    QPropertyAnimation* scaleAnimation = nullptr;
    int pieceIndex = 0;
    QPointF storedScale{1, 1};
};
