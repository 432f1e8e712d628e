// The vertex caches of a recorded garment animation: the Maya cache's description and chunked
// cache file, point cache 2 and MDD, and the points of the recorded garment with its overlays,
// which line up with the companion OBJ.
#include "engine/project/VertexCacheExport.h"
#include "engine/project/ObjExport.h"
#include "engine/project/VertexCacheImport.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "../scene/shape/ShapeTestSupport.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace Velira;
using namespace Velira::VertexCacheExport;

namespace vertex_cache_test {

// Writes vertex caches into temporary folders, reads them back as raw bytes and compares fixed
// offsets with values worked out by hand. The first tests hand made-up frames straight to the file
// writers, so a wrong offset or byte order shows without a garment. The later ones share a fixture
// that records a small sewn garment and runs the complete exports, with their companion files,
// results and failure messages. A file that cannot be opened comes back here as an empty array, so
// a size check placed before the offset reads turns a lost file into a plain failure.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts four bytes together by shifts, so the result does not depend on the byte order of the
// machine running the test. The bytes 00 00 17 70 read big-endian give 0x1770, which is 6000;
// little-endian the same number is stored as 70 17 00 00. The caller has to keep at + 4 within the
// array.
std::uint32_t Word(const QByteArray& bytes, int at, bool bigEndian)
{
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) {
        // The step through uint8_t matters where char is signed: a byte such as 0xF0 would
        // otherwise widen to 0xFFFFFFF0 and its upper bits would spoil the other three bytes.
        const auto byte = std::uint32_t(std::uint8_t(bytes.at(at + k)));
        value |= bigEndian ? byte << (24 - 8 * k) : byte << (8 * k);
    }
    return value;
}
// Reads the word unsigned and copies its bits, so negative numbers come out right without a
// narrowing conversion.
std::int32_t Int(const QByteArray& bytes, int at, bool bigEndian)
{
    const std::uint32_t bits = Word(bytes, at, bigEndian);
    std::int32_t value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}
// Copies the bits rather than converting the number: the word 0x3F800000 has to become 1.0, not
// 1065353216.
float Float(const QByteArray& bytes, int at, bool bigEndian)
{
    const std::uint32_t bits = Word(bytes, at, bigEndian);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}
// mid() clips at the end of the array, so a tag past the end gives a shorter array and a failed
// comparison, not a read out of bounds.
QByteArray Tag(const QByteArray& bytes, int at)
{
    return bytes.mid(at, 4);
}

// Frames whose point k of frame i is (i, k, -k) + 0.5, with a log of the progress reported.
struct SyntheticFrames
{
    // The frames keep a pointer to the times member, and both callbacks capture this. A copied or
    // moved object would still refer to the old one, so build it in place and keep it alive until
    // the writer returns.
    SyntheticFrames(std::vector<float> frameTimes, int first, int last, std::uint32_t n)
    {
        times = std::move(frameTimes);
        frames.times = &times;
        frames.first = first;
        frames.last = last;
        frames.pointCount = n;
        // Appends to the vector and leaves what is there, so emptying it between frames is the
        // writer's part. The index is logged first, which lets a test prove which frames were
        // asked for, in what order and how often.
        frames.points = [this](int i, std::vector<float>& points) {
            asked.push_back(i);
            for (std::uint32_t k = 0; k < frames.pointCount; ++k)
                points.insert(points.end(), {float(i) + 0.5f, float(k) + 0.5f, -float(k) - 0.5f});
        };
        frames.progress = [this](int percent) { progress.push_back(percent); };
    }
    // Declared before the frames that point to it, so it is also destroyed after them.
    std::vector<float> times;
    CacheFrames frames;
    std::vector<int> asked;
    std::vector<int> progress;
};

