/*
 * Turns a scene held in memory into one binary FBX file and puts copies of the pictures it shows
 * into the same folder. Initialize fixes the target path and must have succeeded before Export,
 * which plans the pictures' names, has SceneRecords build the record tree, encodes it and commits
 * all files as one group. SceneRecords walks the node tree first, gives each object a number and
 * notes it in maps keyed by the scene's pointers; deformers and then takes look their partners up
 * in those maps. The records at the head of the file rely on counts and spans gathered on the way,
 * so they are made after the objects although they stand before them.
 */
#include "platform/fbx/FbxExporter.h"

#include "platform/ReplacingFile.h"

#include "platform/fbx/FbxBinaryWriter.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Velira {

namespace FbxExporterDetail {

// Used twice, for the FBXVersion record in the header and for the encoder in Export, so that the
// version the file states and the form it is encoded in come from one number.
constexpr std::uint32_t kFileVersion = 7400;

// The context given here has to be the one named in the QT_TRANSLATE_NOOP marks around the texts.
// With another context the lookup finds no translation and Qt hands back the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("FbxExporter", text);
}

// A binary file names an object "name", a zero and a one byte, then its class.
QByteArray ObjectName(const QString& name, const char* objectClass)
{
    QByteArray text = name.toUtf8();
    // Appended as a single character on purpose: a string literal of a zero would count as empty
    // and append nothing. "Cube" of class "Model" comes out as 4 + 2 + 5 = 11 bytes.
    text.append('\0');
    text.append('\x01');
    text.append(objectClass);
    return text;
}

// The Properties70 block of an object: one "P" record a property, its name, type, label and flags,
// then its values.
class Properties
{
public:
    // Constructing the object already adds the block, so it lands among the owner's records at the
    // point where the variable is declared, and a second Properties on one owner would add a
    // second block. Only a reference is kept: the owner has to outlive it.
    explicit Properties(FbxOutRecord& owner) : block(owner.Add("Properties70")) {}

    // Returns the record so that the caller chains the values after the four texts. With nothing
    // chained, as for SourceObject in Documents, the record stays with its four texts and no
    // value.
    FbxOutRecord& P(const char* name, const char* type, const char* label, const char* flags)
    {
        return block.Add("P").Text(name).Text(type).Text(label).Text(flags);
    }
    void Int(const char* name, std::int32_t value) { P(name, "int", "Integer", "").Int(value); }
    void Enum(const char* name, std::int32_t value) { P(name, "enum", "", "").Int(value); }
    void Bool(const char* name, bool value) { P(name, "bool", "", "").Int(value ? 1 : 0); }
    void Double(const char* name, double value) { P(name, "double", "Number", "").Double(value); }
    // Differs from Double in the type text and in the flag "A", which FBX puts on properties that
    // can be animated. The d|X, d|Y and d|Z values of the curve nodes go through here too.
    void Number(const char* name, double value) { P(name, "Number", "", "A").Double(value); }
    // Times go out as whole ticks in 64 bits, the same unit as the KeyTime lists and the spans in
    // Takes, so the three can be compared without conversion.
    void Time(const char* name, FbxTime value) { P(name, "KTime", "Time", "").Long(value.Get()); }
    void Text(const char* name, const QString& value) { P(name, "KString", "", "").Text(value.toUtf8()); }
    void Vector(const char* name, const char* type, const char* label, const char* flags, double x, double y, double z)
    {
        P(name, type, label, flags).Double(x).Double(y).Double(z);
    }
    void Colour(const char* name, const FbxSurfacePhong::Rgb& rgb)
    {
        Vector(name, "Color", "", "A", rgb[0], rgb[1], rgb[2]);
    }

private:
    FbxOutRecord& block;
};

// The 16 numbers of a matrix as a file holds them: column after column, the translation last.
std::vector<double> MatrixValues(const FbxAMatrix& matrix)
{
    std::vector<double> values(16);
    // k % 4 runs fastest, so the first index changes within a group of four and the second from
    // group to group. k = 13 reads Get(1, 3), the second number of the translation, which fills
    // places 12 to 14.
    for (int k = 0; k < 16; ++k)
        values[static_cast<std::size_t>(k)] = matrix.Get(k % 4, k / 4);
    return values;
}

// The angles closest to the previous ones that turn the same way: a key track that crosses 180
// degrees goes on instead of turning back the long way.
FbxVector4 Continued(const FbxVector4& angles, const FbxVector4& previous)
{
    FbxVector4 out = angles;
    // Each axis is shifted by whole turns until it lies within 180 degrees of the previous value.
    // After 170, an angle of -175 gives (-175 - 170) / 360 = -0.96, rounded to -1, and becomes
    // 185. The fourth component is passed through as it came.
    for (int i = 0; i < 3; ++i)
        out[i] -= 360.0 * std::round((out[i] - previous[i]) / 360.0);
    return out;
}

// The order of these tests has to stay that of the branches in WriteNode, which writes the
// matching geometry or attribute. If the two differed, a node with both a mesh and a skeleton
// would be declared as one thing and carry the other.
const char* ModelClass(const FbxNode& node)
{
    if (node.GetMesh() != nullptr)
        return "Mesh";
    if (node.GetSkeleton() != nullptr)
        return "LimbNode";
    if (node.GetCamera() != nullptr)
        return "Camera";
    return "Null";
}

// The returned text has to be one of the colour properties WriteMaterials puts on the material,
// since the texture is connected to that property by name. A kind without a case of its own goes
// to the diffuse colour.
const char* TextureProperty(FbxSurfacePhong::EProperty property)
{
    switch (property) {
    case FbxSurfacePhong::eEmissive:
        return "EmissiveColor";
    case FbxSurfacePhong::eAmbient:
        return "AmbientColor";
    case FbxSurfacePhong::eSpecular:
        return "SpecularColor";
    case FbxSurfacePhong::eTransparent:
        return "TransparentColor";
    case FbxSurfacePhong::eDiffuse:
    default:
        return "DiffuseColor";
    }
}

// A type without a case of its own is written as linear skinning, so the record always holds one
// of these four words.
const char* SkinningType(FbxSkin::EType type)
{
    switch (type) {
    case FbxSkin::eRigid:
        return "Rigid";
    case FbxSkin::eDualQuaternion:
        return "DualQuaternion";
    case FbxSkin::eBlend:
        return "Blend";
    case FbxSkin::eLinear:
    default:
        return "Linear";
    }
}

// The pictures a scene's textures show, each under the name it takes beside the file: its own
// file name, a number added when a picture of another folder took that name first (names that
// differ only in case count as one: the file may well be read where they are one).
struct Pictures
{
    // Keyed by the texture's address, so the plan is good only while the scene it was made from
    // lives. A texture whose picture is no file on disk has no entry, and WriteTexture then writes
    // the texture's own file name.
    std::map<const FbxFileTexture*, QString> nameOf;
    // Source and target of each picture not beside the file yet, in the scene's order.
    std::vector<std::pair<QString, QString>> copies;
};

// Whether the file at target holds the picture already, a copy of an earlier export into the
// folder.
bool AlreadyThere(const QFileInfo& source, const QString& target)
{
    // Sizes are compared first because the full comparison reads both files into memory. If either
    // cannot be opened the answer is false: the picture is then planned as a copy, and Export
    // reports the source it cannot read instead of leaving it out.
    const QFileInfo there(target);
    if (!there.isFile() || there.size() != source.size())
        return false;
    QFile a(source.filePath());
    QFile b(target);
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
}

