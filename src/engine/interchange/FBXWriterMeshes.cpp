/*
 * Writes the shapes chosen for export into an FBX scene as mesh nodes, either with the garment
 * merged into one mesh or with a node per shape. Each mesh is filled in a fixed order: control
 * points, normals, texture coordinates, polygons, then the texture-coordinate sets. Later steps
 * read what earlier ones leave in members keyed by shape or mesh, such as the normal base, the
 * coordinate pairs and the corner list. Garment vertices are numbered through maps built once per
 * export, and points and normals pass the same filter so that one number serves for both.
 * Materials are handled last, when the polygon range of each garment shape is known.
 */
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/FBXWriter.h"

#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/MeshExportPieces.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace Velira {

namespace FBXWriterMeshesDetail {

// The context string has to match the one in the QT_TRANSLATE_NOOP marks below, or Qt finds no
// translation and returns the source text.
QString WriterTr(const char* text)
{
    return QCoreApplication::translate("FBXWriter", text);
}

// Takes a fraction of the whole and cuts it to a whole percent: 0.379 is shown as 37, and anything
// above 1 as 100.
void WriterProgress(const char* text, double fraction)
{
    VLProgressManager::SetProgress(WriterTr(text), std::min(static_cast<int>(fraction * 100.0), 100));
}

// A true result still allows null entries in matMeshes, so callers test the single meshes
// themselves.
bool HasGeometry(const MatShape& shape)
{
    return shape.shape != nullptr && !shape.matMeshes.empty();
}

Pattern* OwningPattern(const MatShape& shape)
{
    return shape.shape != nullptr ? dynamic_cast<Pattern*>(shape.shape->GetPatternElement()) : nullptr;
}

bool IsClothShape(const MatShape& shape)
{
    return shape.shape != nullptr && dynamic_cast<ClothController*>(shape.shape->owner) != nullptr &&
           shape.shape->GetPattern() != nullptr;
}

// Only the first material mesh decides. A null first entry counts as no overlay, since
// dynamic_cast of null gives null.
bool IsPrintOverlay(const MatShape& shape)
{
    return !shape.matMeshes.empty() && dynamic_cast<const PrintOverlayMatMesh*>(shape.matMeshes[0]) != nullptr;
}

bool IsSkinShape(const MatShape& shape)
{
    return shape.shape != nullptr && dynamic_cast<SkinController*>(shape.shape->owner) != nullptr;
}

// The node and its mesh under the name, the mesh the node's attribute.
FbxMesh* MakeMeshNode(const QString& name, std::unique_ptr<FbxNode>& node)
{
    node = std::make_unique<FbxNode>(name);
    auto mesh = std::make_unique<FbxMesh>();
    mesh->name = name;
    mesh->normalMapping = FbxLayerElement::eByPolygonVertex;
    mesh->normalReference = FbxLayerElement::eIndexToDirect;
    // The plain pointer is taken before the mesh is moved into the node. The node owns the mesh
    // from then on, so the returned pointer is good only while the node lives.
    FbxMesh* made = mesh.get();
    node->SetNodeAttribute(std::move(mesh));
    return made;
}

} // namespace FBXWriterMeshesDetail

using namespace FBXWriterMeshesDetail;

// For a shape that belongs to a pattern the fabric alone decides: the mesh's own material is not
// consulted, and a pattern without fabric gives null. Other shapes use the material of the mesh
// passed in.
Material* FBXWriter::MaterialOf(const MatShape& shape, const MatMesh& mesh)
{
    if (Pattern* pattern = OwningPattern(shape)) {
        Fabric* fabric = pattern->GetFabric();
        return fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
    }
    return mesh.GetMaterial();
}

