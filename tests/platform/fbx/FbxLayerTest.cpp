/*
 * Drives the FBX layer from file to scene and back: fixtures, patched copies of them and scenes
 * built in memory pass through the importer, the conversions and the exporter, and the results are
 * compared with known numbers. Tests that expect a good file call Import, which detects the
 * format, initialises the importer and fills a scene, and then look up nodes with Find. Tests that
 * expect a refusal drive the importer or exporter themselves, because Import turns a failure into
 * a test failure. The fixture paths are relative, so the working folder must be the one that holds
 * tests/fixtures.
 */
#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxAxisSystem.h"
#include "platform/fbx/FbxExporter.h"
#include "platform/fbx/FbxGeometryConverter.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "support/FbxTestFiles.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

using namespace Velira;

namespace FbxLayerTestDetail {

// Compares x, y and z and leaves out the fourth component. The tolerance absorbs rounding such as
// that of the eight-digit quaternion in the takes test.
void ExpectPoint(const FbxVector4& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual[0], x, 1e-6);
    EXPECT_NEAR(actual[1], y, 1e-6);
    EXPECT_NEAR(actual[2], z, 1e-6);
}

// Failures are recorded without stopping, so the caller gets a scene, perhaps an empty one, and
// never null; that is why tests check what Find returns before using it. The manager and the
// importer are gone when this returns, so the scene must not depend on them.
std::unique_ptr<FbxScene> Import(const QString& path)
{
    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
    auto scene = std::make_unique<FbxScene>();
    const int format = manager->GetIOPluginRegistry().DetectReaderFileFormat(path);
    EXPECT_TRUE(importer->Initialize(path, format)) << qPrintable(importer->GetStatus().GetErrorString());
    EXPECT_TRUE(importer->Import(*scene)) << qPrintable(importer->GetStatus().GetErrorString());
    return scene;
}

// Returns the first node with this name in the scene's order, or null. The scene keeps ownership,
// so the pointer is good only as long as the scene lives.
FbxNode* Find(const FbxScene& scene, const QString& name)
{
    for (FbxNode* node : scene.Nodes())
        if (node->GetName() == name)
            return node;
    return nullptr;
}

} // namespace FbxLayerTestDetail

using namespace FbxLayerTestDetail;

