/*
 * Keeps the grid of sample bodies in shape and finds, for a wanted size, the four neighbouring
 * samples and the factors that blend them. The four lookups share one search and differ in the row
 * and column keys they hand it. Segment blending builds on such a lookup: it measures the current
 * body, picks samples by segment length and girth, and mixes their points. The search indexes the
 * grid unchecked, so the body space has to pass the validity check before a lookup runs.
 */
#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/SkinController.h"
#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace AvatarRootBodySpaceDetail {

// Keys closer than this count as equal, which keeps Factor from dividing by zero or by a vanishing
// difference.
constexpr float kEqualKeys = 0.000001f;

// Rows closer than this in their key blend within [-1, 2]; farther rows may extrapolate to [-4, 5].
constexpr float kCloseRowKeys = 10.0f;

float Limit(float value, float lower, float upper)
{
    return std::min(std::max(value, lower), upper);
}

// (target - low) / (high - low), or 0 when the two keys are the same.
float Factor(float target, float lowKey, float highKey)
{
    // With equal keys the factor 0 gives the low sample full weight, so two identical rows or
    // columns still produce a usable blend.
    if (std::fabs(highKey - lowKey) < kEqualKeys)
        return 0.0f;
    return (target - lowKey) / (highKey - lowKey);
}

// The one search behind the four lookups. rowKey(i) is the key of row i, columnKey(i, j) that of
// sample (i, j). The high row is the first from row 1 on whose key exceeds the target, else the
// last; the columns are searched the same way on keys blended between the two rows.
template <class RowKey, class ColumnKey>
AvatarRoot::SampleBlend FindSamples(const std::vector<std::vector<Body>>& grid, float rowTarget, RowKey rowKey,
                                    float columnTarget, ColumnKey columnKey, bool closeRowsBlendNarrowly)
{
    AvatarRoot::SampleBlend blend;
    const int rowCount = static_cast<int>(grid.size());
    // The search starts at 1 so that a low row exists below the high one. With row keys 100, 200,
    // 300 a target of 250 gives high 2, low 1 and factor 0.5; a target of 50 stays at high 1 and
    // extrapolates with -0.5.
    int high = 1;
    while (high < rowCount && !(rowKey(high) > rowTarget))
        ++high;
    // A target beyond every key leaves the loop at rowCount; stepping back to the last row
    // extrapolates from the last pair. With keys 100, 200, 300 a target of 400 uses rows 1 and 2
    // with factor 2. Fewer than two rows would make low negative.
    high = std::min(high, rowCount - 1);
    const int low = high - 1;

    const float lowRowKey = rowKey(low);
    const float highRowKey = rowKey(high);
    const bool narrow = closeRowsBlendNarrowly && std::fabs(highRowKey - lowRowKey) < kCloseRowKeys;
    // Close rows turn a small difference in the target into a large factor: keys 100 and 105 with
    // target 120 give 4, which the narrow range cuts to 2.
    const float r = Limit(Factor(rowTarget, lowRowKey, highRowKey), narrow ? -1.0f : -4.0f, narrow ? 2.0f : 5.0f);

    // The columns are compared at the wanted row position, not at either row. Keys 600 and 700 in
    // one column with r = 0.5 compare as 650; an r outside 0..1 extrapolates the keys as well.
    auto blendedKey = [&](int column) { return (1.0f - r) * columnKey(low, column) + r * columnKey(high, column); };
    // The count comes from the high row but indexes the low row too, so both need the same number
    // of samples.
    const int columnCount = static_cast<int>(grid[static_cast<size_t>(high)].size());
    int highColumn = 1;
    while (highColumn < columnCount && !(blendedKey(highColumn) > columnTarget))
        ++highColumn;
    highColumn = std::min(highColumn, columnCount - 1);
    const int lowColumn = highColumn - 1;
    const float c = Limit(Factor(columnTarget, blendedKey(lowColumn), blendedKey(highColumn)), -4.0f, 5.0f);

    const std::vector<Body>& lowRow = grid[static_cast<size_t>(low)];
    const std::vector<Body>& highRow = grid[static_cast<size_t>(high)];
    blend.rowFactor = r;
    blend.columnFactor = c;
    // The blend points into the grid and owns nothing; resizing the grid can leave these pointers
    // dangling.
    blend.lowLow = &lowRow[static_cast<size_t>(lowColumn)];
    blend.lowHigh = &lowRow[static_cast<size_t>(highColumn)];
    blend.highLow = &highRow[static_cast<size_t>(lowColumn)];
    blend.highHigh = &highRow[static_cast<size_t>(highColumn)];
    return blend;
}

} // namespace AvatarRootBodySpaceDetail

