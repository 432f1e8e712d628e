#pragma once

#include "engine/pattern/line/ThickParametricLine.h"

#include <QtCore/QtGlobal>
#include <map>
#include <utility>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class Element;
class PatternList;
class Segment;

// One side of a seam: a stretch of a pattern outline (or of an internal shape's outline) sewn to
// another stretch. Two seam lines make a seam-line pair, which holds them by value; seam lines
// are copied, never shared. Its band is the seam allowance.
//
// Ownership: the covered segments belong to the shape and the linked object to whoever set it; the
// seam line owns neither. Its bands are its own, its style is shared.
class SeamLine : public ThickParametricLine
{
public:
    // Welded vertex number of (pattern index, mesh vertex), and a pattern's first vertex number,
    // in an exported mesh.
    using WeldedVertexMap = std::map<std::pair<int, int>, int>;
    using VertexOffsetMap = std::map<int, int>;

    // A line with the default style, no bands and empty lists; kind, name and style come with
    // Reset or the placing operations.
    SeamLine() = default;
    // Releases the style and deletes the bands, forgets the linked object and the segments
    // without touching them.
    ~SeamLine() override;

    // Back to a fresh seam line: style released, placement cleared, not distributed or virtual,
    // kind 4, named "Seam Allowance<id>", no seam allowance. Segments, mesh indexes and bands stay
    // (the next band rebuild retires the bands).
    void Reset();
    // Also forgets the seam-allowance preset.
    void ClearBands() override;
    using ParametricLine::Set;
    // Reset, then placed with the given colour.
    void Set(Shape2D* onShape, const vec3& lineColour, Line* start, Line* end, float startLocal, float endLocal,
             bool forward);
    // Reset, then the source's placement on the copy of its shape in newPatterns (internal shapes
    // included), without a style, in the source's colour.
    void SetFromCopy(const PatternList& oldPatterns, const ParametricLine& source, const PatternList& newPatterns);
    // The same for sources on pattern outlines; the lists must be non-empty and of one length and
    // the source given.
    void SetFromPatternCopy(const PatternList& oldPatterns, const ParametricLine* source, int ignored,
                            const PatternList& newPatterns);
    // Everything of the source without its style (segments shared, not copied); nothing for none.
    void CopyFrom(const SeamLine* source, bool flag);
    // Takes the preset and rebuilds the seam-allowance band: the old bands retire, and a new band
    // is built only with shaders on (region kind 2 for puckering type 1, else 3).
    void SetSeamAllowance(SeamAllowanceProperty* property);
    // Whether the outline stretch from..to of onShape lies on the line: its start, end or middle
    // strictly inside.
    bool CoversSegment(const Shape2D* onShape, float from, float to) const;
    // Whether the lines overlap on one shape (touching ends do not count).
    bool Overlaps(const ParametricLine* other, bool useCached) const;
    // Whether this line's start, end and the plain average of the two lie on other, ends included.
    bool IsCoveredBy(const ParametricLine* other) const;
    // The segment before segment in segments; none for the first or one not in the list.
    Segment* GetPreviousSegment(const Segment* segment) const;

    // The placement record, the mesh indexes, then the band settings.
    void Write(FILE* stream) const;
    // Reset, then the record of the file version (text up to 49; band settings from 228). False
    // for a corrupted record.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex);
    // <SeamLine MeshPointIndexes ="a/b/..."/> with 1-based vertex numbers of the exported mesh;
    // nothing without mesh indexes.
    void WriteXml(QXmlStreamWriter& writer, const WeldedVertexMap& welded, const VertexOffsetMap& offsets,
                  bool useOffsets) const;

    // The outline segments the line covers, in its own direction (not owned).
    std::vector<Segment*> segments;
    // Pattern-mesh vertices along the line, in its direction, without repeats at segment ends.
    std::vector<qint32> meshPointIndexes;
    // Part of a one-to-many sewing.
    bool isDistributed = false;
    // Made from virtual seam points by the seam rebuild.
    bool isVirtualPair = false;
    // The preset of the band, not owned.
    SeamAllowanceProperty* seamAllowance = nullptr;
    // Set by the seam-line operations; not owned.
    Element* linkedObject = nullptr;

    // ---- Marks of the one-to-many sewing and of picking (working state, not stored) ------------
    // Shorter than the snap distance after a distribution: drawn in the warning colour.
    bool isTooShort = false;
    // The line the user chose last among several overlapping ones under the cursor.
    bool isChosen = false;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
