#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/shape/MatShape.h"

#include <QtCore/QFileInfo>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_pattern_record {

using BinaryRecord::Fits;
using BinaryRecord::Read;
using BinaryRecord::ReadFlag;

// What a pattern record is read against (Pattern::Read's arguments).
struct RecordBases
{
    QString folder;
    qint32 startPosition = 0;
    int internalShapeBase = 0;
    FabricLibrary* fabrics = nullptr;
    int fabricBase = 0;
    int buttonHoleStyleBase = 0;
    int redundantFabricAnswer = 0;
};

// Skips bytes of the stream that the record no longer uses.
bool Skip(FILE* stream, quint64 bytes)
{
    if (!Fits(stream, bytes, 1))
        return false;
    char buffer[256];
    while (bytes > 0) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<quint64>(bytes, sizeof buffer));
        if (std::fread(buffer, 1, chunk, stream) != chunk)
            return false;
        bytes -= chunk;
    }
    return true;
}

bool ReadVec3(FILE* stream, float* xyz)
{
    return std::fread(xyz, sizeof(float), 3, stream) == 3;
}

// A count of entries of a text record, each taking at least bytesPerEntry characters.
bool ScanCount(FILE* stream, const char* format, quint32& count, quint64 bytesPerEntry)
{
    int value = -1;
    if (std::fscanf(stream, format, &value) != 1 || value < 0 ||
        !Fits(stream, static_cast<quint64>(value), bytesPerEntry))
        return false;
    count = static_cast<quint32>(value);
    return true;
}

// The graphics read with the record become children of the piece, and the colorways take their
// print materials.
void AdoptGraphics(Pattern& pattern)
{
    for (FabricShape2D* graphic : pattern.PrintTextures) {
        if (graphic != nullptr)
            pattern.AddChild(graphic);
    }
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->UpdateColorwayPrintMaterials();
}

bool ReadGraphics(Pattern& pattern, FILE* stream, unsigned int v, const RecordBases& bases)
{
    IPatternItems::GraphicRecordBases graphics;
    graphics.startPosition = bases.startPosition;
    graphics.folder = bases.folder;
    graphics.indexBase = bases.internalShapeBase;
    graphics.fabrics = bases.fabrics;
    graphics.fabricBase = bases.fabricBase;
    graphics.buttonHoleStyleBase = bases.buttonHoleStyleBase;
    graphics.redundantFabricAnswer = bases.redundantFabricAnswer;
    const bool read = pattern.PrintTextures.Read(stream, v, pattern, graphics);
    AdoptGraphics(pattern);
    return read;
}

// The front face material that records before version 202 hold, read into the piece's fabric.
bool ReadFrontMaterial(Pattern& pattern, FILE* stream, unsigned int v, const QString& folder)
{
    IFabricHandler* handler = Services::Get<IFabricHandler>();
    return handler != nullptr && pattern.fabric != nullptr &&
           handler->ReadFrontMaterial(stream, v, folder, *pattern.fabric);
}

// The shared fabric the record names by its index relative to the fabric base; the piece keeps the
// fabric it has for an index that names none.
bool TakeFabric(Pattern& pattern, qint32 index, int fabricBase)
{
    IPatternLibrary* library = Services::Get<IPatternLibrary>();
    if (library == nullptr)
        return true;
    const int count = library->GetFabricCount();
    if (!vlAssert(fabricBase >= 0 && fabricBase <= count, __FILE__, __LINE__))
        return false;
    // Earlier releases stored the fabric's place in the whole fabric list rather than in the file's
    // block: an index past a block of one fabric names that fabric, the one the block holds because
    // a piece uses it.
    const int block = library->GetReadFabricBlockCount();
    if (block == 1 && index >= 1)
        index = 0;
    // Compared unsigned, so that a negative index never names a fabric.
    if (static_cast<quint32>(index) >= static_cast<quint32>(count - fabricBase))
        return true;
    Fabric* fabric = library->GetFabric(fabricBase + index);
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return false;
    pattern.SetFabric(fabric);
    return true;
}