// Reads the disk but writes nothing, which lets PicturesBeside ask for the same plan before Export
// carries it out. Names are given in two rounds: first to the pictures standing in the folder,
// then to the rest in the scene's order, so an unchanged scene and folder give the same names
// again.
Pictures PlanPictures(const FbxScene& scene, const QString& folder)
{
    // A texture used by several materials is listed once for each use. That does no harm below,
    // where the second use finds the name the first one got and plans no further copy.
    std::vector<std::pair<const FbxFileTexture*, QFileInfo>> shown;
    for (const FbxNode* node : scene.Nodes())
        for (const auto& phong : node->materials)
            if (phong != nullptr)
                for (const auto& [property, texture] : phong->textures)
                    if (texture != nullptr && !texture->sourcePath.isEmpty() && QFileInfo(texture->sourcePath).isFile())
                        shown.emplace_back(texture.get(), QFileInfo(texture->sourcePath));
    // The pictures in the folder already keep their names, which no picture from elsewhere takes:
    // it would be written over them before they are read.
    std::map<QString, QString> nameOfSource;
    // Holds lower-case names only, so every lookup and insertion has to lower the name first. The
    // names written to the file and the folder keep their own case.
    std::set<QString> taken;
    // Canonical paths on both sides, so that a folder reached by a link or a relative path is
    // still recognised as this one. Qt gives an empty path for a folder that does not exist.
    const QString here = QFileInfo(folder).canonicalFilePath();
    for (const auto& [texture, source] : shown)
        if (source.canonicalPath() == here &&
            nameOfSource.emplace(source.canonicalFilePath(), source.fileName()).second)
            taken.insert(source.fileName().toLower());
    Pictures plan;
    for (const auto& [texture, source] : shown) {
        // The canonical path stands for the picture itself: two textures that reach one file by
        // different paths share one name and one copy.
        const QString key = source.canonicalFilePath();
        auto found = nameOfSource.find(key);
        if (found == nameOfSource.end()) {
            QString name = source.fileName();
            // With wood.png taken, a Wood.png from another folder finds "wood.png" in the set and
            // becomes Wood_2.png, the next one Wood_3.png. completeBaseName keeps inner dots, so
            // a.b.png turns into a.b_2.png, and a name without a suffix gets no dot.
            for (int n = 2; taken.count(name.toLower()) > 0; ++n)
                name = source.completeBaseName() + QStringLiteral("_%1").arg(n) +
                       (source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix());
            taken.insert(name.toLower());
            found = nameOfSource.emplace(key, name).first;
            // Tested only once the name is settled, as the target depends on it. A file of that
            // name with the same bytes is left alone; one with other bytes stays in the plan and
            // is replaced when Export commits, which is why the target is listed for
            // PicturesBeside.
            if (!AlreadyThere(source, folder + QLatin1Char('/') + name))
                plan.copies.emplace_back(key, folder + QLatin1Char('/') + name);
        }
        // Set for every picture, copied or not: the file refers to those already in place by their
        // bare names as well.
        plan.nameOf[texture] = found->second;
    }
    return plan;
}

// The records of a scene: the header, the global settings, the object definitions, the objects
// (models with their attributes, geometries, materials, textures, deformers, caches, takes) and
// the connections between them, then the takes' spans.
class SceneRecords
{
public:
    // Both the scene and the map of picture names are held by reference, not copied, and have to
    // live until Build has returned. Export keeps the plan in a local variable for that reason.
    SceneRecords(const FbxScene& scene, bool takesWritten, const std::map<const FbxFileTexture*, QString>& pictureNames)
        : scene(scene), takesWritten(takesWritten), pictureNames(pictureNames)
    {}

