// Records of old project streams: springs, the collision-thickness block and the solver's own state.
#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicSpring.h"
#include "engine/solver/InteractiveMesh.h"
#include "support/OldSolverState.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace Velira;

namespace OldStreamRecordsTestDetail {

// An in-memory stream holding the given bytes, rewound for reading.
std::FILE* StreamOf(const std::string& bytes)
{
    // The temporary file is opened in binary update mode, so ftell counts the same bytes the
    // string holds, and it vanishes when the caller closes it. Each caller owns the returned
    // stream.
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // An update stream needs a reposition between writing and reading; this one also puts the
    // first read at byte 0.
    std::rewind(file);
    return file;
}

template <class T>
void Put(std::string& bytes, T value)
{
    // Copies the value as it lies in memory, so the width on disk is sizeof(T). Callers name T
    // explicitly: a bare 3 or 1 would be deduced as int and turn a one-byte flag into four bytes.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

std::string RawSpring(int version)
{
    // The common part takes 33 bytes: three integers (12), three floats (12), the elastic flag (1)
    // and two floats (8). Each later addition is one byte, giving 34 from version 75 and 35 from
    // version 241.
    std::string bytes;
    Put<int32_t>(bytes, 3);
    Put<int32_t>(bytes, 4);
    Put<int32_t>(bytes, 9);
    Put<float>(bytes, 5.0f);
    Put<float>(bytes, 0.1f);
    Put<float>(bytes, 2.5f);
    Put<uint8_t>(bytes, 1);
    Put<float>(bytes, 7.0f);
    Put<float>(bytes, 0.5f);
    // Deliberately nonzero: from 75 to 240 the test expects elasticAlt to be false, so a reader
    // that took this byte for that flag would be caught.
    if (version > 74)
        Put<uint8_t>(bytes, 0xAB);
    if (version > 240)
        Put<uint8_t>(bytes, 1);
    return bytes;
}

} // namespace OldStreamRecordsTestDetail

using namespace OldStreamRecordsTestDetail;

TEST(OldSpringRecord, TextRecordsByVersion)
{
    struct Case
    {
        int version;
        const char* text;
        float restLength;
        bool elastic;
        // 1e7 and 0.8 are expected wherever the record brings no elastic values. In the rows for
        // 10 and 15 the three trailing zeros must not land here, or the stiffness would come out
        // as 0.
        float elasticStiffness;
        float elasticRatio;
    };
    const Case cases[] = {
        {10, "2 0 1 5 0.1 0.05 0 0 0\n", 50.0f, false, 1e7f, 0.8f}, // tip springs were in metres
        {10, "3 0 1 5 0.1 0.05 0 0 0\n", 0.05f, false, 1e7f, 0.8f}, // only tip springs are scaled
        {15, "2 0 1 5 0.1 0.05 0 0 0\n", 0.05f, false, 1e7f, 0.8f}, // metres ended with version 14
        {30, "0 1 2 5 0.1 3 ", 3.0f, false, 1e7f, 0.8f},            // no elastic values yet
        {40, "0 1 2 5 0.1 3 1 7 0.5 ", 3.0f, true, 7.0f, 0.5f},
    };
    for (const Case& c : cases) {
        std::FILE* file = StreamOf(c.text);
        DeforTarvicSpring spring;
        ASSERT_TRUE(spring.Read(file, c.version)) << c.version << " " << c.text;
        EXPECT_FLOAT_EQ(spring.restLength, c.restLength) << c.version << " " << c.text;
        EXPECT_EQ(spring.elastic, c.elastic) << c.version;
        EXPECT_FLOAT_EQ(spring.elasticStiffness, c.elasticStiffness) << c.version;
        EXPECT_FLOAT_EQ(spring.elasticRatio, c.elasticRatio) << c.version;
        // The fourth number of each row is 5, whatever the version, so a shift in the leading
        // fields shows up here.
        EXPECT_FLOAT_EQ(spring.stiffness, 5.0f);
        std::fclose(file);
    }
}

TEST(OldSpringRecord, RawRecordLengthAndFieldsByVersion)
{
    // The versions stand on both sides of each change of length: 74 and 75, then 240 and 241.
    for (const auto& [version, length] :
         std::vector<std::pair<int, long>>{{50, 33}, {74, 33}, {75, 34}, {240, 34}, {241, 35}}) {
        const std::string bytes = RawSpring(version);
        // Checks the helper first, so that a wrong record built here is not mistaken for a reader
        // that stops in the wrong place.
        ASSERT_EQ(static_cast<long>(bytes.size()), length);
        // With bytes after the record, reading too far succeeds instead of hitting the end of the
        // file, and the position check below can expose it.
        std::FILE* file = StreamOf(bytes + "tail");
        DeforTarvicSpring spring;
        ASSERT_TRUE(spring.Read(file, version)) << version;
        EXPECT_EQ(std::ftell(file), length) << "the next record must start right after this one";
        EXPECT_EQ(spring.type, SpringKind::Seam);
        EXPECT_EQ(spring.vertexA, 4u);
        EXPECT_EQ(spring.vertexB, 9u);
        EXPECT_FLOAT_EQ(spring.restLength, 2.5f);
        EXPECT_TRUE(spring.elastic);
        EXPECT_FLOAT_EQ(spring.elasticStiffness, 7.0f);
        EXPECT_EQ(spring.elasticAlt, version > 240);
        std::fclose(file);
    }
}

TEST(OldSpringRecord, TruncatedRecordFails)
{
    const std::string bytes = RawSpring(241);
    // Leaves 34 of 35 bytes, so only the final flag is missing. The same bytes are a complete
    // record for version 240; the failure must come from checking the last read of version 241.
    std::FILE* file = StreamOf(bytes.substr(0, bytes.size() - 1));
    DeforTarvicSpring spring;
    EXPECT_FALSE(spring.Read(file, 241));
    std::fclose(file);
}

TEST(OldCollisionBlock, ThicknessesFollowTheMeshOnlyInVersions23To25)
{
    // One triangle: 3 vertices, 3 edges, 1 triangle.
    const std::string mesh = "VertexCount: 3\n0 0 0 1 0 0 0 1 0 \nTriangleCount: 1\n0 1 2 \n";
    // Three vertex values, three edge values and one triangle value, all different, so that
    // mixed-up lists or a start one place off change the checked numbers.
    const std::string thicknesses = "InteractiveMesh\n1 2 3 \n4 5 6 \n7 \n/InteractiveMesh\n";
    for (int version : {22, 23, 25, 26}) {
        const bool hasBlock = version >= 23 && version <= 25;
        // For 22 and 26 the stream ends right after the mesh, so a reader that demanded the block
        // there would run out of input.
        std::FILE* file = StreamOf(mesh + (hasBlock ? thicknesses : std::string()));
        InteractiveMesh collision;
        ASSERT_TRUE(collision.ReadOldBlock(file, version, 1)) << version;
        ASSERT_EQ(collision.vertexCount, 3u);
        // The text gives no edge count; the three edges have to be derived from the triangle
        // before their thicknesses can be read.
        ASSERT_EQ(collision.edgeCount, 3u);
        EXPECT_FLOAT_EQ(collision.vertexThickness[2], hasBlock ? 3.0f : 1.5f) << version;
        EXPECT_FLOAT_EQ(collision.edgeThickness[0], hasBlock ? 4.0f : 1.5f) << version;
        EXPECT_FLOAT_EQ(collision.triangleThickness[0], hasBlock ? 7.0f : 1.5f) << version;
        std::fclose(file);
    }
}

TEST(OldCollisionBlock, MissingThicknessesFail)
{
    // The block stops after two of the three vertex values, in a version that must have it.
    std::FILE* file = StreamOf("VertexCount: 3\n0 0 0 1 0 0 0 1 0 \nTriangleCount: 1\n0 1 2 \nInteractiveMesh\n1 2 \n");
    InteractiveMesh collision;
    EXPECT_FALSE(collision.ReadOldBlock(file, 24, 1));
    std::fclose(file);
}

namespace OldStreamRecordsTestDetail {

// The text state of one triangle (0, 1, 2) in the form of the version: the mesh, its collision
// thicknesses where the version kept them, the vertex codes (the last one fixed), the vertex, edge
// and triangle records, one bending element and one spring.
std::string TextState(int version)
{
    std::string text = "VertexCount: 3\n0 0 0 1 0 0 0 1 0 \nTriangleCount: 1\n0 1 2 \n";
    if (version >= 23 && version <= 25)
        text += "InteractiveMesh\n1 2 3 \n4 5 6 \n7 \n/InteractiveMesh\n";
    // Twelve numbers for three vertices, four each: 1 leads the first two groups and 12 the last.
    text += "Constraint: 1 0 0 0 1 0 0 0 12 0 0 0 \n";
    text += version > 21 ? "DeforTarvicVertex: 0 0 0 0 0 0 \n" : "DeforTarvicVertex: 0 0 0 \n";
    if (version >= 22)
        text += "DeforTarvicEdge: 0 0 0 \n";
    text += "DeforTarvicTriangle: ";
    if (version < 20)
        text += "0.5 ";
    else if (version < 22)
        text += "0.5 0.0003 100000 100000 10000 ";
    else
        text += "0.5 0.0003 100000 100000 10000 0.0001 1 1 0.7 2 ";
    text += "1 0 0 1 ";
    // Version 23 has no numbers here at all. Up to 22 they are zeros, which cannot pass for the
    // triangle's three distinct edges, so a loader that kept them would fail the test.
    if (version <= 22)
        text += "0 0 0 ";
    else if (version >= 24)
        text += "7 8 9 ";
    text += "\nBendingWingCount: 1\n";
    // The third number is the rest fold of 0.25; version 19 lacks it and is expected to give 0.
    if (version >= 20)
        text += "0 0 0.25 ";
    text += "1 2 0 0 0 0 0 1 2 3 4 5 ";
    // Thirteen coefficients, of which the test reads the last, index 12: a wrong count or a
    // skipped value would also shift the flag that follows.
    for (int c = 0; c < 13; ++c)
        text += "100 ";
    text += "1 \nSpringCount: 1\nSeamSpringCount: 0\n";
    // The three spring forms are those of the spring record test: three trailing numbers before
    // version 20, none up to 34, and the elastic values from 35. The rest length is 2 in all of
    // them.
    text += version < 20 ? "0 0 1 5 0.1 2 0 0 0\n" : version < 35 ? "0 0 1 5 0.1 2 " : "0 0 1 5 0.1 2 1 7 0.5 ";
    return text + "\n";
}

} // namespace OldStreamRecordsTestDetail

TEST(OldSolverState, TextStatesByVersion)
{
    struct Case
    {
        int version;
        float restArea;
        float density;
        std::array<uint32_t, 3> edgeSprings; // from the collision edges up to version 23
        float coefficient;                   // scaled by 0.01 up to version 36
        float restFold;
    };
    // Neighbouring rows bracket the changes of form: 23 and 24 for the edge springs, 36 and 37 for
    // the scale, where 100 is read as 1 and then as 100.
    const Case cases[] = {
        {19, 0.5f, 3e-4f, {0, 1, 2}, 1.0f, 0.0f},    {21, 0.5f, 3e-4f, {0, 1, 2}, 1.0f, 0.25f},
        {23, 0.5f, 3e-4f, {0, 1, 2}, 1.0f, 0.25f},   {24, 0.5f, 3e-4f, {7, 8, 9}, 1.0f, 0.25f},
        {36, 0.5f, 3e-4f, {7, 8, 9}, 1.0f, 0.25f},   {37, 0.5f, 3e-4f, {7, 8, 9}, 100.0f, 0.25f},
        {49, 0.5f, 3e-4f, {7, 8, 9}, 100.0f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string text = TextState(c.version);
        std::FILE* file = StreamOf(text + "next");
        DeforTarvic solver;
        ASSERT_TRUE(solver.ReadSolverState(file, c.version, {}, DeforTarvicProperty(), 1));
        // The fifth, zeroed byte ends the string after four are read. Since the text closes with a
        // newline, getting "next" at once means the reader also consumed the white space after the
        // last record.
        char rest[5] = {};
        EXPECT_EQ(std::fread(rest, 1, 4, file), 4u);
        EXPECT_STREQ(rest, "next") << "the state ends where the stream goes on";
        ASSERT_EQ(solver.vertexCount, 3u);
        ASSERT_EQ(solver.state.constraintCodes.size(), 3u);
        EXPECT_EQ(solver.state.constraintCodes[0], ConstraintCode::Free) << "a contact is found again";
        EXPECT_EQ(solver.state.constraintCodes[2], ConstraintCode::Fixed);
        ASSERT_EQ(solver.elements.triangleRecords.size(), 1u);
        const DeforTarvicTriangle& triangle = solver.elements.triangleRecords[0];
        EXPECT_FLOAT_EQ(triangle.restArea, c.restArea);
        EXPECT_FLOAT_EQ(triangle.restFrame[3], 1.0f);
        // The text of version 19 carries no density, so there is nothing from the stream to
        // compare.
        if (c.version >= 20) {
            EXPECT_FLOAT_EQ(triangle.density, c.density);
        }
        const std::array<uint32_t, 3> edgeSprings = {triangle.edgeSprings[0], triangle.edgeSprings[1],
                                                     triangle.edgeSprings[2]};
        // From version 24 the springs are the stream's own 7, 8 and 9; older rows are compared
        // with the mesh's edges below instead.
        if (c.version != 23 && c.version > 22) {
            EXPECT_EQ(edgeSprings, c.edgeSprings);
        }
        if (c.version <= 23) {
            const std::array<uint32_t, 3> edges = {solver.triangleInfo[0].edges[0], solver.triangleInfo[0].edges[1],
                                                   solver.triangleInfo[0].edges[2]};
            EXPECT_EQ(edgeSprings, edges);
        }
        ASSERT_EQ(solver.elements.bendingWings.size(), 1u);
        EXPECT_FLOAT_EQ(solver.elements.bendingWings[0].coefficients[12], c.coefficient);
        EXPECT_FLOAT_EQ(solver.elements.bendingWings[0].restFold, c.restFold);
        EXPECT_EQ(solver.elements.bendingWings[0].tipSpring, 5u);
        EXPECT_TRUE(solver.elements.bendingWings[0].flipped);
        ASSERT_EQ(solver.elements.springs.size(), 1u);
        EXPECT_FLOAT_EQ(solver.elements.springs[0].restLength, 2.0f);
        std::fclose(file);
    }
}

TEST(OldSolverState, BinaryStatesReadTheirRecordsAndEndWhereTheStreamGoesOn)
{
    for (const int version : {50, 66, 67, 73, 150, 199}) {
        SCOPED_TRACE(version);
        const std::vector<unsigned char> state = VeliraTest::OldSolverStateOfSquare(unsigned(version));
        std::string bytes(state.begin(), state.end());
        std::FILE* file = StreamOf(bytes + "next");
        DeforTarvic solver;
        ASSERT_TRUE(solver.ReadSolverState(file, version, {}, DeforTarvicProperty(), 1));
        EXPECT_EQ(std::ftell(file), static_cast<long>(bytes.size()));
        EXPECT_EQ(solver.vertexCount, 4u);
        // Four sides and the diagonal shared by the two triangles.
        EXPECT_EQ(solver.edgeCount, 5u);
        ASSERT_EQ(solver.state.constraintCodes.size(), 4u);
        EXPECT_EQ(solver.state.constraintCodes[1], ConstraintCode::Free);
        EXPECT_EQ(solver.state.constraintCodes[3], ConstraintCode::Fixed);
        ASSERT_EQ(solver.elements.triangleRecords.size(), 2u);
        EXPECT_FLOAT_EQ(solver.elements.triangleRecords[1].restArea, 50.0f);
        EXPECT_FLOAT_EQ(solver.elements.triangleRecords[1].bucklingRatioWarp, 0.8f);
        EXPECT_EQ(solver.elements.triangleRecords[1].edgeSprings[2], 2u);
        ASSERT_EQ(solver.elements.bendingWings.size(), 1u);
        EXPECT_EQ(solver.elements.bendingWings[0].tipSpring, 5u);
        EXPECT_FLOAT_EQ(solver.elements.bendingWings[0].coefficients[0], 0.5f);
        EXPECT_TRUE(solver.elements.springs.empty());
        std::fclose(file);

        // Cut anywhere, the state is refused and the solver holds nothing of it.
        for (const std::size_t length : {std::size_t(3), bytes.size() / 2, bytes.size() - 1}) {
            // The cuts leave less than one four-byte value, half the state, and all but its last
            // byte. In the last case nearly everything has been read when the failure comes, yet
            // none of it may remain in the solver.
            std::FILE* cut = StreamOf(bytes.substr(0, length));
            DeforTarvic refused;
            EXPECT_FALSE(refused.ReadSolverState(cut, version, {}, DeforTarvicProperty(), 1)) << length;
            EXPECT_EQ(refused.vertexCount, 0u);
            EXPECT_TRUE(refused.elements.triangleRecords.empty());
            std::fclose(cut);
        }
    }
}

TEST(OldSolverState, CountsBeyondTheStreamAreRefusedBeforeAnythingIsMade)
{
    // A bending element count of four thousand million in a state of a few hundred bytes.
    std::vector<unsigned char> state = VeliraTest::OldSolverStateOfSquare(150);
    // Counted back from the end: the last four bytes, the 113 bytes of the single bending element,
    // then the count's own four. A change to the helper's layout behind the count must be followed
    // here.
    const std::size_t wingCount = state.size() - 4 - 113 - 4;
    // Four 0xff bytes make 4294967295 in either byte order. At 113 bytes an element that would be
    // some 485 GB, so the count has to be held against the bytes left in the stream before storage
    // is sized by it.
    for (int b = 0; b < 4; ++b)
        state[wingCount + std::size_t(b)] = 0xff;
    std::FILE* file = StreamOf(std::string(state.begin(), state.end()));
    DeforTarvic solver;
    EXPECT_FALSE(solver.ReadSolverState(file, 150, {}, DeforTarvicProperty(), 1));
    EXPECT_TRUE(solver.elements.bendingWings.empty());
    std::fclose(file);
}
