/*
 * Drives eight binary and text record readers from one input, which carries a reader number, a
 * version and the record bytes. Run opens the input as a stream, picks the reader by number and
 * then plays, resets or rewrites what was read, since damage from a bad record may show only in
 * later use. The records find their joint and camera by name in a small local scene. The seeds
 * pair writer output, or hand-made text, with the reader number and version that lead Run to the
 * matching reader.
 */
#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/Transformer3D.h"
#include "engine/solver/InteractiveMesh.h"

#include <cfloat>

using namespace Velira;

namespace VeliraFuzz {

namespace AnimationRecordsTarget {
namespace {

// 0 channel record of the animation file, 1 channel record of the motion file, 2 joint-motion
// record of the animation file, 3 joint-motion record of the motion file, 4 camera record, 5
// vertex-animation record, 6 the sizes of an avatar size file after its identification, 7 the
// attachment data of an accessory (text form for odd versions).
constexpr unsigned kReaders = 8;
const char* const kTarget = "animation_records";

// The scene the records name: a joint and a camera.
struct Scene
{
    // The map holds pointers to this object's own joint and camera, so a copied Scene would still
    // point into the one it was copied from. Channels that were read may refer to these nodes, so
    // the scene has to outlive them.
    Scene() : joint("Hips"), camera("Camera01") { nodes = {{joint.name, &joint}, {camera.name, &camera}}; }
    Transformer3D joint;
    Transformer3D camera;
    std::map<QString, Transformer3D*> nodes;
};

// An accepted channel is written and read back to the same bytes.
void CheckChannel(const TransformerAnimation& channel, const Scene& scene, bool motion)
{
    // The range from -FLT_MAX to FLT_MAX keeps keys from being cut off by time, whatever finite
    // times the input gave them.
    const auto write = [motion](const TransformerAnimation& c, std::FILE* out) {
        if (motion)
            c.WriteMotion(out, -FLT_MAX, FLT_MAX);
        else
            c.Write(out, -FLT_MAX, FLT_MAX);
    };
    CheckWrittenReadsBack(kTarget, channel, write, [&](TransformerAnimation& again, std::FILE* in) {
        const ChannelReadResult result = motion ? again.ReadMotion(in, 4, scene.nodes) : again.Read(in, 4, scene.nodes);
        return result != ChannelReadResult::Corrupt;
    });
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    RecordReaderInput input = OpenRecordInput(data, size, kReaders);
    if (!input.stream)
        return false;
    const int version = static_cast<int>(input.version);
    std::FILE* stream = input.stream.get();
    Scene scene;
    // The case numbers follow the list above kReaders, and the seeds repeat them as literals. A
    // new reader needs a new case, a higher kReaders and a seed of its own.
    switch (input.reader) {
    case 0:
    case 1: {
        TransformerAnimation channel;
        const bool motion = input.reader == 1;
        // Reader 0 takes the animation form and reader 1 the motion form. Only Corrupt ends the
        // run here; other results go on to playback and the round trip.
        const ChannelReadResult result =
            motion ? channel.ReadMotion(stream, version, scene.nodes) : channel.Read(stream, version, scene.nodes);
        if (result == ChannelReadResult::Corrupt)
            return false;
        // Playing what was read must be safe at any time.
        for (const float t : {-1.0f, 0.0f, 0.5f, 1e9f})
            channel.ApplyAtTime(t);
        channel.CommitTarget();
        CheckChannel(channel, scene, motion);
        return true;
    }
    case 2:
    case 3: {
        ArticulatedBodyAnimation motion(QStringLiteral("fuzz"));
        // The result is kept rather than tested at once: playback, reset and hold also run after a
        // refused record, so whatever a failed load leaves behind must still be usable.
        const bool accepted = input.reader == 2 ? motion.Load(stream, version, scene.nodes)
                                                : motion.ReadMotion(stream, version, scene.nodes);
        AnimationPass pass;
        motion.ApplyAtTime(0.5f, 0.0f, pass);
        motion.ResetTarget();
        motion.InsertHold(0.25f, 0.75f);
        return accepted;
    }
    case 4: {
        CameraAnimation camera;
        // As with the joint motion, a refused camera record is still played and reset before the
        // result is returned.
        const bool accepted = camera.Load(stream, version, scene.nodes);
        AnimationPass pass;
        camera.ApplyAtTime(0.5f, 0.0f, pass);
        camera.ResetTarget();
        return accepted;
    }
    case 6: {
        // A skin without joints judges the body space that was read.
        SkinController skin;
        AvatarRoot root;
        root.mainSkinController = &skin;
        const bool accepted = root.ReadAvatarSize(stream, version, false);
        // The skin is a local object that root does not own. Taking the pointer back before root
        // is destroyed keeps root's destructor from seeing it.
        root.mainSkinController = nullptr;
        return accepted;
    }
    case 7: {
        SkinController accessory;
        // The lowest version bit picks the form: version 0 gives false and the compact form,
        // version 1 gives true and the text form.
        return accessory.ReadAttachment(stream, (input.version & 1) != 0);
    }
    // Reader 5, the one number below kReaders that has no case of its own.
    default: {
        DeformableBodyAnimation vertices(QString{});
        const bool accepted = vertices.Load(stream, version, scene.nodes);
        if (accepted) {
            // Saving over the animation's own time span runs the writer on the data just read. The
            // bytes are dropped on purpose; the save itself is the test.
            const QByteArray written =
                Written([&](std::FILE* out) { vertices.Save(out, vertices.startTime, vertices.endTime); });
            (void)written;
        }
        return accepted;
    }
    }
}

// Builds a valid record for each reader, so that mutation starts from input that gets past the
// first checks. The three-key channel is reused below for the joint motion and the camera.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Scene scene;
    TransformerAnimation channel(&scene.joint);
    channel.keys = {KeyPose(0.0f, Matrix4::Translation(vec3(0, 900, 0))),
                    KeyPose(0.5f, Matrix4::Translation(vec3(10, 880, 5))),
                    KeyPose(1.0f, Matrix4::Translation(vec3(20, 900, 0)))};
    TransformerAnimation element;
    element.kind = TransformerAnimation::MatrixElement;
    element.component = TransformerAnimation::Element;
    element.elementRow = 1;
    element.elementColumn = 3;
    // The second key lies at 2.0, but the loop below writes only 0 to 1, so the range ends halfway
    // between the two keys. This channel also has no target node, unlike the first.
    element.keys = {KeyPose(0.0f, Matrix4::Translation(vec3(1, 0, 0))),
                    KeyPose(2.0f, Matrix4::Translation(vec3(3, 0, 0)))};
    for (const TransformerAnimation* c : {&channel, &element}) {
        seeds.push_back(RecordInput(0, 11, Written([c](std::FILE* s) { c->Write(s, 0.0f, 1.0f); })));
        seeds.push_back(RecordInput(1, 4, Written([c](std::FILE* s) { c->WriteMotion(s, 0.0f, 1.0f); })));
    }
    // The text form of the motion files up to version 3.
    const QByteArray text = QByteArrayLiteral("\"Hips\" 0 4 3 1 0 0 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"
                                              "|^^|KeyPoseCount: 2|^^|0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1|^^|"
                                              "1 1 0 0 5 0 1 0 0 0 0 1 0 0 0 0 1|^^|");
    // The same text serves two readers: alone it is a single channel for reader 1, and behind an
    // "Animation:" line it is a whole joint motion for reader 3.
    seeds.push_back(RecordInput(1, 2, text));
    seeds.push_back(RecordInput(3, 3, QByteArrayLiteral("Animation: 1 0 1|^^|") + text));

