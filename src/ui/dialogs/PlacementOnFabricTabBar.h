#pragma once

#include <QtWidgets/QTabBar>

#include <vector>

namespace Velira {
class Fabric;
}

// The tabs of placement on fabric above the 2D window: one per fabric of the library's fabric store
// that has something to place (Fabric::HasPlaceablePattern), with the fabric's thumbnail and name,
// in store order. Choosing a tab makes its fabric the one the placement tool lays out, as one undo
// step (MainFrameBase::SelectFabricTab); rebuilding and the main window's silent tab changes record
// nothing.
class PlacementOnFabricTabBar : public QTabBar
{
    Q_OBJECT
public:
    // mainWindow: the holder of the placement dock, whose visibility the rebuild decides.
    explicit PlacementOnFabricTabBar(QWidget* mainWindow);

    // One tab per placeable fabric again, tab current made current; in placement mode the dock
    // shows when current is a tab and hides otherwise. No change is reported meanwhile.
    void UpdateTabs(int current);
    // The fabric of a tab; none for a tab out of range.
    Velira::Fabric* GetFabric(int index) const;
    // The tab of a fabric, -1 when it has none.
    int IndexOf(const Velira::Fabric* fabric) const;

public slots:
    // A tab chosen by the user: the main frame changes the placement tab with undo.
    void SetCurrentTab(int index);

private:
    std::vector<Velira::Fabric*> fabrics;
    QWidget* mainWindow = nullptr;
};
