#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class FabricSelectorWidget;
class VLEditor;

// The page of piping trims: the name, the length of the piping's lines in the display unit, the
// tube's width and particle distance in millimetres (each change recreates the cloth), whether the
// tube is hidden in the 3D window, and the fabric of the tubes.
class PipingPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit PipingPropertyWidget(QWidget* parent = nullptr);

    // An empty list hides the page. With a piping first, the line length is the first piping's
    // and the fabric row takes the tubes of every selected piping; another first element leaves
    // both as they were.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    VLEditor* GetLineLengthDisplay() const { return lineLength; }
    FabricSelectorWidget* GetFabricSelector() const { return fabricSelector; }

private:
    VLEditor* lineLength = nullptr;
    FabricSelectorWidget* fabricSelector = nullptr;
};
