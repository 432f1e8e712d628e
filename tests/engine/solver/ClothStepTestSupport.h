#pragma once

// Set-up helpers for the tests of the solver's step phases.

#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <cmath>
#include <memory>

namespace ClothStepTestSupport {

using namespace Velira;

// A solver over the soup, every vertex and triangle simulated; each triangle rests in its own
// plane at the soup's shape.
inline std::unique_ptr<DeforTarvic> MakeCloth(const SolverTestGeometry::TriangleSoup& soup, int threads = 2,
                                              std::vector<Mesh*> colliders = {})
{
    DeforTarvicSetupInput input;
    input.colliders = std::move(colliders);
    input.threadCount = threads;
    auto cloth = VeliraTest::SetUpSolver(soup, std::move(input));
    cloth->RebuildBroadPhase(true);
    return cloth;
}

// A plain body: one large triangle in the plane y = height, face normal +y.
inline std::unique_ptr<Mesh> FloorTriangle(float height)
{
    auto body = std::make_unique<Mesh>();
    const vec3 corners[3] = {{-1000.0f, height, 1000.0f}, {1000.0f, height, 1000.0f}, {0.0f, height, -2000.0f}};
    const uint32_t triangle[3] = {0, 1, 2};
    body->InitFromArrays(3, corners, 1, triangle);
    return body;
}

inline bool AllFinite(const std::vector<vec3>& values)
{
    for (const vec3& v : values) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    }
    return true;
}

inline float KineticEnergy(const DeforTarvic& cloth)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        sum += 0.5f * cloth.state.vertexMasses[i] * LengthSquared(cloth.velocities[i]);
    return sum;
}

} // namespace ClothStepTestSupport