// Notches of records before version 214: start and end pairs; a notch goes on the outline line
// nearest to each start, an unpaired last point is left.
bool ReadOldNotches(Pattern& pattern, FILE* stream)
{
    quint32 count = 0;
    if (!Read(stream, count) || !Fits(stream, count, sizeof(vec2)))
        return false;
    std::vector<vec2> starts;
    for (quint32 i = 0; i < count; ++i) {
        vec2 point;
        if (!Read(stream, point))
            return false;
        if (i % 2 == 0 && i + 1 < count)
            starts.push_back(point);
    }
    Shape2D::ReattachNotches(starts, pattern.m_LineList);
    return true;
}

// The per-vertex block of records before version 221: solver indices (before 200), the 2D mesh
// (before 202, else passed over until 205) and the 3D positions.
bool ReadOldVertices(Pattern& pattern, FILE* stream, unsigned int v, quint32 recordedCount)
{
    const quint32 count = v <= 204 ? recordedCount : pattern.GetVertexCount();
    const quint64 solverIndexBytes = v < 200 ? 4 : 0;
    const quint64 twoDimensionalBytes = v <= 204 ? 16 : 0;
    if (!Fits(stream, count, solverIndexBytes + twoDimensionalBytes + 12))
        return false;
    // From version 202 the 2D mesh is the fabric part's: the old block must describe the same one.
    if (v >= 202 && v <= 204 && count != pattern.vertexCount)
        return false;
    if (v < 202) {
        pattern.vertexCount = count;
        pattern.positions.assign(count, vec2());
    }
    pattern.positions3D.assign(3 * static_cast<std::size_t>(count), 0.f);
    pattern.storedSolverIndices.assign(v < 200 ? count : 0, -1);
    for (quint32 i = 0; i < count; ++i) {
        if (v < 200 && !Read(stream, pattern.storedSolverIndices[i]))
            return false;
        if (v < 202) {
            vec2 position;
            if (!Skip(stream, 8) || !Read(stream, position) || !IsWithinBound(position))
                return false;
            pattern.positions[i] = position;
        } else if (!Skip(stream, twoDimensionalBytes)) {
            return false;
        }
        if (!ReadVec3(stream, &pattern.positions3D[3 * static_cast<std::size_t>(i)]))
            return false;
    }
    return true;
}

// The triangle block of records up to version 204: kept as the 2D mesh before 202.
bool ReadOldTriangles(Pattern& pattern, FILE* stream, unsigned int v)
{
    quint32 count = 0;
    if (!Skip(stream, 4) || !Read(stream, count) || !Fits(stream, count, 12))
        return false;
    if (v >= 202)
        return Skip(stream, 12 * static_cast<quint64>(count));
    std::vector<quint32> corners(3 * static_cast<std::size_t>(count));
    if (!corners.empty() && std::fread(corners.data(), sizeof(quint32), corners.size(), stream) != corners.size())
        return false;
    for (const quint32 corner : corners) {
        if (corner >= pattern.vertexCount)
            return false;
    }
    pattern.triangleCount = count;
    pattern.triangles = std::move(corners);
    return true;
}

// Pins replace the pattern's pins; each takes its group from the program-wide counter.
bool ReadPins(Pattern& pattern, FILE* stream, unsigned int v)
{
    pattern.Pins->clear();
    pattern.OwnedPins->Clear(true);
    quint32 count = 0;
    const quint64 size = v < 209 ? Pin::kRecordSizeWithoutGroup : Pin::kRecordSize;
    if (!Read(stream, count) || !Fits(stream, count, size))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        auto pin = std::make_unique<Pin>();
        if (!pin->ReadFields(stream, v, Pin::groupCounter))
            return false;
        pin->patternId = static_cast<qint32>(pattern.id);
        pattern.Pins->push_back(pin.get());
        pattern.OwnedPins->push_back(pin.release());
    }
    return true;
}

