/*
 * Builds the page for graphics printed on pattern pieces and resets their material. One selection
 * feeds two kinds of row: graphicControls take the selected elements themselves, while
 * fabricControls take the fabrics that FabricOf finds behind them. For that reason
 * SetTargetElements does its own binding and does not call the base version, which would hand
 * graphics to controls typed for Fabric. OnResetMaterial works on the same stored selection,
 * records one undo step and then binds the page again.
 */
#include "ui/properties/PrintTexturePropertyWidget.h"

#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/library/UnReResetMaterial.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/graphic/PrintTexture.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <limits>

using namespace Velira;

namespace {

// The texture rows edit the base texture of the front face in the current colorway.
constexpr int kFront = 0;
constexpr int kBaseTexture = 0;

// The argument is unused: the entries are the same for every graphic.
QStringList PrintSideItems(const PrintTexture&)
{
    return {QObject::tr("Both"), QObject::tr("Front"), QObject::tr("Back")};
}

// Gives null for a null element, for an element of another type and for a graphic without a
// fabric, so callers need a single null test.
Fabric* FabricOf(Element* element)
{
    auto* graphic = element != nullptr && element->type == ElementType::PrintTexture
                        ? dynamic_cast<PrintTexture*>(element)
                        : nullptr;
    return graphic != nullptr ? graphic->GetFabric() : nullptr;
}

// The accessors read the fabric's current face materials; they change nothing.
Fabric& Editable(const Fabric& fabric)
{
    // The const_cast lets getters that receive a const Fabric call accessors that are not declared
    // const. Use it for reading only.
    return const_cast<Fabric&>(fabric);
}

} // namespace

QWidget* CreateMaterialCaptionWidget()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QObject::tr("Material"), bar);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR));
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    caption->setMinimumSize(0, 25);
    // The height is pinned to 25 by equal minimum and maximum, while 16777215, Qt's own upper
    // limit for widget sizes, leaves the width free.
    caption->setMaximumSize(16777215, 25);
    caption->setAutoFillBackground(true);
    layout->addWidget(caption);
    // The expanding spacer takes the spare width and keeps the caption at the left edge.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return bar;
}

