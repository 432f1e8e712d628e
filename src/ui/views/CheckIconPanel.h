#pragma once

#include "ui/views/BasePanel.h"

// An overlay panel of independent toggles: hovering makes the other icons fly out of the head one
// after the other, leaving folds them back into it.
class CheckIconPanel : public BasePanel
{
    Q_OBJECT
public:
    CheckIconPanel(QGraphicsScene* scene, int kind);

    void AnimateExpand(bool expand) override;
    void MoveBy(const QPointF& offset) override { moveBy(offset.x(), offset.y()); }

    QRectF boundingRect() const override { return panelRect; }
};
