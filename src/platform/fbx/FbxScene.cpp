/*
 * Answers questions about an imported scene and evaluates its node transforms. A transform at a
 * time starts from the node's file matrix, has its parts replaced by keys sampled from a layer,
 * and is then put under the node's conversion; global transforms chain these results up the
 * parents. Mesh lookups turn a polygon and a corner into one flat position that control points,
 * normals and texture coordinates share. Index lookups answer -1, null or false when out of range,
 * so callers can pass unchecked indices. Nodes reach the current take through their scene pointer,
 * which AddChild hands down from the root.
 */
#include "platform/fbx/FbxScene.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace FbxSceneDetail {

// The key value at the time: before the first key the first, after the last the last, linear in
// between.
template <typename Key, typename Blend>
auto Sample(const std::vector<Key>& keys, double time, Blend blend) -> decltype(keys.front().value)
{
    // The keys must not be empty, since front() is read at once, and must be in time order for the
    // search below; EvaluateLocalTransform tests for empty before calling.
    if (keys.size() == 1 || time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The time is now strictly between the first and last key, so the search finds a key that is
    // neither the first nor the end, and the one before it exists. With keys at 0 and 2 seconds,
    // time 0.5 gives s = 0.25. Of several keys at one time, the last becomes a.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& key) { return t < key.time; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    const double span = b.time - a.time;
    const double s = span > 0.0 ? (time - a.time) / span : 0.0;
    return blend(a.value, b.value, s);
}

std::array<double, 3> Lerp(const std::array<double, 3>& a, const std::array<double, 3>& b, double s)
{
    return {a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s, a[2] + (b[2] - a[2]) * s};
}

// Normalised linear blend of unit quaternions along the shorter arc.
std::array<double, 4> Nlerp(const std::array<double, 4>& a, const std::array<double, 4>& b, double s)
{
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // q and -q are the same rotation, so flipping b when the dot product is negative takes the
    // shorter way round.
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    std::array<double, 4> q;
    double length = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        q[i] = a[i] + (sign * b[i] - a[i]) * s;
        length += q[i] * q[i];
    }
    // The straight blend falls inside the unit sphere: halfway between two perpendicular
    // quaternions its length is about 0.707. Compose expects unit length, so it is stretched back.
    length = std::sqrt(length);
    if (length > 0.0)
        for (double& c : q)
            c /= length;
    return q;
}

// Builds T R S for column vectors: each scale multiplies a whole column of the rotation, so
// scaling acts before rotating, and the translation fills the fourth column. The quaternion must
// be of unit length.
FbxAMatrix Compose(const std::array<double, 3>& t, const std::array<double, 4>& q, const std::array<double, 3>& s)
{
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                            {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                            {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
    FbxAMatrix m;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c)
            m.Set(row, c, r[row][c] * s[static_cast<std::size_t>(c)]);
        m.Set(row, 3, t[static_cast<std::size_t>(row)]);
    }
    return m;
}

// The rotation and scale of an affine matrix without shear.
void Decompose(const FbxAMatrix& m, std::array<double, 4>& q, std::array<double, 3>& s)
{
    double r[3][3];
    for (int c = 0; c < 3; ++c) {
        const double length =
            std::sqrt(m.Get(0, c) * m.Get(0, c) + m.Get(1, c) * m.Get(1, c) + m.Get(2, c) * m.Get(2, c));
        s[static_cast<std::size_t>(c)] = length;
        // A column scaled to zero has no direction left, so the matching identity axis stands in
        // for it and nothing is divided by zero.
        for (int row = 0; row < 3; ++row)
            r[row][c] = length > 0.0 ? m.Get(row, c) / length : (row == c ? 1.0 : 0.0);
    }
    // Each branch takes the root for a quaternion component that is well away from zero, because
    // the other three are divided by it. The identity has trace 3, so k = 0.25 and w = 1; a half
    // turn about x has trace -1 and goes to the next branch, where k = 4 and x = 1.
    const double trace = r[0][0] + r[1][1] + r[2][2];
    if (trace > 0.0) {
        const double k = 0.5 / std::sqrt(trace + 1.0);
        q = {(r[2][1] - r[1][2]) * k, (r[0][2] - r[2][0]) * k, (r[1][0] - r[0][1]) * k, 0.25 / k};
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        const double k = 2.0 * std::sqrt(1.0 + r[0][0] - r[1][1] - r[2][2]);
        q = {0.25 * k, (r[0][1] + r[1][0]) / k, (r[0][2] + r[2][0]) / k, (r[2][1] - r[1][2]) / k};
    } else if (r[1][1] > r[2][2]) {
        const double k = 2.0 * std::sqrt(1.0 + r[1][1] - r[0][0] - r[2][2]);
        q = {(r[0][1] + r[1][0]) / k, 0.25 * k, (r[1][2] + r[2][1]) / k, (r[0][2] - r[2][0]) / k};
    } else {
        const double k = 2.0 * std::sqrt(1.0 + r[2][2] - r[0][0] - r[1][1]);
        q = {(r[0][2] + r[2][0]) / k, (r[1][2] + r[2][1]) / k, 0.25 * k, (r[1][0] - r[0][1]) / k};
    }
}

} // namespace FbxSceneDetail

