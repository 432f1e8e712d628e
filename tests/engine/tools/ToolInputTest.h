#pragma once

// The program-wide input state the 3D tools read, as the tool tests set it: the right button turns
// and opens menus, the middle button pans and zooms, Alt zooms; a camera 2 m in front of the origin
// on an 800 x 600 viewport. TearDown puts every program-wide setting a test may change back.
#include "engine/core/CurrentInputState.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/Gizmo.h"

#include <gtest/gtest.h>

class ToolInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using Velira::CurrentInputState;
        Velira::Library::DeselectAll();
        Velira::AVPreset& preset = Velira::AVPreset::Program();
        preset = Velira::AVPreset();
        preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
        preset.zoomMouse = CurrentInputState::MiddleButton;
        preset.zoomKey1 = bindings.AVZoom_key1 = CurrentInputState::Alt;
        bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
        Velira::InstallViewControlBindings(&bindings);
        camera.SetViewport(0, 0, 800, 600);
        camera.SetPlacement(
            Velira::MakeFrameMatrix(Velira::vec3(0.f, 0.f, 2000.f), Velira::vec3(), Velira::vec3(0.f, 1.f, 0.f)));
    }
    void TearDown() override
    {
        Velira::InstallViewControlBindings(nullptr);
        Velira::AVPreset::Program() = Velira::AVPreset();
        Velira::CurrentInputState::Get() = Velira::CurrentInputState();
        Velira::Library::DeselectAll();
        Velira::MatMesh::currentToolId = 0;
        Velira::Library::GetState().applicationMode = savedApplicationMode;
        Velira::Library::GetState().gizmoType = 0;
        Velira::Gizmo::currentDisplayMode = Velira::GizmoDisplayMode::AllHandles;
    }

    Velira::ViewControlBindings bindings;
    Velira::Camera camera;
    int savedApplicationMode = Velira::Library::GetState().applicationMode;
};
