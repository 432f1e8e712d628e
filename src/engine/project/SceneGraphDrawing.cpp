// The scene graph's drawing: shader programs, lights, the shadow map, the normal-map pass, the
// background, the ground and the scene passes.
#include <GL/glew.h>

#include "engine/avatar/Avatar.h"
#include "engine/core/Assert.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/project/SceneGraph.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/ShadowDepthPass.h"
#include "engine/render/TexturedQuad.h"
#include "engine/scene/Texture2DDescription.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/PatternMatMesh.h"
#include "platform/shader/glShaderManager.h"

#include <GL/glu.h>

namespace Velira {

namespace SceneDrawingDetail {

// The draw codes the root node hands down its tree.
constexpr int kTransparentBackPass = 1;
// The front pass must follow the back pass, so that the near side of a see-through mesh blends
// over its far side.
constexpr int kTransparentFrontPass = 2;
constexpr int kOpaquePass = 3;
// Drawn without a shader program, from the callback in RenderShadowMap.
constexpr int kShadowCasterPass = 4;
// Drawn into normalMapTarget before the scene passes of the same view.
constexpr int kNormalMapPass = 5;

// The largest side of the shadow map; halved (integer division) while above 32.
constexpr int kLargestShadowMapSide = 4092;
// Depth texture format code of render targets.
constexpr int kDepthTextureFormat = 5;

// Tells what the options ask for, not what the driver could give; the drawing methods also test
// shadowFramebuffer before they rely on a map.
bool ShadowsWanted()
{
    return RenderOptions::Get().ShadowsOn();
}

// The normal-map pass follows the stitch option. As with shadows, DrawView also tests that the
// render target exists.
bool NormalMapPassWanted()
{
    return RenderOptions::Get().StitchPassOn();
}

// Does nothing without a program, so callers can share one path between shader and fixed-function
// drawing.
void SetUniform(glShaderProgram* program, const char* name, int value)
{
    if (program != nullptr)
        SetShaderUniform(program, name, value);
}

// The shadow light's view: an orthographic box around the avatar seen from the light.
void MultiplyShadowLightView(const vec3& centre, const Light& light)
{
    // Multiplies into whatever matrix is current, so the caller picks the matrix mode and loads
    // the matrix first. The box is 3000 units wide and high and holds what lies 2000 to 7000 units
    // in front of the light's eye point.
    glOrtho(-1500.0, 1500.0, -1500.0, 1500.0, 2000.0, 7000.0);
    // The light's translation is used as an offset from the centre, so the box follows the avatar.
    // With the centre at (0, 900, 0) and a translation of (0, 3000, 3000) the eye stands at (0,
    // 3900, 3000).
    const vec3 eye = centre + light.local.GetTranslation();
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0.0, 1.0, 0.0);
}

// Whether every fragment of the ground fails the alpha test in the state now, so that drawing it
// would change no pixel, depth or stencil value. The ground is unlit and has alpha 0 at every
// corner; without a program and without an enabled texture unit (whose environment might give it
// another alpha) its fragments keep alpha 0, which a GL_GREATER or GL_NEVER test rejects. Selection
// mode counts primitives before any test, so the ground is drawn there.
bool GroundFailsAlphaTest()
{
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (renderMode != GL_RENDER || program != 0 || glIsEnabled(GL_ALPHA_TEST) != GL_TRUE)
        return false;
    // Assembly programs do not show in GL_CURRENT_PROGRAM, so they are asked for separately. The
    // extension flags come first because the enable names are valid only where the extension
    // exists.
    if ((GLEW_ARB_vertex_program && glIsEnabled(GL_VERTEX_PROGRAM_ARB) == GL_TRUE) ||
        (GLEW_ARB_fragment_program && glIsEnabled(GL_FRAGMENT_PROGRAM_ARB) == GL_TRUE))
        return false;
    // Starts at a function that passes everything: should the query fail and leave it untouched,
    // the ground is drawn.
    GLint function = GL_ALWAYS;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
    // The reference value need not be read: it lies between 0 and 1, and 0 is not greater than any
    // such value. GL_GEQUAL with a reference of 0, by contrast, would let alpha 0 through, so
    // other functions count as passing.
    if (function != GL_GREATER && function != GL_NEVER)
        return false;
    GLint unitCount = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &unitCount);
    GLint activeUnit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    bool textured = false;
    // Texture enables belong to the active unit, so the loop has to switch units to read them. It
    // stops after the first unit found texturing.
    for (GLint unit = 0; unit < unitCount && !textured; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        for (const GLenum target : {GLenum(GL_TEXTURE_1D), GLenum(GL_TEXTURE_2D), GLenum(GL_TEXTURE_3D),
                                    GLenum(GL_TEXTURE_CUBE_MAP), GLenum(GL_TEXTURE_RECTANGLE)})
            textured = textured || glIsEnabled(target) == GL_TRUE;
    }
    // Puts back the caller's active unit, which the loop has changed; later texture calls would
    // otherwise reach the wrong unit.
    glActiveTexture(static_cast<GLenum>(activeUnit));
    return !textured;
}

} // namespace SceneDrawingDetail