int FbxMesh::GetPolygonSize(int polygon) const
{
    return polygon >= 0 && polygon < GetPolygonCount() ? polygonSizes[static_cast<std::size_t>(polygon)] : -1;
}

int FbxMesh::GetPolygonVertexIndex(int polygon) const
{
    return polygon >= 0 && polygon < GetPolygonCount() ? polygonStarts[static_cast<std::size_t>(polygon)] : -1;
}

int FbxMesh::GetPolygonVertex(int polygon, int k) const
{
    const int size = GetPolygonSize(polygon);
    // A bad polygon has size -1, so this one test turns away both a wrong polygon and a wrong
    // corner before the start index is used.
    if (k < 0 || k >= size)
        return -1;
    return polygonVertices[static_cast<std::size_t>(GetPolygonVertexIndex(polygon) + k)];
}

// Serves only normals mapped per polygon vertex, looked up directly or through normalIndices. On
// false the caller's normal is left untouched.
bool FbxMesh::GetPolygonVertexNormal(int polygon, int k, FbxVector4& normal) const
{
    const int size = GetPolygonSize(polygon);
    if (k < 0 || k >= size || normalMapping != FbxLayerElement::eByPolygonVertex)
        return false;
    auto at = static_cast<std::size_t>(GetPolygonVertexIndex(polygon) + k);
    if (normalReference == FbxLayerElement::eIndexToDirect) {
        if (at >= normalIndices.size() || normalIndices[at] < 0)
            return false;
        at = static_cast<std::size_t>(normalIndices[at]);
    }
    if (at >= normals.size())
        return false;
    normal = normals[at];
    return true;
}

bool FbxMesh::GetPolygonVertexUV(int polygon, int k, double& u, double& v) const
{
    const int size = GetPolygonSize(polygon);
    if (k < 0 || k >= size)
        return false;
    // Texture coordinates have no index array: the flat corner position is the index itself. A
    // mesh without them fails the size test below.
    const auto corner = static_cast<std::size_t>(GetPolygonVertexIndex(polygon) + k);
    if (corner >= uvs.size())
        return false;
    const auto& uv = uvs[corner];
    u = uv[0];
    v = uv[1];
    return true;
}

int FbxMesh::GetMaterialIndex(int polygon) const
{
    if (polygon < 0 || polygon >= GetPolygonCount() || materials.empty())
        return -1;
    // With one material for the whole mesh the array may hold a single entry, so it must not be
    // indexed by polygon.
    if (materialMapping == FbxLayerElement::eAllSame)
        return materials.front();
    return static_cast<std::size_t>(polygon) < materials.size() ? materials[static_cast<std::size_t>(polygon)] : -1;
}

int FbxMesh::GetDeformerCount(EDeformerType type) const
{
    switch (type) {
    case eSkin:
        return static_cast<int>(skins.size());
    case eBlendShape:
        return static_cast<int>(blendShapes.size());
    case eVertexCache:
        return static_cast<int>(vertexCaches.size());
    }
    return 0;
}

