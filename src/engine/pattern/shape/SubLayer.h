#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class Camera;
class Pattern;

// Layer order of two overlapping pieces: the head piece lies on the tail piece (or under it when
// the direction is false). Held by value in the garment's item lists; the sub-layer tool draws,
// hit-tests and toggles the records, the garment file stores them after the pattern pieces.
//
// On screen the link is an arrow from the centre of the tail piece's box to the centre of the head
// piece's box with a round marker in the middle that shows a plus sign (direction true) or a minus
// sign. Screen lengths are multiples of the camera's half-pixel length W/P.
class SubLayer
{
public:
    virtual ~SubLayer() = default;

    // The arrow and the marker in the colour of the record's state; nothing without both pieces.
    void Draw(Camera* camera);
    // The marker ring and sign at the position.
    void DrawMarker(const vec2& position, const vec3& colour, Camera* camera);
    // Clears the record's hover flags (hover mode) or its selection (click mode) and tests the
    // mouse against the marker (within 14 W/P), then against the line (within lineTolerance): a hit
    // sets the hover flag of the part, or in click mode sets markerClicked for the marker and selects
    // the record for the line.
    bool HitTest(const vec2& mouse, float lineTolerance, bool hoverMode, Camera* camera, bool& markerClicked);

    // Head and tail index in the garment's pattern list (the pieces' patternIndex), then the
    // direction byte. Both pieces must be set.
    void Write(FILE* stream) const;
    // Links the pieces at baseIndex plus the stored indices of patterns; false when an index does not
    // name a piece of the list or the record is short (the file is corrupted).
    bool Read(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex);

    Pattern* m_HeadPattern = nullptr; // not owned
    Pattern* m_TailPattern = nullptr; // not owned
    bool m_IsSelected = false;
    bool m_Direction = true;
    bool m_IsLineHovered = false;
    bool m_IsMarkerHovered = false;
};

// The garment's sub-layer block: a 32-bit count, then the records.
void WriteSubLayerList(FILE* stream, const std::vector<SubLayer>& subLayers);
// Appends the block's records (read from version 94 on; older files have none); false when the
// block is damaged, with nothing appended.
bool ReadSubLayerList(FILE* stream, unsigned int fileVersion, const std::vector<Pattern*>& patterns, int baseIndex,
                      std::vector<SubLayer>& subLayers);

} // namespace Velira
