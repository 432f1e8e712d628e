#pragma once

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"

namespace VeliraTest {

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
