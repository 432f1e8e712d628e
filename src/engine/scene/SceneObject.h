#pragma once

#include "engine/scene/SymmetricElement.h"

namespace Velira {

class Transformer;
class RenderItemLists;
class glShader;
struct Matrix4;

// Anything that lives in the scene or on a pattern: it knows the node that holds it and answers
// the draw passes of the 3D window. The draw passes of the base draw nothing.
class SceneObject : public SymmetricElement
{
public:
    SceneObject() = default;
    // A copy takes the same twin, parent, owner and drawEnabled values.
    SceneObject(const SceneObject& other) = default;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override = default;

    // Objects drawn through the shader renderer queue their material meshes here.
    virtual void CollectRenderData(RenderItemLists* renderer);
    // Draws the object with its materials for one pass of the 3D window.
    virtual void DrawByType(int pass, glShader* shader);
    // Draws the overlay (edges and points).
    virtual void Draw(bool cartoon, const Matrix4& viewMatrix, bool hasProgram);
    // Draws the bare geometry without materials (the picking pass).
    virtual void DrawAlternate(int mode, bool pickNames);
    // Leaves the node that holds this object. The base knows only scene-object lists of 3D nodes;
    // nodes and controllers replace it with their own lists.
    virtual void DetachFromParent();

    // The node whose child, scene-object or controller list holds this object; none when detached.
    Transformer* parent = nullptr;
    // The node this object was last added to as a child; detaching keeps it.
    Transformer* owner = nullptr;
    // The 3D draw passes skip the object while it is false.
    bool drawEnabled = true;
};

} // namespace Velira
