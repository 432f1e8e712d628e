// Edits of outline lines: merges, curves and control points. Undo and redo exchange the model's
// state with the kept one, and what an edit created is freed exactly once in whichever state the
// stack drops its record.
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReLineEdits.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace line_edit_test {

const std::vector<vec2> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

std::vector<Point*> ControlPoints(const Line& line)
{
    return {line.m_ControlPoints.begin(), line.m_ControlPoints.end()};
}

// Two patterns (a pattern and the copy it was drawn beside) whose first lines each got a control
// point and became cubic curves, recorded as one edit.
struct AddedPoints
{
    AddedPoints()
    {
        BuildStraightOutline(pattern, line_edit_test::kSquare, true);
        BuildStraightOutline(copy, line_edit_test::kSquare, true);
        Pattern* shapes[2] = {&pattern, &copy};
        for (int i = 0; i < 2; ++i) {
            points[i] = new Point(vec2(50.f, -10.f), false);
            Line* line = shapes[i]->m_LineList[0];
            line->AddControlPoint(points[i], nullptr, true);
            line->SetKind(std::int32_t(LineKind::CubicCurve), true);
            line->RebuildPoints();
        }
        record = new UnReAddCubicControlPoint(
            &editor, {&pattern, &copy}, std::vector<KeptControlPoints>(2), {points[0], points[1]}, 0,
            {std::int32_t(LineKind::Straight), std::int32_t(LineKind::Straight)}, {}, {});
        editor.PushBackUndoStack(std::unique_ptr<UnReFunction>(record));
    }

    Pattern pattern, copy;
    Editor2D editor;
    Point* points[2] = {};
    UnReAddCubicControlPoint* record = nullptr;
};

} // namespace line_edit_test

using line_edit_test::AddedPoints;
using line_edit_test::ControlPoints;

TEST(LineEditRecords, AddedPointsGoAndComeBackAndAreFreedOnceInEveryState)
{
    // Steps taken before the stack (and with it the record) is destroyed: done, undone, redone,
    // undone again. AddressSanitizer tells a double free or a leak in any of them.
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        auto edit = std::make_unique<AddedPoints>();
        Line* line = edit->pattern.m_LineList[0];
        Line* copyLine = edit->copy.m_LineList[0];
        EXPECT_EQ(edit->record->GetSyncLevel(), 5);
        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1) {
                edit->editor.Undo();
                for (Line* edited : {line, copyLine}) {
                    EXPECT_TRUE(ControlPoints(*edited).empty());
                    EXPECT_EQ(edited->m_Kind, std::int32_t(LineKind::Straight));
                }
            } else {
                edit->editor.Redo();
                EXPECT_EQ(ControlPoints(*line), std::vector<Point*>{edit->points[0]});
                EXPECT_EQ(ControlPoints(*copyLine), std::vector<Point*>{edit->points[1]});
                for (Line* edited : {line, copyLine}) {
                    EXPECT_EQ(edited->m_Kind, std::int32_t(LineKind::CubicCurve));
                    EXPECT_FALSE(edited->m_Samples.empty()) << "the curve is sampled again";
                }
            }
        }
        // The stack drops the record, then the patterns go with their lines.
        edit->editor.undoStack.clear();
        EXPECT_EQ(ControlPoints(*line).empty(), steps % 2 == 1) << "dropping the record changes no line";
        edit.reset();
    }
}

TEST(LineEditRecords, ANewEditDropsTheUndoneRecordWithItsPoints)
{
    AddedPoints edit;
    edit.editor.Undo();
    // The redo tail goes: the record frees the points nobody else holds.
    Line* line = edit.pattern.m_LineList[1];
    auto* point = new Point(vec2(110.f, 50.f), false);
    line->AddControlPoint(point, nullptr, true);
    line->SetKind(std::int32_t(LineKind::QuadraticCurve), true);
    edit.editor.PushBackUndoStack(std::make_unique<UnReAddCubicControlPoint>(
        &edit.editor, std::vector<Shape2D*>{&edit.pattern}, std::vector<KeptControlPoints>(1),
        std::vector<Point*>{point}, 1, std::vector<std::int32_t>{std::int32_t(LineKind::Straight)}, SelectionList{},
        SelectionList{}));
    ASSERT_EQ(edit.editor.undoStack.size(), 1u);
    EXPECT_EQ(ControlPoints(*line), std::vector<Point*>{point});
}

TEST(LineEditRecords, DeletingControlPointsIsOneExchangeBothWays)
{
    Pattern pattern;
    BuildStraightOutline(pattern, line_edit_test::kSquare, true);
    Line* line = pattern.m_LineList[2];
    auto* point = new Point(vec2(50.f, 110.f), false);
    line->AddControlPoint(point, nullptr, false);
    line->m_OwnedControlPoints.push_back(point);
    line->SetKind(std::int32_t(LineKind::CubicCurve), false);
    line->RebuildPoints();

    // The straighten command: the line loses its point and becomes straight.
    std::vector<KeptControlPoints> saved(1);
    saved[0].points.push_back(point);
    line->ClearControlPoints(false);
    line->SetKind(std::int32_t(LineKind::Straight), false);
    Editor2D editor;
    editor.PushBackUndoStack(std::make_unique<UnReDeleteCubicControlPoint>(
        &editor, std::vector<Shape2D*>{&pattern}, std::move(saved), std::vector<std::uint64_t>{2},
        std::vector<std::int32_t>{std::int32_t(LineKind::CubicCurve)}));

    editor.Undo();
    EXPECT_EQ(ControlPoints(*line), std::vector<Point*>{point});
    EXPECT_EQ(line->m_Kind, std::int32_t(LineKind::CubicCurve));
    editor.Redo();
    EXPECT_TRUE(ControlPoints(*line).empty());
    EXPECT_EQ(line->m_Kind, std::int32_t(LineKind::Straight));
    editor.Undo();
    EXPECT_EQ(ControlPoints(*line), std::vector<Point*>{point});
}

