/*
 * Lets the 2D pattern window add, pick, drag and delete the sewing layers of buttons and
 * buttonholes. A press stores the picked item and index in pickedPlacement and hands the item to
 * the 3D button tool; the release turns the shifted mark into a point on a flat mesh and applies
 * it. Layer 0 moves through the 3D tool, while later layers change here, with the old placement
 * list copied first and the undo record pushed last. Drawing reads the same picked and hovered
 * references, so both are cleared when their layer is deleted.
 */
#include <GL/glew.h>

#include "engine/tools/PatternWindowEditButtonAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonMarks2D.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/AvatarWindowEditButtonAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReChangeButtonItems.h"
#include "engine/view/View3DBase.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Velira {

namespace detail_button_tool_2d {

// A placement mark farther than this from the mouse is not picked.
constexpr float kPickDistance = 5.f;

// The null test comes first because the list itself can hold null entries, which a null pointer
// would otherwise match.
bool OnEditorPattern(const PatternEditor& editor, const Pattern* pattern)
{
    return pattern != nullptr &&
           std::find(editor.patterns.begin(), editor.patterns.end(), pattern) != editor.patterns.end();
}

// The placement's 2D position as the 2D window shows it.
vec2 PlacementGlobalPosition(const ButtonPlacementPoint& placement)
{
    return placement.point.GetGlobalPosition();
}

void MarkCross(const vec2& centre, float arm, float width, const vec4& colour)
{
    glLineWidth(width);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_LINES);
    glVertex2f(centre.x - arm, centre.y);
    glVertex2f(centre.x + arm, centre.y);
    glVertex2f(centre.x, centre.y - arm);
    glVertex2f(centre.x, centre.y + arm);
    glEnd();
}

void MarkCircle(const vec2& centre, float radius, const vec4& colour)
{
    glLineWidth(ColorAndStyle::ButtonHeadCircleLineWidth);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_LINE_STRIP);
    // Fifty points span 49 steps of a full turn, so the last one, i = 49, falls at 2 pi and closes
    // the open line strip on its first point.
    for (int i = 0; i < 50; ++i) {
        const float a = static_cast<float>(i) * 6.2831855f / 49.f;
        glVertex2f(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    glEnd();
}

} // namespace detail_button_tool_2d

using namespace detail_button_tool_2d;

// Switches the display of buttons on if it was off, and redraws only in that case.
PatternWindowEditButtonAction::PatternWindowEditButtonAction(int editMode, PatternEditor& owner)
    : mode(editMode), editor(owner)
{
    if (!editor.buttonsShown) {
        editor.buttonsShown = true;
        ToolSupport::RedrawViews();
    }
}

// A missing frame, view or matching tool ends in null, after the check has failed. Callers that
// use the result test it for null first.
AvatarWindowEditButtonAction* PatternWindowEditButtonAction::ButtonTool3D()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    auto* tool = view != nullptr ? dynamic_cast<AvatarWindowEditButtonAction*>(view->currentTool.get()) : nullptr;
    vlAssert(tool != nullptr, __FILE__, __LINE__);
    return tool;
}

// Stops at the first triangle hit, so the list order decides: pieces later in editor.patterns win.
// Without a hit the default result comes back, which IsValid tells apart.
ParametricPoint PatternWindowEditButtonAction::PointAt(const vec2& point) const
{
    ParametricPoint result;
    // The topmost piece whose flat mesh holds the point. The editor's shape pick would answer a
    // button lying over the piece, which has no flat mesh to place on.
    for (auto it = editor.patterns.rbegin(); it != editor.patterns.rend(); ++it) {
        Pattern* pattern = *it;
        if (pattern == nullptr || pattern->IsButtonHead() || pattern->IsSpecialPattern())
            continue;
        // The flat mesh holds its vertices where the 2D window shows them; it lies at z = 0.
        const vec2 local = point;
        // Three consecutive indices make one triangle. The division drops an incomplete rest, so 8
        // entries give 2 triangles and the corner lookup stays inside the index list.
        const auto triangles = static_cast<qint32>(pattern->triangles.size() / 3);
        for (qint32 t = 0; t < triangles; ++t) {
            const auto corner = [&](int k) {
                // A vertex index beyond the positions gives a default vec2 instead of a read past
                // the end.
                const quint32 v = pattern->triangles[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)];
                const vec2 p = v < pattern->positions.size() ? pattern->positions[v] : vec2();
                return vec3(p.x, p.y, 0.f);
            };
            vec3 hit;
            if (IntersectRayTriangle(corner(0), corner(1), corner(2), vec3(local.x, local.y, 1.f), vec3(0.f, 0.f, -1.f),
                                     hit) &&
                hit.z >= 0.f) {
                // hit.x and hit.y are the weights of corners 1 and 2, and corner 0 takes the rest:
                // a hit of (0.25, 0.5) gives the weights (0.25, 0.25, 0.5), which sum to 1.
                result.SetOnTriangle(pattern, t, vec3(1.f - hit.x - hit.y, hit.x, hit.y));
                return result;
            }
        }
    }
    return result;
}

