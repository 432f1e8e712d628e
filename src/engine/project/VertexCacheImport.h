#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

namespace Velira {

// The readers behind the vertex-cache imports: the Maya cache's XML description and data file, the
// point cache 2 file and the MDD file, as the vertex-cache export writes them. They read bytes
// already in memory and trust no count of the file: a frame that the bytes do not hold whole ends
// the read. The scene side (target mesh, time line, messages) lives with the scene graph.
namespace VertexCacheImport {

// Maya caches count time in ticks of 1/6000 s.
inline constexpr std::int32_t kTicksPerSecond = 6000;

// How a point of a file becomes a scene point: X is the file component source[0] (0 x, 1 y, 2 z),
// negated with invert[0], times scale; Y and Z likewise. negateZ negates the result's Z once more
// (MDD files hold the other handedness).
struct PointMapping
{
    float scale = 1.0f;
    int source[3] = {0, 1, 2};
    bool invert[3] = {false, false, false};
    bool negateZ = false;

    // Maps count points (x, y, z floats) from in to out (which may be the same array).
    void Map(const float* in, float* out, std::size_t count) const;
};

// ---- Maya cache -----------------------------------------------------------------------------------
// The range and frame length a description gives. valid is false for a text that is no XML, a
// range of any other form than "start-end", "-N-M" or "-N--M" (N greater than M), a range whose
// parts do not convert as that form needs, a time per frame that does not convert or is not
// positive, and a description without a range or a time per frame.
struct MayaCacheTimes
{
    bool valid = false;
    // The user refused to shift a negative range: the import ends without a further message.
    bool refused = false;
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t ticksPerFrame = 0;

    // floor(6000 / ticks per frame + 0.5), at least 1.
    int FramesPerSecond() const;
    std::int32_t StartFrame() const { return start / ticksPerFrame; }
    std::int32_t EndFrame() const { return end / ticksPerFrame; }
};

// Reads the children of the description's root in order ("time" with its "Range", and
// "cacheTimePerFrame" with its "TimePerFrame"; a later one overwrites an earlier one). A negative
// range asks shiftNegative (while the description is still valid); true shifts the range to begin
// at 0, false ends the read with refused.
MayaCacheTimes ReadMayaCacheTimes(const QByteArray& xml, const std::function<bool()>& shiftNegative);

// The frame blocks of a Maya cache data file read so far: each block's time in ticks and, mapped,
// its points.
struct MayaCacheBlocks
{
    std::vector<std::int32_t> ticks;
    std::vector<std::vector<float>> points;
    // The point count of the last block read (0 when none was read).
    std::uint32_t lastPointCount = 0;
    bool anyBlock = false;
};

// Skips the data file's header and reads at most maxBlocks frame blocks, stopping at the end of the
// bytes or at the first block whose point count is not pointCount (that block's points are not
// kept); nothing for a point count of 0. progress gets the index of each block read.
MayaCacheBlocks ReadMayaCacheBlocks(const QByteArray& bytes, std::int64_t maxBlocks, std::uint32_t pointCount,
                                    const PointMapping& mapping, const std::function<void(std::int64_t)>& progress);

// ---- Point cache 2 ------------------------------------------------------------------------------
struct PointCacheFile
{
    // The header's values (0 for a header the bytes do not hold whole).
    std::uint32_t pointCount = 0;
    float startFrame = 0.0f;
    float sampleRate = 0.0f;
    std::int32_t sampleCount = 0;
    // The complete samples, mapped; read only when the point count is the one asked for.
    std::vector<std::vector<float>> samples;
    // The bytes end before the last sample the header counts.
    bool cutShort = false;
};

// Little-endian header and samples. Samples are read only when the header's point count is
// pointCount, up to the header's sample count or the last sample the bytes hold whole.
PointCacheFile ReadPointCache(const QByteArray& bytes, std::uint32_t pointCount, const PointMapping& mapping,
                              const std::function<void(std::int64_t, std::int64_t)>& progress);

// ---- MDD ------------------------------------------------------------------------------------------
struct MddFile
{
    std::int32_t frameCount = 0;
    std::uint32_t pointCount = 0;
    // The frame times the bytes hold (each times the time scale), at most the frame count; a
    // counted rest frame's time is not among them.
    std::vector<float> times;
    // The complete frames after the rest frame, mapped (Z negated once more); read only when the
    // header's point count is pointCount.
    std::vector<std::vector<float>> frames;
    // The bytes end before the last time or point set the header counts (with the rest frame).
    bool cutShort = false;
};

// Big-endian frame count, point count, times and frames; with restFrame the first point set of the
// file is the rest frame, which is dropped: counted by the header (the file ends after as many
// point sets as times), with its time, or left out of the count (a point set more than times).
MddFile ReadMdd(const QByteArray& bytes, std::uint32_t pointCount, const PointMapping& mapping, float timeScale,
                bool restFrame, const std::function<void(int, std::int64_t, std::int64_t)>& progress);

// ---- What every cache must hold -------------------------------------------------------------------
// Whether the mapped frames and their times make an animation the time line can play: every point
// finite and inside the scene (a non-finite point spoils the good frames beside it, which are
// blended with it), every time finite and none before the one ahead of it, and no two frames so
// close that the frame rate they give passes what the time line holds. The importers refuse any
// other cache.
bool IsPlayable(const std::vector<std::vector<float>>& frames, const std::vector<float>& times);

} // namespace VertexCacheImport

} // namespace Velira
