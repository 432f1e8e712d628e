#pragma once

#include "ui/properties/VLCheckbox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <vector>

// The check box bound to one flag of the selected elements of class T: it shows the first bound
// element's flag with "On" or "Off" (the caption tells when the elements differ) and writes a
// click to every bound element and its twin with one undo step.
template <typename T, typename V>
class VLCheckboxT : public VLCheckbox<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;

    VLCheckboxT(Setter set, Getter get, const QString& caption, QWidget* parent, bool recordUndo = true,
                int syncLevel = 0)
        : VLCheckbox<T, V>(caption, parent)
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->recordUndo = recordUndo ? 1 : 0;
        this->syncLevel = syncLevel;
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override { this->BindTargets(elements); }

    void OnCheckValue() override
    {
        this->ConnectSignals(false);
        CheckboxSteps::UpdateOnOffText(*this);
        const V state = V(CheckboxSteps::IsChecked(*this));
        if (applyToFirstOnly) {
            std::vector<T*> first;
            AppendElementsOfType(first, this->targetElements);
            if (!first.empty())
                this->setter(*first.front(), state);
        } else {
            this->ApplyValue(state);
        }
        const std::vector<Velira::Element*> bound = this->targetElements;
        for (VLSubPropertyItemT* linked : linkedControls)
            linked->SetTargetElements(bound);
        this->ConnectSignals(true);
    }

    // A caption colour that the binding keeps whatever the bound values.
    virtual void SetFixedText(const QString& colour)
    {
        fixedCaptionColour = colour;
        hasFixedCaptionColour = true;
    }

    std::vector<VLSubPropertyItemT*> linkedControls;
    // A click writes the first bound element only, without twins and without undo.
    bool applyToFirstOnly = false;
    bool hasFixedCaptionColour = false;
    QString fixedCaptionColour;

protected:
    void ShowCaptionStyle(const QString& labelStyleSheet, bool differing) override
    {
        VLCheckbox<T, V>::ShowCaptionStyle(labelStyleSheet, differing);
        if (hasFixedCaptionColour)
            this->label->setStyleSheet(QStringLiteral("QLabel {color: %1;}").arg(fixedCaptionColour));
    }
};
