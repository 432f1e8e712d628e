/*
 * Divides the piece's mesh into triangle sets that each carry a physical property. The piece's own
 * fabric covers the whole mesh first; then, for each listed internal shape, FindRegionSeedTriangle
 * picks a starting triangle inside it and a flood fill spreads from there across shared edges
 * until it meets the shape's lines. The edge table built once per call serves both steps. Regions
 * are appended, so ClearPartialPhysicalPropertyRegions has to run before a rebuild, or the old
 * ones stay.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/IndexBuffer.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

namespace Velira {

namespace detail_patternpropertyregions {

// Triangles with an edge shorter than this (millimetres) are too thin to seed a region.
constexpr float kSeedEdgeLength = 0.8f;
// Step by which equal edge lengths are told apart.
constexpr float kLengthStep = 0.001f;

using EdgePair = std::pair<quint32, quint32>;

// Both directions of every consecutive pair of mesh points along the line.
void BlockLineEdges(const Line& line, std::set<EdgePair>& blocked)
{
    const std::vector<quint32>& points = line.m_MeshPointIndexes;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Two neighbouring triangles may walk their common edge in opposite directions, so both
        // orders are stored. Points 4, 9, 2 block (4,9), (9,4), (9,2) and (2,9).
        blocked.insert({points[i], points[i + 1]});
        blocked.insert({points[i + 1], points[i]});
    }
}

} // namespace detail_patternpropertyregions

void Pattern::BuildPartialPhysicalPropertyRegions(const std::vector<quint32>& shapePositions,
                                                  const std::vector<PatternPhysicalProperty*>& properties,
                                                  const std::map<const Shape2D*, const Shape2D*>& insideShapes,
                                                  const std::map<const Shape2D*, const Line*>& extraLines)
{
    using namespace detail_patternpropertyregions;
    // Added ahead of the shapes' regions, so the region covering the whole piece comes first in
    // the list.
    if (Fabric* own = GetOwnFabric()) {
        std::vector<qint32> all(triangleCount);
        for (quint32 t = 0; t < triangleCount; ++t)
            all[t] = static_cast<qint32>(t);
        AddPartialPhysicalPropertyRegion(&own->physical, all);
    }
    if (shapePositions.empty())
        return;

    HashTable edgeTable;
    std::vector<std::vector<qint32>> edgeTriangles;
    BuildEdgeTable(edgeTable, edgeTriangles, false);

    for (std::size_t a = 0; a < shapePositions.size(); ++a) {
        // Shapes and properties are matched by the position a, so skipping an entry does not shift
        // the properties of the later ones.
        if (!vlAssert(shapePositions[a] < InternalShapes.size() && InternalShapes[shapePositions[a]] != nullptr,
                      __FILE__, __LINE__))
            continue;
        const Shape2D* shape = InternalShapes[shapePositions[a]];
        const Shape2D* insideShape = shape;
        const Line* extraLine = nullptr;
        // A shape listed in insideShapes has its interior judged by another shape, and then needs
        // an extra line that helps to bound the fill. For other shapes the shape itself serves and
        // no line is added.
        if (const auto inside = insideShapes.find(shape); inside != insideShapes.end()) {
            insideShape = inside->second;
            const auto extra = extraLines.find(shape);
            if (!vlAssert(extra != extraLines.end(), __FILE__, __LINE__))
                continue;
            extraLine = extra->second;
        }
        if (insideShape == nullptr)
            continue;

        std::set<EdgePair> blocked;
        // The fill is held back only by these edges and by the border of the mesh. If the lines
        // left a gap, it would run through to the triangles outside.
        for (const Line* line : shape->m_LineList)
            BlockLineEdges(*line, blocked);
        if (extraLine != nullptr)
            BlockLineEdges(*extraLine, blocked);

        const qint32 seed = FindRegionSeedTriangle(*shape, *insideShape, edgeTable, edgeTriangles);
        // Without a starting triangle the shape gets no region.
        if (seed < 0)
            continue;
        std::vector<qint32> region;
        std::vector<bool> visited(triangleCount, false);
        std::deque<qint32> queue{seed};
        while (!queue.empty()) {
            const qint32 t = queue.front();
            queue.pop_front();
            // A triangle can be queued by several neighbours before its turn comes, so visited is
            // tested again when it is taken out.
            if (t < 0 || static_cast<quint32>(t) >= triangleCount || visited[static_cast<std::size_t>(t)])
                continue;
            visited[static_cast<std::size_t>(t)] = true;
            region.push_back(t);
            // Three consecutive entries of triangles are the corners of one triangle: triangle 5
            // has entries 15, 16 and 17.
            const quint32* c = &triangles[3 * static_cast<std::size_t>(t)];
            for (int k = 0; k < 3; ++k) {
                const quint32 p = c[k];
                const quint32 q = c[(k + 1) % 3];
                if (blocked.count({p, q}) != 0)
                    continue;
                ElementInfo edge;
                if (!vlAssert(edgeTable.Find(p, q, edge), __FILE__, __LINE__))
                    continue;
                // edge.value is the edge's index in edgeTriangles. The list includes the current
                // triangle too, which the visited test drops.
                for (const qint32 next : edgeTriangles[static_cast<std::size_t>(edge.value)]) {
                    if (!visited[static_cast<std::size_t>(next)])
                        queue.push_back(next);
                }
            }
        }
        // A position past the end of properties counts as no property, and the region found is
        // then not added.
        PatternPhysicalProperty* property = a < properties.size() ? properties[a] : nullptr;
        if (!region.empty() && property != nullptr)
            AddPartialPhysicalPropertyRegion(property, region);
    }
}

qint32 Pattern::FindRegionSeedTriangle(const Shape2D& regionShape, const Shape2D& insideShape,
                                       const HashTable& edgeTable,
                                       const std::vector<std::vector<qint32>>& edgeTriangles) const
{
    using namespace detail_patternpropertyregions;
    const auto length = [this](quint32 p, quint32 q) {
        // An index without a vertex gives length 0. Such a boundary edge sorts to the short end,
        // and such a triangle fails the thinness test below before its positions are read.
        return p < vertexCount && q < vertexCount ? Length(positions[p] - positions[q]) : 0.f;
    };
    // The boundary edges by length; a length already taken is raised until it is free, so a later
    // edge of equal length counts as slightly longer.
    std::map<float, EdgePair> byLength;
    for (const Line* line : regionShape.m_LineList) {
        const std::vector<quint32>& points = line->m_MeshPointIndexes;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            float key = length(points[i], points[i + 1]);
            // The map holds one edge per key, so without the raise the second of two edges of
            // length 5 would be lost; it is kept at about 5.001.
            while (byLength.count(key) != 0)
                key += kLengthStep;
            byLength.emplace(key, EdgePair{points[i], points[i + 1]});
        }
    }
    const Matrix3 toShape = regionShape.GetInverseGlobalMatrix();
    // Walks from the longest boundary edge to the shortest and returns the first triangle that
    // fits.
    for (auto it = byLength.rbegin(); it != byLength.rend(); ++it) {
        ElementInfo edge;
        if (!edgeTable.Find(it->second.first, it->second.second, edge) || edge.value < 0 ||
            static_cast<std::size_t>(edge.value) >= edgeTriangles.size())
            continue;
        for (const qint32 t : edgeTriangles[static_cast<std::size_t>(edge.value)]) {
            const quint32* c = &triangles[3 * static_cast<std::size_t>(t)];
            if (length(c[0], c[1]) < kSeedEdgeLength || length(c[1], c[2]) < kSeedEdgeLength ||
                length(c[2], c[0]) < kSeedEdgeLength)
                continue;
            // An edge inside the mesh borders a triangle on either side; testing the centre of
            // each tells which one lies within the shape.
            const vec2 centre = (positions[c[0]] + positions[c[1]] + positions[c[2]]) * (1.f / 3.f);
            if (insideShape.IsPointInside(toShape.TransformPoint(centre)))
                return t;
        }
    }
    return -1;
}

void Pattern::ClearPartialPhysicalPropertyRegions()
{
    PartialPhysicalPropertyRegions.clear();
    // Corner lists are added in pairs and must match in number. Index buffers exist only when VBOs
    // are in use, so they can be fewer and are left out of the check.
    vlAssert(RegionCorners2D.size() == RegionCorners3D.size(), __FILE__, __LINE__);
    RegionIndexBuffers2D.clear();
    RegionIndexBuffers3D.clear();
    RegionCorners2D.clear();
    RegionCorners3D.clear();
}

} // namespace Velira
