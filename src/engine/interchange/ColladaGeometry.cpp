/*
 * Turns a COLLADA geometry into a Shape with its sources and indexed meshes. CreateShape enters
 * the sources in the loader's tables first, because the primitive elements look them up there,
 * then walks the mesh's children in document order. For each primitive element StartMesh sizes the
 * mesh and binds its inputs through ResolveInputs, ResolveP copies the p values into the bound
 * lists, and AppendMesh checks the indices before the shape takes the mesh. An element that fails
 * a step is dropped while the others go on. The instance lookups at the end find only what was
 * created earlier.
 */
#include "engine/core/Assert.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace Velira {

namespace ColladaDom {

namespace {

// The DOM gives null for a missing semantic; such an input matches nothing.
bool HasSemantic(const char* semantic, const char* wanted)
{
    return semantic != nullptr && std::strcmp(semantic, wanted) == 0;
}

// The input stride of a primitive element: its largest input offset plus one (1 without inputs).
std::size_t InputStride(const domInputLocalOffset_Array& inputs)
{
    // Inputs may share an offset, so the stride comes from the largest offset and not from the
    // number of inputs: offsets 0, 1 and 1 give 2. Starting at 1 keeps the later divisions by n
    // defined.
    std::size_t n = 1;
    for (std::size_t i = 0; i < inputs.getCount(); ++i) {
        // An offset past any input stride a file could fill takes the element for damaged: its p
        // values then never fill whole vertices.
        const domUint offset = std::min<domUint>(inputs[i]->getOffset(), 0xffff);
        n = std::max<std::size_t>(n, static_cast<std::size_t>(offset) + 1);
    }
    return n;
}

// The position in the shape's source list of the Source a <source> element became; -1 when it
// became none, or belongs to another geometry's shape.
int SourceIndexOf(const ColladaLoader& loader, const Shape& shape, daeElement* source, int components = 0,
                  int otherComponents = 0)
{
    // The loader's tables span all geometries, so an index found there may belong to another
    // shape. Comparing the shape's source at that index with the mapped one settles it.
    const auto found = loader.sourceMap.find(source);
    const auto index = loader.sourceIndexMap.find(source);
    if (found == loader.sourceMap.end() || index == loader.sourceIndexMap.end() ||
        shape.GetSource(index->second) != found->second)
        return -1;
    // With components 0 any width passes. A colour asks for 4 or 3 components, so both RGBA and
    // RGB sources are taken.
    const int count = found->second->GetComponentCount();
    if (components != 0 && count != components && count != otherComponents)
        return -1;
    return index->second;
}

// Every index of the mesh's lists names an element of the source it is bound to. The p values come
// from the file: a mesh that names elements its sources do not have would be read past them, so
// such an element gives no mesh, like one whose p values do not resolve.
bool IndicesFitSources(const Shape& shape, const IndexedMesh& mesh)
{
    // A list that was never bound fits, since a mesh need not have normals, colours or texture
    // coordinates. A bound list must have its source, and each of its indexCount entries must be
    // below that source's count: with 8 elements, index 7 fits and 8 does not.
    const auto fits = [&shape, &mesh](const unsigned int* list, int source) {
        if (list == nullptr)
            return true;
        const Source* bound = shape.GetSource(source);
        if (bound == nullptr)
            return false;
        return std::all_of(list, list + mesh.indexCount,
                           [bound](unsigned int index) { return index < bound->GetCount(); });
    };
    if (!fits(mesh.positionIndices, mesh.positionSource) || !fits(mesh.normalIndices, mesh.normalSource) ||
        !fits(mesh.colorIndices, mesh.colorSource))
        return false;
    for (std::size_t s = 0; s < mesh.texCoordIndices.size() && s < mesh.texCoordSources.size(); ++s) {
        if (!fits(mesh.texCoordIndices[s], mesh.texCoordSources[s]))
            return false;
    }
    return true;
}

// The last step for a primitive element, run once its lists are filled. The shape takes the plain
// pointer on success; on a bad index the unique_ptr frees the mesh and the shape is unchanged.
void AppendMesh(Shape& shape, std::unique_ptr<IndexedMesh> mesh)
{
    if (!IndicesFitSources(shape, *mesh)) {
        Logger::Print(" Index beyond the elements of its source\n");
        return;
    }
    shape.meshes.push_back(mesh.release());
}

// The material symbol is kept in two forms, as the mesh's name in bytes and as a QString. Without
// a material attribute both stay as constructed.
template <typename Primitive>
std::unique_ptr<IndexedMesh> NewMesh(Shape& shape, Primitive* primitive, unsigned int kind)
{
    auto mesh = std::make_unique<IndexedMesh>(&shape, kind);
    if (const char* material = primitive->getMaterial()) {
        mesh->SetName(QByteArray(material));
        mesh->materialName = IdToQString(material);
    }
    return mesh;
}

// The mesh of a primitive element of m p values in all at the input stride n, its inputs bound
// into offsets; null, after saying why, when the values fill no whole vertices or no vertex, or the
// inputs cannot be bound.
template <typename Primitive>
std::unique_ptr<IndexedMesh> StartMesh(ColladaLoader& loader, Primitive* primitive, Shape& shape, unsigned int kind,
                                       std::size_t m, std::size_t n, OffsetMap& offsets)
{
    std::unique_ptr<IndexedMesh> mesh = NewMesh(shape, primitive, kind);
    // With a stride of 3, 18 values make 6 vertices, while 17 leave a remainder of 2 and are
    // refused.
    if (m % n != 0) {
        Logger::Print("Inconsistent P and Offset\n");
        return nullptr;
    }
    // Must be set before the inputs are bound: the index lists have one entry per vertex, and
    // ResolveP and IndicesFitSources both take indexCount as their length.
    mesh->indexCount = static_cast<unsigned int>(m / n);
    if (mesh->indexCount == 0) {
        Logger::Print("Primitive element without indices\n");
        return nullptr;
    }
    if (!ResolveInputs(loader, primitive->getInput_array(), shape, *mesh, offsets)) {
        Logger::Print("Error in resolving input\n");
        return nullptr;
    }
    return mesh;
}

// A primitive element with a single p list: triangles and lines.
template <typename Primitive>
void CreateFromOneP(ColladaLoader& loader, Primitive* primitive, Shape& shape, unsigned int kind)
{
    // A missing p counts as 0 values. StartMesh refuses that, so p is not null and has a first
    // value by the time ResolveP takes its address.
    const std::size_t n = InputStride(primitive->getInput_array());
    const domPRef p = primitive->getP();
    const std::size_t m = p != nullptr ? p->getValue().getCount() : 0;
    OffsetMap offsets;
    std::unique_ptr<IndexedMesh> mesh = StartMesh(loader, primitive, shape, kind, m, n, offsets);
    if (mesh == nullptr)
        return;
    if (!ResolveP(loader, *mesh, &p->getValue()[0], m, n, offsets, 0)) {
        Logger::Print("Error in resolving P\n");
        return;
    }
    AppendMesh(shape, std::move(mesh));
}

// A primitive element with one p list per strip, fan or polygon.
template <typename Primitive>
void CreateFromManyP(ColladaLoader& loader, Primitive* primitive, Shape& shape, unsigned int kind)
{
    const domP_Array& lists = primitive->getP_array();
    const std::size_t n = InputStride(primitive->getInput_array());
    OffsetMap offsets;
    // The lists together must fill whole vertices, each one on its own too (ResolveP).
    std::unique_ptr<IndexedMesh> mesh = StartMesh(loader, primitive, shape, kind, TotalPCount(lists), n, offsets);
    if (mesh == nullptr)
        return;
    // Counts vertices, not p values, and marks where the next list's vertices go in the mesh's
    // shared index lists. Two strips of 8 and 10 values at stride 2 make an indexCount of 9; the
    // first is written from 0, the second from 4.
    std::size_t first = 0;
    for (std::size_t i = 0; i < lists.getCount(); ++i) {
        const domListOfUInts& values = lists[i]->getValue();
        const std::size_t m = values.getCount();
        // Lists of 3 and 5 values at stride 2 pass the check on their sum of 8, but ResolveP
        // refuses the first one. One bad list gives up the whole element, not just that strip or
        // polygon.
        if (m > 0 && !ResolveP(loader, *mesh, &values[0], m, n, offsets, first)) {
            Logger::Print("Error in resolving P\n");
            return;
        }
        // An empty list still gets its entry, so that primitiveSizes keeps one size per list in
        // the file's order.
        if (m == 0)
            mesh->primitiveSizes.push_back(0);
        first += m / n;
    }
    AppendMesh(shape, std::move(mesh));
}

} // namespace

void CreateTriangles(ColladaLoader& loader, domTriangles* primitive, Shape& shape)
{
    CreateFromOneP(loader, primitive, shape, PrimitiveKind::Triangles);
}

void CreateLines(ColladaLoader& loader, domLines* primitive, Shape& shape)
{
    CreateFromOneP(loader, primitive, shape, PrimitiveKind::Lines);
}

void CreateTristrips(ColladaLoader& loader, domTristrips* primitive, Shape& shape)
{
    CreateFromManyP(loader, primitive, shape, PrimitiveKind::TriangleStrip);
}

void CreateTrifans(ColladaLoader& loader, domTrifans* primitive, Shape& shape)
{
    CreateFromManyP(loader, primitive, shape, PrimitiveKind::TriangleFan);
}

void CreateLinestrips(ColladaLoader& loader, domLinestrips* primitive, Shape& shape)
{
    CreateFromManyP(loader, primitive, shape, PrimitiveKind::LineStrip);
}

void CreatePolygons(ColladaLoader& loader, domPolygons* primitive, Shape& shape)
{
    CreateFromManyP(loader, primitive, shape, PrimitiveKind::Polygon);
}

// All polygons share one p list, and vcount tells how many corners each takes from it. The walk
// stops at the element's count; one polygon that cannot be read gives up the whole mesh.
void CreatePolylist(ColladaLoader& loader, domPolylist* primitive, Shape& shape)
{
    const std::size_t n = InputStride(primitive->getInput_array());
    const domPRef p = primitive->getP();
    const std::size_t m = p != nullptr ? p->getValue().getCount() : 0;
    OffsetMap offsets;
    std::unique_ptr<IndexedMesh> mesh = StartMesh(loader, primitive, shape, PrimitiveKind::Polygon, m, n, offsets);
    if (mesh == nullptr)
        return;
    const domPolylist::domVcountRef vcount = primitive->getVcount();
    const std::size_t counts = vcount != nullptr ? vcount->getValue().getCount() : 0;
    // Position in p, in values. With stride 2 and corner counts 3 and 4, p has 14 values: s goes
    // 0, 6, 14, and the polygons' first vertices are s / n = 0 and 3.
    std::size_t s = 0;
    for (domUint i = 0; i < primitive->getCount(); ++i) {
        // Corner counts short of the element's count, or more corners than p holds, would be read
        // past vcount and p.
        const domUint corners = i < counts ? vcount->getValue()[static_cast<std::size_t>(i)] : 0;
        // Dividing the rest of p by the stride, instead of multiplying the corners, keeps a huge
        // corner count from overflowing. s never exceeds m, so the subtraction does not wrap.
        if (i >= counts || corners > (m - s) / n) {
            Logger::Print("Error in resolving P\n");
            return;
        }
        const std::size_t length = static_cast<std::size_t>(corners) * n;
        if (length > 0 && !ResolveP(loader, *mesh, &p->getValue()[s], length, n, offsets, s / n)) {
            Logger::Print("Error in resolving P\n");
            return;
        }
        // A polygon without corners keeps its place in primitiveSizes, as an empty list does in
        // CreateFromManyP.
        if (length == 0)
            mesh->primitiveSizes.push_back(0);
        s += length;
    }
    AppendMesh(shape, std::move(mesh));
}

// An input of the right semantic whose source does not resolve is passed over, and the search goes
// on. element is null whenever the result is, so a caller may test either one.
domInputLocalOffset* FindPrimitiveInput(const domInputLocalOffset_Array& inputs, const char* semantic, int k,
                                        daeElement*& element)
{
    element = nullptr;
    int seen = 0;
    for (std::size_t i = 0; i < inputs.getCount(); ++i) {
        domInputLocalOffset* input = inputs[i];
        if (!HasSemantic(input->getSemantic(), semantic))
            continue;
        if (seen++ < k)
            continue;
        if (daeElement* target = ResolveUriElement(input->getSource())) {
            element = target;
            return input;
        }
    }
    return nullptr;
}

// Gives the first input of the semantic whose source resolves. The inputs of a vertices element
// have no offset, as they are all indexed by the VERTEX input.
domInputLocal* FindVerticesInput(const domInputLocal_Array& inputs, const char* semantic, daeElement*& element)
{
    element = nullptr;
    for (std::size_t i = 0; i < inputs.getCount(); ++i) {
        domInputLocal* input = inputs[i];
        if (!HasSemantic(input->getSemantic(), semantic))
            continue;
        if (daeElement* target = ResolveUriElement(input->getSource())) {
            element = target;
            return input;
        }
    }
    return nullptr;
}

// The sum counts p values, not vertices; StartMesh divides it by the stride.
std::size_t TotalPCount(const domP_Array& lists)
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < lists.getCount(); ++i)
        total += lists[i]->getValue().getCount();
    return total;
}

