/*
 * Fills a list widget with one row per element and keeps the rows' names, states and pictures
 * current. RebuildRows stores each element's id, not its pointer, in the row, and the lookups and
 * refreshes go from row to id to live element through ElementAt. A row whose id finds nothing is
 * passed over by the refreshes and stays as it was until the next rebuild.
 */
#include "ui/widgets/VLElementNameList.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"

namespace {

// RebuildRows writes this role as quint32 and ElementAt reads it back as the same type; change
// both together.
constexpr int kElementIdRole = Qt::UserRole + 1;

} // namespace

VLElementNameList::VLElementNameList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Null elements get no row, so a row number can differ from the position in Source: A, null, B
// gives A row 0 and B row 1. New items carry no picture, so RefreshPreviews must follow where
// pictures are wanted.
void VLElementNameList::RebuildRows()
{
    clear();
    for (Velira::Element* element : Source()) {
        if (element == nullptr)
            continue;
        auto* item = new QListWidgetItem(element->GetName());
        item->setData(kElementIdRole, QVariant::fromValue<quint32>(element->id));
        addItem(item);
        ShowState(item, *element);
    }
}

void VLElementNameList::ShowState(QListWidgetItem* item, const Velira::Element& element) const
{
    // Touches only the enabled flag and the bold setting; the item's other flags and font
    // attributes are kept.
    item->setText(element.GetName());
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsEnabled, element.IsVisible());
    item->setFlags(flags);
    QFont font = item->font();
    font.setBold(element.IsUsed2());
    item->setFont(font);
}

Velira::Element* VLElementNameList::ElementAt(int row) const
{
    const QListWidgetItem* entry = item(row);
    return entry != nullptr ? Velira::ElementIdMap::Find(entry->data(kElementIdRole).value<quint32>()) : nullptr;
}

int VLElementNameList::IndexOf(const Velira::Element* element) const
{
    // Without this test a null argument would match the first row whose element is gone, since
    // ElementAt answers null there too.
    if (element == nullptr)
        return -1;
    for (int row = 0; row < count(); ++row)
        if (ElementAt(row) == element)
            return row;
    return -1;
}

// Compares with the elements' present names, not the row texts, so a renamed element is found
// before its row is refreshed.
int VLElementNameList::IndexOfName(const QString& name) const
{
    for (int row = 0; row < count(); ++row)
        if (const Velira::Element* element = ElementAt(row); element != nullptr && element->GetName() == name)
            return row;
    return -1;
}

void VLElementNameList::RefreshNames()
{
    for (int row = 0; row < count(); ++row)
        if (const Velira::Element* element = ElementAt(row))
            item(row)->setText(element->GetName());
}

void VLElementNameList::RefreshItem(const Velira::Element* element)
{
    const int row = IndexOf(element);
    // The pointer is dereferenced only after a row's id has led to that same live element.
    if (row >= 0)
        ShowState(item(row), *element);
}

void VLElementNameList::RefreshPreview(const Velira::Element* element)
{
    const int row = IndexOf(element);
    // A null pixmap makes an empty icon, which also removes a picture shown earlier.
    if (row >= 0)
        item(row)->setIcon(QIcon(Preview(element)));
}

void VLElementNameList::RefreshPreviews()
{
    for (int row = 0; row < count(); ++row)
        if (const Velira::Element* element = ElementAt(row))
            item(row)->setIcon(QIcon(Preview(element)));
}

void VLElementNameList::RefreshStates()
{
    for (int row = 0; row < count(); ++row)
        if (const Velira::Element* element = ElementAt(row))
            ShowState(item(row), *element);
}

std::vector<Velira::Element*> VLElementNameList::SelectElement(const Velira::Element* element)
{
    const int row = IndexOf(element);
    // Returning before clearSelection leaves the present selection alone when no row shows the
    // element.
    if (row < 0)
        return {};
    clearSelection();
    item(row)->setSelected(true);
    std::vector<Velira::Element*> selected;
    for (int r = 0; r < count(); ++r)
        if (item(r)->isSelected())
            if (Velira::Element* live = ElementAt(r))
                selected.push_back(live);
    return selected;
}
