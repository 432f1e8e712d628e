#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/project/RigidSkins.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Velira {

namespace ColladaSkinsDetail {

using namespace ColladaDom;

// The source element an input points to, or null when it points to something else.
domSource* InputTarget(const domInputLocal& input)
{
    return As<domSource>(ResolveUriElement(input.getSource()));
}

// The inverse bind matrices and the bind shape are written row by row; the engine's matrices are
// column-major, their lengths in millimetres.
Matrix4 RowMajorMatrix(const double* values, float lengthScale)
{
    Matrix4 matrix;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            matrix(r, c) = static_cast<float>(values[4 * r + c]);
    for (int t = 12; t < 15; ++t)
        matrix[t] *= lengthScale;
    return matrix;
}

// The node below the skeleton root (or the root itself) whose sid is the name, nearest levels
// first: a joint name of a name array is scoped to the skeleton the instance names.
domNode* FindNodeBySid(daeElement* skeleton, const QByteArray& sid)
{
    std::vector<daeElement*> level{skeleton};
    for (int depth = 0; depth < 256 && !level.empty(); ++depth) {
        std::vector<daeElement*> next;
        for (daeElement* element : level) {
            auto* node = As<domNode>(element);
            if (node != nullptr && node->getSid() != nullptr && sid == node->getSid())
                return node;
            const daeTArray<daeElementRef> children = element->getChildren();
            for (std::size_t i = 0; i < children.getCount(); ++i)
                next.push_back(children[i]);
        }
        level = std::move(next);
    }
    return nullptr;
}

} // namespace ColladaSkinsDetail

using namespace ColladaSkinsDetail;

void ColladaLoader::CreateController(daeElement* element)
{
    Logger::Print("Start Controller Creation\n");
    auto* controller = As<domController>(element);
    if (controller == nullptr) {
        Logger::Print("Null Controller\n");
        return;
    }
    const domSkinRef skin = controller->getSkin();
    if (skin == nullptr) {
        Logger::Print("Controller type not supported\n");
        return;
    }
    daeElement* target = ResolveUriElement(skin->getSource());
    if (target == nullptr) {
        Logger::Print(" Failed to load skin\n");
        return;
    }
    if (As<domGeometry>(target) == nullptr) {
        Logger::Print(" Failed to locate geometry ");
        return;
    }
    const auto shape = geometryMap.find(target);
    if (shape == geometryMap.end() || shape->second == nullptr) {
        Logger::Print(" Failed to load geometry\n ");
        return;
    }
    // The controller stays with the library however its skin reads: one that cannot skin is still
    // drawn with its mesh, unmoved.
    auto* made = new SkinController();
    made->name = IdToQString(controller->getId());
    SkinSource& source = skinSources[made];
    source.shape = shape->second;
    Library::AddController(made);
    controllerMap[element] = made;
    if (!ReadSkin(skin.cast(), *made, source))
        source.valid = false;
    Logger::Print("Finish Controller Creation\n");
}