    // Meant to be called once on each SceneRecords. The maps, the counts and the list of
    // geometries are filled on the way and not emptied, so a second call would write the deformers
    // of the first run's meshes again and count the objects twice.
    std::vector<std::unique_ptr<FbxOutRecord>> Build()
    {
        objects = std::make_unique<FbxOutRecord>("Objects");
        connections = std::make_unique<FbxOutRecord>("Connections");
        const FbxNode* root = scene.GetRootNode();
        // The scene's root is the file's own root (object 0): its transform goes into its children.
        const FbxAMatrix above = root != nullptr ? root->EvaluateLocalTransform(FbxTime(), nullptr) : FbxAMatrix();
        // Top nodes hang under id 0 and are the only ones to receive the root's transform. A scene
        // without a root gives a file with no models.
        if (root != nullptr)
            for (int i = 0; i < root->GetChildCount(); ++i)
                WriteNode(*root->GetChild(i), 0, above);
        for (const auto& [mesh, geometry] : geometryOfMesh)
            WriteDeformers(*mesh, geometry);
        // Has to follow both loops above: node curves look up the models' ids, and weight curves
        // the channel ids that WriteBlendShape hands out. Run earlier, it would find no channel
        // and leave the weight curves out.
        if (takesWritten)
            WriteTakes(above);

        std::vector<std::unique_ptr<FbxOutRecord>> records;
        records.push_back(HeaderExtension());
        records.push_back(std::make_unique<FbxOutRecord>("FileId"));
        // The text has 15 characters, and the length of 16 takes the literal's closing zero along
        // to fill the 16 bytes a FileId has. A changed text needs its length changed with it, or
        // the constructor reads past the literal or cuts it short.
        records.back()->Raw(QByteArray("Velira FBX file", 16));
        records.push_back(std::make_unique<FbxOutRecord>("CreationTime"));
        records.back()->Text(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz")).toUtf8());
        records.push_back(std::make_unique<FbxOutRecord>("Creator"));
        records.back()->Text(kCreator);
        // This record, Documents and Definitions read what the writing of objects left behind
        // (spans and counts), so none of them can be made before the steps above.
        records.push_back(GlobalSettings());
        records.push_back(Documents());
        records.push_back(std::make_unique<FbxOutRecord>("References"));
        records.push_back(Definitions());
        // Hands the two trees over to the result. Nothing may be added through Object or Connect
        // after this point, because both members are null from here on.
        records.push_back(std::move(objects));
        records.push_back(std::move(connections));
        // The test for takes is also what Takes relies on, since it reads the first span without
        // looking whether there is one.
        if (takesWritten && !stackSpans.empty())
            records.push_back(Takes());
        return records;
    }

private:
    static constexpr const char* kCreator = "Velira";

    // Counts up before it returns, so the first id is 1000001. Models, geometries, curves and the
    // rest share this one sequence, because a connection names its two ends by number alone,
    // without their types.
    std::int64_t NewId() { return ++lastId; }

    // The one way an object gets into the file: counting here keeps Definitions in step with what
    // is written. Type and class are two different texts, such as "AnimationStack" and
    // "AnimStack"; the first names the record and the counter, the second goes into the object's
    // name.
    FbxOutRecord& Object(const char* type, std::int64_t id, const QString& name, const char* objectClass,
                         const char* subClass)
    {
        ++counts[type];
        return objects->Add(type).Long(id).Text(ObjectName(name, objectClass)).Text(subClass).Block();
    }
    // The child comes first and the parent second; swapped ids would turn the hierarchy round.
    // Connect(id, 0) puts a model directly under the file's root.
    void Connect(std::int64_t child, std::int64_t parent) { connections->Add("C").Text("OO").Long(child).Long(parent); }
    void ConnectProperty(std::int64_t child, std::int64_t parent, const char* property)
    {
        connections->Add("C").Text("OP").Long(child).Long(parent).Text(property);
    }

    // Translation, rotation (degrees about X, then Y, then Z) and scale of a local transform.
    static void LocalProperties(Properties& properties, const FbxAMatrix& local)
    {
        const FbxVector4 t = local.GetT();
        const FbxVector4 r = local.GetR();
        const FbxVector4 s = local.GetS();
        // Order 0 stands for X, then Y, then Z, the order the angles of GetR are meant in. Another
        // order here would make readers build a different rotation from the same three angles.
        properties.Enum("RotationOrder", 0);
        properties.Vector("Lcl Translation", "Lcl Translation", "", "A", t[0], t[1], t[2]);
        properties.Vector("Lcl Rotation", "Lcl Rotation", "", "A", r[0], r[1], r[2]);
        properties.Vector("Lcl Scaling", "Lcl Scaling", "", "A", s[0], s[1], s[2]);
    }

    // above: what the file's frame puts before the node's local transform (the root's transform
    // for a top node).
    void WriteNode(const FbxNode& node, std::int64_t parentId, const FbxAMatrix& above)
    {
        // Both maps are filled before the children are visited. Clusters and node keys find the
        // model by its id later, and AboveOf finds the transform that went into a top node.
        const std::int64_t id = NewId();
        modelIds[&node] = id;
        aboveOf[&node] = above;
        FbxOutRecord& model = Object("Model", id, node.GetName(), "Model", ModelClass(node));
        model.Add("Version").Int(232);
        Properties properties(model);
        // The pose at the default time and without a layer, that is, the one the node has apart
        // from its takes. If the root is moved 10 along X and a top node 5, both without rotation
        // or scale, the file gets 15.
        LocalProperties(properties, above * node.EvaluateLocalTransform(FbxTime(), nullptr));
        model.Add("Shading").Bool(true);
        model.Add("Culling").Text("CullingOff");
        Connect(id, parentId);
        if (const FbxMesh* mesh = node.GetMesh()) {
            WriteMesh(node, *mesh, id);
            WriteMaterials(node, id);
        } else if (node.GetSkeleton() != nullptr) {
            WriteAttribute(node, id, "LimbNode", "Skeleton");
        } else if (const FbxCamera* camera = node.GetCamera()) {
            WriteCamera(node, *camera, id);
        } else {
            WriteAttribute(node, id, "Null", "Null");
        }
        // Children get the identity: the root's transform is in the top node already and reaches
        // them through their parent. Passing it on would apply it once more at each level.
        for (int i = 0; i < node.GetChildCount(); ++i)
            WriteNode(*node.GetChild(i), id, FbxAMatrix());
    }

    // Gives joints and empty nodes the attribute that makes them such, under the node's own name.
    // The subclass has to be the text ModelClass gave the model.
    void WriteAttribute(const FbxNode& node, std::int64_t modelId, const char* subClass, const char* flags)
    {
        const std::int64_t id = NewId();
        FbxOutRecord& attribute = Object("NodeAttribute", id, node.GetName(), "NodeAttribute", subClass);
        attribute.Add("TypeFlags").Text(flags);
        Connect(id, modelId);
    }

    void WriteCamera(const FbxNode& node, const FbxCamera& camera, std::int64_t modelId)
    {
        const std::int64_t id = NewId();
        FbxOutRecord& attribute = Object("NodeAttribute", id, node.GetName(), "NodeAttribute", "Camera");
        Properties properties(attribute);
        properties.Vector("Position", "Vector", "", "A", camera.position[0], camera.position[1], camera.position[2]);
        properties.Vector("UpVector", "Vector", "", "A", camera.upVector[0], camera.upVector[1], camera.upVector[2]);
        properties.Vector("InterestPosition", "Vector", "", "A", camera.interestPosition[0], camera.interestPosition[1],
                          camera.interestPosition[2]);
        // The angle is in degrees and the focal length in millimetres, as
        // AddCameraPropertiesFromRecords takes them from a file. Each goes out as the camera holds
        // it; neither is worked out from the other or from the film size.
        properties.P("FieldOfView", "FieldOfView", "", "A").Double(camera.fieldOfView);
        properties.P("FocalLength", "Number", "", "A").Double(camera.focalLength);
        properties.Double("NearPlane", camera.nearPlane);
        properties.Double("FarPlane", camera.farPlane);
        properties.Double("AspectWidth", camera.aspectWidth);
        properties.Double("AspectHeight", camera.aspectHeight);
        properties.Double("FilmWidth", camera.apertureWidth);
        properties.Double("FilmHeight", camera.apertureHeight);
        properties.Double("FilmSqueezeRatio", camera.squeezeRatio);
        properties.P("Roll", "Roll", "", "A").Double(camera.roll);
        attribute.Add("TypeFlags").Text("Camera");
        attribute.Add("GeometryVersion").Int(124);
        Connect(id, modelId);
    }

    // Control points, polygons (the last corner of each stored as its complement), and the layer
    // of normals, texture coordinates and materials, every value given per polygon corner.
    void WriteMesh(const FbxNode& node, const FbxMesh& mesh, std::int64_t modelId)
    {
        const std::int64_t id = NewId();
        // Remembered for the deformers, which are written after the whole tree. As a list it keeps
        // the order of writing and has one entry for each geometry, also when two nodes show the
        // same mesh.
        geometryOfMesh.emplace_back(&mesh, id);
        FbxOutRecord& geometry = Object("Geometry", id, node.GetName(), "Geometry", "Mesh");
        std::vector<double> vertices;
        vertices.reserve(3 * mesh.controlPoints.size());
        // Three reals a point; the fourth component is left out. The position in this list is the
        // point number used by the polygons, the clusters and the shapes, so no point may be
        // skipped or merged here.
        for (const FbxVector4& point : mesh.controlPoints)
            vertices.insert(vertices.end(), {point[0], point[1], point[2]});
        geometry.Add("Vertices").Doubles(vertices);
        std::vector<std::int32_t> corners;
        corners.reserve(mesh.polygonVertices.size());
        for (int p = 0; p < mesh.GetPolygonCount(); ++p) {
            const int size = mesh.GetPolygonSize(p);
            for (int k = 0; k < size; ++k) {
                // A corner without a valid point falls back to point 0. Left negative, it would be
                // read as the end of a polygon and break up every polygon after it.
                const int point = std::max(mesh.GetPolygonVertex(p, k), 0);
                // A triangle of points 4, 7, 9 is stored as 4, 7, -10. Taking one off as well is
                // what marks point 0 as a last corner: it becomes -1, while a plain minus would
                // leave it 0.
                corners.push_back(k + 1 == size ? -point - 1 : point);
            }
        }
        geometry.Add("PolygonVertexIndex").Ints(corners);
        geometry.Add("GeometryVersion").Int(124);

        // Collects what layer 0 has to list. Each kind is entered only if its element was written,
        // so the layer refers to nothing that is not there.
        std::vector<const char*> layerElements;
        if (!mesh.normals.empty()) {
            std::vector<double> normals;
            normals.reserve(3 * corners.size());
            for (int p = 0; p < mesh.GetPolygonCount(); ++p)
                for (int k = 0; k < mesh.GetPolygonSize(p); ++k) {
                    // The result of the call below is not looked at: where it leaves the normal as
                    // it was, the corner gets +Z. Every corner adds exactly three numbers in this
                    // way, which a direct mapping by polygon corner depends on.
                    FbxVector4 normal(0, 0, 1, 0);
                    mesh.GetPolygonVertexNormal(p, k, normal);
                    normals.insert(normals.end(), {normal[0], normal[1], normal[2]});
                }
            FbxOutRecord& element = geometry.Add("LayerElementNormal").Int(0);
            element.Add("Version").Int(101);
            element.Add("Name").Text("");
            element.Add("MappingInformationType").Text("ByPolygonVertex");
            element.Add("ReferenceInformationType").Text("Direct");
            element.Add("Normals").Doubles(normals);
            layerElements.push_back("LayerElementNormal");
        }
        // Each texture-coordinate set is an element of its own, the k-th in layer k.
        int uvSets = 0;
        // Writes one set and moves the counter on, so the order of the calls decides the number of
        // each set and with it the layer it ends up in.
        const auto writeUVs = [&](const QString& name, const std::vector<std::array<double, 2>>& values) {
            std::vector<double> uv;
            std::vector<std::int32_t> uvIndex;
            for (int p = 0; p < mesh.GetPolygonCount(); ++p)
                for (int k = 0; k < mesh.GetPolygonSize(p); ++k) {
                    // The running number of the corner over the whole mesh, not the point's
                    // number: if the first polygon is a triangle, the second starts at 3 and its
                    // corner k = 2 is number 5.
                    const auto corner = static_cast<std::size_t>(mesh.GetPolygonVertexIndex(p) + k);
                    // A set shorter than the mesh's corners is filled up with (0, 0), so that the
                    // index list keeps one entry a corner.
                    const std::array<double, 2> value =
                        corner < values.size() ? values[corner] : std::array<double, 2>{0.0, 0.0};
                    // Taken before the pair is added, when the size still counts the earlier pairs
                    // only: at the third corner uv holds 4 numbers, and 4 / 2 gives index 2. The
                    // indices simply count up, as equal coordinates are not shared.
                    uvIndex.push_back(static_cast<std::int32_t>(uv.size() / 2));
                    uv.insert(uv.end(), {value[0], value[1]});
                }
            FbxOutRecord& element = geometry.Add("LayerElementUV").Int(uvSets++);
            element.Add("Version").Int(101);
            element.Add("Name").Text((name.isEmpty() ? QStringLiteral("UVMap") : name).toUtf8());
            element.Add("MappingInformationType").Text("ByPolygonVertex");
            element.Add("ReferenceInformationType").Text("IndexToDirect");
            element.Add("UV").Doubles(uv);
            element.Add("UVIndex").Ints(uvIndex);
        };
        // The further sets are looked at only when the mesh's main set has values, so element 0 is
        // that main set whenever there is any.
        if (!mesh.uvs.empty()) {
            writeUVs(mesh.uvSetName, mesh.uvs);
            for (const FbxMesh::UVSet& set : mesh.furtherUVSets)
                writeUVs(set.name, set.uvs);
        }
        if (uvSets > 0)
            layerElements.push_back("LayerElementUV");
        if (node.GetMaterialCount() > 0) {
            // A polygon without a material of the node takes the first one.
            const int materials = node.GetMaterialCount();
            std::vector<std::int32_t> indices;
            // Indices go out per polygon only when there is exactly one for each. A list of
            // another length would shift materials between polygons, so the whole mesh then takes
            // the material of its first polygon.
            const bool perPolygon = mesh.materialMapping == FbxLayerElement::eByPolygon &&
                                    mesh.materials.size() == static_cast<std::size_t>(mesh.GetPolygonCount()) &&
                                    mesh.GetPolygonCount() > 0;
            if (perPolygon) {
                for (int p = 0; p < mesh.GetPolygonCount(); ++p) {
                    const int material = mesh.GetMaterialIndex(p);
                    // With two materials on the node, 0 and 1 pass, while -1 and 5 both become 0.
                    // The index counts the node's materials in the order WriteMaterials connects
                    // them.
                    indices.push_back(material >= 0 && material < materials ? material : 0);
                }
            } else {
                const int material = mesh.GetPolygonCount() > 0 ? mesh.GetMaterialIndex(0) : 0;
                indices.push_back(material >= 0 && material < materials ? material : 0);
            }
            FbxOutRecord& element = geometry.Add("LayerElementMaterial").Int(0);
            element.Add("Version").Int(101);
            element.Add("Name").Text("");
            element.Add("MappingInformationType").Text(perPolygon ? "ByPolygon" : "AllSame");
            element.Add("ReferenceInformationType").Text("IndexToDirect");
            element.Add("Materials").Ints(indices);
            layerElements.push_back("LayerElementMaterial");
        }
        // Layer 0 is written even for a mesh with no elements at all. Its entries all point at
        // index 0 because normals and materials have one element each and the first
        // texture-coordinate set has number 0.
        FbxOutRecord& layer = geometry.Add("Layer").Int(0);
        layer.Add("Version").Int(100);
        for (const char* type : layerElements) {
            FbxOutRecord& entry = layer.Add("LayerElement");
            entry.Add("Type").Text(type);
            entry.Add("TypedIndex").Int(0);
        }
        // Starts at 1, as set 0 is in the layer above. Three sets give two further layers, 1 and
        // 2, each with a single entry that points at the set of its own number.
        for (int k = 1; k < uvSets; ++k) {
            FbxOutRecord& further = geometry.Add("Layer").Int(k);
            further.Add("Version").Int(100);
            FbxOutRecord& entry = further.Add("LayerElement");
            entry.Add("Type").Text("LayerElementUV");
            entry.Add("TypedIndex").Int(k);
        }
        Connect(id, modelId);
    }

    // The node's materials in order: material k is connected k-th, which makes it material k of
    // the node's polygons. A material whose values were not made here (a read file names only)
    // keeps the Phong defaults.
    void WriteMaterials(const FbxNode& node, std::int64_t modelId)
    {
        // Runs over the names and not over the values, so that a material without values still
        // takes its place. Leaving it out would shift every later material and give the polygons
        // the wrong one.
        for (std::size_t k = 0; k < node.materialNames.size(); ++k) {
            // phong below may refer to this object, so it has to live until the end of the loop's
            // body.
            const FbxSurfacePhong fallback;
            const FbxSurfacePhong& phong =
                k < node.materials.size() && node.materials[k] != nullptr ? *node.materials[k] : fallback;
            const std::int64_t id = NewId();
            FbxOutRecord& material = Object("Material", id, node.materialNames[k], "Material", "");
            material.Add("Version").Int(102);
            material.Add("ShadingModel").Text(phong.shadingModel.toLower().toUtf8());
            material.Add("MultiLayer").Int(0);
            // Each colour as it shows, its factor folded in and written as 1: readers multiply the two,
            // and the Phong's ambient and diffuse colours already carry their factors. The
            // see-through value goes as the transparent colour, and as the opacity beside it.
            const auto times = [](const FbxSurfacePhong::Rgb& rgb, double factor) {
                // An emissive value of 0.8 with a factor of 0.5 is written as 0.4 with factor 1.
                // Were the 0.5 written as well, a reader would multiply again and show 0.2.
                return FbxSurfacePhong::Rgb{rgb[0] * factor, rgb[1] * factor, rgb[2] * factor};
            };
            Properties properties(material);
            properties.Text("ShadingModel", phong.shadingModel);
            properties.Colour("EmissiveColor", times(phong.emissive, phong.emissiveFactor));
            properties.Number("EmissiveFactor", 1.0);
            properties.Colour("AmbientColor", phong.ambient);
            properties.Number("AmbientFactor", 1.0);
            properties.Colour("DiffuseColor", phong.diffuse);
            properties.Number("DiffuseFactor", 1.0);
            properties.Colour("TransparentColor", phong.transparentColor);
            properties.Number("TransparencyFactor", 1.0);
            // The opposite sense of the scene's value: a transparency of 0.25 is written as an
            // opacity of 0.75.
            properties.Number("Opacity", 1.0 - phong.transparencyFactor);
            properties.Colour("SpecularColor", times(phong.specular, phong.specularFactor));
            properties.Number("SpecularFactor", 1.0);
            // The same exponent under both names, so that a reader that knows only one of them
            // still finds it.
            properties.Number("Shininess", phong.shininess);
            properties.Number("ShininessExponent", phong.shininess);
            properties.Colour("ReflectionColor", phong.reflection);
            properties.Number("ReflectionFactor", phong.reflectionFactor);
            Connect(id, modelId);
            // Each use of a texture gets a texture and a video object of its own. Materials that
            // show the same picture have only the file name in common.
            for (const auto& [property, texture] : phong.textures)
                if (texture != nullptr)
                    WriteTexture(*texture, id, TextureProperty(property));
        }
    }

    // A texture and the picture file it shows (its "video"), connected to the material's property:
    // the picture by its name beside the file when it is written there.
    void WriteTexture(const FbxFileTexture& texture, std::int64_t materialId, const char* property)
    {
        // Without a name of its own the texture is called after its file. baseName stops at the
        // first dot, so wood.png gives "wood" and a.b.png gives "a".
        const QString name = texture.name.isEmpty() ? QFileInfo(texture.GetFileName()).baseName() : texture.name;
        const auto beside = pictureNames.find(&texture);
        // A planned name is bare, without a folder, and so is found relative to the FBX file. The
        // same text goes into the absolute and the relative entries of both objects below.
        const QByteArray file = (beside != pictureNames.end() ? beside->second : texture.GetFileName()).toUtf8();
        const std::int64_t videoId = NewId();
        FbxOutRecord& video = Object("Video", videoId, name, "Video", "Clip");
        video.Add("Type").Text("Clip");
        Properties(video).P("Path", "KString", "XRefUrl", "").Text(file);
        video.Add("UseMipMap").Int(0);
        video.Add("Filename").Text(file);
        video.Add("RelativeFilename").Text(file);

        const std::int64_t id = NewId();
        FbxOutRecord& record = Object("Texture", id, name, "Texture", "");
        record.Add("Type").Text("TextureVideoClip");
        record.Add("Version").Int(202);
        // Repeats the texture's name in the form Object gave it, as Media below does for the
        // video. Both have to be built from the same name as the objects, or they would name
        // something the file does not contain.
        record.Add("TextureName").Text(ObjectName(name, "Texture"));
        Properties properties(record);
        properties.Text("UVSet", texture.uvSet);
        properties.Bool("UseMaterial", true);
        properties.Number("Texture alpha", texture.alpha);
        properties.Vector("Translation", "Vector", "", "A", texture.translationU, texture.translationV, 0.0);
        // A picture turns in its own plane, so its one angle goes into Z and the other two stay 0.
        // In the same way the third translation is 0 and the third scale 1, which leaves the depth
        // unchanged.
        properties.Vector("Rotation", "Vector", "", "A", 0.0, 0.0, texture.rotationU);
        properties.Vector("Scaling", "Vector", "", "A", texture.scaleU, texture.scaleV, 1.0);
        properties.Enum("WrapModeU", texture.wrapU);
        properties.Enum("WrapModeV", texture.wrapV);
        record.Add("Media").Text(ObjectName(name, "Video"));
        record.Add("FileName").Text(file);
        record.Add("RelativeFilename").Text(file);
        record.Add("ModelUVTranslation").Double(0.0).Double(0.0);
        record.Add("ModelUVScaling").Double(1.0).Double(1.0);
        record.Add("Texture_Alpha_Source").Text("None");
        record.Add("Cropping").Int(0).Int(0).Int(0).Int(0);
        // The chain runs from the video to the texture and from there to one named property of the
        // material. The last link has to carry that name, since the material alone would not tell
        // which colour the picture replaces.
        Connect(videoId, id);
        ConnectProperty(id, materialId, property);
    }

    // Skins, blend shapes and vertex caches: written once every model has its id, for the joints
    // the skins' clusters link to.
    void WriteDeformers(const FbxMesh& mesh, std::int64_t geometryId)
    {
        for (const auto& skin : mesh.skins)
            if (skin != nullptr)
                WriteSkin(*skin, mesh, geometryId);
        for (const auto& blendShape : mesh.blendShapes)
            if (blendShape != nullptr)
                WriteBlendShape(*blendShape, mesh, geometryId);
        for (const auto& deformer : mesh.vertexCaches)
            if (deformer != nullptr)
                WriteVertexCache(*deformer, geometryId);
    }

    void WriteSkin(const FbxSkin& skin, const FbxMesh& mesh, std::int64_t geometryId)
    {
        const std::int64_t id = NewId();
        // The node's name comes first, as for the geometry; the mesh's own name serves only a mesh
        // that belongs to no node.
        const QString name = mesh.node != nullptr ? mesh.node->GetName() : mesh.name;
        FbxOutRecord& record = Object("Deformer", id, name, "Deformer", "Skin");
        record.Add("Version").Int(101);
        record.Add("Link_DeformAcuracy").Double(50.0);
        record.Add("SkinningType").Text(SkinningType(skin.GetSkinningType()));
        Connect(id, geometryId);
        for (int c = 0; c < skin.GetClusterCount(); ++c) {
            const FbxCluster* cluster = skin.GetCluster(c);
            // end() stands for both failures: no cluster, and a joint that was not written as a
            // model. A null joint finds nothing either, because the map's keys are addresses of
            // real nodes, so GetLink() can be followed once this test is passed.
            const auto link = cluster != nullptr ? modelIds.find(cluster->GetLink()) : modelIds.end();
            if (link == modelIds.end())
                continue;
            const std::int64_t clusterId = NewId();
            FbxOutRecord& sub = Object("Deformer", clusterId, cluster->GetLink()->GetName(), "SubDeformer", "Cluster");
            sub.Add("Version").Int(100);
            sub.Add("UserData").Text("").Text("");
            std::vector<std::int32_t> indexes;
            std::vector<double> weights;
            // The two lists are parallel: entry i of one belongs to entry i of the other. They are
            // copied as they are, without sorting, merging or scaling the weights.
            for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i) {
                indexes.push_back(cluster->GetControlPointIndices()[i]);
                weights.push_back(cluster->GetControlPointWeights()[i]);
            }
            sub.Add("Indexes").Ints(indexes);
            sub.Add("Weights").Doubles(weights);
            // The file holds the mesh's bind transform in the joint's frame (the joint's bind
            // transform undone), in the frame the nodes are written in: a top node's parent
            // transform went into its local one.
            const FbxAMatrix above = AboveOf(cluster->GetLink());
            const FbxAMatrix joint = above * cluster->transformLink;
            // With the root at 10, the joint's bind at 3 and the mesh's at 1 along X, joint is 13
            // and this gives -13 + 10 + 1 = -2, the mesh as seen from the joint (1 - 3). The
            // root's part cancels out here and stays in TransformLink only, which is why both
            // matrices need the same factor.
            sub.Add("Transform").Doubles(MatrixValues(joint.Inverse() * above * cluster->transform));
            sub.Add("TransformLink").Doubles(MatrixValues(joint));
            Connect(clusterId, id);
            // The joint's model is the child and the cluster the parent. It is this connection,
            // not the name, that tells a reader which joint moves the points.
            Connect(link->second, clusterId);
        }
    }