using namespace SceneDrawingDetail;

// ---- Resources ------------------------------------------------------------------------------------

void SceneGraph::CreateShaderPrograms()
{
    // Loads the programs that are not there yet. RenderScene calls this in each frame with shaders
    // on, so loaded programs must be left alone, and one that failed to load stays null and is
    // tried again on the next call.
    if (!vlAssert(shaderManager != nullptr, __FILE__, __LINE__))
        return;
    const QString folder = GetProgramFolderPath() + QStringLiteral("Source/Shader/");
    // Answers true only when the program was loaded by this very call, so the one-time setup below
    // runs once per load. The program is then in use, as setting its uniforms requires, and the
    // caller has to stop using it.
    const auto load = [&](glShaderProgram*& program, const char* vertex, const char* fragment) {
        if (program != nullptr)
            return false;
        program = shaderManager->LoadFromFile(folder + QLatin1String(vertex), folder + QLatin1String(fragment));
        if (program == nullptr)
            return false;
        program->Use();
        return true;
    };
    if (load(standardProgram, "VLVertexShader", "VLFragmentShader")) {
        standardProgram->SetUniformInt("sTexture0", 0);
        standardProgram->SetUniformInt("sTexture1", 1);
        standardProgram->SetUniformInt("sTexture2", 2);
        standardProgram->SetUniformInt("sTexture3", 3);
        // A sampler left on unit 0 would share it with the base texture's sampler of another type,
        // which OpenGL refuses to draw with: the shadow sampler starts on its own unit.
        if (standardProgram->GetUniformLocation("shadowMap") >= 0)
            standardProgram->SetUniformInt("shadowMap", ShaderTextureUnits::shadowMap);
        standardProgram->StopUsing();
        // Lets a vertex shader give back faces a colour of their own; without it OpenGL takes the
        // front colour for both sides.
        if (GLEW_ARB_vertex_program || GLEW_VERSION_2_0)
            glEnable(GL_VERTEX_PROGRAM_TWO_SIDE);
        glFogf(GL_FOG_START, 0.f);
    }
    if (load(cartoonProgram, "VLVertexShader", "VLFragmentShaderForCartoon"))
        cartoonProgram->StopUsing();
    if (load(physicalPropertyProgram, "PartialPhysicalPropertyVertexShader", "PartialPhysicalPropertyFragmentShader")) {
        physicalPropertyProgram->SetUniformInt("sNormalMapTexture", 0);
        physicalPropertyProgram->StopUsing();
    }
}

// Can be called at any time, also twice: the pointers are set to null, which makes the next
// CreateShaderPrograms load the programs afresh.
void SceneGraph::ReleaseShaderPrograms()
{
    for (glShaderProgram** program : {&cartoonProgram, &standardProgram, &physicalPropertyProgram}) {
        if (*program != nullptr && shaderManager != nullptr)
            shaderManager->Free(*program);
        *program = nullptr;
    }
}

