#include "engine/pattern/line/SegmentEdge.h"

#include "engine/pattern/line/UBP.h"

namespace Velira {

UBP* SegmentEdge::GetStartRoot() const
{
    return startPoint != nullptr ? startPoint->GetRoot() : nullptr;
}

UBP* SegmentEdge::GetEndRoot() const
{
    return endPoint != nullptr ? endPoint->GetRoot() : nullptr;
}

vec2 SegmentEdge::GetStart() const
{
    const UBP* root = GetStartRoot();
    return root != nullptr ? root->position : start;
}

vec2 SegmentEdge::GetEnd() const
{
    const UBP* root = GetEndRoot();
    return root != nullptr ? root->position : end;
}

} // namespace Velira
