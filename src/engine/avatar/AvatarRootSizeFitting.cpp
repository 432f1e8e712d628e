/*
 * Fits the avatar's body sizes by blending four neighbouring sample bodies and then adjusting
 * single lengths and widths. A pair of measurements selects the samples and the blend factors. The
 * Compute methods work on a temporary body and only return its size list, while
 * FitToHeightAndWaist and SetSizeParameters change the avatar's own body and rebuild it. A size
 * morph moves currentSizeParameters towards targetSizeParameters step by step and applies each
 * result through SetSizeParameters. Fitting needs a valid body space, so its entry points test
 * that before they look up samples.
 */
#include "engine/avatar/AvatarRoot.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Velira {

namespace AvatarRootSizeFittingDetail {

// The entries of the size vector that every body takes; the 26th, the head length, is optional.
constexpr size_t kLeastSizeParameters = 25;

// Multiplies the entries [first, last] of the table by ratio.
void ScaleEntries(std::vector<float>& table, int first, int last, float ratio)
{
    for (int i = first; i <= last; ++i)
        table[static_cast<size_t>(i)] *= ratio;
}

// Sets table[index] to value when it differs and scales the entries that go with it by the same
// ratio; the ratio is taken against the value held before.
template <class ScaleRest>
void SetAndScale(std::vector<float>& table, int index, float value, ScaleRest scaleRest)
{
    float& stored = table[static_cast<size_t>(index)];
    if (value == stored)
        return;
    // The ratio has to be computed before the new value is stored. Raising a hip height of 90 to
    // 99 gives 1.1, so a waist entry of 100 becomes 110.
    const float ratio = value / stored;
    stored = value;
    scaleRest(ratio);
}

void BlendInto(const AvatarRoot& root, Body& target, const AvatarRoot::SampleBlend& around)
{
    // All four sample pointers are dereferenced here, which is why callers test the body space
    // first.
    root.BlendSampleBodies(target, around.rowFactor, around.columnFactor, *around.lowLow, *around.lowHigh,
                           *around.highLow, *around.highHigh);
}

// A new default body blended from the four samples.
Body BlendedBody(const AvatarRoot& root, const AvatarRoot::SampleBlend& around)
{
    Body fitted;
    BlendInto(root, fitted, around);
    return fitted;
}

// The sizes of a body blended from the samples and then given the key measurements (values 1 to
// 4, 6 and 7; 0 and 5 chose the samples).
void FitKeyMeasurements(const AvatarRoot& root, const AvatarRoot::SampleBlend& around,
                        const std::array<float, 8>& values, std::vector<float>& list)
{
    Body fitted = BlendedBody(root, around);
    AvatarRoot::ApplyKeyMeasurements(fitted, values[1], values[2], values[3], values[4], values[6], values[7]);
    fitted.GetSizeParameters(list);
}

} // namespace AvatarRootSizeFittingDetail

using namespace AvatarRootSizeFittingDetail;

// Copies a sample over the avatar's body. With refit, the copy's own height and waist then drive a
// new blend; without it, the body is not rebuilt here.
void AvatarRoot::UseSampleBody(int row, int column, bool refit)
{
    const Body* sample = GetBodySample(row, column);
    if (sample == nullptr)
        return;
    body.Assign(*sample);
    // Fitting needs a valid body space, which also guarantees the sample's tables.
    if (refit && HasValidBodySpace(bodySpace))
        FitToHeightAndWaist(body.GetTotalHeight(), GetWaist());
}

void AvatarRoot::SetSampleBody(int row, int column, const QString& sampleName, int jointCount,
                               Transformer3D* const* jointNodes, int pointCount, const vec3* points)
{
    Body* sample = GetBodySample(row, column);
    if (sample == nullptr)
        return;
    sample->name = sampleName;
    sample->SetJoints(jointCount, jointNodes);
    // A negative count is raised to zero, giving an empty range and so an empty point list.
    sample->points.assign(points, points + std::max(pointCount, 0));
}

