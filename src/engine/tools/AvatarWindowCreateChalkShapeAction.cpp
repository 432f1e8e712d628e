/*
 * Lets the person draw freehand on the cloth and turns the stroke into chalk shapes on the
 * patterns beneath. Press and move collect pointer positions in the stroke, the overlay shows them
 * as a red line, and the release casts a ray through each one to find its place on a pattern's 3D
 * mesh. Neighbouring places on the same pattern become one shape, and the finished shapes go to
 * the pattern editor in one undoable call. While the tool is active the cloth is kept in display
 * mode 2 and the shadow is off; both are applied again after navigation and after shapes are made.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowCreateChalkShapeAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Velira {

namespace detail_chalkcreate {

// Null while there is no main frame; ApplyToolDisplayMode then leaves the cloth's display alone.
View3DBase* View3D()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

// The nearest hit of the ray on the pattern's 3D mesh: the chalk point there and the distance.
bool NearestHitOnPattern(Pattern& pattern, const vec3& origin, const vec3& direction, ParametricPoint& point,
                         float& distance)
{
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    const std::vector<float>& p = pattern.positions3D;
    const auto vertex = [&](quint32 v) {
        const std::size_t i = 3 * static_cast<std::size_t>(v);
        return vec3(p[i], p[i + 1], p[i + 2]);
    };
    bool found = false;
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        // Skips a triangle whose corners reach past the stored positions. With 9 as the highest
        // corner, the last float read is number 29, so at least 30 are needed.
        if (3 * static_cast<std::size_t>(std::max({corners[t], corners[t + 1], corners[t + 2]})) + 2 >= p.size())
            continue;
        vec3 hit;
        // hit.x and hit.y are the weights of the second and third corners and hit.z is the
        // distance along the ray. Hits behind the origin are dropped, and of two at the same
        // distance the first stays.
        if (!IntersectRayTriangle(vertex(corners[t]), vertex(corners[t + 1]), vertex(corners[t + 2]), origin, direction,
                                  hit) ||
            hit.z < 0.f || (found && hit.z >= distance))
            continue;
        found = true;
        distance = hit.z;
        // The three weights add up to 1: a hit of (0.2, 0.3) is stored as (0.5, 0.2, 0.3). Corners
        // come in threes, so t = 6 is triangle 2.
        point.SetOnTriangle(&pattern, static_cast<qint32>(t / 3), vec3(1.f - hit.x - hit.y, hit.x, hit.y));
    }
    return found;
}

} // namespace detail_chalkcreate

AvatarWindowCreateChalkShapeAction::AvatarWindowCreateChalkShapeAction(Camera* camera,
                                                                       std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
}

AvatarWindowCreateChalkShapeAction::~AvatarWindowCreateChalkShapeAction()
{
    // Leaving the tool turns the 3D shadow on, however it was before the tool took it away. The graphic
    // options hold the switch that the frame and the menu's check mark both follow, so the check still
    // shows what is drawn.
    GraphicOptions::Get().viewShadow = true;
    RenderOptions::Get().shadows = true;
}

// Safe to repeat, since it sets fixed values and does not toggle. Without a cloth or a view the
// shadow is still turned off.
void AvatarWindowCreateChalkShapeAction::ApplyToolDisplayMode()
{
    ClothController* cloth = Library::GetClothController();
    View3DBase* view = detail_chalkcreate::View3D();
    if (cloth != nullptr && view != nullptr) {
        if (cloth->displayMode == 0)
            view->SetClothDisplayMode(2);
        cloth->displayMode = 2;
        // The mode is stored in any case, but it is applied only when there are render shapes to
        // apply it to.
        if (cloth->HasRenderShapes())
            cloth->ApplyDisplayMode();
    }
    // The graphic options hold the switch that every frame and the menu's check mark follow.
    GraphicOptions::Get().viewShadow = false;
    RenderOptions::Get().shadows = false;
}

void AvatarWindowCreateChalkShapeAction::ResetState()
{
    pickedVertexIndex = -1;
    ClearPickedElement();
    stroke.clear();
    // The hover triangle and weights keep their old values; they mean something only while this
    // pointer is set.
    hoverPattern = nullptr;
}

// While a stroke is being drawn, this takes back its last point. Otherwise the pattern editor
// deletes what is selected.
bool AvatarWindowCreateChalkShapeAction::DeleteSelection()
{
    if (stroke.empty()) {
        PatternEditor* editor = Library::GetPatternEditor();
        return editor != nullptr && editor->DeleteSelection();
    }
    stroke.pop_back();
    return true;
}

void AvatarWindowCreateChalkShapeAction::SelectAll()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // Collected before anything is deselected, because the undo step needs the selection as it
    // was.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    cloth->SelectAllChalkShapes();
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

bool AvatarWindowCreateChalkShapeAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                    bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled) {
        // A press taken by navigation gives up the stroke: its points are window positions and
        // would lie over other cloth once the camera has moved.
        ResetState();
        ApplyToolDisplayMode();
        InitTabTarget();
        return answer;
    }
    if (!IsPlainSelectInput())
        return false;
    if (cursorCode != nullptr)
        *cursorCode = 75;
    // The stroke is not cleared here. The last release or reset left it empty, so this is its
    // first point.
    stroke.push_back(position);
    return true;
}

bool AvatarWindowCreateChalkShapeAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    // Picked on each move, with or without a stroke, so that the blue point follows the mouse. The
    // answer is true in every case, to have it redrawn.
    hoverPattern = PickPatternTriangle(position, false, hoverTriangle, hoverWeights, camera);
    if (IsPlainSelectInput())
        stroke.push_back(position);
    if (cursorCode != nullptr)
        *cursorCode = 75;
    return true;
}

bool AvatarWindowCreateChalkShapeAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    const AVPreset& preset = AVPreset::Program();
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // The menu comes after navigation, so a drag that moved the camera does not open it, and
    // before the stroke, so opening it creates no shape.
    if (IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) && frame != nullptr) {
        handled = true;
        frame->Show3DBackgroundMenu(static_cast<int>(screenPosition.x), static_cast<int>(screenPosition.y));
        return true;
    }
    if (cursorCode != nullptr)
        *cursorCode = 14;
    if (!IsPlainSelectInput())
        return false;
    CreateChalkShapes();
    // Needed because CreateChalkShapes returns early, without its own reset, when the stroke is
    // too short or touches no pattern. The points left would otherwise join the next stroke.
    stroke.clear();
    return true;
}

bool AvatarWindowCreateChalkShapeAction::CreateChalkShapes()
{
    ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    if (stroke.size() < 2 || cloth == nullptr || editor == nullptr || camera == nullptr)
        return false;
    // Makes each index match the pattern's place in the editor's list. Empty entries still count:
    // in a list of A, null, B the index of B is 2.
    for (std::size_t i = 0; i < editor->patterns.size(); ++i)
        if (editor->patterns[i] != nullptr)
            editor->patterns[i]->patternIndex = static_cast<qint32>(i);
    const float height = static_cast<float>(camera->viewportHeight);

    std::vector<ParametricPoint> points;
    for (const vec2& at : stroke) {
        // The mouse counts y from the top, GL from the bottom: in a viewport 600 high, 150 becomes
        // 450.
        const float yUp = height - at.y;
        vec3 origin;
        vec3 direction;
        MouseRay(*camera, at.x, yUp, origin, direction);
        // Drawing into a window of one pixel finds the patterns under the point, so that the exact
        // ray test need not run over every mesh.
        const int hits = PickDraw(static_cast<int>(at.x), static_cast<int>(yUp), PickPatterns, false, false, false, 1.f,
                                  1.f, *camera);
        // Read the names before any further pick reuses the buffer.
        std::vector<Pattern*> candidates;
        for (int i = 0; i < hits; ++i) {
            // A hit record with one name takes four values: the name count, the nearest and
            // farthest depths, and the name. The name of hit 2 is therefore at 4 * 2 + 3 = 11.
            auto* pattern =
                dynamic_cast<Pattern*>(ElementIdMap::Find(selectionBuffer[4 * static_cast<std::size_t>(i) + 3]));
            if (pattern != nullptr && pattern->type == ElementType::PatternOutline &&
                std::find(candidates.begin(), candidates.end(), pattern) == candidates.end())
                candidates.push_back(pattern);
        }
        ParametricPoint best;
        float bestDistance = std::numeric_limits<float>::max();
        // Patterns can lie over each other, as in layered cloth, so the nearest hit among all
        // candidates is the one the person sees.
        for (Pattern* pattern : candidates) {
            ParametricPoint point;
            float distance = bestDistance;
            if (detail_chalkcreate::NearestHitOnPattern(*pattern, origin, direction, point, distance) &&
                distance < bestDistance) {
                bestDistance = distance;
                best = point;
            }
        }
        // A ray that meets no candidate leaves best without a pattern, and that stroke point is
        // dropped.
        if (best.pattern != nullptr)
            points.push_back(best);
    }
    if (points.empty())
        return false;

    // Consecutive points on one pattern make one shape; points that hit nothing do not break a run.
    // The patterns keep the order in which the stroke first reached them.
    std::vector<Pattern*> patterns;
    std::vector<DummyShape2DList> lists;
    // Takes the points from begin up to but not including end. A single point makes no line and is
    // left out. lists[k] holds the shapes of patterns[k], so both grow together.
    const auto finishRun = [&](std::size_t begin, std::size_t end) {
        if (end - begin < 2)
            return;
        Pattern* pattern = points[begin].pattern;
        const std::vector<ParametricPoint> run(points.begin() + static_cast<std::ptrdiff_t>(begin),
                                               points.begin() + static_cast<std::ptrdiff_t>(end));
        auto* shape = new DummyShape2D(pattern, run);
        const auto found = std::find(patterns.begin(), patterns.end(), pattern);
        if (found == patterns.end()) {
            patterns.push_back(pattern);
            lists.emplace_back();
            lists.back().push_back(shape);
        } else {
            lists[static_cast<std::size_t>(found - patterns.begin())].push_back(shape);
        }
    };
    std::size_t runStart = 0;
    // Going one step past the last point closes the final run, and testing the size first keeps
    // points[i] in range. For points on A A A B B A A, runs close at 3, 5 and 7: A gets two shapes
    // and B one.
    for (std::size_t i = 1; i <= points.size(); ++i) {
        if (i == points.size() || points[i].pattern != points[runStart].pattern) {
            finishRun(runStart, i);
            runStart = i;
        }
    }
    // Read before the move below, which gives the vector's contents away. If every run was a
    // single point, the editor is not called.
    const bool created = !patterns.empty();
    if (created)
        editor->AddChalkShapesWithUndo(std::move(patterns), lists);
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
    return created;
}

void AvatarWindowCreateChalkShapeAction::DrawOverlay()
{
    // Paired with the glPopAttrib at the end, so no path may return in between.
    PushOverlayState();
    if (hoverPattern != nullptr) {
        glPointSize(6.f);
        glColor3f(0.f, 0.f, 1.f);
        glBegin(GL_POINTS);
        ToolSupport::GlVertex(hoverPattern->GetMeshPoint3D(hoverTriangle, hoverWeights));
        glEnd();
    }
    if (camera != nullptr && !stroke.empty()) {
        const float x = static_cast<float>(camera->viewportX);
        const float y = static_cast<float>(camera->viewportY);
        const float width = static_cast<float>(camera->viewportWidth);
        const float height = static_cast<float>(camera->viewportHeight);
        // Sets up a projection with one unit per pixel for the stroke. Both matrices are pushed,
        // since the saved attributes do not cover them and the scene's own must come back.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(x, x + width, y, y + height, -1000., 1000.);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        // The stroke lies on the screen, not in the scene, so nothing drawn earlier may hide it.
        glDisable(GL_DEPTH_TEST);
        glLineWidth(2.f);
        glColor3f(1.f, 0.f, 0.f);
        glBegin(GL_LINE_STRIP);
        for (const vec2& p : stroke)
            glVertex2f(p.x, height - p.y);
        glEnd();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glPopAttrib();
}

} // namespace Velira
