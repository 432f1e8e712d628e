// A whole project opened into a scene: its camera, background image and simulation settings land in
// the scene, which needs a context for the background texture.
#include "support/GlTestContext.h"
#include "support/ProjectArchive.h"
#include "support/RecordingMessageBoxService.h"

#include "../ProjectTestScene.h"

#include "engine/scene/camera/Camera.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Velira;

namespace scene_graph_project_gl_test {

using SceneGraphTest::ProjectLibraryState;
using SceneGraphTest::WindowlessScene;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SceneGraphProjectGl, AVersion9ProjectBringsItsCameraBackgroundAndSimulationSettings)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProjectLibraryState libraryState;
    Library::GetState().projectFlags = {false, true, false, false, false, true, true};

    // The members as the writers of the scene make them.
    WindowlessScene saved;
    const Matrix4 placement = Matrix4::Translation(vec3(120.f, 900.f, 2400.f));
    saved.currentCamera->SetPlacement(placement);
    saved.currentCamera->SaveTransformation(folder.filePath(QStringLiteral("saved.cmt")));
    SimulationProperties settings;
    settings.SetTimeStep(0.02f);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(8, 8, QImage::Format_RGB888);
        picture.fill(QColor(10, 20, 30));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    VeliraTest::ProjectManifestText manifest;
    manifest.garment = QStringLiteral("scene.zpac");
    std::vector<std::pair<QString, QByteArray>> members = {
        {QStringLiteral("scene.osw"), manifest.Text()},
        {QStringLiteral("scene.cmt"), FileBytes(folder.filePath(QStringLiteral("saved.cmt")))},
        {QStringLiteral("scene.smp"), settings.ToRecord()},
        {QStringLiteral("scene.xml"), "<environment/>"},
        // The head of a garment stream and nothing after it (the scene has no pattern editor).
        {QStringLiteral("scene.zpac"), QByteArray::fromHex("09010000030000000000000000000000")},
        {QStringLiteral("studio.png"), png},
    };
    QDir(folder.path()).mkdir(QStringLiteral("with"));
    QDir(folder.path()).mkdir(QStringLiteral("without"));
    const QString withImage = folder.filePath(QStringLiteral("with.zip"));
    ASSERT_TRUE(VeliraTest::WriteProjectArchive(withImage, folder.filePath(QStringLiteral("with")), members));
    members.pop_back();
    const QString withoutImage = folder.filePath(QStringLiteral("without.zip"));
    ASSERT_TRUE(VeliraTest::WriteProjectArchive(withoutImage, folder.filePath(QStringLiteral("without")), members));

    VeliraTest::RecordingMessageBoxService boxes;
    WindowlessScene scene;
    scene.groundVisible = false;
    ASSERT_TRUE(scene.LoadProject(withImage, nullptr, nullptr, QString(), false, false, true, true));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(scene.groundVisible);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(scene.currentCamera->GetPlacement()[i], placement[i], 1e-3f) << i;
    EXPECT_FLOAT_EQ(Library::GetSimulationSettings().timeStep, 0.02f);
    ASSERT_NE(scene.backgroundTexture, nullptr);
    // The manifest's four link lines replace their flags; the others keep the previous project's.
    EXPECT_EQ(Library::GetState().projectFlags, (std::array<bool, 7>{true, true, true, true, true, true, true}));

    // Without an image member the background shows no image.
    ASSERT_TRUE(scene.LoadProject(withoutImage, nullptr, nullptr, QString(), false, false, true, true));
    EXPECT_EQ(scene.backgroundTexture, nullptr);
}

} // namespace scene_graph_project_gl_test
