#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

namespace Velira {

// One COLLADA <source> element: a float or name array read through its accessor. The values are
// also given by entry: three floats as a vector, sixteen (written row by row) as a matrix.
class DomSourceReader
{
public:
    // What one entry holds: 4 one float, 5 two, 6 three, 7 four, 8 sixteen (a 4x4 matrix); Names
    // for a name array; None before a successful read.
    enum ValueKind : int
    {
        None = 0,
        Names = 1,
        Float1 = 4,
        Float2 = 5,
        Float3 = 6,
        Float4 = 7,
        Float4x4 = 8,
    };
    // The most values one source may hold; a larger array is refused before it is read.
    static constexpr std::uint32_t kMaxValues = 1u << 22;

    // Reads the text of one <source> element (the element itself, any namespace prefix ignored):
    // its float_array or Name_array and the count and stride of its technique_common accessor.
    // False, with the reader emptied, for text that is not well formed, a missing array or
    // accessor, a stride other than 1, 2, 3, 4 or 16 (1 for names), an array with fewer values
    // than count x stride, a value that is not a finite number, or more than kMaxValues values.
    bool Read(const QByteArray& sourceElement);

    int kind = None;
    std::uint32_t entryCount = 0;
    // count x stride floats, in file order.
    std::vector<float> values;
    // Per entry for kind Float3.
    std::vector<vec3> vectors;
    // Per entry for kind Float4x4.
    std::vector<Matrix4> matrices;
    // Per entry for kind Names.
    QStringList names;
};

} // namespace Velira
