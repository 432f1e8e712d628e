// The snapshot size dialog as a person uses it: presets, orientation, unit and resolution chosen
// with the keyboard, sizes typed into the fields, SAVE and RESET clicked; what it remembers in its
// settings store and what it refuses.
#include "ui/dialogs/DialogMultiview.h"
#include "engine/core/VersionInfo.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Velira;

namespace {

QSettings Store()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog"));
}

// A dialog on a fresh store, shown, without a main window (its size defaults to 600 x 400 pixels).
struct ShownDialog
{
    ShownDialog()
    {
        Store().clear();
        dialog = std::make_unique<DialogMultiview>(nullptr);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Steps the combo box with the arrow keys to the item.
    static void Choose(QComboBox* combo, int index)
    {
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // Types the text over the field's contents and finishes the entry with Return.
    static void Type(QAbstractSpinBox* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    double Width() const { return dialog->WidthDoubleSpinBox->value(); }
    double Height() const { return dialog->HeightDoubleSpinBox->value(); }

    VeliraTest::RecordingMessageBoxService boxes;
    std::unique_ptr<DialogMultiview> dialog;
};

} // namespace

// Units keep the pixel size up to the fields' two decimals; a preset takes its page size and unit and
// follows the orientation; the resolution scales physical sizes only.
TEST(DialogMultiview, UnitsPresetsOrientationAndResolution)
{
    ShownDialog d;
    EXPECT_EQ(d.dialog->SizeComB->count(), 13);
    EXPECT_EQ(d.dialog->SizeComB->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(d.Width(), 600.0);
    EXPECT_EQ(d.Height(), 400.0);
    EXPECT_EQ(d.dialog->ppi_spinbox->value(), 72);

    ShownDialog::Choose(d.dialog->unit_combo, DialogMultiview::Inches);
    EXPECT_DOUBLE_EQ(d.Width(), 8.33);
    EXPECT_EQ(d.dialog->pixelLabel_width->text(), QStringLiteral("Inches"));
    ShownDialog::Choose(d.dialog->unit_combo, DialogMultiview::Pixels);
    EXPECT_DOUBLE_EQ(d.Width(), 599.76);
    EXPECT_EQ(d.dialog->pixelLabel_height->text(), QStringLiteral("Pixels"));

    // The resolution leaves a pixel size alone.
    const double pixels = d.dialog->GetOutputWidth();
    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("144"));
    EXPECT_EQ(d.dialog->GetResolution(), 144);
    EXPECT_DOUBLE_EQ(d.dialog->GetOutputWidth(), pixels);

    ShownDialog::Choose(d.dialog->directionComboBox, 1);
    ShownDialog::Choose(d.dialog->SizeComB, 4);
    EXPECT_EQ(d.dialog->SizeComB->currentText(), QStringLiteral("Letter "));
    EXPECT_DOUBLE_EQ(d.Width(), 11.0);
    EXPECT_DOUBLE_EQ(d.Height(), 8.5);
    EXPECT_EQ(d.dialog->unit_combo->currentIndex(), int(DialogMultiview::Inches));
    EXPECT_EQ(d.dialog->pixelLabel_width->text(), QStringLiteral("Inches"));
    // A physical size scales with the resolution.
    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(d.dialog->GetOutputWidth(), 1100.0);
    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(d.dialog->GetOutputWidth(), 2200.0);
    EXPECT_DOUBLE_EQ(d.dialog->GetOutputHeight(), 1700.0);

    // Portrait swaps them.
    ShownDialog::Choose(d.dialog->directionComboBox, 0);
    EXPECT_DOUBLE_EQ(d.Width(), 8.5);
    EXPECT_DOUBLE_EQ(d.Height(), 11.0);
}

// A typed width makes the preset Custom without applying the custom size; an output below 10
// pixels is refused with a message and the field goes back; Return in a field does not save.
TEST(DialogMultiview, TypedSizes)
{
    ShownDialog d;
    ShownDialog::Choose(d.dialog->SizeComB, 0);
    ASSERT_EQ(d.dialog->SizeComB->currentText(), QStringLiteral("A4"));
    ShownDialog::Type(d.dialog->WidthDoubleSpinBox, QStringLiteral("100"));
    EXPECT_EQ(d.dialog->SizeComB->currentIndex(), DialogMultiview::kCustomPreset);
    EXPECT_DOUBLE_EQ(d.Width(), 100.0);
    EXPECT_DOUBLE_EQ(d.Height(), 297.0);
    EXPECT_TRUE(d.dialog->isVisible()) << "Return finished the entry only";
    EXPECT_EQ(d.dialog->result(), 0);
    EXPECT_TRUE(d.boxes.shown.empty());

    // 10 millimetres at 20 ppi are fewer than 10 pixels.
    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("20"));
    ShownDialog::Type(d.dialog->WidthDoubleSpinBox, QStringLiteral("10"));
    ASSERT_EQ(d.boxes.shown.size(), 1u);
    EXPECT_EQ(d.boxes.shown[0].request.text, QStringLiteral("Insert a value higher than 10."));
    EXPECT_DOUBLE_EQ(d.Width(), 100.0);
}

// SAVE refuses an output above 15000 pixels, telling the largest width and resolution that fit, and
// accepts it at a resolution that fits; the choices are remembered for the next dialog.
TEST(DialogMultiview, SaveChecksTheLimitAndRemembers)
{
    ShownDialog d;
    d.dialog->SetMode(DialogMultiview::SingleView);
    ShownDialog::Choose(d.dialog->SizeComB, 1);
    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("1000"));
    QTest::mouseClick(d.dialog->okButton, Qt::LeftButton);
    ASSERT_EQ(d.boxes.shown.size(), 1u);
    EXPECT_EQ(
        d.boxes.shown[0].request.text,
        QStringLiteral("Please adjust the width value below381millimeters, or modify the resolution below 914 ppi"));
    EXPECT_TRUE(d.dialog->isVisible());
    EXPECT_FALSE(Store().contains(QStringLiteral("garment_window_size/size_preset")));

