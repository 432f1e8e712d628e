#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UndoShapeLists.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// The first selected element that is still alive, or none.
Element* FirstLive(const SelectionList& selection)
{
    return selection.empty() ? nullptr : selection.front().GetElement();
}

void Mark(Shape2D* shape)
{
    if (shape != nullptr)
        shape->MarkModified(5);
}

void MarkPipings(const ClothItems& items)
{
    for (Piping* piping : items.pipings) {
        if (piping != nullptr && vlAssert(piping->pipingPattern != nullptr, __FILE__, __LINE__))
            Mark(piping->pipingPattern);
    }
}

void MarkPairs(const ClothItems& items)
{
    for (SeamLinePair* pair : items.seamLinePairs) {
        if (pair == nullptr)
            continue;
        Mark(pair->first.shape);
        Mark(pair->second.shape);
    }
}

// Deletes the pipings, bastings and button pairs of items (each once) and empties those lists.
void DeleteLooseItems(ClothItems& items)
{
    for (Piping* piping : items.pipings)
        delete piping;
    for (Basting* basting : items.bastings)
        delete basting;
    for (ButtonArbiter* arbiter : items.buttonArbiters)
        delete arbiter;
    items.pipings.clear();
    items.bastings.clear();
    items.buttonArbiters.clear();
}

// Gives back the references on the pieces and seams of items that the change took out, then
// deletes its pipings, bastings and button pairs. The bastings and pairs go while the pieces they
// name still live; the pipings go last, and the purge each of them runs as it gives its strip and
// seams back frees what nobody holds any more.
void ReleaseRemovedItems(ClothItems& items)
{
    std::vector<Piping*> pipings;
    pipings.swap(items.pipings);
    DeleteLooseItems(items);
    items.Clear(true);
    for (Piping* piping : pipings)
        delete piping;
}

// The line's ends and control points trade places with the entry's.
void ExchangeLinePoints(Line* line, UndoLinePoint& entry)
{
    if (line == nullptr)
        return;
    const PointList current = line->m_ControlPoints;
    line->SetControlPoints(entry.m_ControlPoints, true);
    entry.m_ControlPoints = current;
    std::swap(line->m_StartPoint, entry.m_StartPoint);
    std::swap(line->m_EndPoint, entry.m_EndPoint);
    line->RenumberControlPoints(true);
    line->RebuildPoints();
}

} // namespace

void ExchangeShapeSnapshot(UndoShapePointLine& snapshot)
{
    Shape2D* shape = snapshot.m_Shape;
    if (shape != nullptr) {
        // The whole line list, with its owning flag and cached outline fields.
        std::swap(shape->m_LineList, snapshot.m_Lines);
        ExchangeOwningLists(shape->m_PointList, snapshot.m_Points);
        ExchangeOwningLists(shape->m_ThickLineList, snapshot.m_ThickLines);
        for (std::size_t i = 0; i < shape->m_LineList.size(); ++i) {
            for (UndoLinePoint& entry : snapshot.m_LinePoints) {
                if (entry.m_Line != nullptr || entry.m_LineIndex != static_cast<qint32>(i))
                    continue;
                ExchangeLinePoints(shape->m_LineList[i], entry);
                break;
            }
        }
        // A line the change moved in the list gets its own points back wherever it stands.
        for (UndoLinePoint& entry : snapshot.m_LinePoints) {
            if (entry.m_Line != nullptr)
                ExchangeLinePoints(entry.m_Line, entry);
        }
        shape->m_LineList.RebuildAllPoints();
        shape->m_LineList.UpdateParameters(shape->GetGlobalMatrix());
        shape->RefreshGeometry(true);
    }
    for (UndoShapePointLine& child : snapshot.m_Children)
        ExchangeShapeSnapshot(child);
}

