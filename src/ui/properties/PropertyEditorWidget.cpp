#include "ui/properties/PropertyEditorWidget.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>

#include <algorithm>

using namespace Velira;

namespace {

template <typename T>
bool FirstIs(const std::vector<Element*>& targets)
{
    return !targets.empty() && dynamic_cast<T*>(targets.front()) != nullptr;
}

QList<QIcon> SewingLineTypeIcons(const SeamLinePair& /*pair*/)
{
    QList<QIcon> icons;
    for (const QString& path : SeamLinePair::GetSewingLineTypeIconPaths())
        icons.push_back(QIcon(path));
    return icons;
}

} // namespace

PropertyEditorWidget::PropertyEditorWidget(QWidget* parent) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("PropertyEditorWidget"), true);
    setWindowFlags(Qt::FramelessWindowHint);

    AddNameRows();
    AddSeamLinePairRows();

    // The sections of the other selections; their rows come with the sections themselves.
    const QString& group = g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR;
    arrangementSection = AddLabelItem(QObject::tr("Arrangement"));
    matrixSection = AddLabelItem(QObject::tr("Matrix"), group);
    AddMatrixRows();
    arrangementBVSection = AddLabelItem(QObject::tr("Arrangement BV"), group);
    windSection = AddLabelItem(QObject::tr("Wind"), group);
    lightSection = AddLabelItem(QObject::tr("Light"), group);
    cameraSection = AddLabelItem(QObject::tr("Camera"), group);

    AddSpacerLayout(baseLayout);
}

void PropertyEditorWidget::AddNameRows()
{
    // Every target is an element: the one row that every selection of the page shows.
    AddPropertyItem(new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, QObject::tr("Name"), this),
                    baseLayout, true);

    // The primitive kind of a pattern piece's render mesh, shown when a piece is among the targets.
    auto* elementType = new VLEditorT<Pattern, QString>(
        // Looking the render mesh up changes nothing.
        [](const Pattern& piece) { return const_cast<Pattern&>(piece).GetRenderMeshKindName(); },
        QObject::tr("Element Type"), this);
    elementType->setEnabled(false);
    elementType->editable = false;
    elementType->normalColorWhenReadOnly = true;
    AddPropertyItem(elementType, baseLayout, true);
}

void PropertyEditorWidget::AddMatrixRows()
{
    // The local transform of the 3D scene nodes, as displays only. The section starts closed.
    using RowText = QString (Transformer3D::*)() const;
    const RowText rows[] = {&Transformer3D::GetLocalMatrixRow0Text, &Transformer3D::GetLocalMatrixRow1Text,
                            &Transformer3D::GetLocalMatrixRow2Text};
    for (int row = 0; row < 3; ++row) {
        auto* control = new VLEditorT<Transformer3D, QString>(rows[row], QObject::tr("Row %1").arg(row), this);
        AddSubPropertyItem(matrixSection, control, true);
    }
}

void PropertyEditorWidget::AddSeamLinePairRows()
{
    auto* foldStrength = new VLSpinSliderT<SeamLinePair, int>(
        &SeamLinePair::SetFoldStrength, &SeamLinePair::GetFoldStrength, QObject::tr("Fold Strength"), contentWidget);
    foldStrength->SetRange(0, 100);
    AddPropertyItem(foldStrength, baseLayout, true);

    auto* foldAngle = new VLSpinSliderT<SeamLinePair, int>(&SeamLinePair::SetFoldAngle, &SeamLinePair::GetFoldAngle,
                                                           QObject::tr("Fold Angle"), contentWidget);
    foldAngle->SetRange(0, 360);
    AddPropertyItem(foldAngle, baseLayout, true);

    // Level 5: a new sewing line type rebuilds the seam-line pairs and recreates the cloth.
    sewingLineType = new VLComboBoxT<SeamLinePair, int>(
        &SeamLinePair::SetSewingLineType, &SeamLinePair::GetSewingLineType,
        [](const SeamLinePair&) { return SeamLinePair::GetSewingLineTypeNames(); }, QObject::tr("Sewing Line Type"), 5,
        contentWidget);
    sewingLineType->iconsGetter = SewingLineTypeIcons;
    AddPropertyItem(sewingLineType, baseLayout, true);

    AddPropertyItem(new VLCheckboxT<SeamLinePair, bool>(&SeamLinePair::SetShown, &SeamLinePair::IsShown,
                                                        QObject::tr("Show"), contentWidget),
                    baseLayout, true);
    AddPropertyItem(new VLCheckboxT<SeamLinePair, bool>(&SeamLinePair::SetActive, &SeamLinePair::IsActive,
                                                        QObject::tr("Activate"), contentWidget),
                    baseLayout, true);
}

void PropertyEditorWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    if (std::all_of(elements.begin(), elements.end(), [](const Element* e) { return e == nullptr; })) {
        hide();
        return;
    }
    show();
    // Sorted and bound in the mixin's order, so the first target is the same one every control shows.
    PropertyEditorUtil::SetTargetElements(elements);

    arrangementSection->setVisible(FirstIs<Arrangement>(targetElements));
    matrixSection->setVisible(FirstIs<Transformer3D>(targetElements));
    arrangementBVSection->setVisible(FirstIs<Pan>(targetElements));
    windSection->setVisible(FirstIs<WindController>(targetElements));
    lightSection->setVisible(FirstIs<Light>(targetElements));
    cameraSection->setVisible(FirstIs<Camera>(targetElements));

    BindSewingLineType();
}

void PropertyEditorWidget::BindSewingLineType()
{
    for (Element* element : targetElements) {
        const auto* pair = dynamic_cast<const SeamLinePair*>(element);
        if (pair == nullptr)
            continue;
        sewingLineType->editable = pair->CanFold();
        sewingLineType->normalColorWhenReadOnly = false;
        sewingLineType->SetTargetElements(targetElements);
    }
}
