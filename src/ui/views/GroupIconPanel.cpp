/*
 * Lays out a panel of exclusive choices over a nine-piece frame and keeps the chosen icon at the
 * front. UpdateSelection finds the checked action and records the old and the new head,
 * MoveSelectedToFront then swaps the two on screen, and ReorderIcons brings the list into the same
 * order and sets both indices back to 0. AnimateBackground stretches and slides the frame pieces
 * built by BuildBackground, which must have run first.
 */
#include "ui/views/GroupIconPanel.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/GroupIconBackgroundImage.h"

#include <QtGui/QAction>
#include <QtWidgets/QGraphicsScene>

using namespace Velira;

GroupIconPanel::GroupIconPanel(QGraphicsScene* ownerScene, int panelKind) : BasePanel(ownerScene, panelKind) {}

void GroupIconPanel::AnimateExpand(bool expand)
{
    // The choices lie edge to edge.
    MoveIconsBehindHead(expand, 0, [expand](BaseIcon& icon, const QPointF& place) {
        // Unfolding takes 500 ms, folding half of that and along a straight course.
        if (expand)
            icon.MoveTo(place, 500);
        else
            icon.MoveToLinear(place, 250);
    });
}

void GroupIconPanel::BuildBackground(QGraphicsScene* target)
{
    // Row by row from the top left: index % 3 is the column and index / 3 the row.
    // AnimateBackground chooses its pieces by this order.
    static const char* const kImages[] = {"Frame_Left_Top",    "Frame_Center_Top",    "Frame_Right_Top",
                                          "Frame_Left",        "Frame_Center",        "Frame_Right",
                                          "Frame_Left_Bottom", "Frame_Center_Bottom", "Frame_Right_Bottom"};
    for (int i = 0; i < 9; ++i) {
        auto* piece = new GroupIconBackgroundImage(
            this, QStringLiteral(":/VeliraRuzivodi/Resources/IconIn3D/%1.svg").arg(QLatin1String(kImages[i])), i);
        pieces.push_back(piece);
        // A piece whose parent is already in the scene is in it too and needs no adding.
        if (target != nullptr && piece->scene() != target)
            target->addItem(piece);
    }
    const auto w = [&](int i) { return pieces[i]->boundingRect().width(); };
    const auto h = [&](int i) { return pieces[i]->boundingRect().height(); };
    // Each piece starts where its neighbours' unscaled pictures end. With a left corner 10 wide
    // and a top centre 40 wide, the top row begins at 0, 10 and 50.
    const qreal wLT = w(0), hLT = h(0), wCT = w(1), wC = w(4), hC = h(4), hL = h(3), wCB = w(7);
    const QPointF offsets[9] = {{0, 0},        {wLT, 0},        {wLT + wCT, 0},
                                {0, hLT},      {wLT, hLT},      {wLT + wC, hLT},
                                {0, hLT + hL}, {wLT, hLT + hC}, {wLT + wCB, hLT + hC}};
    for (int i = 0; i < 9; ++i)
        pieces[i]->moveBy(offsets[i].x(), offsets[i].y());
}

int GroupIconPanel::GetPieceExtent(int index, bool alongHeight) const
{
    // An unknown index counts as no extent, so a caller that divides by the result must test for
    // 0.
    if (index < 0 || index >= pieces.size())
        return 0;
    const QRectF rect = pieces[index]->boundingRect();
    return static_cast<int>(alongHeight ? rect.height() : rect.width());
}

