// Pictures of the 3D window at any size and the snapshot dialog's previews taken from it, on the
// main window with its 3D window showing: each view's camera choice renders its own picture.
#include "engine/core/FileDialogService.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/NamingDialog.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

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

using VeliraTest::NamingDialog;

// Types the text over the field's contents and finishes the entry with Return.
void Type(QAbstractSpinBox* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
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

// A background picture spans a tiled image once, not once per tile: along the sky the picture's
// left-to-right ramp rises across the whole image. The light icons and the cloth's pins the
// picture leaves out are shown again afterwards as they were.
TEST(SnapshotCapture, ABackgroundPictureSpansTheTiledImageOnce)
{
    ThreeDWindow w;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage ramp(256, 16, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y)
            ramp.setPixelColor(x, y, QColor(x, 40, 40));
    const QString path = folder.filePath(QStringLiteral("ramp.png"));
    ASSERT_TRUE(ramp.save(path));
    w.mainWindow.view3DWidget->makeCurrent();
    ASSERT_TRUE(w.view->SetBackgroundImage(path));
    w.view->showBackgroundImage = true;
    w.view->SetShowLights(true);

    const int width = 3 * w.view->viewportWidth;
    const int height = 2 * w.view->viewportHeight;
    QImage picture;
    ASSERT_TRUE(w.mainWindow.RenderTiledImage(picture, width, height, false, false));
    WidgetShots::SaveImage(picture, QStringLiteral("snapshot-tiled-background"));
    int previous = -1;
    for (int x = 1; x < width - 1; x += 3) {
        const int red = picture.pixelColor(x, 2).red();
        EXPECT_GE(red + 3, previous) << "the ramp starts again at x = " << x;
        previous = std::max(previous, red);
    }
    EXPECT_LT(picture.pixelColor(2, 2).red(), 40);
    EXPECT_GT(picture.pixelColor(width - 3, 2).red(), 215);

    EXPECT_TRUE(w.view->showLights);
    EXPECT_FALSE(w.view->backgroundRectangleOverride);
    w.view->showBackgroundImage = false;
    w.view->SetBackgroundImage(QString());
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

// F10 asks for a PNG file (a name without a suffix gets ".png"), then the snapshot dialog at the 3D
// window's size: a size larger than the 3D window, typed, and a transparent background give a file of exactly that
// size, see-through around the ground, with the resolution written, and the 3D window leaves its output frame; without
// the 3D window the command only says why it cannot.
TEST(SnapshotCapture, TheThreeDWindowSnapshotCommandSavesTheImage)
{
    ThreeDWindow w;
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("look.png"));
    NamingDialog naming(folder.filePath(QStringLiteral("look")));
    DialogMultiview* dialog = w.mainWindow.multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    bool sawDialog = false;
    bool actionsWhileOpen = true;
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    // The dialog is modal: it is used from within its own event loop.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return dialog->isVisible(); })) {
            dialog->reject();
            return;
        }
        sawDialog = true;
        actionsWhileOpen = w.mainWindow.ui.actionCapture_3D_Cloth_Window->isEnabled();
        EXPECT_TRUE(View3DBase::composingMultiviewSnapshot);
        EXPECT_TRUE(w.view->fixedViewSize) << "the 3D window shows the output frame";
        // Nothing kept yet: the picture has the 3D window's size (upright, as the orientation says).
        const QSize window = w.mainWindow.view3DWidget->size();
        EXPECT_EQ(std::minmax(dialog->WidthDoubleSpinBox->value(), dialog->HeightDoubleSpinBox->value()),
                  std::minmax(double(window.width()), double(window.height())));
        EXPECT_EQ(dialog->GetMode(), DialogMultiview::SingleView);
        Type(dialog->WidthDoubleSpinBox, QStringLiteral("640"));
        Type(dialog->HeightDoubleSpinBox, QStringLiteral("480"));
        QTest::mouseClick(dialog->transparentCheckBox, Qt::LeftButton, {},
                          QPoint(6, dialog->transparentCheckBox->height() / 2));
        WidgetShots::Grab(dialog, QStringLiteral("snapshot-single-dialog"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    QTest::keyClick(&w.mainWindow, Qt::Key_F10);
    ASSERT_TRUE(sawDialog);
    EXPECT_TRUE(actionsWhileOpen) << "a single snapshot is modal and needs no actions switched off";
    ASSERT_EQ(naming.requests.size(), 1u);
    EXPECT_EQ(naming.requests[0].filter, QStringLiteral("PNG File (*.png)"));
    EXPECT_FALSE(View3DBase::composingMultiviewSnapshot);
    EXPECT_FALSE(w.view->fixedViewSize) << "the output frame is gone";
    EXPECT_EQ(QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
                  .value(QStringLiteral("CurrentScreenCaptureFilePath"))
                  .toString(),
              folder.path() + QLatin1Char('/'));

    QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << "the snapshot file";
    EXPECT_EQ(saved.size(), QSize(640, 480));
    EXPECT_TRUE(saved.hasAlphaChannel());
    EXPECT_EQ(saved.dotsPerMeterX(), 2835) << "72 ppi";
    EXPECT_EQ(saved.dotsPerMeterY(), 2835);
    EXPECT_EQ(saved.pixelColor(320, 3).alpha(), 0) << "the sky";
    int ground = 0;
    for (int y = 240; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ground += saved.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    // The picture leaves the ground's grid out, as every saved picture of the window does.
    EXPECT_GT(ground, 200) << "the pieces on the ground";
    // The window draws as before: opaque background, its picture and its grid back.
    EXPECT_FALSE(w.view->showBackgroundImage == false && w.view->clearColor[3] == 0.f);
    EXPECT_TRUE(w.view->gridVisible);
    QImage shown;
    ASSERT_TRUE(w.mainWindow.RenderTiledImage(shown, 320, 240, false, false));
    QImage flattened(saved.size(), QImage::Format_RGB32);
    flattened.fill(Qt::white);
    {
        QPainter painter(&flattened);
        painter.drawImage(0, 0, saved);
    }
    WidgetShots::SaveImage(flattened, QStringLiteral("snapshot-single-file"));
    EXPECT_GT(AgreementAtTwice(shown, flattened), 0.9) << "the snapshot is the window's view";

    // Cancelled, the dialog leaves no output frame either.
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    bool cancelled = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return dialog->isVisible(); }))
            return;
        cancelled = w.view->fixedViewSize;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QTest::keyClick(&w.mainWindow, Qt::Key_F10);
    ASSERT_TRUE(cancelled) << "the dialog opened with its frame";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(w.view->fixedViewSize);

    // With the 3D window hidden the command explains itself and opens nothing.
    w.mainWindow.dockWidget_Avatar->hide();
    QFile::remove(path);
    boxes.shown.clear();
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    QTest::keyClick(&w.mainWindow, Qt::Key_F10);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Snapshot is only available when the 3D window is displayed."));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(View3DBase::composingMultiviewSnapshot);
    EXPECT_FALSE(QFile::exists(path));
}

