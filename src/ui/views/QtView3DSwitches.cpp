// The 3D window's display switches of the scene, the avatar and the buttons, the measure
// deletions, the wind and camera objects, solidifying and unfastening, and the commands that have
// no work in this window.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/views/CommentBalloon.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>

#include <GL/gl.h>

using namespace Velira;

// ---- Commands without work in this window -------------------------------------------------------

void QtView3D::OnGlue()
{
    SetTool(35);
}
void QtView3D::OnAddLinePin()
{
    SetTool(32);
}
void QtView3D::OnDrawCutLine()
{
    SetTool(33);
}
void QtView3D::OnEditCutLine()
{
    SetTool(34);
}
// No command is connected: the avatar's cut lines have their own tools (OnDrawCutLine).
void QtView3D::OnCutAvatar() {}
// No command is connected: the piping's Delete entry runs the main window's delete.
void QtView3D::OnDeletePiping() {}
// A camera is made active through the object browser; the command has nothing to switch.
void QtView3D::OnActivateCamera() {}

// The pieces are laid along their partners as the 2D editor last shaped them, with the merged seams
// of the present mesh.
void QtView3D::Superimpose(int mode)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->SynchronizeWith3D(true);
    // Synchronising can build the garment's cloth anew.
    cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    cloth->MergeSeamVertices(false);
    cloth->SuperimposeSelectedPatterns(mode);
    Redraw(false);
}

void QtView3D::OnSuperimposeOver()
{
    Superimpose(0);
}

void QtView3D::OnSuperimposeUnder()
{
    Superimpose(1);
}

void QtView3D::OnSuperimposeSide()
{
    Superimpose(2);
}

void QtView3D::OnRefreshSelectedPiping()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || Library::GetPatternEditor() == nullptr)
        return;
    cloth->RefreshSelectedPipings();
    Redraw(false);
}

// ---- The garment and its buttons ------------------------------------------------------------------

void QtView3D::OnClothHide()
{
    // The vertex selection and pinning tools need the garment in sight.
    const int tool = MatMesh::currentToolId;
    if (tool >= 13 && tool <= 16)
        return;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || cloth->clothNode == nullptr)
        return;
    cloth->clothNode->displayed = IsHostActionOn("action_ShowCloth");
    Redraw(false);
}

void QtView3D::OnShowButton()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    editor->buttonsShown = IsHostActionOn("action_ShowButton");
    // A button head is a piece of its own in 3D: its render shape follows the switch, as long as
    // the piece itself is shown.
    for (Pattern* pattern : editor->patterns) {
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        if (button != nullptr && button->matShape != nullptr)
            button->matShape->SetVisible(editor->buttonsShown && button->ShownIn3D);
    }
    RedrawBothViews();
}

void QtView3D::OnSolidifySelectedPatterns()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || !cloth->IsSolverReady() || cloth->patterns.empty())
        return;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr && pattern->IsSelected())
            pattern->Solidify();
}

void QtView3D::OnUnlockDanchu()
{
    ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    if (cloth == nullptr || editor == nullptr)
        return;
    for (Pattern* pattern : cloth->patterns) {
        const auto* button = dynamic_cast<const ButtonHead*>(pattern);
        if (button != nullptr && button->IsSelected() && button->fastened) {
            editor->UnfastenSelectedButtons();
            return;
        }
    }
}

// ---- The scene's display --------------------------------------------------------------------------

void QtView3D::OnRenderStereo()
{
    drawOption = IsHostActionOn("actionRender_in_3D_Stereo");
    Redraw(false);
}

void QtView3D::OnDoubleSidedRendering()
{
    doubleSidedLighting = IsHostActionOn("actionDouble_Sided_Rendering");
    if (MakeCurrent())
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, doubleSidedLighting ? 1 : 0);
    Redraw(false);
}

void QtView3D::OnCartoonRendering()
{
    cartoonMode = !cartoonMode;
    Redraw(false);
}

void QtView3D::OnShowBackgroundTexture()
{
    showBackgroundImage = IsHostActionOn("actionShow_Background_Texture");
    Redraw(false);
}

void QtView3D::OnShowLight()
{
    SetShowLights(IsHostActionOn("actionShow_Light"));
    Redraw(false);
}

void QtView3D::OnShowPan()
{
    Library::SetPansShown(IsHostActionOn("action_ShowPan"));
    Redraw(false);
}

void QtView3D::OnShowArrangement()
{
    // While the garment simulates the points stay as they are.
    if (!IsHostActionOn("action_SimStop"))
        Library::SetArrangementsShown(IsHostActionOn("action_ShowArrangement"));
    Redraw(false);
}

void QtView3D::OnSewingThreadRedColor()
{
    Library::GetState().sewingThreadColorMode = 0;
    // The threads show in the colour chosen at once, also while the window's timer stands still.
    Redraw(false);
}

void QtView3D::OnSewingThreadSeamLineColor()
{
    Library::GetState().sewingThreadColorMode = 1;
    Redraw(false);
}

// ---- The avatar and its measures ------------------------------------------------------------------

void QtView3D::OnAvatarHide()
{
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    if (root == nullptr)
        return;
    const bool shown = IsHostActionOn("action_AvatarHide");
    root->SetShown(shown);
    root->SetVisible(shown);
    Redraw(false);
    // The 2D window draws the shown avatar's silhouette behind the sheet: it goes and comes back
    // with the avatar, not at that window's next redraw.
    MainFrameBase* frame = Library::GetMainFrame();
    if (View2DBase* view2D = frame != nullptr ? frame->GetView2D() : nullptr)
        view2D->Redraw();
}

void QtView3D::OnMeasureHide()
{
    Avatar& avatar = Avatar::Instance();
    avatar.measuresShown = !avatar.measuresShown;
    Redraw(false);
}

