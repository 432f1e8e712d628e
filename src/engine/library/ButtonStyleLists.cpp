/*
 * Keeps the lists of button and buttonhole styles in one template, with Kind supplying what
 * differs between the two. The master list holds each style, shown holds those the panel lists,
 * and deleting hides a style rather than taking it out of master, so items and undo records can
 * still point to it. Edits follow one order: snapshot the selection, shown list and default,
 * change the lists, set the new selection, then push an undo record if a pattern editor exists.
 * Saving writes a count and file names into the garment data, with each style in a file beside it;
 * reading turns those names back into styles whose positions the garment's items rely on.
 */
#include "engine/library/ButtonStyleLists.h"
#include "engine/core/Services.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReAddButtonStyle.h"
#include "engine/undo/UnReAssignToNewStyle.h"
#include "engine/undo/UnReChangeButtonStyle.h"
#include "engine/undo/UnReDeleteButtonStyleList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_button_style_lists {

// What differs between the two kinds.
template <typename Style>
struct Kind;

// The primary template is only declared, so a list of another style type does not compile until it
// gets a specialisation with these same members.
template <>
struct Kind<ButtonHeadStyle>
{
    using Item = ButtonHead;
    static constexpr int elementType = ElementType::ButtonHeadStyle;
    static QString Suffix() { return QStringLiteral(".btn"); }
    static QString DefaultFile() { return QStringLiteral("Preset/Button/Basic_Button.btn"); }
    static QString DefaultName() { return QStringLiteral("Default_Button"); }
    static void UpdateColorwayMaterials() { Library::UpdateColorwayButtonMaterials(); }
    static void GetSelectedItems(std::vector<ButtonHead*>& items) { Library::GetSelectedButtonHeads(items); }
    static void RefreshList(MainFrameBase& frame) { frame.RefreshButtonStyleList(); }
    static void ForgetCurrentItem(MainFrameBase& frame) { frame.ClearButtonStyleSelection(); }
};

// Member names have to match the button kind's exactly, because the shared list code reaches both
// through Kind<Style>.
template <>
struct Kind<ButtonHoleStyle>
{
    using Item = ButtonHole;
    static constexpr int elementType = ElementType::ButtonHoleStyle;
    static QString Suffix() { return QStringLiteral(".bth"); }
    static QString DefaultFile() { return QStringLiteral("Preset/Button/ButtonHole01.bth"); }
    static QString DefaultName() { return QStringLiteral("Default_Buttonhole"); }
    static void UpdateColorwayMaterials() { Library::UpdateColorwayButtonHoleMaterials(); }
    static void GetSelectedItems(std::vector<ButtonHole*>& items) { Library::GetSelectedButtonHoles(items); }
    static void RefreshList(MainFrameBase& frame) { frame.RefreshButtonHoleStyleList(); }
    static void ForgetCurrentItem(MainFrameBase& frame) { frame.ClearButtonHoleStyleSelection(); }
};

// A copy of the selection at the moment of the call. Each edit takes one before touching the
// selection and one after, and the undo record gets both.
SelectionList TakeSelection()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    return selection;
}

// The editor that takes undo records: only while the library has a pattern editor.
IPatternEditorLink* UndoEditor()
{
    return Services::Get<IPatternEditorLink>();
}

// Does nothing when there is no main frame, so callers need not check for one.
void RefreshColorwayPanel()
{
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->RefreshColorwayPanel();
}

// The style list entries a garment names are file names beside the garment data file; a name that
// reaches into another folder (or that no file can have) is not read.
bool IsPlainFileName(const QString& name)
{
    // Both separators are refused on every platform: "Shirt_0.btn" passes, while "../Shirt_0.btn"
    // and "sub\Shirt_0.btn" do not. Read gives a refused entry a default-built style instead.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(u'\0'));
}

// The context "Library" has to equal the one in the callers' QT_TRANSLATE_NOOP marks, or the
// lookup finds no translation and returns the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Library", text);
}

