// GLEW first: it refuses to follow gl.h.
#include <GL/glew.h>

#include "engine/view/AvatarWindowPickingBase.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementVector.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Velira {

namespace {

// Vertex 4 reads the entries 12 to 14 and so needs 15 of them. A vertex outside the array gives
// the origin instead of a read past the end; an index of -1 cast to size_t wraps to a huge value
// and is caught by the same test.
vec3 VertexPosition(const Pattern& pattern, std::size_t vertex)
{
    if (3 * vertex + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[3 * vertex], pattern.positions3D[3 * vertex + 1], pattern.positions3D[3 * vertex + 2]};
}

// Gizmo handles are drawn under a reserved range of pick names, both ends included, which
// ResolveHit and PickElement tell apart from element ids.
bool IsHandleName(std::uint32_t name)
{
    return name >= AvatarWindowPickingBase::kFirstHandleName && name <= AvatarWindowPickingBase::kLastHandleName;
}

// The pattern's 3D triangles under the pick name. They are the cloth's own, which a piece made from
// a model numbers apart from its flat 2D ones.
void DrawPatternMesh(const Pattern& pattern, GLuint name)
{
    // OpenGL does not accept a name change between glBegin and glEnd, so the name is loaded first
    // and the whole mesh answers to it.
    glLoadName(name);
    glBegin(GL_TRIANGLES);
    const auto& indices = pattern.GetTriangleIndices();
    // The bound i + 2 leaves out an incomplete triangle at the end of the list.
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
    const auto& indices = pattern.GetTriangleIndices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const vec3 a = VertexPosition(pattern, indices[i]);
        const vec3 b = VertexPosition(pattern, indices[i + 1]);
        const vec3 c = VertexPosition(pattern, indices[i + 2]);
        vec3 hit; // u, v, distance along the ray
        // Hits behind the origin are dropped. Of two triangles at the same distance the earlier
        // one stays, since a later hit has to be strictly nearer.
        if (!IntersectRayTriangle(a, b, c, origin, direction, hit) || hit.z < 0.f || hit.z >= nearest)
            continue;
        nearest = hit.z;
        best = static_cast<int>(i / 3);
        // A hit with u = 0.2 and v = 0.3 gives the weights (0.5, 0.2, 0.3). On a miss the caller's
        // weights stay untouched, so the returned index has to be tested first.
        weights = vec3(1.f - hit.x - hit.y, hit.x, hit.y);
    }
    return best;
}

// Draws the pattern's graphics (print overlays) under their meshes' ids.
void DrawPrintTextures(const Pattern& pattern)
{
    for (FabricShape2D* graphic : pattern.PrintTextures) {
        if (graphic != nullptr && graphic->matShape != nullptr)
            graphic->matShape->DrawAlternate(0, true);
    }
}

// The avatar roots under the avatar node, in order.
std::vector<AvatarRoot*> AvatarRoots()
{
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    return roots;
}

// The marker on the avatar node stands for the whole skeleton. PickDraw asks here before drawing
// joints and ResolveHit before preferring them, so that both agree.
bool IsSkeletonShown()
{
    const Transformer3D* node = Library::GetAvatar().GetAvatarNode();
    return node != nullptr && node->jointMarker;
}

// Every material shape of each shown avatar, at its node's world placement.
void DrawAvatarShapes()
{
    for (AvatarRoot* root : AvatarRoots()) {
        if (root == nullptr || !root->displayed || !root->drawEnabled || root->IsSubtreeHidden())
            continue;
        std::vector<Transformer3D*> nodes;
        root->CollectSubtree(nodes);
        for (Transformer3D* node : nodes) {
            if (!node->displayed)
                continue;
            for (SceneObject* object : node->sceneObjects) {
                auto* shape = dynamic_cast<MatShape*>(object);
                if (shape == nullptr)
                    continue;
                // The node's world matrix is already its full placement, so it is pushed and
                // popped around each shape; without the pop the placements would pile up from
                // shape to shape.
                glPushMatrix();
                glMultMatrixf(node->world.m);
                shape->DrawAlternate(0, true);
                glPopMatrix();
            }
        }
    }
}

// Both seam lines of every active pair on the draped cloth, named by the pair's id.
void DrawSeamLinePairs(const ClothController& cloth)
{
    // The width stays set on return; PickDraw saves and restores the line and point state around
    // its whole pass.
    glLineWidth(5.f);
    for (const SeamLinePair* pair : cloth.seamLinePairs) {
        if (pair == nullptr || !pair->activate)
            continue;
        // Both lines share one name, so a hit tells the pair but not the place along it.
        // PickSeamLineSegment measures that afterwards with the mouse ray.
        glLoadName(pair->id);
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            const Pattern* pattern = line->shape != nullptr ? line->shape->GetPattern() : nullptr;
            if (pattern == nullptr)
                continue;
            glBegin(GL_LINE_STRIP);
            for (const qint32 vertex : line->meshPointIndexes) {
                const vec3 p = VertexPosition(*pattern, static_cast<std::size_t>(vertex));
                glVertex3f(p.x, p.y, p.z);
            }
            glEnd();
        }
    }
}

// A point on the pinned vertex of every pin of the shown patterns (their own and their outline
// lines'), under the pin's id.
void DrawPinsForPicking(const ClothController& cloth)
{
    glPointSize(10.f);
    for (const Pattern* pattern : cloth.patterns) {
        if (pattern == nullptr || (pattern->matShape != nullptr && !pattern->matShape->visible))
            continue;
        // Serves the pattern's own pins and those of its outline lines alike. The name is loaded
        // before glBegin, once for each pin, so that neighbouring pins can be told apart.
        const auto draw = [&](const Pin* pin) {
            if (pin == nullptr)
                return;
            glLoadName(pin->id);
            glBegin(GL_POINTS);
            const vec3 p = VertexPosition(*pattern, static_cast<std::size_t>(pin->vertexIndex));
            glVertex3f(p.x, p.y, p.z);
            glEnd();
        };
        if (pattern->Pins != nullptr)
            for (const Pin* pin : *pattern->Pins)
                draw(pin);
        for (const Line* line : pattern->m_LineList)
            if (line != nullptr)
                for (const Pin* pin : line->m_Pins)
                    draw(pin);
    }
}

