/*
 * Selects cloth vertices on the flat patterns, or pins them when kind is 1, either one at a time
 * or with an outline drawn by the mouse. HoverTest, run on mouse moves, finds the vertex under the
 * pointer; a press then picks that vertex or else starts an outline. Moves extend the outline, and
 * the release gathers the vertices inside it and applies them. A non-empty outline.points marks a
 * window under way, and shiftHeld and controlHeld decide whether its vertices are added, toggled
 * or removed.
 */
#include <GL/glew.h>

#include "engine/tools/PatternWindowEditClothWindowAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/editing/UnReSelection.h"

#include <QtGui/QKeyEvent>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

namespace Velira {

namespace {

// Filters the pieces whose vertices a window can take. The null test must stay first, as the tests
// after it use the pointer.
bool TakesPart(const Pattern* pattern)
{
    return pattern != nullptr && dynamic_cast<const CurvedPattern*>(pattern) == nullptr &&
           !pattern->IsSpecialPattern() && pattern->IsActive();
}

// The mask drops the other modifier bits, so Shift together with the keypad flag comes out as
// Shift alone.
Qt::KeyboardModifiers QtModifiers(int word)
{
    return Qt::KeyboardModifiers(word & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Serves two units: pattern units in the search for the nearest vertex, window pixels in the reach
// tests of HoverTest.
float Distance(const vec2& a, const vec2& b)
{
    const vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

const std::vector<vec2>& Positions2D(const Pattern& pattern)
{
    return pattern.Mesh2D::positions;
}

void PushSelectionChange(PatternEditor& editor, SelectionList before, SelectionList after)
{
    editor.PushBackUndoStack(std::make_unique<UnReSelection>(&editor, std::move(before), std::move(after)));
}

} // namespace

// The editor's camera pointer is copied here, and picking, hovering and drawing use this copy.
PatternWindowEditClothWindowAction::PatternWindowEditClothWindowAction(int shape, int kind, PatternEditor& editor)
    : kind(kind), camera(editor.camera), editor(editor)
{
    outline.mode = shape;
}

void PatternWindowEditClothWindowAction::UpdateCursor(int* cursorCode) const
{
    if (cursorCode == nullptr)
        return;
    // The rows come in blocks of four, one row for each state of the two keys, and pins lie 12
    // rows higher. A lasso for pins with Ctrl gives 83 + 12 + 2 = 97. Both keys together are
    // tested first, since the test for Ctrl alone would match them too.
    int row = hover ? 87 : (outline.mode == SelectingTool3D::Lasso ? 83 : 79);
    if (kind == 1)
        row += 12;
    if (shiftHeld && controlHeld)
        row += 1;
    else if (controlHeld)
        row += 2;
    else if (shiftHeld)
        row += 3;
    *cursorCode = row;
}

// A plain single press first drops the old selection; Shift, Ctrl or a double click keeps it. If a
// vertex is hovered, it is picked and no outline starts, so the release finds no points and does
// nothing.
void PatternWindowEditClothWindowAction::MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode)
{
    shiftHeld = (modifiers & Qt::ShiftModifier) != 0;
    controlHeld = (modifiers & Qt::ControlModifier) != 0;
    SelectionList selection = ToolSupport::CollectSelection();
    if (!shiftHeld && !controlHeld && !doubleClick) {
        SelectionList before = std::move(selection);
        Library::DeselectAll();
        selection = ToolSupport::CollectSelection();
        // Equal lists mean that nothing was deselected, so there is no undo record, and the first
        // element still selected, if there is one, becomes the current one.
        if (IsSameSelection(before, selection)) {
            MainFrameBase* frame = Services::Get<MainFrameBase>();
            if (frame != nullptr && !selection.empty())
                frame->SetCurrentElement(selection.front().GetElement());
        } else {
            PushSelectionChange(editor, std::move(before), selection);
        }
    }
    ClothController* cloth = Library::GetClothController();
    if (hover) {
        for (Pattern* pattern : editor.patterns) {
            if (pattern == nullptr || !pattern->Hovered)
                continue;
            // The pick ray runs straight down at the pointer from the height of the eye, or from z
            // = 0 without a camera.
            vec3 origin(point.x, point.y, 0.f);
            if (camera != nullptr)
                origin.z = camera->GetEye().z;
            if (kind == 1) {
                if (cloth == nullptr)
                    break;
                // A double click stays on the counter value that its first press set.
                if (!doubleClick)
                    ++Pin::groupCounter;
                pattern->PickSelect(origin, vec3(0.f, 0.f, -1.f), doubleClick, false, QtModifiers(modifiers));
            } else {
                // A plain press can push two records: one for the deselection above and one for
                // this pick.
                SelectionList before = ToolSupport::CollectSelection();
                pattern->PickSelect(origin, vec3(0.f, 0.f, -1.f), doubleClick, false, QtModifiers(modifiers));
                SelectionList after = ToolSupport::CollectSelection();
                if (!IsSameSelection(before, after))
                    PushSelectionChange(editor, std::move(before), std::move(after));
            }
            break;
        }
        return;
    }
    // A window starts when nothing is selected or when the first selected element fits the kind: a
    // pattern for selecting, a pin for pinning. With a pin first and kind 0 the press ends here.
    Element* first = selection.empty() ? nullptr : selection.front().GetElement();
    const bool startsWindow = selection.empty() || (dynamic_cast<Pattern*>(first) != nullptr && kind == 0) ||
                              (dynamic_cast<Pin*>(first) != nullptr && kind == 1);
    if (!startsWindow)
        return;
    // With Shift or Ctrl the picked vertices and the group counter stay as they are.
    if (!shiftHeld && !controlHeld) {
        if (cloth != nullptr)
            cloth->ClearPickedVertices();
        ++Pin::groupCounter;
    }
    outline.points.clear();
    outline.points.push_back(point);
    outline.currentPoint = point;
    UpdateCursor(cursorCode);
}

bool PatternWindowEditClothWindowAction::MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode,
                                                   bool* /*firstDragMove*/)
{
    if (!outline.points.empty())
        outline.Extend(point, 1.f);
    // While the button is held the flags keep their values from the press, so releasing a key
    // during a drag goes unnoticed here; KeyPress can still change them.
    if (!buttonHeld) {
        const int word = CurrentInputState::Get().modifiers;
        shiftHeld = (word & Qt::ShiftModifier) != 0;
        controlHeld = (word & Qt::ControlModifier) != 0;
    }
    (void)modifiers;
    const bool answer = HoverTest(point);
    UpdateCursor(cursorCode);
    return answer;
}

// Finds the piece through the selection buffer, then searches only that piece for its nearest
// vertex. The returns after hover is reset leave it false, so a press there goes on to the window
// instead of picking.
bool PatternWindowEditClothWindowAction::HoverTest(const vec2& point)
{
    if (camera == nullptr) {
        hover = false;
        return false;
    }
    const vec2 s = camera->WorldToScreen(vec3(point.x, point.y, 1.f));
    std::array<unsigned int, 512> buffer{};
    camera->BeginPickSelection(static_cast<int>(s.x), static_cast<int>(s.y), 12, 12, buffer);
    editor.DrawPatternsForPicking();
    const int hits = camera->EndPickSelection();
    Pattern* hit = nullptr;
    unsigned int best = std::numeric_limits<unsigned int>::max();
    std::size_t at = 0;
    // A hit record holds the name count, the nearest and farthest depth, then the names, so a
    // record with one name takes 4 entries and the next begins at index 4. The first name is an
    // index into editor.patterns. The smallest depth wins, and a tie keeps the earlier hit.
    for (int h = 0; h < hits && at + 3 <= buffer.size(); ++h) {
        const unsigned int names = buffer[at];
        const unsigned int depth = buffer[at + 1];
        if (names > 0 && at + 3 < buffer.size() && (hit == nullptr || depth < best)) {
            const unsigned int name = buffer[at + 3];
            if (name < editor.patterns.size()) {
                hit = editor.patterns[name];
                best = depth;
            }
        }
        at += 3 + names;
    }
    // Clearing comes before the returns below, so no mark stays behind when the pointer leaves a
    // piece.
    for (Pattern* pattern : editor.patterns) {
        if (pattern != nullptr) {
            pattern->Hovered = false;
            pattern->m_HasMarkedVertex = false;
        }
    }
    hover = false;
    if (hit == nullptr || !hit->IsActive() || hit->IsSpecialPattern())
        return true;
    const std::vector<vec2>& positions = Positions2D(*hit);
    if (positions.empty())
        return false;
    qint32 nearest = -1, previous = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t v = 0; v < positions.size(); ++v) {
        const float d = Distance(positions[v], point);
        if (d < nearestDistance) {
            previous = nearest;
            nearest = static_cast<qint32>(v);
            nearestDistance = d;
        }
    }
    const auto windowOf = [this](const vec2& p) { return camera->WorldToScreen(vec3(p.x, p.y, 1.f)); };
    // The reach is in window pixels and so does not depend on the zoom: at 2 pixels per unit a
    // vertex 4 units away is 8 pixels off and passes, while one 5 units away is 10 off and fails.
    if (Distance(windowOf(positions[static_cast<std::size_t>(nearest)]), s) > 9.f)
        return true;
    // In a dense mesh two vertices compete for the pointer: neither lights up.
    if (previous >= 0 && Distance(windowOf(positions[static_cast<std::size_t>(previous)]), s) < 30.f)
        return true;
    // A vertex held by a fixed pin does not light up; one whose pin is not fixed still can.
    if (hit->IsVertexPinned(nearest)) {
        const Pin* pin = hit->FindPinAtVertex(nearest);
        if (pin != nullptr && pin->fixed)
            return true;
    }
    if (IsPlainSelectInput())
        return true;
    // MousePress reads these: hover chooses the picking branch and Hovered finds the piece.
    hover = true;
    hit->Hovered = true;
    hit->HoveredVertex = nearest;
    // The vertex a press would take, marked in red.
    hit->m_HasMarkedVertex = true;
    hit->m_MarkedVertex = nearest;
    return true;
}

void PatternWindowEditClothWindowAction::MouseRelease(const vec2& /*point*/, const vec2& /*displacement*/,
                                                      int* /*cursorCode*/)
{
    if (outline.points.empty())
        return;
    // The box is closed before the span is made, because a later change to the vector could leave
    // the span pointing at freed memory. The points are cleared only after the last use of the
    // span.
    outline.CloseBox();
    const std::span<const vec2> polygon(outline.points);
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr && kind == 1) {
        // The vertices of all pieces go into one set of piece and vertex index pairs, so the cloth
        // is called once per window. A piece with a negative index is skipped.
        ClothController::VertexSet keys;
        for (Pattern* pattern : editor.patterns) {
            if (!TakesPart(pattern))
                continue;
            const qint32 index = cloth->IndexOfPattern(pattern);
            if (index < 0)
                continue;
            const std::vector<vec2>& positions = Positions2D(*pattern);
            for (std::size_t v = 0; v < positions.size(); ++v)
                if (IsPointInPolygon2D(polygon, positions[v]))
                    keys.emplace(index, static_cast<qint32>(v));
        }
        if (!keys.empty()) {
            // Shift alone toggles and Ctrl alone removes; no key, or both together, creates.
            if (shiftHeld && !controlHeld)
                cloth->TogglePinsAtVertices(keys);
            else if (controlHeld && !shiftHeld)
                cloth->RemovePinsAtVertices(keys);
            else
                cloth->CreatePinsAtVertices(keys);
        }
    } else if (cloth != nullptr) {
        // The two lists bracket the whole loop, so a window across several pieces makes one undo
        // record. Pinned vertices are left out of the selection.
        SelectionList before = ToolSupport::CollectSelection();
        for (Pattern* pattern : editor.patterns) {
            if (!TakesPart(pattern) || Positions2D(*pattern).empty() || cloth->IndexOfPattern(pattern) < 0)
                continue;
            std::set<qint32> inside;
            const std::vector<vec2>& positions = Positions2D(*pattern);
            for (std::size_t v = 0; v < positions.size(); ++v)
                if (IsPointInPolygon2D(polygon, positions[v]) && !pattern->IsVertexPinned(static_cast<qint32>(v)))
                    inside.insert(static_cast<qint32>(v));
            if (inside.empty())
                continue;
            if (controlHeld && !shiftHeld)
                pattern->RemoveFromVertexSelection(inside);
            else if (shiftHeld && !controlHeld)
                pattern->ToggleVertexSelection(inside);
            else
                pattern->AddToVertexSelection(inside);
        }
        SelectionList after = ToolSupport::CollectSelection();
        if (!IsSameSelection(before, after))
            PushSelectionChange(editor, std::move(before), std::move(after));
    }
    // Ends the window even when there is no cloth; otherwise later moves would go on extending it.
    outline.points.clear();
}

