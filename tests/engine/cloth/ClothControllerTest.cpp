/*
 * Takes small sewn garments from their flat pieces to a running solver and checks what the cloth
 * controller makes of them: welded vertices, particles, springs, bending wings, fixed vertices and
 * bodies. A test adds pieces, seams, pins or buttons to a garment, builds the controller from it,
 * and then runs either one welding step or the whole set-up. Pieces are numbered in the order they
 * are added, and vertex keys pair that number with a vertex of the piece. After set-up, the
 * controller's pattern list translates such a pair into the solver's own vertex or triangle index,
 * which is how results are found again. Solver data may be read only once IsSolverReady holds, so
 * the tests assert it first.
 */
#include "ClothGarmentTestSupport.h"
#include "engine/core/Services.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/mesh/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using namespace ClothGarmentTest;

namespace ClothControllerTestDetail {

// Two 40 x 20 pieces side by side in 2D, 5 x 3 vertices each; A's right side is sewn to B's left
// side (both from bottom to top). They lie flat in 3D on their layout, so the sewn sides coincide.
struct TwoPanels
{
    // A is added first and is pattern 0 in the vertex keys, B is pattern 1. The two sides run
    // opposite ways around their outlines, so B's points are taken in reverse to make entry j of
    // one side the partner of entry j of the other. With merged false the seam is still sewn but
    // its sides are not welded.
    explicit TwoPanels(bool merged = true)
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        seam->engaged = merged;
    }
    ClothController& Build() { return garment.Build(); }

    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
};

// Stands in as the arrangement library so that a test can choose the unit lengths are shown in.
// The lists stay empty and there is no avatar node, so the unit is the only thing it contributes.
class UnitLibrary : public ArrangementLibrary
{
public:
    explicit UnitLibrary(int unit) : unit(unit) {}
    const std::vector<Pan*>& Volumes() const override { return volumes; }
    const std::vector<Arrangement*>& Points() const override { return points; }
    int UnitMode() const override { return unit; }
    int DefaultArrangementType() const override { return 0; }
    Transformer3D* AvatarRootNode() const override { return nullptr; }
    void CollectSelectedElements(SelectionList& /*selection*/) override {}
    void DeselectAll() override {}

    int unit;
    std::vector<Pan*> volumes;
    std::vector<Arrangement*> points;
    // As the last member it is constructed after the lists above and destroyed before them.
    Velira::ScopedService<Velira::ArrangementLibrary> arrangementLibrarySlot{this};
};

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

} // namespace ClothControllerTestDetail

using namespace ClothControllerTestDetail;

