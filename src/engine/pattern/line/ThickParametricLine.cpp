/*
 * Keeps the band regions that run along a stretch of pattern outline in step with a topstitch
 * style, and draws, copies and stores the line that carries them. A style change takes a reference
 * through the thick line services and then calls UpdateStitches, which sets the old regions aside
 * and creates new ones for the rows of each stitch in use. Many other methods simply pass a
 * request on to the regions in m_Regions. The services are looked up at each use and may be
 * absent, in which case no regions are created. Files from version 228 on go through Read, older
 * ones through ReadLegacy, which reads past the stored stitch and mesh and takes the first style
 * instead.
 */
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/EpsilonPoint2.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/gl/GraphicOptions.h"

#include <GL/glew.h>

#include <algorithm>
#include <cfloat>
#include <memory>

namespace Velira {

namespace detail_thickline {

// Band records are stored from this file version on; older files keep each topstitch with its
// own stitch and mesh.
constexpr unsigned int kBandRecordVersion = 228;
// A row count that means "no rows".
constexpr qint32 kNoRows = 10000;

// Consecutive boundary points this close are one point of the chain.
constexpr float kBoundaryPointSpacing = 0.1f;
// Where the boundary walk meets a point it passed.
constexpr float kLoopTolerance = 0.00001f;

// The number of band rows of a stitch.
int RowsOf(const StitchBandLayout& stitch)
{
    // A row count of 10000 gives 0 rows, 0 or a negative count gives 1, and 3 gives 3.
    if (stitch.rowCount == kNoRows)
        return 0;
    return stitch.rowCount <= 0 ? 1 : stitch.rowCount;
}

// The comparison is exact and case-sensitive. The result is only passed on to the services when a
// stitch region and its overlay are created.
bool IsSpecialStitch(const QString& typeName)
{
    return typeName == QLatin1String("Zigzag") || typeName == QLatin1String("Overlock") ||
           typeName == QLatin1String("ButtonHole");
}

// The appearance keys of a kind's colours, normal, highlighted and selected; kind 4 draws in the
// line's own colour.
struct KindColours
{
    const char* normal;
    const char* highlighted;
    const char* selected;
};

// Kinds without a case, such as 0 and 4, get the seam line keys; for kind 4 Draw2D then uses
// m_Color in their place.
KindColours ColoursOfKind(int kind)
{
    switch (kind) {
    case 1:
        return {"HEM_NORMAL_COLOR", "HEM_HIGHLIGHTED_COLOR", "HEM_SELECTED_COLOR"};
    case 2:
        return {"SEAMALLOWANCE_NORMAL_COLOR", "SEAMALLOWANCE_HIGHLIGHTED_COLOR", "SEAMALLOWANCE_SELECTED_COLOR"};
    case 3:
        return {"DECORSTITCH_NORMAL_COLOR", "DECORSTITCH_HIGHLIGHTED_COLOR", "DECORSTITCH_SELECTED_COLOR"};
    case 5:
        return {"SEAMLINE_STITCH_NORMAL_COLOR", "SEAMLINE_STITCH_HIGHLIGHTED_COLOR", "SEAMLINE_STITCH_SELECTED_COLOR"};
    default:
        return {"SEAMLINE_NORMAL_COLOR", "SEAMLINE_HIGHLIGHTED_COLOR", "SEAMLINE_SELECTED_COLOR"};
    }
}

// Smallest record a line of the list block can have: the placement (depth, one path entry, colour,
// two line indices, two positions, direction) and the flags and style index.
constexpr quint64 kSmallestBandRecord = 4 + 4 + 12 + 8 + 8 + 1 + 3 + 4;

} // namespace detail_thickline

using namespace detail_thickline;

ThickParametricLine::ThickParametricLine()
{
    Initialize(true);
}

// The line starts with a null style, so UpdateStitches does nothing until a style is set.
ThickParametricLine::ThickParametricLine(NoStyle)
{
    Initialize(false);
}

ThickParametricLine::ThickParametricLine(const ThickParametricLine& source, int kind)
{
    Initialize(true);
    BecomeBandOf(source, source.shape, kind);
}

// Moves the band to another shape but keeps the source's kind, whereas the constructor above keeps
// the shape and changes the kind.
ThickParametricLine::ThickParametricLine(const ThickParametricLine& source, Shape2D* targetShape)
{
    Initialize(true);
    BecomeBandOf(source, targetShape, source.m_Kind);
}

ThickParametricLine::~ThickParametricLine()
{
    ReleaseStyleReference();
    // The owning band lists delete their bands.
}

// Clearing the pointer makes a second call harmless to the count: ClearBands followed by the
// destructor gives the reference back once.
void ThickParametricLine::ReleaseStyleReference()
{
    if (IThickLineServices* services = Services::Get<IThickLineServices>(); services != nullptr && style != nullptr)
        services->ReleaseStyle(style);
    style = nullptr;
}

// Swaps the style together with its reference. Code that assigns style directly, as
// ApplyDefaultStyle and CopyFrom do, must add the reference itself, because ReleaseStyleReference
// will later give one back.
void ThickParametricLine::HoldStyle(TopStitchStyleProperty* newStyle)
{
    ReleaseStyleReference();
    style = newStyle;
    if (IThickLineServices* services = Services::Get<IThickLineServices>(); services != nullptr && style != nullptr)
        services->AddStyleReference(style);
}

// UpdateStitches has to come last: it builds the geometry at once from the placement, and it reads
// both m_Kind and style to decide which regions to create.
void ThickParametricLine::BecomeBandOf(const ThickParametricLine& source, Shape2D* target, int kind)
{
    // The source's lines by their indices on the target, its parameters and direction.
    if (source.shape != nullptr)
        CopyOntoShapes({source.shape}, source, {target});
    NormalizeEndPoints();
    m_Kind = kind;
    const QString kindName = NameForKind(kind);
    if (!kindName.isEmpty())
        name = kindName;
    // The default style gives way to the source's; a source without one (the line the user just
    // drew with a stitching tool) leaves the band the default style.
    if (source.style != nullptr)
        HoldStyle(source.style);
    UpdateStitches(true, true);
}

QString ThickParametricLine::NameForKind(int kind) const
{
    switch (kind) {
    case 1:
        return QStringLiteral("Hem_%1").arg(id);
    case 3:
        return QStringLiteral("Stitch_%1").arg(id);
    case 4:
        return QStringLiteral("Seam Allowance%1").arg(id);
    case 5:
        return QStringLiteral("SeamLine Stitch_%1").arg(id);
    default:
        return {};
    }
}

// Meant for construction only: style is set to null without a release, so on a line that already
// holds a style the reference would never be given back.
void ThickParametricLine::Initialize(bool withDefaultStyle)
{
    ParametricLine::Set(nullptr, nullptr, nullptr, 0.f, 0.f, true);
    type = ElementType::ParametricLine;
    m_ExtendStart = true;
    m_ExtendEnd = true;
    m_Flip = false;
    m_StyleReversed = false;
    m_Curved = false;
    m_Kind = 0;
    style = nullptr;
    if (withDefaultStyle)
        ApplyDefaultStyle();
    m_Regions.owning = true;
    m_DiscardedRegions.owning = true;
    m_Active = true;
    m_Shown = true;
}

// Takes the style and its reference but creates no regions; those appear with the next
// UpdateStitches. It releases nothing, so style must be null beforehand.
void ThickParametricLine::ApplyDefaultStyle()
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr || !services->HasStyles())
        return;
    style = services->GetDefaultStyle();
    if (style != nullptr)
        services->AddStyleReference(style);
}

