#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Velira {
class Element;
class TopStitchStyleProperty;
} // namespace Velira

namespace Ui {

// The selector's form: the caption and the combo of the visible topstitch styles on one line.
class TopStitchStylePropertySelectorWidget
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBoxTopStitchStylePropertyList = nullptr;
};

} // namespace Ui

// The row of the stitch pages that gives seam-line stitches or topstitch lines another shared
// topstitch style: a combo of the garment's visible styles, each with its picture, showing the
// style of the first target. A choice goes to the targets (or to every selected one when the first
// target is selected) as one undo step.
class TopStitchStylePropertySelectorWidget : public QWidget,
                                             public PropertyEditorUtil,
                                             public Ui::TopStitchStylePropertySelectorWidget
{
    Q_OBJECT
public:
    explicit TopStitchStylePropertySelectorWidget(QWidget* parent);
    ~TopStitchStylePropertySelectorWidget() override;

    // Seam-line stitch pairs or topstitch lines; an empty list hides the selector.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;
    // The visible styles of the garment's list, in list order; no change of the current entry
    // reaches the slot.
    void FillStyleList();

public slots:
    void OnChangeTopStitchStyleProperty(int index);

private:
    void SetupForm();
    void ConnectCombo(bool connect);
};
