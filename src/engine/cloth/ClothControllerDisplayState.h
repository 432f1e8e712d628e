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

    // The switch bytes, in their order in displayFlags.
    enum Switch : std::size_t
    {
        PinsShown = 0,
        ContactPointsShown = 1,
        VertexProximityShown = 2,
        EdgeProximityShown = 3,
        CrossingsShown = 4,
        TriangleImpactsShown = 5,
        EdgeImpactsShown = 6,
        SeamLinesShown = 7,
        InternalLinesShown = 8,
        InternalPolygonsShown = 9,
        SeamSpringsShown = 10,
        PatternOutlinesShown = 11,
        MemoShown = 12,
        PatternNamesShown = 13,
        TackFlag = 14,
        // Chalk shapes are drawn on the cloth; choosing the chalk tool switches it on again.
        ChalkShown = 16,
    };
    bool IsShown(Switch which) const { return displayFlags[which] != 0; }

    // Pins, seam lines, internal lines and polygons, the sewing lines and chalk start shown.
    std::array<quint8, 17> displayFlags{1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1};
    float displayValue = 0.4f;
    // 0 thick textured, 1 textured, 2 monochrome, 3 transparent, 4 mesh, 6 stress, 7 strain, 8 fit
    // map, 10 the cloth-editing tool's mode.
    qint32 displayMode = 1;
    qint32 secondDisplayMode = 1;
};

} // namespace Velira
