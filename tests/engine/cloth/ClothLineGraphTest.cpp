// The cloth controller as the garment's merged line graph reads it: two panels sewn side to side
// make one graph whose sewn vertices are single nodes, so that a shortest route runs from one
// panel's lines onto the other's across the seam.
#include "ClothGarmentTestSupport.h"

#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphEdge.h"
#include "engine/scene/graph/MergedGraphEdgePart.h"
#include "engine/scene/graph/MergedGraphPath.h"
#include "engine/scene/graph/MergedGraphPoint.h"
#include "engine/scene/graph/MeshEdge.h"
#include "engine/scene/graph/PLIndex.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

TEST(ClothLineGraph, SewnPanelsMakeOneGraphThatRoutesAcrossTheSeam)
{
    SewnPanels panels(20.f, false);
    ClothController& cloth = panels.garment.Build({}, false);
    const MergedGraphGarment& garment = cloth;
    ASSERT_EQ(garment.PatternCount(), 2);
    EXPECT_EQ(garment.PatternLines(0).size(), 4u) << "the four sides of a panel";
    ASSERT_EQ(garment.Seams().size(), 1u);
    EXPECT_EQ(garment.Seams().front().vertices[0].size(), 5u);
    vec3 p;
    ASSERT_TRUE(garment.Position3D(1, 0, p));
    EXPECT_NEAR(p.x, 60.f, 1e-3f);
    EXPECT_FALSE(garment.Position3D(1, 25, p));
    EXPECT_FALSE(garment.Position3D(2, 0, p));

    MergedGraph graph(&cloth);
    // A's right side (vertices 4, 9, 14, 19, 24) is sewn to B's left side top down: one node each.
    const std::vector<qint32> sideA = SidePoints(*panels.a, 1, false);
    const std::vector<qint32> sideB = SidePoints(*panels.b, 3, true);
    for (std::size_t i = 0; i < sideA.size(); ++i)
        EXPECT_EQ(graph.nodeMap.at(PLIndex{0, sideA[i]}), graph.nodeMap.at(PLIndex{1, sideB[i]})) << i;

    // From A's bottom left corner to B's bottom right corner along the bottom lines.
    const auto node = [&](int pattern, int vertex) { return graph.nodeMap.at(PLIndex{pattern, vertex}); };
    std::vector<MergedGraphEdge*> route;
    const float length = graph.ShortestPath(node(0, 0), node(1, 4), route);
    ASSERT_EQ(route.size(), 8u);
    EXPECT_NEAR(length, 80.f, 1e-2f) << "both bottoms, the seam joined without the gap";
    bool onA = false, onB = false;
    for (const MergedGraphEdge* edge : route)
        for (const MeshEdge& part : edge->parts) {
            onA = onA || part.ends.first.pattern == 0;
            onB = onB || part.ends.first.pattern == 1;
        }
    EXPECT_TRUE(onA && onB);
}

} // namespace
