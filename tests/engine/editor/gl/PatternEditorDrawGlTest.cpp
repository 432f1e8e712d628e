// The pattern window as a person sees it: a garment made in code drawn by the editor into an
// offscreen framebuffer under Xvfb, checked on the pixels read back. The picture is kept in
// "screenshots" beside the test program for a look.
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "support/GlTestContext.h"

#include "../../pattern/PatternTestSupport.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Velira;

namespace pattern_editor_draw_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Colours told apart by their pixels.
class Host : public IPatternHost
{
public:
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "PatternEditorColor")
            return {1, 1, 1, 1};
        if (name == "PatternNonSyncColor" || name == "PatternSyncColor")
            return {0, 0.8f, 0, 1};
        if (name == "PatternColor")
            return {1, 0, 0, 1};
        if (name == "SelectedColor")
            return {1, 0, 1, 1};
        if (name == "SelectingColor")
            return {0, 1, 1, 1};
        if (name == "InternalShapeColor")
            return {0, 0, 0, 1};
        return DefaultAppearanceColor(name);
    }
    ScopedService<IPatternHost> slot{this};
};

// A square piece from (left, 0) to (left + 100, 100), its mesh two triangles over the same corners.
void BuildPanel(Pattern& panel, float left)
{
    PatternTest::BuildStraightOutline(panel, {{left, 0}, {left + 100, 0}, {left + 100, 100}, {left, 100}}, true);
    panel.vertexCount = 4;
    panel.positions = {vec2(left, 0), vec2(left + 100, 0), vec2(left + 100, 100), vec2(left, 100)};
    panel.triangleCount = 2;
    panel.triangles = {0, 1, 2, 0, 2, 3};
    panel.positions3D = {left, 0, 0, left + 100, 0, 0, left + 100, 100, 0, left, 100, 0};
    panel.UpdateBounds();
}

// Whether a pixel within radius of the world point (one pixel a millimetre, the view's lower left
// at world (-35, -70)) passes the test.
template <typename Test>
bool Near(const QImage& image, float x, float y, int radius, Test test)
{
    const int px = static_cast<int>(x + 35.f);
    const int py = kHeight - 1 - static_cast<int>(y + 70.f);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (test(image.pixelColor(px + dx, py + dy)))
                return true;
        }
    }
    return false;
}

// The colour classes of the picture: lines are drawn smooth and lighter, so hues are compared.
bool Reddish(const QColor& c)
{
    return c.red() > 200 && c.green() < 180 && c.blue() < 180 && std::abs(c.green() - c.blue()) < 20;
}
bool Magenta(const QColor& c)
{
    return c.red() > 200 && c.blue() > 200 && c.green() < 130;
}
bool SeamBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 170 && c.green() < 100;
}
bool Cyan(const QColor& c)
{
    return c.green() > 200 && c.blue() > 200 && c.red() < 130;
}
bool Background(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}
bool GridGrey(const QColor& c)
{
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= 180 && c.red() <= 200;
}

// The pixels of the 3 x 3 block at the world point, for failure messages.
std::string Describe(const QImage& image, float x, float y)
{
    std::string out;
    const int px = static_cast<int>(x + 35.f);
    const int py = kHeight - 1 - static_cast<int>(y + 70.f);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(px + dx, py + dy);
            out +=
                " (" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) + ")";
        }
    }
    return out;
}

} // namespace pattern_editor_draw_gl_test

using namespace pattern_editor_draw_gl_test;

