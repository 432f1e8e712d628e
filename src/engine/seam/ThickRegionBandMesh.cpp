/*
 * Works out a band's measures, lays its path out as textured four-corner pieces and cuts those
 * pieces out of the pattern's triangle mesh. Update runs from path to pieces to texture
 * coordinates, then stores the corners in the shape's own coordinates. BuildBandMesh calls Update
 * first, takes the corners back to global 2D and clips the nearby pattern triangles against each
 * piece. Each band vertex records its piece, from which its texture coordinates come, and its
 * weights in a pattern triangle. A zero width or repeat length leaves the region without pieces.
 */
#include "engine/seam/ThickRegion.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/StitchProperty.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Velira {

namespace detail_thick_region_mesh {

// The tolerance of a crossing parameter that still lies on its segment.
constexpr float kOnSegment = 1e-5f;
// A main piece longer than this many widths is split into pieces of half that length.
constexpr float kLongestPiece = 10.f;

// The four corners of a piece in global 2D.
std::vector<vec2> GlobalCorners(const BandPiece& piece, const Matrix3& global)
{
    // Needed because the stored pieces are in the shape's coordinates, while band and pattern
    // vertices are compared in global 2D.
    std::vector<vec2> corners;
    corners.reserve(piece.corners.size());
    for (const vec2& corner : piece.corners)
        corners.push_back(global.TransformPoint(corner));
    return corners;
}

// The texture coordinate of a point of a piece (global corners) from the piece's two triangles;
// v kept off the texture's edges.
vec2 TexCoordOfPoint(const vec2& point, const std::vector<vec2>& corners, const std::vector<vec2>& texCoords)
{
    vec2 uv;
    vec3 w;
    if (corners.size() == 4 && texCoords.size() == 4) {
        // The piece is split along the diagonal from corner 0 to corner 2, and the corner values
        // are blended by barycentric weights. A point on the diagonal is taken by the first
        // triangle; one in neither triangle keeps the default coordinate.
        const std::vector<vec2> first{corners[0], corners[1], corners[2]};
        const std::vector<vec2> second{corners[0], corners[2], corners[3]};
        if (PolygonContainsPoint2D(first, point) && GetBarycentric2D(corners[0], corners[1], corners[2], point, w))
            uv = w.x * texCoords[0] + w.y * texCoords[1] + w.z * texCoords[2];
        else if (PolygonContainsPoint2D(second, point) &&
                 GetBarycentric2D(corners[0], corners[2], corners[3], point, w))
            uv = w.x * texCoords[0] + w.y * texCoords[2] + w.z * texCoords[3];
    }
    // Only values within 0.02 of an edge are moved: 0.995 becomes 0.98, -0.01 becomes 0.02, and
    // 0.5 stays.
    if (std::fabs(uv.y) < 0.02f)
        uv.y = 0.02f;
    else if (std::fabs(uv.y - 1.f) < 0.02f)
        uv.y = 0.98f;
    return uv;
}

} // namespace detail_thick_region_mesh

// ---- Per-kind metrics ---------------------------------------------------------------------------

PuckeringProperty* ThickRegion::GetPuckering() const
{
    if (kind == 1)
        return puckering;
    // Seam-allowance strips have no puckering of their own and borrow the one of their property;
    // the remaining kinds get null.
    if ((kind == 2 || kind == 3) && seamAllowance != nullptr)
        return seamAllowance->m_Puckering;
    return nullptr;
}

bool ThickRegion::GetPuckeringImageSize(float& width, float& height) const
{
    const PuckeringProperty* property = GetPuckering();
    // On false both outputs are left as the caller set them.
    if (property == nullptr || property->m_Texture == nullptr)
        return false;
    property->m_Texture->GetImageSize(width, height);
    return true;
}

float ThickRegion::GetOffset() const
{
    float value = 0.f;
    // Rows of a stitch lie side by side: with a distance of 2 and an offset of 1, row 3 is at 3 *
    // 2 + 1 = 7.
    if (kind == 0 || kind == 5)
        value = stitch != nullptr ? float(repeatIndex) * stitch->m_Distance + stitch->m_Offset : 0.f;
    else if (kind == 4)
        return offset;
    else if (const PuckeringProperty* property = GetPuckering())
        value = property->m_Offset;
    vlAssert(value >= 0.f, __FILE__, __LINE__);
    return value;
}