// Makes the depth target of the shadow pass, at the largest size the driver accepts. If no size
// works, shadowFramebuffer stays null and the frame is drawn without shadows. An existing
// framebuffer is kept.
void SceneGraph::CreateShadowFramebuffer()
{
    if (shadowFramebuffer || !GLEW_ARB_framebuffer_object)
        return;
    // The sides tried are 4092, 2046, 1023, 511, 255, 127 and 63; the next would be 31, which ends
    // the loop. A framebuffer that fails is destroyed at the end of its round.
    for (int side = kLargestShadowMapSide; side > 32; side /= 2) {
        auto framebuffer = std::make_unique<Framebuffer>();
        auto* depth = new Texture(Texture2DDescription(side, side, kDepthTextureFormat), 0);
        framebuffer->depthTexture = depth;
        // The depth texture was assigned directly, so the change is marked by hand for
        // UpdateAttachments.
        framebuffer->attachmentChangeBits |= Framebuffer::DepthChanged;
        const GLuint name = GetRenderTargetName(depth);
        if (name != 0) {
            glBindTexture(GL_TEXTURE_2D, name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            // Points outside the light's box read the border depth of 1. A compared depth of at
            // most 1 passes against it, so they count as lit instead of repeating the shadows at
            // the map's edge.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
            const GLfloat border[4] = {1.f, 1.f, 1.f, 1.f};
            glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
            // Makes a lookup return the result of comparing the point's depth with the stored one,
            // not the depth itself: a point at 0.4 where 0.5 is stored passes and is lit, one at
            // 0.6 fails and is in shadow.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            // Where the extension exists a failed comparison gives 0.5 instead of 0, so shadowed
            // places are dimmed, not black.
            if (GLEW_ARB_shadow_ambient)
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FAIL_VALUE_ARB, 0.5f);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        // The framebuffer has to be bound before its attachments are updated and its status is
        // checked, since the check asks about the bound one.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->GetName());
        framebuffer->UpdateAttachments();
        const bool complete = name != 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Goes back to windowFramebuffer and not to 0, because the window may itself be drawn
        // through a framebuffer object.
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        if (complete) {
            shadowFramebuffer = std::move(framebuffer);
            break;
        }
    }
    // Clears the errors that rejected sizes left behind, so that a later error check does not
    // report them as its own.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Leaves null in normalMapTarget when the target cannot be made or is not valid; DrawView then
// skips the pass. An existing target keeps its size here, as resizing is the work of
// SetViewportSize.
void SceneGraph::CreatePhysicalPropertyHelper(int width, int height)
{
    if (normalMapTarget)
        return;
    // A minimised window can have a side of 0, which no render target can have, hence the lower
    // limit of 1.
    normalMapTarget.reset(PartialPhysicalPropertyHelper::Create(std::max(width, 1), std::max(height, 1),
                                                                RenderOptions::Get().multisampleCount));
    if (normalMapTarget && !normalMapTarget->IsValid())
        normalMapTarget.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
}

// RenderScene calls this after creating the target, so Resize serves a target kept from an earlier
// frame whose view had another size.
void SceneGraph::SetViewportSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    if (NormalMapPassWanted() && normalMapTarget &&
        (normalMapTarget->GetWidth() != newWidth || normalMapTarget->GetHeight() != newHeight)) {
        normalMapTarget->Resize(std::max(newWidth, 1), std::max(newHeight, 1));
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    }
}

// ---- Capability probes ----------------------------------------------------------------------------

bool SceneGraph::CanUseShadows(bool& flag)
{
    flag = false;
    if (!GLEW_ARB_framebuffer_object)
        return false;
    CreateShaderPrograms();
    CreateShadowFramebuffer();
    flag = shadowFramebuffer != nullptr;
    ReleaseShaderPrograms();
    shadowFramebuffer.reset();
    return flag;
}

// Tries the same way as CanUseShadows. A target of 1 by 1 is enough to learn whether the driver
// accepts its formats and sample count.
bool SceneGraph::CanUseNormalMapPass(bool& flag)
{
    flag = false;
    if (!GLEW_ARB_framebuffer_object)
        return false;
    CreateShaderPrograms();
    CreatePhysicalPropertyHelper(1, 1);
    flag = normalMapTarget != nullptr;
    ReleaseShaderPrograms();
    normalMapTarget.reset();
    return flag;
}

// The two answers can differ: the return value tells whether the driver has vertex buffers, the
// flag whether to use them. For the vendor tested here the result is true with a false flag.
bool SceneGraph::CanUseVertexBuffers(bool& flag)
{
    const bool available = GLEW_ARB_vertex_buffer_object || GLEW_VERSION_1_5;
    flag = available && !GetGLVendor().contains(QLatin1String("intel"), Qt::CaseInsensitive);
    return available;
}

// ---- Viewport -------------------------------------------------------------------------------------

SceneGraph::ViewportRectangle SceneGraph::PlaceViewport(int windowWidth, int windowHeight, bool integerHalf) const
{
    ViewportRectangle rectangle{0, 0, windowWidth, windowHeight};
    if (!fixedViewSize || fixedViewWidth <= 0.f || fixedViewHeight <= 0.f)
        return rectangle;
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    float viewWidth = w;
    float viewHeight = h;
    if (w > fixedViewWidth && h > fixedViewHeight) {
        viewWidth = fixedViewWidth;
        viewHeight = fixedViewHeight;
    } else if (w != fixedViewWidth || h != fixedViewHeight) {
        // A fixed view of 800 by 600 in a window of 1000 by 500 first gets the height 600 / 800 *
        // 1000 = 750. That exceeds 500, so the width becomes 800 / 600 * 500 = 666.7, cut to 666.
        viewHeight = fixedViewHeight / fixedViewWidth * w;
        if (viewHeight > h) {
            viewWidth = fixedViewWidth / fixedViewHeight * h;
            viewHeight = h;
        }
    }
    rectangle.width = static_cast<int>(viewWidth);
    rectangle.height = static_cast<int>(viewHeight);
    // Without centring the rectangle stays at 0, 0, which is the lower left corner in OpenGL.
    if (centreFixedView) {
        // The two ways of halving can differ by a pixel: a view 801 wide in a window 1001 wide
        // starts at 500 - 400.5, cut to 99, with the integer half, and at 500.5 - 400.5 = 100
        // without.
        if (integerHalf) {
            rectangle.x = static_cast<int>(static_cast<float>(windowWidth / 2) - viewWidth / 2.f);
            rectangle.y = static_cast<int>(static_cast<float>(windowHeight / 2) - viewHeight / 2.f);
        } else {
            rectangle.x = static_cast<int>(w / 2.f - viewWidth / 2.f);
            rectangle.y = static_cast<int>(h / 2.f - viewHeight / 2.f);
        }
    }
    return rectangle;
}

// ---- The frame ------------------------------------------------------------------------------------

void SceneGraph::RenderScene(int viewWidth, int viewHeight, bool stereo)
{
    const RenderOptions& options = RenderOptions::Get();
    const bool shadows = ShadowsWanted();
    const bool normalMapPass = NormalMapPassWanted();
    ShadersEnabled = options.shaders;

    if (options.shaders)
        CreateShaderPrograms();
    else
        ReleaseShaderPrograms();
    if (shadows)
        CreateShadowFramebuffer();
    else
        shadowFramebuffer.reset();
    if (normalMapPass)
        CreatePhysicalPropertyHelper(viewWidth, viewHeight);
    else
        normalMapTarget.reset();
    SetViewportSize(viewWidth, viewHeight);

    // In a snapshot the alpha kept is the larger of old and new, so a see-through surface over an
    // opaque one does not make the picture transparent there: 0.3 over 1 stays 1.
    if (snapshotMode && (GLEW_VERSION_2_0 || GLEW_EXT_blend_equation_separate))
        glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);

    // Shadows were asked for but no shadow map could be made: the frame goes without the pass.
    if (shadows && shadowFramebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer->GetName());
        shadowFramebuffer->UpdateAttachments();
        RenderShadowMap();
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    }

    if (!rootNode->children.empty() && currentCamera != nullptr) {
        // Position and orientation are set anew in each frame before the turn, so the 0.7 does not
        // add up from frame to frame.
        if (presentationCamera) {
            const vec3 centre = Avatar::Instance().GetBoundingBox();
            currentCamera->SetPosition(vec3(0.f, 1300.f, centre.z + 3600.f));
            currentCamera->SetOrientation(vec3(1.f, 0.f, 0.f), -0.08f);
            currentCamera->RotateAboutAxis(0.7f, centre, vec3(0.f, 1.f, 0.f));
        }
        // The scissor box also limits glClear. It is opened to the whole view before clearing, so
        // that the bars beside a fixed view are cleared too, and narrowed afterwards.
        glScissor(0, 0, viewWidth, viewHeight);
        if (stereo) {
            glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
            // GL_BACK names a buffer of the window's default framebuffer; for a framebuffer object
            // the call would be an error.
            if (windowFramebuffer == 0)
                glDrawBuffer(GL_BACK);
            glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // One eye is written to red and the other to green and blue, which gives a picture for
            // coloured glasses. Both write alpha.
            glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
            DrawView(viewWidth, viewHeight, true, true, true);
            // The second eye needs a fresh depth buffer, or the first eye's surfaces would hide
            // its own. The colours must stay, as they hold the first eye's half.
            glClear(GL_DEPTH_BUFFER_BIT);
            glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
            DrawView(viewWidth, viewHeight, true, true, false);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
            glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            const ViewportRectangle viewport = PlaceViewport(viewWidth, viewHeight, true);
            glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
            glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
            currentCamera->SetViewport(viewport.x, viewport.y, viewport.width, viewport.height);
            currentCamera->ApplyProjection(true);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            // The background needs the projection and the identity model-view matrix set just
            // above, and has to come before the scene, which is drawn over it.
            DrawBackground();
            DrawView(viewWidth, viewHeight, false, false, false);
        }
    }

    // BindShadowMap leaves the depth texture bound. It is unbound here so that it is not still
    // bound for reading when the next frame renders into it.
    glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::shadowMap);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_RECTANGLE, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Draws the scene for one eye, or for the single view. The pushed attributes cover the enables,
