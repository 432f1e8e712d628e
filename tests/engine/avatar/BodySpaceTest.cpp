#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"

#include "../scene/VectorExpectations.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace body_space_test {

Matrix4 Translation(float x, float y, float z)
{
    return Matrix4::Translation(vec3(x, y, z));
}

// A turn about z by the angle (radians), then a move.
Matrix4 TurnAboutZ(float angle, const vec3& move = vec3())
{
    Matrix4 m = Matrix4::Translation(move);
    m.m[0] = std::cos(angle);
    m.m[1] = std::sin(angle);
    m.m[4] = -std::sin(angle);
    m.m[5] = std::cos(angle);
    return m;
}

// An avatar root with a main skin controller of two joints and a 2 x 2 grid of samples; each
// sample's To Neck length is its row key and its Shoulder Width and Waist its column keys.
class BodySpace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        skin->jointCount = 2;
        root.mainSkinController = skin.get();
        root.ResizeBodySpace(2, 2);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                Sample(r, c).joints.resize(2);
        }
        SetKeys({{1400, 1500}}, {{{300, 350}, {300, 350}}});
    }
    Body& Sample(int row, int column) { return *root.GetBodySample(row, column); }
    // Row keys (To Neck) and column keys (Shoulder Width and Waist) per sample.
    void SetKeys(const std::array<float, 2>& neck, const std::array<std::array<float, 2>, 2>& across)
    {
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c) {
                Sample(r, c).lengths[Body::kToNeck] = neck[static_cast<size_t>(r)];
                Sample(r, c).lengths[Body::kShoulderWidth] = across[static_cast<size_t>(r)][static_cast<size_t>(c)];
                Sample(r, c).widths[5] = across[static_cast<size_t>(r)][static_cast<size_t>(c)] * 2.0f;
            }
        }
    }

    std::unique_ptr<SkinController> skin = std::make_unique<SkinController>();
    AvatarRoot root{QStringLiteral("Body")};
};

} // namespace body_space_test

using body_space_test::BodySpace;
using body_space_test::Translation;
using body_space_test::TurnAboutZ;