// With buildNow false the stitch regions are created without their geometry, which then waits for
// an UpdateGeometry call such as the one in UpdateRegions. The file readers use it this way.
void ThickParametricLine::SetStyle(TopStitchStyleProperty* newStyle, bool buildNow)
{
    HoldStyle(newStyle);
    UpdateStitches(buildNow, true);
}

// The style goes too, so a later UpdateStitches creates nothing until a new style is held.
void ThickParametricLine::ClearBands()
{
    ReleaseStyleReference();
    m_Regions.Clear(true);
    m_DiscardedRegions.Clear(true);
}

void ThickParametricLine::UpdateRegionMeshes(int first, int second)
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr)
            region->BuildMesh(first, second);
    }
}

// Without a style the existing regions stay as they are. With one they are set aside first, even
// when createStitchBands is false or the kind carries no stitches, so those calls leave m_Regions
// empty. Puckering bands are written to the style before any region is created from it.
void ThickParametricLine::UpdateStitches(bool buildNow, bool createStitchBands)
{
    if (style == nullptr)
        return;
    DiscardRegions();
    ComputePuckeringBands();
    IThickLineServices* services = Services::Get<IThickLineServices>();
    std::vector<StitchBandLayout> stitches;
    int puckeringCount = 0;
    if (services == nullptr || !services->GetStyleStitches(*style, stitches, puckeringCount))
        return;
    // Hems and seam-allowance lines carry no stitch bands.
    if (m_Kind == 1 || m_Kind == 2)
        return;
    // One index serves for a stitch and its puckering, so lists of different lengths cannot be
    // matched up.
    if (!vlAssert(puckeringCount == static_cast<int>(stitches.size()), __FILE__, __LINE__))
        return;
    for (std::size_t j = 0; j < stitches.size(); ++j) {
        const StitchBandLayout& stitch = stitches[j];
        if (!stitch.present || !stitch.inUse || !createStitchBands)
            continue;
        const int rows = RowsOf(stitch);
        // A stitch with 3 rows gets three band regions with row indices 0, 1 and 2, and up to
        // three overlays.
        for (int k = 0; k < rows; ++k)
            AddStitchRegion(static_cast<int>(j), IsSpecialStitch(stitch.typeName), k, buildNow);
        // Puckering is added once per stitch, not once per row, because its band already spans the
        // rows. It needs shader drawing.
        if (rows > 0 && stitch.hasPuckering && GraphicOptions::Get().useShader)
            AddPuckeringRegion(static_cast<int>(j), buildNow);
    }
}

