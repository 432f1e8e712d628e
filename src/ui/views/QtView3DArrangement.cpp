// Switching pieces between flat and curved arrangement, flipping their wrap direction, and placing
// them again by their arrangement, from the 3D window.
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/ClothArrangementPlacement.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "ui/views/QtView3D.h"

using namespace Velira;

namespace {

// The patterns, then the symmetric twin of each that has one, in the same order.
std::vector<Pattern*> WithTwins(const std::vector<Pattern*>& patterns)
{
    std::vector<Pattern*> targets;
    for (Pattern* pattern : patterns)
        if (pattern != nullptr)
            targets.push_back(pattern);
    const std::size_t own = targets.size();
    for (std::size_t i = 0; i < own; ++i)
        if (Pattern* twin = targets[i]->FindSymmetricTwin())
            targets.push_back(twin);
    return targets;
}

} // namespace

void QtView3D::OnArrangePlane()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || PickedPattern() == nullptr)
        return;
    std::vector<Pattern*> selected;
    Arrangement::ArrangementType value = Arrangement::Curved;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || !pattern->IsSelected())
            continue;
        selected.push_back(pattern);
        // The last selected piece decides the one new kind for all.
        value = pattern->GetArrangementType() == Arrangement::Curved ? Arrangement::Flat : Arrangement::Curved;
    }
    // Nothing selected: no record with an empty list.
    if (selected.empty())
        return;
    const std::vector<Pattern*> targets = WithTwins(selected);
    std::vector<Arrangement::ArrangementType> before;
    for (Pattern* target : targets) {
        before.push_back(target->GetArrangementType());
        target->SetArrangementType(value);
    }
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReSetParameter<Pattern, Arrangement::ArrangementType>>(
            editor, targets, before, &Pattern::GetArrangementType, &Pattern::SetArrangementType, 0));
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        if (View2DBase* view2D = frame->GetView2D())
            view2D->Redraw();
    }
    PatternList onCloth;
    cloth->GetSelectedPatterns(onCloth);
    cloth->UpdateButtonsOnPatterns(onCloth);
    Redraw(false);
}

void QtView3D::OnFlipWrapDirection()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    std::vector<Pattern*> flipped;
    std::vector<qint32> before;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || !pattern->IsSelected())
            continue;
        flipped.push_back(pattern);
        before.push_back(pattern->GetWrapDirection());
        pattern->SetWrapDirection(pattern->GetWrapDirection() > 1 ? 1 : 2);
    }
    if (flipped.empty())
        return;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReSetParameter<Pattern, qint32>>(
            editor, flipped, before, &Pattern::GetWrapDirection, &Pattern::SetWrapDirection, 0));
    Redraw(false);
}

void QtView3D::PlaceByArrangement(bool selectedOnly, bool resetTo2D)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    cloth->RecordClothShapeUndo(0);
    if (selectedOnly) {
        ClothArrangementPlacement::ResetSeamPairsOfSelectedPatterns(*cloth);
    } else {
        for (SeamLinePair* pair : cloth->seamLinePairs)
            if (pair != nullptr)
                pair->foldSettled = false;
        // Every piece placed anew: no seam stays welded across two places.
        cloth->UnmergeAllSeams();
    }
    PatternList placed;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || (selectedOnly && !pattern->IsSelected()) || pattern->IsFrozen() ||
            !pattern->IsActive())
            continue;
        pattern->Draped = false;
        if (resetTo2D) {
            pattern->ClearArrangement();
            pattern->ApplyStoredArrangement(true);
        } else {
            pattern->ApplyStoredArrangement(false);
        }
        placed.push_back(pattern);
    }
    cloth->UpdateButtonsOnPatterns(placed);
    if (cloth->IsActive() && settling && VLProgressManager::HasProgressBar())
        VLProgressManager::EndProgress();
    cloth->SetSimulating(false);
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (picking != nullptr)
        picking->UpdatePickCenter();
    if (settling)
        cloth->ResetSimulation();
    settling = false;
    cloth->UpdatePinnedVertices();
    vlAssert(Library::GetPatternEditor() != nullptr, __FILE__, __LINE__);
    cloth->PlaceAllPipings();
    if (cloth->HasRenderShapes()) {
        PatternList all;
        for (Pattern* pattern : cloth->patterns)
            all.push_back(pattern);
        cloth->UpdatePatternShapes(all);
    }
    if (picking != nullptr) {
        if (Element* picked = picking->GetPickedElement()) {
            if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                frame->ShowPropertyPageFor(picked);
            Redraw(false);
        }
    }
    Redraw(false);
}

void QtView3D::OnResetTo2DArrangementForAllPatterns()
{
    PlaceByArrangement(false, true);
}

void QtView3D::OnRearrangeAllPatterns()
{
    PlaceByArrangement(false, false);
}

void QtView3D::OnResetTo2DArrangementForSelectedPatterns()
{
    PlaceByArrangement(true, true);
}

void QtView3D::OnRearrangeSelectedPatterns()
{
    PlaceByArrangement(true, false);
}
