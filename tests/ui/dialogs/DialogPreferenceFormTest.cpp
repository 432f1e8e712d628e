// The preferences dialog's form on a real X screen: the pages and their list, the controls'
// ranges and defaults, captions that survive a second translation pass, and how it looks.
#include "ui/dialogs/Ui_DialogPreference.h"

#include "support/WidgetShots.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include <string>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace preference_form_test {

// Builds the preferences form on a bare QDialog and checks the widgets as setupUi leaves them,
// with no further dialog class involved. The fixture inherits the form, so the tests name its
// controls directly. GoogleTest makes a new fixture for each test, so a value changed in one
// cannot reach the next. Three tests read properties without showing the window; the one that
// takes pictures has to show it and wait for exposure first.
class PreferenceForm : public ::testing::Test, protected Ui::DialogPreference
{
protected:
    // The member dialog is already constructed when this body runs, so setupUi gets a live widget
    // to hang the controls on.
    PreferenceForm() { setupUi(&dialog); }

    // Owns the controls through Qt's parent chain: they are deleted with it, and the pointers
    // inherited from the form are valid only as long as it lives.
    QDialog dialog;
};

// Keeps the order and any duplicates, so comparing with an expected vector also catches a list
// that was filled twice. An empty box gives an empty vector.
std::vector<std::string> Items(const QComboBox* box)
{
    std::vector<std::string> items;
    for (int index = 0; index < box->count(); ++index)
        items.push_back(box->itemText(index).toStdString());
    return items;
}

