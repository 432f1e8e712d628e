/*
 * Turns render shapes and pattern pieces into export arrays, OBJ records and metadata XML. The
 * getters choose a vertex source, place and convert its data and return an array the caller owns;
 * the OBJ writers print those arrays or write faces and curves that refer to records by number.
 * For pattern pieces the source depends on the display mode: a button's head, the piece's own
 * vertices in thin display, or the render shape's vertices otherwise. Position, normal and
 * coordinate records, the number maps and the faces must therefore all be produced under the same
 * display mode and options.
 */
#include "engine/render/MeshExportPieces.h"

#include "engine/render/MeshExportDetail.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Velira::MeshExport {

namespace {

// A name on a line of an OBJ file: a line break in it would start a record of its own (the MTL
// writer names the materials the same way).
QByteArray ObjName(const QString& name)
{
    return SingleLineText(name, QLatin1Char('_')).toUtf8();
}

} // namespace

namespace MeshExportDetail {

// Print overlays lie this far off the surface they cover; bands of thick regions a little more.
constexpr float kOverlayOffset = 0.33f;
constexpr float kThickRegionOffset = 0.3f;

// Without a cloth the answer is false. The result decides which vertex list a piece exports, so a
// change of displayMode between two calls for one piece would mix two numberings.
bool IsThinDisplay()
{
    const ClothController* cloth = ClothController::Current();
    return cloth != nullptr && cloth->displayMode != 0;
}

// Reads without inserting, so it works on a const map. The key's type is not deduced from the
// argument, which lets callers pass a braced pair such as {patternIndex, vertex}.
template <typename Map>
auto Lookup(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

// Texture coordinates from the 2D arrangement: every vertex's place in the pattern editor's square
// transform box, drawn with a margin of 15 on every side. A degenerate box is first fitted over the
// pieces (the selected ones for a selection export). Null without an editor.
std::unique_ptr<float[]> ArrangementTexCoords(const MatShape& shape, const Pattern& pattern,
                                              const MeshExportOption& options, std::uint32_t& counter,
                                              std::uint32_t& count)
{
    const bool thin = IsThinDisplay();
    const Source* positions = shape.shape->GetSource(shape.shape->positionSource);
    count = thin ? pattern.GetVertexCount() : (positions != nullptr ? positions->GetCount() : 0);
    // count and counter are set before the editor is looked up, so both keep their values when
    // null is returned for want of an editor. The pointer, not the count, tells whether there are
    // coordinates.
    counter += count;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (count == 0 || editor == nullptr)
        return nullptr;
    // A reference to the editor's own box: once fitted here it stays fitted, and later pieces are
    // laid out in the same frame for as long as it remains valid.
    BoundingRectangle& box = editor->GetUVGuideBox();
    // Fitted as the UV guide fits it: over the pieces' current bounds, curved and piping strips left
    // out, so that the file's layout is the square the 2D window shows.
    if (!box.IsValid())
        UpdatePatternTransformBox(box, options.selectedOnly);
    constexpr float kMargin = 15.f;
    // The width serves both axes because the box is square. With x running from 0 to 170 the side
    // is 200, so x = 0 maps to 15 / 200 = 0.075 and x = 170 to 0.925.
    const float side = box.m_Max.x - box.m_Min.x + 2.f * kMargin;
    // A render vertex lies where the piece's vertex it copies lies in the 2D window: the front and
    // back copies and the rim's columns alike.
    const unsigned int* origins = thin ? nullptr : shape.shape->clothVertexMap.get();
    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        // In thin display i already is the piece's vertex. Otherwise the map leads from the render
        // vertex to it, and several render vertices may share one.
        const std::size_t vertex = origins != nullptr ? origins[i] : i;
        vec2 point;
        // Without a vertex map, or with a vertex outside the 2D positions, the point keeps its
        // default value. The entry is still written, so the array keeps one pair per vertex.
        if ((thin || origins != nullptr) && vertex < pattern.positions.size())
            point = pattern.positions[vertex];
        out[2 * i] = (point.x - (box.m_Min.x - kMargin)) / side;
        out[2 * i + 1] = (point.y - (box.m_Min.y - kMargin)) / side;
    }
    return out;
}

void RenderTexCoords(const Shape& shape, const Pattern& pattern, std::uint32_t count, float* out)
{
    const float* stored = shape.GetExtraSourceData(0);
    // All or nothing: with 100 stored pairs and a count of 120 none of them is used, and every
    // vertex gets the transformed default point. Exactly count pairs are written to out in either
    // case, so out needs room for 2 * count floats.
    const bool complete = stored != nullptr && shape.GetExtraSourceCount(0) >= count;
    // The rotation matrix takes the 2D window's frame into the piece's unrotated one.
    const Matrix3 placement = pattern.GetTextureMatrix(0) * Matrix3Inverse(pattern.GetGlobalRotationMatrix());
    for (std::uint32_t i = 0; i < count; ++i) {
        const vec2 point = complete ? vec2(stored[2 * i], stored[2 * i + 1]) : vec2();
        const vec2 uv = placement.TransformPoint(point);
        out[2 * i] = uv.x;
        out[2 * i + 1] = uv.y;
    }
}

} // namespace MeshExportDetail