// Binds the mesh to the shape's sources and enters in offsets the index list that ResolveP fills
// from each input offset. Positions are required and come through the VERTEX input's vertices
// element. A normal or colour of the wrong width refuses the whole element, while an unusable
// texture coordinate is just left out. The shape keeps the first source bound for positions,
// normals and colours; later meshes still bind their own.
bool ResolveInputs(ColladaLoader& loader, const domInputLocalOffset_Array& inputs, Shape& shape, IndexedMesh& mesh,
                   OffsetMap& offsets)
{
    daeElement* target = nullptr;
    domInputLocalOffset* vertexInput = FindPrimitiveInput(inputs, "VERTEX", 0, target);
    auto* vertices = As<domVertices>(target);
    if (vertexInput == nullptr || vertices == nullptr) {
        Logger::Print("Could not get vertices");
        return false;
    }
    const domInputLocal_Array& vertexInputs = vertices->getInput_array();
    daeElement* positions = nullptr;
    if (FindVerticesInput(vertexInputs, "POSITION", positions) == nullptr) {
        Logger::Print("No POSITION Input in Vertices Element\n");
        return false;
    }
    // The lookup gives -1 both for a width other than 3 and for a source this shape does not have;
    // the message below covers both cases.
    const int positionIndex = SourceIndexOf(loader, shape, positions, 3);
    if (positionIndex < 0) {
        Logger::Print(" Unsupported Position vector size\n");
        return false;
    }
    // The first primitive element sets the source and scales the positions to millimetres, a
    // unitScale of 0.01 giving a factor of 10. The test keeps later elements of the geometry from
    // scaling the same positions again.
    if (shape.positionSource < 0) {
        shape.SetPositionSource(positionIndex);
        shape.ScalePositions(loader.unitScale * 1000.0f);
    }
    // Capped at the same 0xffff as in InputStride, so the key fits its 32-bit type and stays below
    // the stride.
    const auto vertexOffset = static_cast<std::int32_t>(std::min<domUint>(vertexInput->getOffset(), 0xffff));
    if (offsets.count(vertexOffset) > 0)
        Logger::Print("VertexIndex Conflict . Maybe wrong DAE document!!\n");
    if (mesh.positionIndices != nullptr)
        Logger::Print("Duplicate POSITION Index\n");
    else
        mesh.SetPositionIndexes(positionIndex);
    // From here on, ResolveP writes the p values at this offset into the mesh's position list.
    offsets[vertexOffset] = mesh.positionIndices;

    daeElement* element = nullptr;
    // Normals given in the vertices element follow the position index, so they get no entry in
    // offsets: p has no values of their own for them.
    if (FindVerticesInput(vertexInputs, "NORMAL", element) != nullptr) {
        const int index = SourceIndexOf(loader, shape, element, 3);
        if (index < 0) {
            Logger::Print(" Unsupported Normal vector size\n");
            return false;
        }
        // The shape's normal source outlives a single primitive element, so a second element using
        // the same vertices also comes to this message. Its mesh is bound all the same.
        if (shape.normalSource >= 0)
            Logger::Print("Duplicate NORMAL Inputs\n");
        else
            shape.SetNormalSource(index);
        mesh.ShareNormalIndexes(index);
    }
    // The colour source may have 4 or 3 components, and like the vertices' normals it goes without
    // an offset of its own.
    if (FindVerticesInput(vertexInputs, "COLOR", element) != nullptr) {
        const int index = SourceIndexOf(loader, shape, element, 4, 3);
        if (index < 0) {
            Logger::Print(" Unsupported Color vector size\n");
            return false;
        }
        if (shape.colorSource >= 0)
            Logger::Print("Duplicate COLOR Inputs\n");
        else
            shape.SetColorSource(index);
        mesh.ShareColorIndexes(index);
    }
    if (FindVerticesInput(vertexInputs, "TEXCOORD", element) != nullptr) {
        // Here a width other than 2 is only logged. The second lookup takes any width, so the
        // texture coordinates are bound anyway, as set 0.
        if (SourceIndexOf(loader, shape, element, 2) < 0)
            Logger::Print(" Unsupported TexCoord vector size\n");
        // A source that became no Source of this shape cannot be bound at all.
        if (const int index = SourceIndexOf(loader, shape, element); index >= 0)
            mesh.AddSharedTexCoordIndexes(index, 0);
    }

    // The same cap as for the VERTEX input, so that the keys of the map and the stride agree.
    const auto offsetOf = [](const domInputLocalOffset* input) {
        return static_cast<std::int32_t>(std::min<domUint>(input->getOffset(), 0xffff));
    };
    // Normals given on the primitive element have their own column in p, unlike those of the
    // vertices element, so their list goes into offsets for ResolveP to fill. With VERTEX at
    // offset 0 and NORMAL at 1, the p values 5 9 mean position 5 with normal 9.
    if (domInputLocalOffset* input = FindPrimitiveInput(inputs, "NORMAL", 0, element)) {
        const int index = SourceIndexOf(loader, shape, element, 3);
        if (index < 0) {
            Logger::Print(" Unsupported Normal vector size\n");
            return false;
        }
        if (shape.normalSource < 0)
            shape.SetNormalSource(index);
        if (mesh.normalIndices != nullptr || offsets.count(offsetOf(input)) > 0)
            Logger::Print("NormalIndex Conflict . Maybe wrong DAE document!!\n");
        offsets[offsetOf(input)] = mesh.SetNormalIndexes(index);
    }
    if (domInputLocalOffset* input = FindPrimitiveInput(inputs, "COLOR", 0, element)) {
        const int index = SourceIndexOf(loader, shape, element, 4, 3);
        if (index < 0) {
            Logger::Print(" Unsupported Color vector size\n");
            return false;
        }
        if (shape.colorSource < 0)
            shape.SetColorSource(index);
        if (mesh.colorIndices != nullptr || offsets.count(offsetOf(input)) > 0)
            Logger::Print("ColorIndex Conflict. Maybe wrong DAE document!!\n");
        offsets[offsetOf(input)] = mesh.SetColorIndexes(index);
    }
    // A primitive element may have several TEXCOORD inputs, one per set, so k goes on until none
    // is left. The number of all inputs bounds the loop.
    for (int k = 0; k < static_cast<int>(inputs.getCount()); ++k) {
        domInputLocalOffset* input = FindPrimitiveInput(inputs, "TEXCOORD", k, element);
        // No resolvable TEXCOORD input stands at position k or after it, so a larger k could not
        // find one either.
        if (input == nullptr)
            break;
        if (SourceIndexOf(loader, shape, element, 2) < 0)
            Logger::Print(" Unsupported TexCoord vector size\n");
        const int index = SourceIndexOf(loader, shape, element);
        // The mesh is still made without this set. Its p values are then simply not read, because
        // ResolveP visits only the offsets in the map.
        if (index < 0)
            continue;
        // The file's set number is unsigned; the cap keeps it within the range of int.
        const auto set = static_cast<int>(std::min<domUint>(input->getSet(), 0x7fffffff));
        offsets[offsetOf(input)] = mesh.AddTexCoordIndexes(index, set);
    }
    return true;
}