TEST(MayaCacheExportTime, TicksFollowTheFrameRateAndTheChannelKeepsLettersAndDigits)
{
    // A second has 6000 ticks at each of these rates, so the ticks of a frame are 6000 divided by
    // the rate.
    EXPECT_EQ(TicksPerFrame(30), 200);
    EXPECT_EQ(TicksPerFrame(24), 250);
    EXPECT_EQ(TicksPerFrame(60), 100);
    EXPECT_EQ(FrameTick(0.f, 30, 1.f), 0);
    // One second is the same tick at 30 and at 24 frames a second: 30 * 200 and 24 * 250 both give
    // 6000.
    EXPECT_EQ(FrameTick(1.f, 30, 1.f), 6000);
    EXPECT_EQ(FrameTick(1.f, 24, 1.f), 6000);
    // The frame number is rounded before it is turned into ticks; the time scale stretches time.
    EXPECT_EQ(FrameTick(0.051f, 30, 1.f), 400);
    // 0.5 s stretched by 2 is 1 s, that is 30 frames of 200 ticks.
    EXPECT_EQ(FrameTick(0.5f, 30, 2.f), 6000);
    EXPECT_EQ(ChannelName(QStringLiteral("Front Body-1")), QStringLiteral("FrontBody1Shape"));
    EXPECT_EQ(ChannelName(QStringLiteral("Skirt")), QStringLiteral("SkirtShape"));
    // Only ASCII letters and digits survive: the umlaut goes as well as the underscore, and the
    // suffix is added to what remains.
    EXPECT_EQ(ChannelName(QStringLiteral("Ärmel_2")), QStringLiteral("rmel2Shape"));
}

// Walks the whole chunk structure of the cache for three frames of two points. Sizes and numbers
// are big-endian, and the size stored in a chunk leaves out the chunk's own tag and size field.
TEST(MayaCacheExport, DescriptionAndChunkLayout)
{
    struct Case
    {
        const char* channel;
        int padded; // the channel name, its zero byte and the padding
    };
    // The two names differ in padding. "FrontBody1Shape" has 15 letters and fills 16 bytes with
    // its zero byte, while "SkirtShape" needs 11 bytes and is padded to 12, the next multiple of
    // four.
    for (const Case& c : {Case{"FrontBody1Shape", 16}, Case{"SkirtShape", 12}}) {
        SCOPED_TRACE(c.channel);
        QTemporaryDir folder;
        // At 30 frames a second these times are frames 0, 15 and 30, hence ticks 0, 3000 and 6000.
        // The rate in the description stays 200, the ticks of one frame, although the stored
        // frames lie 3000 apart.
        SyntheticFrames synthetic({0.f, 0.5f, 1.f}, 0, 2, 2);
        const QString cache = folder.filePath("coat.mc");
        const QString xml = folder.filePath("coat.xml");
        WriteMayaCacheFiles(cache, xml, QString::fromLatin1(c.channel), synthetic.frames);

        QFile description(xml);
        ASSERT_TRUE(description.open(QIODevice::ReadOnly));
        const QString channelLine =
            QStringLiteral("    <channel0 ChannelName=\"%1\" ChannelType=\"FloatVectorArray\" "
                           "ChannelInterpretation=\"positions\" SamplingType=\"Regular\" SamplingRate=\"200\" "
                           "StartTime=\"0\" EndTime=\"6000\"/>\n")
                .arg(QString::fromLatin1(c.channel));
        // Compares the complete text, so a change to the spacing, the order of elements or the
        // line ends fails here too.
        EXPECT_EQ(QString::fromUtf8(description.readAll()),
                  QStringLiteral("<?xml version=\"1.0\"?>\n<Autodesk_Cache_File>\n"
                                 "  <cacheType Type=\"OneFile\" Format=\"mcc\"/>\n"
                                 "  <time Range=\"0-6000\"/>\n"
                                 "  <cacheTimePerFrame TimePerFrame=\"200\"/>\n"
                                 "  <cacheVersion Version=\"2.0\"/>\n"
                                 "  <extra>Velira developers</extra>\n"
                                 "  <extra>Velira</extra>\n"
                                 "  <Channels>\n") +
                      channelLine + QStringLiteral("  </Channels>\n</Autodesk_Cache_File>\n"));

        const QByteArray b = Bytes(cache);
        // 48 bytes of file header, then for each frame 8 for the group's tag and size, 44 for the
        // fixed fields, the padded name and 24 for two points of three floats. That makes 324
        // bytes for the longer name and 312 for the shorter. It is asserted because the reads
        // below use offsets up to the last block.
        ASSERT_EQ(b.size(), 48 + 3 * (8 + 44 + c.padded + 24));
        EXPECT_EQ(Tag(b, 0), "FOR4");
        // The header group is 48 bytes long, less the 8 of its own tag and size.
        EXPECT_EQ(Int(b, 4, true), 40);
        EXPECT_EQ(Tag(b, 8), "CACH");
        EXPECT_EQ(Tag(b, 12), "VRSN");
        EXPECT_EQ(Int(b, 16, true), 4);
        // The length is given explicitly so that the zero byte ending the version text takes part
        // in the comparison.
        EXPECT_EQ(b.mid(20, 4), QByteArray("0.1\0", 4));
        EXPECT_EQ(Tag(b, 24), "STIM");
        EXPECT_EQ(Int(b, 32, true), 0);
        EXPECT_EQ(Tag(b, 36), "ETIM");
        EXPECT_EQ(Int(b, 44, true), 6000);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Start of the block of frame i. Everything after the name is shifted by l, the padded
            // length, so the offsets below carry it.
            const int g = 48 + i * (8 + 44 + c.padded + 24);
            const int l = c.padded;
            EXPECT_EQ(Tag(b, g), "FOR4");
            EXPECT_EQ(Int(b, g + 4, true), 44 + l + 24);
            EXPECT_EQ(Tag(b, g + 8), "MYCH");
            EXPECT_EQ(Tag(b, g + 12), "TIME");
            EXPECT_EQ(Int(b, g + 20, true), 3000 * i);
            EXPECT_EQ(Tag(b, g + 24), "CHNM");
            // The stored length counts the name and its zero byte but not the padding: 11 for
            // "SkirtShape", whose field takes 12 bytes. A reader has to round it up to find the
            // next tag.
            EXPECT_EQ(Int(b, g + 28, true), int(std::strlen(c.channel)) + 1);
            const QByteArray name = b.mid(g + 32, l);
            EXPECT_EQ(name, QByteArray(c.channel) + QByteArray(l - int(std::strlen(c.channel)), '\0'));
            EXPECT_EQ(Tag(b, g + 32 + l), "SIZE");
            // This field counts points, while the one after FVCA counts bytes: 2 points of 12
            // bytes are 24.
            EXPECT_EQ(Int(b, g + 40 + l, true), 2);
            EXPECT_EQ(Tag(b, g + 44 + l), "FVCA");
            EXPECT_EQ(Int(b, g + 48 + l, true), 24);
            // Point 1 of frame i.
            EXPECT_EQ(Float(b, g + 52 + l + 12, true), float(i) + 0.5f);
            EXPECT_EQ(Float(b, g + 52 + l + 16, true), 1.5f);
            EXPECT_EQ(Float(b, g + 52 + l + 20, true), -1.5f);
        }
        EXPECT_EQ(synthetic.asked, (std::vector<int>{0, 1, 2}));
        // 10 comes before the frames; the three frames then spread evenly from 20 to 100.
        EXPECT_EQ(synthetic.progress, (std::vector<int>{10, 20, 60, 100}));
    }
}

