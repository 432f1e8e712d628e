#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/ClothShapeState.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

// The garment's cloth shape before an operation that moves the whole cloth (starting the
// simulation, placing patterns, a 3D drag): per pattern of the cloth controller its vertex count,
// 3D positions, draped flag, placement matrix and arrangement, and the fold-settled and merged
// flags of every seam-line pair. Undo and redo exchange that shape
// with the cloth's, reset the solver's motion and leave the simulation stopped; the record always
// holds the shape that is not live. When a pattern's mesh was rebuilt since (its vertex count
// differs) the record no longer fits and does nothing.
class UnReChangeClothShape : public UnReFunctionCloth
{
public:
    // kind 1: taken as the simulation was switched on; undoing back past such a record
    // synchronises every pattern.
    UnReChangeClothShape(Editor2D* editor, const PatternList& patterns, const SeamLinePairList& seamLinePairs,
                         int kind);

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    int GetKind() const { return kind; }

protected:
    // The whole exchange; false when nothing was done (no cloth controller, or the record no
    // longer fits).
    bool Exchange(Editor2D* editor);

    PatternList m_Patterns;
    SeamLinePairList m_SeamLinePairs;

private:
    ClothShapeState m_Shape;
    struct PairState
    {
        bool foldSettled = false;
        bool merged = false;
    };
    // Per pair of m_SeamLinePairs, in order.
    std::vector<PairState> m_PairStates;
    int kind;
};

} // namespace Velira
