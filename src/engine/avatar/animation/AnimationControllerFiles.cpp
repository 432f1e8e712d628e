// The time-line file and the time-line block of the motion file.
#include "engine/avatar/animation/AnimationController.h"

#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/StreamText.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/TemporaryFolders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <memory>
#include <utility>
#include <vector>

namespace Velira {

namespace AnimationControllerFilesDetail {

// Written at the head of each time-line file. ReadTimeLine refuses a larger number and hands a
// smaller one to each animation's Load, so a change of layout needs a higher value here and a
// version test on the reading side.
constexpr quint32 kTimeLineVersion = 11;
// The motion file's block is binary from this motion file version on.
constexpr int kBinaryMotionVersion = 4;
// The class codes of the records.
constexpr qint32 kJointMotion = 0;
// These numbers are stored in files and read back by the switch in ReadTimeLine, so an existing
// number has to keep its class.
constexpr qint32 kVertexAnimation = 1;
constexpr qint32 kCameraMotion = 2;

// Lets a unique_ptr own a C stream. unique_ptr skips its deleter for a null pointer, so fclose is
// not reached when opening failed.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// The context given here must equal the one in the callers' QT_TRANSLATE_NOOP marks; under another
// context the lookup would miss and return the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("AnimationController", text);
}

// Joint motion is the fallback: whatever fails both casts, a null pointer included, gets code 0. A
// new animation class needs its own test here and its own case in ReadTimeLine, or it would be
// stored as a joint motion.
qint32 ClassCode(const Animation* animation)
{
    if (dynamic_cast<const DeformableBodyAnimation*>(animation) != nullptr)
        return kVertexAnimation;
    if (dynamic_cast<const CameraAnimation*>(animation) != nullptr)
        return kCameraMotion;
    return kJointMotion;
}

} // namespace AnimationControllerFilesDetail

namespace {

// Touching counts as overlapping, with the tolerance widening both ends. With a range of 2 to 5,
// an instance running from 5 to 8 is included, because 5 is not below 5 minus the tolerance.
bool Overlaps(const AnimationController& timeLine, uint32_t index)
{
    return timeLine.GetInstanceEndTime(index) + kAnimationTimeTolerance >= timeLine.rangeStart &&
           timeLine.rangeEnd >= timeLine.GetInstanceBeginTime(index) - kAnimationTimeTolerance;
}

} // namespace

void AnimationController::SaveTimeLine(const QString& path, bool whole)
{
    // A save that fails keeps the file that stood at path.
    QString cause;
    if (!FileInfoHeader::WriteContentStream(
            path, FileKindNumber::ANM, [&](FILE* stream) { WriteTimeLine(stream, whole); }, &cause)) {
        ShowSaveFailure(path, cause);
        return;
    }
    // Reached after a successful write, so a failed save leaves the current motion file record as
    // it was.
    CurrentFileRecords::Instance().motion.SetFile(path);
}

void AnimationController::WriteTimeLine(std::FILE* stream, bool whole)
{
    namespace D = AnimationControllerFilesDetail;
    BinaryRecord::Write(stream, D::kTimeLineVersion);
    BinaryRecord::Write(stream, rangeStart);
    BinaryRecord::Write(stream, rangeEnd);
    BinaryRecord::Write(stream, currentTime);
    // One byte here, while WriteMotion stores the same flag in four; each reader depends on its
    // own width.
    BinaryRecord::Write(stream, static_cast<quint8>(loop ? 1 : 0));
    BinaryRecord::Write(stream, frameRate);
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Save Animation")), 5);
    const auto count = static_cast<uint32_t>(instances.size());
    // The count precedes the records in the file, so a first pass has to find it. Both passes must
    // use the same test, or the reader would expect a different number of records than follow.
    quint32 saved = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (whole || Overlaps(*this, i))
            ++saved;
    }
    BinaryRecord::Write(stream, saved);
    for (uint32_t i = 0; i < count; ++i) {
        const AnimationInstance& instance = instances[i];
        if (!whole && !Overlaps(*this, i))
            continue;
        BinaryRecord::Write(stream, instance.startTime);
        BinaryRecord::Write(stream, D::ClassCode(instance.animation));
        // ReadTimeLine expects this byte from version 3 on and ignores its value.
        BinaryRecord::Write(stream, quint8(0));
        if (instance.animation != nullptr) {
            // Save takes times relative to the instance. With a range of 10 to 20 and an instance
            // placed at 4, the cut runs from 6 to 16. The start time written above is not shifted,
            // unlike in WriteMotion.
            if (whole)
                instance.animation->Save(stream, instance.animation->startTime, instance.animation->endTime);
            else
                instance.animation->Save(stream, rangeStart - instance.startTime, rangeEnd - instance.startTime);
        }
        VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Save Animation")),
                                       static_cast<int>(float(i) / float(count) * 90.0f + 5.0f));
    }
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Complete")), 100);
}

