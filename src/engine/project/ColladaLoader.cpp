/*
 * Turns a COLLADA document into a tree of Transformer3D nodes with shapes and skins, in two
 * stages. Parse checks the raw text, opens it in the DOM and lets DocumentReader copy units,
 * nodes, meshes and skins into plain lists that refer to each other by index; the DOM is gone once
 * Parse returns. Build reads just those lists, turns the up axis onto Y, scales lengths, makes the
 * engine objects and registers shapes and skins with the Library. Load runs the two in that order
 * and keeps the tree until TakeRoot hands it over. A malformed number list, count or geometry
 * reference met on the way fails the whole document, so no partial scene is built.
 */
#include "engine/project/ColladaLoader.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Messages.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/MeshTextWords.h"
#include "engine/scene/shape/StlMesh.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

#include <dae.h>
#include <dae/daeElement.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <utility>

namespace Velira {

namespace {

// Deeper node nesting than any skeleton has is taken for a damaged file.
constexpr int kMaxNodeDepth = 256;

const char* Name(daeElement* element)
{
    // Callers pass the result straight to strcmp or into a std::string, neither of which accepts
    // null.
    const char* name = element->getElementName();
    return name != nullptr ? name : "";
}

// Direct children only, in document order; element must not be null. The pointers own nothing and
// stay good only while the DAE object in Parse lives.
std::vector<daeElement*> Children(daeElement* element, const char* name)
{
    std::vector<daeElement*> found;
    daeTArray<daeSmartRef<daeElement>> all = element->getChildren();
    for (size_t i = 0; i < all.getCount(); ++i) {
        if (all[i] != nullptr && std::strcmp(Name(all[i]), name) == 0)
            found.push_back(all[i]);
    }
    return found;
}

// Passes null through, so lookups can be chained, as in Child(Child(root, "scene"),
// "instance_visual_scene"), with one check at the end.
daeElement* Child(daeElement* element, const char* name)
{
    return element != nullptr ? element->getChild(name) : nullptr;
}

// The text of an element cut into words. A null element gives an empty list, the same as an
// element without text, so callers that need values must check the size.
std::vector<std::string> Words(daeElement* element)
{
    std::vector<std::string> words;
    if (element == nullptr)
        return words;
    const std::string text = element->getCharData();
    MeshTextWords reader(text);
    // An empty word marks the end of the text. Each word is copied into a string, since the views
    // must not outlive the locals they are read from.
    for (std::string_view word = reader.Next(); !word.empty(); word = reader.Next())
        words.emplace_back(word);
    return words;
}

// Fails on the first word that is not a number, leaving the values before it in out. A missing
// element succeeds with an empty list, which is why callers compare the size with what they
// expect.
bool Floats(daeElement* element, std::vector<float>& out)
{
    out.clear();
    for (const std::string& word : Words(element)) {
        float value = 0.0f;
        if (!MeshTextWords::ParseFloat(word, value))
            return false;
        out.push_back(value);
    }
    return true;
}

// The integer twin of Floats, with the same rule for a missing element: a <triangles> of count 0
// without a <p> is therefore accepted.
bool Integers(daeElement* element, std::vector<long long>& out)
{
    out.clear();
    for (const std::string& word : Words(element)) {
        long long value = 0;
        if (!MeshTextWords::ParseInteger(word, value))
            return false;
        out.push_back(value);
    }
    return true;
}

// An unsigned attribute, or fallback when the attribute is absent.
bool Count(daeElement* element, const char* attribute, long long fallback, long long& out)
{
    // The fallback is handed out without the sign check that a written value gets. Callers use
    // this to make an attribute required: they pass -1 and refuse a negative result.
    const std::string text = element->getAttribute(attribute);
    if (text.empty()) {
        out = fallback;
        return true;
    }
    return MeshTextWords::ParseInteger(text, out) && out >= 0;
}

// COLLADA writes matrices row by row.
Matrix4 RowMajor(const float* values)
{
    Matrix4 matrix;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            matrix(r, c) = values[4 * r + c];
    }
    return matrix;
}

// Every element with an id, for the "#id" references inside the document.
std::map<std::string, daeElement*> IndexIds(daeElement* root)
{
    // The walk keeps its own stack, so a deeply nested document does not use up the call stack
    // here, before ReadNode gets to check the depth.
    std::map<std::string, daeElement*> ids;
    std::vector<daeElement*> pending{root};
    while (!pending.empty()) {
        daeElement* element = pending.back();
        pending.pop_back();
        const std::string id = element->getAttribute("id");
        // emplace keeps the first element met under an id. As the stack takes the last child
        // first, the later of two siblings with the same id is the one that stays.
        if (!id.empty())
            ids.emplace(id, element);
        daeTArray<daeSmartRef<daeElement>> children = element->getChildren();
        for (size_t i = 0; i < children.getCount(); ++i) {
            if (children[i] != nullptr)
                pending.push_back(children[i]);
        }
    }
    return ids;
}

// The DOM reads a word of a number list that is not a number as 0 without complaint, so the number
// lists are checked on the text before it sees them.
bool NumberListsHoldNumbers(const QByteArray& document)
{
    static const char* const kNumberLists[] = {"float_array", "int_array", "p",         "v",     "vcount",
                                               "matrix",      "rotate",    "translate", "scale", "bind_shape_matrix"};
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // name() is the local name without a namespace prefix, so prefixed elements are checked as
        // well.
        const auto isList = [&xml](const char* name) { return xml.name() == QLatin1String(name); };
        if (std::none_of(std::begin(kNumberLists), std::end(kNumberLists), isList))
            continue;
        // A number list holds text only: a child element inside it makes readElementText raise an
        // error, which ends the loop and is caught by the hasError check at the end.
        const std::string text = xml.readElementText().toStdString();
        MeshTextWords words(text);
        for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
            // Integer lists are tested as floats too. This pass only rules out words that are no
            // numbers; whether an index is whole and in range is tested where it is read.
            float value = 0.0f;
            if (!MeshTextWords::ParseFloat(word, value))
                return false;
        }
    }
    // The loop also ends on malformed or cut-off XML, so reaching the end is not yet success.
    return !xml.hasError();
}

