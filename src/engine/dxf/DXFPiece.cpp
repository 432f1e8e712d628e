#include "engine/dxf/DXFPiece.h"

#include "engine/core/util/TextHelpers.h"

#include <algorithm>

namespace Velira {

namespace {

long FindSizeBlock(const std::vector<DXFBlock>& blocks, const QString& sample)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].sizeName.compare(sample, Qt::CaseInsensitive) == 0)
            return long(i);
    }
    return -1;
}

// Point k of line in every size: the position of point k of the line at the same place in each block
// (sizes[b] lists block b's lines). A size whose list has no line there, or whose line there has
// fewer points, gives the sample's own position, so that every point holds one position per size.
void CollectSizes(DXFLine& line, std::size_t place, const std::vector<const std::vector<DXFLine>*>& sizes)
{
    line.graded.assign(line.points.size(), {});
    for (const std::vector<DXFLine>* lines : sizes) {
        const DXFLine* other = place < lines->size() ? &(*lines)[place] : nullptr;
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            const bool corresponds = other != nullptr && k < other->points.size();
            line.graded[k].push_back(corresponds ? other->points[k] : line.points[k]);
        }
    }
}

void CollectSizes(std::vector<DXFLine>& lines, const std::vector<const std::vector<DXFLine>*>& sizes)
{
    for (std::size_t l = 0; l < lines.size(); ++l)
        CollectSizes(lines[l], l, sizes);
}

} // namespace

void DXFPiece::AddBlock(const DXFBlock& block)
{
    if (blocks.empty())
        name = block.pieceName;
    blocks.push_back(block);
}

const DXFBlock* DXFPiece::SampleBlock() const
{
    return sampleIndex < blocks.size() ? &blocks[sampleIndex] : nullptr;
}

void DXFPiece::MatchSizes(const QString& sample, std::vector<QString>* dropped)
{
    if (blocks.empty() || sample.isEmpty())
        return;
    std::sort(blocks.begin(), blocks.end(),
              [](const DXFBlock& a, const DXFBlock& b) { return LessByNameAndNumber(a.sizeName, b.sizeName); });
    const long first = FindSizeBlock(blocks, sample);
    // A piece without the sample size keeps its blocks as they are: dropping every block whose
    // outline has points (as a point count of none would) would lose the piece.
    if (first < 0) {
        sampleIndex = 0;
        return;
    }
    sampleIndex = quint32(first);
    const std::size_t n = blocks[std::size_t(first)].outline.points.size();
    std::erase_if(blocks, [n, dropped](const DXFBlock& block) {
        if (block.outline.points.size() == n)
            return false;
        if (dropped != nullptr)
            dropped->push_back(block.sizeName.isEmpty() ? block.blockName : block.sizeName);
        return true;
    });
    sampleIndex = quint32(FindSizeBlock(blocks, sample));

    // The other blocks' lines are read while the sample's take their positions, so the sample's
    // own lists are filled in copies first.
    DXFBlock& sampleBlock = blocks[sampleIndex];
    std::vector<std::vector<DXFLine>> outlines;
    outlines.reserve(blocks.size());
    std::vector<const std::vector<DXFLine>*> outlineSizes;
    std::vector<const std::vector<DXFLine>*> convertedSizes;
    std::vector<const std::vector<DXFLine>*> fallbackSizes;
    for (const DXFBlock& block : blocks) {
        outlines.push_back({block.outline});
        outlineSizes.push_back(&outlines.back());
        convertedSizes.push_back(&block.convertedLines);
        fallbackSizes.push_back(&block.fallbackLines);
    }
    DXFLine outline = sampleBlock.outline;
    std::vector<DXFLine> converted = sampleBlock.convertedLines;
    std::vector<DXFLine> fallback = sampleBlock.fallbackLines;
    CollectSizes(outline, 0, outlineSizes);
    CollectSizes(converted, convertedSizes);
    CollectSizes(fallback, fallbackSizes);
    sampleBlock.outline = std::move(outline);
    sampleBlock.convertedLines = std::move(converted);
    sampleBlock.fallbackLines = std::move(fallback);
}

void DXFPiece::ApplyGradeRules(const GradeRuleTable& table)
{
    sampleIndex = 0;
    if (!blocks.empty())
        blocks.front().ApplyGradeRules(table);
}

} // namespace Velira
