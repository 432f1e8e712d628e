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
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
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
        // The tacks made by a test end with its pieces, and so do its seams.
        editor->DeleteGarmentLists();
        for (SeamLinePair* pair : sewn) {
            SeamLinePairList& pairs = editor->seamLinePairs;
            pairs.erase(std::remove(pairs.begin(), pairs.end(), pair), pairs.end());
            std::vector<SeamLinePair*>& store = Library::SeamLinePairs();
            store.erase(std::remove(store.begin(), store.end(), pair), store.end());
            if (--pair->referCount == 0)
                delete pair;
        }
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

    // Two draped squares side by side (MakeGarment({0, 200})), the first's right side sewn to the
    // second's left side; the camera looks at the seam square on, the seam upright in the picture.
    // The cloth's seam, or none; bottom and top are its first line's ends on the cloth.
    Velira::SeamLinePair* SewTwoSquares(Velira::vec3& bottom, Velira::vec3& top)
    {
        using namespace Velira;
        const std::vector<Pattern*> made = MakeGarment({0.f, 200.f});
        if (made.size() != 2)
            return nullptr;
        Pattern* left = editor->patterns[0];
        Pattern* right = editor->patterns[1];
        SeamLine first;
        first.Set(left, vec3(1.f, 0.f, 0.f), left->m_LineList[1], left->m_LineList[1], 0.f, 1.f, true);
        SeamLine second;
        second.Set(right, vec3(0.f, 1.f, 0.f), right->m_LineList[3], right->m_LineList[3], 1.f, 0.f, false);
        auto* pair = new SeamLinePair(first, second, 0);
        ++pair->referCount;
        pair->userSeam = true;
        sewn.push_back(pair);
        editor->seamLinePairs.push_back(pair);
        Library::SeamLinePairs().push_back(pair);
        editor->m_DeferredSyncLevel = 5;
        ClothController* cloth = editor->SynchronizeWith3D(true) ? Library::GetClothController() : nullptr;
        if (cloth == nullptr || cloth->seamLinePairs.size() != 1 || !cloth->seamLinePairs.front()->IsSeamClosed())
            return nullptr;
        SeamLinePair* seam = cloth->seamLinePairs.front();
        const auto* a = dynamic_cast<const Pattern*>(seam->first.shape);
        if (a == nullptr || seam->first.meshPointIndexes.size() < 2)
            return nullptr;
        const auto at = [a](qint32 v) {
            const auto& p = a->positions3D;
            return vec3(p[3 * v], p[3 * v + 1], p[3 * v + 2]);
        };
        bottom = at(seam->first.meshPointIndexes.front());
        top = at(seam->first.meshPointIndexes.back());
        const vec3 centre = (bottom + top) * 0.5f;
        camera->SetViewport(0, 0, 800, 600);
        camera->SetPlacement(MakeFrameMatrix(centre + normal * 600.f, centre, Normalized3(top - bottom)));
        camera->SetViewport(0, 0, 800, 600);
        return seam;
    }
    // Along the drawn seam from bottom to top, the line of the colour everywhere (the cloth may
    // cover a pixel's row of it where it meets a mesh point), and a stroke of it across the line (4
    // pixels beside it on both sides) a fifth of the way along: the tick of the seam's direction.
    void ExpectSeamDrawnWithItsTick(const QImage& shown, const Velira::vec4& colour, const Velira::vec3& bottom,
                                    const Velira::vec3& top) const
    {
        using namespace Velira;
        const auto coloured = [&](const vec2& at) {
            const QColor c = shown.pixelColor(int(std::lround(at.x)), int(std::lround(at.y)));
            return std::abs(c.redF() - colour.x) < 0.05f && std::abs(c.greenF() - colour.y) < 0.05f &&
                   std::abs(c.blueF() - colour.z) < 0.05f;
        };
        std::vector<float> crossed;
        for (int step = 20; step <= 380; ++step) {
            const float t = float(step) / 400.f;
            const vec2 at = Scene(bottom + (top - bottom) * t);
            EXPECT_TRUE(coloured(at) || coloured(at + vec2(0.f, 1.f)) || coloured(at - vec2(0.f, 1.f)))
                << "the seam at " << t;
            if (coloured(at + vec2(-4.f, 0.f)) && coloured(at + vec2(4.f, 0.f)))
                crossed.push_back(t);
        }
        ASSERT_FALSE(crossed.empty()) << "a tick across the seam";
        for (const float t : crossed) {
            EXPECT_GT(t, 0.1f);
            EXPECT_LT(t, 0.3f) << "a tick a fifth of the way along";
        }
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
    // The seams SewTwoSquares made, held by the editor's and the library's lists.
    std::vector<Velira::SeamLinePair*> sewn;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    // Outlives the avatar root that uses it.
    std::unique_ptr<Velira::SkinController> skin;
};

} // namespace garment_tool_fixture
