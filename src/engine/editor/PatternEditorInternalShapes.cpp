// New internal shapes of patterns, with linked copies on the patterns' mirror twins and the seams
// that sew them, added as one undo step.
#include "engine/core/Assert.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Velira {

namespace detail_editor_internal_shapes {

// The place of pattern among the touched patterns, or -1.
long TouchedIndex(const PatternList& touched, const Pattern* pattern)
{
    const auto at = std::find(touched.begin(), touched.end(), pattern);
    return at == touched.end() ? -1 : static_cast<long>(at - touched.begin());
}

} // namespace detail_editor_internal_shapes

using namespace detail_editor_internal_shapes;

// Entry i of shapeLists holds the new shapes for entry i of patternList. The selection, hierarchy,
// shape lists and seams are recorded before the change and what is needed to redo it afterwards,
// so the order of the steps matters.
void PatternEditor::AddInternalShapesAndSeamsWithUndo(PatternList patternList,
                                                      const std::vector<Shape2DList>& shapeLists,
                                                      const SeamLinePairList& newPairs, bool select)
{
    if (!vlAssert(patternList.size() == shapeLists.size()))
        return;
    // The new shapes gathered per distinct pattern, the patterns in the order they first appear.
    std::vector<std::pair<Pattern*, Shape2DList>> groups;
    // A pattern listed more than once gets one group: patterns A, B, A with shapes s1, s2, s3 give
    // A both s1 and s3, and B s2. A null pattern is skipped along with its shapes.
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        if (pattern == nullptr)
            continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [pattern](const auto& g) { return g.first == pattern; });
        if (group == groups.end())
            group = groups.emplace(groups.end(), pattern, Shape2DList());
        for (Shape2D* shape : shapeLists[i]) {
            if (shape != nullptr)
                group->second.push_back(shape);
        }
    }

    Transformer& root = Library::GetEditorRoot();
    SelectionList selectionBefore;
    // The selection is collected before it is cleared, or undo would have nothing to restore.
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    SeamLinePairList pairsBefore = seamLinePairs;

    // The lists of the record run in parallel: the touched pattern k, its internal shapes before and
    // the shapes it gained (a twin's copies at the twin's own place).
    PatternList touched;
    std::vector<Shape2DList> shapesBefore;
    std::vector<Shape2DList> added;
    // Returns the place of the pattern in the record. The first call for a pattern copies its
    // shape list, so it must come before the pattern gains anything; later calls only look up the
    // place.
    const auto touch = [&](Pattern* pattern) {
        long k = TouchedIndex(touched, pattern);
        if (k < 0) {
            touched.push_back(pattern);
            shapesBefore.push_back(pattern->InternalShapes);
            // The copy merely lists the shapes for the record and must not own them.
            shapesBefore.back().owning = false;
            added.emplace_back();
            k = static_cast<long>(touched.size()) - 1;
        }
        return static_cast<std::size_t>(k);
    };
    // The given patterns are all recorded before any of them changes. If B is both given and the
    // twin of A, it would otherwise gain copies while A is handled.
    for (const auto& group : groups)
        touch(group.first);

    for (const auto& [pattern, shapes] : groups) {
        for (Shape2D* shape : shapes) {
            pattern->InternalShapes.push_back(shape);
            pattern->AddChild(shape);
            if (select)
                shape->Select();
        }
        const std::size_t own = touch(pattern);
        added[own].insert(added[own].end(), shapes.begin(), shapes.end());
        pattern->RenumberChildren();
        pattern->UpdateBounds(true);

        auto* twin = dynamic_cast<Pattern*>(pattern->GetTwin());
        if (twin == nullptr)
            continue;
        const std::size_t mirror = touch(twin);
        // Runs over the given shapes, not over the pattern's whole list, so copies that came from
        // the twin are not copied back.
        for (Shape2D* shape : shapes) {
            auto* copy = new Shape2D;
            copy->CopyFrom(*shape, false, vec2(0.f, 0.f), vec2(0.f, 0.f), twin, false, false);
            copy->SetTwin(shape);
            twin->InternalShapes.push_back(copy);
            twin->AddChild(copy);
            // The source may already be selected when it is copied. Only the given shapes should
            // show up in the selection recorded below.
            copy->Deselect();
            added[mirror].push_back(copy);
        }
        twin->RenumberChildren();
        twin->UpdateBounds(true);
    }

    for (SeamLinePair* pair : newPairs) {
        if (pair == nullptr)
            continue;
        seamLinePairs.push_back(pair);
        Library::SeamLinePairs().push_back(pair);
        // The pair now stands in the editor's and the library's lists, and gains one reference for
        // the two together.
        ++pair->referCount;
    }
    // A loop of its own, so stitches are rebuilt only once every new pair is listed and the new
    // shapes are in their patterns.
    for (SeamLinePair* pair : newPairs) {
        if (pair != nullptr)
            pair->RebuildStitches();
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // Null entries were passed over above and are left out of the record too.
    SeamLinePairList addedPairs;
    for (SeamLinePair* pair : newPairs) {
        if (pair != nullptr)
            addedPairs.push_back(pair);
    }
    // The record takes over the snapshots and lists, which are empty or unspecified here
    // afterwards.
    PushBackUndoStack(std::make_unique<UnReAddInnerShapeAndSeamList>(
        this, std::move(hierarchyBefore), std::move(hierarchyAfter),
        std::vector<Pattern*>(touched.begin(), touched.end()), std::move(shapesBefore), std::move(pairsBefore),
        std::move(added), std::move(addedPairs), std::move(selectionBefore), std::move(selectionAfter)));
    FitTransformBox();
}

void PatternEditor::AddInternalShapesWithUndo(Pattern* pattern, Shape2D* shape)
{
    AddInternalShapesWithUndo(pattern, std::vector<Shape2D*>{shape}, true);
}

void PatternEditor::AddInternalShapesWithUndo(Pattern* pattern, const std::vector<Shape2D*>& shapes, bool select)
{
    // With nothing to add, no undo step is made and the selection stays as it was.
    if (pattern == nullptr || shapes.empty())
        return;
    Shape2DList list;
    list.insert(list.end(), shapes.begin(), shapes.end());
    PatternList one;
    one.push_back(pattern);
    AddInternalShapesAndSeamsWithUndo(std::move(one), {list}, SeamLinePairList(), select);
}

// Adds shapes to several patterns as one undo step and selects them. Both lists must have the same
// length, or nothing is added.
void PatternEditor::AddInternalShapesWithUndo(const PatternList& patternList,
                                              const std::vector<Shape2DList>& shapeLists)
{
    AddInternalShapesAndSeamsWithUndo(patternList, shapeLists, SeamLinePairList(), true);
}

void PatternEditor::AddInternalShapesWithUndo(Pattern* pattern, const std::vector<Shape2D*>& shapes,
                                              const SeamLinePairList& pairs)
{
    // Seams alone are enough: with no new shapes the pattern is still recorded as touched, and the
    // pairs are added.
    if (pattern == nullptr || (shapes.empty() && pairs.empty()))
        return;
    Shape2DList list;
    list.insert(list.end(), shapes.begin(), shapes.end());
    PatternList one;
    one.push_back(pattern);
    AddInternalShapesAndSeamsWithUndo(std::move(one), {list}, pairs, true);
}

} // namespace Velira
