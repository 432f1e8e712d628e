#pragma once

namespace Velira {

class Pattern;

// Layer order of two overlapping pieces: the head piece lies on the tail piece (or under it when
// the direction is false). Held by value in the garment's item lists.
class SubLayer
{
public:
    virtual ~SubLayer() = default;

    Pattern* m_HeadPattern = nullptr; // not owned
    Pattern* m_TailPattern = nullptr; // not owned
    bool m_IsSelected = false;
    bool m_Direction = true;
    bool m_IsLineHovered = false;
    bool m_IsMarkerHovered = false;
};

} // namespace Velira
