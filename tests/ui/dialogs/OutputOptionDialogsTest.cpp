// The small option dialogs of the output commands as a person uses them: the animation save
// choice, the turntable page's size, navigation and transparency with its settings store and the
// 3D window's output frame, and the outside renderer's size tables, path checks and stored options.
#include "ui/dialogs/DialogHQRender.h"
#include "ui/dialogs/DialogSaveHtml.h"
#include "ui/dialogs/SaveOption.h"

#include "engine/core/VersionInfo.h"
#include "engine/view/View3DBase.h"
#include "support/NamingDialog.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

QStringList ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    QStringList texts;
    for (const auto& shown : boxes.shown)
        texts << shown.request.text;
    return texts;
}

void ChooseEntry(QComboBox* combo, int index)
{
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Clicks a check box or radio button on its indicator (a click in the empty part of a wide one
// misses it).
void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Types over the field and finishes the entry with Return.
void TypeAndLeave(QWidget* field, const QString& text)
{
    field->setFocus();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        box->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Runs the dialog modally and lets the script act on it once it is up; returns exec's answer.
template <typename Dialog, typename Script>
int RunModal(Dialog& dialog, Script script)
{
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        script();
    });
    return dialog.exec();
}

} // namespace

// Every opening starts on "Entire Region"; OK answers with the choice, the title bar's close
// button rejects.
TEST(SaveOption, EntireRegionFirstAndTheCloseButtonRejects)
{
    {
        SaveOption option;
        EXPECT_EQ(option.windowTitle(), QStringLiteral("Animation Save"));
        EXPECT_TRUE(option.windowFlags() & Qt::FramelessWindowHint);
        const int answer = RunModal(option, [&] {
            EXPECT_TRUE(option.IsEntireRegion());
            ClickIndicator(option.PlayRegion);
            const QImage shot = WidgetShots::Grab(&option, QStringLiteral("animation-save-option"));
            EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 4);
            QTest::mouseClick(option.okButton, Qt::LeftButton);
        });
        EXPECT_EQ(answer, QDialog::Accepted);
        EXPECT_FALSE(option.IsEntireRegion());
    }
    SaveOption again;
    const int answer = RunModal(again, [&] {
        EXPECT_TRUE(again.IsEntireRegion()) << "nothing is kept from the last opening";
        auto* close = again.titleBar->findChild<QToolButton*>(QStringLiteral("CloseButton"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(answer, QDialog::Rejected);
}

namespace {

QSettings HtmlStore()
{
    return DialogSaveHtml::SettingsStore();
}

} // namespace

// First opening, typed sizes (refused below 10, Current selected, boxes independent), the size
// list's entries, SAVE storing and reopening, RESET storing at once.
TEST(DialogSaveHtml, SizesNavigationAndTheStore)
{
    HtmlStore().clear();
    VeliraTest::RecordingMessageBoxService boxes;
    const QSize current(812, 533);
    {
        DialogSaveHtml dialog(nullptr, current);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Turntable For Web"));
        EXPECT_EQ(dialog.windowSizeComboBox->currentText(), QStringLiteral("Current"));
        EXPECT_EQ(dialog.widthSpinBox->value(), 812.0);
        EXPECT_EQ(dialog.heightSpinBox->value(), 533.0);
        EXPECT_EQ(dialog.navigationTypeComboBox->currentText(), QStringLiteral("Horizontal & Vertical (720\")"));
        EXPECT_EQ(dialog.navigation, 1);
        EXPECT_FALSE(dialog.IsTransparent());

        // Presets fill the boxes; "Custom" with nothing stored is the current size.
        const struct
        {
            int index;
            QSize size;
        } presets[] = {{1, {1920, 1080}}, {5, {720, 576}}, {3, {640, 480}}, {6, current}, {2, {1280, 720}}};
        for (const auto& preset : presets) {
            SCOPED_TRACE(preset.index);
            ChooseEntry(dialog.windowSizeComboBox, preset.index);
            EXPECT_EQ(dialog.width, preset.size.width());
            EXPECT_EQ(dialog.height, preset.size.height());
            EXPECT_EQ(dialog.heightSpinBox->value(), preset.size.height());
        }

        // Leaving a box unchanged changes nothing, the list's selection included.
        TypeAndLeave(dialog.widthSpinBox, QStringLiteral("1280"));
        EXPECT_EQ(dialog.windowSizeComboBox->currentIndex(), 2);
        // Too small: the message, the box goes back, the list shows "Current".
        TypeAndLeave(dialog.widthSpinBox, QStringLiteral("5"));
        EXPECT_EQ(ShownTexts(boxes), QStringList{QStringLiteral("Insert a value higher than 10.")});
        EXPECT_EQ(dialog.widthSpinBox->value(), 1280.0);
        EXPECT_EQ(dialog.windowSizeComboBox->currentText(), QStringLiteral("Current"));
        // Exactly 10 is taken; the height stays.
        TypeAndLeave(dialog.widthSpinBox, QStringLiteral("10"));
        EXPECT_EQ(dialog.width, 10.0);
        EXPECT_EQ(dialog.height, 720.0);
        TypeAndLeave(dialog.heightSpinBox, QStringLiteral("300"));
        EXPECT_EQ(dialog.width, 10.0);
        EXPECT_EQ(dialog.height, 300.0);
        EXPECT_EQ(boxes.shown.size(), 1u);

        ChooseEntry(dialog.navigationTypeComboBox, 0);
        EXPECT_EQ(dialog.navigation, 0);
        ClickIndicator(dialog.transparentCheckBox);
        ChooseEntry(dialog.windowSizeComboBox, 1);
        TypeAndLeave(dialog.widthSpinBox, QStringLiteral("800"));
        const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("turntable-for-web"));
        EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&dialog, dialog.okButton)), 2);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QSettings store = HtmlStore();
    EXPECT_EQ(store.value(QStringLiteral("size/sizePreset")).toInt(), 7);
    EXPECT_EQ(store.value(QStringLiteral("size/width")).toDouble(), 800.0);
    EXPECT_EQ(store.value(QStringLiteral("size/height")).toDouble(), 1080.0);
    EXPECT_EQ(store.value(QStringLiteral("navigator/navigator_value")).toInt(), 0);
    EXPECT_TRUE(store.value(QStringLiteral("option/transparent")).toBool());

    // A stored preset is selected without its size being applied.
    store.setValue(QStringLiteral("size/sizePreset"), 1);
    store.sync();
    {
        DialogSaveHtml dialog(nullptr, current);
        EXPECT_EQ(dialog.windowSizeComboBox->currentIndex(), 1);
        EXPECT_EQ(dialog.widthSpinBox->value(), 800.0);
        EXPECT_EQ(dialog.width, 800.0);
        EXPECT_EQ(dialog.navigation, 0);
        EXPECT_TRUE(dialog.IsTransparent());
        // "Custom" takes the stored size.
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ChooseEntry(dialog.windowSizeComboBox, 6);
        EXPECT_EQ(dialog.width, 800.0);
        EXPECT_EQ(dialog.height, 1080.0);
        // RESET stores the defaults at once; CANCEL afterwards keeps them.
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_EQ(dialog.windowSizeComboBox->currentIndex(), 7);
        EXPECT_EQ(dialog.width, 812.0);
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("size/width")).toDouble(), 812.0);
    EXPECT_EQ(store.value(QStringLiteral("navigator/navigator_value")).toInt(), 1);
    EXPECT_FALSE(store.value(QStringLiteral("option/transparent")).toBool());
}

