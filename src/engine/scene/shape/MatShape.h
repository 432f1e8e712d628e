#pragma once

#include "engine/core/SuperVector.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/shape/MatMesh.h"

namespace Velira {

class Shape;

// Scene object that draws a 3D shape with one material mesh per part. Only the link to the shape
// is declared here.
class MatShape : public SceneObject
{
public:
    virtual Shape* GetShape() const { return shape; }

    Shape* shape = nullptr;

    // ---- Material meshes --------------------------------------------------------------------------
    // Sets the draw mode of every material mesh (0 active, 1 deactivated, 3 frozen cloth).
    void SetMeshDrawMode(int mode)
    {
        for (MatMesh* mesh : matMeshes) {
            if (mesh != nullptr)
                mesh->drawMode = mode;
        }
    }
    // Marks every material mesh as drawn strengthened (passed on to its material when it draws).
    void SetStrengthenedDisplay(bool strengthened)
    {
        for (MatMesh* mesh : matMeshes) {
            if (mesh != nullptr)
                mesh->strengthened = strengthened;
        }
    }
    // The material mesh of that index, or none.
    MatMesh* GetMatMesh(int index) override
    {
        if (index < 0 || static_cast<std::size_t>(index) >= matMeshes.size())
            return nullptr;
        return matMeshes[static_cast<std::size_t>(index)];
    }

    // One material mesh per face side (front, back, side), or a single one; owned.
    SuperVector<MatMesh*> matMeshes{true};

    // Stand-in until Material shapes: the drawing state the cloth and avatar display modes set.
    // The OpenGL polygon mode: GL_FILL (6914), GL_LINE (6913) or 0, which draws nothing.
    unsigned int polygonMode = 6914;
    // Passed to every material mesh's draw; off shows the plain material colours.
    bool textured = true;
    // ---------------------------------------------------------------------------------------------

    // ---- Overlays (MatShapeOverlay.cpp) ----------------------------------------------------------
    // The shape's geometry in one colour over what is drawn: unlit, pulled towards the viewer by a
    // polygon offset, depth-tested without depth writes, back faces first.
    void DrawTintedOverlay(const vec4& colour) const;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
