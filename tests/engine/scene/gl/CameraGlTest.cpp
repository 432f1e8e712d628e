// Picking through a camera and loading camera projections, in a real compatibility-profile context.
#include "support/GlTestContext.h"

#include "engine/scene/camera/Camera.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <array>
#include <set>

using namespace Velira;

namespace camera_gl_test {

class CameraGlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        camera.SetViewport(0, 0, 200, 100);
        camera.SetPosition(vec3(0.f, 0.f, 3000.f)); // looking along -z at the origin
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // Picks around a window point among named points; returns the names hit.
    std::set<unsigned> Pick(int x, int y, int size, const std::vector<std::pair<unsigned, vec3>>& points)
    {
        std::array<unsigned, 512> buffer{};
        camera.BeginPickSelection(x, y, size, size, buffer);
        for (const auto& [name, point] : points) {
            glLoadName(name);
            glBegin(GL_POINTS);
            glVertex3f(point.x, point.y, point.z);
            glEnd();
        }
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        const GLint hits = glRenderMode(GL_RENDER);
        std::set<unsigned> names;
        // Each hit record: name count, minimum and maximum depth, then the names.
        for (GLint hit = 0, at = 0; hit < hits; ++hit) {
            const unsigned count = buffer[std::size_t(at)];
            for (unsigned i = 0; i < count; ++i)
                names.insert(buffer[std::size_t(at) + 3 + i]);
            at += 3 + int(count);
        }
        return names;
    }

    VeliraTest::GlTestContext gl;
    Camera camera;
};

} // namespace camera_gl_test

using camera_gl_test::CameraGlTest;

TEST_F(CameraGlTest, PickSelectionFindsWhatLiesUnderTheWindowPoint)
{
    // The centre lies at the middle of the viewport; the other point where WorldToScreen puts it.
    const vec3 centre(0.f, 0.f, 0.f);
    const vec3 aside(600.f, -300.f, 0.f);
    const vec2 asidePixel = camera.WorldToScreen(aside);
    ASSERT_GT(asidePixel.x, 110.f);
    ASSERT_LT(asidePixel.y, 40.f);
    const std::vector<std::pair<unsigned, vec3>> points = {{7, centre}, {8, aside}};

    EXPECT_EQ(Pick(100, 50, 5, points), std::set<unsigned>{7});
    EXPECT_EQ(Pick(int(asidePixel.x + 0.5f), int(asidePixel.y + 0.5f), 5, points), std::set<unsigned>{8});
    EXPECT_TRUE(Pick(20, 90, 5, points).empty());

    // Both matrices are back as they were, and the view is drawn normally again.
    Matrix4 projection, modelView;
    glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.m);
    EXPECT_EQ(projection, Matrix4::Identity());
    EXPECT_EQ(modelView, Matrix4::Identity());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CameraGlTest, PickSelectionHonoursTheViewportOrigin)
{
    camera.SetViewport(50, 20, 200, 100);
    EXPECT_EQ(Pick(150, 70, 5, {{3, vec3(0.f, 0.f, 0.f)}}), std::set<unsigned>{3});
    EXPECT_TRUE(Pick(100, 50, 5, {{3, vec3(0.f, 0.f, 0.f)}}).empty());
}

TEST_F(CameraGlTest, LoadedProjectionsGoToTheCurrentContext)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("wide.cmp");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Version: 1|^^|Mode: 0|^^|60.000000 20.000000 5000.000000|^^|");
    }
    glMatrixMode(GL_MODELVIEW); // the loader makes the projection matrix current itself
    camera.LoadProjection(path);

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    Matrix4 loaded, expected;
    glGetFloatv(GL_PROJECTION_MATRIX, loaded.m);
    glLoadIdentity();
    gluPerspective(60.0, 2.0, 20.0, 5000.0);
    glGetFloatv(GL_PROJECTION_MATRIX, expected.m);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(loaded.m[i], expected.m[i], 1e-5f) << "element " << i;
}
