/*
 * Puts new items into the pattern editor so that one undo takes them out again. The cloth item
 * adders (patterns, bastings, button arbiters, seam line pairs) wrap their input in a ClothItems
 * and go through AddPatternsWithUndo, while print textures, chalk shapes and texture shapes have
 * their own paths and record types. All paths follow the same order: copy the state before, change
 * the live lists and the scene tree, copy the tree again, then hand both copies to an undo record.
 * A snapshot taken on the wrong side of the change would make undo or redo restore the wrong tree.
 */
#include "engine/core/Assert.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddPrintTextureList.h"
#include "engine/undo/UnReAddTextureShape.h"
#include "engine/undo/UnReChangeChalkShape.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <limits>

namespace Velira {

// Recomputes the box around the selected shapes, with its pivot and the scale anchor at the box
// centre. It reads the current selection, so callers run it after they have finished selecting.
void PatternEditor::FitTransformBox()
{
    std::vector<Shape2D*> shapes;
    CollectSelectedShapes(shapes, false);
    if (shapes.empty()) {
        const float largest = std::numeric_limits<float>::max();
        // With nothing selected the box is left inverted, its minimum above its maximum, so no
        // point lies inside it and the first point merged by min and max would replace both
        // corners.
        m_TransformBox.m_Min = vec2{largest, largest};
        m_TransformBox.m_Max = vec2{-largest, -largest};
        m_TransformBox.m_Pivot = vec2{0.f, 0.f};
        m_ScaleAnchor = vec2{0.f, 0.f};
        return;
    }
    m_TransformBox.SetFromShapes(shapes);
    m_TransformBox.m_Pivot = m_TransformBox.GetCentre();
    m_ScaleAnchor = m_TransformBox.m_Pivot;
}

// Shared path of the cloth item adders. The items become live here and the undo record gets the
// same pointers. With select set, the new patterns, seam line pairs and bastings replace the
// current selection.
void PatternEditor::AddPatternsWithUndo(const ClothItems& added, const FabricLibrary& addedFabrics,
                                        const TopStitchStylePropertyLibrary& addedStyles,
                                        const SymmetricPairList& symmetricPairs, bool select,
                                        UnReMultipleOperations* group)
{
    Transformer& root = Library::GetEditorRoot();
    // The selection is collected before DeselectAll, or the record would remember an empty one.
    // The items, fabrics, styles and hierarchy below are likewise copied before the first
    // push_back.
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();

    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    // A copy rather than a pointer, because the live style list grows further down. Without a
    // style library the record gets an empty list.
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);

    for (Pattern* pattern : added.patterns) {
        if (pattern == nullptr)
            continue;
        // Each pattern has to be entered in four places: the editor's list, the library's fabric
        // shapes, its own reference count and the scene tree. Code that takes a pattern out has to
        // mirror all of them.
        patterns.push_back(pattern);
        Library::AddFabricShape(pattern);
        ++pattern->referCount;
        root.AddChild(pattern);
        if (select)
            pattern->SelectSelfOnly();
    }
    for (SeamLinePair* pair : added.seamLinePairs) {
        if (pair == nullptr)
            continue;
        if (select)
            pair->Select();
        seamLinePairs.push_back(pair);
        // A pair is listed both in the editor and in the library, so the two lists have to change
        // together.
        Library::SeamLinePairs().push_back(pair);
        ++pair->referCount;
    }
    subLayers.insert(subLayers.end(), added.subLayers.begin(), added.subLayers.end());
    pipings.insert(pipings.end(), added.pipings.begin(), added.pipings.end());
    for (Basting* basting : added.bastings) {
        if (basting != nullptr && select)
            basting->Select();
        bastings.push_back(basting);
    }
    buttonArbiters.insert(buttonArbiters.end(), added.buttonArbiters.begin(), added.buttonArbiters.end());
    for (Fabric* fabric : addedFabrics)
        Library::AddFabric(fabric, false);
    TopStitchStylePropertyLibrary addedStyleList;
    for (TopStitchStyleProperty* style : addedStyles) {
        if (style == nullptr)
            continue;
        // Collects the styles for the undo record with null entries left out, whether or not a
        // live style library exists.
        addedStyleList.push_back(style);
        if (styles != nullptr) {
            if (auto* linked = styles->linkedLibrary) {
                linked->push_back(style);
                ++style->referCount;
            }
            styles->push_back(style);
        }
    }

