#include "engine/editor/PatternEditor.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReFunctionCloth.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/view/View3DBase.h"
#include "engine/view/ViewRedraw.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtAlgorithms>

#include <algorithm>
#include <memory>

namespace Velira {

namespace {

// The node the pieces of one item block hang under while the block is read: seam lines find their
// pieces by position among its children. The pieces leave it before it goes.
struct ReadingNode : Transformer2D
{
    ReadingNode() { type = ElementType::PatternEditor; }
    ~ReadingNode() override
    {
        while (!children.empty())
            children.front()->DetachFromParent();
    }
};

// A pattern list that only lends its pointers: it neither counts nor deletes them.
struct BorrowedPatternList : PatternList
{
    ~BorrowedPatternList() override { clear(); }
};

// Takes the pieces of a damaged item block out again, giving back the reference the reading list
// took on each; the library deletes the ones nobody holds.
void DropReadPieces(PatternList& pieces)
{
    for (Pattern* piece : pieces) {
        piece->DetachFromParent();
        piece->MinusRefer();
    }
    pieces.clear();
    Library::PurgeUnreferencedElements();
}

// Streams that name the pieces' fabrics by their place in the fabric block, and those whose fabric
// records still carry the pieces' pressure.
constexpr unsigned int kFirstFabricIndexVersion = 202;
constexpr unsigned int kLastFabricIndexVersion = 210;
constexpr unsigned int kLastFabricPressureVersion = 206;
// The first file versions of the item block's later lists.
constexpr unsigned int kPipingVersion = 235;
constexpr unsigned int kBastingVersion = 237;
constexpr unsigned int kPlaceholderShapeVersion = 240;
constexpr unsigned int kLastPlaceholderShapeVersion = 262;
constexpr unsigned int kButtonFasteningVersion = 243;
constexpr unsigned int kUvGuideVersion = 264;

// The basting kinds of the item block.
constexpr qint32 kTackKind = 0;
constexpr qint32 kTackOnAvatarKind = 1;

// The buttons and buttonholes of the pieces in the order the pattern block holds them: the buttons
// are pieces, the buttonholes graphics of pieces. A fastened pair names its two halves by their
// positions here.
void CollectButtons(const std::vector<Pattern*>& pieces, std::vector<ButtonHead*>& buttons,
                    std::vector<ButtonHole*>& buttonHoles)
{
    for (Pattern* piece : pieces) {
        if (piece == nullptr)
            continue;
        if (auto* button = dynamic_cast<ButtonHead*>(piece))
            buttons.push_back(button);
        for (FabricShape2D* graphic : piece->PrintTextures) {
            if (auto* buttonHole = dynamic_cast<ButtonHole*>(graphic))
                buttonHoles.push_back(buttonHole);
        }
    }
}

// A count the stream can hold: records of at least recordBytes each.
bool ReadCount(FILE* stream, quint64 recordBytes, qint32& count)
{
    return BinaryRecord::Read(stream, count) && count >= 0 && BinaryRecord::Fits(stream, quint64(count), recordBytes);
}

template <typename T>
qint32 CountOf(const std::vector<T*>& items)
{
    return static_cast<qint32>(
        std::count_if(items.begin(), items.end(), [](const T* item) { return item != nullptr; }));
}

// Deletes the pipings, bastings and button pairs of the lists and empties them.
void DeleteTrims(std::vector<Piping*>& pipings, std::vector<Basting*>& bastings,
                 std::vector<ButtonArbiter*>& buttonArbiters)
{
    qDeleteAll(pipings);
    pipings.clear();
    qDeleteAll(bastings);
    bastings.clear();
    qDeleteAll(buttonArbiters);
    buttonArbiters.clear();
}

// What one item block brought besides its pieces and seam-line pairs, owned until the editor takes
// it: a damaged block deletes what was read of it.
struct ReadItems
{
    ReadItems() = default;
    ReadItems(const ReadItems&) = delete;
    ReadItems& operator=(const ReadItems&) = delete;
    ~ReadItems() { Delete(); }

    void Delete() { DeleteTrims(pipings, bastings, buttonArbiters); }

