// One frame of the 3D view as a person sees it: the scene with its floor grid, the overlay texts,
// the map legends and a tool's own drawing, read back from the frame.
#include "support/GlTestContext.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/Text.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace view_frame_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The view as the window's scene makes it; its editor's sketch strokes are a green square at the
// lower right.
class GlView : public View3DBase
{
public:
    bool MakeCurrent() override { return true; }
    void DrawSketchOverlay(int width, int height) override
    {
        sketchSize = {width, height};
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, width, 0, height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3f(0.f, 1.f, 0.f);
        glRectf(width - 20.f, 0.f, width, 20.f);
    }
    std::pair<int, int> sketchSize{0, 0};
};

// A tool that lets the view draw the scene and marks the upper left corner magenta.
class MarkingTool : public AvatarWindowAction
{
public:
    int DrawScene(View3DBase& view, int width, int height) override
    {
        ++scenes;
        return AvatarWindowAction::DrawScene(view, width, height);
    }
    void DrawOverlay() override
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3f(1.f, 0.f, 1.f);
        glRectf(0.f, kHeight - 20.f, 20.f, kHeight);
    }
    int scenes = 0;
};

class ViewFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        Text::InitializeProgramTexts();
        ASSERT_EQ(Text::Get(Text::Size::Point10).HasError(), 0) << "the overlay font did not open";
        fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(fbo->isValid());
        view = std::make_unique<GlView>();
        view->InitializeGL();
        view->windowFramebuffer = fbo->handle();
        view->CreateLights(0);
        view->gridGrey = 60;
        view->axisGrey = 120;
        view->gridAlpha = 255;
        view->axisAlpha = 255;
        Camera* camera = view->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->SetPosition(vec3(0.f, 2500.f, 3000.f));
        camera->SetOrientation(vec3(1.f, 0.f, 0.f), -0.5f);
        view->groundHeight = 0.f;
        savedMode = Library::GetState().applicationMode;
        Library::GetState().applicationMode = 1;
    }
    void TearDown() override
    {
        Library::GetState().applicationMode = savedMode;
        Library::SetClothController(nullptr);
        StressMapSettings::Current() = StressMapSettings();
        View3DDrawingEnabled = true;
        RenderOptions::Get() = RenderOptions();
        view.reset();
        fbo.reset();
    }

    // Clears the frame to a colour no drawing uses, draws one frame and reads it back.
    void Draw()
    {
        ASSERT_TRUE(fbo->bind());
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glClearColor(0.f, 0.5f, 0.5f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view->viewportWidth = kWidth;
        view->viewportHeight = kHeight;
        view->frameDrawn = false;
        view->DrawBackground(kWidth, kHeight);
        glFinish();
        image = QImage(kWidth, kHeight, QImage::Format_RGBA8888);
        ASSERT_TRUE(fbo->bind());
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        image = image.mirrored();
    }

    // A pixel in the frame's own coordinates (origin lower left, as the overlay draws).
    QColor At(int x, int y) const { return image.pixelColor(x, kHeight - 1 - y); }

    // The darkest grey level around the place where a world point shows; 256 when none is grey.
    int DarkestGreyNear(const vec3& point) const
    {
        const vec2 window = view->GetCurrentCamera()->WorldToScreen(point);
        int darkest = 256;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = At(static_cast<int>(window.x) + dx, static_cast<int>(window.y) + dy);
                if (c.red() == c.green() && c.green() == c.blue())
                    darkest = std::min(darkest, c.red());
            }
        return darkest;
    }

    // Pixels of the rectangle (frame coordinates) darker than 80 in every channel.
    int BlackPixels(int x0, int y0, int x1, int y1) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = At(x, y);
                count += c.red() < 80 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        return count;
    }

    VeliraTest::GlTestContext gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    std::unique_ptr<GlView> view;
    QImage image;
    std::uint32_t savedMode = 1;
};

TEST_F(ViewFrameTest, TheFrameShowsTheFloorGridWithItsAxesAndSetsFrameDrawn)
{
    Draw();
    EXPECT_TRUE(view->frameDrawn);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    // The scene's background covers the frame: the clear colour is gone in the middle.
    EXPECT_NE(At(kWidth / 2, kHeight / 2), QColor(0, 128, 128));
    // Grid lines every 100 mm in the grid grey, the lines through the origin in the axis grey; the
    // middle of a square shows no line.
    EXPECT_NEAR(DarkestGreyNear(vec3(-250.f, 0.f, 300.f)), 60, 4);
    EXPECT_NEAR(DarkestGreyNear(vec3(250.f, 0.f, 0.f)), 120, 4);
    EXPECT_NEAR(DarkestGreyNear(vec3(0.f, 0.f, 350.f)), 120, 4);
    const QColor square = At(static_cast<int>(view->GetCurrentCamera()->WorldToScreen(vec3(150.f, 0.f, 250.f)).x),
                             static_cast<int>(view->GetCurrentCamera()->WorldToScreen(vec3(150.f, 0.f, 250.f)).y));
    EXPECT_GT(square.red(), 120);

    view->gridVisible = false;
    Draw();
    EXPECT_GT(DarkestGreyNear(vec3(-250.f, 0.f, 300.f)), 150);
    EXPECT_GT(DarkestGreyNear(vec3(250.f, 0.f, 0.f)), 150);
}

