/*
 * Draws an action's icon as a scene item and passes clicks back to that action. The action's
 * toggled and changed signals ask for a repaint, and paint then picks the picture from the
 * action's state, the pointer flags and the parent panel's kind. The item is cached, so a new
 * state shows only after update(). Animations are made on request and have to exist before a
 * starter can run them.
 */
#include "ui/views/BaseIcon.h"

#include "engine/core/Messages.h"
#include "ui/views/BasePanel.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneMouseEvent>

using namespace Velira;

BaseIcon::BaseIcon(QGraphicsItem* parent, QAction* boundAction) : QGraphicsObject(parent)
{
    // Init comes first because SetAction makes a picture of the size that Init reads from the
    // shared style.
    Init();
    SetAction(boundAction);
}

BaseIcon::~BaseIcon()
{
    if (posAnimation != nullptr)
        posAnimation->deleteLater();
    if (scaleAnimation != nullptr)
        scaleAnimation->deleteLater();
}

void BaseIcon::Init()
{
    setAcceptHoverEvents(true);
    setFlag(ItemIsSelectable);
    setCacheMode(DeviceCoordinateCache);
    const QSizeF size = g_colorAndStyleSheet.BaseIconSize;
    width = static_cast<int>(size.width());
    height = static_cast<int>(size.height());
}

void BaseIcon::SetAction(QAction* boundAction)
{
    // A null action ends the setup here: the icon keeps its null pixmap, and BasePanel::AddIcon
    // leaves such an icon out.
    if (!vlAssert(boundAction != nullptr, __FILE__, __LINE__))
        return;
    action = boundAction;
    setToolTip(action->toolTip());
    UpdatePixmap();
    OnChangeIconState(action->isChecked());
    connect(action, &QAction::toggled, this, &BaseIcon::OnChangeIconState);
    // The picture is cached: an action enabled or disabled draws it anew.
    connect(action, &QAction::changed, this, [this] { update(); });
}

void BaseIcon::UpdatePixmap()
{
    // The target rectangle is also the bounding rectangle, and Qt has to be told before that
    // changes.
    prepareGeometryChange();
    pixmap = action != nullptr ? action->icon().pixmap(QSize(width, height), QIcon::Normal, QIcon::Off) : QPixmap();
    targetRect = QRect(0, 0, width, height);
    sourceRect = targetRect;
}

void BaseIcon::CreatePosAnimation()
{
    if (posAnimation == nullptr)
        posAnimation = new QPropertyAnimation(this, "pos", this);
}

void BaseIcon::CreateScaleAnimation()
{
    if (scaleAnimation == nullptr)
        scaleAnimation = new QPropertyAnimation(this, "scale", this);
}

