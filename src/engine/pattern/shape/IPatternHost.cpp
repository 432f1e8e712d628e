/*
 * Answers appearance questions from ColorAndStyle and chooses the host that serves them: Get
 * prefers the one in Services and otherwise returns the built-in object, so callers have a host
 * even while the slot is empty.
 */
#include "engine/pattern/shape/IPatternHost.h"

#include "engine/core/Services.h"
#include "engine/scene/ColorAndStyle.h"

namespace Velira {

namespace detail_patternhost {

const IPatternHost builtIn;

} // namespace detail_patternhost

vec4 IPatternHost::AppearanceColorOr(const char* name, const vec4& fallback)
{
    const vec4 colour = Get().GetAppearanceColor(QString::fromLatin1(name));
    // Opaque black counts as set because its alpha is above zero, so a name unknown to the
    // built-in host gives black, not the fallback.
    return colour.w > 0.f || colour.x > 0.f || colour.y > 0.f || colour.z > 0.f ? colour : fallback;
}

float IPatternHost::AppearanceValueOr(const char* name, float fallback)
{
    const float value = Get().GetAppearanceValue(QString::fromLatin1(name));
    return value > 0.f ? value : fallback;
}

vec4 IPatternHost::DefaultAppearanceColor(const QString& name)
{
    vec4 colour(0.f, 0.f, 0.f, 1.f);
    ColorAndStyle::FindColor(name, colour);
    return colour;
}

vec4 IPatternHost::GetAppearanceColor(const QString& name) const
{
    return DefaultAppearanceColor(name);
}

float IPatternHost::GetAppearanceValue(const QString& name) const
{
    const ColorAndStyle::Key* key = ColorAndStyle::FindKey(name);
    // The key may hold another type, on which std::get would throw; such keys give 1 like unknown
    // names.
    if (key == nullptr || !std::holds_alternative<float*>(key->value))
        return 1.f;
    return *std::get<float*>(key->value);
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
    const IPatternHost* host = Services::Get<IPatternHost>();
    return host != nullptr ? *host : builtIn;
}

vec3 AppearanceRgb(const QString& name)
{
    const vec4 c = IPatternHost::Get().GetAppearanceColor(name);
    return {c.x, c.y, c.z};
}

} // namespace Velira
