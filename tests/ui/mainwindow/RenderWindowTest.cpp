// The high-quality render window inside the main window on a real X screen, against the stand-in
// renderer the render link's tests build: the window's size becomes the camera's viewport and the
// preview's area, Return writes the scene and hands it to the renderer whose frames then fill the
// background, the render settings' commands reach it, the wheel zooms the render camera, and drops
// of fabrics and images only redraw while a file the program does not open is refused.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/renderlink/QtPreviewThread.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/camera/Camera.h"
#include "support/BuiltPrograms.h"
#include "support/FileDialogAnswer.h"
#include "support/NamingDialog.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/properties/RenderPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/ViewHQWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace render_window_test {

class RenderWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A garment of two pieces on the cloth, so that there is a scene to write.
        patterns = std::make_unique<VeliraTest::PatternWindow>();
        window = &patterns->mainWindow;
        patterns->editor->m_DeferredSyncLevel = 5;
        ASSERT_TRUE(patterns->editor->SynchronizeWith3D(true));
        ASSERT_NE(Library::GetClothController(), nullptr);
        window->dockWidget_HQRenderer->show();
        window->dockWidget_HQRenderer->raise();
        widget = window->viewHQWidget;
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible() && widget->width() > 50; }));
        scene = widget->GetScene();
        ASSERT_NE(scene, nullptr);
        scene->rendererPath = VeliraTest::BuiltProgram("velira_standin_renderer");
    }
    void TearDown() override { patterns.reset(); }
    QList<QByteArray> RendererLog() const
    {
        QtPreviewThread* thread = scene->GetPreviewThread();
        QFile file(QFileInfo(thread->PreviewPipeName()).absolutePath() + QStringLiteral("/renderer.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }
    static bool Logged(const QList<QByteArray>& lines, const QByteArray& part)
    {
        for (const QByteArray& line : lines)
            if (line.contains(part))
                return true;
        return false;
    }

    std::unique_ptr<VeliraTest::PatternWindow> patterns;
    VeliraRuzivodi* window = nullptr;
    ViewHQWidget* widget = nullptr;
    QtViewHQ* scene = nullptr;
};

// A scene rectangle of 800 x 600 sets the render camera's viewport to it with 40 degrees across the
// wider side, and the preview's area to (0, 0) .. (799, 599).
TEST_F(RenderWindow, TheWindowSizeIsTheCamerasViewportAndThePreviewsArea)
{
    scene->setSceneRect(0, 0, 800, 600);
    const Camera& camera = *scene->camera;
    EXPECT_EQ(camera.viewportWidth, 800);
    EXPECT_EQ(camera.viewportHeight, 600);
    EXPECT_EQ(camera.projectionMode, Camera::OffCentreFrustum);
    EXPECT_NEAR(camera.frustumRight / camera.nearPlane, std::tan(0.34906587f), 1e-5f);
    EXPECT_NEAR(camera.frustumTop / camera.frustumRight, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.frustumLeft, -camera.frustumRight);
    EXPECT_EQ(scene->GetPreviewThread()->PreviewSize(), QSize(800, 600));
}

// Return in the render window writes the scene file and starts the renderer with it; its frames
// then fill the background that the window paints. A render setting sent afterwards reaches the
// renderer, and a wheel step with the zoom direction reversed moves the camera back and shows the
// zoom cursor.
TEST_F(RenderWindow, ReturnRendersTheSceneAndTheWheelZoomsTheRenderCamera)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    ASSERT_FALSE(scene->sceneFilePath.isEmpty());
    QFile written(scene->sceneFilePath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << scene->sceneFilePath.toStdString();
    EXPECT_EQ(written.read(4), QByteArray("FORM")) << "an LXO file";
    QtPreviewThread* thread = scene->GetPreviewThread();
    ASSERT_TRUE(thread->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Logged(RendererLog(), "scene.open"); }, 20000));
    EXPECT_TRUE(Logged(RendererLog(), QFileInfo(scene->sceneFilePath).fileName().toUtf8()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->IsStreaming() || !thread->IsLoading(); }, 20000));

    window->SendRendererCommand("standin.frames once\n");
    window->ResumeRendererPreview();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Logged(RendererLog(), "standin.frames once"); }, 20000));
    // A frame came: the image carries the thread's mark at its top-left corner, and the window shows
    // the image over its background.
    const auto corner = [thread] {
        QMutexLocker lock(&thread->ImageMutex());
        return thread->PreviewImage().isNull() ? QColor() : thread->PreviewImage().pixelColor(5, 5);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return corner().isValid() && corner() != QtPreviewThread::kBackground; }, 20000));
    QTest::qWait(200);
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QImage shot = widget->screen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    SaveImage(shot, QStringLiteral("render_window_preview"));
    EXPECT_EQ(shot.size(), widget->size());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 2) << "the preview, its mark and the buttons";

    AVPreset& preset = AVPreset::Program();
    const int direction = preset.zoomDirection;
    const auto restore = qScopeGuard([&] { preset.zoomDirection = direction; });
    const vec3 before = scene->camera->GetEye();
    const QPoint centre(widget->width() / 2, widget->height() / 2);
    QWheelEvent forward(QPointF(centre), widget->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    preset.zoomDirection = 0;
    QApplication::sendEvent(widget, &forward);
    const vec3 forwardEye = scene->camera->GetEye();
    scene->camera->SetPosition(before);
    preset.zoomDirection = 1;
    QWheelEvent reversed(QPointF(centre), widget->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &reversed);
    const vec3 reversedEye = scene->camera->GetEye();
    const vec3 stepForward = forwardEye - before;
    const vec3 stepReversed = reversedEye - before;
    EXPECT_GT(std::fabs(stepForward.z) + std::fabs(stepForward.y) + std::fabs(stepForward.x), 1e-3f);
    EXPECT_LT(stepForward.x * stepReversed.x + stepForward.y * stepReversed.y + stepForward.z * stepReversed.z, 0.f)
        << "the reversed direction moves the other way";
    EXPECT_EQ(scene->cursorMode, 2);
}