    // The transform the file's root puts above the node's top node (the identity for a scene
    // whose root stands at the origin).
    FbxAMatrix AboveOf(const FbxNode* node) const
    {
        // Climbs to the ancestor directly below the root. The climb is needed because deeper nodes
        // have entries of their own in the map, and those hold the identity. Null, or the root
        // itself, has no entry and gives the identity as well.
        const FbxNode* top = node;
        while (top != nullptr && top->GetParent() != nullptr && top->GetParent() != scene.GetRootNode())
            top = top->GetParent();
        const auto found = aboveOf.find(top);
        return found != aboveOf.end() ? found->second : FbxAMatrix();
    }

    // A blend shape and its channels, each target as the offsets of the control points it moves.
    void WriteBlendShape(const FbxBlendShape& blendShape, const FbxMesh& mesh, std::int64_t geometryId)
    {
        const std::int64_t id = NewId();
        Object("Deformer", id, blendShape.name, "Deformer", "BlendShape").Add("Version").Int(100);
        Connect(id, geometryId);
        for (const auto& channel : blendShape.channels) {
            if (channel == nullptr)
                continue;
            const std::int64_t channelId = NewId();
            // Noted for WriteShapeCurve, which connects a take's weight curve to this channel. A
            // channel without an entry here loses its curves.
            channelIds[channel.get()] = channelId;
            FbxOutRecord& record = Object("Deformer", channelId, channel->name, "SubDeformer", "BlendShapeChannel");
            record.Add("Version").Int(100);
            // At rest the shapes have no effect; the curves of the takes drive this value.
            record.Add("DeformPercent").Double(0.0);
            // Targets all full at one weight give it once: Blender reads a list of another length
            // than one as a weight per point and refuses the file.
            const std::vector<double>& weights = channel->fullWeights;
            // {100, 100, 100} is written as {100}, while {50, 100} stays as it is. The test for an
            // empty list comes first because front() has no meaning there; an empty list is
            // written empty.
            const bool same = !weights.empty() && std::all_of(weights.begin(), weights.end(),
                                                              [&](double w) { return w == weights.front(); });
            record.Add("FullWeights").Doubles(same ? std::vector<double>{weights.front()} : weights);
            Connect(channelId, id);
            for (const auto& target : channel->shapes) {
                if (target == nullptr)
                    continue;
                std::vector<std::int32_t> indexes;
                std::vector<double> offsets;
                // Stops at the shorter of the two lists, so neither is read past its end. Points
                // beyond it count as not moved.
                const std::size_t count = std::min(target->controlPoints.size(), mesh.controlPoints.size());
                for (std::size_t i = 0; i < count; ++i) {
                    const FbxVector4& to = target->controlPoints[i];
                    const FbxVector4& from = mesh.controlPoints[i];
                    // Target minus mesh: a point at (1, 2, 3) with its target at (1, 2.5, 3) gives
                    // (0, 0.5, 0). Readers add the offset to the mesh's point, so the points have
                    // to be the ones written under Vertices.
                    const double offset[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
                    // Compared with exact zero, so even the smallest move is kept. Leaving out the
                    // still points keeps the lists short, and Indexes tells which points the
                    // triples belong to.
                    if (offset[0] == 0.0 && offset[1] == 0.0 && offset[2] == 0.0)
                        continue;
                    indexes.push_back(static_cast<std::int32_t>(i));
                    offsets.insert(offsets.end(), {offset[0], offset[1], offset[2]});
                }
                const std::int64_t shapeId = NewId();
                FbxOutRecord& shape = Object("Geometry", shapeId, target->name, "Geometry", "Shape");
                shape.Add("Version").Int(100);
                shape.Add("Indexes").Ints(indexes);
                shape.Add("Vertices").Doubles(offsets);
                // One zero for each offset number: the list has to match the offsets in length,
                // and zeros ask for no change of the normals.
                shape.Add("Normals").Doubles(std::vector<double>(offsets.size(), 0.0));
                Connect(shapeId, channelId);
            }
        }
    }

    // The deformer and the cache it plays are two objects, the cache connected below the deformer.
    // A deformer without a cache is still written, alone.
    void WriteVertexCache(const FbxVertexCacheDeformer& deformer, std::int64_t geometryId)
    {
        const std::int64_t id = NewId();
        FbxOutRecord& record = Object("Deformer", id, deformer.name, "Deformer", "VertexCacheDeformer");
        record.Add("Version").Int(100);
        Properties properties(record);
        properties.Bool("Active", deformer.IsActive());
        properties.Text("Channel", deformer.GetCacheChannel());
        properties.Text("CacheSet", QString());
        Connect(id, geometryId);
        const FbxCache* cache = deformer.GetCache();
        if (cache == nullptr)
            return;
        QString relative;
        QString absolute;
        // Fills both texts. They are written side by side, so a reader can try the relative path
        // first and fall back on the absolute one.
        cache->GetCacheFileName(relative, absolute);
        const std::int64_t cacheId = NewId();
        FbxOutRecord& cacheRecord = Object("Cache", cacheId, cache->name, "Cache", "");
        cacheRecord.Add("Version").Int(100);
        Properties cacheProperties(cacheRecord);
        cacheProperties.Text("CacheFile", relative);
        cacheProperties.Text("CacheFileAbsolutePath", absolute);
        cacheProperties.Enum("CacheFileType", cache->GetCacheFileFormat());
        Connect(cacheId, id);
    }

    // Every take: its layers, each animated node's translation, rotation and scaling as three
    // curves each, sampled at the node's key times, and the blend-shape channels' weight curves.
    void WriteTakes(const FbxAMatrix& rootAbove)
    {
        for (int s = 0; s < scene.GetAnimStackCount(); ++s) {
            const FbxAnimStack* stack = scene.GetAnimStack(s);
            if (stack == nullptr)
                continue;
            const std::int64_t stackId = NewId();
            FbxOutRecord& record = Object("AnimationStack", stackId, stack->name, "AnimStack", "");
            Properties properties(record);
            properties.Time("LocalStart", stack->start);
            properties.Time("LocalStop", stack->stop);
            properties.Time("ReferenceStart", stack->start);
            properties.Time("ReferenceStop", stack->stop);
            // Kept for the records made afterwards: the first entry names the active take and can
            // stand in for an empty timeline, and the whole list becomes the Takes record.
            stackSpans.emplace_back(stack->name, FbxTimeSpan(stack->start, stack->stop));
            for (int l = 0; l < stack->GetMemberCount(); ++l) {
                const FbxAnimLayer* layer = stack->GetMember(l);
                if (layer == nullptr)
                    continue;
                const std::int64_t layerId = NewId();
                // A layer without a name is written under the name of its take.
                Object("AnimationLayer", layerId, layer->name.isEmpty() ? stack->name : layer->name, "AnimLayer", "");
                Connect(layerId, stackId);
                for (const auto& [node, keys] : layer->keys)
                    WriteNodeKeys(*node, keys, *layer, layerId, rootAbove);
                for (const auto& [channel, curve] : layer->shapeCurves)
                    WriteShapeCurve(*channel, curve, layerId);
            }
        }
    }

    void WriteNodeKeys(const FbxNode& node, const FbxNodeKeys& keys, const FbxAnimLayer& layer, std::int64_t layerId,
                       const FbxAMatrix& rootAbove)
    {
        // A node that was not written as a model, the scene's root among them, has nothing its
        // curves could be connected to.
        const auto model = modelIds.find(&node);
        if (model == modelIds.end())
            return;
        // Gathers the times of all three tracks, sorted and each once. With translation keys at 0
        // and 1 and a rotation key at 0.5, all nine curves get keys at 0, 0.5 and 1, each sampled
        // from the whole transform at that moment.
        std::set<double> times;
        for (const auto& key : keys.translations)
            times.insert(key.time);
        for (const auto& key : keys.rotations)
            times.insert(key.time);
        for (const auto& key : keys.scalings)
            times.insert(key.time);
        if (times.empty())
            return;
        const bool top = node.GetParent() == scene.GetRootNode();
        std::vector<std::int64_t> ticks;
        std::vector<FbxVector4> channels[3];
        for (const double time : times) {
            const FbxTime at = FbxTime::FromSeconds(time);
            // A top node gets the root's transform in front here too, just as in WriteNode.
            // Without it the node would jump out of its place as soon as the take plays.
            const FbxAMatrix local = (top ? rootAbove : FbxAMatrix()) * node.EvaluateLocalTransform(at, &layer);
            ticks.push_back(at.Get());
            channels[0].push_back(local.GetT());
            FbxVector4 rotation = local.GetR();
            if (!channels[1].empty())
                rotation = Continued(rotation, channels[1].back());
            channels[1].push_back(rotation);
            channels[2].push_back(local.GetS());
        }
        // The order of this list and the next has to be that of channels: translation, rotation,
        // scaling.
        const char* properties[3] = {"Lcl Translation", "Lcl Rotation", "Lcl Scaling"};
        const char* names[3] = {"T", "R", "S"};
        for (int c = 0; c < 3; ++c) {
            const std::int64_t nodeId = NewId();
            FbxOutRecord& curveNode = Object("AnimationCurveNode", nodeId, names[c], "AnimCurveNode", "");
            Properties values(curveNode);
            // The first key's value serves as the node's own value, which a reader uses for an
            // axis without a curve. There is at least one key, as an empty set of times returned
            // above.
            const FbxVector4& first = channels[c].front();
            values.Number("d|X", first[0]);
            values.Number("d|Y", first[1]);
            values.Number("d|Z", first[2]);
            Connect(nodeId, layerId);
            // The curve node needs both connections: the layer says which take it belongs to, the
            // model's property what it moves.
            ConnectProperty(nodeId, model->second, properties[c]);
            const char* axes[3] = {"d|X", "d|Y", "d|Z"};
            for (int axis = 0; axis < 3; ++axis) {
                std::vector<float> samples;
                for (const FbxVector4& value : channels[c])
                    samples.push_back(static_cast<float>(value[axis]));
                // Passes no interpolations, so the samples are joined by straight lines.
                // WriteCurve adds the curve first and returns its id, which the connection to the
                // axis then uses.
                ConnectProperty(WriteCurve(ticks, samples), nodeId, axes[axis]);
            }
        }
    }

    void WriteShapeCurve(const FbxBlendShapeChannel& channel, const FbxAnimCurve& curve, std::int64_t layerId)
    {
        const auto found = channelIds.find(&channel);
        // No id means that the channel's blend shape was not written; without keys, front() below
        // would have nothing to return.
        if (found == channelIds.end() || curve.keys.empty())
            return;
        const std::int64_t nodeId = NewId();
        FbxOutRecord& curveNode = Object("AnimationCurveNode", nodeId, "DeformPercent", "AnimCurveNode", "");
        Properties(curveNode).Number("d|DeformPercent", curve.keys.front().value);
        Connect(nodeId, layerId);
        ConnectProperty(nodeId, found->second, "DeformPercent");
        std::vector<std::int64_t> ticks;
        std::vector<float> values;
        std::vector<FbxAnimCurve::EInterpolationType> interpolations;
        for (const FbxAnimCurve::Key& key : curve.keys) {
            ticks.push_back(key.time.Get());
            values.push_back(key.value);
            interpolations.push_back(key.interpolation);
        }
        ConnectProperty(WriteCurve(ticks, values, interpolations), nodeId, "d|DeformPercent");
    }

    // A curve of keys, each run of keys of one interpolation sharing one set of key attributes;
    // without interpolations given, all of them linear.
    std::int64_t WriteCurve(const std::vector<std::int64_t>& ticks, const std::vector<float>& values,
                            const std::vector<FbxAnimCurve::EInterpolationType>& interpolations = {})
    {
        // Cubic keys take automatic tangents, the others none of their own.
        constexpr std::int32_t kConstantTangent = 0x00000002;
        constexpr std::int32_t kAutoTangent = 0x00000100;
        const std::int64_t id = NewId();
        FbxOutRecord& curve = Object("AnimationCurve", id, QString(), "AnimCurve", "");
        curve.Add("Default").Double(values.empty() ? 0.0 : values.front());
        curve.Add("KeyVer").Int(4008);
        curve.Add("KeyTime").Longs(ticks);
        // Key k is entry k of both lists, so ticks and values have to be of one length. It is not
        // checked here; both callers add to them in step.
        curve.Add("KeyValueFloat").Floats(values);
        std::vector<std::int32_t> flags;
        std::vector<float> data;
        std::vector<std::int32_t> runs;
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            // An interpolation list shorter than the keys leaves the remaining ones linear, which
            // also covers the empty default.
            const FbxAnimCurve::EInterpolationType kind =
                k < interpolations.size() ? interpolations[k] : FbxAnimCurve::eInterpolationLinear;
            const std::int32_t flag =
                kind | (kind == FbxAnimCurve::eInterpolationCubic ? kAutoTangent : kConstantTangent);
            // Linear, linear, cubic, linear gives three runs with counts 2, 1, 1 and 3 * 4 = 12
            // attribute numbers. Only neighbours are joined, so a kind that comes back starts a
            // new run. The counts add up to the number of keys, which is how a reader assigns the
            // runs.
            if (!flags.empty() && flags.back() == flag) {
                ++runs.back();
                continue;
            }
            flags.push_back(flag);
            data.insert(data.end(), {0.f, 0.f, 0.f, 0.f});
            runs.push_back(1);
        }
        curve.Add("KeyAttrFlags").Ints(flags);
        curve.Add("KeyAttrDataFloat").Floats(data);
        curve.Add("KeyAttrRefCount").Ints(runs);
        return id;
    }

