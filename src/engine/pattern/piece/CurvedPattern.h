#pragma once

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

class ObjModel;

// A pattern piece whose surface is shown as a single part whatever its mesh parts. Its cloth comes
// from an imported 3D mesh rather than from a 2D outline: it is never re-meshed, has no outline to
// edit or check, and is selected as a whole (the base of placed buttons as well).
class CurvedPattern : public Pattern
{
public:
    CurvedPattern() = default;
    // Without a fabric (placed buttons).
    explicit CurvedPattern(NoFabric tag) : Pattern(tag) {}

    // ---- Built from an imported model (CurvedPatternImport.cpp) -----------------------------------
    // The model's meshes triangulated (ObjModel::Triangulate), then every triangle laid flat as the
    // 2D mesh with the model's own 3D positions, no outline, the placement and arrangement point
    // reset and the draped positions kept. A model without positions or triangles, or whose indices
    // do not fit its arrays (ObjModel::HasValidIndices), leaves the piece as the default constructor
    // made it. The caller gives it a fabric and adds it to the garment.
    explicit CurvedPattern(ObjModel& loader);
    // ---------------------------------------------------------------------------------------------

    bool IsCurved() const override { return true; }

    // ---- Selected as a whole -----------------------------------------------------------------------
    // The element's flag, or a selected mesh vertex; points and lines do not count.
    bool IsSelected() const override;
    // The element's flag only.
    void Select() override;
    // Clears the flag and empties the vertex selection.
    void Deselect() override;
    void DeselectAll() override { Deselect(); }
    void SelectSelfOnly() override { Select(); }
    bool IsWhollySelected(bool /*recurse*/) override { return IsSelected(); }
    // ---------------------------------------------------------------------------------------

    // Empty when the imported mesh has at most kMostMeshVertices vertices; else the refusal naming
    // the piece, its size and its vertices.
    QString MeshSizeRefusal() const override;

    // ---- The mesh stays as imported ----------------------------------------------------------------
    // None of these has work to do on a mesh that no 2D edit re-makes: it is not re-meshed, its
    // lines hold no mesh points, its arrangement, pins, bands, mirror image and texture coordinates
    // all came with the imported model.
    void GenerateMesh(bool /*keepShape*/, bool /*resetArrangement*/) override {}
    void RebuildLineMeshPoints(bool /*byPoints*/) override {}
    void ApplyStoredArrangement(bool /*flatLayout*/) override {}
    void AttachPinsToMesh(const Matrix3& /*globalMatrix*/) override {}
    void UpdateThickLines() override {}
    void UpdateThickRegionMeshes() override {}
    void MapLinesToMesh() override {}
    void RemovePinAtVertex(qint32 /*vertex*/, Line*& /*pinnedLine*/, PinList& /*patternPinsBefore*/,
                           PinList& /*linePinsBefore*/) override
    {}
    void MirrorMesh3D(const vec2& /*pivot*/, const vec2& /*offset*/) override {}
    void UpdateTextureCoordinates(int& /*option*/) override {}
    void RefreshRenderTextureCoordinates(int /*unused*/) override {}
    // Whatever its shape.
    bool ValidateOutline(bool /*show*/) override { return true; }
    // Not drawn in the 2D window, nor its picked point and selected vertex cells.
    void Draw2D(int /*displayFlags*/, bool /*showSync*/, int /*drawMode*/, bool /*outlineFirst*/,
                Camera* /*camera*/) override
    {}
    void DrawPickedPoint() override {}
    void DrawSelectedVertexCells2D() override {}
    // ---------------------------------------------------------------------------------------

    // ---- The record of the pattern block -------------------------------------------------------
    // Its own 3D topology (vertex count, triangles, the mesh's flag and values), then the pattern
    // record.
    void Write(FILE* stream) override;
    // Reads what Write wrote; the pattern record with the arguments as given. False for a damaged
    // record (triangle corners outside the vertex count among it).
    bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
              int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, int redundantFabricAnswer, bool merge) override;
    using Pattern::Read;
    // ---------------------------------------------------------------------------------------------

    // ---- Bending of its own in the simulation -------------------------------------------------
    // The piece keeps the wings of its own mesh listed (in wingIndices, refilled at every build).
    bool keepsOwnWings = false;
    std::vector<qint32> wingIndices;
    // With keepBending the wings rest at the bends stored here (captured at the first build), so
    // that the piece keeps the shape it had then.
    bool keepBending = false;
    std::vector<float> storedBends;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
