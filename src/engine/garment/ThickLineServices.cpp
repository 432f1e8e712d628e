/*
 * Gives thick lines access to the program's topstitch styles and builds the band regions that draw
 * them. Style queries go through the one program-wide list, which may be absent, so they have a
 * fallback answer for that case. The region builders take a style and a stitch index, look up the
 * stitch or puckering behind it, and return null when there is none. Regions are created with new
 * and handed to the caller as raw pointers. The last two methods read old records from a file
 * stream only to get past them.
 */
#include "engine/garment/ThickLineServices.h"

#include "engine/core/util/PathHelpers.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/ThickRegion.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <memory>

namespace Velira {

namespace detail_thickline_services {

// The normal-map relief of a stitch row. It draws a copy of the stitch whose material carries the
// normal map, and that copy belongs to nobody else: the overlay keeps it as long as it lives.
class StitchOverlayRegion final : public ThickRegion
{
public:
    // The base class is constructed before ownStitch, so it receives the raw pointer while copy
    // still holds the stitch. Moving the unique_ptr afterwards leaves the stitch at the same
    // address, and the pointer in use stays valid.
    StitchOverlayRegion(ThickParametricLine* line, std::unique_ptr<StitchProperty> copy, int placement)
        : ThickRegion(line, copy.get(), true, placement), ownStitch(std::move(copy))
    {}

private:
    std::unique_ptr<StitchProperty> ownStitch;
};

// The result may be null, so callers test it before they use the list.
TopStitchStylePropertyLibrary* StyleList()
{
    return TopStitchStylePropertyLibrary::GetProgramList();
}

StitchProperty* StitchOf(const TopStitchStyleProperty& style, int stitch)
{
    return style.stitchDefinition ? style.stitchDefinition->GetStitchProperty(stitch) : nullptr;
}

// The puckering list may be shorter than the stitch list. With three stitches and two puckerings,
// index 2 gives null here instead of reading past the end.
PuckeringProperty* PuckeringOf(const TopStitchStyleProperty& style, int stitch)
{
    if (!style.stitchDefinition || stitch < 0)
        return nullptr;
    const std::vector<PuckeringProperty*>& puckerings = style.stitchDefinition->m_Puckerings;
    return static_cast<std::size_t>(stitch) < puckerings.size() ? puckerings[static_cast<std::size_t>(stitch)]
                                                                : nullptr;
}

} // namespace detail_thickline_services

using namespace detail_thickline_services;

// Each reference taken here is to be matched by one ReleaseStyle. The count matters beyond the
// lines themselves: syncing the style list deletes the unreferenced styles of its store.
void ThickLineServices::AddStyleReference(TopStitchStyleProperty* style)
{
    if (style != nullptr)
        ++style->referCount;
}

void ThickLineServices::ReleaseStyle(TopStitchStyleProperty* style)
{
    if (style != nullptr)
        style->MinusRefer();
}

bool ThickLineServices::IsStyleHighlighted(const TopStitchStyleProperty& style) const
{
    return style.IsSelected() || style.IsUsed();
}

bool ThickLineServices::HasStyles() const
{
    const TopStitchStylePropertyLibrary* list = StyleList();
    return list != nullptr && !list->empty();
}

// The fixed style wins; without one, the first entry of the list is used, whether or not it is
// visible.
TopStitchStyleProperty* ThickLineServices::GetDefaultStyle() const
{
    const TopStitchStylePropertyLibrary* list = StyleList();
    if (list == nullptr || list->empty())
        return nullptr;
    if (TopStitchStyleProperty* current = list->GetFixedElement())
        return current;
    return list->front();
}

TopStitchStyleProperty* ThickLineServices::GetFirstStyle() const
{
    const TopStitchStylePropertyLibrary* list = StyleList();
    return list != nullptr && !list->empty() ? list->front() : nullptr;
}

TopStitchStyleProperty* ThickLineServices::GetStyleByListIndex(int index) const
{
    const TopStitchStylePropertyLibrary* list = StyleList();
    return list != nullptr ? list->VisibleStyleAt(index) : nullptr;
}

qint32 ThickLineServices::GetSavedStyleIndex(const TopStitchStyleProperty* style) const
{
    // The garment file saves the visible styles that its lines use (marked by the writer before it
    // writes the style block), in list order.
    const TopStitchStylePropertyLibrary* list = StyleList();
    if (list == nullptr || style == nullptr)
        return 0;
    qint32 saved = 0;
    for (const TopStitchStyleProperty* entry : *list) {
        // Skipped entries do not advance the number. With A visible and in use, B hidden and C
        // visible and in use, A gets 0 and C gets 1. The filter and the order must match those of
        // the saved style block, or lines would point to other styles after loading.
        if (entry == nullptr || !entry->IsVisible() || !entry->IsUsed2())
            continue;
        if (entry == style)
            return saved;
        ++saved;
    }
    // A style that is not among the saved ones gets 0, the same number as the first saved style.
    return 0;
}

// When the style has no stitch definition the result is false and both outputs keep their former
// contents. Otherwise stitches is replaced.
bool ThickLineServices::GetStyleStitches(const TopStitchStyleProperty& style, std::vector<StitchBandLayout>& stitches,
                                         int& puckeringCount) const
{
    const MultiStitchProperty* multi = style.stitchDefinition.get();
    if (multi == nullptr)
        return false;
    stitches.clear();
    stitches.reserve(multi->m_Stitches.size());
    for (std::size_t j = 0; j < multi->m_Stitches.size(); ++j) {
        StitchBandLayout band;
        // An empty stitch slot still gets an entry, so position j in the result stays the index of
        // stitch j and of its puckering.
        if (const StitchProperty* stitch = multi->m_Stitches[j]) {
            band.present = true;
            band.inUse = stitch->m_InUse;
            band.rowCount = stitch->m_NumberOfLines;
            band.offset = stitch->m_Offset;
            band.rowDistance = stitch->m_Distance;
            band.typeName = stitch->m_TypeName;
        }
        band.hasPuckering = j < multi->m_Puckerings.size() && multi->m_Puckerings[j] != nullptr;
        stitches.push_back(band);
    }
    // This counts all puckering slots, including empty ones, and can differ from the number of
    // stitches.
    puckeringCount = static_cast<int>(multi->m_Puckerings.size());
    return true;
}

// The band is stored in the style's puckering and not in a line, so the latest call holds for
// whatever uses that style. A stitch without puckering is left alone.
void ThickLineServices::SetPuckeringBand(TopStitchStyleProperty& style, int stitch, float centre, float width)
{
    // The rows' band goes beside the user's own "Width" (a share of the puckering picture, which the
    // garment file keeps): that one stays as the user set it.
    if (PuckeringProperty* puckering = PuckeringOf(style, stitch)) {
        puckering->m_Offset = centre;
        puckering->m_RowBandWidth = width;
    }
}

// The region is given the style's own stitch, unlike the overlay below, which gets a private copy.
IBandRegion* ThickLineServices::CreateStitchRegion(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                                   bool special)
{
    StitchProperty* property = StitchOf(style, stitch);
    if (property == nullptr)
        return nullptr;
    return new ThickRegion(&line, property, false, special ? 1 : 0);
}

IBandRegion* ThickLineServices::CreateStitchOverlay(ThickParametricLine& line, TopStitchStyleProperty& style,
                                                    int stitch, bool special, int row)
{
    const StitchProperty* property = StitchOf(style, stitch);
    if (property == nullptr)
        return nullptr;
    // A stitch picture thread_a.png keeps its relief in thread_a.normal; most stitches have none.
    auto texture = std::make_unique<Texture>();
    // When no relief image loads, there is no overlay and the unique_ptr frees the texture. An
    // image without a positive width and height ends the same way below.
    if (!texture->SetImage(ReplaceFileSuffix(property->m_ImagePath, QStringLiteral("normal")), QString()))
        return nullptr;
    float width = 0.f;
    float height = 0.f;
    texture->GetImageSize(width, height);
    if (width <= 0.f || height <= 0.f)
        return nullptr;
    auto copy = std::make_unique<StitchProperty>();
    // The copy is made in two steps, first its material list and then the stitch parameters. Both
    // come before the relief is set, so that copying cannot replace it afterwards.
    copy->Material2DList::CopyFrom(*property, 1);
    copy->CopyParameters(*property);
    // The texture leaves the unique_ptr only after the early returns, so a relief that failed to
    // load never reaches the material library. From here on this method no longer frees it.
    Texture* relief = texture.release();
    IMaterialLibrary::Get().AddTexture(relief);
    if (Material* material = copy->GetMaterial())
        material->SetTexture(relief);
    auto* overlay = new StitchOverlayRegion(&line, std::move(copy), special ? 1 : 0);
    overlay->SetRowIndex(row);
    return overlay;
}

IBandRegion* ThickLineServices::CreatePuckeringRegion(ThickParametricLine& line, TopStitchStyleProperty& style,
                                                      int stitch, bool buildNow)
{
    PuckeringProperty* puckering = PuckeringOf(style, stitch);
    if (puckering == nullptr)
        return nullptr;
    return new ThickRegion(&line, puckering, buildNow);
}

IBandRegion* ThickLineServices::CreateOffsetRegion(ThickParametricLine& line, float* widths, int profile, float width,
                                                   bool buildNow)
{
    return new ThickRegion(&line, widths, profile, width, buildNow);
}

IBandRegion* ThickLineServices::CreatePropertyRegion(ThickParametricLine& line, SeamAllowanceProperty* property,
                                                     int regionKind)
{
    return new ThickRegion(&line, property, regionKind);
}

// A property without puckering gives 0, which keeps it apart from preset 1.
int ThickLineServices::GetPuckeringType(const SeamAllowanceProperty& property) const
{
    // Preset 1 of a seam allowance's puckering is the plain allowance strip; the others ripple.
    return property.m_Puckering != nullptr ? property.m_Puckering->m_Preset : 0;
}

// The record is read into a temporary, which moves the stream past it, and the data is dropped on
// return. The stream must stand at the start of the record. The caller gets the reader's own
// result and has to check it before reading on.
bool ThickLineServices::SkipLegacyStitchRecord(FILE* stream, unsigned int fileVersion, const QString& basePath)
{
    StitchProperty dropped;
    return dropped.Read(stream, basePath, fileVersion);
}

// Works like SkipLegacyStitchRecord, but for a material in binary form.
bool ThickLineServices::SkipLegacyMaterialRecord(FILE* stream, unsigned int fileVersion, const QString& basePath)
{
    Material dropped;
    return dropped.ReadBinary(stream, basePath, fileVersion);
}

} // namespace Velira