float ThickRegion::GetKindMetric(float stitchValue, float builtInValue, bool across) const
{
    if (!vlAssert(kind >= 0 && kind <= 5, __FILE__, __LINE__))
        return 0.f;
    // The value stays 0 when the property or its picture is missing, and Update then builds no
    // band.
    float value = 0.f;
    float imageWidth = 0.f;
    float imageHeight = 0.f;
    if (kind == 0 || kind == 5) {
        value = stitch != nullptr ? stitchValue : 0.f;
    } else if (kind == 2) {
        // Without its puckering the strip has no texture to draw: no size either.
        value = seamAllowance != nullptr && seamAllowance->m_Puckering != nullptr ? builtInValue : 0.f;
    } else if (GetPuckeringImageSize(imageWidth, imageHeight)) {
        const PuckeringProperty& property = *GetPuckering();
        // The size follows the picture: width 5 with an image height of 20 gives 5 * 0.2 * 20 = 20
        // across, and kind 3 takes half, 10.
        value = across ? float(property.m_Width) * 0.2f * imageHeight * (kind == 3 ? 0.5f : 1.f)
                       : float(property.m_Density) * 0.2f * imageWidth;
    }
    vlAssert(value >= 0.f, __FILE__, __LINE__);
    return value;
}

float ThickRegion::GetWidth() const
{
    if (kind == 4) {
        if (!vlAssert(offsetWidth != nullptr, __FILE__, __LINE__))
            return 0.f;
        // An offset band lies on the other side of its path: its width is negative.
        return -*offsetWidth;
    }
    return GetKindMetric(stitch != nullptr ? stitch->m_StitchWidth : 0.f, 2.5f, true);
}

float ThickRegion::GetRepeatLength() const
{
    if (kind == 4)
        return offsetWidth != nullptr ? 45.f : 0.f;
    return GetKindMetric(stitch != nullptr ? stitch->m_Period : 0.f, 15.f, false);
}

// The texture's v at the second side of the band. Kind 3 shows half the picture across, which
// matches its halved width and keeps the picture's proportions.
float ThickRegion::GetCrossExtent() const
{
    switch (kind) {
    case 0:
    case 1:
    case 5:
        return 1.f;
    case 2:
        return seamAllowance != nullptr ? 1.f : 0.f;
    case 3:
        return seamAllowance != nullptr ? 0.5f : 0.f;
    case 4:
        return offsetWidth != nullptr ? 1.f : 0.f;
    default:
        vlAssert(false, __FILE__, __LINE__);
        return 0.f;
    }
}

// ComputePieceTexCoords divides by this. It is 0 when the kind's data is missing, but the width is
// 0 as well then, so Update returns before the division.
float ThickRegion::GetCrossRepeat() const
{
    switch (kind) {
    case 0:
    case 5:
        return 1.f;
    case 1:
        return puckering != nullptr ? 1.f : 0.f;
    case 2:
    case 3:
        return seamAllowance != nullptr && seamAllowance->m_Puckering != nullptr ? 1.f : 0.f;
    case 4:
        return offsetWidth != nullptr ? 1.f : 0.f;
    default:
        vlAssert(false, __FILE__, __LINE__);
        return 0.f;
    }
}

bool ThickRegion::IsCurvedStitch() const
{
    return (kind == 0 || kind == 5) && line != nullptr && line->m_Curved;
}

// ---- Pieces -------------------------------------------------------------------------------------

void ThickRegion::Update(int /*unused*/)
{
    if (line == nullptr || line->shape == nullptr)
        return;
    const bool distinctEnds = line->startLine != line->endLine || line->startPosition != line->endPosition;
    if (!IsFullLoop() && !distinctEnds)
        return;
    ClearOutline();
    if (GetWidth() == 0.f || GetRepeatLength() == 0.f)
        return;

    // The source path belongs to this call; SampleLinePath and BuildOutline work on it, and its
    // records are deleted below.
    std::vector<RegionEdge*> sourceEdges;
    std::vector<RegionPoint*> sourcePoints;
    SampleLinePath(sourceEdges, sourcePoints);
    BuildOutline(sourceEdges, sourcePoints);
    for (RegionEdge* edge : sourceEdges)
        delete edge;
    for (RegionPoint* point : sourcePoints)
        delete point;
    if (line->m_StyleReversed)
        ReverseEdges();

    // A seam-allowance strip runs with the seam's first side: on a seam line with its allowance by
    // the line's side of the pair, on a seam-allowance line by the outline's winding.
    const auto reverseSeamAllowance = [this] {
        if (kind != 2)
            return;
        if (line->m_Kind == 4 && !line->m_FirstOfPair)
            ReverseEdges();
        else if (line->m_Kind == 3 && line->shape->GetOutlineWinding() == line->GetEffectiveForward())
            ReverseEdges();
    };
    // Turning the path before the pieces are laid out decides where their texture starts and which
    // way it runs.
    reverseSeamAllowance();
    BuildBandPieces();
    // Lengths are measured while the corners are still global, so the shape's matrix has no effect
    // on the number of repeats.
    ComputePieceTexCoords();
    MakePiecesLocal();
    // Puts the edges back in order along the line; the finished pieces keep the direction they
    // were built with. The conditions read nothing of the path, so both calls decide alike.
    reverseSeamAllowance();
}

