// The clicks of the line-drawing modes: each press adds a point to the line being drawn, closes it
// into an internal shape or ends it as an internal line of the piece under the click; a shape the
// piece would not stay valid with is refused without an undo step.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/scene/camera/Camera.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace pattern_editor_line_input_test {

// The program's library always has its default fabric: new pieces start with it.
struct LibraryFabric
{
    LibraryFabric() { Library::CreateDefaultFabric(); }
    ~LibraryFabric() { Library::ReleaseDefaultFabric(); }
};

// A 100 x 80 piece at the origin under the editor's root, in a view where six pixels are 3 mm.
struct Fixture
{
    Fixture()
    {
        camera.SetViewport(0, 0, 400, 300);
        camera.halfWidth = 100.f;
        editor.camera = &camera;
        // As a piece read from a garment: it deletes the internal shapes it owns.
        panel->OwnedInternalShapes.owning = true;
        PatternTest::BuildStraightOutline(*panel, {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true);
        for (Line* line : panel->m_LineList)
            line->RebuildPoints();
        panel->UpdateBounds(true);
        panel->SetMeshResolution(20.f);
        ++panel->referCount;
        editor.AddPatternWithUndo(panel, false);
        editor.SetEditMode(EditMode::CreateInnerPolygon);
    }
    ~Fixture()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        for (Pattern* pattern : editor.patterns)
            --pattern->referCount;
        editor.patterns.clear();
        Library::DeselectAll();
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
    }
    // A press of the drawing mode at the world point.
    void Click(const vec2& point)
    {
        editor.m_PressPoint = point;
        editor.AddInputPoint(point);
    }
    VeliraTest::RecordingMessageBoxService messages;
    LibraryFabric fabric;
    Camera camera{vec3{0, 0, 0}, vec3{0, 0, 0}, true, false};
    PatternEditor editor;
    Pattern* panel = new Pattern;
};

void ExpectPoint(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A second click on the only point adds nothing; a click near the first of three points closes the
// line into one selected internal shape of the piece, one undo step.
TEST(PatternEditorLineInput, ClosingOnTheFirstPointAddsAnInternalShape)
{
    Fixture f;
    const std::size_t records = f.editor.undoStack.size();
    f.Click({20, 20});
    EXPECT_TRUE(f.editor.m_InputInsidePattern);
    f.Click({22, 21}); // within 3 mm of the only point
    ASSERT_EQ(f.editor.m_InputPoints.size(), 1u);
    f.Click({60, 20});
    f.Click({60, 60});
    EXPECT_EQ(f.editor.m_InputPointKinds, (std::vector<int>{0, 0, 0}));
    f.Click({21, 21});

    EXPECT_TRUE(f.editor.m_InputPoints.empty());
    EXPECT_TRUE(f.messages.shown.empty());
    ASSERT_EQ(f.editor.undoStack.size(), records + 1);
    ASSERT_EQ(f.panel->InternalShapes.size(), 1u);
    Shape2D* shape = f.panel->InternalShapes.front();
    EXPECT_TRUE(shape->IsSelected());
    EXPECT_EQ(shape->GetPattern(), f.panel);
    ASSERT_EQ(shape->m_LineList.size(), 3u);
    EXPECT_EQ(shape->m_LineList.back()->m_EndPoint, shape->m_LineList.front()->m_StartPoint);
    ExpectPoint(shape->GetGlobalMatrix().TransformPoint(shape->m_LineList[1]->m_EndPoint->position), {60, 60});

    f.editor.Undo();
    EXPECT_TRUE(f.panel->InternalShapes.empty());
}

// A click near the last point ends an open line; the line ends on a corner point even when the
// last click was made as a curve point.
TEST(PatternEditorLineInput, EndingOnTheLastPointAddsAnOpenLine)
{
    Fixture f;
    f.Click({20, 20});
    f.editor.m_CurveInput = true;
    f.Click({40, 60});
    f.Click({60, 20});
    EXPECT_EQ(f.editor.m_InputPointKinds, (std::vector<int>{0, 2, 2}));
    f.Click({61, 21});

    ASSERT_EQ(f.panel->InternalShapes.size(), 1u);
    const Shape2D* line = f.panel->InternalShapes.front();
    ASSERT_EQ(line->m_LineList.size(), 1u);
    const Matrix3 global = line->GetGlobalMatrix();
    ExpectPoint(global.TransformPoint(line->m_LineList.front()->m_StartPoint->position), {20, 20});
    ExpectPoint(global.TransformPoint(line->m_LineList.front()->m_EndPoint->position), {60, 20});
    EXPECT_NE(line->m_LineList.front()->m_StartPoint, line->m_LineList.front()->m_EndPoint);
}

// An internal polygon cannot start outside the pieces; one whose line doubles back on itself is
// refused by the piece's outline check. Neither leaves a point, a shape or an undo step.
TEST(PatternEditorLineInput, RefusedShapesLeaveTheGarmentAlone)
{
    struct Case
    {
        const char* what;
        std::vector<vec2> clicks;
        QString message; // empty: any message of the outline check
    };
    const Case cases[] = {
        {"outside", {{150, 150}}, QStringLiteral("Please click inside a pattern.")},
        {"doubling back", {{20, 20}, {60, 20}, {40, 20}, {40, 50}, {20.5f, 20.5f}}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const std::size_t records = f.editor.undoStack.size();
        for (const vec2& click : c.clicks)
            f.Click(click);
        ASSERT_EQ(f.messages.shown.size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(f.messages.shown.front().request.text, c.message);
        }
        EXPECT_TRUE(f.editor.m_InputPoints.empty());
        EXPECT_FALSE(f.editor.m_InputInsidePattern);
        EXPECT_TRUE(f.panel->InternalShapes.empty());
        EXPECT_EQ(f.editor.undoStack.size(), records);
    }
}

// With snapping on, a click near the piece's corner lands on it; with snapping off it stays.
TEST(PatternEditorLineInput, SnappingPutsTheClickOnTheOutline)
{
    for (const bool snapping : {true, false}) {
        SCOPED_TRACE(snapping);
        Fixture f;
        f.editor.m_Snapping = snapping;
        f.editor.BuildSnapTargets(f.panel, true);
        f.Click({2, 1.5f});
        ASSERT_EQ(f.editor.m_InputPoints.size(), 1u);
        const vec2 expected = snapping ? vec2(0, 0) : vec2(2, 1.5f);
        ExpectPoint(f.editor.m_InputPoints.front(), expected);
        ExpectPoint(f.editor.m_CurrentPoint, expected);
    }
}

} // namespace pattern_editor_line_input_test
