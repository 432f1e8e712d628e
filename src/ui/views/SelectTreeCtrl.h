#pragma once

#include <QtWidgets/QTreeWidget>

#include <cstdint>
#include <vector>

namespace Velira {
class Element;
class Transformer;
} // namespace Velira

// A tree of elements beside the 3D and 2D windows: the object browser (the scene's nodes), the
// arrangement points, the arrangement volumes or the avatar's measures. Each row names one element
// by its name and remembers it by id, so that a row of an element deleted since answers nothing.
// Selecting rows selects nothing in the scene: the main window reads the tree's answers and decides.
class SelectTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit SelectTreeCtrl(QWidget* parent = nullptr);

    // Rebuilds the rows from the children of root, nested as the nodes are (nothing without a root),
    // or from the elements of a list, and selects the row of mark when there is one.
    void Rebuild(Velira::Transformer* root, Velira::Element* mark);
    void Rebuild(const std::vector<Velira::Element*>& elements, Velira::Element* mark);
    // Makes the element's row the only selected one and answers the elements now selected in the tree:
    // none when no row shows the element.
    std::vector<Velira::Element*> SelectElement(Velira::Element* element);
    // Selects the rows of the elements, and only those.
    void SelectElements(const std::vector<Velira::Element*>& elements);
    // The live elements of the selected rows, in row order.
    std::vector<Velira::Element*> GetSelectedElements() const;
    // The row of the element, or none.
    QTreeWidgetItem* FindItem(const Velira::Element* element) const;

private:
    void AddNode(Velira::Transformer* node, QTreeWidgetItem* parent);
    QTreeWidgetItem* MakeItem(Velira::Element* element) const;
    static Velira::Element* ElementOf(const QTreeWidgetItem* item);
};