void ThickRegion::AddBandPiece(BandPiece piece)
{
    using namespace detail_thick_region_mesh;
    // Caps are stored whole, without the corner check or the splitting.
    if (piece.capCode == 0) {
        if (!vlAssert(piece.corners.size() == 4, __FILE__, __LINE__))
            return;
        const float w = GetWidth();
        auto& c = piece.corners;
        const auto meanLength = [&c] { return (Length(c[3] - c[0]) + Length(c[2] - c[1])) / 2.f; };
        float d = meanLength();
        // With width 2 and mean length 46 the ratio 23 is over 10, so a piece of length 10 is cut
        // off, then two more at 36 and 26; the remaining 16 is 8 widths and stays whole. A width
        // of zero or less skips the loop, which also avoids dividing by zero.
        while (w > 0.f && d / w > kLongestPiece) {
            // Both sides are cut at the same fraction of their own length, so a piece with unequal
            // sides is divided evenly.
            const float f = kLongestPiece / 2.f * w / d;
            const vec2 q1 = c[1] + f * (c[2] - c[1]);
            const vec2 q0 = c[0] + f * (c[3] - c[0]);
            pieces.push_back(BandPiece{{c[0], c[1], q1, q0}, {}, 0, 0});
            // The rest starts at the cut and shares its two corners with the piece just stored,
            // which leaves no gap.
            c[0] = q0;
            c[1] = q1;
            d = meanLength();
        }
    }
    pieces.push_back(std::move(piece));
}

void ThickRegion::ComputePieceTexCoords()
{
    if (!vlAssert(kind >= 0 && kind <= 5, __FILE__, __LINE__))
        return;
    const float repeat = GetRepeatLength();
    const float crossRepeat = GetCrossRepeat();
    const float v1 = GetCrossExtent() / crossRepeat;
    const float v0 = 0.f / crossRepeat;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        BandPiece& piece = pieces[k];
        if (piece.corners.size() != 4)
            continue;
        // The second side, corner 1 to corner 2, sets how far u advances, also for the first side.
        const float length = Length(piece.corners[1] - piece.corners[2]) / repeat;
        vec2 t0{0.f, v0};
        vec2 t1{0.f, v1};
        // Continuing from the end of the piece before keeps the texture unbroken: with a repeat of
        // 10, pieces of length 10 and 15 run from 0 to 1 and from 1 to 2.5.
        if (k > 0 && pieces[k - 1].texCoords.size() == 4) {
            t0 = pieces[k - 1].texCoords[3];
            t1 = pieces[k - 1].texCoords[2];
        } else if (k == 0 && piece.capCode == 1) {
            t0 = {-length, v0};
        } else if (k == 0 && piece.capCode == 2) {
            t1 = {-length, v1};
        }
        vec2 t2;
        vec2 t3;
        switch (piece.capCode) {
        case 1:
        case 2:
            t2 = {t0.x, v1};
            t3 = {t0.x, v0};
            break;
        case 3:
            t2 = {t1.x + length, v1};
            t3 = {t0.x, v0};
            break;
        case 4:
            t2 = {t0.x + length, v1};
            t3 = {t0.x, v0};
            break;
        default:
            t2 = {t1.x + length, v1};
            t3 = {t0.x + length, v0};
            break;
        }
        if (kind == 3) {
            if (!firstSideFlag) {
                const float shift = std::trunc(repeat / 2.f);
                for (vec2* t : {&t0, &t1, &t2, &t3})
                    t->x -= shift;
            }
        } else if (k + 1 == pieces.size()) {
            // The band ends on a whole repeat.
            t2.x = std::trunc(t2.x + 1.f);
            t3.x = std::trunc(t3.x + 1.f);
        }
        piece.texCoords = {t0, t1, t2, t3};
    }
}

// Must run once per build, since a second pass would apply the inverse matrix twice. Local corners
// let the pieces follow the shape when its matrix changes.
void ThickRegion::MakePiecesLocal()
{
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return;
    const Matrix3 inverse = shape->GetInverseGlobalMatrix();
    for (BandPiece& piece : pieces) {
        for (vec2& corner : piece.corners)
            corner = inverse.TransformPoint(corner);
    }
}

