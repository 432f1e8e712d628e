/*
 * Translates the small codes of the settings store into modifier and button bits and back, and
 * passes the program-wide result on to the input code. At start-up WriteMissingDefaults has to run
 * before ReadFromSettings, because a missing key is otherwise read as code 0. Both go through
 * OpenStore, which hands over a store already inside the nested groups. ReadFromSettings fills the
 * fields and, for the instance from Program alone, continues into PublishBindings.
 */
#include "engine/render/AVPreset.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/VersionInfo.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <memory>

namespace Velira {

namespace AVPresetDetail {

// Result for mouse code 3, kept apart from the 0 that an unknown code yields.
constexpr int kNoButton = 99;

struct Default
{
    const char* key;
    // A variant because ZoomIncrement is a float while the other entries are integers.
    QVariant value;
};

// The keys in the order the store is read, with the codes the main window writes when missing;
// "AVPresetComboBox" only names the preset the preferences dialog shows.
const Default kDefaults[] = {
    {"AVPanning_key1", 0},  {"AVPanning_key2", 0},   {"AVPanning_mouse", 2},    {"AVPanning_sub_mouse", 2},
    {"AxisMovementKey", 3}, {"AVPopupMenu_key1", 0}, {"AVPopupMenu_key2", 0},   {"AVPopupMenu_mouse", 1},
    {"AVRotation_key1", 0}, {"AVRotation_key2", 0},  {"AVRotation_mouse", 1},   {"AVSelect_key1", 0},
    {"AVSelect_key2", 0},   {"AVSelect_mouse", 0},   {"AVMultiSelect_key1", 3}, {"AVMultiSelect_key2", 1},
    {"AVZoom_key1", 0},     {"AVZoom_key2", 0},      {"AVZoom_mouse", 3},       {"ZoomIncrement", 1.0f},
    {"ZoomDirection", 1},   {"AVPresetComboBox", 0},
};

// The caller owns the result and must call endGroup twice, once for each group opened here. Both
// constructor strings select the store, so changing either one leaves the saved bindings behind.
QSettings* OpenStore()
{
    auto* settings = new QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    settings->beginGroup(QStringLiteral("View Control"));
    settings->beginGroup(QStringLiteral("3D ViewControl"));
    return settings;
}

} // namespace AVPresetDetail

std::int32_t AVPreset::KeyFromCode(int code)
{
    switch (code) {
    case 1:
        return CurrentInputState::Control;
    case 2:
        return CurrentInputState::Alt;
    case 3:
        return CurrentInputState::Shift;
    case 4:
        return CurrentInputState::SpaceBar;
    default:
        return 0;
    }
}

std::int32_t AVPreset::MouseFromCode(int code)
{
    switch (code) {
    case 0:
        return CurrentInputState::LeftButton;
    case 1:
        return CurrentInputState::RightButton;
    case 2:
        return CurrentInputState::MiddleButton;
    case 3:
        return AVPresetDetail::kNoButton;
    default:
        return 0;
    }
}

// Matches one whole value, so pass a single key field and not a union: Shift and Control combined
// match no case and give 0.
int AVPreset::KeyCodeOf(std::int32_t modifiers)
{
    switch (modifiers) {
    case CurrentInputState::Shift:
        return 3;
    case CurrentInputState::Control:
        return 1;
    case CurrentInputState::Alt:
        return 2;
    case CurrentInputState::SpaceBar:
        return 4;
    default:
        return 0;
    }
}

void AVPreset::ReadFromSettings()
{
    const std::unique_ptr<QSettings> store(AVPresetDetail::OpenStore());
    // The fallback 0 means no key but also the left button: without its default of 2,
    // AVPanning_mouse would become LeftButton instead of MiddleButton. Text that is not a number
    // also becomes 0.
    const auto code = [&store](const char* key) { return store->value(QLatin1String(key), 0).toInt(); };
    panningKey1 = KeyFromCode(code("AVPanning_key1"));
    panningKey2 = KeyFromCode(code("AVPanning_key2"));
    panningMouse = MouseFromCode(code("AVPanning_mouse"));
    panningSubMouse = MouseFromCode(code("AVPanning_sub_mouse"));
    axisMovementKey = KeyFromCode(code("AxisMovementKey"));
    popupMenuKey1 = KeyFromCode(code("AVPopupMenu_key1"));
    popupMenuKey2 = KeyFromCode(code("AVPopupMenu_key2"));
    popupMenuMouse = MouseFromCode(code("AVPopupMenu_mouse"));
    rotationKey1 = KeyFromCode(code("AVRotation_key1"));
    rotationKey2 = KeyFromCode(code("AVRotation_key2"));
    rotationMouse = MouseFromCode(code("AVRotation_mouse"));
    selectKey1 = KeyFromCode(code("AVSelect_key1"));
    selectKey2 = KeyFromCode(code("AVSelect_key2"));
    selectMouse = MouseFromCode(code("AVSelect_mouse"));
    multiSelectKey1 = KeyFromCode(code("AVMultiSelect_key1"));
    multiSelectKey2 = KeyFromCode(code("AVMultiSelect_key2"));
    zoomKey1 = KeyFromCode(code("AVZoom_key1"));
    zoomKey2 = KeyFromCode(code("AVZoom_key2"));
    zoomMouse = MouseFromCode(code("AVZoom_mouse"));
    zoomIncrement = store->value(QStringLiteral("ZoomIncrement"), 0.f).toFloat();
    zoomDirection = code("ZoomDirection");
    store->endGroup();
    store->endGroup();
    // Compares addresses, so reading into an editing copy leaves the live bindings alone. The
    // setters do not publish either; their changes stay in the fields.
    if (this == &Program())
        PublishBindings();
}

void AVPreset::WriteMissingDefaults()
{
    const std::unique_ptr<QSettings> store(AVPresetDetail::OpenStore());
    for (const AVPresetDetail::Default& entry : AVPresetDetail::kDefaults) {
        const QString key = QLatin1String(entry.key);
        // A key that is present keeps its value, so running this again never overwrites a user's
        // choice.
        if (!store->contains(key))
            store->setValue(key, entry.value);
    }
    store->endGroup();
    store->endGroup();
}

AVPreset& AVPreset::Program()
{
    // Built on the first call and kept until the program exits, which also keeps its bindings
    // member at a fixed address.
    static AVPreset preset;
    return preset;
}

// Copies the keys for panning, zoom, rotation, popup menu and axis movement, and the two panning
// buttons. The remaining values stay in the preset's own fields.
void AVPreset::PublishBindings()
{
    bindings.AVPanning_key1 = panningKey1;
    bindings.AVPanning_key2 = panningKey2;
    bindings.AVZoom_key1 = zoomKey1;
    bindings.AVZoom_key2 = zoomKey2;
    bindings.AVRotation_key1 = rotationKey1;
    bindings.AVRotation_key2 = rotationKey2;
    bindings.AVPopupMenu_key1 = popupMenuKey1;
    bindings.AVPopupMenu_key2 = popupMenuKey2;
    bindings.AxisMovementKey = axisMovementKey;
    bindings.AVPanning_mouse = panningMouse;
    bindings.AVPanning_sub_mouse = panningSubMouse;
    // Passes the address of a member, which stays valid here because only the static preset gets
    // this far.
    InstallViewControlBindings(&bindings);
}

} // namespace Velira
