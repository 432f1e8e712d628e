// The scene's own objects drawn in the 3D window of the started program as a person switches them
// on and off from the Display menu with the mouse: what the window shows where they stand. The
// avatar's skeleton of the X-ray display, shown and picked with the mouse.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementIdMap.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/wind/WindController.h"
#include "support/ShippedAssets.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLComboBoxT.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace scene_markers_test {

using namespace Velira;

class SceneMarkers : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The entry's check mark as its menu shows it, opened with the mouse.
    bool TickedInMenu(QAction* entry)
    {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool ticked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        QTest::qWait(20);
        return ticked;
    }
    // One notch of the wheel away from the person over the window's middle.
    static void Wheel(QWidget* view)
    {
        const QPoint centre = view->rect().center();
        QWheelEvent notch(QPointF(centre), view->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &notch);
        QTest::qWait(50);
    }
    // The wind source stands beside the avatar, a little out of a narrow window: the wheel backs away
    // until the window shows it with room about it. Its pixel then.
    QPoint BackAwayUntilTheWindShows(const WindController& wind)
    {
        QWidget* stage = window->view3DWidget;
        const auto inView = [&] {
            return stage->rect().adjusted(40, 40, -40, -40).contains(OnStage(wind.GetPosition()));
        };
        for (int notch = 0; notch < 20 && !inView(); ++notch)
            Wheel(stage);
        const QPoint at = OnStage(wind.GetPosition());
        EXPECT_TRUE(inView()) << at.x() << ", " << at.y() << " in " << stage->width() << " x " << stage->height();
        return at;
    }
    // A click on the 3D window at the pixel, the pointer brought there first as a person moves it.
    void ClickStage(const QPoint& at)
    {
        QWidget* stage = window->view3DWidget;
        VeliraTest::PointAt(stage, at + QPoint(2, 0));
        VeliraTest::PointAt(stage, at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(60);
    }
};

// The pixels of the box about the point in which two pictures of the window differ clearly.
int ChangedAround(const QImage& a, const QImage& b, const QPoint& at, int half)
{
    int changed = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!a.rect().contains(x, y) || !b.rect().contains(x, y))
                continue;
            const QColor p(a.pixel(x, y));
            const QColor q(b.pixel(x, y));
            changed +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30 ? 1
                                                                                                                   : 0;
        }
    return changed;
}

// Display > Show Wind Controller draws the wind source (a cone along the wind) where it stands and
// ticks the entry; the entry again takes the source away and the window shows what it showed before.
TEST_F(SceneMarkers, ShowWindControllerDrawsTheWindSourceWhereItStands)
{
    Start({});
    const WindController* wind = Library::GetWindController();
    ASSERT_NE(wind, nullptr);
    QWidget* stage = window->view3DWidget;
    const QPoint at = BackAwayUntilTheWindShows(*wind);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(TickedInMenu(window->ui.actionShow_Wind)) << "a new scene shows no wind source";
    const QImage hidden = ScreenShot(stage, QStringLiteral("scene-markers-wind-hidden"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_Wind);
    const QImage shown = ScreenShot(stage, QStringLiteral("scene-markers-wind-shown"));
    EXPECT_GT(ChangedAround(hidden, shown, at, 12), 200) << "the cone's base stands where the source does";
    EXPECT_TRUE(TickedInMenu(window->ui.actionShow_Wind));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_Wind);
    const QImage again = ScreenShot(stage, QStringLiteral("scene-markers-wind-hidden-again"));
    EXPECT_LT(ChangedAround(hidden, again, at, 30), 10);
    EXPECT_FALSE(TickedInMenu(window->ui.actionShow_Wind));
}

// The pixels of the box about the point whose colour is close to the colour.
int ColouredAround(const QImage& shot, const QPoint& at, int half, const QColor& colour)
{
    int found = 0;
    for (int y = at.y() - half; y <= at.y() + half; ++y)
        for (int x = at.x() - half; x <= at.x() + half; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QColor p(shot.pixel(x, y));
            found += std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                                 std::abs(p.blue() - colour.blue()) <
                             60
                         ? 1
                         : 0;
        }
    return found;
}

