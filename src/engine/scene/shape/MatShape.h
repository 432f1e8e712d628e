#pragma once

#include "engine/core/SuperVector.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/shape/MatMesh.h"

#include <memory>
#include <vector>

namespace Velira {

class Material;
class ObjModel;
class Shape;
class StlModel;

// Scene object that draws a 3D shape with one material mesh per indexed mesh of the shape.
class MatShape : public SceneObject
{
public:
    MatShape();
    // Holds a reference on the shape and makes one material mesh per indexed mesh with material i
    // (null, or no materials: a new default material). materials, when given, must have as many
    // entries as the shape has indexed meshes.
    MatShape(Shape* shape, const std::vector<Material*>& materials);
    // A shape of its own built from an ASCII STL model or an OBJ model (compact: only the ordinary
    // groups, as button models are read), one material mesh with a default material per indexed
    // mesh.
    explicit MatShape(const StlModel& stlModel);
    MatShape(const ObjModel& objModel, bool compact);
    ~MatShape() override;
    MatShape(const MatShape&) = delete;
    MatShape& operator=(const MatShape&) = delete;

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
    // Sizes the texture slots of every material mesh, in order, to its material's textures.
    void UpdateTextureSlots()
    {
        for (MatMesh* mesh : matMeshes) {
            if (mesh != nullptr)
                mesh->UpdateTextureSlots();
        }
    }
    // The material mesh of that index, or none; a graphic's cloth shape answers with its overlay
    // mesh for any index.
    MatMesh* GetMatMesh(int index) override;

    // One material mesh per face side (front, back, side), or a single one; owned.
    SuperVector<MatMesh*> matMeshes{true};

    // ---- Overlays (MatShapeOverlay.cpp) ----------------------------------------------------------
    // The shape's geometry in one colour over what is drawn: unlit, pulled towards the viewer by a
    // polygon offset, depth-tested without depth writes, back faces first.
    void DrawTintedOverlay(const vec4& colour) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing state and render lists (MatShape.cpp) --------------------------------------------
    // True when the first material mesh's shape is driven by the cloth controller.
    bool IsClothShape() const;
    // True for a pattern shown by the cloth controller in the thin display (mode 1) whose back
    // material differs from its front one: its meshes then draw each face with its material.
    bool HasTwoSidedMaterials() const;
    // The first material mesh's draw mode, 0 without meshes.
    int GetMeshDrawMode() const;
    void SetMeshStrengthened(bool strengthened) { SetStrengthenedDisplay(strengthened); }
    // The see-through alpha of draw mode 4, for every material mesh.
    void SetMeshAlpha(float alpha);
    // This shape when the id is its own, else the first material mesh with that id, else null.
    Element* FindById(quint32 elementId) override;
    // Puts every material mesh into the renderer's lists: pattern meshes also into the stitch list;
    // transparent ones (draw mode 1, 2 or 4, or a transparent material) into the transparent list,
    // the others into the opaque list. Nothing while the shape is not drawn.
    void CollectRenderData(RenderItemLists* renderer) override;

    // One draw pass (3 opaque, 1 and 2 transparent, 4 shadow map): every material mesh draws
    // itself under the shape's state; controller-driven positions are taken back out of the node's
    // matrix. Overlays are pulled towards the viewer and never drawn in the shadow pass. Nothing
    // while the shape is not drawn, its polygon mode is 0 or it has no shape.
    void DrawByType(int drawType, glShader* shader) override;
    // The stitch pass (draw type 5) of a cloth shape with a shader: every pattern mesh's stitch
    // body, culling off, under the shape's polygon mode.
    void DrawStitchPass(glShader* shader);
    // The bare geometry for picking (pickNames) or for highlights, each mesh named by its id; a
    // mesh with an invisible material or in draw mode 2 is left out.
    void DrawAlternate(int mode, bool pickNames) override;
    // The flat overlay of the object under a 3D tool: both faces in the colour, unlit, pulled
    // towards the viewer, depth-tested without depth writes, under the node's matrix.
    void DrawHighlight(const vec4& colour);
    // A neutral grey lit preview under the matrix (gluing and moving with the gizmo).
    void DrawShaded(const Matrix4& matrix);
    // The picked-point markers of the material meshes.
    void Draw(bool cartoon, const Matrix4& viewMatrix, bool hasProgram) override;

    // The OpenGL polygon mode of every pass (GL_FILL; 0 draws nothing).
    unsigned int polygonMode = 0x1B02; // GL_FILL
    // Passed to every material mesh's draw (false shows the plain material colours).
    bool textured = true;
    // Added to the shader's position offset of overlay meshes.
    float polygonOffsetBias = 0.f;
    // ---------------------------------------------------------------------------------------------

private:
    // Pushes the modelview and takes the node's world matrix back out for controller-driven shapes
    // (their positions are world coordinates); false when nothing was pushed.
    bool PushWorldPositions() const;
    // Whether the shape takes part in the drawing and the picking: its draw switch on and the shape
    // not hidden (a piece hidden in 3D, a hidden piping or button, a piece put aside while pressing).
    bool Drawn() const { return drawEnabled && visible; }

    // Makes one material mesh with a default material per indexed mesh of the own shape.
    void AdoptOwnShape(std::unique_ptr<Shape> built);

    // The shape this material shape holds a reference on.
    Shape* referencedShape = nullptr;
    // A shape built by this material shape from a model file.
    std::unique_ptr<Shape> ownedShape;
};

} // namespace Velira