TEST(ClothControllerWelding, MergedSeamsWeldOntoTheLowerPattern)
{
    struct Case
    {
        const char* name;
        bool active;
        bool merged;
        bool noMerge;
        bool welds;
    };
    // The first case has all three conditions for welding: sewing active, seam merged and merging
    // not barred. Each of the others breaks exactly one of them.
    const Case cases[] = {
        {"sewn and merged", true, true, false, true},
        {"not merged yet", true, false, false, false},
        {"barred from merging", true, true, true, false},
        {"not sewing", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoPanels garment(c.merged);
        garment.seam->activate = c.active;
        garment.seam->noMerge = c.noMerge;
        ClothController& cloth = garment.Build();
        cloth.MergeSeamVertices(false);
        const std::vector<qint32> sideA = SidePoints(*garment.a, 1, false);
        const std::vector<qint32> sideB = SidePoints(*garment.b, 3, true);
        for (std::size_t j = 0; j < sideA.size(); ++j) {
            const ClothController::VertexKey keyB{1, sideB[j]};
            // Keys compare by pattern first, so of a welded pair A's key {0, x} is smaller than
            // B's {1, y} and represents both. A vertex that is not welded represents itself.
            const ClothController::VertexKey expected = c.welds ? ClothController::VertexKey{0, sideA[j]} : keyB;
            EXPECT_EQ(garment.b->GetSeamWeldRepresentative(keyB), expected);
        }
    }
}

TEST(ClothControllerWelding, SeamsOffTheOutlineOrOnPlainInternalLinesNeverWeld)
{
    TwoPanels garment;
    Shape2D line;
    line.type = ElementType::InternalShape;
    Shape2D hole;
    hole.type = ElementType::InternalShape;
    hole.m_IsHole = true;
    // Only the first side is moved to the plain line here, the second stays on the outline: one
    // unsuitable side is enough to refuse the weld.
    garment.seam->first.shape = &line;
    EXPECT_FALSE(ClothController::IsWeldable(*garment.seam));
    garment.seam->second.shape = &line;
    EXPECT_FALSE(ClothController::IsWeldable(*garment.seam));
    garment.seam->first.shape = &hole;
    garment.seam->second.shape = &hole;
    EXPECT_TRUE(ClothController::IsWeldable(*garment.seam));
}

TEST(ClothControllerWelding, JoiningKeepsTheSmallestKeyAsTheOnlyRepresentative)
{
    Garment garment;
    garment.Add(GridPiece(3, 3, 20.f, 20.f));
    garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    ClothController& cloth = garment.Build();
    // The groups are sized by hand because this test calls JoinWeldedVertices directly, without
    // the merge step that precedes it elsewhere. Each vertex needs its own, still empty, set
    // before anything is joined.
    for (Pattern* piece : cloth.patterns)
        piece->SeamWeldGroups.assign(piece->GetVertexCount(), {});
    cloth.JoinWeldedVertices({0, 5}, {1, 3});
    // A copy, not a reference: it has to keep the state from before the next two joins. Joining
    // the same pair in reverse order and joining a key with itself must both leave the groups
    // unchanged.
    const auto before = garment.pieces[0]->SeamWeldGroups;
    cloth.JoinWeldedVertices({1, 3}, {0, 5});
    cloth.JoinWeldedVertices({0, 5}, {0, 5});
    EXPECT_EQ(garment.pieces[0]->SeamWeldGroups, before);
    // {0, 5} has represented {1, 3} so far. Joining {1, 3} with the smaller {0, 2} brings in the
    // whole group, so {0, 2} takes over: its set lists all three members, and the sets of the
    // other two hold nothing but the new representative.
    cloth.JoinWeldedVertices({0, 2}, {1, 3});
    using Set = std::set<ClothController::VertexKey>;
    EXPECT_EQ(garment.pieces[0]->SeamWeldGroups[2], (Set{{0, 2}, {0, 5}, {1, 3}}));
    EXPECT_EQ(garment.pieces[0]->SeamWeldGroups[5], (Set{{0, 2}}));
    EXPECT_EQ(garment.pieces[1]->SeamWeldGroups[3], (Set{{0, 2}}));
}

TEST(ClothControllerWelding, CollapsedAndShortEdgedTrianglesWeldTheirCorners)
{
    struct Case
    {
        const char* name;
        vec2 second;
        vec2 third;
        std::set<qint32> weldedWithFirst; // corners 1 and 2 welded with corner 0
        bool secondWithThird;
    };
    // Corner 0 lies at the origin in each case. An edge of 0.05 welds its two ends and one of
    // exactly 0.1 does not, so the limit itself is excluded. Missing area alone is no reason to
    // weld: the corners at 0, 5 and 10 on one line stay separate.
    const Case cases[] = {
        {"all three within thousandths", {0.003f, 0.f}, {0.f, 0.003f}, {1, 2}, true},
        {"zero area, second and third close", {0.f, 0.f}, {0.009f, 0.f}, {1, 2}, true},
        {"zero area, spread out", {5.f, 0.f}, {10.f, 0.f}, {}, false},
        {"one short edge", {0.05f, 0.f}, {3.f, 4.f}, {1}, false},
        {"an edge of exactly 0.1", {0.1f, 0.f}, {3.f, 4.f}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f));
        // The grid's two triangles are replaced by one over the first three vertices. The fourth
        // vertex is far off and belongs to no triangle, so it cannot affect the result.
        piece.positions = {{0.f, 0.f}, c.second, c.third, {20.f, 20.f}};
        piece.triangles = {0, 1, 2};
        piece.triangleCount = 1;
        ClothController& cloth = garment.Build();
        cloth.MergeSeamVertices(false);
        for (qint32 corner : {1, 2}) {
            const bool welded = c.weldedWithFirst.count(corner) != 0;
            EXPECT_EQ(piece.GetSeamWeldRepresentative({0, corner}),
                      (ClothController::VertexKey{0, welded ? 0 : corner}))
                << "corner " << corner;
        }
        // Corners 1 and 2 are compared with each other as well. With one short edge, corner 1 is
        // represented by 0 and corner 2 by itself, so they differ; in the first two cases both
        // answer 0.
        EXPECT_EQ(piece.GetSeamWeldRepresentative({0, 2}) == piece.GetSeamWeldRepresentative({0, 1}),
                  c.secondWithThird);
    }
}

