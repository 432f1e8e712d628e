// Sewing with the mouse: the move and press steps of segment sewing (whole outline lines) and
// free sewing (stretches between two clicks), one to one or one to several, and the preview of
// the stretch under the cursor with its snapping and its length for the length dialog.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/SeamColorPalette.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_mouse_sewing {

const vec3 kBlack{0.f, 0.f, 0.f};

// The ends of the seam lines that the stretch being drawn snaps to: marker i is local position
// positions[i] on lines[i].
struct Markers
{
    // The two vectors run in parallel and must keep equal lengths; Add is the place where both
    // grow.
    std::vector<Line*> lines;
    std::vector<float> positions;

    void Add(Line* line, float position)
    {
        // A line that has not been placed has null ends and so adds no marker.
        if (line == nullptr)
            return;
        lines.push_back(line);
        positions.push_back(position);
    }
    void AddEnds(const ParametricLine& line)
    {
        Add(line.startLine, line.startPosition);
        Add(line.endLine, line.endPosition);
    }
};

// The outline position of a line's start or end.
float StartOf(const ParametricLine& line)
{
    // Positions along the outline are fractions of its whole length, so ends on different lines
    // can be compared. An end without a line counts as 0.
    return line.startLine != nullptr ? line.startLine->ToOutlineParameter(line.startPosition) : 0.f;
}

float EndOf(const ParametricLine& line)
{
    return line.endLine != nullptr ? line.endLine->ToOutlineParameter(line.endPosition) : 0.f;
}

// The global place of a line's middle; false for a line not placed.
bool MiddleOf(const ParametricLine& line, vec2& point)
{
    if (line.shape == nullptr || line.startLine == nullptr || line.endLine == nullptr)
        return false;
    float local = 0.f;
    // Half of the stretch is turned into an outline position first, because its middle may lie on
    // another line than its ends; FindLineAt then gives that line and the position on it.
    const Line* at = line.shape->m_LineList.FindLineAt(line.ToOutlineParameter(0.5f, false), local);
    if (at == nullptr)
        return false;
    point = line.shape->GetGlobalMatrix().TransformPoint(at->GetPointAt(local));
    return true;
}

} // namespace detail_mouse_sewing

float PatternEditor::SewingSnapTolerance() const
{
    // The setting counts whole pixels; a fraction in the preferences does not widen the reach.
    return std::max(0.55f, PixelTolerance(std::trunc(ColorAndStyle::PixelSizeForSeamLineSnapping)));
}

