// The 2D window's Texture Snapshot as a person uses it: the menu entry streams the webcam through
// the fabric list, clicks on a piece put the live picture on its fabric and keep it as the fabric's
// texture, and switching the entry off ends the stream.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/ImageShots.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/StandInCamera.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

using namespace Velira;

namespace {

using Window = VeliraTest::PatternWindow;

// Materials > Texture > Texture Snapshot, clicked with the mouse in the main window's menu bar.
void ClickSnapshotEntry(VeliraRuzivodi& window)
{
    QMenuBar* bar = window.ui.myMenuBar;
    QMenu* materials = window.ui.menuMaterials;
    QMenu* texture = window.ui.menu_Materials_Texture;
    QAction* entry = window.ui.actionTexture_Snapshot_2D;
    ASSERT_TRUE(bar->isVisible());
    const QPoint title = bar->actionGeometry(materials->menuAction()).center();
    QTest::mouseMove(bar, title);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title);
    ASSERT_TRUE(QTest::qWaitFor([materials] { return materials->isVisible(); }));
    const QPoint row = materials->actionGeometry(texture->menuAction()).center();
    QTest::mouseMove(materials, row - QPoint(4, 0));
    QTest::mouseMove(materials, row);
    ASSERT_TRUE(QTest::qWaitFor([texture] { return texture->isVisible(); }));
    ASSERT_TRUE(texture->actionGeometry(entry).isValid());
    QTest::mouseClick(texture, Qt::LeftButton, Qt::NoModifier, texture->actionGeometry(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([texture] { return !texture->isVisible(); }));
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget())
        popup->close();
}

Image* FrontBaseImage(Fabric* fabric)
{
    Material* front = fabric->GetMaterial(0);
    Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    return base != nullptr ? base->GetImage() : nullptr;
}

bool NearColour(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) < 40 && std::abs(qGreen(pixel) - qGreen(colour)) < 40 &&
           std::abs(qBlue(pixel) - qBlue(colour)) < 40;
}

std::vector<bool> LivePieces(const Window& w)
{
    std::vector<bool> live;
    for (const Pattern* piece : w.editor->patterns)
        live.push_back(piece->m_ShowsLiveImage);
    return live;
}

} // namespace

