/*
 * Prepares the bending wings and springs that the cloth solver works on. Wings are made for
 * triangles sharing an edge within a pattern and for matching edges of weldable seams, tack
 * springs for buttons and buttonholes. The other methods write properties of lines, internal
 * shapes and layers onto springs, wings and pattern groups, so the elements they look up must
 * already be built. Patterns number their vertices and triangles locally; a key of pattern
 * position and local number is translated through patterns into a solver index, and a negative
 * result means there is none.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/mesh/HashTable.h"
#include "engine/seam/SeamLinePair.h"

namespace Velira {

namespace detail_clothcontrollersprings {

using VertexKey = ClothController::VertexKey;

// Looks the edge a-b up through the weld representatives of its ends, so any welded copy of a
// vertex leads to the same edge. On true, found.value is a valid index into EdgeTriangles and the
// list there has at least one triangle; callers take front() of it without testing again.
bool IsEdgeOf(const Pattern& pattern, qint32 a, qint32 b, ElementInfo& found)
{
    return pattern.EdgeTable.Find(static_cast<quint32>(pattern.GetWeldRepresentative(a)),
                                  static_cast<quint32>(pattern.GetWeldRepresentative(b)), found) &&
           found.value >= 0 && static_cast<std::size_t>(found.value) < pattern.EdgeTriangles.size() &&
           !pattern.EdgeTriangles[static_cast<std::size_t>(found.value)].empty();
}

// A weldable seam with an active side and a pattern on both lines.
bool TakesSeamWings(const SeamLinePair& pair, Pattern*& a, Pattern*& b)
{
    if (!ClothController::IsWeldable(pair))
        return false;
    // Both outputs are written before the remaining tests, so a and b can be set even when the
    // result is false. Callers use them only after true.
    a = pair.first.shape->GetPattern();
    b = pair.second.shape->GetPattern();
    // One active side is enough: a seam between an active and an inactive pattern still gets its
    // wings.
    if (!((a != nullptr && a->IsActive()) || (b != nullptr && b->IsActive())))
        return false;
    // The callers walk both point lists with one index, point j of the first line facing point j
    // of the second, so the lists must be equally long.
    return vlAssert(a != nullptr && b != nullptr &&
                        pair.first.meshPointIndexes.size() == pair.second.meshPointIndexes.size(),
                    __FILE__, __LINE__);
}

} // namespace detail_clothcontrollersprings

using namespace detail_clothcontrollersprings;

// Works in two passes: the first counts the wings, the second fills a vector of exactly that size.
// Both passes must apply the same conditions in step, otherwise the closing check fails. Pattern
// wings come first, then those of each seam in one contiguous run. The method also rewrites the
// wing lists of curved patterns that keep their own and the solver range of every seam pair.
std::vector<BendingWing> ClothController::CreateBendingWings()
{
    ElementInfo found;
    std::size_t counted = 0;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        for (const std::vector<qint32>& triangles : pattern->EdgeTriangles) {
            // Neighbours in the triangle list are paired, so n triangles on an edge give n - 1
            // wings: one triangle (a border) gives none, two give one, three give the wings 0-1
            // and 1-2.
            if (triangles.size() >= 2)
                counted += triangles.size() - 1;
        }
    }
    for (SeamLinePair* pair : seamLinePairs) {
        Pattern* a = nullptr;
        Pattern* b = nullptr;
        if (pair == nullptr || !TakesSeamWings(*pair, a, b))
            continue;
        const std::vector<qint32>& A = pair->first.meshPointIndexes;
        const std::vector<qint32>& B = pair->second.meshPointIndexes;
        // Written as j + 1 < size because size - 1 would wrap around for an empty list. Four
        // points give the three edges 0-1, 1-2 and 2-3.
        for (std::size_t j = 0; j + 1 < A.size(); ++j) {
            if (IsEdgeOf(*a, A[j], A[j + 1], found) && IsEdgeOf(*b, B[j], B[j + 1], found))
                ++counted;
        }
    }

    std::vector<BendingWing> wings(counted);
    std::size_t filled = 0;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        const auto index = static_cast<qint32>(p);
        auto* curved = dynamic_cast<CurvedPattern*>(pattern);
        // Emptied before the fill, so a repeated build does not append to the indices of the
        // previous one.
        if (curved != nullptr && curved->keepsOwnWings)
            curved->wingIndices.clear();
        for (const std::vector<qint32>& triangles : pattern->EdgeTriangles) {
            for (std::size_t l = 0; l + 1 < triangles.size() && filled < wings.size(); ++l) {
                qint32 e1 = 0;
                qint32 e2 = 0;
                pattern->GetSharedTriangleVertices(triangles[l], triangles[l + 1], e1, e2);
                // Both triangles belong to the same pattern, so the shared edge is given twice,
                // once for each side.
                FillBendingWing(wings[filled], {index, triangles[l]}, {index, triangles[l + 1]}, {index, e1},
                                {index, e2}, {index, e1}, {index, e2});
                // Must come before filled is advanced: the stored value is the index of the wing
                // just written.
                if (curved != nullptr && curved->keepsOwnWings)
                    curved->wingIndices.push_back(static_cast<qint32>(filled));
                ++filled;
            }
        }
    }
    // Every pair is reset first, including those skipped below, so a seam without wings reads as
    // start -1 and count 0 and not as a range from an earlier build.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        pair->firstSolverEntry = -1;
        pair->solverEntryCount = 0;
    }
    for (SeamLinePair* pair : seamLinePairs) {
        Pattern* a = nullptr;
        Pattern* b = nullptr;
        if (pair == nullptr || !TakesSeamWings(*pair, a, b))
            continue;
        // Marks where this seam's run begins. With 10 pattern wings and 3 usable edges on the
        // first seam, that seam gets start 10 and count 3, and the next one starts at 13. If no
        // edge qualifies, the start is set but the count stays 0.
        pair->firstSolverEntry = static_cast<qint32>(filled);
        const std::vector<qint32>& A = pair->first.meshPointIndexes;
        const std::vector<qint32>& B = pair->second.meshPointIndexes;
        for (std::size_t j = 0; j + 1 < A.size() && filled < wings.size(); ++j) {
            ElementInfo edgeA;
            ElementInfo edgeB;
            if (!IsEdgeOf(*a, A[j], A[j + 1], edgeA) || !IsEdgeOf(*b, B[j], B[j + 1], edgeB))
                continue;
            // Only the first triangle on each side's edge is joined across the seam, so an edge
            // pair yields one wing however many triangles lie on it.
            const qint32 ta = a->EdgeTriangles[static_cast<std::size_t>(edgeA.value)].front();
            const qint32 tb = b->EdgeTriangles[static_cast<std::size_t>(edgeB.value)].front();
            // The keys use patternIndex, which has to equal the pattern's position in patterns,
            // because FillBendingWing indexes patterns with it.
            FillBendingWing(wings[filled], {a->patternIndex, ta}, {b->patternIndex, tb},
                            {a->patternIndex, a->GetWeldRepresentative(A[j])},
                            {a->patternIndex, a->GetWeldRepresentative(A[j + 1])},
                            {b->patternIndex, b->GetWeldRepresentative(B[j])},
                            {b->patternIndex, b->GetWeldRepresentative(B[j + 1])});
            ++pair->solverEntryCount;
            ++filled;
        }
    }
    vlAssert(filled == counted, __FILE__, __LINE__);
    return wings;
}

// Turns two triangles and their common edge, given once in each side's local numbers, into a wing
// in solver indices. On any early return the wing is left as it was passed in; CreateBendingWings
// still counts its slot, so the later wings keep their indices.
void ClothController::FillBendingWing(BendingWing& wing, const VertexKey& keyA, const VertexKey& keyB,
                                      const VertexKey& a1, const VertexKey& a2, const VertexKey& b1,
                                      const VertexKey& b2) const
{
    if (!vlAssert(a1.first == keyA.first && a2.first == keyA.first && b1.first == keyB.first && b2.first == keyB.first,
                  __FILE__, __LINE__))
        return;
    const qint32 triangleA = patterns.LookupTriangleIndex(keyA);
    const qint32 triangleB = patterns.LookupTriangleIndex(keyB);
    if (triangleA < 0 || triangleB < 0)
        return;
    const Pattern* patternA = patterns[static_cast<std::size_t>(keyA.first)];
    const Pattern* patternB = patterns[static_cast<std::size_t>(keyB.first)];
    // The tip of each triangle is its vertex off the hinge, found from the two hinge vertices in
    // that triangle's own pattern.
    const qint32 oA = patternA->GetOppositeWeldedVertex(keyA.second, a1.second, a2.second);
    const qint32 oB = patternB->GetOppositeWeldedVertex(keyB.second, b1.second, b2.second);
    // Starting from the tip, the next two vertices are the hinge in triangle A's order: for A =
    // (0, 1, 2) with tip 0, m is 1 and n is 2.
    const qint32 m = patternA->GetNextWeldedVertex(keyA.second, oA);
    const qint32 n = patternA->GetNextWeldedVertex(keyA.second, m);
    const qint32 afterOB = patternB->GetNextWeldedVertex(keyB.second, oB);
    const qint32 tipA = patterns.LookupIndex({keyA.first, oA});
    const qint32 tipB = patterns.LookupIndex({keyB.first, oB});
    const qint32 edge1 = patterns.LookupIndex({keyA.first, m});
    const qint32 edge2 = patterns.LookupIndex({keyA.first, n});
    if (!vlAssert(tipA >= 0 && tipB >= 0 && edge1 >= 0 && edge2 >= 0, __FILE__, __LINE__))
        return;
    // Compared as solver indices, since local numbers of two patterns have nothing in common.
    // Triangles wound alike run along their common edge in opposite directions: with A = (0, 1,
    // 2), B = (3, 2, 1) has 2 after its tip, which is edge2, so it is not flipped; B = (3, 1, 2)
    // has 1 there and is flipped.
    const bool flipped = patterns.LookupIndex({keyB.first, afterOB}) != edge2;
    // The solver's helper takes the wing in the table's order; its hinge then runs the way
    // triangle A is wound, which is what makes a fold bend the right way.
    const BendingWing built = BendingWing::FromTable(
        static_cast<uint32_t>(tipA), static_cast<uint32_t>(tipB), static_cast<uint32_t>(edge2),
        static_cast<uint32_t>(edge1), static_cast<uint32_t>(triangleA), static_cast<uint32_t>(triangleB), flipped);
    // Copied field by field, so the wing's other values, such as bendScale and restFold, stay
    // untouched.
    wing.tipA = built.tipA;
    wing.tipB = built.tipB;
    wing.hingeA = built.hingeA;
    wing.hingeB = built.hingeB;
    wing.triangleA = built.triangleA;
    wing.triangleB = built.triangleB;
    wing.flipped = built.flipped;
}

// Serves both to count and to fill. count is not reset here: the method continues from the
// caller's value, and when filling it is also the next slot to write. The counting mode stops
// before the solver lookups, so it gives an upper bound; filling skips tacks whose triangles have
// no solver index.
void ClothController::BuildButtonTackSprings(bool countOnly, uint32_t& count, std::vector<TackSpring>* springs) const
{
    auto usable = [](const ParametricPoint& point) {
        return point.pattern != nullptr && !point.pattern->IsDeactivated() && point.triangleIndex >= 0 &&
               static_cast<quint32>(point.triangleIndex) < point.pattern->GetTriangleCount();
    };
    auto add = [&](const Tack& tack, const ButtonHead* button) {
        if (tack.firstEnds.empty() || tack.secondEnds.empty())
            return;
        // Only the first point of each end is used; further points add no springs.
        const ParametricPoint& a = tack.firstEnds.front();
        const ParametricPoint& b = tack.secondEnds.front();
        if (!usable(a) || !usable(b))
            return;
        if (countOnly) {
            ++count;
            return;
        }
        const qint32 triangleA = patterns.LookupTriangleIndex({a.pattern->patternIndex, a.triangleIndex});
        const qint32 triangleB = patterns.LookupTriangleIndex({b.pattern->patternIndex, b.triangleIndex});
        if (triangleA < 0 || triangleB < 0 || springs == nullptr)
            return;
        TackSpring spring;
        // Each end is held as a solver triangle with three weights, so a tack can sit anywhere
        // within a triangle and not just on a vertex.
        spring.first.triangle = static_cast<uint32_t>(triangleA);
        spring.first.weights[0] = a.weights.x;
        spring.first.weights[1] = a.weights.y;
        spring.first.weights[2] = a.weights.z;
        spring.second.triangle = static_cast<uint32_t>(triangleB);
        spring.second.weights[0] = b.weights.x;
        spring.second.weights[1] = b.weights.y;
        spring.second.weights[2] = b.weights.z;
        // The thread length applies only when one end lies on the button itself. Buttonhole tacks
        // pass no button and get rest length 0.
        const bool onButton = button != nullptr && (a.pattern == button || b.pattern == button);
        // The thread is kept in millimetres, the solver's length unit, whatever unit lengths are shown in.
        spring.restLength = onButton ? button->threadLength : 0.f;
        // Grows the list only when the slot is missing, so a list sized beforehand is overwritten
        // in place.
        if (springs->size() <= count)
            springs->resize(count + 1);
        (*springs)[count] = spring;
        ++count;
    };
    for (Pattern* pattern : patterns) {
        if (const auto* button = dynamic_cast<const ButtonHead*>(pattern)) {
            for (const std::unique_ptr<Tack>& tack : button->tacks) {
                if (tack != nullptr)
                    add(*tack, button);
            }
        }
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (const auto* hole = dynamic_cast<const ButtonHole*>(graphic)) {
                for (const std::unique_ptr<Tack>& tack : hole->tacks) {
                    if (tack != nullptr)
                        add(*tack, nullptr);
                }
            }
        }
    }
    for (const ButtonArbiter* arbiter : buttonArbiters) {
        if (arbiter == nullptr)
            continue;
        for (const std::unique_ptr<Basting>& basting : arbiter->tacks) {
            // An arbiter's list holds bastings in general; those that are not tacks are passed
            // over.
            if (const auto* tack = dynamic_cast<const Tack*>(basting.get()))
                add(*tack, arbiter->head);
        }
    }
}

// Gives the solver springs lying along pattern lines and internal lines the flat length of their
// segment, and records on each line which springs those are.
void ClothController::AssignLineSpringRestLengths()
{
    if (!IsSolverReady())
        return;
    // Maps a pair of solver vertices to its spring, which saves searching all springs for every
    // line segment.
    HashTable springTable;
    springTable.Resize(std::max<uint32_t>(elements.SpringCount(), 1));
    for (uint32_t e = 0; e < elements.SpringCount(); ++e)
        springTable.Insert(elements.springs[e].vertexA, elements.springs[e].vertexB, static_cast<int>(e));
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        const auto index = static_cast<qint32>(p);
        auto assign = [&](Line& line) {
            // Cleared ahead of the activity test, so a line of an inactive pattern ends up with no
            // springs instead of outdated indices.
            line.m_SolverSpringIndexes.clear();
            const std::vector<quint32>& points = line.m_MeshPointIndexes;
            if (!pattern->IsActive() || points.size() < 2)
                return;
            for (std::size_t k = 1; k < points.size(); ++k) {
                // Entry k of the flags belongs to the segment from point k - 1 to point k, so
                // entry 0 is not read. With points 5, 8, 9 and only flag 1 set, just the segment
                // 5-8 is handled.
                if (k >= line.m_MeshPointFlags.size() || !line.m_MeshPointFlags[k])
                    continue;
                const qint32 s1 = patterns.LookupIndex({index, static_cast<qint32>(points[k - 1])});
                const qint32 s2 = patterns.LookupIndex({index, static_cast<qint32>(points[k])});
                ElementInfo found;
                if (s1 < 0 || s2 < 0 || !springTable.Find(static_cast<quint32>(s1), static_cast<quint32>(s2), found))
                    continue;
                if (!vlAssert(found.value >= 0 && static_cast<uint32_t>(found.value) < elements.SpringCount(), __FILE__,
                              __LINE__))
                    continue;
                // Tested before the index is recorded, so each recorded spring also gets its
                // length. Points at (0, 0) and (3, 4) give a rest length of 5.
                if (points[k - 1] >= pattern->positions.size() || points[k] >= pattern->positions.size())
                    continue;
                line.m_SolverSpringIndexes.push_back(static_cast<quint32>(found.value));
                // The solver scales an elastic spring by its ratio itself (the line's springs
                // take the ratio in ApplyLineSpringProperties), so the rest length is the flat one.
                elements.springs[static_cast<std::size_t>(found.value)].restLength =
                    Length(pattern->positions[points[k]] - pattern->positions[points[k - 1]]);
            }
        };
        for (Line* line : pattern->m_LineList) {
            if (line != nullptr)
                assign(*line);
        }
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape == nullptr)
                continue;
            for (Line* line : shape->m_LineList) {
                if (line != nullptr)
                    assign(*line);
            }
        }
    }
    // Comes last, once every line's spring list and the flat rest lengths are up to date.
    ApplyLineSpringProperties();
}

// Carries the bending scale and fold value of internal shapes over to the wings under their lines.
// Each flagged segment is followed from solver edge to adjoining triangles to the wings between
// them, so wings and edgeInfo must belong to the same build.
void ClothController::AssignFoldLines()
{
    if (!IsSolverReady() || elements.bendingWings.empty())
        return;
    HashTable wingTable;
    wingTable.Resize(static_cast<uint32_t>(elements.bendingWings.size()));
    for (std::size_t w = 0; w < elements.bendingWings.size(); ++w)
        wingTable.Insert(elements.bendingWings[w].triangleA, elements.bendingWings[w].triangleB, static_cast<int>(w));
    HashTable edgeTable;
    edgeTable.Resize(std::max<uint32_t>(static_cast<uint32_t>(edgeInfo.size()), 1));
    for (std::size_t e = 0; e < edgeInfo.size(); ++e)
        edgeTable.Insert(edgeInfo[e].vertices[0], edgeInfo[e].vertices[1], static_cast<int>(e));
    // Inverts the triangle map, so a solver triangle can be traced back to the pattern it came
    // from.
    std::map<qint32, qint32> patternOfTriangle;
    for (const auto& [key, solverTriangle] : patterns.triangleIndexMap)
        patternOfTriangle[solverTriangle] = key.first;

    for (std::size_t f = 0; f < patterns.size(); ++f) {
        Pattern* pattern = patterns[f];
        if (pattern == nullptr)
            continue;
        const auto index = static_cast<qint32>(f);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape == nullptr)
                continue;
            // Cleared before the skip below, so holes and shapes of inactive patterns keep no old
            // wing indices.
            shape->m_BendingWingIndices.clear();
            if (!pattern->IsActive() || shape->m_IsHole)
                continue;
            for (const Line* line : shape->m_LineList) {
                const std::vector<quint32>& points = line->m_MeshPointIndexes;
                for (std::size_t k = 1; k < points.size(); ++k) {
                    if (k >= line->m_MeshPointFlags.size() || !line->m_MeshPointFlags[k])
                        continue;
                    const qint32 s1 = patterns.LookupIndex({index, static_cast<qint32>(points[k - 1])});
                    const qint32 s2 = patterns.LookupIndex({index, static_cast<qint32>(points[k])});
                    ElementInfo edge;
                    if (s1 < 0 || s2 < 0 || !edgeTable.Find(static_cast<quint32>(s1), static_cast<quint32>(s2), edge))
                        continue;
                    std::vector<uint32_t> own;
                    // A solver edge may carry triangles of other patterns too; only those of this
                    // pattern take part in its fold.
                    for (uint32_t t : edgeInfo[static_cast<std::size_t>(edge.value)].triangles) {
                        const auto found = patternOfTriangle.find(static_cast<qint32>(t));
                        if (found != patternOfTriangle.end() && found->second == index)
                            own.push_back(t);
                    }
                    // Tries every pair: three triangles give 0-1, 0-2 and 1-2. Pairs without a
                    // wing, such as triangles that were not neighbours in the list, simply fail
                    // the lookup.
                    for (std::size_t x = 0; x < own.size(); ++x) {
                        for (std::size_t y = x + 1; y < own.size(); ++y) {
                            ElementInfo wing;
                            if (!wingTable.Find(own[x], own[y], wing))
                                continue;
                            shape->m_BendingWingIndices.push_back(wing.value);
                            // Written straight into the solver's wing, so where two shapes reach
                            // the same wing the later one decides.
                            BendingWing& w = elements.bendingWings[static_cast<std::size_t>(wing.value)];
                            w.bendScale = shape->m_BendingScale;
                            w.restFold = shape->m_FoldValue;
                        }
                    }
                }
            }
        }
    }
}

// Passes the layer order of patterns to the solver. A group's number is the pattern's position in
// patterns, and relations, triangle counts and triangle map all rely on that same numbering.
void ClothController::SetPatternPairRelations()
{
    if (!IsSolverReady())
        return;
    // Keyed by the head pattern, so each head keeps one relation: if records name head 2 with tail
    // 0 and then tail 1, only tail 1 remains.
    std::map<int, LayerRelation> relations;
    for (const SubLayer& record : subLayers) {
        const auto head = std::find(patterns.begin(), patterns.end(), record.m_HeadPattern);
        const auto tail = std::find(patterns.begin(), patterns.end(), record.m_TailPattern);
        // The null tests are needed besides the searches, because patterns may hold null entries
        // and a null record would match one of them.
        if (record.m_HeadPattern == nullptr || record.m_TailPattern == nullptr || head == patterns.end() ||
            tail == patterns.end())
            continue;
        LayerRelation relation;
        relation.otherGroup = static_cast<int>(tail - patterns.begin());
        relation.side = record.m_Direction;
        relations[static_cast<int>(head - patterns.begin())] = relation;
    }
    std::vector<uint32_t> triangleCounts;
    // A null pattern still adds a 0, which keeps entry i of the counts in line with pattern i.
    for (const Pattern* pattern : patterns)
        triangleCounts.push_back(pattern != nullptr ? pattern->GetTriangleCount() : 0);
    std::map<std::pair<int, int>, uint32_t> triangleMap;
    for (const auto& [key, solverTriangle] : patterns.triangleIndexMap)
        triangleMap[{key.first, key.second}] = static_cast<uint32_t>(solverTriangle);
    SetLayerGroups(relations, triangleCounts, triangleMap);
}

} // namespace Velira
