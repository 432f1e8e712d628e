#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

class Camera;
class Element;

// The pick support of the 3D window's tools: a picked element with the pivot the tool turns and
// drags about.
class AvatarWindowPickingBase
{
public:
    virtual ~AvatarWindowPickingBase() = default;

    // The element under the point of the window within a pick region of the size (pixels), seen
    // with the camera; null for none.
    virtual Element* PickElement(const vec2& /*point*/, int /*regionWidth*/, int /*regionHeight*/, Camera* /*camera*/)
    {
        return nullptr;
    }
    // Recomputes the pivot of the current pick (the picked cloth moved).
    virtual void UpdatePickCenter() = 0;
    // The id of the picked element, -1 for none; a new picking tool takes it over from the old one.
    virtual int GetPickedElementId() const { return pickedElementId; }
    virtual void SetPickedElementId(int id) { pickedElementId = id; }

protected:
    int pickedElementId = -1;
};

} // namespace Velira