using namespace AvatarRootBodySpaceDetail;

Body* AvatarRoot::GetBodySample(int row, int column)
{
    // The sign is tested before the cast, because a negative int would become a huge size_t.
    if (row < 0 || static_cast<size_t>(row) >= bodySpace.size())
        return nullptr;
    std::vector<Body>& samples = bodySpace[static_cast<size_t>(row)];
    if (column < 0 || static_cast<size_t>(column) >= samples.size())
        return nullptr;
    return &samples[static_cast<size_t>(column)];
}

// The definitions must be in place first, since their counts size the tables. Samples that remain
// keep their existing entries up to the new table size, and negative counts are treated as 0.
void AvatarRoot::ResizeBodySpace(int rows, int columns)
{
    bodySpace.resize(static_cast<size_t>(std::max(rows, 0)));
    for (std::vector<Body>& row : bodySpace) {
        row.resize(static_cast<size_t>(std::max(columns, 0)));
        for (Body& sample : row) {
            sample.lengths.resize(lengthDefinitions.size(), 0.0f);
            sample.widths.resize(widthDefinitions.size(), 0.0f);
        }
    }
}

bool AvatarRoot::HasValidBodySpace(const std::vector<std::vector<Body>>& grid) const
{
    // The row count is tested first because front() on an empty grid is undefined.
    if (grid.size() < 2 || grid.front().size() < 2 || mainSkinController == nullptr)
        return false;
    // The lookups read fixed lengths and widths of every sample and walk the grid as a rectangle;
    // a grid read from a file that breaks either is refused rather than read past its end.
    if (lengthDefinitions.size() < static_cast<size_t>(Body::kStandardLengthCount) ||
        widthDefinitions.size() < static_cast<size_t>(Body::kStandardWidthCount))
        return false;
    const size_t jointCount = mainSkinController->GetJointCount();
    for (const std::vector<Body>& row : grid) {
        if (row.size() != grid.front().size())
            return false;
        for (const Body& sample : row) {
            if (sample.joints.size() != jointCount || sample.lengths.size() != lengthDefinitions.size() ||
                sample.widths.size() != widthDefinitions.size())
                return false;
        }
    }
    return true;
}

bool AvatarRoot::SegmentsFitBodySpace(const std::vector<BodySegment>& list,
                                      const std::vector<std::vector<Body>>& grid) const
{
    if (mainSkinController == nullptr)
        return false;
    // The sample with the fewest points sets the limit: with 5000 and 4990 points, vertex 4990 is
    // already refused. An empty grid leaves the limit at SIZE_MAX.
    size_t fewestPoints = SIZE_MAX;
    for (const std::vector<Body>& row : grid) {
        for (const Body& sample : row)
            fewestPoints = std::min(fewestPoints, sample.points.size());
    }
    // The count is signed so that a negative joint1, meaning unset, passes the comparison below;
    // against an unsigned count it would turn huge and fail.
    const auto jointCount = static_cast<std::int64_t>(mainSkinController->GetJointCount());
    return std::all_of(list.begin(), list.end(), [&](const BodySegment& segment) {
        // A segment of no vertices places nothing; the size loader leaves its joints unset.
        if (segment.vertices.empty())
            return true;
        return segment.joint0 >= 0 && segment.joint0 < jointCount && segment.joint1 < jointCount &&
               segment.widthIndex < widthDefinitions.size() &&
               *std::max_element(segment.vertices.begin(), segment.vertices.end()) < fewestPoints;
    });
}

AvatarRoot::SampleBlend AvatarRoot::FindSamplesByNeckAndShoulder(float neckHeight, float shoulderWidth) const
{
    // Column 0 stands for its whole row in the row search. The keys are plain lengths, so the
    // close-row limit applies.
    return FindSamples(
        bodySpace, neckHeight,
        [this](int row) { return bodySpace[static_cast<size_t>(row)][0].lengths[Body::kToNeck]; }, shoulderWidth,
        [this](int row, int column) {
            return bodySpace[static_cast<size_t>(row)][static_cast<size_t>(column)].lengths[Body::kShoulderWidth];
        },
        true);
}

AvatarRoot::SampleBlend AvatarRoot::FindSamplesForSegment(const BodySegment& segment, float segmentLength,
                                                          float girth) const
{
    // The row keys use the same joint distance as the caller's segment length, so target and
    // samples stay comparable.
    return FindSamples(
        bodySpace, segmentLength,
        [&](int row) {
            return bodySpace[static_cast<size_t>(row)][0].GetJointDistance(segment.joint0, segment.joint1);
        },
        girth,
        [&](int row, int column) {
            return bodySpace[static_cast<size_t>(row)][static_cast<size_t>(column)].widths[segment.widthIndex];
        },
        true);
}

