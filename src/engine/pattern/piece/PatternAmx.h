#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

class PatternList;
struct AmxPart;
struct AmxPlacement;
struct AmxPosition;

// Whether the parts make at least one piece (PatternList::AddPatternsFromAmxParts adds one): a
// part of one open line, or one placed outline that passes validation. A file whose parts make
// none is refused before anything of the work goes.
bool AmxPartsBringAPiece(const std::vector<AmxPart>& parts);

// The direction of a placed part (radians, from the placement line's start to its end; 0 with no
// points); a mirrored placement reflects the points about the vertical through the line's start.
float PlaceAmxPoints(std::vector<vec2>& points, const AmxPosition& placement);

// Lays the pieces of the list that an AMX file placed at the library's arrangement points: for each
// point in library order, each placement naming it (with its case) moves the piece of its identity
// onto the point, then takes the file's offset (a 0 to 100 slider about 50, 2 mm a step) and its
// orientation. A piece placed at several points of one name ends at the last of them.
void ApplyAmxArrangements(PatternList& list, const std::vector<AmxPlacement>& placements);

} // namespace Velira
