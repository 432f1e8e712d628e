#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/PatternText.h"

namespace Velira {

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
};

} // namespace Velira
