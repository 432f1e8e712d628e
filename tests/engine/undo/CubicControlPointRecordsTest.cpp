// Control points added to and taken off outline lines: undo and redo exchange the lines' points and
// kinds, and the added points are freed exactly once whichever state the stack is dropped in.
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReCubicControlPoints.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace cubic_points_test {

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
        BuildStraightOutline(pattern, cubic_points_test::kSquare, true);
        BuildStraightOutline(copy, cubic_points_test::kSquare, true);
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

} // namespace cubic_points_test

using cubic_points_test::AddedPoints;
using cubic_points_test::ControlPoints;

TEST(CubicControlPointRecords, AddedPointsGoAndComeBackAndAreFreedOnceInEveryState)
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

TEST(CubicControlPointRecords, ANewEditDropsTheUndoneRecordWithItsPoints)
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

TEST(CubicControlPointRecords, DeletingControlPointsIsOneExchangeBothWays)
{
    Pattern pattern;
    BuildStraightOutline(pattern, cubic_points_test::kSquare, true);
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

TEST(CubicControlPointRecords, ACurveThroughAPointAndItsStraighteningSwitchBackAndForth)
{
    // toStraight false: the edit pulled a straight line into a curve through a new point.
    // toStraight true: the edit straightened a curve whose point its own list owned.
    for (const bool toStraight : {false, true}) {
        for (int steps = 0; steps <= 3; ++steps) {
            SCOPED_TRACE(std::string(toStraight ? "straighten" : "curve") + " after " + std::to_string(steps));
            Pattern pattern;
            BuildStraightOutline(pattern, cubic_points_test::kSquare, true);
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
                if (curved)
                    EXPECT_FALSE(line->m_Samples.empty());
            }
            // Leaving the pattern's scope frees the line's points; AddressSanitizer reports a point
            // freed twice or not at all.
        }
    }
}
