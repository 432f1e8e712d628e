#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/interchange/DxfOutlineRecord.h"
#include "engine/core/math/Matrix.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/GrainLine.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/piece/MemoList.h"
#include "engine/pattern/piece/PatternDynamicsProperties.h"
#include "engine/pattern/piece/PatternRenderable.h"
#include "engine/pattern/piece/PatternVertexFlags.h"
#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/piece/TextureShapeList.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/mesh/HashTable.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

class Camera;
struct InstanceElement;
struct PatternElement;
struct PacxDocument;
class PacxWriting;
class ClothItems;
class ClothController;
class FabricLibrary;
class IndexBuffer;
class SeamLinePair;
class SeamLinePairList;
class Segment;
class SegmentList;
class VertexBuffer;
class ThickParametricLine;
class UndoPatternAndShape;
class UndoShapePointLine;

// The detailed crossed-points message: the pattern's position in its list and the numbers of the
// two end points of the line.
void ShowCrossedPointsMessage(int patternNumber, int firstPoint, int secondPoint);

// A garment pattern piece: a closed outline with what lies on it (internal shapes and holes,
// placeholder shapes, graphics and buttonholes, texture shapes, pins, notes, a grain line), the
// fabric with the 2D and 3D cloth meshes (FabricShape2D), the per-piece simulation parameters and
// activity state (PatternDynamicsProperties), and its arrangement point around the avatar.
//
// Current and owner lists: internal shapes, placeholder shapes, texture shapes, graphics and pins
// are each kept in a current list (shown, saved, meshed and edited) and an owner list of the same
// items that carries the owning flag; the piece deletes the items only through the owner lists.
// Whatever fills current lists ends by making each owner list a copy of its current list with the
// owning flag set. The fabric is shared and only released (FabricShape2D).
//
// The 2D mesh lies in the 2D window's global frame; the 3D positions are the simulated cloth, one
// per 2D vertex. After meshing the piece's boundary points are the first mesh vertices, in the
// order of the boundary point list.
class Pattern : public FabricShape2D, public PatternDynamicsProperties, public PatternVertexSelection
{
public:
    // Selects the constructor that takes no fabric (button heads).
    struct NoFabric
    {};
    // A mesh point picked on the piece: triangle and the weights of its second and third corner.
    struct PickedMeshPoint
    {
        qint32 triangle = -1;
        float weight1 = 0.f;
        float weight2 = 0.f;
    };
    // A region of the piece with a physical property of its own, on its own triangles.
    struct PhysicalPropertyRegion
    {
        PatternPhysicalProperty* property = nullptr; // owned by OwnedPhysicalProperties
        std::vector<qint32> triangles;
    };

    // Fabric: the library's current fabric, when it has fabrics.
    Pattern();
    explicit Pattern(NoFabric);
    // A closed outline of corner points (global coordinates), centred on its bounds.
    explicit Pattern(const std::vector<vec2>& points);
    // The same with a kind per point: corners (0) and the control points of curves (above 0).
    Pattern(const std::vector<vec2>& points, const std::vector<qint32>& kinds);
    // The same with the positions of every graded size per point.
    Pattern(const std::vector<vec2>& points, const std::vector<qint32>& kinds,
            const std::vector<std::vector<vec2>>& sizePositions);
    // The outline and lines of a shape moved by offset; with linkToSource the shape is recorded as
    // the copy source.
    Pattern(Shape2D& shape, const vec2& offset, bool linkToSource);
    // A copy of source with its internal shapes, placeholder shapes, texture shapes, graphics (with
    // copyGraphics; buttonholes only with copyButtonHoles as well) and pins (not with linkToSource),
    // mirrored about pivot and moved by offset; with copyMeshes also the 2D mesh and 3D positions,
    // alongNormals pushing the 3D positions out by the simulation thickness. Pin groups continue
    // the program-wide group counter (Pin::groupCounter).
    Pattern(Pattern& source, bool mirror, const vec2& offset, const vec2& pivot, bool copyMeshes, bool alongNormals,
            bool linkToSource, bool copyButtonHoles, bool copyGraphics);
    // A closed rectangle of four corners around centre (the strip of a piping); skipOutline other
    // than 0 builds no outline.
    Pattern(const vec2& centre, float width, float height, int skipOutline);
    // One piece of a cut of source: the outline along the region's segments in their senses (see
    // Shape2D::BuildFromSegments), with source's transform, simulation and mesh settings, grain,
    // texture origin and fabric; no internal shapes, chalk shapes or graphics yet.
    Pattern(Pattern& source, SegmentList& region, const std::vector<bool>& senses);
    // On a copy of source, the copy of one of source's internal shapes: the one at its place in
    // the internal-shape list, which a copy without graphics keeps while the child list does not;
    // null when shape is none of source's internal shapes.
    Shape2D* CopyOfInternalShape(const Pattern& source, const Shape2D& shape) const;
    ~Pattern() override;

    // ---- Selection and twins -----------------------------------------------------------------
    // A point, line or control point of the outline is selected, or a mesh vertex is.
    bool IsSelected() const override;
    // The shape's deselection (points, lines, thick lines and child shapes), then the vertex
    // selection is emptied. Selecting is the shape's own.
    void Deselect() override;
    // The twin link of the outlines; the internal shapes are paired by position when both pieces
    // have as many.
    void SetTwin(SymmetricElement* other) override;
    // Unlinks a twin piece and the internal shapes; none (nothing done) when the twin is not a piece.
    SymmetricElement* DetachTwin() override;
    // The shape's child link; a shape child takes the piece as its pattern.
    void AddChild(Transformer* child) override;
    // The mesh data of the outline lines and of every internal shape's lines.
    void ClearLineMeshData() override;

    // A pattern outline is its own pattern.
    Pattern* GetPattern() const override { return const_cast<Pattern*>(this); }
    // True for the pieces generated for piping trims.
    virtual bool IsSpecialPattern() const { return false; }
    // True for a placed button (drawn above the other pieces).
    virtual bool IsButtonHead() const { return false; }
    // True for a piece whose cloth is a mesh of its own rather than made from an outline: an
    // imported curved piece or a placed button. Neither has an outline to edit, check or move with
    // the pattern tools, so the walks over the selected shapes leave them out.
    virtual bool IsCurved() const { return false; }

    // ---- Simulation parameters and activity -------------------------------------------------
    // Copies the five values and both flags, then pushes them.
    void SetDynamicsProperties(const PatternDynamicsProperties& properties);
    PatternDynamicsProperties GetDynamicsProperties() const { return *this; }
    // Everything of the pattern into its solver triangles (PatternSimulation.cpp), and the activity
    // state re-applied.
    virtual void PushSimulationParameters();
    // Active keeps Frozen; the render shape shows the state (0 active, 3 frozen, 1 deactivated).
    void SetActive(bool active, bool passed = false);
    // Frozen clears Active; in a simulation freezing also deactivates through SetActive.
    void SetFrozen(bool frozen, bool passed = false);
    // The render shape's draw mode for the state.
    int GetActivityDrawMode() const { return IsActive() ? 0 : (IsFrozen() ? 3 : 1); }
    // ---------------------------------------------------------------------------------------

