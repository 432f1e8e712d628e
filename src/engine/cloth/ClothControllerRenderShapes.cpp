/*
 * Builds, replaces and releases the render shapes that draw the pieces in 3D. SyncRenderShapes
 * first drops the shapes of pieces that left or are to be rebuilt, then has CreatePatternMatShape
 * lay out the vertices of each new one: mesh vertices, fold duplicates, and for two-sided pieces
 * the back and the rim. The index builders compute vertex numbers from that layout, and
 * ApplyRenderFolds relies on the same numbers, so a change to the order must be made in all of
 * them. The controller owns the shapes; a pattern holds a bare pointer that is cleared before its
 * shape goes.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/LibraryPurge.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include <algorithm>

namespace Velira {

namespace detail_clothcontrollerrendershapes {

// A null line reads as a line without mesh points; the static list keeps the returned reference
// valid.
const std::vector<quint32>& MeshPoints(const Line* line)
{
    static const std::vector<quint32> none;
    return line != nullptr ? line->m_MeshPointIndexes : none;
}

// The line after index in the list, the first after the last.
const Line* NextLine(const LineList& lines, std::size_t index)
{
    // A single line is its own successor, which lets a closed curve made of one line be recognised
    // by its equal first and last points.
    return lines.empty() ? nullptr : lines[(index + 1) % lines.size()];
}

} // namespace detail_clothcontrollerrendershapes

using namespace detail_clothcontrollerrendershapes;

// Deciding this in one place keeps the builder and ApplyRenderFolds agreed on whether index list 1
// is a back side.
bool ClothController::IsTwoSided(const Pattern& pattern) const
{
    return displayMode == 0 && !IsCurved(&pattern);
}

// Appends, for each fold duplicate, the mesh vertex it copies: entry j is render vertex V + j.
// FoldWriter::BuildDuplicates counts in the same order, and a difference would attach creases to
// the wrong vertices.
void ClothController::CollectFoldDuplicates(const Pattern& pattern, std::vector<quint32>& origins)
{
    for (const Shape2D* shape : pattern.InternalShapes) {
        if (shape == nullptr || shape->m_IsHole)
            continue;
        const LineList& lines = shape->m_LineList;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::vector<quint32>& points = MeshPoints(lines[l]);
            if (points.size() < 2)
                continue;
            origins.insert(origins.end(), points.begin(), points.end() - 1);
            const std::vector<quint32>& next = MeshPoints(NextLine(lines, l));
            if (next.empty() || next.front() != points.back())
                origins.push_back(points.back());
        }
    }
}

// The result is the offset from a front vertex to its back copy. It has to equal the mesh vertices
// plus the fold duplicates, which CreatePatternMatShape checks before it copies anything.
uint32_t ClothController::CountFrontVertices(const Pattern& pattern)
{
    return pattern.CountRenderFrontVertices();
}

// Each line counts one point more than it has, for the first point of the next line that closes
// its strip. Four outline lines of 10 points make 44. This is the length of one ring of rim
// vertices.
uint32_t ClothController::CountRimPoints(const Pattern& pattern)
{
    uint32_t count = 0;
    auto add = [&](const LineList& lines) {
        for (const Line* line : lines)
            count += static_cast<uint32_t>(MeshPoints(line).size()) + 1;
    };
    add(pattern.m_LineList);
    for (const Shape2D* shape : pattern.InternalShapes) {
        if (shape != nullptr && shape->m_IsHole)
            add(shape->m_LineList);
    }
    return count;
}

// Writes the strip of faces along each line, rimSegmentCount faces across at every point. The two
// counters are passed on from the outline to the holes, so the calls must come in the order in
// which the rim vertices were laid out.
void ClothController::AppendRimFaces(const LineList& lines, RenderIndexGroup& group, uint32_t& indexPosition,
                                     uint32_t& rimPointOffset, bool windingFlag,
                                     std::vector<uint32_t>& rimIndices) const
{
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    const uint32_t F = group.frontVertexCount;
    const uint32_t R = group.rimPointCount;
    for (const Line* line : lines) {
        const auto m = static_cast<uint32_t>(MeshPoints(line).size());
        if (m < 2)
            continue;
        const uint32_t P = rimPointOffset;
        // Rim vertices start after the front and back ones, and ring k lies k * R further on. With
        // F = 100, R = 44 and P = 0, point 3 of ring 1 is 200 + 3 + 44 = 247.
        auto X = [&](uint32_t k, uint32_t e) { return 2 * F + P + e + k * R; };
        // The last step, e = m - 1, reaches the extra point m, which is the start of the next
        // line.
        for (uint32_t e = 0; e < m; ++e) {
            for (uint32_t k = 0; k < S; ++k) {
                std::vector<uint32_t> faces;
                // Both windings cover the same four points and differ only in the way the face
                // looks. Triangles split the quad in two, hence 6 indices instead of 4.
                if (group.faceSize == 4)
                    faces = windingFlag ? std::vector<uint32_t>{X(k, e), X(k + 1, e), X(k + 1, e + 1), X(k, e + 1)}
                                        : std::vector<uint32_t>{X(k + 1, e), X(k, e), X(k, e + 1), X(k + 1, e + 1)};
                else
                    faces = windingFlag ? std::vector<uint32_t>{X(k, e), X(k + 1, e),     X(k + 1, e + 1),
                                                                X(k, e), X(k + 1, e + 1), X(k, e + 1)}
                                        : std::vector<uint32_t>{X(k + 1, e), X(k, e),     X(k, e + 1),
                                                                X(k + 1, e), X(k, e + 1), X(k + 1, e + 1)};
                rimIndices.insert(rimIndices.end(), faces.begin(), faces.end());
                indexPosition += static_cast<uint32_t>(faces.size());
            }
        }
        rimPointOffset += m + 1;
    }
}

// Appends the front, back and rim lists, in that order, to a group whose face count, face size and
// vertex offsets are already set. Materials are later chosen by this order.
void ClothController::BuildTwoSidedIndexLists(RenderIndexGroup& group, const Pattern& pattern) const
{
    if (displayMode != 0)
        return;
    const uint32_t s = group.faceSize;
    const uint32_t F = group.frontVertexCount;
    const uint32_t f = group.faceCount * s;
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    uint32_t r = 0;
    // Counts the rim indices in advance under the same rule as AppendRimFaces, which skips lines
    // of fewer than two points; the assertion at the end compares the two. A line of 10 points
    // with 3 segments gives 10 * 3 * 6 = 180 indices as triangles.
    auto count = [&](const LineList& lines) {
        for (const Line* line : lines) {
            const auto m = static_cast<uint32_t>(MeshPoints(line).size());
            if (m >= 2)
                r += m * S * (s == 4 ? 4 : 6);
        }
    };
    count(pattern.m_LineList);
    for (const Shape2D* shape : pattern.InternalShapes) {
        if (shape != nullptr && shape->m_IsHole)
            count(shape->m_LineList);
    }
    group.indexCounts.insert(group.indexCounts.end(), {f, f, r});
    // Only the triangle group feeds the shape's own counts. The value is a number of indices,
    // three per face.
    if (s == 3)
        group.ownFaceCounts.push_back(f);

    const std::vector<quint32>& own = s == 4 ? pattern.quads : pattern.GetTriangleIndices();
    std::vector<uint32_t> front(own.begin(), own.begin() + std::min<std::size_t>(f, own.size()));
    // The list must be as long as the count announced for it, so a short source is filled up with
    // vertex 0.
    front.resize(f, 0);
    std::vector<uint32_t> back(f);
    for (uint32_t j = 0; j < group.faceCount; ++j) {
        for (uint32_t c = 0; c < s; ++c) {
            // The back face runs the other way round: corners 1 and 2 (triangles) or 1 and 3
            // (quads) change places.
            const uint32_t swapped = c == 0 ? 0 : (s == 3 ? 3 - c : (c == 2 ? 2 : 4 - c));
            // With F = 100, triangle 7, 8, 9 becomes 107, 109, 108 and quad 1, 2, 3, 4 becomes
            // 101, 104, 103, 102. FoldWriter::Write depends on this exchange to find the back
            // corner.
            back[j * s + c] = front[j * s + swapped] + F;
        }
    }
    std::vector<uint32_t> rim;
    uint32_t indexPosition = 0;
    uint32_t rimPointOffset = 0;
    AppendRimFaces(pattern.m_LineList, group, indexPosition, rimPointOffset, pattern.GetOutlineWinding(), rim);
    for (const Shape2D* shape : pattern.InternalShapes) {
        // The cloth lies outside a hole's outline but inside the piece's own, so the winding flag
        // is reversed.
        if (shape != nullptr && shape->m_IsHole)
            AppendRimFaces(shape->m_LineList, group, indexPosition, rimPointOffset, !shape->GetOutlineWinding(), rim);
    }
    group.indexLists.push_back(std::move(front));
    group.indexLists.push_back(std::move(back));
    group.indexLists.push_back(std::move(rim));
    vlAssert(indexPosition == r, __FILE__, __LINE__);
}

// Takes over the shape and returns a pointer the controller keeps ownership of. The display state
// is copied from the pattern here, at the time of building.
MatShape* ClothController::AddPatternMatShape(Pattern& pattern, std::unique_ptr<ClothShape> shape,
                                              const std::vector<Material*>& materials)
{
    shape->owner = this;
    // One material mesh per index list of the shape, each drawing that list with its material.
    auto matShape = std::make_unique<MatShape>(shape.get(), materials);
    for (MatMesh* mesh : matShape->matMeshes)
        mesh->threeFaceMaterials = materials.size() == 3;
    // Not owning: SyncRenderShapes and ReleaseRenderShapes reset it before they destroy the shape.
    pattern.matShape = matShape.get();
    // Frozen takes precedence when a piece is both frozen and deactivated.
    matShape->SetMeshDrawMode(pattern.IsFrozen() ? 3 : (pattern.IsDeactivated() ? 1 : 0));
    matShape->SetStrengthenedDisplay(pattern.Strengthened);
    matShape->visible = pattern.ShownIn3D;
    matShape->name = pattern.name;
    if (clothNode != nullptr)
        clothNode->AddSceneObject(matShape.get());
    MatShape* made = matShape.get();
    // Moving the owners into the lists leaves the objects where they are, so the pointers in the
    // pattern and in the material shape stay valid.
    renderShapes.push_back(std::move(shape));
    renderMatShapes.push_back(std::move(matShape));
    return made;
}

// Returns null when the button has no head style, no head shape with positions, or no fabric.
MatShape* ClothController::CreateButtonMatShape(ButtonHead& button)
{
    // The button is drawn with its head style's shape: its vertices, one index list per mesh of it
    // and the button's own texture coordinates.
    const auto* style = dynamic_cast<const ButtonHeadStyle*>(button.style);
    const Shape* head = style != nullptr && style->headMesh != nullptr ? style->headMesh->GetShape() : nullptr;
    if (head == nullptr || head->GetPositionData() == nullptr)
        return nullptr;
    const unsigned int D = head->GetVertexCount();
    std::vector<float> texCoords(2 * static_cast<std::size_t>(D), 0.f);
    // The button may bring fewer coordinates than the head has vertices; the rest stay at zero.
    const std::size_t coordinates = std::min<std::size_t>(head->GetExtraSourceCount(0), D);
    for (std::size_t i = 0; i < coordinates && i < button.textureCoordinates.size(); ++i) {
        texCoords[2 * i] = button.textureCoordinates[i].x;
        texCoords[2 * i + 1] = button.textureCoordinates[i].y;
    }
    // Nothing is duplicated for a button, so each render vertex stands for the head vertex of the
    // same number.
    std::vector<uint32_t> origins(D);
    for (unsigned int i = 0; i < D; ++i)
        origins[i] = i;
    std::vector<int> counts;
    std::vector<const unsigned int*> lists;
    for (const IndexedMesh* mesh : head->meshes) {
        counts.push_back(static_cast<int>(mesh->indexCount));
        lists.push_back(mesh->positionIndices);
    }
    if (!vlAssert(button.GetFabric() != nullptr, __FILE__, __LINE__))
        return nullptr;
    auto shape = std::make_unique<ClothShape>(D, head->GetPositionData(), texCoords.data(), origins.data(), counts,
                                              counts, lists, &button, &button, std::vector<int>(),
                                              std::vector<const unsigned int*>(), false);
    return AddPatternMatShape(button, std::move(shape), std::vector<Material*>(lists.size(), button.GetMaterial(0)));
}

// Returns null for a piece the controller does not hold, one without vertices or fabric, or one
// whose line data does not fit the layout. For V = 100, 20 fold duplicates, R = 44 and S = 2, F is
// 120 and a two-sided piece has 2 * 120 + 3 * 44 = 372 vertices.
MatShape* ClothController::CreatePatternMatShape(Pattern& pattern)
{
    if (!vlAssert(std::find(patterns.begin(), patterns.end(), &pattern) != patterns.end(), __FILE__, __LINE__))
        return nullptr;
    if (auto* button = dynamic_cast<ButtonHead*>(&pattern))
        return CreateButtonMatShape(*button);
    const bool twoSided = IsTwoSided(pattern);
    const uint32_t V = pattern.GetVertexCount();
    const auto S = static_cast<uint32_t>(std::max(rimSegmentCount, 0));
    const uint32_t F = CountFrontVertices(pattern);
    const uint32_t R = twoSided ? CountRimPoints(pattern) : 0;
    // A curved piece may carry texture coordinates per corner of its triangles, as its model laid
    // its picture: a vertex whose corners take other coordinates (along a seam of the picture) is
    // drawn once more for each, following the vertex.
    const std::vector<quint32>& ownCorners = pattern.GetTriangleIndices();
    // The flat mesh must have as many corners as the piece's own triangle list, because corner c
    // of one is matched with corner c of the other.
    const bool perCorner = IsCurved(&pattern) && !pattern.textureCoordinates.empty() &&
                           pattern.Mesh2D::triangles.size() == ownCorners.size() &&
                           pattern.textureCoordinates.size() == pattern.Mesh2D::vertexCount;
    std::vector<uint32_t> cornerVertices;
    std::vector<vec2> vertexCoordinates;
    std::vector<quint32> seamCopies;
    if (perCorner) {
        // Keyed by vertex and coordinates, so corners that agree in both share one copy.
        std::map<std::pair<quint32, std::pair<float, float>>, uint32_t> copies;
        std::vector<bool> taken(V, false);
        vertexCoordinates.assign(V, vec2());
        cornerVertices.resize(ownCorners.size(), 0);
        for (std::size_t c = 0; c < ownCorners.size(); ++c) {
            const quint32 vertex = ownCorners[c];
            const quint32 flat = pattern.Mesh2D::triangles[c];
            if (vertex >= V || flat >= pattern.textureCoordinates.size())
                continue;
            const vec2 at = pattern.textureCoordinates[flat];
            // The first coordinates met stay with the vertex itself. If vertex 5 has corners at
            // (0.1, 0.2), (0.9, 0.2) and (0.9, 0.2) and F is 100, the first keeps 5, the second
            // makes copy 100 and the third reuses it.
            if (!taken[vertex] || (vertexCoordinates[vertex].x == at.x && vertexCoordinates[vertex].y == at.y)) {
                taken[vertex] = true;
                vertexCoordinates[vertex] = at;
                cornerVertices[c] = vertex;
                continue;
            }
            const auto [copy, added] =
                copies.emplace(std::pair{vertex, std::pair{at.x, at.y}}, F + static_cast<uint32_t>(seamCopies.size()));
            if (added) {
                // Both lists grow together: entry V + i of the coordinates belongs to seam copy i,
                // which the copying below relies on.
                seamCopies.push_back(vertex);
                vertexCoordinates.push_back(at);
            }
            cornerVertices[c] = copy->second;
        }
    }
    // S segments across the rim need S + 1 rings. Seam copies occur only on curved pieces, which
    // are never two-sided, so they always start right at F.
    const uint32_t D = (twoSided ? 2 * F + (S + 1) * R : F) + static_cast<uint32_t>(seamCopies.size());
    // A piece without a mesh (read from a damaged file) has nothing to draw.
    if (D == 0)
        return nullptr;

    std::vector<float> positions(3 * static_cast<std::size_t>(D), 0.f);
    std::vector<float> texCoords(2 * static_cast<std::size_t>(D), 0.f);
    std::vector<uint32_t> origins(D, 0);
    // Fills one render vertex from a mesh vertex and notes that vertex as its origin. Missing
    // positions or coordinates stay at zero.
    auto copy = [&](uint32_t to, uint32_t from) {
        for (std::size_t k = 0; k < 3 && 3 * static_cast<std::size_t>(from) + k < pattern.positions3D.size(); ++k)
            positions[3 * to + k] = pattern.positions3D[3 * static_cast<std::size_t>(from) + k];
        if (from < pattern.textureCoordinates.size()) {
            texCoords[2 * to] = pattern.textureCoordinates[from].x;
            texCoords[2 * to + 1] = pattern.textureCoordinates[from].y;
        }
        origins[to] = from;
    };
    std::vector<quint32> duplicates;
    CollectFoldDuplicates(pattern, duplicates);
    // The offsets below are built on F; if the duplicates did not fill the range from V to F
    // exactly, every later vertex number would be off.
    if (!vlAssert(V + duplicates.size() == F, __FILE__, __LINE__))
        return nullptr;
    for (uint32_t i = 0; i < V; ++i)
        copy(i, i);
    for (std::size_t j = 0; j < duplicates.size(); ++j)
        copy(V + static_cast<uint32_t>(j), duplicates[j]);
    for (std::size_t j = 0; j < seamCopies.size(); ++j)
        copy(F + static_cast<uint32_t>(j), seamCopies[j]);
    for (std::size_t i = 0; i < vertexCoordinates.size(); ++i) {
        // Replaces the coordinates set by the copies above. Seam entries skip the fold duplicates:
        // with V = 90 and F = 100, entry 92 goes to vertex 102.
        const std::size_t at = i < V ? i : F + (i - V);
        texCoords[2 * at] = vertexCoordinates[i].x;
        texCoords[2 * at + 1] = vertexCoordinates[i].y;
    }
    if (twoSided) {
        // Uses the origins noted for the front, so back copies of fold duplicates also lead to a
        // mesh vertex and not to another render vertex.
        for (uint32_t i = 0; i < F; ++i)
            copy(F + i, origins[i]);
        // Counts on through the outline and then the holes, the order in which the rim faces are
        // numbered.
        uint32_t p = 0;
        auto rimOf = [&](const LineList& lines) {
            for (std::size_t l = 0; l < lines.size(); ++l) {
                const std::vector<quint32>& points = MeshPoints(lines[l]);
                const std::vector<quint32>& next = MeshPoints(NextLine(lines, l));
                if (!vlAssert(!next.empty(), __FILE__, __LINE__))
                    return false;
                std::vector<quint32> rimPoints(points);
                rimPoints.push_back(next.front());
                for (quint32 origin : rimPoints) {
                    // The copies of one rim point lie R apart, one in each ring, and all start at
                    // the position of the same mesh vertex.
                    for (uint32_t k = 0; k <= S; ++k)
                        copy(2 * F + p + k * R, origin);
                    ++p;
                }
            }
            return true;
        };
        if (!rimOf(pattern.m_LineList))
            return nullptr;
        for (const Shape2D* shape : pattern.InternalShapes) {
            if (shape != nullptr && shape->m_IsHole && !rimOf(shape->m_LineList))
                return nullptr;
        }
    }

    RenderIndexGroup triangles;
    RenderIndexGroup quads;
    const uint32_t T = pattern.GetTriangleCount();
    const uint32_t Q = pattern.HasQuads() ? pattern.quadCount : 0;
    if (twoSided) {
        triangles.faceCount = T;
        triangles.faceSize = 3;
        triangles.frontVertexCount = F;
        triangles.rimPointCount = R;
        BuildTwoSidedIndexLists(triangles, pattern);
        if (Q != 0) {
            // Quads use the same vertices, so the offsets are kept. The lists must be emptied
            // first, since BuildTwoSidedIndexLists appends.
            quads = triangles;
            quads.indexCounts.clear();
            quads.ownFaceCounts.clear();
            quads.indexLists.clear();
            quads.faceCount = Q;
            quads.faceSize = 4;
            BuildTwoSidedIndexLists(quads, pattern);
        }
        if (!vlAssert(triangles.indexLists.size() == 3, __FILE__, __LINE__))
            return nullptr;
    } else {
        // A one-sided piece has a single list; with coordinates per corner it refers to the seam
        // copies where a corner needs one.
        const std::vector<quint32>& own = perCorner ? cornerVertices : ownCorners;
        triangles.indexLists.emplace_back(own.begin(), own.begin() + std::min<std::size_t>(3 * T, own.size()));
        triangles.indexLists.back().resize(3 * static_cast<std::size_t>(T), 0);
        triangles.indexCounts.push_back(3 * T);
        triangles.ownFaceCounts.push_back(3 * T);
    }

    std::vector<int> counts;
    std::vector<const unsigned int*> lists;
    for (std::size_t j = 0; j < triangles.indexLists.size(); ++j) {
        counts.push_back(static_cast<int>(triangles.indexCounts[j]));
        // Points into the group's own vectors, so the groups must stay alive and unchanged until
        // the shape is constructed.
        lists.push_back(triangles.indexLists[j].data());
    }
    std::vector<int> quadCounts;
    std::vector<const unsigned int*> quadLists;
    for (std::size_t j = 0; j < quads.indexLists.size(); ++j) {
        quadCounts.push_back(static_cast<int>(quads.indexCounts[j]));
        quadLists.push_back(quads.indexLists[j].data());
    }
    std::vector<int> ownCounts(triangles.ownFaceCounts.begin(), triangles.ownFaceCounts.end());
    auto shape = std::make_unique<ClothShape>(D, positions.data(), texCoords.data(), origins.data(), counts, ownCounts,
                                              lists, &pattern, &pattern, quadCounts, quadLists, pattern.HasQuads());
    if (!vlAssert(pattern.GetFabric() != nullptr, __FILE__, __LINE__))
        return nullptr;
    std::vector<Material*> materials;
    // The list number selects the material: 0 for the front, 1 for the back, 2 for the rim. A
    // one-sided piece uses material 0.
    for (std::size_t j = 0; j < triangles.indexLists.size(); ++j)
        materials.push_back(pattern.GetMaterial(twoSided ? static_cast<int>(j) : 0));
    MatShape* made = AddPatternMatShape(pattern, std::move(shape), materials);
    // The graphics, buttonholes and stitch bands on the pattern lie on it as overlays.
    CreateGraphicOverlays(pattern);
    CreatePatternStitchOverlays(pattern);
    // Buttons returned early above and get none of these overlays.
    if (!seamLinePairs.empty()) {
        CreateSeamLineOverlays(pattern);
        CreateSeamLineStitchOverlays(pattern);
    }
    return made;
}

// Brings the render shapes in line with the pieces held. Shapes of pieces in rebuilt are dropped
// and made again, others are kept. A null node is refused before anything changes.
void ClothController::SyncRenderShapes(bool applyRenderFolds, PatternList& rebuilt, Transformer3D* node)
{
    if (!vlAssert(node != nullptr, __FILE__, __LINE__))
        return;
    clothNode = node;
    const auto held = [this](const Pattern* pattern) {
        return std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    const auto rebuilding = [&rebuilt](const Pattern* pattern) {
        return std::find(rebuilt.begin(), rebuilt.end(), pattern) != rebuilt.end();
    };
    // Every render shape belongs to a pattern; those of patterns that left or are rebuilt go.
    for (std::size_t i = 0; i < renderMatShapes.size();) {
        // The index advances only past a kept shape, as erasing moves the next one into its place.
        MatShape* matShape = renderMatShapes[i].get();
        auto* shape = dynamic_cast<ClothShape*>(matShape->shape);
        Pattern* pattern = shape != nullptr ? shape->GetClothPattern() : nullptr;
        vlAssert(pattern != nullptr, __FILE__, __LINE__);
        if (pattern != nullptr && held(pattern) && !rebuilding(pattern)) {
            shape->owner = this;
            ++i;
            continue;
        }
        clothNode->RemoveSceneObject(matShape);
        // The pattern may already point to another shape, which must not be cleared.
        if (pattern != nullptr && pattern->matShape == matShape)
            pattern->matShape = nullptr;
        ForgetOverlay(matShape);
        const auto owned = std::find_if(renderShapes.begin(), renderShapes.end(),
                                        [shape](const std::unique_ptr<ClothShape>& s) { return s.get() == shape; });
        // The material shape goes before the shape it draws, whose entry was looked up beforehand
        // while both existed.
        renderMatShapes.erase(renderMatShapes.begin() + static_cast<std::ptrdiff_t>(i));
        if (owned != renderShapes.end())
            renderShapes.erase(owned);
    }
    PurgeLibrary(false);
    patterns.UpdatePatternIndices();
    // A piece without a fabric or a mesh (read from a damaged file) has nothing to be drawn with: it
    // stays without a render shape.
    PatternList built;
    for (Pattern* pattern : rebuilt) {
        if (pattern != nullptr && pattern->HasFabric() && CreatePatternMatShape(*pattern) != nullptr)
            built.push_back(pattern);
    }
    // Only pieces that really got a shape are passed on, since ApplyRenderFolds asserts that each
    // has one.
    if (applyRenderFolds)
        ApplyRenderFolds(built);
    RebuildPatternShapes(rebuilt);
    ApplyDisplayMode();
}

// Detaches each shape from the scene, its pattern and the overlays before any is destroyed. Then
// the material shapes go first, because they refer to the shapes in the second list.
void ClothController::ReleaseRenderShapes()
{
    for (const std::unique_ptr<MatShape>& matShape : renderMatShapes) {
        if (clothNode != nullptr)
            clothNode->RemoveSceneObject(matShape.get());
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr && pattern->matShape == matShape.get())
                pattern->matShape = nullptr;
        }
        ForgetOverlay(matShape.get());
    }
    renderMatShapes.clear();
    renderShapes.clear();
}

} // namespace Velira
