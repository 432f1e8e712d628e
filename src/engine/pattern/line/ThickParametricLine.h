#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/ElementVector.h"
#include "engine/pattern/line/IBandRegion.h"
#include "engine/pattern/line/ParametricLine.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdio>
#include <vector>

namespace Velira {

class MatShape;
class SeamAllowanceProperty;
class Voxel;
struct TriangleBox;
class TopStitchStyleProperty;
class glShader;

// A parametric line that carries bands beside it: a topstitch or hem drawn by the user, and every
// seam line and seam-line stitch. The bands (stitch rows, their normal-map overlays, puckering,
// seam allowance, offset bands) are band regions the seam module builds (IThickLineServices);
// this class decides which bands exist, with which stitch, row and kind, when they are rebuilt,
// and how the line is drawn, copied and stored.
//
// Ownership: both band lists own their bands. Bands retired by a rebuild stay alive in
// m_DiscardedRegions until ClearBands or the destructor. The style is shared: the line holds
// exactly one reference on it while it refers to it.
class ThickParametricLine : public ParametricLine
{
public:
    // Selects the constructor that gives the line no style.
    struct NoStyle
    {};

    // An unplaced line with the default style.
    ThickParametricLine();
    // The same without a style (the offset-line tool).
    explicit ThickParametricLine(NoStyle);
    // The line the user just drew becomes a topstitch (kind 3) or a hem (kind 1) in its style.
    ThickParametricLine(const ThickParametricLine& source, int kind);
    // A copy of a line onto a copy of its shape: the target's outline lines at the source's line
    // indices, the source's kind and style.
    ThickParametricLine(const ThickParametricLine& source, Shape2D* targetShape);
    // Bands are owned: lines are copied with CopyFrom.
    ThickParametricLine(const ThickParametricLine&) = delete;
    ThickParametricLine& operator=(const ThickParametricLine&) = delete;
    ~ThickParametricLine() override;

    // A fresh line: placement cleared, type 29, band settings at their defaults, no style (the
    // default one when asked), owning band lists. Neither releases a style nor deletes bands.
    void Initialize(bool withDefaultStyle);
    // Takes the style new lines start with, with one reference.
    void ApplyDefaultStyle();
    // Moves the line's reference from the old style to the new one, then rebuilds the bands.
    void SetStyle(TopStitchStyleProperty* newStyle, bool buildNow = true);
    // Releases the style and deletes every band, live and retired.
    virtual void ClearBands();
    // Builds the mesh of every live band with the two values the pattern passes.
    virtual void UpdateRegionMeshes(int first, int second);

    // Retires the live bands and builds the stitch and puckering bands of the style (nothing
    // without a style).
    void UpdateStitches(bool buildNow, bool createStitchBands);
    void DiscardRegions();
    // Writes centre and width of the puckering band of every used stitch into the style.
    void ComputePuckeringBands();
    IBandRegion* AddStitchRegion(int stitch, bool special, int row, bool buildNow);
    IBandRegion* AddPuckeringRegion(int stitch, bool buildNow);
    IBandRegion* AddOffsetRegion(float* widths, float width, bool buildNow);
    IBandRegion* AddPropertyRegion(SeamAllowanceProperty* property, int regionKind);
    // Rebuilds the geometry of every live band.
    void UpdateRegions(int value);
    // Appends to shapes the straight-line shapes that follow the boundaries of the live bands, on
    // the pattern of the line's shape: one per loop where the boundary walk comes back to a point
    // it passed, and one more for what is left of the walk; closed when the line runs around its
    // whole outline. Shapes whose outline would not pass the pattern check are left out. The
    // caller owns the shapes.
    void BuildShapesFromBands(std::vector<Shape2D*>& shapes) const;
    // The direction the bands run in.
    bool GetEffectiveForward() const;

