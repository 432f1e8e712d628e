#pragma once

#include "ui/widgets/VLDialog.h"

class QButtonGroup;
class QCheckBox;
class QDialog;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class VLCustomDoubleSpinBox;

namespace Velira {
class DialogHost;
} // namespace Velira

// The form of the map settings panel: the map type with its range, the stress unit and the
// directions that count. Texts are translated in the context "DialogStretchingRatioDisplay".
class Ui_DialogStretchingRatioDisplay
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* radioButtonStress = nullptr;
    QRadioButton* radioButtonStrain = nullptr;
    QRadioButton* radioButtonFit = nullptr;
    QLabel* label = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxMin = nullptr;
    QLabel* label_2 = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxMax = nullptr;
    QRadioButton* radioButton_kPa = nullptr;
    QRadioButton* radioButton_gfcm2 = nullptr;
    QRadioButton* radioButton_mmHg = nullptr;
    QCheckBox* checkBoxWeftStretching = nullptr;
    QCheckBox* checkBoxWarpStretching = nullptr;
    QCheckBox* checkBoxShearing = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_7 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogStretchingRatioDisplay : public Ui_DialogStretchingRatioDisplay
{};
} // namespace Ui

// "Stress/Strain Map Properties": the one modeless panel of the stress, strain and fit maps. Which
// map shows (through the 3D tool's display-mode switch), its colour range, the unit stress is shown
// and typed in, and which fabric directions count; every change shows in the 3D window at once and
// nothing is stored. The controls show the settings as they are at every show and after a type or
// unit click. Stress is kept in kPa and strain as a length ratio whatever is shown.
class DialogStretchingRatioDisplay : public VLDialog, public Ui::DialogStretchingRatioDisplay
{
    Q_OBJECT
public:
    DialogStretchingRatioDisplay(QWidget* parent, Velira::DialogHost* mainWindow);
    ~DialogStretchingRatioDisplay() override;

    void UpdateControls();

public slots:
    void OnClickStress();
    void OnClickStrain();
    void OnClickFit();
    void OnClick_kPa();
    void OnClick_gfcm2();
    void OnClick_mmHg();
    void OnChangeMin(double value);
    void OnChangeMax(double value);
    void OnSetWeftStretching(bool on);
    void OnSetWarpStretching(bool on);
    void OnSetShearing(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectControls();
    void DisconnectControls();
    void SwitchMap(int displayMode);
    // A typed end of the range (minimum or maximum), in the unit shown.
    void ChangeRangeEnd(bool minimum, double value);
    void SetUnit(int unit);
    void Redraw();
    void RecomputeMap();

    Velira::DialogHost* mainWindow = nullptr;
    QButtonGroup* typeGroup = nullptr;
    QButtonGroup* unitGroup = nullptr;
};
