#include "engine/avatar/AvatarRoot.h"

namespace Velira {

namespace AvatarRootSizeDetail {

// Where x lies in [min, max]. Definitions are replaced by those of a size file, which may hold
// fewer entries than the standard ones: a missing definition answers 0 instead of reading past
// the list.
template <class Definition>
float Normalize(const std::vector<Definition>& definitions, int index, float x)
{
    if (index < 0 || static_cast<size_t>(index) >= definitions.size())
        return 0.0f;
    const Definition& d = definitions[static_cast<size_t>(index)];
    return (x - d.min) / (d.max - d.min);
}

// The sum of min (or max) of the lengths that make up the total height.
float HeightSum(const std::vector<BodyLengthDefinition>& lengths, bool maxima)
{
    float sum = 0.0f;
    for (const int index : {Body::kNeckLength, Body::kToNeck, Body::kHeadLength}) {
        if (static_cast<size_t>(index) >= lengths.size())
            return 0.0f;
        sum += maxima ? lengths[static_cast<size_t>(index)].max : lengths[static_cast<size_t>(index)].min;
    }
    return sum;
}

// A sample body's entry of a table, or none when the table is too short for it.
const float* Entry(const std::vector<float>& table, int index)
{
    return static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

} // namespace AvatarRootSizeDetail

float AvatarRoot::NormalizeHeightToNeck(float millimetres) const
{
    return AvatarRootSizeDetail::Normalize(lengthDefinitions, Body::kToNeck, millimetres);
}

float AvatarRoot::NormalizeWaist(float millimetres) const
{
    return AvatarRootSizeDetail::Normalize(widthDefinitions, 5, millimetres);
}

float AvatarRoot::GetMinimumHeight() const
{
    return AvatarRootSizeDetail::HeightSum(lengthDefinitions, false);
}

float AvatarRoot::GetMaximumHeight() const
{
    return AvatarRootSizeDetail::HeightSum(lengthDefinitions, true);
}

float AvatarRoot::GetSampleHeightToNeckRatio(int row) const
{
    const Body* sample = GetBodySample(row, 0);
    const float* toNeck = sample != nullptr ? AvatarRootSizeDetail::Entry(sample->lengths, Body::kToNeck) : nullptr;
    return toNeck != nullptr ? NormalizeHeightToNeck(*toNeck) : 0.0f;
}

float AvatarRoot::GetSampleHeightRatio(int row) const
{
    // The total height of the sample: height to neck + head length + neck length.
    const Body* sample = GetBodySample(row, 0);
    if (sample == nullptr || sample->lengths.size() <= static_cast<size_t>(Body::kHeadLength))
        return 0.0f;
    const std::vector<float>& l = sample->lengths;
    const float height = l[Body::kToNeck] + l[Body::kHeadLength] + l[Body::kNeckLength];
    const float minimum = GetMinimumHeight();
    return (height - minimum) / (GetMaximumHeight() - minimum);
}

float AvatarRoot::GetSampleWaistRatio(int row, int column) const
{
    const Body* sample = GetBodySample(row, column);
    const float* waist = sample != nullptr ? AvatarRootSizeDetail::Entry(sample->widths, 5) : nullptr;
    return waist != nullptr ? NormalizeWaist(*waist) : 0.0f;
}

float AvatarRoot::GetWaist() const
{
    const float* waist = AvatarRootSizeDetail::Entry(body.widths, 5);
    return waist != nullptr ? *waist : 0.0f;
}

} // namespace Velira