    std::vector<Piping*> pipings;
    std::vector<Basting*> bastings;
    std::vector<ButtonArbiter*> buttonArbiters;
};

// Gives back the reference the library took on each seam-line pair of a damaged item block; the
// library deletes the ones nobody holds.
void DropReadPairs(SeamLinePairList& pairs)
{
    for (SeamLinePair* pair : pairs) {
        if (pair != nullptr)
            pair->MinusRefer();
    }
    pairs.clear();
}

} // namespace

void PatternEditor::DeleteGarmentLists()
{
    DeleteTrims(pipings, bastings, buttonArbiters);
    subLayers.clear();
}

void PatternEditor::MakeCurrent(PatternEditor* editor)
{
    Library::SetPatternEditor(editor);
    Services::Set<IPatternEditorContext>(editor);
    Services::Set<IPatternEditorLink>(editor);
    Services::Set<PatternEditorPieces>(editor);
    Services::Set<BugReportDetailsWriter>(editor != nullptr ? &PrintLibraryEditorUndoStack : nullptr);
}

void PatternEditor::RefreshAvatarDisplay()
{
    Avatar& avatar = Avatar::Instance();
    if (const Transformer3D* avatarNode = avatar.GetAvatarNode(); avatarNode != nullptr && avatarNode->jointMarker) {
        avatar.SetSkeletonVisible(false);
        avatar.SetSkeletonVisible(true);
    }
    MainFrameBase* frame = GetMainFrame();
    if (frame != nullptr && frame->GetView2D() != nullptr)
        frame->GetView2D()->Redraw();
    // The joints moved with the avatar: a gizmo on a picked joint goes where the joint now is.
    FollowSelectionIn3D(frame);
}

void PatternEditor::PushBackUndoStack(std::unique_ptr<UnReFunction> record)
{
    if (record == nullptr)
        return;
    PushRecord(std::move(record));
    const int level = GetSyncLevel(false, curStackPos);
    if (!MayRemakeRecordedCloth(level)) {
        // The pieces go back as they were; the cloth, which the step never reached, stays with its
        // recording, and the step leaves nothing to undo or redo.
        Editor2D::ApplyUndo(*undoStack[static_cast<std::size_t>(curStackPos)]);
        undoStack.erase(undoStack.begin() + curStackPos);
        --curStackPos;
        ClearModificationLevels(false);
        ResetInteraction();
        ReportStep(UndoStep::Pushed);
        return;
    }
    if (!SynchronizeWith3D(false)) {
        // The edit cannot reach the cloth: it is taken back and stays as the redo tail.
        Undo();
        return;
    }
    if (level >= 4)
        if (AutosaveFunction autosave = Services::Get<AutosaveFunction>())
            autosave();
    // The windows follow once the pieces have their new meshes: a page that reads its rows from the
    // meshes shows the change, not what was there before it.
    ReportStep(UndoStep::Pushed);
}

void PatternEditor::Undo()
{
    if (curStackPos >= 0 && curStackPos < static_cast<int>(undoStack.size()) && !m_IsDragging && !m_IsPanning &&
        !m_IsPopupPending) {
        // The level ApplyUndo synchronises at.
        const bool full = curStackPos == 0 || undoStack[static_cast<std::size_t>(curStackPos) - 1]->m_FullSync;
        if (!MayRemakeRecordedCloth(GetSyncLevel(full, curStackPos)))
            return;
    }
    Editor2D::Undo();
}

void PatternEditor::Redo()
{
    if (CanRedo() && !m_IsDragging && !m_IsPanning && !m_IsPopupPending) {
        const UnReFunction& next = *undoStack[static_cast<std::size_t>(curStackPos) + 1];
        if (!MayRemakeRecordedCloth(GetSyncLevel(next.m_FullSync, curStackPos + 1)))
            return;
    }
    Editor2D::Redo();
}

bool PatternEditor::MayRemakeRecordedCloth(int level) const
{
    if (level < 5 || !Library::GetMainTimeLine().HasClothAnimation())
        return true;
    if (ShowMessageBox(QCoreApplication::translate(
                           "PatternEditor", "This step makes the garment's cloth anew, which deletes its recorded "
                                            "animation; Undo does not bring the recording back. Do you want to "
                                            "continue?"),
                       MessageBoxType::YesNo) != MessageBoxResult::Yes)
        return false;
    // The cloth made anew starts from the one shown, which past the recording's end is its last
    // frame where the body stood then; with the recording gone nothing would show it elsewhere.
    Library::CarryRecordedClothToTheClock();
    return true;
}

void PatternEditor::ApplyUndo(UnReFunction& record)
{
    Editor2D::ApplyUndo(record);
    // The scale anchor goes back with the pivot that a garment record gives back.
    if (dynamic_cast<UnReFunctionCloth*>(&record) != nullptr)
        m_ScaleAnchor = m_TransformBox.m_Pivot;
    // Undoing the bottom record, or down to a record that was synchronised fully, brings back a
    // state the incremental levels cannot describe.
    const bool full = curStackPos <= 0 || undoStack[static_cast<std::size_t>(curStackPos) - 1]->m_FullSync;
    SynchronizeWith3D(full);
    ResetInteraction();
}

void PatternEditor::ApplyRedo(UnReFunction& record)
{
    Editor2D::ApplyRedo(record);
    if (dynamic_cast<UnReFunctionCloth*>(&record) != nullptr)
        m_ScaleAnchor = m_TransformBox.m_Pivot;
    SynchronizeWith3D(record.m_FullSync);
    ResetInteraction();
}

int PatternEditor::GetSyncLevel(bool full, int index) const
{
    const bool valid = index >= 0 && index < static_cast<int>(undoStack.size());
    const int level = valid ? undoStack[static_cast<std::size_t>(index)]->GetSyncLevel() : 0;
    return full ? std::max(m_DeferredSyncLevel, level) : level;
}

namespace {

// A piping's strip is as long as the path it runs along (the seam rebuild measures it again): a
// piece reshaped at the seam level reshapes the strips along it, whose seams onto the piece are then
// rebuilt on both sides together.
void MarkStripsAlongChangedPatterns(const std::vector<Piping*>& pipings)
{
    for (Piping* piping : pipings) {
        if (piping == nullptr || piping->pipingPattern == nullptr)
            continue;
        const bool alongChanged =
            std::any_of(piping->lines.begin(), piping->lines.end(), [](const ParametricLine* line) {
                const Pattern* under = line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
                return under != nullptr && under->m_ModificationLevel >= 5;
            });
        if (alongChanged)
            piping->pipingPattern->MarkModified(5);
    }
}

} // namespace

bool PatternEditor::SynchronizeWith3D(bool full)
{
    const bool valid = curStackPos >= 0 && curStackPos < static_cast<int>(undoStack.size());
    UnReFunction* current = valid ? undoStack[static_cast<std::size_t>(curStackPos)].get() : nullptr;
    if (full && current != nullptr)
        current->m_FullSync = true;
    int level = GetSyncLevel(full, curStackPos);
    if (!full)
        m_DeferredSyncLevel = std::max(m_DeferredSyncLevel, level);
    if (level < 3) {
        ClearModificationLevels(full);
        m_ClothInLine = true;
        return true;
    }
    m_ClothInLine = false;

    // The full form holds the simulation under a progress of its own. The incremental form opens
    // none, and so closes none either: a push made inside someone else's progress leaves it open.
    if (full)
        VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(QCoreApplication::translate("PatternEditor", "Synchronization: Start"), 20);
    if (current != nullptr)
        current->MarkShapesModified();
    level = GetSyncLevel(full, curStackPos);
    if (level >= 5)
        MarkStripsAlongChangedPatterns(pipings);

    PatternList changed;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && (full || pattern->m_ModificationLevel >= 4))
            changed.push_back(pattern);
    }
    ClothController* cloth = Library::GetClothController();
    MainFrameBase* frame = GetMainFrame();
    if (level == 3 && cloth != nullptr) {
        cloth->subLayers = subLayers;
        cloth->ApplySubLayers();
    }
    if (level == 4) {
        for (Pattern* pattern : changed)
            pattern->BuildTriangleSearchGrid();
        if (cloth != nullptr)
            cloth->RefreshPatternIndices();
        for (Pattern* pattern : changed)
            pattern->UpdateThickRegionMeshes();
        if (cloth != nullptr) {
            // The controller rebuilds the render shapes of its own patterns only.
            PatternList shown;
            for (Pattern* pattern : changed) {
                if (cloth->patterns.Contains(pattern))
                    shown.push_back(pattern);
            }
            // With the render folds applied: an edit at this level (a graphic added, a colour) leaves
            // an internal line's fold as it was, and a crease whose Fold Rendering box stays ticked
            // must not be smoothed away by it.
            if (cloth->clothNode != nullptr)
                cloth->SyncRenderShapes(true, shown, cloth->clothNode);
            if (frame != nullptr)
                frame->RefreshObjectBrowserForSelection();
        }
    }
    if (level >= 5) {
        std::vector<Pattern*> rebuilt;
        SeamLinePairList pairs;
        if (full) {
            rebuilt.assign(patterns.begin(), patterns.end());
            pairs.assign(seamLinePairs.begin(), seamLinePairs.end());
        } else {
            for (Pattern* pattern : patterns) {
                if (pattern != nullptr && pattern->m_ModificationLevel >= 5)
                    rebuilt.push_back(pattern);
            }
            CollectChangedSeamLinePairs(pairs);
        }
        bool unmatched = false;
        bool seamsRebuilt = RebuildSeamLinePairs(full, rebuilt, pairs, full ? nullptr : &unmatched);
        if (!seamsRebuilt && unmatched) {
            // The changed side of a seam cannot be met to its unchanged side alone: that side keeps
            // no segments (a piece opened from a file) or was cut where the other side's pieces
            // meet (a side running past its outline's start). The whole garment is rebuilt, so
            // that no seam falls out of the sewing and an undo or redo comes back to the state
            // the whole rebuild accepted when the edit was made.
            rebuilt.assign(patterns.begin(), patterns.end());
            pairs.assign(seamLinePairs.begin(), seamLinePairs.end());
            seamsRebuilt = RebuildSeamLinePairs(true, rebuilt, pairs);
            if (seamsRebuilt && current != nullptr)
                current->m_FullSync = true;
        }
        if (!seamsRebuilt) {
            if (full)
                VLProgressManager::EndProgress();
            return false;
        }
        VLProgressManager::SetProgress(QCoreApplication::translate("PatternEditor", "Synchronization: Recreate Cloth"),
                                       70);
        // The new cloth has no render shape of the old one's: every pattern gets its own again.
        if (View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr) {
            PatternList shown;
            shown.assign(patterns.begin(), patterns.end());
            view->RecreateCloth(*this, shown);
        }
    }
    VLProgressManager::SetProgress(QCoreApplication::translate("PatternEditor", "Synchronization: Complete"), 90);
    if (full)
        VLProgressManager::EndProgress();
    // The strips along reshaped pieces are wrapped around their paths again; the cloth may be a new
    // one by now.
    if (level >= 5) {
        if (ClothController* rebuilt = Library::GetClothController())
            rebuilt->SyncPipings();
    }

    ClearModificationLevels(full);
    // Pieces, fabrics and the render data nobody holds any more go; the style lists stay, as the
    // garment's lines keep their styles without counting.
    Library::PurgeUnreferencedElements(false);
    if (frame != nullptr) {
        if (View2DBase* view2D = frame->GetView2D())
            view2D->Redraw();
        if (View3DBase* view3D = frame->GetView3D())
            view3D->Redraw(false);
    }
    m_ClothInLine = true;
    return true;
}

