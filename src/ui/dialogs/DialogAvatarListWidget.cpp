/*
 * Lets the user pick an avatar by radio button and shows the pick in the 3D view by switching the
 * draw mode of its shapes. The constructor stores the avatars' own modes before the first
 * highlight; later calls put them back by position, which works because shapes are listed in
 * element-id order each time. The current index selects an avatar by its place among the avatar
 * node's children. The destructor restores the avatar chosen last.
 */
#include "ui/dialogs/DialogAvatarListWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

namespace Velira {

namespace DialogAvatarListWidgetDetail {

// The draw mode that shows an avatar as the chosen one.
constexpr int kHighlightDrawMode = 5;

// The avatar node's children, as the list shows them.
std::vector<Transformer3D*> AvatarNodeChildren()
{
    std::vector<Transformer3D*> children;
    if (Transformer3D* node = Avatar::Instance().GetAvatarNode()) {
        // A child that fails the cast stays in the list as a null entry, so positions still match
        // the node's children: with three children whose second fails, index 2 still reaches the
        // third.
        for (Transformer* child : node->children)
            children.push_back(dynamic_cast<Transformer3D*>(child));
    }
    return children;
}

// The shapes of an avatar's subtree, ordered by element id.
std::vector<MatShape*> ShapesOf(AvatarRoot& avatar)
{
    std::map<quint32, MatShape*> byId;
    avatar.CollectMatShapes(byId, false);
    std::vector<MatShape*> shapes;
    shapes.reserve(byId.size());
    for (const auto& [id, shape] : byId)
        shapes.push_back(shape);
    return shapes;
}

} // namespace DialogAvatarListWidgetDetail

DialogAvatarListWidget::DialogAvatarListWidget(QWidget* parent, const QString& title, const QString& subTitle,
                                               const QStringList& names, int initialIndex)
    : DialogRadioButtonListWidget(parent, title, subTitle, names, initialIndex)
{
    namespace D = DialogAvatarListWidgetDetail;
    setObjectName(QStringLiteral("DialogAvatarListWidget"));
    for (Transformer3D* child : D::AvatarNodeChildren()) {
        auto* avatar = dynamic_cast<AvatarRoot*>(child);
        if (!vlAssert(avatar != nullptr, __FILE__, __LINE__))
            continue;
        std::vector<int>& modes = drawModes[avatar];
        for (const MatShape* shape : D::ShapesOf(*avatar))
            modes.push_back(shape->GetMeshDrawMode());
    }
    // The highlight has to wait until the loop has read the modes; set earlier, the highlight mode
    // would be stored as the avatar's own and put back at the end.
    HighlightCurrentAvatar(true);
}

DialogAvatarListWidget::~DialogAvatarListWidget()
{
    RestoreDrawModes();
}

void DialogAvatarListWidget::HighlightCurrentAvatar(bool on)
{
    namespace D = DialogAvatarListWidgetDetail;
    const std::vector<Transformer3D*> children = D::AvatarNodeChildren();
    if (currentIndex < 0 || currentIndex >= int(children.size()))
        return;
    auto* avatar = dynamic_cast<AvatarRoot*>(children[std::size_t(currentIndex)]);
    if (avatar == nullptr)
        return;
    const std::vector<MatShape*> shapes = D::ShapesOf(*avatar);
    const std::vector<int>& modes = drawModes[avatar];
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The dialog is modal and changes nothing in the scene, so the shapes are those it
        // remembered; one it did not know keeps the highlight off.
        shapes[i]->SetMeshDrawMode(on ? D::kHighlightDrawMode : (i < modes.size() ? modes[i] : 0));
    }
    MainFrameBase* mainFrame = Library::GetMainFrame();
    if (mainFrame != nullptr && parentWidget() != nullptr && mainFrame->GetView3D() != nullptr)
        mainFrame->GetView3D()->Redraw(true);
}

void DialogAvatarListWidget::RestoreDrawModes()
{
    namespace D = DialogAvatarListWidgetDetail;
    const std::vector<Transformer3D*> children = D::AvatarNodeChildren();
    if (currentIndex >= 0 && currentIndex < int(children.size())) {
        if (auto* avatar = dynamic_cast<AvatarRoot*>(children[std::size_t(currentIndex)])) {
            const std::vector<MatShape*> shapes = D::ShapesOf(*avatar);
            const std::vector<int>& modes = drawModes[avatar];
            // Shapes beyond the stored modes are left untouched here: with 4 shapes and 3 modes,
            // the fourth keeps its present mode.
            for (std::size_t i = 0; i < shapes.size() && i < modes.size(); ++i)
                shapes[i]->SetMeshDrawMode(modes[i]);
        }
    }
    drawModes.clear();
}

void DialogAvatarListWidget::OnChangeCurrentRadio(bool checked)
{
    // The base class hears only of a button going on, and before the highlight is set, so the
    // highlight uses the index as the base left it. When a button goes off, nothing here moves
    // currentIndex, and the call below restores the avatar being left.
    if (checked)
        DialogRadioButtonListWidget::OnChangeCurrentRadio(checked);
    HighlightCurrentAvatar(checked);
}

} // namespace Velira
