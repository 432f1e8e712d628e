#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

// Width and height (millimetres) of a rectangle made by a click: a new rectangle pattern or
// internal rectangle, or a graphic whose size is proposed from its image.
class DialogCreateRectangle : public NumericEntryDialog
{
    Q_OBJECT
public:
    DialogCreateRectangle(QWidget* parent, const QString& title, double width, double height);

    double GetWidth() const;
    double GetHeight() const;

private:
    LengthField* widthField = nullptr;
    LengthField* heightField = nullptr;
};

} // namespace Velira
