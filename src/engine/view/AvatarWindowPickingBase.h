#pragma once

namespace Velira {

// The pick support of the 3D window's tools: a picked element with the pivot the tool turns and
// drags about.
class AvatarWindowPickingBase
{
public:
    virtual ~AvatarWindowPickingBase() = default;

    // Recomputes the pivot of the current pick (the picked cloth moved).
    virtual void UpdatePickCenter() = 0;
    // The id of the picked element, -1 for none; a new picking tool takes it over from the old one.
    virtual int GetPickedElementId() const { return pickedElementId; }
    virtual void SetPickedElementId(int id) { pickedElementId = id; }

protected:
    int pickedElementId = -1;
};

} // namespace Velira
