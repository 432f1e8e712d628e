// Pipings laid, re-routed and removed by the 3D window's piping tools, each one undo step.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddPiping.h"
#include "engine/undo/UnReMultipleOperations.h"

#include <algorithm>

namespace Velira {

bool PatternEditor::ReplacePipings(Piping* old, std::unique_ptr<Piping> made)
{
    const bool replacing = old != nullptr && std::find(pipings.begin(), pipings.end(), old) != pipings.end();
    auto group = std::make_unique<UnReMultipleOperations>(this);
    Fabric* fabric = nullptr;
    if (replacing) {
        if (old->pipingPattern != nullptr)
            fabric = old->pipingPattern->fabric;
        if (made) {
            made->SetHidden(old->IsHidden());
            made->width = old->width;
            made->particleDistance = old->particleDistance;
        }
        SelectionList before;
        Library::CollectSelectedElements(before);
        ClothItems itemsBefore;
        CollectClothItems(itemsBefore);
        // The piping leaves with its strip, which goes the way of a selected pattern.
        Library::DeselectAll();
        std::erase(pipings, old);
        if (old->pipingPattern != nullptr)
            old->pipingPattern->Select();
        DeleteSelectedPatterns(itemsBefore, std::move(before), group.get(), {old});
    }
    bool generated = true;
    if (made && !made->lines.empty()) {
        ClothController* cloth = Library::GetClothController();
        SelectionList before;
        Library::CollectSelectedElements(before);
        Transformer& root = Library::GetEditorRoot();
        auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
        std::vector<Piping*> pipingsBefore = pipings;
        SeamLinePairList pairsBefore = seamLinePairs;
        PatternList patternsBefore;
        for (Pattern* pattern : patterns)
            patternsBefore.push_back(pattern);
        std::vector<Pattern*> clothPatterns;
        if (cloth != nullptr)
            clothPatterns.assign(cloth->patterns.begin(), cloth->patterns.end());
        generated = made->Generate(patterns, &root, seamLinePairs, cloth != nullptr ? &clothPatterns : nullptr);
        if (generated) {
            Piping* piping = made.release();
            pipings.push_back(piping);
            // The strip's pairs join the library's pairs as the editor's own do: the library
            // deletes them once nothing holds them.
            std::vector<SeamLinePair*>& libraryPairs = Library::SeamLinePairs();
            for (SeamLinePair* pair : piping->seamLinePairs)
                if (pair != nullptr && std::find(libraryPairs.begin(), libraryPairs.end(), pair) == libraryPairs.end())
                    libraryPairs.push_back(pair);
            if (PipingPattern* strip = piping->pipingPattern) {
                if (fabric != nullptr)
                    strip->SetFabric(fabric);
                strip->ShownIn3D = !piping->IsHidden();
            }
            Library::DeselectAll();
            piping->Select();
            SelectionList after;
            Library::CollectSelectedElements(after);
            auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
            group->Append(std::make_unique<UnReAddPiping>(
                this, std::move(hierarchyBefore), std::move(hierarchyAfter), std::move(pipingsBefore), piping,
                std::move(pairsBefore), std::move(patternsBefore), std::move(before), std::move(after)));
        }
    }
    if (group->m_Operations.size() == 1)
        PushBackUndoStack(std::move(group->m_Operations.front()));
    else if (!group->m_Operations.empty())
        PushBackUndoStack(std::move(group));
    return generated;
}

} // namespace Velira
