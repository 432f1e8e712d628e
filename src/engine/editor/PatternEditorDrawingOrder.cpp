// Bringing the selected patterns, internal shapes and graphics forward or sending them back in the
// 2D window's drawing order, their symmetric twins with them, as one undo step.
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnRePatternState.h"

#include <algorithm>

namespace Velira {

namespace {

template <typename List>
void SortByOrderIndex(List& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const auto* a, const auto* b) { return Transformer::CompareOrderIndex(a, b); });
}

} // namespace

void PatternEditor::SortPatternsByOrder()
{
    SortByOrderIndex(patterns);
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        SortByOrderIndex(pattern->InternalShapes);
        SortByOrderIndex(pattern->PrintTextures);
    }
}

void PatternEditor::ChangeDrawingOrder(int mode)
{
    Transformer& root = Library::GetEditorRoot();
    auto before = std::make_unique<HierarchyDeposit>(&root);
    PatternList patternsBefore;
    patternsBefore.owning = false;
    patternsBefore.insert(patternsBefore.end(), patterns.begin(), patterns.end());

    const auto reorder = static_cast<ReorderMode>(mode);
    root.ReorderSelected(reorder);

    // The twins of what moved follow by the same rule, as if they had been selected too.
    std::vector<Element*> twins;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected()) {
            if (auto* twin = dynamic_cast<Pattern*>(pattern->GetTwin()))
                twins.push_back(twin);
        }
        for (Transformer* child : pattern->children) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (shape == nullptr || !shape->IsSelected())
                continue;
            if (auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin()))
                twins.push_back(twin);
        }
    }
    if (!twins.empty())
        root.ReorderListed(reorder, twins);

    SortPatternsByOrder();
    auto after = std::make_unique<HierarchyDeposit>(&root);
    auto record = std::make_unique<UnReChangeOrder>(patternsBefore, std::move(before), std::move(after));
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshObjectBrowser();
    PushBackUndoStack(std::move(record));
}

} // namespace Velira