    // Taken only after the last AddChild, so that redo brings back a tree that contains the new
    // patterns.
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);

    // The record pairs each before copy with what was added. The empty lists stand for kinds of
    // data that a plain addition does not touch, such as split lines or parametric line states.
    auto record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{}, std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, added,
        ClothItems(), fabricsBefore, addedFabrics, stylesBefore, addedStyleList, std::vector<ParametricLineForUndo>{},
        Shape2DList(), DummyShape2DList(), PrintTextureList(), symmetricPairs, SymmetricPairList());
    // With a group, the record becomes part of the caller's larger undo step and nothing is pushed
    // here; otherwise it is an undo step of its own.
    if (group != nullptr)
        group->Append(std::move(record));
    else
        PushBackUndoStack(std::move(record));
    FitTransformBox();
    // The scene tree lists the new pieces under the editor's root.
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshObjectBrowserForSelection();
}

void PatternEditor::AddPatternWithUndo(Pattern* pattern, bool select)
{
    AddPatternWithUndo(std::vector<Pattern*>{pattern}, select);
}

// Adds patterns alone, without fabrics, styles or symmetric pairs; the record always goes straight
// onto the undo stack because no group is passed.
void PatternEditor::AddPatternWithUndo(const std::vector<Pattern*>& list, bool select)
{
    ClothItems added;
    added.patterns.insert(added.patterns.end(), list.begin(), list.end());
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), select, nullptr);
}

void PatternEditor::AddBastingWithUndo(Basting* basting)
{
    ClothItems added;
    added.bastings.push_back(basting);
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
}

void PatternEditor::AddButtonArbiterWithUndo(ButtonArbiter* arbiter)
{
    ClothItems added;
    added.buttonArbiters.push_back(arbiter);
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
}

// Returns false when the overlap check rejects the seams. That check comes first, so a refusal
// leaves the picked pair, the colour counter and the undo stack as this method found them.
bool PatternEditor::AddSeamLinePairsWithUndo(const std::vector<SeamLinePair*>& pairs)
{
    SeamLinePairList newPairs;
    newPairs.insert(newPairs.end(), pairs.begin(), pairs.end());
    if (RejectOverlappingSeams(newPairs))
        return false;
    if (!pairs.empty()) {
        seamLinePairs.pickedPair = pairs.back();
        // Points into the pair itself, so it is valid only as long as that pair lives;
        // DeleteSeamLinePairsByGID clears both picks for this reason.
        seamLinePairs.pickedLine = pairs.back() != nullptr ? &pairs.back()->second : nullptr;
    }
    // Advances by the number of pairs, so adding three seams to a counter at 5 leaves it at 8.
    m_SeamColourCounter += static_cast<int>(pairs.size());
    ClothItems added;
    added.seamLinePairs.insert(added.seamLinePairs.end(), pairs.begin(), pairs.end());
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
    return true;
}

