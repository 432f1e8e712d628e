/*
 * Connects topstitch styles with the stitches and materials they are made of and with the garment
 * lines that wear them. The garment list and its linked store share the style objects, and stored
 * line positions count visible styles in the list. Reading a garment appends its styles and may
 * leave repeats in the list, which DropRepeatedTopStitchStyles removes once the positions have
 * served. The collecting functions find the styles, lines and shapes that a change touches, and
 * the assigning ones put styles on the selection through the pattern editor.
 */
#include "engine/core/Services.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReAssignToNewTopStitchStyle.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace detail_topstitch_styles {

// Only the first five slots of a multi-stitch are sewn.
constexpr int kSlotCount = 5;

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item)
{
    // Items are compared by address, so an equal copy does not count as contained.
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Appends, in garment-list order and once each, the styles for which uses(multi-stitch) holds.
template <typename Uses>
void CollectStyles(std::vector<TopStitchStyleProperty*>& styles, Uses uses)
{
    const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList();
    if (list == nullptr)
        return;
    for (TopStitchStyleProperty* style : *list) {
        // A style without a multi-stitch uses nothing and is passed over, so the test can take a
        // reference.
        if (style != nullptr && style->stitchDefinition && uses(*style->stitchDefinition))
            styles.push_back(style);
    }
}

// The position of the style in the garment list, -1 for none.
int GarmentListPosition(const TopStitchStylePropertyLibrary& list, const TopStitchStyleProperty* style)
{
    if (style == nullptr)
        return -1;
    // The list reports a missing style with an unsigned marker, which becomes -1 here so that
    // callers can test for a negative position.
    const unsigned int index = list.IndexOf(style);
    return index == TopStitchStylePropertyLibrary::NotFound ? -1 : static_cast<int>(index);
}

// Stored style positions count the styles the user sees: the visible ones.
std::int32_t VisibleStyleCount(const TopStitchStylePropertyLibrary& list)
{
    return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), [](const TopStitchStyleProperty* style) {
        return style != nullptr && style->IsVisible();
    }));
}

// The scene's style, among the first sceneStyles entries of the list, that a style read from a
// garment repeats: shown, of the same name and with the same stitches as the file records them;
// null when there is none.
TopStitchStyleProperty* RepeatedSceneStyle(const TopStitchStylePropertyLibrary& list, std::size_t sceneStyles,
                                           const TopStitchStyleProperty& read)
{
    // The bound is the list's size before reading began. The list grows while a garment is read,
    // and without the bound two equal styles of one file would be merged with each other.
    for (std::size_t i = 0; i < std::min(sceneStyles, list.size()); ++i) {
        TopStitchStyleProperty* scene = list[i];
        if (scene == nullptr || !scene->IsVisible() || scene->name != read.name)
            continue;
        // Two styles that both lack stitches count as the same; if only one lacks them, they
        // differ.
        const bool sameStitches =
            scene->stitchDefinition != nullptr && read.stitchDefinition != nullptr
                ? MultiStitchProperty::HasSameStitches(*scene->stitchDefinition, *read.stitchDefinition)
                : scene->stitchDefinition == nullptr && read.stitchDefinition == nullptr;
        if (sameStitches)
            return scene;
    }
    return nullptr;
}

void ShowCorrupted()
{
    ShowMessage(QCoreApplication::translate("Library", "Failed to load. Corrupted file."));
}

} // namespace detail_topstitch_styles

using namespace detail_topstitch_styles;