PrintTexturePropertyWidget::PrintTexturePropertyWidget(QWidget* parent) : QWidget(parent), parentWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("PrintTextureProperty"), true);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The suffix is read once, so the width and height captions carry the unit in use when the
    // page is built.
    const QString unitText = QStringLiteral(" (") + Library::GetUnitSuffix() + QStringLiteral(")");

    auto* name = new VLEditorT<PrintTexture, QString>(&PrintTexture::SetGraphicName, &PrintTexture::GetElementName,
                                                      QObject::tr("Name"), this);
    AddPropertyItem(name, baseLayout, true);
    // Registration through AddPropertyItem does not bind a control on this page. A new row must
    // also go into graphicControls or fabricControls, depending on the type its accessors take, or
    // SetTargetElements will pass it by.
    graphicControls.push_back(name);
    // Level 4: the graphics' pieces are meshed again to print on the new faces.
    faceControl = new VLComboBoxT<PrintTexture, int>(&PrintTexture::SetFace, &PrintTexture::GetFace, PrintSideItems,
                                                     QObject::tr("Face"), 4, this);
    AddPropertyItem(faceControl, baseLayout, true);
    graphicControls.push_back(faceControl);

    QWidget* caption = CreateMaterialCaptionWidget();
    auto* materialRow = new VLPropertyItem(caption);
    materialRow->AddItem(caption);
    AddWidgetToLayout(materialRow, baseLayout);
    materialPage = new PageMaterial(this);
    // A graphic's image can be replaced, not removed.
    if (materialPage->textureControl != nullptr)
        materialPage->textureControl->ui.btDelete->hide();
    // The same margin choice as in AddSubPropertyItem, made here by hand because the material page
    // is nested directly, without a row of its own around it. It is in neither control list and is
    // bound separately.
    if (explicitSubItemMargins)
        materialRow->AddSubItem(materialPage, subItemLeftMargin, subItemRightMargin);
    else
        materialRow->AddSubItem(materialPage);

    auto* opacity = new VLSpinSliderT<Fabric, int>(
        [](Fabric& fabric, int value) { fabric.SetOpacityPercent(value); },
        [](const Fabric& fabric) { return Editable(fabric).GetOpacityPercent(); }, QObject::tr("Opacity"), this);
    opacity->SetRange(0, 100);
    fabricControls.push_back(opacity);
    AddSubPropertyItem(materialRow, opacity, true);
    materialRow->OpenSubItem();

    textureTransformRow =
        AddLabelItem(QObject::tr("Texture Transformation"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    using Length = VLDoubleSpinboxT<Fabric, float>;
    auto* angle = new Length([](Fabric& f, float v) { f.SetTransformAngle(kFront, kBaseTexture, v); },
                             [](const Fabric& f) { return Editable(f).GetTransformAngle(kFront, kBaseTexture); }, true,
                             QObject::tr("Angle"), this);
    // Signals are off while the range changes, since clamping the current value could otherwise
    // reach the setter as an edit.
    angle->ConnectSignals(false);
    angle->spinBox->setRange(-360.0, 360.0);
    angle->ConnectSignals(true);
    AddSubPropertyItem(textureTransformRow, angle, true);
    fabricControls.push_back(angle);

    // The spin box works in double but the setters take float; this limit keeps a typed value
    // within what a float can hold.
    const double largest = double(std::numeric_limits<float>::max());
    // Shared set-up of the width and height rows: range, two decimals, nesting under the
    // transformation row and entry in fabricControls. The control is returned so that the two can
    // be linked below.
    auto sized = [&](Length* control) {
        control->ConnectSignals(false);
        control->spinBox->setRange(-largest, largest);
        control->ConnectSignals(true);
        control->ConnectSignals(false);
        control->spinBox->setDecimals(2);
        control->ConnectSignals(true);
        AddSubPropertyItem(textureTransformRow, control, true);
        fabricControls.push_back(control);
        return control;
    };
    // A zero size is refused with its message.
    Length* width =
        sized(new Length([](Fabric& f, float v) { f.SetTransformWidth(kFront, kBaseTexture, v); },
                         [](const Fabric& f) { return Editable(f).GetTransformWidth(kFront, kBaseTexture); }, false,
                         QObject::tr("Width") + unitText, this));
    Length* height =
        sized(new Length([](Fabric& f, float v) { f.SetTransformHeight(kFront, kBaseTexture, v); },
                         [](const Fabric& f) { return Editable(f).GetTransformHeight(kFront, kBaseTexture); }, false,
                         QObject::tr("Height") + unitText, this));
    // The lock is kept per face, so its accessors take no texture index, unlike those of angle,
    // width and height.
    auto* lock =
        new VLCheckboxT<Fabric, bool>([](Fabric& f, bool on) { f.SetTransformLockAspectRatio(kFront, on); },
                                      [](const Fabric& f) { return Editable(f).GetTransformLockAspectRatio(kFront); },
                                      QObject::tr("Lock Aspect Ratio"), this);
    AddSubPropertyItem(textureTransformRow, lock, true);
    // With the lock on, one size scales the other: each shows the other's new value.
    width->linkedControls.push_back(height);
    height->linkedControls.push_back(width);
    fabricControls.push_back(lock);
    textureTransformRow->OpenSubItem();

    AddSpacerLayout(baseLayout);
}

PrintTexturePropertyWidget::~PrintTexturePropertyWidget() = default;

void PrintTexturePropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (elements.empty()) {
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(elements);
    // The new selection is already stored at this point, although the rows keep their earlier
    // binding. OnResetMaterial therefore works on the new selection and skips elements for which
    // FabricOf gives null.
    if (targetElements.empty() || targetElements.front()->type != ElementType::PrintTexture)
        return;

    for (VLSubPropertyItemT* control : graphicControls)
        control->SetTargetElements(targetElements);
    // Elements without a fabric drop out, so positions in this list need not match those in
    // targetElements: three graphics with the middle one lacking a fabric give two entries.
    std::vector<Element*> fabrics;
    for (Element* element : targetElements)
        if (Fabric* fabric = FabricOf(element))
            fabrics.push_back(fabric);
    for (VLSubPropertyItemT* control : fabricControls)
        control->SetTargetElements(fabrics);
    // The material page receives the graphics, not the fabrics. Its own transformation row is
    // hidden after the binding on each call, so the row stays hidden whatever the binding did to
    // it.
    materialPage->SetTargetElements(targetElements);
    // The image's angle and size are this page's own rows, bound to the graphics' fabrics.
    if (materialPage->textureTransformRow != nullptr)
        materialPage->textureTransformRow->hide();

    const auto* first = dynamic_cast<const PrintTexture*>(targetElements.front());
    // The first graphic decides for the whole selection: without a base texture on it, the angle,
    // size and lock rows disappear even if a later graphic has an image.
    textureTransformRow->setVisible(first != nullptr && first->GetBaseTexture() != nullptr);
}

// Resets in one pass and collects what undo needs in three parallel lists, where one index stands
// for one fabric, its face and its former material. With three graphics of which the second is
// already at the default, each list has two entries and index 1 belongs to the third graphic.
void PrintTexturePropertyWidget::OnResetMaterial()
{
    const Material defaults;
    std::vector<Fabric*> changed;
    std::vector<int> faces;
    std::vector<std::unique_ptr<Material>> kept;
    for (Element* element : targetElements) {
        Fabric* fabric = FabricOf(element);
        Material* material = fabric != nullptr ? fabric->GetMaterial(Material2D::kFront) : nullptr;
        // Skipping materials that equal the default avoids empty undo entries. It also covers a
        // fabric shared by two graphics: once the first pass has made its material equal to the
        // default, the second graphic adds no further entry.
        if (material == nullptr || material->IsEqual(defaults))
            continue;
        // The copy must be taken before CopyFrom overwrites the material, or undo would have only
        // the default values to restore.
        kept.push_back(std::make_unique<Material>(*material));
        material->CopyFrom(defaults);
        material->NotifyFabrics();
        changed.push_back(fabric);
        faces.push_back(Material2D::kFront);
    }
    if (changed.empty())
        return;
    // No selection is kept: after an undo or redo nothing is selected.
    LibraryUndoStep::Record<UnReResetMaterial>(std::move(changed), std::move(faces), std::move(kept), SelectionList(),
                                               SelectionList());
    // Binding again refreshes the rows and the visibility of the transformation row. A copy is
    // passed because SetTargetElements assigns targetElements first and goes on reading its
    // argument afterwards.
    SetTargetElements(std::vector<Element*>(targetElements));
}

// The value goes to SetFace as it is, elements that are not graphics are skipped, and the controls
// are not bound again.
void PrintTexturePropertyWidget::OnRenderTypeChanged(int value)
{
    for (Element* element : targetElements)
        if (auto* graphic = dynamic_cast<PrintTexture*>(element))
            graphic->SetFace(value);
}
