// Commands of the 2D window's menus on the selection: lining points up on an axis, finishing a point
// drag at a typed distance and cloning patterns as sewn layers; each is one undo step or, refused,
// leaves the garment and the undo stack as they were.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorMouseBoard.h"
#include "PatternEditorTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace pattern_editor_selection_commands_test {

const QString kApart = "Pattern segments and/or points are intersecting. Please move them apart.";

// A house-shaped piece in the editor's tree: corners 0 (0, 0), 1 (100, 0), 2 (100, 100), the roof
// top 3 (50, 120) and 4 (0, 100).
struct HouseBoard
{
    HouseBoard()
    {
        PatternTest::BuildStraightOutline(house, {{0, 0}, {100, 0}, {100, 100}, {50, 120}, {0, 100}}, true);
        house.name = QStringLiteral("House");
        house.SetFabric(Library::GetCurrentFabric());
        for (Line* line : house.m_LineList)
            line->RebuildPoints();
        house.UpdateBounds();
        Library::GetEditorRoot().AddChild(&house);
        editor.patterns = {&house};
    }
    ~HouseBoard()
    {
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        editor.patterns.clear();
        Library::GetEditorRoot().RemoveChild(&house);
    }
    HouseBoard(const HouseBoard&) = delete;
    HouseBoard& operator=(const HouseBoard&) = delete;

    // The points are selected (a piece counts as selected while a point of it is); picked is the
    // picked point (-1: none).
    void Select(const std::vector<int>& points, int picked)
    {
        Library::DeselectAll();
        for (const int i : points)
            house.m_PointList[std::size_t(i)]->Select();
        house.m_PickedPoint = picked < 0 ? nullptr : house.m_PointList[std::size_t(picked)];
    }
    std::vector<vec2> Corners() const { return PatternEditorTest::GlobalPoints(house); }

    PatternEditorTest::CurrentFabric currentFabric;
    VeliraTest::RecordingMessageBoxService boxes;
    Pattern house;
    PatternEditor editor;
};

const std::vector<vec2> kHouse{{0, 0}, {100, 0}, {100, 100}, {50, 120}, {0, 100}};

} // namespace pattern_editor_selection_commands_test

using namespace pattern_editor_selection_commands_test;

// The menu entries need two selected points anywhere in the garment.
TEST(PatternEditorAlignPoints, TheEntriesNeedTwoSelectedPoints)
{
    HouseBoard board;
    board.Select({3}, 3);
    EXPECT_FALSE(board.editor.CanAlignSelectedPoints());
    board.Select({2, 3}, 3);
    EXPECT_TRUE(board.editor.CanAlignSelectedPoints());
}

