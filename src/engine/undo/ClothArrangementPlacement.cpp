#include "engine/undo/ClothArrangementPlacement.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReSetArrangementPoint.h"

#include <memory>
#include <utility>

namespace Velira {

ClothArrangementPlacement::~ClothArrangementPlacement()
{
    Services::Release<ArrangementPlacement>(this);
}

void ClothArrangementPlacement::Forget()
{
    targets.clear();
    arrangements.clear();
    placements.clear();
}

int ClothArrangementPlacement::ArrangeSelectedPatterns(const Arrangement& point)
{
    Forget();
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr)
        return -1;
    PatternList pieces;
    cloth->GetSelectedPatterns(pieces);
    targets.CopyFrom(pieces);
    cloth->AddButtonsOnPatterns(targets);

    bool draped = false;
    for (const Pattern* pattern : targets) {
        arrangements.push_back(pattern->arrangement);
        placements.push_back(pattern->PlacementMatrix);
        draped = draped || pattern->Draped;
    }
    // The draped shape is lost by arranging again: it is kept on the stack first.
    if (draped)
        cloth->RecordClothShapeUndo(0);
    ResetSeamPairsOfSelectedPatterns(*cloth);
    pieces.ArrangeAtPoint(point);
    return static_cast<int>(pieces.size());
}

void ClothArrangementPlacement::ResetSeamPairsOfSelectedPatterns(ClothController& cloth)
{
    for (SeamLinePair* pair : cloth.seamLinePairs) {
        if (pair == nullptr)
            continue;
        const Pattern* a = pair->first.shape != nullptr ? pair->first.shape->GetPattern() : nullptr;
        const Pattern* b = pair->second.shape != nullptr ? pair->second.shape->GetPattern() : nullptr;
        if (a == nullptr || b == nullptr || (!a->IsSelected() && !b->IsSelected()))
            continue;
        pair->foldSettled = false;
    }
    // A seam still welded into one cloth would bring both sides of it together at the next set-up,
    // halfway between the piece's new place and its partner's, stretching the rows beside it many
    // times over. Opened again, its springs pull the sides together in the next drape.
    cloth.UnmergeSeamsOfSelection();
}

void ClothArrangementPlacement::RecordArrangementUndo(const SelectionList& before, const SelectionList& after)
{
    if (editor != nullptr && Services::Get<MainFrameBase>() != nullptr) {
        editor->PushBackUndoStack(std::make_unique<UnReSetArrangementPoint>(editor, targets, std::move(arrangements),
                                                                            std::move(placements), before, after));
    }
    Forget();
}

} // namespace Velira
