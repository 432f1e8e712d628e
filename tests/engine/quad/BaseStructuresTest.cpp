/*
 * Pins down the rules of the plain edge, face and vertex records before larger mesh operations
 * build on them. Each test fills a record by hand, calls one or two of its methods and reads the
 * slots back, so no mesh is needed. The rules checked are that an edge's two faces stay ascending
 * with kQuadNone last, that a refused replacement leaves the slots as they were, and that lookups
 * answer kQuadNone for what they don't hold. Tests of misuse create the box recorder first, so
 * that it is in place when the consistency failures are raised.
 */
#include "engine/quad/BaseStructures.h"

#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// Writes the faces straight into the slots without sorting, so callers pass them ascending, with
// kQuadNone second for an outline edge. The ends are 1 and 4 throughout, which the OtherVertex
// checks rely on.
QuadEdge EdgeWithFaces(std::uint32_t f0, std::uint32_t f1)
{
    QuadEdge edge;
    edge.v[0] = 1;
    edge.v[1] = 4;
    edge.f[0] = f0;
    edge.f[1] = f1;
    return edge;
}

} // namespace

TEST(QuadRecords, NewRecordsStartOffTheFrontAndAlive)
{
    const QuadEdge edge;
    EXPECT_EQ(edge.level, kQuadNone);
    EXPECT_EQ(edge.heapPos, kQuadNone);
    EXPECT_EQ(edge.state, 0u);
    EXPECT_FALSE(edge.boundary);
    EXPECT_TRUE(edge.alive);
    const QuadFace face;
    EXPECT_FALSE(face.closed);
    EXPECT_FALSE(face.IsTriangle());
    EXPECT_FALSE(face.IsQuad());
    // The value is larger than the indices and levels used here, so an empty face slot sorts
    // behind a real face.
    EXPECT_EQ(kQuadNone, 10000000u);
}

