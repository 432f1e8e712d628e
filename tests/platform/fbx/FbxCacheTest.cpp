// Vertex caches of FBX files: the point cache 2 and Maya cache files, read and written, the cache
// object that opens, reads and converts them, and the deformer records that name them.
#include "platform/fbx/FbxCache.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/MayaCache.h"
#include "platform/fbx/PointCache2.h"

#include "support/FbxTestFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

using namespace Velira;

namespace FbxCacheTestDetail {

// Two points; sample s moves both by s along y.
PointCache2 TwoPointCache(std::uint32_t samples, float startFrame = 0.0f, float sampleRate = 1.0f)
{
    PointCache2 cache;
    cache.startFrame = startFrame;
    cache.sampleRate = sampleRate;
    cache.pointCount = 2;
    cache.sampleCount = samples;
    // Positions lie sample after sample and, within a sample, point after point, three floats
    // each: sample 2 begins at index 12 with 0, 2, 0 and goes on with 10, 2, 0.
    for (std::uint32_t s = 0; s < samples; ++s)
        for (const float x : {0.0f, 10.0f})
            cache.positions.insert(cache.positions.end(), {x, float(s), 0.0f});
    return cache;
}

// A channel of two points sampled every `every` ticks from `first` to `last`; sample at tick t
// has y = t / 100.
MayaCacheChannel Channel(const char* name, std::int32_t first, std::int32_t last, std::int32_t every = 200)
{
    MayaCacheChannel channel;
    channel.name = QString::fromLatin1(name);
    channel.samplingRate = every;
    // The last tick is included: 0 to 400 by 200 gives samples at 0, 200 and 400 with y of 0, 2
    // and 4. Such values are exact in float as well as in double, so the round trip below can
    // compare samples for equality.
    for (std::int32_t t = first; t <= last; t += every)
        channel.samples[t] = {0.0, t / 100.0, 0.0, 10.0, t / 100.0, 0.0};
    return channel;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, not only a file that won't open. The file closes when the
    // function returns, so the caller can read it back at once.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the four bytes, highest first, with which the Maya cache test overwrites lengths and
// counts in the binary data.
QByteArray BigInt(std::int32_t value)
{
    value = qToBigEndian(value);
    // The length is passed because the bytes may hold zeros, at which a plain C string would end.
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

} // namespace FbxCacheTestDetail

using namespace FbxCacheTestDetail;

TEST(PointCache2File, ReadsWhatItWrites)
{
    // The start frame and the rate differ from the helper's defaults, so a reader that ignored
    // either field would be noticed.
    const PointCache2 written = TwoPointCache(3, 5.0f, 0.5f);
    PointCache2 read;
    QString error;
    ASSERT_TRUE(ReadPointCache2(WritePointCache2(written), read, error)) << qPrintable(error);
    EXPECT_EQ(read.pointCount, 2u);
    EXPECT_EQ(read.sampleCount, 3u);
    EXPECT_FLOAT_EQ(read.startFrame, 5.0f);
    EXPECT_FLOAT_EQ(read.sampleRate, 0.5f);
    EXPECT_EQ(read.positions, written.positions);
    // Little-endian, after a 12-byte signature.
    EXPECT_TRUE(WritePointCache2(written).startsWith(QByteArray("POINTCACHE2\0\1\0\0\0", 16)));
}

// Each case breaks one thing in a file that is otherwise good, so a refusal can only come from
// that one check. A refusal without a message fails the test too.
TEST(PointCache2File, RefusesDamagedFilesWithAReason)
{
    const QByteArray good = WritePointCache2(TwoPointCache(2));
    // Overwrites four bytes at an offset in a fresh copy of the good file. The length stays the
    // same, so later fields keep their places. An integer 0 has the same bits as the float 0,
    // which is how the sample rate at offset 24 becomes zero.
    const auto patched = [&good](int at, std::int32_t value) {
        QByteArray bytes = good;
        value = qToLittleEndian(value);
        bytes.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&value), 4));
        return bytes;
    };
    // The sample count of 1 << 30 also tests the size arithmetic: with two points of 12 bytes
    // each, the product is 6 times 2^32, which wraps to exactly 0 in 32 bits and would then seem
    // to fit the file.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"another signature", QByteArray("POINTCACHE3").append(good.mid(11))},
        {"version 2", patched(12, 2)},
        {"negative point count", patched(16, -1)},
        {"zero sample rate", patched(24, 0)},
        {"more samples than bytes", patched(28, 1 << 30)},
        {"cut short", good.left(good.size() - 1)},
    };
    for (const auto& c : cases) {
        PointCache2 read;
        QString error;
        EXPECT_FALSE(ReadPointCache2(c.bytes, read, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(MayaCacheFiles, ReadWhatTheyWriteInBothChunkWidths)
{
    for (const bool wide : {false, true}) {
        MayaCache written;
        written.wideChunks = wide;
        // The ranges overlap only in part: ticks 200 and 400 carry both channels, tick 0 only the
        // skin and tick 600 only the cloth. A reader that expected every channel at every tick
        // would fail here.
        written.channels = {Channel("skin", 0, 400), Channel("cloth", 200, 600)};
        // One channel holds doubles and the other doesn't, so both value widths are read from the
        // same data.
        written.channels[1].doubles = true;
        MayaCache read;
        QString error;
        ASSERT_TRUE(ReadMayaCacheDescription(WriteMayaCacheDescription(written), read, error)) << qPrintable(error);
        EXPECT_EQ(read.wideChunks, wide);
        ASSERT_EQ(read.channels.size(), 2u);
        EXPECT_EQ(read.ChannelIndex(QStringLiteral("cloth")), 1);
        EXPECT_TRUE(read.channels[1].doubles);
        const QByteArray data = WriteMayaCacheData(written);
        EXPECT_TRUE(data.startsWith(wide ? "FOR8" : "FOR4"));
        // The samples go into the object that the description has already filled, which keeps the
        // channel order the loop below relies on.
        ASSERT_TRUE(ReadMayaCacheData(data, read, error)) << qPrintable(error);
        for (std::size_t c = 0; c < 2; ++c)
            EXPECT_EQ(read.channels[c].samples, written.channels[c].samples) << "wide " << wide << " channel " << c;
    }
}

TEST(MayaCacheFiles, RefuseDamagedDataWithAReason)
{
    MayaCache written;
    written.channels = {Channel("skin", 0, 200)};
    const QByteArray good = WriteMayaCacheData(written);
    // The first sample group: FOR4, size, MYCH, TIME chunk, CHNM chunk, then SIZE.
    const qsizetype sizeChunk = good.indexOf("SIZE");
    QByteArray bigSize = good;
    // The tag and the length after it take four bytes each, so the element count starts 8 bytes
    // into the chunk. The new count claims far more points than the two whose values follow.
    bigSize.replace(sizeChunk + 8, 4, BigInt(1 << 28));
    QByteArray pastEnd = good;
    // Bytes 4 to 7 hold the first group's length. The largest signed 32-bit number reaches past
    // the end, and adding any offset to it in 32 bits would overflow.
    pastEnd.replace(4, 4, BigInt(0x7fffffff));
    // The search for the second FOR4 starts at byte 4 to step over the first tag, so what is left
    // begins with a sample group and lacks the header group.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no chunks", QByteArray("XXXX")},          {"a group past the end", pastEnd},
        {"a size above the values", bigSize},       {"samples without a header", good.mid(good.indexOf("FOR4", 4))},
        {"cut short", good.left(good.size() - 10)},
    };
    for (const auto& c : cases) {
        MayaCache read;
        QString error;
        EXPECT_FALSE(ReadMayaCacheData(c.bytes, read, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    MayaCache read;
    QString error;
    // First a well-formed document with the wrong root element, then one that has the right root
    // but ends before its elements are closed.
    EXPECT_FALSE(ReadMayaCacheDescription("<other/>", read, error));
    EXPECT_FALSE(ReadMayaCacheDescription("<Autodesk_Cache_File><Channels>", read, error));
}

// Reads take the sample nearest the time within 1/48 s; a point cache counts frames 30 a second.
TEST(FbxCacheFiles, ReadTheSampleNearestTheTime)
{
    QTemporaryDir folder;
    const QString pc2 = folder.filePath(QStringLiteral("points.pc2"));
    // Four samples, two frames apart from frame 10, lie at frames 10, 12, 14 and 16. At 30 frames
    // a second the range therefore runs from 10/30 to 16/30 s.
    ASSERT_TRUE(Write(pc2, WritePointCache2(TwoPointCache(4, 10.0f, 2.0f))));
    FbxCache points;
    points.SetCacheFileFormat(FbxCache::eMaxPointCacheV2);
    // The absolute name leads nowhere, so opening succeeds only if the relative name is resolved
    // against baseFolder, which has to be set before the open.
    points.SetCacheFileName(QStringLiteral("points.pc2"), QStringLiteral("/nowhere/points.pc2"));
    points.baseFolder = folder.path();
    FbxStatus status;
    ASSERT_TRUE(points.OpenFileForRead(&status)) << qPrintable(status.GetErrorString());
    FbxTime start;
    FbxTime stop;
    ASSERT_TRUE(points.GetAnimationRange(0, start, stop));
    EXPECT_DOUBLE_EQ(start.GetSecondDouble(), 10.0 / 30);
    EXPECT_NEAR(stop.GetSecondDouble(), 16.0 / 30, 1e-9);
    double buffer[6];
    ASSERT_TRUE(points.Read(14u, buffer, 2));
    // Frame 14 is sample 2, hence y = 2. The buffer takes three doubles a point, so index 3 is the
    // second point's x.
    EXPECT_EQ(buffer[1], 2.0);
    EXPECT_EQ(buffer[3], 10.0);
    // Frame 13 is 1/30 s from both neighbours, which is more than the 1/48 s allowed.
    EXPECT_FALSE(points.Read(13u, buffer, 2)) << "a frame between two samples";
    EXPECT_FALSE(points.Read(18u, buffer, 2)) << "after the last sample";
    // The buffer has room for two points, so this refusal must come before a third is copied.
    EXPECT_FALSE(points.Read(14u, buffer, 3)) << "more points than the cache has";
    points.pointMap = {1, 0};
    ASSERT_TRUE(points.Read(14u, buffer, 2));
    EXPECT_EQ(buffer[0], 10.0) << "the mesh's point 0 is the cache's point 1";

    MayaCache maya;
    // The samples are 250 ticks apart and a second has 6000 ticks, which makes 24 samples a
    // second. The check below turns y back into seconds by dividing by 60, since y is the tick
    // over 100.
    maya.channels = {Channel("skin", 0, 1000, 250)};
    ASSERT_TRUE(Write(folder.filePath(QStringLiteral("skin.xml")), WriteMayaCacheDescription(maya)));
    // Only the description is named when the cache is opened; the data is found beside it under
    // the same base name.
    ASSERT_TRUE(Write(folder.filePath(QStringLiteral("skin.mc")), WriteMayaCacheData(maya)));
    FbxCache skin;
    skin.SetCacheFileFormat(FbxCache::eMayaCache);
    skin.SetCacheFileName(QString(), folder.filePath(QStringLiteral("skin.xml")));
    ASSERT_TRUE(skin.OpenFileForRead(&status)) << qPrintable(status.GetErrorString());
    ASSERT_EQ(skin.GetChannelIndex(QStringLiteral("skin")), 0);
    EXPECT_EQ(skin.GetChannelIndex(QStringLiteral("other")), -1);
    // Every 1/30 s finds a sample of a cache at 24 a second.
    for (int k = 0; k <= 5; ++k) {
        // For k = 2 the time is tick 400, and the nearest sample is at 500, 100 ticks away. The
        // limit of 1/48 s is 125 ticks, half the sample distance, so no time within the range
        // falls between samples.
        ASSERT_TRUE(skin.Read(0, FbxTime::FromSeconds(k / 30.0), buffer, 2)) << k;
        EXPECT_NEAR(buffer[1] / 60.0, k / 30.0, 1.0 / 48 + 1e-9) << k;
    }
    // This is 600 ticks before the first sample, well outside the limit.
    EXPECT_FALSE(skin.Read(0, FbxTime::FromSeconds(-0.1), buffer, 2));
}

// A conversion writes the other format into the folder it is given, leaves the source alone, and
// names the new file from then on; without a folder it fails with the reason.
TEST(FbxCacheFiles, ConvertIntoTheirFolderOnly)
{
    QTemporaryDir source;
    QTemporaryDir scratch;
    const QString pc2 = source.filePath(QStringLiteral("walk.pc2"));
    ASSERT_TRUE(Write(pc2, WritePointCache2(TwoPointCache(31))));
    FbxCache cache;
    cache.SetCacheFileFormat(FbxCache::eMaxPointCacheV2);
    cache.SetCacheFileName(QString(), pc2);
    cache.pointChannelName = QStringLiteral("BodyShape");
    FbxStatus status;
    // No conversion folder is set yet, so the call must fail rather than fall back on the source's
    // own folder.
    EXPECT_FALSE(cache.ConvertFromPC2ToMC(FbxCache::eMCOneFile, 30.0, FbxCache::eMCX, &status));
    EXPECT_FALSE(status.GetErrorString().isEmpty());

    cache.conversionFolder = scratch.path();
    ASSERT_TRUE(cache.ConvertFromPC2ToMC(FbxCache::eMCOneFile, 30.0, FbxCache::eMCX, &status))
        << qPrintable(status.GetErrorString());
    EXPECT_EQ(QDir(source.path()).entryList(QDir::Files), QStringList{QStringLiteral("walk.pc2")});
    EXPECT_EQ(cache.GetCacheFileFormat(), FbxCache::eMayaCache);
    // The conversion has changed the file and the format that the cache names, so it is opened
    // again before reading.
    ASSERT_TRUE(cache.OpenFileForRead(&status)) << qPrintable(status.GetErrorString());
    // The new Maya channel takes its name from pointChannelName.
    const int channel = cache.GetChannelIndex(QStringLiteral("BodyShape"));
    ASSERT_EQ(channel, 0);
    FbxTime start;
    FbxTime stop;
    ASSERT_TRUE(cache.GetAnimationRange(channel, start, stop));
    // The 31 samples at frames 0 to 30 span exactly one second; halfway, frame 15 has y = 15.
    EXPECT_NEAR(stop.GetSecondDouble(), 1.0, 1e-9);
    double buffer[6];
    ASSERT_TRUE(cache.Read(channel, FbxTime::FromSeconds(0.5), buffer, 2));
    EXPECT_FLOAT_EQ(float(buffer[1]), 15.0f);

    // And back, sampled at 30 a second.
    ASSERT_TRUE(cache.ConvertFromMCToPC2(30.0, 0, &status)) << qPrintable(status.GetErrorString());
    EXPECT_EQ(cache.GetCacheFileFormat(), FbxCache::eMaxPointCacheV2);
    ASSERT_TRUE(cache.OpenFileForRead(&status)) << qPrintable(status.GetErrorString());
    ASSERT_TRUE(cache.Read(30u, buffer, 2));
    EXPECT_FLOAT_EQ(float(buffer[1]), 30.0f);
    // Converting back produces the source's own format, so the source folder is checked again for
    // files that should have gone to the scratch folder.
    EXPECT_EQ(QDir(source.path()).entryList(QDir::Files), QStringList{QStringLiteral("walk.pc2")});
}

TEST(FbxCacheFiles, AMissingOrDamagedCacheDoesNotOpen)
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.pc2"));
    // Forty bytes keep the 32-byte header whole, but leave only 8 bytes of the three 24-byte
    // samples it announces.
    ASSERT_TRUE(Write(damaged, WritePointCache2(TwoPointCache(3)).left(40)));
    for (const QString& path : {folder.filePath(QStringLiteral("missing.pc2")), damaged}) {
        FbxCache cache;
        cache.SetCacheFileFormat(FbxCache::eMaxPointCacheV2);
        cache.SetCacheFileName(QString(), path);
        FbxStatus status;
        EXPECT_FALSE(cache.OpenFileForRead(&status)) << qPrintable(path);
        EXPECT_TRUE(status.GetErrorString().contains(QFileInfo(path).fileName()))
            << qPrintable(status.GetErrorString());
        // A failed open must not leave channels behind from a file it has read in part.
        EXPECT_EQ(cache.GetChannelCount(), 0);
    }
}

// The deformer and cache records of a file, with either spelling of the cache's file names; the
// type comes from the name when the file gives none.
TEST(FbxVertexCacheRecords, GiveTheMeshItsDeformerAndCache)
{
    QTemporaryDir folder;
    // The second case passes type 0 and names an .xml file, so its Maya format has to come from
    // the extension.
    const struct
    {
        const char* relativeKey;
        const char* absoluteKey;
        int type;
        const char* file;
        FbxCache::EFileFormat format;
        bool active;
    } cases[] = {
        {"CacheFile", "CacheFileAbsolutePath", 1, "walk.pc2", FbxCache::eMaxPointCacheV2, true},
        {"CacheFileName", "CacheAbsoluteFileName", 0, "walk.xml", FbxCache::eMayaCache, false},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("body.fbx"));
        ASSERT_TRUE(VeliraTest::WriteFbxWithTakes(path, {"Walk"}));
        ASSERT_TRUE(VeliraTest::AddVertexCacheRecords(
            path, QStringLiteral("BodyShape"), c.active,
            {{QString::fromLatin1(c.relativeKey), QStringLiteral("body_fpc/") + c.file},
             {QString::fromLatin1(c.absoluteKey), QStringLiteral("/elsewhere/") + c.file}},
            c.type));
        std::unique_ptr<FbxManager> manager = FbxManager::Create();
        std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
        FbxScene scene;
        ASSERT_TRUE(importer->Initialize(path, manager->GetIOPluginRegistry().DetectReaderFileFormat(path)));
        ASSERT_TRUE(importer->Import(scene)) << qPrintable(importer->GetStatus().GetErrorString());
        const FbxMesh* mesh = nullptr;
        // If several nodes had a mesh, the last one would be taken.
        for (const FbxNode* node : scene.Nodes())
            if (node->GetMesh() != nullptr)
                mesh = node->GetMesh();
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->GetDeformerCount(FbxMesh::eVertexCache), 1) << c.file;
        const FbxVertexCacheDeformer* deformer = mesh->GetVertexCacheDeformer(0);
        EXPECT_EQ(deformer->IsActive(), c.active);
        EXPECT_EQ(deformer->GetCacheChannel(), QStringLiteral("BodyShape"));
        const FbxCache* cache = deformer->GetCache();
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->GetCacheFileFormat(), c.format);
        QString relative;
        QString absolute;
        cache->GetCacheFileName(relative, absolute);
        EXPECT_EQ(relative, QStringLiteral("body_fpc/") + c.file);
        EXPECT_EQ(absolute, QStringLiteral("/elsewhere/") + c.file);
        // The relative cache name is meant from the FBX file's folder. The test writes no cache
        // file there, so importing the records must not depend on one being present.
        EXPECT_EQ(cache->baseFolder, QFileInfo(path).absolutePath());
        // The map has one entry for each control point, through which a read finds the cache point
        // for every point of the mesh.
        EXPECT_EQ(cache->pointMap.size(), std::size_t(mesh->GetControlPointsCount()));
    }
}
