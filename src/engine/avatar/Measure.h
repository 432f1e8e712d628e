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

    // Draw the measure, or the measure as an avatar tape (editing: the avatar-tape tool is the 3D
    // window's current tool), in a mode: 1 normal, 2 selected, 4 highlighted. Each kind of measure
    // draws itself; a plain measure has nothing to draw.
    virtual void Draw(int /*mode*/) {}
    virtual void DrawAsAvatarTape(int /*mode*/, bool /*editing*/) {}

    // The skin controller whose mesh the measure lies on (not owned), or none.
    SkinController* GetSkinController() const { return skinController; }

    SkinController* skinController = nullptr;
    // The measure is drawn.
    bool shown = true;
};

} // namespace Velira
