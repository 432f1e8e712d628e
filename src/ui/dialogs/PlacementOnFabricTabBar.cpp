/*
 * Rebuilds the row of fabric tabs from the library's fabrics and passes a tab change on to the
 * main frame. UpdateTabs fills the fabrics vector first and then adds the tabs from it in the same
 * order, so a tab index is also an index into that vector; GetFabric and IndexOf rely on this. The
 * currentChanged connection is taken down for the length of a rebuild, so the rebuild's own
 * changes do not reach SetCurrentTab.
 */
#include "ui/dialogs/PlacementOnFabricTabBar.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QDockWidget>

PlacementOnFabricTabBar::PlacementOnFabricTabBar(QWidget* window) : QTabBar(window), mainWindow(window)
{
    setObjectName(QStringLiteral("placementOnFabricTabBar"));
    connect(this, &QTabBar::currentChanged, this, &PlacementOnFabricTabBar::SetCurrentTab);
}

void PlacementOnFabricTabBar::SetCurrentTab(int index)
{
    if (auto* frame = Velira::Services::Get<Velira::MainFrameBase>())
        frame->SelectFabricTab(index);
}

void PlacementOnFabricTabBar::UpdateTabs(int current)
{
    using namespace Velira;
    // Removing, adding and selecting tabs can each emit currentChanged, and each emission would
    // make the main frame select a fabric. Every path below must reach the connect at the end.
    disconnect(this, &QTabBar::currentChanged, this, &PlacementOnFabricTabBar::SetCurrentTab);
    for (int n = count(); n > 0; --n)
        removeTab(0);
    fabrics.clear();
    // Whether a pattern carries each fabric is asked afresh: the list refreshes it only later.
    FabricLibrary::UpdateUsedFlags(Library::Fabrics());
    for (Fabric* fabric : Library::Fabrics()) {
        // A skipped fabric takes no tab, so tab and store indices can differ: of three fabrics
        // where the second has nothing to place, the third becomes tab 1.
        if (fabric != nullptr && fabric->HasPlaceablePattern())
            fabrics.push_back(fabric);
    }
    for (Fabric* fabric : fabrics) {
        QPixmap picture;
        // Without a front material or thumbnail the picture stays null and the tab shows the name
        // alone.
        if (const Material* front = fabric->GetMaterial(0); front != nullptr && front->GetThumbnail() != nullptr)
            picture = front->GetThumbnail()->scaled(600, 500, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        addTab(QIcon(picture), fabric->GetName());
    }
    // A dock whose content may be 0 high is folded away by its window: the bar keeps the height of
    // its tabs.
    if (count() > 0)
        setMinimumHeight(sizeHint().height());
    // In other modes neither the dock nor the requested tab is touched.
    if (mainWindow != nullptr && PlayMode() == PlayModePlacementOnFabric) {
        // The dock holding the tabs.
        QWidget* dock = parentWidget();
        while (dock != nullptr && qobject_cast<QDockWidget*>(dock) == nullptr)
            dock = dock->parentWidget();
        if (current < 0 || current >= count()) {
            if (dock != nullptr)
                dock->hide();
        } else {
            if (dock != nullptr)
                dock->show();
            setCurrentIndex(current);
        }
    }
    connect(this, &QTabBar::currentChanged, this, &PlacementOnFabricTabBar::SetCurrentTab);
}

Velira::Fabric* PlacementOnFabricTabBar::GetFabric(int index) const
{
    return index >= 0 && std::size_t(index) < fabrics.size() ? fabrics[std::size_t(index)] : nullptr;
}

int PlacementOnFabricTabBar::IndexOf(const Velira::Fabric* fabric) const
{
    for (std::size_t i = 0; i < fabrics.size(); ++i) {
        if (fabrics[i] == fabric)
            return int(i);
    }
    return -1;
}
