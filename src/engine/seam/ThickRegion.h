#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/IBandRegion.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/shape/ICopyVertexBufferHandler.h"

#include <QtCore/QtGlobal>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace Velira {

class Line;
class Material;
class MatMesh;
class MatShape;
class Pattern;
class PuckeringProperty;
class SeamAllowanceProperty;
class Shape2D;
class StitchProperty;
class Texture;
class ThickParametricLine;
class VertexBuffer;
class VertexBuffers;

// One vertex of a region's path, in global 2D millimetres.
struct RegionPoint
{
    float x = 0.f;
    float y = 0.f;
    // 1 where edges of the path cross or touch.
    qint32 crossing = 0;
    // The record's position in its vector.
    qint32 index = 0;
};

// One directed edge of a region's path between two points of the region's point vector.
struct RegionEdge
{
    quint32 start = 0;
    quint32 end = 0;
    // Unit normal towards the side the band is offset to.
    vec2 normal;
    // Closes a sharp outer corner; kept by the near-line clean-up.
    bool cornerEdge = false;
};

// One four-corner piece of a band: corner 0 start of the first side, 1 start of the second side,
// 2 end of the second side, 3 end of the first side.
struct BandPiece
{
    std::vector<vec2> corners;
    // One (u along the band in repeats, v across) per corner; empty until computed.
    std::vector<vec2> texCoords;
    // 0 main piece, 1 and 2 start caps, 3 and 4 end caps.
    qint32 capCode = 0;
    unsigned char flag = 0;
};

// The record that ties one band vertex to the pattern triangle under it (kept 32 bytes, as the
// mesh's per-vertex placement records are).
struct BandTrianglePoint
{
    qint32 triangle = 0;
    quint32 vertex0 = 0;
    quint32 vertex1 = 0;
    quint32 vertex2 = 0;
    float weight0 = 0.f;
    float weight1 = 0.f;
    float weight2 = 0.f;
    quint32 reserved = 0;
};
static_assert(sizeof(BandTrianglePoint) == 32, "triangle points are 32-byte records");

// One band drawn along a thick line (a stitch repeat, its normal-map relief, a puckering ripple, a
// seam-allowance strip or an offset band, told apart by kind): the line's run along the outline is
// sampled into a path, offset, laid out as four-corner pieces and cut out of the pattern's 2D mesh
// into a band mesh whose every vertex is tied to a pattern triangle, so that the band follows the
// draped cloth.
//
// Ownership: the line owns the region (its band lists); the region owns its path records, its
// band mesh and arrays, an offset band's width and one reference on its own texture. The stitch,
// puckering and seam-allowance properties and the line are borrowed.
class ThickRegion : public Element, public Mesh2D, public ICopyVertexBufferHandler, public IBandRegion
{
public:
    // A seam-allowance strip (kind 2 or 3), built at once.
    ThickRegion(ThickParametricLine* line, SeamAllowanceProperty* seamAllowance, int kind);
    // The puckering ripple beside a stitch (kind 1).
    ThickRegion(ThickParametricLine* line, PuckeringProperty* puckering, bool buildNow);
    // One repeat of a stitch (kind 0), or its normal-map relief (kind 5); the creator updates it.
    ThickRegion(ThickParametricLine* line, StitchProperty* stitch, bool normalMap, int placement);
    // An offset band (kind 4) of the given width, which the region takes over (one float).
    ThickRegion(ThickParametricLine* line, float* width, const int& placement, float offset, bool buildNow);
    ThickRegion(const ThickRegion&) = delete;
    ThickRegion& operator=(const ThickRegion&) = delete;
    ~ThickRegion() override;

    // The region's drawable: the stitch drawable for kind 0, else the pattern's material mesh.
    MatMesh* GetMatMesh(int side) override;

