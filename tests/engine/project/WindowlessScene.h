#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/wind/WindController.h"

#include <algorithm>
#include <vector>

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

// A new scene (and an environment file) registers a new wind controller with the library; the
// test takes it back once nothing holds it any more.
inline void DropLibraryWind(Velira::WindController* wind)
{
    auto& controllers = Velira::Library::Controllers();
    controllers.erase(std::find(controllers.begin(), controllers.end(), wind));
    Velira::Library::SetWindController(nullptr);
    delete wind;
}

// The avatar roots under the avatar node, in order.
inline std::vector<Velira::AvatarRoot*> AvatarRoots()
{
    std::vector<Velira::AvatarRoot*> roots;
    Velira::Avatar::Instance().GetAvatarRoots(roots);
    return roots;
}

} // namespace SceneGraphTest
