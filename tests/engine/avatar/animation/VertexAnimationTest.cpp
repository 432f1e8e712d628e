/*
 * Checks animations that store a list of vertex positions per frame and blend them into a mesh.
 * The frames are kept in a file that belongs to the animation, and playback reads the frames
 * around a time from there and writes the result to the mesh positions. The mesh also holds the
 * match class and distance by which overlapping animations compete, until ResetTarget clears them.
 * Other tests save and load records of current and older versions, cut a recording and continue
 * it, and build animations from a point cache or a morph target.
 */
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/solver/InteractiveMesh.h"

#include "support/CurrentCloth.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cfloat>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Velira;

namespace vertex_animation_test {

// A triangle mesh whose vertex 0 the animations move.
struct VertexBody
{
    // The base shape has vertex 0 at the origin, so an x other than 0 after playing comes from an
    // animation.
    VertexBody()
    {
        const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const std::vector<uint32_t> indices = {0, 1, 2};
        mesh.Build(3, corners.data(), 1, indices.data(), 1);
    }
    // Frames with vertex 0 at x = value[k] at times[k].
    std::unique_ptr<DeformableBodyAnimation> Animation(const std::vector<float>& times,
                                                       const std::vector<float>& values)
    {
        // A frame is nine floats, x, y and z for three vertices. Vertices 1 and 2 repeat the base
        // shape and stay still.
        std::vector<std::vector<float>> frames;
        std::vector<const float*> pointers;
        for (const float x : values)
            frames.push_back({x, 0, 0, 1, 0, 0, 0, 1, 0});
        for (const std::vector<float>& frame : frames)
            pointers.push_back(frame.data());
        // The frames and pointers end with this function, so the constructor has to have taken
        // over the positions before it returns.
        return std::make_unique<DeformableBodyAnimation>("Body", &mesh, pointers.data(), times.data(),
                                                         static_cast<uint32_t>(times.size()), 3);
    }
    // The animations are given the address of this mesh, so the body has to outlive them. The
    // tests declare it first, which destroys it last.
    InteractiveMesh mesh;
};

// Each call uses a pass of its own, so when two animations are played one after the other, they
// can only meet through the state kept in the mesh.
void PlayVertices(DeformableBodyAnimation& animation, float t)
{
    AnimationPass pass;
    animation.ApplyAtTime(t, 0.0f, pass);
}

struct VertexStream
{
    VertexStream() : file(std::tmpfile()) {}
    ~VertexStream() { std::fclose(file); }
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;
    std::FILE* file;
};

} // namespace vertex_animation_test

using vertex_animation_test::PlayVertices;
using vertex_animation_test::VertexBody;
using vertex_animation_test::VertexStream;

TEST(VertexAnimation, FramesLiveInTheFrameFileAndBlendOnPlayback)
{
    VertexBody body;
    QString path;
    {
        auto animation = body.Animation({0.0f, 1.0f, 2.0f, 3.0f}, {0, 10, 30, 60});
        path = animation->GetFrameFilePath();
        ASSERT_TRUE(animation->HasFrameFile());
        EXPECT_TRUE(path.endsWith(QStringLiteral(".anm")));
        // Four frames of three vertices, with 12 bytes for the three floats of a vertex, make 144
        // bytes, so the file has no header or padding.
        EXPECT_EQ(QFile(path).size(), 4 * 3 * 12);
        EXPECT_TRUE(body.mesh.vertexAnimated);
        // The last frame is at 3, yet 99 counts as in range: outside its frames the animation
        // holds the nearest one instead of ending.
        EXPECT_TRUE(animation->IsTimeInRange(99.0f));

        // Forwards one interval at a time, then a jump back, then past the end.
        struct Step
        {
            float t, x;
        };
        // At 2.25 the blend is a quarter of the way from 30 to 60, which is 37.5. The jump back to
        // 0.25 needs frames 0 and 1 again after later ones were read, so frames kept from the last
        // step must not be reused blindly.
        const Step steps[] = {{0.5f, 5}, {1.5f, 20}, {2.25f, 37.5f}, {0.25f, 2.5f}, {7.0f, 60}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.t);
            AnimationPass pass;
            animation->ApplyAtTime(step.t, 0.0f, pass);
            EXPECT_TRUE(pass.frameApplied);
            EXPECT_NEAR(body.mesh.positions[0].x, step.x, 1e-4f);
            // Clears the match that the mesh remembers, so the next step is judged by itself and
            // not against this one.
            animation->ResetTarget();
        }
        // A body animation never records.
        animation->RecordFrame(10.0f);
        EXPECT_EQ(animation->frameTimes.size(), 4u);
    }
    // The frame file goes with the animation.
    EXPECT_FALSE(QFile::exists(path));
}

