// The layers of the pattern window beyond the patterns themselves: the avatar silhouette, the rubber
// band, the feedback of sewing and stitching, the length labels, the distances of dragged points,
// the pieces' names and the pipings' paths.
#include "engine/avatar/Avatar.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/view/PipingToolSwitch.h"
#include "engine/view/View3DBase.h"

#include <GL/glew.h>

#include <cmath>
#include <set>

namespace Velira {

namespace detail_editor_draw_layers {

constexpr float kSilhouetteGrey = 0.73333f;
// An inch: sides that differ by less are labelled in blue, others in red.
constexpr float kSewingTolerance = 25.4f;
const vec3 kLabelBlue{10.f / 255.f, 22.f / 255.f, 190.f / 255.f};
const vec3 kLabelRed{1.f, 0.f, 0.f};
const vec3 kDragDistancePurple{120.f / 255.f, 0.f, 184.f / 255.f};
const vec3 kFreeSewingOrange{240.f / 255.f, 150.f / 255.f, 70.f / 255.f};

// Gives two decimals, so -0.001 becomes "0.00" while -0.25 keeps its sign.
QString Fixed(float value)
{
    QString text = QString::number(static_cast<double>(value), 'f', 2);
    // A value that rounds to nothing has no sign: two sides of one length differ in their last bits.
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text;
}

bool ShiftHeld()
{
    return (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
}

void StippledLine(const vec2& from, const vec2& to, const vec4& colour)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LINE_STIPPLE);
    // The factor 4 stretches each bit of the alternating pattern, which gives dashes of four
    // pixels with gaps of four.
    glLineStipple(4, 0xAAAA);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

// The colour stays set after the call, unlike in StippledLine and Marker, which restore it. Later
// drawing must set its own colour.
void Label(const vec2& at, const QString& text, const vec3& colour)
{
    glColor3f(colour.x, colour.y, colour.z);
    IPatternHost::Get().DrawText2D(at, text);
}

// The marker blue point of five pixels.
void Marker(const vec2& at)
{
    glPushAttrib(GL_POINT_BIT | GL_CURRENT_BIT);
    glPointSize(5.f);
    glColor3f(kLabelBlue.x, kLabelBlue.y, kLabelBlue.z);
    glBegin(GL_POINTS);
    glVertex2f(at.x, at.y);
    glEnd();
    glPopAttrib();
}

// The global position distance millimetres along line from its start (fromEnd: back from its end);
// false when the line has no place there.
bool PlaceAlong(const ParametricLine& line, float distance, bool fromEnd, vec2& place)
{
    // The shape is needed for its matrix, so a line without one has no global place. On both false
    // returns place is left as it was.
    if (line.shape == nullptr)
        return false;
    Line* at = nullptr;
    float parameter = 0.f;
    if (fromEnd)
        line.FindPositionFromEnd(distance, at, parameter);
    else
        line.FindPositionFromStart(distance, at, parameter);
    if (at == nullptr)
        return false;
    // Points on the line are in the shape's own coordinates; the global matrix brings them to the
    // coordinates in which the overlay draws.
    place = line.shape->GetGlobalMatrix().TransformPoint(at->GetPointAt(parameter));
    return true;
}

// Sums one side over the first count pairs. Null pairs add nothing but still use up an index, and
// a count beyond the list is cut to its size. Passing size() - 1 leaves out the last pair, as the
// matching marker in DrawSewingOverlay does.
float SideLength(const SeamLinePairList& pairs, bool firstSide, std::size_t count)
{
    float total = 0.f;
    for (std::size_t i = 0; i < pairs.size() && i < count; ++i) {
        if (pairs[i] != nullptr)
            total += PatternEditor::GetCoveredLength(firstSide ? pairs[i]->first : pairs[i]->second);
    }
    return total;
}

void DrawPairs(const SeamLinePairList& pairs, int mode, const Camera* camera)
{
    for (SeamLinePair* pair : pairs) {
        if (pair != nullptr && pair->IsVisible())
            pair->Draw2D(mode, 1, true, camera);
    }
}

// The points of shape that a drag of its selection moves: the selected ones and the ends of the
// selected outline lines.
std::set<const Point*> MovedPoints(const Shape2D& shape)
{
    // A set, because two selected lines that meet share an end point, and that point may be
    // selected itself as well.
    std::set<const Point*> moved;
    for (const Point* point : shape.m_PointList) {
        if (point != nullptr && point->IsSelected())
            moved.insert(point);
    }
    for (const Line* line : shape.m_LineList) {
        if (line == nullptr || !line->IsSelected())
            continue;
        moved.insert(line->m_StartPoint);
        moved.insert(line->m_EndPoint);
    }
    return moved;
}

} // namespace detail_editor_draw_layers

using namespace detail_editor_draw_layers;

void PatternEditor::DrawAvatarSilhouette()
{
    Transformer3D* avatar = Library::GetAvatar().GetAvatarNode();
    if (avatar == nullptr)
        return;
    glPushAttrib(GL_CURRENT_BIT);
    glColor4f(kSilhouetteGrey, kSilhouetteGrey, kSilhouetteGrey, 1.f);
    avatar->DrawAlternate(0, false);
    glPopAttrib();
}

void PatternEditor::DrawRubberBand()
{
    if (!m_RubberBandActive)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(1.f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAAAA);
    glColor3f(0.05f, 0.05f, 0.05f);
    const vec2& a = m_RubberBandStart;
    const vec2& b = m_RubberBandEnd;
    glBegin(GL_LINE_LOOP);
    glVertex2f(a.x, a.y);
    glVertex2f(b.x, a.y);
    glVertex2f(b.x, b.y);
    glVertex2f(a.x, b.y);
    glEnd();
    glPopAttrib();
}

// The offset is scaled by halfWidth over the viewport width, so it follows the zoom. With
// halfWidth 500 and a viewport of 1000 the label stands 20 to the right of the point and 45 lower
// in y. The width test also prevents a division by zero.
void PatternEditor::DrawLabelBeside(const vec2& point, const QString& text, const vec3& colour)
{
    if (camera == nullptr || camera->viewportWidth <= 0)
        return;
    const float width = static_cast<float>(camera->viewportWidth);
    const vec2 at{point.x + camera->halfWidth * 40.f / width, point.y - camera->halfWidth * 90.f / width};
    Label(at, text, colour);
}

// Shows the difference and then both sides. In millimetres, 250 against 240 reads "10.00 (250.00 /
// 240.00)" in blue. The colour is chosen from the millimetre values, so it does not change with
// the display unit; a difference of exactly 25.4 is already red.
void PatternEditor::DrawSewingLabel(float a, float b)
{
    const QString text = QStringLiteral("%1 (%2 / %3)")
                             .arg(Fixed(Library::MillimetersToUnit(a - b)), Fixed(Library::MillimetersToUnit(a)),
                                  Fixed(Library::MillimetersToUnit(b)));
    DrawCursorLabel(text, std::fabs(a - b) < kSewingTolerance ? kLabelBlue : kLabelRed);
}

// Segment sewing reads the pendingSeamLinePairs list and returns early, while free sewing reads
// m_SewingPairs and can add the line being sewn and a marker. In both, the label waits until the
// second side of the front pair is valid.
void PatternEditor::DrawSewingOverlay()
{
    const bool shift = ShiftHeld();
    if (editMode == EditMode::SegmentSewing || editMode == EditMode::OneToNSegmentSewing) {
        // The conditional applies to the whole "or": Shift or the one-to-N mode gives drawing mode
        // 2, otherwise 1.
        DrawPairs(pendingSeamLinePairs, shift || editMode == EditMode::OneToNSegmentSewing ? 2 : 1, camera);
        if (!pendingSeamLinePairs.empty() && pendingSeamLinePairs.front() != nullptr &&
            pendingSeamLinePairs.front()->second.IsValid(false))
            DrawSewingLabel(GetTotalSeamLength(true), GetTotalSeamLength(false));
        return;
    }
    if (editMode != EditMode::FreeSewing && editMode != EditMode::OneToNFreeSewing)
        return;
    SeamLine* sewn = GetLineBeingSewn();
    Shape2D* shape = sewn != nullptr ? sewn->shape : nullptr;
    if (shape != nullptr) {
        int state = 8;
        shape->Draw(&state, 0, kFreeSewingOrange);
    }
    // Where the line being sewn would match the other side: the first sides' length on from the
    // second sides already laid.
    if (m_SewingClicks.size() % 2 == 1 && shape != nullptr && m_FinishedLineCount != 0 && !m_SewingPairs.empty()) {
        // The last pair is left out of the second sides because its second side is the one still
        // being laid. With first sides of 300 in total and 180 already laid, s is 120 and the
        // marker stands 120 along the sewn line. The non-empty test above keeps size() - 1 from
        // wrapping around.
        const float s = SideLength(m_SewingPairs, true, m_SewingPairs.size()) -
                        SideLength(m_SewingPairs, false, m_SewingPairs.size() - 1);
        vec2 place;
        // Nothing is marked once the second sides laid reach or exceed the first sides.
        if (s > 0.f && PlaceAlong(*sewn, s, false, place))
            Marker(place);
    }
    DrawPairs(m_SewingPairs, shift || editMode == EditMode::OneToNFreeSewing ? 2 : 1, camera);
    if (!m_SewingPairs.empty() && m_SewingPairs.front() != nullptr && m_SewingPairs.front()->second.IsValid(false))
        DrawSewingLabel(SideLength(m_SewingPairs, true, m_SewingPairs.size()),
                        SideLength(m_SewingPairs, false, m_SewingPairs.size()));
}

void PatternEditor::DrawStitchOverlay()
{
    switch (editMode) {
    case EditMode::SeamModify: {
        // A valid work line switches both the choice of the labelled pair, selected instead of
        // highlighted, and the lengths shown below.
        const bool working = m_WorkSeamLine != nullptr && m_WorkSeamLine->IsValid(false);
        if (m_WorkSeamLine != nullptr)
            m_WorkSeamLine->Draw(1, true, true, camera);
        // While a seam line is dragged it stands for the side of the selected pair it belongs to;
        // otherwise the pair under the cursor is labelled. A hidden pair is not drawn, and neither is
        // its label, though it stays picked (and marked under the cursor until the mouse moves).
        const auto first = [this](bool (Element::*test)() const) -> SeamLinePair* {
            for (SeamLinePair* pair : seamLinePairs) {
                if (pair != nullptr && pair->IsShown() && (pair->*test)())
                    return pair;
            }
            return nullptr;
        };
        // Without a labelled pair the case ends here, so the equal-length marker further down is
        // skipped too.
        SeamLinePair* labelled = first(working ? &Element::IsSelected : &Element::IsHighlighted);
        if (labelled == nullptr)
            break;
        if (!working) {
            DrawSewingLabel(GetCoveredLength(labelled->first), GetCoveredLength(labelled->second));
        } else {
            // The length of the work line replaces that of the selected side, so the label follows
            // the drag before the pair itself changes. For a pair of 200 and 210 whose first side
            // is dragged to 205, it compares 205 with 210.
            const float work = GetCoveredLength(*m_WorkSeamLine);
            if (labelled->first.IsSelected())
                DrawSewingLabel(work, GetCoveredLength(labelled->second));
            else
                DrawSewingLabel(GetCoveredLength(labelled->first), work);
        }
        // Where the dragged end would give both sides the same length.
        SeamLinePair* picked = seamLinePairs.pickedPair;
        SeamLine* line = seamLinePairs.pickedLine;
        if (!IsPlainSelectInput() || m_PickedShape == nullptr || picked == nullptr || line == nullptr)
            break;
        // The target is the length of the opposite side of the picked pair, read from the pair and
        // not from the work line.
        const float other = GetCoveredLength(line == &picked->first ? picked->second : picked->first);
        vec2 place;
        // Pick code 1 measures back from the end of the line and code 2 forward from its start.
        // Other codes give no marker, nor does an opposite side of no length.
        if (other > 0.f && (seamLinePairs.pickCode == 1 || seamLinePairs.pickCode == 2) &&
            PlaceAlong(*line, other, seamLinePairs.pickCode == 1, place))
            Marker(place);
        break;
    }
    case EditMode::SegmentStitching:
        // Segment stitching also needs the preview flag, while free stitching and hems draw the
        // work line whenever there is one.
        if (m_ShowThickLinePreview && m_WorkThickLine != nullptr)
            m_WorkThickLine->Draw2D(true, true);
        break;
    case EditMode::FreeStitching:
    case EditMode::FreeHem:
        if (m_WorkThickLine != nullptr)
            m_WorkThickLine->Draw2D(true, true);
        break;
    case EditMode::EditStitch:
    case EditMode::SeamLineStitching:
        // Only stitch editing draws the seam pair and the thick line; the stitch preview after
        // this block is shared by both modes.
        if (editMode == EditMode::EditStitch) {
            if (m_StitchSeamPair != nullptr && m_StitchSeamPair->IsVisible())
                m_StitchSeamPair->Draw2D(0, 0, false, camera);
            if (m_WorkThickLine != nullptr)
                m_WorkThickLine->Draw2D(true, true);
        }
        if (m_ShowStitchPreview && m_WorkStitchPair != nullptr)
            m_WorkStitchPair->DrawLines(true, true);
        break;
    default:
        break;
    }
}

void PatternEditor::DrawLabelLayers()
{
    // The two lists run in parallel, with the shapes at j belonging to the pattern at j. The
    // result of the assertion is part of the condition, so lists of unequal length skip the
    // previews instead of being indexed past their end.
    if (!m_OffsetPreviewShapes.empty() && vlAssert(m_OffsetPreviewShapes.size() == m_OffsetPreviewPatterns.size())) {
        for (std::size_t j = 0; j < m_OffsetPreviewShapes.size(); ++j) {
            if (m_OffsetPreviewPatterns[j] == nullptr)
                continue;
            const Matrix3 m = m_OffsetPreviewPatterns[j]->GetGlobalMatrix();
            // Spreads the 3x3 matrix into the column-by-column 4x4 layout that OpenGL expects. The
            // translation in m[6] and m[7] goes to elements 12 and 13, and z is left unchanged.
            const GLfloat frame[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f,
                                       0.f,  0.f,  1.f, 0.f, m[6], m[7], 0.f, 1.f};
            // The matrix is saved and restored for each pattern, otherwise every frame would be
            // multiplied onto the one before it.
            glPushMatrix();
            glMultMatrixf(frame);
            for (Shape2D* shape : m_OffsetPreviewShapes[j]) {
                int state = 1;
                if (shape != nullptr)
                    shape->Draw(&state, 0, vec3{1.f, 1.f, 1.f});
            }
            glPopMatrix();
        }
    }

    // Line lengths: every line's with the length display on, the selected lines' while editing
    // points and curves.
    if ((m_ShowLineLength && editMode != EditMode::SetSubLayer) || editMode == EditMode::PatternEdit ||
        editMode == EditMode::ChangeToCurve || editMode == EditMode::EditCurvePoint) {
        // Every pattern is visited in all these modes; the flag passed on tells whether all lines
        // are labelled or just the selected ones.
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr)
                pattern->DrawLineLengthsGL(camera, m_ShowLineLength);
        }
    }
    // The selected lines' sum stands beside them, at the middle of their right side: the cursor may
    // have gone to a property page or a menu since they were picked.
    if (editMode == EditMode::PatternEdit) {
        vec2 low;
        vec2 high;
        // low and high are read only when the sum is positive. A selection spanning (0, 0) to
        // (100, 40) puts the anchor at (100, 20), from which DrawLabelBeside adds its offset.
        if (const float selected = SelectedLineLength(&low, &high); selected > 0.f)
            DrawLabelBeside(vec2(high.x, 0.5f * (low.y + high.y)), Fixed(Library::MillimetersToUnit(selected)),
                            kLabelBlue);
    }

    // The distances of dragged points from where they were.
    if (IsDraggingPoints() && m_PickedPreviewIndex >= 0 &&
        static_cast<std::size_t>(m_PickedPreviewIndex) < m_PreviewShapes.size()) {
        // Both lists of preview copies show all their lengths during the drag, whatever the line
        // length display is set to.
        for (PreviewPatternList* list : {&m_PreviewPatterns, &m_PreviewTwins}) {
            for (Pattern* copy : *list) {
                if (copy != nullptr)
                    copy->DrawLineLengthsGL(camera, true);
            }
        }
        const Shape2D* preview = m_PreviewShapes[static_cast<std::size_t>(m_PickedPreviewIndex)];
        if (editMode == EditMode::PatternEdit && preview != nullptr) {
            // The selection is read from the picked shape and not from its preview, which supplies
            // just the new positions.
            const std::set<const Point*> moved = MovedPoints(*m_PickedShape);
            const Matrix3 from = m_PickedShape->GetGlobalMatrix();
            const Matrix3 to = preview->GetGlobalMatrix();
            const vec4 guide = IPatternHost::Get().GetAppearanceColor(QStringLiteral("GuideColor"));
            // Points are matched by index, so the preview must keep its points in the order of the
            // picked shape. The loop stops at the shorter of the two lists.
            for (std::size_t i = 0; i < m_PickedShape->m_PointList.size() && i < preview->m_PointList.size(); ++i) {
                const Point* point = m_PickedShape->m_PointList[i];
                if (point == nullptr || moved.count(point) == 0 || preview->m_PointList[i] == nullptr)
                    continue;
                // Each point goes through the matrix of its own shape, so both ends are global
                // before the distance is taken. A point dragged from (0, 0) to (30, 40) gets a
                // dashed line and, in millimetres, the label 50.00 at (15, 20).
                const vec2 a = from.TransformPoint(point->position);
                const vec2 b = to.TransformPoint(preview->m_PointList[i]->position);
                StippledLine(a, b, guide);
                Label(0.5f * (a + b), Fixed(Library::MillimetersToUnit(Length(b - a))), kDragDistancePurple);
            }
        }
    }

    if (m_ShowPatternName) {
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr)
                pattern->DrawNameLabel();
        }
    }
    if (m_ShowAnnotation) {
        for (const Pattern* pattern : patterns) {
            if (pattern != nullptr)
                pattern->Memos.DrawLabels();
        }
    }
}

// Pipings appear here only while the current tool of the 3D view is a PipingToolSwitch. With no
// frame, no view or no tool nothing is drawn, as the cast of a null tool gives null as well.
void PatternEditor::DrawPipings()
{
    MainFrameBase* frame = GetMainFrame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr || dynamic_cast<PipingToolSwitch*>(view->currentTool.get()) == nullptr)
        return;
    for (const Piping* piping : pipings) {
        if (piping != nullptr)
            piping->Draw2D();
    }
}

} // namespace Velira
