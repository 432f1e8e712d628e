#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/scene/shape/ICopyVertexBufferHandler.h"
#include "engine/seam/ISeamSolver.h"
#include "engine/seam/SeamLineStitchPairList.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class Camera;
class Texture;
class Transformer;
class VertexBuffers;

// Two seam lines sewn together. Pairs are shared: the library owns them, and garment item sets,
// editors and undo records hold a reference on each pair they keep.
class SeamLinePair : public Element, public ICopyVertexBufferHandler
{
public:
    SeamLinePair()
    {
        type = ElementType::SeamLinePair;
        SetDefaults();
        ApplySeamAllowanceSides();
    }

    // ---- Copies onto duplicated patterns ----------------------------------------------------------
    // Both lines copied onto the copies of their shapes in newPatterns (the shape at a line's
    // pattern's index in oldPatterns), without their styles, in their colours; the ten property
    // fields copied; then the default seam allowance on the chosen sides.
    SeamLinePair(const SeamLinePair& source, const PatternList& oldPatterns, const PatternList& newPatterns);
    // The same with two parallel shape lists, which must be non-empty and of one length (else the
    // pair keeps reset lines).
    SeamLinePair(const SeamLinePair& source, const std::vector<Shape2D*>& oldShapes,
                 const std::vector<Shape2D*>& newShapes);
    // The fields the property page edits: show, option flag, hidden, user seam, seam-allowance
    // sides, activate, fold value, bending scale, stitch side and sewing line type.
    void CopyProperties(const SeamLinePair& source);
    // ---------------------------------------------------------------------------------------------

    // ---- Pairs made from two seam lines --------------------------------------------------------
    // Holds copies of both seam lines (without their styles: a seam line's band is its seam
    // allowance) sewn in the kind. The pair's defaults and stitches come with the seam-line pair's
    // own operations.
    SeamLinePair(const SeamLine& firstLine, const SeamLine& secondLine, qint32 kind)
    {
        type = ElementType::SeamLinePair;
        SetDefaults();
        first.CopyFrom(&firstLine, false);
        second.CopyFrom(&secondLine, false);
        sewingKind = kind;
        // A seam the user sews gets the default seam allowance on its chosen sides at once.
        if (kind != 0)
            ApplySeamAllowanceSides();
    }

    SeamLine first;
    SeamLine second;
    qint32 sewingKind = 0;

public:
    // ---- Taking part in the cloth -------------------------------------------------------------
    // The seam takes part in building the cloth (the page's "Activate").
    bool activate = true;
    // ---------------------------------------------------------------------------------------

public:
    // ---- The sewing definition: switches, fold and the solver's bending entries ----------------
    // Shown in the 2D window (the page's "Show"); picking skips hidden pairs.
    bool show = true;
    // Stored with the pair; nothing depends on it.
    bool optionFlag = false;
    // Set by the editor's show/hide seam command; not stored.
    bool hidden = false;
    // False for the pairs the system makes itself (pipings): never drawn, selected or picked.
    bool userSeam = true;
    // Which lines get the default seam allowance: 0 none, 1 first, 2 second, 3 both.
    qint32 seamAllowanceSides = 3;
    // The fold angle a (0..360 degrees, 180 flat) as sin((a - 180) / 360 x pi), in -1..1.
    float foldValue = 0.f;
    // Scale of the bending stiffness across the seam.
    float bendingScale = 1.f;
    // Side mode of a seam-line stitch made from an old file: 0 first, 1 second, 2 both.
    qint32 stitchSide = 0;
    // True switches the fold off on a boundary seam.
    bool sewingLineType = false;

    // The first of the solver's bending entries of this seam and their number; negative and 0 when
    // there are none.
    qint32 firstSolverEntry = -1;
    quint32 solverEntryCount = 0;
    // Sewn in the current simulation.
    bool engaged = false;
    // The fold has been settled by the simulation's folding steps; cleared when it must settle
    // again (the pieces were placed anew).
    bool foldSettled = false;
    // Solver elements of the seam, rebased by the cloth controller when it rebuilds.
    std::vector<qint32> solverElementIndices;
    // Overlaps another seam or its lines cannot be matched: never valid.
    bool rejected = false;

    // ---- Welding by the cloth controller --------------------------------------------------------
    // Never welded into one cloth, even when merged: the seam springs keep its sides together.
    bool noMerge = false;
    // ---------------------------------------------------------------------------------------