PatternWindowEditButtonAction::PlacementRef PatternWindowEditButtonAction::PickPlacement(const vec2& point)
{
    mousePosition = point;
    hoverPoint = PointAt(point);
    // A mark exactly at the limit still counts. The empty result has a null item and index -1.
    const PatternEditor::PlacementPick mark = editor.PickPlacementMark(point);
    if (mark.item == nullptr || mark.distance > kPickDistance)
        return {};
    return {mark.item, mark.index};
}

// Has to run after pickedPlacement changes, or the 3D tool keeps the old target. At most one
// target is set, and with nothing picked both become null, since a dynamic_cast of null is null.
void PatternWindowEditButtonAction::SyncTargetTo3DTool()
{
    AvatarWindowEditButtonAction* tool = ButtonTool3D();
    if (tool == nullptr)
        return;
    tool->targetButton = dynamic_cast<ButtonHead*>(pickedPlacement.item);
    tool->targetButtonHole = tool->targetButton == nullptr ? dynamic_cast<ButtonHole*>(pickedPlacement.item) : nullptr;
    if (tool->targetButton != nullptr)
        tool->savedButtonMatrix = tool->targetButton->PlacementMatrix;
}

// Presses are ignored while active cloth is settling in the 3D view. The add modes create at a
// valid hover point and return, leaving the selection and the picked placement alone; only the
// select mode goes on to pick.
void PatternWindowEditButtonAction::MousePress(const vec2& point, bool /*doubleClick*/, int /*modifiers*/,
                                               int* /*cursorCode*/)
{
    const ClothController* cloth = Library::GetClothController();
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    const View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (cloth != nullptr && cloth->IsActive() && view != nullptr && view->settling)
        return;
    hoverPoint = PointAt(point);
    pressPosition = point;
    if (mode == 44 || mode == 45) {
        if (hoverPoint.IsValid())
            if (AvatarWindowEditButtonAction* tool = ButtonTool3D())
                tool->CreateAtPoint(hoverPoint, false);
        return;
    }
    // The selection is copied before everything is deselected and handed over after the new
    // placement is selected, so one record covers both halves of the change.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    pickedPlacement = PickPlacement(point);
    dragging = pickedPlacement.item != nullptr;
    if (dragging)
        pickedPlacement.item->SelectPlacement(pickedPlacement.index);
    ToolSupport::RecordSelectionChange(std::move(before));
    SyncTargetTo3DTool();
}

bool PatternWindowEditButtonAction::MouseMove(const vec2& point, bool /*buttonHeld*/, int /*modifiers*/,
                                              int* /*cursorCode*/, bool* /*firstDragMove*/)
{
    // While the 3D tool is creating an item, nothing below runs, so the mouse position and the
    // hover marks stay where they were.
    const AvatarWindowEditButtonAction* tool = ButtonTool3D();
    if (tool != nullptr && tool->creating)
        return false;
    mousePosition = point;
    hoverPoint = PointAt(point);
    hoveredPlacement = PickPlacement(point);
    return false;
}

// A click without movement changes no placement: the release has to differ from the press in x or
// y. pickedPlacement outlives the drag, so DeleteSelection can still act on it.
void PatternWindowEditButtonAction::MouseRelease(const vec2& point, const vec2& displacement, int* /*cursorCode*/)
{
    if (pickedPlacement.item != nullptr && dragging && (point.x != pressPosition.x || point.y != pressPosition.y)) {
        mousePosition = point;
        hoverPoint = PointAt(point);
        const ButtonPlacementPoint& placement =
            pickedPlacement.item->placements[static_cast<std::size_t>(pickedPlacement.index)];
        // The displacement is added to the mark's own position, not to the mouse, so an off-centre
        // grab does not make the mark jump: a mark at (100, 50) with a displacement of (20, 0) is
        // aimed at (120, 50).
        const ParametricPoint p = PointAt(PlacementGlobalPosition(placement) + displacement);
        if (pickedPlacement.index == 0) {
            if (AvatarWindowEditButtonAction* tool = ButtonTool3D())
                tool->MoveToPoint(p, false);
        } else {
            MovePlacement(p);
        }
    }
    dragging = false;
}

