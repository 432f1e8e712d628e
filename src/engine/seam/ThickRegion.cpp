/*
 * Sets up and tears down one band along a line, and supplies the first steps of its geometry. The
 * constructors reset the region, store the kind and the borrowed data, and some build the band at
 * once. SampleLinePath turns the line's run on the outline into points and edges, and
 * ComputeEdgeNormals then gives those edges a side. Edges name their points by index, so an edge
 * list means something only together with its own point vector. The texture helpers keep the
 * reference count of the region's own image in balance.
 */
#include "engine/seam/ThickRegion.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/gl/VertexBuffers.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/ISeamAllowanceLibrary.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_thick_region {

// Two positions closer than this are one point.
constexpr float kMergeTolerance = 1e-5f;

// The unit vector of v; (1, 0) for one of at most 1e-5.
vec2 UnitOr10(const vec2& v)
{
    const float length = Length(v);
    return length > kMergeTolerance ? v / length : vec2(1.f, 0.f);
}

} // namespace detail_thick_region

// ---- Construction -------------------------------------------------------------------------------

ThickRegion::ThickRegion(ThickParametricLine* ownerLine, SeamAllowanceProperty* property, int regionKind)
{
    // The reset comes first because it would wipe whatever is assigned before it. Update comes
    // last because the width and repeat length it checks depend on the kind and the property.
    Initialize();
    kind = regionKind;
    placement = 1;
    textureState = 0;
    line = ownerLine;
    seamAllowance = property;
    Update(0);
}

ThickRegion::ThickRegion(ThickParametricLine* ownerLine, PuckeringProperty* property, bool buildNow)
{
    Initialize();
    kind = 1;
    placement = 0;
    line = ownerLine;
    puckering = property;
    if (buildNow)
        Update(0);
}

ThickRegion::ThickRegion(ThickParametricLine* ownerLine, StitchProperty* property, bool normalMap, int bandPlacement)
{
    Initialize();
    // No path is built here: the offset of a stitch band depends on repeatIndex, which is still 0
    // at this point.
    kind = normalMap ? 5 : 0;
    placement = bandPlacement;
    line = ownerLine;
    stitch = property;
}

ThickRegion::ThickRegion(ThickParametricLine* ownerLine, float* width, const int& bandPlacement, float pathOffset,
                         bool buildNow)
{
    Initialize();
    kind = 4;
    placement = bandPlacement;
    line = ownerLine;
    // The width must be in place before Update, since GetWidth asserts on a kind 4 band without
    // one.
    offsetWidth.reset(width);
    offset = pathOffset;
    if (buildNow)
        Update(0);
}

ThickRegion::~ThickRegion()
{
    // The band's drawable outlives it until its pattern is rebuilt.
    if (drawable != nullptr && drawable->GetShape() != nullptr)
        drawable->GetShape()->ForgetShownElement(this);
    drawable = nullptr;
    ClearOutline();
    vertexPieces.clear();
    if (ownTexture != nullptr) {
        // The reference is given back before the purge, so that the library can find the texture
        // unreferenced if this was its last user.
        ownTexture->MinusRefer();
        ownTexture = nullptr;
        if (ISeamAllowanceLibrary* library = Services::Get<ISeamAllowanceLibrary>())
            library->PurgeUnreferencedTextures();
    }
    textureState = 2;
    ReleaseVertexBuffers();
}

// Pointers such as ownTexture are overwritten without being released, so this suits a region under
// construction, not one that already holds a texture.
void ThickRegion::Initialize()
{
    kind = 0;
    placement = 0;
    textureState = 2;
    line = nullptr;
    ClearOutline();
    positions3D.clear();
    normals3D.clear();
    vertexPieces.clear();
    texCoords2.clear();
    trianglePoints.clear();
    seamAllowance = nullptr;
    puckering = nullptr;
    stitch = nullptr;
    offsetWidth.reset();
    drawable = nullptr;
    repeatIndex = 0;
    texCoordsFlag = true;
    startExtension = {};
    endExtension = {};
    ownTexture = nullptr;
    firstSideFlag = true;
    offset = 0.f;
    Mesh2D::Reset();
    CreateVertexBuffers();
}