// Partial physical-property regions: each region's property (owned by the piece) and its triangles,
// which must be triangles of the piece's meshes.
bool ReadRegions(Pattern& pattern, FILE* stream)
{
    quint32 count = 0;
    // Property version, name count, twelve values and a triangle count at the least.
    constexpr quint64 kSmallestRegion = 4 + 4 + 12 * 4 + 4;
    if (!Read(stream, count) || !Fits(stream, count, kSmallestRegion))
        return false;
    const std::size_t corners3D = pattern.GetTriangleIndices().size();
    for (quint32 i = 0; i < count; ++i) {
        auto property = std::make_unique<PatternPhysicalProperty>();
        quint32 triangleCount = 0;
        if (!property->Read(stream, QString(), true) || !Read(stream, triangleCount) ||
            !Fits(stream, triangleCount, sizeof(qint32)))
            return false;
        std::vector<qint32> triangles(triangleCount);
        if (!triangles.empty() &&
            std::fread(triangles.data(), sizeof(qint32), triangles.size(), stream) != triangles.size())
            return false;
        for (const qint32 t : triangles) {
            if (t < 0 || static_cast<quint32>(t) >= pattern.triangleCount ||
                3 * static_cast<std::size_t>(t) + 2 >= corners3D)
                return false;
        }
        pattern.AddPartialPhysicalPropertyRegion(property.get(), triangles);
        pattern.OwnedPhysicalProperties.push_back(std::move(property));
    }
    return true;
}

bool ReadBinaryRecord(Pattern& pattern, FILE* stream, unsigned int v, const RecordBases& bases,
                      vec2& initialTextureSize)
{
    if (v >= 202) {
        qint32 fabricIndex = -1;
        if (!pattern.ReadFabricPart(stream, v, bases.folder, fabricIndex, true) ||
            !TakeFabric(pattern, fabricIndex, bases.fabricBase))
            return false;
    }
    // Old dynamics records carry the fabric's values as well.
    if (!pattern.PatternDynamicsProperties::Read(stream, v, pattern.fabric) || !pattern.ReadName(stream, v) ||
        !ReadFlag(stream, pattern.Draped) || !Read(stream, pattern.MeshResolution) ||
        !Read(stream, pattern.VisualThickness))
        return false;
    if (v >= 64) {
        quint32 patternGid = 0;
        if (!Read(stream, patternGid))
            return false;
        pattern.gid.patternGID = static_cast<qint32>(patternGid);
    }
    if (v < 202 && !ReadFrontMaterial(pattern, stream, v, bases.folder))
        return false;
    if (!pattern.Shape2D::Read(stream, v, &pattern, bases.folder, bases.internalShapeBase) ||
        !pattern.InternalShapes.Read(stream, v, &pattern, bases.folder, bases.internalShapeBase) ||
        !pattern.DummyShapes.Read(stream, v, &pattern, bases.folder, bases.internalShapeBase) ||
        !ReadGraphics(pattern, stream, v, bases))
        return false;
    if (v < 214 && !ReadOldNotches(pattern, stream))
        return false;
    // The texture size at creation only matters for files up to version 57, whose base texture it
    // scales once the record is read.
    if (!Read(stream, initialTextureSize))
        return false;
    if (v <= 58) {
        quint32 obsolete = 0;
        if (!Read(stream, obsolete) || !Skip(stream, 12 * static_cast<quint64>(obsolete)))
            return false;
    }
    quint32 recordedVertexCount = 0;
    if (v <= 204 && !Read(stream, recordedVertexCount))
        return false;
    if (v < 221) {
        if (!ReadOldVertices(pattern, stream, v, recordedVertexCount))
            return false;
    } else {
        const quint32 count = pattern.GetVertexCount();
        if (!Fits(stream, count, 12))
            return false;
        pattern.positions3D.assign(3 * static_cast<std::size_t>(count), 0.f);
        if (count > 0 && std::fread(pattern.positions3D.data(), sizeof(float), pattern.positions3D.size(), stream) !=
                             pattern.positions3D.size())
            return false;
    }
    if (v <= 204 && !ReadOldTriangles(pattern, stream, v))
        return false;
    if (!pattern.arrangement.Read(stream, static_cast<int>(v)) || !Read(stream, pattern.PlacementMatrix.m))
        return false;
    QString dropped;
    if (v >= 63 && v <= 221 && (!ReadString(stream, dropped) || !ReadString(stream, dropped)))
        return false;
    if (v >= 70 && !ReadPins(pattern, stream, v))
        return false;
    if (v >= 208 && !ReadFlag(stream, pattern.Strengthened))
        return false;
    if (v >= 229 && v <= 264 && !ReadString(stream, dropped))
        return false;
    if (v >= 229 && (!ReadString(stream, pattern.Category) || !Read(stream, pattern.Quantity)))
        return false;
    if (v >= 259 && !ReadRegions(pattern, stream))
        return false;
    return v < 265 || pattern.Memos.Read(stream, v, &pattern);
}

