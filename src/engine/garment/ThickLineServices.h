#pragma once

#include "engine/pattern/line/IThickLineServices.h"

namespace Velira {

// What thick lines ask of the modules above them, answered by the garment's topstitch style list
// (the program's list the user sees) and by the seam module's band regions. It keeps no state of its
// own: the styles live in the style list, the bands with the lines that own them.
class ThickLineServices final : public IThickLineServices
{
public:
    void AddStyleReference(TopStitchStyleProperty* style) override;
    void ReleaseStyle(TopStitchStyleProperty* style) override;
    bool IsStyleHighlighted(const TopStitchStyleProperty& style) const override;

    bool HasStyles() const override;
    TopStitchStyleProperty* GetDefaultStyle() const override;
    TopStitchStyleProperty* GetFirstStyle() const override;
    TopStitchStyleProperty* GetStyleByListIndex(int index) const override;
    qint32 GetSavedStyleIndex(const TopStitchStyleProperty* style) const override;

    bool GetStyleStitches(const TopStitchStyleProperty& style, std::vector<StitchBandLayout>& stitches,
                          int& puckeringCount) const override;
    void SetPuckeringBand(TopStitchStyleProperty& style, int stitch, float centre, float width) override;

    IBandRegion* CreateStitchRegion(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                    bool special) override;
    IBandRegion* CreateStitchOverlay(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch, bool special,
                                     int row) override;
    IBandRegion* CreatePuckeringRegion(ThickParametricLine& line, TopStitchStyleProperty& style, int stitch,
                                       bool buildNow) override;
    IBandRegion* CreateOffsetRegion(ThickParametricLine& line, float* widths, int profile, float width,
                                    bool buildNow) override;
    IBandRegion* CreatePropertyRegion(ThickParametricLine& line, SeamAllowanceProperty* property,
                                      int regionKind) override;
    int GetPuckeringType(const SeamAllowanceProperty& property) const override;

    bool SkipLegacyStitchRecord(FILE* stream, unsigned int fileVersion, const QString& basePath) override;
    bool SkipLegacyMaterialRecord(FILE* stream, unsigned int fileVersion, const QString& basePath) override;
};

} // namespace Velira
