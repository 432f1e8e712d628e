/*
 * Turns the lines the loader sorted by layer into one outline and a list of remaining lines per
 * block, then gives their points positions for the sizes. ResolveSizes prepares all blocks first,
 * because sizing works on the outlines and collected lines. With a grade rule table the sizes are
 * computed from a piece's first block; without one they are gathered from the piece's blocks by
 * comparing points index by index. Either way the result lies in graded, which runs parallel to a
 * line's points.
 */
#include "engine/core/util/TextHelpers.h"
#include "engine/dxf/DxfLoader.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_dxf_pieces {

// The wide tolerance, for an outline's ends and for grade points near a line's point; the narrow
// one below is for curve points, which repeat a vertex.
constexpr float kMeet = 0.1f;
constexpr float kCoincide = 1e-5f;

float Distance(const vec2& a, const vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// When no line of the list is closed, the longest one is (the later one on equal lengths).
void CloseLongestLine(std::vector<DxfLine>& lines)
{
    // A list that already has a closed line is left alone. For cut lines this step decides whether
    // there is an outline at all, since ChooseOutline takes closed ones only.
    if (lines.empty() || std::any_of(lines.begin(), lines.end(), [](const DxfLine& l) { return l.IsClosed(); }))
        return;
    std::size_t longest = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].Perimeter() >= lines[longest].Perimeter())
            longest = i;
    }
    lines[longest].closed = true;
}

// Every point but each line's first that lies on a curve point becomes a curve point.
void MarkCurvePoints(std::vector<DxfLine>& lines, const std::vector<vec2>& curvePoints)
{
    for (DxfLine& line : lines) {
        for (std::size_t k = 1; k < line.points.size(); ++k) {
            for (const vec2& curve : curvePoints) {
                // Vertex and marker went through the same conversion and scale, so equal numbers
                // in the file match here. kinds runs parallel to points, and 2 marks a curve
                // point.
                if (Distance(line.points[k], curve) < kCoincide) {
                    line.kinds[k] = 2;
                    break;
                }
            }
        }
    }
}

// The longest line of the list (closed ones only when asked), the later one on equal lengths.
long Longest(const std::vector<DxfLine>& lines, bool closedOnly, float& length)
{
    // Stays -1 when no line qualifies. A line of length 0 can still be found, which is why
    // ChooseOutline tests the length as well as the index.
    long found = -1;
    length = 0.f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (closedOnly && !lines[i].IsClosed())
            continue;
        const float perimeter = lines[i].Perimeter();
        if (found < 0 || perimeter >= length) {
            found = long(i);
            length = perimeter;
        }
    }
    return found;
}

// The outline between the longest sew line and the longest closed cut line.
bool ChooseOutline(DxfBlock& block, bool preferSewLine)
{
    if (block.sewLines.empty() && block.cutLines.empty())
        return false;
    float sewLength = 0.f;
    float cutLength = 0.f;
    const long sew = Longest(block.sewLines, false, sewLength);
    const long cut = Longest(block.cutLines, true, cutLength);
    std::vector<DxfLine>* list = nullptr;
    long chosen = -1;
    // The sew line wins when it is preferred or no closed cut line has a length. With sew 900 and
    // cut 1000, the cut line is taken unless preferSewLine is set; a missing sew line leaves the
    // cut line even then.
    if (sew >= 0 && sewLength > 0.f && (cut < 0 || cutLength <= 0.f || preferSewLine)) {
        list = &block.sewLines;
        chosen = sew;
    } else if (cut >= 0 && cutLength > 0.f) {
        list = &block.cutLines;
        chosen = cut;
    } else {
        return false;
    }
    DxfLine& line = (*list)[std::size_t(chosen)];
    line.used = true;
    if (line.points.size() < 2)
        return false;
    // Copied before the erase, which ends the life of the reference. Taking the line out of its
    // list keeps CollectInternalLines from adding the outline again as an internal line.
    block.outline = line;
    list->erase(list->begin() + chosen);
    return true;
}