// Copies one open document into the lists of a ColladaLoader. It holds raw DOM pointers, so it
// must not outlive the DAE object. ReadAsset and ReadScene are the entry points; a false from
// either may leave the lists partly filled, and Parse clears them then.
class DocumentReader
{
public:
    DocumentReader(daeElement* root, ColladaLoader& out) : ids(IndexIds(root)), out(out) {}

    // Finds the target of a reference inside the document: "#body" looks up the id "body".
    // References to other files, a bare "#", unknown ids and targets of another element kind all
    // give null, so a caller can rely on the kind of what it gets.
    daeElement* Resolve(const std::string& reference, const char* kind) const
    {
        if (reference.size() < 2 || reference[0] != '#')
            return nullptr;
        const auto found = ids.find(reference.substr(1));
        return found != ids.end() && std::strcmp(Name(found->second), kind) == 0 ? found->second : nullptr;
    }

    // The values of a source's float array as `width` numbers per accessor entry.
    bool FloatSource(daeElement* source, long long width, std::vector<float>& values) const
    {
        std::vector<float> all;
        daeElement* accessor = Child(Child(source, "technique_common"), "accessor");
        long long count = 0;
        long long stride = 0;
        // The order of the tests matters: stride is known to be at least width, and so above zero,
        // before it divides. Comparing count with size / stride instead of multiplying avoids
        // overflow and keeps the copy below inside the array.
        if (source == nullptr || accessor == nullptr || !Floats(Child(source, "float_array"), all) ||
            !Count(accessor, "count", -1, count) || !Count(accessor, "stride", 1, stride) || count < 0 ||
            stride < width || count > static_cast<long long>(all.size()) / std::max(stride, 1LL))
            return false;
        values.clear();
        // Takes the first width numbers of each entry and skips the rest. With width 3, stride 4
        // and count 2, numbers 0 to 2 and 4 to 6 are kept.
        for (long long i = 0; i < count; ++i)
            values.insert(values.end(), all.begin() + i * stride, all.begin() + i * stride + width);
        return true;
    }

    // The joint names of a source, written either as names or as id references. Both come out as
    // plain strings; Build matches them against the nodes later.
    bool NameSource(daeElement* source, std::vector<QString>& names) const
    {
        daeElement* array = Child(source, "Name_array");
        if (array == nullptr)
            array = Child(source, "IDREF_array");
        if (array == nullptr)
            return false;
        names.clear();
        for (const std::string& word : Words(array))
            names.push_back(QString::fromStdString(word));
        return true;
    }

    // The source behind the first input with this semantic, or null when there is none or its
    // reference does not resolve. With offset given, a missing offset attribute is reported as -1
    // and left to the caller to refuse; without it, the attribute is not looked at.
    daeElement* InputSource(daeElement* parent, const char* semantic, long long* offset = nullptr) const
    {
        for (daeElement* input : Children(parent, "input")) {
            if (input->getAttribute("semantic") != semantic)
                continue;
            if (offset != nullptr && !Count(input, "offset", -1, *offset))
                return nullptr;
            return Resolve(input->getAttribute("source"), "source");
        }
        return nullptr;
    }