// Replaces the lengths and widths of the avatar's own body with the blend, then rebuilds it. An
// invalid body space leaves the body as it was.
void AvatarRoot::FitToHeightAndWaist(float totalHeight, float waist)
{
    if (!HasValidBodySpace(bodySpace))
        return;
    BlendInto(*this, body, FindSamplesByHeightAndWaist(totalHeight, waist));
    RebuildBody();
}

void AvatarRoot::BlendSampleBodies(Body& target, float rowFactor, float columnFactor, const Body& lowLow,
                                   const Body& lowHigh, const Body& highLow, const Body& highHigh) const
{
    const float r = rowFactor;
    const float c = columnFactor;
    // Bilinear weights, which add up to 1. A row factor of 0.25 and a column factor of 0.5 give
    // 0.375, 0.375, 0.125 and 0.125, in the order of the samples below.
    const float weights[4] = {(1.0f - r) * (1.0f - c), (1.0f - r) * c, r * (1.0f - c), r * c};
    const Body* samples[4] = {&lowLow, &lowHigh, &highLow, &highHigh};
    auto blend = [&](std::vector<float> Body::*table, size_t count) {
        for (const Body* sample : samples) {
            // Every sample is checked before the target is touched, so a table that is too short
            // in one of them leaves the target's table unchanged. The return leaves only the
            // lambda: the other table is still blended.
            if (!vlAssert((sample->*table).size() >= count, __FILE__, __LINE__))
                return;
        }
        std::vector<float>& out = target.*table;
        // The table only grows; entries beyond count keep their values.
        if (out.size() < count)
            out.resize(count, 0.0f);
        for (size_t i = 0; i < count; ++i) {
            float value = 0.0f;
            for (int s = 0; s < 4; ++s)
                value += weights[s] * (samples[s]->*table)[i];
            // Written after all four samples were read for this entry, so the target may itself be
            // one of the samples.
            out[i] = value;
        }
    };
    blend(&Body::lengths, lengthDefinitions.size());
    blend(&Body::widths, widthDefinitions.size());
}

// The list is both request and result: two entries mean height and waist, eight mean the key
// measurements. A list of any other length stays as it is, and so does the request when the body
// space is invalid.
void AvatarRoot::ComputeSizeParameters(std::vector<float>& list) const
{
    if (list.size() == 2) {
        // The request is copied out first because the same list receives the result.
        const float height = list[0];
        const float waist = list[1];
        ComputeSizeParametersForHeightAndWaist(list, height, waist);
    } else if (list.size() == 8) {
        std::array<float, 8> values;
        std::copy(list.begin(), list.end(), values.begin());
        ComputeSizeParametersForKeyMeasurements(list, values);
    }
}

void AvatarRoot::ComputeSizeParametersForHeightAndWaist(std::vector<float>& list, float totalHeight, float waist) const
{
    if (!HasValidBodySpace(bodySpace))
        return;
    BlendedBody(*this, FindSamplesByHeightAndWaist(totalHeight, waist)).GetSizeParameters(list);
}

void AvatarRoot::ComputeSizeParametersForKeyMeasurements(std::vector<float>& list,
                                                         const std::array<float, 8>& values) const
{
    if (HasValidBodySpace(bodySpace))
        FitKeyMeasurements(*this, FindSamplesByHeightAndWaist(values[0], values[5]), values, list);
}

// Differs from the variant above only in the sample search: values[0] is taken as a neck height
// instead of a total height.
void AvatarRoot::ComputeSizeParametersForKeyMeasurementsByNeckHeight(std::vector<float>& list,
                                                                     const std::array<float, 8>& values) const
{
    if (HasValidBodySpace(bodySpace))
        FitKeyMeasurements(*this, FindSamplesByNeckAndWaist(values[0], values[5]), values, list);
}

