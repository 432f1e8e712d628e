/*
 * Moves, turns and scales fabric textures directly on the cloth in the 3D view, with a gizmo
 * anchored on a picked triangle. A press picks a handle, the ring or the cloth itself and records
 * origins, map sizes and grain angles of the shapes concerned. Moves then scale, rotate or
 * translate according to what was picked, and the release pushes the recorded values as one undo
 * step. Scale and rotation are worked out from those values, while translation advances from the
 * anchor of the last move. The snapshot vectors run in parallel and must be filled and cleared
 * together.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditTextureAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Element.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_edit_texture_action {

constexpr float kDegrees = 3.14159265358979f / 180.f;
constexpr float kLeastDrag = 0.01f; // pixels: a press and release this close is a click

// Face 0 is listed even for a shape without fabric; 1 and 2 join it only when the fabric uses its
// back or side face. Callers still have to check that a listed face has a texture.
std::vector<int> FacesInUse(const FabricShape2D& shape)
{
    std::vector<int> faces{0};
    if (shape.HasFabric() && shape.fabric->useBackFace)
        faces.push_back(1);
    if (shape.HasFabric() && shape.fabric->useSideFace)
        faces.push_back(2);
    return faces;
}

// A missing map counts as 1 by 1, so each snapshot entry has a size for all three map types and
// the vectors keep the same length.
vec2 MapSize(const FabricShape2D& shape, int face, int type)
{
    const Texture* texture = shape.FaceTexture(face, type);
    return texture != nullptr ? vec2(texture->m_Width, texture->m_Height) : vec2(1.f, 1.f);
}

void RefreshCoordinates(FabricShape2D& shape, int face)
{
    int side = face;
    shape.UpdateTextureCoordinates(side);
    shape.RefreshRenderTextureCoordinates(0);
}

// The camera looks along the negative third column of its placement, hence the sign. A column too
// short to normalise gives the x axis instead of a division by almost zero.
vec3 ViewingDirection(const Camera& camera)
{
    const vec3 back = camera.GetPlacement().GetColumn(2);
    const float length = Length(back);
    return length < 1e-5f ? vec3(1.f, 0.f, 0.f) : back * (-1.f / length);
}

vec2 BoundsCentre(FabricShape2D& shape)
{
    // The rectangle is stored in the shape, so it is brought up to date before its centre is read.
    shape.UpdateBounds();
    return shape.m_BoundingRectangle.GetCentre();
}

// A pattern piece, or a graphic printed on one.
bool OnPattern(const FabricShape2D& shape)
{
    return dynamic_cast<const Pattern*>(&shape) != nullptr || shape.isPrintTexture;
}

// The fabric is the look of a buttonhole: a buttonhole style's hole graphic wears it.
bool IsButtonHoleFabric(const Fabric* fabric)
{
    for (const ButtonHoleStyleLibrary* styles : {&Library::MasterButtonHoleStyles(), &Library::ShownButtonHoleStyles()})
        for (const ButtonHoleStyle* style : *styles)
            if (style != nullptr && style->printTexture != nullptr && style->printTexture->fabric == fabric)
                return true;
    return false;
}

// A graphic keeps no 3D mesh of its own: its vertices on the cloth are those of its overlay, which
// follows the piece it lies on. They are copied over so the graphic can be hit and measured in 3D.
void TakeGraphicMesh3D(FabricShape2D& graphic)
{
    const Shape* overlay = graphic.matShape != nullptr ? graphic.matShape->shape : nullptr;
    if (dynamic_cast<Pattern*>(&graphic) != nullptr || overlay == nullptr || overlay->GetPositionData() == nullptr)
        return;
    // The smaller of the two vertex counts bounds the copy, so neither buffer is read past its
    // end. Each vertex takes three floats: 50 vertices copy 150 values.
    const std::size_t count = std::min<std::size_t>(graphic.vertexCount, overlay->GetVertexCount());
    graphic.positions3D.assign(overlay->GetPositionData(), overlay->GetPositionData() + 3 * count);
}

} // namespace detail_edit_texture_action

using namespace detail_edit_texture_action;

AvatarWindowEditTextureAction::AvatarWindowEditTextureAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowPickingAction(camera, sceneObjects)
{}

// Gives the shape whose texture may be edited, or null. A pattern needs only a fabric; a graphic
// must also be a print texture and must not be a buttonhole or wear a buttonhole style's fabric. A
// null element comes out as null, since the casts then fail.
FabricShape2D* AvatarWindowEditTextureAction::TargetOf(Element* element)
{
    if (auto* pattern = dynamic_cast<Pattern*>(element))
        return pattern->HasFabric() ? pattern : nullptr;
    auto* graphic = dynamic_cast<FabricShape2D*>(element);
    if (graphic == nullptr) {
        // A graphic is picked through its mesh on the cloth.
        auto* mesh = dynamic_cast<PrintOverlayMatMesh*>(element);
        ClothController* cloth = Library::GetClothController();
        if (mesh == nullptr || cloth == nullptr || cloth->FindPatternOfGraphicMesh(mesh, mesh) == nullptr)
            return nullptr;
        graphic = cloth->FindPrintTextureByMesh(mesh, mesh);
    }
    if (graphic == nullptr || !graphic->isPrintTexture || !graphic->HasFabric() ||
        dynamic_cast<ButtonHole*>(graphic) != nullptr || IsButtonHoleFabric(graphic->fabric))
        return nullptr;
    return graphic;
}

// Only the front face counts here, so a shape textured on its back or side alone is not editable
// by this tool.
bool AvatarWindowEditTextureAction::HasBaseTexture(const FabricShape2D& shape)
{
    return shape.HasFabric() && shape.FaceTexture(0, Texture::kBaseTexture) != nullptr;
}

std::vector<FabricShape2D*> AvatarWindowEditTextureAction::SelectedSiblings(const FabricShape2D& shape)
{
    std::vector<FabricShape2D*> out;
    FabricShape2D::GetSelectedSiblings(shape, out);
    return out;
}

void AvatarWindowEditTextureAction::ResetState()
{
    AvatarWindowPickingAction::ResetState();
    gizmo.Reset();
    pickedHandle = -1;
}

void AvatarWindowEditTextureAction::ApplyToolDisplayMode()
{
    if (ClothController* cloth = Library::GetClothController())
        SetClothDisplayMode(cloth->displayMode);
}

void AvatarWindowEditTextureAction::SetPickCenter(const vec3& centre, const vec3& normal)
{
    // The gizmo's anchor follows the pick centre, because both dragging and drawing measure from
    // the anchor.
    AvatarWindowPickingAction::SetPickCenter(centre, normal);
    gizmo.anchor = centre;
}

vec2 AvatarWindowEditTextureAction::WindowPoint(const vec2& scenePosition) const
{
    // Flips y to count from the opposite edge: in a viewport 800 high, y 100 becomes 700. Gizmo
    // picking, rays and angles in this tool all take points in this flipped form.
    return vec2(scenePosition.x, ToolSupport::ViewportHeight(camera) - scenePosition.y);
}

void AvatarWindowEditTextureAction::DrawTextureHandlesForPicking()
{
    // The click selection of the base sees a handle as the gizmo, so that it keeps the selection.
    if (gizmo.pickedElement != nullptr && camera != nullptr)
        gizmo.Draw(true, static_cast<int>(pickWindow.x), static_cast<int>(pickWindow.y), *camera);
}

std::uint32_t AvatarWindowEditTextureAction::ResolveHandleName(std::uint32_t name, int /*x*/, int /*y*/)
{
    // Every handle and the ring answer with the gizmo's one id; any other name gives 0.
    return TextureEdit3D::IsHandle(name) || name == TextureEdit3D::kRing ? gizmo.id : 0;
}

