#include "engine/avatar/AvatarRoot.h"

#include "../scene/VectorExpectations.h"
#include "RefitAvatar.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace Velira;
using VectorExpectations::ExpectNear;
using VeliraTest::RecordingMessageBoxService;

namespace size_fitting_test {

void ExpectSizes(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance = 1e-3f)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "entry " << i;
}

void ExpectSameTables(const Body& actual, const Body& expected)
{
    ExpectSizes(actual.lengths, expected.lengths);
    ExpectSizes(actual.widths, expected.widths);
}

// A body with the standard tables, all zero.
Body StandardBody()
{
    Body body;
    body.lengths.assign(Body::kStandardLengthCount, 0.0f);
    body.widths.assign(Body::kStandardWidthCount, 0.0f);
    return body;
}

} // namespace size_fitting_test

using namespace size_fitting_test;

using SizeFitting = RefitAvatar;

// Each sample's sizes are linear in row and column (RefitAvatar), so a blend must give the sizes
// of the fractional place (r, c), also outside the grid.
TEST_F(SizeFitting, BlendsTheFourSamplesBilinearlyIntoTheTablesOnly)
{
    const struct
    {
        float r;
        float c;
    } cases[] = {{0, 0}, {1, 1}, {0.5f, 0.25f}, {2, 0}, {-1, 3}};
    const Body& s00 = *root.GetBodySample(0, 0);
    const Body& s01 = *root.GetBodySample(0, 1);
    const Body& s10 = *root.GetBodySample(1, 0);
    const Body& s11 = *root.GetBodySample(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " c " << c.c);
        Body target;
        target.points = {vec3(1, 2, 3)};
        root.BlendSampleBodies(target, c.r, c.c, s00, s01, s10, s11);
        ASSERT_EQ(target.lengths.size(), root.lengthDefinitions.size());
        ASSERT_EQ(target.widths.size(), root.widthDefinitions.size());
        EXPECT_NEAR(target.lengths[Body::kToNeck], 1400.0f + 200.0f * c.r, 1e-3f);
        EXPECT_NEAR(target.lengths[Body::kShoulderWidth], 300.0f + 100.0f * c.c, 1e-3f);
        for (size_t i = 0; i < target.widths.size(); ++i)
            EXPECT_NEAR(target.widths[i], 100.0f + 10.0f * static_cast<float>(i) + 20.0f * c.r + 50.0f * c.c, 1e-3f);
        EXPECT_EQ(target.name, QStringLiteral("Unnamed"));
        EXPECT_TRUE(target.joints.empty());
        EXPECT_EQ(target.points.size(), 1u);
    }
}

// Fitting to a height and waist blends the samples around them into the current body and refits
// the avatar; at a sample's own height and waist the body becomes that sample's sizes.
TEST_F(SizeFitting, FitsTheBodyToHeightAndWaistAndRefits)
{
    root.FitToHeightAndWaist(1680.0f, 150.0f);
    ExpectSameTables(root.body, *root.GetBodySample(0, 0));

    // Halfway in both: total height 1780 and waist 185 lie in the middle of the four samples.
    root.FitToHeightAndWaist(1780.0f, 185.0f);
    EXPECT_NEAR(root.body.lengths[Body::kToNeck], 1500.0f, 1e-2f);
    EXPECT_NEAR(root.body.lengths[Body::kShoulderWidth], 350.0f, 1e-2f);
    EXPECT_NEAR(root.GetWaist(), 185.0f, 1e-2f);
    // The refit moved the arm to the new height.
    ExpectNear(arm->local.GetTranslation(), vec3(100, 500, 0), 1e-2f);

    root.bodySpace.resize(1);
    const Body before = root.body;
    root.FitToHeightAndWaist(1880.0f, 220.0f);
    ExpectSameTables(root.body, before);
}

