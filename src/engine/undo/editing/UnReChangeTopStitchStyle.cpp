/*
 * Undo and redo for giving lines or seam-line stitch pairs another topstitch style, plus the purge
 * of styles nobody references. Each record is built after the change, gathers the affected shapes
 * and the styles now in use, and refreshes the views. Undo and redo run the same exchange: the two
 * style lists swap, then m_StylesB, the state now in effect, is written to the objects, so calls
 * must alternate, starting with an undo. The pointer forms also register the first held style and
 * switch its visibility. The base destructor returns the references and purges the library.
 */
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"

#include "engine/core/LibraryPurge.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

MainFrameBase* StyleEditorFrame(const Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// The style list, the lines' stitches and the 2D view for an editor, then the 3D view.
void RefreshLineViews(Editor2D* editor, const std::vector<ThickParametricLine*>& lines)
{
    if (editor != nullptr) {
        if (MainFrameBase* frame = StyleEditorFrame(editor))
            frame->RefreshTopStitchStyleList();
        for (ThickParametricLine* line : lines) {
            if (line != nullptr)
                line->UpdateStitches(false, true);
        }
        if (MainFrameBase* frame = StyleEditorFrame(editor))
            frame->Redraw2DView();
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->Redraw3DView();
}

} // namespace

// The doomed styles are noted before the deletion, since afterwards their counts can no longer be
// read. The list is then searched by pointer value alone, without touching the freed objects. A
// style that is in the list but not in the store stays listed, even with count 0.
void PurgeTopStitchStyleStore()
{
    ElementPointerLibrary<TopStitchStyleProperty>* store = Library::GetTopStitchStyleStore();
    if (store == nullptr)
        return;
    std::vector<TopStitchStyleProperty*> dying;
    for (TopStitchStyleProperty* style : *store) {
        if (style != nullptr && style->referCount == 0)
            dying.push_back(style);
    }
    DeleteUnreferencedElements(*store);
    if (TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList()) {
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&dying](TopStitchStyleProperty* style) {
                                       return std::find(dying.begin(), dying.end(), style) != dying.end();
                                   }),
                    list->end());
    }
}

TopStitchStyleChangeRecord::TopStitchStyleChangeRecord(Editor2D* editor) : UnReFunctionCloth(editor) {}

// References go back first, because the purge takes only styles whose count has reached 0. A style
// that this record held, listed and stored loses three references here; if others still count on
// it, it survives along with its entries.
TopStitchStyleChangeRecord::~TopStitchStyleChangeRecord()
{
    for (TopStitchStyleProperty* style : m_HeldStyles)
        style->MinusRefer();
    // front() is valid here: the flag is set only when a style is held, and later holds append
    // behind it, so this is the style that was registered.
    if (m_Listed)
        m_HeldStyles.front()->MinusRefer();
    if (m_Stored)
        m_HeldStyles.front()->MinusRefer();
    PurgeTopStitchStyleStore();
    DeleteUnreferencedElements(Library::Materials());
    DeleteUnreferencedElements(Library::Textures());
    DeleteUnreferencedElements(Library::Images());
}

int TopStitchStyleChangeRecord::MarkShapesModified()
{
    for (Shape2D* shape : m_Shapes) {
        if (shape != nullptr)
            shape->MarkModified(m_Level);
    }
    return GetSyncLevel();
}

// A style shared by several lines is held once, matching the one release per entry in the
// destructor. For lines using styles X, Y, X the list becomes X, Y and each count rises by 1.
// Order matters, as the front entry is the one registered, shown and hidden.
void TopStitchStyleChangeRecord::HoldStyle(TopStitchStyleProperty* style)
{
    if (style == nullptr || std::find(m_HeldStyles.begin(), m_HeldStyles.end(), style) != m_HeldStyles.end())
        return;
    ++style->referCount;
    m_HeldStyles.push_back(style);
}