// Plays two animations on one mesh in a fixed order. At 6 the ends 2 and 4 are 4 and 2 away, so
// the second wins. At -1 the starts 0 and 1 are 1 and 2 away, so the first wins although the
// second is applied after it.
TEST(VertexAnimation, OverlappingAnimationsOfOneMeshKeepTheirPriority)
{
    struct Case
    {
        const char* name;
        float t;
        float expected;
    };
    // first: 0..2 at x = 1; second: 1..4 at x = 2
    const Case cases[] = {
        {"inside both: the one applied last", 1.5f, 2},
        {"past both ends: the nearer end", 6.0f, 2},
        {"before both starts: the nearer start", -1.0f, 1},
        {"inside one only", 3.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexBody body;
        auto first = body.Animation({0, 2}, {1, 1});
        auto second = body.Animation({1, 4}, {2, 2});
        PlayVertices(*first, c.t);
        PlayVertices(*second, c.t);
        EXPECT_FLOAT_EQ(body.mesh.positions[0].x, c.expected);
        // Resetting through the first animation is enough even where the second one won, because
        // the match is stored in the mesh they share.
        first->ResetTarget();
        EXPECT_EQ(body.mesh.animationMatchClass, 0);
        EXPECT_EQ(body.mesh.animationMatchDistance, FLT_MAX);
    }
}

TEST(VertexAnimation, RecordOfARangeRoundTrips)
{
    VertexBody body;
    auto animation = body.Animation({0.0f, 1.0f, 2.0f}, {0, 10, 30});
    struct Case
    {
        const char* name;
        float a, b;
        std::vector<float> times;
        std::vector<float> x;
    };
    // In the narrower range the bounds are blended from their neighbours: 0.5 gives 5, halfway
    // from 0 to 10, and 1.5 gives 20, halfway from 10 to 30. The inner frame at 1 is kept as it
    // is.
    const Case cases[] = {
        {"the whole range writes the frames unchanged", 0, 2, {0, 1, 2}, {0, 10, 30}},
        {"a narrower range adds blended boundary frames", 0.5f, 1.5f, {0.5f, 1, 1.5f}, {5, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexStream stream;
        animation->Save(stream.file, c.a, c.b);
        std::rewind(stream.file);
        DeformableBodyAnimation loaded("");
        ASSERT_TRUE(loaded.Load(stream.file, DeformableBodyAnimation::kRecordVersion, {}));
        EXPECT_EQ(std::fgetc(stream.file), EOF);
        EXPECT_EQ(loaded.name, "Body");
        EXPECT_EQ(loaded.kind, DeformableBodyAnimation::kBodyAnimation);
        EXPECT_EQ(loaded.vertexCount, 3u);
        EXPECT_EQ(loaded.frameTimes, c.times);
        EXPECT_FLOAT_EQ(loaded.startTime, c.times.front());
        for (size_t k = 0; k < c.x.size(); ++k) {
            std::vector<vec3> frame;
            ASSERT_TRUE(loaded.ReadFrame(static_cast<uint32_t>(k), frame));
            EXPECT_NEAR(frame[0].x, c.x[k], 1e-4f);
            // The last vertex is checked as well, since a wrong frame size or vertex order would
            // move it even if vertex 0 came out right.
            EXPECT_EQ(frame[2], vec3(0, 1, 0));
        }
        // No avatar has a skin of that name: the time line drops it.
        EXPECT_EQ(loaded.target, nullptr);
    }
}

TEST(VertexAnimation, OlderRecordsAreRead)
{
    // Version 7: no morph byte (the name says it), the positions after the times, no layout byte.
    VertexStream stream;
    WriteString(stream.file, QStringLiteral("Morph"));
    BinaryRecord::Write(stream.file, uint32_t{0});
    WriteString(stream.file, QStringLiteral("Body"));
    BinaryRecord::Write(stream.file, uint32_t{2});
    for (const float t : {0.0f, 0.5f})
        BinaryRecord::Write(stream.file, t);
    // One vertex per frame, so the six floats that follow are two frames of three. The second
    // frame has to read back as 4, 5, 6.
    BinaryRecord::Write(stream.file, uint32_t{1});
    for (const float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
        BinaryRecord::Write(stream.file, v);
    // Version 3: the interleaved frames.
    BinaryRecord::Write(stream.file, uint32_t{1});
    BinaryRecord::Write(stream.file, uint32_t{1});
    // Here the time stands directly before its own frame, while version 7 writes the times
    // together ahead of the positions.
    BinaryRecord::Write(stream.file, 0.25f);
    BinaryRecord::Write(stream.file, uint32_t{1});
    for (const float v : {7.0f, 8.0f, 9.0f})
        BinaryRecord::Write(stream.file, v);
    // Both records share the stream. The second load starts where the first one stopped, so it
    // also proves that the version 7 record was read to its exact end.
    std::rewind(stream.file);

    DeformableBodyAnimation morph("");
    ASSERT_TRUE(morph.Load(stream.file, 7, {}));
    EXPECT_TRUE(morph.morph);
    EXPECT_FALSE(morph.perPatternLayout);
    // The frames are half a second apart, but a morph reports a rate of 30 and does not derive it
    // from that spacing.
    EXPECT_EQ(morph.GetFrameRate(), 30u);
    std::vector<vec3> frame;
    ASSERT_TRUE(morph.ReadFrame(1, frame));
    EXPECT_EQ(frame[0], vec3(4, 5, 6));

    // Version 3 reads no name and no target name.
    DeformableBodyAnimation interleaved("Cloth");
    {
        // The second record is a recorded garment, so it is loaded while no garment is current.
        // The guard is confined to this block and covers the load alone.
        const VeliraTest::ScopedCurrentCloth none;
        ASSERT_TRUE(interleaved.Load(stream.file, 3, {}));
    }
    EXPECT_EQ(interleaved.kind, DeformableBodyAnimation::kRecordedCloth);
    EXPECT_EQ(interleaved.frameTimes, std::vector<float>{0.25f});
    ASSERT_TRUE(interleaved.ReadFrame(0, frame));
    EXPECT_EQ(frame[0], vec3(7, 8, 9));
}

TEST(VertexAnimation, RecordedGarmentOfAnotherSizeIsRefused)
{
    VertexBody garment;
    DeformableBodyAnimation recording("Cloth", &garment.mesh);
    // Two recorded frames take the three vertices of the garment, a count that the empty garment
    // below does not have.
    for (const float t : {0.0f, 0.1f})
        recording.RecordFrame(t);
    VertexStream stream;
    recording.Save(stream.file, 0.0f, 0.1f);
    std::rewind(stream.file);

    ClothController emptyGarment;
    // This has to exist before the load so that it receives the message, which the test then
    // compares.
    VeliraTest::RecordingMessageBoxService boxes;
    DeformableBodyAnimation loaded("");
    {
        const VeliraTest::ScopedCurrentCloth current(&emptyGarment);
        EXPECT_FALSE(loaded.Load(stream.file, DeformableBodyAnimation::kRecordVersion, {}));
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to load Animation file. The garment has different vertex counts."));
    // A refused record must not stay attached to the garment, whose vertex array does not fit the
    // frames.
    EXPECT_EQ(loaded.target, nullptr);
}

// A recording that gives up its frames from a time (another recording of the garment takes their
// place) and then records on: the new frame is the one read back and played at its time, not the
// dropped frame whose bytes the file kept.
TEST(VertexAnimation, ARecordingCutAtATimeReadsBackTheFrameRecordedAfterTheCut)
{
    VertexBody garment;
    DeformableBodyAnimation recording("Cloth", &garment.mesh);
    ASSERT_TRUE(recording.HasFrameFile());
    for (int k = 0; k < 4; ++k) {
        // The frames get x = 0, 10, 20 and 30, so a value read back later tells which recording
        // step it came from.
        garment.mesh.positions[0].x = 10.f * float(k);
        recording.RecordFrame(0.1f * float(k));
    }
    // The cut includes its own time: the frame at 0.2 goes together with the one at 0.3, and the
    // end moves back to 0.1.
    recording.DropFramesFrom(0.2f);
    EXPECT_EQ(recording.frameTimes, (std::vector<float>{0.f, 0.1f}));
    EXPECT_FLOAT_EQ(recording.endTime, 0.1f);

    garment.mesh.positions[0].x = 99.f;
    // The new frame gets index 2, which belonged to the dropped frame with x = 20. Reading 20 here
    // would mean that the frame list and the positions in the file no longer agree.
    recording.RecordFrame(0.25f);
    ASSERT_EQ(recording.frameTimes.size(), 3u);
    std::vector<vec3> frame;
    ASSERT_TRUE(recording.ReadFrame(2, frame));
    EXPECT_EQ(frame[0].x, 99.f) << "the frame recorded after the cut";
    ASSERT_TRUE(recording.ReadFrame(1, frame));
    EXPECT_EQ(frame[0].x, 10.f) << "the frames before it stay";
    // The mesh still holds 99 from the recording, so it is set to 0 first; otherwise the last
    // check would pass without any playback.
    garment.mesh.positions[0].x = 0.f;
    PlayVertices(recording, 0.25f);
    EXPECT_NEAR(garment.mesh.positions[0].x, 99.f, 1e-4f);
}

TEST(VertexAnimation, CorruptedRecordsFailCleanly)
{
    VertexBody body;
    auto animation = body.Animation({0.0f, 1.0f}, {0, 10});
    VertexStream stream;
    animation->Save(stream.file, 0.0f, 1.0f);
    // Saving leaves the position at the end of the record, so it equals the record's length.
    const long size = std::ftell(stream.file);
    // Every cut of the record fails without reading past it.
    for (long cut = 1; cut < size; cut += 7) {
        // The cuts fall at 1, 8, 15 and so on. A step of 7 shares no factor with 4, so the cuts
        // reach different offsets within four-byte values, not just the borders between them.
        SCOPED_TRACE(cut);
        std::vector<char> bytes(static_cast<size_t>(cut));
        // C requires repositioning a stream between writing and reading, and every round has to
        // start again at the first byte.
        std::rewind(stream.file);
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), stream.file), bytes.size());
        VertexStream shortened;
        std::fwrite(bytes.data(), 1, bytes.size(), shortened.file);
        std::rewind(shortened.file);
        DeformableBodyAnimation loaded("");
        EXPECT_FALSE(loaded.Load(shortened.file, DeformableBodyAnimation::kRecordVersion, {}));
    }
}

TEST(VertexAnimation, PointCacheFramesAreSpacedByTheirStep)
{
    VertexBody body;
    const uint32_t count = 3;
    float** frames = new float*[count];
    // The cache takes over these arrays and sets their entries to null, so they are allocated one
    // by one and the test deletes just the outer array.
    for (uint32_t k = 0; k < count; ++k)
        frames[k] = new float[9]{static_cast<float>(k), 0, 0, 1, 0, 0, 0, 1, 0};
    // The times start at 0.5 and advance by 0.25, giving 0.5, 0.75 and 1. The frame rate is the
    // inverse of the step, 1 / 0.25 = 4.
    DeformableBodyAnimation cache("Cache", &body.mesh, frames, 0.5f, count, 3, 0.25f);
    for (uint32_t k = 0; k < count; ++k)
        EXPECT_EQ(frames[k], nullptr);
    delete[] frames;
    EXPECT_EQ(cache.frameTimes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(cache.startTime, 0.5f);
    EXPECT_FLOAT_EQ(cache.endTime, 1.0f);
    EXPECT_EQ(cache.GetFrameRate(), 4u);
    // This is halfway between the frames at 0.75 and 1, which have x = 1 and x = 2.
    PlayVertices(cache, 0.875f);
    EXPECT_NEAR(body.mesh.positions[0].x, 1.5f, 1e-5f);
}

// The start frame is the shape the mesh has when the morph is built. Halfway through the 2 seconds
// vertex 0 has gone from 0 to 5 in x and vertex 2 from 0 to 10 in z, so vertices move
// independently.
TEST(VertexAnimation, MorphRunsFromTheCurrentShapeToTheTarget)
{
    VertexBody body;
    const float target[9] = {10, 0, 0, 1, 0, 0, 0, 1, 20};
    DeformableBodyAnimation morph("Morph", &body.mesh, target, 2.0f);
    EXPECT_TRUE(morph.morph);
    EXPECT_EQ(morph.kind, DeformableBodyAnimation::kBodyAnimation);
    EXPECT_EQ(morph.GetFrameRate(), 30u);
    EXPECT_FLOAT_EQ(morph.endTime, 2.0f);
    PlayVertices(morph, 1.0f);
    EXPECT_NEAR(body.mesh.positions[0].x, 5.0f, 1e-5f);
    EXPECT_NEAR(body.mesh.positions[2].z, 10.0f, 1e-5f);
}
