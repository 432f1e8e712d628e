#include "engine/material/Fabric.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"

namespace Velira {

bool Fabric::IsEqual(const Fabric& other) const
{
    if (&other == this)
        return true;
    return Material2DList::IsEqual(other) && physical.IsEqual(other.physical);
}

Material* Fabric::GetMaterial(int side)
{
    const Material2D* entry = GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    return entry != nullptr ? entry->GetFaceOrFront(side) : nullptr;
}

void Fabric::WriteBinary(FILE* stream) const
{
    using BinaryRecord::Write;
    WriteString(stream, name);
    BinaryRecord::WriteFlag(stream, useBackFace);
    BinaryRecord::WriteFlag(stream, useSideFace);
    Material2DList::WriteBinary(stream);
    // The physical block.
    WriteString(stream, physical.name);
    Write(stream, physical.presetIndex);
    for (const float value :
         {physical.density, physical.stretchWeft, physical.stretchWarp, physical.shear, physical.bendingWeft,
          physical.bendingWarp, physical.internalDamping, physical.bucklingRatioWeft, physical.bucklingRatioWarp,
          physical.friction, physical.bucklingStiffnessWeft, physical.bucklingStiffnessWarp})
        Write(stream, value);
}

bool Fabric::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    using PhysicalRecord::ReadPair;
    useBackFace = false;
    useSideFace = false;
    if (fileVersion > 201) {
        if (!ReadString(stream, name))
            return false;
        if (fileVersion < 220) {
            bool shared = false;
            if (!ReadFlag(stream, shared))
                return false;
            if (fileVersion >= 217)
                useBackFace = useSideFace = shared;
        } else if (!ReadFlag(stream, useBackFace) || !ReadFlag(stream, useSideFace)) {
            return false;
        }
    }
    if (!Material2DList::ReadBinary(stream, textureFolder, fileVersion, useBackFace, useSideFace))
        return false;

    PatternPhysicalProperty& p = physical;
    if (!ReadString(stream, p.name) || !Read(stream, p.presetIndex) || !Read(stream, p.density) ||
        !Read(stream, p.stretchWeft) || !Read(stream, p.stretchWarp) || !Read(stream, p.shear) ||
        !Read(stream, p.bendingWeft) || !Read(stream, p.bendingWarp) || !Read(stream, p.internalDamping) ||
        !ReadPair(stream, fileVersion > 224, p.bucklingRatioWeft, p.bucklingRatioWarp) || !Read(stream, p.friction) ||
        !ReadPair(stream, fileVersion > 224, p.bucklingStiffnessWeft, p.bucklingStiffnessWarp))
        return false;
    if (fileVersion < 207 && !Read(stream, p.vertexValue))
        return false;
    if (fileVersion >= 206 && fileVersion <= 216) {
        // The front base texture's size and angle of the current colorway.
        float placement[3];
        if (!Read(stream, placement))
            return false;
        if (const Material2D* entry = GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex())) {
            if (Texture* base = entry->GetFace(Material2D::kFront)->FindTexture(Texture::kBaseTexture)) {
                base->m_Width = placement[0];
                base->m_Height = placement[1];
                base->SetAngle(placement[2]);
            }
        }
    }
    return true;
}

} // namespace Velira
