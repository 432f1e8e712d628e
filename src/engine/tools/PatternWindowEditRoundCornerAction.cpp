/*
 * Turns pointer events into the rounding of one outline corner. Idle moves store the corner and
 * its two lines in the fields, a press measures them and builds the preview, drag moves turn the
 * pointer into two cuts, and the release hands those cuts to the editor and clears the tool. Each
 * stage reads what the one before stored, so their order matters. Distances are measured in window
 * coordinates through the shape's global matrix, while the stored cuts stay in shape coordinates.
 */
#include <GL/glew.h>

#include "engine/tools/PatternWindowEditRoundCornerAction.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/view/ViewRedraw.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_round_corner {

// A cut this close to a line's far end takes the whole line; a drag this short moves no cut.
constexpr float kEndReach = 0.55f;
constexpr float kSame = 1e-5f;

// Spreads the matrix over OpenGL's column-major 4 by 4 layout: m[0], m[1] and m[3], m[4] become
// the x and y axes, m[6], m[7] the translation. The other three entries are not read, so the
// matrix must be affine.
void MultiplyMatrix(const Matrix3& m)
{
    const GLfloat matrix[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, m[6], m[7], 0.f, 1.f};
    glMultMatrixf(matrix);
}

// A smaller white point over the coloured one leaves a ring. Point size and colour stay changed,
// so the caller has to save them.
void DrawMarkedPoint(const vec2& at, const vec3& colour)
{
    glPointSize(8.f);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_POINTS);
    glVertex2f(at.x, at.y);
    glEnd();
    glPointSize(4.f);
    glColor3f(1.f, 1.f, 1.f);
    glBegin(GL_POINTS);
    glVertex2f(at.x, at.y);
    glEnd();
}

// The lines of the shape's outline that end and start at the point.
void LinesAt(const Shape2D& shape, const Point* point, Line*& in, Line*& out)
{
    in = point != nullptr ? shape.m_LineList.FindLineEndingAt(point) : nullptr;
    out = point != nullptr ? shape.m_LineList.FindLineStartingAt(point) : nullptr;
}

} // namespace detail_round_corner

using namespace detail_round_corner;

PatternWindowEditRoundCornerAction::PatternWindowEditRoundCornerAction(PatternEditor& editor, Camera* camera)
    : editor(editor), camera(camera)
{
    if (Library::GetPatternEditor() != nullptr)
        RedrawBothViews(Library::GetMainFrame());
}

PatternWindowEditRoundCornerAction::~PatternWindowEditRoundCornerAction() = default;

// The view is twice halfWidth wide, so 12 stands for six pixels: halfWidth 500 on a viewport 1000
// wide gives 6 units. The fallback of 1 also avoids a division by zero.
float PatternWindowEditRoundCornerAction::Tolerance() const
{
    if (camera == nullptr || camera->viewportWidth <= 0)
        return 1.f;
    return camera->halfWidth * 12.f / static_cast<float>(camera->viewportWidth);
}

void PatternWindowEditRoundCornerAction::Reset()
{
    preview.reset();
    pointer = cutIn = cutOut = corner = handle = vec2(0.f, 0.f);
    shape = nullptr;
    cornerPoint = nullptr;
    lineIn = lineOut = nullptr;
    lengthIn = lengthOut = 0.f;
    hover = dragging = consumedIn = consumedOut = false;
}

// A curve gives the sample next to the corner, since its far end says nothing about its direction
// there. The first output may already be written when the second line fails, so both count only on
// true.
bool PatternWindowEditRoundCornerAction::TangentNeighbours(vec2& before, vec2& after) const
{
    if (lineIn == nullptr || lineOut == nullptr)
        return false;
    if (lineIn->IsCurved()) {
        if (!vlAssert(lineIn->m_Samples.size() >= 2, __FILE__, __LINE__))
            return false;
        before = lineIn->m_Samples[lineIn->m_Samples.size() - 2];
    } else {
        before = lineIn->m_StartPoint->position;
    }
    if (lineOut->IsCurved()) {
        if (!vlAssert(lineOut->m_Samples.size() >= 2, __FILE__, __LINE__))
            return false;
        after = lineOut->m_Samples[1];
    } else {
        after = lineOut->m_EndPoint->position;
    }
    return true;
}

