#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/library/Library.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/project/ProjectTestScene.h"
#include "engine/scene/Transformer3D.h"

using namespace Velira;

namespace VeliraFuzz {

namespace AvatarFileTarget {
namespace {

constexpr const char* kTarget = "avatar_file";

// A scene whose avatar node is in place, as the program's start-up leaves it; what the file brought
// goes with it.
struct AvatarScene
{
    AvatarScene()
    {
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        scene.rootNode->AddChild(node);
        Avatar::Instance().SetAvatarNode(node);
    }
    // The avatars leave as the scene deletes them, their controllers with them; the node goes
    // with the scene.
    ~AvatarScene()
    {
        AnimationController::GetMainTimeLine().ClearAnimations();
        for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
            scene.DeleteAvatar(root);
    }
    AvatarScene(const AvatarScene&) = delete;
    AvatarScene& operator=(const AvatarScene&) = delete;

    SceneGraphTest::ProjectLibraryState libraryState;
    SceneGraphTest::WindowlessScene scene;
};

// The input is a whole avatar file (".avt"), opened as File > Open opens it: the container, the
// archive, the meta file and every member it names. A refused file adds no avatar; an accepted one
// adds one whose body has triangles over vertices inside the scene.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kTarget);
    const QString path = FreshWorkFolder() + QStringLiteral("fuzz.avt");
    if (!WriteBytes(path, data, size))
        return false;
    AvatarScene avatar;
    const bool loaded = avatar.scene.LoadAvatar(path, false);
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    if (!loaded && !roots.empty())
        OracleFailed(kTarget, "a refused avatar file left an avatar in the scene");
    if (loaded) {
        const SkinController* body = roots.empty() ? nullptr : roots.back()->GetMainSkinController();
        if (body == nullptr || body->triangleIndices.empty())
            OracleFailed(kTarget, "an accepted avatar file brought no body with triangles");
        for (const vec3& position : body->positions)
            if (!IsWithinBound(position))
                OracleFailed(kTarget, "an accepted avatar file put a body vertex out of the scene");
    }
    return loaded;
}

// Avatar files as the avatar save writes them: an OBJ body with its MTL file, and an STL body.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    const auto put = [&folder](const char* name, const QByteArray& bytes) {
        const QString path = folder + QLatin1String(name);
        return WriteBytes(path, bytes) ? path : QString();
    };
    put("body.mtl", "newmtl skin\nKd 0.8 0.6 0.5\n");
    const QString obj = put("body.obj", "mtllib body.mtl\nv 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\n"
                                        "usemtl skin\nf 1 2 3 4\n");
    const QString stl = put("body.stl", "solid body\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 100 0 0\n"
                                        "vertex 0 200 0\nendloop\nendfacet\nendsolid body\n");
    struct Seed
    {
        QString body;
        bool exportObj;
    };
    for (const Seed& seed : {Seed{obj, true}, Seed{stl, false}}) {
        AvatarScene avatar;
        if (!avatar.scene.ImportAvatar(seed.body, 10.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false,
                                       QStringLiteral("Seed"), seed.exportObj, false))
            continue;
        const QString saved = folder + QStringLiteral("saved.avt");
        if (SaveAvatarFile(saved, Avatar::Instance().GetCurrentAvatarRoot(), seed.exportObj))
            seeds.push_back(ReadBytes(saved));
    }
}

} // namespace
} // namespace AvatarFileTarget

const Target kAvatarFile = {AvatarFileTarget::kTarget, AvatarFileTarget::Run, AvatarFileTarget::WriteSeeds};

} // namespace VeliraFuzz
