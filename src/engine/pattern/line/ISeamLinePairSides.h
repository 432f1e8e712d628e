#pragma once

#include <QtCore/QtGlobal>

#include <vector>

namespace Velira {

class SeamLine;
class SeamLinePair;
class ThickParametricLine;

// What pattern pieces read and switch of a seam-line pair, whose class lives in the seam module
// above them: the seam line of each side with the stitch lines along it, and whether the pair takes
// part in building the cloth. The seam module implements and registers it; without one a pattern
// sees no side of any pair.
class ISeamLinePairSides
{
public:
    virtual ~ISeamLinePairSides() = default;

    // The seam line of side 0 (first) or 1 (second); none for another side.
    virtual SeamLine* GetSeamLine(SeamLinePair& pair, int side) = 0;
    // Appends the stitch line of that side of every stitch pair of the pair that has one, in order.
    virtual void CollectStitchLines(SeamLinePair& pair, int side, std::vector<ThickParametricLine*>& lines) = 0;
    // Clears the flag that makes the pair take part in the cloth, and the same flag of both its seam
    // lines.
    virtual void ExcludeFromCloth(SeamLinePair& pair) = 0;

    // ---- Folds across a seam ---------------------------------------------------------------------
    // The bending angle between the two sewn pieces across seam segment j (pi flat; pi outside the
    // segments).
    virtual float GetFoldAngleAtSegment(SeamLinePair& /*pair*/, qint32 /*segment*/) { return 3.14159265f; }
    // Turns the off-seam corner of the triangle at segment j of the side opposite otherSide so that
    // the fold angle there becomes angle.
    virtual void SetFoldAngleAtSegment(SeamLinePair& /*pair*/, int /*otherSide*/, qint32 /*segment*/, float /*angle*/)
    {}
    // The triangle of side's piece holding the side's seam vertices j and j + 1; -1 for none.
    virtual qint32 GetTriangleAtSegment(SeamLinePair& /*pair*/, int /*side*/, qint32 /*segment*/) { return -1; }
    // The pair takes part in folding and selection.
    virtual bool IsEnabled(SeamLinePair& /*pair*/) { return false; }
    // Clears the mark of a pair whose fold was settled at the simulation start; true when it had one.
    virtual bool ClearFoldedMark(SeamLinePair& /*pair*/) { return false; }
    // ---------------------------------------------------------------------------------------

    // ---- Seams rebuilt on a merged piece -----------------------------------------------------
    // The kind the pair is sewn in.
    virtual int GetSewingKind(SeamLinePair& /*pair*/) { return 0; }
    // Copies the property fields of the source pair (the page's switches and values) into target.
    virtual void CopyProperties(SeamLinePair& /*target*/, const SeamLinePair& /*source*/) {}
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