    std::unique_ptr<FbxOutRecord> HeaderExtension() const
    {
        auto header = std::make_unique<FbxOutRecord>("FBXHeaderExtension");
        header->Add("FBXHeaderVersion").Int(1003);
        header->Add("FBXVersion").Int(static_cast<std::int32_t>(kFileVersion));
        header->Add("EncryptionType").Int(0);
        // Read once, so that all the fields below belong to one moment; separate calls could
        // straddle a full minute or midnight.
        const QDateTime now = QDateTime::currentDateTime();
        FbxOutRecord& stamp = header->Add("CreationTimeStamp");
        stamp.Add("Version").Int(1000);
        stamp.Add("Year").Int(now.date().year());
        stamp.Add("Month").Int(now.date().month());
        stamp.Add("Day").Int(now.date().day());
        stamp.Add("Hour").Int(now.time().hour());
        stamp.Add("Minute").Int(now.time().minute());
        stamp.Add("Second").Int(now.time().second());
        stamp.Add("Millisecond").Int(now.time().msec());
        header->Add("Creator").Text(kCreator);
        return header;
    }

    std::unique_ptr<FbxOutRecord> GlobalSettings() const
    {
        const FbxGlobalSettings& settings = scene.GetGlobalSettings();
        const FbxAxisSystem& axes = settings.axisSystem;
        auto record = std::make_unique<FbxOutRecord>("GlobalSettings");
        record->Add("Version").Int(1000);
        Properties properties(*record);
        properties.Int("UpAxis", axes.upAxis);
        properties.Int("UpAxisSign", axes.upSign);
        properties.Int("FrontAxis", axes.frontAxis);
        properties.Int("FrontAxisSign", axes.frontSign);
        properties.Int("CoordAxis", axes.coordAxis);
        properties.Int("CoordAxisSign", axes.coordSign);
        // The Original entries repeat the values above, as the scene is written in its own axes
        // and unit without any conversion.
        properties.Int("OriginalUpAxis", axes.upAxis);
        properties.Int("OriginalUpAxisSign", axes.upSign);
        properties.Double("UnitScaleFactor", settings.unitScaleFactor);
        properties.Double("OriginalUnitScaleFactor", settings.unitScaleFactor);
        properties.Vector("AmbientColor", "ColorRGB", "Color", "", 0.0, 0.0, 0.0);
        properties.Text("DefaultCamera", QStringLiteral("Producer Perspective"));
        // The default mode counts 30 frames a second; readers take the mode's number literally.
        properties.Enum("TimeMode",
                        settings.timeMode == FbxTime::eDefaultMode ? FbxTime::eFrames30 : settings.timeMode);
        properties.Enum("TimeProtocol", 2);
        properties.Enum("SnapOnFrameMode", 0);
        FbxTimeSpan span = settings.timelineDefaultTimeSpan;
        // A timeline whose start and stop are the same tick has no length, and the first take's
        // span replaces it. Without takes it is written as it is.
        if (span.GetStart().Get() == span.GetStop().Get() && !stackSpans.empty())
            span = stackSpans.front().second;
        properties.Time("TimeSpanStart", span.GetStart());
        properties.Time("TimeSpanStop", span.GetStop());
        properties.Double("CustomFrameRate", settings.customFrameRate);
        properties.Time("CurrentTimeMarker", FbxTime(-1));
        return record;
    }

