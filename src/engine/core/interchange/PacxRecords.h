#pragma once

#include "engine/core/interchange/InterchangeId.h"
#include "engine/core/interchange/SewingRecord.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velira {

// The records a PacX file is read into: plain values that the 2D editor's import and open commands
// build their patterns, sizes and avatar from.

// One 2D point, shared by the lines and point lists that hold it.
struct PointElement
{
    // The coordinates for each size, in the order of the point lists of its shape; one entry for a
    // point of a file without point lists.
    std::vector<vec2> sizes;
    float x = 0.f;
    float y = 0.f;
};
using SharedPoint = std::shared_ptr<PointElement>;

// The points of one shape for one size.
struct PointListElement
{
    QString size;
    std::vector<SharedPoint> points;
};

// One outline line: kind 0 straight, 1 one control point, 2 cubic spline curve, 3 cubic Bezier
// chain, 4 a three-point kind handled like 1.
struct LineElement
{
    InterchangeId gid;
    qint32 type = 0;
    // Files with point lists: indices into the shape's merged points, in the order read.
    std::vector<quint32> pointIndices;
    // Start point, control points and end point (the end is taken off when lines share ends).
    std::vector<SharedPoint> points;
};

struct NotchPointElement
{
    float x = 0.f;
    float y = 0.f;
};

// A marked outline line: its identity with the pattern number of one instance, and its middle.
struct LinkMarkElement
{
    InterchangeId gid;
    float x = 0.f;
    float y = 0.f;
};

struct BoundaryShapeElement
{
    bool closed = true;
    std::vector<LineElement> lines;
    std::vector<PointListElement> pointLists;

    void Clear()
    {
        lines.clear();
        pointLists.clear();
    }
};

// An internal line group or hole of a pattern, in the pattern's frame through its matrix.
struct InternalShapeElement
{
    InterchangeId gid;
    bool hole = false;
    bool closed = true;
    Matrix3 matrix;
    std::vector<LineElement> lines;
    std::vector<PointListElement> pointLists;
};

// Where an instance is placed on the avatar.
struct ArrangementElement
{
    QString name;
    qint32 type = 0;
    bool upDownReverse = false;
    bool leftRightReverse = false;
    float positionX = 0.f;
    float positionY = 0.f;
    float orientation = 0.f;
    float offset = 0.f;
    bool forceToUpdate = true;
};

// One placed copy of a pattern piece. The matrix maps a point (x, y) of the piece to
// (x m00 + y m10 + m20, x m01 + y m11 + m21), the memory layout of Matrix3; (m20, m21) is the
// instance's translation point.
struct InstanceElement
{
    InterchangeId gid;
    QString patternName;
    Matrix3 matrix;
    bool mirrored = false;
    ArrangementElement arrangement;
    // How many times the piece is cut, and its grain direction in degrees; files of other programs
    // give neither.
    qint32 quantity = 1;
    float grainAngle = 0.f;
    // Whether the instance gives its grain itself (files of this program); else the grain comes
    // with the piece's fabric placement, when it has one.
    bool grainGiven = false;
};

// A notch at a position (0 to 1) along a line of the outline, or of an internal shape when it names
// one.
struct LineNotchElement
{
    InterchangeId line;
    bool onInternalShape = false;
    InterchangeId internalShape;
    float position = 0.f;
};

// A text note at a position of the piece's frame.
struct MemoElement
{
    QString text;
    float x = 0.f;
    float y = 0.f;
};

// A reference outline drawn on a piece that is not cut (a base line, the mark of a drill hole), of
// its kind (1 a base line, 3 the mark of a point).
struct PlaceholderShapeElement : InternalShapeElement
{
    qint32 kind = 1;
};

// One Pattern element of the file.
struct PatternElement
{
    std::vector<InstanceElement> instances;
    BoundaryShapeElement boundaryShape;
    std::vector<InternalShapeElement> internalShapes;
    // In start/end pairs.
    std::vector<NotchPointElement> notchPoints;
    std::vector<LinkMarkElement> linkMarks;
    std::vector<LineNotchElement> lineNotches;
    std::vector<PlaceholderShapeElement> placeholderShapes;
    std::vector<MemoElement> memos;

    void Clear()
    {
        instances.clear();
        internalShapes.clear();
        notchPoints.clear();
        linkMarks.clear();
        lineNotches.clear();
        placeholderShapes.clear();
        memos.clear();
        boundaryShape.Clear();
    }
};

// A button placed on pieces: each layer it goes through is a point of a piece's frame on one side.
struct ButtonPlacementElement
{
    InterchangeId pattern;
    float x = 0.f;
    float y = 0.f;
    qint32 side = 0;
};

struct ButtonElement
{
    // The button style by name.
    QString style;
    qint32 angle = 0;
    float threadLength = 0.f;
    std::vector<ButtonPlacementElement> placements;
};

// The avatar a file was made for: its type name, the body file to load and its measures in
// centimetres, by name in reading order.
struct AvatarElement
{
    QString avatarName;
    QString path;
    std::vector<std::pair<QString, float>> measures;

    void Reset()
    {
        avatarName.clear();
        path.clear();
        measures.clear();
    }
};

// The texture a piece's fabric shows, from the file's fabric list: the picture's file, the
// texture's offset placed by the piece's matrix, its angle and its size (millimetres per repeat).
struct FabricElement
{
    InterchangeId instance;
    // The fabric's name; empty in files that name none.
    QString name;
    QString path;
    // Where the piece's texture starts in the window, when the file gives it (placed).
    float translationX = 0.f;
    float translationY = 0.f;
    bool placed = false;
    // The piece's grain angle ("Angle"), and the texture's own angle where the file gives it apart
    // ("TextureAngle", files of this program). Files this program wrote before it gave the grain
    // angle there hold the texture's angle in "Angle" and the grain on the instance (grainOnInstance).
    float angle = 0.f;
    std::optional<float> textureAngle;
    bool grainOnInstance = false;
    float scaleX = 1.f;
    float scaleY = 1.f;
};

// What one PacX file holds after reading.
struct PacxDocument
{
    float version = 0.f;
    // Files with point lists: the size names of the first pattern's outline.
    QStringList sizeNames;
    quint32 currentSizeIndex = 0;
    AvatarElement avatar;
    // In file order, only the patterns that were kept.
    std::vector<PatternElement> patterns;
    // The seams, each side naming its pattern, internal shape and lines by their identities.
    std::vector<SewingRecord> sewing;
    std::vector<ButtonElement> buttons;
    std::vector<FabricElement> fabrics;

    // Every point of every outline and internal line takes its coordinates of the size; a point
    // with fewer sizes keeps its coordinates.
    void SelectSize(quint32 sizeIndex);
    // Turns every instance a quarter turn about its translation point, clockwise as the pattern
    // window shows the pieces (-pi/2: an instance's matrix takes row vectors in a y-up plane) or
    // else counter-clockwise (+pi/2); a mirrored instance first negates m00 and m11.
    void RotateInstances(bool clockwise);
};

} // namespace Velira