void AvatarRoot::ApplyKeyMeasurements(Body& target, float hipHeight, float armLength, float bicep, float chest,
                                      float thigh, float neck)
{
    if (!vlAssert(target.lengths.size() >= Body::kStandardLengthCount &&
                      target.widths.size() >= Body::kStandardWidthCount,
                  __FILE__, __LINE__))
        return;
    std::vector<float>& lengths = target.lengths;
    std::vector<float>& widths = target.widths;
    SetAndScale(lengths, Body::kToHip, hipHeight, [&](float ratio) {
        lengths[Body::kToWaist] *= ratio;
        lengths[Body::kToKnee] *= ratio;
    });
    if (armLength != lengths[Body::kLeftArmLength]) {
        // Taken before the arm length is replaced, so the upper arm keeps its share: an arm going
        // from 60 to 66 lengthens the upper arm by 1.1 too.
        const float ratio = armLength / lengths[Body::kLeftArmLength];
        target.SetArmLength(armLength);
        target.SetUpperArmLength(lengths[Body::kLeftUpperArmLength] * ratio);
    }
    if (neck != target.GetNeckWidth())
        target.SetNeckWidth(neck);
    // Each of these three widths leads a group that follows in proportion. If entry 7 goes from 30
    // to 33, entries 8 to 11 grow by a tenth; an unchanged leader leaves its group alone.
    SetAndScale(widths, 7, bicep, [&](float ratio) { ScaleEntries(widths, 8, 11, ratio); });
    SetAndScale(widths, 4, chest, [&](float ratio) { ScaleEntries(widths, 2, 3, ratio); });
    SetAndScale(widths, 12, thigh, [&](float ratio) { ScaleEntries(widths, 13, 16, ratio); });
}

bool AvatarRoot::SetSizeParameters(const std::vector<float>& list)
{
    // Both the list and the body's tables are checked before the first write, so a refused list
    // changes nothing. A request of two or eight values that was never expanded is refused here as
    // well.
    if (list.size() < kLeastSizeParameters || body.lengths.size() < Body::kStandardLengthCount ||
        body.widths.size() < Body::kStandardWidthCount)
        return false;
    std::vector<float>& lengths = body.lengths;
    lengths[Body::kToNeck] = list[0];
    lengths[Body::kToWaist] = list[1];
    lengths[Body::kToHip] = list[2];
    lengths[Body::kToKnee] = list[3];
    lengths[Body::kNeckLength] = list[4];
    lengths[Body::kShoulderWidth] = list[5];
    body.SetArmLength(list[6]);
    body.SetUpperArmLength(list[7]);
    // Entries 0 to 7 are lengths; the widths follow from entry 8 in table order.
    std::copy(list.begin() + 8, list.begin() + 8 + Body::kStandardWidthCount, body.widths.begin());
    if (list.size() >= static_cast<size_t>(Body::kSizeParameterCount))
        lengths[Body::kHeadLength] = list[25];
    // Read back from the body instead of copied from the list, so the head length is included even
    // when the list left it out.
    body.GetSizeParameters(currentSizeParameters);
    return RebuildBody();
}

// Returns true after a step, and false once the progress has reached 1 or the lists differ in
// length.
bool AvatarRoot::StepSizeMorph(float frames)
{
    // A target of another length (a request of 25 sizes against the body's 26) cannot be blended
    // entry by entry; the request is refused instead of reading past either list.
    if (currentSizeParameters.size() != targetSizeParameters.size()) {
        ShowMessage(QCoreApplication::translate("AvatarRoot", "Failed to load. Corrupted file."));
        return false;
    }
    const float progress = sizeMorphProgress;
    if (progress >= 1.0f)
        return false;
    for (size_t i = 0; i < targetSizeParameters.size(); ++i)
        currentSizeParameters[i] += (targetSizeParameters[i] - currentSizeParameters[i]) * progress;
    // SetSizeParameters replaces the vector, so it is handed a copy.
    const std::vector<float> sizes = currentSizeParameters;
    SetSizeParameters(sizes);
    // Progress grows by equal parts: with 10 frames, each step adds 0.1.
    sizeMorphProgress = progress + 1.0f / frames;
    return true;
}

} // namespace Velira
