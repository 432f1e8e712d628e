#pragma once

#include "engine/pattern/line/ThickParametricLine.h"

#include <QtCore/QtGlobal>
#include <map>
#include <utility>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class Camera;
class Element;
class Pattern;
class PatternList;
class Segment;
class SegmentSetList;
class UBP;
class UBPOnSegment;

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

    // ---- Covered segments and the matching of points ------------------------------------------
    // The walks below visit the shape's segment ring once, from the segment that starts at the
    // outline-wise first end of the line, and keep the covered segments (start, end and their
    // middle on the line, ends included) in the line's own direction. useCached compares the
    // segments' first and last point positions with the cached outline positions; otherwise the
    // segments' extents with the positions computed from the end lines. Fractions along the seam
    // run 0 at its start to 1 at its end; -1 is "not set". Inconsistent segments are failed
    // consistency checks: callers run these right after the segments were rebuilt.
    void UpdateSegments(bool useCached);
    // The cached outline positions from the first and last covered segment's points.
    void SnapToSegments();
    // Some segment of the shape starts at the cached start (the cached end of a backward line).
    bool HasSegmentAtCachedStart() const;
    // meshPointIndexes from the segments' mesh indexes, in the seam direction, each junction
    // vertex once.
    void BuildMeshPointIndexes();
    // Mesh index k of entry j of segments, counted in the seam direction.
    qint32 GetMeshIndex(int segmentNumber, int k) const;
    // The segment sets of the covered segments (a set may repeat); the list is emptied first and
    // refers to the sets without owning them.
    void CollectSegmentSets(SegmentSetList& sets, bool useCached) const;
    // Per covered segment: whether the root of its seam-wise first point is shared, and whether
    // that point was inserted.
    void CollectSegmentFlags(std::vector<bool>& sharedFlags, std::vector<bool>& insertedFlags, bool useCached) const;
    // The fraction along the seam at the start of each covered segment: from the points' matched
    // fractions (fromPoints, over segments) or from geometry.
    void CollectSegmentStartPositions(std::vector<float>& positions, bool fromPoints) const;
    void ComputeSegmentStartPositions(std::vector<float>& positions) const;
    // The fraction along the seam of every regular (not inserted) point of segments.
    void AssignPointPositions();
    // Gives the other line's regular points this line's fractions, point for point in seam order.
    void TransferPointPositions(SeamLine& other) const;
    // Inserted points take the fraction of their place between the regular points around them.
    void InterpolateInsertedPositions();
    // Merges the boundary points of the two lines pairwise in seam order; true when the first and
    // the last merge succeeded (false for lines without points).
    bool MergePointsWith(SeamLine& other);
    // Clears the alignment fraction of every covered point's root.
    void ResetSharedPositions();
    // For two lines that share their first and last points: fractions by chord length along this
    // line, then along the other for the points this line lacks; per point but the last, whether it
    // belongs to its own line only (1) and its fraction.
    void AlignPointsWith(SeamLine& other, std::vector<bool>& ownThis, std::vector<bool>& ownOther,
                         std::vector<float>& positionsThis, std::vector<float>& positionsOther);
    // ---------------------------------------------------------------------------------------

    // ---- Drawing in the 2D window and on the garment ------------------------------------------
    // The line over the outline with its end markers and a tick showing its direction; pairState
    // 0 normal, 1 drawn or edited, 2 one-to-many selection, 3 warning; showLength adds the length
    // label. Inside the editor's picking pass the line's id is its selection name.
    void Draw(int pairState, bool showLength, bool useOwnColour, const Camera* camera) const;
    // The line as a strip over the simulated cloth with a direction tick, in the given RGBA colour
    // or its own, at the given width.
    void DrawOnGarment(bool useGivenColour, const vec4& colour, float width) const;
    // The tick across the cloth strip at a fifth of the way; a and b are the mesh sample indexes
    // of the two ends on their lines.
    void DrawDirectionTick3D(const Pattern& pattern, int a, int b) const;
    // Appends the simulated positions of the line's mesh points from index from towards to (the
    // line's far end unless endsHere), in the seam direction.
    void CollectGarmentPoints(int from, int to, std::vector<vec3>& points, bool endsHere, const Line& line,
                              const Pattern& pattern) const;
    // The index of the polyline point at chord fraction x (the point after it on a forward line).
    int FindPolylineIndexAt(float x, const std::vector<vec3>& points) const;
    // ---------------------------------------------------------------------------------------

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
    // A further line of a one-to-many free sewing that cannot be sewn or overlaps a line of another
    // pair being sewn: drawn in the warning colour, and the finishing key refuses the sewing. The
    // distributions of the single side, which rewrite isTooShort from the lengths alone, leave it.
    bool isOverlapMarked = false;
    // The line the user chose last among several overlapping ones under the cursor.
    bool isChosen = false;
    // ---------------------------------------------------------------------------------------------

private:
    // ---- Covered segments and the matching of points ------------------------------------------
    // The covered segments in the seam direction (see UpdateSegments).
    std::vector<Segment*> FindCoveredSegments(bool useCached) const;
    // The point entries of segments in seam order: each segment without its seam-wise closing
    // entry (withClosing adds it); regularOnly skips inserted entries.
    std::vector<UBPOnSegment*> EntriesInSeamOrder(bool withClosing, bool regularOnly) const;
    // The roots along the seam: every segment without its closing entry, then the seam's end.
    std::vector<UBP*> RootsInSeamOrder() const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