TEST_F(ViewFrameTest, WhileDrawingIsSwitchedOffThePaintDrawsNothingAndLeavesFrameDrawnClear)
{
    View3DDrawingEnabled = false;
    Draw();
    EXPECT_FALSE(view->frameDrawn);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), QColor(0, 128, 128));
    EXPECT_EQ(At(5, 5), QColor(0, 128, 128));
}

TEST_F(ViewFrameTest, StatisticsAndThePolygonCountShowOnlyWhenSwitchedOnTheRecordingTimeAlways)
{
    ClothController cloth;
    Library::SetClothController(&cloth);
    view->statisticsText = QStringLiteral("Speed: 60.00 fps");
    view->remainingTimeText = QStringLiteral("Remaining 00:00:10");
    view->gridVisible = false; // nothing dark under the texts but the texts

    Draw();
    EXPECT_EQ(BlackPixels(8, 8, 150, 24), 0) << "statistics line without showStatistics";
    EXPECT_EQ(BlackPixels(8, 28, 150, 44), 0) << "polygon count without showStatistics";

    view->showStatistics = true;
    Draw();
    EXPECT_GT(BlackPixels(8, 8, 150, 24), 20) << "statistics line at (10, 10)";
    EXPECT_GT(BlackPixels(8, 28, 150, 44), 20) << "polygon count at (10, 30)";

    // Animation mode while recording: the remaining time takes (10, 10), the others move up.
    Library::GetState().applicationMode = 0;
    Library::GetMainTimeLine().recording = true;
    view->showStatistics = false;
    Draw();
    Library::GetMainTimeLine().recording = false;
    EXPECT_GT(BlackPixels(8, 8, 150, 24), 20) << "remaining time at (10, 10)";
    EXPECT_EQ(BlackPixels(8, 28, 150, 64), 0);
}

TEST_F(ViewFrameTest, TheMapModesDrawTheirLegendInTheUpperRightCorner)
{
    ClothController cloth;
    Library::SetClothController(&cloth);
    view->gridVisible = false;
    // The legend's frame starts 110 left of the right edge and 240 below the top.
    const int x0 = kWidth - 110;
    const int y0 = kHeight - 240;
    struct Case
    {
        int mode;
        int kind;
        bool bar;
        bool fit;
    };
    for (const Case& c : {Case{6, 0, true, false}, Case{7, 1, true, false}, Case{8, 2, false, true},
                          Case{5, 0, false, false}, Case{9, 1, false, false}, Case{10, 2, false, false}}) {
        SCOPED_TRACE(c.mode);
        cloth.displayMode = c.mode;
        StressMapSettings::Current().mapKind = c.kind;
        Draw();
        const QColor bottom = At(x0 + 15, y0 + 5);
        const QColor top = At(x0 + 15, y0 + 195);
        EXPECT_EQ(bottom.green() > 200 && bottom.red() < 60 && bottom.blue() < 60, c.bar)
            << bottom.name().toStdString();
        EXPECT_EQ(top.red() > 200 && top.green() < 60 && top.blue() < 60, c.bar) << top.name().toStdString();
        // The middle label right of the bar.
        EXPECT_EQ(BlackPixels(x0 + 40, y0 + 97, x0 + 110, y0 + 113) > 10, c.bar);
        const QColor tight = At(x0 - 20, y0 + 140);
        const QColor cannotWear = At(x0 - 20, y0 + 200);
        EXPECT_EQ(tight == QColor(255, 228, 0), c.fit) << tight.name().toStdString();
        EXPECT_EQ(cannotWear == QColor(254, 17, 0), c.fit) << cannotWear.name().toStdString();
    }
}

TEST_F(ViewFrameTest, ACurrentToolDrawsTheSceneAndThenItsOwnOverlay)
{
    auto tool = std::make_unique<MarkingTool>();
    MarkingTool* marking = tool.get();
    view->currentTool = std::move(tool);
    view->gridVisible = false;
    view->showStatistics = true;
    view->statisticsText = QStringLiteral("Speed: 60.00 fps");
    Draw();
    EXPECT_EQ(marking->scenes, 1);
    EXPECT_EQ(At(10, kHeight - 10), QColor(255, 0, 255));
    EXPECT_NE(At(kWidth / 2, kHeight / 2), QColor(0, 128, 128)) << "the scene was drawn";
    // The overlay comes after the tool's drawing, in the viewport's own coordinates.
    EXPECT_GT(BlackPixels(8, 8, 150, 24), 20);
    view->currentTool.reset();
}

TEST_F(ViewFrameTest, InSketchModeTheEditorsStrokesAreDrawnOverTheScene)
{
    Draw();
    EXPECT_NE(At(kWidth - 10, 10), QColor(0, 255, 0));
    EXPECT_EQ(view->sketchSize, std::make_pair(0, 0));
    Library::GetState().applicationMode = 2;
    Draw();
    EXPECT_EQ(At(kWidth - 10, 10), QColor(0, 255, 0));
    EXPECT_EQ(view->sketchSize, std::make_pair(kWidth, kHeight));
}

} // namespace view_frame_gl_test
