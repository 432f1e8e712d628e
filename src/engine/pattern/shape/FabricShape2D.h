#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/Mesh3D.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Mesh2D.h"

#include <QtCore/QString>
#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class Camera;
class Fabric;
class MatShape;
class ObjModel;
class Texture;

// A pattern-space shape that carries fabric: pattern pieces, the graphics placed on them and the
// button styles. It adds to the outline the fabric with its texture and grain frame, the 2D cloth
// mesh (Mesh2D, positions in the 2D window's global frame) and the 3D mesh (Mesh3D, one 3D position
// per 2D vertex unless the shape was built from an imported model and has a topology of its own),
// and the render shape that shows it in 3D.
//
// Fabric ownership: an ordinary shape (a pattern piece) shares a fabric of the library and holds one
// reference on it (Element::referCount), released when the fabric is replaced or the shape dies. A
// graphic (isPrintTexture) or a button style (isButton) makes a private fabric at construction and
// owns it, unless its fabric is borrowed (isFabricBorrowed: set from outside, never owned or stored).
// A shape built with hasNoFabric takes no fabric and holds no reference.
class FabricShape2D : public Shape2D, public Mesh2D, public Mesh3D
{
public:
    explicit FabricShape2D(bool printTexture = false, bool button = false, bool noFabric = false,
                           bool fabricBorrowed = false);
    FabricShape2D(const FabricShape2D&) = delete;
    FabricShape2D& operator=(const FabricShape2D&) = delete;
    ~FabricShape2D() override;

    // The face material of that side of the fabric; none without a fabric.
    Material* GetMaterial(int side) override;
    // The render shape's material mesh of that index; none without a render shape.
    MatMesh* GetMatMesh(int index) override;
    // The own topology's counts and indices when the 3D part has one, else the 2D mesh's.
    quint32 GetVertexCount() const override;
    quint32 GetTriangleCount() const override;
    const std::vector<quint32>& GetTriangleIndices() const override;

    // The fabric; a missing one is a failed check.
    Fabric* GetFabric() const;
    // Whether the shape has a fabric (a piece read from a damaged file may have none).
    bool HasFabric() const { return fabric != nullptr; }
    // Replaces the fabric. A shared fabric moves its reference over (the old one released, the new
    // one raised), and a pattern in a built simulation pushes its physical values to the solver. The
    // main frame refreshes its colorway list in every case. A null fabric is a failed check.
    void SetFabric(Fabric* newFabric);
    // The render shape's mesh for a face side (0 front, 1 back, 2 side); a render shape with a
    // single material mesh answers none for the back and the side.
    MatMesh* FindMatMesh(int side) const;
    // The render shape draws front, back and side materials; never for a curved piece.
    bool HasThreeFaceMaterials() const;

    // w0 V[t0] + w1 V[t1] + w2 V[t2] on the 3D positions; (0, 0, 0) for a triangle the mesh does not
    // hold.
    vec3 GetMeshPoint3D(qint32 triangle, const vec3& weights) const;
    // The same place of the 3D triangle on the 2D mesh, in the pattern layout's frame; false for a
    // triangle the 2D mesh does not hold in the same order.
    bool GetMeshPoint2D(qint32 triangle, const vec3& weights, vec2& point) const;
    // Per-vertex normals of the 3D mesh: the sum of the unnormalised face normals around each vertex,
    // normalised (larger triangles weigh more; (1, 0, 0) for a vertex without area).
    void ComputeVertexNormals(std::vector<vec3>& out) const;