void FBXWriter::ExportMeshes(const MeshExportOption& options)
{
    // Without a scene (the set-up failed) there is nothing to add the meshes to.
    if (scene == nullptr || scene->GetRootNode() == nullptr)
        return;
    materialSet.clear();
    nodeOfShape.clear();
    // The set has to be complete before any mesh is written, because WriteUVs gives no texture
    // coordinates to a shape whose first material is not in it.
    for (MatShape* shape : options.objects) {
        if (shape == nullptr)
            continue;
        for (MatMesh* mesh : shape->matMeshes)
            if (Material* material = mesh != nullptr ? MaterialOf(*shape, *mesh) : nullptr)
                materialSet.insert(material);
    }
    if (options.singleObject)
        ExportSingleObject(options);
    else
        ExportMultipleObjects(options);
    for (MatShape* shape : options.objects)
        if (shape != nullptr)
            ExportMaterials(*shape);
    // The polygons of garment pieces, buttons and overlays are drawn with their fabric's material.
    for (const auto& [shape, range] : clothPolygons) {
        const auto start = firstMaterialOfShape.find(shape);
        FbxMesh* mesh = range.mesh;
        if (start == firstMaterialOfShape.end() || mesh == nullptr)
            continue;
        mesh->materialMapping = FbxLayerElement::eByPolygon;
        // Several shapes can share one mesh. The first of them fills the list with -1 and later
        // ones find it at full size, so the numbers already set stay; polygons of a shape without
        // a material keep -1.
        mesh->materials.resize(static_cast<std::size_t>(mesh->GetPolygonCount()), -1);
        // The range is half open: a shape recorded with first 10 and last 25 owns polygons 10 to
        // 24.
        for (int p = range.first; p < range.last; ++p)
            mesh->materials[static_cast<std::size_t>(p)] = start->second;
    }
}

// Takes over the node and hands it to the scene's root. When a scene is reused, the added nodes
// are also listed, by plain pointers read before the move empties the argument.
void FBXWriter::AddToRoot(std::unique_ptr<FbxNode> node)
{
    if (reuseScene)
        addedToReusedScene.push_back(node.get());
    scene->GetRootNode()->AddChild(std::move(node));
}

// Prepares the garment's vertex numbering and normals for this export. The old contents go first,
// so without a cloth controller the maps stay empty instead of keeping the last export's entries.
// The patterns have to be collected before the two calls that take them.
void FBXWriter::BuildVertexContext(const MeshExportOption& options)
{
    exportPatterns.clear();
    vertexIndexMap.clear();
    keptVertexMap.clear();
    exportNormals.clear();
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr)
        return;
    cloth->GetPatternsOfShapes(options.objects, exportPatterns);
    cloth->BuildExportVertexMap(exportPatterns, vertexIndexMap, keptVertexMap, options.weldType);
    cloth->ComputeExportNormals(exportPatterns, exportNormals);
}

// Tells whether the shape already has a node in the loaded scene that is being reused. Callers
// leave such avatar shapes out so that they are not written a second time. The map is keyed by
// node, hence the search through its values.
bool FBXWriter::InReusedScene(const MatShape& shape) const
{
    const VDFbxSkeletonMesh* skeleton = reuseScene && loader != nullptr ? loader->GetSkeletonMesh() : nullptr;
    if (skeleton == nullptr || shape.shape == nullptr)
        return false;
    return std::any_of(skeleton->nodeToShape.begin(), skeleton->nodeToShape.end(),
                       [&shape](const auto& entry) { return entry.second == shape.shape; });
}

void FBXWriter::CollectSingleObjectShapes(const MeshExportOption& options)
{
    clothShapes.clear();
    skinShapes.clear();
    for (MatShape* shape : options.objects) {
        if (shape == nullptr)
            continue;
        if (IsClothShape(*shape))
            clothShapes.push_back(shape);
        else if (IsSkinShape(*shape) && !InReusedScene(*shape))
            skinShapes.push_back(shape);
    }
    // Overlays are added in a second pass so that their points come after those of the garment
    // pieces in the merged mesh.
    for (MatShape* shape : options.objects)
        if (shape != nullptr && IsPrintOverlay(*shape))
            clothShapes.push_back(shape);
    BuildVertexContext(options);
    clothContextBuilt = true;
}

