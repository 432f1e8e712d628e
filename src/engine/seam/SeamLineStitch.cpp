/*
 * Sets up one stitch line: construction and placing give it its type, band kind and name, and the
 * style calls decide whether it shows stitches or just refers to the style.
 */
#include "engine/seam/SeamLineStitch.h"

#include "engine/core/ElementType.h"

namespace Velira {

namespace detail_seam_line_stitch {

// Band kind of a seam-line stitch.
constexpr qint32 kStitchLineKind = 5;

void NameAndKind(SeamLineStitch& line)
{
    line.type = ElementType::SeamLineStitch;
    line.m_Kind = kStitchLineKind;
    line.name = QStringLiteral("SeamLine Stitch_%1").arg(line.id);
}

} // namespace detail_seam_line_stitch

SeamLineStitch::SeamLineStitch() : ThickParametricLine(NoStyle{})
{
    detail_seam_line_stitch::NameAndKind(*this);
    ReleaseStyleReference();
}

SeamLineStitch::~SeamLineStitch()
{
    ClearBands();
}

void SeamLineStitch::Set(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
                         bool forward)
{
    // The line has to be placed before UpdateRegions below, which would otherwise work on the old
    // placement.
    ParametricLine::Set(onShape, fromLine, toLine, fromParameter, toParameter, forward);
    m_FullLoopAllowed = true;
    detail_seam_line_stitch::NameAndKind(*this);
    UpdateRegions(0);
}

void SeamLineStitch::CarryStyle(TopStitchStyleProperty* newStyle)
{
    HoldStyle(newStyle);
    UpdateStitches(true, false);
}

void SeamLineStitch::ShowStyle(TopStitchStyleProperty* newStyle, bool buildNow)
{
    // A line that already has this style rebuilds its stitches whatever buildNow says; the flag
    // counts just for a new style.
    if (style == newStyle)
        UpdateStitches(true, true);
    else
        SetStyle(newStyle, buildNow);
}

} // namespace Velira
