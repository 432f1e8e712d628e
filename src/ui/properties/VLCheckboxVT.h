#pragma once

#include "ui/properties/VLCheckbox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <vector>

// The check box bound to a flag kept per outline line: it shows the first selected line's flag of
// the bound shapes (the caption tells when the lines differ) and puts a click on every selected
// line of every bound shape and its twin, as one undo step that restores each shape's lines. It
// offers no "Select All with Same Property".
template <typename T, typename V>
class VLCheckboxVT : public VLCheckbox<T, V>
{
public:
    using Accessors = LineAccessors<T, V>;
    using typename VLPropertyWidgetT<T, V>::ValueCollector;

    VLCheckboxVT(typename Accessors::SetAll setAll, typename Accessors::Values values,
                 typename Accessors::PerLine perLine, ValueCollector collector, const QString& caption, QWidget* parent,
                 bool recordUndo = true, int syncLevel = 0)
        : VLCheckbox<T, V>(caption, parent), accessors{std::move(values), std::move(setAll), std::move(perLine)}
    {
        this->valueCollector = collector;
        this->recordUndo = recordUndo ? 1 : 0;
        this->syncLevel = syncLevel;
        this->listGetter = FirstLineValue(accessors);
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->BindLineTargets(elements, accessors);
    }

    void OnCheckValue() override
    {
        this->ConnectSignals(false);
        this->ApplyLineValue(accessors, V(CheckboxSteps::IsChecked(*this)), this->recordUndo != 0, this->syncLevel);
        CheckboxSteps::UpdateOnOffText(*this);
        this->ConnectSignals(true);
    }

    Accessors accessors;
};
