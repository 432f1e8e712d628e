#pragma once

#include <vector>

namespace Velira {
class Element;
} // namespace Velira

// What the object trees ask of the main window beyond the engine's MainFrameBase: the property page
// of a selection, the shapes the 2D editor has selected and whether the 2D window has the focus.
// The main window implements it and hands itself to the trees it makes.
class ObjectTreeHost
{
public:
    virtual ~ObjectTreeHost() = default;
    // Shows the property page of the elements; focus2D: the 2D window had the focus.
    virtual void ShowTreeSelectionPage(const std::vector<Velira::Element*>& elements, bool focus2D) = 0;
    // The shapes the current 2D editor has selected, in its order.
    virtual std::vector<Velira::Element*> SelectedShapesOf2DEditor() = 0;
    virtual bool View2DHasFocus() = 0;
};
