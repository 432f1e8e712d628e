/*
 * Feeds arbitrary bytes to the OBJ and MTL text readers through a file on disk, then checks what
 * the readers hand back. Both runs write the input out, load it by path and report a broken
 * promise through OracleFailed, while a plain refusal of the input just returns false. The OBJ run
 * goes on to triangulate the model it loaded, and the MTL run also copies the file with its
 * pictures renamed. The seed writers supply text from the engine's own export code beside
 * hand-written text in other styles.
 */
#include "FuzzTarget.h"

#include "engine/interchange/MtlLoader.h"
#include "engine/interchange/ObjLoader.h"
#include "engine/material/Material.h"
#include "engine/render/MeshExportOption.h"
#include "engine/render/MeshExportPieces.h"
#include "engine/scene/shape/MatShape.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <map>
#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace ObjTextFilesTarget {
namespace {

// An empty path stands for a failed write, which both runs turn into a rejected input before any
// loader sees it.
QString WriteInput(const char* name, const std::uint8_t* data, std::size_t size)
{
    const QString path = QDir(FreshWorkFolder()).filePath(QString::fromLatin1(name));
    return WriteBytes(path, data, size) ? path : QString();
}

// What the shape builders rely on: every mesh of a loaded model has corners, whole faces, index
// lists of one entry per corner or none, and indices that name elements of the model.
bool RunObj(const std::uint8_t* data, std::size_t size)
{
    // The object needs a name: a temporary would be destroyed at the end of this statement instead
    // of lasting for the whole run.
    QuietMessages quiet("obj_text");
    const QString path = WriteInput("input.obj", data, size);
    if (path.isEmpty())
        return false;
    // Every import option takes part: the first byte picks axes, mirroring and unit detection.
    const unsigned options = size > 0 ? data[0] : 0;
    static const int kAxes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // The byte is also the first character of the OBJ text, and the axis choice overlaps the flag
    // bits. An input starting with 'm' (0x6D, 109) gives 109 % 6 = 1, so axes 0, 2, 1, with bits
    // 0x08, 0x20 and 0x40 set and 0x10 and 0x80 clear.
    const int* axes = kAxes[options % 6];
    ObjLoader loader(path, 2.5f, true, (options & 0x08) != 0, axes[0], axes[1], axes[2], (options & 0x10) != 0,
                     (options & 0x20) != 0, (options & 0x40) != 0, (options & 0x80) != 0);
    if (!loader.loaded)
        return false;
    // Checked before triangulation, so that an index out of range found afterwards can be put down
    // to Triangulate rather than to the reader.
    if (loader.positions.empty() || loader.meshes.empty() || !loader.HasValidIndices())
        OracleFailed("obj_text", "a loaded model names an element it does not have");
    for (const ObjMesh& mesh : loader.meshes) {
        // The count is cast to signed, so a negative materialIndex passes as a mesh without a
        // material; compared as unsigned it would count as huge and fail. With no materials at
        // all, index 0 already fails.
        if (mesh.materialIndex >= static_cast<std::int32_t>(loader.materials.materials.size()))
            OracleFailed("obj_text", "a mesh names a material the model does not have");
    }
    if (!loader.Triangulate())
        OracleFailed("obj_text", "a loaded model could not be triangulated");
    // An empty list passes, which lets a mesh go without normals or texture coordinates. The sign
    // is tested first because the cast would wrap a negative index.
    const auto within = [](const std::vector<std::int32_t>& indices, std::size_t count) {
        for (const std::int32_t index : indices) {
            if (index < 0 || static_cast<std::size_t>(index) >= count)
                return false;
        }
        return true;
    };
    for (const ObjMesh& mesh : loader.meshes) {
        // Triangulate changes the meshes in place, so one quad and one triangle (7 corners) must
        // now be three faces with 9 position indices.
        if (3 * mesh.faceSizes.size() != mesh.positionIndices.size())
            OracleFailed("obj_text", "a triangulated mesh is not made of triangles");
        if (!within(mesh.positionIndices, loader.positions.size()) ||
            !within(mesh.normalIndices, loader.normals.size()) ||
            !within(mesh.texCoordIndices, loader.texCoords.size()))
            OracleFailed("obj_text", "triangulation let an index out of its array");
    }
    return true;
}

// The material records keep the file's order and a material of their own each.
bool RunMtl(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("mtl_text");
    const QString path = WriteInput("input.mtl", data, size);
    if (path.isEmpty())
        return false;
    MtlLoader loader;
    loader.Load(path);
    // The load result is not consulted until the end, so records kept from a refused file must
    // meet the same rules.
    for (const MtlMaterial& record : loader.materials) {
        if (record.material.name != record.name)
            OracleFailed("mtl_text", "a record's material lost the record's name");
        const float shininess = record.material.m_ShininessFront;
        // Written as a negated range so that NaN, for which both comparisons are false, fails as
        // well.
        if (!(shininess > 0.0f && shininess <= 128.0f))
            OracleFailed("mtl_text", "a shininess of 0 or less, or above 128, was kept");
    }
    // A project's copy of the file with its pictures renamed keeps every line of it.
    std::map<QString, QString> renamed;
    int number = 0;
    // The number grows for each picture listed, but emplace keeps the first entry for a name. A
    // list of a, b, a, c would give renamed_1, renamed_2 and renamed_4.
    for (const QString& picture : MaterialLibraryPictures(path))
        renamed.emplace(picture, QStringLiteral("renamed_%1.png").arg(++number));
    const QString copy = path + QStringLiteral(".copy.mtl");
    QString cause;
    if (!CopyRenamingNamedFiles(path, copy, renamed, &cause))
        OracleFailed("mtl_text", "the renaming copy of a readable file failed");
    QFile in(path);
    QFile out(copy);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly)) {
        const QByteArray before = in.readAll();
        const QByteArray after = out.readAll();
        // A last line without a newline still counts: "a\nb" and "a\nb\n" both give 2, and empty
        // text gives 0. A difference only in the final newline is therefore accepted.
        const auto lines = [](const QByteArray& text) { return text.count('\n') + (text.endsWith('\n') || text.isEmpty() ? 0 : 1); };
        if (lines(before) != lines(after))
            OracleFailed("mtl_text", "the renaming copy lost or added a line");
    }
    return loader.loaded;
}

