/*
 * Checks how a scene graph without a window builds its tree, chooses its active camera, replaces
 * its lights and opens a default project. Most of the set-up goes through the shared library:
 * stored camera settings, a garment or a wind controller is put there and read by the scene. Order
 * of construction therefore matters: settings must exist before the scene whose cameras read them,
 * and message recorders before the Initialize call they listen to. Initialize also leaves a wind
 * controller in the library, which the tests that call it drop again at their end.
 */
#include "ContainerTestFile.h"
#include "ProjectTestScene.h"
#include "WindowlessScene.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"

#include "../scene/VectorExpectations.h"
#include "support/BugReports.h"
#include "support/FileBytes.h"
#include "support/GarmentFileScene.h"
#include "support/ProjectArchive.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace SceneGraphTestDetail {

using SceneGraphTest::DropLibraryWind;
using SceneGraphTest::WindowlessScene;

// The start-camera settings for the test's lifetime.
struct CameraSettings
{
    // Writes both values and syncs at once, so that a scene constructed afterwards reads them
    // through its own settings object. The group stays open for the destructor.
    CameraSettings(double height, double tilt)
    {
        settings.beginGroup(QStringLiteral("Etc"));
        settings.setValue(QStringLiteral("camera_axisY_position"), height);
        settings.setValue(QStringLiteral("camera_axisX_angle"), tilt);
        settings.sync();
    }
    ~CameraSettings()
    {
        // An empty key removes everything in the group opened by the constructor, so later scenes
        // start from the default home values again.
        settings.remove(QString());
        settings.sync();
    }
    QSettings settings{GetVersionInfo().GetProductFullName(), QStringLiteral("preference")};
};

// Walks the tree instead of reading scene.cameras, so a test can compare the two and notice a
// camera that was taken out of one but left in the other. The order is that of the root's
// children.
std::vector<Camera*> CamerasUnderRoot(const SceneGraph& scene)
{
    std::vector<Camera*> cameras;
    for (Transformer* child : scene.rootNode->children)
        if (auto* camera = dynamic_cast<Camera*>(child))
            cameras.push_back(camera);
    return cameras;
}

// A garment whose patterns are centred at a chosen point.
class CentredGarment : public ClothController
{
public:
    // The garment is the library's cloth from construction to destruction, so its scope decides
    // how long the scene sees it. The destructor sets the library's pointer to null and does not
    // bring back an earlier cloth.
    explicit CentredGarment(const vec3& centre) : centre(centre) { Library::SetClothController(this); }
    ~CentredGarment() override { Library::SetClothController(nullptr); }
    vec3 GetPosition() const override { return centre; }
    bool Update(float) override { return false; }

    vec3 centre;
};

// Counts the flags on the cameras themselves. GetCurrentCamera names a single camera and could not
// reveal a second one whose flag was left on.
int CountActive(const std::vector<Camera*>& cameras)
{
    return static_cast<int>(std::count_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->isActive; }));
}

} // namespace SceneGraphTestDetail

using namespace SceneGraphTestDetail;

// What the library's start-up says on a test machine whatever the project: the windowless scene has
// no OpenGL context for its display list, and the program folder holds no thread preset file.
void DropStartUpNotices(VeliraTest::RecordingMessageBoxService& boxes)
{
    // Call this after Initialize and before looking at the boxes. The texts are compared whole, so
    // any other message stays in the list and fails the test.
    std::erase_if(boxes.shown, [](const auto& box) {
        return box.request.text == QStringLiteral("Failed to Create GL Call List.") ||
               box.request.text == QStringLiteral("No such file or directory");
    });
}

TEST(SceneGraph, ANewSceneHasItsTreeAndOneActiveCameraAtTheStartPosition)
{
    WindowlessScene scene;
    EXPECT_EQ(scene.rootNode->name, "3D Simulation");
    ASSERT_EQ(scene.rootNode->children.size(), 2u);
    // The order of the children is checked as well: the cloth node comes first, then the camera.
    EXPECT_EQ(scene.rootNode->children[0], scene.clothNode);
    EXPECT_EQ(scene.clothNode->name, "Cloth");
    ASSERT_EQ(scene.cameras.size(), 1u);
    EXPECT_EQ(scene.rootNode->children[1], scene.cameras[0]);
    EXPECT_EQ(scene.GetCurrentCamera(), scene.cameras[0]);
    EXPECT_TRUE(scene.cameras[0]->isActive);
    VectorExpectations::ExpectNear(scene.cameras[0]->GetEye(), vec3(0.f, 920.f, 3000.f), 1e-3f);
    // The scene keeps its ground 0.1 below the simulation's ground height.
    EXPECT_FLOAT_EQ(scene.groundHeight, Library::GetSimulationSettings().parameters.groundHeight - 0.1f);
}