bool AnimationController::LoadTimeLine(const QString& path, const std::map<QString, Transformer3D*>& nodeMap)
{
    namespace D = AnimationControllerFilesDetail;
    // Three outcomes follow: a valid container supplies its content stream, a damaged one leaves
    // the stream null and ends in the message, and a file that is no container is opened directly,
    // unpacked first if it is gzip.
    auto container =
        std::make_unique<FileInfoHeader>(path, FileInfoHeader::AccessCStream, FileKindNumber::ANM, QStringLiteral("r"));
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Loading Animation")), 5);
    // The stream pointer below merely borrows: its owner is either the container or this pointer,
    // so it must not be used once both are reset.
    std::unique_ptr<FILE, D::FileCloser> plain;
    FILE* stream = nullptr;
    QString scratch;
    bool wasGzip = false;
    if (container->valid) {
        if (!container->GetContentStream(stream))
            stream = nullptr;
    } else if (!container->damaged) {
        container.reset();
        GetTemporaryFilePath(path, scratch);
        plain.reset(OpenFileMaybeGzip(path, scratch, wasGzip));
        stream = plain.get();
    }
    bool read = false;
    if (stream == nullptr) {
        ShowMessage(path);
    } else {
        read = ReadTimeLine(stream, nodeMap);
        // Applies the animations at the clock just read. A rate of 30 gives a step of 1/30; a rate
        // of zero or less gives a step of 0 instead of a division by zero.
        SetTime(AllAnimations, currentTime, frameRate > 0 ? 1.0f / static_cast<float>(frameRate) : 0.0f);
        CurrentFileRecords::Instance().motion.SetFile(path);
    }
    // Both owners are closed before the unpacked copy is removed, since Windows refuses to delete
    // a file that is still open.
    container.reset();
    plain.reset();
    if (wasGzip)
        QFile::remove(scratch);
    return read;
}

