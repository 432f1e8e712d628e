#pragma once

#include "engine/core/Services.h"

namespace VeliraTest {

// Makes a mesh the body that cut lines lie on for a while, in a test program without the library's
// avatar; the slot's previous source comes back at the end.
class ScopedMainSkin
{
public:
    explicit ScopedMainSkin(const Velira::Mesh* body) : previous(current), slot(&Current) { current = body; }
    ~ScopedMainSkin() { current = previous; }
    ScopedMainSkin(const ScopedMainSkin&) = delete;
    ScopedMainSkin& operator=(const ScopedMainSkin&) = delete;

private:
    static const Velira::Mesh* Current() { return current; }

    static inline const Velira::Mesh* current = nullptr;
    const Velira::Mesh* previous;
    Velira::ScopedService<Velira::MainSkinSource> slot;
};

} // namespace VeliraTest
