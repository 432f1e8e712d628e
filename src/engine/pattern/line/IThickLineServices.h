#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class IBandRegion;
class SeamAllowanceProperty;
class ThickParametricLine;
class TopStitchStyleProperty;

// What a stitch of a topstitch style tells the thick line about the bands it needs.
struct StitchBandLayout
{
    bool present = false;      // the style's slot holds a stitch
    bool inUse = false;        // "Use this Stitch"
    qint32 rowCount = 10000;   // "Number of Lines"; 10000 means no rows
    float offset = 5.f;        // of the first row from the line, mm
    float rowDistance = 6.35f; // between rows, mm
    QString typeName;
    bool hasPuckering = false; // the style keeps a puckering property for the stitch
};

// What thick lines ask of the seam module and the element library above them: the shared
// topstitch styles they hold references on, what a style's stitches need, and the band regions
// built along a line. The module that owns the styles and the band regions registers it; without
// one no band is built and no style is looked up or counted.
class IThickLineServices
{
public:
    virtual ~IThickLineServices() = default;

    // One more, one less reference of a line on a style.
    virtual void AddStyleReference(TopStitchStyleProperty* style) = 0;
    virtual void ReleaseStyle(TopStitchStyleProperty* style) = 0;
    // The style is selected or marked used: lines drawn in it are highlighted.
    virtual bool IsStyleHighlighted(const TopStitchStyleProperty& style) const = 0;

    // The library's style list: whether it has entries, the style new lines take (the current
    // one, else the first; none for a null entry), the first entry, and the entry at a position as
    // the user sees the list (hidden styles skipped; none past the end).
    virtual bool HasStyles() const = 0;
    virtual TopStitchStyleProperty* GetDefaultStyle() const = 0;
    virtual TopStitchStyleProperty* GetFirstStyle() const = 0;
    virtual TopStitchStyleProperty* GetStyleByListIndex(int index) const = 0;
    // The style's position among the styles a garment file saves; 0 when it is not among them.
    virtual qint32 GetSavedStyleIndex(const TopStitchStyleProperty* style) const = 0;

    // The stitches of the style in order; false when it has no multi-stitch property. The number
    // of its puckering properties goes to puckeringCount.
    virtual bool GetStyleStitches(const TopStitchStyleProperty& style, std::vector<StitchBandLayout>& stitches,
                                  int& puckeringCount) const = 0;
    // Writes the band centre and width (mm) into the style's puckering property of a stitch.
    virtual void SetPuckeringBand(TopStitchStyleProperty& style, int stitch, float centre, float width) = 0;

    // New bands for line, owned by the caller; none when they could not be made.
    // A row of a stitch (region kind 0) with the special profile of zigzag-like stitches.
    virtual IBandRegion* CreateStitchRegion(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                            bool special) = 0;
    // The normal-map overlay of a stitch row (region kind 5), on a copy of the stitch whose image
    // has a normal map next to it; none when the stitch has no normal map.
    virtual IBandRegion* CreateStitchOverlay(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                             bool special, int row) = 0;
    // The puckering band of a stitch (region kind 1), built at once when asked.
    virtual IBandRegion* CreatePuckeringRegion(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                               bool buildNow) = 0;
    // An offset band (region kind 4) of the profile that keeps the caller's widths array.
    virtual IBandRegion* CreateOffsetRegion(ThickParametricLine& line, float* widths, int profile, float width,
                                            bool buildNow) = 0;
    // A seam-allowance band (region kind 2 or 3) from the preset, its geometry built.
    virtual IBandRegion* CreatePropertyRegion(ThickParametricLine& line, SeamAllowanceProperty* property,
                                              int regionKind) = 0;
    // The puckering type of the preset's puckering property (1 selects region kind 2, else 3).
    virtual int GetPuckeringType(const SeamAllowanceProperty& property) const = 0;

    // The records of topstitches in files before version 228 that are read and dropped: a stitch
    // property record (versions 82 to 227) and a face material record (up to 81). False when the
    // record is damaged.
    virtual bool SkipLegacyStitchRecord(FILE* stream, unsigned int fileVersion, const QString& basePath) = 0;
    virtual bool SkipLegacyMaterialRecord(FILE* stream, unsigned int fileVersion, const QString& basePath) = 0;
};

} // namespace Velira
