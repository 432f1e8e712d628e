#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/undo/UnReFunction.h"

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class PatternList;

// The garment's cloth shape before an operation that moves the whole cloth (starting the
// simulation, gluing, superimposing, tracing): per pattern its vertex count, 3D positions, draped
// flag, arrangement matrix and arrangement. Undo puts that shape back on the scene's cloth
// controller and resets the solver's motion; redo puts back the shape undo replaced. A pattern
// remeshed in between no longer fits, and the restore stops there.
class UnReChangeClothShape : public UnReFunction
{
public:
    // kind tells why the shape was taken (1: the simulation was switched on).
    UnReChangeClothShape(const PatternList& patterns, int kind);

    void Undo() override;
    void Redo() override;

    int GetKind() const { return kind; }
    // A record of the garment side.
    void Print(QByteArray& out) const override
    {
        UnReFunction::Print(out);
        out += "- Cloth\n";
    }

private:
    struct Shape
    {
        std::vector<quint32> vertexCounts;
        std::vector<std::vector<float>> positions;
        std::vector<bool> draped;
        std::vector<Matrix4> arrangementMatrices;
        std::vector<Arrangement> arrangements;
    };
    static Shape Take(const PatternList& patterns);
    // Takes the shape the cloth has now, then restores the other one in its place.
    void Exchange();

    Shape shape;
    int kind;
};

} // namespace Velira