bool PatternEditor::IsClothInLine() const
{
    if (!m_ClothInLine)
        return false;
    const auto changed = [](const auto& shapes) {
        return std::any_of(shapes.begin(), shapes.end(),
                           [](const auto* shape) { return shape != nullptr && shape->m_ModificationLevel > 0; });
    };
    return std::none_of(patterns.begin(), patterns.end(), [&](const Pattern* pattern) {
        return pattern != nullptr && (pattern->m_ModificationLevel > 0 || changed(pattern->InternalShapes) ||
                                      changed(pattern->PrintTextures));
    });
}

void PatternEditor::SynchronizePendingWith3D()
{
    // A full synchronisation at the level of the current record would rebuild the cloth that
    // record made already, and the rebuilt one has no recording, no simulation state and no picks.
    if (!IsClothInLine())
        SynchronizeWith3D(true);
}

void PatternEditor::CollectChangedSeamLinePairs(SeamLinePairList& pairs) const
{
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            const Pattern* pattern = line->shape != nullptr ? line->shape->GetPattern() : nullptr;
            if (pattern != nullptr && pattern->m_ModificationLevel > 4) {
                pairs.push_back(pair);
                break;
            }
        }
    }
}

void PatternEditor::ClearModificationLevels(bool full)
{
    if (full)
        m_DeferredSyncLevel = 0;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        pattern->m_ModificationLevel = 0;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shape->m_ModificationLevel = 0;
        }
        for (FabricShape2D* texture : pattern->PrintTextures) {
            if (texture != nullptr)
                texture->m_ModificationLevel = 0;
        }
    }
}

