#pragma once

#include "engine/core/Element.h"
#include "engine/pattern/line/ParametricLineGroup.h"

#include <cstdio>
#include <vector>

namespace Velira {

class Pattern;
class PipingPattern;
class SeamLinePair;
class Transformer;

// A piping along garment lines: one of the cloth items of a garment. It follows its chain of
// pattern lines (the group) and is simulated by a strip of cloth sewn on by its seam-line pairs;
// the strip lies in the garment's piece list and the pairs in its seam-line pair list.
class Piping : public ParametricLineGroup, public Element
{
public:
    // True when the piping is hidden. Hiding takes the strip out of the 3D window only; the
    // simulation keeps it.
    bool IsHidden() const { return hidden; }
    void SetHidden(bool value);
    // The mesh spacing of the strip, mm; the strip takes it as its particle distance.
    float GetParticleDistance() const { return particleDistance; }
    void SetParticleDistance(float value);
    // The tube's diameter, mm: the strip's circumference and its 2D y scale follow (a 3 mm piping
    // has scale 1).
    float GetWidth() const { return width; }
    void SetWidth(float value);

    // ---- The record of the garment file ----------------------------------------------------------
    // The line count and the lines, the strip's position in patterns, the pair count and each
    // pair's position in pairs, the particle distance, the width and the name. The pieces must be
    // numbered (their patternIndex) as patterns lists them.
    void Write(FILE* stream, const std::vector<Pattern*>& patterns, const std::vector<SeamLinePair*>& pairs) const;
    // Reads the record of the file version (nothing below 235; the name from 248): the lines onto
    // the pieces at patternBase plus their stored position among root's children, the strip and the
    // pairs from patterns and pairs at patternBase and pairBase plus the stored positions. False
    // when the record is damaged: a strip position that names no piping strip, a pair position
    // outside the list, or a line that does not fit the garment.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, const std::vector<Pattern*>& patterns,
              int patternBase, const std::vector<SeamLinePair*>& pairs, int pairBase);
    // ---------------------------------------------------------------------------------------------

    // The path in the 2D window, nothing while hidden: wide translucent cyan under the thin blue
    // path while selected, the thin blue path alone otherwise.
    void Draw2D() const;

    // The strip of cloth generated for the piping (not owned here); none before it is generated.
    PipingPattern* pipingPattern = nullptr;
    // The pairs that sew the strip on (not owned here).
    std::vector<SeamLinePair*> seamLinePairs;
    // Diameter of the tube, mm.
    float width = 3.f;
    // Mesh spacing of the strip around the tube, mm.
    float particleDistance = 1.5f;
    // Cleared by a new width or particle distance: the tube is generated again around the lines
    // when the piping is next placed in the simulation.
    bool placed = false;

protected:
    bool hidden = false;
};

} // namespace Velira
