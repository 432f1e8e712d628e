#pragma once

namespace Velira {

class Element;

// The property controls of the pattern and internal-shape pages call these for every element they
// are bound to; elements that are no shape, or not of the kind a control edits, are left alone.

// "Fold Strength", 0 to 100: the fold strength of an internal shape times 5, truncated.
int GetFoldStrengthLevel(Element* element);
void SetFoldStrengthLevel(Element* element, int level);
// "Fold Angle", 0 to 360 degrees, stored as the fold value sin((angle - 180) / 360 pi).
int GetFoldAngle(Element* element);
void SetFoldAngle(Element* element, float degrees);
// "Fold Rendering": the flag, and the simulation data of the shape's piece rebuilt unless the whole
// cloth is rebuilt anyway (modification level 5). The second form is the pattern page's, which
// edits internal shapes only.
void SetRenderFold(Element* element, bool render);
void SetRenderFoldOfInternalShape(Element* element, bool render);
// "Total Length": the selected outline lines of the selected shapes (twin lines included), each as
// drawn times its ratio, in the display unit. Setting it gives every such line the one ratio that
// makes the total; nothing happens when the selected lines have no length.
double GetSelectedLinesTotalLength(Element* element);
void SetSelectedLinesTotalLength(Element* element, double total);

} // namespace Velira
