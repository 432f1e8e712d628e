// A scene prop that moves, as a person brings it in and plays it in the started program: a COLLADA
// file of Blender's (tests/fixtures/blender/box-moving.dae, a box keyed to go 1 m along X and turn a
// quarter in 0.96 s, beside a box that stays) imported with File > Import > Collada as Scenes &
// Props. Its motion is on the time line, and the 3D window draws the box where the motion puts it
// at the time the ruler, the seek buttons and Play give.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/scene/Transformer3D.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

#include <array>
#include <cmath>

namespace prop_motion_road_test {

using namespace Velira;
using namespace program_road;

TEST(PropMotionRoad, TheWindowDrawsAMovingPropWhereItsMotionPutsItAtEachTime)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-prop-motion-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    UseFileMenu(*window, program.watcher, window->ui.menu_Import, window->ui.action_ImportCollada,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/box-moving.dae")),
                [](DialogImportOBJ& options) {
                    QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
                    QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
                });
    ASSERT_EQ(Library::GetScenePropCount(), 1u) << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
    AnimationController& timeLine = Library::GetMainTimeLine();
    Transformer3D* mover = nullptr;
    for (const AnimationInstance& instance : timeLine.instances)
        if (const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(instance.animation))
            for (const auto& channel : motion->channels)
                if (channel->target != nullptr && channel->target->GetName() == QLatin1String("Mover"))
                    mover = channel->target;
    ASSERT_NE(mover, nullptr) << "the box's motion is on the time line";
    ASSERT_NEAR(timeLine.rangeEnd, 0.96f, 1e-4f);
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    View3DWidget* stage = window->view3DWidget;
    const QImage imported = DrawnStage(*window);

    // The start, the middle and the end of the motion: where the motion puts the box (its node's
    // keyed local under its parent, which stays) and the window's picture then.
    const std::array<float, 3> times = {0.f, 0.5f, 0.96f};
    std::array<QRect, 3> at;
    std::array<QImage, 3> seen;
    std::array<float, 3> along{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(times[i]);
        if (i == 0)
            ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
        else if (i + 1 == times.size())
            ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_End));
        else
            ClickRuler(*editor, times[i]);
        window->StopView3DTimer();
        ASSERT_NEAR(timeLine.currentTime, times[i], 1e-4f);
        const vec3 centre = (mover->GetParentWorldMatrix() * mover->local).TransformPoint(vec3());
        along[i] = centre.x;
        at[i] = QRect(StagePixel(*stage, centre) - QPoint(4, 4), QSize(9, 9));
        seen[i] = DrawnStage(*window);
        Shot(frame, QStringLiteral("prop-motion-%1").arg(i));
    }
    EXPECT_NEAR(along[0], 0.f, 1.f) << "the motion takes the box 1 m along X";
    EXPECT_NEAR(along[2], 1000.f, 1.f);
    ASSERT_GT(at[1].left() - at[0].right(), 10) << "the three places lie apart in the window";
    ASSERT_GT(at[2].left() - at[1].right(), 10);
    // In each picture the box covers its place of that time, and the others show what they show
    // without it.
    for (std::size_t i = 0; i < times.size(); ++i)
        for (std::size_t j = 0; j < times.size(); ++j) {
            if (i == j)
                continue;
            SCOPED_TRACE(testing::Message() << "at " << times[i] << ", seen at " << times[j]);
            EXPECT_GT(Differing(seen[i], seen[j], at[i]), 0.5) << "the box stands there then, not at the other time";
            const std::size_t other = 3 - i - j;
            EXPECT_LT(Differing(seen[i], seen[j], at[other]), 0.05) << "the box stands at neither time";
        }

    for (const QRect& place : at)
        EXPECT_LT(Differing(imported, seen[0], place), 0.05) << "the imported box stands at the ruler's time";

    // Play from the start: the box goes along with the ticks and stands at its end as the seek put it.
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    window->StopView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionAnimation_Play));
    window->StopView3DTimer();
    bool passedTheMiddle = false;
    for (int tick = 0; tick < 100 && timeLine.currentTime < timeLine.rangeEnd; ++tick) {
        draped_skirt::GiveTick(*window);
        if (!passedTheMiddle && timeLine.currentTime > times[1] + 0.1f) {
            passedTheMiddle = true;
            EXPECT_GT(Differing(DrawnStage(*window), seen[0], at[0]), 0.5) << "the box left its start";
        }
    }
    ASSERT_TRUE(passedTheMiddle);
    ASSERT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeEnd);
    const QImage played = DrawnStage(*window);
    for (const QRect& place : at)
        EXPECT_LT(Differing(played, seen[2], place), 0.05) << "Play ends with the box where the seek put it";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The names of the rows the animation editor's layer pane draws, as the time line lists them (a
