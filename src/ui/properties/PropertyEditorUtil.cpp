#include "ui/properties/PropertyEditorUtil.h"

#include "engine/core/Element.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>

#include <algorithm>

using namespace Velira;

PropertyEditorUtil::~PropertyEditorUtil() = default;

VLPropertyItem* PropertyEditorUtil::AddPropertyItem(QWidget* control, QBoxLayout* layout, bool registerControl)
{
    auto* row = new VLPropertyItem(control);
    row->AddItem(control);
    if (layout != nullptr)
        layout->addWidget(row);
    if (registerControl) {
        if (auto* binding = dynamic_cast<VLSubPropertyItemT*>(control))
            registeredControls.push_back(binding);
    }
    return row;
}

void PropertyEditorUtil::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements.clear();
    for (Element* element : elements) {
        if (element != nullptr)
            targetElements.push_back(element);
    }
    // By id rather than by address: the control shows the first element's value, which must not
    // depend on where the elements happen to live in memory.
    std::sort(targetElements.begin(), targetElements.end(),
              [](const Element* a, const Element* b) { return a->id < b->id; });
    targetElements.erase(std::unique(targetElements.begin(), targetElements.end()), targetElements.end());
    if (targetElements.empty())
        return;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
}
