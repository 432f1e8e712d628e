// GLEW first: it refuses to follow gl.h.
#include <GL/glew.h>

#include "engine/view/AvatarWindowPickingBase.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/wind/WindController.h"

#include <limits>

namespace Velira {

namespace {

vec3 VertexPosition(const Pattern& pattern, std::size_t vertex)
{
    if (3 * vertex + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * vertex], pattern.positions3D[3 * vertex + 1], pattern.positions3D[3 * vertex + 2]};
}

bool IsHandleName(std::uint32_t name)
{
    return name >= AvatarWindowPickingBase::kFirstHandleName && name <= AvatarWindowPickingBase::kLastHandleName;
}

// The pattern's 3D triangles, named by the pattern's id.
void DrawPatternMesh(const Pattern& pattern)
{
    glLoadName(pattern.id);
    glBegin(GL_TRIANGLES);
    const auto& indices = pattern.triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const vec3 p = VertexPosition(pattern, indices[i + static_cast<std::size_t>(k)]);
            glVertex3f(p.x, p.y, p.z);
        }
    }
    glEnd();
}

// The triangle of the pattern's 3D mesh that the ray hits first, with its weights (1 - u - v, u, v);
// -1 for none.
int IntersectPattern(const Pattern& pattern, const vec3& origin, const vec3& direction, vec3& weights)
{
    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    const auto& indices = pattern.triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const vec3 a = VertexPosition(pattern, indices[i]);
        const vec3 b = VertexPosition(pattern, indices[i + 1]);
        const vec3 c = VertexPosition(pattern, indices[i + 2]);
        vec3 hit; // u, v, distance along the ray
        if (!IntersectRayTriangle(a, b, c, origin, direction, hit) || hit.z < 0.f || hit.z >= nearest)
            continue;
        nearest = hit.z;
        best = static_cast<int>(i / 3);
        weights = vec3(1.f - hit.x - hit.y, hit.x, hit.y);
    }
    return best;
}

bool IsPrintTextureName(std::uint32_t name, bool buttonholesOnly)
{
    ClothController* cloth = Library::GetClothController();
    auto* mesh = dynamic_cast<MatMesh*>(ElementIdMap::Find(name));
    if (cloth == nullptr || mesh == nullptr)
        return false;
    FabricShape2D* print = cloth->FindPrintTextureByMesh(mesh, mesh);
    if (print == nullptr)
        return false;
    return !buttonholesOnly || dynamic_cast<ButtonHole*>(print) != nullptr;
}

} // namespace

Element* AvatarWindowPickingBase::GetPickedElement() const
{
    return pickedId != 0 ? ElementIdMap::Find(pickedId) : nullptr;
}

void AvatarWindowPickingBase::MouseRay(const Camera& camera, float x, float y, vec3& origin, vec3& direction)
{
    origin = camera.GetEye();
    const float halfW = static_cast<float>(camera.viewportWidth) * 0.5f;
    const float halfH = static_cast<float>(camera.viewportHeight) * 0.5f;
    const vec2 n((x - (static_cast<float>(camera.viewportX) + halfW)) / halfW,
                 (y - (static_cast<float>(camera.viewportY) + halfH)) / halfH);
    direction = camera.ScreenToWorld(n) - origin;
    Normalize3(direction);
}

std::int64_t AvatarWindowPickingBase::ResolveHit(int hitCount, const std::uint32_t* buffer)
{
    const int toolId = MatMesh::currentToolId;
    std::int64_t best = -1;
    std::uint32_t bestDepth = std::numeric_limits<std::uint32_t>::max();
    bool haveBest = false;
    for (int i = 0; i < hitCount; ++i) {
        const std::uint32_t* record = buffer + 4 * i;
        const std::uint32_t depth = record[1];
        const std::uint32_t name = record[3];
        if (toolId == 6 && IsPrintTextureName(name, false))
            return name;
        if (toolId == 25 || toolId == 26) {
            const bool candidate = IsHandleName(name) || IsPrintTextureName(name, true) ||
                                   dynamic_cast<ButtonHead*>(ElementIdMap::Find(name)) != nullptr;
            if (!candidate)
                continue;
        }
        if (!haveBest || depth < bestDepth) {
            haveBest = true;
            bestDepth = depth;
            best = name;
        }
    }
    return best;
}

