/*
 * Numbers garment vertices so that those sewn together share one output number, and computes unit
 * normals that run on across seams. Both numberings refresh the pattern indices, put each vertex
 * in a group of its own, join groups along seam-line pairs, then walk the vertices twice:
 * representatives take fresh numbers, after which the other members copy them. A key is a
 * pattern's index in the whole garment plus a vertex index, even when only some patterns are
 * exported. PrepareExportData picks the patterns, numbers their vertices and then fills one normal
 * array per garment pattern.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/ExportMeshData.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/VLProgressManager.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/SeamLinePair.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace detail_clothcontrollerexportmaps {

using VertexKey = ClothController::VertexKey;

// Output vertices being formed: each key starts alone; joining moves a whole group under the
// representative of the other.
class ExportGroups
{
public:
    // Must come before any joining: adding a key again later would make it its own representative
    // while its old group still listed it.
    void AddKey(const VertexKey& key)
    {
        representative[key] = key;
        members[key] = {key};
    }
    bool Contains(const VertexKey& key) const { return representative.count(key) != 0; }
    const VertexKey& RepresentativeOf(const VertexKey& key) const { return representative.at(key); }
    // Moves the group of other's representative into kept's group (both must be representatives;
    // taken by value, since the moves rewrite the entries they might refer to).
    void Absorb(VertexKey kept, VertexKey other)
    {
        // Without this the loop below would append to the very vector it is reading.
        if (kept == other)
            return;
        std::vector<VertexKey>& moved = members[other];
        std::vector<VertexKey>& into = members[kept];
        // Every moved member is repointed, so a lookup takes one step and no chain builds up. If
        // (1,5) stands for itself and (2,0), absorbing it into (0,3) leaves all three under (0,3).
        for (const VertexKey& member : moved) {
            representative[member] = kept;
            into.push_back(member);
        }
        moved.clear();
    }

private:
    std::map<VertexKey, VertexKey> representative;
    std::map<VertexKey, std::vector<VertexKey>> members;
};

// The patterns of a seam-line pair's two lines, when both are in the list (whose indices the
// caller has refreshed).
bool SidePatterns(const PatternList& patterns, const SeamLinePair& pair, Pattern*& a, Pattern*& b)
{
    a = pair.first.shape != nullptr ? pair.first.shape->GetPattern() : nullptr;
    b = pair.second.shape != nullptr ? pair.second.shape->GetPattern() : nullptr;
    // An index in range is not enough: a pattern outside the list may still carry an old one, so
    // the slot must hold this very pattern.
    auto listed = [&](const Pattern* pattern) {
        return pattern != nullptr && pattern->patternIndex >= 0 &&
               static_cast<std::size_t>(pattern->patternIndex) < patterns.size() &&
               patterns[static_cast<std::size_t>(pattern->patternIndex)] == pattern;
    };
    return listed(a) && listed(b);
}

// Calls visit(a, b) for every position both lines of the pair have.
template <typename Visit>
void ForEachSewnPosition(const SeamLinePair& pair, const Pattern& a, const Pattern& b, Visit visit)
{
    // The surplus of a longer side stays unsewn. Indexes are passed on unchecked; both visitors
    // drop keys that were never added to their groups.
    const std::size_t count = std::min(pair.first.meshPointIndexes.size(), pair.second.meshPointIndexes.size());
    for (std::size_t j = 0; j < count; ++j)
        visit(VertexKey{a.patternIndex, pair.first.meshPointIndexes[j]},
              VertexKey{b.patternIndex, pair.second.meshPointIndexes[j]});
}

quint32 ShapeVertexCount(const MatShape* matShape)
{
    const Shape* shape = matShape != nullptr ? matShape->GetShape() : nullptr;
    return shape != nullptr ? shape->GetVertexCount() : 0;
}

void ReportProgress(bool show, int base, int span, std::size_t position, std::size_t count)
{
    if (!show || count == 0)
        return;
    // The division is done in double, as whole numbers would give 0 until the last position. Base
    // 40, span 20 and position 1 of 4 give 45.
    const int percent = base + static_cast<int>(static_cast<double>(position) / static_cast<double>(count) * span);
    VLProgressManager::SetProgress(QCoreApplication::translate("ClothController", "Representative Vertex List"),
                                   percent);
}

} // namespace detail_clothcontrollerexportmaps

using namespace detail_clothcontrollerexportmaps;

// Covers all patterns of the garment and joins only engaged pairs that allow merging and have
// weldable sides. Progress runs 0 to 40 for adding keys, 40 to 60 for seams and 60 to 100 for the
// two numbering walks.
void ClothController::BuildRepresentativeVertexMap(VertexMap& map, bool showProgress)
{
    patterns.UpdatePatternIndices();
    ExportGroups groups;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (const Pattern* pattern = patterns[p]) {
            for (quint32 v = 0; v < pattern->GetVertexCount(); ++v)
                groups.AddKey({static_cast<qint32>(p), static_cast<qint32>(v)});
        }
        ReportProgress(showProgress, 0, 40, p + 1, patterns.size());
    }
    for (std::size_t s = 0; s < seamLinePairs.size(); ++s) {
        const SeamLinePair* pair = seamLinePairs[s];
        Pattern* a = nullptr;
        Pattern* b = nullptr;
        if (pair != nullptr && pair->engaged && !pair->noMerge && HasWeldableSides(*pair) &&
            SidePatterns(patterns, *pair, a, b)) {
            ForEachSewnPosition(*pair, *a, *b, [&](const VertexKey& ka, const VertexKey& kb) {
                if (!groups.Contains(ka) || !groups.Contains(kb))
                    return;
                // The smaller of the two sewn keys decides which group survives, not the smaller
                // representative. A group's representative therefore need not be its smallest key,
                // and can come later in the walk than some of its members.
                const VertexKey first = std::min(ka, kb);
                const VertexKey second = std::max(ka, kb);
                groups.Absorb(groups.RepresentativeOf(first), groups.RepresentativeOf(second));
            });
        }
        ReportProgress(showProgress, 40, 20, s + 1, seamLinePairs.size());
    }
    map.clear();
    qint32 next = 0;
    // Representatives need their numbers before any member looks them up, or map.at would throw.
    // With patterns of 3 and 2 vertices and (1,0) joined to (0,2), the first walk gives 0, 1, 2 to
    // pattern 0 and 3 to (1,1); the second gives (1,0) the number 2.
    for (int walk = 0; walk < 2; ++walk) {
        for (std::size_t p = 0; p < patterns.size(); ++p) {
            if (const Pattern* pattern = patterns[p]) {
                for (quint32 v = 0; v < pattern->GetVertexCount(); ++v) {
                    const VertexKey key{static_cast<qint32>(p), static_cast<qint32>(v)};
                    const VertexKey& representative = groups.RepresentativeOf(key);
                    if (walk == 0 && representative == key)
                        map[key] = next++;
                    else if (walk == 1 && representative != key)
                        map[key] = map.at(representative);
                }
            }
            ReportProgress(showProgress, 60 + 20 * walk, 20, p + 1, patterns.size());
        }
    }
}

// Builds the map on first use and then reuses it: while representativeVerticesBuilt stays true,
// changed patterns or seams do not alter the count.
qint32 ClothController::CountWeldedVertices()
{
    if (!representativeVerticesBuilt) {
        BuildRepresentativeVertexMap(representativeVertices, false);
        representativeVerticesBuilt = true;
    }
    qint32 largest = 0;
    for (const auto& entry : representativeVertices)
        largest = std::max(largest, entry.second);
    // Numbers start at 0 and leave no gaps, so the largest tells the count: 0, 1, 2, 1 makes 3
    // vertices.
    return largest + 1;
}

// Decides which mesh is exported for a pattern. A button head takes its style's head mesh in every
// display mode; other patterns take their own vertices when displayMode is not 0, and otherwise
// the mesh of their matShape. A missing mesh counts as 0 vertices.
quint32 ClothController::CountExportVertices(const Pattern& pattern) const
{
    if (pattern.IsButtonHead()) {
        const auto* style = dynamic_cast<const ButtonHeadStyle*>(static_cast<const ButtonHead&>(pattern).style);
        return style != nullptr ? ShapeVertexCount(style->headMesh) : 0;
    }
    if (displayMode != 0)
        return pattern.GetVertexCount();
    if (pattern.matShape == nullptr)
        return 0;
    if (!vlAssert(pattern.matShape->GetShape() != nullptr, __FILE__, __LINE__))
        return 0;
    return ShapeVertexCount(pattern.matShape);
}

// Only weld modes 2 and 3 join vertices; in any other mode each vertex keeps a number of its own.
// firstFlags is true for the key that introduced a number and false for keys that share it, so a
// writer can emit each output vertex once.
void ClothController::BuildExportVertexMap(const std::vector<Pattern*>& list, VertexMap& vertexMap,
                                           FirstFlags& firstFlags, int weldMode)
{
    patterns.UpdatePatternIndices();
    ExportGroups groups;
    for (const Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        const quint32 count = CountExportVertices(*pattern);
        for (quint32 v = 0; v < count; ++v)
            groups.AddKey({pattern->patternIndex, static_cast<qint32>(v)});
    }
    if (weldMode == 2 || weldMode == 3) {
        PatternList listed;
        listed.insert(listed.end(), list.begin(), list.end());
        SeamLinePairList between;
        seamLinePairs.CollectPairsBetween(listed, between, weldMode == 3);
        for (const SeamLinePair* pair : between) {
            Pattern* a = nullptr;
            Pattern* b = nullptr;
            if (pair == nullptr || !SidePatterns(patterns, *pair, a, b))
                continue;
            ForEachSewnPosition(*pair, *a, *b, [&](const VertexKey& ka, const VertexKey& kb) {
                // A seam index may lie beyond the exported mesh, whose vertex count can come from
                // another shape than the pattern's own.
                if (!groups.Contains(ka) || !groups.Contains(kb))
                    return;
                const VertexKey ra = groups.RepresentativeOf(ka);
                const VertexKey rb = groups.RepresentativeOf(kb);
                // Keeping the smaller representative makes it the smallest key of the whole group,
                // whatever order the seams come in.
                groups.Absorb(std::min(ra, rb), std::max(ra, rb));
            });
        }
    }
    vertexMap.clear();
    firstFlags.clear();
    qint32 next = 0;
    // Two walks are needed here too, since the list may be in another order than the pattern
    // indices: a member of pattern 3 can come before its representative in pattern 1.
    for (int walk = 0; walk < 2; ++walk) {
        for (const Pattern* pattern : list) {
            if (pattern == nullptr)
                continue;
            const quint32 count = CountExportVertices(*pattern);
            for (quint32 v = 0; v < count; ++v) {
                const VertexKey key{pattern->patternIndex, static_cast<qint32>(v)};
                const VertexKey& representative = groups.RepresentativeOf(key);
                if (walk == 0 && representative == key) {
                    vertexMap[key] = next++;
                    firstFlags[key] = true;
                } else if (walk == 1 && representative != key) {
                    vertexMap[key] = vertexMap.at(representative);
                    firstFlags[key] = false;
                }
            }
        }
    }
    // Print textures are numbered after the patterns, each under a pattern index of its own: past
    // every pattern of the garment, so that an export of some patterns keeps them apart from the
    // keys of the others.
    auto textureIndex = static_cast<qint32>(patterns.size());
    for (const Pattern* pattern : list) {
        if (pattern == nullptr)
            continue;
        for (const FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic == nullptr)
                continue;
            const quint32 count = ShapeVertexCount(graphic->matShape);
            // Texture vertices are never welded. They carry on from the last pattern number and
            // are all first uses.
            for (quint32 v = 0; v < count; ++v) {
                const VertexKey key{textureIndex, static_cast<qint32>(v)};
                vertexMap[key] = next++;
                firstFlags[key] = true;
            }
            // A texture with an empty mesh still uses up an index, while a null one does not; code
            // that rebuilds these keys has to count the same way.
            ++textureIndex;
        }
    }
}

// Sums face normals per vertex, gathers them at each group's representative, normalizes, then
// copies back. The passes depend on that order. The result must arrive empty.
void ClothController::ComputeExportNormals(const std::vector<Pattern*>& list,
                                           std::vector<std::vector<float>>& normals) const
{
    if (!vlAssert(normals.empty(), __FILE__, __LINE__))
        return;
    // Patterns outside the list get zeroed arrays as well, because a listed vertex may have its
    // representative in one of them.
    normals.resize(patterns.size());
    for (std::size_t p = 0; p < patterns.size(); ++p)
        normals[p].assign(patterns[p] != nullptr ? 3 * static_cast<std::size_t>(patterns[p]->GetVertexCount()) : 0,
                          0.f);
    auto at = [&](const VertexKey& key) -> float* {
        if (key.first < 0 || static_cast<std::size_t>(key.first) >= normals.size() || key.second < 0)
            return nullptr;
        std::vector<float>& array = normals[static_cast<std::size_t>(key.first)];
        const std::size_t offset = 3 * static_cast<std::size_t>(key.second);
        return offset + 2 < array.size() ? array.data() + offset : nullptr;
    };
    auto indexOf = [&](const Pattern* pattern) {
        const auto it = std::find(patterns.begin(), patterns.end(), pattern);
        return it == patterns.end() ? -1 : static_cast<qint32>(it - patterns.begin());
    };
    // Vertices of a curved pattern stand for themselves, so their normals are not blended across
    // seams.
    auto representativeOf = [&](const Pattern& pattern, const VertexKey& key) {
        return IsCurved(&pattern) ? key : pattern.GetSeamWeldRepresentative(key);
    };
    // Area-weighted face normals.
    for (const Pattern* pattern : list) {
        const qint32 index = indexOf(pattern);
        if (index < 0)
            continue;
        const std::vector<quint32>& corners = pattern->GetTriangleIndices();
        const std::vector<float>& x = pattern->positions3D;
        auto point = [&](quint32 v) {
            return 3 * static_cast<std::size_t>(v) + 2 < x.size() ? vec3(x[3 * v], x[3 * v + 1], x[3 * v + 2]) : vec3();
        };
        for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
            const vec3 p0 = point(corners[t]);
            // Left unnormalized on purpose of the weighting: its length is twice the triangle's
            // area, so legs of 2 and 3 at a right angle give 6 and larger faces count for more.
            const vec3 n = Cross(point(corners[t + 1]) - p0, point(corners[t + 2]) - p0);
            for (std::size_t k = 0; k < 3; ++k) {
                if (float* out = at({index, static_cast<qint32>(corners[t + k])})) {
                    out[0] += n.x;
                    out[1] += n.y;
                    out[2] += n.z;
                }
            }
        }
    }
    // The members of a welded group add their normals to the representative's, which every
    // member takes afterwards, so that the normal runs on across a seam.
    auto forEachListedVertex = [&](auto visit) {
        for (const Pattern* pattern : list) {
            const qint32 index = indexOf(pattern);
            for (quint32 v = 0; index >= 0 && v < pattern->GetVertexCount(); ++v) {
                const VertexKey key{index, static_cast<qint32>(v)};
                visit(key, representativeOf(*pattern, key));
            }
        }
    };
    // Holds representatives too, since one in an unlisted pattern would otherwise keep its raw
    // sum. The set takes each key once, however many members name it.
    std::set<VertexKey> toNormalize;
    forEachListedVertex([&](const VertexKey& key, const VertexKey& representative) {
        toNormalize.insert(key);
        toNormalize.insert(representative);
        const float* own = at(key);
        float* sum = at(representative);
        if (representative != key && own != nullptr && sum != nullptr) {
            sum[0] += own[0];
            sum[1] += own[1];
            sum[2] += own[2];
        }
    });
    for (const VertexKey& key : toNormalize) {
        if (float* n = at(key)) {
            vec3 unit(n[0], n[1], n[2]);
            Normalize3(unit);
            n[0] = unit.x;
            n[1] = unit.y;
            n[2] = unit.z;
        }
    }
    forEachListedVertex([&](const VertexKey& key, const VertexKey& representative) {
        const float* from = at(representative);
        float* to = at(key);
        if (from != nullptr && to != nullptr && from != to)
            std::copy(from, from + 3, to);
    });
}

// Appends in the order of the shapes without clearing the list; shapes that belong to no pattern
// are skipped.
void ClothController::GetPatternsOfShapes(const std::vector<MatShape*>& shapes, std::vector<Pattern*>& list) const
{
    for (const MatShape* shape : shapes) {
        const qint32 index = IndexOfPatternByMatShape(shape);
        if (index >= 0)
            list.push_back(patterns[static_cast<std::size_t>(index)]);
    }
}

// Expects fresh data: patterns are appended to what is there, and normals that are not empty make
// ComputeExportNormals give up.
void ClothController::PrepareExportData(const std::vector<MatShape*>& shapes, int weldMode, ExportMeshData& data)
{
    GetPatternsOfShapes(shapes, data.patterns);
    BuildExportVertexMap(data.patterns, data.vertexMap, data.firstFlags, weldMode);
    ComputeExportNormals(data.patterns, data.normals);
    // Counts all garment patterns, not just the exported ones, to match the arrays in
    // data.normals.
    data.normalArrayCount = static_cast<qint32>(patterns.size());
}

} // namespace Velira
