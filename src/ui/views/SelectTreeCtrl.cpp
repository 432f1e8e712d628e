#include "ui/views/SelectTreeCtrl.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/scene/Transformer.h"

#include <QtWidgets/QHeaderView>

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

} // namespace

SelectTreeCtrl::SelectTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QTreeWidgetItem* SelectTreeCtrl::MakeItem(Velira::Element* element) const
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, element->GetName());
    item->setData(0, kIdRole, QVariant::fromValue<quint32>(element->id));
    return item;
}

void SelectTreeCtrl::AddNode(Velira::Transformer* node, QTreeWidgetItem* parent)
{
    for (Velira::Transformer* child : node->children) {
        if (child == nullptr)
            continue;
        QTreeWidgetItem* item = MakeItem(child);
        if (parent != nullptr)
            parent->addChild(item);
        else
            addTopLevelItem(item);
        AddNode(child, item);
    }
}

void SelectTreeCtrl::Rebuild(Velira::Transformer* root, Velira::Element* mark)
{
    clear();
    if (root != nullptr)
        AddNode(root, nullptr);
    expandAll();
    SelectElement(mark);
}

void SelectTreeCtrl::Rebuild(const std::vector<Velira::Element*>& elements, Velira::Element* mark)
{
    clear();
    for (Velira::Element* element : elements)
        if (element != nullptr)
            addTopLevelItem(MakeItem(element));
    SelectElement(mark);
}

Velira::Element* SelectTreeCtrl::ElementOf(const QTreeWidgetItem* item)
{
    return item != nullptr ? Velira::ElementIdMap::Find(item->data(0, kIdRole).value<quint32>()) : nullptr;
}

QTreeWidgetItem* SelectTreeCtrl::FindItem(const Velira::Element* element) const
{
    if (element == nullptr)
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<SelectTreeCtrl*>(this)); *it != nullptr; ++it)
        if ((*it)->data(0, kIdRole).value<quint32>() == element->id && ElementOf(*it) == element)
            return *it;
    return nullptr;
}

std::vector<Velira::Element*> SelectTreeCtrl::SelectElement(Velira::Element* element)
{
    QTreeWidgetItem* item = FindItem(element);
    if (item == nullptr)
        return {};
    clearSelection();
    item->setSelected(true);
    scrollToItem(item);
    return GetSelectedElements();
}

void SelectTreeCtrl::SelectElements(const std::vector<Velira::Element*>& elements)
{
    clearSelection();
    for (Velira::Element* element : elements)
        if (QTreeWidgetItem* item = FindItem(element))
            item->setSelected(true);
}

std::vector<Velira::Element*> SelectTreeCtrl::GetSelectedElements() const
{
    std::vector<Velira::Element*> elements;
    for (QTreeWidgetItemIterator it(const_cast<SelectTreeCtrl*>(this), QTreeWidgetItemIterator::Selected);
         *it != nullptr; ++it)
        if (Velira::Element* element = ElementOf(*it))
            elements.push_back(element);
    return elements;
}
