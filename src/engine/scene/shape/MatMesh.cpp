/*
 * Ties a run of primitives to a material and to the scene node that carries it. Drawing applies
 * the material, then hands the texture slots to the indexed mesh, where slot i names the
 * coordinate set of texture unit i. The slots must therefore match the material's texture list in
 * length and order, which is why adding or removing a texture also walks the library's other
 * meshes. Picking stores a triangle and two weights, from which the picked point is worked out on
 * demand. The node supplies the matrix, except that vertices of a shape with an owner are taken as
 * world coordinates.
 */
#include <GL/glew.h>

#include "engine/core/Services.h"
#include "engine/scene/shape/MatMesh.h"

#include "engine/core/Assert.h"
#include "engine/core/math/Matrix.h"
#include "engine/scene/Controller.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IMatMeshMaterials.h"
#include "engine/scene/shape/IMatShapeList.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <GL/glu.h>

#include <algorithm>

namespace Velira {

namespace {

// Visits every material mesh of the library's material shapes, shapes of button heads left out.
template <typename Visit>
void ForEachLibraryMatMesh(Visit visit)
{
    IMatShapeList* list = Services::Get<IMatShapeList>();
    if (list == nullptr)
        return;
    list->ForEachMatShape([&](MatShape& shape) {
        const Shape* drawn = shape.GetShape();
        // This return leaves only the current shape; the walk goes on with the next one.
        if (drawn != nullptr && drawn->DrawsMeshesThroughElement())
            return;
        for (MatMesh* mesh : shape.matMeshes)
            if (mesh != nullptr)
                visit(*mesh);
    });
}

} // namespace

MatMesh::MatMesh()
{
    type = ElementType::MatMesh;
    name = QStringLiteral("Mesh");
    defaultName = name;
}

// Delegates first so that type and names are set, and takes the material through SetMaterial so
// that it is counted and the slots are sized. The indexed mesh is only pointed at: the destructor
// does not delete it.
MatMesh::MatMesh(MatShape* meshOwner, IndexedMesh* mesh, Material* meshMaterial) : MatMesh()
{
    owner = meshOwner;
    indexedMesh = mesh;
    SetMaterial(meshMaterial);
}

MatMesh::~MatMesh()
{
    // Gives back referencedMaterial, not material: the two differ when SetMaterial ran without the
    // service and stored a pointer it never counted.
    if (referencedMaterial != nullptr)
        if (IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>())
            materials->Release(referencedMaterial);
    referencedMaterial = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Material and texture slots

void MatMesh::SetMaterial(Material* newMaterial)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    // Without the service the pointer is stored uncounted, while referencedMaterial and the slots
    // keep their old state.
    if (!vlAssert(materials != nullptr, __FILE__, __LINE__)) {
        material = newMaterial;
        return;
    }
    if (referencedMaterial != nullptr)
        materials->Release(referencedMaterial);
    referencedMaterial = nullptr;
    // A null request is swapped for a default material, because Draw skips a mesh that has none.
    if (newMaterial == nullptr)
        newMaterial = materials->CreateDefaultMaterial();
    material = newMaterial;
    if (material != nullptr) {
        materials->AddReference(material);
        referencedMaterial = material;
    }
    // The old slots describe the previous material's textures, so they are rebuilt for the new
    // list.
    UpdateTextureSlots();
}

void MatMesh::UpdateTextureSlots()
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (!vlAssert(material != nullptr && materials != nullptr, __FILE__, __LINE__))
        return;
    // One slot per texture, all on coordinate set 0: three textures give {0, 0, 0}. Slot values
    // set earlier are lost.
    textureSlots.assign(static_cast<size_t>(materials->GetTextureCount(material)), 0);
}

void MatMesh::AddTexture(Texture* texture)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (material == nullptr || texture == nullptr || materials == nullptr)
        return;
    // When the material already has a texture of this map type, the new one replaces it and no
    // mesh gains a slot.
    if (materials->FindTexture(material, materials->GetMapType(texture)) != nullptr) {
        materials->ReplaceTexture(material, texture);
        return;
    }
    // A further texture is refused when the mesh has no texture coordinates to lay it on.
    if (indexedMesh == nullptr || indexedMesh->texCoordIndices.empty())
        return;
    // The material must be extended first: AddTextureSlot in the other meshes compares their slot
    // count with the material's texture count and searches the material for the texture.
    materials->AppendTexture(material, texture);
    textureSlots.push_back(0);
    ForEachLibraryMatMesh([&](MatMesh& mesh) {
        if (&mesh != this)
            mesh.AddTextureSlot(texture, 0);
    });
}