// A multiview snapshot opens the dialog beside the window with previews of its views; while it is
// open the snapshot commands are off and the 3D window opens no context menu; CANCEL ends it.
TEST(SnapshotCapture, AMultiviewSnapshotHoldsTheSnapshotCommandsWhileOpen)
{
    ThreeDWindow w;
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    QTemporaryDir folder;
    NamingDialog naming(folder.filePath(QStringLiteral("views.png")));
    DialogMultiview* dialog = w.mainWindow.multiviewDialog;
    ASSERT_TRUE(w.mainWindow.SaveSnapshot(DialogMultiview::Multiview));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->GetOutputPath(), folder.filePath(QStringLiteral("views.png")));
    EXPECT_TRUE(View3DBase::composingMultiviewSnapshot);
    EXPECT_FALSE(w.mainWindow.ui.actionCapture_3D_Cloth_Window->isEnabled());
    EXPECT_FALSE(w.mainWindow.ui.actionMulti_view_Capture->isEnabled());
    const QString none = QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_img_noimage.png");
    for (int i = 0; i < dialog->GetViewCount(); ++i)
        EXPECT_NE(dialog->viewList->GetItems()[i]->previewImagePath, none) << i;

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    EXPECT_FALSE(View3DBase::composingMultiviewSnapshot);
    EXPECT_TRUE(w.mainWindow.ui.actionCapture_3D_Cloth_Window->isEnabled());
    EXPECT_TRUE(w.mainWindow.ui.actionMulti_view_Capture->isEnabled());
}