bool ResolveP(ColladaLoader& /*loader*/, IndexedMesh& mesh, const domUint* values, std::size_t m, std::size_t n,
              const OffsetMap& offsets, std::size_t first)
{
    if (!vlAssert(n != 0, __FILE__, __LINE__))
        return false;
    // Tested for each list, since StartMesh has checked only the total of all lists.
    if (m % n != 0) {
        Logger::Print("Inconsistent P element size with offset\n");
        return false;
    }
    const std::size_t vertices = m / n;
    // The list must fit into what remains of the index lists. Subtracting after the first test
    // avoids an overflowing sum: with an indexCount of 9 and first 4, 5 vertices fit and 6 do not.
    if (first > mesh.indexCount || vertices > mesh.indexCount - first)
        return false;
    for (const auto& [offset, list] : offsets) {
        // An offset at or above the stride would read into the next vertex and, at the last one,
        // past the end of values. A null list has nowhere to store its indices.
        if (list == nullptr || static_cast<std::size_t>(offset) >= n)
            continue;
        // Picks one column out of the interleaved values: at stride 3, offset 1, the third vertex
        // (i = 2) takes values[7]. The index is cut to 32 bits here; whether it fits its source is
        // checked later in AppendMesh.
        for (std::size_t i = 0; i < vertices; ++i)
            list[first + i] = static_cast<unsigned int>(values[static_cast<std::size_t>(offset) + i * n] & 0xffffffffu);
    }
    // Appended only after the copy succeeded, so a refused list leaves no size behind.
    mesh.primitiveSizes.push_back(static_cast<unsigned int>(vertices));
    return true;
}

