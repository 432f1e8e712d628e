#pragma once

#include "engine/material/Material.h"

namespace Velira {

// ---- Stand-in until Per-colorway face materials: the material of one face of a fabric in one
// colorway; the real class replaces this block.
class FaceMaterial : public Material
{
public:
    FaceMaterial();

    // The face record of a garment file: the lock flag, then the material record.
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int fileVersion);
    // The face record in the fabric-file scale.
    bool ReadPresetBinary(FILE* stream, const QString& folder, unsigned int fabricFileVersion);

    bool m_LockAspectRatio = false;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