// Display > Show X-Ray Joints makes the shipped avatar see-through and shows its skeleton inside. A
// click on the pelvis picks it, and the skeleton below it, the whole of it up to the head, takes
// the highlight colour.
TEST_F(SceneMarkers, XRayJointsShowTheSkeletonWhichAClickPicks)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr) << "the start-up loaded the shipped avatar";
    auto* pelvis = dynamic_cast<Transformer3D*>(ElementIdMap::Find(avatar->pelvisId));
    ASSERT_NE(pelvis, nullptr) << "the avatar knows the joint its skeleton hangs from";
    std::vector<Transformer3D*> joints;
    pelvis->CollectOwnNodes(joints);
    const auto top = std::max_element(joints.begin(), joints.end(), [](const Transformer3D* a, const Transformer3D* b) {
        return a->world.GetTranslation().y < b->world.GetTranslation().y;
    });
    ASSERT_NE(top, joints.end());
    QWidget* stage = window->view3DWidget;
    const QPoint at = OnStage(pelvis->world.GetTranslation());
    // Half way up the spine, where only bones of the skeleton lie.
    const QPoint spine = OnStage((pelvis->world.GetTranslation() + (*top)->world.GetTranslation()) * 0.5f);
    ASSERT_TRUE(stage->rect().adjusted(20, 20, -20, -20).contains(at)) << at.x() << ", " << at.y();
    const QColor highlight = QColor::fromRgbF(1.0f, 0.7f, 0.0f);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionX_Ray);
    EXPECT_TRUE(TickedInMenu(window->ui.actionX_Ray));
    const QImage shown = ScreenShot(stage, QStringLiteral("scene-markers-skeleton"));
    EXPECT_EQ(ColouredAround(shown, at, 60, highlight), 0) << "nothing is picked yet";

    VeliraTest::PointAt(stage, at + QPoint(2, 0));
    VeliraTest::PointAt(stage, at);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(60);
    EXPECT_TRUE(pelvis->IsSelected()) << "the click picked the pelvis";
    VeliraTest::PointAt(stage, QPoint(stage->width() - 5, 5));
    const QImage picked = ScreenShot(stage, QStringLiteral("scene-markers-skeleton-picked"));
    EXPECT_GT(ColouredAround(picked, at, 30, highlight), 20) << "the joints about the pelvis are highlighted";
    EXPECT_GT(ColouredAround(picked, spine, 8, highlight), 3) << "and the spine's bones above it";
}

// The pixels of the picture in the 2D window's flat grey of the avatar's silhouette (0.7333).
int SilhouettePixels(const QImage& shot)
{
    int grey = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            grey += QColor(shot.pixel(x, y)) == QColor(187, 187, 187) ? 1 : 0;
    return grey;
}

// The X-ray display is the 3D window's: the 2D window keeps the avatar's grey silhouette behind the
// sheet when the skeleton shows and when a click in the 3D window picks one of its joints.
TEST_F(SceneMarkers, XRayJointsKeepTheAvatarSilhouetteIn2D)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr);
    auto* pelvis = dynamic_cast<Transformer3D*>(ElementIdMap::Find(avatar->pelvisId));
    ASSERT_NE(pelvis, nullptr);
    QWidget* stage = window->view3DWidget;
    QWidget* sheet = window->view2DWidget;
    const QPoint at = OnStage(pelvis->world.GetTranslation());
    ASSERT_TRUE(stage->rect().adjusted(20, 20, -20, -20).contains(at)) << at.x() << ", " << at.y();
    const int before = SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-silhouette")));
    ASSERT_GT(before, 2000) << "the 2D window shows the avatar's silhouette at the start";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionX_Ray);
    window->Redraw2DView();
    const int xRay = SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-silhouette-x-ray")));
    EXPECT_GT(xRay, before * 9 / 10) << "the see-through avatar keeps its silhouette in 2D";

    VeliraTest::PointAt(stage, at + QPoint(2, 0));
    VeliraTest::PointAt(stage, at);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(60);
    ASSERT_TRUE(pelvis->IsSelected()) << "the click picked the pelvis";
    const int picked = SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-silhouette-joint")));
    EXPECT_GT(picked, before * 9 / 10) << "a picked joint leaves the silhouette in 2D";
}

