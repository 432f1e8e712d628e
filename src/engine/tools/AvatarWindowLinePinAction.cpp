/*
 * Ties lines of the draped patterns to avatar tapes by storing a tape index and that tape's point
 * count on the line. The first press picks a line, moves then hover over tapes, a second press
 * chooses the tape, and its release writes the pin and pushes an undo step. The picked and hovered
 * elements are kept apart, and the overlay draws both. A tape index of -1 means no tape.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowLinePinAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/render/AVPreset.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReBastingAndLinePin.h"
#include "engine/view/View3DBase.h"

#include <memory>

namespace Velira {

namespace detail_linepintool {

// Built anew on each call. A tape index is a position in this list, so it has a meaning only
// against the avatar's current tapes.
std::vector<Measure*> PinnableTapes()
{
    std::vector<Measure*> tapes;
    Library::GetAvatar().GetAvatarTapes(tapes);
    return tapes;
}

// Checks the range because the index may come from an earlier list or be -1: with three tapes, 0
// to 2 give a tape, while -1 and 3 give null.
Measure* PinTapeAt(int index)
{
    const std::vector<Measure*> tapes = PinnableTapes();
    return index >= 0 && static_cast<std::size_t>(index) < tapes.size() ? tapes[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

// The outline lines of the pattern, then the lines of its internal shapes.
template <class Visit>
void ForEachPinnableLine(Pattern& pattern, Visit visit)
{
    for (Line* line : pattern.m_LineList)
        if (line != nullptr)
            visit(*line);
    for (Shape2D* shape : pattern.InternalShapes)
        if (shape != nullptr)
            for (Line* line : shape->m_LineList)
                if (line != nullptr)
                    visit(*line);
}

void DrawPinTape(int index, const QString& colourKey)
{
    // An index of -1 finds no tape and draws nothing, so callers pass their index unchecked.
    if (Measure* tape = PinTapeAt(index)) {
        ToolSupport::GlAppearanceColour(colourKey);
        tape->DrawPath();
    }
}

void DrawPinLine(const Line* line, const Pattern* pattern, const QString& colourKey)
{
    if (line == nullptr || pattern == nullptr)
        return;
    ToolSupport::GlAppearanceColour(colourKey);
    // The line is drawn on the pattern's 3D positions, so it lies on the draped cloth.
    line->DrawOnMesh(pattern->positions3D, false);
}

} // namespace detail_linepintool

using namespace detail_linepintool;

AvatarWindowLinePinAction::AvatarWindowLinePinAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
}

// Clears only the picked line and tape; callers that also want the hover highlight gone reset it
// themselves.
void AvatarWindowLinePinAction::ForgetPick()
{
    pinTape = -1;
    pickedPattern = nullptr;
    pickedLine = nullptr;
}

void AvatarWindowLinePinAction::ResetState()
{
    ClearPickedElement();
    ForgetPick();
    hoverLine = nullptr;
    hoverPattern = nullptr;
    hoverTape = -1;
}

bool AvatarWindowLinePinAction::DeleteSelection()
{
    // Here deleting means unpinning the picked line; the line itself stays in the pattern. With no
    // line picked nothing changes, and the key still counts as handled.
    if (pickedLine == nullptr)
        return true;
    // Read before the line is overwritten, because the undo step needs the old pair to bring the
    // pin back.
    const int oldTape = pickedLine->m_AvatarTapeIndex;
    const int oldCount = pickedLine->m_AvatarTapePointCount;
    pickedLine->m_AvatarTapeIndex = -1;
    pickedLine->m_AvatarTapePointCount = 0;
    if (Editor2D* editor = ToolSupport::UndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReSetLinePin>(editor, pickedLine, oldTape, oldCount));
    ForgetPick();
    hoverLine = nullptr;
    hoverPattern = nullptr;
    hoverTape = -1;
    return true;
}

int AvatarWindowLinePinAction::PickTape(const vec2& position)
{
    int triangle = 0, meshIndex = -1, tapeIndex = -1, segment = 0;
    vec3 weights;
    float parameter = 0.f;
    bool onBody = false;
    // The pick may also land on the avatar's body; that counts as no tape, just like a miss.
    if (!PickTapeOrBodyPoint(position, triangle, weights, meshIndex, tapeIndex, segment, parameter, onBody, camera) ||
        onBody)
        return -1;
    return tapeIndex;
}

bool AvatarWindowLinePinAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                           bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // The first press looks for a line. With a line already picked, a press away from any hovered
    // tape drops it again, and a press on a tape chooses that tape.
    if (pickedLine == nullptr) {
        Pattern* pattern = nullptr;
        Line* line = PickPatternLine(position, pattern, camera);
        if (line != nullptr) {
            pickedLine = line;
            pickedPattern = pattern;
        } else {
            ForgetPick();
        }
    } else if (hoverTape < 0) {
        ForgetPick();
    } else {
        // The hover index dates from the last mouse move, so the tape is picked again at the press
        // position. If that misses, the line stays picked and the user can try again.
        const int tape = PickTape(position);
        if (tape >= 0)
            pinTape = tape;
    }
    // The hover highlight goes until the next mouse move finds something new.
    hoverLine = nullptr;
    hoverPattern = nullptr;
    hoverTape = -1;
    handled = true;
    return true;
}

bool AvatarWindowLinePinAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    // Only one kind is looked for at a time: tapes once a line is picked, lines before that.
    if (pickedLine != nullptr) {
        hoverTape = PickTape(position);
    } else {
        // The pick fills in hoverPattern as well, so the two must be cleared together on a miss.
        hoverLine = PickPatternLine(position, hoverPattern, camera);
        if (hoverLine == nullptr) {
            hoverPattern = nullptr;
            hoverTape = -1;
        }
    }
    if (cursorCode != nullptr)
        *cursorCode = 109;
    return true;
}

bool AvatarWindowLinePinAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    // pinTape is set only by a press on a tape, so the release of the press that picked the line
    // does not pin anything.
    if (pickedLine != nullptr && pinTape >= 0) {
        handled = true;
        PinLine();
        return true;
    }
    const AVPreset& preset = AVPreset::Program();
    // When the release matches the popup menu binding, the answer tells whether a pattern line
    // lies under the mouse. Nothing is pinned, and handled stays unset.
    if (!IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse))
        return false;
    Pattern* pattern = nullptr;
    return PickPatternLine(position, pattern, camera) != nullptr;
}

void AvatarWindowLinePinAction::PinLine()
{
    Editor2D* editor = ToolSupport::UndoEditor();
    if (editor == nullptr || Library::GetClothController() == nullptr || pickedLine == nullptr)
        return;
    // The line is changed first and the undo step gets the values it had before, so both must be
    // saved here.
    const int oldTape = pickedLine->m_AvatarTapeIndex;
    const int oldCount = pickedLine->m_AvatarTapePointCount;
    // The count lets the line notice later that its tape was redrawn with other points.
    const Measure* tape = PinTapeAt(pinTape);
    pickedLine->m_AvatarTapeIndex = pinTape;
    pickedLine->m_AvatarTapePointCount = tape != nullptr ? tape->GetPathPointCount() : 0;
    editor->PushBackUndoStack(std::make_unique<UnReSetLinePin>(editor, pickedLine, oldTape, oldCount));
    // Also resets pinTape, so a later release does not pin a second time.
    ForgetPick();
}

int AvatarWindowLinePinAction::DrawScene(View3DBase& view, int width, int height)
{
    ClothController* cloth = Library::GetClothController();
    ClothControllerDisplayState saved;
    ToolSupport::FabricOpacities opacities;
    if (cloth != nullptr) {
        // The display switches are saved so that hiding the seam lines affects this pass only;
        // they are copied back after the scene is drawn.
        saved.CopyDisplaySwitches(*cloth);
        cloth->displayFlags[ClothControllerDisplayState::SeamLinesShown] = 0;
        // With a line picked the garment fades to 0.1, which lets the tapes behind the cloth show
        // through while one is being chosen.
        if (pickedLine != nullptr)
            opacities = ToolSupport::DimGarment(0.1f);
    }
    DrawSceneBehindTool(view, width, height);
    // Runs in either case: when nothing was dimmed the list is still as constructed. It comes
    // before the pinned lines are drawn over the scene.
    ToolSupport::RestoreOpacities(opacities);
    if (cloth == nullptr)
        return 0;
    cloth->CopyDisplaySwitches(saved);
    // Every pinned line with its tape, over the faded garment.
    PushOverlayState();
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr)
            ForEachPinnableLine(*pattern, [&](Line& line) { line.DrawAvatarTapeLink(pattern->positions3D); });
    glPopAttrib();
    return 0;
}

void AvatarWindowLinePinAction::DrawOverlay()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    const IPatternHost& host = IPatternHost::Get();
    PushOverlayState();
    glLineWidth(host.GetAppearanceValue(QStringLiteral("AttachToAvatarTapeDefaultLineWidth")));
    ToolSupport::GlAppearanceColour(QStringLiteral("AttachToAvatarTapeDefaultLineColor"));
    // All pinnable lines come first in the default colour. The picked and hovered ones are drawn
    // again after them with their own widths and colours, the hovered one last.
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr)
            ForEachPinnableLine(*pattern, [&](Line& line) { line.DrawOnMesh(pattern->positions3D, false); });
    glLineWidth(host.GetAppearanceValue(QStringLiteral("AttachToAvatarTapeAvatarLineWidth")));
    DrawPinTape(pinTape, QStringLiteral("AttachToAvatarTapeAvatarColor"));
    DrawPinTape(hoverTape, QStringLiteral("SelectingColor"));
    glLineWidth(host.GetAppearanceValue(QStringLiteral("AttachToAvatarTapeClothLineWidth")));
    DrawPinLine(pickedLine, pickedPattern, QStringLiteral("AttachToAvatarTapeClothColor"));
    DrawPinLine(hoverLine, hoverPattern, QStringLiteral("SelectingColor"));
    glPopAttrib();
}

} // namespace Velira