// Builds the points of the merged garment without making a node. It uses the same shape list, size
// and offsets as ExportSingleObject, so with the same options entry k here is control point k of
// the merged mesh.
std::vector<FbxVector4> FBXWriter::MergedClothPoints(const MeshExportOption& options)
{
    if (!clothContextBuilt)
        CollectSingleObjectShapes(options);
    std::size_t count = 0;
    // With weldType 0 every entry is a point of its own; otherwise only entries marked kept count.
    // Of 100 entries with 20 not kept, 100 points are made in the first case and 80 in the second.
    for (const auto& [key, kept] : keptVertexMap)
        if (options.weldType == 0 || kept)
            ++count;
    FbxMesh mesh;
    mesh.controlPoints.assign(count, FbxVector4(0, 0, 0, 1));
    int offset = 0;
    for (MatShape* shape : clothShapes)
        WriteMergedControlPoints(mesh, *shape, offset, options);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // point list would be copied.
    return std::move(mesh.controlPoints);
}

// Puts all garment shapes into one mesh named after the file, while each avatar shape still gets a
// node of its own.
void FBXWriter::ExportSingleObject(const MeshExportOption& options)
{
    CollectSingleObjectShapes(options);
    ClothController* cloth = ClothController::Current();

    if (cloth != nullptr && !clothShapes.empty()) {
        std::unique_ptr<FbxNode> node;
        FbxMesh* mesh = MakeMeshNode(NameInFile(QFileInfo(path).baseName()), node);
        std::size_t count = 0;
        for (const auto& [key, kept] : keptVertexMap)
            if (options.weldType == 0 || kept)
                ++count;
        mesh->controlPoints.assign(count, FbxVector4(0, 0, 0, 1));
        const double n = static_cast<double>(clothShapes.size());
        int offset = 0;
        // Points, normals and coordinates are each written for all shapes in the same list order
        // before the first polygon. That keeps point k and normal k on the same vertex, which the
        // garment polygons rely on.
        for (std::size_t j = 0; j < clothShapes.size(); ++j) {
            WriteMergedControlPoints(*mesh, *clothShapes[j], offset, options);
            WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Cloth Vertex"), static_cast<double>(j) / n);
        }
        for (std::size_t j = 0; j < clothShapes.size(); ++j) {
            WriteNormals(*mesh, *clothShapes[j], options);
            WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Cloth Normal"), static_cast<double>(j) / n);
        }
        for (std::size_t j = 0; j < clothShapes.size(); ++j) {
            WriteUVs(*mesh, *clothShapes[j], options);
            WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Cloth Texture Coordination"),
                           static_cast<double>(j) / n);
        }
        int overlayOrdinal = 0;
        for (std::size_t j = 0; j < clothShapes.size(); ++j) {
            WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Cloth Index"), static_cast<double>(j) / n);
            // The offset is 0 because the numbers in vertexIndexMap already count through the
            // whole merged mesh.
            WritePolygons(*mesh, *clothShapes[j], IsPrintOverlay(*clothShapes[j]), 0, overlayOrdinal);
            // All garment shapes point to the one shared node, so a lookup by any of them finds
            // the merged mesh.
            nodeOfShape[clothShapes[j]] = node.get();
        }
        FinishUVs(*mesh);
        clothNodes[cloth] = node.get();
        AddToRoot(std::move(node));
    }

    int written = 0;
    const double m = static_cast<double>(skinShapes.size());
    for (std::size_t j = 0; j < skinShapes.size(); ++j) {
        MatShape& shape = *skinShapes[j];
        std::unique_ptr<FbxNode> node;
        FbxMesh* mesh = MakeMeshNode(NameInFile(shape.GetName()), node);
        const int points = WriteControlPoints(*mesh, shape, options);
        WriteNormals(*mesh, shape, options);
        WriteUVs(*mesh, shape, options);
        int ordinal = 0;
        WritePolygons(*mesh, shape, false, written, ordinal);
        FinishUVs(*mesh);
        written += points;
        nodeOfShape[&shape] = node.get();
        WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Avatar Skin"), static_cast<double>(j) / m);
        AddToRoot(std::move(node));
    }
}

