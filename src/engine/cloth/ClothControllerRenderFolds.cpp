// Render folds: an internal line drawn as a crease. The render shape already holds a duplicate of
// every mesh point of every internal line; along each creased segment the triangles on one side of
// the line use the duplicates, so that the normals of the two sides are computed apart and the
// surface shows a sharp fold where both vertices share one position.

#include "engine/cloth/ClothController.h"

#include "engine/core/Assert.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Velira {

namespace detail_clothcontrollerrenderfolds {

// Marks a vertex that lies on no internal line and so has no duplicate; Write then falls back to
// the vertex itself.
constexpr quint32 kNoDuplicate = 0xffffffffu;

// A null line yields a shared empty list, so callers can hold the reference and treat such a line
// like one with too few points.
const std::vector<quint32>& FoldPoints(const Line* line)
{
    static const std::vector<quint32> none;
    return line != nullptr ? line->m_MeshPointIndexes : none;
}

// Flag j + 1 belongs to the segment from point j to point j + 1. A line with fewer flags than
// points counts as uncreased beyond its last flag.
bool Creased(const Line& line, std::size_t flag)
{
    return flag < line.m_MeshPointFlags.size() && line.m_MeshPointFlags[flag];
}

// The callers take the result as a directed angle in degrees from u to w, so the order of the
// arguments matters: below 180 is one side of u, above it the other.
float AngleFrom(vec2 u, vec2 w)
{
    return GetAngleBetween2D(u, w);
}

// The render shape's index lists of one pattern and how a corner is rewritten.
class FoldWriter
{
public:
    // Holds references to the shape and the pattern, so it must not outlive them. The caller sets
    // twoSided before the first Write.
    FoldWriter(Shape& shape, const Pattern& pattern, quint32 frontVertexCount)
        : shape(shape), pattern(pattern), F(frontVertexCount)
    {
        const std::vector<quint32>& own = pattern.GetTriangleIndices();
        // Neighbour searches run on this copy of the piece's own triangles. Corners already
        // rewritten to duplicates in the render shape therefore still answer to their mesh vertex.
        triangles.assign(own.begin(), own.begin() + std::min<std::size_t>(own.size(), 3 * pattern.GetTriangleCount()));
        vertexTriangles.resize(pattern.GetVertexCount());
        for (std::size_t t = 0; 3 * t + 2 < triangles.size(); ++t) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (triangles[3 * t + c] < vertexTriangles.size())
                    vertexTriangles[triangles[3 * t + c]].push_back(static_cast<quint32>(t));
            }
        }
        BuildDuplicates();
    }

    // Corner s of triangle t takes the vertex's duplicate (fold) or the vertex itself.
    void Write(quint32 t, int s, quint32 vertex, bool fold)
    {
        // With fold false the corner gets its mesh vertex back, so the same walk over a line that
        // makes a crease also removes it.
        const quint32 value =
            fold && vertex < duplicates.size() && duplicates[vertex] != kNoDuplicate ? duplicates[vertex] : vertex;
        SetIndex(0, 3 * t + static_cast<quint32>(s), value);
        if (shape.meshes.size() > 1 && IsTwoSidedShape()) {
            // The back list holds each triangle with corners 1 and 2 exchanged and its vertices F
            // higher. Corner 1 of triangle 4 is slot 13 in the front list and slot 14 in the back
            // list.
            const quint32 mirrored = s == 0 ? 3 * t : (s == 1 ? 3 * t + 2 : 3 * t + 1);
            SetIndex(1, mirrored, value + F);
        }
    }
    void Finish()
    {
        // Runs after the last Write of a piece, because the normals have to follow the rewritten
        // indices.
        for (IndexedMesh* mesh : shape.meshes) {
            if (mesh != nullptr)
                mesh->MarkBuffersDirty();
        }
        shape.ComputeNormals(true, true);
    }

    quint32 Corner(quint32 t, int c) const { return triangles[3 * t + static_cast<quint32>(c)]; }
    bool Uses(quint32 t, quint32 v) const { return Corner(t, 0) == v || Corner(t, 1) == v || Corner(t, 2) == v; }
    int CornerOf(quint32 t, quint32 v) const
    {
        for (int c = 0; c < 3; ++c) {
            if (Corner(t, c) == v)
                return c;
        }
        return -1;
    }
    // Two neighbouring triangles of the same winding run along their common edge in opposite
    // directions, so p to q matches only the one on one side of the line.
    bool HasDirectedEdge(quint32 t, quint32 p, quint32 q) const
    {
        for (int c = 0; c < 3; ++c) {
            if (Corner(t, c) == p && Corner(t, (c + 1) % 3) == q)
                return true;
        }
        return false;
    }
    // The triangles using a or b, each once, ascending.
    std::vector<quint32> Gather(quint32 a, quint32 b) const
    {
        // A triangle that uses both a and b is listed under each of them; the set keeps it once.
        std::set<quint32> found;
        for (quint32 v : {a, b}) {
            if (v < vertexTriangles.size())
                found.insert(vertexTriangles[v].begin(), vertexTriangles[v].end());
        }
        return {found.begin(), found.end()};
    }
    // Flat pattern positions: the sides of a line are told apart in the pattern plane, whatever
    // the draped shape looks like.
    vec2 Position(quint32 v) const { return v < pattern.positions.size() ? pattern.positions[v] : vec2(); }

