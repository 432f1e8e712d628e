#include "FuzzEditor.h"
#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/Archives.h"
#include "engine/interchange/ObjGarmentPiece.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/ProjectTestScene.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <QtCore/QDir>

#include <array>
#include <map>
#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace ModelImportTarget {
namespace {

constexpr const char* kBody = "mesh_body";
constexpr const char* kProp = "scene_prop";
constexpr const char* kMorph = "morph_target";
constexpr const char* kFbx = "fbx_avatar";
constexpr const char* kPiece = "obj_garment_piece";

// The first input byte gives the choices of the import options dialog; the rest is the file. Bits
// 0-1 pick the file's kind among the entry's (see each target), bits 2-4 the axis conversion (one
// of the six), bit 5 "Auto Scale", bit 6 "Invert" of the Y axis, bit 7 a scale of 1000 % instead of
// 100 %.
struct Options
{
    explicit Options(std::uint8_t byte) : byte(byte)
    {
        static const int kAxes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        const int* picked = kAxes[((byte >> 2) & 7u) % 6];
        x = picked[0];
        y = picked[1];
        z = picked[2];
    }
    unsigned Kind() const { return byte & 3u; }
    bool AutoScale() const { return (byte & 0x20u) != 0; }
    bool InvertY() const { return (byte & 0x40u) != 0; }
    float Scale() const { return (byte & 0x80u) != 0 ? 10.0f : 1.0f; }
    std::uint8_t byte;
    int x = 0;
    int y = 1;
    int z = 2;
};

// The file of the input under the suffix its kind opens by, in the folder (a fresh one without).
QString WriteModel(const std::uint8_t* data, std::size_t size, const char* suffix, QString folder = QString())
{
    if (folder.isEmpty())
        folder = FreshWorkFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("model.") + QLatin1String(suffix));
    return WriteBytes(path, data + 1, size - 1) ? path : QString();
}

// Every index of the shape's meshes names an element of its source, every position lies in the
// scene.
void CheckShape(const char* target, const Shape& shape)
{
    for (const IndexedMesh* mesh : shape.meshes) {
        const Source* positions = shape.GetSource(mesh->positionSource);
        if (mesh->positionIndices == nullptr || positions == nullptr)
            OracleFailed(target, "a mesh that came in has no positions");
        for (unsigned int i = 0; i < mesh->indexCount; ++i)
            if (mesh->positionIndices[i] >= positions->GetCount())
                OracleFailed(target, "a mesh that came in names a position it does not have");
    }
}

// An accepted body: an avatar whose main skin has triangles over vertices it has, inside the
// scene, and meshes whose indices name what they have.
void CheckAvatar(const char* target, AvatarRoot& root)
{
    const SkinController* body = root.GetMainSkinController();
    if (body == nullptr || body->triangleIndices.empty())
        OracleFailed(target, "an accepted body brought no skin with triangles");
    for (const std::uint32_t corner : body->triangleIndices)
        if (corner >= body->positions.size())
            OracleFailed(target, "a triangle of the body names a vertex it does not have");
    for (const vec3& position : body->positions)
        if (!IsWithinBound(position))
            OracleFailed(target, "an accepted body put a vertex out of the scene");
    std::vector<MatShape*> shapes;
    root.CollectOwnMatShapes(shapes);
    for (const MatShape* shape : shapes)
        if (shape->GetShape() != nullptr)
            CheckShape(target, *shape->GetShape());
    std::vector<SkinController*> skins;
    root.CollectControllers(skins);
    for (SkinController* skin : skins) {
        if (skin->skinReady && skin->vertexWeights.size() != skin->vertexCount)
            OracleFailed(target, "a skin does not weigh every vertex of its mesh");
        for (const SkinController::JointWeight& weight : skin->vertexWeights)
            for (const std::uint32_t joint : weight.joints)
                if (joint >= skin->jointCount)
                    OracleFailed(target, "a vertex is weighed by a joint the skin does not have");
        skin->UpdateSkinning(true);
    }
}

// The scene of an import: an empty stage as the program's start-up leaves it, taken down with
// what the import brought.
struct Stage
{
    ~Stage()
    {
        AnimationController::GetMainTimeLine().ClearAnimations();
        AnimationController::GetMainTimeLine().ResetTimeLine();
        for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
            scene.DeleteAvatar(root);
        scene.fbxLoader.reset();
        Library::RemoveAllSceneProps();
    }
    SceneGraphTest::ProjectLibraryState libraryState;
    SceneGraphTest::WindowlessScene scene;
};

