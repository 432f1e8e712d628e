/*
 * Deforms a mesh by its joints and passes the result to a render shape. SetupRigidSkin binds a
 * whole shape to one node, while SetShape takes over only the mesh and its rest positions.
 * UpdateSkinning then blends the rest positions through the joint matrices when forced or when the
 * skeleton has changed. Its result goes through ShowPositions, which refreshes normals, shape and
 * bounds in that order.
 */
#include <GL/glew.h>

#include "engine/avatar/SkinController.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Assert.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <memory>

namespace Velira {

SkinController::SkinController()
{
    type = ElementType::SkinController;
    active = true;
}

SkinController::~SkinController()
{
    // The joint nodes and the render shape belong to the scene; only the lists and arrays go.
    jointNames.clear();
    jointNodes.clear();
    updateRoots.clear();
}

namespace SkinControllerDetail {

// The triangle list a shape hands out, freed with the arrays it was allocated as.
struct ShapeTriangles
{
    unsigned int vertexCount = 0;
    unsigned int triangleCount = 0;
    std::unique_ptr<float[]> positions;
    std::unique_ptr<unsigned int[]> triangles;

    // On success the two raw arrays belong to this object and are freed with it; on failure
    // neither is taken over.
    bool Take(Shape& shape, Element* owner)
    {
        float* p = nullptr;
        unsigned int* t = nullptr;
        if (!shape.BuildCollisionTriangles(owner, vertexCount, p, triangleCount, t))
            return false;
        positions.reset(p);
        triangles.reset(t);
        return true;
    }
    // The cast relies on vec3 being three packed floats. The pointer is valid only as long as this
    // object holds the array.
    const vec3* Points() const { return reinterpret_cast<const vec3*>(positions.get()); }
};

int SolverThreadCount()
{
    return static_cast<int>(SimulationProperties::GetActive().GetThreadCount());
}

} // namespace SkinControllerDetail

// True means that the skin takes part in updates, not that it moved: UpdateSkinning may have
// returned at once because no joint changed.
bool SkinController::Update(float /*timeStep*/)
{
    if (!active || !skinReady || IsVertexAnimated())
        return false;
    UpdateSkinning(false);
    return true;
}

// Gives every vertex the full weight of one joint, the shape's parent node, so the shape moves as
// a rigid body. Without such a parent nothing is changed.
void SkinController::SetupRigidSkin(MatShape* shape, bool /*flag*/)
{
    namespace D = SkinControllerDetail;
    auto* node = shape != nullptr ? dynamic_cast<Transformer3D*>(shape->parent) : nullptr;
    if (!vlAssert(node != nullptr, __FILE__, __LINE__))
        return;
    name = shape->GetName();
    // The rest positions and the bind matrix both come from this node's world matrix, so it must
    // be current before it is copied.
    node->UpdateWorldFromAncestors();
    renderShape = shape->GetShape();
    restPositions.clear();
    D::ShapeTriangles mesh;
    if (renderShape == nullptr || !mesh.Take(*renderShape, this))
        return;

    const Matrix4 world = node->world;
    restPositions.resize(mesh.vertexCount);
    for (unsigned int v = 0; v < mesh.vertexCount; ++v)
        restPositions[v] = world.TransformPoint(mesh.Points()[v]);
    dirty = true;
    Initialize(mesh.vertexCount, restPositions.data(), mesh.triangleCount, mesh.triangles.get(),
               D::SolverThreadCount());

    updateRoots.push_back(node);
    jointCount = 1;
    // The rest positions are already in world space, so the bind matrix is the inverse of the same
    // world. While the node stays put the two cancel and skinning returns the rest positions; a
    // node moved by 5 in x moves each vertex by 5.
    inverseBindMatrices.assign(1, Matrix4Inverse(world));
    jointNodes.assign(1, node);
    skinMatrices.clear();
    JointWeight whole;
    whole.count = 1;
    whole.joints = {0};
    whole.weights = {1.0f};
    vertexWeights.assign(mesh.vertexCount, whole);
    // Set after the joint, bind matrix and weights are in place, because it lets Update and
    // UpdateSkinning through.
    skinReady = true;

    // The shape itself now holds world positions.
    if (float* data = renderShape->GetPositionData(); data != nullptr && mesh.vertexCount > 0)
        std::memcpy(data, restPositions.data(), sizeof(vec3) * mesh.vertexCount);
    renderShape->ComputeNormals(true, true);
    UpdateBounds();
}

bool SkinController::SetShape(Shape* shape)
{
    namespace D = SkinControllerDetail;
    // The pointer is replaced even when the function then returns false.
    renderShape = shape;
    D::ShapeTriangles mesh;
    if (shape == nullptr || !mesh.Take(*shape, this))
        return false;
    skinReady = true;
    Initialize(mesh.vertexCount, mesh.Points(), mesh.triangleCount, mesh.triangles.get(), D::SolverThreadCount());
    // Copied from the mesh's own positions, so this has to follow Initialize.
    restPositions.assign(positions.begin(), positions.begin() + vertexCount);
    dirty = true;
    // Building the collision mesh cleared the shape's normals, and a skin whose import fails is
    // never skinned: the shape is drawn lit in its rest shape all the same.
    ShowPositions();
    return true;
}

// Each vertex becomes the weighted sum of its rest position as moved by each of its joints: with
// weights 0.75 and 0.25 on joints that move it by 4 and 0 in x, it ends 3 further along. The force
// flag skips only the test for a changed skeleton; a skin that is not ready is still left alone.
void SkinController::UpdateSkinning(bool force, float /*timeStep*/)
{
    if (!skinReady)
        return;
    // The parent surface moves without a joint of its own changing: an accessory always follows.
    if (IsAttachedToParent()) {
        UpdateAttachedSkinning();
        return;
    }
    if (!force && !IsSkeletonChanged())
        return;
    // The skin matrices below read the joints' world matrices, so these are brought up to date
    // first.
    for (Transformer3D* root : updateRoots) {
        root->UpdateWorldFromAncestors();
        root->UpdateWorldTransform();
    }

    // The skin data comes from model files: a joint index past the skeleton, or arrays shorter
    // than the mesh, would read past their ends, so such influences and vertices are left out.
    const uint32_t joints =
        std::min<uint32_t>(jointCount, static_cast<uint32_t>(std::min(jointNodes.size(), inverseBindMatrices.size())));
    // Sized for all jointCount joints, though only the first entries, up to joints, are filled;
    // the blend skips influences beyond them.
    skinMatrices.resize(jointCount);
    for (uint32_t i = 0; i < joints; ++i) {
        const Transformer3D* node = jointNodes[i];
        // The inverse bind matrix takes a rest point into the joint's space and the world matrix
        // carries it to where the joint is now. A missing node counts as one with an identity
        // world.
        skinMatrices[i] = node != nullptr ? node->world * inverseBindMatrices[i] : inverseBindMatrices[i];
    }

    const int count =
        static_cast<int>(std::min<size_t>({vertexCount, positions.size(), restPositions.size(), vertexWeights.size()}));
    const Matrix4* matrices = skinMatrices.data();
    // Each vertex sums its own influences in their stored order, so the result does not depend on
    // how the range is split between threads. The mesh's own threads run it: they sleep after a
    // short spin instead of holding their cores between frames.
    ParallelRange(count, [&](int64_t first, int64_t last) {
        for (int64_t v = first; v < last; ++v) {
            const JointWeight& influence = vertexWeights[v];
            const vec3& rest = restPositions[v];
            const int used = std::min<int>(
                influence.count, static_cast<int>(std::min(influence.joints.size(), influence.weights.size())));
            // The sum is not divided by the total weight: influences that add up to 0.5 give half
            // the blended position, and a vertex without usable influences ends at the origin.
            vec3 sum;
            for (int k = 0; k < used; ++k) {
                const uint32_t j = influence.joints[k];
                if (j < joints)
                    sum += matrices[j].TransformPoint(rest) * influence.weights[k];
            }
            positions[v] = sum;
        }
    });
    // Vertices beyond the shortest of the arrays go to the origin instead of keeping an earlier
    // pose.
    for (size_t v = static_cast<size_t>(count); v < positions.size(); ++v)
        positions[v] = vec3();

    ShowPositions();
    movedFlag = 1;
}

// Makes the current positions visible without skinning them. The normals come first because the
// shape receives them together with the positions.
void SkinController::ShowPositions()
{
    ComputeNormals();
    // The tests keep the address of a first element from being taken in an empty position array.
    if (renderShape != nullptr && vertexCount > 0 && !positions.empty())
        renderShape->UpdateFromBaseVertices(&positions[0].x, &vertexNormals[0].x);
    UpdateBounds();
}

bool SkinController::IsSkeletonChanged() const
{
    if (IsAttachedToParent()) {
        if (const Transformer3D* joint = FindAttachJoint(); joint != nullptr && joint->SubtreeNeedsUpdate())
            return true;
    }
    for (const Transformer3D* root : updateRoots) {
        if (root != nullptr && root->SubtreeNeedsUpdate())
            return true;
    }
    // Covers changes that no joint shows, such as a new thickness.
    return dirty;
}

// Clears the marks on the same joints that IsSkeletonChanged examines, so both must cover the same
// set. The controller's own dirty flag is left as it is.
void SkinController::ClearJointChangeFlags()
{
    if (IsAttachedToParent()) {
        if (Transformer3D* joint = FindAttachJoint()) {
            joint->ClearDirty();
            joint->ClearDirtySubtree();
        }
    }
    for (Transformer3D* root : updateRoots) {
        if (root == nullptr)
            continue;
        root->ClearDirty();
        root->ClearDirtySubtree();
    }
}

void SkinController::SetThickness(float value)
{
    thickness = value;
    dirty = true;
}

void SkinController::OnNormalsChanged()
{
    if (renderShape != nullptr)
        renderShape->MarkNormalsDirty();
}

// No skinning runs here, so the positions are shown exactly as they stand at the call.
void SkinController::OnAnimationApplied(int matchClass, float distance)
{
    animationMatchClass = matchClass;
    animationMatchDistance = distance;
    ShowPositions();
}

// An edge belongs to the outline when one of its faces looks towards the viewer and the other
// away, which gives depths of opposite sign: 0.5 and -0.2 multiply to -0.1. An edge with one
// triangle is a border and always counts. A face seen exactly edge-on gives 0 and does not count,
// and beyond two triangles only the first two are compared.
bool SkinController::IsOutlineEdge(uint32_t edge, const Matrix4& viewMatrix) const
{
    if (edge >= edgeInfo.size())
        return false;
    const std::vector<uint32_t>& triangles = edgeInfo[edge].triangles;
    if (triangles.size() == 1)
        return true;
    if (triangles.size() < 2 || triangles[0] >= faceNormals.size() || triangles[1] >= faceNormals.size())
        return false;
    // Elements 2, 6 and 10 are the third row of a column-major matrix, so this is the normal's z
    // in view space. Translation is left out because a normal is a direction.
    auto depth = [&](const vec3& n) { return n.x * viewMatrix[2] + n.y * viewMatrix[6] + n.z * viewMatrix[10]; };
    return depth(faceNormals[triangles[0]]) * depth(faceNormals[triangles[1]]) < 0.0f;
}

void SkinController::Draw(bool outline, const Matrix4& viewMatrix, bool /*hasProgram*/)
{
    // These groups restore the enables, depth function and line width. The current colour and
    // active texture unit are not among them, so black and unit 0 remain set after an outline is
    // drawn.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT);
    // Lets lines pass that lie at the same depth as a surface already drawn.
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    if (outline) {
        glLineWidth(3.0f);
        glColor3f(0.0f, 0.0f, 0.0f);
        glBegin(GL_LINES);
        for (uint32_t e = 0; e < edgeInfo.size(); ++e) {
            if (!IsOutlineEdge(e, viewMatrix))
                continue;
            const vec3& a = positions[edgeInfo[e].vertices[0]];
            const vec3& b = positions[edgeInfo[e].vertices[1]];
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
        glEnd();
    }
    glPopAttrib();
}

// Null can mean an index past the list or an empty entry within it.
Transformer3D* SkinController::GetJoint(uint32_t index) const
{
    return index < jointNodes.size() ? jointNodes[index] : nullptr;
}

void SkinController::UpdateBounds()
{
    if (vertexCount == 0 || positions.empty()) {
        boundsMin = vec3();
        boundsMax = vec3();
        return;
    }
    // Starting from an inverted box lets the first vertex set both limits. The two tests below
    // must stay independent: for a single vertex at x = 2, an else would leave the minimum at
    // FLT_MAX.
    boundsMin = vec3(FLT_MAX, FLT_MAX, FLT_MAX);
    boundsMax = vec3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            const float value = positions[v][axis];
            if (value > boundsMax[axis])
                boundsMax[axis] = value;
            if (value < boundsMin[axis])
                boundsMin[axis] = value;
        }
    }
}

} // namespace Velira
