#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/interchange/ColladaPictures.h"
#include "engine/library/Library.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include "support/ColladaStrip.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <map>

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
        // The motion of the file points into the tree: it leaves the time line before the tree goes.
        AnimationController::GetMainTimeLine().SetTime(AnimationController::AllAnimations, 0.5f, 0.04f);
        AnimationController::GetMainTimeLine().ClearAnimations();
        ColladaBodyModels().DeleteBodyModel(loader.root);
    }
    // A project's copy of the file with its pictures renamed names each of them by its new name.
    std::map<QString, QString> renamed;
    const QStringList pictures = ColladaPictureNames(path);
    for (int i = 0; i < pictures.size(); ++i)
        renamed.emplace(pictures[i], QStringLiteral("renamed_%1.png").arg(i));
    const QString copy = path + QStringLiteral(".copy.dae");
    if (!CopyColladaRenamingPictures(path, copy, renamed, nullptr))
        OracleFailed(kTarget, "the renaming copy of a readable file failed");
    for (const QString& name : ColladaPictureNames(copy))
        if (!name.startsWith(QLatin1String("renamed_")) && renamed.count(name) != 0)
            OracleFailed(kTarget, "the renaming copy still names a renamed picture");
    return accepted;
}

// Nothing in the program writes COLLADA: the seeds are the skinned strip the import tests read, with
// its faces as triangles, as a polylist and as polygons, written with Z up in centimetres, dressed in
// materials and moved by animations, and the files of another program in the test fixtures.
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
    // The strip dressed in a material of every shading and see-through kind the effects give, bound
    // to its faces, and one whose map's sampler names a picture beside it.
    QByteArray dressed = strip;
    dressed.replace("<library_geometries>",
                    "<library_images><image id=\"img\"><init_from>skin.png</init_from></image></library_images>"
                    "<library_effects><effect id=\"fx\"><profile_COMMON><newparam sid=\"surf\"><surface "
                    "type=\"2D\"><init_from>img</init_from></surface></newparam><newparam sid=\"samp\"><sampler2D>"
                    "<source>surf</source><wrap_s>MIRROR</wrap_s><minfilter>NONE</minfilter></sampler2D></newparam>"
                    "<newparam sid=\"tint\"><float4>0.2 0.4 0.6 1</float4></newparam><newparam sid=\"level\">"
                    "<float>0.5</float></newparam><technique sid=\"t\"><blinn><emission><color>0 0 0 1</color>"
                    "</emission><ambient><param ref=\"tint\"/></ambient><diffuse><texture texture=\"samp\" "
                    "texcoord=\"UV\"><extra><technique profile=\"MAX3D\"><amount>0.5</amount></technique></extra>"
                    "</texture></diffuse><specular><color>1 1 1 1</color></specular><shininess><float>0.3</float>"
                    "</shininess><transparent opaque=\"RGB_ZERO\"><color>0.5 0.5 0.5 1</color></transparent>"
                    "<transparency><param ref=\"level\"/></transparency></blinn></technique></profile_COMMON>"
                    "</effect><effect id=\"plain\"><profile_COMMON><technique sid=\"p\"><phong><shininess><float>300"
                    "</float></shininess><transparent opaque=\"A_ONE\"><texture texture=\"img\" texcoord=\"UV\"/>"
                    "</transparent></phong></technique></profile_COMMON></effect></library_effects>"
                    "<library_materials><material id=\"mat\" name=\"Dressed\"><instance_effect url=\"#fx\">"
                    "<setparam ref=\"tint\"><float4>1 0 0 1</float4></setparam></instance_effect></material>"
                    "<material id=\"other\"><instance_effect url=\"#plain\"/></material></library_materials>"
                    "<library_geometries>");
    dressed.replace("<triangles count=\"4\">", "<triangles material=\"sym\" count=\"4\">");
    dressed.replace("<skeleton>#Root</skeleton>",
                    "<skeleton>#Root</skeleton><bind_material><technique_common><instance_material symbol=\"sym\" "
                    "target=\"#mat\"/></technique_common></bind_material>");
    seeds.push_back(dressed);
    // The strip's joint moved by a channel of every kind of target.
    QByteArray moving = strip;
    QByteArray channels;
    const char* targets[] = {"Root/translate.X", "Root/rotateZ.ANGLE",   "Root/scale",
                             "Root/transform",   "Root/transform(3)(1)", "Root/transform(4)(0)"};
    const char* outputs[] = {
        "0 10", "0 90", "1 1 1 2 2 2", "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 0 0 1 0 1 0 0 0 0 1 0 0 0 0 1", "0 1", "0 1"};
    const int strides[] = {1, 1, 3, 16, 1, 1};
    for (int c = 0; c < 6; ++c) {
        const QByteArray n = QByteArray::number(c);
        const QByteArray stride = QByteArray::number(strides[c]);
        channels += "<animation id=\"a" + n + "\"><source id=\"in" + n + "\"><float_array id=\"in" + n +
                    "-array\" count=\"2\">0 1</float_array><technique_common><accessor source=\"#in" + n +
                    "-array\" count=\"2\" stride=\"1\"/></technique_common></source><source id=\"out" + n +
                    "\"><float_array id=\"out" + n + "-array\" count=\"" + QByteArray::number(2 * strides[c]) + "\">" +
                    outputs[c] + "</float_array><technique_common><accessor source=\"#out" + n +
                    "-array\" count=\"2\" stride=\"" + stride + "\"/></technique_common></source><sampler id=\"s" + n +
                    "\"><input semantic=\"INPUT\" source=\"#in" + n + "\"/><input semantic=\"OUTPUT\" source=\"#out" +
                    n + "\"/></sampler><channel source=\"#s" + n + "\" target=\"" + targets[c] + "\"/></animation>";
    }
    moving.replace("<library_geometries>", "<library_animations><animation id=\"group\">" + channels +
                                               "</animation></library_animations><library_geometries>");
    moving.replace("<matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</matrix>",
                   "<translate sid=\"translate\">0 0 0</translate><rotate sid=\"rotateZ\">0 0 1 0</rotate><scale "
                   "sid=\"scale\">1 1 1</scale><matrix sid=\"transform\">1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</matrix>");
    seeds.push_back(moving);
    // The strip's skin naming its joints by id, with weights of joint indices past the joints and
    // of -1, bound through two skeletons.
    QByteArray ids = strip;
    ids.replace("<Name_array id=\"strip-joints-array\" count=\"2\">Root Tip</Name_array>",
                "<IDREF_array id=\"strip-joints-array\" count=\"2\">Root Tip</IDREF_array>");
    ids.replace("<v>0 0 0 0 0 1 1 1 0 1 1 1 1 0 1 0</v>", "<v>0 0 7 0 0 1 -1 1 0 1 1 1 1 0 1 0</v>");
    ids.replace("<skeleton>#Root</skeleton>", "<skeleton>#Root</skeleton><skeleton>#Tip</skeleton>");
    seeds.push_back(ids);
    for (const char* fixture : {"tests/fixtures/blender/tube-three-bones.dae", "tests/fixtures/interchange/sphere.dae",
                                "tests/fixtures/blender/body-rigged.dae", "tests/fixtures/blender/scene.dae",
                                "tests/fixtures/blender/box-moving.dae"}) {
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
