/*
 * Checks how keyed channels turn a time into a matrix, how several of them compete for one node,
 * and how they survive being written and read back. Evaluate blends the keys around a time and
 * reports a level and a distance; ApplyAtTime offers that result to the target node, which holds
 * the best offer until CommitTarget puts it into the local matrix. The record tests write to a
 * temporary stream, rewind it and read it with a map from names to nodes that supplies the target.
 * The last two tests do the same for the animations that own channels, where a name the map lacks
 * decides whether a channel is dropped or kept without target.
 */
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>

using namespace Velira;

namespace transformer_animation_test {

// A scratch stream that closes itself.
struct ChannelStream
{
    // The temporary file has no name to clean up and disappears once it is closed, so the
    // destructor is the only cleanup a test needs.
    ChannelStream() : file(std::tmpfile()) {}
    ~ChannelStream() { std::fclose(file); }
    // A copy would hold the same FILE pointer, and the second destructor would close it again.
    ChannelStream(const ChannelStream&) = delete;
    ChannelStream& operator=(const ChannelStream&) = delete;
    void Rewind() { std::rewind(file); }
    // Replaces the content with text and rewinds.
    void SetText(const std::string& text)
    {
        // Opening a new file instead of writing over the old one ensures that no tail of a longer
        // earlier content follows the new text.
        std::fclose(file);
        file = std::tmpfile();
        std::fputs(text.c_str(), file);
        std::rewind(file);
    }
    std::FILE* file;
};

// The translation lands in elements 12 to 14, which is why the tests below read matrix[12] to
// learn the blended x value.
Matrix4 KeyedAt(float x, float y = 0.0f, float z = 0.0f)
{
    return Matrix4::Translation(vec3(x, y, z));
}

// A key that carries one value in element 12 (or three in 12 to 14).
KeyPose ValueKeyAt(float time, float x, float y = 0.0f, float z = 0.0f)
{
    return KeyPose(time, KeyedAt(x, y, z));
}

// Compares with a tolerance because blended and rotated elements carry rounding errors; the index
// in the message tells which element is off.
void ExpectChannelMatrix(const Matrix4& actual, const Matrix4& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "element " << i;
}

} // namespace transformer_animation_test

using transformer_animation_test::ChannelStream;
using transformer_animation_test::ExpectChannelMatrix;
using transformer_animation_test::KeyedAt;
using transformer_animation_test::ValueKeyAt;

