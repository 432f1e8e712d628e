#pragma once

#include <QtWidgets/QListWidget>

#include <vector>

namespace Velira {
class Element;
}

// A list of elements by name, one row per element, each remembered by id so that a row whose element
// was deleted since answers nothing. The lists of the object browser (button and buttonhole styles,
// fabrics) derive from it and say which elements they show. Its current row is the highlighted one;
// selecting rows changes nothing in the scene.
class VLElementNameList : public QListWidget
{
    Q_OBJECT
public:
    explicit VLElementNameList(QWidget* parent = nullptr);

    // The rows again from the elements the list shows (Source), keeping no selection.
    void RebuildRows();
    // Every row shows its element's name again.
    void RefreshNames();
    // The row of the element shows its name and state again; nothing when no row shows it.
    void RefreshItem(const Velira::Element* element);
    // The row of the element shows its picture; none when the element has none.
    void RefreshPreview(const Velira::Element* element);
    void RefreshPreviews();
    // Each row is enabled while its element is visible, its name bold while the element is in use.
    void RefreshStates();
    // The row of the element, or -1.
    int IndexOf(const Velira::Element* element) const;
    // The row of the first element with the name, or -1.
    int IndexOfName(const QString& name) const;
    // The live element of the row; none for a row out of range.
    Velira::Element* ElementAt(int row) const;
    // Selects the element's row alone and answers the elements now selected: none when no row shows it.
    std::vector<Velira::Element*> SelectElement(const Velira::Element* element);

protected:
    // The elements the list shows, in row order.
    virtual std::vector<Velira::Element*> Source() const = 0;
    // The element's picture; none by default.
    virtual QPixmap Preview(const Velira::Element* /*element*/) const { return QPixmap(); }

private:
    void ShowState(QListWidgetItem* item, const Velira::Element& element) const;
};