// Style files written per garment save before the writer gives up.
constexpr int kMaxFailedStyleWrites = 6;

} // namespace detail_button_style_lists

using namespace detail_button_style_lists;

// Rebuilds the presets from the asset folder, in name order ignoring case. The folder path is
// joined without a separator, so GetAssetFolderPath has to end in one. Directories whose names
// carry the suffix are tried as well as files.
template <typename Style>
void ButtonStyleLists<Style>::LoadPresets()
{
    ClearPresets();
    const QDir folder(GetAssetFolderPath() + QStringLiteral("Materials/Button/Preset"));
    const QStringList entries =
        folder.entryList({QLatin1Char('*') + Kind<Style>::Suffix()}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries) {
        bool loaded = false;
        const QString path = folder.path() + QLatin1Char('/') + entry;
        auto style = std::make_unique<Style>(path, false, 0u, loaded, false);
        // A preset that does not load is left out of both vectors, which keeps presets[i] and
        // presetFiles[i] describing the same entry.
        if (loaded) {
            presets.push_back(std::move(style));
            presetFiles.push_back(path);
        }
    }
}

// Makes the program's basic style the default one. When its file is missing nothing is added and
// defaultStyle stays as it was.
template <typename Style>
void ButtonStyleLists<Style>::CreateDefault()
{
    const QString path = GetProgramFolderPath() + Kind<Style>::DefaultFile();
    if (!QFile::exists(path))
        return;
    bool loaded = false;
    auto* style = new Style(path, true, 0u, loaded, false);
    style->name = Kind<Style>::DefaultName();
    // This reference belongs to the list itself: without it PurgeUnreferenced would drop the
    // default as soon as no item wore it. ResetToDefault gives it back.
    ++style->referCount;
    // Added without an undo record, so the user cannot undo the default style away.
    Add(style, false);
    defaultStyle = style;
    if (MainFrameBase* frame = Library::GetMainFrame())
        Kind<Style>::RefreshList(*frame);
}

// Brings the lists back to a single shown default. The default's own reference has to go back
// before the purge, or the style would always survive. Say two buttons still wear it, so its count
// is 3: it drops to 2, the style outlives the purge, and the count returns to 3 below. With no
// wearers it drops to 0, the style goes, and CreateDefault makes a new one.
template <typename Style>
void ButtonStyleLists<Style>::ResetToDefault()
{
    shown.clear();
    // The reference CreateDefault took goes back; the style panel may have made another style the
    // default since.
    Style* held = nullptr;
    // If several styles carry the mark, each loses it and one reference, and the last one met is
    // held.
    for (Style* style : master) {
        if (style != nullptr && style->isDefaultStyle) {
            style->isDefaultStyle = false;
            style->MinusRefer();
            held = style;
        }
    }
    // After this call held may point to a style that is gone, so the test below only compares the
    // pointer with master's entries and does not read through it.
    PurgeUnreferenced();
    // A button still held somewhere keeps its style's reference: a default style it wears outlives
    // the purge, and stays the default rather than a second one being made beside it.
    if (held == nullptr || std::find(master.begin(), master.end(), held) == master.end()) {
        CreateDefault();
        return;
    }
    held->isDefaultStyle = true;
    ++held->referCount;
    // Delete may have hidden the default earlier, and shown was emptied above, so it needs both to
    // be made visible and to be listed again.
    held->Show();
    shown.push_back(held);
    defaultStyle = held;
    Kind<Style>::UpdateColorwayMaterials();
    if (MainFrameBase* frame = Library::GetMainFrame())
        Kind<Style>::RefreshList(*frame);
}

// Drops the styles with a reference count of zero. The presets are not touched, since they are
// owned separately and are not in master.
template <typename Style>
void ButtonStyleLists<Style>::PurgeUnreferenced()
{
    for (Style* style : master) {
        if (style == nullptr || style->referCount != 0)
            continue;
        // shown, saving and defaultStyle hold plain pointers into master, so they have to forget
        // the style before DeleteUnreferencedElements runs, or they would be left dangling.
        std::erase(shown, style);
        std::erase(saving, style);
        if (defaultStyle == style)
            defaultStyle = nullptr;
    }
    DeleteUnreferencedElements(master);
}

