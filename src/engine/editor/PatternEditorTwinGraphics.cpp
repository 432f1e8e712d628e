// Graphics placed on one half of a symmetric pair copied onto the other half, with one undo step.
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddPrintTextureList.h"

#include <memory>
#include <utility>

namespace Velira {

// Copies are only made and collected in the loop and are attached afterwards, in one call.
// Attaching inside the loop would select the new copies, and a twin visited later in patterns
// would then have them copied back onto the first half.
void PatternEditor::DuplicateGraphicsToTwin()
{
    IPatternItems* items = Services::Get<IPatternItems>();
    if (items == nullptr)
        return;
    std::vector<Pattern*> twins;
    std::vector<PrintTextureList> copies;
    for (Pattern* pattern : patterns) {
        // A piece without a twin, or whose twin is not a Pattern, gives null here and is passed
        // over.
        auto* twin = pattern != nullptr ? dynamic_cast<Pattern*>(pattern->GetTwin()) : nullptr;
        if (twin == nullptr)
            continue;
        PrintTextureList made(false);
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic == nullptr || !graphic->IsSelected())
                continue;
            if (FabricShape2D* copy = items->CopyGraphic(*graphic, *twin)) {
                // A buttonhole's copy lies on the twin, not on the piece it was copied from.
                copy->MoveOntoCopiedPiece(*pattern, *twin);
                made.push_back(copy);
            }
        }
        if (made.empty())
            continue;
        // Both lists grow together, and only for a piece that yielded a copy, so twins[k] always
        // matches copies[k]. With three pieces of which only the second yields copies, each list
        // ends with one entry.
        twins.push_back(twin);
        copies.push_back(std::move(made));
    }
    if (!twins.empty())
        AddPrintTexturesToPatterns(twins, copies);
}

// The graphics in graphics[k] go to targets[k]. Null graphics are skipped, but targets are
// dereferenced unchecked and must not be null.
void PatternEditor::AddPrintTexturesToPatterns(const std::vector<Pattern*>& targets,
                                               const std::vector<PrintTextureList>& graphics)
{
    if (!vlAssert(targets.size() == graphics.size(), __FILE__, __LINE__))
        return;
    Transformer& root = Library::GetEditorRoot();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    // Selection and hierarchy are recorded before DeselectAll and the first AddChild, since undo
    // needs the state from before both.
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    Library::DeselectAll();

    std::vector<PrintTextureList> listsBefore;
    std::vector<PrintTextureList> added;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        Pattern* pattern = targets[k];
        // Taken before the first push_back, so it lacks the new graphics. It must not own its
        // entries, which the pattern's own list still holds.
        listsBefore.push_back(pattern->PrintTextures);
        listsBefore.back().owning = false;
        PrintTextureList taken(false);
        for (FabricShape2D* graphic : graphics[k]) {
            if (graphic == nullptr)
                continue;
            graphic->m_Pattern = pattern;
            pattern->AddChild(graphic);
            pattern->PrintTextures.push_back(graphic);
            graphic->Select();
            taken.push_back(graphic);
        }
        added.push_back(std::move(taken));
        pattern->RenumberChildren();
        pattern->UpdateBounds(true);
    }

    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // The second HierarchyDeposit is built here, after every graphic has been attached, and so
    // holds the state for redo.
    PushBackUndoStack(std::make_unique<UnReAddPrintTextureList>(
        this, std::move(hierarchyBefore), std::make_unique<HierarchyDeposit>(&root), targets, std::move(listsBefore),
        std::move(added), std::move(selectionBefore), std::move(selectionAfter)));
    FitTransformBox();
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshColorwayPanel();
}

} // namespace Velira
