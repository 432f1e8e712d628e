#pragma once

#include <vector>

class QBoxLayout;
class QWidget;
class VLPropertyItem;
class VLSubPropertyItemT;

namespace Velira {
class Element;
}

// The part every property page shares: the rows it adds to its layout and the controls it
// registered, which it binds to the page's selection together. The page owns its rows through Qt's
// parent chain; the selection belongs to the model.
class PropertyEditorUtil
{
public:
    PropertyEditorUtil() = default;
    virtual ~PropertyEditorUtil();
    PropertyEditorUtil(const PropertyEditorUtil&) = delete;
    PropertyEditorUtil& operator=(const PropertyEditorUtil&) = delete;

    // Wraps the control in a new row appended to the layout; with registerControl a control with a
    // binding part is bound with the page from then on, in the order of registration.
    VLPropertyItem* AddPropertyItem(QWidget* control, QBoxLayout* layout, bool registerControl);

    // Keeps the selection in element id order without repeats and, unless it is empty, binds every
    // registered control to it: controls never see an empty selection from their page.
    virtual void SetTargetElements(const std::vector<Velira::Element*>& elements);

    const std::vector<Velira::Element*>& GetTargetElements() const { return targetElements; }
    const std::vector<VLSubPropertyItemT*>& GetRegisteredControls() const { return registeredControls; }

protected:
    std::vector<Velira::Element*> targetElements;
    std::vector<VLSubPropertyItemT*> registeredControls;
};
