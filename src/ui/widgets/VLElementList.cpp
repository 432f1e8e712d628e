/*
 * Fills a list widget's rows from a library of element pointers and carries out the list's
 * changes, handing them to the pattern editor as undo records. A row is turned into a position in
 * the library by GetEntryOfRow, and ElementAt checks that position for the methods that take one.
 * The undoable changes share an order: note the selection and the list, alter the library, note
 * the selection again, then push a record holding both states. Both the library and the editor can
 * be null; without an editor most changes still happen but leave no record. The template's bodies
 * live here, so the last line instantiates it for its element type.
 */
#include "ui/widgets/VLElementList.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ElementPointerLibrary.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReElementLibrary.h"
#include "engine/undo/editing/UnReLoadTopStitchStyle.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <memory>
#include <type_traits>

using namespace Velira;

namespace {

// The editor whose undo stack takes the list's records, or none.
Editor2D* UndoEditor()
{
    // Looked up anew at each use instead of being kept, so every caller tests the result for null.
    return Library::GetPatternEditor();
}

} // namespace

namespace {

// The element type code of the elements a list of T shows: the format of its drags and what its
// assignments and file drops do depend on it.
template <typename T>
constexpr int kListedElementType = 0;
// A list of another type needs its own specialisation, since the general value 0 fails the
// static_assert in the constructor, and an instantiation at the end as well.
template <>
constexpr int kListedElementType<TopStitchStyleProperty> = ElementType::TopStitchStyleProperty;

} // namespace

template <typename T>
VLElementListWidgetT<T>::VLElementListWidgetT(QWidget* widthReference, VeliraRuzivodiInterface* owner)
    : VLListWidget(widthReference, owner)
{
    static_assert(kListedElementType<T> != 0, "a list of elements knows their type");
    m_ElementType = kListedElementType<T>;
}

template <typename T>
VLElementListWidgetT<T>::~VLElementListWidgetT() = default;

// Returns null for a missing library and for positions outside it: with three elements, 0 to 2 are
// valid while -1 and 3 give null. A non-null result therefore also proves that m_Library is set,
// which FixEntry, DeleteEntry and ResetEntry rely on.
template <typename T>
T* VLElementListWidgetT<T>::ElementAt(int entry) const
{
    if (m_Library == nullptr || entry < 0 || entry >= static_cast<int>(m_Library->size()))
        return nullptr;
    return (*m_Library)[std::size_t(entry)];
}

// Copies the pointers, not the elements, so it records which elements the list held and in what
// order. m_Library must not be null, and the call has to come before the library is changed.
template <typename T>
ElementPointerLibrary<T> VLElementListWidgetT<T>::ListBefore() const
{
    ElementPointerLibrary<T> before(false);
    before.assign(m_Library->begin(), m_Library->end());
    return before;
}

// Interrupts the editor's current interaction, and does so just for lists of topstitch styles; for
// other types it does nothing.
template <typename T>
void VLElementListWidgetT<T>::ResetTool() const
{
    if (m_ElementType != ElementType::TopStitchStyleProperty)
        return;
    if (Editor2D* editor = UndoEditor())
        editor->ResetInteraction();
}

// ---- Queries ----------------------------------------------------------------------------------