    ShownDialog::Type(d.dialog->ppi_spinbox, QStringLiteral("300"));
    d.dialog->transparentCheckBox->click();
    QTest::mouseClick(d.dialog->okButton, Qt::LeftButton);
    EXPECT_EQ(d.boxes.shown.size(), 1u);
    EXPECT_EQ(d.dialog->result(), int(QDialog::Accepted));
    EXPECT_TRUE(d.dialog->IsTransparent());
    EXPECT_NEAR(d.dialog->GetOutputHeight(), 420.0 / 25.4 * 300.0, 0.1);
    QSettings store = Store();
    EXPECT_EQ(store.value(QStringLiteral("garment_window_size/size_preset")).toInt(), 1);
    EXPECT_EQ(store.value(QStringLiteral("garment_window_size/size_resolution")).toInt(), 300);
    EXPECT_TRUE(store.value(QStringLiteral("save_as/save_transparent")).toBool());
    // The single view stores only the size and the transparency.
    EXPECT_FALSE(store.contains(QStringLiteral("layout/layout")));
    EXPECT_FALSE(store.contains(QStringLiteral("save_as/save_separated")));

    DialogMultiview again(nullptr);
    again.SetMode(DialogMultiview::SingleView);
    again.ApplyRememberedPreset();
    EXPECT_EQ(again.SizeComB->currentIndex(), 1);
    EXPECT_EQ(again.GetResolution(), 300);
    EXPECT_TRUE(again.transparentCheckBox->isChecked());
    EXPECT_NEAR(again.GetOutputWidth(), 297.0 / 25.4 * 300.0, 0.1);
}

