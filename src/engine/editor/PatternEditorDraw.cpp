/*
 * Draws the whole 2D editor window with immediate-mode OpenGL, so a current GL context is needed.
 * DrawScene runs the pass: it fits the camera to the window size, then draws the grid, patterns,
 * seams, transform box, previews and stitches, then the overlay of the current edit mode, and last
 * the labels and pipings. The grid and the transform box read the camera extents that DrawScene
 * sets at its start, so they must run after that setup. The input points, picked shape and hovered
 * shape are only read here. A pass does change the camera's viewport and extents, though, and it
 * refits the transform box and may move its pivot.
 */
#include "engine/core/CurrentInputState.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <GL/glew.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_editor_draw {

// The sketch and the placement-on-fabric application modes.
constexpr int kSketchApplication = 2;
constexpr int kPlacementOnFabric = 3;

vec4 Appearance(const char* name)
{
    // The host is asked at every call and no colour is kept here.
    return IPatternHost::Get().GetAppearanceColor(QString::fromLatin1(name));
}

// Drops the alpha, because DrawInColour is given three components; colours that go straight to
// glColor4f keep theirs.
vec3 Rgb(const vec4& colour)
{
    return vec3{colour.x, colour.y, colour.z};
}

// A list that lends the editor's patterns to the pattern drawing without counting them.
struct LentPatterns : PatternList
{
    explicit LentPatterns(const std::vector<Pattern*>& patterns) { insert(end(), patterns.begin(), patterns.end()); }
    // Emptied before the base class destructor runs, so that destructor finds no patterns in the
    // list; the editor still holds them.
    ~LentPatterns() override { clear(); }
};

// Vertical and horizontal lines at every multiple of spacing over the view, each range widened by
// one spacing on both sides.
void DrawGridLines(float cx, float cy, float hw, float hh, float spacing)
{
    // trunc rounds towards zero, so on the negative side it lands inside the view and the extra
    // spacing is what covers the edge. With a left edge of -25 and a spacing of 10, trunc gives
    // -2, and one less gives -3, so the lines start at -30. With a left edge of 25 it gives 2,
    // then 1, and they start at 10.
    const float x0 = (std::trunc((cx - hw) / spacing) - 1.f) * spacing;
    const float x1 = (std::trunc((cx + hw) / spacing) + 1.f) * spacing;
    const float y0 = (std::trunc((cy - hh) / spacing) - 1.f) * spacing;
    const float y1 = (std::trunc((cy + hh) / spacing) + 1.f) * spacing;
    glBegin(GL_LINES);
    // x grows by repeated addition and gathers rounding error; the half spacing of slack keeps the
    // last line at x1 from being lost, and is too small to let a further one in.
    for (float x = x0; x <= x1 + spacing * 0.5f; x += spacing) {
        glVertex2f(x, y0);
        glVertex2f(x, y1);
    }
    for (float y = y0; y <= y1 + spacing * 0.5f; y += spacing) {
        glVertex2f(x0, y);
        glVertex2f(x1, y);
    }
    glEnd();
}

// Takes the points two by two as separate segments, not as a connected line. The attribute push
// keeps the stipple, line and colour changes from reaching the caller.
void DrawStippledPairs(const std::vector<vec2>& points, const vec4& colour)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LINE_STIPPLE);
    // The pattern alternates single bits and the factor stretches each bit to four pixels, which
    // gives dashes of four pixels with gaps of four.
    glLineStipple(4, 0xAAAA);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_LINES);
    // Comparing i + 1 with the size avoids an unsigned underflow on an empty list and skips an
    // unpaired last point: five points give two segments.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        glVertex2f(points[i].x, points[i].y);
        glVertex2f(points[i + 1].x, points[i + 1].y);
    }
    glEnd();
    glPopAttrib();
}

// Leaves the point size and colour changed, so the caller must have saved GL_POINT_BIT and
// GL_CURRENT_BIT, as DrawInput does.
void DrawPoint(const vec2& point, float size, const vec4& colour)
{
    glPointSize(size);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_POINTS);
    glVertex2f(point.x, point.y);
    glEnd();
}