// The tacks and bastings with their lines and ends, each under its id.
// Every chalk shape of the garment under its own id, as wide as the other picked lines.
void DrawChalkShapes(const ClothController& cloth)
{
    for (const Pattern* pattern : cloth.patterns) {
        if (pattern == nullptr)
            continue;
        for (const DummyShape2D* shape : pattern->DummyShapes)
            if (shape != nullptr && shape->dummyType == 4)
                shape->DrawLines3D(5.f);
    }
}

void DrawBastings(const ClothController& cloth)
{
    // One colour does for each part, because the hit records carry names and depths but no
    // colours.
    const vec4 colour(1.f, 1.f, 1.f, 1.f);
    for (const Basting* basting : cloth.bastings) {
        if (basting != nullptr)
            basting->Draw3D(colour, colour, colour, colour, 1.f, 5.f, 8.f, true, cloth.collisionBodies);
    }
}

// The mesh segments of a line: consecutive mesh points whose segment is marked active (a line
// without marks counts every segment).
template <class Visit>
void ForEachActiveSegment(const Line& line, const Pattern& pattern, Visit visit)
{
    const auto& points = line.m_MeshPointIndexes;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Flag i belongs to the segment from point i to point i + 1. With 5 points and 2 flags,
        // segments 0 and 1 follow their flags, while 2 and 3 count as active.
        if (i < line.m_MeshPointFlags.size() && !line.m_MeshPointFlags[i])
            continue;
        visit(VertexPosition(pattern, points[i]), VertexPosition(pattern, points[i + 1]), points[i], points[i + 1]);
    }
}

// The outline lines of the pattern, then the lines of its internal shapes.
template <class Visit>
void ForEachPatternLine(const Pattern& pattern, Visit visit)
{
    // Outline lines are visited with a null shape, which is how PickInternalLineSegment knows to
    // leave them out.
    for (Line* line : pattern.m_LineList)
        if (line != nullptr)
            visit(*line, static_cast<const Shape2D*>(nullptr));
    for (Shape2D* shape : pattern.InternalShapes) {
        if (shape == nullptr)
            continue;
        for (Line* line : shape->m_LineList)
            if (line != nullptr)
                visit(*line, static_cast<const Shape2D*>(shape));
    }
}

} // namespace

bool AvatarWindowPickingBase::IsPrintTextureName(std::uint32_t name, bool buttonholesOnly)
{
    ClothController* cloth = Library::GetClothController();
    // A graphic is recorded under the id of its mesh, not its own, so the name is first resolved
    // to a mesh and the cloth is then asked which graphic has that mesh.
    auto* mesh = dynamic_cast<MatMesh*>(ElementIdMap::Find(name));
    if (cloth == nullptr || mesh == nullptr)
        return false;
    FabricShape2D* print = cloth->FindPrintTextureByMesh(mesh, mesh);
    if (print == nullptr)
        return false;
    return !buttonholesOnly || dynamic_cast<ButtonHole*>(print) != nullptr;
}

Element* AvatarWindowPickingBase::GetPickedElement() const
{
    // Id 0 stands for no pick. The element is looked up anew at each call, so a pick whose element
    // is gone answers null.
    return pickedId != 0 ? ElementIdMap::Find(pickedId) : nullptr;
}

// Builds the ray from the eye through a point of the viewport, with a direction of unit length.
// The point is in pick coordinates, whose y PickElement counts from the bottom of the window.
void AvatarWindowPickingBase::MouseRay(const Camera& camera, float x, float y, vec3& origin, vec3& direction)
{
    origin = camera.GetEye();
    const float halfW = static_cast<float>(camera.viewportWidth) * 0.5f;
    const float halfH = static_cast<float>(camera.viewportHeight) * 0.5f;
    // Maps the viewport to the range -1 to 1: in a viewport 800 wide that begins at 0, x = 600
    // gives (600 - 400) / 400 = 0.5.
    const vec2 n((x - (static_cast<float>(camera.viewportX) + halfW)) / halfW,
                 (y - (static_cast<float>(camera.viewportY) + halfH)) / halfH);
    direction = camera.ScreenToWorld(n) - origin;
    Normalize3(direction);
}

