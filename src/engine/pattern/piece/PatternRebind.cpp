/*
 * Ties a piece's pins, lines, thick lines and vertex tables to its mesh again after the mesh has
 * been rebuilt. RebindAfterRemesh runs the steps in order: pins take their nearest new vertex,
 * lines take new mesh parameters, thick-line regions are rebuilt and laid on the triangles, and
 * then flags and vertex-to-triangle lists follow. The regions of seam lines and stitch lines are
 * mapped along with the thick lines, through the editor's seam pairs.
 */
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

namespace Velira {

namespace detail_pattern_rebind {

// Sets the flag of the vertex; vertices the array does not hold (a pin of a damaged file) are left.
void Flag(std::vector<quint8>& flags, qint32 vertex)
{
    if (vertex >= 0 && static_cast<std::size_t>(vertex) < flags.size())
        flags[static_cast<std::size_t>(vertex)] = 1;
}

bool HasThickLines(const Shape2D& shape)
{
    // Null entries do not count, so a list holding nothing else is treated as having no thick
    // lines.
    for (const ThickParametricLine* line : shape.m_ThickLineList) {
        if (line != nullptr)
            return true;
    }
    return false;
}

// The pattern that the seam line's shape belongs to.
const Pattern* PatternOf(const SeamLine* line)
{
    return line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
}

} // namespace detail_pattern_rebind

void Pattern::RebindAfterRemesh(const Matrix3& globalMatrix)
{
    AttachPinsToMesh(globalMatrix);
    MapLinesToMesh();
    UpdateThickLines();
    int face = 0;
    UpdateTextureCoordinates(face);
    ResetVertexFlags(true);
    BuildVertexTriangleLists();
    // Selected vertices are stored as indices into the mesh, which after a remesh would name other
    // points.
    selectedVertices.clear();
}

void Pattern::AttachPinsToMesh(const Matrix3& globalMatrix)
{
    const auto attach = [&](Pin* pin, const vec2& local) {
        // The local point goes into the global frame because FindNearestVertex2D compares it with
        // mesh positions, the reverse of what AddPin does. A mesh without vertices gives -1 and
        // the pin keeps its index.
        const qint32 vertex = FindNearestVertex2D(globalMatrix.TransformPoint(local));
        if (vertex >= 0)
            pin->vertexIndex = vertex;
    };
    for (Pin* pin : *Pins) {
        if (pin != nullptr)
            attach(pin, pin->position2D);
    }
    for (Line* line : m_LineList) {
        for (Pin* pin : line->m_Pins) {
            // The point is worked out anew from the line parameter, so the pin follows its line
            // even if the line's shape has changed.
            if (pin != nullptr)
                attach(pin, line->GetPointAt(pin->lineParam));
        }
    }
}

void Pattern::MapLinesToMesh()
{
    const auto map = [this](Shape2D& shape) {
        // Each shape has its own frame, so the matrix is taken per shape and not once for the
        // piece.
        const Matrix3 toLocal = shape.GetInverseGlobalMatrix();
        for (Line* line : shape.m_LineList)
            line->UpdateMeshPointParameters(positions3D, positions, toLocal);
    };
    map(*this);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            map(*shape);
    }
}

void Pattern::UpdateThickLines()
{
    const auto update = [](Shape2D& shape) {
        for (ThickParametricLine* line : shape.m_ThickLineList) {
            if (line != nullptr)
                line->UpdateRegions(0);
        }
    };
    update(*this);
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            update(*shape);
    }
    // Comes last, since it lays the regions just rebuilt above on the mesh.
    UpdateThickRegionMeshes();
}

