// Small services of the main window that the engine and the file commands rely on: the playback
// controls during a cloth recording, unlocking the shapes before a garment loads, and the
// arrangement flips of the selected patterns as one undo step.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "ui/views/AnimationEditor.h"

#include <QtGui/QAction>
#include <QtWidgets/QToolButton>

using namespace Velira;

void VeliraRuzivodi::SetRecordingActionsEnabled(bool enabled)
{
    // While the cloth is recorded the time line belongs to the recording.
    for (QAction* action : {actionAnimation_Play, ui.actionGo_to_Start, ui.actionGo_to_End, actionRepeat})
        SetActionEnabled(action, enabled);
    if (animationEditor != nullptr && animationEditor->GetSpeedButton() != nullptr)
        animationEditor->GetSpeedButton()->setEnabled(enabled);
}

void VeliraRuzivodi::UnlockAllShapes()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // A garment comes in with nothing locked: the pieces and their internal shapes, one level deep.
    for (Pattern* pattern : editor->patterns) {
        if (pattern == nullptr)
            continue;
        pattern->m_IsLocked = false;
        for (Shape2D* shape : pattern->InternalShapes)
            if (shape != nullptr)
                shape->m_IsLocked = false;
    }
}

void VeliraRuzivodi::SetPatternsFlagWithUndo(const std::vector<Pattern*>& patterns, bool (Pattern::*getter)() const,
                                             void (Pattern::*setter)(bool), bool value)
{
    if (!vlAssert(!patterns.empty() && patterns.front() != nullptr, __FILE__, __LINE__))
        return;
    std::vector<bool> old;
    old.reserve(patterns.size());
    for (const Pattern* pattern : patterns)
        old.push_back((pattern->*getter)());
    for (Pattern* pattern : patterns)
        (pattern->*setter)(value);
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(
            std::make_unique<UnReSetParameter<Pattern, bool>>(editor, patterns, std::move(old), getter, setter, 0));
}

void VeliraRuzivodi::ReverseSelectedArrangement(bool leftRight)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    PatternList selected;
    cloth->GetSelectedPatterns(selected);
    std::vector<Pattern*> patterns;
    for (Pattern* pattern : selected)
        if (pattern != nullptr)
            patterns.push_back(pattern);
    if (patterns.empty())
        return;
    if (leftRight)
        SetPatternsFlagWithUndo(patterns, &Pattern::GetLeftRightReverse, &Pattern::SetLeftRightReverse,
                                !patterns.front()->GetLeftRightReverse());
    else
        SetPatternsFlagWithUndo(patterns, &Pattern::GetUpDownReverse, &Pattern::SetUpDownReverse,
                                !patterns.front()->GetUpDownReverse());
    cloth->RebuildPatternShapes(selected);
    ShowPropertyPageFor(FirstSelectedElement());
    Redraw3DView();
}

void VeliraRuzivodi::OnArrangeReverseX()
{
    ReverseSelectedArrangement(true);
}

void VeliraRuzivodi::OnArrangeReverseY()
{
    ReverseSelectedArrangement(false);
}
