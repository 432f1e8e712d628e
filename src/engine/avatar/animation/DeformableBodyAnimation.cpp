/*
 * Plays and records per-vertex motion of a mesh, with the frame times in memory and the positions
 * in a temporary file. Frames enter through the constructors, RecordFrame or Load; ApplyAtTime
 * then picks the two frames around a time, and ApplyFramePair brings them into two buffers and
 * blends them into the target. A frame is found by its index times the frame size, so vertexCount
 * must be right before a frame is written or read. Competing animations of one mesh are settled
 * through the match class and distance kept on the target, which ResetTarget clears before a new
 * round.
 */
#include "engine/avatar/animation/DeformableBodyAnimation.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/solver/InteractiveMesh.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

namespace Velira {

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName)
{
    name = animationName;
    OpenFrameFile(GetAnimationCounter());
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh)
{
    name = animationName;
    OpenFrameFile(GetAnimationCounter());
    SetTarget(targetMesh);
    // The new file holds no frames yet, so the preload below just sizes the buffers to this count
    // and fills them with zeros.
    vertexCount = target != nullptr ? target->GetVertexCount() : 0;
    PreloadFrames();
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh,
                                                 const float* positions, float duration)
    : kind(kBodyAnimation), morph(true)
{
    name = animationName;
    OpenFrameFile(GetAnimationCounter());
    if (!vlAssert(targetMesh != nullptr))
        return;
    SetTarget(targetMesh);
    // Must be set before the frames are appended: AppendFrame takes the number of positions to
    // write from it.
    vertexCount = target->GetVertexCount();
    std::vector<float> current(static_cast<size_t>(vertexCount) * 3, 0.0f);
    // The second bound covers a mesh whose position list is shorter than its vertex count; the
    // vertices left over stay at zero.
    for (uint32_t v = 0; v < vertexCount && v < target->positions.size(); ++v) {
        current[3 * v] = target->positions[v].x;
        current[3 * v + 1] = target->positions[v].y;
        current[3 * v + 2] = target->positions[v].z;
    }
    frameTimes = {0.0f, duration};
    AppendFrame(current.data());
    AppendFrame(positions);
    PreloadFrames();
    startTime = 0.0f;
    endTime = duration;
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh,
                                                 const float* const* frames, const float* times, uint32_t count,
                                                 uint32_t frameVertexCount)
    : kind(kBodyAnimation), vertexCount(frameVertexCount)
{
    name = animationName;
    OpenFrameFile(GetAnimationCounter());
    // At least one frame is required, because the range below is read from the first and last
    // entry of frameTimes.
    if (!vlAssert(targetMesh != nullptr && count > 0))
        return;
    SetTarget(targetMesh);
    for (uint32_t k = 0; k < count; ++k) {
        frameTimes.push_back(times[k]);
        AppendFrame(frames[k]);
    }
    PreloadFrames();
    startTime = frameTimes.front();
    endTime = frameTimes.back();
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh,
                                                 float** frames, float firstTime, uint32_t count,
                                                 uint32_t frameVertexCount, float step)
    : kind(kBodyAnimation), vertexCount(frameVertexCount)
{
    name = animationName;
    OpenFrameFile(GetAnimationCounter());
    if (!vlAssert(targetMesh != nullptr))
        return;
    SetTarget(targetMesh);
    float time = firstTime;
    for (uint32_t k = 0; k < count; ++k) {
        frameTimes.push_back(time);
        time += step;
        AppendFrame(frames[k]);
    }
    // The arrays are released after the last frame has been written. The caller keeps the outer
    // array, whose entries are now null.
    for (uint32_t k = 0; k < count; ++k) {
        delete[] frames[k];
        frames[k] = nullptr;
    }
    PreloadFrames();
    // A count of 0 is accepted here, unlike in the constructor with given times, and then leaves
    // the range as it was.
    if (!frameTimes.empty()) {
        startTime = frameTimes.front();
        endTime = frameTimes.back();
    }
}

DeformableBodyAnimation::~DeformableBodyAnimation()
{
    // A body whose cache is gone follows its joints again.
    ReleaseTarget();
    CloseFrameFile();
}

void DeformableBodyAnimation::SetTarget(InteractiveMesh* mesh)
{
    // The old target is let go first, so binding and release stay paired even when the same mesh
    // is set again.
    ReleaseTarget();
    target = mesh;
    if (target != nullptr) {
        target->BindVertexAnimation();
        // The raw pointer can't tell whether the mesh still exists. ReleaseTarget asks this weak
        // reference before it touches the mesh.
        targetLifetime = target->GetLifetime();
    }
}

void DeformableBodyAnimation::ReleaseTarget()
{
    // Closing the avatars deletes their skins before the time line drops their caches.
    if (target != nullptr && !targetLifetime.expired())
        target->ReleaseVertexAnimation();
    target = nullptr;
    targetLifetime.reset();
}

