/*
 * Links two pieces with two clicks and lets existing links be selected, reversed or deleted. The
 * state between events is a pair of piece ids, 0 meaning none: MousePress sets the first,
 * MouseMove keeps the second on the piece under the pointer, and Draw shows both with an arrow
 * between them. Changes to the link list or a link's direction go on the editor's undo stack.
 */
#include <GL/glew.h>

#include "engine/tools/SetSubLayerAction.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/undo/UnReShapeFlags.h"

#include <memory>

namespace Velira {

namespace detail_sublayer_tool {

constexpr float kToleranceUnits = 12.f;

// The bounds are refreshed first, so the centre does not come from an older box.
vec2 PieceCentre(Pattern& piece)
{
    piece.UpdateBounds(true);
    return piece.m_BoundingRectangle.GetCentre();
}

// Order does not matter here: a link from A to B also counts as one from B to A.
bool Links(const SubLayer& record, const Pattern* a, const Pattern* b)
{
    return (record.m_HeadPattern == a && record.m_TailPattern == b) ||
           (record.m_HeadPattern == b && record.m_TailPattern == a);
}

} // namespace detail_sublayer_tool

using namespace detail_sublayer_tool;

// Scales with the camera's screen unit: at a unit of 0.5 the tolerance is 6.
float SetSubLayerAction::Tolerance() const
{
    return kToleranceUnits * BoundingRectangle::ScreenUnit(editor.camera);
}

// Null for id 0 and for an element that is not a pattern, so callers must check the result before
// using it.
Pattern* SetSubLayerAction::PatternOfId(quint32 id) const
{
    if (id == 0)
        return nullptr;
    return dynamic_cast<Pattern*>(ElementIdMap::Find(id));
}

Pattern* SetSubLayerAction::PieceUnder(const vec2& point) const
{
    // A list lent the editor's pieces for its pick; it forgets them when it goes.
    PatternList list;
    list.insert(list.end(), editor.patterns.begin(), editor.patterns.end());
    return list.PickPattern(point, Tolerance(), editor.camera);
}

void SetSubLayerAction::MousePress(const vec2& point, bool /*doubleClick*/, int /*modifiers*/, int* cursorCode)
{
    if (cursorCode != nullptr)
        *cursorCode = 0;
    pointerPosition = point;
    const float tolerance = Tolerance();
    // Until a first piece is chosen the links take the click first: their markers and lines lie over
    // the pieces. Once one is chosen, a click anywhere is a click on the piece under it.
    if (firstPatternId == 0) {
        for (SubLayer& record : editor.subLayers)
            record.m_IsSelected = false;
        // The first link hit takes the click and ends the press, so one click reverses at most one
        // link.
        for (std::size_t i = 0; i < editor.subLayers.size(); ++i) {
            SubLayer& record = editor.subLayers[i];
            bool middleHit = false;
            if (!record.HitTest(point, tolerance, false, editor.camera, middleHit))
                continue;
            if (middleHit) {
                record.m_Direction = !record.m_Direction;
                auto toggle = std::make_unique<UnReToggleSubLayerDirection>(&editor);
                // The undo record is given the link's index, not a copy of the link, and is pushed
                // after the direction has changed.
                toggle->m_SubLayerIndex = static_cast<std::uint32_t>(i);
                editor.PushBackUndoStack(std::move(toggle));
            }
            firstPatternId = secondPatternId = 0;
            return;
        }
    }

    Pattern* piece = PieceUnder(point);
    secondPatternId = piece != nullptr && piece->id != firstPatternId ? piece->id : 0;
    // A click beside the pieces drops the choice made so far.
    if (piece == nullptr) {
        firstPatternId = secondPatternId = 0;
        return;
    }
    if (firstPatternId == 0) {
        // Both ids name this piece now, as the second was set above while the first was still 0.
        // The next move over the pieces corrects the second.
        firstPatternId = piece->id;
        return;
    }
    // A second click on the first piece keeps it chosen and waits for another.
    if (piece->id == firstPatternId)
        return;

    Pattern* first = PatternOfId(firstPatternId);
    Pattern* second = piece;
    // The first piece is looked up again by its id and may no longer be found; then no link is
    // made and the choice is still cleared below.
    if (vlAssert(first != nullptr && first != second, __FILE__, __LINE__)) {
        bool linked = false;
        for (const SubLayer& record : editor.subLayers)
            linked = linked || Links(record, first, second);
        if (!linked) {
            auto change = std::make_unique<UnReChangeSubLayerList>(&editor);
            // The whole list is copied before the new link is appended, so the undo step holds the
            // state without it.
            change->m_SavedSubLayers = editor.subLayers;
            SubLayer record;
            // The piece clicked last becomes the head: clicking A and then B gives head B and tail
            // A.
            record.m_HeadPattern = second;
            record.m_TailPattern = first;
            editor.subLayers.push_back(record);
            editor.PushBackUndoStack(std::move(change));
        }
    }
    firstPatternId = secondPatternId = 0;
}

bool SetSubLayerAction::MouseMove(const vec2& point, bool /*buttonHeld*/, int /*modifiers*/, int* cursorCode,
                                  bool* /*firstDragMove*/)
{
    if (cursorCode != nullptr)
        *cursorCode = 0;
    pointerPosition = point;
    const float tolerance = Tolerance();
    // While a first piece is chosen the pointer looks for the second piece only.
    if (firstPatternId == 0) {
        for (SubLayer& record : editor.subLayers)
            record.m_IsLineHovered = record.m_IsMarkerHovered = false;
        for (SubLayer& record : editor.subLayers) {
            bool middleHit = false;
            if (record.HitTest(point, tolerance, true, editor.camera, middleHit))
                return true;
        }
    }
    Pattern* piece = PieceUnder(point);
    // Without a first piece this id still marks the piece under the pointer, which Draw then shows
    // in green.
    secondPatternId = piece != nullptr && piece->id != firstPatternId ? piece->id : 0;
    return true;
}

void SetSubLayerAction::Draw()
{
    Pattern* first = PatternOfId(firstPatternId);
    Pattern* second = PatternOfId(secondPatternId);
    for (Pattern* pattern : editor.patterns) {
        if (pattern == nullptr || pattern->IsSpecialPattern())
            continue;
        // The first piece is tested before the second because both ids can name the same piece
        // right after the first click; it is then drawn red.
        if (pattern == first) {
            int mode = 8;
            pattern->Draw(&mode, 0, vec3(1.f, 0.f, 0.f));
        } else if (pattern == second) {
            int mode = 8;
            pattern->Draw(&mode, 0, vec3(0.f, 1.f, 0.f));
        } else {
            int mode = 2;
            pattern->Draw(&mode, 0, vec3(0.f, 0.f, 1.f));
        }
    }
    for (SubLayer& record : editor.subLayers)
        record.Draw(editor.camera);

    if (first == nullptr)
        return;
    const vec2 from = PieceCentre(*first);
    // The arrow follows the pointer until it is over a second piece, then snaps to that piece's
    // centre.
    const vec2 to = second != nullptr ? PieceCentre(*second) : pointerPosition;
    const vec2 d = to - from;
    const float length = Length(d);
    // Avoids dividing by zero when the pointer is on the centre or both ids name the same piece.
    if (length < 1e-5f)
        return;
    const vec2 along = d / length;
    const vec2 across(-along.y, along.x);
    const float unit = BoundingRectangle::ScreenUnit(editor.camera);
    // The arrowhead keeps its size relative to the screen unit. At a unit of 0.5, an arrow from
    // (0, 0) to (100, 0) has its base at (90, 0) and its corners at (100, 0), (90, 5) and (90,
    // -5).
    const vec2 base = to - along * (20.f * unit);
    const vec2 side = across * (10.f * unit);
    glPushAttrib(GL_LINE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
    glLineWidth(2.f);
    glColor3f(0.9f, 0.1f, 0.1f);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    // The triangle would be drawn as an outline if line mode were still set; the pushed polygon
    // state brings the earlier mode back.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_TRIANGLES);
    glVertex2f(to.x, to.y);
    glVertex2f(base.x + side.x, base.y + side.y);
    glVertex2f(base.x - side.x, base.y - side.y);
    glEnd();
    glPopAttrib();
}

bool SetSubLayerAction::DeleteSelection()
{
    // Copied before erasing, so the sizes can be compared and the undo step can take the full old
    // list. When no link was selected, no step is recorded.
    std::vector<SubLayer> before = editor.subLayers;
    std::erase_if(editor.subLayers, [](const SubLayer& record) { return record.m_IsSelected; });
    if (editor.subLayers.size() != before.size()) {
        auto change = std::make_unique<UnReChangeSubLayerList>(&editor);
        change->m_SavedSubLayers = std::move(before);
        editor.PushBackUndoStack(std::move(change));
    }
    return true;
}

} // namespace Velira
