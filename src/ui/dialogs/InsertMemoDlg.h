#pragma once

#include "ui/widgets/VLDialog.h"

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class VLOutterFrame;
class VLSubFrame;

// The form of the memo box: the framed text field, a spacer and the OK and CANCEL row. Texts are
// translated in the context "InsertMemoDlgClass".
class Ui_InsertMemoDlgClass
{
public:
    QGridLayout* gridLayout = nullptr;
    VLOutterFrame* outerFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    VLSubFrame* innerFrame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QPlainTextEdit* plainTextEdit = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class InsertMemoDlgClass : public Ui_InsertMemoDlgClass
{};
} // namespace Ui

// "Memo Insertion": the text of a new note on a pattern piece, typed on as many lines as needed.
// The box only collects the text; the 2D window that runs it attaches the note where the user
// pressed, after an accepted exec(), reading plainTextEdit.
class InsertMemoDlg : public VLDialog, public Ui::InsertMemoDlgClass
{
    Q_OBJECT
public:
    // Over the window that runs it; without one, a window of its own.
    explicit InsertMemoDlg(QWidget* parent = nullptr);
    ~InsertMemoDlg() override;

    QString Text() const;
};
