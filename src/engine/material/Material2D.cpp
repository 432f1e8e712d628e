#include "engine/material/Material2D.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Texture.h"

namespace Velira {

// ---- Stand-in until Per-colorway face materials ---------------------------------------------

namespace {

// Without the library's material list a face nobody holds is deleted at once.
void ReleaseFace(FaceMaterial*& face)
{
    if (face == nullptr)
        return;
    face->MinusRefer();
    if (face->referCount == 0)
        delete face;
    face = nullptr;
}

FaceMaterial*& Slot(Material2D& set, int side)
{
    return side == 1 ? set.m_Back : side == 2 ? set.m_Side : set.m_Front;
}

// Angle and size of a face's base texture (0 and 1 x 1 without one).
bool SameBaseTexture(const FaceMaterial& a, const FaceMaterial& b)
{
    const Texture* ta = a.FindTexture(Texture::kBaseTexture);
    const Texture* tb = b.FindTexture(Texture::kBaseTexture);
    const auto angle = [](const Texture* t) { return t != nullptr ? t->m_Angle : 0.f; };
    const auto width = [](const Texture* t) { return t != nullptr ? t->m_Width : 1.f; };
    const auto height = [](const Texture* t) { return t != nullptr ? t->m_Height : 1.f; };
    return angle(ta) == angle(tb) && width(ta) == width(tb) && height(ta) == height(tb);
}

} // namespace

Material2D::Material2D()
{
    SetFace(0, new FaceMaterial());
}

Material2D::~Material2D()
{
    ReleaseFaces();
}

void Material2D::ReleaseFaces()
{
    ReleaseFace(m_Front);
    ReleaseFace(m_Back);
    ReleaseFace(m_Side);
}

void Material2D::SetFace(int side, FaceMaterial* material)
{
    if (material != nullptr)
        ++material->referCount;
    FaceMaterial*& slot = Slot(*this, side);
    ReleaseFace(slot);
    slot = material;
}

void Material2D::CopyFrom(const Material2D* source, int copyMode)
{
    if (source == nullptr)
        return;
    for (int side = 0; side < 3; ++side) {
        FaceMaterial* from = source->GetFace(side);
        FaceMaterial*& to = Slot(*this, side);
        if (from == nullptr) {
            ReleaseFace(to);
            continue;
        }
        if (to == nullptr)
            SetFace(side, new FaceMaterial());
        if (copyMode == 1)
            to->DuplicateFrom(*from);
        else if (to != from)
            to->CopyFrom(*from);
        to->m_LockAspectRatio = from->m_LockAspectRatio;
    }
}

bool Material2D::IsEqual(const Material2D& other) const
{
    for (int side = 0; side < 3; ++side) {
        const FaceMaterial* a = GetFace(side) != nullptr ? GetFace(side) : m_Front;
        const FaceMaterial* b = other.GetFace(side) != nullptr ? other.GetFace(side) : other.m_Front;
        if (a == nullptr || b == nullptr)
            return a == b;
        if (!a->IsEqual(*b) || !SameBaseTexture(*a, *b))
            return false;
    }
    return true;
}

bool Material2D::ReadBinary(FILE* stream, const QString& folder, unsigned int version, bool presetScale, bool hasBack,
                            bool hasSide)
{
    ReleaseFaces();
    for (int side = 0; side < 3; ++side) {
        if ((side == 1 && !hasBack) || (side == 2 && !hasSide))
            continue;
        auto* face = new FaceMaterial();
        SetFace(side, face);
        if (!(presetScale ? face->ReadPresetBinary(stream, folder, version)
                          : face->ReadBinary(stream, folder, version)))
            return false;
    }
    return true;
}

void Material2D::WriteBinary(FILE* stream) const
{
    for (int side = 0; side < 3; ++side) {
        if (const FaceMaterial* face = GetFace(side)) {
            BinaryRecord::WriteFlag(stream, face->m_LockAspectRatio);
            face->WriteBinary(stream);
        }
    }
}

// ---------------------------------------------------------------------------------------------

} // namespace Velira