// The text record of files before version 50.
bool ReadTextRecord(Pattern& pattern, FILE* stream, unsigned int v, const RecordBases& bases, vec2& initialTextureSize)
{
    if (!pattern.PatternDynamicsProperties::Read(stream, v, pattern.fabric))
        return false;
    int flag = 0;
    if (v >= 37 && (std::fscanf(stream, "Draped: %d\n", &flag) != 1 ||
                    std::fscanf(stream, "MeshResolution: %f\n", &pattern.MeshResolution) != 1))
        return false;
    pattern.Draped = flag != 0;
    if (v >= 32 && std::fscanf(stream, "VisualThickness: %f\n", &pattern.VisualThickness) != 1)
        return false;
    if (!ReadFrontMaterial(pattern, stream, v, bases.folder) ||
        !pattern.Shape2D::Read(stream, v, &pattern, bases.folder, bases.internalShapeBase) ||
        !pattern.InternalShapes.Read(stream, v, &pattern, bases.folder, bases.internalShapeBase))
        return false;
    if (v >= 46 && !pattern.DummyShapes.Read(stream, v, &pattern, bases.folder, bases.internalShapeBase))
        return false;
    if (v >= 47 && !ReadGraphics(pattern, stream, v, bases))
        return false;
    quint32 count = 0;
    if (v >= 48) {
        // Notch points in the 2D window's coordinates, each taken into the piece's own frame.
        if (!ScanCount(stream, "NotchPointCount: %d\n", count, 4))
            return false;
        const Matrix3 toLocal = pattern.GetInverseGlobalMatrix();
        std::vector<vec2> points;
        for (quint32 i = 0; i < count; ++i) {
            vec2 p;
            if (std::fscanf(stream, "%f %f ", &p.x, &p.y) != 2)
                return false;
            points.push_back(toLocal.TransformPoint(p));
        }
        Shape2D::ReattachNotches(points, pattern.m_LineList);
    }
    if (std::fscanf(stream, "InitTextureSize: %f %f\n", &initialTextureSize.x, &initialTextureSize.y) != 2 ||
        !ScanCount(stream, "BoundaryPointCount: %d\n", count, 6))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        int shape = 0;
        int line = 0;
        float position = 0.f;
        if (std::fscanf(stream, "%d %d %f ", &shape, &line, &position) != 3)
            return false;
    }
    if (!ScanCount(stream, "VertexCount: %d\n", count, 20))
        return false;
    pattern.vertexCount = count;
    pattern.positions.assign(count, vec2());
    pattern.positions3D.assign(3 * static_cast<std::size_t>(count), 0.f);
    pattern.storedSolverIndices.assign(count, -1);
    for (quint32 i = 0; i < count; ++i) {
        int solverIndex = 0;
        float dropped[4];
        vec2& p = pattern.positions[i];
        float* q = &pattern.positions3D[3 * static_cast<std::size_t>(i)];
        if (std::fscanf(stream, "%d %f %f %f %f %f %f %f %f %f ", &solverIndex, &dropped[0], &dropped[1], &dropped[2],
                        &dropped[3], &p.x, &p.y, &q[0], &q[1], &q[2]) != 10 ||
            !IsWithinBound(p))
            return false;
        pattern.storedSolverIndices[i] = solverIndex;
    }
    int startTriangle = 0;
    if (std::fscanf(stream, "StartTriangleIndex: %d\n", &startTriangle) != 1 ||
        !ScanCount(stream, "TriangleCount: %d\n", count, 6))
        return false;
    std::vector<quint32> corners(3 * static_cast<std::size_t>(count));
    for (quint32& corner : corners) {
        int value = -1;
        if (std::fscanf(stream, "%d ", &value) != 1 || value < 0 || static_cast<quint32>(value) >= pattern.vertexCount)
            return false;
        corner = static_cast<quint32>(value);
    }
    pattern.triangleCount = count;
    pattern.triangles = std::move(corners);
    if (v >= 39 && !pattern.arrangement.Read(stream, static_cast<int>(v)))
        return false;
    if (v >= 40) {
        for (float& element : pattern.PlacementMatrix.m) {
            if (std::fscanf(stream, "%f ", &element) != 1)
                return false;
        }
    }
    return true;
}

