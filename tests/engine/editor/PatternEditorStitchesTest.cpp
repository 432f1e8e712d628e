// Topstitches and seam-line stitches are added as one undo step each, leaving exactly what was
// added selected; a dropped topstitch style file reaches the stitch under the drop point.
#include "engine/core/VLProgressManager.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <vector>

using namespace Velira;

namespace pattern_editor_stitches_test {

using PatternEditorTest::CurrentSelection;
using PatternEditorTest::LibraryFabric;
using PatternEditorTest::NewBuiltPanel;

std::vector<ThickParametricLine*> Lines(const ThickParametricLineList& list)
{
    return {list.begin(), list.end()};
}

// Two panels side by side under the editor's root, the left one with an internal line from
// (20, 40) to (80, 40), sewn from the left panel's right side to the right panel's left side; a
// topstitch style list of one visible style "Base", linked to an owning store; a pixel is 0.5 mm.
struct StitchBoard
{
    StitchBoard()
    {
        previousList = Library::GetTopStitchStyleList();
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
        base = new TopStitchStyleProperty;
        base->Initialize("Base");
        store.push_back(base);
        list.push_back(base);

        camera.SetViewport(0, 0, 400, 300);
        camera.halfWidth = 100.f;
        editor.camera = &camera;
        editor.AddPatternWithUndo(std::vector<Pattern*>{left, right}, false);
        inner = new Shape2D;
        inner->BuildOutline({{20, 40}, {80, 40}}, {0, 0}, left, false, false, false);
        editor.AddInternalShapesWithUndo(left, std::vector<Shape2D*>{inner}, false);
        seam = PatternEditorTest::NewSeam(*left, 1, 1, *right, 3);
        editor.seamLinePairs.push_back(seam);
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
    }
    ~StitchBoard()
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
        Library::RemoveClothController(Library::GetClothController());
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
        Library::SetTopStitchStyleList(previousList);
    }
    StitchBoard(const StitchBoard&) = delete;
    StitchBoard& operator=(const StitchBoard&) = delete;

    // A topstitch of no style along the whole of line index of shape.
    ThickParametricLine* NewThickLine(Shape2D* shape, int index)
    {
        auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
        Line* on = shape->m_LineList[std::size_t(index)];
        line->Set(shape, on, on, 0.f, 1.f, true);
        return line;
    }

    // check() holds after the step; undo brings back before (and before()), redo the step, undo
    // once more.
    template <typename After, typename Before>
    void ExpectStep(std::size_t records, const SelectionList& selectionBefore, After check, Before before)
    {
        ASSERT_EQ(editor.undoStack.size(), records + 1);
        EXPECT_EQ(editor.undoStack.back()->GetSyncLevel(), 4);
        const SelectionList selectionAfter = CurrentSelection();
        check();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            editor.Undo();
            before();
            EXPECT_TRUE(IsSameSelection(CurrentSelection(), selectionBefore));
            if (round == 0) {
                editor.Redo();
                check();
                EXPECT_TRUE(IsSameSelection(CurrentSelection(), selectionAfter));
            }
        }
    }

    VeliraTest::RecordingMessageBoxService boxes;
    LibraryFabric fabric;
    TopStitchStylePropertyLibrary* previousList = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    TopStitchStyleProperty* base = nullptr;
    Camera camera{vec3{0, 0, 0}, vec3{0, 0, 0}, true, false};
    PatternEditor editor;
    Pattern* left = NewBuiltPanel(0);
    Pattern* right = NewBuiltPanel(200);
    Shape2D* inner = nullptr;
    SeamLinePair* seam = nullptr;
};

// A new topstitch joins its shape's lines as the only selected item; undo takes it out and gives
// the selection back.
TEST(PatternEditorStitches, AThickLineIsOneStepThatEndsAloneSelected)
{
    StitchBoard s;
    s.right->m_PointList[0]->Select();
    const SelectionList before = CurrentSelection();
    ThickParametricLine* line = s.NewThickLine(s.inner, 0);
    s.editor.AddThickLineWithUndo(line);
    EXPECT_FALSE(s.right->m_PointList[0]->IsSelected());
    s.ExpectStep(
        0, before,
        [&] {
            EXPECT_EQ(Lines(s.inner->m_ThickLineList), std::vector<ThickParametricLine*>{line});
            EXPECT_EQ(line->m_SelectionPart, 3);
        },
        [&] {
            EXPECT_TRUE(s.inner->m_ThickLineList.empty());
            EXPECT_TRUE(s.right->m_PointList[0]->IsSelected());
        });
}

