#pragma once

class VLPropertyItem;

// What a property row knows of the controls bound to elements (VLSubPropertyItemT derives from it):
// the slider events they report with VLPropertyWidget::SliderChanged, and the row that holds the
// control, set by VLPropertyItem::AddItem, which a control hides when it has no value to show.
class VLPropertyRowControl
{
public:
    enum SliderEventType
    {
        SliderMoved = 0,
        SliderPressed = 1,
        SliderReleased = 3
    };

    virtual ~VLPropertyRowControl() = default;

    VLPropertyItem* ownerItem = nullptr;
};