// Records before version 202 keep no grain of their own: the piece's grain and texture origin were
// those of the base texture of its fabric's front face.
void TakeGrainFromBaseTexture(Pattern& pattern)
{
    const Texture* base = pattern.FaceTexture(Material2D::kFront, Texture::kBaseTexture);
    if (base == nullptr)
        return;
    pattern.grainAngle = FabricShape2D::NormalizeAngle(base->m_Angle);
    pattern.textureOrigin = vec2(base->m_OffsetU, base->m_OffsetV);
}

// Files up to version 57 stored the front's base texture as repeats of the texture's size at
// creation: its size in mm is that size divided by the stored one. A size that would not be a size
// (a stored size of 0, a size at creation of 0) is left as read.
void ScaleBaseTextureFromInitialSize(Pattern& pattern, const vec2& initialTextureSize)
{
    Texture* base = pattern.FaceTexture(Material2D::kFront, Texture::kBaseTexture);
    if (base == nullptr)
        return;
    const float width = initialTextureSize.x / base->m_Width;
    const float height = initialTextureSize.y / base->m_Height;
    if (std::isfinite(width) && width > 0.f && std::isfinite(height) && height > 0.f) {
        base->m_Width = width;
        base->m_Height = height;
    }
}

} // namespace detail_pattern_record

void Pattern::Write(FILE* stream)
{
    using BinaryRecord::Write;
    WriteFabricPart(stream);
    PatternDynamicsProperties::Write(stream);
    WriteString(stream, name);
    BinaryRecord::WriteFlag(stream, Draped);
    Write(stream, MeshResolution);
    Write(stream, VisualThickness);
    Write(stream, static_cast<quint32>(gid.patternGID));
    Shape2D::Write(stream);
    InternalShapes.Write(stream);
    DummyShapes.Write(stream);
    PrintTextures.Write(stream);
    // The texture size at creation is no longer kept.
    Write(stream, 0.f);
    Write(stream, 0.f);
    const std::size_t values = 3 * static_cast<std::size_t>(GetVertexCount());
    for (std::size_t i = 0; i < values; ++i)
        Write(stream, i < positions3D.size() ? positions3D[i] : 0.f);
    arrangement.Write(stream);
    Write(stream, PlacementMatrix.m);
    Write(stream, static_cast<quint32>(Pins->size()));
    for (const Pin* pin : *Pins)
        pin->Write(stream);
    BinaryRecord::WriteFlag(stream, Strengthened);
    WriteString(stream, Category);
    Write(stream, Quantity);
    Write(stream, static_cast<quint32>(PartialPhysicalPropertyRegions.size()));
    for (const PhysicalPropertyRegion& region : PartialPhysicalPropertyRegions) {
        region.property->Write(stream);
        Write(stream, static_cast<quint32>(region.triangles.size()));
        for (const qint32 t : region.triangles)
            Write(stream, t);
    }
    Memos.Write(stream);
}

