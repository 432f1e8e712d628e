#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Line;
class Shape2D;

// One pattern line as the merged graph reads it.
struct GarmentLine
{
    Line* line = nullptr; // not owned
    // The line's mesh vertices in order, and per vertex whether a mesh edge along the line joins
    // it to the previous one (clear where the line skips an omitted piece of outline; the first
    // flag has no meaning).
    std::vector<std::uint32_t> vertices;
    std::vector<bool> continuous;
};

// One seam-line pair: the i-th vertices of its two sides are sewn together.
struct GarmentSeam
{
    std::int32_t pattern[2] = {0, 0};
    std::vector<std::uint32_t> vertices[2];
};

// What the merged graph and its paths read of the garment in 3D: the cloth controller's patterns
// (by their position in its pattern list), their lines and mesh positions, and its seam-line
// pairs. The cloth controller's side implements it; a missing garment (null) stands for a scene
// without a cloth controller.
class MergedGraphGarment
{
public:
    virtual ~MergedGraphGarment() = default;

    // Stores in every pattern its position in the list.
    virtual void UpdatePatternIndices() = 0;
    virtual int PatternCount() const = 0;
    // The outline lines in order, then the lines of each internal shape in order.
    virtual std::vector<GarmentLine> PatternLines(int pattern) const = 0;
    // The seam-line pairs in list order.
    virtual std::vector<GarmentSeam> Seams() const = 0;
    // A vertex's current simulated position, or its position in the pattern's 2D mesh; false for
    // a pattern or vertex that does not exist.
    virtual bool Position3D(int pattern, std::uint32_t vertex, vec3& out) const = 0;
    virtual bool Position2D(int pattern, std::uint32_t vertex, vec2& out) const = 0;

    // For turning paths into pattern lines: the shape of the pattern that owns the line (the
    // pattern itself for an outline line, else one of its internal shapes; null when none), the
    // position on the line nearest to a 2D point (false for a line with fewer than two mesh
    // vertices), and a line position as a position along the whole outline.
    virtual Shape2D* FindShapeOfLine(int pattern, const Line* line) const = 0;
    virtual bool FindNearestMeshPosition(int pattern, const Line* line, const vec2& point, vec2& nearest,
                                         float& position) const = 0;
    virtual float ToOutlineParameter(const Line* line, float position) const = 0;
};

} // namespace Velira