// the blend state and the colour mask, so these changes end with the view; viewport, scissor box
// and matrices are not restored.
void SceneGraph::DrawView(int viewWidth, int viewHeight, bool stereo, bool keepColourMask, bool leftEye)
{
    const bool shadows = ShadowsWanted() && shadowFramebuffer != nullptr;
    const bool normalMapPass = NormalMapPassWanted() && normalMapTarget != nullptr;
    if (currentCamera == nullptr)
        return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    // RenderScene passes keepColourMask as true, having set the mask itself; this branch serves a
    // caller that leaves it to DrawView.
    if (stereo && !keepColourMask) {
        if (leftEye)
            glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
        else
            glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    const ViewportRectangle viewport = PlaceViewport(viewWidth, viewHeight, false);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    currentCamera->SetViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    currentCamera->ApplyProjection(true);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    currentCamera->ApplyView(stereo, leftEye, true);

    if (shadows)
        BindShadowMap(stereo, leftEye);

    if (normalMapPass && physicalPropertyProgram != nullptr) {
        glEnable(GL_BLEND);
        // Overlapping pieces add up instead of covering one another: two fragments of alpha 0.25
        // raise the stored alpha by 0.5, and their colours are added weighted by their alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
        normalMapTarget->BindAndClear();
        physicalPropertyProgram->Use();
        glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
        rootNode->DrawByType(kNormalMapPass, physicalPropertyProgram);
        glPopAttrib();
        physicalPropertyProgram->StopUsing();
        normalMapTarget->Resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        // Returns to ordinary blending, which the scene passes below would otherwise lack.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const Texture* resolved = normalMapTarget->GetColorTexture(0);
        PatternMatMesh::stitchNormalMap = {GetRenderTargetName(resolved), normalMapTarget->GetWidth(),
                                           normalMapTarget->GetHeight()};
    } else {
        // Clears the entry so that meshes do not go on using a texture of an earlier view, which
        // may have been released since.
        PatternMatMesh::stitchNormalMap = {};
    }

    DrawScenePasses();

    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::shadowMap);
        glDisable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
    }
    // The shader option need not be tested here: RenderScene releases the programs when it is off,
    // so the pointer is null then.
    glShaderProgram* program = cartoonMode ? cartoonProgram : standardProgram;
    rootNode->Draw(cartoonMode, currentCamera->GetViewMatrix(), program != nullptr);
    glPopAttrib();
}

