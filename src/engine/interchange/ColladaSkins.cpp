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
#include <memory>

namespace Velira {

namespace ColladaSkinsDetail {

using namespace ColladaDom;

// The joint names of a skin's JOINT source: a name array, or the ids of an IDREF array.
std::vector<QString> JointNames(domSource* source)
{
    if (source == nullptr)
        return {};
    if (const domIDREF_arrayRef idrefs = source->getIDREF_array()) {
        std::vector<QString> names;
        const xsIDREFS& values = idrefs->getValue();
        for (std::size_t i = 0; i < values.getCount(); ++i)
            names.push_back(IdToQString(values[i].getID()));
        const domSource::domTechnique_commonRef technique = source->getTechnique_common();
        if (technique == nullptr || technique->getAccessor() == nullptr ||
            technique->getAccessor()->getCount() > names.size())
            return {};
        names.resize(static_cast<std::size_t>(technique->getAccessor()->getCount()));
        return names;
    }
    return ReadDomSource(source).names;
}

domSource* InputSource(const domInputLocal_Array& inputs, const char* semantic)
{
    daeElement* element = nullptr;
    FindVerticesInput(inputs, semantic, element);
    return As<domSource>(element);
}

} // namespace ColladaSkinsDetail

using namespace ColladaSkinsDetail;

void ColladaLoader::CreateController(daeElement* element)
{
    auto* controller = static_cast<domController*>(element);
    controllerMap[element] = nullptr;
    const domSkinRef skin = controller->getSkin();
    if (skin == nullptr)
        return;
    const auto shape = geometryMap.find(ResolveUriElement(skin->getSource()));
    const domSkin::domJointsRef joints = skin->getJoints();
    const domSkin::domVertex_weightsRef weights = skin->getVertex_weights();
    if (shape == geometryMap.end() || joints == nullptr || weights == nullptr) {
        Logger::Print(" Skin without its geometry, joints or weights\n");
        return;
    }
    SkinSource source;
    source.shape = shape->second;
    const float lengthScale = unitScale * 1000.0f;
    if (const domSkin::domBind_shape_matrixRef bind = skin->getBind_shape_matrix()) {
        const domFloat4x4& v = bind->getValue();
        if (v.getCount() != 16) {
            Logger::Print(" Bind shape matrix of a wrong size\n");
            return;
        }
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                source.bindShape(r, c) = static_cast<float>(v[static_cast<std::size_t>(4 * r + c)]);
        for (int t = 12; t < 15; ++t)
            source.bindShape[t] *= lengthScale;
    }

    const std::vector<QString> names = JointNames(InputSource(joints->getInput_array(), "JOINT"));
    const DomSourceReader inverse = ReadDomSource(InputSource(joints->getInput_array(), "INV_BIND_MATRIX"));
    if (names.empty() || inverse.kind != DomSourceReader::Float4x4 || inverse.matrices.size() < names.size()) {
        Logger::Print(" Skin joints without names or inverse bind matrices\n");
        return;
    }
    for (std::size_t j = 0; j < names.size(); ++j) {
        Matrix4 matrix = inverse.matrices[j];
        for (int t = 12; t < 15; ++t)
            matrix[t] *= lengthScale;
        source.inverseBinds.push_back(matrix);
    }

    // Per vertex its influence count, then that many (joint, weight) index pairs in v.
    daeElement* jointTarget = nullptr;
    daeElement* weightTarget = nullptr;
    const domInputLocalOffset* jointInput = FindPrimitiveInput(weights->getInput_array(), "JOINT", 0, jointTarget);
    const domInputLocalOffset* weightInput = FindPrimitiveInput(weights->getInput_array(), "WEIGHT", 0, weightTarget);
    const DomSourceReader weightValues = ReadDomSource(As<domSource>(weightTarget));
    if (jointInput == nullptr || weightInput == nullptr || weightValues.kind != DomSourceReader::Float1 ||
        weights->getVcount() == nullptr || weights->getV() == nullptr) {
        Logger::Print(" Skin weights without joints or weights\n");
        return;
    }
    std::size_t stride = 1;
    for (std::size_t i = 0; i < weights->getInput_array().getCount(); ++i)
        stride = std::max<std::size_t>(stride, std::min<domUint>(weights->getInput_array()[i]->getOffset(), 64) + 1);
    const auto jointOffset = static_cast<std::size_t>(jointInput->getOffset());
    const auto weightOffset = static_cast<std::size_t>(weightInput->getOffset());
    const auto& counts = weights->getVcount()->getValue();
    const domListOfInts& pairs = weights->getV()->getValue();
    if (counts.getCount() != weights->getCount()) {
        Logger::Print(" Skin weights whose counts are not one per vertex\n");
        return;
    }
    auto controllerMade = std::make_unique<SkinController>();
    std::vector<SkinController::JointWeight> vertexWeights(counts.getCount());
    std::size_t at = 0;
    for (std::size_t v = 0; v < counts.getCount(); ++v) {
        const domUint influences = counts[v];
        if (influences > (pairs.getCount() - at) / stride) {
            Logger::Print(" Skin weights past their list\n");
            return;
        }
        SkinController::JointWeight& weight = vertexWeights[v];
        for (domUint k = 0; k < influences; ++k, at += stride) {
            const domInt joint = pairs[at + jointOffset];
            const domInt index = pairs[at + weightOffset];
            if (joint < -1 || joint >= static_cast<domInt>(names.size()) || index < 0 ||
                index >= static_cast<domInt>(weightValues.floats.size())) {
                Logger::Print(" Skin weight naming a joint or weight it does not have\n");
                return;
            }
            if (joint == -1) // bound to the bind shape itself, which has no joint to follow
                continue;
            weight.joints.push_back(static_cast<std::uint32_t>(joint));
            weight.weights.push_back(weightValues.floats[static_cast<std::size_t>(index)]);
            ++weight.count;
        }
    }
    if (at != pairs.getCount()) {
        Logger::Print(" Skin weights whose counts leave pairs over\n");
        return;
    }
    SkinController* made = controllerMade.release();
    made->name = IdToQString(controller->getName() != nullptr ? controller->getName() : controller->getId());
    made->jointCount = static_cast<std::uint32_t>(names.size());
    made->jointNames = names;
    made->jointNodes.assign(names.size(), nullptr);
    made->vertexWeights = std::move(vertexWeights);
    controllerMap[element] = made;
    skinSources[made] = std::move(source);
    Library::AddController(made);
}

void ColladaLoader::BindSkinJoints(SkinController* skin, daeElement* /*instanceController*/)
{
    // A joint name may be a node's sid, name or id; the first node pass 1 made that answers to it
    // wins. The nodes are looked up by their texts, so that binding stays a matter of the joints'
    // and nodes' numbers, not of their product.
    if (std::all_of(nodesByText.begin(), nodesByText.end(), [](const auto& byText) { return byText.empty(); })) {
        const auto attributes = {&domNode::getSid, &domNode::getName, &domNode::getId};
        for (std::size_t a = 0; a < attributes.size(); ++a)
            for (const auto& [element, node] : madeNodes) {
                if (const char* text = (static_cast<domNode*>(element)->*attributes.begin()[a])())
                    nodesByText[a].emplace(QByteArray(text), node);
            }
    }
    for (std::size_t j = 0; j < skin->jointNames.size(); ++j) {
        const QByteArray name = skin->jointNames[j].toLocal8Bit();
        for (const std::map<QByteArray, Transformer3D*>& byText : nodesByText) {
            if (const auto found = byText.find(name); found != byText.end()) {
                skin->jointNodes[j] = found->second;
                break;
            }
        }
    }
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
        if (source.node == nullptr || source.shape == nullptr)
            continue;
        const Matrix4 place = source.node->world * source.bindShape;
        if (float* positions = source.shape->GetPositionData()) {
            for (unsigned int v = 0; v < source.shape->GetVertexCount(); ++v) {
                const vec3 at = place.TransformPoint({positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]});
                positions[3 * v] = at.x;
                positions[3 * v + 1] = at.y;
                positions[3 * v + 2] = at.z;
            }
        }
        if (!skin->SetShape(source.shape) || skin->vertexCount != skin->vertexWeights.size()) {
            Logger::Print(" Skin weights not one per vertex of its mesh\n");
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