// The modes show their own frames; the layouts on offer follow the view count, and a stored layout
// the count does not offer falls back to Horizontal; RESET brings the defaults back.
TEST(DialogMultiview, ModesLayoutsAndReset)
{
    ShownDialog d;
    d.dialog->SetMode(DialogMultiview::SingleView);
    EXPECT_EQ(d.dialog->windowTitle(), QStringLiteral("3D Window"));
    EXPECT_FALSE(d.dialog->previewFrame->isVisible());
    EXPECT_FALSE(d.dialog->optionsFrame->isVisible());
    EXPECT_FALSE(d.dialog->FileCheckBox->isVisible());

    d.dialog->SetMode(DialogMultiview::Multiview);
    EXPECT_EQ(d.dialog->windowTitle(), QStringLiteral("Multiview"));
    EXPECT_TRUE(d.dialog->previewFrame->isVisible());
    EXPECT_TRUE(d.dialog->countFrame->isVisible());
    EXPECT_FALSE(d.dialog->rowsColumnsFrame->isVisible());
    EXPECT_EQ(d.dialog->GetViewCount(), 4);

    const auto items = [&] {
        QStringList texts;
        for (int i = 0; i < d.dialog->layoutComboBox->count(); ++i)
            texts.push_back(d.dialog->layoutComboBox->itemText(i));
        return texts;
    };
    ShownDialog::Choose(d.dialog->layoutComboBox, 2);
    EXPECT_EQ(d.dialog->GetLayout(), 2);
    struct Case
    {
        int count;
        QStringList layouts;
        int layoutAfter;
    };
    const Case cases[] = {
        {2, {"Horizontal", "Vertical"}, 0},
        {3, {"Horizontal", "Vertical", "Box"}, 0},
        {6, {"Horizontal", "Vertical", "Box Horizontal", "Box Vertical"}, 0},
    };
    for (const Case& c : cases) {
        ShownDialog::Choose(d.dialog->viewCountComboBox, c.count - 2);
        EXPECT_EQ(d.dialog->GetViewCount(), c.count);
        EXPECT_EQ(items(), c.layouts) << c.count;
        EXPECT_EQ(d.dialog->GetLayout(), c.layoutAfter) << c.count;
    }
    ShownDialog::Choose(d.dialog->layoutComboBox, 3);
    EXPECT_EQ(d.dialog->GetLayout(), 4) << "Box Vertical";

    ShownDialog::Choose(d.dialog->unit_combo, DialogMultiview::Centimeters);
    QTest::mouseClick(d.dialog->resetButton, Qt::LeftButton);
    EXPECT_EQ(d.dialog->GetViewCount(), 4);
    EXPECT_EQ(d.dialog->GetLayout(), 0);
    EXPECT_EQ(d.dialog->unit_combo->currentIndex(), int(DialogMultiview::Pixels));
    // The 3D window's size in pixels, standing upright.
    EXPECT_EQ(d.Width(), 400.0);
    EXPECT_EQ(d.Height(), 600.0);
    EXPECT_EQ(d.dialog->GetResolution(), 72);

    ASSERT_FALSE(d.dialog->viewList->GetItems().empty());
    PreviewItemWidget* first = d.dialog->viewList->GetItems().front();
    const QImage shot = WidgetShots::Grab(d.dialog.get(), QStringLiteral("multiview-dialog"));
    EXPECT_EQ(shot.size(), d.dialog->size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 8);
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(d.dialog.get(), d.dialog->okButton)), 2);
    // The views show the dark picture of a view without a preview yet.
    const QRect view = WidgetShots::AreaIn(d.dialog.get(), first);
    EXPECT_EQ(view.size(), QSize(100, 150));
    EXPECT_GT(WidgetShots::PixelsNear(shot, view, QColor(60, 60, 64), 30), 100 * 150 / 2);
}

