// Box selection: what a released rubber band selects in each edit mode, and that each change of the
// selection is one step that undo and redo exchange.
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/editing/UnReSelection.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Velira;

namespace pattern_editor_rubber_band_test {

using PatternEditorTest::CurrentSelection;
using PatternEditorTest::NewPanel;

// An internal line of the panel, owned by it.
Shape2D* AddInnerLine(Pattern& panel, const vec2& from, const vec2& to)
{
    Shape2D* inner = PatternEditorTest::AddInternalShape(panel, {from, to});
    inner->UpdateBounds();
    panel.UpdateBounds(true);
    return inner;
}

// Two 100 x 80 panels side by side (the left one with an internal line from (20, 40) to
// (80, 40)) seen by a camera where a pixel is 1 mm, and a seam from the left panel's right side
// to the right panel's left side.
struct Board
{
    explicit Board(bool innerOnRight = false)
    {
        editor.AddPatternWithUndo(std::vector<Pattern*>{left, right}, false);
        inner = AddInnerLine(*left, {20, 40}, {80, 40});
        if (innerOnRight)
            AddInnerLine(*right, {280, 40}, {220, 40});
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        seam = PatternEditorTest::NewSeam(*left, 1, 1, *right, 3);
        editor.seamLinePairs.push_back(seam);
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
    }
    ~Board()
    {
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        for (Pattern* pattern : editor.patterns)
            --pattern->referCount;
        --seam->referCount;
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        // The pair was made here, outside the library's store: nothing else frees it.
        delete seam;
        editor.camera = nullptr;
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void Band(const vec2& a, const vec2& b, bool keep, bool patternsOnly = false)
    {
        editor.m_RubberBandActive = true;
        editor.m_RubberBandStart = a;
        editor.m_RubberBandEnd = b;
        if (patternsOnly)
            editor.SelectPatternsInRubberBand(keep);
        else
            editor.FinishRubberBandSelection(keep);
    }

    // The selected points and lines of the left panel, its internal line and the right panel.
    std::vector<const Element*> SelectedItems() const
    {
        std::vector<const Element*> items;
        for (const Shape2D* shape : {static_cast<const Shape2D*>(left), static_cast<const Shape2D*>(inner),
                                     static_cast<const Shape2D*>(right)}) {
            for (const Point* point : shape->m_PointList) {
                if (point->IsSelected())
                    items.push_back(point);
            }
            for (const Line* line : shape->m_LineList) {
                if (line->IsSelected())
                    items.push_back(line);
            }
        }
        return items;
    }

    // The record pushed last is a selection step; undo gives back before, redo after, twice.
    void ExpectSelectionStep(std::size_t records, const SelectionList& before, const SelectionList& after)
    {
        ASSERT_EQ(editor.undoStack.size(), records + 1);
        EXPECT_NE(dynamic_cast<UnReSelection*>(editor.undoStack.back().get()), nullptr);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            editor.Undo();
            EXPECT_TRUE(IsSameSelection(CurrentSelection(), before));
            if (round == 0) {
                editor.Redo();
                EXPECT_TRUE(IsSameSelection(CurrentSelection(), after));
            }
        }
    }

