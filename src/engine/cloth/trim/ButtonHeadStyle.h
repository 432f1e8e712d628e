#pragma once

#include "engine/cloth/trim/ButtonStyleBase.h"

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <vector>

namespace Velira {

class MatShape;

// A point on a style's simulation mesh: a triangle and the weights of its three corners.
struct StyleAnchor
{
    qint32 triangle = 0;
    vec3 weights{0.f, 0.f, 0.f};
};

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

    // The bottom anchor's point on the simulation mesh, in the style's coordinates; the origin when
    // the anchor's triangle is not in the mesh.
    vec3 GetBottomAnchorPoint() const;

    MatShape* headMesh = nullptr; // owned by the style's own code
    // The simulation mesh of the button model, in the style's coordinates (the button's +y axis is
    // up): x, y, z per vertex and three indices per triangle. Placed buttons copy it.
    std::vector<float> simulationPositions;
    std::vector<quint32> simulationTriangles;
    // Bottom centre (where the thread is tied), top centre, and a point on the rim.
    StyleAnchor anchors[3];
    qint32 holeCount = 4;
    float holeSpacing = 0.f;

protected:
    void WriteOwnFields(FILE* stream) const override;
    bool ReadOwnFields(FILE* stream, unsigned int version) override;
};

} // namespace Velira
