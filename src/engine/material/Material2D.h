#pragma once

#include "engine/material/FaceMaterial.h"

namespace Velira {

// Stand-in until Per-colorway face materials: the front, back and side materials of one colorway,
// each holding one reference.
class Material2D
{
public:
    Material2D()
    {
        m_Front = new FaceMaterial;
        ++m_Front->referCount;
    }
    Material2D(const Material2D&) = delete;
    Material2D& operator=(const Material2D&) = delete;
    virtual ~Material2D() { ReleaseFaces(); }

    void ReleaseFaces()
    {
        for (FaceMaterial** face : {&m_Front, &m_Back, &m_Side}) {
            if (*face != nullptr)
                Release(*face);
            *face = nullptr;
        }
    }
    // copyMode 1 duplicates the textures, 0 shares them.
    void CopyFrom(const Material2D& source, int copyMode)
    {
        FaceMaterial* const* from[] = {&source.m_Front, &source.m_Back, &source.m_Side};
        FaceMaterial** to[] = {&m_Front, &m_Back, &m_Side};
        for (int i = 0; i < 3; ++i) {
            FaceMaterial* sourceFace = *from[i];
            FaceMaterial*& face = *to[i];
            if (sourceFace == nullptr) {
                if (face != nullptr)
                    Release(face);
                face = nullptr;
                continue;
            }
            if (face == nullptr) {
                face = new FaceMaterial;
                ++face->referCount;
            }
            if (copyMode == 1)
                face->DuplicateFrom(*sourceFace);
            else if (face != sourceFace)
                face->CopyFrom(*sourceFace);
            face->m_LockAspectRatio = sourceFace->m_LockAspectRatio;
        }
    }
    bool IsEqual(const Material2D& other) const
    {
        const auto orFront = [](const Material2D& set, FaceMaterial* face) { return face ? face : set.m_Front; };
        return m_Front->IsEqual(*other.m_Front) && orFront(*this, m_Back)->IsEqual(*orFront(other, other.m_Back)) &&
               orFront(*this, m_Side)->IsEqual(*orFront(other, other.m_Side));
    }

    FaceMaterial* m_Front = nullptr;
    FaceMaterial* m_Back = nullptr;
    FaceMaterial* m_Side = nullptr;

private:
    // Face materials are shared by reference; the last holder deletes (the library purge of the
    // full material list takes this over).
    static void Release(FaceMaterial* face)
    {
        face->MinusRefer();
        if (face->referCount == 0)
            delete face;
    }
};

} // namespace Velira