// Edges and points go together, because an edge left behind would index an empty vector. The band
// mesh and vertexPieces are not touched here.
void ThickRegion::ClearOutline()
{
    for (RegionEdge* edge : edges)
        delete edge;
    edges.clear();
    for (RegionPoint* point : points)
        delete point;
    points.clear();
    pieces.clear();
}

Shape2D* ThickRegion::GetShape() const
{
    return line != nullptr ? line->shape : nullptr;
}

Pattern* ThickRegion::GetPattern() const
{
    const Shape2D* shape = GetShape();
    return shape != nullptr ? shape->GetPattern() : nullptr;
}

// ---- Path and edge normals ----------------------------------------------------------------------

bool ThickRegion::IsFullLoop() const
{
    if (!vlAssert(line != nullptr, __FILE__, __LINE__))
        return false;
    const Shape2D* shape = line->shape;
    if (shape == nullptr || !shape->m_LineList.IsClosed() || line->startLine == nullptr || line->endLine == nullptr)
        return false;
    const float a = line->startLine->ToOutlineParameter(line->startPosition);
    const float b = line->endLine->ToOutlineParameter(line->endPosition);
    // On a closed outline the parameters 0 and 1 are the same place, so a run from 0 to 1 counts
    // as meeting itself. Coinciding ends could mean the whole loop or no length at all;
    // m_FullLoopAllowed decides which.
    if (a == b || (a == 0.f && b == 1.f) || (a == 1.f && b == 0.f))
        return line->m_FullLoopAllowed;
    return false;
}

bool ThickRegion::IsInsideShape(const vec2& position) const
{
    const Shape2D* shape = GetShape();
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return false;
    // The shape tests points in its own coordinates, so the global position goes through the
    // inverse matrix first.
    return shape->IsPointInside(shape->GetInverseGlobalMatrix().TransformPoint(position));
}

RegionPoint* ThickRegion::FindOrAddPoint(const vec2& position, std::vector<RegionPoint*>& pointList)
{
    for (RegionPoint* point : pointList) {
        if (Length(PositionOf(*point) - position) < detail_thick_region::kMergeTolerance)
            return point;
    }
    // The index is the record's place at the moment it is appended. Removing or reordering entries
    // of the vector would break the edges that refer to them.
    auto* point = new RegionPoint{position.x, position.y, 0, qint32(pointList.size())};
    pointList.push_back(point);
    return point;
}

// Old edges are deleted, but the points are kept and added to, so a caller that wants a fresh path
// passes an empty point vector.
void ThickRegion::SampleLinePath(std::vector<RegionEdge*>& sourceEdges, std::vector<RegionPoint*>& sourcePoints) const
{
    for (RegionEdge* edge : sourceEdges)
        delete edge;
    sourceEdges.clear();
    const Shape2D* shape = GetShape();
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return;
    const LineList& outline = shape->m_LineList;
    const std::size_t n = outline.size();
    const auto found = std::find(outline.begin(), outline.end(), line->startLine);
    if (!vlAssert(found != outline.end(), __FILE__, __LINE__))
        return;
    std::size_t i = std::size_t(found - outline.begin());
    float t = line->startPosition;
    const bool forward = line->isForward;
    const bool fullLoop = IsFullLoop();

    std::vector<vec2> segments;
    // A line whose end line is not on the outline is never met: the walk stops once it has been
    // round the outline.
    for (std::size_t pass = 0; pass <= n; ++pass) {
        const Line* q = outline[i];
        const bool reachesEnd = !(pass == 0 && fullLoop) && q == line->endLine &&
                                (forward ? t <= line->endPosition : t >= line->endPosition);
        const float stop = reachesEnd ? line->endPosition : (forward ? 1.f : 0.f);
        if (q != nullptr)
            q->SampleSegments(t, stop, segments);
        if (reachesEnd || (fullLoop && n == 1))
            break;
        if (forward) {
            i = (i + 1) % n;
            t = 0.f;
        } else {
            i = (i + n - 1) % n;
            t = 1.f;
        }
    }
    // The samples are a flat list of start and end pairs, so an odd count cannot be read as
    // segments.
    if (!vlAssert(segments.size() % 2 == 0, __FILE__, __LINE__))
        return;
    const Matrix3 global = shape->GetGlobalMatrix();
    for (std::size_t k = 0; k < segments.size(); k += 2) {
        // Merging equal positions makes one segment's end and the next one's start the same point,
        // which chains the edges and closes a loop on its first point.
        const RegionPoint* from = FindOrAddPoint(global.TransformPoint(segments[k]), sourcePoints);
        const RegionPoint* to = FindOrAddPoint(global.TransformPoint(segments[k + 1]), sourcePoints);
        sourceEdges.push_back(new RegionEdge{quint32(from->index), quint32(to->index), {}, false});
    }
}