// Only button styles are named by an opened file's buttons (PacX), so only their lists show one again.
template <>
void ButtonStyleLists<ButtonHeadStyle>::ShowAgain(ButtonHeadStyle* style)
{
    // Does nothing for null, for a style master does not hold, or for one already shown. Searching
    // master by pointer comes first, so a stale pointer is not followed, and the second search
    // keeps shown free of duplicates.
    if (style == nullptr || std::find(master.begin(), master.end(), style) == master.end() ||
        std::find(shown.begin(), shown.end(), style) != shown.end())
        return;
    style->Show();
    shown.push_back(style);
    Kind<ButtonHeadStyle>::UpdateColorwayMaterials();
    if (MainFrameBase* frame = Library::GetMainFrame())
        Kind<ButtonHeadStyle>::RefreshList(*frame);
}

// Puts the style at the end of both lists, so positions already noted in master stay valid. It
// touches neither selection nor undo, and leaves Kind's UpdateColorwayMaterials to the caller, who
// can run it once for a whole batch.
template <typename Style>
void ButtonStyleLists<Style>::Append(Style* style)
{
    master.push_back(style);
    shown.push_back(style);
    style->RefreshColorwayMaterials();
}

// Call it once the new selection is in place, because the "after" selection is taken here. The
// shown list, default and "before" selection have to be captured before the styles were appended.
// Without an editor they are simply discarded.
template <typename Style>
void ButtonStyleLists<Style>::PushAddRecord(std::vector<Style*> shownBefore, std::vector<Style*> added,
                                            Style* defaultBefore, SelectionList before)
{
    IPatternEditorLink* editor = UndoEditor();
    if (editor == nullptr)
        return;
    SelectionList after = TakeSelection();
    // The record has separate slots for buttons and buttonholes, and the other kind's slots get
    // empty vectors. The branch has to be if constexpr: with a plain if, both calls would be
    // compiled for each kind and the vector types would not match.
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
        editor->PushBackUndoStack(std::make_unique<UnReAddButtonStyle>(
            dynamic_cast<Editor2D*>(editor), Library::GetButtonStyleListLinks(), std::move(shownBefore),
            std::vector<ButtonHoleStyle*>(), std::move(added), std::vector<ButtonHoleStyle*>(), defaultBefore,
            std::move(before), std::move(after)));
    else
        editor->PushBackUndoStack(std::make_unique<UnReAddButtonStyle>(
            dynamic_cast<Editor2D*>(editor), Library::GetButtonStyleListLinks(), std::vector<ButtonHeadStyle*>(),
            std::move(shownBefore), std::vector<ButtonHeadStyle*>(), std::move(added), defaultBefore, std::move(before),
            std::move(after)));
}

// The list takes over the style, which the caller must not delete afterwards. With recordUndo the
// new style becomes the only selected one; without it the selection is left alone.
template <typename Style>
void ButtonStyleLists<Style>::Add(Style* style, bool recordUndo)
{
    if (!vlAssert(style != nullptr, __FILE__, __LINE__))
        return;
    // All three snapshots come before Append; taken later, shownBefore would already contain the
    // new style and undo would not remove it.
    SelectionList before = TakeSelection();
    Style* defaultBefore = defaultStyle;
    std::vector<Style*> shownBefore = shown;
    Append(style);
    Kind<Style>::UpdateColorwayMaterials();
    RefreshColorwayPanel();
    if (!recordUndo)
        return;
    Library::DeselectAll();
    style->Select();
    PushAddRecord(std::move(shownBefore), {style}, defaultBefore, std::move(before));
}

