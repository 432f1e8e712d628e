#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/shape/RenderItemLists.h"

#include <memory>
#include <vector>

namespace Velira {

class IRenderWindow;
class PartialPhysicalPropertyHelper;
class SceneObject;
class glShader;

// The drawing object of an engine window. Each frame the scene's material shapes put their meshes
// into its lists (BeginFrame); the window's passes draw the items (DrawItem) into the renderer's
// multisampled offscreen buffer, which FinishFrame resolves and presents as one textured quad.
//
// GUI thread, with the window's OpenGL context current.
class SceneRenderer : public RenderItemLists
{
public:
    SceneRenderer() = default;
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Empties the lists and lets the scene root collect its render data into them.
    void BeginFrame();

    // Draws the frame of the window: the shadow pass (when shadows are on), the stitch pass (when
    // it is on), then the main pass into the offscreen buffer: opaque items, ground, grid,
    // transparent items back to front, the skeleton and the scene root's own drawing. Nothing
    // without a window or when its context cannot be made current.
    void DrawFrame();

    // Makes sure the offscreen buffer exists (first made at 1 x 1), recreates it when its sample
    // count differs from the requested one and resizes it to the window; then flushes. False when
    // no offscreen buffer can be had (the driver refuses it).
    bool PrepareOffscreenBuffer(int width, int height, int sampleCount);

    // Draws one item: skipped when its material is invisible; with a program, pattern meshes use
    // the stitch buffer as normal map while the stitch pass runs, and print overlays are pulled
    // forward. Two-pass items draw back faces, then front faces.
    void DrawItem(const RenderItem& item, glShader* program, bool mainProgram, bool twoPass);

    // Hands the stitch buffer's resolved colour texture and size to the pattern meshes as their
    // normal map (none without a stitch buffer).
    void PublishStitchNormalMap() const;

    // Stable sort of transparent items by their position along the viewing axis, smaller first.
    static void SortBackToFront(std::vector<RenderItem>& items, const vec3& viewAxis);

    // Resolves the offscreen buffer, binds the window's framebuffer, clears it and draws the
    // resolved colour texture as one quad over the rectangle (near-plane extents at depth
    // -(nearDistance + 0.0001)). Nothing without an offscreen buffer.
    void FinishFrame(float left, float right, float bottom, float top, float nearDistance);

    // Presents the offscreen buffer over the window's rectangle, or the camera's near-plane extents.
    void FinishFrame();

    // The root whose subtree collects the render data; not owned.
    SceneObject* sceneRoot = nullptr;
    // The window's stitch buffer, read as the normal map of pattern meshes; not owned.
    PartialPhysicalPropertyHelper* stitchBuffer = nullptr;
    std::unique_ptr<PartialPhysicalPropertyHelper> offscreenBuffer;
    // The window drawn; not owned.
    IRenderWindow* window = nullptr;
    // The framebuffer the window presents in (0, or the one its widget draws into).
    unsigned int windowFramebuffer = 0;

private:
    void DrawShadowPass();
    void DrawStitchPass();
    void DrawMainPass();
    // Uses the program with lighting on and the shadow uniforms as the options say; false without
    // a program.
    bool PrepareProgram(glShader* program);
};

} // namespace Velira
