#pragma once

#include <cstddef>
#include <vector>

namespace Velira {

class Shape2D;

// The outline lines the per-line properties act on, by index in outline order: the selected lines,
// with includeTwin also those whose counterpart on a shape twin (the line of the same index) is
// selected.
std::vector<std::size_t> SelectedLineIndices(const Shape2D& shape, bool includeTwin);

} // namespace Velira
