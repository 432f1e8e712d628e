/*
 * Switches the program's topstitch style list, its current style, the selection and the styles of
 * lines or stitch pairs between two states. Exchange serves both directions by swapping the kept
 * half of each pair with the one in effect, so undo and redo must alternate. Objects are tied to
 * styles by position among the shown styles, not by pointer, so the list has to be swapped before
 * any position is looked up. The record counts as one user of the new style from Init until its
 * destructor.
 */
#include "engine/undo/UnReAssignToNewTopStitchStyle.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/ElementLibraryFunction.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// The style at a position among the shown styles of the program's list, or none.
TopStitchStyleProperty* StyleAtShownPosition(int position)
{
    // Hidden and null entries do not count. In a list of hidden A, shown B and shown C, position 0
    // is B, position 1 is C and position 2 gives null.
    const TopStitchStylePropertyLibrary* list = TopStitchStylePropertyLibrary::GetProgramList();
    if (list == nullptr || position < 0)
        return nullptr;
    int shown = 0;
    for (TopStitchStyleProperty* style : *list) {
        if (style == nullptr || !style->IsVisible())
            continue;
        if (shown == position)
            return style;
        ++shown;
    }
    return nullptr;
}

Element* FirstLiveOfSelection(const SelectionList& selection)
{
    // Looks at the front entry alone; an empty selection gives null, which is passed on to the
    // property page call as it is.
    return selection.empty() ? nullptr : selection.front().GetElement();
}

MainFrameBase* EditorFrame(const Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

} // namespace

UnReAssignToNewTopStitchStyle::UnReAssignToNewTopStitchStyle(
    Editor2D* editor, std::vector<TopStitchStyleProperty*> styleList, TopStitchStyleProperty* newStyle,
    std::vector<int> positionsBefore, std::vector<int> positionsAfter, std::vector<ThickParametricLine*> lines,
    SelectionList selectionBefore, SelectionList selectionAfter, TopStitchStyleProperty* currentBefore)
    : UnReFunctionCloth(editor), m_StyleList(std::move(styleList)), m_NewStyle(newStyle),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter)),
      m_Lines(std::move(lines)), m_PositionsA(std::move(positionsBefore)), m_PositionsB(std::move(positionsAfter)),
      m_CurrentKept(currentBefore)
{
    // The two constructors differ only in which object vector they fill; the other stays empty,
    // and its loop in Exchange does nothing.
    Init(editor);
}

UnReAssignToNewTopStitchStyle::UnReAssignToNewTopStitchStyle(
    Editor2D* editor, std::vector<TopStitchStyleProperty*> styleList, TopStitchStyleProperty* newStyle,
    std::vector<int> positionsBefore, std::vector<int> positionsAfter, std::vector<SeamLineStitchPair*> pairs,
    SelectionList selectionBefore, SelectionList selectionAfter, TopStitchStyleProperty* currentBefore)
    : UnReFunctionCloth(editor), m_StyleList(std::move(styleList)), m_NewStyle(newStyle),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter)),
      m_StitchPairs(std::move(pairs)), m_PositionsA(std::move(positionsBefore)),
      m_PositionsB(std::move(positionsAfter)), m_CurrentKept(currentBefore)
{
    Init(editor);
}