// Bodies: kind 0 an OBJ file, 1 a COLLADA file, 2 a zip archive holding an OBJ file (3 as 0), taken
// as File > Open takes a body (SceneGraph::ImportAvatar with the dialog's options and the import
// command's collision values). A refused file leaves no avatar and was told.
bool RunBody(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kBody);
    const Options options(data[0]);
    const char* const suffixes[] = {"obj", "dae", "zip", "obj"};
    const QString path = WriteModel(data, size, suffixes[options.Kind()]);
    if (path.isEmpty())
        return false;
    Stage stage;
    const bool accepted =
        stage.scene.ImportAvatar(path, options.Scale(), options.AutoScale(), options.x, options.y, options.z, false,
                                 options.InvertY(), false, 3.0f, 0.8f, 0.05f, false, QString(), true, true);
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    if (accepted) {
        if (roots.size() != 1)
            OracleFailed(kBody, "an accepted body left other than one avatar");
        CheckAvatar(kBody, *roots.front());
    } else {
        if (!roots.empty())
            OracleFailed(kBody, "a refused body left an avatar");
        if (quiet.Told() == 0)
            OracleFailed(kBody, "a refused body was not told");
    }
    return accepted;
}

// Scene props and environments: kind 0 an OBJ file, 1 a COLLADA file, 2 a zip archive holding an OBJ
// file (3 as 0), placed as the import command places them (SceneGraph::LoadSceneProp with the
// dialog's options and no placement). An accepted prop hangs under the scene's root with a shape of
// whole meshes and is registered; a refused one registers nothing and was told.
bool RunProp(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kProp);
    const Options options(data[0]);
    const char* const suffixes[] = {"obj", "dae", "zip", "obj"};
    const QString path = WriteModel(data, size, suffixes[options.Kind()]);
    if (path.isEmpty())
        return false;
    Stage stage;
    Transformer3D* prop = stage.scene.LoadSceneProp(path, options.Scale(), options.AutoScale(), options.x, options.y,
                                                    options.z, false, options.InvertY(), false, Matrix4::Identity());
    if (prop == nullptr) {
        if (Library::GetScenePropCount() != 0)
            OracleFailed(kProp, "a refused prop was registered");
        if (quiet.Told() == 0)
            OracleFailed(kProp, "a refused prop was not told");
        return false;
    }
    if (Library::GetScenePropCount() != 1 || Library::GetSceneProp(prop->id) == nullptr)
        OracleFailed(kProp, "an accepted prop is not the one registered");
    std::map<quint32, MatShape*> shapes;
    prop->CollectMatShapes(shapes, false);
    for (const auto& [id, shape] : shapes)
        if (shape != nullptr && shape->GetShape() != nullptr)
            CheckShape(kProp, *shape->GetShape());
    return true;
}

// The body the morph targets move: a strip of two quads, six vertices, as the OBJ import builds it.
const QByteArray kMorphBody = "v 0 0 0\nv 100 0 0\nv 0 100 0\nv 100 100 0\nv 0 200 0\nv 100 200 0\n"
                              "f 1 2 4 3\nf 3 4 6 5\n";

// Morph targets: kind 0 an OBJ file, 1 an ASCII STL file, 2 a zip archive holding an OBJ file under
// an ".obj" name, as a morph target comes zipped (3 as 0), loaded onto an avatar
// (SceneGraph::LoadMorphTarget with the dialog's options over 30 frames). An accepted target puts
// one morph on the main time line and keeps the avatar's skin inside the scene as it plays; a
// refused one leaves the time line empty and was told.
bool RunMorph(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kMorph);
    const Options options(data[0]);
    const char* const suffixes[] = {"obj", "stl", "obj", "obj"};
    const QString folder = FreshWorkFolder();
    const QString path = WriteModel(data, size, suffixes[options.Kind()], folder);
    const QString bodyPath = QDir(folder).filePath(QStringLiteral("body.obj"));
    if (path.isEmpty() || !WriteBytes(bodyPath, kMorphBody))
        return false;
    Stage stage;
    if (!stage.scene.ImportAvatar(bodyPath, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false,
                                  QString(), true, true))
        OracleFailed(kMorph, "the avatar the morph targets move does not import");
    const int toldBefore = quiet.Told();
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    const bool accepted = stage.scene.LoadMorphTarget(path, options.Scale(), 30, options.AutoScale(), options.x,
                                                      options.y, options.z, false, options.InvertY(), false);
    if (!accepted) {
        if (!timeLine.instances.empty())
            OracleFailed(kMorph, "a refused morph target changed the time line");
        if (quiet.Told() == toldBefore)
            OracleFailed(kMorph, "a refused morph target was not told");
        return false;
    }
    if (timeLine.instances.size() != 1 || timeLine.instances.front().animation == nullptr ||
        timeLine.instances.front().animation->name != QLatin1String("Morph"))
        OracleFailed(kMorph, "an accepted morph target did not put one morph on the time line");
    // Half way and at the end of the morph the body stays in the scene.
    for (const float time : {0.5f, 1.0f}) {
        timeLine.SetTime(AnimationController::AllAnimations, time, 0.04f);
        const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
        if (roots.empty() || roots.front()->GetMainSkinController() == nullptr)
            OracleFailed(kMorph, "the morph lost the avatar's body");
        for (const vec3& position : roots.front()->GetMainSkinController()->positions)
            if (!IsWithinBound(position))
                OracleFailed(kMorph, "a morph moved a body vertex out of the scene");
    }
    return true;
}

