#pragma once

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"

namespace VeliraTest {

// A placement point on the pattern (or on none), in the given triangle of its mesh.
inline Velira::ButtonPlacementPoint PlacedOn(Velira::Pattern* pattern, qint32 triangle = -1, bool inUse = true,
                                             bool selected = false)
{
    Velira::ButtonPlacementPoint placement;
    placement.point.pattern = pattern;
    placement.point.triangleIndex = triangle;
    placement.inUse = inUse;
    placement.selected = selected;
    return placement;
}

// A placed button and buttonhole that can be made on their own: they draw nothing and leave their
// placement points as the test sets them.
class TestButton : public Velira::ButtonHead
{
public:
    void DrawWithMesh(Velira::IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

class TestButtonHole : public Velira::ButtonHole
{
public:
    void SelectPlacement(int) override {}
};

} // namespace VeliraTest
