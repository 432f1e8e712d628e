/*
 * Groups boundary points that must become one vertex by linking each merged point to a root. Merge
 * decides whether two roots may join and which one survives, then MergeInto links them and unites
 * their member sets. SetNeighbours supplies the prev and next links that the neighbour test relies
 * on.
 */
#include "engine/pattern/line/UBP.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/UBPOnSegmentList.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

UBP::UBP(const vec2& globalPosition, Shape2D* ownerShape) : shape(ownerShape), position(globalPosition)
{
    parent = this;
    members.insert(this);
    isBoundary = IsBoundaryShape();
}

UBP* UBP::GetRoot()
{
    UBP* current = this;
    // The links are only followed, not shortened, so a point merged earlier reaches a newer root
    // through its former one.
    while (current->parent != nullptr && current->parent != current)
        current = current->parent;
    return current;
}

bool UBP::IsBoundaryShape() const
{
    return shape != nullptr && (shape->type == ElementType::PatternOutline || shape->m_IsHole);
}

bool UBP::IsNeighbourOf(UBP* other)
{
    if (!vlAssert(other != nullptr, __FILE__, __LINE__))
        return false;
    UBP* a = GetRoot();
    UBP* b = other->GetRoot();
    const auto touches = [](const UBP* group, UBP* root) {
        for (const UBP* member : group->members) {
            if (member->next != nullptr && member->next->GetRoot() == root)
                return true;
            if (member->prev != nullptr && member->prev->GetRoot() == root)
                return true;
        }
        return false;
    };
    // Both directions are checked because SetNeighbours sets links on one point only, so just one
    // group may record the contact.
    return touches(a, b) || touches(b, a);
}

void UBP::MergeInto(UBP* target)
{
    UBP* root = target->GetRoot();
    UBP* formerParent = parent;
    // Gathered before parent is overwritten below, since the former parent's flag counts as well.
    const bool boundary =
        isBoundary || (formerParent != nullptr && formerParent->isBoundary) || target->isBoundary || root->isBoundary;
    if (boundary) {
        isBoundary = true;
        if (formerParent != nullptr)
            formerParent->isBoundary = true;
        target->isBoundary = true;
        root->isBoundary = true;
    }
    parent = root;
    isShared = true;
    root->isShared = true;
    // Only this point is relinked, so it must be a root. If A holds {A, B} and joins C, then C
    // holds {A, B, C} and B reaches C through A.
    root->members.insert(members.begin(), members.end());
}

bool UBP::Merge(UBP* other)
{
    if (other == this)
        return true;
    if (IsNeighbourOf(other))
        return false;
    if (IsBoundaryShape() && other->IsBoundaryShape())
        return false;
    isMerged = true;
    other->isMerged = true;
    // Two boundary points were refused above, so in the else branch the other point is internal
    // and gives way.
    if (!IsBoundaryShape())
        MergeInto(other);
    else
        other->MergeInto(this);
    return true;
}

void UBP::SetNeighbours(UBPOnSegmentList& list)
{
    list.Renumber();
    const int span = list.FindNearestSpan(this, 0, static_cast<int>(list.size()) - 1);
    // An empty list gives span -1 and a single entry gives span 0 with nothing after it; both
    // leave prev and next unchanged.
    if (span < 0 || static_cast<std::size_t>(span) + 1 >= list.size())
        return;
    prev = list[static_cast<std::size_t>(span)]->point;
    next = list[static_cast<std::size_t>(span) + 1]->point;
}

} // namespace Velira