// A stored size entry that the list does not have reopens on "Current" with the boxes filled.
TEST(DialogSaveHtml, AStoredSizeEntryOutsideTheListKeepsCurrent)
{
    const QSize current(812, 533);
    for (const QVariant& stored : {QVariant(8), QVariant(-1), QVariant(99), QVariant(QStringLiteral("two"))}) {
        SCOPED_TRACE(stored.toString().toStdString());
        HtmlStore().clear();
        HtmlStore().setValue(QStringLiteral("size/sizePreset"), stored);
        DialogSaveHtml dialog(nullptr, current);
        EXPECT_EQ(dialog.windowSizeComboBox->currentIndex(), 7);
        EXPECT_EQ(dialog.windowSizeComboBox->currentText(), QStringLiteral("Current"));
        EXPECT_EQ(dialog.widthSpinBox->value(), 812.0);
        EXPECT_EQ(dialog.height, 533.0);
    }
    HtmlStore().clear();
}

// On the main window the accepted sizes become the 3D window's output frame; "Full Screen" is the
// screen's free area, limited by the boxes' range.
TEST(DialogSaveHtml, ShowsTheSizeAsTheOutputFrame)
{
    HtmlStore().clear();
    VeliraTest::PatternWindow window;
    View3DBase* view = window.mainWindow.GetView3D();
    ASSERT_NE(view, nullptr);
    view->fixedViewWidth = 0.f;
    view->fixedViewHeight = 0.f;
    DialogSaveHtml dialog(&window.mainWindow, QSize(640, 400));
    EXPECT_EQ(view->fixedViewWidth, 640.f) << "shown at construction";
    EXPECT_EQ(view->fixedViewHeight, 400.f);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ChooseEntry(dialog.windowSizeComboBox, 4);
    EXPECT_EQ(view->fixedViewWidth, 720.f);
    EXPECT_EQ(view->fixedViewHeight, 480.f);
    TypeAndLeave(dialog.heightSpinBox, QStringLiteral("333"));
    EXPECT_EQ(view->fixedViewHeight, 333.f);
    ChooseEntry(dialog.windowSizeComboBox, 0);
    const QRect area = window.mainWindow.screen()->availableGeometry();
    EXPECT_EQ(dialog.width, std::min(area.width(), 9999));
    EXPECT_EQ(dialog.height, std::min(area.height(), 9999));
    EXPECT_EQ(view->fixedViewWidth, static_cast<float>(dialog.width));
}