// Runs one channel of two keys, at times 0 and 1, through each table row and evaluates it at 0.25,
// so an expected value is the first key plus a quarter of the way to the second.
TEST(TransformerAnimation, EachKindBuildsItsChannelMatrix)
{
    struct Case
    {
        const char* name;
        uint32_t kind, component;
        vec3 base;
        KeyPose first, second;
        Matrix4 expected; // at u = 0.25
    };
    Matrix4 quarterTurn;
    // The keys of an angle channel hold degrees while this function takes radians: a quarter of
    // 180 degrees is 45 degrees, or pi / 4.
    RotationMatrix4FromAxisAngle(quarterTurn, 3.1415927f / 4.0f, vec3(0, 0, 1)); // 45 of 0..180 degrees
    Matrix4 scaled;
    scaled[0] = 2.0f;
    // The Y scale runs from 2 to 0, so a quarter of the way gives 1.5. X and Z keep 2 and 4 from
    // the base vector, whose own Y of 0 is replaced.
    scaled[5] = 1.5f;
    scaled[10] = 4.0f;
    Matrix4 xyzScaled;
    xyzScaled[0] = 1.0f;
    xyzScaled[5] = 2.0f;
    xyzScaled[10] = 3.0f;
    Matrix4 element;
    // A quarter of the way from 0 to 10 is 2.5, placed at the row and column that the loop below
    // gives to the channel.
    element(1, 2) = 2.5f;
    const Case cases[] = {
        {"angle about the base axis", 0, 4, {0, 0, 1}, ValueKeyAt(0, 0), ValueKeyAt(1, 180), quarterTurn},
        {"translation Y reads element 12", 1, 1, {7, 8, 9}, ValueKeyAt(0, 0), ValueKeyAt(1, 40), KeyedAt(7, 10, 9)},
        {"translation XYZ", 1, 3, {7, 8, 9}, ValueKeyAt(0, 0, 0, 0), ValueKeyAt(1, 4, 8, 12), KeyedAt(1, 2, 3)},
        {"translation without a component keeps the base",
         1,
         4,
         {7, 8, 9},
         ValueKeyAt(0, 0),
         ValueKeyAt(1, 4),
         KeyedAt(7, 8, 9)},
        {"scale Y", 2, 1, {2, 0, 4}, ValueKeyAt(0, 2), ValueKeyAt(1, 0), scaled},
        {"scale XYZ", 2, 3, {9, 9, 9}, ValueKeyAt(0, 1, 2, 3), ValueKeyAt(1, 1, 2, 3), xyzScaled},
        {"matrix element", 3, 5, {}, ValueKeyAt(0, 0), ValueKeyAt(1, 10), element},
        {"whole matrix", 4, 0, {}, KeyPose(0, KeyedAt(0)), KeyPose(1, KeyedAt(8)), KeyedAt(2)},
        {"element channel of another component blends whole matrices",
         3,
         2,
         {},
         KeyPose(0, KeyedAt(0)),
         KeyPose(1, KeyedAt(8)),
         KeyedAt(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformerAnimation channel;
        channel.kind = c.kind;
        channel.component = c.component;
        channel.baseVector = c.base;
        // These two are set for all rows of the table, though only the matrix element row expects
        // to see them. The other rows show that a channel of another kind or component ignores
        // them.
        channel.elementRow = 1;
        channel.elementColumn = 2;
        channel.keys = {c.first, c.second};
        Matrix4 matrix;
        // Level and distance start at values other than the expected ones, so the checks after the
        // call prove that Evaluate wrote both.
        int32_t level = 0;
        float distance = 0.0f;
        ASSERT_TRUE(channel.Evaluate(0.25f, matrix, level, distance));
        ExpectChannelMatrix(matrix, c.expected);
        // Level 3 marks a time inside the key range. There is no distance to an end in that case,
        // and FLT_MAX stands in its place.
        EXPECT_EQ(level, 3);
        EXPECT_EQ(distance, FLT_MAX);
    }

    // Outside the matrix, or an animated rotation axis: nothing to apply.
    TransformerAnimation channel;
    channel.keys = {ValueKeyAt(0, 0), ValueKeyAt(1, 1)};
    channel.component = 5;
    // Rows run from 0 to 3, so 4 is the first one outside the matrix. Evaluate has to return false
    // here instead of writing past the sixteen elements.
    channel.elementRow = 4;
    Matrix4 matrix;
    int32_t level = 0;
    float distance = 0.0f;
    EXPECT_FALSE(channel.Evaluate(0.5f, matrix, level, distance));
    channel.kind = 0;
    // The angle row of the table above uses component 4, the angle itself. With component 0 the
    // keys would move the axis, and Evaluate declines that.
    channel.component = 0;
    EXPECT_FALSE(channel.Evaluate(0.5f, matrix, level, distance));
}

// A time before the first key gives level 1, one past the last key level 2 and one inside level 3.
// For a clamped time the distance is the gap to the nearer end: 1 - 0.25 = 0.75 before the start
// and 6 - 4 = 2 past the end.
TEST(TransformerAnimation, ClampedTimesCarryTheirPriority)
{
    TransformerAnimation channel;
    channel.kind = TransformerAnimation::WholeMatrix;
    channel.interpolation = 0; // "STEP" still blends linearly
    channel.keys = {KeyPose(1, KeyedAt(0)), KeyPose(2, KeyedAt(10)), KeyPose(4, KeyedAt(30))};
    struct Case
    {
        float t;
        float x;
        int32_t level;
        float distance;
    };
    // The keys are unevenly spaced, so the blend has to use the length of its own interval: 3.0 is
    // halfway from 2 to 4 and gives 20, halfway from 10 to 30. The time 2.0 falls exactly on a key
    // and still counts as inside.
    const Case cases[] = {
        {0.25f, 0, 1, 0.75f},   {1.5f, 5, 3, FLT_MAX}, {2.0f, 10, 3, FLT_MAX},
        {3.0f, 20, 3, FLT_MAX}, {6.0f, 30, 2, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Matrix4 matrix;
        int32_t level = 0;
        float distance = 0.0f;
        ASSERT_TRUE(channel.Evaluate(c.t, matrix, level, distance));
        EXPECT_NEAR(matrix[12], c.x, 1e-4f);
        EXPECT_EQ(level, c.level);
        EXPECT_FLOAT_EQ(distance, c.distance);
    }

    // One key is never applied, not even to prepare the target.
    Transformer3D node;
    // The time 0 matches the single key exactly, which shows that the number of keys is what keeps
    // the channel from being applied, not the time.
    TransformerAnimation single(&node);
    single.keys = {KeyPose(0, KeyedAt(5))};
    single.ApplyAtTime(0.0f);
    single.PrepareTarget();
    EXPECT_FALSE(node.animationPending);
}

TEST(TransformerAnimation, NodeTakesTheWinningChannelOfAPass)
{
    // Three motions reach one node in a pass, in every order; the one inside its keys wins, then
    // the one past its end, and among clamped ones of a level the nearer.
    auto make = [](Transformer3D* node, float t0, float t1, float x) {
        // Both keys hold the same x, so the channel gives that x at any time, clamped or not. The
        // number found in the node afterwards therefore names the channel that won.
        auto channel = std::make_unique<TransformerAnimation>(node);
        channel->keys = {KeyPose(t0, KeyedAt(x)), KeyPose(t1, KeyedAt(x))};
        return channel;
    };
    struct Case
    {
        const char* name;
        float ranges[3][2];
        float t;
        float winner;
    };
    // The winner is the one-based position of the range. At 3.0 in the third row, the ranges
    // ending at 1 and 2 are past by 2 and 1, so the second wins. In the fourth row the starts 5, 8
    // and 4 are 2, 5 and 1 away, so the third wins.
    const Case cases[] = {
        {"inside beats clamped", {{0, 1}, {5, 6}, {2, 3}}, 2.5f, 3},
        {"past the end beats before the start", {{0, 1}, {5, 6}, {8, 9}}, 3.0f, 1},
        {"the nearer end wins", {{0, 1}, {0, 2}, {8, 9}}, 3.0f, 2},
        {"the nearer start wins", {{5, 6}, {8, 9}, {4, 9}}, 3.0f, 3},
    };
    // The third channel is applied last, first and in the middle, so a rule that simply kept the
    // first or the last offer would fail in at least one order.
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (const Case& c : cases) {
        for (const auto& order : orders) {
            SCOPED_TRACE(c.name);
            // A new node for each order keeps the pose and level of the previous round from making
            // a wrong result look right.
            Transformer3D node;
            std::unique_ptr<TransformerAnimation> channels[3];
            for (int i = 0; i < 3; ++i)
                channels[i] = make(&node, c.ranges[i][0], c.ranges[i][1], static_cast<float>(i + 1));
            for (const int i : order)
                channels[i]->ApplyAtTime(c.t);
            // The competition is stored in the node, so one commit through any of its channels
            // finishes the pass for all three. It also has to set the level back to 0, or the next
            // pass would start against this pass's winner.
            channels[order[0]]->CommitTarget();
            EXPECT_FLOAT_EQ(node.local[12], c.winner);
            EXPECT_EQ(node.animationLevel, 0);
            EXPECT_FALSE(node.animationPending);
        }
    }
}

// InsertHold(a, b) keeps the pose of time a until b and moves the later keys back by b - a. It
// changes nothing when a is at or past the last key, where no motion is left to delay, or before
// the first key.
TEST(TransformerAnimation, HoldsRepeatThePoseAndDelayTheRest)
{
    struct Case
    {
        const char* name;
        float a, b;
        std::vector<float> times;
        std::vector<float> x;
    };
    // In the first row the shift is 2, so the key at 4 moves to 6 and two keys share the time 3.
    // In the second row the pose at 2 is a third of the way from 1 to 4, hence 40 / 3, and the
    // last key moves by 0.5 to 4.5.
    const Case cases[] = {
        {"at the first key", 1, 3, {1, 3, 3, 6}, {0, 0, 0, 40}},
        {"inside an interval", 2, 2.5f, {1, 2, 2.5f, 4.5f}, {0, 40.0f / 3, 40.0f / 3, 40}},
        {"at the last key", 4, 5, {1, 4}, {0, 40}},
        {"before the first key", 0, 5, {1, 4}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformerAnimation channel;
        channel.kind = TransformerAnimation::WholeMatrix;
        channel.keys = {KeyPose(1, KeyedAt(0)), KeyPose(4, KeyedAt(40))};
        channel.InsertHold(c.a, c.b);
        ASSERT_EQ(channel.keys.size(), c.times.size());
        for (size_t k = 0; k < c.times.size(); ++k) {
            EXPECT_FLOAT_EQ(channel.keys[k].time, c.times[k]);
            EXPECT_NEAR(channel.keys[k].matrix[12], c.x[k], 1e-4f);
        }
    }
}

// Gives the channel's fields values that differ from one another where possible, so that two
// fields swapped between writing and reading would show up. Both binary forms, animation file and
// motion file, have to bring back the same channel.
TEST(TransformerAnimation, RecordsRoundTripAndCutTheirRange)
{
    Transformer3D joint("knee");
    // A record stores the target's name, not its address, so the reader needs this map to find the
    // node again.
    const std::map<QString, Transformer3D*> nodes = {{"knee", &joint}};
    TransformerAnimation channel(&joint);
    channel.channelIndex = 2;
    channel.kind = TransformerAnimation::MatrixElement;
    channel.component = TransformerAnimation::Element;
    channel.interpolation = 3;
    channel.elementRow = 1;
    channel.elementColumn = 3;
    channel.baseVector = vec3(1, 2, 3);
    channel.baseMatrix = KeyedAt(4, 5, 6);
    channel.baseMatrix(2, 1) = 0.5f; // makes the row order visible
    channel.keys = {KeyPose(0, KeyedAt(0)), KeyPose(1, KeyedAt(10)), KeyPose(2, KeyedAt(20))};
    // This puts a value outside the translation into the inner key, so that the whole matrix can
    // be compared further down and not just element 12.
    channel.keys[1].matrix(0, 1) = 0.25f;

    struct Case
    {
        const char* name;
        float a, b;
        std::vector<float> times;
    };
    // Bounds that fall between keys become keys of their own, and keys outside the range are left
    // out. The range 0.25 to 0.75 contains no key, so its record has just the two bounds, with x
    // at 2.5 and 7.5.
    const Case ranges[] = {
        {"the key range writes the keys unchanged", 0, 2, {0, 1, 2}},
        {"a range inside one interval writes its bounds", 0.25f, 0.75f, {0.25f, 0.75f}},
        {"bounds around an inner key", 0.5f, 1.5f, {0.5f, 1, 1.5f}},
    };
    for (const bool motion : {false, true}) {
        for (const Case& c : ranges) {
            SCOPED_TRACE(std::string(c.name) + (motion ? " (motion file)" : " (animation file)"));
            ChannelStream stream;
            if (motion)
                channel.WriteMotion(stream.file, c.a, c.b);
            else
                channel.Write(stream.file, c.a, c.b);
            stream.Rewind();
            TransformerAnimation read;
            const ChannelReadResult result =
                motion ? read.ReadMotion(stream.file, 4, nodes) : read.Read(stream.file, 4, nodes);
            EXPECT_EQ(result, ChannelReadResult::TargetFound);
            // The reader has to stop exactly at the end of the record. Several records follow one
            // another in a joint motion, and a byte too many or too few would shift the next one.
            EXPECT_EQ(std::fgetc(stream.file), EOF);
            EXPECT_EQ(read.target, &joint);
            EXPECT_EQ(read.channelIndex, 2u);
            EXPECT_EQ(read.kind, channel.kind);
            EXPECT_EQ(read.component, channel.component);
            EXPECT_EQ(read.interpolation, 3u);
            EXPECT_EQ(read.elementRow, 1u);
            EXPECT_EQ(read.elementColumn, 3u);
            EXPECT_EQ(read.baseVector, channel.baseVector);
            EXPECT_EQ(read.baseMatrix, channel.baseMatrix);
            ASSERT_EQ(read.keys.size(), c.times.size());
            for (size_t k = 0; k < c.times.size(); ++k) {
                EXPECT_FLOAT_EQ(read.keys[k].time, c.times[k]);
                // The keys rise by 10 per unit of time, so both original keys and blended bounds
                // have to show ten times their time.
                EXPECT_NEAR(read.keys[k].matrix[12], c.times[k] * 10.0f, 1e-4f);
            }
            // The middle key of these records is the original key at time 1, copied without
            // blending, so it is compared exactly and with all its elements.
            if (c.times.size() == 3 && c.times[1] == 1.0f) {
                EXPECT_EQ(read.keys[1].matrix, channel.keys[1].matrix);
            }
        }
    }

    // Without target the channel goes under a name no node has.
    TransformerAnimation loose;
    // The keys alone are copied and the target stays null. The reader reports NoTarget, not
    // Corrupt, and still takes in all three keys, so a caller can tell a missing node from a
    // broken record.
    loose.keys = channel.keys;
    ChannelStream stream;
    loose.Write(stream.file, 0, 2);
    stream.Rewind();
    TransformerAnimation read;
    EXPECT_EQ(read.Read(stream.file, 7, nodes), ChannelReadResult::NoTarget);
    EXPECT_EQ(read.target, nullptr);
    EXPECT_EQ(read.keys.size(), 3u);
}

TEST(TransformerAnimation, MotionFileTextFormsAreRead)
{
    Transformer3D joint("Hips");
    const std::map<QString, Transformer3D*> nodes = {{"Hips", &joint}};
    // The matrix is the last sixteen numbers, written row by row, so the translation 5, 6, 7
    // stands at the end of the first three rows and not together as in memory.
    const std::string header = "\"Hips\" 1 4 0 1 0 0 0 0 0 0 1 0 0 5 0 1 0 6 0 0 1 7 0 0 0 1";
    // A key starts with its time, followed by its sixteen elements in the same row order as the
    // header's matrix.
    const std::string key0 = "0 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1";
    const std::string key1 = "0.5 1 0 0 11 0 1 0 12 0 0 1 13 0 0 0 1";
    struct Case
    {
        int version;
        std::string text;
    };
    // The same content is separated by line breaks in version 1 and by the |^^| mark in version 2,
    // and both have to give an identical channel.
    const Case cases[] = {
        {1, header + "\nKeyPoseCount: 2\n" + key0 + "\n" + key1 + "\n"},
        {2, header + "|^^|KeyPoseCount: 2|^^|" + key0 + "|^^|" + key1 + "|^^|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ChannelStream stream;
        stream.SetText(c.text);
        TransformerAnimation channel;
        EXPECT_EQ(channel.ReadMotion(stream.file, c.version, nodes), ChannelReadResult::TargetFound);
        EXPECT_EQ(channel.kind, 4u);
        EXPECT_EQ(channel.baseMatrix.GetTranslation(), vec3(5, 6, 7));
        ASSERT_EQ(channel.keys.size(), 2u);
        EXPECT_FLOAT_EQ(channel.keys[1].time, 0.5f);
        EXPECT_EQ(channel.keys[1].matrix.GetTranslation(), vec3(11, 12, 13));
    }

    // The reserved number converts to its 32-bit field, and one that no such field holds reads as 0.
    for (const auto& [text, reserved] :
         std::vector<std::pair<std::string, uint32_t>>{{"7", 7u}, {"-1", 0u}, {"inf", 0u}, {"nan", 0u}, {"1e30", 0u}}) {
        SCOPED_TRACE(text);
        ChannelStream stream;
        // The tested text takes the place of the seventh number after the name. It is read as a
        // floating-point value, and converting one that is negative, infinite, not a number or too
        // large to an unsigned integer is undefined in C++, so the range has to be checked before
        // the conversion.
        stream.SetText("\"Hips\" 1 4 0 1 0 0 " + text +
                       " 0 0 0 1 0 0 5 0 1 0 6 0 0 1 7 0 0 0 1|^^|KeyPoseCount: 2|^^|" + key0 + "|^^|" + key1 + "|^^|");
        TransformerAnimation channel;
        EXPECT_EQ(channel.ReadMotion(stream.file, 2, nodes), ChannelReadResult::TargetFound);
        EXPECT_EQ(channel.reserved, reserved);
    }

    // A text that breaks off is reported, not taken.
    ChannelStream stream;
    // The count promises five keys but the text ends after the first, so the reader has to notice
    // the end of the stream instead of returning a shorter channel.
    stream.SetText(header + "|^^|KeyPoseCount: 5|^^|" + key0);
    TransformerAnimation channel;
    EXPECT_EQ(channel.ReadMotion(stream.file, 3, nodes), ChannelReadResult::Corrupt);
}

// Playing a channel grows its node's list of matrices up to the channel's slot: a slot no node's
// transform has is refused when read, before playing it asks for gigabytes.
TEST(TransformerAnimation, ChannelSlotsBeyondAnyTransformAreRefused)
{
    Transformer3D joint("Hips");
    const std::map<QString, Transformer3D*> nodes = {{"Hips", &joint}};
    struct Case
    {
        uint32_t slot;
        uint32_t kind;
        bool accepted;
    };
    // Slot 1023 is the last one accepted and 1024 the first refused. The value 0xffffffff matters
    // because adding one to it in 32 bits wraps to 0, so a size computed as slot + 1 would look
    // small.
    const Case cases[] = {
        {1023, TransformerAnimation::MatrixElement, true},
        {1024, TransformerAnimation::MatrixElement, false},
        {0x7fffffff, TransformerAnimation::Translation, false},
        {0xffffffff, TransformerAnimation::MatrixElement, false},
        {0xffffffff, TransformerAnimation::WholeMatrix, true}, // a whole matrix fills no slot
    };
    for (const Case& c : cases) {
        TransformerAnimation channel(&joint);
        channel.channelIndex = c.slot;
        channel.kind = c.kind;
        channel.keys = {KeyPose(0, KeyedAt(0)), KeyPose(1, KeyedAt(10))};
        for (const int form : {0, 1, 2}) { // animation file, binary motion file, text motion file
            SCOPED_TRACE(std::to_string(c.slot) + " kind " + std::to_string(c.kind) + " form " + std::to_string(form));
            ChannelStream stream;
            if (form == 0) {
                channel.Write(stream.file, 0, 1);
                stream.Rewind();
            } else if (form == 1) {
                channel.WriteMotion(stream.file, 0, 1);
                stream.Rewind();
            } else {
                // The cast writes 0xffffffff as -1, so the text form also covers a negative slot.
                stream.SetText("\"Hips\" " + std::to_string(static_cast<int>(c.slot)) + " " + std::to_string(c.kind) +
                               " 0 1 0 0 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|KeyPoseCount: 1|^^|"
                               "0 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1|^^|");
            }
            TransformerAnimation read;
            // The version selects the form of a motion file: 4 is read as binary and 3 as text.
            const ChannelReadResult result =
                form == 0 ? read.Read(stream.file, 4, nodes) : read.ReadMotion(stream.file, form == 1 ? 4 : 3, nodes);
            EXPECT_EQ(result, c.accepted ? ChannelReadResult::TargetFound : ChannelReadResult::Corrupt);
            if (!c.accepted)
                continue;
            // Playing is what makes the node's list grow. Only the two binary forms get that far,
            // since the text form has a single key, which is never applied.
            read.ApplyAtTime(0.5f);
            read.CommitTarget();
            // Slot 1023 needs a list of 1024 entries. The joint is shared by all cases, so the
            // limit holds for everything played so far.
            EXPECT_LE(joint.channels.size(), 1024u);
        }
    }
}

// Saves a motion of two joints and reads it with a map that knows only the hip. The two file forms
// differ on purpose here: one drops the knee's channel, the other keeps its place in the list with
// a null target.
TEST(JointMotion, RecordsKeepOrDropChannelsWithoutJoint)
{
    Transformer3D hip("Hip"), knee("Knee");
    auto motion = std::make_unique<ArticulatedBodyAnimation>("walk");
    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    for (Transformer3D* joint : {&hip, &knee}) {
        channels.push_back(std::make_unique<TransformerAnimation>(joint));
        channels.back()->keys = {KeyPose(0, KeyedAt(0)), KeyPose(1, KeyedAt(10))};
    }
    // The motion takes ownership of the channels and derives its own start and end from their
    // keys, here 0 and 1.
    motion->AddTransformerAnimations(std::move(channels));
    EXPECT_FLOAT_EQ(motion->startTime, 0.0f);
    EXPECT_FLOAT_EQ(motion->endTime, 1.0f);
    const std::map<QString, Transformer3D*> onlyHip = {{"Hip", &hip}};

    // The animation file drops the knee that the scene lacks.
    ChannelStream file;
    motion->Save(file.file, 0.0f, 0.5f);
    file.Rewind();
    ArticulatedBodyAnimation loaded("");
    // One channel that finds its joint is enough for the load to succeed. The name comes from the
    // record too, replacing the empty one given above.
    EXPECT_TRUE(loaded.Load(file.file, 6, onlyHip));
    EXPECT_EQ(loaded.name, "walk");
    ASSERT_EQ(loaded.channels.size(), 1u);
    EXPECT_EQ(loaded.channels[0]->target, &hip);
    EXPECT_FLOAT_EQ(loaded.endTime, 0.5f); // the saved range ends with an interpolated key
    EXPECT_NEAR(loaded.channels[0]->keys.back().matrix[12], 5.0f, 1e-4f);

    // The motion file keeps it without target.
    for (const bool whole : {true, false}) {
        ChannelStream motionFile;
        // With whole set, the header states the motion's full end of 1 although the keys are cut
        // at 0.5. Without it the header states the cut range.
        motion->SaveMotion(motionFile.file, 0.0f, 0.5f, whole);
        motionFile.Rewind();
        uint32_t count = 0;
        float start = 0, end = 0;
        ASSERT_EQ(std::fread(&count, 4, 1, motionFile.file), 1u);
        ASSERT_EQ(std::fread(&start, 4, 1, motionFile.file), 1u);
        ASSERT_EQ(std::fread(&end, 4, 1, motionFile.file), 1u);
        EXPECT_EQ(count, 2u);
        EXPECT_FLOAT_EQ(end, whole ? 1.0f : 0.5f);
        // The three header values were consumed by the check, and the reader expects to start with
        // them.
        motionFile.Rewind();
        ArticulatedBodyAnimation read("walk");
        EXPECT_TRUE(read.ReadMotion(motionFile.file, 4, onlyHip));
        ASSERT_EQ(read.channels.size(), 2u);
        EXPECT_EQ(read.channels[1]->target, nullptr);
        // The end is 0.5 in both rounds, even where the header says 1, so after reading it follows
        // the keys and not the header.
        EXPECT_FLOAT_EQ(read.endTime, 0.5f);
    }

    // A scene without any of its joints: nothing is left and the load fails.
    file.Rewind();
    // The same record now meets an empty map. A motion without channels must also answer the range
    // question, with false, instead of asking a channel.
    ArticulatedBodyAnimation none("");
    EXPECT_FALSE(none.Load(file.file, 6, {}));
    EXPECT_FALSE(none.IsTimeInRange(0.0f));
}

// A camera animation owns exactly one channel, so losing its target means losing the whole
// animation, unlike a joint motion that can go on with the rest.
TEST(CameraMotion, RecordOfAMissingCameraIsDropped)
{
    Transformer3D camera("Camera01");
    auto channel = std::make_unique<TransformerAnimation>(&camera);
    channel->keys = {KeyPose(0, KeyedAt(0)), KeyPose(2, KeyedAt(20))};
    CameraAnimation animation("fly", std::move(channel));
    EXPECT_FLOAT_EQ(animation.endTime, 2.0f);
    EXPECT_FALSE(animation.IsBodyAnimation());
    EXPECT_FALSE(animation.IsClothAnimation());

    ChannelStream stream;
    // No key lies between 0.5 and 1.5, so the record consists of two blended bounds. At 10 per
    // unit of time the first has x = 5.
    animation.Save(stream.file, 0.5f, 1.5f);
    stream.Rewind();
    CameraAnimation loaded;
    ASSERT_TRUE(loaded.Load(stream.file, 11, {{"Camera01", &camera}}));
    EXPECT_EQ(loaded.name, "fly");
    ASSERT_EQ(loaded.channel->keys.size(), 2u);
    EXPECT_NEAR(loaded.channel->keys[0].matrix[12], 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(loaded.startTime, 0.5f);
    EXPECT_FLOAT_EQ(loaded.endTime, 1.5f);

    stream.Rewind();
    CameraAnimation orphan;
    EXPECT_FALSE(orphan.Load(stream.file, 11, {}));
    // The failed load leaves no channel behind, and the range check has to cope with that null
    // pointer.
    EXPECT_EQ(orphan.channel, nullptr);
    EXPECT_FALSE(orphan.IsTimeInRange(0.0f));

    // Recording appends the camera's pose after the end only.
    camera.SetLocalTransform(KeyedAt(7));
    // The time 1 lies before the current end of 2 and adds nothing, while 3 is appended and
    // becomes the new end. Two keys therefore grow to three, not four.
    animation.RecordFrame(1.0f);
    animation.RecordFrame(3.0f);
    ASSERT_EQ(animation.channel->keys.size(), 3u);
    EXPECT_FLOAT_EQ(animation.channel->keys.back().matrix[12], 7.0f);
    EXPECT_FLOAT_EQ(animation.endTime, 3.0f);
}
