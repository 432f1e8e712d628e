#pragma once

#include "engine/core/interchange/InterchangeId.h"
#include "engine/core/interchange/SewingRecord.h"

#include <QtCore/QString>

#include <memory>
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
// arrangement placed them. The fold line's ends are the editor's, once it has unfolded the copy.
struct AmxPosition
{
    float foldLineStart[2] = {0.f, 0.f};
    float foldLineEnd[2] = {0.f, 0.f};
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

// A notch: its lines (with the file's point types) and the circle of its ellipse, 0 without one.
struct AmxNotch
{
    std::vector<AmxLine> lines;
    float radius = 0.f;
    float x = 0.f;
    float y = 0.f;
};

// One button of a part: its lines (with the file's point types) and its ellipse; the radius only
// for a round one.
struct AmxButton
{
    std::vector<AmxLine> lines;
    float radius = 0.f;
    float x = 0.f;
    float y = 0.f;
    bool isEllipse = false;
};

// The picture of a base image: its file once an image source names one that exists.
struct AmxImageSource
{
    QString filename;
    float textureAngle = 0.f;
};

struct AmxBaseImage
{
    qint32 imageid = 0;
    AmxImageSource source;
    bool isVisibleNormal = false;
    bool isVisibleMirror = false;
    float width = 0.f;
    float height = 0.f;
    float x = 0.f;
    float y = 0.f;
    InterchangeId gid;
    InterchangeId mirrorGid;
    float boxAngle = 0.f;
};

struct AmxPart
{
    float x = 0.f;
    float y = 0.f;
    std::vector<AmxPosition> positions;
    std::vector<AmxLine> sewLines;
    std::vector<AmxLine> lines;
    std::vector<AmxButton> buttons;
    // Each link mark is the lines of one "linkmark" element.
    std::vector<std::vector<AmxLine>> linkMarks;
    std::vector<AmxInternalShape> internalShapes;
    std::vector<AmxNotch> notches;
    std::vector<AmxBaseImage> baseImages;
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

// The fabric texture of the placements that follow it in one arrangement entry; the path is empty
// when the file is not beside the AMX file.
struct AmxTexture
{
    QString path;
    float translationX = 0.f;
    float translationY = 0.f;
    float scaleX = 0.f;
    float scaleY = 0.f;
    float angle = 0.f;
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
    // Shared by the placements of one arrangement entry that follow it.
    std::shared_ptr<const AmxTexture> texture;

    InterchangeId GetNormalGID() const { return normalGid; }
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
    // shape and first two segments (start, end), the reverse flag as its direction; a reversed side
    // whose two segments lie on one line in its forward order runs from the second back to the
    // first, over that stretch of the line.
    std::vector<SewingRecord> SewingRecords() const;
};

} // namespace Velira
