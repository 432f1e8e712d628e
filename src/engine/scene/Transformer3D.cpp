/*
 * Gives tree nodes a 3D transform and draws, animates, clones and searches the subtrees below
 * them. Each node holds a local matrix, relative to its parent, and a world matrix derived as
 * parent world times local; storing a local matrix leaves the world matrices stale until
 * UpdateWorldTransform walks down the subtree. The geometric operations go the other way: they
 * form the wanted world matrix and derive the local one from it. Scene objects and controllers are
 * held by reference count, while child nodes are deleted through DeleteChildrenRecursive. GLEW's
 * header has to come before the other OpenGL headers.
 */
#include <GL/glew.h>

#include "engine/scene/Transformer3D.h"

#include "engine/core/Assert.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "platform/shader/glShader.h"

#include <GL/glu.h>
#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_transformer3d {

constexpr float kPi = 3.1415927f;

// Upper 3x3 of a matrix with no translation and row 3 = 0, 0, 0, 1.
Matrix4 LinearPart(const Matrix4& matrix)
{
    // Matrices are stored column by column: 12 to 14 hold the translation, 3, 7, 11 and 15 the
    // last row. Any scale in the upper 3x3 is kept.
    Matrix4 result = matrix;
    result[12] = result[13] = result[14] = 0.0f;
    result[3] = result[7] = result[11] = 0.0f;
    result[15] = 1.0f;
    return result;
}

void SetUseLight(glShader* shader, int value)
{
    if (shader != nullptr && ShadersEnabled && shader->IsInUse())
        glUniform1i(shader->GetUniformLocation("bUseLight"), value);
}

} // namespace detail_transformer3d

Transformer3D::Transformer3D() = default;

Transformer3D::Transformer3D(const QString& nodeName)
{
    name = nodeName;
}

Transformer3D::~Transformer3D()
{
    // Members outlive the node; their parent link must not point at it afterwards.
    for (SceneObject* object : sceneObjects) {
        if (object == nullptr)
            continue;
        // A shared object may have been attached to another node since, which is then its parent;
        // that link has to stay.
        if (object->parent == this)
            object->parent = nullptr;
        object->MinusRefer();
    }
    for (Controller* controller : controllers) {
        if (controller == nullptr)
            continue;
        if (controller->parent == this)
            controller->parent = nullptr;
        controller->MinusRefer();
    }
    sceneObjects.Clear(false);
    controllers.Clear(false);
}

// --- Geometric operations, in world coordinates ---

void Transformer3D::ApplyWorldChange(const Matrix4& newWorld)
{
    // Solves world = parent world * local for local: with an unrotated parent at x 10 and a wanted
    // world x of 15, local x becomes 5. The parent's world matrix must be current and invertible.
    SetLocalTransform(Matrix4Inverse(GetParentWorldMatrix()) * newWorld);
    UpdateWorldTransform();
}

void Transformer3D::Translate(const vec3& offset)
{
    Matrix4 newWorld = world;
    newWorld[12] += offset.x;
    newWorld[13] += offset.y;
    newWorld[14] += offset.z;
    ApplyWorldChange(newWorld);
}

void Transformer3D::Scale(float factor, const Matrix4& frame, int axis)
{
    const Matrix4 rotation = detail_transformer3d::LinearPart(world);
    const Matrix4 gizmo = detail_transformer3d::LinearPart(frame);
    // Both matrices are free of translation, so the node scales about its own origin and keeps its
    // position. If frame has the same upper 3x3 as the node, toFrame is the identity and the
    // scaling runs along the node's own axes.
    const Matrix4 toFrame = gizmo * Matrix4Inverse(rotation);
    const Matrix4 fromFrame = Matrix4Inverse(toFrame);
    Matrix4 scale;
    // Axis 0, 1 or 2 scales that axis; any other value scales x and y together and leaves z alone.
    // The factor must not be 0, because ApplyWorldChange on a child inverts this node's world
    // matrix.
    if (axis >= 0 && axis <= 2) {
        scale(axis, axis) = factor;
    } else {
        scale(0, 0) = factor;
        scale(1, 1) = factor;
    }
    ApplyWorldChange(world * toFrame * scale * fromFrame);
}