// Opaque parts come first, since see-through ones blend with what is already there and must be
// hidden by opaque parts in front. Ground and grid lie between the two, drawn unlit. With a null
// program everything goes through the fixed-function pipeline.
void SceneGraph::DrawScenePasses()
{
    const bool shaders = RenderOptions::Get().shaders;
    const bool shadows = ShadowsWanted() && shadowFramebuffer != nullptr;
    glShaderProgram* program = shaders ? (cartoonMode ? cartoonProgram : standardProgram) : nullptr;
    if (program != nullptr) {
        program->Use();
        SetUniform(program, "bUseLight", 1);
        SetUniform(program, "bUseDoubleSidedLighting", doubleSidedLighting ? 1 : 0);
        SetShadowMapUniforms(program, shadows);
        SetShaderTextureRoles(program, 0, nullptr);
    }
    if (rootNode) {
        ApplyLights(program);
        rootNode->DrawByType(kOpaquePass, program);
        if (program != nullptr) {
            SetUniform(program, "bUseLight", 0);
            SetShaderTextureRoles(program, 0, nullptr);
        }
        DrawGround();
        if (IsGridVisible())
            DrawGrid();
        if (program != nullptr)
            SetUniform(program, "bUseLight", 1);

        glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
        glEnable(GL_DEPTH_TEST);
        // See-through surfaces are still tested against the opaque depth but do not write their
        // own, so one does not cut out another behind it.
        glDepthMask(GL_FALSE);
        glEnable(GL_CULL_FACE);
        // Culling front faces leaves the far sides, which are drawn first; the second pass adds
        // the near sides over them.
        glCullFace(GL_FRONT);
        rootNode->DrawByType(kTransparentBackPass, program);
        glCullFace(GL_BACK);
        rootNode->DrawByType(kTransparentFrontPass, program);
        // The X-ray display: the joints stand inside the see-through body, drawn after it.
        Avatar& avatar = Avatar::Instance();
        if (const Transformer3D* avatarNode = avatar.GetAvatarNode(); avatarNode != nullptr && avatarNode->jointMarker)
            avatar.DrawSkeleton(program);
        glPopAttrib();
    }
    if (program != nullptr)
        program->StopUsing();
}

