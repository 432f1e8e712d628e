// The value handlers of the import and export options dialog: unit and scale, axis permutation,
// frame rate, object type, single or multiple objects with welding, and RESET.
#include "ui/dialogs/DialogImportOBJ.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Messages.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Velira {

namespace detail_import_obj_values {

// The scale box's percentage per unit id (mm, cm, in, ft, m, 8 ft, 8.6 ft): imports turn the file's
// unit into millimetres, exports millimetres into the file's unit, at the export's decimals.
struct UnitScale
{
    float import;
    float exportValue;
    int exportDecimals;
    // What the coordinates of an exported file are in.
    const char* exportUnit;
};

constexpr UnitScale kUnitScales[] = {
    {100.f, 100.f, 1, QT_TRANSLATE_NOOP("DialogImportOBJ", "millimetres")},
    {1000.f, 10.f, 3, QT_TRANSLATE_NOOP("DialogImportOBJ", "centimetres")},
    {2540.f, 3.937008f, 3, QT_TRANSLATE_NOOP("DialogImportOBJ", "inches")},
    {30480.f, 0.328084f, 6, QT_TRANSLATE_NOOP("DialogImportOBJ", "feet")},
    {100000.f, 0.1f, 6, QT_TRANSLATE_NOOP("DialogImportOBJ", "metres")},
    {243840.f, 0.0410105f, 6, QT_TRANSLATE_NOOP("DialogImportOBJ", "Poser units of 8 ft")},
    {262128.f, 0.0381493f, 6, QT_TRANSLATE_NOOP("DialogImportOBJ", "Poser units of 8.6 ft")},
};

} // namespace detail_import_obj_values

using namespace detail_import_obj_values;

void DialogImportOBJ::OnSelectMeasureUnit()
{
    const int id = m_MeasureUnitGroup->checkedId();
    if (id < 0 || id >= static_cast<int>(std::size(kUnitScales)))
        return;
    const UnitScale& unit = kUnitScales[id];
    if (isImport) {
        scaleSpin->setValue(unit.import);
    } else {
        // The box rounds the value to the decimals set first.
        scaleSpin->setDecimals(unit.exportDecimals);
        scaleSpin->setValue(unit.exportValue);
    }
    scaleSpin->setEnabled(false);
}

void DialogImportOBJ::ShowFileUnit()
{
    if (labelFileUnit == nullptr)
        return;
    const double percentage = scaleSpin->value();
    QString unit;
    for (const UnitScale& known : kUnitScales) {
        // The box holds the unit's value rounded to the unit's decimals.
        if (std::abs(percentage - double(known.exportValue)) <= 0.5 * std::pow(10.0, -known.exportDecimals))
            unit = QCoreApplication::translate("DialogImportOBJ", known.exportUnit);
    }
    if (unit.isEmpty() && percentage > 0.0)
        unit = QCoreApplication::translate("DialogImportOBJ", "units of %1 mm").arg(100.0 / percentage, 0, 'g', 6);
    labelFileUnit->setText(
        unit.isEmpty() ? QString()
                       : QCoreApplication::translate("DialogImportOBJ", "Coordinates in the file: %1").arg(unit));
}

void DialogImportOBJ::OnSelectScaleSpin()
{
    scaleSpin->setEnabled(true);
    scaleSpin->setDecimals(6);
}

void DialogImportOBJ::OnCheckAutoScale()
{
    const bool automatic = checkBoxAutoScale->isChecked();
    if (automatic)
        rb_mm->setChecked(true);
    for (QAbstractButton* unit : m_MeasureUnitGroup->buttons())
        unit->setEnabled(!automatic);
    if (automatic)
        scaleSpin->setValue(100.0);
    scaleSpin->setEnabled(!automatic);
}

