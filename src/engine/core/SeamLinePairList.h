#pragma once

#include "engine/core/ElementVector.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class Camera;
class SeamLinePair;
class SeamLine;
class Line;
class Shape2D;
class PatternList;
class Transformer;
class Segment;
struct vec2;

// The sewing of a garment. The pairs are owned elsewhere: the list never owns them, whatever it is
// given, and never deletes them (not even through Clear(true)). The fields after the vector are working fields of the
// seam-line operations, copied and swapped together with the list.
class SeamLinePairList : public ElementVector<SeamLinePair*>
{
public:
    explicit SeamLinePairList(bool /*owningElements*/ = false) : ElementVector<SeamLinePair*>(NeverOwning{}) {}
    SeamLinePairList(const SeamLinePairList&) = default;
    SeamLinePairList& operator=(const SeamLinePairList&) = default;
    ~SeamLinePairList() override
    {
        // Forget the pairs first so that even a list whose flag was set deletes none of them.
        this->clear();
    }

    SeamLinePair* pickedPair = nullptr;
    SeamLine* pickedLine = nullptr;
    bool loaded = false;
    qint32 pickCode = 0;

    // ---- Tests and queries of the seam tools over the list --------------------------------------
    // Defined with the seam-line pairs (seam module); callers link that module.
    // False for an empty list; otherwise whether every pair is valid (IsValidPair(false, ratio)).
    bool AreAllValid(bool ratio) const;
    // Whether line overlaps either seam line of any pair except the last of the list.
    bool OverlapsLine(const SeamLine& line) const;
    // The first pair (the last skipped with skipLast) whose second line is valid and lies on shape:
    // writes that line's direction and gives true.
    bool FindSecondLineOnShape(const Shape2D* shape, bool& forward, bool skipLast) const;
    // Unhighlights every pair, then highlights each shown pair one of whose lines lies on shape and
    // is hit at point (outline position x, radius).
    void HighlightAt(const Shape2D* shape, const vec2& point, float x, float radius);
    // Appends every pair both of whose patterns are in patterns (with selectedOnly: one of the two
    // selected).
    void CollectPairsBetween(const PatternList& patterns, SeamLinePairList& out, bool selectedOnly) const;
    // Whether a seam line of a pair (the last skipped with skipLast) covers line of shape.
    bool UsesLine(const Shape2D* shape, const Line* line, bool skipLast) const;
    // Whether a line of any pair carries the too-short mark.
    bool HasShortPiece() const;
    // Whether a line of any pair carries the overlap mark of one-to-many free sewing.
    bool HasMarkedSeamLine() const;
    // Clears the chosen mark of every line of every pair except keep.
    void ClearChosenMarks(const SeamLine* keep);
    // Clears out, then appends every line of every shown user seam whose two ends lie in the box
    // with the given opposite corners (borders included); true when anything was appended.
    bool CollectSeamLinesInRect(const vec2& corner, const vec2& oppositeCorner, std::vector<SeamLine*>& out) const;

    // ---- One-to-many sewing, picking and snapping -----------------------------------------------
    // Cuts line into pieces in proportion to the lengths of the pairs' second lines (the last pair
    // left out with leaveLast) and makes them the pairs' first lines. Inner cut points snap, within
    // snapDistance millimetres, to the ends of line and of allPairs' lines on line's shape; a piece
    // shorter than snapDistance marks both lines of its pair too short. Nothing for fewer than two
    // pairs.
    void DistributeSeamLine(const SeamLinePairList& allPairs, const SeamLine& line, bool leaveLast, float snapDistance);
    // Picks the user-seam line under the cursor (shown pairs only): a single candidate directly, the
    // line chosen before when it is among several, else through the registered chooser's menu at
    // the screen position. Sets pickedPair, pickedLine and pickCode; false when nothing was picked.
    bool PickSeamLine(const Shape2D* shape, const vec2& point, float x, float radius, float screenX, float screenY);
    // Snaps the ends of every line, in list order, to the outline's line ends and to the ends of
    // the earlier lines on the same shape.
    void SnapSeamLineEnds(float snapDistance);
    // Snaps line's ends to the outline's line ends, the ends of the list's other lines on its shape
    // and its own other end.
    void SnapSeamLine(SeamLine& line, float snapDistance) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing in the 2D window ---------------------------------------------------------------
    // Each shown pair, in list order, draws itself with the arguments (the 2D editor passes mode 3
    // while one of its display options is on, else 0). Defined with the seam-line pairs.
    void Draw2D(int mode, int option, bool flag, const Camera* camera) const;

    // ---- The seam block of garment files --------------------------------------------------------
    // Defined with the seam-line pairs (seam module). The pair count, then each pair's record.
    void Write(FILE* stream) const;
    // Reads the block of the file version (text below 50) into the list; each pair read goes to the
    // library's store of seam-line pairs, which owns it. Sets loaded after a binary block. False for
    // a damaged block or without a library to keep the pairs; the pairs read before stay.
    bool Read(FILE* stream, unsigned int fileVersion, Transformer* root, int baseIndex, const QString& fileName);
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
