#pragma once

#include "engine/solver/DeforTarvic.h"

#include "support/TriangleSoup.h"

#include <memory>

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

// A solver set up over the soup as SolverSetupInput describes it.
inline std::unique_ptr<Velira::DeforTarvic> SetUpSolver(const TriangleSoup& soup,
                                                        Velira::DeforTarvicSetupInput input = {})
{
    auto solver = std::make_unique<Velira::DeforTarvic>();
    solver->Setup(SolverSetupInput(soup, std::move(input)));
    return solver;
}

} // namespace VeliraTest