void Transformer3D::RotateAbout(const vec3& axis, float angle, const vec3& centre)
{
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    // Read from the right: move the centre to the origin, turn, move back. A node at (12, 0, 0)
    // turned counterclockwise by a quarter about z around (10, 0, 0) goes through (2, 0, 0) and
    // (0, 2, 0) to (10, 2, 0).
    ApplyWorldChange(Matrix4::Translation(centre) * rotation * Matrix4::Translation(-centre) * world);
}

void Transformer3D::Transform(const Matrix4& matrix)
{
    ApplyWorldChange(matrix * world);
}

vec3 Transformer3D::GetPosition() const
{
    return world.GetTranslation();
}

vec3 Transformer3D::GetAxis(int axis) const
{
    if (axis < 0 || axis > 2)
        return Element::GetAxis(axis);
    vec3 column = world.GetColumn(axis);
    Normalize3(column);
    return column;
}

vec3 Transformer3D::TransformPoint(const vec3& point) const
{
    vec3 direction = world.TransformVector(point);
    Normalize3(direction);
    return direction;
}

Matrix4 Transformer3D::GetMatrix() const
{
    return world;
}

void Transformer3D::GetSelectedElements(std::vector<Element*>& elements)
{
    if (IsSelected())
        elements.push_back(this);
    for (SceneObject* object : sceneObjects)
        object->GetSelectedElements(elements);
    for (Controller* controller : controllers)
        controller->GetSelectedElements(elements);
    for (Transformer* child : children)
        child->GetSelectedElements(elements);
}

// --- Draw passes ---

void Transformer3D::CollectRenderData(RenderItemLists* renderer)
{
    if (IsSubtreeHidden())
        return;
    for (Transformer* child : children)
        child->CollectRenderData(renderer);
    glPushMatrix();
    for (SceneObject* object : sceneObjects)
        object->CollectRenderData(renderer);
    glPopMatrix();
}

void Transformer3D::DrawByType(int pass, glShader* shader)
{
    if (!drawEnabled || IsSubtreeHidden())
        return;
    // The children come before glMultMatrixf because their world matrices already contain this
    // node's. Drawn inside, a child at world x 15 under a parent at x 10 would land at x 25.
    for (Transformer* child : children)
        child->DrawByType(pass, shader);
    glPushMatrix();
    glMultMatrixf(world.m);
    DrawSelf(pass, shader, false);
    glPopMatrix();
}

void Transformer3D::Draw(bool cartoon, const Matrix4& viewMatrix, bool hasProgram)
{
    if (!drawEnabled)
        return;
    for (Transformer* child : children)
        child->Draw(cartoon, viewMatrix, hasProgram);
    glPushMatrix();
    glMultMatrixf(world.m);
    for (SceneObject* object : sceneObjects)
        object->Draw(cartoon, viewMatrix, hasProgram);
    for (Controller* controller : controllers)
        controller->Draw(cartoon, viewMatrix, hasProgram);
    glPopMatrix();
}

void Transformer3D::DrawAlternate(int mode, bool pickNames)
{
    if (!drawEnabled || IsSubtreeHidden())
        return;
    for (Transformer* child : children)
        child->DrawAlternate(mode, pickNames);
    glPushMatrix();
    glMultMatrixf(world.m);
    DrawSelf(0, nullptr, true, pickNames);
    glPopMatrix();
}