// The range, clock and frame rate are overwritten as they are read, while the animations are added
// to those already on the time line.
bool AnimationController::ReadTimeLine(std::FILE* stream, const std::map<QString, Transformer3D*>& nodeMap)
{
    namespace D = AnimationControllerFilesDetail;
    quint32 version = 0;
    if (!BinaryRecord::Read(stream, version)) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Failed to load. Corrupted file.")));
        return false;
    }
    if (version > D::kTimeLineVersion) {
        ShowMessage(D::Tr(
            QT_TRANSLATE_NOOP("AnimationController", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    const auto corrupted = [] {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Failed to load. Corrupted file.")));
        return false;
    };
    // Version 1 holds no range or clock. Its animations are added with fitRange instead, so that
    // the range grows to hold them.
    if (version >= 2) {
        float range[3] = {};
        if (!BinaryRecord::Read(stream, range))
            return corrupted();
        rangeStart = range[0];
        rangeEnd = range[1];
        currentTime = range[2];
    }
    // The byte has to be consumed to keep the stream aligned, but its value is not applied: loop
    // keeps its present setting.
    quint8 droppedLoop = 0;
    if (!BinaryRecord::Read(stream, droppedLoop))
        return corrupted();
    if (version >= 6) {
        qint32 rate = 0;
        if (!BinaryRecord::Read(stream, rate))
            return corrupted();
        frameRate = rate;
    }
    quint32 count = 0;
    // A record holds at least its start time and class code.
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, 8))
        return corrupted();
    // Marks where this load begins, so that a failure takes back its own animations and spares the
    // earlier ones. This relies on AddAnimation appending at the end of the list.
    const size_t before = instances.size();
    bool failed = false;
    for (quint32 r = 0; r < count && !failed; ++r) {
        float startTime = 0.0f;
        qint32 classCode = 0;
        quint8 reserved = 0;
        if (!BinaryRecord::Read(stream, startTime) || !BinaryRecord::Read(stream, classCode) ||
            (version >= 3 && !BinaryRecord::Read(stream, reserved))) {
            failed = true;
            break;
        }
        const bool fit = version == 1;
        std::unique_ptr<Animation> animation;
        switch (classCode) {
        case D::kJointMotion:
            animation = std::make_unique<ArticulatedBodyAnimation>(QString());
            break;
        case D::kVertexAnimation:
            animation = std::make_unique<DeformableBodyAnimation>(QString());
            break;
        case D::kCameraMotion:
            animation = std::make_unique<CameraAnimation>(QString());
            break;
        default:
            break;
        }
        if (animation != nullptr) {
            // A record read whole that has nothing to play here (a garment of other vertex
            // counts, a camera or joints the scene lacks) is dropped alone; a damaged one leaves
            // nothing after it to read.
            const bool kept = animation->Load(stream, static_cast<int>(version), nodeMap);
            // Tested before the result of Load, because a damaged record ends the whole load while
            // a merely unusable one is skipped. The unique_ptr deletes the animation in both
            // cases.
            if (animation->damagedRecord) {
                failed = true;
                break;
            }
            const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(animation.get());
            // A vertex animation also needs a target mesh, even when Load succeeded. From the
            // release on, the time line owns the animation.
            if (kept && (vertices == nullptr || vertices->target != nullptr))
                AddAnimation(animation.release(), startTime, fit);
        }
        VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Loading Animation")),
                                       static_cast<int>(float(r) / float(count) * 85.0f + 5.0f));
    }
    if (failed) {
        // Unwinds from the back. With 3 instances before the load and 2 added by it, two
        // animations are deleted and the first 3 stay.
        while (instances.size() > before) {
            delete instances.back().animation;
            instances.pop_back();
        }
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Failed to load. Corrupted file.")));
    }
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Loading Animation")), 95);
    return !failed;
}

// The order and widths must match the binary branch of LoadMotionBody: two floats, two four-byte
// flags, the count, then a start time and motion for each record.
void AnimationController::WriteMotion(std::FILE* stream, bool whole)
{
    BinaryRecord::Write(stream, rangeStart);
    BinaryRecord::Write(stream, rangeEnd);
    BinaryRecord::Write(stream, static_cast<quint32>(loop ? 1 : 0));
    BinaryRecord::Write(stream, static_cast<quint32>(motionFlag != 0 ? 1 : 0));
    // Gathers the indexes first because the count is written ahead of the records.
    std::vector<uint32_t> saved;
    for (uint32_t i = 0; i < static_cast<uint32_t>(instances.size()); ++i) {
        if (dynamic_cast<ArticulatedBodyAnimation*>(instances[i].animation) != nullptr && (whole || Overlaps(*this, i)))
            saved.push_back(i);
    }
    BinaryRecord::Write(stream, static_cast<quint32>(saved.size()));
    for (uint32_t i : saved) {
        const AnimationInstance& instance = instances[i];
        Animation* animation = instance.animation;
        if (whole) {
            BinaryRecord::Write(stream, instance.startTime);
            animation->SaveMotion(stream, animation->startTime, animation->endTime, true);
        } else {
            // Times are made relative to the start of the range: with a range starting at 10, an
            // instance at 12 is stored as 2 and one at 4 as -6.
            BinaryRecord::Write(stream, instance.startTime - rangeStart);
            animation->SaveMotion(stream, rangeStart - instance.startTime, rangeEnd - instance.startTime, false);
        }
    }
}

