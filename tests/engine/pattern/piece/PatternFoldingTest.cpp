#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/mesh/HashTable.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace Velira;
using PieceTest::AddInternalShape;
using PieceTest::AddSegmentsPerLine;
using PieceTest::MakeRectanglePiece;

namespace PatternFoldingTestDetail {

constexpr float kPi = 3.14159265358979f;

// The raw edge table of the piece's 3D triangles with the triangles of every edge, as the fold tool
// builds them.
struct Edges
{
    explicit Edges(const Pattern& piece)
    {
        const std::vector<quint32>& corners = piece.GetTriangleIndices();
        const auto triangles = static_cast<std::uint32_t>(corners.size() / 3);
        table.BuildFromTriangles(triangles, corners.data());
        triangleLists.resize(table.GetCount());
        for (std::uint32_t t = 0; t < triangles; ++t) {
            for (int k = 0; k < 3; ++k) {
                ElementInfo info;
                table.Find(corners[3 * t + k], corners[3 * t + (k + 1) % 3], info);
                triangleLists[static_cast<std::size_t>(info.value)].push_back(static_cast<qint32>(t));
            }
        }
    }
    HashTable table;
    std::vector<std::vector<qint32>> triangleLists;
};

struct Fold
{
    std::vector<qint32> kinds;
    std::vector<float> angles;
    std::vector<qint32> groups;
};

vec2 Centroid2D(const Pattern& piece, std::size_t t)
{
    const std::vector<quint32>& c = piece.GetTriangleIndices();
    return (piece.positions[c[3 * t]] + piece.positions[c[3 * t + 1]] + piece.positions[c[3 * t + 2]]) / 3.f;
}

// A triangle whose centroid satisfies the test.
template <typename Test>
qint32 TriangleWhere(const Pattern& piece, Test test)
{
    for (std::size_t t = 0; t < piece.GetTriangleIndices().size() / 3; ++t) {
        if (test(Centroid2D(piece, t)))
            return static_cast<qint32>(t);
    }
    return -1;
}

vec3 At(const std::vector<float>& positions, std::size_t v)
{
    return {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
}

// A flat 100 x 60 piece meshed with a fold line along x = 50 from y = from to y = to that stops
// inside the piece.
std::unique_ptr<Pattern> FoldablePiece(Shape2D*& foldLine, float from, float to)
{
    auto piece = MakeRectanglePiece(100.f, 60.f, 5.f);
    foldLine = AddInternalShape(*piece, {{50, from}, {50, to}}, false, false);
    AddSegmentsPerLine(*piece, *foldLine, 5.f);
    piece->GenerateMesh(false, false);
    return piece;
}

} // namespace PatternFoldingTestDetail

TEST(PatternFolding, AnOpenFoldLineIsCarriedToTheOutlineAndSplitsThePiece)
{
    using namespace PatternFoldingTestDetail;
    Shape2D* line = nullptr;
    auto piece = FoldablePiece(line, 15.f, 45.f);
    ASSERT_GT(piece->vertexCount, 0u);
    const Edges edges(*piece);
    Fold fold;
    const qint32 seed = TriangleWhere(*piece, [](const vec2& c) { return c.x < 20.f; });
    piece->PrepareFold(edges.table, edges.triangleLists, fold.kinds, fold.angles, fold.groups, line, nullptr, seed);

    ASSERT_EQ(fold.groups.size(), piece->GetTriangleIndices().size() / 3);
    for (std::size_t t = 0; t < fold.groups.size(); ++t) {
        const vec2 c = Centroid2D(*piece, t);
        if (std::abs(c.x - 50.f) < 5.f)
            continue; // next to the fold, either side
        EXPECT_EQ(fold.groups[t], c.x < 50.f ? 0 : 1) << "triangle at " << c.x << ", " << c.y;
    }
    // The flat piece bends nowhere; outline edges keep their kind, the carried-on line reaches both
    // sides of the outline.
    bool extendedDown = false, extendedUp = false;
    for (std::size_t e = 0; e < fold.kinds.size(); ++e) {
        EXPECT_NEAR(fold.angles[e], kPi, 1e-4f);
        EXPECT_EQ(fold.kinds[e] == Pattern::FoldOutlineEdge, edges.triangleLists[e].size() == 1);
        if (fold.kinds[e] != Pattern::FoldExtensionEdge)
            continue;
        for (const qint32 t : edges.triangleLists[e]) {
            const vec2 c = Centroid2D(*piece, static_cast<std::size_t>(t));
            extendedDown = extendedDown || c.y < 15.f;
            extendedUp = extendedUp || c.y > 45.f;
        }
    }
    EXPECT_TRUE(extendedDown);
    EXPECT_TRUE(extendedUp);
}

TEST(PatternFolding, FoldingTurnsTheMovingSideAboutTheLineKeepingItsShape)
{
    using namespace PatternFoldingTestDetail;
    // Ends 2 mm from the outline: carried on straight to it, so that the fold runs along one line.
    Shape2D* line = nullptr;
    auto piece = FoldablePiece(line, 2.f, 58.f);
    const Edges edges(*piece);
    Fold fold;
    const qint32 seed = TriangleWhere(*piece, [](const vec2& c) { return c.x < 20.f; });
    piece->PrepareFold(edges.table, edges.triangleLists, fold.kinds, fold.angles, fold.groups, line, nullptr, seed);
    const std::vector<float> start = piece->positions3D;
    // The fold axis in 3D, through two vertices of the fold line.
    const std::vector<quint32>& onLine = line->m_LineList.front()->m_MeshPointIndexes;
    ASSERT_GE(onLine.size(), 2u);
    const vec3 axisPoint = At(start, onLine.front());
    const vec3 axis = Normalized3(At(start, onLine.back()) - axisPoint);
    const std::vector<quint32>& corners = piece->GetTriangleIndices();

    for (const float angle : {0.f, 2.f * kPi, kPi, 0.5f * kPi, -0.75f * kPi}) {
        SCOPED_TRACE(angle);
        piece->positions3D = start;
        piece->ApplyFold(angle, edges.table, edges.triangleLists, fold.angles, fold.groups, fold.kinds, nullptr);

        // Every triangle keeps its rest shape: the mesh is only bent.
        for (std::size_t t = 0; t < corners.size() / 3; ++t) {
            for (int k = 0; k < 3; ++k) {
                const quint32 a = corners[3 * t + k], b = corners[3 * t + (k + 1) % 3];
                EXPECT_NEAR(Length(At(piece->positions3D, a) - At(piece->positions3D, b)),
                            Length(piece->positions[a] - piece->positions[b]), 1e-2f);
            }
        }
        for (quint32 v = 0; v < piece->vertexCount; ++v) {
            const vec3 before = At(start, v);
            const vec3 after = At(piece->positions3D, v);
            if (piece->positions[v].x < 45.f || angle == 0.f || angle == 2.f * kPi) {
                EXPECT_NEAR(Length(after - before), 0.f, 1e-2f) << "vertex " << v;
                continue;
            }
            if (piece->positions[v].x < 55.f)
                continue;
            // A moving vertex keeps its distance from the axis and turns about it by the angle.
            const vec3 foot = axisPoint + axis * Dot(before - axisPoint, axis);
            const vec3 from = before - foot;
            const vec3 to = after - foot;
            EXPECT_NEAR(Dot(after - axisPoint, axis), Dot(before - axisPoint, axis), 1e-2f);
            EXPECT_NEAR(Length(to), Length(from), 1e-2f);
            EXPECT_NEAR(std::acos(std::clamp(Dot(from, to) / (Length(from) * Length(to)), -1.f, 1.f)), std::abs(angle),
                        1e-3f)
                << "vertex " << v;
        }
        // The bend across every fold edge is the starting bend plus the angle.
        for (std::size_t e = 0; e < fold.kinds.size(); ++e) {
            if (fold.kinds[e] != Pattern::FoldLineEdge)
                continue;
            const qint32 t = edges.triangleLists[e][0];
            qint32 opposite = -1;
            for (int k = 0; k < 3; ++k) {
                if (piece->GetTriangleEdge(t, k, edges.table) == static_cast<qint32>(e))
                    opposite = static_cast<qint32>(corners[3 * static_cast<std::size_t>(t) + (k + 2) % 3]);
            }
            float expected = kPi + angle;
            expected = expected >= 2.f * kPi ? expected - 2.f * kPi : expected;
            const float measured = piece->GetDihedralAngle(t, opposite, edges.table, edges.triangleLists);
            // A bend of 0 and one of 2 pi are both the piece folded flat onto itself.
            EXPECT_NEAR(std::remainder(measured - expected, 2.f * kPi), 0.f, 1e-3f) << measured << " for " << expected;
        }
    }
}

TEST(PatternFolding, AClosedFoldLineMovesOnlyOneSideOfIt)
{
    using namespace PatternFoldingTestDetail;
    auto piece = MakeRectanglePiece(100.f, 60.f, 5.f);
    Shape2D* ring = AddInternalShape(*piece, {{30, 20}, {70, 20}, {70, 40}, {30, 40}}, true, false);
    AddSegmentsPerLine(*piece, *ring, 5.f);
    piece->GenerateMesh(false, false);
    const Edges edges(*piece);
    Fold fold;
    const qint32 seed = TriangleWhere(*piece, [](const vec2& c) { return c.x < 20.f; });
    piece->PrepareFold(edges.table, edges.triangleLists, fold.kinds, fold.angles, fold.groups, ring, nullptr, seed);
    for (std::size_t t = 0; t < fold.groups.size(); ++t) {
        const vec2 c = Centroid2D(*piece, t);
        const bool inside = c.x > 30.f && c.x < 70.f && c.y > 20.f && c.y < 40.f;
        EXPECT_EQ(fold.groups[t], inside ? 1 : 0);
    }
    for (const qint32 kind : fold.kinds)
        EXPECT_NE(kind, Pattern::FoldExtensionEdge);
}

TEST(PatternFolding, TrianglesAcrossAnEdge)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    const std::vector<std::vector<qint32>> lists = {{4}, {4, 7}, {7, 4}, {1, 2, 3}};
    const struct
    {
        qint32 edge;
        qint32 other;
        bool failedCheck;
    } cases[] = {{0, -1, false}, {1, 7, false}, {2, 7, false}, {3, -1, true}, {9, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        boxes.shown.clear();
        EXPECT_EQ(Pattern::GetOtherTriangleAtEdge(4, c.edge, lists), c.other);
        EXPECT_EQ(!boxes.shown.empty(), c.failedCheck);
    }
}

namespace PatternFoldingTestDetail {

// The seam module's fold angles: every seam segment starts at a bend of 2 and the turns asked of
// the other side are recorded; pairs carry an enabled flag and a folded mark.
class FoldingSeamSides : public PieceTest::TestSeamPairSides
{
public:
    float GetFoldAngleAtSegment(SeamLinePair&, qint32) override { return 2.f; }
    void SetFoldAngleAtSegment(SeamLinePair&, int otherSide, qint32 segment, float angle) override
    {
        turns.push_back({otherSide, segment, angle});
    }
    qint32 GetTriangleAtSegment(SeamLinePair& pair, int side, qint32 segment) override
    {
        const std::vector<qint32>& points = PieceTest::TestSeamPair::Of(pair).sides[side].meshPointIndexes;
        ElementInfo info;
        if (edges == nullptr ||
            !edges->table.Find(static_cast<quint32>(points[static_cast<std::size_t>(segment)]),
                               static_cast<quint32>(points[static_cast<std::size_t>(segment) + 1]), info))
            return -1;
        return edges->triangleLists[static_cast<std::size_t>(info.value)].front();
    }
    bool IsEnabled(SeamLinePair& pair) override { return enabled.count(&pair) > 0; }
    bool ClearFoldedMark(SeamLinePair& pair) override { return folded.erase(&pair) > 0; }