// ---- The band mesh ------------------------------------------------------------------------------

void ThickRegion::BuildMesh(int /*first*/, int /*second*/)
{
    Pattern* pattern = GetPattern();
    if (pattern != nullptr)
        BuildBandMesh(pattern->triangleBoxes, pattern->searchGrid);
}

void ThickRegion::BuildBandMesh(const std::vector<TriangleBox>& triangleList, const Voxel& grid)
{
    using namespace detail_thick_region_mesh;
    const Shape2D* shape = GetShape();
    const Pattern* pattern = GetPattern();
    if (shape == nullptr || pattern == nullptr)
        return;
    // The pieces have to be renewed before any vertex refers to them, because vertexPieces holds
    // indexes into this list.
    Update(0);
    vertexCount = 0;
    triangleCount = 0;
    trianglePoints.clear();
    vertexPieces.clear();

    const Matrix3 global = shape->GetGlobalMatrix();
    const std::vector<vec2>& patternPositions = pattern->positions;
    std::vector<vec2> bandVertices;
    std::vector<char> visited(triangleList.size(), 0);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::vector<vec2> corners = GlobalCorners(pieces[k], global);
        if (corners.empty())
            continue;
        // The box around the piece limits the grid search to the cells it can touch.
        vec2 least = corners[0];
        vec2 most = corners[0];
        for (const vec2& c : corners) {
            least = {std::min(least.x, c.x), std::min(least.y, c.y)};
            most = {std::max(most.x, c.x), std::max(most.y, c.y)};
        }
        std::vector<std::uint32_t> candidates;
        if (grid.bucketCount > 0) {
            grid.ForEachCellBucket2D(least, most, [&](std::uint32_t bucket) {
                for (std::uint32_t at = 0; at < grid.counts[bucket]; ++at) {
                    const std::uint32_t item = grid.buckets[bucket][at];
                    // A triangle can be listed in several cells, and without the mark it would be
                    // cut, and its vertices added, more than once. The size test skips grid
                    // entries beyond the triangle list.
                    if (item < visited.size() && visited[item] != 1) {
                        visited[item] = 1;
                        candidates.push_back(item);
                    }
                }
            });
        }
        // Cleared for each piece, because one pattern triangle may lie under several pieces.
        std::fill(visited.begin(), visited.end(), 0);

        for (const std::uint32_t candidate : candidates) {
            const TriangleBox& triangle = triangleList[candidate];
            // Skips a triangle that refers to vertices the pattern does not have.
            if (std::any_of(std::begin(triangle.vertices), std::end(triangle.vertices),
                            [&](quint32 v) { return v >= patternPositions.size(); }))
                continue;
            const vec2 tri[3] = {patternPositions[triangle.vertices[0]], patternPositions[triangle.vertices[1]],
                                 patternPositions[triangle.vertices[2]]};
            const std::vector<vec2> triangleCorners(std::begin(tri), std::end(tri));
            std::vector<vec2> collected;
            for (const vec2& p : tri) {
                if (PolygonContainsPoint2D(corners, p))
                    collected.push_back(p);
            }
            // With all three corners inside the piece the triangle is taken as it is. Otherwise
            // the overlap is made of the triangle's corners in the piece, the piece's corners in
            // the triangle and the crossings of their sides. For the triangle (0, 0), (4, 0), (0,
            // 4) and a piece covering x -1 to 5 and y -1 to 1, these are (0, 0), (4, 0), (3, 1)
            // and (0, 1).
            if (collected.size() < 3) {
                for (const vec2& c : corners) {
                    if (PolygonContainsPoint2D(triangleCorners, c))
                        collected.push_back(c);
                }
                for (int e = 0; e < 3; ++e) {
                    const vec2& from = tri[e];
                    const vec2& to = tri[(e + 1) % 3];
                    for (std::size_t c = 0; c < corners.size(); ++c) {
                        float s = 0.f;
                        float t = 0.f;
                        // The crossing test is for endless lines, so both parameters must also lie
                        // on their segments. The tolerance keeps crossings at a corner, which may
                        // then be collected more than once.
                        if (IntersectLines2D(from, to, corners[c], corners[(c + 1) % corners.size()], s, t) &&
                            s >= -kOnSegment && s <= 1.f + kOnSegment && t >= -kOnSegment && t <= 1.f + kOnSegment)
                            collected.push_back(from + s * (to - from));
                    }
                }
                // A fan around the points' mean in the order of their angles; of points at the
                // same angle the first collected stays.
                vec2 centre;
                // The mean lies inside a convex overlap, so sorting by angle around it gives the
                // corners in order along the boundary; in the example it is (1.75, 0.5).
                for (const vec2& p : collected)
                    centre += p;
                if (!collected.empty())
                    centre = centre / float(collected.size());
                std::vector<std::pair<float, vec2>> byAngle;
                for (const vec2& p : collected)
                    byAngle.emplace_back(std::atan2(p.y - centre.y, p.x - centre.x), p);
                std::stable_sort(byAngle.begin(), byAngle.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                byAngle.erase(std::unique(byAngle.begin(), byAngle.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; }),
                              byAngle.end());
                collected.clear();
                for (const auto& entry : byAngle)
                    collected.push_back(entry.second);
            }
            // Shapes that meet in just a point or along a side have no area to draw.
            if (collected.size() < 3)
                continue;
            // The three lists grow together, so one index means the same vertex in each. The
            // weights let the vertex follow its triangle: (3, 1) in the example gets 0, 0.75 and
            // 0.25.
            const auto addVertex = [&](const vec2& p) {
                vec3 w;
                GetBarycentric2D(tri[0], tri[1], tri[2], p, w);
                bandVertices.push_back(p);
                vertexPieces.push_back(qint32(k));
                trianglePoints.push_back(BandTrianglePoint{qint32(triangle.triangle), triangle.vertices[0],
                                                           triangle.vertices[1], triangle.vertices[2], w.x, w.y, w.z,
                                                           0});
            };
            // A fan from the first corner makes two triangles of four points. Corners are
            // repeated, not shared, so every three vertices form one triangle.
            for (std::size_t j = 0; j + 2 < collected.size(); ++j) {
                addVertex(collected[0]);
                addVertex(collected[j + 1]);
                addVertex(collected[j + 2]);
            }
        }
    }
    if (!vlAssert(bandVertices.size() == vertexPieces.size(), __FILE__, __LINE__))
        return;

    const std::size_t n = bandVertices.size();
    vertexCount = quint32(n);
    triangleCount = quint32(n / 3);
    positions = std::move(bandVertices);
    triangles.resize(n);
    // As no vertex is shared, the index list simply counts from 0 to n - 1.
    std::iota(triangles.begin(), triangles.end(), 0u);
    // Space for the front copy only, so a back copy made for the previous mesh is gone after a
    // rebuild.
    positions3D.assign(3 * n, 0.f);
    normals3D.assign(3 * n, 0.f);
    texCoords2.assign(2 * n, 0.f);
    // The set is sized by vertex count, so the old one is dropped and a new one made once the new
    // count is known.
    if (vertexBuffers != nullptr)
        ReleaseVertexBuffers();
    CreateVertexBuffers();

    // Kind 0 gets just the mesh's own set, and kind 4 gets neither, its second set staying at
    // zero. The others fill the second set and, while texCoordsFlag is on, the first as well.
    if (kind == 0) {
        ComputeMeshTexCoords();
    } else if (kind != 4) {
        ComputeTexCoords2();
        if (texCoordsFlag)
            ComputeMeshTexCoords();
    }
}