// Render > Render brings the hidden render window forward with its Windows entry checked, empties
// the selection, puts back the size of the preset the settings are named after and hands the scene
// to the renderer, with the render settings on the property page. The Windows entry "Renderer"
// hides the window and, chosen again, brings it back with a new render.
TEST_F(RenderWindow, TheRenderMenuAndTheWindowsEntryBringTheWindowForwardAndRender)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Ui::VeliraRuzivodiClass& ui = window->ui;
    window->dockWidget_HQRenderer->hide();
    ui.action_WindowHQRenderer->setChecked(false);
    ASSERT_FALSE(ui.action_Render->icon().isNull());
    ASSERT_FALSE(ui.action_WindowHQRenderer->icon().isNull());
    Pattern* piece = patterns->editor->patterns.front();
    piece->Select();
    // One size preset, "A4", which the current settings are named after but no longer match.
    QTemporaryDir presetFolder;
    ASSERT_TRUE(presetFolder.isValid());
    RenderProperties a4;
    a4.name = QStringLiteral("A4");
    a4.width = 595.f;
    a4.height = 842.f;
    ASSERT_TRUE(a4.SaveImageSizePreset(presetFolder.filePath(QStringLiteral("A4.isp"))));
    WritePathSetting(QStringLiteral("rdpFilePath"), presetFolder.path());
    Library::ReleasePresetCollections();
    Library::LoadRenderPropertyPresets();
    ASSERT_EQ(Library::RenderPresets().size(), 1u);
    RenderProperties& settings = Library::GetRenderSettings();
    const auto restore = qScopeGuard([&] {
        settings = RenderProperties();
        Library::ReleasePresetCollections();
    });
    settings.name = QStringLiteral("A4");
    settings.orientation = 0;
    settings.width = 612.f;
    settings.height = 845.f;

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    MainWindowScreen::ClickTitle(ui.myMenuBar, ui.menuRender);
    QTest::mouseClick(ui.menuRender, Qt::LeftButton, Qt::NoModifier,
                      ui.menuRender->actionGeometry(ui.action_Render).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }));
    EXPECT_TRUE(window->dockWidget_HQRenderer->isVisible());
    EXPECT_TRUE(ui.action_WindowHQRenderer->isChecked());
    EXPECT_FALSE(piece->IsSelected());
    EXPECT_FLOAT_EQ(settings.width, 595.f) << "the preset's size again";
    EXPECT_FLOAT_EQ(settings.height, 842.f);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageRender));
    ASSERT_FALSE(scene->sceneFilePath.isEmpty());
    QFile written(scene->sceneFilePath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << scene->sceneFilePath.toStdString();
    EXPECT_EQ(written.read(4), QByteArray("FORM"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Logged(RendererLog(), "scene.open"); }, 20000));
    QtPreviewThread* thread = scene->GetPreviewThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->IsStreaming() || !thread->IsLoading(); }, 20000));
    QRect around;
    const QImage shot = MainWindowScreen::Around(window, QStringLiteral("render_menu_render"), around);
    const QRect renderArea(widget->mapToGlobal(QPoint(0, 0)) - around.topLeft(), widget->size());
    EXPECT_GT(DistinctColours(shot, renderArea), 2) << "the render window with its buttons";
    written.close();

    // The Windows entry is a switch: off hides the window, on renders again.
    const auto chooseRenderer = [&] {
        MainWindowScreen::ClickTitle(ui.myMenuBar, ui.menuDisplay);
        QTest::mouseClick(ui.menuDisplay, Qt::LeftButton, Qt::NoModifier,
                          ui.menuDisplay->actionGeometry(ui.menu_Display_Window->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui.menu_Display_Window->isVisible(); }));
        QTest::mouseClick(ui.menu_Display_Window, Qt::LeftButton, Qt::NoModifier,
                          ui.menu_Display_Window->actionGeometry(ui.action_WindowHQRenderer).center());
    };
    chooseRenderer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->dockWidget_HQRenderer->isVisible(); }));
    EXPECT_FALSE(ui.action_WindowHQRenderer->isChecked());
    // A render asked for while the renderer still reads the last scene is refused; a person sees the
    // first one finish before asking again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thread->IsLoading(); }, 20000));
    ASSERT_TRUE(QFile::remove(scene->sceneFilePath));
    piece->Select();
    chooseRenderer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->dockWidget_HQRenderer->isVisible(); }));
    EXPECT_TRUE(ui.action_WindowHQRenderer->isChecked());
    EXPECT_FALSE(piece->IsSelected());
    EXPECT_TRUE(QFile::exists(scene->sceneFilePath)) << "the scene was written again";
    EXPECT_TRUE(boxes.shown.empty());
}

