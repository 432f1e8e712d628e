/*
 * Exchanges the contents of topstitch styles with stored copies, so that one routine serves both
 * undo and redo. The constructor gathers the editor's patterns and refreshes the display; a later
 * Undo exchanges the targets with the copies at the same index and refreshes again.
 * MarkShapesModified works on the gathered patterns, not on the targets.
 */
#include "engine/undo/editing/UnReLoadTopStitchStyle.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/TopStitchRefresh.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"

#include <memory>
#include <utility>

namespace Velira {

UnReLoadTopStitchStyle::UnReLoadTopStitchStyle(Editor2D* editor, std::vector<TopStitchStyleProperty*> copies,
                                               std::vector<TopStitchStyleProperty*> targets)
    : UnReFunctionCloth(editor), m_Copies(std::move(copies)), m_Targets(std::move(targets))
{
    // Without an editor the pattern list stays empty, so MarkShapesModified marks nothing but
    // still returns the level.
    if (editor == nullptr)
        return;
    ClothItems items;
    editor->CollectClothItems(items);
    for (Pattern* pattern : items.patterns)
        m_Patterns.push_back(pattern);
    Refresh(editor);
}

UnReLoadTopStitchStyle::~UnReLoadTopStitchStyle()
{
    // Only the copies are deleted; the record merely points at the targets and patterns.
    for (TopStitchStyleProperty* copy : m_Copies)
        delete copy;
}

void UnReLoadTopStitchStyle::Undo(Editor2D* editor)
{
    for (std::size_t i = 0; i < m_Targets.size() && i < m_Copies.size(); ++i) {
        // The temporary takes the target's stitch slots first, so that the stitches can be
        // assigned slot by slot.
        TopStitchStyleProperty temporary;
        if (m_Targets[i]->stitchDefinition)
            temporary.stitchDefinition = UnReSetMultiStitchProperty::ReadByCopy(*m_Targets[i]->stitchDefinition);
        // With target B and copy A, the temporary takes B, the target becomes A and the copy
        // becomes B, so the next call reverses the exchange.
        temporary.Assign(*m_Targets[i]);
        m_Targets[i]->Assign(*m_Copies[i]);
        m_Copies[i]->Assign(temporary);
    }
    Refresh(editor);
}

int UnReLoadTopStitchStyle::MarkShapesModified()
{
    for (Shape2D* pattern : m_Patterns) {
        if (pattern != nullptr)
            pattern->MarkModified(m_Level);
    }
    return m_Level;
}

void UnReLoadTopStitchStyle::Refresh(Editor2D* editor)
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame == nullptr || m_Targets.empty())
        return;
    TopStitchStyleProperty* first = m_Targets.front();
    // The first target alone decides whether the style items are refreshed and which property page
    // is shown.
    if (first->type == ElementType::TopStitchStyleProperty)
        frame->RefreshTopStitchStyleItems();
    frame->ShowPropertyPageFor(first);
    RefreshTopStitchLinesOfStyles(ElementType::TopStitchStyleProperty,
                                  std::vector<Element*>(m_Targets.begin(), m_Targets.end()));
}

} // namespace Velira
