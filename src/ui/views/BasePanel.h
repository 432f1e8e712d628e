#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QGraphicsObject>

#include <functional>

class BaseIcon;
class QAction;
class QGraphicsScene;

// An overlay panel of the 3D (or render) window: a row of icons of which only the head shows until
// the pointer enters; its kind says when it may unfold (0 the garment's, 1 the avatar's, 2 always).
// The pointer's entering unfolds it and its leaving folds it back. The base paints nothing and does
// not animate; the check and group panels do.
class BasePanel : public QGraphicsObject
{
    Q_OBJECT
public:
    enum Kind
    {
        GarmentPanel = 0,
        AvatarPanel = 1,
        UnconditionalPanel = 2
    };

    BasePanel(QGraphicsScene* scene, int kind);
    ~BasePanel() override;

    // Icons without a picture are left out.
    virtual void AddIcon(BaseIcon* icon);
    virtual void SetAllIconsVisible(bool visible);
    virtual void SetHeadIconVisible(bool visible);
    // Hides the whole panel (while a picture of the window is taken) or shows it again. A check
    // panel comes back as the pointer left it: folded, unless the pointer rests on it.
    virtual void SetPanelShown(bool shown);
    // Shows or hides the non-head icons at once, fits the hover area and the frame.
    virtual void ApplyExpanded(bool value);
    virtual void AnimateExpand(bool /*expand*/) {}
    virtual void SetVertical(bool value) { vertical = value; }
    virtual void SetPanelRect(const QRectF& rect);
    virtual void SetKind(int value) { kind = value; }
    virtual void SetIconsInteractive(const bool& value, const bool& headValue);
    // The pointer entered (true) or left (false) the panel.
    virtual void SetExpanded(const bool& value);
    virtual void SetEnabledState(bool value) { enabledState = value; }
    virtual int GetX() const { return static_cast<int>(pos().x()); }
    virtual int GetY() const { return static_cast<int>(pos().y()); }
    virtual int GetHeight() const { return static_cast<int>(boundingRect().height()); }
    virtual int GetWidth() const { return static_cast<int>(boundingRect().width()); }
    virtual BaseIcon* FindIcon(const QAction* action) const;
    virtual QRectF ComputeLayoutRect(bool expanded) const;
    virtual BaseIcon* GetHeadIcon() const;
    virtual int GetKind() const { return kind; }
    virtual QList<BaseIcon*> GetIcons() const { return icons; }
    virtual bool IsVertical() const { return vertical; }
    virtual bool IsExpanded() const { return expanded; }
    virtual bool GetEnabledState() const { return enabledState; }
    // The garment panel while there is cloth and no cloth-vertex tool (13 to 16) is current, the
    // avatar panel while an avatar is loaded, the unconditional panel always.
    virtual bool IsKindAvailable(const int& kind) const;
    // Repaints the icons once the kind's state differs from the one they were drawn in: their
    // pictures are cached, and a garment or an avatar coming or going repaints nothing by itself.
    void FollowKindState();
    virtual bool IsKindEnabled(const int& kind) const { return IsKindAvailable(kind); }
    virtual void MoveBy(const QPointF& /*offset*/) {}
    virtual void AnimateBackground(bool /*expand*/) {}
    virtual void RefreshScene();

    // The panel itself has no area and paints nothing: its icons are its child items.
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {}

protected:
    // Whether the pointer rests on the panel or on one of its icons.
    bool IsPointerOver() const;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    // Unfolds the icons behind the head (expand) or folds them back into it: move(icon, place)
    // sends each one to its place in the unfolded row, after the icons before it (spacing apart
    // across, one below the other down a column), or to the origin when folding. A hidden head
    // means the whole panel is hidden (while pictures are taken): nothing moves then.
    void MoveIconsBehindHead(bool expand, int spacing, const std::function<void(BaseIcon&, const QPointF&)>& move);

    QList<BaseIcon*> icons;
    bool vertical = false;
    QRectF panelRect;
    int kind = GarmentPanel;
    bool expanded = false;
    bool enabledState = true;
    // The kind's state the icons were last repainted for: -1 before the first check.
    int drawnKindState = -1;
    QGraphicsScene* scene = nullptr;
};