// The three outputs run in parallel: entry i names the multi-stitch, the stitch in it and the slot
// it sits in. A multi-stitch with the material in slots 0 and 3 therefore appears twice. Only the
// current colorway's front material is compared.
void Library::FindStitchesUsingMaterial(const Material* material, std::vector<MultiStitchProperty*>& stitchSets,
                                        std::vector<StitchProperty*>& stitches, std::vector<int>& positions)
{
    const TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    if (list == nullptr)
        return;
    const int colorway = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    for (TopStitchStyleProperty* style : *list) {
        if (style == nullptr || !style->stitchDefinition)
            continue;
        MultiStitchProperty& stitchSet = *style->stitchDefinition;
        // The slot list may be shorter than five, so both limits are checked.
        for (int slot = 0; slot < kSlotCount && std::size_t(slot) < stitchSet.m_Stitches.size(); ++slot) {
            SewingStyleStitchProperty* stitch = stitchSet.m_Stitches[std::size_t(slot)];
            if (stitch == nullptr)
                continue;
            const Material2D* materials = stitch->GetMaterial2D(colorway);
            if (!vlAssert(materials != nullptr, __FILE__, __LINE__))
                continue;
            if (materials->m_Front == material) {
                stitchSets.push_back(&stitchSet);
                stitches.push_back(stitch);
                positions.push_back(slot);
            }
        }
    }
}

// One matching slot is enough, and the style is added once however many of its slots match.
void Library::CollectStylesUsingStitch(std::vector<StitchProperty*> stitches,
                                       std::vector<TopStitchStyleProperty*>& styles)
{
    CollectStyles(styles, [&stitches](const MultiStitchProperty& multi) {
        for (int k = 0; k < kSlotCount; ++k) {
            const StitchProperty* stitch = multi.GetStitchProperty(k);
            if (stitch != nullptr && Contains(stitches, stitch))
                return true;
        }
        return false;
    });
}

// The match is on the multi-stitch object itself: another one with the same stitches does not
// count.
void Library::CollectStylesUsingMultiStitch(std::vector<MultiStitchProperty*> multiStitches,
                                            std::vector<TopStitchStyleProperty*>& styles)
{
    CollectStyles(styles,
                  [&multiStitches](const MultiStitchProperty& multi) { return Contains(multiStitches, &multi); });
}

void Library::CollectStylesUsingPuckering(std::vector<PuckeringProperty*> puckerings,
                                          std::vector<TopStitchStyleProperty*>& styles)
{
    CollectStyles(styles, [&puckerings](const MultiStitchProperty& multi) {
        // The puckering list may hold fewer than five entries, and any beyond the fifth are
        // ignored.
        const std::size_t used = std::min<std::size_t>(kSlotCount, multi.m_Puckerings.size());
        for (std::size_t k = 0; k < used; ++k) {
            if (multi.m_Puckerings[k] != nullptr && Contains(puckerings, multi.m_Puckerings[k]))
                return true;
        }
        return false;
    });
}

// Lines come from three places: the piece's own thick lines, those kept with its outline, and
// those of its internal shapes. Without a pattern editor nothing is added.
void Library::CollectLinesUsingTopStitchStyles(std::vector<TopStitchStyleProperty*> styles,
                                               std::vector<ThickParametricLine*>& lines)
{
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return;
    // Lines already in the caller's vector are skipped as well, so several calls can gather into
    // one vector without repeats.
    const auto take = [&](const auto& candidates) {
        for (ThickParametricLine* line : candidates) {
            if (line != nullptr && line->style != nullptr && Contains(styles, line->style) && !Contains(lines, line))
                lines.push_back(line);
        }
    };
    for (const Pattern* pattern : editor->GetPatterns()) {
        if (pattern == nullptr)
            continue;
        take(pattern->thickLines);
        // The topstitches the piece keeps with its outline.
        take(pattern->m_ThickLineList);
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                take(shape->m_ThickLineList);
        }
    }
}

void Library::CollectSeamLineStitchPairsUsingTopStitchStyles(std::vector<TopStitchStyleProperty*> styles,
                                                             std::vector<SeamLineStitchPair*>& pairs)
{
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    // With no editor there is no pair list either, so the one null test below covers both cases.
    const SeamLinePairList* seamLinePairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
    if (seamLinePairs == nullptr)
        return;
    for (const SeamLinePair* seamLinePair : *seamLinePairs) {
        if (seamLinePair == nullptr)
            continue;
        for (SeamLineStitchPair* pair : seamLinePair->stitches) {
            if (pair == nullptr)
                continue;
            if (!vlAssert(pair->lines[0] != nullptr, __FILE__, __LINE__))
                continue;
            // The first line speaks for the pair; the second line's style is not looked at.
            if (pair->lines[0]->style != nullptr && Contains(styles, pair->lines[0]->style))
                pairs.push_back(pair);
        }
    }
}

