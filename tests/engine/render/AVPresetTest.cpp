#include "engine/render/AVPreset.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/core/util/ViewControlInput.h"

#include <QtCore/QSettings>
#include <gtest/gtest.h>

using namespace Velira;

namespace av_preset_test {

constexpr int kShift = CurrentInputState::Shift;
constexpr int kControl = CurrentInputState::Control;
constexpr int kAlt = CurrentInputState::Alt;
constexpr int kSpace = CurrentInputState::SpaceBar;

class AVPresetTest : public ::testing::Test
{
protected:
    void SetUp() override { Store().clear(); }
    void TearDown() override
    {
        Store().clear();
        AVPreset::Program() = AVPreset();
        InstallViewControlBindings(nullptr);
        CurrentInputState::Get() = CurrentInputState();
    }
    // A store of its own for each use, written when it goes: one kept until the program's end
    // would write its last change after the test folder is removed, and leave that folder behind.
    static QSettings Store() { return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference")); }
    static void Write(const char* key, const QVariant& value)
    {
        Store().setValue(QStringLiteral("View Control/3D ViewControl/") + QLatin1String(key), value);
        Store().sync();
    }
};

TEST_F(AVPresetTest, StoredCodesBecomeModifierAndButtonBitsAndBack)
{
    struct Case
    {
        int code;
        int key;
        int mouse;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, kControl, 2}, Case{2, kAlt, 4}, Case{3, kShift, 99},
                          Case{4, kSpace, 0}, Case{5, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(AVPreset::KeyFromCode(c.code), c.key);
        EXPECT_EQ(AVPreset::MouseFromCode(c.code), c.mouse);
        if (c.code >= 0 && c.code <= 4) {
            EXPECT_EQ(AVPreset::KeyCodeOf(c.key), c.code);
        }
    }
    EXPECT_EQ(AVPreset::KeyCodeOf(kShift | kControl), 0);

    // Every setter converts through its table.
    AVPreset preset;
    preset.SetRotationKey1(4);
    preset.SetRotationKey2(3);
    preset.SetZoomMouse(3);
    preset.SetSelectMouse(1);
    preset.SetAxisMovementKey(2);
    preset.SetPanningSubMouse(7);
    EXPECT_EQ(preset.GetRotationKeys(), kSpace | kShift);
    EXPECT_EQ(preset.zoomMouse, 99);
    EXPECT_EQ(preset.selectMouse, CurrentInputState::RightButton);
    EXPECT_EQ(preset.axisMovementKey, kAlt);
    EXPECT_EQ(preset.panningSubMouse, 0);
}

TEST_F(AVPresetTest, AnEmptyStoreGetsTheDefaultsAndReadsBackAsTheProgramsNavigation)
{
    AVPreset::WriteMissingDefaults();
    AVPreset& preset = AVPreset::Program();
    preset.ReadFromSettings();
    EXPECT_EQ(preset.panningMouse, CurrentInputState::MiddleButton);
    EXPECT_EQ(preset.panningSubMouse, CurrentInputState::MiddleButton);
    EXPECT_EQ(preset.GetPanningKeys(), 0);
    EXPECT_EQ(preset.rotationMouse, CurrentInputState::RightButton);
    EXPECT_EQ(preset.popupMenuMouse, CurrentInputState::RightButton);
    EXPECT_EQ(preset.selectMouse, CurrentInputState::LeftButton);
    EXPECT_EQ(preset.GetMultiSelectKeys(), kShift | kControl);
    EXPECT_EQ(preset.axisMovementKey, kShift);
    EXPECT_EQ(preset.zoomMouse, 99);
    EXPECT_FLOAT_EQ(preset.zoomIncrement, 1.f);
    EXPECT_EQ(preset.zoomDirection, 1);
    EXPECT_EQ(Store().value("View Control/3D ViewControl/AVPresetComboBox").toInt(), 0);

    // The input tests now see the bindings: the middle button pans, the left button selects.
    CurrentInputState::Get().buttons = CurrentInputState::MiddleButton;
    EXPECT_TRUE(IsPanningInput());
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    EXPECT_FALSE(IsPanningInput());
    EXPECT_TRUE(IsPlainSelectInput());
}

TEST_F(AVPresetTest, StoredBindingsAreKeptAndMissingKeysReadAsCodeZero)
{
    Write("AVPanning_mouse", 1);
    Write("AVPanning_key1", 4);
    Write("AVRotation_key1", 3);
    Write("ZoomIncrement", 2.5);
    AVPreset::WriteMissingDefaults();
    EXPECT_EQ(Store().value("View Control/3D ViewControl/AVPanning_mouse").toInt(), 1);

    AVPreset& preset = AVPreset::Program();
    preset.ReadFromSettings();
    EXPECT_EQ(preset.panningMouse, CurrentInputState::RightButton);
    EXPECT_EQ(preset.GetPanningKeys(), kSpace);
    EXPECT_EQ(preset.GetRotationKeys(), kShift);
    EXPECT_FLOAT_EQ(preset.zoomIncrement, 2.5f);
    // Space with the right button pans; Shift with the left button is the rotation set, so it is
    // not a plain selection click.
    CurrentInputState::Get() = {};
    CurrentInputState::Get().modifiers = kSpace;
    CurrentInputState::Get().buttons = CurrentInputState::RightButton;
    EXPECT_TRUE(IsPanningInput());
    CurrentInputState::Get().modifiers = kShift;
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    EXPECT_FALSE(IsPlainSelectInput());

    // Without the defaults every missing key is code 0: no modifier, the left button, zoom 0.
    Store().clear();
    Store().sync();
    AVPreset other;
    other.ReadFromSettings();
    EXPECT_EQ(other.panningMouse, CurrentInputState::LeftButton);
    EXPECT_EQ(other.zoomMouse, CurrentInputState::LeftButton);
    EXPECT_EQ(other.GetMultiSelectKeys(), 0);
    EXPECT_EQ(other.zoomIncrement, 0.f);
    EXPECT_EQ(other.zoomDirection, 0);
    // A preset other than the program's leaves the input tests' bindings alone.
    EXPECT_EQ(GetViewControlBindings().AVPanning_mouse, CurrentInputState::RightButton);
}

} // namespace av_preset_test
