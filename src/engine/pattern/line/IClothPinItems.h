#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QtGlobal>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

class Element;
class Pin;
class PatternList;

// What a pin asks of the cloth controller above the pattern module: the controller implements it
// and registers itself while it exists.
class IClothPinItems
{
public:
    // (position of a pattern in the controller's list, vertex of its mesh).
    using VertexSet = std::set<std::pair<qint32, qint32>>;

    virtual ~IClothPinItems() = default;

    // Selects every item of the controller's patterns that carries the pin's id.
    virtual void SelectItemsCarryingPin(const Pin& pin) = 0;

    // ---- The pins' moves, picks and groups on the controller ----------------------------------
    // The controller's patterns (their list positions are the pattern indexes below).
    virtual PatternList& GetPatternList() = 0;
    // Appends every selected pin of every pattern the controller holds (pattern and line pins).
    virtual void GetSelectedPins(std::vector<Element*>& pins) = 0;
    // Appends the pins of the pattern at that position (its own and its internal lines') whose
    // group is groupId.
    virtual void CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins) = 0;
    // Pins the vertices (skipping patterns not simulated, button heads and pinned vertices), as one
    // undo step.
    virtual void CreatePinsAtVertices(const VertexSet& vertices) = 0;
    // Removes the pins at the vertices, as one undo step, and forgets the picked vertices.
    virtual void RemovePinsAtVertices(const VertexSet& vertices) = 0;
    // Moves the cloth vertices of active patterns by the matrix.
    virtual void TransformVertices(const Matrix4& matrix, const VertexSet& vertices) = 0;
    // The vertex the last pick hit.
    virtual void SetLastPickedVertex(qint32 patternIndex, qint32 vertex) = 0;
    // ---------------------------------------------------------------------------------------

    // ---- Vertex clicks on pieces ---------------------------------------------------------------
    // Pins the unpinned ones of the vertices and unpins the pinned ones, as one undo step.
    virtual void TogglePinsAtVertices(const VertexSet& /*vertices*/) {}
    // The vertex the last pick hit (SetLastPickedVertex); -1 for each while there is none.
    virtual std::pair<qint32, qint32> GetLastPickedVertex() const { return {-1, -1}; }
    // A click hit the 3D mesh of the pattern at that position: on its triangle, at the weights of
    // corners 1 and 2, nearest its mesh vertex. The vertex becomes the picked one, and the
    // controller holds it in the running simulation as the current 3D tool asks until the tool lets
    // go.
    virtual void PickOnMesh(qint32 patternIndex, qint32 /*triangle*/, const float* /*weights*/, qint32 vertex)
    {
        SetLastPickedVertex(patternIndex, vertex);
    }
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
