#pragma once

#include "ui/widgets/VLDialog.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

// The graphic options offered at start: shadows, shader drawing, vertex buffer objects and the
// anti-aliasing sample count, with "Don't show again". It reads the "Graphic Option" store into its
// controls and the program's graphic options; OK writes the controls back to both.
class DialogGraphicOption : public VLDialog
{
    Q_OBJECT
public:
    DialogGraphicOption();
    ~DialogGraphicOption() override;

    // Store to controls to the program's options. A store of a later layout version reads as all
    // off, so that the dialog is offered again.
    void ReadSettings();
    // Whether "Don't show again" is ticked: start-up then does not offer the dialog.
    bool IsTurnedOff() const;

    // The anti-aliasing sample count of the program's graphic options, 0 while anti-aliasing is off:
    // the one the OpenGL windows are made with.
    static int GetSamples();
    // Radio id (0 Off, 1 X2, 2 X4, 3 X8, 4 X16, 5 X32) and sample count of the options.
    static int SamplesToButtonId(int samples);
    static int ButtonIdToSamples(int id);

    QCheckBox* viewShadow = nullptr;
    QCheckBox* useShader = nullptr;
    QCheckBox* useVBOs = nullptr;
    QCheckBox* turnOffOption = nullptr;
    QButtonGroup* samples = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    void WriteSettings();
    void OnUseShader();

private:
    void ApplySettings();
};