// Needs a mesh with at least one source, and gives a shape only if at least one primitive element
// became a mesh. On success the shape is in the geometry map and the library list; on failure
// neither has it.
Shape* CreateShape(ColladaLoader& loader, domGeometry* geometry)
{
    Logger::Print("Start Shape Creation\n");
    const QByteArray id = geometry->getId() != nullptr ? QByteArray(geometry->getId()) : QByteArray();
    if (geometry->getSpline() != nullptr) {
        Logger::Print("Spline not supported yet (%s)\n", id.constData());
        return nullptr;
    }
    domMesh* mesh = geometry->getMesh();
    if (mesh == nullptr) {
        Logger::Print(" Unsupported Geometry type loading (%s)\n", id.constData());
        return nullptr;
    }
    const domSource_Array& sources = mesh->getSource_array();
    if (sources.getCount() == 0) {
        Logger::Print("No sources\n");
        return nullptr;
    }
    auto shape = std::make_unique<Shape>();
    shape->name = IdToQString(geometry->getId());
    // Remembers the sources entered in the loader's tables, so that they can be taken out again if
    // the shape is given up.
    std::vector<daeElement*> made;
    for (std::size_t i = 0; i < sources.getCount(); ++i) {
        Source* source = CreateSource(sources[i]);
        if (source == nullptr)
            continue;
        loader.sourceMap[sources[i]] = source;
        // The index is the source's place in the shape, read before push_back. It differs from its
        // place in the file when an earlier source was skipped: if the second of three gives none,
        // the third gets index 1.
        loader.sourceIndexMap[sources[i]] = static_cast<int>(shape->sources.size());
        shape->sources.push_back(source);
        made.push_back(sources[i]);
    }
    // Walking the children, not the DOM's array for each primitive type, puts the meshes in the
    // order of the file.
    daeTArray<daeSmartRef<daeElement>> children = mesh->getChildren();
    for (std::size_t i = 0; i < children.getCount(); ++i) {
        daeElement* child = children[i];
        // Sources were read above, and vertices are reached through each element's VERTEX input,
        // so neither counts as an unsupported primitive.
        if (As<domVertices>(child) != nullptr || As<domSource>(child) != nullptr) {
            continue;
        } else if (auto* triangles = As<domTriangles>(child)) {
            Logger::Print("Create TRIANGLES IndexedMesh\n");
            CreateTriangles(loader, triangles, *shape);
        } else if (auto* lines = As<domLines>(child)) {
            Logger::Print("Create LINES IndexedMesh\n");
            CreateLines(loader, lines, *shape);
        } else if (auto* tristrips = As<domTristrips>(child)) {
            Logger::Print("Create TRISTRIPS IndexedMesh\n");
            CreateTristrips(loader, tristrips, *shape);
        } else if (auto* trifans = As<domTrifans>(child)) {
            Logger::Print("Create TRIFANS IndexedMesh\n");
            CreateTrifans(loader, trifans, *shape);
        } else if (auto* linestrips = As<domLinestrips>(child)) {
            Logger::Print("Create LINESTRIPS IndexedMesh\n");
            CreateLinestrips(loader, linestrips, *shape);
        } else if (auto* polygons = As<domPolygons>(child)) {
            Logger::Print("Create POLYGONS IndexedMesh\n");
            CreatePolygons(loader, polygons, *shape);
        } else if (auto* polylist = As<domPolylist>(child)) {
            Logger::Print("Create POLYLIST IndexedMesh\n");
            CreatePolylist(loader, polylist, *shape);
        } else {
            Logger::Print(" Unsupported primitive type\n");
        }
    }
    // Reached when no primitive element was usable, whether there was none or each one was
    // refused.
    if (shape->meshes.empty()) {
        Logger::Print(" No indexedmesh in CreateShape\n");
        // The sources go with the shape: nothing may find them through the tables afterwards.
        for (daeElement* source : made) {
            loader.sourceMap.erase(source);
            loader.sourceIndexMap.erase(source);
        }
        return nullptr;
    }
    Logger::Print("Finish Shape Creation\n");
    // The unique_ptr gives the shape up only here, after the last early return. The geometry map
    // and the library's list then hold the same pointer.
    Shape* made_shape = shape.release();
    loader.geometryMap[geometry] = made_shape;
    Library::Shapes().push_back(made_shape);
    return made_shape;
}