// A new seam-line stitch joins its seam's stitches, selected with both its lines, and the seam
// becomes the current one.
TEST(PatternEditorStitches, ASeamLineStitchIsOneStepOnItsSeam)
{
    StitchBoard s;
    auto* stitch = new SeamLineStitchPair;
    stitch->PlaceOnSeam(s.seam);
    s.editor.AddSeamLineStitchPairWithUndo(stitch);
    EXPECT_EQ(s.editor.seamLinePairs.pickedPair, s.seam);
    s.ExpectStep(
        0, SelectionList(),
        [&] {
            ASSERT_EQ(s.seam->stitches.size(), 1u);
            EXPECT_EQ(s.seam->stitches[0], stitch);
            EXPECT_EQ(stitch->lines[0]->m_SelectionPart, 3);
            EXPECT_EQ(stitch->lines[1]->m_SelectionPart, 3);
        },
        [&] {
            EXPECT_TRUE(s.seam->stitches.empty());
            EXPECT_FALSE(stitch->IsSelected());
        });
    s.editor.Redo();
}

// A topstitch along every selected shape's whole outline, in the style the list starts with: a
// piece with its internal line gives two lines in one step, exactly those two selected; a selected
// seam alone gives a step that only deselects; nothing selected gives no step.
TEST(PatternEditorStitches, StitchesAlongTheSelectedShapes)
{
    {
        StitchBoard s;
        s.left->Select();
        ASSERT_TRUE(s.inner->IsSelected());
        const SelectionList before = CurrentSelection();
        s.editor.CreateStitchOnSelectedShapes();
        ASSERT_EQ(s.left->m_ThickLineList.size(), 1u);
        ASSERT_EQ(s.inner->m_ThickLineList.size(), 1u);
        ThickParametricLine* outline = s.left->m_ThickLineList[0];
        ThickParametricLine* internal = s.inner->m_ThickLineList[0];
        EXPECT_EQ(outline->startLine, s.left->m_LineList.front());
        EXPECT_EQ(outline->endLine, s.left->m_LineList.back());
        EXPECT_EQ(outline->startPosition, 0.f);
        EXPECT_EQ(outline->endPosition, 1.f);
        EXPECT_TRUE(outline->isForward);
        EXPECT_EQ(outline->style, s.base);
        EXPECT_EQ(internal->startLine, s.inner->m_LineList.front());
        EXPECT_FALSE(s.left->IsSelected());
        EXPECT_FALSE(s.inner->IsSelected());
        s.ExpectStep(
            0, before,
            [&] {
                EXPECT_EQ(outline->m_SelectionPart, 3);
                EXPECT_EQ(internal->m_SelectionPart, 3);
                EXPECT_EQ(Lines(s.left->m_ThickLineList), std::vector<ThickParametricLine*>{outline});
            },
            [&] {
                EXPECT_TRUE(s.left->m_ThickLineList.empty());
                EXPECT_TRUE(s.inner->m_ThickLineList.empty());
            });
    }
    {
        StitchBoard s;
        s.seam->Select();
        const SelectionList before = CurrentSelection();
        s.editor.CreateStitchOnSelectedShapes();
        EXPECT_FALSE(s.seam->IsSelected());
        s.ExpectStep(
            0, before, [&] { EXPECT_TRUE(s.left->m_ThickLineList.empty()); },
            [&] { EXPECT_TRUE(s.seam->IsSelected()); });
    }
    {
        StitchBoard s;
        s.editor.CreateStitchOnSelectedShapes();
        EXPECT_TRUE(s.editor.undoStack.empty());
        EXPECT_TRUE(s.left->m_ThickLineList.empty());
    }
}

