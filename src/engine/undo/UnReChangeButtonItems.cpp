/*
 * Undoes and redoes changes to buttons and buttonholes by swapping the values held in the record
 * with the live ones, so the same exchange serves both directions. Undo and Redo first restore the
 * hierarchy deposit of their direction, then OnAfterChange swaps placements, button matrices and
 * graphics lists, in that order. Pattern children and buttonhole ownership are brought in line
 * with the swapped lists afterwards, and a pattern editor updates its button fastening last. Since
 * each exchange flips what the record holds, undo and redo must alternate.
 */
#include "engine/undo/UnReChangeButtonItems.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// The global position of the first placement point; false when there is none or it lies on no
// piece.
bool ButtonHolePlacementPosition(const std::vector<ButtonPlacementPoint>& placements, vec2& position)
{
    // position is left untouched on false, so the caller has to test the result before using it.
    if (placements.empty() || placements.front().point.pattern == nullptr)
        return false;
    const ButtonPlacementPoint& first = placements.front();
    position = first.point.pattern->GetGlobalMatrix().TransformPoint(first.point.position);
    return true;
}

} // namespace

UnReChangeButtonItems::UnReChangeButtonItems(Editor2D* editor, std::vector<ButtonHead*> buttons,
                                             std::vector<ButtonHole*> buttonHoles,
                                             std::vector<std::vector<ButtonPlacementPoint>> placements,
                                             std::vector<Matrix4> buttonMatrices, std::vector<Pattern*> patterns,
                                             std::vector<PrintTextureList> graphicsLists,
                                             std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                             std::unique_ptr<HierarchyDeposit> hierarchyAfter)
    : UnReFunctionCloth(editor), m_ButtonHeads(std::move(buttons)), m_ButtonHoles(std::move(buttonHoles)),
      m_Placements(std::move(placements)), m_ButtonMatrices(std::move(buttonMatrices)), m_Patterns(std::move(patterns)),
      m_GraphicsLists(std::move(graphicsLists)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter))
{
    // Placements hold the buttons' lists first, then the buttonholes': with 2 buttons and 3
    // buttonholes there are 5 lists, and buttonhole 0 uses index 2.
    vlAssert(m_Placements.size() == m_ButtonHeads.size() + m_ButtonHoles.size());
    vlAssert(m_ButtonMatrices.size() == m_ButtonHeads.size());
    vlAssert(m_GraphicsLists.size() == m_Patterns.size());
    PassOwnershipToHolders(m_ButtonHoles, m_Patterns);
    if (editor != nullptr && editor->IsPatternEditor())
        editor->UpdateButtonFastening();
}

void UnReChangeButtonItems::PassOwnershipToHolders(const std::vector<ButtonHole*>& holes,
                                                   const std::vector<Pattern*>& patterns)
{
    const auto has = [](const PrintTextureList& list, const FabricShape2D* graphic) {
        return std::find(list.begin(), list.end(), graphic) != list.end();
    };
    for (ButtonHole* hole : holes) {
        const FabricShape2D* graphic = hole;
        Pattern* owner = nullptr;
        Pattern* holder = nullptr;
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            // Only the given patterns are searched, and the first match wins for owner and for
            // holder; OwnedPrintTextures says who owns, PrintTextures where the buttonhole sits.
            if (owner == nullptr && has(pattern->OwnedPrintTextures, graphic))
                owner = pattern;
            if (holder == nullptr && has(pattern->PrintTextures, graphic))
                holder = pattern;
        }
        // A buttonhole that none of the patterns owns is left alone, and one that is owned but
        // listed by none of them stays with its owner.
        if (owner == nullptr || holder == nullptr || owner == holder)
            continue;
        // Taken out without being freed: it lives on in the holder.
        auto& owned = static_cast<std::vector<FabricShape2D*>&>(owner->OwnedPrintTextures);
        // The find cannot miss, because owner was set only after its list was seen to hold this
        // graphic.
        owned.erase(std::find(owned.begin(), owned.end(), graphic));
        holder->OwnedPrintTextures.push_back(hole);
    }
}

