// The main step of the quad remesher: on each front edge, in front order, a small loop is closed,
// two edges meeting at a sharp angle are sewn, a step between very different edge lengths is made,
// or a quad is built on the edge with two sides chosen along the front's normal.
#include "engine/quad/MeshQuad.h"

#include "engine/core/Assert.h"

#include <cmath>

namespace Velira {

namespace {

// A longer side than this, in reference lengths, is split before a quad is built on it.
constexpr double kLongSide = 1.2;
// An edge this many times longer than its neighbour, or than the reference length, asks for a
// transition.
constexpr float kTransitionRatio = 2.5f;
// Failed attempts after which an edge stays on the front without being tried again, so that the
// main loop ends where the front cannot move; its triangles stay triangles.
constexpr std::uint32_t kMaxPostponements = 8;

vec2 Midpoint(const vec2& a, const vec2& b)
{
    return 0.5f * (a + b);
}

// Works in double precision because the result is compared with kLongSide * referenceLength, which
// is itself a double.
double DistanceBetween(const vec2& a, const vec2& b)
{
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Side edges

bool MeshQuad::SideEdgeAcceptable(std::uint32_t e, std::uint32_t s, std::uint32_t c)
{
    // K is the corner where the side leaves the base. Two edges without a common vertex cannot be
    // base and side, so they are refused.
    const std::uint32_t K = CommonVertex(e, s);
    if (K == kQuadNone)
        return false;
    const std::uint32_t other = EdgeRef(e).OtherVertex(K);
    const std::uint32_t W = EdgeRef(s).OtherVertex(K);
    // A side that ends away from the front cuts no loop in two, so parity does not matter.
    if (!IsFrontVertex(W))
        return true;
    // A side that is itself a front edge adds no new cut either. Otherwise the side divides the
    // loop, and an even c needs an even stretch from the base's other corner to W: with c = 8, k =
    // 3 is refused and k = 4 accepted. An uncounted loop or stretch is accepted.
    if (!IsFrontEdge(s)) {
        const std::uint32_t ab[2] = {other, W};
        const std::uint32_t k = CountFrontEdgesBetween(ab, e, true);
        if (k != kQuadNone && c != kQuadNone && c % 2 == 0 && k % 2 == 1)
            return false;
    }
    return true;
}

void MeshQuad::SelectSideEdges(std::uint32_t Q[4])
{
    // Works in stages: sides that the front state already names, then for each open corner a
    // loop-closing edge, a well aligned edge, a swap or a split, and finally checks of length and
    // parity that may halve one side.
    const std::uint32_t e = Q[0];
    // Q[2] needs no reset: the one place that sets it returns at once, so it is still none at each
    // failure.
    auto fail = [Q] {
        Q[1] = kQuadNone;
        Q[3] = kQuadNone;
    };
    const std::uint32_t t = FrontTriangle(e);
    if (t == kQuadNone) {
        fail();
        return;
    }
    const FrontSide base{e, t};
    // G, corners, slot and bit share one index: 0 is the start of the base, 1 its end.
    const std::uint32_t G[2] = {NextFrontEdge(base, 0).edge, NextFrontEdge(base, 1).edge};
    // In the front triangle the base runs from A to B with the unmeshed side on its left.
    const int j = SideOf(faces[t], e);
    if (!vlAssert(j >= 0 && j < 3, __FILE__, __LINE__)) {
        fail();
        return;
    }
    const std::uint32_t corners[2] = {faces[t].v[j], faces[t].v[(j + 1) % 3]};
    const vec2 along = Position(corners[1]) - Position(corners[0]);
    // Turning the base direction (x, y) into (-y, x) gives the left normal, which points into the
    // unmeshed side: a base along (2, 0) gives (0, 2), then (0, 1). A base of at most 1e-5 keeps
    // its raw normal, which avoids dividing by almost zero.
    vec2 N(-along.y, along.x);
    if (const float length = Length(along); length > 1e-5f)
        N = N / length;

    // Slots: side A (the first corner) fills Q[3], side B Q[1]; each side's bit in the state.
    std::uint32_t* const slot[2] = {&Q[3], &Q[1]};
    const std::uint32_t bit[2] = {2u, 1u};
    // A set bit means that the front neighbour at that end serves as the side itself, so nothing
    // has to be searched or built there.
    for (int side = 0; side < 2; ++side) {
        if ((EdgeRef(e).state & bit[side]) != 0)
            *slot[side] = G[side];
    }
    // Counted once, before any swap or split below, and used for the parity tests of both sides.
    const std::uint32_t c = FrontLoopLength(e, true);

    // Side A goes first, so side B can already see what stands in Q[3].
    for (int side = 0; side < 2; ++side) {
        if (*slot[side] != kQuadNone)
            continue;
        const std::uint32_t K = corners[side];
        const vec2 at = Position(K);
        const vec2 P = at + N;

        // Closing onto the other side's edge when that closes a loop of its own.
        const std::uint32_t R = *slot[1 - side];
        // R is the side already settled at the other corner and S its far end. The test needs both
        // a classified base and such a side.
        if (EdgeRef(e).state != 0 && R != kQuadNone && CommonVertex(e, R) != kQuadNone) {
            const std::uint32_t S = EdgeRef(R).OtherVertex(CommonVertex(e, R));
            for (std::uint32_t V : GetVertex(K).edges) {
                if (V == e || IsEdgeEnclosed(V))
                    continue;
                const std::uint32_t W = EdgeRef(V).OtherVertex(K);
                if (!IsFrontVertex(W))
                    continue;
                const std::uint32_t KW[2] = {K, W};
                // The limited count gives none beyond three edges. Exactly three front edges from
                // K to W make, together with V, a loop of four that can be filled by one quad.
                const std::uint32_t k = CountFrontEdgesBetween(KW, e, false);
                // An edge E from S to W means that e, R, E and V already form a ring of four. It
                // is of use only while no single face borders all four, since otherwise that quad
                // exists already.
                const std::uint32_t E = FindEdge(S, W);
                if ((c != kQuadNone && c % 2 == 0 && k == 3) ||
                    (E != kQuadNone && CommonFace(e, E, V, R) == kQuadNone)) {
                    *slot[side] = V;
                    break;
                }
            }
            if (*slot[side] != kQuadNone)
                continue;
        }

        // The existing edge best aligned with the normal, taken when it is close enough.
        std::uint32_t best = kQuadNone;
        // Larger than any angle, so when every edge at K is skipped, best stays none and the
        // alignment test below fails.
        float w = 10000000.f;
        for (std::uint32_t b : GetVertex(K).edges) {
            if (b == e || IsEdgeEnclosed(b))
                continue;
            // The angle is unsigned, so leaning to either side of the normal counts the same. It
            // is taken at K between the edge and the point one normal ahead.
            const float angle = AngleAtPoint(at, Position(EdgeRef(b).OtherVertex(K)), P);
            if (angle < w) {
                w = angle;
                best = b;
            }
        }
        // A tenth of pi is 18 degrees; within it the mesh is left as it is.
        if (w <= kQuadTenthPi) {
            *slot[side] = best;
            continue;
        }

        // Otherwise an edge is made along the normal ray, by a swap or a split of the edge it
        // crosses in one of K's triangles.
        const vec2 far = at + 10000.f * N;
        // The ray is treated as a segment of finite length because the intersection tests take two
        // end points.
        std::uint32_t face = kQuadNone;
        std::uint32_t crossSide = 0;
        for (std::uint32_t f : GetVertex(K).faces) {
            if (f >= faces.size() || faces[f].IsQuad() || !faces[f].IsTriangle())
                continue;
            const int d = CornerOf(faces[f], K);
            if (d < 0)
                continue;
            // Sides d and d + 2 touch corner d, so d + 1 is the side opposite K: for corner 2 that
            // is side 0, between corners 0 and 1.
            const std::uint32_t x = faces[f].e[(d + 1) % 3];
            if (SegmentsCrossInside(at, far, Position(EdgeRef(x).v[0]), Position(EdgeRef(x).v[1]))) {
                face = f;
                crossSide = static_cast<std::uint32_t>((d + 1) % 3);
                break;
            }
        }
        // The ray crosses no triangle side opposite K cleanly. The whole base is given up, even
        // when the other side was already found.
        if (face == kQuadNone) {
            fail();
            return;
        }
        const std::uint32_t x = faces[face].e[crossSide];
        vec2 X = at;
        IntersectSegments(at, far, Position(EdgeRef(x).v[0]), Position(EdgeRef(x).v[1]), X);
        // A swap is tried before a split because it adds no vertex. It turns x into the edge from
        // K to z, the corner of the far triangle that is not on x.
        const std::uint32_t F = FaceAcross(face, crossSide);
        if (F != kQuadNone && F < faces.size() && faces[F].IsTriangle()) {
            std::uint32_t z = kQuadNone;
            for (int k = 0; k < 3; ++k) {
                if (faces[F].v[k] != EdgeRef(x).v[0] && faces[F].v[k] != EdgeRef(x).v[1])
                    z = faces[F].v[k];
            }
            // SwapEdge changes the mesh, so it stands last and runs only when z is near enough:
            // with a reference length of 2, within 2.4 of K.
            if (z != kQuadNone && DistanceBetween(at, Position(z)) <= kLongSide * referenceLength && SwapEdge(x)) {
                if (w <= AngleAtPoint(at, Position(z), P)) {
                    SwapEdge(x); // no better aligned than the best existing edge: back again
                } else {
                    *slot[side] = x;
                    continue;
                }
            }
        }
        *slot[side] = kQuadNone;
        // When x is the edge already chosen as Q[3], a split would cut that side apart, so side B
        // leaves it whole and goes on to the fallbacks.
        if (!(side == 1 && x == Q[3])) {
            // Splitting where the ray meets x makes the new edge from K run along the normal.
            const float p[2] = {X.x, X.y};
            *slot[side] = SplitEdge(K, x, p);
        }
        if (*slot[side] != kQuadNone)
            continue;
        // A front edge straight ahead may serve as the top. FindSideEdgesToTop then fills both
        // sides and Q[2] together, and the length and parity checks below are skipped.
        if (IsFrontEdge(x) && FindSideEdgesToTop(corners, x, Q))
            return;
        *slot[side] = best;
        // The best aligned edge is the last resort, however far it leans. If it is a front edge,
        // its bit is recorded so that the choice below does not pick it for splitting.
        if (best != kQuadNone && IsFrontEdge(best))
            EdgeRef(e).state |= bit[side];
    }

    // Every edge at a corner was enclosed and nothing could be split: there is no quad here.
    if (Q[1] == kQuadNone || Q[3] == kQuadNone) {
        fail();
        return;
    }
    // Front edges pass at any length; the limit of 1.2 reference lengths applies to inner edges
    // only.
    auto shortEnough = [this](std::uint32_t s) {
        return IsFrontEdge(s) || static_cast<double>(EdgeLength(s)) <= kLongSide * referenceLength;
    };
    // Sides that share a vertex would enclose a triangle and leave no room for a top edge.
    if (CommonVertex(Q[1], Q[3]) == kQuadNone && SideEdgeAcceptable(e, Q[1], c) && SideEdgeAcceptable(e, Q[3], c) &&
        shortEnough(Q[1]) && shortEnough(Q[3]))
        return;
    // Read again because the loop above may have set bits. With both bits set, both sides belong
    // to the front and neither may be split.
    const std::uint32_t state = EdgeRef(e).state;
    if (state == 3) {
        fail();
        return;
    }
    // The side that does not come from the front is split: Q[3] in state 1, Q[1] in state 2. In
    // state 0 it is the longer one, and Q[3] on a tie.
    std::uint32_t* split = &Q[1];
    if (state == 1 || (state == 0 && EdgeLength(Q[3]) >= EdgeLength(Q[1])))
        split = &Q[3];
    const std::uint32_t corner = CommonVertex(e, *split);
    // The half next to the base's corner becomes the side, so one of 1.6 reference lengths shrinks
    // to 0.8. A refused split leaves the slot none, which the caller has to cope with.
    const vec2 middle = Midpoint(Position(EdgeRef(*split).v[0]), Position(EdgeRef(*split).v[1]));
    const float p[2] = {middle.x, middle.y};
    *split = corner == kQuadNone ? kQuadNone : SplitEdge(corner, *split, p);
}

std::uint32_t MeshQuad::FindSeamNeighbour(std::uint32_t e)
{
    // Only an edge with exactly one state bit is considered. Boundary edges are passed over below,
    // because sewing would move the outline.
    const std::uint32_t state = EdgeRef(e).state;
    if (state == 0 || state == 3)
        return kQuadNone;
    const FrontSide s{e, FrontTriangle(e)};
    if (s.face == kQuadNone)
        return kQuadNone;
    for (int side = 0; side < 2; ++side) {
        const std::uint32_t n = NextFrontEdge(s, side).edge;
        if (n == kQuadNone || n == e || IsBoundaryEdge(e) || IsBoundaryEdge(n))
            continue;
        // The turn has to pass through the unmeshed triangles: counter-clockwise at the start of
        // e, clockwise at its end.
        if (FrontAngle(e, n, side == 0) <= kQuadTenthPi)
            return n;
    }
    return kQuadNone;
}

std::uint32_t MeshQuad::FindTransitionNeighbour(std::uint32_t e)
{
    const std::uint32_t state = EdgeRef(e).state;
    if (state != 1 && state != 2)
        return kQuadNone;
    const FrontSide s{e, FrontTriangle(e)};
    if (s.face == kQuadNone)
        return kQuadNone;
    // The neighbour is taken at the end whose state bit is set: 2 stands for the start, 1 for the
    // end.
    const std::uint32_t n = NextFrontEdge(s, state == 2 ? 0 : 1).edge;
    if (n == kQuadNone || n == e || IsBoundaryEdge(e) || IsBoundaryEdge(n))
        return kQuadNone;
    const float d = EdgeLength(e);
    const float f = EdgeLength(n);
    const float r = referenceLength;
    // The edges are compared with each other, then each with the reference length. Lengths 4 and 2
    // fail the first test (4 < 5), but with a reference length of 1.5 the longer one still
    // qualifies, as 4 >= 3.75.
    if (d >= kTransitionRatio * f || f >= kTransitionRatio * d || d >= kTransitionRatio * r ||
        f >= kTransitionRatio * r)
        return n;
    return kQuadNone;
}

// ---------------------------------------------------------------------------------------------
// Transitions

namespace {

// The quad behind the long edge a, on the side away from the corner triangle.
std::uint32_t QuadBehind(const std::vector<QuadFace>& faces, const QuadEdge& a)
{
    // Takes whichever face is not a triangle, preferring f[0]. The result can still be none or a
    // dead face, so callers check it.
    const std::uint32_t first = a.f[0];
    const bool firstIsTriangle = first < faces.size() && faces[first].IsTriangle();
    return firstIsTriangle ? a.f[1] : first;
}

} // namespace

bool MeshQuad::TryTransitionSeam(std::uint32_t a, std::uint32_t b)
{
    // Has to come first: it makes the single triangle between a and b that TransitionSeam then
    // reshapes.
    if (CloseTriangleAt(a, b) == kQuadNone)
        return false;
    const std::uint32_t Q = QuadBehind(faces, EdgeRef(a));
    if (!vlAssert(Q < faces.size() && faces[Q].IsQuad(), __FILE__, __LINE__))
        return false;
    const std::uint32_t c = CommonVertex(a, b);
    const std::uint32_t p = EdgeRef(a).OtherVertex(c);
    const int k = CornerOf(faces[Q], c);
    if (!vlAssert(k >= 0, __FILE__, __LINE__))
        return false;
    // Corner c has two neighbours in the quad, p along a and one other. With k = 0 and p at corner
    // 1, e is corner 3.
    const std::uint32_t after = faces[Q].v[(k + 1) % 4];
    const std::uint32_t e = after == p ? faces[Q].v[(k + 3) % 4] : after;
    // With a straight or reflex angle at c, the cut from e to the middle of a would not lie inside
    // the quad. The negated comparison also refuses an angle that is not a number.
    if (!(CornerAngle(Q, static_cast<std::uint32_t>(k)) < kQuadPi))
        return false;
    TransitionSeam(a, b, e);
    return true;
}

void MeshQuad::TransitionSeam(std::uint32_t a, std::uint32_t b, std::uint32_t e)
{
    // Before: triangle T = c, p, z and quad Q with side c-p. V is put in the middle of a and c is
    // cut off: T becomes V, p, z, Q gets V in place of c, and the new quad F takes c, z, V, e.
    // With a of length 4 and b of length 2, the front afterwards has a of length 2.
    const std::uint32_t c = CommonVertex(a, b);
    const std::uint32_t p = EdgeRef(a).OtherVertex(c);
    const std::uint32_t z = EdgeRef(b).OtherVertex(c);
    const std::uint32_t Q = QuadBehind(faces, EdgeRef(a));
    const std::uint32_t T = EdgeRef(a).OtherFace(Q);
    const std::uint32_t ce = FindEdgeUnchecked(c, e);
    if (!vlAssert(c != kQuadNone && T < faces.size() && faces[T].IsTriangle() && Q < faces.size() &&
                      faces[Q].IsQuad() && ce != kQuadNone,
                  __FILE__, __LINE__))
        return;
    // Indices are reserved before anything is appended, so the links can be written first. The
    // push_back order further down must match these numbers.
    const auto V = static_cast<std::uint32_t>(vertices.size());
    const auto E1 = static_cast<std::uint32_t>(edges.size());
    const std::uint32_t E2 = E1 + 1;
    const auto F = static_cast<std::uint32_t>(faces.size());

    QuadVertex middle;
    const vec2 m = Midpoint(Position(c), Position(p));
    middle.pos[0] = m.x;
    middle.pos[1] = m.y;
    for (std::uint32_t g : {a, E1, E2})
        middle.AddEdge(g);
    for (std::uint32_t f : {T, Q, F})
        middle.AddFace(f);

    QuadEdge toShort; // z - V, the new front edge
    toShort.v[0] = z;
    toShort.v[1] = V;
    toShort.f[0] = T;
    toShort.f[1] = F;
    // The new edge takes b's place on the front and therefore its level.
    toShort.level = EdgeRef(b).level;
    QuadEdge toCorner; // e - V
    toCorner.v[0] = e;
    toCorner.v[1] = V;
    toCorner.f[0] = Q;
    toCorner.f[1] = F;

    QuadFace quad;
    // If Q passes a from c to p, T passes b from c to z, and F must do so as well to stay
    // counter-clockwise. Otherwise the same corners and sides are listed in reverse.
    const bool aRunsToP = FaceInto(p, a) == Q;
    const std::uint32_t corners[4] = {c, aRunsToP ? z : e, V, aRunsToP ? e : z};
    const std::uint32_t sides[4] = {aRunsToP ? b : ce, aRunsToP ? E1 : E2, aRunsToP ? E2 : E1, aRunsToP ? ce : b};
    for (int k = 0; k < 4; ++k) {
        quad.v[k] = corners[k];
        quad.e[k] = sides[k];
    }

    // Only b, its edge to e, and F remain at c. The sets of p need no change, since p keeps a, T
    // and Q.
    vertices[c].edges.erase(a);
    vertices[c].faces.erase(T);
    vertices[c].faces.erase(Q);
    vertices[c].AddFace(F);
    vertices[z].AddEdge(E1);
    vertices[z].AddFace(F);
    vertices[e].AddEdge(E2);
    vertices[e].AddFace(F);

    // Edge a keeps its index and both faces and only swaps its end c for V. This reference must
    // not be used after the push_backs below, which may reallocate the array.
    QuadEdge& longEdge = EdgeRef(a);
    longEdge.v[0] = std::min(p, V);
    longEdge.v[1] = std::max(p, V);
    EdgeRef(b).ReplaceFace(T, F);
    EdgeRef(ce).ReplaceFace(Q, F);
    faces[T].ReplaceVertex(c, V);
    faces[Q].ReplaceVertex(c, V);
    faces[T].ReplaceEdge(b, E1);
    faces[Q].ReplaceEdge(ce, E2);

    vertices.push_back(middle);
    edges.push_back(toShort);
    edges.push_back(toCorner);
    faces.push_back(quad);

    // E1 needs its place on the front before its neighbours are looked up and its state is set.
    // Edge b now has F where T was, so it leaves; the neighbours are classified again because
    // their front angles changed.
    PushFrontEdge(E1);
    const FrontSide s{E1, T};
    const std::uint32_t before = NextFrontEdge(s, 0).edge;
    const std::uint32_t after = NextFrontEdge(s, 1).edge;
    RemoveFromFront(b);
    UpdateFrontState(E1);
    for (std::uint32_t g : {before, after}) {
        if (g != kQuadNone)
            UpdateFrontState(g);
    }
}

bool MeshQuad::TryTransitionSplit(std::uint32_t a, std::uint32_t b)
{
    if (CloseTriangleAt(a, b) == kQuadNone)
        return false;
    const std::uint32_t Q = QuadBehind(faces, EdgeRef(a));
    if (!vlAssert(Q < faces.size() && faces[Q].IsQuad(), __FILE__, __LINE__))
        return false;
    const int k = CornerOf(faces[Q], CommonVertex(a, b));
    if (!vlAssert(k >= 0, __FILE__, __LINE__))
        return false;
    // These are the two corners beside c. If either is straight or reflex, the diagonal from c to
    // the opposite corner, whose middle becomes a vertex, does not run inside the quad.
    if (!(CornerAngle(Q, static_cast<std::uint32_t>((k + 1) % 4)) < kQuadPi) ||
        !(CornerAngle(Q, static_cast<std::uint32_t>((k + 3) % 4)) < kQuadPi))
        return false;
    TransitionSplit(a, b);
    return true;
}

void MeshQuad::TransitionSplit(std::uint32_t a, std::uint32_t b)
{
    // M1 halves a, M2 halves the diagonal c-o of Q. Quad F0 = c, z, M1, M2 and quad F1 = M1, p, o,
    // M2 are added, Q keeps its area beyond the diagonal with M2 in place of p, and T becomes M1,
    // p, z.
    const std::uint32_t c = CommonVertex(a, b);
    if (!vlAssert(c != kQuadNone, __FILE__, __LINE__))
        return;
    const std::uint32_t p = EdgeRef(a).OtherVertex(c);
    const std::uint32_t z = EdgeRef(b).OtherVertex(c);
    const std::uint32_t T = FrontTriangle(a);
    const std::uint32_t Q = EdgeRef(a).OtherFace(T);
    if (!vlAssert(p != kQuadNone && z != kQuadNone && T < faces.size() && faces[T].IsTriangle() && Q < faces.size() &&
                      faces[Q].IsQuad(),
                  __FILE__, __LINE__))
        return;
    const int k = CornerOf(faces[Q], c);
    if (!vlAssert(k >= 0, __FILE__, __LINE__))
        return;
    const std::uint32_t o = faces[Q].v[(k + 2) % 4];
    const std::uint32_t po = FindEdgeUnchecked(p, o);
    if (!vlAssert(po != kQuadNone, __FILE__, __LINE__))
        return;

    // As in TransitionSeam, the numbers are fixed in advance: newEdges must list E0 to E3 in this
    // order, and F0 must be appended before F1.
    const auto M1 = static_cast<std::uint32_t>(vertices.size());
    const std::uint32_t M2 = M1 + 1;
    const auto E0 = static_cast<std::uint32_t>(edges.size());
    const std::uint32_t E1 = E0 + 1, E2 = E0 + 2, E3 = E0 + 3;
    const auto F0 = static_cast<std::uint32_t>(faces.size());
    const std::uint32_t F1 = F0 + 1;

    auto vertexAt = [](const vec2& at, std::initializer_list<std::uint32_t> around,
                       std::initializer_list<std::uint32_t> touching) {
        QuadVertex vertex;
        vertex.pos[0] = at.x;
        vertex.pos[1] = at.y;
        for (std::uint32_t g : around)
            vertex.AddEdge(g);
        for (std::uint32_t f : touching)
            vertex.AddFace(f);
        return vertex;
    };
    const QuadVertex middleOfA = vertexAt(Midpoint(Position(c), Position(p)), {a, E0, E1}, {T, F0, F1});
    const QuadVertex middleOfDiagonal = vertexAt(Midpoint(Position(c), Position(o)), {E1, E2, E3}, {Q, F0, F1});

    auto edgeOf = [](std::uint32_t v0, std::uint32_t v1, std::uint32_t f0, std::uint32_t f1) {
        QuadEdge edge;
        edge.v[0] = v0;
        edge.v[1] = v1;
        edge.f[0] = f0;
        edge.f[1] = f1;
        return edge;
    };
    QuadEdge front = edgeOf(z, M1, T, F0);
    // Of the four new edges only this one lies on the front; the other three have quads on both
    // sides.
    front.level = EdgeRef(b).level;
    const QuadEdge newEdges[4] = {front, edgeOf(M1, M2, F0, F1), edgeOf(c, M2, Q, F0), edgeOf(o, M2, Q, F1)};

    // Decides the winding of both new quads: the two listings name the same corners and sides in
    // opposite order.
    const bool aRunsFromC = FaceOutOf(c, a) == Q;
    auto quadOf = [](const std::uint32_t(&corners)[4], const std::uint32_t(&sides)[4]) {
        QuadFace face;
        for (int i = 0; i < 4; ++i) {
            face.v[i] = corners[i];
            face.e[i] = sides[i];
        }
        return face;
    };
    const QuadFace corner =
        aRunsFromC ? quadOf({c, z, M1, M2}, {b, E0, E1, E2}) : quadOf({c, M2, M1, z}, {E2, E1, E0, b});
    const QuadFace outer =
        aRunsFromC ? quadOf({M1, p, o, M2}, {a, po, E3, E1}) : quadOf({M1, M2, o, p}, {E1, E3, po, a});

    // Here c and o keep Q, while p gives it up for F1. Corner c loses a and T, because a now
    // starts at M1.
    vertices[z].AddEdge(E0);
    vertices[z].AddFace(F0);
    vertices[c].edges.erase(a);
    vertices[c].faces.erase(T);
    vertices[c].AddEdge(E2);
    vertices[c].AddFace(F0);
    vertices[o].AddEdge(E3);
    vertices[o].AddFace(F1);
    vertices[p].faces.erase(Q);
    vertices[p].AddFace(F1);

    EdgeRef(b).ReplaceFace(T, F0);
    QuadEdge& longEdge = EdgeRef(a);
    longEdge.ReplaceFace(Q, F1);
    longEdge.v[0] = std::min(p, M1);
    longEdge.v[1] = std::max(p, M1);
    EdgeRef(po).ReplaceFace(Q, F1);
    faces[T].ReplaceVertex(c, M1);
    faces[T].ReplaceEdge(b, E0);
    // p, a and the side p-o pass to F1; M2 and the halves E2 and E3 of the diagonal take their
    // places in Q.
    faces[Q].ReplaceVertex(p, M2);
    faces[Q].ReplaceEdge(a, E2);
    faces[Q].ReplaceEdge(po, E3);

    vertices.push_back(middleOfA);
    vertices.push_back(middleOfDiagonal);
    edges.insert(edges.end(), std::begin(newEdges), std::end(newEdges));
    faces.push_back(corner);
    faces.push_back(outer);

    PushFrontEdge(E0);
    const FrontSide s{E0, T};
    const std::uint32_t before = NextFrontEdge(s, 0).edge;
    const std::uint32_t after = NextFrontEdge(s, 1).edge;
    QuadEdge& shortEdge = EdgeRef(b);
    // Clearing the level ends b's membership of the front, and UpdateFrontHeap then takes it out
    // of the heap.
    shortEdge.level = kQuadNone;
    shortEdge.state = 0;
    UpdateFrontHeap(b);
    UpdateFrontState(E0);
    for (std::uint32_t g : {before, after}) {
        if (g != kQuadNone)
            UpdateFrontState(g);
    }
}

// ---------------------------------------------------------------------------------------------
// The main loop

std::uint32_t MeshQuad::AdvanceFront()
{
    if (frontHeap.empty())
        return kQuadNone;
    // The first edge is only looked at here, not popped: SmoothLayer classifies the whole front
    // again and may change the order, so the top is read a second time afterwards.
    std::uint32_t e = frontHeap.front();
    if (EdgeRef(e).level != kQuadNone && EdgeRef(e).level > currentLevel) {
        SmoothLayer();
        e = frontHeap.front();
    }
    if (EdgeRef(e).level != kQuadNone)
        currentLevel = EdgeRef(e).level;
    // Popping takes e out of the heap but leaves its level, so it still counts as a front edge
    // during the step. An entry whose level is none has already left the front and is dropped.
    PopFrontEdge();
    if (EdgeRef(e).level == kQuadNone)
        return kQuadNone;

    // Small loops go first, since a loop of three or four edges has to be closed as a whole. The
    // second try is worthwhile only when cleaning removed a vertex.
    if (CloseSmallLoop(e))
        return e;
    if (CleanAroundEdge(e) && CloseSmallLoop(e))
        return e;

    // Removing a vertex near one edge can lower the valence of one near the other, so both are
    // repeated until neither changes. Each success removes a vertex, which ends the loop.
    auto cleanBoth = [this, e](std::uint32_t n) {
        for (;;) {
            const bool first = CleanAroundEdge(n);
            const bool second = CleanAroundEdge(e);
            if (!first && !second)
                return;
        }
    };
    bool ok = false;
    bool transition = false;
    if (const std::uint32_t n = FindSeamNeighbour(e); n != kQuadNone) {
        cleanBoth(n);
        // The longer edge is passed first, as that is the one to be halved. Lengths 4 and 1.5 call
        // for a transition (4 >= 3), while 2.5 and 1.5 are sewn directly.
        const float d = EdgeLength(e);
        const float f = EdgeLength(n);
        transition = true;
        if (d >= 2.f * f)
            ok = TryTransitionSeam(e, n);
        else if (0.5 * f >= static_cast<double>(d))
            ok = TryTransitionSeam(n, e);
        else
            ok = Seam(e, n);
    } else if (const std::uint32_t m = FindTransitionNeighbour(e); m != kQuadNone) {
        cleanBoth(m);
        const float d = EdgeLength(e);
        const float f = EdgeLength(m);
        transition = true;
        // The first argument is again the edge to be halved. The last branch serves a neighbour
        // that is long only against the reference length.
        if (d >= kTransitionRatio * f)
            ok = TryTransitionSplit(e, m);
        else if (f >= kTransitionRatio * d)
            ok = TryTransitionSplit(m, e);
        else if (d >= kTransitionRatio * referenceLength)
            ok = TryTransitionSplit(e, m);
        else
            ok = TryTransitionSplit(m, e);
    } else {
        std::uint32_t Q[4] = {e, kQuadNone, kQuadNone, kQuadNone};
        SelectSideEdges(Q);
        // Q[2] is already set when SelectSideEdges found a front edge as top; otherwise the top
        // has to be recovered. Swaps and splits made on the way stay in the mesh even if no quad
        // results.
        if (Q[2] != kQuadNone || RecoverTopEdge(Q)) {
            if (const std::uint32_t q = FormQuad(Q); q != kQuadNone) {
                // The front is brought up to date first, because the smoothing that follows
                // depends on which vertices and edges lie on it.
                UpdateFront(Q);
                SmoothNewQuad(q);
                SmoothAfterQuad();
                ok = true;
            }
        }
    }

    if (ok) {
        // A transition leaves the shortened long edge on the front in front of its triangle; when
        // that is the edge this step took off the heap, it goes back so that it is built on later.
        if (transition && IsFrontEdge(e) && EdgeRef(e).heapPos == kQuadNone && FrontTriangle(e) != kQuadNone) {
            PushFrontEdge(e);
            UpdateFrontState(e);
        }
        return e;
    }
    // Steps append edges, so the counters grow on demand and new ones start at zero. Failures one
    // to seven put the edge back a level later; the eighth leaves it out of the heap. Edges put
    // off by CloseSmallLoop return earlier and do not reach this counter.
    if (postponements.size() < edges.size())
        postponements.resize(edges.size(), 0);
    // An edge that keeps failing stays on the front, so that the front's loops stay closed, but
    // is no longer tried.
    if (++postponements[e] < kMaxPostponements)
        PostponeFrontEdge(e);
    return e;
}

void MeshQuad::AdvanceWholeFront()
{
    // Each edge is tried at most kMaxPostponements times; the budget only guards against a front
    // that keeps making new edges without closing.
    const std::size_t budget = 64 * edges.size() + 1024;
    // The budget is fixed from the edge count at the start: 100 edges allow 7424 steps, however
    // many are added later. The returned edge is ignored, since none may only mean that a stale
    // entry was dropped.
    for (std::size_t step = 0; !frontHeap.empty() && step < budget; ++step)
        AdvanceFront();
}

} // namespace Velira
