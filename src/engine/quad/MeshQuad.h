#pragma once

#include "engine/core/math/Vector.h"
#include "engine/quad/BaseStructures.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Velira {

// The angle constants every decision of the remesher compares with, in single precision.
inline constexpr float kQuadPi = 3.1415925f;
inline constexpr float kQuadTwoPi = 6.283185f;
inline constexpr float kQuadThreeQuarterPi = 2.3561945f;
inline constexpr float kQuadTenthPi = 0.31415924f;

// A front edge together with the open triangle in front of it. In that triangle the edge runs
// from its start (side 0) to its end (side 1) with the triangle on its left.
struct FrontSide
{
    std::uint32_t edge = kQuadNone;
    std::uint32_t face = kQuadNone;

    bool operator==(const FrontSide&) const = default;
};

// How far a vertex may move along a unit direction: lo <= 0 backwards, hi >= 0 forwards.
struct MoveInterval
{
    float lo = -10000000.f;
    float hi = 10000000.f;
};

// Container of the quad remesher: the pattern mesh hands it a constrained triangulation, runs its
// steps and reads back a mesh of quads and the triangles that could not be paired. One instance
// serves one conversion and touches no shared state.
//
// Faces are counter-clockwise. Nothing is removed from the three arrays before the final
// compaction: deleting clears the alive flag and detaches the record from every set that refers
// to it, and new records are appended. A vertex's faces and edges sets hold exactly the live faces
// and edges that use it; an edge is in frontHeap exactly when its heapPos is set.
class MeshQuad
{
public:
    MeshQuad() = default;
    MeshQuad(const MeshQuad&) = default;
    MeshQuad(MeshQuad&&) = default;
    MeshQuad& operator=(const MeshQuad&) = default;
    MeshQuad& operator=(MeshQuad&&) = default;
    virtual ~MeshQuad() = default;

    void AddVertex(const QuadVertex& vertex) { vertices.push_back(vertex); }
    void AddFace(const QuadFace& face) { faces.push_back(face); }

    // Checked access. A failed index check answers with a scratch record, so that the caller goes
    // on without touching memory outside the arrays.
    QuadVertex& GetVertex(std::uint32_t index);
    QuadFace& GetFace(std::uint32_t index);
    // The first edge in a's edge set whose other end is b, whatever the edge's or b's state.
    std::uint32_t FindEdgeUnchecked(std::uint32_t a, std::uint32_t b);

    // --- Neighbourhood queries. For an edge e with ends v and w, the face e runs into v is the
    // one in which the corner before v is w (on the right of e looking from v to w); the face e
    // runs out of v is the one on its left.
    std::uint32_t FaceInto(std::uint32_t v, std::uint32_t e);
    std::uint32_t FaceOutOf(std::uint32_t v, std::uint32_t e);
    // The edge that follows e counter-clockwise around v, through triangles and quads; none at
    // the outline.
    std::uint32_t NextEdgeAround(std::uint32_t v, std::uint32_t e);
    // The vertex both edges end at (e1's v[0] first), or none.
    std::uint32_t CommonVertex(std::uint32_t e1, std::uint32_t e2);
    // The edge joining two live vertices, or none.
    std::uint32_t FindEdge(std::uint32_t a, std::uint32_t b);
    // The face that all four live edges border, or none.
    std::uint32_t CommonFace(std::uint32_t e1, std::uint32_t e2, std::uint32_t e3, std::uint32_t e4);
    // The face on the other side of side i of F, or none at the outline.
    std::uint32_t FaceAcross(std::uint32_t F, std::uint32_t i);

    // --- Small topology helpers.
    // F's other side at v in the live triangle F on the asked side of e (dir true: the face e runs
    // out of v, turning counter-clockwise; false: the face e runs into v, clockwise); none at a
    // quad or the outline. Closed triangles do not stop the turn.
    std::uint32_t TurnAroundVertex(std::uint32_t v, std::uint32_t e, bool dir);
    // The two side edges of the quad with base ends s[0], s[1] and top edge t: Q[3] from s[0],
    // Q[1] from s[1], Q[2] = t. False, Q unchanged, when no such pair exists. Q[0] is not written.
    bool FindSideEdgesToTop(const std::uint32_t s[2], std::uint32_t t, std::uint32_t Q[4]);
    // Renumbers corners and sides so that slot i moves to slot (i + shift) mod n.
    void RotateFace(std::uint32_t face, std::uint32_t shift);