// The pointers are handed to m_DiscardedRegions before m_Regions is emptied, so the regions stay
// reachable for ClearBands.
void ThickParametricLine::DiscardRegions()
{
    for (IBandRegion* region : m_Regions)
        m_DiscardedRegions.push_back(region);
    m_Regions.clear();
}

// The result goes into the style, not into this line, so other lines with the same style share it.
void ThickParametricLine::ComputePuckeringBands()
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    std::vector<StitchBandLayout> stitches;
    int puckeringCount = 0;
    if (style == nullptr || services == nullptr || !services->GetStyleStitches(*style, stitches, puckeringCount))
        return;
    if (!vlAssert(puckeringCount == static_cast<int>(stitches.size()), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < stitches.size(); ++i) {
        const StitchBandLayout& stitch = stitches[i];
        // A stitch without rows must be skipped here: RowsOf would return 0, and the factor rows -
        // 1 would turn negative and move the centre back by half a row distance.
        if (!stitch.present || !stitch.inUse || stitch.rowCount == kNoRows)
            continue;
        const int rows = RowsOf(stitch);
        // The band is centred on the rows and reaches 20 mm past the outer ones.
        const float centre = stitch.offset + static_cast<float>(rows - 1) * stitch.rowDistance / 2.f;
        // With offset 5, 3 rows and a row distance of 6, the rows lie at 5, 11 and 17. The centre
        // is 5 + 2 * 6 / 2 = 11 and the width 2 * 6 + 40 = 52, so the band runs from -15 to 37. A
        // single row gives a width of 40 around its offset.
        const float width = static_cast<float>(rows - 1) * stitch.rowDistance + 40.f;
        services->SetPuckeringBand(*style, static_cast<int>(i), centre, width);
    }
}

IBandRegion* ThickParametricLine::AddStitchRegion(int stitch, bool special, int row, bool buildNow)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr || style == nullptr)
        return nullptr;
    IBandRegion* band = services->CreateStitchRegion(*this, *style, stitch, special);
    if (!vlAssert(band != nullptr, __FILE__, __LINE__))
        return nullptr;
    // The row is set before UpdateGeometry runs, so the band already knows its row when its
    // geometry is built.
    band->SetRowIndex(row);
    IBandRegion* overlay = services->CreateStitchOverlay(*this, *style, stitch, special, row);
    if (buildNow) {
        band->UpdateGeometry(0);
        if (overlay != nullptr)
            overlay->UpdateGeometry(0);
    }
    // The overlay follows its band in the list, and the loops over m_Regions handle them in that
    // order. A missing overlay is accepted, a missing band is not.
    m_Regions.push_back(band);
    if (overlay != nullptr)
        m_Regions.push_back(overlay);
    return band;
}