void Transformer3D::DrawJointMarker(int /*pass*/, glShader* shader)
{
    // Saves the enable flags and the colour, which glPopAttrib brings back. Shader uniforms are
    // not part of it, so bUseLight is set back to 1 separately at the end.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glLoadName(id);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (shader != nullptr) {
        detail_transformer3d::SetUseLight(shader, 0);
        SetShaderTextureRoles(shader, 0, nullptr);
    }
    glDisable(GL_LIGHTING);
    if (IsCurrentAvatarRoot()) {
        glPushMatrix();
        if (IsSelected())
            glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        else
            glColor3f(0.0f, 0.0f, 1.0f);
        // The list is preferred; without it a coarse sphere of radius 7 is drawn, and with neither
        // the marker is left out. The inner matrix push keeps the scale of 7 from reaching the
        // scene objects that DrawSelf draws next.
        if (CanCallMarkerList(markerDisplayList)) {
            glScalef(7.0f, 7.0f, 7.0f);
            glCallList(markerDisplayList);
        } else if (markerQuadric != nullptr) {
            gluSphere(markerQuadric, 7.0, 6, 4);
        }
        glPopMatrix();
    }
    glPopAttrib();
    if (shader != nullptr)
        detail_transformer3d::SetUseLight(shader, 1);
}

void Transformer3D::DrawSelf(int pass, glShader* shader, bool alternate, bool pickNames)
{
    if (jointMarker && pass != 5)
        DrawJointMarker(pass, shader);
    for (SceneObject* object : sceneObjects) {
        if (!alternate) {
            object->DrawByType(pass, shader);
            continue;
        }
        // Print overlays lie on their piece and would only hide it from the picking pass.
        if (auto* shape = dynamic_cast<MatShape*>(object)) {
            // The first mesh decides for the whole shape; a null mesh fails the cast, so the shape
            // is drawn.
            if (dynamic_cast<PrintOverlayMatMesh*>(shape->GetMatMesh(0)) != nullptr)
                continue;
        }
        // The flat pass is also the 2D window's avatar silhouette, which is no pick: the shapes
        // must know which of the two they draw.
        object->DrawAlternate(0, pickNames);
    }
}

// --- Selection and change state ---

void Transformer3D::UnselectSubtree()
{
    selected = false;
    for (SceneObject* object : sceneObjects)
        object->Deselect();
    for (Controller* controller : controllers)
        controller->Deselect();
    for (Transformer* child : children)
        child->UnselectSubtree();
}

bool Transformer3D::NeedsUpdate() const
{
    if (changed)
        return true;
    return parent != nullptr && parent->NeedsUpdate();
}

void Transformer3D::ClearDirty()
{
    changed = false;
    // Clears up to the root, not down. Other branches under the same ancestors then stop reporting
    // the ancestors' change too, so whatever reads the flag has to run before this.
    if (parent != nullptr)
        parent->ClearDirty();
}

void Transformer3D::UpdateWorldTransform()
{
    UpdateWorldRecursive(GetParentWorldMatrix());
}

void Transformer3D::SetLocalTransform(const Matrix4& matrix)
{
    // Element-wise float comparison: a NaN never equals, so such a matrix is always stored.
    if (matrix == local) {
        // An equal matrix also resets the flag: setting a new matrix and then the same one again
        // leaves changed false.
        changed = false;
        return;
    }
    local = matrix;
    changed = true;
}

// --- Lists ---

namespace Transformer3DDetail {

// Attached objects and controllers are shared: the node holds a reference and is their parent.
template <class T>
void Attach(std::vector<T*>& list, T* item, Transformer3D* node)
{
    // The item must not be null, and attaching it twice adds two entries and two references. The
    // parent link names the node that attached it last.
    list.push_back(item);
    item->parent = node;
    ++item->referCount;
}

template <class T>
void Detach(std::vector<T*>& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return;
    list.erase(it);
    item->parent = nullptr;
    item->MinusRefer();
}

} // namespace Transformer3DDetail

void Transformer3D::AddSceneObject(SceneObject* object)
{
    Transformer3DDetail::Attach(sceneObjects, object, this);
}

void Transformer3D::RemoveSceneObject(SceneObject* object)
{
    Transformer3DDetail::Detach(sceneObjects, object);
}

SceneObject* Transformer3D::GetSceneObject(quint32 index) const
{
    if (index >= sceneObjects.size())
        return nullptr;
    return sceneObjects[index];
}

void Transformer3D::AddController(Controller* controller)
{
    Transformer3DDetail::Attach(controllers, controller, this);
}

void Transformer3D::RemoveController(Controller* controller)
{
    Transformer3DDetail::Detach(controllers, controller);
}

// --- Transforms ---