void ThickRegion::ComputeEdgeNormals(std::vector<RegionEdge*>& sourceEdges,
                                     const std::vector<RegionPoint*>& sourcePoints) const
{
    using namespace detail_thick_region;
    if (!vlAssert(line != nullptr, __FILE__, __LINE__))
        return;
    const Shape2D* shape = GetShape();
    bool inside = true;
    bool first = true;
    for (RegionEdge* edge : sourceEdges) {
        const vec2 s = PositionOf(*sourcePoints[edge->start]);
        const vec2 e = PositionOf(*sourcePoints[edge->end]);
        // This is the right-hand side of the travel direction: an edge from (0, 0) to (10, 0)
        // gives (0, -1).
        vec2 normal = UnitOr10({e.y - s.y, s.x - e.x});
        // The side is decided once, at the first edge; the others follow the direction of travel.
        if (first) {
            // A probe 0.01 off the middle of the edge tells which side is inside; for the edge
            // above it is (5, -0.01).
            inside = shape != nullptr && IsInsideShape(0.5f * (s + e) + 0.01f * normal);
            first = false;
        }
        if (!inside)
            normal = -1.f * normal;
        // Hole and flip each turn the normal round, so a flipped line on a hole ends up with the
        // unturned one.
        if (shape != nullptr && shape->m_IsHole)
            normal = -1.f * normal;
        if (line->m_Flip)
            normal = -1.f * normal;
        edge->normal = normal;
    }
}

void ThickRegion::OrientEdgeNormal(RegionEdge& edge, const vec2& reference) const
{
    using namespace detail_thick_region;
    const vec2 s = PositionOf(*points[edge.start]);
    const vec2 e = PositionOf(*points[edge.end]);
    // Starts from the left-hand normal and turns it if it points against reference. A reference
    // along the edge gives a zero product and leaves the left-hand side.
    vec2 normal = UnitOr10({s.y - e.y, e.x - s.x});
    if (Dot(normal, reference) < 0.f)
        normal = -1.f * normal;
    edge.normal = normal;
}

// A second call restores the path, which Update relies on. Keeping the normals leaves the band on
// its side of the line while its direction changes.
void ThickRegion::ReverseEdges()
{
    edges.reverse();
    for (RegionEdge* edge : edges)
        std::swap(edge->start, edge->end);
}

// ---- Seam-allowance texture and the drawable ----------------------------------------------------

void ThickRegion::LoadSeamAllowanceTexture()
{
    textureState = 0;
    ISeamAllowanceLibrary* library = Services::Get<ISeamAllowanceLibrary>();
    if (library == nullptr)
        return;
    const QString path =
        GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg");
    // If there is no image, the texture held before stays in place.
    if (Texture* texture = library->LoadTexture(path, QString()))
        SetOwnTexture(texture);
}

void ThickRegion::SetOwnTexture(Texture* texture)
{
    // The new reference is taken before the old one is released, so setting the same texture again
    // cannot drop its count to zero in between.
    if (texture != nullptr)
        ++texture->referCount;
    Texture* previous = ownTexture;
    ownTexture = texture;
    if (previous != nullptr) {
        previous->MinusRefer();
        if (ISeamAllowanceLibrary* library = Services::Get<ISeamAllowanceLibrary>())
            library->PurgeUnreferencedTextures();
    }
    if (ownTexture != nullptr)
        ownTexture->m_Type = Texture::kBaseTexture;
}

MatShape* ThickRegion::GetPatternMatShape() const
{
    const Pattern* pattern = GetPattern();
    return pattern != nullptr ? pattern->matShape : nullptr;
}

} // namespace Velira
