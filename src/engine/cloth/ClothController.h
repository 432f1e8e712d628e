#pragma once

#include "engine/cloth/ClothControllerDisplayState.h"
#include "engine/cloth/RenderIndexGroup.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/ClothItems.h"
#include "engine/material/graphic/IPrintTextureHost.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/scene/Controller.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/graph/MergedGraphGarment.h"
#include "engine/seam/ISeamSolver.h"
#include "engine/solver/DeforTarvic.h"

#include <QtCore/QtGlobal>

#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

class ButtonHead;
struct TracePoint;
class ParametricPoint;
class Camera;
class ClothShape;
class Mesh2D;
class ThickParametricLine;
struct ClothPinListChange;
struct ClothPinAttachment;
class Line;
class PinList;
struct ExportMeshData;
class FabricShape2D;
class IMeasurePath;
class LineList;
class MatMesh;
class Material;
class MatShape;
class Mesh;
class Pattern;
class Pin;
class Piping;
class SeamLine;
class Texture;
class Transformer3D;

// The controller of the garment in the scene: at the same time the cloth solver (and with it the
// cloth's collision mesh), the holder of the garment's display switches and of its item lists
// (patterns, seam-line pairs, pipings, bastings and tacks, button pairs). There is at most one; the
// scene registers it when it creates it and clears the registration before deleting it. Its
// position (Element::GetPosition) is the mean of its patterns' positions, which the camera's preset
// views look at when no avatar is loaded.
//
// The solver is set up lazily: until SetUpSimulation has run (or after ClearSimulationData) the
// solver has no vertices and the pattern list's index maps are empty. Sewn and coinciding pattern
// vertices are welded into groups with one representative (the smallest (pattern index, vertex)
// key); every group becomes one solver vertex. The rest shape handed to the solver is each
// pattern's flat 2D layout, unwelded.
class ClothController : public Controller,
                        public DeforTarvic,
                        public ClothControllerDisplayState,
                        public ClothItems,
                        public IPatternClothLink,
                        public ISeamSolver,
                        public IClothSimulation,
                        public IPrintTextureHost,
                        public MergedGraphGarment
{
public:
    // (pattern index in the list, vertex or triangle of its mesh).
    using VertexKey = std::pair<qint32, qint32>;
    using VertexSet = std::set<VertexKey>;

    // An empty controller (Initialize only).
    ClothController();
    // A controller over the 2D editor's items and the avatar's collision bodies, with the view's
    // display switches; it takes a reference on every pattern and seam-line pair and registers
    // itself as the patterns' and seams' cloth link.
    ClothController(const ClothItems& items, const std::vector<Mesh*>& bodies,
                    const ClothControllerDisplayState& displayState);
    // A controller over the items read with a garment or project stream, built from the stream's
    // controller block (file version `version`; the item block before it was read already): the
    // bodies and the settings go to the solver, which is not set up, and the stored avatar sizes are
    // read (before version 200 behind the solver's own state, read past). readFailed tells that the
    // block could not be read.
    ClothController(FILE* file, unsigned int version, const ClothItems& items, const std::vector<Mesh*>& bodies,
                    const DeforTarvicProperty& properties, const ClothControllerDisplayState& displayState,
                    bool& readFailed);
    ~ClothController() override;
    ClothController(const ClothController&) = delete;
    ClothController& operator=(const ClothController&) = delete;

    // The scene's cloth controller, or nullptr: the library's, which the modules below it reach
    // through the slot the wiring fills.
    static ClothController* Current();

    // ---- Construction -------------------------------------------------------------------------
    void Initialize();
    void InitializeFromItems(const ClothItems& items, const std::vector<Mesh*>& bodies,
                             const ClothControllerDisplayState& displayState);
    // The controller block of a stream over the items read before it; false when it could not be
    // read (the controller then holds the items without stored sizes).
    bool ReadState(FILE* file, unsigned int version, const ClothItems& items, const std::vector<Mesh*>& bodies,
                   const DeforTarvicProperty& properties, const ClothControllerDisplayState& displayState);
    // The avatar size block of a stream: a byte, then (when 1) the count and the sizes, those of
    // versions before 93 in centimetres (made millimetres here); nothing before version 65. stored
    // tells whether the block held sizes; false when it could not be read.
    static bool ReadAvatarSizeBlock(FILE* file, unsigned int version, std::vector<float>& sizes, bool& stored);
    // The avatar size block of a stream before version 200, behind the solver's own state, which is
    // read past: false when either cannot be read (then no sizes).
    static bool ReadOldAvatarSizes(FILE* file, unsigned int version, std::vector<float>& sizes, bool& stored);

    // ---- Queries ------------------------------------------------------------------------------
    // Solver positions present, both index maps of the pattern list filled, and the pieces' meshes
    // those the solver was built from (as many pieces, each of as many vertices): a piece whose mesh
    // changed since (remeshed, read, put back by undo, a button placed again) leaves the solver not
    // ready, and the next simulation step builds it again from the meshes as they are.
    bool IsSolverReady() const;
    // The mesh vertices of all patterns.
    uint32_t GetVertexCount() const override;
    static qint32 CountPatternTriangles(const std::vector<Pattern*>& patterns);
    // A curved pattern or a button head: it keeps its own 3D topology and is drawn one-sided.
    static bool IsCurved(const Pattern* pattern);
    // Held (with includeHeld), pinned (with includePinned) or on a pattern not simulated, itself or
    // through a member of its welded group; never for a button head or before set-up.
    bool IsVertexFixed(qint32 patternIndex, qint32 vertexIndex, bool includeHeld, bool includePinned) const;
    // Every selected pin of every pattern: the pattern's own list, then its outline lines'.
    void GetSelectedPins(std::vector<Element*>& pins) const;

    // ---- Pins and avatar tacks ------------------------------------------------------------------
    void PinVertex(qint32 patternIndex, qint32 vertexIndex);
    void AttachPinToBody(qint32 patternIndex, qint32 vertexIndex, const Pin& pin);
    void ApplyPinsToSolver();
    void UpdatePinnedVertices();
    // Keeps bodyIndex when it still names a body with the stored counts, else the body with those
    // counts whose point at (triangle, weights) lies nearest to target; unchanged without one.
    static void RebindBodyIndex(const std::vector<Mesh*>& bodies, qint32& bodyIndex, qint32 triangleCount,
                                qint32 vertexCount, qint32 triangle, const vec3& weights, const vec3& target);
    // Among the tapes with pointCount path points (more than segment + 1), the one whose point at
    // (segment, parameter) lies nearest to target; unchanged without one.
    static void RebindTapeIndex(const std::vector<const IMeasurePath*>& tapes, qint32& tapeIndex, qint32 pointCount,
                                qint32 segment, float parameter, const vec3& target);
    // Re-finds the body or tape of every avatar end of the tacks on the avatar whose cloth end lies
    // on a simulated pattern.
    void RebindAvatarTacks();
    // Detaches the pins on the body, renumbers those on later bodies, drops the body and discards
    // the simulation data.
    void RemoveCollisionBody(Mesh* body);

    // ---- Pin commands on the cloth (ClothControllerPins.cpp) --------------------------------------
    // Each command records one undo step (IClothShapeUndo::RecordPinListChange) when it changed
    // something; removing always records, and clears the picked vertices.
    // Pins the vertices of active patterns that are neither button heads nor pinned; while the
    // solver is set up, a vertex sewn to one of a pattern not simulated is skipped unless held. The
    // new pins share the group of the first selected element when that is a pin, else the counter's.
    void CreatePinsAtVertices(const VertexSet& vertices);
    // Unpins the pinned vertices of active patterns and pins the others.
    void TogglePinsAtVertices(const VertexSet& vertices);
    // Takes every pin at the vertices (and any further pin at a vertex left unpinned) out of its list.
    void RemovePinsAtVertices(const VertexSet& vertices);
    // Empties the pin lists of every pattern (the selected ones only, when asked) but button heads;
    // recorded when any had pins.
    void RemoveAllPins(bool selectedPatternsOnly);
    // One pin at the vertex of an active pattern: in the first outline line whose mesh points hold
    // the vertex (ownerLine), else in the pattern's own list (ownerPattern); before is that list
    // before the change. Nothing (the outputs unchanged) for a pattern not active.
    void CreatePinAtVertex(const VertexKey& key, Pattern*& ownerPattern, Line*& ownerLine, Pin*& pin, PinList& before,
                           qint32 group);
    // Takes the first pin at the vertex out of the pattern's own list, else out of its outline lines;
    // its solver vertex is freed unless still held, pinned or inactive (itself or welded).
    void RemovePinAtVertex(const VertexKey& key, Pattern*& ownerPattern, Line*& ownerLine, PinList& before);
    static qint32 GetPinGroupForNewPins(const SelectionList& selection);
    // The vertices the pattern's pins (own, then outline lines') hold.
    void CollectPinnedVertices(qint32 patternIndex, std::set<qint32>& vertices) const;
    // One set per pattern of the controller, filled for the patterns the keys name.
    void CollectPinnedVerticesByPattern(const VertexSet& keys, std::vector<std::set<qint32>>& pinned) const;
    // The undo and redo of a pin command: swaps the change's lists with the live ones, rebinds the
    // patterns' pins to their meshes and applies the pins again.
    void ExchangePinLists(ClothPinListChange& change);

    // ---- Pins attached to the avatar (ClothControllerAvatarPins.cpp) -------------------------------
    // The triangle nearest to the vertex over the collision bodies but the ground (the first body,
    // then the first triangle, of equally near ones): reports it with the weights of the nearest
    // point, moves the vertex onto the surface (half the pattern's simulation thickness out) and ties
    // its solver vertex there. False without such a triangle.
    bool AttachVertexToNearestCollisionSurface(const VertexKey& key, qint32& bodyIndex, qint32& triangleIndex,
                                               vec3& weights);
    // The first unattached pin at the vertex (own list, then outline lines) is attached.
    void AttachPinAtVertexToAvatar(const VertexKey& key);
    // The first attached pin at the vertex lets go of the avatar; the vertex stays pinned.
    void DetachPinAtVertexFromAvatar(const VertexKey& key);
    // Each records one undo step: the selected-pin commands always, the all-pin commands when a
    // pin changed.
    void AttachSelectedPinsToAvatar();
    void AttachAllPinsToAvatar();
    void DetachSelectedPinsFromAvatar();
    void DetachAllPinsFromAvatar();
    // The undo and redo of the records: undoing an attach detaches the pins and puts their vertices
    // back; redoing it (or undoing a detach) attaches them to the triangles nearest now; DetachPins
    // redoes a detach.
    void UndoAttachPins(const ClothPinAttachment& attached);
    void RedoAttachPins(const ClothPinAttachment& attached);
    void DetachPins(const ClothPinAttachment& detached);
    // The position of the pattern in the list, -1 when the controller does not hold it.
    qint32 IndexOfPattern(const Pattern* pattern) const;

    // ---- The garment under the gizmo (ClothControllerTransforms.cpp) --------------------------------
    // Forgets the picked vertices too.
    void Deselect() override;
    // The mean position of the patterns; (0, 0, 0) without patterns.
    vec3 GetPosition() const override;
    // Move or rotate the vertices while a cloth-vertex tool (13 to 16) is the 3D window's tool,
    // else the selected patterns.
    void Translate(const vec3& offset) override;
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    // Vertices move at most 100 mm at a time; patterns are not limited.
    void TranslateCloth(vec3 offset, bool vertexMode);
    // About the axis through pivot by angle radians.
    void RotateCloth(const vec3& axis, float angle, const vec3& pivot, bool vertexMode);
    // With vertexMode the selected vertices (else the picked one, unless pinned on a pattern that
    // is no button) go to TransformVertices; otherwise the selected patterns move.
    void TransformCloth(const Matrix4& matrix, bool vertexMode);
    // The selected patterns and the buttons on wholly selected ones: seams across the selection
    // come apart, an undraped pattern's arrangement follows the move, every vertex moves, the
    // solver takes the positions and the render shapes move with them.
    void TransformSelectedPatterns(const Matrix4& matrix);
    // The moved patterns' render shapes (buttons aside) by the matrix, then their overlays.
    void TransformRenderShapes(PatternList& moved, const Matrix4& matrix);

    // ---- Trace points (ClothControllerTrace.cpp) -----------------------------------------------------
    // Every pattern's edge table, edge triangles, triangle neighbours (and vertex triangles when it
    // has none), then the seam partner sets of seams closed in 3D (sets built already are kept).
    void PrepareTraceAdjacency();
    void ReleaseTraceAdjacency();
    // The triangle across the edge (va, vb) of the pattern's triangle: its own neighbour, else across
    // a seam in a pattern neither this one, the excluded one nor selected (across, acrossA, acrossB
    // name it there); -1 with across null for none.
    qint32 FindTriangleAcrossEdge(Pattern* pattern, qint32 triangle, qint32 va, qint32 vb, const Pattern* excluded,
                                  Pattern*& across, qint32& acrossA, qint32& acrossB) const;
    // Walks a copy of the walker over the surface towards the goal's position; the goal is resolved
    // (state 1), stopped at the garment's edge (state 2) or left untraced.
    void TraceToPoint(const Pattern* excluded, const TracePoint& walker, TracePoint& goal) const;
    // The goal of the untraced apex of the moving pattern's triangle across (a, b), laid beside the
    // edge as in the pattern's rest shape (mirrored without keepHandedness); -1 when there is none.
    qint32 PredictApex(const Pattern& pattern, qint32 triangle, qint32 a, qint32 b, bool keepHandedness,
                       std::vector<TracePoint>& points) const;
    qint32 PredictApexAcrossEdge(const Pattern& pattern, qint32 triangle, qint32 a, qint32 b, bool keepHandedness,
                                 std::vector<TracePoint>& points) const;
    // Places the untraced apex across (a, b) from the triangle's present 3D corners at its rest
    // distances (state 2); -1 when there is none.
    qint32 ExtrapolateApex(Pattern& pattern, qint32 triangle, qint32 a, qint32 b,
                           std::vector<TracePoint>& points) const;
    // Spreads tracing over the moving pattern from the seeded points and queue, places every traced
    // vertex on its target triangle and extrapolates the rest from their traced neighbours. A
    // placed vertex stands off its target triangle along the triangle's normal by offsetSide
    // (1 over, -1 under, 0 on it) times half the simulation thicknesses of the two patterns.
    void PropagateTrace(Pattern& moving, std::vector<TracePoint>& points, std::vector<quint8>& visited,
                        std::deque<qint32>& queue, bool keepHandedness, float offsetSide) const;
    // Lays the moving point's pattern flat on the target's present surface, the moving point (a
    // corner of its triangle) on the target point, keeping its turn about the surface normal and its
    // facing, lifted off by half the two simulation thicknesses; one cloth-shape undo step. The
    // solver does not take the new positions.
    void GluePattern(const ParametricPoint& target, const ParametricPoint& moving);
    // Stops the simulation, then GluePattern.
    void Glue(const ParametricPoint& target, const ParametricPoint& moving);
    // Lays every selected pattern that is sewn to unselected ones flat along the surface of those
    // partners, starting from the seams: over them (mode 0), under them (1) or beside them (2,
    // mirrored and without standing off). Of the 64 quarter turns of a pattern, the one that brings
    // its seam points nearest their partners decides which way round it is laid. One cloth-shape
    // undo step; the solver takes the new positions.
    void SuperimposeSelectedPatterns(int mode);
    // Seeds the pattern's seam vertices on their partners (one group per seam), starts from the
    // triangles along its seams and traces the rest of it over the garment.
    void LayPatternAlongSeams(Pattern& pattern, const std::vector<const SeamLine*>& ownSeams,
                              const std::vector<const SeamLine*>& partnerSeams, bool keepHandedness, int mode);

    // ---- Pipings on the cloth (ClothControllerPipings.cpp) ---------------------------------------
    // The pipings are the 2D editor's; each is placed again (regenerated when it lost its placed
    // flag) and the render shapes follow when a piping was placed.
    // The given pipings, each regenerated.
    void RefreshPipings(const std::vector<Piping*>& given);
    // The editor's selected pipings, regenerated.
    void RefreshSelectedPipings();
    // Every piping of the editor, regenerated.
    void PlaceAllPipings();
    // After moves of the selected patterns: pipings along one of them are regenerated, all placed.
    void UpdatePipings();
    // After the 2D edits reached the cloth: pipings along a pattern whose outline or mesh changed
    // (modification level above 4) are regenerated, all placed.
    void SyncPipings();
    void RegeneratePipings() override { PlaceAllPipings(); }

    // ---- The garment as its merged line graph reads it (ClothControllerLineGraph.cpp) --------------
    // Patterns by their position in the list; special patterns (piping strips, buttons) have no
    // lines there. Seams are the seam-line pairs whose two sides lie on listed patterns.
    void UpdatePatternIndices() override;
    int PatternCount() const override;
    std::vector<GarmentLine> PatternLines(int pattern) const override;
    std::vector<GarmentSeam> Seams() const override;
    bool Position3D(int pattern, std::uint32_t vertex, vec3& out) const override;
    bool Position2D(int pattern, std::uint32_t vertex, vec2& out) const override;
    Shape2D* FindShapeOfLine(int pattern, const Line* line) const override;
    bool FindNearestMeshPosition(int pattern, const Line* line, const vec2& point, vec2& nearest,
                                 float& position) const override;
    float ToOutlineParameter(const Line* line, float position) const override;

    // ---- Queries of the 3D window's tools (ClothControllerQueries.cpp) ------------------------------
    // One list per pattern; the shown, active patterns that are neither special nor buttons get
    // the window pixel of each 3D vertex, the others keep theirs.
    void ProjectVerticesToScreen(std::vector<std::vector<vec2>>& points, const Camera& camera) const;
    // The 2D mesh point of the pattern under the window point (viewHeight: the window's height),
    // along the camera's ray; (0, 0) for none or a miss.
    vec2 PickPatternPointFromScreen(const vec2& screen, float viewHeight, const Pattern* pattern,
                                    const Camera& camera) const;
    // The same through the 3D view's current camera; (0, 0) without one.
    vec2 PickPatternPointFromScreen(const vec2& screen, float viewHeight, const Pattern* pattern) const;
    // The nearest body (the ground aside) the ray hits, with its triangle and the weights of the
    // hit; -1 for none.
    qint32 PickCollisionBody(const vec3& origin, const vec3& direction, qint32& triangle, vec3& weights) const;
    // A seam joins the two, both lines on outlines or both on holes.
    bool AreSewnTogether(const Pattern* a, const Pattern* b) const;
    // The first pin at the vertex: the pattern's own, then its outline lines'.
    Pin* FindPinAtVertex(const VertexKey& key) const;
    // Removes the pins at the vertices of the selected pins (one undo step); false when the
    // selection holds no pin, and nothing changed.
    bool DeleteSelectedPins();
    // One emptied list per pattern (sized when empty; a wrong size is a failed check), then the
    // patterns' list indexes refreshed.
    void ResetPatternLists(std::vector<std::vector<qint32>>& lists);

    // ---- Moving cloth vertices (ClothControllerVertexMoves.cpp) ---------------------------------------
    // Transforms the vertices of active patterns: a button head's key moves the whole button, a
    // vertex anchored through its welded group (to a pattern not active or a pin) stays unless
    // pinned itself, and the welded partners of each moved vertex follow it; a button whose
    // placement triangle moved whole goes along. Then every pattern goes into the solver and the
    // render shapes follow.
    void TransformVertices(const Matrix4& matrix, const VertexSet& keys);
    // The buttons whose first placement point lies in a triangle with all three corners among the
    // keys: while simulating their vertices move by the matrix, otherwise their placement does and
    // the vertices are made again from the style.
    void MoveButtonsOnMovedTriangles(const Matrix4& matrix, const VertexSet& keys);
    // Rotates each pattern's selected vertices by angle (radians) about the axis through centre,
    // then mirrors them in the plane through centre with the normal.
    void RollUpSelectedVertices(const vec3& axis, float angle, const vec3& planeNormal, const vec3& centre);
    // Appends the selected patterns, in list order.
    void GetSelectedPatterns(PatternList& list) const;
    // Appends the button heads that sit on one of the patterns the list held when called.
    void AddButtonsOnPatterns(PatternList& list) const;
    // The boundary seams (two mesh points or more on each line) between the pattern and one of
    // others take their fold direction from the current 3D shape, as one undo step
    // (IClothShapeUndo::RecordSeamFoldValues); pairs lists them.
    void UpdateSeamFoldDirections(const Pattern& pattern, const PatternList& others, std::vector<SeamLinePair*>& pairs);

    // ---- Rest mesh and solver mesh refresh ------------------------------------------------------
    uint32_t CountRestVertices() const;
    // Rest positions (x, y, 1) of every mapped vertex from its pattern's 2D mesh, unwelded, the
    // rest triangles at their solver positions and, when asked, the grain angle of each rest vertex.
    void BuildRestMesh(std::vector<vec3>& positions, std::vector<uint32_t>& triangles,
                       std::vector<float>* grainAngles) const;
    void UpdateSolverMesh() override;
    // Curved patterns that keep their bending rest their wings at the bends stored (or captured
    // now from the cloth when none are stored).
    void RestoreCurvedPatternBending();
    // Clears every spring's line mark, lets the simulated patterns and their internal shapes mark
    // the springs along their lines, then apply their per-line spring settings.
    void ApplyLineSpringProperties();
    void ResetState() override;

    // ---- Seam merging and discarding -------------------------------------------------------------
    // Every sewing-active pair becomes merged; the next set-up welds it. A pair still open stays
    // as it is unless evenOpen: welded, its sides would jump onto each other across the gap and
    // tear the cloth beside them, so it waits for the next settling to sew it closed.
    void ResetSimulation(bool evenOpen = false);
    // Some sewn points of the pair that the next set-up would weld lie further apart in 3D than a
    // settling step closes (kSeamPullReach).
    bool IsSeamStillOpen(const SeamLinePair& pair) const;
    void UnmergeAllSeams();
    void UnmergeSeamsAcrossSelection();
    void UnmergeSeamsOfSelection();
    // Forgets the solver, the collision mesh, both index maps and the welded-vertex records.
    void ClearSimulationData() override;

    // ---- Welded vertices (ClothControllerWelding.cpp) ---------------------------------------------
    void JoinWeldedVertices(const VertexKey& a, const VertexKey& b);
    void JoinSeamPartners(const VertexKey& a, const VertexKey& b);
    // Rebuilds every welded group: collapsed and short-edged triangles, weldable seams and, with
    // withCollapsedEdges, the edges that collapsed in welding; then each pattern's welded topology.
    void MergeSeamVertices(bool withCollapsedEdges);
    // Builds the seam partner sets once (nearOnly skips sides more than 1 apart in 3D).
    void BuildSeamPartnerSets(bool nearOnly);
    bool FindWeldedSubstitute(const VertexKey& key, VertexKey& out) const;
    bool FindSubstituteOfPinnedGroup(const VertexKey& key, VertexKey& out) const;
    bool IsVertexPinnedInWeldedGroup(const VertexKey& key) const;
    // Moves every welded group onto its substitute, or onto its mean.
    void SnapWeldedVertices();
    // The seam is welded when built: sewing-active, merged, both lines on outlines or both on
    // holes, and not barred from merging.
    static bool IsWeldable(const SeamLinePair& pair);
    // Both lines lie on outlines, or both on holes.
    static bool HasWeldableSides(const SeamLinePair& pair);

    // ---- Solver springs and bending elements (ClothControllerSprings.cpp) -------------------------
    // One wing across every interior edge of every active pattern and one across every segment of
    // every welded seam, in that order; the seams get their wing ranges.
    std::vector<BendingWing> CreateBendingWings();
    // The wing over the edge (a1, a2) of triangle keyA and (b1, b2) of keyB as the solver's table
    // lists it; left at its defaults when a triangle has no solver triangle.
    void FillBendingWing(BendingWing& wing, const VertexKey& keyA, const VertexKey& keyB, const VertexKey& a1,
                         const VertexKey& a2, const VertexKey& b1, const VertexKey& b2) const;
    // The springs that hold buttons and buttonholes to their patterns; with countOnly only counted.
    void BuildButtonTackSprings(bool countOnly, uint32_t& count, std::vector<TackSpring>* springs) const;
    void AssignLineSpringRestLengths();
    void AssignFoldLines();
    void SetPatternPairRelations();
    // The layer order of the sub-layer list to the solver (nothing before the solver is set up).
    void ApplySubLayers() { SetPatternPairRelations(); }
    // Numbers the patterns by their place in the pattern list again (their patternIndex).
    void RefreshPatternIndices() { patterns.UpdatePatternIndices(); }

    // ---- Simulation set-up (ClothControllerSetup.cpp) ----------------------------------------------
    // Builds the solver from the patterns, always from scratch: welded numbering (simulated
    // patterns first, then the triangles across seams to patterns that are not simulated, then
    // frozen patterns), flat rest layout, bending wings, seam springs of the unwelded sewing-active
    // seams, tacks, tacks on the avatar, tape paths and line pins, then the patterns' and seams'
    // own settings and the pins. The bodies become the solver's collision bodies. Nothing is built
    // while every pattern is deactivated.
    void SetUpSimulation(const std::vector<Mesh*>& bodies);
    // With the controller's own collision bodies.
    void SetUpSimulation() { SetUpSimulation(collisionBodies); }

    // ---- Simulation step and settling (ClothControllerStep.cpp) ------------------------------------
    // One draping step of dt seconds with the settings (a copy of the active solver settings with
    // the current wind; none keeps the solver's), while simulating: every pattern is draped
    // afterwards and follows the solver. True unless the simulation is off; true without a step
    // when the solver is not set up.
    bool Update(float dt, const DeforTarvicProperty* settings);
    bool Update(float dt) override { return Update(dt, nullptr); }
    // count steps of the mode (folding or draping) for the settling sequence, then as after Update.
    void StepSubsteps(StepMode mode, int count, float dt, const DeforTarvicProperty* settings);
    // Before a series of steps: the broad phases of the cloth (fully, the first time after set-up
    // or a change of pattern states) and of every body.
    void PrepareStep();
    // Switching on records the garment's shape for undo; switching off puts back the pattern and
    // seam states an interrupted folding phase left.
    void SetSimulating(bool on);
    void SetActive(bool value) override { SetSimulating(value); }
    void RecordClothShapeUndo(int kind);
    // Some internal shape of the pattern folds it (its fold value is not 0).
    bool HasFoldAngle(qint32 patternIndex) const;
    bool HasUndrapedFoldingPattern() const;
    // A sewing-active seam is not merged yet, or an active, undraped pattern folds.
    bool NeedsSettling() const;
    // A weldable sewing-active seam (both sides on outlines or both on holes, not barred from
    // merging) is not merged yet.
    bool HasUnmergedSeam() const;
    // Before the folding phase: only active, undraped folding patterns stay simulated, free of
    // their seams; the states before are kept to be put back by RestoreFoldingStates.
    void SaveFoldingStates();
    void RestoreFoldingStates();

    // ---- Positions between patterns and solver (ClothControllerTransfer.cpp) -----------------------
    // The solver's positions into the 3D meshes of the active and frozen patterns of list.
    void PullSolverPositions(PatternList& list);
    // Every pattern into the solver (constraints released), then the collision normals and the map
    // shown.
    void PushAllPatternPositionsToSolver();
    // Each pattern vertex from the solver vertex its stored solver index names (a saved state).
    void PullSolverPositionsByStoredIndex();
    // The undo of a recorded cloth shape: list holds the controller's patterns in order; a pattern
    // whose vertex count differs from its record stops the restore there.
    void RestoreClothShape(const std::vector<Pattern*>& list, const std::vector<quint32>& vertexCounts,
                           const std::vector<std::vector<float>>& savedPositions, const std::vector<bool>& drapedBits,
                           const std::vector<Matrix4>& arrangementMatrices,
                           const std::vector<Arrangement>& arrangements, bool refreshShapes);
    // The same positions without the pattern records and without pushing them into the solver.
    void RestorePatternPositions(const std::vector<Pattern*>& list, const std::vector<quint32>& vertexCounts,
                                 const std::vector<std::vector<float>>& savedPositions, bool refreshShapes);
    // One frame of a recorded cloth animation, between from and to at t in [0, 1]: per pattern
    // vertex (perPatternLayout) or per welded vertex of the representative vertex list; positions
    // from count on are left where they are.
    void ApplyRecordedFrame(bool perPatternLayout, qint32 count, const vec3* from, const vec3* to, float t);
    // The end of a vertex animation's application: the cloth stands still where it was put and the
    // window's shapes show it there.
    void OnAnimationApplied(int matchClass, float distance) override;
    // Per pattern, the solver index of each vertex as a saved state stored it.
    std::vector<std::vector<qint32>> storedSolverIndices;
    // Carries the garment with the body from one pose to another: bodyBefore and bodyAfter hold the
    // body's vertices (mm, world) in the two poses, index for index. Each cloth vertex finds the
    // body vertex nearest to it in the first pose; the garment takes the turn about the upright
    // axis and the shift that best bring those body points to where the second pose has them, the
    // nearer ones counting more, and keeps its shape. False, and nothing moves, when the lists do
    // not match or no cloth vertex lies within reach of the body.
    bool FollowBody(const std::vector<vec3>& bodyBefore, const std::vector<vec3>& bodyAfter);

    // ---- Render shapes of the patterns (ClothControllerRenderShapes.cpp) ---------------------------
    // A pattern's render vertices: V front copies of its mesh vertices, then the fold duplicates of
    // its internal lines (F in all); a two-sided shape (display mode 0, not a curved pattern) adds
    // the back face (F more) and S + 1 rings of R rim points along the outline and the holes.
    bool IsTwoSided(const Pattern& pattern) const;
    static uint32_t CountFrontVertices(const Pattern& pattern);
    static uint32_t CountRimPoints(const Pattern& pattern);
    // The pattern vertex each fold duplicate repeats, in render order.
    static void CollectFoldDuplicates(const Pattern& pattern, std::vector<quint32>& origins);
    // The render shape of the pattern, hung under the cloth node; the pattern links to it. The
    // controller owns it until ReleaseRenderShapes.
    MatShape* CreatePatternMatShape(Pattern& pattern);
    MatShape* CreateButtonMatShape(ButtonHead& button);
    // Front, back and rim lists of a group whose face count, face size, F and R are set (display
    // mode 0 only).
    void BuildTwoSidedIndexLists(RenderIndexGroup& group, const Pattern& pattern) const;
    void AppendRimFaces(const LineList& lines, RenderIndexGroup& group, uint32_t& indexPosition,
                        uint32_t& rimPointOffset, bool windingFlag, std::vector<uint32_t>& rimIndices) const;
    // Takes every render shape off the cloth node and deletes it.
    void ReleaseRenderShapes();
    // Brings the render shapes under clothNode (which the controller keeps from now on) in line with
    // the controller's patterns: the shapes of patterns that left the controller or are in `rebuilt`
    // go, materials, textures and images nobody uses any more are purged, and each pattern of
    // `rebuilt` (all held by the controller) gets a fresh render shape; then the render data is
    // refreshed and the display mode applied again. applyRenderFolds says whether the patterns'
    // render folds apply to the new shapes (garment files of version 42 and lower have none).
    void SyncRenderShapes(bool applyRenderFolds, PatternList& rebuilt, Transformer3D* node);
    // ---- Overlays on the cloth (ClothControllerOverlays.cpp) ----------------------------------------
    // The overlay render shape of a mesh bound to the pattern at patternIndex, shown on the side
    // (0 both, 1 front, 2 back): in the two-sided display a both-sides overlay carries a turned copy
    // of itself and a back-side one is turned; in the other displays every overlay faces front.
    // None for an empty mesh.
    std::unique_ptr<ClothShape> BuildOverlayShape(const Mesh2D& mesh, int side, qint32 patternIndex, Element* element);
    // Hangs the overlay under the cloth node with its one material, pulled forward by layer.
    MatShape* CreateOverlayMatShape(std::unique_ptr<ClothShape> shape, Material* material, float layer, int side);
    // The pattern's graphics and buttonholes, entry i of its list on layer 0.1 x i.
    void CreateGraphicOverlays(Pattern& pattern);
    // The stitch bands (kind 0) of the thick lines of the pattern's outline, then of its internal
    // shapes; each line's discarded regions go first.
    void CreatePatternStitchOverlays(Pattern& pattern);
    void CreateStitchOverlays(ThickParametricLine& line, Pattern& pattern);
    // The stitch bands of the seam lines on the pattern's outline (pairs with seam-line stitches
    // only), then those of the seam-line stitches' lines on it.
    void CreateSeamLineOverlays(Pattern& pattern);
    void CreateSeamLineStitchOverlays(Pattern& pattern);
    // What lies on the listed patterns follows their render shapes as they are now: the graphics'
    // and stitch rows' overlays, the seam ribbons, then the bands of the seam lines on them and of
    // their own and their internal shapes' thick lines.
    void UpdateOverlayShapes(PatternList& list);
    // An overlay leaves: its side is forgotten and the graphic drawn by it no longer names it.
    void ForgetOverlay(const MatShape* matShape);

    // ---- Render folds (ClothControllerRenderFolds.cpp) ---------------------------------------------
    // Along every creased segment of every internal line (holes aside) the triangles on the line's
    // counter-clockwise side take the line's fold duplicates in the render shape's front (and
    // mirrored back) list when the internal shape's render fold is on, and the vertices themselves
    // when it is off; then the shape's normals are recomputed. Curved patterns and buttons are left.
    void ApplyRenderFolds(PatternList& list);

    // ---- Render shapes following the cloth (ClothControllerShapeRefresh.cpp) ---------------------
    // Positions from the patterns through each render vertex's origin, normals, and in display mode
    // 0 the back face and rim moved apart by the visual thickness.
    void UpdatePatternShapes(PatternList& list) override;
    void UpdateVertexOffsets(PatternList& list);
    // The front and back offsets (half the pattern's thickness either way) of the listed patterns'
    // graphics and bands and of the bands of the seam lines on them; part of the offset update.
    void UpdateOverlayOffsets(PatternList& list);
    void UpdateRimTextureCoordinates(PatternList& list);
    void UpdateRimTextureCoordinates(Pattern* pattern);
    // The pattern's texture coordinates into the front and back of its render shape, then the rim's.
    void RefreshRenderTextureCoordinates(Pattern& pattern) override;
    // The three above, then the visual thickness into the solver's thick seam springs.
    void RebuildPatternShapes(PatternList& list);
    void SetTwoSidedShapes(bool twoSided);
    // The editor's pattern whose graphic is drawn by graphicMesh, when picked is a cloth render
    // shape's first material mesh (the last match); none otherwise.
    Pattern* FindPatternOfGraphicMesh(MatMesh* picked, MatMesh* graphicMesh) const;
    FabricShape2D* FindPrintTextureByMesh(MatMesh* picked, MatMesh* graphicMesh) const;

    // ---- Display modes (ClothControllerDisplayModes.cpp) -----------------------------------------
    // Pushes the display mode into the render shapes: each material shape under the cloth node takes
    // the mode's polygon mode and textured flag, the patterns their draw modes, and the shapes are
    // two-sided in mode 0 only.
    void ApplyDisplayMode();
    // Every pattern's render shape draws transparent (4) in mode 3, else by the pattern's state.
    void UpdatePatternDrawModes();
    // The polygon mode (GL_FILL, GL_LINE, or 0: not drawn) and textured flag of a display mode.
    static void GetDisplayModeDrawing(qint32 mode, unsigned int& polygonMode, bool& textured);
    // Graphics print on the face they name only in the one-sided display modes (any but 0); the thick
    // two-sided display (0) prints them on both sides of the cloth.
    bool GetPrintSideSwitch() const override { return displayMode != 0; }

    // ---- Export vertex maps and normals (ClothControllerExportMaps.cpp) ----------------------------
    using VertexMap = std::map<VertexKey, qint32>;
    using FirstFlags = std::map<VertexKey, bool>;
    // Every vertex of every pattern numbered with the merged seams welded; reports its progress when
    // asked.
    void BuildRepresentativeVertexMap(VertexMap& map, bool showProgress);
    // The output vertices of the controller's representative vertex list (built on first use and
    // kept): its largest index plus 1, 1 for an empty garment.
    qint32 CountWeldedVertices();
    // The vertices a pattern contributes to an export: a button's head shape, in display mode 0 its
    // render shape (front, back and rim), else its mesh.
    quint32 CountExportVertices(const Pattern& pattern) const;
    // Numbers the export vertices of the listed patterns: weld mode 2 welds every seam between two
    // of them, mode 3 only those touching a selected pattern, other modes nothing; then the print
    // textures' vertices, never welded.
    void BuildExportVertexMap(const std::vector<Pattern*>& list, VertexMap& vertexMap, FirstFlags& firstFlags,
                              int weldMode);
    // One array per pattern of the controller (3 floats per mesh vertex), indexed by the pattern's
    // list index; the listed patterns get area-weighted normals, equal across welded seams. normals
    // must be empty.
    void ComputeExportNormals(const std::vector<Pattern*>& list, std::vector<std::vector<float>>& normals) const;
    // Appends, in the order of shapes, the pattern whose render shape each one is.
    void GetPatternsOfShapes(const std::vector<MatShape*>& shapes, std::vector<Pattern*>& list) const;
    void PrepareExportData(const std::vector<MatShape*>& shapes, int weldMode, ExportMeshData& data);

    // ---- Picking, vertex selection and held vertices (ClothControllerPicking.cpp) -------------------
    // Empties every pattern's vertex selection and forgets the pick.
    void ClearPickedVertices();
    // Selects every chalk shape drawn on any of the patterns.
    void SelectAllChalkShapes();
    // In the cloth-vertex tools (13 to 16) adds the vertex to its pattern's selection, otherwise it
    // becomes its pattern's only selected vertex; either way it is the picked vertex.
    void SelectVertex(const VertexKey& key);
    void DeselectVertex(const VertexKey& key);
    void AddVerticesToSelection(const VertexSet& keys);
    void SetVertexSelection(const VertexSet& keys);
    void GetSelectedVertices(VertexSet& keys) const;
    bool HasSelectedVertices() const;
    // Keeps the keys whose welded group is pinned (keepPinned) or is not.
    void FilterVerticesByPin(bool keepPinned, VertexSet& keys) const;
    // Marks the vertex held and fixes its solver vertex in place.
    void HoldVertex(const VertexKey& key);
    void HoldSelectedVertices();
    // Frees every held vertex; one still pinned, inactive or held through a welded partner stays
    // fixed in the solver.
    void ReleaseHeldVertices() override;
    // A pick on a pattern's render shape: face is the pattern triangle, weights its u and v, and
    // renderVertex the render vertex nearest the hit. Holds the picked vertex as the 3D tool asks.
    void OnClothPicked(MatMesh* matMesh, qint32 face, const float weights[2], qint32 renderVertex);
    // A pick on the pattern's own 3D mesh (a click in the 3D window): triangle and weights as above,
    // vertex the mesh vertex nearest the hit. Goes through the render shape's front mesh as
    // OnClothPicked; a pattern without a render shape only takes the picked vertex.
    void PickOnMesh(qint32 patternIndex, qint32 triangle, const float weights[2], qint32 vertex);
    qint32 IndexOfPatternByMatMesh(const MatMesh* matMesh) const;
    Pattern* GetPatternByMatMesh(const MatMesh* matMesh) const;
    qint32 IndexOfPatternByMatShape(const MatShape* matShape) const;
    // The pattern at that position of the list, or none.
    Pattern* PatternAtIndex(qint32 index) const;

    // ---- Drawing over the garment in the 3D window (ClothControllerDrawing.cpp) ----------------------
    // Everything of the garment that its render shapes do not draw, pass by pass, in world space:
    // the map, seam stitches, internal lines, sewing lines and trims, contact points, pins, cartoon
    // outlines, pattern outlines and names, selected vertices. Nothing while the cloth node is
    // absent or hidden. viewMatrix is the camera's.
    void Draw(bool cartoon, const Matrix4& viewMatrix, bool hasProgram) override;
    void DrawPins(PatternList& list);
    void DrawSeamStitches();
    // Lays the stitch ribbons of the seams on the listed patterns along their cloth again.
    void UpdateSeamRibbons(const PatternList& moved);
    void DrawTrims();
    void DrawSelectedVertices();
    // The cloth-editing tools' mesh lines over the active patterns, and the picked vertices.
    void DrawMeshOverlay();
    void DrawPickedVertexMarkers();
    // Every pattern's render shape for selection picking, named by its list index when asked.
    void DrawPatternsForPicking(bool named);
    void DrawPatternOutlines(float lineWidth);
    // The sewing lines of the pair: with P and Q its seam lines' point counts less one and n the
    // larger, for k = 0 .. n the line from point round(P k / n) of the first to round(Q k / n) of
    // the second; one line between the first points when n is 0.
    static void DrawSewingLines(const SeamLinePair& pair);
    // The switched-on collision diagnostics of the set-up solver: vertex-triangle and edge-edge
    // proximities, triangle and vertex impacts with their directions, and edge impacts.
    void DrawCollisionDiagnostics();
    // The crossing diagnostic: slivers where the cloth passes through itself, coloured by how the
    // crossing's two ends are classified.
    void DrawCrossings();
    static vec3 CrossingColour(bool unresolvable, int first, int second);

    // ---- Stress, strain and fit maps (ClothControllerMaps.cpp) --------------------------------------
    // Recomputes the per-vertex map values (and the fit map's regions) over the solver's triangles,
    // at the corners their pieces give them (mapCorners); nothing outside the map display modes or
    // before set-up.
    void UpdateStressMap();
    // Fills mapCorners: each solver triangle's corners from its piece's 3D positions, from the
    // solver's where no piece triangle maps to it.
    void CollectMapCorners();
    // In a map display mode: sets the solver up when it is not (the cloth was built again since)
    // and computes the map when its values do not cover the solver's vertices. Nothing otherwise.
    void PrepareMap();
    // The largest map value of the solver triangle's corners.
    float GetTriangleMapValue(qint32 solverTriangle) const;
    // Steps to the next (or previous) region of list 0 (above 20) or 1 (above 100) and gives the
    // camera's eye and target for it; false when there is none.
    bool SelectNextMapRegion(int listIndex, bool forward, vec3& eye, vec3& target);
    // The position and unit normal of the current pick on the cloth; false when nothing is picked.
    bool GetPickedSurfacePoint(vec3& position, vec3& normal) const;

    // ---- Activating, freezing and strengthening patterns (ClothControllerPatternStates.cpp) ---------
    // Each visits the selected patterns (with the selected pipings' strips) and reports those it
    // changed, with their former active and frozen flags.
    void SetSelectedPatternsActive(bool activate, PatternList& changed, std::vector<bool>& formerActive,
                                   std::vector<bool>& formerFrozen);
    // Freezing also switches on the sewing of seams between a selected pattern and one that is not
    // deactivated (reported in sewnPairs).
    void SetSelectedPatternsFrozen(PatternList& changed, std::vector<bool>& formerActive,
                                   std::vector<bool>& formerFrozen, SeamLinePairList& sewnPairs, bool freeze);
    void SetSelectedPatternsStrengthened(bool strengthen, PatternList& changed);
    // Applies every pattern's and button's state again; clearStepPrepared makes the next step prepare
    // its collision structures anew.
    void ApplyPatternStates(bool clearStepPrepared);

    // ---- The pattern pieces' link (IPatternClothLink) ------------------------------------------
    DeforTarvic* GetSolver() override;
    PatternList* GetPatternList() override { return &patterns; }
    void RefreshRenderThickness(PatternList& list) override;
    void UpdateButtonsOnPatterns(PatternList& list) override;
    void PushPatternPositionsToSolver(qint32 patternIndex, bool releaseConstraints, bool updateCollisionMesh) override;
    std::vector<DeforTarvicSpring>* GetSpringTable(const Pattern& pattern) override;
    std::vector<BendingWing>* GetBendingTable() override;
    void RefreshLineSprings() override { ApplyLineSpringProperties(); }
    // The folds of the listed patterns of this controller that have their render shape
    // (ApplyRenderFolds).
    void RefreshRenderFolds(const std::vector<Pattern*>& list) override;
    bool HasRenderShapes() override;
    SeamLinePairList* GetSeamLinePairs() override { return &seamLinePairs; }

    // ---- The seams' link (ISeamSolver) ------------------------------------------------------------
    bool IsSimulationBuilt() const override { return IsSolverReady(); }
    int GetBendingEntryCount() const override;
    void SetBendingFoldValue(int entry, float foldValue) override;
    void SetBendingScale(int entry, float scale) override;

    // ---- The tacks' link (IClothSimulation) -------------------------------------------------------
    const std::vector<Mesh*>& GetCollisionBodies() const override { return collisionBodies; }

    // ---- The pins' link (IClothPinItems, through pinItems) ----------------------------------------
    // Selects, pattern by pattern, every pin that carries the pin's id.
    void SelectItemsCarryingPin(const Pin& pin);
    void CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins);

    // ---- Own fields -------------------------------------------------------------------------------
    // The body sizes (mm) of the avatar the garment was made on, as its stream stored them; the
    // reader hands them to the nearest avatar when asked to fit.
    std::vector<float> storedAvatarSizes;
    bool hasStoredAvatarSizes = false;
    float pickHit[2] = {0.f, 0.f};
    qint32 pickedPattern = -1;
    qint32 pickedVertex = -1;
    qint32 pickedMeshOwner = -1;
    qint32 pickedTriangle = -1;
    Transformer3D* clothNode = nullptr; // displays the render shapes; not owned
    // The texture of the seam lines and overlays drawn on the cloth (asset "Preferences/c0.png").
    std::unique_ptr<Texture> c0Texture;
    std::set<std::array<qint32, 3>> indexTriples;
    bool mergedGraphValid = false;
    std::vector<bool> savedActiveFlags;
    std::vector<bool> savedFrozenFlags;
    std::vector<bool> savedSewingFlags;
    // ---- Map state ----------------------------------------------------------------------------------
    // One value per solver vertex.
    std::vector<float> mapValues;
    // The three corners of each solver triangle where its piece has them, which the map is measured
    // and drawn on: a played frame can hold the two sides of a seam apart while the solver keeps one
    // vertex for both (its position then that of one side only).
    std::vector<vec3> mapCorners;
    // The fit map's regions of triangles above 20 (list 0) and above 100 (list 1), each region its
    // solver triangles in order; the current region of each list, the current list, and the share
    // of the garment's area each list covers.
    std::vector<std::vector<qint32>> mapRegions[2];
    qint32 currentMapRegion[2] = {-1, -1};
    qint32 currentMapList = -1;
    float overloadedAreaFraction[2] = {0.f, 0.f};
    // The fit map's working arrays, kept from call to call: each solver vertex's triangles and, per
    // triangle, whether it is overloaded, its region and (for a region's representative) the
    // region's triangles.
    std::vector<std::vector<qint32>> mapVertexTriangles;
    std::vector<quint8> mapOverloaded;
    std::vector<qint32> mapRegionOf;
    std::vector<std::vector<qint32>> mapRegionMembers;
    // ---------------------------------------------------------------------------------------------
    // The representative vertex list of the whole garment, built on its first use.
    VertexMap representativeVertices;
    bool representativeVerticesBuilt = false;
    qint32 renderBookkeeping[5] = {-1, -1, -1, 0, 0};
    qint32 rimSegmentCount = 20;
    // The avatar's collision bodies in the order pins and tacks index them; handed to the solver
    // at every set-up (discarding the simulation data empties the solver's own list).
    std::vector<Mesh*> collisionBodies;
    // Per piece of the pattern list, the vertex count its mesh had when the solver was built.
    std::vector<quint32> solverPieceVertexCounts;
    void RecordSolverPieceVertexCounts();
    // The patterns' render shapes made by CreatePatternMatShape, owned here.
    std::vector<std::unique_ptr<ClothShape>> renderShapes;
    std::vector<std::unique_ptr<MatShape>> renderMatShapes;
    // The side (0 both, 1 front, 2 back) of every overlay's shape, as it was built.
    std::map<const ClothShape*, int> overlaySides;

