#pragma once

#include "engine/cloth/trim/ButtonStyleBase.h"

#include <QtCore/QString>

namespace Velira {

class MatShape;

// Button style whose head is a 3D mesh.
class ButtonHeadStyle : public ButtonStyleBase
{
public:
    ButtonHeadStyle();
    // Reads the style file at path; success is reported through loaded only. The default-style flag
    // marks the library's default style; in a garment the garment's version is used.
    ButtonHeadStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                    bool partOfGarment);

    // Takes the source's values (CopyBaseFrom) and hole settings; the head mesh stays the style's.
    void CopyFrom(const ButtonHeadStyle& source, bool withName)
    {
        CopyBaseFrom(source, withName);
        holeCount = source.holeCount;
        holeSpacing = source.holeSpacing;
    }

    // The same base, hole settings and fabric, and head meshes with as many vertices and triangles.
    bool IsSameStyle(const ButtonHeadStyle& other) const;

    MatShape* headMesh = nullptr; // owned by the style's own code
    qint32 holeCount = 4;
    float holeSpacing = 0.f;

protected:
    void WriteOwnFields(FILE* stream) const override;
    bool ReadOwnFields(FILE* stream, unsigned int version) override;
};

} // namespace Velira
