#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

class Fabric;

// Deleting one fabric from the fabric list, which only hides it: undo shows it again, redo hides it.
// The fabric keeps its place in the list and the store and its patterns throughout. The record
// holds one reference on it, so that a purge cannot delete the hidden fabric that undo would show.
class UnReDeleteFabric : public UnReFunctionCloth
{
public:
    // currentFabric: the library's current fabric before the deletion.
    UnReDeleteFabric(Editor2D* editor, Fabric* fabric, Fabric* currentFabric, SelectionList selectionBefore,
                     SelectionList selectionAfter);
    ~UnReDeleteFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    Fabric* m_Fabric = nullptr;
    // The current fabric the other side of the record has: a deleted current fabric hands its
    // place to another one, and gets it back with undo.
    Fabric* m_CurrentFabric = nullptr; // not owned
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

} // namespace Velira
