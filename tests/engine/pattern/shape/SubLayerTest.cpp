#include "engine/pattern/shape/SubLayer.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace SubLayerTestDetail {

// Two 20 x 20 pieces centred at (10, 10) (tail) and (110, 10) (head); the marker sits at (60, 10).
struct TwoPieces
{
    TwoPieces()
    {
        BuildStraightOutline(tail, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true);
        BuildStraightOutline(head, {{100, 0}, {120, 0}, {120, 20}, {100, 20}}, true);
        link.m_TailPattern = &tail;
        link.m_HeadPattern = &head;
        view.halfWidth = 50.f; // half a pixel is 0.5 units: 14 W/P = 7, the line tolerance 12 W/P = 6
        view.viewportWidth = 100;
    }
    Pattern tail;
    Pattern head;
    SubLayer link;
    Camera view;
};

} // namespace SubLayerTestDetail

TEST(SubLayer, TheMarkerTakesTheClickBeforeTheLine)
{
    SubLayerTestDetail::TwoPieces pieces;
    SubLayer& link = pieces.link;
    const float tolerance = 6.f;
    struct Case
    {
        const char* name;
        vec2 mouse;
        bool hover;
        bool hit;
        bool markerClicked;
        bool selected;
        bool lineHovered;
        bool markerHovered;
    };
    const std::vector<Case> cases = {
        {"click on the marker", {63, 12}, false, true, true, false, false, false},
        {"click on the line", {30, 14}, false, true, false, true, false, false},
        {"click beside the line", {30, 17}, false, false, false, false, false, false},
        {"click past the head's centre", {127, 10}, false, false, false, false, false, false},
        {"hover over the marker", {60, 16.9f}, true, true, false, false, false, true},
        {"hover over the line", {90, 5}, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each mode clears only its own flags.
        link.m_IsSelected = !c.hover ? true : link.m_IsSelected;
        link.m_IsLineHovered = c.hover ? true : link.m_IsLineHovered;
        const bool selectedBefore = link.m_IsSelected;
        const bool hoverBefore = link.m_IsLineHovered;
        bool clicked = true;
        EXPECT_EQ(link.HitTest(c.mouse, tolerance, c.hover, &pieces.view, clicked), c.hit);
        EXPECT_EQ(clicked, c.markerClicked);
        if (c.hover) {
            EXPECT_EQ(link.m_IsLineHovered, c.lineHovered);
            EXPECT_EQ(link.m_IsMarkerHovered, c.markerHovered);
            EXPECT_EQ(link.m_IsSelected, selectedBefore);
        } else {
            EXPECT_EQ(link.m_IsSelected, c.selected);
            EXPECT_EQ(link.m_IsLineHovered, hoverBefore);
        }
    }
    SubLayer loose;
    bool clicked = true;
    EXPECT_FALSE(loose.HitTest({60, 10}, tolerance, false, &pieces.view, clicked));
    EXPECT_FALSE(clicked);
}

TEST(SubLayer, RecordsNameThePiecesFromTheGarmentsFirst)
{
    std::vector<std::unique_ptr<Pattern>> owned;
    std::vector<Pattern*> patterns;
    for (int i = 0; i < 7; ++i) {
        owned.push_back(std::make_unique<Pattern>());
        owned.back()->patternIndex = i < 5 ? i : i - 5;
        patterns.push_back(owned.back().get());
    }
    SubLayer written;
    written.m_HeadPattern = patterns[5];
    written.m_TailPattern = patterns[6];
    written.m_Direction = false;
    const PatternTest::File stream(std::tmpfile());
    WriteSubLayerList(stream.get(), {written});
    const std::vector<unsigned char> bytes = PatternTest::BytesOf(stream.get());
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    // Stored indices 0 and 1 read with base 5 link the sixth and seventh pieces.
    std::vector<SubLayer> read;
    ASSERT_TRUE(ReadSubLayerList(PatternTest::StreamOf(bytes).get(), 94, patterns, 5, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_HeadPattern, patterns[5]);
    EXPECT_EQ(read[0].m_TailPattern, patterns[6]);
    EXPECT_FALSE(read[0].m_Direction);
    // Files up to version 93 have no sub-layers.
    EXPECT_TRUE(ReadSubLayerList(PatternTest::StreamOf(bytes).get(), 93, patterns, 5, read));
    EXPECT_EQ(read.size(), 1u);

    // Damaged records: an index past the list, a negative one, a count the bytes cannot hold, a
    // short record. Nothing is appended.
    const std::vector<std::vector<unsigned char>> damaged = {
        {1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
    };
    for (const auto& record : damaged) {
        SCOPED_TRACE(record.size());
        EXPECT_FALSE(ReadSubLayerList(PatternTest::StreamOf(record).get(), 265, patterns, 5, read));
        EXPECT_EQ(read.size(), 1u);
    }
}
