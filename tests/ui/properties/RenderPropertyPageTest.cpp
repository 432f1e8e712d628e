// The render settings page as a person uses it, against a main frame that records what the render
// window is told: orientation, unit, resolution and size rows keeping the pixel size in line, a
// typed size making the "Custom" preset current and writing it, the quality choice sending its
// group of renderer commands with one preview wake-up, a dragged quality slider as one undo step,
// and a settings file saved with Save and loaded with Open.
#include "support/FileDialogAnswer.h"
#include "support/NamingDialog.h"
#include "support/WidgetShots.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/RenderPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace RenderPropertyPageTestDetail {

using RenderSettings = RenderProperties;

// The rows in the order the page registers them.
enum RenderRow
{
    // Control() uses each of these values as an index into GetRegisteredControls(), so a row the
    // page gains or moves has to gain or move at the same place here. SetUp compares
    // RenderRowCount with the number of registered controls, which catches a missing row but not
    // two rows that changed places.
    RenderPreset,
    RenderOrientation,
    RenderWidth,
    RenderHeight,
    RenderUnit,
    RenderResolution,
    RenderRenderQuality,
    RenderQuality,
    RenderAntialiasing,
    RenderGIBounce,
    RenderMCRays,
    RenderICRays,
    RenderSecondaryCache,
    RenderRowCount
};

// What the render window is told through the main frame.
struct RenderWindowFrame : MainFrameBase
{
    // Keeps the commands in sending order with their closing newline, because the tests compare
    // the complete bytes.
    void SendRendererCommand(const QByteArray& command) override { commands.push_back(command); }
    void ResumeRendererPreview() override
    {
        // The render window wakes its preview only while no group of changes is being made.
        if (!RenderSettingsApplying)
            ++wakeUps;
    }
    // The sizes recorded here are in pixels whatever unit the page shows: 10 inches at 72 ppi
    // arrive as 720.
    void SetRenderImageSize(double width, double height) override { sizes.emplace_back(width, height); }
    std::vector<QByteArray> commands;
    std::vector<std::pair<double, double>> sizes;
    int wakeUps = 0;
    // Declared last, so the recording members already exist when this object receives the frame,
    // and it is destroyed before they are.
    ScopedService<MainFrameBase> slot{this};
};

// Runs the page against the library's own render settings, not a copy, so both SetUp and TearDown
// put these back to default values. Each test then compares the settings, the texts on the page,
// the calls recorded by the frame and the undo position.
class RenderPropertyPage : public ::testing::Test
{
protected:
    // The order matters: the preset files exist before the library loads them, the presets are
    // loaded before the page is built, and the recorders are cleared after the page has been shown
    // and bound.
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(presets.isValid());
        // A4 gets its size explicitly, 595 by 842, while the second preset keeps the default
        // values of a new settings object. The tests can therefore tell by the size which of the
        // two was applied.
        RenderSettings a4;
        a4.name = QStringLiteral("A4");
        a4.width = 595.f;
        a4.height = 842.f;
        RenderSettings custom;
        ASSERT_TRUE(a4.SaveImageSizePreset(presets.filePath(QStringLiteral("A4.isp"))));
        ASSERT_TRUE(custom.SaveImageSizePreset(presets.filePath(QStringLiteral("Custom.isp"))));
        // The preset folder is redirected before the load. The check for exactly two presets below
        // then shows that the list holds the files written above and nothing left from an earlier
        // load.
        WritePathSetting(QStringLiteral("rdpFilePath"), presets.path());
        Library::ReleasePresetCollections();
        Library::LoadRenderPropertyPresets();
        ASSERT_EQ(Library::RenderPresets().size(), 2u);
        // The positions are looked up by name, so the tests do not depend on the order in which
        // the files were loaded. They serve both as combo rows and as indexes into
        // RenderPresets().
        a4Index = Library::FindRenderPropertiesIndex(QStringLiteral("A4"));
        customIndex = Library::FindRenderPropertiesIndex(QStringLiteral("Custom"));
        ASSERT_GE(a4Index, 0);
        ASSERT_GE(customIndex, 0);

