// A body from another 3D program imported as a person imports it in the started program, over a
// draped skirt: Blender's default cube, 2 m across and half of it below the floor, as FBX and as
// OBJ. The cube becomes the avatar at its size, and the 3D window draws it and the skirt's pieces.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/scene/camera/Camera.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QColor>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace avatar_import_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// The box of every skin of the current avatar, in millimetres.
struct Box
{
    vec3 low{1e30f, 1e30f, 1e30f};
    vec3 high{-1e30f, -1e30f, -1e30f};
};

Box AvatarBox()
{
    Box box;
    std::vector<SkinController*> skins;
    if (AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot())
        root->CollectControllers(skins);
    for (const SkinController* skin : skins)
        for (int axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min(box.low[axis], skin->boundsMin[axis]);
            box.high[axis] = std::max(box.high[axis], skin->boundsMax[axis]);
        }
    return box;
}

// The pixels of the 3D window where the cube's corners lie, and of the points half-way from its
// centre to each corner, which lie inside its outline from every side.
struct CubePixels
{
    std::vector<QPoint> corners;
    std::vector<QPoint> inside;
};

CubePixels PixelsOf(View3DWidget& stage, const Box& box)
{
    CubePixels pixels;
    const vec3 centre = (box.low + box.high) * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point((corner & 1) != 0 ? box.high.x : box.low.x, (corner & 2) != 0 ? box.high.y : box.low.y,
                         (corner & 4) != 0 ? box.high.z : box.low.z);
        pixels.corners.push_back(StagePixel(stage, point));
        pixels.inside.push_back(StagePixel(stage, (centre + point) * 0.5f));
    }
    return pixels;
}

// The 3D window shows the whole cube with the floor around it: its corners lie in the window, the
// picture differs inside its outline from the one drawn with the avatar hidden, as Show Avatar hides
// it, and a corner of the window far from the cube shows the same in both.
void ExpectTheWholeCubeIsDrawn(VeliraRuzivodi& window, const Box& box, const QString& name)
{
    View3DWidget& stage = *window.view3DWidget;
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    // Drawn first: a camera just made the window's own takes the window's size as it draws.
    const QImage shown = DrawnStage(window);
    const CubePixels pixels = PixelsOf(stage, box);
    for (const QPoint& corner : pixels.corners)
        EXPECT_TRUE(stage.rect().contains(corner))
            << "a corner of the cube at " << corner.x() << "," << corner.y() << " lies outside the window of "
            << stage.width() << " x " << stage.height();
    avatar->SetShown(false);
    avatar->SetVisible(false);
    const QImage hidden = DrawnStage(window);
    avatar->SetShown(true);
    avatar->SetVisible(true);
    DrawnStage(window);
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(hidden.isNull());
    shown.save(ShotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    hidden.save(ShotFolder() + QLatin1Char('/') + name + QStringLiteral("-no-avatar.png"));
    // The shader drawing lights every pixel: where the cube's highlight meets the white of the
    // form behind it, one point may read the same in both pictures.
    QStringList same;
    for (const QPoint& at : pixels.inside) {
        ASSERT_TRUE(shown.rect().contains(at)) << at.x() << "," << at.y();
        if (ColourDistance(shown.pixel(at), hidden.pixel(at)) <= 8)
            same.push_back(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()));
    }
    EXPECT_LE(same.size(), 1) << "the cube is not drawn at " << same.join(QStringLiteral(" ")).toStdString();
    const QPoint away(shown.width() - 6, shown.height() - 6);
    EXPECT_LE(ColourDistance(shown.pixel(away), hidden.pixel(away)), 8)
        << "the cube covers the whole window, out to " << away.x() << "," << away.y();
}