void UnReAssignToNewTopStitchStyle::Init(Editor2D* editor)
{
    // Taken before the early return for a null editor, because the destructor gives the reference
    // back in either case.
    if (m_NewStyle != nullptr)
        ++m_NewStyle->referCount;
    if (editor == nullptr)
        return;
    ClothItems items;
    editor->CollectClothItems(items);
    // A snapshot for MarkShapesModified: patterns made later are not in it, and without an editor
    // it stays empty.
    for (Pattern* pattern : items.patterns)
        m_Patterns.push_back(pattern);
    if (MainFrameBase* frame = EditorFrame(editor)) {
        frame->RefreshTopStitchStyleList();
        frame->RefreshColorwayList(true);
        frame->ShowPropertyPageFor(FirstLiveOfSelection(m_SelectionAfter));
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

UnReAssignToNewTopStitchStyle::~UnReAssignToNewTopStitchStyle()
{
    if (m_NewStyle == nullptr)
        return;
    // The library drops the styles nobody holds, with the materials, textures and images only they
    // used, and makes the list again from its store.
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>()) {
        // One branch or the other gives up the record's single reference; running both would drop
        // it twice.
        library->ReleaseElement(m_NewStyle);
    } else {
        m_NewStyle->MinusRefer();
        ElementLibraryFunction<TopStitchStyleProperty>().SyncFromLibrary();
    }
}

int UnReAssignToNewTopStitchStyle::MarkShapesModified()
{
    // The level marked on the patterns is the one GetSyncLevel reports, so the two must be changed
    // together.
    for (Shape2D* pattern : m_Patterns) {
        if (pattern != nullptr)
            pattern->MarkModified(4);
    }
    return 4;
}

void UnReAssignToNewTopStitchStyle::Exchange(Editor2D* editor)
{
    if (TopStitchStylePropertyLibrary* list = TopStitchStylePropertyLibrary::GetProgramList()) {
        // The current style goes with its list: the one current before the exchange is kept for
        // the next, and the kept one is current again (when it is still listed).
        TopStitchStyleProperty* current = list->GetFixedElement();
        // Only the elements are swapped, through the vector base. The search that follows
        // therefore runs over the list that has just come into effect.
        std::swap(static_cast<std::vector<TopStitchStyleProperty*>&>(*list), m_StyleList);
        if (m_CurrentKept != nullptr && std::find(list->begin(), list->end(), m_CurrentKept) != list->end()) {
            list->UnfixAll();
            m_CurrentKept->Fix();
        }
        // If C was current before the edit and N after it, undo fixes C and keeps N, and redo
        // fixes N and keeps C again.
        m_CurrentKept = current;
    }
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->UpdateColorwayStitchMaterials();
    // From here on B holds the positions to apply and A those just left. With before {0} and after
    // {2}, the first undo makes B {0}, and redo makes it {2} again.
    std::swap(m_PositionsA, m_PositionsB);
    // A line keeps its selected part itself; the library clears that too.
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->DeselectAll();
    else
        ElementIdMap::DeselectAll();
    // The same rule holds for the selections: after the swap m_SelectionAfter is the one to show,
    // whichever direction is running.
    std::swap(m_SelectionBefore, m_SelectionAfter);
    for (const SelectedElement& entry : m_SelectionAfter)
        RestoreSelection(entry);

    // -1 is no style and gives the object none; a position that names no shown style leaves the
    // object as it is.
    for (std::size_t i = 0; i < m_Lines.size() && i < m_PositionsB.size(); ++i) {
        // The line at i belongs to position i; the loop stops at the shorter vector, so surplus
        // lines keep their style.
        ThickParametricLine* line = m_Lines[i];
        TopStitchStyleProperty* style = StyleAtShownPosition(m_PositionsB[i]);
        if (line != nullptr && (style != nullptr || m_PositionsB[i] == -1))
            line->SetStyle(style, true);
    }
    for (std::size_t i = 0; i < m_StitchPairs.size() && i < m_PositionsB.size(); ++i) {
        SeamLineStitchPair* pair = m_StitchPairs[i];
        if (pair == nullptr)
            continue;
        if (TopStitchStyleProperty* style = StyleAtShownPosition(m_PositionsB[i])) {
            pair->SetStitchProperty(style, true);
        } else if (m_PositionsB[i] == -1) {
            // Having no style is set on each line of the pair, past empty entries, since there is
            // no style to hand to the pair itself.
            for (const auto& line : pair->lines) {
                if (line)
                    line->SetStyle(nullptr, true);
            }
        }
    }
    MainFrameBase* frame = EditorFrame(editor);
    if (frame != nullptr)
        frame->ShowPropertyPageFor(FirstLiveOfSelection(m_SelectionAfter));
    // This frame comes from the services and not from the editor, so the 3D view can be redrawn
    // even when the editor is null.
    if (MainFrameBase* view = Services::Get<MainFrameBase>())
        view->Redraw3DView();
    if (frame != nullptr) {
        frame->RefreshTopStitchStyleList();
        frame->RefreshColorwayList(true);
    }
}

} // namespace Velira