    // Type code, name "SeamLinePair_<id>", the defaults above, both lines reset.
    void SetDefaults();
    // Both lines lie on pattern outlines, or both on internal shapes that are holes.
    bool IsBoundarySeam() const;
    // Not a fold seam (a boundary seam whose sewing line type is off).
    bool HasNoFold() const;
    // Not rejected, both lines valid and not overlapping each other, and with checkRatio the longer
    // line at most 30 times the shorter.
    bool IsValidPair(bool allow, bool checkRatio) const;
    // Stores the fold value and writes it to the seam's bending entries when the seam is sewn,
    // active, a fold seam and the simulation is built.
    void SetFoldValue(float value);
    // Writes the fold strength to the seam's bending entries when the seam is sewn and the
    // simulation is built.
    void ApplyFoldStrength(ISeamSolver* solver);
    // Takes part in the simulation or not; a built simulation is discarded to be rebuilt.
    void SetActivate(bool value);
    // Gives the library's default seam allowance (ISeamAllowanceLibrary) to the lines that
    // seamAllowanceSides names and releases the others; without a default it releases both.
    void ApplySeamAllowanceSides();
    // Both lines give back their style and seam allowance and drop their bands.
    void ReleaseSeamAllowances();
    // Sets the fold value to +1 or -1 by the way the draped pieces bend across the seam: one vote
    // per seam segment, ties +1. Nothing unless a boundary seam with two mesh points on each line.
    void DetectFoldDirection();

    // ---- Fold geometry on the draped meshes (SeamLinePairFold.cpp) -------------------------------
    // Side 0 is the first line, 1 the second; segment i of a side runs from its mesh point i to i + 1.
    // The triangle of the side's pattern holding both ends of segment i; -1 without a pattern.
    qint32 FindSeamTriangle(int side, qint32 segment) const;
    // The angle between the two pieces across segment i, 0..2 pi; pi when flat or out of range.
    float GetSeamFoldAngle(qint32 segment) const;
    // Turns the off-seam vertex of the other side's seam triangle at segment i about the seam edge
    // so that the fold angle there becomes target (radians). A vertex on the seam is never moved.
    void RotateToFoldAngle(int side, qint32 segment, float target);
    // A boundary seam between two patterns, made by the user, whose corresponding mesh points lie at
    // most 3 mm apart in 3D.
    bool IsSeamClosed() const;
    // The first seam triangles of the two sides run along the seam the same way (closed seams only).
    bool SameWindingAtSeam() const;
    // ---------------------------------------------------------------------------------------------

    // The page's fold angle (degrees) and fold value.
    static float FoldValueFromAngle(int degrees);
    static int FoldAngleFromValue(float value);
    // The page's fold strength (0..100) and bending scale.
    static float BendingScaleFromStrength(int strength) { return float(strength) / 5.f; }
    static int FoldStrengthFromScale(float scale) { return int(scale * 5.f); }

    // ---- The values the property page binds ---------------------------------------------------
    // Fold strength 0..100 (the bending scale times 5, cut toward zero); a new strength is also
    // written into the solver's bending entries of a sewn fold seam.
    int GetFoldStrength() const { return FoldStrengthFromScale(bendingScale); }
    void SetFoldStrength(int strength);
    // Fold angle 0..360 degrees, 180 flat.
    int GetFoldAngle() const { return FoldAngleFromValue(foldValue); }
    void SetFoldAngle(int degrees) { SetFoldValue(FoldValueFromAngle(degrees)); }
    // Item 1 folds, item 0 does not; a pair that cannot fold always reads 0. The rebuild of the
    // cloth comes from the edit's synchronisation level, not from the setter.
    int GetSewingLineType() const { return IsBoundarySeam() && !sewingLineType ? 1 : 0; }
    void SetSewingLineType(int item) { sewingLineType = item == 0; }
    bool CanFold() const { return IsBoundarySeam(); }
    // The combo shows icons only: two empty texts and their two icons' resource paths.
    static QStringList GetSewingLineTypeNames();
    static QStringList GetSewingLineTypeIconPaths();
    bool IsShown() const { return show; }
    void SetShown(bool shown) { show = shown; }
    bool IsActive() const { return activate; }
    void SetActive(bool active) { SetActivate(active); }
    // ---------------------------------------------------------------------------------------------

