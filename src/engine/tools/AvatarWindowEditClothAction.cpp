/*
 * Picks, pins and selects cloth vertices in the 3D window. The first class lights up the vertex
 * under the mouse and uses Q to turn selected vertices into pins or to delete pins. The window
 * class gathers an outline from press to release, finds the projected vertices inside it, drops
 * those hidden behind cloth or avatars, and then changes the selection or the pins according to
 * pinMode and the held modifiers. Input passes through the gizmo action first, and the shared
 * handled flag tells the code here whether anything is left to do.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditClothAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <GL/glu.h>
#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

View3DBase* CurrentView3D()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

// The window tools' cursors, by tool row and held modifiers: none, Shift and Control, Control, Shift.
int WindowCursor(int pinMode, bool lasso, bool shift, bool control)
{
    // Each row holds four codes, so the modifier offsets 0 to 3 never run into the next row. A
    // lasso in pin mode 0 with Control gives 48 + 2 = 50; without the lasso, another pin mode with
    // Shift gives 56 + 3 = 59.
    const int row = pinMode == 0 ? (lasso ? 48 : 44) : (lasso ? 60 : 56);
    if (shift && control)
        return row + 1;
    if (control)
        return row + 2;
    if (shift)
        return row + 3;
    return row;
}

// Decides which patterns the outline can catch vertices from. The depth pass uses a looser test,
// so an inactive or special pattern that is visible still hides what lies behind it.
bool TakesPartInWindow(const Pattern* pattern)
{
    return pattern != nullptr && !pattern->IsButtonHead() && !pattern->IsSpecialPattern() && pattern->IsActive() &&
           pattern->matShape != nullptr;
}

// The garment (buttons aside) and the shown avatars, as the depth test of the window sees them.
void DrawGarmentTriangles(const ClothController& cloth)
{
    glBegin(GL_TRIANGLES);
    for (const Pattern* pattern : cloth.patterns) {
        if (pattern == nullptr || pattern->IsButtonHead() || pattern->matShape == nullptr ||
            !pattern->matShape->visible)
            continue;
        // The 3D triangles: a piece made from a model numbers its cloth's vertices apart from its
        // flat 2D triangles.
        const auto& p = pattern->positions3D;
        // Vertex v takes the floats from 3v to 3v + 2: index 10 reads 30 to 32, so the array must
        // hold at least 33.
        for (const quint32 v : pattern->GetTriangleIndices())
            if (3 * static_cast<std::size_t>(v) + 2 < p.size())
                glVertex3f(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
    }
    glEnd();
}

// Multiplies each node's world matrix onto the current matrix, so the caller must have the
// model-view stack selected and the view matrix loaded, as RemoveHiddenVertices does.
void DrawShownAvatars()
{
    Avatar& avatar = Library::GetAvatar();
    // A hidden avatar node stops the drawing altogether, while a missing one does not: the roots
    // are then still gone through.
    const Transformer3D* avatarNode = avatar.GetAvatarNode();
    if (avatarNode != nullptr && !avatarNode->displayed)
        return;
    std::vector<AvatarRoot*> roots;
    avatar.GetAvatarRoots(roots);
    for (AvatarRoot* root : roots) {
        if (root == nullptr || !root->displayed || root->IsSubtreeHidden())
            continue;
        std::vector<Transformer3D*> nodes;
        root->CollectSubtree(nodes);
        for (Transformer3D* node : nodes) {
            if (!node->displayed)
                continue;
            for (SceneObject* object : node->sceneObjects) {
                if (auto* shape = dynamic_cast<MatShape*>(object)) {
                    glPushMatrix();
                    glMultMatrixf(node->world.m);
                    shape->DrawAlternate(0, true);
                    glPopMatrix();
                }
            }
        }
    }
}

} // namespace

// ---- AvatarWindowEditClothAction ------------------------------------------------------------------

AvatarWindowEditClothAction::AvatarWindowEditClothAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                         GizmoKind kind)
    : AvatarWindowGizmoAction(camera, sceneObjects, kind)
{}

// Calls AvatarWindowPickingAction by name, so a version in AvatarWindowGizmoAction, the direct
// base, is not run.
void AvatarWindowEditClothAction::ResetState()
{
    AvatarWindowPickingAction::ResetState();
}

void AvatarWindowEditClothAction::DrawOverlay()
{
    if (ClothController* cloth = Library::GetClothController()) {
        // Saving the enable flags keeps the disabled lighting from reaching the gizmo, which is
        // drawn after the mesh overlay.
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_LIGHTING);
        cloth->DrawMeshOverlay();
        glPopAttrib();
        glFlush();
    }
    AvatarWindowGizmoAction::DrawOverlay();
}

bool AvatarWindowEditClothAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::MouseMove(position, shift, control, cursorCode);
    // While the plain select input is held the mouse is dragging, so no hover pick is made.
    if (handled || IsPlainSelectInput())
        return answer;
    // A hovering mouse lights the cloth vertex under it up.
    return PickClothVertex(vec2(position.x, ToolSupport::ViewportHeight(camera) - position.y), camera);
}

bool AvatarWindowEditClothAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::KeyPress(event, cursorCode);
    if (handled || event.key() != Qt::Key_Q)
        return answer;
    // With the divided gizmo Q chooses the gizmo's display mode in the main window.
    if (Library::GetState().gizmoType != 0)
        return false;
    // Set before the cloth and the picked element are looked at, so Q is used up here even when
    // there is nothing to pin or delete.
    handled = true;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return answer;
    Element* picked = GetPickedElement();
    if (dynamic_cast<Pattern*>(picked) != nullptr) {
        ClothController::VertexSet selected;
        cloth->GetSelectedVertices(selected);
        if (selected.empty())
            return answer;
        cloth->ClearPickedVertices();
        cloth->CreatePinsAtVertices(selected);
        // The picked element changes from the pattern to the pin at the first of the vertices, so
        // that pressing Q again takes the branch below and deletes the selected pins.
        if (Pin* pin = cloth->FindPinAtVertex(*selected.begin()))
            SetPickedId(pin->id);
        return true;
    }
    if (dynamic_cast<Pin*>(picked) != nullptr) {
        cloth->DeleteSelectedPins();
        return true;
    }
    return answer;
}

// Answers, without changing anything, whether Q would pin or delete something now. Its conditions
// follow those in KeyPress and must be kept in step with them; in addition it turns down Q with a
// modifier held.
bool AvatarWindowEditClothAction::TakesKey(const QKeyEvent& event) const
{
    if (event.key() != Qt::Key_Q || event.modifiers() != Qt::NoModifier || Library::GetState().gizmoType != 0)
        return false;
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    const Element* picked = GetPickedElement();
    if (dynamic_cast<const Pin*>(picked) != nullptr)
        return true;
    if (dynamic_cast<const Pattern*>(picked) == nullptr)
        return false;
    ClothController::VertexSet selected;
    cloth->GetSelectedVertices(selected);
    return !selected.empty();
}

bool AvatarWindowEditClothAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowGizmoAction::KeyRelease(event, cursorCode);
    if (handled || event.key() != Qt::Key_Q)
        return answer;
    if (Library::GetState().gizmoType != 0)
        return false;
    // The release of Q is claimed under the same gizmo condition as its press.
    handled = true;
    return answer;
}

// ---- AvatarWindowEditClothWindowAction ------------------------------------------------------------

AvatarWindowEditClothWindowAction::AvatarWindowEditClothWindowAction(Camera* camera,
                                                                     std::vector<Transformer3D*>* sceneObjects,
                                                                     int pinMode, GizmoKind kind)
    : AvatarWindowEditClothAction(camera, sceneObjects, kind), pinMode(pinMode)
{
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowEditClothWindowAction::ApplyToolDisplayMode()
{
    ClothController* cloth = Library::GetClothController();
    View3DBase* view = CurrentView3D();
    if (cloth == nullptr || view == nullptr)
        return;
    // This compares the mode before the assignment below replaces it; moved after it, the test
    // could never be true and the view would not be told.
    if (cloth->displayMode == 0)
        view->SetClothDisplayMode(10);
    cloth->displayMode = 10;
    if (cloth->HasRenderShapes())
        cloth->ApplyDisplayMode();
}

// Emptying the points also ends a drag in progress: with none left, later moves do not extend the
// outline and the release catches no vertices.
void AvatarWindowEditClothWindowAction::ResetOutline()
{
    outline.points.clear();
    ApplyToolDisplayMode();
    InitTabTarget();
}

// Returns true only when the code was really changed, which KeyPress and KeyRelease pass on as
// their answer. A null pointer counts as no change.
bool AvatarWindowEditClothWindowAction::UpdateCursor(int* cursorCode) const
{
    const int code = WindowCursor(pinMode, outline.mode == SelectingTool3D::Lasso, shiftHeld, controlHeld);
    if (cursorCode == nullptr || *cursorCode == code)
        return false;
    *cursorCode = code;
    return true;
}

void AvatarWindowEditClothWindowAction::SelectAll()
{
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    if (ClothController* cloth = Library::GetClothController()) {
        for (Pattern* pattern : cloth->patterns) {
            if (pattern == nullptr)
                continue;
            // Pin mode 1 selects the pins on each pattern; otherwise the set holds each vertex
            // index, so a pattern with 4 vertices adds 0, 1, 2 and 3.
            if (pinMode == 1) {
                ForEachPatternPin(*pattern, [](Pin& pin) { pin.Select(); });
            } else {
                std::set<qint32> all;
                for (qint32 v = 0; v < static_cast<qint32>(pattern->GetVertexCount()); ++v)
                    all.insert(v);
                pattern->AddToVertexSelection(all);
            }
        }
    }
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

void AvatarWindowEditClothWindowAction::DrawOverlay()
{
    AvatarWindowEditClothAction::DrawOverlay();
    if (camera == nullptr || outline.points.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    // With the depth test off the outline stays in sight in front of the garment. The projection
    // and the attributes are put back in the reverse order of their saving.
    glDisable(GL_DEPTH_TEST);
    camera->PushWindowProjection();
    if (pinMode == 0)
        outline.DrawDashed(vec3(0.8f, 0.8f, 0.8f), vec3(0.2f, 0.2f, 0.2f));
    else
        outline.DrawDashed(vec3(0.8f, 0.f, 0.f), vec3(0.2f, 0.f, 0.f));
    Camera::PopWindowProjection();
    glPopAttrib();
}

bool AvatarWindowEditClothWindowAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                   bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowGizmoAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled || Library::GetClothController() == nullptr || !IsPlainSelectInput() || ToolSupport::NavigationInput())
        return answer;
    claimed = true;
    // Mouse positions count down from the top, while the outline uses window coordinates that
    // count up from the bottom: in a viewport 600 high, y = 100 becomes 500.
    const vec2 p(position.x, ToolSupport::ViewportHeight(camera) - position.y);
    // The outline starts again with a single point. From here on, a non-empty list is what marks a
    // drag in progress for MouseMove, MouseRelease and DrawOverlay.
    outline.points.clear();
    outline.points.push_back(p);
    outline.currentPoint = p;
    handled = true;
    return true;
}

bool AvatarWindowEditClothWindowAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowEditClothAction::MouseMove(position, shift, control, cursorCode);
    if (handled || Library::GetClothController() == nullptr)
        return answer;
    if (IsPlainSelectInput() && !ToolSupport::NavigationInput()) {
        handled = true;
        // No points means that the press did not start an outline here or that Escape dropped it,
        // so the move is claimed but draws nothing.
        if (outline.points.empty())
            return answer;
        outline.Extend(vec2(position.x, ToolSupport::ViewportHeight(camera) - position.y), 1.f);
        return true;
    }
    UpdateCursor(cursorCode);
    return answer;
}

// Finishes the outline. Vertices are projected, filtered by the outline and then by visibility,
// and only the remaining ones are pinned or selected. If the gizmo handled the release, just the
// cursor is refreshed.
bool AvatarWindowEditClothWindowAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    bool answer = AvatarWindowGizmoAction::MouseRelease(position, screenPosition, cursorCode);
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr) {
        if (handled) {
            UpdateCursor(cursorCode);
        } else if (!IsPlainSelectInput() || ToolSupport::NavigationInput()) {
            answer = false;
        } else if (cloth->HasRenderShapes()) {
            // The snapshot serves the vertex selection alone; the pin branch ties its change to
            // the press through JoinPressSelection instead.
            SelectionList before;
            if (pinMode == 0)
                before = ToolSupport::CollectSelection();
            SelectingTool3D::Result vertices;
            if (!outline.points.empty() && Services::Get<MainFrameBase>() != nullptr && camera != nullptr) {
                SelectingTool3D::PointGroups projected;
                cloth->ProjectVerticesToScreen(projected, *camera);
                // The groups stand in the same order as the cloth's patterns, and that index later
                // finds the pattern again. Groups that do not take part are therefore emptied and
                // not removed, which would shift those after them.
                for (std::size_t p = 0; p < projected.size(); ++p)
                    if (!TakesPartInWindow(cloth->patterns[p]))
                        projected[p].clear();
                outline.SelectPoints(projected, vertices);
                // Runs after the outline test, so the visibility check has only the caught
                // vertices to go through.
                RemoveHiddenVertices(vertices);
            }
            if (!vertices.empty()) {
                ClothController::VertexSet keys(vertices.begin(), vertices.end());
                if (pinMode == 1) {
                    // Shift alone toggles pins and Control alone removes them; with neither or
                    // both, pins are added. The filters first narrow the set to vertices that have
                    // a pin to remove, or that still lack one.
                    if (shiftHeld && !controlHeld) {
                        cloth->TogglePinsAtVertices(keys);
                    } else if (controlHeld && !shiftHeld) {
                        cloth->FilterVerticesByPin(true, keys);
                        if (!keys.empty())
                            cloth->RemovePinsAtVertices(keys);
                    } else {
                        cloth->FilterVerticesByPin(false, keys);
                        if (!keys.empty())
                            cloth->CreatePinsAtVertices(keys);
                    }
                    // The pins and the selection the box's press dropped are one step.
                    JoinPressSelection();
                } else {
                    for (const auto& key : keys) {
                        Pattern* pattern = cloth->PatternAtIndex(key.first);
                        // Pinned vertices are left as they are when vertices are being selected.
                        if (pattern == nullptr || pattern->IsVertexPinned(key.second))
                            continue;
                        // Both modifiers add and Control alone takes out. Otherwise each vertex is
                        // flipped, so an unselected one is selected and a selected one is dropped.
                        if (shiftHeld && controlHeld)
                            cloth->SelectVertex(key);
                        else if (controlHeld)
                            cloth->DeselectVertex(key);
                        else if (pattern->selectedVertices.count(key.second) != 0)
                            cloth->DeselectVertex(key);
                        else
                            cloth->SelectVertex(key);
                    }
                }
            }
            if (pinMode == 0)
                ToolSupport::RecordSelectionChange(std::move(before));
            UpdatePickCenter();
            UpdateCursor(cursorCode);
            handled = true;
            answer = true;
        }
    }
    // Cleared on each path through the release, including those where the outline was not used, so
    // the next move cannot extend an old outline.
    outline.points.clear();
    return answer;
}

bool AvatarWindowEditClothWindowAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowEditClothAction::KeyPress(event, cursorCode);
    if (handled)
        return answer;
    if (event.key() == Qt::Key_Escape) {
        handled = true;
        ResetOutline();
        return true;
    }
    return UpdateCursor(cursorCode) || answer;
}

bool AvatarWindowEditClothWindowAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowEditClothAction::KeyRelease(event, cursorCode);
    if (handled)
        return answer;
    return UpdateCursor(cursorCode);
}

// Draws the garment and the shown avatars into a depth buffer, projects each caught vertex with
// the same matrices and keeps it if its depth agrees with the surface drawn there. It needs a
// current OpenGL context. Without a cloth or a camera the list is returned unfiltered.
void AvatarWindowEditClothWindowAction::RemoveHiddenVertices(SelectingTool3D::Result& vertices) const
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || camera == nullptr || vertices.empty())
        return;
    const int vx = camera->viewportX, vy = camera->viewportY;
    const int vw = camera->viewportWidth, vh = camera->viewportHeight;

    // The pass goes into a frame buffer of its own, so that neither the window's picture nor the
    // size of the surface that happens to be current matters.
    GLint previousDraw = 0, previousRead = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    // The buffer reaches from the window's origin to the far edge of the viewport, so pixel
    // coordinates need no shift: a viewport at (100, 50) of 800 by 600 needs 900 by 650.
    const GLsizei fboWidth = vx + vw, fboHeight = vy + vh;
    GLuint fbo = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, fboWidth, fboHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, fboWidth, fboHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    // glClear ignores the viewport, so it is the scissor rectangle that confines the clearing.
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    // glPushAttrib does not save matrices, so the projection and model-view matrices are pushed on
    // their own stacks.
    glPushMatrix();
    camera->ApplyProjection(true);
    GLdouble projection[16];
    // Read back after the camera has set it, so that gluProject below works with the very matrix
    // the depth pass was drawn with; the model-view matrix is read for the same reason.
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(camera->GetViewMatrix().m);
    GLdouble modelView[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // With culling on, back faces write no depth and so hide nothing.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    DrawGarmentTriangles(*cloth);
    DrawShownAvatars();
    // The garment once more as lines, so that vertices on its silhouette stay visible.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(1.f);
    DrawGarmentTriangles(*cloth);
    glFinish();

    vec2 min, max;
    outline.GetBounds(min, max);
    const int xmin = std::max(static_cast<int>(min.x), vx);
    const int ymin = std::max(static_cast<int>(min.y), vy);
    const int xmax = std::min(static_cast<int>(max.x), vx + vw) + 1;
    const int ymax = std::min(static_cast<int>(max.y), vy + vh) + 1;
    // The block is the outline's bounds cut to the viewport, plus a border of one pixel for the
    // neighbour reads below. Bounds from x = 100.7 to 140.9 give xmin 100 and xmax 141, so blockX
    // is 99, blockW is 44 and the columns are 99 to 142.
    const int blockX = xmin - 1, blockY = ymin - 1;
    // Bounds that miss the viewport could make a size negative. Clamped to 0, they leave depths
    // empty, nothing is read, and the loop below drops each vertex.
    const int blockW = std::max(xmax - xmin + 3, 0), blockH = std::max(ymax - ymin + 3, 0);
    std::vector<float> depths(static_cast<std::size_t>(blockW) * static_cast<std::size_t>(blockH), 1.f);
    if (!depths.empty())
        glReadPixels(blockX, blockY, blockW, blockH, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    GLint bits = 24;
    // Asked while the pass's own buffer is still bound, since the answer belongs to the current
    // draw buffer. With 24 bits the tolerance is 10 / 16777216, about 0.0000006, or ten depth
    // steps.
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    const double tolerance = 10.0 / std::pow(2.0, static_cast<double>(bits > 0 ? bits : 24));

    // The model-view stack is still selected here, so it is popped first and the projection after
    // it.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    // Draw and read bindings can differ, so each is put back separately. Both are restored before
    // the frame buffer is deleted, because deleting a bound one would switch the binding to the
    // default.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &fbo);

    const GLint viewport[4] = {vx, vy, vw, vh};
    const auto depthAt = [&](int x, int y) {
        // Clamping keeps neighbour reads inside the block, and rows follow one another: with the
        // block at (99, 49) and 44 wide, pixel (100, 50) is at index 1 * 44 + 1 = 45. The clamp
        // needs a block that is not empty, which the caller tests first.
        x = std::clamp(x - blockX, 0, blockW - 1);
        y = std::clamp(y - blockY, 0, blockH - 1);
        return static_cast<double>(depths[static_cast<std::size_t>(y) * blockW + x]);
    };
    for (auto it = vertices.begin(); it != vertices.end();) {
        const Pattern* pattern = cloth->PatternAtIndex(it->first);
        // A vertex has to earn its place: one with no pattern, no position, or a projection
        // outside the viewport or the block is removed.
        bool keep = false;
        if (pattern != nullptr && 3 * static_cast<std::size_t>(it->second) + 2 < pattern->positions3D.size() &&
            !depths.empty()) {
            const float* p = &pattern->positions3D[3 * static_cast<std::size_t>(it->second)];
            GLdouble wx = 0, wy = 0, wz = 0;
            gluProject(p[0], p[1], p[2], modelView, projection, viewport, &wx, &wy, &wz);
            const bool inViewport = wx >= vx && wx < vx + vw && wy >= vy && wy < vy + vh;
            if (inViewport && wx >= xmin && wx <= xmax && wy >= ymin && wy <= ymax) {
                const int px = static_cast<int>(wx), py = static_cast<int>(wy);
                const double centre = depthAt(px, py);
                // The lowest and highest of the nine depths around the vertex show how steep the
                // surface is there.
                double lowest = centre, highest = centre;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const double d = depthAt(px + dx, py + dy);
                        lowest = std::min(lowest, d);
                        highest = std::max(highest, d);
                    }
                // A vertex at the bottom of a fold or on its crest lies beyond every depth around
                // it, by as much as the surface's slope over the part of a pixel between it and the
                // nearest pixel centre; the spread of the nine depths bounds that, while a layer in
                // front lies far beyond them.
                const double slack = tolerance + (highest - lowest);
                // On flat cloth the spread is zero and just the tolerance is left. With depths
                // from 0.500 to 0.502 the slack is about 0.002, so a vertex between roughly 0.498
                // and 0.504 is kept, while one at 0.52 counts as hidden behind the surface.
                keep = std::abs(centre - wz) < tolerance || (wz > lowest - slack && wz < highest + slack);
            }
        }
        // erase returns the iterator after the removed entry, so the loop goes on from there and
        // does not step again.
        it = keep ? std::next(it) : vertices.erase(it);
    }
}

} // namespace Velira
