#pragma once

namespace Velira {

class Line;
class ParametricLine;

// The placement of one parametric line (a seam line, thick line or piping line) as an edit found
// it, kept by the undo records of line edits to put the line back. The line and the lines it ends
// on are only pointed at; they stay alive as long as the undo record that keeps the state.
struct ParametricLineForUndo
{
    ParametricLineForUndo() = default;
    // The current placement of line.
    explicit ParametricLineForUndo(ParametricLine* line);

    ParametricLine* line = nullptr;
    Line* startLine = nullptr;
    Line* endLine = nullptr;
    float startPosition = 0.f;
    float endPosition = 0.f;
};

} // namespace Velira