TEST(QuadRecords, ReplaceFaceKeepsTheFacesAscending)
{
    struct Case
    {
        const char* name;
        std::uint32_t f0, f1, oldFace, newFace;
        std::uint32_t want0, want1;
    };
    // The slot of the old face doesn't decide where the new one lands: with faces 4 and 7,
    // replacing 7 by 1 leaves 4 and 1, which are stored as 1, 4. Passing kQuadNone as the old face
    // fills the empty side of an outline edge.
    const Case cases[] = {
        {"outline edge, new face above the old", 3, kQuadNone, 3, 8, 8, kQuadNone},
        {"outline edge, new face below the old", 9, kQuadNone, 9, 2, 2, kQuadNone},
        {"interior edge, second face replaced by a smaller one", 4, 7, 7, 1, 1, 4},
        {"interior edge, first face replaced by a larger one", 4, 7, 4, 12, 7, 12},
        {"face added where the outline has none", 5, kQuadNone, kQuadNone, 2, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuadEdge edge = EdgeWithFaces(c.f0, c.f1);
        EXPECT_TRUE(edge.ReplaceFace(c.oldFace, c.newFace));
        EXPECT_EQ(edge.f[0], c.want0);
        EXPECT_EQ(edge.f[1], c.want1);
    }
}

TEST(QuadRecords, ReplaceFaceRefusesAMissingOldOrPresentNewFace)
{
    VeliraTest::ExpectFatalErrorBoxes boxes;
    QuadEdge edge = EdgeWithFaces(4, 7);
    EXPECT_FALSE(edge.ReplaceFace(5, 9)) << "5 is not a face of the edge";
    EXPECT_FALSE(edge.ReplaceFace(4, 7)) << "7 already is";
    // Neither refusal may write a slot first: a half-done second call would leave the edge with
    // face 7 on both sides.
    EXPECT_EQ(edge.f[0], 4u);
    EXPECT_EQ(edge.f[1], 7u);
    EXPECT_GE(boxes.Count(), 1) << "both refusals are consistency failures";
}

TEST(QuadRecords, OtherVertexAndOtherFaceAnswerNoneForStrangers)
{
    const QuadEdge outline = EdgeWithFaces(3, kQuadNone);
    EXPECT_EQ(outline.OtherFace(3), kQuadNone) << "an outline edge has nothing on the other side";
    // kQuadNone does stand in the second slot here, yet it must not count as a face, or the answer
    // would be 3.
    EXPECT_EQ(outline.OtherFace(kQuadNone), kQuadNone);
    EXPECT_EQ(outline.OtherFace(6), kQuadNone);
    const QuadEdge inner = EdgeWithFaces(3, 6);
    EXPECT_EQ(inner.OtherFace(3), 6u);
    EXPECT_EQ(inner.OtherFace(6), 3u);
    EXPECT_EQ(inner.OtherVertex(1), 4u);
    EXPECT_EQ(inner.OtherVertex(4), 1u);
    EXPECT_EQ(inner.OtherVertex(2), kQuadNone);
}

TEST(QuadRecords, ReplaceVertexAndEdgeChangeOnlyLiveFacesHoldingTheOldIndex)
{
    QuadFace face;
    face.v[0] = 2;
    face.v[1] = 5;
    face.v[2] = 7;
    face.e[0] = 10;
    face.e[1] = 11;
    face.e[2] = 12;
    ASSERT_TRUE(face.IsTriangle());
    EXPECT_TRUE(face.ReplaceVertex(5, 9));
    EXPECT_EQ(face.v[1], 9u);
    EXPECT_FALSE(face.ReplaceVertex(4, 8)) << "4 is not a corner";
    EXPECT_FALSE(face.ReplaceVertex(2, 7)) << "7 already is a corner";
    EXPECT_TRUE(face.ReplaceEdge(12, 20));
    EXPECT_EQ(face.e[2], 20u);

    // A dead face keeps its indices but refuses changes and no longer counts as a triangle, so
    // scans that ask IsTriangle or IsQuad skip it.
    face.alive = false;
    EXPECT_FALSE(face.ReplaceVertex(2, 3));
    EXPECT_FALSE(face.ReplaceEdge(10, 30));
    EXPECT_EQ(face.v[0], 2u);
    EXPECT_EQ(face.e[0], 10u);
    EXPECT_FALSE(face.IsTriangle());
}

TEST(QuadRecords, VertexSetsAreOrderedWithoutDuplicates)
{
    QuadVertex vertex;
    // Added out of order and with 2 twice; GetFace(i) then gives the i-th smallest, here 2, 5, 9.
    for (std::uint32_t f : {9u, 2u, 5u, 2u})
        vertex.AddFace(f);
    for (std::uint32_t e : {30u, 10u, 20u})
        vertex.AddEdge(e);
    ASSERT_EQ(vertex.faces.size(), 3u) << "a face already in the set leaves it unchanged";
    EXPECT_EQ(vertex.GetFace(0), 2u);
    EXPECT_EQ(vertex.GetFace(1), 5u);
    EXPECT_EQ(vertex.GetFace(2), 9u);
    EXPECT_EQ(vertex.GetEdge(0), 10u);
    EXPECT_EQ(vertex.GetEdge(2), 30u);

    vertex.pos[0] = 1.5f;
    vertex.pos[1] = -2.f;
    EXPECT_EQ(vertex[0], 1.5f);
    EXPECT_EQ(vertex[1], -2.f);
}

TEST(QuadRecords, SlotAndIndexChecksFailInsteadOfReachingOutside)
{
    VeliraTest::ExpectFatalErrorBoxes boxes;
    QuadVertex vertex;
    vertex.AddFace(kQuadNone);
    vertex.AddEdge(kQuadNone);
    EXPECT_TRUE(vertex.faces.empty());
    EXPECT_TRUE(vertex.edges.empty());
    EXPECT_EQ(vertex.GetFace(0), kQuadNone);
    QuadFace face;
    // Slots run from 0 to 3, so 4 is the first one outside; slot 3 below is the last one that
    // takes a value.
    face.SetVertex(4, 3);
    face.SetEdge(7, 3);
    EXPECT_EQ(face.GetVertex(4), kQuadNone);
    EXPECT_EQ(face.GetEdge(4), kQuadNone);
    face.SetVertex(3, 6);
    face.SetEdge(0, 8);
    EXPECT_EQ(face.GetVertex(3), 6u);
    EXPECT_EQ(face.GetEdge(0), 8u);
    EXPECT_GE(boxes.Count(), 1);
}
