// Copies of pieces and internal shapes keep the sewing and the layer order among themselves: the
// relations whose two ends lie in the copied set are collected and rebuilt between the copies;
// relations that reach outside the set stay behind.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_copy_seams_test {

using PatternEditorTest::LibraryFabric;

void BuildPanel(Pattern& panel, float left)
{
    PatternTest::BuildStraightOutline(panel, {{left, 0}, {left + 100, 0}, {left + 100, 80}, {left, 80}}, true);
}

Shape2D* AddInnerLine(Pattern& panel, const vec2& from, const vec2& to)
{
    return PatternEditorTest::AddInternalShape(panel, {from, to});
}

// A seam from line one of shape a to line two of shape b (a null b leaves the second side unplaced).
std::unique_ptr<SeamLinePair> Seam(Shape2D* a, int one, Shape2D* b, int two)
{
    SeamLine first;
    first.Set(a, vec3(1, 0, 0), a->m_LineList[std::size_t(one)], a->m_LineList[std::size_t(one)], 0.f, 1.f, true);
    SeamLine second;
    if (b != nullptr)
        second.Set(b, vec3(1, 0, 0), b->m_LineList[std::size_t(two)], b->m_LineList[std::size_t(two)], 1.f, 0.f, false);
    return std::make_unique<SeamLinePair>(first, second, 0);
}

SubLayer Layer(Pattern* head, Pattern* tail, bool direction)
{
    SubLayer layer;
    layer.m_HeadPattern = head;
    layer.m_TailPattern = tail;
    layer.m_Direction = direction;
    return layer;
}

// Three panels; a has two internal lines. The seams: a to b, a to c, between a's internal lines, b
// to a switched off, a to nothing. The layers: a over b, a under c.
struct Garment
{
    Garment()
    {
        BuildPanel(a, 0);
        BuildPanel(b, 200);
        BuildPanel(c, 400);
        innerOne = AddInnerLine(a, {20, 20}, {80, 20});
        innerTwo = AddInnerLine(a, {20, 60}, {80, 60});
        ab = Seam(&a, 1, &b, 3);
        ac = Seam(&a, 0, &c, 0);
        inner = Seam(innerOne, 0, innerTwo, 0);
        ba = Seam(&b, 1, &a, 3);
        ba->SetActivate(false);
        open = Seam(&a, 2, nullptr, 0);
        for (SeamLinePair* pair : {ab.get(), ac.get(), inner.get(), ba.get(), open.get()})
            editor.seamLinePairs.push_back(pair);
        editor.subLayers = {Layer(&a, &b, true), Layer(&a, &c, false)};
    }
    ~Garment()
    {
        editor.seamLinePairs.clear();
        editor.subLayers.clear();
    }
    Garment(const Garment&) = delete;
    Garment& operator=(const Garment&) = delete;

    static std::vector<SeamLinePair*> Pairs(const SeamLinePairList& list) { return {list.begin(), list.end()}; }

    VeliraTest::RecordingMessageBoxService boxes;
    LibraryFabric fabric;
    PatternEditor editor;
    Pattern a;
    Pattern b;
    Pattern c;
    Shape2D* innerOne = nullptr;
    Shape2D* innerTwo = nullptr;
    std::unique_ptr<SeamLinePair> ab;
    std::unique_ptr<SeamLinePair> ac;
    std::unique_ptr<SeamLinePair> inner;
    std::unique_ptr<SeamLinePair> ba;
    std::unique_ptr<SeamLinePair> open;
};

// Deletes the pairs a copy made (they belong to the caller).
struct MadePairs
{
    ~MadePairs()
    {
        for (SeamLinePair* pair : list)
            delete pair;
    }
    SeamLinePairList list;
};

// The collections keep the editor's order, clear their output first and take only the relations
// both of whose ends are listed: by pattern (internal shapes count for their pattern) or by shape.
TEST(PatternEditorCopySeams, OnlyRelationsInsideTheListedSetAreCollected)
{
    Garment g;
    SeamLinePairList out;
    out.push_back(g.ac.get());
    g.editor.CollectPairsBetweenPatterns({&g.a, &g.b}, out);
    EXPECT_EQ(Garment::Pairs(out), (std::vector<SeamLinePair*>{g.ab.get(), g.inner.get(), g.ba.get()}));

    const struct
    {
        const char* name;
        std::vector<Shape2D*> shapes;
        std::vector<SeamLinePair*> expected;
    } byShape[] = {
        {"pieces", {&g.a, &g.b}, {g.ab.get(), g.ba.get()}},
        {"internal lines", {g.innerOne, g.innerTwo}, {g.inner.get()}},
        {"one internal line", {g.innerOne, &g.b}, {}},
    };
    for (const auto& c : byShape) {
        SCOPED_TRACE(c.name);
        g.editor.CollectPairsBetweenShapes(c.shapes, out);
        EXPECT_EQ(Garment::Pairs(out), c.expected);
    }

    std::vector<SubLayer> layers{Layer(&g.c, &g.a, true)};
    g.editor.CollectSubLayersBetweenShapes({&g.a, &g.b}, layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].m_HeadPattern, &g.a);
    EXPECT_EQ(layers[0].m_TailPattern, &g.b);
    EXPECT_TRUE(layers[0].m_Direction);
}

