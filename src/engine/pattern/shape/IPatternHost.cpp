#include "engine/pattern/shape/IPatternHost.h"

#include <map>

namespace Velira {

namespace detail_patternhost {

const IPatternHost builtIn;
const IPatternHost* registered = nullptr;

vec4 Rgba255(int r, int g, int b, int a)
{
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

} // namespace detail_patternhost

vec4 IPatternHost::DefaultAppearanceColor(const QString& name)
{
    using detail_patternhost::Rgba255;
    static const std::map<QString, vec4> defaults = {
        {"PatternColor", {0.2f, 0.2f, 0.2f, 1.f}},
        {"InternalShapeColor", {0.55f, 0.2f, 0.2f, 1.f}},
        {"DartColor", {0.2f, 0.2f, 0.55f, 1.f}},
        {"BaseLineColor", {127 / 255.f, 117 / 255.f, 188 / 255.f, 1.f}},
        {"OneToNColor", Rgba255(185, 255, 0, 255)},
        {"WarningColor", Rgba255(255, 0, 0, 255)},
        {"SelectedColor", Rgba255(255, 255, 0, 255)},
        {"SelectingColor", Rgba255(69, 187, 255, 255)},
        {"SelectedSketchLineColor", Rgba255(0, 255, 0, 255)},
        {"SelectingSketchLineColor", Rgba255(0, 255, 0, 255)},
        {"SelectedSketchPointColor", Rgba255(0, 240, 255, 255)},
        {"SelectingSketchPointColor", Rgba255(0, 240, 255, 255)},
        {"PrintLayoutGrainLineColor", Rgba255(116, 116, 116, 255)},
        // Pattern fills and pins in the 2D window.
        {"PatternSyncColor", {0.f, 0.f, 0.3f, 0.2f}},
        {"PatternNonSyncColor", {0.3f, 0.f, 0.f, 0.2f}},
        {"PatternLockColor", {0.6f, 0.6f, 0.6f, 0.58f}},
        {"PinColor", {0.854902f, 0.345098f, 0.352941f, 1.f}},
        // Pattern overlays on the 3D garment.
        {"LayerColor", {0.345098f, 0.345098f, 1.f, 1.f}},
        {"SelectedLayerColor", {0.5f, 1.f, 0.345098f, 1.f}},
        {"SelectedOverlayColor", {1.f, 1.f, 0.f, 0.2f}},
        // The outline of graphics placed on pieces.
        {"PrintTextureColor", {0.31f, 0.59f, 0.44f, 1.f}},
    };
    const auto it = defaults.find(name);
    return it != defaults.end() ? it->second : vec4(0.f, 0.f, 0.f, 1.f);
}

vec4 IPatternHost::GetAppearanceColor(const QString& name) const
{
    return DefaultAppearanceColor(name);
}

float IPatternHost::GetAppearanceValue(const QString& /*name*/) const
{
    return 1.f;
}

bool IPatternHost::DrawWideText2D(const vec2& /*position*/, const QString& /*text*/) const
{
    return false;
}

int IPatternHost::GetApplicationMode() const
{
    return 1;
}

const IPatternHost& IPatternHost::Get()
{
    using namespace detail_patternhost;
    return registered != nullptr ? *registered : builtIn;
}

void IPatternHost::Register(const IPatternHost* host)
{
    detail_patternhost::registered = host;
}

vec3 AppearanceRgb(const QString& name)
{
    const vec4 c = IPatternHost::Get().GetAppearanceColor(name);
    return {c.x, c.y, c.z};
}

} // namespace Velira