AvatarRoot::SampleBlend AvatarRoot::FindSamplesByHeightAndWaist(float totalHeight, float waist) const
{
    // The target becomes a place in the height range, matching the row keys: with a range of 1500
    // to 2000, a height of 1750 gives 0.5. Such ratios lie so near each other that the close-row
    // limit, meant for lengths, is switched off.
    const float heightRatio = (totalHeight - GetMinimumHeight()) / (GetMaximumHeight() - GetMinimumHeight());
    return FindSamples(
        bodySpace, heightRatio, [this](int row) { return GetSampleHeightRatio(row); }, NormalizeWaist(waist),
        [this](int row, int column) { return GetSampleWaistRatio(row, column); }, false);
}

AvatarRoot::SampleBlend AvatarRoot::FindSamplesByNeckAndWaist(float neckHeight, float waist) const
{
    return FindSamples(
        bodySpace, NormalizeHeightToNeck(neckHeight), [this](int row) { return GetSampleHeightToNeckRatio(row); },
        NormalizeWaist(waist), [this](int row, int column) { return GetSampleWaistRatio(row, column); }, false);
}

void AvatarRoot::BlendSegmentVertices(int segmentIndex, std::vector<vec3>& out) const
{
    if (segmentIndex < 0 || static_cast<size_t>(segmentIndex) >= segments.size())
        return;
    const BodySegment& segment = segments[static_cast<size_t>(segmentIndex)];
    // A negative joint1 measures the segment by the To Neck height; invalid joints fail the check.
    const float length = body.GetJointDistance(segment.joint0, segment.joint1);
    if (!vlAssert(segment.widthIndex < body.widths.size() && segment.widthIndex < widthDefinitions.size(), __FILE__,
                  __LINE__))
        return;
    const float girth = body.widths[segment.widthIndex];
    const SampleBlend blend = FindSamplesForSegment(segment, length, girth);

    // Up to here a refusal leaves the caller's vector as it was; from here on it comes back empty.
    // The vertex test that follows also protects max_element below from an empty range.
    out.clear();
    if (segment.vertices.empty())
        return;
    const float r = blend.rowFactor;
    const float c = blend.columnFactor;
    const Body* samples[4] = {blend.lowLow, blend.lowHigh, blend.highLow, blend.highHigh};
    // The weights sum to 1 even when extrapolating: r = 0.5 and c = 0.25 give 0.375, 0.125, 0.375,
    // 0.125, while r = 2 and c = 0 give -1, 0, 2, 0.
    const float weights[4] = {(1.0f - r) * (1.0f - c), (1.0f - r) * c, r * (1.0f - c), r * c};
    Matrix4 toJointFrame[4];
    for (int s = 0; s < 4; ++s) {
        // A sample without the segment's joint, or with fewer points than the segment's vertices,
        // cannot be blended: the check fails and nothing is given out.
        const Body& sample = *samples[s];
        const bool usable = segment.joint0 >= 0 && static_cast<size_t>(segment.joint0) < sample.joints.size() &&
                            *std::max_element(segment.vertices.begin(), segment.vertices.end()) < sample.points.size();
        if (!vlAssert(usable, __FILE__, __LINE__))
            return;
        // The inverse takes out where each sample's joint stands, so points are mixed relative to
        // the joint and not across different placements. It is computed once per sample, ahead of
        // the vertex loop.
        toJointFrame[s] = Matrix4Inverse(sample.joints[static_cast<size_t>(segment.joint0)].matrix);
    }
    out.reserve(segment.vertices.size());
    // Results follow the order of segment.vertices: entry i of out belongs to vertices[i], not to
    // mesh vertex i.
    for (const std::uint32_t vertex : segment.vertices) {
        vec3 sum;
        for (int s = 0; s < 4; ++s)
            sum += toJointFrame[s].TransformPoint(samples[s]->points[vertex]) * weights[s];
        out.push_back(sum);
    }
}

const BodyLengthDefinition& AvatarRoot::GetLengthDefinition(int index) const
{
    // A negative index becomes huge in the cast and fails this check too. Should execution go on
    // after a failed check, at() throws instead of reading past the end.
    vlAssert(static_cast<size_t>(index) < lengthDefinitions.size(), __FILE__, __LINE__);
    return lengthDefinitions.at(static_cast<size_t>(index));
}

} // namespace Velira