// Each import runs in a process of its own, which starts the program for the first time in a home
// of its own, opens the default project with its avatar, and drapes a skirt on it.
class AvatarImportRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        ASSERT_NO_FATAL_FAILURE(program.Start());
        window = program.window;
        ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 10, skirt));
    }

    // File > Import > the entry, the file chosen in the file dialog, the unit of the options dialog
    // set to metres or Auto Scale ticked as asked, OK: the cube is the avatar at its size, 2 m along
    // every axis, its bottom at the given height, and the 3D window draws the whole cube and each
    // piece of the skirt, right after the import and again after a turn of the view and the front
    // view's key.
    enum class Unit
    {
        Metres,
        FilesOwn
    };
    void ImportTheCube(const char* file, QAction* entry, Unit unit, float bottom)
    {
        const QString path =
            QFileInfo(QStringLiteral("tests/fixtures/blender/") + QLatin1String(file)).absoluteFilePath();
        ASSERT_TRUE(QFileInfo::exists(path));
        UseFileMenu(*window, watcher, window->ui.menu_Import, entry, path, [&](DialogImportOBJ& options) {
            if (unit == Unit::Metres)
                QTest::mouseClick(options.rb_m, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(options.rb_m->height() / 2, options.rb_m->height() / 2));
            else
                TickAutoScale(options);
        });
        AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->modelPath, path);
        const Box box = AvatarBox();
        for (int axis = 0; axis < 3; ++axis) {
            const float low = axis == 1 ? bottom : -1000.f;
            EXPECT_NEAR(box.low[axis], low, 1.f) << "axis " << axis;
            EXPECT_NEAR(box.high[axis], low + 2000.f, 1.f) << "axis " << axis;
        }
        PatternEditor* editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        const QString name = QFileInfo(QLatin1String(file)).completeBaseName() + QLatin1Char('-') +
                             QFileInfo(QLatin1String(file)).suffix();
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(turned ? "after the front view's key" : "after the import");
            if (turned) {
                View3DWidget* stage = window->view3DWidget;
                const QPoint middle = stage->rect().center();
                Drag(stage, middle, middle + QPoint(60, 20), Qt::RightButton, 4);
                QTest::mouseMove(stage, middle);
                QTest::keyClick(stage, Qt::Key_2);
            }
            ASSERT_NO_FATAL_FAILURE(
                ExpectTheWholeCubeIsDrawn(*window, box, name + (turned ? QStringLiteral("-front") : QString())));
            DrawnPieces drawn;
            Look3D(*window, *editor, drawn);
            for (const std::string& missing : drawn.missing)
                ADD_FAILURE() << missing;
            EXPECT_EQ(drawn.seen3D, 2) << "both pieces lie in the view and are drawn";
        }
    }

    StartedProgram program{QStringLiteral("velira-avatar-import-road-test")};
    Watcher& watcher = program.watcher;
    VeliraRuzivodi* window = nullptr;
    DrapedSkirt skirt;
};

using FbxCubeImportRoad = AvatarImportRoad;
using ObjCubeImportRoad = AvatarImportRoad;

TEST_F(FbxCubeImportRoad, BlendersDefaultCubeIsTheAvatarAndTheWindowShowsItWholeAndThePieces)
{
    // Where the file puts it: half of it below the floor.
    ImportTheCube("default-cube.fbx", window->ui.action_ImportFBX, Unit::FilesOwn, -1000.f);
}

// Blender writes OBJ files in metres; the OBJ import stands the body on the floor.
TEST_F(ObjCubeImportRoad, BlendersDefaultCubeIsTheAvatarAndTheWindowShowsItWholeAndThePieces)
{
    ImportTheCube("default-cube.obj", window->ui.action_ImportOBJ, Unit::Metres, 0.f);
}

} // namespace avatar_import_road_test

