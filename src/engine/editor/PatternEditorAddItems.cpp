#include "engine/core/FabricLibrary.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <limits>

namespace Velira {

void PatternEditor::FitTransformBox()
{
    std::vector<Shape2D*> shapes;
    CollectSelectedShapes(shapes, false);
    if (shapes.empty()) {
        const float largest = std::numeric_limits<float>::max();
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

void PatternEditor::AddPatternsWithUndo(const ClothItems& added, const FabricLibrary& addedFabrics,
                                        const TopStitchStylePropertyLibrary& addedStyles,
                                        const SymmetricPairList& symmetricPairs, bool select,
                                        UnReMultipleOperations* group)
{
    Transformer& root = Library::GetEditorRoot();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();

    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);

    for (Pattern* pattern : added.patterns) {
        if (pattern == nullptr)
            continue;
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
        addedStyleList.push_back(style);
        if (styles != nullptr) {
            if (auto* linked = styles->linkedLibrary) {
                linked->push_back(style);
                ++style->referCount;
            }
            styles->push_back(style);
        }
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);

    auto record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{}, std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, added,
        ClothItems(), fabricsBefore, addedFabrics, stylesBefore, addedStyleList, std::vector<ParametricLineForUndo>{},
        Shape2DList(), DummyShape2DList(), PrintTextureList(), symmetricPairs, SymmetricPairList());
    if (group != nullptr)
        group->Append(std::move(record));
    else
        PushBackUndoStack(std::move(record));
    FitTransformBox();
}

void PatternEditor::AddPatternWithUndo(Pattern* pattern, bool select)
{
    AddPatternWithUndo(std::vector<Pattern*>{pattern}, select);
}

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

bool PatternEditor::AddSeamLinePairsWithUndo(const std::vector<SeamLinePair*>& pairs)
{
    SeamLinePairList newPairs;
    newPairs.insert(newPairs.end(), pairs.begin(), pairs.end());
    if (RejectOverlappingSeams(newPairs))
        return false;
    if (!pairs.empty()) {
        seamLinePairs.pickedPair = pairs.back();
        seamLinePairs.pickedLine = pairs.back() != nullptr ? &pairs.back()->second : nullptr;
    }
    m_SeamColourCounter += static_cast<int>(pairs.size());
    ClothItems added;
    added.seamLinePairs.insert(added.seamLinePairs.end(), pairs.begin(), pairs.end());
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
    return true;
}

} // namespace Velira
