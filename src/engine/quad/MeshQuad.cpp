/*
 * Turns a planar triangle mesh into one made mainly of quads by means of an advancing front, a
 * heap of edges ordered by layer and corner angles. BuildEdges has to run first: it derives the
 * edges, the side slots of the faces and referenceLength, the length scale behind many tolerances
 * here; InitFront and PrepareFront then fill the front. From a front edge, RecoverEdge produces
 * missing quad sides by edge swaps, ReplaceEnclosedFaces trades the triangles inside a closed loop
 * for one face, and front levels and states are then renewed. Vertices, edges and faces name one
 * another by index in both directions, so a topology change must update the three arrays together.
 * Finish removes poorly connected quads, smooths, and ends with Compact, after which earlier
 * indices no longer hold.
 */
#include "engine/quad/MeshQuad.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace Velira {

namespace {

// Returned in place of an angle that cannot be measured. It lies far above 2 pi, so it cannot be
// mistaken for a real angle.
constexpr float kQuadUnbounded = 10000000.f;

int QuadCornerCount(const QuadFace& face)
{
    // A dead or partly filled face counts zero corners, because IsQuad and IsTriangle both require
    // alive and filled slots. Loops bounded by this count then do nothing for such a face.
    return face.IsQuad() ? 4 : (face.IsTriangle() ? 3 : 0);
}

// Difference vector divided by its length when that is above 1e-5, unchanged otherwise.
vec2 QuadUnitOrRaw(const vec2& d)
{
    const float len = Length(d);
    return len > 1e-5f ? d / len : d;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Records

QuadVertex& MeshQuad::GetVertex(std::uint32_t index)
{
    // A bad index does not stop the program: the caller gets the scratch record, reset here so
    // that nothing written through an earlier failed lookup shows up, and marked dead so that
    // alive tests skip it. Two failed lookups return the same object.
    if (!vlAssert(index < vertices.size(), __FILE__, __LINE__)) {
        scratchVertex = QuadVertex();
        scratchVertex.alive = false;
        return scratchVertex;
    }
    // The reference points into a growing vector. Appending a vertex can move the storage, so take
    // the reference again after a push_back; the same holds for GetFace and EdgeRef.
    return vertices[index];
}

QuadFace& MeshQuad::GetFace(std::uint32_t index)
{
    if (!vlAssert(index < faces.size(), __FILE__, __LINE__)) {
        scratchFace = QuadFace();
        scratchFace.alive = false;
        return scratchFace;
    }
    return faces[index];
}

QuadEdge& MeshQuad::EdgeRef(std::uint32_t index)
{
    if (!vlAssert(index < edges.size(), __FILE__, __LINE__)) {
        scratchEdge = QuadEdge();
        scratchEdge.alive = false;
        return scratchEdge;
    }
    return edges[index];
}

int MeshQuad::CornerOf(const QuadFace& face, std::uint32_t v) const
{
    for (int k = 0; k < 4; ++k) {
        // The test against kQuadNone matters for triangles, whose empty fourth slot would
        // otherwise match a search for "none" and report corner 3.
        if (face.v[k] == v && v != kQuadNone)
            return k;
    }
    return -1;
}

int MeshQuad::SideOf(const QuadFace& face, std::uint32_t e) const
{
    for (int k = 0; k < 4; ++k) {
        if (face.e[k] == e && e != kQuadNone)
            return k;
    }
    return -1;
}

std::uint32_t MeshQuad::FindEdgeUnchecked(std::uint32_t a, std::uint32_t b)
{
    // The edges of a are visited in ascending order, so the lowest matching index wins. Whether
    // the ends are alive is not tested; FindEdge adds that for callers that hold unverified
    // indices.
    for (std::uint32_t e : GetVertex(a).edges) {
        if (e < edges.size() && edges[e].OtherVertex(a) == b)
            return e;
    }
    return kQuadNone;
}

// ---------------------------------------------------------------------------------------------
// Neighbourhood queries

std::uint32_t MeshQuad::FaceInto(std::uint32_t v, std::uint32_t e)
{
    // Finds the face in which e arrives at v, that is, the face to the left when walking along e
    // towards v. Faces are counter-clockwise, so in that face the corner before v is the other end
    // of e. With face (5, 7, 9), v = 7 and edge 5-7, v sits at slot 1, the corner before it is 5,
    // and the face qualifies.
    const QuadEdge& edge = EdgeRef(e);
    const std::uint32_t F = edge.f[0];
    if (F != kQuadNone && F < faces.size()) {
        const QuadFace& face = faces[F];
        const int i = CornerOf(face, v);
        if (i >= 0) {
            const std::uint32_t before = face.IsTriangle() ? face.v[(i + 2) % 3] : face.v[(i + 3) % 4];
            if (before == edge.v[0] || before == edge.v[1])
                return F;
        }
    }
    // Taken by elimination, without a test of its own: when f[0] does not lead into v, the other
    // side must. On an outline edge this is kQuadNone, which means that nothing lies on that side.
    return edge.f[1];
}

std::uint32_t MeshQuad::FaceOutOf(std::uint32_t v, std::uint32_t e)
{
    // The face in which e leaves v is whichever of the two FaceInto did not choose, so the pair of
    // calls splits the two sides of an edge consistently.
    const std::uint32_t into = FaceInto(v, e);
    const QuadEdge& edge = EdgeRef(e);
    return into == edge.f[0] ? edge.f[1] : edge.f[0];
}

std::uint32_t MeshQuad::NextEdgeAround(std::uint32_t v, std::uint32_t e)
{
    // One step counter-clockwise around v. In the face that e leaves v in, e is side i, so side i
    // - 1 is the one arriving at v. The step works through triangles and quads alike and ends with
    // kQuadNone where the mesh ends.
    const std::uint32_t F = FaceOutOf(v, e);
    if (F == kQuadNone)
        return kQuadNone;
    const QuadFace& face = GetFace(F);
    const int i = SideOf(face, e);
    if (face.IsTriangle() && i >= 0 && i < 3)
        return face.e[(i + 2) % 3];
    if (face.IsQuad() && i >= 0)
        return face.e[(i + 3) % 4];
    vlAssert(false, __FILE__, __LINE__);
    return kQuadNone;
}

std::uint32_t MeshQuad::CommonVertex(std::uint32_t e1, std::uint32_t e2)
{
    if (!vlAssert(e1 != kQuadNone && e2 != kQuadNone, __FILE__, __LINE__))
        return kQuadNone;
    const QuadEdge& a = EdgeRef(e1);
    const QuadEdge& b = EdgeRef(e2);
    // Edges that share both ends, including one edge passed twice, give the lower end, since v[0]
    // is tested first.
    if (a.v[0] == b.v[0] || a.v[0] == b.v[1])
        return a.v[0];
    if (a.v[1] == b.v[0] || a.v[1] == b.v[1])
        return a.v[1];
    return kQuadNone;
}

std::uint32_t MeshQuad::FindEdge(std::uint32_t a, std::uint32_t b)
{
    // Unknown or dead ends quietly give "none" here, whereas going straight to GetVertex would
    // report a failed check for an index out of range.
    if (a >= vertices.size() || b >= vertices.size() || !vertices[a].alive || !vertices[b].alive)
        return kQuadNone;
    return FindEdgeUnchecked(a, b);
}

std::uint32_t MeshQuad::CommonFace(std::uint32_t e1, std::uint32_t e2, std::uint32_t e3, std::uint32_t e4)
{
    const std::uint32_t list[4] = {e1, e2, e3, e4};
    for (std::uint32_t e : list) {
        if (e >= edges.size() || !edges[e].alive)
            return kQuadNone;
    }
    auto borders = [this](std::uint32_t e, std::uint32_t c) { return edges[e].f[0] == c || edges[e].f[1] == c; };
    // A face common to the four edges must be one of the two beside e1, so trying those two is
    // enough.
    for (std::uint32_t c : edges[e1].f) {
        if (c != kQuadNone && borders(e2, c) && borders(e3, c) && borders(e4, c))
            return c;
    }
    return kQuadNone;
}

std::uint32_t MeshQuad::FaceAcross(std::uint32_t F, std::uint32_t i)
{
    // kQuadNone can mean either that the side lies on the outline or that a check failed; the
    // caller sees no difference.
    if (!vlAssert(F != kQuadNone, __FILE__, __LINE__) || !vlAssert(i < 4, __FILE__, __LINE__))
        return kQuadNone;
    const std::uint32_t E = GetFace(F).e[i];
    if (!vlAssert(E != kQuadNone, __FILE__, __LINE__))
        return kQuadNone;
    return EdgeRef(E).OtherFace(F);
}

// ---------------------------------------------------------------------------------------------
// Small topology helpers

std::uint32_t MeshQuad::TurnAroundVertex(std::uint32_t v, std::uint32_t e, bool dir)
{
    // Turns from e to the next edge at v through one triangle: counter-clockwise when dir is true,
    // clockwise when false. Quads and the outline stop the turn, which confines it to the part
    // that still has triangles.
    const std::uint32_t f = dir ? FaceOutOf(v, e) : FaceInto(v, e);
    if (f == kQuadNone || f >= faces.size() || !faces[f].IsTriangle())
        return kQuadNone;
    const QuadFace& face = faces[f];
    const int k = CornerOf(face, v);
    if (k < 0 || k > 2) {
        if (!dir)
            vlAssert(false, __FILE__, __LINE__);
        return kQuadNone;
    }
    // In the face that e leaves v in, e is side k and the other side at v is k - 1. In the face
    // that e arrives in, e is side k - 1 and the other one is k.
    return dir ? face.e[(k + 2) % 3] : face.e[k];
}

bool MeshQuad::FindSideEdgesToTop(const std::uint32_t s[2], std::uint32_t t, std::uint32_t Q[4])
{
    // Looks for the two sides of a quad whose top t already exists: an edge from s[0] to one end
    // of t and an edge from s[1] to the other. Q[0], the base, is left to the caller, and Q stays
    // untouched when no pair fits.
    const QuadEdge top = EdgeRef(t);
    std::vector<std::uint32_t> lists[2];
    for (int i = 0; i < 2; ++i) {
        for (std::uint32_t g : GetVertex(s[i]).edges) {
            const std::uint32_t other = EdgeRef(g).OtherVertex(s[i]);
            if (other != kQuadNone && (other == top.v[0] || other == top.v[1]))
                lists[i].push_back(g);
        }
    }
    for (std::uint32_t g0 : lists[0]) {
        for (std::uint32_t g1 : lists[1]) {
            // Two side edges with a common vertex would reach the same end of the top edge and
            // enclose a triangle, so only a disjoint pair is accepted.
            if (CommonVertex(g0, g1) == kQuadNone) {
                Q[3] = g0;
                Q[1] = g1;
                Q[2] = t;
                return true;
            }
        }
    }
    return false;
}

void MeshQuad::RotateFace(std::uint32_t face, std::uint32_t shift)
{
    // Corners and sides move together, so side i still joins corners i and i + 1 and the
    // orientation is kept. A triangle with corners (4, 6, 9) shifted by 1 becomes (9, 4, 6).
    if (shift == 0)
        return;
    QuadFace& f = GetFace(face);
    const std::uint32_t n = f.IsTriangle() ? 3 : 4;
    const QuadFace old = f;
    for (std::uint32_t i = 0; i < n; ++i) {
        f.v[(i + shift) % n] = old.v[i];
        f.e[(i + shift) % n] = old.e[i];
    }
}

// ---------------------------------------------------------------------------------------------
// Front navigation

std::uint32_t MeshQuad::FrontTriangle(std::uint32_t e)
{
    // Gives the triangle that the front can still consume next to e. Closed triangles count as
    // finished. kQuadNone therefore means that no work is left on either side, which callers use
    // as the sign to take the edge off the front.
    const QuadEdge& edge = EdgeRef(e);
    auto usable = [this](std::uint32_t f) { return f < faces.size() && faces[f].IsTriangle() && !faces[f].closed; };
    const bool first = usable(edge.f[0]);
    const bool second = usable(edge.f[1]);
    // A fixed edge inside the domain can have open triangles on both sides. The choice depends on
    // the edge's lower vertex, so repeated calls give the same side as long as the mesh is
    // unchanged.
    if (first && second)
        return FaceInto(edge.v[0], e);
    if (first)
        return edge.f[0];
    if (second)
        return edge.f[1];
    return kQuadNone;
}

std::uint32_t MeshQuad::RotateToFrontEdge(std::uint32_t v, std::uint32_t e, bool d)
{
    // Turns around v from front edge e until another front edge turns up, counter-clockwise when d
    // is true. If e is the sole front edge at v and triangles surround v, the turn ends at e
    // itself.
    if (!vlAssert(IsFrontEdge(e), __FILE__, __LINE__))
        return kQuadNone;
    // Turning around v passes each of its edges at most once before it meets the start edge,
    // which is a front edge; the bound only guards against a broken neighbourhood.
    const std::size_t steps = GetVertex(v).edges.size() + 1;
    for (std::size_t step = 0; step < steps; ++step) {
        e = TurnAroundVertex(v, e, d);
        // kQuadNone here means that a quad or the outline blocked the turn before a front edge was
        // met.
        if (e == kQuadNone || IsFrontEdge(e))
            return e;
    }
    vlAssert(false, __FILE__, __LINE__);
    return kQuadNone;
}

FrontSide MeshQuad::NextFrontEdge(FrontSide s, int side)
{
    FrontSide result;
    // One step along the front with the open triangles on the left. Side 0 steps back over the
    // start corner of the edge, side 1 forward over its end corner. The step keeps to the same
    // side of the front, so a FrontSide is an edge together with the triangle it is seen from.
    if (!vlAssert(IsFrontEdge(s.edge), __FILE__, __LINE__) ||
        !vlAssert(s.face < faces.size() && faces[s.face].IsTriangle(), __FILE__, __LINE__))
        return result;
    const QuadFace& face = faces[s.face];
    const int j = SideOf(face, s.edge);
    if (!vlAssert(j >= 0 && j < 3, __FILE__, __LINE__))
        return result;
    const std::uint32_t p = side == 0 ? face.v[j] : face.v[(j + 1) % 3];
    // The front edges at the pivot are counted first, because a dead end needs its own treatment:
    // at the free tip of a constraint segment there is no second front edge to turn to.
    std::uint32_t frontEdges = 0;
    for (std::uint32_t g : GetVertex(p).edges)
        frontEdges += IsFrontEdge(g) ? 1 : 0;
    if (frontEdges == 1) {
        // The front turns back on itself along this edge.
        result.edge = s.edge;
        // The walk stays on the same edge but changes to the triangle on its other side, so the
        // next step goes back along the segment. This is why such an edge is passed twice in one
        // loop.
        result.face = EdgeRef(s.edge).OtherFace(s.face);
        vlAssert(result.face != kQuadNone, __FILE__, __LINE__);
        return result;
    }
    const std::uint32_t n = RotateToFrontEdge(p, s.edge, side == 0);
    if (!vlAssert(n != kQuadNone, __FILE__, __LINE__))
        return result;
    result.edge = n;
    // At the start corner the walk arrives along n, at the end corner it leaves along n. Choosing
    // the face to match keeps the triangles on the left for the next step.
    result.face = side == 0 ? FaceInto(p, n) : FaceOutOf(p, n);
    vlAssert(result.face != kQuadNone, __FILE__, __LINE__);
    return result;
}

std::uint32_t MeshQuad::FrontLoopLength(std::uint32_t e, bool unlimited)
{
    // Counts the steps of a front loop through e. kQuadNone stands for a missing front edge, a
    // broken walk or a loop that is too long.
    if (!IsFrontEdge(e))
        return kQuadNone;
    const FrontSide s0{e, FrontTriangle(e)};
    if (s0.face == kQuadNone)
        return kQuadNone;
    // Unlimited, a loop passes each edge at most twice.
    const std::size_t bound = 2 * edges.size() + 1;
    FrontSide s = s0;
    std::uint32_t count = 0;
    do {
        ++count;
        // Without the unlimited flag, the walk stops once it has counted a fifth edge, so loops of
        // up to four are measured and longer ones are rejected cheaply.
        if ((!unlimited && count > 4) || count > bound)
            return kQuadNone;
        s = NextFrontEdge(s, 1);
        if (s.edge == kQuadNone)
            return kQuadNone;
    } while (!(s == s0));
    return count;
}

std::uint32_t MeshQuad::CountFrontEdgesBetween(const std::uint32_t ab[2], std::uint32_t e, bool unlimited)
{
    // Counts the front edges on the stretch between ab[0] and ab[1] that contains e. Zero means
    // that e is not on the front; kQuadNone means that no such stretch was found.
    if (!IsFrontEdge(e))
        return 0;
    const FrontSide s0{e, FrontTriangle(e)};
    if (s0.face == kQuadNone)
        return kQuadNone;
    const std::size_t bound = 4 * edges.size() + 2;
    std::uint32_t count = 0;
    // Walks the front from e in the direction, counting each edge it passes, until reached holds for
    // an edge's face and side; false when the count runs past its limit, a face does not hold its
    // edge, or the walk ends or comes back to e first.
    const auto walk = [&](int direction, const auto& reached) {
        for (FrontSide s = s0;;) {
            ++count;
            // The counter runs on through both walks and sees e twice, so the limit of four passes
            // allows a stretch of at most three edges.
            if ((!unlimited && count > 4) || count > bound)
                return false;
            const QuadFace& face = GetFace(s.face);
            const int j = SideOf(face, s.edge);
            if (!vlAssert(j >= 0 && j < 3, __FILE__, __LINE__))
                return false;
            // The test is made on the current edge before stepping on, so an end of e itself can
            // already finish a phase.
            if (reached(face, j))
                return true;
            s = NextFrontEdge(s, direction);
            if (s == s0 || s.edge == kQuadNone)
                return false;
        }
    };
    // Backward from e to the first of a and b, then forward from e to the other one: e is visited
    // in both phases.
    std::uint32_t target = kQuadNone;
    // Going backward, the start corner of an edge is compared. Whichever of the two vertices comes
    // up first fixes the other one as the target of the forward walk.
    const bool backward = walk(0, [&](const QuadFace& face, int j) {
        if (face.v[j] != ab[0] && face.v[j] != ab[1])
            return false;
        target = face.v[j] == ab[0] ? ab[1] : ab[0];
        return true;
    });
    if (!backward || !walk(1, [&](const QuadFace& face, int j) { return face.v[(j + 1) % 3] == target; }))
        return kQuadNone;
    // One is taken off because e was counted in both phases. For a front a, x, e, y, b the
    // backward walk counts e and x, the forward walk e and y: four passes, three edges.
    return count - 1;
}

// ---------------------------------------------------------------------------------------------
// Predicates

bool MeshQuad::IsFrontEdge(std::uint32_t e)
{
    // The range test comes first, so kQuadNone and other stale indices simply answer false. The
    // walks and heap helpers rely on this when they pass on indices they have not verified.
    return e < edges.size() && edges[e].alive && edges[e].level != kQuadNone;
}

bool MeshQuad::IsBoundaryEdge(std::uint32_t e)
{
    return e < edges.size() && edges[e].alive && edges[e].boundary;
}

bool MeshQuad::IsBoundaryVertex(std::uint32_t v)
{
    const QuadVertex& vertex = GetVertex(v);
    // "Boundary" covers fixed edges of each kind, so vertices on constraint segments and on edges
    // promoted in PrepareFront also count and are held in place by the smoothing.
    return vertex.alive &&
           std::any_of(vertex.edges.begin(), vertex.edges.end(), [this](std::uint32_t e) { return IsBoundaryEdge(e); });
}

bool MeshQuad::IsFrontVertex(std::uint32_t v)
{
    const QuadVertex& vertex = GetVertex(v);
    // Front membership of a vertex is not stored; it follows from the levels of its edges and so
    // changes as soon as one of them enters or leaves the front.
    return vertex.alive &&
           std::any_of(vertex.edges.begin(), vertex.edges.end(), [this](std::uint32_t e) { return IsFrontEdge(e); });
}

bool MeshQuad::IsQuadOnFront(std::uint32_t face)
{
    const QuadFace& f = GetFace(face);
    if (!f.IsQuad())
        return false;
    return std::any_of(std::begin(f.e), std::end(f.e), [this](std::uint32_t e) { return IsFrontEdge(e); });
}

bool MeshQuad::IsEdgeEnclosed(std::uint32_t e)
{
    if (e >= edges.size() || !edges[e].alive)
        return false;
    const QuadEdge& edge = edges[e];
    auto isQuad = [this](std::uint32_t f) { return f < faces.size() && faces[f].IsQuad(); };
    // On the outline f[1] is kQuadNone, so a fixed edge is judged by f[0] alone. An edge that is
    // not fixed needs a quad on both sides.
    if (edge.boundary)
        return isQuad(edge.f[0]);
    return isQuad(edge.f[0]) && isQuad(edge.f[1]);
}

bool MeshQuad::IsVertexEnclosed(std::uint32_t v)
{
    const QuadVertex& vertex = GetVertex(v);
    // A live vertex without edges passes as enclosed, since the condition then has nothing to fail
    // on; SmoothVertex returns early for such a vertex.
    return vertex.alive &&
           std::all_of(vertex.edges.begin(), vertex.edges.end(), [this](std::uint32_t e) { return IsEdgeEnclosed(e); });
}

bool MeshQuad::IsSwappable(std::uint32_t e)
{
    // Decides whether e can be turned into the other diagonal of its two triangles. The four
    // corners must form a strictly convex shape and the two new triangles must not be too thin.
    if (e >= edges.size() || IsBoundaryEdge(e))
        return false;
    const QuadEdge edge = edges[e];
    for (std::uint32_t f : edge.f) {
        if (f >= faces.size() || !faces[f].IsTriangle())
            return false;
    }
    auto third = [&edge](const QuadFace& face) {
        for (int k = 0; k < 3; ++k) {
            if (face.v[k] != edge.v[0] && face.v[k] != edge.v[1])
                return face.v[k];
        }
        return kQuadNone;
    };
    for (std::uint32_t c : edge.v) {
        // At end c, the face e arrives in supplies the apex u on one side and the face e leaves in
        // supplies the apex a on the other. The new edge would join u and a.
        const std::uint32_t into = FaceInto(c, e);
        const std::uint32_t outOf = FaceOutOf(c, e);
        if (into >= faces.size() || outOf >= faces.size())
            return false;
        const std::uint32_t u = third(faces[into]);
        const std::uint32_t a = third(faces[outOf]);
        if (u == kQuadNone || a == kQuadNone)
            return false;
        const vec2 pc = Position(c);
        const vec2 pu = Position(u);
        const vec2 pa = Position(a);
        // The interior angle at c must be less than a half turn. At a straight or reflex corner
        // the new diagonal would touch c or run outside the pair. The negated comparison also
        // rejects a NaN position.
        if (!(Cross(pu - pc, pa - pc) > 0.f))
            return false;
        // The area of the new triangle is compared with a length, as the thresholds are tuned.
        const float area = 0.5f * std::fabs(Cross(pu - pa, pc - pa));
        // Triangle u, c, a is the one the new edge would cut off at c. With referenceLength 2 the
        // smallest accepted area is 0.002.
        if (area < 0.001f * referenceLength)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Measures

vec2 MeshQuad::Position(std::uint32_t v)
{
    const QuadVertex& vertex = GetVertex(v);
    return vec2(vertex.pos[0], vertex.pos[1]);
}

float MeshQuad::EdgeLength(std::uint32_t e)
{
    const QuadEdge& edge = EdgeRef(e);
    return Length(Position(edge.v[1]) - Position(edge.v[0]));
}

float MeshQuad::AngleAtPoint(const vec2& p, const vec2& a, const vec2& b)
{
    // The result lies between 0 and pi and says nothing about the turning direction. When a point
    // coincides with p, the raw tiny vector makes the dot product almost zero and the angle comes
    // out near pi / 2.
    const vec2 u = QuadUnitOrRaw(a - p);
    const vec2 w = QuadUnitOrRaw(b - p);
    const float c = Dot(u, w);
    // Rounding can push the cosine slightly past -1 or 1, where acos would give NaN, so values
    // close to the ends are snapped. A tolerance of 1e-5 in the cosine corresponds to about 0.0045
    // radians.
    if (std::fabs(static_cast<double>(c) + 1.0) < 1e-5)
        return kQuadPi;
    if (std::fabs(static_cast<double>(c) - 1.0) < 1e-5)
        return 0.f;
    return std::acos(c);
}

float MeshQuad::AngleBetweenEdges(std::uint32_t c, std::uint32_t e1, std::uint32_t e2)
{
    // Both edges must end at c; otherwise there is no far end to measure to and kQuadUnbounded is
    // returned.
    const std::uint32_t a = EdgeRef(e1).OtherVertex(c);
    const std::uint32_t b = EdgeRef(e2).OtherVertex(c);
    if (!vlAssert(a != kQuadNone && b != kQuadNone, __FILE__, __LINE__))
        return kQuadUnbounded;
    return AngleAtPoint(Position(c), Position(a), Position(b));
}

float MeshQuad::FrontAngle(std::uint32_t e1, std::uint32_t e2, bool d)
{
    // Measures the opening between two front edges by adding up the triangle angles between them,
    // so the sum may exceed pi, which a single acos could not express. Three triangles with 60
    // degrees each at the vertex give pi.
    if (!vlAssert(IsFrontEdge(e1) && IsFrontEdge(e2), __FILE__, __LINE__))
        return 0.f;
    // An edge that is its own front neighbour ends in a free tip, around which the open region
    // makes a full turn.
    if (e1 == e2)
        return kQuadTwoPi;
    const std::uint32_t b = CommonVertex(e1, e2);
    // Turning in direction d must really arrive at e2. The same two edges seen from the other side
    // enclose a different angle, so a mismatch is refused instead of being measured.
    if (!vlAssert(b != kQuadNone && RotateToFrontEdge(b, e1, d) == e2, __FILE__, __LINE__))
        return 0.f;
    std::uint32_t c = TurnAroundVertex(b, e1, d);
    float sum = AngleBetweenEdges(b, e1, c);
    while (c != e2) {
        const std::uint32_t next = TurnAroundVertex(b, c, d);
        if (next == kQuadNone)
            break; // cannot happen: the rotation above reached e2 along the same turns
        sum += AngleBetweenEdges(b, c, next);
        c = next;
    }
    return sum;
}

float MeshQuad::CornerAngle(std::uint32_t face, std::uint32_t k)
{
    // Interior angle at corner k. A triangle corner is below pi, so the unsigned angle will do; a
    // quad can have a reflex corner, which needs the orientation test below.
    const QuadFace& f = GetFace(face);
    const int n = QuadCornerCount(f);
    if (n == 0 || !vlAssert(k < static_cast<std::uint32_t>(n), __FILE__, __LINE__))
        return kQuadUnbounded;
    if (n == 3)
        return AngleBetweenEdges(f.v[k], f.e[k], f.e[(k + 2) % 3]);
    const float a = AngleBetweenEdges(f.v[k], f.e[k], f.e[(k + 3) % 4]);
    const vec2 p = Position(f.v[(k + 3) % 4]);
    const vec2 c = Position(f.v[k]);
    const vec2 next = Position(f.v[(k + 1) % 4]);
    // A left turn at the corner means it is convex. A reflex corner measured as 120 degrees is
    // returned as 240, and an exactly straight corner gives 2 pi - pi, which is pi again.
    return Cross(c - p, next - p) > 0.f ? a : kQuadTwoPi - a;
}

float MeshQuad::TriangleArea(std::uint32_t face)
{
    const QuadFace& f = GetFace(face);
    if (!f.IsTriangle())
        return 0.f;
    const vec2 p1 = Position(f.v[1]);
    // The absolute value drops the orientation, so a triangle that has been flipped over reports
    // the same area as before. Folding has to be prevented by the move range instead.
    return 0.5f * std::fabs(Cross(Position(f.v[0]) - p1, Position(f.v[2]) - p1));
}

float MeshQuad::QuadArea(std::uint32_t face)
{
    const QuadFace& f = GetFace(face);
    if (!f.IsQuad())
        return 0.f;
    float sum = 0.f;
    for (int k = 0; k < 4; ++k) {
        const vec2 prev = Position(f.v[(k + 3) % 4]);
        const vec2 c = Position(f.v[k]);
        const vec2 next = Position(f.v[(k + 1) % 4]);
        const float turn = Cross(c - prev, next - prev);
        const float area = 0.5f * std::fabs(turn);
        sum += turn > 0.f ? area : -area;
    }
    return std::fabs(sum);
}

bool MeshQuad::IntersectSegments(const vec2& p1, const vec2& p2, const vec2& q1, const vec2& q2, vec2& out)
{
    // Solves p1 + t * d = q1 + s * (q2 - q1) by Cramer's rule, with g as the reversed second
    // direction. For (0,0)-(2,0) and (1,-1)-(1,1), det is -4, t and s are both 0.5, and the point
    // is (1,0).
    const vec2 d = p2 - p1;
    const vec2 g = q1 - q2;
    const vec2 w = q1 - p1;
    const float det = d.x * g.y - d.y * g.x;
    // Parallel segments, and also very short ones, fall below this absolute limit. In that case
    // out is left unwritten.
    if (std::fabs(det) <= 1e-5f)
        return false;
    const float t = (w.x * g.y - w.y * g.x) / det;
    const float s = (d.x * w.y - d.y * w.x) / det;
    out = p1 + t * d;
    // The ends count as part of the segments. By now out holds the crossing of the two lines, even
    // when false is returned because it lies beyond a segment.
    return t >= 0.f && t <= 1.f && s >= 0.f && s <= 1.f;
}

bool MeshQuad::SegmentsCrossInside(const vec2& p1, const vec2& p2, const vec2& q1, const vec2& q2)
{
    vec2 x;
    if (!IntersectSegments(p1, p2, q1, q2, x))
        return false;
    // Touching at an end is not a crossing. Two edges that meet at a shared vertex would otherwise
    // look as if one had to be swapped out of the way of the other.
    for (const vec2* end : {&p1, &p2, &q1, &q2}) {
        if (Length(x - *end) < 1e-5f)
            return false;
    }
    return true;
}

bool MeshQuad::IntersectWithEdge(const vec2& p, const vec2& q, std::uint32_t edge, vec2& out)
{
    const QuadEdge& e = EdgeRef(edge);
    return IntersectSegments(p, q, Position(e.v[0]), Position(e.v[1]), out);
}

// ---------------------------------------------------------------------------------------------
// Move range

MoveInterval MeshQuad::VertexMoveRange(std::uint32_t v, const vec2& d)
{
    // Works out how far v may slide along d before one of its faces folds over: lo is the limit
    // backwards, hi the limit forwards. The ranges of the single faces are intersected. The limits
    // are distances, so d is expected to have unit length.
    MoveInterval out;
    for (std::uint32_t f : GetVertex(v).faces) {
        if (f >= faces.size())
            continue;
        MoveInterval one;
        if (faces[f].IsTriangle())
            one = TriangleMoveRange(v, f, d);
        else if (faces[f].IsQuad())
            one = QuadMoveRange(v, f, d);
        out.lo = std::max(out.lo, one.lo);
        out.hi = std::min(out.hi, one.hi);
    }
    return out;
}

namespace {

// Where the path of a moving vertex meets a target segment. The path reaches far beyond the
// vertex on both sides; the meeting lies backwards or forwards by which path end is nearer.
struct QuadPathHit
{
    bool hit = false;
    bool backwards = false;
    bool forwards = false;
    float dist = 0.f;
    vec2 point;
};

QuadPathHit QuadMeetPath(const vec2& P, const vec2& start, const vec2& end, const vec2& t0, const vec2& t1)
{
    QuadPathHit h;
    vec2 x;
    if (!MeshQuad::IntersectSegments(start, end, t0, t1, x))
        return h;
    const float a = Length(x - start);
    const float b = Length(x - end);
    h.hit = true;
    // The path is centred on P, so a meeting nearer to its start lies behind the vertex. If the
    // target passes exactly through P, both flags stay false and the callers set no limit from it.
    h.backwards = b > a;
    h.forwards = a > b;
    h.dist = Length(x - P);
    h.point = x;
    return h;
}

} // namespace

MoveInterval MeshQuad::TriangleMoveRange(std::uint32_t v, std::uint32_t face, const vec2& d)
{
    // A triangle folds when v crosses the line through its opposite side, so that side is
    // lengthened to a line before it is met. At most one of the two limits gets set. With v at
    // (0,0), the opposite side on y = 2 and d = (0,1), hi becomes 2.
    MoveInterval out;
    const QuadFace f = GetFace(face);
    if (!f.IsTriangle())
        return out;
    const int k = CornerOf(f, v);
    if (!vlAssert(k >= 0 && k < 3, __FILE__, __LINE__))
        return out;
    // The lines have a finite length of 100 reference lengths to each side, so a limit further
    // away than that is not seen and the move counts as free.
    const float reach = 100.f * referenceLength;
    const vec2 P = Position(v);
    const vec2 p = Position(f.v[(k + 1) % 3]);
    const vec2 q = Position(f.v[(k + 2) % 3]);
    const vec2 u = QuadUnitOrRaw(q - p);
    const QuadPathHit h = QuadMeetPath(P, P - reach * d, P + reach * d, p - reach * u, p + reach * u);
    if (h.hit && h.backwards)
        out.lo = -h.dist;
    else if (h.hit && h.forwards)
        out.hi = h.dist;
    return out;
}

MoveInterval MeshQuad::QuadMoveRange(std::uint32_t v, std::uint32_t face, const vec2& d)
{
    // A quad has two sides away from v, and which of them limits the move depends on the shape of
    // the corner opposite v and on where the path passes the diagonal between v's neighbours.
    MoveInterval out;
    const QuadFace f = GetFace(face);
    if (!f.IsQuad())
        return out;
    const int k = CornerOf(f, v);
    if (!vlAssert(k >= 0, __FILE__, __LINE__))
        return out;
    const float reach = 100.f * referenceLength;
    const vec2 P = Position(v);
    const vec2 start = P - reach * d;
    const vec2 end = P + reach * d;
    const vec2 w1 = Position(f.v[(k + 1) % 4]);
    const vec2 w2 = Position(f.v[(k + 2) % 4]);
    const vec2 w3 = Position(f.v[(k + 3) % 4]);
    // w2 is the corner opposite v. When w1, w2, w3 turn left, it points away from v and there is
    // room beyond the diagonal; otherwise the quad is dented at w2 and the far sides limit the
    // move directly.
    const bool convexOpposite = Cross(w2 - w1, w3 - w1) > 0.f;
    if (convexOpposite) {
        // Past the far diagonal the path leaves the quad through the lines of its far sides'
        // ends: the diagonal's line is the bound there.
        vec2 D = w3 - w1;
        float len = Length(D);
        if (len > 1e-5f)
            D = D / len;
        else
            len = 0.f;
        const QuadPathHit h = QuadMeetPath(P, start, end, w1 - reach * D, w1 + reach * D);
        if (h.hit) {
            const float t = Dot(h.point - w1, D);
            // t is the position along the diagonal, measured from w1. Between 0 and len the path
            // crosses the diagonal itself and may run on to a far side; outside that span the
            // diagonal's line is the limit.
            if (t < 0.f || t > len) {
                if (h.backwards)
                    out.lo = -h.dist;
                else if (h.forwards)
                    out.hi = h.dist;
                return out;
            }
        }
    }
    const vec2 sides[2][2] = {{w1, w2}, {w2, w3}};
    for (const auto& side : sides) {
        const vec2 u = QuadUnitOrRaw(side[1] - side[0]);
        // Beyond a convex corner the path has to meet one of the real far sides, so they are taken
        // as they are. With a dented corner, v must stay in front of both lines, so the sides are
        // extended.
        const vec2 t0 = convexOpposite ? side[0] : side[0] - reach * u;
        const vec2 t1 = convexOpposite ? side[1] : side[0] + reach * u;
        const QuadPathHit h = QuadMeetPath(P, start, end, t0, t1);
        if (!h.hit)
            continue;
        // Both far sides can be met, so the tighter limit is kept for each direction.
        if (h.backwards && -h.dist > out.lo)
            out.lo = -h.dist;
        else if (h.forwards && h.dist < out.hi)
            out.hi = h.dist;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Front heap

bool MeshQuad::FrontEdgeBefore(std::uint32_t a, std::uint32_t b)
{
    // Heap order: lower level first, so that one layer is finished before the next; then the
    // higher state, which favours edges whose neighbours can serve as quad sides; then the lower
    // index. Level 0 with state 1 comes before level 1 with state 3. The index makes the order
    // strict and the result repeatable.
    const QuadEdge& ea = EdgeRef(a);
    const std::uint32_t levelA = ea.level;
    const std::uint32_t stateA = ea.state;
    const QuadEdge& eb = EdgeRef(b);
    if (levelA != eb.level)
        return levelA < eb.level;
    if (stateA != eb.state)
        return stateA > eb.state;
    return a < b;
}

void MeshQuad::PushFrontEdge(std::uint32_t e)
{
    QuadEdge& edge = EdgeRef(e);
    // An edge may sit in the heap once, since heapPos can name a single slot. Level and state must
    // be set before the push, because sifting compares them.
    if (!vlAssert(e < edges.size() && edge.heapPos == kQuadNone, __FILE__, __LINE__))
        return;
    frontHeap.push_back(e);
    edge.heapPos = static_cast<std::uint32_t>(frontHeap.size() - 1);
    HeapSiftUp(edge.heapPos, true);
}

void MeshQuad::HeapSiftUp(std::uint32_t slot, bool ordered)
{
    if (!vlAssert(slot < frontHeap.size(), __FILE__, __LINE__))
        return;
    const std::uint32_t x = frontHeap[slot];
    while (slot > 0) {
        const std::uint32_t parent = (slot - 1) / 2;
        // With ordered false the entry climbs to the root whatever its key is. UpdateFrontHeap
        // uses this to bring an edge to the place where PopFrontEdge can remove it.
        if (ordered && FrontEdgeBefore(frontHeap[parent], x))
            return;
        HeapSwap(slot, parent);
        slot = parent;
    }
}

void MeshQuad::HeapSiftDown(std::uint32_t slot)
{
    if (frontHeap.empty() || !vlAssert(slot < frontHeap.size(), __FILE__, __LINE__))
        return;
    const std::uint32_t x = frontHeap[slot];
    const std::size_t last = frontHeap.size() - 1;
    // The loop runs while a left child exists. The index is widened so that doubling it cannot
    // wrap.
    while (2 * static_cast<std::size_t>(slot) + 1 <= last) {
        const std::uint32_t left = 2 * slot + 1;
        const std::uint32_t right = left + 1;
        // In a heap of four entries, slot 1 has its left child at slot 3, the last one, and no
        // right child. The right slot must not be read in that case.
        const bool onlyChild = left == last;
        if (onlyChild && FrontEdgeBefore(x, frontHeap[left]))
            return;
        if (!onlyChild && FrontEdgeBefore(x, frontHeap[left]) && FrontEdgeBefore(x, frontHeap[right]))
            return;
        // The child that comes first moves up; lifting the other one would put it above a sibling
        // that should precede it.
        const std::uint32_t child = onlyChild || FrontEdgeBefore(frontHeap[left], frontHeap[right]) ? left : right;
        HeapSwap(slot, child);
        slot = child;
    }
}

void MeshQuad::HeapSwap(std::uint32_t i, std::uint32_t j)
{
    if (!vlAssert(i < frontHeap.size() && j < frontHeap.size(), __FILE__, __LINE__))
        return;
    QuadEdge& a = EdgeRef(frontHeap[i]);
    QuadEdge& b = EdgeRef(frontHeap[j]);
    // The slot stored in an edge and the edge stored in a slot must agree before and after the
    // exchange. The check catches a heap changed by other means before the damage spreads.
    // Swapping a slot with itself is harmless.
    if (!vlAssert(a.heapPos == i && b.heapPos == j, __FILE__, __LINE__))
        return;
    std::swap(frontHeap[i], frontHeap[j]);
    a.heapPos = j;
    b.heapPos = i;
}

std::uint32_t MeshQuad::PopFrontEdge()
{
    if (!vlAssert(!frontHeap.empty(), __FILE__, __LINE__))
        return kQuadNone;
    const std::uint32_t t = frontHeap.front();
    // The last entry takes the root's place and then sinks. When a single entry was left, the heap
    // is empty afterwards and HeapSiftDown returns at once.
    HeapSwap(0, static_cast<std::uint32_t>(frontHeap.size() - 1));
    frontHeap.pop_back();
    // The popped edge keeps its level and state, so IsFrontEdge still holds while it is being
    // worked on. Whoever pops it has to push it again or clear its level.
    EdgeRef(t).heapPos = kQuadNone;
    HeapSiftDown(0);
    return t;
}

void MeshQuad::UpdateFrontHeap(std::uint32_t e)
{
    const QuadEdge& edge = EdgeRef(e);
    // An edge outside the heap is left outside. The edge just popped can thus have its state
    // refreshed without slipping back into the heap.
    if (edge.heapPos == kQuadNone)
        return;
    if (edge.alive && edge.level != kQuadNone) {
        // A changed key can move the edge either way, and at most one of the two calls moves it.
        // The slot is read again from the edge in between because the first call may have changed
        // it.
        HeapSiftUp(edge.heapPos, true);
        HeapSiftDown(edge.heapPos);
    } else {
        // Removal from the middle: the edge is forced up to the root and popped from there. The
        // ancestors it passes each move down one place and keep their order among themselves.
        HeapSiftUp(edge.heapPos, false);
        PopFrontEdge();
    }
}

void MeshQuad::SetFrontLevel(std::uint32_t e, std::uint32_t level)
{
    // Gives the edge a level and puts it into the heap. It must not be in the heap already, so
    // this is meant for an edge that has just been popped or is new to the front.
    QuadEdge& edge = EdgeRef(e);
    edge.level = level;
    if (level == kQuadNone)
        edge.state = 0;
    PushFrontEdge(e);
}

void MeshQuad::PostponeFrontEdge(std::uint32_t e)
{
    // One level later the edge sorts behind the remaining edges of its current layer, so it is
    // tried again after they have changed its surroundings.
    SetFrontLevel(e, EdgeRef(e).level + 1);
}

void MeshQuad::RemoveFromFront(std::uint32_t e)
{
    QuadEdge& edge = EdgeRef(e);
    // The level has to be cleared before the heap is updated; UpdateFrontHeap recognises by it
    // that the edge is to be taken out and not just moved.
    edge.level = kQuadNone;
    edge.state = 0;
    UpdateFrontHeap(e);
}

void MeshQuad::UpdateFrontState(std::uint32_t e)
{
    if (IsFrontEdge(e)) {
        // The angles are measured on the side that still has open triangles, so the state
        // describes the region that the next quad would fill.
        const FrontSide s{e, FrontTriangle(e)};
        if (vlAssert(s.face != kQuadNone, __FILE__, __LINE__)) {
            const FrontSide before = NextFrontEdge(s, 0);
            const FrontSide after = NextFrontEdge(s, 1);
            if (vlAssert(before.edge != kQuadNone && after.edge != kQuadNone, __FILE__, __LINE__)) {
                // From the start corner the opening is swept counter-clockwise, from the end
                // corner clockwise, matching the directions NextFrontEdge used to find the
                // neighbours. Openings of 90 and 170 degrees give state 2, since 3 pi / 4 is 135
                // degrees; two narrow ones give 3. At a free tip the angle is 2 pi and sets no
                // bit.
                const float a = FrontAngle(e, before.edge, true);
                const float b = FrontAngle(e, after.edge, false);
                std::uint32_t state = 0;
                if (a < kQuadThreeQuarterPi)
                    state |= 2u;
                if (b < kQuadThreeQuarterPi)
                    state |= 1u;
                edges[e].state = state;
            }
        }
    }
    // Called for edges off the front as well, so an edge whose level was cleared beforehand still
    // leaves the heap here.
    UpdateFrontHeap(e);
}

// ---------------------------------------------------------------------------------------------
// Quad formation

std::uint32_t MeshQuad::ReplaceEnclosedFaces(const std::uint32_t* e, int n)
{
    // Replaces whatever lies inside the closed loop of n edges by one face. The edges must be
    // given in counter-clockwise order. The checks come before the first change, so a kQuadNone
    // result leaves the mesh as it was.
    const bool allGiven = std::all_of(e, e + n, [this](std::uint32_t g) { return g < edges.size(); });
    if (allGiven) {
        auto borders = [this](std::uint32_t g, std::uint32_t c) { return edges[g].f[0] == c || edges[g].f[1] == c; };
        // If one face already borders every edge of the loop, it is returned unchanged.
        // MakeTriangle on three sides of an existing triangle therefore adds nothing.
        for (std::uint32_t c : edges[e[0]].f) {
            if (c != kQuadNone && std::all_of(e + 1, e + n, [&](std::uint32_t g) { return borders(g, c); }))
                return c;
        }
    }
    std::uint32_t v[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    std::uint32_t inner[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    for (int j = 0; j < n; ++j) {
        if (!vlAssert(e[j] < edges.size() && e[(j + 1) % n] < edges.size() &&
                          CommonVertex(e[j], e[(j + 1) % n]) != kQuadNone,
                      __FILE__, __LINE__))
            return kQuadNone;
    }
    for (int j = 0; j < n; ++j) {
        // v[j] is where e[j] starts, so the face that e[j] leaves it in lies on the left, inside
        // the loop. A loop given clockwise would select the faces outside. The inner faces are
        // noted now because the edges need them at the end, when the old faces are gone.
        v[j] = CommonVertex(e[(j + n - 1) % n], e[j]);
        inner[j] = FaceOutOf(v[j], e[j]);
    }
    // A loop edge without a face on its inner side means that the region is open to the outline,
    // so there is nothing complete to replace.
    if (std::any_of(inner, inner + n, [](std::uint32_t f) { return f == kQuadNone; }))
        return kQuadNone;
    if (!vlAssert(inner[0] < faces.size() && faces[inner[0]].IsTriangle(), __FILE__, __LINE__))
        return kQuadNone;

    auto isLoopEdge = [e, n](std::uint32_t g) { return std::find(e, e + n, g) != e + n; };
    auto isCorner = [&v, n](std::uint32_t w) { return std::find(v, v + n, w) != v + n; };

    // The faces inside the loop, breadth-first from the triangle inside e[0]; the walk never
    // crosses a loop edge.
    std::vector<std::uint8_t> marked(faces.size(), 0);
    std::vector<std::uint32_t> enclosed;
    std::vector<std::uint32_t> queue{inner[0]};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t f = queue[head];
        if (marked[f] != 0)
            continue; // queued twice before it was taken
        marked[f] = 1;
        enclosed.push_back(f);
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t side = faces[f].e[k];
            if (side == kQuadNone || isLoopEdge(side))
                continue;
            // A neighbour can be queued from several sides; the mark set when it is taken from the
            // queue keeps it from being collected twice.
            const std::uint32_t across = FaceAcross(f, k);
            if (across != kQuadNone && across < faces.size() && marked[across] == 0)
                queue.push_back(across);
        }
    }
    // Finished work is protected: a quad, a closed triangle or a fixed edge strictly inside the
    // loop makes the call fail while nothing has been altered yet.
    for (std::uint32_t f : enclosed) {
        const QuadFace& face = faces[f];
        if (face.IsQuad() || face.closed)
            return kQuadNone;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t side = face.e[k];
            if (side < edges.size() && edges[side].alive && edges[side].boundary && !isLoopEdge(side))
                return kQuadNone;
        }
    }

    QuadFace made;
    for (int j = 0; j < n; ++j) {
        // Corner j is the start of side j, which is the slot convention of QuadFace. Callers can
        // thus tell from the order of their loop which corner ends up in which slot.
        made.v[j] = v[j];
        made.e[j] = e[j];
    }
    // The index is taken before the append. The new face is then the last record, which
    // UpdateFrontAroundLastFace and SmoothAfterQuad count on.
    const auto g = static_cast<std::uint32_t>(faces.size());
    faces.push_back(made);

    for (std::uint32_t f : enclosed) {
        QuadFace& face = faces[f];
        face.alive = false;
        for (int k = 0; k < 3; ++k) {
            // Vertices of the enclosed triangles that are not corners of the loop lie inside it
            // and disappear with the triangles.
            if (face.v[k] < vertices.size() && !isCorner(face.v[k]))
                vertices[face.v[k]].alive = false;
            const std::uint32_t side = face.e[k];
            // Loop edges survive as sides of the new face; the edges between enclosed triangles
            // die.
            if (side >= edges.size() || isLoopEdge(side))
                continue;
            QuadEdge& edge = edges[side];
            vlAssert(!edge.boundary, __FILE__, __LINE__);
            edge.alive = false;
            edge.state = 0;
            edge.level = kQuadNone;
        }
    }
    for (int j = 0; j < n; ++j) {
        QuadVertex& corner = GetVertex(v[j]);
        // The corners still list faces and edges that have just died. Their sets are meant to hold
        // live indices, because the turns and the valence counts read them without asking.
        std::erase_if(corner.edges, [this](std::uint32_t g2) { return g2 >= edges.size() || !edges[g2].alive; });
        std::erase_if(corner.faces, [this](std::uint32_t f) { return f >= faces.size() || !faces[f].alive; });
        corner.AddFace(g);
        edges[e[j]].ReplaceFace(inner[j], g);
    }
    return g;
}

std::uint32_t MeshQuad::FormQuad(const std::uint32_t e[4])
{
    return ReplaceEnclosedFaces(e, 4);
}

std::uint32_t MeshQuad::MakeTriangle(const std::uint32_t e[3])
{
    return ReplaceEnclosedFaces(e, 3);
}

std::uint32_t MeshQuad::SplitEdge(std::uint32_t v, std::uint32_t e, const float p[2])
{
    // Puts a vertex at p on the inner edge e and turns its two triangles into four. The edge from
    // v to the new vertex is returned, so v should be one of the four corners around e.
    if (e >= edges.size() || IsBoundaryEdge(e))
        return kQuadNone;
    const std::uint32_t F0 = edges[e].f[0];
    const std::uint32_t F1 = edges[e].f[1];
    if ((F0 < faces.size() && faces[F0].IsQuad()) || (F1 < faces.size() && faces[F1].IsQuad()))
        return kQuadNone;
    // An inner edge that is not fixed lies between two triangles; anything else is left alone.
    if (F0 >= faces.size() || F1 >= faces.size() || !faces[F0].IsTriangle() || !faces[F1].IsTriangle())
        return kQuadNone;
    const std::uint32_t e0 = edges[e].v[0];
    const std::uint32_t e1 = edges[e].v[1];
    // Finds the corner of a triangle that is not on the split edge. The slots of the remaining
    // corners follow from it by the counter-clockwise order.
    auto apexSlot = [e0, e1](const QuadFace& face) {
        for (int k = 0; k < 3; ++k) {
            if (face.v[k] != e0 && face.v[k] != e1)
                return k;
        }
        return -1;
    };
    const int ir = apexSlot(faces[F0]);
    const int is = apexSlot(faces[F1]);
    if (!vlAssert(ir >= 0 && is >= 0, __FILE__, __LINE__))
        return kQuadNone;
    // In F0 the edge runs p0 -> q after the apex r; in F1 it runs q -> p0 before the apex s.
    const int iq0 = (ir + 2) % 3;
    const int iq1 = (is + 1) % 3;
    const std::uint32_t r = faces[F0].v[ir];
    const std::uint32_t p0 = faces[F0].v[(ir + 1) % 3];
    const std::uint32_t q = faces[F0].v[iq0];
    const std::uint32_t s = faces[F1].v[is];
    // Neighbouring counter-clockwise faces run along their shared edge in opposite directions. If
    // F1 does not have q right after its apex, the slot arithmetic below would rewire the wrong
    // corners.
    if (!vlAssert(faces[F1].v[iq1] == q, __FILE__, __LINE__))
        return kQuadNone;
    const std::uint32_t edgeQR = faces[F0].e[iq0];
    const std::uint32_t edgeSQ = faces[F1].e[is];

    // The new indices are fixed up front because the new records refer to each other. Index e
    // remains as the half from p0 to m; k0 is the half from q to m, and k1 and k2 join m to the
    // apexes r and s.
    const auto m = static_cast<std::uint32_t>(vertices.size());
    const auto t2 = static_cast<std::uint32_t>(faces.size());
    const std::uint32_t t3 = t2 + 1;
    const auto k0 = static_cast<std::uint32_t>(edges.size());
    const std::uint32_t k1 = k0 + 1;
    const std::uint32_t k2 = k0 + 2;

    QuadVertex middle;
    middle.pos[0] = p[0];
    middle.pos[1] = p[1];
    for (std::uint32_t g : {e, k0, k1, k2})
        middle.AddEdge(g);
    for (std::uint32_t f : {F0, F1, t2, t3})
        middle.AddFace(f);

    vertices[r].AddEdge(k1);
    vertices[r].AddFace(t2);
    vertices[s].AddEdge(k2);
    vertices[s].AddFace(t3);
    // q is cut off from both old triangles and from e. p0 needs no change, since it keeps e and
    // both faces.
    vertices[q].faces.erase(F0);
    vertices[q].faces.erase(F1);
    vertices[q].edges.erase(e);
    vertices[q].AddFace(t2);
    vertices[q].AddFace(t3);
    vertices[q].AddEdge(k0);

    edges[e].v[0] = std::min(p0, m);
    edges[e].v[1] = std::max(p0, m);
    // The sides at q now belong to the new triangles, while the sides at p0 stay with F0 and F1.
    EdgeRef(edgeQR).ReplaceFace(F0, t2);
    EdgeRef(edgeSQ).ReplaceFace(F1, t3);

    auto newEdge = [m](std::uint32_t from, std::uint32_t fa, std::uint32_t fb) {
        QuadEdge edge;
        edge.v[0] = from; // m is the highest vertex index
        edge.v[1] = m;
        edge.f[0] = fa;
        edge.f[1] = fb;
        return edge;
    };
    // In the two apex edges the old face index comes first, because t2 and t3 are higher than the
    // existing ones. That keeps f ascending without a sort.
    const QuadEdge newEdges[3] = {newEdge(q, t2, t3), newEdge(r, F0, t2), newEdge(s, F1, t3)};

    // F0 shrinks to (r, p0, m) and F1 to (s, m, p0), each keeping e in its slot. Overwriting the
    // corner q and one side in each is enough.
    faces[F0].v[iq0] = m;
    faces[F0].e[iq0] = k1;
    faces[F1].v[iq1] = m;
    faces[F1].e[is] = k2;

    QuadFace face2;
    face2.v[0] = r;
    face2.v[1] = m;
    face2.v[2] = q;
    face2.e[0] = k1;
    face2.e[1] = k0;
    face2.e[2] = edgeQR;
    QuadFace face3;
    face3.v[0] = m;
    face3.v[1] = s;
    face3.v[2] = q;
    face3.e[0] = k2;
    face3.e[1] = edgeSQ;
    face3.e[2] = k0;

    // The records are appended in the order in which their indices were reserved: k0, k1, k2 for
    // the edges and t2, t3 for the faces.
    vertices.push_back(middle);
    edges.insert(edges.end(), std::begin(newEdges), std::end(newEdges));
    faces.push_back(face2);
    faces.push_back(face3);

    if (v == r)
        return k1;
    if (v == s)
        return k2;
    if (v == p0)
        return e;
    if (v == q)
        return k0;
    return kQuadNone;
}

// ---------------------------------------------------------------------------------------------
// Edge swap and recovery

void MeshQuad::NudgeVertex(std::uint32_t v, const vec2& delta)
{
    // Moves without asking whether a face folds. Callers have to compare the step with
    // VertexMoveRange first.
    QuadVertex& vertex = GetVertex(v);
    vertex.pos[0] += delta.x;
    vertex.pos[1] += delta.y;
}

bool MeshQuad::SwapEdge(std::uint32_t e)
{
    // Exchanges the shared edge of two triangles for the other diagonal. The edge and both faces
    // keep their indices, so a queue of edge indices stays valid across swaps. On false nothing
    // has changed.
    if (!IsSwappable(e))
        return false;
    const std::uint32_t F0 = edges[e].f[0];
    const std::uint32_t F1 = edges[e].f[1];
    if (F0 >= faces.size() || F1 >= faces.size() || !faces[F0].IsTriangle() || !faces[F1].IsTriangle())
        return false;
    const int i0 = SideOf(faces[F0], e);
    const int i1 = SideOf(faces[F1], e);
    if (!vlAssert(i0 >= 0 && i0 < 3 && i1 >= 0 && i1 < 3, __FILE__, __LINE__))
        return false;
    // F0 is (p, q, r) with e from p to q, and s is the apex of F1. After the swap F0 is (r, p, s)
    // and F1 is (r, s, q).
    const std::uint32_t p = faces[F0].v[i0];
    const std::uint32_t q = faces[F0].v[(i0 + 1) % 3];
    const std::uint32_t r = faces[F0].v[(i0 + 2) % 3];
    const std::uint32_t s = faces[F1].v[(i1 + 2) % 3];
    // Besides the convexity test of IsSwappable, the two diagonals have to cross at a point clear
    // of all four corners.
    if (!SegmentsCrossInside(Position(r), Position(s), Position(p), Position(q)))
        return false;

    // The outer sides are read before the face slots are overwritten further down.
    const std::uint32_t edgeQR = faces[F0].e[(i0 + 1) % 3];
    const std::uint32_t edgeRP = faces[F0].e[(i0 + 2) % 3];
    const std::uint32_t edgePS = faces[F1].e[(i1 + 1) % 3];
    const std::uint32_t edgeSQ = faces[F1].e[(i1 + 2) % 3];
    vertices[p].edges.erase(e);
    vertices[q].edges.erase(e);
    vertices[p].faces.erase(F1);
    vertices[q].faces.erase(F0);
    vertices[r].AddEdge(e);
    vertices[s].AddEdge(e);
    vertices[r].AddFace(F1);
    vertices[s].AddFace(F0);
    edges[e].v[0] = std::min(r, s);
    edges[e].v[1] = std::max(r, s);
    // QR passes to F1 and PS to F0. RP and SQ stay with the faces they were in, so their records
    // need no update.
    EdgeRef(edgeQR).ReplaceFace(F0, F1);
    EdgeRef(edgePS).ReplaceFace(F1, F0);
    QuadFace& f0 = faces[F0];
    f0.v[0] = r;
    f0.v[1] = p;
    f0.v[2] = s;
    f0.e[0] = edgeRP;
    f0.e[1] = edgePS;
    f0.e[2] = e;
    QuadFace& f1 = faces[F1];
    f1.v[0] = r;
    f1.v[1] = s;
    f1.v[2] = q;
    f1.e[0] = e;
    f1.e[1] = edgeSQ;
    f1.e[2] = edgeQR;
    return true;
}

bool MeshQuad::CollectCrossingEdges(const std::uint32_t ab[2], std::deque<std::uint32_t>& queue)
{
    // Follows the segment from a to b through the mesh and queues the edges it crosses. True means
    // that a face holding b was reached. False means that the walk got stuck or moved a vertex out
    // of the way, so the caller may try again with the new positions.
    const std::uint32_t a = ab[0];
    const std::uint32_t b = ab[1];
    const vec2 pa = Position(a);
    const vec2 pb = Position(b);
    const vec2 d = QuadUnitOrRaw(pb - pa);
    const vec2 n(-d.y, d.x);
    const float r = referenceLength;
    // The step is half of the 0.01 reference lengths of room that the tests below demand, so a
    // nudged vertex stays clear of the point where a face would fold. With referenceLength 2, the
    // step is 0.01 and the required room 0.02.
    const vec2 nudge = 0.005f * r * n;
    // Which side of the line from a through the crossing point X a position lies on.
    auto side = [this, &pa](const vec2& x, std::uint32_t w) { return Cross(x - pa, Position(w) - pa); };

    std::uint32_t F = kQuadNone;
    std::uint32_t E = kQuadNone;
    const std::set<std::uint32_t> around = GetVertex(a).faces;
    for (std::uint32_t f : around) {
        if (f >= faces.size())
            continue;
        const QuadFace& face = faces[f];
        const int i = CornerOf(face, a);
        if (i < 0)
            continue;
        // a and b already share a face, so nothing has to be crossed. The queue is still empty,
        // and RecoverEdge then looks the edge up directly.
        if (CornerOf(face, b) >= 0)
            return true;
        vec2 X;
        if (face.IsTriangle()) {
            const std::uint32_t opposite = face.e[(i + 1) % 3];
            if (!IntersectWithEdge(pa, pb, opposite, X))
                continue;
            const std::uint32_t p1 = face.v[(i + 1) % 3]; // start of the crossed edge, on the right
            const std::uint32_t p2 = face.v[(i + 2) % 3]; // its end, on the left
            const float hi2 = VertexMoveRange(p2, n).hi;
            const float lo1 = VertexMoveRange(p1, n).lo;
            // The segment should pass between the ends of the crossed edge. If it runs through one
            // of them, that vertex is pushed to its own side, so that the next triangle on the way
            // is unambiguous.
            if (side(X, p2) <= 0.f && hi2 > 0.01f * r && !IsBoundaryVertex(p2))
                NudgeVertex(p2, nudge);
            else if (side(X, p1) >= 0.f && std::fabs(lo1) > 0.01f * r && !IsBoundaryVertex(p1))
                NudgeVertex(p1, -nudge);
            F = f;
            E = opposite;
            break;
        }
        if (face.IsQuad()) {
            // A quad offers two sides away from a. The first one that the segment meets is taken.
            for (int k = 1; k <= 2 && E == kQuadNone; ++k) {
                const std::uint32_t crossed = face.e[(i + k) % 4];
                if (!IntersectWithEdge(pa, pb, crossed, X))
                    continue;
                const std::uint32_t w = face.v[(i + k) % 4];
                if (side(X, w) >= 0.f && std::fabs(VertexMoveRange(w, n).lo) > 0.01f * r && !IsBoundaryVertex(w))
                    NudgeVertex(w, -nudge);
                F = f;
                E = crossed;
            }
            if (E != kQuadNone)
                break;
        }
    }
    if (F == kQuadNone || E == kQuadNone)
        return false;

    // Each step enters a new face beyond the one before; the bound only guards a broken mesh.
    for (std::size_t step = 0; step <= faces.size(); ++step) {
        if (IsFrontEdge(E)) {
            // A front edge separates finished faces from open ones and cannot be swapped away. An
            // end of it is moved over the segment if possible, and the walk is reported as failed
            // because the geometry may have changed.
            PushVertexAcross(ab, n, E);
            return false;
        }
        queue.push_back(E);
        const QuadEdge& crossed = EdgeRef(E);
        // The walk enters the face on the far side of E.
        const std::uint32_t G = crossed.f[0] == F ? crossed.f[1] : crossed.f[0];
        if (G == kQuadNone || G >= faces.size())
            return false;
        const QuadFace& next = faces[G];
        if (CornerOf(next, b) >= 0)
            return true;
        const int j = SideOf(next, E);
        if (!next.IsTriangle() || j < 0 || j > 2)
            return false;
        const std::uint32_t q = next.v[(j + 2) % 3];
        const MoveInterval range = VertexMoveRange(q, n);
        // E is crossed from below, so in the new triangle E1 joins the right end of E to the apex
        // q and E2 joins q to the left end. The segment leaves through one of the two, depending
        // on the side that q lies on.
        const std::uint32_t E1 = next.e[(j + 1) % 3];
        const std::uint32_t E2 = next.e[(j + 2) % 3];
        vec2 X;
        if (IntersectWithEdge(pa, pb, E1, X)) {
            // q belongs on the left; one lying on the line is moved to the side with more room.
            if (side(X, q) <= 0.f) {
                if (range.hi <= std::fabs(range.lo)) {
                    // Without enough room to move, or with q fixed, the segment would keep passing
                    // through a vertex, so the walk is given up.
                    if (std::fabs(range.lo) <= 0.01f * r || IsBoundaryVertex(q))
                        return false;
                    NudgeVertex(q, -nudge);
                    // With q moved to the right, the segment leaves on its left, through E2. In
                    // the opposite case below it leaves through E1.
                    E = E2;
                } else {
                    if (range.hi <= 0.01f * r || IsBoundaryVertex(q))
                        return false;
                    NudgeVertex(q, nudge);
                    E = E1;
                }
            } else {
                E = E1;
            }
            F = G;
        } else if (IntersectWithEdge(pa, pb, E2, X)) {
            E = E2;
            F = G;
        } else {
            return false;
        }
    }
    return false;
}

bool MeshQuad::PushVertexAcross(const std::uint32_t ab[2], const vec2& n, std::uint32_t e)
{
    if (IsBoundaryEdge(e))
        return false;
    const vec2 pa = Position(ab[0]);
    const QuadEdge& edge = EdgeRef(e);
    // Picks the end on the right of the segment, where the signed distance along n is not
    // positive. It is the one that can be brought over to the left.
    std::uint32_t w = edge.v[0];
    float s = Dot(Position(w) - pa, n);
    if (s > 0.f) {
        w = edge.v[1];
        s = Dot(Position(w) - pa, n);
    }
    const float sigma = std::fabs(s);
    if (IsBoundaryVertex(w))
        return false;
    const MoveInterval range = VertexMoveRange(w, n);
    // The vertex must be able to go past the line by more than a small margin, otherwise it would
    // come to rest on the segment or fold a face.
    if (range.hi - sigma <= 0.02f * referenceLength)
        return false;
    // The target lies midway between the line and the limit of movement. With sigma 0.2 and
    // range.hi 1.0 the vertex moves 0.6, which leaves 0.4 on either side.
    NudgeVertex(w, ((range.hi + sigma) / 2.f) * n);
    return true;
}

std::uint32_t MeshQuad::RecoverEdgeBySwaps(std::deque<std::uint32_t>& queue, std::uint32_t e1, std::uint32_t e2,
                                           const std::uint32_t ab[2])
{
    const std::uint32_t a = ab[0];
    const std::uint32_t b = ab[1];
    std::uint32_t count = 0;
    while (!queue.empty()) {
        // Works through the queue in rounds. An edge that cannot be swapped yet goes to the back,
        // since swaps of its neighbours may make its surroundings convex later.
        const std::uint32_t E = queue.front();
        queue.pop_front();
        const bool ok = SwapEdge(E);
        const std::uint32_t atE2 = CommonVertex(E, e2);
        const std::uint32_t atE1 = CommonVertex(E, e1);
        // e1 and e2 end at a and b, so an edge that meets one of them at a and the other at b is
        // the wanted connection.
        if ((atE2 == b && atE1 == a) || (atE2 == a && atE1 == b))
            return E;
        if (!ok)
            queue.push_back(E);
        else if (SegmentsCrossInside(Position(a), Position(b), Position(EdgeRef(E).v[0]), Position(EdgeRef(E).v[1])))
            queue.push_back(E);
        // Refused swaps count too, so a queue in which no edge can be swapped comes to an end.
        // Swaps made up to that point remain; the mesh is valid but lacks the wanted edge.
        if (++count >= 100)
            return kQuadNone;
    }
    // The crossing edges are gone without an edge from a to b: the caller gives up.
    return kQuadNone;
}

std::uint32_t MeshQuad::RecoverEdge(const std::uint32_t ab[2], std::uint32_t e1, std::uint32_t e2)
{
    std::deque<std::uint32_t> queue;
    // Each failed walk has nudged a vertex off the segment or pushed a front vertex across it.
    for (int attempt = 1;; ++attempt) {
        // A failed walk may have left a partial list that no longer fits the moved vertices.
        queue.clear();
        const bool reached = CollectCrossingEdges(ab, queue);
        if (attempt == 5)
            return kQuadNone;
        if (reached)
            break;
    }
    // An empty queue after a successful walk means that a and b lie in a common face. The edge is
    // looked up and may still be missing, for example between opposite corners of a quad.
    return queue.empty() ? FindEdgeUnchecked(ab[0], ab[1]) : RecoverEdgeBySwaps(queue, e1, e2, ab);
}

std::uint32_t MeshQuad::CloseTriangleAt(std::uint32_t e1, std::uint32_t e2)
{
    const std::uint32_t v = CommonVertex(e1, e2);
    if (v == kQuadNone)
        return kQuadNone;
    // The missing third side joins the far ends of the two edges.
    const std::uint32_t ab[2] = {EdgeRef(e1).OtherVertex(v), EdgeRef(e2).OtherVertex(v)};
    const std::uint32_t e3 = RecoverEdge(ab, e1, e2);
    if (e3 == kQuadNone)
        return kQuadNone;
    // Read after the recovery, because the swaps can have replaced the triangle in front of e1.
    const FrontSide s{e1, FrontTriangle(e1)};
    if (!vlAssert(s.face != kQuadNone, __FILE__, __LINE__))
        return kQuadNone;
    const bool e2AtStart = NextFrontEdge(s, 0).edge == e2;
    // MakeTriangle needs a counter-clockwise loop. If e2 comes before e1 on the front, the new
    // side e3 follows e1; otherwise e2 follows and e3 closes the loop.
    const std::uint32_t loop[3] = {e1, e2AtStart ? e3 : e2, e2AtStart ? e2 : e3};
    if (MakeTriangle(loop) == kQuadNone)
        return kQuadNone;
    return e3;
}

// ---------------------------------------------------------------------------------------------
// Top edge, front update and loop closing

bool MeshQuad::RecoverTopEdge(std::uint32_t Q[4])
{
    if (Q[1] == kQuadNone || Q[3] == kQuadNone)
        return false;
    // Q[0] is the base, Q[3] and Q[1] are the sides at its two ends. The far ends of the sides are
    // the top corners, and the order of the arguments pairs Q[3] with ab[0] and Q[1] with ab[1].
    const std::uint32_t ab[2] = {EdgeRef(Q[3]).OtherVertex(CommonVertex(Q[0], Q[3])),
                                 EdgeRef(Q[1]).OtherVertex(CommonVertex(Q[0], Q[1]))};
    if (ab[0] == kQuadNone || ab[1] == kQuadNone)
        return false;
    Q[2] = RecoverEdge(ab, Q[3], Q[1]);
    return Q[2] != kQuadNone;
}

void MeshQuad::UpdateFront(const std::uint32_t Q[4])
{
    // Saved before the loop, which may clear the level of the base in its first round.
    const std::uint32_t level = EdgeRef(Q[0]).level;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t edge = Q[k];
        if (FrontTriangle(edge) == kQuadNone)
            RemoveFromFront(edge);
        else if (k == 0)
            SetFrontLevel(edge, level); // taken off the heap, still in front of triangles
        else if (!IsFrontEdge(edge))
            SetFrontLevel(edge, level + 1);
    }
    // States depend on which neighbouring edges are on the front, so they are computed after all
    // four sides have been settled.
    UpdateFrontAroundLastFace();
}

void MeshQuad::UpdateFrontAroundLastFace()
{
    // Corners share edges, so a set makes sure that each one is refreshed once. The face list must
    // not be empty, and the face of interest must be the one appended last.
    std::set<std::uint32_t> around;
    for (std::uint32_t corner : faces.back().v) {
        if (corner >= vertices.size())
            continue;
        for (std::uint32_t g : vertices[corner].edges) {
            if (IsFrontEdge(g))
                around.insert(g);
        }
    }
    for (std::uint32_t g : around)
        UpdateFrontState(g);
}

void MeshQuad::SmoothAfterQuad()
{
    if (faces.empty())
        return;
    const QuadFace quad = faces.back();
    // First the corners that are now surrounded by finished faces move, then the apexes of the
    // triangles still in front of the quad. Fixed vertices and front vertices stay where they are.
    for (std::uint32_t corner : quad.v) {
        if (corner < vertices.size() && IsVertexEnclosed(corner))
            SmoothVertex(corner, false);
    }
    for (std::uint32_t edge : quad.e) {
        const std::uint32_t t = FrontTriangle(edge);
        if (t == kQuadNone)
            continue;
        const int k = SideOf(faces[t], edge);
        if (k >= 0 && k < 3)
            SmoothVertex(faces[t].v[(k + 2) % 3], false);
    }
    for (std::uint32_t edge : quad.e) {
        if (!IsFrontEdge(edge))
            continue;
        UpdateFrontState(edge);
        for (int side = 0; side < 2; ++side) {
            FrontSide s{edge, FrontTriangle(edge)};
            // Moved vertices change the angles of edges further along, so two more front edges are
            // refreshed in either direction. For one side of the quad that makes up to five edges.
            for (int step = 0; step < 2 && s.face != kQuadNone && IsFrontEdge(s.edge); ++step) {
                s = NextFrontEdge(s, side);
                if (s.edge == kQuadNone)
                    break;
                UpdateFrontState(s.edge);
            }
        }
    }
}

bool MeshQuad::CloseSmallLoop(std::uint32_t e)
{
    // Closes a front loop of three or four edges directly with a triangle or a quad. True means
    // that e has been dealt with, which includes being postponed; false leaves it to another
    // method.
    const std::uint32_t n = FrontLoopLength(e, false);
    if (n != 3 && n != 4)
        return false;
    std::uint32_t loop[4];
    FrontSide s{e, FrontTriangle(e)};
    for (std::uint32_t i = 0; i < n; ++i) {
        loop[i] = s.edge;
        s = NextFrontEdge(s, 1);
    }
    // An edge that the loop passes on both sides bounds no face of its own.
    for (std::uint32_t i = 0; i < n; ++i) {
        for (std::uint32_t j = i + 1; j < n; ++j) {
            if (loop[i] == loop[j])
                return false;
        }
    }
    std::uint32_t C[4];
    for (std::uint32_t i = 0; i < n; ++i)
        C[i] = CommonVertex(loop[i], loop[(i + n - 1) % n]);
    auto turn = [this, &C, n](std::uint32_t i) {
        const vec2 c = Position(C[i]);
        // Positive when the corner C[i + 1] turns left. The front keeps open triangles on its
        // left, so a loop that turns right goes around finished faces and its open region lies
        // outside.
        return Cross(Position(C[(i + 1) % n]) - c, Position(C[(i + 2) % n]) - c);
    };
    // e has been taken off the heap; it goes back when it still has triangles in front of it.
    auto refresh = [this, e, n, &loop] {
        for (std::uint32_t i = 0; i < n; ++i) {
            // The state is refreshed before e is pushed, so that it enters the heap with its final
            // key.
            UpdateFrontState(loop[i]);
            if (loop[i] == e && IsFrontEdge(e) && edges[e].heapPos == kQuadNone)
                PushFrontEdge(e);
        }
    };
    if (n == 3) {
        if (turn(0) <= 0.f)
            return false;
        const std::uint32_t f = MakeTriangle(loop);
        if (f == kQuadNone) {
            SetFrontLevel(e, EdgeRef(e).level + 1);
            return true;
        }
        if (faces[f].closed)
            return false;
        // The flag makes FrontTriangle pass over this triangle, so its sides leave the front
        // unless an open triangle lies on their other side.
        faces[f].closed = true;
        for (std::uint32_t i = 0; i < 3; ++i) {
            if (FrontTriangle(loop[i]) == kQuadNone) {
                edges[loop[i]].level = kQuadNone;
                edges[loop[i]].state = 0;
                UpdateFrontHeap(loop[i]);
            }
        }
        refresh();
        return true;
    }
    std::uint32_t meshed[4];
    for (std::uint32_t i = 0; i < 4; ++i)
        meshed[i] = EdgeRef(loop[i]).OtherFace(FrontTriangle(loop[i]));
    // Seen from outside, the outline of a single quad is also a front loop of four. Forming a quad
    // from it would cover the quad that is already there.
    if (meshed[0] != kQuadNone && meshed[0] == meshed[1] && meshed[0] == meshed[2] && meshed[0] == meshed[3])
        return false; // the loop runs around one face
    int bent = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        bent += turn(i) <= 0.f ? 1 : 0;
    // One dented or straight corner is tolerated; two or more would give a badly folded quad.
    if (bent >= 2)
        return false;
    const std::uint32_t q = FormQuad(loop);
    if (q == kQuadNone) {
        // The failed attempt changed nothing in the mesh, so the edge goes back one level later.
        // Returning true keeps the caller from handling it a second time.
        PostponeFrontEdge(e);
        return true;
    }
    for (std::uint32_t i = 0; i < 4; ++i) {
        if (FrontTriangle(loop[i]) == kQuadNone)
            RemoveFromFront(loop[i]);
    }
    refresh();
    const QuadFace quad = faces[q];
    for (std::uint32_t corner : quad.v) {
        if (corner < vertices.size() && IsVertexEnclosed(corner))
            SmoothVertex(corner, false);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Seams

bool MeshQuad::Seam(std::uint32_t a, std::uint32_t b)
{
    // Joins two front edges that meet at u at a sharp angle. The far ends are connected, the
    // triangles up to the vertex beyond that connection become a quad, and the quad is squeezed
    // flat so that a and b turn into one edge. Swaps made on the way remain even when false is
    // returned.
    const std::uint32_t u = CommonVertex(a, b);
    if (u == kQuadNone)
        return false;
    const std::uint32_t fa = EdgeRef(a).OtherVertex(u);
    const std::uint32_t fb = EdgeRef(b).OtherVertex(u);
    const std::uint32_t ends[2] = {fa, fb};
    const std::uint32_t r = RecoverEdge(ends, a, b);
    if (r == kQuadNone)
        return false;
    const FrontSide s{a, FrontTriangle(a)};
    if (!vlAssert(s.face != kQuadNone, __FILE__, __LINE__))
        return false;
    const bool atStart = NextFrontEdge(s, 0).edge == b;
    if (!atStart && !vlAssert(NextFrontEdge(s, 1).edge == b, __FILE__, __LINE__))
        return false;
    // T lies beyond r, away from the corner between a and b.
    const std::uint32_t T = atStart ? FaceInto(fa, r) : FaceInto(fb, r);
    if (T >= faces.size() || !faces[T].IsTriangle())
        return false;
    std::uint32_t t = kQuadNone;
    for (int k = 0; k < 3; ++k) {
        if (faces[T].v[k] != fa && faces[T].v[k] != fb)
            t = faces[T].v[k];
    }
    const std::uint32_t faT = FindEdgeUnchecked(fa, t);
    const std::uint32_t tFb = FindEdgeUnchecked(t, fb);
    if (t == kQuadNone || faT == kQuadNone || tFb == kQuadNone)
        return false;
    vec2 p;
    // The position is found before the quad is formed, while a refusal still leaves the triangles
    // in place.
    if (!(atStart ? FindMergePosition(fb, fa, p) : FindMergePosition(fa, fb, p)))
        return false;
    if (atStart) {
        const std::uint32_t loop[4] = {a, faT, tFb, b}; // corners u, fa, t, fb
        const std::uint32_t q = FormQuad(loop);
        if (q == kQuadNone)
            return false;
        // Corner 1 is fa and the opposite corner 3 is fb, so the collapse merges the far ends. In
        // the other branch they sit at corners 0 and 2. Side 0 is a in both loops, which
        // CollapseQuad relies on.
        CollapseQuad(q, 1, p);
    } else {
        const std::uint32_t loop[4] = {a, b, tFb, faT}; // corners fa, u, fb, t
        const std::uint32_t q = FormQuad(loop);
        if (q == kQuadNone)
            return false;
        CollapseQuad(q, 0, p);
    }
    return true;
}

void MeshQuad::CollapseQuad(std::uint32_t q, std::uint32_t k, const vec2& p)
{
    if (!vlAssert(q < faces.size() && faces[q].IsQuad(), __FILE__, __LINE__))
        return;
    // The quad is copied because its sides and corners are still needed after the neighbours have
    // been rewired.
    const QuadFace quad = faces[q];
    // Slot counted from corner k; the added 8 keeps the remainder from going negative. For k = 0,
    // at(-1) is 7 mod 4, which is 3.
    auto at = [k](int offset) { return static_cast<std::uint32_t>((static_cast<int>(k) + offset + 8) % 4); };
    // Corner c survives and the opposite corner m is merged into it. The sides collapse in pairs:
    // dieNext into keep and dieFar into keepPrev.
    const std::uint32_t c = quad.v[at(0)];
    const std::uint32_t m = quad.v[at(2)];
    const std::uint32_t keep = quad.e[at(0)], dieNext = quad.e[at(1)], dieFar = quad.e[at(2)],
                        keepPrev = quad.e[at(-1)];
    // Taken before the rewiring, since the sets are needed later and IsBoundaryVertex asks the
    // edges that still end at m.
    const std::set<std::uint32_t> mEdges = GetVertex(m).edges;
    const std::set<std::uint32_t> mFaces = GetVertex(m).faces;
    const bool mOnBoundary = IsBoundaryVertex(m);
    for (std::uint32_t g : mEdges) {
        if (g != dieNext && g != dieFar)
            GetVertex(c).AddEdge(g);
    }
    for (std::uint32_t f : mFaces) {
        if (f != q)
            GetVertex(c).AddFace(f);
    }
    GetVertex(c).faces.erase(q);
    GetVertex(quad.v[at(1)]).edges.erase(dieNext);
    GetVertex(quad.v[at(1)]).faces.erase(q);
    GetVertex(quad.v[at(3)]).edges.erase(dieFar);
    GetVertex(quad.v[at(3)]).faces.erase(q);

    // The faces beyond the dying sides are looked up while those sides still list q; afterwards
    // the link is lost.
    const std::uint32_t F1 = FaceAcross(q, at(1));
    const std::uint32_t F2 = FaceAcross(q, at(2));
    // A merged side may have had nothing beyond it: the kept side then keeps only its other face.
    auto takeOver = [this, q](std::uint32_t edge, std::uint32_t face) {
        QuadEdge& e = EdgeRef(edge);
        if (face != kQuadNone) {
            e.ReplaceFace(q, face);
        } else {
            // The surviving side becomes an outline edge: its one remaining face goes into f[0]
            // and f[1] is cleared, as the ascending order requires.
            const std::uint32_t other = e.OtherFace(q);
            e.f[0] = other;
            e.f[1] = kQuadNone;
        }
    };
    takeOver(keep, F1);
    takeOver(keepPrev, F2);
    // The face beyond a dying side takes the surviving side into the same slot, so its corner
    // order is not disturbed.
    if (F1 != kQuadNone)
        faces[F1].ReplaceEdge(dieNext, keep);
    if (F2 != kQuadNone)
        faces[F2].ReplaceEdge(dieFar, keepPrev);
    for (std::uint32_t g : mEdges) {
        if (g == dieNext || g == dieFar)
            continue;
        QuadEdge& edge = edges[g];
        const std::uint32_t other = edge.OtherVertex(m);
        edge.v[0] = std::min(other, c);
        edge.v[1] = std::max(other, c);
    }
    for (std::uint32_t f : mFaces) {
        // The replacement happens inside the check itself, so this line does work and must not be
        // dropped as a mere test.
        if (f != q)
            vlAssert(GetFace(f).ReplaceVertex(m, c), __FILE__, __LINE__);
    }
    vertices[c].pos[0] = p.x;
    vertices[c].pos[1] = p.y;

    // Side 0 has quads on both sides now; a front edge dying on the far side hands its place on the
    // front to the side it merges into.
    RemoveFromFront(quad.e[0]);
    if (IsFrontEdge(quad.e[2])) {
        const std::uint32_t survivor = k == 1 ? quad.e[1] : quad.e[3];
        // If both merging sides were on the front, the merged edge now has finished faces on
        // either side and leaves it.
        if (IsFrontEdge(survivor)) {
            RemoveFromFront(survivor);
        } else if (EdgeRef(survivor).heapPos == kQuadNone) {
            edges[survivor].level = edges[quad.e[2]].level;
            PushFrontEdge(survivor);
        }
    }
    // The indices of fixed vertices must survive. When m is fixed, the merged vertex is built at c
    // first and then transferred to m.
    std::uint32_t kept = c;
    if (mOnBoundary) {
        MoveVertex(c, m); // the outline vertex keeps its index
        kept = m;
    } else {
        vertices[m].alive = false;
    }
    DeleteEdge(dieNext);
    DeleteEdge(dieFar);
    faces[q].alive = false;
    // The merge changed both positions and front neighbours around the vertex, so the states of
    // its front edges are computed anew.
    const std::set<std::uint32_t> around = vertices[kept].edges;
    for (std::uint32_t g : around) {
        if (IsFrontEdge(g))
            UpdateFrontState(g);
    }
}

void MeshQuad::MoveVertex(std::uint32_t from, std::uint32_t to)
{
    QuadVertex& target = GetVertex(to);
    // Copied so that the lists can be walked while the edges and faces are being changed. The
    // vertex to gives up its own neighbourhood altogether and from dies.
    const QuadVertex source = GetVertex(from);
    target.edges.clear();
    target.faces.clear();
    target.pos[0] = source.pos[0];
    target.pos[1] = source.pos[1];
    for (std::uint32_t g : source.edges) {
        target.AddEdge(g);
        QuadEdge& edge = EdgeRef(g);
        // An edge that already ends at to is left alone; replacing its other end would make both
        // ends the same vertex.
        if ((edge.v[0] == from || edge.v[1] == from) && edge.v[0] != to && edge.v[1] != to) {
            const std::uint32_t other = edge.OtherVertex(from);
            edge.v[0] = std::min(other, to);
            edge.v[1] = std::max(other, to);
        }
    }
    for (std::uint32_t f : source.faces) {
        target.AddFace(f);
        QuadFace& face = GetFace(f);
        // For the same reason a face that already holds to is not changed, as it would get that
        // corner twice.
        if (face.alive && CornerOf(face, to) < 0)
            face.ReplaceVertex(from, to);
    }
    target.alive = true;
    GetVertex(from).alive = false;
}

// ---------------------------------------------------------------------------------------------
// Low-valence vertices

bool MeshQuad::CleanAroundEdge(std::uint32_t e)
{
    const std::uint32_t ends[2] = {EdgeRef(e).v[0], EdgeRef(e).v[1]};
    bool removedAny = false;
    // Every success removes a vertex, so the passes end; each starts again because the sets changed.
    for (bool removed = true; removed;) {
        removed = false;
        for (std::uint32_t end : ends) {
            // A copy, because a successful removal erases edges from the very set being walked.
            const std::set<std::uint32_t> around = GetVertex(end).edges;
            for (std::uint32_t g : around) {
                if (RemoveLowValenceVertex(EdgeRef(g).OtherVertex(end))) {
                    removed = true;
                    break;
                }
            }
            if (removed)
                break;
        }
        removedAny = removedAny || removed;
    }
    return removedAny;
}

bool MeshQuad::RemoveLowValenceVertex(std::uint32_t v)
{
    // Dissolves an inner vertex that is surrounded by just three or four triangles. Three become
    // one triangle; four become a quad that is split again along a better diagonal. Fixed vertices
    // and those touching a quad are left alone.
    if (v >= vertices.size() || !vertices[v].alive || IsBoundaryVertex(v))
        return false;
    const QuadVertex& vertex = vertices[v];
    const std::size_t valence = vertex.edges.size();
    if (valence != 3 && valence != 4)
        return false;
    if (std::any_of(vertex.faces.begin(), vertex.faces.end(), [this](std::uint32_t f) { return GetFace(f).IsQuad(); }))
        return false;
    // The sides opposite v, counter-clockwise around it.
    std::uint32_t outer[4];
    // Goes once around v counter-clockwise, which yields the opposite sides in the loop order that
    // MakeTriangle and FormQuad need. The outline or a face that is no triangle ends the attempt
    // before anything has changed.
    std::uint32_t c = *vertex.edges.begin();
    for (std::size_t i = 0; i < valence; ++i) {
        const std::uint32_t d = FaceOutOf(v, c);
        if (d >= faces.size() || !faces[d].IsTriangle())
            return false;
        const int j = SideOf(faces[d], c);
        if (j < 0 || j > 2)
            return false;
        // The edge at v is side j of the triangle and leaves v, so side j + 1 is the one that does
        // not touch v.
        outer[i] = faces[d].e[(j + 1) % 3];
        c = NextEdgeAround(v, c);
        if (c == kQuadNone)
            return false;
    }
    if (valence == 3) {
        if (MakeTriangle(outer) == kQuadNone)
            return false;
    } else {
        const std::uint32_t q = FormQuad(outer);
        if (q == kQuadNone)
            return false;
        const auto newest = static_cast<std::uint32_t>(faces.size() - 1);
        std::uint32_t best = 0;
        float bestAngle = -1.f;
        for (std::uint32_t k = 0; k < 4; ++k) {
            const float angle = CornerAngle(newest, k);
            // The diagonal starts at the widest corner, so that angle is the one divided. For
            // corners of 60, 150, 70 and 80 degrees, k = 1 is chosen. A reflex corner measures
            // more than pi and wins, which keeps the diagonal inside the quad.
            if (angle > bestAngle) {
                bestAngle = angle;
                best = k;
            }
        }
        SplitQuad(newest, best);
    }
    // The faces around the vertex changed, so front edges on the rim have to be measured again;
    // for the others the call does nothing of note.
    for (std::size_t i = 0; i < valence; ++i)
        UpdateFrontState(outer[i]);
    return true;
}

void MeshQuad::SplitQuad(std::uint32_t q, std::uint32_t k)
{
    if (!vlAssert(q < faces.size() && faces[q].IsQuad() && k < 4, __FILE__, __LINE__))
        return;
    // Cuts the quad along the diagonal from corner k to corner k + 2. The quad is copied and the
    // indices F, F + 1 and D are reserved before the appends at the end.
    const QuadFace quad = faces[q];
    const std::uint32_t c[4] = {quad.v[k % 4], quad.v[(k + 1) % 4], quad.v[(k + 2) % 4], quad.v[(k + 3) % 4]};
    const std::uint32_t side[4] = {quad.e[k % 4], quad.e[(k + 1) % 4], quad.e[(k + 2) % 4], quad.e[(k + 3) % 4]};
    const auto F = static_cast<std::uint32_t>(faces.size());
    const auto D = static_cast<std::uint32_t>(edges.size());
    QuadEdge diagonal;
    diagonal.v[0] = std::min(c[0], c[2]);
    diagonal.v[1] = std::max(c[0], c[2]);
    diagonal.f[0] = F;
    diagonal.f[1] = F + 1;
    // The triangles are (c0, c1, c2) and (c2, c3, c0). Both keep the counter-clockwise order of
    // the quad, and both hold the diagonal as side 2.
    QuadFace first;
    first.v[0] = c[0];
    first.v[1] = c[1];
    first.v[2] = c[2];
    first.e[0] = side[0];
    first.e[1] = side[1];
    first.e[2] = D;
    QuadFace second;
    second.v[0] = c[2];
    second.v[1] = c[3];
    second.v[2] = c[0];
    second.e[0] = side[2];
    second.e[1] = side[3];
    second.e[2] = D;
    // The ends of the diagonal belong to both triangles, the other two corners to one each.
    for (std::uint32_t end : {c[0], c[2]}) {
        QuadVertex& vertex = GetVertex(end);
        vertex.AddEdge(D);
        vertex.faces.erase(q);
        vertex.AddFace(F);
        vertex.AddFace(F + 1);
    }
    GetVertex(c[1]).faces.erase(q);
    GetVertex(c[1]).AddFace(F);
    GetVertex(c[3]).faces.erase(q);
    GetVertex(c[3]).AddFace(F + 1);
    EdgeRef(side[0]).ReplaceFace(q, F);
    EdgeRef(side[1]).ReplaceFace(q, F);
    EdgeRef(side[2]).ReplaceFace(q, F + 1);
    EdgeRef(side[3]).ReplaceFace(q, F + 1);
    faces[q].alive = false;
    edges.push_back(diagonal);
    faces.push_back(first);
    faces.push_back(second);
}

// ---------------------------------------------------------------------------------------------
// Smoothing and merging

void MeshQuad::SmoothVertex(std::uint32_t v, bool allowFront)
{
    // Moves a vertex towards the mean position of its neighbours. Fixed vertices do not move, and
    // front vertices do so only when the caller allows it, since a move changes the front angles.
    if (v >= vertices.size() || !vertices[v].alive || IsBoundaryVertex(v) || (!allowFront && IsFrontVertex(v)))
        return;
    const std::set<std::uint32_t>& around = vertices[v].edges;
    if (around.empty())
        return;
    vec2 c(0.f, 0.f);
    for (std::uint32_t e : around)
        c += Position(EdgeRef(e).OtherVertex(v));
    c /= static_cast<float>(around.size());
    const vec2 old = Position(v);
    const vec2 delta = c - old;
    const float m = Length(delta);
    // A vertex already at the mean is left alone, which also avoids dividing by zero in the next
    // step.
    if (m <= 1e-5f)
        return;
    const vec2 d = delta / m;
    const MoveInterval range = VertexMoveRange(v, d);
    vec2 target = c;
    // The full move is made when it ends more than 0.01 reference lengths before the limit. With
    // referenceLength 1, a limit of 0.5 and a move of 0.3, there is room; a move of 0.6 is cut to
    // 0.48.
    if (!(range.hi - m > 0.01f * referenceLength)) {
        // Stop short of the limit where a face would fold over.
        const float t = range.hi - 0.02f * referenceLength;
        if (t <= 0.f)
            return;
        target = old + t * d;
    }
    vertices[v].pos[0] = target.x;
    vertices[v].pos[1] = target.y;
    const float previous[2] = {old.x, old.y};
    // The move range rules out folding but not a very thin face, so the result is tested and
    // undone if necessary.
    RevertIfDegenerate(v, previous);
}

void MeshQuad::SmoothAllVertices()
{
    // The vertices move in place in index order, so later ones already see the new positions of
    // earlier ones.
    for (std::uint32_t v = 0; v < vertices.size(); ++v)
        SmoothVertex(v, true);
}

void MeshQuad::RevertIfDegenerate(std::uint32_t v, const float old[2])
{
    QuadVertex& vertex = GetVertex(v);
    for (std::uint32_t f : vertex.faces) {
        const QuadFace& face = GetFace(f);
        const int n = QuadCornerCount(face);
        float area = 0.f;
        float longest = 0.f;
        if (n == 3)
            area = TriangleArea(f);
        else if (n == 4)
            area = QuadArea(f);
        // A face with no corner count has area 0 and longest side 0, which meets the limit below,
        // so a dead face among the vertex's faces also causes the move to be undone.
        for (int k = 0; k < n; ++k)
            longest = std::max(longest, EdgeLength(face.e[k]));
        // The area is compared with a length, so the limit grows linearly with the mesh size.
        if (area <= 0.05f * longest) {
            vertex.pos[0] = old[0];
            vertex.pos[1] = old[1];
            return;
        }
    }
}

namespace {

// Polar angle of a unit vector, 0 to 2 pi. The cosine is clamped so that a vector a rounding error
// longer than one still has an angle.
float QuadPolarAngle(const vec2& u)
{
    // The arc cosine covers the upper half plane; directions below the x axis are mirrored. (0,
    // -1) gives 2 pi - pi / 2, that is 3 pi / 2.
    const float a = std::acos(std::clamp(u.x, -1.f, 1.f));
    return u.y >= 0.f ? a : kQuadTwoPi - a;
}

vec2 QuadMeanDirection(const vec2& a, const vec2& b)
{
    // The plain mean of the angles can point the opposite way: 10 and 350 degrees give 180.
    // SmoothFrontVertex therefore reverses the direction when it misses the front.
    const float theta = (QuadPolarAngle(a) + QuadPolarAngle(b)) / 2.f;
    return vec2(std::cos(theta), std::sin(theta));
}

} // namespace

void MeshQuad::SmoothFrontVertex(std::uint32_t v)
{
    // Improves the shape of the quads behind a front vertex. The special treatment is for a vertex
    // between exactly two quads, the usual case on a finished row; other front vertices get the
    // plain smoothing.
    if (v >= vertices.size() || IsBoundaryVertex(v) || !IsFrontVertex(v) || vertices[v].faces.size() <= 2)
        return;
    const std::size_t quadCount = std::count_if(vertices[v].faces.begin(), vertices[v].faces.end(),
                                                [this](std::uint32_t f) { return GetFace(f).IsQuad(); });
    if (quadCount != 2) {
        SmoothVertex(v, true);
        return;
    }
    auto isQuad = [this](std::uint32_t f) { return f < faces.size() && faces[f].IsQuad(); };
    std::uint32_t side = kQuadNone;
    // Looks for the edge at v with a quad on either side. It leads back into the finished part and
    // serves as the spine of the construction below.
    for (std::uint32_t e : vertices[v].edges) {
        if (!IsBoundaryEdge(e) && isQuad(EdgeRef(e).f[0]) && isQuad(EdgeRef(e).f[1])) {
            side = e;
            break;
        }
    }
    if (side == kQuadNone)
        return;
    if (vertices[v].faces.size() == 3) {
        // Two quads and one triangle: the triangle's edge opposite v is tried the other way round.
        std::uint32_t triangle = kQuadNone;
        for (std::uint32_t f : vertices[v].faces) {
            if (GetFace(f).IsTriangle()) {
                triangle = f;
                break;
            }
        }
        if (vlAssert(triangle != kQuadNone, __FILE__, __LINE__)) {
            const int i = CornerOf(faces[triangle], v);
            if (i >= 0 && i < 3)
                SwapEdge(faces[triangle].e[(i + 1) % 3]);
        }
    }
    const std::uint32_t w = EdgeRef(side).OtherVertex(v);
    const vec2 pv = Position(v);
    const vec2 pw = Position(w);
    // P collects half of each quad's proposal: the position of v that would make that quad a
    // parallelogram. With neighbours at (1,0) and (0,1) and the opposite corner at (0,0), a quad
    // proposes (1,1).
    vec2 P(0.f, 0.f);
    for (std::uint32_t f : EdgeRef(side).f) {
        const QuadFace& quad = GetFace(f);
        const int b = CornerOf(quad, v);
        if (b < 0)
            continue;
        P += 0.5f * (Position(quad.v[(b + 1) % 4]) + Position(quad.v[(b + 3) % 4]) - Position(quad.v[(b + 2) % 4]));
    }
    if (Length(P - pw) <= 1e-5f)
        return;
    const vec2 deltaA = P - pv;

    std::vector<std::uint32_t> neighbours;
    auto isTriangle = [this](std::uint32_t f) { return f < faces.size() && faces[f].IsTriangle(); };
    // An edge with a triangle on one side and a quad on the other runs along the front, so this
    // gives the two front neighbours of v.
    for (std::uint32_t e : vertices[v].edges) {
        const QuadEdge& edge = EdgeRef(e);
        if ((isTriangle(edge.f[0]) && isQuad(edge.f[1])) || (isQuad(edge.f[0]) && isTriangle(edge.f[1])))
            neighbours.push_back(edge.OtherVertex(v));
    }
    if (!vlAssert(neighbours.size() == 2, __FILE__, __LINE__) && neighbours.size() < 2)
        return;
    const vec2 pg = Position(neighbours[0]);
    const vec2 ph = Position(neighbours[1]);
    // The search reaches 1000 pattern units from w, whatever the mesh size.
    vec2 X;
    auto towardsFront = [&](vec2 dir) {
        // The ray from w has to hit the segment between the two front neighbours. If it does not,
        // the averaged angle is taken to point backwards and is turned round.
        if (!IntersectSegments(pw + 1000.f * dir, pw, pg, ph, X))
            dir = -dir;
        return dir;
    };
    const vec2 b1 = towardsFront(QuadMeanDirection(QuadUnitOrRaw(pg - pw), QuadUnitOrRaw(ph - pw)));
    // The direction is a compromise between the present edge from w to v and the bisector towards
    // the two neighbours, so the vertex is not pulled fully onto the bisector at once.
    const vec2 b2 = towardsFront(QuadMeanDirection(QuadUnitOrRaw(pv - pw), b1));
    if (!IntersectSegments(pw + 1000.f * b2, pw, pg, ph, X))
        return;
    // Averages the two proposals, the parallelogram position P and the point X on the line between
    // the neighbours.
    const vec2 delta = (deltaA + (X - pv)) / 2.f;
    if (std::fabs(delta.x) < 1e-5f && std::fabs(delta.y) < 1e-5f)
        return;
    float R = Length(delta);
    vec2 direction = delta;
    if (R > 1e-5f)
        direction = delta / R;
    else
        R = 0.f;
    const MoveInterval range = VertexMoveRange(v, direction);
    const float old[2] = {pv.x, pv.y};
    // Without enough room the vertex stays put instead of being moved part of the way. Its
    // neighbours are smoothed below in either case.
    if (range.hi - R > 0.01f * referenceLength)
        NudgeVertex(v, delta);
    RevertIfDegenerate(v, old);
    const std::set<std::uint32_t> around = vertices[v].edges;
    for (std::uint32_t e : around)
        SmoothVertex(EdgeRef(e).OtherVertex(v), false);
}

void MeshQuad::SmoothNewQuad(std::uint32_t q)
{
    if (!IsQuadOnFront(q))
        return;
    // Front vertices of a quad that no longer touches the front have nothing to gain here, hence
    // the early return; for the others the four corners are treated in turn.
    const QuadFace quad = faces[q];
    for (std::uint32_t corner : quad.v)
        SmoothFrontVertex(corner);
}

void MeshQuad::SmoothLayer()
{
    // Finished and open inner vertices settle first, so that the front vertices then adjust to
    // positions that are no longer about to change.
    for (std::uint32_t v = 0; v < vertices.size(); ++v) {
        if (!IsFrontVertex(v))
            SmoothVertex(v, false);
    }
    for (std::uint32_t v = 0; v < vertices.size(); ++v) {
        for (int pass = 0; pass < 3; ++pass)
            SmoothFrontVertex(v);
    }
    // Almost any angle can have changed, so the states are refreshed across the whole mesh and the
    // heap is put in order with them.
    for (std::uint32_t e = 0; e < edges.size(); ++e)
        UpdateFrontState(e);
}

bool MeshQuad::FindMergePosition(std::uint32_t a, std::uint32_t b, vec2& out)
{
    // Finds a point on the line from a to b where the two vertices can be merged without folding a
    // face of either. False means that there is no such point.
    out = vec2(0.f, 0.f);
    const vec2 pa = Position(a);
    const vec2 pb = Position(b);
    vec2 d = pb - pa;
    float len = Length(d);
    if (len > 1e-5f)
        d = d / len;
    else
        len = 0.f;
    const MoveInterval rangeA = VertexMoveRange(a, d);
    const MoveInterval rangeB = VertexMoveRange(b, d);
    // Both intervals measured along d from a.
    const float lo = std::max(rangeA.lo, rangeB.lo + len);
    const float hi = std::min(rangeA.hi, rangeB.hi + len);
    const bool boundaryA = IsBoundaryVertex(a);
    const bool boundaryB = IsBoundaryVertex(b);
    // Two fixed vertices cannot be merged, since neither may leave its place.
    if (!(lo < hi) || (boundaryA && boundaryB))
        return false;
    if (!boundaryA && !boundaryB) {
        out = pa + ((lo + hi) / 2.f) * d;
        return true;
    }
    // One end is fixed: the other must reach it, and none of the moving vertex's triangles may
    // collapse once it sits there.
    const std::uint32_t moving = boundaryB ? a : b;
    const std::uint32_t fixed = boundaryB ? b : a;
    // The merged vertex has to sit exactly on the fixed one, so the other must be able to cover
    // the full distance, give or take 0.01 reference lengths.
    if (boundaryB ? !(len - rangeA.hi <= 0.01f * referenceLength) : !(rangeB.lo + len <= 0.01f * referenceLength))
        return false;
    const std::set<std::uint32_t> around = GetVertex(moving).faces;
    for (std::uint32_t f : around) {
        QuadFace& face = GetFace(f);
        if (!face.IsTriangle())
            continue;
        // The triangle is given the fixed vertex for a moment so that its area can be measured as
        // it would be after the merge, and is then restored. A triangle that already holds the
        // fixed vertex refuses the exchange and is measured as it is.
        const bool replaced = face.ReplaceVertex(moving, fixed);
        const float area = TriangleArea(f);
        if (replaced)
            GetFace(f).ReplaceVertex(fixed, moving);
        if (!(area > 0.0001f * referenceLength))
            return false;
    }
    out = boundaryB ? pb : pa;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Finishing

void MeshQuad::DeleteEdge(std::uint32_t e)
{
    QuadEdge& edge = EdgeRef(e);
    // Fixed edges carry the outline and the constraint segments and should not get here. The
    // callers take the edge out of the sets of its surviving end vertices themselves.
    vlAssert(!edge.boundary, __FILE__, __LINE__);
    edge.alive = false;
    edge.state = 0;
    edge.level = kQuadNone;
}

void MeshQuad::RewireValence3Pair(std::uint32_t b, std::uint32_t A, std::uint32_t B, const std::uint32_t x[2],
                                  const std::uint32_t y[2], const std::uint32_t spokes[4], bool choice,
                                  std::uint32_t Q3, std::uint32_t Q4)
{
    // Removes two neighbouring vertices A and B of valence three together with the quads Q1 and Q2
    // on either side of their edge b. The remaining quads Q3 and Q4 grow into the gap, and b is
    // reused as the edge between them.
    const std::uint32_t Q1 = FaceOutOf(A, b);
    const std::uint32_t Q2 = FaceInto(A, b);
    if (!vlAssert(Q1 < faces.size() && Q2 < faces.size() && Q3 < faces.size() && Q4 < faces.size(), __FILE__, __LINE__))
        return;
    const int j1 = SideOf(faces[Q1], b);
    const int j2 = SideOf(faces[Q2], b);
    if (!vlAssert(j1 >= 0 && j2 >= 0, __FILE__, __LINE__))
        return;
    // The sides opposite b stay in the mesh. They lose Q1 and Q2 and are handed to Q3 or Q4 below.
    const std::uint32_t S1 = faces[Q1].e[(j1 + 2) % 4]; // joins y2 and x1
    const std::uint32_t S2 = faces[Q2].e[(j2 + 2) % 4]; // joins x2 and y1
    const std::uint32_t x1 = x[0], x2 = x[1], y1 = y[0], y2 = y[1];
    GetVertex(x1).edges.erase(spokes[0]);
    GetVertex(x1).faces.erase(Q1);
    GetVertex(x2).edges.erase(spokes[1]);
    GetVertex(x2).faces.erase(Q2);
    GetVertex(y1).edges.erase(spokes[2]);
    GetVertex(y1).faces.erase(Q2);
    GetVertex(y2).edges.erase(spokes[3]);
    GetVertex(y2).faces.erase(Q1);

    // The corner of Q3 that held A comes before x1, the one of Q4 that held B before y1.
    const int a3 = CornerOf(faces[Q3], A);
    const int b4 = CornerOf(faces[Q4], B);
    if (!vlAssert(a3 >= 0 && b4 >= 0, __FILE__, __LINE__))
        return;
    QuadFace& q3 = faces[Q3];
    QuadFace& q4 = faces[Q4];
    // The edge b gets new ends: x1 and y1 when choice is false, x2 and y2 when it is true. Its
    // index lives on, so the loop over the edges in CleanupValenceThreePairs can carry on
    // undisturbed.
    const std::uint32_t newA = choice ? x2 : x1;
    const std::uint32_t newB = choice ? y2 : y1;
    GetVertex(newA).AddEdge(b);
    GetVertex(newA).AddFace(Q4);
    GetVertex(newB).AddEdge(b);
    GetVertex(newB).AddFace(Q3);
    // Which quad takes over which side depends on the diagonal: the two ends of b become corners
    // of both quads, and S1 and S2 fall on opposite sides of it.
    EdgeRef(S1).ReplaceFace(Q1, choice ? Q3 : Q4);
    EdgeRef(S2).ReplaceFace(Q2, choice ? Q4 : Q3);
    QuadEdge& diagonal = EdgeRef(b);
    diagonal.v[0] = std::min(newA, newB);
    diagonal.v[1] = std::max(newA, newB);
    diagonal.f[0] = std::min(Q3, Q4);
    diagonal.f[1] = std::max(Q3, Q4);
    // The slot of A in Q3 passes to the end on B's side, and the slot of B in Q4 to the end on A's
    // side. The other three corners of each quad stay, so the orientation is kept.
    q3.v[a3] = newB;
    q4.v[b4] = newA;
    if (choice) {
        q3.e[(a3 + 3) % 4] = b;
        q3.e[a3] = S1;
        q4.e[(b4 + 3) % 4] = b;
        q4.e[b4] = S2;
    } else {
        q3.e[(a3 + 3) % 4] = S2;
        q3.e[a3] = b;
        q4.e[(b4 + 3) % 4] = S1;
        q4.e[b4] = b;
    }
    GetVertex(A).alive = false;
    GetVertex(B).alive = false;
    faces[Q1].alive = false;
    faces[Q2].alive = false;
    for (int k = 0; k < 4; ++k)
        DeleteEdge(spokes[k]);
}

bool MeshQuad::CollapseQuadAtCorner(std::uint32_t q, std::uint32_t k)
{
    // Squeezes a quad along the diagonal from corner k to corner k + 2 during the final cleanup.
    // Every refusal comes before the first change, so false means that the mesh is as it was.
    if (q >= faces.size() || !faces[q].IsQuad())
        return false;
    const QuadFace quad = faces[q];
    const bool boundaryK = IsBoundaryVertex(quad.v[k % 4]);
    const bool boundaryOpposite = IsBoundaryVertex(quad.v[(k + 2) % 4]);
    if (boundaryK && boundaryOpposite)
        return false;
    // A boundary corner always survives.
    const std::uint32_t c = !boundaryK && boundaryOpposite ? (k + 2) % 4 : k % 4;
    // s is the survivor and m the vertex merged into it. E1 and E2, the sides at m, die; E0 and E3
    // take their places in the faces beyond.
    const std::uint32_t s = quad.v[c];
    const std::uint32_t m = quad.v[(c + 2) % 4];
    const std::uint32_t E0 = quad.e[c], E1 = quad.e[(c + 1) % 4], E2 = quad.e[(c + 2) % 4], E3 = quad.e[(c + 3) % 4];
    const std::uint32_t N1 = FaceAcross(q, (c + 1) % 4);
    const std::uint32_t N2 = FaceAcross(q, (c + 2) % 4);
    // The dying sides must be inner edges that are not fixed: removing a fixed one would alter the
    // outline or a constraint, and a missing neighbour would leave no face to hand over.
    if (IsBoundaryEdge(E1) || IsBoundaryEdge(E2) || N1 == kQuadNone || N2 == kQuadNone)
        return false;
    // A face beyond a collapsed side that already borders the side it would take over would be
    // folded onto itself.
    const QuadEdge& e0 = EdgeRef(E0);
    const QuadEdge& e3 = EdgeRef(E3);
    if (e0.f[0] == N1 || e0.f[1] == N1 || e3.f[0] == N2 || e3.f[1] == N2)
        return false;
    vec2 p;
    // If s is fixed, the position found is its own, so writing it back at the end does not move
    // the outline.
    if (!FindMergePosition(s, m, p))
        return false;

    // Copies of both sets: they are walked several times while the lists of s are growing.
    const std::set<std::uint32_t> mEdges = vertices[m].edges;
    const std::set<std::uint32_t> mFaces = vertices[m].faces;
    for (std::uint32_t g : mEdges) {
        if (g != E1 && g != E2)
            vertices[s].AddEdge(g);
    }
    vertices[s].faces.erase(q);
    for (std::uint32_t f : mFaces) {
        if (f != q)
            vertices[s].AddFace(f);
    }
    GetVertex(quad.v[(c + 1) % 4]).edges.erase(E1);
    GetVertex(quad.v[(c + 1) % 4]).faces.erase(q);
    GetVertex(quad.v[(c + 3) % 4]).edges.erase(E2);
    GetVertex(quad.v[(c + 3) % 4]).faces.erase(q);
    EdgeRef(E0).ReplaceFace(q, N1);
    EdgeRef(E3).ReplaceFace(q, N2);
    for (std::uint32_t g : mEdges) {
        if (g == E1 || g == E2)
            continue;
        QuadEdge& edge = edges[g];
        const std::uint32_t other = edge.OtherVertex(m);
        edge.v[0] = std::min(other, s);
        edge.v[1] = std::max(other, s);
    }
    faces[N1].ReplaceEdge(E1, E0);
    faces[N2].ReplaceEdge(E2, E3);
    for (std::uint32_t f : vertices[s].faces) {
        QuadFace& face = GetFace(f);
        // The merged list holds faces that already had s as a corner and faces that came from m.
        // Only the latter need the exchange.
        if (face.alive && CornerOf(face, s) < 0)
            face.ReplaceVertex(m, s);
    }
    vertices[m].alive = false;
    DeleteEdge(E1);
    DeleteEdge(E2);
    faces[q].alive = false;
    vertices[s].pos[0] = p.x;
    vertices[s].pos[1] = p.y;
    return true;
}

bool MeshQuad::RemoveValenceTwoVertices()
{
    bool merged = false;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        // An inner vertex with two edges lies between two quads that share both of those edges.
        // Such a pair is really one quad with a superfluous vertex in the middle.
        if (!vertices[i].alive || IsBoundaryVertex(i) || vertices[i].edges.size() != 2 || vertices[i].faces.size() < 2)
            continue;
        const std::uint32_t F = vertices[i].GetFace(0);
        const std::uint32_t H = vertices[i].GetFace(1);
        if (F >= faces.size() || H >= faces.size() || !faces[F].IsQuad() || !faces[H].IsQuad())
            continue;
        QuadFace& f = faces[F];
        const QuadFace h = faces[H];
        const int k = CornerOf(f, i);
        const int l = CornerOf(h, i);
        if (k < 0 || l < 0)
            continue;
        auto at = [](int slot) { return static_cast<std::uint32_t>((slot + 4) % 4); };
        // F absorbs H: the corner of the vanishing vertex is replaced by the corner of H opposite
        // to it, and the two sides at it by the outer sides of H. H is copied beforehand, so its
        // slots can be read throughout.
        f.v[k] = h.v[at(l + 2)];
        f.e[k] = h.e[at(l + 2)];
        f.e[at(k - 1)] = h.e[at(l + 1)];
        // The two neighbours of the vanishing vertex lose an edge and a face each. They can drop
        // to valence two themselves, which is why Finish repeats the call until it returns false.
        GetVertex(h.v[at(l + 1)]).edges.erase(h.e[l]);
        GetVertex(h.v[at(l + 1)]).faces.erase(H);
        GetVertex(h.v[at(l + 2)]).faces.erase(H);
        GetVertex(h.v[at(l + 2)]).AddFace(F);
        GetVertex(h.v[at(l - 1)]).edges.erase(h.e[at(l - 1)]);
        GetVertex(h.v[at(l - 1)]).faces.erase(H);
        EdgeRef(h.e[at(l + 1)]).ReplaceFace(H, F);
        EdgeRef(h.e[at(l + 2)]).ReplaceFace(H, F);
        vertices[i].alive = false;
        DeleteEdge(h.e[l]);
        DeleteEdge(h.e[at(l - 1)]);
        faces[H].alive = false;
        merged = true;
    }
    return merged;
}

bool MeshQuad::CleanupValenceThreePairs()
{
    bool rewired = false;
    auto valence = [this](std::uint32_t v) { return GetVertex(v).edges.size(); };
    auto isTriangle = [this](std::uint32_t f) { return f < faces.size() && faces[f].IsTriangle(); };
    for (std::uint32_t b = 0; b < edges.size(); ++b) {
        const QuadEdge edge = edges[b];
        const std::uint32_t A = edge.v[0];
        const std::uint32_t B = edge.v[1];
        // Both ends must be live, movable and of valence three, and no triangle may lie beside the
        // edge, because the rewiring relies on four slots per face.
        if (!edge.alive || A >= vertices.size() || B >= vertices.size() || IsBoundaryVertex(A) || IsBoundaryVertex(B) ||
            !vertices[A].alive || !vertices[B].alive || valence(A) != 3 || valence(B) != 3 || isTriangle(edge.f[0]) ||
            isTriangle(edge.f[1]))
            continue;
        const std::uint32_t ax1 = NextEdgeAround(A, b);
        const std::uint32_t ax2 = ax1 == kQuadNone ? kQuadNone : NextEdgeAround(A, ax1);
        const std::uint32_t by1 = NextEdgeAround(B, b);
        const std::uint32_t by2 = by1 == kQuadNone ? kQuadNone : NextEdgeAround(B, by1);
        if (ax2 == kQuadNone || by2 == kQuadNone)
            continue;
        // A vertex of valence three touches three faces. Two of them lie beside b, and the
        // remaining one is the quad that will grow.
        auto thirdFace = [this, &edge](std::uint32_t v) {
            for (std::uint32_t f : vertices[v].faces) {
                if (f != edge.f[0] && f != edge.f[1])
                    return f;
            }
            return kQuadNone;
        };
        const std::uint32_t Q3 = thirdFace(A);
        const std::uint32_t Q4 = thirdFace(B);
        const std::uint32_t x[2] = {edges[ax1].OtherVertex(A), edges[ax2].OtherVertex(A)};
        const std::uint32_t y[2] = {edges[by1].OtherVertex(B), edges[by2].OtherVertex(B)};
        // Each outer vertex gives up a spoke, and the two not chosen for the new edge get nothing
        // back. Starting from at least three keeps them from falling below two.
        if (Q3 >= faces.size() || Q4 >= faces.size() || isTriangle(Q3) || isTriangle(Q4) || valence(x[0]) <= 2 ||
            valence(x[1]) <= 2 || valence(y[0]) <= 2 || valence(y[1]) <= 2)
            continue;
        const std::size_t t1 = valence(x[0]) + valence(y[0]);
        const std::size_t t2 = valence(x[1]) + valence(y[1]);
        const float d1 = Length(Position(x[0]) - Position(y[0]));
        const float d2 = Length(Position(x[1]) - Position(y[1]));
        // The chosen pair keeps its valence, losing a spoke and gaining b, while the other pair
        // drops by one. The pair with the lower sum is therefore joined, and at equal sums the
        // closer one. Sums of 7 and 8 make choice false and join x1 with y1.
        const bool choice = !(t1 < t2 || (t1 == t2 && d1 < d2));
        const std::uint32_t spokes[4] = {ax1, ax2, by1, by2};
        RewireValence3Pair(b, A, B, x, y, spokes, choice, Q3, Q4);
        rewired = true;
    }
    return rewired;
}

bool MeshQuad::CleanupQuadCorners()
{
    bool collapsed = false;
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        if (!faces[f].alive || faces[f].IsTriangle() || !faces[f].IsQuad())
            continue;
        std::size_t w[4];
        for (int k = 0; k < 4; ++k)
            w[k] = GetVertex(faces[f].v[k]).edges.size();
        for (std::uint32_t k = 0; k < 4; ++k) {
            const std::uint32_t c = (k + 2) % 4, p = (k + 1) % 4, q = (k + 3) % 4;
            // Collapsing merges corners k and c into one with the sum of their valences less two
            // and takes one edge from p and q. Valences 3, 5, 3, 5 thus become 4 for the merged
            // vertex and 4 for either neighbour. A corner c that is straight qualifies as well,
            // since such a quad is triangular in shape.
            const bool qualifies =
                w[k] == 3 && ((w[c] == 3 && w[p] > 3 && w[q] > 3) || (w[c] < 5 && w[p] > 4 && w[q] > 4) ||
                              std::fabs(CornerAngle(f, c) - kQuadPi) < 1e-5f);
            if (qualifies) {
                collapsed = CollapseQuadAtCorner(f, k) || collapsed;
                // One corner per quad is tried, successful or not. The valences in w no longer
                // hold after a collapse.
                break;
            }
        }
    }
    return collapsed;
}

void MeshQuad::Compact()
{
    // Live records are numbered in their old order, so a new index is never above the old one,
    // which the checks below make use of. Alive flags yes, no, yes give the map 0, none, 1.
    auto renumber = [](auto& records, std::vector<std::uint32_t>& map) {
        map.assign(records.size(), kQuadNone);
        std::uint32_t next = 0;
        for (std::uint32_t i = 0; i < records.size(); ++i) {
            if (records[i].alive)
                map[i] = next++;
        }
    };
    auto mapped = [](const std::vector<std::uint32_t>& map, std::uint32_t index) {
        return index < map.size() ? map[index] : kQuadNone;
    };
    std::vector<std::uint32_t> vertexMap, edgeMap, faceMap;
    renumber(vertices, vertexMap);
    renumber(edges, edgeMap);
    renumber(faces, faceMap);

    for (QuadEdge& edge : edges) {
        if (!edge.alive)
            continue;
        for (std::uint32_t& end : edge.v) {
            const std::uint32_t to = mapped(vertexMap, end);
            vlAssert(to <= end, __FILE__, __LINE__);
            end = to;
        }
        if (edge.v[0] > edge.v[1])
            std::swap(edge.v[0], edge.v[1]);
    }
    for (QuadFace& face : faces) {
        if (!face.alive)
            continue;
        // The corner count is taken before the slots are rewritten, because it is derived from
        // them.
        const int n = QuadCornerCount(face);
        for (int k = 0; k < n; ++k) {
            const std::uint32_t to = mapped(vertexMap, face.v[k]);
            vlAssert(to <= face.v[k], __FILE__, __LINE__);
            face.v[k] = to;
            face.e[k] = mapped(edgeMap, face.e[k]);
        }
    }
    std::vector<QuadVertex> keptVertices;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        if (vertexMap[i] == kQuadNone)
            continue;
        QuadVertex vertex = vertices[i];
        // The sets are rebuilt, not edited, since old and new numbers overlap while renumbering is
        // under way.
        std::set<std::uint32_t> around;
        for (std::uint32_t e : vertex.edges) {
            vlAssert(mapped(edgeMap, e) != kQuadNone, __FILE__, __LINE__);
            if (mapped(edgeMap, e) != kQuadNone)
                around.insert(edgeMap[e]);
        }
        vertex.edges = std::move(around);
        std::set<std::uint32_t> touching;
        for (std::uint32_t f : vertex.faces) {
            vlAssert(mapped(faceMap, f) != kQuadNone, __FILE__, __LINE__);
            if (mapped(faceMap, f) != kQuadNone)
                touching.insert(faceMap[f]);
        }
        vertex.faces = std::move(touching);
        keptVertices.push_back(std::move(vertex));
    }
    std::vector<QuadEdge> keptEdges;
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
        if (edgeMap[i] == kQuadNone)
            continue;
        QuadEdge edge = edges[i];
        const std::uint32_t f0 = mapped(faceMap, edge.f[0]);
        const std::uint32_t f1 = mapped(faceMap, edge.f[1]);
        // kQuadNone is larger than a real index, so sorting puts a missing face into f[1], where
        // the outline convention expects it.
        edge.f[0] = std::min(f0, f1);
        edge.f[1] = std::max(f0, f1);
        edge.heapPos = kQuadNone;
        keptEdges.push_back(edge);
    }
    std::vector<QuadFace> keptFaces;
    for (std::uint32_t i = 0; i < faces.size(); ++i) {
        if (faceMap[i] != kQuadNone)
            keptFaces.push_back(faces[i]);
    }
    vertices = std::move(keptVertices);
    edges = std::move(keptEdges);
    faces = std::move(keptFaces);
    // The heap refers to old edge numbers and is of no further use. The slots stored in the kept
    // edges were reset above to match.
    frontHeap.clear();
}

void MeshQuad::Finish()
{
    // Each success of a cleanup step removes at least one vertex, so these loops come to an end.
    while (RemoveValenceTwoVertices()) {
    }
    while (CleanupQuadCorners()) {
    }
    for (bool changed = true; changed;) {
        // The results are stored separately so that all three steps run in every round, even when
        // the first has already changed something. One step often creates the pattern that another
        // one removes.
        const bool two = RemoveValenceTwoVertices();
        const bool three = CleanupValenceThreePairs();
        const bool corners = CleanupQuadCorners();
        SmoothAllVertices();
        changed = two || three || corners;
    }
    SmoothAllVertices();
    SmoothAllVertices();
    // Has to come last: it renumbers the records, and indices kept from earlier steps are
    // meaningless afterwards.
    Compact();
}

// ---------------------------------------------------------------------------------------------
// Conversion steps

void MeshQuad::BuildEdges(std::uint32_t segmentCount, const std::uint32_t* segments)
{
    // Derives the edges from a pure triangle mesh whose faces and vertex-to-face sets are already
    // filled in. Existing edges are dropped.
    edges.clear();
    for (QuadVertex& vertex : vertices)
        vertex.edges.clear();
    // One edge per pair of corners that share a face, numbered by (lower end, higher end).
    for (std::uint32_t j = 0; j < vertices.size(); ++j) {
        std::set<std::uint32_t> higher;
        for (std::uint32_t f : vertices[j].faces) {
            if (f >= faces.size())
                continue;
            for (std::uint32_t w : faces[f].v) {
                // Storing a pair only at its lower end creates each edge once and satisfies v[0] <
                // v[1] from the start. It works because every two corners of a triangle are joined
                // by a side.
                if (w != kQuadNone && w > j)
                    higher.insert(w);
            }
        }
        for (std::uint32_t w : higher) {
            QuadEdge edge;
            edge.v[0] = j;
            edge.v[1] = w;
            edges.push_back(edge);
        }
    }
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
        if (edges[i].v[1] < vertices.size()) {
            vertices[edges[i].v[0]].AddEdge(i);
            vertices[edges[i].v[1]].AddEdge(i);
        }
    }
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
        QuadEdge& edge = edges[i];
        const std::uint32_t a = edge.v[0];
        const std::uint32_t b = edge.v[1];
        if (b >= vertices.size())
            continue;
        std::uint32_t shared = 0;
        for (std::uint32_t fa : vertices[a].faces) {
            for (std::uint32_t fb : vertices[b].faces) {
                // Both face sets are ascending, so the shared faces are found in ascending order,
                // as f requires.
                if (fa == fb && shared < 2)
                    edge.f[shared++] = fa;
            }
        }
        if (!vlAssert(shared == 1 || shared == 2, __FILE__, __LINE__))
            continue;
        for (std::uint32_t k = 0; k < shared; ++k) {
            if (edge.f[k] >= faces.size())
                continue;
            QuadFace& face = faces[edge.f[k]];
            // The side slot is the one whose two corners are the ends of the edge, in either
            // direction, since the neighbouring faces run along it in opposite senses.
            for (int slot = 0; slot < 3; ++slot) {
                const std::uint32_t c0 = face.v[slot];
                const std::uint32_t c1 = face.v[(slot + 1) % 3];
                if ((c0 == a && c1 == b) || (c0 == b && c1 == a))
                    face.e[slot] = i;
            }
        }
        // An edge with a single face lies on the outline and is fixed. f[1] keeps its initial
        // kQuadNone.
        if (shared == 1)
            edge.boundary = true;
    }
    for (std::uint32_t s = 0; s < segmentCount; ++s) {
        const std::uint32_t a = segments[2 * s];
        const std::uint32_t b = segments[2 * s + 1];
        if (a >= vertices.size() || b >= vertices.size())
            continue; // outside the mesh: ignored like any segment that is no edge
        for (std::uint32_t e : vertices[a].edges) {
            if (edges[e].OtherVertex(a) == b)
                edges[e].boundary = true;
        }
    }
    // The mean length of the fixed edges becomes the scale for the later tolerances, so it can be
    // computed only after the flags above are set. Lengths 1, 2 and 3 give 2. Without fixed edges
    // it is zero.
    double sum = 0.0;
    std::uint32_t count = 0;
    for (std::uint32_t e = 0; e < edges.size(); ++e) {
        if (IsBoundaryEdge(e)) {
            sum += EdgeLength(e);
            ++count;
        }
    }
    referenceLength = count > 0 ? static_cast<float>(sum / count) : 0.f;
}

void MeshQuad::InitFront()
{
    std::vector<std::uint32_t> front;
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
        if (IsBoundaryEdge(i)) {
            // The level is set before the push because the heap compares it. States are still zero
            // at this point, and UpdateFrontState moves the edges to their final places.
            edges[i].level = 0;
            PushFrontEdge(i);
            front.push_back(i);
        }
    }
    // Each state looks at the neighbouring front edges, so it is computed once all are in place.
    for (std::uint32_t e : front)
        UpdateFrontState(e);
}

