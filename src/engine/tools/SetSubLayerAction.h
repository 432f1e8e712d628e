#pragma once

#include "engine/core/math/Vector.h"
#include "engine/editor/PatternWindowAction.h"

#include <QtCore/QtGlobal>

namespace Velira {

class Pattern;
class PatternEditor;

// The 2D window's sub-layer tool (edit mode 34): a click on one piece and then on another links
// them in a sub-layer record, a click on the middle of a record's arrow turns its direction round,
// a click on its line selects it for the delete command. Each change is one undo step. Pieces are
// held by id, so a piece deleted meanwhile is simply not found.
class SetSubLayerAction : public PatternWindowAction
{
public:
    explicit SetSubLayerAction(PatternEditor& editor) : editor(editor) {}

    // Takes the selected records out of the editor's list, one step when any went.
    bool DeleteSelection() override;
    // Records are chosen one at a time, by their line.
    void SelectAll() override {}
    void CancelOperation() override { firstPatternId = secondPatternId = 0; }
    // A first piece is chosen and waits for its partner.
    bool IsBusy() const override { return firstPatternId != 0; }
    void MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode) override;
    bool MouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode, bool* firstDragMove) override;
    // Every click does its work at the press.
    void MouseRelease(const vec2& /*point*/, const vec2& /*displacement*/, int* /*cursorCode*/) override {}
    bool KeyPress(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return false; }
    void Draw() override;

    // The pick reach around lines and pieces: six screen pixels in world units.
    float Tolerance() const;

    PatternEditor& editor;
    quint32 firstPatternId = 0;
    // The piece under the pointer that a click would link to the first one.
    quint32 secondPatternId = 0;
    vec2 pointerPosition{0.f, 0.f};

private:
    Pattern* PatternOfId(quint32 id) const;
    Pattern* PieceUnder(const vec2& point) const;
};

} // namespace Velira
