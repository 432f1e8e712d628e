// The 3D window's own context menu in the program as it starts: a right click beside the avatar
// opens it while the window looks through a perspective, and not once a camera projection file
// opened from the File menu gave the window an off-centre frustum.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/CameraFiles.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/light/Light.h"
#include "engine/view/View3DBase.h"
#include "support/DrawnIn3D.h"
#include "support/FileDialogAnswer.h"
#include "support/ModalDialogs.h"
#include "ui/dialogs/DialogFormatBackground.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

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

// Display > Format Background, "Solid fill" and CANCEL put the project's picture back and leave the
// folder of the last picture as it was: the picture the dialog put back was not looked for, and it
// lies in the opened project's unpacked temporary folder, which goes with the run. The next "..."
// starts in the program's background pictures; a picture chosen there names the folder of the
// next choice, even when the dialog is cancelled afterwards.
TEST_F(StartedProgramViewMenu, CancellingTheBackgroundDialogKeepsTheFolderOfTheLastPicture)
{
    View3DBase* scene = window->GetView3D();
    ASSERT_NE(scene->backgroundTexture, nullptr) << "the shipped project shows its picture";
    ASSERT_TRUE(scene->showBackgroundImage);
    const QString projectPicture = scene->backgroundTexture->GetImagePath();
    ASSERT_TRUE(projectPicture.startsWith(GetTemporaryFolderPath())) << projectPicture.toStdString();
    WritePathSetting(QStringLiteral("LastImageFilePath"), QString());

    bool ran = false;
    VeliraTest::WhenShownLater<DialogFormatBackground>(
        [](DialogFormatBackground& dialog) {
            QTest::mouseClick(dialog.rbColorPalette, Qt::LeftButton);
            QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        },
        ran);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Format_Background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(scene->showBackgroundImage) << "the project's picture is back";
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LastImageFilePath")).toStdString(), "") << "no folder was looked in";

    // The next "...", and a picture chosen there.
    const QString picture = folder.filePath(QStringLiteral("sky.png"));
    QImage sky(64, 32, QImage::Format_RGB32);
    sky.fill(QColor(40, 120, 220));
    ASSERT_TRUE(sky.save(picture));
    ran = false;
    QString firstFolder;
    VeliraTest::WhenShownLater<DialogFormatBackground>(
        [&](DialogFormatBackground& dialog) {
            QTest::mouseClick(dialog.rbPictureTexture, Qt::LeftButton);
            VeliraTest::FileDialogAnswer answer(picture);
            QTest::mouseClick(dialog.tbPictureTexture, Qt::LeftButton);
            firstFolder = answer.firstFolder;
            EXPECT_GE(answer.answered, 1);
            QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        },
        ran);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_Format_Background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(
        QDir(firstFolder).canonicalPath().toStdString(),
        QDir(GetAssetFolderPath() + QStringLiteral("Preferences/3D_Background_Image")).canonicalPath().toStdString());
    EXPECT_EQ(QDir(ReadPathSetting(QStringLiteral("LastImageFilePath"))).canonicalPath().toStdString(),
              QDir(folder.path()).canonicalPath().toStdString())
        << "the folder the user chose from";
    ExpectNoBox();
}

// The program started with the first start's box answered with Use Shader and Show Shadow ticked.
class ShadowedProgramOnTheAvatar : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    void SetUp() override
    {
        // The store is named after the program's version.
        Velira::FillProgramVersion();
        {
            QSettings graphic = started_program::Store("Graphic Option");
            graphic.setValue(QStringLiteral("useShader"), true);
            graphic.setValue(QStringLiteral("viewShadow"), true);
        }
        ProgramOnTheAvatar::SetUp();
    }
    void TearDown() override
    {
        ProgramOnTheAvatar::TearDown();
        QSettings graphic = started_program::Store("Graphic Option");
        graphic.remove(QStringLiteral("useShader"));
        graphic.remove(QStringLiteral("viewShadow"));
    }
};

// The avatar throws its shadow on the ground: where the shadow light throws the body, from the hips
// to the chest, the ground is darker than with Display > Show 3D Shadow unchecked; the entry's check
// mark follows what the window draws when it is chosen off and on again.
TEST_F(ShadowedProgramOnTheAvatar, TheAvatarsShadowDarkensTheGroundWhileShowShadowIsChecked)
{
    if (!Library::IsShaderSupported() || !Library::IsShadowMapSupported())
        GTEST_SKIP() << "the graphics device draws without shaders or shadow maps";
    ASSERT_TRUE(GraphicOptions::Get().useShader && GraphicOptions::Get().viewShadow);
    View3DBase* view = window->GetView3D();
    const Light* light = view->FindShadowLight();
    ASSERT_NE(light, nullptr) << "the start's lights throw a shadow";
    const vec3 toLight = Normalized3(light->local.GetTranslation());
    ASSERT_GT(toLight.y, 0.f);
    const float ground = view->groundHeight;
    std::vector<QPoint> shaded;
    for (float share = 0.5f; share <= 0.75f; share += 0.05f) {
        const vec3 onBody = body.At(share);
        const QPoint at = VeliraTest::Frame3DPixel(*window, onBody - toLight * ((onBody.y - ground) / toLight.y));
        if (QRect(QPoint(3, 3), QSize(view->viewportWidth - 6, view->viewportHeight - 6)).contains(at))
            shaded.push_back(at);
    }
    ASSERT_GE(shaded.size(), 3u) << "the shadow lies in the view";
    // The mean brightness around those points.
    const auto brightness = [&](const QImage& frame) {
        double sum = 0.;
        int count = 0;
        for (const QPoint& at : shaded)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QColor c(frame.pixel(at + QPoint(dx, dy)));
                    sum += (c.red() + c.green() + c.blue()) / 3.;
                    ++count;
                }
        return sum / count;
    };
    // The entry's check mark as its menu shows it, opened with the mouse.
    QAction* entry = window->ui.action_ShowShadow;
    const auto ticked = [&] {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool checked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        return checked;
    };
    const auto frame = [&](const char* name) {
        const QImage shown = VeliraTest::Frame3D(*window);
        WidgetShots::SaveImage(shown, QString::fromLatin1(name));
        return shown;
    };

    EXPECT_TRUE(ticked());
    const double shadowed = brightness(frame("avatar-shadow-on"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    EXPECT_FALSE(ticked());
    const double plain = brightness(frame("avatar-shadow-off"));
    EXPECT_LT(shadowed, plain - 12.) << "the shadow darkens the ground";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    EXPECT_TRUE(ticked());
    EXPECT_LT(brightness(frame("avatar-shadow-on-again")), plain - 12.) << "the shadow is back";
}

} // namespace started_program_view_menu_test
