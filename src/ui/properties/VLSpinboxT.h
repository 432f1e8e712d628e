#pragma once

#include "ui/properties/VLSpinbox.h"

#include <QtWidgets/QSpinBox>

#include <vector>

// The spin box bound to one whole-number property of the selected elements of class T: it shows
// the first bound element's value (the caption tells when the elements differ) and writes every
// committed, stepped or wheeled value to every bound element (and their twins unless the page
// clears that) with one undo step each. The box keeps a plain QSpinBox's range until the page sets
// its own.
template <typename T, typename V>
class VLSpinboxT : public VLSpinbox<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;

    VLSpinboxT(Setter set, Getter get, const QString& caption, QWidget* parent) : VLSpinbox<T, V>(caption, parent)
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->recordUndo = 1;
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->ConnectSignals(false);
        this->targetElements = elements;
        const bool differing = this->HasDifferingTargets();
        this->ShowCaptionStyle(this->GetLabelStyleSheet(differing), differing);
        this->spinBox->setReadOnly(!this->editable);
        const std::vector<V> values = VLSubPropertyItemT::CollectValues<T, V>(this->targetElements, this->getter);
        if (values.empty()) {
            this->ShowRow(false);
        } else {
            this->ShowValue(values.front());
            this->ShowRow(true);
        }
        this->ConnectSignals(true);
    }

    // Every value the box reports is written, even one that every bound element already holds.
    void OnEditingFinished() override
    {
        this->ConnectSignals(false);
        this->ApplyValue(V(this->spinBox->value()));
        this->ConnectSignals(true);
        emit this->vlEditingFinished();
    }
    // Return on an unchanged value: bound elements that hold another one take it.
    void ApplyIfDifferent() override { this->ApplyShownWhereDifferent(); }
};