// Moves the stretch being drawn to the cursor. With an even number of clicks the stretch has not
// begun and sits at the cursor with no length; with an odd number its start is fixed and its end
// follows. The count of finished lines chooses the side: 0 is the first side of the first pair, 1
// its second side, and from 2 on the second side of a further pair. SewingHover and
// FreeSewingPress set m_HoverShape before calling it.
void PatternEditor::UpdateFreeSewingLine(float tolerance)
{
    const bool open = m_SewingClicks.size() % 2 == 1;
    const std::size_t step = m_FinishedLineCount;
    const bool manyToOne =
        editMode == EditMode::OneToNFreeSewing || (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
    Shape2D* hover = m_HoverShape;
    Line* picked = hover != nullptr ? hover->m_PickedLine : nullptr;

    if (hover == nullptr || picked == nullptr || !hover->IsOutlineShape()) {
        // Nothing usable under the cursor: an open stretch shrinks onto its start, else the line
        // being defined is emptied.
        if (m_SewingPairs.empty() || m_SewingPairs.back() == nullptr)
            return;
        SeamLinePair& last = *m_SewingPairs.back();
        SeamLine& line = step > 0 ? last.second : last.first;
        if (open) {
            line.SetEnd(line.startLine, line.startPosition);
            // Cleared wherever the end is put back on the start, here and in the later branches
            // that do the same.
            line.m_FullLoopAllowed = false;
        } else if (m_SewingPairs.size() >= step) {
            line.Set(nullptr, detail_mouse_sewing::kBlack, nullptr, nullptr, 0.f, 0.f, true);
        }
        return;
    }

    // Position and line are local copies; snapping changes them without disturbing what was picked
    // on the shape.
    float pos = hover->m_PickedParameter;
    detail_mouse_sewing::Markers markers;
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            if (line->shape == hover)
                markers.AddEnds(*line);
        }
    }
    // The ends of the stretch being drawn are no snap targets (a pair about to be added has none):
    // its start among them would pull a cursor a few pixels along the outline back onto it, so a
    // stretch could not be begun in small steps and would take no direction from its first move.
    const SeamLine* drawn = nullptr;
    if (!m_SewingPairs.empty() && m_SewingPairs.back() != nullptr && !(step > 1 && m_SewingPairs.size() < step))
        drawn = step > 0 ? &m_SewingPairs.back()->second : &m_SewingPairs.back()->first;
    for (const SeamLinePair* pair : m_SewingPairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* side : {&pair->first, &pair->second}) {
            if (side != drawn)
                markers.AddEnds(*side);
        }
    }

    if (m_SewingPairs.empty())
        m_SewingPairs.push_back(new SeamLinePair);
    // The first two finished lines share one pair, and each later one needs its own. With two
    // lines finished and one pair present, a second pair is added here; later moves find two pairs
    // and reuse it.
    if (step > 1 && m_SewingPairs.size() < step)
        m_SewingPairs.push_back(new SeamLinePair);
    SeamLinePair& last = *m_SewingPairs.back();
    SeamLine& line = step > 0 ? last.second : last.first;

    // One to several: where the stretch would take up what is left of the single side.
    if (open && step != 0 && line.shape != nullptr && line.startLine != nullptr) {
        // The single side is the sum of all first sides, and the laid part is the sum of the
        // second sides without the last, which is still being drawn. With 300 in all and 180 laid,
        // 120 is left, and the place where the stretch would use it up becomes a snap marker. If
        // nothing is left, there is no marker.
        float single = 0.f;
        float laid = 0.f;
        for (std::size_t i = 0; i < m_SewingPairs.size(); ++i) {
            single += m_SewingPairs[i]->first.GetLength(false);
            if (i + 1 < m_SewingPairs.size())
                laid += m_SewingPairs[i]->second.GetLength(false);
        }
        const float rest = single - laid;
        const LineList& outline = line.shape->m_LineList;
        if (rest > 0.f && outline.outlineLength > 0.f) {
            float p = detail_mouse_sewing::StartOf(line) + (line.isForward ? rest : -rest) / outline.outlineLength;
            // Wraps the position into the range from 0 up to 1. On an outline of length 1000, 120
            // forward from 0.95 gives 1.07 and so 0.07; 120 backward from 0.05 gives -0.07 and so
            // 0.93.
            p -= std::floor(p);
            float local = 0.f;
            if (Line* at = outline.FindLineAt(p, local)) {
                // The computed place snaps to the markers collected so far before it becomes one,
                // so a seam end close by and the end of the remaining length fall on the same
                // place.
                outline.SnapParameter(markers.lines, markers.positions, at, local, tolerance, true);
                markers.Add(at, local);
            }
        }
    }

    // Changes both the line and the position, since the nearest marker may lie on a neighbouring
    // line. From here on the two belong together.
    hover->m_LineList.SnapParameter(markers.lines, markers.positions, picked, pos, tolerance, true);
    // The first pair gets the colour at the counter and each further pair the next one: with a
    // counter of 4, the second pair uses index 5.
    const vec3 colour = SeamColorPalette::Get(int(m_SewingPairs.size()) + m_SeamColourCounter - 1);

    if (open) {
        if (hover == line.shape) {
            line.m_Color = colour;
            line.SetEnd(picked, pos);
            const LineList& outline = hover->m_LineList;
            if (outline.IsClosed()) {
                // On a closed outline two points can be joined either way round. The first move
                // with a distance other than zero settles the direction, and it is then kept, so
                // the stretch does not flip to the other side as it grows longer.
                if (!m_SewingDirectionLatched && line.startLine != nullptr) {
                    const float distance =
                        outline.DistanceAlongOutline(*line.startLine, line.startPosition, *picked, pos);
                    if (distance != 0.f) {
                        m_SewingDirectionLatched = true;
                        line.isForward = distance > 0.f;
                    }
                }
            } else {
                // An open outline has only one way between two points, so the direction follows
                // from their order at every move and needs no latch.
                line.isForward = detail_mouse_sewing::StartOf(line) <= detail_mouse_sewing::EndOf(line);
            }
        } else {
            line.SetEnd(line.startLine, line.startPosition);
            line.m_FullLoopAllowed = false;
        }
    } else {
        // No start has been clicked, so the next stretch must find its direction anew.
        m_SewingDirectionLatched = false;
        line.Reset();
        // Names the base class to set the place alone; the colour is assigned separately below.
        line.ParametricLine::Set(hover, picked, picked, pos, pos, true);
        if (line.m_FullLoopAllowed)
            line.NormalizeEndPoints();
        line.m_FullLoopAllowed = false;
        line.m_Color = colour;
    }

    if (step < 2 || !manyToOne)
        return;
    // The single side is shared out again over the pending pairs, the last one included.
    SpreadSingleSide(false, 0.55f, true);
    MarkLastSewingPair();
}

