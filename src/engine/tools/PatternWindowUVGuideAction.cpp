/*
 * Shows a guide frame around the patterns and lets the user move it or resize it to a square. The
 * box lives in the editor, and its uvGuideSelectable flag, toggled by a button above the frame,
 * decides whether the box can be dragged or is fitted to the patterns at each drawing. HitTest
 * stores the part under the pointer in hitPart, which the press, the drag and the drawing then
 * read. Presses and moves that miss the guide go to the editor's transform handling.
 */
#include <GL/glew.h>

#include "engine/tools/PatternWindowUVGuideAction.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_uv_guide_tool {

// The frame lies this far outside the box, in world units.
constexpr float kFrameMargin = 15.f;
// The editor's transform-box handling works in the transform mode's steps.
constexpr int kTransformMode = 21;

// The order matches buttonTextures and the choice in Draw: the first pair is for uvGuideSelectable
// set, the second for it cleared, and the odd entry of each pair shows while the pointer is over
// the button.
const char* const kButtonPictures[4] = {
    "Preset/DefaultImage/2D_btn_window_uv_edit_auto_none.png",
    "Preset/DefaultImage/2D_btn_window_uv_edit_auto_over.png",
    "Preset/DefaultImage/2D_btn_window_uv_edit_manual_none.png",
    "Preset/DefaultImage/2D_btn_window_uv_edit_manual_over.png",
};

struct Frame
{
    float left, bottom, right, top;
};

// A box from (0, 0) to (100, 100) gets a frame from (-15, -15) to (115, 115). Hit tests and
// drawing use the frame, while the editor keeps the box.
Frame FrameOf(const BoundingRectangle& box)
{
    return {box.m_Min.x - kFrameMargin, box.m_Min.y - kFrameMargin, box.m_Max.x + kFrameMargin,
            box.m_Max.y + kFrameMargin};
}

// The reach is a square, not a circle: with a reach of 10, a point 9 away on both axes is near.
bool Near(const vec2& p, const vec2& q, float reach)
{
    return std::fabs(p.x - q.x) < reach && std::fabs(p.y - q.y) < reach;
}

// halfWidth spans half the viewport, so the result covers half the given number on screen: 40 with
// halfWidth 500 and a width of 1000 gives 20 units, which are 20 pixels there. Without a usable
// camera the number itself is returned.
float ScreenPixels(const Camera* camera, float pixels)
{
    if (camera == nullptr || camera->viewportWidth <= 0)
        return pixels;
    return camera->halfWidth * pixels / static_cast<float>(camera->viewportWidth);
}

} // namespace detail_uv_guide_tool

using namespace detail_uv_guide_tool;

PatternWindowUVGuideAction::PatternWindowUVGuideAction(PatternEditor& editor, Camera* camera)
    : editor(editor), camera(camera)
{
    // A valid guide already in the editor is kept. The textures are created before the loading,
    // which skips null entries.
    if (!editor.uvGuideBox.IsValid())
        UpdatePatternTransformBox(editor.uvGuideBox, false);
    for (std::unique_ptr<Texture>& texture : buttonTextures)
        texture = std::make_unique<Texture>();
    LoadButtonPictures();
}

void PatternWindowUVGuideAction::LoadButtonPictures()
{
    // An image becomes a texture only in a current GL context, which the mode change that makes the
    // tool may not have: what is missing is loaded again at the next drawing.
    for (std::size_t i = 0; i < buttonTextures.size(); ++i) {
        // Pictures that already have an image are skipped, so repeated calls load only what is
        // missing.
        if (buttonTextures[i] != nullptr && buttonTextures[i]->GetImage() == nullptr)
            buttonTextures[i]->SetImage(GetProgramFolderPath() + QString::fromLatin1(kButtonPictures[i]), QString());
    }
}

PatternWindowUVGuideAction::~PatternWindowUVGuideAction() = default;

float PatternWindowUVGuideAction::ButtonSize() const
{
    return ScreenPixels(camera, 40.f);
}

float PatternWindowUVGuideAction::HitTolerance() const
{
    return ScreenPixels(camera, 12.f);
}

float PatternWindowUVGuideAction::HandleHalfSize() const
{
    return ScreenPixels(camera, 6.f);
}