// Gives every shape its own node and mesh, in the order garment pieces, overlays, avatar. Garment
// vertex numbers run on from shape to shape, so this order also settles what has to be subtracted
// to get numbers local to a mesh.
void FBXWriter::ExportMultipleObjects(const MeshExportOption& options)
{
    std::vector<MatShape*> list;
    for (MatShape* shape : options.objects)
        if (shape != nullptr && IsClothShape(*shape))
            list.push_back(shape);
    for (MatShape* shape : options.objects)
        if (shape != nullptr && !IsClothShape(*shape) && IsPrintOverlay(*shape))
            list.push_back(shape);
    for (MatShape* shape : options.objects)
        if (shape != nullptr && !IsClothShape(*shape) && !IsPrintOverlay(*shape) && IsSkinShape(*shape) &&
            !InReusedScene(*shape))
            list.push_back(shape);
    BuildVertexContext(options);
    // Each shape counts as four steps. With two shapes there are eight, and the second one's first
    // report is 4/8, or 50 percent.
    const double steps = 4.0 * static_cast<double>(list.size());
    int s = 0;
    int written = 0;
    int overlayOrdinal = 0;
    for (MatShape* shape : list) {
        std::unique_ptr<FbxNode> node;
        FbxMesh* mesh = MakeMeshNode(NameInFile(shape->GetName()), node);
        // The node stands where the shape's node puts it; only the points take the options' scale.
        if (auto* parent = dynamic_cast<Transformer3D*>(shape->parent))
            SetNodeTransform(node.get(), parent->local, unitsPerMillimetre);
        // The count has to be read before this shape's points are added. If the earlier shapes
        // wrote 120 points, vertex number 125 becomes point 5 of this mesh.
        const int offset = written;
        written += WriteControlPoints(*mesh, *shape, options);
        WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Mesh Vertex Point"), s / steps);
        WriteNormals(*mesh, *shape, options);
        WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Mesh Normal"), (s + 1) / steps);
        WriteUVs(*mesh, *shape, options);
        WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Mesh Texture Coordination"), (s + 2) / steps);
        s += 3;
        WritePolygons(*mesh, *shape, IsPrintOverlay(*shape), offset, overlayOrdinal);
        FinishUVs(*mesh);
        WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Mesh Index"), s / steps);
        s += 1;
        // The pointer is stored before the move in the next statement, after which node is empty.
        nodeOfShape[shape] = node.get();
        AddToRoot(std::move(node));
    }
}

FbxVector4 FBXWriter::InFileUnit(const float* point) const
{
    // Dividing by the scale: with 0.1 units per millimetre and a scale of 2, a coordinate of 250
    // becomes 12.5. A scale of 0 or less gives the factor 0, which puts the points at the origin
    // instead of dividing by zero.
    const double factor = scale > 0.0f ? unitsPerMillimetre / static_cast<double>(scale) : 0.0;
    return {point[0] * factor, point[1] * factor, point[2] * factor, 1.0};
}

QString FBXWriter::UVSetName(const MatShape& shape)
{
    // A changed shape name is told of by its node's name already.
    bool changed = false;
    return WrittenName(shape.GetName() + QStringLiteral("_Material"), changed);
}

// Replaces points with the shape's positions in file units and returns how many there are. Shapes
// of a pattern go through the weld map and may give fewer points than they have vertices; other
// shapes give all of theirs, or none if they have no owner.
int FBXWriter::ShapePositions(const MatShape& shape, const MeshExportOption& options, std::vector<FbxVector4>& points)
{
    points.clear();
    if (!HasGeometry(shape))
        return 0;
    std::uint32_t count = 0;
    if (ClothController::Current() != nullptr && OwningPattern(shape) != nullptr) {
        std::uint32_t kept = 0;
        const std::unique_ptr<float[]> positions =
            MeshExport::GetExportVertexPositions(shape, count, keptVertexMap, options, false, kept);
        const bool thin = ClothController::Current()->displayMode != 0;
        // WriteNormals uses this same test. If the two differed, normals and points would no
        // longer share their numbers.
        for (std::uint32_t i = 0; i < count && positions != nullptr; ++i)
            if (MeshExport::IsExportVertexWritten(shape, thin, keptVertexMap, static_cast<qint32>(i)))
                points.push_back(InFileUnit(&positions[3 * i]));
        return static_cast<int>(points.size());
    }
    if (shape.shape->owner == nullptr)
        return 0;
    const std::unique_ptr<float[]> positions = MeshExport::GetExportShapePositions(shape, options, count);
    for (std::uint32_t i = 0; i < count && positions != nullptr; ++i)
        points.push_back(InFileUnit(&positions[3 * i]));
    return static_cast<int>(points.size());
}

