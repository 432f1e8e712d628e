#pragma once

#include <QtWidgets/QTabBar>

namespace Velira {
class Fabric;
}

// The tabs of placement on fabric above the 2D window: one per fabric the garment shows, the current
// tab naming the fabric the patterns are laid out on.
class PlacementOnFabricTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PlacementOnFabricTabBar(QWidget* parent = nullptr);

    // One tab per shown fabric again; keepCurrent keeps the current tab's index, else the first tab
    // becomes current. No change is reported meanwhile.
    void Refresh(bool keepCurrent);
    // The tab shows its fabric's name again; nothing for a tab out of range.
    void RefreshTab(int index);
    // The fabric of a tab; none for a tab out of range or a fabric deleted since.
    Velira::Fabric* GetFabric(int index) const;
};