// Reorders and negates without scaling, so it serves positions and normals alike. With axes 0, 2,
// 1 and invertZ set, the point (1, 2, 3) becomes (1, 3, -2).
vec3 ConvertAxes(const vec3& point, const MeshExportOption& options)
{
    const float source[3] = {point.x, point.y, point.z};
    const auto pick = [&source](int axis, bool invert) {
        // An axis number outside 0 to 2 yields 0 for that coordinate instead of reading past the
        // array.
        const float value = axis >= 0 && axis <= 2 ? source[axis] : 0.f;
        return invert ? -value : value;
    };
    return {pick(options.axisX, options.invertX), pick(options.axisY, options.invertY),
            pick(options.axisZ, options.invertZ)};
}

// Null with a count of 0 means there is no shape or no position source. A source without points
// gives an empty array that is not null.
std::unique_ptr<float[]> GetExportShapePositions(const MatShape& matShape, const MeshExportOption& options,
                                                 std::uint32_t& count)
{
    namespace D = MeshExportDetail;
    count = 0;
    const Shape* shape = matShape.shape;
    const Source* positions = shape != nullptr ? shape->GetSource(shape->positionSource) : nullptr;
    if (positions == nullptr)
        return nullptr;
    count = positions->GetCount();
    const Source* normals = shape->GetSource(shape->normalSource);
    // An overlay can be lifted only along normals, so a shape without them is treated as if it had
    // no overlay.
    const PrintOverlayMatMesh* overlay = normals != nullptr ? D::FirstPrintOverlay(matShape) : nullptr;
    // An overlay with a thick region is raised by 0.33 + 0.3 = 0.63, another by 0.33, and a shape
    // without an overlay by nothing.
    const float offset =
        overlay == nullptr ? 0.f : D::kOverlayOffset + (overlay->hasThickRegion ? D::kThickRegionOffset : 0.f);
    Matrix4 world;
    const auto* node = dynamic_cast<const Transformer3D*>(matShape.parent);
    // Only a shape without an owner is placed by its parent's matrix; an owned shape takes the
    // untransformed branch in the loop.
    if (shape->owner == nullptr && node != nullptr)
        world = node->GetMatrix();

    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 3);
    const float* p = positions->GetData();
    for (std::uint32_t i = 0; i < count; ++i) {
        const float x = p[3 * i], y = p[3 * i + 1], z = p[3 * i + 2];
        vec3 point = shape->owner != nullptr ? vec3(x, y, z)
                                             : vec3(world[0] * x + world[4] * y + world[8] * z + world[12],
                                                    world[1] * x + world[5] * y + world[9] * z + world[13],
                                                    world[2] * x + world[6] * y + world[10] * z + world[14]);
        // There may be fewer normals than positions; the points beyond them are exported without
        // the lift.
        if (overlay != nullptr && i < normals->GetCount()) {
            const float* n = normals->GetData() + 3 * i;
            point = point + vec3(n[0], n[1], n[2]) * offset;
        }
        // The lift is added before this step because the normals still use the scene's axes. It is
        // therefore reordered and scaled together with the point.
        point = ConvertAxes(point, options) * options.scale;
        out[3 * i] = point.x;
        out[3 * i + 1] = point.y;
        out[3 * i + 2] = point.z;
    }
    return out;
}

