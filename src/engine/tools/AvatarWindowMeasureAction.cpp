/*
 * Draws new circumference, tape and height measures on an avatar's body, and selects, drags and
 * deletes existing ones. A mouse move casts a ray at the body and stores the result in hoverPoint
 * and hoverLocation; a press commits that stored point instead of casting again, so drawing needs
 * a valid hover first. A finished measure is handed to the avatar root of the picked body mesh,
 * and the tool starts over. While Shift is held, guide lines cut from the body attract the points.
 * Camera navigation is offered the input first, and handled tells whether it took it.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowMeasureAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/SurfaceSlicing.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/UnReMoveHeightLevel.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Velira {

namespace {

// The list is collected anew on each call, so no root pointer is kept between events.
std::vector<AvatarRoot*> Roots()
{
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    return roots;
}

// The body mesh of the avatar root whose subtree draws the material mesh.
Mesh* BodyMeshOf(const MatMesh* picked)
{
    // Picking reports a material mesh, but measures are computed on the skinned body. The search
    // therefore goes from the drawn mesh up to the root that contains it, and returns that root's
    // main skin mesh; null means no root draws it.
    for (AvatarRoot* root : Roots()) {
        if (root == nullptr)
            continue;
        std::vector<Transformer3D*> nodes;
        root->CollectSubtree(nodes);
        for (Transformer3D* node : nodes)
            for (SceneObject* object : node->sceneObjects)
                if (auto* shape = dynamic_cast<MatShape*>(object))
                    for (const MatMesh* mesh : shape->matMeshes)
                        if (mesh == picked)
                            return root->mainSkinController;
    }
    return nullptr;
}

// The measure of the id while an avatar root lists it: a deleted measure lives on in its undo
// step, and is no longer under the mouse.
Measure* ListedMeasure(std::uint32_t id)
{
    // Id 0 stands for no measure, as in hoveredMeasureId after a reset.
    if (id == 0)
        return nullptr;
    for (AvatarRoot* root : Roots())
        if (root != nullptr)
            for (Measure* measure : root->measures)
                if (measure != nullptr && measure->id == id)
                    return measure;
    return nullptr;
}

float Distance2D(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

} // namespace

// ---- Guides -----------------------------------------------------------------------------------------

void MeasureGuideLines::Clear()
{
    // This leaves the active flag alone. If Shift is still down after a clear, snapping stays on
    // but finds empty lists and moves nothing.
    mesh = nullptr;
    x.clear();
    y.clear();
    z.clear();
}

// Appends the cut of the body with the plane through origin to the list. The points come in pairs,
// each pair being one segment; SnapToGuides and Draw both rely on that.
void MeasureGuideLines::CutGuide(const vec3& origin, vec3 normal, std::vector<MeasurePoint>& list) const
{
    if (mesh == nullptr)
        return;
    normal = Normalized3(normal);
    SliceMeshByPlane(*mesh, normal, origin, nullptr, nullptr, list);
}

// Moves the point to the nearest place on any guide segment. There is no distance limit: while
// guides are active, a point far from them is pulled over as well. With no segments the point and
// its location stay as they are.
void MeasureGuideLines::SnapToGuides(MeasurePoint& point, TrianglePointRecord& location) const
{
    if (!active)
        return;
    float best = std::numeric_limits<float>::max();
    const vec3 position = point.position;
    for (const std::vector<MeasurePoint>* guide : {&x, &y, &z}) {
        // Steps by two because points 0 and 1 form one segment, 2 and 3 the next. The bound i + 1
        // skips an unpaired last point.
        for (std::size_t i = 0; i + 1 < guide->size(); i += 2) {
            const MeasurePoint& a = (*guide)[i];
            const MeasurePoint& b = (*guide)[i + 1];
            float t = 0.f;
            const vec3 c = ClosestPointOnSegment3D(a.position, b.position, position, t);
            const float d = Length(c - position);
            if (d >= best)
                continue;
            best = d;
            // Triangle and vertices are taken from end a, so the blended weights fit only if both
            // ends name the same vertices in the same order. With t = 0.25, weights (1, 0, 0) at a
            // and (0, 1, 0) at b give (0.75, 0.25, 0).
            point = a;
            point.position = c;
            for (int k = 0; k < 3; ++k)
                point.weights[k] = t * b.weights[k] + (1.f - t) * a.weights[k];
            // The location record is derived from the moved point, so that both describe the same
            // place.
            location = point.GetRecord();
        }
    }
}

void MeasureGuideLines::Draw() const
{
    // The saved groups cover what is changed below: lighting and stipple switches, line width and
    // pattern, and the colour.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_STIPPLE);
    // Each bit of the alternating pattern is stretched to three pixels, which gives dashes of
    // three pixels with gaps of three.
    glLineStipple(3, 0xAAAA);
    glLineWidth(1.f);
    glColor3f(0.f, 0.f, 0.7f);
    for (const std::vector<MeasurePoint>* guide : {&x, &y, &z}) {
        if (guide->empty())
            continue;
        glBegin(GL_LINES);
        for (const MeasurePoint& p : *guide)
            ToolSupport::GlVertex(p.position + p.normal * 0.5f);
        glEnd();
    }
    glPopAttrib();
}

bool IntersectAvatarMesh(const Mesh& mesh, const vec3& eye, const vec3& direction, vec3& point, int& triangle,
                         std::uint32_t (&vertices)[3], float (&weights)[3])
{
    // Every triangle of the body is tested against the ray, not only those a selection pick round
    // the pixel reports: the point then depends on the ray alone, not on how the driver's selection
    // mode clips the pick window.
    vec3 hit;
    // The hit carries the barycentric coordinates in x and y: u belongs to the triangle's second
    // corner, v to the third, and the first corner gets the rest.
    const int found = mesh.RayPick(eye, direction, hit);
    if (found < 0 || static_cast<std::size_t>(3 * found + 2) >= mesh.triangleIndices.size())
        return false;
    // Rounding can put a hit slightly outside its triangle. The clamping keeps the three weights
    // between 0 and 1 with a sum of 1: u = 0.6 and v = 0.5 become 0.6 and 0.4, leaving 0 for the
    // first corner.
    float u = std::max(hit.x, 0.f);
    float v = std::max(hit.y, 0.f);
    if (u > 1.f) {
        u = 1.f;
        v = 0.f;
    } else if (v > 1.f) {
        u = 0.f;
        v = 1.f;
    }
    if (u + v > 1.f)
        v = 1.f - u;
    const std::uint32_t* c = &mesh.triangleIndices[3 * static_cast<std::size_t>(found)];
    point = mesh.positions[c[0]] * (1.f - u - v) + mesh.positions[c[1]] * u + mesh.positions[c[2]] * v;
    triangle = found;
    for (int k = 0; k < 3; ++k)
        vertices[k] = c[k];
    weights[0] = 1.f - u - v;
    weights[1] = u;
    weights[2] = v;
    return true;
}

// The first selected measure in root and list order; null if none is selected.
Measure* FindSelectedMeasure()
{
    for (AvatarRoot* root : Roots()) {
        if (!vlAssert(root != nullptr, __FILE__, __LINE__))
            continue;
        for (Measure* measure : root->measures)
            if (measure != nullptr && measure->IsSelected())
                return measure;
    }
    return nullptr;
}

// ---- The tool -------------------------------------------------------------------------------------

void AvatarWindowMeasureAction::SetOnSurface(bool surface)
{
    // This changes the measure being drawn. Height and edit mode have no such choice and ignore
    // the call.
    const int type = surface ? Measure::kSurface : Measure::kBasic;
    if (kind == Tape)
        tape.SetMeasurementType(type);
    else if (kind == Circumference)
        circumference.SetMeasurementType(type);
}

// Translates a tool id to a measure kind; -1 tells TakeToolKind that the id belongs to some other
// tool.
int AvatarWindowMeasureAction::KindOfTool(int id)
{
    switch (id) {
    case 2:
        return Edit;
    case 3:
        return Tape;
    case 4:
        return Circumference;
    case 5:
        return Height;
    default:
        return -1;
    }
}

AvatarWindowMeasureAction::AvatarWindowMeasureAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                     int kind)
    : AvatarWindowPickingAction(camera, sceneObjects), kind(kind)
{
    Reset();
    ApplyToolDisplayMode();
    InitTabTarget();
}

bool AvatarWindowMeasureAction::TakeToolKind(int id)
{
    const int newKind = KindOfTool(id);
    if (newKind < 0)
        return false;
    // Taking the same kind again keeps the points already placed; a different kind throws them
    // away through Restart.
    if (newKind != kind) {
        kind = newKind;
        Restart();
    }
    return true;
}

// Drops the measure in progress together with the hover and both meshes. A finished measure must
// be handed to its root before this, since the root is found through measureMesh.
void AvatarWindowMeasureAction::Reset()
{
    ResetState();
    circumference.Reset();
    tape.Reset();
    height.Reset();
    guides.Clear();
    hoverValid = false;
    hoveredMeasureId = 0;
    measureMesh = hoverMesh = nullptr;
}

void AvatarWindowMeasureAction::Restart()
{
    Reset();
    ApplyToolDisplayMode();
    InitTabTarget();
}

// Shared start of a press. A false return means the caller must stop and return answer, either
// because the camera took the press or because the input is not a plain select. The cursor is set
// before the gate, so it also changes for a press the gate turns down.
bool AvatarWindowMeasureAction::BeginPress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                           bool shift, bool control, int* cursorCode, int cursor, bool& answer)
{
    answer = AvatarWindowPickingAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return false;
    if (cursorCode != nullptr)
        *cursorCode = cursor;
    return Gate() && camera != nullptr;
}

// Plain select input that is bound neither to navigation nor to rotation. Press and release both
// ask it.
bool AvatarWindowMeasureAction::Gate() const
{
    const AVPreset& preset = AVPreset::Program();
    return IsPlainSelectInput() && !ToolSupport::NavigationInput() &&
           !IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse);
}

int AvatarWindowMeasureAction::CursorOfKind() const
{
    switch (kind) {
    case Circumference:
        return circumference.measurementType == Measure::kSurface ? 38 : 37;
    case Tape:
        return tape.measurementType == Measure::kSurface ? 40 : 39;
    case Height:
        return 41;
    default:
        return 36;
    }
}

void AvatarWindowMeasureAction::MouseRayAt(const vec2& position, vec3& eye, vec3& direction) const
{
    // Mouse positions count y from the top, while MouseRay gets y from the bottom. The camera must
    // not be null here; callers test it first.
    MouseRay(*camera, position.x, static_cast<float>(camera->viewportHeight) - position.y, eye, direction);
}

vec2 AvatarWindowMeasureAction::WindowOf(const vec3& p) const
{
    return camera->WorldToScreen(p);
}

float AvatarWindowMeasureAction::PixelsTo(const vec3& p, const vec2& position) const
{
    // WorldToScreen counts y from the bottom, so it is flipped before the comparison: in a
    // viewport 800 high, y = 300 becomes 500 in mouse coordinates.
    const vec2 w = WindowOf(p);
    return Distance2D(vec2(w.x, static_cast<float>(camera->viewportHeight) - w.y), position);
}

// Can return null despite the assert, so callers test the result before adding a measure to it.
AvatarRoot* AvatarWindowMeasureAction::RootOf(Mesh* mesh)
{
    AvatarRoot* root = Library::GetAvatar().FindAvatarRoot(dynamic_cast<SkinController*>(mesh));
    vlAssert(root != nullptr, __FILE__, __LINE__);
    return root;
}

// Walks the OpenGL selection records. A record holds its name count, nearest depth, farthest depth
// and then the names, so one with two names takes five entries. Records without names are skipped,
// and -1 means no named hit.
std::int64_t AvatarWindowMeasureAction::NearestHit(int hits, const std::array<std::uint32_t, 512>& buffer)
{
    std::int64_t name = -1;
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    std::size_t at = 0;
    for (int h = 0; h < hits && at + 3 < buffer.size(); ++h) {
        const std::uint32_t names = buffer[at];
        if (names > 0 && (name < 0 || buffer[at + 1] < best)) {
            best = buffer[at + 1];
            name = buffer[at + 3];
        }
        at += 3 + names;
    }
    return name;
}

vec3 AvatarWindowMeasureAction::LastPickOf(const CircumMeasure& measure)
{
    // Needs at least one pick, because a count of 0 would index below the array. Counts above 3
    // give the third pick.
    return measure.picks[static_cast<std::size_t>(std::min(measure.pickCount, 3) - 1)].position;
}

void AvatarWindowMeasureAction::AddCircumferencePick(CircumMeasure& measure) const
{
    // The count is read before the pick is stored. The first pick also becomes the rubber point,
    // so the rubber band starts with no length until the mouse moves.
    const bool first = measure.pickCount == 0;
    measure.SetPickPoint(hoverPoint, hoverLocation);
    if (first)
        measure.rubberPoint = hoverPoint;
    ++measure.pickCount;
}

// Previews what the next press would give: after one pick a rubber band to the mouse, after two
// picks the whole loop through the point under it.
void AvatarWindowMeasureAction::HoverCircumference(CircumMeasure& measure, const vec2& position, bool pickAvatar)
{
    // PickMeasurePoint returns early without touching this flag when nothing is under the mouse,
    // so an old true would survive.
    hoverValid = false;
    PickMeasurePoint(position, true, pickAvatar);
    if (measure.pickCount == 1) {
        measure.rubberPoint = hoverPoint;
    } else if (measure.pickCount == 2) {
        // With no point of the body under the mouse (beside its outline, or off it) a press takes
        // none: the loop through an earlier point would look like the girth that press makes.
        if (hoverValid) {
            measure.AddPoint(measureMesh, hoverPoint, hoverLocation);
        } else {
            measure.currentPaths[Measure::kBasic].points.clear();
            measure.currentPaths[Measure::kSurface].points.clear();
        }
    }
}

void AvatarWindowMeasureAction::LetGoOfSelection()
{
    // This has to be asked before the deselection, which would make the answer false.
    const bool anySelected = Library::IsAnySelected();
    Library::DeselectAll();
    // The measure list and the property page stop showing what the press let go of.
    if (anySelected)
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->RefreshSelectedMeasures();
}

void AvatarWindowMeasureAction::HoverTape(TapeMeasure& measure, const vec2& position)
{
    hoverValid = false;
    vec2 at = position;
    bool nearLast = false;
    if (!measure.controlPoints.empty()) {
        const vec2 last = WindowOf(measure.controlPoints.back().position);
        const vec2 lastScene(last.x, static_cast<float>(camera->viewportHeight) - last.y);
        // Within 4 pixels of the last point the hover jumps exactly onto it, so the user can see
        // that a press there ends the tape.
        if (Distance2D(lastScene, position) < 4.f) {
            at = lastScene;
            nearLast = true;
        }
    }
    // The body is chosen by the first point; the later moves keep to it, also after a stretch the
    // cut could not reach, so that the band comes back once the mouse is on a point it reaches.
    PickMeasurePoint(at, true, measureMesh == nullptr);
    measure.AddPoint(measureMesh, hoverPoint, hoverLocation);
    // A point the stretch cannot reach is no point to press on (the last point itself finishes).
    if (!measure.controlPoints.empty() && measure.currentPaths[Measure::kSurface].points.empty() && !nearLast)
        hoverValid = false;
}

// Takes back one placed point and then brings the preview up to date with the current hover;
// otherwise it would still start from the removed point until the next move. False means there was
// nothing to take back.
bool AvatarWindowMeasureAction::RemoveLastPointOf(TapeMeasure* tapeMeasure, CircumMeasure* circumMeasure)
{
    if (tapeMeasure != nullptr) {
        if (tapeMeasure->controlPoints.empty() || !tapeMeasure->RemoveLastPoint())
            return false;
        tapeMeasure->AddPoint(measureMesh, hoverPoint, hoverLocation);
        return true;
    }
    if (circumMeasure != nullptr) {
        if (!circumMeasure->RemoveLastPoint())
            return false;
        circumMeasure->rubberPoint = hoverPoint;
        return true;
    }
    return false;
}

bool AvatarWindowMeasureAction::LayGuides(bool drawing, bool hasPoints, const vec3& last)
{
    guides.Clear();
    // The body the measure already lies on goes first; the hovered one serves before the first
    // point.
    guides.mesh = measureMesh != nullptr ? measureMesh : hoverMesh;
    if (guides.mesh == nullptr)
        return false;
    if (drawing) {
        guides.AddXGuide(last);
        // Without a placed point, last is just the zero vector, so this guide is left out.
        if (hasPoints)
            guides.AddYGuide(last);
        guides.AddZGuide();
    }
    return true;
}

int AvatarWindowMeasureAction::DrawModeOf(const Measure& measure)
{
    // Selection wins over the type. Mode 3, the hover look, is passed directly by DrawOverlay.
    return measure.IsSelected() ? 2 : (measure.measurementType == Measure::kSurface ? 4 : 1);
}

void AvatarWindowMeasureAction::DrawHoverPoint() const
{
    glBegin(GL_POINTS);
    // Shifted along the normal, away from the surface, so that the body does not cover the point.
    ToolSupport::GlVertex(hoverPoint.position + hoverPoint.normal * 0.5f);
    glEnd();
}

// Fills the hover point and its location from the ray. On a miss both keep their old values, so
// the caller must go by the return value.
bool AvatarWindowMeasureAction::SetHoverPointFromRay(const Mesh& mesh, const vec3& eye, const vec3& direction)
{
    vec3 point;
    int triangle = -1;
    std::uint32_t vertices[3];
    float weights[3];
    if (!IntersectAvatarMesh(mesh, eye, direction, point, triangle, vertices, weights))
        return false;
    hoverValid = true;
    hoverPoint.position = point;
    hoverPoint.normal = SumOfVertexNormals(mesh, vertices);
    hoverPoint.triangle = static_cast<std::uint32_t>(triangle);
    hoverLocation.triangle = static_cast<std::uint32_t>(triangle);
    for (int k = 0; k < 3; ++k) {
        hoverPoint.vertices[k] = hoverLocation.vertices[k] = vertices[k];
        hoverPoint.weights[k] = hoverLocation.weights[k] = weights[k];
    }
    // Snapping comes last, since it replaces both the point and the location just filled in.
    guides.SnapToGuides(hoverPoint, hoverLocation);
    return true;
}

bool AvatarWindowMeasureAction::SetHoverPointNearRay(const Mesh& mesh, const vec3& eye, const vec3& direction)
{
    // The body's point nearest the ray beside its outline lies on the outline, where the body turns
    // away from the eye: near the vertex nearest the ray, on one of that vertex's edges.
    const auto across = [&](const vec3& p) {
        const vec3 d = p - eye;
        const float along = Dot(d, direction);
        return along <= 0.f ? std::numeric_limits<float>::max() : Dot(d, d) - along * along;
    };
    const std::vector<std::uint32_t>& corners = mesh.triangleIndices;
    // Rounded down to whole triangles, so that an incomplete last one is not read.
    const std::size_t count = corners.size() - corners.size() % 3;
    float best = std::numeric_limits<float>::max();
    std::uint32_t nearest = 0;
    // Going through the corners instead of the positions leaves out vertices that no triangle
    // uses; such a vertex would have no edge to follow.
    for (std::size_t c = 0; c < count; ++c)
        if (corners[c] < mesh.positions.size())
            if (const float a = across(mesh.positions[corners[c]]); a < best) {
                best = a;
                nearest = corners[c];
            }
    if (best == std::numeric_limits<float>::max())
        return false;
    // Along each edge from the vertex, the point nearest the ray. It stays a little off the vertex:
    // a girth's plane through a vertex itself cuts the body into pieces that do not close.
    constexpr float kOffVertex = 0.05f;
    best = std::numeric_limits<float>::max();
    std::size_t triangle = count;
    int from = 0;
    int to = 0;
    float share = 0.f;
    const vec3 v = mesh.positions[nearest];
    for (std::size_t t = 0; t < count; t += 3) {
        for (int k = 0; k < 3; ++k) {
            if (corners[t + std::size_t(k)] != nearest)
                continue;
            for (int m = 0; m < 3; ++m) {
                const std::uint32_t other = corners[t + std::size_t(m)];
                if (m == k || other >= mesh.positions.size())
                    continue;
                const vec3 e = mesh.positions[other] - v;
                const vec3 w = v - eye;
                const float ed = Dot(e, direction);
                const float denominator = Dot(e, e) - ed * ed;
                // The place on v + e * s nearest the ray, from setting the derivative of the
                // squared distance to zero. With e = (1, 0, 0), direction (0, 0, 1) and w = (-0.3,
                // 0, 5), s is 0.3. An edge parallel to the ray has no single nearest place; it
                // starts from 0 and is clamped to 0.05.
                float s = denominator > 1e-12f ? (Dot(w, direction) * ed - Dot(w, e)) / denominator : 0.f;
                s = std::clamp(s, kOffVertex, 1.f - kOffVertex);
                if (const float a = across(v + e * s); a < best) {
                    best = a;
                    // This is the offset of the triangle's first corner in the index list, not the
                    // triangle number, while from and to are corner slots 0 to 2.
                    triangle = t;
                    from = k;
                    to = m;
                    share = s;
                }
            }
        }
    }
    if (triangle >= count)
        return false;
    std::uint32_t vertices[3];
    float weights[3] = {0.f, 0.f, 0.f};
    for (int k = 0; k < 3; ++k) {
        vertices[k] = corners[triangle + std::size_t(k)];
        // The third corner was not tested by the search, but its normal is read below.
        if (vertices[k] >= mesh.positions.size())
            return false;
    }
    // The point lies on an edge, so the corner opposite keeps weight 0. With share = 0.3 the two
    // ends get 0.7 and 0.3.
    weights[from] = 1.f - share;
    weights[to] = share;
    hoverValid = true;
    hoverPoint.position = mesh.positions[vertices[from]] * weights[from] + mesh.positions[vertices[to]] * weights[to];
    hoverPoint.normal = SumOfVertexNormals(mesh, vertices);
    hoverPoint.triangle = static_cast<std::uint32_t>(triangle / 3);
    hoverLocation.triangle = static_cast<std::uint32_t>(triangle / 3);
    for (int k = 0; k < 3; ++k) {
        hoverPoint.vertices[k] = hoverLocation.vertices[k] = vertices[k];
        hoverPoint.weights[k] = hoverLocation.weights[k] = weights[k];
    }
    guides.SnapToGuides(hoverPoint, hoverLocation);
    return true;
}

// Hover mode computes the point under the mouse. Otherwise the point stored by the last hover is
// committed to the measure, provided the pick window still touches a body. With pickAvatar the
// body is determined anew as well.
void AvatarWindowMeasureAction::PickMeasurePoint(const vec2& position, bool hoverMode, bool pickAvatar)
{
    if (camera == nullptr)
        return;
    const int wx = static_cast<int>(position.x);
    // The pick takes y from the bottom: at viewport height 600, mouse y 150 becomes 450.
    const int wy = camera->viewportHeight - static_cast<int>(position.y);
    const int hits = PickDraw(wx, wy, PickAvatars, false, false, false, 12.f, 12.f, *camera);
    if (hits <= 0)
        return;
    hoverValid = true;
    vec3 eye, direction;
    MouseRayAt(position, eye, direction);
    if (pickAvatar) {
        const std::int64_t name = NearestHit(hits, selectionBuffer);
        auto* picked = dynamic_cast<MatMesh*>(ElementIdMap::Find(static_cast<quint32>(name)));
        if (!vlAssert(picked != nullptr, __FILE__, __LINE__))
            return;
        Mesh* body = BodyMeshOf(picked);
        if (hoverMode)
            hoverMesh = body;
        else
            measureMesh = body;
    }
    if (hoverMode) {
        // Once a measure has its own body, that body is used only while it is also the hovered
        // one; another body under the mouse supplies no new point.
        if (HoverChoosesMeasureMesh())
            measureMesh = hoverMesh;
        Mesh* mesh = nullptr;
        if (measureMesh == nullptr && hoverMesh != nullptr)
            mesh = hoverMesh;
        else if (measureMesh != nullptr && measureMesh == hoverMesh)
            mesh = measureMesh;
        // Beside the body, where the pick window still touches it but the ray misses it, there is no
        // point under the mouse: the one of an earlier move, maybe far away or of another measure,
        // must not be taken for it.
        if (mesh != nullptr) {
            hoverValid = SetHoverPointFromRay(*mesh, eye, direction);
            if (!hoverValid && TakesNearestPointBesideBody())
                hoverValid = SetHoverPointNearRay(*mesh, eye, direction);
        }
        return;
    }
    // Snapped again because Shift may have laid the guides after the last move.
    guides.SnapToGuides(hoverPoint, hoverLocation);
    CommitHoverPoint();
}

// The measure is chosen by the global tool id and not by kind. The ids have the same meaning as in
// KindOfTool, so a change there must be made here too. Other ids commit nothing.
void AvatarWindowMeasureAction::CommitHoverPoint()
{
    switch (MatMesh::currentToolId) {
    case 4:
        AddCircumferencePick(circumference);
        break;
    case 3:
        tape.AppendControlPoint(hoverPoint, hoverLocation);
        break;
    case 5:
        height.SetBasePoint(hoverPoint, hoverLocation);
        break;
    default:
        break;
    }
}

Measure* AvatarWindowMeasureAction::FindMeasureUnderMouse(const vec2& position)
{
    std::vector<AvatarRoot*> roots = Roots();
    if (roots.empty() || camera == nullptr)
        return nullptr;
    // The body bulges nearer than a measure lying on it somewhere in the 12 x 12 pick window, and a
    // hit record holds the nearest depth of all its element drew there: at its own depth the body
    // would win wherever it is curved. It is pushed back, as the avatar tape tool's pick pushes it.
    const int hits = PickDraw(static_cast<int>(position.x), camera->viewportHeight - static_cast<int>(position.y),
                              PickAvatars | PickMeasures, true, false, false, 12.f, 12.f, *camera);
    if (hits <= 0)
        return nullptr;
    std::vector<std::uint32_t> heightIds;
    for (AvatarRoot* root : roots) {
        if (!vlAssert(root != nullptr, __FILE__, __LINE__))
            continue;
        // The hit records carry only ids, so the height measures are listed beforehand to
        // recognise them.
        for (Measure* measure : root->measures)
            if (dynamic_cast<HeightMeasure*>(measure) != nullptr)
                heightIds.push_back(measure->id);
    }
    // Height measures win over everything under the mouse, the last of several.
    std::int64_t candidate = -1;
    float best = std::numeric_limits<float>::max();
    std::size_t at = 0;
    for (int h = 0; h < hits && at + 3 < selectionBuffer.size(); ++h) {
        const std::uint32_t names = selectionBuffer[at];
        const std::uint32_t depth = selectionBuffer[at + 1];
        if (names > 0) {
            const std::uint32_t name = selectionBuffer[at + 3];
            if (std::find(heightIds.begin(), heightIds.end(), name) != heightIds.end()) {
                candidate = name;
                // A negative best shuts out the depth comparison for the remaining records, while
                // a later height measure can still replace this one. If a height measure follows a
                // tape at depth 100, it wins, and a record at depth 50 after it changes nothing.
                best = -1.f;
            } else if (best >= 0.f && static_cast<float>(depth) < best) {
                candidate = name;
                best = static_cast<float>(depth);
            }
        }
        at += 3 + names;
    }
    // The nearest name can be that of the body itself. No root lists it as a measure, so the
    // lookup gives null and a measure hidden behind the body is not found.
    return candidate > 0 ? ListedMeasure(static_cast<std::uint32_t>(candidate)) : nullptr;
}

Measure* AvatarWindowMeasureAction::SelectMeasureUnderMouse(const vec2& position)
{
    Measure* measure = FindMeasureUnderMouse(position);
    // A press beside all measures keeps the present selection.
    if (measure == nullptr)
        return nullptr;
    // Collected before the deselection, because the recorded change needs the old state.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    measure->Select();
    if (auto* heightMeasure = dynamic_cast<HeightMeasure*>(measure)) {
        vec3 eye, direction;
        MouseRayAt(position, eye, direction);
        heightMeasure->HitLevelPlane(eye, direction);
        // The release compares the level with this value to decide whether the drag needs an undo
        // step.
        levelAtGrab = heightMeasure->level;
    }
    ToolSupport::RecordSelectionChange(std::move(before));
    return measure;
}

vec3 AvatarWindowMeasureAction::GetLastPointPosition() const
{
    if (kind == Tape && !tape.controlPoints.empty())
        return tape.controlPoints.back().position;
    if (kind == Circumference && circumference.pickCount > 0)
        return LastPickOf(circumference);
    return vec3();
}

bool AvatarWindowMeasureAction::RemoveLastPoint()
{
    if (!Library::GetAvatar().measuresShown)
        return false;
    return RemoveLastPointOf(kind == Tape ? &tape : nullptr, kind == Circumference ? &circumference : nullptr);
}

// Delete removes selected measures in edit mode, and takes back the last placed point while
// drawing.
bool AvatarWindowMeasureAction::DeleteSelection()
{
    if (kind == Edit) {
        if (Library::GetAvatar().measuresShown)
            Library::GetAvatar().DeleteSelectedMeasures();
    } else {
        RemoveLastPoint();
    }
    return true;
}

bool AvatarWindowMeasureAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = 36;
    if (!Library::GetAvatar().measuresShown || camera == nullptr)
        return answer;
    bool result = true;
    switch (kind) {
    case Circumference:
        HoverCircumference(circumference, position, true);
        break;
    case Tape:
        HoverTape(tape, position);
        break;
    case Height:
        hoverValid = false;
        PickMeasurePoint(position, true, true);
        // A height preview follows the mouse from the first move. Off the body it is reset, so no
        // stale line remains.
        if (hoverValid)
            height.AddPoint(measureMesh, hoverPoint, hoverLocation);
        else
            height.Reset();
        break;
    default: {
        result = false;
        auto* selectedHeight = dynamic_cast<HeightMeasure*>(FindSelectedMeasure());
        if (selectedHeight != nullptr && selectedHeight->levelHover != 0) {
            vec3 eye, direction;
            MouseRayAt(position, eye, direction);
            const float l = direction.y;
            float step = std::numeric_limits<float>::max();
            // The drag moves the level to the place on the vertical line through the base point
            // that is nearest the mouse ray. The divisor 1 - l * l goes to 0 as the ray turns
            // vertical, hence the guard. For a level ray at height 10 and a level of 4, l is 0,
            // d.y is -6 and step is 6, giving 10.
            if (std::abs(l) <= 0.99999f) {
                const vec3& base = selectedHeight->basePoint.position;
                const vec3 d(base.x - eye.x, selectedHeight->level - eye.y, base.z - eye.z);
                step = (Dot(d, direction) * l - d.y) / (1.f - l * l);
            }
            selectedHeight->level =
                std::clamp(selectedHeight->level + step, 0.f, std::max(0.f, selectedHeight->basePoint.position.y));
            selectedHeight->RebuildFromLevel();
            result = true;
        }
        if (Measure* hovered = FindMeasureUnderMouse(position)) {
            // The id is kept instead of the pointer because the measure may be deleted before the
            // next drawing, which looks it up again.
            hoveredMeasureId = hovered->id;
            result = true;
        } else {
            // The window draws again without the hover colour of the measure the mouse left.
            result = result || hoveredMeasureId != 0;
            hoveredMeasureId = 0;
        }
        // In edit mode a move counts as handled only if it dragged a level or changed or kept a
        // hover.
        if (result)
            handled = true;
        return result;
    }
    }
    if (cursorCode != nullptr)
        *cursorCode = CursorOfKind();
    handled = true;
    return result;
}

bool AvatarWindowMeasureAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                           bool shift, bool control, int* cursorCode)
{
    bool answer = false;
    if (!BeginPress(position, screenPosition, doubleClick, shift, control, cursorCode, 36, answer))
        return answer;
    // Edit mode needs no hover point, so it is dealt with before that test.
    if (kind == Edit) {
        SelectMeasureUnderMouse(position);
        return true;
    }
    if (!hoverValid)
        return answer;
    switch (kind) {
    case Circumference:
        LetGoOfSelection();
        PickMeasurePoint(position, false, true);
        // The third pick completes the loop. Its paths are committed before the measure goes to
        // the root, and the reset follows because it clears them.
        if (circumference.pickCount >= 3) {
            if (vlAssert(measureMesh != nullptr, __FILE__, __LINE__)) {
                circumference.CommitCurrentPaths();
                if (AvatarRoot* root = RootOf(measureMesh))
                    root->AddCircumMeasure(circumference);
            }
            Reset();
        }
        break;
    case Tape: {
        LetGoOfSelection();
        // A double click or a press within 5 pixels of the last point ends the tape. That radius
        // is wider than the 4 pixels of the hover, so a press on the snapped point surely counts.
        // Ending without any point just resets the tool.
        bool finish = doubleClick;
        if (!finish && !tape.controlPoints.empty()) {
            const vec2 last = WindowOf(tape.controlPoints.back().position);
            const vec2 lastScene(last.x, static_cast<float>(camera->viewportHeight) - last.y);
            finish = Distance2D(lastScene, position) < 5.f;
        }
        if (!finish) {
            PickMeasurePoint(position, false, true);
            break;
        }
        if (!tape.controlPoints.empty()) {
            if (AvatarRoot* root = RootOf(measureMesh))
                root->AddTapeMeasure(tape);
            tape.Reset();
            hoverValid = false;
            measureMesh = hoverMesh = nullptr;
        }
        Reset();
        break;
    }
    case Height:
        // One press is enough here: it sets the base point and hands the measure over at once.
        PickMeasurePoint(position, false, true);
        if (AvatarRoot* root = RootOf(measureMesh))
            root->AddHeightMeasure(height);
        height.Reset();
        hoverValid = false;
        measureMesh = hoverMesh = nullptr;
        break;
    default:
        break;
    }
    if (cursorCode != nullptr)
        *cursorCode = CursorOfKind();
    handled = true;
    return true;
}

bool AvatarWindowMeasureAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = 36;
    if (!Gate())
        return answer;
    if (kind == Height || kind == Edit)
        if (auto* selectedHeight = dynamic_cast<HeightMeasure*>(FindSelectedMeasure())) {
            // The flag is read before it is cleared, which ends the drag.
            const bool dragged = selectedHeight->levelHover != 0;
            selectedHeight->levelHover = 0;
            // A click that leaves the level unchanged makes no undo step.
            if (dragged && selectedHeight->level != levelAtGrab)
                if (IPatternEditorLink* link = Services::Get<IPatternEditorLink>())
                    link->PushBackUndoStack(std::make_unique<UnReMoveHeightLevel>(*selectedHeight, levelAtGrab));
            // The measure's page shows the height the drag left, not the one it had at the press.
            if (dragged)
                if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                    frame->RefreshPropertyPage();
        }
    return answer;
}

bool AvatarWindowMeasureAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::KeyPress(event, cursorCode);
    if (handled || event.key() != Qt::Key_Shift)
        return answer;
    const bool hasPoints =
        (kind == Tape && !tape.controlPoints.empty()) || (kind == Circumference && circumference.pickCount > 0);
    // The guides run through the last placed point and are laid once, at the key press; they do
    // not follow the mouse. Without a body there is nothing to cut and snapping stays off.
    if (LayGuides(kind != Edit, hasPoints, GetLastPointPosition()))
        guides.active = true;
    handled = true;
    return true;
}

bool AvatarWindowMeasureAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    if (event.key() != Qt::Key_Shift)
        return AvatarWindowPickingAction::KeyRelease(event, cursorCode);
    // Letting go of Shift stops the snapping and drops the lines. The hover point keeps its
    // snapped place until the next move.
    guides.active = false;
    guides.Clear();
    handled = true;
    return true;
}

void AvatarWindowMeasureAction::DrawOverlay()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(2.f);
    glDisable(GL_LIGHTING);
    glPointSize(5.f);
    if (hoverValid) {
        const bool basic = (kind == Circumference && circumference.measurementType == Measure::kBasic) ||
                           (kind == Tape && tape.measurementType == Measure::kBasic);
        // The point's colour shows the type of measure being drawn: one for basic, one for surface
        // and one for height.
        const bool surface = (kind == Circumference || kind == Tape) && !basic;
        if (basic)
            glColor3f(0.784f, 0.196f, 0.98f);
        else if (surface)
            glColor3f(1.f, 0.608f, 0.039f);
        else if (MatMesh::currentToolId == 5)
            glColor3f(0.549f, 0.862f, 0.392f);
        else
            glColor3f(0.f, 0.f, 0.f);
        DrawHoverPoint();
    }
    if (kind == Circumference)
        circumference.Draw(DrawModeOf(circumference));
    else if (kind == Tape)
        tape.Draw(DrawModeOf(tape));
    else if (kind == Height)
        height.Draw(height.GetDrawType());
    else if (Measure* hovered = ListedMeasure(hoveredMeasureId))
        hovered->Draw(3);
    guides.Draw();
    glPopAttrib();
}

} // namespace Velira
