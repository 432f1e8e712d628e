#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Controller.h"
#include "engine/solver/SkinMesh.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

class MatShape;
class Shape;
class Transformer3D;

// One skinned avatar body: the controller that deforms the avatar's mesh by its joints and, in the
// same object, the collision body the cloth collides against. The collision side is the SkinMesh
// base: the skin pushed out along its vertex normals by the collision offset (0.3 for a new
// controller), with its own previous positions and surface velocities, so that cloth resting on
// the body is carried along with it.
class SkinController : public Controller, public SkinMesh
{
public:
    SkinController();
    ~SkinController() override;

    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    // The collision offset read through the controller (the mesh answers it as its thickness).
    float GetCollisionOffset() const { return thickness; }

    // ---- Skin data, as far as the avatar and the time line use it --------------------------------
    // Advances the controller; a controller that is switched off, or has no skin yet, changes
    // nothing.
    bool Update(float timeStep) override;
    uint32_t GetJointCount() const override { return jointCount; }
    // The joint node of a joint index (not owned), or none past the end.
    Transformer3D* GetJoint(uint32_t index) const;
    // The shape the skin is drawn with (not owned), or none.
    Shape* GetRenderShape() const { return renderShape; }
    // The collision mesh's friction, the values the solver's contacts read.
    float GetStaticFriction() const { return staticFriction; }
    float GetKineticFriction() const { return kineticFriction; }
    // Recomputes boundsMin and boundsMax from the skinned positions; all zero without vertices.
    void UpdateBounds();

    uint32_t jointCount = 0;
    Shape* renderShape = nullptr;
    vec3 boundsMin;
    vec3 boundsMax;
    // Makes the next step skin the mesh again even when no joint moved.
    bool dirty = true;
    // ---------------------------------------------------------------------------------------------

    // The three lists the skinning fills and reads: the nodes whose subtrees it watches (not
    // owned), joint index to joint node (the nodes are not owned) and the joint names.
    std::vector<Transformer3D*> updateRoots;
    std::vector<Transformer3D*> jointNodes;
    std::vector<QString> jointNames;

    // ---- Skinning ---------------------------------------------------------------------------------
    // The joint influences of one vertex: the first `count` entries of `joints` and `weights` are
    // used, as they stand (the weights are not normalised).
    struct JointWeight
    {
        virtual ~JointWeight() = default;
        int32_t count = 0;
        std::vector<uint32_t> joints;
        std::vector<float> weights;
    };

    // Binds a material shape without a skin of its own to the node it hangs from: a one-joint skin
    // with weight 1 on every vertex, whose rest positions are the shape's positions in the world.
    // The shape must hang from a node. The flag has no effect.
    void SetupRigidSkin(MatShape* shape, bool flag);
    // Takes the shape as render shape, builds the collision mesh from it and keeps its positions
    // as rest positions, the shape's normals those of the rest shape; the skin importers then fill
    // joints, names, bind matrices and weights. False when the shape cannot be turned into
    // triangles.
    bool SetShape(Shape* shape);
    // Recomputes the skinned positions when forced or when the skeleton changed (or `dirty` is
    // set), then the normals, the render shape's vertex data and the bounds, and marks the mesh
    // moved. The time step has no effect.
    void UpdateSkinning(bool force, float timeStep = 0.0f);
    // True when a watched node, one of its ancestors or descendants changed, or `dirty` is set.
    bool IsSkeletonChanged() const;
    // Clears the change mark of the watched nodes, their ancestors and their descendants.
    void ClearJointChangeFlags();
    // A new collision offset takes effect at the next skinning.
    void SetThickness(float value) override;
    // The mesh's normals changed: the render shape's normals are uploaded again.
    void OnNormalsChanged() override;
    // A vertex animation has written `positions`: keeps what it reported, then refreshes the
    // normals, the render shape and the bounds.
    void OnAnimationApplied(int matchClass, float distance) override;
    // Draws the outline: the open borders and the silhouette edges seen through viewMatrix, black
    // and 3 wide, when `outline` is set.
    void Draw(bool outline, const Matrix4& viewMatrix, bool hasProgram) override;
    // An edge of the collision mesh's edge list belongs to the outline: it has one triangle, or
    // its first two triangles face opposite ways along the view direction.
    bool IsOutlineEdge(uint32_t edge, const Matrix4& viewMatrix) const;

    bool skinReady = false;
    // Set by the FBX import on the skins it makes, off otherwise.
    bool fbxImported = false;
    // Per joint, the inverse of the joint's world transform in the rest shape.
    std::vector<Matrix4> inverseBindMatrices;
    // Scratch of the skinning: world x inverse bind per joint.
    std::vector<Matrix4> skinMatrices;
    std::vector<JointWeight> vertexWeights;
    std::vector<vec3> restPositions;
    // ---------------------------------------------------------------------------------------------

    // ---- Surface attachment of accessories (SkinControllerAttachment.cpp) -------------------------
    // An accessory's skin follows the body skin: a vertex at most the avatar's demarcation distance
    // off the body is glued to a triangle of the parent skin, one farther out moves rigidly with the
    // attach joint.
    //
    // Projects point onto triangle of this mesh: (u, v) along its first and second edge into
    // coordinates, the signed distance from its plane as the result. A degenerate triangle gives
    // the largest float and leaves coordinates as they were.
    float ProjectToTriangle(uint32_t triangle, const vec3& point, vec2& coordinates) const;
    // Appends stored attachment data: the compact form (count, then per vertex triangle, u, v, d),
    // or the text form, whose first line also names the parent skin's node. False on a record that
    // is short or malformed, and in the text form when no skin of the avatar has that name.
    bool ReadAttachment(FILE* file, bool textForm);

    bool attached = false;
    // The body skin followed (not owned), or none.
    SkinController* parentSkin = nullptr;
    // Element id of the attach joint in the parent avatar's tree.
    uint32_t attachJointId = 0;
    // Per vertex: the parent triangle and (u, v, d) on it.
    std::vector<int32_t> attachTriangles;
    std::vector<vec3> attachCoordinates;
    // Per vertex, its position in the attach joint's frame.
    std::vector<vec3> jointLocalPositions;

protected:
    // The vertices the last vertex animation left are the skin's to set again, at the next step
    // even when no joint moves.
    void OnVertexAnimationsReleased() override { dirty = true; }

private:
    // Recomputes the normals from `positions`, copies both into the render shape and updates the
    // bounds.
    void ShowPositions();
    bool IsAttachedToParent() const { return attached && parentSkin != nullptr; }
    // The node of the parent avatar whose id is attachJointId, or none.
    Transformer3D* FindAttachJoint() const;
    // The attached form of UpdateSkinning: glued vertices from the parent surface, the others from
    // the attach joint.
    void UpdateAttachedSkinning();
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