// A triangle without area reaches the solver neither as a triangle nor by tearing the cloth around
// it: the corners that lie together are welded and collapse it, a sliver whose corners lie apart
// along one line keeps them apart and is left out.
TEST(ClothControllerSetup, FlatTrianglesNeitherReachTheSolverNorTearTheCloth)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        std::vector<quint32> triangles;
        std::vector<std::pair<qint32, qint32>> together; // pattern vertices that become one particle
        std::vector<std::pair<qint32, qint32>> apart;    // pattern vertices that stay apart
        uint32_t solverTriangles;
    };
    const Case cases[] = {
        // Vertex 2 lies halfway along the edge 0-1 that the sliver (0, 2, 1) spans; above the edge
        // one triangle, below it two that meet at vertex 2.
        {"sliver with its corners apart",
         {{0.f, 0.f}, {10.f, 0.f}, {5.f, 0.f}, {5.f, -5.f}, {5.f, 5.f}},
         {0, 1, 4, 0, 3, 2, 2, 3, 1, 0, 2, 1},
         {},
         {{0, 1}, {0, 2}, {1, 2}},
         3},
        // The sliver (0, 1, 2) has its corners 1 and 2 together, 10 from corner 0.
        {"sliver with two corners together and the third far off",
         {{10.f, 0.f}, {0.f, 0.f}, {0.005f, 0.f}, {5.f, -5.f}, {5.f, 5.f}},
         {0, 4, 1, 2, 3, 0, 0, 1, 2},
         {{1, 2}},
         {{0, 1}, {0, 2}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f));
        // The grid only supplies a piece; its mesh is replaced here. Vertex count, triangle count
        // and 3D positions are stored separately from the 2D points and have to be changed along
        // with them, or they would still describe the old grid. The 3D positions copy the layout
        // at z = 0, so lengths and areas agree in both.
        piece.positions = c.points;
        piece.vertexCount = static_cast<quint32>(c.points.size());
        piece.positions3D.clear();
        for (const vec2& p : c.points)
            piece.positions3D.insert(piece.positions3D.end(), {p.x, p.y, 0.f});
        piece.triangles = c.triangles;
        piece.triangleCount = static_cast<quint32>(c.triangles.size() / 3);
        ClothController& cloth = garment.Build();
        cloth.SetUpSimulation();
        ASSERT_TRUE(cloth.IsSolverReady());
        // Just the sliver goes missing: the first case passes in four triangles and keeps three,
        // the second passes in three and keeps two.
        EXPECT_EQ(cloth.triangleCount, c.solverTriangles);
        for (uint32_t t = 0; t < cloth.triangleCount; ++t) {
            const uint32_t* k = &cloth.triangleIndices[3 * static_cast<std::size_t>(t)];
            const vec3 p0 = cloth.positions[k[0]];
            const float area = 0.5f * Length(Cross(cloth.positions[k[1]] - p0, cloth.positions[k[2]] - p0));
            // The real triangles have areas of 12.5 and more, for example 0.5 * 5 * 5 for (0, 3,
            // 2) of the first case, while a sliver has none, so a limit of 1 separates them
            // clearly.
            EXPECT_GT(area, 1.f) << "solver triangle " << t;
            EXPECT_GT(cloth.elements.triangleRecords[t].restArea, 1.f) << "solver triangle " << t;
        }
        // Welded corners meet halfway, so the others keep their distances to within half a weld.
        const auto particle = [&](qint32 v) { return cloth.patterns.LookupIndex({0, v}); };
        for (const auto& [u, v] : c.together)
            EXPECT_EQ(particle(u), particle(v)) << u << " and " << v;
        for (const auto& [u, v] : c.apart) {
            EXPECT_NE(particle(u), particle(v)) << u << " and " << v;
            EXPECT_NEAR(Length(cloth.positions[static_cast<std::size_t>(particle(u))] -
                               cloth.positions[static_cast<std::size_t>(particle(v))]),
                        Length(c.points[static_cast<std::size_t>(u)] - c.points[static_cast<std::size_t>(v)]), 0.01f)
                << u << " and " << v;
        }
    }
}

TEST(ClothControllerWelding, SeamPartnersNearOnlyJoinSidesAtMostOneApart)
{
    TwoPanels garment(false);
    const std::vector<qint32> sideB = SidePoints(*garment.b, 3, true);
    // Sewn point 1 lies 1.0 apart, point 2 lies 1.0001 apart.
    garment.b->positions3D[3 * static_cast<std::size_t>(sideB[1]) + 2] = 1.f;
    // Index 3 * v + 2 is the z coordinate of vertex v. The sewn sides coincide before this, so the
    // z offset is the whole distance between the partners: 1.0 still joins them, 1.0001 no longer
    // does.
    garment.b->positions3D[3 * static_cast<std::size_t>(sideB[2]) + 2] = 1.0001f;
    ClothController& cloth = garment.Build();
    cloth.BuildSeamPartnerSets(true);
    const std::vector<qint32> sideA = SidePoints(*garment.a, 1, false);
    EXPECT_EQ(garment.b->GetSeamContactRepresentative({1, sideB[1]}), (ClothController::VertexKey{0, sideA[1]}));
    EXPECT_EQ(garment.b->GetSeamContactRepresentative({1, sideB[2]}), (ClothController::VertexKey{1, sideB[2]}));
    // Built once: moving the side closer changes nothing until the sets are cleared.
    garment.b->positions3D[3 * static_cast<std::size_t>(sideB[2]) + 2] = 0.f;
    cloth.BuildSeamPartnerSets(true);
    EXPECT_EQ(garment.b->GetSeamContactRepresentative({1, sideB[2]}), (ClothController::VertexKey{1, sideB[2]}));
}

TEST(ClothControllerWelding, SnappingMovesGroupsOntoTheirPinnedMemberOrTheirMean)
{
    TwoPanels garment;
    const std::vector<qint32> sideA = SidePoints(*garment.a, 1, false);
    const std::vector<qint32> sideB = SidePoints(*garment.b, 3, true);
    // Lifts the whole side of B to z = 4 while A's side stays at 0, so each welded pair has a gap
    // to close.
    for (std::size_t j = 0; j < sideB.size(); ++j)
        garment.b->positions3D[3 * static_cast<std::size_t>(sideB[j]) + 2] = 4.f;
    ClothController& cloth = garment.Build();
    garment.b->PinnedVertexFlags.assign(garment.b->GetVertexCount(), 0);
    garment.a->PinnedVertexFlags.assign(garment.a->GetVertexCount(), 0);
    // Only B's lowest seam vertex is pinned. Its partner on A has no flag of its own and counts as
    // pinned through the group, which the checks on sideA[0] and sideA[1] below tell apart.
    garment.b->PinnedVertexFlags[static_cast<std::size_t>(sideB[0])] = 1;
    // A pinned vertex outside every group has no substitute.
    garment.a->PinnedVertexFlags[0] = 1;
    cloth.MergeSeamVertices(false);
    ClothController::VertexKey substitute;
    EXPECT_FALSE(cloth.FindWeldedSubstitute({0, 0}, substitute));
    EXPECT_TRUE(cloth.IsVertexPinnedInWeldedGroup({0, sideA[0]}));
    EXPECT_FALSE(cloth.IsVertexPinnedInWeldedGroup({0, sideA[1]}));
    cloth.SnapWeldedVertices();
    // The pair with the pinned member moves to where that member is, z = 4. The next pair has no
    // pin and meets at the mean, (0 + 4) / 2 = 2, on both pieces.
    EXPECT_EQ(PositionOf(*garment.a, sideA[0]), vec3(40.f, 0.f, 4.f));
    EXPECT_EQ(PositionOf(*garment.a, sideA[1]), vec3(40.f, 10.f, 2.f));
    EXPECT_EQ(PositionOf(*garment.b, sideB[1]), vec3(40.f, 10.f, 2.f));
}