// Adds a batch as a single undo step and leaves the added styles selected. Null entries are
// skipped. An empty batch still clears the selection and reaches PushAddRecord.
template <typename Style>
void ButtonStyleLists<Style>::Add(const std::vector<Style*>& styles)
{
    SelectionList before = TakeSelection();
    Style* defaultBefore = defaultStyle;
    std::vector<Style*> shownBefore = shown;
    Library::DeselectAll();
    std::vector<Style*> added;
    for (Style* style : styles) {
        if (!vlAssert(style != nullptr, __FILE__, __LINE__))
            continue;
        style->Select();
        Append(style);
        added.push_back(style);
    }
    Kind<Style>::UpdateColorwayMaterials();
    RefreshColorwayPanel();
    PushAddRecord(std::move(shownBefore), std::move(added), defaultBefore, std::move(before));
}

// Leaves nothing selected when the shown list is empty or starts with null.
template <typename Style>
void ButtonStyleLists<Style>::SelectFirstShown()
{
    Library::DeselectAll();
    if (!shown.empty() && shown.front() != nullptr)
        shown.front()->Select();
}

// Call it after the styles are hidden and the selection is settled. The materials and the panel
// are refreshed even when there is no editor to take a record.
template <typename Style>
void ButtonStyleLists<Style>::PushDeleteRecord(std::vector<Style*> deleted, SelectionList before)
{
    Kind<Style>::UpdateColorwayMaterials();
    RefreshColorwayPanel();
    IPatternEditorLink* editor = UndoEditor();
    if (editor == nullptr)
        return;
    SelectionList after = TakeSelection();
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
        editor->PushBackUndoStack(std::make_unique<UnReDeleteButtonStyleList>(
            dynamic_cast<Editor2D*>(editor), std::move(deleted), std::vector<ButtonHoleStyle*>(), std::move(before),
            std::move(after)));
    else
        editor->PushBackUndoStack(std::make_unique<UnReDeleteButtonStyleList>(
            dynamic_cast<Editor2D*>(editor), std::vector<ButtonHeadStyle*>(), std::move(deleted), std::move(before),
            std::move(after)));
}

// Hides the style instead of removing it from master, so items wearing it keep a valid pointer and
// the undo record can refer to the same object.
template <typename Style>
void ButtonStyleLists<Style>::Delete(Style* style)
{
    if (!vlAssert(style != nullptr, __FILE__, __LINE__))
        return;
    SelectionList before = TakeSelection();
    Library::DeselectAll();
    // Deleting the default moves the selection to the first shown style; deleting another style
    // leaves nothing selected.
    if (style == defaultStyle)
        SelectFirstShown();
    style->Hide();
    PushDeleteRecord({style}, std::move(before));
}

// Hides several styles as one undo step. Unlike the single-style form it does not clear the
// selection up front; that happens only when the default is among them, through SelectFirstShown.
template <typename Style>
void ButtonStyleLists<Style>::Delete(const std::vector<Style*>& styles)
{
    if (styles.empty())
        return;
    SelectionList before = TakeSelection();
    MainFrameBase* frame = Library::GetMainFrame();
    for (Style* style : styles) {
        if (!vlAssert(style != nullptr, __FILE__, __LINE__))
            continue;
        // Asked before SelectFirstShown, which clears the selection and would make this test fail
        // for the current style.
        if (style->IsSelected() && frame != nullptr)
            Kind<Style>::ForgetCurrentItem(*frame);
        if (style == defaultStyle)
            SelectFirstShown();
        style->Hide();
    }
    PushDeleteRecord(styles, std::move(before));
}