    std::unique_ptr<FbxOutRecord> Documents()
    {
        auto record = std::make_unique<FbxOutRecord>("Documents");
        record->Add("Count").Int(1);
        // The document takes an id from the common sequence but does not go through Object, so it
        // is not among the counted types.
        FbxOutRecord& document = record->Add("Document").Long(NewId()).Text("").Text("Scene");
        Properties properties(document);
        properties.P("SourceObject", "object", "", "");
        // The first take is the active one, the same that Takes names as current.
        properties.Text("ActiveAnimStackName", stackSpans.empty() ? QString() : stackSpans.front().first);
        document.Add("RootNode").Long(0);
        return record;
    }

    std::unique_ptr<FbxOutRecord> Definitions() const
    {
        auto record = std::make_unique<FbxOutRecord>("Definitions");
        record->Add("Version").Int(100);
        // Starts at 1 for the global settings, which Object does not count and which get their own
        // entry below. Two models and one geometry give a Count of 4.
        int total = 1;
        for (const auto& [type, count] : counts)
            total += count;
        record->Add("Count").Int(total);
        record->Add("ObjectType").Text("GlobalSettings").Add("Count").Int(1);
        for (const auto& [type, count] : counts)
            record->Add("ObjectType").Text(type).Add("Count").Int(count);
        return record;
    }

