#pragma once

#include "ui/properties/VLDoubleSpinbox.h"

#include <QtWidgets/QDoubleSpinBox>

#include <vector>

// The decimal-number control bound to a value kept per outline line: it shows the first selected
// line's value of the bound shapes (the caption tells when the shapes' lines differ) and puts an
// entered value on every selected line of every bound shape and its twin, as one undo step that
// restores each shape's lines. It offers no "Select All with Same Property".
template <typename T, typename V>
class VLDoubleSpinboxVT : public VLDoubleSpinbox<T, V>
{
public:
    using Accessors = LineAccessors<T, V>;

    VLDoubleSpinboxVT(typename Accessors::SetAll setAll, typename Accessors::Values values,
                      typename Accessors::PerLine perLine, const QString& caption, QWidget* parent,
                      bool recordUndo = true, int syncLevel = 0)
        : VLDoubleSpinbox<T, V>(caption, parent), accessors{std::move(values), std::move(setAll), std::move(perLine)}
    {
        this->allowZero = 1;
        this->recordUndo = recordUndo ? 1 : 0;
        this->syncLevel = syncLevel;
        this->listGetter = FirstLineValue(accessors);
        this->ConnectSignals(false);
        this->spinBox->setRange(-1e9, 1e9);
        this->ConnectSignals(true);
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->BindLineTargets(elements, accessors);
    }

    void OnEditingFinished() override
    {
        this->ConnectSignals(false);
        this->ApplyLineValue(accessors, V(this->spinBox->value()), this->recordUndo != 0, this->syncLevel);
        this->ConnectSignals(true);
        emit this->vlEditingFinished();
    }
    // Return on an unchanged value: shapes whose first selected line holds another value (a NaN
    // counts) take it.
    void ApplyIfDifferent() override
    {
        if (this->targetElements.size() < 2)
            return;
        const V shown = V(this->spinBox->value());
        if (this->AnyFirstLineDiffers(accessors, shown))
            this->ApplyLineValue(accessors, shown, this->recordUndo != 0, this->syncLevel);
    }

    Accessors accessors;
};