// Display > Avatar > Show Avatar hides the avatar in both windows at once: the 2D window loses the
// silhouette with the click, not at its next redraw, and gets it back with the second click.
TEST_F(SceneMarkers, ShowAvatarTakesTheSilhouetteOffThe2DWindowAtOnce)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    QWidget* sheet = window->view2DWidget;
    const int before = SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-avatar-shown")));
    ASSERT_GT(before, 2000) << "the 2D window shows the avatar's silhouette at the start";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarHide);
    ASSERT_FALSE(window->ui.action_AvatarHide->isChecked());
    EXPECT_LT(SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-avatar-hidden"))), before / 20)
        << "the hidden avatar leaves no silhouette";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarHide);
    ASSERT_TRUE(window->ui.action_AvatarHide->isChecked());
    EXPECT_GT(SilhouettePixels(ScreenShot(sheet, QStringLiteral("scene-markers-avatar-again"))), before * 9 / 10)
        << "the avatar shown again has its silhouette back";
}

// The wind source turned spherical on its page is drawn as a ball, and a click on the ball picks it
// as a click on the cone did: the picking pass draws the ball itself, where replaying the shared
// sphere's display list in the selection mode brought the program down.
TEST_F(SceneMarkers, ASphericalWindSourceIsPickedWithAClick)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    WindController* wind = Library::GetWindController();
    ASSERT_NE(wind, nullptr);
    const QPoint at = BackAwayUntilTheWindShows(*wind);
    ASSERT_FALSE(HasFailure());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_Wind);
    ClickStage(at);
    ASSERT_TRUE(wind->IsSelected()) << "the click picked the cone";
    auto* page = ShownPage<PropertyEditorWidget>();
    ASSERT_NE(page, nullptr);
    QComboBox* type = nullptr;
    for (QWidget* child : page->findChildren<QWidget*>())
        if (auto* row = dynamic_cast<VLComboBoxT<WindController, int>*>(child);
            row != nullptr && row->isVisible() && row->label->text() == QLatin1String("Type"))
            type = row->comboBox;
    ASSERT_NE(type, nullptr) << "the page shows the wind's Type";
    ScrollTo(type);
    QTest::mouseClick(type, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([type] { return type->view()->isVisible(); }));
    QTest::keyClick(type->view(), Qt::Key_Home);
    QTest::keyClick(type->view(), Qt::Key_Return);
    QTest::qWait(200);
    ASSERT_EQ(type->currentText(), QStringLiteral("Spherical"));
    ASSERT_FALSE(wind->planar);

    // Away from everything: the click takes the selection away.
    ClickStage(QPoint(window->view3DWidget->width() - 10, 10));
    ASSERT_FALSE(wind->IsSelected());
    EXPECT_FALSE(type->isVisible()) << "the page no longer shows the wind";
    ClickStage(at);
    EXPECT_TRUE(wind->IsSelected()) << "the click picked the ball";
    EXPECT_TRUE(QTest::qWaitFor([type] { return type->isVisible(); })) << "its page shows it again";
    EXPECT_EQ(type->currentText(), QStringLiteral("Spherical"));
    ExpectNoBox();
}