private:
    bool IsTwoSidedShape() const { return twoSided; }
    void SetIndex(std::size_t list, quint32 slot, quint32 value)
    {
        IndexedMesh* mesh = list < shape.meshes.size() ? shape.meshes[list] : nullptr;
        if (mesh == nullptr || slot >= mesh->indexCount || mesh->positionIndices == nullptr)
            return;
        mesh->positionIndices[slot] = value;
        // A texture coordinate list may be the position list itself, which is already written;
        // separate lists must follow, or the corner would take the coordinates of another vertex.
        for (unsigned int* indices : mesh->texCoordIndices) {
            if (indices != nullptr && indices != mesh->positionIndices)
                indices[slot] = value;
        }
    }
    // In the order the render shape appended them: internal shapes in order (holes skipped),
    // lines of two mesh points or more, every point but the last, then the last unless the next
    // line starts with it. A vertex on two lines keeps the later number.
    void BuildDuplicates()
    {
        duplicates.assign(pattern.GetVertexCount(), kNoDuplicate);
        quint32 next = pattern.GetVertexCount();
        for (const Shape2D* internal : pattern.InternalShapes) {
            if (internal == nullptr || internal->m_IsHole)
                continue;
            const LineList& lines = internal->m_LineList;
            for (std::size_t l = 0; l < lines.size(); ++l) {
                const std::vector<quint32>& points = FoldPoints(lines[l]);
                if (points.size() < 2)
                    continue;
                for (std::size_t k = 0; k + 1 < points.size(); ++k)
                    Assign(points[k], next++);
                // The last line looks at the first, and a single line looks at itself, so a closed
                // outline does not number its joint twice.
                const std::vector<quint32>& following = FoldPoints(lines[(l + 1) % lines.size()]);
                if (following.empty() || following.front() != points.back())
                    Assign(points.back(), next++);
            }
        }
    }
    void Assign(quint32 vertex, quint32 duplicate)
    {
        if (vertex < duplicates.size())
            duplicates[vertex] = duplicate;
    }

public:
    bool twoSided = false;

private:
    Shape& shape;
    const Pattern& pattern;
    quint32 F;
    std::vector<quint32> triangles;
    std::vector<std::vector<quint32>> vertexTriangles;
    std::vector<quint32> duplicates;
};

} // namespace detail_clothcontrollerrenderfolds

// Applies the current fold settings to render shapes that already exist, without building them
// again.
void ClothController::RefreshRenderFolds(const std::vector<Pattern*>& list)
{
    // Only this controller's pieces; one whose render shape is not built yet gets its folds when it
    // is.
    PatternList shown;
    for (Pattern* pattern : list)
        if (IndexOfPattern(pattern) >= 0 && pattern->matShape != nullptr && pattern->matShape->shape != nullptr)
            shown.push_back(pattern);
    ApplyRenderFolds(shown);
}