TEST(PatternEditorDrawGl, TwoPiecesWithASeamAndASelection)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QOpenGLFramebufferObject fbo(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo.bind());

    Host host;
    Camera camera(vec3{0, 0, 0}, vec3{0, 0, 0}, true, false);
    camera.halfWidth = kWidth / 2.f; // one pixel a millimetre
    camera.SetPosition(vec3{125.f, 50.f, 0.f});
    PatternEditor editor;
    editor.camera = &camera;
    editor.m_GridDistance = 10.f;
    Pattern left, right;
    BuildPanel(left, 0);
    BuildPanel(right, 150);
    editor.patterns = {&left, &right};
    SeamLine a, b;
    a.Set(&left, vec3(0, 0, 1), left.m_LineList[1], left.m_LineList[1], 0.f, 1.f, true);
    b.Set(&right, vec3(0, 0, 1), right.m_LineList[3], right.m_LineList[3], 1.f, 0.f, false);
    SeamLinePair seam(a, b, 0);
    editor.seamLinePairs.push_back(&seam);
    editor.SetEditMode(EditMode::SegmentSewing); // seams shown
    right.SelectSelfOnly();
    // A line being drawn in the pattern-drawing mode is the input overlay.
    editor.SetEditMode(EditMode::CreatePattern);
    editor.m_Show2DSeamLine = true;
    editor.m_InputPoints = {{20, 130}, {100, 130}};
    editor.m_InputPointKinds = {0, 0};
    editor.m_CurrentPoint = {100, 160};
    // The cursor rests on the left piece's top line.
    int cursor = 0;
    editor.HighlightAt({50, 100}, cursor, false);
    ASSERT_EQ(editor.m_HoverShape, &left);

    editor.InitializeView();
    editor.DrawScene(kWidth, kHeight);
    glFinish();
    const QImage image = fbo.toImage().convertToFormat(QImage::Format_RGB32);
    fbo.release();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    image.save(folder + QStringLiteral("/pattern-window.png"));

    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_FLOAT_EQ(camera.halfHeight, kHeight / 2.f);
    // The fill of both pieces (grey without a fabric), the unselected outline in the pattern
    // colour, the hovered line in the highlight colour, the selected outline in the selection colour, the seam over the
    // two sewn sides, the line being drawn in the pattern colour, the coarse grid and the background between the
    // pieces.
    const QColor fill = image.pixelColor(35 + 50, kHeight - 1 - 120);
    EXPECT_EQ(fill, image.pixelColor(35 + 200, kHeight - 1 - 120)) << Describe(image, 200, 50);
    EXPECT_FALSE(Background(fill)) << Describe(image, 50, 50);
    EXPECT_TRUE(Near(image, 50, 0, 2, Reddish)) << Describe(image, 50, 0);
    EXPECT_FALSE(Near(image, 50, 0, 2, Magenta)) << Describe(image, 50, 0);
    EXPECT_TRUE(Near(image, 200, 0, 2, Magenta)) << Describe(image, 200, 0);
    EXPECT_FALSE(Near(image, 200, 0, 2, Reddish)) << Describe(image, 200, 0);
    EXPECT_TRUE(Near(image, 50, 100, 2, Cyan)) << Describe(image, 50, 100);
    EXPECT_FALSE(Near(image, 50, 0, 2, Cyan)) << Describe(image, 50, 0);
    EXPECT_TRUE(Near(image, 100, 50, 2, SeamBlue)) << Describe(image, 100, 50);
    EXPECT_TRUE(Near(image, 150, 50, 2, SeamBlue)) << Describe(image, 150, 50);
    EXPECT_FALSE(Near(image, 50, 100, 2, SeamBlue)) << Describe(image, 50, 100);
    EXPECT_TRUE(Near(image, 60, 130, 2, Reddish)) << Describe(image, 60, 130);
    EXPECT_TRUE(Near(image, 200, 150, 1, GridGrey)) << Describe(image, 200, 150);
    EXPECT_TRUE(Near(image, 125, 45, 0, Background)) << Describe(image, 125, 45);

    // Hide Seam Line on the selected seam: the 2D window no longer draws it.
    seam.Select();
    editor.ShowSelectedSeamLines(false);
    ASSERT_FALSE(seam.show);
    ASSERT_TRUE(fbo.bind());
    editor.DrawScene(kWidth, kHeight);
    glFinish();
    const QImage hidden = fbo.toImage().convertToFormat(QImage::Format_RGB32);
    fbo.release();
    hidden.save(folder + QStringLiteral("/pattern-window-seam-hidden.png"));
    EXPECT_FALSE(Near(hidden, 100, 50, 2, SeamBlue)) << Describe(hidden, 100, 50);
    EXPECT_FALSE(Near(hidden, 150, 50, 2, SeamBlue)) << Describe(hidden, 150, 50);
    EXPECT_TRUE(Near(hidden, 200, 0, 2, Magenta)) << Describe(hidden, 200, 0);

    editor.seamLinePairs.clear();
    editor.patterns.clear();
    Library::DeselectAll();
}

// The fine grid shows only when its cells are wider than ten pixels; with snapping the fine, coarse
// and axis lines take their darker greys.
TEST(PatternEditorDrawGl, FineGridOnlyWhenCellsAreWiderThanTenPixels)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    constexpr int width = 400;
    constexpr int height = 100;
    QOpenGLFramebufferObject fbo(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo.bind());
    Host host;
    // The darkest grey of the columns next to world x on a row between grid lines (y about 35 and
    // 47); 255 for none.
    const auto columnGrey = [](const QImage& image, float x, float halfWidth) {
        const float pixel = 2.f * halfWidth / width;
        const int column = static_cast<int>((x + halfWidth) / pixel);
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(column + dx, 3);
            if (c.red() == c.green() && c.green() == c.blue())
                darkest = std::min(darkest, c.red());
        }
        return darkest;
    };
    struct Case
    {
        float halfWidth;
        bool snap;
        int fine, coarse, axis;
    };
    const Case cases[] = {{150.f, false, 190, 190, 145}, {200.f, false, 255, 190, 145}, {150.f, true, 170, 150, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halfWidth);
        Camera camera(vec3{0, 0, 0}, vec3{0, 0, 0}, true, false);
        camera.halfWidth = c.halfWidth;
        camera.SetPosition(vec3{0.f, 0.f, 0.f});
        PatternEditor editor;
        editor.camera = &camera;
        editor.m_SnapToGrid = c.snap;
        editor.InitializeView();
        editor.DrawScene(width, height);
        glFinish();
        const QImage image = fbo.toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(columnGrey(image, 30.f, c.halfWidth), c.fine);
        EXPECT_EQ(columnGrey(image, 100.f, c.halfWidth), c.coarse);
        EXPECT_EQ(columnGrey(image, 0.f, c.halfWidth), c.axis);
        EXPECT_EQ(columnGrey(image, 35.f, c.halfWidth), 255);
    }

    // Zoomed in as far as the window goes (20 mm wide) on a 50 mm grid: the one fine line in view,
    // x = 50, is still drawn although the view holds less than one whole cell.
    {
        Camera camera(vec3{0, 0, 0}, vec3{0, 0, 0}, true, false);
        camera.halfWidth = 10.f;
        camera.SetPosition(vec3{50.f, 0.f, 0.f});
        PatternEditor editor;
        editor.camera = &camera;
        editor.m_GridDistance = 50.f;
        editor.InitializeView();
        editor.DrawScene(width, height);
        glFinish();
        const QImage image = fbo.toImage().convertToFormat(QImage::Format_RGB32);
        // Column of world x = 50 (the view runs from 40 to 60 over 400 pixels) and one between.
        const auto grey = [&image](int column) {
            int darkest = 255;
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(column + dx, 3);
                if (c.red() == c.green() && c.green() == c.blue())
                    darkest = std::min(darkest, c.red());
            }
            return darkest;
        };
        EXPECT_EQ(grey(200), 190);
        EXPECT_EQ(grey(100), 255);
    }
    fbo.release();
}