TEST(MayaCacheExport, OneFrameStaysAtTwentyPercentAndNoDescriptionMeansNoCache)
{
    QTemporaryDir folder;
    // The range takes only the second of the two times, so the file has one block, and its start
    // and end are both 0.5 s, tick 3000.
    SyntheticFrames one({0.f, 0.5f}, 1, 1, 1);
    WriteMayaCacheFiles(folder.filePath("a.mc"), folder.filePath("a.xml"), QStringLiteral("SkirtShape"), one.frames);
    const QByteArray b = Bytes(folder.filePath("a.mc"));
    ASSERT_EQ(b.size(), 48 + 8 + 44 + 12 + 12);
    EXPECT_EQ(Int(b, 32, true), 3000);
    EXPECT_EQ(Int(b, 44, true), 3000);
    // With a single frame there is no distance to spread the progress over, so it ends at 20 and
    // not at 100.
    EXPECT_EQ(one.progress, (std::vector<int>{10, 20}));

    // The folder "missing" does not exist, so the description cannot be created. The writer then
    // has to stop before it creates the cache or asks for a point; a cache without its description
    // would be left behind otherwise.
    SyntheticFrames blocked({0.f}, 0, 0, 1);
    WriteMayaCacheFiles(folder.filePath("b.mc"), folder.filePath("missing/b.xml"), QStringLiteral("SkirtShape"),
                        blocked.frames);
    EXPECT_FALSE(QFile::exists(folder.filePath("b.mc")));
    EXPECT_TRUE(blocked.asked.empty());
}

