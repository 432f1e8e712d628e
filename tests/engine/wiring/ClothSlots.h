#pragma once

#include <set>
#include <string>

namespace VeliraTest {

// The slots the scene's one cloth controller fills while the library holds it, and empties when it
// goes (see GarmentClothEndToEndTest).
inline const std::set<std::string> kClothSlots = {"IPatternClothLink", "ISeamSolver", "IClothSimulation",
                                                  "IClothPinItems", "IPrintTextureHost"};

} // namespace VeliraTest