    // The corners of one primitive element (triangles, polylist or polygons) as position indices:
    // its inputs' largest offset gives the stride, the VERTEX input the corner's position.
    bool PrimitiveLayout(daeElement* primitive, daeElement* vertices, long long& vertexOffset, long long& stride) const
    {
        vertexOffset = -1;
        stride = 0;
        for (daeElement* input : Children(primitive, "input")) {
            long long offset = 0;
            // The upper limit keeps the stride at 65 or less, so the products of stride and
            // checked counts in ReadGeometry stay small.
            if (!Count(input, "offset", -1, offset) || offset < 0 || offset > 64)
                return false;
            // Inputs may share an offset, so the stride follows the largest one and not the number
            // of inputs: VERTEX at 0 with NORMAL and TEXCOORD both at 1 gives a stride of 2.
            stride = std::max(stride, offset + 1);
            if (input->getAttribute("semantic") == "VERTEX") {
                // Corner indices are checked against, and later used with, the positions of this
                // mesh's own <vertices>, so a VERTEX input that points elsewhere cannot be read.
                if (Resolve(input->getAttribute("source"), "vertices") != vertices)
                    return false;
                vertexOffset = offset;
            }
        }
        return vertexOffset >= 0;
    }

    // Appends the polygon of `corners` index tuples starting at `first` as a fan of triangles.
    static bool AppendPolygon(const std::vector<long long>& indices, size_t first, long long corners,
                              long long vertexOffset, long long stride, long long positionCount,
                              std::vector<uint32_t>& triangles)
    {
        if (corners < 3)
            return false;
        // Nothing here checks the end of indices: the caller must have made sure that corners *
        // stride numbers follow first.
        const auto corner = [&](long long k) {
            return indices[first + static_cast<size_t>(k * stride + vertexOffset)];
        };
        // All corners are checked before the first triangle is appended, so a refused polygon adds
        // nothing. The range check also makes the casts to uint32_t below hold.
        for (long long k = 0; k < corners; ++k) {
            if (corner(k) < 0 || corner(k) >= positionCount)
                return false;
        }
        // Each triangle shares corner 0: a quad 5 6 7 8 becomes 5 6 7 and 5 7 8, and n corners
        // give n - 2 triangles in the same winding.
        for (long long k = 1; k + 1 < corners; ++k) {
            triangles.push_back(static_cast<uint32_t>(corner(0)));
            triangles.push_back(static_cast<uint32_t>(corner(k)));
            triangles.push_back(static_cast<uint32_t>(corner(k + 1)));
        }
        return true;
    }

    // A geometry's positions and its triangles, polylists and polygons, the polygons cut into fans
    // of triangles; other primitive kinds (lines, strips) are not read.
    bool ReadGeometry(daeElement* geometry, uint32_t& index)
    {
        // A geometry instanced by several nodes or skins is read once; later calls return the
        // index of the first reading.
        const auto known = geometryIndex.find(geometry);
        if (known != geometryIndex.end()) {
            index = known->second;
            return true;
        }
        daeElement* mesh = Child(geometry, "mesh");
        daeElement* vertices = Child(mesh, "vertices");
        // The mesh is gathered in a local and moved into out.meshes only when all of it has been
        // read, so an index is never handed out for a half-read mesh.
        ColladaLoader::Mesh built;
        if (vertices == nullptr || !FloatSource(InputSource(vertices, "POSITION"), 3, built.positions))
            return false;
        const long long positionCount = static_cast<long long>(built.positions.size() / 3);
        for (daeElement* triangles : Children(mesh, "triangles")) {
            long long count = 0;
            long long vertexOffset = -1;
            long long stride = 0;
            std::vector<long long> corners;
            // count is first held to the number of indices, which keeps count * 3 * stride from
            // overflowing. The list must then match exactly: 2 triangles at stride 2 need 12
            // numbers.
            if (!PrimitiveLayout(triangles, vertices, vertexOffset, stride) || !Count(triangles, "count", -1, count) ||
                count < 0 || !Integers(Child(triangles, "p"), corners) ||
                count > static_cast<long long>(corners.size()) ||
                static_cast<unsigned long long>(corners.size()) != static_cast<unsigned long long>(count) * 3 * stride)
                return false;
            for (size_t first = 0; first < corners.size(); first += static_cast<size_t>(3 * stride)) {
                if (!AppendPolygon(corners, first, 3, vertexOffset, stride, positionCount, built.triangles))
                    return false;
            }
        }
        // Polygons of any corner count in one list, their counts in <vcount>.
        for (daeElement* polylist : Children(mesh, "polylist")) {
            long long count = 0;
            long long vertexOffset = -1;
            long long stride = 0;
            std::vector<long long> cornerCounts;
            std::vector<long long> corners;
            if (!PrimitiveLayout(polylist, vertices, vertexOffset, stride) || !Count(polylist, "count", -1, count) ||
                count < 0 || !Integers(Child(polylist, "vcount"), cornerCounts) ||
                cornerCounts.size() != static_cast<size_t>(count) || !Integers(Child(polylist, "p"), corners))
                return false;
            size_t first = 0;
            // first moves on only by amounts already found to fit, so corners.size() - first
            // cannot wrap. With stride 2 and counts 4 and 3, the polygons start at 0 and 8, and
            // first ends at 14.
            for (const long long n : cornerCounts) {
                if (n < 3 || n > static_cast<long long>(corners.size()) ||
                    static_cast<unsigned long long>(n) * stride > corners.size() - first ||
                    !AppendPolygon(corners, first, n, vertexOffset, stride, positionCount, built.triangles))
                    return false;
                first += static_cast<size_t>(n * stride);
            }
            // Indices left over mean that the counts and the index list do not belong together.
            if (first != corners.size())
                return false;
        }
        // One <p> per polygon; a polygon with holes (<ph>) keeps its outline.
        for (daeElement* polygons : Children(mesh, "polygons")) {
            long long count = 0;
            long long vertexOffset = -1;
            long long stride = 0;
            if (!PrimitiveLayout(polygons, vertices, vertexOffset, stride) || !Count(polygons, "count", -1, count) ||
                count < 0)
                return false;
            std::vector<daeElement*> outlines = Children(polygons, "p");
            // The outlines of polygons with holes come after the plain ones, whatever their order
            // in the file. This changes only the order of the triangles.
            for (daeElement* withHoles : Children(polygons, "ph"))
                outlines.push_back(Child(withHoles, "p"));
            if (outlines.size() != static_cast<size_t>(count))
                return false;
            for (daeElement* outline : outlines) {
                std::vector<long long> corners;
                // The corner count is not written anywhere here; it follows from the length of the
                // list, which must be a whole number of index tuples. The stride is at least 1
                // once PrimitiveLayout has succeeded.
                if (outline == nullptr || !Integers(outline, corners) || corners.size() % stride != 0 ||
                    !AppendPolygon(corners, 0, static_cast<long long>(corners.size()) / stride, vertexOffset, stride,
                                   positionCount, built.triangles))
                    return false;
            }
        }
        index = static_cast<uint32_t>(out.meshes.size());
        out.meshes.push_back(std::move(built));
        geometryIndex.emplace(geometry, index);
        return true;
    }

