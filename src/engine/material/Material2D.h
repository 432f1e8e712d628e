#pragma once

#include <QtCore/QString>

#include <cstdio>

namespace Velira {

class FaceMaterial;
class Material;

// The face materials of one colorway of a coloured owner: the front always, the back and the side
// where the owner uses them (an empty slot shows the front). Each face holds one reference on its
// material.
class Material2D
{
public:
    static constexpr int kFront = 0;
    static constexpr int kBack = 1;
    static constexpr int kSide = 2;

    // Copy modes of CopyFrom.
    static constexpr int kShareTextures = 0;
    static constexpr int kOwnTextures = 1;

    // A new front material; no back or side.
    Material2D();
    Material2D(const Material2D&) = delete;
    Material2D& operator=(const Material2D&) = delete;
    virtual ~Material2D();

    // Lets go of the three faces.
    void ReleaseFaces();
    // Takes the source's faces: missing faces are made and empty ones dropped; copy mode 1 gives
    // the faces textures of their own, 0 shares the source's (a face that is the source's own
    // material is left alone).
    void CopyFrom(const Material2D* source, int copyMode);
    // Equal front, back-or-front and side-or-front materials with the same base-texture angles and
    // sizes; the aspect-ratio lock is not compared.
    bool IsEqual(const Material2D& other) const;
    // Replaces the faces with those of a record: the front always, back and side when the owner has
    // them; preset selects the fabric-file version scale.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int version, bool preset, bool hasBack,
                    bool hasSide);
    // Writes the record of the front face, then of the back and side faces the owner uses: the
    // faces ReadBinary reads back with the same flags. A used face the entry lacks is written as a
    // copy of its front, so that the record stays readable.
    void WriteBinary(FILE* stream, bool hasBack, bool hasSide) const;

    FaceMaterial* GetFace(int face) const;
    // The face, or the front where the slot is empty.
    FaceMaterial* GetFaceOrFront(int face) const;
    // Puts material into the slot (null empties it): the slot takes a reference and lets go of the
    // material it held.
    void SetFace(int face, FaceMaterial* material);

    FaceMaterial* m_Front = nullptr;
    FaceMaterial* m_Back = nullptr;
    FaceMaterial* m_Side = nullptr;

private:
    FaceMaterial*& Slot(int face);
};

} // namespace Velira
