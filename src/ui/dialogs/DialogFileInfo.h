#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QString>

#include <vector>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace Velira {

class ClothFileInfo;
class TitleBar;

} // namespace Velira

// The form of the garment information dialog: the save history as read-only text, the garment ID
// and the OK and CANCEL row. Texts are translated in the context "DialogFileInfo".
class Ui_DialogFileInfo
{
public:
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QTextEdit* textEdit = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogFileInfo : public Ui_DialogFileInfo
{};
} // namespace Ui

namespace Velira {

// "Garment Info": the save history the current garment carries, one line per recorded save, and
// its garment ID, which the user may change. OK keeps the ID the line edit holds (resultText);
// CANCEL, Escape and the title bar's close button keep nothing. GUI thread; modal.
class DialogFileInfo : public VLDialog, public Ui::DialogFileInfo
{
    Q_OBJECT
public:
    DialogFileInfo(const QString& garmentId, QWidget* parent);
    ~DialogFileInfo() override;

    // Appends one line per entry, numbered from 0 in list order.
    void ShowClothFileInfos(const std::vector<ClothFileInfo>& entries);

    // The garment ID when OK was pressed; the given ID until then.
    QString resultText;
    TitleBar* titleBar = nullptr;

public slots:
    void accept() override;
};

} // namespace Velira
