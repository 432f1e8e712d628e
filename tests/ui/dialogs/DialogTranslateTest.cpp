// The length typed during a drag of the 2D window, used with the keyboard: the seam-line edit links
// its two fields so that the total length follows the distance moved and back; the results come
// back in millimetres with the Shift held at OK.
#include "ui/dialogs/DialogTranslate.h"
#include "engine/editor/EditMode.h"
#include "engine/library/Library.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Velira;

namespace DialogTranslateTestDetail {

QDoubleSpinBox* Spin(QWidget& dialog, const char* name)
{
    auto* field = dialog.findChild<QDoubleSpinBox*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

void TypeInto(QDoubleSpinBox* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A seam line dragged from 100 mm to 110 mm shows 10 and 110; a seam line shortened to 90 mm
// shows 10 and 90, and the distance then counts the other way.
TEST(DialogTranslate, TheSeamLineEditLinksDistanceAndTotalLength)
{
    Library::GetState().lengthUnit = 4;
    const struct
    {
        double total;
        double distance;
        const char* lengthShown;
        const char* afterDistance20;
        const char* totalTyped;
        const char* distanceAfterTotal;
    } cases[] = {{110.0, 10.0, "110.00", "120.00", "105", "5.00"}, {90.0, -10.0, "90.00", "80.00", "95", "-5.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        DialogTranslate dialog(nullptr, c.total, c.distance, EditMode::SeamModify, false);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Moving Distance"));
        QDoubleSpinBox* distance = Spin(dialog, "distanceSpinBox");
        QDoubleSpinBox* length = Spin(dialog, "lengthSpinBox");
        EXPECT_EQ(distance->text(), QStringLiteral("10.00"));
        EXPECT_EQ(length->text(), QLatin1String(c.lengthShown));
        EXPECT_EQ(dialog.focusWidget(), distance);
        TypeInto(distance, QStringLiteral("20"));
        EXPECT_EQ(length->text(), QLatin1String(c.afterDistance20));
        TypeInto(length, QLatin1String(c.totalTyped));
        EXPECT_EQ(distance->text(), QLatin1String(c.distanceAfterTotal));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_NEAR(dialog.GetTotalLength(), QString::fromLatin1(c.totalTyped).toDouble(), 1e-9);
        EXPECT_NEAR(dialog.GetMovingDistance(), distance->value(), 1e-9);
    }
}

// Outside the seam-line edit the fields are independent; both rows of a curve change (mode 12)
// show magnitudes; lengths come back in millimetres from the display unit, whose label is empty in
// metres and feet; Shift held at OK is reported though the dialog opened without it.
TEST(DialogTranslate, TheFieldsWorkInTheDisplayUnitAndReportShift)
{
    const struct
    {
        std::uint32_t unit;
        const char* label;
        double factor;
    } units[] = {{3, "cm", 10.0}, {2, "in", 25.4}, {0, "", 1000.0}, {1, "", 304.8}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        Library::GetState().lengthUnit = u.unit;
        DialogTranslate dialog(nullptr, 0.0, 50.0, EditMode::ChangeToCurve, false);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(Spin(dialog, "lengthSpinBox")->isVisible());
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("distanceUnitLabel"))->text(), QLatin1String(u.label));
        TypeInto(Spin(dialog, "distanceSpinBox"), QStringLiteral("2"));
        EXPECT_EQ(Spin(dialog, "lengthSpinBox")->value(), 0.0) << "no link outside the seam-line edit";
        QTest::keyPress(&dialog, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        EXPECT_TRUE(dialog.IsShiftHeld());
        EXPECT_NEAR(dialog.GetMovingDistance(), 2.0 * u.factor, 1e-3);
    }
    Library::GetState().lengthUnit = 4;
}

} // namespace DialogTranslateTestDetail