TEST_F(BodySpace, ResizingKeepsSamplesAndSizesTheirTablesToTheDefinitions)
{
    Sample(1, 1).name = QStringLiteral("Tall");
    Sample(1, 1).lengths.push_back(7.0f);
    root.ResizeBodySpace(3, 4);
    ASSERT_EQ(root.bodySpace.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(root.bodySpace[static_cast<size_t>(r)].size(), 4u);
        for (int c = 0; c < 4; ++c) {
            const Body& sample = Sample(r, c);
            EXPECT_EQ(sample.lengths.size(), 11u);
            EXPECT_EQ(sample.widths.size(), 17u);
            if (r == 1 && c == 1)
                continue;
            EXPECT_EQ(sample.name, QStringLiteral("Unnamed"));
        }
    }
    EXPECT_EQ(Sample(1, 1).name, QStringLiteral("Tall"));
    EXPECT_FLOAT_EQ(Sample(1, 1).lengths[Body::kToNeck], 1500.0f);
    EXPECT_FLOAT_EQ(Sample(2, 3).lengths[Body::kToNeck], 0.0f);

    for (auto [row, column] : {std::pair{5, 0}, {3, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << row << ", " << column);
        EXPECT_EQ(root.GetBodySample(row, column), nullptr);
    }
    root.ResizeBodySpace(1, 1);
    EXPECT_EQ(root.bodySpace.size(), 1u);
    EXPECT_EQ(root.bodySpace[0].size(), 1u);
}

TEST_F(BodySpace, ValidGridNeedsTwoByTwoAMainSkinAndItsJointCountEverywhere)
{
    EXPECT_TRUE(root.HasValidBodySpace(root.bodySpace));

    auto oneRow = root.bodySpace;
    oneRow.pop_back();
    EXPECT_FALSE(root.HasValidBodySpace(oneRow));
    auto narrowFirstRow = root.bodySpace;
    narrowFirstRow[0].pop_back();
    EXPECT_FALSE(root.HasValidBodySpace(narrowFirstRow));
    auto missingJoint = root.bodySpace;
    missingJoint[1][1].joints.pop_back();
    EXPECT_FALSE(root.HasValidBodySpace(missingJoint));
    auto extraJoint = root.bodySpace;
    extraJoint[1][0].joints.emplace_back();
    EXPECT_FALSE(root.HasValidBodySpace(extraJoint));
    // Grids the lookups would read past the end of.
    auto ragged = root.bodySpace;
    ragged[1].pop_back();
    EXPECT_FALSE(root.HasValidBodySpace(ragged));
    auto shortLengths = root.bodySpace;
    shortLengths[1][1].lengths.resize(3);
    EXPECT_FALSE(root.HasValidBodySpace(shortLengths));
    auto shortWidths = root.bodySpace;
    shortWidths[0][1].widths.clear();
    EXPECT_FALSE(root.HasValidBodySpace(shortWidths));
    root.widthDefinitions.resize(5);
    EXPECT_FALSE(root.HasValidBodySpace(root.bodySpace));
    root.widthDefinitions = BodyWidthDefinition::Defaults();
    root.lengthDefinitions = BodyLengthDefinition::Defaults();
    EXPECT_TRUE(root.HasValidBodySpace(root.bodySpace));

    root.mainSkinController = nullptr;
    EXPECT_FALSE(root.HasValidBodySpace(root.bodySpace));
}

// The row factor is limited to [-1, 2] between rows whose keys are closer than 10 and to [-4, 5]
// otherwise; the column factor follows the keys blended between the two rows.
TEST_F(BodySpace, NeckAndShoulderLookupBlendsAndLimitsTheFactors)
{
    struct Case
    {
        float lowKey, highKey, neck, shoulder;
        float r, c;
    };
    const Case cases[] = {
        {1400, 1500, 1450, 325, 0.5f, 0.5f},   {1400, 1500, 1500, 300, 1.0f, 0.0f},
        {1400, 1405, 1500, 350, 2.0f, 1.0f},   {1400, 1405, 1300, 325, -1.0f, 0.5f},
        {1400, 1500, 900, 325, -4.0f, 0.5f},   {1400, 1500, 2000, 325, 5.0f, 0.5f},
        {1400, 1400, 1600, 325, 0.0f, 0.5f},   {1400, 1500, 1425, 100, 0.25f, -4.0f},
        {1400, 1500, 1425, 1000, 0.25f, 5.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.lowKey << "/" << k.highKey << " neck " << k.neck << " shoulder "
                                        << k.shoulder);
        SetKeys({k.lowKey, k.highKey}, {{{300, 350}, {300, 350}}});
        const AvatarRoot::SampleBlend blend = root.FindSamplesByNeckAndShoulder(k.neck, k.shoulder);
        EXPECT_FLOAT_EQ(blend.rowFactor, k.r);
        EXPECT_FLOAT_EQ(blend.columnFactor, k.c);
        EXPECT_EQ(blend.lowLow, &Sample(0, 0));
        EXPECT_EQ(blend.lowHigh, &Sample(0, 1));
        EXPECT_EQ(blend.highLow, &Sample(1, 0));
        EXPECT_EQ(blend.highHigh, &Sample(1, 1));
    }

    // Column keys blended at r = 0.25: (0.75 x 300 + 0.25 x 400) = 325 and (0.75 x 350 + 0.25 x
    // 500) = 387.5, so a shoulder of 356.25 lies half-way.
    SetKeys({1400, 1500}, {{{300, 350}, {400, 500}}});
    const AvatarRoot::SampleBlend blend = root.FindSamplesByNeckAndShoulder(1425, 356.25f);
    EXPECT_FLOAT_EQ(blend.rowFactor, 0.25f);
    EXPECT_FLOAT_EQ(blend.columnFactor, 0.5f);
}

// With three rows and three columns the search picks the pair of rows and columns around the
// target: the first key above it is the high one, and past the last key the last two are used.
TEST_F(BodySpace, LookupPicksTheRowsAndColumnsAroundTheTarget)
{
    root.ResizeBodySpace(3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            Sample(r, c).joints.resize(2);
            Sample(r, c).lengths[Body::kToNeck] = 1300.0f + 100.0f * static_cast<float>(r);
            Sample(r, c).lengths[Body::kShoulderWidth] = 300.0f + 50.0f * static_cast<float>(c);
        }
    }
    ASSERT_TRUE(root.HasValidBodySpace(root.bodySpace));
    struct Case
    {
        float neck, shoulder;
        int lowRow, lowColumn;
        float r, c;
    };
    const Case cases[] = {
        {1350, 325, 0, 0, 0.5f, 0.5f}, {1450, 375, 1, 1, 0.5f, 0.5f},   {1400, 350, 1, 1, 0.0f, 0.0f},
        {1600, 450, 1, 1, 2.0f, 2.0f}, {1200, 250, 0, 0, -1.0f, -1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "neck " << k.neck << " shoulder " << k.shoulder);
        const AvatarRoot::SampleBlend blend = root.FindSamplesByNeckAndShoulder(k.neck, k.shoulder);
        EXPECT_EQ(blend.lowLow, &Sample(k.lowRow, k.lowColumn));
        EXPECT_EQ(blend.highHigh, &Sample(k.lowRow + 1, k.lowColumn + 1));
        EXPECT_FLOAT_EQ(blend.rowFactor, k.r);
        EXPECT_FLOAT_EQ(blend.columnFactor, k.c);
    }
}