void PatternEditor::RefreshAllStitchLines(bool /*force*/)
{
    const auto rebuild = [](const Shape2D& shape) {
        for (ThickParametricLine* line : shape.m_ThickLineList) {
            if (line != nullptr)
                line->UpdateStitches(true, true);
        }
    };
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        rebuild(*pattern);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                rebuild(*shape);
        }
    }
    // Each seam-line stitch shares its style between its two lines again, which rebuilds them.
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch != nullptr)
                stitch->ShareStitchProperty(true);
        }
    }
}

void PatternEditor::UpdateButtonFastening()
{
    std::vector<ButtonHead*> buttons;
    std::vector<ButtonHole*> holes;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (auto* button = dynamic_cast<ButtonHead*>(pattern)) {
            button->fastened = false;
            buttons.push_back(button);
        }
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic)) {
                hole->fastened = false;
                holes.push_back(hole);
            }
        }
    }
    for (ButtonArbiter* arbiter : buttonArbiters) {
        if (arbiter == nullptr)
            continue;
        if (arbiter->head != nullptr)
            arbiter->head->fastened = true;
        if (arbiter->hole != nullptr)
            arbiter->hole->fastened = true;
    }
    // A fastened button leaves its anchor to the pair, an unfastened one ties itself again.
    for (ButtonHead* button : buttons)
        button->RebuildTacks();
    for (ButtonHole* hole : holes)
        hole->RebuildTacks();
    // The 3D window draws the pairs the cloth holds: they are the editor's from now on, not from the
    // cloth's next rebuild, so that an unfastened pair's line goes and a fastened one's shows.
    if (ClothController* cloth = Library::GetClothController())
        cloth->buttonArbiters = buttonArbiters;
}