    VeliraTest::RecordingMessageBoxService boxes;
    PatternEditor editor;
    Camera camera;
    Pattern* left = NewPanel(0);
    Pattern* right = NewPanel(200);
    Shape2D* inner = nullptr;
    SeamLinePair* seam = nullptr;
};

// Each mode's reach: a band over part of the left panel in the point modes takes the points
// strictly inside and the lines whose box lies inside; the transform modes take only shapes
// enclosed whole (TransformShape also internal shapes, EditUVGuide only pieces, taking the
// internal shapes point by point); a locked panel gives nothing while its internal line still does.
TEST(PatternEditorRubberBand, EachModeSelectsWhatTheBandEncloses)
{
    struct Case
    {
        const char* name;
        int mode;
        vec2 a;
        vec2 b;
        bool lockLeft;
        std::function<std::vector<const Element*>(const Board&)> expected;
    };
    const auto partOfLeft = [](const Board& s) -> std::vector<const Element*> {
        return {s.left->m_PointList[0], s.left->m_PointList[3], s.left->m_LineList[3], s.inner->m_PointList[0]};
    };
    const auto wholeLeft = [](const Board& s) {
        std::vector<const Element*> all(s.left->m_PointList.begin(), s.left->m_PointList.end());
        all.insert(all.end(), s.left->m_LineList.begin(), s.left->m_LineList.end());
        return all;
    };
    const auto wholeLeftAndInner = [wholeLeft](const Board& s) {
        std::vector<const Element*> all = wholeLeft(s);
        all.insert(all.end(), s.inner->m_PointList.begin(), s.inner->m_PointList.end());
        all.insert(all.end(), s.inner->m_LineList.begin(), s.inner->m_LineList.end());
        return all;
    };
    const auto none = [](const Board&) { return std::vector<const Element*>{}; };
    const Case cases[] = {
        {"part in PatternEdit", EditMode::PatternEdit, {-10, -10}, {50, 90}, false, partOfLeft},
        {"corners either way", EditMode::PatternEdit, {50, 90}, {-10, -10}, false, partOfLeft},
        {"part in TransformShape", EditMode::TransformShape, {-10, -10}, {50, 90}, false, none},
        {"whole in TransformShape", EditMode::TransformShape, {-10, -10}, {110, 90}, false, wholeLeftAndInner},
        {"whole in EditUVGuide", EditMode::EditUVGuide, {-10, -10}, {110, 90}, false, wholeLeftAndInner},
        {"part in EditUVGuide",
         EditMode::EditUVGuide,
         {-10, -10},
         {50, 90},
         false,
         [](const Board& s) -> std::vector<const Element*> { return {s.inner->m_PointList[0]}; }},
        {"locked panel",
         EditMode::PatternEdit,
         {-10, -10},
         {50, 90},
         true,
         [](const Board& s) -> std::vector<const Element*> { return {s.inner->m_PointList[0]}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board s;
        s.left->m_IsLocked = c.lockLeft;
        s.editor.SetEditMode(c.mode);
        const std::size_t records = s.editor.undoStack.size();
        s.Band(c.a, c.b, false);
        const std::vector<const Element*> expected = c.expected(s);
        EXPECT_EQ(s.SelectedItems(), expected);
        if (expected.empty()) {
            EXPECT_EQ(s.editor.undoStack.size(), records);
            continue;
        }
        s.ExpectSelectionStep(records, SelectionList(), CurrentSelection());
        EXPECT_TRUE(s.SelectedItems().empty());
    }
}

// Keep adds to the selection; without it the band replaces it. A band shorter than 0.1 mm selects
// nothing, recording the deselection only when something was selected; an inactive band does
// nothing at all.
TEST(PatternEditorRubberBand, KeepAddsAndAShortBandOnlyDeselects)
{
    {
        Board s;
        s.editor.SetEditMode(EditMode::PatternEdit);
        s.right->m_PointList[0]->Select();
        const SelectionList before = CurrentSelection();
        s.Band({-10, -10}, {50, 90}, true);
        EXPECT_TRUE(s.right->m_PointList[0]->IsSelected());
        EXPECT_TRUE(s.left->m_PointList[0]->IsSelected());
        s.ExpectSelectionStep(0, before, CurrentSelection());
    }
    for (const bool anythingBefore : {true, false}) {
        SCOPED_TRACE(anythingBefore);
        Board s;
        s.editor.SetEditMode(EditMode::PatternEdit);
        if (anythingBefore)
            s.left->SelectPointsAndLines();
        const SelectionList before = CurrentSelection();
        // From a point inside the left panel to just beside it.
        s.Band({0, 0}, {0.05f, 0.05f}, false);
        EXPECT_TRUE(s.SelectedItems().empty());
        if (anythingBefore)
            s.ExpectSelectionStep(0, before, SelectionList());
        else
            EXPECT_TRUE(s.editor.undoStack.empty());
    }
    {
        Board s;
        s.editor.SetEditMode(EditMode::PatternEdit);
        s.right->m_PointList[0]->Select();
        s.editor.m_RubberBandStart = {-10, -10};
        s.editor.m_RubberBandEnd = {50, 90};
        s.editor.m_RubberBandActive = false;
        s.editor.FinishRubberBandSelection(false);
        EXPECT_EQ(s.SelectedItems(), (std::vector<const Element*>{s.right->m_PointList[0]}));
        EXPECT_TRUE(s.editor.undoStack.empty());
    }
}

// A band around the whole of a panel whose twin is wholly selected selects the panel alone (with
// its internal line, bypassing the twin rule); a second such band deselects it again; the twin
// stays selected throughout.
TEST(PatternEditorRubberBand, APanelBesideItsWhollySelectedTwinIsToggledAlone)
{
    Board s(true);
    s.left->SetTwin(s.right);
    s.editor.SetEditMode(EditMode::PatternEdit);
    s.right->SelectSelfOnly();
    const SelectionList twinOnly = CurrentSelection();

    s.Band({-10, -10}, {110, 90}, true);
    EXPECT_TRUE(s.left->IsWhollySelected(false));
    EXPECT_TRUE(s.right->IsWhollySelected(false));
    EXPECT_TRUE(s.inner->IsWhollySelected(false));
    const SelectionList both = CurrentSelection();
    s.ExpectSelectionStep(0, twinOnly, both);

    s.editor.Redo();
    s.Band({-10, -10}, {110, 90}, true);
    EXPECT_FALSE(s.left->IsSelected());
    EXPECT_TRUE(s.right->IsWhollySelected(false));
    s.ExpectSelectionStep(1, both, CurrentSelection());
    EXPECT_TRUE(s.boxes.shown.empty());
}

// Twins whose outlines no longer match are unlinked with a message; the selection the band made is
// dropped again and no selection step is recorded.
TEST(PatternEditorRubberBand, ABrokenSymmetryPutsTheSelectionBackUnrecorded)
{
    Board s;
    s.left->SetTwin(s.right);
    s.editor.SetEditMode(EditMode::PatternEdit);
    s.right->m_PointList[1]->Select();
    const SelectionList before = CurrentSelection();
    s.Band({-10, -10}, {50, 90}, false);
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].request.text, "Remove symmetry due to an abnormal error.");
    EXPECT_EQ(s.left->GetTwin(), nullptr);
    EXPECT_TRUE(IsSameSelection(CurrentSelection(), before));
    for (const auto& record : s.editor.undoStack)
        EXPECT_EQ(dynamic_cast<UnReSelection*>(record.get()), nullptr);
}

// Whole pieces: only a piece whose bounds lie 8 pixels inside the band is taken, as a whole with
// its internal line; keep toggles it out again.
TEST(PatternEditorRubberBand, PiecesAreTakenOnlyWhenTheyLieWellInsideTheBand)
{
    {
        Board s;
        // Each side of the band 7 mm from the left panel's bounds.
        s.Band({-7, -7}, {107, 87}, false, true);
        EXPECT_TRUE(s.SelectedItems().empty());
        EXPECT_TRUE(s.editor.undoStack.empty());
    }
    Board s;
    s.right->m_PointList[0]->Select();
    const SelectionList before = CurrentSelection();
    s.Band({-9, -9}, {109, 89}, false, true);
    EXPECT_TRUE(s.left->IsWhollySelected(true));
    EXPECT_FALSE(s.right->IsSelected());
    const SelectionList taken = CurrentSelection();
    s.ExpectSelectionStep(0, before, taken);

    s.editor.Redo();
    s.right->m_PointList[0]->Select();
    const SelectionList withRight = CurrentSelection();
    s.Band({-9, -9}, {109, 89}, true, true);
    EXPECT_FALSE(s.left->IsSelected());
    EXPECT_FALSE(s.inner->IsSelected());
    EXPECT_TRUE(s.right->m_PointList[0]->IsSelected());
    s.ExpectSelectionStep(1, withRight, CurrentSelection());
}

// In SeamModify a band over one side of a seam toggles that seam line; a band that ends where it
// started changes nothing and records nothing.
TEST(PatternEditorRubberBand, SeamModifyTogglesTheSeamLinesInside)
{
    Board s;
    s.editor.SetEditMode(EditMode::SeamModify);
    s.Band({90, -10}, {110, 90}, true);
    EXPECT_EQ(s.seam->first.m_SelectionPart, 3);
    EXPECT_EQ(s.seam->second.m_SelectionPart, 0);
    const SelectionList first = CurrentSelection();
    s.ExpectSelectionStep(0, SelectionList(), first);
    EXPECT_EQ(s.seam->first.m_SelectionPart, 0);

    s.editor.Redo();
    EXPECT_EQ(s.seam->first.m_SelectionPart, 3);
    s.Band({90, -10}, {90, -10}, true);
    EXPECT_EQ(s.seam->first.m_SelectionPart, 3);
    EXPECT_EQ(s.editor.undoStack.size(), 1u);

    s.Band({90, -10}, {110, 90}, true);
    EXPECT_EQ(s.seam->first.m_SelectionPart, 0);
    s.ExpectSelectionStep(1, first, SelectionList());
}

// In EditStitch the thick lines inside the band are toggled; with none inside, a seam-line stitch
// with a line inside is toggled as a pair.
TEST(PatternEditorRubberBand, EditStitchTogglesThickLinesElseSeamStitches)
{
    Board s;
    s.editor.SetEditMode(EditMode::EditStitch);
    auto* thick = new ThickParametricLine(ThickParametricLine::NoStyle{});
    thick->Set(s.inner, s.inner->m_LineList[0], s.inner->m_LineList[0], 0.f, 1.f, true);
    s.inner->m_ThickLineList.push_back(thick);
    s.inner->m_OwnedThickLineList.push_back(thick);
    auto* stitch = new SeamLineStitchPair;
    stitch->PlaceOnSeam(s.seam);
    s.seam->stitches.push_back(stitch);
    s.seam->ownedStitches.push_back(stitch);

    std::vector<ThickParametricLine*> found;
    EXPECT_TRUE(s.editor.CollectThickLinesInRect({10, 30}, {90, 50}, found));
    EXPECT_EQ(found, std::vector<ThickParametricLine*>{thick});
    EXPECT_FALSE(stitch->IsSelected());

    s.Band({90, 50}, {10, 30}, false);
    EXPECT_EQ(thick->m_SelectionPart, 3);
    EXPECT_FALSE(stitch->IsSelected());
    s.ExpectSelectionStep(0, SelectionList(), CurrentSelection());
    EXPECT_EQ(thick->m_SelectionPart, 0);

    // Over the seam's first side only: no thick line there, so the stitch pair comes in whole.
    s.Band({90, -10}, {110, 90}, false);
    EXPECT_EQ(thick->m_SelectionPart, 0);
    EXPECT_EQ(stitch->lines[0]->m_SelectionPart, 3);
    EXPECT_EQ(stitch->lines[1]->m_SelectionPart, 3);
    s.Band({90, -10}, {110, 90}, true);
    EXPECT_FALSE(stitch->IsSelected());
}

} // namespace pattern_editor_rubber_band_test