std::unique_ptr<float[]> GetExportShapeNormals(const MatShape& matShape, const MeshExportOption& options,
                                               std::uint32_t& count)
{
    count = 0;
    const Shape* shape = matShape.shape;
    const Source* normals = shape != nullptr ? shape->GetSource(shape->normalSource) : nullptr;
    if (normals == nullptr)
        return nullptr;
    count = normals->GetCount();
    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 3);
    const float* n = normals->GetData();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Only the axes are converted. Applying the export scale here would change the normals'
        // length, not their direction.
        const vec3 normal = ConvertAxes(vec3(n[3 * i], n[3 * i + 1], n[3 * i + 2]), options);
        out[3 * i] = normal.x;
        out[3 * i + 1] = normal.y;
        out[3 * i + 2] = normal.z;
    }
    return out;
}

// The first mesh whose leading coordinate source has two components answers for the whole shape,
// and later meshes are not consulted. The count can differ from the number of positions, which is
// why the face writer takes a texture offset separate from the vertex offset.
std::unique_ptr<float[]> GetExportShapeTexCoords(const MatShape& matShape, std::uint32_t& count)
{
    count = 0;
    const Shape* shape = matShape.shape;
    if (shape == nullptr)
        return nullptr;
    for (const MatMesh* mesh : matShape.matMeshes) {
        const IndexedMesh* indexed = mesh != nullptr ? mesh->indexedMesh : nullptr;
        if (indexed == nullptr || indexed->texCoordSources.empty())
            continue;
        const Source* source = shape->GetSource(indexed->texCoordSources[0]);
        if (source == nullptr || source->GetComponentCount() != 2)
            continue;
        // A graphic's shape takes the graphic's own coordinates from its placement, per 2D vertex.
        if (const auto* graphic = dynamic_cast<const FabricShape2D*>(shape->GetGraphicElement())) {
            const std::vector<vec2> own = graphic->ComputeTextureCoordinates(0);
            count = static_cast<std::uint32_t>(own.size());
            // An empty graphic ends the search with null; neither the stored source nor a later
            // mesh is tried in its place.
            if (count == 0)
                return nullptr;
            auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
            for (std::uint32_t i = 0; i < count; ++i) {
                out[2 * i] = own[i].x;
                out[2 * i + 1] = own[i].y;
            }
            return out;
        }
        count = source->GetCount();
        auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
        // The caller gets a copy it owns, so the array does not depend on how long the source
        // lives.
        std::copy(source->GetData(), source->GetData() + static_cast<std::size_t>(count) * 2, out.get());
        return out;
    }
    return nullptr;
}

std::uint32_t WriteObjShapeVertices(const MatShape& shape, FILE* file, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> positions = GetExportShapePositions(shape, options, count);
    // A missing position source leaves the count at 0, so the null array is never read.
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "v %f %f %f\n", positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    return count;
}

std::uint32_t WriteObjShapeNormals(const MatShape& shape, FILE* file, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> normals = GetExportShapeNormals(shape, options, count);
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "vn %f %f %f\n", normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
    return count;
}

std::uint32_t WriteObjShapeTexCoords(const MatShape& shape, FILE* file)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    const std::unique_ptr<float[]> texCoords = GetExportShapeTexCoords(shape, count);
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "vt %f %f\n", texCoords[2 * i], texCoords[2 * i + 1]);
    return count;
}

// Writes one block per entry of matMeshes: an optional group, a smoothing group, a material and
// the faces. The three offsets are handed on separately because the shape's position, normal and
// coordinate lists can differ in length.
void WriteObjShapeFaces(const MatShape& shape, FILE* file, int vertexOffset, int normalOffset, int texCoordOffset,
                        const MeshExportOption& /*options*/, bool reflection, bool firstIsPrintOverlay,
                        bool singleObject)
{
    if (!MeshExportDetail::HasGeometry(shape))
        return;
    const QByteArray name = ObjName(shape.GetName());
    for (std::size_t i = 0; i < shape.matMeshes.size(); ++i) {
        const MatMesh* mesh = shape.matMeshes[i];
        // The entry's number is appended to the shape's name, so a shape named Trim gives Trim0,
        // Trim1 and so on. With a print overlay first, or for a single object, the group lines are
        // left out for all entries.
        if (!firstIsPrintOverlay && !singleObject)
            std::fprintf(file, "g %s%d\n", name.constData(), static_cast<int>(i));
        // Numbered from 1 because in OBJ a smoothing group of 0 switches smoothing off.
        std::fprintf(file, "s %d\n", static_cast<int>(i) + 1);
        const QByteArray material =
            mesh != nullptr && mesh->material != nullptr ? ObjName(mesh->material->GetName()) : QByteArray();
        std::fprintf(file, "usemtl %s\n", material.constData());
        // A null entry still gets its smoothing and material lines but no faces, and the numbers
        // of the entries after it do not shift.
        if (mesh != nullptr && mesh->indexedMesh != nullptr)
            mesh->indexedMesh->WriteObjFaces(file, vertexOffset, normalOffset, texCoordOffset, reflection);
    }
}

