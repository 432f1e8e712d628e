#pragma once

// Conversions between the program's length units. Scene lengths are stored in millimetres; the
// element library's display unit uses the same numbering.
namespace Velira {

namespace LengthUnit {
inline constexpr int Metre = 0;
inline constexpr int Foot = 1;
inline constexpr int Inch = 2;
inline constexpr int Centimetre = 3;
inline constexpr int Millimetre = 4; // also every number not listed above
} // namespace LengthUnit

// Length of one unit in millimetres: 1000, 304.8, 25.4, 10 and 1; 1 for unknown units.
float GetLengthUnitFactor(int unit);

// The suffix lengths in the unit are shown with: "mm", "cm", "in"; none for metres and feet.
const char* GetLengthUnitSuffix(int unit);

} // namespace Velira