// The size table by aspect row and level, the orientation rule, and typed sizes left as typed.
TEST(DialogHQRender, SizeTableOrientationAndTypedSizes)
{
    DialogHQRender::SettingsStore().clear();
    const struct
    {
        int aspect, level;
        QSize size;
    } table[] = {{0, 0, {640, 480}},  {1, 0, {720, 429}},    {6, 2, {2048, 2048}}, {13, 1, {1828, 1332}},
                 {14, 0, {512, 389}}, {-1, 2, {2048, 1556}}, {7, 5, {4096, 3003}}, {12, 1, {1536, 921}}};
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.aspect << " " << row.level);
        EXPECT_EQ(DialogHQRender::PresetSize(row.aspect, row.level), row.size);
    }
    const DialogHQRender::SceneFiles manikin = DialogHQRender::SceneFilesFor(1, 1);
    EXPECT_EQ(manikin.scene, QStringLiteral("light_manikin.ocs"));
    EXPECT_EQ(manikin.model, QStringLiteral("light_avatar.obj"));
    EXPECT_EQ(manikin.backdrop, QStringLiteral("illumination.obj"));
    EXPECT_EQ(DialogHQRender::SceneFilesFor(7, 9).scene, QStringLiteral("empty.ocs"));
    EXPECT_EQ(DialogHQRender::SceneFilesFor(7, 9).backdrop, QString());

    DialogHQRender dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ChooseEntry(dialog.aspectComboBox, 1);
    ChooseEntry(dialog.orientationComboBox, 1);
    EXPECT_EQ(dialog.widthEdit->text(), QStringLiteral("429"));
    EXPECT_EQ(dialog.heightEdit->text(), QStringLiteral("720"));
    ChooseEntry(dialog.aspectComboBox, 6);
    ChooseEntry(dialog.resolutionComboBox, 2);
    EXPECT_EQ(dialog.width, 2048u);
    EXPECT_EQ(dialog.height, 2048u);
    ChooseEntry(dialog.orientationComboBox, 0);
    TypeAndLeave(dialog.widthEdit, QStringLiteral("800"));
    TypeAndLeave(dialog.heightEdit, QStringLiteral("1200.7"));
    EXPECT_EQ(dialog.width, 800u);
    EXPECT_EQ(dialog.height, 1200u) << "typed sizes are not turned to the orientation";
    ChooseEntry(dialog.orientationComboBox, 1);
    ChooseEntry(dialog.orientationComboBox, 0);
    EXPECT_EQ(dialog.width, 1200u);
    EXPECT_EQ(dialog.height, 800u);
}