    auto motion = std::make_unique<ArticulatedBodyAnimation>(QStringLiteral("walk"));
    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    // A copy is handed over, because the keys of channel are needed again for the camera.
    channels.push_back(std::make_unique<TransformerAnimation>(channel));
    motion->AddTransformerAnimations(std::move(channels));
    seeds.push_back(RecordInput(2, 11, Written([&](std::FILE* s) { motion->Save(s, 0.0f, 1.0f); })));
    seeds.push_back(RecordInput(3, 4, Written([&](std::FILE* s) { motion->SaveMotion(s, 0.0f, 1.0f, true); })));

    auto cameraChannel = std::make_unique<TransformerAnimation>(&scene.camera);
    cameraChannel->keys = channel.keys;
    CameraAnimation camera(QStringLiteral("fly"), std::move(cameraChannel));
    // The save ends at 0.75, between the keys at 0.5 and 1.0, so the end of the range does not
    // fall on a key.
    seeds.push_back(RecordInput(4, 11, Written([&](std::FILE* s) { camera.Save(s, 0.0f, 0.75f); })));

    InteractiveMesh mesh;
    const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    mesh.Build(3, corners.data(), 1, indices.data(), 1);
    // Each frame holds three vertices of three floats, nine in all, matching the mesh's three
    // corners. The second frame moves the triangle by 1 in z.
    const float frame0[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float frame1[9] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
    const float* frames[2] = {frame0, frame1};
    const float times[2] = {0.0f, 0.5f};
    DeformableBodyAnimation vertices(QStringLiteral("Body"), &mesh, frames, times, 2, 3);
    seeds.push_back(RecordInput(5, DeformableBodyAnimation::kRecordVersion,
                                Written([&](std::FILE* s) { vertices.Save(s, 0.0f, 0.5f); })));

    // The sizes start after the version, the avatar name "NULL" and the two mesh counts.
    AvatarRoot root;
    root.ResizeBodySpace(2, 2);
    for (std::vector<Body>& row : root.bodySpace) {
        for (Body& sample : row) {
            // The sample vectors are sized from root's own definitions, so each sample has one
            // value per length and per width definition.
            sample.lengths.assign(root.lengthDefinitions.size(), 1000.0f);
            sample.widths.assign(root.widthDefinitions.size(), 500.0f);
        }
    }
    const QByteArray sizes = Written([&](std::FILE* s) { root.WriteAvatarSizeContent(s); });
    // Run's reader 6 starts after the identification, so the seed drops 4 bytes of version, 8 of
    // name and 8 of counts, 20 in all. If the writer's header changes, this offset must change
    // with it.
    seeds.push_back(RecordInput(6, 2, sizes.mid(4 + 8 + 8)));

    // Attachment data: the compact form; the text form names a skin of the program's avatar.
    const QByteArray compact = Written([](std::FILE* s) {
        // A count of 2 comes first, then for each entry a triangle index and three floats. The
        // fixed-width types set the layout: 4 + 2 * (4 + 12) = 36 bytes.
        BinaryRecord::Write(s, std::uint32_t{2});
        for (const std::int32_t triangle : {0, 7}) {
            BinaryRecord::Write(s, triangle);
            for (const float value : {0.25f, 0.5f, 12.0f})
                BinaryRecord::Write(s, value);
        }
    });
    // Version 0 is even, which sends these bytes to the compact branch in Run.
    seeds.push_back(RecordInput(7, 0, compact));
}

} // namespace
} // namespace AnimationRecordsTarget

const Target kAnimationRecords = {AnimationRecordsTarget::kTarget, AnimationRecordsTarget::Run,
                                  AnimationRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
