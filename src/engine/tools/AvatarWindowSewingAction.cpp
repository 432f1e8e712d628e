/*
 * Lets the mouse over the 3D garment drive the pattern editor's sewing steps. Camera handling runs
 * first on each move and press; what it leaves over goes through FindHover, which turns the cursor
 * into a line, a layout point and two reaches, and on to the editor. The sewing under way is held
 * by the editor, so DrawOverlay reads the pairs to show from the editor's lists. A press picks
 * afresh and does not rely on the hover of an earlier move.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowSewingAction.h"

#include "engine/core/math/Matrix.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_sewingtool {

constexpr float kHoverPixels = 15.f;
constexpr float kLineWidth = 4.f;

// The millimetres one pixel of the window spans at a place of the scene.
float MillimetresPerPixel(const Camera& camera, const vec3& at)
{
    // A step of one unit along the first axis of the camera's placement is projected and its
    // length in pixels inverted: if it covers 4 pixels, one pixel spans 0.25 mm. A step too short
    // to measure gives 1 instead of a division by zero.
    const Matrix4 placement = camera.GetPlacement();
    const vec3 right(placement(0, 0), placement(1, 0), placement(2, 0));
    const float pixels = Length(camera.WorldToScreen(at + right) - camera.WorldToScreen(at));
    return pixels > 1e-6f ? 1.f / pixels : 1.f;
}

void DrawSeamLine(const SeamLine& line, const vec4& colour)
{
    // A line that lacks its shape, start or end is passed over, so callers need not check for
    // incomplete seams.
    if (line.shape != nullptr && line.startLine != nullptr && line.endLine != nullptr)
        line.DrawOnGarment(true, colour, kLineWidth);
}

} // namespace detail_sewingtool

using namespace detail_sewingtool;

AvatarWindowSewingAction::AvatarWindowSewingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ApplyToolDisplayMode();
    InitTabTarget();
}

AvatarWindowSewingAction::Hover AvatarWindowSewingAction::FindHover(const vec2& position)
{
    Hover hover;
    int triangle = -1;
    vec3 weights;
    Pattern* pattern = camera != nullptr ? PickPatternTriangle(position, false, triangle, weights, camera) : nullptr;
    // Without a camera or a piece under the cursor, the hover goes back with a null shape and its
    // default reaches.
    if (pattern == nullptr || !pattern->GetMeshPoint2D(triangle, weights, hover.point))
        return hover;
    // The scale is taken at the point hit, so the reach stays 15 pixels on screen at any distance:
    // at 0.2 mm per pixel it is 3 mm. Snapping never falls below 0.55 mm, however close the view.
    const float perPixel = MillimetresPerPixel(*camera, pattern->GetMeshPoint3D(triangle, weights));
    hover.near = kHoverPixels * perPixel;
    hover.snap = std::max(0.55f, ColorAndStyle::PixelSizeForSeamLineSnapping * perPixel);
    // The piece's outline, then its internal shapes: the nearest line within reach.
    float best = FLT_MAX;
    const auto consider = [&](Shape2D* shape) {
        // m_PickDistance is read only after PickLine succeeds. The strict comparison lets the
        // outline win a tie with an internal shape, since it is considered first.
        if (shape != nullptr && shape->PickLine(hover.point, hover.near, true, nullptr) &&
            shape->m_PickDistance < best) {
            best = shape->m_PickDistance;
            hover.shape = shape;
        }
    };
    consider(pattern);
    for (Shape2D* shape : pattern->InternalShapes)
        consider(shape);
    return hover;
}

bool AvatarWindowSewingAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return answer;
    const Hover hover = FindHover(position);
    int cursor = 0;
    // The editor is called even when no line was found; the null shape tells it that the cursor is
    // on none.
    editor->SewingMoveOnGarment(hover.shape, hover.point, hover.near, hover.snap, shift, cursor);
    if (cursorCode != nullptr)
        *cursorCode = 0;
    return true;
}

bool AvatarWindowSewingAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                          bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled || !IsPlainSelectInput())
        return answer;
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return answer;
    handled = true;
    const Hover hover = FindHover(position);
    int cursor = 0;
    editor->SewingPressOnGarment(hover.shape, hover.point, hover.near, hover.snap, shift, doubleClick, cursor);
    return true;
}

void AvatarWindowSewingAction::DrawOverlay()
{
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Paired with the glPopAttrib at the end; a return between the two would leave the GL
    // attribute stack unbalanced.
    PushOverlayState();
    // The seams under the cursor, then what the sewing under way would sew.
    const vec4 hovered = IPatternHost::Get().GetAppearanceColor(QStringLiteral("SelectingColor"));
    for (const SeamLinePair* pair : editor->seamLinePairs) {
        if (pair != nullptr && pair->IsHighlighted()) {
            DrawSeamLine(pair->first, hovered);
            DrawSeamLine(pair->second, hovered);
        }
    }
    for (const SeamLinePair* pair : editor->m_SewingPairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second})
            DrawSeamLine(*line, vec4(line->m_Color.x, line->m_Color.y, line->m_Color.z, 1.f));
    }
    glPopAttrib();
}

} // namespace Velira