void MatMesh::AddTextureSlot(Texture* texture, int slotValue)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (material == nullptr || materials == nullptr)
        return;
    const int textureCount = materials->GetTextureCount(material);
    // The library walk also reaches meshes with other materials; their counts already agree, so
    // they stop here. A mesh with 2 slots and 3 textures goes on, and gains its slot only if its
    // material holds this texture.
    if (static_cast<int>(textureSlots.size()) == textureCount)
        return;
    bool holds = false;
    for (int i = 0; i < textureCount; ++i)
        holds = holds || materials->GetTexture(material, i) == texture;
    if (holds)
        textureSlots.push_back(slotValue);
    else
        vlAssert(static_cast<int>(textureSlots.size()) == textureCount, __FILE__, __LINE__);
}

void MatMesh::RemoveTexture(int mapType)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (material == nullptr || materials == nullptr)
        return;
    vlAssert(static_cast<int>(textureSlots.size()) == materials->GetTextureCount(material), __FILE__, __LINE__);
    Texture* texture = materials->FindTexture(material, mapType);
    // Every mesh drops the slot first (this one included when the library lists it), while the
    // texture still tells where the slot is.
    bool visitedThis = false;
    // Remembers whether the walk reached this mesh, so that its slot is dropped once and not
    // twice. Shapes drawn through their element are left out of the walk, and their meshes are
    // handled after it.
    ForEachLibraryMatMesh([&](MatMesh& mesh) {
        visitedThis = visitedThis || &mesh == this;
        mesh.RemoveTextureSlot(mapType, texture);
    });
    if (!visitedThis)
        RemoveTextureSlot(mapType, texture);
    materials->RemoveTextures(material, mapType);
}

void MatMesh::RemoveTextureSlot(int mapType, Texture* texture)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (material == nullptr || materials == nullptr)
        return;
    const int textureCount = materials->GetTextureCount(material);
    // Texture i of the material belongs to slot i. Removing texture 1 from slots {0, 2, 1} leaves
    // {0, 1}, the later slot moving down. A mesh whose material does not hold the texture finds no
    // match and only has its counts checked.
    for (int i = 0; i < textureCount; ++i) {
        Texture* candidate = materials->GetTexture(material, i);
        if (candidate == texture && materials->GetMapType(candidate) == mapType &&
            i < static_cast<int>(textureSlots.size())) {
            textureSlots.erase(textureSlots.begin() + i);
            return;
        }
    }
    vlAssert(static_cast<int>(textureSlots.size()) == textureCount, __FILE__, __LINE__);
}

// ---------------------------------------------------------------------------------------------
// Scene links

Transformer3D* MatMesh::GetNode() const
{
    // Null when there is no owner or when its parent is not a Transformer3D, so callers have to
    // test the result.
    return owner != nullptr ? dynamic_cast<Transformer3D*>(owner->parent) : nullptr;
}

Pattern* MatMesh::GetPattern() const
{
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    return shape != nullptr ? shape->GetPattern() : nullptr;
}

bool MatMesh::IsTransformable() const
{
    // A shape without an owner follows its node. An owner that is not a Controller makes the cast
    // below give null, which blocks the move.
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    if (shape == nullptr || shape->owner == nullptr)
        return true;
    // A controller moves the vertices itself (the cloth, a skin of several joints); a rigid skin,
    // of one joint, follows its node.
    const auto* controller = dynamic_cast<const Controller*>(shape->owner);
    return controller != nullptr && controller->GetJointCount() == 1;
}

Material* MatMesh::GetMaterial(int /*side*/)
{
    return material;
}

void MatMesh::Deselect()
{
    Element::Deselect();
    // Clearing the triangle also puts pickedU and pickedV out of use, since GetPickedCorners
    // refuses a negative triangle.
    pickedTriangle = -1;
    pickedVertex = -1;
}