// Lines and seam-line stitch pairs are collected separately, since a line is rebuilt directly and
// a pair through its shared style.
void Library::RefreshLinesOfTopStitchStyles(std::vector<TopStitchStyleProperty*> styles, bool force)
{
    std::vector<ThickParametricLine*> lines;
    CollectLinesUsingTopStitchStyles(styles, lines);
    for (ThickParametricLine* line : lines)
        line->UpdateStitches(force, true);
    std::vector<SeamLineStitchPair*> pairs;
    // The styles are given away only here, at their last use; moving them into the first call
    // would leave this one with an empty list.
    CollectSeamLineStitchPairsUsingTopStitchStyles(std::move(styles), pairs);
    // Sharing the style between the pair's two lines again rebuilds both.
    for (SeamLineStitchPair* pair : pairs)
        pair->ShareStitchProperty(true);
    // The page shows what its rows edit as it now is, whether they differ among the targets too.
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshPropertyWidget();
}

void Library::RegenerateAllTopStitches()
{
    // The full refresh is a method of Editor2D, not reached through the link interface, hence the
    // cast. If the registered editor is of another type, only the property page is refreshed.
    if (auto* editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>()))
        editor->RefreshAllStitchLines(false);
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshPropertyWidget();
}

// Each shape is found once, in the order its first line comes. Repeats are checked among this
// call's shapes only, so a shape the caller's vector already held can appear in it again.
void Library::CollectShapesOfLines(std::vector<ThickParametricLine*> lines, std::vector<Shape2D*>& shapes)
{
    std::vector<Shape2D*> found;
    for (const ThickParametricLine* line : lines) {
        if (line != nullptr && line->shape != nullptr && !Contains(found, line->shape))
            found.push_back(line->shape);
    }
    shapes.insert(shapes.end(), found.begin(), found.end());
}

void Library::CollectShapesOfSeamLineStitchPairs(std::vector<SeamLineStitchPair*> pairs, std::vector<Shape2D*>& shapes)
{
    std::vector<ThickParametricLine*> lines;
    for (const SeamLineStitchPair* pair : pairs) {
        if (pair == nullptr)
            continue;
        // Both lines of the pair count, because they may lie on different shapes. An empty line is
        // passed on too, as CollectShapesOfLines skips nulls.
        for (const auto& line : pair->lines)
            lines.push_back(line.get());
    }
    CollectShapesOfLines(std::move(lines), shapes);
}

TopStitchStyleProperty* Library::GetTopStitchStyleByListIndex(int index)
{
    const TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    return list != nullptr ? list->VisibleStyleAt(index) : nullptr;
}

// Turns a position in the garment list into one among the visible styles by taking off the hidden
// entries up to it. In a list of A, hidden B, C and D, style D stands at position 3 with one
// hidden entry, so its index is 2. A null style, or one not in the list, gives -1.
int Library::GetTopStitchStyleListIndex(const TopStitchStyleProperty* style)
{
    const TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    if (!vlAssert(list != nullptr, __FILE__, __LINE__))
        return -1;
    const int position = GarmentListPosition(*list, style);
    if (position < 0)
        return -1;
    int hidden = 0;
    for (int i = 0; i <= position; ++i) {
        const TopStitchStyleProperty* entry = (*list)[std::size_t(i)];
        if (entry == nullptr || !entry->IsVisible())
            ++hidden;
    }
    return position - hidden;
}

