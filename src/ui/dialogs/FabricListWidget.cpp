#include "ui/dialogs/FabricListWidget.h"

#include "engine/library/Library.h"
#include "ui/views/ViewInputState.h"

FabricListWidget::FabricListWidget(QWidget* parent) : VLElementNameList(parent)
{
    setObjectName(QStringLiteral("fabricList"));
}

std::vector<Velira::Element*> FabricListWidget::Source() const
{
    const Velira::FabricLibrary& fabrics = Velira::Library::GetShownFabrics();
    return std::vector<Velira::Element*>(fabrics.begin(), fabrics.end());
}

Velira::Fabric* FabricListWidget::GetFabricAt(int row) const
{
    return dynamic_cast<Velira::Fabric*>(ElementAt(row));
}

void FabricListWidget::RefreshForMode()
{
    RefreshStates();
    if (Velira::PlayMode() != Velira::PlayModePlacementOnFabric)
        return;
    for (int row = 0; row < count(); ++row)
        if (Velira::Fabric* fabric = GetFabricAt(row); fabric != nullptr && !fabric->HasPlaceablePattern())
            item(row)->setFlags(item(row)->flags() & ~Qt::ItemIsEnabled);
}

void FabricListWidget::ResetFromLibrary()
{
    Rebuild();
    RefreshPreviews();
    setCurrentRow(-1);
}
