#pragma once

#include "engine/core/FabricLibrary.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class Fabric;
class MainFrameBase;

// Adding fabrics to the fabric list. Undo and redo exchange the library's shown fabric list and its
// current fabric with the ones the record keeps, so the added fabrics leave the list on undo but stay
// in the fabric store. The record holds one reference on every added fabric for its whole life;
// when it goes it lets go of them and purges, which deletes an added fabric nothing else uses.
class UnReAddFabric : public UnReFunctionCloth
{
public:
    // fabricList is the shown list before the addition, currentFabric the current fabric then.
    UnReAddFabric(Editor2D* editor, FabricLibrary fabricList, std::vector<Fabric*> addedFabrics, Fabric* currentFabric,
                  SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReAddFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The plain format: fabric list records are dumped without their side.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    FabricLibrary m_FabricList;
    std::vector<Fabric*> m_AddedFabrics;
    Fabric* m_CurrentFabric = nullptr; // not owned
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange();
};

// Redraws the 3D view, selects what the selection held (and nothing else) and shows the property
// page of its first element; returns the main window (null without one) for the list to refresh.
MainFrameBase* ShowRestoredSelection(const SelectionList& selection);

// What every add and delete record of the fabric list does last: ShowRestoredSelection, then the
// fabric list again.
void FinishFabricListChange(const SelectionList& selection);

// Makes the kept fabric the library's current fabric (none when a purge deleted it meanwhile) and
// keeps the one it replaces instead: the swap of an add or delete record's undo and redo.
void ExchangeCurrentFabric(Fabric*& kept);

} // namespace Velira