// The move goes to the node, not to the vertices, and is silently dropped when there is no node or
// IsTransformable says no. RotateAbout and Transform keep the same rule.
void MatMesh::Translate(const vec3& offset)
{
    if (Transformer3D* node = GetNode(); node != nullptr && IsTransformable())
        node->Translate(offset);
}

void MatMesh::RotateAbout(const vec3& axis, float angle, const vec3& centre)
{
    if (Transformer3D* node = GetNode(); node != nullptr && IsTransformable())
        node->RotateAbout(axis, angle, centre);
}

void MatMesh::Transform(const Matrix4& matrix)
{
    if (Transformer3D* node = GetNode(); node != nullptr && IsTransformable())
        node->Transform(matrix);
}

Matrix4 MatMesh::GetMatrix() const
{
    const Transformer3D* node = GetNode();
    return node != nullptr ? node->GetMatrix() : Matrix4::Identity();
}

// ---------------------------------------------------------------------------------------------
// Geometry queries

namespace {

// The shape's vertices as GetPosition and GetRadius take them: world coordinates.
template <typename Visit>
void ForEachWorldVertex(const MatMesh& mesh, Visit visit)
{
    const Shape* shape = mesh.indexedMesh != nullptr ? mesh.indexedMesh->owner : nullptr;
    const float* positions = shape != nullptr ? shape->GetPositionData() : nullptr;
    if (positions == nullptr)
        return;
    // Positions of a shape with an owner count as world coordinates already; applying the node's
    // matrix as well would move them twice.
    const bool driven = shape->owner != nullptr;
    const Matrix4 world = driven ? Matrix4::Identity() : mesh.GetMatrix();
    // Visits all vertices of the shape, including those this mesh's index list does not use.
    for (unsigned int v = 0; v < shape->GetVertexCount(); ++v) {
        const float* p = positions + 3 * static_cast<size_t>(v);
        visit(world.TransformPoint(vec3(p[0], p[1], p[2])));
    }
}

} // namespace

// Takes the plain mean of the vertices: (0,0,0), (2,0,0) and (4,6,0) sum to (6,6,0) and give
// (2,2,0). Densely meshed areas pull it towards them. Without vertices the division by zero is
// avoided and the start value is returned.
vec3 MatMesh::GetPosition() const
{
    vec3 sum;
    int count = 0;
    ForEachWorldVertex(*this, [&](const vec3& p) {
        sum = sum + p;
        ++count;
    });
    return count > 0 ? sum * (1.f / static_cast<float>(count)) : sum;
}

void MatMesh::GetPosition(float* point) const
{
    const vec3 position = GetPosition();
    point[0] = position.x;
    point[1] = position.y;
    point[2] = position.z;
}

// Largest distance from the mean to a vertex: a sphere round GetPosition that reaches all
// vertices, though not always the smallest such sphere. It is 0 without vertices. Nothing is
// cached, so each call walks the vertices twice.
float MatMesh::GetRadius() const
{
    const vec3 centre = GetPosition();
    float radius = 0.f;
    ForEachWorldVertex(*this, [&](const vec3& p) { radius = std::max(radius, Length(p - centre)); });
    return radius;
}

// ---------------------------------------------------------------------------------------------
// Picking

void MatMesh::PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons /*buttons*/,
                         Qt::KeyboardModifiers modifiers)
{
    // Ctrl or Shift on a selected mesh takes it out of the selection; any other click selects it.
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) != 0 && IsSelected())
        Deselect();
    else
        Select();
    // Has to come after the selection change, because Deselect wipes the pick.
    RecordPick(rayOrigin, rayDirection, nullptr);
}

void MatMesh::SelectElement(Element* element)
{
    if (element != nullptr && !element->IsSelected())
        element->Select();
}

void MatMesh::DeselectElement(Element* element)
{
    if (element != nullptr && element->IsSelected())
        element->Deselect();
    // This mesh's own pick is cleared whichever element was passed, even a null one.
    pickedTriangle = -1;
    pickedVertex = -1;
}

int MatMesh::ChooseCorner(float u, float v)
{
    // The weights of the three corners add up to 1, and u and v belong to corners 1 and 2. u =
    // 0.2, v = 0.3 leave w0 = 0.5 and give corner 0; u = 0.6, v = 0.1 leave 0.3 and give corner 1.
    const float w0 = 1.f - u - v;
    if (w0 > u && w0 > v)
        return 0;
    if (u > w0 && u > v)
        return 1;
    return 2;
}

