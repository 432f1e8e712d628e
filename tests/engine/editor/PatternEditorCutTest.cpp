// Cutting a pattern along the selected lines of an internal shape through the editor's command: the
// pattern is replaced by its pieces, which take over its internal shapes, graphics, seams and
// buttons, and one undo step brings it back.
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/seam/SeamLinePair.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Velira;

namespace {

const QString kHoleRefused = "You may not choose hole boundaries for cutting.";
const QString kSymmetryQuestion =
    "Using the Cut function will automatically remove Symmetry. Would you like to proceed?";

// The 100 x 80 panel (0, 0)-(100, 80) of the editor's board with a cutting line through the points,
// its lines all selected unless told which.
struct CutBoard : PatternEditorTest::EditorBoard
{
    CutBoard() { PatternEditor::MakeCurrent(&editor); }
    ~CutBoard() { PatternEditor::MakeCurrent(nullptr); }

    Shape2D* AddLine(Pattern& piece, const std::vector<vec2>& points, bool closed = false)
    {
        Shape2D* shape = PatternEditorTest::AddInternalShape(piece, points, closed);
        for (Line* line : shape->m_LineList)
            line->RebuildPoints();
        shape->m_LineList.UpdateParameters(shape->GetGlobalMatrix());
        piece.UpdateBounds(true);
        return shape;
    }
    static void SelectLines(Shape2D& shape, const std::vector<int>& lines)
    {
        for (int k : lines)
            shape.m_LineList[static_cast<std::size_t>(k)]->Select();
    }
    static void SelectAll(Shape2D& shape)
    {
        for (Line* line : shape.m_LineList)
            line->Select();
    }
    bool InEditor(const Pattern* pattern) const
    {
        return std::find(editor.patterns.begin(), editor.patterns.end(), pattern) != editor.patterns.end();
    }
    // The patterns now in the editor that were not there before.
    std::vector<Pattern*> NewPatterns(const std::vector<Pattern*>& before) const
    {
        std::vector<Pattern*> made;
        for (Pattern* pattern : editor.patterns) {
            if (std::find(before.begin(), before.end(), pattern) == before.end())
                made.push_back(pattern);
        }
        return made;
    }
};

// The signed area of the outline's global polygon (counter-clockwise positive).
float OutlineArea(const Shape2D& shape)
{
    std::vector<vec2> polygon;
    shape.GetOutlinePolygon(polygon);
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % polygon.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(0.5 * area);
}

bool Holds(const Shape2D& shape, const vec2& globalPoint)
{
    return shape.IsPointInside(shape.GetInverseGlobalMatrix().TransformPoint(globalPoint));
}

} // namespace

TEST(PatternEditorCut, ACuttingLineDividesThePatternIntoItsRegions)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> line;
        std::vector<vec2> insidePieces; // one point inside each piece, in no particular order
    };
    const std::vector<Case> cases = {
        {"straight from edge to edge", {{50, 0}, {50, 80}}, {{25, 40}, {75, 40}}},
        {"running on beyond the outline, trimmed to the piece", {{50, -20}, {50, 100}}, {{25, 40}, {75, 40}}},
        {"in, out, in and out again", {{20, -10}, {20, 90}, {80, 90}, {80, -10}}, {{10, 40}, {50, 40}, {90, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutBoard board;
        Pattern* panel = board.AddPanel(0);
        Shape2D* line = board.AddLine(*panel, c.line);
        CutBoard::SelectAll(*line);
        const std::vector<Pattern*> before = board.Patterns();
        ASSERT_TRUE(board.editor.CanCutPattern());

        board.editor.CutPattern(false);
        EXPECT_TRUE(board.messages.shown.empty());
        EXPECT_FALSE(board.InEditor(panel));
        const std::vector<Pattern*> pieces = board.NewPatterns(before);
        ASSERT_EQ(pieces.size(), c.insidePieces.size());
        float total = 0.f;
        for (const Pattern* piece : pieces) {
            EXPECT_TRUE(piece->GetOutlineWinding());
            EXPECT_EQ(piece->GetTwin(), nullptr);
            total += std::fabs(OutlineArea(*piece));
        }
        EXPECT_NEAR(total, 8000.f, 1.f);
        for (const vec2& inside : c.insidePieces) {
            EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [&](const Pattern* p) { return Holds(*p, inside); }),
                      1)
                << inside.x << ", " << inside.y;
        }
        // One step: undo gives the pattern back alone, redo cuts again.
        ASSERT_EQ(board.Records(), 1);
        board.editor.Undo();
        EXPECT_EQ(board.Patterns(), before);
        EXPECT_TRUE(line->HasSelectedPointOrLine()) << "the cutting line is selected again";
        board.editor.Redo();
        EXPECT_FALSE(board.InEditor(panel));
        EXPECT_EQ(board.NewPatterns(before).size(), c.insidePieces.size());
    }
}

