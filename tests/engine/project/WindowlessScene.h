#pragma once

#include "engine/project/SceneGraph.h"

namespace SceneGraphTest {

// A scene graph without a window: the window's scene would supply the context and the grid.
class WindowlessScene : public Velira::SceneGraph
{
public:
    bool MakeCurrent() override { return false; }
    void SwapBuffers() override {}
    Velira::IContext* GetContext() override { return nullptr; }
    void DrawGrid() override {}
    bool IsGridVisible() const override { return false; }
};

} // namespace SceneGraphTest
