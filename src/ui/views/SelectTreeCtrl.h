#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QTreeWidget>

#include <cstdint>
#include <map>
#include <vector>

class ObjectTreeHost;

namespace Velira {
class Arrangement;
class Element;
class Measure;
class Pan;
class SeamLinePair;
class Transformer;
} // namespace Velira

// A row of an object tree. Sorting keeps the children of the scene root in the scene's order and
// orders the other rows by name, a trailing number by its value ("Pattern2" before "Pattern10").
class SelectTreeCtrlItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;
};

// A tree of elements beside the 3D and 2D windows: the scene (nodes with their objects and
// controllers), the arrangement volumes (root "Board"), the arrangement points (root "Placement") or
// the avatar's measures (root "Measure"). Each row names one element and remembers it by id, so that
// a row of an element deleted since answers nothing. Selecting rows selects their elements as one
// undo step; the program's own changes of the rows never reach that slot. The volume, point and
// measure trees carry the slots of their tabs' buttons.
class SelectTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit SelectTreeCtrl(QWidget* parent = nullptr, ObjectTreeHost* host = nullptr);

    // Rebuilds the rows from the children of root, nested as the nodes are (nothing without a root),
    // and selects the row of mark when there is one.
    void Rebuild(Velira::Transformer* root, Velira::Element* mark);
    // The list trees: a root row and one row per element; the selected siblings of mark go to the
    // property page.
    void BuildPanTree(const std::vector<Velira::Pan*>& pans, Velira::Element* mark);
    void BuildArrangementTree(const std::vector<Velira::Arrangement*>& points, Velira::Element* mark);
    void BuildMeasureTree(const std::vector<Velira::Measure*>& measures, Velira::Element* mark);
    // Makes the element's row the current one and answers the elements its property page edits: the
    // element and what SyncSelection shows with it, whose rows are selected too (in a tree of single
    // selection the element's row alone); none when no row shows the element.
    std::vector<Velira::Element*> SelectElement(Velira::Element* element);
    // Selects the rows of the elements and no other, the first element's row the current one; the
    // elements' own selection is left as it is. Elements without a row are passed over.
    void SelectElements(const std::vector<Velira::Element*>& elements);
    // Brings the rows in line with the elements' selection without rebuilding, and answers what the
    // property page of element shows: the 2D editor's selected shapes for a shape, else the selected
    // rows of element's kind beside its row. While the tree has the focus the user's rows stay where
    // they are and the name column widens for the selected ones instead.
    std::vector<Velira::Element*> SyncSelection(Velira::Element* element);
    // The ids of the selected rows that show an element, and the live elements of those ids.
    std::vector<uint32_t> GetSelectedIds() const;
    std::vector<Velira::Element*> GetSelectedElements() const;
    // The row of the element, or none.
    QTreeWidgetItem* FindItem(const Velira::Element* element) const;
    // The element's row takes its current name and look (a locked shape dim, a seam-line pair's
    // state and show picture), without a rebuild; nothing for an element without a row.
    void RefreshItem(Velira::Element* element);
    // Every row as RefreshItem.
    void RefreshItems();
    // Column 1 of the measures' rows: their kind while shown, the hide picture while hidden.
    void RefreshMeasureItems(const std::vector<Velira::Measure*>& measures);
    // The seam-line pairs' rows: dim while inactive, column 1 the show or hide picture.
    void RefreshSeamPairItems(const std::vector<Velira::Element*>& elements);

public slots:
    void OnUpdateSelectedItem();
    void OnAddPan();
    void OnDeletePan();
    void OnSavePan();
    void OnLoadPan();
    void OnFitPan();
    void OnAdd();
    void OnDelete();
    void OnSave();
    void OnLoad();
    void OnSaveMeasure();
    void OnLoadMeasure();
    void OnDeleteMeasure();
    void OnFittingMeasure();
    void OnValueChanged(QTreeWidgetItem* item, int column);
    void OnTreeCtrlSortIndicatorChanged(int index, Qt::SortOrder order);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Connect(bool connected);
    void Clear();
    QTreeWidgetItem* AddItem(Velira::Element* element, QTreeWidgetItem* parent);
    void AddNode(Velira::Transformer* node, QTreeWidgetItem* parent);
    QTreeWidgetItem* AddRoot(const QString& text);
    void FinishListBuild(QTreeWidgetItem* root, Velira::Element* mark);
    void SetMeasureIcon(QTreeWidgetItem* item, const Velira::Measure& measure) const;
    void SetSeamPairLook(QTreeWidgetItem* item, const Velira::SeamLinePair& pair) const;
    std::vector<Velira::Element*> CollectSelectedSiblings(Velira::Element* element) const;
    // What the property page of element shows with it: the 2D editor's selected shapes for a shape,
    // else the selected rows of its kind beside its row.
    std::vector<Velira::Element*> ElementsToShow(Velira::Element* element) const;
    static Velira::Element* ElementOf(const QTreeWidgetItem* item);

    ObjectTreeHost* host = nullptr;
    std::map<uint32_t, QTreeWidgetItem*> idToItem;
    QColor normalColor = QColor(140, 140, 142, 255);
    QColor dimColor = QColor(0, 0, 0, 255);
    bool columnResized = false;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QMetaObject::Connection selectionConnection;
    QMetaObject::Connection clickConnection;
};
