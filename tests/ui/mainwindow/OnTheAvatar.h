#pragma once

// The program as it starts with the shipped project, whose avatar stands in the 3D window, for the
// tests that work on the avatar with the mouse: where its body lies on the screen, a click as a
// person makes it, and the avatar editor's size page.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/widgets/VLStatusBar.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace on_the_avatar {

using namespace Velira;

// Where the avatar's skinned body stands: its middle line, lowest point and height, from the box
// around its vertices.
struct BodyBox
{
    vec3 middle;
    float bottom = 0.f;
    float height = 0.f;

    // The point of the middle line at the share of the height; the front of the body lies there in
    // the 3D window, as the camera of the start looks at the avatar from the front.
    vec3 At(float share) const { return vec3(middle.x, bottom + share * height, middle.z); }
    static BodyBox Of(AvatarRoot& avatar)
    {
        std::vector<SkinController*> skins;
        avatar.CollectControllers(skins);
        constexpr float far = std::numeric_limits<float>::max();
        vec3 low(far, far, far), high(-far, -far, -far);
        for (SkinController* skin : skins) {
            skin->UpdateBounds();
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], skin->boundsMin[axis]);
                high[axis] = std::max(high[axis], skin->boundsMax[axis]);
            }
        }
        BodyBox box;
        box.middle = (low + high) * 0.5f;
        box.bottom = low.y;
        box.height = skins.empty() ? 0.f : high.y - low.y;
        return box;
    }
};

// Avatar > Avatar Editor, then its "AVATAR SIZE" tab, as a person opens them.
inline void OpenAvatarSizePage(VeliraRuzivodi& window)
{
    DialogAvatarEditor* sizes = window.avatarEditor;
    ASSERT_NE(sizes, nullptr);
    MainWindowScreen::ClickMenuEntry(window.ui.myMenuBar, window.ui.action_AvatarStyle);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sizes));
    QTabBar* bar = sizes->avatarEditor->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    ASSERT_EQ(sizes->avatarEditor->currentIndex(), 1);
    ASSERT_TRUE(sizes->doubleSpinBoxHeight->isEnabled()) << "the shipped avatar has its size data";
}
// The avatar editor closed with its title bar's close button.
inline void CloseAvatarEditor(DialogAvatarEditor& sizes)
{
    QTest::mouseClick(sizes.findChild<QAbstractButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&sizes] { return !sizes.isVisible(); }));
}
// The value typed into the box over what it shows, then Return.
inline void TypeInto(QDoubleSpinBox* box, const QString& value)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, value);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::qWait(50);
}

class ProgramOnTheAvatar : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The shipped project stands the shipped avatar in the scene.
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        Start({});
        boxes.shown.clear();
        avatar = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_NE(avatar, nullptr) << "the start-up loaded the avatar";
        stage = window->view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([this] { return stage->isVisible() && stage->width() > 200; }));
        FindBody();
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The skinned body's middle line and height.
    void FindBody()
    {
        body = BodyBox::Of(*avatar);
        ASSERT_GT(body.height, 1000.f) << "a grown body, in millimetres";
    }
    // The 3D window's pixel on the body's middle line at the share of its height.
    QPoint OnBody(float share) const { return OnStage(body.At(share)); }
    // The 3D window alone ("3D" at the bottom right), looking at the avatar from the front (key 2).
    void OnlyThe3DWindowFromTheFront()
    {
        const int before = stage->width();
        QTest::mouseClick(window->statusBar->Get3DViewButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stage->width() > before; })) << "the 3D window takes the space";
        QTest::mouseMove(stage, QPoint(stage->width() / 2, 20));
        VeliraTest::PressKey(stage, Qt::Key_2);
        QTest::qWait(100);
    }
    // The 3D window as the screen shows it, the mouse out of the way.
    QImage StageShot(const QString& name)
    {
        QTest::mouseMove(stage, QPoint(stage->width() - 5, 5));
        QTest::qWait(150);
        return WidgetShots::FromScreen(stage, name);
    }
    // The pixels of the body on the row of the shot between from and to (x, left to right): those
    // that stand out from the background at the row's left end, as [first, last] runs.
    static std::vector<std::pair<int, int>> BodyRuns(const QImage& shot, int row, int from, int to)
    {
        const QColor background = shot.pixelColor(2, row);
        std::vector<std::pair<int, int>> runs;
        for (int x = std::max(from, 0); x <= std::min(to, shot.width() - 1); ++x) {
            const QColor pixel = shot.pixelColor(x, row);
            const bool body = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                                  std::abs(pixel.blue() - background.blue()) >
                              60;
            if (!body)
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.emplace_back(x, x);
        }
        return runs;
    }
    // A press as a person clicks: the mouse comes to the point first, so that the tool's hover follows.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        VeliraTest::PointAt(stage, at + QPoint(3, 0));
        VeliraTest::PointAt(stage, at);
        QTest::qWait(30);
        QTest::mouseClick(stage, button, Qt::NoModifier, at);
        QTest::qWait(60);
    }

    AvatarRoot* avatar = nullptr;
    QWidget* stage = nullptr;
    BodyBox body;
};

} // namespace on_the_avatar