void PatternEditor::RecordSeamFoldValues(const std::vector<SeamLinePair*>& pairs, const std::vector<float>& oldValues)
{
    if (pairs.empty() || pairs.size() != oldValues.size() ||
        std::find(pairs.begin(), pairs.end(), nullptr) != pairs.end())
        return;
    // The values reach the solver through the setter: nothing is rebuilt.
    PushBackUndoStack(std::make_unique<UnReSetParameter<SeamLinePair, float>>(
        this, pairs, oldValues, [](const SeamLinePair& pair) { return pair.foldValue; },
        [](SeamLinePair& pair, float value) { pair.SetFoldValue(value); }, 0));
}

void PatternEditor::UpdatePickCenterIn3D()
{
    FollowSelectionIn3D(GetMainFrame());
}

void PatternEditor::GiveGizmoBackIn3D()
{
    Velira::GiveGizmoBackIn3D(GetMainFrame());
}

void PatternEditor::UpdateView3D()
{
    MainFrameBase* frame = GetMainFrame();
    if (View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr)
        view->RevalidatePick();
}

void PatternEditor::SwapClothItems(ClothItems& items)
{
    std::swap(patterns, static_cast<std::vector<Pattern*>&>(items.patterns));
    std::swap(seamLinePairs, items.seamLinePairs);
    std::swap(pipings, items.pipings);
    std::swap(bastings, items.bastings);
    std::swap(subLayers, items.subLayers);
    std::swap(buttonArbiters, items.buttonArbiters);
}

namespace {

// The editor as a garment read beside the work found it.
struct EditorReadMark final : IPatternEditorLink::ReadMark
{
    std::size_t patterns = 0;
    std::size_t seamLinePairs = 0;
    std::size_t pipings = 0;
    std::size_t bastings = 0;
    std::size_t subLayers = 0;
    std::size_t buttonArbiters = 0;
    QStringList sizeNames;
    int currentSize = 0;
    int seamColourCounter = 0;
    BoundingRectangle uvGuideBox;
    bool uvGuideSelectable = false;
};

// The entries of the list past its first count, taken off it (newest last).
template <typename List>
auto TakeTail(List& list, std::size_t count)
{
    std::vector<typename List::value_type> tail;
    if (list.size() > count) {
        tail.assign(list.begin() + std::ptrdiff_t(count), list.end());
        list.erase(list.begin() + std::ptrdiff_t(count), list.end());
    }
    return tail;
}

} // namespace

std::unique_ptr<IPatternEditorLink::ReadMark> PatternEditor::MarkBeforeRead() const
{
    auto mark = std::make_unique<EditorReadMark>();
    mark->patterns = patterns.size();
    mark->seamLinePairs = seamLinePairs.size();
    mark->pipings = pipings.size();
    mark->bastings = bastings.size();
    mark->subLayers = subLayers.size();
    mark->buttonArbiters = buttonArbiters.size();
    mark->sizeNames = m_SizeNames;
    mark->currentSize = m_CurrentSize;
    mark->seamColourCounter = m_SeamColourCounter;
    mark->uvGuideBox = uvGuideBox;
    mark->uvGuideSelectable = uvGuideSelectable;
    return mark;
}

void PatternEditor::TakeBackRead(const ReadMark& readMark)
{
    const auto* mark = dynamic_cast<const EditorReadMark*>(&readMark);
    if (!vlAssert(mark != nullptr, __FILE__, __LINE__))
        return;
    // As the garment is cleared, but only of what came after the mark: the trims first, then the
    // references on the pairs and the pieces, which the library then deletes.
    std::vector<Piping*> addedPipings = TakeTail(pipings, mark->pipings);
    std::vector<Basting*> addedBastings = TakeTail(bastings, mark->bastings);
    std::vector<ButtonArbiter*> addedArbiters = TakeTail(buttonArbiters, mark->buttonArbiters);
    DeleteTrims(addedPipings, addedBastings, addedArbiters);
    if (subLayers.size() > mark->subLayers)
        subLayers.resize(mark->subLayers);
    for (SeamLinePair* pair : TakeTail(seamLinePairs, mark->seamLinePairs)) {
        if (pair != nullptr)
            pair->MinusRefer();
    }
    PatternList added;
    for (Pattern* piece : TakeTail(patterns, mark->patterns)) {
        if (piece != nullptr)
            added.push_back(piece);
    }
    DropReadPieces(added);
    {
        BorrowedPatternList all;
        all.insert(all.end(), patterns.begin(), patterns.end());
        all.UpdatePatternIndices();
    }
    m_SizeNames = mark->sizeNames;
    m_CurrentSize = mark->currentSize;
    // The read set the next seam's colour after the file's seams: the work's own order goes on.
    m_SeamColourCounter = mark->seamColourCounter;
    uvGuideBox = mark->uvGuideBox;
    uvGuideSelectable = mark->uvGuideSelectable;
}

