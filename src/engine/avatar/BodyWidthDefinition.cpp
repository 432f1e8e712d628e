/*
 * Builds the default list of avatar girths and widths from a fixed table of names and millimetre
 * ranges.
 */
#include "engine/avatar/BodyWidthDefinition.h"

#include <iterator>

namespace Velira {

std::vector<BodyWidthDefinition> BodyWidthDefinition::Defaults()
{
    struct Entry
    {
        const char* name;
        float min;
        float max;
    };
    // Row order matters: row n describes entry n of Body's width table, from Head at 0 to Foot at
    // 16, as its named accessors index it.
    static constexpr Entry kEntries[] = {
        {"Head", 450, 600},   {"Neck", 350, 490},    {"Upper Chest", 260, 420}, {"Upper Back", 280, 400},
        {"Chest", 750, 1200}, {"Waist", 550, 1300},  {"Hip", 800, 1500},        {"Bicep", 200, 420},
        {"Elbow", 180, 320},  {"Forearm", 200, 320}, {"Wrist", 130, 200},       {"Hand", 250, 350},
        {"Thigh", 430, 800},  {"Knee", 280, 520},    {"Calf", 280, 520},        {"Ankle", 160, 300},
        {"Foot", 250, 350},
    };
    std::vector<BodyWidthDefinition> definitions;
    definitions.reserve(std::size(kEntries));
    for (const Entry& entry : kEntries)
        definitions.push_back({QString::fromLatin1(entry.name), entry.min, entry.max});
    return definitions;
}

} // namespace Velira