Matrix4 Transformer3D::GetParentWorldMatrix() const
{
    if (const auto* node = dynamic_cast<const Transformer3D*>(parent))
        return node->world;
    return Matrix4::Identity();
}

void Transformer3D::UpdateWorldRecursive(const Matrix4& parentWorld)
{
    // The own world matrix must be done first, since the children multiply theirs onto it. A child
    // that is not a Transformer3D ends the walk in its branch.
    world = parentWorld * local;
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->UpdateWorldRecursive(world);
    }
}

void Transformer3D::UpdateWorldFromAncestors()
{
    if (auto* node = dynamic_cast<Transformer3D*>(parent)) {
        node->UpdateWorldFromAncestors();
        world = node->world * local;
    } else {
        world = local;
    }
}

void Transformer3D::ResetWorldToIdentity()
{
    // local stays as it is, so the next UpdateWorldTransform on this node brings its real world
    // matrix back.
    world = Matrix4::Identity();
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->UpdateWorldRecursive(world);
    }
}

bool Transformer3D::SubtreeNeedsUpdate() const
{
    if (NeedsUpdate())
        return true;
    for (const Transformer* child : children) {
        const auto* node = dynamic_cast<const Transformer3D*>(child);
        if (node != nullptr ? node->SubtreeNeedsUpdate() : child->NeedsUpdate())
            return true;
    }
    return false;
}

void Transformer3D::ClearDirtySubtree()
{
    changed = false;
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->ClearDirtySubtree();
    }
}

void Transformer3D::CopyTransformsFrom(const Transformer3D& other)
{
    // Copies local matrices by child position and leaves the world matrices to a later
    // UpdateWorldTransform. This node may have more children than the other; the surplus keeps its
    // transforms.
    SetLocalTransform(other.local);
    if (!vlAssert(children.size() >= other.children.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < other.children.size(); ++i) {
        auto* target = dynamic_cast<Transformer3D*>(children[i]);
        const auto* source = dynamic_cast<const Transformer3D*>(other.children[i]);
        if (target != nullptr && source != nullptr)
            target->CopyTransformsFrom(*source);
    }
}

void Transformer3D::CompareHierarchyShape(const Transformer3D* a, const Transformer3D* b, bool& match)
{
    if (a == nullptr || b == nullptr)
        return;
    // Attached children of a do not count, just as CloneHierarchy leaves them out: two own
    // children and one attached match two children of b. The loop below pairs the first children
    // by index, so the attached ones have to stand behind the own ones.
    std::size_t own = 0;
    for (const Transformer* child : a->children) {
        const auto* node = dynamic_cast<const Transformer3D*>(child);
        if (node == nullptr || !node->attached)
            ++own;
    }
    if (own != b->children.size()) {
        // match is set to false here but nowhere to true, so the caller has to start with true.
        match = false;
        return;
    }
    for (std::size_t i = 0; i < own; ++i) {
        CompareHierarchyShape(dynamic_cast<const Transformer3D*>(a->children[i]),
                              dynamic_cast<const Transformer3D*>(b->children[i]), match);
    }
}

std::unique_ptr<Transformer3D> Transformer3D::CloneHierarchy() const
{
    auto root = std::make_unique<Transformer3D>();
    root->name = name;
    root->SetLocalTransform(local);
    root->sourceId = static_cast<qint32>(id);
    // Scene objects and controllers are not cloned. The root's world matrix is not computed here,
    // so the world matrices of the new tree need an UpdateWorldTransform on the root before use.
    for (const Transformer* child : children)
        CloneSubtreeInto(dynamic_cast<const Transformer3D*>(child), root.get());
    return root;
}

void Transformer3D::CloneSubtreeInto(const Transformer3D* node, Transformer3D* parent)
{
    if (node == nullptr || node->attached)
        return;
    auto* clone = new Transformer3D();
    clone->name = node->name;
    clone->SetLocalTransform(node->local);
    clone->sourceId = static_cast<qint32>(node->id);
    // The new parent's child list holds the clone; the clone's root owner deletes the tree.
    parent->AddChild(clone);
    for (const Transformer* child : node->children)
        CloneSubtreeInto(dynamic_cast<const Transformer3D*>(child), clone);
}

// --- Animation ---

void Transformer3D::SetAnimatedChannel(int channel, const Matrix4& matrix, bool whole, int level, float distance)
{
    // Within one level the nearer request wins: after level 1 at distance 5, level 1 at 8 is
    // dropped, but level 2 at 8 is taken. Equal distances pass, so several channels can be set in
    // turn with the same distance.
    if (level == animationLevel && distance > animationDistance)
        return;
    animationDistance = distance;
    animationPending = true;
    animationLevel = level;
    if (whole) {
        poseOverride = matrix;
        wholeMatrixMode = true;
        return;
    }
    wholeMatrixMode = false;
    if (channel < 0)
        return;
    const auto index = static_cast<std::size_t>(channel);
    if (index < channels.size()) {
        channels[index] = matrix;
        return;
    }
    // The gap is filled with identities, which do not alter the product. With one channel present
    // and channel 3 given, entries 1 and 2 become identities and the matrix goes to entry 3.
    channels.resize(index, Matrix4::Identity());
    channels.push_back(matrix);
}

QString Transformer3D::GetLocalMatrixRowText(int row) const
{
    if (row < 0 || row > 3)
        return {};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(local[row], 1, 'f', 3)
        .arg(local[4 + row], 1, 'f', 3)
        .arg(local[8 + row], 1, 'f', 3)
        .arg(local[12 + row], 1, 'f', 3);
}

Matrix4 Transformer3D::TakeAnimatedLocal()
{
    const bool wasPending = animationPending;
    animationPending = false;
    animationDistance = FLT_MAX;
    animationLevel = 0;
    // A whole matrix is used up by one call, and the next one returns local. Channels are kept, so
    // their product comes back again even when nothing new was set.
    if (wholeMatrixMode)
        return wasPending ? poseOverride : local;
    if (channels.empty())
        return local;
    Matrix4 result = channels.front();
    for (std::size_t i = 1; i < channels.size(); ++i)
        result = result * channels[i];
    return result;
}

// --- Walks ---

void Transformer3D::CollectSubtree(std::vector<Transformer3D*>& nodes)
{
    nodes.push_back(this);
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectSubtree(nodes);
    }
}

