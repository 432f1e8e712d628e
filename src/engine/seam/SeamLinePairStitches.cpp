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
    stitches.clear();
    for (SeamLineStitchPair* stitch : kept)
        stitches.push_back(stitch);
}

bool SeamLinePair::PickStitchLine(const vec2& point, float radius, ThickParametricLine* line)
{
    pickCode = 0;
    pickShape = nullptr;
    pickLine = nullptr;
    if (line == nullptr)
        return false;
    const SeamLineStitch* found = nullptr;
    for (const SeamLineStitchPair* stitch : stitches) {
        if (stitch == nullptr)
            continue;
        for (const std::unique_ptr<SeamLineStitch>& candidate : stitch->lines) {
            if (found == nullptr && candidate.get() == line)
                found = candidate.get();
        }
    }
    if (found == nullptr || found->shape == nullptr || found->startLine == nullptr || found->endLine == nullptr)
        return false;
    const float f = found->shape->m_PickedParameter;
    const float start = found->startLine->ToOutlineParameter(found->startPosition);
    const float end = found->endLine->ToOutlineParameter(found->endPosition);
    float position = 0.f;
    if (std::fabs(f) < 0.001f) {
        position = start;
    } else if (std::fabs(f - 1.f) < 0.001f) {
        position = end;
    } else {
        const float span = found->IsFullLoop(false) ? 1.f : ParametricLine::WrappedSpan(start, end, found->isForward);
        position = found->isForward ? start + f * span : start - f * span;
        if (position > 1.f)
            position -= 1.f;
        else if (position < 0.f)
            position += 1.f;
    }
    pickCode = found->HitTest(point, position, radius);
    pickLine = line;
    pickShape = found->shape;
    return true;
}

} // namespace Velira