TEST_F(SizeFitting, UsesAndSetsSampleBodiesInsideTheGridOnly)
{
    const Body before = root.body;
    const std::pair<int, int> outside[] = {{2, 0}, {0, 2}, {-1, 0}, {0, -1}};
    for (const auto& [row, column] : outside) {
        SCOPED_TRACE(testing::Message() << row << ", " << column);
        root.UseSampleBody(row, column, true);
        EXPECT_EQ(root.body.name, before.name);
        ExpectSameTables(root.body, before);
        root.SetSampleBody(row, column, QStringLiteral("Scan"), 0, nullptr, 0, nullptr);
    }
    for (const std::vector<Body>& samples : root.bodySpace) {
        for (const Body& sample : samples)
            EXPECT_NE(sample.name, QStringLiteral("Scan"));
    }

    // Without refit the body is the sample, joints and points included; the skeleton stays.
    root.UseSampleBody(1, 1, false);
    const Body& tallWide = *root.GetBodySample(1, 1);
    EXPECT_EQ(root.body.name, tallWide.name);
    ExpectSameTables(root.body, tallWide);
    ExpectNear(root.body.joints[1].matrix, tallWide.joints[1].matrix);
    EXPECT_EQ(root.body.points.size(), tallWide.points.size());
    ExpectNear(arm->local.GetTranslation(), vec3(100, 400, 0));

    // With refit the avatar is fitted to the sample's own height and waist.
    root.UseSampleBody(1, 0, true);
    ExpectSameTables(root.body, *root.GetBodySample(1, 0));
    ExpectNear(arm->local.GetTranslation(), vec3(100, 600, 0), 1e-2f);

    Transformer3D* nodes[3] = {hips, arm, hand};
    const vec3 points[2] = {vec3(1, 2, 3), vec3(4, 5, 6)};
    root.SetSampleBody(0, 1, QStringLiteral("Scan"), 3, nodes, 2, points);
    const Body& scan = *root.GetBodySample(0, 1);
    EXPECT_EQ(scan.name, QStringLiteral("Scan"));
    ASSERT_EQ(scan.joints.size(), 3u);
    EXPECT_EQ(scan.joints[2].name, QStringLiteral("Hand"));
    ExpectNear(scan.joints[2].matrix, hand->world);
    ASSERT_EQ(scan.points.size(), 2u);
    ExpectNear(scan.points[1], points[1]);
}

// Key measurements set their own size and scale the sizes that go with it by the same ratio; a
// value equal to the stored one changes nothing.
TEST(SizeFittingKeyMeasurements, ScaleTheSizesThatGoWithEachMeasurement)
{
    Body body = StandardBody();
    body.lengths = {900, 1000, 1400, 500, 100, 180, 350, 600, 600, 300, 300};
    for (size_t i = 0; i < body.widths.size(); ++i)
        body.widths[i] = 200.0f + 10.0f * static_cast<float>(i);
    body.SetBicepWidth(300.0f);
    body.SetElbowWidth(260.0f);
    const Body original = body;

    // Every value as stored: nothing changes.
    AvatarRoot::ApplyKeyMeasurements(body, 900, 600, 300, body.GetChestWidth(), body.GetThighWidth(),
                                     body.GetNeckWidth());
    ExpectSameTables(body, original);

    AvatarRoot::ApplyKeyMeasurements(body, 990, 660, 330, 2 * original.GetChestWidth(), original.GetThighWidth() / 2,
                                     123);
    // Hip height 900 -> 990 scales To Waist and To Knee by 1.1.
    EXPECT_FLOAT_EQ(body.lengths[Body::kToHip], 990.0f);
    EXPECT_FLOAT_EQ(body.lengths[Body::kToWaist], 1100.0f);
    EXPECT_FLOAT_EQ(body.lengths[Body::kToKnee], 550.0f);
    EXPECT_FLOAT_EQ(body.lengths[Body::kToNeck], 1400.0f);
    // Arm 600 -> 660: both arms 660, both upper arms 300 -> 330.
    for (const int i : {Body::kLeftArmLength, Body::kRightArmLength})
        EXPECT_FLOAT_EQ(body.lengths[static_cast<size_t>(i)], 660.0f);
    for (const int i : {Body::kLeftUpperArmLength, Body::kRightUpperArmLength})
        EXPECT_FLOAT_EQ(body.lengths[static_cast<size_t>(i)], 330.0f);
    // Bicep 300 -> 330 takes the elbow from 260 to 286, and forearm to hand along.
    EXPECT_FLOAT_EQ(body.GetBicepWidth(), 330.0f);
    EXPECT_FLOAT_EQ(body.GetElbowWidth(), 286.0f);
    EXPECT_FLOAT_EQ(body.GetHandWidth(), original.GetHandWidth() * 1.1f);
    // Chest doubled: upper chest and upper back double; thigh halved: knee to foot halve.
    EXPECT_FLOAT_EQ(body.GetUpperChestWidth(), 2 * original.GetUpperChestWidth());
    EXPECT_FLOAT_EQ(body.GetUpperBackWidth(), 2 * original.GetUpperBackWidth());
    EXPECT_FLOAT_EQ(body.GetHipWidth(), original.GetHipWidth());
    EXPECT_FLOAT_EQ(body.GetKneeWidth(), original.GetKneeWidth() / 2);
    EXPECT_FLOAT_EQ(body.GetFootWidth(), original.GetFootWidth() / 2);
    // The neck is set alone.
    EXPECT_FLOAT_EQ(body.GetNeckWidth(), 123.0f);
    EXPECT_FLOAT_EQ(body.GetHeadWidth(), original.GetHeadWidth());
}