// A quad and a triangle with texture coordinates, written as the mesh export writes a shape.
void WriteObjSeeds(std::vector<QByteArray>& seeds)
{
    ObjModel model;
    model.positions = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}, {20, 0, 5}};
    model.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ObjMesh mesh;
    mesh.faceSizes = {4, 3};
    // Corners run on from face to face: the first four belong to the quad, the last three to the
    // triangle, which shares positions 1 and 2 with it.
    mesh.positionIndices = {0, 1, 2, 3, 1, 4, 2};
    mesh.texCoordIndices = {0, 1, 2, 3, 0, 1, 2};
    model.meshes.push_back(mesh);
    MatShape shape(model, false);
    shape.name = QStringLiteral("Body");
    const MeshExportOption options;
    // One seed for each value of singleObject, from the same shape and options.
    for (const bool singleObject : {false, true}) {
        seeds.push_back(Written([&](std::FILE* stream) {
            std::fputs("mtllib body.mtl\n", stream);
            MeshExport::WriteObjShapeVertices(shape, stream, options);
            MeshExport::WriteObjShapeNormals(shape, stream, options);
            MeshExport::WriteObjShapeTexCoords(shape, stream);
            MeshExport::WriteObjShapeFaces(shape, stream, 0, 0, 0, options, false, false, singleObject);
        }));
    }
    // What other programs write: relative indices, "p//n" corners, simulation groups, comments.
    seeds.push_back("mtllib body.mtl\no body\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\nvn 0 0 1\ng SIM_MESH\n"
                    "f -4 -3 -2\nusemtl skin\ns 1\nf 2//1 4//1 3//1 \ng SIM_BIND\nf 1 2 3\n");
}

// Materials as the OBJ export writes them.
void WriteMtlSeeds(std::vector<QByteArray>& seeds)
{
    Material skin;
    skin.name = QStringLiteral("skin");
    skin.SetDiffuseColor(0.8f, 0.6f, 0.5f);
    skin.SetShininess(96.0f);
    Material glass;
    glass.name = QStringLiteral("glass pane");
    glass.SetOpacityPercent(30);
    // One set is passed to both WriteMtl calls, so the two materials share it as they are written
    // into a single stream.
    std::set<QString> files;
    seeds.push_back(Written([&](std::FILE* stream) {
        skin.WriteMtl(stream, files, MtlExportOptions());
        glass.WriteMtl(stream, files, MtlExportOptions());
    }));
    // Covers an Ns above the 128 limit RunMtl checks, a material with no Ns, Tr and d together,
    // and a map with options before a file name containing a space.
    seeds.push_back("# other writers\nnewmtl a\nKa 0.1 0.2 0.3\nKd 1 1 1\nTr 0.3\nd 0.5\nTf 0 0 0\nNi 1.5\n"
                    "map_Kd -s 1 1 1 my texture.png\nmap_Ka amb.png\nmap_Ks spec.png\nmap_d alpha.png\nKe 1 1 1\n"
                    "bump b.png\nnewmtl b\nNs 500\nillum 2\n");
}

} // namespace
} // namespace ObjTextFilesTarget

// The target names repeat the strings the runs pass to QuietMessages and OracleFailed, so a
// failure can be matched to its target.
const Target kObjText = {"obj_text", ObjTextFilesTarget::RunObj, ObjTextFilesTarget::WriteObjSeeds};
const Target kMtlText = {"mtl_text", ObjTextFilesTarget::RunMtl, ObjTextFilesTarget::WriteMtlSeeds};

} // namespace VeliraFuzz
