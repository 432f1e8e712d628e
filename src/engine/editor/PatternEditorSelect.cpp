// What the pattern editor tells the window about the selection and the shape under the mouse, and
// the chain selection of connected lines.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"

#include <cmath>

namespace Velira {

namespace {

// Appends the shape's outline lines with its global matrix.
void AppendOutline(const Shape2D* shape, std::vector<Line*>& lines, std::vector<Matrix3>& matrices)
{
    // Null is accepted so that callers can pass the result of a failed cast straight in.
    if (shape == nullptr)
        return;
    const Matrix3 matrix = shape->GetGlobalMatrix();
    for (Line* line : shape->m_LineList) {
        if (line == nullptr)
            continue;
        // Both lists grow together, so matrices[k] belongs to lines[k]; a null line must add to
        // neither.
        lines.push_back(line);
        matrices.push_back(matrix);
    }
}

} // namespace

// Tries three sources in turn and returns the first hit: placeholder shapes, the editor tree, then
// the chalk shapes of each pattern. The tolerance is 12 screen units converted through the camera,
// so it follows the zoom.
Transformer* PatternEditor::PickShapeAt(const vec2& point)
{
    const float tolerance = 12.f * BoundingRectangle::ScreenUnit(camera);
    // The editor's placeholder shapes answer first, without becoming the picked shape.
    for (Shape2D* shape : dummyShapes) {
        if (shape != nullptr && shape->PickLine(point, tolerance, false, camera))
            return shape;
    }
    Transformer* hit = PickEditorTree(point, tolerance, 4);
    // Reset on every call that gets this far: a miss, or a hit that is no Shape2D, leaves it null.
    // A chalk shape found below is therefore returned without becoming the picked shape.
    m_PickedShape = dynamic_cast<Shape2D*>(hit);
    if (hit != nullptr)
        return hit;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (DummyShape2D* chalk : pattern->DummyShapes) {
            if (chalk == nullptr)
                continue;
            chalk->UpdateBounds();
            if (Transformer* found = chalk->PickFirst(point, tolerance, false, 4, camera))
                return found;
        }
    }
    return nullptr;
}

void PatternEditor::CollectSelectedItems(std::vector<Element*>& items) const
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected())
            items.push_back(pattern);
        // A wholly selected pattern stands for its children. One that is selected but not wholly
        // is listed together with its selected children.
        if (pattern->IsWhollySelected(true))
            continue;
        for (Transformer* child : pattern->children) {
            if (child != nullptr && child->IsSelected())
                items.push_back(child);
        }
    }
}

// The code is left as the caller set it when there is no shape. A picked point or line takes
// precedence over the hovered handle.
void PatternEditor::GetCursorCode(const Shape2D* shape, int& code) const
{
    if (shape == nullptr)
        return;
    if (shape->m_PickedPoint != nullptr || shape->m_PickedLine != nullptr) {
        code = 11;
        return;
    }
    // Handles 0 to 7 give codes 5 to 8, with handles four apart sharing one: 2 and 6 both give 7.
    // Handle 9 must be tested before the range from 8 up, which gives 10.
    const int handle = shape->m_BoundingRectangle.m_HoverHandle;
    if (handle < 0)
        code = 12;
    else if (handle == 9)
        code = 11;
    else if (handle >= 8)
        code = 10;
    else
        code = 5 + handle % 4;
}

void PatternEditor::CollectAllLines(std::vector<Line*>& lines, std::vector<Matrix3>& matrices) const
{
    for (const Shape2D* shape : dummyShapes)
        AppendOutline(shape, lines, matrices);
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        AppendOutline(pattern, lines, matrices);
        for (Transformer* child : pattern->children)
            AppendOutline(dynamic_cast<const Shape2D*>(child), lines, matrices);
        for (const DummyShape2D* chalk : pattern->DummyShapes)
            AppendOutline(chalk, lines, matrices);
    }
}

// Grows a chain from the picked line at its two open ends, a and b. Lines of different shapes can
// join, since all ends are compared after their global matrices are applied.
void PatternEditor::SelectConnectedLines(const Shape2D* shape)
{
    std::vector<Line*> lines;
    std::vector<Matrix3> matrices;
    CollectAllLines(lines, matrices);
    if (shape == nullptr || shape->m_PickedLine == nullptr)
        return;
    Line* picked = shape->m_PickedLine;
    // Selected first so that the loop skips it. Lines that were selected beforehand are skipped
    // too, and the chain does not grow through them.
    picked->Select();
    const Matrix3 pickedMatrix = shape->GetGlobalMatrix();
    // A missing point becomes NAN, and any comparison with NAN is false, so such an end joins
    // nothing.
    const auto at = [](const Matrix3& matrix, const Point* point) {
        return point != nullptr ? matrix.TransformPoint(point->position) : vec2(NAN, NAN);
    };
    vec2 a = at(pickedMatrix, picked->m_StartPoint);
    vec2 b = at(pickedMatrix, picked->m_EndPoint);
    const auto near = [](const vec2& p, const vec2& q) { return Length(p - q) < 1.f; };
    bool grew = true;
    // Further passes are needed because a line may come earlier in the list than the one it
    // connects to. Each pass but the last selects at least one line, so lines.size() passes are
    // enough.
    for (std::size_t pass = 0; grew && pass < lines.size(); ++pass) {
        grew = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            Line* line = lines[k];
            if (line->IsSelected())
                continue;
            const vec2 start = at(matrices[k], line->m_StartPoint);
            const vec2 end = at(matrices[k], line->m_EndPoint);
            bool joined = false;
            // The open end moves to the far end of the joined line: with b at (10, 0), a line from
            // (10.4, 0) to (20, 0) joins and b becomes (20, 0).
            if (near(start, b)) {
                line->Select();
                b = end;
                joined = true;
            } else if (near(end, b)) {
                line->Select();
                b = start;
                joined = true;
            }
            // End a is tried only if b did not take the line, so a line that closes a loop moves
            // one end, not both.
            if (!joined) {
                if (near(start, a)) {
                    line->Select();
                    a = end;
                    joined = true;
                } else if (near(end, a)) {
                    line->Select();
                    a = start;
                    joined = true;
                }
            }
            grew = grew || joined;
        }
    }
}

} // namespace Velira