int AvatarWindowPickingBase::PickDraw(int x, int y, int mask, bool /*pushAvatarsBack*/, bool pushPatternsBack,
                                      bool skipSelected, float pickWidth, float pickHeight, Camera& camera)
{
    camera.BeginPickSelection(x, y, static_cast<int>(pickWidth), static_cast<int>(pickHeight), selectionBuffer);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_VIEWPORT_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    ClothController* cloth = Library::GetClothController();
    if ((mask & PickPatterns) != 0 && cloth != nullptr) {
        if (pushPatternsBack)
            glDepthRange(0.1, 1.0);
        const int toolId = MatMesh::currentToolId;
        for (const Pattern* pattern : cloth->patterns) {
            if (pattern == nullptr || dynamic_cast<const PipingPattern*>(pattern) != nullptr)
                continue;
            if (skipSelected && pattern->IsSelected())
                continue;
            if (dynamic_cast<const ButtonHead*>(pattern) != nullptr && toolId != 0 && toolId != 25 && toolId != 26)
                continue;
            DrawPatternMesh(*pattern);
        }
        glDepthRange(0.0, 1.0);
    }
    if ((mask & PickPipings) != 0 && cloth != nullptr) {
        for (const Pattern* pattern : cloth->patterns)
            if (dynamic_cast<const PipingPattern*>(pattern) != nullptr)
                DrawPatternMesh(*pattern);
    }
    if ((mask & PickSceneObjects) != 0) {
        if (WindController* wind = Library::GetWindController())
            wind->DrawAlternate(0, true);
        if (sceneObjects != nullptr) {
            for (Transformer3D* object : *sceneObjects)
                if (object != nullptr && (object->type == 13 || object->type == 14))
                    object->DrawAlternate(0, true);
        }
    }
    if ((mask & (PickGizmo | PickNewGizmo)) != 0)
        DrawGizmoForPicking(x, y);
    if ((mask & PickPins) != 0 && cloth != nullptr)
        cloth->DrawPins(cloth->patterns);
    DrawPickExtras();
    glPopAttrib();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    const int hits = glRenderMode(GL_RENDER);
    return hits > 0 ? hits : 0;
}

Element* AvatarWindowPickingBase::PickElement(const vec2& position, int mask, bool pushAvatarsBack,
                                              bool pushPatternsBack, bool skipSelected, float pickWidth,
                                              float pickHeight, Camera* camera)
{
    if (camera == nullptr)
        return nullptr;
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(static_cast<float>(camera->viewportHeight) - position.y);
    const int hits =
        PickDraw(x, y, mask, pushAvatarsBack, pushPatternsBack, skipSelected, pickWidth, pickHeight, *camera);
    if (hits == 0)
        return nullptr;
    const std::int64_t name = ResolveHit(hits, selectionBuffer.data());
    if (name < 0)
        return nullptr;
    Element* element = ElementIdMap::Find(static_cast<std::uint32_t>(name));
    if (element == nullptr) {
        const std::uint32_t id = ResolveHandleName(static_cast<std::uint32_t>(name), x, y);
        element = id != 0 ? ElementIdMap::Find(id) : nullptr;
        if (element == nullptr)
            return nullptr;
    }
    if (dynamic_cast<ButtonHead*>(element) != nullptr)
        return element;
    auto* pattern = dynamic_cast<Pattern*>(element);
    if (pattern == nullptr || MatMesh::currentToolId == 36)
        return element;
    if (dynamic_cast<PipingPattern*>(pattern) != nullptr) {
        const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
        return editor != nullptr ? editor->FindPipingOfStrip(pattern) : nullptr;
    }
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, static_cast<float>(x), static_cast<float>(y), origin, direction);
    vec3 weights;
    const int triangle = IntersectPattern(*pattern, origin, direction, weights);
    if (triangle >= 0) {
        const int corner = MatMesh::ChooseCorner(weights.y, weights.z);
        const auto vertex = static_cast<qint32>(
            pattern->triangles[3 * static_cast<std::size_t>(triangle) + static_cast<std::size_t>(corner)]);
        if (Pin* pin = pattern->FindPinAtVertex(vertex))
            return pin;
    }
    return pattern;
}