// ---- Frame file ----------------------------------------------------------------------------------

void DeformableBodyAnimation::OpenFrameFile(int counter)
{
    CloseFrameFile();
    const QString folder = GetNewTemporaryFolderPath();
    if (folder.isEmpty())
        return; // no scratch folder: times are kept without positions
    frameFilePath = folder + QStringLiteral("tmp_") + QString::number(counter) + QStringLiteral(".anm");
    // Opened for writing and reading in binary, since recording and playback share the one handle.
    // On failure the path is cleared too, so a path that is set belongs to an open file.
    frameFile = std::fopen(QFile::encodeName(frameFilePath).constData(), "wb+");
    if (frameFile == nullptr)
        frameFilePath.clear();
}

void DeformableBodyAnimation::CloseFrameFile()
{
    if (frameFile != nullptr) {
        std::fclose(frameFile);
        frameFile = nullptr;
        // Removed after closing, because some platforms refuse to delete a file that is still
        // open.
        QFile::remove(frameFilePath);
    }
    frameFilePath.clear();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity, which
    // is large for a dense mesh.
    std::vector<float>().swap(bufferA);
    std::vector<float>().swap(bufferB);
    pairLoaded = false;
}

void DeformableBodyAnimation::AppendFrame(const float* positions)
{
    // Without a file or vertices the frame is dropped silently, while the caller still keeps its
    // time.
    if (frameFile == nullptr || vertexCount == 0)
        return;
    std::fseek(frameFile, 0, SEEK_END);
    std::fwrite(positions, 12, vertexCount, frameFile);
}

bool DeformableBodyAnimation::ReadFrameInto(uint32_t k, std::vector<float>& buffer) const
{
    // Sized before the first exit, so the buffer has the length of a frame even when the read
    // fails. WriteFrames relies on this to put zeros in place of a frame it can't read.
    buffer.resize(static_cast<size_t>(vertexCount) * 3);
    if (frameFile == nullptr || vertexCount == 0)
        return false;
    // C streams need a flush or a seek between writing and reading on the same handle.
    std::fflush(frameFile);
    // 64-bit offsets: a long recording may pass 2 GB.
    if (fseeko(frameFile, static_cast<off_t>(k) * FrameBytes(), SEEK_SET) != 0)
        return false;
    return std::fread(buffer.data(), 12, vertexCount, frameFile) == vertexCount;
}

bool DeformableBodyAnimation::ReadFrame(uint32_t k, std::vector<vec3>& positions) const
{
    std::vector<float> buffer;
    // Reading into a local buffer first leaves the caller's positions untouched on failure.
    if (!ReadFrameInto(k, buffer))
        return false;
    positions.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        positions[v] = vec3(buffer[3 * v], buffer[3 * v + 1], buffer[3 * v + 2]);
    return true;
}

void DeformableBodyAnimation::PreloadFrames()
{
    bufferA.assign(static_cast<size_t>(vertexCount) * 3, 0.0f);
    bufferB.assign(static_cast<size_t>(vertexCount) * 3, 0.0f);
    pairLoaded = false;
    if (frameFile == nullptr || vertexCount == 0)
        return;
    std::fflush(frameFile);
    std::fseek(frameFile, 0, SEEK_END);
    // Both frames of the first pair must be in the file: with 1000 vertices a frame takes 12000
    // bytes, so at least 24000 are needed. With less, the buffers stay zero and no pair counts as
    // loaded.
    if (static_cast<qint64>(ftello(frameFile)) < 2 * FrameBytes())
        return;
    if (ReadFrameInto(0, bufferA) && ReadFrameInto(1, bufferB)) {
        bufferOrder = true;
        pairLoaded = true;
        loadedPair = 0;
        VLProgressManager::SetProgress(QStringLiteral("Loading Deformable Animation"), 95);
    }
}

