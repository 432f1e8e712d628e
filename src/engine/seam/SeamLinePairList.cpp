#include "engine/core/SeamLinePairList.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>

namespace Velira {

bool SeamLinePairList::AreAllValid(bool ratio) const
{
    if (empty())
        return false;
    return std::all_of(begin(), end(), [ratio](const SeamLinePair* pair) {
        return pair != nullptr && pair->IsValidPair(false, ratio);
    });
}

bool SeamLinePairList::OverlapsLine(const SeamLine& line) const
{
    for (std::size_t i = 0; i + 1 < size(); ++i) {
        const SeamLinePair* pair = (*this)[i];
        if (pair != nullptr && (line.Overlaps(&pair->first, false) || line.Overlaps(&pair->second, false)))
            return true;
    }
    return false;
}

bool SeamLinePairList::FindSecondLineOnShape(const Shape2D* shape, bool& forward, bool skipLast) const
{
    const std::size_t count = skipLast && !empty() ? size() - 1 : size();
    for (std::size_t i = 0; i < count; ++i) {
        const SeamLinePair* pair = (*this)[i];
        if (pair != nullptr && pair->second.IsValid(false) && pair->second.shape == shape) {
            forward = pair->second.isForward;
            return true;
        }
    }
    return false;
}

void SeamLinePairList::HighlightAt(const Shape2D* shape, const vec2& point, float x, float radius)
{
    for (SeamLinePair* pair : *this) {
        if (pair != nullptr)
            pair->Unhighlight();
    }
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr || !pair->show)
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            if (line->shape == shape && line->HitTest(point, x, radius) != 0) {
                pair->Highlight();
                break;
            }
        }
    }
}

void SeamLinePairList::CollectPairsBetween(const PatternList& patterns, SeamLinePairList& out, bool selectedOnly) const
{
    const auto patternOf = [](const SeamLine& line) -> Pattern* {
        return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
    };
    const auto listed = [&patterns](const Pattern* pattern) {
        return pattern != nullptr && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr)
            continue;
        Pattern* a = patternOf(pair->first);
        Pattern* b = patternOf(pair->second);
        if (!listed(a) || !listed(b))
            continue;
        if (selectedOnly && !a->IsSelected() && !b->IsSelected())
            continue;
        out.push_back(pair);
    }
}

} // namespace Velira