        current() = RenderSettings();
        // The window owns the page as its central widget and deletes it, so the raw pointer must
        // not be deleted here.
        page = new RenderPropertyWidget(&window, &window);
        window.setCentralWidget(page);
        ShowActive(window, QSize(320, 560));
        page->SetTargetElements({&current()});
        ASSERT_EQ(page->GetRegisteredControls().size(), std::size_t(RenderRowCount));
        // Showing and binding the page may already have told the frame something. Clearing the
        // recorders now, and taking the undo position last, makes the tests count from their own
        // first action.
        frame.commands.clear();
        frame.sizes.clear();
        frame.wakeUps = 0;
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // The undo stack, the presets and the settings are shared beyond this fixture, so what a
        // test left in them is removed before the next one starts.
        editor->RemoveGarmentUndoRecords();
        Library::ReleasePresetCollections();
        current() = RenderSettings();
    }

    // Returns a reference, so assigning to it overwrites the bound object in place. The tests call
    // SetTargetElements() again after such a direct write to have the page show the new values.
    static RenderSettings& current() { return Library::GetRenderSettings(); }
    // This is a distance on the undo stack, not a count of the edits made: an undo lowers it
    // again.
    int Steps() const { return UndoStackPosition(*editor) - start; }
    template <typename C>
    C* Control(RenderRow row) const
    {
        // The type asked for must be exactly the control template the page uses for that row,
        // value type included. A mismatch is reported with the row number.
        auto* control = dynamic_cast<C*>(page->GetRegisteredControls()[std::size_t(row)]);
        EXPECT_NE(control, nullptr) << "row " << row;
        return control;
    }
    QComboBox* Choice(RenderRow row) const { return Control<VLComboBoxT<RenderSettings, int>>(row)->comboBox; }
    QDoubleSpinBox* Size(RenderRow row) const { return Control<VLDoubleSpinboxT<RenderSettings, float>>(row)->spinBox; }
    // Fits the width and height rows, the ones held by a float spin box. Their caption changes
    // with the unit.
    QLabel* Caption(RenderRow row) const { return Control<VLDoubleSpinboxT<RenderSettings, float>>(row)->label; }
    QSpinBox* Ppi() const { return Control<VLSpinboxT<RenderSettings, int>>(RenderResolution)->spinBox; }
    VLSpinSliderT<RenderSettings, int>* QualityRow() const
    {
        return Control<VLSpinSliderT<RenderSettings, int>>(RenderQuality);
    }
    // The Render Quality section opened by its caption row's arrow.
    void OpenQualitySection()
    {
        // The arrow belongs to the property item around the combo, not to the combo itself, so the
        // parents are climbed until a VLPropertyItem is met. Reaching the top without one ends the
        // loop with null, which the assertion reports.
        QWidget* up = Control<VLComboBoxT<RenderSettings, int>>(RenderRenderQuality);
        while (up != nullptr && qobject_cast<VLPropertyItem*>(up) == nullptr)
            up = up->parentWidget();
        auto* row = qobject_cast<VLPropertyItem*>(up);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row->ui.lbClose, Qt::LeftButton);
        // The drag test needs a slider that is on screen, so the helper returns only once the row
        // has become visible or the wait has failed.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QualityRow()->isVisible(); }));
    }
    std::pair<double, double> LastSize() const
    {
        // With nothing recorded, back() on the empty vector would be undefined. The pair of -1
        // matches no real size, so a comparison fails with readable numbers instead.
        return frame.sizes.empty() ? std::pair<double, double>{-1, -1} : frame.sizes.back();
    }

    // Members are destroyed in reverse order, so the window and the page inside it go first, while
    // the preset folder and this frame still exist.
    RenderWindowFrame frame;
    PatternEditor* editor = nullptr;
    QTemporaryDir presets;
    QMainWindow window;
    RenderPropertyWidget* page = nullptr;
    int a4Index = -1;
    int customIndex = -1;
    int start = 0;
};

} // namespace RenderPropertyPageTestDetail

using namespace RenderPropertyPageTestDetail;