// Gives the length dialog its values and a place at the middle of the stretch. Free sewing fills
// only a and leaves b alone; seam modification puts the length of the picked seam line in a and
// that of the reshaped one in b. Values count only when the result is true, as a may be written
// before the middle turns out to be missing.
bool PatternEditor::GetSewingLengthInfo(float& a, float& b, vec2& point) const
{
    if (editMode == EditMode::FreeSewing || editMode == EditMode::OneToNFreeSewing) {
        if (m_SewingPairs.empty() || m_SewingPairs.back() == nullptr)
            return false;
        const SeamLinePair& last = *m_SewingPairs.back();
        // The first side is the one being drawn only while no line is finished; after that it is
        // the second side of the last pair.
        const SeamLine& line = m_SewingPairs.size() == 1 && m_FinishedLineCount == 0 ? last.first : last.second;
        a = line.GetLength(false);
        return detail_mouse_sewing::MiddleOf(line, point);
    }
    if (editMode == EditMode::SeamModify) {
        if (m_WorkSeamLine == nullptr || !m_WorkSeamLine->IsValid(false) || seamLinePairs.pickedLine == nullptr)
            return false;
        // Tested before a and b are written, so a failure here leaves both as they were.
        if (!detail_mouse_sewing::MiddleOf(*m_WorkSeamLine, point))
            return false;
        a = seamLinePairs.pickedLine->GetLength(false);
        b = m_WorkSeamLine->GetLength(false);
        return true;
    }
    return false;
}

// A returned shape always has a picked line, which SegmentSewingMove dereferences without a test
// of its own. A hit of another kind gives null.
Shape2D* PatternEditor::PickSewingShape(const vec2& point, float tolerance)
{
    float distance = FLT_MAX;
    auto* hit = dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickNearest(point, tolerance, distance, false, camera));
    return hit != nullptr && hit->m_PickedLine != nullptr ? hit : nullptr;
}

// Copies pointers, not pairs: m_SewingPairs stays the owner. It has to run again after a pair is
// added or deleted, or the mirrored list would miss a pair or hold a freed one.
void PatternEditor::MirrorPendingSeamLinePairs()
{
    pendingSeamLinePairs.clear();
    for (SeamLinePair* pair : m_SewingPairs)
        pendingSeamLinePairs.push_back(pair);
}

void PatternEditor::SetWholeSewnLine(SeamLine& line, Shape2D& shape, Line& picked, bool forward, int colourIndex)
{
    // Both ends lie on the same line, so the direction is carried by the positions: 0 to 1 when
    // forward, 1 to 0 when backward.
    line.Set(&shape, SeamColorPalette::Get(colourIndex), &picked, &picked, forward ? 0.f : 1.f, forward ? 1.f : 0.f,
             forward);
}

// Takes all pending pairs or none: one invalid pair, short piece or marked seam line refuses the
// whole sewing with a message. The interaction is reset on every path, so the next press starts a
// new sewing. The result is true only when the seams were added.
bool PatternEditor::AddPendingSeamsOrRefuse()
{
    if (!m_SewingPairs.AreAllValid(true) || m_SewingPairs.HasShortPiece() || m_SewingPairs.HasMarkedSeamLine()) {
        // The text is fetched before ResetInteraction deletes the pairs that were refused.
        ShowMessage(SewingRefusalText());
        ResetInteraction();
        return false;
    }
    // The new pairs come with their creator's reference, which passes to the undo record.
    std::vector<SeamLinePair*> seams;
    for (const SeamLinePair* pair : m_SewingPairs) {
        // The seams are copies, because the reset below deletes the pending pairs themselves.
        seams.push_back(new SeamLinePair(pair->first, pair->second, 1));
        ++seams.back()->referCount;
    }
    const bool added = AddSeamLinePairsWithUndo(seams);
    if (!added) {
        // Nobody took the copies over, so the creator's reference is given back and they are freed
        // here.
        for (SeamLinePair* pair : seams) {
            --pair->referCount;
            delete pair;
        }
    }
    ResetInteraction();
    return added;
}