// Chooses one name from the hit records, or -1 when none qualifies; the 64-bit result leaves room
// for that beside the full range of 32-bit names. A record is read as four numbers: name count,
// smallest depth, largest depth and name. That layout holds as long as exactly one name is on the
// stack while drawing, so a nested name would shift the records after it.
std::int64_t AvatarWindowPickingBase::ResolveHit(int hitCount, const std::uint32_t* buffer, bool graphicsOnTop)
{
    const auto better = [](std::int64_t& best, std::uint32_t& bestDepth, std::uint32_t depth, std::uint32_t name) {
        // A later hit must be strictly nearer, so at equal depth the earlier record stays.
        if (best < 0 || depth < bestDepth) {
            best = name;
            bestDepth = depth;
        }
    };
    // A joint of the shown skeleton wins over everything but a gizmo handle.
    if (IsSkeletonShown()) {
        std::int64_t joint = -1;
        std::uint32_t jointDepth = 0;
        bool cut = false;
        for (int i = 0; i < hitCount && !cut; ++i) {
            const std::uint32_t* record = buffer + 4 * i;
            // One handle anywhere among the hits ends the preference for joints. The handle does
            // not win by that alone: the loop below then compares handles, joints and the rest by
            // depth.
            if (IsHandleName(record[3])) {
                cut = true;
                break;
            }
            const auto* node = dynamic_cast<const Transformer3D*>(ElementIdMap::Find(record[3]));
            if (node != nullptr && node->jointMarker)
                better(joint, jointDepth, record[1], record[3]);
        }
        if (!cut && joint >= 0)
            return joint;
    }
    const int toolId = MatMesh::currentToolId;
    std::int64_t best = -1;
    std::uint32_t bestDepth = 0;
    for (int i = 0; i < hitCount; ++i) {
        const std::uint32_t* record = buffer + 4 * i;
        const std::uint32_t depth = record[1];
        const std::uint32_t name = record[3];
        // With tool 6 the first graphic in the record order is taken at once, whatever lies in
        // front of it.
        if (toolId == 6 && IsPrintTextureName(name, false))
            return name;
        // With tools 25 and 26 just handles, buttonholes and button heads compete, so a piece in
        // front of a button does not hide it.
        if (toolId == 25 || toolId == 26) {
            const bool candidate = IsHandleName(name) || IsPrintTextureName(name, true) ||
                                   dynamic_cast<ButtonHead*>(ElementIdMap::Find(name)) != nullptr;
            if (!candidate)
                continue;
        }
        // A graphic is drawn at the depth of its piece, and over it.
        if (graphicsOnTop && best >= 0 && depth == bestDepth && IsPrintTextureName(name, false)) {
            best = name;
            continue;
        }
        better(best, bestDepth, depth, name);
    }
    return best;
}

// Draws the kinds of objects that the mask asks for between the start and end of a selection pass,
// and returns the number of hit records left in selectionBuffer. The order of drawing matters,
// because ResolveHit keeps the earlier of two hits at equal depth.
int AvatarWindowPickingBase::PickDraw(int x, int y, int mask, bool pushAvatarsBack, bool pushPatternsBack,
                                      bool skipSelected, float pickWidth, float pickHeight, Camera& camera)
{
    // The size of the pick region is cut to whole pixels, 12.7 to 12.
    camera.BeginPickSelection(x, y, static_cast<int>(pickWidth), static_cast<int>(pickHeight), selectionBuffer);
    // The viewport bit also covers the depth range, and the line and point bits the sizes that the
    // helpers change, so the pop below puts them back together.
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_VIEWPORT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT |
                 GL_TRANSFORM_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    ClothController* cloth = Library::GetClothController();
    Avatar& avatar = Library::GetAvatar();
    const int toolId = MatMesh::currentToolId;
    if ((mask & PickPatterns) != 0 && cloth != nullptr) {
        // Moves a depth d to 0.1 + 0.9 d, 0.5 to 0.55 for example, so that objects drawn later
        // over the full range win when they lie on the cloth or slightly behind it.
        if (pushPatternsBack)
            glDepthRange(0.1, 1.0);
        for (const Pattern* pattern : cloth->patterns) {
            // Pipings have a mask bit of their own and are drawn further down, so they are left
            // out here.
            if (pattern == nullptr || dynamic_cast<const PipingPattern*>(pattern) != nullptr)
                continue;
            if (skipSelected && pattern->IsSelected())
                continue;
            // A piece the window does not draw is not under the mouse: what lies behind it is (the
            // press tool hides its first piece so that a click there finds the piece behind).
            if (!pattern->visible || (pattern->matShape != nullptr && !pattern->matShape->visible))
                continue;
            // Button heads are patterns too. They are drawn for drop targets and for tools 0, 25
            // and 26; under other tools a click goes through to what lies behind.
            if (dynamic_cast<const ButtonHead*>(pattern) != nullptr && (mask & PickDropTargets) == 0 && toolId != 0 &&
                toolId != 25 && toolId != 26)
                continue;
            DrawPatternMesh(*pattern, pattern->id);
            // Drawn after the piece on purpose: ResolveHit lets a graphic replace the piece at
            // equal depth just when the piece has been recorded before it.
            DrawPrintTextures(*pattern);
        }
        // Back to the full range, or the objects drawn next would be pushed back as well and lose
        // their lead.
        glDepthRange(0.0, 1.0);
    }
    if ((mask & PickSeamLinePairs) != 0 && cloth != nullptr)
        DrawSeamLinePairs(*cloth);
    // These strips are drawn over the full depth range, and neither skipSelected nor their
    // visibility is looked at here.
    if ((mask & PickPipings) != 0 && cloth != nullptr) {
        for (const Pattern* pattern : cloth->patterns)
            if (dynamic_cast<const PipingPattern*>(pattern) != nullptr)
                DrawPatternMesh(*pattern, pattern->id);
    }
    if ((mask & PickAvatars) != 0) {
        if (pushAvatarsBack)
            glDepthRange(0.1, 1.0);
        DrawAvatarShapes();
        glDepthRange(0.0, 1.0);
    }
    // Set after the seam lines, which choose their own width, for the measures and tapes that
    // follow; the pin and basting helpers bring their own sizes.
    glLineWidth(5.f);
    glPointSize(8.f);
    if ((mask & PickMeasures) != 0)
        avatar.DrawMeasures();
    if ((mask & PickAvatarTapes) != 0)
        avatar.DrawAvatarTapes();
    if ((mask & PickArrangementVolumes) != 0)
        Library::DrawPans();
    if ((mask & PickArrangementPoints) != 0)
        Library::DrawArrangements();
    if ((mask & PickSceneObjects) != 0) {
        if (WindController* wind = Library::GetWindController())
            wind->DrawAlternate(0, true);
        // The list of scene objects is optional, and of its entries just the types 13 and 14 can
        // be picked.
        if (sceneObjects != nullptr) {
            for (Transformer3D* object : *sceneObjects)
                if (object != nullptr && (object->type == 13 || object->type == 14))
                    object->DrawAlternate(0, true);
        }
    }
    // Either gizmo bit leads to the same drawing, and both together draw it once.
    if ((mask & (PickGizmo | PickNewGizmo)) != 0)
        DrawGizmoForPicking(x, y);
    // The bit alone is not enough: texture handles can be picked under tools 6 and 12.
    if ((mask & PickTextureHandles) != 0 && (toolId == 6 || toolId == 12))
        DrawTextureHandlesForPicking();
    if ((mask & PickPins) != 0 && cloth != nullptr)
        DrawPinsForPicking(*cloth);
    if ((mask & PickTacks) != 0 && cloth != nullptr)
        DrawBastings(*cloth);
    if ((mask & PickChalkShapes) != 0 && cloth != nullptr)
        DrawChalkShapes(*cloth);
    // A hidden skeleton is not drawn even when the mask asks for joints, matching the test that
    // ResolveHit makes.
    if ((mask & PickJoints) != 0 && IsSkeletonShown())
        avatar.DrawSkeleton(nullptr);
    if ((mask & PickAvatarMap) != 0) {
        for (AvatarRoot* root : AvatarRoots())
            if (root != nullptr)
                root->DrawAlternate(0, true);
    }
    // Runs whatever the mask holds, but still inside the pass, so what it draws is recorded with
    // the rest.
    DrawPickExtras();
    glPopAttrib();
    const int hits = camera.EndPickSelection();
    // A negative count is treated as no hit, so callers may test for zero alone.
    return hits > 0 ? hits : 0;
}

