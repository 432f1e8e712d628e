#pragma once

#include "ui/properties/VLDoubleSpinbox.h"

#include <QtWidgets/QDoubleSpinBox>

#include <vector>

// The decimal-number control bound to one value of the selected elements of class T: it shows the
// first bound element's value (the caption tells when the elements differ) and writes an entered
// value to every bound element (and their twins unless the page clears that) with one undo step.
// A refused 0 is taken back with a message.
template <typename T, typename V>
class VLDoubleSpinboxT : public VLDoubleSpinbox<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;

    VLDoubleSpinboxT(Setter set, Getter get, bool zeroAllowed, const QString& caption, bool recordUndo, int syncLevel,
                     QWidget* parent)
        : VLDoubleSpinbox<T, V>(caption, parent)
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->allowZero = zeroAllowed ? 1 : 0;
        this->recordUndo = recordUndo ? 1 : 0;
        this->syncLevel = syncLevel;
        this->ConnectSignals(false);
        this->spinBox->setRange(-1e9, 1e9);
        this->ConnectSignals(true);
    }
    VLDoubleSpinboxT(Setter set, Getter get, bool zeroAllowed, const QString& caption, QWidget* parent)
        : VLDoubleSpinboxT(std::move(set), std::move(get), zeroAllowed, caption, true, 0, parent)
    {}

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override { this->BindTargets(elements); }

    void OnEditingFinished() override
    {
        if (!this->CheckNonZeroValue())
            return;
        this->ConnectSignals(false);
        this->ApplyValue(V(this->spinBox->value()));
        const std::vector<Velira::Element*> bound = this->targetElements;
        for (VLSubPropertyItemT* linked : linkedControls)
            linked->SetTargetElements(bound);
        this->ConnectSignals(true);
        emit this->vlEditingFinished();
    }
    // Return on an unchanged value: bound elements that hold another one (a NaN counts) take it.
    void ApplyIfDifferent() override
    {
        if (!this->CheckNonZeroValue())
            return;
        this->ApplyShownWhereDifferent();
    }

    std::vector<VLSubPropertyItemT*> linkedControls;
};
