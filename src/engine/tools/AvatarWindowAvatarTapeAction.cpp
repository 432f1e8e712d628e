#include <GL/glew.h>

#include "engine/tools/AvatarWindowAvatarTapeAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

namespace Velira {

namespace {

std::vector<Measure*> AllAvatarTapes()
{
    std::vector<Measure*> tapes;
    Library::GetAvatar().GetAvatarTapes(tapes);
    return tapes;
}

bool TapesShown()
{
    return Library::GetAvatar().avatarTapesShown;
}

// The avatar tape of the id while an avatar lists it: a deleted tape lives on in its undo step,
// and is no longer under the mouse.
Measure* ListedTape(std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    for (Measure* tape : AllAvatarTapes())
        if (tape != nullptr && tape->id == id)
            return tape;
    return nullptr;
}

} // namespace

int AvatarWindowAvatarTapeAction::KindOfTapeTool(int id)
{
    switch (id) {
    case 29:
        return EditTapes;
    case 30:
        return CircumferenceTape;
    case 31:
        return LinearTape;
    default:
        return -1;
    }
}

AvatarWindowAvatarTapeAction::AvatarWindowAvatarTapeAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                           int tapeKind)
    : AvatarWindowMeasureAction(camera, sceneObjects, -1), tapeKind(tapeKind)
{
    ResetTape();
    InitTabTarget();
}

bool AvatarWindowAvatarTapeAction::TakeToolKind(int id)
{
    const int newKind = KindOfTapeTool(id);
    if (newKind < 0)
        return false;
    if (newKind != tapeKind) {
        tapeKind = newKind;
        ResetTape();
        ApplyToolDisplayMode();
        InitTabTarget();
    }
    return true;
}

void AvatarWindowAvatarTapeAction::ResetTape()
{
    Reset();
    linear.Reset();
    linear.kind = Measure::KindLinearAvatarTape;
    // The tape is laid along the surface, as it is stored: the band and its length while laying are
    // those of the tape the last click keeps.
    linear.measurementType = Measure::kSurface;
    circum.Reset();
    hoveredTapeId = 0;
}

bool AvatarWindowAvatarTapeAction::IsBusy() const
{
    if (tapeKind == LinearTape)
        return !linear.controlPoints.empty();
    if (tapeKind == CircumferenceTape)
        return circum.pickCount > 0;
    return false;
}

void AvatarWindowAvatarTapeAction::CommitHoverPoint()
{
    switch (MatMesh::currentToolId) {
    case 31:
        linear.AppendControlPoint(hoverPoint, hoverLocation);
        break;
    case 30:
        AddCircumferencePick(circum);
        break;
    default:
        break;
    }
}

bool AvatarWindowAvatarTapeAction::RemoveLastTapePoint()
{
    if (!TapesShown())
        return false;
    return RemoveLastPointOf(tapeKind == LinearTape ? &linear : nullptr,
                             tapeKind == CircumferenceTape ? &circum : nullptr);
}

bool AvatarWindowAvatarTapeAction::DeleteSelection()
{
    if (tapeKind == EditTapes) {
        if (TapesShown())
            Library::GetAvatar().DeleteSelectedAvatarTapes();
    } else {
        RemoveLastTapePoint();
    }
    return true;
}

Measure* AvatarWindowAvatarTapeAction::FindTapeUnderMouse(const vec2& position)
{
    if (camera == nullptr)
        return nullptr;
    // A hit record holds the nearest depth of everything its element drew inside the pick window, and
    // the body always bulges nearer than a tape lying on it somewhere in those 12 x 12 pixels: with
    // the body at its own depth the tape would lose wherever the body is curved. The body is pushed
    // back, as the tape-or-body pick of the tack and pin tools pushes it.
    const int hits = PickDraw(static_cast<int>(position.x), camera->viewportHeight - static_cast<int>(position.y),
                              PickAvatars | PickAvatarTapes, true, false, false, 12.f, 12.f, *camera);
    const std::int64_t name = NearestHit(hits, selectionBuffer);
    return name > 0 ? ListedTape(static_cast<std::uint32_t>(name)) : nullptr;
}

void AvatarWindowAvatarTapeAction::SelectTapeUnderMouse(const vec2& position)
{
    Measure* tape = FindTapeUnderMouse(position);
    if (tape == nullptr)
        return;
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    tape->Select();
    ToolSupport::RecordSelectionChange(std::move(before));
}

void AvatarWindowAvatarTapeAction::SelectAll()
{
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    for (Measure* tape : AllAvatarTapes())
        if (tape != nullptr)
            tape->Select();
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

bool AvatarWindowAvatarTapeAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowPickingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = 72;
    if (!TapesShown() || camera == nullptr)
        return answer;
    if (tapeKind == EditTapes) {
        if (Measure* tape = FindTapeUnderMouse(position)) {
            hoveredTapeId = tape->id;
            handled = true;
            return true;
        }
        // The tape that was under the mouse is drawn in the hover colour until the window draws
        // again: the mouse leaving it asks for that.
        const bool left = hoveredTapeId != 0;
        hoveredTapeId = 0;
        return answer || left;
    }
    if (tapeKind == LinearTape) {
        HoverTape(linear, position);
        if (cursorCode != nullptr)
            *cursorCode = 74;
    } else {
        HoverCircumference(circum, position, measureMesh == nullptr);
        if (cursorCode != nullptr)
            *cursorCode = 73;
    }
    handled = true;
    return true;
}

bool AvatarWindowAvatarTapeAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                              bool shift, bool control, int* cursorCode)
{
    bool answer = false;
    if (!BeginPress(position, screenPosition, doubleClick, shift, control, cursorCode, 72, answer))
        return answer;
    if (tapeKind == EditTapes) {
        SelectTapeUnderMouse(position);
        return true;
    }
    if (!hoverValid) {
        // A press that takes no point of the body ends the circumference begun: the next presses
        // begin a tape of their own rather than finish this one far from its first points. The
        // points placed go with it, which the person is told.
        if (tapeKind == CircumferenceTape && circum.pickCount > 0) {
            ResetTape();
            handled = true;
            ShowMessage(QCoreApplication::translate(
                "AvatarWindowAvatarTapeAction",
                "The click took no point of the body, so the circumference tape begun was given up with "
                "its points. Click three points on the body to make the tape."));
            return true;
        }
        return answer;
    }
    LetGoOfSelection();
    if (tapeKind == LinearTape) {
        const bool nearLast =
            !linear.controlPoints.empty() && PixelsTo(linear.controlPoints.back().position, position) < 5.f;
        if (!doubleClick && !nearLast) {
            PickMeasurePoint(position, false, true);
        } else {
            if (!linear.controlPoints.empty())
                if (AvatarRoot* root = RootOf(measureMesh))
                    root->AddLinearAvatarTape(linear);
            ResetTape();
        }
        if (cursorCode != nullptr)
            *cursorCode = 74;
    } else {
        const bool hadPoint = circum.pickCount > 0;
        const vec3 previous = hadPoint ? LastPickOf(circum) : vec3();
        PickMeasurePoint(position, false, true);
        if (doubleClick || (hadPoint && PixelsTo(previous, position) < 5.f)) {
            // A double-click or a press on the previous point does not count.
            --circum.pickCount;
        } else if (circum.pickCount >= 3) {
            circum.CommitCurrentPaths();
            if (AvatarRoot* root = RootOf(measureMesh))
                root->AddCircumAvatarTape(circum);
            ResetTape();
        }
        if (cursorCode != nullptr)
            *cursorCode = 73;
    }
    handled = true;
    return true;
}

bool AvatarWindowAvatarTapeAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    return ReleaseOpensMenu(
        position, screenPosition, cursorCode, [this](const vec2& at) { return FindTapeUnderMouse(at); },
        &MainFrameBase::ShowAvatarTapeMenu);
}

bool AvatarWindowAvatarTapeAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::KeyPress(event, cursorCode);
    if (handled || event.key() != Qt::Key_Shift)
        return answer;
    const bool hasPoints = (tapeKind == LinearTape && !linear.controlPoints.empty()) ||
                           (tapeKind == CircumferenceTape && circum.pickCount > 0);
    vec3 last;
    if (tapeKind == LinearTape && !linear.controlPoints.empty())
        last = linear.controlPoints.back().position;
    else if (tapeKind == CircumferenceTape && circum.pickCount > 0)
        last = LastPickOf(circum);
    guides.active = LayGuides(TapesShown() && tapeKind != EditTapes, hasPoints, last);
    handled = true;
    return true;
}

bool AvatarWindowAvatarTapeAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    return AvatarWindowMeasureAction::KeyRelease(event, cursorCode);
}

int AvatarWindowAvatarTapeAction::DrawScene(View3DBase& view, int width, int height)
{
    const ToolSupport::FabricOpacities opacities = ToolSupport::DimGarment(0.3f);
    view.DrawSceneWithoutTool(width, height);
    Avatar& avatar = Library::GetAvatar();
    avatar.DrawMeasures();
    avatar.DrawAvatarTapes();
    ToolSupport::RestoreOpacities(opacities);
    return 0;
}

void AvatarWindowAvatarTapeAction::DrawOverlay()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(2.f);
    glDisable(GL_LIGHTING);
    glPointSize(5.f);
    if (hoverValid) {
        glColor3f(0.176f, 0.45f, 1.f);
        DrawHoverPoint();
    }
    // The tape being laid draws as a measure does, with its length at the rubber band: the avatar
    // tape's own drawing is for the finished tapes, which label only the selected one.
    if (tapeKind == LinearTape)
        linear.Draw(DrawModeOf(linear));
    else if (tapeKind == CircumferenceTape)
        circum.Draw(DrawModeOf(circum));
    else if (Measure* hovered = ListedTape(hoveredTapeId))
        hovered->Draw(3);
    guides.Draw();
    glPopAttrib();
}

} // namespace Velira
