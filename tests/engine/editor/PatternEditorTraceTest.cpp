// Tracing selected lines in the wired editor: new patterns and internal shapes from loops and
// chains, each one undo step, the traced patterns untouched, and a traced pattern meshed by the
// editor's seam rebuild.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/Qt>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_trace_test {

using Polyline = std::vector<vec2>;

// The program's library always has its default fabric: new pieces start with it.
struct DefaultFabric
{
    DefaultFabric() { Library::CreateDefaultFabric(); }
    ~DefaultFabric() { Library::ReleaseDefaultFabric(); }
};

// A wired editor with patterns lent to it while the test runs.
struct TraceFixture
{
    TraceFixture() : editor(std::make_unique<PatternEditor>()) {}
    // Gives back the references by hand. Undo records go first, before the patterns are released.
    // Patterns in the editor that are not in own came from tracing and lose their reference here;
    // those in own lose theirs in the second loop, even if they have left the editor's list. This
    // way no pattern is counted down twice before the purge.
    ~TraceFixture()
    {
        editor->RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        for (Pattern* pattern : editor->patterns) {
            if (std::none_of(own.begin(), own.end(), [pattern](auto& p) { return p.get() == pattern; }))
                --pattern->referCount;
        }
        editor->patterns.clear();
        for (auto& pattern : own)
            --pattern->referCount;
        Library::PurgeUnreferencedElements(false);
    }

    // Builds a closed panel, places it through the matrix and lends it to the editor. The corners
    // stay in pattern coordinates; the offset appears only in global ones, so corner (0, 0) with
    // offset (200, 50) lies at (200, 50) in the window.
    Pattern& AddPattern(const Polyline& corners, const vec2& offset = {})
    {
        own.push_back(std::make_unique<Pattern>());
        Pattern& pattern = *own.back();
        // As a pattern read from a garment: it deletes the internal shapes it owns.
        pattern.OwnedInternalShapes.owning = true;
        pattern.m_Matrix[6] = offset.x;
        pattern.m_Matrix[7] = offset.y;
        PatternTest::BuildStraightOutline(pattern, corners, true);
        for (Line* line : pattern.m_LineList)
            line->RebuildPoints();
        pattern.UpdateBounds(true);
        pattern.SetMeshResolution(20.f);
        // Stands for the reference the editor's list would hold. The destructor takes it back.
        ++pattern.referCount;
        editor->patterns.push_back(&pattern);
        return pattern;
    }
    // An internal line or shape of the pattern through the corners (pattern coordinates).
    Shape2D& AddInternal(Pattern& pattern, const Polyline& corners, bool closed)
    {
        // The shape is deleted by the pattern, which works because AddPattern turned owning on. It
        // is entered three times: as a child, so that its global matrix takes in the pattern's
        // offset, in the list of internal shapes, and in the owning list.
        auto* shape = new Shape2D;
        PatternTest::BuildStraightOutline(*shape, corners, closed);
        for (Line* line : shape->m_LineList)
            line->RebuildPoints();
        pattern.AddChild(shape);
        pattern.InternalShapes.push_back(shape);
        pattern.OwnedInternalShapes.push_back(shape);
        return *shape;
    }
    // Selects the lines only, not the points or the shape's internal shapes, so a test decides
    // exactly which lines take part in the trace.
    static void SelectLines(Shape2D& shape)
    {
        for (Line* line : shape.m_LineList)
            line->Select();
    }
    int Records() const { return editor->GetUndoRecordCount(); }

    // Declared first, so the fabric exists before the editor is made and is released after the
    // editor and the patterns are gone.
    DefaultFabric defaultFabric;
    std::unique_ptr<PatternEditor> editor;
    VeliraTest::RecordingMessageBoxService boxes;
    std::vector<std::unique_ptr<Pattern>> own;
};

// The outline corners of the shape in pattern-window coordinates, sorted.
std::vector<vec2> GlobalCorners(const Shape2D& shape)
{
    // Collects the corners through the global matrix, so shapes with different parents or offsets
    // can be compared.
    std::vector<vec2> corners;
    const Matrix3 global = shape.GetGlobalMatrix();
    for (const Point* point : shape.m_PointList)
        corners.push_back(global.TransformPoint(point->position));
    // Corners whose x differs by no more than 0.001 are ordered by y. Without this, rounding in x
    // could swap the two corners of a vertical edge and pair them with the wrong expected ones.
    std::sort(corners.begin(), corners.end(), [](const vec2& a, const vec2& b) {
        return a.x < b.x - 1e-3f || (std::fabs(a.x - b.x) <= 1e-3f && a.y < b.y);
    });
    return corners;
}