FbxVertexCacheDeformer* FbxMesh::GetVertexCacheDeformer(int index) const
{
    return index >= 0 && index < static_cast<int>(vertexCaches.size())
               ? vertexCaches[static_cast<std::size_t>(index)].get()
               : nullptr;
}

FbxBlendShape* FbxMesh::GetBlendShape(int index) const
{
    return index >= 0 && index < static_cast<int>(blendShapes.size())
               ? blendShapes[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// Counts targets, not channels: two channels with one and three targets give 4.
int FbxMesh::GetShapeCount() const
{
    int count = 0;
    for (const auto& blendShape : blendShapes)
        for (const auto& channel : blendShape->channels)
            count += channel->GetTargetShapeCount();
    return count;
}

const FbxAnimCurve* FbxMesh::GetShapeChannel(int blendShape, int channel, const FbxAnimLayer* layer) const
{
    // A wrong blend shape or channel index comes back as null from the getters, so both end in the
    // same test. Curves are keyed by the channel's address, so a channel must stay the same object
    // for its curve to be found.
    const FbxBlendShape* shape = GetBlendShape(blendShape);
    const FbxBlendShapeChannel* blend = shape != nullptr ? shape->GetBlendShapeChannel(channel) : nullptr;
    if (blend == nullptr || layer == nullptr)
        return nullptr;
    const auto curve = layer->shapeCurves.find(blend);
    return curve != layer->shapeCurves.end() ? &curve->second : nullptr;
}

FbxSkin* FbxMesh::GetSkin(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < skins.size() ? skins[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

const FbxNodeKeys* FbxAnimLayer::FindKeys(const FbxNode* node) const
{
    const auto found = keys.find(node);
    return found != keys.end() ? &found->second : nullptr;
}

FbxMesh* FbxNode::GetMesh() const
{
    // The cast is unchecked and trusts the type tag, so an attribute tagged eMesh must really be
    // an FbxMesh. The same holds for eCamera in GetCamera.
    return attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eMesh
               ? static_cast<FbxMesh*>(attribute.get())
               : nullptr;
}

FbxCamera* FbxNode::GetCamera() const
{
    return attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eCamera
               ? static_cast<FbxCamera*>(attribute.get())
               : nullptr;
}

FbxNodeAttribute* FbxNode::GetSkeleton() const
{
    return attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eSkeleton ? attribute.get()
                                                                                                : nullptr;
}

// Uses the first layer of the scene's current take only; further layers are not blended in.
// Without a scene, a take or a layer, the file's own transform is used.
FbxAMatrix FbxNode::EvaluateLocalTransform(FbxTime time) const
{
    const FbxAnimStack* stack = scene != nullptr ? scene->GetCurrentAnimationStack() : nullptr;
    return EvaluateLocalTransform(time, stack != nullptr ? stack->GetMember(0) : nullptr);
}

FbxAMatrix FbxNode::EvaluateLocalTransform(FbxTime time, const FbxAnimLayer* layer) const
{
    namespace D = FbxSceneDetail;
    FbxAMatrix evaluated = local;
    if (const FbxNodeKeys* keys = layer != nullptr ? layer->FindKeys(this) : nullptr) {
        // The channels without keys keep what the file's own transform gives.
        std::array<double, 3> t{local.Get(0, 3), local.Get(1, 3), local.Get(2, 3)};
        std::array<double, 4> q{0, 0, 0, 1};
        std::array<double, 3> s{1, 1, 1};
        D::Decompose(local, q, s);
        const double at = time.GetSecondDouble();
        if (!keys->translations.empty())
            t = D::Sample(keys->translations, at, D::Lerp);
        if (!keys->rotations.empty())
            q = D::Sample(keys->rotations, at, D::Nlerp);
        if (!keys->scalings.empty())
            s = D::Sample(keys->scalings, at, D::Lerp);
        // With translation keys alone the file's matrix keeps its rotation and scale part exactly,
        // instead of passing through Decompose and Compose.
        if (!keys->rotations.empty() || !keys->scalings.empty())
            evaluated = D::Compose(t, q, s);
        else
            evaluated.SetT(FbxVector4(t[0], t[1], t[2]));
    }
    // The conversion goes on the left of keyed and unkeyed transforms alike, so the keys
    // themselves stay as the file gave them.
    return conversion * evaluated;
}

FbxAMatrix FbxNode::EvaluateGlobalTransform(FbxTime time) const
{
    FbxAMatrix global = EvaluateLocalTransform(time);
    // Each ancestor multiplies on the left, giving root * ... * parent * node. Every level is
    // evaluated at the same time, so animated parents carry their children along.
    for (const FbxNode* above = parent; above != nullptr; above = above->parent)
        global = above->EvaluateLocalTransform(time) * global;
    return global;
}

// Only stores the order, without rebuilding the local matrix. Set it, like the pre-rotation,
// before the translation, rotation or scaling, whose setters call Recompose.
void FbxNode::SetRotationOrder(EPivotSet, FbxAMatrix::EEulerOrder order)
{
    rotationOrder = order;
}

void FbxNode::SetLclTranslation(const FbxVector4& translation)
{
    lclTranslation = translation;
    Recompose();
}

void FbxNode::SetLclRotation(const FbxVector4& degrees)
{
    lclRotation = degrees;
    Recompose();
}

void FbxNode::SetLclScaling(const FbxVector4& scaling)
{
    lclScaling = scaling;
    Recompose();
}

void FbxNode::Recompose()
{
    // Uses the stored parts, not the old matrix: a part never set counts as zero translation or
    // rotation, or unit scale. The conversion is reset because the parts are already given in the
    // scene's present frame.
    local = FbxAMatrix::Translation(lclTranslation) * FbxAMatrix::Rotation(preRotation) *
            FbxAMatrix::Rotation(lclRotation, rotationOrder) * FbxAMatrix::Scaling(lclScaling);
    conversion = FbxAMatrix();
}

void FbxNode::AddChild(std::unique_ptr<FbxNode> child)
{
    if (child == nullptr)
        return;
    // The links are set before the move, which leaves child empty. Only the child itself gets the
    // scene, not nodes already below it, so build a tree from the root down for every node to find
    // the current take.
    child->parent = this;
    child->scene = scene;
    children.push_back(std::move(child));
}

void FbxNode::SetNodeAttribute(std::unique_ptr<FbxNodeAttribute> carried)
{
    // The former attribute is destroyed here, so pointers got from GetMesh or GetCamera end with
    // it. Null leaves the node without one.
    attribute = std::move(carried);
    if (attribute != nullptr)
        attribute->node = this;
}

FbxSystemUnit FbxGlobalSettings::GetSystemUnit() const
{
    return FbxSystemUnit(unitScaleFactor);
}

// Changes only the declared unit; no node transform or control point is rescaled.
void FbxGlobalSettings::SetSystemUnit(const FbxSystemUnit& unit)
{
    unitScaleFactor = unit.GetScaleFactor();
}

FbxScene::FbxScene() : root(std::make_unique<FbxNode>(QStringLiteral("RootNode")))
{
    // The root has no parent to hand it a scene, so it is set here for AddChild to pass on.
    root->scene = this;
}

FbxScene::~FbxScene() = default;

FbxAnimStack* FbxScene::FindAnimStack(const FbxString& name) const
{
    // When takes share a name, the first one is returned.
    for (const auto& stack : stacks)
        if (stack->name == name)
            return stack.get();
    return nullptr;
}

void FbxScene::FillAnimStackNameArray(std::vector<FbxString>& names) const
{
    names.clear();
    for (const auto& stack : stacks)
        names.push_back(stack->name);
}

const FbxTakeInfo* FbxScene::GetTakeInfo(const FbxString& name) const
{
    for (const FbxTakeInfo& info : takeInfos) {
        if (info.mName == name)
            return &info;
    }
    return nullptr;
}

std::vector<FbxNode*> FbxScene::Nodes() const
{
    std::vector<FbxNode*> nodes;
    std::vector<FbxNode*> pending{root.get()};
    while (!pending.empty()) {
        FbxNode* node = pending.back();
        pending.pop_back();
        nodes.push_back(node);
        // Children are pushed last to first so that the first is popped next. A root with children
        // A and B, where A has child C, gives root, A, C, B. The explicit stack keeps deep trees
        // from using up the call stack.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return nodes;
}

} // namespace Velira
