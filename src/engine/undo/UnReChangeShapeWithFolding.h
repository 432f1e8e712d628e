#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/undo/UnReChangeClothShape.h"

#include <vector>

namespace Velira {

class Pattern;
class SeamLinePair;
class Shape2D;

// The 3D fold tool's record, made when a fold handle is pressed: the cloth shape as for
// UnReChangeClothShape, and the fold angle of the folded internal shape or seam-line pair. Undo and
// redo exchange both; the kept angle is always the one that is not live. Angles are whole degrees,
// 180 is flat; the fold value is sin((angle - 180) / 360 x pi).
class UnReChangeShapeWithFolding : public UnReChangeClothShape
{
public:
    // Exactly one of shape and pair is set; foldAngle is the angle before the fold.
    UnReChangeShapeWithFolding(Editor2D* editor, const PatternList& patterns, const SeamLinePairList& seamLinePairs,
                               Shape2D* shape, SeamLinePair* pair, Pattern* pattern, int foldAngle);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void OnAfterChange(Editor2D* editor, bool undo) override;

    // The angle (whole degrees, rounded) of a fold value; 180 for flat.
    static int AngleOf(float foldValue);
    static float FoldValueOf(int angle);

    Shape2D* m_Shape = nullptr;
    SeamLinePair* m_SeamLinePair = nullptr;
    int m_FoldAngle = 180;
    Pattern* m_Pattern = nullptr;
    // The placements, when the record was made, of the buttons sitting on m_Pattern, in the order
    // of the patterns; undo puts the buttons back there.
    std::vector<Matrix4> m_ButtonMatrices;
};

} // namespace Velira
