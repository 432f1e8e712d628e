// Draw passes of 3D scene nodes, run in a real compatibility-profile context.
#include "support/GlTestContext.h"

#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include <GL/glu.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Velira;

namespace scene_drawing_test {

// Small trees of nodes are run through the type, overlay and alternate passes, with scene objects
// that log each call instead of drawing. The log belongs to the fixture and the objects share it
// by pointer, so its order shows the order of traversal across nodes. Each test starts in a
// current context with an identity model-view matrix, which lets logged matrices be compared
// directly with the nodes' world matrices. The joint marker test logs nothing and checks the
// OpenGL state left behind.
struct DrawCall
{
    std::string who;
    std::string pass;
    Matrix4 modelView;
};

// Records every draw pass it receives with the model-view matrix current at that moment.
class RecordingObject : public SceneObject
{
public:
    // Only the address of the log is kept, so the vector must outlive the object.
    RecordingObject(std::string label, std::vector<DrawCall>& log) : label(std::move(label)), calls(&log) {}
    void DrawByType(int, glShader*) override { Record("type"); }
    void Draw(bool, const Matrix4&, bool) override { Record("overlay"); }
    void DrawAlternate(int, bool) override { Record("alternate"); }

private:
    void Record(const char* pass)
    {
        DrawCall call{label, pass, {}};
        // The matrix is read from OpenGL and not from a node, so it shows what the pass really
        // loaded before calling the object.
        glGetFloatv(GL_MODELVIEW_MATRIX, call.modelView.m);
        calls->push_back(call);
    }
    std::string label;
    std::vector<DrawCall>* calls;
};

// Answers for itself what an avatar root answers: whether it is shown and whether it is the
// scene's current avatar root.
class TestAvatarRoot : public Transformer3D
{
public:
    bool IsSubtreeHidden() const override { return !shown; }
    bool IsCurrentAvatarRoot() const override { return current; }
    void SetShown(bool value) { shown = value; }

    bool shown = true;
    bool current = false;
};

// A print overlay shape: it must not take part in the picking pass.
struct OverlayShape : MatShape
{
    explicit OverlayShape(std::vector<DrawCall>& log) : calls(&log) {}
    SceneObject* AsObject() { return this; }
    // Whatever index is asked for, the answer is the print overlay mesh, which is what marks this
    // shape as an overlay.
    MatMesh* GetMatMesh(int) override { return &overlay; }
    // Calls go into the same log as the other objects', so an unwanted visit shows up in the
    // sequence. The matrix is left empty because no test looks at it.
    void DrawByType(int, glShader*) override { calls->push_back({"overlay-shape", "type", {}}); }
    void DrawAlternate(int, bool) override { calls->push_back({"overlay-shape", "alternate", {}}); }
    PrintOverlayMatMesh overlay;
    std::vector<DrawCall>* calls;
};

class SceneDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    VeliraTest::GlTestContext gl;
    std::vector<DrawCall> calls;
};

// Every entry ends in a space, the last one too, so expected strings need the trailing space.
std::string Sequence(const std::vector<DrawCall>& calls)
{
    std::string text;
    for (const DrawCall& call : calls)
        text += call.who + ":" + call.pass + " ";
    return text;
}

} // namespace scene_drawing_test

using SceneDrawingTest = scene_drawing_test::SceneDrawingTest;

TEST_F(SceneDrawingTest, ChildrenDrawFirstUnderTheirWorldMatrix)
{
    Transformer3D root, child, hiddenChild;
    root.SetLocalTransform(Matrix4::Translation({1, 0, 0}));
    root.UpdateWorldTransform();
    // The child gets its local transform before it is attached and no update is requested
    // afterwards, yet its world translation must come out as (1,0,0) + (0,2,0) = (1,2,0).
    child.SetLocalTransform(Matrix4::Translation({0, 2, 0}));
    root.AddChild(&child);
    root.AddChild(&hiddenChild);
    hiddenChild.drawEnabled = false;

    scene_drawing_test::RecordingObject rootObject("root", calls), childObject("child", calls),
        hiddenObject("hidden", calls);
    root.AddSceneObject(&rootObject);
    child.AddSceneObject(&childObject);
    hiddenChild.AddSceneObject(&hiddenObject);

    root.DrawByType(3, nullptr);
    root.Draw(false, Matrix4::Identity(), false);
    root.DrawAlternate(0, true);
    EXPECT_EQ(scene_drawing_test::Sequence(calls),
              "child:type root:type child:overlay root:overlay child:alternate root:alternate ");
    // Three passes over two visible nodes make six entries; the disabled child adds none. The size
    // is asserted before the log is indexed.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].modelView, child.world);
    EXPECT_EQ(calls[0].modelView.GetTranslation(), vec3(1, 2, 0));
    EXPECT_EQ(calls[1].modelView, root.world);

    // The passes leave the matrix stack as they found it.
    Matrix4 after;
    glGetFloatv(GL_MODELVIEW_MATRIX, after.m);
    EXPECT_EQ(after, Matrix4::Identity());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The objects are locals declared after the nodes and are destroyed before them, so they are
    // detached while both still exist.
    root.RemoveSceneObject(&rootObject);
    child.RemoveSceneObject(&childObject);
    hiddenChild.RemoveSceneObject(&hiddenObject);
}

TEST_F(SceneDrawingTest, HiddenAvatarAndPrintOverlaysStayOutOfTheirPasses)
{
    scene_drawing_test::TestAvatarRoot avatar;
    scene_drawing_test::RecordingObject body("body", calls);
    scene_drawing_test::OverlayShape overlay(calls);
    avatar.AddSceneObject(&body);
    avatar.AddSceneObject(overlay.AsObject());

    // The overlay shape would log an alternate call if it were visited, so its absence shows that
    // the pass left it out.
    avatar.DrawAlternate(0, true);
    EXPECT_EQ(scene_drawing_test::Sequence(calls), "body:alternate ");

    calls.clear();
    avatar.SetShown(false);
    avatar.DrawByType(3, nullptr);
    avatar.DrawAlternate(0, true);
    EXPECT_TRUE(calls.empty());
    // The overlay pass is not the avatar's to hide.
    avatar.Draw(false, Matrix4::Identity(), false);
    // OverlayShape does not override Draw and so logs nothing here; the sequence tells only that
    // the body was reached.
    EXPECT_EQ(scene_drawing_test::Sequence(calls), "body:overlay ");

    avatar.RemoveSceneObject(&body);
    avatar.RemoveSceneObject(overlay.AsObject());
}

TEST_F(SceneDrawingTest, JointMarkerRestoresTheStateItChanged)
{
    scene_drawing_test::TestAvatarRoot avatar;
    avatar.jointMarker = true;
    avatar.current = true;
    GLUquadric* quadric = gluNewQuadric();
    // The quadric is a static pointer shared by all nodes, while the test keeps ownership of it.
    Transformer3D::markerQuadric = quadric;

    // Depth test and lighting are off by default and the current colour is white, so these
    // settings differ from the defaults and a pass that fails to restore them is noticed.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    // The first round draws the marker unselected and the second selected. The state is checked
    // once, after all four passes.
    for (bool selectedMarker : {false, true}) {
        if (selectedMarker)
            avatar.Select();
        avatar.DrawByType(3, nullptr);
        avatar.DrawAlternate(0, true);
    }
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The shared pointer is cleared before the quadric is deleted, so no node can reach a freed
    // one.
    Transformer3D::markerQuadric = nullptr;
    gluDeleteQuadric(quadric);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}
