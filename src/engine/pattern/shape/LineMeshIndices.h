#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>
#include <vector>

namespace Velira {

class Shape2D;

// The segments' mesh indices dealt out to the shape's outline lines, in outline order, as
// Shape2D::AssignSegmentMeshIndicesToLines deals them, without touching the lines: indexes and flags
// get one entry per line. byPoints measures segments by their first and last points and lines by
// their meshed range. Answers how many lines were dealt in full (fewer when segments do not fit).
std::size_t CollectLineMeshIndices(const Shape2D& shape, bool byPoints, std::vector<std::vector<quint32>>& indexes,
                                   std::vector<std::vector<bool>>& flags);

} // namespace Velira