UnReChangePatternAndRelatedToPattern::UnReChangePatternAndRelatedToPattern(
    Editor2D* editor, std::vector<UndoPatternAndShape> patternSnapshots, std::vector<UndoShapePointLine> shapeSnapshots,
    std::unique_ptr<HierarchyDeposit> hierarchyBefore, std::unique_ptr<HierarchyDeposit> hierarchyAfter,
    SelectionList selectionBefore, SelectionList selectionAfter, const ClothItems& itemsBefore,
    const ClothItems& addedItems, const ClothItems& removedItems, const FabricLibrary& fabricsBefore,
    const FabricLibrary& addedFabrics, const TopStitchStylePropertyLibrary& topStitchStylesBefore,
    const TopStitchStylePropertyLibrary& addedTopStitchStyles, std::vector<ParametricLineForUndo> parametricLines,
    const Shape2DList& createdShapes, const DummyShape2DList& createdDummyShapes,
    const PrintTextureList& createdPrintTextures, const SymmetricPairList& linkedPairs,
    const SymmetricPairList& unlinkedPairs)
    : UnReFunctionCloth(editor), m_PatternSnapshots(std::move(patternSnapshots)),
      m_ShapeSnapshots(std::move(shapeSnapshots)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_Items(itemsBefore), m_AddedItems(addedItems),
      m_RemovedItems(removedItems), m_CreatedShapes(createdShapes), m_CreatedDummyShapes(createdDummyShapes),
      m_CreatedPrintTextures(createdPrintTextures), m_LinkedPairs(linkedPairs), m_UnlinkedPairs(unlinkedPairs),
      m_Fabrics(fabricsBefore), m_AddedFabrics(addedFabrics), m_TopStitchStyles(topStitchStylesBefore),
      m_AddedTopStitchStyles(addedTopStitchStyles), m_ParametricLines(std::move(parametricLines))
{
    m_CreatedShapes.owning = false;
    m_CreatedDummyShapes.owning = false;
    m_CreatedPrintTextures.owning = false;
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame != nullptr) {
        // The browser is built again: it lists the pieces the edit added and no longer those it
        // removed.
        frame->RefreshObjectBrowser(FirstLive(m_SelectionAfter));
        for (const UndoShapePointLine& snapshot : m_ShapeSnapshots)
            frame->RefreshObjectBrowserItem(snapshot.m_Shape);
    }
    for (Fabric* fabric : m_AddedFabrics) {
        ++fabric->referCount;
        fabric->UpdatePreview();
    }
    for (TopStitchStyleProperty* style : m_AddedTopStitchStyles)
        ++style->referCount;
    if (frame != nullptr && !m_AddedFabrics.empty())
        frame->RefreshFabricList();
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->RefreshColorwayPanel();
    if (editor != nullptr && editor->IsPatternEditor()) {
        editor->UpdateButtonFastening();
        if (const ButtonHead* button = FindChangedButton(editor, m_Items))
            m_ButtonMatrix = button->PlacementMatrix;
    }
    SetTakenOwnership(true);
}

ButtonHead* UnReChangePatternAndRelatedToPattern::FindChangedButton(Editor2D* editor, const ClothItems& kept)
{
    if (editor == nullptr)
        return nullptr;
    ClothItems live;
    editor->CollectClothItems(live);
    return kept.FindUnmatchedButtonArbiter(live);
}

UnReChangePatternAndRelatedToPattern::~UnReChangePatternAndRelatedToPattern()
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr, __FILE__, __LINE__);
    m_HierarchyBefore.reset();
    m_HierarchyAfter.reset();
    // What is out of the editor in the record's state is the record's to delete.
    if (m_Done) {
        // The editor's references on the pieces and seams the change took out came along with them.
        ReleaseRemovedItems(m_RemovedItems);
        m_AddedItems.Clear(true);
    } else {
        // The editor's references on the added pieces and seams went out of the editor with them.
        for (Pattern* pattern : m_AddedItems.patterns) {
            if (pattern != nullptr)
                pattern->MinusRefer();
        }
        for (SeamLinePair* pair : m_AddedItems.seamLinePairs) {
            if (pair != nullptr)
                pair->MinusRefer();
        }
        m_AddedItems.DeleteItems();
    }
    bool releasedFabric = false;
    for (Fabric* fabric : m_AddedFabrics) {
        fabric->MinusRefer();
        releasedFabric = true;
    }
    if (releasedFabric) {
        if (LibraryPurgeFunction purge = Services::Get<LibraryPurgeFunction>())
            purge(false);
    }
    for (TopStitchStyleProperty* style : m_AddedTopStitchStyles)
        Library::ReleaseElement(style);
    // The taken points and lines go with the last copy of their lists, when they still own them.
    m_ShapeSnapshots.clear();
}