// Requests of 2 or 8 values become the 26 sizes of a body fitted to them; the avatar does not
// change. Other counts, or an avatar without a valid body space, leave the request as it is.
TEST_F(SizeFitting, ComputesSizeVectorsFromRequests)
{
    const Body before = root.body;
    std::vector<float> three = {1780, 185, 3};
    root.ComputeSizeParameters(three);
    ExpectSizes(three, {1780, 185, 3}, 0.0f);

    std::vector<float> two = {1780, 185};
    root.ComputeSizeParameters(two);
    ASSERT_EQ(two.size(), 26u);
    EXPECT_NEAR(two[0], 1500.0f, 1e-2f); // To Neck
    EXPECT_NEAR(two[1], 1050.0f, 1e-2f); // To Waist
    EXPECT_NEAR(two[2], 850.0f, 1e-2f);  // To Hip
    EXPECT_NEAR(two[8 + 5], 185.0f, 1e-2f);
    ExpectSameTables(root.body, before);

    // Height, hip height, arm, bicep, chest, waist, thigh, neck.
    const std::array<float, 8> key = {1780, 900, 660, 330, 300, 185, 400, 150};
    std::vector<float> eight(key.begin(), key.end());
    root.ComputeSizeParameters(eight);
    ASSERT_EQ(eight.size(), 26u);
    EXPECT_NEAR(eight[2], 900.0f, 1e-2f);
    EXPECT_NEAR(eight[1], 1050.0f * 900.0f / 850.0f, 1e-1f);
    EXPECT_NEAR(eight[6], 660.0f, 1e-2f);
    EXPECT_NEAR(eight[7], 305.0f * 660.0f / 610.0f, 1e-1f);
    EXPECT_NEAR(eight[8 + 7], 330.0f, 1e-2f);
    EXPECT_NEAR(eight[8 + 8], 215.0f * 330.0f / 205.0f, 1e-1f);
    EXPECT_NEAR(eight[8 + 4], 300.0f, 1e-2f);
    EXPECT_NEAR(eight[8 + 12], 400.0f, 1e-2f);
    EXPECT_NEAR(eight[8 + 1], 150.0f, 1e-2f);
    EXPECT_NEAR(eight[8 + 5], 185.0f, 1e-2f);
    ExpectSameTables(root.body, before);

    // The neck-height variant finds the same samples from To Neck 1500.
    std::vector<float> byNeck;
    std::array<float, 8> neckKey = key;
    neckKey[0] = 1500.0f;
    root.ComputeSizeParametersForKeyMeasurementsByNeckHeight(byNeck, neckKey);
    ExpectSizes(byNeck, eight, 1e-1f);

    root.bodySpace.resize(1);
    std::vector<float> refused = {1780, 185};
    root.ComputeSizeParameters(refused);
    ExpectSizes(refused, {1780, 185}, 0.0f);
}

