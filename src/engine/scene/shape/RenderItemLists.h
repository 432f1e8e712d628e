#pragma once

#include "engine/scene/shape/IRenderableObject.h"

#include <vector>

namespace Velira {

// One drawable of a frame: the material mesh, the OpenGL polygon mode of its shape and the textured
// flag handed to its material.
struct RenderItem
{
    IRenderableObject* drawable = nullptr;
    unsigned int polygonMode = 0;
    unsigned char textured = 1;
};

// The lists a scene renderer fills each frame: the material shapes of the scene put their meshes
// here while the scene tree collects its render data (pattern meshes also into the stitch list).
class RenderItemLists
{
public:
    virtual ~RenderItemLists() = default;

    void ClearLists()
    {
        stitchList.clear();
        transparentList.clear();
        opaqueList.clear();
    }

    std::vector<RenderItem> stitchList;
    std::vector<RenderItem> transparentList;
    std::vector<RenderItem> opaqueList;
};

} // namespace Velira