namespace {

// Hands the created items of snapshot and its nested snapshots to their shape (done) or back to the
// created lists (undone). A list shared by several snapshots moves once.
template <typename List, typename Owned>
void HandOver(List* created, Shape2D* shape, Owned Shape2D::*owned, bool done)
{
    if (created == nullptr || shape == nullptr || created->owning != done)
        return;
    Owned& shapeList = shape->*owned;
    for (auto* item : *created) {
        if (done)
            shapeList.push_back(item);
        else
            shapeList.erase(std::remove(shapeList.begin(), shapeList.end(), item), shapeList.end());
    }
    created->owning = !done;
}

void HandOverCreated(UndoShapePointLine& snapshot, bool done)
{
    HandOver(snapshot.m_CreatedPoints.get(), snapshot.m_Shape, &Shape2D::m_OwnedPointList, done);
    HandOver(snapshot.m_CreatedLines.get(), snapshot.m_Shape, &Shape2D::m_OwnedLineList, done);
    for (UndoShapePointLine& child : snapshot.m_Children)
        HandOverCreated(child, done);
}

} // namespace

void UnReChangePatternAndRelatedToPattern::SetTakenOwnership(bool done)
{
    for (UndoShapePointLine& snapshot : m_ShapeSnapshots)
        HandOverCreated(snapshot, done);
}

void UnReChangePatternAndRelatedToPattern::Undo(Editor2D* editor)
{
    if (m_HierarchyBefore != nullptr)
        m_HierarchyBefore->Restore();
    RestoreBody(editor, true);
    m_Done = false;
    SetTakenOwnership(false);
}

void UnReChangePatternAndRelatedToPattern::Redo(Editor2D* editor)
{
    if (m_HierarchyAfter != nullptr)
        m_HierarchyAfter->Restore();
    RestoreBody(editor, false);
    m_Done = true;
    SetTakenOwnership(true);
}

