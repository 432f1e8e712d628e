#pragma once

#include "engine/core/ElementVector.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace Velira {

// Base of the scene controllers (cloth, skin, wind, animation). A controller hangs in the
// controller list of a 3D node, which holds one reference on it.
class Controller : public SceneObject
{
public:
    Controller() = default;
    ~Controller() override = default;

    // Leaves the controller list of the 3D node that holds it.
    void DetachFromParent() override;

    // Advances the controller by a time step in seconds; true when something changed.
    virtual bool Update(float timeStep) = 0;
    virtual void SetActive(bool value) { active = value; }
    bool IsActive() const { return active; }
    // The joints whose nodes carry the vertices the controller feeds; none for a controller that
    // moves them otherwise (the cloth). A skin of one joint holds its shape rigidly on that node.
    virtual std::uint32_t GetJointCount() const { return 0; }

    bool firstFlag = false;
    bool active = true;
    // Made by the FBX import for a mesh the file did not skin; an FBX export leaves that mesh out.
    bool madeForStaticMesh = false;
};

// The controllers of a 3D node or of the library; never owning for a node's list.
class ControllerLibrary : public ElementVector<Controller*>
{
public:
    explicit ControllerLibrary(bool owningElements = false) : ElementVector<Controller*>(owningElements) {}
    ~ControllerLibrary() override = default;
};

} // namespace Velira