bool Pattern::Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
                   int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int /*buttonStyleBase*/,
                   int buttonHoleStyleBase, int redundantFabricAnswer, bool /*merge*/)
{
    using namespace detail_pattern_record;
    RecordBases bases;
    bases.folder = QFileInfo(filePath).path() + QStringLiteral("/");
    bases.startPosition = startPosition;
    bases.internalShapeBase = internalShapeBase;
    bases.fabrics = fabrics;
    bases.fabricBase = fabricBase;
    bases.buttonHoleStyleBase = buttonHoleStyleBase;
    bases.redundantFabricAnswer = redundantFabricAnswer;
    vec2 initialTextureSize;
    const bool read = fileVersion >= 50 ? ReadBinaryRecord(*this, stream, fileVersion, bases, initialTextureSize)
                                        : ReadTextRecord(*this, stream, fileVersion, bases, initialTextureSize);

    // What was read belongs to the piece also when the record broke off, so that the piece deletes
    // it with itself.
    OwnedInternalShapes.assign(InternalShapes.begin(), InternalShapes.end());
    OwnedInternalShapes.owning = true;
    OwnedDummyShapes.assign(DummyShapes.begin(), DummyShapes.end());
    OwnedDummyShapes.owning = true;
    OwnedPrintTextures.assign(PrintTextures.begin(), PrintTextures.end());
    OwnedPrintTextures.owning = true;
    if (!read)
        return false;

    if (fileVersion < 202)
        TakeGrainFromBaseTexture(*this);
    if (fileVersion <= 57)
        ScaleBaseTextureFromInitialSize(*this, initialTextureSize);
    int face = 0;
    UpdateTextureCoordinates(face);
    if (matShape != nullptr)
        matShape->SetMeshDrawMode(GetActivityDrawMode());
    // The first meshing keeps the placement the file supplied.
    ArrangementPending = false;
    ResetVertexFlags(true);
    UpdatePinnedVertexFlags();
    BuildVertexTriangleLists();
    return true;
}

void Pattern::AddPartialPhysicalPropertyRegion(PatternPhysicalProperty* property, const std::vector<qint32>& triangles)
{
    const std::vector<quint32>& corners3D = GetTriangleIndices();
    std::vector<qint32> corners2D;
    std::vector<qint32> cornersOf3D;
    for (const qint32 t : triangles) {
        const std::size_t at = 3 * static_cast<std::size_t>(t);
        for (std::size_t k = 0; k < 3; ++k) {
            corners2D.push_back(t >= 0 && at + k < this->triangles.size() ? static_cast<qint32>(this->triangles[at + k])
                                                                          : -1);
            cornersOf3D.push_back(t >= 0 && at + k < corners3D.size() ? static_cast<qint32>(corners3D[at + k]) : -1);
        }
    }
    if (GraphicOptions::Get().useVBOs) {
        RegionIndexBuffers2D.push_back(std::make_unique<IndexBuffer>(static_cast<int>(4 * corners2D.size())));
        RegionIndexBuffers3D.push_back(std::make_unique<IndexBuffer>(static_cast<int>(4 * cornersOf3D.size())));
    }
    PartialPhysicalPropertyRegions.push_back({property, triangles});
    RegionCorners2D.push_back(std::move(corners2D));
    RegionCorners3D.push_back(std::move(cornersOf3D));
}

} // namespace Velira