// Numbers the enabled lights without gaps: of three lights with the first disabled and the last
// casting shadows, the count is 2 and the shadow index 1. An index of -1 tells the program that
// none casts a shadow. The program must be in use.
void SceneGraph::ApplyLights(glShaderProgram* program)
{
    int count = 0;
    int shadowIndex = -1;
    std::vector<Light*> lights;
    CollectLights(lights);
    for (Light* light : lights) {
        if (!light->enabled)
            continue;
        if (currentCamera != nullptr)
            light->ApplyToGL(count, *currentCamera);
        if (light->castsShadow)
            shadowIndex = count;
        ++count;
    }
    if (program != nullptr) {
        SetUniform(program, "uLightCount", count);
        SetUniform(program, "uShadowLightIndex", shadowIndex);
    }
}

// RenderShadowMap and BindShadowMap both ask here, so the map is read with the view of the light
// it was drawn from. Null means that there is no shadow this frame.
Light* SceneGraph::FindShadowLight() const
{
    std::vector<Light*> lights;
    CollectLights(lights);
    for (Light* light : lights)
        if (light->enabled && light->castsShadow)
            return light;
    return nullptr;
}

void SceneGraph::DrawBackground()
{
    if (!showBackgroundImage || currentCamera == nullptr)
        return;
    const Camera& camera = *currentCamera;
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    // The background writes no depth, so whatever the scene draws later covers it, however near
    // the quad lies.
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    const Image* image = backgroundTexture != nullptr ? backgroundTexture->GetImage() : nullptr;
    if (image != nullptr && image->m_TextureId != 0) {
        glEnable(GL_TEXTURE_2D);
        backgroundTexture->Bind(0, nullptr);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    float left = -camera.halfWidth;
    float right = camera.halfWidth;
    float bottom = -camera.halfHeight;
    float top = camera.halfHeight;
    if (backgroundRectangleOverride) {
        left = backgroundRectangle[0];
        right = backgroundRectangle[1];
        // The override is stored in the order left, right, top, bottom.
        top = backgroundRectangle[2];
        bottom = backgroundRectangle[3];
    } else if (camera.projectionMode == Camera::OffCentreFrustum) {
        left = camera.frustumLeft;
        right = camera.frustumRight;
        bottom = camera.frustumBottom;
        top = camera.frustumTop;
    }
    // The quad lies just behind the near plane so that it is not clipped: a near distance of 10
    // gives z = -10.0001.
    const float z = -camera.nearPlane - 0.0001f;
    // The texture matrix is set to identity so that a leftover transform does not shift the
    // picture. Matrices are not part of the pushed attributes, so it is popped by hand, in texture
    // mode.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    DrawTexturedQuad(left, bottom, right, top, z);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void SceneGraph::DrawGround()
{
    // Without a program the ground shows nothing: it only receives the shadows that the programs
    // draw on it. Skipping it there saves filling a large part of the view.
    if (!groundVisible || GroundFailsAlphaTest())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    // Seen from above the corners run counter-clockwise as long as groundNearZ is greater than
    // groundFarZ. The ground is then culled when the camera looks from below and does not hide the
    // scene.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glColor4f(1.f, 1.f, 1.f, 0.f);
    glNormal3f(0.f, 1.f, 0.f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.f, 0.f);
    glVertex3f(-groundHalfWidth, groundHeight, groundNearZ);
    glTexCoord2f(1.f, 0.f);
    glVertex3f(groundHalfWidth, groundHeight, groundNearZ);
    glTexCoord2f(1.f, 1.f);
    glVertex3f(groundHalfWidth, groundHeight, groundFarZ);
    glTexCoord2f(0.f, 1.f);
    glVertex3f(-groundHalfWidth, groundHeight, groundFarZ);
    glEnd();
    glPopAttrib();
}

// Fills the shadow map. The caller must have bound shadowFramebuffer, as RenderScene does. Without
// a shadow light nothing is drawn.
void SceneGraph::RenderShadowMap()
{
    const Light* light = FindShadowLight();
    if (light == nullptr || !shadowFramebuffer || shadowFramebuffer->depthTexture == nullptr)
        return;
    DrawShadowDepthPass(shadowFramebuffer->depthTexture->GetImage(), *light, Avatar::Instance().GetBoundingBox(),
                        [this] {
                            DrawGround();
                            // Casters start from opaque white, not from the ground's alpha of 0 or
                            // a colour left by earlier drawing.
                            glColor4f(1.f, 1.f, 1.f, 1.f);
                            rootNode->DrawByType(kShadowCasterPass, nullptr);
                        });
}

// Sets up the shadow unit for one view and leaves unit 0 active. It must follow the camera's
// ApplyView. When it answers false it has changed no OpenGL state.
bool SceneGraph::BindShadowMap(bool stereo, bool leftEye)
{
    const Light* light = FindShadowLight();
    if (light == nullptr || currentCamera == nullptr || !shadowFramebuffer ||
        shadowFramebuffer->depthTexture == nullptr)
        return false;
    // Generation modes, enables and the texture matrix belong to the active unit, so what follows
    // leaves the other units' textures alone.
    glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::shadowMap);
    const GLfloat planes[4][4] = {
        {1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {0.f, 0.f, 0.f, 1.f}};
    const GLenum coordinates[4] = {GL_S, GL_T, GL_R, GL_Q};
    const GLenum generations[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};
    for (int i = 0; i < 4; ++i) {
        glTexGeni(coordinates[i], GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glTexGenfv(coordinates[i], GL_EYE_PLANE, planes[i]);
        glEnable(generations[i]);
    }
    glEnable(GL_TEXTURE_2D);

    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Matrices apply in reverse order of these calls: eye space to world by the inverse view, then
    // into the light's box, then from -1..1 to the map's 0..1. A coordinate of -1 becomes -0.5 +
    // 0.5 = 0, and 1 becomes 1.
    glTranslatef(0.5f, 0.5f, 0.5f);
    glScalef(0.5f, 0.5f, 0.5f);
    MultiplyShadowLightView(Avatar::Instance().GetBoundingBox(), *light);
    // In stereo each eye has its own placement; the plain camera's would shift the shadows against
    // the picture.
    const Matrix4 inverseView = stereo ? currentCamera->GetEyePlacement(leftEye) : currentCamera->GetPlacement();
    glMultMatrixf(inverseView.m);
    glMatrixMode(GL_MODELVIEW);

    glBindTexture(GL_TEXTURE_2D, GetRenderTargetName(shadowFramebuffer->depthTexture));
    glActiveTexture(GL_TEXTURE0);
    return true;
}

} // namespace Velira