    // The 2D window: the bands, then the line in the colours of its kind and state.
    void Draw2D(bool drawRegions, bool drawLine) const;
    // The 3D window: the bands, stitch rows through their print-overlay drawable.
    void DrawRegions3D(glShader* context, int pass) const;
    void RefreshStitchMaterials();
    void CollectStitchRegions(std::vector<IBandRegion*>& regions) const;
    // Every live band, each with its seam-allowance mesh flag cleared.
    void CollectAllRegions(std::vector<IBandRegion*>& regions) const;
    void CollectStitchOverlays(std::vector<MatShape*>& overlays, QStringList& names) const;
    // 1 near the start of a stitch row, 2 near its end, 3 near none.
    int HitTestStitchEnds(const vec2& point, float radius) const;

    // ---- On the draped cloth ------------------------------------------------------------------
    // Every live band follows the cloth as it lies now, for the cloth display mode.
    void FitRegionsToPattern(int displayMode);
    // ---------------------------------------------------------------------------------------

    // ---- Placement on a re-meshed pattern ---------------------------------------------------
    // Every live band placed again on the mesh of the pattern it lies on, with the pattern's
    // triangle search records and grid.
    void MapRegionsToMesh(const std::vector<TriangleBox>& records, const Voxel& grid);
    // ---------------------------------------------------------------------------------------

    // Becomes a copy of source without its bands (its own are released first); dropStyle leaves
    // it without a style. Nothing for none.
    void CopyFrom(const ThickParametricLine* source, bool dropStyle);
    // The band record: the placement when asked, the flags, the kind and the saved style index.
    void Write(FILE* stream, bool withPlacement) const;
    // Reads the record of the file version onto shape (nothing before 228). False when damaged.
    bool Read(FILE* stream, unsigned int fileVersion, Shape2D* onShape, bool withPlacement);
    // Reads a topstitch of a file before version 228, keeping the placement and the flags only.
    bool ReadLegacy(FILE* stream, unsigned int fileVersion, Shape2D* onShape, const QString& basePath);

    // The style the bands are drawn in, or none; the line holds a reference on it.
    TopStitchStyleProperty* style = nullptr;

    ElementVector<IBandRegion*> m_Regions{true};
    ElementVector<IBandRegion*> m_DiscardedRegions{true};
    // Set on the first line of a seam-line (stitch) pair; passed to property bands.
    bool m_FirstOfPair = false;
    bool m_ExtendStart = true;
    bool m_ExtendEnd = true;
    bool m_Flip = false;
    bool m_StyleReversed = false;
    bool m_Curved = false;
    // 0 seam line, 1 hem, 2 seam-allowance line, 3 topstitch, 4 seam line with its allowance,
    // 5 seam-line stitch.
    qint32 m_Kind = 0;
    // False while the line's pattern is deactivated for simulation.
    bool m_Active = true;
    // The line itself is drawn only while shown.
    bool m_Shown = true;

protected:
    // Gives back the line's reference on its style and forgets the style.
    void ReleaseStyleReference();
    // Releases the old style and keeps newStyle with one reference; the bands are left as they are.
    void HoldStyle(TopStitchStyleProperty* newStyle);

private:
    // Takes the source's placement on target's lines at the same indices and normalises the ends,
    // then the kind's name, the source's style and the bands.
    void BecomeBandOf(const ThickParametricLine& source, Shape2D* target, int kind);
    // The name a line of the kind gets ("Stitch_<id>", "Hem_<id>", ...); empty when it keeps its own.
    QString NameForKind(int kind) const;
};

// Loops over lists of thick lines.
// Unselected lines first, so that selected ones lie on top.
void DrawThickLines(const std::vector<ThickParametricLine*>& lines, bool drawRegions, bool drawLine);
// A 32-bit count, then each line's record with its placement.
void WriteThickLineList(const std::vector<ThickParametricLine*>& lines, FILE* stream);
// A count and that many records, each a new topstitch (kind 3, whatever the record says) on shape
// appended to lines, which takes it over. False for a damaged block; the lines read before stay.
bool ReadThickLineList(std::vector<ThickParametricLine*>& lines, FILE* stream, unsigned int fileVersion,
                       Shape2D* shape);
// The same for the topstitch records of files before version 228.
bool ReadLegacyThickLineList(std::vector<ThickParametricLine*>& lines, FILE* stream, unsigned int fileVersion,
                             Shape2D* shape, const QString& basePath);

} // namespace Velira
