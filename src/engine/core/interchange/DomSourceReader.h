#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

// A typed copy of one COLLADA <source>: its array cut into `count` elements by its accessor. Only
// the vector of the reader's kind is filled, with exactly `count` elements. Matrices are stored
// column by column as the program's matrices are (the file writes them row by row). The COLLADA
// reader above the engine fills it from a loaded document; the animation channels take it.
class DomSourceReader
{
public:
    // Which array is filled: Float1 to Float4x4 by the accessor's stride (1, 2, 3, 4, 16).
    enum Kind : std::int32_t
    {
        None = 0,
        Names = 1,
        Bools = 2,
        Ints = 3,
        Float1 = 4,
        Float2 = 5,
        Float3 = 6,
        Float4 = 7,
        Float4x4 = 8,
    };

    DomSourceReader() = default;
    DomSourceReader(const DomSourceReader&) = default;
    DomSourceReader& operator=(const DomSourceReader&) = default;
    virtual ~DomSourceReader() = default;

    std::int32_t kind = None;
    // The accessor's count, set as soon as the accessor is found, also when no array is read.
    std::uint32_t count = 0;
    std::vector<QString> names;
    std::vector<bool> bools;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::vector<vec2> pairs;
    std::vector<vec3> triples;
    std::vector<vec4> quads;
    std::vector<Matrix4> matrices;
};

} // namespace Velira