    // --- Front navigation. An open triangle is a live triangle that is not closed.
    std::uint32_t FrontTriangle(std::uint32_t e);
    // The next front edge met turning around v from the front edge e through triangles, or none.
    std::uint32_t RotateToFrontEdge(std::uint32_t v, std::uint32_t e, bool d);
    // The neighbouring front side at s's start (side 0) or end (side 1). Repeated side-1 calls walk
    // around the front loop with the unmeshed triangles on the left.
    FrontSide NextFrontEdge(FrontSide s, int side);
    // The number of edges of e's front loop (an edge passed on both sides counts twice), or none;
    // limited walks give none beyond four edges.
    std::uint32_t FrontLoopLength(std::uint32_t e, bool unlimited);
    // The number of front edges from a to b along the front through e; 0 when e is not a front
    // edge; none when a or b is not on the walk or, limited, the stretch is longer than three.
    std::uint32_t CountFrontEdgesBetween(const std::uint32_t ab[2], std::uint32_t e, bool unlimited);

    // --- Predicates.
    bool IsFrontEdge(std::uint32_t e);
    bool IsBoundaryEdge(std::uint32_t e);
    bool IsBoundaryVertex(std::uint32_t v);
    bool IsFrontVertex(std::uint32_t v);
    bool IsQuadOnFront(std::uint32_t face);
    bool IsEdgeEnclosed(std::uint32_t e);
    bool IsVertexEnclosed(std::uint32_t v);
    // Whether the diagonal of two triangles can be swapped: the quadrilateral is strictly convex at
    // both ends and both new triangles are not too thin.
    bool IsSwappable(std::uint32_t e);

    // --- Measures, in single precision; angles in radians.
    vec2 Position(std::uint32_t v);
    float EdgeLength(std::uint32_t e);
    // The unsigned angle at p between the directions to a and to b, 0 to pi.
    static float AngleAtPoint(const vec2& p, const vec2& a, const vec2& b);
    float AngleBetweenEdges(std::uint32_t c, std::uint32_t e1, std::uint32_t e2);
    // The front's opening angle at the common vertex of two front edges, summed over the triangle
    // corners passed turning from e1 to e2 in direction d; 2 pi for an edge with itself.
    float FrontAngle(std::uint32_t e1, std::uint32_t e2, bool d);
    // Interior angle of a face at corner k, 0 to 2 pi; 10000000 for a face that is neither a live
    // triangle nor a live quad.
    float CornerAngle(std::uint32_t face, std::uint32_t k);
    float TriangleArea(std::uint32_t face);
    // Twice the area of a simple quad, convex or not.
    float QuadArea(std::uint32_t face);
    // Segments p1p2 and q1q2, end points included. out receives the meeting point of the two lines
    // unless they are parallel (then out is left as it was and the answer is false).
    static bool IntersectSegments(const vec2& p1, const vec2& p2, const vec2& q1, const vec2& q2, vec2& out);
    // A crossing at least 1e-5 away from all four end points.
    static bool SegmentsCrossInside(const vec2& p1, const vec2& p2, const vec2& q1, const vec2& q2);
    bool IntersectWithEdge(const vec2& p, const vec2& q, std::uint32_t edge, vec2& out);

    // --- Move range: the interval along the unit direction d within which v may move before one
    // of its faces folds over, the intersection of what each of its faces allows.
    MoveInterval VertexMoveRange(std::uint32_t v, const vec2& d);
    MoveInterval TriangleMoveRange(std::uint32_t v, std::uint32_t face, const vec2& d);
    MoveInterval QuadMoveRange(std::uint32_t v, std::uint32_t face, const vec2& d);