// One view per colorway: the columns decide the rows and the rows the columns, within the number of
// colorways.
TEST(DialogMultiview, ColorwayRowsAndColumns)
{
    ShownDialog d;
    d.dialog->SetColorwayCount(5);
    d.dialog->SetMode(DialogMultiview::ColorwayView);
    EXPECT_EQ(d.dialog->windowTitle(), QStringLiteral("Colorway"));
    EXPECT_FALSE(d.dialog->resetButton->isVisible());
    EXPECT_TRUE(d.dialog->rowsColumnsFrame->isVisible());
    EXPECT_FALSE(d.dialog->countFrame->isVisible());
    d.dialog->SetColumnCount(5, true);
    EXPECT_EQ(d.dialog->SizeComB->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(d.dialog->GetRows(), 1);

    ShownDialog::Type(d.dialog->columnSpinBox, QStringLiteral("2"));
    EXPECT_EQ(d.dialog->GetColumns(), 2);
    EXPECT_EQ(d.dialog->GetRows(), 3);
    EXPECT_FALSE(d.dialog->rowSpinBox->isEnabled());
    EXPECT_EQ(d.dialog->rowSpinBox->value(), 3);

    QTest::mouseClick(d.dialog->rowRadioButton, Qt::LeftButton, {}, QPoint(6, d.dialog->rowRadioButton->height() / 2));
    ASSERT_TRUE(d.dialog->rowSpinBox->isEnabled());
    ShownDialog::Type(d.dialog->rowSpinBox, QStringLiteral("9"));
    EXPECT_EQ(d.dialog->GetRows(), 5) << "no more rows than colorways";
    EXPECT_EQ(d.dialog->GetColumns(), 1);
    EXPECT_FALSE(d.dialog->columnSpinBox->isEnabled());
}

// The views of the preview area: one per view in the grid of the layout, row by row; the first four
// default to Front, Right, Left and Back, later ones to the camera at opening; previews are 100
// pixels wide at the output's aspect; the mouse over a view shows its camera controls alone.
TEST(DialogMultiview, TheViewGridFollowsCountAndLayout)
{
    ShownDialog d;
    ASSERT_NE(d.dialog->viewList, nullptr);
    const auto shownCells = [&] {
        std::vector<std::pair<int, int>> cells;
        for (const PreviewItemWidget* view : d.dialog->viewList->GetItems())
            if (view->shown)
                cells.emplace_back(view->row, view->column);
        return cells;
    };
    ShownDialog::Choose(d.dialog->viewCountComboBox, 1);
    ShownDialog::Choose(d.dialog->layoutComboBox, 2);
    ASSERT_EQ(d.dialog->layoutComboBox->currentText(), QStringLiteral("Box"));
    EXPECT_EQ(d.dialog->viewList->GetRows(), 2);
    EXPECT_EQ(d.dialog->viewList->GetColumns(), 2);
    EXPECT_EQ(shownCells(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    // A new layout only arranges the views there are: the fourth cell stays empty.
    EXPECT_EQ(d.dialog->viewList->GetItems().size(), 3u);

    ShownDialog::Choose(d.dialog->viewCountComboBox, 4);
    ShownDialog::Choose(d.dialog->layoutComboBox, 0);
    ShownDialog::Choose(d.dialog->viewCountComboBox, 1);
    EXPECT_EQ(shownCells(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
    ShownDialog::Choose(d.dialog->viewCountComboBox, 4);
    std::vector<int> positions;
    for (const PreviewItemWidget* view : d.dialog->viewList->GetItems())
        positions.push_back(view->cameraPosition);
    EXPECT_EQ(positions,
              (std::vector<int>{PreviewItemWidget::Front, PreviewItemWidget::Right, PreviewItemWidget::Left,
                                PreviewItemWidget::Back, PreviewItemWidget::Custom, PreviewItemWidget::Custom}));
    EXPECT_EQ(d.dialog->viewList->GetItems()[5]->cameraTransform, d.dialog->cameraAtOpening);

    // 600 x 400 pixels: previews of 100 x 66; 1000 x 500: 100 x 50.
    EXPECT_EQ(d.dialog->viewList->GetItems()[0]->PreviewHeight(), 66);
    ShownDialog::Type(d.dialog->WidthDoubleSpinBox, QStringLiteral("1000"));
    ShownDialog::Type(d.dialog->HeightDoubleSpinBox, QStringLiteral("500"));
    EXPECT_EQ(d.dialog->viewList->GetItems()[0]->PreviewWidth(), 100);
    EXPECT_EQ(d.dialog->viewList->GetItems()[0]->PreviewHeight(), 50);

    // A view's camera choice outlives the rebuilds through the store.
    PreviewItemWidget* second = d.dialog->viewList->GetItems()[1];
    QTest::qWait(50);
    QTest::mouseMove(second, QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->cameraPositionComboBox->isVisible(); }));
    EXPECT_TRUE(second->cameraBtn->isVisible());
    EXPECT_FALSE(d.dialog->viewList->GetItems()[0]->cameraPositionComboBox->isVisible());
    second->cameraPositionComboBox->setCurrentIndex(PreviewItemWidget::Top);
    EXPECT_EQ(second->cameraPosition, int(PreviewItemWidget::Top));
    ShownDialog::Choose(d.dialog->unit_combo, DialogMultiview::Inches);
    EXPECT_EQ(d.dialog->viewList->GetItems()[1]->cameraPosition, int(PreviewItemWidget::Top));
}

// Each view's file lies beside the output under the prefix of its camera; an existing file gets
// "_(1)" appended until the name is free.
TEST(DialogMultiview, ViewFilesDoNotOverwrite)
{
    ShownDialog d;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PreviewItemWidget* front = d.dialog->viewList->GetItems().at(0);
    QString output = folder.filePath(QStringLiteral("look.png"));
    EXPECT_EQ(front->MakeViewFileName(output), folder.filePath(QStringLiteral("front_look.png")));
    EXPECT_EQ(output, folder.filePath(QStringLiteral("front_look.png")));
    QFile(output).open(QIODevice::WriteOnly);
    output = folder.filePath(QStringLiteral("look.png"));
    EXPECT_EQ(front->MakeViewFileName(output), folder.filePath(QStringLiteral("front_look_(1).png")));
    QFile(output).open(QIODevice::WriteOnly);
    output = folder.filePath(QStringLiteral("look.png"));
    EXPECT_EQ(front->MakeViewFileName(output), folder.filePath(QStringLiteral("front_look_(1)_(1).png")));
}
