// The two seam lines of a seam brought to meet boundary for boundary before the cloth is built, and
// seams that would sew a stretch onto itself found and reported by name.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Segment.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_seam_alignment_test {

// A 480 x 32 strip and a 256 square, both with outlines of 1024 mm, lent to the editor.
struct AlignmentGarment
{
    explicit AlignmentGarment(PatternEditor& editor) : editor(editor)
    {
        Add({{0, 0}, {480, 0}, {480, 32}, {0, 32}});
        Add({{600, 0}, {856, 0}, {856, 256}, {600, 256}});
    }
    AlignmentGarment(const AlignmentGarment&) = delete;
    AlignmentGarment& operator=(const AlignmentGarment&) = delete;
    ~AlignmentGarment()
    {
        editor.ClearSegmentSets(editor.patterns);
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }
    void Add(const std::vector<vec2>& corners)
    {
        auto piece = std::make_unique<Pattern>();
        PatternTest::BuildStraightOutline(*piece, corners, true);
        piece->SetMeshResolution(20.f);
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    // A seam from line a of piece i (local from..to) to line b of piece j (local from..to), forward.
    SeamLinePair& Sew(int i, int lineA, float fromA, int lineA2, float toA, int j, int lineB, float fromB, int lineB2,
                      float toB)
    {
        Pattern& p = *pieces[std::size_t(i)];
        Pattern& q = *pieces[std::size_t(j)];
        SeamLine a;
        a.Set(&p, vec3(1, 0, 0), p.m_LineList[lineA], p.m_LineList[lineA2], fromA, toA, true);
        SeamLine b;
        b.Set(&q, vec3(1, 0, 0), q.m_LineList[lineB], q.m_LineList[lineB2], fromB, toB, true);
        seams.push_back(std::make_unique<SeamLinePair>(a, b, 0));
        editor.seamLinePairs.push_back(seams.back().get());
        return *seams.back();
    }
    // Cuts the outlines into segments at their corners and the seam lines' ends, a set each.
    void Segment()
    {
        SeamLinePairList collected;
        editor.SegmentOutlines(editor.patterns, editor.seamLinePairs, collected);
        for (SeamLinePair* pair : collected)
            delete pair;
    }

    PatternEditor& editor;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
    std::vector<std::unique_ptr<SeamLinePair>> seams;
};

// Both lines cover as many segments, the k-th of each in one set.
void ExpectMatched(SeamLinePair& pair, std::size_t count)
{
    pair.first.UpdateSegments(false);
    pair.second.UpdateSegments(false);
    ASSERT_EQ(pair.first.segments.size(), count);
    ASSERT_EQ(pair.second.segments.size(), count);
    for (std::size_t k = 0; k < count; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(pair.first.segments[k]->set, nullptr);
        EXPECT_EQ(pair.first.segments[k]->set, pair.second.segments[k]->set);
    }
}

} // namespace pattern_editor_seam_alignment_test

using namespace pattern_editor_seam_alignment_test;

