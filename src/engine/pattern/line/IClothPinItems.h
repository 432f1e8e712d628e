#pragma once

namespace Velira {

class Pin;

// What a pin asks of the cloth controller above the pattern module: the controller implements it
// and registers itself while it exists.
class IClothPinItems
{
public:
    virtual ~IClothPinItems() = default;

    // Selects every item of the controller's patterns that carries the pin's id.
    virtual void SelectItemsCarryingPin(const Pin& pin) = 0;

    // The registered cloth controller, or none.
    static IClothPinItems* Get() { return registered; }
    static void Register(IClothPinItems* items) { registered = items; }

private:
    static inline IClothPinItems* registered = nullptr;
};

} // namespace Velira
