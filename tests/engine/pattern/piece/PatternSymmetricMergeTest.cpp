/*
 * Merges a half piece with its mirror twin through Pattern::MergeSymmetricTwin and checks what
 * becomes of the outline, the graphics, the internal shape and the seams. The editor, library,
 * seam maker and item copier are small recording classes; they note each call that matters, and
 * the test compares those notes afterwards. The main test places graphics and seams on the twin,
 * moves the twin, merges, and expects the same piece in either case. Its setup order counts, as
 * the graphics are given in global places that hold only before the twin is moved. A second test
 * shows that a piece without a twin refuses the merge and stays as it was.
 */
#include "engine/core/ElementType.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::ItemRecord;
using PieceTest::TestSeamPair;

namespace PatternSymmetricMergeTestDetail {

// The 2D editor: its seam-line pairs, and what the merge hands it. The item records are only
// passed through, so the editor notes what went to which record by the record's address.
class Editor : public PatternTest::TestEditorContext
{
public:
    void RemoveItemsOffOutlines(ClothItems&) override {}
    // Hands out the list itself, the same one that AddSeam fills, so the test can look for the
    // rebuilt pairs at its end.
    SeamLinePairList* GetSeamLinePairs() override { return &pairs; }
    // The address is the whole key: the removed and the added record are told apart without
    // opening either.
    void AppendToItems(ClothItems& items, Pattern* pattern) override { patternsIn[&items].push_back(pattern); }
    void AppendToItems(ClothItems& items, SeamLinePair* pair) override { pairsIn[&items].push_back(pair); }
    void RemovePattern(Pattern* pattern) override { removedFromEditor.push_back(pattern); }
    void RemoveItems(ClothItems& items) override { itemRemovals.push_back(&items); }

    SeamLinePairList pairs;
    std::map<ClothItems*, std::vector<Pattern*>> patternsIn;
    std::map<ClothItems*, std::vector<SeamLinePair*>> pairsIn;
    std::vector<Pattern*> removedFromEditor;
    std::vector<ClothItems*> itemRemovals;
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

class Library : public PieceTest::TestLibraryWithFabric
{
public:
    // Kept in the order of the calls, which is later compared with the order in the added record.
    void AddSeamLinePair(SeamLinePair* pair) override { pairs.push_back(pair); }
    // This and the three updates below share one counter, which has to read 4 after a merge.
    void UpdateColorwayFabricMaterials() override { ++colorwayUpdates; }
    void UpdateColorwayButtonMaterials() override { ++colorwayUpdates; }
    void UpdateColorwayButtonHoleMaterials() override { ++colorwayUpdates; }
    void UpdateColorwayStitchMaterials() override { ++colorwayUpdates; }

    std::vector<SeamLinePair*> pairs;
    int colorwayUpdates = 0;
};

// The seam module: pairs made from two seam lines, their kind and copied properties.
class Seams : public PieceTest::TestSeamPairSides, public ISeamLinePairMaker
{
public:
    // Both lines are copied into the new pair, so the caller's own need not outlive the call. The
    // kind is noted under the pair's pointer, the same key that the test looks up.
    SeamLinePair* MakeSeamLinePair(const SeamLine& first, const SeamLine& second, int sewingKind) override
    {
        TestSeamPair& pair = made.emplace_back();
        pair.sides[0].CopyFrom(&first, false);
        pair.sides[1].CopyFrom(&second, false);
        kinds[pair.Pointer()] = sewingKind;
        return pair.Pointer();
    }
    // A fixed number: finding 7 on a rebuilt pair shows that the kind was asked for here and
    // passed on to the maker.
    int GetSewingKind(SeamLinePair&) override { return 7; }
    // Notes only the source. A pair that is missing from the map has had no properties copied to
    // it.
    void CopyProperties(SeamLinePair& target, const SeamLinePair& source) override { copiedFrom[&target] = &source; }