    // Takes the source's fabric and, with copyMeshes, its 2D mesh (mirrored about pivot.x and moved by
    // offset) and 3D positions: pushed out along the source's normals by distance, mirrored, or moved.
    void CopyFabricPartFrom(const FabricShape2D& source, bool mirror, const vec2& offset, const vec2& pivot,
                            bool copyMeshes, bool alongNormals, float distance);
    // Replaces both meshes by the source's triangles, 2D positions and own 3D topology (texture
    // coordinates are not copied).
    void CopyMeshesFrom(const FabricShape2D& source);
    // Lays every triangle of an imported model flat on its own (no vertex shared) as the 2D mesh and
    // takes the 3D part from the same model. With simulationOnly only the simulation groups count.
    void BuildFlatMeshFromImportedMesh(const ObjModel& model, bool simulationOnly, vec3& right, vec3& left, vec3& top);
    // Mirrors both meshes across the vertical line through pivot.x and moves them by offset; the
    // triangles' winding is flipped to stay counter-clockwise.
    virtual void MirrorMesh3D(const vec2& pivot, const vec2& offset);
    // A graphic's part in its piece's 2D drawing and flip: its fill (lit or flat), its outline in a
    // draw mode, and the swap of the face it is printed on. The graphic kinds live above this
    // module and override these; other shapes have nothing to draw or swap.
    virtual void DrawGraphicFill2D(bool /*lit*/) {}
    virtual void DrawGraphicOutline2D(int /*drawMode*/) {}
    // ---- The metadata export of a graphic: its element (other shapes write none) ----------------
    virtual void WriteGraphicXML(QXmlStreamWriter& /*writer*/) {}
    // ---------------------------------------------------------------------------------------------
    virtual void SwapPrintedFace() {}
    // The graphic was copied from a graphic of sourcePiece into copyPiece: what it held on the
    // source piece is held on the copy at the same place of the piece's frame (a buttonhole's
    // placements).
    virtual void MoveOntoCopiedPiece(const Shape2D& /*sourcePiece*/, Shape2D& /*copyPiece*/) {}
    // Hands the 2D texture coordinates to the render meshes (a piece's override; the value is not
    // used). Shapes without render meshes of their own have nothing to refresh.
    virtual void RefreshRenderTextureCoordinates(int /*unused*/) {}

    // The pattern's 3D pick: pinned vertices near the ray first (within 7 mm; a triangle must be hit
    // more than 5 mm in front of one to win), then the nearest triangle hit, then the nearest corner
    // within 7 mm, then the nearest edge. hit receives the weights of corners 1 and 2 and the distance
    // along the ray; the result is a triangle index or -1. A shape that is not a pattern outline
    // answers -1.
    qint32 PickTriangle(const vec3& origin, const vec3& direction, vec3& hit) override;
    // The 3D tools' pick: the nearest triangle hit, else the nearest edge in front within 8 pixels at
    // its depth under the camera; -1 when nothing.
    qint32 PickTriangleInView(const vec3& origin, const vec3& direction, vec3& hit, const Camera& camera) const;

    // The fabric part of the shape records of garment files: the fabric's library index (shared
    // fabrics only), the texture origin, the grain angle, the 2D mesh and, for a graphic or a button
    // style that owns its fabric, the private fabric. False when the private fabric cannot be written.
    bool WriteFabricPart(FILE* stream) const;
    // Reads what WriteFabricPart wrote, by file version (202 and later). fabricIndex receives the
    // stored index when readFabricIndex is set. False, with the shape unchanged where it matters,
    // when the record is cut short or a count does not fit the rest of the stream; the caller reports
    // the corrupted file.
    bool ReadFabricPart(FILE* stream, unsigned int fileVersion, const QString& folder, qint32& fabricIndex,
                        bool readFabricIndex);

    // Every selected fabric-carrying child of the node (the 2D editor's root for its pieces, a piece
    // for its graphics), in child order.
    static void GetSelectedFabricShapes(const Transformer* editorRoot, std::vector<FabricShape2D*>& out);
    // The selected fabric shapes beside the shape, itself included when selected: the children of
    // its parent node that GetSelectedFabricShapes lists; none without a parent.
    static void GetSelectedSiblings(const FabricShape2D& shape, std::vector<FabricShape2D*>& out);

    // An angle in degrees brought into [0, 360): 360 is added once to a negative angle, then whole
    // turns of its integer part are taken off.
    static float NormalizeAngle(float degrees);