int AvatarWindowEditTextureAction::EntryOf(const FabricShape2D* shape, int face) const
{
    for (std::size_t k = 0; k < snapshotShapes.size(); ++k)
        if (snapshotShapes[k] == shape && snapshotFaces[k] == face)
            return static_cast<int>(k);
    return -1;
}

// Records the state before the gesture, which both the moves and the undo step rely on. A handle
// press takes the shapes sharing the selected fabrics, because scaling changes a fabric wherever
// it is worn; otherwise the selected siblings are enough, since moving and turning act on
// individual shapes.
void AvatarWindowEditTextureAction::TakeSnapshot(Element* element, bool handlePress)
{
    FabricShape2D* target = TargetOf(element);
    if (target == nullptr || !HasBaseTexture(*target))
        return;
    std::vector<FabricShape2D*> shapes;
    if (handlePress)
        Library::CollectShapesSharingSelectedFabrics(target, shapes);
    else
        shapes = SelectedSiblings(*target);
    snapshotShapes.clear();
    snapshotFaces.clear();
    snapshotOrigins.clear();
    snapshotBaseSizes.clear();
    snapshotNormalSizes.clear();
    snapshotSpecularSizes.clear();
    snapshotGrainAngles.clear();
    for (FabricShape2D* shape : shapes) {
        if (shape == nullptr || !shape->HasFabric())
            continue;
        // A shape adds one entry for each textured face in use. With front and back textured it
        // gets two, carrying the same origin and grain angle but each with its own map sizes.
        for (const int face : FacesInUse(*shape)) {
            if (shape->FaceTexture(face, Texture::kBaseTexture) == nullptr)
                continue;
            snapshotShapes.push_back(shape);
            snapshotFaces.push_back(face);
            snapshotOrigins.push_back(shape->textureOrigin);
            snapshotBaseSizes.push_back(MapSize(*shape, face, Texture::kBaseTexture));
            snapshotNormalSizes.push_back(MapSize(*shape, face, Texture::kNormalMap));
            snapshotSpecularSizes.push_back(MapSize(*shape, face, Texture::kSpecularMap));
            snapshotGrainAngles.push_back(shape->grainAngle);
        }
    }
    gizmo.angleAtPress = gizmo.angle;
}

bool AvatarWindowEditTextureAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                               bool shift, bool control, int* cursorCode)
{
    pressPosition = position;
    // Set before the base handles the press, because the base's picking draws the handles at this
    // window position.
    pickWindow = WindowPoint(position);
    const bool answer =
        AvatarWindowPickingAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = 23;
    if (!IsPlainSelectInput() || ToolSupport::NavigationInput() || camera == nullptr)
        return answer;
    TexturePress(WindowPoint(position), cursorCode);
    // MouseMove and MouseRelease change the texture or record an undo step only while this is set,
    // which keeps out gestures that began as navigation or in the base.
    claimed = true;
    handled = true;
    return answer;
}

void AvatarWindowEditTextureAction::TexturePress(const vec2& window, int* cursorCode)
{
    int localCode = 23;
    int* code = cursorCode != nullptr ? cursorCode : &localCode;
    // The gizmo is tried first, so a handle or the ring wins over the cloth behind it. Any other
    // result goes on to the cloth below, and later moves then translate.
    pickedHandle = gizmo.Pick(static_cast<int>(window.x), static_cast<int>(window.y), *camera, selectionBuffer);
    if (TextureEdit3D::IsHandle(pickedHandle)) {
        TakeSnapshot(gizmo.pickedElement, true);
        *code = gizmo.GetHandleCursor(static_cast<std::uint32_t>(pickedHandle));
        return;
    }
    if (pickedHandle == TextureEdit3D::kRing) {
        TakeSnapshot(gizmo.pickedElement, false);
        // Rotation is measured against this starting angle, so the texture does not jump when the
        // ring is grabbed.
        gizmo.mouseAngleAtPress = TextureEdit3D::MouseAngle(camera->WorldToScreen(gizmo.anchor), window);
        *code = 3;
        return;
    }
    FabricShape2D* target = TargetOf(GetPickedElement());
    if (target == nullptr || Library::GetClothController() == nullptr || ToolSupport::UndoEditor() == nullptr)
        return;
    TakeSnapshot(target, false);
    if (!HasBaseTexture(*target))
        return;
    // Has to come before the triangle pick, which for a graphic needs the positions copied from
    // its overlay.
    TakeGraphicMesh3D(*target);
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, window.x, window.y, origin, direction);
    vec3 hit;
    const qint32 triangle = target->PickTriangleInView(origin, direction, hit, *camera);
    if (triangle < 0)
        return;
    // The hit carries the weights of the second and third corner, and the first gets the rest: a
    // hit of (0.2, 0.3) gives weights 0.5, 0.2 and 0.3.
    const vec3 anchor = target->GetMeshPoint3D(triangle, vec3(1.f - hit.x - hit.y, hit.x, hit.y));
    vec3 u;
    vec3 v;
    if (!target->GetTextureAxes3D(u, v, triangle))
        return;
    // The dot product is positive when the cross product of the texture axes points the way the
    // camera looks, which means the texture is seen from its back.
    gizmo.SetAnchor(anchor, u, v, Dot(ViewingDirection(*camera), Cross(u, v)), *camera);
    gizmo.pickedElement = target;
    gizmo.pickedTriangle = triangle;
    // Read again because TakeSnapshot stored the angle before the gizmo was placed here.
    gizmo.angleAtPress = gizmo.angle;
}