// Enter on the keypad runs the update as Return does: the scene file is written and the renderer
// started with it.
TEST_F(RenderWindow, KeypadEnterRendersTheSceneToo)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_FALSE(scene->sceneFilePath.isEmpty());
    QFile written(scene->sceneFilePath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(4), QByteArray("FORM"));
    EXPECT_TRUE(scene->GetPreviewThread()->isRunning());
}

// Without the external renderer beside the program, Return says which program was looked for and
// where, writes no scene and starts nothing.
TEST_F(RenderWindow, WithoutTheRendererReturnSaysWhichProgramWasLookedForAndWhere)
{
    scene->rendererPath = GetProgramFolderPath() + QStringLiteral("modo_render/modo_cl.exe");
    ASSERT_FALSE(QFileInfo::exists(scene->rendererPath)) << "no renderer is installed beside the tests";
    VeliraTest::RecordingMessageBoxService boxes;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString& said = boxes.shown[0].request.text;
    EXPECT_TRUE(said.contains(QStringLiteral("modo_cl.exe"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QFileInfo(scene->rendererPath).absoluteFilePath())) << said.toStdString();
    EXPECT_FALSE(scene->GetPreviewThread()->isRunning());
    EXPECT_FALSE(scene->GetPreviewThread()->IsLinkOpen());
    EXPECT_TRUE(scene->sceneFilePath.isEmpty()) << "no scene is written for nobody";
}

// The render window's settings show the render settings page in the property dock, whose quality
// choice reaches the running renderer as its preview commands.
TEST_F(RenderWindow, TheSettingsPageSendsAQualityChoiceToTheRenderer)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    QtPreviewThread* thread = scene->GetPreviewThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Logged(RendererLog(), "scene.open"); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->IsStreaming() || !thread->IsLoading(); }, 20000));

    scene->OnRenderProperty();
    ASSERT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageRender));
    auto* page = qobject_cast<RenderPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageRender));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->GetTargetElements(), (std::vector<Element*>{&Library::GetRenderSettings()}));
    const auto& rows = page->GetRegisteredControls();
    ASSERT_GT(rows.size(), 6u);
    auto* quality = dynamic_cast<VLComboBoxT<RenderProperties, int>*>(rows[6]);
    ASSERT_NE(quality, nullptr);
    QComboBox* combo = quality->comboBox;
    ASSERT_EQ(combo->currentIndex(), 0);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Library::GetRenderSettings().renderQuality, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Logged(RendererLog(), "pref.value preview.icCache2 final-extended"); }, 20000));
    EXPECT_TRUE(Logged(RendererLog(), "pref.value preview.lowSamples 32"));
    const QImage shot = Grab(window, QStringLiteral("render_settings_in_dock"));
    EXPECT_GT(DistinctColours(shot, AreaIn(window, page)), 4);
    Library::GetRenderSettings() = RenderProperties();
}