TEST(PatternEditorCut, AClosedShapeWhollySelectedIsCutOutAndLeavesAHole)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    Shape2D* square = board.AddLine(*panel, {{30, 20}, {70, 20}, {70, 60}, {30, 60}}, true);
    CutBoard::SelectAll(*square);
    const std::vector<Pattern*> before = board.Patterns();

    board.editor.CutPattern(false);
    const std::vector<Pattern*> pieces = board.NewPatterns(before);
    ASSERT_EQ(pieces.size(), 2u);
    const auto inner = std::find_if(pieces.begin(), pieces.end(), [](const Pattern* p) { return Holds(*p, {50, 40}); });
    ASSERT_NE(inner, pieces.end());
    const Pattern* outer = *inner == pieces[0] ? pieces[1] : pieces[0];
    EXPECT_NEAR(std::fabs(OutlineArea(**inner)), 1600.f, 1.f);
    // The outer piece keeps the whole outline with the cut-out region as its hole.
    EXPECT_NEAR(std::fabs(OutlineArea(*outer)), 8000.f, 1.f);
    const auto holes = std::count_if(outer->InternalShapes.begin(), outer->InternalShapes.end(),
                                     [](const Shape2D* s) { return s->m_IsHole; });
    ASSERT_EQ(holes, 1);
    const Shape2D* hole = *std::find_if(outer->InternalShapes.begin(), outer->InternalShapes.end(),
                                        [](const Shape2D* s) { return s->m_IsHole; });
    EXPECT_NEAR(std::fabs(OutlineArea(*hole)), 1600.f, 1.f);
    EXPECT_TRUE(Holds(*hole, {50, 40}));
}

TEST(PatternEditorCut, SelectionsThatCannotCutAreRefusedAndChangeNothing)
{
    struct Case
    {
        const char* name;
        bool hole;           // the selected closed shape is a hole
        bool secondLine;     // a second internal line is selected
        bool outlineLine;    // an outline line is selected as well
        bool locked;         // the pattern is locked
        bool twinAnsweredNo; // the pattern has a twin and the question is answered NO
        QString message;     // empty: nothing shown
    };
    const std::vector<Case> cases = {
        {"a hole", true, false, false, false, false, kHoleRefused},
        {"two internal lines", false, true, false, false, false, ""},
        {"with an outline line", false, false, true, false, false, ""},
        {"a locked pattern", false, false, false, true, false, ""},
        {"a twin kept", false, false, false, false, true, kSymmetryQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutBoard board;
        board.messages.answer = c.twinAnsweredNo ? MessageBoxResult::No : MessageBoxResult::Yes;
        Pattern* panel = board.AddPanel(0);
        Shape2D* cutter = c.hole
                              ? PatternEditorTest::AddInternalShape(*panel, {{30, 20}, {70, 20}, {70, 60}}, true, true)
                              : board.AddLine(*panel, {{50, 0}, {50, 80}});
        CutBoard::SelectAll(*cutter);
        if (c.secondLine)
            CutBoard::SelectAll(*board.AddLine(*panel, {{10, 0}, {10, 80}}));
        if (c.outlineLine)
            panel->m_LineList[0]->Select();
        panel->m_IsLocked = c.locked;
        Pattern* twin = nullptr;
        if (c.twinAnsweredNo) {
            twin = board.AddPanel(-100);
            panel->SetTwin(twin);
        }
        const std::vector<Pattern*> before = board.Patterns();
        if (c.hole || c.secondLine || c.outlineLine || c.locked) {
            EXPECT_FALSE(board.editor.CanCutPattern());
        }

        // The command checks the selection itself; only a lock and an outline line need the menu.
        if (!c.locked && !c.outlineLine) {
            board.editor.CutPattern(false);
            EXPECT_EQ(board.Patterns(), before);
            EXPECT_EQ(board.Records(), 0);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(board.messages.shown.empty());
            } else {
                ASSERT_EQ(board.messages.shown.size(), 1u);
                EXPECT_EQ(board.messages.shown[0].request.text, c.message);
            }
        }
        if (twin != nullptr) {
            EXPECT_EQ(panel->GetTwin(), twin);
        }
    }
}

