/*
 * Compares with EXPECT_NEAR component by component, so one mismatch does not hide the others.
 */
#pragma once

// Element-wise comparisons of vectors and matrices for the scene tests.
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <gtest/gtest.h>

namespace VectorExpectations {

inline constexpr float kPi = 3.14159265f;

inline void ExpectNear(const Velira::vec3& actual, const Velira::vec3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Velira::Matrix4& actual, const Velira::Matrix4& expected, float tolerance = 1e-4f)
{
    // The sixteen comparisons share one source line, so the message carries the index to tell
    // which element failed.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

} // namespace VectorExpectations