    // --- Front heap. Front order: lower level first, then higher state, then lower index.
    bool FrontEdgeBefore(std::uint32_t a, std::uint32_t b);
    void PushFrontEdge(std::uint32_t e);
    std::uint32_t PopFrontEdge();
    // With ordered false the entry travels to the root whatever its key (to delete it).
    void HeapSiftUp(std::uint32_t slot, bool ordered);
    void HeapSiftDown(std::uint32_t slot);
    void HeapSwap(std::uint32_t i, std::uint32_t j);
    // Restores the order after e's level or state changed in place, or takes e out of the heap
    // when it is no longer a front edge.
    void UpdateFrontHeap(std::uint32_t e);
    void SetFrontLevel(std::uint32_t e, std::uint32_t level);
    void PostponeFrontEdge(std::uint32_t e);
    void RemoveFromFront(std::uint32_t e);
    // Classifies a front edge by the front angles at its two ends, then moves it in the heap.
    void UpdateFrontState(std::uint32_t e);

    // --- Quad formation. Replaces every triangle enclosed by the loop of four edges (in quad
    // order, counter-clockwise) with one quad whose side j is e[j]; the enclosed triangles, inner
    // edges and inner vertices die. Returns the quad (the face already there when the four edges
    // bound one), or none, leaving the mesh unchanged, when the loop is open towards the outline
    // or encloses a quad, a closed triangle or a fixed edge. The front is left to the caller.
    std::uint32_t FormQuad(const std::uint32_t e[4]);
    // The same for three edges given counter-clockwise: everything inside becomes one triangle.
    std::uint32_t MakeTriangle(const std::uint32_t e[3]);
    // Splits the edge between two triangles at p into four triangles around a new vertex and
    // answers the new edge that joins it to v (e itself when v is e's end that keeps it); none
    // when v is not a corner of the two triangles (the split is made all the same). An outline
    // edge, a fixed edge or an edge beside a quad is refused with none and nothing changed.
    std::uint32_t SplitEdge(std::uint32_t v, std::uint32_t e, const float p[2]);

    // --- Edge swap and recovery.
    // Swaps the diagonal of the two triangles beside e when the result stays counter-clockwise.
    bool SwapEdge(std::uint32_t e);
    // Walks from a towards b through the faces the segment passes and queues every edge it crosses.
    // True when b is reached; false when the walk met a front edge, the outline or a vertex it may
    // not move. Vertices lying on the segment are nudged 0.005 reference lengths aside, so that a
    // repeated walk crosses cleanly.
    bool CollectCrossingEdges(const std::uint32_t ab[2], std::deque<std::uint32_t>& queue);
    // Moves the end of the front edge e that lies on the right of the line through a with left
    // normal n across the line, half way to the end of its move range.
    bool PushVertexAcross(const std::uint32_t ab[2], const vec2& n, std::uint32_t e);
    // Swaps the queued edges until one joins a and b (e1 ends at a, e2 at b); none after 100 swaps
    // or when the queue runs empty.
    std::uint32_t RecoverEdgeBySwaps(std::deque<std::uint32_t>& queue, std::uint32_t e1, std::uint32_t e2,
                                     const std::uint32_t ab[2]);
    // The edge that joins a and b, crossing edges swapped away as needed (e1 ends at a, e2 at b);
    // none when the walk from a to b fails five times or the swaps do not reach one.
    std::uint32_t RecoverEdge(const std::uint32_t ab[2], std::uint32_t e1, std::uint32_t e2);
    // Closes the corner between two front edges that share a vertex with one triangle; answers the
    // edge that joins their other ends, or none.
    std::uint32_t CloseTriangleAt(std::uint32_t e1, std::uint32_t e2);