// A reader splits a mesh by corner; the layer joins the corners into the control points a skin
// weighs, and tells the nodes' kinds apart.
TEST(FbxLayer, ImportedMeshesHaveControlPointsAndSkins)
{
    const std::unique_ptr<FbxScene> scene = Import(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx"));
    FbxNode* tube = Find(*scene, QStringLiteral("Tube"));
    ASSERT_NE(tube, nullptr);
    const FbxMesh* mesh = tube->GetMesh();
    ASSERT_NE(mesh, nullptr);
    // Corners and points are counted apart: 24 quads have 96 corners but share 32 points. Normals
    // stay per corner, hence 96 of them.
    EXPECT_EQ(mesh->GetControlPointsCount(), 32);
    EXPECT_EQ(mesh->GetPolygonCount(), 24);
    EXPECT_EQ(mesh->GetPolygonSize(0), 4);
    EXPECT_EQ(mesh->GetPolygonVertexCount(), 96);
    EXPECT_EQ(mesh->normals.size(), 96u);
    ASSERT_EQ(mesh->GetDeformerCount(FbxMesh::eSkin), 1);
    const FbxSkin* skin = mesh->GetSkin(0);
    EXPECT_EQ(skin->GetSkinningType(), FbxSkin::eLinear);
    ASSERT_EQ(skin->GetClusterCount(), 3);
    // Gathers the distinct points that the clusters weigh. Three clusters of 16 indices make 48
    // entries for 32 points, so some points belong to more than one joint, and a final size of 32
    // shows that none is left without a weight.
    std::set<int> weighed;
    for (int c = 0; c < 3; ++c) {
        const FbxCluster* cluster = skin->GetCluster(c);
        ASSERT_NE(cluster->GetLink(), nullptr);
        EXPECT_EQ(cluster->GetLink()->GetNodeAttribute()->GetAttributeType(), FbxNodeAttribute::eSkeleton);
        EXPECT_EQ(cluster->GetControlPointIndicesCount(), 16);
        weighed.insert(cluster->GetControlPointIndices(), cluster->GetControlPointIndices() + 16);
        // The joint's bind transform lies on the joint at rest.
        FbxAMatrix link;
        cluster->GetTransformLinkMatrix(link);
        const FbxVector4 at = link.GetT();
        const FbxVector4 joint = cluster->GetLink()->EvaluateGlobalTransform().GetT();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(at[k], joint[k], 1e-6) << c << " " << k;
    }
    EXPECT_EQ(weighed.size(), 32u);
    const FbxNode* rig = Find(*scene, QStringLiteral("Rig"));
    ASSERT_NE(rig, nullptr);
    // A null node does have an attribute, of its own kind, whereas the root has none at all. Code
    // that asks for the type must check the pointer first.
    EXPECT_EQ(rig->GetNodeAttribute()->GetAttributeType(), FbxNodeAttribute::eNull);
    EXPECT_EQ(scene->GetRootNode()->GetNodeAttribute(), nullptr);
    EXPECT_DOUBLE_EQ(scene->GetGlobalSettings().GetSystemUnit().GetScaleFactor(), 1.0);
}

// The formats by their first bytes; an importer refuses a file it cannot read and says why.
TEST(FbxLayer, FormatsAndFailures)
{
    QTemporaryDir dir;
    // The file closes as the lambda returns, so its bytes are on disk before a reader gets the
    // path.
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    const FbxIOPluginRegistry& registry = manager->GetIOPluginRegistry();
    EXPECT_EQ(registry.DetectReaderFileFormat(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx")),
              FbxIOPluginRegistry::kBinaryReader);
    EXPECT_EQ(registry.DetectReaderFileFormat(QStringLiteral("tests/fixtures/interchange/sphere.fbx")),
              FbxIOPluginRegistry::kAsciiReader);
    // Plain text under an .fbx name is not recognised: the content decides, not the extension. An
    // absent file gives -1 as well.
    EXPECT_EQ(registry.DetectReaderFileFormat(write("text.fbx", "hello")), -1);
    EXPECT_EQ(registry.DetectReaderFileFormat(dir.filePath(QStringLiteral("absent.fbx"))), -1);
    EXPECT_EQ(registry.FindReaderIDByDescription(QStringLiteral("FBX binary (*.fbx)")),
              FbxIOPluginRegistry::kBinaryReader);
    EXPECT_EQ(registry.FindReaderIDByDescription(QStringLiteral("Collada")), -1);

    std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
    FbxScene scene;
    EXPECT_FALSE(importer->Initialize(dir.filePath(QStringLiteral("absent.fbx")), 0));
    EXPECT_FALSE(importer->GetStatus().GetErrorString().isEmpty());
    // An import after a failed Initialize must return false and not try to read.
    EXPECT_FALSE(importer->Import(scene));
    // These 23 bytes are the whole binary signature and nothing more. Initialize accepts them, and
    // the missing content shows only in Import. The length is given because the signature contains
    // zero bytes.
    ASSERT_TRUE(importer->Initialize(write("cut.fbx", QByteArray("Kaydara FBX Binary  \0\x1a\0", 23)), 0));
    EXPECT_FALSE(importer->Import(scene));
    EXPECT_FALSE(importer->GetStatus().GetErrorString().isEmpty());
    EXPECT_EQ(scene.GetRootNode()->GetChildCount(), 0);
}

// Files on which the library below would allocate what an array declares, or stop the process,
// are refused before it reads them, quickly and with the reason.
TEST(FbxLayer, FilesTheLibraryCannotReadSafelyAreRefused)
{
    QTemporaryDir dir;
    const auto read = [](const char* path) {
        QFile file(QString::fromLatin1(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    };
    // The binary tube's vertex array declares 0x20000000 doubles (4 GiB) in its 187 compressed bytes.
    QByteArray binary = read("tests/fixtures/blender/tube-three-bones.fbx");
    const qsizetype vertices = binary.indexOf("Verticesd");
    // Without this check a changed fixture would make the patch below land in the wrong place.
    ASSERT_GT(vertices, 0);
    const char length[4] = {0, 0, 0, 0x20};
    // The nine characters of the name and its type letter come first, then the array's length,
    // lowest byte first. 0x20000000 values of 8 bytes make 4 GiB. The compressed data itself is
    // left as it was.
    binary.replace(vertices + 9, 4, length, 4);
    // The ASCII sphere's vertex array declares a thousand million values.
    QByteArray ascii = read("tests/fixtures/interchange/sphere.fbx");
    // A replacement that finds nothing does so silently, and the test would then import a good
    // sphere; hence the check that the text is there.
    ASSERT_TRUE(ascii.contains("Vertices: *336 {"));
    ascii.replace("Vertices: *336 {", "Vertices: *1000000000 {");
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"binary array of 4 GiB", binary, "array larger than its data can hold"},
        {"ASCII array of a thousand million values", ascii, "array larger than its data can hold"},
        {"compressed array that does not unpack to its length",
         read("tests/fixtures/fuzz/fbx_file/compressed-array-that-does-not-unpack"), "does not unpack to its length"},
        {"skin on which the library stops its process",
         read("tests/fixtures/fuzz/fbx_file/library-stops-its-process-on-a-damaged-skin"),
         "the FBX library fails on it"},
        // The library refuses it, and frees its half-built scene twice on the way: no read of it may
        // follow in the program's own process.
        {"file whose refusal frees a scene twice",
         read("tests/fixtures/fuzz/fbx_file/library-frees-a-scene-twice-when-it-refuses-it"),
         "the FBX library fails on it"},
    };
    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one file name, so the file is truncated each time, and it is closed
        // before the importer opens it.
        const QString path = dir.filePath(QStringLiteral("refused.fbx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
        // Initialize still succeeds for these files; the refusal is Import's task.
        ASSERT_TRUE(importer->Initialize(path, 0));
        FbxScene scene;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(importer->Import(scene));
        // The time limit would catch an importer that allocates or walks through the declared
        // length before it refuses.
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_TRUE(importer->GetStatus().GetErrorString().contains(QLatin1String(c.reason)))
            << importer->GetStatus().GetErrorString().toStdString();
        // A refused file must leave the scene as empty as it was, with no nodes from a read that
        // stopped half-way.
        EXPECT_EQ(scene.GetRootNode()->GetChildCount(), 0);
    }
}

// Axis and unit conversions turn and scale the top nodes and the skins' bind transforms; the
// triangulation fans every polygon with its attributes.
TEST(FbxLayer, ConversionsOfTheScene)
{
    const FbxAxisSystem target(FbxAxisSystem::eYAxis, FbxAxisSystem::eParityOdd, FbxAxisSystem::eRightHanded);
    // The six numbers are axis and sign, in pairs, for up, front and the remaining axis: here up
    // is +Y, front +Z and the third +X.
    EXPECT_EQ(target, FbxAxisSystem(1, 1, 2, 1, 0, 1));
    const FbxAxisSystem zUp(2, 1, 1, -1, 0, 1);
    // The source has Z up and -Y in front, so the turn is a quarter about X: Z goes to Y, Y goes
    // to -Z and X stays.
    const FbxAMatrix turn = zUp.ConversionTo(target);
    ExpectPoint(turn.MultT({0, 0, 1}), 0, 1, 0);
    ExpectPoint(turn.MultT({0, 1, 0}), 0, 0, -1);
    ExpectPoint(turn.MultT({1, 0, 0}), 1, 0, 0);

    FbxScene scene;
    scene.GetGlobalSettings().SetAxisSystem(zUp);
    scene.GetGlobalSettings().SetSystemUnit(FbxSystemUnit::m());
    auto top = std::make_unique<FbxNode>(QStringLiteral("top"));
    FbxAMatrix placed;
    placed.SetT({0, 0, 2});
    top->local = placed;
    auto mesh = std::make_unique<FbxMesh>();
    mesh->controlPoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
    // A quad, a polygon with a single corner and a pentagon. The starts are the running sums of
    // the sizes, 0, 4 and 5, and the corners add up to 10.
    mesh->polygonSizes = {4, 1, 5};
    mesh->polygonStarts = {0, 4, 5};
    mesh->polygonVertices = {0, 1, 2, 3, 4, 0, 1, 4, 2, 3};
    mesh->uvs.resize(10);
    // Each corner carries its own index as u, so after the triangulation every corner can be
    // traced back to the one it came from.
    for (std::size_t i = 0; i < 10; ++i)
        mesh->uvs[i] = {static_cast<double>(i), 0.0};
    mesh->materials = {0, 1, 2};
    auto skin = std::make_unique<FbxSkin>();
    skin->clusters.push_back(std::make_unique<FbxCluster>());
    // The bind transform starts equal to the node's placement, so both must come out of the
    // conversions with the same position.
    skin->clusters.back()->transformLink = placed;
    mesh->skins.push_back(std::move(skin));
    // The plain pointers are taken before ownership moves into the node and the scene, and stay
    // usable because those objects are moved by pointer, not copied.
    FbxMesh* meshPointer = mesh.get();
    top->SetNodeAttribute(std::move(mesh));
    auto camera = std::make_unique<FbxCamera>();
    auto lens = std::make_unique<FbxNode>(QStringLiteral("lens"));
    lens->SetNodeAttribute(std::move(camera));
    top->AddChild(std::move(lens));
    FbxNode* topNode = top.get();
    scene.GetRootNode()->AddChild(std::move(top));

    target.ConvertScene(scene);
    EXPECT_EQ(scene.GetGlobalSettings().GetAxisSystem(), target);
    // Two units up along Z become two units up along Y; the unit is still the metre at this point.
    ExpectPoint(topNode->EvaluateGlobalTransform().GetT(), 0, 2, 0);
    FbxSystemUnit::cm().ConvertScene(scene);
    EXPECT_DOUBLE_EQ(scene.GetGlobalSettings().GetSystemUnit().GetScaleFactor(), 1.0);
    // From metres to centimetres the factor is 100, so the height of 2 becomes 200.
    ExpectPoint(topNode->EvaluateGlobalTransform().GetT(), 0, 200, 0);
    // The scale sits in the top node's transform and not only in its position: the point 1 along X
    // lands at 100, plus the height of 200.
    ExpectPoint(topNode->EvaluateGlobalTransform().MultT({1, 0, 0}), 100, 200, 0);
    ExpectPoint(meshPointer->skins[0]->clusters[0]->transformLink.GetT(), 0, 200, 0);
    // The near plane is a length and not part of a transform, so the unit conversion has to reach
    // it separately, even on a child node. The test sets no value, so 1000 depends on the one a
    // new camera starts with.
    EXPECT_DOUBLE_EQ(topNode->GetChild(0)->GetCamera()->nearPlane, 1000.0);

    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    // The mesh is read afterwards through the pointer taken earlier, so the triangles must replace
    // the polygons in the same object.
    ASSERT_TRUE(FbxGeometryConverter(*manager).Triangulate(scene, true));
    // A polygon of n corners gives n - 2 triangles: two from the quad and three from the pentagon,
    // while the single corner gives none.
    EXPECT_EQ(meshPointer->polygonSizes, (std::vector<int>{3, 3, 3, 3, 3}));
    // Each fan starts at its polygon's first corner. The pentagon 0, 1, 4, 2, 3 becomes 0 1 4,
    // then 0 4 2, then 0 2 3.
    EXPECT_EQ(meshPointer->polygonVertices, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 1, 4, 0, 4, 2, 0, 2, 3}));
    // Material 1 belonged to the single corner and disappears with it; the others are repeated for
    // each triangle of their polygon.
    EXPECT_EQ(meshPointer->materials, (std::vector<int>{0, 0, 2, 2, 2}));
    // Corner 4 is the middle of the second triangle, 0 2 3, so it carries the u of old corner 2.
    // Corner 14 is the very last and comes from old corner 9.
    EXPECT_EQ(meshPointer->uvs[4][0], 2.0);
    EXPECT_EQ(meshPointer->uvs[14][0], 9.0);
    EXPECT_EQ(meshPointer->GetPolygonVertex(4, 2), 3);
    // The polygons are numbered 0 to 4, so 5 is out of range and gives -1 instead of reading past
    // the array.
    EXPECT_EQ(meshPointer->GetPolygonVertex(5, 0), -1);
}

// A node's transform on the current take follows its keys; without a take, the file's own.
TEST(FbxLayer, TakesDriveTheNodeTransforms)
{
    FbxScene scene;
    auto node = std::make_unique<FbxNode>(QStringLiteral("mover"));
    FbxNode* mover = node.get();
    scene.GetRootNode()->AddChild(std::move(node));
    auto stack = std::make_unique<FbxAnimStack>();
    stack->name = QStringLiteral("Walk");
    auto layer = std::make_unique<FbxAnimLayer>();
    // Keys are stored by node pointer, with times in seconds. The rotations are quaternions with
    // the scalar last, so 0, 0, 0.7071, 0.7071 is a quarter turn about Z.
    layer->keys[mover].translations = {{0.0, {0, 0, 0}}, {1.0, {0, 10, 0}}};
    layer->keys[mover].rotations = {{0.0, {0, 0, 0, 1}}, {1.0, {0, 0, 0.70710678, 0.70710678}}};
    stack->layers.push_back(std::move(layer));
    FbxAnimStack* walk = stack.get();
    scene.stacks.push_back(std::move(stack));

    // The stack is in the scene but not yet current, so the node keeps its own transform. The same
    // call after the stack is made current gives 5, half-way between the keys.
    ExpectPoint(mover->EvaluateLocalTransform(FbxTime::FromSeconds(0.5)).GetT(), 0, 0, 0);
    EXPECT_EQ(scene.FindAnimStack(QStringLiteral("Walk")), walk);
    EXPECT_EQ(scene.FindAnimStack(QStringLiteral("Run")), nullptr);
    scene.SetCurrentAnimationStack(walk);
    ExpectPoint(mover->EvaluateLocalTransform(FbxTime::FromSeconds(0.5)).GetT(), 0, 5, 0);
    // Past the last key the value is held, not extrapolated: at 2 s y is still 10, not 20.
    ExpectPoint(mover->EvaluateLocalTransform(FbxTime::FromSeconds(2.0)).GetT(), 0, 10, 0);
    // A quarter turn about Z at the end of the take.
    const FbxAMatrix end = mover->EvaluateLocalTransform(FbxTime::FromSeconds(1.0));
    // The fourth component of 0 makes this a direction, so the translation of 10 along Y stays out
    // and only the turn shows.
    ExpectPoint(end.MultT({1, 0, 0, 0}), 0, 1, 0);
    // Here the fourth component is left out and the translation does apply, so the inverse has to
    // undo both the turn and the shift.
    ExpectPoint(end.Inverse().MultT(end.MultT({3, 4, 5})), 3, 4, 5);
    std::vector<FbxString> names;
    scene.FillAnimStackNameArray(names);
    EXPECT_EQ(names, std::vector<FbxString>{QStringLiteral("Walk")});
}

// A scene written and read again keeps its nodes, control points, polygons and skins; an exporter
// refuses a form it cannot write and a folder that does not exist.
TEST(FbxLayer, WrittenScenesReadBack)
{
    const std::unique_ptr<FbxScene> scene = Import(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tube копия.fbx"));
    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    std::unique_ptr<FbxExporter> exporter = FbxExporter::Create(*manager, QString());
    // Both refusals come from Initialize, before any scene is handed over, and the same exporter
    // then accepts a good path.
    EXPECT_FALSE(exporter->Initialize(path, 0));
    EXPECT_FALSE(exporter->Initialize(dir.filePath(QStringLiteral("absent/tube.fbx"))));
    ASSERT_TRUE(exporter->Initialize(path));
    ASSERT_TRUE(exporter->Export(*scene)) << qPrintable(exporter->GetStatus().GetErrorString());
    // The data is written under a .part name first, and none may remain after a successful export.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));

    // A disk that refuses the file part-way, at the flush or at the rename leaves the file written
    // before byte for byte, and the error says why.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Keeps the good file's bytes, with which each failed export below is compared.
    const QByteArray whole = written.readAll();
    written.close();
    for (const ReplacingFile::Fault::Step step :
         {ReplacingFile::Fault::Step::Write, ReplacingFile::Fault::Step::Close, ReplacingFile::Fault::Step::Replace}) {
        SCOPED_TRACE(int(step));
        // The fault lasts as long as this object, so it must be a named variable: an unnamed one
        // would end at once and the export would succeed. The name pattern limits it to the file
        // under test.
        const ReplacingFile::ScopedWriteFault fault({step, 1000, ENOSPC, QStringLiteral("Tube*.fbx"), 0});
        EXPECT_FALSE(exporter->Export(*scene));
        // The end of the message is the system's text for ENOSPC, so the cause is carried from the
        // failed step up to the exporter's status.
        EXPECT_TRUE(exporter->GetStatus().error.endsWith(QStringLiteral(": No space left on device")))
            << qPrintable(exporter->GetStatus().error);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), whole);
        written.close();
    }
    // Hidden files are listed too, so a leftover temporary file would show even under a name that
    // begins with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});

    // This reads the file that has outlived three failed exports.
    const std::unique_ptr<FbxScene> again = Import(path);
    const FbxNode* original = Find(*scene, QStringLiteral("Tube"));
    ASSERT_NE(original, nullptr);
    const FbxMesh* before = original->GetMesh();
    FbxNode* tube = Find(*again, QStringLiteral("Tube"));
    ASSERT_NE(tube, nullptr);
    const FbxMesh* after = tube->GetMesh();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetControlPointsCount(), before->GetControlPointsCount());
    EXPECT_EQ(after->GetPolygonCount(), before->GetPolygonCount());
    ASSERT_NE(after->GetSkin(0), nullptr);
    EXPECT_EQ(after->GetSkin(0)->GetClusterCount(), 3);
    for (const char* name : {"Bone1", "Bone2", "Bone3"}) {
        SCOPED_TRACE(name);
        const FbxNode* bone = Find(*again, QString::fromLatin1(name));
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->GetNodeAttribute()->GetAttributeType(), FbxNodeAttribute::eSkeleton);
        const FbxVector4 at = bone->EvaluateGlobalTransform().GetT();
        const FbxVector4 was = Find(*scene, QString::fromLatin1(name))->EvaluateGlobalTransform().GetT();
        // The positions have been through a write and a second read, so the tolerance is wider
        // than that of ExpectPoint.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(at[k], was[k], 1e-4);
    }
}

