/*
 * Picks pipings on the draped garment and re-routes them by their ends. MouseMove keeps
 * hoverPiping current, and a press turns it into editedPiping through PickAndSelect, which also
 * lays the piping's course on the merged graph into pipingPath. While an end is held, further
 * moves join a route from that end to the hover point onto pipingPath and put the result in path.
 * The drag touches the garment only on release, when a piping built from path replaces the old
 * one. The routes refer to the merged graph, so a rebuilt graph makes MouseMove drop them through
 * ResetEdit.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowPipingEditAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphNode.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/Editor2D.h"

#include <memory>

namespace Velira {

namespace detail_piping_edit {

constexpr int kEditCursor = 104;
// PickPiping uses this twice: whole for PickElement, and halved, 0.5 * 12 = 6, as the greatest
// distance at which a piping's course still counts as pointed at.
constexpr float kPickWindow = 12.f;

// Copies the garment's pattern pointers into a vector for the calls that turn a piping into graph
// nodes or a graph path. Without a cloth controller the vector is empty, so callers need no null
// check of their own.
std::vector<Pattern*> ClothPatterns()
{
    const ClothController* cloth = Library::GetClothController();
    return cloth != nullptr ? std::vector<Pattern*>(cloth->patterns.begin(), cloth->patterns.end())
                            : std::vector<Pattern*>();
}

// The piping drawn as the pointer holds it: the mouse-over colours whether it is selected or not.
Piping::DrawStyle MouseOverStyle()
{
    Piping::DrawStyle style = Piping::AppearanceStyle();
    style.selectingLine = style.mouseOverLine;
    style.selectingLineWidth = style.mouseOverLineWidth;
    style.selectingPoint = style.mouseOverPoint;
    style.selectingPointSize = style.mouseOverPointSize;
    return style;
}

} // namespace detail_piping_edit

using namespace detail_piping_edit;

// ResetEdit is virtual, but called from a constructor it runs this class's version, even when a
// derived class overrides it.
AvatarWindowPipingEditAction::AvatarWindowPipingEditAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowPipingAction(camera), AvatarWindowSegmentSelectBase(sceneObjects)
{
    ResetEdit();
}

// Brings the tool back to its starting state without touching the pipings or the selection.
// Besides the constructor, MouseMove calls it when there is no merged graph or the graph was
// rebuilt.
void AvatarWindowPipingEditAction::ResetEdit()
{
    ClearPaths();
    editedPiping = nullptr;
    hoverPiping = nullptr;
    ApplyToolDisplayMode();
    InitTabTarget();
}

// pickState belongs to the piping, and only 1 (start) and 2 (end) can be dragged. A press in the
// middle of a piping gives 3, so it selects the piping but the moves that follow re-route nothing.
bool AvatarWindowPipingEditAction::IsBusy() const
{
    return editedPiping != nullptr && (editedPiping->pickState == 1 || editedPiping->pickState == 2) &&
           IsPlainSelectInput();
}

// Nothing on the garment has to be put back: a drag changes only the tool's own routes, and the
// old piping stays in place until MouseRelease replaces it.
void AvatarWindowPipingEditAction::CancelOperation()
{
    ClearPaths();
    hoverPiping = nullptr;
    ResetState();
}

bool AvatarWindowPipingEditAction::DeleteSelection()
{
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelection();
    ClearPaths();
    hoverPiping = nullptr;
    return true;
}

void AvatarWindowPipingEditAction::SelectAll()
{
    // The old selection must be collected before DeselectAll, since it is what
    // RecordSelectionChange compares or restores against; the list is moved there and is not used
    // again.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        for (Piping* piping : editor->pipings)
            if (piping != nullptr)
                piping->Select();
    }
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

Piping* AvatarWindowPipingEditAction::PickPiping(const vec2& position)
{
    // A screen position means nothing without a camera, so there is no hit. Returning here also
    // comes before the display flags are changed, which leaves nothing to restore.
    if (camera == nullptr)
        return nullptr;
    // Hidden pipings can be pointed at too while the tool shows them.
    const PipingDisplay saved = ShowPipingsForTool();
    Element* hit = PickElement(position, PickPatterns | PickAvatars | PickPipings, true, true, false, kPickWindow,
                               kPickWindow, camera);
    // The display goes back right after the pick, ahead of both returns below, so that pipings the
    // user has hidden do not stay shown.
    RestorePipingDisplay(saved);
    // The hit may also be a pattern, an avatar or null. The cast gives null for all of these, and
    // the search by screen distance takes over.
    if (auto* piping = dynamic_cast<Piping*>(hit))
        return piping;
    // A strip not yet laid round its edge cannot be hit where the piping runs: the piping's own
    // course on the screen, within half the pick window, serves then.
    Piping* nearest = nullptr;
    // The limit starts at 6 and shrinks to the distance of the nearest piping so far. With pipings
    // at distances 5 and 3, the first lowers it to 5 and the second to 3, and the second is
    // returned.
    float best = 0.5f * kPickWindow;
    if (const PatternEditor* editor = Library::GetPatternEditor()) {
        for (Piping* piping : editor->pipings) {
            const float distance = piping != nullptr ? piping->ScreenDistance(camera, position) : best;
            if (distance <= best) {
                best = distance;
                nearest = piping;
            }
        }
    }
    return nearest;
}

void AvatarWindowPipingEditAction::PickAndSelect(const vec2& position, bool shift, bool control)
{
    PatternEditor* editor = Library::GetPatternEditor();
    SelectionList before = ToolSupport::CollectSelection();
    // A plain click on the piping already being edited keeps the whole selection, so grabbing one
    // of its ends does not drop other selected elements. A plain click on another piping clears
    // the selection first.
    if (!shift && !control && (editedPiping == nullptr || editedPiping != hoverPiping))
        Library::DeselectAll();
    if (hoverPiping != nullptr) {
        // Shift with Ctrl selects in every case, Shift alone toggles, Ctrl alone deselects and a
        // plain click selects. Selecting also records which end lies under the mouse, and that
        // decides whether a drag can follow.
        if (shift && control) {
            hoverPiping->SelectAndPickEnd(camera, position);
            editedPiping = hoverPiping;
        } else if (shift) {
            if (hoverPiping->IsSelected()) {
                hoverPiping->Deselect();
                editedPiping = nullptr;
            } else {
                hoverPiping->SelectAndPickEnd(camera, position);
                editedPiping = hoverPiping;
            }
        } else if (control) {
            hoverPiping->Deselect();
            ResetState();
        } else {
            hoverPiping->SelectAndPickEnd(camera, position);
            editedPiping = hoverPiping;
        }
    }
    bool followed = true;
    if (editedPiping != nullptr) {
        SetPickedId(editedPiping->id);
        bool rebuilt = false;
        // Fills pipingPath, the fixed course that MouseMove joins the dragged route onto. A false
        // result means that the piping can't be laid along the garment's lines, and the branch
        // below removes it.
        followed = editedPiping->ToMergedGraphPath(Library::GetMergedGraph(rebuilt), ClothPatterns(), pipingPath);
    } else {
        SetPickedId(0);
    }
    if (!followed) {
        // The user has been told; the piping goes with its own undo step.
        Piping* broken = editedPiping;
        // The tool lets go of the piping before the editor takes it out, so neither editedPiping
        // nor hoverPiping still points at it; the local copy is kept for the call. The selection
        // change is not recorded on this way out.
        ResetState();
        hoverPiping = nullptr;
        SetPickedId(0);
        if (vlAssert(editor != nullptr, __FILE__, __LINE__))
            editor->ReplacePipingsWithUndo({broken}, {});
        return;
    }
    ToolSupport::RecordSelectionChange(std::move(before));
}

bool AvatarWindowPipingEditAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                              bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowPipingAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = kEditCursor;
    // Kept only to compare pointers at the end: picking up the other end of the same piping does
    // not count as a change, and the base class's answer is returned then.
    const Piping* before = editedPiping;
    shiftHeld = shift;
    controlHeld = control;
    // The press does no picking of its own but acts on the hoverPiping that the last MouseMove
    // found.
    PickAndSelect(position, shift, control);
    handled = true;
    return editedPiping != before || answer;
}

bool AvatarWindowPipingEditAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowPipingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = kEditCursor;
    bool rebuilt = false;
    MergedGraph* graph = Library::GetMergedGraph(rebuilt);
    // Graph points are built on edges of the graph, so routes and points made on an earlier graph
    // can't be used with a new one. Everything held is dropped, a drag in progress included.
    if (graph == nullptr || rebuilt) {
        ResetEdit();
        return answer;
    }
    if (Library::GetClothController() == nullptr || graph->nodes.empty() || graph->edges.empty())
        return answer;

    if (IsPlainSelectInput() && !ToolSupport::NavigationInput()) {
        // Dragging: only an end of the picked piping moves, along the garment's lines.
        if (!IsBusy() || !SelectPointAt(position, camera, false))
            return answer;
        handled = true;
        PLIndex startKey;
        PLIndex endKey;
        editedPiping->GetEndNodeKeys(ClothPatterns(), startKey, endKey);
        const qint32 part = editedPiping->pickState;
        // IsBusy has let only 1 and 2 through, so anything but 1 means the end. The node found
        // here is where the piping stops now, not where the mouse is.
        const std::int32_t node = graph->FindNodeIndex(part == 1 ? startKey : endKey);
        if (!vlAssert(node >= 0 && static_cast<std::size_t>(node) < graph->nodes.size(), __FILE__, __LINE__))
            return answer;
        const MergedGraphNode& at = *graph->nodes[static_cast<std::size_t>(node)];
        if (at.neighbours.empty() || at.neighbours.front() == nullptr)
            return answer;
        // Any edge at the node will do, because only its end is used, so the first neighbour is
        // taken. For node 7, an edge whose firstNode is 7 gives parameter 0, and an edge from 4 to
        // 7 gives parameter 1; both describe the same spot.
        MergedGraphEdge* edge = graph->FindEdge(static_cast<std::uint32_t>(node),
                                                static_cast<std::uint32_t>(at.neighbours.front()->number));
        if (!vlAssert(edge != nullptr, __FILE__, __LINE__))
            return answer;
        const MergedGraphPoint endPoint(edge, edge->firstNode == static_cast<std::uint32_t>(node) ? 0.f : 1.f);
        // The route is worked out afresh on every move: the join starts from pipingPath and not
        // from the last result, so the wanderings of the mouse do not add up.
        dragPath.parts.clear();
        dragPath.waypoints.clear();
        path.parts.clear();
        path.waypoints.clear();
        graph->FindPath(endPoint, MergedGraphPath(), hoverPoint, dragPath);
        // The dragged route goes before the start or after the end; running back over the piping
        // cancels it edge by edge.
        pipingPath.Join(dragPath, part == 1, path);
        return true;
    }
    hoverPiping = PickPiping(position);
    // hoverPart keeps its old value when no piping is hit; DrawOverlay reads it only together with
    // a hoverPiping.
    if (hoverPiping != nullptr)
        hoverPart = hoverPiping->PickEnd(camera, position);
    return true;
}

bool AvatarWindowPipingEditAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowPipingAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = kEditCursor;
    if (!IsPlainSelectInput() || ToolSupport::NavigationInput()) {
        const AVPreset& preset = AVPreset::Program();
        // The position must match the press exactly. A drag with the same button, even a short
        // one, opens no menu.
        const bool still = position.x == pressPosition.x && position.y == pressPosition.y;
        if (IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) && still) {
            hoverPiping = PickPiping(position);
            // The release brings no modifiers with it, so the ones stored by MousePress decide how
            // the piping is selected.
            PickAndSelect(position, shiftHeld, controlHeld);
            if (editedPiping != nullptr) {
                SetPickedId(editedPiping->id);
                if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                    frame->ShowPipingMenu(static_cast<int>(screenPosition.x), static_cast<int>(screenPosition.y));
                handled = true;
            }
        }
        return answer;
    }
    // A click without a drag leaves path without parts, so it only selects and never rebuilds the
    // piping.
    if (editedPiping != nullptr && !path.parts.empty()) {
        PatternEditor* editor = Library::GetPatternEditor();
        if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
            return answer;
        // The new piping must be built before ClearPaths empties the route it is read from. If the
        // route gives no lines, the old piping stays and the unique_ptr frees the new one.
        std::unique_ptr<Piping> rerouted = BuildPiping(path);
        Piping* old = editedPiping;
        ClearPaths();
        editedPiping = nullptr;
        // The editor takes the new piping over.
        if (!rerouted->lines.empty())
            editor->ReplacePipingsWithUndo({old}, {rerouted.release()});
        hoverPart = 0;
        hoverPiping = nullptr;
        handled = true;
        return true;
    }
    return answer;
}

void AvatarWindowPipingEditAction::DrawOverlay()
{
    AvatarWindowPipingAction::DrawOverlay();
    const ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    if (cloth == nullptr || editor == nullptr)
        return;
    const bool seeThrough = ColorAndStyle::PipingUITransparent;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    // Pushes these pipings slightly back: a depth of 0.5 becomes 0.003 + 0.997 * 0.5 = 0.5015. The
    // hover piping is drawn later with the full range, lands at 0.5 and so wins over its own
    // normal drawing.
    glDepthRange(0.003, 1.0);
    if (seeThrough)
        glDisable(GL_DEPTH_TEST);
    const Piping::DrawStyle style = Piping::AppearanceStyle();
    for (const Piping* piping : editor->pipings)
        if (piping != nullptr)
            piping->Draw3D(style, piping->pickState, true);
    glDepthRange(0.0, 1.0);
    if (hoverPiping != nullptr) {
        hoverPiping->Draw3D(MouseOverStyle(), hoverPart, true);
        const vec4 point =
            IPatternHost::AppearanceColorOr("PipingUIModifyingPointColor", vec4(0.224f, 0.804f, 0.416f, 1.f));
        const vec4 line =
            IPatternHost::AppearanceColorOr("PipingUIModifyingLineColor", vec4(0.18f, 0.667f, 0.945f, 1.f));
        const float pointSize = IPatternHost::AppearanceValueOr("PipingUIModifyingPointSize", 10.f);
        path.Draw(cloth, point, line, pointSize, IPatternHost::AppearanceValueOr("PipingUIModifyingLineWidth", 3.f));
        hoverPoint.Draw(cloth, point, pointSize);
    }
    glPopAttrib();
}

} // namespace Velira
