#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/ParametricLineGroup.h"

#include "engine/scene/graph/PLIndex.h"

#include <cstdio>
#include <vector>

namespace Velira {

class Camera;
class IPatternClothLink;
class MatMesh;
class MergedGraph;
class MergedGraphPath;
class Pattern;
class PatternList;
class PipingPattern;
class SeamLinePair;
class SeamLinePairList;
class Transformer;

// centre + radius (cos(2 pi t) v + sin(2 pi t) (axis x v)): v turned about axis by the fraction t of
// a turn (right-hand rule), for v and axis unit vectors at right angles.
vec3 CirclePointAroundAxis(float t, float radius, const vec3& v, const vec3& axis, const vec3& centre);

// A piping along garment lines: one of the cloth items of a garment. It follows its chain of
// pattern lines (the group) and is simulated by a strip of cloth sewn on by its seam-line pairs;
// the strip lies in the garment's piece list and the pairs in its seam-line pair list.
class Piping : public ParametricLineGroup, public Element
{
public:
    // A piping of no lines with the defaults: 3 mm wide, strips meshed every 1.5 mm, shown.
    Piping();
    // Gives back the piping's references on its strip and its pairs (the strip leaves the scene
    // tree first); the library deletes what nobody else holds.
    ~Piping() override;
    Piping(const Piping&) = delete;
    Piping& operator=(const Piping&) = delete;
    void InitializeDefaults();

    // The piping holds a counted reference on its strip and on each of its pairs: SetStrip gives
    // back the one on the strip it had (without purging) and takes one on the new strip (none
    // clears it); AddSeamLinePair takes one on the pair it appends.
    void SetStrip(PipingPattern* strip);
    void AddSeamLinePair(SeamLinePair* pair);

    // Selecting a piping never selects its strip; deselecting it deselects the strip too.
    void Select() override;
    void Deselect() override;
    // The strip's drawable mesh; none without a strip.
    MatMesh* GetMatMesh(int side) override;

    // True when the piping is hidden.
    bool IsHidden() const { return hidden; }
    // The strip is hidden or shown in 3D with the piping.
    void SetHidden(bool value);
    // The mesh spacing of the strip, mm.
    float GetParticleDistance() const { return particleDistance; }
    // The tube's diameter, mm.
    float GetWidth() const { return width; }
    // The page's setters; each needs the strip and leaves the piping to be placed again. A new width
    // makes the strip pi times as wide (its y scale width / 3: strips are made 3 mm wide).
    void SetWidth(float value);
    void SetParticleDistance(float value);

    // ---- Making the strip and sewing it on ----------------------------------------------------------
    // Makes the strip of a piping that has lines and no strip or pairs yet (the group's length by pi
    // times the width) and puts it into the garment's pieces under editorNode. With the simulated
    // pieces (clothPatterns, when the scene has a cloth) the strip is wrapped around the path and
    // sewn on by pairs added to the garment's pairs. False, making nothing, for a piping that has a
    // strip or pairs already or no lines.
    bool Generate(std::vector<Pattern*>& garmentPatterns, Transformer* editorNode, SeamLinePairList& garmentPairs,
                  const std::vector<Pattern*>* clothPatterns);
    // Sews both long sides of the strip onto each line of the path in turn (their ends snapped to the
    // ends of the seam lines already on that piece) and, for a closed path, the strip's two ends onto
    // each other. The pairs are no user seams and go into the garment's pairs and the piping's.
    void CreateSeamLinePairs(SeamLinePairList& garmentPairs);
    // Every strip vertex to its place on the tube of the piping's width lying on the garment along the
    // path; nothing while the strip has no mesh. The cloth's seam vertex links must exist.
    void WrapAroundPath(const std::vector<Pattern*>& clothPatterns);
    // The 3D place of the strip vertex at 2D position at (strip coordinates), and the tube's centre
    // there; flip turns the way round the tube (for lines running forward along their outline).
    vec3 ComputeTubePoint(const std::vector<Pattern*>& clothPatterns, const vec2& at, bool flip, vec3& centre) const;
    // Brings the strip into the cloth's simulation, once every piece under the path is simulated
    // there: a piping not placed yet is wrapped around its path again (and its seams count as
    // settled); then, while the solver runs and the active strip is one of its pieces, the strip's
    // vertices replace the solver's, at rest.
    void PlaceInSimulation(IPatternClothLink& cloth);
    // -----------------------------------------------------------------------------------------------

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