void BaseIcon::Animate(QPropertyAnimation* animation, const QVariant& from, const QVariant& to, int milliseconds,
                       QEasingCurve::Type curve)
{
    // start() does nothing on an animation that is already running, so without the stop a new move
    // would not begin from its own start.
    animation->stop();
    animation->setDuration(milliseconds);
    animation->setEasingCurve(curve);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

void BaseIcon::MoveTo(const QPointF& point, int milliseconds)
{
    if (vlAssert(posAnimation != nullptr, __FILE__, __LINE__))
        Animate(posAnimation, pos(), point, milliseconds, QEasingCurve::OutBounce);
}

void BaseIcon::MoveToLinear(const QPointF& point, int milliseconds)
{
    if (vlAssert(posAnimation != nullptr, __FILE__, __LINE__))
        Animate(posAnimation, pos(), point, milliseconds, QEasingCurve::Linear);
}

void BaseIcon::FlyOut(const QPointF& point)
{
    if (!vlAssert(posAnimation != nullptr && scaleAnimation != nullptr, __FILE__, __LINE__))
        return;
    // Scaling is about the top left corner, so the start is shifted by half the size to let the
    // icon grow around its centre. At 28 by 28 and scale 0.5 it is 14 wide and sits 7 from its
    // place: the centre is at 14, as at full size. Both animations need the same time and curve
    // for this.
    Animate(posAnimation, point + QPointF(width / 2, height / 2), point, 600, QEasingCurve::OutBounce);
    Animate(scaleAnimation, QPointF(0, 0), QPointF(1, 1), 600, QEasingCurve::OutBounce);
    storedScale = QPointF(1, 1);
}

void BaseIcon::FlyIn(const QPointF& point)
{
    if (!vlAssert(posAnimation != nullptr && scaleAnimation != nullptr, __FILE__, __LINE__))
        return;
    Animate(posAnimation, pos(), point, 200, QEasingCurve::OutBounce);
    Animate(scaleAnimation, QPointF(1, 1), QPointF(0, 0), 200, QEasingCurve::OutBounce);
    storedScale = QPointF(0, 0);
}

void BaseIcon::SlideTo(const QPointF& point)
{
    if (vlAssert(posAnimation != nullptr, __FILE__, __LINE__))
        Animate(posAnimation, pos(), point, 250, QEasingCurve::Linear);
}

void BaseIcon::SetScaleValue(const QPointF& value)
{
    // The animation writes every step; the stored value is the end its starter set.
    setTransform(QTransform::fromScale(value.x(), value.y()));
}

QRectF BaseIcon::boundingRect() const
{
    return QRectF(targetRect);
}

void BaseIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    auto* panel = dynamic_cast<BasePanel*>(parentItem());
    const bool kindOK = panel != nullptr && panel->IsKindEnabled(panel->GetKind());
    const bool checked = action != nullptr && action->isChecked();
    const bool enabled = action != nullptr && action->isEnabled();
    const QSize size(width, height);
    const QIcon icon = action != nullptr ? action->icon() : QIcon();
    // Under the pointer the picture is a live one only if the action is enabled and so is the
    // panel's kind; icons of a check panel do without the kind. An icon that is pressed but not
    // hovered takes neither branch and keeps the picture last drawn.
    if (hovered) {
        if ((kindOK || dynamic_cast<CheckIconPanel*>(panel) != nullptr) && enabled)
            pixmap = icon.pixmap(size, pressed ? QIcon::Selected : QIcon::Active, checked ? QIcon::On : QIcon::Off);
        else
            pixmap = icon.pixmap(size, QIcon::Disabled, QIcon::On);
    } else if (!pressed) {
        if (panel == nullptr) {
            pixmap =
                enabled ? icon.pixmap(size, QIcon::Normal, QIcon::On) : icon.pixmap(size, QIcon::Disabled, QIcon::Off);
        } else if (enabled) {
            pixmap = icon.pixmap(size, kindOK ? QIcon::Normal : QIcon::Disabled, checked ? QIcon::On : QIcon::Off);
            panel->SetEnabledState(kindOK);
        } else {
            pixmap = icon.pixmap(size, QIcon::Disabled, QIcon::Off);
        }
    }
    painter->drawPixmap(targetRect, pixmap, sourceRect);
}

void BaseIcon::OnChangeIconState(bool checked)
{
    // Only a checked icon reorders its group; an unchecked one, like an icon of another panel,
    // goes to the second branch, which just asks for a repaint.
    if (auto* group = dynamic_cast<GroupIconPanel*>(parentItem()); group != nullptr && checked) {
        group->UpdateSelection();
        group->MoveSelectedToFront();
        if (!group->frameExpanded)
            group->ApplyExpanded(false);
    } else if (auto* panel = dynamic_cast<BasePanel*>(parentItem())) {
        panel->RefreshScene();
    }
    update();
}

void BaseIcon::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (!interactive)
        return;
    hovered = true;
    update();
    QGraphicsObject::hoverEnterEvent(event);
}

void BaseIcon::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!interactive)
        return;
    hovered = false;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

// A panel without a head, or whose head has no position animation, has nothing that could be
// sliding, so its icons take the pointer.
bool BaseIcon::TakesPointer() const
{
    auto* panel = dynamic_cast<BasePanel*>(parentItem());
    if (!interactive || panel == nullptr)
        return false;
    const BaseIcon* headIcon = panel->GetHeadIcon();
    return headIcon == nullptr || headIcon->posAnimation == nullptr ||
           headIcon->posAnimation->state() != QAbstractAnimation::Running;
}

void BaseIcon::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!TakesPointer()) {
        event->ignore();
        return;
    }
    pressed = true;
    update();
    // Accepting the press makes this item the mouse grabber, so the release arrives here even if
    // the pointer has left the icon.
    event->accept();
}

void BaseIcon::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!TakesPointer()) {
        event->ignore();
        return;
    }
    pressed = false;
    const QPointF at = event->scenePos();
    const QPointF corner = scenePos();
    const QSizeF size = boundingRect().size();
    // The release can come from anywhere, so the pointer has to be on the icon still, edges
    // included: at scene x 100 an icon 28 wide takes 100 to 128. Dragging off before letting go
    // triggers nothing.
    if (action != nullptr && at.x() >= corner.x() && at.x() <= corner.x() + size.width() && at.y() >= corner.y() &&
        at.y() <= corner.y() + size.height())
        action->trigger();
    update();
}
