#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class FabricSelectorWidget;

namespace Velira {
class Element;
} // namespace Velira

// The page of the trims placed on pattern outlines: one instance for buttons (their angle, thread
// length and style), one for buttonholes (their angle and style). Each edit goes into every selected
// element of the page's kind as one undo step.
class ButtonPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    ButtonPropertyWidget(QWidget* parent, bool buttonMode);
    ~ButtonPropertyWidget() override;

    // An empty list hides the page.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    bool IsButtonMode() const { return buttonMode; }
    FabricSelectorWidget* GetStyleSelector() const { return styleSelector; }

private:
    bool buttonMode = true;
    FabricSelectorWidget* styleSelector = nullptr;
};