// Expects a target that is not null, which ApplyAtTime checks before calling. The pair is read
// from the file just when it differs from the one in the buffers, so repeated calls within one
// frame interval cost no file access.
void DeformableBodyAnimation::ApplyFramePair(uint32_t i, float u)
{
    if (!pairLoaded || i != loadedPair) {
        // Forward playback reads one frame per step instead of two. With frames 4 and 5 in A and
        // B, a request for pair 5 reads frame 6 into A and flips the order, so B is now the
        // current frame and A the next.
        if (pairLoaded && i == loadedPair + 1) {
            // The buffer of frame i - 1 takes frame i + 1.
            std::vector<float>& older = bufferOrder ? bufferA : bufferB;
            if (!ReadFrameInto(i + 1, older)) {
                // A failed read may have overwritten part of the buffer, so the pair is given up
                // and the next call reads both frames again.
                pairLoaded = false;
                return;
            }
            bufferOrder = !bufferOrder;
        } else {
            if (!ReadFrameInto(i, bufferA) || !ReadFrameInto(i + 1, bufferB)) {
                pairLoaded = false;
                return;
            }
            bufferOrder = true;
        }
        pairLoaded = true;
        loadedPair = i;
    }
    const std::vector<float>& current = bufferOrder ? bufferA : bufferB;
    const std::vector<float>& next = bufferOrder ? bufferB : bufferA;
    // The garment takes a frame through its patterns, a recorded one and an imported cache alike:
    // its solver positions alone would not reach what it shows.
    if (auto* cloth = dynamic_cast<ClothController*>(target)) {
        // The flag tells the garment how the positions are laid out: pattern by pattern, or one
        // per welded vertex. An imported cache has the second layout whatever perPatternLayout
        // says.
        cloth->ApplyRecordedFrame(kind == kRecordedCloth && perPatternLayout, static_cast<qint32>(vertexCount),
                                  reinterpret_cast<const vec3*>(current.data()),
                                  reinterpret_cast<const vec3*>(next.data()), u);
        return;
    }
    // The smaller of the two counts bounds the loop, so neither the frame buffers nor the mesh is
    // overrun when they differ.
    const auto count = static_cast<int64_t>(std::min<size_t>(vertexCount, target->positions.size()));
    vec3* positions = target->positions.data();
    // One pass over memory: threads would cost as much to wake as they take off.
    for (int64_t v = 0; v < count; ++v) {
        const float* a = &current[static_cast<size_t>(3 * v)];
        const float* b = &next[static_cast<size_t>(3 * v)];
        positions[v] = vec3(a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u, a[2] + (b[2] - a[2]) * u);
    }
}

// ---- Queries -----------------------------------------------------------------------------------

uint32_t DeformableBodyAnimation::GetFrameRate() const
{
    if (frameTimes.size() < 2 || morph)
        return 30;
    std::map<uint32_t, int> counts;
    for (size_t i = 0; i + 1 < frameTimes.size(); ++i) {
        const double interval = static_cast<double>(frameTimes[i + 1]) - static_cast<double>(frameTimes[i]);
        // A frame interval of no length says nothing about the rate.
        if (!(interval > 0.0))
            continue;
        // Rounding lets slightly uneven times vote for the same rate: an interval of 0.0333 gives
        // 30.03 and one of 0.0334 gives 29.94, and both count for 30.
        const double rate = std::floor(1.0 / interval + 0.5);
        // An interval longer than two seconds rounds to 0 and is skipped. The upper bound is 2 to
        // the power of 32, beyond which the cast to uint32_t would be undefined.
        if (rate > 0.0 && rate < 4294967296.0)
            ++counts[static_cast<uint32_t>(rate)];
    }
    uint32_t result = 30;
    int best = 0;
    for (const auto& [candidate, count] : counts) {
        // The map runs from the smallest rate up, and the strict comparison keeps the first of
        // equal counts.
        if (count > best) {
            best = count;
            result = candidate;
        }
    }
    return result;
}

bool DeformableBodyAnimation::GetNextFrameTime(float t, float& out) const
{
    for (const float time : frameTimes) {
        // The tolerance steps past the frame at t itself, so feeding the result back in moves on
        // through the frames instead of returning the same one.
        if (time > t + kAnimationTimeTolerance) {
            out = time;
            return true;
        }
    }
    return false;
}

void DeformableBodyAnimation::RecomputeTimeRange()
{
    if (frameTimes.size() < 2)
        return;
    startTime = frameTimes.front();
    endTime = frameTimes.back();
}

void DeformableBodyAnimation::DropFramesFrom(float t)
{
    std::size_t kept = frameTimes.size();
    // Walking back from the end is enough because the times ascend. With times 0, 0.1, 0.2 and 0.3
    // and t = 0.2, two frames are kept; the margin also catches a time that rounding put just
    // below t.
    while (kept > 0 && frameTimes[kept - 1] >= t - 1e-5f)
        --kept;
    if (kept == frameTimes.size())
        return;
    // The file keeps the bytes of the frames dropped: frame k is read, and recorded, at k frames
    // from its start.
    frameTimes.resize(kept);
    // The buffers may hold a dropped frame whose place in the file a later recording overwrites.
    pairLoaded = false;
    // With no frame left, endTime keeps its old value, which is why RecordFrame tests for an empty
    // list before it compares times.
    if (!frameTimes.empty()) {
        startTime = frameTimes.front();
        endTime = frameTimes.back();
    }
}

uint32_t DeformableBodyAnimation::FrameVertexCount(InteractiveMesh& mesh)
{
    // A negative count is raised to 0, since the cast would turn it into a huge unsigned number.
    if (auto* cloth = dynamic_cast<ClothController*>(&mesh))
        return static_cast<uint32_t>(std::max<qint32>(cloth->CountWeldedVertices(), 0));
    return mesh.GetVertexCount();
}

