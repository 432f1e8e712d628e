#pragma once

class VLPropertyItem;

// The binding part of every property control, beside its widget base: it ties the control to one
// property of the selected elements. The property row that receives a control sets owningRow.
class VLSubPropertyItemT
{
public:
    // What a slider control reports with VLPropertyWidget::SliderChanged.
    enum SliderEventType
    {
        SliderMoved = 0,
        SliderPressed = 1,
        SliderReleased = 3
    };

    virtual ~VLSubPropertyItemT() = default;

    // The row that holds the control; null until the row adds it.
    VLPropertyItem* owningRow = nullptr;
};
