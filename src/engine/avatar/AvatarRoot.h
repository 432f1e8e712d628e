#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

// The root node of a loaded avatar. While it is hidden, the draw passes of its subtree draw
// nothing.
class AvatarRoot : public Transformer3D
{
public:
    using Transformer3D::Transformer3D;

    bool IsShown() const { return shown; }
    void SetShown(bool value) { shown = value; }

    bool IsSubtreeHidden() const override { return !shown; }
    bool IsCurrentAvatarRoot() const override { return Avatar::GetCurrentAvatarRoot() == this; }

private:
    bool shown = true;
};

} // namespace Velira
