#include "ui/widgets/PlugIn.h"

#include <array>
#include <initializer_list>

namespace Velira {

namespace {

std::array<bool, PlugIn::kCount> MakeShippedSwitches()
{
    std::array<bool, PlugIn::kCount> on{};
    on.fill(true);
    for (int off : {0, 1, 2, 3, 4, 5, 6, 9, 13, 16, 17, 18, 20, 21, 24, 27, 32, 34, 35, 36, 38, 43, 64})
        on[std::size_t(off)] = false;
    for (int off = 47; off <= 60; ++off)
        on[std::size_t(off)] = false;
    return on;
}

std::array<bool, PlugIn::kCount>& Switches()
{
    static std::array<bool, PlugIn::kCount> switches = MakeShippedSwitches();
    return switches;
}

} // namespace

bool PlugIn::IsOn(int index)
{
    return index >= 0 && index < kCount && Switches()[std::size_t(index)];
}

void PlugIn::SetOn(int index, bool on)
{
    if (index >= 0 && index < kCount)
        Switches()[std::size_t(index)] = on;
}

} // namespace Velira