// lists[i] holds the graphics for patternList[i], so both must have the same length; a mismatch
// returns before anything changes. The pattern list is taken by value because it is moved into the
// undo record at the end.
void PatternEditor::AddPrintTexturesWithUndo(std::vector<Pattern*> patternList,
                                             const std::vector<PrintTextureList>& lists)
{
    if (!vlAssert(patternList.size() == lists.size()))
        return;
    Transformer& root = Library::GetEditorRoot();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();
    std::vector<PrintTextureList> graphicsBefore;
    for (const Pattern* pattern : patternList) {
        // A null pattern still gets an empty entry, which keeps the indexes of this list in step
        // with patternList.
        graphicsBefore.push_back(pattern != nullptr ? pattern->PrintTextures : PrintTextureList());
        // The copy only remembers which graphics were there. They still belong to the pattern, so
        // the copy must not own them.
        graphicsBefore.back().owning = false;
    }
    std::vector<PrintTextureList> added = lists;
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);

    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : lists[i]) {
            if (graphic != nullptr)
                pattern->PrintTextures.push_back(graphic);
        }
        for (FabricShape2D* graphic : lists[i]) {
            if (graphic == nullptr)
                continue;
            pattern->AddChild(graphic);
            graphic->Select();
        }
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        // Reordering and renumbering wait until every graphic is attached and come before the
        // second hierarchy snapshot, so the recorded tree has the final child order.
        pattern->PutButtonHolesLast();
        pattern->RenumberChildren();
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    PushBackUndoStack(std::make_unique<UnReAddPrintTextureList>(
        this, std::move(hierarchyBefore), std::move(hierarchyAfter), std::move(patternList), std::move(graphicsBefore),
        std::move(added), std::move(selectionBefore), std::move(selectionAfter)));
    FitTransformBox();
    Library::UpdateColorwayPrintMaterials();
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshColorwayList(true);
}

void PatternEditor::AddPrintTexturesWithUndo(Pattern* pattern, const PrintTextureList& list)
{
    AddPrintTexturesWithUndo(std::vector<Pattern*>{pattern}, std::vector<PrintTextureList>{list});
}

void PatternEditor::AddPrintTextureWithUndo(Pattern* pattern, FabricShape2D* graphic)
{
    PrintTextureList list;
    list.push_back(graphic);
    AddPrintTexturesWithUndo(pattern, list);
}

// Same index pairing as for print textures. Chalk shapes get their parent set directly instead of
// going through AddChild, and they are not selected, so the old selection is simply cleared.
void PatternEditor::AddChalkShapesWithUndo(std::vector<Pattern*> patternList,
                                           const std::vector<DummyShape2DList>& lists)
{
    if (!vlAssert(patternList.size() == lists.size()))
        return;
    Transformer& root = Library::GetEditorRoot();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();
    std::vector<DummyShape2DList> chalkBefore;
    for (const Pattern* pattern : patternList) {
        chalkBefore.push_back(pattern != nullptr ? pattern->DummyShapes : DummyShape2DList());
        chalkBefore.back().owning = false;
    }

    std::vector<DummyShape2DList> created;
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        if (Pattern* pattern = patternList[i]) {
            for (DummyShape2D* shape : lists[i]) {
                if (shape == nullptr)
                    continue;
                pattern->DummyShapes.push_back(shape);
                shape->parent = pattern;
            }
        }
        // Runs for null patterns too, so that the created lists stay aligned with patternList and
        // chalkBefore.
        created.push_back(lists[i]);
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    PushBackUndoStack(std::make_unique<UnReChangeChalkShape>(
        this, std::move(hierarchyBefore), std::move(hierarchyAfter), std::move(patternList), std::move(chalkBefore),
        std::move(created), std::move(selectionBefore), std::move(selectionAfter)));
}

// Fills its record field by field around the change. The pattern must already have its
// TextureShapes list, since it is dereferenced at once.
void PatternEditor::AddTextureShapeWithUndo(Pattern* pattern, Shape2D* shape)
{
    if (pattern == nullptr || shape == nullptr)
        return;
    Transformer& root = Library::GetEditorRoot();
    auto record = std::make_unique<UnReAddTextureShape>(this);
    // A copy of the list's contents from before the push_back below; the created shape is kept
    // apart in its own list.
    record->m_SavedTextureShapes = *pattern->TextureShapes;
    record->m_CreatedTextureShapes = std::make_unique<TextureShapeList>(true);
    record->m_CreatedTextureShapes->push_back(shape);
    record->m_HierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    pattern->TextureShapes->push_back(shape);
    pattern->AddChild(shape);
    record->m_HierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    // A raw pointer to the pattern's own list, so the record relies on the pattern keeping that
    // same list object.
    record->m_TextureShapeList = pattern->TextureShapes.get();
    PushBackUndoStack(std::move(record));
    FitTransformBox();
}

} // namespace Velira
