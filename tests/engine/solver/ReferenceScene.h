#pragma once

// The solver's reference scene for timings and reproducibility checks: a square cloth of 2 m
// dropped flat from 0.5 m above a ball of radius 0.5 m (32 segments, 16 rings), with a bending
// wing on every inner edge, self-collision on and the default parameters and time step.

#include "engine/solver/DeforTarvic.h"
#include "engine/solver/SkinMesh.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace ReferenceScene {

using namespace Velira;

constexpr float kClothSize = 2000.0f;
constexpr float kBallRadius = 500.0f;
constexpr float kDropHeight = 500.0f;
constexpr uint32_t kBallSegments = 32;
constexpr uint32_t kBallRings = 16;

// The ball and the cloth of side x side vertices `dropHeight` over it, on `threads` threads.
struct Scene
{
    SolverTestGeometry::TriangleSoup ballSoup;
    SolverTestGeometry::TriangleSoup clothSoup;
    SkinMesh ball;
    DeforTarvic cloth;

    Scene(uint32_t side, int threads, float dropHeight = kDropHeight)
    {
        ballSoup = SolverTestGeometry::Sphere(kBallRadius, kBallRings, kBallSegments);
        ball.Initialize(ballSoup.vertexCount(), ballSoup.positions.data(), ballSoup.triangleCount(),
                        ballSoup.indices.data(), threads);
        ball.RebuildBroadPhase(true);
        const float spacing = kClothSize / static_cast<float>(side - 1);
        clothSoup = SolverTestGeometry::GridCloth(side, side, spacing, kBallRadius + dropHeight, -0.5f * kClothSize,
                                                  -0.5f * kClothSize);
        DeforTarvicSetupInput input;
        input.bendingWings = VeliraTest::WingsOverInnerEdges(clothSoup);
        input.colliders = {&ball};
        input.threadCount = threads;
        cloth.Setup(VeliraTest::SolverSetupInput(clothSoup, std::move(input)));
        cloth.RebuildBroadPhase(true);
    }

    // One step of the default time step.
    void Step()
    {
        cloth.parameters.timeStep = DeforTarvicProperty().timeStep;
        cloth.Step(StepMode::Draping);
    }
};

// FNV-1a over the bits of the first `count` positions: equal only for bit-identical results.
inline uint64_t PositionsChecksum(const vec3* positions, uint32_t count)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint32_t i = 0; i < count; ++i) {
        const float values[3] = {positions[i].x, positions[i].y, positions[i].z};
        for (float value : values) {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            for (int b = 0; b < 4; ++b) {
                hash ^= (bits >> (8 * b)) & 0xffu;
                hash *= 1099511628211ull;
            }
        }
    }
    return hash;
}

} // namespace ReferenceScene