// Settings saved on the page with Landscape chosen open again as they were saved: the landscape
// image keeps its width and height instead of coming back with the portrait's.
TEST_F(RenderWindow, LandscapeSettingsSavedOnThePageOpenAgainAsSaved)
{
    RenderProperties& settings = Library::GetRenderSettings();
    const auto restore = qScopeGuard([&] { settings = RenderProperties(); });
    settings = RenderProperties();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    scene->OnRenderProperty();
    auto* page = qobject_cast<RenderPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageRender));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    const auto& rows = page->GetRegisteredControls();
    ASSERT_GT(rows.size(), 3u);
    auto* orientation = dynamic_cast<VLComboBoxT<RenderProperties, int>*>(rows[1]);
    auto* width = dynamic_cast<VLDoubleSpinboxT<RenderProperties, float>*>(rows[2]);
    auto* height = dynamic_cast<VLDoubleSpinboxT<RenderProperties, float>*>(rows[3]);
    ASSERT_TRUE(orientation != nullptr && width != nullptr && height != nullptr);
    QComboBox* combo = orientation->comboBox;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(combo->currentText(), QStringLiteral("Landscape"));
    ASSERT_EQ(std::make_pair(width->spinBox->value(), height->spinBox->value()), std::make_pair(885.0, 680.0));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("wide")));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    }
    const QString saved = folder.filePath(QStringLiteral("wide.rdp"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    settings = RenderProperties();
    page->SetTargetElements({&settings});
    ASSERT_EQ(combo->currentText(), QStringLiteral("Portrait"));
    VeliraTest::FileDialogAnswer answer(saved);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    EXPECT_GE(answer.answered, 1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Landscape"));
    EXPECT_EQ(std::make_pair(width->spinBox->value(), height->spinBox->value()), std::make_pair(885.0, 680.0))
        << "the size shown is the size saved";
    EXPECT_EQ(std::make_pair(settings.pixelWidth, settings.pixelHeight), std::make_pair(885.0, 680.0));
}

// A size preset whose name holds a bar and a caret (named after its file by an older version),
// chosen on the settings page in a landscape image and saved with the page's save button, opens
// again as saved: the preset row shows it and the orientation and size rows the saved ones. The name
// was written as it was, and reading it back stopped at its bar, kept every later field's old value
// and said nothing.
TEST_F(RenderWindow, SettingsNamedWithABarAndACaretOpenAgainAsSaved)
{
    QTemporaryDir presetFolder;
    ASSERT_TRUE(presetFolder.isValid());
    const QString presetName = QStringLiteral("Poster|A^B");
    {
        QFile preset(presetFolder.filePath(presetName + QStringLiteral(".isp")));
        ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
        preset.write("Version: 1|^^|Width: 500.000000|^^|Height: 700.000000|^^|Unit: 0|^^|");
    }
    WritePathSetting(QStringLiteral("rdpFilePath"), presetFolder.path());
    Library::ReleasePresetCollections();
    Library::LoadRenderPropertyPresets();
    ASSERT_EQ(Library::RenderPresets().size(), 1u);
    ASSERT_EQ(Library::RenderPresets().front()->name, presetName);
    RenderProperties& settings = Library::GetRenderSettings();
    const auto restore = qScopeGuard([&] {
        settings = RenderProperties();
        Library::ReleasePresetCollections();
    });
    settings = RenderProperties();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    scene->OnRenderProperty();
    auto* page = qobject_cast<RenderPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageRender));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    const auto& rows = page->GetRegisteredControls();
    ASSERT_GT(rows.size(), 3u);
    auto* preset = dynamic_cast<VLComboBoxT<RenderProperties, int>*>(rows[0]);
    auto* orientation = dynamic_cast<VLComboBoxT<RenderProperties, int>*>(rows[1]);
    auto* width = dynamic_cast<VLDoubleSpinboxT<RenderProperties, float>*>(rows[2]);
    auto* height = dynamic_cast<VLDoubleSpinboxT<RenderProperties, float>*>(rows[3]);
    ASSERT_TRUE(preset != nullptr && orientation != nullptr && width != nullptr && height != nullptr);
    // Each choice from the combo's list with the keys, as a person picks it.
    const auto choose = [](QComboBox* combo, const QString& text) {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        const int row = combo->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_EQ(combo->currentText(), text);
    };
    ASSERT_NO_FATAL_FAILURE(choose(preset->comboBox, presetName));
    ASSERT_NO_FATAL_FAILURE(choose(orientation->comboBox, QStringLiteral("Landscape")));
    ASSERT_EQ(std::make_pair(width->spinBox->value(), height->spinBox->value()), std::make_pair(700.0, 500.0));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("poster")));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    }
    const QString saved = folder.filePath(QStringLiteral("poster.rdp"));
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("RP_Name: Poster%7CA%5EB|^^|Orientation: 1|^^|"))
        << "the marks that end a field are written escaped";
    settings = RenderProperties();
    page->SetTargetElements({&settings});
    ASSERT_EQ(orientation->comboBox->currentText(), QStringLiteral("Portrait"));
    VeliraTest::FileDialogAnswer answer(saved);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    EXPECT_GE(answer.answered, 1);
    EXPECT_EQ(settings.name, presetName);
    EXPECT_EQ(preset->comboBox->currentText(), presetName);
    EXPECT_EQ(orientation->comboBox->currentText(), QStringLiteral("Landscape"));
    EXPECT_EQ(std::make_pair(width->spinBox->value(), height->spinBox->value()), std::make_pair(700.0, 500.0));
}