// Texts of the pattern editor's context given back marked, as a language's file gives them.
class MarkedPatternEditorTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        (void)disambiguation;
        (void)n;
        return QLatin1String(context) == QLatin1String("PatternEditor") ? QStringLiteral("[%1]").arg(source)
                                                                        : QString();
    }
};

// A cutting line that turns back along itself cannot divide the piece: the cut is refused in the
// person's language and changes nothing.
TEST(PatternEditorCut, ALineBackAlongItselfIsRefusedInThePersonsLanguage)
{
    MarkedPatternEditorTexts texts;
    ASSERT_TRUE(QCoreApplication::installTranslator(&texts));
    const auto remove = qScopeGuard([&texts] { QCoreApplication::removeTranslator(&texts); });
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    CutBoard::SelectAll(*board.AddLine(*panel, {{50, 0}, {50, 60}, {50, 30}}));
    const std::vector<Pattern*> before = board.Patterns();
    ASSERT_TRUE(board.editor.CanCutPattern());
    board.editor.CutPattern(false);
    EXPECT_EQ(board.Patterns(), before);
    EXPECT_EQ(board.Records(), 0);
    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown[0].request.text,
              QStringLiteral("[Failed to cut the patterns. Please adjust the cutting line (internal line).]"));
}

TEST(PatternEditorCut, ATwinLeftByTheCutComesBackWithUndo)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    Pattern* twin = board.AddPanel(-100);
    panel->SetTwin(twin);
    CutBoard::SelectAll(*board.AddLine(*panel, {{50, 0}, {50, 80}}));

    board.editor.CutPattern(false);
    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown[0].request.text, kSymmetryQuestion);
    EXPECT_FALSE(board.InEditor(panel));
    EXPECT_TRUE(board.InEditor(twin));
    EXPECT_EQ(twin->GetTwin(), nullptr);
    board.editor.Undo();
    EXPECT_TRUE(board.InEditor(panel));
    EXPECT_EQ(panel->GetTwin(), twin);
}

