// A pattern and its mirror twin merged into one piece across the line where they meet, through the
// editor's command: the twin leaves the garment, a tack on the twin moves onto the merged piece, and
// one undo step gives both halves, their link and the tack back.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/editing/UnReSymmetricMerge.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace {

// The square panel (0, 0)-(100, 80) and its twin mirrored across x = 0; line 3 of both runs
// (0, 80)-(0, 0), the line where they meet.
struct TwinBoard : PatternEditorTest::EditorBoard
{
    TwinBoard()
    {
        PatternEditor::MakeCurrent(&editor);
        half = AddPanel(0);
        twin = new Pattern;
        PatternTest::BuildStraightOutline(*twin, {{0, 0}, {-100, 0}, {-100, 80}, {0, 80}}, true);
        ++twin->referCount;
        editor.patterns.push_back(twin);
        Library::AddFabricShape(twin);
        Library::GetEditorRoot().AddChild(twin);
        half->SetTwin(twin);
    }
    ~TwinBoard() { PatternEditor::MakeCurrent(nullptr); }
    bool InEditor(const Pattern* pattern) const
    {
        return std::find(editor.patterns.begin(), editor.patterns.end(), pattern) != editor.patterns.end();
    }

    Pattern* half = nullptr;
    Pattern* twin = nullptr;
};

ParametricPoint PointOn(Pattern* pattern, const vec2& position)
{
    ParametricPoint point;
    point.pattern = pattern;
    point.position = position;
    return point;
}

} // namespace

TEST(PatternEditorSymmetricMerge, ThePairBecomesOnePieceAndUndoSplitsItAgain)
{
    TwinBoard board;
    Pattern* third = board.AddPanel(300);
    auto* tack = new Tack(PointOn(board.twin, {-50, 40}), PointOn(third, {350, 40}));
    board.editor.bastings.push_back(tack);

    board.half->m_LineList[3]->Select();
    board.editor.MergeSymmetricPair();
    EXPECT_TRUE(board.messages.shown.empty());
    EXPECT_FALSE(board.InEditor(board.twin));
    EXPECT_EQ(board.half->GetTwin(), nullptr);
    EXPECT_EQ(board.half->m_PointList.size(), 6u);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReSymmetricMerge*>(board.editor.undoStack.back().get()), nullptr);
    // The tack now joins the merged piece, at the place the twin's point came to lie, to the third.
    ASSERT_EQ(board.editor.bastings.size(), 1u);
    auto* moved = dynamic_cast<Tack*>(board.editor.bastings[0]);
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(moved->firstEnds.size(), 1u);
    EXPECT_EQ(moved->firstEnds[0].pattern, board.half);
    EXPECT_NEAR(moved->firstEnds[0].position.x, -50.f, 1e-3f);
    EXPECT_NEAR(moved->firstEnds[0].position.y, 40.f, 1e-3f);
    EXPECT_EQ(moved->secondEnds[0].pattern, third);

    board.editor.Undo();
    EXPECT_TRUE(board.InEditor(board.twin));
    EXPECT_EQ(board.half->GetTwin(), board.twin);
    EXPECT_EQ(board.half->m_PointList.size(), 4u);
    ASSERT_EQ(board.editor.bastings.size(), 1u);
    EXPECT_EQ(board.editor.bastings[0], tack);
}

// Nothing happens, and nothing is said, without a selected line or without a twin.
TEST(PatternEditorSymmetricMerge, NoSelectedLineOrNoTwinDoesNothing)
{
    TwinBoard board;
    board.half->m_PointList[0]->Select();
    board.editor.MergeSymmetricPair();
    EXPECT_TRUE(board.InEditor(board.twin));
    EXPECT_EQ(board.Records(), 0);

    board.half->DetachTwin();
    board.half->m_LineList[3]->Select();
    board.editor.MergeSymmetricPair();
    EXPECT_EQ(board.half->m_PointList.size(), 4u);
    EXPECT_EQ(board.Records(), 0);
    EXPECT_TRUE(board.messages.shown.empty());
}

// Both halves with a simulation mesh: the merge concatenates them, and its record keeps the piece's
// own mesh (the synchronisation after the push meshes the merged outline anew); the twin has no
// quads, so no quads are exchanged. Without a mesh on the twin nothing of the mesh is recorded.
TEST(PatternEditorSymmetricMerge, TheRecordKeepsThePiecesOwnMesh)
{
    const auto mesh = [](Pattern& p, float x, bool quads) {
        p.vertexCount = 3;
        p.triangleCount = 1;
        p.triangles = {0, 1, 2};
        p.positions = {{x, 0}, {x + 10, 0}, {x, 10}};
        p.positions3D = {x, 0, 1, x + 10, 0, 1, x, 10, 1};
        p.quadCount = quads ? 1 : 0;
        p.quads = quads ? std::vector<quint32>{0, 1, 2, 2} : std::vector<quint32>{};
    };
    for (const bool twinMeshed : {true, false}) {
        SCOPED_TRACE(twinMeshed);
        TwinBoard board;
        mesh(*board.half, 10, true);
        if (twinMeshed)
            mesh(*board.twin, -20, false);
        board.half->m_LineList[3]->Select();
        board.editor.MergeSymmetricPair();
        ASSERT_FALSE(board.InEditor(board.twin));
        ASSERT_EQ(board.Records(), 1);
        auto* record = dynamic_cast<UnReSymmetricMerge*>(board.editor.undoStack.back().get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_MergedPattern, board.half);
        const MergedPatternMesh& kept = record->m_Mesh;
        if (twinMeshed) {
            EXPECT_EQ(kept.vertexCount, 3u);
            EXPECT_EQ(kept.triangleCount, 1u);
            EXPECT_EQ(kept.triangles, (std::vector<quint32>{0, 1, 2}));
            EXPECT_EQ(kept.positions.size(), 3u);
            EXPECT_EQ(kept.positions3D.size(), 9u);
        } else {
            EXPECT_EQ(kept.vertexCount, 0u);
            EXPECT_TRUE(kept.triangles.empty());
            EXPECT_TRUE(kept.positions3D.empty());
        }
        EXPECT_EQ(kept.quadCount, 0u);
        EXPECT_TRUE(kept.quads.empty());
    }
}