TEST(ClothControllerSetup, RestLengthsAreThoseOfTheFlatPieces)
{
    // The pieces are rolled into half cylinders in 3D: the solver must still rest on the 2D layout.
    const float radius = 40.f / 3.14159265f;
    Garment garment;
    for (int side = 0; side < 2; ++side) {
        garment.Add(GridPiece(5, 3, 40.f, 20.f, {50.f * static_cast<float>(side), 0.f}, [&](int c, int r) {
            // The first piece covers the angles from 0 to pi and the second from pi to 2 pi, so
            // together they close into a tube and the sewn sides meet in 3D.
            const float angle = 3.14159265f * (static_cast<float>(side) + static_cast<float>(c) / 4.f);
            return vec3(radius * std::cos(angle), 10.f * static_cast<float>(r), radius * std::sin(angle));
        }));
    }
    Pattern& a = *garment.pieces[0];
    Pattern& b = *garment.pieces[1];
    // Two seams close the tube, one along each pair of touching sides. Both side lists run from
    // bottom to top, as the sewing needs.
    garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
    garment.Sew(Seam(a, SidePoints(a, 3, true), b, SidePoints(b, 1, false)));
    ClothController& cloth = garment.Build();
    cloth.ResetSimulation();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // One cloth: the two sewn sides of three points each are welded.
    EXPECT_EQ(cloth.vertexCount, 2u * 15u - 6u);
    for (const Pattern* piece : {&a, &b}) {
        const qint32 index = piece == &a ? 0 : 1;
        for (std::size_t t = 0; t < piece->triangles.size(); t += 3) {
            // Walks the three edges of the triangle; the modulo leads from the last corner back to
            // the first.
            for (std::size_t k = 0; k < 3; ++k) {
                const quint32 u = piece->triangles[t + k];
                const quint32 v = piece->triangles[t + (k + 1) % 3];
                const uint32_t su = static_cast<uint32_t>(cloth.patterns.LookupIndex({index, static_cast<qint32>(u)}));
                const uint32_t sv = static_cast<uint32_t>(cloth.patterns.LookupIndex({index, static_cast<qint32>(v)}));
                const uint32_t spring = cloth.FindEdgeSpring(
                    static_cast<uint32_t>(cloth.patterns.LookupTriangleIndex({index, static_cast<qint32>(t / 3)})), su,
                    sv);
                // Guards the access below: an index at or above the spring count would name no
                // spring.
                ASSERT_LT(spring, cloth.elements.SpringCount());
                // Across one column the rolled piece measures only the chord, 2 * 12.73 * sin(22.5
                // degrees), about 9.74, against 10 in the layout. The tolerance of 0.001 is far
                // smaller than that difference, so a rest length taken from 3D would fail.
                EXPECT_NEAR(cloth.elements.springs[spring].restLength,
                            Length(piece->positions[u] - piece->positions[v]), 1e-3f);
            }
        }
    }
}

TEST(ClothControllerSetup, UnmergedSeamsArePulledTogetherBySprings)
{
    TwoPanels garment(false);
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // 15 vertices per piece with none shared, against 24 when the two sides of a seam pair are
    // welded as in the test above with its two seams.
    EXPECT_EQ(cloth.vertexCount, 30u);
    ASSERT_EQ(garment.seam->solverElementIndices.size(), 3u);
    // One spring for each of the three sewn point pairs. With a rest length of 0 it pulls until
    // the two sides meet.
    for (qint32 index : garment.seam->solverElementIndices) {
        const DeforTarvicSpring& spring = cloth.elements.springs[static_cast<std::size_t>(index)];
        EXPECT_EQ(spring.type, SpringKind::Seam);
        EXPECT_EQ(spring.restLength, 0.f);
    }
    // The pair that is not welded yet gets no wings across it.
    EXPECT_EQ(garment.seam->firstSolverEntry, -1);
    EXPECT_EQ(garment.seam->solverEntryCount, 0u);
}

