#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QtGlobal>
#include <algorithm>

namespace Velira::detail_linemeshlookup {

// The line's index in the list, -1 when it is not there.
inline int IndexOfLine(const LineList& lines, const Line* line)
{
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it != lines.end() ? static_cast<int>(it - lines.begin()) : -1;
}

// The 3D position of a mesh vertex of the piece's cloth (three floats per vertex); false when the
// positions do not hold it.
inline bool Position3D(const Pattern& pattern, quint32 vertex, vec3& p)
{
    const std::size_t base = 3 * static_cast<std::size_t>(vertex);
    if (base + 2 >= pattern.positions3D.size())
        return false;
    p = vec3(pattern.positions3D[base], pattern.positions3D[base + 1], pattern.positions3D[base + 2]);
    return true;
}

} // namespace Velira::detail_linemeshlookup