// The outline mode and outline-first flag of the pattern drawing in the edit mode; false in the
// modes whose tool draws instead.
bool PatternOutlineMode(int mode, int& outlineMode, bool& outlineFirst)
{
    // Both results are set before the switch, so a case states only what differs: PointAdd changes
    // the flag alone and keeps outline mode 0.
    outlineFirst = true;
    outlineMode = 0;
    switch (mode) {
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
    case EditMode::SeamModify:
        outlineMode = 2;
        outlineFirst = false;
        return true;
    case EditMode::CreateTextureShape:
    case EditMode::SegmentStitching:
    case EditMode::FreeStitching:
    case EditMode::EditStitch:
    case EditMode::FreeHem:
        outlineMode = 2;
        return true;
    case EditMode::EditTexture:
        outlineMode = 4;
        return true;
    case EditMode::ChangeToCurve:
    case EditMode::TransformShape:
        outlineMode = 5;
        return true;
    case EditMode::TraceShape:
        outlineMode = 6;
        return true;
    case EditMode::PointAdd:
        outlineFirst = false;
        return true;
    default:
        // The two ranges rely on the order of the EditMode enumerators, so a mode inserted between
        // their ends also counts as a tool mode. A mode with a case of its own above is answered
        // before this test. On false, DrawScene draws m_ToolAction instead of the patterns.
        return !((mode >= EditMode::SetSubLayer && mode <= EditMode::LassoPinning) ||
                 (mode >= EditMode::CreateButton && mode <= EditMode::EditUVGuide));
    }
}

} // namespace detail_editor_draw

using namespace detail_editor_draw;

void PatternEditor::DrawGrid(int width, int /*height*/)
{
    // The spacing is a divisor below, so zero or a negative value must end here.
    if (!m_ShowGrid || camera == nullptr || m_GridDistance <= 0.f)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(1.f);
    // The inverse of the view matrix places the camera in the drawing; elements 12 and 13 are its
    // translation, which gives the centre of the view.
    const Matrix4 placement = Matrix4RigidInverse(camera->GetViewMatrix());
    const float cx = placement.m[12];
    const float cy = placement.m[13];
    const float hw = camera->halfWidth;
    const float hh = camera->halfHeight;
    const float g = m_GridDistance;
    // A view narrower than one cell has cells wider than the window: its few fine lines still show.
    const float cells = std::trunc(2.f * hw / g);
    // Fine lines are left out once cells are ten pixels wide or less. With a window of 1000 pixels
    // and a half-width of 500, a spacing of 50 gives 20 cells of 50 pixels and is drawn; a spacing
    // of 5 gives 200 cells of 5 pixels and is not. Testing cells first also avoids a division by
    // zero.
    if (cells <= 0.f || static_cast<float>(width) / cells > 10.f) {
        const float fine = (m_SnapToGrid ? 170.f : 190.f) / 255.f;
        glColor3f(fine, fine, fine);
        DrawGridLines(cx, cy, hw, hh, g);
    }
    const float coarse = (m_SnapToGrid ? 150.f : 190.f) / 255.f;
    glColor3f(coarse, coarse, coarse);
    // Every tenth line is drawn at any zoom, after the fine lines that it coincides with.
    DrawGridLines(cx, cy, hw, hh, 10.f * g);
    const float s = 10.f * g;
    // The same range as DrawGridLines works out for the coarse spacing, so the two axes end where
    // the coarse lines end.
    const float x0 = (std::trunc((cx - hw) / s) - 1.f) * s;
    const float x1 = (std::trunc((cx + hw) / s) + 1.f) * s;
    const float y0 = (std::trunc((cy - hh) / s) - 1.f) * s;
    const float y1 = (std::trunc((cy + hh) / s) + 1.f) * s;
    const float axes = (m_SnapToGrid ? 110.f : 145.f) / 255.f;
    glColor3f(axes, axes, axes);
    glBegin(GL_LINES);
    glVertex2f(x0, 0.f);
    glVertex2f(x1, 0.f);
    glVertex2f(0.f, y0);
    glVertex2f(0.f, y1);
    glEnd();
    glPopAttrib();
}