bool ColladaLoader::ReadSkin(daeElement* skinElement, SkinController& made, SkinSource& source)
{
    auto* skin = static_cast<domSkin*>(skinElement);
    const float lengthScale = unitScale * 1000.0f;
    if (const domSkin::domBind_shape_matrixRef bind = skin->getBind_shape_matrix()) {
        const domFloat4x4& v = bind->getValue();
        if (v.getCount() == 16)
            source.bindShape = RowMajorMatrix(&v[0], lengthScale);
        else
            Logger::Print(" Bind shape matrix of a wrong size\n");
    }

    domSource* jointSource = nullptr;
    domSource* inverseSource = nullptr;
    domSource* weightSource = nullptr;
    if (const domSkin::domJointsRef joints = skin->getJoints()) {
        const domInputLocal_Array& inputs = joints->getInput_array();
        for (std::size_t i = 0; i < inputs.getCount(); ++i) {
            const QByteArray semantic(inputs[i]->getSemantic() != nullptr ? inputs[i]->getSemantic() : "");
            if (semantic == "JOINT") {
                if (domSource* found = InputTarget(*inputs[i]))
                    jointSource = found;
            } else if (semantic == "INV_BIND_MATRIX") {
                if (domSource* found = InputTarget(*inputs[i]))
                    inverseSource = found;
            } else {
                Logger::Print("Skin Controller Source not supported\n");
            }
        }
    }
    const domSkin::domVertex_weightsRef weights = skin->getVertex_weights();
    const domInputLocalOffset* jointInput = nullptr;
    const domInputLocalOffset* weightInput = nullptr;
    if (weights != nullptr) {
        const domInputLocalOffset_Array& inputs = weights->getInput_array();
        for (std::size_t i = 0; i < inputs.getCount(); ++i) {
            const QByteArray semantic(inputs[i]->getSemantic() != nullptr ? inputs[i]->getSemantic() : "");
            if (semantic == "WEIGHT") {
                if (domSource* found = As<domSource>(ResolveUriElement(inputs[i]->getSource()))) {
                    weightSource = found;
                    weightInput = inputs[i];
                }
            } else if (semantic == "JOINT") {
                jointInput = inputs[i];
            }
        }
    }
    if (jointSource == nullptr || inverseSource == nullptr || weightSource == nullptr) {
        Logger::Print("Source not found in Skin Controller\n");
        return false;
    }

    if (const domName_arrayRef names = jointSource->getName_array()) {
        source.namesAreSids = true;
        const domListOfNames& values = names->getValue();
        if (names->getCount() > values.getCount()) {
            Logger::Print("Error: Wrong Skin Controller Joint Count\n");
            return false;
        }
        for (std::size_t k = 0; k < names->getCount(); ++k)
            made.jointNames.push_back(IdToQString(values[k]));
    } else if (const domIDREF_arrayRef idrefs = jointSource->getIDREF_array()) {
        source.namesAreSids = false;
        const xsIDREFS& values = idrefs->getValue();
        if (idrefs->getCount() > values.getCount()) {
            Logger::Print("Error: Wrong Skin Controller Joint Count\n");
            return false;
        }
        for (std::size_t k = 0; k < idrefs->getCount(); ++k)
            made.jointNames.push_back(IdToQString(values[k].getID()));
    } else {
        Logger::Print("Joint Name Array not Found in Skin Controller\n");
        return false;
    }
    const std::size_t jointCount = made.jointNames.size();
    if (jointCount == 0 || jointCount > std::numeric_limits<std::uint32_t>::max()) {
        made.jointNames.clear();
        Logger::Print("Error: Wrong Skin Controller Joint Count\n");
        return false;
    }
    made.jointCount = static_cast<std::uint32_t>(jointCount);
    made.jointNodes.assign(jointCount, nullptr);

    const domFloat_arrayRef inverseValues = inverseSource->getFloat_array();
    if (inverseValues == nullptr || inverseValues->getCount() / 16 != jointCount ||
        inverseValues->getValue().getCount() < 16 * jointCount) {
        Logger::Print("Wrong InverseBindMatrix Count in Skin Controller\n");
        return false;
    }
    for (std::size_t k = 0; k < jointCount; ++k)
        source.inverseBinds.push_back(RowMajorMatrix(&inverseValues->getValue()[16 * k], lengthScale));

    // The weights are checked against the mesh once the tree stands and the skin takes its shape.
    source.weightCount = static_cast<std::size_t>(weights->getCount());
    const domFloat_arrayRef weightValues = weightSource->getFloat_array();
    if (weights->getVcount() == nullptr || weights->getV() == nullptr ||
        weights->getVcount()->getValue().getCount() == 0 || weights->getV()->getValue().getCount() == 0 ||
        weightValues == nullptr) {
        Logger::Print("Wrong JointWeight in Skin Controller\n");
        return false;
    }
    // v holds (joint, weight) index pairs; a file that gives the two inputs other offsets is read by
    // them.
    std::size_t jointOffset = 0;
    std::size_t weightOffset = 1;
    std::size_t stride = 2;
    if (jointInput != nullptr) {
        jointOffset = static_cast<std::size_t>(std::min<domUint>(jointInput->getOffset(), 64));
        weightOffset = static_cast<std::size_t>(std::min<domUint>(weightInput->getOffset(), 64));
        stride = 1;
        for (std::size_t i = 0; i < weights->getInput_array().getCount(); ++i)
            stride =
                std::max<std::size_t>(stride, std::min<domUint>(weights->getInput_array()[i]->getOffset(), 64) + 1);
    }
    const domListOfUInts& counts = weights->getVcount()->getValue();
    const domListOfInts& pairs = weights->getV()->getValue();
    const domListOfFloats& values = weightValues->getValue();
    if (counts.getCount() < source.weightCount) {
        Logger::Print("Wrong JointWeight in Skin Controller\n");
        return false;
    }
    made.vertexWeights.assign(source.weightCount, SkinController::JointWeight());
    std::size_t at = 0;
    for (std::size_t v = 0; v < source.weightCount; ++v) {
        const domUint influences = counts[v];
        if (influences > (pairs.getCount() - at) / stride) {
            Logger::Print("Wrong JointWeight in Skin Controller\n");
            return false;
        }
        SkinController::JointWeight& weight = made.vertexWeights[v];
        for (domUint k = 0; k < influences; ++k, at += stride) {
            auto joint = static_cast<std::uint32_t>(pairs[at + jointOffset]);
            const domInt index = pairs[at + weightOffset];
            if (index < 0 || static_cast<domUint>(index) >= values.getCount()) {
                Logger::Print("Wrong JointWeight in Skin Controller\n");
                return false;
            }
            if (joint >= made.jointCount) {
                Logger::Print("Out of bound in JointIndex in Skin Controller\n");
                joint = made.jointCount - 1;
            }
            weight.joints.push_back(joint);
            weight.weights.push_back(static_cast<float>(values[static_cast<std::size_t>(index)]));
            ++weight.count;
        }
    }
    // Pairs no vertex counts tell of influence counts that do not fit the list.
    if (at != pairs.getCount()) {
        Logger::Print("Wrong JointWeight in Skin Controller\n");
        return false;
    }
    return true;
}