// Carries the anchor from the hanging cloth to the flat pattern through the picked triangle,
// giving a pivot for turning and scaling. It fails without a picked triangle, when the index lies
// outside the mesh, or when the triangle has collapsed.
bool AvatarWindowEditTextureAction::AnchorIn2D(const FabricShape2D& shape, vec2& out) const
{
    const auto t = static_cast<std::size_t>(gizmo.pickedTriangle);
    if (gizmo.pickedTriangle < 0 || 3 * t + 2 >= shape.triangles.size())
        return false;
    vec3 p[3];
    vec2 q[3];
    for (std::size_t k = 0; k < 3; ++k) {
        // Full weight on one corner makes GetMeshPoint3D return that corner's position on the
        // cloth.
        vec3 weights;
        (k == 0 ? weights.x : k == 1 ? weights.y : weights.z) = 1.f;
        p[k] = shape.GetMeshPoint3D(gizmo.pickedTriangle, weights);
        const quint32 vertex = shape.triangles[3 * t + k];
        if (vertex >= shape.positions.size())
            return false;
        q[k] = shape.positions[vertex];
    }
    // Weights of the anchor within the triangle in its own plane, whichever way the triangle hangs.
    const vec3 e1 = p[1] - p[0];
    const vec3 e2 = p[2] - p[0];
    const vec3 r = gizmo.anchor - p[0];
    const float d11 = Dot(e1, e1);
    const float d12 = Dot(e1, e2);
    const float d22 = Dot(e2, e2);
    const float det = d11 * d22 - d12 * d12;
    if (std::fabs(det) < 1e-12f)
        return false;
    // Solves for the weights along the two edges. With e1 = (2,0,0), e2 = (0,4,0) and r = (1,1,0),
    // the dots are 4, 0 and 16 and det is 64, so w1 = 32/64 = 0.5, w2 = 16/64 = 0.25 and the first
    // corner gets 0.25. The weights are not clamped, so an anchor dragged beyond the triangle is
    // still mapped by extending it.
    const float w1 = (d22 * Dot(r, e1) - d12 * Dot(r, e2)) / det;
    const float w2 = (d11 * Dot(r, e2) - d12 * Dot(r, e1)) / det;
    out = q[0] * (1.f - w1 - w2) + q[1] * w1 + q[2] * w2;
    return true;
}

bool AvatarWindowEditTextureAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    int localCode = 23;
    int* code = cursorCode != nullptr ? cursorCode : &localCode;
    *code = 23;
    if (camera == nullptr) {
        handled = true;
        return answer;
    }
    const vec2 window = WindowPoint(position);
    ClothController* cloth = Library::GetClothController();
    // Without a plain select drag nothing is edited; the gizmo is only probed, so that the cursor
    // shows what lies under the pointer.
    if (!IsPlainSelectInput() || ToolSupport::NavigationInput()) {
        if (gizmo.pickedElement != nullptr && cloth != nullptr) {
            const std::int64_t name =
                gizmo.Pick(static_cast<int>(window.x), static_cast<int>(window.y), *camera, selectionBuffer);
            if (name >= 0) {
                *code = TextureEdit3D::IsHandle(name)  ? gizmo.GetHandleCursor(static_cast<std::uint32_t>(name))
                        : name == TextureEdit3D::kRing ? 3
                                                       : 23;
                pickedHandle = name;
                handled = true;
                return true;
            }
        }
        handled = true;
        return answer;
    }
    FabricShape2D* target = TargetOf(GetPickedElement());
    // Only a gesture this tool began at a press on a placed gizmo moves the texture.
    if (cloth == nullptr || target == nullptr || !HasBaseTexture(*target) || !claimed ||
        gizmo.pickedElement == nullptr || snapshotShapes.empty()) {
        handled = true;
        return answer;
    }
    if (TextureEdit3D::IsHandle(pickedHandle)) {
        // The drag factors are updated first, because ApplyScale reads them for each fabric worn
        // by the selected shapes.
        gizmo.DragScale(static_cast<std::uint32_t>(pickedHandle), window, *camera);
        std::vector<Fabric*> fabrics;
        Library::CollectFabricsOfShapes(SelectedSiblings(*target), fabrics);
        for (Fabric* fabric : fabrics)
            ApplyScale(fabric);
        *code = gizmo.GetHandleCursor(static_cast<std::uint32_t>(pickedHandle));
    } else if (pickedHandle == TextureEdit3D::kRing) {
        Rotate(*target, window);
        *code = 3;
    } else if (!Translate(*target, window)) {
        return false;
    }
    handled = true;
    return true;
}