// Draws the line being entered: the points already set, a provisional segment to the cursor, and,
// for a typed segment, its length. Each early return has to pop the attributes pushed here.
void PatternEditor::DrawInput()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    if (!m_GuideLines.empty())
        DrawStippledPairs(m_GuideLines, Appearance("GuideColor"));
    // In the sketch application the line is black and shows only while a sketch is edited.
    const bool sketching = IPatternHost::Get().GetApplicationMode() == kSketchApplication;
    const vec4 colour = editMode == EditMode::CreatePattern ? Appearance("PatternColor")
                        : sketching                         ? vec4{0.f, 0.f, 0.f, 1.f}
                                                            : Appearance("InternalShapeColor");
    // Before the first click only a dot follows the cursor. Past this test the list has a last
    // element, which the code below relies on.
    if (m_InputPoints.empty()) {
        DrawPoint(m_CurrentPoint, 6.f, colour);
        glPopAttrib();
        return;
    }
    // Works on copies, so the cursor point added below never becomes part of the real input.
    std::vector<vec2> points = m_InputPoints;
    std::vector<int> kinds = m_InputPointKinds;
    // Brings the kinds to one per point, with 0 for points that have none recorded.
    kinds.resize(points.size(), 0);
    // The cursor joins as a provisional last point only if it is more than 0.55 from the last one
    // and no length is being typed. With the last point at (10, 0), a cursor at (10.3, 0) is left
    // out and one at (12, 0) is added. Either way the last point drawn has kind 0.
    if (Length(m_CurrentPoint - points.back()) > 0.55f && !m_ShowInputLength) {
        points.push_back(m_CurrentPoint);
        kinds.push_back(0);
    } else {
        kinds.back() = 0;
    }
    if (points.size() < 2) {
        DrawPoint(points.front(), 6.f, colour);
        glPopAttrib();
        return;
    }
    // In the sketch application the line is left out when there is no current 2D editor, but the
    // end dot and the length label below are still drawn.
    if (!sketching || editMode == EditMode::CreatePattern || Library::GetCurrent2DEditor() != nullptr) {
        Shape2D line;
        line.BuildOutline(points, std::vector<qint32>(kinds.begin(), kinds.end()), nullptr, false, false, false);
        line.DrawInColour(Rgb(colour), 1.f, 0);
    }
    const vec4 selected = Appearance("SelectedColor");
    DrawPoint(points.back(), 6.f, selected);
    // The segment typed in the polygon dialog is highlighted and labelled from the first one on, so
    // that the first length typed shows as the later ones do.
    if (m_ShowInputLength && points.size() >= 2) {
        glLineWidth(2.f);
        glColor4f(selected.x, selected.y, selected.z, selected.w);
        glBegin(GL_LINES);
        const vec2 from = points[points.size() - 2];
        glVertex2f(from.x, from.y);
        glVertex2f(points.back().x, points.back().y);
        glEnd();
        // The segment's length at its middle.
        const float length = Length(points.back() - from);
        // A segment of almost no length gets a fixed direction, which avoids dividing by zero.
        // From (0, 0) to (30, 40) the length is 50 and the direction (0.6, 0.8), so the label sits
        // at (15, 20).
        const vec2 direction = length < 1e-5f ? vec2{1.f, 0.f} : (points.back() - from) / length;
        IPatternHost::Get().DrawText2D(
            from + direction * (0.5f * length),
            QString::number(static_cast<double>(Library::MillimetersToUnit(length)), 'f', 2));
    }
    glPopAttrib();
}

