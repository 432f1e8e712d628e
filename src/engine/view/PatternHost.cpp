/*
 * Answers the pattern code's questions by asking the library, the input state, the fonts or the
 * main window afresh at each call. The object keeps no copy of a setting, so a change shows in the
 * next answer. The drawing calls report through their result whether the font could draw, and the
 * calls that go through the main window allow for its absence.
 */
#include "engine/view/PatternHost.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/Text.h"
#include "engine/view/View3DBase.h"

#include <type_traits>

namespace Velira {

namespace PatternHostDetail {

// The library keeps the gizmo type as the "GizmoType" preference gives it: 0 "Unified", anything
// else the divided gizmo.
constexpr std::uint32_t kUnifiedGizmo = 0;

// Draws with the program text of that size unless its font cannot draw.
template <typename Position>
bool DrawLabel(Text::Size size, const Position& position, const QString& text)
{
    const Text& font = Text::Get(size);
    // A false result means that nothing was drawn.
    if (font.HasError() != 0)
        return false;
    // constData points into this array, so it has to outlive the draw call.
    const QByteArray bytes = text.toUtf8();
    // The branch is chosen at compile time, so a vec2 never has to fit Draw3D.
    if constexpr (std::is_same_v<Position, vec3>)
        font.Draw3D(position, bytes.constData());
    else
        font.Draw2D(position, bytes.constData());
    return true;
}

} // namespace PatternHostDetail

using namespace PatternHostDetail;

PatternHost::~PatternHost()
{
    Services::Release<IPatternHost>(this);
}

bool PatternHost::SewingThreadsInSeamColour() const
{
    return Library::GetState().sewingThreadColorMode == 1;
}

int PatternHost::GetApplicationMode() const
{
    return static_cast<int>(Library::GetState().applicationMode);
}

bool PatternHost::DrawWideText2D(const vec2& position, const QString& text) const
{
    if (Text::Get(Text::Size::Point15).HasError() != 0)
        return false;
    // The qualified name reaches the free function; unqualified, it would find this member and
    // call itself without end.
    Velira::DrawWideText2D(position, text);
    return true;
}

float PatternHost::GetParticleDistance() const
{
    return Library::GetState().particleDistance;
}

vec3 PatternHost::GetAvatarCentre() const
{
    return Library::GetAvatar().GetBoundingBox();
}

Camera* PatternHost::GetCurrentCamera() const
{
    // Either step may give nullptr, and the camera is then nullptr too.
    MainFrameBase* mainFrame = Library::GetMainFrame();
    View3DBase* view = mainFrame != nullptr ? mainFrame->GetView3D() : nullptr;
    return view != nullptr ? view->GetCurrentCamera() : nullptr;
}

int PatternHost::GetDisplayUnit() const
{
    return static_cast<int>(Library::GetState().lengthUnit);
}

bool PatternHost::DrawText3D(const vec3& position, const QString& text) const
{
    return DrawLabel(Text::Size::Point12, position, text);
}

bool PatternHost::DrawText2D(const vec2& position, const QString& text) const
{
    return DrawLabel(Text::Size::Point15, position, text);
}

bool PatternHost::IsKeyHeld(int key) const
{
    return CurrentInputState::Get().IsKeyHeld(key);
}

bool PatternHost::IsGizmoShortcutMode() const
{
    // The exact opposite of IsGizmoTypeUnified: type 0 gives false here and true there, and type 1
    // the reverse.
    return Library::GetState().gizmoType != kUnifiedGizmo;
}

int PatternHost::GetCurrent3DTool() const
{
    return static_cast<int>(Library::GetState().current3DTool);
}

bool PatternHost::IsGizmoTypeUnified() const
{
    return Library::GetState().gizmoType == kUnifiedGizmo;
}

void PatternHost::RefreshColorwayPanel() const
{
    // Does nothing while there is no main window.
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->RefreshColorwayPanel();
}

} // namespace Velira
