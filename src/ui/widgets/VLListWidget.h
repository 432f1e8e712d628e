#pragma once

#include "ui/widgets/VLListWidgetInterface.h"

#include <QtWidgets/QWidget>

#include <vector>

class QDropEvent;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QMimeData;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class VLListItemWidget;
class VeliraRuzivodiInterface;

namespace Ui {

// The form of the list: the ADD, COPY and ASSIGN header, a divider and the scrolling column that
// takes the rows.
class VLListWidget
{
public:
    void setupUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QFrame* frame_Widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pushButtonAdd = nullptr;
    QPushButton* pushButtonCopy = nullptr;
    QPushButton* pushButtonAssign = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QFrame* line = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* List = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
};

} // namespace Ui

// The list of named entries with a picture. It owns no data: the rows show what its model
// interface answers, and every action on the header buttons and the rows goes to the interface.
// A bare list inherits the interface's do-nothing answers and stays empty; a model derives from
// the list and answers for its entries. Only entries the model calls visible get rows; the list
// keeps the entry of every row.
class VLListWidget : public QWidget, public VLListWidgetInterface, public Ui::VLListWidget
{
    Q_OBJECT
public:
    // widthReference: the widget whose inner width the list follows (may be null); owner: the main
    // window that shows the property page of the selected elements (may be null).
    VLListWidget(QWidget* widthReference, VeliraRuzivodiInterface* owner);
    ~VLListWidget() override;

    // Rebuilds every row from the model, then tells the model (OnItemsUpdated).
    void UpdateItems();
    // Brings the existing rows in line with the model; pictures are not read again. Rows that no
    // longer show the model's visible entries (an entry came or went, as an undo of an ADD takes
    // it away) are rebuilt first.
    void RefreshItems();
    // Whether the rows show exactly the model's visible entries, in their order.
    bool RowsShowVisibleEntries();

    bool IsValidRow(int row) const;
    // -1 for an invalid row.
    int GetEntryOfRow(int row) const;
    // The first row showing the entry, or -1.
    int GetRowOfEntry(int entry) const;
    int GetRowCount() const { return static_cast<int>(m_Items.size()); }
    VLListItemWidget* GetItem(int row) const { return IsValidRow(row) ? m_Items[std::size_t(row)] : nullptr; }

    // Row setters; a row that is not valid is left alone.
    void SetItemName(const QString& name, int row);
    void SetItemPixmap(const QPixmap* pixmap, int row);
    void SetItemImage(const QImage* image, int row);
    void SetItemDeletable(bool deletable, int row);
    void SetItemFixMarkVisible(bool visible, int row);
    void SetItemAssignVisible(bool visible, int row);
    void SetItemInUse(bool inUse, int row);
    void SetItemSelected(bool selected, int row);
    void SetItemFixed(bool fixed, int row);

    bool HasSelectedItem() const;
    // Appends the selected rows in row order.
    void GetSelectedRows(std::vector<int>& rows) const;
    // Every row loses its selected mark, and the model deselects its entry.
    void ClearItemSelection();
    void RemoveFirstItem();

    // The local paths of the drop's URLs; without URLs, the path of the drop's HTML text.
    static QStringList CollectDroppedFiles(const QMimeData* data);

    int m_ElementType = 0;
    bool m_ProtectFirstItem = false;
    bool m_ShowFixMark = true;
    bool m_CanAssign = false;
    QWidget* m_WidthReference = nullptr;
    VeliraRuzivodiInterface* m_Owner = nullptr;
    int m_AnchorRow = 0;
    int m_FixedRow = 0;
    std::vector<VLListItemWidget*> m_Items;
    std::vector<int> m_RowEntries;
    std::vector<int> m_LastSelection;

public slots:
    void OnAdd();
    void OnCopy();
    void OnAssign();
    void OnItemFix(int itemIndex);
    void OnItemDelete(int itemIndex);
    void OnDeleteAllSelectedItem(int itemIndex);
    void OnItemReset(int itemIndex);
    void OnDropOnItemEvent(int itemIndex, QDropEvent* event);
    void OnSelectOnItem(int itemIndex, int eventModifier);
    void OnStartDrag(int itemIndex);
    void OnAssignItem(int itemIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetObjectNames();
    void ApplyStyle();
    void AdjustWidths();
    void FitName(VLListItemWidget* item) const;
    void AddItem(int entry);
    // The row of the entry takes the model's selected, in-use and fix marks; answers whether the
    // entry is fixed.
    bool ApplyEntryMarks(int entry);
};
