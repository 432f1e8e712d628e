// The Avatar menu's commands on the loaded avatars: putting the selected ones back in their initial
// pose, hiding the selected ones, showing every hidden one and switching the selected ones' part in
// the simulation, each one step of the 2D editor's undo; and the 3D window's background colour.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/undo/UnReActivateAvatar.h"
#include "engine/undo/UnReJointReset.h"
#include "engine/undo/UnReShowHideAvatar.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtGui/QAction>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDockWidget>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;

namespace {

// The avatars of the selected meshes and joints, each once, in selection order.
std::vector<AvatarRoot*> SelectedAvatarRoots()
{
    std::vector<AvatarRoot*> selected;
    Library::GetAvatar().GetSelectedAvatarRoots(selected);
    std::vector<AvatarRoot*> roots;
    for (AvatarRoot* root : selected)
        if (root != nullptr && std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    return roots;
}

// Whether any joint of the avatar stands away from its initial pose; joints within 1e-5 in every
// matrix entry count as unmoved, so a pose read back from a file is no change.
bool IsPosed(AvatarRoot& root)
{
    if (root.restSkeleton == nullptr)
        return false;
    std::vector<Transformer3D*> current;
    std::vector<Transformer3D*> initial;
    root.CollectOwnNodes(current);
    root.restSkeleton->CollectOwnNodes(initial);
    if (!vlAssert(current.size() == initial.size(), __FILE__, __LINE__))
        return false;
    for (std::size_t i = 0; i < current.size(); ++i)
        for (int k = 0; k < 16; ++k)
            if (std::fabs(current[i]->local[k] - initial[i]->local[k]) > 1e-5f)
                return true;
    return false;
}

} // namespace

void VeliraRuzivodi::OnResetJoint()
{
    if (Library::GetAvatar().GetAvatarNode() == nullptr)
        return;
    std::vector<AvatarRoot*> reset;
    std::vector<std::unique_ptr<Transformer3D>> poses;
    for (AvatarRoot* root : SelectedAvatarRoots()) {
        if (!IsPosed(*root))
            continue;
        reset.push_back(root);
        poses.push_back(root->CloneHierarchy());
        root->CopyTransformsFrom(*root->restSkeleton);
        root->RebuildBody();
    }
    if (reset.empty())
        return;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReJointReset>(std::move(reset), std::move(poses)));
    if (View3DBase* view = GetView3D())
        view->Redraw(false);
}

void VeliraRuzivodi::SetAvatarsVisible(const std::vector<AvatarRoot*>& roots, bool visible)
{
    std::vector<AvatarRoot*> changed;
    std::vector<bool> before;
    for (AvatarRoot* root : roots)
        if (root->IsShown() != visible) {
            changed.push_back(root);
            before.push_back(!visible);
            root->SetShown(visible);
        }
    // Avatars already in that state change nothing, and a command that changes nothing records
    // nothing.
    if (changed.empty())
        return;
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        editor->PushBackUndoStack(std::make_unique<UnReShowHideAvatar>(std::move(changed), std::move(before)));
        editor->RefreshAvatarDisplay();
    }
    if (View3DBase* view = GetView3D())
        view->Redraw(false);
}

void VeliraRuzivodi::OnHideAvatar()
{
    if (Library::GetAvatar().GetAvatarNode() == nullptr)
        return;
    SetAvatarsVisible(SelectedAvatarRoots(), false);
}

void VeliraRuzivodi::OnShowAllAvatars()
{
    if (Library::GetAvatar().GetAvatarNode() == nullptr)
        return;
    SetAvatarsVisible(Library::GetAvatar().CollectAvatarRoots(), true);
}

void VeliraRuzivodi::OnActivateAvatar()
{
    if (Library::GetAvatar().GetAvatarNode() == nullptr)
        return;
    // The record is the toggle: running it once switches the avatars, undo and redo run it again.
    // With no avatar selected it switches nothing.
    auto record = std::make_unique<UnReActivateAvatar>(SelectedAvatarRoots());
    record->Toggle();
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::move(record));
}

void VeliraRuzivodi::OnChangeBackgroundColor()
{
    View3DBase* view = GetView3D();
    if (view == nullptr)
        return;
    std::array<float, 4>& colour = view->clearColor;
    const auto channel = [](float value) { return std::clamp(static_cast<int>(value * 255.f), 0, 255); };
    const QColor initial(channel(colour[0]), channel(colour[1]), channel(colour[2]), channel(colour[3]));
    const QColor chosen = QColorDialog::getColor(initial, this, tr("Select Color"), QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        colour = {chosen.red() / 255.f, chosen.green() / 255.f, chosen.blue() / 255.f, chosen.alpha() / 255.f};
    // The mode switches put the saved copy back: it follows the choice, and a cancelled dialog
    // brings it in line too.
    view->savedClearColor = colour;
    view->Redraw(false);
}

void VeliraRuzivodi::OnClearAvatar()
{
    if (Library::GetAvatar().GetAvatarNode() == nullptr)
        return;
    CloseAllAvatars();
    // The rest is the menu command's only: an avatar import clears the scene through
    // CloseAllAvatars too, after the avatar editor has stored the style it is loading, and keeps
    // the window titles that come with the new avatar.
    ForgetAvatarStyle();
    const QString untitled = tr("Untitled");
    SetTitleText(untitled);
    if (dockWidget_Avatar != nullptr)
        dockWidget_Avatar->setWindowTitle(untitled);
    view3DTitleSceneNodes.clear();
    if (View3DBase* view = GetView3D())
        view->Redraw(false);
}

void VeliraRuzivodi::CloseAllAvatars()
{
    Avatar& avatar = Library::GetAvatar();
    View3DBase* view = GetView3D();
    if (avatar.GetAvatarNode() == nullptr || view == nullptr)
        return;
    std::vector<AvatarRoot*> roots;
    avatar.GetAvatarRoots(roots);
    for (AvatarRoot* root : roots)
        view->DeleteAvatar(root);
    Library::ResetAvatarState();
    // The reset put the avatar display back to the textured surface without the X-ray joints.
    CheckAvatarDisplay();
    RefreshPanTree();
    RefreshArrangementTree(nullptr);
    RefreshMeasureTree(nullptr);
    RefreshObjectBrowser(nullptr);
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    view->Redraw(false);
}
