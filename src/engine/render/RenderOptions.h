#pragma once

#include "engine/scene/gl/GraphicOptions.h"

namespace Velira {

// The program-wide graphic options the renderer and the scene read; the graphic options of the
// program set them. Shadows and the stitch pass count only while shaders are on.
struct RenderOptions
{
    bool shadows = false;
    bool shaders = false;
    bool reserved1 = false;
    bool stitchPass = false;
    int multisampleCount = 0;
    bool reserved2 = false;

    bool ShadowsOn() const { return shaders && shadows; }
    bool StitchPassOn() const { return shaders && stitchPass; }
    // Shader drawing, shadows, the normal-map pass and the multisample count as the program's
    // graphic options have them now.
    void FollowGraphicOptions(const GraphicOptions& options)
    {
        shadows = options.viewShadow;
        shaders = options.useShader;
        stitchPass = options.useNormalBump;
        multisampleCount = options.samples;
    }

    static RenderOptions& Get()
    {
        static RenderOptions options;
        return options;
    }
};

} // namespace Velira
