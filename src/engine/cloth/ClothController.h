#pragma once

#include "engine/scene/Controller.h"

namespace Velira {

// The controller of the garment in the scene. There is at most one; the scene registers it when
// it creates it and clears the registration before deleting it. Its position (Element::GetPosition)
// is the mean of its patterns' positions, which the camera's preset views look at when no avatar
// is loaded.
class ClothController : public Controller
{
public:
    ClothController() = default;
    ~ClothController() override
    {
        if (instance == this)
            instance = nullptr;
    }

    // The scene's cloth controller, or nullptr.
    static ClothController* Instance() { return instance; }
    static void SetInstance(ClothController* controller) { instance = controller; }

private:
    static inline ClothController* instance = nullptr;
};

} // namespace Velira