template <typename T>
std::vector<Element*> VLElementListWidgetT<T>::GetSelectedElements()
{
    std::vector<Element*> elements;
    if (m_Library == nullptr)
        return elements;
    SelectionList selection;
    m_Library->GetSelection(selection);
    for (const SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    return elements;
}

template <typename T>
std::vector<Element*> VLElementListWidgetT<T>::CollectSelection(Element* current)
{
    // Refreshing comes first, so the rows and usage flags are current before the selection is
    // read.
    RefreshWithUsage();
    std::vector<Element*> none;
    return AppendSelectedElements(current, none);
}

// Appends to out and also returns a copy of it, so anything the caller had in out is part of the
// result.
template <typename T>
std::vector<Element*> VLElementListWidgetT<T>::AppendSelectedElements(Element* /*current*/, std::vector<Element*>& out)
{
    if (m_Library == nullptr)
        return out;
    const int count = static_cast<int>(m_Library->size());
    // The remembered positions may be out of date, so each is checked against the library and the
    // element's own selected flag. With four elements and positions -1, 1 and 4, the -1 is
    // skipped, 1 is taken if its element is still selected, and 4 ends the loop.
    for (const int entry : m_LastSelection) {
        if (entry < 0)
            continue;
        if (entry >= count)
            break;
        T* element = (*m_Library)[std::size_t(entry)];
        if (element != nullptr && element->IsSelected())
            out.push_back(element);
    }
    return out;
}

template <typename T>
int VLElementListWidgetT<T>::GetEntryCount()
{
    return m_Library != nullptr ? static_cast<int>(m_Library->size()) : 0;
}

template <typename T>
bool VLElementListWidgetT<T>::IsEntryVisible(int entry)
{
    const T* element = ElementAt(entry);
    return element != nullptr && element->IsVisible();
}

template <typename T>
bool VLElementListWidgetT<T>::IsEntrySelected(int entry)
{
    const T* element = ElementAt(entry);
    return element != nullptr && element->IsSelected();
}

template <typename T>
bool VLElementListWidgetT<T>::IsEntryFixed(int entry)
{
    const T* element = ElementAt(entry);
    return element != nullptr && element->IsFixed();
}

template <typename T>
bool VLElementListWidgetT<T>::IsEntryInUse(int entry)
{
    const T* element = ElementAt(entry);
    return element != nullptr && element->IsUsed();
}

// One element in use is enough; an empty or missing library gives false.
template <typename T>
bool VLElementListWidgetT<T>::CanAssign()
{
    if (m_Library == nullptr || m_Library->empty())
        return false;
    for (int entry = 0; entry < GetEntryCount(); ++entry) {
        if (IsEntryInUse(entry))
            return true;
    }
    return false;
}

template <typename T>
QString VLElementListWidgetT<T>::GetEntryName(int entry)
{
    // Without a library the base class supplies the name; with one, a position outside it gives an
    // empty name.
    if (m_Library == nullptr)
        return VLListWidget::GetEntryName(entry);
    const T* element = ElementAt(entry);
    return element != nullptr ? element->GetName() : QString();
}

// The pointer refers to a pixmap kept in m_Pixmaps, so the caller must not delete it. Null means
// there is no picture to show.
template <typename T>
QPixmap* VLElementListWidgetT<T>::GetEntryPixmap(int entry)
{
    const T* element = ElementAt(entry);
    if (element == nullptr || !element->preview || element->preview->isNull())
        return nullptr;
    // The styles keep their pictures as images (they are made without a GUI too); the row borrows
    // a pixmap made from the picture as it is now.
    QPixmap& pixmap = m_Pixmaps[element];
    // Converted again on each call, so a preview that has changed since the last one is picked up.
    pixmap = QPixmap::fromImage(*element->preview);
    return &pixmap;
}

// Deletion depends on the second usage flag, while IsEntryInUse reads the first. The two can
// differ, so a test of one does not replace the other.
template <typename T>
bool VLElementListWidgetT<T>::IsEntryDeletable(int entry)
{
    const T* element = ElementAt(entry);
    return element != nullptr && !element->IsUsed2();
}

// ---- Refreshes the main window asks for --------------------------------------------------------

template <typename T>
void VLElementListWidgetT<T>::RebuildWithUsage()
{
    if (m_Library == nullptr)
        return;
    // IsEntryInUse and IsEntryDeletable read these flags, so both sets are brought up to date
    // before the rows are updated.
    m_Library->UpdateUsedFlags();
    m_Library->UpdateUsed2Flags();
    UpdateItems();
}

// Updates the flags like RebuildWithUsage but ends in RefreshItems instead of UpdateItems.
template <typename T>
void VLElementListWidgetT<T>::RefreshWithUsage()
{
    if (m_Library == nullptr)
        return;
    m_Library->UpdateUsedFlags();
    m_Library->UpdateUsed2Flags();
    RefreshItems();
}

// Touches the existing rows only. An entry's image is preferred to its pixmap, and a row with
// neither keeps the picture it shows.
template <typename T>
void VLElementListWidgetT<T>::RefreshImages()
{
    for (int row = 0; row < GetRowCount(); ++row) {
        const int entry = GetEntryOfRow(row);
        if (const QImage* image = GetEntryImage(entry))
            SetItemImage(image, row);
        else if (const QPixmap* pixmap = GetEntryPixmap(entry))
            SetItemPixmap(pixmap, row);
    }
}

template <typename T>
void VLElementListWidgetT<T>::RefreshNames()
{
    for (int row = 0; row < GetRowCount(); ++row)
        SetItemName(GetEntryName(GetEntryOfRow(row)), row);
}

template <typename T>
void VLElementListWidgetT<T>::OnItemsUpdated()
{
    if (m_Owner == nullptr)
        return;
    // With nothing selected the owner is not called, so the properties already on show are left
    // alone.
    const std::vector<Element*> selected = GetSelectedElements();
    if (!selected.empty())
        m_Owner->ShowElementProperties(selected);
}

// ---- Changes with their undo records ------------------------------------------------------------

template <typename T>
void VLElementListWidgetT<T>::AddDefaultElement()
{
    // Adding the default element pushes no undo record. The remembered positions are dropped even
    // when there is no library to add to.
    m_LastSelection.clear();
    if (m_Library == nullptr)
        return;
    T* element = m_Library->CreateElement();
    if (element == nullptr)
        return;
    // A linked library receives the same pointer, so both lists share one element rather than
    // holding two copies.
    if (m_Library->linkedLibrary != nullptr)
        m_Library->linkedLibrary->push_back(element);
    m_Library->push_back(element);
    m_Library->UnselectAll();
    element->Select();
    // Clearing the flag on all elements first leaves the new one as the only fixed element of this
    // library.
    m_Library->UnfixAll();
    element->Fix();
    // The default element stays current without being selected; the list holds it.
    element->Deselect();
    ++element->referCount;
    // The preview is made before the rows are updated, because the rows take their pictures from
    // it.
    element->UpdatePreview();
    UpdateItems();
}

template <typename T>
void VLElementListWidgetT<T>::AddNewElement()
{
    if (m_Library == nullptr)
        return;
    SelectionList before;
    m_Library->GetSelection(before);
    // If nothing in this list is selected, whatever is selected elsewhere becomes the record's
    // earlier state and is then deselected, so the new element does not join a foreign selection.
    if (before.empty()) {
        Library::CollectSelectedElements(before);
        Library::DeselectAll();
    }
    // Taken before AddNewElement alters the library; a later copy would already contain the new
    // element.
    const ElementPointerLibrary<T> listBefore = ListBefore();
    m_Library->UnselectAll();
    std::vector<T*> added;
    m_Library->AddNewElement(added);
    SelectionList after;
    m_Library->GetSelection(after);
    if (Editor2D* editor = UndoEditor())
        editor->PushBackUndoStack(
            std::make_unique<UnReAddElement<T>>(editor, listBefore, std::move(added), std::move(before), after));
    ResetTool();
}

// Works like AddNewElement, with duplicates of the given entries as the added elements, but notes
// just this list's selection.
template <typename T>
void VLElementListWidgetT<T>::CopyEntries(std::vector<int> entries)
{
    if (m_Library == nullptr)
        return;
    SelectionList before;
    m_Library->GetSelection(before);
    const ElementPointerLibrary<T> listBefore = ListBefore();
    m_Library->UnselectAll();
    std::vector<unsigned int> positions;
    // The positions are not checked here and become unsigned, so callers must pass valid
    // positions: -1 would turn into a huge one.
    for (const int entry : entries)
        positions.push_back(static_cast<unsigned int>(entry));
    std::vector<T*> added;
    m_Library->DuplicateElements(std::move(positions), added);
    SelectionList after;
    m_Library->GetSelection(after);
    if (Editor2D* editor = UndoEditor())
        editor->PushBackUndoStack(
            std::make_unique<UnReAddElement<T>>(editor, listBefore, std::move(added), std::move(before), after));
    ResetTool();
}

// Nothing is fixed here directly. The record receives the list and the element, so without an
// editor the entry stays as it is.
template <typename T>
void VLElementListWidgetT<T>::FixEntry(int entry)
{
    T* element = ElementAt(entry);
    Editor2D* editor = UndoEditor();
    if (element != nullptr && editor != nullptr)
        editor->PushBackUndoStack(std::make_unique<UnReFixElement<T>>(editor, *m_Library, m_Library, element));
    ResetTool();
}

// Hides the element instead of freeing or removing it here; the pointer goes into the undo record
// together with its former visibility.
template <typename T>
void VLElementListWidgetT<T>::DeleteEntry(int entry)
{
    T* element = ElementAt(entry);
    if (element == nullptr)
        return;
    SelectionList before;
    m_Library->GetSelection(before);
    m_Library->UnselectAll();
    // Must be read before Hide, which would otherwise make every deleted element look as if it had
    // been hidden already.
    const bool wasVisible = element->IsVisible();
    element->Hide();
    // A fixed element is the list's current one, so when it goes the first element is selected and
    // fixed in its place.
    if (element->IsFixed() && !m_Library->empty() && m_Library->front() != nullptr) {
        m_Library->front()->Select();
        m_Library->front()->Fix();
    }
    SelectionList after;
    m_Library->GetSelection(after);
    if (Editor2D* editor = UndoEditor())
        editor->PushBackUndoStack(
            std::make_unique<UnReDeleteElement<T>>(editor, element, wasVisible, std::move(before), std::move(after)));
}

template <typename T>
void VLElementListWidgetT<T>::DeleteEntries(std::vector<int> entries)
{
    if (m_Library == nullptr)
        return;
    const int count = GetEntryCount();
    // All positions are checked before anything changes, so one bad position cancels the whole
    // deletion: with three entries, 0 and 7 together hide nothing.
    for (const int entry : entries) {
        if (entry < 0 || entry >= count)
            return;
    }
    std::vector<T*> elements;
    for (const int entry : entries) {
        T* element = (*m_Library)[std::size_t(entry)];
        if (!vlAssert(element != nullptr, __FILE__, __LINE__))
            return;
        elements.push_back(element);
    }
    SelectionList before;
    m_Library->GetSelection(before);
    std::vector<bool> wasVisible;
    // wasVisible runs parallel to elements, index by index, and each flag is read before its
    // element is hidden.
    for (T* element : elements) {
        wasVisible.push_back(element->IsVisible());
        element->Hide();
    }
    // Unlike DeleteEntry, this picks the first element whether or not a fixed one was among those
    // deleted.
    if (!m_Library->empty() && m_Library->front() != nullptr) {
        m_Library->front()->Select();
        m_Library->front()->Fix();
    }
    SelectionList after;
    m_Library->GetSelection(after);
    vlAssert(wasVisible.size() == elements.size(), __FILE__, __LINE__);
    if (Editor2D* editor = UndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReDeleteElementList<T>>(
            editor, std::move(elements), std::move(wasVisible), std::move(before), std::move(after)));
}

template <typename T>
void VLElementListWidgetT<T>::ResetEntry(int entry)
{
    if (ElementAt(entry) == nullptr)
        return;
    std::vector<T*> copies;
    std::vector<T*> elements;
    // Fills copies with the former contents and elements with the elements that were reset. The
    // copies need an owner afterwards, while the elements still belong to the list.
    m_Library->ResetElementAndSnapshot(static_cast<unsigned int>(entry), copies, elements);
    if (Editor2D* editor = UndoEditor()) {
        editor->PushBackUndoStack(std::make_unique<UnReResetElementList<T>>(editor, std::vector<int>{entry},
                                                                            std::move(copies), std::move(elements)));
        return;
    }
    // Without an editor nothing keeps the former contents.
    for (T* copy : copies)
        delete copy;
}

// Keeps the selected and fixed flags in step for one entry. It pushes no undo record and refreshes
// no rows, which is left to the caller.
template <typename T>
void VLElementListWidgetT<T>::SetEntrySelected(int entry, bool on)
{
    T* element = ElementAt(entry);
    if (element == nullptr)
        return;
    if (on) {
        element->Select();
        element->Fix();
    } else {
        element->Deselect();
        element->Unfix();
    }
}

template <typename T>
void VLElementListWidgetT<T>::ChangeSelection(std::vector<int> before, std::vector<int> after, bool select)
{
    if (m_Library == nullptr)
        return;
    SelectionList selectionBefore;
    // Positions without an element are skipped. If none of them yields one, the selection is
    // collected from everywhere and cleared everywhere, not just in this list.
    for (const int entry : before) {
        if (T* element = ElementAt(entry))
            selectionBefore.emplace_back(element);
    }
    if (!selectionBefore.empty()) {
        m_Library->UnselectAll();
    } else {
        Library::CollectSelectedElements(selectionBefore);
        Library::DeselectAll();
    }
    m_Library->UnfixAll();
    SelectionList selectionAfter;
    for (const int entry : after) {
        T* element = ElementAt(entry);
        if (element == nullptr)
            continue;
        selectionAfter.emplace_back(element);
        if (select) {
            element->Select();
            element->Fix();
        } else {
            element->Deselect();
            element->Unfix();
        }
    }
    if (Editor2D* editor = UndoEditor()) {
        auto record = std::make_unique<UnReSelection>(editor, std::move(selectionBefore), std::move(selectionAfter));
        // Set before the push, since the record then belongs to the undo stack and can no longer
        // be reached from here.
        record->m_RefreshColorway = true;
        editor->PushBackUndoStack(std::move(record));
    }
    // Stands outside the editor test, so the colourway list is refreshed even when no record could
    // be made.
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->RefreshColorwayList(true);
    ResetTool();
}

template <typename T>
void VLElementListWidgetT<T>::AssignEntry(int entry)
{
    if (T* element = ElementAt(entry))
        Library::AssignTopStitchStyleToSelection(m_ElementType, element);
}

template <typename T>
void VLElementListWidgetT<T>::AssignToNewElement()
{
    if (m_ElementType == ElementType::TopStitchStyleProperty)
        Library::AssignSelectionToNewTopStitchStyle();
}

// ---- Files ------------------------------------------------------------------------------------

template <typename T>
void VLElementListWidgetT<T>::DropFiles(QStringList paths)
{
    if (paths.isEmpty() || !IsSupportedFileSuffix(GetFileSuffix(paths.first())))
        return;
    // A running load holds the views; nothing joins the list until it is over.
    if (VLProgressManager::HasProgressBar() || VLProgressManager::GetDepth() > 0)
        return;
    if (m_Library == nullptr)
        return;
    SelectionList before;
    m_Library->GetSelection(before);
    const ElementPointerLibrary<T> listBefore = ListBefore();
    m_Library->UnselectAll();
    std::vector<T*> added;
    m_Library->ImportFiles(std::move(paths), added);
    // The selection was cleared before the import, so a drop that added nothing has to put it
    // back, and it leaves no undo step.
    if (added.empty()) {
        // Files refused (each told by its reader) leave the list's selection as it was.
        for (const SelectedElement& entry : before)
            RestoreSelection(entry);
        return;
    }
    SelectionList after;
    m_Library->GetSelection(after);
    Editor2D* editor = UndoEditor();
    if (!added.empty() && editor != nullptr)
        editor->PushBackUndoStack(
            std::make_unique<UnReAddElement<T>>(editor, listBefore, std::move(added), std::move(before), after));
}

template <typename T>
void VLElementListWidgetT<T>::DropFileOnRow(QString path, int row)
{
    if (!IsSupportedFileSuffix(GetFileSuffix(path)) || m_Library == nullptr)
        return;
    // The drop names a row on screen, which need not equal the position in the library.
    const int entry = GetEntryOfRow(row);
    Editor2D* editor = UndoEditor();
    if (m_ElementType == ElementType::Fabric)
        return; // the style library loads nothing into an entry of its own
    if (m_ElementType == ElementType::TopStitchStyleProperty) {
        // The load record takes topstitch styles, so this branch is compiled for that type alone;
        // the test of m_ElementType at run time would not keep it from being compiled for others.
        if constexpr (std::is_same_v<T, TopStitchStyleProperty>) {
            // The file is read into a separate style first, so one that cannot be read leaves the
            // target, the selection and the undo stack unchanged.
            const auto loaded = std::make_unique<T>();
            if (!loaded->LoadFromFile(path))
                return;
            T* target = ElementAt(entry);
            if (target == nullptr)
                return;
            // The style that takes the file is picked first, as a click on its row picks it (alone,
            // as the current style, one undo step of its own): the refreshes that follow the load
            // (of the lines using the style, of the rows, of the garment) show the picked styles,
            // so the page shows the style the file went to.
            if (!target->IsSelected())
                OnSelectOnItem(row, static_cast<int>(Qt::NoModifier));
            auto backup = std::make_unique<T>();
            // The former contents must be copied before the next line overwrites them, as they are
            // the record's only source for the earlier state.
            backup->Assign(*target);
            target->Assign(*loaded);
            // The record is given the released backup as the former contents and the target as a
            // pointer to the style still in the list.
            if (editor != nullptr)
                editor->PushBackUndoStack(std::make_unique<UnReLoadTopStitchStyle>(
                    editor, std::vector<T*>{backup.release()}, std::vector<T*>{target}));
        }
        return;
    }
    SelectionList before;
    m_Library->GetSelection(before);
    // The list itself does not grow when a file is loaded into an existing element, so the record
    // gets an empty vector of added elements.
    const ElementPointerLibrary<T> listBefore = ListBefore();
    if (T* element = ElementAt(entry))
        element->LoadFromFile(path);
    SelectionList after;
    m_Library->GetSelection(after);
    if (editor != nullptr)
        editor->PushBackUndoStack(
            std::make_unique<UnReAddElement<T>>(editor, listBefore, std::vector<T*>{}, std::move(before), after));
}

// Other source files see just the declarations, so without this line uses of the template for this
// type would fail to link.
template class VLElementListWidgetT<TopStitchStyleProperty>;