// Finds the element under the mouse in three stages: PickDraw records the hits, ResolveHit chooses
// a name, and the name is turned into an element. A handle leads to the element it stands for, a
// piping strip to its piping, and a piece may give way to a pin near the mouse. Null means that
// nothing was hit, that the name led to no element, or that there is no camera.
Element* AvatarWindowPickingBase::PickElement(const vec2& position, int mask, bool pushAvatarsBack,
                                              bool pushPatternsBack, bool skipSelected, float pickWidth,
                                              float pickHeight, Camera* camera)
{
    if (camera == nullptr)
        return nullptr;
    const int x = static_cast<int>(position.x);
    // The mouse counts y downwards and the pick pass upwards: in a viewport 600 high, y = 100
    // becomes 500.
    const int y = static_cast<int>(static_cast<float>(camera->viewportHeight) - position.y);
    const int hits =
        PickDraw(x, y, mask, pushAvatarsBack, pushPatternsBack, skipSelected, pickWidth, pickHeight, *camera);
    if (hits == 0)
        return nullptr;
    // For drop targets the graphics win over the piece they lie on.
    const std::int64_t name = ResolveHit(hits, selectionBuffer.data(), (mask & PickDropTargets) != 0);
    if (name < 0)
        return nullptr;
    Element* element = ElementIdMap::Find(static_cast<std::uint32_t>(name));
    // A name without an element is taken for a handle; the answer 0 means that it stands for no
    // element.
    if (element == nullptr) {
        const std::uint32_t id = ResolveHandleName(static_cast<std::uint32_t>(name), x, y);
        element = id != 0 ? ElementIdMap::Find(id) : nullptr;
        if (element == nullptr)
            return nullptr;
    }
    // Has to come before the pattern test: a button head is a pattern as well and would otherwise
    // go through the search for a pin.
    if (dynamic_cast<ButtonHead*>(element) != nullptr)
        return element;
    auto* pattern = dynamic_cast<Pattern*>(element);
    // Tool 36 gets the pattern itself, without the change to a piping or a pin.
    if (pattern == nullptr || MatMesh::currentToolId == 36)
        return element;
    // The strip is just the drawn form of a piping, so the editor is asked for the piping it
    // belongs to; without an editor the pick fails.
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
        // Takes one corner of the hit triangle, chosen by the weights of its second and third
        // corners. If that vertex is pinned, the pin answers for the piece.
        const int corner = MatMesh::ChooseCorner(weights.y, weights.z);
        const auto vertex = static_cast<qint32>(
            pattern->GetTriangleIndices()[3 * static_cast<std::size_t>(triangle) + static_cast<std::size_t>(corner)]);
        if (Pin* pin = pattern->FindPinAtVertex(vertex))
            return pin;
    }
    // Also reached when the ray misses the mesh: the pick region is wider than a point, so the
    // edge of a piece can be caught a few pixels beside the ray.
    return pattern;
}

Pattern* AvatarWindowPickingBase::PickPatternTriangle(const vec2& position, bool skipSelected, int& triangle,
                                                      vec3& weights, Camera* camera)
{
    // Set before the first return, so a failed pick leaves -1 and not the caller's old triangle.
    triangle = -1;
    if (camera == nullptr)
        return nullptr;
    // As a click picks: near a pinned vertex the pin answers, and a pin is no point of the cloth.
    auto* pattern = dynamic_cast<Pattern*>(
        PickElement(position, PickPatterns | PickAvatars, false, false, skipSelected, 12.f, 12.f, camera));
    if (pattern == nullptr)
        return nullptr;
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(static_cast<float>(camera->viewportHeight) - position.y);
    vec3 origin;
    vec3 direction;
    // PickElement does not hand out the triangle, so the ray is cast once more, through the same
    // whole pixel as there.
    MouseRay(*camera, static_cast<float>(x), static_cast<float>(y), origin, direction);
    triangle = IntersectPattern(*pattern, origin, direction, weights);
    // When the region caught the piece but the ray passed beside it, the pick fails, since there
    // is no point on the cloth to report.
    return triangle >= 0 ? pattern : nullptr;
}

