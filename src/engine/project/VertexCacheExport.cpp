/*
 * Writes a played-back animation as a vertex cache in one of three binary forms: Maya (a cache
 * plus an XML description), PointCache2 or MDD. The export functions share one path: build the
 * vertex map for the chosen weld, count the points, write an OBJ companion where the options ask
 * for one, then play the animation frame by frame while a writer pulls each frame's points through
 * a callback. The point count is fixed before the first frame and goes into the file headers, so
 * the collecting code has to yield the same points in the same order throughout. Applying a frame
 * changes the live garment, which is why its drape is kept first and put back at the end. A
 * further function works out, for each way of welding, which cache point belongs to which welded
 * vertex of the garment, so that a cache can be matched by its point count.
 */
#include "engine/project/VertexCacheExport.h"

#include "engine/project/KeptDrape.h"
#include "platform/ReplacingFile.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/render/MeshExportPieces.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

namespace Velira::VertexCacheExport {

namespace {

constexpr double kTicksPerSecond = 6000.0;
// A graphic on the cloth lies this far off it in the cache, as in the renderer's scene.
constexpr float kOverlayLift = 0.1f;
// The program's maker, named in the Maya cache description.
constexpr const char* kMaker = "Velira developers";

// The failure of one file: which one, then why.
bool Failed(QString* failure, const QString& path, const QString& cause)
{
    // The result is false in every case, so a caller can end with "return Failed(...)" even when
    // it passes no text to fill.
    if (failure != nullptr)
        *failure =
            QCoreApplication::translate("ObjExport", "Failed to export %1.").arg(QDir::toNativeSeparators(path)) +
            QLatin1Char('\n') + cause;
    return false;
}

// The text is filled in only when the commit fails: the right-hand side then runs and, being false
// itself, becomes the result.
bool Finished(ReplacingFile& file, QString* failure)
{
    return file.Commit() || Failed(failure, file.Target(), file.Error());
}

// Bytes of 32-bit values in either byte order.
class Bytes
{
public:
    explicit Bytes(bool bigEndian) : bigEndian(bigEndian) {}
    // Copies exactly four characters without a terminating zero, so the tag has to be at least
    // four characters long.
    void Tag(const char* tag) { data.insert(data.end(), tag, tag + 4); }
    void Int(std::int32_t value)
    {
        std::uint32_t bits = 0;
        // The bits are copied rather than read through a cast pointer, which the language's
        // aliasing rules would not allow.
        std::memcpy(&bits, &value, 4);
        Word(bits);
    }
    void Float(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        Word(bits);
    }
    void Floats(const std::vector<float>& values)
    {
        for (const float value : values)
            Float(value);
    }
    void Raw(const char* bytes, std::size_t count) { data.insert(data.end(), bytes, bytes + count); }
    void WriteTo(FILE* file)
    {
        if (!data.empty())
            std::fwrite(data.data(), 1, data.size(), file);
        // Emptying the buffer after each write lets one object serve the header and then every
        // frame, with no more than one frame held in memory at a time.
        data.clear();
    }

private:
    // Shifting picks the bytes out by value, so the result does not depend on the byte order of
    // the machine. 0x01020304 becomes 01 02 03 04 in big-endian form and 04 03 02 01 in
    // little-endian form.
    void Word(std::uint32_t bits)
    {
        for (int k = 0; k < 4; ++k) {
            const int shift = bigEndian ? 24 - 8 * k : 8 * k;
            data.push_back(char((bits >> shift) & 0xff));
        }
    }
    bool bigEndian;
    std::vector<char> data;
};

// A missing list of times or an index outside it gives time 0 instead of an invalid read.
float TimeAt(const CacheFrames& frames, int i)
{
    return frames.times != nullptr && i >= 0 && std::size_t(i) < frames.times->size() ? (*frames.times)[std::size_t(i)]
                                                                                      : 0.f;
}

// 20 % once the header is out, then up to 100 % over the frames.
void ReportFrame(const CacheFrames& frames, int k)
{
    if (!frames.progress)
        return;
    // With five frames the span is 4 and the reports run 20, 40, 60, 80, 100. A single frame has
    // span 0 and reports only 20, which also avoids dividing by zero.
    const int span = frames.last - frames.first;
    frames.progress(span > 0 ? std::min(100, 20 + k * 80 / span) : 20);
}

// The frame's points, exactly n of them (a short answer is padded with zeros, a long one cut).
void PointsOf(const CacheFrames& frames, int i, std::vector<float>& points)
{
    points.clear();
    if (frames.points)
        frames.points(i, points);
    // The headers and block sizes are computed from pointCount, not from what the callback
    // delivers. A frame of any other length would shift everything after it in the file.
    points.resize(std::size_t(frames.pointCount) * 3, 0.f);
}

// The z flip comes last, after the change of axes and the scale, so it acts on the z of the
// exported axes and not on that of the scene.
vec3 Converted(const vec3& world, const MeshExportOption& option, bool negateZ)
{
    vec3 point = MeshExport::ConvertAxes(world, option) * option.scale;
    if (negateZ)
        point.z = -point.z;
    return point;
}

// Only the first mesh decides; a shape without meshes is no print overlay.
bool IsPrintOverlay(const MatShape& shape)
{
    return !shape.matMeshes.empty() && dynamic_cast<const PrintOverlayMatMesh*>(shape.matMeshes[0]) != nullptr;
}

ClothController* Cloth()
{
    return ClothController::Current();
}

// The result is always positive, since AnimatedPoints divides by it; a rate of zero or less on the
// time line counts as 30.
int TimeLineFrameRate()
{
    const int rate = AnimationController::GetMainTimeLine().frameRate;
    return rate > 0 ? rate : 30;
}

// Moves the animation to frame i and collects the frame's cache points.
struct AnimatedPoints
{
    // The animation, options and maps are held by reference, so all three have to outlive the
    // CacheFrames whose callback this becomes.
    DeformableBodyAnimation& animation;
    const MeshExportOption& option;
    const ObjExport::IndexMaps& maps;
    int frameRate;
    bool negateZ;

