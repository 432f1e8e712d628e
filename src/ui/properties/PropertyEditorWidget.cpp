#include "ui/properties/PropertyEditorWidget.h"

#include "engine/avatar/Measure.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReSetPanJoints.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <memory>
#include <tuple>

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

// A joint chosen for a volume fits it between its joints afresh, dropping the height and move the
// user gave it. Its undo step keeps the whole placement from before, so that undo gives those back
// instead of fitting the volume to the old joints again.
class JointNameCombo : public VLComboBoxT<Pan, QString>
{
public:
    using VLComboBoxT<Pan, QString>::VLComboBoxT;

    void OnCurrentIndexChanged(QString text) override
    {
        std::vector<Pan*> volumes;
        CollectTargets(targetElements, volumes, includeTwins);
        std::vector<UnReSetPanJoints::Placement> before;
        for (const Pan* volume : volumes)
            before.push_back(UnReSetPanJoints::Take(*volume));
        recordUndo = 0;
        VLComboBoxT<Pan, QString>::OnCurrentIndexChanged(text);
        recordUndo = 1;
        if (!volumes.empty())
            PushUndoRecord(std::make_unique<UnReSetPanJoints>(GetUndoEditor(), volumes, std::move(before)));
    }
};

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
    AddArrangementRows();
    matrixSection = AddLabelItem(QObject::tr("Matrix"), group);
    AddMatrixRows();
    arrangementBVSection = AddLabelItem(QObject::tr("Arrangement BV"), group);
    AddArrangementVolumeRows();
    AddGridRows();
    windSection = AddLabelItem(QObject::tr("Wind"), group);
    AddWindRows();
    lightSection = AddLabelItem(QObject::tr("Light"), group);
    AddLightRows();
    cameraSection = AddLabelItem(QObject::tr("Camera"), group);
    AddCameraRows();
    AddMeasureRows();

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

QString PropertyEditorWidget::UnitText()
{
    return QStringLiteral(" (") + Library::GetUnitSuffix() + QStringLiteral(")");
}

void PropertyEditorWidget::AddArrangementRows()
{
    AddSubPropertyItem(arrangementSection,
                       new VLComboBoxT<Arrangement, int>(&Arrangement::SetVolumeIndex, &Arrangement::GetVolumeIndex,
                                                         &Arrangement::ListVolumeNames, QObject::tr("Arrangement BV"),
                                                         contentWidget),
                       true);
    // Place around the band, height on it and distance from it, as 0 to 100.
    using Slider = VLSpinSliderT<Arrangement, int>;
    for (const auto& [caption, setter, getter] :
         {std::tuple{QObject::tr("X"), &Arrangement::SetPositionXPercent, &Arrangement::GetPositionXPercent},
          std::tuple{QObject::tr("Y"), &Arrangement::SetPositionYPercent, &Arrangement::GetPositionYPercent},
          std::tuple{QObject::tr("Offset"), &Arrangement::SetOffsetPercent, &Arrangement::GetOffsetPercent}}) {
        auto* slider = new Slider(setter, getter, caption, contentWidget);
        slider->SetRange(0, 100);
        AddSubPropertyItem(arrangementSection, slider, true);
    }
    AddSubPropertyItem(arrangementSection,
                       new VLComboBoxT<Arrangement, int>(&Arrangement::SetWrapUp, &Arrangement::IsWrapUp,
                                                         &Arrangement::ListWrapDirections,
                                                         QObject::tr("Wrap Direction"), contentWidget),
                       true);
    arrangementSection->OpenSubItem();
}

