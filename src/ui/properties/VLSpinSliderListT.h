#pragma once

#include "engine/undo/editing/UnReSetPatternListParameter.h"
#include "ui/properties/VLSpinSlider.h"

#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// The spin slider that edits one whole-number value of the selected pattern pieces taken as a
// group, such as the mean of their arrangement positions: it reads and writes the value through one
// list of the bound pieces, so that an edit moves all of them together and keeps their relative
// places. A typed or wheeled value, and a step of the slider's own, is one undo step; a drag writes
// live without undo and records one step at the release, with the group's value from the press.
// Symmetric twins are not moved: the list holds the bound pieces alone.
template <typename T, typename V>
class VLSpinSliderListT : public VLSpinSlider<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;

    VLSpinSliderListT(Setter set, Getter get, const QString& caption, QWidget* parent)
        : VLSpinSlider<T, V>(caption, parent)
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->recordUndo = 1;
    }

    // A plain selection says nothing about the group: the control waits for its list.
    void SetTargetElements(const std::vector<Velira::Element*>& /*elements*/) override {}

    void SetTargetElementList(const std::vector<Velira::Element*>& elements,
                              const Velira::PatternList* patterns) override
    {
        this->ConnectSignals(false);
        this->targetElements = elements;
        const std::vector<const T*> lists{patterns};
        const bool differing = HasDifferentListValues(lists);
        this->SetEditable(this->editable);
        this->ShowCaptionStyle(this->GetLabelStyleSheet(differing), differing);
        const std::vector<V> values = CollectListValues(lists);
        if (values.empty()) {
            this->ShowRow(false);
        } else {
            this->spinBox->setValue(static_cast<int>(values.front()));
            this->ShowRow(true);
        }
        // After the spin box's range clamped the value.
        this->hSlider->setValue(this->spinBox->value());
        this->ConnectSignals(true);
    }

    void OnSetSpinValue() override
    {
        this->ConnectSignals(false);
        this->hSlider->setValue(this->spinBox->value());
        ApplyListValue(V(this->spinBox->value()), this->recordUndo != 0);
        this->ConnectSignals(true);
    }
    // A drag writes each value live, recorded as a whole at the release; a step of the slider's own
    // (a click beside the handle, its keys, the wheel) moves the group as an undo step of its own,
    // as on every other spin slider: unrecorded, Ctrl+Z would give back an earlier edit instead.
    void OnSetSliderValue() override
    {
        this->ConnectSignals(false);
        this->spinBox->setValue(this->hSlider->value());
        const bool step = !this->hSlider->isSliderDown();
        ApplyListValue(V(this->hSlider->value()), step && this->recordUndo != 0);
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }
    void OnSliderPress() override
    {
        this->ConnectSignals(false);
        // The values of this press only: a drag is never recorded against an earlier one's.
        const std::vector<T> lists = EditLists();
        this->pressValues = std::make_unique<std::int32_t[]>(lists.size());
        for (std::size_t i = 0; i < lists.size(); ++i)
            this->pressValues[i] = static_cast<std::int32_t>(std::invoke(this->getter, lists[i]));
        this->pressValueCount = static_cast<int>(lists.size());
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }
    void OnSliderRelease() override
    {
        this->ConnectSignals(false);
        std::vector<V> oldValues;
        for (int i = 0; i < this->pressValueCount; ++i)
            oldValues.push_back(V(this->pressValues[static_cast<std::size_t>(i)]));
        WriteListValue(EditLists(), std::move(oldValues), V(this->hSlider->value()), this->recordUndo != 0);
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }

    // True when the non-null lists give more than one value.
    bool HasDifferentListValues(const std::vector<const T*>& lists) const
    {
        const std::vector<V> values = CollectListValues(lists);
        return std::set<V>(values.begin(), values.end()).size() > 1;
    }
    // The value of every non-null list, in order.
    std::vector<V> CollectListValues(const std::vector<const T*>& lists) const
    {
        std::vector<V> values;
        for (const T* list : lists) {
            if (list != nullptr && this->getter)
                values.push_back(V(std::invoke(this->getter, *list)));
        }
        return values;
    }

    // The value into the group of the bound pieces; with record one undo step that gives the group
    // its value from before (recorded also when no bound element is a piece: that step changes
    // nothing).
    void ApplyListValue(const V& value, bool record)
    {
        std::vector<T> lists = EditLists();
        std::vector<V> oldValues;
        for (const T& list : lists)
            oldValues.push_back(V(std::invoke(this->getter, list)));
        WriteListValue(std::move(lists), std::move(oldValues), value, record);
    }

private:
    // The list of an edit: the bound pieces in binding order, without their twins; none when no
    // bound element is a piece.
    std::vector<T> EditLists() const
    {
        T list;
        AppendElementsOfType<Velira::Pattern>(list, this->targetElements);
        std::vector<T> lists;
        if (!list.empty())
            lists.push_back(list);
        return lists;
    }

    void WriteListValue(std::vector<T> lists, std::vector<V> oldValues, const V& value, bool record)
    {
        for (T& list : lists)
            std::invoke(this->setter, list, value);
        if (record) {
            this->PushUndoRecord(std::make_unique<Velira::UnReSetPatternListParameter<V>>(
                this->GetUndoEditor(), std::move(lists), std::move(oldValues), this->getter, this->setter));
        }
        VLSubPropertyItemT::RedrawViews();
    }
};