// Reads each line's style as it is now, so it must run after the change; earlier it would hold the
// old styles and put the wrong one in front.
void TopStitchStyleChangeRecord::TakeShapesAndStyles(const std::vector<ThickParametricLine*>& lines)
{
    Library::CollectShapesOfLines(lines, m_Shapes);
    for (ThickParametricLine* line : lines) {
        if (line != nullptr)
            HoldStyle(line->style);
    }
}

void TopStitchStyleChangeRecord::TakeShapesAndStyles(const std::vector<SeamLineStitchPair*>& pairs)
{
    Library::CollectShapesOfSeamLineStitchPairs(pairs, m_Shapes);
    for (SeamLineStitchPair* pair : pairs) {
        // Only the pair's first line is asked for the style; a pair without that line adds no
        // style, though it still took part in the shape collection.
        if (pair != nullptr && pair->lines[0] != nullptr)
            HoldStyle(pair->lines[0]->style);
    }
}

// List and store are tested separately, so a style already in the store but not in the list gains
// just the list entry and one reference. The flags record which entries were made here, so that
// the destructor gives back only those references.
void TopStitchStyleChangeRecord::RegisterFirstHeldStyle()
{
    if (m_HeldStyles.empty())
        return;
    TopStitchStyleProperty* first = m_HeldStyles.front();
    const auto holds = [first](const std::vector<TopStitchStyleProperty*>& list) {
        return std::find(list.begin(), list.end(), first) != list.end();
    };
    TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList();
    if (list != nullptr && !holds(*list)) {
        list->push_back(first);
        ++first->referCount;
        m_Listed = true;
    }
    ElementPointerLibrary<TopStitchStyleProperty>* store = Library::GetTopStitchStyleStore();
    if (store != nullptr && !holds(*store)) {
        store->push_back(first);
        ++first->referCount;
        m_Stored = true;
    }
    // Runs even when nothing was added, since a style already listed may be hidden.
    first->Show();
}

void TopStitchStyleChangeRecord::ShowFirstHeldStyle(bool show)
{
    if (m_HeldStyles.empty())
        return;
    if (show)
        m_HeldStyles.front()->Show();
    else
        m_HeldStyles.front()->Hide();
}