// Blend shapes come from the file's records: the channel's target in the layer's control points,
// its full weight, and its weight curve on the take (percent, at the file's key times).
TEST(FbxLayer, BlendShapesAndTheirCurvesAreReadFromTheRecords)
{
    const std::unique_ptr<FbxScene> scene = Import(QStringLiteral("tests/fixtures/blender/face-blend-shape.fbx"));
    const FbxNode* face = Find(*scene, QStringLiteral("Face"));
    ASSERT_NE(face, nullptr);
    const FbxMesh* mesh = face->GetMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetDeformerCount(FbxMesh::eBlendShape), 1);
    EXPECT_EQ(mesh->GetShapeCount(), 1);
    const FbxBlendShapeChannel* channel = mesh->GetBlendShape(0)->GetBlendShapeChannel(0);
    ASSERT_NE(channel, nullptr);
    ASSERT_EQ(channel->GetTargetShapeCount(), 1);
    EXPECT_NEAR(channel->GetTargetShapeFullWeights()[0], 100.0, 1e-9);
    const FbxShape* target = channel->GetTargetShape(0);
    // A target has a position for every control point of the mesh, which the loop below needs
    // because it uses one index for both arrays.
    ASSERT_EQ(target->GetControlPointsCount(), mesh->GetControlPointsCount());
    // Blender writes its metres as the file's numbers: the target lies 0.1 above every point along Z.
    for (int i = 0; i < mesh->GetControlPointsCount(); ++i) {
        const FbxVector4 lifted = target->GetControlPoints()[i] - mesh->GetControlPoints()[i];
        ExpectPoint(lifted, 0.0, 0.0, 0.1);
    }
    ASSERT_GE(scene->GetAnimStackCount(), 1);
    const FbxAnimLayer* layer = scene->GetAnimStack(0)->GetMember(0);
    // The arguments are the blend shape, the channel within it and the layer whose curve is
    // wanted.
    const FbxAnimCurve* curve = mesh->GetShapeChannel(0, 0, layer);
    ASSERT_NE(curve, nullptr);
    // At least three keys must exist before the first and the last are read; the weight goes from
    // 0 at the start to 100 percent at 1 s.
    ASSERT_GE(curve->KeyGetCount(), 3);
    EXPECT_NEAR(curve->KeyGetTime(0).GetSecondDouble(), 0.0, 1e-9);
    EXPECT_NEAR(curve->KeyGetTime(curve->KeyGetCount() - 1).GetSecondDouble(), 1.0, 1e-6);
    EXPECT_NEAR(curve->KeyGetValue(0), 0.0f, 1e-4f);
    EXPECT_NEAR(curve->KeyGetValue(curve->KeyGetCount() - 1), 100.0f, 1e-3f);
    // A channel that does not exist and a missing layer both give null, so callers can ask without
    // checking first.
    EXPECT_EQ(mesh->GetShapeChannel(0, 1, layer), nullptr);
    EXPECT_EQ(mesh->GetShapeChannel(0, 0, nullptr), nullptr);
    ASSERT_NE(scene->GetTakeInfo(scene->GetAnimStack(0)->GetName()), nullptr);
}