bool PatternWindowEditRoundCornerAction::Hover(const vec2& point)
{
    pointer = point;
    auto* picked = dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(point, Tolerance(), false, 1, camera));
    Point* at = picked != nullptr ? picked->m_PickedPoint : nullptr;
    Line* in = nullptr;
    Line* out = nullptr;
    if (picked != nullptr)
        LinesAt(*picked, at, in, out);
    if (picked == nullptr || at == nullptr || in == nullptr || out == nullptr) {
        // Reset zeroes the pointer too, so it is stored again afterwards.
        Reset();
        pointer = point;
        return false;
    }
    // TangentNeighbours reads the line fields, so the candidates go in first and the old lines are
    // kept for putting back. The shape and point fields change only after the test, which keeps
    // all four consistent.
    const Line* keptIn = lineIn;
    const Line* keptOut = lineOut;
    lineIn = in;
    lineOut = out;
    vec2 before, after;
    const bool found = TangentNeighbours(before, after);
    const vec2 c = at->position;
    // Directions (-10, 0) and (10, 0) differ by 180 degrees: a straight run, with no bisector to
    // drag along.
    const float angle = found ? AngleDifference(before - c, after - c) : 180.f;
    // A point where the outline runs straight on is no corner; what was hovered before stays.
    if (!found || (angle >= 179.99998f && angle <= 180.00002f)) {
        lineIn = const_cast<Line*>(keptIn);
        lineOut = const_cast<Line*>(keptOut);
        return hover;
    }
    shape = picked;
    cornerPoint = at;
    hover = true;
    return true;
}

bool PatternWindowEditRoundCornerAction::MouseMove(const vec2& point, bool /*buttonHeld*/, int /*modifiers*/,
                                                   int* /*cursorCode*/, bool* /*firstDragMove*/)
{
    if (!dragging) {
        pointer = point;
        if (Library::GetPatternEditor() == nullptr)
            return false;
        Hover(point);
        return false;
    }
    DragTo(point);
    return false;
}

// Projects the pointer on the bisector and turns the distance into one outline-parameter step k,
// taken back along the line in and forward along the line out. Without lines or a shape both cuts
// return to the corner.
void PatternWindowEditRoundCornerAction::DragTo(const vec2& point)
{
    pointer = point;
    if (lineIn == nullptr || lineOut == nullptr || shape == nullptr) {
        cutIn = cutOut = corner;
        consumedIn = consumedOut = false;
        UpdatePreview();
        return;
    }
    const Matrix3 global = shape->GetGlobalMatrix();
    const vec2 cg = global.TransformPoint(corner);
    const vec2 hg = global.TransformPoint(handle);
    float s = 0.f;
    ClosestPointOnSegment2D(cg, hg, pointer, s);
    // s stays 0 while the pointer is level with the corner or behind it, and then nothing is cut.
    if (s > 0.f) {
        vec2 dir = cg - hg;
        Normalize2(dir);
        // Measured along the bisector's whole line, so a drag past the handle goes on cutting. The
        // shorter line sets the limit, or the equal step would run off its end.
        const float h = std::fabs(Dot(pointer - cg, dir));
        const float m = std::min(lengthIn, lengthOut);
        const Line* shorter = lengthIn < lengthOut ? lineIn : lineOut;
        // With a shorter length of 100, h = 25 gives f = 0.25, h below 0.55 gives 0 and h from
        // 99.45 up gives 1. If that line spans 0.2 of the outline parameter, f = 0.25 makes k =
        // 0.05.
        float f = h / m;
        if (h < kEndReach)
            f = 0.f;
        else if (h >= m - kEndReach)
            f = 1.f;
        const float k = f * (shorter->m_OutlineEnd - shorter->m_OutlineStart);
        const auto cutOn = [&](Line* line, float position, float farPosition, Point* farPoint, bool& consumed) {
            // At the far end the point's own position replaces an evaluated one. Nearness is
            // tested in window units, and a near cut snaps to the point so that no tiny piece is
            // left over.
            vec2 cut = std::fabs(position - farPosition) < kSame
                           ? farPoint->position
                           : line->GetPointAt(line->FromOutlineParameter(position));
            consumed = Length(global.TransformPoint(cut) - global.TransformPoint(farPoint->position)) < kEndReach;
            if (consumed)
                cut = farPoint->position;
            return cut;
        };
        cutIn = cutOn(lineIn, lineIn->m_OutlineEnd - k, lineIn->m_OutlineStart, lineIn->m_StartPoint, consumedIn);
        cutOut = cutOn(lineOut, lineOut->m_OutlineStart + k, lineOut->m_OutlineEnd, lineOut->m_EndPoint, consumedOut);
    } else {
        consumedIn = consumedOut = false;
        cutIn = cutOut = corner;
    }
    UpdatePreview();
}