Pattern* AvatarWindowPickingBase::PickPatternTriangle(const vec2& position, bool skipSelected, int& triangle,
                                                      vec3& weights, Camera* camera)
{
    triangle = -1;
    if (camera == nullptr)
        return nullptr;
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(static_cast<float>(camera->viewportHeight) - position.y);
    const int hits = PickDraw(x, y, PickPatterns | PickAvatars, false, false, skipSelected, 12.f, 12.f, *camera);
    const std::int64_t name = hits > 0 ? ResolveHit(hits, selectionBuffer.data()) : -1;
    auto* pattern = name >= 0 ? dynamic_cast<Pattern*>(ElementIdMap::Find(static_cast<std::uint32_t>(name))) : nullptr;
    if (pattern == nullptr)
        return nullptr;
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, static_cast<float>(x), static_cast<float>(y), origin, direction);
    triangle = IntersectPattern(*pattern, origin, direction, weights);
    return triangle >= 0 ? pattern : nullptr;
}

void AvatarWindowPickingBase::UpdatePickCenter(Element* element)
{
    pickCenter = vec3();
    pickNormal = vec3(0.f, 0.f, 1.f);
    if (MatMesh::currentToolId == 6)
        return;
    if (element == nullptr)
        element = GetPickedElement();
    if (element == nullptr)
        return;
    if (ClothController* cloth = Library::GetClothController()) {
        if (auto* pattern = dynamic_cast<Pattern*>(element)) {
            if (cloth->pickedPattern >= 0 && cloth->pickedVertex >= 0) {
                if (const Pattern* picked = cloth->PatternAtIndex(cloth->pickedPattern)) {
                    std::vector<vec3> normals;
                    picked->ComputeVertexNormals(normals);
                    const auto vertex = static_cast<std::size_t>(cloth->pickedVertex);
                    SetPickCenter(VertexPosition(*picked, vertex),
                                  vertex < normals.size() ? normals[vertex] : vec3(0.f, 0.f, 1.f));
                }
            }
            (void)pattern;
            return;
        }
        if (auto* pin = dynamic_cast<Pin*>(element)) {
            if (const Pattern* pattern = pin->FindPattern())
                SetPickCenter(VertexPosition(*pattern, static_cast<std::size_t>(pin->vertexIndex)),
                              vec3(0.f, 0.f, 1.f));
            return;
        }
    }
    if (auto* mesh = dynamic_cast<MatMesh*>(element)) {
        SetPickCenter(mesh->GetPosition(), mesh->GetPickedNormal());
        return;
    }
    std::vector<Element*> parts;
    element->GetSelectedSubElements(parts);
    if (parts.empty())
        return;
    vec3 sum;
    for (const Element* part : parts)
        sum += part->GetPosition();
    pickCenter = sum / static_cast<float>(parts.size());
}

void AvatarWindowPickingBase::UpdatePickedPoint(const vec2& /*position*/)
{
    previousCenter = pickCenter;
    pickedPoint = vec3();
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    pickedPatternIndex = cloth->pickedPattern;
    pickedVertexIndex = cloth->pickedVertex;
    Element* element = GetPickedElement();
    if (dynamic_cast<Pattern*>(element) != nullptr && pickedPatternIndex >= 0 && pickedVertexIndex >= 0) {
        if (const Pattern* picked = cloth->PatternAtIndex(pickedPatternIndex))
            pickedPoint = VertexPosition(*picked, static_cast<std::size_t>(pickedVertexIndex));
    } else if (auto* pin = dynamic_cast<Pin*>(element)) {
        if (const Pattern* pattern = pin->FindPattern())
            pickedPoint = VertexPosition(*pattern, static_cast<std::size_t>(pin->vertexIndex));
    }
}

} // namespace Velira
