#include "ui/properties/DialogColorwayList.h"

#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/IMaterialLibrary.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

DialogColorwayList::DialogColorwayList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colorwayList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    views = new QStackedWidget(this);
    listView = new QListWidget(views);
    listView->setObjectName(QStringLiteral("colorwayListView"));
    gridView = new QListWidget(views);
    gridView->setObjectName(QStringLiteral("colorwayGridView"));
    gridView->setViewMode(QListView::IconMode);
    gridView->setIconSize(QSize(64, 64));
    views->addWidget(listView);
    views->addWidget(gridView);
    layout->addWidget(views);
}

void DialogColorwayList::Fill(QListWidget* view) const
{
    view->clear();
    Velira::MaterialLibraryStore& store = Velira::Library::GetMaterialStore();
    const std::vector<Velira::Coordination>& colorways = store.GetColorways().m_Coordinations;
    for (std::size_t i = 0; i < colorways.size(); ++i) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(colorways[i].GetImage())), colorways[i].GetName());
        view->addItem(item);
    }
    view->setCurrentRow(store.GetCurrentColorwayIndex());
}

void DialogColorwayList::Rebuild()
{
    Fill(listView);
    Fill(gridView);
}

void DialogColorwayList::RefreshListItems()
{
    Velira::MaterialLibraryStore& store = Velira::Library::GetMaterialStore();
    const std::vector<Velira::Coordination>& colorways = store.GetColorways().m_Coordinations;
    if (listView->count() != static_cast<int>(colorways.size())) {
        Fill(listView);
        return;
    }
    for (int row = 0; row < listView->count(); ++row) {
        listView->item(row)->setText(colorways[std::size_t(row)].GetName());
        listView->item(row)->setIcon(QIcon(QPixmap::fromImage(colorways[std::size_t(row)].GetImage())));
    }
    listView->setCurrentRow(store.GetCurrentColorwayIndex());
}

void DialogColorwayList::SetGridView(bool grid)
{
    views->setCurrentWidget(grid ? gridView : listView);
}

bool DialogColorwayList::IsGridView() const
{
    return views->currentWidget() == gridView;
}
