#pragma once

#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLComboBox.h"

#include <functional>
#include <vector>

// The combo box bound to one choice of the selected elements of class T: its items come from the
// first bound element, it shows the first bound element's choice ("not assigned" for none) and
// writes a chosen item's index to every bound element and its twin with one undo step, then binds
// its linked controls and, when set, its page again.
template <typename T, typename V>
class VLComboBoxT : public VLComboBox<T, V>
{
public:
    using Base = VLPropertyWidgetT<T, V>;
    using typename Base::Getter;
    using typename Base::Setter;
    using ItemsGetter = std::function<QStringList(const T&)>;
    using IconsGetter = std::function<QList<QIcon>(const T&)>;

    VLComboBoxT(Setter set, Getter get, ItemsGetter items, const QString& caption, QWidget* parent)
        : VLComboBox<T, V>(caption, parent), itemsGetter(std::move(items))
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->recordUndo = 1;
    }
    // With the synchronisation level its edits ask of the 3D cloth.
    VLComboBoxT(Setter set, Getter get, ItemsGetter items, const QString& caption, int syncLevel, QWidget* parent)
        : VLComboBoxT(std::move(set), std::move(get), std::move(items), caption, parent)
    {
        this->syncLevel = syncLevel;
    }
    // With both flags given: whether an edit is recorded, and the level its record asks for.
    VLComboBoxT(Setter set, Getter get, ItemsGetter items, const QString& caption, bool recordUndo, int syncLevel,
                QWidget* parent)
        : VLComboBoxT(std::move(set), std::move(get), std::move(items), caption, syncLevel, parent)
    {
        this->recordUndo = recordUndo ? 1 : 0;
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->ConnectSignals(false);
        this->targetElements = elements;
        if (const T* first = elements.empty() ? nullptr : dynamic_cast<const T*>(elements.front())) {
            if (itemsGetter)
                ComboBoxSteps::SetItems(*this, itemsGetter(*first), separatorIndex);
            if (iconsGetter)
                ComboBoxSteps::SetItemIcons(*this, iconsGetter(*first));
        }
        this->SetEditable(this->editable);
        const bool differing = this->HasDifferingTargets();
        ComboBoxSteps::ShowCaptionStyle(*this, this->GetLabelStyleSheet(differing),
                                        this->hasFixedText ? &this->fixedText : nullptr);
        const std::vector<V> values = VLSubPropertyItemT::CollectValues<T, V>(this->targetElements, this->getter);
        const bool hasNotAssigned = ComboBoxSteps::FindText(*this, QLatin1String(ComboBoxSteps::kNotAssigned)) >= 0;
        if (values.empty() && !hasNotAssigned) {
            this->ShowRow(false);
        } else {
            ComboBoxSteps::SelectIndex(*this, values.empty() || int(values.front()) < 0 ? -1 : int(values.front()));
            this->ShowRow(!this->hideRow);
        }
        this->ConnectSignals(true);
    }

    // The combo edits by index; the text slot stays the base's, as callers through the base see it.
    using VLPropertyWidget::OnCurrentIndexChanged;
    void OnCurrentIndexChanged(int /*index*/) override
    {
        this->ConnectSignals(false);
        const int current = ComboBoxSteps::GetCurrentIndex(*this);
        // The page's slots on the signal run first and may write the bound elements themselves:
        // the record keeps the values from before them.
        const std::vector<V> before = this->template TargetValues<T, V>(this->getter);
        emit this->VLCurrentIndexChanged(current);
        this->ApplyValue(V(current), before);
        const std::vector<Velira::Element*> bound = this->targetElements;
        for (VLSubPropertyItemT* linked : linkedControls)
            linked->SetTargetElements(bound);
        if (pageToRefresh != nullptr)
            pageToRefresh->SetTargetElements(bound);
        this->ConnectSignals(true);
    }

    ItemsGetter itemsGetter;
    IconsGetter iconsGetter;
    // A separator goes before this item when it is above 0.
    int separatorIndex = 0;
    // Bound again after each edit; not owned.
    std::vector<VLSubPropertyItemT*> linkedControls;
    // The page that re-evaluates its rows after each edit; not owned.
    PropertyEditorUtil* pageToRefresh = nullptr;
};

// The combo box bound to a text of the selected elements of class T (joint names): the items are
// offered afresh at each binding with such an element first, the item whose text equals the first
// bound element's text is shown (no item when none does: an empty name or one of another avatar is
// no joint of the list, and showing the first joint instead would make choosing it change nothing),
// and a chosen item's text goes unchanged into every bound element and its twin with one undo step,
// after which its page, when set, binds its rows again.
template <typename T>
class VLComboBoxT<T, QString> : public VLComboBox<T, QString>
{
public:
    using Base = VLPropertyWidgetT<T, QString>;
    using typename Base::Getter;
    using typename Base::Setter;
    using ItemsGetter = std::function<QStringList(const T&)>;

    VLComboBoxT(Setter set, Getter get, ItemsGetter items, const QString& caption, QWidget* parent)
        : VLComboBox<T, QString>(caption, parent), itemsGetter(std::move(items))
    {
        this->setter = std::move(set);
        this->getter = std::move(get);
        this->recordUndo = 1;
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        this->ConnectSignals(false);
        this->targetElements = elements;
        if (const T* first = elements.empty() ? nullptr : dynamic_cast<const T*>(elements.front()))
            if (itemsGetter)
                ComboBoxSteps::SetItems(*this, itemsGetter(*first), 0);
        this->SetEditable(this->editable);
        ComboBoxSteps::ShowCaptionStyle(*this, this->GetLabelStyleSheet(this->HasDifferingTargets()),
                                        this->hasFixedText ? &this->fixedText : nullptr);
        const std::vector<QString> values =
            VLSubPropertyItemT::CollectValues<T, QString>(this->targetElements, this->getter);
        if (values.empty()) {
            this->ShowRow(false);
        } else {
            this->comboBox->setCurrentIndex(
                this->comboBox->findText(values.front(), Qt::MatchExactly | Qt::MatchCaseSensitive));
            this->ShowRow(!this->hideRow);
        }
        this->ConnectSignals(true);
    }

    // The combo reports indexes only: the chosen item's text is the edit.
    void OnCurrentIndexChanged(int index) override
    {
        if (index >= 0)
            OnCurrentIndexChanged(this->comboBox->itemText(index));
    }
    void OnCurrentIndexChanged(QString text) override
    {
        this->ConnectSignals(false);
        const std::vector<QString> before = this->template TargetValues<T, QString>(this->getter);
        emit this->VLCurrentIndexChanged(ComboBoxSteps::GetCurrentIndex(*this));
        this->ApplyValue(text, before);
        if (pageToRefresh != nullptr)
            pageToRefresh->SetTargetElements(std::vector<Velira::Element*>(this->targetElements));
        this->ConnectSignals(true);
    }

    ItemsGetter itemsGetter;
    // The page that re-evaluates its rows after each edit (a choice that changes other values the
    // page shows); not owned.
    PropertyEditorUtil* pageToRefresh = nullptr;
};
