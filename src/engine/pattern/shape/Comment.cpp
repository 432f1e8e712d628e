/*
 * Turns the anchor and pixel size into the box in sketch coordinates that IsInBox reads, so
 * UpdateGeometry must run again after the anchor, the size or the scale changes.
 */
#include "engine/pattern/shape/Comment.h"

namespace Velira {

void Comment::UpdateGeometry(float unitsPerPixel)
{
    const float width = static_cast<float>(m_Width) * unitsPerPixel;
    const float height = static_cast<float>(m_Height) * unitsPerPixel;
    m_Left = m_Anchor.x;
    m_Right = m_Anchor.x + width;
    m_Top = m_Anchor.y;
    // Sketch y grows upwards: anchor y 100 and 20 pixels at scale 0.5 put the bottom at 90.
    m_Bottom = m_Anchor.y - height;
    m_Corners = {vec2(m_Left, m_Top), vec2(m_Right, m_Top), vec2(m_Right, m_Bottom), vec2(m_Left, m_Bottom)};
    m_Center = vec2((m_Left + m_Right) * 0.5f, (m_Top + m_Bottom) * 0.5f);
}

bool Comment::IsInBox(const vec2& point) const
{
    return point.x >= m_Left && point.x <= m_Right && point.y >= m_Bottom && point.y <= m_Top;
}

} // namespace Velira