// The skin's blending, each cluster's link mode, parent matrix and associate model come from the
// file's records; a file that gives none of them keeps a linear skin of normalising clusters.
TEST(FbxLayer, SkinsTakeTheirModesAndMatricesFromTheRecords)
{
    // This fixture is the text form, so records can be added by replacing strings.
    QFile source(QStringLiteral("tests/fixtures/interchange/tube-three-bones.fbx"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray plain = source.readAll();
    const QByteArray firstCluster = "Deformer: 1000007, \"SubDeformer::\", \"Cluster\" {";
    // The three texts to be replaced are checked first, because a replacement without a match
    // changes nothing and gives no sign of it.
    ASSERT_TRUE(plain.contains(firstCluster));
    ASSERT_TRUE(plain.contains("SkinningType: \"Linear\""));
    ASSERT_TRUE(plain.contains("C: \"OO\", 1000003, 1000007"));
    QByteArray given = plain;
    // The new records go right after the cluster's opening brace. In the 16 numbers the
    // translation is the 13th to the 15th, so the parent matrix lies 2 along Z and the associate's
    // 3 along X.
    given.replace(firstCluster, firstCluster + "\n\t\tMode: \"Additive\"\n\t\tTransformParent: *16 {\n\t\t\ta: "
                                               "1,0,0,0,0,1,0,0,0,0,1,0,0,0,2,1\n\t\t}\n\t\tTransformAssociateModel: "
                                               "*16 {\n\t\t\ta: 1,0,0,0,0,1,0,0,0,0,1,0,3,0,0,1\n\t\t}");
    // The associate model is a connection between two objects, not a field of the cluster: 1000011
    // is attached to cluster 1000007 under that property name, and the expected node is Rig.
    given.replace("C: \"OO\", 1000003, 1000007",
                  "C: \"OO\", 1000003, 1000007\n\tC: \"OP\", 1000011, 1000007, \"AssociateModel\"");
    given.replace("SkinningType: \"Linear\"", "SkinningType: \"DualQuaternion\"");
    QTemporaryDir dir;
    const struct
    {
        const char* what;
        QByteArray text;
        FbxSkin::EType type;
        FbxCluster::ELinkMode mode;
        double parentZ;
        const char* associate;
        double associateX;
    } cases[] = {
        {"as written", plain, FbxSkin::eLinear, FbxCluster::eNormalize, 0.0, nullptr, 0.0},
        {"given", given, FbxSkin::eDualQuaternion, FbxCluster::eAdditive, 2.0, "Rig", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("tube.fbx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        const std::unique_ptr<FbxScene> scene = Import(path);
        const FbxNode* tube = Find(*scene, QStringLiteral("Tube"));
        ASSERT_NE(tube, nullptr);
        ASSERT_EQ(tube->GetMesh()->GetDeformerCount(FbxMesh::eSkin), 1);
        const FbxSkin* skin = tube->GetMesh()->GetSkin(0);
        EXPECT_EQ(skin->GetSkinningType(), c.type);
        ASSERT_EQ(skin->GetClusterCount(), 3);
        for (int k = 0; k < 3; ++k) {
            const FbxCluster* cluster = skin->GetCluster(k);
            ASSERT_NE(cluster->GetLink(), nullptr);
            // Only the cluster of Bone1 was patched. The other two must keep the normalising mode,
            // zero translations and no associate, even in the patched file.
            const bool first = cluster->GetLink()->GetName() == QStringLiteral("Bone1");
            SCOPED_TRACE(cluster->GetLink()->GetName().toStdString());
            EXPECT_EQ(cluster->GetLinkMode(), first ? c.mode : FbxCluster::eNormalize);
            FbxAMatrix parent;
            cluster->GetTransformParentMatrix(parent);
            ExpectPoint(parent.GetT(), 0.0, 0.0, first ? c.parentZ : 0.0);
            const FbxNode* associate = cluster->GetAssociateModel();
            // A missing associate is turned into an empty name, so that one comparison covers both
            // cases.
            EXPECT_EQ(associate != nullptr ? associate->GetName() : QString(),
                      first && c.associate != nullptr ? QString::fromLatin1(c.associate) : QString());
            FbxAMatrix associateAtBinding;
            cluster->GetTransformAssociateModelMatrix(associateAtBinding);
            ExpectPoint(associateAtBinding.GetT(), first ? c.associateX : 0.0, 0.0, 0.0);
        }
    }
}

// A skin's clusters come in the order of the file, not by their joints' names: Blender writes those
// of its rigged body bone after bone up the chain.
TEST(FbxLayer, ASkinsClustersComeInTheFilesOrder)
{
    const std::unique_ptr<FbxScene> scene = Import(QStringLiteral("tests/fixtures/blender/body-rigged.fbx"));
    std::vector<QString> links;
    for (const FbxNode* node : scene->Nodes())
        if (node->GetMesh() != nullptr && node->GetMesh()->GetDeformerCount(FbxMesh::eSkin) == 1)
            for (int k = 0; k < node->GetMesh()->GetSkin(0)->GetClusterCount(); ++k)
                links.push_back(node->GetMesh()->GetSkin(0)->GetCluster(k)->GetLink()->GetName());
    // Sorted by name the list would begin with Head, so this order can't come from sorting.
    EXPECT_EQ(links, (std::vector<QString>{QStringLiteral("Hips"), QStringLiteral("Spine"), QStringLiteral("Head")}));
}

// A material whose diffuse colour takes a layered texture of two pictures (the FBX form in which
// a program stacks pictures on one channel): both pictures come to the material's diffuse colour,
// in the order of their layers, each under its own file name beside the file.
TEST(FbxLayer, ALayeredTexturesPicturesComeToTheirChannel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("layered.fbx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(VeliraTest::kLayeredTextureFbx);
    file.close();
    const std::unique_ptr<FbxScene> scene = Import(path);
    FbxNode* plane = Find(*scene, QStringLiteral("Plane"));
    ASSERT_NE(plane, nullptr);
    ASSERT_EQ(plane->materials.size(), 1u);
    const FbxSurfacePhong& material = *plane->materials[0];
    std::vector<QString> diffuse;
    // The textures are a list of pairs in which a property may occur more than once. Reading it in
    // sequence keeps the order of the layers, so red must come before green.
    for (const auto& [property, texture] : material.textures)
        if (property == FbxSurfacePhong::eDiffuse)
            diffuse.push_back(QFileInfo(texture->sourcePath).fileName());
    EXPECT_EQ(diffuse, (std::vector<QString>{QStringLiteral("red.png"), QStringLiteral("green.png")}));
}