// Both lists are sorted alike, so the starting corner and the direction of the outline do not
// matter. A wrong corner count ends this helper only; the calling test goes on.
void ExpectCorners(const Shape2D& shape, std::vector<vec2> expected)
{
    std::sort(expected.begin(), expected.end(), [](const vec2& a, const vec2& b) {
        return a.x < b.x - 1e-3f || (std::fabs(a.x - b.x) <= 1e-3f && a.y < b.y);
    });
    const std::vector<vec2> corners = GlobalCorners(shape);
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
}

const Polyline kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(Trace, WholeOutlineAsPatternAddsACopyInPlaceAsOneUndoStep)
{
    TraceFixture f;
    Pattern& source = f.AddPattern(kSquare, {200, 50});
    TraceFixture::SelectLines(source);
    const int records = f.Records();

    f.editor->CreateTraceShape(true);

    ASSERT_EQ(f.editor->patterns.size(), 2u);
    // The whole trace must be undone in one go, so exactly one record may be added.
    EXPECT_EQ(f.Records(), records + 1);
    Pattern* traced = f.editor->patterns[1];
    ASSERT_EQ(traced->m_LineList.size(), 4u);
    ExpectCorners(*traced, {{200, 50}, {300, 50}, {300, 150}, {200, 150}});
    EXPECT_FALSE(traced->IsSelected());
    // The traced pattern is untouched.
    ASSERT_EQ(source.m_LineList.size(), 4u);
    ExpectCorners(source, {{200, 50}, {300, 50}, {300, 150}, {200, 150}});
    EXPECT_TRUE(f.boxes.shown.empty());

    f.editor->Undo();
    ASSERT_EQ(f.editor->patterns.size(), 1u);
    EXPECT_EQ(f.editor->patterns[0], &source);
    ExpectCorners(source, {{200, 50}, {300, 50}, {300, 150}, {200, 150}});
    f.editor->Redo();
    ASSERT_EQ(f.editor->patterns.size(), 2u);
    // Redo has to bring back the same object, not an equal one. The undo record therefore keeps
    // the traced pattern alive while it is out of the list.
    EXPECT_EQ(f.editor->patterns[1], traced);
}

// The strokes run from 10 to 90 and cross at 30 and 70, so the only loop is the square between
// those values. The cuts are made for the trace alone: the source keeps four strokes of one line
// each.
TEST(Trace, HashSignGivesItsMiddleSquareAndATracedPatternMeshes)
{
    TraceFixture f;
    Pattern& source = f.AddPattern(kSquare);
    for (const Polyline& stroke : {Polyline{{10, 30}, {90, 30}}, Polyline{{10, 70}, {90, 70}},
                                   Polyline{{30, 10}, {30, 90}}, Polyline{{70, 10}, {70, 90}}})
        TraceFixture::SelectLines(f.AddInternal(source, stroke, false));

    f.editor->CreateTraceShape(true);

    ASSERT_EQ(f.editor->patterns.size(), 2u);
    Pattern* traced = f.editor->patterns[1];
    ExpectCorners(*traced, {{30, 30}, {70, 30}, {70, 70}, {30, 70}});
    EXPECT_EQ(source.InternalShapes.size(), 4u);
    for (const Shape2D* stroke : source.InternalShapes)
        EXPECT_EQ(stroke->m_LineList.size(), 1u);

    // The vertex count checked below must come from inside and along the edges as well as from the
    // corners, since the outline has only four.
    traced->SetMeshResolution(10.f);
    ASSERT_TRUE(f.editor->RebuildSeamLinePairs(true, f.editor->patterns, f.editor->seamLinePairs));
    EXPECT_GT(traced->GetVertexCount(), 10u);
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(Trace, OpenPolylineIsRefusedAsPatternAndBecomesAnInternalLine)
{
    TraceFixture f;
    // A moved pattern: the new line lies where the traced one is in the window.
    Pattern& source = f.AddPattern(kSquare, {30, -20});
    Shape2D& stroke = f.AddInternal(source, {{20, 20}, {50, 20}, {50, 60}, {80, 60}}, false);
    TraceFixture::SelectLines(stroke);
    const int records = f.Records();

    // An open chain cannot bound a pattern. The refusal shows one message and leaves both the
    // pattern list and the undo records as they were.
    f.editor->CreateTraceShape(true);
    EXPECT_EQ(f.editor->patterns.size(), 1u);
    EXPECT_EQ(f.Records(), records);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].request.text, QStringLiteral("Patterns cannot be created with open lines."));

    // Return outside trace mode does nothing; in trace mode it traces internal shapes.
    EXPECT_FALSE(f.editor->TraceOnKeyRelease(Qt::Key_Return));
    EXPECT_EQ(source.InternalShapes.size(), 1u);
    f.editor->SetEditMode(PatternEditor::kTraceMode);
    // In trace mode Escape is reported as handled but traces nothing, and the mode stays on, as
    // the following Return shows.
    EXPECT_TRUE(f.editor->TraceOnKeyRelease(Qt::Key_Escape));
    EXPECT_EQ(source.InternalShapes.size(), 1u);
    EXPECT_TRUE(f.editor->TraceOnKeyRelease(Qt::Key_Return));

    ASSERT_EQ(source.InternalShapes.size(), 2u);
    EXPECT_EQ(f.Records(), records + 1);
    const Shape2D* line = source.InternalShapes[1];
    EXPECT_FALSE(line->m_LineList.IsClosed());
    EXPECT_EQ(line->m_LineList.size(), 3u);
    // The pattern is moved by (30, -20), so the stroke's first corner (20, 20) lies at (50, 0) in
    // the window. The new line must lie there too, without the offset being lost or applied twice.
    ExpectCorners(*line, {{50, 0}, {80, 0}, {80, 40}, {110, 40}});
    // Still the one message from the refused pattern: tracing the open line as an internal shape
    // is silent.
    EXPECT_EQ(f.boxes.shown.size(), 1u);

    f.editor->Undo();
    ASSERT_EQ(source.InternalShapes.size(), 1u);
    EXPECT_EQ(source.InternalShapes[0], &stroke);
    f.editor->Redo();
    ASSERT_EQ(source.InternalShapes.size(), 2u);
    EXPECT_EQ(source.InternalShapes[1], line);
}