IBandRegion* ThickParametricLine::AddPuckeringRegion(int stitch, bool buildNow)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr || style == nullptr)
        return nullptr;
    IBandRegion* region = services->CreatePuckeringRegion(*this, *style, stitch, buildNow);
    if (!vlAssert(region != nullptr, __FILE__, __LINE__))
        return nullptr;
    m_Regions.push_back(region);
    return region;
}

// Works without a style, unlike the stitch and puckering regions. A null region is passed back to
// the caller without an assertion.
IBandRegion* ThickParametricLine::AddOffsetRegion(float* widths, float width, bool buildNow)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr)
        return nullptr;
    IBandRegion* region = services->CreateOffsetRegion(*this, widths, 2, width, buildNow);
    if (region != nullptr)
        m_Regions.push_back(region);
    return region;
}

IBandRegion* ThickParametricLine::AddPropertyRegion(SeamAllowanceProperty* property, int regionKind)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr)
        return nullptr;
    IBandRegion* region = services->CreatePropertyRegion(*this, property, regionKind);
    if (!vlAssert(region != nullptr, __FILE__, __LINE__))
        return nullptr;
    m_Regions.push_back(region);
    region->AssignDefaultTexture();
    region->SetFirstOfPair(m_FirstOfPair);
    return region;
}

void ThickParametricLine::UpdateRegions(int value)
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr)
            region->UpdateGeometry(value);
    }
}

void ThickParametricLine::FitRegionsToPattern(int displayMode)
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr)
            region->FitToCloth(displayMode);
    }
}

void ThickParametricLine::MapRegionsToMesh(const std::vector<TriangleBox>& records, const Voxel& grid)
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr)
            region->MapToPatternMesh(records, grid);
    }
}

// Tells the direction in which the line really runs. Within one outline line, isForward counts
// relative to the order of the two positions: from 0.7 to 0.2 with isForward false the result is
// true, and from 0.2 to 0.7 it is false. Between different lines isForward stands as it is.
bool ThickParametricLine::GetEffectiveForward() const
{
    if (shape == nullptr || startLine == nullptr || endLine == nullptr)
        return true;
    if (startLine != endLine)
        return isForward;
    const bool ahead = endPosition > startPosition ? isForward : !isForward;
    if (!shape->m_LineList.IsClosed())
        return ahead;
    const float s = startLine->ToOutlineParameter(startPosition);
    const float e = endLine->ToOutlineParameter(endPosition);
    // Only exact matches count as the whole outline, so 0.001 to 1 does not. For start and end
    // both at 0.5 with isForward true, the result is true when full loops are allowed and false
    // otherwise, since equal positions take the reversed branch above.
    const bool wholeOutline = s == e || (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f);
    if (!wholeOutline)
        return ahead;
    return m_FullLoopAllowed ? isForward : ahead;
}