// An FBX file opened as File > Open opens one (SceneGraph::ImportFbxAvatar with the FBX dialog's
// choices: bit 0 "Camera", bit 1 "Animation", bit 2 the vertex-cache animation, bit 5 "Auto
// Scale", bit 7 a scale of 1000 %). An accepted file gives one avatar built whole from the scene; a
// refused one leaves no avatar and no loader.
bool RunFbx(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kFbx);
    const Options options(data[0]);
    const QString path = WriteModel(data, size, "fbx");
    if (path.isEmpty())
        return false;
    Stage stage;
    const bool accepted = stage.scene.ImportFbxAvatar(path, options.Scale(), options.AutoScale(), (data[0] & 1u) != 0,
                                                      false, (data[0] & 2u) != 0, (data[0] & 4u) != 0);
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    if (accepted) {
        if (roots.size() != 1 || stage.scene.fbxLoader == nullptr)
            OracleFailed(kFbx, "an accepted FBX file left other than one avatar and its loader");
        CheckAvatar(kFbx, *roots.front());
        AnimationController::GetMainTimeLine().SetTime(AnimationController::AllAnimations, 0.5f, 0.04f);
    } else if (!roots.empty() || stage.scene.fbxLoader != nullptr) {
        OracleFailed(kFbx, "a refused FBX file left an avatar or its loader");
    }
    return accepted;
}

// An OBJ file (kind 0, 2 and 3) or a zip archive holding one (kind 1) added to the garment as File >
// Import > OBJ To Garment adds it, with the dialog's options. An accepted file adds one piece of
// triangles to the garment, which stays whole; a refused one changes nothing and was told.
bool RunPiece(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kPiece);
    const Options options(data[0]);
    const QString path = WriteModel(data, size, options.Kind() == 1 ? "zip" : "obj");
    if (path.isEmpty())
        return false;
    FuzzEditor board;
    const bool accepted = AddObjAsGarmentPiece(board.editor, path, options.Scale(), options.AutoScale(), options.x,
                                               options.y, options.z, false, options.InvertY(), false);
    const std::vector<Pattern*> pieces = board.Pieces();
    if (pieces.empty() || pieces.front() != board.first)
        OracleFailed(kPiece, "adding a piece lost the garment's piece");
    if (!accepted) {
        if (pieces.size() != 1)
            OracleFailed(kPiece, "a refused file added to the garment");
        if (quiet.Told() == 0)
            OracleFailed(kPiece, "a refused file was not told");
        return false;
    }
    if (pieces.size() != 2)
        OracleFailed(kPiece, "an accepted file did not add one piece");
    const Pattern& piece = *pieces.back();
    if (piece.triangleCount == 0 || piece.GetTriangleIndices().size() != 3 * std::size_t(piece.triangleCount))
        OracleFailed(kPiece, "an accepted file added a piece without triangles");
    board.CheckPieceMeshes(kPiece);
    return true;
}

// The seeds of a reader's own target, the choice byte first.
void AppendSeeds(const Target& reader, std::vector<QByteArray>& seeds, char choice, bool readerByte = false)
{
    std::vector<QByteArray> files;
    reader.writeSeeds(files);
    for (const QByteArray& file : files)
        seeds.push_back(QByteArray(1, choice) + (readerByte ? file.mid(1) : file));
}