namespace avatar_import_road_test {

using CameraImportRoad = AvatarImportRoad;

// Blender's start-up scene with its camera, imported with Camera ticked in the options dialog: the
// camera comes in where Blender has it, some 11 m from the cube, behind the window's eye. With
// Display > Show Camera on, the wheel zooms the window out until the camera's icon lies in its
// view, large enough to be seen and clicked; a click on it makes it the window's camera, and the
// window then shows the cube through it.
TEST_F(CameraImportRoad, TheImportedCameraIsShownPickedInTheWindowAndLookedThrough)
{
    const QString path = QFileInfo(QStringLiteral("tests/fixtures/blender/default-cube-camera.fbx")).absoluteFilePath();
    ASSERT_TRUE(QFileInfo::exists(path));
    bool ticked = false;
    UseFileMenu(
        *window, watcher, window->ui.menu_Import, window->ui.action_ImportFBX, path, [&](DialogImportOBJ& options) {
            QCheckBox* box = options.cameraCheckBox;
            // A box that never shows takes no click, and the tick checked below says so.
            (void)QTest::qWaitFor([box] { return box->isVisible() && box->height() > 0; });
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
            ticked = box->isChecked();
            TickAutoScale(options);
        });
    ASSERT_TRUE(ticked);
    View3DBase* scene = window->GetView3D();
    Camera* own = scene->GetCurrentCamera();
    ASSERT_NE(own, nullptr);
    Camera* imported = nullptr;
    for (Camera* camera : scene->GetSceneCameras())
        if (camera != own)
            imported = camera;
    ASSERT_NE(imported, nullptr) << "the file's camera";
    // Blender's camera stands at (7.36, -6.93, 4.96) m with Z up.
    const vec3 eye = imported->GetEye();
    EXPECT_NEAR(eye.x, 7358.9f, 1.f);
    EXPECT_NEAR(eye.y, 4958.3f, 1.f);
    EXPECT_NEAR(eye.z, 6925.8f, 1.f);
    const Box box = AvatarBox();

    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay}, window->ui.actionShow_Camera);
    ASSERT_TRUE(window->ui.actionShow_Camera->isChecked());
    View3DWidget* stage = window->view3DWidget;
    const auto iconPixel = [&] { return StagePixel(*stage, imported->GetEye()); };
    const auto inView = [&] {
        const float depth = Dot(imported->GetEye() - own->GetEye(), -own->GetPlacement().GetColumn(2));
        return depth > own->nearPlane && stage->rect().adjusted(20, 20, -20, -20).contains(iconPixel());
    };
    EXPECT_FALSE(inView()) << "right after the import the camera stands behind the window's eye";
    for (int turn = 0; turn < 60 && !inView(); ++turn) {
        const QPointF at(stage->width() / 2.0, stage->height() / 2.0);
        QWheelEvent wheel(at, stage->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(stage, &wheel);
    }
    ASSERT_TRUE(inView()) << "the wheel zooms out until the camera lies in the view";

    // The icon is drawn: the picture differs about the camera's place with its icon hidden.
    const QPoint at = iconPixel();
    const QImage shown = DrawnStage(*window);
    imported->drawEnabled = false;
    const QImage hidden = DrawnStage(*window);
    imported->drawEnabled = true;
    shown.save(ShotFolder() + QStringLiteral("/camera-icon.png"));
    int differing = 0;
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -15; dx <= 15; ++dx)
            differing += ColourDistance(shown.pixel(at + QPoint(dx, dy)), hidden.pixel(at + QPoint(dx, dy))) > 8;
    EXPECT_GT(differing, 20) << "the icon shows as more than a dot about " << at.x() << "," << at.y();
    // In its own white, not shaded black by the scene's lighting.
    int light = 0;
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -15; dx <= 15; ++dx) {
            const QColor drawn = shown.pixelColor(at + QPoint(dx, dy));
            light += ColourDistance(shown.pixel(at + QPoint(dx, dy)), hidden.pixel(at + QPoint(dx, dy))) > 8 &&
                     std::min({drawn.red(), drawn.green(), drawn.blue()}) > 200;
        }
    EXPECT_GT(light, 10) << "the icon's lines are drawn white";

    // The 3D window's Select/Move tool, which the skirt's placement left on.
    ASSERT_TRUE(window->ui.actionMove_Pattern->isChecked() ||
                ClickToolButton(program.frame, window->ui.actionMove_Pattern));
    PointAt(stage, at);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene->GetCurrentCamera() == imported; }, 5000))
        << "a click on the icon picks the camera";
    EXPECT_TRUE(imported->isActive);
    EXPECT_FALSE(own->isActive);
    ASSERT_NO_FATAL_FAILURE(ExpectTheWholeCubeIsDrawn(*window, box, QStringLiteral("through-the-imported-camera")));
}

} // namespace avatar_import_road_test
