/*
 * Builds the default list of avatar lengths from a fixed table of names and millimetre ranges.
 */
#include "engine/avatar/BodyLengthDefinition.h"

#include <iterator>

namespace Velira {

std::vector<BodyLengthDefinition> BodyLengthDefinition::Defaults()
{
    struct Entry
    {
        const char* name;
        float min;
        float max;
    };
    // The rows follow the index order of Body's length table, because BlendJoints pairs definition
    // i with length i.
    static constexpr Entry kEntries[] = {
        {"To Hip", 600, 1100},
        {"To Waist", 800, 1300},
        {"To Neck", 1100, 1800},
        {"To Knee", 320, 580},
        {"Neck Length", 60, 120},
        {"Head Length", 160, 190},
        {"Shoulder Width", 250, 400},
        {"Left Arm Length", 380, 650},
        {"Right Arm Length", 380, 650},
        {"Left Upper Arm Length", 180, 350},
        {"Right Upper Arm Length", 180, 350},
    };
    std::vector<BodyLengthDefinition> definitions;
    definitions.reserve(std::size(kEntries));
    // The joint lists start empty and pivotMode false, so BlendJoints moves nothing for these
    // entries until joints are filled in.
    for (const Entry& entry : kEntries)
        definitions.push_back({QString::fromLatin1(entry.name), {}, false, entry.min, entry.max});
    return definitions;
}

} // namespace Velira
