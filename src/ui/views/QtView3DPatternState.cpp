// Whole pieces in the simulation: shown or hidden in 3D, active, frozen or left out, strengthened,
// and meshed with quads or triangles, each as one undoable step.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Messages.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReActivatePatternAndSeamLine.h"
#include "engine/undo/UnRePatternState.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewHost.h"

#include <QtGui/QAction>

using namespace Velira;

namespace {

// Gives null for a seam line without a shape, so callers test for null before they look at the
// pattern.
Pattern* PatternOf(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

// Hands an activation or freeze that has already been carried out to the undo stack, so it is
// called after the cloth was changed. The flag lists are taken by value and moved on, which is why
// callers can give theirs away. Without an editor the change stays in the cloth and no step is
// recorded.
void PushActivation(ClothController& cloth, const PatternList& changed, const SeamLinePairList& pairs,
                    std::vector<bool> active, std::vector<bool> frozen)
{
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReActivatePatternAndSeamLine>(
            editor, cloth.patterns, changed, pairs, std::move(active), std::move(frozen)));
}

} // namespace

// Widens PickedPattern: a picked piping stands for its own pattern, so activating and freezing
// also work from a pick on a piping. The result is null when the current tool does not pick, when
// nothing or something else is picked, or when the piping has no pattern.
Pattern* QtView3D::PickedPatternOrPiping() const
{
    // A dynamic_cast of a null pointer gives null, so a missing tool needs no test of its own.
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    Element* picked = picking != nullptr ? picking->GetPickedElement() : nullptr;
    if (auto* piping = dynamic_cast<Piping*>(picked))
        return piping->pipingPattern;
    return dynamic_cast<Pattern*>(picked);
}

// With selectedOnly this toggles the selected pieces as one group. Without it, every piece that is
// not special is shown, whatever it showed before.
void QtView3D::ShowPatternsIn3D(bool selectedOnly)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    const auto takes = [selectedOnly](const Pattern* pattern) {
        return pattern != nullptr && !pattern->IsSpecialPattern() && (!selectedOnly || pattern->IsSelected());
    };
    // Two selected pieces, one shown and one hidden, give false here and both end hidden. The next
    // call finds neither shown, keeps true and shows both.
    bool shown = true;
    if (selectedOnly) {
        // Any shown one among the selected hides them all.
        for (Pattern* pattern : cloth->patterns)
            if (takes(pattern) && pattern->ShownIn3D)
                shown = false;
    }
    // The two lists run in parallel: before[i] is what changed[i] showed, so they must grow
    // together.
    std::vector<Pattern*> changed;
    std::vector<bool> before;
    for (Pattern* pattern : cloth->patterns) {
        if (!takes(pattern))
            continue;
        // Every piece the command takes is a part of the step, also one that shows already: the
        // step is the command's, and its undo gives each piece back what it showed.
        changed.push_back(pattern);
        // Has to be read before the flag is overwritten below, or undo would restore the new
        // state.
        before.push_back(pattern->ShownIn3D);
        if (pattern->matShape != nullptr)
            pattern->matShape->SetVisible(shown);
        // Set even when the piece has no shape yet, since the toggle above decides by this flag
        // and not by the shape.
        pattern->ShownIn3D = shown;
        pattern->SetBandsShownIn3D(shown);
    }
    PatternEditor* editor = Library::GetPatternEditor();
    // One step also when nothing changed: Ctrl+Z then takes back this command, not the edit before it.
    if (editor != nullptr)
        editor->PushBackUndoStack(std::make_unique<UnReShowHide3DPattern>(editor, changed, before));
    // The gizmo goes on each run of the selected command, also when it has just shown the pieces
    // again. Showing all leaves it alone.
    if (selectedOnly && currentTool != nullptr)
        currentTool->ShowGizmo(false);
    Redraw(false);
}

void QtView3D::OnHide3DPattern()
{
    ShowPatternsIn3D(true);
}

void QtView3D::OnShowAll3DPattern()
{
    ShowPatternsIn3D(false);
}

