// New internal shapes are one undo step with everything they bring: their pieces' lists and
// children, linked copies on the pieces' mirror twins, the seams that sew them, the selection and
// the transform box.
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"
#include "support/FatalErrorBoxes.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Velira;

namespace pattern_editor_internal_shapes_test {

using PatternEditorTest::LibraryFabric;
using PatternEditorTest::NothingSelected;

Pattern* NewPanel(float left)
{
    Pattern* panel = PatternEditorTest::NewBuiltPanel(left);
    panel->SetMeshResolution(20.f);
    return panel;
}

// A new internal line of no piece yet, from a to b (global coordinates of the piece it will join).
Shape2D* NewLine(const vec2& a, const vec2& b)
{
    auto* line = new Shape2D;
    line->BuildOutline({a, b}, {0, 0}, nullptr, false, false, false);
    return line;
}

std::vector<Shape2D*> Shapes(const Shape2DList& list)
{
    return {list.begin(), list.end()};
}

// Two 100 x 80 pieces under the editor's root, the left one with an internal line from (10, 10)
// to (90, 10).
struct Fixture
{
    Fixture()
    {
        camera.SetViewport(0, 0, 400, 300);
        camera.halfWidth = 100.f;
        editor.camera = &camera;
        editor.AddPatternWithUndo(std::vector<Pattern*>{left, right}, false);
        existing = NewLine({10, 10}, {90, 10});
        editor.AddInternalShapesWithUndo(left, std::vector<Shape2D*>{existing}, false);
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
    }
    ~Fixture()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        Library::DeselectAll();
        PatternEditorTest::ReleaseEditorLists(editor);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    UnReAddInnerShapeAndSeamList* Record() const
    {
        return editor.undoStack.empty() ? nullptr
                                        : dynamic_cast<UnReAddInnerShapeAndSeamList*>(editor.undoStack.back().get());
    }

    // check() holds after the step; undo takes it back to before(), redo brings it again, undo once
    // more.
    template <typename After, typename Before>
    void ExpectUndoRedo(After check, Before before)
    {
        check();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            editor.Undo();
            before();
            if (round == 0) {
                editor.Redo();
                check();
            }
        }
    }

    VeliraTest::RecordingMessageBoxService messages;
    LibraryFabric fabric;
    Camera camera{vec3{0, 0, 0}, vec3{0, 0, 0}, true, false};
    PatternEditor editor;
    Pattern* left = NewPanel(0);
    Pattern* right = NewPanel(200);
    Shape2D* existing = nullptr;
};

// A piece named twice takes the shapes of both its lists in input order and is touched once; the
// new shapes are selected, children of their pieces, boxed, and the step (level 5) is undone and
// redone as a whole.
TEST(PatternEditorInternalShapes, APieceNamedTwiceTakesBothListsInOrder)
{
    Fixture f;
    Shape2D* one = NewLine({10, 30}, {90, 30});
    Shape2D* two = NewLine({210, 30}, {290, 30});
    Shape2D* three = NewLine({10, 50}, {60, 70});
    Shape2DList first;
    first.push_back(one);
    Shape2DList second;
    second.push_back(two);
    Shape2DList third;
    third.push_back(three);
    PatternList pieces;
    for (Pattern* piece : {f.left, f.right, f.left})
        pieces.push_back(piece);
    f.editor.AddInternalShapesWithUndo(pieces, {first, second, third});

    ASSERT_EQ(f.editor.undoStack.size(), 1u);
    const UnReAddInnerShapeAndSeamList* record = f.Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetSyncLevel(), 5);
    EXPECT_EQ(record->m_Patterns, (std::vector<Pattern*>{f.left, f.right}));
    ASSERT_EQ(record->m_CreatedShapes.size(), 2u);
    EXPECT_EQ(Shapes(record->m_CreatedShapes[0]), (std::vector<Shape2D*>{one, three}));
    EXPECT_EQ(Shapes(record->m_CreatedShapes[1]), (std::vector<Shape2D*>{two}));
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Min.x, 10.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Max.x, 290.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Pivot.x, 150.f);
    EXPECT_FLOAT_EQ(f.editor.m_ScaleAnchor.y, 50.f);

    f.ExpectUndoRedo(
        [&] {
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing, one, three}));
            EXPECT_EQ(Shapes(f.right->InternalShapes), (std::vector<Shape2D*>{two}));
            EXPECT_EQ(one->parent, f.left);
            EXPECT_EQ(two->GetPattern(), f.right);
            EXPECT_TRUE(f.left->IsInSubtree(three));
            for (Shape2D* shape : {one, two, three})
                EXPECT_TRUE(shape->IsWhollySelected(false));
            EXPECT_FALSE(f.existing->IsSelected());
        },
        [&] {
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing}));
            EXPECT_TRUE(f.right->InternalShapes.empty());
            EXPECT_FALSE(f.left->IsInSubtree(one));
            EXPECT_FALSE(f.right->IsInSubtree(two));
            EXPECT_TRUE(NothingSelected());
        });
}