TEST(SceneGraph, CamerasTakeTheirHomeValuesFromTheSettingsUnlessTransient)
{
    // This must come before the scene, because the scene makes its first camera while it is
    // constructed.
    CameraSettings settings(1200.0, 0.3);
    WindowlessScene scene;
    // The third argument makes the new camera current and the fourth marks it as imported. The
    // vectors are deliberately not zero: neither the axis values nor the eye checked below may
    // take them over.
    Camera* imported = scene.CreateCamera(vec3(5.f, 6.f, 7.f), vec3(0.1f, 0.2f, 0.3f), false, true);

    EXPECT_FLOAT_EQ(scene.cameras[0]->axisPosition.y, 1200.f);
    EXPECT_FLOAT_EQ(scene.cameras[0]->axisAngles.x, 0.3f);
    EXPECT_EQ(imported->axisPosition, vec3());
    EXPECT_EQ(imported->axisAngles, vec3());
    // Whatever the home values, every camera starts at the same place.
    for (Camera* camera : scene.cameras)
        VectorExpectations::ExpectNear(camera->GetEye(), vec3(0.f, 920.f, 3000.f), 1e-3f);
    EXPECT_FALSE(imported->isActive);
    EXPECT_EQ(scene.GetCurrentCamera(), scene.cameras[0]);
}

TEST(SceneGraph, OnlyOneCameraIsActiveWhicheverWayACameraBecomesCurrent)
{
    WindowlessScene scene;
    Camera* first = scene.cameras[0];
    Camera* second = scene.CreateCamera(vec3(), vec3(), true, false);
    EXPECT_EQ(scene.GetCurrentCamera(), second);
    EXPECT_FALSE(first->isActive);
    EXPECT_EQ(CountActive(scene.cameras), 1);

    // The other way to become current: the first time the camera was activated on creation, now an
    // existing one is chosen.
    scene.SetActiveCamera(first);
    EXPECT_EQ(scene.GetCurrentCamera(), first);
    EXPECT_FALSE(second->isActive);
    EXPECT_EQ(CountActive(scene.cameras), 1);
}

TEST(SceneGraph, RemovingImportedCamerasKeepsTheHomeCamerasWithTheLastActive)
{
    WindowlessScene scene;
    Camera* home = scene.cameras[0];
    scene.CreateCamera(vec3(), vec3(), false, true);
    // This imported camera is the current one, so removing it forces the scene to hand the active
    // role back to the home camera.
    scene.CreateCamera(vec3(), vec3(), true, true);
    ASSERT_EQ(CamerasUnderRoot(scene).size(), 3u);

    scene.RemoveImportedCameras();
    // The camera list and the tree are separate records of the same cameras, and the removal has
    // to update both.
    EXPECT_EQ(scene.cameras, std::vector<Camera*>{home});
    EXPECT_EQ(CamerasUnderRoot(scene), std::vector<Camera*>{home});
    EXPECT_EQ(scene.GetCurrentCamera(), home);
    EXPECT_TRUE(home->isActive);
}

// The preset views (the avatar load's front view among them) look at what the scene shows, not at
// the origin: a front view from the ground would leave the body's upper half out of the picture.
TEST(SceneGraph, EveryCameraOfTheSceneTakesItsPresetViewsAroundWhatTheSceneShows)
{
    // The avatar is reset first so that the expected centre is the garment's alone.
    Avatar::Instance().ResetAvatar();
    WindowlessScene scene;
    Camera* imported = scene.CreateCamera(vec3(), vec3(), false, true);
    const CentredGarment garment(vec3(100.f, 900.f, 50.f));
    for (Camera* camera : {scene.cameras[0], imported}) {
        // The distance is added along z from the view centre: 50 + 3000 gives 3050, while x and y
        // stay at 100 and 900.
        camera->SetFrontView(3000.f);
        EXPECT_EQ(camera->viewCentre, vec3(100.f, 900.f, 50.f));
        VectorExpectations::ExpectNear(camera->GetEye(), vec3(100.f, 900.f, 3050.f), 1e-2f);
    }
}

