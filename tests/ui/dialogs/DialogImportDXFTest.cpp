// The DXF import options as a person uses them: the unit and rotation chosen with the mouse set the
// factor and the angle, a typed scale leaves the factor alone, RESET puts the built-in choices back
// and stores their ids, and the next opening starts from what was stored.
#include "ui/dialogs/DialogImportDXF.h"
#include "engine/core/VersionInfo.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Velira;

namespace import_dxf_test {

// QSettings cannot be copied, so the object has to be built right in the return statement. Each
// call opens the same store by the same two names, so a removal through one object is seen by the
// next.
QSettings Store()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

// Clicks near the left edge at half height, because a check box or radio button answers only over
// its indicator and label. The default centre point could fall into empty space right of a short
// label in a wide layout.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Removing the group drops every key under it, such as DXF/Scale and DXF/CurvePointCount. Doing so
// before each test makes the dialog start from its built-in choices; doing it afterwards leaves
// nothing for later tests.
class ImportDXFOptions : public ::testing::Test
{
protected:
    void SetUp() override { Store().remove(QStringLiteral("DXF")); }
    void TearDown() override { Store().remove(QStringLiteral("DXF")); }
};

TEST_F(ImportDXFOptions, ScaleAndRotationChoicesGiveTheirFactorAndAngle)
{
    DialogImportDXF dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FLOAT_EQ(dialog.scaleFactor, 1.0f);
    EXPECT_DOUBLE_EQ(dialog.scaleValue->value(), 100.0);
    // The percentage shown is the factor times 100: 25.4 gives 2540. The dialog opens at factor 1,
    // so id 1 comes last; then each click changes the factor, and the typed scale further down
    // starts from 1 again.
    const struct
    {
        int id;
        float factor;
        double shown;
    } scales[] = {{0, 25.4f, 2540.0}, {3, 100.0f, 10000.0}, {2, 10.0f, 1000.0}, {1, 1.0f, 100.0}};
    for (const auto& scale : scales) {
        SCOPED_TRACE(scale.id);
        Click(dialog.scaleGroup->button(scale.id));
        EXPECT_FLOAT_EQ(dialog.scaleFactor, scale.factor);
        EXPECT_NEAR(dialog.scaleValue->value(), scale.shown, 0.01);
    }
    const float angles[] = {0.0f, -90.0f, 90.0f};
    // The id is the index into angles, so 1 gives -90 and 2 gives 90. Id 0 is last, so its 0 is
    // checked after another angle was set.
    for (int id : {1, 2, 0}) {
        Click(dialog.rotationGroup->button(id));
        EXPECT_FLOAT_EQ(dialog.rotationAngle, angles[id]);
    }
    // A scale typed by hand is shown but changes no factor.
    dialog.scaleValue->setFocus();
    // Selects the shown text, so the digits replace it instead of being inserted into it.
    QTest::keyClick(dialog.scaleValue, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog.scaleValue, QStringLiteral("333"));
    EXPECT_DOUBLE_EQ(dialog.scaleValue->value(), 333.0);
    EXPECT_FLOAT_EQ(dialog.scaleFactor, 1.0f);
    Click(dialog.swapOutlineBox);
    EXPECT_TRUE(dialog.swapOutline);
    Click(dialog.autoTraceBox);
    EXPECT_TRUE(dialog.autoTrace);
    const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("dxf-import-options"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 5);
}

TEST_F(ImportDXFOptions, ResetStoresTheBuiltInIdsAndTheNextOpeningReadsThem)
{
    {
        DialogImportDXF dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Click(dialog.scaleGroup->button(0));
        Click(dialog.rotationGroup->button(2));
        Click(dialog.autoTraceBox);
        Click(dialog.swapOutlineBox);
        dialog.curvePointCount->setValue(12.0);
        QTest::mouseClick(dialog.resetButton, Qt::LeftButton);
        EXPECT_TRUE(dialog.scaleGroup->button(1)->isChecked());
        EXPECT_FLOAT_EQ(dialog.scaleFactor, 1.0f);
        EXPECT_FLOAT_EQ(dialog.rotationAngle, 0.0f);
        EXPECT_FALSE(dialog.autoTraceBox->isChecked());
        EXPECT_FALSE(dialog.autoTrace);
        EXPECT_DOUBLE_EQ(dialog.curvePointCount->value(), 5.0);
        EXPECT_TRUE(dialog.swapOutline) << "the reset leaves the outline swap alone";
    }
    QSettings store = Store();
    // These keys are stored although OK was never pressed. A missing key would read as 0 here, not
    // 1.
    EXPECT_EQ(store.value(QStringLiteral("DXF/Scale")).toInt(), 1);
    EXPECT_EQ(store.value(QStringLiteral("DXF/Rotation")).toInt(), 0);
    // Compared as text because a missing key gives an empty string, while toBool would read it as
    // false and hide the difference.
    EXPECT_EQ(store.value(QStringLiteral("DXF/AutoTrace")).toString(), QStringLiteral("false"));
    EXPECT_DOUBLE_EQ(store.value(QStringLiteral("DXF/CurvePointCount")).toDouble(), 5.0);

    // Stored ids are ids: inch and clockwise stand for 25.4 and -90 degrees.
    store.setValue(QStringLiteral("DXF/Scale"), 0);
    store.setValue(QStringLiteral("DXF/Rotation"), 1);
    store.setValue(QStringLiteral("DXF/CurvePointCount"), 8.0);
    // Never shown: the constructor alone has to read the stored ids and derive the factor, the
    // shown percentage and the angle.
    DialogImportDXF reopened(nullptr);
    EXPECT_FLOAT_EQ(reopened.scaleFactor, 25.4f);
    EXPECT_NEAR(reopened.scaleValue->value(), 2540.0, 0.01);
    EXPECT_FLOAT_EQ(reopened.rotationAngle, -90.0f);
    EXPECT_FLOAT_EQ(reopened.curvePoints, 8.0f);
    // An id no button has keeps the built-in choice.
    store.setValue(QStringLiteral("DXF/Scale"), 7);
    DialogImportDXF unknown(nullptr);
    EXPECT_TRUE(unknown.defaultScaleButton->isChecked());
    EXPECT_FLOAT_EQ(unknown.scaleFactor, 1.0f);
}

TEST_F(ImportDXFOptions, OkAcceptsAndEscapeDeclines)
{
    DialogImportDXF dialog(nullptr);
    // Queued before exec because exec blocks: the lambda runs inside the dialog's own event loop.
    // It uses EXPECT, since a failing ASSERT would return before the click and leave exec waiting.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

// OK keeps the choices for the next import (a file that names no unit takes the unit); Escape keeps
// nothing.
TEST_F(ImportDXFOptions, OkKeepsTheChoicesForTheNextImport)
{
    {
        DialogImportDXF dialog(nullptr);
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(dialog.scaleGroup->button(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QTest::mouseClick(dialog.rotationGroup->button(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QTest::mouseClick(dialog.autoTraceBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_TRUE(dialog.autoTrace);
    }
    // Start values differ from the expected ones, so an argument that StoredChoices left unset
    // would fail the checks.
    float scale = 0.f;
    float rotation = 0.f;
    bool autoTrace = false;
    DialogImportDXF::StoredChoices(scale, rotation, autoTrace);
    EXPECT_FLOAT_EQ(scale, 25.4f);
    EXPECT_FLOAT_EQ(rotation, 90.f);
    EXPECT_TRUE(autoTrace);
    {
        DialogImportDXF dialog(nullptr);
        EXPECT_EQ(dialog.scaleGroup->checkedId(), 0) << "it opens on the kept unit";
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(dialog.scaleGroup->button(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    DialogImportDXF::StoredChoices(scale, rotation, autoTrace);
    // Still 25.4 from the accepted dialog, not the 10 that belongs to unit 2, clicked just before
    // Escape.
    EXPECT_FLOAT_EQ(scale, 25.4f);
    EXPECT_TRUE(autoTrace);
}

} // namespace import_dxf_test