// Prepares a drag in a fixed order: corner, outline parameters and lengths, handle, cuts, and last
// the preview, which reads the cuts. The selection is dropped even when the press hits no corner.
void PatternWindowEditRoundCornerAction::MousePress(const vec2& point, bool /*doubleClick*/, int /*modifiers*/,
                                                    int* /*cursorCode*/)
{
    if (Library::GetPatternEditor() == nullptr)
        return;
    // The corner is found again where the press lands: the outline may have changed since the
    // last move (an undo from the keyboard).
    Hover(point);
    Library::DeselectAll();
    if (!hover)
        return;
    LinesAt(*shape, cornerPoint, lineIn, lineOut);
    if (cornerPoint == nullptr || lineIn == nullptr || lineOut == nullptr) {
        Reset();
        return;
    }
    const Matrix3 global = shape->GetGlobalMatrix();
    shape->m_LineList.UpdateParameters(global);
    lengthIn = lineIn->GetLength(global);
    lengthOut = lineOut->GetLength(global);
    vec2 before, after;
    if (!TangentNeighbours(before, after)) {
        Reset();
        return;
    }
    const vec2 c = cornerPoint->position;
    const float r = Length(after - c);
    // A neighbour lying on the corner gives no direction to normalise, so no drag starts.
    if (!vlAssert(Length(before - c) > kSame && r > kSame, __FILE__, __LINE__)) {
        Reset();
        return;
    }
    dragging = true;
    // q lies towards before at the distance of after, which puts the midpoint of the two on the
    // bisector: corner (0, 0), before (0, 10) and after (4, 0) give q (0, 4) and handle (2, 2).
    const vec2 q = c + Normalized2(before - c) * r;
    handle = (after + q) / 2.f;
    corner = c;
    cutIn = cutOut = c;
    BuildPreview();
}

// The middle position is marked as a curve's control point, which leaves the cuts as points 0 and
// 1 for UpdatePreview. With the shape's global matrix as its own, the preview takes shape
// coordinates directly.
void PatternWindowEditRoundCornerAction::BuildPreview()
{
    preview = std::make_unique<Shape2D>();
    preview->BuildOutline({cutIn, corner, cutOut}, {0, static_cast<qint32>(LineKind::QuadraticCurve), 0}, nullptr,
                          false, false, false);
    if (shape != nullptr)
        preview->m_Matrix = shape->GetGlobalMatrix();
    UpdatePreview();
}

// Moves the two ends alone; the control point stays at the corner. The curve is rebuilt before its
// parameters and bounds are refreshed, because they follow from it.
void PatternWindowEditRoundCornerAction::UpdatePreview()
{
    if (preview == nullptr || preview->m_PointList.size() < 2)
        return;
    preview->m_PointList[0]->position = cutIn;
    preview->m_PointList[1]->position = cutOut;
    preview->m_LineList.RebuildAllPoints();
    preview->m_LineList.UpdateParameters(preview->GetGlobalMatrix());
    preview->UpdateBounds();
}