void PatternEditor::SetSeamTaping(Shape2D* shape, Line* line, bool on)
{
    if (shape == nullptr || line == nullptr)
        return;
    line->SetSeamTaping(on);
    auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin());
    const auto index = std::find(shape->m_LineList.begin(), shape->m_LineList.end(), line) - shape->m_LineList.begin();
    if (twin != nullptr && index < static_cast<std::ptrdiff_t>(twin->m_LineList.size())) {
        if (Line* twinLine = twin->m_LineList[static_cast<std::size_t>(index)])
            twinLine->SetSeamTaping(on);
    }
}

void PatternEditor::CollectClothItems(ClothItems& items) const
{
    items.patterns.insert(items.patterns.end(), patterns.begin(), patterns.end());
    items.seamLinePairs.insert(items.seamLinePairs.end(), seamLinePairs.begin(), seamLinePairs.end());
    items.pipings.insert(items.pipings.end(), pipings.begin(), pipings.end());
    items.bastings.insert(items.bastings.end(), bastings.begin(), bastings.end());
    items.subLayers.insert(items.subLayers.end(), subLayers.begin(), subLayers.end());
    items.buttonArbiters.insert(items.buttonArbiters.end(), buttonArbiters.begin(), buttonArbiters.end());
    // The sizes belong to the pieces: a record of the piece set gives them back with the pieces.
    items.patterns.sizeNames = m_SizeNames;
    items.patterns.currentSizeIndex = m_CurrentSize;
}

bool PatternEditor::WriteGarmentItems(FILE* stream)
{
    using BinaryRecord::Write;
    // The tack ends, buttons and buttonholes are written by triangle: they find theirs on the
    // meshes as they are now.
    RebindPatternDependants(~0u, std::vector<Pattern*>(patterns.begin(), patterns.end()));
    BorrowedPatternList list;
    list.insert(list.end(), patterns.begin(), patterns.end());
    list.sizeNames = m_SizeNames;
    list.currentSizeIndex = m_CurrentSize;
    // The records name pieces by their patternIndex, the piece records' own band lines included:
    // the pieces are numbered before anything is written.
    list.UpdatePatternIndices();
    list.Write(stream);
    seamLinePairs.Write(stream);
    WriteSubLayerList(stream, subLayers);

    Write(stream, CountOf(pipings));
    for (const Piping* piping : pipings) {
        if (piping != nullptr)
            piping->Write(stream, patterns, seamLinePairs);
    }
    Write(stream, CountOf(bastings));
    for (const Basting* basting : bastings) {
        if (basting == nullptr)
            continue;
        Write(stream, dynamic_cast<const Tack*>(basting) != nullptr ? kTackKind : kTackOnAvatarKind);
        basting->Write(stream);
    }
    std::vector<ButtonHead*> buttons;
    std::vector<ButtonHole*> buttonHoles;
    CollectButtons(patterns, buttons, buttonHoles);
    Write(stream, CountOf(buttonArbiters));
    for (const ButtonArbiter* arbiter : buttonArbiters) {
        if (arbiter != nullptr)
            arbiter->Write(stream, buttons, buttonHoles);
    }
    Write(stream, uvGuideBox.m_Min.x);
    Write(stream, uvGuideBox.m_Min.y);
    Write(stream, uvGuideBox.m_Max.x);
    Write(stream, uvGuideBox.m_Max.y);
    BinaryRecord::WriteFlag(stream, uvGuideSelectable);
    return std::ferror(stream) == 0;
}

int PatternEditor::GetStyleBase() const
{
    return Library::GetState().topStitchStyleIndexBase;
}

