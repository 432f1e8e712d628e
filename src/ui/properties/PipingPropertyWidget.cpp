/*
 * Builds the page for piping trims and fills it from the selection. The constructor needs
 * SetupBaseLayout first, because that call creates the column the rows are added to. The name,
 * width, particle distance and hide controls are registered, so the base class binds them. The
 * line length and the fabric selector are not registered, so SetTargetElements fills them itself
 * once the base class has sorted the selection.
 */
#include "ui/properties/PipingPropertyWidget.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>

using namespace Velira;

namespace {

// Width and particle distance rebuild the seam-line pairs and recreate the cloth, where the
// pipings are placed again.
VLDoubleSpinboxT<Piping, float>* AddTubeSize(PipingPropertyWidget* page, void (Piping::*setter)(float),
                                             float (Piping::*getter)() const, const QString& caption, double maximum)
{
    auto* control = new VLDoubleSpinboxT<Piping, float>(setter, getter, false, caption, true, 5, page);
    // A new range can clamp the box's value and new decimals can round it, and either can emit a
    // value change. Signals are off around both steps so that building the row does not count as
    // an edit.
    control->ConnectSignals(false);
    control->spinBox->setRange(1.0, maximum);
    control->ConnectSignals(true);
    control->ConnectSignals(false);
    control->spinBox->setDecimals(1);
    control->ConnectSignals(true);
    return control;
}

} // namespace

PipingPropertyWidget::PipingPropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("PipingPropertyWidget"), true);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);

    AddPropertyItem(new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, QObject::tr("Name"), this),
                    baseLayout, true);

    // Filled by the page: not a bound control.
    lineLength = new VLEditor(QObject::tr("Line Length"), this);
    lineLength->SetReadOnly();
    auto* lengthRow = new VLPropertyItem(lineLength);
    lengthRow->AddItem(lineLength);
    AddWidgetToLayout(lengthRow, baseLayout);

    AddPropertyItem(AddTubeSize(this, &Piping::SetWidth, &Piping::GetWidth, QObject::tr("Width (mm)"), 15.0),
                    baseLayout, true);
    AddPropertyItem(AddTubeSize(this, &Piping::SetParticleDistance, &Piping::GetParticleDistance,
                                QObject::tr("Particle Distance (mm)"), 5.0),
                    baseLayout, true);
    AddPropertyItem(new VLCheckboxT<Piping, bool>(&Piping::SetHidden, &Piping::IsHidden, QObject::tr("Hide"), this),
                    baseLayout, true);

    fabricSelector = new FabricSelectorWidget(this, FabricSelectorWidget::kFabrics);
    auto* fabricRow = new VLPropertyItem(fabricSelector);
    fabricRow->AddItem(fabricSelector);
    AddWidgetToLayout(fabricRow, baseLayout);

    AddSpacerLayout(baseLayout);
}

void PipingPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (elements.empty()) {
        hide();
        return;
    }
    show();
    PropertyEditorUtil::SetTargetElements(elements);
    // The base call has replaced targetElements with the sorted list, so this is the element with
    // the lowest id, not the first one passed in. A list of nothing but null entries is empty by
    // now.
    const auto* first = targetElements.empty() ? nullptr : dynamic_cast<const Piping*>(targetElements.front());
    if (first == nullptr)
        return;

    const float length = Library::MillimetersToUnit(first->GetTotalLength());
    // Two decimals are kept for round values too: 12.5 in the display unit reads 12.50 plus the
    // suffix.
    lineLength->SetText(QString::number(double(length), 'f', 2) + Library::GetUnitSuffix());

    // The selector is bound to the pipings' patterns, not to the pipings. Three pipings of which
    // one has no pattern give two tubes.
    std::vector<Element*> tubes;
    for (Element* element : targetElements)
        if (auto* piping = dynamic_cast<Piping*>(element); piping != nullptr && piping->pipingPattern != nullptr)
            tubes.push_back(piping->pipingPattern);
    fabricSelector->SetTargetElements(tubes);
}
