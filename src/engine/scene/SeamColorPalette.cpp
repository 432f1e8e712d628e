/*
 * Converts a fixed table of 8-bit colours to floats once, then serves them cyclically. Fill has to
 * run before Get returns real colours.
 */
#include "engine/scene/SeamColorPalette.h"

namespace Velira {

void SeamColorPalette::Fill()
{
    static constexpr int kLevels[kCount][3] = {
        {184, 38, 71},  {11, 109, 183}, {249, 105, 55}, {22, 170, 82},  {109, 27, 67},  {241, 91, 91},
        {0, 181, 227},  {156, 73, 152}, {159, 73, 76},  {0, 166, 208},  {46, 103, 78},  {45, 122, 255},
        {186, 65, 96},  {255, 70, 217}, {68, 140, 203}, {219, 78, 156}, {246, 58, 8},   {105, 121, 187},
        {154, 107, 49}, {93, 52, 98},   {24, 180, 233}, {111, 96, 110}, {49, 182, 117},
    };
    for (int i = 0; i < kCount; ++i)
        colours[static_cast<std::size_t>(i)] =
            vec3(kLevels[i][0] / 255.f, kLevels[i][1] / 255.f, kLevels[i][2] / 255.f);
}

vec3 SeamColorPalette::Get(int runningIndex)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives 22,
    // and 25 gives 2.
    const int entry = ((runningIndex % kCount) + kCount) % kCount;
    return colours[static_cast<std::size_t>(entry)];
}

} // namespace Velira
