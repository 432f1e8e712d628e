/*
 * Keeps a line's reference on its shared style, its two lists of bands and its stored record in
 * step. Live bands sit in regions, and RetireRegions moves them to retiredRegions, which
 * ReleaseBands empties along with the live list. Style references and new bands go through
 * IThickLineServices, fetched on each use, and those steps are skipped when there is none.
 * ReadBands has to take the fields in the order WriteBands puts them, and the list's Read and
 * Write wrap those records behind a count.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

ThickParametricLine::ThickParametricLine(const ThickParametricLine& source, Shape2D* targetShape) : ParametricLine()
{
    // Initialize comes first because it resets the placement, kind and style that the steps below
    // fill in.
    Initialize(true);
    if (source.shape != nullptr)
        source.shape->RenumberChildren();
    PlaceAsCopyOf(targetShape, source);
    NormalizeEndPoints();
    bandKind = source.bandKind;
    name = source.name;
    // Gives back the default style taken by Initialize, unless the source uses the same one. A
    // source without a style leaves this line without one too.
    SetStyle(source.style);
}

ThickParametricLine::~ThickParametricLine()
{
    // The owning lists cover the bands only, so the shared style's reference has to be returned
    // here.
    SetStyle(nullptr);
}

void ThickParametricLine::Initialize(bool withDefaultStyle)
{
    ResetPlacement();
    type = ElementType::ParametricLine;
    extendStart = true;
    extendEnd = true;
    flip = false;
    curved = false;
    bandKind = 0;
    // Cleared directly, without a release, so a line that already holds a style must give it up
    // through SetStyle(nullptr) before being initialized again.
    style = nullptr;
    regions.owning = true;
    retiredRegions.owning = true;
    IThickLineServices* services = IThickLineServices::Get();
    if (withDefaultStyle && services != nullptr)
        SetStyle(services->GetDefaultStyle());
}

void ThickParametricLine::SetStyle(TopStitchStyleProperty* newStyle)
{
    // Setting the same style again leaves the reference count untouched, so a line holds one
    // reference however often this is called.
    if (newStyle == style)
        return;
    IThickLineServices* services = IThickLineServices::Get();
    if (services != nullptr && style != nullptr)
        services->ReleaseStyle(style);
    style = newStyle;
    if (services != nullptr && style != nullptr)
        services->AddStyleReference(style);
}

void ThickParametricLine::CopyFrom(const ThickParametricLine& source, bool dropStyle)
{
    // Without this check a self-copy would release its own style and bands before reading them.
    if (&source == this)
        return;
    // Has to precede the final SetStyle, since it also drops the current style. The source's bands
    // are not copied, so both lists stay empty until bands are added again.
    ReleaseBands();
    Element::CopyFrom(source);
    shape = source.shape;
    startLine = source.startLine;
    endLine = source.endLine;
    startPosition = source.startPosition;
    endPosition = source.endPosition;
    isForward = source.isForward;
    m_Color = source.m_Color;
    m_SelectionPart = source.m_SelectionPart;
    m_FullLoopAllowed = source.m_FullLoopAllowed;
    m_SegmentOutlineStart = source.m_SegmentOutlineStart;
    m_SegmentOutlineEnd = source.m_SegmentOutlineEnd;
    bandKind = source.bandKind;
    firstOfPair = source.firstOfPair;
    flip = source.flip;
    extendStart = source.extendStart;
    extendEnd = source.extendEnd;
    curved = source.curved;
    SetStyle(dropStyle ? nullptr : source.style);
}

void ThickParametricLine::RetireRegions()
{
    // Each band must end up in one list only, because both lists own their elements and a band
    // left in both would be deleted twice.
    retiredRegions.insert(retiredRegions.end(), regions.begin(), regions.end());
    regions.clear();
}

IBandRegion* ThickParametricLine::AddRegion(SeamAllowanceProperty* property, int regionKind)
{
    IThickLineServices* services = IThickLineServices::Get();
    if (services == nullptr)
        return nullptr;
    IBandRegion* region = services->CreatePropertyRegion(*this, property, regionKind);
    if (!vlAssert(region != nullptr, __FILE__, __LINE__))
        return nullptr;
    regions.push_back(region);
    region->BuildGeometry(0, 0);
    // The flag is handed over at this moment, so firstOfPair has to be set before the band is
    // added; changing it later does not reach this band from here.
    region->SetFirstOfPair(firstOfPair);
    return region;
}

void ThickParametricLine::ReleaseBands()
{
    SetStyle(nullptr);
    regions.Clear(true);
    retiredRegions.Clear(true);
}

void ThickParametricLine::BuildRegionGeometry(int first, int second)
{
    // Retired bands are left out and keep the geometry they had.
    for (IBandRegion* region : regions) {
        if (region != nullptr)
            region->BuildGeometry(first, second);
    }
}

int ThickParametricLine::PickBandEnd(const vec2& point, float tolerance) const
{
    // The first hit in list order wins, not the nearest one, and a band's start is tested before
    // its end. With a tolerance of 5, a start 4 away gives 1 even if the end is 1 away.
    for (const IBandRegion* region : regions) {
        if (region == nullptr || region->GetRegionKind() != 0)
            continue;
        if (Length(point - region->GetStartPoint()) < tolerance)
            return 1;
        if (Length(point - region->GetEndPoint()) < tolerance)
            return 2;
    }
    return 0;
}

void ThickParametricLine::WriteBands(FILE* stream, bool withPlacement) const
{
    if (withPlacement)
        WriteBinary(stream);
    BinaryRecord::WriteFlag(stream, flip);
    BinaryRecord::WriteFlag(stream, extendStart);
    BinaryRecord::WriteFlag(stream, extendEnd);
    BinaryRecord::Write(stream, static_cast<qint32>(bandKind));
    BinaryRecord::WriteFlag(stream, curved);
    const IThickLineServices* services = IThickLineServices::Get();
    // The index field is written even without a style or services, as 0, so the record keeps the
    // same layout.
    const qint32 styleIndex = services != nullptr && style != nullptr ? services->GetSavedStyleIndex(style) : 0;
    BinaryRecord::Write(stream, styleIndex);
}

bool ThickParametricLine::ReadBands(FILE* stream, unsigned int fileVersion, Shape2D* onShape, bool withPlacement)
{
    // Succeeds without consuming a byte, so the stream position and the line stay as they were.
    if (fileVersion < 228)
        return true;
    if (withPlacement && !ReadBinaryOnShape(stream, fileVersion, onShape))
        return false;
    // Preset with the current kind, so a record too old to hold one keeps it. Kind and style are
    // applied only once the whole record has been read, while the flags go straight into the
    // members.
    qint32 kind = bandKind;
    qint32 styleIndex = 0;
    // The tests run left to right and stop at the first failure, which keeps the reads in file
    // order. For version 240 the kind is read, curved is skipped and keeps its value, and the
    // style index follows.
    if (!BinaryRecord::ReadFlag(stream, flip) || !BinaryRecord::ReadFlag(stream, extendStart) ||
        !BinaryRecord::ReadFlag(stream, extendEnd) || (fileVersion >= 230 && !BinaryRecord::Read(stream, kind)) ||
        (fileVersion >= 250 && !BinaryRecord::ReadFlag(stream, curved)) || !BinaryRecord::Read(stream, styleIndex))
        return false;
    bandKind = kind;
    if (IThickLineServices* services = IThickLineServices::Get()) {
        // An index that yields no style leaves the line with the one it already has.
        if (TopStitchStyleProperty* stored = services->GetStyleBySavedIndex(styleIndex))
            SetStyle(stored);
    }
    return true;
}

void ThickParametricLineList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (const ThickParametricLine* line : *this)
        line->WriteBands(stream, true);
}

bool ThickParametricLineList::Read(FILE* stream, unsigned int fileVersion, Shape2D* shape)
{
    quint32 count = 0;
    // A record holds at least its path, placement and band fields.
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, 40))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        auto* line = new ThickParametricLine;
        line->Initialize(true);
        // Only the failing line is deleted; those read before it are already in the list and stay
        // there.
        if (!line->ReadBands(stream, fileVersion, shape, true)) {
            delete line;
            return false;
        }
        // A shape's own list holds topstitches only.
        line->bandKind = 3;
        line->name = QStringLiteral("Stitch_%1").arg(line->id);
        push_back(line);
    }
    return true;
}

bool ThickParametricLineList::ReadOldForm(FILE* stream, unsigned int /*fileVersion*/, Shape2D* /*shape*/,
                                          const QString& /*path*/)
{
    quint32 count = 0;
    return BinaryRecord::Read(stream, count) && count == 0;
}

} // namespace Velira
