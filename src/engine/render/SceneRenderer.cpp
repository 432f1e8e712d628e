/*
 * Draws one frame of the scene from lists of render items that the scene root fills in. BeginFrame
 * rebuilds the lists, DrawFrame renders them, and FinishFrame puts the picture into the window's
 * framebuffer, in that order. DrawFrame runs the shadow and stitch passes first because the main
 * pass reads their results. The main pass goes to a multisampled offscreen buffer if one could be
 * created, otherwise straight to the window's framebuffer, in which case FinishFrame has nothing
 * to do. Every listed item passes through DrawItem, except in the stitch pass, where pattern
 * meshes draw themselves.
 */
#include <GL/glew.h>

#include "engine/render/SceneRenderer.h"

#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/IRenderWindow.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/ShadowDepthPass.h"
#include "engine/render/TexturedQuad.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/PatternMatMesh.h"

#include <GL/glu.h>

#include <algorithm>

namespace Velira {

// The offscreen buffer deletes GL objects, so the OpenGL context must be current here.
SceneRenderer::~SceneRenderer()
{
    ClearLists();
    offscreenBuffer.reset();
}

// The lists are emptied first because collecting appends to them; without a scene root they stay
// empty and the frame shows only what the window draws itself.
void SceneRenderer::BeginFrame()
{
    ClearLists();
    if (sceneRoot != nullptr)
        sceneRoot->CollectRenderData(this);
}

// Returns before any GL state is pushed when there is no window, context or camera. Past that
// point the matrix and attribute pushes must be matched by the pops at the end, so a new early
// return in between would unbalance the stacks. The framebuffer binding is not part of the saved
// attributes: the main pass's target stays bound until FinishFrame.
void SceneRenderer::DrawFrame()
{
    if (window == nullptr || !window->MakeContextCurrent())
        return;
    Camera* camera = window->GetCamera();
    if (camera == nullptr)
        return;
    const RenderOptions& options = RenderOptions::Get();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);

    camera->SetViewport(0, 0, window->GetWidth(), window->GetHeight());
    camera->ApplyProjection(true);
    glMatrixMode(GL_MODELVIEW);
    if (options.ShadowsOn())
        DrawShadowPass();
    // Fetched even when the stitch pass is off, since PublishStitchNormalMap reads this member for
    // every item drawn with a program.
    stitchBuffer = window->GetStitchBuffer();
    if (options.StitchPassOn())
        DrawStitchPass();

    // Creating or resizing the buffer leaves framebuffer 0 bound, so this comes before
    // DrawMainPass, which binds its own target. The result can be ignored because that pass tests
    // the buffer itself.
    PrepareOffscreenBuffer(window->GetWidth(), window->GetHeight(), options.multisampleCount);
    DrawMainPass();

    glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::shadowMap);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_RECTANGLE, 0);
    glPopAttrib();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Returns false for a null program, which means fixed-function drawing. Uniform values persist in
// a program, so lighting is switched back on here after the ground and grid have turned it off.
bool SceneRenderer::PrepareProgram(glShader* program)
{
    if (program == nullptr)
        return false;
    window->UseProgram(program);
    SetShaderUniform(program, "bUseLight", 1);
    SetShaderUniform(program, "bUseDoubleSidedLighting", window->IsDoubleSidedLighting() ? 1 : 0);
    SetShadowMapUniforms(program, RenderOptions::Get().ShadowsOn());
    SetShaderTextureRoles(program, 0, nullptr);
    return true;
}

void SceneRenderer::DrawShadowPass()
{
    Framebuffer* shadow = window->GetShadowFramebuffer();
    if (shadow == nullptr)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, shadow->GetName());
    const Light* light = window->FindShadowLight();
    if (light == nullptr)
        return;
    const Image* depthImage = shadow->depthTexture != nullptr ? shadow->depthTexture->GetImage() : nullptr;
    // Items of both lists cast shadows, drawn once each without a program. DrawItem still leaves
    // out those with a fully transparent material.
    DrawShadowDepthPass(depthImage, *light, window->GetShadowCentre(), [this] {
        window->DrawGround();
        glColor4f(0.f, 0.f, 0.f, 1.f);
        for (const std::vector<RenderItem>* list : {&opaqueList, &transparentList})
            for (const RenderItem& item : *list)
                DrawItem(item, nullptr, false, false);
    });
    window->SetupShadowTexGen();
}