// A style file dropped on a selected topstitch in EditStitch: one that equals a visible style of
// the list hands over the list's own style object; a file that cannot be read changes nothing and
// says nothing, one that is no archive only what its reader says; a drop while a progress is open
// is ignored; in PatternEdit the user is told where styles go.
TEST(PatternEditorStitches, ADroppedStyleFileReachesTheTopstitchUnderIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString coat = dir.filePath("Coat.sew");
    {
        TopStitchStyleProperty saved;
        saved.Initialize("Coat");
        VeliraTest::RecordingMessageBoxService boxes;
        ASSERT_TRUE(saved.SaveToFile(coat));
    }
    const QString broken = dir.filePath("Broken.sew");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a style");
    }

    struct Case
    {
        const char* name;
        int mode;
        QString path;
        bool progress;
        bool changes;
        QString message;
        vec2 at{50, 0};
        // The line along the top side is selected instead of the one under the drop.
        bool otherSelected = false;
    };
    const Case cases[] = {
        {"equal style", EditMode::EditStitch, coat, false, true, QString()},
        {"missing file", EditMode::EditStitch, dir.filePath("Missing.sew"), false, false, QString()},
        {"no archive", EditMode::EditStitch, broken, false, false,
         QStringLiteral("Failed to read the Sewing Style preset. Unzip error.\nIts archive cannot be read: the file "
                        "is cut short or damaged. (W14009)")},
        {"progress open", EditMode::EditStitch, coat, true, false, QString()},
        {"pattern editing", EditMode::PatternEdit, coat, false, false,
         QStringLiteral("Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch")},
        {"on an internal line",
         EditMode::EditStitch,
         coat,
         false,
         false,
         QStringLiteral("Stitch Style must be placed on Topstitches."),
         {50, 40}},
        {"another selected", EditMode::EditStitch, coat, false, true, QString(), {50, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StitchBoard s;
        auto* library = new TopStitchStyleProperty;
        library->Initialize("Coat");
        s.store.push_back(library);
        s.list.push_back(library);
        ThickParametricLine* line = s.NewThickLine(s.left, 0);
        line->SetStyle(s.base, false);
        s.editor.AddThickLineWithUndo(line);
        ThickParametricLine* top = s.NewThickLine(s.left, 2);
        top->SetStyle(s.base, false);
        s.editor.AddThickLineWithUndo(top);
        s.editor.RemoveGarmentUndoRecords();
        s.editor.SetEditMode(c.mode);
        Library::DeselectAll();
        (c.otherSelected ? top : line)->Select();
        if (c.progress)
            VLProgressManager::StartProgress(false);
        s.editor.DropStitchStyleFile(c.path, c.at);
        if (c.progress)
            VLProgressManager::EndProgress();
        EXPECT_EQ(line->style, c.changes ? library : s.base);
        EXPECT_EQ(top->style, s.base);
        EXPECT_EQ(line->IsSelected(), true);
        EXPECT_EQ(top->IsSelected(), c.otherSelected && !c.changes);
        EXPECT_EQ(s.editor.undoStack.size(), c.changes ? 1u : 0u);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(s.boxes.shown.empty());
        } else {
            ASSERT_EQ(s.boxes.shown.size(), 1u);
            EXPECT_TRUE(s.boxes.shown[0].request.text.startsWith(c.message))
                << s.boxes.shown[0].request.text.toStdString();
            EXPECT_EQ(s.boxes.shown[0].request.boxType, MessageBoxType::Information);
            EXPECT_FALSE(s.boxes.shown[0].request.coded);
        }
        if (c.changes) {
            s.editor.Undo();
            EXPECT_EQ(line->style, s.base);
        }
    }
}

// Giving a style to selected topstitches leaves out those that have it already and records only the
// changed ones; when all have it nothing is recorded. A style the list does not show is recorded by
// pointer and undone to the styles the lines had.
TEST(PatternEditorStitches, StylesGoOnlyToLinesThatHaveAnother)
{
    StitchBoard s;
    ThickParametricLine* bottom = s.NewThickLine(s.left, 0);
    ThickParametricLine* top = s.NewThickLine(s.left, 2);
    s.editor.AddThickLineWithUndo(bottom);
    s.editor.AddThickLineWithUndo(top);
    bottom->SetStyle(s.base, false);
    s.editor.RemoveGarmentUndoRecords();

    s.editor.AssignTopStitchStyleToLines(s.base, {bottom, top}, false, true);
    EXPECT_EQ(top->style, s.base);
    ASSERT_EQ(s.editor.undoStack.size(), 1u);
    auto* byPosition = dynamic_cast<UnReChangeThickParametricLine*>(s.editor.undoStack.back().get());
    ASSERT_NE(byPosition, nullptr);
    s.editor.AssignTopStitchStyleToLines(s.base, {bottom, top}, false, true);
    EXPECT_EQ(s.editor.undoStack.size(), 1u) << "nothing left to change";

    auto* unlisted = new TopStitchStyleProperty;
    unlisted->Initialize("Loose");
    s.store.push_back(unlisted);
    s.editor.AssignTopStitchStyleToLines(unlisted, {top}, false, true);
    ASSERT_EQ(s.editor.undoStack.size(), 2u);
    EXPECT_NE(dynamic_cast<UnReChangeThickParametricLineByPointerList*>(s.editor.undoStack.back().get()), nullptr);
    s.editor.Undo();
    EXPECT_EQ(top->style, s.base);
    EXPECT_TRUE(s.boxes.shown.empty());
}

} // namespace pattern_editor_stitches_test