    // ---- Meshing (PatternMeshing.cpp) --------------------------------------------------------
    // Triangulates the outline, internal lines and holes into the 2D mesh (no vertex added on a
    // line; the boundary points in use are the first vertices) and gives it 3D positions: carried
    // over from the previous drape with keepShape, else laid out by the arrangement. Nothing happens
    // for an open outline, fewer than 3 boundary points or a piece too large to mesh
    // (MeshSizeRefusal).
    virtual void GenerateMesh(bool keepShape, bool resetArrangement);
    // The most vertices the cloth mesh of one piece, and the cloth of all pieces one file brings in,
    // may have. The solver moves every vertex of the garment at every step, at about 8 microseconds a
    // vertex on one processor (129 ms a step for the 15,876 vertices of its reference cloth): a
    // garment of more takes seconds a step, and its meshing alone minutes and gigabytes (a 10 m
    // square meshed at 20 mm has 451,734 vertices). Pieces that large mostly come from a file read
    // in the wrong unit.
    static constexpr qint64 kMostMeshVertices = 200000;
    // The most vertices the meshing gives a piece of the closed outline (points in millimetres,
    // curves by their points) with the inner lines (each open polyline or closed outline: internal
    // lines and holes) at the mesh resolution (mm). The refinement fills the region with fewer
    // than 1.8 vertices for each square of the resolution's side (1.70 to 1.79 measured on squares,
    // strips, circles, stars, combs, holes and rows of lines at 2 to 20 mm); the region lies within
    // the outline's convex hull, even when the outline crosses itself; and every line adds the
    // points it is cut into, one per resolution along it and its own points, at most. Not a number
    // for a point that is none.
    static double MostMeshVertices(const std::vector<vec2>& outline, const std::vector<std::vector<vec2>>& innerLines,
                                   float resolution);
    // Empty when a piece of the closed outline and inner lines (points in millimetres) meshes
    // within kMostMeshVertices at the resolution; else the refusal to tell the user, naming the
    // piece, its size and the vertices its mesh could have. Every import asks it of each piece before
    // it replaces anything, the meshing of every piece again.
    static QString OutlineMeshSizeRefusal(const QString& name, const std::vector<vec2>& outline, float resolution,
                                          const std::vector<std::vector<vec2>>& innerLines = {});
    // Empty when the pieces one file brings in, whose meshes could have the vertices together, stay
    // within kMostMeshVertices; else the refusal naming how many pieces they are and those vertices.
    static QString FileMeshSizeRefusal(int pieces, double vertices, float resolution);
    // The same for this piece as the 2D window shows it, at its own resolution.
    virtual QString MeshSizeRefusal() const;
    // Writes every segment's subdivision count (segment length over the mesh resolution).
    void ComputeSegmentSubdivisions();
    // Numbers the root boundary points in use (roots' index) and writes them, then the meshed
    // segments of the piece and of its internal shapes with their shape markers.
    void FillTriangulationInput(std::vector<double>& points, std::vector<std::int32_t>& segments,
                                std::vector<std::int32_t>& markers);
    // The triangle search boxes and grid over the current 2D mesh; nothing without vertices.
    void BuildTriangleSearchGrid();
    // New 3D positions from the previous drape: located new vertices interpolate the previous
    // triangle under them, the rest are extrapolated from located neighbours.
    void TransferDrapeToNewMesh(const std::vector<float>& previous3D, const std::vector<vec2>& previous2D);
    // The previous 3D corners of the box's triangle weighted at point (extrapolating outside).
    static vec3 InterpolateFromPreviousTriangle(const TriangleBox& box, const vec2& point,
                                                const std::vector<vec2>& previous2D,
                                                const std::vector<float>& previous3D);
    // One 3D position from the reference triangles' new 2D and 3D corners, keeping 2D distances.
    void ExtrapolateVertex(quint32 vertex, const std::vector<quint32>& referenceTriangles);

    // Every outline line's mesh-point list, from the segments, on the piece and its internal shapes.
    virtual void RebuildLineMeshPoints(bool byPoints);
    // Binds what refers to mesh vertices to a new mesh (PatternRebind.cpp): pins, line positions,
    // bands, graphics and seams, texture coordinates and the per-vertex tables; the vertex
    // selection is emptied.
    virtual void RebindAfterRemesh(const Matrix3& globalMatrix);

    // ---- Re-binding to the mesh (PatternRebind.cpp) ----------------------------------------------
    // Each pin of the pattern (its 2D position in the pattern's frame) and of its outline lines (its
    // point on the line) mapped through the matrix takes the nearest mesh vertex, the lowest on a tie;
    // without vertices the pins keep theirs. Pins of internal shapes are left.
    virtual void AttachPinsToMesh(const Matrix3& globalMatrix);
    // The 3D length fractions and line positions of the mesh points of every outline line of the
    // pattern and of its internal shapes.
    virtual void MapLinesToMesh();
    // The bands of the thick lines of the pattern and of its internal shapes rebuilt, then
    // UpdateThickRegionMeshes.
    virtual void UpdateThickLines();
    // Graphics, bands and the seam lines of the editor's seam-line pairs that lie on the pattern,
    // placed on its mesh through the triangle search records and grid.
    virtual void UpdateThickRegionMeshes();
    // Zeroed inactive flags (and held flags with all) per vertex, then the pinned flags.
    void ResetVertexFlags(bool all);
    // The pinned flag of every vertex held by a pin of the pattern or of its outline lines.
    void UpdatePinnedVertexFlags();
    // Sets the flag of every such vertex in flags (one per mesh vertex); pins of vertices past them
    // (of a damaged file, or of an older mesh until they are bound again) flag nothing.
    void FlagPinVertices(std::vector<quint8>& flags) const;
    // The triangles around each vertex, in triangle order.
    void BuildVertexTriangleLists();
    // ---------------------------------------------------------------------------------------------

    // ---- Arrangement (PatternArrangement.cpp) --------------------------------------------------
    // The placement back to the 2D layout in front of the avatar and the point to its defaults;
    // no vertex moves.
    virtual void ClearArrangement();
    // A translation to the bounds centre shifted by the avatar centre's x, 200 mm in front of it.
    void ResetPlacementMatrix();
    // Every 3D vertex from its 2D position: flat under the placement matrix without a volume or
    // with flatLayout, else laid flat on or wrapped around the arrangement volume at the point;
    // then pushed to the solver of the simulating cloth controller.
    virtual void ApplyStoredArrangement(bool flatLayout);
    // Takes the point's name, volume, positions, offset and wrap direction (type, orientation and
    // mirrors stay the pattern's own) and the matrix as placement, clears Draped and arranges again.
    virtual void SetArrangement(Arrangement point, const Matrix4& localMatrix);
    // SetArrangement with the identity matrix.
    void SetArrangementPoint(Arrangement point);
    // The frame at the arrangement point on the volume grown by the offset; the identity without a
    // volume.
    Matrix4 GetArrangementFrame() const;
    // The centre of the box of the 3D vertices; the origin without vertices.
    vec3 GetMeshCentre3D() const;
    // Each stores its value, clears Draped and arranges again (not flat).
    void SetArrangementType(Arrangement::ArrangementType arrangementType);
    Arrangement::ArrangementType GetArrangementType() const { return arrangement.arrangementType; }
    void SetWrapDirection(qint32 direction);
    qint32 GetWrapDirection() const { return arrangement.wrapDirection; }
    void SetUpDownReverse(bool reverse);
    bool GetUpDownReverse() const { return arrangement.upDownReverse; }
    void SetLeftRightReverse(bool reverse);
    bool GetLeftRightReverse() const { return arrangement.leftRightReverse; }
    // The arrangement page: the library's point names then "not assigned"; the first point named as
    // the pattern's point, whatever the case (-1 for none); a valid index takes that point, any
    // other a fresh unassigned point; the names of the two types.
    QStringList ArrangementPointNames() const;
    int CurrentArrangementPointIndex() const;
    void SetArrangementPointByIndex(int index);
    static QStringList ArrangementTypeNames();
    // ---------------------------------------------------------------------------------------------