    // --- Around one quad of the main step. Q lists the quad's edges once around it: Q[0] the base
    // front edge, Q[1] the side at the base's second end, Q[2] the top, Q[3] the side at its first.
    // Sets Q[2] to an edge joining the far ends of the two sides, swapping diagonals if needed.
    bool RecoverTopEdge(std::uint32_t Q[4]);
    // After the quad of Q was formed: the base goes back on the front at its level, new sides and
    // top with triangles beyond them join one level above, edges with nothing left in front leave.
    void UpdateFront(const std::uint32_t Q[4]);
    // Classifies again every front edge at a corner of the newest face.
    void UpdateFrontAroundLastFace();
    // Smooths the vertices around the newest quad and refreshes the front states near it.
    void SmoothAfterQuad();
    // Closes the front loop of e when it has three or four edges; true when it closed the loop or
    // put e off to the next level.
    bool CloseSmallLoop(std::uint32_t e);
    // Chooses the two sides of the quad on the base Q[0]: Q[3] leaving its first end, Q[1] its
    // second, roughly along the front's normal; sometimes the top Q[2] as well. Diagonals may be
    // swapped and edges split on the way. Both sides none when no pair will do.
    void SelectSideEdges(std::uint32_t Q[4]);
    // Whether the side s of the base e keeps every front loop of even length c even: a side that
    // reaches the front an odd number of front edges from the base's other corner would leave a
    // loop of odd length, which quads cannot fill.
    bool SideEdgeAcceptable(std::uint32_t e, std::uint32_t s, std::uint32_t c);
    // The front edge next to e that meets it at a sharp angle (seam), or the one whose length
    // differs too much from e's (transition); none when there is none or e is not classified.
    std::uint32_t FindSeamNeighbour(std::uint32_t e);
    std::uint32_t FindTransitionNeighbour(std::uint32_t e);

    // --- Transitions between a long front edge a and its short neighbour b, which share a vertex.
    // Each closes the corner triangle between them, splits a at its middle and builds quads that
    // step from a's length down to b's; false, with only the corner triangle made, when the quad
    // behind a has a straight or reflex angle where the split would go.
    bool TryTransitionSeam(std::uint32_t a, std::uint32_t b);
    // e is the corner of the quad behind a next to the shared vertex (not a's other end).
    void TransitionSeam(std::uint32_t a, std::uint32_t b, std::uint32_t e);
    bool TryTransitionSplit(std::uint32_t a, std::uint32_t b);
    void TransitionSplit(std::uint32_t a, std::uint32_t b);

    // --- Seams. Sews the neighbouring front edges a and b, which meet at a sharp angle, into one
    // inner edge by merging their far ends; false, leaving swaps and nudges made on the way, when the
    // edge between the far ends cannot be made, the ends cannot merge or the quad is refused.
    bool Seam(std::uint32_t a, std::uint32_t b);
    // Collapses quad q along its diagonal from corner k (0 or 1), which survives at p, to corner
    // k + 2; side k + 1 merges into side k and side k + 2 into side k - 1. Side 0 is the front edge
    // that seams; a boundary vertex merged away keeps its index.
    void CollapseQuad(std::uint32_t q, std::uint32_t k, const vec2& p);
    // to takes over from's position and links; from dies.
    void MoveVertex(std::uint32_t from, std::uint32_t to);

    // --- Removal of inner vertices of valence three or four around a front edge.
    // Offers every neighbour of e's ends to RemoveLowValenceVertex until none goes; true when one did.
    bool CleanAroundEdge(std::uint32_t e);
    // Dissolves an inner vertex of three triangles into one, or of four into two split at the corner
    // with the largest angle; refuses boundary vertices, higher valences and vertices at a quad.
    bool RemoveLowValenceVertex(std::uint32_t v);
    // Replaces a quad by two triangles along the diagonal from corner k to corner k + 2.
    void SplitQuad(std::uint32_t q, std::uint32_t k);

    // --- Smoothing. A vertex with a boundary edge never moves; a front vertex only with
    // allowFront. The vertex moves towards the centroid of its neighbours, stopping 0.02 reference
    // lengths short of where a face would fold over, and is put back when a face became too thin.
    void SmoothVertex(std::uint32_t v, bool allowFront);
    void SmoothAllVertices();
    // A front vertex between two quads moves half way between the isoparametric point of the two
    // quads and the point where the blend of the line from the vertex behind it and the front's
    // bisector meets the front; its neighbours off the front then follow.
    void SmoothFrontVertex(std::uint32_t v);
    // SmoothFrontVertex on the corners of a quad on the front.
    void SmoothNewQuad(std::uint32_t q);
    // The pass at each new front level: the vertices off the front, then every front vertex three
    // times, then the state of every front edge.
    void SmoothLayer();
    // Puts v back at old when one of its faces has an area of at most 0.05 times its longest edge.
    void RevertIfDegenerate(std::uint32_t v, const float old[2]);
    // Where the two vertices can be merged without turning a face over: the middle of their common
    // move interval, or the position of the one on the boundary when the other can reach it and
    // none of its triangles collapses there. False (out (0, 0)) when they cannot be merged.
    bool FindMergePosition(std::uint32_t a, std::uint32_t b, vec2& out);

