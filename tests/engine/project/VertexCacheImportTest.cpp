// The readers of the vertex-cache imports: what they take from the files the vertex-cache export
// writes, the Maya description's range forms, the point mapping, and files that end early.
#include "engine/project/VertexCacheImport.h"
#include "engine/project/VertexCacheExport.h"
#include "support/MddRestFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;
using namespace Velira::VertexCacheImport;

namespace vertex_cache_import_test {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Description(const char* range, const char* perFrame)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<Autodesk_Cache_File>\n  <time Range=\"") + range +
           "\"/>\n  <cacheTimePerFrame TimePerFrame=\"" + perFrame + "\"/>\n</Autodesk_Cache_File>\n";
}

// Frames of three points; point k of frame i is (i, k, 10 + k).
struct ExportedFrames
{
    explicit ExportedFrames(int count, int rate = 30)
    {
        for (int i = 0; i < count; ++i)
            times.push_back(float(i) / float(rate));
        frames.times = &times;
        frames.first = 0;
        frames.last = count - 1;
        frames.frameRate = rate;
        frames.pointCount = 3;
        frames.points = [](int i, std::vector<float>& points) {
            for (int k = 0; k < 3; ++k)
                points.insert(points.end(), {float(i), float(k), 10.f + float(k)});
        };
    }
    std::vector<float> times;
    VertexCacheExport::CacheFrames frames;
};

} // namespace vertex_cache_import_test

using namespace vertex_cache_import_test;

// The range forms of the description, with the negative-range question answered YES or NO.
TEST(VertexCacheImport, MayaDescriptionRangeForms)
{
    struct Case
    {
        const char* range;
        const char* perFrame;
        bool answerYes;
        bool valid;
        bool asked;
        bool refused;
        int start;
        int end;
    };
    const Case cases[] = {
        {"0-5000", "250", true, true, false, false, 0, 5000},
        {"-1000-5000", "250", true, true, true, false, 0, 6000},
        {"-1000-5000", "250", false, false, true, true, 0, 6000},
        {"-5000--1000", "250", true, true, true, false, 0, 4000},
        {"-1000--5000", "250", true, false, false, false, 0, 0},
        {"abc-500", "250", true, true, false, false, 0, 500},
        {"abc-xyz", "250", true, false, false, false, 0, 0},
        {"1-2-3", "250", true, false, false, false, 0, 0},
        {"0-5000", "many", true, false, false, false, 0, 0},
        {"0-5000", "0", true, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " / " + c.perFrame);
        int asked = 0;
        const MayaCacheTimes times = ReadMayaCacheTimes(Description(c.range, c.perFrame), [&] {
            ++asked;
            return c.answerYes;
        });
        EXPECT_EQ(times.valid && !times.refused, c.valid);
        EXPECT_EQ(asked > 0, c.asked);
        EXPECT_EQ(times.refused, c.refused);
        if (c.valid) {
            EXPECT_EQ(times.start, c.start);
            EXPECT_EQ(times.end, c.end);
        }
    }
    // The documented example: 0-5000 at 250 ticks a frame is frames 0 to 20 at 24 a second.
    const MayaCacheTimes times = ReadMayaCacheTimes(Description("0-5000", "250"), {});
    EXPECT_EQ(times.StartFrame(), 0);
    EXPECT_EQ(times.EndFrame(), 20);
    EXPECT_EQ(times.FramesPerSecond(), 24);
    // Text that is no XML, and a description without its time per frame.
    EXPECT_FALSE(ReadMayaCacheTimes("not xml", {}).valid);
    EXPECT_FALSE(ReadMayaCacheTimes("<a><time Range=\"0-10\"/></a>", {}).valid);
}

