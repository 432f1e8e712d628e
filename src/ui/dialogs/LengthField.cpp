/*
 * Converts between millimetres at the interface and display units inside the spin box, passing
 * through float both ways.
 */
#include "ui/dialogs/LengthField.h"

#include "engine/library/Library.h"

namespace Velira {

LengthField::LengthField(QWidget* parent, double millimetres, double minimum, double maximum)
    : VLCustomDoubleSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(2);
    // Must precede SetMillimetres: setValue clamps to the current range, and the spin box default
    // ends at 99.99, so 250 units would be cut.
    setRange(Library::MillimetersToUnit(static_cast<float>(minimum)),
             Library::MillimetersToUnit(static_cast<float>(maximum)));
    const QString suffix = Library::GetUnitSuffix();
    if (!suffix.isEmpty())
        setSuffix(QStringLiteral(" ") + suffix);
    SetMillimetres(millimetres);
}

double LengthField::Millimetres() const
{
    return Library::UnitToMillimeters(static_cast<float>(value()));
}

void LengthField::SetMillimetres(double millimetres)
{
    setValue(Library::MillimetersToUnit(static_cast<float>(millimetres)));
}

} // namespace Velira