void MeshQuad::PrepareFront()
{
    // Treats narrow places before regular quads are formed. referenceLength was fixed by
    // BuildEdges and is not changed by the edges promoted here.
    const float r = referenceLength;
    // Pass 1: a short inner edge between two front vertices that cuts a corner of the domain
    // becomes a fixed front edge.
    for (std::uint32_t e = 0; e < edges.size(); ++e) {
        if (!edges[e].alive || edges[e].boundary || !IsFrontVertex(edges[e].v[0]) || !IsFrontVertex(edges[e].v[1]))
            continue;
        const float g = EdgeLength(e);
        float longest = 0.f;
        for (std::uint32_t f : edges[e].f) {
            if (f >= faces.size())
                continue;
            for (int k = 0; k < 3; ++k) {
                if (faces[f].e[k] != kQuadNone)
                    longest = std::max(longest, EdgeLength(faces[f].e[k]));
            }
        }
        // The edge has to be at most half the reference length and at most half as long as the
        // longest side beside it. With r = 1, an edge of 0.4 qualifies when a side of the
        // adjoining triangles measures 0.8 or more.
        if (!(g <= 0.5f * r && longest >= 2.f * g))
            continue;
        edges[e].boundary = true;
        edges[e].level = 0;
        PushFrontEdge(e);
        UpdateFrontState(e);
        // The new front edge divides the openings at both of its ends, so the front edges that
        // meet it there have different neighbours and angles now.
        std::set<std::uint32_t> around;
        for (std::uint32_t end : edges[e].v) {
            for (std::uint32_t g2 : vertices[end].edges) {
                if (g2 != e && IsFrontEdge(g2))
                    around.insert(g2);
            }
        }
        for (std::uint32_t g2 : around)
            UpdateFrontState(g2);
    }

    // Pass 2: two thin triangles at the front that share a long edge become one quad.
    auto touchesFront = [this](const QuadFace& face) {
        return IsFrontEdge(face.e[0]) || IsFrontEdge(face.e[1]) || IsFrontEdge(face.e[2]);
    };
    auto shortest = [this](const QuadFace& face) {
        return std::min({EdgeLength(face.e[0]), EdgeLength(face.e[1]), EdgeLength(face.e[2])});
    };
    for (std::uint32_t b = 0; b < edges.size(); ++b) {
        const QuadEdge edge = edges[b];
        if (!edge.alive || edge.boundary || edge.f[0] >= faces.size() || edge.f[1] >= faces.size() ||
            !faces[edge.f[0]].IsTriangle() || !faces[edge.f[1]].IsTriangle())
            continue;
        const QuadFace& t0 = faces[edge.f[0]];
        const QuadFace& t1 = faces[edge.f[1]];
        const float w0 = shortest(t0);
        const float w1 = shortest(t1);
        const float u = EdgeLength(b);
        // Both triangles must touch the front and have a side no longer than half the reference
        // length, and the shared edge must be at least twice as long as the shortest side of
        // either.
        if (!(w0 <= 0.5f * r && w1 <= 0.5f * r && touchesFront(t0) && touchesFront(t1) && u >= 2.f * w0 &&
              u >= 2.f * w1))
            continue;
        std::uint32_t loop[4];
        int n = 0;
        for (std::uint32_t f : edge.f) {
            const int a = SideOf(faces[f], b);
            if (a < 0 || a > 2)
                break;
            // The two sides after b in the first triangle, followed by the two after b in the
            // second, form a closed counter-clockwise loop, because the triangles run along b in
            // opposite directions.
            loop[n++] = faces[f].e[(a + 1) % 3];
            loop[n++] = faces[f].e[(a + 2) % 3];
        }
        if (n != 4)
            continue;
        // Recorded before the quad exists, so that afterwards sides leaving the front can be told
        // from sides joining it.
        bool wasFront[4];
        for (int k = 0; k < 4; ++k)
            wasFront[k] = IsFrontEdge(loop[k]);
        FormQuad(loop);
        for (int k = 0; k < 4; ++k) {
            const bool hasTriangle = FrontTriangle(loop[k]) != kQuadNone;
            if (!hasTriangle && wasFront[k]) {
                edges[loop[k]].level = kQuadNone;
                edges[loop[k]].state = 0;
                UpdateFrontHeap(loop[k]);
            } else if (hasTriangle && !wasFront[k]) {
                // A side with an open triangle beyond it now separates finished from unfinished
                // area and enters the front at level 0, like the fixed edges of the first layer.
                edges[loop[k]].level = 0;
                PushFrontEdge(loop[k]);
            }
        }
        UpdateFrontAroundLastFace();
    }
}

} // namespace Velira
