/*
 * Holds up to three reference-counted face materials and copies, compares, reads and writes them
 * in the fixed order front, back, side. The code here changes slots through SetFace, which keeps
 * the reference counts balanced through construction, copying, reading and release. Comparison
 * goes through GetFaceOrFront, so an empty back or side counts as the front. WriteBinary and
 * ReadBinary rely on the same order and the same hasBack and hasSide flags, since neither handles
 * a mark saying which faces follow.
 */
#include "engine/material/Material2D.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Texture.h"

namespace Velira {

namespace detail_material2d {

// The angle and size of a material's base texture as face sets compare them.
void BasePlacement(const Material* material, float& angle, float& width, float& height)
{
    // Without a base texture the placement is angle 0 and size 1 by 1, so such a material matches
    // one whose base texture has exactly those values.
    const Texture* base = material->FindTexture(Texture::kBaseTexture);
    angle = base != nullptr ? base->m_Angle : 0.f;
    width = base != nullptr ? base->m_Width : 1.f;
    height = base != nullptr ? base->m_Height : 1.f;
}

} // namespace detail_material2d

Material2D::Material2D()
{
    SetFace(kFront, new FaceMaterial);
}

Material2D::~Material2D()
{
    ReleaseFaces();
}

// Any number other than kBack or kSide yields the front slot here, while GetFace returns null for
// it; SetFace therefore checks the range before it asks for a slot.
FaceMaterial*& Material2D::Slot(int face)
{
    return face == kBack ? m_Back : face == kSide ? m_Side : m_Front;
}

FaceMaterial* Material2D::GetFace(int face) const
{
    return face == kBack ? m_Back : face == kSide ? m_Side : face == kFront ? m_Front : nullptr;
}

FaceMaterial* Material2D::GetFaceOrFront(int face) const
{
    FaceMaterial* material = GetFace(face);
    return material != nullptr ? material : m_Front;
}

void Material2D::SetFace(int face, FaceMaterial* material)
{
    if (face < kFront || face > kSide)
        return;
    FaceMaterial*& slot = Slot(face);
    // The new reference is taken before the old one is dropped: putting a material back into its
    // own slot moves its count from 1 to 2 and back to 1, never through zero.
    if (material != nullptr)
        ++material->referCount;
    if (slot != nullptr)
        slot->MinusRefer();
    slot = material;
}

void Material2D::ReleaseFaces()
{
    for (const int face : {kFront, kBack, kSide})
        SetFace(face, nullptr);
}

void Material2D::CopyFrom(const Material2D* source, int copyMode)
{
    if (!vlAssert(source != nullptr, __FILE__, __LINE__))
        return;
    for (const int face : {kFront, kBack, kSide}) {
        FaceMaterial* from = source->GetFace(face);
        if (from == nullptr) {
            SetFace(face, nullptr);
            continue;
        }
        if (GetFace(face) == nullptr)
            SetFace(face, new FaceMaterial);
        FaceMaterial* to = GetFace(face);
        if (copyMode == kOwnTextures)
            to->DuplicateFrom(*from);
        else if (to != from)
            to->CopyFrom(*from);
        to->m_LockAspectRatio = from->m_LockAspectRatio;
    }
}

// Both sets need a front material, since it is dereferenced wherever a slot is empty.
bool Material2D::IsEqual(const Material2D& other) const
{
    using detail_material2d::BasePlacement;
    for (const int face : {kFront, kBack, kSide})
        if (!GetFaceOrFront(face)->IsEqual(*other.GetFaceOrFront(face)))
            return false;
    for (const int face : {kFront, kBack, kSide}) {
        float mine[3];
        float theirs[3];
        BasePlacement(GetFaceOrFront(face), mine[0], mine[1], mine[2]);
        BasePlacement(other.GetFaceOrFront(face), theirs[0], theirs[1], theirs[2]);
        if (mine[0] != theirs[0] || mine[1] != theirs[1] || mine[2] != theirs[2])
            return false;
    }
    return true;
}

bool Material2D::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int version, bool preset, bool hasBack,
                            bool hasSide)
{
    ReleaseFaces();
    for (const int face : {kFront, kBack, kSide}) {
        if ((face == kBack && !hasBack) || (face == kSide && !hasSide))
            continue;
        auto* material = new FaceMaterial;
        // The slot holds the material before it is read, so after a failed read the set still
        // releases it like any other face.
        SetFace(face, material);
        if (!(preset ? material->ReadPresetBinary(stream, textureFolder, version)
                     : material->ReadBinary(stream, textureFolder, version)))
            return false;
    }
    return true;
}

void Material2D::WriteBinary(FILE* stream, bool hasBack, bool hasSide) const
{
    for (const int face : {kFront, kBack, kSide}) {
        if ((face == kBack && !hasBack) || (face == kSide && !hasSide))
            continue;
        const FaceMaterial* material = GetFace(face) != nullptr ? GetFace(face) : GetFace(kFront);
        if (material != nullptr)
            material->WriteBinary(stream);
    }
}

} // namespace Velira
