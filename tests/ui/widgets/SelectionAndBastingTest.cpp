// The selection dialog driven as a person uses it, and the basting page's thread-length pair.
#include "ui/widgets/BastingThreadLength.h"
#include "ui/widgets/DialogSelectionComboBox.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Basting.h"
#include "engine/view/PatternHost.h"

#include "support/CurrentCloth.h"
#include "support/WidgetShots.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

using namespace Velira;

namespace SelectionAndBastingTestDetail {

// Runs the dialog modally; once it shows, `act` answers it as a person would.
template <typename Act>
int RunModal(DialogSelectionComboBox& dialog, Act act)
{
    QTimer::singleShot(200, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        act();
    });
    return dialog.exec();
}

} // namespace SelectionAndBastingTestDetail

using SelectionAndBastingTestDetail::RunModal;

TEST(DialogSelectionComboBox, TheChosenEntryIsReadAfterOk)
{
    DialogSelectionComboBox dialog(nullptr, QStringLiteral("Avatar Selection"),
                                   {QStringLiteral("Female_V1"), QStringLiteral("Female_V2"), QStringLiteral("Male")});
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    EXPECT_EQ(dialog.comboBox->count(), 3);
    EXPECT_EQ(dialog.comboBox->currentIndex(), 0);
    QImage shot;
    const int result = RunModal(dialog, [&] {
        // Down arrow picks the next entry of the focused combo box.
        dialog.comboBox->setFocus();
        QTest::keyClick(dialog.comboBox, Qt::Key_Down);
        shot = WidgetShots::Grab(&dialog, QStringLiteral("selection-combo"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.comboBox->currentIndex(), 1);
    EXPECT_EQ(dialog.comboBox->currentText(), QStringLiteral("Female_V2"));
    // The shot shows the dialog with its title bar over the combo box: not one flat colour.
    ASSERT_FALSE(shot.isNull());
    // Resized to its minimum: just wide enough for the two buttons side by side.
    EXPECT_GE(shot.width(), dialog.okButton->width() + dialog.cancelButton->width());
    const QRect combo = WidgetShots::AreaIn(&dialog, dialog.comboBox);
    const QRgb titleColour = shot.pixel(shot.width() / 2, 3);
    EXPECT_NE(titleColour, shot.pixel(combo.center()));
}

TEST(DialogSelectionComboBox, CancelAndTheCloseButtonRejectAndAnEmptyListChoosesNothing)
{
    {
        DialogSelectionComboBox dialog(nullptr, QStringLiteral("Avatar Selection"), {QStringLiteral("A")});
        EXPECT_EQ(RunModal(dialog, [&] { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); }), QDialog::Rejected);
    }
    {
        DialogSelectionComboBox dialog(nullptr, QStringLiteral("Avatar Selection"), {QStringLiteral("A")});
        EXPECT_EQ(RunModal(dialog,
                           [&] {
                               auto* close = dialog.findChild<QToolButton*>();
                               ASSERT_NE(close, nullptr);
                               QTest::mouseClick(close, Qt::LeftButton);
                           }),
                  QDialog::Rejected);
    }
    DialogSelectionComboBox empty(nullptr, QStringLiteral("Avatar Selection"), {});
    EXPECT_EQ(RunModal(empty, [&] { QTest::mouseClick(empty.okButton, Qt::LeftButton); }), QDialog::Accepted);
    EXPECT_EQ(empty.comboBox->currentIndex(), -1);
}

TEST(BastingThreadLength, ShownInTheDisplayUnitKeptInMillimetres)
{
    auto& unit = Library::GetState().lengthUnit;
    const auto formerUnit = unit;
    // The program's pattern host, which answers with the library's unit.
    PatternHost host;
    const ScopedService<IPatternHost> hostSlot{&host};
    Basting basting;
    struct Case
    {
        std::uint32_t unit;
        float stored;
        float shown;
        float set;
        float storedAfter;
    };
    const Case cases[] = {
        {2, 25.4f, 1.f, 2.f, 50.8f},    // inches
        {3, 100.f, 10.f, 1.5f, 15.f},   // centimetres
        {0, 2500.f, 2.5f, 0.5f, 500.f}, // metres
        {4, 12.f, 12.f, 7.f, 7.f},      // millimetres
        {9, 12.f, 12.f, 7.f, 7.f},      // any other mode counts as millimetres
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        unit = c.unit;
        basting.threadLength = c.stored;
        EXPECT_FLOAT_EQ(GetBastingThreadLength(&basting), c.shown);
        SetBastingThreadLength(&basting, c.set);
        EXPECT_FLOAT_EQ(basting.threadLength, c.storedAfter);
    }

    // With the garment's cloth, a new length discards the simulation's state (its settings block
    // too, which is how the test sees it).
    ClothController cloth;
    VeliraTest::ScopedCurrentCloth current{&cloth};
    const ScopedService<IClothSimulation> simulation{&cloth};
    cloth.parameters.airDamping = 7.f;
    unit = 4;
    SetBastingThreadLength(&basting, 30.f);
    EXPECT_FLOAT_EQ(basting.threadLength, 30.f);
    EXPECT_FLOAT_EQ(cloth.parameters.airDamping, DeforTarvicProperty().airDamping);
    unit = formerUnit;
}