// Looks up and never creates, so the geometry's CreateShape must have run before. Several
// instances of one geometry get the same Shape. A geometry that gave no shape has no entry and
// yields null.
Shape* FindGeometryInstance(ColladaLoader& loader, domInstance_geometry* instance)
{
    auto* geometry = As<domGeometry>(ResolveUriElement(instance->getUrl()));
    if (geometry == nullptr) {
        Logger::Print(" Failed to locate geometry\n ");
        return nullptr;
    }
    const auto found = loader.geometryMap.find(geometry);
    if (found != loader.geometryMap.end())
        return found->second;
    Logger::Print(" Failed to load geometry instance (%s)\n", geometry->getId() != nullptr ? geometry->getId() : "");
    return nullptr;
}

// Works like FindGeometryInstance, but on the map the caller passes in, which must already hold
// the controllers made so far.
SkinController* FindControllerInstance(ColladaLoader& /*loader*/, domInstance_controller* instance,
                                       const std::map<daeElement*, SkinController*>& controllers)
{
    auto* controller = As<domController>(ResolveUriElement(instance->getUrl()));
    if (controller == nullptr) {
        Logger::Print(" Failed to locate domInstance (%s) \n ", "");
        return nullptr;
    }
    const auto found = controllers.find(controller);
    if (found != controllers.end())
        return found->second;
    Logger::Print(" Failed to load domInstance(%s) \n ", controller->getId() != nullptr ? controller->getId() : "");
    return nullptr;
}

} // namespace ColladaDom

} // namespace Velira
