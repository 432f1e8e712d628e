#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace pattern_editor_segment_validation_test {

// A 100 mm square piece with internal shapes hung under it (holes when asked).
struct Piece
{
    explicit Piece(std::vector<std::vector<vec2>> inner, bool holes = false, bool closed = false)
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        pattern.name = "Front";
        for (const std::vector<vec2>& corners : inner) {
            auto* shape = new Shape2D;
            PatternTest::BuildStraightOutline(*shape, corners, closed);
            shape->m_IsHole = holes;
            pattern.InternalShapes.push_back(shape);
            pattern.AddChild(shape);
            shapes.push_back(shape);
        }
    }
    ~Piece()
    {
        for (Shape2D* shape : shapes) {
            shape->DetachFromParent();
            delete shape;
        }
    }

    // Segments between the line ends only, and their boundary points.
    void Segment()
    {
        pattern.UpdateLineParameters(true);
        pattern.CollectSegmentBreaks();
        pattern.BuildSegments(editor.segmentSets);
        pattern.RebuildBoundaryPoints();
    }

    bool Validate() { return editor.ValidatePatternSegments({&pattern}, message); }

    RecordingMessageBoxService messages;
    Pattern pattern;
    std::vector<Shape2D*> shapes;
    PatternEditor editor;
    QString message;
};

// The root of the first (last) boundary point of the shape's first (last) segment.
UBP* EndRoot(const Shape2D& shape, bool first)
{
    const Velira::Segment& segment = *(first ? shape.m_SegmentList.front() : shape.m_SegmentList.back());
    return (first ? segment.points.front() : segment.points.back())->GetRoot();
}

bool SegmentHoldsRoot(const Velira::Segment& segment, const UBP* root)
{
    for (const UBPOnSegment* entry : segment.points) {
        if (entry->GetRoot() == root)
            return true;
    }
    return false;
}

} // namespace pattern_editor_segment_validation_test

using namespace pattern_editor_segment_validation_test;

// An internal line ending 0.3 mm above the bottom line, away from the corners, is joined to a new
// outline point at its projection; its other end, far from everything, stays its own.
TEST(PatternEditorSegmentValidation, InternalLineEndNearTheOutlineJoinsIt)
{
    Piece piece({{{40, 0.3f}, {50, 60}}});
    piece.Segment();
    ASSERT_TRUE(piece.Validate()) << piece.message.toStdString();
    UBP* start = EndRoot(*piece.shapes[0], true);
    EXPECT_EQ(start->shape, &piece.pattern);
    EXPECT_NEAR(start->position.x, 40.f, 1e-4f);
    EXPECT_NEAR(start->position.y, 0.f, 1e-4f);
    EXPECT_TRUE(SegmentHoldsRoot(*piece.pattern.m_SegmentList[0], start));
    EXPECT_EQ(EndRoot(*piece.shapes[0], false)->shape, piece.shapes[0]);
    EXPECT_TRUE(piece.messages.shown.empty());
}

// An internal line ending at a corner joins the corner's own point, not a new one beside it.
TEST(PatternEditorSegmentValidation, InternalLineEndAtACornerJoinsTheCorner)
{
    Piece piece({{{0.2f, 0.2f}, {50, 60}}});
    piece.Segment();
    const std::size_t before = piece.pattern.boundaryPoints.size();
    ASSERT_TRUE(piece.Validate());
    UBP* start = EndRoot(*piece.shapes[0], true);
    EXPECT_EQ(start->shape, &piece.pattern);
    EXPECT_NEAR(start->position.x, 0.f, 1e-5f);
    EXPECT_NEAR(start->position.y, 0.f, 1e-5f);
    EXPECT_EQ(piece.pattern.boundaryPoints.size(), before);
}

// Two internal lines crossing share one new point at the crossing.
TEST(PatternEditorSegmentValidation, CrossingInternalLinesShareAPoint)
{
    Piece piece({{{10, 40}, {90, 40}}, {{30, 10}, {30, 90}}});
    piece.Segment();
    ASSERT_TRUE(piece.Validate());
    const Velira::Segment& across = *piece.shapes[0]->m_SegmentList[0];
    const Velira::Segment& down = *piece.shapes[1]->m_SegmentList[0];
    ASSERT_EQ(across.points.size(), 3u);
    ASSERT_EQ(down.points.size(), 3u);
    UBP* crossing = across.points[1]->GetRoot();
    EXPECT_EQ(down.points[1]->GetRoot(), crossing);
    EXPECT_NEAR(crossing->position.x, 30.f, 1e-4f);
    EXPECT_NEAR(crossing->position.y, 40.f, 1e-4f);
}

// Holes that touch or cross the outline are refused with their codes and the pattern's name; a
// hole clear of it passes.
TEST(PatternEditorSegmentValidation, HolesTouchingOrCrossingTheOutlineAreRefused)
{
    const struct
    {
        std::vector<vec2> hole;
        const char* code; // none: accepted
    } cases[] = {
        {{{20, 20}, {40, 20}, {30, 40}}, nullptr},
        {{{20, 0}, {40, 10}, {30, 30}}, "(W14005)"},
        {{{20, -10}, {40, 10}, {30, 30}}, "(W14006)"},
    };
    for (const auto& c : cases) {
        Piece piece({c.hole}, true, true);
        piece.Segment();
        const bool passed = piece.Validate();
        EXPECT_EQ(passed, c.code == nullptr) << piece.message.toStdString();
        if (c.code != nullptr) {
            EXPECT_TRUE(piece.message.contains(c.code)) << piece.message.toStdString();
            EXPECT_TRUE(piece.message.endsWith(".Pattern Name : Front")) << piece.message.toStdString();
        }
        EXPECT_TRUE(piece.messages.shown.empty());
    }
}