// Dropped fabrics and images only redraw and are taken; a file the program does not open is refused.
TEST_F(RenderWindow, FabricAndImageDropsOnlyRedraw)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* file;
        bool taken;
    };
    for (const Case& c : {Case{"cotton.zfab", true}, Case{"look.png", true}, Case{"notes.xyz", false}}) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        if (path.endsWith(QLatin1String(".png"))) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            ASSERT_TRUE(picture.save(path));
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&data);
        drop.setProposedAction(Qt::CopyAction);
        drop.setDropAction(Qt::CopyAction);
        QApplication::sendEvent(scene, &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken);
        EXPECT_EQ(drop.dropAction() == Qt::IgnoreAction, !c.taken);
    }
    EXPECT_TRUE(boxes.shown.empty()) << "nothing was opened";
}

// A project file dropped on the render window that does not open (its content damaged) is refused
// in words and the drop is not taken; a file the program opens is.
TEST_F(RenderWindow, ADroppedFileThatDoesNotOpenIsNotTaken)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString damaged = folder.filePath(QStringLiteral("damaged.zprj"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no project at all, only words");
    }
    EXPECT_FALSE(MainWindowScreen::DropFileOn(widget, damaged)) << "a refused file is no drop taken";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to read the Project file.\nThis is not a project file."));

    // An arrangement point file the program wrote opens: the drop is taken.
    boxes.shown.clear();
    const QString arrangement = folder.filePath(QStringLiteral("points.arr"));
    ASSERT_TRUE(Library::SaveArrangementPoint(arrangement));
    EXPECT_TRUE(MainWindowScreen::DropFileOn(widget, arrangement)) << boxes.shown.size();
}

} // namespace render_window_test