// The caller passes the state from before the change, and pickedPlacement must still name the
// changed item, since the record is filled from it. For a buttonhole the matrix list stays empty
// and oldMatrix is not used.
void PatternWindowEditButtonAction::PushPlacementChange(std::vector<ButtonPlacementPoint> oldPlacements,
                                                        const Matrix4& oldMatrix)
{
    Transformer& root = Library::GetEditorRoot();
    auto before = std::make_unique<HierarchyDeposit>(&root);
    auto after = std::make_unique<HierarchyDeposit>(&root);
    std::vector<ButtonHead*> buttons;
    std::vector<ButtonHole*> holes;
    std::vector<Matrix4> matrices;
    if (auto* button = dynamic_cast<ButtonHead*>(pickedPlacement.item)) {
        buttons.push_back(button);
        matrices.push_back(oldMatrix);
    } else if (auto* hole = dynamic_cast<ButtonHole*>(pickedPlacement.item)) {
        holes.push_back(hole);
    }
    editor.PushBackUndoStack(std::make_unique<UnReChangeButtonItems>(
        &editor, std::move(buttons), std::move(holes),
        std::vector<std::vector<ButtonPlacementPoint>>{std::move(oldPlacements)}, std::move(matrices),
        std::vector<Pattern*>{}, std::vector<PrintTextureList>{}, std::move(before), std::move(after)));
}

// An invalid target, such as a release off the pieces, leaves the placement where it was and
// pushes no undo step.
void PatternWindowEditButtonAction::MovePlacement(const ParametricPoint& p)
{
    if (!p.IsValid() || pickedPlacement.item == nullptr || pickedPlacement.index < 0 ||
        static_cast<std::size_t>(pickedPlacement.index) >= pickedPlacement.item->placements.size())
        return;
    const auto* button = dynamic_cast<const ButtonHead*>(pickedPlacement.item);
    // The whole list is copied before one point in it changes, because the undo record needs the
    // old state.
    std::vector<ButtonPlacementPoint> old = pickedPlacement.item->placements;
    const Matrix4 oldMatrix = button != nullptr ? button->PlacementMatrix : Matrix4();
    pickedPlacement.item->placements[static_cast<std::size_t>(pickedPlacement.index)].point.SetOnTriangle(
        p.pattern, p.triangleIndex, p.weights);
    pickedPlacement.item->RebuildTacks();
    PushPlacementChange(std::move(old), oldMatrix);
}

bool PatternWindowEditButtonAction::DeleteSelection()
{
    // Called for its check alone; the deletion itself does not use the tool.
    ButtonTool3D();
    // Only further layers can be deleted: index 0, like an empty pick, returns false and changes
    // nothing.
    if (pickedPlacement.item == nullptr || pickedPlacement.index < 1 ||
        static_cast<std::size_t>(pickedPlacement.index) >= pickedPlacement.item->placements.size())
        return false;
    const auto* button = dynamic_cast<const ButtonHead*>(pickedPlacement.item);
    std::vector<ButtonPlacementPoint> old = pickedPlacement.item->placements;
    const Matrix4 oldMatrix = button != nullptr ? button->PlacementMatrix : Matrix4();
    ButtonPlacementPoint& placement = pickedPlacement.item->placements[static_cast<std::size_t>(pickedPlacement.index)];
    // The entry is switched off, not erased, so the indices of the other layers hold: deleting
    // index 1 of three layers leaves a list of three with index 2 in its place.
    placement.inUse = false;
    placement.selected = false;
    pickedPlacement.item->RebuildTacks();
    PushPlacementChange(std::move(old), oldMatrix);
    // Cleared only after the push, which still reads the picked item. The hover reference goes
    // too, because DrawPlacementMark does not look at inUse and would go on drawing the deleted
    // layer.
    pickedPlacement = {};
    hoveredPlacement = {};
    SyncTargetTo3DTool();
    // The layer's mark goes from both windows now: a button's record needs no synchronisation that
    // would redraw them, and the Delete key, unlike the menu, leaves nothing else that repaints.
    ToolSupport::RedrawViews();
    return true;
}

void PatternWindowEditButtonAction::Draw()
{
    // The pieces as the window draws them otherwise: buttons above the pieces, buttonholes on top,
    // piping strips left out.
    editor.patterns.Draw2D(69, true, 0, true, editor.camera);
    // The marks come second because DrawMarks turns the depth test off, so the drawing order alone
    // puts them above the pieces.
    DrawMarks();
}