void Pattern::UpdateThickRegionMeshes()
{
    using detail_pattern_rebind::HasThickLines;
    using detail_pattern_rebind::PatternOf;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    // Without an editor the pairs are null, which counts as having no seam pairs.
    SeamLinePairList* pairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
    bool internalBands = false;
    for (const Shape2D* shape : InternalShapes)
        internalBands = internalBands || (shape != nullptr && HasThickLines(*shape));
    // With no print textures, thick lines or seam pairs there is nothing to lay on the mesh, and
    // the work is skipped.
    if (PrintTextures.empty() && !HasThickLines(*this) && !internalBands && (pairs == nullptr || pairs->empty()))
        return;

    // Runs before the other mappings, also when there are no print textures, and takes the same
    // triangleBoxes and searchGrid that are handed on to them below.
    PrintTextures.MapToPatternMesh(positions, vertexCount, triangleCount, triangles, triangleBoxes, searchGrid);
    const auto mapBands = [this](const Shape2D& shape) {
        for (ThickParametricLine* line : shape.m_ThickLineList) {
            if (line != nullptr)
                line->MapRegionsToMesh(triangleBoxes, searchGrid);
        }
    };
    mapBands(*this);
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && HasThickLines(*shape))
            mapBands(*shape);
    }

    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    if (pairs == nullptr || sides == nullptr)
        return;
    for (SeamLinePair* pair : *pairs) {
        if (pair == nullptr)
            continue;
        // A pair sewn within this pattern maps both of its sides.
        for (int side = 0; side < 2; ++side) {
            SeamLine* seamLine = sides->GetSeamLine(*pair, side);
            // Seam lines of other pieces are passed over, because the boxes and the grid describe
            // only this mesh. A pair that joins this piece to another one maps a single side here.
            if (PatternOf(seamLine) != this)
                continue;
            seamLine->MapRegionsToMesh(triangleBoxes, searchGrid);
            std::vector<ThickParametricLine*> stitchLines;
            sides->CollectStitchLines(*pair, side, stitchLines);
            for (ThickParametricLine* stitch : stitchLines) {
                if (stitch != nullptr)
                    stitch->MapRegionsToMesh(triangleBoxes, searchGrid);
            }
        }
    }
}

void Pattern::ResetVertexFlags(bool all)
{
    InactiveVertexFlags.Reset();
    // Passing false keeps the fixed-vertex flags, while the inactive and pinned ones are reset
    // either way.
    if (all)
        FixedVertexFlags.Reset();
    PinnedVertexFlags.Reset();
}

void Pattern::UpdatePinnedVertexFlags()
{
    PinnedVertexFlags.Reset();
}

void Pattern::FlagPinVertices(std::vector<quint8>& flags) const
{
    using detail_pattern_rebind::Flag;
    // Flags are only set, not cleared, so entries already set in the array stay set.
    if (Pins) {
        for (const Pin* pin : *Pins) {
            if (pin != nullptr)
                Flag(flags, pin->vertexIndex);
        }
    }
    for (const Line* line : m_LineList) {
        if (line == nullptr)
            continue;
        for (const Pin* pin : line->m_Pins) {
            if (pin != nullptr)
                Flag(flags, pin->vertexIndex);
        }
    }
}

void Pattern::BuildVertexTriangleLists()
{
    const quint32 count = GetVertexCount();
    const std::vector<quint32>& corners = GetTriangleIndices();
    // Counts only triangles with all three corners present: with a triangle count of 3 and 7
    // corners, 2 triangles are used.
    const std::size_t triangleTotal = std::min<std::size_t>(GetTriangleCount(), corners.size() / 3);
    // Cleared first because resize alone would keep the old lists of the vertices that remain.
    VertexTriangles.clear();
    VertexTriangles.resize(count);
    for (std::size_t t = 0; t < triangleTotal; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = corners[3 * t + k];
            if (v < count)
                VertexTriangles[v].push_back(static_cast<qint32>(t));
        }
    }
}

void PatternList::MapLinesToMesh()
{
    for (Pattern* pattern : *this) {
        // List entries may be null and are skipped.
        if (pattern != nullptr)
            pattern->MapLinesToMesh();
    }
}

} // namespace Velira
