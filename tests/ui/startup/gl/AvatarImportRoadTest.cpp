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
#include <QtTest/QTest>
#include <QtWidgets/QRadioButton>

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
    const CubePixels pixels = PixelsOf(stage, box);
    for (const QPoint& corner : pixels.corners)
        EXPECT_TRUE(stage.rect().contains(corner))
            << "a corner of the cube at " << corner.x() << "," << corner.y() << " lies outside the window of "
            << stage.width() << " x " << stage.height();
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    const QImage shown = DrawnStage(window);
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
    for (const QPoint& at : pixels.inside) {
        ASSERT_TRUE(shown.rect().contains(at)) << at.x() << "," << at.y();
        EXPECT_GT(ColourDistance(shown.pixel(at), hidden.pixel(at)), 8)
            << "the cube is not drawn at " << at.x() << "," << at.y();
    }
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
    // set to metres when asked, OK: the cube is the avatar at its size, 2 m along every axis, its
    // bottom at the given height, and the 3D window draws the whole cube and each piece of the
    // skirt, right after the import and again after a turn of the view and the front view's key.
    void ImportTheCube(const char* file, QAction* entry, bool metres, float bottom)
    {
        const QString path =
            QFileInfo(QStringLiteral("tests/fixtures/blender/") + QLatin1String(file)).absoluteFilePath();
        ASSERT_TRUE(QFileInfo::exists(path));
        UseFileMenu(*window, watcher, window->ui.menu_Import, entry, path, [&](DialogImportOBJ& options) {
            if (metres)
                QTest::mouseClick(options.rb_m, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(options.rb_m->height() / 2, options.rb_m->height() / 2));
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
    ImportTheCube("default-cube.fbx", window->ui.action_ImportFBX, false, -1000.f);
}

// Blender writes OBJ files in metres; the OBJ import stands the body on the floor.
TEST_F(ObjCubeImportRoad, BlendersDefaultCubeIsTheAvatarAndTheWindowShowsItWholeAndThePieces)
{
    ImportTheCube("default-cube.obj", window->ui.action_ImportOBJ, true, 0.f);
}

} // namespace avatar_import_road_test
