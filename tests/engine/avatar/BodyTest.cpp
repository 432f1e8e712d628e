/*
 * Checks a body's size tables and joint distances, and the binary records of bodies and body
 * segments. The size tests start from a body in which each table entry holds its own number, so a
 * wrong index shows up as a wrong value. The record tests go through temporary files: bytes laid
 * out by hand or written by the record are streamed, read into an object and compared, and in the
 * layout tests written out again to match byte for byte. Tests that expect failed checks or
 * messages create a recording message box service before the call that raises them.
 */
#include "engine/avatar/Body.h"
#include "engine/avatar/BodySegment.h"

#include "engine/scene/Transformer3D.h"
#include "support/RecordBytes.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;
using VeliraTest::RecordBytes;
using VeliraTest::RecordingMessageBoxService;

namespace BodyTestDetail {

// Lets a unique_ptr own a C stream. The pointer calls it only when it holds a stream, and closing
// a stream from tmpfile also removes the file, so nothing is left on disk.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Gives a stream that holds exactly these bytes and stands at their start. An empty list gives a
// stream that ends at once, which the cut tests use for a cut at 0.
File StreamOver(const std::vector<unsigned char>& bytes)
{
    File file(std::tmpfile());
    // An empty vector may have a null data pointer, which fwrite should not be given.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    // Writing leaves the position at the end. C also requires a repositioning before a stream that
    // was just written to is read.
    std::rewind(file.get());
    return file;
}

// Works for any record with a Write that takes a stream, here Body and BodySegment, and returns
// the bytes it produced.
template <typename Record>
std::vector<unsigned char> Written(const Record& record)
{
    File file(std::tmpfile());
    record.Write(file.get());
    // The file starts empty, so the position after Write is the number of bytes written. This
    // holds as long as Write leaves the position at the end.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::ftell(file.get())));
    std::rewind(file.get());
    if (!bytes.empty()) {
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a vector, so this is an EXPECT.
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    }
    return bytes;
}

// A body with the standard tables: length i is 100 + i, girth or width i is 200 + i.
Body NumberedBody()
{
    // Joints and points stay empty. The values are small whole numbers, which floats hold exactly,
    // so the tests can compare them with plain equality.
    Body body;
    for (int i = 0; i < Body::kStandardLengthCount; ++i)
        body.lengths.push_back(100.f + static_cast<float>(i));
    for (int i = 0; i < Body::kStandardWidthCount; ++i)
        body.widths.push_back(200.f + static_cast<float>(i));
    return body;
}

// Compares floats exactly, with no tolerance, because a record must bring back the same values.
// The sizes are compared first, so the loops below can index both bodies by the length of one.
bool SameBody(const Body& a, const Body& b)
{
    if (a.name != b.name || a.lengths != b.lengths || a.widths != b.widths || a.joints.size() != b.joints.size() ||
        a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.joints.size(); ++i) {
        if (a.joints[i].name != b.joints[i].name ||
            !std::equal(a.joints[i].matrix.m, a.joints[i].matrix.m + 16, b.joints[i].matrix.m))
            return false;
    }
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y || a.points[i].z != b.points[i].z)
            return false;
    }
    return true;
}

} // namespace BodyTestDetail

using namespace BodyTestDetail;

TEST(Body, StartsUnnamedAndEmpty)
{
    const Body body;
    EXPECT_EQ(body.name, "Unnamed");
    EXPECT_TRUE(body.joints.empty() && body.lengths.empty() && body.widths.empty() && body.points.empty());
    const BodySegment segment;
    EXPECT_TRUE(segment.name.isEmpty() && segment.vertices.empty() && segment.weights.empty());
    // -1 stands for no joint; 0 would be a valid index.
    EXPECT_EQ(segment.joint0, -1);
    EXPECT_EQ(segment.joint1, -1);
    EXPECT_EQ(segment.widthIndex, 0u);
}

