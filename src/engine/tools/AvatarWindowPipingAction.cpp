/*
 * Shows the pipings only for the length of one scene draw: ShowPipingsForTool changes their
 * display and records the old values, the scene is drawn, and RestorePipingDisplay writes them
 * back before DrawScene returns. The record holds no piping pointers, only values by position, so
 * both passes must walk the editor's list in the same order and skip the same entries. DrawOverlay
 * adds the dashed pattern outlines under its own saved GL state.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowPipingAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"

namespace Velira {

AvatarWindowPipingAction::AvatarWindowPipingAction(Camera* camera) : AvatarWindowCameraAction(camera)
{
    ApplyToolDisplayMode();
}

bool AvatarWindowPipingAction::DeleteSelection()
{
    // Without a 2D editor nothing is deleted, yet the answer is still true.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelection();
    return true;
}

AvatarWindowPipingAction::PipingDisplay AvatarWindowPipingAction::ShowPipingsForTool()
{
    PipingDisplay saved;
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return saved;
    const IPatternHost& host = IPatternHost::Get();
    for (Piping* piping : editor->pipings) {
        if (piping == nullptr)
            continue;
        vlAssert(piping->pipingPattern != nullptr, __FILE__, __LINE__);
        MatShape* shape = piping->pipingPattern != nullptr ? piping->pipingPattern->matShape : nullptr;
        if (shape == nullptr)
            continue;
        const MatMesh* mesh = shape->matMeshes.empty() ? nullptr : shape->matMeshes[0];
        const bool hidden = piping->IsHidden();
        const int drawMode = mesh != nullptr ? mesh->drawMode : 0;
        // Saved before the changes below, one entry in each vector, so a single index serves all
        // three. A shape without meshes records draw mode 0 and alpha 0.
        saved.hiddenFlags.push_back(hidden);
        saved.drawModes.push_back(drawMode);
        saved.alphas.push_back(mesh != nullptr ? mesh->alpha : 0.f);
        piping->SetHidden(false);
        piping->pipingPattern->ShownIn3D = true;
        shape->visible = true;
        // The alpha depends on the flag read before SetHidden(false); asking the piping again here
        // would no longer tell the hidden ones apart.
        if (drawMode == 0) {
            shape->SetMeshDrawMode(4);
            shape->SetMeshAlpha(host.GetAppearanceValue(hidden ? QStringLiteral("HiddenPipingAlphaOnPipingMode")
                                                               : QStringLiteral("PipingAlphaOnPipingMode")));
        }
    }
    return saved;
}

void AvatarWindowPipingAction::RestorePipingDisplay(const PipingDisplay& saved)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Counts recorded pipings, not list positions: if the second of three pipings has no shape,
    // the third one takes entry 1.
    std::size_t next = 0;
    for (Piping* piping : editor->pipings) {
        if (next >= saved.hiddenFlags.size())
            break;
        if (piping == nullptr || piping->pipingPattern == nullptr || piping->pipingPattern->matShape == nullptr)
            continue;
        MatShape* shape = piping->pipingPattern->matShape;
        const bool hidden = saved.hiddenFlags[next];
        piping->SetHidden(hidden);
        // Neither of these two flags is in the record; both follow from the hidden flag.
        piping->pipingPattern->ShownIn3D = !hidden;
        shape->visible = !hidden;
        shape->SetMeshAlpha(saved.alphas[next]);
        shape->SetMeshDrawMode(saved.drawModes[next]);
        ++next;
    }
}

int AvatarWindowPipingAction::DrawScene(View3DBase& view, int width, int height)
{
    ClothController* cloth = Library::GetClothController();
    ClothControllerDisplayState switches;
    if (cloth != nullptr) {
        // Copied before the seam lines are switched off, so copying back after the draw restores
        // that flag too.
        switches.CopyDisplaySwitches(*cloth);
        cloth->displayFlags[ClothControllerDisplayState::SeamLinesShown] = 0;
    }
    const PipingDisplay saved = ShowPipingsForTool();
    // The cloth a little behind, so that the pipings on it show.
    glDepthRange(0.007, 1.0);
    view.DrawSceneWithoutTool(width, height);
    // Later drawing at the same depth now wins over the scene: a depth of 0.5 was stored as 0.5035
    // above and maps to 0.5 again from here on.
    glDepthRange(0.0, 1.0);
    if (cloth != nullptr)
        cloth->CopyDisplaySwitches(switches);
    RestorePipingDisplay(saved);
    return 0;
}

void AvatarWindowPipingAction::DrawOverlay()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_STIPPLE);
    glEnable(GL_LINE_SMOOTH);
    // White dashes, then black ones in the gaps.
    glColor3f(1.f, 1.f, 1.f);
    glLineStipple(2, 0xAAAA);
    cloth->DrawPatternOutlines(1.5f);
    glColor3f(0.f, 0.f, 0.f);
    glLineStipple(4, 0x5555);
    cloth->DrawPatternOutlines(1.5f);
    glDepthRange(0.0, 1.0);
    glPopAttrib();
}

} // namespace Velira