// row for each animation, the last one on top).
QStringList EditorRows()
{
    QStringList rows;
    const AnimationController& timeLine = Library::GetMainTimeLine();
    for (auto it = timeLine.instances.rbegin(); it != timeLine.instances.rend(); ++it)
        if (it->animation != nullptr)
            rows << it->animation->GetName();
    return rows;
}

// How many rows the layer pane paints, as the screen shows it: a row on the pane's background,
// which lies bare below the last.
int PaintedRows(AnimationEditor& editor)
{
    QTest::qWait(50);
    const QImage pane = editor.GetLayerCell()->grab().toImage();
    int rows = 0;
    while (20 * (rows + 2) <= pane.height() && QColor(pane.pixel(2, 20 * (rows + 1) + 10)) != QColor(45, 45, 45))
        ++rows;
    return rows;
}

// The moving box imported as a scene prop, then the walk opened with File > Open > Joint Motion and
// another avatar with File > Open > Avatar: the box stays, and so does its motion, on the time line
// and in the animation editor, and the ruler still moves the box; the walk, made for the avatar
// that went, goes with it. The box's motion went off the time line with the avatar's, and the box
// stood still in the window.
TEST(PropMotionKeptRoad, AnotherAvatarOrMotionLeavesThePropsMotionOnTheTimeLine)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-prop-motion-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    UseFileMenu(*window, program.watcher, window->ui.menu_Import, window->ui.action_ImportCollada,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/box-moving.dae")),
                [](DialogImportOBJ& options) {
                    QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
                    QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
                });
    ASSERT_EQ(Library::GetScenePropCount(), 1u);
    const QStringList propRows = EditorRows();
    ASSERT_EQ(propRows.size(), 1) << "the box's motion";
    Transformer3D* mover = nullptr;
    for (const AnimationInstance& instance : Library::GetMainTimeLine().instances)
        if (const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(instance.animation))
            for (const auto& channel : motion->channels)
                if (channel->target != nullptr && channel->target->GetName() == QLatin1String("Mover"))
                    mover = channel->target;
    ASSERT_NE(mover, nullptr);
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    AnimationEditor& editor = *window->animationEditor;
    // Where the ruler at the time puts the box, along X in millimetres.
    const auto boxAt = [&](float t) {
        ClickRuler(editor, t);
        window->StopView3DTimer();
        return (mover->GetParentWorldMatrix() * mover->local).TransformPoint(vec3()).x;
    };

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_TRUE(Library::GetMainTimeLine().HasJointMotion());
    EXPECT_EQ(EditorRows().size(), propRows.size() + 1) << "the walk beside the box's motion";
    EXPECT_TRUE(EditorRows().contains(propRows.front())) << "the box keeps its motion";

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadAvatar,
                VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt")));
    EXPECT_EQ(Library::GetScenePropCount(), 1u) << "the box stays";
    EXPECT_EQ(EditorRows(), propRows) << "and its motion, the walk gone with its avatar";
    EXPECT_EQ(PaintedRows(editor), 1) << "the editor shows the box's row";
    EXPECT_NEAR(Library::GetMainTimeLine().rangeEnd, 0.96f, 1e-4f) << "the time line plays the box's motion";
    EXPECT_NEAR(boxAt(0.f), 0.f, 1.f);
    EXPECT_NEAR(boxAt(0.96f), 1000.f, 1.f) << "the ruler moves the box";
    Shot(frame, QStringLiteral("prop-motion-kept"));
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

} // namespace prop_motion_road_test