TEST(PointCache2Export, HeaderStartsAtTheRoundedFirstFrameAndPointsAreLittleEndian)
{
    QTemporaryDir folder;
    std::vector<float> times;
    for (int k = 0; k < 30; ++k)
        times.push_back(float(k) / 30.f);
    // Frames 10 to 19 of thirty: the range starts inside the recording, so a writer that counts
    // samples from 0 instead of from the first frame would be caught.
    SyntheticFrames synthetic(times, 10, 19, 3);
    synthetic.frames.timeScale = 4.f; // not applied to the start frame
    WritePointCache2File(folder.filePath("a.pc2"), synthetic.frames);
    const QByteArray b = Bytes(folder.filePath("a.pc2"));
    // A header of 32 bytes, then ten samples of three points at 12 bytes each.
    ASSERT_EQ(b.size(), 32 + 10 * 36);
    EXPECT_EQ(b.left(12), QByteArray("POINTCACHE2\0", 12));
    EXPECT_EQ(Int(b, 12, false), 1);
    EXPECT_EQ(Int(b, 16, false), 3);
    // The start is a frame number stored as a float: 10 / 30 s at 30 a second. With the time scale
    // of 4 applied it would be 40.
    EXPECT_EQ(Float(b, 20, false), 10.f);
    EXPECT_EQ(Float(b, 24, false), 1.f);
    EXPECT_EQ(Int(b, 28, false), 10);
    // Sample 4 is frame 14; its point 2.
    EXPECT_EQ(Float(b, 32 + 4 * 36 + 24, false), 14.5f);
    EXPECT_EQ(Float(b, 32 + 4 * 36 + 28, false), 2.5f);
    EXPECT_EQ(Float(b, 32 + 4 * 36 + 32, false), -2.5f);
}

