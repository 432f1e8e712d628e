#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/SuperVector.h"
#include "engine/pattern/line/IBandRegion.h"
#include "engine/pattern/line/ParametricLine.h"

namespace Velira {

class SeamAllowanceProperty;
class TopStitchStyleProperty;

// A line of a pattern that carries a band (a topstitch) drawn in its topstitch style.
class ThickParametricLine : public ParametricLine
{
public:
    ThickParametricLine() { type = ElementType::ParametricLine; }

    // The style the band is drawn in, or none; the line holds a reference on it.
    TopStitchStyleProperty* style = nullptr;

    // ---- Bands, copies and the band record ------------------------------------------------
    // A line with the source's placement, kind and style on another shape (a copied shape with
    // the same outline): the lines at the source's line indexes of targetShape.
    ThickParametricLine(const ThickParametricLine& source, Shape2D* targetShape);
    // Bands are owned: lines are copied with CopyFrom only.
    ThickParametricLine(const ThickParametricLine&) = delete;
    ThickParametricLine& operator=(const ThickParametricLine&) = delete;
    ~ThickParametricLine() override;

    // A fresh line: placement cleared, type 29, band settings at their defaults, no bands; with
    // withDefaultStyle the style of new lines. Neither releases a style nor deletes bands.
    void Initialize(bool withDefaultStyle);
    // Releases the bands, then takes over the source's placement and band settings (the source
    // keeps its bands); dropStyle leaves the line without a style, else it shares the source's.
    void CopyFrom(const ThickParametricLine& source, bool dropStyle);
    // Moves every active band to the retired ones.
    void RetireRegions();
    // A band of the region kind built from the preset, appended to the active bands with its
    // geometry and the line's pair flag; none when no band could be built.
    IBandRegion* AddRegion(SeamAllowanceProperty* property, int regionKind);
    // Replaces the style, moving the line's reference from the old style to the new one. The
    // bands of the new style are the seam module's to build.
    void SetStyle(TopStitchStyleProperty* newStyle);
    // Releases the style and deletes every band, active and retired.
    virtual void ReleaseBands();
    // Rebuilds the geometry of every active band.
    virtual void BuildRegionGeometry(int first, int second);
    // 1 when point lies within tolerance of the start of a stitch-row band, 2 of its end, else 0.
    int PickBandEnd(const vec2& point, float tolerance) const;
    // The band settings (placement first when asked) and the style's saved index.
    void WriteBands(FILE* stream, bool withPlacement) const;
    // Reads them for the file version (nothing before 228; the placement onto onShape when asked).
    bool ReadBands(FILE* stream, unsigned int fileVersion, Shape2D* onShape, bool withPlacement);

    // 0 seam line, 1 hem, 2 seam-allowance band, 3 topstitch, 4 seam line with its allowance,
    // 5 seam-line stitch.
    int bandKind = 0;
    bool firstOfPair = false;
    bool flip = false;
    bool extendStart = true;
    bool extendEnd = true;
    bool curved = false;
    SuperVector<IBandRegion*> regions{true};
    SuperVector<IBandRegion*> retiredRegions{true};
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
