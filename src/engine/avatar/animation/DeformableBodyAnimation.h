#pragma once

#include "engine/avatar/animation/Animation.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class InteractiveMesh;

// A vertex animation of one collision mesh: a recorded cloth animation (kind 1, the target is the
// cloth controller), or an avatar mesh moved by vertex data (kind 0, a morph or an imported vertex
// cache). Frame times stay in memory and ascend; the positions live in a temporary frame file,
// frame after frame, vertex count x (x, y, z) floats each, of which playback holds only the two
// frames around the played time.
class DeformableBodyAnimation : public Animation
{
public:
    static constexpr int32_t kBodyAnimation = 0;
    static constexpr int32_t kRecordedCloth = 1;
    // The record layout that Save writes.
    static constexpr int kRecordVersion = 11;

    // Every constructor opens a new frame file. A recorded cloth animation without target or
    // frames (the animation-file loader fills it).
    explicit DeformableBodyAnimation(const QString& animationName);
    // A recorded cloth animation of the target (marked as vertex-animated).
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh);
    // A morph: a body animation from the target's current positions at 0 to positions (vertex
    // count x, y, z floats) at duration.
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh, const float* positions,
                            float duration);
    // A body animation of count frames of vertexCount positions each (x, y, z floats), frame k at
    // times[k]; the frames stay the caller's.
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh, const float* const* frames,
                            const float* times, uint32_t count, uint32_t vertexCount);
    // The same with times from startTime, step apart; the animation releases every frame array
    // (array delete) once written and clears its pointer.
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh, float** frames, float startTime,
                            uint32_t count, uint32_t vertexCount, float step);
    // Closes and deletes the frame file.
    ~DeformableBodyAnimation() override;

    // ---- Frame file ---------------------------------------------------------------------------
    // A new frame file "tmp_<counter>.anm" in a new numbered temporary folder replaces the current
    // one (which is closed and deleted).
    void OpenFrameFile(int counter);
    void CloseFrameFile();
    // Allocates the two frame buffers and loads frames 0 and 1 when the file holds them.
    void PreloadFrames();
    // Makes frames i and i + 1 present and writes their blend at u into the target.
    void ApplyFramePair(uint32_t i, float u);
    // Reads frame k from the frame file; false when the file does not hold it.
    bool ReadFrame(uint32_t k, std::vector<vec3>& positions) const;
    bool HasFrameFile() const { return frameFile != nullptr; }
    const QString& GetFrameFilePath() const { return frameFilePath; }

    // ---- Queries ------------------------------------------------------------------------------
    // Frames per second: the most frequent rounded 1 / interval between neighbouring frames (a tie
    // goes to the smaller rate); 30 without intervals or for a morph.
    uint32_t GetFrameRate() const;
    // The first frame time after t + 1e-5 into out; false when there is none.
    bool GetNextFrameTime(float t, float& out) const;
    // start and end from the first and last frame time, when there are two or more.
    void RecomputeTimeRange();
    // Forgets the frames from own time t on, the frame file cut after the last one kept: a
    // recording made later from t takes their place.
    void DropFramesFrom(float t);
    // The name under which the target is found again when the animation is loaded.
    QString GetTargetName() const;
    // The positions a frame of the mesh holds: the garment's welded vertices (a frame reaches it
    // through its patterns), any other mesh's own vertices.
    static uint32_t FrameVertexCount(InteractiveMesh& mesh);

    // ---- Animation ----------------------------------------------------------------------------
    // Records the garment's positions at t when t lies after the end (recorded cloth only).
    void RecordFrame(float t) override;
    // Writes the blend of the frames around t into the target, unless a higher-priority vertex
    // animation reached it in this pass.
    void ApplyAtTime(float t, float step, AnimationPass& pass) override;
    void ResetTarget() override;
    bool IsTimeInRange(float t) const override;
    bool IsClothAnimation() const override { return kind == kRecordedCloth; }
    bool IsBodyAnimation() const override { return !IsClothAnimation(); }
    void ShiftTime(float delta) override;
    // The vertex-animation record of the animation file for [a, b].
    void Save(std::FILE* stream, float a, float b) override;
    // Reads the record; false when it is corrupted or a recorded garment no longer matches.
    bool Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes) override;

    int32_t kind = kRecordedCloth;
    // The animated mesh (not owned), or none. The animation is bound to it from the moment it
    // takes it as its target until it goes.
    InteractiveMesh* target = nullptr;
    std::vector<float> frameTimes;
    uint32_t vertexCount = 0;
    // A two-frame morph: its frame rate is always 30.
    bool morph = false;
    // A cloth frame holds every pattern's positions one after the other (else one position per
    // welded garment vertex, as older files do).
    bool perPatternLayout = true;

private:
    // Lets go of the target it had, then binds to mesh.
    void SetTarget(InteractiveMesh* mesh);
    void ReleaseTarget();
    // Appends one frame of vertexCount positions to the frame file.
    void AppendFrame(const float* positions);
    // Writes the times (what 0) or the positions (what 2) of the frames of [a, b].
    void WriteFrames(std::FILE* stream, float a, float b, int what);
    bool ReadFrameInto(uint32_t k, std::vector<float>& buffer) const;
    qint64 FrameBytes() const { return static_cast<qint64>(vertexCount) * 12; }

    std::vector<float> bufferA;
    std::vector<float> bufferB;
    uint32_t loadedPair = 0;
    QString frameFilePath;
    std::FILE* frameFile = nullptr;
    // A holds frame i and B frame i + 1 (else the reverse).
    bool bufferOrder = true;
    bool pairLoaded = false;
    // Expired once the target went before the animation.
    std::weak_ptr<const void> targetLifetime;
};

} // namespace Velira