    // ---- The texture frame: grain angle and texture origin (FabricShape2DTexture.cpp) -----------
    // Maps grain-frame coordinates (turned by the grain angle about the texture origin) into the
    // texture frame, the shape's own unrotated frame at the global image of its local origin.
    virtual Matrix3 GetGrainMatrix() const;
    // Turns the grain by angle degrees and the texture origin with it about a global pivot.
    void RotateGrain(float angle, const vec2& pivot);
    // Moves the texture origin as the texture grows by delta (mm per repeat) about a global pivot
    // along its own axes.
    void ScaleTextureOriginAbout(const vec2& delta, const vec2& pivot);
    // Texture repeats to the 2D mesh's positions for a face side (0 front, 1 back, 2 side): the
    // inverse of the repeat frame turned by the texture's, the grain's and the shape's angle at the
    // texture origin; the identity without vertices.
    Matrix3 GetTextureMatrix(int side) const;
    // The render coordinates (repeats) of every vertex for a face side, two per vertex; empty
    // without vertices, left at zero without triangles.
    virtual std::vector<vec2> ComputeTextureCoordinates(int side) const;
    // The same from the stored texture coordinates (texture frame), without the texture's own
    // angle: what the mesh writers of export use.
    Matrix3 GetTextureFrameUVMatrix(int side) const;
    // The outline points in the grain frame, appended to out.
    void GetOutlineInGrainFrame(std::vector<vec2>& out) const;
    // The 3D directions of the grain frame's x and y axes over a triangle of the own 3D mesh; false
    // for a triangle that is degenerate in 2D or that the mesh does not hold.
    bool GetTextureAxes3D(vec3& outU, vec3& outV, qint32 triangle) const;
    // Size (mm per repeat) and angle (degrees) of the base texture of a face side of the fabric in
    // the current colorway (the front where the side has no material of its own); 1 x 1 and 0
    // without a base texture.
    vec2 GetFaceTextureSize(int side) const;
    float GetFaceTextureAngle(int side) const;
    // The fabric's texture of a type on a face side in the current colorway (the front where the
    // side has no material of its own); null without fabric, face material or such a texture.
    Texture* FaceTexture(int side, int textureType) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Moving and sizing the texture on the face materials (FabricShape2DTextureEdit.cpp) -------
    // Moves the texture origin by a global displacement, when the face has a base texture.
    void MoveTextureOrigin(const vec2& delta, int side);
    // Grows the fabric's texture of a type by delta (mm per repeat) on every face in use, in
    // proportion to the front's size; the base texture's origin follows about the global pivot.
    void ResizeTexture(const vec2& delta, const vec2& pivot, int textureType);
    // Gives the face's texture of the texture's type the size of the texture's image at its
    // resolution and centres it on the shape's local origin along the shape's grain, which it keeps
    // (a back or side face whose front already shows an image of that type keeps its origin).
    virtual void UpdateTextureSize(int side, const Texture* texture);
    // Files of version 57 or less kept the texture origin relative to the bounds' lower corner and
    // the grain angle in the global frame.
    void ConvertLegacyTextureOrigin();
    void ConvertLegacyGrainAngle();
    // ---------------------------------------------------------------------------------------------

    // ---- A graphic on its pattern's mesh ---------------------------------------------------------
    // Rebuilds a graphic's mesh on the 2D mesh of the pattern it is placed on (positions, counts,
    // triangle corners, search records and grid); the graphic kinds override it, other shapes keep
    // their mesh.
    virtual void MapToPatternMesh(const std::vector<vec2>& /*positions*/, quint32 /*vertexCount*/,
                                  quint32 /*triangleCount*/, const std::vector<quint32>& /*corners*/,
                                  const std::vector<TriangleBox>& /*records*/, const Voxel& /*grid*/)
    {}
    // ---------------------------------------------------------------------------------------------

    MatShape* matShape = nullptr; // set by the MatShape made for this piece, not owned

    // ---- The fabric part -------------------------------------------------------------------------
    Fabric* fabric = nullptr;
    // Origin of the texture and grain frame in the shape's local frame, mm.
    vec2 textureOrigin;
    // Grain and texture angle relative to the shape's own frame, degrees in [0, 360).
    float grainAngle = 0.f;
    bool isPrintTexture = false;
    bool isButton = false;
    bool hasNoFabric = false;
    bool isFabricBorrowed = false;

protected:
    // The corners of 3D triangle t (from GetTriangleIndices) and their 3D positions; false for a
    // triangle or a corner the mesh does not hold.
    bool TriangleCorners3D(std::size_t t, quint32 (&corners)[3], vec3 (&points)[3]) const;
    // The 3D position of a vertex; (0, 0, 0) for a vertex the mesh does not hold.
    vec3 Position3D(quint32 vertex) const;
    // The triangle of the edge (corner ends[k][0] to ends[k][1]) with the least score(distance from
    // the ray, ray parameter, closest edge point); FLT_MAX refuses an edge. hit receives the weights
    // of corners 1 and 2 and the ray parameter; -1 when every edge is refused.
    template <typename Score>
    qint32 PickNearestEdge(const vec3& origin, const vec3& direction, const int (&ends)[3][2], const Score& score,
                           vec3& hit) const;

private:
    bool HoldsSharedFabric() const { return !isPrintTexture && !isButton && !hasNoFabric; }
    bool OwnsPrivateFabric() const { return (isPrintTexture || isButton) && !isFabricBorrowed; }

    // The private fabric of a graphic or a button style.
    std::unique_ptr<Fabric> privateFabric;
};

} // namespace Velira