private:
    // Wraps the shape in a material shape with one material mesh per material, in the pattern's
    // draw state, linked from the pattern and hung under the cloth node.
    MatShape* AddPatternMatShape(Pattern& pattern, std::unique_ptr<ClothShape> shape,
                                 const std::vector<Material*>& materials);
    void RegisterLinks();
    void UnregisterLinks();
    // Frees the vertex in the solver unless it is still held, pinned or inactive (itself or welded).
    void ReleasePinnedSolverVertex(const VertexKey& key);
    // Hands the change to the undo stack; the pins it made stay with their lists when no stack
    // takes it.
    void RecordPinListChange(ClothPinListChange&& change);
    // Attaches the pin's vertex to the nearest avatar triangle and fills the pin's attachment.
    bool AttachPinToNearestSurface(const VertexKey& key, Pin& pin);
    // Clears the avatar tie of the vertex's solver vertex (it stays fixed).
    void DetachSolverVertex(const VertexKey& key);
    // The selected pins with their patterns (the patterns' list indexes refreshed); false for none.
    bool CollectSelectedPinsWithPatterns(ClothPinAttachment& listed);
    // After solver steps: every pattern draped, the patterns, their render shapes and the maps
    // following the solver.
    void FollowSolver();
    // Every button's placement matrix derived again from its mesh as the solver or a played frame
    // left it.
    void FollowButtonsOnCloth();
    // The first triangle along the mesh edge (a, b) of the pattern's welded topology; -1 when the
    // edge is not in its edge table.
    static qint32 FirstEdgeTriangle(const Pattern& pattern, qint32 a, qint32 b);
    // The cloth-to-cloth tack springs of the tacks and buttons whose ends lie on simulated patterns.
    void BuildTackSprings(std::vector<TackSpring>& springs) const;
    // The tacks on the avatar, the tapes' paths on the main body and the lines held on the tapes.
    void BuildAvatarTacks(DeforTarvicSetupInput& input) const;
    // Steps 1 and 2 of both restores (and the pattern records when given); false when a pattern's
    // vertex count differs from its record, where the restore stopped.
    bool RestoreSavedPositions(std::size_t count, const std::vector<quint32>& vertexCounts,
                               const std::vector<std::vector<float>>& savedPositions,
                               const std::vector<bool>* drapedBits, const std::vector<Matrix4>* arrangementMatrices,
                               const std::vector<Arrangement>* arrangements);

    class PinItems;
    std::unique_ptr<PinItems> pinItems;
};

} // namespace Velira
