// Fitting the 2D view to shapes and the queries on the picked shape.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace pattern_editor_view_test {

struct View
{
    View(int width, int height)
    {
        camera.viewportWidth = width;
        camera.viewportHeight = height;
        camera.halfWidth = 500.f;
        camera.halfHeight = 500.f * static_cast<float>(height) / static_cast<float>(width);
        editor.camera = &camera;
    }
    ~View() { editor.patterns.clear(); }
    vec2 Eye() const { return {-camera.GetViewMatrix().m[12], -camera.GetViewMatrix().m[13]}; }
    Camera camera;
    PatternEditor editor;
};

std::unique_ptr<SeamLinePair> SewLine(Pattern& panel, int line, Pattern& other)
{
    SeamLine a;
    a.Set(&panel, vec3(1, 0, 0), panel.m_LineList[std::size_t(line)], panel.m_LineList[std::size_t(line)], 0.f, 1.f,
          true);
    SeamLine b;
    b.Set(&other, vec3(1, 0, 0), other.m_LineList[0], other.m_LineList[0], 0.f, 1.f, true);
    return std::make_unique<SeamLinePair>(a, b, 0);
}

} // namespace pattern_editor_view_test

using namespace pattern_editor_view_test;

// The eye moves to the centre of the bounds and the wider of the two extents (at the view's
// aspect) decides the half-width, with a 10 mm margin.
TEST(PatternEditorView, FittingCentresAndKeepsTheAspect)
{
    struct Case
    {
        int width, height;
        vec2 corner;
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {800, 400, {200, 100}, 110.f, 55.f},
        {400, 400, {200, 100}, 110.f, 110.f},
        {400, 400, {100, 200}, 110.f, 110.f},
        {400, 800, {100, 100}, 60.f, 120.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        View view(c.width, c.height);
        Pattern panel;
        PatternTest::BuildStraightOutline(panel, {{0, 0}, {c.corner.x, 0}, c.corner, {0, c.corner.y}}, true);
        panel.UpdateBounds();
        view.editor.patterns = {&panel};
        view.editor.FitViewToPatterns();
        EXPECT_NEAR(view.Eye().x, c.corner.x / 2.f, 1e-3);
        EXPECT_NEAR(view.Eye().y, c.corner.y / 2.f, 1e-3);
        EXPECT_FLOAT_EQ(view.camera.halfWidth, c.halfWidth);
        EXPECT_FLOAT_EQ(view.camera.halfHeight, c.halfHeight);
    }
}

// Only the selected shapes count; with nothing selected the view stays.
TEST(PatternEditorView, FittingToTheSelection)
{
    View view(400, 400);
    Pattern near, far;
    PatternTest::BuildStraightOutline(near, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true);
    PatternTest::BuildStraightOutline(far, {{1000, 0}, {1100, 0}, {1100, 100}, {1000, 100}}, true);
    near.UpdateBounds();
    far.UpdateBounds();
    view.editor.patterns = {&near, &far};
    Library::DeselectAll();
    view.editor.FitViewToSelection();
    EXPECT_FLOAT_EQ(view.camera.halfWidth, 500.f);
    EXPECT_NEAR(view.Eye().x, 0.f, 1e-3);

    far.SelectSelfOnly();
    view.editor.FitViewToSelection();
    EXPECT_NEAR(view.Eye().x, 1050.f, 1e-3);
    EXPECT_FLOAT_EQ(view.camera.halfWidth, 60.f);
    Library::DeselectAll();
}

// The picked shape's pattern: the pattern for its outline or an internal shape, nothing for a
// shape no pattern of the editor holds.
TEST(PatternEditorView, PickedPatternOfTheOutlineOrAnInternalShape)
{
    View view(400, 400);
    Pattern panel;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D inner, stray;
    PatternTest::BuildStraightOutline(inner, {{10, 10}, {20, 10}, {20, 20}}, true);
    PatternTest::BuildStraightOutline(stray, {{10, 10}, {20, 10}, {20, 20}}, true);
    panel.InternalShapes.push_back(&inner);
    view.editor.patterns = {&panel};
    const std::pair<Shape2D*, Shape2D*> cases[] = {
        {nullptr, nullptr}, {&panel, &panel}, {&inner, &panel}, {&stray, nullptr}};
    for (const auto& [picked, expected] : cases) {
        view.editor.m_PickedShape = picked;
        EXPECT_EQ(view.editor.GetPickedPattern(), expected);
    }
    panel.InternalShapes.clear();
}

// At a corner where two seams meet the earlier pair of the list is found; a seam on another shape
// is never found.
TEST(PatternEditorView, PickedSeamAtACornerIsTheEarlierPair)
{
    View view(200, 200);
    view.camera.halfWidth = 100.f; // one pixel a millimetre
    Pattern panel, other;
    PatternTest::BuildStraightOutline(panel, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    PatternTest::BuildStraightOutline(other, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}, true);
    view.editor.patterns = {&panel, &other};
    const auto right = SewLine(panel, 1, other);
    const auto top = SewLine(panel, 2, other);
    view.editor.m_PickedShape = &panel;
    panel.m_PickedLine = panel.m_LineList[1];
    panel.m_PickedParameter = 1.f; // the corner (100, 100)
    const vec2 corner{100, 100};

    view.editor.seamLinePairs.clear();
    EXPECT_EQ(view.editor.FindPickedSeamLinePair(corner), nullptr);
    view.editor.seamLinePairs.push_back(top.get());
    view.editor.seamLinePairs.push_back(right.get());
    EXPECT_EQ(view.editor.FindPickedSeamLinePair(corner), top.get());
    std::swap(view.editor.seamLinePairs[0], view.editor.seamLinePairs[1]);
    EXPECT_EQ(view.editor.FindPickedSeamLinePair(corner), right.get());

    // Midway along the bottom line neither seam lies.
    panel.m_PickedLine = panel.m_LineList[0];
    panel.m_PickedParameter = 0.5f;
    EXPECT_EQ(view.editor.FindPickedSeamLinePair({50, 0}), nullptr);
    // Picked on the other shape, whose line 0 both pairs sew, at its middle.
    view.editor.m_PickedShape = &other;
    other.m_PickedLine = other.m_LineList[0];
    other.m_PickedParameter = 0.5f;
    EXPECT_EQ(view.editor.FindPickedSeamLinePair({250, 0}), right.get());
    view.editor.seamLinePairs.clear();
    panel.m_PickedLine = nullptr;
    other.m_PickedLine = nullptr;
}
