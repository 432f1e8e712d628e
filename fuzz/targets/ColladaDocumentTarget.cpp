#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include "support/ColladaStrip.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Velira;

namespace VeliraFuzz {

namespace ColladaDocumentTarget {
namespace {

constexpr const char* kTarget = "collada_document";

// What drawing and skinning rely on: every index of a mesh names an element of the source it is
// bound to, and a skin that is ready weighs every vertex of its mesh with joints it has.
void CheckShape(const Shape& shape)
{
    for (const IndexedMesh* mesh : shape.meshes) {
        const auto fits = [&shape, mesh](const unsigned int* list, int source) {
            if (list == nullptr)
                return;
            const Source* bound = shape.GetSource(source);
            if (bound == nullptr)
                OracleFailed(kTarget, "a mesh's index list is bound to no source");
            for (unsigned int i = 0; i < mesh->indexCount; ++i)
                if (list[i] >= bound->GetCount())
                    OracleFailed(kTarget, "a mesh names an element its source does not have");
        };
        fits(mesh->positionIndices, mesh->positionSource);
        fits(mesh->normalIndices, mesh->normalSource);
        fits(mesh->colorIndices, mesh->colorSource);
        for (std::size_t s = 0; s < mesh->texCoordIndices.size() && s < mesh->texCoordSources.size(); ++s)
            fits(mesh->texCoordIndices[s], mesh->texCoordSources[s]);
    }
}

void CheckSkin(const SkinController& skin)
{
    if (!skin.skinReady)
        return;
    if (skin.vertexWeights.size() != skin.vertexCount)
        OracleFailed(kTarget, "a ready skin does not weigh every vertex of its mesh");
    for (const SkinController::JointWeight& weight : skin.vertexWeights) {
        if (weight.count < 0 || static_cast<std::size_t>(weight.count) > weight.joints.size() ||
            weight.joints.size() != weight.weights.size())
            OracleFailed(kTarget, "a vertex's influence count does not match its joints");
        for (const std::uint32_t joint : weight.joints)
            if (joint >= skin.jointCount)
                OracleFailed(kTarget, "a vertex is weighed by a joint the skin does not have");
    }
}

// The input is a COLLADA file, read as the avatar import reads it, then as the accessory import
// does (the meshes kept as the file gives them).
bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    const QString path = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.dae"));
    if (!WriteBytes(path, data, size))
        return false;
    bool accepted = false;
    for (const bool keepGeometry : {false, true}) {
        ColladaLoader loader;
        if (!loader.Load(path, true, 1.0f, keepGeometry)) {
            Library::PurgeUnreferencedElements();
            continue;
        }
        accepted = true;
        std::vector<MatShape*> shapes;
        loader.root->CollectOwnMatShapes(shapes);
        for (const MatShape* shape : shapes)
            if (shape->shape != nullptr)
                CheckShape(*shape->shape);
        std::vector<SkinController*> skins;
        loader.root->CollectControllers(skins);
        for (SkinController* skin : skins) {
            CheckSkin(*skin);
            skin->UpdateSkinning(true);
        }
        ColladaBodyModels().DeleteBodyModel(loader.root);
    }
    return accepted;
}

// Nothing in the program writes COLLADA: the seeds are the skinned strip the import tests read, with
// its faces as triangles, as a polylist and as polygons, and written with Z up in centimetres, and
// the files of another program in the test fixtures.
void WriteColladaSeeds(std::vector<QByteArray>& seeds)
{
    const QByteArray strip = VeliraTest::ColladaStrip();
    seeds.push_back(strip);
    const QByteArray triangles = "<triangles count=\"4\">\n"
                                 "          <input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>\n"
                                 "          <p>0 1 3 0 3 2 2 3 5 2 5 4</p>\n"
                                 "        </triangles>";
    const QByteArray input = "<input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>";
    for (const QByteArray& faces :
         {"<polylist count=\"2\">" + input + "<vcount>4 4</vcount><p>0 1 3 2 2 3 5 4</p></polylist>",
          "<polygons count=\"2\">" + input + "<p>0 1 3 2</p><ph><p>2 3 5 4</p><h>2 3 5</h></ph></polygons>",
          "<tristrips count=\"1\">" + input + "<p>0 1 2 3 4 5</p></tristrips><lines count=\"1\">" + input +
              "<p>0 5</p></lines>"}) {
        QByteArray document = strip;
        seeds.push_back(document.replace(triangles, faces));
    }
    QByteArray turned = strip;
    seeds.push_back(
        turned.replace("<up_axis>Y_UP</up_axis>", "<up_axis>Z_UP</up_axis>").replace("meter=\"1\"", "meter=\"0.01\""));
    for (const char* fixture :
         {"tests/fixtures/blender/tube-three-bones.dae", "tests/fixtures/interchange/sphere.dae"}) {
        QFile file(QString::fromLatin1(fixture));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
}

} // namespace
} // namespace ColladaDocumentTarget

const Target kColladaDocument = {ColladaDocumentTarget::kTarget, ColladaDocumentTarget::Run,
                                 ColladaDocumentTarget::WriteColladaSeeds};

} // namespace VeliraFuzz