bool PatternEditor::ImportPatternFile(FILE* stream, unsigned int version, const PatternImportOption& option, int value,
                                      bool readOption)
{
    // Pattern files of other formats are read by their own readers.
    if (stream == nullptr) {
        if (option.sourceFormat == PatternImportOption::NativeGarment)
            return false;
        LoadPatterns(nullptr, version, option, value != 0, readOption);
        return true;
    }
    const bool merge = option.addToScene;
    const QString folder = QFileInfo(option.sourcePath).absolutePath() + QStringLiteral("/");

    if (version >= 249) {
        ColorWay scratch;
        ColorWay& colorways = merge ? scratch : Library::GetMaterialStore().GetColorways();
        if (!merge)
            colorways.m_Coordinations.clear();
        int current = 0;
        if (!colorways.ReadBinary(stream, version, current))
            return false;
        if (!merge && current >= 0 && std::size_t(current) < colorways.m_Coordinations.size())
            Library::GetMaterialStore().SetCurrentColorway(current, false, false);
        // The scene's fabrics and styles stay; they take a face set for each colorway of the file.
        if (!merge)
            LibraryColorwaySets::MatchOwnersToColorways();
    }
    FabricLibrary fabricsRead;
    int fabricBase = 0;
    if (version >= 202 &&
        !Library::ReadGarmentFabrics(stream, option.sourcePath, version, fabricsRead, fabricBase, merge))
        return false;
    std::vector<ButtonHeadStyle*> buttonStyles;
    std::vector<ButtonHoleStyle*> buttonHoleStyles;
    int buttonBase = 0;
    int buttonHoleBase = 0;
    if (version >= 243 &&
        (!Library::ReadButtonStyles(stream, folder, version, buttonStyles, buttonBase, merge) ||
         !Library::ReadButtonHoleStyles(stream, folder, version, buttonHoleStyles, buttonHoleBase, merge)))
        return false;
    std::vector<TopStitchStyleProperty*> topStitchStyles;
    const bool stylesRead =
        version < 228 || Library::ReadTopStitchStyles(stream, folder, version, topStitchStyles, merge);
    const bool itemsRead = stylesRead && ReadGarmentItems(stream, version, option, &fabricsRead, fabricBase, buttonBase,
                                                          buttonHoleBase, readOption);
    // The lines found their styles by place: the scene's styles the garment repeats are named once again.
    Library::DropRepeatedTopStitchStyles();
    return itemsRead;
}

