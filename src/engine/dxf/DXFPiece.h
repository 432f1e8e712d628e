#pragma once

#include "engine/dxf/DXFBlock.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace Velira {

class GradeRuleTable;

// The blocks one DXF import found for one pattern piece: one per size in a multi-size file, or the
// single sample-size block of a file graded by a rule file. After the conversion of every block the
// piece settles its sample block and gives every point of that block its position in every size.
// A plain value, copied whole.
class DXFPiece
{
public:
    // Appends a copy of the block; the first block gives the piece its name.
    void AddBlock(const DXFBlock& block);
    // Aligns the sizes of a multi-size piece: the blocks sorted by size name (text, then trailing
    // number), the block named sample (ignoring case) made the sample (the first block when none is),
    // and every point of the sample's outline and lines given its position in each of the file's
    // sizes, in their order: the same point of that size's block where the lines have as many points,
    // else the place that corresponds to it between the sharp corners both lines share. Where the
    // piece has no block of a size, or its line there does not correspond, the point keeps its own
    // place in that size and leftOut, when given, says so. Nothing for an empty piece or sample name.
    void MatchSizes(const QString& sample, const QStringList& sizes, QStringList* leftOut = nullptr);
    // Grades the piece's sample block (the first) by the table.
    void ApplyGradeRules(const GradeRuleTable& table);

    // The sample-size block, or none when the piece has no block there.
    const DXFBlock* SampleBlock() const;

    QString name;
    std::vector<DXFBlock> blocks;
    quint32 sampleIndex = 0;
};

} // namespace Velira