void GroupIconPanel::AnimateBackground(bool expand)
{
    // A repeated call for the same state would stretch the pieces again from the start, so it is
    // dropped; so is a call before the nine pieces exist.
    if (expand == frameExpanded || pieces.size() != 9)
        return;
    const QRectF full = ComputeLayoutRect(true);
    // The centre must fill the unfolded length less two corners, both taken to be as large as
    // piece 0. For a length of 200, corners of 10 and a centre of 30 the factor is (200 - 20) / 30
    // = 6.
    const qreal length = vertical ? full.height() : full.width();
    const int centre = GetPieceExtent(4, vertical);
    // A frame picture that did not load has no extent to stretch by.
    const qreal s = centre > 0 ? (length - 2 * GetPieceExtent(0, vertical)) / centre : 1.0;
    const QPointF scale = vertical ? QPointF(1, s) : QPointF(s, 1);
    for (GroupIconBackgroundImage* piece : pieces) {
        const int index = piece->GetPieceIndex();
        const bool middle = vertical ? (index >= 3 && index <= 5) : (index % 3 == 1);
        const bool far = vertical ? index >= 6 : index % 3 == 2;
        if (middle) {
            if (expand)
                piece->ScaleTo(scale);
            else
                piece->ScaleBack(scale);
        } else if (far) {
            // The end is measured from panelRect as it stands at this call, not from the full
            // layout above.
            QPointF end = piece->pos();
            if (vertical)
                end.setY(panelRect.height() - piece->boundingRect().height());
            else
                end.setX(panelRect.width() - piece->boundingRect().width());
            piece->MoveBetween(piece->pos(), end, expand);
        }
    }
    frameExpanded = expand;
}

void GroupIconPanel::UpdateSelection()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    const bool videoShown = frame != nullptr && frame->IsVideoCaptureVisible();
    for (int i = 0; i < icons.size(); ++i) {
        BaseIcon* icon = icons[i];
        if (icon->GetAction() != nullptr && icon->GetAction()->isChecked()) {
            // The old head is kept for the swap. A second call with the same choice makes both
            // indices equal, and MoveSelectedToFront then does nothing.
            previousIndex = currentIndex;
            currentIndex = i;
            icon->head = true;
            icon->setZValue(2);
            if (!videoShown) {
                icon->setVisible(true);
                icon->update();
            }
        } else {
            icon->head = false;
            icon->setZValue(0);
        }
    }
}

void GroupIconPanel::MoveSelectedToFront()
{
    if (currentIndex == previousIndex || icons.isEmpty() || currentIndex >= icons.size() ||
        previousIndex >= icons.size())
        return;
    BaseIcon* current = icons[currentIndex];
    BaseIcon* previous = icons[previousIndex];
    // Both places are read before either icon starts to slide, since each one's target is the
    // other's place.
    const QPointF c = current->pos();
    const QPointF p = previous->pos();
    if (vertical) {
        previous->SlideTo(QPointF(0, c.y()));
        current->SlideTo(QPointF(0, p.y()));
    } else {
        previous->SlideTo(QPointF(c.x(), 0));
        current->SlideTo(QPointF(p.x(), 0));
    }
    ReorderIcons();
}

void GroupIconPanel::ReorderIcons()
{
    if (icons.isEmpty() || currentIndex >= icons.size() || previousIndex >= icons.size()) {
        currentIndex = previousIndex = 0;
        return;
    }
    // The chosen icon goes first and the old head takes the slot it left; the rest keep their
    // order. With A B C D, old head 0 and choice 2, the result is C B A D.
    QList<BaseIcon*> order{icons[currentIndex]};
    for (int i = 0; i < icons.size(); ++i) {
        if (i == currentIndex && currentIndex != previousIndex)
            order.push_back(icons[previousIndex]);
        else if (i != previousIndex && i != currentIndex)
            order.push_back(icons[i]);
    }
    icons = order;
    // The head is now the first icon, so both indices point at it.
    currentIndex = previousIndex = 0;
}

void GroupIconPanel::SetBackgroundVisible(bool value)
{
    for (GroupIconBackgroundImage* piece : pieces) {
        // Visibility and the shown flag change together, because paint checks the flag by itself.
        piece->setVisible(value);
        piece->shown = value;
        piece->update();
    }
}

void GroupIconPanel::SetPanelShown(bool shown)
{
    // The frame and every choice go and come together. Shown again, the panel unfolds: the styles
    // stand side by side after the picture until the pointer has passed over them and left.
    SetBackgroundVisible(shown);
    SetAllIconsVisible(shown);
    SetExpanded(shown);
}
