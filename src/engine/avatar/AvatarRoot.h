#pragma once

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

private:
    bool shown = true;
};

} // namespace Velira
