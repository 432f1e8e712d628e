#pragma once

#include "engine/core/Element.h"

namespace Velira {

class SkinController;

// A measurement on an avatar's skin (tape, circumference, height); avatar tapes are measures too.
// Only what the avatar object reads of it is here.
class Measure : public Element
{
public:
    ~Measure() override = default;

    // The skin controller whose mesh the measure lies on (not owned), or none.
    SkinController* GetSkinController() const { return skinController; }

    SkinController* skinController = nullptr;
    // The measure is drawn.
    bool shown = true;
};

} // namespace Velira