    // Reads a skin controller together with the geometry it deforms, once per controller. The
    // weights end up in flat lists, joints and weights side by side, with influenceCounts telling
    // how many entries belong to each vertex.
    bool ReadSkin(daeElement* controller, uint32_t& index)
    {
        const auto known = skinIndex.find(controller);
        if (known != skinIndex.end()) {
            index = known->second;
            return true;
        }
        daeElement* skin = Child(controller, "skin");
        daeElement* geometry = skin != nullptr ? Resolve(skin->getAttribute("source"), "geometry") : nullptr;
        ColladaLoader::Skin built;
        if (geometry == nullptr || !ReadGeometry(geometry, built.mesh))
            return false;
        // The bind shape is optional; without it the default Matrix4 stays, which this code uses
        // as the identity.
        if (daeElement* bindShape = Child(skin, "bind_shape_matrix")) {
            std::vector<float> values;
            if (!Floats(bindShape, values) || values.size() != 16)
                return false;
            built.bindShape = RowMajor(values.data());
        }
        daeElement* joints = Child(skin, "joints");
        std::vector<float> inverse;
        // There must be at least one inverse bind matrix per joint name, matched by position;
        // extra matrices are ignored.
        if (joints == nullptr || !NameSource(InputSource(joints, "JOINT"), built.jointNames) ||
            !FloatSource(InputSource(joints, "INV_BIND_MATRIX"), 16, inverse) ||
            inverse.size() < 16 * built.jointNames.size())
            return false;
        for (size_t j = 0; j < built.jointNames.size(); ++j)
            built.inverseBinds.push_back(RowMajor(inverse.data() + 16 * j));

        daeElement* weights = Child(skin, "vertex_weights");
        long long jointOffset = -1;
        long long weightOffset = -1;
        std::vector<float> weightValues;
        // These names are read only to make sure that the JOINT input has a usable source. The
        // joint indices below are checked against the names of <joints>, which is also the list
        // Build uses.
        std::vector<QString> unused;
        if (weights == nullptr || !NameSource(InputSource(weights, "JOINT", &jointOffset), unused) ||
            !FloatSource(InputSource(weights, "WEIGHT", &weightOffset), 1, weightValues) || jointOffset < 0 ||
            weightOffset < 0 || jointOffset > 64 || weightOffset > 64)
            return false;
        // Each influence is a tuple of indices, and only two places of it are read. Joint at 0 and
        // weight at 1 give a stride of 2.
        const long long stride = std::max(jointOffset, weightOffset) + 1;
        long long count = 0;
        std::vector<long long> influenceCounts;
        std::vector<long long> pairs;
        // The skin needs exactly one influence count per position of its mesh, since vertices and
        // weights are matched by index alone. The geometry must have been read before this line.
        if (!Count(weights, "count", -1, count) ||
            count != static_cast<long long>(out.meshes[built.mesh].positions.size() / 3) ||
            !Integers(Child(weights, "vcount"), influenceCounts) ||
            influenceCounts.size() != static_cast<size_t>(count) || !Integers(Child(weights, "v"), pairs))
            return false;
        size_t at = 0;
        for (const long long influences : influenceCounts) {
            if (influences < 0 || static_cast<unsigned long long>(influences) * stride > pairs.size() - at)
                return false;
            // Counts what is stored, not what the file lists, so that influenceCounts stays in
            // step with the flat lists. With stride 2, counts 2 and 1 and the numbers 0 0 -1 1 1
            // 2, the first vertex keeps joint 0, the second joint 1, and both counts become 1.
            uint32_t kept = 0;
            for (long long k = 0; k < influences; ++k, at += stride) {
                const long long joint = pairs[at + jointOffset];
                const long long weight = pairs[at + weightOffset];
                if (joint < -1 || joint >= static_cast<long long>(built.jointNames.size()) || weight < 0 ||
                    weight >= static_cast<long long>(weightValues.size()))
                    return false;
                if (joint == -1) // bound to the bind shape itself, which has no joint to follow
                    continue;
                built.joints.push_back(static_cast<uint32_t>(joint));
                built.weights.push_back(weightValues[weight]);
                ++kept;
            }
            built.influenceCounts.push_back(kept);
        }
        if (at != pairs.size())
            return false;
        index = static_cast<uint32_t>(out.skins.size());
        out.skins.push_back(std::move(built));
        skinIndex.emplace(controller, index);
        return true;
    }