// The two lookups on normalised keys: height ratio over (To Neck + Neck Length + Head Length)
// between 1320 and 2110, and the waist over 550..1300.
TEST_F(BodySpace, HeightAndNeckLookupsCompareNormalisedKeys)
{
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            Body& sample = Sample(r, c);
            sample.lengths[Body::kNeckLength] = 100.0f;
            sample.lengths[Body::kHeadLength] = 180.0f;
            sample.widths[5] = c == 0 ? 700.0f : 1000.0f;
        }
    }
    // Total heights 1680 and 1780; a 1705 tall body lies a quarter of the way; waist 775 half-way.
    AvatarRoot::SampleBlend blend = root.FindSamplesByHeightAndWaist(1705.0f, 775.0f);
    EXPECT_NEAR(blend.rowFactor, 0.25f, 1e-5f);
    EXPECT_NEAR(blend.columnFactor, 0.25f, 1e-5f);
    blend = root.FindSamplesByNeckAndWaist(1475.0f, 925.0f);
    EXPECT_NEAR(blend.rowFactor, 0.75f, 1e-5f);
    EXPECT_NEAR(blend.columnFactor, 0.75f, 1e-5f);
    // The normalised row keys lie far less than 10 apart, yet these lookups extrapolate up to 5.
    blend = root.FindSamplesByNeckAndWaist(2000.0f, 925.0f);
    EXPECT_FLOAT_EQ(blend.rowFactor, 5.0f);
}

// Each vertex is taken into the sample's joint0 frame and the four are summed with the bilinear
// weights: (1 - r)(1 - c), (1 - r)c, r(1 - c), rc.
TEST_F(BodySpace, SegmentVerticesBlendTheFourSamplesInTheirJointFrames)
{
    BodySegment segment;
    segment.vertices = {1, 0};
    segment.joint0 = 1;
    segment.joint1 = -1; // measured by To Neck
    segment.widthIndex = 5;
    root.segments = {segment};

    // Sample (r, c): joint 1 at its own place; vertex 1 at that place plus a local offset, vertex 0
    // at the joint itself.
    const vec3 joints[2][2] = {{vec3(0, 0, 0), vec3(1, 0, 0)}, {vec3(0, 2, 0), vec3(0, 0, 3)}};
    const vec3 local[2][2] = {{vec3(10, 4, 0), vec3(20, 8, 0)}, {vec3(30, 0, 0), vec3(40, 0, 8)}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            Body& sample = Sample(r, c);
            sample.joints[1].matrix = Translation(joints[r][c].x, joints[r][c].y, joints[r][c].z);
            sample.points = {joints[r][c], joints[r][c] + local[r][c]};
            sample.widths[5] = c == 0 ? 800.0f : 900.0f;
        }
    }
    root.body.lengths.assign(11, 0.0f);
    root.body.widths.assign(17, 0.0f);
    root.body.joints.resize(2);
    root.body.lengths[Body::kToNeck] = 1425.0f; // r = 0.25
    root.body.widths[5] = 850.0f;               // c = 0.5

    std::vector<vec3> out = {vec3(9, 9, 9)};
    root.BlendSegmentVertices(0, out);
    ASSERT_EQ(out.size(), 2u);
    // 0.375 x (10, 4, 0) + 0.375 x (20, 8, 0) + 0.125 x (30, 0, 0) + 0.125 x (40, 0, 8)
    VectorExpectations::ExpectNear(out[0], vec3(20.0f, 4.5f, 1.0f), 1e-3f);
    VectorExpectations::ExpectNear(out[1], vec3(0, 0, 0), 1e-3f);

    // At r = c = 0 the low sample alone, undone by its joint's whole transform (turn included).
    Sample(0, 0).joints[1].matrix = TurnAboutZ(std::numbers::pi_v<float> / 2, vec3(5, 0, 0));
    Sample(0, 0).points[1] = vec3(5, 10, 0);
    root.body.lengths[Body::kToNeck] = 1400.0f;
    root.body.widths[5] = 800.0f;
    root.BlendSegmentVertices(0, out);
    ASSERT_EQ(out.size(), 2u);
    VectorExpectations::ExpectNear(out[0], vec3(10, 0, 0), 1e-3f);
    VectorExpectations::ExpectNear(out[1], vec3(0, 5, 0), 1e-3f);

    std::vector<vec3> untouched = {vec3(1, 2, 3)};
    root.BlendSegmentVertices(1, untouched);
    ASSERT_EQ(untouched.size(), 1u);
    VectorExpectations::ExpectNear(untouched[0], vec3(1, 2, 3), 1e-3f);
}