TEST(SceneGraph, LightPresetsReplaceTheLightsUnderTheRoot)
{
    struct Case
    {
        int preset;
        std::size_t count;
        int shadowIndex; // -1: none
        vec4 lastDiffuse;
    };
    // Where a preset has lights, the last one casts the shadow: index 1 of 2, or 2 of 3. The row
    // for 7 has no lights and follows a preset with three, so it also shows that the old lights
    // are removed when no new ones take their place.
    const Case cases[] = {
        {0, 2, 1, vec4(0.8f, 0.8f, 0.8f, 1.f)},
        {1, 2, 1, vec4(0.6f, 0.6f, 0.6f, 1.f)},
        {2, 3, 2, vec4(0.3f, 0.3f, 0.6f, 1.f)},
        {3, 3, 2, vec4(0.2f, 0.2f, 0.6f, 1.f)},
        {7, 0, -1, vec4()},
    };
    WindowlessScene scene;
    // Switched on before any light exists: lights created later must take the setting over, which
    // the loop checks through drawEnabled.
    scene.SetShowLights(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Twice: the second call must not add to the first.
        scene.CreateLights(c.preset);
        scene.CreateLights(c.preset);
        std::vector<Light*> lights;
        scene.CollectLights(lights);
        // Stops the test on a wrong count, before the lights are compared with their shadow index.
        ASSERT_EQ(lights.size(), c.count);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            EXPECT_EQ(lights[i]->castsShadow, static_cast<int>(i) == c.shadowIndex) << i;
            EXPECT_TRUE(lights[i]->directional);
            EXPECT_TRUE(lights[i]->drawEnabled);
        }
        if (!lights.empty()) {
            EXPECT_EQ(lights.back()->diffuse, c.lastDiffuse);
        }
        // The cloth node and the camera stay.
        EXPECT_EQ(scene.rootNode->children.size(), 2 + c.count);
    }
    // The loop ended with a preset without lights, so the first preset is made again to look at
    // its details.
    scene.CreateLights(0);
    std::vector<Light*> lights;
    scene.CollectLights(lights);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_TRUE(lights[0]->attachedToCamera);
    EXPECT_FLOAT_EQ(lights[0]->ambient.x, 161.f / 255.f);
    EXPECT_FALSE(lights[1]->attachedToCamera);

    // This time the lights already exist, so the switch has to reach each of them. The pointers
    // collected above still hold because no preset was created in between.
    scene.SetShowLights(false);
    EXPECT_FALSE(lights[0]->drawEnabled);
    EXPECT_FALSE(lights[1]->drawEnabled);
}

TEST(SceneGraph, TheBackgroundIsTransparentByTheClearColourWithoutTheImage)
{
    WindowlessScene scene;
    scene.showBackgroundImage = false;
    EXPECT_FALSE(scene.HasTransparentBackground());
    // Component 3 is the alpha of the clear colour; any value below 1 would let the background
    // show through.
    scene.clearColor[3] = 0.5f;
    EXPECT_TRUE(scene.HasTransparentBackground());
    // With the image shown but none loaded there is nothing transparent to keep.
    scene.showBackgroundImage = true;
    // The alpha is still 0.5 here, so the changed answer comes from the image switch alone.
    EXPECT_FALSE(scene.HasTransparentBackground());
}

TEST(SceneGraph, InitializeAttachesSettingsWindAndLightsAndTheSceneGivesItsReferencesBack)
{
    SimulationProperties& settings = Library::GetSimulationSettings();
    RenderProperties& render = Library::GetRenderSettings();
    // The settings objects belong to the library and outlive the scene, so their counts are
    // compared with the values before it instead of with fixed numbers.
    const quint32 settingsReferences = settings.referCount;
    const quint32 renderReferences = render.referCount;
    // Declared outside the block so that the wind's count can still be read once the scene is
    // gone.
    WindController* wind = nullptr;
    {
        WindowlessScene scene;
        scene.Initialize(QString(), nullptr, nullptr, QString(), false);
        wind = Library::GetWindController();
        ASSERT_NE(wind, nullptr);
        EXPECT_EQ(scene.rootNode->GetSceneObject(0), &settings);
        EXPECT_EQ(scene.rootNode->GetSceneObject(1), &render);
        EXPECT_EQ(scene.rootNode->GetSceneObject(2), wind);
        EXPECT_EQ(settings.parent, scene.rootNode.get());
        EXPECT_EQ(render.parent, scene.rootNode.get());
        EXPECT_EQ(settings.referCount, settingsReferences + 1);
        EXPECT_EQ(render.referCount, renderReferences + 1);
        EXPECT_EQ(wind->referCount, 1u);
        std::vector<Light*> lights;
        scene.CollectLights(lights);
        EXPECT_EQ(lights.size(), 2u);
    }
    EXPECT_EQ(settings.referCount, settingsReferences);
    EXPECT_EQ(render.referCount, renderReferences);
    // The scene gives its reference back but leaves the wind in existence. It must be read before
    // DropLibraryWind is called.
    EXPECT_EQ(wind->referCount, 0u);
    DropLibraryWind(wind);
}