Matrix4 MatMesh::GetPickMatrix() const
{
    // Follows the rule of ForEachWorldVertex: a shape with an owner is picked in world
    // coordinates, without the node's matrix.
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    if (shape != nullptr && shape->owner != nullptr)
        return Matrix4::Identity();
    return GetMatrix();
}

void MatMesh::StorePick(int triangle, float u, float v)
{
    pickedTriangle = triangle;
    pickedVertex = -1;
    if (triangle < 0)
        return;
    pickedU = u;
    pickedV = v;
    // Must follow the assignments above, as GetPickedPoint reads the stored triangle and weights.
    pickedPoint = GetPickedPoint();
    const int corner = ChooseCorner(u, v);
    // The triangle's last entry must exist: triangle 4 uses entries 12 to 14 and needs an
    // indexCount of at least 15. With corner 1 the vertex is positionIndices[13]. If the test
    // fails, pickedVertex stays -1.
    if (indexedMesh != nullptr && indexedMesh->positionIndices != nullptr &&
        3 * static_cast<unsigned int>(triangle) + 2 < indexedMesh->indexCount)
        pickedVertex = static_cast<int>(indexedMesh->positionIndices[3 * triangle + corner]);
}

void MatMesh::RecordPick(const vec3& rayOrigin, const vec3& rayDirection, const Camera* camera)
{
    pickedTriangle = -1;
    pickedVertex = -1;
    // Triangle numbers only make sense for a plain triangle list. For other kinds the earlier pick
    // is already cleared and nothing new is stored.
    if (indexedMesh == nullptr || indexedMesh->kind != PrimitiveKind::Triangles)
        return;
    float hit[3] = {};
    const int triangle = indexedMesh->PickTriangle(rayOrigin, rayDirection, GetPickMatrix(), hit, camera);
    // On a miss triangle is -1, and StorePick then ignores the weights.
    StorePick(triangle, hit[0], hit[1]);
}

bool MatMesh::GetPickedCorners(vec3& p0, vec3& p1, vec3& p2) const
{
    // Checked at each use, because the index list may have changed since the pick. On false the
    // three output points are left untouched.
    if (pickedTriangle < 0 || indexedMesh == nullptr || indexedMesh->positionIndices == nullptr ||
        indexedMesh->positionData == nullptr ||
        3 * static_cast<unsigned int>(pickedTriangle) + 2 >= indexedMesh->indexCount)
        return false;
    const auto corner = [&](int c) {
        const float* p =
            indexedMesh->positionData + 3 * static_cast<size_t>(indexedMesh->positionIndices[3 * pickedTriangle + c]);
        return vec3(p[0], p[1], p[2]);
    };
    p0 = corner(0);
    p1 = corner(1);
    p2 = corner(2);
    return true;
}

vec3 MatMesh::GetPickedPointLocal() const
{
    vec3 p0, p1, p2;
    if (!GetPickedCorners(p0, p1, p2))
        return vec3();
    // Blends the corners by their weights. With u = v = 0.25, w0 is 0.5, and corners (0,0,0),
    // (4,0,0), (0,8,0) give (1,2,0).
    const float w0 = 1.f - pickedU - pickedV;
    vec3 local = p0 * w0 + p1 * pickedU + p2 * pickedV;
    // A button head's mesh is its style's, placed by the head's own matrix.
    const Shape* shape = indexedMesh->owner;
    Matrix4 placement;
    if (shape != nullptr && shape->GetElementPlacement(placement))
        local = placement.TransformPoint(local);
    return local;
}

// With nothing picked this still returns a point, the matrix applied to vec3(), so pickedTriangle
// is what tells whether the result means anything.
vec3 MatMesh::GetPickedPoint() const
{
    return GetPickMatrix().TransformPoint(GetPickedPointLocal());
}

