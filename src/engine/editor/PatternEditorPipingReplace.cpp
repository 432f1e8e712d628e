// Pipings swapped for newly built ones (a re-routed path) or for none (a corrupted piping): the old
// strips leave with what was sewn to them, the new ones take over the user's settings, one undo step.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>

namespace Velira {

void PatternEditor::ReplacePipingsWithUndo(const std::vector<Piping*>& oldPipings,
                                           const std::vector<Piping*>& newPipings)
{
    if (!vlAssert(!oldPipings.empty() || newPipings.empty()))
        return;
    PatternSetBefore before = TakePatternSetBefore();
    std::vector<Piping*> wereSelected;
    for (Piping* piping : pipings)
        if (piping != nullptr && piping->IsSelected())
            wereSelected.push_back(piping);

    for (Piping* piping : pipings)
        if (piping != nullptr)
            piping->Deselect();
    for (Piping* piping : oldPipings)
        if (piping != nullptr)
            piping->Select();
    std::erase_if(pipings, [](Piping* piping) {
        if (piping == nullptr || !piping->IsSelected())
            return false;
        if (piping->pipingPattern != nullptr)
            piping->pipingPattern->Select();
        return true;
    });
    // The old strips leave with the editor's references on them, which the record keeps.
    std::vector<Pattern*> oldStrips;
    std::erase_if(patterns, [&oldStrips](Pattern* pattern) {
        if (dynamic_cast<PipingPattern*>(pattern) == nullptr || !pattern->IsSelected())
            return false;
        pattern->DetachFromParent();
        oldStrips.push_back(pattern);
        return true;
    });

    Library::DeselectAll();
    ClothItems added;
    ClothItems removed;
    removed.patterns.insert(removed.patterns.end(), oldStrips.begin(), oldStrips.end());
    // The old pipings are out already: the clean-up takes their seams out with them.
    for (Piping* piping : oldPipings)
        if (piping != nullptr &&
            std::find(removed.pipings.begin(), removed.pipings.end(), piping) == removed.pipings.end())
            removed.pipings.push_back(piping);
    RemoveItemsOfMissingPatterns(removed);

    ClothController* cloth = Library::GetClothController();
    std::vector<Pattern*> clothPatterns;
    if (cloth != nullptr)
        clothPatterns.assign(cloth->patterns.begin(), cloth->patterns.end());
    for (std::size_t k = 0; k < newPipings.size(); ++k) {
        Piping* piping = newPipings[k];
        const Piping* model = oldPipings[k < oldPipings.size() ? k : 0];
        if (piping == nullptr || model == nullptr)
            continue;
        piping->Generate(patterns, &Library::GetEditorRoot(), seamLinePairs,
                         cloth != nullptr ? &clothPatterns : nullptr);
        // The strip and its seams join the library's lists as the editor's own do; the record holds
        // a reference of its own on each, as on everything a change adds.
        std::vector<SeamLinePair*>& libraryPairs = Library::SeamLinePairs();
        for (SeamLinePair* pair : piping->seamLinePairs) {
            if (pair == nullptr)
                continue;
            if (std::find(libraryPairs.begin(), libraryPairs.end(), pair) == libraryPairs.end())
                libraryPairs.push_back(pair);
            ++pair->referCount;
            added.seamLinePairs.push_back(pair);
        }
        if (piping->pipingPattern != nullptr) {
            ++piping->pipingPattern->referCount;
            added.patterns.push_back(piping->pipingPattern);
        }
        pipings.push_back(piping);
        piping->Select();
        piping->SetHidden(model->IsHidden());
        PipingPattern* strip = piping->pipingPattern;
        const PipingPattern* modelStrip = model->pipingPattern;
        if (!vlAssert(strip != nullptr && modelStrip != nullptr)) {
            added.pipings.push_back(piping);
            continue;
        }
        piping->SetParticleDistance(model->GetParticleDistance());
        piping->SetWidth(model->GetWidth());
        strip->SetFabric(modelStrip->fabric);
        if (modelStrip->IsFrozen())
            strip->SetFrozen(true);
        else if (modelStrip->IsDeactivated())
            strip->SetActive(false);
        strip->quadMode = modelStrip->GetMeshType() > 0;
        added.pipings.push_back(piping);
    }

    PushPatternSetChange(std::move(before), {}, {}, added, removed, SymmetricPairList(), nullptr);
    // The pipings selected before stay selected; the old ones have left.
    for (Piping* piping : wereSelected)
        if (std::find(pipings.begin(), pipings.end(), piping) != pipings.end())
            piping->Select();
}

} // namespace Velira
