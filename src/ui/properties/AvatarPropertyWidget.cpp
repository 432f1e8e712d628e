/*
 * Builds the page of avatars and scene nodes and binds it to a selection in layers. The registered
 * controls first get all the sorted elements; then the collision values are bound again to the
 * avatar roots that the library reports as selected, and the matrix rows once more when the
 * element handed in first is a Transformer3D. The first sorted element alone decides whether the
 * matrix or the material section is visible. The later bindings replace the earlier ones, so their
 * order matters.
 */
#include "ui/properties/AvatarPropertyWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>

using namespace Velira;

AvatarPropertyWidget::AvatarPropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("Avatar Properties"), true);
    setWindowFlags(Qt::FramelessWindowHint);

    AddPropertyItem(new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, tr("Name"), this), baseLayout,
                    true);

    // Displays of a mesh part: they never write, but keep the normal caption colour.
    for (const auto& [caption, text] : {std::pair{tr("Mesh Type"), &MatMesh::GetMeshTypeName},
                                        {tr("Element Count"), &MatMesh::GetElementCountText}}) {
        // Only a getter is given, so the display has nothing to write with.
        auto* display = new VLEditorT<MatMesh, QString>(text, caption, this);
        display->editable = false;
        display->normalColorWhenReadOnly = true;
        AddPropertyItem(display, baseLayout, true);
    }

    matrixSection = AddLabelItem(tr("Matrix"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    using RowText = QString (Transformer3D::*)() const;
    // The position in this array is the row number in the caption: the first entry is shown as
    // "Row 0", the last as "Row 2".
    const RowText rows[] = {&Transformer3D::GetLocalMatrixRow0Text, &Transformer3D::GetLocalMatrixRow1Text,
                            &Transformer3D::GetLocalMatrixRow2Text};
    for (int row = 0; row < 3; ++row) {
        // Without a setter a typed-in text applies nothing; the next binding shows the matrix again.
        auto* control = new VLEditorT<Transformer3D, QString>(rows[row], tr("Row %1").arg(row), this);
        AddSubPropertyItem(matrixSection, control, true);
        // Also kept apart from the registered controls, for the second binding at the end of
        // SetTargetElements.
        matrixRowControls.push_back(control);
    }

    // Gives " [0.00~100.00 mm]". The numbers are only text here: the limit itself is the maximum
    // passed with the skin offset below, and the two have to be changed together.
    const QString bounds =
        QStringLiteral(" [%1~%2 mm]").arg(QString::number(0.0, 'f', 2), QString::number(100.0, 'f', 2));
    skinOffset =
        AddAvatarValue(tr("Skin Offset") + bounds, &AvatarRoot::SetSkinOffset, &AvatarRoot::GetSkinOffset, 100.0);
    staticFriction = AddAvatarValue(tr("Static Friction Coefficient"), &AvatarRoot::SetStaticFriction,
                                    &AvatarRoot::GetStaticFriction, 1.0);
    kineticFriction = AddAvatarValue(tr("Kinetic Friction Coefficient"), &AvatarRoot::SetKineticFriction,
                                     &AvatarRoot::GetKineticFriction, 1.0);

    materialSection = AddLabelItem(tr("Material (Selected)"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    // The plain layout: a mesh part's material has colours and opacity, no fabric faces.
    materialPage = new PageMaterial(this, false);
    // The material page is not a registered control; it is nested here and bound by hand when a
    // mesh part comes first.
    if (explicitSubItemMargins)
        materialSection->AddSubItem(materialPage, subItemLeftMargin, subItemRightMargin);
    else
        materialSection->AddSubItem(materialPage);
    materialSection->OpenSubItem();

    AddSpacerLayout(baseLayout);
}

AvatarPropertyWidget::~AvatarPropertyWidget() = default;

// Adds a spin box from 0 to maximum with two decimals for one collision value. The box is
// registered like the other rows and also listed in avatarValueControls, through which
// SetTargetElements points it at the avatar roots.
VLDoubleSpinboxT<AvatarRoot, float>* AvatarPropertyWidget::AddAvatarValue(const QString& caption,
                                                                          void (AvatarRoot::*set)(float),
                                                                          float (AvatarRoot::*get)(), double maximum)
{
    // The avatar's getters read its collision body, which they do not change.
    auto* control = new VLDoubleSpinboxT<AvatarRoot, float>(
        set, [get](const AvatarRoot& root) { return (const_cast<AvatarRoot&>(root).*get)(); }, true, caption, this);
    // Changing the decimals or the range can round or clamp the box's value and make it emit
    // valueChanged. The signals are off meanwhile, so that this does not pass for an edit by the
    // user.
    control->ConnectSignals(false);
    control->spinBox->setDecimals(2);
    control->ConnectSignals(true);
    control->ConnectSignals(false);
    control->spinBox->setRange(0.0, maximum);
    control->ConnectSignals(true);
    AddPropertyItem(control, baseLayout, true);
    avatarValueControls.push_back(control);
    return control;
}

void AvatarPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (elements.empty()) {
        hide();
        return;
    }
    show();
    // Remembered before sorting: the element the caller put first may not be the first in the
    // sorted list.
    Element* handedFirst = elements.front();
    const std::vector<Element*> sorted = SortedTargets(elements);
    targetElements = sorted;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(sorted);
    if (sorted.empty())
        return;

    // A mesh part shows its material in place of the matrix; other elements show the matrix. The
    // material page is left unbound while it is hidden.
    if (sorted.front()->type == ElementType::MatMesh) {
        matrixSection->hide();
        materialSection->show();
        materialPage->SetTargetElements(sorted);
    } else {
        matrixSection->show();
        materialSection->hide();
    }

    // The collision values are those of the avatars whose meshes or joints are selected; a selected
    // avatar root shows its own, bound above.
    std::vector<AvatarRoot*> roots;
    // The roots come from the library's selection, not from the elements passed in. When there are
    // none, the collision rows stay bound to the sorted elements.
    Library::GetAvatar().GetSelectedAvatarRoots(roots);
    if (!roots.empty()) {
        const std::vector<Element*> avatars(roots.begin(), roots.end());
        for (VLSubPropertyItemT* control : avatarValueControls)
            control->SetTargetElements(avatars);
    }

    if (dynamic_cast<Transformer3D*>(handedFirst) != nullptr)
        for (VLSubPropertyItemT* control : matrixRowControls)
            control->SetTargetElements(sorted);
}