// Previews the whole line under the cursor as the next side of the sewing; the press only confirms
// it. Off any outline the preview is taken back and the result is false, while finished lines
// stay. A shape passed in must have a picked line.
bool PatternEditor::SegmentSewingMove(Shape2D* hover, float near, bool shift)
{
    m_HoverShape = hover;
    if (m_SewingPairs.empty())
        m_SewingPairs.push_back(new SeamLinePair);
    const bool many = shift || editMode == EditMode::OneToNSegmentSewing;
    const std::size_t step = m_FinishedLineCount;
    if (hover == nullptr || !hover->IsOutlineShape()) {
        if (step == 0) {
            m_SewingPairs.DeleteAll();
        } else if (step == 1) {
            m_SewingPairs.back()->second.Set(nullptr, detail_mouse_sewing::kBlack, nullptr, nullptr, 0.f, 0.f, true);
        } else if (many && m_SewingPairs.size() == step) {
            SpreadSingleSide(true, 0.f, false);
            delete m_SewingPairs.back();
            m_SewingPairs.pop_back();
        }
        MirrorPendingSeamLinePairs();
        return false;
    }
    Line& picked = *hover->m_PickedLine;
    // The half of the line under the cursor chooses the direction: a position of 0.3 sews forward,
    // 0.7 backward.
    const bool forward = hover->m_PickedParameter < 0.5f;
    if (step < 2) {
        SeamLinePair& first = *m_SewingPairs.front();
        SetWholeSewnLine(step == 0 ? first.first : first.second, *hover, picked, forward, m_SeamColourCounter);
    } else if (many) {
        const bool previewLast = m_SewingPairs.size() == step;
        bool pairForward = true;
        // If a second side already lies on this shape, its direction is taken over for the new
        // line and the cursor's half of the line no longer decides.
        const bool found = m_SewingPairs.FindSecondLineOnShape(hover, pairForward, previewLast);
        SeamLinePair* last = m_SewingPairs.back();
        const bool firstCovers = last->first.CoversLine(hover, &picked);
        const bool secondCovers = last->second.CoversLine(hover, &picked);
        if (!firstCovers && !secondCovers) {
            if (!m_SewingPairs.UsesLine(hover, &picked, previewLast)) {
                // Computed before a pair may be added, and a preview is not counted, so the colour
                // stays the same from move to move. One pair without a preview and two pairs with
                // one both give the counter plus 1.
                const int colour = int(m_SewingPairs.size()) - (previewLast ? 1 : 0) + m_SeamColourCounter;
                if (m_SewingPairs.size() < step)
                    m_SewingPairs.push_back(new SeamLinePair);
                SetWholeSewnLine(m_SewingPairs.back()->second, *hover, picked, found ? pairForward : forward, colour);
                // A share shorter than the pick tolerance is too short to sew (the hover's own
                // tolerance is wider: it finds the line, not the share).
                SpreadSingleSide(false, std::max(0.55f, PixelTolerance(6.f)), true);
            } else if (previewLast) {
                SpreadSingleSide(true, 0.f, false);
                delete m_SewingPairs.back();
                m_SewingPairs.pop_back();
            }
        } else if (secondCovers && !firstCovers && !found) {
            SetWholeSewnLine(last->second, *hover, picked, forward,
                             int(m_SewingPairs.size()) - (previewLast ? 1 : 0) + m_SeamColourCounter);
        }
    }
    MirrorPendingSeamLinePairs();
    return true;
}

// Confirms the line that the last move previewed; it picks nothing itself and refuses if that move
// found no outline.
bool PatternEditor::SegmentSewingPress(bool shift)
{
    if (m_HoverShape == nullptr || !m_HoverShape->IsOutlineShape())
        return false;
    if (m_SewingPairs.empty())
        m_SewingPairs.push_back(new SeamLinePair);
    ++m_FinishedLineCount;
    // Cleared so that a second press without a move in between does not count the same line twice.
    m_HoverShape = nullptr;
    m_InputInsidePattern = true;
    // The first line, and every line of a one-to-several sewing, stays pending. One to one is
    // complete with the second press, which adds the seam or shows the refusal.
    if (shift || editMode == EditMode::OneToNSegmentSewing || m_FinishedLineCount < 2) {
        MirrorPendingSeamLinePairs();
        return true;
    }
    AddPendingSeamsOrRefuse();
    return true;
}

Shape2D* PatternEditor::PickFreeSewingShape(const vec2& point, float tolerance)
{
    if (m_SewingClicks.size() % 2 == 0)
        return PickSewingShape(point, tolerance);
    // An open stretch stays on its shape.
    Shape2D* shape = OpenStretchShape();
    // Only the lines of that shape are tested, so a nearer line of another shape cannot take the
    // cursor.
    return shape != nullptr && shape->PickLine(point, tolerance, false, camera) ? shape : nullptr;
}