    // Applies one child element of a node to local. Elements other than these four kinds succeed
    // and change nothing, so ReadNode can pass every child through here.
    bool ReadTransform(daeElement* element, Matrix4& local) const
    {
        const std::string kind = Name(element);
        std::vector<float> values;
        if (kind != "matrix" && kind != "translate" && kind != "rotate" && kind != "scale")
            return true;
        if (!Floats(element, values))
            return false;
        Matrix4 step;
        if (kind == "matrix" && values.size() == 16) {
            step = RowMajor(values.data());
        } else if (kind == "translate" && values.size() == 3) {
            step = Matrix4::Translation({values[0], values[1], values[2]});
        } else if (kind == "scale" && values.size() == 3) {
            step(0, 0) = values[0];
            step(1, 1) = values[1];
            step(2, 2) = values[2];
        } else if (kind == "rotate" && values.size() == 4) {
            const float length = std::sqrt(values[0] * values[0] + values[1] * values[1] + values[2] * values[2]);
            // Written as a negation so that a NaN length is refused too. An axis of length zero
            // has no direction and would divide by zero below.
            if (!(length > 0.0f) || !std::isfinite(length))
                return false;
            // The file gives the angle in degrees, and its axis need not have unit length, so both
            // are converted first.
            RotationMatrix4FromAxisAngle(step, values[3] * std::numbers::pi_v<float> / 180.0f,
                                         {values[0] / length, values[1] / length, values[2] / length});
        } else {
            return false;
        }
        // Multiplying on the right makes the element written last act on a point first. A
        // translate of 10 0 0 followed by a scale of 2 2 2 takes x = 1 to 12, not to 22.
        local = local * step;
        return true;
    }

    // Reads a node with its transform and instances, then its child nodes. The depth limit bounds
    // the recursion: a top node has depth 0, and one deeper than kMaxNodeDepth fails the document.
    bool ReadNode(daeElement* element, int parent, int depth)
    {
        if (depth > kMaxNodeDepth)
            return false;
        ColladaLoader::Node node;
        node.id = QString::fromStdString(element->getAttribute("id"));
        node.sid = QString::fromStdString(element->getAttribute("sid"));
        node.name = QString::fromStdString(element->getAttribute("name"));
        node.joint = element->getAttribute("type") == "JOINT";
        node.parent = parent;
        daeTArray<daeSmartRef<daeElement>> children = element->getChildren();
        for (size_t i = 0; i < children.getCount(); ++i) {
            daeElement* child = children[i];
            // Transforms build up in document order, so the children are walked as they stand and
            // not grouped by kind.
            if (child == nullptr || !ReadTransform(child, node.local))
                return false;
            const std::string kind = Name(child);
            uint32_t index = 0;
            if (kind == "instance_geometry") {
                daeElement* geometry = Resolve(child->getAttribute("url"), "geometry");
                if (geometry == nullptr || !ReadGeometry(geometry, index))
                    return false;
                node.meshes.push_back(index);
            } else if (kind == "instance_controller") {
                daeElement* controller = Resolve(child->getAttribute("url"), "controller");
                if (controller == nullptr || !ReadSkin(controller, index))
                    return false;
                node.skins.push_back(index);
            }
        }
        // The node is stored before its children are read, so a parent's index is always smaller
        // than its child's. Build depends on this when it looks up the parent. The link is an
        // index because push_back may move the nodes in memory.
        const int self = static_cast<int>(out.nodes.size());
        out.nodes.push_back(std::move(node));
        for (daeElement* child : Children(element, "node")) {
            if (!ReadNode(child, self, depth + 1))
                return false;
        }
        return true;
    }