TEST(ClothControllerSprings, WeldedSeamsGetOneWingPerSegmentAndElasticLinesShortenTheirSprings)
{
    TwoPanels garment;
    Line& bottom = *garment.a->m_LineList[0];
    bottom.m_Elastic = true;
    // The springs keep their flat length and carry the ratio beside it, so it is the product that
    // counts: 10 * 0.8 = 8.
    bottom.m_ElasticRatio = 0.8f;
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // Interior edges of a 5 x 3 grid: 4 x 2 diagonals, 3 x 2 vertical and 4 x 1 horizontal ones.
    const std::size_t patternWings = 2 * (8 + 6 + 4);
    // Each piece has 18 interior edges, which makes 36 wings for the two. The seam's wings come
    // after them, so its first entry is 36, and its two segments bring the total to 38.
    EXPECT_EQ(garment.seam->firstSolverEntry, static_cast<qint32>(patternWings));
    EXPECT_EQ(garment.seam->solverEntryCount, 2u);
    EXPECT_EQ(cloth.elements.bendingWings.size(), patternWings + 2);
    // A segment of 10 mm rests at 8 mm while its line is elastic.
    ASSERT_EQ(bottom.m_SolverSpringIndexes.size(), 4u);
    for (quint32 index : bottom.m_SolverSpringIndexes) {
        const DeforTarvicSpring& spring = cloth.elements.springs[index];
        EXPECT_TRUE(spring.elastic);
        EXPECT_NEAR(spring.restLength * spring.elasticRatio, 8.f, 1e-4f);
    }
    bottom.m_Elastic = false;
    // Elasticity can be switched without setting up again: this call writes the new state into the
    // existing springs, and the indexes stored on the line remain valid.
    cloth.AssignLineSpringRestLengths();
    for (quint32 index : bottom.m_SolverSpringIndexes) {
        EXPECT_FALSE(cloth.elements.springs[index].elastic);
        EXPECT_NEAR(cloth.elements.springs[index].restLength, 10.f, 1e-4f);
    }
}

TEST(ClothControllerSprings, WingsAreWoundAsTheirFirstTriangle)
{
    // Across a seam of two flat pieces wound alike the second triangle runs the shared edge the
    // other way; a mirrored second piece runs it the same way and is flipped.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "alike");
        TwoPanels garment;
        if (mirrored) {
            Pattern& b = *garment.b;
            // Swapping two corners of a triangle reverses its winding and leaves its shape and its
            // neighbours as they were.
            for (std::size_t t = 0; t < b.triangles.size(); t += 3)
                std::swap(b.triangles[t + 1], b.triangles[t + 2]);
        }
        ClothController& cloth = garment.Build();
        cloth.SetUpSimulation();
        ASSERT_TRUE(cloth.IsSolverReady());
        // The first wing across the seam; triangle A is the side whose winding sets the order of
        // the hinge.
        const BendingWing& wing = cloth.elements.bendingWings[static_cast<std::size_t>(garment.seam->firstSolverEntry)];
        EXPECT_EQ(wing.flipped, mirrored);
        const uint32_t* a = &cloth.triangleIndices[3 * wing.triangleA];
        // In triangle A's winding the tip is followed by hingeB, then hingeA.
        for (int k = 0; k < 3; ++k) {
            // The modulo lets the tip sit at any corner. With the tip at position 2, hingeB is
            // expected at position 0 and hingeA at position 1.
            if (a[k] == wing.tipA) {
                EXPECT_EQ(a[(k + 1) % 3], wing.hingeB);
                EXPECT_EQ(a[(k + 2) % 3], wing.hingeA);
            }
        }
    }
}

