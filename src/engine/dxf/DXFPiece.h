#pragma once

#include "engine/dxf/DXFBlock.h"

#include <QtCore/QString>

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
    // number), the block named sample (ignoring case) made the sample, the blocks whose outline has
    // another point count dropped, and every point of the sample's outline and lines given the
    // position of the same point in each remaining block, in block order. Nothing for an empty
    // piece or sample name. The size names of the dropped blocks go to dropped when given.
    void MatchSizes(const QString& sample, std::vector<QString>* dropped = nullptr);
    // Grades the piece's sample block (the first) by the table.
    void ApplyGradeRules(const GradeRuleTable& table);

    // The sample-size block, or none when the piece has no block there.
    const DXFBlock* SampleBlock() const;

    QString name;
    std::vector<DXFBlock> blocks;
    quint32 sampleIndex = 0;
};

} // namespace Velira
