#pragma once

#include <QtWidgets/QDialog>

class QFrame;
class QLineEdit;

// The base of the program's dialogs. Every dialog builds its form on itself, makes itself a
// frameless dialog window, installs a Velira::TitleBar as its layout's menu bar and then calls
// InstallSpinBoxFilters. The base adds two behaviours to QDialog: the first click into a spin box's
// text selects the whole value, and an unattended run can let the dialog accept itself.
class VLDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog starts as a plain child of parent until the subclass sets its window flags.
    explicit VLDialog(QWidget* parent);
    ~VLDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Filters the text field of every spin box that lies inside the dialog's frames (nested frames at
    // any depth; spin boxes in containers that are not frames are left alone).
    void InstallSpinBoxFilters();
    void InstallSpinBoxFiltersIn(QFrame* frame);

    // When set and the dialog filters its own events, the dialog accepts itself one second after its
    // window is activated.
    bool autoAccept = false;

protected:
    // The parent given at construction, kept for the dialogs built on this base.
    QWidget* dialogParent = nullptr;

private:
    QLineEdit* lastSpinBoxLineEdit = nullptr;
};