TEST(LineEditRecords, ACurveThroughAPointAndItsStraighteningSwitchBackAndForth)
{
    // toStraight false: the edit pulled a straight line into a curve through a new point.
    // toStraight true: the edit straightened a curve whose point its own list owned.
    for (const bool toStraight : {false, true}) {
        for (int steps = 0; steps <= 3; ++steps) {
            SCOPED_TRACE(std::string(toStraight ? "straighten" : "curve") + " after " + std::to_string(steps));
            Pattern pattern;
            BuildStraightOutline(pattern, line_edit_test::kSquare, true);
            Line* line = pattern.m_LineList[0];
            auto* point = new Point(vec2(50.f, -20.f), false);
            if (toStraight) {
                line->MakeQuadratic(point, false);
                line->m_ControlPoints.owning = true;
                line->MakeStraight(false);
            } else {
                line->MakeQuadratic(point, false);
            }
            {
                Editor2D editor;
                editor.PushBackUndoStack(std::make_unique<UnReChangeToCurve>(&editor, &pattern, line, point, toStraight,
                                                                             SelectionList{}, SelectionList{}));
                for (int step = 1; step <= steps; ++step)
                    step % 2 == 1 ? editor.Undo() : editor.Redo();
                const bool curved = (steps % 2 == 1) == toStraight;
                EXPECT_EQ(ControlPoints(*line), curved ? std::vector<Point*>{point} : std::vector<Point*>{});
                EXPECT_EQ(line->IsCurved(), curved);
                if (curved) {
                    EXPECT_FALSE(line->m_Samples.empty());
                }
            }
            // Leaving the pattern's scope frees the line's points; AddressSanitizer reports a point
            // freed twice or not at all.
        }
    }
}

TEST(LineEditRecords, AMergeOfTwoLinesComesApartAndTogetherWithTheSeamEndsOnIt)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        Pattern pattern;
        BuildStraightOutline(pattern, line_edit_test::kSquare, true);
        const std::vector<Line*> before(pattern.m_LineList.begin(), pattern.m_LineList.end());
        const PointList pointsBefore = pattern.m_PointList;
        ParametricLine seam;
        seam.shape = &pattern;
        seam.startLine = before[1];
        seam.startPosition = 0.5f;
        seam.endLine = before[2];
        seam.endPosition = 0.5f;

        // The merge at the second corner: lines 0 and 1 become one line from corner 0 to corner 2.
        auto* mergedList = new LineList(true);
        auto* merged = new Line(pattern.m_PointList[0], pattern.m_PointList[2]);
        mergedList->push_back(merged);
        const LineList linesBefore = pattern.m_LineList;
        pattern.m_PointList.erase(pattern.m_PointList.begin() + 1);
        pattern.m_LineList.assign({merged, before[2], before[3]});
        seam.startLine = merged;
        seam.startPosition = 0.75f;
        {
            Editor2D editor;
            editor.PushBackUndoStack(std::make_unique<UnReMergeLine>(
                &editor, std::vector<Shape2D*>{&pattern}, std::vector<PointList>{pointsBefore},
                std::vector<LineList>{linesBefore}, std::vector<LineList*>{mergedList},
                std::vector<std::vector<ParametricLine*>>{{&seam}}, std::vector<std::vector<Line*>>{{before[1]}},
                std::vector<std::vector<float>>{{0.5f}}, std::vector<std::vector<bool>>{{true}}, SelectionList{},
                SelectionList{}));
            for (int step = 1; step <= steps; ++step)
                step % 2 == 1 ? editor.Undo() : editor.Redo();
            const std::vector<Line*> lines(pattern.m_LineList.begin(), pattern.m_LineList.end());
            if (steps % 2 == 1) {
                EXPECT_EQ(lines, before);
                EXPECT_EQ(pattern.m_PointList.size(), 4u);
                EXPECT_EQ(seam.startLine, before[1]);
                EXPECT_EQ(seam.startPosition, 0.5f);
            } else {
                EXPECT_EQ(lines, (std::vector<Line*>{merged, before[2], before[3]}));
                EXPECT_EQ(pattern.m_PointList.size(), 3u);
                EXPECT_EQ(seam.startLine, merged);
                EXPECT_EQ(seam.startPosition, 0.75f);
            }
            EXPECT_EQ(seam.endLine, before[2]) << "the other end stays";
        }
        // Dropping the stack leaves the merged line to the pattern when the merge is done and frees
        // it with the record when undone; AddressSanitizer reports anything freed twice or never.
    }
}
