// Display > Format Background and Display > Viewpoint > 1:1 View as a person uses them: the entries
// clicked in the real menus, the dialogs driven with the mouse and the keys, and what the 3D view
// shows (its background, its camera) checked after each step.
#include "OpenedWindow.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/ModalDialogs.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogFormatBackground.h"
#include "ui/dialogs/DialogInputPanelSize.h"
#include "ui/dialogs/DialogStretchingRatioDisplay.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <functional>

using namespace Velira;

namespace view_dialogs_test {

using VeliraTest::WhenShownLater;

class ViewDialogs : public MainWindowScreen::OpenedWindow
{
protected:
    void SetUp() override
    {
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("OneOnOneView")).clear();
        WritePathSetting(QStringLiteral("LastImageFilePath"), QString());
        ASSERT_NO_FATAL_FAILURE(OpenedWindow::SetUp());
        camera = view->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
    }

    // Clicks the entry of the Display menu, or of its submenu when one is given.
    void ClickDisplayEntry(QAction* entry, QMenu* submenu = nullptr)
    {
        QMenu* display = window->ui.menuDisplay;
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, display);
        QMenu* menu = display;
        if (submenu != nullptr) {
            QTest::mouseClick(display, Qt::LeftButton, Qt::NoModifier,
                              display->actionGeometry(submenu->menuAction()).center());
            ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }));
            menu = submenu;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    }

    QAction* ShowPicture() const { return window->ui.actionShow_Background_Texture; }

    Camera* camera = nullptr;
};