    struct Turn
    {
        int otherSide;
        qint32 segment;
        float angle;
    };
    std::vector<Turn> turns;
    const Edges* edges = nullptr;
    std::set<SeamLinePair*> enabled;
    std::set<SeamLinePair*> folded;
};

class FoldingClothLink : public PieceTest::TestClothLink
{
public:
    SeamLinePairList* GetSeamLinePairs() override { return &pairs; }
    void ClearSimulationData() override { ++clears; }
    SeamLinePairList pairs;
    int clears = 0;
};

} // namespace PatternFoldingTestDetail

TEST(PatternFolding, ASeamFoldRebuildsThePieceFromItsSeamTriangles)
{
    using namespace PatternFoldingTestDetail;
    FoldingSeamSides sides;
    FoldingClothLink link;
    auto piece = MakeRectanglePiece(100.f, 60.f, 10.f);
    piece->GenerateMesh(false, false);
    const Edges edges(*piece);
    sides.edges = &edges;
    // The seam lies on the piece's right side as the pair's second side.
    PieceTest::TestSeamPair folded, other, disabled, elsewhere;
    Pattern stranger;
    for (PieceTest::TestSeamPair* pair : {&folded, &other, &disabled})
        pair->sides[1].shape = piece.get();
    elsewhere.sides[0].shape = &stranger;
    const std::vector<quint32>& right = piece->m_LineList[1]->m_MeshPointIndexes;
    folded.sides[1].meshPointIndexes.assign(right.begin(), right.end());
    ASSERT_GE(right.size(), 3u);
    for (PieceTest::TestSeamPair* pair : {&folded, &other, &disabled, &elsewhere})
        link.pairs.push_back(pair->Pointer());
    sides.enabled = {folded.Pointer(), other.Pointer(), elsewhere.Pointer()};
    sides.folded = {folded.Pointer(), other.Pointer(), disabled.Pointer(), elsewhere.Pointer()};
    ASSERT_EQ(piece->GetSeamLinePairSide(*folded.Pointer()), 1);
    ASSERT_EQ(piece->GetSeamLinePairSide(*elsewhere.Pointer()), -1);

    Fold fold;
    piece->PrepareFold(edges.table, edges.triangleLists, fold.kinds, fold.angles, fold.groups, nullptr,
                       folded.Pointer(), -1);
    for (const qint32 group : fold.groups)
        EXPECT_EQ(group, 1);
    for (std::size_t j = 0; j + 1 < right.size(); ++j) {
        ElementInfo info;
        ASSERT_TRUE(edges.table.Find(right[j], right[j + 1], info));
        EXPECT_EQ(fold.kinds[static_cast<std::size_t>(info.value)], Pattern::FoldLineEdge);
        EXPECT_FLOAT_EQ(fold.angles[static_cast<std::size_t>(info.value)], 2.f);
    }

    const std::vector<float> start = piece->positions3D;
    piece->ApplyFold(0.5f, edges.table, edges.triangleLists, fold.angles, fold.groups, fold.kinds, folded.Pointer());
    // The other side is asked to turn to the new bend at every seam segment.
    ASSERT_EQ(sides.turns.size(), right.size() - 1);
    for (std::size_t j = 0; j < sides.turns.size(); ++j) {
        EXPECT_EQ(sides.turns[j].otherSide, 0);
        EXPECT_EQ(sides.turns[j].segment, static_cast<qint32>(j));
        EXPECT_NEAR(sides.turns[j].angle, 2.5f, 1e-6f);
    }
    // Nothing bends inside the piece: rebuilt from the seam triangles it stays where it was.
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_NEAR(piece->positions3D[i], start[i], 1e-2f);
    // The other enabled pair on the piece settles its fold again; the folded pair itself, a
    // disabled pair and a pair elsewhere keep their marks.
    EXPECT_EQ(sides.folded, (std::set<SeamLinePair*>{folded.Pointer(), disabled.Pointer(), elsewhere.Pointer()}));
    EXPECT_EQ(link.clears, 1);
    EXPECT_EQ(link.buttonUpdates, (std::vector<Pattern*>{piece.get()}));
}