    // A deque, because appending to it leaves earlier elements where they are; a vector could move
    // them and break the pointers handed out.
    std::deque<TestSeamPair> made;
    std::map<const SeamLinePair*, int> kinds;
    std::map<const SeamLinePair*, const SeamLinePair*> copiedFrom;
    Velira::ScopedService<Velira::ISeamLinePairMaker> seamLinePairMakerSlot{this};
};

using Graphic = PieceTest::TestGraphic;

class Items : public IPatternItems
{
public:
    FabricShape2D* CopyGraphic(const FabricShape2D& source, Pattern& owner) override
    {
        // The flag is carried over, so the copy of a buttonhole still answers true to
        // StaysAboveGraphics.
        auto* copy = new Graphic(source.StaysAboveGraphics());
        // CopyFrom takes a source that is not const, hence the cast. Naming Shape2D calls its
        // version directly, whatever a derived class overrides.
        copy->Shape2D::CopyFrom(const_cast<FabricShape2D&>(source), false, vec2(), vec2(), &owner, false, false);
        return copy;
    }
    FabricShape2D* MirrorGraphic(const FabricShape2D& source, const vec2& axisStart, const vec2& axisEnd,
                                 Pattern& owner) override
    {
        // Made as a plain graphic; in the merge test only the printed graphic is expected to take
        // this path.
        auto* copy = new Graphic(false);
        copy->BuildMirroredCopy(source, axisStart, axisEnd, &owner);
        return copy;
    }
    Shape2D* CopyTextureShape(const Shape2D&, Pattern&) override { return nullptr; }
    void DrawButtonHole2D(FabricShape2D&, int) override {}
    Velira::ScopedService<Velira::IPatternItems> patternItemsSlot{this};
};

// The global places of the shape's points.
std::vector<vec2> GlobalPoints(const Shape2D& shape)
{
    std::vector<vec2> places;
    // Points are stored relative to their shape, and the twin gets turned and moved, so places can
    // be compared between shapes only after this step.
    for (const Point* point : shape.m_PointList)
        places.push_back(shape.GetGlobalMatrix().TransformPoint(point->position));
    return places;
}

void ExpectPlaces(const std::vector<vec2>& actual, const std::vector<vec2>& expected)
{
    // Leaves this function when the sizes differ, so the loop cannot read past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

// The same, in increasing x then y (mirror copies may list their points the other way round).
std::vector<vec2> Sorted(std::vector<vec2> places)
{
    // Values of x within 1e-4 count as equal, so rounding after a turn does not decide the order:
    // (30.00001, 10) comes before (30, 20) because of its y.
    std::sort(places.begin(), places.end(), [](const vec2& a, const vec2& b) {
        return a.x < b.x - 1e-4f || (std::abs(a.x - b.x) <= 1e-4f && a.y < b.y);
    });
    return places;
}

// A triangle graphic on the piece, its corners given globally.
Graphic* AddGraphic(Pattern& piece, const std::vector<vec2>& corners, bool buttonHole)
{
    auto* graphic = new Graphic(buttonHole);
    std::vector<vec2> local;
    // The outline is built in the piece's own coordinates, so the global corners go through the
    // inverse matrix first.
    for (const vec2& corner : corners)
        local.push_back(piece.GetInverseGlobalMatrix().TransformPoint(corner));
    graphic->BuildOutline(local, std::vector<qint32>(corners.size(), 0), &piece, true, false, false);
    // The graphic goes into both lists and becomes a child, because the twin is turned and moved
    // later and its graphics have to go with it.
    piece.PrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.owning = true;
    piece.AddChild(graphic);
    // Checks the setup at once: going into the piece's coordinates and back must give the corners
    // passed in, or a later mismatch would seem to come from the merge.
    ExpectPlaces(Sorted(GlobalPoints(*graphic)), Sorted(corners));
    return graphic;
}

// A seam pair with its first side on shape (lines by index) and its second on other.
TestSeamPair& AddSeam(std::deque<TestSeamPair>& store, Editor& editor, Shape2D& shape, int startLine, float ts,
                      int endLine, float te, bool forward, Shape2D& other)
{
    // As the store is a deque, the returned reference and the pointer in the editor's list survive
    // later calls.
    TestSeamPair& pair = store.emplace_back();
    SeamLine& line = pair.sides[0];
    line.shape = &shape;
    line.startLine = shape.m_LineList[static_cast<std::size_t>(startLine)];
    line.endLine = shape.m_LineList[static_cast<std::size_t>(endLine)];
    line.startPosition = ts;
    line.endPosition = te;
    line.isForward = forward;
    // Looked for again on the rebuilt lines, to show that the colour came along.
    line.m_Color = vec3(0.1f, 0.2f, 0.3f);
    pair.sides[1].shape = &other;
    pair.sides[1].startLine = other.m_LineList[0];
    pair.sides[1].endLine = other.m_LineList[0];
    pair.sides[1].endPosition = 1.f;
    editor.pairs.push_back(pair.Pointer());
    return pair;
}

} // namespace PatternSymmetricMergeTestDetail

// The left half of a 100 x 60 piece (line 1, x = 50, is the fold) and its mirror twin, which
// lies either already against the fold or turned and moved away; the merge gives the same piece.
TEST(PatternSymmetricMerge, TheTwinsGraphicsAndSeamsComeOverWhereverTheTwinLies)
{
    using namespace PatternSymmetricMergeTestDetail;
    struct Case
    {
        const char* name;
        // In the first case the turn and the shift are zero, so moving the twin changes nothing
        // and it stays against the fold.
        float turn; // degrees about (50, 0), after the mirror copy
        vec2 shift;
    };
    for (const Case& c : {Case{"against the fold", 0.f, vec2()}, Case{"turned and moved", 90.f, vec2(300, -40)}}) {
        SCOPED_TRACE(c.name);
        // These four come before the pieces and so are destroyed after them, which keeps the
        // services registered for as long as the pieces exist.
        Editor editor;
        Library library;
        Seams seams;
        Items items;
        Pattern piece(std::vector<vec2>{{0, 0}, {50, 0}, {50, 60}, {0, 60}});
        Shape2D* inner = PieceTest::AddInternalShape(piece, {{10, 10}, {20, 30}}, false, false);
        Pattern other(std::vector<vec2>{{0, 200}, {40, 200}, {40, 240}});

        auto* twin = new Pattern(piece, true, vec2(), vec2(50, 0), false, false, false, false, false);
        // Mirroring turns x into 100 - x and keeps the order of the points, so the twin's outline
        // runs the opposite way round to the piece's. The fold's ends stay at x = 50.
        ExpectPlaces(GlobalPoints(*twin), {{100, 0}, {50, 0}, {50, 60}, {100, 60}});
        // Graphics placed on the twin as it lies against the fold.
        AddGraphic(*twin, {{60, 10}, {70, 10}, {65, 20}}, false);
        AddGraphic(*twin, {{80, 40}, {90, 40}, {85, 50}}, true);
        // Must follow the graphics above, whose corners are global places beside the fold.
        twin->Rotate2D(c.turn, vec2(50, 0), false);
        twin->Translate2D(c.shift, false);
        // A copy for the comparison after the merge, which has to put the twin back.
        const Matrix3 twinMatrix = twin->m_Matrix;
        piece.SetTwin(twin);

        std::deque<TestSeamPair> store;
        // Twin lines: 0 bottom (100,0)->(50,0), 1 the fold's copy, 2 top, 3 outer side.
        SeamLinePair* alongBottom = AddSeam(store, editor, *twin, 0, 0.2f, 0, 0.8f, true, other).Pointer();
        // The fold vanishes inside the merged piece, so this seam has no line to move to and is
        // not rebuilt.
        SeamLinePair* onFold = AddSeam(store, editor, *twin, 1, 0.1f, 1, 0.9f, true, other).Pointer();
        // Runs from the bottom over the fold to the top. With the fold gone from the outline, it
        // is dropped as well.
        SeamLinePair* acrossFold = AddSeam(store, editor, *twin, 0, 0.5f, 2, 0.5f, true, other).Pointer();
        // Spans two lines as well, but keeps clear of the fold and can be rebuilt.
        SeamLinePair* topToSide = AddSeam(store, editor, *twin, 2, 0.5f, 3, 0.5f, true, other).Pointer();
        SeamLinePair* onShape =
            AddSeam(store, editor, *twin->InternalShapes[0], 0, 0.25f, 0, 0.75f, true, other).Pointer();
        // Lies on the half piece, not on the twin, so the merge must not remove it.
        SeamLinePair* elsewhere = AddSeam(store, editor, piece, 0, 0.1f, 0, 0.3f, true, other).Pointer();

        UndoShapePointLine snapshot;
        Shape2DList newShapes;
        PrintTextureList newGraphics;
        DummyShape2DList newDummies;
        // Meets the angle check in neither case, so the merge has to write it.
        float angle = -1.f;
        vec2 translation;
        std::map<Line*, Line*> lineMap;
        ClothItems& removed = ItemRecord();
        // Records are told apart by address, so the second one needs storage of its own beside the
        // one from ItemRecord().
        alignas(std::max_align_t) unsigned char addedStorage[64];
        ClothItems& added = *reinterpret_cast<ClothItems*>(addedStorage); // passed through only
        ASSERT_TRUE(piece.MergeSymmetricTwin(snapshot, piece.m_LineList[1], removed, added, newShapes, newGraphics,
                                             newDummies, angle, translation, lineMap));

        // The whole piece; the twin is back where it was and out of the editor and the garment.
        ExpectPlaces(GlobalPoints(piece), {{0, 0}, {50, 0}, {100, 0}, {100, 60}, {50, 60}, {0, 60}});
        // The reported angle undoes the twin's turn, up to whole turns: after a turn of 90, both
        // -90 and 270 pass.
        EXPECT_NEAR(std::fmod(angle + c.turn, 360.f), 0.f, 1e-3f);
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(twin->m_Matrix[k], twinMatrix[k], 1e-3f) << k;
        EXPECT_EQ(editor.removedFromEditor, std::vector<Pattern*>{twin});
        EXPECT_EQ(editor.patternsIn[&removed], std::vector<Pattern*>{twin});
        EXPECT_EQ(editor.itemRemovals, std::vector<ClothItems*>{&removed});
        EXPECT_EQ(library.colorwayUpdates, 4);
        EXPECT_EQ(library.printMaterialUpdates, 1);

        // The buttonhole is copied in place, the printed graphic mirrored across the fold.
        ASSERT_EQ(newGraphics.size(), 2u);
        EXPECT_EQ(piece.PrintTextures.size(), 2u);
        EXPECT_EQ(newGraphics[0]->parent, &piece);
        EXPECT_FALSE(newGraphics[0]->StaysAboveGraphics());
        // x becomes 100 - x: the corners at 60, 70 and 65 land at 40, 30 and 35, listed here in
        // sorted order.
        ExpectPlaces(Sorted(GlobalPoints(*newGraphics[0])), {{30, 10}, {35, 20}, {40, 10}});
        EXPECT_TRUE(newGraphics[1]->StaysAboveGraphics());
        // Same places as before the twin was moved, so the twin's turn and shift have been taken
        // out again.
        ExpectPlaces(Sorted(GlobalPoints(*newGraphics[1])), {{80, 40}, {85, 50}, {90, 40}});

        // Every pair on the twin is removed; the one elsewhere stays.
        EXPECT_EQ(editor.pairsIn[&removed],
                  (std::vector<SeamLinePair*>{alongBottom, onFold, acrossFold, topToSide, onShape}));
        EXPECT_TRUE(std::find(editor.pairsIn[&removed].begin(), editor.pairsIn[&removed].end(), elsewhere) ==
                    editor.pairsIn[&removed].end());

        // Rebuilt: the bottom seam and the top-to-side seam on the unfolded half, reversed, with the
        // old pairs' properties; the internal shape's seam on the mirrored shape as it was.
        const std::vector<SeamLinePair*>& rebuilt = editor.pairsIn[&added];
        ASSERT_EQ(rebuilt.size(), 3u);
        // The same three pairs must reach the added record, the library and the end of the
        // editor's list, in the same order.
        EXPECT_EQ(library.pairs, rebuilt);
        EXPECT_EQ(std::vector<SeamLinePair*>(editor.pairs.end() - 3, editor.pairs.end()), rebuilt);
        struct Expected
        {
            Shape2D* shape;
            Line* start;
            Line* end;
            float ts, te;
            bool forward;
            // Null where no properties are to be copied, as for the seam on the internal shape.
            const SeamLinePair* propertiesOf;
        };
        const std::vector<Expected> expected = {
            {&piece, piece.m_LineList[1], piece.m_LineList[1], 0.8f, 0.2f, false, alongBottom},
            {&piece, piece.m_LineList[3], piece.m_LineList[2], 0.5f, 0.5f, false, topToSide},
            {newShapes[0], newShapes[0]->m_LineList[0], newShapes[0]->m_LineList[0], 0.25f, 0.75f, true, nullptr},
        };
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(k);
            const TestSeamPair& pair = TestSeamPair::Of(*rebuilt[k]);
            const SeamLine& line = pair.sides[0];
            EXPECT_EQ(line.shape, expected[k].shape);
            EXPECT_EQ(line.startLine, expected[k].start);
            EXPECT_EQ(line.endLine, expected[k].end);
            EXPECT_NEAR(line.startPosition, expected[k].ts, 1e-5f);
            EXPECT_NEAR(line.endPosition, expected[k].te, 1e-5f);
            EXPECT_EQ(line.isForward, expected[k].forward);
            EXPECT_EQ(line.m_Color, vec3(0.1f, 0.2f, 0.3f));
            EXPECT_EQ(pair.sides[1].shape, &other);
            EXPECT_EQ(seams.kinds[rebuilt[k]], 7);
            const auto copied = seams.copiedFrom.find(rebuilt[k]);
            EXPECT_EQ(copied == seams.copiedFrom.end() ? nullptr : copied->second, expected[k].propertiesOf);
        }
        EXPECT_EQ(newShapes.size(), 1u);
        // The list names the mirrored copy, not the internal shape that the piece had already.
        EXPECT_NE(newShapes[0], inner);
        // The merge takes the twin out of the editor but leaves it alive, so the test that made it
        // deletes it.
        delete twin;
    }
}

TEST(PatternSymmetricMerge, APieceWithoutATwinIsLeftAlone)
{
    using namespace PatternSymmetricMergeTestDetail;
    Editor editor;
    Pattern piece(std::vector<vec2>{{0, 0}, {50, 0}, {50, 60}, {0, 60}});
    UndoShapePointLine snapshot;
    Shape2DList newShapes;
    PrintTextureList newGraphics;
    DummyShape2DList newDummies;
    float angle = 0.f;
    vec2 translation;
    std::map<Line*, Line*> lineMap;
    // One record serves for both roles, since nothing is to be put into either.
    EXPECT_FALSE(piece.MergeSymmetricTwin(snapshot, piece.m_LineList[1], ItemRecord(), ItemRecord(), newShapes,
                                          newGraphics, newDummies, angle, translation, lineMap));
    // A merge would have left six lines, as in the test above.
    EXPECT_EQ(piece.m_LineList.size(), 4u);
    EXPECT_TRUE(editor.itemRemovals.empty());
}