Line* AvatarWindowPickingBase::PickPatternLine(const vec2& position, Pattern*& pattern, Camera* camera)
{
    int triangle = -1;
    vec3 weights;
    // The pattern is an output of its own: it stays set when the piece was hit but has no active
    // segment, in which case the returned line is null.
    pattern = PickPatternTriangle(position, false, triangle, weights, camera);
    if (pattern == nullptr)
        return nullptr;
    // Distances are measured in space from this point on the cloth, not on the screen, and without
    // a limit: a hit in the middle of a piece still gives its nearest line.
    const vec3 hit = pattern->GetMeshPoint3D(triangle, weights);
    Line* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    ForEachPatternLine(*pattern, [&](Line& line, const Shape2D*) {
        ForEachActiveSegment(line, *pattern, [&](const vec3& a, const vec3& b, quint32, quint32) {
            float t = 0.f;
            const float distance = Length(ClosestPointOnSegment3D(a, b, hit, t) - hit);
            // At equal distance the line visited first stays, so an outline line wins over an
            // internal one that runs along it.
            if (distance < best) {
                best = distance;
                nearest = &line;
            }
        });
    });
    return nearest;
}

// Finds the internal shape nearest to the point hit on the cloth, with the two mesh vertices of
// its nearest segment in first and second. The point on the cloth is an output apart from that: it
// is set whenever a piece was hit, even if null is returned because no internal line is near.
Shape2D* AvatarWindowPickingBase::PickInternalLineSegment(const vec2& position, ParametricPoint& point, int& first,
                                                          int& second, Camera* camera)
{
    first = second = -1;
    int triangle = -1;
    vec3 weights;
    Pattern* pattern = PickPatternTriangle(position, false, triangle, weights, camera);
    if (pattern == nullptr) {
        // Marks the point as lying on no piece; its other members keep their old values.
        point.pattern = nullptr;
        return nullptr;
    }
    point.SetOnTriangle(pattern, triangle, weights);
    const vec3 at = pattern->GetMeshPoint3D(triangle, weights);
    Shape2D* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    ForEachPatternLine(*pattern, [&](Line& line, const Shape2D* shape) {
        if (shape == nullptr)
            return;
        ForEachActiveSegment(line, *pattern, [&](const vec3& a, const vec3& b, quint32 i, quint32 j) {
            float t = 0.f;
            const float distance = Length(ClosestPointOnSegment3D(a, b, at, t) - at);
            if (distance < best) {
                best = distance;
                // Takes off just the const that ForEachPatternLine added; the pattern's list holds
                // the shape as changeable.
                nearest = const_cast<Shape2D*>(shape);
                first = static_cast<int>(i);
                second = static_cast<int>(j);
            }
        });
    });
    // A line farther than 20 in space from the hit does not count: at 25 both vertices go back to
    // -1, although the loop has filled them in.
    if (nearest == nullptr || best > 20.f) {
        first = second = -1;
        return nullptr;
    }
    return nearest;
}

SeamLinePair* AvatarWindowPickingBase::PickSeamLineSegment(const vec2& position, int& segment, Camera* camera)
{
    // Pieces and avatars are both pushed back, so a seam lying on the cloth wins over the cloth.
    // They are still drawn, so that a seam well behind them stays hidden.
    auto* pair = dynamic_cast<SeamLinePair*>(
        PickElement(position, PickSeamLinePairs | PickPatterns | PickAvatars, true, true, false, 12.f, 12.f, camera));
    if (pair == nullptr)
        return nullptr;
    vec3 origin;
    vec3 direction;
    // A null camera made PickElement answer null and has returned above, so it can be used here.
    // The ray takes the exact mouse position, not the whole pixel of the pick.
    MouseRay(*camera, position.x, static_cast<float>(camera->viewportHeight) - position.y, origin, direction);
    float best = std::numeric_limits<float>::max();
    for (const SeamLine* line : {&pair->first, &pair->second}) {
        const Pattern* pattern = line->shape != nullptr ? line->shape->GetPattern() : nullptr;
        if (pattern == nullptr)
            continue;
        const auto& points = line->meshPointIndexes;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const vec3 a = VertexPosition(*pattern, static_cast<std::size_t>(points[i]));
            const vec3 b = VertexPosition(*pattern, static_cast<std::size_t>(points[i + 1]));
            float s = 0.f;
            float t = 0.f;
            const float distance = GetLineSegmentDistance(origin, direction, a, b, s, t);
            // Only segments in front of the eye count. The index is that within whichever of the
            // two lines is nearer; the result does not say which one.
            if (s > 0.f && distance < best) {
                best = distance;
                segment = static_cast<int>(i);
            }
        }
    }
    // The pair is returned even if no segment could be measured, and segment then keeps the
    // caller's value, so it should be given a start value before the call.
    return pair;
}

