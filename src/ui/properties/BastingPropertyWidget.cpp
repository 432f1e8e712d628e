/*
 * Builds a page with one spin box for the thread length of bastings and shows it for a selection
 * that is not empty. The display unit is read once, in the constructor, and settles both the
 * caption and the range.
 */
#include "ui/properties/BastingPropertyWidget.h"

#include "engine/core/util/LengthUnits.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Basting.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/BastingThreadLength.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>

using namespace Velira;

BastingPropertyWidget::BastingPropertyWidget(QWidget* parent) : QWidget(parent)
{
    SetupBaseLayout(this, QStringLiteral("Basting Properties"), true);
    // Only a fallback, for when the base setup has left the widget without a layout.
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);

    // The unit is fixed for the run before the pages are built, so caption and range match the
    // conversion of the accessors.
    const int unit = int(Library::GetState().lengthUnit);
    const QString caption = unit == LengthUnit::Millimetre   ? QObject::tr("Thread Length (mm)")
                            : unit == LengthUnit::Centimetre ? QObject::tr("Thread Length (cm)")
                                                             : QObject::tr("Thread Length (inch)");
    threadLength = new VLDoubleSpinboxT<Basting, float>(
        [](Basting& basting, float value) { SetBastingThreadLength(&basting, value); },
        [](const Basting& basting) { return GetBastingThreadLength(&basting); }, true, caption, this);
    AddPropertyItem(threadLength, baseLayout, true);
    // 0 to 1000 mm in the display unit.
    const float factor = GetLengthUnitFactor(unit);
    // The new range can clamp the current value; the signals are off so that this is not written
    // to a basting.
    threadLength->ConnectSignals(false);
    // With a factor of 10 the box runs from 0 to 100.
    threadLength->spinBox->setRange(0.f / factor, 1000.f / factor);
    threadLength->ConnectSignals(true);

    AddSpacerLayout(baseLayout);
}

void BastingPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (elements.empty()) {
        hide();
        return;
    }
    show();
    // The qualified name is needed: a plain call would enter this override again without end.
    PropertyEditorUtil::SetTargetElements(elements);
}