void ThickRegion::ComputeTexCoords2()
{
    using namespace detail_thick_region_mesh;
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return;
    const Matrix3 global = shape->GetGlobalMatrix();
    texCoords2.assign(2 * positions.size(), 0.f);
    for (std::size_t i = 0; i < positions.size() && i < vertexPieces.size(); ++i) {
        // This lookup holds only while the pieces are those the mesh was cut from; after a later
        // Update the indexes could point to other pieces or past the end.
        const BandPiece& piece = pieces[std::size_t(vertexPieces[i])];
        const vec2 uv = TexCoordOfPoint(positions[i], GlobalCorners(piece, global), piece.texCoords);
        texCoords2[2 * i] = uv.x;
        texCoords2[2 * i + 1] = uv.y;
    }
    // The values were written to the client array, so the buffer copy has to be refreshed.
    MarkForUpload(false, false, true, false);
}

void ThickRegion::ComputeMeshTexCoords()
{
    using namespace detail_thick_region_mesh;
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return;
    const Matrix3 global = shape->GetGlobalMatrix();
    std::vector<vec2> coordinates(positions.size());
    for (std::size_t i = 0; i < positions.size() && i < vertexPieces.size(); ++i) {
        const BandPiece& piece = pieces[std::size_t(vertexPieces[i])];
        // Gives the same values as ComputeTexCoords2, but into the mesh's own set, as one vec2 per
        // vertex.
        coordinates[i] = TexCoordOfPoint(positions[i], GlobalCorners(piece, global), piece.texCoords);
    }
    textureCoordinates = std::move(coordinates);
}

} // namespace Velira
