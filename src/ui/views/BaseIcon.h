#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

class QAction;
class QPropertyAnimation;

// One icon of an overlay panel of the 3D window: it mirrors a main-window action (its tool tip, its
// icon in the action's enabled and checked state) and triggers it when clicked. Its panel unfolds
// and folds it with the position and scale animations the panel's creator gives it.
class BaseIcon : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)
    // The item's transform as a pure scale by (x, y); reading gives the scale last stored.
    Q_PROPERTY(QPointF scale READ GetScaleValue WRITE SetScaleValue)
public:
    BaseIcon(QGraphicsItem* parent, QAction* action);
    ~BaseIcon() override;

    void SetAction(QAction* action);
    QAction* GetAction() const { return action; }
    // The action icon's picture at the icon's size, mode Normal, state Off.
    void UpdatePixmap();
    const QPixmap& GetPixmap() const { return pixmap; }

    void CreatePosAnimation();
    void CreateScaleAnimation();
    QPropertyAnimation* GetPosAnimation() const { return posAnimation; }
    QPropertyAnimation* GetScaleAnimation() const { return scaleAnimation; }

    // Animation starters; each needs the animation it drives.
    void MoveTo(const QPointF& point, int milliseconds);
    void MoveToLinear(const QPointF& point, int milliseconds);
    void FlyOut(const QPointF& point);
    void FlyIn(const QPointF& point);
    void SlideTo(const QPointF& point);

    // Runs the animation from one value to another over the time with the curve.
    static void Animate(QPropertyAnimation* animation, const QVariant& from, const QVariant& to, int milliseconds,
                        QEasingCurve::Type curve);

    QPointF GetScaleValue() const { return storedScale; }
    void SetScaleValue(const QPointF& value);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool hovered = false;
    bool pressed = false;
    // Stays visible while its panel is folded.
    bool head = false;
    bool interactive = true;
    int width = 28;
    int height = 28;

public slots:
    void OnChangeIconState(bool checked);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void Init();
    // Presses and releases count only on a panel's icon while the panel's head is not sliding.
    bool TakesPointer() const;

    QAction* action = nullptr;
    QPixmap pixmap;
    QRect targetRect;
    QRect sourceRect;
    QPropertyAnimation* posAnimation = nullptr;
    QPropertyAnimation* scaleAnimation = nullptr;
    QPointF storedScale{1, 1};
};
