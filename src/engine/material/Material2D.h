#pragma once

#include <QtCore/QString>
#include <cstdio>

namespace Velira {

class FaceMaterial;

// ---- Stand-in until Per-colorway face materials: the front, back and side materials of one
// colorway (a null back or side shows the front); the real class replaces this block.
class Material2D
{
public:
    // A new front material; no back, no side.
    Material2D();
    Material2D(const Material2D&) = delete;
    Material2D& operator=(const Material2D&) = delete;
    virtual ~Material2D();

    void ReleaseFaces();
    // Copy mode 0 shares the textures, 1 makes own copies.
    void CopyFrom(const Material2D* source, int copyMode);
    bool IsEqual(const Material2D& other) const;
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int version, bool presetScale, bool hasBack,
                    bool hasSide);
    void WriteBinary(FILE* stream) const;

    FaceMaterial* GetFace(int side) const { return side == 1 ? m_Back : side == 2 ? m_Side : m_Front; }
    // Stores a face with one reference, releasing the one that was there.
    void SetFace(int side, FaceMaterial* material);

    FaceMaterial* m_Front = nullptr;
    FaceMaterial* m_Back = nullptr;
    FaceMaterial* m_Side = nullptr;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