// 26 sizes are written in their exchange order (To Neck, To Waist, To Hip, ...) and come back
// unchanged; 25 leave the head length; fewer cannot be placed and change nothing.
TEST_F(SizeFitting, WritesSizeVectorsIntoTheBodyAndRefits)
{
    std::vector<float> sizes(26);
    for (size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = 1000.0f + 10.0f * static_cast<float>(i);
    sizes[0] = 1500.0f;
    ASSERT_TRUE(root.SetSizeParameters(sizes));
    ExpectSizes(root.currentSizeParameters, sizes, 0.0f);
    EXPECT_EQ(root.body.lengths[Body::kToHip], sizes[2]);
    EXPECT_EQ(root.body.lengths[Body::kRightArmLength], sizes[6]);
    EXPECT_EQ(root.body.lengths[Body::kRightUpperArmLength], sizes[7]);
    EXPECT_EQ(root.body.lengths[Body::kHeadLength], sizes[25]);
    EXPECT_EQ(root.body.widths[16], sizes[24]);
    ExpectNear(arm->local.GetTranslation(), vec3(100, 500, 0), 1e-2f);

    std::vector<float> noHead(sizes.begin(), sizes.end() - 1);
    noHead[1] = 1111.0f;
    root.body.lengths[Body::kHeadLength] = 180.0f;
    ASSERT_TRUE(root.SetSizeParameters(noHead));
    EXPECT_EQ(root.body.lengths[Body::kToWaist], 1111.0f);
    EXPECT_EQ(root.body.lengths[Body::kHeadLength], 180.0f);

    const Body before = root.body;
    const std::vector<float> current = root.currentSizeParameters;
    EXPECT_FALSE(root.SetSizeParameters(std::vector<float>(24, 1.0f)));
    ExpectSameTables(root.body, before);
    EXPECT_EQ(root.currentSizeParameters, current);

    // Without a valid body space the sizes are written but the avatar is not refitted.
    root.bodySpace.resize(1);
    EXPECT_FALSE(root.SetSizeParameters(sizes));
    EXPECT_EQ(root.body.lengths[Body::kToWaist], sizes[1]);
}

// Over 3 frames: the first step rebuilds with the current sizes, the second moves a third of the
// way, the third two thirds of what remains, and the fourth ends the morph.
TEST_F(SizeFitting, MorphsTheSizesOverTheFrames)
{
    root.body.GetSizeParameters(root.currentSizeParameters);
    const std::vector<float> start = root.currentSizeParameters;
    std::vector<float> target = start;
    target[0] += 180.0f; // To Neck
    target[8 + 5] += 30.0f;
    root.targetSizeParameters = target;
    root.sizeMorphProgress = 0.0f;
    root.sizeMorphFrames = 3.0f;

    auto towards = [&](const std::vector<float>& from, double fraction) {
        std::vector<float> out(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            out[i] = static_cast<float>(from[i] + (target[i] - from[i]) * fraction);
        return out;
    };
    const std::vector<float> second = towards(start, 1.0 / 3.0);
    const std::vector<std::vector<float>> expected = {start, second, towards(second, 2.0 / 3.0)};
    for (size_t step = 0; step < expected.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(root.StepSizeMorph(root.sizeMorphFrames));
        ExpectSizes(root.currentSizeParameters, expected[step], 1e-2f);
    }
    // The body and the skeleton followed: To Neck 1400 + 180 x 7/9.
    EXPECT_NEAR(root.body.lengths[Body::kToNeck], 1540.0f, 1e-2f);
    ExpectNear(arm->local.GetTranslation(), vec3(100, 540, 0), 1e-2f);
    const std::vector<float> last = root.currentSizeParameters;
    EXPECT_FALSE(root.StepSizeMorph(root.sizeMorphFrames));
    EXPECT_EQ(root.currentSizeParameters, last);

    // Over one frame the sizes are rebuilt once unchanged.
    root.sizeMorphProgress = 0.0f;
    EXPECT_TRUE(root.StepSizeMorph(1.0f));
    EXPECT_EQ(root.currentSizeParameters, last);
    EXPECT_FALSE(root.StepSizeMorph(1.0f));
}

// A request of 25 sizes is stored as the target while the body has 26: such a morph is refused
// with the corrupted-file message instead of failing a check, and the avatar keeps its sizes.
TEST_F(SizeFitting, RefusesAMorphTowardsSizesOfAnotherLength)
{
    RecordingMessageBoxService boxes;
    root.body.GetSizeParameters(root.currentSizeParameters);
    const std::vector<float> start = root.currentSizeParameters;
    root.targetSizeParameters.assign(25, 2000.0f);
    root.sizeMorphProgress = 0.0f;
    root.sizeMorphActive = true;
    const Body before = root.body;

    EXPECT_FALSE(root.StepSizeMorph(root.sizeMorphFrames));
    ExpectSameTables(root.body, before);
    EXPECT_EQ(root.currentSizeParameters, start);
    EXPECT_EQ(root.sizeMorphProgress, 0.0f);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Corrupted file."));
    EXPECT_EQ(boxes.programEndRequests, 0);
}