    // ---- Path and edge normals ------------------------------------------------------------------
    // Deletes the path records and the pieces.
    void ClearOutline();
    // The line runs once around a closed outline.
    bool IsFullLoop() const;
    // Whether a global position lies inside the line's shape.
    bool IsInsideShape(const vec2& position) const;
    // The point within 1e-5 of position, appended when there is none.
    static RegionPoint* FindOrAddPoint(const vec2& position, std::vector<RegionPoint*>& points);
    // The line's run along the outline as a chain of edges (owned by the caller's vectors).
    void SampleLinePath(std::vector<RegionEdge*>& sourceEdges, std::vector<RegionPoint*>& sourcePoints) const;
    // Normals into the shape's cloth (out of a hole), the other way with "Flip".
    void ComputeEdgeNormals(std::vector<RegionEdge*>& sourceEdges, const std::vector<RegionPoint*>& sourcePoints) const;
    // The normal of one of the region's edges from its points, turned towards reference.
    void OrientEdgeNormal(RegionEdge& edge, const vec2& reference) const;
    // Reverses the order of the edges and the direction of each; normals are kept.
    void ReverseEdges();
    // The region's own path from the source path moved by the region's offset.
    void BuildOutline(std::vector<RegionEdge*>& sourceEdges, std::vector<RegionPoint*>& sourcePoints);
    // The pieces of the path, handed to AddBandPiece in path order.
    void BuildBandPieces();
    // ---------------------------------------------------------------------------------------------

    // ---- Outline stages, in the order BuildOutline runs them ------------------------------------
    static vec2 PositionOf(const RegionPoint& point) { return {point.x, point.y}; }
    // A crossing parameter that still lies on its segment.
    static bool IsWithinSegment(float parameter) { return parameter >= -1e-5f && parameter <= 1.00001f; }
    // Drops the source edges whose ends, moved by the offset along their corner directions, would
    // cross before they get there (the edge would turn inside out).
    void RemoveFoldingEdges(std::vector<RegionEdge*>& sourceEdges, const std::vector<RegionPoint*>& sourcePoints);
    // Every source edge moved by the offset along its own normal into the region's own path.
    void OffsetEdges(const std::vector<RegionEdge*>& sourceEdges, const std::vector<RegionPoint*>& sourcePoints);
    // Closes the corners between consecutive moved edges: trims overlaps, mitres wide outer corners,
    // cuts sharp ones off by two corner edges, bridges the rest.
    void JoinOffsetEdges();
    // Removes edges shorter than 0.1 mm, joining their neighbours.
    void CollapseShortEdges();
    // Appends per edge the corners of its box grown by margin; returns the mean box diagonal.
    float ComputeEdgeBoxes(std::vector<vec2>& minima, std::vector<vec2>& maxima, float margin) const;
    // Cuts the path where it crosses or touches itself and marks those points.
    void SplitAtSelfCrossings();
    // Replaces the edge by a chain through the positions (nearest to its start first).
    void SplitEdgeAtPoints(std::vector<vec2> positions, std::list<RegionEdge*>::iterator edge);
    // Removes the edges (corner edges excepted) that come nearer to the line than the offset.
    void RemoveEdgesNearLine();
    bool IsEdgeClearOfLine(const RegionEdge& edge) const;
    // Whether segment pq keeps at least the offset less 0.1 mm from every outline line the line
    // covers; false without a shape, a pattern or an outline.
    bool IsSegmentClearOfLine(const vec2& p, const vec2& q) const;
    // Curved stitches: corners sharper than 170 degrees become arcs of the band's width in radius.
    void RoundStitchCorners();
    // Moves an end that starts or stops at an outline corner onto the neighbouring outline line.
    void ExtendEnds(bool skipStart, bool skipEnd);
    // The closed outline of a band and its open outer edge (with the connections back to the line)
    // as new straight-line shapes of the line's pattern, at most one appended to each list.
    static void BuildBandOutlineShapes(const ThickRegion& region, std::vector<std::unique_ptr<Shape2D>>& closedShapes,
                                       std::vector<std::unique_ptr<Shape2D>>& openShapes);
    // ---------------------------------------------------------------------------------------------

    // ---- Metrics, pieces and the band mesh ------------------------------------------------------
    float GetOffset() const;
    float GetWidth() const;
    float GetRepeatLength() const;
    float GetCrossExtent() const;
    float GetCrossRepeat() const;
    bool IsCurvedStitch() const;
    // Rebuilds the path and the pieces from the line (the value is not used).
    void Update(int unused);
    // Stores a piece, main pieces longer than ten widths split into five-width pieces first.
    void AddBandPiece(BandPiece piece);
    void ComputePieceTexCoords();
    void MakePiecesLocal();
    // Cuts the pieces out of the pattern mesh (its triangle records and search grid): band vertices
    // tied to the pattern triangles, texture coordinates and arrays.
    void BuildBandMesh(const std::vector<TriangleBox>& triangles, const Voxel& grid);
    void ComputeTexCoords2();
    virtual void ComputeMeshTexCoords();
    // ---------------------------------------------------------------------------------------------

