// Measures and avatar tapes drawn by the avatar, in a real compatibility-profile context.
#include "support/GlTestContext.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/scene/shape/MatMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;

namespace measure_drawing_test {

// One logged draw: the arguments the measure was called with and the GL state read during that
// call. Reading it afterwards would show nothing, because the avatar has put the state back by the
// time its draw method returns.
struct DrawCall
{
    std::string who;
    int mode;
    bool asTape;
    float lineWidth;
    float pointSize;
    bool lit;
    bool editing;
};

// Records how and in which drawing state it was asked to draw itself.
class RecordingMeasure : public Measure
{
public:
    RecordingMeasure(std::string label, std::vector<DrawCall>& log) : label(std::move(label)), calls(&log) {}
    void Draw(int mode) override { Record(mode, false, false); }
    void DrawAsAvatarTape(int mode, bool editing) override { Record(mode, true, editing); }

private:
    void Record(int mode, bool asTape, bool editing)
    {
        // The initialiser is positional and follows the field order of DrawCall, so a field moved
        // or inserted there has to be moved here too. Width, point size and lit are placeholders
        // that the queries below overwrite.
        DrawCall call{label, mode, asTape, 0.0f, 0.0f, false, editing};
        glGetFloatv(GL_LINE_WIDTH, &call.lineWidth);
        glGetFloatv(GL_POINT_SIZE, &call.pointSize);
        call.lit = glIsEnabled(GL_LIGHTING) == GL_TRUE;
        calls->push_back(call);
    }
    std::string label;
    // Points at the test's own vector, which is not owned and has to outlive each draw.
    std::vector<DrawCall>* calls;
};

} // namespace measure_drawing_test

TEST(MeasureDrawing, ShownMeasuresAndTapesDrawInTheirSelectionModeAndLeaveTheStateAsItWas)
{
    VeliraTest::GlTestContext gl;
    const std::string failure = gl.MakeCurrent();
    ASSERT_TRUE(failure.empty()) << failure;

    using measure_drawing_test::RecordingMeasure;
    std::vector<measure_drawing_test::DrawCall> calls;
    Avatar& avatar = Avatar::Instance();
    // The avatar is a single shared instance, so whatever an earlier test left in it is cleared
    // before the nodes are added, and the same reset ends the test.
    avatar.ResetAvatar();
    auto* node = new Transformer3D;
    avatar.SetAvatarNode(node);
    auto* first = new AvatarRoot("first");
    auto* second = new AvatarRoot("second");
    node->AddChild(first);
    node->AddChild(second);
    auto* plain = new RecordingMeasure("plain", calls);
    auto* selected = new RecordingMeasure("selected", calls);
    auto* surface = new RecordingMeasure("surface", calls);
    auto* tape = new RecordingMeasure("tape", calls);
    first->measures.push_back(plain);
    first->measures.push_back(selected);
    second->measures.push_back(surface);
    second->avatarTapes.push_back(tape);
    selected->Select();
    surface->measurementType = Measure::kSurface;
    tape->Select();
    surface->Select(); // selected wins over the Surface type

    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
    glPointSize(1.0f);

    // Measures are hidden by default; the tapes are shown.
    avatar.DrawMeasures();
    EXPECT_TRUE(calls.empty());
    avatar.DrawAvatarTapes();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].asTape);
    EXPECT_FALSE(calls[0].editing);
    calls.clear();

    // The clicked points show only while the avatar tape tool is the 3D window's tool.
    MatMesh::currentToolId = 29;
    avatar.DrawAvatarTapes();
    // The tool id is static and outlives the test. It goes back to 0 before the ASSERT below,
    // which would leave the function early on failure.
    MatMesh::currentToolId = 0;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].editing);
    calls.clear();

    avatar.measuresShown = true;
    avatar.DrawMeasures();
    ASSERT_EQ(calls.size(), 3u);
    // The order is that of the roots under the node, then of each root's list. Mode 1 is an
    // unselected measure and 2 a selected one; "surface" gets 2 here and 4 once it is deselected
    // below.
    const std::vector<std::pair<std::string, int>> expected = {{"plain", 1}, {"selected", 2}, {"surface", 2}};
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].who);
        EXPECT_EQ(calls[i].who, expected[i].first);
        EXPECT_EQ(calls[i].mode, expected[i].second);
        EXPECT_FALSE(calls[i].asTape);
        // Both values were set to 1 and lighting was switched on before the draw, so 2, 5 and
        // unlit can only come from DrawMeasures.
        EXPECT_FLOAT_EQ(calls[i].lineWidth, 2.0f);
        EXPECT_FLOAT_EQ(calls[i].pointSize, 5.0f);
        EXPECT_FALSE(calls[i].lit);
    }
    surface->Deselect();
    calls.clear();
    avatar.DrawMeasures();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].mode, 4);

    // A hidden avatar node hides the tapes, and so does switching them off.
    calls.clear();
    // The two ways of hiding are tried one at a time: first the node is hidden with the tapes
    // switched on, then the node is shown with the tapes switched off.
    node->displayed = false;
    avatar.DrawAvatarTapes();
    node->displayed = true;
    avatar.avatarTapesShown = false;
    avatar.DrawAvatarTapes();
    EXPECT_TRUE(calls.empty());

    GLfloat width = 0.0f, size = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_FLOAT_EQ(width, 1.0f);
    EXPECT_FLOAT_EQ(size, 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    selected->Deselect();
    tape->Deselect();
    avatar.ResetAvatar();
}