// The avatar's tapes show while Show Avatar Tape is checked; the tape tools show them again.
void QtView3D::OnAvatarTapeHide()
{
    Avatar::Instance().avatarTapesShown = IsHostActionOn("action_Show_Avatar_Tape");
    Redraw(false);
}

// The chalk lines on the cloth show while Show Chalk Lines is checked; the chalk tools show them again.
void QtView3D::OnBasePolylineHide()
{
    CopySwitch("action_Show_BasePolyLine", ClothControllerDisplayState::ChalkShown);
}

void QtView3D::OnDeleteMeasure()
{
    if (dynamic_cast<AvatarWindowMeasureAction*>(currentTool.get()) == nullptr)
        return;
    Avatar::Instance().DeleteSelectedMeasures();
    Redraw(false);
}

void QtView3D::OnCancelGhostMeasure()
{
    auto* measuring = dynamic_cast<AvatarWindowMeasureAction*>(currentTool.get());
    if (measuring == nullptr)
        return;
    measuring->RemoveLastPoint();
    Redraw(false);
}

void QtView3D::OnCancelWholeGhostMeasure()
{
    auto* measuring = dynamic_cast<AvatarWindowMeasureAction*>(currentTool.get());
    if (measuring == nullptr || !Avatar::Instance().measuresShown)
        return;
    measuring->Reset();
    Redraw(false);
}

// ---- Wind and cameras -------------------------------------------------------------------------------

void QtView3D::OnShowWind()
{
    WindController* wind = Library::GetWindController();
    if (wind == nullptr)
        return;
    // The source draws while its draw flag is on, as the lights do.
    wind->drawEnabled = IsHostActionOn("actionShow_Wind");
    Redraw(false);
}

void QtView3D::OnSetWindProperty()
{
    if (WindController* wind = Library::GetWindController())
        ShowOnlySelected(wind);
}

void QtView3D::OnShowCamera()
{
    MainFrameBase* frame = Library::GetMainFrame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr)
        return;
    const bool shown = IsHostActionOn("actionShow_Camera");
    // A copy: showing a camera must not depend on the list staying as it is.
    const std::vector<Camera*> cameras = view->GetSceneCameras();
    // A camera draws its icon, and can be picked by it, only while its drawing is on.
    for (Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->SetVisible(shown);
            camera->drawEnabled = shown;
        }
    }
    Redraw(false);
}

// ---- Select all -------------------------------------------------------------------------------------

void QtView3D::SelectAll()
{
    if (PlayMode() != PlayModeSketch) {
        if (currentTool != nullptr)
            currentTool->SelectAll();
        return;
    }
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
    if (sketch == nullptr)
        return;
    for (Shape2D* shape : sketch->m_ShapeList)
        if (shape != nullptr)
            shape->Select();
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (!IsSameSelection(before, after))
        sketch->PushBackUndoStack(std::make_unique<UnReSelection>(sketch, before, after));
    Redraw(false);
}

// ---- The sketch tools -------------------------------------------------------------------------------

SketchEditor* QtView3D::CurrentSketch()
{
    return dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
}

bool QtView3D::SketchMenuBindingActive()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse);
}

void QtView3D::SetSketchTool(int mode)
{
    Library::SetEditMode(mode);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->UpdateMenusAndToolBars();
    Redraw(false);
}

void QtView3D::OnFreePen()
{
    SetSketchTool(25);
}

void QtView3D::OnPolyPen()
{
    SetSketchTool(24);
}

void QtView3D::OnComment()
{
    SetSketchTool(26);
}

void QtView3D::OnSketchEdit()
{
    SetSketchTool(27);
}

void QtView3D::OnDeleteSketchShape()
{
    if (SketchEditor* sketch = CurrentSketch()) {
        if (sketch->DeleteSelection())
            if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                frame->ShowPropertyPageFor(nullptr);
    }
    Redraw(false);
}

void QtView3D::DrawSketchOverlay(int width, int height)
{
    if (SketchEditor* sketch = CurrentSketch())
        sketch->DrawOverScene(width, height);
}

// ---- Comment balloons -------------------------------------------------------------------------------

void QtView3D::PlaceCommentBalloon(Comment* comment)
{
    for (const auto& page : Library::SketchEditors())
        if (auto* sketch = dynamic_cast<SketchEditor*>(page.get());
            sketch != nullptr && sketch->IndexOfComment(comment) >= 0)
            CommentBalloon::Place(sketch, comment, this);
}

void QtView3D::SyncCommentBalloons()
{
    // A comment read with its sketch gets its balloon the first time the window draws.
    for (const auto& page : Library::SketchEditors()) {
        auto* sketch = dynamic_cast<SketchEditor*>(page.get());
        if (sketch == nullptr)
            continue;
        for (Comment* comment : sketch->m_Comments.comments)
            if (CommentBalloon::Of(comment) == nullptr)
                CommentBalloon::Place(sketch, comment, this);
    }
    for (QGraphicsItem* item : items())
        if (auto* balloon = dynamic_cast<CommentBalloon*>(item))
            balloon->Sync();
}

vec2 QtView3D::SketchReleasePoint(const vec2& windowPoint) const
{
    const float x = std::min(windowPoint.x, static_cast<float>(viewportWidth - 223));
    const float y = std::min(windowPoint.y, static_cast<float>(viewportHeight - 137));
    return vec2(std::max(x, 0.f), std::max(y, 0.f));
}

void QtView3D::AddCommentAtRelease(SketchEditor& sketch, const vec2& windowPoint)
{
    const vec2 at = SketchReleasePoint(windowPoint);
    sketch.AddComment(QString(), sketch.WindowToSketch(at.x, at.y), 200., 100., -1.f, false);
}
