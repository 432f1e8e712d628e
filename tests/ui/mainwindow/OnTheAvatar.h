#pragma once

// The program as it starts with the shipped project, whose avatar stands in the 3D window, for the
// tests that work on the avatar with the mouse: where its body lies on the screen, and a click as a
// person makes it.
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <limits>
#include <vector>

namespace on_the_avatar {

using namespace Velira;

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
    // The skinned body's middle line and height, from the box around its vertices.
    void FindBody()
    {
        std::vector<SkinController*> skins;
        avatar->CollectControllers(skins);
        ASSERT_FALSE(skins.empty());
        constexpr float far = std::numeric_limits<float>::max();
        vec3 low(far, far, far), high(-far, -far, -far);
        for (SkinController* skin : skins) {
            skin->UpdateBounds();
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], skin->boundsMin[axis]);
                high[axis] = std::max(high[axis], skin->boundsMax[axis]);
            }
        }
        middle = (low + high) * 0.5f;
        bottom = low.y;
        height = high.y - low.y;
        ASSERT_GT(height, 1000.f) << "a grown body, in millimetres";
    }
    // The 3D window's pixel on the body's middle line at the share of its height; the front of the
    // body lies there, as the camera of the start looks at the avatar from the front.
    QPoint OnBody(float share) const { return OnStage(vec3(middle.x, bottom + share * height, middle.z)); }
    // A press as a person clicks: the mouse comes to the point first, so that the tool's hover follows.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(stage, at + QPoint(3, 0));
        QTest::mouseMove(stage, at);
        QTest::qWait(30);
        QTest::mouseClick(stage, button, Qt::NoModifier, at);
        QTest::qWait(60);
    }

    AvatarRoot* avatar = nullptr;
    QWidget* stage = nullptr;
    vec3 middle;
    float bottom = 0.f;
    float height = 0.f;
};

} // namespace on_the_avatar
