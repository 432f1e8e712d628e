/*
 * Reverts and repeats edits of pattern order, locking, strengthening, mesh type and 3D visibility.
 * Some records keep both sides and pick one by direction; others keep just the side that is not
 * live and exchange it on each call, so their redo can run the undo body. The exchanging ones rely
 * on undo and redo strictly alternating.
 */
#include "engine/undo/UnRePatternState.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// Passes a missing editor on as a missing frame, so callers need a single null test.
MainFrameBase* MainFrameOf(Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

} // namespace

// ---- UnReChangeOrder -----------------------------------------------------------------------------

UnReChangeOrder::UnReChangeOrder(const PatternList& patternsBefore, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                 std::unique_ptr<HierarchyDeposit> hierarchyAfter)
    : m_HierarchyBefore(std::move(hierarchyBefore)), m_HierarchyAfter(std::move(hierarchyAfter))
{
    m_Patterns.CopyFrom(patternsBefore);
}

UnReChangeOrder::~UnReChangeOrder()
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr, __FILE__, __LINE__);
}

void UnReChangeOrder::Undo(Editor2D* editor)
{
    // The tree goes first, because Exchange renumbers and sorts the children by it.
    if (m_HierarchyBefore != nullptr)
        m_HierarchyBefore->Restore();
    Exchange(editor);
}

void UnReChangeOrder::Redo(Editor2D* editor)
{
    if (m_HierarchyAfter != nullptr)
        m_HierarchyAfter->Restore();
    Exchange(editor);
}

void UnReChangeOrder::Exchange(Editor2D* editor)
{
    if (editor == nullptr)
        return;
    // The editor's lists come out whole and go back whole, with only the pattern order exchanged.
    ClothItems items;
    // Until the second swap the editor holds the empty lists, so nothing in between may ask it for
    // patterns or return early.
    editor->SwapClothItems(items);
    PatternList live;
    // With A B C live and B A C kept, the editor gets B A C and the record keeps A B C; the next
    // call turns that round.
    live.CopyFrom(items.patterns);
    items.patterns.CopyFrom(m_Patterns);
    m_Patterns.CopyFrom(live);
    // The internal-shape and graphic lists are drawn in their own order: they follow the tree.
    for (Pattern* pattern : items.patterns) {
        if (pattern == nullptr)
            continue;
        // The sorts below compare order indices, so these must be renumbered first.
        pattern->RenumberChildren();
        auto byIndex = [](const auto* a, const auto* b) { return Transformer::CompareOrderIndex(a, b); };
        // Stable sorting leaves entries that compare equal in their present order.
        std::stable_sort(pattern->InternalShapes.begin(), pattern->InternalShapes.end(), byIndex);
        std::stable_sort(pattern->PrintTextures.begin(), pattern->PrintTextures.end(), byIndex);
    }
    editor->SwapClothItems(items);
    if (MainFrameBase* frame = MainFrameOf(editor))
        frame->RefreshObjectBrowser();
}

int UnReChangeOrder::MarkShapesModified()
{
    // Both orders hold the same patterns, so it does not matter which one is kept at the moment.
    for (Pattern* pattern : m_Patterns)
        if (pattern != nullptr)
            pattern->MarkModified(GetSyncLevel());
    return GetSyncLevel();
}

// ---- UnReShapeLockState --------------------------------------------------------------------------

UnReShapeLockState::UnReShapeLockState(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<bool> lockedBefore,
                                       bool locked)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_LockedBefore(std::move(lockedBefore)), m_Locked(locked)
{}

void UnReShapeLockState::Apply(Editor2D* editor, bool before)
{
    // Outside the pattern editor the flags stay untouched as well, not just the display.
    if (editor == nullptr || !editor->IsPatternEditor())
        return;
    // A shape without a recorded bit gets m_Locked even on undo: with three shapes and bits true,
    // false, the third takes the command's value.
    for (std::size_t i = 0; i < m_Shapes.size(); ++i)
        m_Shapes[i]->m_IsLocked = before && i < m_LockedBefore.size() ? m_LockedBefore[i] : m_Locked;
    if (m_Shapes.empty())
        return;
    // Locked patterns show in their flat locked colour.
    editor->SetPatternTextureShown(!m_Shapes.front()->m_IsLocked);
    if (MainFrameBase* frame = MainFrameOf(editor)) {
        frame->Redraw2DView();
        frame->RefreshObjectBrowserForSelection();
    }
}

// ---- UnReStrengthenPattern -----------------------------------------------------------------------

UnReStrengthenPattern::UnReStrengthenPattern(Editor2D* editor, const PatternList& patterns, bool strengthenedBefore)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_Strengthened(strengthenedBefore)
{
    // Only the record's own copy of the list gives up ownership; the caller's list keeps its
    // setting.
    m_Patterns.owning = false;
    if (editor != nullptr && editor->IsPatternEditor())
        if (MainFrameBase* frame = MainFrameOf(editor))
            frame->Redraw3DView();
}