void ThickParametricLine::Draw2D(bool drawRegions, bool drawLine) const
{
    if (shape == nullptr || !IsVisible())
        return;
    // Regions come first so that the line and its end points lie on top of them. m_Shown hides
    // only the line, not the regions.
    if (drawRegions) {
        for (IBandRegion* region : m_Regions) {
            if (region != nullptr)
                region->Draw2D();
        }
    }
    if (!drawLine || !m_Shown)
        return;
    // Puts the id on the GL name stack, so that a hit in selection mode can be traced to this
    // line.
    glLoadName(id);
    const KindColours keys = ColoursOfKind(m_Kind);
    const auto kindColour = [&](const char* key) { return m_Kind == 4 ? m_Color : AppearanceRgb(key); };
    // Selection part 1 enlarges the start point, 2 the end point and 3 both.
    const float startSize = m_SelectionPart == 1 || m_SelectionPart == 3 ? 8.f : 6.f;
    const float endSize = m_SelectionPart == 2 || m_SelectionPart == 3 ? 8.f : 6.f;
    const vec3 plainPoint(0.1f, 0.5f, 0.7f);
    const IThickLineServices* services = Services::Get<IThickLineServices>();
    // The order of the cases is their priority: inactive beats selected, and selected beats a
    // highlighted style. An inactive line still shows the enlarged points of its selected part.
    if (!m_Active) {
        ParametricLine::Draw2D(startSize, endSize, plainPoint, plainPoint, 2.f, AppearanceRgb("DEACTIVATED_COLOR"),
                               0.6f);
    } else if (m_SelectionPart != 0) {
        ParametricLine::Draw2D(startSize, endSize, vec3(1.f, 0.588f, 0.f), vec3(1.f, 0.745f, 0.f),
                               m_SelectionPart == 3 ? 4.f : 2.f, kindColour(keys.selected), 0.6f);
    } else if (style != nullptr && services != nullptr && services->IsStyleHighlighted(*style)) {
        const float width = m_Kind == 0 || m_Kind == 2 ? 2.f : 3.f;
        ParametricLine::Draw2D(6.f, 6.f, plainPoint, plainPoint, width, kindColour(keys.highlighted), 0.6f);
    } else {
        const float alpha = m_Kind == 3 || m_Kind == 5 ? 0.4f : 0.6f;
        ParametricLine::Draw2D(6.f, 6.f, plainPoint, plainPoint, 2.f, kindColour(keys.normal), alpha);
    }
}

void ThickParametricLine::DrawRegions3D(glShader* context, int pass) const
{
    for (IBandRegion* region : m_Regions) {
        if (region == nullptr)
            continue;
        // Regions of kind 0 take part in every pass through the shader context; the others are
        // only told whether this is pass 0.
        if (region->GetRegionKind() == 0)
            region->DrawOverlay(context, pass);
        else
            region->Draw3D(pass == 0);
    }
}

void ThickParametricLine::RefreshStitchMaterials()
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr && region->GetRegionKind() == 0)
            region->RefreshMaterials();
    }
}

void ThickParametricLine::CollectStitchRegions(std::vector<IBandRegion*>& regions) const
{
    for (IBandRegion* region : m_Regions) {
        if (region != nullptr && region->GetRegionKind() == 0)
            regions.push_back(region);
    }
}

// Besides collecting, this clears the seam allowance mesh flag of the regions it returns, so it is
// not a mere query although it is const. The regions remain the property of this line.
void ThickParametricLine::CollectAllRegions(std::vector<IBandRegion*>& regions) const
{
    for (IBandRegion* region : m_Regions) {
        if (!vlAssert(region != nullptr, __FILE__, __LINE__))
            continue;
        regions.push_back(region);
        region->ClearSeamAllowanceMeshFlag();
    }
}

