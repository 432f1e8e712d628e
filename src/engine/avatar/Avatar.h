#pragma once

namespace Velira {

class AvatarRoot;

// Program-wide avatar state. The scene sets the current avatar root when it adds an avatar; none
// before any avatar is loaded.
class Avatar
{
public:
    static AvatarRoot* GetCurrentAvatarRoot() { return currentAvatarRoot; }
    // A null root keeps the previous value.
    static void SetCurrentAvatarRoot(AvatarRoot* root)
    {
        if (root != nullptr)
            currentAvatarRoot = root;
    }

private:
    static inline AvatarRoot* currentAvatarRoot = nullptr;
};

} // namespace Velira
