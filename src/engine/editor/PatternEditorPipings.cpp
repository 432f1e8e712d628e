// A piping laid by the 3D window's piping tool, one undo step.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddPiping.h"

#include <algorithm>

namespace Velira {

// Takes ownership of the piping. When it returns false, the piping is destroyed along with the
// pointer and no undo step is pushed.
bool PatternEditor::AddPipingWithUndo(std::unique_ptr<Piping> made)
{
    if (!made || made->lines.empty())
        return false;
    ClothController* cloth = Library::GetClothController();
    // What the record needs of the earlier state is captured from here on, ahead of Generate,
    // which is handed the very patterns, root and seams being captured.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Transformer& root = Library::GetEditorRoot();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    std::vector<Piping*> pipingsBefore = pipings;
    SeamLinePairList pairsBefore = seamLinePairs;
    PatternList patternsBefore;
    for (Pattern* pattern : patterns)
        patternsBefore.push_back(pattern);
    // Generate gets a copy of the cloth's pattern list, or null when there is no cloth controller.
    std::vector<Pattern*> clothPatterns;
    if (cloth != nullptr)
        clothPatterns.assign(cloth->patterns.begin(), cloth->patterns.end());
    if (!made->Generate(patterns, &root, seamLinePairs, cloth != nullptr ? &clothPatterns : nullptr))
        return false;
    // From here on raw pointers in pipings and in the undo record refer to the piping, so the
    // release has to wait until Generate has succeeded.
    Piping* piping = made.release();
    pipings.push_back(piping);
    // The strip's pairs join the library's pairs as the editor's own do: the library deletes them
    // once nothing holds them.
    std::vector<SeamLinePair*>& libraryPairs = Library::SeamLinePairs();
    for (SeamLinePair* pair : piping->seamLinePairs)
        if (pair != nullptr && std::find(libraryPairs.begin(), libraryPairs.end(), pair) == libraryPairs.end())
            libraryPairs.push_back(pair);
    if (PipingPattern* strip = piping->pipingPattern)
        strip->ShownIn3D = true;
    // The new piping becomes the whole selection before the later state is collected, so the
    // record holds it as selected.
    Library::DeselectAll();
    piping->Select();
    SelectionList after;
    Library::CollectSelectedElements(after);
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    PushBackUndoStack(std::make_unique<UnReAddPiping>(this, std::move(hierarchyBefore), std::move(hierarchyAfter),
                                                      std::move(pipingsBefore), piping, std::move(pairsBefore),
                                                      std::move(patternsBefore), std::move(before), std::move(after)));
    return true;
}

} // namespace Velira
