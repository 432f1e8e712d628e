// The import and export options dialog opens in each mode with the choices accepted last in that
// mode: clicked and typed by a person, accepted with OK, and found again when the dialog is opened
// anew; CANCEL and RESET keep nothing, and a hand-edited store cannot break the dialog.
#include "ui/dialogs/DialogImportOBJ.h"

#include "ImportOBJTestSupport.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using ImportOBJTest::Click;
using ImportOBJTest::Open;

namespace import_obj_registry_test {

std::vector<int> Axes(const DialogImportOBJ& d)
{
    return {d.comboBoxFromXTo->currentIndex(), d.comboBoxFromYTo->currentIndex(), d.comboBoxFromZTo->currentIndex()};
}

void TypeScale(DialogImportOBJ& d, const char* text)
{
    d.scaleSpin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(d.scaleSpin, QString::fromLatin1(text));
}

class RememberedChoices : public ::testing::Test
{
protected:
    const ImportOBJTest::SceneAvatarNode noAvatar{nullptr};
    const ImportOBJTest::NoRememberedChoices noChoices;

    // Opens the dialog in a mode, lets the person choose, then presses OK, CANCEL or RESET and OK.
    template <typename Choose>
    void Accept(int mode, Choose choose)
    {
        std::unique_ptr<DialogImportOBJ> dialog = Open(mode);
        ASSERT_NE(dialog, nullptr);
        choose(*dialog);
        Click(dialog->okButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
};

TEST_F(RememberedChoices, AFirstOpeningShowsTheBuiltInChoices)
{
    std::unique_ptr<DialogImportOBJ> objExport = Open(EXPORT_OBJ);
    EXPECT_TRUE(objExport->rb_mm->isChecked());
    EXPECT_EQ(objExport->scaleSpin->value(), 100.0);
    EXPECT_FALSE(objExport->scaleSpin->isEnabled());
    EXPECT_EQ(Axes(*objExport), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(objExport->checkBoxInvertX->isChecked());
    EXPECT_TRUE(objExport->radioButtonUnweld->isChecked());

    std::unique_ptr<DialogImportOBJ> fbxImport = Open(IMPORT_FBX);
    EXPECT_TRUE(fbxImport->animationCheckBox->isChecked());
    EXPECT_TRUE(fbxImport->cacheAnimationCheckBox->isChecked());
    EXPECT_FALSE(fbxImport->cameraCheckBox->isChecked());

    std::unique_ptr<DialogImportOBJ> pointCache = Open(IMPORT_POINTCACHE);
    EXPECT_TRUE(pointCache->radioButton30->isChecked());
    EXPECT_EQ(pointCache->DirectInputBox->value(), 30.0);

    // The COLLADA scene import remembers no unit: its percentage stays free to type.
    std::unique_ptr<DialogImportOBJ> collada = Open(IMPORT_COLLADA_ANY);
    EXPECT_TRUE(collada->scaleSpin->isEnabled());
    EXPECT_EQ(collada->scaleSpin->value(), 100.0);
    EXPECT_EQ(collada->scaleSpin->decimals(), 6);
}

TEST_F(RememberedChoices, OkRemembersTheModesChoicesForThatModeOnly)
{
    Accept(EXPORT_OBJ, [](DialogImportOBJ& d) {
        Click(d.rb_cm);
        Click(d.checkBoxInvertY);
        Click(d.checkBox_modo);
        Click(d.includeInnerShape);
        QTest::keyClick(d.comboBoxFromXTo, Qt::Key_Z);
    });

    std::unique_ptr<DialogImportOBJ> again = Open(EXPORT_OBJ);
    EXPECT_TRUE(again->rb_cm->isChecked());
    EXPECT_DOUBLE_EQ(again->scaleSpin->value(), 10.0);
    EXPECT_EQ(again->scaleSpin->decimals(), 3);
    EXPECT_FALSE(again->scaleSpin->isEnabled());
    EXPECT_TRUE(again->checkBoxInvertY->isChecked());
    EXPECT_FALSE(again->checkBoxInvertX->isChecked());
    EXPECT_TRUE(again->checkBox_modo->isChecked()) << "Exclude Ambient Color is kept";
    EXPECT_TRUE(again->includeInnerShape->isChecked());
    EXPECT_EQ(Axes(*again), (std::vector<int>{2, 1, 0}));
    const QImage shot = WidgetShots::Grab(again.get(), QStringLiteral("remembered-obj-export"));
    ASSERT_EQ(shot.size(), again->size());
    EXPECT_GT(DistinctColours(shot, WidgetShots::AreaIn(again.get(), again->scaleSpin)), 3);
    // What OK hands to the exporter is the remembered choice too.
    Click(again->okButton);
    EXPECT_FLOAT_EQ(again->option.scale, 0.1f);
    EXPECT_EQ(again->option.axisX, 2);

    // The export of the selection shares the OBJ export's choices; the FBX export keeps its own.
    EXPECT_TRUE(Open(EXPORT_OBJ_SELECTED)->rb_cm->isChecked());
    std::unique_ptr<DialogImportOBJ> fbx = Open(EXPORT_FBX);
    EXPECT_TRUE(fbx->rb_mm->isChecked());
    EXPECT_EQ(fbx->scaleSpin->value(), 100.0);
}

TEST_F(RememberedChoices, TheFreePercentageAndAutoScaleComeBack)
{
    Accept(EXPORT_FBX, [](DialogImportOBJ& d) {
        Click(d.rb_scale);
        TypeScale(d, "250");
    });
    std::unique_ptr<DialogImportOBJ> fbx = Open(EXPORT_FBX);
    EXPECT_TRUE(fbx->rb_scale->isChecked());
    EXPECT_TRUE(fbx->scaleSpin->isEnabled());
    EXPECT_EQ(fbx->scaleSpin->decimals(), 6);
    EXPECT_DOUBLE_EQ(fbx->scaleSpin->value(), 250.0);

    // Auto scale stored with inches: auto scale wins, with millimetres and every unit locked.
    Accept(IMPORT_OBJ_AVATAR, [](DialogImportOBJ& d) {
        Click(d.rb_inch);
        Click(d.checkBoxAutoScale);
    });
    std::unique_ptr<DialogImportOBJ> avatar = Open(IMPORT_OBJ_AVATAR);
    EXPECT_TRUE(avatar->checkBoxAutoScale->isChecked());
    EXPECT_TRUE(avatar->rb_mm->isChecked());
    EXPECT_EQ(avatar->scaleSpin->value(), 100.0);
    for (QAbstractButton* unit : avatar->m_MeasureUnitGroup->buttons())
        EXPECT_FALSE(unit->isEnabled()) << unit->objectName().toStdString();
    EXPECT_FALSE(avatar->scaleSpin->isEnabled());
}

TEST_F(RememberedChoices, TheFrameRateAndObjectsComeBackInTheirOrder)
{
    // A preset rate refined by hand: the typed rate wins over the preset's.
    Accept(IMPORT_POINTCACHE, [](DialogImportOBJ& d) {
        Click(d.radioButton60);
        d.DirectInputBox->setValue(48.0);
    });
    std::unique_ptr<DialogImportOBJ> cache = Open(IMPORT_POINTCACHE);
    EXPECT_TRUE(cache->radioButton60->isChecked());
    EXPECT_EQ(cache->DirectInputBox->value(), 48.0);

    // Multiple objects put back: welding is off and locked whatever weld choice was stored.
    Accept(EXPORT_OBJ_ANIMATION, [](DialogImportOBJ& d) {
        Click(d.PlayRegion);
        Click(d.radioButtonMultipleObjects);
    });
    QSettings store = ImportOBJTest::NoRememberedChoices::Store();
    store.setValue(QStringLiteral("EXPORT_OBJ_ANIMATION/WeldOptionId"), 2);
    store.sync();
    std::unique_ptr<DialogImportOBJ> sequence = Open(EXPORT_OBJ_ANIMATION);
    EXPECT_TRUE(sequence->radioButtonMultipleObjects->isChecked());
    EXPECT_TRUE(sequence->radioButtonUnweld->isChecked());
    EXPECT_FALSE(sequence->frameWeldingType->isEnabled());
    EXPECT_TRUE(sequence->PlayRegion->isChecked());

    // A single object with Weld stored: Weld is chosen again.
    Accept(EXPORT_OBJ, [](DialogImportOBJ& d) { Click(d.radioButtonWeld); });
    std::unique_ptr<DialogImportOBJ> obj = Open(EXPORT_OBJ);
    EXPECT_TRUE(obj->radioButtonSingleObject->isChecked());
    EXPECT_TRUE(obj->radioButtonWeld->isChecked());
    EXPECT_TRUE(obj->frameWeldingType->isEnabled());
}

TEST_F(RememberedChoices, CancelAndResetKeepNothing)
{
    {
        std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
        Click(dialog->rb_inch);
        Click(dialog->cancelButton);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_TRUE(Open(EXPORT_OBJ)->rb_mm->isChecked());

    Accept(EXPORT_OBJ, [](DialogImportOBJ& d) { Click(d.rb_inch); });
    {
        // RESET changes the controls, not the store: closing afterwards keeps the inches.
        std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
        Click(dialog->resetButton);
        EXPECT_TRUE(dialog->rb_mm->isChecked());
        Click(dialog->cancelButton);
    }
    EXPECT_TRUE(Open(EXPORT_OBJ)->rb_inch->isChecked());
}

TEST_F(RememberedChoices, AHandEditedStoreLeavesTheControlsUsable)
{
    QSettings store = ImportOBJTest::NoRememberedChoices::Store();
    store.beginGroup(QStringLiteral("EXPORT_OBJ"));
    store.setValue(QStringLiteral("ScaleOption"), 12);
    store.setValue(QStringLiteral("X Axis"), 9);
    store.setValue(QStringLiteral("Y Axis"), QStringLiteral("two"));
    store.setValue(QStringLiteral("Invert Z"), QStringLiteral("true"));
    store.endGroup();
    store.sync();

    std::unique_ptr<DialogImportOBJ> dialog = Open(EXPORT_OBJ);
    EXPECT_EQ(dialog->m_MeasureUnitGroup->checkedId(), 0) << "no unit of that id: the form's stays";
    std::vector<int> axes = Axes(*dialog);
    std::sort(axes.begin(), axes.end());
    EXPECT_EQ(axes, (std::vector<int>{0, 1, 2})) << "the axes stay a permutation";
    EXPECT_TRUE(dialog->checkBoxInvertZ->isChecked());
}

} // namespace import_obj_registry_test
