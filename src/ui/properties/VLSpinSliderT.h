#pragma once

#include "ui/properties/VLSpinSlider.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <vector>

// The spin slider bound to one whole-number property of the selected elements of class T: it shows
// the first bound element's value (the caption tells when the elements differ), writes a typed or
// wheeled value to every bound element and its twin with one undo step, writes live without undo
// while the slider is dragged and records the whole drag as one step at the release.
template <typename T, typename V>
class VLSpinSliderT : public VLSpinSlider<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;
    using typename Base::ValueCollector;

    VLSpinSliderT(Setter set, Getter get, ValueCollector collector, const QString& caption, QWidget* parent)
        : VLSpinSlider<T, V>(caption, parent)
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->valueCollector = collector;
        this->recordUndo = 1;
    }
    VLSpinSliderT(Setter set, Getter get, const QString& caption, QWidget* parent)
        : VLSpinSliderT(std::move(set), std::move(get), nullptr, caption, parent)
    {}

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override { this->BindTargets(elements); }

    void OnSetSpinValue() override
    {
        this->ConnectSignals(false);
        this->hSlider->setValue(this->spinBox->value());
        this->ApplyValue(V(this->spinBox->value()));
        RebindLinked();
        this->ConnectSignals(true);
    }
    // A drag writes each value live, recorded as a whole at the release; a step of the slider's own
    // (a click beside the handle, its keys, the wheel) is an undo step of its own.
    void OnSetSliderValue() override
    {
        this->ConnectSignals(false);
        this->spinBox->setValue(this->hSlider->value());
        const bool step = !this->hSlider->isSliderDown();
        this->template ApplyToTargets<T, V>(this->getter, this->setter, V(this->hSlider->value()),
                                            step && this->recordUndo != 0, this->syncLevel);
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }
    void OnSliderPress() override
    {
        this->ConnectSignals(false);
        pressTimeValues = VLSubPropertyItemT::CollectValues<T, V>(this->targetElements, this->getter);
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }
    // The drag recorded against the values of its own press, which go with it.
    void OnSliderRelease() override
    {
        this->ConnectSignals(false);
        if (!pressTimeValues.empty())
            this->template ApplyValueWithOldValues<T, V>(pressTimeValues, this->getter, this->setter,
                                                         V(this->hSlider->value()), this->recordUndo != 0,
                                                         this->syncLevel);
        pressTimeValues.clear();
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }
    // Return on an unchanged number: bound elements that hold another value take the shown one.
    void ApplyIfDifferent() override
    {
        if (this->targetElements.size() < 2)
            return;
        if (this->AnyTargetDiffers(V(this->spinBox->value())))
            OnSetSpinValue();
    }

    // Bound again to this control's elements after each edit through the spin box. Not owned.
    std::vector<VLSubPropertyItemT*> linkedControls;
    // The bound elements' values at the last slider press, in binding order.
    std::vector<V> pressTimeValues;

protected:
    void ShowValue(const V& value) override
    {
        this->spinBox->setValue(static_cast<int>(value));
        this->hSlider->setValue(this->spinBox->value());
    }

private:
    void RebindLinked()
    {
        const std::vector<Velira::Element*> bound = this->targetElements;
        for (VLSubPropertyItemT* linked : linkedControls)
            linked->SetTargetElements(bound);
    }
};