void Transformer3D::CollectOwnNodes(std::vector<Transformer3D*>& nodes)
{
    // Attached nodes are skipped but the walk goes on below them, unlike in CollectAttachedRoots,
    // which stops at the first attached node of a branch.
    if (!attached)
        nodes.push_back(this);
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectOwnNodes(nodes);
    }
}

void Transformer3D::CollectAttachedRoots(std::vector<Transformer3D*>& nodes)
{
    if (attached) {
        nodes.push_back(this);
        return;
    }
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectAttachedRoots(nodes);
    }
}

void Transformer3D::CollectByName(std::map<QString, Transformer3D*>& nodes)
{
    // Names are matched the way the model files store them, in the local 8-bit encoding.
    nodes[QString::fromLocal8Bit(name.toLocal8Bit())] = this;
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectByName(nodes);
    }
}

void Transformer3D::CollectMatShapes(std::map<quint32, MatShape*>& shapes, bool onlyDisplayed)
{
    // A node that is not displayed holds back its own shapes, not those below it. The map key is
    // the id, so a shape shared by several nodes is collected once.
    if (!onlyDisplayed || displayed) {
        for (SceneObject* object : sceneObjects) {
            if (auto* shape = dynamic_cast<MatShape*>(object))
                shapes[shape->id] = shape;
        }
    }
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectMatShapes(shapes, onlyDisplayed);
    }
}

namespace Transformer3DDetail {

// The render shapes of the nodes whose attached flag is `attachedNodes`; a node of the other kind
// ends the walk for its whole subtree.
void CollectMatShapesByAttachment(Transformer3D& node, bool attachedNodes, std::vector<MatShape*>& shapes)
{
    if (node.attached != attachedNodes)
        return;
    for (SceneObject* object : node.sceneObjects) {
        if (auto* shape = dynamic_cast<MatShape*>(object))
            shapes.push_back(shape);
    }
    for (Transformer* child : node.children) {
        if (auto* childNode = dynamic_cast<Transformer3D*>(child))
            CollectMatShapesByAttachment(*childNode, attachedNodes, shapes);
    }
}

} // namespace Transformer3DDetail

