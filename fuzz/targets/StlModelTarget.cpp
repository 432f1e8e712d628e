#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/library/Library.h"
#include "engine/project/ProjectTestScene.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

using namespace Velira;

namespace VeliraFuzz {

namespace StlModelTarget {
namespace {

constexpr const char* kTarget = "stl_model";

// A triangle of three distinct corners.
bool HasTriangle(const std::vector<vec3>& positions, std::span<const std::uint32_t> triangles)
{
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < positions.size() && b < positions.size() && c < positions.size() && !(positions[a] == positions[b]) &&
            !(positions[b] == positions[c]) && !(positions[a] == positions[c]))
            return true;
    }
    return false;
}

// The first byte picks what the file becomes (even an avatar's body, odd a scene prop); the rest is
// an STL file, imported as File > Import brings it. What is refused has been told to the user and
// adds nothing; an accepted body has a triangle of three distinct corners inside the scene.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    QuietMessages quiet(kTarget);
    const QString path = FreshWorkFolder() + QStringLiteral("fuzz.stl");
    if (!WriteBytes(path, data + 1, size - 1))
        return false;
    SceneGraphTest::ProjectLibraryState libraryState;
    SceneGraphTest::WindowlessScene scene;
    bool accepted = false;
    if (data[0] % 2 == 0) {
        accepted = scene.ImportAvatar(path, 10.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, false,
                                      QString(), false, true);
        const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
        if (accepted) {
            const SkinController* body = roots.empty() ? nullptr : roots.back()->GetMainSkinController();
            if (body == nullptr || !HasTriangle(body->positions, body->triangleIndices))
                OracleFailed(kTarget, "an accepted STL body has no triangle of three distinct corners");
            for (const vec3& position : body->positions)
                if (!IsWithinBound(position))
                    OracleFailed(kTarget, "an accepted STL body has a vertex out of the scene");
        } else if (!roots.empty()) {
            OracleFailed(kTarget, "a refused STL body left an avatar");
        }
        for (AvatarRoot* root : roots)
            scene.DeleteAvatar(root);
    } else {
        Transformer3D* prop = scene.LoadSceneProp(path, 10.f, false, 0, 1, 2, false, false, false, Matrix4::Identity());
        accepted = prop != nullptr;
        if (accepted) {
            const auto* shape = dynamic_cast<const MatShape*>(prop->GetSceneObject(0));
            if (shape == nullptr || shape->GetShape() == nullptr || shape->GetShape()->GetVertexCount() < 3)
                OracleFailed(kTarget, "an accepted STL prop has fewer than three vertices");
        }
        Library::RemoveAllSceneProps();
    }
    if (!accepted && quiet.Told() == 0)
        OracleFailed(kTarget, "a refused STL file was not told");
    return accepted;
}

// Nothing in the program writes STL: text files laid out as the format describes them, a cube
// whose corners the facets share and a prism in both line layouts.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    QByteArray cube = "solid cube\n";
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    const char* const corners[8] = {"0 0 0", "10 0 0", "10 10 0", "0 10 0", "0 0 10", "10 0 10", "10 10 10", "0 10 10"};
    for (const auto& face : faces) {
        cube += "  facet normal 0 0 0\n    outer loop\n";
        for (const int corner : face)
            cube += QByteArray("      vertex ") + corners[corner] + "\n";
        cube += "    endloop\n  endfacet\n";
    }
    cube += "endsolid cube\n";
    const QByteArray prism = "solid p\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 10 0 0 vertex 0 10 0 endloop "
                             "endfacet\nfacet normal 0 -1 0 outer loop vertex 0 0 0 vertex 10 0 0 vertex 0 0 5 endloop "
                             "endfacet\nendsolid p\n";
    for (const char kind : {'\0', '\1'}) {
        seeds.push_back(QByteArray(1, kind) + cube);
        seeds.push_back(QByteArray(1, kind) + prism);
    }
}

} // namespace
} // namespace StlModelTarget

const Target kStlModel = {StlModelTarget::kTarget, StlModelTarget::Run, StlModelTarget::WriteSeeds};

} // namespace VeliraFuzz