TEST(VertexCacheImport, PointMappingChoosesNegatesAndScales)
{
    struct Case
    {
        int source[3];
        bool invert[3];
        bool negateZ;
        float expected[3];
    };
    const Case cases[] = {
        {{0, 1, 2}, {false, false, false}, false, {10, 20, 30}},
        {{0, 1, 2}, {false, false, false}, true, {10, 20, -30}},
        {{2, 1, 0}, {true, false, false}, false, {-30, 20, 10}},
        {{1, 1, 1}, {false, true, true}, true, {20, -20, 20}},
    };
    for (const Case& c : cases) {
        PointMapping mapping;
        mapping.scale = 10.f;
        std::copy(std::begin(c.source), std::end(c.source), mapping.source);
        std::copy(std::begin(c.invert), std::end(c.invert), mapping.invert);
        mapping.negateZ = c.negateZ;
        float point[3] = {1, 2, 3};
        mapping.Map(point, point, 1);
        for (int a = 0; a < 3; ++a)
            EXPECT_FLOAT_EQ(point[a], c.expected[a]) << "axis " << a;
    }
}

// What the export writes reads back frame for frame, with the Maya cache's times in ticks.
TEST(VertexCacheImport, ReadsWhatTheExportWrites)
{
    QTemporaryDir dir;
    ExportedFrames exported(4);
    const PointMapping same;

    VertexCacheExport::WriteMayaCacheFiles(dir.filePath("c.mc"), dir.filePath("c.xml"), QStringLiteral("clothShape"),
                                           exported.frames);
    const MayaCacheTimes times = ReadMayaCacheTimes(Bytes(dir.filePath("c.xml")), {});
    ASSERT_TRUE(times.valid);
    EXPECT_EQ(times.ticksPerFrame, 200);
    EXPECT_EQ(times.EndFrame() - times.StartFrame() + 1, 4);
    const MayaCacheBlocks blocks = ReadMayaCacheBlocks(Bytes(dir.filePath("c.mc")), 4, 3, same, {});
    ASSERT_EQ(blocks.points.size(), 4u);
    EXPECT_EQ(blocks.ticks, (std::vector<std::int32_t>{0, 200, 400, 600}));
    EXPECT_EQ(blocks.points[2], (std::vector<float>{2, 0, 10, 2, 1, 11, 2, 2, 12}));

    VertexCacheExport::WritePointCache2File(dir.filePath("c.pc2"), exported.frames);
    const PointCacheFile pc2 = ReadPointCache(Bytes(dir.filePath("c.pc2")), 3, same, {});
    EXPECT_EQ(pc2.sampleCount, 4);
    EXPECT_FLOAT_EQ(pc2.sampleRate, 1.f);
    ASSERT_EQ(pc2.samples.size(), 4u);
    EXPECT_EQ(pc2.samples[3], (std::vector<float>{3, 0, 10, 3, 1, 11, 3, 2, 12}));

    // MDD files hold the other handedness: the points the writer was handed come back with z negated.
    // A rest frame comes left out of the header's count (as the writer's Maya and 3ds Max form has
    // it) or counted by it with a time of its own (as some other tools write it).
    PointMapping mdd;
    mdd.negateZ = true;
    const struct
    {
        const char* form;
        bool rest;
        bool countIt;
        int counted;
    } forms[] = {{"without rest frame", false, false, 4},
                 {"with a rest frame the header leaves out", true, false, 4},
                 {"with a rest frame the header counts", true, true, 5}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const bool rest = form.rest;
        ASSERT_TRUE(VertexCacheExport::WriteMddFile(dir.filePath("c.mdd"), exported.frames, form.rest));
        if (form.countIt) {
            ASSERT_TRUE(VeliraTest::CountMddRestFrame(dir.filePath("c.mdd")));
        }
        const MddFile file = ReadMdd(Bytes(dir.filePath("c.mdd")), 3, mdd, 2.f, rest, {});
        EXPECT_EQ(file.frameCount, form.counted);
        EXPECT_FALSE(file.cutShort);
        ASSERT_EQ(file.frames.size(), 4u);
        ASSERT_EQ(file.times.size(), 4u);
        EXPECT_FLOAT_EQ(file.times[3], 2.f * 3.f / 30.f);
        EXPECT_EQ(file.frames[0], (std::vector<float>{0, 0, -10, 0, 1, -11, 0, 2, -12}));
    }
}