void UnReChangePatternAndRelatedToPattern::RestoreBody(Editor2D* editor, bool undo)
{
    ClothController* cloth = ClothController::Current();
    for (Pattern* pattern : m_AddedItems.patterns) {
        if (pattern == nullptr)
            continue;
        if (undo)
            pattern->ClearLineMeshData();
        else if (pattern->clothController != cloth)
            pattern->clothController = nullptr;
    }
    for (Pattern* pattern : m_RemovedItems.patterns) {
        if (pattern != nullptr && pattern->clothController != cloth)
            pattern->clothController = nullptr;
    }
    if (undo) {
        m_LinkedPairs.UnlinkPairs();
        m_UnlinkedPairs.LinkPairs();
    }
    if (editor != nullptr) {
        editor->SwapClothItems(m_Items);
        editor->ExchangeSizes(m_Items.patterns.sizeNames, m_Items.patterns.currentSizeIndex);
    }
    if (!undo) {
        m_LinkedPairs.LinkPairs();
        m_UnlinkedPairs.UnlinkPairs();
    }
    if (editor != nullptr && editor->IsPatternEditor())
        editor->UpdateButtonFastening();
    // The button whose fastening changed goes back where it was in the other state.
    if (ButtonHead* button = FindChangedButton(editor, m_Items); button != nullptr && button->followsFasteningUndo) {
        std::swap(button->PlacementMatrix, m_ButtonMatrix);
        button->TransformStyleVertices();
    }
    ExchangeOwningLists(Library::GetShownFabrics(), m_Fabrics);
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        std::swap(*styles, m_TopStitchStyles);

    // Each snapshot holds its pattern as it was before the next one was taken: a piece the change
    // took several snapshots of (a refresh that updates it twice) is undone last first, and redone
    // first first.
    const auto inOrder = [undo](auto& snapshots, const auto& exchange) {
        if (undo)
            std::for_each(snapshots.rbegin(), snapshots.rend(), exchange);
        else
            std::for_each(snapshots.begin(), snapshots.end(), exchange);
    };
    inOrder(m_PatternSnapshots, [](UndoPatternAndShape& snapshot) {
        Pattern* pattern = snapshot.m_Pattern;
        if (pattern == nullptr)
            return;
        ExchangeOwningLists(pattern->InternalShapes, snapshot.m_ShapesBefore);
        ExchangeOwningLists(pattern->PrintTextures, snapshot.m_GraphicsBefore);
        ExchangeOwningLists(pattern->DummyShapes, snapshot.m_DummyShapesBefore);
        // A pattern whose outline changed its number of lines keeps its notches.
        if (pattern->m_LineList.size() == snapshot.m_Notches.size()) {
            for (std::size_t i = 0; i < snapshot.m_Notches.size(); ++i) {
                if (Line* line = pattern->m_LineList[i])
                    std::swap(line->m_Notches, snapshot.m_Notches[i]);
            }
        }
    });
    // A piece the change placed anew stands where it stood in the other state.
    inOrder(m_PatternSnapshots, [](UndoPatternAndShape& snapshot) {
        Pattern* pattern = snapshot.m_Pattern;
        if (pattern == nullptr || pattern->m_Matrix == snapshot.m_Matrix)
            return;
        std::swap(pattern->m_Matrix, snapshot.m_Matrix);
        pattern->UpdateGeometry();
    });
    // A piece the change renamed takes its name of the other state, in the object browser too.
    MainFrameBase* renamedIn = editor != nullptr ? editor->GetMainFrame() : nullptr;
    inOrder(m_PatternSnapshots, [renamedIn](UndoPatternAndShape& snapshot) {
        Pattern* pattern = snapshot.m_Pattern;
        if (pattern == nullptr || pattern->name == snapshot.m_Name)
            return;
        std::swap(pattern->name, snapshot.m_Name);
        if (renamedIn != nullptr)
            renamedIn->UpdateObjectBrowserItem(pattern);
    });

    std::vector<ParametricLineForUndo> live;
    live.reserve(m_ParametricLines.size());
    for (const ParametricLineForUndo& kept : m_ParametricLines) {
        if (kept.line == nullptr)
            continue;
        live.emplace_back(kept.line);
        kept.line->startLine = kept.startLine;
        kept.line->endLine = kept.endLine;
        kept.line->startPosition = kept.startPosition;
        kept.line->endPosition = kept.endPosition;
    }
    m_ParametricLines = std::move(live);

    inOrder(m_ShapeSnapshots, ExchangeShapeSnapshot);

    if (!m_ParametricLines.empty()) {
        for (SeamLinePair* pair : m_Items.seamLinePairs) {
            if (pair != nullptr)
                pair->RebuildStitches();
        }
    }

    if (editor != nullptr)
        editor->DeselectAll();
    else
        Library::DeselectAll();
    for (const SelectedElement& entry : undo ? m_SelectionBefore : m_SelectionAfter)
        RestoreSelection(entry);
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (editor != nullptr)
        editor->UpdateView3D();
    if (frame != nullptr)
        frame->RefreshObjectBrowser(FirstLive(undo ? m_SelectionBefore : m_SelectionAfter));
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->RefreshColorwayPanel();
    if (frame != nullptr) {
        frame->RefreshFabricList();
        frame->RefreshTopStitchStyleItems();
    }
}

int UnReChangePatternAndRelatedToPattern::MarkShapesModified()
{
    for (Pattern* pattern : m_AddedItems.patterns)
        Mark(pattern);
    for (Pattern* pattern : m_RemovedItems.patterns)
        Mark(pattern);
    MarkPipings(m_AddedItems);
    MarkPipings(m_RemovedItems);
    for (const UndoPatternAndShape& snapshot : m_PatternSnapshots)
        Mark(snapshot.m_Pattern);
    for (const UndoShapePointLine& snapshot : m_ShapeSnapshots)
        Mark(snapshot.m_Shape);
    MarkPairs(m_AddedItems);
    MarkPairs(m_RemovedItems);
    return GetSyncLevel();
}

} // namespace Velira