    // A pair the system made cannot be selected; selecting marks both lines.
    void Select() override;
    // Also deselects both lines.
    void Deselect() override;
    // Either line is in its selected state (the element's own flag is not consulted).
    bool IsSelected() const override;
    // ---------------------------------------------------------------------------------------------

    // ---- Seam-line stitches ---------------------------------------------------------------------
    // Deletes the stitch pairs the pair made itself and forgets the others.
    ~SeamLinePair() override;
    // The working list of the stitches along the seam (not owning).
    SeamLineStitchPairList stitches;
    // The stitch pairs the pair made when it was read or copied; deleted with the pair.
    SeamLineStitchPairList ownedStitches{true};
    // A copy of each of the source's stitch pairs on this pair, owned by it.
    void CopyStitchesFrom(const SeamLinePair& source);
    // Places every stitch pair again from its fractions and rebuilds its lines' band regions.
    void RebuildStitches();
    // When a line of a stitch pair is selected: appends this pair to affected and a copy of the
    // stitch list to removed, then takes every selected stitch pair out of the list (not deleted).
    void DeleteSelectedStitches(std::vector<SeamLinePair*>& affected, std::vector<SeamLineStitchPairList>& removed);
    bool HasSelectedStitch() const;
    qint32 pickCode = 0;
    Shape2D* pickShape = nullptr;
    ThickParametricLine* pickLine = nullptr;
    // ---------------------------------------------------------------------------------------------

    // ---- The pair record of garment files and the metadata export ------------------------------
    // The binary record of the current version.
    void Write(FILE* stream) const;
    // A record of the file version (text below 50); seam lines are resolved on root's patterns
    // from baseIndex. False for a damaged record.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex, const QString& fileName);
    // <SeamLinePair FoldAngle=".." BKScale=".."> with the two seam lines' elements.
    void WriteXml(QXmlStreamWriter& writer, const SeamLine::WeldedVertexMap& welded,
                  const SeamLine::VertexOffsetMap& offsets, bool useOffsets) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing: the 2D window and the ribbon along the sewn seam on the cloth ----------------
    // New ribbon arrays for the first line's mesh points (none for fewer than two) and a new
    // vertex-buffer set when the option is on.
    void AllocateRenderArrays();
    // The ribbon vertices from the draped mesh: 1 mm to either side of the seam, 0.5 mm above the
    // cloth along its normals.
    void UpdateRibbon();
    void DrawRibbon(const Texture* texture);
    // The pair in the 2D window: its connectors, then both lines of unlocked shapes; mode 3
    // compares the two lengths and draws lines of about the same length as mode 0.
    void Draw2D(int mode, int state, bool forceConnectors, const Camera* camera);
    // Two dashed lines joining the corresponding ends of the two lines (only when forced,
    // highlighted or selected).
    void DrawConnectors(int mode, bool force) const;
    // The mode Draw2D draws in.
    int GetDrawMode(int mode) const;
    // The colour of the connectors in the mode.
    vec3 GetConnectorColour(int mode) const;
    // Ribbon vertices (2n x 3), texture coordinates (2n x 2) and indices (2n).
    std::vector<float> ribbonPositions;
    std::vector<float> ribbonTexCoords;
    std::vector<quint32> ribbonIndices;
    // The vertex-buffer set with the position and texture-coordinate buffers it points at.
    struct RibbonBuffers;
    struct RibbonBuffersDeleter
    {
        void operator()(RibbonBuffers* buffers) const;
    };
    std::unique_ptr<RibbonBuffers, RibbonBuffersDeleter> ribbonBuffers;

    // (The drawables' rendering interface names its name accessors like Element's, so the pair
    // keeps these operations as its own.)
    void DrawElements(unsigned int kind, int first, int count, const unsigned int* indices);
    void CreateVertexBuffers();
    void ReleaseVertexBuffers();
    bool UsesVertexBuffers() const { return ribbonBuffers != nullptr; }
    // Marks the position, texture-coordinate and index buffers for upload.
    void MarkRibbonForUpload();
    void CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data) override;
    void CopyNormals(int bytesPerComponent, int first, int count, const float* data) override;
    void CopyColors(int components, int bytesPerComponent, int first, int count, const void* data) override;
    void CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data) override;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