// The one test for whether a vertex gets a record, shared by the mapping loop and the position and
// normal writers so that they agree. The map matters only for pieces other than buttons in thin
// display, and there a vertex missing from it counts as not written.
bool IsExportVertexWritten(const MatShape& shape, bool thinDisplay, const VertexWritten& written, qint32 vertex)
{
    const Pattern* pattern = MeshExportDetail::OwningPattern(shape);
    if (pattern == nullptr)
        return false;
    if (!thinDisplay || dynamic_cast<const ButtonHead*>(pattern) != nullptr)
        return true;
    return MeshExportDetail::Lookup(written, {pattern->patternIndex, vertex}, false);
}

namespace {

// The pattern whose vertices a shape exports, or none (and no vertices) without one or without a
// cloth; count starts at 0.
const Pattern* VertexExportPattern(const MatShape& shape, std::uint32_t& count)
{
    // Cleared before any test, so an early return leaves the caller with 0 vertices and not with
    // an old count.
    count = 0;
    const Pattern* pattern = MeshExportDetail::OwningPattern(shape);
    return pattern != nullptr && ClothController::Current() != nullptr ? pattern : nullptr;
}

// Three floats a vertex from source through map, for the vertices the export writes; the others
// stay zero. written counts the mapped ones. A missing source for a non-empty shape is a fault:
// no vertices then.
template <typename Map>
std::unique_ptr<float[]> MapWrittenVertices(const MatShape& shape, bool thin, const VertexWritten& vertexWritten,
                                            const float* source, std::uint32_t& count, std::uint32_t& written, Map map)
{
    if (!vlAssert(source != nullptr || count == 0, __FILE__, __LINE__)) {
        count = 0;
        return nullptr;
    }
    // The array starts zeroed and stays indexed by vertex, with no gaps closed. Whoever prints it
    // has to repeat the same test to pass over the zeros.
    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 3);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!IsExportVertexWritten(shape, thin, vertexWritten, static_cast<qint32>(i)))
            continue;
        const vec3 mapped = map(source[3 * i], source[3 * i + 1], source[3 * i + 2]);
        out[3 * i] = mapped.x;
        out[3 * i + 1] = mapped.y;
        out[3 * i + 2] = mapped.z;
        // Added to and never reset here: the caller has to start it at 0 to get the figure for one
        // piece.
        ++written;
    }
    return out;
}

} // namespace

std::unique_ptr<float[]> GetExportVertexPositions(const MatShape& shape, std::uint32_t& count,
                                                  const VertexWritten& vertexWritten, const MeshExportOption& options,
                                                  bool convertAxes, std::uint32_t& written)
{
    namespace D = MeshExportDetail;
    const Pattern* pattern = VertexExportPattern(shape, count);
    if (pattern == nullptr)
        return nullptr;
    const bool thin = D::IsThinDisplay();
    const auto* button = dynamic_cast<const ButtonHead*>(pattern);
    const float* source = nullptr;
    Matrix4 placement;
    if (button != nullptr) {
        const Shape* head = button->StyleHead();
        // A button without a head, or a head without positions, leaves count at 0 and source null,
        // which gives an empty array and not a failed assertion.
        if (const Source* positions = head != nullptr ? head->GetSource(head->positionSource) : nullptr) {
            count = positions->GetCount();
            source = positions->GetData();
            placement = button->PlacementMatrix;
        }
    } else if (thin) {
        count = pattern->GetVertexCount();
        // A position array too short for the vertex count is refused as a whole: source stays null
        // while count does not, so the assertion in MapWrittenVertices fails and no vertices are
        // exported.
        source =
            pattern->positions3D.size() >= static_cast<std::size_t>(count) * 3 ? pattern->positions3D.data() : nullptr;
    } else if (const Source* positions = shape.shape->GetSource(shape.shape->positionSource)) {
        count = positions->GetCount();
        source = positions->GetData();
    }
    const Matrix4& m = placement;
    return MapWrittenVertices(shape, thin, vertexWritten, source, count, written, [&](float x, float y, float z) {
        vec3 point(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                   m[2] * x + m[6] * y + m[10] * z + m[14]);
        // convertAxes switches off only the reordering and the inversion. The scale applies in
        // both cases.
        if (convertAxes)
            point = ConvertAxes(point, options);
        return point * options.scale;
    });
}

