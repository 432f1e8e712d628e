/*
 * Copies a line's two end lines and local positions at construction, so the passed line must not
 * be null.
 */
#include "engine/pattern/line/ParametricLineForUndo.h"

#include "engine/pattern/line/ParametricLine.h"

namespace Velira {

ParametricLineForUndo::ParametricLineForUndo(ParametricLine* parametricLine)
    : line(parametricLine), startLine(parametricLine->startLine), endLine(parametricLine->endLine),
      startPosition(parametricLine->startPosition), endPosition(parametricLine->endPosition)
{}

} // namespace Velira
