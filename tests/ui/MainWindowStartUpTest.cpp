// What the main window sets up while it is built.
#include "engine/core/CurrentInputState.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/render/AVPreset.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtCore/QSettings>
#include <gtest/gtest.h>

using namespace Velira;

namespace main_window_start_up_test {

// A store of its own for each use, written when it goes: one kept until the program's end would
// write its last change after the test folder is removed, and leave that folder behind.
QSettings Store()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

// The bindings of the 3D window come from the settings, the defaults filling what the user never
// set; what the user set stays.
TEST(MainWindowStartUp, TheNavigationBindingsAreReadWithTheDefaultsForWhatIsMissing)
{
    Store().clear();
    Store().setValue(QStringLiteral("View Control/3D ViewControl/AVRotation_key1"), 4);
    Store().sync();
    AVPreset::Program() = AVPreset();
    {
        VeliraRuzivodi window;
        const AVPreset& preset = AVPreset::Program();
        EXPECT_EQ(preset.panningMouse, CurrentInputState::MiddleButton);
        EXPECT_EQ(preset.rotationMouse, CurrentInputState::RightButton);
        EXPECT_EQ(preset.popupMenuMouse, CurrentInputState::RightButton);
        EXPECT_EQ(preset.selectMouse, CurrentInputState::LeftButton);
        EXPECT_EQ(preset.GetMultiSelectKeys(), CurrentInputState::Shift | CurrentInputState::Control);
        EXPECT_FLOAT_EQ(preset.zoomIncrement, 1.f);
        EXPECT_EQ(preset.rotationKey1, CurrentInputState::SpaceBar);
    }
    Store().sync();
    EXPECT_EQ(Store().value(QStringLiteral("View Control/3D ViewControl/AVPanning_mouse")).toInt(), 2);
    EXPECT_EQ(Store().value(QStringLiteral("View Control/3D ViewControl/AVRotation_key1")).toInt(), 4);
    Store().clear();
    AVPreset::Program() = AVPreset();
    InstallViewControlBindings(nullptr);
}

} // namespace main_window_start_up_test