// The header counts every point set the file holds, one per time: a reader that trusts the count
// ends on the last frame.
TEST(MddExport, TimesThenOnePointSetPerCountedFrameBigEndian)
{
    QTemporaryDir folder;
    // The range leaves out frame 0, so five of the six times are written and the first one is 0.1
    // s.
    SyntheticFrames synthetic({0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 1, 5, 2);
    synthetic.frames.timeScale = 2.f;
    ASSERT_TRUE(WriteMddFile(folder.filePath("a.mdd"), synthetic.frames, false));
    const QByteArray b = Bytes(folder.filePath("a.mdd"));
    const int frames = Int(b, 0, true);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Int(b, 4, true), 2);
    // The file is a count of frames, a count of points, one time a frame and then the point sets:
    // 8 + 20 + 120 bytes.
    ASSERT_EQ(b.size(), 8 + frames * 4 + frames * 24);
    // Unlike the start frame of point cache 2, the times here do take the time scale: 0.1 * 2
    // first and 0.5 * 2 last, the fifth float after the header.
    EXPECT_FLOAT_EQ(Float(b, 8, true), 0.2f);
    EXPECT_FLOAT_EQ(Float(b, 24, true), 1.0f);
    const int pointsAt = 8 + frames * 4;
    EXPECT_EQ(Float(b, pointsAt, true), 1.5f);
    // The first two sets must differ, since a repeated first set would be a rest frame, which was
    // not asked for.
    EXPECT_NE(b.mid(pointsAt, 24), b.mid(pointsAt + 24, 24));
    EXPECT_EQ(Float(b, pointsAt + (frames - 1) * 24, true), 5.5f);
    EXPECT_EQ(synthetic.asked, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The Maya and 3ds Max form leads with the first frame's points once more, a rest frame that its
// header neither counts nor gives a time; the standard form holds the frames alone. Both forms count
// the frames and give their times, each file ends after its point sets, the points are asked once a
// frame, and the program's reader of each form gives back the frames written at their times.
TEST(MddExport, TheMayaAndMaxFormLeadsWithAnUncountedRestFrameAndEachFormReadsBack)
{
    QTemporaryDir folder;
    const struct
    {
        const char* form;
        bool restFrame;
        // Point sets stored in the file, the rest frame included; the count in the header is 5 for
        // both forms.
        int sets;
    } forms[] = {{"standard", false, 5}, {"Maya and 3ds Max", true, 6}};
    std::vector<QByteArray> files;
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        SyntheticFrames synthetic({0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 1, 5, 2);
        ASSERT_TRUE(WriteMddFile(folder.filePath("a.mdd"), synthetic.frames, f.restFrame));
        const QByteArray b = Bytes(folder.filePath("a.mdd"));
        EXPECT_EQ(Int(b, 0, true), 5) << "the frames, without the rest frame";
        EXPECT_EQ(Int(b, 4, true), 2);
        ASSERT_EQ(b.size(), 8 + 5 * 4 + f.sets * 24);
        // The points follow five times in both forms. A sixth time for the rest frame would move
        // them by four bytes and break the reader.
        const int pointsAt = 8 + 5 * 4;
        for (int k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(Float(b, 8 + 4 * k, true), 0.1f * float(k + 1)) << "time " << k;
        EXPECT_EQ(Float(b, pointsAt, true), 1.5f);
        if (f.restFrame)
            EXPECT_EQ(b.mid(pointsAt, 24), b.mid(pointsAt + 24, 24)) << "the rest frame is the first frame";
        // With the rest frame the last frame is set 5 counted from 0, without it set 4.
        EXPECT_EQ(Float(b, pointsAt + (f.sets - 1) * 24, true), 5.5f) << "the last set is the last frame";
        EXPECT_EQ(synthetic.asked, (std::vector<int>{1, 2, 3, 4, 5}));

        const VertexCacheImport::MddFile back =
            VertexCacheImport::ReadMdd(b, 2, VertexCacheImport::PointMapping(), 1.f, f.restFrame, {});
        EXPECT_FALSE(back.cutShort);
        ASSERT_EQ(back.frames.size(), 5u);
        ASSERT_EQ(back.times.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_FLOAT_EQ(back.times[k], 0.1f * float(k + 1)) << k;
            EXPECT_EQ(back.frames[k], (std::vector<float>{float(k) + 1.5f, 0.5f, -0.5f, float(k) + 1.5f, 1.5f, -1.5f}))
                << k;
        }
        files.push_back(b);
    }
    // Guards against a rest frame switch that has no effect.
    EXPECT_NE(files[0], files[1]);
}

// Point 1 is (4, 5, 6) and its stored normal is (0, 2, 0). The lift is 0.1 times the normal as
// stored, so y becomes 5.2; a normal brought to unit length first would give 5.1.
TEST(OverlayCacheExportPoints, PlacedByTheMatrixAndLiftedAlongTheStoredNormal)
{
    const float positions[] = {1, 2, 3, 4, 5, 6};
    const float normals[] = {0, 0, 1, 0, 2, 0};
    const Matrix4 shift = Matrix4::Translation(vec3(10.f, 0.f, 0.f));
    struct Case
    {
        bool printOverlay;
        bool withNormals;
        bool placed;
        vec3 expected;
    };
    // In turn: no lift without the print overlay flag, the lift with it, no lift when there are no
    // normals, and a point already placed, which skips the matrix and keeps x at 4 but is still
    // lifted.
    const Case cases[] = {
        {false, true, false, {14, 5, 6}},
        {true, true, false, {14, 5.2f, 6}},
        {true, false, false, {14, 5, 6}},
        {true, true, true, {4, 5.2f, 6}},
    };
    for (const Case& c : cases) {
        const vec3 p =
            TransformOverlayPoint(positions, 1, c.withNormals ? normals : nullptr, c.printOverlay, shift, c.placed);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.printOverlay << c.withNormals << c.placed;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.printOverlay << c.withNormals << c.placed;
        EXPECT_FLOAT_EQ(p.z, c.expected.z) << c.printOverlay << c.withNormals << c.placed;
    }
}

// Two sewn 5 x 3 pieces in the thin display, a graphic on B under a node moved along x, and a
// recording of three frames in which the garment moves up by 10 a frame.
class RecordedGarment : public ::testing::Test
{
protected:
    // Builds the scene in dependent order: the pieces are sewn before the garment is built, the
    // shapes need the built garment, and the recording takes the garment last. The rest positions
    // are kept so that tests can work out the expected points.
    RecordedGarment()
    {
        using namespace ClothGarmentTest;
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true))).engaged = true;
        cloth = &garment.Build({}, false);
        cloth->clothNode = &clothNode;
        cloth->displayMode = 1;
        cloth->CreatePatternMatShape(*a);
        cloth->CreatePatternMatShape(*b);
        // The space and the hyphen are there on purpose: the Maya channel name must drop them.
        a->matShape->name = QStringLiteral("Front Body-1");

        ShapeTestSupport::AddPositionAndNormalSources(graphicShape, {0, 0, 0, 1, 0, 0, 1, 1, 0});
        graphicMatShape.shape = &graphicShape;
        graphicNode.SetLocalTransform(Matrix4::Translation(vec3(100.f, 0.f, 0.f)));
        // The world matrix is brought up to date by hand after the local one is set, as the
        // graphic's points are placed through this node.
        graphicNode.UpdateWorldTransform();
        graphicMatShape.parent = &graphicNode;
        graphic.matShape = &graphicMatShape;
        b->PrintTextures.push_back(&graphic);

        recording = std::make_unique<DeformableBodyAnimation>(QStringLiteral("Cloth"), cloth);
        // A copy taken before the loop below moves the pieces.
        rest = {a->positions3D, b->positions3D};
        for (int frame = 0; frame < 3; ++frame) {
            // Index 1 with a step of 3 touches the y coordinates only. The shifts add up because
            // the positions are not reset between frames: 0, then 10, then 20, so frame f lies 10
            // * f above the rest.
            for (Pattern* piece : {a, b})
                for (std::size_t k = 1; k < piece->positions3D.size(); k += 3)
                    piece->positions3D[k] += frame == 0 ? 0.f : 10.f;
            recording->RecordFrame(float(frame) / 30.f);
        }
        // Puts the garment back at rest, so an export that fails to apply the recorded frames
        // shows the wrong height.
        a->positions3D = rest[0];
        b->positions3D = rest[1];

        option.objects = {a->matShape, b->matShape};
        option.weldType = 2;
        option.scale = 0.1f;
        // The rate belongs to the main time line, which outlives the fixture, so it is set for
        // each test and not left to whatever ran before.
        AnimationController::GetMainTimeLine().frameRate = 30;
    }
    // The graphic is a member of the fixture and the piece holds only its address, so it is taken
    // off the list before the members are destroyed.
    ~RecordedGarment() override { b->PrintTextures.clear(); }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    Transformer3D clothNode;
    Transformer3D graphicNode;
    Shape graphicShape;
    MatShape graphicMatShape;
    FabricShape2D graphic{true};
    // The garment comes after the nodes and shapes it refers to, and the recording after the
    // garment. Members are destroyed in reverse order, so nothing goes while a later member still
    // points to it; keep this order.
    ClothGarmentTest::Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
    std::vector<std::vector<float>> rest;
    std::unique_ptr<DeformableBodyAnimation> recording;
    MeshExportOption option;
    QTemporaryDir folder;
};