    // ---- Editing the path in the 3D window ------------------------------------------------------
    // How the 3D tools draw a piping: line colours and widths, end point colours and sizes, each
    // basic, under the pointer and selected.
    struct DrawStyle
    {
        vec4 basicLine, mouseOverLine, selectingLine;
        float basicLineWidth = 1.f, mouseOverLineWidth = 2.f, selectingLineWidth = 2.f;
        vec4 basicPoint, mouseOverPoint, selectingPoint;
        float basicPointSize = 4.f, mouseOverPointSize = 8.f, selectingPointSize = 4.f;
    };
    // The appearance preferences' piping style, with the program's defaults for unset entries.
    static DrawStyle AppearanceStyle();
    // The path over the cloth (when drawLines) and its two end points one unit towards the viewer;
    // state is what the pointer holds (the piping's pickState or a tool's hover state).
    void Draw3D(const DrawStyle& style, qint32 state, bool drawLines) const;
    void Draw3DDefault(qint32 state, bool drawLines) const { Draw3D(AppearanceStyle(), state, drawLines); }
    // The start of the first line and the end of the last on the cloth; untouched without lines.
    void GetEndPoints3D(vec3& start, vec3& end) const;
    // Which part a pointer (window pixels, y down) is on: 1 within 6 pixels of the start, 2 of the
    // end (the one nearer to the eye when both, the start on a tie), 3 elsewhere; 0 without camera.
    qint32 PickEnd(const Camera* camera, const vec2& pointer) const;
    // The distance in pixels from a pointer (window pixels, y down) to the piping's course over the
    // cloth as the camera shows it; the largest float without camera or course.
    float ScreenDistance(const Camera* camera, const vec2& pointer) const;
    // Selects the piping (without resetting what it holds) and stores PickEnd as its pick state.
    void SelectAndPickEnd(const Camera* camera, const vec2& pointer);
    // The merged-graph keys of the two ends: (position of the end's piece in clothPatterns, the
    // nearest mesh vertex of its line). Untouched without lines.
    void GetEndNodeKeys(const std::vector<Pattern*>& clothPatterns, PLIndex& start, PLIndex& end) const;
    // The whole edges of graph the piping runs over, in order. False, after telling the user, when
    // its lines cannot be followed on the mesh (the caller deletes it); true with an empty path
    // without a usable graph or lines.
    bool ToMergedGraphPath(MergedGraph* graph, const std::vector<Pattern*>& clothPatterns, MergedGraphPath& path) const;
    // ---------------------------------------------------------------------------------------------

    // The strip of cloth generated for the piping, counted (SetStrip); none before it is generated.
    // The library owns it.
    PipingPattern* pipingPattern = nullptr;
    // The pairs that sew the strip on, each counted (AddSeamLinePair); the library owns them.
    std::vector<SeamLinePair*> seamLinePairs;
    // Diameter of the tube, mm.
    float width = 3.f;
    // Mesh spacing of the strip around the tube, mm.
    float particleDistance = 1.5f;
    // What the pointer holds of the piping: 0 nothing, 1 its start, 2 its end, 3 its body.
    qint32 pickState = 0;
    // The strip's 3D shape was computed and its pairs armed for the simulation.
    bool placed = false;
    // The kind of strip made for the piping.
    qint32 kind = 0;

protected:
    bool hidden = false;
};

} // namespace Velira
