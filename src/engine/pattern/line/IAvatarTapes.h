#pragma once

#include <vector>

namespace Velira {

class IMeasurePath;
class Mesh;

// The avatar's tapes as the lines pinned to them and the tacks held on them see them. The avatar
// module registers it while an avatar is loaded; without one there is no avatar and no tape.
class IAvatarTapes
{
public:
    virtual ~IAvatarTapes() = default;

    // Appends the tapes of every loaded avatar in a stable order: a stored tape index refers to it.
    virtual void GetAvatarTapes(std::vector<const IMeasurePath*>& tapes) const = 0;
    // The collision mesh of the current avatar's main skinned body, on which the tapes lie; none
    // without one.
    virtual const Mesh* GetMainBody() const { return nullptr; }

    static const IAvatarTapes* Get() { return registered; }
    static void Register(const IAvatarTapes* tapes) { registered = tapes; }

    // The tapes of the registered avatar, or none.
    static std::vector<const IMeasurePath*> Collect()
    {
        std::vector<const IMeasurePath*> tapes;
        if (registered != nullptr)
            registered->GetAvatarTapes(tapes);
        return tapes;
    }

private:
    static inline const IAvatarTapes* registered = nullptr;
};

} // namespace Velira
