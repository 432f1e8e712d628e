// What the main window asks before its Edit menu and graphic context menus open: whether the
// copied patterns can be pasted as symmetric twins, and whether a selected graphic has a twin
// pattern to be duplicated onto.
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/PrintTextureList.h"

#include <algorithm>

namespace Velira {

namespace {

const Pattern* TwinPatternOf(const Pattern& pattern)
{
    return dynamic_cast<const Pattern*>(pattern.GetTwin());
}

} // namespace

bool PatternEditor::CopyBufferHasSymmetricSource() const
{
    return std::any_of(m_PastePatterns.begin(), m_PastePatterns.end(), [](const Pattern* copy) {
        const auto* source = copy != nullptr ? dynamic_cast<const Pattern*>(copy->GetSourceShape()) : nullptr;
        return source != nullptr && TwinPatternOf(*source) != nullptr;
    });
}

bool PatternEditor::HasGeometryChangeSinceCopy() const
{
    for (int i = std::max(m_PasteStackPos + 1, 0); i < static_cast<int>(undoStack.size()); ++i) {
        const UnReFunction* record = undoStack[static_cast<std::size_t>(i)].get();
        if (record != nullptr && record->GetSyncLevel() >= 4)
            return true;
    }
    return false;
}

bool PatternEditor::CopySourcesPresent() const
{
    // A deleted source stays alive in the record of its deletion, so it is still found here.
    return std::all_of(m_PastePatterns.begin(), m_PastePatterns.end(), [this](const Pattern* copy) {
        const auto* source = copy != nullptr ? dynamic_cast<const Pattern*>(copy->GetSourceShape()) : nullptr;
        return source == nullptr || std::find(patterns.begin(), patterns.end(), source) != patterns.end();
    });
}

bool PatternEditor::HasSelectedGraphicOnSymmetricPattern() const
{
    return std::any_of(patterns.begin(), patterns.end(), [](const Pattern* pattern) {
        return pattern != nullptr && TwinPatternOf(*pattern) != nullptr &&
               std::any_of(pattern->PrintTextures.begin(), pattern->PrintTextures.end(),
                           [](const auto* graphic) { return graphic != nullptr && graphic->IsSelected(); });
    });
}

} // namespace Velira