// Each creased segment a to b is handled in three steps: the triangle on the edge itself, the fan
// of triangles around a, and, where the crease stops, the fan around b. Curved pieces are left
// out.
void ClothController::ApplyRenderFolds(PatternList& list)
{
    using namespace detail_clothcontrollerrenderfolds;
    for (Pattern* pattern : list) {
        if (pattern == nullptr || IsCurved(pattern))
            continue;
        if (!vlAssert(pattern->matShape != nullptr && pattern->matShape->shape != nullptr, __FILE__, __LINE__))
            continue;
        Shape& shape = *pattern->matShape->shape;
        FoldWriter writer(shape, *pattern, CountFrontVertices(*pattern));
        writer.twoSided = IsTwoSided(*pattern);
        for (const Shape2D* internal : pattern->InternalShapes) {
            if (internal == nullptr || internal->m_IsHole)
                continue;
            const bool fold = internal->GetRenderFold();
            const LineList& lines = internal->m_LineList;
            const bool closed = lines.IsClosed();
            // Carries over from one line of the shape to the next, so that a crease running
            // through a joint is treated as one run.
            bool previousCreased = false;
            for (std::size_t l = 0; l < lines.size(); ++l) {
                const Line* line = lines[l];
                const std::vector<quint32>& points = FoldPoints(line);
                if (points.size() < 2)
                    continue;
                for (std::size_t j = 0; j + 1 < points.size(); ++j) {
                    if (!Creased(*line, j + 1)) {
                        previousCreased = false;
                        continue;
                    }
                    const quint32 a = points[j];
                    const quint32 b = points[j + 1];
                    const std::vector<quint32> gathered = writer.Gather(a, b);
                    // The triangles on the line's left, across the edge itself.
                    for (quint32 t : gathered) {
                        if (writer.HasDirectedEdge(t, a, b)) {
                            writer.Write(t, writer.CornerOf(t, a), a, fold);
                            writer.Write(t, writer.CornerOf(t, b), b, fold);
                        }
                    }
                    // The fan at a, between the outgoing and the incoming direction.
                    bool hasBefore = true;
                    quint32 before = 0;
                    if (j > 0) {
                        before = points[j - 1];
                    } else if (l > 0 || closed) {
                        // At the first point of a line the incoming direction comes from the line
                        // before it. If that line has the points 3, 8, 12 and this one starts at
                        // 12, before is 8. Only a closed list wraps from its first line to its
                        // last.
                        const std::vector<quint32>& prior = FoldPoints(lines[l > 0 ? l - 1 : lines.size() - 1]);
                        hasBefore = prior.size() >= 2;
                        if (hasBefore)
                            before = prior[prior.size() - 2];
                    } else {
                        hasBefore = false;
                    }
                    const vec2 pa = writer.Position(a);
                    vec2 toNext = writer.Position(b) - pa;
                    // Without a previous point the line is thought to come in straight, which
                    // makes the opening 180 degrees, half of the plane around a.
                    vec2 toPrevious = hasBefore ? writer.Position(before) - pa : pa - writer.Position(b);
                    const float opening = AngleFrom(toNext, toPrevious);
                    for (quint32 t : gathered) {
                        const int corner = writer.CornerOf(t, a);
                        // Triangles with b were settled by the edge step. Those with the previous
                        // point were settled by the previous creased segment: one took the
                        // duplicate, the one across the line must keep its vertex.
                        if (corner < 0 || writer.Uses(t, b) || (previousCreased && hasBefore && writer.Uses(t, before)))
                            continue;
                        vec2 toFollower = writer.Position(writer.Corner(t, (corner + 1) % 3)) - pa;
                        // A triangle belongs to the fan if the edge from a to its next corner lies
                        // inside the opening. With an opening of 180, a follower at 60 degrees is
                        // written and one at 200 is left. The comparison is strict, so a triangle
                        // starting on the incoming direction stays out.
                        if (opening > AngleFrom(toNext, toFollower))
                            writer.Write(t, corner, a, fold);
                    }
                    // The end of a run at b.
                    bool runEnds;
                    // If the crease goes on, the fan at this point is left to the next segment,
                    // where the point is a and both directions are known.
                    if (j + 2 < points.size()) {
                        runEnds = !Creased(*line, j + 2);
                    } else {
                        const std::vector<quint32>& following = FoldPoints(lines[(l + 1) % lines.size()]);
                        runEnds = following.empty() || following.front() != b;
                    }
                    if (runEnds) {
                        const vec2 pb = writer.Position(b);
                        vec2 forward = pb - pa;
                        for (quint32 t : gathered) {
                            const int corner = writer.CornerOf(t, b);
                            if (corner < 0 || writer.Uses(t, a))
                                continue;
                            vec2 d1 = writer.Position(writer.Corner(t, (corner + 1) % 3)) - pb;
                            vec2 d2 = writer.Position(writer.Corner(t, (corner + 2) % 3)) - pb;
                            // A triangle may straddle the extension of the line beyond b; it goes
                            // to the side that holds the larger part of its angle. With d1 20
                            // degrees before forward and d2 50 degrees after it, 20 < 50 and the
                            // corner is written; with 60 and 20 it is not.
                            const bool foldSide =
                                AngleFrom(forward, d1) < 180.f ||
                                (AngleFrom(forward, d2) < 180.f && AngleFrom(d1, forward) < AngleFrom(forward, d2));
                            if (foldSide)
                                writer.Write(t, corner, b, fold);
                        }
                    }
                    previousCreased = true;
                }
            }
        }
        writer.Finish();
    }
}

} // namespace Velira
