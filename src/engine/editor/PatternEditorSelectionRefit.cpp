// The transform box after a selection change recorded for undo: kept, with a pivot the user moved,
// while the selection's extent stays within two pixels; refitted and re-centred otherwise.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/shape/BoundingRectangle.h"

namespace Velira {

void PatternEditor::RefitTransformBoxAfterSelection(const std::vector<Shape2D*>& before,
                                                    const std::vector<Shape2D*>& after)
{
    BoundingRectangle old;
    old.SetFromShapes(before);
    BoundingRectangle now;
    now.SetFromShapes(after);
    // Two pixels' worth of model length. An empty list keeps the inverted start box, so a change
    // between an empty and a non-empty selection always refits.
    const float threshold = PixelTolerance(2.f);
    if (Length(old.m_Max - now.m_Max) <= threshold && Length(old.m_Min - now.m_Min) <= threshold)
        return;
    m_TransformBox.SetFromShapes(after);
    m_TransformBox.m_PivotMoved = false;
    const vec2 centre = (m_TransformBox.m_Min + m_TransformBox.m_Max) * 0.5f;
    m_TransformBox.m_Pivot = centre;
    m_ScaleAnchor = centre;
}

} // namespace Velira
