#pragma once

#include <QtWidgets/QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Ui {

// The form of a property row: the header line behind the arrow column, the separator and the
// indented sub-item area.
class VLPropertyItem
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* widgetLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* detailLayout = nullptr;
    QLabel* lbNone = nullptr;
    QLabel* lbClose = nullptr;
    QLabel* lbOpen = nullptr;
    QVBoxLayout* lineLayout = nullptr;
    QFrame* line = nullptr;
    QVBoxLayout* frameLayout = nullptr;
    QFrame* childFrame = nullptr;
    QVBoxLayout* subSetLayout = nullptr;
};

} // namespace Ui

// One row of a property page: a header control behind an arrow column, a separator and an indented
// area of nested rows. A row with nested items opens and closes by its arrows; colour swatches and
// check-box controls named "VLCheckbox" in the header drive its open state too. Pages build a row
// with its control, call AddItem with the same control, then add the row to the page or nest it in
// a parent row with AddSubItem.
class VLPropertyItem : public QWidget
{
    Q_OBJECT
public:
    explicit VLPropertyItem(QObject* headerControl);
    ~VLPropertyItem() override;

    void AddItem(QWidget* control);
    // Nests an item with the theme's sub-item margins, or with the given left and right margins.
    void AddSubItem(QWidget* item);
    void AddSubItem(QWidget* item, int left, int right);
    // Opens the sub-item area and hides the placeholder.
    void OpenSubItem();

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool HasSubItems() const { return hasSubItems; }

    Ui::VLPropertyItem ui;
    // Rows whose arrow column the page hides: opening and closing switch only the sub-item area.
    bool fixedHeader = false;
    // Pages refresh the controls of rows whose flag is set.
    bool refresh = true;
    // True when the user last opened the row by its arrow, false when they closed it.
    bool rememberedOpen = true;

public slots:
    void ShowSubItem(bool open);
    void ShowSubItemAndTreeController(bool checked);

private:
    bool IsCheckBoxHeader() const;
    void StyleLine();

    QObject* headerControl = nullptr;
    bool hasSubItems = false;
};