// Layer records move to the targets at the first place of their shapes among the sources, with
// their direction; a record with an end outside the sources is dropped.
TEST(PatternEditorCopySeams, LayersFollowTheFirstPlaceOfTheirShapes)
{
    Pattern copyA;
    Pattern copyB;
    Pattern other;
    BuildPanel(copyA, 0);
    BuildPanel(copyB, 200);
    BuildPanel(other, 400);
    Garment g;
    std::vector<SubLayer> out{Layer(&g.a, &g.b, true)};
    PatternEditor::CopySubLayersToShapes({&g.a, &g.b, &g.a}, {Layer(&g.a, &g.b, false), Layer(&g.a, &g.c, true)},
                                         {&copyA, &copyB, &other}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].m_HeadPattern, &copyA);
    EXPECT_EQ(out[0].m_TailPattern, &copyB);
    EXPECT_FALSE(out[0].m_Direction);
    EXPECT_FALSE(out[0].m_IsSelected);
}

// Pieces copied with their internal lines: the seams among them are sewn again between the copies,
// on the same lines, and a seam that was switched off stays off on the pair and both lines; the
// seams to the uncopied piece and to nothing are skipped.
TEST(PatternEditorCopySeams, SeamsAmongCopiedPiecesAreSewnBetweenTheCopies)
{
    Garment g;
    Pattern copyA(g.a, false, vec2(0, 300), vec2(), false, false, false, false, false);
    Pattern copyB(g.b, false, vec2(0, 300), vec2(), false, false, false, false, false);
    ASSERT_EQ(copyA.InternalShapes.size(), 2u);

    MadePairs made;
    made.list.push_back(g.ab.get());
    PatternEditor::CopyPairsToShapes({&g.a, &g.b}, g.editor.seamLinePairs, {&copyA, &copyB}, made.list);
    ASSERT_EQ(made.list.size(), 3u);
    const struct
    {
        Shape2D* firstShape;
        Line* firstLine;
        Shape2D* secondShape;
        Line* secondLine;
        bool active;
    } expected[] = {
        {&copyA, copyA.m_LineList[1], &copyB, copyB.m_LineList[3], true},
        {copyA.InternalShapes[0], copyA.InternalShapes[0]->m_LineList[0], copyA.InternalShapes[1],
         copyA.InternalShapes[1]->m_LineList[0], true},
        {&copyB, copyB.m_LineList[1], &copyA, copyA.m_LineList[3], false},
    };
    for (std::size_t k = 0; k < made.list.size(); ++k) {
        SCOPED_TRACE(k);
        const SeamLinePair& pair = *made.list[k];
        EXPECT_EQ(pair.first.shape, expected[k].firstShape);
        EXPECT_EQ(pair.first.startLine, expected[k].firstLine);
        EXPECT_EQ(pair.second.shape, expected[k].secondShape);
        EXPECT_EQ(pair.second.startLine, expected[k].secondLine);
        EXPECT_EQ(pair.second.isForward, false);
        EXPECT_EQ(pair.activate, expected[k].active);
        EXPECT_EQ(pair.first.m_Active, expected[k].active);
        EXPECT_EQ(pair.second.m_Active, expected[k].active);
    }
}

// Internal lines pasted into another piece: the seam between them is sewn between their copies
// with its stitches; a seam that reaches outside the copied lines is skipped, and nothing is made
// without a target piece.
TEST(PatternEditorCopySeams, SeamsBetweenCopiedInternalLinesComeWithTheirStitches)
{
    Garment g;
    auto* stitch = new SeamLineStitchPair;
    stitch->PlaceOnSeam(g.inner.get());
    g.inner->stitches.push_back(stitch);
    g.inner->ownedStitches.push_back(stitch);
    g.inner->SetActivate(false);
    Pattern target;
    BuildPanel(target, 600);
    Shape2D* one = AddInnerLine(target, {620, 20}, {680, 20});
    Shape2D* two = AddInnerLine(target, {620, 60}, {680, 60});

    SeamLinePairList pairs;
    pairs.push_back(g.ab.get());
    pairs.push_back(g.inner.get());
    MadePairs made;
    PatternEditor::CopyPairsToPattern({g.innerOne, g.innerTwo}, pairs, &target, {one, two}, made.list);
    ASSERT_EQ(made.list.size(), 1u);
    const SeamLinePair& copy = *made.list[0];
    EXPECT_EQ(copy.first.shape, one);
    EXPECT_EQ(copy.second.shape, two);
    EXPECT_EQ(copy.second.startLine, two->m_LineList[0]);
    EXPECT_FALSE(copy.activate);
    EXPECT_FALSE(copy.first.m_Active);
    ASSERT_EQ(copy.stitches.size(), 1u);
    EXPECT_NE(copy.stitches[0], stitch);

    MadePairs none;
    none.list.push_back(g.ab.get());
    PatternEditor::CopyPairsToPattern({g.innerOne, g.innerTwo}, pairs, nullptr, {one, two}, none.list);
    EXPECT_TRUE(none.list.empty());
}

} // namespace pattern_editor_copy_seams_test
