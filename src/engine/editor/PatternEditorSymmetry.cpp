// Symmetric pairs of patterns unlinked on request or when their halves no longer match, with undo.
#include "engine/editor/PatternEditor.h"
#include "engine/undo/UnReRemoveSymmetry.h"

#include <memory>

namespace Velira {

void PatternEditor::RemoveSymmetryOfSelection()
{
    std::vector<Pattern*> selected;
    CollectSelectedPatterns(selected);
    RemoveSymmetryWithUndo(selected);
}

void PatternEditor::RemoveSymmetryWithUndo(const std::vector<Pattern*>& list)
{
    auto record = std::make_unique<UnReRemoveSymmetry>(this);
    for (Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        // A pair both of whose halves are listed is unlinked once: the second has no twin left.
        SymmetricElement* former = pattern->DetachTwin();
        if (auto* twin = dynamic_cast<Pattern*>(former)) {
            record->m_Patterns.push_back(pattern);
            record->m_Twins.push_back(twin);
        }
    }
    // Recorded even when no pattern had a twin: the command always makes one step.
    PushBackUndoStack(std::move(record));
}

bool PatternEditor::RemoveInconsistentSymmetry()
{
    std::vector<Pattern*> broken;
    for (Pattern* pattern : patterns) {
        const auto* twin = pattern != nullptr ? dynamic_cast<const Pattern*>(pattern->GetTwin()) : nullptr;
        if (twin == nullptr)
            continue;
        if (pattern->InternalShapes.size() != twin->InternalShapes.size() ||
            pattern->m_PointList.size() != twin->m_PointList.size() ||
            pattern->m_LineList.size() != twin->m_LineList.size())
            broken.push_back(pattern);
    }
    if (broken.empty())
        return false;
    ShowMessage(QCoreApplication::translate("PatternEditor", "Remove symmetry due to an abnormal error."));
    RemoveSymmetryWithUndo(broken);
    return true;
}

} // namespace Velira