// A segment with two joints is looked up by the distance between them, in the current body and
// in the first sample of each row.
TEST_F(BodySpace, TwoJointSegmentsAreLookedUpByTheirJointDistance)
{
    BodySegment segment;
    segment.vertices = {0};
    segment.joint0 = 0;
    segment.joint1 = 1;
    segment.widthIndex = 12;
    root.segments = {segment};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            Body& sample = Sample(r, c);
            sample.joints[1].matrix = Translation(0, r == 0 ? 400.0f : 500.0f, 0);
            sample.points = {vec3(static_cast<float>(100 * r + 10 * c), 0, 0)};
            sample.widths[12] = c == 0 ? 500.0f : 600.0f;
        }
    }
    root.body = Sample(0, 0);
    root.body.joints[1].matrix = Translation(0, 475.0f, 0); // r = 0.75
    root.body.widths[12] = 500.0f;                          // c = 0
    std::vector<vec3> out;
    root.BlendSegmentVertices(0, out);
    ASSERT_EQ(out.size(), 1u);
    VectorExpectations::ExpectNear(out[0], vec3(75.0f, 0, 0), 1e-3f);
}

namespace body_space_test {

// Four samples with three joints: joint 0 stays at the origin in every sample; joint 1 and 2 are
// moved per sample.
struct JointBlend : ::testing::Test
{
    void SetUp() override
    {
        for (Body* sample : {&lowLow, &lowHigh, &highLow, &highHigh, &body}) {
            sample->joints.resize(3);
            sample->lengths.assign(2, 0.0f);
        }
    }
    BodyLengthDefinition Definition(const char* name, std::vector<std::int32_t> joints, bool pivot)
    {
        return {QString::fromLatin1(name), std::move(joints), pivot, 0.0f, 0.0f};
    }
    Body lowLow, lowHigh, highLow, highHigh, body;
};

} // namespace body_space_test

using body_space_test::JointBlend;

// Every length but the shoulder width moves its joints between the low column's two samples by a
// factor of its own: where the body's length lies between theirs, within [-5, 5].
TEST_F(JointBlend, LengthsBlendBetweenTheLowColumnByTheirOwnFactor)
{
    lowLow.lengths = {1400, 0};
    highLow.lengths = {1500, 0};
    lowLow.joints[1].matrix = Translation(0, 100, 0);
    highLow.joints[1].matrix = Translation(0, 200, 0);
    lowHigh.joints[1].matrix = Translation(0, 900, 0); // never read
    highHigh.joints[1].matrix = Translation(0, 900, 0);
    const std::vector<BodyLengthDefinition> definitions = {Definition("To Neck", {1}, false),
                                                           Definition("X", {}, false)};
    struct Case
    {
        float length, y;
    };
    for (const Case& k : {Case{1450, 150}, Case{1500, 200}, Case{1400, 100}, Case{3000, 600}, Case{0, -400}}) {
        SCOPED_TRACE(k.length);
        body.lengths[0] = k.length;
        body.BlendJoints(0.5f, 0.5f, lowLow, lowHigh, highLow, highHigh, definitions);
        VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(0, k.y, 0), 1e-3f);
    }

    highLow.lengths[0] = 1400;
    body.lengths[0] = 1450;
    body.BlendJoints(0.5f, 0.5f, lowLow, lowHigh, highLow, highHigh, definitions);
    // Equal sample lengths: factor 0.
    VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(0, 100, 0), 1e-3f);

    // Rotations turn along the shorter arc: half-way between no turn and a quarter turn is 45°.
    highLow.lengths[0] = 1500;
    highLow.joints[1].matrix = TurnAboutZ(std::numbers::pi_v<float> / 2, vec3(0, 100, 0));
    body.BlendJoints(0.5f, 0.5f, lowLow, lowHigh, highLow, highHigh, definitions);
    const Matrix4& turned = body.joints[1].matrix;
    EXPECT_NEAR(turned.m[0], std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(turned.m[1], std::sqrt(0.5f), 1e-4f);
}

