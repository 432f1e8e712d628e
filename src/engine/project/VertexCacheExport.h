#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/project/ObjExport.h"
#include "engine/render/MeshExportOption.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace Velira {

class DeformableBodyAnimation;
class Pattern;

// A recorded cloth animation written as a vertex cache for other animation packages: a Maya cache
// (an XML description and one big-endian chunked cache file), a point cache 2 file or an MDD file.
// The cache points of a frame line up one to one with the "v" records of the companion OBJ, which
// the menu exports write beside the cache, followed by the vertices of the pieces' overlays. Every
// file is written whole or not at all: a failure keeps what stood at its path and says why. GUI
// thread.
namespace VertexCacheExport {

enum class Result
{
    Written,
    // No frame times or no frame positions: nothing was written.
    NothingToExport,
    // The recording holds another vertex count than the garment (made for another garment state):
    // nothing was written.
    GarmentMismatch,
    // A file could not be written (the outcome says which and why); the others may have been.
    Failed,
};

// ---- Time values of the Maya cache -----------------------------------------------------------
// 6000 ticks a second, rounded to whole ticks per frame.
std::int32_t TicksPerFrame(int frameRate);
// The tick value of a frame at time seconds: its rounded frame number times the ticks per frame.
std::int32_t FrameTick(float time, int frameRate, float timeScale);
// The first shape's name followed by "Shape", with everything but digits and ASCII letters removed.
QString ChannelName(const QString& shapeName);

// ---- Layouts ------------------------------------------------------------------------------------
// What the layout writers take: the frame times of the animation, the inclusive range of frame
// indexes, the frame rate, and per frame index the n cache points (3 floats each) after the export
// conversion. points is called once per frame index in ascending order.
struct CacheFrames
{
    const std::vector<float>* times = nullptr;
    int first = 0;
    int last = 0;
    int frameRate = 30;
    float timeScale = 1.f;
    std::uint32_t pointCount = 0;
    std::function<void(int frameIndex, std::vector<float>& points)> points;
    // Called with the percentage reached (progress reports).
    std::function<void(int percent)> progress;
};

// The XML description beside the cache file.
QString MayaCacheDescription(const CacheFrames& frames, const QString& channel, const QString& maker);
// The description at xmlPath and the cache file at cachePath, which replace what stands there
// together: both or, when one cannot be written, neither. Each writer is false, with failure saying
// which file failed and why, when a file could not be written. written (when given) gets the two
// files written, the cache first. With together, the two files join it instead, to be put in place
// with the files of an export that names them (its commit then tells whether they were written).
bool WriteMayaCacheFiles(const QString& cachePath, const QString& xmlPath, const QString& channel,
                         const CacheFrames& frames, QString* failure = nullptr, QStringList* written = nullptr,
                         ReplacingFile::Group* together = nullptr);
bool WritePointCache2File(const QString& path, const CacheFrames& frames, QString* failure = nullptr);
// MDD points are written with z negated, one point set per frame the header counts. With restFrame
// the first frame's points lead once more, as the rest frame that the Maya and 3ds Max readers
// take the mesh's rest shape from: the header neither counts it nor gives it a time.
bool WriteMddFile(const QString& path, const CacheFrames& frames, bool restFrame, QString* failure = nullptr);

// ---- Cache points -------------------------------------------------------------------------------
// One overlay vertex in world space: as stored when already placed, otherwise through m (column by
// column); a print overlay with normals lies 0.1 along the stored normal off the cloth.
vec3 TransformOverlayPoint(const float* positions, std::uint32_t vertex, const float* normals, bool printOverlay,
                           const Matrix4& m, bool placed);
// Every vertex of the pattern's overlays, in their order, converted like the pieces' points
// (axis selection, inversions, scale; z negated once more with negateZ), appended to points.
void AppendOverlayCachePoints(const Pattern& pattern, const MeshExportOption& option, bool negateZ,
                              std::vector<float>& points);
// The cache points of the scene's present state: the written vertices of the option's shapes
// (every vertex of a button or in the thick display), then each piece's overlays.
void CollectCachePoints(const MeshExportOption& option, const ObjExport::IndexMaps& maps, bool negateZ,
                        std::vector<float>& points);

// How the points of a cache the exports write of the whole garment lie over a frame of the garment
// as a cache import gives it one (a position per welded garment vertex): per frame slot, the index
// of its point. The points of buttons and overlays that follow the pieces' have no slot: they
// follow the cloth.
struct GarmentCacheLayout
{
    std::uint32_t pointCount = 0;
    std::vector<std::uint32_t> pointOfSlot;
};
// The layouts of the caches the exports write of the garment in the thin display, one per weld
// choice of the export options that gives a point count of its own (welded along the seams first),
// whatever the garment shows now; none without a garment. The thick display's caches take the
// vertices of its render shapes, which no frame slot names.
std::vector<GarmentCacheLayout> GarmentCacheLayouts();

// ---- Exports --------------------------------------------------------------------------------------
// The files the companion OBJ of a cache export writes (none for the FBX export's cache).
QStringList CompanionFiles(const QString& cachePath, const MeshExportOption& option);
// The description file of a Maya cache: the cache path with the suffix "xml".
QString MayaCacheDescriptionFile(const QString& cachePath);
// The numbering of the OBJ export for the option's shapes and the point count of one frame; unless
// the option serves an FBX export, the companion OBJ ("obj" in place of the cache's suffix) and its
// MTL files, zipped when asked. NothingToExport (no frame, or no point) or GarmentMismatch leave
// every file unwritten; Failed when a companion file could not be written (outcome says why).
Result PrepareVertexCacheExport(const QString& cachePath, DeformableBodyAnimation& animation, std::uint32_t& pointCount,
                                ObjExport::IndexMaps& maps, const MeshExportOption& option,
                                ExportOutcome* outcome = nullptr);
// Each export fills outcome (when given) with the files written, the cache's first, and the failure.
// olderVariant tells the two Maya choices of the file dialog apart; both write the same files.
Result ExportMayaCache(const QString& path, DeformableBodyAnimation& animation, int first, int last, bool olderVariant,
                       const MeshExportOption& option, ExportOutcome* outcome = nullptr);
Result ExportPointCache2(const QString& path, DeformableBodyAnimation& animation, int first, int last,
                         const MeshExportOption& option, ExportOutcome* outcome = nullptr);
// restFrame: the Maya and 3ds Max form, which leads with a rest frame (WriteMddFile); without, the
// standard form.
Result ExportMddCache(const QString& path, DeformableBodyAnimation& animation, int first, int last, bool restFrame,
                      const MeshExportOption& option, ExportOutcome* outcome = nullptr);

} // namespace VertexCacheExport

} // namespace Velira
