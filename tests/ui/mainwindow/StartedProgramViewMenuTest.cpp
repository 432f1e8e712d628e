// The 3D window's own context menu in the program as it starts: a right click beside the avatar
// opens it while the window looks through a perspective, and not once a camera projection file
// opened from the File menu gave the window an off-centre frustum.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/CameraFiles.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

using namespace Velira;

namespace started_program_view_menu_test {

using Menu = VeliraRuzivodi::ContextMenu;

class StartedProgramViewMenu : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    bool BackgroundMenuShown() const
    {
        const QMenu* menu = window->ContextMenuOf(Menu::Background3D);
        return menu != nullptr && menu->isVisible();
    }
    // A right click on the empty space beside the avatar; true when the window's menu opened.
    bool RightClickBesideTheAvatar()
    {
        Click(QPoint(stage->width() / 8, stage->height() / 2), Qt::RightButton);
        const bool shown = QTest::qWaitFor([this] { return BackgroundMenuShown(); }, 1000);
        MainWindowScreen::ClosePopups();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !BackgroundMenuShown(); }));
        return shown;
    }
    // File > Open > Camera Projection with a file of the projection mode, as a person opens it.
    void OpenProjection(std::int32_t mode)
    {
        CameraProjectionFile projection;
        projection.mode = mode;
        const QString path = folder.filePath(QStringLiteral("view_%1.prj").arg(mode));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(WriteCameraProjection(projection)), 0);
        file.close();
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("started_program_view_menu_dialog"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOpen_Camera_Projection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetView3D()->GetCurrentCamera()->projectionMode == mode; }))
            << "the window's camera took the file's projection";
        QTest::qWait(100);
    }

    QTemporaryDir folder;
};

// The menu is the perspective view's: once a file gave the window an off-centre frustum, a right
// click beside the avatar opens nothing, and the menu comes back with a perspective projection.
// (A flat view keeping its height fills the window with the avatar, whose own menu a right click
// then opens.)
TEST_F(StartedProgramViewMenu, TheWindowsMenuOpensOnlyThroughAPerspective)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    ASSERT_TRUE(RightClickBesideTheAvatar()) << "the perspective of the start";
    ASSERT_NO_FATAL_FAILURE(OpenProjection(Camera::OffCentreFrustum));
    EXPECT_FALSE(RightClickBesideTheAvatar()) << "through an off-centre frustum";
    ASSERT_NO_FATAL_FAILURE(OpenProjection(Camera::Perspective));
    EXPECT_TRUE(RightClickBesideTheAvatar()) << "through a perspective again";
    ExpectNoBox();
}

} // namespace started_program_view_menu_test