    // --- Conversion steps.
    // Builds the edges of the triangles (each vertex's faces must be filled in), numbered by their
    // lower and then higher end, links them to vertices and faces, marks the outline edges and
    // every edge that joins the two ends of a segment as fixed and records the mean length of the
    // fixed edges.
    void BuildEdges(std::uint32_t segmentCount, const std::uint32_t* segments);
    // Every boundary edge goes on the front at level 0; the states are classified once the whole
    // front is in place.
    void InitFront();
    // Before the main loop: short inner edges that cut a corner of the domain between two front
    // vertices become fixed front edges, and pairs of thin triangles at the front that share a long
    // edge become quads.
    void PrepareFront();
    // One step of the main loop on the first front edge: closes a small loop, seams, makes a
    // transition or builds a quad on it, or puts it off to the next level. Returns the edge it took,
    // or none when that edge had left the front (or the heap is empty).
    std::uint32_t AdvanceFront();
    // The main loop: AdvanceFront until the front is empty. An edge that fails every time goes back
    // one level later each time; the step budget (proportional to the mesh) ends a loop that
    // makes no progress, leaving the rest as triangles.
    void AdvanceWholeFront();
    // After the main loop: removes inner vertices between two quads, rewires pairs of neighbouring
    // valence-three vertices, collapses quads at badly shaped corners and smooths, until nothing
    // changes; then compacts.
    void Finish();
    bool RemoveValenceTwoVertices();
    bool CleanupValenceThreePairs();
    bool CleanupQuadCorners();
    // Turns the four quads around the inner edge b between the valence-three vertices A and B into
    // two: b then joins x[1] and y[1] (choice true) or x[0] and y[0]. x and y are the far ends of
    // A's and B's spokes counter-clockwise from b (spokes A-x[0], A-x[1], B-y[0], B-y[1]); Q3 and
    // Q4 are the third quads at A and B.
    void RewireValence3Pair(std::uint32_t b, std::uint32_t A, std::uint32_t B, const std::uint32_t x[2],
                            const std::uint32_t y[2], const std::uint32_t spokes[4], bool choice, std::uint32_t Q3,
                            std::uint32_t Q4);
    // Removes quad q by merging corner k with the opposite corner (a boundary corner survives).
    bool CollapseQuadAtCorner(std::uint32_t q, std::uint32_t k);
    // Drops dead records and renumbers every index; every record left is alive.
    void Compact();

    std::vector<QuadVertex> vertices;
    std::vector<QuadFace> faces;
    std::vector<QuadEdge> edges;
    float referenceLength = 0.f;          // mean boundary edge length: the scale of every threshold
    std::vector<std::uint32_t> frontHeap; // binary heap of front edges, first in front order at slot 0
    std::uint32_t currentLevel = 0;       // level of the front edge the last step took

private:
    // Replaces the faces enclosed by the loop of n (3 or 4) edges with one face.
    std::uint32_t ReplaceEnclosedFaces(const std::uint32_t* e, int n);
    QuadEdge& EdgeRef(std::uint32_t index);
    int CornerOf(const QuadFace& face, std::uint32_t v) const;
    void NudgeVertex(std::uint32_t v, const vec2& delta);
    void DeleteEdge(std::uint32_t e);
    int SideOf(const QuadFace& face, std::uint32_t e) const;

    // How often each edge was put off to a later level.
    std::vector<std::uint32_t> postponements;
    QuadVertex scratchVertex;
    QuadEdge scratchEdge;
    QuadFace scratchFace;
};

} // namespace Velira