TEST_F(RecordedGarment, TheCacheHoldsTheCompanionObjsVerticesThenTheGraphicForEveryFrame)
{
    ASSERT_EQ(ExportPointCache2(Path("coat.pc2"), *recording, 0, 2, option), Result::Written);
    // The welded garment writes the three seam vertices once: 27 "v" records, then the graphic's 3.
    QFile obj(Path("coat.obj"));
    ASSERT_TRUE(obj.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(obj.readAll());
    EXPECT_TRUE(text.contains("mtllib coat.mtl\n"));
    EXPECT_TRUE(QFile::exists(Path("coat.mtl")));
    // The space after the v keeps "vt" and "vn" records out of the count. Two pieces of 15
    // vertices less 3 shared ones make 27.
    const int records = int(text.count(QStringLiteral("\nv ")));
    EXPECT_EQ(records, 27);

    const QByteArray b = Bytes(Path("coat.pc2"));
    const int n = Int(b, 16, false);
    EXPECT_EQ(n, records + 3);
    ASSERT_EQ(b.size(), 32 + 3 * 12 * n);
    EXPECT_EQ(Int(b, 28, false), 3);
    // Frame 2: the garment's first vertex lies 20 higher, scaled; the graphic follows its node.
    const int frame2 = 32 + 2 * 12 * n;
    EXPECT_FLOAT_EQ(Float(b, frame2 + 0, false), 0.1f * rest[0][0]);
    EXPECT_FLOAT_EQ(Float(b, frame2 + 4, false), 0.1f * (rest[0][1] + 20.f));
    // The graphic takes the last three places, so n - 2 is its second vertex, (1, 0, 0). The node
    // moves it to x = 101, and the scale of 0.1 makes that 10.1.
    const int graphicAt = frame2 + 12 * (n - 2);
    EXPECT_FLOAT_EQ(Float(b, graphicAt, false), 10.1f);
    EXPECT_FLOAT_EQ(Float(b, graphicAt + 4, false), 0.f);
    // The companion OBJ shows the garment before any frame was applied.
    EXPECT_TRUE(text.contains(
        QStringLiteral("v %1 %2 ").arg(double(0.1f * rest[0][0]), 0, 'f', 6).arg(double(0.1f * rest[0][1]), 0, 'f', 6)))
        << text.left(300).toStdString();
}

TEST_F(RecordedGarment, MayaAndMddNameTheFirstShapeAndNegateZ)
{
    option.axisY = 2; // y from z, z from y
    option.axisZ = 1;
    // Frames 1 and 2 at 200 ticks each give the range 200-400: the ticks count from the start of
    // the recording, not from the first frame exported.
    ASSERT_EQ(ExportMayaCache(Path("coat.mc"), *recording, 1, 2, false, option), Result::Written);
    QFile xml(Path("coat.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString description = QString::fromUtf8(xml.readAll());
    EXPECT_TRUE(description.contains("ChannelName=\"FrontBody1Shape\""));
    EXPECT_TRUE(description.contains("<time Range=\"200-400\"/>"));
    const QByteArray mc = Bytes(Path("coat.mc"));
    // The same offsets as in the layout test, for the block at 48 with a name padded to 16 bytes.
    const int n = Int(mc, 48 + 40 + 16, true);
    const int firstPoint = 48 + 52 + 16;
    // Float 2 of the point is z, which the axis choice fills from the garment's y. Frame 1 lies 10
    // above the rest.
    EXPECT_FLOAT_EQ(Float(mc, firstPoint + 8, true), 0.1f * (rest[0][1] + 10.f));

    ASSERT_EQ(ExportMddCache(Path("coat.mdd"), *recording, 1, 2, false, option), Result::Written);
    const QByteArray mdd = Bytes(Path("coat.mdd"));
    EXPECT_EQ(Int(mdd, 0, true), 2);
    EXPECT_EQ(Int(mdd, 4, true), n);
    const int sets = 8 + 2 * 4;
    ASSERT_EQ(mdd.size(), sets + 2 * 12 * n);
    // The sign is the only difference from the Maya value above. It comes from this export and not
    // from the MDD writer, which stores z as it is handed over.
    EXPECT_FLOAT_EQ(Float(mdd, sets + 8, true), -0.1f * (rest[0][1] + 10.f));
    EXPECT_FLOAT_EQ(Float(mdd, sets + 12 * n + 8, true), -0.1f * (rest[0][1] + 20.f));
    // The graphic's last vertex (1, 1, 0) under its node: z (from y) negated.
    EXPECT_FLOAT_EQ(Float(mdd, sets + 2 * 12 * n - 4, true), -0.1f);
}

TEST_F(RecordedGarment, AnFbxCacheWritesNoObjAndARecordingOfAnotherGarmentNothing)
{
    option.fbxExport = 1;
    ASSERT_EQ(ExportMayaCache(Path("fbx.mc"), *recording, 0, 2, true, option), Result::Written);
    EXPECT_TRUE(QFile::exists(Path("fbx.mc")));
    EXPECT_FALSE(QFile::exists(Path("fbx.obj")));
    EXPECT_FALSE(QFile::exists(Path("fbx.mtl")));

    // Switched back so that a companion OBJ would be due again; its absence below then shows that
    // the mismatch is found before a file is written.
    option.fbxExport = 0;
    recording->vertexCount += 1;
    EXPECT_EQ(ExportMddCache(Path("other.mdd"), *recording, 0, 2, false, option), Result::GarmentMismatch);
    EXPECT_FALSE(QFile::exists(Path("other.mdd")));
    EXPECT_FALSE(QFile::exists(Path("other.obj")));

    // A fresh recording of the same garment with no frame in it. The shared one no longer fits the
    // garment, as its vertex count was just changed.
    DeformableBodyAnimation empty(QStringLiteral("Cloth"), cloth);
    EXPECT_EQ(ExportPointCache2(Path("empty.pc2"), empty, 0, 0, option), Result::NothingToExport);
    EXPECT_FALSE(QFile::exists(Path("empty.pc2")));
}

// Each cache export over the files of an earlier one, with the disk refusing one of its files (the
// cache, the Maya description, the companion OBJ or its MTL): the export fails and says which file
// and why, the files that stood there stay byte for byte, and no temporary file is left.
TEST_F(RecordedGarment, AFailedFileOfACacheExportKeepsTheOldFilesAndNamesTheCause)
{
    using Step = ReplacingFile::Fault::Step;
    const QStringList files = {"coat.mc", "coat.xml", "coat.pc2", "coat.mdd", "coat.obj", "coat.mtl"};
    // The three exports take different arguments, so this gives the table below one way to call
    // them. A suffix other than "mc" or "pc2" means MDD.
    const auto exportAs = [&](const QString& suffix, ExportOutcome& outcome) {
        if (suffix == "mc")
            return ExportMayaCache(Path("coat.mc"), *recording, 0, 2, false, option, &outcome);
        if (suffix == "pc2")
            return ExportPointCache2(Path("coat.pc2"), *recording, 0, 2, option, &outcome);
        return ExportMddCache(Path("coat.mdd"), *recording, 0, 2, false, option, &outcome);
    };
    struct Case
    {
        const char* cache;
        const char* refused;
        Step step;
    };
    const Case cases[] = {
        {"mc", "coat.mc", Step::Write},   {"mc", "coat.xml", Step::Replace}, {"pc2", "coat.pc2", Step::Close},
        {"mdd", "coat.mdd", Step::Write}, {"mdd", "coat.obj", Step::Write},  {"pc2", "coat.mtl", Step::Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cache) + " refusing " + c.refused);
        // Written anew for each case, since an earlier case may have replaced some of the six
        // files before its refused one was reached.
        for (const QString& name : files)
            ASSERT_TRUE(VeliraTest::WriteAll(Path(name.toLatin1().constData()), "earlier " + name.toLatin1()));
        // Holds only while this object lives, so the fault is gone before the next case writes its
        // starting files.
        const ReplacingFile::ScopedWriteFault fault({c.step, 16, ENOSPC, QString::fromLatin1(c.refused), 0});
        ExportOutcome outcome;
        EXPECT_EQ(exportAs(QString::fromLatin1(c.cache), outcome), Result::Failed);
        // Shows that the refused file was really reached, so the failure below is not due to
        // something else.
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_TRUE(outcome.failure.startsWith("Failed to export " + Path(c.refused) + ".\n"))
            << outcome.failure.toStdString();
        EXPECT_TRUE(outcome.failure.endsWith(": No space left on device")) << outcome.failure.toStdString();
        for (const QString& name : files) {
            const QString path = Path(name.toLatin1().constData());
            // An export has several files, and one finished before the failure may already be
            // replaced. Those are listed as written; the rest must still hold their earlier text.
            if (!outcome.written.contains(path)) {
                EXPECT_EQ(VeliraTest::ReadAll(path), "earlier " + name.toLatin1()) << name.toStdString();
            }
        }
        // Hidden files are counted too, so a leftover temporary file with a leading dot is also
        // found.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
    }
}

// A garment being simulated (the export dialog's "Thin" starts the simulation to show the thin
// display) is still moved to each recorded frame before the frame is written: every frame of the
// point cache and every file of the OBJ sequence holds the garment of its own frame.
TEST_F(RecordedGarment, AGarmentBeingSimulatedIsWrittenAtEachRecordedFrame)
{
    cloth->SetSimulating(true);
    ASSERT_TRUE(cloth->IsActive());
    ASSERT_EQ(ExportPointCache2(Path("coat.pc2"), *recording, 0, 2, option), Result::Written);
    const QByteArray b = Bytes(Path("coat.pc2"));
    const int n = Int(b, 16, false);
    ASSERT_EQ(b.size(), 32 + 3 * 12 * n);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const int at = 32 + frame * 12 * n;
        EXPECT_FLOAT_EQ(Float(b, at + 0, false), 0.1f * rest[0][0]);
        // The first vertex climbs by 0.1 * 10 = 1 a frame. If the simulation kept the garment from
        // being moved, all three frames would show the same height.
        EXPECT_FLOAT_EQ(Float(b, at + 4, false), 0.1f * (rest[0][1] + 10.f * float(frame)));
    }

    const ExportOutcome sequence = ObjExport::ExportObj(Path("seq.obj"), recording.get(), 0, 2, option, nullptr);
    ASSERT_FALSE(sequence.Failed()) << sequence.failure.toStdString();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        QFile obj(Path(ObjExport::SequenceFileName("seq.obj", frame).toLatin1().constData()));
        ASSERT_TRUE(obj.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(obj.readAll()).split(QLatin1Char('\n'));
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [](const QString& line) { return line.startsWith(QLatin1String("v ")); });
        ASSERT_NE(first, lines.end());
        // Compares text, so the expected numbers are multiplied as floats and printed with six
        // decimals, just as they stand in the file.
        EXPECT_EQ(first->toStdString(), QStringLiteral("v %1 %2 %3")
                                            .arg(double(0.1f * rest[0][0]), 0, 'f', 6)
                                            .arg(double(0.1f * (rest[0][1] + 10.f * float(frame))), 0, 'f', 6)
                                            .arg(double(0.1f * rest[0][2]), 0, 'f', 6)
                                            .toStdString());
    }
    // The export must not stop the simulation as a way of moving the garment.
    EXPECT_TRUE(cloth->IsActive()) << "the simulation goes on";
}

// A cache of no point moves nothing: with no shape and no graphic no file is written and the export
// says so.
TEST_F(RecordedGarment, ACacheOfNoPointWritesNothing)
{
    option.objects.clear();
    // Both lists have to be empty: the graphic adds points of its own, so clearing the shapes
    // alone would still leave three points to write.
    b->PrintTextures.clear();
    ExportOutcome outcome;
    EXPECT_EQ(ExportMddCache(Path("none.mdd"), *recording, 0, 2, false, option, &outcome), Result::NothingToExport);
    EXPECT_TRUE(outcome.nothingToExport);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace vertex_cache_test