// Picks its source by the same cases as GetExportVertexPositions, so that normal i belongs to
// position i. The result keeps the scene's axes; WriteObjNormals converts them when it prints.
std::unique_ptr<float[]> GetExportVertexNormals(const MatShape& shape, std::uint32_t& count,
                                                const ExportNormals& exportNormals, const VertexWritten& vertexWritten,
                                                std::uint32_t& written)
{
    namespace D = MeshExportDetail;
    const Pattern* pattern = VertexExportPattern(shape, count);
    if (pattern == nullptr)
        return nullptr;
    const bool thin = D::IsThinDisplay();
    const auto* button = dynamic_cast<const ButtonHead*>(pattern);
    const float* source = nullptr;
    // A button's normals turn with its placed head (the result is normalised).
    Matrix3 turn;
    if (button != nullptr) {
        const Shape* head = button->StyleHead();
        if (const Source* normals = head != nullptr ? head->GetSource(head->normalSource) : nullptr) {
            count = normals->GetCount();
            source = normals->GetData();
            turn = button->GetPlacementNormalMatrix();
        }
    } else if (thin) {
        count = pattern->GetVertexCount();
        // A negative pattern index turns into a very large unsigned number here and fails the size
        // test that follows.
        const auto index = static_cast<std::size_t>(pattern->patternIndex);
        if (index < exportNormals.size() && exportNormals[index].size() >= static_cast<std::size_t>(count) * 3)
            source = exportNormals[index].data();
    } else {
        const Source* positions = shape.shape->GetSource(shape.shape->positionSource);
        const Source* normals = shape.shape->GetSource(shape.shape->normalSource);
        // The count comes from the positions, not the normals. A normal source shorter than that
        // is not used in part: source stays null and the export gets no normals for the piece.
        count = positions != nullptr ? positions->GetCount() : 0;
        if (normals != nullptr && normals->GetCount() >= count)
            source = normals->GetData();
    }
    return MapWrittenVertices(shape, thin, vertexWritten, source, count, written, [&](float x, float y, float z) {
        return D::Normalised(D::Normalised(turn.Transform(vec3(x, y, z))));
    });
}

// Coordinates are not filtered by the written-vertex map: a vertex merged with another in the
// position list still has its own pair. counter is a running total that grows by this piece's
// count, while count is for this piece alone.
std::unique_ptr<float[]> GetExportVertexTexCoords(const MatShape& shape, const MeshExportOption& options,
                                                  std::uint32_t& counter, std::uint32_t& count)
{
    namespace D = MeshExportDetail;
    const Pattern* pattern = VertexExportPattern(shape, count);
    if (pattern == nullptr)
        return nullptr;
    // Buttons are handled ahead of the unified layout, so they keep their head's own coordinates
    // even when unifiedUV is set.
    if (const auto* button = dynamic_cast<const ButtonHead*>(pattern)) {
        const Shape* head = button->StyleHead();
        count = head != nullptr ? head->GetExtraSourceCount(0) : 0;
        counter += count;
        if (count == 0)
            return nullptr;
        auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
        std::copy(head->GetExtraSourceData(0), head->GetExtraSourceData(0) + static_cast<std::size_t>(count) * 2,
                  out.get());
        return out;
    }
    if (options.unifiedUV)
        return D::ArrangementTexCoords(shape, *pattern, options, counter, count);
    if (D::IsThinDisplay()) {
        count = pattern->GetVertexCount();
        counter += count;
        if (count == 0)
            return nullptr;
        const std::vector<vec2> coordinates = pattern->ComputeTextureCoordinates(0);
        auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Missing coordinates are filled with a default pair. The array has to reach the full
            // vertex count because the face writer finds a coordinate by adding the vertex to the
            // piece's start.
            const vec2 uv = i < coordinates.size() ? coordinates[i] : vec2();
            out[2 * i] = uv.x;
            out[2 * i + 1] = uv.y;
        }
        return out;
    }
    const Source* positions = shape.shape->GetSource(shape.shape->positionSource);
    count = positions != nullptr ? positions->GetCount() : 0;
    counter += count;
    if (count == 0)
        return nullptr;
    auto out = std::make_unique<float[]>(static_cast<std::size_t>(count) * 2);
    D::RenderTexCoords(*shape.shape, *pattern, count, out.get());
    return out;
}

