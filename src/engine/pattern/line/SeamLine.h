#pragma once

#include "engine/pattern/line/ThickParametricLine.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Element;
class Segment;

// One side of a seam: the stretch of a pattern outline (or of an internal shape's outline) that is
// sewn to another. Two seam lines make a seam-line pair. Its band is the seam allowance.
//
// Ownership: the covered segments belong to the shape and the linked object to whoever set it; the
// seam line owns neither. Its bands are its own, its style is shared.
class SeamLine : public ThickParametricLine
{
public:
    // A line with the default style, no bands and empty lists; kind, name and style come with
    // Reset or the placing operations.
    SeamLine();
    // Releases the style and deletes the bands, forgets the linked object and the segments
    // without touching them.
    ~SeamLine() override;

    // Back to a fresh seam line: bands and style released, placement cleared, not distributed or
    // virtual, kind 4, named "Seam Allowance<id>". Segments and mesh indexes stay.
    void Reset();
    // Also forgets the seam-allowance preset.
    void ClearBands() override;

    // The outline segments the line covers, in outline order (not owned).
    std::vector<Segment*> segments;
    // Pattern-mesh vertices along the line.
    std::vector<qint32> meshPointIndexes;
    // Part of a one-to-many sewing.
    bool isDistributed = false;
    // Made from matched virtual seam points.
    bool isVirtualPair = false;
    // The preset of the seam-allowance band, not owned.
    SeamAllowanceProperty* seamAllowance = nullptr;
    // Set by the seam-line operations; not owned.
    Element* linkedObject = nullptr;
};

} // namespace Velira
