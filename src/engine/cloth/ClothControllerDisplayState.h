#pragma once

#include <QtCore/QtGlobal>

#include <array>

namespace Velira {

// The garment's display switches, which the cloth controller carries and the 3D view sets. The
// drawing of the overlays gives the flag bytes their meaning; a new controller copies them from
// the view's current state.
class ClothControllerDisplayState
{
public:
    virtual ~ClothControllerDisplayState() = default;

    // Copies the switches (the flags, the float and both modes).
    void CopyDisplaySwitches(const ClothControllerDisplayState& other)
    {
        displayFlags = other.displayFlags;
        displayValue = other.displayValue;
        displayMode = other.displayMode;
        secondDisplayMode = other.secondDisplayMode;
    }

    std::array<quint8, 17> displayFlags{};
    float displayValue = 0.4f;
    // 0 thick textured, 1 textured, 2 monochrome, 3 transparent, 4 mesh, 6 stress, 7 strain, 8 fit
    // map, 10 the cloth-editing tool's mode.
    qint32 displayMode = 1;
    qint32 secondDisplayMode = 1;
};

} // namespace Velira