// In pivot mode the joints keep their blended place relative to the body's own pivot; a later
// length sees the pivot an earlier one placed.
TEST_F(JointBlend, PivotLengthsBlendRelativeToThePivotPlacedBefore)
{
    lowLow.lengths = {1000, 50};
    highLow.lengths = {2000, 150};
    lowLow.joints[0].matrix = Translation(10, 0, 0);
    highLow.joints[0].matrix = Translation(30, 0, 0);
    lowLow.joints[1].matrix = Translation(10, 100, 0);  // 100 above its pivot
    highLow.joints[1].matrix = Translation(30, 300, 0); // 300 above its pivot
    body.joints[0].matrix = Translation(500, 0, 0);
    body.lengths = {1500, 125};
    const std::vector<BodyLengthDefinition> definitions = {Definition("Hip", {0}, false),
                                                           Definition("Arm", {0, 1}, true)};
    body.BlendJoints(0.0f, 0.0f, lowLow, lowHigh, highLow, highHigh, definitions);
    VectorExpectations::ExpectNear(body.joints[0].matrix.GetTranslation(), vec3(20, 0, 0), 1e-3f);
    // Factor (125 - 50) / 100 = 0.75: 100 + 0.75 x 200 = 250 above the pivot at (20, 0, 0).
    VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(20, 250, 0), 1e-3f);
}

// The shoulder width blends across all four samples: by r down each column, then by c across.
TEST_F(JointBlend, ShoulderWidthBlendsAllFourSamplesRelativeToItsPivot)
{
    lowLow.joints[1].matrix = Translation(100, 0, 0);
    highLow.joints[1].matrix = Translation(200, 0, 0);
    lowHigh.joints[1].matrix = Translation(300, 0, 0);
    highHigh.joints[1].matrix = Translation(500, 0, 0);
    lowHigh.joints[2].matrix = Translation(0, 40, 0);
    highHigh.joints[2].matrix = Translation(0, 40, 0);
    for (Body* sample : {&lowLow, &lowHigh, &highLow, &highHigh})
        sample->joints[0].matrix = Translation(0, 0, 0);
    body.joints[0].matrix = Translation(0, 0, 7);
    const std::vector<BodyLengthDefinition> definitions = {Definition("Shoulder Width", {0, 1, 2}, false),
                                                           Definition("Other", {}, false)};
    body.BlendJoints(0.5f, 0.25f, lowLow, lowHigh, highLow, highHigh, definitions);
    // Low column 150, high column 400; a quarter across: 212.5.
    VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(212.5f, 0, 7), 1e-3f);
    VectorExpectations::ExpectNear(body.joints[2].matrix.GetTranslation(), vec3(0, 10, 7), 1e-3f);
}

// Bad joint indices are told and skipped; the other joints and lengths still blend. A definition
// list that does not match the lengths fails the consistency check and moves nothing.
TEST_F(JointBlend, BadJointIndicesAreToldAndSkipped)
{
    lowLow.lengths = {0, 0};
    highLow.lengths = {10, 10};
    highLow.joints[1].matrix = Translation(0, 10, 0);
    highLow.joints[2].matrix = Translation(0, 20, 0);
    body.lengths = {10, 10};
    {
        RecordingMessageBoxService boxes;
        boxes.ExpectFatalErrors();
        const std::vector<BodyLengthDefinition> definitions = {Definition("A", {7, 1, -1}, false),
                                                               Definition("B", {9, 2}, true)};
        body.BlendJoints(0, 0, lowLow, lowHigh, highLow, highHigh, definitions);
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Invalid joint index."));
        EXPECT_EQ(boxes.shown[1].request.text, QStringLiteral("Invalid joint index."));
        EXPECT_EQ(boxes.shown[2].request.text, QStringLiteral("Invalid pivot joint index."));
        VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(0, 10, 0), 1e-3f);
        // Its length's pivot was invalid.
        VectorExpectations::ExpectNear(body.joints[2].matrix.GetTranslation(), vec3(0, 0, 0), 1e-3f);
    }
    {
        RecordingMessageBoxService boxes;
        boxes.ExpectFatalErrors();
        body.joints[1].matrix = Matrix4();
        body.BlendJoints(0, 0, lowLow, lowHigh, highLow, highHigh, {Definition("A", {1}, false)});
        EXPECT_EQ(boxes.programEndRequests, 1);
        VectorExpectations::ExpectNear(body.joints[1].matrix.GetTranslation(), vec3(0, 0, 0), 1e-3f);
    }
}
