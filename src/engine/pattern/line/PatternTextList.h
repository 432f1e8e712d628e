#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/PatternText.h"

#include <cstdio>

namespace Velira {

class Pattern;

// The texts of a pattern piece; the pattern's list owns them.
class PatternTextList : public SuperVector<PatternText*>
{
public:
    explicit PatternTextList(bool owningElements = false) : SuperVector<PatternText*>(owningElements) {}

    // Every text in order.
    void Draw() const
    {
        for (const PatternText* text : *this)
            text->Draw();
    }

    // ---- The text list record of the pattern record ---------------------------------------------
    // The count, then per text its string, position, weights and triangle.
    void Write(FILE* stream) const;
    // Appends the texts of the record (none before file version 53), each bound to the pattern
    // before its stored fields replace what the binding found. False for a corrupted record: what
    // this call appended is taken out again and deleted.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern);
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