    // The document's unit (metres per unit of its lengths, 1 when it names none) and its up axis
    // (Y when it names none).
    bool ReadAsset(daeElement* root) const
    {
        // Set again for each document, so that a loader used twice does not carry over the unit or
        // axis of the file before.
        out.unitInMetres = 1.0f;
        out.upAxis = 1;
        daeElement* asset = Child(root, "asset");
        if (daeElement* unit = Child(asset, "unit")) {
            const std::string meter = unit->getAttribute("meter");
            float value = 1.0f;
            // The negated comparison also refuses NaN. Zero or a negative unit would collapse or
            // mirror the model when Load turns it into a scale.
            if (!meter.empty() && (!MeshTextWords::ParseFloat(meter, value) || !(value > 0.0f)))
                return false;
            out.unitInMetres = value;
        }
        if (daeElement* up = Child(asset, "up_axis")) {
            const std::vector<std::string> words = Words(up);
            if (words.size() != 1)
                return false;
            if (words[0] == "X_UP")
                out.upAxis = 0;
            else if (words[0] == "Z_UP")
                out.upAxis = 2;
            else if (words[0] != "Y_UP")
                return false;
        }
        return true;
    }

    // Reads the scene that the document instances. When there is no such instance, or its
    // reference leads nowhere, the first visual scene of the first library is taken; a document
    // without one fails.
    bool ReadScene(daeElement* root)
    {
        daeElement* scene = nullptr;
        if (daeElement* instance = Child(Child(root, "scene"), "instance_visual_scene"))
            scene = Resolve(instance->getAttribute("url"), "visual_scene");
        if (scene == nullptr)
            scene = Child(Child(root, "library_visual_scenes"), "visual_scene");
        if (scene == nullptr)
            return false;
        for (daeElement* node : Children(scene, "node")) {
            // Parent -1 marks a top node, which Build hangs under the avatar root.
            if (!ReadNode(node, -1, 0))
                return false;
        }
        return true;
    }

private:
    std::map<std::string, daeElement*> ids;
    // These two maps lead from a DOM element to its index in out.meshes or out.skins, and gain an
    // entry only after a successful read.
    std::map<daeElement*, uint32_t> geometryIndex;
    std::map<daeElement*, uint32_t> skinIndex;
    ColladaLoader& out;
};

// Translations are looked up under this context string, so changing it loses the texts filed under
// it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Velira::ColladaLoader", text);
}

// The turn that brings a document's up axis (0 X, 1 Y, 2 Z) onto the program's Y, keeping the
// frame right-handed: Z up turns (x, y, z) into (x, z, -y), X up into (-y, x, z).
Matrix4 UpAxisTurn(int upAxis)
{
    // Starts as the identity, which is the whole answer for Y up; the other cases overwrite just
    // the four entries that differ. Z up takes (1, 2, 3) to (1, 3, -2), X up takes it to (-2, 1,
    // 3).
    Matrix4 turn;
    if (upAxis == 2) {
        turn(1, 1) = 0.0f;
        turn(1, 2) = 1.0f;
        turn(2, 1) = -1.0f;
        turn(2, 2) = 0.0f;
    } else if (upAxis == 0) {
        turn(0, 0) = 0.0f;
        turn(0, 1) = -1.0f;
        turn(1, 0) = 1.0f;
        turn(1, 1) = 0.0f;
    }
    return turn;
}

// A transform of the document's frame seen in the program's frame: turn * matrix * turn^-1 (the
// turn's inverse is its transpose).
Matrix4 InProgramFrame(const Matrix4& turn, const Matrix4& matrix)
{
    // Turning on both sides lets the turns cancel along a chain of nodes: the product of two
    // converted transforms equals the converted product. With Z up, a move by (0, 0, 5) becomes a
    // move by (0, 5, 0). Bare positions need only the turn on the left.
    Matrix4 back;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            back(r, c) = turn(c, r);
    }
    return turn * matrix * back;
}

// Lengths scale; rotations and proportions do not.
Matrix4 Scaled(Matrix4 matrix, float scale)
{
    // Elements 12 to 14 are the translation. At a scale of 10 a joint 5 units from its parent ends
    // up 50 away, while its rotation is unchanged.
    matrix[12] *= scale;
    matrix[13] *= scale;
    matrix[14] *= scale;
    return matrix;
}