void AvatarWindowEditTextureAction::Rotate(FabricShape2D& target, const vec2& window)
{
    // Angles are measured about the anchor on the screen, so the gizmo follows the pointer from any
    // side; a texture seen from its back turns the other way in its own frame.
    const float turn = TextureEdit3D::MouseAngle(camera->WorldToScreen(gizmo.anchor), window) - gizmo.mouseAngleAtPress;
    gizmo.angle = gizmo.angleAtPress + turn;
    const float grainTurn = gizmo.facing > 0.f ? -turn : turn;
    for (FabricShape2D* shape : SelectedSiblings(target)) {
        if (!OnPattern(*shape) || !HasBaseTexture(*shape))
            continue;
        // The front face's entry holds the starting grain angle; a shape that was not recorded at
        // the press is skipped.
        const int entry = EntryOf(shape, 0);
        if (entry < 0)
            continue;
        vec2 pivot;
        const bool picked = shape == gizmo.pickedElement;
        // The picked shape turns about the anchor under the gizmo. The others, and a picked shape
        // whose anchor cannot be mapped, turn about the centre of their bounds.
        if (!picked || !AnchorIn2D(*shape, pivot))
            pivot = BoundsCentre(*shape);
        const float wanted = snapshotGrainAngles[static_cast<std::size_t>(entry)] + grainTurn;
        // RotateGrain gets only what is still missing. From a start of 30 degrees with a turn of
        // 20 and a present angle of 45, wanted is 50 and the step is 5; seen from the back, wanted
        // is 10 and the step is -35.
        shape->RotateGrain(wanted - shape->grainAngle, pivot);
        if (picked) {
            vec3 u;
            vec3 v;
            // Turning the grain changes the texture's directions on the cloth, so the gizmo takes
            // the new axes for its next use.
            if (shape->GetTextureAxes3D(u, v, gizmo.pickedTriangle)) {
                gizmo.uAxis = u;
                gizmo.vAxis = v;
            }
        }
        RefreshCoordinates(*shape, 0);
    }
}

// Moves the texture by the pointer's step in the plane through the anchor spanned by the texture
// axes. It returns false, changing nothing, when the view ray runs almost parallel to that plane,
// where the crossing point would shoot far away.
bool AvatarWindowEditTextureAction::Translate(FabricShape2D& target, const vec2& window)
{
    const vec3 n = Normalized3(Cross(gizmo.uAxis, gizmo.vAxis));
    vec3 eye;
    vec3 direction;
    MouseRay(*camera, window.x, window.y, eye, direction);
    const float along = Dot(direction, n);
    if (std::fabs(along) < 1e-5f)
        return false;
    // Where the ray meets the plane. With the eye at (0,0,10), looking along (0,0,-1), the anchor
    // at the origin and n = (0,0,1), along is -1 and the quotient -10, so h is the origin.
    const vec3 h = eye - direction * (Dot(eye - gizmo.anchor, n) / along);
    float u = Dot(h - gizmo.anchor, gizmo.uAxis);
    float v = Dot(h - gizmo.anchor, gizmo.vAxis);
    // The step is measured along the texture axes, so it is turned by the target's grain angle; at
    // 90 degrees a step of (1, 0) becomes (0, 1). Each shape's own global rotation is applied in
    // the loop.
    const float theta = target.grainAngle * kDegrees;
    const float turnedU = u * std::cos(theta) - v * std::sin(theta);
    const float turnedV = u * std::sin(theta) + v * std::cos(theta);
    u = turnedU;
    v = turnedV;
    // Moving the anchor makes the next call measure only the new step; u and v must be taken
    // before this, or they would be zero.
    gizmo.anchor = h;
    for (FabricShape2D* shape : SelectedSiblings(target)) {
        if (!HasBaseTexture(*shape))
            continue;
        const float phi = shape->GetGlobalRotationAngle() * kDegrees;
        const vec2 offset(u * std::cos(phi) - v * std::sin(phi), u * std::sin(phi) + v * std::cos(phi));
        shape->MoveTextureOrigin(offset, 0);
        RefreshCoordinates(*shape, 0);
    }
    return true;
}