// Gives either an existing point of a cut line or a new one on the skin. An existing point belongs
// to its line and leaves fresh empty; a new one is owned by fresh, and point refers into it, so it
// lasts no longer than fresh does. When false is returned, point is left as it was.
bool AvatarWindowPickingBase::PickCutLinePoint(const vec2& position, CutLinePoint*& point,
                                               std::unique_ptr<CutLinePoint>& fresh, Camera* camera)
{
    // Frees the point of an earlier call at once, so a pointer kept from that call is invalid from
    // here on, even if this pick fails.
    fresh.reset();
    if (camera == nullptr)
        return false;
    Element* hit = PickElement(position, PickAvatars, true, false, false, 12.f, 12.f, camera);
    const SkinController* skin = Library::GetAvatar().GetMainSkinController();
    if (hit == nullptr || skin == nullptr)
        return false;
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, position.x, static_cast<float>(camera->viewportHeight) - position.y, origin, direction);
    vec3 out;
    const int triangle = skin->RayPick(origin, direction, out);
    if (triangle < 0)
        return false;
    // The skin answers with the weights of the second and third corner; the first follows as the
    // rest to 1, so (0.25, 0.25) gives 0.5.
    CutLinePoint onSkin;
    onSkin.Set(static_cast<std::uint32_t>(triangle), 1.f - out.x - out.y, out.x, out.y);
    const vec3 at = onSkin.GetPosition(*skin);
    if (const auto* line = dynamic_cast<CutLine*>(hit)) {
        const vec2 window = camera->WorldToScreen(at);
        // Control points get the first try, then the points at large. A control point 5 pixels
        // away is therefore taken even with a plain point 1 pixel away.
        for (const bool controlOnly : {true, false}) {
            const int nearest = line->FindNearestPoint(*skin, at, controlOnly);
            if (nearest < 0)
                continue;
            CutLinePoint* near = line->points[static_cast<std::size_t>(nearest)];
            // Nearness is judged on the screen, under 6 pixels, so it feels the same at any zoom,
            // although the candidate was the nearest one on the skin.
            if (Length(camera->WorldToScreen(near->GetPosition(*skin)) - window) < 6.f) {
                point = near;
                return true;
            }
        }
    }
    // Nothing close enough to reuse: the caller gets a new point at the place hit.
    fresh = std::make_unique<CutLinePoint>(onSkin);
    point = fresh.get();
    return true;
}

// Picks a place on an avatar tape or, failing that, on the body, and onBody tells which outputs
// apply: the tape index, segment and parameter, or the mesh index, triangle and weights. The other
// group keeps its old values. Since onBody is set before the body is tested, it has a meaning just
// when the result is true.
bool AvatarWindowPickingBase::PickTapeOrBodyPoint(const vec2& position, int& triangle, vec3& weights, int& meshIndex,
                                                  int& tapeIndex, int& tapeSegment, float& tapeParameter, bool& onBody,
                                                  Camera* camera)
{
    if (camera == nullptr)
        return false;
    Element* hit = PickElement(position, PickAvatars | PickAvatarTapes, true, false, false, 12.f, 12.f, camera);
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, position.x, static_cast<float>(camera->viewportHeight) - position.y, origin, direction);
    if (auto* tape = dynamic_cast<Measure*>(hit)) {
        std::vector<Measure*> tapes;
        Library::GetAvatar().GetAvatarTapes(tapes);
        const auto found = std::find(tapes.begin(), tapes.end(), tape);
        // The tape is reported as its place in the avatar's list, or -1 when the list does not
        // hold it.
        tapeIndex = found != tapes.end() ? static_cast<int>(found - tapes.begin()) : -1;
        tape->PickPathSegment(origin, direction, tapeSegment, tapeParameter);
        onBody = false;
        return true;
    }
    onBody = true;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    // Collected in locals, so that the caller's triangle and weights change just when a body was
    // really hit.
    qint32 face = -1;
    vec3 hitWeights;
    const qint32 body = cloth->PickCollisionBody(origin, direction, face, hitWeights);
    if (body < 0)
        return false;
    meshIndex = body;
    triangle = face;
    weights = hitWeights;
    return true;
}

// Works under tools 0, 25 and 26, since PickDraw leaves button heads out under the others when no
// drop targets are asked for. Avatars are drawn too, so that a body in front hides the button.
ButtonHead* AvatarWindowPickingBase::PickButton(const vec2& position, Camera* camera)
{
    return dynamic_cast<ButtonHead*>(
        PickElement(position, PickPatterns | PickAvatars, false, false, false, 12.f, 12.f, camera));
}

ButtonHole* AvatarWindowPickingBase::PickButtonHole(const vec2& position, Camera* camera)
{
    // A buttonhole is hit through the mesh of its graphic. Under tools 25 and 26 ResolveHit passes
    // over the piece beneath, which would otherwise win at equal depth.
    auto* mesh = dynamic_cast<MatMesh*>(
        PickElement(position, PickPatterns | PickAvatars, false, false, false, 12.f, 12.f, camera));
    ClothController* cloth = Library::GetClothController();
    if (mesh == nullptr || cloth == nullptr)
        return nullptr;
    return dynamic_cast<ButtonHole*>(cloth->FindPrintTextureByMesh(mesh, mesh));
}

