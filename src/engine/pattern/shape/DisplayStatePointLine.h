#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// The look of points or of lines for one drawing pass: a size (point size or line width) and an
// RGB colour per selection state.
class DisplayStatePointLine
{
public:
    virtual ~DisplayStatePointLine() = default;

    // Passed through from the caller: in the point record bit 4 asks for the points to be drawn, in
    // the line record bit 8 for the control polygon of curves.
    int m_Flags = 0;
    float m_NormalSize = 1.f;
    float m_SelectedSize = 1.f;
    float m_HighlightedSize = 1.f;
    float m_SelectedHighlightedSize = 1.f;
    vec3 m_NormalColor;
    vec3 m_SelectedColor;
    vec3 m_HighlightedColor;
    vec3 m_SelectedHighlightedColor;
    // Used by the line drawing in one editing mode only: a marked line takes the second.
    vec3 m_ModeColor;
    vec3 m_ModeMarkedColor;
};

} // namespace Velira
