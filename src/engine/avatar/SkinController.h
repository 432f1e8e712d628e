#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Controller.h"
#include "engine/solver/SkinMesh.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Velira {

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
    uint32_t GetJointCount() const { return jointCount; }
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
};

} // namespace Velira