// Draws what belongs to the current tool only. DrawScene calls it while the view matrix is loaded,
// so points are given in drawing coordinates. Modes without a case add nothing.
void PatternEditor::DrawModeOverlay()
{
    const auto scratchShape = [](const std::vector<vec2>& points, const std::vector<int>& kinds, const char* colour,
                                 int flags) {
        // The shape lives for this one call and is rebuilt at each redraw, so it never enters the
        // editor's own lists.
        Shape2D shape;
        shape.BuildOutline(points, std::vector<qint32>(kinds.begin(), kinds.end()), nullptr, true, false, false);
        shape.DrawInColour(Rgb(Appearance(colour)), 1.f, flags);
    };
    switch (editMode) {
    case EditMode::CreatePattern:
    case EditMode::CreateInnerPolygon:
    case EditMode::SketchPolyline:
        DrawInput();
        break;
    case EditMode::CreateRectanglePattern:
    case EditMode::CreateInnerRectangle:
    case EditMode::CreateTextureShape:
    case EditMode::InsertPrintTexture:
        if (!m_InputPoints.empty()) {
            Shape2D shape;
            shape.BuildOutline(m_InputPoints, std::vector<qint32>(m_InputPoints.size(), 0), nullptr, true, false,
                               false);
            shape.DrawInColour(
                Rgb(Appearance(editMode == EditMode::CreateRectanglePattern ? "PatternColor" : "InternalShapeColor")),
                1.f, 0);
            // Side lengths appear only while Shift is held; the key state is read at drawing time,
            // so a change shows at the next redraw.
            if ((CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0)
                shape.DrawLineLengthsGL(camera, true);
        }
        break;
    case EditMode::CreateDart:
        if (!m_InputPoints.empty()) {
            const vec4 colour = Appearance("DartColor");
            glPushAttrib(GL_LINE_BIT | GL_CURRENT_BIT);
            glLineWidth(IPatternHost::Get().GetAppearanceValue(QStringLiteral("m_Ghost2DLineWidth")));
            glColor4f(colour.x, colour.y, colour.z, colour.w);
            glBegin(GL_LINE_STRIP);
            for (const vec2& point : m_InputPoints)
                glVertex2f(point.x, point.y);
            // A line strip does not close itself, so the first point is repeated to join the end
            // to the start.
            glVertex2f(m_InputPoints.front().x, m_InputPoints.front().y);
            glEnd();
            glPopAttrib();
        }
        break;
    case EditMode::PatternEdit:
    case EditMode::EditCurvePoint:
    case EditMode::TransformShape:
    case EditMode::EditUVGuide:
        if (m_PickedShape != nullptr && !m_GuideLines.empty())
            DrawStippledPairs(m_GuideLines, Appearance("GuideColor"));
        // Where a click would put a curve point on the line under the cursor.
        if (editMode == EditMode::EditCurvePoint && m_PickedShape == nullptr && m_HoverShape != nullptr &&
            m_HoverShape->m_PickedLine != nullptr && !m_HoverShape->m_PickedLine->HasHighlightedControlPoint())
            m_HoverShape->DrawSplitMarker(Rgb(Appearance("CurveOutlineColor")));
        break;
    case EditMode::PointAdd:
        // Where the picked line, or else the line under the cursor, would be split.
        if (m_PickedShape != nullptr && m_PickedShape->m_PickedLine != nullptr)
            m_PickedShape->DrawSplitMarker(Rgb(Appearance("AddPointColor")));
        else if (m_HoverShape != nullptr && m_HoverShape->m_PickedLine != nullptr)
            m_HoverShape->DrawSplitMarker(Rgb(Appearance("AddPointColor")));
        break;
    case EditMode::CreateCirclePattern:
    case EditMode::CreateInnerCircle:
        if (!m_InputPoints.empty()) {
            std::vector<vec2> points;
            std::vector<int> kinds;
            // The circle comes from the press point and its distance to the cursor: a press at (0,
            // 0) with the cursor at (3, 4) gives 5. The input points only tell that a circle has
            // been started.
            MakeCirclePoints(m_PressPoint, Length(m_CurrentPoint - m_PressPoint), points, kinds);
            if (points.size() >= 3)
                scratchShape(points, kinds,
                             editMode == EditMode::CreateCirclePattern ? "PatternColor" : "InternalShapeColor", 12);
        }
        break;
    case EditMode::PastePlacement:
        if (!m_GuideLines.empty())
            DrawStippledPairs(m_GuideLines, Appearance("GuideColor"));
        DrawPastePreview();
        break;
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
        DrawSewingOverlay();
        break;
    case EditMode::SeamModify:
    case EditMode::SegmentStitching:
    case EditMode::FreeStitching:
    case EditMode::EditStitch:
    case EditMode::FreeHem:
    case EditMode::SeamLineStitching:
        DrawStitchOverlay();
        break;
    case EditMode::EditTexture:
    case EditMode::EditGrainLine:
        // The frame shown in its own colours, the one being dragged in the plain ones.
        if (IsTextureEditable(GetPickedPattern())) {
            m_TextureEdit.Draw(false);
            m_TextureDrag.Draw(true);
        }
        break;
    default:
        break;
    }
}

// Refits the box to the movable selection at each redraw, and recentres the pivot when that is
// due. It divides by width and reads the camera, both of which DrawScene has checked.
void PatternEditor::FitTransformBoxToSelection(int width)
{
    // The old corners must be read before SetFromShapes replaces them, or no change could be seen.
    const vec2 oldMin = m_TransformBox.m_Min;
    const vec2 oldMax = m_TransformBox.m_Max;
    std::vector<Shape2D*> shapes;
    GetMovableSelection(shapes);
    m_TransformBox.SetFromShapes(shapes);
    // A box that moved by more than two pixels since the last press gets its pivots back in its
    // centre; later changes until the next press keep a pivot the user placed.
    const float twoPixels = 4.f * camera->halfWidth / static_cast<float>(width);
    // The view is two half-widths across, so a half-width of 500 in a window of 1000 pixels makes
    // one unit per pixel and a threshold of 2. Either corner moving further than that counts as a
    // change.
    const bool changed =
        Length(m_TransformBox.m_Min - oldMin) > twoPixels || Length(m_TransformBox.m_Max - oldMax) > twoPixels;
    // Clearing m_ResetPivot makes the recentring happen once until the flag is set again. The
    // scale anchor moves with the pivot so that the two agree.
    if (changed && m_TransformBox.m_ResetPivot) {
        m_TransformBox.m_Pivot = m_TransformBox.GetCentre();
        m_ScaleAnchor = m_TransformBox.m_Pivot;
        m_TransformBox.m_ResetPivot = false;
        m_TransformBox.m_PivotMoved = false;
    }
}

void PatternEditor::DrawScene(int width, int height)
{
    // A window of zero size has nothing to show, and the width is a divisor further down.
    if (camera == nullptr || width <= 0 || height <= 0)
        return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    // The viewport alone changes; the zoom (half-width) stays.
    const float halfWidth = camera->halfWidth;
    camera->SetViewport(0, 0, width, height);
    camera->projectionMode = 1;
    // The half-width is put back after SetViewport, and the half-height is derived from it so that
    // a unit has the same size both ways: 800 by 400 pixels with a half-width of 100 gives a
    // half-height of 50.
    camera->halfWidth = halfWidth;
    camera->halfHeight = static_cast<float>(height) * camera->halfWidth / static_cast<float>(width);
    camera->ApplyProjection(true);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(camera->GetViewMatrix().m);
    glPushMatrix();

    // In this application mode the placement action has the window to itself. The early return
    // must undo both the matrix push and the attribute push.
    if (IPatternHost::Get().GetApplicationMode() == kPlacementOnFabric) {
        if (m_PlacementAction != nullptr)
            m_PlacementAction->Draw();
        glPopMatrix();
        glPopAttrib();
        return;
    }

    DrawAvatarSilhouette();
    DrawGrid(width, height);

    int outlineMode = 0;
    bool outlineFirst = true;
    if (PatternOutlineMode(editMode, outlineMode, outlineFirst)) {
        // The lent list lasts for this block only and gives up its entries at the end of it.
        LentPatterns list(patterns);
        list.Draw2D(static_cast<int>(m_DisplayFlags), true, outlineMode, outlineFirst, camera);
    } else if (m_ToolAction != nullptr) {
        m_ToolAction->Draw();
    }

    // The seam-allowance strips the seams carry, under their seam lines.
    if (m_ShowSeamAllowance) {
        // The strips follow their own switch, so they also show when the seam lines are turned
        // off.
        for (const SeamLinePair* pair : seamLinePairs) {
            if (pair == nullptr)
                continue;
            pair->first.Draw2D(true, false);
            pair->second.Draw2D(true, false);
        }
    }

    // The shown pairs: a pair hidden with Hide Seam Line stays out of the 2D window.
    if (m_Show2DSeamLine)
        seamLinePairs.Draw2D(m_CheckSewingLength ? 3 : 0, m_ShowSeamLineLength ? 1 : 0, false, camera);

    if ((m_DisplayFlags & 0x10) != 0) {
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr)
                pattern->DrawPickedPoint();
        }
    }

    // Evaluated once, so that the box here and its pivot near the end of the pass are either both
    // drawn or both left out.
    const bool transformable = CanTransformSelection();
    if (transformable) {
        FitTransformBoxToSelection(width);
        m_TransformBox.DrawBoxGL(camera, vec3{0.f, 0.f, 0.f}, 1.f);
    }

    for (const Basting* basting : bastings) {
        if (basting != nullptr)
            basting->Draw2D();
    }

    // The previews and their twins share these settings. The range tests depend on the order of
    // the EditMode enumerators.
    int previewFlags = 4;
    int previewMode = 0;
    if ((editMode >= EditMode::CreatePattern && editMode <= EditMode::CreateInnerRectangle) ||
        (editMode >= EditMode::EditCurvePoint && editMode <= EditMode::CreateInnerCircle))
        previewFlags = 12;
    else if (editMode == EditMode::ChangeToCurve || editMode == EditMode::TransformShape)
        previewMode = 5;
    else if (editMode == EditMode::EditUVGuide)
        previewFlags = 0;
    m_PreviewPatterns.Draw2D(previewFlags, false, previewMode, true, camera);
    m_PreviewTwins.Draw2D(previewFlags, false, previewMode, true, camera);

    if (editMode == EditMode::TraceShape) {
        for (Shape2D* shape : dummyShapes) {
            int state = 6;
            if (shape != nullptr)
                shape->Draw(&state, 1, vec3{0.f, 0.f, 0.f});
        }
    }

    const bool sewing = (editMode >= EditMode::SegmentSewing && editMode <= EditMode::OneToNFreeSewing) ||
                        editMode == EditMode::SeamModify;
    // While sewing or modifying seams the flag is off even if stitch lines are switched on.
    const bool stitchFlag = !sewing && m_ShowStitchLines;
    for (Pattern* pattern : patterns) {
        // A locked pattern is skipped together with its internal shapes; in an unlocked pattern a
        // locked shape is skipped by itself.
        if (pattern == nullptr || pattern->m_IsLocked)
            continue;
        DrawThickLines(pattern->m_ThickLineList, stitchFlag, stitchFlag);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr && !shape->m_IsLocked)
                DrawThickLines(shape->m_ThickLineList, stitchFlag, stitchFlag);
        }
    }
    // Either switch is enough here and the edit mode plays no part, unlike with the flag used for
    // the thick lines above.
    const bool stitchesShown = m_Show2DSeamLine || m_ShowStitchLines;
    for (SeamLinePair* pair : seamLinePairs) {
        // The pairs a piping makes are not drawn.
        if (pair == nullptr || !pair->userSeam)
            continue;
        for (SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch == nullptr)
                continue;
            for (const auto& line : stitch->lines) {
                if (line != nullptr)
                    line->Draw2D(stitchesShown, stitchesShown);
            }
        }
    }

    switch (editMode) {
    case EditMode::PatternEdit:
    case EditMode::SeamModify:
    case EditMode::EditTexture:
    case EditMode::TransformShape:
    case EditMode::TraceShape:
    case EditMode::EditStitch:
    case EditMode::EditGrainLine:
    case EditMode::EditSeamTaping:
    case EditMode::EditUVGuide:
        DrawRubberBand();
        break;
    default:
        break;
    }

    DrawModeOverlay();

    // The view matrix was loaded before the push, so it is still in force after this pop; the
    // labels, the guide frame, the pivot and the pipings are drawn under it.
    glPopMatrix();

    DrawLabelLayers();

    // A box whose diagonal is practically zero counts as not set. In EditUVGuide mode the frame is
    // left out here.
    if (showUVGuide && editMode != EditMode::EditUVGuide && Length(uvGuideBox.m_Max - uvGuideBox.m_Min) >= 0.00001f)
        DrawUVGuideFrame(uvGuideBox);
    if (transformable)
        m_TransformBox.DrawPivotGL(camera, vec3{0.f, 0.f, 0.f}, 1.f);
    DrawPipings();
    glPopAttrib();
}