void UnReStrengthenPattern::Undo(Editor2D* /*editor*/)
{
    // The live value is not read. If the patterns were released before, undo sets false and keeps
    // true, then redo sets true and keeps false. One bit serves for all, so the patterns must have
    // shared one value before the edit.
    for (Pattern* pattern : m_Patterns)
        pattern->SetStrengthened(m_Strengthened);
    m_Strengthened = !m_Strengthened;
}

// ---- UnReTriQuadConversion -----------------------------------------------------------------------

UnReTriQuadConversion::UnReTriQuadConversion(Editor2D* editor, const PatternList& patterns,
                                             std::vector<bool> quadBefore, std::vector<bool> quadAfter)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_QuadBefore(std::move(quadBefore)),
      m_QuadAfter(std::move(quadAfter))
{
    m_Patterns.owning = false;
}

void UnReTriQuadConversion::OnAfterChange(Editor2D* editor, bool undo)
{
    const std::vector<bool>& bits = undo ? m_QuadBefore : m_QuadAfter;
    PatternList current;
    if (editor != nullptr) {
        ClothItems items;
        // The list is reached by swapping it out; it is copied and put back at once, before any
        // mode is written.
        editor->SwapClothItems(items);
        current.CopyFrom(items.patterns);
        editor->SwapClothItems(items);
    } else {
        current.CopyFrom(m_Patterns);
    }
    for (std::size_t i = 0; i < current.size() && i < bits.size(); ++i)
        if (current[i] != nullptr)
            current[i]->quadMode = bits[i];
}

int UnReTriQuadConversion::MarkShapesModified()
{
    // Patterns whose mode did not change are not marked: before 0 1 1 and after 1 1 1 mark just
    // the first.
    for (std::size_t i = 0; i < m_Patterns.size() && i < m_QuadBefore.size() && i < m_QuadAfter.size(); ++i)
        if (m_QuadBefore[i] != m_QuadAfter[i])
            m_Patterns[i]->MarkModified(GetSyncLevel());
    return GetSyncLevel();
}

// ---- UnReShowHide3DPattern -----------------------------------------------------------------------

UnReShowHide3DPattern::UnReShowHide3DPattern(Editor2D* editor, std::vector<Pattern*> shapes,
                                             std::vector<bool> shownBefore)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_ShownBits(std::move(shownBefore))
{
    // One bit per shape lets Undo index without a range test. Missing bits count as hidden,
    // surplus ones are dropped.
    m_ShownBits.resize(m_Shapes.size(), false);
}

void UnReShowHide3DPattern::Undo(Editor2D* /*editor*/)
{
    // Every pass pushes exactly one entry, skipped patterns included, so the new bits stay aligned
    // with m_Shapes.
    std::vector<bool> live;
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        Pattern* pattern = m_Shapes[i];
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__) || pattern->matShape == nullptr) {
            live.push_back(false);
            continue;
        }
        // The live state has to be read before SetVisible overwrites it. A visible pattern with a
        // kept false is hidden and leaves true for the next call.
        live.push_back(pattern->matShape->IsVisible());
        const bool shown = m_ShownBits[i];
        pattern->matShape->SetVisible(shown);
        pattern->ShownIn3D = shown;
        pattern->SetBandsShownIn3D(shown);
    }
    m_ShownBits = std::move(live);
}

// ---- UnReShowHide3DPiping ------------------------------------------------------------------------

UnReShowHide3DPiping::UnReShowHide3DPiping(Editor2D* editor, std::vector<Piping*> pipings,
                                           std::vector<bool> shownBefore)
    : UnReFunctionCloth(editor), m_Pipings(std::move(pipings)), m_ShownBits(std::move(shownBefore))
{
    // Pads or cuts the bits to one per piping, as for the patterns.
    m_ShownBits.resize(m_Pipings.size(), false);
}

void UnReShowHide3DPiping::Undo(Editor2D* /*editor*/)
{
    std::vector<bool> live;
    for (std::size_t i = 0; i < m_Pipings.size(); ++i) {
        Piping* piping = m_Pipings[i];
        if (!vlAssert(piping != nullptr, __FILE__, __LINE__)) {
            live.push_back(false);
            continue;
        }
        // The piping stores the opposite sense, hidden, so the flag is inverted when read here and
        // again when written.
        live.push_back(!piping->IsHidden());
        const bool shown = m_ShownBits[i];
        piping->SetHidden(!shown);
        // The bit is already pushed and the piping's own flag set, so leaving here for want of a
        // strip does not shift later entries.
        if (!vlAssert(piping->pipingPattern != nullptr, __FILE__, __LINE__))
            continue;
        piping->pipingPattern->ShownIn3D = shown;
        if (piping->pipingPattern->matShape != nullptr)
            piping->pipingPattern->matShape->SetVisible(shown);
    }
    m_ShownBits = std::move(live);
}

} // namespace Velira