    void operator()(int i, std::vector<float>& points) const
    {
        // An index outside the recorded frames moves nothing, and the points are then collected
        // from the garment as it stands.
        if (i >= 0 && std::size_t(i) < animation.frameTimes.size()) {
            AnimationPass pass;
            pass.evenWhileSimulated = true;
            // The second argument is the length of one frame in seconds, 1/30 at 30 frames per
            // second.
            animation.ApplyAtTime(animation.frameTimes[std::size_t(i)], 1.f / float(frameRate), pass);
        }
        CollectCachePoints(option, maps, negateZ, points);
    }
};

// The times are pointed to, not copied, so the animation has to outlive the result. The points
// callback is left for the caller to set; without it PointsOf would deliver zeros alone.
CacheFrames FramesOf(DeformableBodyAnimation& animation, int first, int last, const MeshExportOption& option,
                     std::uint32_t pointCount)
{
    CacheFrames frames;
    frames.times = &animation.frameTimes;
    frames.first = first;
    frames.last = last;
    frames.frameRate = TimeLineFrameRate();
    frames.timeScale = option.timeScale;
    frames.pointCount = pointCount;
    frames.progress = [](int percent) { VLProgressManager::SetProgress(percent); };
    return frames;
}

void StartProgress()
{
    VLProgressManager::SetProgress(QCoreApplication::translate("VertexCacheExport", "Exporting Vertex Cache"), 0);
}

} // namespace

std::int32_t TicksPerFrame(int frameRate)
{
    // Rounds to the nearest whole tick: 24 frames per second give 250, 30 give 200, and 7 give 857
    // from 857.14. A rate below 1 is taken as 1, so there is no division by zero.
    return std::int32_t(std::floor(kTicksPerSecond / double(std::max(1, frameRate)) + 0.5));
}

std::int32_t FrameTick(float time, int frameRate, float timeScale)
{
    // The time is rounded to a whole frame before it is turned into ticks, so each result is a
    // multiple of TicksPerFrame, as the regular sampling named in the description needs. At 24
    // frames per second and scale 1, time 0.51 is frame 12.24, rounds to 12 and gives tick 3000.
    const float frame = std::floor(float(frameRate) * time * timeScale + 0.5f);
    return std::int32_t(frame * float(TicksPerFrame(frameRate)));
}

// Everything but ASCII letters and digits is dropped, so "Front_1" becomes "Front1Shape" and an
// empty name becomes "Shape". Two shapes whose names differ only in dropped characters get the
// same channel name.
QString ChannelName(const QString& shapeName)
{
    static const QRegularExpression other(QStringLiteral("([^0-9a-zA-Z])"));
    QString name = shapeName + QStringLiteral("Shape");
    return name.remove(other);
}

// Start, end and ticks per frame come from the same helpers as the ticks in the binary cache,
// which keeps the two files in agreement. The channel and the maker are inserted as they are, so
// they have to be plain text that XML accepts and hold no "%" followed by a digit, which a later
// arg() would replace. ChannelName yields only letters and digits.
QString MayaCacheDescription(const CacheFrames& frames, const QString& channel, const QString& maker)
{
    const int r = frames.frameRate;
    const std::int32_t start = FrameTick(TimeAt(frames, frames.first), r, frames.timeScale);
    const std::int32_t end = FrameTick(TimeAt(frames, frames.last), r, frames.timeScale);
    const std::int32_t perFrame = TicksPerFrame(r);
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\"?>\n<Autodesk_Cache_File>\n");
    text += QStringLiteral("  <cacheType Type=\"OneFile\" Format=\"mcc\"/>\n");
    text += QStringLiteral("  <time Range=\"%1-%2\"/>\n").arg(start).arg(end);
    text += QStringLiteral("  <cacheTimePerFrame TimePerFrame=\"%1\"/>\n").arg(perFrame);
    text += QStringLiteral("  <cacheVersion Version=\"2.0\"/>\n");
    text += QStringLiteral("  <extra>%1</extra>\n  <extra>Velira</extra>\n").arg(maker);
    text += QStringLiteral("  <Channels>\n");
    text += QStringLiteral("    <channel0 ChannelName=\"%1\" ChannelType=\"FloatVectorArray\" "
                           "ChannelInterpretation=\"positions\" SamplingType=\"Regular\" SamplingRate=\"%2\" "
                           "StartTime=\"%3\" EndTime=\"%4\"/>\n")
                .arg(channel)
                .arg(perFrame)
                .arg(start)
                .arg(end);
    text += QStringLiteral("  </Channels>\n</Autodesk_Cache_File>\n");
    return text;
}

