#pragma once

// A garment of square pieces draped by the editor's synchronisation, a 3D view on the engine as
// the program wires it, and the program's default bindings (middle button pans, right button
// orbits and opens menus), for tools driven through the view's mouse road.
#include "../../pattern/PatternTestSupport.h"
#include "support/GlTestContext.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace garment_tool_fixture {

struct Frame : Velira::MainFrameBase
{
    Velira::View3DBase* GetView3D() override { return view; }
    Velira::View3DBase* view = nullptr;
};

class GarmentToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Velira;
        ASSERT_EQ(gl.MakeCurrent(), "");
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        AVPreset& preset = AVPreset::Program();
        preset = AVPreset();
        preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
        preset.zoomMouse = CurrentInputState::MiddleButton;
        preset.zoomKey1 = CurrentInputState::Alt;
        bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
        bindings.AVZoom_key1 = CurrentInputState::Alt;
        InstallViewControlBindings(&bindings);
        CurrentInputState::Get() = CurrentInputState();
        MatMesh::currentToolId = 0;
        view = std::make_unique<View3DBase>();
        frame.view = view.get();
        frameSlot = std::make_unique<ScopedService<MainFrameBase>>(&frame);
    }
    void TearDown() override
    {
        using namespace Velira;
        view->SetTool(0);
        CurrentInputState::Get() = CurrentInputState();
        InstallViewControlBindings(nullptr);
        AVPreset::Program() = AVPreset();
        editor->SetEditMode(9);
        editor->RemoveGarmentUndoRecords();
        if (skin != nullptr) {
            editor->RemoveAvatarUndoRecords();
            Library::GetAvatar().ResetAvatar();
        }
        Library::RemoveClothController(Library::GetClothController());
        // The tacks made by a test end with its pieces.
        editor->DeleteGarmentLists();
        editor->patterns.clear();
        for (auto& piece : pieces)
            --piece->referCount;
        frameSlot.reset();
        view.reset();
    }
    // The draped pieces in the order given (200 mm squares from x = left), or none when no cloth
    // was made; the camera looks at the first along its normal from 2000 mm, 800 x 600 pixels.
    std::vector<Velira::Pattern*> MakeGarment(const std::vector<float>& lefts)
    {
        using namespace Velira;
        for (const float left : lefts) {
            auto piece = PatternTest::NewClothPiece(
                {{left, 0}, {left + 200.f, 0}, {left + 200.f, 200.f}, {left, 200.f}}, &fabric);
            editor->patterns.push_back(piece.get());
            pieces.push_back(std::move(piece));
        }
        editor->m_DeferredSyncLevel = 5;
        ClothController* cloth = editor->SynchronizeWith3D(true) ? Library::GetClothController() : nullptr;
        if (cloth == nullptr || cloth->patterns.size() != lefts.size())
            return {};
        std::vector<Pattern*> draped(cloth->patterns.begin(), cloth->patterns.end());
        const vec3 centre = draped.front()->GetMeshCentre3D();
        normal = draped.front()->GetTriangleNormal(0);
        camera = view->GetCurrentCamera();
        const vec3 up = std::abs(normal.y) > 0.9f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f);
        camera->SetViewport(0, 0, 800, 600);
        camera->SetPlacement(MakeFrameMatrix(centre + normal * 2000.f, centre, up));
        camera->SetViewport(0, 0, 800, 600);
        glViewport(0, 0, 800, 600);
        return draped;
    }
    // The scene position (y down) of a world point.
    Velira::vec2 Scene(const Velira::vec3& p) const
    {
        const Velira::vec2 w = camera->WorldToScreen(p);
        return Velira::vec2(w.x, 600.f - w.y);
    }
    Velira::vec2 SceneOfVertex(const Velira::Pattern& pattern, int v) const
    {
        const auto& p = pattern.positions3D;
        return Scene(Velira::vec3(p[3 * v], p[3 * v + 1], p[3 * v + 2]));
    }
    // A left drag through the 3D view, with the keys' modifiers held.
    void Drag(const Velira::vec2& from, const Velira::vec2& to, int modifiers = 0)
    {
        using namespace Velira;
        CurrentInputState& input = CurrentInputState::Get();
        input.buttons = CurrentInputState::LeftButton;
        input.modifiers = modifiers;
        const bool shift = (modifiers & Qt::ShiftModifier) != 0;
        const bool control = (modifiers & Qt::ControlModifier) != 0;
        view->OnMousePress(from, from);
        if (view->currentTool) {
            view->currentTool->shiftHeld = shift;
            view->currentTool->controlHeld = control;
        }
        for (int step = 1; step <= 4; ++step)
            view->OnMouseMove(from + (to - from) * (static_cast<float>(step) / 4.f));
        view->OnMouseRelease(to, to, CurrentInputState::LeftButton);
        input.buttons = 0;
        input.modifiers = 0;
    }
    void Hover(const Velira::vec2& at)
    {
        Velira::CurrentInputState::Get().buttons = 0;
        view->OnMouseMove(at);
    }
    // One frame of the view into a frame buffer of its own, read back (rows from the top).
    QImage DrawFrame()
    {
        if (!fbo) {
            fbo = std::make_unique<QOpenGLFramebufferObject>(800, 600, QOpenGLFramebufferObject::Depth);
            view->InitializeGL();
            view->windowFramebuffer = fbo->handle();
            view->CreateLights(0);
        }
        fbo->bind();
        glDisable(GL_SCISSOR_TEST);
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glClearColor(0.f, 0.5f, 0.5f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view->viewportWidth = 800;
        view->viewportHeight = 600;
        view->frameDrawn = false;
        view->DrawBackground(800, 600);
        glFinish();
        fbo->bind();
        QImage image(800, 600, QImage::Format_RGBA8888);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        fbo->release();
        return image.mirrored();
    }
    // The program's avatar with one root whose body is a square of the half size facing the
    // camera, centred at the point, made the cloth's collision body.
    void AddBody(const Velira::vec3& centre, float half)
    {
        using namespace Velira;
        const Matrix4 placement = camera->GetPlacement();
        const vec3 right = Normalized3(placement.GetColumn(0)) * half;
        const vec3 up = Normalized3(placement.GetColumn(1)) * half;
        const std::vector<vec3> corners = {centre - right - up, centre + right - up, centre + right + up,
                                           centre - right + up};
        const std::vector<std::uint32_t> triangles = {0, 1, 2, 0, 2, 3};
        Avatar& avatar = Library::GetAvatar();
        avatar.ResetAvatar();
        skin = std::make_unique<SkinController>();
        skin->Initialize(4, corners.data(), 2, triangles.data(), 1);
        skin->UpdateBounds();
        auto* node = new Transformer3D;
        avatar.SetAvatarNode(node);
        auto* root = new AvatarRoot(QStringLiteral("Body"));
        root->mainSkinController = skin.get();
        root->AddController(skin.get());
        node->AddChild(root);
        root->AttachToClothController();
    }

    VeliraTest::GlTestContext gl;
    Velira::PatternEditor* editor = nullptr;
    Velira::ViewControlBindings bindings;
    std::unique_ptr<Velira::View3DBase> view;
    Frame frame;
    std::unique_ptr<Velira::ScopedService<Velira::MainFrameBase>> frameSlot;
    Velira::Camera* camera = nullptr;
    Velira::vec3 normal;
    Velira::Fabric fabric;
    std::vector<std::unique_ptr<Velira::Pattern>> pieces;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    // Outlives the avatar root that uses it.
    std::unique_ptr<Velira::SkinController> skin;
};

} // namespace garment_tool_fixture
