#include <GL/glew.h>

#include "engine/core/Services.h"
#include "engine/scene/shape/MatShape.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Matrix.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/shape/IMatMeshMaterials.h"
#include "engine/scene/shape/PatternMatMesh.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/RenderItemLists.h"
#include "engine/scene/shape/Shape.h"

namespace Velira {

MatShape::MatShape()
{
    type = ElementType::MatShape;
    name = QStringLiteral("Shape");
    defaultName = name;
}

MatShape::MatShape(Shape* drawn, const std::vector<Material*>& materials) : MatShape()
{
    if (!vlAssert(drawn != nullptr, __FILE__, __LINE__))
        return;
    const std::size_t meshCount = drawn->meshes.size();
    vlAssert(materials.empty() || materials.size() == meshCount, __FILE__, __LINE__);
    shape = drawn;
    ++drawn->referCount;
    referencedShape = drawn;
    const bool pattern = drawn->GetPatternElement() != nullptr;
    const bool band = !pattern && drawn->IsThickRegionShape();
    const bool overlay = !pattern && (band || drawn->GetGraphicElement() != nullptr);
    const bool buttonhole = overlay && drawn->IsButtonholeShape();
    for (std::size_t i = 0; i < meshCount; ++i) {
        Material* material = i < materials.size() ? materials[i] : nullptr;
        IndexedMesh* mesh = drawn->meshes[i];
        if (pattern) {
            matMeshes.push_back(new PatternMatMesh(this, mesh, material));
        } else if (overlay) {
            auto* onPiece = new PrintOverlayMatMesh(this, mesh, material);
            onPiece->isButtonhole = buttonhole;
            onPiece->hasThickRegion = band;
            matMeshes.push_back(onPiece);
        } else {
            matMeshes.push_back(new MatMesh(this, mesh, material));
        }
    }
}

MatShape::MatShape(const StlModel& stlModel) : MatShape()
{
    AdoptOwnShape(std::make_unique<Shape>(stlModel));
}

MatShape::MatShape(const ObjModel& objModel, bool compact) : MatShape()
{
    AdoptOwnShape(std::make_unique<Shape>(objModel, compact));
}

void MatShape::AdoptOwnShape(std::unique_ptr<Shape> built)
{
    ownedShape = std::move(built);
    shape = ownedShape.get();
    ++shape->referCount;
    referencedShape = shape;
    for (IndexedMesh* mesh : shape->meshes)
        matMeshes.push_back(new MatMesh(this, mesh, nullptr));
}

MatShape::~MatShape()
{
    matMeshes.Clear();
    if (referencedShape != nullptr)
        referencedShape->MinusRefer();
    referencedShape = nullptr;
    ownedShape.reset();
}

MatMesh* MatShape::GetMatMesh(int index)
{
    if (matMeshes.empty())
        return nullptr;
    // A shape of one mesh draws every face with it, and a graphic's or band's overlay is the one
    // mesh that stands for all of its sides.
    if (matMeshes.size() == 1 || (IsClothShape() && dynamic_cast<PrintOverlayMatMesh*>(matMeshes[0]) != nullptr))
        return matMeshes[0];
    if (index < 0 || static_cast<std::size_t>(index) >= matMeshes.size())
        return nullptr;
    return matMeshes[static_cast<std::size_t>(index)];
}

bool MatShape::IsClothShape() const
{
    const MatMesh* first = matMeshes.empty() ? nullptr : matMeshes[0];
    const Shape* drawn = first != nullptr && first->indexedMesh != nullptr ? first->indexedMesh->owner : nullptr;
    return drawn != nullptr && drawn->owner != nullptr && drawn->owner->type == ElementType::ClothController;
}

bool MatShape::HasTwoSidedMaterials() const
{
    Element* pattern = shape != nullptr ? shape->GetPatternElement() : nullptr;
    if (pattern == nullptr || shape->owner == nullptr || shape->owner->type != ElementType::ClothController ||
        shape->GetClothDisplayMode() != 1)
        return false;
    // A pattern answers a missing back material with its front one.
    const Material* back = pattern->GetMaterial(1);
    return back != nullptr && back != pattern->GetMaterial(0);
}

int MatShape::GetMeshDrawMode() const
{
    return !matMeshes.empty() && matMeshes[0] != nullptr ? matMeshes[0]->drawMode : 0;
}

void MatShape::SetMeshAlpha(float alpha)
{
    for (MatMesh* mesh : matMeshes)
        if (mesh != nullptr)
            mesh->alpha = alpha;
}

Element* MatShape::FindById(quint32 elementId)
{
    if (elementId == id)
        return this;
    for (MatMesh* mesh : matMeshes)
        if (Element* found = mesh != nullptr ? mesh->FindById(elementId) : nullptr)
            return found;
    return nullptr;
}

void MatShape::CollectRenderData(RenderItemLists* renderer)
{
    if (renderer == nullptr || !Drawn())
        return;
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    for (MatMesh* mesh : matMeshes) {
        if (mesh == nullptr || !vlAssert(mesh->material != nullptr, __FILE__, __LINE__))
            continue;
        const RenderItem item{mesh, polygonMode, static_cast<unsigned char>(textured ? 1 : 0)};
        if (mesh->GetRenderableKind() == IRenderableObject::PatternMesh)
            renderer->stitchList.push_back(item);
        const bool transparent =
            mesh->IsTransparentMode() || (materials != nullptr && materials->IsTransparent(mesh->material));
        (transparent ? renderer->transparentList : renderer->opaqueList).push_back(item);
    }
}

bool MatShape::PushWorldPositions() const
{
    if (shape == nullptr || shape->owner == nullptr)
        return false;
    const auto* node = dynamic_cast<const Transformer3D*>(parent);
    if (!vlAssert(node != nullptr, __FILE__, __LINE__))
        return false;
    const Matrix4 inverse = Matrix4Inverse(node->GetMatrix());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(inverse.m);
    return true;
}

void MatShape::DrawByType(int drawType, glShader* shader)
{
    if (!Drawn() || polygonMode == 0 || shape == nullptr)
        return;
    if (drawType == 5) {
        if (shader != nullptr)
            DrawStitchPass(shader);
        return;
    }
    const auto* overlay = matMeshes.empty() ? nullptr : dynamic_cast<const PrintOverlayMatMesh*>(matMeshes[0]);
    // What lies on a piece casts no shadow of its own, and the plain colours of the monochrome
    // display show the pieces alone.
    if (overlay != nullptr &&
        (drawType == 4 || shape->GetClothDisplayMode() == 2 || (overlay->isButtonhole && shape->AreButtonsHidden())))
        return;
    const bool pushed = PushWorldPositions();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (overlay != nullptr) {
        // A band of stitches lies over the graphics of its piece.
        const bool band = overlay->hasThickRegion;
        if (shader != nullptr) {
            SetPositionOffset(shader, polygonOffsetBias + (band ? 1.5f : 1.f));
        } else {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-2.5f, band ? -10.5f : -10.f);
        }
        // A graphic or band shows on its faces; in the thick display the cloth volume hides its
        // back faces. A band keeps the side it was built with: its region may be gone by now.
        if (band || shape->GetGraphicElement() != nullptr) {
            const bool thick = IsClothShape() && shape->GetClothDisplayMode() == 0;
            const int face = band ? shape->GetThickRegionSide() : shape->GetGraphicFace();
            if (thick || face != 0) {
                glEnable(GL_CULL_FACE);
                glCullFace(thick || face == 1 ? GL_BACK : GL_FRONT);
            }
        }
        glPolygonMode(GL_FRONT_AND_BACK, polygonMode);
    } else if (polygonMode == GL_FILL) {
        // A cloth with its back layer is a closed volume: the faces turned away from the viewer
        // (the inside of either layer) stay hidden, so that the layer behind never shows through
        // the one in front where the two lie close together.
        if (IsClothShape() && shape->HasBackLayer()) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else if (IsClothShape() && !shape->HasBackLayer()) {
        // Lines or points of a single layer of cloth: both of its sides are the piece, and a piece
        // seen from behind would vanish with its back faces culled.
        glPolygonMode(GL_FRONT_AND_BACK, polygonMode);
    } else {
        // A closed surface (a body, a cloth with its back layer) shows the side facing the camera.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glPolygonMode(GL_FRONT, polygonMode);
    }
    const bool twoSided = HasTwoSidedMaterials();
    Element* pattern = twoSided ? shape->GetPatternElement() : nullptr;
    for (MatMesh* mesh : matMeshes) {
        if (mesh == nullptr)
            continue;
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        if (twoSided && drawType == 3) {
            // Front faces with the front material, then back faces with the back one; the mesh
            // keeps its front material.
            glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            mesh->Draw(drawType, polygonMode, textured, shader);
            glCullFace(GL_FRONT);
            mesh->SetMaterial(pattern->GetMaterial(1));
            mesh->Draw(drawType, polygonMode, textured, shader);
            mesh->SetMaterial(pattern->GetMaterial(0));
            glPopAttrib();
        } else {
            if (twoSided && (drawType == 1 || drawType == 2))
                mesh->SetMaterial(pattern->GetMaterial(drawType == 1 ? 1 : 0));
            mesh->Draw(drawType, polygonMode, textured, shader);
        }
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    if (overlay != nullptr && shader != nullptr)
        SetPositionOffset(shader, 0.f);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopClientAttrib();
    glPopAttrib();
    if (pushed)
        glPopMatrix();
}

void MatShape::DrawStitchPass(glShader* shader)
{
    if (shader == nullptr || !IsClothShape())
        return;
    const bool pushed = PushWorldPositions();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, polygonMode);
    shape->CopyVertices(3, 4, 0, static_cast<int>(shape->GetVertexCount()), shape->GetPositionData());
    glEnableClientState(GL_VERTEX_ARRAY);
    for (MatMesh* mesh : matMeshes)
        if (auto* pattern = dynamic_cast<PatternMatMesh*>(mesh))
            pattern->DrawStitchPass(polygonMode, textured, shader);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopClientAttrib();
    glPopAttrib();
    if (pushed)
        glPopMatrix();
}

void MatShape::DrawAlternate(int /*mode*/, bool pickNames)
{
    if (!Drawn() || !vlAssert(shape != nullptr, __FILE__, __LINE__))
        return;
    // The picking pass sets up its own matrices.
    const bool pushed = !pickNames && PushWorldPositions();
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    shape->CopyVertices(3, 4, 0, static_cast<int>(shape->GetVertexCount()), shape->GetPositionData());
    shape->CopyNormals(4, 0, static_cast<int>(shape->GetNormalCount()), shape->GetNormalData());
    glEnableClientState(GL_VERTEX_ARRAY);
    if (shape->GetNormalData() != nullptr)
        glEnableClientState(GL_NORMAL_ARRAY);
    shape->UploadColors();
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    for (MatMesh* mesh : matMeshes) {
        if (!vlAssert(mesh != nullptr && mesh->material != nullptr, __FILE__, __LINE__))
            continue;
        // A see-through mesh (the X-ray avatar) lets the picks reach what lies inside it, but it
        // still has its outline wherever it is drawn flat, like the 2D window's silhouette.
        if ((materials != nullptr && materials->IsInvisible(mesh->material)) || (pickNames && mesh->drawMode == 2))
            continue;
        glLoadName(mesh->id);
        mesh->DrawGeometry(pickNames);
    }
    glPopClientAttrib();
    if (pushed)
        glPopMatrix();
}

void MatShape::DrawHighlight(const vec4& colour)
{
    glPushAttrib(0xFFFFF);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.6f, -11.f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const auto* node = dynamic_cast<const Transformer3D*>(parent);
    const Matrix4 world = node != nullptr ? node->GetMatrix() : Matrix4::Identity();
    glMultMatrixf(world.m);
    glCullFace(GL_FRONT);
    DrawAlternate(0, false);
    glCullFace(GL_BACK);
    DrawAlternate(0, false);
    glPopMatrix();
    glPopAttrib();
}

void MatShape::DrawShaded(const Matrix4& matrix)
{
    glPushAttrib(0xFFFFF);
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const float direction[] = {0.f, 0.f, 1.f, 0.f};
    const float light[] = {0.5f, 0.5f, 0.5f, 1.f};
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light);
    glLightfv(GL_LIGHT0, GL_SPECULAR, light);
    glPopMatrix();
    const float ambient[] = {0.3f, 0.3f, 0.3f, 1.f};
    const float diffuse[] = {0.7f, 0.7f, 0.7f, 1.f};
    const float none[] = {0.f, 0.f, 0.f, 0.f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.f);
    glPushMatrix();
    glMultMatrixf(matrix.m);
    // The shape's own meshes: the material meshes of a cloth piece hold no geometry of their own.
    if (shape != nullptr && shape->GetPositionData() != nullptr) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        shape->CopyVertices(3, 4, 0, static_cast<int>(shape->GetVertexCount()), shape->GetPositionData());
        glEnableClientState(GL_VERTEX_ARRAY);
        // Lit by the shape's own normals, so that the preview shows the form of what it stands for.
        if (shape->GetNormalData() != nullptr) {
            shape->CopyNormals(4, 0, static_cast<int>(shape->GetNormalCount()), shape->GetNormalData());
            glEnableClientState(GL_NORMAL_ARRAY);
        } else {
            glNormal3f(0.f, 0.f, 1.f);
        }
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glDisable(GL_CULL_FACE);
        for (IndexedMesh* mesh : shape->meshes) {
            if (mesh != nullptr)
                mesh->DrawGeometryOnly(false);
        }
        glPopClientAttrib();
    }
    glPopMatrix();
    glPopAttrib();
}

void MatShape::Draw(bool /*cartoon*/, const Matrix4& /*viewMatrix*/, bool /*hasProgram*/)
{
    if (!Drawn())
        return;
    const bool pushed = PushWorldPositions();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_POLYGON_OFFSET_POINT);
    glPolygonOffset(-2.5f, -10.f);
    glLineWidth(2.f);
    glPointSize(4.f);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    for (MatMesh* mesh : matMeshes)
        if (mesh != nullptr)
            mesh->DrawSelection(0, 0, 0);
    glPopAttrib();
    if (pushed)
        glPopMatrix();
}

} // namespace Velira
