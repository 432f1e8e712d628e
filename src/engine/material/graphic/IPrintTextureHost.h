#pragma once

namespace Velira {

// What a graphic asks of the cloth controller above it: whether one exists and its switch that
// prints graphics on the face they name only (on) or on both sides of the cloth (off). The cloth
// controller registers itself.
class IPrintTextureHost
{
public:
    virtual ~IPrintTextureHost() = default;

    virtual bool GetPrintSideSwitch() const = 0;
};

} // namespace Velira