    // ---- On the cloth and drawing ---------------------------------------------------------------
    // The cloth controller's front (+t/2) and back (-t/2) offsets of the band vertices. A stitch
    // band (kind 0) hands them to its drawable's mesh, a normal-map band (kind 5) to the mesh of
    // its pattern's drawable (Shape::SetVertexOffsets, as many as the mesh has vertices); the other
    // kinds make room for a front and a back copy of every vertex instead.
    void SetLayerOffsets(const std::vector<float>& values);
    int GetSide() const;
    Texture* GetTexture() const;
    Material* GetMaterial() const;
    using Element::GetMaterial;
    int GetPuckeringIntensity() const;
    // The end of the path; the origin when it is empty.
    vec2 GetEndPoint() const override;
    // The band vertices on the cloth as its render shape shows it: the front copy on the front
    // face, and, when asked and the arrays have room for it, the back copy on the back face.
    // Nothing without the pattern's render shape.
    void UpdateOnCloth(bool bothFaces);
    // The arrays hold a back copy of every vertex (after SetLayerOffsets).
    bool HasBackCopy() const;
    // The first index and count of the vertex indices a pass draws; a two-sided pass of a band
    // without its back copy draws the front copy only (nothing for a back-only band).
    void GetDrawRange(bool twoSided, int& first, int& count) const;
    void DrawBand(const glShader* shader, bool twoSided);
    void DrawStitch2D();
    // A seam-allowance strip (kinds 2 and 3) in the 2D window: its pieces filled in the appearance's
    // seam-allowance colour. Its texture is the cloth shader's relief map, which shows nothing
    // flat.
    void DrawSeamAllowance2D();
    // 0 none, 1 near the path's start, 2 near its end, 3 on a piece.
    int HitTest(const vec2& point, float tolerance, float& position, Line*& hitLine) const;
    void RefreshStitchMaterial();
    void SetOwnTexture(Texture* texture);
    // The region's own seam-allowance image as its texture.
    void LoadSeamAllowanceTexture();
    // The material shape of the pattern the line's shape belongs to.
    MatShape* GetPatternMatShape() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing through client arrays or a vertex-buffer set ------------------------------------
    // (The drawables' rendering interface names its name accessors like Element's, so the region
    // keeps these operations as its own.)
    // Draws count indices from position first, the arrays handed over starting at vertex first.
    void DrawElements(unsigned int kind, int first, int count, const unsigned int* indices);
    VertexBuffers* GetVertexBuffers() const { return vertexBuffers.get(); }
    // With the vertex-buffer option on: a set sized for the band's vertices, front and back.
    void CreateVertexBuffers();
    void ReleaseVertexBuffers();
    bool UsesVertexBuffers() const { return vertexBuffers != nullptr; }
    // Marks the position, normal, texture-coordinate or index buffer for upload.
    void MarkForUpload(bool positions, bool normals, bool texCoords, bool indices);
    void CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data) override;
    void CopyNormals(int bytesPerComponent, int first, int count, const float* data) override;
    void CopyColors(int components, int bytesPerComponent, int first, int count, const void* data) override;
    void CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data) override;
    // ---------------------------------------------------------------------------------------------

    // ---- IBandRegion: what the line asks of its bands -------------------------------------------
    int GetRegionKind() const override { return kind; }
    int GetRowIndex() const override { return repeatIndex; }
    void SetRowIndex(int row) override { repeatIndex = row; }
    void UpdateGeometry(int value) override { Update(value); }
    void BuildMesh(int first, int second) override;
    void MapToPatternMesh(const std::vector<TriangleBox>& records, const Voxel& grid) override
    {
        BuildBandMesh(records, grid);
    }
    void Draw2D() override
    {
        DrawStitch2D();
        DrawSeamAllowance2D();
    }
    void Draw3D(bool firstPass) override { DrawBand(nullptr, !firstPass); }
    // A stitch row's print-overlay drawable follows the cloth with the cloth controller's other
    // overlays; every other band evaluates its ties, both faces in the thick display.
    void FitToCloth(int displayMode) override
    {
        if (kind != 0)
            UpdateOnCloth(displayMode == 0);
    }
    void DrawOverlay(glShader* context, int pass) override;
    MatShape* GetStitchOverlay() const override { return drawable; }
    void RefreshMaterials() override { RefreshStitchMaterial(); }
    int Pick(const vec2& point, float tolerance, float& parameter, Line*& hitLine) override
    {
        return HitTest(point, tolerance, parameter, hitLine);
    }
    vec2 GetStartPoint() const override;
    void GetBoundaryEdges(std::vector<std::pair<vec2, vec2>>& boundary) const override;
    void ClearSeamAllowanceMeshFlag() override { texCoordsFlag = false; }
    void AssignDefaultTexture() override { LoadSeamAllowanceTexture(); }
    void SetFirstOfPair(bool first) override { firstSideFlag = first; }
    // ---------------------------------------------------------------------------------------------

    qint32 kind = 0;
    // 0 centred on the path, 1 from the path to the normal's side, 2 from the other side to the path.
    qint32 placement = 0;
    // 0 with the region's own texture, 2 without.
    qint32 textureState = 2;
    ThickParametricLine* line = nullptr;
    // The path after offsetting, in order along the line (owned).
    std::list<RegionEdge*> edges;
    // The points the edges refer to by index (owned).
    std::vector<RegionPoint*> points;
    // The band vertices on the cloth, 3 floats each (front copy, then the back copy).
    std::vector<float> positions3D;
    std::vector<float> normals3D;
    std::vector<BandPiece> pieces;
    // For each band vertex the piece it was cut from.
    std::vector<qint32> vertexPieces;
    // The band's own texture coordinates, 2 floats per vertex.
    std::vector<float> texCoords2;
    SeamAllowanceProperty* seamAllowance = nullptr;
    PuckeringProperty* puckering = nullptr;
    StitchProperty* stitch = nullptr;
    // Kind 4: the band width (owned).
    std::unique_ptr<float> offsetWidth;
    // Kind 0: the drawable that shows the stitch on the cloth (not owned).
    MatShape* drawable = nullptr;
    qint32 repeatIndex = 0;
    // Kinds 1, 2, 3 and 5 also compute the first texture-coordinate set while set.
    bool texCoordsFlag = true;
    vec2 startExtension;
    vec2 endExtension;
    Texture* ownTexture = nullptr;
    std::unique_ptr<VertexBuffers> vertexBuffers;
    // The buffers the set's slots point at: positions, normals, texture-coordinate set 2.
    std::unique_ptr<VertexBuffer> positionBuffer;
    std::unique_ptr<VertexBuffer> normalBuffer;
    std::unique_ptr<VertexBuffer> texCoordBuffer;
    // Kinds 2 and 3: on the first line of its seam-line pair.
    bool firstSideFlag = true;
    // Kind 4: the distance of the path from the line.
    float offset = 0.f;
    // The binding of every band vertex to its pattern triangle. The band mesh itself is the
    // Mesh2D part: positions (global 2D), the vertex indices in triangles (every three consecutive
    // vertices one triangle, doubled by SetLayerOffsets) and texture-coordinate set 1.
    std::vector<BandTrianglePoint> trianglePoints;

