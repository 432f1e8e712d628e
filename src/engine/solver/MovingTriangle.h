#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// A cubic a3 t^3 + a2 t^2 + a1 t + a0 over a triangle (points 0..2) and a point (3) that move
// along their displacements. The proximity search moves a triangle along its vertex normals;
// the continuous-collision search moves everything along the step's displacements.
class MovingTriangle
{
public:
    MovingTriangle() = default;
    virtual ~MovingTriangle() = default;
    MovingTriangle(const MovingTriangle&) = default;
    MovingTriangle& operator=(const MovingTriangle&) = default;

    // Stores the coefficients and their sign bytes.
    void SetCoefficients(double c3, double c2, double c1, double c0);

    double Evaluate(double t) const { return ((a3 * t + a2) * t + a1) * t + a0; }

    // Earliest root in [low, high] (0 <= low < high), to within the tolerance and from below.
    bool FindRoot(double low, double high, float& root) const;

    // Root in [low, high], shifted back by `shift`; then the barycentric weights (u, v) of the
    // moved point 3 in the moved triangle 0..2. True only when both succeed.
    bool FindContact(double low, double high, double shift, float& u, float& v, float& s) const;

    double a3 = 0.0, a2 = 0.0, a1 = 0.0, a0 = 0.0;
    bool a3Negative = false, a2Negative = false, a1Negative = false;
    bool a3NonNegative = true, a2NonNegative = true, a1NonNegative = true;
    double tolerance = 0.1;
    vec3 start[4];
    vec3 displacement[4];
};

// Used for edge pairs; the polynomial and the search are the same.
class MovingEdge : public MovingTriangle
{};

} // namespace Velira
