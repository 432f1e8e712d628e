#pragma once

#include "ui/properties/VLDoubleSpinSlider.h"

#include <QtWidgets/QLineEdit>

#include <vector>

// The level-scale control bound to one decimal property of the selected elements of class T (and
// their twins): it shows the first bound element's value as a level and as the value itself (the
// caption tells when the elements differ). A level from the spin box or a value typed into the
// detail line is written to every bound element with one undo step; a slider drag writes every
// level live without undo and records the whole drag as one step at the release, back to the
// values of its press; a step of the slider without a drag is one undo step of its own.
template <typename T, typename V>
class VLDoubleSpinSliderT : public VLDoubleSpinSlider<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;

    VLDoubleSpinSliderT(const QString& caption, const QString& unit, QWidget* parent, int kind, Getter get, Setter set)
        : VLDoubleSpinSlider<T, V>(caption, unit, parent, kind)
    {
        this->getter = std::move(get);
        this->setter = std::move(set);
        this->recordUndo = 1;
        this->syncLevel = 0;
    }
    // The pressure of pattern pieces: the one scale that runs below zero.
    VLDoubleSpinSliderT(const QString& caption, const QString& unit, QWidget* parent, Getter get, Setter set)
        : VLDoubleSpinSliderT(caption, unit, parent, Velira::PhysicalPropertyKind::Pressure, std::move(get),
                              std::move(set))
    {}

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override { this->BindTargets(elements); }

    // A committed level of the spin box: its value into every bound element, one undo step.
    void OnEditingFinished() override
    {
        this->ConnectSignals(false);
        const int level = this->spinBox->value();
        this->hSlider->setValue(level);
        const float value = Velira::LevelToPhysicalValue(level, this->editState.kind);
        DoubleSpinSliderSteps::ShowRealText(*this, this->editState, value);
        this->ApplyValue(V(value));
        this->ConnectSignals(true);
    }
    // Every level of a drag is written at once, without undo: the release records the drag. A step
    // of the slider's own (a click beside the handle, its keys, the wheel) is an edit of its own.
    void OnSliderValueChange() override
    {
        this->ConnectSignals(false);
        const int level = this->hSlider->value();
        this->spinBox->setValue(level);
        const float value = Velira::LevelToPhysicalValue(level, this->editState.kind);
        DoubleSpinSliderSteps::ShowRealText(*this, this->editState, value);
        const bool step = !this->hSlider->isSliderDown();
        this->template ApplyToTargets<T, V>(this->getter, this->setter, V(value), step && this->recordUndo != 0,
                                            this->syncLevel);
        this->ConnectSignals(true);
    }
    void OnSliderPress() override
    {
        this->ConnectSignals(false);
        pressTimeValues = VLSubPropertyItemT::CollectValues<T, V>(this->targetElements, this->getter);
        this->ConnectSignals(true);
    }
    // The value as the line shows it, recorded against the values of the press.
    void OnSliderRelease() override
    {
        this->ConnectSignals(false);
        std::vector<T*> bound;
        AppendElementsOfType(bound, this->targetElements);
        if (!bound.empty() && pressTimeValues.size() == bound.size()) {
            this->template ApplyValueWithOldValues<T, V>(pressTimeValues, this->getter, this->setter, this->GetValue(),
                                                         this->recordUndo != 0, this->syncLevel);
        }
        // The values belong to this drag: a later release records against its own press.
        pressTimeValues.clear();
        this->ConnectSignals(true);
    }
    // A value typed into the detail line: its level on slider and spin box, the text as typed,
    // the value into every bound element with one undo step.
    void OnSetRealTextValue() override
    {
        this->ConnectSignals(false);
        const V value = this->GetValue();
        DoubleSpinSliderSteps::ShowLevel(*this, Velira::PhysicalValueToLevel(float(value), this->editState.kind));
        this->ApplyValue(value);
        this->ConnectSignals(true);
    }

    // Return over an unchanged level: a mixed selection takes the level's value.
    void ApplySpinValueIfDifferent() override
    {
        if (this->targetElements.size() < 2)
            return;
        if (this->AnyTargetDiffers(V(Velira::LevelToPhysicalValue(this->spinBox->value(), this->editState.kind))))
            OnEditingFinished();
    }
    // Return over an unchanged value line: a mixed selection takes the shown value.
    void ApplyIfDifferent() override
    {
        if (this->targetElements.size() < 2)
            return;
        if (this->AnyTargetDiffers(this->GetValue()))
            OnSetRealTextValue();
    }

    // The bound elements' values at the last slider press, in binding order.
    std::vector<V> pressTimeValues;
};