TEST_F(RenderPropertyPage, NewSettingsShowTheirValuesAndAnEmptyListHidesThePage)
{
    // These are the values of a default-constructed settings object. Other tests rely on them too:
    // the orientation test starts from 680 by 885, and the drag test expects undo to return to
    // quality 50.
    EXPECT_EQ(Choice(RenderPreset)->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(Choice(RenderOrientation)->currentText(), QStringLiteral("Portrait"));
    EXPECT_EQ(Size(RenderWidth)->text(), QStringLiteral("680.00"));
    EXPECT_EQ(Size(RenderHeight)->text(), QStringLiteral("885.00"));
    EXPECT_EQ(Caption(RenderWidth)->text(), QStringLiteral("Width (Pixels)"));
    EXPECT_EQ(Choice(RenderUnit)->currentText(), QStringLiteral("Pixels"));
    EXPECT_EQ(Ppi()->value(), 72);
    EXPECT_EQ(Choice(RenderRenderQuality)->currentText(), QStringLiteral("Draft Quality"));
    EXPECT_EQ(QualityRow()->spinBox->value(), 50);
    EXPECT_EQ(QualityRow()->hSlider->pageStep(), 5);
    EXPECT_EQ(Choice(RenderMCRays)->count(), 4);
    EXPECT_FALSE(QualityRow()->isVisible()) << "the Render Quality section starts closed";
    EXPECT_TRUE(Size(RenderHeight)->isVisible()) << "the Image Size section starts open";

    const QImage shot = Grab(page, QStringLiteral("render-settings-page"));
    ASSERT_EQ(shot.size(), page->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(page, Size(RenderWidth))), 2);
    EXPECT_GT(DistinctColours(shot, AreaIn(page, Choice(RenderRenderQuality))), 2);

    // An empty list hides the page and a later binding shows it again. The unit is written
    // straight into the settings in between, so the new caption proves that binding reads the unit
    // afresh.
    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible());
    current().unit = 3;
    page->SetTargetElements({&current()});
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(Caption(RenderHeight)->text(), QStringLiteral("Height (Centimeters)"));
}

TEST_F(RenderPropertyPage, TheOrientationExchangesTheSizeShownAndStored)
{
    ChooseComboItem(Choice(RenderOrientation), 1);
    EXPECT_EQ(Size(RenderWidth)->text(), QStringLiteral("885.00"));
    EXPECT_EQ(Size(RenderHeight)->text(), QStringLiteral("680.00"));
    EXPECT_EQ(current().orientation, 1);
    EXPECT_FLOAT_EQ(current().width, 885.f);
    EXPECT_FLOAT_EQ(current().height, 680.f);
    // The frame must hear of the exchanged size as well. Whole numbers of this size are exact in
    // float and double, so plain equality is enough here.
    EXPECT_EQ(LastSize(), (std::pair<double, double>{885.0, 680.0}));
    EXPECT_EQ(Steps(), 1);

    ChooseComboItem(Choice(RenderOrientation), 0);
    EXPECT_EQ(Size(RenderWidth)->text(), QStringLiteral("680.00"));
    EXPECT_EQ(Size(RenderHeight)->text(), QStringLiteral("885.00"));
    EXPECT_EQ(LastSize(), (std::pair<double, double>{680.0, 885.0}));
}

TEST_F(RenderPropertyPage, AChangedUnitConvertsTheSizeAndKeepsThePixelSize)
{
    current().width = 720.f;
    current().height = 540.f;
    page->SetTargetElements({&current()});
    struct Case
    {
        int unit;
        const char* width;
        const char* height;
        const char* caption;
    };
    // The cases build on each other, each converting from the unit before it. At 72 ppi, 720
    // pixels are 720 / 72 = 10 inches, then 10 * 25.4 = 254 millimetres, and then 720 pixels
    // again; 540 gives 7.5 and 190.5 in the same way.
    for (const Case& c : {Case{1, "10.00", "7.50", "Width (Inches)"}, Case{2, "254.00", "190.50", "Width (Milimeters)"},
                          Case{0, "720.00", "540.00", "Width (Pixels)"}}) {
        SCOPED_TRACE(c.caption);
        ChooseComboItem(Choice(RenderUnit), c.unit);
        EXPECT_EQ(Size(RenderWidth)->text(), QLatin1String(c.width));
        EXPECT_EQ(Size(RenderHeight)->text(), QLatin1String(c.height));
        EXPECT_EQ(Caption(RenderWidth)->text(), QLatin1String(c.caption));
        EXPECT_EQ(current().unit, c.unit);
        // The tolerance leaves room for rounding, as the size is stored as a float and converted
        // back to pixels.
        EXPECT_NEAR(LastSize().first, 720.0, 0.01);
        EXPECT_NEAR(LastSize().second, 540.0, 0.01);
    }
}