TEST(ClothControllerSimulation, AFoldedSeamRelaxesTowardsItsRestAngle)
{
    // Two 40 x 40 pieces sewn along one side, without gravity. Folded by 90 degrees in 3D with a
    // flat seam, the seam opens; laid flat with a folded seam, the seam folds to the side its
    // angle names, which the fold detection reads back from the cloth.
    struct Case
    {
        const char* name;
        bool foldedIn3D;
        int restAngle; // degrees, 180 flat
    };
    const Case cases[] = {
        {"folded, flat seam", true, 180}, {"flat, seam of 90", false, 90}, {"flat, seam of 270", false, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        Pattern& b = garment.Add(GridPiece(5, 5, 40.f, 40.f, {40.f, 0.f}, [&](int column, int row) {
            const float along = 10.f * static_cast<float>(column);
            // In the folded case B's columns run along z from the seam at x = 40, at a right angle
            // to A; otherwise they carry on along x. The 2D layout is the same in both.
            return c.foldedIn3D ? vec3(40.f, 10.f * static_cast<float>(row), along)
                                : vec3(40.f + along, 10.f * static_cast<float>(row), 0.f);
        }));
        SeamLinePair& seam = garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
        seam.engaged = true;
        seam.foldValue = SeamLinePair::FoldValueFromAngle(c.restAngle);
        ClothController& cloth = garment.Build();
        cloth.SetUpSimulation();
        ASSERT_TRUE(cloth.IsSolverReady());
        // Without gravity and the ground, the movement comes from the cloth itself, so the angle
        // reached is the one the seam asks for.
        cloth.parameters.gravity = vec3();
        cloth.parameters.groundCollision = false;
        // The angle at the middle of the seam between the two pieces: 180 degrees flat.
        auto opening = [&] {
            // In a 5 x 5 grid vertex 12 is the centre and 14 the right end of the same row, which
            // on A lies on the seam. The two vectors run from the middle of the seam to the centre
            // of each piece.
            const vec3 toA = PositionOf(a, 12) - PositionOf(a, 14);
            const vec3 toB = PositionOf(b, 12) - PositionOf(a, 14);
            return std::acos(Dot(toA, toB) / (Length(toA) * Length(toB))) * 180.f / 3.14159265f;
        };
        cloth.SetActive(true);
        for (int k = 0; k < 200; ++k)
            ASSERT_TRUE(cloth.Update(0.01f));
        // Within 15 degrees of the rest angle, seen from either side.
        EXPECT_NEAR(opening(), 180.f - std::abs(180.f - static_cast<float>(c.restAngle)), 15.f);
        // This case ends up nearly flat and so has no clear fold direction to read back.
        if (c.foldedIn3D)
            continue;
        // Replaces the fold value set above with one read from the cloth: -1 for the seam of 90
        // degrees and 1 for the seam of 270.
        seam.DetectFoldDirection();
        EXPECT_EQ(seam.foldValue, c.restAngle < 180 ? -1.f : 1.f);
    }
}

TEST(ClothControllerPins, RemovingABodyDetachesItsPinsAndRenumbersTheLaterOnes)
{
    Mesh bodies[3];
    TwoPanels garment;
    auto* onSecond = new Pin;
    onSecond->attached = true;
    onSecond->meshIndex = 1;
    auto* onThird = new Pin;
    onThird->attached = true;
    onThird->meshIndex = 2;
    onThird->vertexIndex = 1;
    garment.a->OwnedPins->push_back(onSecond);
    garment.a->Pins->push_back(onSecond);
    garment.a->OwnedPins->push_back(onThird);
    garment.a->Pins->push_back(onThird);
    // The order of this list gives the bodies the indices that the pins' meshIndex refers to.
    ClothController& cloth = garment.garment.Build({&bodies[0], &bodies[1], &bodies[2]});
    cloth.RemoveCollisionBody(&bodies[1]);
    EXPECT_FALSE(onSecond->attached);
    EXPECT_TRUE(onThird->attached);
    // The third body has moved from index 2 to 1 in the shortened list. The pin has to follow it,
    // or it would name an index that no longer exists.
    EXPECT_EQ(onThird->meshIndex, 1);
    EXPECT_EQ(cloth.GetCollisionBodies(), (std::vector<Mesh*>{&bodies[0], &bodies[2]}));
}

TEST(ClothControllerPins, RestoringAPinSelectsThePinsCarryingItsId)
{
    TwoPanels garment;
    auto* pin = new Pin;
    auto* other = new Pin;
    // The other pin goes in first, so a selection that simply took the first pin of the piece
    // would be caught.
    for (Pin* p : {other, pin}) {
        garment.b->OwnedPins->push_back(p);
        garment.b->Pins->push_back(p);
    }
    garment.Build();
    pin->SelectWithClothItems();
    EXPECT_TRUE(pin->IsSelected());
    EXPECT_FALSE(other->IsSelected());
}

TEST(ClothControllerLifetime, DiscardingFollowsOnlyRealChanges)
{
    TwoPanels garment;
    ClothController& cloth = garment.Build();
    cloth.UpdateSolverMesh(); // not set up: nothing happens
    EXPECT_FALSE(cloth.IsSolverReady());
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // Both pieces unselected: no seam crosses the selection, the simulation stays.
    cloth.UnmergeSeamsAcrossSelection();
    EXPECT_TRUE(cloth.IsSolverReady());
    EXPECT_TRUE(garment.seam->engaged);
    // Now one side of the seam is selected and the other is not, so the seam crosses the
    // selection. It is unmerged, the welds are cleared, and the solver built on them is discarded.
    garment.a->Select();
    cloth.UnmergeSeamsAcrossSelection();
    EXPECT_FALSE(cloth.IsSolverReady());
    EXPECT_FALSE(garment.seam->engaged);
    EXPECT_TRUE(garment.a->SeamWeldGroups.empty());
}

TEST(ClothControllerSetup, SeamsBarredFromMergingKeepTheirSidesAThicknessApart)
{
    TwoPanels garment(false);
    garment.seam->noMerge = true;
    garment.a->VisualThickness = 3.f;
    garment.b->VisualThickness = 1.f;
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    ASSERT_EQ(garment.seam->solverElementIndices.size(), 3u);
    for (qint32 index : garment.seam->solverElementIndices) {
        const DeforTarvicSpring& spring = cloth.elements.springs[static_cast<std::size_t>(index)];
        EXPECT_EQ(spring.type, SpringKind::SecondSeam);
        // Half the sum of the two thicknesses, (3 + 1) / 2 = 2, which is the distance between the
        // middle surfaces of two layers lying on each other.
        EXPECT_FLOAT_EQ(spring.restLength, 2.f);
    }
}

TEST(ClothControllerPins, BodiesAreFoundAgainByTheirCountsAndTheNearestPoint)
{
    // Three one-triangle bodies at heights 0, 10 and 20, and a larger one.
    std::vector<std::unique_ptr<Mesh>> owned;
    std::vector<Mesh*> bodies;
    for (float height : {0.f, 10.f, 20.f}) {
        owned.push_back(std::make_unique<Mesh>());
        const vec3 corners[3] = {{0, height, 0}, {1, height, 0}, {0, height, 1}};
        const uint32_t triangle[3] = {0, 1, 2};
        owned.back()->InitFromArrays(3, corners, 1, triangle);
        bodies.push_back(owned.back().get());
    }
    struct Case
    {
        const char* name;
        qint32 stored;
        qint32 triangleCount;
        vec3 target;
        qint32 expected;
    };
    // A stored index whose body has the expected counts is kept even if another lies nearer: the
    // target at height 20 fits the third body, yet 0 stays. Otherwise the nearest matching body
    // wins: height 11 is 11, 1 and 9 away from the three, which gives index 1. With no body of two
    // triangles the stored 7 is left as it is.
    const Case cases[] = {
        {"stored body still matches", 0, 1, {0, 20, 0}, 0},
        {"out of range: the nearest", 7, 1, {0, 11, 0}, 1},
        {"out of range: the nearest, higher", -1, 1, {0, 19, 0}, 2},
        {"no body with the counts", 7, 2, {0, 11, 0}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint32 index = c.stored;
        // Triangle 0 with the weights (1, 0, 0) is the first corner of each body, at (0, height,
        // 0). That is the point whose distance to the target is compared. The index is passed by
        // reference and changed in place.
        ClothController::RebindBodyIndex(bodies, index, c.triangleCount, 3, 0, {1.f, 0.f, 0.f}, c.target);
        EXPECT_EQ(index, c.expected);
    }
}

TEST(ClothControllerSprings, FoldLinesSetTheWingsAcrossThemUnlessTheyAreHoles)
{
    // A 5 x 5 grid with a line along row 2 (vertices 10 to 14).
    for (bool hole : {false, true}) {
        SCOPED_TRACE(hole ? "hole" : "fold line");
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        auto line = InternalShape(piece, {{10, 11, 12, 13, 14}}, hole);
        line->m_FoldValue = 0.5f;
        line->m_BendingScale = 3.f;
        ClothController& cloth = garment.Build();
        cloth.SetUpSimulation();
        ASSERT_TRUE(cloth.IsSolverReady());
        std::size_t folded = 0;
        for (std::size_t w = 0; w < cloth.elements.bendingWings.size(); ++w) {
            const BendingWing& wing = cloth.elements.bendingWings[w];
            // The line records which wings it folds. Those must carry its fold value and bending
            // scale, and the rest keep the defaults of 0 and 1. A hole lists none, so there each
            // wing is checked against the defaults.
            const bool listed = std::count(line->m_BendingWingIndices.begin(), line->m_BendingWingIndices.end(),
                                           static_cast<qint32>(w)) != 0;
            EXPECT_EQ(wing.restFold, listed ? 0.5f : 0.f);
            EXPECT_EQ(wing.bendScale, listed ? 3.f : 1.f);
            folded += listed ? 1 : 0;
        }
        // Each of the line's four segments is the hinge of one wing.
        EXPECT_EQ(folded, hole ? 0u : 4u);
        // The line is declared after the garment and destroyed before it, so the piece's list is
        // emptied while the line still exists.
        piece.InternalShapes.clear();
    }
}

TEST(ClothControllerPins, PinsAndPiecesNotSimulatedFixTheirSolverVertices)
{
    TwoPanels garment;
    const std::vector<qint32> sideA = SidePoints(*garment.a, 1, false);
    const std::vector<qint32> sideB = SidePoints(*garment.b, 3, true);
    // A pin on A's first seam vertex, and one on a vertex of A inside the seam-free part.
    for (qint32 vertex : {sideA[0], 0}) {
        auto* pin = new Pin;
        pin->vertexIndex = vertex;
        garment.a->OwnedPins->push_back(pin);
        garment.a->Pins->push_back(pin);
    }
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // Reads the constraint code of the particle that a pattern vertex became. Welded vertices
    // share a particle and therefore a code.
    auto code = [&](qint32 pattern, qint32 vertex) {
        return cloth.state.constraintCodes[static_cast<std::size_t>(cloth.patterns.LookupIndex({pattern, vertex}))];
    };
    EXPECT_EQ(code(0, 0), ConstraintCode::Fixed);
    EXPECT_EQ(code(0, 1), ConstraintCode::Free);
    // B's side of the pinned seam vertex is the same solver vertex and counts as fixed through its
    // welded group; its other seam vertices do not.
    EXPECT_EQ(code(1, sideB[0]), ConstraintCode::Fixed);
    EXPECT_TRUE(cloth.IsVertexFixed(1, sideB[0], false, true));
    EXPECT_FALSE(cloth.IsVertexFixed(1, sideB[1], false, true));
    // The last argument decides whether pins elsewhere in the welded group count. B's vertex has
    // no pin of its own, so without the group it is not fixed.
    EXPECT_FALSE(cloth.IsVertexFixed(1, sideB[0], false, false));

    // A frozen piece holds its vertices, and through the seam the vertices of A welded to them.
    TwoPanels frozen;
    frozen.b->Active = false;
    frozen.b->Frozen = true;
    ClothController& other = frozen.Build();
    other.SetUpSimulation();
    ASSERT_TRUE(other.IsSolverReady());
    // Vertex 2 is in the middle of B's bottom row, away from the seam, so it is the frozen piece
    // itself that fixes it and not a weld.
    EXPECT_EQ(other.state.constraintCodes[static_cast<std::size_t>(other.patterns.LookupIndex({1, 2}))],
              ConstraintCode::Fixed);
    // The last argument is false here, yet the vertex is fixed: the frozen partner holds it
    // without any pin. Vertex 0 of A, away from the seam, stays free. The side lists of the first
    // garment serve again because both are built on the same grid.
    EXPECT_TRUE(other.IsVertexFixed(0, sideA[1], false, false));
    EXPECT_FALSE(other.IsVertexFixed(0, 0, false, false));
}

TEST(ClothControllerSprings, ButtonTacksHoldTheButtonAtItsThreadLength)
{
    UnitLibrary centimetres(3);
    TwoPanels garment;
    auto owned = std::make_unique<TestButton>();
    // Taken before the pointer is moved into the garment. The move passes on ownership and leaves
    // the button at the same address, so the reference remains valid.
    TestButton& button = *owned;
    garment.garment.Add(std::move(owned));
    PatternTest::MeshSquare(button);
    // Lifts the four corners of the button to z = 5, a thread length above the cloth lying at 0.
    for (std::size_t v = 0; v < 4; ++v)
        button.positions3D[3 * v + 2] = 5.f;
    button.threadLength = 5.f;
    ParametricPoint onButton;
    onButton.SetOnTriangle(&button, 0, {1.f, 0.f, 0.f});
    ParametricPoint onCloth;
    // The weights name the second corner of A's triangle 0; the check on weights[1] at the end
    // shows that they reach the spring unchanged.
    onCloth.SetOnTriangle(garment.a, 0, {0.f, 1.f, 0.f});
    button.tacks.push_back(std::make_unique<Tack>(onButton, onCloth));
    // A tack whose end names no triangle of its piece makes no spring.
    ParametricPoint outside;
    // The 5 x 3 grid has 4 * 2 cells of two triangles each, 16 in all, so triangle 99 does not
    // exist. The one spring counted below belongs to the other tack.
    outside.SetOnTriangle(garment.a, 99, {1.f, 0.f, 0.f});
    button.tacks.push_back(std::make_unique<Tack>(onButton, outside));
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    ASSERT_EQ(cloth.elements.tackSprings.size(), 1u);
    const TackSpring& spring = cloth.elements.tackSprings[0];
    EXPECT_FLOAT_EQ(spring.restLength, 5.f) << "millimetres, though lengths are shown in centimetres";
    // The button was added after both panels and is therefore pattern 2.
    EXPECT_EQ(static_cast<qint32>(spring.first.triangle), cloth.patterns.LookupTriangleIndex({2, 0}));
    EXPECT_EQ(static_cast<qint32>(spring.second.triangle), cloth.patterns.LookupTriangleIndex({0, 0}));
    EXPECT_EQ(spring.second.weights[1], 1.f);
}

// A button fastened through a buttonhole is held by the pair's tacks: the garment hands its pairs to
// the controller, whose solver ties the button's sewing point to the hole's last layer (at rest
// length 0) and the button's anchor to the hole's top layer at the button's thread length.
TEST(ClothControllerSprings, AFastenedPairHoldsTheButtonInItsButtonHole)
{
    UnitLibrary centimetres(3);
    TwoPanels garment;
    auto owned = std::make_unique<TestButton>();
    TestButton& button = *owned;
    garment.garment.Add(std::move(owned));
    PatternTest::MeshSquare(button);
    button.threadLength = 5.f;
    ParametricPoint anchor;
    anchor.SetOnTriangle(&button, 1, {0.f, 0.f, 1.f});
    ParametricPoint sewnOn;
    sewnOn.SetOnTriangle(garment.a, 0, {1.f, 0.f, 0.f});
    ParametricPoint bottomLock;
    bottomLock.SetOnTriangle(garment.b, 2, {0.f, 1.f, 0.f});
    ParametricPoint topLock;
    topLock.SetOnTriangle(garment.a, 3, {0.f, 0.f, 1.f});
    ButtonArbiter pair;
    pair.head = &button;
    // The order matters for the result: the first tack joins the sewing point to the lower lock
    // and rests at 0, the second joins the anchor to the upper lock and rests at the thread
    // length. The solver's springs are expected in the same order.
    pair.tacks.push_back(std::make_unique<Tack>(sewnOn, bottomLock));
    pair.tacks.push_back(std::make_unique<Tack>(anchor, topLock));
    garment.garment.fastenedPairs.push_back(&pair);
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    ASSERT_EQ(cloth.elements.tackSprings.size(), 2u);
    const struct
    {
        qint32 firstPattern, firstTriangle, secondPattern, secondTriangle;
        // Read as pattern and triangle of each end, then the length: the first row ties A's
        // triangle 0 to B's triangle 2 at 0, the second ties triangle 1 of the button, pattern 2,
        // to A's triangle 3 at 5.
        float restLength;
    } expected[] = {{0, 0, 1, 2, 0.f}, {2, 1, 0, 3, 5.f}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TackSpring& spring = cloth.elements.tackSprings[i];
        const auto& e = expected[i];
        EXPECT_EQ(static_cast<qint32>(spring.first.triangle),
                  cloth.patterns.LookupTriangleIndex({e.firstPattern, e.firstTriangle}));
        EXPECT_EQ(static_cast<qint32>(spring.second.triangle),
                  cloth.patterns.LookupTriangleIndex({e.secondPattern, e.secondTriangle}));
        EXPECT_FLOAT_EQ(spring.restLength, e.restLength);
    }
    EXPECT_EQ(cloth.elements.tackSprings[1].second.weights[2], 1.f);
}
