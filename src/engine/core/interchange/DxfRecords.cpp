/*
 * Answers geometric and lookup questions about records already read from a DXF file; apart from
 * the constructor, nothing here changes them.
 */
#include "engine/core/interchange/DxfRecords.h"

#include <cmath>
#include <utility>

namespace Velira {

namespace {

float Distance(const vec2& a, const vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

DxfLine::DxfLine(std::vector<vec2> linePoints, bool isClosed, qint32 lineLayer, qint32 lineAttribute)
    : points(std::move(linePoints)), closed(isClosed), layer(lineLayer), attribute(lineAttribute)
{
    // Sized from the member, because linePoints has been moved from by now; this gives each point
    // a kind, at first corner.
    kinds.assign(points.size(), 0u);
}

bool DxfLine::IsClosed() const
{
    return points.size() >= 3 && (closed || Distance(points.front(), points.back()) < 0.1f);
}

float DxfLine::Perimeter() const
{
    if (points.size() < 2)
        return 0.f;
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    // The closing stretch is added whether or not the line is closed: (0,0), (3,0), (3,4) give 3 +
    // 4 + 5 = 12. A last point that repeats the first adds 0.
    return length + Distance(points.back(), points.front());
}

const GradeRule* GradeRuleTable::FindRule(qint32 number) const
{
    const auto found = rules.find(number);
    // Points into the map, so it is valid only while that rule stays in the table.
    return found != rules.end() ? &found->second : nullptr;
}

int GradeRuleTable::SampleSizeIndex() const
{
    for (int i = 0; i < sizeNames.size(); ++i) {
        if (sizeNames[i].compare(sampleSize, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool DxfDocument::HasNoOutline() const
{
    for (const DxfPiece& piece : pieces) {
        for (const DxfBlock& block : piece.blocks) {
            if (!block.outline.points.empty())
                return false;
        }
    }
    return true;
}

bool DxfDocument::UsesInsertPositions() const
{
    if (!insertsSeen)
        return false;
    // Counted over all pieces together; the fourth such block ends the search.
    int atOrigin = 0;
    for (const DxfPiece& piece : pieces) {
        for (std::size_t b = 1; b < piece.blocks.size(); ++b) {
            const vec2& at = piece.blocks[b].insertPosition;
            if (std::hypot(at.x, at.y) < 1e-5f && ++atOrigin > 3)
                return false;
        }
    }
    return true;
}

} // namespace Velira