    // ---- Simulation parameters in the solver (PatternSimulation.cpp) ------------------------------
    // Each writes the value into the pattern's solver triangles while the cloth is built and the
    // pattern not deactivated; the setters store it in the pattern first.
    void PushDensity(float value);
    void PushStretchWeft(float value);
    void PushStretchWarp(float value);
    void PushShear(float value);
    void PushBendingWeft(float value);
    void PushBendingWarp(float value);
    void PushBucklingRatioWeft(float value);
    void PushBucklingRatioWarp(float value);
    void PushInternalDamping(float value);
    void PushFriction(float value);
    void PushBucklingStiffnessWeft(float value);
    void PushBucklingStiffnessWarp(float value);
    void SetShrinkageWeft(float factor);
    void SetShrinkageWarp(float factor);
    void SetPressure(float value);
    // Millimetres; the collision layer keeps half of it.
    void SetSimulationThickness(float value);
    void SetLayer(qint32 layer);
    // Millimetres; the cloth controller spreads it over the solver vertices.
    void SetRenderingThickness(float value);
    // Strengthened bending is 70000 in both directions; clearing it restores the fabric's.
    void SetStrengthened(bool strengthened);
    // The grain angle brought into [0, 360), then the triangles' rest frames; the editor's grain tool
    // keeps the value as entered.
    void SetGrainDirection(float degrees);
    // Every solver triangle's rest frame turned by the grain angle plus the pattern's 2D rotation
    // (not for a frozen pattern).
    void ApplyGrainToSolver();
    // The offsets of the partial physical-property regions added to their triangles, clamped.
    void ApplyPartialPhysicalProperties();
    // The fabric's twelve parameters (strengthening applied), then the region offsets.
    void PushPhysicalPropertiesToSimulation();
    // The current folds of the cloth become the rest shape (not for a frozen or deactivated pattern).
    virtual void Solidify();
    // Stores the offset (mm) or orientation (degrees) and arranges again, as the other setters do.
    void SetArrangementOffset(float offset);
    void SetArrangementOrientation(float degrees);
    // Adds (pattern index, vertex) for every selected vertex while the pattern is simulated.
    void CollectSelectedVertices(std::set<std::pair<qint32, qint32>>& vertices) const;
    // Takes every pair with a seam line on this pattern out of the cloth.
    void DisableAttachedSeamPairs(SeamLinePairList& pairs);
    // The page's values: shrinkage in percent, the orientation shown from 0 to 360.
    float GetShrinkageWeftPercent() const { return ShrinkageWeft * 100.f; }
    void SetShrinkageWeftPercent(float percent) { SetShrinkageWeft(percent * 0.01f); }
    float GetShrinkageWarpPercent() const { return ShrinkageWarp * 100.f; }
    void SetShrinkageWarpPercent(float percent) { SetShrinkageWarp(percent * 0.01f); }
    float GetShownOrientation() const { return arrangement.orientation + 180.f; }
    void SetShownOrientation(float shown) { SetArrangementOrientation(shown - 180.f); }
    // ---------------------------------------------------------------------------------------------

    // ---- The pattern interchange file (PatternPacx.cpp) ------------------------------------------
    // One "Pattern" element: the instance (number, name, matrix, quantity, grain, graphics,
    // arrangement), the outline in every size, the internal shapes, the notch points, the notches of
    // the lines, the placeholder shapes and the memos, in that order, under the save's identities.
    void WritePacx(QXmlStreamWriter& writer, PacxWriting& writing);
    // The "Fabric" entry of the piece when its fabric shows a texture in the current colorway, naming
    // the piece by the number the save gives it, and the fabric by its name.
    void WritePacxFabric(QXmlStreamWriter& writer, PacxWriting& writing) const;
    // Fills a new piece from one instance of a PacX pattern element: the instance's name, identity
    // and matrix, the outline and internal shapes of the element, its notches and the instance's
    // arrangement. Each mirror line of the element that names an outline line is handed to unfold
    // (the editor's unfold without undo), so pieces stored as halves come back whole.
    void BuildFromPacx(const PatternElement& element, const InstanceElement& instance,
                       const std::function<void(Pattern&, Line*)>& unfold);
    // What the update of a piece from its PacX element needs of the 2D editor holding it: its
    // seam-line pairs, the unfold across a line with the caller's undo collectors, and the removal
    // of the pairs that no longer lie on the editor's pieces.
    struct PacxUpdateHost
    {
        std::vector<SeamLinePair*> seamLinePairs;
        std::function<void(Pattern&, Line*)> unfold;
        std::function<void()> removeInvalidSeamLinePairs;
    };
    // Brings a piece already in the editor in line with its element and matching instance: the
    // outline (only when the instance's identity is the piece's), the internal shapes, the notches,
    // the symmetry line with an unfold across each mirror line found, with keepSeams the seam ends
    // re-bound to the lines of the same identity, and with the instance's ForceToUpdate its
    // arrangement at the library point of exactly its name. changed is set when the outline or
    // the internal shapes changed, never cleared; outlineUndo and shapeSnapshots collect undo.
    void UpdateFromPacx(const PatternElement& element, const InstanceElement& instance, PacxUpdateHost* host,
                        bool& changed, bool keepSeams, UndoShapePointLine& outlineUndo,
                        std::vector<UndoShapePointLine>& shapeSnapshots, int size);

    // A note on the piece at a point of its own frame, placed on the triangle of its 2D mesh that
    // holds it (none when the mesh has no such triangle). The piece owns the note.
    Memo* AddMemo(const QString& text, const vec2& localPosition);

    // ---- Refresh from a changed DXF file (PatternDxfRefresh.cpp) ----------------------------------
    // Takes the outlines the file now gives the piece: record 0 the outline, the record an
    // internal or drawn shape's pattern number (from 1) names that shape, all about the centre of the
    // piece's bounds, which stays its origin; the notches of the outline are replaced by one at
    // each notch position (file coordinates). Nothing without an outline record. Snapshots of the
    // shapes go to snapshots.
    void UpdateFromDxf(const DxfOutlineRecords& records, const std::vector<vec2>& notches,
                       std::vector<UndoShapePointLine>& snapshots);