// The picked piece sets the direction and the selection is what gets switched: if the pick is
// active, the selected pieces are asked to become inactive, whatever mix of states they had.
void QtView3D::OnActivate3DPattern()
{
    ClothController* cloth = Library::GetClothController();
    Pattern* picked = PickedPattern();
    // Without cloth or a picked piece there is nothing to switch.
    if (cloth == nullptr || picked == nullptr)
        return;
    PatternList changed;
    std::vector<bool> active, frozen;
    cloth->SetSelectedPatternsActive(!picked->IsActive(), changed, active, frozen);
    // The empty pair list marks a step that leaves the seams as they are. If no piece changed, no
    // step is pushed.
    if (!changed.empty())
        PushActivation(*cloth, changed, SeamLinePairList(), std::move(active), std::move(frozen));
}

// Switches the selected pieces like OnActivate3DPattern, then their seams, and records both in a
// single step. withSewings counts only when deactivating; when activating, the state of the piece
// on the other side decides about each seam.
void QtView3D::ActivateWithSeams(bool withSewings)
{
    ClothController* cloth = Library::GetClothController();
    Pattern* picked = PickedPatternOrPiping();
    if (cloth == nullptr || picked == nullptr)
        return;
    // Must be read before the pieces are switched, as the pick may be one of them.
    const bool activate = !picked->IsActive();
    PatternList changed;
    std::vector<bool> active, frozen;
    // The pieces go first because the seam loop asks whether the piece at either end is
    // deactivated, and it should see the state after the switch.
    cloth->SetSelectedPatternsActive(activate, changed, active, frozen);
    SeamLinePairList pairs;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || !pattern->IsSelected())
            continue;
        for (SeamLinePair* pair : cloth->seamLinePairs) {
            // The comparison also keeps a seam between two selected pieces from being taken twice:
            // the first visit sets pair->activate, so the second piece finds it already as asked.
            if (pair == nullptr || pair->activate == activate || pair->rejected)
                continue;
            const Pattern* p1 = PatternOf(pair->first);
            const Pattern* p2 = PatternOf(pair->second);
            // Activating takes a seam only if its other end lies on a piece that is not
            // deactivated, so no seam comes back towards a piece that is left out. Deactivating
            // takes a seam with either end on the piece, but only with withSewings.
            bool take = false;
            if (activate)
                take = (p1 == pattern && p2 != nullptr && !p2->IsDeactivated()) ||
                       (p2 == pattern && p1 != nullptr && !p1->IsDeactivated());
            else
                take = withSewings && (p1 == pattern || p2 == pattern);
            if (!take)
                continue;
            pairs.push_back(pair);
            // The pair and both its lines carry the flag, and the three are set together so that
            // they agree.
            pair->activate = activate;
            pair->first.m_Active = activate;
            pair->second.m_Active = activate;
        }
    }
    // Seams alone are enough for a step: an active piece may get back a seam that was off while no
    // piece changes.
    if (!changed.empty() || !pairs.empty())
        PushActivation(*cloth, changed, pairs, std::move(active), std::move(frozen));
}

// The direction still comes from the pick. On an active piece this deactivates the selected pieces
// and leaves the seams' own flags unchanged.
void QtView3D::OnActivatePatternWithSeamLine()
{
    ActivateWithSeams(false);
}

// Differs from the command above only when the pick is active; on an inactive pick both activate
// in the same way.
void QtView3D::OnDeactivatePatternWithSewings()
{
    ActivateWithSeams(true);
}

// Unlike activation, the direction comes from the caller and not from the pick. A pick is still
// required, but what is frozen is the selection.
void QtView3D::Freeze(bool freeze)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr && PickedPatternOrPiping() != nullptr) {
        PatternList changed;
        std::vector<bool> active, frozen;
        SeamLinePairList pairs;
        cloth->SetSelectedPatternsFrozen(changed, active, frozen, pairs, freeze);
        if (!changed.empty())
            PushActivation(*cloth, changed, pairs, std::move(active), std::move(frozen));
    }
    // Outside animation mode the menu offers the other one of the pair next.
    if (mainWindow != nullptr && PlayMode() != PlayModeAnimation) {
        // This part runs even if there was no cloth or pick, so the menu follows the command given
        // and not its effect on the pieces.
        QAction* freezeAction = mainWindow->HostCommand(ViewHost::Command::FreezePattern);
        QAction* unfreezeAction = mainWindow->HostCommand(ViewHost::Command::UnfreezePattern);
        if (freezeAction != nullptr)
            freezeAction->setVisible(!freeze);
        if (unfreezeAction != nullptr)
            unfreezeAction->setVisible(freeze);
    }
}

