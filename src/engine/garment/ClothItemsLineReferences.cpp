// Seams, stitches and pipings anchored on the two outline lines at a point stay anchored when the
// point is removed and the two lines become one.
#include "engine/cloth/trim/Piping.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <algorithm>

namespace Velira {

// Finds the line ends that lie on the outline lines meeting at a shape's picked point, and later
// moves them onto the one line that replaces those. CollectLineReferences needs the picked point
// to be set and appends to five parallel vectors, with one entry per line end, so index i
// describes the same end in each. RemapLineReferences then rewrites the outline line and position
// of the recorded ends. It compares the end points of the old lines with those of the merged one,
// so the old lines must still exist and keep their points when it runs.
void ClothItems::CollectLineReferences(const ClothItems& items, std::vector<ParametricLine*>& lines,
                                       std::vector<SeamLinePair*>& owners, std::vector<Line*>& oldLines,
                                       std::vector<float>& positions, std::vector<bool>& startFlags,
                                       const Shape2D& shape)
{
    const Point* point = shape.m_PickedPoint;
    std::vector<Line*> atPoint;
    for (Line* line : shape.m_LineList) {
        if (line != nullptr && point != nullptr && (line->m_StartPoint == point || line->m_EndPoint == point))
            atPoint.push_back(line);
    }
    // A line that starts on one outline line and ends on the other gives two entries, one flagged
    // as start and one as end. The owner is the seam pair, or null for thick lines and pipings.
    const auto add = [&](ParametricLine* line, SeamLinePair* owner) {
        if (line == nullptr)
            return;
        for (Line* old : atPoint) {
            if (line->startLine == old) {
                lines.push_back(line);
                owners.push_back(owner);
                oldLines.push_back(old);
                positions.push_back(line->startPosition);
                startFlags.push_back(true);
            }
            if (line->endLine == old) {
                lines.push_back(line);
                owners.push_back(owner);
                oldLines.push_back(old);
                positions.push_back(line->endPosition);
                startFlags.push_back(false);
            }
        }
    };
    for (SeamLinePair* pair : items.seamLinePairs) {
        if (pair == nullptr)
            continue;
        add(&pair->first, pair);
        add(&pair->second, pair);
    }
    for (SeamLinePair* pair : items.seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch == nullptr)
                continue;
            // Stitch lines are recorded under the seam pair that holds the stitch, not under the
            // stitch itself.
            add(stitch->lines[0].get(), pair);
            add(stitch->lines[1].get(), pair);
        }
    }
    for (ThickParametricLine* line : shape.m_ThickLineList)
        add(line, nullptr);
    for (Piping* piping : items.pipings) {
        if (piping == nullptr)
            continue;
        for (ParametricLine* piece : piping->lines) {
            if (piece != nullptr && piece->shape == &shape)
                add(piece, nullptr);
        }
    }
}

void ClothItems::RemapLineReferences(const ClothItems& /*items*/, const std::vector<ParametricLine*>& lines,
                                     const std::vector<Line*>& oldLines, const std::vector<bool>& startFlags,
                                     const std::vector<Line*>& removedLines, const std::vector<Line*>& newLines,
                                     float t0)
{
    if (newLines.empty() || newLines.front() == nullptr)
        return;
    Line* merged = newLines.front();
    // The vectors are read by a common index, so the shortest one sets the limit.
    const std::size_t count = std::min({lines.size(), oldLines.size(), startFlags.size()});
    for (std::size_t i = 0; i < count; ++i) {
        ParametricLine* line = lines[i];
        const Line* old = oldLines[i];
        // An end whose old line was not removed keeps its line and position.
        if (line == nullptr || old == nullptr ||
            std::find(removedLines.begin(), removedLines.end(), old) == removedLines.end())
            continue;
        float from = 0.f;
        float to = 0.f;
        // The old line that shares the merged line's start point covers 0 to t0, and the one that
        // shares its end point covers t0 to 1. Points are compared by address.
        if (old->m_StartPoint == merged->m_StartPoint || old->m_EndPoint == merged->m_StartPoint) {
            from = 0.f;
            to = t0;
        } else if (old->m_StartPoint == merged->m_EndPoint || old->m_EndPoint == merged->m_EndPoint) {
            from = t0;
            to = 1.f;
        }
        const float p = startFlags[i] ? line->startPosition : line->endPosition;
        // With t0 = 0.4, position 0.5 becomes 0.2 on the first part and 0.4 + 0.5 * 0.6 = 0.7 on
        // the second. Exact 0 and 1 bypass the arithmetic, so that rounding cannot move an end off
        // the joint or the end of the merged line.
        const float converted = p == 0.f ? from : (p == 1.f ? to : from + p * (to - from));
        if (startFlags[i]) {
            line->startLine = merged;
            line->startPosition = converted;
        } else {
            line->endLine = merged;
            line->endPosition = converted;
        }
        line->NormalizeEndPoints();
    }
}

} // namespace Velira
