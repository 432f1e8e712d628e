#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/project/ProjectTestScene.h"
#include "support/GarmentFileScene.h"
#include "support/ProjectArchive.h"

#include <QtCore/QDir>

using namespace Velira;

namespace VeliraFuzz {

namespace ProjectFileTarget {
namespace {

constexpr const char* kTarget = "project_file";

// The input is a whole project file, opened into an empty scene as the open command opens it: the
// container, the archive, the manifest and every member it names. A refused project leaves the
// scene empty; an accepted one holds pieces whose meshes are whole.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kTarget);
    const QString path = FreshWorkFolder() + QStringLiteral("fuzz.zprj");
    if (!WriteBytes(path, data, size))
        return false;
    SceneGraphTest::ProjectLibraryState libraryState;
    VeliraTest::GarmentFileScene garment;
    bool opened = false;
    {
        SceneGraphTest::WindowlessScene scene;
        opened = scene.OpenProject(path, &garment.editor, nullptr, QString());
        if (!opened && (!garment.editor.patterns.empty() || !SceneGraphTest::AvatarRoots().empty()))
            OracleFailed(kTarget, "a refused project left pieces or avatars in the scene");
        for (const Pattern* piece : garment.editor.patterns) {
            if (piece == nullptr || piece->positions.size() != piece->vertexCount)
                OracleFailed(kTarget, "a project brought a piece whose mesh is not whole");
        }
    }
    AnimationController::GetMainTimeLine().ClearAnimations();
    Avatar::Instance().ResetAvatar();
    return opened;
}

// Projects as the project writer lays them out: a version 9 manifest with a garment the garment
// writer saved and an empty time line, zipped flat, in the project container and without it.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    QDir(folder).mkdir(QStringLiteral("members"));
    QByteArray garmentBytes;
    {
        VeliraTest::GarmentFileScene garment;
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        if (scene.SaveGarmentContainer(folder + QStringLiteral("dress.zpac"), QString()))
            garmentBytes = ReadBytes(folder + QStringLiteral("dress.zpac"));
    }
    AnimationController timeLine;
    timeLine.SaveTimeLine(folder + QStringLiteral("walk.anm"), true);
    const QByteArray animation = ReadBytes(folder + QStringLiteral("walk.anm"));

    VeliraTest::ProjectManifestText manifest;
    manifest.garment = QStringLiteral("dress.zpac");
    manifest.animation = QStringLiteral("walk.anm");
    const QString archive = folder + QStringLiteral("project.zip");
    if (!VeliraTest::WriteProjectArchive(archive, folder + QStringLiteral("members"),
                                         {{QStringLiteral("scene.osw"), manifest.Text()},
                                          {QStringLiteral("dress.zpac"), garmentBytes},
                                          {QStringLiteral("walk.anm"), animation}}))
        return;
    seeds.push_back(ReadBytes(archive));
    FileInfoHeader container(folder + QStringLiteral("project.zprj"), FileInfoHeader::AccessQtFile,
                             FileKindNumber::ZPRJ, QStringLiteral("w"));
    if (container.TakeContentFromFile(archive) && container.Write())
        seeds.push_back(ReadBytes(folder + QStringLiteral("project.zprj")));
    // A manifest alone, naming nothing.
    VeliraTest::ProjectManifestText empty;
    const QString bare = folder + QStringLiteral("bare.zip");
    if (VeliraTest::WriteProjectArchive(bare, folder + QStringLiteral("members"),
                                        {{QStringLiteral("scene.osw"), empty.Text()}}))
        seeds.push_back(ReadBytes(bare));
}

} // namespace
} // namespace ProjectFileTarget

const Target kProjectFile = {ProjectFileTarget::kTarget, ProjectFileTarget::Run, ProjectFileTarget::WriteSeeds};

} // namespace VeliraFuzz