void PropertyEditorWidget::AddArrangementVolumeRows()
{
    const auto joints = [](const Pan& volume) { return volume.ListJointNames(); };
    for (const auto& [caption, setter, getter] :
         {std::tuple{QObject::tr("Joint Name 0"), &Pan::SetJointName0, &Pan::GetJointName0},
          std::tuple{QObject::tr("Joint Name 1"), &Pan::SetJointName1, &Pan::GetJointName1}}) {
        auto* joint = new JointNameCombo(setter, getter, joints, caption, contentWidget);
        // Two joints place the volume between them with their distance as its height: the page shows
        // the new height at once.
        joint->pageToRefresh = this;
        AddSubPropertyItem(arrangementBVSection, joint, true);
    }
    // Lengths in the display unit; 0 and negative values are taken as they are.
    for (const auto& [caption, setter, getter] :
         {std::tuple{QObject::tr("Height"), &Pan::SetHeight, &Pan::GetHeight},
          std::tuple{QObject::tr("Radius X"), &Pan::SetRadiusX, &Pan::GetRadiusX},
          std::tuple{QObject::tr("Radius Y"), &Pan::SetRadiusY, &Pan::GetRadiusY}}) {
        auto* length = new VLDoubleSpinboxT<Pan, float>(setter, getter, true, caption + UnitText(), contentWidget);
        length->ConnectSignals(false);
        length->spinBox->setDecimals(2);
        length->ConnectSignals(true);
        AddSubPropertyItem(arrangementBVSection, length, true);
    }
    arrangementBVSection->OpenSubItem();
}

void PropertyEditorWidget::AddGridRows()
{
    using Check = VLCheckboxT<PatternEditor, bool>;
    AddPropertyItem(
        new Check(&PatternEditor::SetGridVisible, &PatternEditor::IsGridVisible, QObject::tr("Grid"), contentWidget),
        baseLayout, true);
    // The distance opens under the check box while the grid is active.
    VLPropertyItem* activeGrid = AddPropertyItem(new Check(&PatternEditor::SetGridActive, &PatternEditor::IsGridActive,
                                                           QObject::tr("Activate Grid"), contentWidget),
                                                 baseLayout, true);
    // Lengths in the display unit; the editor keeps at least 0.1 mm, so 0 needs no refusal.
    gridDistance = new VLDoubleSpinboxT<PatternEditor, float>(&PatternEditor::SetGridDistanceInUnit,
                                                              &PatternEditor::GetGridDistanceInUnit, true,
                                                              QObject::tr("Distance") + UnitText(), contentWidget);
    gridDistance->ConnectSignals(false);
    gridDistance->spinBox->setDecimals(2);
    gridDistance->ConnectSignals(true);
    AddSubPropertyItem(activeGrid, gridDistance, true);

    for (const auto& [caption, setter, getter] :
         {std::tuple{QObject::tr("Activate Snapping"), &PatternEditor::SetSnappingActive,
                     &PatternEditor::IsSnappingActive},
          std::tuple{QObject::tr("Pattern Name"), &PatternEditor::SetShowPatternName,
                     &PatternEditor::GetShowPatternName},
          std::tuple{QObject::tr("Base Line"), &PatternEditor::SetShowBaseLine, &PatternEditor::GetShowBaseLine},
          std::tuple{QObject::tr("Line Length"), &PatternEditor::SetShowLineLength, &PatternEditor::GetShowLineLength},
          std::tuple{QObject::tr("Seam Line Length"), &PatternEditor::SetShowSeamLineLength,
                     &PatternEditor::GetShowSeamLineLength},
          std::tuple{QObject::tr("Mesh"), &PatternEditor::SetShowMesh, &PatternEditor::GetShowMesh},
          std::tuple{QObject::tr("Picking Point"), &PatternEditor::SetShowPickingPoint,
                     &PatternEditor::GetShowPickingPoint}})
        AddPropertyItem(new Check(setter, getter, caption, contentWidget), baseLayout, true);

    arrowKeyStep = new VLDoubleSpinboxT<PatternEditor, float>(
        &PatternEditor::SetArrowKeyStepInUnit, &PatternEditor::GetArrowKeyStepInUnit, true,
        QObject::tr("Arrow Key Movement") + UnitText(), contentWidget);
    AddPropertyItem(arrowKeyStep, baseLayout, true);
}

