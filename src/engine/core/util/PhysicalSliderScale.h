#pragma once

// Piecewise-linear scales between a fabric's physical property values and the levels of the
// slider that edits them: fine steps at the low end of each property, coarse ones at the high end.
// Levels run from 0 to 99 (-100 to 100 for the pressure).
namespace Velira {

namespace PhysicalPropertyKind {
inline constexpr int StretchWeft = 0; // g/s2, 1,000 to 10,000,000
inline constexpr int StretchWarp = 1;
inline constexpr int Shear = 2;
inline constexpr int BendingWeft = 3; // 0 to 2,000,000
inline constexpr int BendingWarp = 4;
inline constexpr int BucklingRatioWeft = 5; // length ratio 0 to 1
inline constexpr int BucklingRatioWarp = 6;
inline constexpr int BucklingStiffnessWeft = 7; // 0 to 1
inline constexpr int BucklingStiffnessWarp = 8;
inline constexpr int InternalDamping = 9;
inline constexpr int Density = 10; // g/mm2
inline constexpr int FrictionCoefficient = 11;
inline constexpr int Pressure = 12; // -1500 to 1500, on the pattern page
} // namespace PhysicalPropertyKind

// The slider level of a property value; 0 for kinds outside 0..12.
int PhysicalValueToLevel(float value, int kind);

// The property value of a slider level; 0 for kinds outside 0..12.
float LevelToPhysicalValue(int level, int kind);

} // namespace Velira