bool PatternEditor::ReadGarmentItems(FILE* stream, unsigned int version, const PatternImportOption& option,
                                     FabricLibrary* fabrics, int fabricBase, int buttonBase, int buttonHoleBase,
                                     bool readOption)
{
    // The pieces stay on the reading node until the whole block is read: the seam lines and the
    // pipings' lines find their pieces by position among its children.
    ReadingNode node;
    PatternList pieces;
    if (!pieces.Read(stream, version, &node, option.sourcePath, 0, option.addToScene, fabrics, fabricBase, buttonBase,
                     buttonHoleBase, readOption))
        return false;
    SeamLinePairList pairs;
    const bool pairsRead = pairs.Read(stream, version, &node, 0, option.sourcePath);
    std::vector<SubLayer> readSubLayers;
    if (!pairsRead || !ReadSubLayerList(stream, version, pieces, 0, readSubLayers)) {
        DropReadPairs(pairs);
        DropReadPieces(pieces);
        return false;
    }

    // The editor holds the pieces and pairs from here on, with the references the reading lists
    // took; the rest of the block is read against them.
    const std::size_t piecesBefore = patterns.size();
    const std::size_t pairsBefore = seamLinePairs.size();
    const std::size_t subLayersBefore = subLayers.size();
    patterns.insert(patterns.end(), pieces.begin(), pieces.end());
    seamLinePairs.insert(seamLinePairs.end(), pairs.begin(), pairs.end());
    subLayers.insert(subLayers.end(), readSubLayers.begin(), readSubLayers.end());
    {
        BorrowedPatternList all;
        all.insert(all.end(), patterns.begin(), patterns.end());
        all.UpdatePatternIndices();
    }
    for (Pattern* piece : pieces) {
        piece->BuildTriangleSearchGrid();
        piece->UpdateThickRegionMeshes();
    }
    for (Pattern* piece : patterns)
        piece->MapLinesToMesh();

    ReadItems items;
    const auto readRest = [&]() {
        qint32 count = 0;
        if (version >= kPipingVersion) {
            // A piping record holds its three counts and two sizes at least.
            if (!ReadCount(stream, 20, count))
                return false;
            for (qint32 i = 0; i < count; ++i) {
                items.pipings.push_back(new Piping);
                if (!items.pipings.back()->Read(stream, version, &node, pieces, 0, pairs, 0))
                    return false;
            }
        }
        if (version >= kBastingVersion) {
            // A basting record holds its kind and its pair count at least.
            if (!ReadCount(stream, 8, count))
                return false;
            for (qint32 i = 0; i < count; ++i) {
                qint32 kind = kTackKind;
                if (!BinaryRecord::Read(stream, kind))
                    return false;
                if (kind == kTackKind)
                    items.bastings.push_back(new Tack);
                else
                    items.bastings.push_back(new TackOnAvatar);
                if (!items.bastings.back()->Read(stream, version, pieces, 0))
                    return false;
            }
        }
        if (version >= kPlaceholderShapeVersion && version <= kLastPlaceholderShapeVersion) {
            // Placeholder shapes of these files are read past and dropped; each holds its point
            // and line counts at least.
            if (!ReadCount(stream, 8, count))
                return false;
            for (qint32 i = 0; i < count; ++i) {
                DummyShape2D placeholder;
                if (!placeholder.ReadChalkShape(stream, version, pieces, 0))
                    return false;
            }
        }
        if (version >= kButtonFasteningVersion) {
            std::vector<ButtonHead*> buttons;
            std::vector<ButtonHole*> buttonHoles;
            CollectButtons(pieces, buttons, buttonHoles);
            if (!ReadCount(stream, 8, count))
                return false;
            for (qint32 i = 0; i < count; ++i) {
                items.buttonArbiters.push_back(new ButtonArbiter);
                if (!items.buttonArbiters.back()->Read(stream, buttons, buttonHoles))
                    return false;
            }
        }
        if (version >= kUvGuideVersion) {
            BoundingRectangle box;
            bool selectable = false;
            if (!BinaryRecord::Read(stream, box.m_Min.x) || !BinaryRecord::Read(stream, box.m_Min.y) ||
                !BinaryRecord::Read(stream, box.m_Max.x) || !BinaryRecord::Read(stream, box.m_Max.y) ||
                !BinaryRecord::ReadFlag(stream, selectable))
                return false;
            uvGuideBox.m_Min = box.m_Min;
            uvGuideBox.m_Max = box.m_Max;
            uvGuideSelectable = selectable;
        }
        return true;
    };
    if (!readRest()) {
        // Nothing of a damaged block stays with the editor.
        items.Delete();
        patterns.resize(piecesBefore);
        seamLinePairs.resize(pairsBefore);
        subLayers.resize(subLayersBefore);
        DropReadPairs(pairs);
        DropReadPieces(pieces);
        return false;
    }
    // A piping's seams carry no stitches of their own: whatever the file gave them goes.
    for (const Piping* piping : items.pipings) {
        for (SeamLinePair* pair : piping->seamLinePairs) {
            pair->first.ClearBands();
            pair->second.ClearBands();
            pair->stitches.clear();
            pair->RebuildStitches();
        }
    }
    // The pieces move from the reading node into the editor's tree, where drawn pieces live: the 2D
    // window's picks, drops and menus and the scene tree walk that tree, not the editor's lists.
    Transformer& root = Library::GetEditorRoot();
    for (Pattern* piece : pieces) {
        piece->DetachFromParent();
        root.AddChild(piece);
    }
    // A graded garment brings its sizes, unless the editor shows some already.
    if (m_SizeNames.isEmpty() && !pieces.sizeNames.isEmpty()) {
        m_SizeNames = pieces.sizeNames;
        m_CurrentSize = pieces.currentSizeIndex;
    }
    const std::vector<Pattern*> piecesRead(pieces.begin(), pieces.end());
    pieces.clear();
    if (fabrics != nullptr && version >= kFirstFabricIndexVersion && version <= kLastFabricIndexVersion)
        Library::DropFabricsNoPieceCarries(*fabrics, option.addToScene);
    if (version >= kFirstFabricIndexVersion && version <= kLastFabricPressureVersion) {
        // The pieces of these streams have no pressure of their own: their fabric's is theirs. The
        // fabrics of the work a garment is added to keep theirs off its pieces.
        std::vector<Fabric*> givers;
        if (option.addToScene) {
            if (fabrics != nullptr)
                givers.assign(fabrics->begin(), fabrics->end());
        } else {
            for (Element* element : Library::Fabrics()) {
                if (auto* fabric = dynamic_cast<Fabric*>(element))
                    givers.push_back(fabric);
            }
        }
        for (Fabric* fabric : givers)
            fabric->PushVertexValueToPatterns();
    }
    pipings.insert(pipings.end(), items.pipings.begin(), items.pipings.end());
    items.pipings.clear();
    bastings.insert(bastings.end(), items.bastings.begin(), items.bastings.end());
    items.bastings.clear();
    buttonArbiters.insert(buttonArbiters.end(), items.buttonArbiters.begin(), items.buttonArbiters.end());
    items.buttonArbiters.clear();
    // The next seam sewn takes the colour after the garment's seams, whatever was sewn (and perhaps
    // taken back) before the garment was read: else it could repeat the colour of a seam it has.
    m_SeamColourCounter = static_cast<int>(seamLinePairs.size());
    // The buttons and buttonholes found their pieces while those were still on the reading list,
    // where a placement counts as off the garment, and made no tacks: now that the pieces are the
    // editor's they are placed and tied to the cloth.
    for (Pattern* piece : piecesRead) {
        if (auto* button = dynamic_cast<ButtonHead*>(piece))
            button->PlaceAfterRead();
        for (FabricShape2D* graphic : piece->PrintTextures) {
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                hole->RebuildTacks();
        }
    }
    // The page shown may be of what the read replaced or changed.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshPropertyPage();
    return true;
}

} // namespace Velira