// A shape of the mesh's triangles, each position placed by place, scaled, then placed by after.
MatShape* MakeShape(const ColladaLoader::Mesh& mesh, const Matrix4& place, float scale, const QString& name,
                    const Matrix4& after = Matrix4())
{
    StlMesh triangles;
    triangles.positions.reserve(mesh.positions.size());
    // Every position is kept in order, even one that no triangle uses, since the triangle indices
    // refer to places in this list.
    for (size_t p = 0; p + 2 < mesh.positions.size(); p += 3) {
        const vec3 at = place.TransformPoint({mesh.positions[p], mesh.positions[p + 1], mesh.positions[p + 2]});
        // The scale sits between the two transforms because place works in the document's lengths,
        // while after, a node's world in Build, is already in scaled lengths.
        const vec3 placed = after.TransformPoint({at.x * scale, at.y * scale, at.z * scale});
        triangles.positions.insert(triangles.positions.end(), {placed.x, placed.y, placed.z});
    }
    StlGroup group;
    group.indices = mesh.triangles;
    // The mesh holds triangles only by now, so each polygon has 3 corners.
    group.polygonSizes.assign(mesh.triangles.size() / 3, 3);
    triangles.groups.push_back(std::move(group));
    auto* shape = new MatShape(triangles);
    shape->name = name;
    return shape;
}

} // namespace

// Fills meshes, skins, nodes, the unit and the up axis from the document's text. The three lists
// are empty after any failure. The DOM lives only inside this call, so everything kept must have
// been copied out of it.
bool ColladaLoader::Parse(const QByteArray& document)
{
    meshes.clear();
    skins.clear();
    nodes.clear();
    // The DOM needs a terminated text and an address to file the document under.
    const std::string text(document.constData(), static_cast<size_t>(document.size()));
    // The DOM gets the text as a C string and would see nothing past an embedded zero byte.
    if (text.find('\0') != std::string::npos || !NumberListsHoldNumbers(document))
        return false;
    DAE dae(nullptr, nullptr, "1.4.1");
    daeElement* root = dae.openFromMemory("file:///velira-import/model.dae", text.c_str());
    if (root == nullptr || std::strcmp(Name(root), "COLLADA") != 0)
        return false;
    DocumentReader reader(root, *this);
    // Either step can fail with some meshes, skins or nodes already stored, so the lists are
    // emptied again before reporting failure.
    if (!reader.ReadAsset(root) || !reader.ReadScene(root)) {
        meshes.clear();
        skins.clear();
        nodes.clear();
        return false;
    }
    return true;
}

// Reads the file and builds its tree. With fileUnit set, scale is ignored and the document's unit
// decides: 0.01 metres per unit gives 10 millimetres per unit. On failure the user sees a message
// and root keeps its former value.
bool ColladaLoader::Load(const QString& path, bool makeSkinControllers, float scale, bool /*flag*/, bool fileUnit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !Parse(file.readAll())) {
        ShowMessage(Tr("Failed to load. Corrupted file."));
        return false;
    }
    // The program's lengths are millimetres.
    root = Build(path, makeSkinControllers, fileUnit ? unitInMetres * 1000.0f : scale);
    return true;
}

// Gives the tree to the caller and forgets it, so a second call returns null until another Load
// succeeds.
Transformer3D* ColladaLoader::TakeRoot()
{
    return std::exchange(root, nullptr);
}

