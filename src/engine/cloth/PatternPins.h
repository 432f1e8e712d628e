#pragma once

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// Visits every pin of the pattern: its own list first, then its outline lines' lists in order.
template <typename Visit>
void ForEachPatternPin(Pattern& pattern, Visit visit)
{
    if (pattern.Pins != nullptr) {
        for (Pin* pin : *pattern.Pins) {
            if (pin != nullptr)
                visit(*pin);
        }
    }
    for (Line* line : pattern.m_LineList) {
        if (line == nullptr)
            continue;
        for (Pin* pin : line->m_Pins) {
            if (pin != nullptr)
                visit(*pin);
        }
    }
}

} // namespace Velira