// Opened in solid fill, the colour comes back at 8 bits a channel; the swatch's colour dialog,
// even cancelled, applies the colour; a picture chosen with "..." shows at once with the "Show
// Background Image" switch on; CANCEL puts the solid colour back on top. OK keeps a chosen picture.
TEST_F(ViewDialogs, TheBackgroundShowsEveryChoiceAndCancelPutsTheOpeningOneBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picturePath = folder.filePath(QStringLiteral("sky.png"));
    QImage sky(64, 32, QImage::Format_RGB32);
    sky.fill(QColor(40, 120, 220));
    ASSERT_TRUE(sky.save(picturePath));

    // The picture of the scene off, and its switch with it: the Display menu shows the window's state.
    view->showBackgroundImage = false;
    ShowPicture()->setChecked(false);
    view->clearColor = {0.5f, 0.25f, 0.75f, 1.f};
    bool ran = false;
    WhenShownLater<DialogFormatBackground>(
        [&](DialogFormatBackground& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Format Background"));
            EXPECT_TRUE(dialog.rbColorPalette->isChecked());
            EXPECT_EQ(dialog.openingMode, 1);
            EXPECT_EQ(dialog.colorCount, 1) << "opening applies the colour once";
            EXPECT_FLOAT_EQ(view->clearColor[0], 127.f / 255.f);
            EXPECT_FALSE(dialog.tbPictureTexture->isVisible());
            const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("format-background"));
            EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);

            // One press on the swatch opens the colour dialog; cancelled, it applies the colour anyway.
            auto* swatch = dialog.findChild<VLColorShow*>(QStringLiteral("ColorLabel"));
            ASSERT_NE(swatch, nullptr);
            bool paletteShown = false;
            WhenShownLater<VLColorPalette>([](VLColorPalette& palette) { palette.reject(); }, paletteShown);
            QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
            ASSERT_TRUE(paletteShown);
            EXPECT_EQ(dialog.colorCount, 2);

            // The picture mode shows "..." and keeps the colour until a file is chosen.
            QTest::mouseClick(dialog.rbPictureTexture, Qt::LeftButton);
            EXPECT_TRUE(dialog.tbPictureTexture->isVisible());
            EXPECT_FALSE(swatch->isVisible());
            EXPECT_EQ(view->backgroundTexture, nullptr);
            QImage fileShot;
            MainWindowScreen::AnswerFileDialog(picturePath, QStringLiteral("format-background-file"), fileShot);
            QTest::mouseClick(dialog.tbPictureTexture, Qt::LeftButton);
            ASSERT_NE(view->backgroundTexture, nullptr);
            EXPECT_EQ(QFileInfo(view->backgroundTexture->GetImagePath()).canonicalFilePath(),
                      QFileInfo(picturePath).canonicalFilePath());
            EXPECT_TRUE(ShowPicture()->isChecked());
            EXPECT_TRUE(view->showBackgroundImage);
            EXPECT_EQ(dialog.pictureCount, 1);
            EXPECT_EQ(QDir(ReadPathSetting(QStringLiteral("LastImageFilePath"))).canonicalPath(),
                      QDir(folder.path()).canonicalPath());
            QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        },
        ran);
    ClickDisplayEntry(window->ui.action_Format_Background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(ShowPicture()->isChecked()) << "the solid colour is on top again";
    EXPECT_FALSE(view->showBackgroundImage);
    EXPECT_FLOAT_EQ(view->clearColor[2], 191.f / 255.f);

    // From the solid fill to a picture, OK: the picture stays.
    ran = false;
    WhenShownLater<DialogFormatBackground>(
        [&](DialogFormatBackground& dialog) {
            QTest::mouseClick(dialog.rbPictureTexture, Qt::LeftButton);
            EXPECT_TRUE(ShowPicture()->isChecked()) << "the picture of the scene is shown again";
            QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
        },
        ran);
    ClickDisplayEntry(window->ui.action_Format_Background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(ShowPicture()->isChecked());
    EXPECT_TRUE(view->showBackgroundImage);
    EXPECT_NE(view->backgroundTexture, nullptr);
}

// A text file named as a picture chosen with "..." is refused in one box with the loaders' reason,
// and the background keeps what it showed.
TEST_F(ViewDialogs, ATextFileChosenAsTheBackgroundPictureIsTold)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString words = folder.filePath(QStringLiteral("notes.png"));
    {
        QFile file(words);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some words\n");
    }
    VeliraTest::RecordingMessageBoxService boxes;
    const Texture* before = view->backgroundTexture;
    bool ran = false;
    WhenShownLater<DialogFormatBackground>(
        [&](DialogFormatBackground& dialog) {
            QTest::mouseClick(dialog.rbPictureTexture, Qt::LeftButton);
            boxes.shown.clear();
            QImage fileShot;
            MainWindowScreen::AnswerFileDialog(words, QStringLiteral("format-background-words"), fileShot);
            QTest::mouseClick(dialog.tbPictureTexture, Qt::LeftButton);
            EXPECT_FALSE(fileShot.isNull()) << "the button asked for a picture";
            // Checked without leaving early: the dialog is closed below whatever was told.
            EXPECT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(!boxes.shown.empty() && boxes.shown[0].request.text.startsWith(UnsupportedImageText(words)))
                << (boxes.shown.empty() ? std::string() : boxes.shown[0].request.text.toStdString());
            EXPECT_EQ(view->backgroundTexture, before) << "the background keeps what it showed";
            EXPECT_EQ(dialog.pictureCount, 0);
            QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        },
        ran);
    ClickDisplayEntry(window->ui.action_Format_Background);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
}