void ColladaLoader::BindSkinJoints(SkinController* skin, daeElement* instanceController)
{
    auto* instance = As<domInstance_controller>(instanceController);
    const auto source = skinSources.find(skin);
    if (skin == nullptr || instance == nullptr || source == skinSources.end())
        return;
    skin->jointNodes.assign(skin->jointNames.size(), nullptr);
    const domInstance_controller::domSkeleton_Array& skeletons = instance->getSkeleton_array();
    for (std::size_t k = 0; k < skeletons.getCount(); ++k) {
        daeElement* start = ResolveUriElement(skeletons[k]->getValue());
        if (start == nullptr)
            continue;
        const auto rootNode = nodeMap.find(start);
        skin->updateRoots.push_back(rootNode != nodeMap.end() ? rootNode->second : root);
        for (std::size_t j = 0; j < skin->jointNames.size(); ++j) {
            const QByteArray name = skin->jointNames[j].toLocal8Bit();
            domNode* found = nullptr;
            if (source->second.namesAreSids) {
                found = FindNodeBySid(start, name);
                if (found == nullptr)
                    Logger::Print("Joint not found with SID (%s) in Skin Controller\n", name.constData());
            } else {
                daeIDRef reference(*start);
                reference.setID(name.constData());
                found = As<domNode>(reference.getElement());
                if (found == nullptr)
                    Logger::Print("Joint not found with ID (%s) in Skin Controller\n", name.constData());
            }
            if (const auto node = found != nullptr ? nodeMap.find(found) : nodeMap.end(); node != nodeMap.end())
                skin->jointNodes[j] = node->second;
        }
    }
    if (skin->jointNodes.empty() ||
        std::find(skin->jointNodes.begin(), skin->jointNodes.end(), nullptr) != skin->jointNodes.end())
        source->second.valid = false;
}

void ColladaLoader::PlaceSkins()
{
    root->UpdateWorldRecursive(Matrix4());
    // The skins' rest positions lie in the world with their joints: the bind shape places the mesh
    // in the frame of the node that instances the skin, which the node's world then places (writers
    // that keep the mesh's placement in that node, not in the bind shape, put the rest shape where
    // the joints are only so). The inverse bind matrices are the document's, seen from the root.
    const Matrix4 fromRoot = Matrix4RigidInverse(root->world);
    for (auto& [skin, source] : skinSources) {
        // A controller that no node instances places nothing: its bind shape would move a geometry
        // that the document may draw elsewhere as it is.
        if (source.node == nullptr || source.shape == nullptr)
            continue;
        // The node and the bind shape place the mesh: its positions move and its normals turn.
        source.shape->Transform(source.node->world * source.bindShape);
        // An unusable skin still takes its mesh, so that no rigid skin is made for it, but never
        // moves it.
        if (!skin->SetShape(source.shape)) {
            Logger::Print("Fail to make the Skin Controller\n");
            skin->skinReady = false;
            continue;
        }
        if (source.valid && source.weightCount != skin->vertexCount) {
            Logger::Print("Inconsistent vertex count between Skin Controller and Shape\n");
            source.valid = false;
        }
        if (!source.valid) {
            skin->skinReady = false;
            continue;
        }
        skin->inverseBindMatrices.clear();
        for (const Matrix4& inverse : source.inverseBinds)
            skin->inverseBindMatrices.push_back(inverse * fromRoot);
        skin->updateRoots.push_back(root);
        skin->dirty = true;
    }
}

void ColladaLoader::AddRigidSkins()
{
    std::vector<MatShape*> shapes;
    root->CollectOwnMatShapes(shapes);
    Velira::AddRigidSkins(*root, shapes, false);
}

} // namespace Velira
