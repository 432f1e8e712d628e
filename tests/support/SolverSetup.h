#pragma once

#include "engine/solver/DeforTarvic.h"

#include "support/TriangleSoup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VeliraTest {

// The solver's set-up input over a soup: its vertices and triangles with the soup's own shape as
// the rest shape, every vertex and triangle simulated unless `input` already limits the counts.
// The other members of `input` (wings, seams, tacks, colliders, parameters, thread count) are
// kept. The soup must outlive the input: the positions and indices are borrowed.
inline Velira::DeforTarvicSetupInput SolverSetupInput(const TriangleSoup& soup,
                                                      Velira::DeforTarvicSetupInput input = {})
{
    input.vertexCount = soup.vertexCount();
    input.positions = soup.positions.data();
    input.triangleCount = soup.triangleCount();
    input.triangleIndices = soup.indices.data();
    if (input.activeVertexCount == 0)
        input.activeVertexCount = input.vertexCount;
    if (input.activeTriangleCount == 0)
        input.activeTriangleCount = input.triangleCount;
    return input;
}

// One bending element over every edge that two triangles of the soup share, built from their
// windings.
inline std::vector<Velira::BendingWing> WingsOverInnerEdges(const TriangleSoup& soup)
{
    Velira::InteractiveMesh mesh;
    mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 1);
    std::vector<Velira::BendingWing> wings;
    for (const Velira::InteractiveEdge& edge : mesh.edgeInfo) {
        if (edge.triangles.size() != 2)
            continue;
        const std::uint32_t* corners[2] = {&soup.indices[3 * edge.triangles[0]], &soup.indices[3 * edge.triangles[1]]};
        std::uint32_t tips[2] = {};
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < 3; ++k) {
                if (corners[side][k] != edge.vertices[0] && corners[side][k] != edge.vertices[1])
                    tips[side] = corners[side][k];
            }
        }
        wings.push_back(Velira::BendingWing::AcrossEdge(edge.triangles[0], corners[0], tips[0], edge.triangles[1],
                                                        corners[1], tips[1]));
    }
    return wings;
}

// A solver set up over the soup as SolverSetupInput describes it.
inline std::unique_ptr<Velira::DeforTarvic> SetUpSolver(const TriangleSoup& soup,
                                                        Velira::DeforTarvicSetupInput input = {})
{
    auto solver = std::make_unique<Velira::DeforTarvic>();
    solver->Setup(SolverSetupInput(soup, std::move(input)));
    return solver;
}

} // namespace VeliraTest