void PropertyEditorWidget::AddWindRows()
{
    AddSubPropertyItem(windSection,
                       new VLCheckboxT<WindController, bool>(&WindController::SetActivated,
                                                             &WindController::IsActivated, QObject::tr("Activate"),
                                                             contentWidget),
                       true);
    // The item texts are the wind's own words, not translated.
    AddSubPropertyItem(windSection,
                       new VLComboBoxT<WindController, int>(
                           &WindController::SetTypeIndex, &WindController::GetTypeIndex,
                           [](const WindController&) {
                               return QStringList{QStringLiteral("Spherical"), QStringLiteral("Planar")};
                           },
                           QObject::tr("Type"), contentWidget),
                       true);
    // 0 is a valid value of every number; the strength may be negative (the wind blows back).
    for (const auto& [caption, setter, getter, maximum] :
         {std::tuple{QObject::tr("Strength"), &WindController::SetStrength, &WindController::GetStrength, 0.0},
          std::tuple{QObject::tr("Decay [0 ~ 100]"), &WindController::SetDecay, &WindController::GetDecay, 100.0},
          std::tuple{QObject::tr("Frequency (sec)"), &WindController::SetFrequency, &WindController::GetFrequency,
                     100000.0},
          std::tuple{QObject::tr("Turbulence [0 ~ 100]"), &WindController::SetTurbulence,
                     &WindController::GetTurbulence, 100.0}}) {
        auto* number = new VLDoubleSpinboxT<WindController, float>(setter, getter, true, caption, contentWidget);
        if (maximum > 0.0) {
            number->ConnectSignals(false);
            number->spinBox->setRange(0.0, maximum);
            number->ConnectSignals(true);
        }
        AddSubPropertyItem(windSection, number, true);
    }
    windSection->OpenSubItem();
}

void PropertyEditorWidget::AddLightRows()
{
    AddSubPropertyItem(lightSection,
                       new VLEditorT<Light, QString>(&Light::GetTypeText, QObject::tr("Light Type"), contentWidget),
                       true);
    AddSubPropertyItem(
        lightSection,
        new VLEditorT<Light, QString>(&Light::GetPositionText, QObject::tr("Position/Direction"), contentWidget), true);
    // Whether the light follows the camera is given by the scene settings the light came from; the
    // box shows it and takes no click (turning it here would make the light jump between world and
    // eye space, its placement being kept in the one it was made for).
    auto* attached = new VLCheckboxT<Light, bool>(nullptr, &Light::IsAttachedToCamera,
                                                  QObject::tr("Attached On Camera"), contentWidget, false);
    attached->editable = false;
    attached->normalColorWhenReadOnly = true;
    attached->marksDifferingWhenReadOnly = true;
    AddSubPropertyItem(lightSection, attached, true);
    for (const auto& [caption, setter, getter] :
         {std::tuple{QObject::tr("Ambient Color"), &Light::SetAmbientColor, &Light::GetAmbientColor},
          std::tuple{QObject::tr("Diffuse Color"), &Light::SetDiffuseColor, &Light::GetDiffuseColor},
          std::tuple{QObject::tr("Specular Color"), &Light::SetSpecularColor, &Light::GetSpecularColor}}) {
        auto* swatch = new VLEditColorT<Light>(setter, getter, caption, Velira::ColorTypeDefault, contentWidget);
        // A light keeps its colours finer than the swatch's whole levels.
        swatch->keepState = [](Light& light) {
            const vec4 ambient = light.ambient;
            const vec4 diffuse = light.diffuse;
            const vec4 specular = light.specular;
            return [&light, ambient, diffuse, specular] {
                light.ambient = ambient;
                light.diffuse = diffuse;
                light.specular = specular;
            };
        };
        AddSubPropertyItem(lightSection, swatch, true);
    }
    lightSection->OpenSubItem();
}