// Both files go through one group. With a group passed in, they are only added to it: the caller
// has to commit, and the list of written files stays untouched. Without one, a group of this
// function's own is committed at the end and the list is filled only after that succeeds.
bool WriteMayaCacheFiles(const QString& cachePath, const QString& xmlPath, const QString& channel,
                         const CacheFrames& frames, QString* failure, QStringList* written,
                         ReplacingFile::Group* together)
{
    ReplacingFile::Group own;
    ReplacingFile::Group& files = together != nullptr ? *together : own;
    if (!files.AddFile(xmlPath, MayaCacheDescription(frames, channel, QString::fromUtf8(kMaker)).toUtf8()))
        return Failed(failure, xmlPath, files.Error());
    ReplacingFile* file = files.Add(cachePath);
    if (file == nullptr) {
        // The description was already added; without the cache it would describe nothing, so it
        // leaves the group again, which matters when the caller goes on to commit a shared group.
        files.Drop(xmlPath);
        return Failed(failure, cachePath, files.Error());
    }
    const int r = frames.frameRate;
    Bytes out(true);
    out.Tag("FOR4");
    // The size counts what follows it in the header: 4 bytes for CACH and 12 each for VRSN, STIM
    // and ETIM (tag, length, value), 40 in all.
    out.Int(40);
    out.Tag("CACH");
    out.Tag("VRSN");
    out.Int(4);
    // Four bytes, because the terminating zero of the literal is written too.
    out.Raw("0.1", 4);
    out.Tag("STIM");
    out.Int(4);
    out.Int(FrameTick(TimeAt(frames, frames.first), r, frames.timeScale));
    out.Tag("ETIM");
    out.Int(4);
    out.Int(FrameTick(TimeAt(frames, frames.last), r, frames.timeScale));
    out.WriteTo(file->Stream());
    if (frames.progress)
        frames.progress(10);

    const QByteArray name = channel.toLatin1();
    const std::int32_t named = std::int32_t(name.size()) + 1;
    // The length is rounded up to a multiple of four, with the terminating zero counted.
    // "FrontShape" has 10 characters, so named is 11, padded is 12 and two zero bytes follow the
    // text. There are between one and four such bytes, which the four-byte literal below covers.
    const std::int32_t padded = (named + 3) / 4 * 4;
    const std::int32_t n = std::int32_t(frames.pointCount);
    std::vector<float> points;
    for (int i = frames.first; i <= frames.last; ++i) {
        ReportFrame(frames, i - frames.first);
        PointsOf(frames, i, points);
        out.Tag("FOR4");
        // The fixed 44 bytes are MYCH (4), TIME with its value (12), the CHNM tag and length (8),
        // SIZE with its value (12) and the FVCA tag and length (8). The padded name and three
        // 4-byte floats per point come on top. A chunk added below has to be added here as well.
        out.Int(44 + padded + 12 * n);
        out.Tag("MYCH");
        out.Tag("TIME");
        out.Int(4);
        out.Int(FrameTick(TimeAt(frames, i), r, frames.timeScale));
        out.Tag("CHNM");
        // This length leaves the padding out, while the block size above includes it.
        out.Int(named);
        out.Raw(name.constData(), std::size_t(name.size()));
        out.Raw("\0\0\0\0", std::size_t(padded - name.size()));
        out.Tag("SIZE");
        out.Int(4);
        out.Int(n);
        out.Tag("FVCA");
        out.Int(12 * n);
        out.Floats(points);
        out.WriteTo(file->Stream());
    }
    // The caller's group decides when the files take effect, so nothing is committed or reported
    // as written here.
    if (together != nullptr)
        return true;
    if (!files.Commit())
        return Failed(failure, files.FailedTarget(), files.Error());
    if (written != nullptr)
        *written << cachePath << xmlPath;
    return true;
}

