#pragma once

#include "engine/material/Material.h"

namespace Velira {

// The material of one face (front, back or side) of a coloured owner in one colorway. It joins the
// library's global material list when it is made; the library's purge deletes it once no face set
// holds it.
class FaceMaterial : public Material
{
public:
    FaceMaterial();
    FaceMaterial(const FaceMaterial&) = delete;
    FaceMaterial& operator=(const FaceMaterial&) = delete;
    ~FaceMaterial() override = default;

    // The face record of a garment file version: before 227 (from 217) the base texture's angle and
    // size lead it; from 217 the aspect-ratio lock; then the material record.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion);
    // The same in the version scale of fabric and button-style files (3 to 5 with the leading angle
    // and size, which then also reach the normal and specular maps).
    bool ReadPresetBinary(FILE* stream, const QString& textureFolder, unsigned int presetVersion);
    // The face record as it is written today: the aspect-ratio lock, then the material record.
    void WriteBinary(FILE* stream) const;

    // Changing the base texture's width or height changes the other in proportion.
    bool m_LockAspectRatio = false;

private:
    bool ReadFace(FILE* stream, const QString& textureFolder, unsigned int version, bool preset);
};

} // namespace Velira