void PropertyEditorWidget::AddCameraRows()
{
    // Whole numbers: a camera's value shows truncated, an edit writes the number shown. The caption
    // is spelled right ("Field", not a slipped "Filed"), as every other row's.
    fieldOfView = new VLSpinSliderT<Camera, float>(&Camera::SetFieldOfView, &Camera::GetFieldOfView,
                                                   QObject::tr("Field of View"), contentWidget);
    // A perspective sees something only through an angle between 0 and 180 degrees: none shows
    // nothing, and from 180 on the picture turns over.
    fieldOfView->SetRange(1, 179);
    AddSubPropertyItem(cameraSection, fieldOfView, true);
    focalLength = new VLSpinboxT<Camera, float>(&Camera::SetFocalLength, &Camera::GetFocalLength,
                                                QObject::tr("Focal Length"), contentWidget);
    focalLength->ConnectSignals(false);
    focalLength->spinBox->setRange(0, 10000);
    focalLength->ConnectSignals(true);
    AddSubPropertyItem(cameraSection, focalLength, true);
    cameraSection->OpenSubItem();
}

void PropertyEditorWidget::AddMeasureRows()
{
    auto* type = new VLComboBoxT<Measure, int>(
        &Measure::SetMeasurementType, &Measure::GetMeasurementType,
        [](const Measure&) { return Measure::GetMeasurementTypeNames(); }, QObject::tr("Measurement Type"),
        contentWidget);
    // The other path's length takes the highlight: the page binds itself again after each choice.
    type->pageToRefresh = this;
    measurementTypeRow = AddPropertyItem(type, baseLayout, true);

    auto display = [this](QString (Measure::*getter)() const, const QString& caption) {
        auto* control = new VLEditorT<Measure, QString>(getter, caption, contentWidget);
        control->editable = false;
        control->normalColorWhenReadOnly = true;
        return control;
    };
    AddPropertyItem(display(&Measure::GetKindName, QObject::tr("Measurement Infomation")), baseLayout, true);
    basicLength = display(&Measure::GetBasicLengthText, QObject::tr("Basic Length"));
    basicLengthRow = AddPropertyItem(basicLength, baseLayout, true);
    surfaceLength = display(&Measure::GetSurfaceLengthText, QObject::tr("Surface Length"));
    surfaceLengthRow = AddPropertyItem(surfaceLength, baseLayout, true);
    // A height measure keeps its height as the surface path.
    length = display(&Measure::GetSurfaceLengthText, QObject::tr("Length"));
    lengthRow = AddPropertyItem(length, baseLayout, true);

    AddPropertyItem(
        new VLCheckboxT<Measure, bool>(&Measure::SetShown, &Measure::IsShown, QObject::tr("Show"), contentWidget),
        baseLayout, true);
}

void PropertyEditorWidget::ShowMeasureRows()
{
    const auto* first = targetElements.empty() ? nullptr : dynamic_cast<const Measure*>(targetElements.front());
    if (first == nullptr)
        return;
    const auto isHeight = [](const Measure& measure) { return measure.kind == Measure::KindHeight; };
    const bool anyWithType = std::any_of(targetElements.begin(), targetElements.end(), [&](const Element* element) {
        const auto* measure = dynamic_cast<const Measure*>(element);
        return measure != nullptr && !isHeight(*measure);
    });
    measurementTypeRow->setVisible(anyWithType);
    basicLengthRow->setVisible(!isHeight(*first));
    surfaceLengthRow->setVisible(!isHeight(*first));
    lengthRow->setVisible(isHeight(*first));

    // Tapes and circumferences (the avatar's included) mark the length their type follows.
    switch (first->kind) {
    case Measure::KindTape:
    case Measure::KindCircumference:
    case Measure::KindCircumAvatarTape:
    case Measure::KindLinearAvatarTape: {
        VLEditorT<Measure, QString>* followed = first->GetMeasurementType() == 0 ? basicLength : surfaceLength;
        followed->ui.lineEdit->setStyleSheet(
            QStringLiteral("QLineEdit {color: %1;}").arg(g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR));
        break;
    }
    default:
        break;
    }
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

    ShowMeasureRows();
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
