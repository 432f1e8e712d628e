#pragma once

#include "engine/core/math/Vector.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <QtCore/QtGlobal>

#include <set>
#include <utility>
#include <vector>

namespace Velira {

// Part of the cloth rolled up in the 3D window: the record keeps the rolled-up vertices (pattern
// index and vertex index), the picked vertex and the vertices' positions of the state that is not
// live. Undo and redo select the kept vertices (keeping the selection that was there for the next
// call), exchange the pick and the rolled-up vertices' positions with the cloth. Nothing happens
// without a cloth controller.
class UnReRollUpPartialCloth : public UnReFunctionCloth
{
public:
    using VertexSet = std::set<std::pair<qint32, qint32>>;

    // Made by the roll-up command: the rolled-up vertices, the controller's picked vertex and the
    // positions before rolling, one per vertex in set order.
    UnReRollUpPartialCloth(Editor2D* editor, VertexSet vertices, qint32 pickedPattern, qint32 pickedVertex,
                           std::vector<vec3> positions);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    // The selection of the state that is not live.
    VertexSet m_Vertices;
    // The rolled-up vertices, whose positions m_Positions holds (in set order). Kept apart from the
    // selection, so that the positions go back to their own vertices even when the selection
    // changed in between without a record.
    VertexSet m_RolledVertices;
    qint32 m_PickedPattern = -1;
    qint32 m_PickedVertex = -1;
    std::vector<vec3> m_Positions;
};

} // namespace Velira
