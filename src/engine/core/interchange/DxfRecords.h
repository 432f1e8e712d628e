#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Velira {

// The records a DXF pattern file is read into: the lines of each block (one pattern piece in one
// size) sorted by their AAMA layer, the blocks grouped into pieces, and the grading rules of a rule
// file. Lengths are the file's, multiplied by the import scale.

struct DxfLine
{
    std::vector<vec2> points;
    // One per point: 0 corner, 2 curve point.
    std::vector<quint32> kinds;
    bool closed = false;
    qint32 layer = 8;
    bool used = false;
    qint32 attribute = 0;
    // Per point, its position in every size; empty until grading.
    std::vector<std::vector<vec2>> graded;

    DxfLine() = default;
    DxfLine(std::vector<vec2> linePoints, bool isClosed, qint32 lineLayer, qint32 lineAttribute);

    // At least 3 points, and the flag set or the ends less than 0.1 apart.
    bool IsClosed() const;
    // The lengths between consecutive points and back to the first; 0 for fewer than 2 points.
    float Perimeter() const;
};

// A numbered grade point (a text "#number") at its position.
struct GradePoint
{
    qint32 rule = 0;
    vec2 position;
};

struct DxfBlock
{
    QString blockName;
    QString pieceName;
    QString category;
    QString sizeName;
    qint32 quantity = 0;
    std::vector<DxfLine> otherLines;
    std::vector<DxfLine> cutLines;      // layer 1
    std::vector<DxfLine> grainLines;    // LINE entities on layer 7
    std::vector<DxfLine> internalLines; // layer 8 and the other LINE entities
    std::vector<DxfLine> cutOuts;       // layer 11
    std::vector<DxfLine> sewLines;      // layer 14
    std::vector<GradePoint> gradePoints;
    // Curve points read after a line of each kind: cut lines, internal lines, cut-outs, sew lines.
    std::vector<vec2> cutCurvePoints;
    std::vector<vec2> internalCurvePoints;
    std::vector<vec2> cutOutCurvePoints;
    std::vector<vec2> sewCurvePoints;
    float grainAngle = 0.f;
    vec2 insertPosition;
    float rotation = 0.f;
    // The chosen outline after conversion; no points when the block has none.
    DxfLine outline;
    // Internal lines of a block whose outline converted, and of one whose outline did not.
    std::vector<DxfLine> convertedLines;
    std::vector<DxfLine> fallbackLines;
};

// The blocks of one pattern piece, one per size; sampleIndex names the sample-size block.
struct DxfPiece
{
    QString name;
    std::vector<DxfBlock> blocks;
    quint32 sampleIndex = 0;
};

// A grading rule: the offset of a point in each size, by size name.
using GradeRule = std::map<QString, vec2>;

struct GradeRuleTable
{
    QString units;
    QString sampleSize;
    QStringList sizeNames;
    std::map<qint32, GradeRule> rules;

    // The rule with that number, or none.
    const GradeRule* FindRule(qint32 number) const;
    // The place of the sample size among the size names, ignoring case; 0 when absent.
    int SampleSizeIndex() const;
};

// What one DXF file holds after reading.
struct DxfDocument
{
    QString author;
    qint32 version = 0;
    QString sampleSize;
    QString gradeRuleTableName;
    bool ownAuthor = false;
    std::vector<DxfPiece> pieces;
    bool insertsSeen = false;
    QString sourcePath;
    float rotation = 0.f;
    bool patternOption = false;
    bool preferSewLine = false;

    // No block of any piece has a point in its outline.
    bool HasNoOutline() const;
    // Inserts were applied, and at most 3 blocks other than the first of their piece lie at the
    // origin.
    bool UsesInsertPositions() const;
};

} // namespace Velira