// Lining up moves the selected points onto the line through the picked point; two points that share
// the coordinate across the axis, or a wholly selected piece, are refused with the message naming
// the piece; an outline that would cross itself puts every point back. Only a done alignment is an
// undo step, and undo and redo exchange the places.
TEST(PatternEditorAlignPoints, PointsMoveOntoTheLineThroughThePickedPoint)
{
    struct Case
    {
        const char* name;
        std::vector<int> points;
        int picked;
        bool alongXAxis;
        std::vector<vec2> after; // empty: refused, nothing moved
        bool apartMessage;
    };
    const Case cases[] = {
        {"roof top down to the eaves", {2, 3}, 2, true, {{0, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}}, false},
        {"roof top over the wall", {2, 3}, 2, false, {{0, 0}, {100, 0}, {100, 100}, {100, 120}, {0, 100}}, false},
        {"same x refuses the x axis", {1, 2}, 2, true, {}, true},
        {"the y axis takes the same x", {1, 3}, 1, false, {{0, 0}, {100, 0}, {100, 100}, {100, 120}, {0, 100}}, false},
        {"no picked point lines up on 0", {2, 3}, -1, true, {}, false},
        {"crossing outline goes back", {0, 3}, 0, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseBoard board;
        board.Select(c.points, c.picked);
        board.editor.AlignSelectedPoints(c.alongXAxis);
        if (c.after.empty()) {
            EXPECT_EQ(board.Corners(), kHouse);
            EXPECT_TRUE(board.editor.undoStack.empty());
            EXPECT_FALSE(board.boxes.shown.empty());
            if (c.apartMessage && !board.boxes.shown.empty()) {
                EXPECT_EQ(board.boxes.shown[0].request.text, kApart + "Pattern Name :House");
            }
            continue;
        }
        EXPECT_TRUE(board.boxes.shown.empty());
        EXPECT_EQ(board.Corners(), c.after);
        ASSERT_EQ(board.editor.undoStack.size(), 1u);
        board.editor.Undo();
        EXPECT_EQ(board.Corners(), kHouse);
        board.editor.Redo();
        EXPECT_EQ(board.Corners(), c.after);
    }

    HouseBoard board;
    board.Select({0, 1, 2, 3, 4}, 2);
    board.house.SelectPointsAndLines();
    board.editor.AlignSelectedPoints(true);
    ASSERT_EQ(board.boxes.shown.size(), 1u);
    EXPECT_EQ(board.boxes.shown[0].request.text, kApart + "Pattern Name :House") << "wholly selected";
    EXPECT_EQ(board.Corners(), kHouse);
}

// Corner 2 (100, 100) of the square is dragged 30 mm to the right and the distance typed: the corner
// ends that far from where the drag began, one undo step puts it back. A whole selected piece is no
// point drag; a distance that makes the outline cross itself is refused and leaves the piece.
TEST(PatternEditorDragDistance, ADraggedCornerEndsAtTheTypedDistance)
{
    struct Case
    {
        const char* name;
        float typed;
        vec2 corner; // where corner 2 ends
        int records;
    };
    const Case cases[] = {
        {"further", 50.f, {150, 100}, 1},
        {"the current distance", 30.f, {130, 100}, 1},
        {"crossing the far side", -150.f, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pattern_editor_mouse_board::MouseBoard board;
        VeliraTest::RecordingMessageBoxService boxes;
        board.editor.SetEditMode(EditMode::PatternEdit);
        board.Press({100, 100});
        board.Move({115, 100});
        board.Move({130, 100});
        vec2 offset{0.f, 0.f};
        ASSERT_TRUE(board.editor.GetPickedPointOffset(offset));
        EXPECT_NEAR(offset.x, 30.f, 1e-3f);
        EXPECT_NEAR(offset.y, 0.f, 1e-3f);
        const int records = board.Records(); // the press's selection
        board.editor.MovePreviewByDistance({1.f, 0.f}, c.typed, 30.f);
        // As the window goes on: the drag is forgotten, and letting go of the button moves nothing.
        board.editor.ResetInteraction();
        board.Release({130, 100});
        EXPECT_EQ(board.Corners()[2], c.corner);
        EXPECT_EQ(board.Corners()[1], vec2(100, 0)) << "only the dragged corner moves";
        EXPECT_EQ(board.Records(), records + c.records);
        EXPECT_EQ(boxes.shown.empty(), c.records == 1);
        if (c.records == 1) {
            board.editor.Undo();
            EXPECT_EQ(board.Corners()[2], vec2(100, 100));
        }
    }

    pattern_editor_mouse_board::MouseBoard board;
    board.editor.SetEditMode(EditMode::PatternEdit);
    board.square.SelectPointsAndLines();
    board.Press({50, 50});
    board.Move({60, 50});
    vec2 offset{0.f, 0.f};
    EXPECT_FALSE(board.editor.GetPickedPointOffset(offset)) << "the whole piece moves";
}

// Each wholly selected piece gets a clone 50 right and 50 down, sewn to it along the outline and
// along each internal shape, both seam lines of a seam in the same colour and each seam in the
// next one; the clones end selected, and one undo takes clones and seams away together.
TEST(PatternEditorLayerClone, ClonesAreSewnToTheirSourcesInOneStep)
{
    PatternEditorTest::LibraryFabric fabric;
    VeliraTest::RecordingMessageBoxService boxes;
    SeamColorPalette::Fill();
    ASSERT_NE(SeamColorPalette::Get(0), SeamColorPalette::Get(1)) << "the colours tell seams apart";
    PatternEditor editor;
    Pattern* front = PatternEditorTest::NewBuiltPanel(0);
    Pattern* back = PatternEditorTest::NewBuiltPanel(300);
    for (const std::vector<vec2>& line :
         {std::vector<vec2>{{10, 10}, {40, 10}}, {{10, 30}, {40, 30}}, {{10, 50}, {40, 50}}})
        PatternEditorTest::AddInternalShape(*front, line);
    editor.AddPatternWithUndo(std::vector<Pattern*>{front, back}, false);
    editor.m_SeamColourCounter = 22;
    front->SelectPointsAndLines();
    back->SelectPointsAndLines();
    front->SelectExclusive(false, false, false);
    back->Select();
    for (Shape2D* shape : front->InternalShapes)
        shape->SelectPointsAndLines();
    const int records = editor.GetUndoRecordCount();

    editor.CloneAsLayer();
    ASSERT_EQ(editor.patterns.size(), 4u);
    EXPECT_EQ(editor.GetUndoRecordCount(), records + 1);
    Pattern* frontClone = editor.patterns[2];
    Pattern* backClone = editor.patterns[3];
    EXPECT_EQ(PatternEditorTest::GlobalPoints(*frontClone)[0], vec2(50, -50));
    EXPECT_EQ(PatternEditorTest::GlobalPoints(*backClone)[0], vec2(350, -50));
    EXPECT_EQ(frontClone->InternalShapes.size(), 3u);
    EXPECT_TRUE(frontClone->IsSelected());
    EXPECT_TRUE(backClone->IsSelected());
    EXPECT_FALSE(front->IsSelected());

    // Front outline, its three internal lines, then the back outline.
    ASSERT_EQ(editor.seamLinePairs.size(), 5u);
    const std::vector<std::pair<const Shape2D*, const Shape2D*>> sewn{
        {front, frontClone},
        {front->InternalShapes[0], frontClone->InternalShapes[0]},
        {front->InternalShapes[1], frontClone->InternalShapes[1]},
        {front->InternalShapes[2], frontClone->InternalShapes[2]},
        {back, backClone}};
    for (std::size_t i = 0; i < sewn.size(); ++i) {
        SCOPED_TRACE(i);
        const SeamLinePair& pair = *editor.seamLinePairs[i];
        EXPECT_EQ(pair.first.shape, sewn[i].first);
        EXPECT_EQ(pair.second.shape, sewn[i].second);
        EXPECT_EQ(pair.first.startLine, sewn[i].first->m_LineList.front());
        EXPECT_EQ(pair.first.endLine, sewn[i].first->m_LineList.back());
        EXPECT_TRUE(pair.first.isForward);
        EXPECT_TRUE(pair.sewingLineType);
        EXPECT_EQ(pair.first.m_Color, pair.second.m_Color);
        EXPECT_EQ(pair.first.m_Color, SeamColorPalette::Get(int((22 + i) % 23))) << "wraps after 23";
    }
    EXPECT_EQ(editor.m_SeamColourCounter, 27);

    editor.Undo();
    EXPECT_EQ(editor.patterns.size(), 2u);
    EXPECT_TRUE(editor.seamLinePairs.empty());
    editor.Redo();
    EXPECT_EQ(editor.patterns.size(), 4u);
    EXPECT_EQ(editor.seamLinePairs.size(), 5u);
    editor.RemoveGarmentUndoRecords();
    PatternEditorTest::ReleaseEditorLists(editor);
}

// Seam lines on internal shapes sewn to a piece, read from an old garment, walk the mesh vertices of
// the internal line again from the vertex nearest their start, as many as they held, without
// repeating the vertex two lines share; other pairs keep their lists, and the list's indices count
// as current afterwards.
TEST(PatternEditorOldSeamIndices, InternalSeamLinesWalkTheMeshAgain)
{
    struct Case
    {
        const char* name;
        int startLine;
        float startPosition;
        bool forward;
        bool firstLineMeshed;
        std::vector<qint32> after;
    };
    const Case cases[] = {
        {"forward over the shared vertex", 0, 0.5f, true, true, {1, 2, 3, 4}},
        {"backward over the shared vertex", 1, 0.5f, false, true, {3, 2, 1, 0}},
        {"start line without mesh vertices", 0, 0.5f, true, false, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditorTest::LibraryFabric fabric;
        PatternEditor editor;
        Pattern* piece = PatternEditorTest::NewBuiltPanel(0);
        Shape2D* inner = PatternEditorTest::AddInternalShape(*piece, {{10, 50}, {30, 50}, {50, 50}});
        for (int k = 0; k < 5; ++k)
            piece->positions.push_back({10.f + 10.f * static_cast<float>(k), 50.f});
        inner->m_LineList[0]->m_MeshPointIndexes =
            c.firstLineMeshed ? std::vector<quint32>{0, 1, 2} : std::vector<quint32>{};
        inner->m_LineList[1]->m_MeshPointIndexes = {2, 3, 4};
        editor.patterns.push_back(piece);

        auto* internal = new SeamLinePair;
        Line* start = inner->m_LineList[std::size_t(c.startLine)];
        internal->first.Set(inner, vec3(1, 0, 0), start, start, c.startPosition, 1.f, c.forward);
        internal->first.startPosition = c.startPosition;
        internal->first.meshPointIndexes.assign(c.after.size(), 9);
        internal->second.Set(piece, vec3(1, 0, 0), piece->m_LineList[0], piece->m_LineList[0], 0.f, 1.f, true);
        auto* outline = new SeamLinePair;
        outline->first.Set(piece, vec3(1, 0, 0), piece->m_LineList[1], piece->m_LineList[1], 0.f, 1.f, true);
        outline->first.meshPointIndexes = {7, 7};
        outline->second.Set(piece, vec3(1, 0, 0), piece->m_LineList[3], piece->m_LineList[3], 1.f, 0.f, false);
        for (SeamLinePair* pair : {internal, outline}) {
            ++pair->referCount;
            editor.seamLinePairs.push_back(pair);
        }
        EXPECT_FALSE(editor.seamLinePairs.loaded);

        editor.RebuildInternalSeamLineIndices();
        EXPECT_EQ(internal->first.meshPointIndexes, c.after);
        EXPECT_EQ(outline->first.meshPointIndexes, (std::vector<qint32>{7, 7})) << "a pair on the outline stays";
        EXPECT_TRUE(editor.seamLinePairs.loaded);
        // The pieces and pairs are the test's: no library list holds them.
        editor.seamLinePairs.clear();
        editor.patterns.clear();
        for (SeamLinePair* pair : {internal, outline}) {
            --pair->referCount;
            delete pair;
        }
        --piece->referCount;
        delete piece;
    }
}
