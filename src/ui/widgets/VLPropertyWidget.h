#pragma once

#include "ui/widgets/VLPropertyRowControl.h"

#include <QtWidgets/QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

// The common base of the property controls (spin-slider, spin box, combo box, check box): one set
// of signals and virtual slots, so that pages and property rows connect to any control without
// knowing its kind. Every slot is empty here; a control overrides those its inner widgets feed.
class VLPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VLPropertyWidget(QWidget* parent);
    ~VLPropertyWidget() override;

    // Connects (true) or disconnects (false) the control's inner widgets to its slots; controls call
    // it around values set from code so that those are not taken for user edits.
    virtual void ConnectSignals(bool /*connect*/) {}

signals:
    void vlEditingFinished();
    void vlEditingFinishedWithChanges();
    void CheckTriggered(bool checked);
    void SubItemTriggered(bool open);
    void VLCurrentIndexChanged(int index);
    void editingFinishedWithChanges();
    void SliderChanged(VLPropertyRowControl::SliderEventType type);
    void SliderChanged();
    void editingFinished();

public slots:
    virtual void OnEditingFinished() {}
    virtual void OnCheckValue() {}
    virtual void OnClick() {}
    virtual void OnCurrentIndexChanged(QString /*text*/) {}
    virtual void OnCurrentIndexChanged(int /*index*/) {}
    virtual void OnSetRealTextValue() {}
    virtual void OnSliderValueChange() {}
    virtual void OnSliderPress() {}
    virtual void OnSliderRelease() {}
    virtual void OnShowRealValue() {}
    virtual void OnHideRealValue() {}
    virtual void OnSetSliderValue() {}
    virtual void OnSetSpinValue() {}
};

namespace Ui {

// The form of the combo-box property control: a caption and a combo box on one line.
class VLComboBox
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QComboBox* comboBox = nullptr;
};

} // namespace Ui