// Makes the engine objects from the parsed lists in passes that depend on each other: first all
// nodes, then their world transforms, then shapes and skins, and last the rigid skins if asked
// for.
Transformer3D* ColladaLoader::Build(const QString& path, bool makeSkinControllers, float scale) const
{
    auto* avatarRoot = new AvatarRoot(path);
    // Everything the document places is seen in the program's frame, its up axis turned onto Y:
    // positions turned, transforms conjugated by the turn.
    const Matrix4 turn = UpAxisTurn(upAxis);
    // built[i] is the object made for nodes[i]; the lookups below rely on the two lists running in
    // step.
    std::vector<Transformer3D*> built;
    for (const Node& node : nodes) {
        Transformer3D* made = node.joint ? new Joint() : new Transformer3D();
        // The display name prefers name, then id, then sid. The joint search below has its own
        // order, so a joint can be found by a sid that is not its visible name.
        made->name = !node.name.isEmpty() ? node.name : !node.id.isEmpty() ? node.id : node.sid;
        made->SetLocalTransform(Scaled(InProgramFrame(turn, node.local), scale));
        // The parent is already in built, because ReadNode stores parents ahead of their children.
        Transformer3D* parent = node.parent >= 0 ? built[static_cast<size_t>(node.parent)] : avatarRoot;
        parent->AddChild(made);
        built.push_back(made);
    }
    // Must come before the skins are made: their rest shapes are placed with node->world.
    avatarRoot->UpdateWorldFromAncestors();

    // A joint name may be a node's sid, name or id; the first node that answers to it wins.
    const auto findJoint = [this, &built](const QString& jointName) -> Transformer3D* {
        // The field is the outer loop, so a sid match on a late node beats a name match on an
        // early one.
        for (const auto field : {&Node::sid, &Node::name, &Node::id}) {
            for (size_t n = 0; n < nodes.size(); ++n) {
                if (nodes[n].*field == jointName)
                    return built[n];
            }
        }
        // A joint that no node answers to stays as a null entry in jointNodes, which keeps that
        // list in step with jointNames and inverseBindMatrices.
        return nullptr;
    };

    for (size_t n = 0; n < nodes.size(); ++n) {
        Transformer3D* node = built[n];
        for (const uint32_t mesh : nodes[n].meshes) {
            // A geometry of lines or strips alone is read without error but has no triangles; its
            // node stays in the tree without a shape.
            if (meshes[mesh].triangles.empty())
                continue;
            // Each instance gets a shape of its own, even when nodes share a mesh. Turn and scale
            // are applied here, while the node's transform is left to the node.
            MatShape* shape = MakeShape(meshes[mesh], turn, scale, node->name + QStringLiteral("_Shape"));
            node->AddSceneObject(shape);
            Library::MaterialShapes().push_back(shape);
        }
        for (const uint32_t s : nodes[n].skins) {
            const Skin& source = skins[s];
            if (meshes[source.mesh].triangles.empty())
                continue;
            // The skin's rest positions lie in the world with its joints, as the FBX path and the
            // rigid skins keep them: the bind shape places the mesh in the frame of the node that
            // instances the skin, which the node's world then places (writers that keep the mesh's
            // placement in that node, not in the bind shape, put the rest shape where the joints
            // are only so).
            MatShape* shape = MakeShape(meshes[source.mesh], turn * source.bindShape, scale,
                                        node->name + QStringLiteral("_Skin"), node->world);
            node->AddSceneObject(shape);
            Library::MaterialShapes().push_back(shape);
            auto* skin = new SkinController();
            skin->name = shape->name;
            // Weights are matched to vertices by index, so a shape whose vertex count differs from
            // the file's cannot use them. The shape itself stays on the node, and is not counted
            // as skinned when the rigid skins are made below.
            if (!skin->SetShape(shape->shape) || skin->vertexCount != source.influenceCounts.size()) {
                delete skin;
                continue;
            }
            skin->updateRoots.push_back(avatarRoot);
            skin->jointCount = static_cast<uint32_t>(source.jointNames.size());
            skin->jointNames = source.jointNames;
            for (size_t j = 0; j < source.jointNames.size(); ++j) {
                skin->jointNodes.push_back(findJoint(source.jointNames[j]));
                // The inverse binds get the same turn and scale as the node transforms; otherwise
                // a joint's world and its inverse bind would be in different frames and lengths,
                // and not cancel at rest.
                skin->inverseBindMatrices.push_back(Scaled(InProgramFrame(turn, source.inverseBinds[j]), scale));
            }
            // at walks the flat influence lists of the skin. Counts of 2, 0 and 3 give the
            // vertices the ranges 0 to 1, none, and 2 to 4.
            size_t at = 0;
            skin->vertexWeights.resize(source.influenceCounts.size());
            for (size_t v = 0; v < source.influenceCounts.size(); ++v) {
                SkinController::JointWeight& weight = skin->vertexWeights[v];
                weight.count = static_cast<int32_t>(source.influenceCounts[v]);
                weight.joints.assign(source.joints.begin() + at, source.joints.begin() + at + weight.count);
                weight.weights.assign(source.weights.begin() + at, source.weights.begin() + at + weight.count);
                at += source.influenceCounts[v];
            }
            skin->dirty = true;
            node->AddController(skin);
            Library::AddController(skin);
        }
    }

    // Shapes that got no skin from the file are bound rigidly, so that they too have a controller.
    if (makeSkinControllers) {
        std::vector<SkinController*> skinned;
        // Collected before any rigid skin is added, so this list holds just the skins made from
        // the file.
        avatarRoot->CollectControllers(skinned);
        std::vector<MatShape*> shapes;
        avatarRoot->CollectOwnMatShapes(shapes);
        for (MatShape* shape : shapes) {
            // Skins and shapes are paired by the shape object they share, not by name, as names
            // may repeat.
            const auto ownSkin = [shape](const SkinController* skin) { return skin->renderShape == shape->shape; };
            if (shape->shape == nullptr || std::any_of(skinned.begin(), skinned.end(), ownSkin))
                continue;
            auto* skin = new SkinController();
            skin->SetupRigidSkin(shape, false);
            // When the rigid setup does not succeed, the controller is dropped before the node or
            // the Library knows of it, and the shape remains unskinned.
            if (!skin->skinReady) {
                delete skin;
                continue;
            }
            dynamic_cast<Transformer3D*>(shape->parent)->AddController(skin);
            Library::AddController(skin);
        }
    }
    return avatarRoot;
}

} // namespace Velira