// The exchange order mixes the two tables: any slip shows as a wrong number at one position.
TEST(Body, SizeParametersFollowTheExchangeOrder)
{
    const Body body = NumberedBody();
    // The list starts with two values to show that the call replaces its contents instead of
    // adding to them.
    std::vector<float> parameters{-1.f, -2.f};
    body.GetSizeParameters(parameters);
    // Eight lengths, all 17 widths and one last length make 26 values. Entries 8 and 10 (108 and
    // 110) are left out: they are the second arm's copies of entries 7 and 9.
    const std::vector<float> expected{102, 101, 100, 103, 104, 106, 107, 109, 200, 201, 202, 203, 204,
                                      205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 105};
    EXPECT_EQ(parameters, expected);
    EXPECT_EQ(parameters.size(), static_cast<std::size_t>(Body::kSizeParameterCount));
}

TEST(Body, ArmSettersWriteBothArms)
{
    Body body = NumberedBody();
    body.SetArmLength(610.f);
    body.SetUpperArmLength(330.f);
    EXPECT_EQ(body.lengths[7], 610.f);
    EXPECT_EQ(body.lengths[8], 610.f);
    EXPECT_EQ(body.lengths[9], 330.f);
    EXPECT_EQ(body.lengths[10], 330.f);
    std::vector<float> parameters;
    body.GetSizeParameters(parameters);
    // The exchange list carries one value per arm pair: position 6 comes from length 7 and
    // position 7 from length 9.
    EXPECT_EQ(parameters[6], 610.f);
    EXPECT_EQ(parameters[7], 330.f);
}

// Each named girth or width accessor reaches its own entry and no other.
TEST(Body, WidthAccessorsReachTheirOwnEntry)
{
    using Setter = void (Body::*)(float);
    using Getter = float (Body::*)() const;
    // The rows stand in the order of the widths table, since a row's position is taken as the
    // index its accessors must reach.
    const struct
    {
        const char* name;
        Setter set;
        Getter get;
    } cases[] = {
        {"Head", &Body::SetHeadWidth, &Body::GetHeadWidth},
        {"Neck", &Body::SetNeckWidth, &Body::GetNeckWidth},
        {"Upper Chest", &Body::SetUpperChestWidth, &Body::GetUpperChestWidth},
        {"Upper Back", &Body::SetUpperBackWidth, &Body::GetUpperBackWidth},
        {"Chest", &Body::SetChestWidth, &Body::GetChestWidth},
        {"Waist", &Body::SetWaistWidth, &Body::GetWaistWidth},
        {"Hip", &Body::SetHipWidth, &Body::GetHipWidth},
        {"Bicep", &Body::SetBicepWidth, &Body::GetBicepWidth},
        {"Elbow", &Body::SetElbowWidth, &Body::GetElbowWidth},
        {"Forearm", &Body::SetForearmWidth, &Body::GetForearmWidth},
        {"Wrist", &Body::SetWristWidth, &Body::GetWristWidth},
        {"Hand", &Body::SetHandWidth, &Body::GetHandWidth},
        {"Thigh", &Body::SetThighWidth, &Body::GetThighWidth},
        {"Knee", &Body::SetKneeWidth, &Body::GetKneeWidth},
        {"Calf", &Body::SetCalfWidth, &Body::GetCalfWidth},
        {"Ankle", &Body::SetAnkleWidth, &Body::GetAnkleWidth},
        {"Foot", &Body::SetFootWidth, &Body::GetFootWidth},
    };
    // Ties the rows to the table's size: a width added to the standard table needs its own row
    // here.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Body::kStandardWidthCount));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        Body body = NumberedBody();
        EXPECT_EQ((body.*cases[index].get)(), 200.f + static_cast<float>(index));
        (body.*cases[index].set)(-5.5f);
        // -5.5 occurs nowhere in the numbered tables, so a write to any other entry would be seen.
        for (std::size_t other = 0; other < body.widths.size(); ++other)
            EXPECT_EQ(body.widths[other], other == index ? -5.5f : 200.f + static_cast<float>(other));
        EXPECT_EQ((body.*cases[index].get)(), -5.5f);
        EXPECT_EQ(body.lengths, NumberedBody().lengths);
    }
}

