#include "ui/views/CheckIconPanel.h"

#include "ui/views/BaseIcon.h"
#include "ui/widgets/ColorAndStyleSheet.h"

CheckIconPanel::CheckIconPanel(QGraphicsScene* ownerScene, int panelKind) : BasePanel(ownerScene, panelKind) {}

void CheckIconPanel::AnimateExpand(bool expand)
{
    const int spacing = static_cast<int>(Velira::g_colorAndStyleSheet.BaseIconSpacingValue);
    int x = 0;
    int y = 0;
    for (BaseIcon* icon : icons) {
        if (icon->head) {
            // A hidden head means the whole panel is hidden (while pictures are taken).
            if (!icon->isVisible())
                return;
            continue;
        }
        if (expand) {
            if (vertical)
                y += icon->height;
            else
                x += spacing + icon->width;
            icon->FlyOut(QPointF(x, y));
        } else {
            icon->FlyIn(QPointF(0, 0));
        }
    }
    ApplyExpanded(expand);
    update();
}
