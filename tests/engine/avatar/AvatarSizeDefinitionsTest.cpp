#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/BodyLengthDefinition.h"
#include "engine/avatar/BodyWidthDefinition.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace size_definitions_test {

// A sample body whose height to neck, neck and head lengths and waist are given, the rest of its
// standard tables zero.
Body Sample(float toNeck, float neck, float head, float waist)
{
    Body body;
    body.lengths.assign(Body::kStandardLengthCount, 0.0f);
    body.widths.assign(Body::kStandardWidthCount, 0.0f);
    body.lengths[Body::kToNeck] = toNeck;
    body.lengths[Body::kNeckLength] = neck;
    body.lengths[Body::kHeadLength] = head;
    body.widths[5] = waist;
    return body;
}

struct Range
{
    const char* name;
    float min, max;
};

// The definitions carry exactly the expected names and ranges, in order.
template <class Definition, size_t N>
void ExpectRanges(const std::vector<Definition>& definitions, const Range (&expected)[N])
{
    ASSERT_EQ(definitions.size(), N);
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(definitions[i].name, QString(expected[i].name));
        EXPECT_EQ(definitions[i].min, expected[i].min);
        EXPECT_EQ(definitions[i].max, expected[i].max);
    }
}

} // namespace size_definitions_test

using size_definitions_test::Range;
using size_definitions_test::Sample;

// The standard definitions in the order of a body's tables, with their ranges; lengths come
// without joints and without pivot.
TEST(AvatarSizeDefinitions, StandardDefinitionsInTableOrder)
{
    const AvatarRoot root("avatar");
    const Range expectedLengths[] = {
        {"To Hip", 600, 1100},
        {"To Waist", 800, 1300},
        {"To Neck", 1100, 1800},
        {"To Knee", 320, 580},
        {"Neck Length", 60, 120},
        {"Head Length", 160, 190},
        {"Shoulder Width", 250, 400},
        {"Left Arm Length", 380, 650},
        {"Right Arm Length", 380, 650},
        {"Left Upper Arm Length", 180, 350},
        {"Right Upper Arm Length", 180, 350},
    };
    ExpectRanges(root.lengthDefinitions, expectedLengths);
    for (const BodyLengthDefinition& length : root.lengthDefinitions) {
        EXPECT_TRUE(length.joints.empty());
        EXPECT_FALSE(length.pivotMode);
    }

    const Range expectedWidths[] = {
        {"Head", 450, 600},   {"Neck", 350, 490},    {"Upper Chest", 260, 420}, {"Upper Back", 280, 400},
        {"Chest", 750, 1200}, {"Waist", 550, 1300},  {"Hip", 800, 1500},        {"Bicep", 200, 420},
        {"Elbow", 180, 320},  {"Forearm", 200, 320}, {"Wrist", 130, 200},       {"Hand", 250, 350},
        {"Thigh", 430, 800},  {"Knee", 280, 520},    {"Calf", 280, 520},        {"Ankle", 160, 300},
        {"Foot", 250, 350},
    };
    ExpectRanges(root.widthDefinitions, expectedWidths);
}

// Sizes placed in their ranges without clamping, and the height range.
TEST(AvatarSizeDefinitions, SizesArePlacedInTheirRanges)
{
    AvatarRoot root("avatar");
    struct Case
    {
        const char* what;
        float value;
        bool waist;
        float expected;
    };
    const Case cases[] = {
        {"height to neck at min", 1100, false, 0.0f},
        {"height to neck at max", 1800, false, 1.0f},
        {"height to neck halfway", 1450, false, 0.5f},
        {"height to neck below", 1030, false, -0.1f},
        {"height to neck above", 1870, false, 1.1f},
        {"waist halfway", 925, true, 0.5f},
        {"waist at min", 550, true, 0.0f},
        {"waist above", 1375, true, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.waist ? root.NormalizeWaist(c.value) : root.NormalizeHeightToNeck(c.value), c.expected, 1e-6f);
    }
    EXPECT_FLOAT_EQ(root.GetMinimumHeight(), 1320.0f);
    EXPECT_FLOAT_EQ(root.GetMaximumHeight(), 2110.0f);

    // The ranges follow the definitions the avatar holds.
    root.lengthDefinitions[Body::kToNeck].max = 1300;
    root.lengthDefinitions[Body::kHeadLength].min = 200;
    EXPECT_FLOAT_EQ(root.NormalizeHeightToNeck(1200), 0.5f);
    EXPECT_FLOAT_EQ(root.GetMinimumHeight(), 1360.0f);
    EXPECT_FLOAT_EQ(root.GetMaximumHeight(), 1610.0f);
}

// Sample bodies of the body space and the current body, placed in the ranges.
TEST(AvatarSizeDefinitions, SampleBodiesArePlacedInTheRanges)
{
    AvatarRoot root("avatar");
    root.bodySpace = {
        {Sample(1100, 60, 160, 550), Sample(1200, 80, 170, 1300)},
        {Sample(1800, 120, 190, 925), Sample(1450, 90, 175, 737.5f)},
    };
    // Rows are read from their first body: 1320 and 2110 are the ends of the height range.
    EXPECT_FLOAT_EQ(root.GetSampleHeightToNeckRatio(0), 0.0f);
    EXPECT_FLOAT_EQ(root.GetSampleHeightToNeckRatio(1), 1.0f);
    EXPECT_FLOAT_EQ(root.GetSampleHeightRatio(0), 0.0f);
    EXPECT_FLOAT_EQ(root.GetSampleHeightRatio(1), 1.0f);
    EXPECT_FLOAT_EQ(root.GetSampleWaistRatio(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(root.GetSampleWaistRatio(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(root.GetSampleWaistRatio(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(root.GetSampleWaistRatio(1, 1), 0.25f);

    root.body = Sample(1500, 100, 180, 812.0f);
    EXPECT_FLOAT_EQ(root.GetWaist(), 812.0f);
}

// Definitions and sample bodies come from avatar size files, which may hold fewer entries than
// the standard ones: the helpers then answer 0 instead of reading past the lists.
TEST(AvatarSizeDefinitions, ShortDefinitionsAndMissingSamplesAnswerZero)
{
    AvatarRoot root("avatar");
    root.bodySpace = {{Sample(1450, 90, 175, 925)}};
    Body shortBody;
    shortBody.lengths = {1, 2};
    root.bodySpace.push_back({shortBody});

    struct Case
    {
        const char* what;
        float value;
    };
    const Case outside[] = {
        {"height-to-neck ratio of a missing row", root.GetSampleHeightToNeckRatio(5)},
        {"height ratio of a negative row", root.GetSampleHeightRatio(-1)},
        {"waist ratio of a missing column", root.GetSampleWaistRatio(0, 1)},
        {"height-to-neck ratio of a body with a short table", root.GetSampleHeightToNeckRatio(1)},
        {"height ratio of a body with a short table", root.GetSampleHeightRatio(1)},
        {"waist ratio of a body without widths", root.GetSampleWaistRatio(1, 0)},
        {"waist of a body without widths", root.GetWaist()},
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value, 0.0f);
    }

    root.lengthDefinitions.resize(2);
    root.widthDefinitions.resize(5);
    EXPECT_EQ(root.NormalizeHeightToNeck(1450), 0.0f);
    EXPECT_EQ(root.NormalizeWaist(925), 0.0f);
    EXPECT_EQ(root.GetMinimumHeight(), 0.0f);
    EXPECT_EQ(root.GetMaximumHeight(), 0.0f);
    EXPECT_EQ(root.GetSampleHeightToNeckRatio(0), 0.0f);
}
