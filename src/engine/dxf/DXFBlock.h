#pragma once

#include "engine/dxf/DXFLine.h"
#include "engine/dxf/GradeRuleTable.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

// A notch of a block: its position and its angle in degrees: a POINT's angle, or for a notch
// drawn as a LINE the direction from its first point to the other end (tip), either of which may
// be the end on the outline.
struct DXFNotch
{
    vec2 position;
    float angle = 0.f;
    bool drawnAsLine = false;
    vec2 tip;
};

// Why a block gives no outline to build a piece from.
enum class DXFOutlineProblem
{
    None,
    // Neither a sew line nor a closed cut line.
    NoOutline,
    // Fewer than 3 points, or no corner, remain.
    TooFewPoints,
    // The outline's last point meets one of its other points: it runs back onto itself.
    FoldsOntoItself
};

// A circle of a block: centre and radius.
struct DXFCircle
{
    vec2 centre;
    float radius = 0.f;
};

// An annotation text of a block with its position.
struct DXFAnnotation
{
    QString text;
    vec2 position;
};

// What one DXF BLOCK holds: one pattern piece in one size. The loader fills its texts, its lines by
// AAMA layer, its points and circles; the conversion then assembles and converts the outline and
// turns every other line into an internal line:
//   PrepareLines, then ChooseOutline, then ConvertOutline when an outline was chosen, then
//   CollectInternalLines into the converted lines when the outline converted, else into the
//   fallback lines.
// Lengths are in block units (file units times the import scale). A plain value, copied whole.
class DXFBlock
{
public:
    // ---- First stage: outline assembly --------------------------------------------------------------
    // Joins the sew lines, then the cut lines, end to end; closes the longest of each list when none is
    // closed; marks the points the file lists as curve points.
    void PrepareLines();
    // The outline between the longest sew line and the longest closed cut line (the sew line when
    // preferSewLine and both exist); false when there is neither or the chosen line has under 2
    // points. The chosen line leaves its list; the other stays there.
    bool ChooseOutline(bool preferSewLine);
    // The lines of a list joined end to end by a walk round the list; lines that join nothing stay
    // as they were, their point kinds made corners.
    void JoinLines(std::vector<DXFLine>& lines);
    // When no line of the list is closed, the one with the greatest perimeter is (the later one on
    // equal perimeters).
    static void CloseLongestLine(std::vector<DXFLine>& lines);
    // Every point but each line's first that coincides with one of the curve points becomes a curve
    // point.
    static void MarkCurvePoints(std::vector<DXFLine>& lines, const std::vector<vec2>& curvePoints);
    // Every point that coincides with one of the turn points becomes a turn point, a curve point too.
    static void MarkTurnPoints(std::vector<DXFLine>& lines, const std::vector<vec2>& turnPoints);

    // ---- Second stage: conversion -------------------------------------------------------------------
    // Tests the chosen outline, classifies its points and splits spikes and doubled-back stretches
    // off it as internal lines; the outline copy keeps the result. False when the outline is not
    // usable: under 3 points, no corner, or its last point meeting another point.
    bool ConvertOutline();
    // Copies the sew lines, cut lines, internal lines, cut-outs and other lines (and the grain lines
    // when asked) into target, adds a closed line per circle, and classifies each of them as an open
    // line (one whose ends lie within 0.55 becomes closed). Every list but the cut-outs is emptied.
    void CollectInternalLines(std::vector<DXFLine>& target, bool includeGrainLines);
    // Splits off the stretches where the line runs out and back to where it was (spikes, doubling
    // back) into new internal lines, and removes them from points and kinds.
    void SplitOffBacktracks(std::vector<vec2>& points, std::vector<quint32>& kinds);

    // ---- Grading ------------------------------------------------------------------------------------
    // Grades the outline, the converted lines and the fallback lines by the table through the block's
    // grade points.
    void ApplyGradeRules(const GradeRuleTable& table);

    // ---- Filled by the loader ------------------------------------------------------------------------
    QString blockName;
    QString pieceName;
    QString category;
    QString sizeName;
    QString material;
    qint32 quantity = 0;
    std::vector<DXFAnnotation> annotations;
    // The first text of the annotation layer 15 that names no piece information.
    QString annotationLayerName;
    // Lines of layers without a list of their own (0 and 7 among them).
    std::vector<DXFLine> otherLines;
    std::vector<DXFLine> cutLines;      // layer 1
    std::vector<DXFLine> grainLines;    // LINE entities on layer 7, as 2-point lines of layer 8
    std::vector<DXFLine> internalLines; // layer 8, the other LINE entities, and split-off stretches
    std::vector<DXFLine> cutOuts;       // layer 11
    std::vector<DXFLine> sewLines;      // layer 14
    std::vector<DXFLine> layer84Lines;  // held; the conversion does not read these four
    std::vector<DXFLine> layer85Lines;
    std::vector<DXFLine> layer86Lines;
    std::vector<DXFLine> layer87Lines;
    std::vector<DXFNotch> notches;
    std::vector<vec2> drillHoles;
    std::vector<DXFCircle> circles;
    // The curve points (layer 3) read after a line of each kind.
    std::vector<vec2> cutLineCurvePoints;
    std::vector<vec2> internalLineCurvePoints;
    std::vector<vec2> cutOutCurvePoints;
    std::vector<vec2> sewLineCurvePoints; // also after layer-84 lines
    // The turn points (layer 2) read after a line of each kind, in the same way.
    std::vector<vec2> cutLineTurnPoints;
    std::vector<vec2> internalLineTurnPoints;
    std::vector<vec2> cutOutTurnPoints;
    std::vector<vec2> sewLineTurnPoints;
    std::vector<GradePoint> gradePoints;
    // Degrees counter-clockwise from +Y to the last grain line's direction.
    float grainAngle = 0.f;
    // Where the ENTITIES section's INSERT placed the block, and its rotation in degrees.
    vec2 insertPosition;
    vec2 insertPositionCopy;
    float rotation = 0.f;

    // ---- Written by the conversion ---------------------------------------------------------------
    // Why the block has no converted outline; None when it has one.
    DXFOutlineProblem outlineProblem = DXFOutlineProblem::None;
    DXFLine outline;
    // The converted outline, kept apart when the conversion succeeds.
    DXFLine outlineCopy;
    // The internal lines of a block whose outline converted, and of one whose outline did not.
    std::vector<DXFLine> convertedLines;
    std::vector<DXFLine> fallbackLines;
};

// Joins B to A where their ends meet (within 0.1). Both pairs of ends meeting close the loop: the
// closed line goes to joined and B is consumed (consumedB). One pair meeting moves A's points in front
// of B's (reversed as the ends require) and empties A; B goes on. False when no ends meet (only B's
// last meeting A's first is not joined).
bool JoinTwoLines(std::vector<DXFLine>& joined, DXFLine& a, DXFLine& b, qint32 layer, qint32 attribute,
                  bool& consumedB);

} // namespace Velira