TEST(Body, TotalHeightAndNeckToWaist)
{
    Body body = NumberedBody();
    body.lengths[Body::kToNeck] = 1309.f;
    body.lengths[Body::kNeckLength] = 67.f;
    body.lengths[Body::kHeadLength] = 178.f;
    body.lengths[Body::kToWaist] = 1050.f;
    // 1309 + 67 + 178 = 1554 for the whole height, and 1309 - 1050 = 259 from neck to waist.
    EXPECT_EQ(body.GetTotalHeight(), 1554.f);
    EXPECT_EQ(body.GetNeckToWaistLength(), 259.f);
}

// Tables shorter than the standard ones are the caller's fault: the check fails and nothing past
// the end is read or written.
TEST(Body, ShortTablesFailTheCheckWithoutReachingPastTheirEnd)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Body body;
    // Two lengths do not reach the arm entries, which start at index 7, and the widths are empty,
    // so both setters below must leave the tables alone.
    body.lengths = {1.f, 2.f};
    body.SetChestWidth(5.f);
    body.SetArmLength(5.f);
    EXPECT_EQ(body.GetTotalHeight(), 0.f);
    std::vector<float> parameters{1.f};
    body.GetSizeParameters(parameters);
    // A failed call still empties the list, so the caller is not left with old values.
    EXPECT_TRUE(parameters.empty());
    EXPECT_EQ(body.lengths, (std::vector<float>{1.f, 2.f}));
    EXPECT_TRUE(body.widths.empty());
    // Several calls above fail their check, and the test does not fix how many requests they make
    // together.
    EXPECT_GE(boxes.programEndRequests, 1);
}

TEST(Body, JointsTakeTheNodesNamesAndWorldTransforms)
{
    Transformer3D hip, knee;
    hip.name = "Hip";
    knee.name = "Knee";
    hip.world = Matrix4::Translation(vec3(10.f, 20.f, 30.f));
    knee.world = Matrix4::Translation(vec3(13.f, 24.f, 30.f));
    Transformer3D* nodes[] = {&hip, &knee};
    Body body = NumberedBody();
    // An old joint shows that SetJoints replaces the list: two joints must remain, not three.
    body.joints.push_back({"stale", Matrix4()});
    body.SetJoints(2, nodes);
    ASSERT_EQ(body.joints.size(), 2u);
    EXPECT_EQ(body.joints[0].name, "Hip");
    EXPECT_EQ(body.joints[1].name, "Knee");
    // Element 13 is the y translation, as the matrix is stored column by column.
    EXPECT_EQ(body.joints[1].matrix.m[13], 24.f);

    // The joints differ by (3, 4, 0), so the distance is 5 in either direction.
    EXPECT_FLOAT_EQ(body.GetJointDistance(0, 1), 5.f);
    EXPECT_FLOAT_EQ(body.GetJointDistance(1, 0), 5.f);
    EXPECT_EQ(body.GetJointDistance(1, 1), 0.f);
}

// Without a second joint the segment is as long as the neck is high; only the first index's sign
// is checked then, not its range.
TEST(Body, NegativeSecondJointGivesTheNeckHeight)
{
    RecordingMessageBoxService boxes;
    Body body = NumberedBody();
    body.lengths[Body::kToNeck] = 1309.f;
    // This body has no joints at all, so index 3 is out of range and still passes without a
    // message.
    EXPECT_EQ(body.GetJointDistance(3, -1), 1309.f);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(Body, JointIndicesOutsideTheJointsFailTheCheck)
{
    const struct
    {
        // Index 2 is the first one past the two joints. In {-1, -1} the check on the first index
        // must come before the neck height is returned for the second.
        int a, b;
    } cases[] = {{-1, 0}, {-1, -1}, {2, 0}, {0, 2}, {5, 7}};
    Transformer3D hip, knee;
    Transformer3D* nodes[] = {&hip, &knee};
    Body body = NumberedBody();
    body.SetJoints(2, nodes);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        // A new service per case starts its count at zero. Even when both indices are bad, as in
        // {5, 7}, one request is made.
        RecordingMessageBoxService boxes;
        boxes.ExpectFatalErrors();
        EXPECT_EQ(body.GetJointDistance(c.a, c.b), 0.f);
        EXPECT_EQ(boxes.programEndRequests, 1);
    }
}

