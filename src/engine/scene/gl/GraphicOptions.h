#pragma once

namespace Velira {

// Program-wide graphic options, zero-filled until the graphic options dialog reads its settings
// store ("Graphic Option"). A change takes effect after a restart, so drawing code may cache it.
struct GraphicOptions
{
    bool useVBOs = false;       // draw from vertex buffer objects ("UseVBOs")
    bool useShader = false;     // shader drawing; seam-allowance bands exist only with it ("useShader")
    bool useNormalBump = false; // the stitch pass and its normal map on pattern meshes ("useNormalBump")
    bool viewShadow = false;    // shadow maps ("viewShadow")
    int samples = 0;            // multisampling of off-screen targets ("samples")
    bool turnOffOption = false; // ("turnOffOption")

    static GraphicOptions& Get()
    {
        static GraphicOptions options;
        return options;
    }
};

} // namespace Velira
