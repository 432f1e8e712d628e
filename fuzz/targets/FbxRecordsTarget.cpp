#include "FuzzTarget.h"

#include "platform/fbx/FbxDocument.h"
#include "platform/fbx/FbxScene.h"

#include "support/FbxTestFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cmath>

namespace VeliraFuzz {

using namespace Velira;

namespace FbxRecordsTarget {
namespace {

// Used both for failure reports and for the target's entry at the end, so the two names cannot
// drift apart.
constexpr const char* kTarget = "fbx_records";

// The input is the bytes of an FBX file, binary or ASCII, read as records and bound to a scene
// that holds one camera of each camera model name the records give and one mesh of each other.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    FbxRecord root;
    QString error;
    // The length is passed explicitly because the input may contain zero bytes and has no
    // terminator.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!ReadFbxDocument(bytes, root, error)) {
        // Refusing a file is fine, refusing it silently is not: the error text is part of the
        // reader's contract.
        if (error.isEmpty())
            OracleFailed(kTarget, "a refused file gives no reason");
        return false;
    }
    FbxScene scene;
    // A document without an Objects record adds no nodes, but the readers below still run on it.
    if (const FbxRecord* objects = root.Child("Objects")) {
        for (const auto& object : objects->children) {
            // The name is read from values[1], so a record with fewer than two values is skipped.
            // The third value is optional and tested separately.
            if (object->name != "Model" || object->values.size() < 2)
                continue;
            QByteArray name = object->values[1].text;
            name = name.left(name.indexOf('\0'));
            if (name.contains("::"))
                name = name.mid(name.indexOf("::") + 2);
            auto node = std::make_unique<FbxNode>(QString::fromUtf8(name));
            // A missing third value counts as not a camera, so such a model gets a mesh.
            if (object->values.size() > 2 && object->values[2].text == "Camera") {
                node->SetNodeAttribute(std::make_unique<FbxCamera>());
            } else {
                auto mesh = std::make_unique<FbxMesh>();
                // Two control points give the checks below a known size: every blend shape target
                // must then have 2 points and every cache's pointMap 2 entries.
                mesh->controlPoints = {FbxVector4(0, 0, 0), FbxVector4(1, 0, 0)};
                node->SetNodeAttribute(std::move(mesh));
            }
            scene.GetRootNode()->AddChild(std::move(node));
        }
    }
    AddBlendShapesFromRecords(root, scene);
    AddVertexCachesFromRecords(root, scene, QString());
    AddKeyInterpolationsFromRecords(root, scene);
    AddCameraPropertiesFromRecords(root, scene);
    for (const FbxNode* node : scene.Nodes()) {
        // Rejects NaN as well as both infinities, which an ordinary range comparison could let
        // through.
        if (const FbxCamera* camera = node->GetCamera(); camera != nullptr && !std::isfinite(camera->roll))
            OracleFailed(kTarget, "a camera's roll is not a finite number");
        const FbxMesh* mesh = node->GetMesh();
        // The null test sits in the loop condition, so nodes without a mesh, such as cameras, skip
        // the loop before the deformer count is asked for.
        for (int b = 0; mesh != nullptr && b < mesh->GetDeformerCount(FbxMesh::eBlendShape); ++b) {
            for (const auto& channel : mesh->GetBlendShape(b)->channels) {
                // fullWeights and shapes are parallel lists: 3 shapes need exactly 3 weights, and
                // an empty channel passes with 0 of each.
                if (channel->fullWeights.size() != channel->shapes.size())
                    OracleFailed(kTarget, "a channel has not one full weight per target");
                for (const auto& shape : channel->shapes)
                    if (shape->GetControlPointsCount() != mesh->GetControlPointsCount())
                        OracleFailed(kTarget, "a target has not one point per control point");
            }
        }
        for (int v = 0; mesh != nullptr && v < mesh->GetDeformerCount(FbxMesh::eVertexCache); ++v) {
            const FbxCache* cache = mesh->GetVertexCacheDeformer(v)->GetCache();
            // The null test comes first, so pointMap is read only from an existing cache.
            if (cache == nullptr || cache->pointMap.size() != std::size_t(mesh->GetControlPointsCount()))
                OracleFailed(kTarget, "a vertex cache has no cache point for each control point");
        }
    }
    for (const auto& stack : scene.stacks)
        if (stack->GetMember(0) == nullptr)
            OracleFailed(kTarget, "a take made from the records has no layer");
    return true;
}

// The fixtures of other programs and the files of the assimp writer the tests use.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The paths are relative, so these seeds depend on the working directory. A fixture that
    // cannot be opened is left out without a message.
    for (const char* fixture :
         {"tests/fixtures/blender/face-blend-shape.fbx", "tests/fixtures/blender/tube-three-bones.fbx",
          "tests/fixtures/blender/default-cube-camera-rolled.fbx", "tests/fixtures/interchange/sphere.fbx"}) {
        QFile file(QString::fromLatin1(fixture));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
    const QString bend = QDir(FreshWorkFolder()).filePath(QStringLiteral("bend.fbx"));
    // The bytes are read before the next FreshWorkFolder call, so this seed does not need its file
    // to outlive that call.
    if (VeliraTest::WriteTwoBoneStripFbx(bend, "Bend"))
        seeds.push_back(ReadBytes(bend));
    const QString cached = QDir(FreshWorkFolder()).filePath(QStringLiteral("cached.fbx"));
    // The order matters: the cache records are added to a file that the first call must already
    // have written. If either step fails, the seed is dropped.
    if (VeliraTest::WriteFbxWithTakes(cached, {"Walk"}) &&
        VeliraTest::AddVertexCacheRecords(cached, QStringLiteral("BodyShape"), true,
                                          {{QStringLiteral("CacheFile"), QStringLiteral("cached_fpc/walk.pc2")}}, 1))
        seeds.push_back(ReadBytes(cached));
}

} // namespace
} // namespace FbxRecordsTarget

const Target kFbxRecords = {FbxRecordsTarget::kTarget, FbxRecordsTarget::Run, FbxRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