void DialogImportOBJ::OnChangeXYZ(int curIndex)
{
    QComboBox* const boxes[3] = {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo};
    const int previous[3] = {axisX, axisY, axisZ};
    const QSignalBlocker blockX(comboBoxFromXTo), blockY(comboBoxFromYTo), blockZ(comboBoxFromZTo);
    // The box that held the chosen axis takes the one the changed box gave up, so the three stay a
    // permutation.
    for (int changed = 0; changed < 3; ++changed) {
        if (sender() != boxes[changed])
            continue;
        for (int other = 0; other < 3; ++other) {
            if (other != changed && boxes[other]->currentIndex() == curIndex) {
                boxes[other]->setCurrentIndex(previous[changed]);
                break;
            }
        }
    }
    axisX = comboBoxFromXTo->currentIndex();
    axisY = comboBoxFromYTo->currentIndex();
    axisZ = comboBoxFromZTo->currentIndex();
}

void DialogImportOBJ::OnSelectFps()
{
    const auto* rate = qobject_cast<const QAbstractButton*>(sender());
    if (rate == nullptr)
        rate = m_FpsButtonGroup->checkedButton();
    if (rate != nullptr)
        DirectInputBox->setValue(rate->text().toDouble());
}

void DialogImportOBJ::OnChangeLoadObjectTypeButtonGroup(bool /*check*/)
{
    const bool morphTarget = ui_Option3->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{labelFrameCount, ui_editFrameCount}) {
        control->setEnabled(morphTarget);
        control->setVisible(morphTarget);
    }
}

void DialogImportOBJ::UpdateFrameObjectInnerState()
{
    // Welding is offered for a single thin object only.
    if (!radioButtonMultipleObjects->isChecked() && !radioButtonThick->isChecked()) {
        frameWeldingType->setEnabled(true);
        return;
    }
    radioButtonUnweld->setChecked(true);
    frameWeldingType->setEnabled(false);
}

void DialogImportOBJ::OnFbxExportMeshMessage()
{
    const bool clothAnimation = AnimationController::GetMainTimeLine().HasClothAnimation();
    if (sender() == radioButtonMultipleObjects && !radioButtonMultipleObjects->isChecked()) {
        if (clothAnimation && cacheAnimationCheckBox->isChecked())
            ShowMessage(QCoreApplication::translate(
                "DialogImportOBJ", "Animation data will be ignored if multiple objects are exported."));
        radioButtonMultipleObjects->setChecked(true);
        cacheAnimationCheckBox->setChecked(false);
        cacheAnimationCheckBox->setEnabled(false);
    } else if (sender() == radioButtonSingleObject && !radioButtonSingleObject->isChecked()) {
        ShowMessage(QCoreApplication::translate("DialogImportOBJ",
                                                "Material data will be ignored if a single object is exported."));
        radioButtonSingleObject->setChecked(true);
        if (clothAnimation) {
            cacheAnimationCheckBox->setChecked(true);
            cacheAnimationCheckBox->setEnabled(true);
        }
    }
    // A note shown during the press takes its release, so the button's click, which offers the
    // welding for a single thin object only, does not come.
    UpdateFrameObjectInnerState();
}

void DialogImportOBJ::OnLoadDefaultSetting()
{
    radioButtonSingleObject->click();
    if (radioButtonWeld->isEnabled())
        radioButtonWeld->click();
    ui_Option1->setChecked(true);
    ui_MatchingUVLayOut->setChecked(false);
    if (checkBoxAutoScale->isChecked())
        checkBoxAutoScale->click();
    radioButton30->click();
    EntireRegion->click();
    const QList<QAbstractButton*> units = m_MeasureUnitGroup->buttons();
    const bool unitsShown = std::any_of(units.cbegin(), units.cend(), [this](QAbstractButton* unit) {
        return m_MeasureUnitGroup->id(unit) <= 6 && unit->isVisibleTo(this);
    });
    if (unitsShown) {
        rb_mm->click();
    } else {
        scaleSpin->setValue(100.0);
        rb_scale->click();
    }
    comboBoxFromXTo->setCurrentIndex(0);
    comboBoxFromYTo->setCurrentIndex(1);
    comboBoxFromZTo->setCurrentIndex(2);
    for (QCheckBox* box : {checkBoxInvertX, checkBoxInvertY, checkBoxInvertZ, compress_obj})
        box->setChecked(false);
    if (checkBoxAutoScale->isChecked())
        checkBoxAutoScale->click();
    compress_obj->setChecked(false);
    diffuse_combined_texture->setChecked(false);
}

} // namespace Velira
