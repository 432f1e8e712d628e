/*
 * Loads the input as an appearance file into the static values of ColorAndStyle. A refused file
 * must leave every value as it was and give a reason, and no load may leave a float that is not
 * finite. Because the values are shared by the whole process, Run and WriteSeeds each construct a
 * ColorAndStyle before and after their work to put the defaults back.
 */
#include "FuzzTarget.h"

#include "engine/scene/ColorAndStyle.h"
#include "support/StyleFile.h"

#include <cmath>
#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace StyleFileTarget {
namespace {

// Every value of the store as raw bytes, to see whether a load changed any.
QByteArray StoreBytes()
{
    // Values are appended in key order and compared as bits, so an unchanged NaN counts as equal
    // while 0 and -0 differ.
    QByteArray bytes;
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys())
        std::visit([&bytes](auto* value) { bytes.append(reinterpret_cast<const char*>(value), sizeof *value); },
                   key.value);
    return bytes;
}

bool AllFinite()
{
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys()) {
        // Values of types not tested below, such as integers and flags, keep this true.
        bool finite = true;
        std::visit(
            [&finite](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, vec4>)
                    finite = std::isfinite(value->x) && std::isfinite(value->y) && std::isfinite(value->z) &&
                             std::isfinite(value->w);
                else if constexpr (std::is_same_v<T, vec2>)
                    finite = std::isfinite(value->x) && std::isfinite(value->y);
                else if constexpr (std::is_same_v<T, float>)
                    finite = std::isfinite(*value);
            },
            key.value);
        if (!finite)
            return false;
    }
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    const ColorAndStyle defaults;
    const QString path = FreshWorkFolder() + QStringLiteral("style.xml");
    if (!WriteBytes(path, data, size))
        return false;
    // Has to come after the defaults are set and before the load, or the comparison means nothing.
    const QByteArray before = StoreBytes();
    const bool loaded = ColorAndStyle::LoadFromFile(path);
    if (!loaded && StoreBytes() != before)
        OracleFailed("style_file", "a refused appearance file changed values");
    if (!loaded && ColorAndStyle::GetLoadError().isEmpty())
        OracleFailed("style_file", "a refused appearance file gave no reason");
    // Applies to refused files as well as accepted ones.
    if (!AllFinite())
        OracleFailed("style_file", "an appearance file stored a number that is not finite");
    const ColorAndStyle reset;
    return loaded;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const ColorAndStyle defaults;
    seeds.push_back(VeliraTest::WriteStyleFile());
    // The changes cover colours, plain floats, a negative whole number, a flag and a size, so the
    // second seed differs from the defaults in several value types.
    ColorAndStyle::SelectedColor = vec4(0.2f, 0.4f, 0.6f, 0.8f);
    ColorAndStyle::VL_LIGHT_SHADOW_COLOR = vec4(0.25f, 0.5f, 0.75f, 1.f);
    ColorAndStyle::FieldOfView = 27.5f;
    ColorAndStyle::PrintLayoutInsideAlpha = 0.75f;
    ColorAndStyle::VL_SMART_PANNING_SPEED = -3;
    ColorAndStyle::PipingUITransparent = false;
    ColorAndStyle::ColorwaySnapShotSize = vec2(64.f, 48.f);
    seeds.push_back(VeliraTest::WriteStyleFile());
    // Without this the changed values would stay in the store after seeding.
    const ColorAndStyle reset;
}

} // namespace
} // namespace StyleFileTarget

const Target kStyleFile = {"style_file", StyleFileTarget::Run, StyleFileTarget::WriteSeeds};

} // namespace VeliraFuzz
