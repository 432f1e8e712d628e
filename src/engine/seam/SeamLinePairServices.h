#pragma once

#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/ISeamLinePairSides.h"

namespace Velira {

// What the pattern code asks of seam-line pairs, which live above it: it makes pairs from matched
// seam points, reads a pair's sides and stitch lines and takes a pair out of the cloth. The wiring
// puts the one instance in both service slots.
class SeamLinePairServices : public ISeamLinePairMaker, public ISeamLinePairSides
{
public:
    SeamLinePair* MakeSeamLinePair(const SeamLine& a, const SeamLine& b, int kind) override;

    SeamLine* GetSeamLine(SeamLinePair& pair, int side) override;
    // Stitch lines come with the pair's stitches.
    void CollectStitchLines(SeamLinePair& pair, int side, std::vector<ThickParametricLine*>& lines) override;
    void ExcludeFromCloth(SeamLinePair& pair) override;
    int GetSewingKind(SeamLinePair& pair) override;
    void CopyProperties(SeamLinePair& target, const SeamLinePair& source) override;
    // Folds measured and set on the draped meshes of the pair's two pieces.
    float GetFoldAngleAtSegment(SeamLinePair& pair, qint32 segment) override;
    void SetFoldAngleAtSegment(SeamLinePair& pair, int otherSide, qint32 segment, float angle) override;
    qint32 GetTriangleAtSegment(SeamLinePair& pair, int side, qint32 segment) override;
};

} // namespace Velira