vec3 MatMesh::GetPickedNormal() const
{
    vec3 p0, p1, p2;
    if (!GetPickedCorners(p0, p1, p2))
        return vec3(0.f, 1.f, 0.f);
    // The corners are transformed before the cross product, so uneven scaling needs no inverse
    // transpose matrix. The side the normal points to follows the order of the corners.
    const Matrix4 matrix = GetPickMatrix();
    p0 = matrix.TransformPoint(p0);
    p1 = matrix.TransformPoint(p1);
    p2 = matrix.TransformPoint(p2);
    vec3 normal = Cross(p1 - p0, p2 - p0);
    Normalize3(normal);
    return normal;
}

// ---------------------------------------------------------------------------------------------
// Drawing

bool MatMesh::PassesDrawType(int drawType) const
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    // Types 1 and 2 take transparent meshes, type 3 the opaque ones, and other values let all
    // through. With a material and the service present, a mesh passes either type 1 or type 3, not
    // both.
    if (drawType == 1 || drawType == 2) {
        if (material == nullptr || materials == nullptr)
            return false;
        return IsTransparentMode() || materials->IsTransparent(material);
    }
    if (drawType == 3)
        return !IsTransparentMode() &&
               !(material != nullptr && materials != nullptr && materials->IsTransparent(material));
    return true;
}

void MatMesh::Draw(int drawType, unsigned int /*polygonMode*/, bool textured, glShader* shader)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (!shown || !PassesDrawType(drawType) || material == nullptr || materials == nullptr ||
        materials->IsInvisible(material))
        return;
    // In GL selection mode this name identifies hits on the mesh.
    glLoadName(id);
    materials->Apply(material, drawMode, alpha, strengthened, textured, shader);
    // The slots serve as the list of coordinate sets per unit. Passing textured on also means that
    // a textured draw does not use the shape's quad mesh.
    if (indexedMesh != nullptr)
        indexedMesh->Draw(textured, static_cast<int>(textureSlots.size()), textureSlots.data(), shader);
}

void MatMesh::DrawSelection(int, int, int)
{
    if (!shown || !IsSelected())
        return;
    if (!vlAssert(indexedMesh != nullptr && indexedMesh->positionData != nullptr &&
                      indexedMesh->positionIndices != nullptr,
                  __FILE__, __LINE__))
        return;
    // The cloth window's edit tools show their own markers.
    static constexpr int kEditTools[] = {6, 13, 14, 15, 16};
    if (pickedTriangle < 0 ||
        std::find(std::begin(kEditTools), std::end(kEditTools), currentToolId) != std::end(kEditTools))
        return;
    // Keeps the marker's colour from leaking into later drawing.
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(0.f, 0.f, 0.8f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The local point is used because the marker is placed under the current modelview matrix,
    // which must already hold the mesh's placement.
    const vec3 local = GetPickedPointLocal();
    glTranslatef(local.x, local.y, local.z);
    if (CanCallMarkerList(SharedMarkerResources::unitSphereList)) {
        // Scaling the unit sphere by 5 gives the same radius as the gluSphere call in the other
        // branch.
        glScalef(5.f, 5.f, 5.f);
        glCallList(SharedMarkerResources::unitSphereList);
    } else {
        gluSphere(MarkerQuadric(), 5.0, 10, 10);
    }
    glPopMatrix();
    glPopAttrib();
}

void MatMesh::DrawGeometry(bool simulationTriangles)
{
    // A true argument arrives as skipQuads, so the mesh's own triangles are drawn in place of the
    // shape's quads.
    if (shown && indexedMesh != nullptr)
        indexedMesh->DrawGeometryOnly(simulationTriangles);
}

// ---------------------------------------------------------------------------------------------
// Property-page rows

QString MatMesh::GetMeshTypeName() const
{
    return indexedMesh != nullptr ? IndexedMesh::GetModeName(indexedMesh->kind) : QString();
}

QString MatMesh::GetElementCountText() const
{
    if (indexedMesh == nullptr)
        return QString();
    // 36 indices count as 12 triangles or 18 lines. Other kinds have primitives of varying length,
    // so the count cannot be had by dividing and GetPrimitiveCount supplies it.
    unsigned int count = 0;
    if (indexedMesh->kind == PrimitiveKind::Triangles)
        count = indexedMesh->indexCount / 3;
    else if (indexedMesh->kind == PrimitiveKind::Lines)
        count = indexedMesh->indexCount / 2;
    else
        count = indexedMesh->GetPrimitiveCount();
    return QString::number(count);
}

} // namespace Velira
