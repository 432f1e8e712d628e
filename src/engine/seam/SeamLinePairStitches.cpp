/*
 * Copies, places anew, takes out and frees the stitch pairs of a seam-line pair. The list stitches
 * holds those in use, while ownedStitches has the ownership, so a stitch can leave the first and
 * still exist.
 */
#include "engine/seam/SeamLinePair.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

SeamLinePair::~SeamLinePair()
{
    solverElementIndices.clear();
    engaged = false;
    first.ClearBands();
    second.ClearBands();
    stitches.clear();
    // ownedStitches deletes the stitch pairs the pair made.
}

void SeamLinePair::CopyStitchesFrom(const SeamLinePair& source)
{
    for (const SeamLineStitchPair* stitch : source.stitches) {
        if (stitch != nullptr)
            stitches.push_back(new SeamLineStitchPair(this, stitch, false));
    }
    for (SeamLineStitchPair* stitch : stitches)
        ownedStitches.push_back(stitch);
}

void SeamLinePair::RebuildStitches()
{
    for (SeamLineStitchPair* stitch : stitches) {
        if (stitch == nullptr)
            continue;
        // The stored fractions carry a stitch over to the seam line's present course: one from
        // 0.25 to 0.75 stays on the middle half after the seam line has changed.
        stitch->SetRange(this, stitch->startFraction, stitch->endFraction, false);
        for (const std::unique_ptr<SeamLineStitch>& line : stitch->lines) {
            if (vlAssert(line != nullptr, __FILE__, __LINE__))
                line->UpdateRegions(0);
        }
    }
}

bool SeamLinePair::HasSelectedStitch() const
{
    return std::any_of(stitches.begin(), stitches.end(),
                       [](const SeamLineStitchPair* stitch) { return stitch != nullptr && stitch->IsSelected(); });
}

void SeamLinePair::DeleteSelectedStitches(std::vector<SeamLinePair*>& affected,
                                          std::vector<SeamLineStitchPairList>& removed)
{
    if (!HasSelectedStitch())
        return;
    affected.push_back(this);
    // The whole list is saved before a stitch is taken out: with B selected in A, B, C, removed
    // gains A, B, C and stitches ends as A, C.
    removed.push_back(stitches);
    std::vector<SeamLineStitchPair*> kept;
    for (SeamLineStitchPair* stitch : stitches) {
        if (stitch == nullptr)
            continue;
        const bool selected = std::any_of(
            std::begin(stitch->lines), std::end(stitch->lines), [](const std::unique_ptr<SeamLineStitch>& line) {
                return vlAssert(line != nullptr, __FILE__, __LINE__) && line->m_SelectionPart != 0;
            });
        if (!selected)
            kept.push_back(stitch);
    }
    // This drops pointers and deletes no stitch; the kept ones go back in their old order, without
    // the null entries.
    stitches.clear();
    for (SeamLineStitchPair* stitch : kept)
        stitches.push_back(stitch);
}

} // namespace Velira