    // ---- The pattern record of garment files (PatternRecord.cpp) ---------------------------------
    // The binary record of the current version: fabric part, dynamics, name, outline, internal
    // shapes, placeholders, graphics, 3D positions, arrangement, placement, pins and the rest.
    virtual void Write(FILE* stream);
    // Reads a record of the file version (binary from 50, text before): fabric indices are relative
    // to fabricBase, graphics use the start position and the bases; redundantFabricAnswer is 0 when
    // equal fabrics of old files are shared. False for a corrupted record; the caller discards the
    // piece.
    virtual bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
                      int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
                      int buttonHoleStyleBase, int redundantFabricAnswer, bool merge);
    // The outline record of the shape alone.
    using Shape2D::Read;
    // A region read or rebuilt: its corner lists of the 2D and 3D triangles are kept beside it.
    void AddPartialPhysicalPropertyRegion(PatternPhysicalProperty* property, const std::vector<qint32>& triangles);
    // ---------------------------------------------------------------------------------------------

    // ---- Welding -----------------------------------------------------------------------------
    // The lowest vertex of the weld group of vertex, or vertex itself.
    qint32 GetWeldRepresentative(qint32 vertex) const;
    // Two corners of the 3D triangle fall together after welding, or the triangle is flat with its
    // corners apart (FlatTriangles): either way it gets no solver triangle.
    bool IsTriangleCollapsed(qint32 triangle) const;

    // ---- Outline validation (PatternOutlineValidation.cpp) ----------------------------------------
    // The checks that meshing and simulation need, in order: crossed points, points or lines too
    // close, overlapping holes, holes outside, graphics beside the piece, crossing lines. False at
    // the first failure, after its message when show is set.
    virtual bool ValidateOutline(bool show);
    // A line of the outline or of an internal shape whose ends lie closer than 0.1; with detail the
    // first one is named in a message.
    bool HasCrossedPoints(bool detail) const;
    bool HasPointsOrLinesTooClose() const;
    // False (after the message when show is set) when outline or hole lines cross.
    bool CheckOutlineIntersections(bool show) const;
    // The shape (mapped into this piece's frame) belongs to the piece for cutting.
    bool OverlapsShape(const Shape2D& shape) const;
    // The shape's position among the internal shapes, or -1.
    int IndexOfInternalShape(const Shape2D* shape) const;
    // The selected segments of the first selected internal shape whose middle lies inside the cloth,
    // for cutting the piece along them; emptied, after a message, when one of them is sewn to a
    // segment of this piece (the internal line lies on the boundary).
    void CollectCutSegments(std::vector<Segment*>& segments) const;
    // Whether the shape lies on this piece (both in the 2D window's coordinates). A shape that is no
    // hole: its outline crosses this outline, or one of its points or curve samples lies inside or on
    // the outline. A hole: it lies inside (first point inside, no crossing) and clear of every hole
    // of this piece, and they of it.
    bool TouchesShape(const Shape2D& shape) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Cloth-mesh vertex helpers (PatternMeshVertices.cpp) ------------------------------------
    // Weld groups keep the whole group in the representative's set (the lowest vertex) and only the
    // representative in every other member's set, so a lookup is one set inspection.
    void WeldVertices(qint32 a, qint32 b);
    // The representative (pattern index, vertex) pair of the pair's group across seams, or the pair.
    std::pair<qint32, qint32> GetSeamWeldRepresentative(const std::pair<qint32, qint32>& pair) const;
    std::pair<qint32, qint32> GetSeamContactRepresentative(const std::pair<qint32, qint32>& pair) const;
    // Welds the ends of every mesh edge that the seam welds joined, then the welded edge table.
    void RebuildWeldGroups();
    // The edges (firsts[k], seconds[k]) that belong to no triangle whose welded corners all differ.
    void CollectCollapsedEdges(std::vector<qint32>& firsts, std::vector<qint32>& seconds);
    // Numbers the edges and lists the triangles on each; welded uses the representatives of the 3D
    // corners, skips collapsed triangles and drops edges that only collapsed triangles use.
    void BuildEdgeTable(HashTable& table, std::vector<std::vector<qint32>>& edgeTriangles, bool welded);
    // The triangles sharing an edge, from EdgeTriangles.
    void BuildTriangleNeighbours();
    // The 2D triangle has (almost) no area, however long its edges.
    bool IsDegenerate2DTriangle(qint32 triangle) const;
    // The first 2D edge (AB, BC, CA) shorter than 0.1: AB gives (b, a), BC (b, c), CA (a, c).
    bool FindShortTriangleEdge(qint32 triangle, qint32& a, qint32& b) const;
    // Every 2D edge shorter than 0.1, in the order and with the ends of FindShortTriangleEdge; the
    // count of edges written.
    int FindShortTriangleEdges(qint32 triangle, std::array<std::pair<qint32, qint32>, 3>& edges) const;
    void GetSharedTriangleVertices(qint32 t1, qint32 t2, qint32& first, qint32& second) const;
    qint32 GetOppositeVertex2D(qint32 triangle, qint32 a, qint32 b) const;
    qint32 GetOppositeWeldedVertex(qint32 triangle, qint32 a, qint32 b) const;
    qint32 GetNextVertex2D(qint32 triangle, qint32 vertex) const;
    qint32 GetNextWeldedVertex(qint32 triangle, qint32 vertex) const;
    // -1 when no neighbour of the triangle holds the edge.
    qint32 FindNeighbourAcrossEdge(qint32 triangle, qint32 u, qint32 v) const;
    qint32 FindTriangleWithVertices(qint32 u, qint32 v) const;
    // u is followed by v in the triangle's winding.
    bool HasDirectedEdge(qint32 triangle, qint32 u, qint32 v) const;
    // The opposite corner's coordinates along the edge from u to v and its distance from it.
    void GetOppositeVertexEdgeCoordinates(qint32 triangle, qint32 u, qint32 v, float& along, float& across) const;
    void TransformMeshVertex(qint32 vertex, const Matrix4& m);
    void TransformMeshVertices(const Matrix4& m);
    void TransformSelectedVertices(const Matrix4& m);
    // Turns the selection about the pivot (with a cloth controller), then mirrors it across the
    // plane through the pivot.
    void RollUpSelectedVertices(const Matrix4& rotation, const vec3& planeNormal, const vec3& pivot);
    // Mirrors the piece in 2D about its centre so that the other face points out.
    void FlipNormal();
    // The seam-line pairs of the virtual seam points of the outline's and internal shapes' lines.
    void CollectSeamLinePairs(SeamLinePairList& pairs);
    // ---------------------------------------------------------------------------------------------

    // ---- Partial physical-property regions (PatternPropertyRegions.cpp) ----------------------
    // Appends the regions found on the current mesh: first the whole piece when its own shape
    // carries a property fabric, then one per internal-shape position, flooded over the mesh from a
    // seed triangle next to the shape's outline and stopped by the mesh edges of that outline (and
    // of the shape's further line in extraLines). insideShapes names the shape whose inside picks
    // the seed where it is not the region's own; every such shape has a further line. A region
    // without triangles or without a property is not added.
    void BuildPartialPhysicalPropertyRegions(const std::vector<quint32>& shapePositions,
                                             const std::vector<PatternPhysicalProperty*>& properties,
                                             const std::map<const Shape2D*, const Shape2D*>& insideShapes,
                                             const std::map<const Shape2D*, const Line*>& extraLines);
    // Removes every region with its corner lists and index buffers.
    void ClearPartialPhysicalPropertyRegions();
    // A triangle next to the region shape's outline (longest mesh edge first) whose edges are all
    // at least 0.8 long and whose centre lies inside the inside-test shape, or -1.
    qint32 FindRegionSeedTriangle(const Shape2D& regionShape, const Shape2D& insideShape, const HashTable& edgeTable,
                                  const std::vector<std::vector<qint32>>& edgeTriangles) const;
    // One element array buffer per region for its 2D and its 3D corners, while buffer objects are
    // in use.
    std::vector<std::unique_ptr<IndexBuffer>> RegionIndexBuffers2D;
    std::vector<std::unique_ptr<IndexBuffer>> RegionIndexBuffers3D;
    // ---------------------------------------------------------------------------------------------

    // ---- Texture coordinates of the 2D mesh (FabricShape2DTexture.cpp) --------------------------
    // Every vertex's position in the texture frame; nothing without triangles, nor for a back or
    // side face while the front face's base texture has an image (the front's coordinates serve).
    void UpdateTextureCoordinates(int& side) override;
    // ---------------------------------------------------------------------------------------------

    // ---- Overlays on the 3D cloth (PatternMeshOverlays.cpp) -----------------------------------
    // Outline lines on the 3D positions, then the internal shapes' lines pushed towards the camera;
    // the caller sets the colour. Nothing while the piece is hidden in 3D.
    void DrawLinesOnMesh() const;
    // The outline in the selection colour (pink while the fabric is selected) when the piece is
    // selected or highlight is forced, the selected internal shapes' lines, and the layer outline
    // for a piece on a layer other than 0; then, with tintRenderShape, the render shape of a selected
    // or highlighted piece tinted in the selection overlay colour. Nothing while the piece is hidden
    // in 3D.
    void DrawSelectionOnMesh(bool forceHighlight, bool tintRenderShape) const;
    // Each outline line's length at its middle mesh vertex, of the piece and its internal shapes.
    void DrawLineLengthsOnMesh() const;
    // The name at the piece's position on the cloth (GetPosition); not for a special piece.
    void DrawNameOnMesh() const;
    // The avatar-measure links of the lines of the piece and of its internal shapes.
    void DrawMeasureLinksOnMesh() const;
    // The internal shapes' lines in the colour and width; the outline is not drawn.
    void DrawInternalLinesOnMesh(const vec4& colour, float width) const;
    // The regions with a non-zero weft-stretch offset, translucent grey (negative) or orange
    // (positive), on the 2D mesh and on the 3D cloth. A region whose corners the mesh does not hold
    // is not drawn.
    void DrawPhysicalPropertyRegions2D() const;
    void DrawPhysicalPropertyRegions3D() const;
    // The piece's texture coordinates handed to its render shape on the cloth; nothing while the
    // piece is not simulated.
    void RefreshRenderTextureCoordinates(int unused) override;
    // The length of the side corner list of the render mesh's border bands: six entries per band
    // layer for every mesh vertex of every outline and hole line with at least two mesh vertices.
    qint32 CountSideCorners() const;
    // That list: each such vertex repeated six times per band layer, outline lines first.
    void BuildSideCorners(std::vector<quint32>& corners) const;
    // The name of the primitive kind of the render shape's front material mesh ("TRIANGLE",
    // "TRIANGLE STRIP", ...); empty without that mesh or its primitives (PatternRenderMeshes.cpp).
    QString GetRenderMeshKindName();
    // Shows or hides the front material mesh of every band along the thick lines of the piece and
    // of its internal shapes, as the piece is shown or hidden in 3D; bands without one are skipped.
    void SetBandsShownIn3D(bool shown);
    // ---------------------------------------------------------------------------------------------

    // ---- 2D drawing in the list (PatternDrawing2D.cpp) ----------------------------------------
    // The piece in the 2D window, in its passes: fill (flat in the sync, non-sync or lock colour,
    // or lit with display flag 0x1), mesh wireframe (0x2), placeholder shapes (0x40), internal
    // shapes, outline (first or last), grain line (0x100), pins and the property regions. Nothing
    // while the piece is hidden.
    virtual void Draw2D(int displayFlags, bool showSync, int drawMode, bool outlineFirst, Camera* camera);
    // A quad over the piece's bounds grown by 50 and a line from its twin's centre to its own;
    // nothing unless the twin is a pattern piece.
    virtual void DrawSymmetryLink(const vec4& fillColor, const vec4& lineColor);
    // The picked mesh point as a blue point of size 7 while the piece is selected.
    virtual void DrawPickedPoint();
    // The mesh wireframe and the outline drawn for picking with OpenGL names.
    void DrawForPicking();
    // The name in black at the centre of the bounds with children, moved left by half its width at
    // 15 units a character (on the fabric in the placement-on-fabric mode).
    void DrawNameLabel();
    // The outline with a painter (printing the 2D window) as Shape2D::DrawWithPainter draws it in
    // the draw mode; nothing while the piece is hidden. The three flags are not read.
    virtual void DrawWithPainter(QPainter& painter, bool first, bool second, bool third, int drawMode);
    // ---- 2D drawing helpers (PatternDrawing2D.cpp) -------------------------------------------------
    // The mesh's triangles over the vertices (and texture coordinates): from the piece's buffers
    // while they fit the mesh, else from client arrays; nothing when a corner lies past the vertices.
    void DrawMeshTriangles(const std::vector<vec2>& vertices, const std::vector<vec2>* texCoords);
    // ---------------------------------------------------------------------------------------------
    // ---- Cells of the selected mesh vertices in 2D (PatternVertexCells.cpp) ---------------------
    // The cells of the selected vertices in translucent green, as vertices of the quad batch the
    // caller has opened; the colour stays set (the caller saves its own around the batch).
    virtual void DrawSelectedVertexCells2D();
    // The cell of each listed vertex, in ascending order, on the given 2D positions.
    void DrawVertexCells2D(const std::vector<vec2>& positions, const std::set<qint32>& vertices) const;
    void DrawVertexCell2D(const std::vector<vec2>& positions, qint32 vertex) const;
    // The vertex's cell on the cloth as quads (the caller begins and ends them): per triangle
    // around it the vertex, its two edge midpoints and the centre. Mesh vertex i lies at
    // positions[3 (i + offset)], so a two-sided render shape's back face is reached through its
    // front vertex count.
    void DrawVertexMarker(std::span<const float> positions, quint32 offset, qint32 vertex) const;
    // The cell of a vertex as quads of four corners each: per triangle using it (its per-vertex
    // triangle list), the vertex, the middle of the edge to the next corner, the triangle's centre
    // and the middle of the edge to the previous corner. Nothing before the per-vertex triangle
    // lists match the vertices, nor for a triangle holding the vertex twice.
    void CollectVertexCell2D(const std::vector<vec2>& positions, qint32 vertex, std::vector<vec2>& corners) const;
    // Adds the selection of a piece of the same structure (a rebuilt copy): its points, outline
    // lines with their control points and, by position, its internal shapes. Nothing is
    // deselected; differing point, line or internal-shape counts are internal errors.
    void CopySelectionFrom(const Pattern& other);
    using Shape2D::CopySelectionFrom;
    // ---------------------------------------------------------------------------------------------
    // ---- The shape's own painter drawing stays reachable beside the piece's --------------------
    using Shape2D::DrawWithPainter;
    // ---------------------------------------------------------------------------------------

    // ---- Kept from the earlier records --------------------------------------------------------
    // Unit normal of the triangle on the simulated cloth.
    vec3 GetTriangleNormal(qint32 triangle) const
    {
        quint32 corners[3];
        vec3 points[3];
        if (triangle < 0 || !TriangleCorners3D(static_cast<std::size_t>(triangle), corners, points))
            return {0.f, 1.f, 0.f};
        return Normalized3(Cross(points[1] - points[0], points[2] - points[0]));
    }
    // Locates a point of the pattern's local frame in its 2D mesh (triangle is the hint and the
    // answer, -1 when none holds it).
    void LocateLocalPoint(const vec2& local, qint32& triangle, vec3& weights) const
    {
        int found = triangle;
        LocatePoint(GetGlobalMatrix().TransformPoint(local), found, weights);
        triangle = found;
    }
    // The grain arrow over the piece: as long as the piece's own outline is high (an internal line
    // reaching beyond it makes it no longer), through the centre of its bounds with its children,
    // turned by the grain angle and the piece's rotation. In the placement-on-fabric mode the centre
    // is taken into the grain frame and the arrow is not turned.
    void UpdateGrainLine()
    {
        UpdateBounds();
        const BoundingRectangle& box = m_BoundingRectangle;
        const bool onFabric = IPatternHost::Get().GetApplicationMode() == 3;
        grainLine.length = box.m_OwnMax.y - box.m_OwnMin.y;
        grainLine.center = onFabric ? GetGrainFrameMatrix().TransformPoint(box.GetCentre()) : box.GetCentre();
        grainLine.Update(onFabric ? 0.f : grainAngle + GetGlobalRotationAngle());
    }
    // The quad-dominant mesh is the Mesh2D part's: quads and the triangle faces left over.
    bool HasQuads() const { return quadCount > 0 && !quads.empty(); }

    // ---- The piece as its render shape shows it on the cloth -----------------------------------
    // The render shape's front vertices: one per mesh vertex, then the fold duplicates of the
    // internal shapes that are not holes (their outline mesh points). A thick display's back copy
    // follows them.
    quint32 CountRenderFrontVertices() const;
    // The positions (x, y, z per mesh vertex) as the 3D window shows the piece: face 0 its render
    // shape's front, face 1 the back copy a thick display adds after the front vertices; the
    // piece's own 3D mesh for face 1 of a curved piece or of a render shape without a back copy.
    // Null without a render shape.
    const float* GetClothPositions(int face) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Cloth queries of cutting and piping paths ------------------------------------------
    // The local point lies inside the outline and, with excludeHoles, inside none of the holes.
    bool IsPointInCloth(const vec2& localPoint, bool excludeHoles) const;
    // The corner of the 2D mesh triangle that is neither a nor b; -1 (a failed consistency check)
    // when a and b are not two corners of it or the triangle does not exist.
    qint32 GetThirdVertex(qint32 triangle, qint32 a, qint32 b) const;
    // The (pattern index, vertex) pairs sewn to the vertex across seams (SeamWeldGroups); empty when
    // the vertex is sewn to nothing.
    const std::set<std::pair<qint32, qint32>>& GetSewnVertices(qint32 vertex) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Pins on the piece (PatternPins.cpp) ------------------------------------------------------
    // A pin at mesh vertex vertex: on the first outline line whose mesh points hold the vertex (at
    // the line's nearest parameter; pinnedLine and linePinsBefore report it), else in the piece's
    // own list at the vertex's local position (patternPinsBefore). The vertex is flagged pinned and
    // the pin selected; null (a failed check) for a vertex out of range. An existing pin at the
    // vertex is not looked for.
    virtual Pin* AddPin(qint32 vertex, Line*& pinnedLine, PinList& patternPinsBefore, PinList& linePinsBefore,
                        qint32 group);
    // Takes the pin at the vertex out of the first outline line holding one, else out of the piece's
    // own list, and clears the vertex's pinned flag; the pin is not deleted (the caller's undo
    // record takes it over). The lists before the change are reported as AddPin does.
    virtual void RemovePinAtVertex(qint32 vertex, Line*& pinnedLine, PinList& patternPinsBefore,
                                   PinList& linePinsBefore);
    // The pin holding the vertex: outline lines first, then the piece's own list; null when none
    // (and a failed check for a vertex out of range).
    Pin* FindPinAtVertex(qint32 vertex) const;
    // Gives the pins of the pieces (their own and their outline lines') the group numbers after
    // lastUsed, one per group they hold in the order of the numbers they carry, so that pins that
    // shared a group still do and no other pin shares theirs, and leaves the program-wide counter
    // after them. A garment added to the work numbered its groups from the same start as the work.
    static void RenumberPinGroupsAfter(const std::vector<Pattern*>& pieces, qint32 lastUsed);
    // The selected pins: the piece's own first, then those of each outline line.
    void CollectSelectedPins(std::vector<SelectedElement>& selection);
    // Each clears the pinned flag of the pin's vertex and takes the entry out (the pin stays alive).
    void RemovePatternPinAt(std::size_t position);
    void RemoveLinePinAt(std::size_t linePosition, std::size_t position);
    // ---------------------------------------------------------------------------------------------

    // ---- Picking and vertex selection (PatternPicking.cpp) ---------------------------------------
    // The mean of the 3D vertices; without them the centre of the bounds at z = 1.
    vec3 GetPosition() const override;
    // The normalised sum of the triangle normals; (1, 0, 0) without triangles.
    vec3 GetNormal() const override;
    // The largest distance of a 3D vertex from GetPosition; 0 without vertices.
    float GetRadius() const override;
    // The picked point on the 3D mesh; the origin for no picked triangle.
    vec3 GetPickedPoint3D() const;
    // The corner of the ray-picked triangle that carries the most weight (NearestCornerOfPick); -1
    // when the ray hits nothing.
    qint32 FindNearestVertexOnRay(const vec3& origin, const vec3& direction);
    // Corner 0 when both w1 and w2 are below w0 = 1 - w1 - w2, else corner 1 when w1 >= w0 and
    // w1 > w2, else corner 2; -1 for a triangle the mesh does not have.
    qint32 NearestCornerOfPick(qint32 triangle, float w1, float w2) const;
    // The nearest 2D mesh vertex, the lowest index on a tie; -1 without vertices.
    qint32 FindNearestVertex2D(const vec2& point) const;
    // Pinned vertices are never added or toggled; removing takes pinned ones too.
    void AddToVertexSelection(const std::set<qint32>& vertices) override;
    void RemoveFromVertexSelection(const std::set<qint32>& vertices);
    void ToggleVertexSelection(const std::set<qint32>& vertices);
    void ToggleVertex(qint32 vertex);
    // Empties the vertex selection, deselects every pin of the piece and its outline lines and
    // forgets the picked triangle.
    void ClearVertexSelection();
    // With a vertex tool (13 to 16): whether the vertex is selected; else whether a point or line of
    // the piece is.
    bool IsPickSelected(qint32 vertex, int tool) const;
    // Whether the mesh vertex nearest to the ray (FindNearestVertexOnRay) is selected; false when
    // the ray misses the piece. Only asked while a vertex tool (13 to 16) is the 3D tool: any
    // other tool, or a vertex beyond the mesh, is a failed check that answers false.
    bool IsVertexSelectedAt(const vec3& origin, const vec3& direction);
    // The piece when the line is on its outline, else the first internal shape holding it, else null.
    Shape2D* FindShapeOfLine(const Line* line);
    // The "Particle Distance (mm)"; storing it does not re-mesh.
    float GetMeshResolution() const { return MeshResolution; }
    void SetMeshResolution(float resolution) { MeshResolution = resolution; }
    // ---------------------------------------------------------------------------------------------

    // ---- Clicks on the piece and calls forwarded to the cloth controller (PatternPickSelect.cpp) ---
    // A click of the 3D window: a single click picked along the ray.
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;
    // A click of the 3D window (pick3D: origin and direction are a ray) or of the 2D window (origin
    // holds the 2D point). A click on a pinned vertex goes to its pin; the vertex tools (13 to 16)
    // select or pin the vertex under the pointer, with doubleClick the straight outline run through
    // it (or every unpinned vertex inside the piece); any other tool selects the piece, and with W
    // held in the unified gizmo pins the picked vertex. Ctrl or Shift on a selected piece deselects it.
    virtual void PickSelect(const vec3& origin, const vec3& direction, bool doubleClick, bool pick3D,
                            Qt::KeyboardModifiers modifiers);
    // The vertices a double-click of the vertex-selection tools takes: the straight outline run
    // through the vertex on the piece's outline, else on the first hole holding it, else every
    // unpinned vertex.
    std::set<qint32> CollectDoubleClickVertices(qint32 vertex, bool pick3D) const;
    // Ray-picks the 3D mesh, keeps the picked triangle and weights and reports the nearest corner to
    // the cloth controller; false when the ray misses.
    bool PickClothMesh(const vec3& origin, const vec3& direction);
    // These go to the cloth controller's operations of the same name; nothing without one.
    void Translate(const vec3& offset) override;
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    void ForEachSimulationItem() override;
    void ReleaseHeldVertices() override;
    // The cloth controller's patterns that are this one or selected, each followed by nothing or, for
    // a button head whose host piece is wholly selected, by the button head; every element once.
    void GetSelectedSubElements(std::vector<Element*>& elements) override;
    // The piece a button head sits on; none for other pieces.
    virtual Pattern* GetButtonHostPattern() const { return nullptr; }
    // After every piece of a garment block was read into pieces (whose first holds the pattern index
    // firstIndex): a button head finds the pieces its placement records name and takes its place on
    // them. False when a record names no piece of the block.
    virtual bool ResolveAfterLoad(unsigned int /*fileVersion*/, const std::vector<Pattern*>& /*pieces*/,
                                  qint32 /*firstIndex*/)
    {
        return true;
    }
    // The vertex's pinned flag is set; false for a vertex without one.
    bool IsVertexPinned(qint32 vertex) const;
    // ---------------------------------------------------------------------------------------------

    // ---- 2D transforms carrying the meshes (PatternTransforms.cpp) --------------------------------
    // Each keeps the local matrix before the change and carries the change over to the 2D mesh and
    // the graphics' meshes. SetLocalMatrix gives a twin piece the same matrix; a translation never
    // moves the twin; rotation and scaling reach the twin piece about its corresponding point (the
    // pivot in this piece's frame placed by the twin's matrix), rotation by the opposite angle.
    void SetLocalMatrix(const Matrix3& matrix, const Matrix3& twinMatrix, bool withTwin) override;
    // SetLocalMatrix leaving the 2D meshes where they lie, as Scale2D does: the undo and redo of a
    // scale, after which the synchronisation meshes the piece again and takes its drape from the
    // cloth that lies under each new vertex.
    void SetLocalMatrixKeepingMeshes(const Matrix3& matrix, bool withTwin);
    void Translate2D(const vec2& offset, bool withTwin) override;
    void MoveSelectedPoints(const vec2& offset, int mode, bool refreshFlag) override;
    void Rotate2D(float angle, const vec2& pivot, bool withTwin) override;
    // The 2D mesh is not scaled (the scale's undo record re-meshes); without keepGraphicsAttached the
    // graphics keep their place and size on the garment.
    void Scale2D(const vec2& scale, const vec2& pivot, bool twinFlag, bool keepGraphicsAttached,
                 bool withTwin) override;
    // Maps the 2D mesh and every graphic's 2D mesh by (local matrix) x before^-1 and flags the
    // position buffer for upload.
    void CarryMatrixChangeToMeshes(const Matrix3& before);
    // Every graphic's local matrix becomes (local matrix)^-1 x before x its own, keeping its global
    // placement; buttonholes then place themselves again.
    void KeepGraphicsPlacement(const Matrix3& before);
    // ---------------------------------------------------------------------------------------------

    // ---- Per-line values of the piece and its internal shapes (PatternLineProperties.cpp) ------
    // Setters reach the selected lines of the outline, then of every internal shape; per-line
    // setters hand each shape the whole vector; getters list the outline's values, then each
    // internal shape's (segment lengths: the outline's only).
    void SetElastic(bool value) override;
    void SetElasticPerLine(const std::vector<bool>& values) override;
    void SetStrength(int value) override;
    void SetStrengthPerLine(const std::vector<int>& values) override;
    void SetSeamTaping(bool value) override;
    void SetSeamTapingPerLine(const std::vector<bool>& values) override;
    void SetSeamTapingWidth(float value) override;
    void SetSeamTapingWidthPerLine(const std::vector<float>& values) override;
    void SetSeamTapingStretch(float value) override;
    void SetSeamTapingStretchPerLine(const std::vector<float>& values) override;
    void SetSeamTapingShear(float value) override;
    void SetSeamTapingShearPerLine(const std::vector<float>& values) override;
    void SetSeamTapingBending(float value) override;
    void SetSeamTapingBendingPerLine(const std::vector<float>& values) override;
    void SetCurvedSideGeometry(bool value) override;
    void SetCurvedSideGeometryPerLine(const std::vector<bool>& values) override;
    void SetCurvature(int value) override;
    void SetCurvaturePerLine(const std::vector<int>& values) override;
    void SetDoubleSided(bool value) override;
    void SetDoubleSidedPerLine(const std::vector<bool>& values) override;
    void SetSegmentLength(float value) override;
    void SetSegmentLengthPerLine(const std::vector<float>& values) override;
    void SetRatio(int value) override;
    void SetRatioPerLine(const std::vector<int>& values) override;
    std::vector<bool> GetElastic() override;
    std::vector<int> GetStrength() override;
    std::vector<int> GetRatio() override;
    std::vector<bool> GetSeamTaping() override;
    std::vector<float> GetSeamTapingWidth() override;
    std::vector<float> GetSeamTapingStretch() override;
    std::vector<float> GetSeamTapingShear() override;
    std::vector<float> GetSeamTapingBending() override;
    std::vector<bool> GetCurvedSideGeometry() override;
    std::vector<int> GetCurvature() override;
    std::vector<bool> GetDoubleSided() override;
    // The 2D mesh's quad count when it has quads, else its triangle count; its vertex count.
    QString GetFaceCountText() const;
    QString GetVertexCountText() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Keeping the contents consistent (PatternUpkeep.cpp) ---------------------------------------
    // Empties the boundary-point list (deleting the points it owns) and the point list of every
    // segment of the piece and its internal shapes.
    void ClearBoundaryPoints();
    // ClearBoundaryPoints, then the points along the segments of the piece, then of each internal
    // shape, into the boundary-point list.
    void RebuildBoundaryPoints();
    // Every segment of the piece and of each internal shape starts before it ends, and after the
    // segment before it starts (strictly).
    bool AreSegmentsOrdered() const;
    // With a buttonhole among the children: the buttonholes move behind the other children (both
    // in their order), every child is renumbered and the graphics are sorted by the new numbers.
    void PutButtonHolesLast();
    // After a graded load: every point between the ends of a line of the outline, of an internal
    // shape or of a drawn line that came without a position in every size (a curve's control
    // points, which grading rules seldom name) takes one per size, blended from its graded
    // neighbours on the line about the base size baseSize, so that curves keep their shape in
    // every size. Lines whose ends are not graded are left as they are.
    void FillGradedPositions(int baseSize);
    // Before the delete command: a snapshot listing the internal shapes (wholly selected, left
    // degenerate by the deletion, or with such a twin), graphics (wholly selected) and placeholder
    // shapes (all lines selected or left degenerate) that the caller removes goes to snapshots when
    // any is listed or the piece has notches; then the selected points and lines of the piece
    // (unless wholly selected) and of the internal and placeholder shapes that are not wholly
    // selected are deleted, each change recorded in records.
    void PrepareDeletion(std::vector<UndoPatternAndShape>& snapshots, std::vector<UndoShapePointLine>& records);
    // Flags each segment of an internal line that runs outside the piece or inside a hole, and marks
    // the root boundary points on it; the marks of points on the outline and the holes are cleared.
    void UpdateSegmentFlags();
    // ---------------------------------------------------------------------------------------------

    // ---- Folding the 3D cloth about a line (PatternFolding.cpp) -----------------------------------
    // Edge kinds of the fold: an outline edge, an ordinary edge, an extension of the fold line to
    // the outline, an edge on the fold line or the folded seam.
    enum FoldEdgeKind : qint32
    {
        FoldOutlineEdge = -1,
        FoldOrdinaryEdge = 0,
        FoldExtensionEdge = 1,
        FoldLineEdge = 2,
    };
    // Once per drag: every edge's kind and bending angle at the start, and for a fold line (an
    // internal shape) the split of the triangles into the side of seedTriangle (group 0, fixed) and
    // the rest (group 1), the line first carried on to the outline unless it is closed; for a seam
    // (pair, with a side on this piece) the seam edges take the pair's fold angles and every
    // triangle moves. The edge table and edge triangles are those of the raw 3D triangles.
    void PrepareFold(const HashTable& edgeTable, const std::vector<std::vector<qint32>>& edgeTriangles,
                     std::vector<qint32>& edgeKinds, std::vector<float>& baseAngles,
                     std::vector<qint32>& triangleGroups, Shape2D* foldShape, SeamLinePair* pair, qint32 seedTriangle);
    // Every drag step: the moving triangles rebuilt from the fixed ones, each edge keeping its
    // starting bend and the fold edges turned by angle (radians) more; the solver, render shapes,
    // pipings and buttons follow, and other seams on the piece are asked to settle their fold anew.
    void ApplyFold(float angle, const HashTable& edgeTable, const std::vector<std::vector<qint32>>& edgeTriangles,
                   const std::vector<float>& baseAngles, const std::vector<qint32>& triangleGroups,
                   const std::vector<qint32>& edgeKinds, SeamLinePair* pair);
    // 0 or 1 for the side of the pair whose seam line lies on this piece, -1 for neither.
    qint32 GetSeamLinePairSide(SeamLinePair& pair) const;
    // The bending angle across the edge opposite corner of triangle: pi flat, above pi when the
    // triangle's off-edge corner lies on the side the other triangle's normal points to; pi for an
    // outline edge.
    float GetDihedralAngle(qint32 triangle, qint32 corner, const HashTable& edgeTable,
                           const std::vector<std::vector<qint32>>& edgeTriangles) const;
    // The other triangle of an edge with two; -1 for an outline edge (and, a failed check, for an
    // edge with more than two).
    static qint32 GetOtherTriangleAtEdge(qint32 triangle, qint32 edge,
                                         const std::vector<std::vector<qint32>>& edgeTriangles);
    // The edge from corner k to corner k + 1 of triangle; -1 (a failed check) when the table lacks it.
    qint32 GetTriangleEdge(qint32 triangle, qint32 k, const HashTable& edgeTable) const;
    // Inserts the other two corners of every triangle using vertex.
    void CollectVertexNeighbours(qint32 vertex, std::set<qint32>& neighbours) const;
    // The open fold line carried on at both ends along its end directions to the nearest outline
    // vertex (kind 1 along the shortest mesh path).
    void ExtendFoldLine(Shape2D& foldShape, const HashTable& edgeTable, std::vector<qint32>& edgeKinds);
    void ExtendFoldLineToOutline(qint32 endVertex, const vec2& direction, const HashTable& edgeTable,
                                 std::vector<qint32>& edgeKinds);
    // Group 0 for every triangle reached from seed across ordinary edges, group 1 for the rest.
    void SplitTrianglesAtFold(qint32 seedTriangle, const std::vector<std::vector<qint32>>& edgeTriangles,
                              const std::vector<qint32>& edgeKinds, const HashTable& edgeTable,
                              std::vector<qint32>& triangleGroups) const;
    // Where vertex goes when it forms with the edge of triangle opposite corner a the bend angle:
    // its flat place in the triangle's plane (rest lengths to the corners) turned about the edge.
    vec3 RotateVertexAboutEdge(qint32 triangle, qint32 corner, qint32 vertex, float angle) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Unfolding half pieces (PatternUnfold.cpp) ------------------------------------------------
    // Completes the outline by its mirror image across the straight outline line foldLine
    // (Shape2D::UnfoldOnLine, primary telling which side of a twin pair this is), mirrors the
    // notches, and adds a mirrored copy of every internal shape (to newShapes, its lines tagged as
    // counterparts of the source lines) and of every placeholder shape (to newDummyShapes); the
    // texture coordinates follow. False, nothing changed, for an open outline.
    bool UnfoldAcrossLine(UndoShapePointLine& snapshot, Line* foldLine, Shape2DList& newShapes,
                          DummyShape2DList& newDummyShapes, ClothItems& removedItems, int primary);
    // After an unfold: a notch at the mirror image (across foldLine) of every notch of the outline,
    // on the outline line nearest to it; the notches there stay.
    void MirrorNotches(const Line& foldLine);
    // ---------------------------------------------------------------------------------------------

    // ---- Merging a half piece with its symmetric twin (PatternSymmetricMerge.cpp) ------------------
    // Unfolds the piece across foldLine (UnfoldAcrossLine) and makes it the whole of itself and its
    // twin: the twin (or, without one, the twin of the piece it was copied from), turned by angle
    // degrees about the origin and moved by translation so that its outline line at the fold line's
    // index lies on the fold line, hands its graphics over (buttonholes copied, printed graphics
    // mirrored across the fold line, to newGraphics) and goes to removedItems and out of the editor.
    // Every seam-line pair with a side on the twin goes to removedItems; a seam on the twin's outline
    // that keeps off the fold line comes back on the unfolded half (lineMap: twin outline line ->
    // line of this piece now in its place) with reversed positions and direction and the old pair's
    // properties, one on a twin's internal shape on the matching new internal shape, each new pair in
    // addedItems, the editor's and the library's seam-line pairs. False, nothing changed, without a
    // twin or when the outline cannot be unfolded.
    bool MergeSymmetricTwin(UndoShapePointLine& snapshot, Line* foldLine, ClothItems& removedItems,
                            ClothItems& addedItems, Shape2DList& newShapes, PrintTextureList& newGraphics,
                            DummyShape2DList& newDummyShapes, float& angle, vec2& translation,
                            std::map<Line*, Line*>& lineMap);
    // The piece's symmetric twin, or else the twin of the piece it was copied from; none when
    // neither is a pattern piece.
    Pattern* FindSymmetricTwin() const;
    // The seams of the merge: every editor pair with a side on twin goes to removedItems, and those
    // that can be are made again on this piece (see MergeSymmetricTwin); childrenBefore is this
    // piece's child count before the unfold, where the mirrored internal shapes begin.
    void RebuildTwinSeams(Pattern& twin, int foldIndex, std::size_t childrenBefore, ClothItems& removedItems,
                          ClothItems& addedItems, const std::map<Line*, Line*>& lineMap);
    // ---------------------------------------------------------------------------------------------

    // The program-wide counter of render names (GUI thread only).
    static inline quint32 renderNameCounter = 0;

    // The pattern's own position buffer, flagged for upload together with its render shape's.
    VertexBuffer* positionBuffer = nullptr;
    // The piece's band lines (topstitches), not owned here.
    std::vector<ThickParametricLine*> thickLines;
    // Position of the piece in the garment's pattern list.
    qint32 patternIndex = 0;
    // Boundary points of the outline, internal shapes and holes (the meshing input).
    UBPList boundaryPoints{true};
    // The places inside the piece where two of its lines meet without sharing a point, as the seam
    // preparation found them; the seam rebuild joins their boundary points and then empties the list.
    SuperVector<VirtualSeamPointPair*> virtualSeamPointPairs{true};
    GrainLine grainLine;

    // ---- The piece's items, meshes and state -------------------------------------------------
    // The Owned lists hold what the piece deletes with itself; the lists beside them are the views
    // the rest of the program walks.
    Shape2DList OwnedInternalShapes{true};
    Shape2DList InternalShapes;
    DummyShape2DList DummyShapes;
    DummyShape2DList OwnedDummyShapes;
    std::unique_ptr<TextureShapeList> OwnedTextureShapes;
    std::unique_ptr<TextureShapeList> TextureShapes;
    std::unique_ptr<PinList> Pins;
    std::unique_ptr<PinList> OwnedPins;
    float VisualThickness = 1.f; // rendering thickness, mm
    float MeshResolution = 20.f; // particle distance of the meshing, mm
    HashTable EdgeTable;
    std::vector<std::vector<qint32>> EdgeTriangles;
    std::vector<std::vector<qint32>> TriangleNeighbours;
    Arrangement arrangement;
    // Where the pattern file placed the piece: its global matrix as the TRZ import left it. A refresh
    // reads the file's outlines against the piece standing there, so that a piece moved in the
    // program since reads as unchanged and stays where it was moved. Kept for the session only;
    // without it the piece's own matrix stands in.
    std::optional<Matrix3> filePlacement;
    ClothController* clothController = nullptr; // while simulated; not owned
    // The solver vertex of each mesh vertex as records before version 200 stored them, with the
    // solver's own state; the garment reader takes the draped shape from that state through them.
    std::vector<qint32> storedSolverIndices;
    bool Draped = false;
    Matrix4 PlacementMatrix;
    PrintTextureList PrintTextures;
    PrintTextureList OwnedPrintTextures{true};
    std::vector<vec2> NotchPoints; // pairs: start, end (local frame)
    // The outline line the piece was last unfolded across by an interchange update; none when the
    // update named no line of the outline.
    Line* SymmetryLine = nullptr;
    PickedMeshPoint PickedPoint;
    // The mesh vertex the cloth-window tool marks on the piece, when it marks one.
    bool m_HasMarkedVertex = false;
    qint32 m_MarkedVertex = -1;
    // The texture-snapshot tool shows the webcam's live picture on the piece's fabric (not saved).
    bool m_ShowsLiveImage = false;
    bool ShownIn3D = true;
    // Per mesh vertex, the (pattern index, vertex) pairs welded with it across seams.
    std::vector<std::set<std::pair<qint32, qint32>>> SeamWeldGroups;
    std::vector<std::set<std::pair<qint32, qint32>>> SeamContactGroups;
    // Per 3D vertex, its weld group within the piece (the representative keeps the whole group).
    std::vector<std::set<qint32>> WeldGroups;
    // Per triangle, set by the cloth controller's welding: the triangle has no area although its
    // corners lie apart (a sliver along one line). Welding its corners would tear the cloth around
    // it, so they stay apart and the solver leaves the triangle out instead.
    std::vector<bool> FlatTriangles;
    std::vector<std::vector<qint32>> VertexTriangles;
    PatternVertexFlags FixedVertexFlags{*this, PatternVertexFlags::Kind::Held};
    PatternVertexFlags InactiveVertexFlags{*this, PatternVertexFlags::Kind::Inactive};
    PatternVertexFlags PinnedVertexFlags{*this, PatternVertexFlags::Kind::Pinned};
    bool Strengthened = false;
    qint32 HoveredVertex = -1;
    bool Hovered = false;
    QString Category;
    QString PieceName;
    qint32 Quantity = 1;
    bool Glued = false;
    MemoList Memos;
    bool ArrangementPending = true;
    QByteArray RenderName;
    std::vector<PhysicalPropertyRegion> PartialPhysicalPropertyRegions;
    std::vector<std::vector<qint32>> RegionCorners2D;
    std::vector<std::vector<qint32>> RegionCorners3D;
    std::vector<std::unique_ptr<PatternPhysicalProperty>> OwnedPhysicalProperties;

    // ---- Render buffers (PatternRenderable) ------------------------------------------------------
    // The part the renderer draws: the piece's buffer objects and indexed draws; its name is
    // RenderName.
    std::unique_ptr<PatternRenderable> Renderable = std::make_unique<PatternRenderable>(*this);
    // ---------------------------------------------------------------------------------------------

private:
    // The common initialiser of every constructor.
    void Init();
    // The local matrix (and a twin piece's, the same) set, the 2D meshes carried along or left.
    void PlaceByMatrix(const Matrix3& matrix, bool withTwin, bool carryMeshes);
};

} // namespace Velira