// Null when no stretch is open, that is, after an even number of clicks.
Shape2D* PatternEditor::OpenStretchShape()
{
    if (m_SewingClicks.size() % 2 == 0)
        return nullptr;
    SeamLine* line = GetLineBeingSewn();
    return line != nullptr ? line->shape : nullptr;
}

bool PatternEditor::IsSegmentSewing() const
{
    return editMode == EditMode::SegmentSewing || editMode == EditMode::OneToNSegmentSewing;
}

bool PatternEditor::IsFreeSewing() const
{
    return editMode == EditMode::FreeSewing || editMode == EditMode::OneToNFreeSewing;
}

// The step shared by the pattern window and the garment once the shape under the cursor is known.
// The result tells the caller whether to highlight seam lines: segment sewing says no when off an
// outline, free sewing always says yes.
bool PatternEditor::SewingHover(Shape2D* hover, float near, float snap, bool shift, int& cursor)
{
    if (IsSegmentSewing()) {
        cursor = 20;
        return SegmentSewingMove(hover, near, shift);
    }
    cursor = 21;
    if (m_SewingPairs.empty())
        m_SewingPairs.push_back(new SeamLinePair);
    // While a stretch is open only its own shape takes the cursor.
    if (Shape2D* open = OpenStretchShape(); open != nullptr && hover != open)
        hover = nullptr;
    m_HoverShape = hover;
    UpdateFreeSewingLine(snap);
    return true;
}

bool PatternEditor::FreeSewingPress(Shape2D* hover, const vec2& point, float snap, bool shift, bool doubleClick)
{
    if (Shape2D* open = OpenStretchShape(); open != nullptr && hover != open)
        hover = nullptr;
    m_HoverShape = hover;
    if (m_HoverShape == nullptr || !m_HoverShape->IsOutlineShape())
        return false;
    m_InputInsidePattern = true;
    if (m_SewingPairs.empty())
        m_SewingPairs.push_back(new SeamLinePair);
    // Must run before the click is stored, because the number of clicks decides what it does. With
    // one click it fixes the end of the open stretch; with the second already stored it would
    // start a new stretch instead.
    UpdateFreeSewingLine(snap);
    m_SewingClicks.push_back(point);
    m_SewingShape = m_HoverShape;
    m_SewingDoubleClick = doubleClick;
    FreeSewingClick(shift || editMode == EditMode::OneToNFreeSewing);
    return true;
}

bool PatternEditor::SewingMove(const vec2& point, bool shift, int& cursor)
{
    if (!IsSegmentSewing() && !IsFreeSewing())
        return false;
    // The reach for finding a line is separate from the snapping reach, so a line can be picked
    // from further away than its markers attract.
    const float near = PixelTolerance(15.f);
    Shape2D* hover = IsSegmentSewing() ? PickSewingShape(point, near) : PickFreeSewingShape(point, near);
    if (SewingHover(hover, near, SewingSnapTolerance(), shift, cursor))
        HighlightSeamLinesAt(point, near);
    return true;
}

// Segment sewing ignores the point and relies on the last move, whereas free sewing picks again at
// the press.
bool PatternEditor::SewingPress(const vec2& point, bool shift, bool doubleClick, int& cursor)
{
    if (IsSegmentSewing()) {
        cursor = 20;
        return SegmentSewingPress(shift);
    }
    if (!IsFreeSewing())
        return false;
    cursor = 21;
    return FreeSewingPress(PickFreeSewingShape(point, PixelTolerance(15.f)), point, SewingSnapTolerance(), shift,
                           doubleClick);
}

// The garment side supplies the shape and both reaches instead of having them picked here. Outside
// the sewing modes it returns false and changes nothing.
bool PatternEditor::SewingMoveOnGarment(Shape2D* hover, const vec2& point, float near, float snap, bool shift,
                                        int& cursor)
{
    if (!IsSegmentSewing() && !IsFreeSewing())
        return false;
    if (SewingHover(hover, near, snap, shift, cursor))
        HighlightSeamLinesOn(hover, point, near);
    return true;
}

bool PatternEditor::SewingPressOnGarment(Shape2D* hover, const vec2& point, float near, float snap, bool shift,
                                         bool doubleClick, int& cursor)
{
    // The press previews what it chooses first, as a move onto its place would.
    if (!SewingMoveOnGarment(hover, point, near, snap, shift, cursor))
        return false;
    if (IsSegmentSewing())
        return SegmentSewingPress(shift);
    return FreeSewingPress(hover, point, snap, shift, doubleClick);
}

} // namespace Velira