// The layout is little-endian: a 32-byte header, then the bare points of each frame with no marks
// between them. A reader finds a frame by its position alone, so every frame has to hold exactly
// pointCount points.
bool WritePointCache2File(const QString& path, const CacheFrames& frames, QString* failure)
{
    ReplacingFile file(path);
    if (!file.Open())
        return Failed(failure, path, file.Error());
    Bytes out(false);
    // Twelve bytes: the eleven characters and the terminating zero.
    out.Raw("POINTCACHE2", 12);
    out.Int(1);
    out.Int(std::int32_t(frames.pointCount));
    // The start is given as a frame number, not in seconds: time 0.5 at 30 frames per second is
    // 15. The value after it is the sampling step, one sample per frame.
    out.Float(std::floor(float(frames.frameRate) * TimeAt(frames, frames.first) + 0.5f));
    out.Float(1.f);
    out.Int(frames.last - frames.first + 1);
    out.WriteTo(file.Stream());
    std::vector<float> points;
    for (int i = frames.first; i <= frames.last; ++i) {
        ReportFrame(frames, i - frames.first);
        PointsOf(frames, i, points);
        out.Floats(points);
        out.WriteTo(file.Stream());
    }
    return Finished(file, failure);
}

bool WriteMddFile(const QString& path, const CacheFrames& frames, bool restFrame, QString* failure)
{
    ReplacingFile file(path);
    if (!file.Open())
        return Failed(failure, path, file.Error());
    // The frame count and the times are those of the frames; the rest frame (the first frame's
    // points once more) leads the point sets without a count or a time of its own, as the readers
    // of that form expect it.
    Bytes out(true);
    // For frames 0 to 9 with a rest frame, the header says 10 and lists 10 times, and 11 sets of
    // points follow.
    out.Int(frames.last - frames.first + 1);
    out.Int(std::int32_t(frames.pointCount));
    for (int i = frames.first; i <= frames.last; ++i)
        out.Float(TimeAt(frames, i) * frames.timeScale);
    out.WriteTo(file.Stream());
    std::vector<float> points;
    for (int i = frames.first; i <= frames.last; ++i) {
        ReportFrame(frames, i - frames.first);
        PointsOf(frames, i, points);
        if (restFrame && i == frames.first)
            out.Floats(points);
        out.Floats(points);
        out.WriteTo(file.Stream());
    }
    return Finished(file, failure);
}

// Returns the point in world space. The matrix is stored by columns, with the translation in
// elements 12 to 14; it is left unused when the positions are already placed. The normals may be
// null, and then there is no lift.
vec3 TransformOverlayPoint(const float* positions, std::uint32_t vertex, const float* normals, bool printOverlay,
                           const Matrix4& m, bool placed)
{
    const float* p = positions + 3 * std::size_t(vertex);
    vec3 point(p[0], p[1], p[2]);
    if (!placed)
        point = vec3(m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                     m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]);
    if (normals != nullptr && printOverlay) {
        const float* n = normals + 3 * std::size_t(vertex);
        // Lifting after the matrix keeps the node's scale out of the distance. The export scale
        // still applies later in Converted, so at scale 10 a lift of 0.1 becomes 1 in the file.
        point = point + vec3(n[0], n[1], n[2]) * kOverlayLift;
    }
    return point;
}

