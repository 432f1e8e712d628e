#pragma once

#include "ui/views/BasePanel.h"

class GroupIconBackgroundImage;

// An overlay panel of mutually exclusive choices (a render style): the icon of the checked action
// is the head; hovering unfolds the others over a stretching nine-piece frame, and choosing one
// slides it into the head's place.
class GroupIconPanel : public BasePanel
{
    Q_OBJECT
public:
    GroupIconPanel(QGraphicsScene* scene, int kind);

    void AnimateExpand(bool expand) override;
    void MoveBy(const QPointF& offset) override { moveBy(offset.x(), offset.y()); }
    void AnimateBackground(bool expand) override;

    // The nine frame pieces, added to the scene.
    void BuildBackground(QGraphicsScene* scene);
    // The icon of the checked action becomes the head (shown, unless a video window is up).
    void UpdateSelection();
    // The new head and the old one trade places (250 ms slides), then the order follows.
    void MoveSelectedToFront();
    void ReorderIcons();
    void SetBackgroundVisible(bool value);
    // The frame goes and comes with the icons; shown again, the choices stand unfolded.
    void SetPanelShown(bool shown) override;
    // The width (height when vertical) of the frame piece.
    int GetPieceExtent(int index, bool vertical) const;

    QRectF boundingRect() const override { return panelRect; }

    QList<GroupIconBackgroundImage*> pieces;
    int currentIndex = 0;
    int previousIndex = 0;
    bool frameExpanded = false;
};