// 1:1 View: the camera turns to the real-scale projection and takes its pixels per inch from the
// screen size typed in the box (a size under 100 mm is refused, Return applies and keeps the box);
// CANCEL leaves the view again. OK stores the size, which the next box shows; the box opened from
// the view's own button puts everything back on CANCEL.
TEST_F(ViewDialogs, TheOneToOneViewTakesTheScreenSizeTyped)
{
    const QRect area = window->screen()->availableGeometry();
    const float pixels = static_cast<float>(area.width());
    const auto type = [](QDoubleSpinBox* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
        QTest::keyClick(field, Qt::Key_Return);
    };
    QMenu* viewpoint = window->ui.menu_Display_Viewpoint;
    QAction* oneToOne = window->ui.action1_1_Screen;
    // The overlay panels come with the program's first tick, which a test window does not run.
    QtView3D* scene = window->view3DWidget->GetScene();
    if (scene->exitOneOnOnePanel == nullptr)
        window->CreateView3DIconPanels();
    ASSERT_NE(scene->exitOneOnOnePanel, nullptr);
    ASSERT_NE(scene->exitOneOnOnePanel->GetHeadIcon(), nullptr);
    EXPECT_FALSE(scene->exitOneOnOnePanel->GetHeadIcon()->isVisible()) << "hidden outside the view";

    bool ran = false;
    WhenShownLater<DialogInputPanelSize>(
        [&](DialogInputPanelSize& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("1:1 View"));
            EXPECT_EQ(camera->projectionMode, Camera::OrthographicWidth);
            EXPECT_EQ(camera->keepExtent, 0);
            EXPECT_EQ(dialog.widthLabel->text(), Library::GetUnitSuffix());
            type(dialog.widthSpinBox, "99");
            EXPECT_DOUBLE_EQ(dialog.widthSpinBox->value(), dialog.width) << "too small for a screen";
            type(dialog.widthSpinBox, "400");
            EXPECT_TRUE(dialog.isVisible()) << "Return only ends the edit";
            EXPECT_FLOAT_EQ(dialog.width, 400.f);
            EXPECT_NEAR(camera->screenDpi, pixels / (400.f / 25.4f), 1e-3f);
            const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("one-to-one-size"));
            EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        },
        ran);
    ClickDisplayEntry(oneToOne, viewpoint);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(oneToOne->isChecked());
    EXPECT_EQ(camera->projectionMode, Camera::Perspective);
    EXPECT_FALSE(DialogInputPanelSize::HasStoredPanelSize());

    ran = false;
    WhenShownLater<DialogInputPanelSize>(
        [&](DialogInputPanelSize& dialog) {
            type(dialog.heightSpinBox, "250");
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        ran);
    ClickDisplayEntry(oneToOne, viewpoint);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(oneToOne->isChecked());
    EXPECT_EQ(camera->projectionMode, Camera::OrthographicWidth);
    ASSERT_TRUE(DialogInputPanelSize::HasStoredPanelSize());
    const float heightDpi = static_cast<float>(area.height()) / (250.f / 25.4f);
    EXPECT_NEAR(camera->screenDpi, heightDpi, 1e-3f) << "the height, edited last, decides";
    EXPECT_FALSE(window->ui.actionZoom_to_Selected->isEnabled()) << "zooming is off in the view";
    BaseIcon* exitIcon = scene->exitOneOnOnePanel->GetHeadIcon();
    ASSERT_NE(exitIcon, nullptr);
    EXPECT_TRUE(exitIcon->isVisible()) << "the view's own exit button shows";

    // The view's own button opens the box with the stored size. CANCEL after edits of both sizes
    // puts the view back as it was before the box opened: not as the first edit left it, nor as the
    // field that loses the focus while the box closes would give it.
    QAction* settings = window->findChild<QAction*>(QStringLiteral("Open_OneOnOne"));
    ASSERT_NE(settings, nullptr);
    ran = false;
    WhenShownLater<DialogInputPanelSize>(
        [&](DialogInputPanelSize& dialog) {
            EXPECT_DOUBLE_EQ(dialog.heightSpinBox->value(), 250.);
            type(dialog.heightSpinBox, "200");
            EXPECT_NEAR(camera->screenDpi, static_cast<float>(area.height()) / (200.f / 25.4f), 1e-3f);
            type(dialog.widthSpinBox, "300");
            EXPECT_NEAR(camera->screenDpi, pixels / (300.f / 25.4f), 1e-3f);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_DOUBLE_EQ(dialog.widthSpinBox->value(), dialog.width);
            EXPECT_DOUBLE_EQ(dialog.heightSpinBox->value(), 250.);
        },
        ran);
    settings->trigger();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(oneToOne->isChecked()) << "only the size change is undone";
    EXPECT_NEAR(camera->screenDpi, heightDpi, 1e-3f) << "the resolution from before the box opened";

    // The exit button leaves the view.
    QAction* exit = window->findChild<QAction*>(QStringLiteral("Exit_OneOnOneMode"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_FALSE(oneToOne->isChecked());
    EXPECT_FALSE(exitIcon->isVisible());
    EXPECT_EQ(camera->projectionMode, Camera::Perspective);
    EXPECT_TRUE(window->ui.actionZoom_to_Selected->isEnabled());
}

// Preferences > "Stress/Strain Map Properties": the panel shows the settings as they are, the
// stress range in the chosen unit (kept in kPa), keeps each range ordered by putting the edited end
// one unit or one percent past the other, counts the directions as they are ticked, and a map type
// click without a garment to show it on leaves the type as it was. The entry shows and hides it.
TEST_F(ViewDialogs, TheMapPanelShowsAndKeepsTheRangesInTheirUnits)
{
    StressMapSettings& settings = StressMapSettings::Current();
    const StressMapSettings defaults = settings;
    QMenu* preferences = window->ui.menuPreferences;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, preferences);
    QTest::mouseClick(preferences, Qt::LeftButton, Qt::NoModifier,
                      preferences->actionGeometry(window->ui.actionStretching_Ratio_Display_Option).center());
    auto* panel = window->findChild<DialogStretchingRatioDisplay*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Stress/Strain Map Properties"));
    EXPECT_TRUE(panel->radioButtonFit->isChecked());
    EXPECT_EQ(panel->doubleSpinBoxMin->text(), QStringLiteral("100.00 %"));
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("120.00 %"));
    EXPECT_TRUE(panel->radioButton_kPa->isChecked());
    EXPECT_TRUE(panel->checkBoxWeftStretching->isChecked() && panel->checkBoxWarpStretching->isChecked() &&
                panel->checkBoxShearing->isChecked());
    const QImage shot = WidgetShots::Grab(panel, QStringLiteral("map-panel"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 10);

    const auto enter = [](QDoubleSpinBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
        QTest::keyClick(box, Qt::Key_Return);
    };
    // A maximum at the minimum goes one percent above it.
    enter(panel->doubleSpinBoxMax, "100");
    EXPECT_FLOAT_EQ(settings.strainMaximum, settings.strainMinimum + 0.01f);
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("101.00 %"));

    // No garment: a type click changes nothing.
    QTest::mouseClick(panel->radioButtonStrain, Qt::LeftButton);
    EXPECT_EQ(settings.mapKind, 2);
    EXPECT_TRUE(panel->radioButtonFit->isChecked());

    // The stress map (as the display-mode switch sets it) in gf/cm2 and mmHg, stored in kPa.
    settings.mapKind = 0;
    panel->UpdateControls();
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("100.00 kPa"));
    QTest::mouseClick(panel->radioButton_gfcm2, Qt::LeftButton);
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("1020.41 gf/cm2"));
    enter(panel->doubleSpinBoxMin, "500");
    EXPECT_NEAR(settings.stressMinimum, 49.f, 1e-4f);
    enter(panel->doubleSpinBoxMin, "1020.41");
    EXPECT_FLOAT_EQ(settings.stressMinimum, 99.f);
    EXPECT_EQ(panel->doubleSpinBoxMin->text(), QStringLiteral("1010.20 gf/cm2"));
    QTest::mouseClick(panel->radioButton_mmHg, Qt::LeftButton);
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("751.02 mmHg"));
    EXPECT_FLOAT_EQ(settings.stressMaximum, 100.f);
    // A unit code that no control gives is mmHg wherever a stress shows: the panel's boxes and its
    // unit, the 3D window's legend and the label at the pick.
    settings.pressureUnit = 7;
    panel->UpdateControls();
    EXPECT_TRUE(panel->radioButton_mmHg->isChecked());
    EXPECT_EQ(panel->doubleSpinBoxMax->text(), QStringLiteral("751.02 mmHg"));
    EXPECT_EQ(View3DBase::MapLegendLabels(0)[0], QStringLiteral("751.02 mmHg"));
    EXPECT_EQ(settings.MapLabel(100.f), QStringLiteral("751.02 mmHg"));

    // On the box itself, not the empty width beside its caption.
    QTest::mouseClick(panel->checkBoxShearing, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, panel->checkBoxShearing->height() / 2));
    EXPECT_FALSE(settings.bias);
    EXPECT_TRUE(settings.weft && settings.warp);

    // The entry hides the panel again, and the menu's mark follows it.
    window->ui.actionStretching_Ratio_Display_Option->trigger();
    EXPECT_FALSE(panel->isVisible());
    settings = defaults;
}

} // namespace view_dialogs_test
