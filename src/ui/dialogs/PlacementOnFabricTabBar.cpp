#include "ui/dialogs/PlacementOnFabricTabBar.h"

#include "engine/core/ElementIdMap.h"
#include "engine/library/Library.h"

#include <QtCore/QSignalBlocker>

PlacementOnFabricTabBar::PlacementOnFabricTabBar(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("placementOnFabricTabBar"));
}

void PlacementOnFabricTabBar::Refresh(bool keepCurrent)
{
    const QSignalBlocker quiet(this);
    const int current = currentIndex();
    while (count() > 0)
        removeTab(count() - 1);
    for (Velira::Fabric* fabric : Velira::Library::GetShownFabrics())
        if (fabric != nullptr)
            setTabData(addTab(fabric->GetName()), QVariant::fromValue<quint32>(fabric->id));
    setCurrentIndex(keepCurrent && current < count() ? current : 0);
}

Velira::Fabric* PlacementOnFabricTabBar::GetFabric(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return dynamic_cast<Velira::Fabric*>(Velira::ElementIdMap::Find(tabData(index).value<quint32>()));
}

void PlacementOnFabricTabBar::RefreshTab(int index)
{
    if (const Velira::Fabric* fabric = GetFabric(index))
        setTabText(index, fabric->GetName());
}
