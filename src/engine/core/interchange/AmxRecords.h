#pragma once

#include "engine/core/interchange/InterchangeId.h"
#include "engine/core/interchange/SewingRecord.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

// The records an AMX file is read into, for the 2D editor's converters: the parts of the selected
// size with their sewing outlines and internal shapes, the sewing groups and the placements.

// The AMX point type while reading; after normalisation the editor's point kind (0 corner, 3 a
// Bezier control point, 4 an arc's control point).
struct AmxPoint
{
    float x = 0.f;
    float y = 0.f;
    qint32 type = 0;
};

enum AmxLineKind : qint32
{
    AmxPartLine = 0,
    AmxSewLine = 1,
    AmxNotchLine = 2,
    AmxButtonLine = 3,
    AmxLinkMarkLine = 5,
    AmxInternalLine = 6,
};

struct AmxLine
{
    bool isFoldLine = false;
    qint32 kind = AmxPartLine;
    std::vector<AmxPoint> points;
    InterchangeId gid;
    InterchangeId mirGid;
};

// A placed copy of a part: the normal copy's and the mirrored copy's identities, and whether the
// arrangement placed them.
struct AmxPosition
{
    float partX = 0.f;
    float partY = 0.f;
    float x0 = 0.f;
    float y0 = 0.f;
    float x1 = 0.f;
    float y1 = 0.f;
    bool isMirrored = false;
    bool arrangeNormal = false;
    InterchangeId gid;
    InterchangeId mirrorGid;
    bool normalPlaced = false;
    bool mirrorPlaced = false;
};

struct AmxInternalShape
{
    std::vector<AmxLine> lines;
    InterchangeId gid;
    InterchangeId mirrorGid;
    bool isClosed = false;
    bool isHole = false;
    float foldAngle = 0.f;
};

struct AmxPart
{
    float x = 0.f;
    float y = 0.f;
    std::vector<AmxPosition> positions;
    std::vector<AmxLine> sewLines;
    std::vector<AmxInternalShape> internalShapes;
    InterchangeId gid;
    QString name;
    bool isSetMirror = false;
};

struct AmxSewingSegment
{
    float ratio = 0.f;
    InterchangeId gid;
};

// One side of a seam: the part, the placed copy and, when it lies on one, the internal shape.
struct AmxSewingLine
{
    std::vector<AmxSewingSegment> segments;
    bool isOnInternalShape = false;
    InterchangeId partsId;
    InterchangeId posId;
    InterchangeId gid;
    bool isReverse = false;
};

struct AmxSewingGroup
{
    std::vector<AmxSewingLine> sewingLines;
    InterchangeId gid;
    // Degrees.
    float foldAngle = 0.f;
};

struct AmxPlacement
{
    InterchangeId gid;
    // For a mirrored placement: the normal placement before it in its arrangement entry.
    InterchangeId normalGid;
    bool visible = false;
    QString placement;
    float orientation = 180.f;
    qint32 offset = 50;
    bool isMirror = false;
};

struct AmxDocument
{
    // The size the view selects; -1 until one is found.
    qint32 currentSize = -1;
    QString path;
    QString directory;
    std::vector<AmxPart> parts;
    std::vector<AmxSewingGroup> sewingGroups;
    std::vector<AmxPlacement> placements;

    // One record per sewing group with two sides of two segments each: each side's copy, internal
    // shape and first two segments (start, end), the reverse flag as its direction.
    std::vector<SewingRecord> SewingRecords() const;
};

} // namespace Velira
