// Lights handed to OpenGL, the markers of lights, arrangement volumes and arrangement points, and
// paths on the merged garment graph, checked on the pixels of a small framebuffer and in the
// picking pass, under Xvfb.
#include "support/GlTestContext.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtOpenGL/QOpenGLFramebufferObject>

#include "../arrange/FakeArrangementLibrary.h"
#include "../graph/FakeGarment.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphPath.h"
#include "engine/scene/light/Light.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace SceneMarkersDrawingDetail {

constexpr int kSize = 64;
const vec4 kWhite(1, 1, 1, 1);

} // namespace SceneMarkersDrawingDetail

// Looks down -z at the square -200 .. 200 around the origin, one pixel per 6.25 mm.
class SceneMarkersDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using SceneMarkersDrawingDetail::kSize;
        ASSERT_EQ(gl.MakeCurrent(), "");
        fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize);
        ASSERT_TRUE(fbo->bind());
        glViewport(0, 0, kSize, kSize);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-200, 200, -200, 200, -2000, 2000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
    }

    void TearDown() override
    {
        if (fbo)
            fbo->release();
        fbo.reset();
    }

    static void Clear()
    {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Whether anything was drawn on the pixel at (x, y) mm.
    static bool Drawn(float x, float y)
    {
        glFinish();
        unsigned char rgba[4] = {};
        const int px = static_cast<int>((x + 200.0f) / 400.0f * SceneMarkersDrawingDetail::kSize);
        const int py = static_cast<int>((y + 200.0f) / 400.0f * SceneMarkersDrawingDetail::kSize);
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0] + rgba[1] + rgba[2] > 0;
    }

    // The names of the hits of a picking pass over everything draw() draws.
    template <typename Draw>
    static std::vector<GLuint> PickedNames(const Draw& draw)
    {
        std::vector<GLuint> buffer(256, 0);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        draw();
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h) {
            const GLuint count = buffer[at];
            for (GLuint k = 0; k < count; ++k)
                names.push_back(buffer[at + 3 + k]);
            at += 3 + count;
        }
        return names;
    }

    VeliraTest::GlTestContext gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

TEST_F(SceneMarkersDrawingTest, AttachedLightFollowsTheCamera)
{
    using SceneMarkersDrawingDetail::kWhite;
    Camera camera;
    camera.local = Matrix4::Translation(vec3(0, 0, -500)); // its view: the scene 500 in front
    glLoadMatrixf(camera.local.m);
    const vec4 colour(0.25f, 0.5f, 0.75f, 1.0f);
    const Light fixed({100, 0, 0, 1}, kWhite, colour, kWhite, false, false);
    const Light attached({100, 0, 0, 1}, kWhite, colour, kWhite, true, false);
    fixed.ApplyToGL(0, camera);
    attached.ApplyToGL(1, camera);

    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position); // stored in eye coordinates
    EXPECT_EQ(vec4(position[0], position[1], position[2], position[3]), vec4(100, 0, -500, 1));
    glGetLightfv(GL_LIGHT1, GL_POSITION, position);
    EXPECT_EQ(vec4(position[0], position[1], position[2], position[3]), vec4(100, 0, 0, 1));
    GLfloat diffuse[4] = {};
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    EXPECT_EQ(vec4(diffuse[0], diffuse[1], diffuse[2], diffuse[3]), colour);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));

    Matrix4 after;
    glGetFloatv(GL_MODELVIEW_MATRIX, after.m);
    EXPECT_EQ(after, camera.local); // the camera's undoing is popped again
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneMarkersDrawingTest, LightMarkers)
{
    using SceneMarkersDrawingDetail::kWhite;
    Light point({0, 0, 0, 1}, kWhite, kWhite, kWhite, false, false);
    point.DrawByType(1, nullptr); // not in pass 1
    EXPECT_FALSE(Drawn(0, 0));
    point.DrawByType(0, nullptr);
    EXPECT_TRUE(Drawn(0, 0)); // a sphere of radius 100
    EXPECT_TRUE(Drawn(80, 0));
    EXPECT_FALSE(Drawn(150, 0));

    Clear();
    point.drawEnabled = false;
    point.DrawByType(0, nullptr);
    EXPECT_FALSE(Drawn(0, 0));

    // A directional light at (0, 100, 0) shining down -y: its cone runs from the disk at the
    // light down to a tip 150 further on, at y = -50.
    Clear();
    Light sun({0, 1, 0, 0}, kWhite, kWhite, kWhite, false, false);
    sun.local.SetColumn(3, vec3(0, 100, 0));
    sun.DrawByType(0, nullptr);
    EXPECT_TRUE(Drawn(0, 80));
    EXPECT_TRUE(Drawn(0, -30));
    EXPECT_FALSE(Drawn(0, 130));
    EXPECT_FALSE(Drawn(0, -80));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const std::vector<GLuint> names = PickedNames([&] { sun.DrawAlternate(0, true); });
    EXPECT_EQ(names, (std::vector<GLuint>{sun.id}));
}