TEST(SceneGraph, ADefaultProjectThatCannotBeReadLeavesTheSceneEmptyWithItsMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.zprj"));
    const QString cut = folder.filePath(QStringLiteral("cut.zprj"));
    ASSERT_TRUE(SceneGraphTest::WriteContainerOf(cut, FileKindNumber::ZPRJ, QByteArray(4000, 'c')));
    QFile cutFile(cut);
    // Shortening the finished file leaves its beginning intact and takes away the last 100 bytes,
    // which gives a project that is recognised but incomplete.
    ASSERT_TRUE(cutFile.resize(cutFile.size() - 100));

    // Both the user's file: refused in words, in an information box, with no bug report.
    struct Case
    {
        QString path;
        QString text;
    };
    const Case cases[] = {
        {missing, "Failed to read the ZPrj file, " + missing + " file is not exist."},
        {cut, "Failed to read the Project file.\nThe file is cut short: it ends before its content does."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The recorder and the bug report mark are made before the scene, so whatever its
        // construction and Initialize report is caught. New ones in each pass keep the cases
        // apart.
        VeliraTest::RecordingMessageBoxService boxes;
        const VeliraTest::BugReportsSince reports;
        WindowlessScene scene;
        scene.Initialize(c.path, nullptr, nullptr, QString(), true);
        DropStartUpNotices(boxes);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, c.text);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(boxes.shown[0].request.coded);
        EXPECT_TRUE(reports.New().isEmpty());
        // Only the new scene: cloth node, camera and the two lights.
        EXPECT_EQ(scene.rootNode->children.size(), 4u);
        WindController* wind = Library::GetWindController();
        // The scene is still alive here, so the wind is detached from its root before it is
        // dropped. Otherwise the root would keep a reference to it until the scene's own
        // destruction.
        scene.rootNode->RemoveSceneObject(wind);
        DropLibraryWind(wind);
    }
}

TEST(SceneGraph, ADefaultProjectWithoutContainerOpensWithoutTouchingTheFilesBesideIt)
{
    // An older project is a bare archive, its own content: its members must not land beside it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkdir(QStringLiteral("members"));
    SceneGraphTest::ProjectLibraryState libraryState;
    // The project's garment is a real one, which the open reads before it replaces the work.
    VeliraTest::GarmentFileScene garment;
    // What the scenes before left in the library goes first: the garment's colorways are its own.
    garment.ClearGarment();
    const QString saved = folder.filePath(QStringLiteral("saved.zpac"));
    {
        WindowlessScene maker;
        garment.MakeGarment(maker);
        ASSERT_TRUE(maker.SaveGarmentContainer(saved, QString()));
    }
    // Cleared again after saving, so the garment in memory is gone and the open has to take it
    // from the archive.
    garment.ClearGarment();
    const QString project = folder.filePath(QStringLiteral("default.zprj"));
    ASSERT_TRUE(VeliraTest::WriteProjectArchive(
        project, folder.filePath(QStringLiteral("members")),
        {{QStringLiteral("default.osw"), SceneGraphTest::Version7Manifest({1, 1, 1, 1}, "NULL", "dress.zpac", "NULL")},
         {QStringLiteral("dress.zpac"), VeliraTest::ReadAll(saved)}}));
    // The neighbour has the same name as a member of the archive, so unpacking the project into
    // its own folder would overwrite it.
    const QString neighbour = folder.filePath(QStringLiteral("dress.zpac"));
    {
        // The block closes the file, which brings its text to disk before the project is opened.
        QFile mine(neighbour);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("the user's garment");
    }

    VeliraTest::RecordingMessageBoxService boxes;
    WindowlessScene scene;
    // Switched off beforehand, so that finding it on afterwards proves the manifest was read. An
    // untouched neighbour would mean little if the open had simply given up early.
    scene.groundVisible = false;
    scene.Initialize(project, nullptr, nullptr, QString(), true);
    DropStartUpNotices(boxes);
    EXPECT_TRUE(boxes.shown.empty());
    // The project was read: its manifest switched the ground on.
    EXPECT_TRUE(scene.groundVisible);
    QFile mine(neighbour);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("the user's garment"));
    // The second sign of unpacking: the manifest was never written to this folder, so its presence
    // could only come from the open.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("default.osw"))));
    WindController* wind = Library::GetWindController();
    scene.rootNode->RemoveSceneObject(wind);
    DropLibraryWind(wind);
}
