#pragma once

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

struct TriangulateInput;
struct TriangulateOutput;

// The narrow strip of cloth made for a piping trim along pattern edges. The trim makes, shapes and
// meshes it; the garment file keeps it as a piece of its own.
class PipingPattern : public Pattern
{
public:
    // A strip as the garment reader makes it before reading its record.
    PipingPattern() = default;
    // A strip of length x width mm centred on the origin, its outline corners (-length/2, -width/2),
    // (-length/2, width/2), (length/2, width/2), (length/2, -width/2), named after its id; type 1
    // makes no outline and takes outline lines 2 and 5 as its long sides, any other type 1 and 3.
    PipingPattern(float length, float width, qint32 type);

    bool IsSpecialPattern() const override { return true; }
    // A click on the strip selects the piping trim it belongs to (found by the 2D editor) instead of
    // the strip; the editor must exist.
    void PickSelect(const vec3& origin, const vec3& direction, bool doubleClick, bool pick3D,
                    Qt::KeyboardModifiers modifiers) override;
    using Pattern::PickSelect;

    // The strip's length and width, then the pattern record.
    void Write(FILE* stream) override;
    bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
              int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, int redundantFabricAnswer, bool merge) override;
    using Pattern::Read;

    // ---- The strip's own triangulation (PipingPatternGeometry.cpp) ----------------------------------
    // Fills the empty output from the meshing input instead of the general triangulation: the input
    // points first, in input order, then the inner nodes of the grid whose rows across the strip are
    // the mesh points of its two ends (lines 0 and 2) and whose columns along it are those of its
    // long sides (lines 1 and 3), column after column along the strip, each 0.1 mm further along
    // than its column; every grid cell, column after column, as two triangles (q0, q1, q3) and
    // (q3, q1, q2), counter-clockwise, so that each pair makes one quad. Sides that do not pair up
    // (counts that differ, points across from each other more than 0.1 mm apart: an end sewn to a
    // longer line) give a grid line through every distinct coordinate of the input instead, its
    // missing nodes made the same way. Any type but 0 is refused (a failed check, false), as is an
    // input that spans no cell.
    virtual bool BuildPipingGeometry(const TriangulateInput& input, TriangulateOutput& output);
    // Each consecutive pair of output triangles (t0, t1, t2), (t3, t4, t5) as the quad (t0, t1, t5,
    // t2), then the output's points and triangles as the 2D mesh and its quad edges; an odd triangle
    // count is a failed check and changes nothing.
    void StoreQuadMesh(const TriangulateOutput& output);
    // ---------------------------------------------------------------------------------------------

    float PipingLength = 0.f; // mm, along the strip's 2D x axis
    float PipingWidth = 0.f;  // mm, the piping's circumference
    qint32 PipingType = 0;
    // The outline lines that form the strip's long sides, sewn onto the garment edge.
    qint32 SideLineA = 1;
    qint32 SideLineB = 3;
    // The strip's own mesh resolution along its two sewn sides (mm between mesh points); the short
    // sides take the pattern's particle distance. Not stored: a read strip has the default.
    float SewnSideSpacing = 20.f;
    // Stores the length (mm) and moves the strip's corner points to half of it on either side.
    void SetLength(float length);
    // The outline lines at the two sewn-side indices; none where the outline has no such line.
    Line* GetFirstSewnLine() const { return OutlineLineAt(SideLineA); }
    Line* GetSecondSewnLine() const { return OutlineLineAt(SideLineB); }
    // Whether the line is one of the two sewn sides.
    bool IsSewnSide(const Line* line) const;

private:
    Line* OutlineLineAt(qint32 index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_LineList.size()
                   ? m_LineList[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

} // namespace Velira
