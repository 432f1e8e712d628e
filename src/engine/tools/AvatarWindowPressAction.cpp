/*
 * Gathers an anchor pattern and patterns sewn to it by clicks, then has the cloth controller
 * update the fold directions of the seams between them. MouseMove sets hovered, and the next press
 * reads it to decide whether the hit joins chosenPatterns or the choice is dropped. PressSeams
 * runs from the mouse release or, while Shift is held, from the release of Shift; it ends the
 * choice and fills flashedSeams, which DrawOverlay blinks by the time from clock. The anchor is
 * hidden while picking and drawing the scene, so that patterns beneath it can be reached and seen.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowPressAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

#include <algorithm>

namespace Velira {

namespace {

// The display flags of every simulated pattern: its own and its render shape's.
struct SavedVisibility
{
    // The flags are read here and written back by the destructor, so the object should live in a
    // block around just the work that needs patterns hidden. A null controller saves nothing and
    // restores nothing.
    explicit SavedVisibility(ClothController* cloth)
    {
        if (cloth == nullptr)
            return;
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr)
                saved.push_back(
                    {pattern, pattern->visible, pattern->matShape != nullptr && pattern->matShape->visible});
    }
    ~SavedVisibility()
    {
        for (const Entry& entry : saved) {
            entry.pattern->visible = entry.own;
            if (entry.pattern->matShape != nullptr)
                entry.pattern->matShape->visible = entry.shape;
        }
    }
    // Saves nothing itself: the change is undone only for a pattern that a living SavedVisibility
    // has recorded. Null is accepted, so callers can pass the anchor before one is chosen.
    static void Hide(Pattern* pattern)
    {
        if (pattern == nullptr)
            return;
        pattern->visible = false;
        if (pattern->matShape != nullptr)
            pattern->matShape->visible = false;
    }
    struct Entry
    {
        Pattern* pattern;
        bool own;
        bool shape;
    };
    std::vector<Entry> saved;
};

// The cloth's own triangles: a piece made from an OBJ model keeps them apart from its flat ones,
// which index the flat vertices.
void DrawPatternFill(const Pattern& pattern)
{
    glBegin(GL_TRIANGLES);
    for (const quint32 v : pattern.GetTriangleIndices()) {
        // Positions lie three floats to a vertex: vertex 5 uses floats 15, 16 and 17, so the array
        // must hold at least 18. An index beyond the array is not read.
        const std::size_t i = 3 * static_cast<std::size_t>(v);
        if (i + 2 < pattern.positions3D.size())
            glVertex3f(pattern.positions3D[i], pattern.positions3D[i + 1], pattern.positions3D[i + 2]);
    }
    glEnd();
}

} // namespace

AvatarWindowPressAction::AvatarWindowPressAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    // The timer lives inside the lambda, and mutable lets the call change it. Only differences
    // between two readings are used, so it doesn't matter where the clock starts.
    clock = [timer = PerformanceTimer()]() mutable { return timer.Seconds(); };
    pickNormal = vec3(0.f, 1.f, 0.f);
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowPressAction::CancelOperation()
{
    anchor = nullptr;
    hovered = nullptr;
}

Pattern* AvatarWindowPressAction::PickUnderAnchor(const vec2& position)
{
    ClothController* cloth = Library::GetClothController();
    Element* hit = nullptr;
    {
        // The inner block ends before the result is used, which puts the visibility flags back as
        // soon as the pick is done.
        SavedVisibility saved(cloth);
        SavedVisibility::Hide(anchor);
        hit = PickElement(position, PickPatterns | PickAvatars, false, false, false, 12.f, 12.f, camera);
    }
    // Avatars take part in the pick although they can't be chosen; a hit on one becomes null here,
    // just as a miss does.
    return dynamic_cast<Pattern*>(hit);
}

bool AvatarWindowPressAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                         bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // A new press cuts short a blink still running from the last pressing.
    flashedSeams.clear();
    Pattern* hit = PickUnderAnchor(position);
    if (hit == nullptr) {
        anchor = hovered = nullptr;
        chosenPatterns.clear();
        return true;
    }
    // The first hit becomes the anchor. After that a hit is added only if the last move left
    // hovered set, which means it found a pattern sewn to the anchor; a click on any other pattern
    // drops the whole choice.
    if (anchor == nullptr) {
        anchor = hit;
    } else if (hovered != nullptr) {
        chosenPatterns.push_back(hit);
    } else {
        anchor = nullptr;
        chosenPatterns.clear();
    }
    // The press uses hovered up, so a MouseMove has to set it again before another pattern can be
    // added.
    hovered = nullptr;
    handled = true;
    return true;
}

bool AvatarWindowPressAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    Pattern* hit = PickUnderAnchor(position);
    if (anchor != nullptr) {
        ClothController* cloth = Library::GetClothController();
        // With an anchor, only a pattern sewn to it counts as hovered. This is the one place where
        // the seam condition is checked, and MousePress relies on it.
        hovered = cloth != nullptr && hit != nullptr && cloth->AreSewnTogether(anchor, hit) ? hit : nullptr;
    } else {
        hovered = hit;
    }
    if (cursorCode != nullptr)
        *cursorCode = 103;
    return true;
}

bool AvatarWindowPressAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    // The release is not given the modifiers, so Shift is read from the current input state. After
    // the first click chosenPatterns is still empty, and the anchor simply waits for the next
    // click.
    const bool shiftDown = (CurrentInputState::Get().modifiers & Qt::ShiftModifier) != 0;
    if (anchor != nullptr && !chosenPatterns.empty() && !shiftDown)
        PressSeams();
    if (answer)
        handled = true;
    return answer;
}

bool AvatarWindowPressAction::KeyRelease(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::KeyRelease(event, cursorCode);
    if (event.key() == Qt::Key_Shift && anchor != nullptr && !chosenPatterns.empty()) {
        PressSeams();
        return true;
    }
    return answer;
}

// Needs an anchor, which is dereferenced without a check; both callers test it first. The anchor
// and the choice are cleared even without a cloth controller.
void AvatarWindowPressAction::PressSeams()
{
    flashedSeams.clear();
    if (ClothController* cloth = Library::GetClothController()) {
        PatternList chosen;
        for (Pattern* pattern : chosenPatterns)
            chosen.push_back(pattern);
        cloth->UpdateSeamFoldDirections(*anchor, chosen, flashedSeams);
    }
    // Only asks for a restart: the time is taken at the first FlashVisible call, so the blink
    // begins when the seams are first drawn.
    restartFlash = true;
    anchor = nullptr;
    chosenPatterns.clear();
}

int AvatarWindowPressAction::DrawScene(View3DBase& view, int width, int height)
{
    {
        // The flags are back before this method returns, so DrawOverlay can test the anchor's real
        // visibility when it draws the outline that stands in for the hidden pattern.
        SavedVisibility saved(Library::GetClothController());
        SavedVisibility::Hide(anchor);
        view.DrawSceneWithoutTool(width, height);
    }
    Avatar& avatar = Library::GetAvatar();
    avatar.DrawMeasures();
    avatar.DrawAvatarTapes();
    return 0;
}

// Also ends the flash: after one second it empties flashedSeams, which makes NeedsRedrawEachTick
// false. With a start at 12.0, seams show at 12.1, are hidden at 12.3, show at 12.7 and are
// dropped at 13.1.
bool AvatarWindowPressAction::FlashVisible()
{
    if (flashedSeams.empty())
        return false;
    double elapsed = 0.0;
    if (restartFlash) {
        flashStart = clock();
        restartFlash = false;
    } else {
        elapsed = clock() - flashStart;
    }
    if (elapsed > 1.0) {
        flashedSeams.clear();
        return false;
    }
    // One blink: shown, hidden from 0.2 to 0.5 seconds, shown again.
    return elapsed < 0.2 || elapsed > 0.5;
}

void AvatarWindowPressAction::DrawOverlay()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // Lets lines at exactly the depth of the cloth already drawn pass the test.
    glDepthFunc(GL_LEQUAL);
    if (FlashVisible()) {
        // The pressed seams in black, each line with the tick of its direction.
        const vec4 black(0.f, 0.f, 0.f, 1.f);
        for (const SeamLinePair* pair : flashedSeams) {
            pair->first.DrawOnGarment(true, black, 4.f);
            pair->second.DrawOnGarment(true, black, 4.f);
        }
    }
    if (anchor != nullptr && anchor->matShape != nullptr && anchor->matShape->visible) {
        glLineWidth(2.f);
        anchor->DrawLinesOnGarment(anchor->positions3D, false);
    }
    // A single chosen pattern gets no fill; the green appears from the second one on, while Shift
    // collects several.
    if (chosenPatterns.size() >= 2) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The negative offset pulls the fill towards the viewer, since it covers the same
        // triangles as the cloth and would otherwise flicker against it.
        glPolygonOffset(-2.5f, -10.f);
        glColor4f(0.1f, 1.f, 0.1f, 0.5f);
        for (const Pattern* pattern : chosenPatterns)
            if (pattern != nullptr)
                DrawPatternFill(*pattern);
    }
    if (hovered != nullptr && hovered->matShape != nullptr) {
        const vec3 c = AppearanceRgb(QStringLiteral("SelectingColor"));
        hovered->matShape->DrawHighlight(vec4(c.x, c.y, c.z, 0.25f));
    }
    glPopAttrib();
}

} // namespace Velira
