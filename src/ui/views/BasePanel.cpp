/*
 * Unfolds a panel's icons when the pointer enters and folds them when it leaves, as far as the
 * panel's kind allows. The hover handlers call SetExpanded, which sets which icons react and
 * leaves the motion to AnimateExpand, a hook that is empty in the base. ApplyExpanded settles
 * visibility, rectangle and the expanded flag. The order of the icon list decides the places in
 * the row.
 */
#include "ui/views/BasePanel.h"

#include "engine/avatar/Avatar.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "ui/views/BaseIcon.h"

#include <QtGui/QAction>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>

using namespace Velira;

BasePanel::BasePanel(QGraphicsScene* ownerScene, int panelKind) : kind(panelKind), scene(ownerScene)
{
    // Qt counts a pointer over a child item as over its parent too, so the panel is entered
    // through its icons although its own area is empty.
    setAcceptHoverEvents(true);
    setFlag(ItemIsPanel);
}

BasePanel::~BasePanel() = default;

void BasePanel::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverEnterEvent(event);
    SetExpanded(true);
}

void BasePanel::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverLeaveEvent(event);
    SetExpanded(false);
}

void BasePanel::AddIcon(BaseIcon* icon)
{
    if (icon != nullptr && !icon->GetPixmap().isNull())
        icons.push_back(icon);
}

void BasePanel::SetAllIconsVisible(bool visible)
{
    for (BaseIcon* icon : icons)
        icon->setVisible(visible);
    expanded = visible;
}

void BasePanel::SetHeadIconVisible(bool visible)
{
    for (BaseIcon* icon : icons)
        if (icon->head)
            icon->setVisible(visible);
}

void BasePanel::SetPanelShown(bool shown)
{
    // The head's visibility has to be set first: IsPointerOver counts only visible icons, and
    // MoveIconsBehindHead stops at a hidden head.
    SetHeadIconVisible(shown);
    if (shown && IsPointerOver()) {
        SetExpanded(true);
        return;
    }
    ApplyExpanded(false);
    // The head shows again whether the panel can unfold now.
    if (shown)
        SetIconsInteractive(IsKindAvailable(kind), IsKindEnabled(kind));
}

bool BasePanel::IsPointerOver() const
{
    return isUnderMouse() || std::any_of(icons.begin(), icons.end(), [](const BaseIcon* icon) {
               return icon->isVisible() && icon->isUnderMouse();
           });
}

void BasePanel::ApplyExpanded(bool value)
{
    for (BaseIcon* icon : icons)
        if (!icon->head)
            icon->setVisible(value);
    SetPanelRect(ComputeLayoutRect(value));
    // The new rectangle is in place by now, but the expanded flag still holds the old value while
    // this hook runs.
    AnimateBackground(value);
    expanded = value;
    update();
}

void BasePanel::MoveIconsBehindHead(bool expand, int spacing,
                                    const std::function<void(BaseIcon&, const QPointF&)>& move)
{
    int x = 0;
    int y = 0;
    for (BaseIcon* icon : icons) {
        if (icon->head) {
            if (!icon->isVisible())
                return;
            continue;
        }
        // Places add up from the head's corner: icons 28 wide with a spacing of 4 go to x 32, 64
        // and 96. A column ignores the spacing and goes to y 28, 56 and 84.
        if (expand) {
            if (vertical)
                y += icon->height;
            else
                x += spacing + icon->width;
            move(*icon, QPointF(x, y));
        } else {
            move(*icon, QPointF(0, 0));
        }
    }
    ApplyExpanded(expand);
    update();
}

void BasePanel::SetPanelRect(const QRectF& rect)
{
    prepareGeometryChange();
    panelRect = rect;
}

void BasePanel::SetIconsInteractive(const bool& value, const bool& headValue)
{
    // The head reacts if either value is true, the other icons only if the first one is.
    for (BaseIcon* icon : icons)
        icon->interactive = icon->head && headValue ? true : value;
}

void BasePanel::SetExpanded(const bool& value)
{
    const bool available = IsKindAvailable(kind);
    const bool enabled = IsKindEnabled(kind);
    SetIconsInteractive(available, enabled);
    if (enabled)
        AnimateExpand(value);
}

BaseIcon* BasePanel::FindIcon(const QAction* action) const
{
    for (BaseIcon* icon : icons)
        if (icon->GetAction() == action)
            return icon;
    return nullptr;
}

// The first icon alone gives the folded size. Four icons of 28 by 28 unfold to 112 by 28 in a row,
// or 28 by 112 in a column.
QRectF BasePanel::ComputeLayoutRect(bool expandedLayout) const
{
    if (icons.isEmpty())
        return QRectF();
    qreal w = icons.front()->boundingRect().width();
    qreal h = icons.front()->boundingRect().height();
    if (expandedLayout) {
        for (int i = 1; i < icons.size(); ++i) {
            if (vertical)
                h += icons[i]->boundingRect().height();
            else
                w += icons[i]->boundingRect().width();
        }
    }
    return QRectF(0, 0, static_cast<int>(w), static_cast<int>(h));
}

BaseIcon* BasePanel::GetHeadIcon() const
{
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        if ((*it)->head)
            return *it;
    return nullptr;
}

bool BasePanel::IsKindAvailable(const int& askedKind) const
{
    if (askedKind == AvatarPanel)
        return Avatar::Instance().GetCurrentAvatarRoot() != nullptr;
    if (askedKind == UnconditionalPanel)
        return true;
    // A kind other than the two above is judged as the garment's: tools 12 and 17 leave it
    // available, 13 to 16 do not.
    const int tool = MatMesh::currentToolId;
    return Library::GetClothController() != nullptr && (tool < 13 || tool > 16);
}

void BasePanel::FollowKindState()
{
    // The state is 0 or 1, so the initial -1 differs from both and the first call repaints.
    const int state = IsKindEnabled(kind) ? 1 : 0;
    if (state == drawnKindState)
        return;
    drawnKindState = state;
    for (BaseIcon* icon : icons)
        icon->update();
}

void BasePanel::RefreshScene()
{
    if (scene != nullptr)
        scene->update();
}