QString DeformableBodyAnimation::GetTargetName() const
{
    if (target == nullptr)
        return QString();
    if (const auto* cloth = dynamic_cast<const ClothController*>(target))
        return cloth->parent != nullptr ? cloth->parent->name : QString();
    const auto* skin = dynamic_cast<const SkinController*>(target);
    return skin != nullptr ? Avatar::Instance().GetShapeNameOfController(skin) : QString();
}

// ---- Animation -----------------------------------------------------------------------------------

void DeformableBodyAnimation::RecordFrame(float t)
{
    // Times must ascend for the searches in playback, so a time at or before the end is refused
    // once there is a frame.
    if (kind != kRecordedCloth || (!frameTimes.empty() && t <= endTime))
        return;
    endTime = t;
    frameTimes.push_back(t);
    if (target != nullptr) {
        // The frame size follows from this count, so it must be current before the offset below is
        // computed: with 1000 vertices the third frame starts at byte 24000.
        vertexCount = target->GetVertexCount();
        if (frameFile != nullptr) {
            // Where frame k is read from: frames dropped from the end leave their bytes behind.
            fseeko(frameFile, static_cast<off_t>(frameTimes.size() - 1) * FrameBytes(), SEEK_SET);
            if (auto* cloth = dynamic_cast<ClothController*>(target)) {
                // Pattern by pattern, in the order of the controller's list.
                for (Pattern* pattern : cloth->patterns) {
                    if (pattern != nullptr && !pattern->positions3D.empty())
                        std::fwrite(pattern->positions3D.data(), sizeof(float), pattern->positions3D.size(), frameFile);
                }
            } else {
                const size_t count = std::min<size_t>(vertexCount, target->positions.size());
                std::fwrite(target->positions.data(), 12, count, frameFile);
            }
        }
    }
    startTime = frameTimes.front();
    // The frame just written may replace one that the buffers still hold.
    pairLoaded = false;
}

void DeformableBodyAnimation::ApplyAtTime(float t, float /*step*/, AnimationPass& pass)
{
    if (!enabled || target == nullptr || !target->IsVertexAnimated() || frameTimes.size() < 2)
        return;
    // A garment being simulated is not played back, unless an export moves it to a frame.
    if (const auto* cloth = dynamic_cast<const ClothController*>(target);
        cloth != nullptr && cloth->IsActive() && !pass.evenWhileSimulated)
        return;
    // The level ranks how well this animation fits the time: 3 inside its frames, 2 after the
    // last, 1 before the first. Outside, the time is held at the nearest end and the distance to
    // it breaks ties between equal levels.
    int level = 3;
    float distance = FLT_MAX;
    if (t < frameTimes.front()) {
        level = 1;
        distance = std::fabs(t - frameTimes.front());
        t = frameTimes.front();
    } else if (t > frameTimes.back()) {
        level = 2;
        distance = t - frameTimes.back();
        t = frameTimes.back();
    }
    // A higher level wins before distance counts. If one animation ends at 2 and another starts at
    // 5, then at 4 the first has level 2 and the second level 1, so the first keeps the mesh
    // although the second is nearer. At equal level and distance the later call takes over.
    if (target->animationMatchClass > level ||
        (target->animationMatchClass == level && target->animationMatchDistance < distance))
        return;
    for (size_t i = 0; i + 1 < frameTimes.size(); ++i) {
        if (frameTimes[i] <= t && t <= frameTimes[i + 1]) {
            const float span = frameTimes[i + 1] - frameTimes[i];
            // At 0.75 between frames at 0.5 and 1.0 the blend is 0.5. A time exactly on an inner
            // frame matches the earlier pair with a blend of 1, and two frames at the same time
            // give the later one instead of a division by zero.
            ApplyFramePair(static_cast<uint32_t>(i), span > 0.0f ? (t - frameTimes[i]) / span : 1.0f);
            pass.frameApplied = true;
            break;
        }
    }
    target->OnAnimationApplied(level, distance);
}

void DeformableBodyAnimation::ResetTarget()
{
    if (target == nullptr)
        return;
    // Class 0 lies below the levels ApplyAtTime uses, so the first animation applied afterwards is
    // accepted.
    target->animationMatchClass = 0;
    target->animationMatchDistance = FLT_MAX;
}

bool DeformableBodyAnimation::IsTimeInRange(float /*t*/) const
{
    // The time is ignored because ApplyAtTime also serves times outside the frames, by holding the
    // first or last one.
    return target != nullptr && frameTimes.size() >= 2;
}

void DeformableBodyAnimation::ShiftTime(float delta)
{
    for (float& time : frameTimes)
        time -= delta;
    RecomputeTimeRange();
}

} // namespace Velira