// Finds the segment of a pattern line under the mouse: a selection pass chooses the line, then the
// mouse ray chooses the segment. The vertices and the parameter, from 0 at vertexA to 1 at
// vertexB, are written when a segment is found. x and y are pick coordinates with y already
// turned, as PickElement passes them to PickDraw.
Pattern* AvatarWindowPickingBase::PickLineSegment(int x, int y, float pickSize, int& vertexA, int& vertexB,
                                                  float& parameter, Camera* camera)
{
    ClothController* cloth = Library::GetClothController();
    if (camera == nullptr || cloth == nullptr)
        return nullptr;
    // In this pass the names are no element ids: a pattern goes by its index, a line by this
    // number plus its place in the list. Name 10000003 is the fourth line; pattern indices have to
    // stay below the limit.
    constexpr std::uint32_t kFirstLineName = 10000000;
    std::vector<std::pair<Pattern*, const Line*>> lines;
    camera->BeginPickSelection(x, y, static_cast<int>(pickSize), static_cast<int>(pickSize), selectionBuffer);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_VIEWPORT_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The cloth pushed back a little so that its lines win where they lie on it.
    glDepthRange(0.007, 1.0);
    for (std::size_t i = 0; i < cloth->patterns.size(); ++i) {
        // Pieces are drawn to cover the lines behind them; a piece that wins ends the pick without
        // a result. Pipings and button heads cover as well, though their own lines are skipped
        // below.
        if (const Pattern* pattern = cloth->patterns[i])
            DrawPatternMesh(*pattern, static_cast<GLuint>(i));
    }
    glDepthRange(0.0, 1.0);
    glLineWidth(5.f);
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || dynamic_cast<const PipingPattern*>(pattern) != nullptr ||
            dynamic_cast<const ButtonHead*>(pattern) != nullptr)
            continue;
        ForEachPatternLine(*pattern, [&](Line& line, const Shape2D*) {
            // The name uses the size of the list before the line is added, so it equals the index
            // the line is about to get; swapping the steps would shift each name by one.
            glLoadName(kFirstLineName + static_cast<GLuint>(lines.size()));
            line.DrawOnMesh(pattern->positions3D, false);
            lines.emplace_back(pattern, &line);
        });
    }
    glPopAttrib();
    const int hits = camera->EndPickSelection();
    // The smallest maximum depth; on equal depth a line beats a pattern.
    std::int64_t chosen = -1;
    std::uint32_t chosenDepth = 0;
    for (int i = 0; i < hits; ++i) {
        const std::uint32_t* record = selectionBuffer.data() + 4 * i;
        // This pass compares the largest depth of a record, unlike ResolveHit and PickClothVertex,
        // which take the smallest.
        const std::uint32_t depth = record[2];
        const std::uint32_t name = record[3];
        if (chosen < 0 || depth < chosenDepth || (depth == chosenDepth && name >= kFirstLineName)) {
            chosen = name;
            chosenDepth = depth;
        }
    }
    // Covers the case of no hit too, as -1 lies below the first line name; the second test keeps
    // the index inside the list.
    if (chosen < static_cast<std::int64_t>(kFirstLineName) ||
        static_cast<std::size_t>(chosen - kFirstLineName) >= lines.size())
        return nullptr;
    const auto& [pattern, line] = lines[static_cast<std::size_t>(chosen - kFirstLineName)];
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, static_cast<float>(x), static_cast<float>(y), origin, direction);
    float bestRay = std::numeric_limits<float>::max();
    float bestPixels = std::numeric_limits<float>::max();
    bool found = false;
    const auto& points = line->m_MeshPointIndexes;
    // Goes through each segment of the chosen line, whether its flag marks it active or not.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const vec3 a = VertexPosition(*pattern, points[i]);
        const vec3 b = VertexPosition(*pattern, points[i + 1]);
        float s = 0.f;
        float t = 0.f;
        const float distance = GetLineSegmentDistance(origin, direction, a, b, s, t);
        const vec3 p = a * (1.f - t) + b * t;
        // The sum is pickSize + 2 pixels, 14 for a size of 12, turned into a length in space at
        // the depth of p, so the tolerance grows with the distance from the camera.
        const float tolerance = camera->GetPixelSizeAtDepth(p, (pickSize + pickSize) / 2.f + 2.f);
        if (s <= 0.f || distance >= tolerance)
            continue;
        // Several short segments lie within the tolerance of the mouse: the one under it wins, and
        // of segments equally near on screen (a line seen running behind itself) the front one.
        const float pixels = distance / camera->GetPixelSizeAtDepth(p, 1.f);
        const bool nearer = pixels < bestPixels - 0.5f;
        // Differences of up to half a pixel count as equal. After a segment at 3.0 pixels and ray
        // distance 50, one at 3.4 and 40 wins as the front one; at 3.4 and 60 it loses.
        const bool asNearAndInFront = pixels <= bestPixels + 0.5f && s < bestRay;
        if (!found || nearer || asNearAndInFront) {
            bestRay = s;
            // Keeps the smallest value seen, 3.0 in that case and not 3.4; otherwise a row of near
            // ties could drift away from the mouse by half a pixel at a time.
            bestPixels = std::min(pixels, bestPixels);
            found = true;
            vertexA = static_cast<int>(points[i]);
            vertexB = static_cast<int>(points[i + 1]);
            parameter = t;
        }
    }
    return found ? pattern : nullptr;
}

// Forgets the pick here and the vertices picked on the cloth together, since UpdatePickCenter and
// UpdatePickedPoint combine the two. pickNormal keeps its value until the next UpdatePickCenter.
void AvatarWindowPickingBase::ClearPickedElement()
{
    pickedId = 0;
    pickCenter = vec3();
    if (ClothController* cloth = Library::GetClothController())
        cloth->ClearPickedVertices();
}