bool AnimationController::LoadMotionBody(std::FILE* stream, const QString& name, int version,
                                         const std::map<QString, Transformer3D*>& nodeMap)
{
    namespace D = AnimationControllerFilesDetail;
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Loding Motion")), 5);
    const bool binary = version >= D::kBinaryMotionVersion;
    // Closes each text line: a newline in version 1, the marker in later text versions. Binary
    // blocks do not use it.
    const char* end = version == 1 ? "\n" : "|^^|";
    const auto text = [stream](const char* pattern) { return StreamText::Literal(stream, pattern); };
    float range[2] = {};
    quint32 flags[2] = {};
    quint32 count = 0;
    if (binary) {
        if (!BinaryRecord::Read(stream, range) || !BinaryRecord::Read(stream, flags) ||
            !BinaryRecord::Read(stream, count) || !BinaryRecord::Fits(stream, count, 4))
            return false;
    } else {
        qint32 loopValue = 0;
        qint32 motionValue = 0;
        qint32 records = 0;
        // The conditions run left to right and each consumes its part of the text, so their order
        // is the file format. The sign test must come before the cast, where -1 would turn into
        // 4294967295. The loop value is read just to get past it.
        if (!StreamText::Float(stream, range[0]) || !StreamText::Float(stream, range[1]) ||
            !StreamText::Int(stream, loopValue) || !StreamText::Int(stream, motionValue) || !text(end) ||
            !text("AnimationInstanceCount:") || !StreamText::Int(stream, records) || !text(end) || records < 0 ||
            !BinaryRecord::Fits(stream, static_cast<quint64>(records), 4))
            return false;
        flags[1] = motionValue != 0 ? 1 : 0;
        count = static_cast<quint32>(records);
    }
    // The whole block is read before the time line changes: a file refused part-way leaves the
    // joint motion that was playing.
    std::vector<std::pair<float, std::unique_ptr<ArticulatedBodyAnimation>>> read;
    // Starting at false makes a block with no records return false and leave the time line
    // untouched.
    bool lastRead = false;
    for (quint32 r = 0; r < count; ++r) {
        float startTime = 0.0f;
        const bool timeRead =
            binary ? BinaryRecord::Read(stream, startTime)
                   : text("AnimationInstanceStartTime:") && StreamText::Float(stream, startTime) && text(end);
        // Without its start time nothing more of the block can be read.
        if (!timeRead) {
            // Clears the success of the record before, which would otherwise let a block that
            // breaks off here replace the joint motion.
            lastRead = false;
            break;
        }
        auto animation = std::make_unique<ArticulatedBodyAnimation>(name);
        // A failed record does not stop the loop; the last one decides. If the second of three
        // fails and the third reads, the first and third are kept; if the third fails, nothing is
        // replaced.
        lastRead = animation->ReadMotion(stream, version, nodeMap);
        if (lastRead)
            read.emplace_back(startTime, std::move(animation));
    }
    if (lastRead) {
        // Must come before the additions, as it would delete the new joint motions too. It also
        // removes the avatar's vertex animations and ends a recording.
        RemoveBodyAnimations();
        // Set before the animations are added, because AddAnimation compares each one with the
        // range and refits it when the new instance lies outside.
        rangeStart = range[0];
        rangeEnd = range[1];
        motionFlag = flags[1] != 0 ? 1 : 0;
        for (auto& [startTime, animation] : read)
            AddAnimation(animation.release(), startTime, true);
    }
    VLProgressManager::SetProgress(D::Tr(QT_TRANSLATE_NOOP("AnimationController", "Complete")), 100);
    return lastRead;
}

} // namespace Velira
