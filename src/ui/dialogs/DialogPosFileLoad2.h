#pragma once

#include "ui/widgets/VLDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class VLCustomDoubleSpinBox;
class VLSubFrame;

namespace Velira {

// How a pose or motion file goes onto the avatar: with the avatar size and the joint rotations and
// positions, or with the joint rotations only; for motions also whether a transition animation is
// made and at what frame rate. OK remembers the answer (store "Dialog", group "LoadMotion"), which
// the next use offers again; CANCEL, closing and RESET leave it as it was.
class DialogPosFileLoad2 : public VLDialog
{
    Q_OBJECT
public:
    DialogPosFileLoad2(QWidget* parent, const QString& title);

    // Pose loading has no transition: its controls go.
    void HideTransitionControls();

    // The answer of a run: 0 OK with everything, 1 OK with joint rotations only, 2 cancelled.
    int LoadCode() const;

    QRadioButton* loadAll = nullptr;
    QRadioButton* rotationOnly = nullptr;
    QCheckBox* createTransition = nullptr;
    VLCustomDoubleSpinBox* framesPerSecond = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    void OnResetButtonClicked();
    void OnCreateTransitionClicked();
    void OnAccepted();

private:
    QLabel* transitionHeading = nullptr;
    VLSubFrame* transitionFrame = nullptr;
};

} // namespace Velira