// Checked, the entry streams the camera; a click on a piece shows the live picture on every piece of
// its fabric, frame after frame, and not on a piece of another fabric; a second click keeps the
// picture as the fabric's texture. Unchecked, the stream ends and the editor is back in pattern
// editing, whatever mode it was in.
TEST(View2DTextureSnapshot, TheEntryStreamsTheWebcamOntoTheClickedPiecesFabric)
{
    Window w(3);
    VeliraTest::StandInCameraSlot camera;
    VeliraTest::RecordingMessageBoxService boxes;
    FabricListWidget* list = w.mainWindow.fabricList;
    ASSERT_NE(list, nullptr);
    Fabric* fabric = w.editor->patterns[0]->GetFabric();
    ASSERT_NE(fabric, nullptr);
    ASSERT_EQ(w.editor->patterns[1]->GetFabric(), fabric);
    // The third piece is cut from a fabric of its own, made with the panel's ADD.
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    Fabric* other = list->GetFabricAt(list->GetRowCount() - 1);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, fabric);
    w.editor->patterns[2]->SetFabric(other);
    Library::DeselectAll();
    w.editor->SetEditMode(EditMode::PatternEdit);
    Image* own = FrontBaseImage(fabric);
    QAction* entry = w.mainWindow.ui.actionTexture_Snapshot_2D;
    EXPECT_FALSE(entry->icon().isNull());

    ClickSnapshotEntry(w.mainWindow);
    ASSERT_TRUE(entry->isChecked());
    ASSERT_TRUE(list->IsStreaming());
    EXPECT_TRUE(w.scene->IsTextureSnapshotOn());
    Image* webcam = Library::GetWebCamImage();
    ASSERT_NE(webcam, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera.state.frames > 3; }));
    // No piece takes the picture before it is clicked.
    EXPECT_EQ(FrontBaseImage(fabric), own);
    EXPECT_FALSE(fabric->liveTexture);

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_EQ(LivePieces(w), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(fabric->liveTexture);
    EXPECT_FALSE(other->liveTexture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrontBaseImage(fabric) == webcam; }));
    const QRgb orange = camera.state.colour;
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shot = w.Paint();
        return NearColour(shot.pixel(w.PixelOf({200, 40})), orange);
    }));
    WidgetShots::SaveImage(shot, QStringLiteral("view2d-texture-snapshot-live"));
    EXPECT_EQ(shot.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    EXPECT_TRUE(NearColour(shot.pixel(w.PixelOf({30, 60})), orange));
    EXPECT_FALSE(NearColour(shot.pixel(w.PixelOf({350, 40})), orange)) << "the other fabric keeps its own";
    // The next frames follow the camera.
    const QRgb blue = qRgb(30, 60, 230);
    camera.state.colour = blue;
    ASSERT_TRUE(QTest::qWaitFor([&] { return NearColour(w.Paint().pixel(w.PixelOf({50, 40})), blue); }));

    // The second click on a live piece keeps the picture as the fabric's texture.
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_EQ(LivePieces(w), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(fabric->liveTexture);
    EXPECT_FALSE(w.editor->patterns[0]->IsSelected());
    Image* kept = FrontBaseImage(fabric);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept, webcam);
    const QString path = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture)->GetImagePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".PNG"))) << path.toStdString();
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(320, 240));
    EXPECT_EQ(saved.pixel(160, 120), blue);
    QCoreApplication::processEvents();
    EXPECT_EQ(FrontBaseImage(fabric), kept) << "later frames leave the kept picture alone";
    EXPECT_TRUE(boxes.shown.empty());

    // Unchecked from another select mode: the stream ends and the editor edits patterns again.
    w.editor->SetEditMode(EditMode::TransformShape);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_EQ(LivePieces(w), (std::vector<bool>{true, true, false})) << "the tool also works in the transform mode";
    ClickSnapshotEntry(w.mainWindow);
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(list->IsStreaming());
    EXPECT_FALSE(w.scene->IsTextureSnapshotOn());
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::PatternEdit);
    EXPECT_EQ(LivePieces(w), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(fabric->liveTexture);
    EXPECT_EQ(FrontBaseImage(fabric), kept);
    EXPECT_EQ(Library::GetWebCamImage(), nullptr);
    const int frames = camera.state.frames;
    QTest::qWait(150);
    EXPECT_EQ(camera.state.frames, frames) << "the camera is no longer read";
    // A click now only selects.
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_TRUE(w.editor->patterns[0]->IsSelected());
    EXPECT_EQ(LivePieces(w), (std::vector<bool>{false, false, false}));
    w.editor->patterns[2]->SetFabric(fabric);
}

// The stream ending on its own switches the tool off: without a camera the entry goes off again
// with the fabric list's message, and stopping the stream from the fabric list ends the tool too.
TEST(View2DTextureSnapshot, AStreamThatEndsSwitchesTheToolOff)
{
    Window w;
    VeliraTest::StandInCameraSlot camera;
    VeliraTest::RecordingMessageBoxService boxes;
    FabricListWidget* list = w.mainWindow.fabricList;
    QAction* entry = w.mainWindow.ui.actionTexture_Snapshot_2D;
    w.editor->SetEditMode(EditMode::PatternEdit);

    camera.state.present = false;
    ClickSnapshotEntry(w.mainWindow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->isChecked(); }));
    EXPECT_FALSE(w.scene->IsTextureSnapshotOn());
    EXPECT_FALSE(list->IsStreaming());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to start the Webcam."));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_FALSE(w.editor->patterns[0]->m_ShowsLiveImage);

    camera.state.present = true;
    ClickSnapshotEntry(w.mainWindow);
    ASSERT_TRUE(entry->isChecked());
    Library::DeselectAll();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    Fabric* fabric = w.editor->patterns[0]->GetFabric();
    ASSERT_TRUE(fabric->liveTexture);
    // The fabric list's "Stop WebCam Streaming!" runs this.
    list->TurnOffWebCam();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(w.scene->IsTextureSnapshotOn());
    EXPECT_FALSE(fabric->liveTexture);
    EXPECT_FALSE(w.editor->patterns[0]->m_ShowsLiveImage);
    EXPECT_EQ(boxes.shown.size(), 1u);
}
