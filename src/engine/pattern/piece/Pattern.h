#pragma once

#include "engine/core/ElementType.h"
#include "engine/pattern/line/GrainLine.h"
#include "engine/pattern/line/PatternTextList.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/piece/PatternDynamicsProperties.h"
#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <vector>

namespace Velira {

class VertexBuffer;
class ThickParametricLine;

// A garment pattern piece, as far as its 3D render shapes, its anchors and its outline segments
// read it.
class Pattern : public FabricShape2D, public PatternDynamicsProperties, public PatternVertexSelection
{
public:
    Pattern() { InitializeDefaults(false, ElementType::PatternOutline); }

    // A pattern outline is its own pattern.
    Pattern* GetPattern() const override { return const_cast<Pattern*>(this); }
    // True for the pieces generated for piping trims.
    virtual bool IsSpecialPattern() const { return false; }

    // Weighted sum of the triangle's three simulated positions; (0, 0, 0) for a triangle the 3D
    // mesh does not hold.
    vec3 GetMeshPoint3D(qint32 triangle, const vec3& weights) const
    {
        vec3 corners[3];
        if (!GetTriangleCorners3D(triangle, corners))
            return {};
        return weights.x * corners[0] + weights.y * corners[1] + weights.z * corners[2];
    }
    // Unit normal of the triangle on the simulated cloth.
    vec3 GetTriangleNormal(qint32 triangle) const
    {
        vec3 corners[3];
        if (!GetTriangleCorners3D(triangle, corners))
            return {0.f, 1.f, 0.f};
        return Normalized3(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    }

    // Locates a point of the pattern's local frame in its 2D mesh (triangle is the hint and the
    // answer, -1 when none holds it).
    void LocateLocalPoint(const vec2& local, qint32& triangle, vec3& weights) const
    {
        int found = triangle;
        LocatePoint(GetGlobalMatrix().TransformPoint(local), found, weights);
        triangle = found;
    }

    // The grain arrow over the piece: as long as the piece is high, through the centre of its
    // bounds, turned by the grain angle and the piece's rotation. In the placement-on-fabric mode
    // the centre is taken into the grain frame and the arrow is not turned.
    void UpdateGrainLine()
    {
        UpdateBounds();
        const BoundingRectangle& box = m_BoundingRectangle;
        const bool onFabric = IPatternHost::Get().GetApplicationMode() == 3;
        grainLine.length = box.m_Max.y - box.m_Min.y;
        grainLine.center = onFabric ? GetGrainFrameMatrix().TransformPoint(box.GetCentre()) : box.GetCentre();
        grainLine.Update(onFabric ? 0.f : grainAngle + GetGlobalRotationAngle());
    }
    // A text at a position of the window, attached to the piece's mesh.
    PatternText* AddText(const QString& text, const vec2& position)
    {
        auto* added = new PatternText;
        added->text = text;
        added->position = position;
        added->AttachToPattern(this);
        texts.push_back(added);
        return added;
    }

    // The quad-dominant mesh is the Mesh2D part's: quads and the triangle faces left over.
    bool HasQuads() const { return quadCount > 0 && !quads.empty(); }

    // Simulated 3D cloth positions, x, y, z per simulated vertex.
    std::vector<float> positions3D;
    // The pattern's own position buffer, flagged for upload together with its render shape's.
    VertexBuffer* positionBuffer = nullptr;
    // The piece's band lines (topstitches), not owned here.
    std::vector<ThickParametricLine*> thickLines;
    // Position of the piece in the garment's pattern list.
    qint32 patternIndex = 0;
    // Boundary points of the outline, internal shapes and holes.
    UBPList boundaryPoints{true};
    // Degrees.
    float grainAngle = 0.f;
    GrainLine grainLine;
    PatternTextList texts{true};

private:
    bool GetTriangleCorners3D(qint32 triangle, vec3 (&corners)[3]) const
    {
        if (triangle < 0 || static_cast<quint32>(triangle) >= triangleCount ||
            triangles.size() < 3 * (static_cast<std::size_t>(triangle) + 1))
            return false;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t vertex = triangles[3 * static_cast<std::size_t>(triangle) + k];
            if (3 * vertex + 2 >= positions3D.size())
                return false;
            corners[k] = vec3(positions3D[3 * vertex], positions3D[3 * vertex + 1], positions3D[3 * vertex + 2]);
        }
        return true;
    }
};

} // namespace Velira