// Start checks the executable's suffix case-sensitively and needs an output path; only then are
// the options stored and the scene files chosen. The output chooser appends ".png".
TEST(DialogHQRender, StartChecksThePathsAndStoresTheOptions)
{
    DialogHQRender::SettingsStore().clear();
    VeliraTest::RecordingMessageBoxService boxes;
    DialogHQRender dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QString invalid = QStringLiteral("Invalid HQRender Executable path");
    const QString noOutput = QStringLiteral("No output image path specified. Please specify the output image path.");

    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_EQ(ShownTexts(boxes), (QStringList{invalid, noOutput}));
    boxes.shown.clear();
    TypeAndLeave(dialog.exePathEdit, QStringLiteral("/opt/hq/HQRENDER.EXE"));
    TypeAndLeave(dialog.outPathEdit, QStringLiteral("/tmp/out.png"));
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_EQ(ShownTexts(boxes), QStringList{invalid});
    EXPECT_FALSE(DialogHQRender::SettingsStore().contains(QStringLiteral("HQRenderAspect")));
    boxes.shown.clear();
    TypeAndLeave(dialog.exePathEdit, QStringLiteral("/opt/hq/hqrender.exe"));
    dialog.outPathEdit->clear();
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_EQ(ShownTexts(boxes), QStringList{noOutput});
    boxes.shown.clear();

    // The output chooser: a name without the suffix gets ".png", and its start place is kept.
    QTemporaryDir folder;
    {
        VeliraTest::NamingDialog naming(folder.filePath(QStringLiteral("render")));
        QTest::mouseClick(dialog.outButton, Qt::LeftButton);
        ASSERT_EQ(naming.requests.size(), 1u);
        EXPECT_EQ(naming.requests[0].caption, QStringLiteral("Specify Output Image"));
        EXPECT_EQ(naming.requests[0].filter, QStringLiteral("PNG File (*.png)"));
    }
    EXPECT_EQ(dialog.outPathEdit->text(), folder.filePath(QStringLiteral("render.png")));
    EXPECT_EQ(DialogHQRender::SettingsStore().value(QStringLiteral("CurrentHQRenderOutFilePath")).toString(),
              folder.filePath(QStringLiteral("render.png")));

    ChooseEntry(dialog.aspectComboBox, 3);
    ChooseEntry(dialog.sceneComboBox, 1);
    ChooseEntry(dialog.backgroundComboBox, 0);
    ClickIndicator(dialog.exitCheckBox);
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    QSettings store = DialogHQRender::SettingsStore();
    EXPECT_EQ(store.value(QStringLiteral("HQRenderAspect")).toInt(), 3);
    EXPECT_EQ(store.value(QStringLiteral("HQRenderWidthValue")).toString(), QStringLiteral("490"));
    EXPECT_EQ(store.value(QStringLiteral("HQRenderHeightValue")).toString(), QStringLiteral("270"));
    EXPECT_EQ(store.value(QStringLiteral("HQRenderMetarial")).toInt(), 1);
    EXPECT_TRUE(store.value(QStringLiteral("HQRenderExit")).toBool());
    EXPECT_EQ(dialog.chosenFiles.scene, QStringLiteral("bg_light_manikin.ocs"));
    EXPECT_EQ(dialog.chosenFiles.backdrop, QStringLiteral("background.obj"));
}

// The snapshot choice is stored as 0 or 1 when accepted, and not when cancelled.
TEST(DialogSnapshot, StoresTheChoiceOnOk)
{
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Dialog"));
    store.remove(QStringLiteral("Snapshot"));
    DialogSnapshot dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ClickIndicator(dialog.secondChoice);
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    store.sync();
    EXPECT_FALSE(store.contains(QStringLiteral("Snapshot/type")));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("Snapshot/type")).toInt(), 1);
    dialog.show();
    ClickIndicator(dialog.firstChoice);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("Snapshot/type")).toInt(), 0);
}
