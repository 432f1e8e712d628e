#pragma once

// What the benchmarks that drape cloth on the shared avatar body have in common: the body, read
// once, and a fingerprint of the cloth's positions.

#include "engine/core/math/Vector.h"

#include "support/ObjReader.h"
#include "support/TestData.h"

#include <cstddef>
#include <memory>

namespace VeliraBench {

// The shared female body in millimetres (about 28,000 triangles), or nullptr without the data.
inline const VeliraTest::TriangleSoup* SharedAvatarBody()
{
    static std::unique_ptr<VeliraTest::TriangleSoup> body;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString path = VeliraTest::sharedDataFile("avatar/female_generic.obj");
        auto obj = std::make_unique<VeliraTest::TriangleSoup>();
        if (!path.isEmpty() && VeliraTest::ReadObj(path.toStdString(), *obj, 100.0f)) // the file is in decimetres
            body = std::move(obj);
    }
    return body.get();
}

// Fingerprint of a cloth's positions: a change of the solver that should not alter its results
// must leave it alone (exactly so with one thread, to rounding with several).
inline double PositionChecksum(const Velira::vec3* positions, std::size_t count)
{
    double checksum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Velira::vec3& p = positions[i];
        checksum += static_cast<double>(i % 97 + 1) * (p.x + 2.0 * p.y + 3.0 * p.z);
    }
    return checksum;
}

} // namespace VeliraBench
