/*
 * Hands MoveIconsBehindHead the icon spacing as a whole number, any fraction cut off, and a
 * callback that turns the expand flag into FlyOut or FlyIn for an icon and its place.
 */
#include "ui/views/CheckIconPanel.h"

#include "ui/views/BaseIcon.h"
#include "ui/widgets/ColorAndStyleSheet.h"

CheckIconPanel::CheckIconPanel(QGraphicsScene* ownerScene, int panelKind) : BasePanel(ownerScene, panelKind) {}

void CheckIconPanel::AnimateExpand(bool expand)
{
    MoveIconsBehindHead(expand, static_cast<int>(Velira::g_colorAndStyleSheet.BaseIconSpacingValue),
                        [expand](BaseIcon& icon, const QPointF& place) {
                            if (expand)
                                icon.FlyOut(place);
                            else
                                icon.FlyIn(place);
                        });
}
