#pragma once

#include "ui/widgets/VLDialog.h"

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

namespace Velira {

class TitleBar;

// The options of a DXF pattern import: the unit scale (inch 25.4, millimetre 1, centimetre 10,
// decimetre 100), a rotation (none, 90 degrees clockwise, 90 degrees counter-clockwise), swapped
// outlines, automatic tracing and the points per curve. The dialog opens with the choices of the
// "DXF" group of the "preference" store; OK stores the choices, RESET puts the built-in ones back and
// stores them. The import takes the unit for a file whose header names none.
// GUI thread; modal.
class DialogImportDXF : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogImportDXF(QWidget* parent);
    ~DialogImportDXF() override;

    // Ids 0 inch, 1 millimetre (the default), 2 centimetre, 3 decimetre.
    QButtonGroup* scaleGroup = nullptr;
    QRadioButton* defaultScaleButton = nullptr;
    // Shows the scale factor times 100.
    QDoubleSpinBox* scaleValue = nullptr;
    QCheckBox* swapOutlineBox = nullptr;
    QCheckBox* autoTraceBox = nullptr;
    QDoubleSpinBox* curvePointCount = nullptr;
    // Ids 0 none (the default), 1 clockwise (-90 degrees), 2 counter-clockwise (90 degrees).
    QButtonGroup* rotationGroup = nullptr;
    QRadioButton* defaultRotationButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;

    float scaleFactor = 1.0f;
    bool swapOutline = false;
    float curvePoints = 5.0f;
    bool autoTrace = false;
    // Degrees.
    float rotationAngle = 0.0f;

    // The millimetres per unit of a scale choice (otherwise for an id no button has) and the
    // degrees of a rotation choice.
    static float ScaleOfChoice(int id, float otherwise);
    static float RotationOfChoice(int id);
    // The scale, rotation and automatic tracing the store holds, as the dialog opens with them.
    static void StoredChoices(float& scale, float& rotation, bool& autoTracing);

public slots:
    // Keeps the choices in the store for the next import, then closes.
    void accept() override;
    void OnSelectScale();
    // Typing a scale by hand leaves the factor as the chosen unit gives it.
    void OnChangeScale();
    void OnSwapOutLine();
    void OnAutoTrace();
    void OnRotate();
    void OnReset();

private:
    // The stored choices, before any handler is connected.
    void LoadSettings();
    void StoreChoices();
};

} // namespace Velira
