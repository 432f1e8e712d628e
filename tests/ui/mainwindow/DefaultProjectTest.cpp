// The project a first start opens (the shipped Project/Default_VD5.ZPrj), opened by the main
// window's project start-up as a first start opens it, on a real X screen: no message, the shipped
// female avatar stands in the scene with the new scene's lights, on the shipped backdrop, and the
// camera takes in her whole body, at the window's first size and in narrower and wider windows too.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/ViewInputState.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

using namespace Velira;

namespace default_project_test {

struct Box
{
    vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    vec3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
              -std::numeric_limits<float>::max()};
};

// The box around every skinned vertex of the avatar.
Box BodyBox(AvatarRoot& avatar)
{
    Box box;
    std::vector<SkinController*> skins;
    avatar.CollectControllers(skins);
    for (SkinController* skin : skins) {
        skin->UpdateBounds();
        for (int axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min(box.low[axis], skin->boundsMin[axis]);
            box.high[axis] = std::max(box.high[axis], skin->boundsMax[axis]);
        }
    }
    return box;
}

// How many corners of the box the camera puts outside its viewport.
int CornersOutside(const Camera& camera, const Box& box)
{
    int outside = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point(corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                         corner & 4 ? box.high.z : box.low.z);
        const vec2 pixel = camera.WorldToScreen(point);
        if (pixel.x < camera.viewportX || pixel.x > camera.viewportX + camera.viewportWidth ||
            pixel.y < camera.viewportY || pixel.y > camera.viewportY + camera.viewportHeight)
            ++outside;
    }
    return outside;
}

} // namespace default_project_test

using namespace default_project_test;

TEST(DefaultProject, AFirstStartShowsTheFemaleAvatarLitAndWholeOnTheBackdrop)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    auto window = std::make_unique<VeliraRuzivodi>();
    // The first window takes 85 % of the screen, as the title frame gives it on a first start.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->resize(screen.size() * 0.85);
    window->move(screen.topLeft() + QPoint(20, 20));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The docks a first start keeps in their side bars (the library) fold there, as the title
    // frame's restore does.
    window->FoldDocksForMode(PlayModeSimulation);
    // A first start's settings name the shipped project.
    const QString project = GetAssetFolderPath() + QStringLiteral("Project/Default_VD5.ZPrj");
    EXPECT_EQ(QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
                  .value(QStringLiteral("projectFilePath"))
                  .toString(),
              project);

    {
        VeliraTest::RecordingMessageBoxService boxes;
        window->InitializeProject();
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << "the first start told: " << qPrintable(box.request.text);
    }
    View3DBase* scene = window->GetView3D();
    ASSERT_NE(scene, nullptr);
    std::vector<AvatarRoot*> avatars;
    Avatar::Instance().GetAvatarRoots(avatars);
    ASSERT_EQ(avatars.size(), 1u);
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_EQ(avatar, avatars.front());
    const Box body = BodyBox(*avatar);
    EXPECT_GT(body.high.y - body.low.y, 1400.f) << "a grown woman, in millimetres";
    EXPECT_LT(body.high.y - body.low.y, 1900.f);
    EXPECT_NEAR(body.low.y, 0.f, 30.f) << "standing on the ground";

    std::vector<Light*> lights;
    scene->CollectLights(lights);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(std::count_if(lights.begin(), lights.end(), [](const Light* light) { return light->castsShadow; }), 1);
    ASSERT_NE(scene->backgroundTexture, nullptr);
    EXPECT_EQ(QFileInfo(scene->backgroundTexture->GetImagePath()).fileName(),
              QStringLiteral("img_3dwindow_bg_VD5.png"));
    EXPECT_TRUE(scene->showBackgroundImage);

    // The 3D window as a person sees it on the screen.
    scene->Redraw(true);
    QTest::qWait(300);
    const QRect area(window->view3DWidget->mapToGlobal(QPoint(0, 0)), window->view3DWidget->size());
    const QImage frame = window->screen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(frame, QStringLiteral("default-project-first-start"));
    Camera* camera = scene->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->viewportWidth, frame.width());
    EXPECT_EQ(camera->viewportHeight, frame.height());
    EXPECT_EQ(CornersOutside(*camera, body), 0) << "the camera takes in the whole body";

    // The lit body is the light part of the frame: it reaches neither edge, and above and beside it
    // lies the backdrop's dark wall, not the plain clear colour.
    int top = frame.height();
    int bottom = -1;
    int left = frame.width();
    int right = -1;
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (QColor(frame.pixel(x, y)).lightness() > 190) {
                ++lit;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(lit, frame.width() * frame.height() / 20) << "the body is lit, not a dark silhouette";
    EXPECT_GT(top, frame.height() / 50) << "the head is in the picture";
    EXPECT_LT(bottom, frame.height() - frame.height() / 50) << "the feet are in the picture";
    EXPECT_GT(left, 0);
    EXPECT_LT(right, frame.width() - 1);
    EXPECT_GT(bottom - top, frame.height() / 2) << "the body fills the picture's height";
    const QColor wall = frame.pixelColor(2, 2);
    EXPECT_LT(wall.lightness(), 90);
    EXPECT_GT(wall.lightness(), 20);
    EXPECT_GT(std::abs(wall.red() - 102) + std::abs(wall.green() - 102) + std::abs(wall.blue() - 102), 40)
        << "the backdrop, not the clear colour, behind the body";

    // The first window's 3D window on a screen of five by four (about nine wide to twenty high)
    // and a wide one still show the whole body.
    window->view3DWidget->makeCurrent();
    const int width = camera->viewportWidth;
    const int height = camera->viewportHeight;
    for (const QSize size : {QSize(450, 1000), QSize(1000, 700)}) {
        camera->SetViewport(0, 0, size.width(), size.height());
        EXPECT_EQ(CornersOutside(*camera, body), 0) << size.width() << " x " << size.height();
    }
    camera->SetViewport(0, 0, width, height);

    scene->DeleteAvatar(avatar);
    Avatar::Instance().ResetAvatar();
    window->NewGarment();
    window.reset();
}
