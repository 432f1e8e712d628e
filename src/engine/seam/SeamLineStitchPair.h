#pragma once

#include "engine/core/Element.h"
#include "engine/seam/SeamLineStitch.h"

#include <QtCore/QtGlobal>
#include <memory>
#include <utility>
#include <vector>

namespace Velira {

class SeamLine;
class SeamLinePair;
class SeamLinePairList;
class TopStitchStyleProperty;

// A topstitch style drawn along a seam over a fraction range of it: one stitch line along each of
// the seam-line pair's two seam lines. The side mode says which line shows the style; the other
// keeps a reference on it without stitches.
//
// Ownership: the stitch pair owns its two lines; the seam-line pair it lies on is borrowed.
class SeamLineStitchPair : public Element
{
public:
    SeamLineStitchPair();
    // A copy of source on owner (the owner stays the given pair): the source's lines placed on the
    // same shapes and sharing its style; with rebuild both lines' band regions are rebuilt.
    SeamLineStitchPair(SeamLinePair* owner, const SeamLineStitchPair* source, bool rebuild);
    SeamLineStitchPair(const SeamLineStitchPair&) = delete;
    SeamLineStitchPair& operator=(const SeamLineStitchPair&) = delete;
    ~SeamLineStitchPair() override;

    // Type 54, named "SeamLine_Stitch_<id>", the whole seam, all flags off, side mode 0, no lines
    // and no owner.
    void SetDefaults();
    // Makes each missing line.
    void EnsureLines();
    // Becomes a copy of source (its owner, lines, range, flags and side mode); no source destroys
    // both lines and forgets the owner.
    void CopyFrom(const SeamLineStitchPair* source);
    // Lies on pair, each line exactly along its seam line.
    void PlaceOnSeam(SeamLinePair* pair);
    // Lies on pair from fraction a to b of the seam (either order); keep leaves the band regions
    // as they are. Nothing without the pair or a shape of either seam line.
    void SetRange(SeamLinePair* pair, float a, float b, bool keep);
    // Both lines refer to style (nothing for none), then the style is shared by the side mode.
    void SetStitchProperty(TopStitchStyleProperty* style, bool buildNow);
    // The line of the side mode shows the style, the other carries it without stitches (both show
    // it in mode 2); without a style the lines' bands are retired.
    void ShareStitchProperty(bool buildNow);
    // Rebuilds the band regions of both lines.
    void UpdateRegions();
    void DrawLines(bool drawRegions, bool drawLine) const;
    // Either line is selected.
    bool IsSelected() const override;
    // Selecting the stitch selects both its lines whole, deselecting it both lines: what reports the
    // stitch selected is its lines, so that a selection of stitches made by their pair (a page's
    // "Select All with Same Property", the context menu's pick) is one the garment reports and draws.
    void Select() override;
    void Deselect() override;
    // Both lines lie on shapes that are neither pieces nor holes.
    bool IsOnInternalShapes() const;
    // The style the lines refer to: the first line's, else the second's.
    TopStitchStyleProperty* GetStyle() const;

    // ---- The page's check boxes: both lines' flags, mirrored in the pair ---------------------
    bool GetExtendStart() { return ReadBothFlags(&ThickParametricLine::m_ExtendStart, extendStart); }
    void SetExtendStart(bool value) { WriteBothFlags(&ThickParametricLine::m_ExtendStart, extendStart, value); }
    bool GetExtendEnd() { return ReadBothFlags(&ThickParametricLine::m_ExtendEnd, extendEnd); }
    void SetExtendEnd(bool value) { WriteBothFlags(&ThickParametricLine::m_ExtendEnd, extendEnd, value); }
    bool GetFlip() { return ReadBothFlags(&ThickParametricLine::m_Flip, flip); }
    void SetFlip(bool value) { WriteBothFlags(&ThickParametricLine::m_Flip, flip, value); }
    void SetCurved(bool value);
    // Changes the side mode and shares the style again.
    void SetSideMode(qint32 value);
    // ---------------------------------------------------------------------------------------

    // The record inside a seam-line pair record; lines are read on the owner's seam lines' shapes.
    void Write(FILE* stream) const;
    bool Read(FILE* stream, unsigned int fileVersion);

    float startFraction = 0.f;
    float endFraction = 1.f;
    bool extendStart = false;
    bool extendEnd = false;
    bool flip = false;
    // The record's spare byte when it holds something other than the side; 0 otherwise.
    unsigned char reserved = 0;
    bool curved = false;
    // 0 the first seam line shows the stitch, 1 the second, 2 both.
    qint32 sideMode = 0;
    static constexpr qint32 kLastSideMode = 2;
    SeamLinePair* owner = nullptr;
    std::unique_ptr<SeamLineStitch> lines[2];

private:
    // Both lines exist; a missing one is a failed consistency check.
    bool HasBothLines() const;
    // Both lines' flag (false without both lines), mirrored in the pair; and setting it on both.
    bool ReadBothFlags(bool ThickParametricLine::*flag, bool& mirror);
    void WriteBothFlags(bool ThickParametricLine::*flag, bool& mirror, bool value);
    // The seam line of the owner on the side (0 first, 1 second).
    SeamLine* SeamLineOf(int side) const;
};

// Every stitch line of the pairs' stitches with the stitch it belongs to, pair by pair and stitch by
// stitch; missing pairs, stitches and lines are left out.
std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>> CollectSeamLineStitches(const SeamLinePairList& pairs);

} // namespace Velira