void AppendOverlayCachePoints(const Pattern& pattern, const MeshExportOption& option, bool negateZ,
                              std::vector<float>& points)
{
    for (const FabricShape2D* overlay : pattern.PrintTextures) {
        const MatShape* matShape = overlay != nullptr ? overlay->matShape : nullptr;
        const Shape* shape = matShape != nullptr ? matShape->shape : nullptr;
        const Source* positions = shape != nullptr ? shape->GetSource(shape->positionSource) : nullptr;
        if (positions == nullptr || positions->GetData() == nullptr)
            continue;
        const Source* normals = shape->GetSource(shape->normalSource);
        // The normals are read with the index of the position, so a shorter list would be read
        // past its end; it is ignored as a whole and the points stay unlifted.
        const bool withNormals =
            normals != nullptr && normals->GetData() != nullptr && normals->GetCount() >= positions->GetCount();
        // A shape driven by a controller holds world positions already; the others hang under a node.
        Matrix4 m;
        const auto* node = dynamic_cast<const Transformer3D*>(matShape->parent);
        const bool placed = shape->owner != nullptr || node == nullptr;
        if (!placed)
            m = node->GetMatrix();
        for (std::uint32_t v = 0; v < positions->GetCount(); ++v) {
            const vec3 world =
                TransformOverlayPoint(positions->GetData(), v, withNormals ? normals->GetData() : nullptr,
                                      IsPrintOverlay(*matShape), m, placed);
            const vec3 point = Converted(world, option, negateZ);
            points.insert(points.end(), {point.x, point.y, point.z});
        }
    }
}

// The order of the points is the order of the option's objects, each by rising vertex index, then
// the overlays of every pattern of the garment, whether or not that pattern is among the objects.
// The point indices in the maps and all frames of a cache depend on this order.
void CollectCachePoints(const MeshExportOption& option, const ObjExport::IndexMaps& maps, bool negateZ,
                        std::vector<float>& points)
{
    points.clear();
    ClothController* cloth = Cloth();
    const bool thin = cloth != nullptr && cloth->displayMode != 0;
    for (const MatShape* shape : option.objects) {
        if (shape == nullptr)
            continue;
        std::uint32_t count = 0;
        std::uint32_t written = 0;
        const auto positions =
            MeshExport::GetExportVertexPositions(*shape, count, maps.writtenVertex, option, true, written);
        // A shape that yields no positions adds no points; the null test ends the loop before its
        // first step.
        for (std::uint32_t i = 0; positions != nullptr && i < count; ++i) {
            if (!MeshExport::IsExportVertexWritten(*shape, thin, maps.writtenVertex, qint32(i)))
                continue;
            const float* p = positions.get() + 3 * std::size_t(i);
            // The option has already gone into the positions, so only the sign of z is left to
            // handle. The overlays, read straight from their sources, go through Converted
            // instead.
            points.insert(points.end(), {p[0], p[1], negateZ ? -p[2] : p[2]});
        }
    }
    if (cloth == nullptr)
        return;
    for (const Pattern* pattern : cloth->patterns)
        if (pattern != nullptr)
            AppendOverlayCachePoints(*pattern, option, negateZ, points);
}