UnReChangeButtonItems::~UnReChangeButtonItems()
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
}

void UnReChangeButtonItems::Undo(Editor2D* editor)
{
    if (m_HierarchyBefore)
        m_HierarchyBefore->Restore();
    // The hierarchy has to be back first: OnAfterChange looks at each graphic's parent to decide
    // whether to add it as a child.
    OnAfterChange(editor, true);
}

void UnReChangeButtonItems::Redo(Editor2D* editor)
{
    if (m_HierarchyAfter)
        m_HierarchyAfter->Restore();
    OnAfterChange(editor, false);
}

int UnReChangeButtonItems::MarkShapesModified()
{
    for (ButtonHole* hole : m_ButtonHoles)
        hole->MarkModified(4);
    for (Pattern* pattern : m_Patterns)
        pattern->MarkModified(4);
    return GetSyncLevel();
}

void UnReChangeButtonItems::OnAfterChange(Editor2D* editor, bool /*undo*/)
{
    const std::size_t buttons = m_ButtonHeads.size();
    for (std::size_t i = 0; i < buttons && i < m_Placements.size(); ++i)
        std::swap(m_ButtonHeads[i]->placements, m_Placements[i]);
    // A buttonhole goes along with its first placement point: by the distance between the point it
    // sits on now and the one it goes back to, both on the 2D window's plane.
    for (std::size_t i = 0; i < m_ButtonHoles.size() && buttons + i < m_Placements.size(); ++i) {
        ButtonHole& hole = *m_ButtonHoles[i];
        std::vector<ButtonPlacementPoint>& kept = m_Placements[buttons + i];
        vec2 from;
        vec2 to;
        // Both positions are read before the lists trade places, as hole.placements must still be
        // the live list. With from at (10, 5) and to at (14, 2), the buttonhole moves by (4, -3);
        // if either position is missing it is not moved.
        const bool moves = ButtonHolePlacementPosition(hole.placements, from) && ButtonHolePlacementPosition(kept, to);
        std::swap(hole.placements, kept);
        if (moves)
            hole.TranslateGlobal(to - from);
        // The lock points and the tacks between the layers follow the records it went back to, as
        // they followed the move.
        if (!hole.placements.empty()) {
            hole.UpdatePlacement(true);
            hole.RebuildTacks();
        }
    }
    for (std::size_t i = 0; i < buttons && i < m_ButtonMatrices.size(); ++i) {
        std::swap(m_ButtonHeads[i]->PlacementMatrix, m_ButtonMatrices[i]);
        m_ButtonHeads[i]->TransformStyleVertices();
    }
    for (std::size_t k = 0; k < m_Patterns.size() && k < m_GraphicsLists.size(); ++k) {
        Pattern& pattern = *m_Patterns[k];
        // Detached while the list still names the graphics of the outgoing state; after the
        // exchange they could no longer be found through it.
        for (FabricShape2D* graphic : pattern.PrintTextures) {
            if (graphic != nullptr)
                pattern.RemoveChild(graphic);
        }
        ExchangeOwningLists(pattern.PrintTextures, m_GraphicsLists[k]);
        for (FabricShape2D* graphic : pattern.PrintTextures) {
            if (graphic == nullptr)
                continue;
            // The restored hierarchy may have made it the pattern's child already: never twice.
            if (graphic->parent != &pattern)
                pattern.AddChild(graphic);
            graphic->m_Pattern = &pattern;
        }
    }
    // The exchange can leave a buttonhole listed by one pattern and owned by another, so ownership
    // is settled once the lists are in place.
    PassOwnershipToHolders(m_ButtonHoles, m_Patterns);
    if (editor != nullptr && editor->IsPatternEditor())
        editor->UpdateButtonFastening();
}

} // namespace Velira
