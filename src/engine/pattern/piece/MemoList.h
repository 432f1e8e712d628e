#pragma once

#include "engine/pattern/line/Memo.h"
#include "engine/scene/TransformerVector.h"

#include <cstdio>

namespace Velira {

class Pattern;

// The notes on a pattern piece. Built empty and not owning: the piece deletes its notes itself.
class MemoList : public TransformerVector<Memo*>
{
public:
    explicit MemoList(bool owningElements = false) : TransformerVector<Memo*>(owningElements) {}

    // Every note's label, in order.
    void DrawLabels() const
    {
        for (const Memo* memo : *this)
            memo->DrawLabel();
    }

    // ---- The memo list of the pattern record (and of the outline record before version 265) -------
    // A count, then per note its text, position, weights and triangle.
    void Write(FILE* stream) const;
    // Nothing before file version 53. Appends the notes read, each with pattern as owner and the
    // triangle and weights its record holds. False for a damaged block; the notes read before stay
    // in the list.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern);
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