void QtView3D::OnSetFreezePattern()
{
    Freeze(true);
}

void QtView3D::OnSetUnFreezePattern()
{
    Freeze(false);
}

void QtView3D::OnPatternStrengthen()
{
    ClothController* cloth = Library::GetClothController();
    Pattern* picked = PickedPattern();
    if (cloth == nullptr || picked == nullptr)
        return;
    // The state before the switch. One flag serves the whole step, because the changed list holds
    // just the pieces that had this value and now have the opposite one.
    const bool strengthened = picked->Strengthened;
    PatternList changed;
    cloth->SetSelectedPatternsStrengthened(!strengthened, changed);
    // Pieces already as asked are left out, but the command is one step all the same: Ctrl+Z then
    // takes back this command, not the edit before it.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReStrengthenPattern>(editor, changed, strengthened));
}

// Works out the mesh kind of every piece before writing any, so a command that changes nothing
// leaves neither the pieces nor the undo stack touched.
void QtView3D::ConvertMeshKind(bool quads)
{
    ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    if (cloth != nullptr && vlAssert(editor != nullptr, __FILE__, __LINE__)) {
        // Clears the indices first, so that a piping pattern the cloth's list does not hold keeps
        // -1 and fails the range test below instead of pointing at another piece by an old number.
        for (Piping* piping : editor->pipings)
            if (vlAssert(piping != nullptr && piping->pipingPattern != nullptr, __FILE__, __LINE__))
                piping->pipingPattern->patternIndex = -1;
        cloth->patterns.UpdatePatternIndices();
        const std::size_t count = cloth->patterns.size();
        std::vector<bool> chosen(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            const Pattern* pattern = cloth->patterns[i];
            // Special patterns are not chosen through their own selection; a piping's pattern is
            // chosen below, through the selected piping.
            chosen[i] = pattern != nullptr && !pattern->IsSpecialPattern() && pattern->IsSelected();
        }
        for (Piping* piping : editor->pipings) {
            if (piping == nullptr || piping->pipingPattern == nullptr || !piping->IsSelected())
                continue;
            const qint32 index = piping->pipingPattern->patternIndex;
            if (index >= 0 && std::size_t(index) < count)
                chosen[std::size_t(index)] = true;
        }
        std::vector<bool> before(count, false), after(count, false);
        bool change = false;
        for (std::size_t i = 0; i < count; ++i) {
            const Pattern* pattern = cloth->patterns[i];
            before[i] = pattern != nullptr && pattern->HasQuads();
            // Towards quads, a chosen triangle piece turns true and quad pieces stay true. Towards
            // triangles, a chosen quad piece turns false. For example, before {1,0,0} with chosen
            // {0,1,0} gives {1,1,0} for quads and {1,0,0} for triangles, the latter being no
            // change.
            after[i] = quads ? (before[i] || chosen[i]) : (before[i] && !chosen[i]);
            change = change || after[i] != before[i];
        }
        if (change) {
            for (std::size_t i = 0; i < count; ++i)
                if (Pattern* pattern = cloth->patterns[i])
                    pattern->quadMode = after[i];
            PatternList patterns;
            for (Pattern* pattern : editor->patterns)
                patterns.push_back(pattern);
            editor->PushBackUndoStack(
                std::make_unique<UnReTriQuadConversion>(editor, patterns, std::move(before), std::move(after)));
        }
    }
    Redraw(false);
}

void QtView3D::OnQuadrangulateSelected()
{
    ConvertMeshKind(true);
}

void QtView3D::OnTriangulateSelected()
{
    ConvertMeshKind(false);
}