void Transformer3D::CollectOwnMatShapes(std::vector<MatShape*>& shapes)
{
    Transformer3DDetail::CollectMatShapesByAttachment(*this, false, shapes);
}

void Transformer3D::CollectAttachedMatShapes(std::vector<MatShape*>& shapes)
{
    Transformer3DDetail::CollectMatShapesByAttachment(*this, true, shapes);
}

void Transformer3D::CollectBelowIdFlags(std::vector<bool>& bits, quint32 elementId, bool inherited, bool useOwnId)
{
    // The node with the id itself gets the inherited value; the nodes below it get true. In a
    // chain A, B, C with the id of B the bits are false, false, true. The order is that of
    // CollectOwnNodes, so entry i of both lists belongs to the same node.
    if (!attached)
        bits.push_back(inherited);
    const quint32 key = useOwnId ? id : static_cast<quint32>(sourceId);
    const bool below = key == elementId ? true : inherited;
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->CollectBelowIdFlags(bits, elementId, below, useOwnId);
    }
}

void Transformer3D::SetAttached(bool flag)
{
    attached = flag;
    for (Transformer* child : children) {
        if (auto* node = dynamic_cast<Transformer3D*>(child))
            node->SetAttached(flag);
    }
}

void Transformer3D::DeleteChildrenRecursive()
{
    // The walk keeps its own stack: a tree read from a file may be one chain of many thousand
    // nodes, deeper than the call stack goes. Each node's children are deleted once everything below
    // them is gone, deepest first, as a recursion would.
    struct Open
    {
        Transformer3D* node;
        std::size_t next;
    };
    std::vector<Open> open{{this, 0}};
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next < top.node->children.size()) {
            // push_back may move the entries and leave top dangling, so next is advanced before it
            // and the loop fetches top afresh afterwards.
            if (auto* node = dynamic_cast<Transformer3D*>(top.node->children[top.next++]))
                open.push_back({node, 0});
            continue;
        }
        // Copied out because pop_back destroys the entry top refers to.
        Transformer3D* done = top.node;
        open.pop_back();
        // A child still linked would leave the list while the list deletes it.
        for (Transformer* child : done->children)
            if (child != nullptr && child->parent == done)
                child->parent = nullptr;
        // By now the lists of the 3D children are empty. In a chain of this node, A and B the walk
        // deletes B, then A; this node itself remains.
        done->children.Clear(true);
    }
}

// --- Camera angles ---

vec3 GetEulerAngles(const vec3& direction, const vec3& up)
{
    using detail_transformer3d::kPi;
    float yaw = std::atan2(-direction.x, -direction.z);
    // direction must have length 1, since asin gives NaN beyond -1 to 1. Angles are in radians,
    // and a view along negative z has yaw and pitch 0.
    float pitch = std::asin(direction.y);
    float roll = 0.0f;
    // For a view towards positive z the half turn is moved from yaw to pitch. With direction (0,
    // 0.6, 0.8) yaw goes from -3.142 to 0 and pitch from 0.644 to 3.142 - 0.644 = 2.498.
    if (direction.z > 0.0f) {
        if (yaw > 0.0f)
            yaw -= kPi;
        else if (yaw < 0.0f)
            yaw += kPi;
        if (std::fabs(yaw) < 1.570796f) {
            if (pitch > 0.0f)
                pitch = kPi - pitch;
            else if (pitch < 0.0f)
                pitch = -kPi - pitch;
        }
    }
    // With that direction and up (0, 0.8, -0.6) the product is 0.64, so roll becomes 3.142 and
    // pitch -2.498.
    if (direction.z * up.y > 0.0f) {
        roll = kPi;
        pitch = -pitch;
        yaw = -yaw;
    }
    return {pitch, yaw, roll};
}

} // namespace Velira