int FBXWriter::WriteMergedControlPoints(FbxMesh& mesh, const MatShape& shape, int& offset,
                                        const MeshExportOption& options)
{
    std::vector<FbxVector4> points;
    const int count = ShapePositions(shape, options, points);
    for (int k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(offset + k);
        // The list is normally sized beforehand; it grows here if the shapes bring more points
        // than were counted, so the write stays within bounds.
        if (at >= mesh.controlPoints.size())
            mesh.controlPoints.resize(at + 1, FbxVector4(0, 0, 0, 1));
        mesh.controlPoints[at] = points[static_cast<std::size_t>(k)];
    }
    // Moves the caller's offset on to the next shape: shapes of 120 and 80 points start at 0 and
    // 120 and leave it at 200.
    offset += count;
    return count;
}

// Replaces the mesh's points instead of adding to them, so it suits a mesh that holds a single
// shape.
int FBXWriter::WriteControlPoints(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options)
{
    std::vector<FbxVector4> points;
    const int count = ShapePositions(shape, options, points);
    mesh.controlPoints = std::move(points);
    return count;
}

int FBXWriter::WriteNormals(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options)
{
    if (!HasGeometry(shape))
        return 0;
    // Noted before anything is added, so it is the place of this shape's first normal.
    // WritePolygons adds it to the indices of meshes that bring their own normals, and takes 0 if
    // no base was noted.
    normalBaseOfShape[&shape] = static_cast<int>(mesh.normals.size());
    std::uint32_t count = 0;
    int added = 0;
    if (ClothController::Current() != nullptr && OwningPattern(shape) != nullptr) {
        std::uint32_t kept = 0;
        const std::unique_ptr<float[]> normals =
            MeshExport::GetExportVertexNormals(shape, count, exportNormals, keptVertexMap, kept);
        const bool thin = ClothController::Current()->displayMode != 0;
        for (std::uint32_t i = 0; i < count && normals != nullptr; ++i) {
            if (!MeshExport::IsExportVertexWritten(shape, thin, keptVertexMap, static_cast<qint32>(i)))
                continue;
            mesh.normals.emplace_back(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2], 1.0);
            ++added;
        }
        return added;
    }
    const std::unique_ptr<float[]> normals = MeshExport::GetExportShapeNormals(shape, options, count);
    for (std::uint32_t i = 0; i < count && normals != nullptr; ++i, ++added)
        mesh.normals.emplace_back(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2], 1.0);
    return added;
}

int FBXWriter::WriteUVs(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options)
{
    if (!HasGeometry(shape))
        return 0;
    const Material* first = shape.matMeshes[0] != nullptr ? MaterialOf(shape, *shape.matMeshes[0]) : nullptr;
    // Leaving here registers no coordinate set for the shape in this mesh.
    if (first == nullptr || materialSet.count(const_cast<Material*>(first)) == 0)
        return 0;
    // Each shape lays its pictures by a texture-coordinate set of its own, also in a mesh of several.
    std::vector<const MatShape*>& sets = uvSetShapes[&mesh];
    if (std::find(sets.begin(), sets.end(), &shape) == sets.end())
        sets.push_back(&shape);
    std::uint32_t count = 0;
    std::unique_ptr<float[]> pairs;
    if (ClothController::Current() != nullptr && OwningPattern(shape) != nullptr) {
        std::uint32_t counter = 0;
        pairs = MeshExport::GetExportVertexTexCoords(shape, options, counter, count);
    } else {
        pairs = MeshExport::GetExportShapeTexCoords(shape, count);
    }
    std::vector<std::array<double, 2>>& uvs = uvsOfShape[&shape];
    // The pairs are kept per shape and start afresh, because the corner indices looked up in
    // AddCorner count from the shape's own first pair.
    uvs.clear();
    for (std::uint32_t i = 0; i < count && pairs != nullptr; ++i)
        uvs.push_back({pairs[2 * i], pairs[2 * i + 1]});
    return static_cast<int>(uvs.size());
}

