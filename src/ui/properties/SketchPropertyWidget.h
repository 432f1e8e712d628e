#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

template <typename T, typename V>
class VLDoubleSpinboxT;
template <typename T, typename V>
class VLComboBoxT;
template <typename T>
class VLEditColorT;

namespace Velira {
class Shape2D;
}

// The page of sketch mode: the identity of the first selected element, and the stroke of the
// selected sketch shapes (thickness in the display unit, colour, normal or dotted line), each edit
// one undo step over the shapes and their twins.
class SketchPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit SketchPropertyWidget(QWidget* parent = nullptr);
    ~SketchPropertyWidget() override;

    // Hidden for an empty list (the rows keep their binding) and for a list without shapes; every
    // row is bound to the elements, sorted and without repeats.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLDoubleSpinboxT<Velira::Shape2D, float>* GetThicknessControl() const { return thickness; }
    VLEditColorT<Velira::Shape2D>* GetColorControl() const { return color; }
    VLComboBoxT<Velira::Shape2D, int>* GetLineTypeControl() const { return lineType; }

private:
    void SetupPage();

    VLDoubleSpinboxT<Velira::Shape2D, float>* thickness = nullptr;
    VLEditColorT<Velira::Shape2D>* color = nullptr;
    VLComboBoxT<Velira::Shape2D, int>* lineType = nullptr;
};