// Zip archives of the OBJ seeds with a material file naming a picture beside them, as another
// program packs a model.
void AppendZippedObj(std::vector<QByteArray>& seeds, char choice)
{
    std::vector<QByteArray> models;
    kObjText.writeSeeds(models);
    const QString folder = FreshWorkFolder();
    const QString material = folder + QStringLiteral("body.mtl");
    const QString picture = folder + QStringLiteral("skin.png");
    const QString archive = folder + QStringLiteral("model.zip");
    if (!WriteBytes(material, QByteArray("newmtl skin\nKd 0.8 0.6 0.5\nmap_Kd skin.png\n")) ||
        !WriteBytes(picture, QByteArray("not a picture")))
        return;
    for (const QByteArray& model : models) {
        const QString obj = folder + QStringLiteral("body.obj");
        if (WriteBytes(obj, model) && ZipFiles(archive, std::set<QString>{obj, material, picture}))
            seeds.push_back(QByteArray(1, choice) + ReadBytes(archive));
    }
}

// Of the readers' seeds, those the entry takes: a COLLADA document of a mesh without a skin is no
// body, and a seed the entry refuses starts the fuzzer from nothing.
void KeepTaken(std::vector<QByteArray>& seeds, bool (*run)(const std::uint8_t*, std::size_t))
{
    std::erase_if(seeds, [run](const QByteArray& seed) {
        return !run(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size()));
    });
}

void WriteBodySeeds(std::vector<QByteArray>& seeds)
{
    AppendSeeds(kObjText, seeds, 0);
    AppendSeeds(kColladaDocument, seeds, 1);
    AppendZippedObj(seeds, 2);
    KeepTaken(seeds, RunBody);
}

// The OBJ seeds, plain and zipped, and the COLLADA documents, skinned ones among them.
void WritePropSeeds(std::vector<QByteArray>& seeds)
{
    AppendSeeds(kObjText, seeds, 0);
    AppendSeeds(kColladaDocument, seeds, 1);
    AppendZippedObj(seeds, 2);
}

// The body's strip bent at its middle, as OBJ and STL files of six vertices, and zipped.
void WriteMorphSeeds(std::vector<QByteArray>& seeds)
{
    const QByteArray bent = "v 0 0 0\nv 100 0 0\nv 0 100 50\nv 100 100 50\nv 0 200 0\nv 100 200 0\n"
                            "f 1 2 4 3\nf 3 4 6 5\n";
    seeds.push_back(QByteArray(1, '\0') + bent);
    QByteArray stl = "solid bent\n";
    const char* const corners[6] = {"0 0 0", "100 0 0", "0 100 50", "100 100 50", "0 200 0", "100 200 0"};
    for (const auto& triangle : {std::array<int, 3>{0, 1, 3}, std::array<int, 3>{0, 3, 2}, std::array<int, 3>{2, 3, 5},
                                 std::array<int, 3>{2, 5, 4}}) {
        stl += "facet normal 0 0 1\nouter loop\n";
        for (const int corner : triangle)
            stl += QByteArray("vertex ") + corners[corner] + "\n";
        stl += "endloop\nendfacet\n";
    }
    seeds.push_back(QByteArray(1, '\1') + stl + "endsolid bent\n");
    const QString folder = FreshWorkFolder();
    const QString obj = folder + QStringLiteral("bent.obj");
    const QString archive = folder + QStringLiteral("bent.zip");
    if (WriteBytes(obj, bent) && ZipFiles(archive, std::set<QString>{obj}))
        seeds.push_back(QByteArray(1, '\2') + ReadBytes(archive));
}

void WritePieceSeeds(std::vector<QByteArray>& seeds)
{
    AppendSeeds(kObjText, seeds, 0);
    AppendZippedObj(seeds, 1);
}

void WriteFbxSeeds(std::vector<QByteArray>& seeds)
{
    // With animations, and with cameras and the vertex caches.
    AppendSeeds(kFbxFile, seeds, '\x22');
    AppendSeeds(kFbxFile, seeds, '\x27');
}

} // namespace
} // namespace ModelImportTarget

const Target kMeshBody = {ModelImportTarget::kBody, ModelImportTarget::RunBody, ModelImportTarget::WriteBodySeeds};
const Target kSceneProp = {ModelImportTarget::kProp, ModelImportTarget::RunProp, ModelImportTarget::WritePropSeeds};
const Target kMorphTarget = {ModelImportTarget::kMorph, ModelImportTarget::RunMorph,
                             ModelImportTarget::WriteMorphSeeds};
const Target kFbxAvatar = {ModelImportTarget::kFbx, ModelImportTarget::RunFbx, ModelImportTarget::WriteFbxSeeds};
const Target kObjGarmentPiece = {ModelImportTarget::kPiece, ModelImportTarget::RunPiece,
                                 ModelImportTarget::WritePieceSeeds};

} // namespace VeliraFuzz
