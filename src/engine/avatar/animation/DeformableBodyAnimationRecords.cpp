/*
 * Writes a vertex animation into the animation file and reads it back, including older record
 * layouts. Saving walks the requested time range three times with the same iteration, for the
 * count, the times and the positions, so the three parts agree. Loading copies the positions into
 * the temporary frame file, then looks for the mesh they belong to and binds to it. The order of
 * the fields in Save and in the newest branch of Load must match.
 */
#include "engine/avatar/animation/DeformableBodyAnimation.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/solver/InteractiveMesh.h"

#include <QtCore/QCoreApplication>

// The vertex-animation record of the animation file.
namespace Velira {

void DeformableBodyAnimation::WriteFrames(std::FILE* stream, float a, float b, int what)
{
    const size_t n = frameTimes.size();
    std::vector<float> from;
    std::vector<float> to;
    std::vector<float> blended;
    ForEachEntryInRange(frameTimes, a, b, [&](size_t i, float time, bool boundary, float u) {
        if (what == 0) {
            BinaryRecord::Write(stream, time);
            VLProgressManager::SetProgress(QStringLiteral("Saving Time Data"),
                                           static_cast<int>(static_cast<float>(i) / n * 40.0f + 5.0f));
            return;
        }
        // A frame the file lacks is written as zeros, so that the record keeps its length.
        if (!ReadFrameInto(static_cast<uint32_t>(i), from))
            std::fill(from.begin(), from.end(), 0.0f);
        // A boundary entry lies between two stored frames, so its positions are blended from
        // frames i and i + 1. With u = 0.25, a coordinate going from 2 to 6 is written as 3.
        if (boundary) {
            if (!ReadFrameInto(static_cast<uint32_t>(i + 1), to))
                std::fill(to.begin(), to.end(), 0.0f);
            blended.resize(from.size());
            for (size_t c = 0; c < from.size(); ++c)
                blended[c] = from[c] + (to[c] - from[c]) * u;
            std::fwrite(blended.data(), sizeof(float), blended.size(), stream);
        } else {
            std::fwrite(from.data(), sizeof(float), from.size(), stream);
        }
        VLProgressManager::SetProgress(QStringLiteral("Saving Vertex Position"),
                                       static_cast<int>(static_cast<float>(i) / n * 40.0f + 45.0f));
    });
}

void DeformableBodyAnimation::Save(std::FILE* stream, float a, float b)
{
    WriteString(stream, name);
    BinaryRecord::WriteFlag(stream, morph);
    BinaryRecord::Write(stream, static_cast<uint32_t>(kind));
    WriteString(stream, GetTargetName());
    VLProgressManager::SetProgress(QStringLiteral("Saving Deformable Animation"), 5);
    // The count precedes the entries in the record, so a first walk with an empty callback finds
    // it. It can differ from frameTimes.size(), since the range may leave frames out.
    const uint32_t count = ForEachEntryInRange(frameTimes, a, b, [](size_t, float, bool, float) {});
    BinaryRecord::Write(stream, count);
    WriteFrames(stream, a, b, 0);
    BinaryRecord::Write(stream, vertexCount);
    WriteFrames(stream, a, b, 2);
    BinaryRecord::WriteFlag(stream, perPatternLayout);
    VLProgressManager::SetProgress(QStringLiteral("Complete"), 100);
    // Reading frames moved the file; the buffers stay valid.
}

bool DeformableBodyAnimation::Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& /*nodes*/)
{
    // The stream is moved to its end because the position of whatever follows a damaged record is
    // unknown.
    auto corrupt = [this, stream]() {
        damagedRecord = true;
        std::fseek(stream, 0, SEEK_END);
        return false;
    };
    if (version >= 6 && !ReadString(stream, name))
        return corrupt();
    if (version >= 11) {
        if (!BinaryRecord::ReadFlag(stream, morph))
            return corrupt();
    } else {
        // Older records have no morph flag, so the name read above, or the one given at
        // construction before version 6, decides.
        morph = name == QLatin1String("Morph");
    }
    QString targetName;
    InteractiveMesh* found = nullptr;
    if (version >= 2) {
        uint32_t storedKind = 0;
        if (!BinaryRecord::Read(stream, storedKind))
            return corrupt();
        // A stored value other than 0 is taken as recorded cloth, which is also what records
        // before version 2 are.
        kind = storedKind == 0 ? kBodyAnimation : kRecordedCloth;
        if (version >= 4 && !ReadString(stream, targetName))
            return corrupt();
    } else {
        kind = kRecordedCloth;
    }
    uint32_t n = 0;
    if (!BinaryRecord::Read(stream, n))
        return corrupt();
    frameTimes.clear();
    if (frameFile != nullptr)
        std::fseek(frameFile, 0, SEEK_SET);
    std::vector<float> frame;
    if (version >= 5) {
        // Checked before the resize, so a damaged count fails the load instead of asking for a
        // huge amount of memory.
        if (!BinaryRecord::Fits(stream, n, 4))
            return corrupt();
        frameTimes.resize(n);
        // Time by time, so that the bar moves through the times before the positions.
        for (uint32_t i = 0; i < n; ++i) {
            if (!BinaryRecord::Read(stream, frameTimes[i]))
                return corrupt();
            VLProgressManager::SetProgress(QStringLiteral("Loading Time Data"),
                                           static_cast<int>(static_cast<float>(i) / n * 40.0f));
        }
        // The count must be in the member before the frames are copied, because AppendFrame and
        // the frame offsets use it. For 10 frames of 1000 vertices the check covers 120000 bytes.
        if (!BinaryRecord::Read(stream, vertexCount) ||
            (n > 0 && !BinaryRecord::Fits(stream, n, static_cast<quint64>(vertexCount) * 12)))
            return corrupt();
        // Without frames the count is bounded by nothing in the file: no frame is made for it.
        if (n > 0)
            frame.resize(static_cast<size_t>(vertexCount) * 3);
        for (uint32_t i = 0; i < n; ++i) {
            if (!frame.empty() && std::fread(frame.data(), 12, vertexCount, stream) != vertexCount)
                return corrupt();
            AppendFrame(frame.data());
            VLProgressManager::SetProgress(QStringLiteral("Loading Vertex Position"),
                                           static_cast<int>(static_cast<float>(i) / n * 50.0f + 40.0f));
        }
    } else {
        // Each frame: its time, its vertex count and its positions.
        for (uint32_t i = 0; i < n; ++i) {
            // The vertex count comes with the frame here, so its size is checked and the buffer
            // resized inside the loop.
            float time = 0.0f;
            if (!BinaryRecord::Read(stream, time) || !BinaryRecord::Read(stream, vertexCount) ||
                !BinaryRecord::Fits(stream, vertexCount, 12))
                return corrupt();
            frameTimes.push_back(time);
            frame.resize(static_cast<size_t>(vertexCount) * 3);
            if (!frame.empty() && std::fread(frame.data(), 12, vertexCount, stream) != vertexCount)
                return corrupt();
            AppendFrame(frame.data());
            VLProgressManager::SetProgress(QStringLiteral("Loading Deformable Animation"),
                                           static_cast<int>(static_cast<float>(i) / n * 90.0f));
        }
    }
    // The member starts out true, so it must be cleared for records before version 10, which lack
    // the flag and hold one position per welded vertex.
    perPatternLayout = false;
    if (version >= 10 && !BinaryRecord::ReadFlag(stream, perPatternLayout))
        return corrupt();
    // A record without frames is valid, but it gets no target and leaves the time range as it was.
    if (frameTimes.empty())
        return true;

    startTime = frameTimes.front();
    endTime = frameTimes.back();
    if (kind == kBodyAnimation) {
        // Both the name and the vertex count must fit, as frames of another size could not be laid
        // over the mesh. An avatar skin is preferred to the garment.
        found = Avatar::Instance().FindSkinControllerByVertexCountAndName(vertexCount, targetName);
        // A vertex cache imported onto the garment goes back onto it, by its name and its count.
        ClothController* cloth = ClothController::Current();
        if (found == nullptr && cloth != nullptr && !targetName.isEmpty() && cloth->parent != nullptr &&
            cloth->parent->name == targetName && FrameVertexCount(*cloth) == vertexCount)
            found = cloth;
    } else if (ClothController* cloth = ClothController::Current()) {
        // The count is taken in the layout the frames were stored in: RecordFrame uses
        // GetVertexCount for the pattern layout, while older frames hold the welded vertices.
        const uint32_t garmentCount =
            perPatternLayout ? cloth->GetVertexCount() : static_cast<uint32_t>(cloth->CountWeldedVertices());
        if (!perPatternLayout)
            VLProgressManager::SetProgress(QStringLiteral("Loading Deformable Animation"), 92);
        // The record itself was read in full, so this failure does not mark it as damaged and
        // leaves the stream just behind it.
        if (garmentCount != vertexCount) {
            ShowMessage(QCoreApplication::translate(
                "DeformableBodyAnimation", "Failed to load Animation file. The garment has different vertex counts."));
            return false;
        }
        found = cloth;
    }
    // Preloading comes last, as it needs the final vertex count and the copied frames. Without a
    // matching mesh the load still succeeds: times and positions are kept, and ApplyAtTime does
    // nothing for lack of a target.
    if (found != nullptr) {
        SetTarget(found);
        PreloadFrames();
    }
    VLProgressManager::SetProgress(QStringLiteral("Complete"), 100);
    return true;
}

} // namespace Velira