// Turns the collected corners into the mesh's coordinate sets, so it has to run after the last
// WritePolygons for that mesh. If shape A has 6 corners and shape B has 3, both sets hold 9
// values: A's ends with three zero pairs and B's begins with six.
void FBXWriter::FinishUVs(FbxMesh& mesh)
{
    mesh.uvs.clear();
    mesh.uvSetName.clear();
    mesh.furtherUVSets.clear();
    const std::vector<UVCorner>& corners = uvCorners[&mesh];
    // If no corner found a coordinate, the mesh is left without any set instead of with sets full
    // of zeros.
    const bool given = std::any_of(corners.begin(), corners.end(), [](const UVCorner& c) { return c.given; });
    if (!given)
        return;
    // A shape's set holds its own corners' coordinates; the corners of the mesh's other shapes get 0.
    for (const MatShape* shape : uvSetShapes[&mesh]) {
        std::vector<std::array<double, 2>> values;
        values.reserve(corners.size());
        for (const UVCorner& corner : corners)
            values.push_back(corner.shape == shape ? corner.uv : std::array<double, 2>{0.0, 0.0});
        // The first shape's set becomes the mesh's main one; the others go to the further sets in
        // the order WriteUVs met them.
        if (mesh.uvSetName.isEmpty() && mesh.uvs.empty()) {
            mesh.uvSetName = UVSetName(*shape);
            mesh.uvs = std::move(values);
        } else {
            mesh.furtherUVSets.push_back({UVSetName(*shape), std::move(values)});
        }
    }
}

// Adds one entry each to the point list, the normal list and the corner list. The three run in
// parallel, so corners must not be pushed to one of them elsewhere. A uv of -1 or past the shape's
// pairs leaves the corner at 0, 0 and not given.
void FBXWriter::AddCorner(FbxMesh& mesh, const MatShape& shape, int controlPoint, int normal, int uv)
{
    mesh.polygonVertices.push_back(controlPoint);
    mesh.normalIndices.push_back(normal);
    const auto found = uvsOfShape.find(&shape);
    UVCorner corner{&shape, {0.0, 0.0}, false};
    if (found != uvsOfShape.end() && uv >= 0 && static_cast<std::size_t>(uv) < found->second.size()) {
        corner.uv = found->second[static_cast<std::size_t>(uv)];
        corner.given = true;
    }
    uvCorners[&mesh].push_back(corner);
}

void FBXWriter::BeginPolygon(FbxMesh& mesh)
{
    mesh.polygonStarts.push_back(static_cast<int>(mesh.polygonVertices.size()));
}

// The size is what was added since BeginPolygon: a start at 12 and 16 corners now make a polygon
// of 4. The two calls therefore go in pairs, with the corners in between.
void FBXWriter::EndPolygon(FbxMesh& mesh)
{
    mesh.polygonSizes.push_back(static_cast<int>(mesh.polygonVertices.size()) - mesh.polygonStarts.back());
}