// The outline without its repeated closing point; at least three points make it usable.
bool ConvertOutline(DxfBlock& block)
{
    DxfLine& outline = block.outline;
    // A square given as five points with the first repeated at the end becomes four. The size test
    // leaves at least three points, and kinds shrinks along with points to stay parallel.
    if (outline.points.size() > 3 && Distance(outline.points.front(), outline.points.back()) < kMeet) {
        outline.points.pop_back();
        outline.kinds.pop_back();
    }
    outline.closed = true;
    if (outline.points.size() >= 3)
        return true;
    block.outline = DxfLine();
    return false;
}

// Cut and sew lines here are those ChooseOutline left over. The fixed order of the lists matters:
// CollectSizes pairs the lines of two sizes by their index in the target.
void CollectInternalLines(DxfBlock& block, bool converted, bool includeGrainLines)
{
    std::vector<DxfLine>& target = converted ? block.convertedLines : block.fallbackLines;
    for (std::vector<DxfLine>* list : {&block.internalLines, &block.cutOuts, &block.cutLines, &block.sewLines}) {
        for (const DxfLine& line : *list) {
            if (line.points.size() >= 2)
                target.push_back(line);
        }
    }
    if (includeGrainLines)
        target.insert(target.end(), block.grainLines.begin(), block.grainLines.end());
}

// The order is needed: lines are closed before the outline is chosen among them, and curve points
// are marked before it is copied, so the copy carries its kinds. The target lists are appended to,
// so a block is to be prepared once.
void PrepareBlock(DxfBlock& block, bool preferSewLine, bool includeGrainLines)
{
    CloseLongestLine(block.sewLines);
    CloseLongestLine(block.cutLines);
    MarkCurvePoints(block.cutLines, block.cutCurvePoints);
    MarkCurvePoints(block.internalLines, block.internalCurvePoints);
    MarkCurvePoints(block.cutOuts, block.cutOutCurvePoints);
    MarkCurvePoints(block.sewLines, block.sewCurvePoints);
    const bool converted = ChooseOutline(block, preferSewLine) && ConvertOutline(block);
    CollectInternalLines(block, converted, includeGrainLines);
}

// Gives each point near a grade point one position per size, in the order of the table's size
// names. A point at (10, 20) with offset (1, 0.5) for a size gets (11, 20.5) there; a size the
// rule lacks keeps (10, 20). Points without a rule keep an empty list.
void GradeLine(DxfLine& line, const GradeRuleTable& table, const std::vector<GradePoint>& gradePoints)
{
    line.graded.assign(line.points.size(), {});
    for (std::size_t k = 0; k < line.points.size(); ++k) {
        const vec2& point = line.points[k];
        for (const GradePoint& grade : gradePoints) {
            const GradeRule* rule = Distance(grade.position, point) < kMeet ? table.FindRule(grade.rule) : nullptr;
            // A nearby grade point whose rule is not in the table does not end the search; the
            // first one with a known rule does.
            if (rule == nullptr)
                continue;
            for (const QString& size : table.sizeNames) {
                const auto offset = rule->find(size);
                line.graded[k].push_back(offset != rule->end() ? point + offset->second : point);
            }
            break;
        }
    }
}

void ApplyGradeRules(DxfPiece& piece, const GradeRuleTable& table)
{
    piece.sampleIndex = 0;
    if (piece.blocks.empty())
        return;
    // The table supplies the sizes, so the first block serves as the sample and further blocks of
    // the piece are not graded.
    DxfBlock& block = piece.blocks.front();
    GradeLine(block.outline, table, block.gradePoints);
    for (DxfLine& line : block.convertedLines)
        GradeLine(line, table, block.gradePoints);
    for (DxfLine& line : block.fallbackLines)
        GradeLine(line, table, block.gradePoints);
}

long FindSample(const std::vector<DxfBlock>& blocks, const QString& sample)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].sizeName.compare(sample, Qt::CaseInsensitive) == 0)
            return long(i);
    }
    return -1;
}

