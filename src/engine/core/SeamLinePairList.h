#pragma once

#include "engine/core/ElementVector.h"

#include <QtCore/QtGlobal>

namespace Velira {

class SeamLinePair;
class SeamLine;
class Shape2D;
class PatternList;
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
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