TEST(Trace, LoopAsInternalShapeIsClosedUnlessItComesBackNearItself)
{
    TraceFixture f;
    Pattern& source = f.AddPattern(kSquare);
    // The selected square is itself an internal shape. It stays at index 0 and the traced copy
    // follows at index 1.
    TraceFixture::SelectLines(f.AddInternal(source, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, true));

    f.editor->CreateTraceShape(false);

    ASSERT_EQ(source.InternalShapes.size(), 2u);
    const Shape2D* shape = source.InternalShapes[1];
    EXPECT_TRUE(shape->m_LineList.IsClosed());
    ExpectCorners(*shape, {{20, 20}, {60, 20}, {60, 60}, {20, 60}});
    EXPECT_TRUE(f.boxes.shown.empty());

    struct Case
    {
        std::vector<vec2> points;
        bool clear;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        // The last point 0.05 from the first segment, which it does not end.
        {{{0, 0}, {10, 0}, {10, 10}, {5, 0.05f}}, false},
        // Only the closing segment comes near: not tested.
        {{{0, 0}, {10, 0}, {10, 10}, {0.05f, 5}}, true},
        {{{0, 0}, {10, 0}}, true},
    };
    // The points are taken as an open run, without the segment from the last back to the first.
    // Two points give a single segment with nothing to come near to, so that case is clear.
    for (const Case& c : cases)
        EXPECT_EQ(PatternEditor::IsOutlineClear(c.points), c.clear);
}

TEST(Trace, ChainOffEveryPatternIsReported)
{
    TraceFixture f;
    // The panel covers 0 to 100 in both directions and the line starts at 200, so no pattern can
    // take the new shape.
    Pattern& source = f.AddPattern(kSquare);
    // An internal line lying outside its pattern's outline.
    TraceFixture::SelectLines(f.AddInternal(source, {{200, 200}, {250, 200}}, false));
    const int records = f.Records();

    f.editor->CreateTraceShape(false);

    EXPECT_EQ(source.InternalShapes.size(), 1u);
    EXPECT_EQ(f.Records(), records);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].request.text, QStringLiteral("Cannot create internal shape."));
}

// An empty selection is not an error: both kinds of trace return without a message and without an
// undo record, unlike a chain that cannot be used.
TEST(Trace, NothingSelectedDoesNothing)
{
    TraceFixture f;
    f.AddPattern(kSquare);
    const int records = f.Records();
    f.editor->CreateTraceShape(true);
    f.editor->CreateTraceShape(false);
    EXPECT_EQ(f.editor->patterns.size(), 1u);
    EXPECT_EQ(f.Records(), records);
    EXPECT_TRUE(f.boxes.shown.empty());
}

} // namespace pattern_editor_trace_test