void PatternWindowEditRoundCornerAction::MouseRelease(const vec2& /*point*/, const vec2& /*displacement*/,
                                                      int* /*cursorCode*/)
{
    if (Library::GetPatternEditor() == nullptr || !dragging)
        return;
    // A click without a drag leaves both cuts on the corner and edits nothing. The tool is reset
    // whether or not the edit succeeds.
    if (Length(cutIn - cutOut) >= kSame)
        ApplyRounding();
    Reset();
}

bool PatternWindowEditRoundCornerAction::ApplyRounding()
{
    // The editor's steps may reset its interaction, which resets this tool: the edit works on its
    // own copies of what the drag found.
    Shape2D* const target = shape;
    Point* const at = cornerPoint;
    Line* const in = lineIn;
    Line* const out = lineOut;
    const vec2 cutAtIn = cutIn;
    const vec2 cutAtOut = cutOut;
    const bool wholeIn = consumedIn;
    const bool wholeOut = consumedOut;
    if (target == nullptr || at == nullptr || in == nullptr || out == nullptr)
        return false;

    // Each step records into this group. On success the undo stack takes ownership; otherwise it
    // is undone here and destroyed on return.
    auto group = std::make_unique<UnReMultipleOperations>(&editor);
    const auto cut = [&](Line* line, const vec2& position) {
        target->m_PickedLine = line;
        target->m_PickedPosition = position;
        target->m_SplitPositions.clear();
        return editor.InsertPointsWithUndo(target, group.get());
    };
    // A consumed line needs no insertion, because its far point serves as the cut.
    bool ok = true;
    if (!wholeIn)
        ok = cut(in, cutAtIn);
    // Splitting the line in leaves the line out whole.
    if (ok && !wholeOut)
        ok = cut(out, cutAtOut);
    // The short pieces next to the corner lose their control points until they are straight, so
    // that the merge makes one curve over the corner alone.
    for (int side = 0; ok && side < 2; ++side) {
        // Each pass removes the front control point and looks the lines up again, since the edit
        // may have replaced the line object. A piece that had two control points and still has two
        // counts as a failure.
        for (;;) {
            Line* before = nullptr;
            Line* after = nullptr;
            LinesAt(*target, at, before, after);
            Line* piece = side == 0 ? before : after;
            if (piece == nullptr) {
                ok = false;
                break;
            }
            if (!piece->IsCurved() || piece->m_ControlPoints.empty())
                break;
            const std::size_t count = piece->m_ControlPoints.size();
            Library::DeselectAll();
            piece->m_ControlPoints.front()->Select();
            bool tooFew = false;
            ok = editor.DeleteSelectedCurvePoint(target, tooFew, group.get());
            if (!ok)
                break;
            // A removal that took nothing away would never end.
            LinesAt(*target, at, before, after);
            piece = side == 0 ? before : after;
            if (piece != nullptr && piece->IsCurved() && piece->m_ControlPoints.size() >= count) {
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        target->m_PickedPoint = at;
        ok = editor.MergeLinesAtPickedPoint(target, static_cast<qint32>(LineKind::QuadraticCurve), group.get());
    }
    if (ok && !group->m_Operations.empty()) {
        Library::DeselectAll();
        // The old corner is the curve's control point now, no point of the outline to show picked.
        target->m_PickedPoint = nullptr;
        editor.PushBackUndoStack(std::move(group));
        return true;
    }
    // Also reached when the steps succeeded but recorded nothing, so no empty entry goes on the
    // undo stack.
    group->Undo(&editor);
    return false;
}

void PatternWindowEditRoundCornerAction::Draw()
{
    editor.m_DisplayFlags |= 0x4 | 0x8;
    {
        PatternList list;
        list.insert(list.end(), editor.patterns.begin(), editor.patterns.end());
        list.Draw2D(static_cast<int>(editor.m_DisplayFlags), true, 0, true, camera);
    }
    if (shape == nullptr)
        return;
    // Checked before any OpenGL state is pushed, so this return leaves the stacks balanced.
    if (dragging && preview != nullptr && (lineIn == nullptr || lineOut == nullptr)) {
        Reset();
        return;
    }
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyMatrix(shape->GetGlobalMatrix());
    const vec3 addColour = AppearanceRgb(QStringLiteral("AddPointColor"));
    if (hover && cornerPoint != nullptr)
        DrawMarkedPoint(cornerPoint->position, addColour);
    if (dragging && preview != nullptr) {
        const auto& points = shape->m_PointList;
        // The index leads to the far points of straight lines. If the corner is not in the list,
        // the leftovers are skipped but the curve can still be drawn.
        const auto found = std::find(points.begin(), points.end(), cornerPoint);
        if (found != points.end()) {
            const int n = static_cast<int>(points.size());
            const int c = static_cast<int>(found - points.begin());
            glLineWidth(2.f);
            const auto remaining = [&](const Line* line, const vec2& cutAt, bool isIn, const vec3& colour) {
                glColor3f(colour.x, colour.y, colour.z);
                glBegin(GL_LINE_STRIP);
                glVertex2f(cutAt.x, cutAt.y);
                if (line->IsCurved() && !line->m_Samples.empty()) {
                    vec2 nearest;
                    float parameter = 0.f;
                    line->FindNearestPoint(cutAt, nearest, parameter);
                    // For a cut between samples 3 and 4 the index is 3: the line in runs back
                    // through 3, 2, 1, 0 and the line out forward from 4, both away from the
                    // corner.
                    const int index =
                        std::clamp(line->FindSampleSegment(parameter), 0, static_cast<int>(line->m_Samples.size()) - 1);
                    if (isIn) {
                        for (int i = index; i >= 0; --i)
                            glVertex2f(line->m_Samples[std::size_t(i)].x, line->m_Samples[std::size_t(i)].y);
                    } else {
                        for (int i = index + 1; i < static_cast<int>(line->m_Samples.size()); ++i)
                            glVertex2f(line->m_Samples[std::size_t(i)].x, line->m_Samples[std::size_t(i)].y);
                    }
                } else {
                    // Adding n keeps the index from going negative: before point 0 of 4 comes (0 -
                    // 1 + 4) % 4 = 3.
                    const Point* end = points[std::size_t(isIn ? (c - 1 + n) % n : (c + 1) % n)];
                    glVertex2f(end->position.x, end->position.y);
                }
                glEnd();
            };
            if (!consumedIn)
                remaining(lineIn, cutIn, true, AppearanceRgb(QStringLiteral("SelectedColor")));
            if (!consumedOut)
                remaining(lineOut, cutOut, false, AppearanceRgb(QStringLiteral("SelectingColor")));
        }
        if (Length(cutIn - corner) >= kSame && Length(cutOut - corner) >= kSame) {
            DrawMarkedPoint(corner, addColour);
            DrawMarkedPoint(cutIn, addColour);
            DrawMarkedPoint(cutOut, addColour);
            const Line* curve = preview->m_LineList.empty() ? nullptr : preview->m_LineList.front();
            if (curve != nullptr) {
                // The preview lies in the window's coordinates already.
                glPopMatrix();
                // Pushed again so that the pop at the end still has its match.
                glPushMatrix();
                glLineWidth(1.f);
                glColor3f(1.f, 0.f, 0.f);
                glBegin(GL_LINE_STRIP);
                for (const vec2& sample : curve->m_Samples) {
                    const vec2 at = preview->GetGlobalMatrix().TransformPoint(sample);
                    glVertex2f(at.x, at.y);
                }
                glEnd();
            }
        }
    }
    glPopMatrix();
    glPopAttrib();
}

} // namespace Velira