// Row n of the list and page n of the stack have to belong together, so both are checked against
// tables in the same order.
TEST_F(PreferenceForm, TheListNamesTheFivePagesAndPageOneIsShownFirst)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DialogPreference"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Settings"));
    // No row is selected at the start although a page is already showing, so the list marks
    // nothing until a row is chosen.
    EXPECT_EQ(SelectListWidget->currentRow(), -1);
    // Page one is counted from zero: it is the second entry of the table below.
    EXPECT_EQ(PreferenceStackedWidget->currentWidget(), GraphicOptionPage);
    const char* const rows[] = {"Shortcuts", "Graphic Options", "View Controls", "Default Files", "Others"};
    const QWidget* const pages[] = {shortcutAndMenuPage, GraphicOptionPage, ViewControlPage, DefaultFilesPage, Etcpage};
    // The counts must hold before the loop runs, because item(row) gives null beyond the end and
    // the loop dereferences it.
    ASSERT_EQ(SelectListWidget->count(), 5);
    ASSERT_EQ(PreferenceStackedWidget->count(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(SelectListWidget->item(row)->text(), QString::fromLatin1(rows[row]));
        EXPECT_EQ(PreferenceStackedWidget->widget(row), pages[row]);
    }
    EXPECT_EQ(Shortcut->columnCount(), 4);
    EXPECT_EQ(Shortcut->headerItem()->text(1), QStringLiteral("Shortcut Key"));
    // With no triggers, neither a click nor a key opens an editor in a cell; only code can start
    // one.
    EXPECT_EQ(Shortcut->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(okButton->isDefault());
    EXPECT_EQ(closeButton->text(), QStringLiteral("CLOSE"));
}

TEST_F(PreferenceForm, ControlsStartWithTheirDefaultsAndRanges)
{
    EXPECT_TRUE(UseShader->isChecked());
    EXPECT_TRUE(ViewShadow->isChecked());
    EXPECT_FALSE(UseNormalBump->isChecked());
    EXPECT_TRUE(UseVBOs->isChecked());
    EXPECT_TRUE(XThirtyTwoButton->isChecked());
    EXPECT_FALSE(OffButton->isChecked());

    // One row of expectations per spin box, so that the limits, the step, the decimals and the
    // clamping are checked alike for each.
    struct Range
    {
        VLCustomDoubleSpinBox* box;
        double minimum, maximum, step;
        int decimals;
    };
    const Range ranges[] = {
        {ZoomIncrement, 0.0, 99.99, 1.0, 2},           {spinBoxArrangementPointRadius, 1.0, 100.0, 1.0, 1},
        {spinBoxParticleDistance, 3.0, 700.0, 1.0, 1}, {cameraAxisYpos, -1000.0, 1000.0, 10.0, 1},
        {cameraAxisXangle, -360.0, 360.0, 1.0, 1},
    };
    for (const Range& range : ranges) {
        // The checks below fail on the same lines for each box; the trace adds the name of the one
        // concerned.
        SCOPED_TRACE(range.box->objectName().toStdString());
        EXPECT_DOUBLE_EQ(range.box->minimum(), range.minimum);
        EXPECT_DOUBLE_EQ(range.box->maximum(), range.maximum);
        EXPECT_DOUBLE_EQ(range.box->singleStep(), range.step);
        // Qt's double spin box rounds its limits to its decimals: the maximum 99.99 needs two of
        // them, as with one it would become 100.0.
        EXPECT_EQ(range.box->decimals(), range.decimals);
        // A stored value beyond the range shows as the nearest end.
        range.box->setValue(range.maximum + 500.0);
        // For ZoomIncrement 99.99 + 500 asks for 599.99 and leaves 99.99.
        EXPECT_DOUBLE_EQ(range.box->value(), range.maximum);
        // The lower end works the same way: spinBoxParticleDistance is asked for 3 - 500 = -497
        // and stays at 3.
        range.box->setValue(range.minimum - 500.0);
        EXPECT_DOUBLE_EQ(range.box->value(), range.minimum);
    }
    EXPECT_EQ(ZoomIncrement->contextMenuPolicy(), Qt::NoContextMenu);
}

// Retranslating must replace the texts of the entries and not append them; otherwise ZoomDirection
// would read Forward, Backward, Forward, Backward and the comparison would fail.
TEST_F(PreferenceForm, ASecondTranslationPassKeepsEveryListOnce)
{
    retranslateUi(&dialog);
    const std::vector<std::string> keys = {"None", "Ctrl", "Alt", "Shift"};
    const std::vector<std::string> buttons = {"Left Mouse Button + Alt", "Right Mouse Button", "Middle Mouse Button"};
    for (QComboBox* box : {AVPanning_key1, AVPanning_key2, AxisMovementKey, AVZoom_key1, AVZoom_key2, AVRotation_key1,
                           AVRotation_key2, AVPopupMenu_key1, AVPopupMenu_key2})
        EXPECT_EQ(Items(box), keys) << box->objectName().toStdString();
    for (QComboBox* box : {AVPanning_mouse, AVZoom_mouse, AVRotation_mouse, AVPopupMenu_mouse})
        EXPECT_EQ(Items(box), buttons) << box->objectName().toStdString();
    // The parentheses around the vector are needed: the preprocessor would otherwise take the
    // commas inside its braces as separators of macro arguments.
    EXPECT_EQ(Items(AVPresetComboBox),
              (std::vector<std::string>{"User Preset", "Default Preset", "Maya Preset", "3ds Max Preset",
                                        "Style Cad Preset", "Tablet Preset"}));
    EXPECT_EQ(Items(ZoomDirection), (std::vector<std::string>{"Forward", "Backward"}));
    EXPECT_EQ(Items(ArrangeTypeComboBox), (std::vector<std::string>{"Flat", "Curved"}));
    // The section marks keep their pictures.
    for (const QLabel* mark : {label_13, label_19, label_28, Gizmo1})
        EXPECT_FALSE(mark->pixmap().isNull()) << mark->objectName().toStdString();
    EXPECT_EQ(SelectListWidget->count(), 5);
}

TEST_F(PreferenceForm, EachPageShowsItsControls)
{
    dialog.move(30, 20);
    dialog.show();
    // Stops the test here if the window never appears, since the pictures below need a window that
    // has been painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    struct Page
    {
        int index;
        const char* shot;
        std::vector<QWidget*> shown;
    };
    const Page pages[] = {
        {1, "preferences-form-graphic", {UseShader, XThirtyTwoButton, label}},
        {2, "preferences-form-view", {AVPresetComboBox, AVPanning_mouse, ZoomIncrement, AVPopupMenu_key2}},
        {3, "preferences-form-files", {ProjectFilePath, ProjectFileOpen, CustomPaletteReset, label_37}},
        {4, "preferences-form-others", {ArrangeTypeComboBox, milimeterRadioButton, Gizmo_Divided, label_10}},
    };
    for (const Page& page : pages) {
        // A stacked widget hides the pages that are not current, so the visibility checks below
        // hold only while this page is selected.
        PreferenceStackedWidget->setCurrentIndex(page.index);
        const QImage shot = Grab(&dialog, QString::fromLatin1(page.shot));
        // The picture must match the dialog in size, or the areas worked out from the widgets
        // would not fall on the same pixels.
        ASSERT_EQ(shot.size(), dialog.size());
        for (QWidget* control : page.shown) {
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
            // An area filled with one flat colour would give a count of 1; more than two means
            // that something was drawn there.
            EXPECT_GT(DistinctColours(shot, AreaIn(&dialog, control)), 2) << control->objectName().toStdString();
        }
    }
    // The radio buttons of a section exclude each other.
    QTest::mouseClick(centimeterRadioButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    // The centimetre button was clicked first so that this click has a checked neighbour to turn
    // off. The point lies near the left edge, on the indicator, because a radio button ignores
    // clicks beside its indicator and caption.
    QTest::mouseClick(inchRadioButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_TRUE(inchRadioButton->isChecked());
    EXPECT_FALSE(centimeterRadioButton->isChecked());
    EXPECT_FALSE(radioButton_triangle->isChecked()) << "another section's buttons are not touched";
}

} // namespace preference_form_test