// Builds the vertex map for each weld type, collects the points it gives and turns the map round
// into a table from welded vertex to cache point. The result is empty without a garment.
std::vector<GarmentCacheLayout> GarmentCacheLayouts()
{
    std::vector<GarmentCacheLayout> layouts;
    ClothController* cloth = Cloth();
    if (cloth == nullptr)
        return layouts;
    // The thin display's caches number the pieces' own vertices, which every display keeps: such a
    // cache reads back whatever the garment shows when it comes in (the export dialog puts the
    // display back when it closes). The thick display's caches take the vertices of its render
    // shapes, which no frame slot names.
    const qint32 shown = cloth->displayMode;
    // CollectCachePoints takes any display mode other than 0 as thin, so only 0 has to be changed
    // for the time of this function.
    if (shown == 0)
        cloth->displayMode = 1;
    const auto showAgain = qScopeGuard([cloth, shown] { cloth->displayMode = shown; });
    const auto slotCount = std::uint32_t(std::max<qint32>(cloth->CountWeldedVertices(), 0));
    // What a cache export writes: every piece, its buttons among them, as the options list them.
    MeshExportOption option;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr && pattern->matShape != nullptr)
            option.objects.push_back(pattern->matShape);
    std::vector<Pattern*> pieces;
    cloth->GetPatternsOfShapes(option.objects, pieces);
    // Welded along the seams, unwelded, welded between the selected pieces.
    for (const int weld : {2, 0, 3}) {
        option.weldType = weld;
        ObjExport::IndexMaps maps;
        cloth->BuildExportVertexMap(pieces, maps.vertexIndex, maps.writtenVertex, weld);
        std::vector<float> points;
        CollectCachePoints(option, maps, false, points);
        GarmentCacheLayout layout;
        layout.pointCount = std::uint32_t(points.size() / 3);
        // A layout is told apart by its point count, so the first one with a given count stays and
        // later ones are passed over. The weld order in the loop is therefore an order of
        // preference.
        if (layout.pointCount == 0 || std::any_of(layouts.begin(), layouts.end(), [&](const GarmentCacheLayout& other) {
                return other.pointCount == layout.pointCount;
            }))
            continue;
        constexpr std::uint32_t kNoPoint = ~std::uint32_t(0);
        layout.pointOfSlot.assign(slotCount, kNoPoint);
        for (const auto& [key, slot] : cloth->representativeVertices) {
            const auto point = maps.vertexIndex.find(key);
            // Several vertex keys may share one welded slot; the first that has a valid point
            // fills it and the others are skipped. Negative or out-of-range slots and points are
            // left out.
            if (slot >= 0 && std::uint32_t(slot) < slotCount && point != maps.vertexIndex.end() && point->second >= 0 &&
                std::uint32_t(point->second) < layout.pointCount && layout.pointOfSlot[std::size_t(slot)] == kNoPoint)
                layout.pointOfSlot[std::size_t(slot)] = std::uint32_t(point->second);
        }
        // A slot the cache gives no point would keep no place in any frame.
        if (std::find(layout.pointOfSlot.begin(), layout.pointOfSlot.end(), kNoPoint) == layout.pointOfSlot.end())
            layouts.push_back(std::move(layout));
    }
    // This runs while the display is still the thin one; the guard puts the mode back only when
    // the function returns.
    cloth->UpdatePatternIndices();
    return layouts;
}

QStringList CompanionFiles(const QString& cachePath, const MeshExportOption& option)
{
    // The same test decides in PrepareVertexCacheExport whether the OBJ is written. The two have
    // to change together, or the planned files would differ from the written ones.
    if (option.fbxExport == 1)
        return {};
    return ObjExport::PlannedFiles(ReplaceFileSuffix(cachePath, QStringLiteral("obj")), nullptr, 0, 0, option);
}

// Result::Written means here that the cache itself can now be written, also when the options call
// for no companion. The maps filled here have to be used for every frame, since pointCount was
// counted with them.
Result PrepareVertexCacheExport(const QString& cachePath, DeformableBodyAnimation& animation, std::uint32_t& pointCount,
                                ObjExport::IndexMaps& maps, const MeshExportOption& option, ExportOutcome* outcome)
{
    pointCount = 0;
    if (animation.frameTimes.empty() || !animation.HasFrameFile())
        return Result::NothingToExport;
    ClothController* cloth = Cloth();
    // The garment check and the vertex map need a garment; without one the maps stay as the caller
    // passed them, and the points come from the option's objects alone.
    if (cloth != nullptr) {
        // Applying such a recording would write past the garment's vertices.
        if (animation.IsClothAnimation() && animation.vertexCount != cloth->GetVertexCount())
            return Result::GarmentMismatch;
        std::vector<Pattern*> pieces;
        cloth->GetPatternsOfShapes(option.objects, pieces);
        cloth->BuildExportVertexMap(pieces, maps.vertexIndex, maps.writtenVertex, option.weldType);
    }
    std::vector<float> points;
    // The points are collected only to be counted, from the garment as it now stands; the sign of
    // z makes no difference to the count.
    CollectCachePoints(option, maps, false, points);
    pointCount = std::uint32_t(points.size() / 3);
    // A cache of no point would move nothing: no file is written for it.
    if (pointCount == 0) {
        if (cloth != nullptr)
            cloth->UpdatePatternIndices();
        return Result::NothingToExport;
    }
    bool written = true;
    if (option.fbxExport != 1) {
        ExportOutcome companion;
        written =
            ObjExport::WriteObjAndMaterials(ReplaceFileSuffix(cachePath, QStringLiteral("obj")),
                                            ReplaceFileSuffix(cachePath, QStringLiteral("mtl")), option, companion);
        if (outcome != nullptr) {
            outcome->written += companion.written;
            outcome->failure = companion.failure;
        }
    }
    // UpdatePatternIndices follows BuildExportVertexMap on every way out, the empty one above
    // included. It has to come after the companion is written, and a new early return needs it
    // too.
    if (cloth != nullptr)
        cloth->UpdatePatternIndices();
    return written ? Result::Written : Result::Failed;
}