TEST(PatternEditorCut, InternalShapesAndGraphicsGoOntoThePiecesTheyLieOn)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    // Across the cut, wholly on the left, and the cutting shape's unselected tail on the right.
    board.AddLine(*panel, {{30, 40}, {70, 40}});
    board.AddLine(*panel, {{10, 10}, {20, 10}});
    Shape2D* cutter = board.AddLine(*panel, {{50, 0}, {50, 80}, {90, 70}});
    CutBoard::SelectLines(*cutter, {0});
    const std::vector<Pattern*> before = board.Patterns();

    board.editor.CutPattern(false);
    const std::vector<Pattern*> pieces = board.NewPatterns(before);
    ASSERT_EQ(pieces.size(), 2u);
    const Pattern* left = Holds(*pieces[0], {25, 40}) ? pieces[0] : pieces[1];
    const Pattern* right = left == pieces[0] ? pieces[1] : pieces[0];
    const auto firstPoints = [](const Pattern* piece) {
        std::vector<vec2> firsts;
        for (const Shape2D* shape : piece->InternalShapes)
            firsts.push_back(shape->GetGlobalMatrix().TransformPoint(shape->m_PointList.front()->position));
        return firsts;
    };
    // The crossing line whole on both; the short one on the left only; the cutting shape's tail
    // (50, 80)-(90, 70), an open shape of one line, starts on the cut and so touches both.
    PatternEditorTest::ExpectNearEach(firstPoints(left), {{30, 40}, {10, 10}, {50, 80}}, 1e-3f);
    PatternEditorTest::ExpectNearEach(firstPoints(right), {{30, 40}, {50, 80}}, 1e-3f);
    ASSERT_EQ(right->InternalShapes.size(), 2u);
    EXPECT_EQ(right->InternalShapes[1]->m_LineList.size(), 1u);
    EXPECT_FALSE(right->InternalShapes[1]->m_LineList.IsClosed());
    EXPECT_EQ(right->InternalShapes[0]->m_LineList.size(), 1u);
    for (const Pattern* piece : pieces) {
        for (const Shape2D* shape : piece->InternalShapes) {
            EXPECT_EQ(shape->GetPattern(), piece);
            EXPECT_FALSE(shape->HasSelectedPointOrLine());
        }
    }
}

TEST(PatternEditorCut, SeamsAlongTheCutOutlineAreSplitOntoThePieces)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    Pattern* other = board.AddPanel(200);
    // The panel's bottom edge (0, 0)-(100, 0) sewn to the other's bottom edge.
    SeamLinePair* seam = board.Sew(*panel, 0, *other, 0);
    seam->foldValue = 0.25f;
    CutBoard::SelectAll(*board.AddLine(*panel, {{30, 0}, {30, 80}}));
    const std::vector<Pattern*> before = board.Patterns();

    board.editor.CutPattern(false);
    EXPECT_TRUE(board.messages.shown.empty());
    const std::vector<Pattern*> pieces = board.NewPatterns(before);
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<SeamLinePair*> carried;
    for (SeamLinePair* pair : board.Pairs()) {
        if (pair != seam)
            carried.push_back(pair);
    }
    ASSERT_EQ(carried.size(), 2u);
    float sewnOnPanel = 0.f;
    float sewnOnOther = 0.f;
    for (const SeamLinePair* pair : carried) {
        const Pattern* piece = pair->first.shape->GetPattern();
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end());
        EXPECT_EQ(pair->second.shape, other);
        EXPECT_FLOAT_EQ(pair->foldValue, 0.25f);
        const float a = PatternEditor::GetCoveredLength(pair->first);
        const float b = PatternEditor::GetCoveredLength(pair->second);
        // The other side is split at the same proportion: parts of 30 and 70 on both.
        EXPECT_NEAR(a, b, 0.05f);
        EXPECT_TRUE(std::fabs(a - 30.f) < 0.05f || std::fabs(a - 70.f) < 0.05f) << a;
        sewnOnPanel += a;
        sewnOnOther += b;
    }
    EXPECT_NEAR(sewnOnPanel, 100.f, 0.1f);
    EXPECT_NEAR(sewnOnOther, 100.f, 0.1f);
    // The old pair leaves with the cut pattern and comes back with it.
    EXPECT_EQ(std::count(board.editor.seamLinePairs.begin(), board.editor.seamLinePairs.end(), seam), 0);
    board.editor.Undo();
    EXPECT_EQ(board.Pairs(), std::vector<SeamLinePair*>{seam});
}