void SceneRenderer::DrawStitchPass()
{
    if (stitchBuffer == nullptr)
        return;
    Camera* camera = window->GetCamera();
    glViewport(camera->viewportX, camera->viewportY, camera->viewportWidth, camera->viewportHeight);
    glScissor(camera->viewportX, camera->viewportY, camera->viewportWidth, camera->viewportHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera->ApplyView(false, false, false);
    // The stitches are added into the buffer: it starts each frame cleared.
    stitchBuffer->BindAndClear();
    // Colour is weighted by source alpha and added to what is there: a stitch of 0.8 at alpha 0.5
    // adds 0.4, and a second one on the same pixel brings it to 0.8. Alpha values are summed
    // unweighted.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    glShader* program = RenderOptions::Get().shaders ? window->GetStitchProgram() : nullptr;
    if (program != nullptr)
        window->UseProgram(program);
    // Items whose drawable is not a pattern mesh are skipped by the cast, a null drawable
    // included.
    for (const RenderItem& item : stitchList)
        if (auto* patternMesh = dynamic_cast<PatternMatMesh*>(item.drawable))
            patternMesh->DrawStitchPass(item.polygonMode, item.textured != 0, program);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (program != nullptr)
        window->UseProgram(nullptr);
    // The main pass reads the stitches from the resolved texture.
    stitchBuffer->Resolve();
    // Resolve leaves the stitch buffer's framebuffers bound for reading and drawing, so the
    // window's framebuffer is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
}

void SceneRenderer::DrawMainPass()
{
    Camera* camera = window->GetCamera();
    const RenderOptions& options = RenderOptions::Get();
    glViewport(camera->viewportX, camera->viewportY, camera->viewportWidth, camera->viewportHeight);
    glScissor(camera->viewportX, camera->viewportY, camera->viewportWidth, camera->viewportHeight);
    if (offscreenBuffer)
        offscreenBuffer->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);

    // The clear colour is premultiplied; the stored background colour stays as it is.
    const std::array<float, 4> background = window->GetBackgroundColor();
    // A background of (0.8, 0.4, 0.2) with alpha 0.5 clears to (0.4, 0.2, 0.1, 0.5).
    glClearColor(background[0] * background[3], background[1] * background[3], background[2] * background[3],
                 background[3]);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (options.shaders)
        window->UseProgram(nullptr);
    // The background is drawn with an identity modelview and no program, so it does not move with
    // the camera; the view is applied only afterwards.
    window->DrawBackground();
    camera->ApplyView(false, false, true);
    glShader* program = nullptr;
    if (options.shaders)
        program = window->GetProgramSwitch() ? window->GetAlternativeProgram() : window->GetMainProgram();
    // True only for the window's main program. DrawItem sets the position offset uniform for that
    // program alone.
    const bool mainProgram = program != nullptr && program == window->GetMainProgram();
    // Comes after ApplyView because OpenGL transforms a light position by the modelview matrix
    // current when it is set.
    window->SetupLights();

    if (!opaqueList.empty()) {
        PrepareProgram(program);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        for (const RenderItem& item : opaqueList) {
            // Each item changes polygon mode, offset and texture state; the push and pop keep that
            // from reaching the next item. Uniforms are not covered, so DrawItem sets those per
            // item.
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            DrawItem(item, program, mainProgram, false);
            glPopAttrib();
        }
    }

    // Ground and grid only receive shadows and blend over what is there.
    const auto prepareOverlay = [&] {
        const bool withProgram = PrepareProgram(program);
        glEnable(GL_BLEND);
        if (withProgram) {
            SetShaderUniform(program, "bUseLight", 0);
            SetShaderTextureRoles(program, 0, nullptr);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
    };
    prepareOverlay();
    window->DrawGround();
    if (window->IsGridVisible()) {
        prepareOverlay();
        window->DrawGrid();
    }

    if (!transparentList.empty()) {
        // Blending depends on order, so the list is sorted anew each frame for the present camera.
        SortBackToFront(transparentList, camera->GetPlacement().GetColumn(2));
        PrepareProgram(program);
        glEnable(GL_DEPTH_TEST);
        // Transparent items are still tested against the opaque depth but write none, so they
        // cannot hide one another.
        glDepthMask(GL_FALSE);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        for (const RenderItem& item : transparentList) {
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            DrawItem(item, program, mainProgram, true);
            glPopAttrib();
        }
        window->DrawSkeleton();
    }

    if (options.ShadowsOn()) {
        glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::shadowMap);
        glDisable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
    }
    if (options.shaders)
        window->UseProgram(nullptr);
    if (sceneRoot != nullptr)
        sceneRoot->Draw(window->GetProgramSwitch(), camera->GetViewMatrix(), program != nullptr);
}