TEST_F(RenderPropertyPage, TheResolutionScalesThePixelSizeOfEveryUnitButPixels)
{
    struct Case
    {
        int unit;
        double width;
        double pixelsAt144;
    };
    // Ten inches at 144 ppi make 10 * 144 = 1440 pixels, while 720 pixels stay 720 at any
    // resolution.
    for (const Case& c : {Case{1, 10.0, 1440.0}, Case{0, 720.0, 720.0}}) {
        SCOPED_TRACE(c.unit);
        // Starting from fresh settings keeps the 144 typed in the first case out of the second,
        // where typing it again would change nothing.
        current() = RenderSettings();
        current().unit = c.unit;
        current().width = float(c.width);
        current().resolution = 72;
        page->SetTargetElements({&current()});
        TypeAndCommit(Ppi(), QStringLiteral("144"));
        EXPECT_EQ(current().resolution, 144);
        EXPECT_NEAR(LastSize().first, c.pixelsAt144, 0.01);
        EXPECT_FLOAT_EQ(current().width, float(c.width)) << "the size keeps its value in its unit";
    }
}

TEST_F(RenderPropertyPage, ATypedSizeMakesTheCustomPresetCurrentAndWritesIt)
{
    ChooseComboItem(Choice(RenderPreset), a4Index);
    EXPECT_FLOAT_EQ(current().width, 595.f);
    // Taken as the base after the preset choice, so the counts below cover the typed sizes alone.
    const int afterPreset = Steps();

    TypeAndCommit(Size(RenderWidth), QStringLiteral("700"));
    EXPECT_EQ(Choice(RenderPreset)->currentIndex(), customIndex);
    EXPECT_EQ(current().name, QStringLiteral("Custom"));
    EXPECT_FLOAT_EQ(current().width, 700.f);
    EXPECT_FLOAT_EQ(current().height, 842.f);
    EXPECT_EQ(Steps(), afterPreset + 2) << "the width step, then the preset step";
    // Read back from the file, not from the library's list, so this proves that the preset reached
    // the disk.
    RenderSettings written;
    ASSERT_TRUE(written.LoadImageSizePreset(presets.filePath(QStringLiteral("Custom.isp"))));
    EXPECT_FLOAT_EQ(written.width, 700.f);

    // Once "Custom" is shown, a size only updates and writes it.
    TypeAndCommit(Size(RenderHeight), QStringLiteral("900"));
    // One step instead of two, because the current preset is already the right one and no preset
    // change is recorded.
    EXPECT_EQ(Steps(), afterPreset + 3);
    ASSERT_TRUE(written.LoadImageSizePreset(presets.filePath(QStringLiteral("Custom.isp"))));
    EXPECT_FLOAT_EQ(written.height, 900.f);
    EXPECT_FLOAT_EQ(Library::RenderPresets()[std::size_t(customIndex)]->height, 900.f);
}

TEST_F(RenderPropertyPage, ALandscapeSizeTypedStaysAsTyped)
{
    ChooseComboItem(Choice(RenderPreset), a4Index);
    ChooseComboItem(Choice(RenderOrientation), 1);
    // Turning A4 to landscape exchanges 595 by 842, so the width is now 842 and the height 595.
    // The typed width then replaces 842.
    ASSERT_FLOAT_EQ(current().width, 842.f);
    TypeAndCommit(Size(RenderWidth), QStringLiteral("1000"));
    EXPECT_EQ(current().name, QStringLiteral("Custom"));
    EXPECT_FLOAT_EQ(current().width, 1000.f) << "choosing the stored preset turns nothing round";
    EXPECT_FLOAT_EQ(current().height, 595.f);
    EXPECT_EQ(Size(RenderWidth)->text(), QStringLiteral("1000.00"));
    // The preset keeps the portrait form every preset has.
    const RenderSettings& custom = *Library::RenderPresets()[std::size_t(customIndex)];
    // The settings hold 1000 by 595, and the preset holds the same size turned upright, 595 by
    // 1000. Applying that form as it stands would undo the typed landscape size, which the checks
    // above rule out.
    EXPECT_FLOAT_EQ(custom.width, 595.f);
    EXPECT_FLOAT_EQ(custom.height, 1000.f);
}