    std::unique_ptr<FbxOutRecord> Takes() const
    {
        auto record = std::make_unique<FbxOutRecord>("Takes");
        // Needs at least one take, which Build checks before it calls this.
        record->Add("Current").Text(stackSpans.front().first.toUtf8());
        for (const auto& [name, span] : stackSpans) {
            FbxOutRecord& take = record->Add("Take").Text(name.toUtf8());
            // Only a name inside the record: no file of that name is written.
            take.Add("FileName").Text((name + QStringLiteral(".tak")).toUtf8());
            take.Add("LocalTime").Long(span.GetStart().Get()).Long(span.GetStop().Get());
            take.Add("ReferenceTime").Long(span.GetStart().Get()).Long(span.GetStop().Get());
        }
        return record;
    }

    const FbxScene& scene;
    bool takesWritten;
    const std::map<const FbxFileTexture*, QString>& pictureNames;
    std::unique_ptr<FbxOutRecord> objects;
    std::unique_ptr<FbxOutRecord> connections;
    // Object ids count up from here; 0 is the file's root.
    std::int64_t lastId = 1000000;
    // Object types by name with their numbers. As the map is sorted, Definitions lists them by
    // name and not in the order they were written.
    std::map<QByteArray, int> counts;
    // This map and the others keyed by pointers identify things by address, so the scene must not
    // change while Build runs.
    std::map<const FbxNode*, std::int64_t> modelIds;
    std::map<const FbxNode*, FbxAMatrix> aboveOf;

