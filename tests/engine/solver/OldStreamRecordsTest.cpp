// Records of old project streams: springs and the collision-thickness block.
#include "engine/solver/DeforTarvicSpring.h"
#include "engine/solver/InteractiveMesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Velira;

namespace OldStreamRecordsTestDetail {

// An in-memory stream holding the given bytes, rewound for reading.
std::FILE* StreamOf(const std::string& bytes)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

template <class T>
void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

std::string RawSpring(int version)
{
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
        EXPECT_FLOAT_EQ(spring.stiffness, 5.0f);
        std::fclose(file);
    }
}

TEST(OldSpringRecord, RawRecordLengthAndFieldsByVersion)
{
    for (const auto& [version, length] :
         std::vector<std::pair<int, long>>{{50, 33}, {74, 33}, {75, 34}, {240, 34}, {241, 35}}) {
        const std::string bytes = RawSpring(version);
        ASSERT_EQ(static_cast<long>(bytes.size()), length);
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
    std::FILE* file = StreamOf(bytes.substr(0, bytes.size() - 1));
    DeforTarvicSpring spring;
    EXPECT_FALSE(spring.Read(file, 241));
    std::fclose(file);
}

TEST(OldCollisionBlock, ThicknessesFollowTheMeshOnlyInVersions23To25)
{
    // One triangle: 3 vertices, 3 edges, 1 triangle.
    const std::string mesh = "VertexCount: 3\n0 0 0 1 0 0 0 1 0 \nTriangleCount: 1\n0 1 2 \n";
    const std::string thicknesses = "InteractiveMesh\n1 2 3 \n4 5 6 \n7 \n/InteractiveMesh\n";
    for (int version : {22, 23, 25, 26}) {
        const bool hasBlock = version >= 23 && version <= 25;
        std::FILE* file = StreamOf(mesh + (hasBlock ? thicknesses : std::string()));
        InteractiveMesh collision;
        ASSERT_TRUE(collision.ReadOldBlock(file, version, 1)) << version;
        ASSERT_EQ(collision.vertexCount, 3u);
        ASSERT_EQ(collision.edgeCount, 3u);
        EXPECT_FLOAT_EQ(collision.vertexInfo[2].thickness, hasBlock ? 3.0f : 1.5f) << version;
        EXPECT_FLOAT_EQ(collision.edgeInfo[0].thickness, hasBlock ? 4.0f : 1.5f) << version;
        EXPECT_FLOAT_EQ(collision.triangleInfo[0].thickness, hasBlock ? 7.0f : 1.5f) << version;
        std::fclose(file);
    }
}

TEST(OldCollisionBlock, MissingThicknessesFail)
{
    std::FILE* file = StreamOf("VertexCount: 3\n0 0 0 1 0 0 0 1 0 \nTriangleCount: 1\n0 1 2 \nInteractiveMesh\n1 2 \n");
    InteractiveMesh collision;
    EXPECT_FALSE(collision.ReadOldBlock(file, 24, 1));
    std::fclose(file);
}