TEST(PatternEditorCut, TheSewingVariantSewsTheTwoSidesOfEveryCutLine)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    SeamColorPalette::Fill();
    // A polyline of three lines across the panel.
    CutBoard::SelectAll(*board.AddLine(*panel, {{20, 0}, {40, 30}, {60, 50}, {80, 80}}));
    const int counter = board.editor.m_SeamColourCounter;
    const std::vector<Pattern*> before = board.Patterns();

    board.editor.CutPattern(true);
    const std::vector<Pattern*> pieces = board.NewPatterns(before);
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<SeamLinePair*> pairs = board.Pairs();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(board.editor.m_SeamColourCounter, counter + 3);
    for (std::size_t j = 0; j < pairs.size(); ++j) {
        SCOPED_TRACE(j);
        const SeamLinePair& pair = *pairs[j];
        // The two pieces, the same line walked in opposite senses, of one length.
        EXPECT_NE(pair.first.shape, pair.second.shape);
        EXPECT_TRUE(pair.first.isForward);
        EXPECT_FALSE(pair.second.isForward);
        EXPECT_NEAR(PatternEditor::GetCoveredLength(pair.first), PatternEditor::GetCoveredLength(pair.second), 0.01f);
        EXPECT_GT(PatternEditor::GetCoveredLength(pair.first), 20.f);
        const vec3 colour = SeamColorPalette::Get(static_cast<int>(j) + counter + static_cast<int>(j));
        EXPECT_EQ(pair.first.m_Color, colour);
        EXPECT_EQ(pair.second.m_Color, colour);
    }
    EXPECT_NE(pairs[0]->first.m_Color, pairs[1]->first.m_Color);
}

TEST(PatternEditorCut, GraphicsAreCopiedAndAButtonHoleMovesToThePieceUnderIt)
{
    CutBoard board;
    Pattern* panel = board.AddPanel(0);
    // The panel meshed as two triangles, so that the buttonhole's point lies on its mesh.
    panel->vertexCount = 4;
    panel->positions = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    panel->triangleCount = 2;
    panel->triangles = {0, 1, 2, 0, 2, 3};
    panel->positions3D = {0, 0, 0, 100, 0, 0, 100, 80, 0, 0, 80, 0};
    panel->BuildTriangleSearchGrid();
    // A graphic made on the panel is its child already; the lists own it.
    const auto addGraphic = [panel](FabricShape2D* graphic) {
        panel->PrintTextures.push_back(graphic);
        panel->OwnedPrintTextures.push_back(graphic);
    };
    auto* cover = new PrintTexture(panel, 300.f, 300.f, {50, 40}, false, false);
    cover->grainAngle = -30.f;
    addGraphic(cover);
    addGraphic(new PrintTexture(panel, 10.f, 10.f, {80, 40}, false, false));
    auto* hole = new ButtonHole;
    hole->BuildOutline({{71, 16}, {79, 16}, {79, 18}, {71, 18}}, panel, true);
    ButtonPlacementPoint placement;
    placement.point.SetOnTriangle(panel, 0, vec3(0.25f, 0.5f, 0.25f));
    hole->placements = {placement};
    const vec2 holeAt = hole->placements[0].point.position;
    addGraphic(hole);
    panel->AddChild(hole);
    CutBoard::SelectAll(*board.AddLine(*panel, {{50, 0}, {50, 80}}));
    const std::vector<Pattern*> before = board.Patterns();

    board.editor.CutPattern(false);
    const std::vector<Pattern*> pieces = board.NewPatterns(before);
    ASSERT_EQ(pieces.size(), 2u);
    Pattern* left = Holds(*pieces[0], {25, 40}) ? pieces[0] : pieces[1];
    Pattern* right = left == pieces[0] ? pieces[1] : pieces[0];
    ASSERT_GT(holeAt.x, 50.f);
    // The covering graphic on both, where it was, its angle within one turn; the small one on the
    // right only; the buttonhole moved (not copied) onto the right piece with its point.
    ASSERT_EQ(left->PrintTextures.size(), 1u);
    ASSERT_EQ(right->PrintTextures.size(), 3u);
    for (Pattern* piece : {left, right}) {
        const FabricShape2D* copy = piece->PrintTextures[0];
        EXPECT_NE(copy, cover);
        EXPECT_EQ(copy->GetPattern(), piece);
        EXPECT_FLOAT_EQ(copy->grainAngle, 330.f);
        PatternEditorTest::ExpectNearEach(PatternEditorTest::GlobalPoints(*copy),
                                          PatternEditorTest::GlobalPoints(*cover), 1e-3f);
    }
    EXPECT_EQ(right->PrintTextures[2], hole);
    EXPECT_EQ(hole->placements[0].point.pattern, right);
    // The piece's mesh, made by the cut's synchronisation, holds the point.
    EXPECT_GE(hole->placements[0].point.triangleIndex, 0);
    EXPECT_LT(static_cast<quint32>(hole->placements[0].point.triangleIndex), right->GetTriangleCount());
    EXPECT_NEAR(hole->placements[0].point.position.x, holeAt.x, 1e-4f);
    EXPECT_NEAR(hole->placements[0].point.position.y, holeAt.y, 1e-4f);
    EXPECT_EQ(std::count(right->OwnedPrintTextures.begin(), right->OwnedPrintTextures.end(), hole), 1);

    // Undo puts the buttonhole back on the panel, which owns it again.
    board.editor.Undo();
    EXPECT_EQ(hole->placements[0].point.pattern, panel);
    // The panel was meshed again by the undo's synchronisation; the point lies on the new mesh.
    EXPECT_GE(hole->placements[0].point.triangleIndex, 0);
    EXPECT_LT(static_cast<quint32>(hole->placements[0].point.triangleIndex), panel->GetTriangleCount());
    EXPECT_EQ(std::count(panel->PrintTextures.begin(), panel->PrintTextures.end(), hole), 1);
    EXPECT_EQ(std::count(panel->OwnedPrintTextures.begin(), panel->OwnedPrintTextures.end(), hole), 1);
    EXPECT_EQ(std::count(right->OwnedPrintTextures.begin(), right->OwnedPrintTextures.end(), hole), 0);
}