// Works in three steps: chain the region boundaries, cut the chain into polygons where it meets
// itself, and rebuild each polygon as a curved shape on the same pattern. The shapes appended to
// the list belong to the caller.
void ThickParametricLine::BuildShapesFromBands(std::vector<Shape2D*>& shapes) const
{
    using namespace detail_thickline;
    Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return;

    // The boundaries of the bands as one chain of points, near repeats dropped.
    std::vector<vec2> chain;
    // The huge start value lets the first point pass the spacing test. Later points are measured
    // from the last one kept, so short steps add up: after a point at 0, one at 0.06 is dropped
    // and one at 0.12 is kept.
    vec2 last(FLT_MAX, FLT_MAX);
    const auto append = [&](const vec2& point) {
        if (Length(point - last) > kBoundaryPointSpacing) {
            chain.push_back(point);
            last = point;
        }
    };
    std::vector<std::pair<vec2, vec2>> boundary;
    for (IBandRegion* region : m_Regions) {
        if (region == nullptr)
            continue;
        boundary.clear();
        region->GetBoundaryEdges(boundary);
        for (const auto& [a, b] : boundary) {
            append(a);
            append(b);
        }
    }

    // Each return of the walk to a point it passed closes the loop from that point on.
    std::vector<EpsilonPoint2> walk;
    std::vector<std::vector<vec2>> polygons;
    // The chain A B C D B E yields the polygon B C D B and leaves A and E in the walk, as the
    // meeting point is taken out with its loop.
    for (const vec2& point : chain) {
        const EpsilonPoint2 q(point, kLoopTolerance);
        const auto met = std::find(walk.begin(), walk.end(), q);
        if (met == walk.end()) {
            walk.push_back(q);
            continue;
        }
        std::vector<vec2> polygon(met, walk.end());
        walk.erase(met, walk.end());
        polygon.push_back(polygon.front());
        // A point that meets itself directly gives only two entries, which is no loop.
        if (polygon.size() > 2)
            polygons.push_back(std::move(polygon));
    }
    // What never met itself becomes one more polygon, left open at its end.
    if (walk.size() > 1)
        polygons.emplace_back(walk.begin(), walk.end());

    // Decided once from the line itself, so it applies to every polygon alike, including the
    // leftover of the walk.
    const bool closed = IsFullLoop(false);
    for (std::vector<vec2>& polygon : polygons) {
        // A closed shape joins its last point to its first itself: the loop's repeat of its first
        // point would be a line of no length, which fails the outline check.
        if (closed && polygon.size() > 2 && Length(polygon.back() - polygon.front()) <= kLoopTolerance)
            polygon.pop_back();
        Shape2D drawn;
        drawn.BuildOutline(polygon, std::vector<qint32>(polygon.size(), 0), pattern, closed, false, true);
        std::unique_ptr<Shape2D> rebuilt = drawn.BuildCurvedCopy();
        // A shape whose outline is invalid is deleted by the unique_ptr; only a good one is
        // released to the list.
        if (rebuilt != nullptr && !rebuilt->HasInvalidOutline())
            shapes.push_back(rebuilt.release());
    }
}

void ThickParametricLine::CollectStitchOverlays(std::vector<MatShape*>& overlays, QStringList& names) const
{
    for (IBandRegion* region : m_Regions) {
        if (region == nullptr || region->GetRegionKind() != 0)
            continue;
        if (MatShape* overlay = region->GetStitchOverlay()) {
            // Both lists grow together, so an overlay and its name share an index if the lists
            // started out equally long. The line's name is repeated for each of its overlays.
            overlays.push_back(overlay);
            names.push_back(name);
        }
    }
}

// Returns 1 for a start point, 2 for an end point and 3 for no hit. The first region that matches
// decides, and its start is tried before its end. A point exactly at the radius is not a hit.
int ThickParametricLine::HitTestStitchEnds(const vec2& point, float radius) const
{
    for (IBandRegion* region : m_Regions) {
        if (region == nullptr || region->GetRegionKind() != 0)
            continue;
        if (radius > Length(point - region->GetStartPoint()))
            return 1;
        if (radius > Length(point - region->GetEndPoint()))
            return 2;
    }
    return 3;
}

// Regions are not shared with the source but created anew from the style. With dropStyle the style
// is null, so the copy ends up without regions.
void ThickParametricLine::CopyFrom(const ThickParametricLine* source, bool dropStyle)
{
    // Copying a line onto itself must stop here, because ClearBands would drop the very style that
    // is to be copied.
    if (source == nullptr || source == this)
        return;
    // Has to run before style is overwritten, as it gives back the reference to the old one.
    ClearBands();
    Element::CopyFrom(*source);
    shape = source->shape;
    startLine = source->startLine;
    endLine = source->endLine;
    startPosition = source->startPosition;
    endPosition = source->endPosition;
    isForward = source->isForward;
    m_Color = source->m_Color;
    m_SelectionPart = source->m_SelectionPart;
    m_FullLoopAllowed = source->m_FullLoopAllowed;
    m_SegmentOutlineStart = source->m_SegmentOutlineStart;
    m_SegmentOutlineEnd = source->m_SegmentOutlineEnd;
    m_Regions.owning = source->m_Regions.owning;
    m_DiscardedRegions.owning = source->m_DiscardedRegions.owning;
    style = dropStyle ? nullptr : source->style;
    m_FirstOfPair = source->m_FirstOfPair;
    m_ExtendStart = source->m_ExtendStart;
    m_ExtendEnd = source->m_ExtendEnd;
    m_Flip = source->m_Flip;
    m_StyleReversed = source->m_StyleReversed;
    m_Curved = source->m_Curved;
    m_Kind = source->m_Kind;
    m_Active = source->m_Active;
    m_Shown = source->m_Shown;
    UpdateStitches(true, true);
    // The style was assigned directly above, so the copy still needs a reference of its own.
    if (IThickLineServices* services = Services::Get<IThickLineServices>(); services != nullptr && style != nullptr)
        services->AddStyleReference(style);
}