// Resizes the fabric's maps through one of its shapes, then adjusts the texture origin of the
// rest. The picked shape is preferred, otherwise the first candidate serves; curved patterns and
// shapes off the patterns cannot be chosen.
void AvatarWindowEditTextureAction::ApplyScale(Fabric* fabric)
{
    std::vector<FabricShape2D*> shapes;
    Library::CollectShapesUsingFabrics({fabric}, shapes);
    std::vector<FabricShape2D*> candidates;
    for (FabricShape2D* shape : shapes) {
        if (OnPattern(*shape) && dynamic_cast<CurvedPattern*>(shape) == nullptr && HasBaseTexture(*shape))
            candidates.push_back(shape);
    }
    if (candidates.empty())
        return;
    auto scaled = std::find(candidates.begin(), candidates.end(), gizmo.pickedElement);
    vec2 pivot;
    if (scaled == candidates.end() || !AnchorIn2D(**scaled, pivot)) {
        if (scaled == candidates.end())
            scaled = candidates.begin();
        pivot = BoundsCentre(**scaled);
    }
    FabricShape2D& shape = **scaled;
    int entry = EntryOf(&shape, 0);
    if (entry < 0)
        entry = 0;
    const auto k = static_cast<std::size_t>(entry);
    if (k >= snapshotBaseSizes.size())
        return;
    vec2 baseDelta;
    const std::pair<int, const std::vector<vec2>*> maps[] = {{Texture::kBaseTexture, &snapshotBaseSizes},
                                                             {Texture::kNormalMap, &snapshotNormalSizes},
                                                             {Texture::kSpecularMap, &snapshotSpecularSizes}};
    for (const auto& [mapType, starts] : maps) {
        const vec2 start = (*starts)[k];
        // The goal is the size at the press times the drag factor, and the delta is what separates
        // it from the present size. Starting at 100 with a factor of 1.5 and now at 120, the goal
        // is 150 and the delta 30, so repeated moves do not compound.
        const vec2 delta = vec2(start.x * gizmo.dragScale.x, start.y * gizmo.dragScale.y) - MapSize(shape, 0, mapType);
        if (mapType == Texture::kBaseTexture)
            baseDelta = delta;
        shape.ResizeTexture(delta, pivot, mapType);
    }
    RefreshCoordinates(shape, 0);
    // The fabric's other pieces keep their texture where it is about their own middle.
    for (FabricShape2D* other : shapes) {
        if (other == &shape || !other->HasFabric())
            continue;
        // This runs over all shapes with the fabric, including those left out of the candidates,
        // because the new size shows on them too.
        other->ScaleTextureOriginAbout(baseDelta, BoundsCentre(*other));
        RefreshCoordinates(*other, 0);
    }
}

bool AvatarWindowEditTextureAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = 23;
    Element* element = GetPickedElement();
    if (!IsPlainSelectInput() || element == nullptr)
        return false;
    FabricShape2D* target = TargetOf(element);
    if (target == nullptr)
        return true;
    if (Length(position - pressPosition) <= kLeastDrag)
        return true;
    Editor2D* editor = ToolSupport::UndoEditor();
    if (!HasBaseTexture(*target) || snapshotShapes.empty() || editor == nullptr || !claimed)
        return true;
    // The moves refreshed only face 0, so the back and side faces recorded at the press catch up
    // here.
    for (std::size_t k = 0; k < snapshotShapes.size(); ++k)
        RefreshCoordinates(*snapshotShapes[k], snapshotFaces[k]);
    // The undo step receives the values from before the drag; the shapes already carry the new
    // ones. The vectors must match entry by entry.
    editor->PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(
        editor, snapshotShapes, snapshotOrigins, snapshotBaseSizes, snapshotGrainAngles, snapshotFaces,
        snapshotNormalSizes, snapshotSpecularSizes));
    return true;
}

void AvatarWindowEditTextureAction::DrawOverlay()
{
    // The selected pieces show their outline and tint on the cloth, as under the other 3D tools.
    if (ClothController* cloth = Library::GetClothController()) {
        // Saves the lighting and depth settings changed below, and the matching pop gives them
        // back to later drawing.
        glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        // The tint lies on the cloth's own surface, so fragments of equal depth have to pass.
        glDepthFunc(GL_LEQUAL);
        for (const Pattern* pattern : cloth->patterns)
            if (pattern != nullptr)
                pattern->DrawSelectionOnMesh(false, true);
        glPopAttrib();
    }
    if (camera == nullptr || gizmo.pickedElement == nullptr)
        return;
    // The gizmo keeps its place when the selection changes, but it is drawn only while the picked
    // element is selected and its target has a base texture.
    Element* element = GetPickedElement();
    FabricShape2D* target = TargetOf(element);
    if (target == nullptr || element == nullptr || !element->IsSelected() || !HasBaseTexture(*target))
        return;
    gizmo.Draw(false, 0, 0, *camera);
}

} // namespace Velira
