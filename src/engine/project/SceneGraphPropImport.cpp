// Mesh files that come into the scene beside the avatar: scene props (static models) and morph
// targets (another shape of one of the avatar's meshes, played on the time line).
#include "engine/avatar/Avatar.h"
#include "engine/avatar/SceneProp.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementType.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <map>
#include <memory>

namespace Velira {

namespace PropImportDetail {

// Morph keys lie on a fixed frame rate, whatever the time line plays at.
constexpr float kMorphFramesPerSecond = 30.0f;

// A material shape of the OBJ (or zipped OBJ) or ASCII STL file, by the path's last four characters
// in any case; none for any other suffix or after the reader told the user. Without withMaterials
// an OBJ file's materials are not read. A ".zip" path is read as an OBJ archive only with
// zipSuffixReadAsObj: a scene prop comes from one, as an avatar does, while a morph target is an
// ".obj" path (which the OBJ reader unpacks when it is an archive) or an ".stl" one, and any other
// path has no mesh to match against the avatar.
std::unique_ptr<MatShape> ReadPropOrMorphShape(const QString& path, float scale, bool autoScale, int xSource,
                                               int ySource, int zSource, bool invertX, bool invertY, bool invertZ,
                                               bool withMaterials, bool zipSuffixReadAsObj, bool& otherSuffix)
{
    const QString suffix = path.right(4).toLower();
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    otherSuffix = false;
    const bool objPath = suffix == QLatin1String(".obj") || (zipSuffixReadAsObj && suffix == QLatin1String(".zip"));
    if (readers != nullptr && objPath)
        return readers->ReadObjShape(path, scale, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ,
                                     nullptr, withMaterials);
    if (readers != nullptr && suffix == QLatin1String(".stl")) {
        bool binaryRefused = false;
        return readers->ReadStlShape(path, scale, autoScale, xSource, ySource, zSource, invertX, invertY, invertZ,
                                     binaryRefused);
    }
    otherSuffix = true;
    return nullptr;
}

} // namespace PropImportDetail

using namespace PropImportDetail;

bool SceneGraph::LoadMorphTarget(const QString& path, float scale, int frameCount, bool autoScale, int xSource,
                                 int ySource, int zSource, bool invertX, bool invertY, bool invertZ)
{
    bool otherSuffix = false;
    // A morph target gives its positions only: its materials would be made for nothing and stay in
    // the library.
    std::unique_ptr<MatShape> read = ReadPropOrMorphShape(path, scale, autoScale, xSource, ySource, zSource, invertX,
                                                          invertY, invertZ, false, false, otherSuffix);
    if (read == nullptr && !otherSuffix)
        return false; // the reader has told the user
    // The avatar import numbers a mesh's vertices once every vertex has one index: the target is
    // numbered the same way, so that vertex i of the file moves vertex i of the avatar mesh.
    Shape* shape = read != nullptr ? read->GetShape() : nullptr;
    if (shape != nullptr)
        shape->OptimizeGeometry(true);
    const std::uint32_t count = shape != nullptr ? shape->GetVertexCount() : 0;
    SkinController* skin = count > 0 ? Avatar::Instance().FindSkinControllerByVertexCount(count) : nullptr;
    if (skin == nullptr || shape->GetPositionData() == nullptr) {
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Incompatible with the current Avatar.")));
        return false;
    }

    std::vector<float> positions(shape->GetPositionData(), shape->GetPositionData() + std::size_t(count) * 3);
    // A mesh that came as one rigid piece (the OBJ and STL avatars) holds its positions placed by
    // its node, which the import stood on the ground: the target follows the same placement, or the
    // body would jump to the file's height as the morph starts.
    if (skin->jointNodes.size() == 1 && skin->updateRoots.size() == 1 && skin->jointNodes[0] == skin->updateRoots[0] &&
        skin->jointNodes[0] != nullptr) {
        const Matrix4 world = skin->jointNodes[0]->world;
        for (std::uint32_t v = 0; v < count; ++v) {
            const vec3 p = world.TransformPoint(vec3(positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]));
            positions[3 * v] = p.x;
            positions[3 * v + 1] = p.y;
            positions[3 * v + 2] = p.z;
        }
    }
    auto* morph = new DeformableBodyAnimation(QStringLiteral("Morph"), skin, positions.data(),
                                              float(frameCount) / kMorphFramesPerSecond);

    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.ClearAnimations();
    timeLine.ResetTimeLine();
    timeLine.SetActive(true);
    timeLine.AddAnimation(morph, 0.0f, true);
    timeLine.currentTime = timeLine.rangeStart;

    SynchronizeWith3D(1);
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr)
        cloth->SetActive(true);
    timeLine.SetActive(true);
    // Without a garment nothing plays the morph in: the avatar shows the target shape at once.
    if (cloth == nullptr) {
        const float step = morph->endTime;
        if (timeLine.Update(step))
            Library::SimulateControllers(ElementType::SkinController, step);
    }
    return true;
}

Transformer3D* SceneGraph::LoadSceneProp(const QString& path, float scale, bool autoScale, int xSource, int ySource,
                                         int zSource, bool invertX, bool invertY, bool invertZ,
                                         const Matrix4& placement)
{
    const auto newNode = [] {
        auto* node = new Transformer3D(QString());
        node->SetName(QStringLiteral("Scene Prop ") + QString::number(node->id));
        return node;
    };
    // What the readers say is gathered: a prop that does not load is told in one box that names the
    // prop, with the reader's reason.
    MessageGathering gathered;
    const auto refuse = [&gathered] {
        gathered.ShowAsRefusal(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load the scene prop.")));
        return nullptr;
    };
    Transformer3D* node = nullptr;
    if (path.right(4).compare(QLatin1String(".dae"), Qt::CaseInsensitive) == 0) {
        node = newNode();
        if (LoadColladaModel(node, path, false, scale, false) == nullptr) {
            node->DeleteChildrenRecursive();
            delete node;
            return refuse();
        }
    } else {
        bool otherSuffix = false;
        std::unique_ptr<MatShape> shape = ReadPropOrMorphShape(path, scale, autoScale, xSource, ySource, zSource,
                                                               invertX, invertY, invertZ, true, true, otherSuffix);
        if (shape == nullptr)
            return refuse();
        node = newNode();
        MatShape* held = shape.release();
        node->AddSceneObject(held);
        Library::MaterialShapes().push_back(held);
    }
    rootNode->AddChild(node);
    node->UpdateWorldFromAncestors();
    node->UpdateWorldTransform();

    std::map<quint32, MatShape*> shapes;
    node->CollectMatShapes(shapes, false);
    for (const auto& [id, matShape] : shapes) {
        if (Shape* shape = matShape != nullptr ? matShape->GetShape() : nullptr) {
            shape->OptimizeGeometry(true);
            shape->TriangulateMeshes();
        }
    }

    Library::RegisterSceneProp(node->id, path);
    SceneProp* prop = Library::GetSceneProp(node->id);
    prop->rootNode = node;
    prop->ApplyTransform(placement);
    prop->SetScale(scale);
    prop->SetAutoScale(autoScale);
    prop->SetXAxis(xSource);
    prop->SetYAxis(ySource);
    prop->SetZAxis(zSource);
    prop->SetInvertX(invertX);
    prop->SetInvertY(invertY);
    prop->SetInvertZ(invertZ);
    return node;
}

} // namespace Velira