// The order of the fields is the file format and has to match Read, which must also be given the
// same withPlacement.
void ThickParametricLine::Write(FILE* stream, bool withPlacement) const
{
    if (withPlacement)
        WriteBinary(stream);
    BinaryRecord::WriteFlag(stream, m_Flip);
    BinaryRecord::WriteFlag(stream, m_ExtendStart);
    BinaryRecord::WriteFlag(stream, m_ExtendEnd);
    BinaryRecord::Write(stream, m_Kind);
    BinaryRecord::WriteFlag(stream, m_Curved);
    const IThickLineServices* services = Services::Get<IThickLineServices>();
    // The style is stored as an index into the saved list rather than by content; without the
    // services 0 is written.
    BinaryRecord::Write(stream, services != nullptr ? services->GetSavedStyleIndex(style) : qint32(0));
}

bool ThickParametricLine::Read(FILE* stream, unsigned int fileVersion, Shape2D* onShape, bool withPlacement)
{
    // Nothing is consumed for older files, and the result still counts as success.
    if (fileVersion < kBandRecordVersion)
        return true;
    if (withPlacement && !ReadBinaryOnShape(stream, fileVersion, onShape))
        return false;
    if (!BinaryRecord::ReadFlag(stream, m_Flip) || !BinaryRecord::ReadFlag(stream, m_ExtendStart) ||
        !BinaryRecord::ReadFlag(stream, m_ExtendEnd))
        return false;
    // The kind is stored from version 230 and the curved flag from 250. In files before that the
    // fields keep the values they had.
    if (fileVersion >= 230 && !BinaryRecord::Read(stream, m_Kind))
        return false;
    if (fileVersion >= 250 && !BinaryRecord::ReadFlag(stream, m_Curved))
        return false;
    qint32 styleIndex = 0;
    if (!BinaryRecord::Read(stream, styleIndex))
        return false;
    IThickLineServices* services = Services::Get<IThickLineServices>();
    if (services == nullptr || !services->HasStyles())
        return true;
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    // Styles loaded from this file may start further down the list: index 2 with a style base of
    // 10 means entry 12. The sum is formed in 64 bits so that a huge stored index cannot overflow
    // before the range test.
    const qint64 index = static_cast<qint64>(styleIndex) + (editor != nullptr ? editor->GetStyleBase() : 0);
    // An index that names no style leaves the line's style as it was.
    if (index < 0 || index > INT_MAX)
        return true;
    if (TopStitchStyleProperty* found = services->GetStyleByListIndex(static_cast<int>(index)))
        SetStyle(found, false);
    return true;
}