std::uint32_t WriteObjTexCoords(const MatShape& shape, FILE* file, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape) || ClothController::Current() == nullptr)
        return 0;
    std::uint32_t counter = 0;
    std::uint32_t count = 0;
    const auto texCoords = GetExportVertexTexCoords(shape, options, counter, count);
    // The count may be non-zero although no array came back, so the pointer is tested before the
    // loop reads it.
    if (texCoords == nullptr)
        return 0;
    for (std::uint32_t i = 0; i < count; ++i)
        std::fprintf(file, "vt %f %f\n", texCoords[2 * i], texCoords[2 * i + 1]);
    return count;
}

std::uint32_t WriteObjVertices(const MatShape& shape, FILE* file, const VertexWritten& vertexWritten,
                               const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape) || ClothController::Current() == nullptr)
        return 0;
    std::uint32_t count = 0;
    std::uint32_t written = 0;
    const auto positions = GetExportVertexPositions(shape, count, vertexWritten, options, true, written);
    const bool thin = MeshExportDetail::IsThinDisplay();
    for (std::uint32_t i = 0; i < count; ++i) {
        // The same test that filled the array, so the unfilled entries are not printed as points
        // at the origin.
        if (IsExportVertexWritten(shape, thin, vertexWritten, static_cast<qint32>(i)))
            std::fprintf(file, "v %f %f %f\n", positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    }
    // The number of records, not of vertices: if 10 of 100 vertices are not marked as written, 90
    // lines go out and 90 is returned.
    return written;
}

std::uint32_t WriteObjNormals(const MatShape& shape, FILE* file, const ExportNormals& exportNormals,
                              const VertexWritten& vertexWritten, const MeshExportOption& options)
{
    if (!MeshExportDetail::HasGeometry(shape) || ClothController::Current() == nullptr)
        return 0;
    std::uint32_t count = 0;
    std::uint32_t written = 0;
    const auto normals = GetExportVertexNormals(shape, count, exportNormals, vertexWritten, written);
    const bool thin = MeshExportDetail::IsThinDisplay();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Skips the same vertices as WriteObjVertices, which keeps the two record lists parallel.
        // The face writer depends on this, since it uses one number for both position and normal.
        if (!IsExportVertexWritten(shape, thin, vertexWritten, static_cast<qint32>(i)))
            continue;
        const vec3 n = ConvertAxes(vec3(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]), options);
        std::fprintf(file, "vn %f %f %f\n", n.x, n.y, n.z);
    }
    return written;
}