// On a piece with a mirror twin the twin takes a copy of the new shape with the same local
// geometry, linked to it as its twin; even asked to select, neither ends selected; undo removes
// both and redo brings both back.
TEST(PatternEditorInternalShapes, ATwinPieceTakesALinkedCopy)
{
    Fixture f;
    Shape2D* twinLine = NewLine({210, 10}, {290, 10});
    f.editor.AddInternalShapesWithUndo(f.right, std::vector<Shape2D*>{twinLine}, false);
    f.left->SetTwin(f.right);
    f.existing->SetTwin(twinLine);
    f.editor.RemoveGarmentUndoRecords();

    Shape2D* added = NewLine({10, 40}, {90, 60});
    f.editor.AddInternalShapesWithUndo(f.left, added);
    const UnReAddInnerShapeAndSeamList* record = f.Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_Patterns, (std::vector<Pattern*>{f.left, f.right}));
    ASSERT_EQ(record->m_CreatedShapes.size(), 2u);
    EXPECT_EQ(Shapes(record->m_CreatedShapes[0]), (std::vector<Shape2D*>{added}));
    ASSERT_EQ(record->m_CreatedShapes[1].size(), 1u);
    Shape2D* copy = record->m_CreatedShapes[1][0];
    EXPECT_EQ(copy->GetTwin(), added);
    EXPECT_EQ(added->GetTwin(), copy);
    ASSERT_EQ(copy->m_PointList.size(), added->m_PointList.size());
    for (std::size_t k = 0; k < copy->m_PointList.size(); ++k) {
        EXPECT_EQ(copy->m_PointList[k]->position, added->m_PointList[k]->position);
        EXPECT_EQ(copy->m_PointList[k]->GetTwin(), added->m_PointList[k]);
    }

    f.ExpectUndoRedo(
        [&] {
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing, added}));
            EXPECT_EQ(Shapes(f.right->InternalShapes), (std::vector<Shape2D*>{twinLine, copy}));
            EXPECT_EQ(copy->GetPattern(), f.right);
            EXPECT_TRUE(f.right->IsInSubtree(copy));
            EXPECT_FALSE(added->IsSelected());
            EXPECT_FALSE(copy->IsSelected());
        },
        [&] {
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing}));
            EXPECT_EQ(Shapes(f.right->InternalShapes), (std::vector<Shape2D*>{twinLine}));
            EXPECT_FALSE(f.left->IsInSubtree(added));
            EXPECT_FALSE(f.right->IsInSubtree(copy));
        });
}

// Without the select flag nothing is selected afterwards, the transform box is empty and both
// pivots stand at the origin.
TEST(PatternEditorInternalShapes, WithoutSelectingNothingIsBoxed)
{
    Fixture f;
    f.right->SelectSelfOnly();
    f.editor.FitTransformBox();
    Shape2D* added = NewLine({10, 40}, {90, 60});
    f.editor.AddInternalShapesWithUndo(f.left, std::vector<Shape2D*>{added}, false);
    ASSERT_EQ(f.editor.undoStack.size(), 1u);
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(f.editor.m_TransformBox.m_Min.x, std::numeric_limits<float>::max());
    EXPECT_EQ(f.editor.m_TransformBox.m_Max.x, -std::numeric_limits<float>::max());
    EXPECT_EQ(f.editor.m_TransformBox.m_Pivot, vec2(0, 0));
    EXPECT_EQ(f.editor.m_ScaleAnchor, vec2(0, 0));
    f.editor.Undo();
    EXPECT_TRUE(f.right->IsWhollySelected(false));
}