// Gives the selected items a fresh style read from the kind's default file, with adding and
// reassigning in one undo record. The early returns (no editor, nothing selected, file missing or
// not loading) all come before the lists, selection or items are changed.
template <typename Style>
void ButtonStyleLists<Style>::AssignSelectedToNewStyle()
{
    using Item = typename Kind<Style>::Item;
    if (!vlAssert(Services::Get<IPatternEditorLink>() != nullptr, __FILE__, __LINE__))
        return;
    // Collected before DeselectAll below, which would otherwise leave no items to restyle.
    std::vector<Item*> selected;
    Kind<Style>::GetSelectedItems(selected);
    if (selected.empty())
        return;
    const QString path = GetProgramFolderPath() + Kind<Style>::DefaultFile();
    if (!QFile::exists(path))
        return;
    bool loaded = false;
    auto style = std::make_unique<Style>(path, false, 0u, loaded, false);
    if (!loaded)
        return;
    style->name = Library::MakeNewElementName(Kind<Style>::elementType);

    SelectionList before = TakeSelection();
    Style* defaultBefore = defaultStyle;
    std::vector<Style*> shownBefore = shown;
    // Ownership passes to the master list here; the early returns above still let the unique_ptr
    // free the style.
    Style* added = style.release();
    Append(added);
    Kind<Style>::UpdateColorwayMaterials();
    Library::DeselectAll();
    added->Select();
    SelectionList after = TakeSelection();

    // Parallel vectors: oldPositions[k] is the place in master of the style items[k] wore before.
    // The new style went to the end, so with four older styles it sits at 4 and an item that wore
    // the second one still records 1.
    std::vector<int> oldPositions;
    std::vector<Element*> items;
    for (Item* item : selected) {
        if (item->style == added)
            continue;
        items.push_back(item);
        // Has to be read before SetStyle replaces the item's style.
        oldPositions.push_back(master.IndexOf(dynamic_cast<const Style*>(item->style)));
        item->SetStyle(added);
    }
    // The record takes a shown list for each kind; only this kind's is filled and the other stays
    // empty.
    std::vector<ButtonHeadStyle*> shownButtonsBefore;
    std::vector<ButtonHoleStyle*> shownHolesBefore;
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
        shownButtonsBefore = std::move(shownBefore);
    else
        shownHolesBefore = std::move(shownBefore);
    auto record = std::make_unique<UnReAssignToNewStyle>(
        dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>()), Library::GetButtonStyleListLinks(),
        std::move(shownButtonsBefore), std::move(shownHolesBefore), added, defaultBefore, std::move(before),
        std::move(after), std::move(oldPositions), std::move(items), Kind<Style>::elementType);
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->PushBackUndoStack(std::move(record));
    if (frame != nullptr) {
        Kind<Style>::RefreshList(*frame);
        frame->RefreshColorwayPanel();
    }
}

