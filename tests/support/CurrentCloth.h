#pragma once

#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"

namespace VeliraTest {

// Makes a cloth controller the scene's current one for a while, in a test program whose cloth is
// not the library's (the library's modules lie above the test's); the slot's previous source comes
// back at the end. Set changes the cloth it answers with.
class ScopedCurrentCloth
{
public:
    explicit ScopedCurrentCloth(Velira::ClothController* cloth = nullptr) : previous(current), slot(&Current)
    {
        current = cloth;
    }
    ~ScopedCurrentCloth() { current = previous; }
    ScopedCurrentCloth(const ScopedCurrentCloth&) = delete;
    ScopedCurrentCloth& operator=(const ScopedCurrentCloth&) = delete;

    void Set(Velira::ClothController* cloth) { current = cloth; }

private:
    static Velira::ClothController* Current() { return current; }

    static inline Velira::ClothController* current = nullptr;
    Velira::ClothController* previous;
    Velira::ScopedService<Velira::CurrentClothSource> slot;
};

} // namespace VeliraTest
