/*
 * Answers the pattern code's requests by passing them on to the seam-line pair given in the call,
 * with no state held here. Where a side is chosen here, 0 is the pair's first seam line and 1 its
 * second.
 */
#include "engine/seam/SeamLinePairServices.h"

#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

namespace Velira {

SeamLinePair* SeamLinePairServices::MakeSeamLinePair(const SeamLine& a, const SeamLine& b, int kind)
{
    return new SeamLinePair(a, b, kind);
}

SeamLine* SeamLinePairServices::GetSeamLine(SeamLinePair& pair, int side)
{
    // Another side number gives null, so the caller has to test the result.
    return side == 0 ? &pair.first : (side == 1 ? &pair.second : nullptr);
}

void SeamLinePairServices::CollectStitchLines(SeamLinePair& pair, int side, std::vector<ThickParametricLine*>& lines)
{
    for (SeamLineStitchPair* stitch : pair.stitches) {
        if (stitch != nullptr && (side == 0 || side == 1) && stitch->lines[side] != nullptr)
            lines.push_back(stitch->lines[side].get());
    }
}

void SeamLinePairServices::ExcludeFromCloth(SeamLinePair& pair)
{
    // The three flags change together, as SeamLinePair::Read also sets both seam lines from
    // activate; clearing just one would leave the pair and its lines in disagreement.
    pair.activate = false;
    pair.first.m_Active = false;
    pair.second.m_Active = false;
}

int SeamLinePairServices::GetSewingKind(SeamLinePair& pair)
{
    return pair.sewingKind;
}

void SeamLinePairServices::CopyProperties(SeamLinePair& target, const SeamLinePair& source)
{
    target.CopyProperties(source);
}

float SeamLinePairServices::GetFoldAngleAtSegment(SeamLinePair& pair, qint32 segment)
{
    return pair.GetSeamFoldAngle(segment);
}

void SeamLinePairServices::SetFoldAngleAtSegment(SeamLinePair& pair, int otherSide, qint32 segment, float angle)
{
    pair.RotateToFoldAngle(otherSide, segment, angle);
}

qint32 SeamLinePairServices::GetTriangleAtSegment(SeamLinePair& pair, int side, qint32 segment)
{
    return pair.FindSeamTriangle(side, segment);
}

} // namespace Velira
