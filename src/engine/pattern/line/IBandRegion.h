#pragma once

#include "engine/core/math/Vector.h"

#include <utility>
#include <vector>

namespace Velira {

class Line;
class MatMesh;
class MatShape;
class glShader;
class Voxel;
struct TriangleBox;

// One band of a thick line (a stitch row, its normal-map overlay, a puckering band, a seam
// allowance, an offset band), as the line keeps, rebuilds, draws and picks it. The seam module
// builds the bands and their geometry and implements this on its band regions; the line owns the
// bands it is given.
class IBandRegion
{
public:
    virtual ~IBandRegion() = default;

    // 0 a stitch row, 1 puckering, 2 or 3 a seam allowance, 4 an offset band, 5 a stitch overlay.
    virtual int GetRegionKind() const = 0;
    // The stitch row the band stands for.
    virtual int GetRowIndex() const = 0;
    virtual void SetRowIndex(int row) = 0;
    // Rebuilds the band's geometry along its line (the value is passed through).
    virtual void UpdateGeometry(int value) = 0;
    // Builds the band's mesh on the pattern mesh with the two values the pattern passes.
    virtual void BuildMesh(int first, int second) = 0;
    virtual void Draw2D() = 0;
    virtual void Draw3D(bool firstPass) = 0;
    // A stitch band whose print-overlay drawable carries it: draws that drawable with the
    // context, the band's side and the pass; nothing without one.
    virtual void DrawOverlay(glShader* context, int pass) = 0;
    // The stitch's print-overlay drawable, or none.
    virtual MatShape* GetStitchOverlay() const = 0;
    // Gives the band's face meshes the stitch's current material (after a colorway change).
    virtual void RefreshMaterials() = 0;
    // 0 a miss, 1 within tolerance of the band's start, 2 of its end, 3 on the band (with the
    // outline line there and the parameter on it).
    virtual int Pick(const vec2& point, float tolerance, float& parameter, Line*& line) = 0;
    // The first vertex of the band's boundary and the end of the boundary; the origin when empty.
    virtual vec2 GetStartPoint() const = 0;
    virtual vec2 GetEndPoint() const = 0;
    // The band's boundary edges as pairs of their end points, in the order the boundary is walked.
    virtual void GetBoundaryEdges(std::vector<std::pair<vec2, vec2>>& edges) const = 0;
    virtual void ClearSeamAllowanceMeshFlag() = 0;
    virtual void AssignDefaultTexture() = 0;
    // Which line of a sewn pair the band belongs to.
    virtual void SetFirstOfPair(bool first) = 0;

    // ---- Placement on a re-meshed pattern ---------------------------------------------------
    // Places the band again on the mesh of the pattern of the shape it lies on, with that pattern's
    // triangle search records and grid; nothing when the shape or its pattern is missing.
    virtual void MapToPatternMesh(const std::vector<TriangleBox>& /*records*/, const Voxel& /*grid*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- On the draped cloth ----------------------------------------------------------------
    // Brings what the band draws in the 3D window in line with the cloth as it lies now, for the
    // cloth display mode (0 the thick display with a front and a back face).
    virtual void FitToCloth(int /*displayMode*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- The band's render mesh -------------------------------------------------------------
    // The band's material mesh for the face (0 front), or none.
    virtual MatMesh* GetMatMesh(int /*face*/) { return nullptr; }
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
