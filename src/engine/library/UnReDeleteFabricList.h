#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class Fabric;

// Deleting (hiding) several fabrics at once: undo gives each fabric the visibility it had before,
// so a fabric that was hidden already stays hidden; redo hides them all again. Like the single
// deletion, the record holds one reference on every fabric while it lives.
class UnReDeleteFabricList : public UnReFunctionCloth
{
public:
    // visibleBefore has one entry per fabric; currentFabric is the library's current fabric before
    // the deletion.
    UnReDeleteFabricList(Editor2D* editor, std::vector<Fabric*> fabrics, std::vector<bool> visibleBefore,
                         Fabric* currentFabric, SelectionList selectionBefore, SelectionList selectionAfter);
    ~UnReDeleteFabricList() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Fabric*> m_Fabrics;
    std::vector<bool> m_VisibleBefore;
    // The current fabric the other side of the record has, as for the single deletion.
    Fabric* m_CurrentFabric = nullptr; // not owned
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

} // namespace Velira