void Library::WriteTopStitchStyles(FILE* file)
{
    std::vector<TopStitchStyleProperty*> saved;
    if (TopStitchStylePropertyLibrary* list = GetTopStitchStyleList()) {
        // The flags are brought up to date first, because the filter below decides by them what is
        // saved.
        list->UpdateUsed2Flags();
        for (TopStitchStyleProperty* style : *list) {
            if (style != nullptr && style->IsVisible() && style->IsUsed2())
                saved.push_back(style);
        }
    }
    // The count precedes the records, which is why the styles are gathered before anything is
    // written.
    BinaryRecord::Write(file, qint32(saved.size()));
    for (const TopStitchStyleProperty* style : saved)
        style->WriteBinary(file);
}

// The output vector gets one entry for each record read, in file order, with a repeated style
// given as the scene's own object. After a damaged record the result is false, but the styles read
// before it stay in the list and the output.
bool Library::ReadTopStitchStyles(FILE* file, const QString& folder, unsigned int version,
                                  std::vector<TopStitchStyleProperty*>& styles, bool merge)
{
    // Before the start-up step has made the list, a garment's styles still need one to go to.
    TopStitchStylePropertyLibrary* list = &ProvideTopStitchStyleList();
    // New styles go to the store as well as the list, so nothing can be read without a linked
    // store.
    if (!vlAssert(list->linkedLibrary != nullptr, __FILE__, __LINE__))
        return false;
    qint32 count = 0;
    // Every style is at least its name's byte count.
    if (!BinaryRecord::Read(file, count) || count < 0 || !BinaryRecord::Fits(file, quint64(count), 4)) {
        ShowCorrupted();
        return false;
    }
    // The garment list and the store hold the same styles: the store is what the style panel
    // offers, the list what lines and the writer use. An opened garment's styles join the scene's
    // (those the open's reset kept), after them; those that are the scene's own stand in their place
    // for as long as the lines are read.
    if (!merge) {
        // Only the list is emptied and refilled; the store and the style objects stay as they are.
        list->clear();
        for (TopStitchStyleProperty* style : *list->linkedLibrary) {
            if (style != nullptr)
                list->push_back(style);
        }
    }
    list->UnselectAll();
    // Every style of the block is kept, after the styles the list shows, where the lines' stored
    // positions find them. (A first style without a preset used to give way to the scene's first
    // style, which is another style, and its lines took that one.)
    GetState().topStitchStyleIndexBase = VisibleStyleCount(*list);
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // This size counts hidden entries too, unlike the index base above. With five entries of which
    // one is hidden, the base is 4 and the search for repeats covers all 5.
    const std::size_t sceneStyles = list->size();
    bool sound = true;
    for (qint32 i = 0; i < count; ++i) {
        auto style = std::make_unique<TopStitchStyleProperty>();
        if (!style->ReadBinary(file, folder, version)) {
            ShowCorrupted();
            sound = false;
            // Reading stops here, since a failed record leaves no known place where the next one
            // starts.
            break;
        }
        // A garment saved from this scene brings the styles it took from it (the shipped ones, say):
        // opening it keeps them once, with its lines on them.
        if (TopStitchStyleProperty* repeated = merge ? nullptr : RepeatedSceneStyle(*list, sceneStyles, *style)) {
            // The scene's style is listed a second time so that every record takes up a position
            // and the stored ones still fit. It is not added to the store, which holds it already,
            // and the copy just read is freed with its unique_ptr.
            styles.push_back(repeated);
            list->push_back(repeated);
            continue;
        }
        // From here on the list and the store both hold the plain pointer to this one object.
        TopStitchStyleProperty* added = style.release();
        styles.push_back(added);
        list->push_back(added);
        list->linkedLibrary->push_back(added);
    }
    // The panel is reloaded after a failure too, because the styles read before it remain.
    if (frame != nullptr) {
        frame->ReloadTopStitchStyleList();
        frame->RefreshPropertyPage();
    }
    return sound;
}