TEST(PatternEditorSeamAlignment, SideWithoutACornerIsCutWhereTheOtherSideTurns)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    AlignmentGarment garment(editor);
    // The strip's bottom (480 mm, one segment) onto the square's bottom and right side up to
    // 224 mm (480 mm, two segments).
    SeamLinePair& seam = garment.Sew(0, 0, 0.f, 0, 1.f, 1, 0, 0.f, 1, 0.875f);
    garment.Segment();
    seam.first.UpdateSegments(false);
    seam.second.UpdateSegments(false);
    ASSERT_EQ(seam.first.segments.size(), 1u);
    ASSERT_EQ(seam.second.segments.size(), 2u);
    const std::size_t setsBefore = editor.segmentSets.size();

    EXPECT_TRUE(editor.AlignSeamLinePairs(editor.patterns, editor.seamLinePairs, SeamLinePairList(),
                                          editor.seamLinePairs, false, false));
    EXPECT_FALSE(seam.rejected);
    ExpectMatched(seam, 2);
    // The strip's bottom is cut 256 mm along, where the square turns its corner.
    EXPECT_NEAR(seam.first.segments[0]->end * 1024.f, 256.f, 0.5f);
    EXPECT_NEAR(seam.first.segments[1]->start * 1024.f, 256.f, 0.5f);
    // Two sets on the square and one on the strip became two shared ones (the cut's piece joined
    // the square's set).
    EXPECT_EQ(editor.segmentSets.size(), setsBefore - 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(PatternEditorSeamAlignment, SidesWithTheSameBoundariesAreJoinedWithoutCuts)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    AlignmentGarment garment(editor);
    // The strip's right side (32 mm) onto the top 32 mm of the square's left side.
    SeamLinePair& seam = garment.Sew(0, 1, 0.f, 1, 1.f, 1, 3, 0.875f, 3, 1.f);
    garment.Segment();
    const std::size_t segments = garment.pieces[0]->m_SegmentList.size();
    EXPECT_TRUE(editor.AlignSeamLinePairs(editor.patterns, editor.seamLinePairs, SeamLinePairList(),
                                          editor.seamLinePairs, false, false));
    ExpectMatched(seam, 1);
    EXPECT_EQ(garment.pieces[0]->m_SegmentList.size(), segments);
}

TEST(PatternEditorSeamAlignment, SeamSewingAStretchOntoItselfIsReportedOrRejected)
{
    for (const bool showMessage : {false, true}) {
        SCOPED_TRACE(showMessage);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        AlignmentGarment garment(editor);
        // The same stretches sewn twice, the second time the other way round: after the first
        // seam the second one's sides lie in one set.
        SeamLinePair& first = garment.Sew(0, 1, 0.f, 1, 1.f, 1, 3, 0.875f, 3, 1.f);
        SeamLinePair& second = garment.Sew(1, 3, 0.875f, 3, 1.f, 0, 1, 0.f, 1, 1.f);
        garment.Segment();
        const bool result = editor.AlignSeamLinePairs(editor.patterns, editor.seamLinePairs, editor.seamLinePairs,
                                                      SeamLinePairList(), showMessage, false);
        EXPECT_FALSE(first.rejected);
        if (showMessage) {
            EXPECT_FALSE(result);
            EXPECT_FALSE(second.rejected) << "reported, not marked";
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].request.text,
                      QString("Overlapping sewing line. Seam Name: SeamLinePair_%1 ").arg(second.id));
        } else {
            EXPECT_TRUE(result);
            EXPECT_TRUE(second.rejected);
            EXPECT_FALSE(second.IsValidPair(false, false));
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST(PatternEditorSeamAlignment, BoundariesWithinReachAreJoinedAndFartherOnesCut)
{
    struct Case
    {
        const char* name;
        float boundary; // mm along the strip's bottom; the square turns at 256
        std::size_t segments;
    };
    // The sub-edges are about 20 mm (the mesh resolution), so boundaries less than about 6 mm
    // apart are one.
    const Case cases[] = {{"1 mm apart", 255.f, 2}, {"10 mm apart", 246.f, 3}, {"10 mm after", 266.f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        AlignmentGarment garment(editor);
        SeamLinePair& seam = garment.Sew(0, 0, 0.f, 0, 1.f, 1, 0, 0.f, 1, 0.875f);
        // A seam ending on the strip's bottom gives it a boundary there; it is not aligned here.
        garment.Sew(0, 0, c.boundary / 480.f, 0, 1.f, 1, 2, 0.f, 2, 1.f);
        garment.Segment();
        seam.first.UpdateSegments(false);
        ASSERT_EQ(seam.first.segments.size(), 2u);
        SeamLinePairList one;
        one.push_back(&seam);
        EXPECT_TRUE(editor.AlignSeamLinePairs(editor.patterns, one, SeamLinePairList(), one, false, false));
        EXPECT_FALSE(seam.rejected);
        ExpectMatched(seam, c.segments);
        EXPECT_TRUE(boxes.shown.empty());
    }
}