TEST_F(RenderPropertyPage, AQualityChoiceSendsItsGroupAndWakesThePreviewOnce)
{
    OpenQualitySection();
    struct Case
    {
        int index;
        int quality;
        QStringList shown; // antialiasing, GI bounce, MC rays, IC rays, secondary cache
        std::vector<QByteArray> commands;
    };
    // The higher quality comes first because new settings already stand on index 0; in this order
    // both choices are real changes. The quality command carries a fraction: 100 is sent as 1 and
    // 50 as 0.5.
    const Case cases[] = {
        {1,
         100,
         {"32", "4", "1024(Higher Quality)", "1024(Higher Quality)", "Final and Extended Quality"},
         {"pref.value preview.quality 1\n", "pref.value preview.lowSamples 32\n", "pref.value preview.giBounce 4\n",
          "pref.value preview.mcRays 1024\n", "pref.value preview.icRays 1024\n",
          "pref.value preview.icCache2 final-extended\n"}},
        {0,
         50,
         {"8", "2", "256(Default)", "256(Default)", "Never"},
         {"pref.value preview.quality 0.5\n", "pref.value preview.lowSamples 8\n", "pref.value preview.giBounce 2\n",
          "pref.value preview.mcRays 256\n", "pref.value preview.icRays 256\n", "pref.value preview.icCache2 never\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        frame.commands.clear();
        frame.wakeUps = 0;
        const int before = Steps();
        ChooseComboItem(Choice(RenderRenderQuality), c.index);
        // Comparing the complete list checks the order too, and that no command is sent twice or
        // in addition.
        EXPECT_EQ(frame.commands, c.commands);
        EXPECT_EQ(frame.wakeUps, 1);
        EXPECT_EQ(current().renderQuality, c.index);
        EXPECT_EQ(QualityRow()->spinBox->value(), c.quality);
        // The order must match the texts in Case::shown, since the loop pairs them by position.
        const RenderRow rows[] = {RenderAntialiasing, RenderGIBounce, RenderMCRays, RenderICRays, RenderSecondaryCache};
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(Choice(rows[r])->currentText(), c.shown[r]) << "row " << rows[r];
        EXPECT_EQ(Steps(), before + 1) << "the choice alone is recorded";
    }
}

TEST_F(RenderPropertyPage, ADraggedQualityIsOneStepWhoseUndoSendsTheOldValue)
{
    OpenQualitySection();
    QSlider* slider = QualityRow()->hSlider;
    DragSliderTo(slider, 60, [](int) {});
    // One pixel of the drag can raise the slider by more than one level, so it may stop above 60.
    // The value reached is read back and used below instead of assuming 60.
    const int dragged = current().quality;
    EXPECT_GE(dragged, 60);
    EXPECT_EQ(Steps(), 1);
    ASSERT_FALSE(frame.commands.empty());
    EXPECT_EQ(frame.commands.back(), RenderProperties::QualityCommand(dragged)) << "every move is sent";
    // Emptied so that what follows holds only the commands sent by the undo. The single step goes
    // straight back to 50, not through the levels passed during the drag.
    frame.commands.clear();
    editor->Undo();
    EXPECT_EQ(current().quality, 50);
    EXPECT_EQ(frame.commands, (std::vector<QByteArray>{"pref.value preview.quality 0.5\n"}));
}

TEST_F(RenderPropertyPage, SavedSettingsLoadBackThroughOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Both values differ from the defaults, so finding them after the reset further down shows
    // that they came from the file.
    current().resolution = 300;
    current().maxGIBounce = 2;
    page->SetTargetElements({&current()});
    {
        // The answering object has to exist before the click, because the dialog runs inside it.
        // The inner scope ends its life before Open brings up a dialog of its own. The name is
        // given without a suffix to test that the page adds one.
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("studio")));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].filter, QStringLiteral("Render Property File (*.rdp)"));
    }
    const QString saved = folder.filePath(QStringLiteral("studio.rdp"));
    ASSERT_TRUE(QFileInfo::exists(saved)) << "the suffix is appended";
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    // The page remembers the folder of the file, not the file itself, and with a closing slash.
    EXPECT_EQ(store.value(QStringLiteral("CurrentRDPFilePath")).toString(), folder.path() + QLatin1Char('/'));

    // Back to defaults and bound again, so neither the settings nor the page still holds the saved
    // values when Open is pressed.
    current() = RenderSettings();
    page->SetTargetElements({&current()});
    const int steps = Steps();
    VeliraTest::FileDialogAnswer answer(saved);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    EXPECT_GE(answer.answered, 1);
    EXPECT_EQ(current().resolution, 300);
    EXPECT_EQ(current().maxGIBounce, 2);
    EXPECT_EQ(Ppi()->value(), 300) << "the page is bound again";
    // The stored number is the position in the list of choices, not the bounce count: 2 selects
    // the entry that reads 6.
    EXPECT_EQ(Choice(RenderGIBounce)->currentText(), QStringLiteral("6"));
    EXPECT_EQ(Steps(), steps) << "files are no undo step";
}