// Avatar > Hide Avatar with the X-ray display on takes the avatar's skeleton away with its body:
// the window then shows about the pelvis what it shows with the X-ray display off, and a click
// where the pelvis stood picks nothing. The skeleton of the hidden avatar stayed in the window, and
// its joints could still be picked.
TEST_F(SceneMarkers, AHiddenAvatarTakesItsXRaySkeletonAlong)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(avatar, nullptr) << "the start-up loaded the shipped avatar";
    auto* pelvis = dynamic_cast<Transformer3D*>(ElementIdMap::Find(avatar->pelvisId));
    ASSERT_NE(pelvis, nullptr);
    QWidget* stage = window->view3DWidget;
    const QPoint at = OnStage(pelvis->world.GetTranslation());
    ASSERT_TRUE(stage->rect().adjusted(20, 20, -20, -20).contains(at)) << at.x() << ", " << at.y();
    const QPoint away(stage->width() - 5, 5);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionX_Ray);
    VeliraTest::PointAt(stage, at + QPoint(2, 0));
    VeliraTest::PointAt(stage, at);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(60);
    ASSERT_TRUE(pelvis->IsSelected()) << "the click picked the avatar by its pelvis";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionHide_Avatar);
    ASSERT_FALSE(avatar->IsShown()) << "the picked avatar is hidden";
    VeliraTest::PointAt(stage, away);
    const QImage xRay = ScreenShot(stage, QStringLiteral("scene-markers-hidden-avatar-x-ray"));

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionX_Ray);
    ASSERT_FALSE(TickedInMenu(window->ui.actionX_Ray));
    VeliraTest::PointAt(stage, away);
    const QImage plain = ScreenShot(stage, QStringLiteral("scene-markers-hidden-avatar"));
    EXPECT_LT(ChangedAround(plain, xRay, at, 40), 10) << "no skeleton stands where the hidden avatar was";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionX_Ray);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, away);
    QTest::qWait(60);
    VeliraTest::PointAt(stage, at + QPoint(2, 0));
    VeliraTest::PointAt(stage, at);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(60);
    EXPECT_FALSE(pelvis->IsSelected()) << "the hidden avatar's joints are not picked";
}

// The pixels of the picture in the blue of the arrangement points over the grey of the window.
int ArrangementBluePixels(const QImage& shot)
{
    int found = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor p(shot.pixel(x, y));
            found += p.blue() > 200 && p.green() > 110 && p.green() < 190 && p.red() < 130 ? 1 : 0;
        }
    return found;
}

// Display > Avatar > Show Arrangement Points draws the points on the avatar; Simulate takes them
// away for the drape and unticks the entry.
TEST_F(SceneMarkers, SimulatingTakesTheShownArrangementPointsAway)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    ASSERT_FALSE(Library::CurrentArrangements().empty()) << "the shipped avatar has its arrangement points";
    QWidget* sheet = window->view2DWidget;
    DrawRectangle(QPoint(sheet->width() / 3, sheet->height() / 3), QPoint(sheet->width() / 2, sheet->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([] {
        const ClothController* cloth = Library::GetClothController();
        return cloth != nullptr && !cloth->patterns.empty();
    })) << "the 3D window shows the piece";
    QWidget* stage = window->view3DWidget;
    ASSERT_EQ(ArrangementBluePixels(ScreenShot(stage, QStringLiteral("scene-markers-points-hidden"))), 0);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ShowArrangement);
    EXPECT_GT(ArrangementBluePixels(ScreenShot(stage, QStringLiteral("scene-markers-points-shown"))), 100)
        << "the points stand on the avatar";
    EXPECT_TRUE(TickedInMenu(window->ui.action_ShowArrangement));

    ASSERT_TRUE(ClickTool(window->ui.action_SimStop));
    ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "the garment simulates";
    EXPECT_EQ(ArrangementBluePixels(ScreenShot(stage, QStringLiteral("scene-markers-points-simulating"))), 0)
        << "the drape shows no points";
    EXPECT_FALSE(TickedInMenu(window->ui.action_ShowArrangement));
    ASSERT_TRUE(ClickTool(window->ui.action_SimStop));
}

} // namespace scene_markers_test