// The record's layout, laid out by hand: name, joints with their matrices column by column, the
// three counted tables.
TEST(BodyRecord, ReadsTheLayoutAndWritesItBackByteForByte)
{
    RecordBytes bytes;
    bytes.String("Sample_B");
    bytes << quint32(1);
    bytes.String("Neck");
    for (int i = 0; i < 16; ++i)
        bytes << static_cast<float>(i) * 0.5f;
    // Each table is its count followed by its floats: two lengths, one width, then two points of
    // three floats each.
    bytes << quint32(2) << 1309.f << 67.f;
    bytes << quint32(1) << 880.f;
    bytes << quint32(2) << 1.f << 2.f << 3.f << -4.f << -5.f << -6.f;

    Body body;
    File file = StreamOver(bytes.data);
    ASSERT_TRUE(body.Read(file.get(), 7));
    EXPECT_EQ(body.name, "Sample_B");
    ASSERT_EQ(body.joints.size(), 1u);
    EXPECT_EQ(body.joints[0].name, "Neck");
    EXPECT_EQ(body.joints[0].matrix.GetTranslation().x, 6.f); // element 12
    EXPECT_EQ(body.joints[0].matrix(1, 0), 0.5f);             // row 1 of column 0 is element 1
    EXPECT_EQ(body.lengths, (std::vector<float>{1309.f, 67.f}));
    EXPECT_EQ(body.widths, (std::vector<float>{880.f}));
    ASSERT_EQ(body.points.size(), 2u);
    EXPECT_EQ(body.points[1].z, -6.f);
    // Read must stop exactly at the record's end, or whatever follows it in a stream would be read
    // from the wrong place.
    EXPECT_EQ(std::fgetc(file.get()), EOF);

    EXPECT_EQ(Written(body), bytes.data);
}

TEST(BodyRecord, EmptyListsAndFullBodiesReadBack)
{
    Body empty;
    // A new body is called "Unnamed", so the name is cleared to cover a string of length zero.
    empty.name.clear();
    Body full = NumberedBody();
    full.name = "Körper";
    full.joints = {{"Root", Matrix4::Translation(vec3(0.f, 900.f, 0.f))}, {"Spine", Matrix4()}};
    full.points = {vec3(1.f, 2.f, 3.f), vec3(-1.f, 0.25f, 8.f)};
    for (const Body* body : {&empty, &full}) {
        SCOPED_TRACE(body->name.toStdString());
        // The target starts with filled tables and an old joint, so reading empty lists must clear
        // them.
        Body read = NumberedBody();
        read.joints.push_back({"stale", Matrix4()});
        File file = StreamOver(Written(*body));
        ASSERT_TRUE(read.Read(file.get(), 0));
        EXPECT_TRUE(SameBody(read, *body));
    }
}

// The record has no length of its own: every cut must be refused, and a refused record leaves the
// body as it was.
TEST(BodyRecord, CutOrOversizedRecordsAreRefusedAndChangeNothing)
{
    Body full = NumberedBody();
    full.joints = {{"Root", Matrix4()}};
    full.points = {vec3(1.f, 2.f, 3.f)};
    const std::vector<unsigned char> whole = Written(full);
    // Cuts run from 0 to one byte short of the whole, so they also fall inside counts, strings and
    // single floats.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Body read = NumberedBody();
        File file = StreamOver({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)});
        EXPECT_FALSE(read.Read(file.get(), 0));
        EXPECT_TRUE(SameBody(read, NumberedBody()));
    }

    RecordBytes huge;
    huge.String("x");
    // No joints, then a count of 4294967295 lengths with a single float behind it. Read must
    // refuse the count and leave the lengths empty.
    huge << quint32(0) << quint32(0xFFFFFFFFu) << 1.f;
    Body read;
    File file = StreamOver(huge.data);
    EXPECT_FALSE(read.Read(file.get(), 0));
    EXPECT_TRUE(read.lengths.empty());
}