// Seams handed in with the shapes join the sewing at once, their stitches placed along them, and
// leave with the shapes on undo.
TEST(PatternEditorInternalShapes, SeamsPassedWithTheShapesAreSewnAtOnce)
{
    Fixture f;
    Shape2D* one = NewLine({10, 30}, {90, 30});
    Shape2D* two = NewLine({10, 60}, {90, 60});
    SeamLine a;
    a.Set(one, vec3(1, 0, 0), one->m_LineList[0], one->m_LineList[0], 0.f, 1.f, true);
    SeamLine b;
    b.Set(two, vec3(1, 0, 0), two->m_LineList[0], two->m_LineList[0], 1.f, 0.f, false);
    auto* seam = new SeamLinePair(a, b, 0);
    auto* stitch = new SeamLineStitchPair;
    stitch->owner = seam;
    seam->stitches.push_back(stitch);
    seam->ownedStitches.push_back(stitch);
    SeamLinePairList pairs;
    pairs.push_back(seam);
    f.editor.AddInternalShapesWithUndo(f.left, std::vector<Shape2D*>{one, two}, pairs);

    EXPECT_EQ(seam->referCount, 2u);
    ASSERT_NE(stitch->lines[0], nullptr);
    EXPECT_EQ(stitch->lines[0]->shape, one);
    ASSERT_NE(stitch->lines[1], nullptr);
    EXPECT_EQ(stitch->lines[1]->shape, two);
    const auto sewn = [&] { return std::count(f.editor.seamLinePairs.begin(), f.editor.seamLinePairs.end(), seam); };
    f.ExpectUndoRedo(
        [&] {
            EXPECT_EQ(sewn(), 1);
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing, one, two}));
        },
        [&] {
            EXPECT_EQ(sewn(), 0);
            EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing}));
        });
    f.editor.Redo();
}

// Lists that do not match the pieces are an internal error: nothing is inserted or recorded.
TEST(PatternEditorInternalShapes, ListsThatDoNotMatchThePiecesAreRefused)
{
    Fixture f;
    f.messages.ExpectFatalErrors();
    VeliraTest::ExpectFatalErrorBoxes fatal;
    Shape2D* added = NewLine({10, 40}, {90, 60});
    Shape2DList list;
    list.push_back(added);
    PatternList pieces;
    pieces.push_back(f.left);
    pieces.push_back(f.right);
    f.editor.AddInternalShapesAndSeamsWithUndo(pieces, {list}, SeamLinePairList(), true);
    EXPECT_EQ(fatal.Count(), 1);
    EXPECT_TRUE(f.editor.undoStack.empty());
    EXPECT_EQ(Shapes(f.left->InternalShapes), (std::vector<Shape2D*>{f.existing}));
    delete added;
}

// A polygon drawn inside a piece with a twin goes through the scratch check and lands on both
// pieces as one step; the snap of a drawn point answers the piece even with snapping off, leaving
// the point where it is.
TEST(PatternEditorInternalShapes, ADrawnShapeOnATwinPieceLandsOnBoth)
{
    Fixture f;
    Shape2D* twinLine = NewLine({210, 10}, {290, 10});
    f.editor.AddInternalShapesWithUndo(f.right, std::vector<Shape2D*>{twinLine}, false);
    f.left->SetTwin(f.right);
    f.editor.RemoveGarmentUndoRecords();

    f.editor.m_Snapping = false;
    vec2 offset(2, 3);
    EXPECT_EQ(f.editor.SnapPointToShapeOutline(f.existing, {1, 1}, offset), f.left);
    EXPECT_EQ(offset, vec2(2, 3));
    EXPECT_EQ(f.editor.SnapPointToShapeOutline(nullptr, {1, 1}, offset), nullptr);

    f.editor.m_InputPoints = {{20, 30}, {60, 30}, {60, 70}};
    f.editor.m_InputPointKinds = {0, 0, 0};
    f.editor.FinishInternalShape(f.existing);
    EXPECT_TRUE(f.messages.shown.empty());
    ASSERT_EQ(f.editor.undoStack.size(), 1u);
    ASSERT_EQ(f.left->InternalShapes.size(), 2u);
    ASSERT_EQ(f.right->InternalShapes.size(), 2u);
    EXPECT_EQ(f.right->InternalShapes[1]->GetTwin(), f.left->InternalShapes[1]);
    EXPECT_TRUE(f.left->InternalShapes[1]->m_LineList.IsClosed());
    f.editor.Undo();
    EXPECT_EQ(f.left->InternalShapes.size(), 1u);
    EXPECT_EQ(f.right->InternalShapes.size(), 1u);
}

} // namespace pattern_editor_internal_shapes_test
