// Pictures of the 3D window at any size and the snapshot dialog's previews taken from it, on the
// main window with its 3D window showing: each view's camera choice renders its own picture.
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>

using namespace Velira;

namespace {

// The main window with its 3D window shown as well, looking down on the ground at an angle.
struct ThreeDWindow : VeliraTest::PatternWindow
{
    ThreeDWindow()
    {
        QDockWidget* dock = mainWindow.dockWidget_Avatar;
        dock->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow.view3DWidget->isValid(); }));
        QTest::qWait(100);
        view = mainWindow.GetView3D();
        camera = view->GetCurrentCamera();
        camera->SetPosition(vec3(0.f, 2500.f, 3000.f));
        camera->SetOrientation(vec3(1.f, 0.f, 0.f), -0.5f);
        view->Redraw(false);
    }
    View3DBase* view = nullptr;
    Camera* camera = nullptr;
};

// The share of sample points where two pictures agree, the second at twice the size.
double AgreementAtTwice(const QImage& small, const QImage& big)
{
    int agree = 0;
    int samples = 0;
    for (int y = 2; y < small.height() - 2; y += 7)
        for (int x = 2; x < small.width() - 2; x += 7) {
            const QColor a = small.pixelColor(x, y);
            const QColor b = big.pixelColor(2 * x, 2 * y);
            ++samples;
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40)
                ++agree;
        }
    return static_cast<double>(agree) / samples;
}

} // namespace

// An image larger than the window is drawn in tiles that join into the picture the window shows at
// its own size; with a transparent background the ground's surroundings are see-through.
TEST(SnapshotCapture, TiledImagesJoinIntoThePictureOfTheView)
{
    ThreeDWindow w;
    const QSize window(w.view->viewportWidth, w.view->viewportHeight);
    ASSERT_GT(window.width(), 50);
    QImage small;
    ASSERT_TRUE(w.mainWindow.RenderTiledImage(small, 300, 200, false, false));
    EXPECT_EQ(small.size(), QSize(300, 200));
    EXPECT_FALSE(small.hasAlphaChannel());
    EXPECT_GT(WidgetShots::DistinctColours(small, small.rect()), 3) << "the ground and its grid are drawn";
    // Three times the window's width and twice its height: several tiles each way.
    const int bigWidth = 600;
    const int bigHeight = 400;
    ASSERT_LT(window.width(), bigWidth);
    QImage big;
    ASSERT_TRUE(w.mainWindow.RenderTiledImage(big, bigWidth, bigHeight, false, false));
    EXPECT_EQ(big.size(), QSize(bigWidth, bigHeight));
    EXPECT_GT(AgreementAtTwice(small, big), 0.9);
    WidgetShots::SaveImage(big.convertToFormat(QImage::Format_RGB32), QStringLiteral("snapshot-tiled"));

    // The callers clear the background to transparent white for a transparent snapshot.
    w.view->showBackgroundImage = false;
    w.view->clearColor = {1.f, 1.f, 1.f, 0.f};
    QImage clear;
    ASSERT_TRUE(w.mainWindow.RenderTiledImage(clear, 300, 200, true, false));
    EXPECT_TRUE(clear.hasAlphaChannel());
    EXPECT_EQ(clear.pixelColor(150, 2).alpha(), 0) << "the sky above the ground";
    EXPECT_EQ(small.pixelColor(150, 2).alpha(), 255);
    // The window's own drawing is as it was.
    EXPECT_FALSE(w.view->snapshotMode);
    EXPECT_EQ(w.camera->projectionMode, Camera::Perspective);
    EXPECT_EQ(QSize(w.view->viewportWidth, w.view->viewportHeight), window);
}

// The multiview dialog's views show pictures of their own cameras: the front view sees the ground
// edge-on, the top view from above; choosing a camera with the keys takes a new preview.
TEST(SnapshotCapture, PreviewsShowTheChosenCameraViews)
{
    ThreeDWindow w;
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    DialogMultiview dialog(&w.mainWindow);
    dialog.SetMode(DialogMultiview::Multiview);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Two views more, chosen with the keys, make the views again with their previews.
    dialog.viewCountComboBox->setFocus();
    QTest::keyClick(dialog.viewCountComboBox, Qt::Key_Down);
    ASSERT_EQ(dialog.GetViewCount(), 5);
    const std::vector<PreviewItemWidget*> views = dialog.viewList->GetItems();
    ASSERT_GE(views.size(), 5u);
    const QString none = QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_img_noimage.png");
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(views[i]->previewImagePath, none) << i;
    EXPECT_EQ(views[0]->cameraPosition, PreviewItemWidget::Front);

    QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("snapshot-previews"));
    const auto picture = [&](PreviewItemWidget* view) {
        return shot.copy(WidgetShots::AreaIn(&dialog, view).adjusted(0, 30, 0, -30));
    };
    // The front view sees the ground edge-on: the sky's white above and below a horizon.
    const QImage front = picture(views[0]);
    EXPECT_GT(WidgetShots::PixelsNear(front, front.rect(), Qt::white, 8), front.width() * front.height() * 8 / 10);
    EXPECT_LT(WidgetShots::PixelsNear(front, front.rect(), QColor(60, 60, 64), 8), front.width() * 2)
        << "no view shows the picture of a view without a preview";

    // The mouse over the first view shows its camera choice; "Top" is chosen with the keys.
    QTest::mouseMove(views[0], QPoint(50, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return views[0]->cameraPositionComboBox->isVisible(); }));
    views[0]->cameraPositionComboBox->setFocus();
    for (int i = 0; i < PreviewItemWidget::Top; ++i)
        QTest::keyClick(views[0]->cameraPositionComboBox, Qt::Key_Down);
    ASSERT_EQ(views[0]->cameraPosition, PreviewItemWidget::Top);
    EXPECT_NE(views[0]->previewImagePath, none);

    // The user looks down on the ground in the 3D window and takes that camera for the first view.
    w.camera->SetPosition(vec3(0.f, 2500.f, 3000.f));
    w.camera->SetOrientation(vec3(1.f, 0.f, 0.f), -0.5f);
    QTest::mouseMove(views[0], QPoint(50, 45));
    ASSERT_TRUE(views[0]->cameraBtn->isVisible());
    QTest::mouseClick(views[0]->cameraBtn, Qt::LeftButton);
    EXPECT_EQ(views[0]->cameraPosition, PreviewItemWidget::Custom);
    QTest::mouseMove(dialog.viewList, QPoint(2, 2));
    shot = WidgetShots::Grab(&dialog, QStringLiteral("snapshot-previews-custom"));
    const QImage custom = picture(views[0]);
    int differing = 0;
    for (int y = 0; y < custom.height(); ++y)
        for (int x = 0; x < custom.width(); ++x)
            differing += custom.pixel(x, y) != front.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, custom.width() * custom.height() / 20) << "the ground's grid from above";
    EXPECT_GT(WidgetShots::DistinctColours(custom, custom.rect()), 3) << "grid lines and the pieces";
    dialog.close();
}