TEST(BodySegmentRecord, CountsAreReadSeparatelyAndTheLayoutHolds)
{
    RecordBytes bytes;
    bytes.String("LeftArm");
    // Three vertices but two weights: equal counts would hide a reader that used one count for
    // both lists.
    bytes << quint32(3) << quint32(4) << quint32(9) << quint32(12);
    bytes << quint32(2) << 0.75f << 0.25f;
    bytes << qint32(5) << qint32(6) << quint32(7);

    RecordingMessageBoxService boxes;
    BodySegment segment;
    File file = StreamOver(bytes.data);
    ASSERT_TRUE(segment.Read(file.get()));
    EXPECT_EQ(segment.name, "LeftArm");
    EXPECT_EQ(segment.vertices, (std::vector<std::uint32_t>{4, 9, 12}));
    EXPECT_EQ(segment.weights, (std::vector<float>{0.75f, 0.25f}));
    EXPECT_EQ(segment.joint0, 5);
    EXPECT_EQ(segment.joint1, 6);
    EXPECT_EQ(segment.widthIndex, 7u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Written(segment), bytes.data);
}

// A negative index is reported but does not make Read fail: the value is kept, and joint 0 is
// reported before joint 1. Zero is a valid index and gives no message.
TEST(BodySegmentRecord, NegativeJointIndicesAreToldAndKept)
{
    const struct
    {
        qint32 joint0, joint1;
        std::vector<QString> messages;
    } cases[] = {
        {-1, -1, {"Joint Index 0 is less than zero.", "Joint Index 1 is less than zero."}},
        {-3, 2, {"Joint Index 0 is less than zero."}},
        {0, -1, {"Joint Index 1 is less than zero."}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.joint0 << ", " << c.joint1);
        RecordBytes bytes;
        bytes.String("Head");
        bytes << quint32(1) << quint32(2) << quint32(1) << 1.f << c.joint0 << c.joint1 << quint32(0);
        RecordingMessageBoxService boxes;
        BodySegment segment;
        File file = StreamOver(bytes.data);
        ASSERT_TRUE(segment.Read(file.get()));
        EXPECT_EQ(segment.joint0, c.joint0);
        EXPECT_EQ(segment.joint1, c.joint1);
        // Stops the test on a wrong count, since the loop below indexes the shown boxes by the
        // expected messages.
        ASSERT_EQ(boxes.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(boxes.shown[i].request.text, c.messages[i]);
    }
}

TEST(BodySegmentRecord, CutRecordsAreRefusedAndChangeNothing)
{
    BodySegment segment;
    segment.name = "Spine";
    segment.vertices = {1, 2};
    segment.weights = {0.5f, 1.f};
    segment.joint0 = 2;
    segment.joint1 = 3;
    segment.widthIndex = 4;
    const std::vector<unsigned char> whole = Written(segment);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        RecordingMessageBoxService boxes;
        BodySegment read;
        // A name that differs from the record's "Spine" shows whether a refused read has already
        // stored the name.
        read.name = "kept";
        File file = StreamOver({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)});
        EXPECT_FALSE(read.Read(file.get()));
        EXPECT_EQ(read.name, "kept");
        EXPECT_TRUE(read.vertices.empty());
        // Both joint indices in the record are positive, so a message at any cut would mean that a
        // value not fully read had been judged.
        EXPECT_TRUE(boxes.shown.empty());
    }
}