// Line by line and point by point, the positions of every remaining block on the sample's lines.
void CollectSizes(std::vector<DxfLine>& sampleLines, const std::vector<const std::vector<DxfLine>*>& sizes)
{
    // Each point ends up with one position per block, the sample's own included, in block order.
    // If x is 9, 10 and 11 in three sizes, the sample's point gets those three positions in that
    // order.
    for (std::size_t l = 0; l < sampleLines.size(); ++l) {
        DxfLine& line = sampleLines[l];
        line.graded.assign(line.points.size(), {});
        for (const std::vector<DxfLine>* lines : sizes) {
            // A size whose lines do not correspond keeps the sample's own position there.
            const DxfLine* other = l < lines->size() ? &(*lines)[l] : nullptr;
            for (std::size_t k = 0; k < line.points.size(); ++k) {
                const bool matches = other != nullptr && other->points.size() == line.points.size();
                line.graded[k].push_back(matches ? other->points[k] : line.points[k]);
            }
        }
    }
}

void MatchSizes(DxfPiece& piece, const QString& sample)
{
    if (piece.blocks.empty() || sample.isEmpty())
        return;
    // Sorted by size name first, as this order becomes the order of the positions in graded.
    // Without a block of the sample size the piece stays sorted but gets no positions.
    std::sort(piece.blocks.begin(), piece.blocks.end(),
              [](const DxfBlock& a, const DxfBlock& b) { return LessByNameAndNumber(a.sizeName, b.sizeName); });
    const long first = FindSample(piece.blocks, sample);
    if (first < 0)
        return;
    const std::size_t n = piece.blocks[std::size_t(first)].outline.points.size();
    // Blocks whose outline has another number of points cannot be matched and are removed. The
    // sample sets n and so remains, but its index can move: with S of 12 points, M and L of 10 and
    // sample M, S goes and M moves from 1 to 0. Hence the second search.
    std::erase_if(piece.blocks, [n](const DxfBlock& block) { return block.outline.points.size() != n; });
    const long sampleIndex = FindSample(piece.blocks, sample);
    piece.sampleIndex = quint32(sampleIndex);
    DxfBlock& sampleBlock = piece.blocks[std::size_t(sampleIndex)];
    std::vector<const std::vector<DxfLine>*> outlines;
    std::vector<const std::vector<DxfLine>*> converted;
    std::vector<const std::vector<DxfLine>*> fallback;
    std::vector<std::vector<DxfLine>> outlineLists;
    // outlines keeps pointers to the elements of this vector, so it must not reallocate while it
    // grows.
    outlineLists.reserve(piece.blocks.size());
    for (const DxfBlock& block : piece.blocks) {
        outlineLists.push_back({block.outline});
        outlines.push_back(&outlineLists.back());
        converted.push_back(&block.convertedLines);
        fallback.push_back(&block.fallbackLines);
    }
    // The outline is wrapped in a list of one so that CollectSizes can treat it like the other
    // lines.
    std::vector<DxfLine> sampleOutline{sampleBlock.outline};
    CollectSizes(sampleOutline, outlines);
    // The other blocks' lists are read before the sample's own lists take their positions.
    std::vector<DxfLine> sampleConverted = sampleBlock.convertedLines;
    std::vector<DxfLine> sampleFallback = sampleBlock.fallbackLines;
    CollectSizes(sampleConverted, converted);
    CollectSizes(sampleFallback, fallback);
    sampleBlock.outline = std::move(sampleOutline.front());
    sampleBlock.convertedLines = std::move(sampleConverted);
    sampleBlock.fallbackLines = std::move(sampleFallback);
}

} // namespace detail_dxf_pieces

using namespace detail_dxf_pieces;

void DxfLoader::ResolveSizes(DxfDocument& document, const GradeRuleTable* table)
{
    // Grain lines join the internal lines for files recognised by their author whose version is 0.
    const bool grainLines = document.ownAuthor && document.version == 0;
    for (DxfPiece& piece : document.pieces) {
        for (DxfBlock& block : piece.blocks)
            PrepareBlock(block, document.preferSewLine, grainLines);
    }
    for (DxfPiece& piece : document.pieces) {
        if (table != nullptr)
            ApplyGradeRules(piece, *table);
        else
            MatchSizes(piece, document.sampleSize);
    }
}

} // namespace Velira
