#pragma once

#include "ui/properties/VLSpinSlider.h"

#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <vector>

// The spin slider bound to a value kept per outline line: it shows the first selected line's value
// of the bound shapes (the caption tells when the lines differ) and puts an edit on every selected
// line of every bound shape and its twin, as one undo step that restores each shape's lines. A
// drag writes live without undo and records one step at the release. It offers no "Select All with
// Same Property".
template <typename T, typename V>
class VLSpinSliderVT : public VLSpinSlider<T, V>
{
public:
    using Accessors = LineAccessors<T, V>;
    using typename VLPropertyWidgetT<T, V>::ValueCollector;

    VLSpinSliderVT(typename Accessors::SetAll setAll, typename Accessors::Values values,
                   typename Accessors::PerLine perLine, ValueCollector collector, const QString& caption,
                   QWidget* parent, bool recordUndo = true, int syncLevel = 0)
        : VLSpinSlider<T, V>(caption, parent), accessors{std::move(values), std::move(setAll), std::move(perLine)}
    {
        this->valueCollector = collector;
        this->recordUndo = recordUndo ? 1 : 0;
        this->syncLevel = syncLevel;
        this->listGetter = FirstLineValue(accessors);
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->BindLineTargets(elements, accessors);
        this->ConnectSignals(false);
        this->hSlider->setValue(this->spinBox->value());
        this->ConnectSignals(true);
    }

    void OnSetSpinValue() override
    {
        this->ConnectSignals(false);
        this->hSlider->setValue(this->spinBox->value());
        this->ApplyLineValue(accessors, V(this->spinBox->value()), this->recordUndo != 0, this->syncLevel);
        emit this->editingFinished();
        this->ConnectSignals(true);
    }
    // A drag writes each value live, recorded as a whole at the release; a step of the slider's own
    // (a click beside the handle, its keys, the wheel) is an undo step of its own.
    void OnSetSliderValue() override
    {
        this->ConnectSignals(false);
        this->spinBox->setValue(this->hSlider->value());
        const bool step = !this->hSlider->isSliderDown();
        this->ApplyLineValue(accessors, V(this->hSlider->value()), step && this->recordUndo != 0, this->syncLevel);
        emit this->editingFinished();
        this->ConnectSignals(true);
    }
    void OnSliderPress() override
    {
        pressVectors = VLSubPropertyItemT::CollectLineVectors(this->targetElements, accessors);
    }
    // The drag recorded against the values of its own press, which go with it.
    void OnSliderRelease() override
    {
        this->ConnectSignals(false);
        if (!pressVectors.empty())
            this->ApplyLineValueWithOldValues(pressVectors, accessors, V(this->hSlider->value()), this->recordUndo != 0,
                                              this->syncLevel);
        pressVectors.clear();
        emit this->editingFinished();
        this->ConnectSignals(true);
    }
    // Return on an unchanged number: shapes whose first selected line holds another value take it.
    void ApplyIfDifferent() override
    {
        if (this->targetElements.size() < 2)
            return;
        if (this->AnyFirstLineDiffers(accessors, V(this->spinBox->value())))
            OnSetSpinValue();
    }

    Accessors accessors;
    // Each bound shape's line values at the last slider press.
    std::vector<std::vector<V>> pressVectors;

protected:
    void ShowValue(const V& value) override { this->spinBox->setValue(static_cast<int>(value)); }
};