// The 3D redraw goes through Services instead of the editor, so it does not depend on having one.
void TopStitchStyleChangeRecord::RefreshViews(Editor2D* editor, bool propertyWidget)
{
    if (MainFrameBase* frame = StyleEditorFrame(editor)) {
        frame->RefreshTopStitchStyleList();
        if (propertyWidget)
            frame->RefreshPropertyWidget();
        frame->Redraw2DView();
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->Redraw3DView();
}

// ---- Lines by list position ---------------------------------------------------------------------

UnReChangeThickParametricLine::UnReChangeThickParametricLine(Editor2D* editor, std::vector<int> stylesBefore,
                                                             std::vector<int> stylesAfter,
                                                             const std::vector<ThickParametricLine*>& lines)
    : TopStitchStyleChangeRecord(editor), m_Lines(lines), m_StylesA(std::move(stylesBefore)),
      m_StylesB(std::move(stylesAfter))
{
    TakeShapesAndStyles(m_Lines);
    RefreshLineViews(editor, m_Lines);
}

// Also serves as redo. With position 2 before and 5 after, A = 2 and B = 5; undo swaps them to B =
// 2 and gives the line the style shown at 2, and the next call swaps back and applies 5.
void UnReChangeThickParametricLine::Undo(Editor2D* editor)
{
    std::swap(m_StylesA, m_StylesB);
    for (std::size_t i = 0; i < m_Lines.size() && i < m_StylesB.size(); ++i) {
        if (m_Lines[i] != nullptr)
            m_Lines[i]->SetStyle(Library::GetTopStitchStyleByListIndex(m_StylesB[i]), true);
    }
    RefreshLineViews(editor, m_Lines);
}

// ---- Lines by pointer ---------------------------------------------------------------------------

UnReChangeThickParametricLineByPointerList::UnReChangeThickParametricLineByPointerList(
    Editor2D* editor, std::vector<TopStitchStyleProperty*> stylesBefore,
    std::vector<TopStitchStyleProperty*> stylesAfter, const std::vector<ThickParametricLine*>& lines)
    : TopStitchStyleChangeRecord(editor), m_Lines(lines), m_StylesA(std::move(stylesBefore)),
      m_StylesB(std::move(stylesAfter))
{
    TakeShapesAndStyles(m_Lines);
    RegisterFirstHeldStyle();
    RefreshViews(editor, true);
}

// A null entry is written like any other and stands for no style. The first held style changes
// visibility before the refresh, so that the refreshed list already reflects it.
void UnReChangeThickParametricLineByPointerList::Apply(Editor2D* editor, bool redo)
{
    std::swap(m_StylesA, m_StylesB);
    for (std::size_t i = 0; i < m_Lines.size() && i < m_StylesB.size(); ++i) {
        if (m_Lines[i] != nullptr)
            m_Lines[i]->SetStyle(m_StylesB[i], true);
    }
    ShowFirstHeldStyle(redo);
    RefreshViews(editor, true);
}

// ---- Seam-line stitches by list position --------------------------------------------------------

UnReChangeSeamLineStitch::UnReChangeSeamLineStitch(Editor2D* editor, std::vector<int> stylesBefore,
                                                   std::vector<int> stylesAfter,
                                                   const std::vector<SeamLineStitchPair*>& pairs)
    : TopStitchStyleChangeRecord(editor), m_Lines(pairs), m_StylesA(std::move(stylesBefore)),
      m_StylesB(std::move(stylesAfter))
{
    TakeShapesAndStyles(m_Lines);
    RefreshViews(editor, true);
}

void UnReChangeSeamLineStitch::Undo(Editor2D* editor)
{
    std::swap(m_StylesA, m_StylesB);
    for (std::size_t i = 0; i < m_Lines.size() && i < m_StylesB.size(); ++i) {
        TopStitchStyleProperty* style = Library::GetTopStitchStyleByListIndex(m_StylesB[i]);
        // A position that resolves to null skips the pair, whereas the line form passes the null
        // on.
        if (m_Lines[i] != nullptr && style != nullptr)
            m_Lines[i]->SetStitchProperty(style, true);
    }
    if (MainFrameBase* frame = StyleEditorFrame(editor)) {
        frame->RefreshTopStitchStyleList();
        for (SeamLineStitchPair* pair : m_Lines) {
            if (pair != nullptr)
                pair->ShareStitchProperty(false);
        }
        frame->Redraw2DView();
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->Redraw3DView();
}

// ---- Seam-line stitches by pointer --------------------------------------------------------------

UnReChangeSeamLineStitchByPointerList::UnReChangeSeamLineStitchByPointerList(
    Editor2D* editor, std::vector<TopStitchStyleProperty*> stylesBefore,
    std::vector<TopStitchStyleProperty*> stylesAfter, const std::vector<SeamLineStitchPair*>& pairs)
    : TopStitchStyleChangeRecord(editor), m_Lines(pairs), m_StylesA(std::move(stylesBefore)),
      m_StylesB(std::move(stylesAfter))
{
    TakeShapesAndStyles(m_Lines);
    RegisterFirstHeldStyle();
    RefreshViews(editor, true);
}

void UnReChangeSeamLineStitchByPointerList::Apply(Editor2D* editor, bool redo)
{
    std::swap(m_StylesA, m_StylesB);
    for (std::size_t i = 0; i < m_Lines.size() && i < m_StylesB.size(); ++i) {
        // Null entries are skipped, so such a pair keeps the style it has at that moment.
        if (m_Lines[i] != nullptr && m_StylesB[i] != nullptr)
            m_Lines[i]->SetStitchProperty(m_StylesB[i], true);
    }
    ShowFirstHeldStyle(redo);
    RefreshViews(editor, true);
}

} // namespace Velira