namespace {

// Prepares the export of the frames first to last and hands them to write, which plays the
// animation through them and writes the cache; the garment's drape is put back afterwards. negateZ
// goes to the points. The cache's files come first in the outcome, then the companion's.
template <typename Write>
Result ExportFrames(const QString& path, DeformableBodyAnimation& animation, int first, int last,
                    const MeshExportOption& option, bool negateZ, ExportOutcome* outcome, Write write)
{
    std::uint32_t n = 0;
    ObjExport::IndexMaps maps;
    ExportOutcome local;
    ExportOutcome& out = outcome != nullptr ? *outcome : local;
    ExportOutcome companion;
    const Result prepared = PrepareVertexCacheExport(path, animation, n, maps, option, &companion);
    if (prepared == Result::NothingToExport)
        out.nothingToExport = true;
    // An OBJ companion may have failed after some of its files were written; those are still
    // reported, together with the reason.
    if (prepared != Result::Written) {
        out.written += companion.written;
        out.failure = companion.failure;
        return prepared;
    }
    // The drape is taken after the companion is written and before the first frame is applied. It
    // lives to the end of this function, so the garment is put back whether or not the writer
    // succeeds.
    const KeptDrape drape;
    StartProgress();
    CacheFrames frames = FramesOf(animation, first, last, option, n);
    // The callback refers to the local maps, so write has to finish with the frames before it
    // returns and must not store them.
    frames.points = AnimatedPoints{animation, option, maps, frames.frameRate, negateZ};
    const bool written = write(frames, out);
    // The companion is already on disk, so it is listed even when the cache fails.
    out.written += companion.written;
    return written ? Result::Written : Result::Failed;
}

} // namespace

QString MayaCacheDescriptionFile(const QString& cachePath)
{
    return ReplaceFileSuffix(cachePath, QStringLiteral("xml"));
}

Result ExportMayaCache(const QString& path, DeformableBodyAnimation& animation, int first, int last,
                       bool /*olderVariant*/, const MeshExportOption& option, ExportOutcome* outcome)
{
    return ExportFrames(path, animation, first, last, option, false, outcome,
                        [&](const CacheFrames& frames, ExportOutcome& out) {
                            // One channel carries the points of all objects and takes its name
                            // from the first. With no objects, or a null first one, the channel is
                            // called "Shape".
                            const MatShape* named = option.objects.empty() ? nullptr : option.objects.front();
                            const QString channel = ChannelName(named != nullptr ? named->name : QString());
                            return WriteMayaCacheFiles(path, MayaCacheDescriptionFile(path), channel, frames,
                                                       &out.failure, &out.written);
                        });
}

Result ExportPointCache2(const QString& path, DeformableBodyAnimation& animation, int first, int last,
                         const MeshExportOption& option, ExportOutcome* outcome)
{
    return ExportFrames(path, animation, first, last, option, false, outcome,
                        [&](const CacheFrames& frames, ExportOutcome& out) {
                            if (!WritePointCache2File(path, frames, &out.failure))
                                return false;
                            // The path is listed only once the file is committed, so a failed
                            // export does not claim it.
                            out.written << path;
                            return true;
                        });
}

Result ExportMddCache(const QString& path, DeformableBodyAnimation& animation, int first, int last, bool restFrame,
                      const MeshExportOption& option, ExportOutcome* outcome)
{
    // Of the three forms only this one mirrors z; the flip reaches both the pieces and the
    // overlays through the points callback.
    return ExportFrames(path, animation, first, last, option, true, outcome,
                        [&](const CacheFrames& frames, ExportOutcome& out) {
                            if (!WriteMddFile(path, frames, restFrame, &out.failure))
                                return false;
                            out.written << path;
                            return true;
                        });
}

} // namespace Velira::VertexCacheExport