// Keeps the first appearance of each style: A, B, C, A, D becomes A, B, C, D. D moves from
// position 4 to 3, so this has to wait until the lines have looked up their stored positions.
void Library::DropRepeatedTopStitchStyles()
{
    TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    if (list == nullptr)
        return;
    // The result is gathered in a separate vector, since the list cannot be refilled from itself
    // while it is walked.
    std::vector<TopStitchStyleProperty*> once;
    for (TopStitchStyleProperty* style : *list)
        if (!Contains(once, style))
            once.push_back(style);
    // Equal sizes mean nothing was repeated, and the panel is then left alone.
    if (once.size() == list->size())
        return;
    list->assign(once.begin(), once.end());
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ReloadTopStitchStyleList();
}

// Makes a new style and puts it on the selected lines or, when no thick line is selected, on the
// selected seam-line stitches. The old state is recorded before each change, because the undo
// record needs the list, the selection, the current style and the positions as they were.
void Library::AssignSelectionToNewTopStitchStyle()
{
    if (!vlAssert(Services::Get<IPatternEditorLink>() != nullptr, __FILE__, __LINE__))
        return;
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    if (!vlAssert(editor != nullptr && list != nullptr, __FILE__, __LINE__))
        return;
    // This is a copy of the list's pointers, taken before AddNewElement extends the list.
    std::vector<TopStitchStyleProperty*> listBefore = *list;
    SelectionList before;
    CollectSelectedElements(before);

    std::vector<SeamLineStitchPair*> selectedPairs;
    // The targets are read before DeselectAll, which would leave nothing to find.
    editor->CollectSelectedSeamLineStitches(selectedPairs);
    std::vector<ParametricLine*> selectedLines;
    editor->CollectSelectedThickLines(selectedLines);
    if (selectedPairs.empty() && selectedLines.empty())
        return;
    DeselectAll();

    std::vector<ThickParametricLine*> lines;
    std::vector<SeamLineStitchPair*> pairs;
    // Entry i belongs to target i, whether that is a line or a pair; -1 stands for a target that
    // had no style.
    std::vector<int> oldPositions;
    for (ParametricLine* candidate : selectedLines) {
        if (auto* line = dynamic_cast<ThickParametricLine*>(candidate)) {
            lines.push_back(line);
            oldPositions.push_back(line->style != nullptr ? GetTopStitchStyleListIndex(line->style) : -1);
        }
    }
    // Pairs are considered only when no thick line was taken, so at most one of the two target
    // lists is filled.
    if (lines.empty()) {
        for (SeamLineStitchPair* pair : selectedPairs) {
            if (!vlAssert(pair->lines[0] != nullptr, __FILE__, __LINE__))
                continue;
            pairs.push_back(pair);
            const TopStitchStyleProperty* old = pair->lines[0]->style;
            oldPositions.push_back(old != nullptr ? GetTopStitchStyleListIndex(old) : -1);
        }
    }

    // Read before the new style is added, because the same call further down is expected to give
    // the new one.
    TopStitchStyleProperty* currentBefore = list->GetFixedElement();
    std::vector<TopStitchStyleProperty*> added;
    list->AddNewElement(added);
    SelectionList styleSelection;
    list->GetSelection(styleSelection);
    for (TopStitchStyleProperty* style : added)
        style->UpdatePreview();

    TopStitchStyleProperty* style = list->GetFixedElement();
    // If the list names no current style, its first one is used.
    if (style == nullptr && !list->empty())
        style = list->front();
    if (style == nullptr)
        return;
    // Looked up only now that the new style is in the list. Every target gets the same value,
    // repeated so that the new positions match the old ones entry by entry.
    const int newPosition = GetTopStitchStyleListIndex(style);
    std::vector<int> newPositions;
    for (ThickParametricLine* line : lines) {
        editor->AssignTopStitchStyleToLine(style, line, false, false);
        newPositions.push_back(newPosition);
    }
    for (SeamLineStitchPair* pair : pairs) {
        editor->AssignTopStitchStyleToSeamLineStitch(style, pair, false, false);
        newPositions.push_back(newPosition);
    }
    // The materials are updated once, after all the assignments. As only one kind of target is
    // filled, a single undo record then covers the whole command.
    UpdateColorwayStitchMaterials();
    if (!lines.empty())
        editor->PushBackUndoStack(std::make_unique<UnReAssignToNewTopStitchStyle>(
            dynamic_cast<Editor2D*>(editor), std::move(listBefore), style, std::move(oldPositions),
            std::move(newPositions), std::move(lines), std::move(before), std::move(styleSelection), currentBefore));
    else if (!pairs.empty())
        editor->PushBackUndoStack(std::make_unique<UnReAssignToNewTopStitchStyle>(
            dynamic_cast<Editor2D*>(editor), std::move(listBefore), style, std::move(oldPositions),
            std::move(newPositions), std::move(pairs), std::move(before), std::move(styleSelection), currentBefore));
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ScrollTopStitchStyleListToEnd();
}