void PatternEditor::DrawPastePreview()
{
    // The buffer's items at the cursor: moved by the offset, or mirrored about the centre of their
    // place and moved (a symmetric paste mirrors patterns and shapes, graphics only with a mirror
    // paste).
    const auto draw = [this](auto& items, bool mirror, const auto& drawItems) {
        // Starting from the opposite extremes lets the first item set all four bounds. The list
        // must have at least one item, which the callers below check first.
        vec2 least(FLT_MAX, FLT_MAX);
        vec2 most(-FLT_MAX, -FLT_MAX);
        for (const Shape2D* shape : items) {
            least = vec2(std::min(least.x, shape->m_BoundingRectangle.m_Min.x),
                         std::min(least.y, shape->m_BoundingRectangle.m_Min.y));
            most = vec2(std::max(most.x, shape->m_BoundingRectangle.m_Max.x),
                        std::max(most.y, shape->m_BoundingRectangle.m_Max.y));
        }
        const vec2 centre = (least + most) * 0.5f;
        glPushMatrix();
        if (mirror) {
            // OpenGL applies the last call to a point first: move the centre to the origin, flip
            // x, then move back with the offset. With a centre x of 30 and an offset of 100, a
            // point at 10 becomes -20, then 20, then 150, which is its mirror image 50 plus the
            // offset.
            glTranslatef(centre.x + m_PasteOffset.x, centre.y + m_PasteOffset.y, 0.f);
            glScalef(-1.f, 1.f, 1.f);
            glTranslatef(-centre.x, -centre.y, 0.f);
        } else {
            glTranslatef(m_PasteOffset.x, m_PasteOffset.y, 0.f);
        }
        drawItems();
        glPopMatrix();
    };
    // Only the first buffer with content is drawn, in the order patterns, shapes, print textures.
    const bool mirror = m_MirrorPaste || m_SymmetricPaste;
    if (!m_PastePatterns.empty()) {
        draw(m_PastePatterns, mirror,
             [this] { m_PastePatterns.Draw2D(4, false, m_SymmetricPaste ? 11 : 1, true, camera); });
    } else if (!m_PasteShapes.empty()) {
        draw(m_PasteShapes, mirror, [this] { m_PasteShapes.Draw(1, 4); });
    } else if (!m_PastePrintTextures.empty()) {
        // Print textures get m_MirrorPaste alone, so a purely symmetric paste shows them moved but
        // not flipped.
        draw(m_PastePrintTextures, m_MirrorPaste, [this] {
            int mode = 1;
            for (FabricShape2D* graphic : m_PastePrintTextures)
                graphic->Draw(&mode, 0, vec3());
        });
    }
}

} // namespace Velira
