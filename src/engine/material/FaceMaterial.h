#pragma once

#include "engine/material/Material.h"

namespace Velira {

// Stand-in until Per-colorway face materials: a material of one face with its aspect-ratio flag;
// the record is the flag byte and the material record.
class FaceMaterial : public Material
{
public:
    FaceMaterial() { type = ElementType::FaceMaterial; }
    ~FaceMaterial() override = default;

    void WriteBinary(FILE* stream) const
    {
        BinaryRecord::WriteFlag(stream, m_LockAspectRatio);
        Material::WriteBinary(stream);
    }
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int fileVersion)
    {
        return BinaryRecord::ReadFlag(stream, m_LockAspectRatio) && Material::ReadBinary(stream, folder, fileVersion);
    }

    bool m_LockAspectRatio = false;
};

} // namespace Velira