// The old stitch, material and mesh data are read only to bring the stream to the next field. The
// || operands run from left to right and so follow the file layout; reordering them would read the
// wrong bytes.
bool ThickParametricLine::ReadLegacy(FILE* stream, unsigned int fileVersion, Shape2D* onShape, const QString& basePath)
{
    IThickLineServices* services = Services::Get<IThickLineServices>();
    Mesh2D dropped;
    if (fileVersion >= 82) {
        if (services == nullptr || !services->SkipLegacyStitchRecord(stream, fileVersion, basePath) ||
            !ReadBinaryOnShape(stream, fileVersion, onShape) || !dropped.ReadTriangles(stream, fileVersion) ||
            !dropped.ReadVertices(stream, fileVersion))
            return false;
        if (!BinaryRecord::ReadFlag(stream, m_Flip) || !BinaryRecord::ReadFlag(stream, m_ExtendStart) ||
            !BinaryRecord::ReadFlag(stream, m_ExtendEnd))
            return false;
    } else {
        // The placement record of these files is binary only from version 50 on.
        bool materialFlag = false;
        // The version test comes first, so a file before version 50 fails without consuming
        // anything.
        if (fileVersion < 50 || !ReadBinaryOnShape(stream, fileVersion, onShape) || services == nullptr ||
            !services->SkipLegacyMaterialRecord(stream, fileVersion, basePath) ||
            !dropped.ReadTriangles(stream, fileVersion) || !BinaryRecord::ReadFlag(stream, materialFlag) ||
            !dropped.ReadVertices(stream, fileVersion))
            return false;
        QString text;
        if (fileVersion >= 81 && !ReadString(stream, text))
            return false;
        if (fileVersion >= 79 && !BinaryRecord::ReadFlag(stream, m_Flip))
            return false;
        qint32 unused = 0;
        // Version 79 has the flip flag, three numbers and no extend flags, which then stay true
        // from construction. Version 80 has four numbers followed by both extend flags.
        for (int i = 0; i < (fileVersion >= 80 ? 4 : 3); ++i) {
            if (!BinaryRecord::Read(stream, unused))
                return false;
        }
        if (fileVersion >= 80 &&
            (!BinaryRecord::ReadFlag(stream, m_ExtendStart) || !BinaryRecord::ReadFlag(stream, m_ExtendEnd)))
            return false;
    }
    if (services != nullptr && services->HasStyles()) {
        if (TopStitchStyleProperty* first = services->GetFirstStyle())
            SetStyle(first, false);
    }
    return true;
}

// Two passes put selected lines on top of the unselected ones, whatever their order in the list.
void DrawThickLines(const std::vector<ThickParametricLine*>& lines, bool drawRegions, bool drawLine)
{
    for (const ThickParametricLine* line : lines) {
        if (line->m_SelectionPart == 0)
            line->Draw2D(drawRegions, drawLine);
    }
    for (const ThickParametricLine* line : lines) {
        if (line->m_SelectionPart != 0)
            line->Draw2D(drawRegions, drawLine);
    }
}

// ReadThickLineList expects this layout: the count, then each line with its placement.
void WriteThickLineList(const std::vector<ThickParametricLine*>& lines, FILE* stream)
{
    BinaryRecord::Write(stream, static_cast<qint32>(lines.size()));
    for (const ThickParametricLine* line : lines)
        line->Write(stream, true);
}

namespace {

template <typename ReadOne>
bool ReadTopstitches(std::vector<ThickParametricLine*>& lines, FILE* stream, quint64 smallestRecord, ReadOne readOne)
{
    qint32 count = 0;
    // The count is checked against the stream before any line is allocated, so a damaged count
    // cannot start a long run of allocations.
    if (!BinaryRecord::Read(stream, count) || count < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(count), smallestRecord))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        auto* line = new ThickParametricLine();
        // Only the line that failed is deleted. Those read before it stay in the list, and the
        // caller has to dispose of them.
        if (!readOne(*line)) {
            delete line;
            return false;
        }
        // The shape's own list holds topstitches only.
        line->m_Kind = 3;
        line->name = QStringLiteral("Stitch_%1").arg(line->id);
        lines.push_back(line);
    }
    return true;
}

} // namespace

bool ReadThickLineList(std::vector<ThickParametricLine*>& lines, FILE* stream, unsigned int fileVersion, Shape2D* shape)
{
    // The smallest record adds up to 44 bytes, so a count of 10 is checked against at least 440
    // bytes.
    return ReadTopstitches(lines, stream, kSmallestBandRecord,
                           [&](ThickParametricLine& line) { return line.Read(stream, fileVersion, shape, true); });
}

bool ReadLegacyThickLineList(std::vector<ThickParametricLine*>& lines, FILE* stream, unsigned int fileVersion,
                             Shape2D* shape, const QString& basePath)
{
    // Here the count is checked with only 4 bytes per line, a much looser bound than for band
    // records.
    return ReadTopstitches(lines, stream, 4, [&](ThickParametricLine& line) {
        return line.ReadLegacy(stream, fileVersion, shape, basePath);
    });
}

} // namespace Velira