// The first hit wins: the button, which works in both states, then the corners, then the edges,
// because the corners lie on the edges too. An invalid box leaves hitPart as it was, and only
// corners and edges change the cursor.
void PatternWindowUVGuideAction::HitTest(const vec2& point, int* cursorCode)
{
    const BoundingRectangle& box = editor.uvGuideBox;
    if (!box.IsValid())
        return;
    const Frame f = FrameOf(box);
    const float b = ButtonSize();
    // The centre of the button as Draw places it, from right - 0.8b to right + 0.2b and from top +
    // 0.8b to top + 1.8b. Both places must change together.
    if (std::fabs(point.x - (f.right - 0.3f * b)) < 0.5f * b && std::fabs(point.y - (f.top + 1.3f * b)) < 0.5f * b) {
        hitPart = HitButton;
        return;
    }
    if (!editor.uvGuideSelectable) {
        hitPart = HitNothing;
        return;
    }
    const float t = HitTolerance();
    struct Corner
    {
        vec2 at;
        int part;
        int cursor;
    };
    const Corner corners[] = {{{f.left, f.bottom}, HitLeftBottom, 5},
                              {{f.right, f.bottom}, HitRightBottom, 7},
                              {{f.right, f.top}, HitRightTop, 5},
                              {{f.left, f.top}, HitLeftTop, 7}};
    for (const Corner& corner : corners) {
        if (Near(point, corner.at, t)) {
            hitPart = corner.part;
            if (cursorCode != nullptr)
                *cursorCode = corner.cursor;
            return;
        }
    }
    const vec2 edges[4][2] = {{{f.left, f.top}, {f.left, f.bottom}},
                              {{f.left, f.bottom}, {f.right, f.bottom}},
                              {{f.right, f.bottom}, {f.right, f.top}},
                              {{f.right, f.top}, {f.left, f.top}}};
    for (const auto& edge : edges) {
        float s = 0.f;
        const vec2 nearest = ClosestPointOnSegment2D(edge[0], edge[1], point, s);
        // The strict range leaves out points beyond the edge's ends.
        if (s > 0.f && s < 1.f && Length(nearest - point) < t) {
            hitPart = HitFrame;
            if (cursorCode != nullptr)
                *cursorCode = 11;
            return;
        }
    }
    hitPart = HitNothing;
}

// The corner opposite the dragged one stays fixed and the longer side sets the size: dragging the
// right top of a box from (0, 0) to (120, 80) makes it 120 square. Dragging past the fixed corner
// gives a negative side and so the smallest square.
void PatternWindowUVGuideAction::SquareOnOppositeCorner(BoundingRectangle& box, int part, float minimum)
{
    const float w = box.m_Max.x - box.m_Min.x;
    const float v = box.m_Max.y - box.m_Min.y;
    float s = std::max(w, v);
    // One side below the smallest size gives the smallest square, whatever the other side.
    if (s < minimum || w < minimum || v < minimum)
        s = minimum;
    switch (part) {
    case HitRightTop:
        box.m_Max = box.m_Min + vec2(s, s);
        break;
    case HitLeftBottom:
        box.m_Min = box.m_Max - vec2(s, s);
        break;
    case HitLeftTop:
        box.m_Min.x = box.m_Max.x - s;
        box.m_Max.y = box.m_Min.y + s;
        break;
    case HitRightBottom:
        box.m_Max.x = box.m_Min.x + s;
        box.m_Min.y = box.m_Max.y - s;
        break;
    default:
        break;
    }
}

// A frame drag moves the box by the step since the last call, so dragStart advances each time. A
// corner drag sets the corner to the pointer and then squares the box, with the button's size as
// the minimum.
void PatternWindowUVGuideAction::DragStep(const vec2& point)
{
    BoundingRectangle& box = editor.uvGuideBox;
    switch (hitPart) {
    case HitFrame: {
        const vec2 d = point - dragStart;
        box.m_Min += d;
        box.m_Max += d;
        dragStart = point;
        return;
    }
    case HitLeftBottom:
        box.m_Min = point;
        break;
    case HitRightBottom:
        box.m_Max.x = point.x;
        box.m_Min.y = point.y;
        break;
    case HitLeftTop:
        box.m_Min.x = point.x;
        box.m_Max.y = point.y;
        break;
    case HitRightTop:
        box.m_Max = point;
        break;
    default:
        return;
    }
    SquareOnOppositeCorner(box, hitPart, ButtonSize());
}

void PatternWindowUVGuideAction::MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode)
{
    HitTest(point, cursorCode);
    if (hitPart == HitButton) {
        editor.uvGuideSelectable = !editor.uvGuideSelectable;
        return;
    }
    // The range test relies on the frame and corner values lying between these two in the
    // enumeration.
    if (hitPart >= HitFrame && hitPart <= HitRightTop) {
        dragging = true;
        dragStart = point;
        return;
    }
    // The local value gives the editor a cursor to work on even when cursorCode is null.
    int cursor = cursorCode != nullptr ? *cursorCode : 0;
    editor.SelectPress(kTransformMode, point, nullptr, cursor, (modifiers & CurrentInputState::Shift) != 0,
                       doubleClick);
    if (cursorCode != nullptr)
        *cursorCode = cursor;
}

bool PatternWindowUVGuideAction::MouseMove(const vec2& point, bool /*buttonHeld*/, int modifiers, int* cursorCode,
                                           bool* /*firstDragMove*/)
{
    if (!editor.uvGuideBox.IsValid()) {
        // Without a guide every move still reaches the pieces.
        int cursor = cursorCode != nullptr ? *cursorCode : 0;
        editor.SelectDragMove(kTransformMode, point, cursor, 0, (modifiers & CurrentInputState::Shift) != 0,
                              (modifiers & CurrentInputState::Control) != 0, false, true);
        if (cursorCode != nullptr)
            *cursorCode = cursor;
        return false;
    }
    if (dragging) {
        DragStep(point);
        return false;
    }
    HitTest(point, cursorCode);
    // Over the button or the frame the editor gets no move, so the guide goes before the pieces
    // beneath it.
    if (hitPart == HitNothing) {
        int cursor = cursorCode != nullptr ? *cursorCode : 0;
        // The editor's step value is 0 in this mode: it counts only in the point-editing modes.
        editor.SelectDragMove(kTransformMode, point, cursor, 0, (modifiers & CurrentInputState::Shift) != 0,
                              (modifiers & CurrentInputState::Control) != 0, false, true);
        if (cursorCode != nullptr)
            *cursorCode = cursor;
    }
    return false;
}