// Handles topstitch styles only; a drop of any other element type is ignored. Unlike the command
// that makes a new style, it serves selected lines and selected seam-line stitches together.
void Library::AssignTopStitchStyleToSelection(int elementType, Element* element)
{
    if (elementType != ElementType::TopStitchStyleProperty)
        return;
    auto* style = dynamic_cast<TopStitchStyleProperty*>(element);
    if (!vlAssert(Services::Get<IPatternEditorLink>() != nullptr, __FILE__, __LINE__))
        return;
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return;
    SelectionList selection;
    CollectSelectedElements(selection);
    std::vector<ThickParametricLine*> lines;
    std::vector<SeamLineStitchPair*> pairs;
    // The selection is sorted into two lists first, and the assignments follow when the walk is
    // over.
    for (const SelectedElement& entry : selection) {
        Element* selected = entry.GetElement();
        // A seam-line stitch is reached through its pair.
        if (auto* line = dynamic_cast<ThickParametricLine*>(selected);
            line != nullptr && dynamic_cast<SeamLineStitch*>(line) == nullptr)
            lines.push_back(line);
        else if (auto* pair = dynamic_cast<SeamLineStitchPair*>(selected))
            pairs.push_back(pair);
    }
    if (!lines.empty())
        editor->AssignTopStitchStyleToLines(style, lines, false, true);
    if (!pairs.empty())
        editor->AssignTopStitchStyleToSeamLineStitches(style, pairs, false, true);
}

// Gives the list's first style the stitches of a library preset, chosen by how many presets there
// are and whether the style has a multi-stitch yet. Without a list, a first style or any preset,
// only the panel is refreshed.
void Library::ResetDefaultTopStitchStyle()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshTopStitchStyleList();
    TopStitchStylePropertyLibrary* list = GetTopStitchStyleList();
    IStitchPresetLibrary* presets = Services::Get<IStitchPresetLibrary>();
    if (list == nullptr || list->empty() || list->front() == nullptr || presets == nullptr ||
        presets->GetMultiStitchPresetCount() <= 0)
        return;
    TopStitchStyleProperty* first = list->front();
    if (first->stitchDefinition && presets->GetMultiStitchPresetCount() >= 2) {
        if (const MultiStitchProperty* preset = presets->GetMultiStitchProperty(1)) {
            // The preset is copied into the style's own multi-stitch, so the object stays the same
            // for whoever points to it, and later edits of the style do not reach the preset.
            first->stitchDefinition->Assign(*preset);
            first->stitchDefinition->presetIndex = 2;
        }
    } else {
        // Assign needs an object to fill, so a style that had no multi-stitch gets an empty one
        // first.
        if (!first->stitchDefinition)
            first->stitchDefinition = std::make_unique<MultiStitchProperty>();
        if (const MultiStitchProperty* preset = presets->GetMultiStitchProperty(0)) {
            first->stitchDefinition->Assign(*preset);
            first->stitchDefinition->presetIndex = 0;
        }
    }
    // The preview is drawn last, from the stitches just assigned.
    first->UpdatePreview();
}

} // namespace Velira