private:
    // Every field at its default, the mesh part emptied.
    void Initialize();
    // ---- Outline stage helpers -------------------------------------------------------------------
    vec2 PointPosition(quint32 index) const { return PositionOf(*points[index]); }
    // Calls visit(current, next) for consecutive edges from the first pair on; on a full loop the
    // last pair is (last, first). Edges visit inserts before next are not visited.
    void ForEachEdgePair(const std::function<void(RegionEdge& current, std::list<RegionEdge*>::iterator next)>& visit);
    // Inserts before position an edge between two points, its normal turned towards reference.
    void InsertEdgeBefore(std::list<RegionEdge*>::iterator position, quint32 start, quint32 end, const vec2& reference,
                          bool cornerEdge);
    // The indexes of the outline lines the line covers, in its direction.
    std::vector<std::size_t> GetCoveredLineIndices() const;
    // ---------------------------------------------------------------------------------------------
    Shape2D* GetShape() const;
    Pattern* GetPattern() const;
    PuckeringProperty* GetPuckering() const;
    // Width (across) or repeat length of kinds 0 to 3 and 5: the stitch's value, the built-in
    // value of kind 2, or the puckering's share of its picture.
    float GetKindMetric(float stitchValue, float builtInValue, bool across) const;
    // The width and height of the puckering's base texture; false without one.
    bool GetPuckeringImageSize(float& width, float& height) const;
    // The pieces as quads under the shape's matrix, with their texture coordinates when textured.
    void DrawPieces2D(bool textured) const;
};

} // namespace Velira
