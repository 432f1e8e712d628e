#pragma once

// The buttons of a garment: the pieces of its list that are button heads, in list order.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/pattern/piece/Pattern.h"

#include <vector>

namespace VeliraTest {

inline std::vector<Velira::ButtonHead*> ButtonsOf(const std::vector<Velira::Pattern*>& patterns)
{
    std::vector<Velira::ButtonHead*> buttons;
    for (Velira::Pattern* pattern : patterns)
        if (auto* button = dynamic_cast<Velira::ButtonHead*>(pattern))
            buttons.push_back(button);
    return buttons;
}

} // namespace VeliraTest