// An empty or out-of-range reference, or a placement without a valid point, draws nothing. The
// offset shifts only the drawn mark, which is how a drag is shown before the release changes the
// placement.
void PatternWindowEditButtonAction::DrawPlacementMark(const PlacementRef& ref, const vec4& colour, const vec2& offset)
{
    if (ref.item == nullptr || ref.index < 0 || static_cast<std::size_t>(ref.index) >= ref.item->placements.size())
        return;
    const ButtonPlacementPoint& placement = ref.item->placements[static_cast<std::size_t>(ref.index)];
    if (!placement.point.IsValid())
        return;
    const vec2 at = PlacementGlobalPosition(placement) + offset;
    if (const auto* button = dynamic_cast<const ButtonHead*>(ref.item)) {
        MarkCross(at, ColorAndStyle::ButtonHeadCrossLineLength, ColorAndStyle::ButtonHeadCrossLineWidth, colour);
        if (ref.index == 0) {
            // The size acts as a diameter: a size of 12 gives a circle of radius 6. Without a
            // style the radius is 0 and the circle shrinks to its centre.
            const ButtonHeadStyle* style = button->GetHeadStyle();
            MarkCircle(at, style != nullptr ? 0.5f * style->size : 0.f, colour);
        }
        return;
    }
    const auto* hole = dynamic_cast<const ButtonHole*>(ref.item);
    if (hole == nullptr || !OnEditorPattern(editor, hole->GetPlacementPattern(0)))
        return;
    // The buttonhole's marks in its own frame: its outline for the layer placed, a short line for a
    // further layer.
    ButtonMarks2D marks;
    if (ref.index == 0) {
        hole->CollectOutlineMarks2D(marks, colour, ColorAndStyle::ButtonHoleLineWidth, offset);
    } else {
        // The line is laid along the x axis of the buttonhole's own frame, so it turns with the
        // buttonhole. The constant is half the length: 3 gives a line from -3 to +3 around the
        // point.
        const Matrix3 inverse = hole->GetInverseGlobalMatrix();
        const vec2 local = inverse.TransformPoint(at);
        const Matrix3 global = hole->GetGlobalMatrix();
        const float half = ColorAndStyle::ButtonHoleSubsequentLineLength;
        marks.AddLine(global.TransformPoint(local - vec2(half, 0.f)), global.TransformPoint(local + vec2(half, 0.f)),
                      colour, ColorAndStyle::ButtonHoleLineWidth);
    }
    marks.Draw();
}

void PatternWindowEditButtonAction::DrawMarks()
{
    // Line width, colour and enables are saved here and restored at the end, because the mark
    // helpers change them without putting them back.
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    const Camera* camera = editor.camera;
    // Pattern units per window pixel: a half width of 200 over 800 pixels gives 2 * 200 / 800 =
    // 0.5. The cursor cross is scaled by it and so keeps its screen size when zooming.
    const float pixel =
        camera != nullptr && camera->viewportWidth > 0 ? 2.f * camera->halfWidth / camera->viewportWidth : 1.f;
    if (mode == 44 || mode == 45) {
        const float arm = 2.f * std::floor(ColorAndStyle::ButtonHeadCursorLineLength) * pixel;
        MarkCross(mousePosition, arm, ColorAndStyle::ButtonHeadCursorLineWidth,
                  ColorAndStyle::ButtonHeadCursorCrossColor);
    }
    for (Pattern* pattern : editor.patterns) {
        if (pattern == nullptr)
            continue;
        // Buttons are entries of the pattern list themselves, whereas buttonholes are found among
        // the PrintTextures of a piece, so the selected layers need two searches.
        if (auto* button = pattern->IsButtonHead() ? dynamic_cast<ButtonHead*>(pattern) : nullptr) {
            for (std::size_t i = 0; i < button->placements.size(); ++i)
                if (button->placements[i].selected)
                    DrawPlacementMark({button, static_cast<int>(i)}, ColorAndStyle::SelectedColor, vec2());
        }
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (hole == nullptr)
                continue;
            for (std::size_t i = 0; i < hole->placements.size(); ++i)
                if (hole->placements[i].selected)
                    DrawPlacementMark({hole, static_cast<int>(i)}, ColorAndStyle::SelectedColor, vec2());
        }
    }
    // A selected layer is left out, since the hover colour would be painted over its selected
    // colour.
    if (hoveredPlacement.item != nullptr &&
        !hoveredPlacement.item->placements[static_cast<std::size_t>(hoveredPlacement.index)].selected)
        DrawPlacementMark(hoveredPlacement, ColorAndStyle::SelectingColor, vec2());
    // The dragged layer is drawn a second time, shifted by the mouse's way since the press; its
    // selected mark stays at the old place until the release.
    if (dragging)
        DrawPlacementMark(pickedPlacement, ColorAndStyle::SelectedColor, mousePosition - pressPosition);
    glPopAttrib();
}

} // namespace Velira