// Counts in a file are never trusted: a block whose points the file does not hold ends the read
// with the blocks before it, a point count other than the target's reads no points, and a Maya
// cache stops at the first block of another point count or after the range's blocks.
TEST(VertexCacheImport, FilesThatEndEarlyOrDoNotMatch)
{
    QTemporaryDir dir;
    ExportedFrames exported(5);
    const PointMapping same;
    VertexCacheExport::WriteMayaCacheFiles(dir.filePath("c.mc"), dir.filePath("c.xml"), QStringLiteral("s"),
                                           exported.frames);
    VertexCacheExport::WritePointCache2File(dir.filePath("c.pc2"), exported.frames);
    VertexCacheExport::WriteMddFile(dir.filePath("c.mdd"), exported.frames, false);
    ASSERT_TRUE(VeliraTest::AddMddRestFrame(dir.filePath("c.mdd")));
    const QByteArray maya = Bytes(dir.filePath("c.mc"));
    const QByteArray pc2 = Bytes(dir.filePath("c.pc2"));
    const QByteArray mdd = Bytes(dir.filePath("c.mdd"));

    EXPECT_EQ(ReadMayaCacheBlocks(maya.left(maya.size() - 1), 5, 3, same, {}).points.size(), 4u);
    EXPECT_EQ(ReadMayaCacheBlocks(maya, 2, 3, same, {}).points.size(), 2u);
    const MayaCacheBlocks other = ReadMayaCacheBlocks(maya, 5, 4, same, {});
    EXPECT_TRUE(other.points.empty());
    EXPECT_EQ(other.lastPointCount, 3u);
    EXPECT_FALSE(ReadMayaCacheBlocks(maya.left(40), 5, 3, same, {}).anyBlock);

    const PointCacheFile cutPc2 = ReadPointCache(pc2.left(pc2.size() - 4), 3, same, {});
    EXPECT_EQ(cutPc2.samples.size(), 4u);
    EXPECT_TRUE(cutPc2.cutShort);
    EXPECT_FALSE(ReadPointCache(pc2, 3, same, {}).cutShort);
    const PointCacheFile wrong = ReadPointCache(pc2, 2, same, {});
    EXPECT_EQ(wrong.pointCount, 3u);
    EXPECT_TRUE(wrong.samples.empty());
    EXPECT_EQ(ReadPointCache(pc2.left(20), 3, same, {}).pointCount, 0u);
    // No points a sample and a vast sample count: nothing is read, and the read ends.
    QByteArray empty = pc2.left(32);
    empty.replace(16, 4, QByteArray(4, '\0'));
    empty.replace(28, 4, QByteArray("\xff\xff\xff\x7f", 4));
    EXPECT_TRUE(ReadPointCache(empty, 0, same, {}).samples.empty());

    // Six frames stored (the rest frame first): cutting into the last drops it, the rest frame is
    // never kept.
    const MddFile cutMdd = ReadMdd(mdd.left(mdd.size() - 1), 3, same, 1.f, true, {});
    EXPECT_EQ(cutMdd.frames.size(), 4u);
    EXPECT_TRUE(cutMdd.cutShort);
    EXPECT_EQ(ReadMdd(mdd, 3, same, 1.f, false, {}).frames.size(), 5u);
    EXPECT_FALSE(ReadMdd(mdd, 3, same, 1.f, true, {}).cutShort);
    EXPECT_TRUE(ReadMdd(mdd, 2, same, 1.f, true, {}).frames.empty());
    // A header announcing far more frames than the file holds reads only what is there.
    QByteArray huge = mdd;
    huge[0] = char(0x7f);
    const MddFile big = ReadMdd(huge, 3, same, 1.f, false, {});
    EXPECT_TRUE(big.cutShort);
    EXPECT_LT(big.times.size(), std::size_t(mdd.size()));
    EXPECT_TRUE(big.frames.empty() || big.frames.size() * 36 <= std::size_t(mdd.size()));
}