// Looks for a cloth vertex under the mouse to offer for picking. The result true says that the
// pass was run, not that a vertex was found; that is in hoverVertex and in the pattern's Hovered
// flag. The position is used as given, without the turning of y that PickElement does, and the
// pick region, the ray and the screen distances rely on the same y.
bool AvatarWindowPickingBase::PickClothVertex(const vec2& position, Camera* camera)
{
    ClothController* cloth = Library::GetClothController();
    hoverVertex = false;
    if (cloth == nullptr || camera == nullptr)
        return false;
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.y);
    camera->BeginPickSelection(x, y, 12, 12, selectionBuffer);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_VIEWPORT_BIT);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT, GL_FILL);
    for (std::size_t i = 0; i < cloth->patterns.size(); ++i) {
        // The name is the pattern's index, not its id, and goes to PatternAtIndex below;
        // ResolveHit, which expects ids, is therefore not used.
        if (const Pattern* pattern = cloth->patterns[i])
            DrawPatternMesh(*pattern, static_cast<GLuint>(i));
    }
    glPopAttrib();
    const int hits = camera->EndPickSelection();
    std::int64_t chosen = -1;
    std::uint32_t chosenDepth = 0;
    for (int i = 0; i < hits; ++i) {
        const std::uint32_t* record = selectionBuffer.data() + 4 * i;
        if (chosen < 0 || record[1] < chosenDepth) {
            chosen = record[3];
            chosenDepth = record[1];
        }
    }
    // Cleared on each pattern before the early returns below, so moving off a vertex puts its mark
    // out and at most one pattern stays marked.
    for (Pattern* pattern : cloth->patterns) {
        if (pattern != nullptr)
            pattern->Hovered = false;
    }
    Pattern* pattern = chosen >= 0 ? cloth->PatternAtIndex(static_cast<qint32>(chosen)) : nullptr;
    // An inactive pattern or a button head in front ends the search; what lies behind it is not
    // tried.
    if (pattern == nullptr || !pattern->IsActive() || dynamic_cast<ButtonHead*>(pattern) != nullptr)
        return true;
    vec3 origin;
    vec3 direction;
    MouseRay(*camera, position.x, position.y, origin, direction);
    vec3 weights;
    const int triangle = IntersectPattern(*pattern, origin, direction, weights);
    if (triangle < 0)
        return true;
    const auto corner = static_cast<std::size_t>(MatMesh::ChooseCorner(weights.y, weights.z));
    const auto& indices = pattern->GetTriangleIndices();
    const auto vertex = static_cast<qint32>(indices[3 * static_cast<std::size_t>(triangle) + corner]);
    // Set before the tests on the screen, so HoveredVertex can hold a vertex that is then turned
    // down; Hovered decides whether it counts.
    pattern->HoveredVertex = vertex;
    const vec2 mouse(position.x, position.y);
    const vec2 at = camera->WorldToScreen(VertexPosition(*pattern, static_cast<std::size_t>(vertex)));
    // The chosen corner must also appear close to the mouse, under 8.4 pixels; in the middle of a
    // large triangle nothing is offered.
    if (Length(at - mouse) >= 8.4f)
        return true;
    // Where the mesh is too fine on the screen no single vertex is offered.
    float sum = 0.f;
    int count = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Goes through the triangles that touch the vertex and adds up the screen lengths of their
        // edges from it. An edge between two of them is counted twice.
        if (indices[i] != static_cast<quint32>(vertex) && indices[i + 1] != static_cast<quint32>(vertex) &&
            indices[i + 2] != static_cast<quint32>(vertex))
            continue;
        for (std::size_t k = 0; k < 3; ++k) {
            if (indices[i + k] == static_cast<quint32>(vertex))
                continue;
            sum += Length(camera->WorldToScreen(VertexPosition(*pattern, indices[i + k])) - at);
            ++count;
        }
    }
    // Edges of 20, 22 and 24 pixels average 22, which is below 24, so the vertex is not offered
    // until the user zooms in.
    if (count > 0 && sum / static_cast<float>(count) < 24.f)
        return true;
    // A vertex that already carries a pin is not offered, since PickElement answers with the pin
    // there.
    hoverVertex = pattern->FindPinAtVertex(vertex) == nullptr;
    pattern->Hovered = hoverVertex;
    return true;
}

// Works out the centre and normal of the pick, trying the most exact source first: picked cloth
// vertex, pin, mesh, then the middle of the selected parts. Without an argument the stored pick is
// used. Any case that finds nothing leaves the origin and the z axis set at the start.
void AvatarWindowPickingBase::UpdatePickCenter(Element* element)
{
    pickCenter = vec3();
    pickNormal = vec3(0.f, 0.f, 1.f);
    // Tool 6 gets these start values, whatever is picked.
    if (MatMesh::currentToolId == 6)
        return;
    if (element == nullptr)
        element = GetPickedElement();
    if (element == nullptr)
        return;
    if (ClothController* cloth = Library::GetClothController()) {
        // A pattern without a picked cloth vertex is pivoted like any other element, below.
        const Pattern* picked =
            dynamic_cast<Pattern*>(element) != nullptr && cloth->pickedPattern >= 0 && cloth->pickedVertex >= 0
                ? cloth->PatternAtIndex(cloth->pickedPattern)
                : nullptr;
        // The vertex comes from the pattern that the cloth has as picked, which is looked up by
        // index and need not be the element passed in.
        if (picked != nullptr) {
            std::vector<vec3> normals;
            picked->ComputeVertexNormals(normals);
            const auto vertex = static_cast<std::size_t>(cloth->pickedVertex);
            SetPickCenter(VertexPosition(*picked, vertex),
                          vertex < normals.size() ? normals[vertex] : vec3(0.f, 0.f, 1.f));
            return;
        }
        // A pin sits on its vertex and follows the draped cloth. One without a pattern still ends
        // here, with the centre left at the origin.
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
    // The general case, for patterns without a picked vertex too: the centre is the centroid of
    // the selected parts, and the normal stays the z axis.
    ElementVector<Element*> parts;
    element->GetSelectedSubElements(parts);
    if (parts.empty())
        return;
    pickCenter = parts.GetCentroid();
}

// Records where the pick stands now: the centre, the picked pattern and vertex, and the position
// of that vertex or pin. It copies pickCenter as it finds it, so UpdatePickCenter has to run first
// if the centre is to be current.
void AvatarWindowPickingBase::UpdatePickedPoint(const vec2& /*position*/)
{
    previousCenter = pickCenter;
    pickedPoint = vec3();
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // Copied from the cloth, so the members keep the pick of this moment when the cloth's own
    // changes later. Without a cloth they keep their earlier values, while pickedPoint is already
    // back at the origin.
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