// Writes the shape's faces by one of four cases. WriteNormals and WriteUVs must have run for the
// shape, since the corners refer to their results.
void FBXWriter::WritePolygons(FbxMesh& mesh, const MatShape& shape, bool overlay, int vertexOffset, int& overlayOrdinal)
{
    if (!HasGeometry(shape))
        return;
    ClothController* cloth = ClothController::Current();
    Pattern* pattern = OwningPattern(shape);
    const int normalBase = normalBaseOfShape.count(&shape) > 0 ? normalBaseOfShape[&shape] : 0;
    // In a merged mesh the earlier shapes' polygons are already there, so this shape's range
    // starts at the current count.
    const int firstPolygon = mesh.GetPolygonCount();
    const auto number = [this](qint32 list, qint32 vertex) {
        const auto found = vertexIndexMap.find({list, vertex});
        return found != vertexIndexMap.end() ? found->second : -1;
    };

    // Case A: meshes of their own (the avatar's, props'), one material per material mesh.
    if (cloth == nullptr || (pattern == nullptr && !overlay)) {
        mesh.materialMapping = FbxLayerElement::eByPolygon;
        // Polygons already in the mesh get -1 so that the material pushed for each new polygon
        // lands at that polygon's own place.
        mesh.materials.resize(static_cast<std::size_t>(mesh.GetPolygonCount()), -1);
        for (std::size_t i = 0; i < shape.matMeshes.size(); ++i) {
            const IndexedMesh* indexed = shape.matMeshes[i] != nullptr ? shape.matMeshes[i]->indexedMesh : nullptr;
            if (indexed == nullptr || indexed->positionIndices == nullptr ||
                (indexed->kind != PrimitiveKind::Lines && indexed->kind != PrimitiveKind::Triangles &&
                 indexed->kind != PrimitiveKind::Polygon))
                continue;
            const unsigned int t = indexed->GetPrimitiveCount();
            // Only the first set of texture-coordinate indices is used; without one, each corner
            // is passed -1 and gets no coordinate.
            const unsigned int* uvIndices = indexed->texCoordIndices.empty() ? nullptr : indexed->texCoordIndices[0];
            unsigned int c = 0;
            // The bar shows whole percents: telling it of every triangle of a body of a hundred
            // thousand made the export take seconds of drawing for nothing.
            int shownPercent = -1;
            for (unsigned int j = 0; j < t; ++j) {
                const int percent = std::min(static_cast<int>(static_cast<double>(j) / t * 100.0), 100);
                if (percent != shownPercent) {
                    shownPercent = percent;
                    WriterProgress(QT_TRANSLATE_NOOP("FBXWriter", "Export Index"), static_cast<double>(j) / t);
                }
                const unsigned int n = indexed->kind == PrimitiveKind::Lines       ? 2
                                       : indexed->kind == PrimitiveKind::Triangles ? 3
                                       : j < indexed->primitiveSizes.size()        ? indexed->primitiveSizes[j]
                                                                                   : 0;
                // Stops at a primitive that would read past the indices: with 10 indices and
                // triangles, the one starting at 9 is not written.
                if (c + n > indexed->indexCount)
                    break;
                // The number is the mesh's place in matMeshes, so a skipped mesh leaves a gap and
                // does not shift the numbers of those after it.
                mesh.materials.push_back(static_cast<int>(i));
                BeginPolygon(mesh);
                for (unsigned int k = 0; k < n; ++k) {
                    const unsigned int position = indexed->positionIndices[c + k];
                    // Without normal indices of its own, the mesh is taken to have one normal per
                    // position.
                    const unsigned int normal =
                        indexed->normalIndices != nullptr ? indexed->normalIndices[c + k] : position;
                    AddCorner(mesh, shape, static_cast<int>(position), normalBase + static_cast<int>(normal),
                              uvIndices != nullptr ? static_cast<int>(uvIndices[c + k]) : -1);
                }
                EndPolygon(mesh);
                c += n;
            }
        }
        // Returns before the range is recorded below, so ExportMeshes does not replace these
        // per-mesh materials with a single one.
        return;
    }

    // The corners of one polygon by their keys: corners welded onto one already in it are dropped,
    // and fewer than three left write nothing.
    const auto writeCorners = [&](qint32 list, const quint32* corners, int n, bool dropRepeats) {
        // Room for a quad at most; n must not be above 4, and the callers pass 3 or 4.
        int points[4];
        int uvs[4];
        int kept = 0;
        for (int k = 0; k < n; ++k) {
            const int m = number(list, static_cast<qint32>(corners[k]));
            // Quad corners numbered 10, 11, 11, 14 with an offset of 10 leave points 0, 1 and 4, a
            // triangle. With 10, 11, 11, 10 only two are left and nothing is written.
            if (dropRepeats && std::find(points, points + kept, m - vertexOffset) != points + kept)
                continue;
            points[kept] = m - vertexOffset;
            // The coordinate index is the vertex number before welding, so corners that share a
            // point can still have different texture coordinates, as along a seam.
            uvs[kept] = static_cast<int>(corners[k]);
            ++kept;
        }
        if (kept < 3)
            return;
        BeginPolygon(mesh);
        // The point number also serves as the normal index, since both lists were filled in the
        // same order with the same filter.
        for (int r = 0; r < kept; ++r)
            AddCorner(mesh, shape, points[r], points[r], uvs[r]);
        EndPolygon(mesh);
    };
    const auto writeTriangles = [&](qint32 list, const std::vector<quint32>& corners) {
        for (std::size_t q = 0; q + 2 < corners.size(); q += 3) {
            const int m[3] = {number(list, static_cast<qint32>(corners[q])),
                              number(list, static_cast<qint32>(corners[q + 1])),
                              number(list, static_cast<qint32>(corners[q + 2]))};
            // A triangle with two corners on the same point has no area left after welding. Those
            // that pass have distinct corners, so the call below need not look for repeats.
            if (m[0] == m[1] || m[1] == m[2] || m[0] == m[2])
                continue;
            writeCorners(list, &corners[q], 3, false);
        }
    };

    // Past the return above, either this is an overlay or pattern is not null, which is why the
    // other branches use pattern without testing it.
    if (overlay) {
        // Case D: the overlay's triangles under its keys past the garment's patterns.
        const PrintTexture* graphic = shape.shape->GetPrintTexture();
        if (graphic == nullptr)
            return;
        // Patterns take the list numbers from 0 up and overlays follow them: with 8 patterns the
        // second overlay is looked up under 9.
        writeTriangles(static_cast<qint32>(cloth->patterns.size()) + overlayOrdinal, graphic->GetTriangleIndices());
        ++overlayOrdinal;
    } else if (const auto* button = dynamic_cast<const ButtonHead*>(pattern)) {
        // Case B: the head's triangles, every one written.
        const auto* style = dynamic_cast<const ButtonHeadStyle*>(button->style);
        // The corners come from the style's head mesh, but their numbers are looked up under the
        // button's own pattern index.
        const MatShape* head = style != nullptr ? style->headMesh : nullptr;
        const MatMesh* first = head != nullptr && !head->matMeshes.empty() ? head->matMeshes[0] : nullptr;
        const IndexedMesh* corners = first != nullptr ? first->indexedMesh : nullptr;
        if (corners != nullptr && corners->positionIndices != nullptr) {
            for (unsigned int i = 0; i + 2 < corners->indexCount; i += 3) {
                BeginPolygon(mesh);
                for (unsigned int k = 0; k < 3; ++k) {
                    const unsigned int v = corners->positionIndices[i + k];
                    const int p = number(pattern->patternIndex, static_cast<qint32>(v)) - vertexOffset;
                    AddCorner(mesh, shape, p, p, static_cast<int>(v));
                }
                EndPolygon(mesh);
            }
        }
    } else if (pattern->HasQuads()) {
        // Case C: the piece's quads, or its triangles.
        for (std::size_t q = 0; q + 3 < pattern->quads.size(); q += 4)
            writeCorners(pattern->patternIndex, &pattern->quads[q], 4, true);
    } else {
        writeTriangles(pattern->patternIndex, pattern->GetTriangleIndices());
    }
    // Recorded even if welding removed every polygon; the range is then empty and ExportMeshes
    // assigns nothing for it. The mesh pointer does not own the mesh.
    clothPolygons[&shape] = {&mesh, firstPolygon, mesh.GetPolygonCount()};
}

} // namespace Velira
