#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The form of the size choice: the size list, the three rotation choices and the Load and Cancel
// row. Texts are translated in the context "DialogSelectSize".
class Ui_DialogSelectSize
{
public:
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QListWidget* sizeList = nullptr;
    QGroupBox* Rotatio_GroupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QRadioButton* NoRotation = nullptr;
    QRadioButton* Clockwise = nullptr;
    QRadioButton* CounterClockwise = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogSelectSize : public Ui_DialogSelectSize
{};
} // namespace Ui

namespace Velira {

// "Import Pattern": the one size to take from a pattern file that holds several, and a quarter turn
// for its pieces. The caller runs it modally and then reads the selected size and the rotation
// buttons; Cancel, Escape and the window's close button reject it.
class DialogSelectSize : public QDialog, public Ui::DialogSelectSize
{
    Q_OBJECT
public:
    DialogSelectSize(const QStringList& sizeNames, QWidget* parent = nullptr);

    // Empty until a size was chosen.
    QString selectedSize;

public slots:
    void OnGetSelectedItemName(QListWidgetItem* item);
    void OnSelectedPatternSize();
};

} // namespace Velira