TEST(PatternEditorCut, SeamPartsTooShortOrMadeByTheSystemAreNotCarriedOver)
{
    struct Case
    {
        const char* name;
        float end;                  // where the seam on the panel's bottom edge ends (local position on it)
        bool userSeam;              // made by the user, not by piping
        std::vector<float> lengths; // the carried pairs' lengths on the panel, in order
    };
    const std::vector<Case> cases = {
        {"ending exactly at the cut", 0.5f, true, {50.f}},
        {"running on 0.4 mm past the cut", 0.504f, true, {50.f}},
        {"running on 10 mm past the cut", 0.6f, true, {50.f, 10.f}},
        {"made by a piping", 0.6f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutBoard board;
        Pattern* panel = board.AddPanel(0);
        Pattern* other = board.AddPanel(200);
        SeamLine a;
        a.Set(panel, vec3(1, 0, 0), panel->m_LineList[0], panel->m_LineList[0], 0.f, c.end, true);
        SeamLine b;
        b.Set(other, vec3(1, 0, 0), other->m_LineList[0], other->m_LineList[0], c.end, 0.f, false);
        auto* seam = new SeamLinePair(a, b, 0);
        ++seam->referCount;
        seam->userSeam = c.userSeam;
        board.editor.seamLinePairs.push_back(seam);
        Library::SeamLinePairs().push_back(seam);
        CutBoard::SelectAll(*board.AddLine(*panel, {{50, 0}, {50, 80}}));

        board.editor.CutPattern(false);
        std::vector<float> lengths;
        for (SeamLinePair* pair : board.Pairs()) {
            EXPECT_NE(pair, seam);
            EXPECT_EQ(pair->second.shape, other);
            lengths.push_back(PatternEditor::GetCoveredLength(pair->first));
        }
        ASSERT_EQ(lengths.size(), c.lengths.size());
        for (std::size_t k = 0; k < lengths.size(); ++k)
            EXPECT_NEAR(lengths[k], c.lengths[k], 0.05f);
    }
}
