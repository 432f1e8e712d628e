#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/shape/IRenderableObject.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

class Camera;
class IndexedMesh;
class MatShape;
class Material;
class Pattern;
class Texture;
class Transformer3D;
class glShader;
struct Matrix4;

// The drawable part of a material shape: one indexed mesh of the shape's Shape drawn with one
// material. It owns the choice of material, which texture-coordinate set each of the material's
// textures samples (the texture slots), its draw mode and its pick state; positions and normals
// are the shape's.
//
// Draw modes: 0 normal, 1 deactivated pattern, 2 see-through, 3 frozen pattern, 4 see-through at
// the mesh's alpha, 5 highlighted avatar; 1, 2 and 4 count as transparent.
//
// GUI thread only; the drawing and picking operations need the 3D window's OpenGL context.
class MatMesh : public Element, public IRenderableObject
{
public:
    MatMesh();
    // Stores owner and indexed mesh, then SetMaterial (null: a new default material).
    MatMesh(MatShape* owner, IndexedMesh* indexedMesh, Material* material);
    ~MatMesh() override;
    MatMesh(const MatMesh&) = delete;
    MatMesh& operator=(const MatMesh&) = delete;

    // ---- Material and texture slots --------------------------------------------------------------
    // Releases the current material (when the mesh took a reference on it), takes a reference on
    // the new one (a new default material, kept in the library's material list, for null) and
    // refreshes the texture slots.
    void SetMaterial(Material* newMaterial);
    // One slot of value 0 per texture of the material; a mesh without material is a failed check.
    void UpdateTextureSlots();
    // A texture of a map type the material has replaces that one; a new map type is appended, with
    // slot 0 here and in every other mesh that now has fewer slots than textures, but only when the
    // indexed mesh has a texture-coordinate set.
    void AddTexture(Texture* texture);
    // The library's callback of AddTexture.
    void AddTextureSlot(Texture* texture, int slotValue);
    // Removes the material's textures of the map type and the matching slot of every mesh.
    void RemoveTexture(int mapType);
    // The library's callback of RemoveTexture.
    void RemoveTextureSlot(int mapType, Texture* texture);
    // ---------------------------------------------------------------------------------------------

    // ---- Scene links --------------------------------------------------------------------------------
    Transformer3D* GetNode() const;
    Pattern* GetPattern() const;
    // Whether the gizmo moves the mesh through its node: a mesh no controller feeds, or the mesh
    // of a rigid skin (one joint); the cloth and other skins move the vertices themselves.
    bool IsTransformable() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Element ----------------------------------------------------------------------------------
    Material* GetMaterial(int side) override;
    void Deselect() override;
    void Translate(const vec3& offset) override;
    void RotateAbout(const vec3& axis, float angle, const vec3& centre) override;
    void Transform(const Matrix4& matrix) override;
    vec3 GetPosition() const override;
    float GetRadius() const override;
    Matrix4 GetMatrix() const override;
    // Ctrl or Shift on a selected mesh deselects it, otherwise it is selected; the pick is recorded
    // either way.
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;
    // ---------------------------------------------------------------------------------------------

    // ---- IRenderableObject ------------------------------------------------------------------------
    int GetRenderableKind() const override { return renderableKind; }
    Material* GetMaterial() const override { return material; }
    int GetDrawMode() const override { return drawMode; }
    bool IsStrengthened() const override { return strengthened; }
    float GetAlpha() const override { return alpha; }
    IndexedMesh* GetIndexedMesh() const override { return indexedMesh; }
    const std::vector<int>* GetTextureSlots() const override { return &textureSlots; }
    quint32 GetId() const override { return id; }
    void GetPosition(float* point) const override;
    // ---------------------------------------------------------------------------------------------

    // ---- Picking ----------------------------------------------------------------------------------
    // Picks the nearest triangle along the ray (or one passing within a few pixels, measured with
    // the camera) and records it with its weights, the world point and the corner nearest by weight.
    virtual void RecordPick(const vec3& rayOrigin, const vec3& rayDirection, const Camera* camera);
    // The picked point in world coordinates (the matrix's origin when nothing is picked).
    vec3 GetPickedPoint() const;
    // The picked point in the shape's coordinates; (0, 0, 0) when nothing is picked.
    vec3 GetPickedPointLocal() const;
    // The unit normal of the picked triangle in world coordinates; (0, 1, 0) when nothing is picked.
    vec3 GetPickedNormal() const;
    // The corner with the largest of the weights (1 - u - v, u, v); ties go to the later corner.
    static int ChooseCorner(float u, float v);
    // The matrix picking works in: identity for controller-driven shapes, else the node's world
    // matrix.
    Matrix4 GetPickMatrix() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing ----------------------------------------------------------------------------------
    // Whether the mesh takes part in a pass: types 1 and 2 draw transparent meshes, type 3 opaque
    // ones, other types every mesh.
    bool PassesDrawType(int drawType) const;
    bool IsTransparentMode() const { return drawMode == 1 || drawMode == 2 || drawMode == 4; }
    virtual void Draw(int drawType, unsigned int polygonMode, bool textured, glShader* shader);
    // The picked-point marker of a selected mesh.
    virtual void DrawSelection(int a, int b, int c);
    virtual void DrawGeometry(bool simulationTriangles);
    // Writes texture coordinates of the corners into the indexed mesh; the pattern and overlay
    // meshes do, a plain mesh ignores them.
    virtual void SetTextureCoordinates(quint32 cornerCount, const std::vector<vec2>& coordinates,
                                       const std::vector<quint32>& indices, int layer, int sideMode)
    {}
    // ---------------------------------------------------------------------------------------------

    // ---- Property-page rows -------------------------------------------------------------------------
    QString GetMeshTypeName() const;
    QString GetElementCountText() const;
    // ---------------------------------------------------------------------------------------------

    MatShape* owner = nullptr;
    // The primitives the mesh draws (not owned); none before they are built.
    IndexedMesh* indexedMesh = nullptr;
    std::vector<int> textureSlots;
    // The material it is drawn with; the mesh holds a reference on it when SetMaterial stored it.
    Material* material = nullptr;
    vec3 pickedPoint;
    int pickedTriangle = -1;
    float pickedU = 0.f;
    float pickedV = 0.f;
    int pickedVertex = -1;
    // The renderer skips a mesh that is not shown.
    bool shown = true;
    // 0 active, 1 deactivated, 3 frozen cloth (see above).
    int drawMode = 0;
    // The mesh is drawn with front, back and side materials.
    bool threeFaceMaterials = false;
    // The piece's bending is strengthened.
    bool strengthened = false;
    float alpha = 0.5f;
    int renderableKind = PlainMesh;
    // The 3D window's current tool id, read by the picking and marker code.
    static inline int currentToolId = 0;

protected:
    // Selection handed to the element behind the mesh (a pattern or a graphic): selects it when it
    // is not selected; deselects it when it is, and forgets the pick.
    static void SelectElement(Element* element);
    void DeselectElement(Element* element);
    // The corner positions of the picked triangle in the shape's coordinates; false without one.
    bool GetPickedCorners(vec3& p0, vec3& p1, vec3& p2) const;
    void StorePick(int triangle, float u, float v);

private:
    Material* referencedMaterial = nullptr;
};

} // namespace Velira
