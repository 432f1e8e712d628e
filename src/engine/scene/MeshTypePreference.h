#pragma once

namespace Velira {

// The program-wide mesh type (Mesh2D::programMeshType) as the user chose it in the preferences:
// "preference" store, group "Etc", key "Mesh", "quad" or "tri". A change takes effect at the next
// start.

// Read once while the main window is built: "quad" gives 1, anything else (or nothing) 0.
void ReadMeshTypePreference();

// Stores the choice (0 "tri", 1 "quad") and, unless the "showDialog" preference is off, tells the
// user to restart. The mesh type in memory is not changed.
void WriteMeshTypePreference(int meshType);

} // namespace Velira