// Gives false when no buffer could be created. A new buffer starts at 1 by 1 and gets its real
// size from the Resize below, which is skipped while the size is unchanged.
bool SceneRenderer::PrepareOffscreenBuffer(int width, int height, int sampleCount)
{
    if (!offscreenBuffer)
        offscreenBuffer.reset(PartialPhysicalPropertyHelper::Create(1, 1, 0));
    if (offscreenBuffer && offscreenBuffer->GetSampleCount() != sampleCount) {
        offscreenBuffer.reset();
        offscreenBuffer.reset(PartialPhysicalPropertyHelper::Create(1, 1, sampleCount));
    }
    if (!offscreenBuffer)
        return false;
    if (offscreenBuffer->GetWidth() != width || offscreenBuffer->GetHeight() != height)
        offscreenBuffer->Resize(width, height);
    glFlush();
    return true;
}

// Orders by the position projected on the view axis, smallest first: with axis (0, 0, 1), items at
// z = 30, -50 and 10 are drawn as -50, 10, 30. Equal depths keep their list order, so they do not
// swap between frames. A null drawable counts as depth 0.
void SceneRenderer::SortBackToFront(std::vector<RenderItem>& items, const vec3& viewAxis)
{
    const auto depth = [&viewAxis](const RenderItem& item) {
        float position[3] = {};
        if (item.drawable != nullptr)
            item.drawable->GetPosition(position);
        return Dot(vec3(position[0], position[1], position[2]), viewAxis);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&depth](const RenderItem& a, const RenderItem& b) { return depth(a) < depth(b); });
}

// The published map is a static of PatternMatMesh, shared by all renderers, so DrawItem sets it
// again for each item drawn with a program. An empty entry has texture 0, which turns the normal
// map off.
void SceneRenderer::PublishStitchNormalMap() const
{
    const Texture* normalMap = stitchBuffer != nullptr ? stitchBuffer->GetColorTexture(0) : nullptr;
    if (normalMap == nullptr) {
        PatternMatMesh::stitchNormalMap = {};
        return;
    }
    PatternMatMesh::stitchNormalMap = {GetRenderTargetName(normalMap), stitchBuffer->GetWidth(),
                                       stitchBuffer->GetHeight()};
}