// Writes the group, smoothing and material lines and then the faces, taken from the button's head,
// the quads or the triangles, in that order of preference. The number maps must already be
// complete, because a face may refer to a vertex that was numbered for another piece.
void WriteObjFaces(const MatShape& shape, FILE* file, const VertexNumbers& vertexNumbers,
                   const TexCoordStarts& texCoordStarts, bool reflection, const MeshExportOption& options)
{
    namespace D = MeshExportDetail;
    if (!D::HasGeometry(shape))
        return;
    // This comes before the pattern and head are checked, so a shape without faces can still leave
    // its group line in the file.
    if (!options.singleObject)
        std::fprintf(file, "g %s\n", ObjName(shape.GetName()).constData());
    Pattern* pattern = D::OwningPattern(shape);
    if (pattern == nullptr || ClothController::Current() == nullptr)
        return;
    // A button without a head has no geometry and no material.
    const auto* button = dynamic_cast<const ButtonHead*>(pattern);
    if (button != nullptr && button->StyleHead() == nullptr)
        return;
    const qint32 list = pattern->patternIndex;
    const int textureStart = D::Lookup(texCoordStarts, list, 0);
    std::fprintf(file, "s %d\n", 1);
    Fabric* fabric = pattern->GetFabric();
    const Material* front = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
    std::fprintf(file, "usemtl %s\n", front != nullptr ? ObjName(front->GetName()).constData() : "");
    // The map holds file-wide numbers from 0 and OBJ counts from 1. Through it, vertices welded
    // together come out with the same number.
    const auto number = [&](quint32 vertex) {
        return D::Lookup(vertexNumbers, {list, static_cast<qint32>(vertex)}, -1) + 1;
    };
    // Coordinates are not merged, so plain addition finds them: with a start of 40, vertex 3 of
    // this piece is record 44.
    const auto texture = [&](quint32 vertex) { return static_cast<int>(vertex) + textureStart + 1; };

    if (button != nullptr) {
        const auto* style = dynamic_cast<const ButtonHeadStyle*>(button->style);
        const MatShape* head = style != nullptr ? style->headMesh : nullptr;
        const MatMesh* mesh = head != nullptr && !head->matMeshes.empty() ? head->matMeshes[0] : nullptr;
        const IndexedMesh* corners = mesh != nullptr ? mesh->indexedMesh : nullptr;
        if (corners == nullptr || corners->positionIndices == nullptr)
            return;
        for (unsigned int t = 0; t + 2 < corners->indexCount; t += 3) {
            std::fputs("f", file);
            for (unsigned int k = 0; k < 3; ++k) {
                // Reflection reverses the corners, so 5 6 7 is written as 7 6 5. A mirrored export
                // needs this to keep its faces pointing the same way.
                const quint32 vertex = corners->positionIndices[t + (reflection ? 2 - k : k)];
                // Without welding, the position and normal take the texture number. That holds
                // only while the three kinds of record run in step through the file.
                const int n = options.weldType == 0 ? texture(vertex) : number(vertex);
                std::fprintf(file, " %d/%d/%d", n, texture(vertex), n);
            }
            std::fputs("\n", file);
        }
        return;
    }
    if (pattern->HasQuads()) {
        for (std::size_t q = 0; q + 3 < pattern->quads.size(); q += 4) {
            int vertices[4];
            int textures[4];
            int kept = 0;
            for (int c = 0; c < 4; ++c) {
                const quint32 corner = pattern->quads[q + c];
                const int n = number(corner);
                // Corners are compared by their file number, not by their vertex, so two that were
                // welded together count as a repeat. Numbers 4 5 5 6 leave 4 5 6, and the first of
                // the repeated corners supplies the texture number.
                if (options.collapseFaceCorners && std::find(vertices, vertices + kept, n) != vertices + kept)
                    continue;
                vertices[kept] = n;
                textures[kept] = texture(corner);
                ++kept;
            }
            // This can happen only when corners are collapsed; otherwise all four are kept,
            // repeats included.
            if (kept < 3)
                continue;
            std::fputs("f", file);
            for (int k = 0; k < 4; ++k) {
                // Runs over four places whatever was kept and skips the empty ones. With three
                // corners kept and reflection on, place 3 is passed over and 2 1 0 are written.
                const int position = reflection ? 3 - k : k;
                if (position >= kept)
                    continue;
                std::fprintf(file, " %d/%d/%d", vertices[position], textures[position], vertices[position]);
            }
            std::fputs("\n", file);
        }
        return;
    }
    const std::vector<quint32>& corners = pattern->GetTriangleIndices();
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const int n[3] = {number(corners[t]), number(corners[t + 1]), number(corners[t + 2])};
        // A triangle has no corner to spare, so one repeated number already drops the whole face.
        if (options.collapseFaceCorners && (n[0] == n[1] || n[1] == n[2] || n[0] == n[2]))
            continue;
        std::fputs("f", file);
        for (int k = 0; k < 3; ++k) {
            const int c = reflection ? 2 - k : k;
            std::fprintf(file, " %d/%d/%d", n[c], texture(corners[t + c]), n[c]);
        }
        std::fputs("\n", file);
    }
}