// The event is not read: the flags come from the shared input state, and while IsPlainSelectInput
// holds they keep their last values.
bool PatternWindowEditClothWindowAction::KeyPress(QKeyEvent& /*event*/, int* cursorCode)
{
    if (!IsPlainSelectInput()) {
        const int word = CurrentInputState::Get().modifiers;
        shiftHeld = (word & Qt::ShiftModifier) != 0;
        controlHeld = (word & Qt::ControlModifier) != 0;
    }
    UpdateCursor(cursorCode);
    return true;
}

void PatternWindowEditClothWindowAction::Draw()
{
    for (Pattern* pattern : editor.patterns)
        if (pattern != nullptr && !pattern->IsSpecialPattern())
            pattern->Draw2D(2, true, kind == 0 ? 9 : 10, true, camera);
    // The enables and the colour are restored below, so that switching lighting off and blending
    // on does not reach later drawing.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    if (kind == 0)
        outline.DrawDashed(vec3(0.8f, 0.8f, 0.8f), vec3(0.2f, 0.2f, 0.2f));
    else
        outline.DrawDashed(vec3(0.8f, 0.f, 0.f), vec3(0.2f, 0.f, 0.f));
    // The cells of the selected vertices, translucent green, as one quad batch over every piece.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The calls up to glEnd may issue only vertex data such as positions and colours, because
    // OpenGL rejects most state changes inside a batch.
    glBegin(GL_QUADS);
    for (Pattern* pattern : editor.patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern())
            pattern->DrawSelectedVertexCells2D();
    }
    glEnd();
    glPopAttrib();
    editor.DrawMarkedVertices();
}

} // namespace Velira