// Runs the change on each style and records the old and new states as one undo step. The result
// says whether any change returned true, not whether a record was pushed. With three styles of
// which the second fails, the record holds two pairs; with recordAll it holds three. Both cases
// return true.
template <typename Style>
template <typename Change>
bool ButtonStyleLists<Style>::ChangeStylesWithUndo(const std::vector<Style*>& styles, Change change, bool lastFlag,
                                                   bool recordAll)
{
    std::vector<std::unique_ptr<ButtonStyleBase>> previous;
    std::vector<ButtonStyleBase*> changed;
    bool anyChanged = false;
    MainFrameBase* frame = Library::GetMainFrame();
    for (Style* style : styles) {
        if (!vlAssert(style != nullptr, __FILE__, __LINE__))
            continue;
        // Taken before the change runs, as it is the only copy of the old state undo can return
        // to.
        auto snapshot = std::make_unique<Style>();
        snapshot->CopyFrom(*style, true);
        // A style the change left as it was (its file did not read) is no part of the edit.
        const bool changedThis = change(*style);
        anyChanged = anyChanged || changedThis;
        if (!changedThis && !recordAll)
            continue;
        // previous and changed grow together, so entry k of one is the earlier state of entry k of
        // the other.
        previous.push_back(std::move(snapshot));
        changed.push_back(style);
        if (frame != nullptr) {
            if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
                frame->RefreshButtonStyleItem(style);
            else
                frame->RefreshButtonHoleStyleItem(style);
        }
    }
    // With recordAll the record is pushed and the views are redrawn even if no change succeeded.
    if (changed.empty() && !recordAll)
        return false;
    if (IPatternEditorLink* editor = UndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReChangeButtonStyle>(
            dynamic_cast<Editor2D*>(editor), std::move(previous), std::move(changed),
            std::is_same_v<Style, ButtonHeadStyle>, lastFlag));
    if (frame != nullptr) {
        frame->RefreshColorwayPanel();
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    return anyChanged;
}

// Reads a style file without adding it to any list; the caller owns the result. A wrong suffix or
// a failed load gives null. The name is the file name without its last suffix, so "My.Shirt.btn"
// becomes "My.Shirt".
template <typename Style>
std::unique_ptr<Style> ButtonStyleLists<Style>::ReadFile(const QString& path)
{
    if (!path.endsWith(Kind<Style>::Suffix(), Qt::CaseInsensitive))
        return nullptr;
    bool loaded = false;
    auto style = std::make_unique<Style>(path, false, 0u, loaded, false);
    if (!loaded)
        return nullptr;
    style->name = QFileInfo(path).completeBaseName();
    return style;
}

// Each style reads the file for itself, and those for which LoadFromFile returns false stay out of
// the undo record.
template <typename Style>
void ButtonStyleLists<Style>::LoadFileIntoStyles(const std::vector<Style*>& styles, const QString& path)
{
    if (styles.empty())
        return;
    ChangeStylesWithUndo(
        styles, [&path](Style& style) { return style.LoadFromFile(path); }, true);
}

// Reads the preset once and copies it into each style. A path with the wrong suffix returns false
// before anything is read or recorded; a preset that does not load also returns false, but still
// goes through the undo step.
template <typename Style>
bool ButtonStyleLists<Style>::ApplyPresetToStyles(const std::vector<Style*>& styles, const QString& path)
{
    if (!path.endsWith(Kind<Style>::Suffix(), Qt::CaseInsensitive))
        return false;
    bool loaded = false;
    Style preset(path, false, 0u, loaded, false);
    return ChangeStylesWithUndo(
        styles,
        [&](Style& style) {
            // A buttonhole style takes the path even if the preset did not load. The recordAll
            // argument below keeps such a style in the undo record, so this change can be undone
            // too.
            if constexpr (std::is_same_v<Style, ButtonHoleStyle>)
                style.filePath = path;
            if (!loaded)
                return false;
            // A preset is a look: the style keeps its name and the size (and, for a buttonhole,
            // the bind position) the user gave it, so its placed items keep theirs.
            style.CopyFrom(preset, false, false);
            // The preset's head stays with the style when the preset goes.
            if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
                style.DressHead(false);
            // Set again so that the path holds whatever CopyFrom did to the field.
            if constexpr (std::is_same_v<Style, ButtonHoleStyle>)
                style.filePath = path;
            return true;
        },
        false, true);
}

// Picks the visible styles worn in the editor's or the cloth controller's patterns; either source
// may be absent. MarkStylesInUse has to run first, since the IsUsed2 test depends on its marks.
// The result keeps master's order, which Write uses to number the files.
template <typename Style>
void ButtonStyleLists<Style>::CollectToSave(std::vector<Style*>& out)
{
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    ClothController* controller = Library::GetClothController();
    const std::vector<Pattern*>* controllerPatterns = nullptr;
    if (controller != nullptr && controller->GetPatternList() != nullptr)
        controllerPatterns = controller->GetPatternList();
    master.MarkStylesInUse({editor != nullptr ? &editor->GetPatterns() : nullptr, controllerPatterns});
    for (Style* style : master) {
        if (style != nullptr && style->IsVisible() && style->IsUsed2())
            out.push_back(style);
    }
}

// Writes the count, then one file name per style, and saves each style beside the garment file.
// Names use the part before the first dot: for "Shirt.v2.dat" the button files are "Shirt_0.btn",
// "Shirt_1.btn" and so on. Returns false if any style could not be saved.
template <typename Style>
bool ButtonStyleLists<Style>::Write(FILE* file, const QString& garmentDataPath, std::set<QString>& files)
{
    saving.clear();
    CollectToSave(saving);
    BinaryRecord::Write(file, qint32(saving.size()));
    const QFileInfo garment(garmentDataPath);
    const QString base = garment.fileName().section(QLatin1Char('.'), 0, 0);
    int failures = 0;
    bool allWritten = true;
    for (std::size_t i = 0; i < saving.size(); ++i) {
        const QString name = base + QLatin1Char('_') + QString::number(i) + Kind<Style>::Suffix();
        const QString path = garment.path() + QLatin1Char('/') + name;
        bool written = false;
        // The limit counts failed attempts over the whole save, not per style. If the first style
        // fails twice and then succeeds, four failures remain for the rest; once six are used up,
        // later styles are not tried at all.
        while (!written && failures < kMaxFailedStyleWrites) {
            written = saving[i]->SaveToFile(path);
            if (!written)
                ++failures;
        }
        allWritten = allWritten && written;
        // The path and name are recorded even when saving failed, so the number of names still
        // matches the count written above and the reader stays in step.
        files.insert(path);
        WriteString(file, name);
    }
    return allWritten;
}

// Reads what Write stored. The folder is joined to the name as it is, so it has to end in a
// separator. offset is meant to lead from an entry's number to its place in master: merging into
// five styles sets it to 5, and entry 2 lands at 7. New styles go to both master and out.
template <typename Style>
bool ButtonStyleLists<Style>::Read(FILE* file, const QString& folder, unsigned int version, std::vector<Style*>& out,
                                   int& offset, bool merge)
{
    qint32 count = 0;
    // Every entry is at least a string record's byte count.
    if (!BinaryRecord::Read(file, count) || count < 0 || !BinaryRecord::Fits(file, quint64(count), 4)) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Library", "Failed to load. Corrupted file.")));
        return false;
    }
    // The count the file states; out can end up shorter, when the first entry is skipped or the
    // data breaks off.
    lastReadCount = count;
    if (merge)
        offset = static_cast<int>(master.size());
    bool sound = true;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        if (!ReadString(file, name)) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("Library", "Failed to load. Corrupted file.")));
            // Styles read before the break stay in the lists and in out; only the return value
            // tells the caller that the data was incomplete.
            sound = false;
            break;
        }
        // An entry whose file cannot be read still takes its position (with the kind's defaults):
        // the buttons of the garment count on one style per entry. The reader told the user why.
        bool loaded = false;
        auto style = IsPlainFileName(name) ? std::make_unique<Style>(folder + name, false, version, loaded, true)
                                           : std::make_unique<Style>();
        // When opening rather than merging, a first entry equal to the style at the front of
        // master reuses it. offset then keeps the caller's value: with 0 passed in and one style
        // in master, entry 0 means position 0 and entry 1 is added at 1. If the entry differs, it
        // is added and offset becomes 1.
        if (!merge && i == 0 && !master.empty() && master.front() != nullptr && master.front()->IsSameStyle(*style))
            continue;
        if (!merge && i == 0)
            offset = static_cast<int>(master.size());
        Style* added = style.release();
        // No undo record: styles that arrive with a garment are not an edit of their own.
        Add(added, false);
        out.push_back(added);
    }
    if (Services::Get<IPatternEditorLink>() != nullptr) {
        if (MainFrameBase* frame = Library::GetMainFrame())
            Kind<Style>::RefreshList(*frame);
    }
    return sound;
}

// The plain pointers in shown, saving and defaultStyle are dropped before master is cleared, so
// none of them outlives its style.
template <typename Style>
void ButtonStyleLists<Style>::Release()
{
    presets.clear();
    shown.clear();
    saving.clear();
    defaultStyle = nullptr;
    // Buttons, undo records and the default mark may still hold references: at teardown the
    // styles go regardless.
    for (Style* style : master) {
        if (style != nullptr)
            style->referCount = 0;
    }
    master.Clear();
}

// The member bodies are in this file, so other files can link only against these two
// instantiations. They do not cover the member template ChangeStylesWithUndo, which is
// instantiated just for the callers here.
template class ButtonStyleLists<ButtonHeadStyle>;
template class ButtonStyleLists<ButtonHoleStyle>;

} // namespace Velira
