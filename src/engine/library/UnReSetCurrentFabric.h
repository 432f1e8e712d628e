#pragma once

#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

class Fabric;

// Another fabric was made the current one by marking its item in the fabric list. Undo and redo
// both exchange the library's current fabric with the kept one and refresh the fabric list. The
// record holds no reference.
class UnReSetCurrentFabric : public UnReFunctionCloth
{
public:
    // previous is the current fabric from before the change.
    UnReSetCurrentFabric(Editor2D* editor, Fabric* previous) : UnReFunctionCloth(editor), m_CurrentFabric(previous) {}

    void Undo(Editor2D* /*editor*/) override { Exchange(); }
    void Redo(Editor2D* /*editor*/) override { Exchange(); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    Fabric* m_CurrentFabric = nullptr; // not owned

private:
    void Exchange();
};

} // namespace Velira
