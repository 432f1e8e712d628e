#pragma once

#include "engine/core/Services.h"

#include <vector>

namespace Velira {

class IMeasurePath;
class Mesh;

// The avatar's tapes as the lines pinned to them and the tacks held on them see them. The program's
// avatar implements it and the wiring fills the slot; while no avatar is loaded there is no tape.
class IAvatarTapes
{
public:
    virtual ~IAvatarTapes() = default;

    // Appends the tapes of every loaded avatar in a stable order: a stored tape index refers to it.
    virtual void GetAvatarTapes(std::vector<const IMeasurePath*>& tapes) const = 0;
    // The collision mesh of the current avatar's main skinned body, on which the tapes lie; none
    // without one.
    virtual const Mesh* GetMainBody() const { return nullptr; }

    // The tapes of the avatar in the service slot, or none.
    static std::vector<const IMeasurePath*> Collect()
    {
        std::vector<const IMeasurePath*> tapes;
        if (const IAvatarTapes* avatar = Services::Get<IAvatarTapes>())
            avatar->GetAvatarTapes(tapes);
        return tapes;
    }
};

} // namespace Velira
