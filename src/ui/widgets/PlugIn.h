#pragma once

namespace Velira {

// The main window's feature switches, addressed by index. The table starts as the program ships:
// every switch on except the features this build does not offer. Pages read the switches when they
// are built, so a part of a page behind a switch that is off is never created.
class PlugIn
{
public:
    static constexpr int kCount = 65;
    // The pattern page's switches.
    static constexpr int kPressure = 12;
    static constexpr int kGrainDirection = 32;
    static constexpr int kSeamTaping = 48;
    static constexpr int kBondSkive = 53;

    // False for an index outside the table.
    static bool IsOn(int index);
    // Nothing for an index outside the table.
    static void SetOn(int index, bool on);
};

} // namespace Velira