void SceneRenderer::DrawItem(const RenderItem& item, glShader* program, bool mainProgram, bool twoPass)
{
    IRenderableObject* drawable = item.drawable;
    Material* material = drawable != nullptr ? drawable->GetMaterial() : nullptr;
    // Leaves before any GL state is touched.
    if (material == nullptr || material->IsFullyTransparent())
        return;
    glLoadName(drawable->GetId());
    glPolygonMode(GL_FRONT_AND_BACK, item.polygonMode);
    const int kind = drawable->GetRenderableKind();

    if (program != nullptr) {
        PublishStitchNormalMap();
        PatternMatMesh::SetNormalMapUniforms(program, kind == IRenderableObject::PatternMesh &&
                                                          RenderOptions::Get().StitchPassOn() &&
                                                          PatternMatMesh::stitchNormalMap.texture != 0);
    }
    // A print overlay lies on the surface beneath it and needs a bias to win the depth test. The
    // main program takes it as a uniform, which other items must put back to 0 because it outlasts
    // the draw. Elsewhere polygon offset does it: negative values pull the depth nearer, by 10
    // smallest depth steps for a polygon facing the viewer and more for a tilted one.
    if (kind == IRenderableObject::PrintOverlayMesh && mainProgram && program != nullptr) {
        SetPositionOffset(program, 1.f);
    } else if (kind == IRenderableObject::PrintOverlayMesh) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.5f, -10.f);
    } else if (mainProgram) {
        SetPositionOffset(program, 0.f);
    }

    IndexedMesh* mesh = drawable->GetIndexedMesh();
    const std::vector<int>* slotList = drawable->GetTextureSlots();
    const int textureCount = static_cast<int>(material->GetTextures().size());
    const bool textured = item.textured != 0;
    const auto drawOnce = [&] {
        bool hasNormalMap = false;
        material->ApplyRenderMode(drawable->GetDrawMode(), drawable->GetAlpha(), drawable->IsStrengthened(), textured,
                                  program, 0, hasNormalMap);
        if (mesh != nullptr)
            mesh->Draw(textured, std::min(textureCount, slotList != nullptr ? static_cast<int>(slotList->size()) : 0),
                       slotList != nullptr ? slotList->data() : nullptr, program);
    };
    if (twoPass) {
        // With a program the material's blend factors give way to premultiplied blending.
        const qint32 savedSource = material->m_BlendSrc;
        const qint32 savedDestination = material->m_BlendDst;
        if (program != nullptr) {
            material->m_BlendSrc = GL_ONE;
            material->m_BlendDst = GL_ONE_MINUS_SRC_ALPHA;
        }
        // Culling front faces first draws the back faces, then the second draw blends the front
        // faces over them. The blend factors were changed in the material itself, so they must be
        // restored once both draws are done.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        drawOnce();
        glCullFace(GL_BACK);
        drawOnce();
        material->m_BlendSrc = savedSource;
        material->m_BlendDst = savedDestination;
    } else {
        drawOnce();
    }
    // Switches off texturing on every unit the material could have used, then makes unit 0 active
    // again for the next caller.
    for (int unit = 0; unit < textureCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glDisable(GL_TEXTURE_2D);
    }
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::FinishFrame()
{
    if (window == nullptr || window->GetCamera() == nullptr)
        return;
    const Camera& camera = *window->GetCamera();
    // The order is left, right, bottom, top, as the other overload takes them. An off-centre
    // frustum has its own bounds, since half sizes can only describe a symmetric view.
    std::array<float, 4> rectangle = {-camera.halfWidth, camera.halfWidth, -camera.halfHeight, camera.halfHeight};
    if (camera.projectionMode == Camera::OffCentreFrustum)
        rectangle = {camera.frustumLeft, camera.frustumRight, camera.frustumBottom, camera.frustumTop};
    window->GetPresentRectangle(rectangle);
    FinishFrame(rectangle[0], rectangle[1], rectangle[2], rectangle[3], camera.nearPlane);
}

// Expects the camera's projection still to be loaded, as only the texture and modelview matrices
// are set here. The resolve comes first because it changes the framebuffer bindings and the quad
// samples its result.
void SceneRenderer::FinishFrame(float left, float right, float bottom, float top, float nearDistance)
{
    if (!offscreenBuffer)
        return;
    offscreenBuffer->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    glUseProgram(0);
    glClearColor(1.f, 0.f, 1.f, 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
    const GLuint texture = GetRenderTargetName(offscreenBuffer->GetColorTexture(0));
    if (texture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    // The corner order differs from the parameters: left, bottom, right, top. The quad lies just
    // beyond the near plane so that it is not clipped: a near distance of 0.1 puts it at z =
    // -0.1001.
    DrawTexturedQuad(left, bottom, right, top, -(nearDistance + 0.0001f));
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

} // namespace Velira
