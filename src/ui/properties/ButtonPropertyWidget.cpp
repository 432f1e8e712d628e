/*
 * Builds one of two pages, for buttons or for buttonholes, as buttonMode says, and binds it to the
 * selected elements. Both have an angle row and a style selector; the button page adds a thread
 * length. The rows are registered controls and are bound in a loop, while the selector is held
 * apart and bound on its own, before them.
 */
#include "ui/properties/ButtonPropertyWidget.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/library/Library.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

using namespace Velira;

namespace {

// Makes the angle row for either kind of trim, so that both pages offer the same range. The type
// has to be named at the call, as NewAngleRow<ButtonHead>, since it cannot be deduced from the
// nested Setter and Getter types.
template <typename T>
VLSpinSliderT<T, int>* NewAngleRow(QWidget* page, typename VLSpinSliderT<T, int>::Setter set,
                                   typename VLSpinSliderT<T, int>::Getter get, int syncLevel)
{
    auto* row = new VLSpinSliderT<T, int>(std::move(set), std::move(get), QObject::tr("Angle"), page);
    row->syncLevel = syncLevel;
    row->ConnectSignals(false);
    // The slider and the spin box get the same limits, so each can show what the other takes. They
    // end at 359, because 360 would be the direction of 0 again.
    row->hSlider->setRange(0, 359);
    row->hSlider->setPageStep(35);
    row->spinBox->setRange(0, 359);
    // Connected again only once both ranges are set, so that a value clamped on the way does not
    // reach an element.
    row->ConnectSignals(true);
    return row;
}

// ButtonHole::SetAngle takes any angle; the row gives it whole degrees.
void SetButtonHoleAngle(ButtonHole& hole, int degrees)
{
    hole.SetAngle(float(degrees));
}

} // namespace

ButtonPropertyWidget::ButtonPropertyWidget(QWidget* parent, bool buttonMode) : QWidget(parent), buttonMode(buttonMode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Button Properties"));
    // The name passed is empty, as the object name has been settled just above.
    SetupBaseLayout(this, QString(), true);
    setWindowFlags(Qt::FramelessWindowHint);

    if (buttonMode) {
        AddPropertyItem(NewAngleRow<ButtonHead>(this, &ButtonHead::SetAngle, &ButtonHead::GetAngle, 0), baseLayout,
                        true);
        // The display unit is fixed for the run: caption and range are settled here.
        const int unit = int(Library::GetState().lengthUnit);
        const float factor = GetLengthUnitFactor(unit);
        const QString caption = unit >= LengthUnit::Millimetre   ? tr("Thread Length (mm)")
                                : unit == LengthUnit::Centimetre ? tr("Thread Length (cm)")
                                                                 : tr("Thread Length (inch)");
        auto* length = new VLDoubleSpinboxT<ButtonHead, float>(
            &ButtonHead::SetThreadLength, &ButtonHead::GetThreadLength, true, caption, true, 0, this);
        AddPropertyItem(length, baseLayout, true);
        length->ConnectSignals(false);
        // Negative lengths are allowed: with a factor of 10 the box runs from -1 to 1.
        length->spinBox->setRange(-10.f / factor, 10.f / factor);
        length->ConnectSignals(true);
    } else {
        AddPropertyItem(NewAngleRow<ButtonHole>(this, SetButtonHoleAngle, &ButtonHole::GetAngle, 5), baseLayout, true);
    }
    styleSelector = new FabricSelectorWidget(this, buttonMode ? FabricSelectorWidget::kButtonStyles
                                                              : FabricSelectorWidget::kButtonHoleStyles);
    // The row is put into the layout directly and not through AddPropertyItem, so the selector is
    // not among the registered controls.
    auto* styleRow = new VLPropertyItem(styleSelector);
    styleRow->AddItem(styleSelector);
    AddWidgetToLayout(styleRow, baseLayout);
    AddSpacerLayout(baseLayout);
}

ButtonPropertyWidget::~ButtonPropertyWidget() = default;

void ButtonPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(targetElements);
    // The selector is bound only when the first element is not null; the rows below are bound in
    // either case.
    if (targetElements.front() != nullptr)
        styleSelector->SetTargetElements(targetElements);
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
}