// A point light with the shared unit sphere made as the library makes it (a display list of a
// quadric sphere): drawn from the list, and picked without it, since Mesa's selection mode cannot
// replay such a list.
TEST_F(SceneMarkersDrawingTest, PointLightWithTheSharedSphereIsDrawnAndPicked)
{
    using SceneMarkersDrawingDetail::kWhite;
    GLUquadric* quadric = gluNewQuadric();
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluSphere(quadric, 1.0, 10, 10);
    glEndList();
    SharedMarkerResources::unitSphereList = list;

    Light point({0, 0, 0, 1}, kWhite, kWhite, kWhite, false, false);
    point.DrawByType(0, nullptr);
    EXPECT_TRUE(Drawn(80, 0)) << "the list scaled to the radius of 100";
    EXPECT_FALSE(Drawn(150, 0));
    EXPECT_EQ(PickedNames([&] { point.DrawAlternate(0, true); }), (std::vector<GLuint>{point.id}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    SharedMarkerResources::unitSphereList = 0;
    glDeleteLists(list, 1);
    gluDeleteQuadric(quadric);
}

TEST_F(SceneMarkersDrawingTest, VolumeBandAndArrangementPoint)
{
    FakeArrangementDetail::FakeArrangementLibrary library;
    Pan torso;
    torso.name = "Torso";
    torso.SetLocalTransform(Matrix4::Translation(vec3(-100, 0, 0)));
    library.volumes = {&torso};

    torso.DrawVolume(); // seen from the front: a strip 100 wide round x = -100
    EXPECT_TRUE(Drawn(-100, 0));
    EXPECT_TRUE(Drawn(-60, 150));
    EXPECT_FALSE(Drawn(-20, 0));
    EXPECT_FALSE(Drawn(100, 0));
    EXPECT_EQ(PickedNames([&] { torso.DrawVolume(); }), (std::vector<GLuint>{torso.id}));

    // The point at the front of the band (u = 0 is local (0, v, 50)), a disk of radius 18 facing
    // the viewer; 30 mm up the band.
    Clear();
    Arrangement point;
    point.volumeName = "Torso";
    point.positionY = 30.0f / torso.height;
    point.DrawPoint(18.0f);
    EXPECT_TRUE(Drawn(-100, 30));
    EXPECT_TRUE(Drawn(-100, 40));
    EXPECT_FALSE(Drawn(-100, 0));
    EXPECT_FALSE(Drawn(-60, 30));
    EXPECT_EQ(PickedNames([&] { point.DrawPoint(18.0f); }), (std::vector<GLuint>{point.id}));

    // Hidden, or on no volume: nothing.
    Clear();
    point.shown = false;
    point.DrawPoint(18.0f);
    point.shown = true;
    point.volumeName = "Leg";
    point.DrawPoint(18.0f);
    EXPECT_FALSE(Drawn(-100, 30));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneMarkersDrawingTest, GraphPathOnEveryPanelThatHasIt)
{
    FakeGarmentDetail::FakeGarment garment;
    FakeGarmentDetail::MakeTwoPanels(garment);
    MergedGraph graph(&garment);
    // Scaled up tenfold so that the path's lines cover whole pixels.
    for (auto& pattern : garment.patterns)
        for (vec3& p : pattern->placed)
            p = p * 10.0f;
    MergedGraphPath path;
    path.waypoints = {{graph.FindEdge(3, 5), 1.0f}};                             // the inner line's end, (100, 80)
    path.parts = {{{graph.FindEdge(2, 4), 0.0f}, {graph.FindEdge(2, 4), 1.0f}},  // up the left side
                  {{graph.FindEdge(0, 1), 0.0f}, {graph.FindEdge(0, 1), 1.0f}}}; // the seam, on both panels
    path.Draw(&garment, vec4(1, 0, 0, 1), vec4(0, 1, 0, 1), 9.0f, 4.0f);
    EXPECT_TRUE(Drawn(0, 50));
    EXPECT_TRUE(Drawn(200 - 1, 50)); // the seam stands at x = 200 on both panels
    EXPECT_FALSE(Drawn(100, 10));
    EXPECT_TRUE(Drawn(100, 80));                    // the waypoint
    path.Draw(nullptr, vec4(), vec4(), 1.0f, 1.0f); // without a garment: nothing, and no failure
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
