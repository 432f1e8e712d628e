// Pictures of the 3D window as it is on screen, taken through the main window on a real X screen:
// the one-frame grab (also while a message box keeps the windows from painting), the thumbnail,
// the images of one content kind with everything they hid shown again, and the batch turnaround
// with its status file.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace Velira;
using namespace WidgetShots;

namespace view_images_test {

class ViewImages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        window->dockWidget_Avatar->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->isValid(); }));
        view = window->view3DWidget->GetScene();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { window.reset(); }
    QString Path(const QString& name) const { return folder.filePath(name); }
    QString StatusText() const
    {
        QFile file(VeliraRuzivodi::BatchStatusPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
    }

    QTemporaryDir folder;
    std::unique_ptr<VeliraRuzivodi> window;
    QtView3D* view = nullptr;
};

// The grab draws one frame even while a message box has stopped the windows' painting, reads it at
// the window's size with or without alpha, and gives every switch it touched back; the update timer
// runs again when it ran. The thumbnail is that picture scaled into its box.
TEST_F(ViewImages, TheGrabDrawsOneFrameAndPutsEverySwitchBack)
{
    view->drawOption = true;
    view->SetTimerRunning(true);
    const bool timerRunning = view->IsTimerActive();
    ViewDrawingEnabled = false;
    const auto restore = qScopeGuard([&] {
        ViewDrawingEnabled = true;
        view->drawOption = false;
    });
    const QSize size = window->view3DWidget->size();
    struct Case
    {
        bool alpha;
        bool clean;
        QImage::Format format;
    };
    for (const Case& c : {Case{false, false, QImage::Format_RGB32}, Case{true, true, QImage::Format_ARGB32}}) {
        SCOPED_TRACE(c.alpha);
        const std::uint64_t framesBefore = view->framesDrawn;
        QImage image;
        window->GrabFrameImage(image, c.alpha, c.clean);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(view->framesDrawn, framesBefore) << "a frame was drawn for the grab";
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), c.format);
        EXPECT_GT(DistinctColours(image, image.rect()), 1);
        EXPECT_FALSE(ViewDrawingEnabled);
        EXPECT_TRUE(View3DDrawingEnabled);
        EXPECT_TRUE(DropsAllowed);
        EXPECT_TRUE(view->drawOption);
        EXPECT_FALSE(view->snapshotMode);
        EXPECT_EQ(view->IsTimerActive(), timerRunning);
    }
    SaveImage(window->GrabThumbnail(70, 70), QStringLiteral("view_thumbnail"));
    const QImage thumbnail = window->GrabThumbnail(70, 70);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 70);
    EXPECT_NEAR(double(thumbnail.width()) / thumbnail.height(), double(size.width()) / size.height(), 0.05);
}

// Each content kind hides what it leaves out only for the grab: the avatar's surface mode, the
// avatar and garment nodes and the overlay panels are as before afterwards, and the picture is
// written at the window's size in the format of its suffix. The garment-only picture differs from
// the whole scene's when the scene shows an avatar.
TEST_F(ViewImages, AContentImageShowsAgainWhatItHid)
{
    Avatar& avatar = Library::GetAvatar();
    const int modeBefore = avatar.displayMode;
    Transformer3D* avatarNode = avatar.GetAvatarNode();
    ClothController* cloth = Library::GetClothController();
    Transformer3D* clothNode = cloth != nullptr ? cloth->clothNode : nullptr;
    for (int kind : {VeliraRuzivodi::ContentGarment, VeliraRuzivodi::ContentAvatarPlain, VeliraRuzivodi::ContentAvatar,
                     VeliraRuzivodi::ContentEverything}) {
        SCOPED_TRACE(kind);
        const QString path = Path(QStringLiteral("kind%1.jpg").arg(kind));
        window->SaveAvatarImages(path, kind);
        EXPECT_EQ(avatar.displayMode, modeBefore);
        if (avatarNode != nullptr) {
            EXPECT_TRUE(avatarNode->displayed);
        }
        if (clothNode != nullptr) {
            EXPECT_TRUE(clothNode->displayed);
        }
        if (view->garmentTogglePanel != nullptr && !view->garmentTogglePanel->GetIcons().isEmpty()) {
            EXPECT_TRUE(view->garmentTogglePanel->GetIcons().front()->isVisible());
        }
        const QImage saved(path, "JPG");
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), window->view3DWidget->size());
    }
    // A kind outside the four writes nothing.
    window->SaveAvatarImages(Path(QStringLiteral("kind9.png")), 9);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("kind9.png"))));
}

// Eight views named after the stem and the angle in the folder given as the path, each at the asked
// size with the window back at its own; the status file reports on the last one, and the view's
// batch request is reset. A folder that cannot take the pictures reports "Failed".
TEST_F(ViewImages, TheTurnaroundWritesEightViewsAndItsStatus)
{
    const QString workFolder = folder.filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(workFolder + QStringLiteral("/c:/BREWork")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workFolder));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    const QSize windowSize = window->view3DWidget->size();
    View3DBase& base = *window->GetView3D();
    base.ScheduleBatchImage(QStringLiteral("x"), 300, 400, 45.f, true, QStringLiteral("bag"), 10, 20);
    const vec3 eyeBefore = base.GetCurrentCamera()->GetEye();

    window->SaveBatchImage(folder.path(), QSize(240, 320), {0.f, 1.f, 100.f, 50.f}, QStringLiteral("bag"));
    QStringList expected;
    for (const char* angle : {"0", "45", "90", "135", "180", "225", "270", "315"})
        expected << QStringLiteral("bag_%1.png").arg(QLatin1String(angle));
    QStringList written = QDir(folder.path()).entryList({QStringLiteral("bag_*.png")}, QDir::Files);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    for (const QString& name : written) {
        const QImage image(folder.filePath(name));
        EXPECT_EQ(image.size(), QSize(240, 320)) << name.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << name.toStdString();
    }
    EXPECT_EQ(window->view3DWidget->size(), windowSize);
    EXPECT_EQ(StatusText(), QStringLiteral("completed"));
    EXPECT_FALSE(base.batchImagePending);
    EXPECT_TRUE(base.batchImagePath.isEmpty());
    EXPECT_EQ(std::make_pair(base.batchImageWidth, base.batchImageHeight), std::make_pair(600, 800));
    EXPECT_EQ(base.batchImageAngle, 0.f);
    EXPECT_FALSE(base.batchImageEightDirections);
    EXPECT_EQ(std::make_pair(base.batchCameraOffsetX, base.batchCameraOffsetY), std::make_pair(0, 0));
    // The pictures' camera was placed for them only: the person's view is back as it was.
    const vec3 eye = base.GetCurrentCamera()->GetEye();
    EXPECT_NEAR(eye.x, eyeBefore.x, 0.5f);
    EXPECT_NEAR(eye.y, eyeBefore.y, 0.5f);
    EXPECT_NEAR(eye.z, eyeBefore.z, 0.5f);

    window->SaveBatchImage(folder.filePath(QStringLiteral("missing/one.png")), QSize(200, 200), {90.f, 0.f, 0.f, 0.f},
                           QString());
    EXPECT_EQ(StatusText(), QStringLiteral("Failed"));
}

} // namespace view_images_test
