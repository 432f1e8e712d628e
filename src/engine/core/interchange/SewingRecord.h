#pragma once

#include "engine/core/interchange/InterchangeId.h"

namespace Velira {

// One seam as pattern files of other systems carry it: both sides name their pattern, the internal
// shape they lie on when they do, and the lines and positions (0 to 1) where they start and end.
struct SewingRecordSide
{
    InterchangeId pattern;
    bool onInternalShape = false;
    InterchangeId internalShape;
    InterchangeId startLine;
    float startPosition = 0.f;
    InterchangeId endLine;
    float endPosition = 0.f;
    bool direction = false;
};

struct SewingRecord
{
    SewingRecordSide sides[2];
    // The record's first identifier: the seam's own.
    InterchangeId id;
    // Degrees.
    float foldAngle = 0.f;
};

} // namespace Velira