// Writes each internal shape as a curve of straight segments with points of its own, not shared
// with the mesh. vertexCount must hold the number of position records already in the file; it is
// raised by one for each point written here and must be passed on to whatever follows.
void WriteObjCurves(const MatShape& shape, FILE* file, qint32& vertexCount, const MeshExportOption& options)
{
    namespace D = MeshExportDetail;
    const Pattern* pattern = D::OwningPattern(shape);
    if (pattern == nullptr || ClothController::Current() == nullptr)
        return;
    const float* positions = nullptr;
    std::uint32_t count = 0;
    if (D::IsThinDisplay()) {
        count = pattern->GetVertexCount();
        if (pattern->positions3D.size() >= static_cast<std::size_t>(count) * 3)
            positions = pattern->positions3D.data();
    } else if (const Source* source = shape.shape->GetSource(shape.shape->positionSource)) {
        count = source->GetCount();
        positions = source->GetData();
    }
    // Stops before any record is written when there are vertices but no position data to read.
    if (!vlAssert(positions != nullptr || count == 0, __FILE__, __LINE__))
        return;
    const QByteArray name = ObjName(shape.GetName());
    for (const Shape2D* internal : pattern->InternalShapes) {
        if (internal == nullptr)
            continue;
        std::fprintf(file, "g %s_InnerShape_%u\n", name.constData(), static_cast<unsigned>(internal->id));
        std::vector<qint32> indices;
        // The list becomes the curve's knots. A degree 1 curve needs two more knots than points,
        // so the first and last values appear twice: steps of 3 and 4 between three points give 0
        // 0 3 7 7.
        std::vector<float> parameters{0.f};
        vec3 previous;
        for (const Line* line : internal->m_LineList) {
            if (line == nullptr)
                continue;
            for (const quint32 vertex : line->m_MeshPointIndexes) {
                // A point outside the mesh has no position to write.
                if (vertex >= count)
                    continue;
                const vec3 point(positions[3 * vertex], positions[3 * vertex + 1], positions[3 * vertex + 2]);
                const vec3 written = ConvertAxes(point, options) * options.scale;
                std::fprintf(file, "v %f %f %f\n", written.x, written.y, written.z);
                // Raised before it is stored, which turns the count of earlier records into this
                // point's number counted from 1.
                indices.push_back(++vertexCount);
                const vec3 step = point - previous;
                // Length is measured between unconverted, unscaled points, so the knots do not
                // change with the export scale. The first point has no predecessor and gets 0; the
                // step computed from the default point is ignored.
                parameters.push_back(indices.size() == 1
                                         ? 0.f
                                         : parameters.back() +
                                               std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z));
                // Set only for points that were written, so after a skipped index the next length
                // spans the gap. It also carries over from one line to the next, which joins all
                // lines of the shape into one curve.
                previous = point;
            }
        }
        parameters.push_back(parameters.back());
        // The parameter range runs from the first knot to the last, 0 to 7 in the case of steps 3
        // and 4. The points are already in the file at this stage, so their numbers can be listed
        // directly.
        std::fprintf(file, "cstype bspline\ndeg 1\ncurv %f %f ", parameters.front(), parameters.back());
        for (const qint32 index : indices)
            std::fprintf(file, "%d ", static_cast<int>(index));
        std::fprintf(file, "\nparm u ");
        for (const float parameter : parameters)
            std::fprintf(file, "%f ", parameter);
        std::fprintf(file, "\nend\n");
    }
}

// Describes a cloth shape by its range of texture coordinate records, so both maps have to be
// filled before the call. Each start element is closed again here, so the writer is left at the
// level it was handed over at.
void WriteMetaDataXml(const MatShape& shape, QXmlStreamWriter& writer, const TexCoordStarts& texCoordStarts,
                      const TexCoordStarts& texCoordEnds, const VertexNumbers& vertexNumbers,
                      const std::map<const Fabric*, QString>& physicalPropertyNames, bool thickDisplay)
{
    namespace D = MeshExportDetail;
    const Pattern* pattern = D::OwningPattern(shape);
    if (pattern == nullptr || !shape.IsClothShape())
        return;
    const qint32 list = pattern->patternIndex;
    writer.writeStartElement(QStringLiteral("Mesh"));
    // The start is an offset from 0 and gets 1 added; the end is a running total and already names
    // the last record. A piece with start 40 and end 64 covers records 41 to 64, which is 24
    // coordinates.
    writer.writeAttribute(QStringLiteral("MeshStartIndex"), QString::number(D::Lookup(texCoordStarts, list, 0) + 1));
    writer.writeAttribute(QStringLiteral("MeshEndIndex"), QString::number(D::Lookup(texCoordEnds, list, 0)));
    // A fabric that is not in the map, or a piece without one that has no entry, gets an empty
    // name; the attribute itself is written regardless.
    writer.writeAttribute(
        QStringLiteral("PhysicalPropertyName"),
        D::Lookup(physicalPropertyNames, static_cast<const Fabric*>(pattern->GetFabric()), QString()));
    // The list element appears only for pieces that have internal shapes, and null entries inside
    // it are passed over.
    if (!pattern->InternalShapes.empty()) {
        writer.writeStartElement(QStringLiteral("InternalShapeList"));
        for (const Shape2D* internal : pattern->InternalShapes) {
            if (internal != nullptr)
                internal->WriteInternalShapesXml(writer, texCoordStarts, vertexNumbers, thickDisplay);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

} // namespace Velira::MeshExport