    std::vector<std::pair<const FbxMesh*, std::int64_t>> geometryOfMesh;
    std::map<const FbxBlendShapeChannel*, std::int64_t> channelIds;
    std::vector<std::pair<QString, FbxTimeSpan>> stackSpans;
};

} // namespace FbxExporterDetail

std::unique_ptr<FbxExporter> FbxExporter::Create(FbxManager& /*manager*/, const QString& /*name*/)
{
    return std::unique_ptr<FbxExporter>(new FbxExporter());
}

bool FbxExporter::Initialize(const QString& filePath, int fileFormat)
{
    // Cleared first, so that a failed call after a successful one leaves the exporter refusing to
    // export instead of writing to a path that was turned down.
    initialised = false;
    path = filePath;
    // -1 leaves the choice to the exporter, which then writes the binary form; any other number
    // but that of the binary writer is refused.
    if (fileFormat != -1 && fileFormat != kBinaryWriter) {
        status.error =
            FbxExporterDetail::Tr(QT_TRANSLATE_NOOP("FbxExporter", "Only the binary form of FBX can be written."));
        return false;
    }
    // Only the folder has to exist; the file itself may be new or about to be replaced. A relative
    // path is resolved against the current folder.
    if (!QFileInfo(QFileInfo(filePath).absolutePath()).isDir()) {
        status.error =
            FbxExporterDetail::Tr(QT_TRANSLATE_NOOP("FbxExporter", "The folder of %1 does not exist.")).arg(filePath);
        return false;
    }
    initialised = true;
    return true;
}

// Makes the plan Export would make now and returns its targets without writing, for the path last
// given to Initialize. Pictures already in place with the same bytes are not among them.
QStringList FbxExporter::PicturesBeside(const FbxScene& scene) const
{
    QStringList targets;
    for (const auto& [source, target] : FbxExporterDetail::PlanPictures(scene, QFileInfo(path).absolutePath()).copies)
        targets << target;
    return targets;
}

bool FbxExporter::Export(const FbxScene& scene, ReplacingFile::Group* together)
{
    using FbxExporterDetail::Tr;
    // Emptied before the first return, so that after a failure no pictures of an earlier export
    // are reported.
    picturesWritten.clear();
    ReplacingFile::Group own;
    // With a group from the caller, the files join what is already in it, and the Commit below
    // writes the whole group. Whatever the caller wants written together has to be added before
    // this call.
    ReplacingFile::Group& files = together != nullptr ? *together : own;
    if (!initialised) {
        // Every failure in this method discards the group, the caller's own files included, so a
        // caller never finds half an export waiting in it.
        files.Discard();
        status.error = Tr(QT_TRANSLATE_NOOP("FbxExporter", "The exporter was not initialised with a file."));
        return false;
    }
    status.warning.clear();
    const auto notWritten = [this, &files](const QString& target, const QString& cause) {
        files.Discard();
        status.error =
            Tr(QT_TRANSLATE_NOOP("FbxExporter", "%1 could not be written.")).arg(target) + QLatin1Char('\n') + cause;
        return false;
    };
    // The pictures and the file that names them are written beside their places and replace what
    // stands there only once all of them are whole: a failed export leaves a picture of the user's
    // of that name as it was.
    const FbxExporterDetail::Pictures pictures = FbxExporterDetail::PlanPictures(scene, QFileInfo(path).absolutePath());
    QStringList copied;
    for (const auto& [source, target] : pictures.copies) {
        QFile picture(source);
        if (!picture.open(QIODevice::ReadOnly)) {
            files.Discard();
            status.error = Tr(QT_TRANSLATE_NOOP("FbxExporter", "The picture %1 could not be read.")).arg(source) +
                           QLatin1Char('\n') + picture.errorString();
            return false;
        }
        if (!files.AddFile(target, picture.readAll()))
            return notWritten(target, files.Error());
        copied << target;
    }
    // The tree refers to pictures.nameOf while it is being built, so the plan has to live until
    // this statement is done.
    const QByteArray bytes = EncodeBinaryFbx(
        FbxExporterDetail::SceneRecords(scene, takesWritten, pictures.nameOf).Build(), FbxExporterDetail::kFileVersion);
    if (!files.AddFile(path, bytes))
        return notWritten(path, files.Error());
    // Several files are replaced here, so the group is asked which one failed; the message would
    // otherwise name the FBX file for a picture's trouble.
    if (!files.Commit())
        return notWritten(files.FailedTarget(), files.Error());
    // Set only after the commit, so the list holds pictures that are really in the folder.
    picturesWritten = copied;
    return true;
}

} // namespace Velira