void PatternWindowUVGuideAction::MouseRelease(const vec2& point, const vec2& displacement, int* cursorCode)
{
    // The drag's resize or move cursor ends with the drag: the window shows the arrow again.
    int cursor = 0;
    // The press of a guide drag was not passed to the editor, so its release is not either.
    if (dragging) {
        dragStart = vec2(0.f, 0.f);
        hitPart = HitNothing;
        dragging = false;
    } else {
        // The release comes without modifiers, so they are read from the shared input state.
        const int modifiers = CurrentInputState::Get().modifiers;
        vec2 offset = displacement;
        editor.SelectRelease(kTransformMode, point, offset, 0, cursor, false,
                             (modifiers & CurrentInputState::Shift) != 0,
                             (modifiers & CurrentInputState::Control) != 0);
    }
    if (cursorCode != nullptr)
        *cursorCode = cursor;
}

void PatternWindowUVGuideAction::Draw()
{
    editor.m_DisplayFlags &= ~0x4u;
    {
        PatternList list;
        list.insert(list.end(), editor.patterns.begin(), editor.patterns.end());
        list.Draw2D(static_cast<int>(editor.m_DisplayFlags), true, 0, true, camera);
    }
    BoundingRectangle& box = editor.uvGuideBox;
    const bool locked = editor.uvGuideSelectable;
    // The refit at each drawing makes the guide follow the patterns, and it discards a dragged
    // position once the flag is cleared.
    if (!locked)
        UpdatePatternTransformBox(box, false);
    if (!box.IsValid())
        return;
    // The flag allows one more loading attempt here, so a picture that fails to load is not tried
    // at each drawing.
    if (!picturesTried) {
        LoadButtonPictures();
        picturesTried = true;
    }
    const Frame f = FrameOf(box);
    const vec4 colour = IPatternHost::Get().GetAppearanceColor(QStringLiteral("UVGuideColor"));
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_POLYGON_BIT);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    if (locked) {
        glLineWidth(1.f);
    } else {
        glEnable(GL_LINE_STIPPLE);
        // The pattern alternates single bits and the factor stretches each to four pixels: dashes
        // of four with gaps of four.
        glLineStipple(4, 0xAAAA);
        glLineWidth(IPatternHost::Get().GetAppearanceValue(QStringLiteral("UVGuideLineWidth")));
    }
    glBegin(GL_LINE_STRIP);
    glVertex2f(f.left, f.bottom);
    glVertex2f(f.right, f.bottom);
    glVertex2f(f.right, f.top);
    glVertex2f(f.left, f.top);
    glVertex2f(f.left, f.bottom);
    glEnd();
    glDisable(GL_LINE_STIPPLE);

    // The button shows the mode a click switches to.
    const float b = ButtonSize();
    std::size_t picture = 2;
    if (hitPart == HitButton)
        picture = locked ? 1 : 3;
    else if (locked)
        picture = 0;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(f.right - 0.8f * b, f.top + 0.8f * b, 0.f);
    // White keeps the guide's colour from tinting the picture.
    glColor4f(1.f, 1.f, 1.f, 1.f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (buttonTextures[picture] != nullptr)
        buttonTextures[picture]->Bind(0, nullptr);
    // A line mode left from earlier drawing would show the button and the handles as outlines.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_QUADS);
    glTexCoord2f(0.f, 0.f);
    glVertex2f(0.f, 0.f);
    glTexCoord2f(1.f, 0.f);
    glVertex2f(b, 0.f);
    glTexCoord2f(1.f, 1.f);
    glVertex2f(b, b);
    glTexCoord2f(0.f, 1.f);
    glVertex2f(0.f, b);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    // The texture matrix goes back to identity. The mode must be modelview again before the pop,
    // which acts on the current mode's stack.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();

    // Handles appear only while HitTest accepts corners. Its reach is twice h, so a corner is
    // caught a little outside its drawn square.
    if (locked) {
        const float h = HandleHalfSize();
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        for (const vec2& at :
             {vec2(f.left, f.top), vec2(f.left, f.bottom), vec2(f.right, f.bottom), vec2(f.right, f.top)}) {
            glBegin(GL_QUADS);
            glVertex2f(at.x - h, at.y - h);
            glVertex2f(at.x + h, at.y - h);
            glVertex2f(at.x + h, at.y + h);
            glVertex2f(at.x - h, at.y + h);
            glEnd();
        }
    }
    glPopAttrib();
}

} // namespace Velira
