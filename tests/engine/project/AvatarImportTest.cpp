#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include "../pattern/PatternTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Velira;

namespace AvatarImportTestDetail {

const char* const kSquareObj = "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                               "f 1/1 2/2 3/3 4/4\n";
const char* const kTriangleStl = "solid part\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\n"
                                 "vertex 0 10 0\nendloop\nendfacet\nendsolid part\n";

using Kind = Library::CurrentFile;

class AvatarImport : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    bool Import(const QString& path, bool add, const QString& avatarId = QString())
    {
        return scene.ImportAvatar(path, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, add, avatarId,
                                  false, true);
    }

    static std::vector<AvatarRoot*> Roots() { return SceneGraphTest::AvatarRoots(); }

    static QStringList RootNames()
    {
        QStringList names;
        for (const AvatarRoot* root : Roots())
            names.append(root->name);
        return names;
    }

    std::vector<QString> ShownTexts() const
    {
        std::vector<QString> texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        return texts;
    }

    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace AvatarImportTestDetail

using namespace AvatarImportTestDetail;

// An OBJ body becomes a finished avatar: named after the file, its options and properties stored,
// one rigid skin over the shape's own vertices as its main body, hung under a new avatar node.
TEST_F(AvatarImport, ObjBodyBecomesTheCurrentAvatar)
{
    const QString path = Write("Model_01.obj", kSquareObj);
    ASSERT_TRUE(scene.ImportAvatar(path, 2.0f, false, 2, 1, 0, true, false, true, 3.0f, 0.8f, 0.05f, false, QString(),
                                   true, false));
    EXPECT_TRUE(boxes.shown.empty());

    Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode();
    ASSERT_NE(avatarNode, nullptr);
    EXPECT_EQ(avatarNode->name, QString("Avatar"));
    EXPECT_EQ(avatarNode->parent, scene.rootNode.get());
    ASSERT_EQ(Roots().size(), 1u);
    AvatarRoot* root = Roots()[0];
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot(), root);
    EXPECT_EQ(root->name, QString("Model_01"));
    EXPECT_EQ(root->avatarId, QString("NULL"));
    EXPECT_TRUE(root->exportObj);
    EXPECT_FALSE(root->useOldPose);
    EXPECT_EQ(root->modelPath, path);
    EXPECT_EQ(Library::GetCurrentFile(Kind::AvatarModelMesh).path, path);
    EXPECT_EQ(root->rootJointId, static_cast<qint32>(root->id));
    EXPECT_EQ(root->loadedRootId, static_cast<qint32>(root->id));
    EXPECT_NE(root->restSkeleton, nullptr);
    EXPECT_EQ(root->GetScale(), 2.0f);
    EXPECT_FALSE(root->IsAutoScale());
    EXPECT_EQ((std::array{root->GetXAxis(), root->GetYAxis(), root->GetZAxis()}), (std::array{2, 1, 0}));
    EXPECT_EQ((std::array{root->IsInvertX(), root->IsInvertY(), root->IsInvertZ()}), (std::array{true, false, true}));
    EXPECT_FLOAT_EQ(root->GetSkinOffset(), 3.0f);
    EXPECT_FLOAT_EQ(root->GetStaticFriction(), 0.8f);
    EXPECT_FLOAT_EQ(root->GetKineticFriction(), 0.05f);

    SkinController* skin = root->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    std::vector<MatShape*> shapes;
    root->CollectOwnMatShapes(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->name, QString("Obj_Avatar_Shape"));
    const std::vector<MatShape*>& listed = Library::MaterialShapes();
    EXPECT_NE(std::find(listed.begin(), listed.end(), shapes[0]), listed.end());
    EXPECT_EQ(skin->renderShape, shapes[0]->shape);
    EXPECT_EQ(skin->jointCount, 1u);
    EXPECT_EQ(skin->vertexCount, shapes[0]->shape->GetVertexCount());
    EXPECT_EQ(skin->triangleCount, 2u);
    // Axes swapped, X and Z inverted, doubled: the file's (100, 200, 0) lands at (0, 400, -200).
    EXPECT_FLOAT_EQ(skin->boundsMin.z, -200.0f);
    EXPECT_FLOAT_EQ(skin->boundsMax.y, 400.0f);
}

// The materials of the body's library reach its material meshes, one library material per record
// that a mesh names, with the colours and opacity the file gives; a mesh naming no record keeps a
// default material.
TEST_F(AvatarImport, ObjBodyTakesTheMaterialsOfItsLibrary)
{
    Write("body.mtl", "newmtl skin\nKd 0.8 0.6 0.5\nd 0.75\nnewmtl hair\nKd 0.1 0.1 0.1\n");
    const QString path = Write("Body.obj", "mtllib body.mtl\nv 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\n"
                                           "usemtl skin\nf 1 2 3\nusemtl none\nf 1 3 4\nusemtl skin\nf 1 2 4\n");
    ASSERT_TRUE(Import(path, false));
    EXPECT_TRUE(boxes.shown.empty());
    std::vector<MatShape*> shapes;
    Roots().at(0)->CollectOwnMatShapes(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0]->matMeshes.size(), 3u);
    Material* first = shapes[0]->matMeshes[0]->GetMaterial();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, QStringLiteral("skin"));
    EXPECT_EQ(first->m_DiffuseFront, (Material::Rgba{0.8f, 0.6f, 0.5f, 0.75f}));
    EXPECT_EQ(shapes[0]->matMeshes[2]->GetMaterial(), first);
    ASSERT_NE(shapes[0]->matMeshes[1]->GetMaterial(), nullptr);
    EXPECT_NE(shapes[0]->matMeshes[1]->GetMaterial()->name, QStringLiteral("skin"));
    const std::vector<Material*>& materials = Library::Materials();
    EXPECT_NE(std::find(materials.begin(), materials.end(), first), materials.end());
    EXPECT_EQ(std::count_if(materials.begin(), materials.end(),
                            [](const Material* m) { return m->name == QStringLiteral("skin"); }),
              1);
}

// Texture seams split positions: the shape has more vertices than the file has positions. The
// skin update after the import, and one after a second avatar is added, must place every vertex
// at the position it was made from.
TEST_F(AvatarImport, ObjBodyWithTextureSeamsFollowsItsSkin)
{
    const QString path = Write("Seams.obj", "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\n"
                                            "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 0.5\nvt 0.5 1\nvt 0 1\n"
                                            "f 1/1 2/2 3/3\nf 1/4 3/5 4/6\n");
    ASSERT_TRUE(Import(path, false));
    ASSERT_TRUE(Import(Write("Second.obj", kSquareObj), true));
    ASSERT_EQ(Roots().size(), 2u);
    SkinController* skin = Roots()[0]->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    Shape* shape = skin->renderShape;
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetVertexCount(), 6u);
    skin->UpdateSkinning(true);

    const float corners[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}};
    const unsigned int faces[6] = {0, 1, 2, 0, 2, 3};
    const float* positions = shape->GetPositionData();
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(shape->meshes.size(), 1u);
    const IndexedMesh* mesh = shape->meshes[0];
    ASSERT_EQ(mesh->indexCount, 6u);
    for (unsigned int k = 0; k < 6; ++k) {
        const float* at = positions + 3 * mesh->positionIndices[k];
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(at[axis], corners[faces[k]][axis]) << "corner " << k << " axis " << axis;
    }
}

// Files an independent program wrote (tests/fixtures/blender, see its README), in metres: the
// counts and the box in millimetres are the file's, and the skin carries every vertex.
TEST_F(AvatarImport, FilesOfAnotherProgramImportWhole)
{
    const struct
    {
        const char* file;
        unsigned int vertices;
        unsigned int triangles;
        vec3 least;
        vec3 most;
    } cases[] = {
        // Positions split along the texture seam: 43 vertices of 26 positions.
        {"sphere-uv-seams.obj", 43, 48, {-100, -100, -100}, {100, 100, 100}},
        // The two facets share their diagonal: welded, four vertices.
        {"plane.stl", 4, 2, {-100, -100, 0}, {100, 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.shown.clear();
        ASSERT_TRUE(scene.ImportAvatar(QStringLiteral("tests/fixtures/blender/") + c.file, 1000.0f, false, 0, 1, 2,
                                       false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), false, true));
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(Roots().size(), 1u);
        SkinController* skin = Roots()[0]->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        Shape* shape = skin->renderShape;
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetVertexCount(), c.vertices);
        EXPECT_EQ(skin->vertexCount, c.vertices);
        EXPECT_EQ(skin->triangleCount, c.triangles);
        // The body stands on the ground: its lowest point is lifted to 0.
        const vec3 lift(0.0f, -c.least.y, 0.0f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(skin->boundsMin[axis], c.least[axis] + lift[axis], 1e-3f) << axis;
            EXPECT_NEAR(skin->boundsMax[axis], c.most[axis] + lift[axis], 1e-3f) << axis;
        }
        // Moved by its joint, every vertex of the drawn shape follows.
        Transformer3D* joint = skin->GetJoint(0);
        ASSERT_NE(joint, nullptr);
        joint->SetLocalTransform(joint->local * Matrix4::Translation({0.0f, 10.0f, 0.0f}));
        skin->UpdateSkinning(true);
        const float* positions = shape->GetPositionData();
        ASSERT_NE(positions, nullptr);
        for (unsigned int v = 0; v < c.vertices; ++v) {
            EXPECT_NEAR(positions[3 * v + 1], skin->restPositions[v].y + lift.y + 10.0f, 1e-3f) << v;
            EXPECT_NEAR(positions[3 * v], skin->restPositions[v].x, 1e-3f) << v;
        }
    }
}

// The box of every mesh of the avatar where the avatar's skins put it, by material shape name.
std::map<QString, std::pair<vec3, vec3>> MeshBoxes(AvatarRoot& root)
{
    std::map<QString, std::pair<vec3, vec3>> boxes;
    std::vector<MatShape*> shapes;
    root.CollectOwnMatShapes(shapes);
    for (MatShape* shape : shapes) {
        auto* skin = shape->shape != nullptr ? dynamic_cast<SkinController*>(shape->shape->owner) : nullptr;
        if (skin == nullptr)
            continue;
        skin->UpdateSkinning(true);
        boxes[shape->name] = {skin->boundsMin, skin->boundsMax};
    }
    return boxes;
}

// Scenes and rigged bodies an independent program wrote (tests/fixtures/blender, see its README),
// whose every mesh stands where the file puts it: in the file's unit with auto-scale, and in the
// unit chosen without it: Blender writes its FBX numbers in the unit the file names (centimetres,
// or metres), which the default millimetres take as millimetres; a COLLADA file comes in at the
// size its unit gives, times the unit chosen (millimetres keeping it). The skinned meshes and the
// others keep their places towards each other.
TEST_F(AvatarImport, ScenesOfAnotherProgramStandWhereTheFileSays)
{
    using Boxes = std::map<QString, std::pair<vec3, vec3>>;
    // In millimetres, Y up: the file's X stays, its Z goes up, its Y points away.
    const Boxes objects = {
        {"Leg_Shape", {{900, 0, -100}, {1100, 600, 100}}},
        {"Box_Shape", {{-1200, 0, -200}, {-800, 400, 200}}},
        {"Crate_Shape", {{-250, 0, -3250}, {250, 500, -2750}}},
    };
    const Boxes body = {{"Body_Shape", {{-250, 0, -250}, {250, 1800, 250}}}};
    const struct
    {
        const char* file;
        float scale;
        bool autoScale;
        const Boxes& boxes;
        float size; // of the boxes
    } cases[] = {
        {"scene.fbx", 1.0f, false, objects, 0.1f},          {"scene.fbx", 1.0f, true, objects, 1.f},
        {"scene.fbx", 10.0f, false, objects, 1.f},          {"scene.fbx", 1000.0f, false, objects, 100.f},
        {"scene-metres.fbx", 1.0f, false, objects, 0.001f}, {"scene-metres.fbx", 10.0f, true, objects, 1.f},
        {"scene.dae", 1.0f, false, objects, 1.f},           {"scene.dae", 10.0f, false, objects, 10.f},
        {"body-rigged.fbx", 1.0f, false, body, 0.1f},       {"body-rigged.fbx", 1.0f, true, body, 1.f},
        {"body-rigged.dae", 1.0f, false, body, 1.f},        {"body-rigged.dae", 10.0f, false, body, 10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " scale " << c.scale << " auto " << c.autoScale);
        boxes.shown.clear();
        const QString path = QStringLiteral("tests/fixtures/blender/") + c.file;
        const bool imported = path.endsWith(QLatin1String(".fbx"))
                                  ? scene.ImportFbxAvatar(path, c.scale, c.autoScale, false, false, true, true)
                                  : scene.ImportAvatar(path, c.scale, c.autoScale, 0, 1, 2, false, false, false, 3.0f,
                                                       0.8f, 0.05f, false, QString(), false, true);
        ASSERT_TRUE(imported);
        // The body's material has a picture, which needs the 3D window's context to become a
        // texture: without one the image library says so, and the body comes in all the same.
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.request.text, QStringLiteral("Failed to create OpenGL texture."));
        EXPECT_TRUE(boxes.shown.empty() || QString::fromLatin1(c.file).startsWith(QLatin1String("body-rigged")));
        ASSERT_EQ(Roots().size(), 1u);
        const Boxes found = MeshBoxes(*Roots()[0]);
        ASSERT_EQ(found.size(), c.boxes.size());
        for (const auto& [name, box] : c.boxes) {
            SCOPED_TRACE(qPrintable(name));
            ASSERT_EQ(found.count(name), 1u);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(found.at(name).first[axis], c.size * box.first[axis], 0.5f * c.size) << axis;
                EXPECT_NEAR(found.at(name).second[axis], c.size * box.second[axis], 0.5f * c.size) << axis;
            }
        }
    }
}

// The suffix decides the reader whatever its case, and a file that cannot be read is told in one
// box: that the avatar did not load, then the reader's reason. In replace mode every file is read
// before the avatars go, so one that cannot be read leaves the avatar there was.
TEST_F(AvatarImport, SuffixChoosesTheReaderAndAFailedMeshKeepsTheAvatar)
{
    const QString firstPath = Write("first.obj", kSquareObj);
    const QString zipMember = Write("inner.obj", kSquareObj);
    const QString zipPath = dir.filePath("Packed.ZIP");
    ASSERT_TRUE(ZipFiles(zipPath, {zipMember}));
    const QString notesPath = dir.filePath("notes.zip");
    ASSERT_TRUE(ZipFiles(notesPath, {Write("notes.txt", "not a model\n")}));
    const struct
    {
        QString path;
        QString shapeName;             // empty: the import fails
        std::vector<QString> messages; // the beginning of each message shown
    } cases[] = {
        {Write("Capitals.OBJ", kSquareObj), "Obj_Avatar_Shape", {}},
        {zipPath, "Obj_Avatar_Shape", {}},
        {Write("Part.Stl", kTriangleStl), "Stl_Avatar_Shape", {}},
        {Write("model.ply", kSquareObj), "", {"Failed to Load Avatar."}},
        {Write("damaged.obj", "v 0 0 0\nv 1 0 0\n"),
         "",
         {"Failed to Load Avatar.\nNo Object data found. Please check the OBJ file."}},
        {Write("edges.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\nf 2 3\n"),
         "",
         {"Failed to Load Avatar.\nIts faces make no triangle."}},
        {notesPath,
         "",
         {"Failed to Load Avatar.\nFailed to load the OBJ file. It cannot be opened, or the archive holds no OBJ "
          "file."}},
        {Write("damaged.stl", "solid x\nfacet\nendsolid x\n"),
         "",
         {"Failed to Load Avatar.\nFailed to load. Corrupted file."}},
        // Empty: nothing to load, which is no binary file.
        {Write("empty.stl", ""), "", {"Failed to Load Avatar.\nFailed to load. Corrupted file."}},
        {dir.filePath("missing.avt"), "", {"Failed to load. Invalid file path."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        ASSERT_TRUE(Import(firstPath, false));
        boxes.shown.clear();
        const bool imported = Import(c.path, false);
        EXPECT_EQ(imported, !c.shapeName.isEmpty());
        EXPECT_EQ(ShownTexts(), c.messages);
        // The user's file, refused in words: no box that offers a report.
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.request.boxType, MessageBoxType::Information);
        if (c.shapeName.isEmpty()) {
            ASSERT_EQ(Roots().size(), 1u);
            EXPECT_EQ(Roots()[0]->name, QStringLiteral("first"));
            continue;
        }
        ASSERT_EQ(Roots().size(), 1u);
        std::vector<MatShape*> shapes;
        Roots()[0]->CollectOwnMatShapes(shapes);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->name, c.shapeName);
    }
}

// An OBJ file whose last line has no line end may be cut short: the user is asked whether to take
// what it holds. Declined, the avatar there was stays and nothing more is said; taken, the file's
// body replaces it.
TEST_F(AvatarImport, AnObjFileThatMayBeCutShortReplacesTheAvatarOnlyWhenTheUserSaysSo)
{
    const QString cut = Write("cut.obj", QByteArray(kSquareObj).chopped(1));
    for (const int answer : {MessageBoxResult::No, MessageBoxResult::Yes}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(Import(Write("first.obj", kSquareObj), false));
        boxes.shown.clear();
        boxes.answer = answer;
        EXPECT_EQ(Import(cut, false), answer == MessageBoxResult::Yes);
        ASSERT_EQ(boxes.shown.size(), 1u) << "the question alone";
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_EQ(boxes.shown[0].request.text,
                  "The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.\n"
                  "Import what it holds?");
        EXPECT_EQ(RootNames(), QStringList{answer == MessageBoxResult::Yes ? "cut" : "first"});
    }
    boxes.answer = MessageBoxResult::Ok;
}

// Add mode keeps the avatars and clears the avatar-side file records (the garment and measure
// records stay); a failed add keeps them too; replace mode leaves exactly one.
TEST_F(AvatarImport, AddModeKeepsAvatarsAndClearsTheirFileRecords)
{
    const QString first = Write("first.obj", kSquareObj);
    const QString second = Write("second.stl", kTriangleStl);
    ASSERT_TRUE(Import(first, false, "ID-1"));
    for (const Kind kind : {Kind::Pose, Kind::HairAccessory, Kind::AvatarSize, Kind::Garment, Kind::Measures})
        Library::GetCurrentFile(kind).SetFile(first);

    ASSERT_TRUE(Import(second, true));
    EXPECT_EQ(RootNames(), (QStringList{"first", "second"}));
    EXPECT_EQ(Roots()[0]->avatarId, QString("ID-1"));
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot(), Roots()[1]);
    for (const Kind kind : {Kind::Pose, Kind::HairAccessory, Kind::AvatarSize})
        EXPECT_EQ(Library::GetCurrentFile(kind).path, QString("NULL"));
    EXPECT_EQ(Library::GetCurrentFile(Kind::Garment).path, first);
    EXPECT_EQ(Library::GetCurrentFile(Kind::Measures).path, first);
    EXPECT_EQ(Library::GetCurrentFile(Kind::AvatarModelMesh).path, second);

    EXPECT_FALSE(Import(dir.filePath("absent.obj"), true));
    EXPECT_EQ(RootNames(), (QStringList{"first", "second"}));

    ASSERT_TRUE(Import(first, false));
    EXPECT_EQ(RootNames(), QStringList{"first"});
    for (const Kind kind : {Kind::Garment, Kind::Measures})
        Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
}

// A main window that is asked to close every avatar and closes none.
class WindowClosingNoAvatar : public MainFrameBase
{
public:
    void CloseAllAvatars() override { ++asked; }
    int asked = 0;
};

// An import that replaces the avatars replaces them also under a window that does not close them:
// one avatar after each, of whatever kind.
TEST_F(AvatarImport, ReplacingImportsLeaveOneAvatarWhateverTheWindowCloses)
{
    WindowClosingNoAvatar window;
    const ScopedService<MainFrameBase> windowSlot(&window);
    const QString obj = Write("first.obj", kSquareObj);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Import(obj, false));
        EXPECT_EQ(Roots().size(), 1u);
    }
    ASSERT_TRUE(scene.ImportFbxAvatar(QStringLiteral("tests/fixtures/blender/body-rigged.fbx"), 1.0f, false, false,
                                      false, false, false));
    ASSERT_EQ(Roots().size(), 1u);
    EXPECT_EQ(Roots()[0]->name, QStringLiteral("body-rigged"));
    EXPECT_EQ(window.asked, 3);
}

// A binary STL file is refused by the reader alone: one message, of the reader's own kind.
TEST_F(AvatarImport, BinaryStlIsRefusedWithTheReadersMessageOnly)
{
    QByteArray binary(84 + 50, '\0');
    binary[80] = 1;
    EXPECT_FALSE(Import(Write("body.stl", binary), false));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QString("Failed to load. Binary STL not supported - W14004"));
    EXPECT_TRUE(Roots().empty());
}

// A damaged FBX file fails with the loader's message and its reasons and the loader is released;
// the avatars it was to replace stay, since the file is read before they go. A missing file fails
// already when the importer is set up.
TEST_F(AvatarImport, DamagedFbxFailsAndKeepsTheAvatars)
{
    const QString failed = QStringLiteral("Failed to Load Avatar.\n");
    const QString damaged = failed + "Failed to load. Corrupted file: the FBX file is cut short or damaged.";
    const struct
    {
        const char* label;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"binary header only", QByteArray("Kaydara FBX Binary  \0", 21), damaged},
        {"ascii cut short", QByteArray("; FBX 7.4.0 project file\nFBXHeaderExtension:  {\n FBXHeaderVersion: 1003\n"),
         damaged},
        {"empty", QByteArray(), failed + "Failed to load. The file is empty."},
    };
    // One box each, in the user's terms: the reader's parser's words go to the log only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(Import(Write("first.obj", kSquareObj), false));
        boxes.shown.clear();
        EXPECT_FALSE(Import(Write("Body.FBX", c.bytes), true));
        EXPECT_EQ(ShownTexts(), std::vector<QString>{c.text});
        EXPECT_EQ(scene.fbxLoader, nullptr);
        ASSERT_EQ(Roots().size(), 1u);
        EXPECT_EQ(Roots()[0]->name, QStringLiteral("first"));
    }
    boxes.shown.clear();
    EXPECT_FALSE(Import(dir.filePath("Missing.fbx"), true));
    EXPECT_EQ(ShownTexts(), std::vector<QString>{failed + "Failed to load. The file is missing."});
}

// The avatars' display mode and skeleton display are the same after an import, and the new
// avatar is drawn in that mode.
TEST_F(AvatarImport, DisplayModeAndSkeletonSurviveTheImport)
{
    Avatar& avatar = Avatar::Instance();
    ASSERT_TRUE(Import(Write("first.obj", kSquareObj), false));
    avatar.SetDisplayMode(2);
    avatar.SetSkeletonVisible(true);
    ASSERT_TRUE(Import(Write("second.obj", kSquareObj), true));
    EXPECT_EQ(avatar.displayMode, 2);
    EXPECT_TRUE(avatar.GetAvatarNode()->jointMarker);
    std::vector<MatShape*> shapes;
    Roots()[1]->CollectOwnMatShapes(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_FALSE(shapes[0]->textured);
    avatar.SetDisplayMode(1);
    avatar.SetSkeletonVisible(false);
}

// A real body mesh 16.05 units tall: auto-scale reads a model of that size as inches (a body of
// two metres is 78.74 inches), and the skin covers every vertex and face of the drawn shape.
TEST_F(AvatarImport, SharedBodyMeshImportsInTheUnitItsSizeSuggests)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    ASSERT_TRUE(scene.ImportAvatar(path, 1.0f, true, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false, QString(),
                                   false, true));
    ASSERT_EQ(Roots().size(), 1u);
    SkinController* skin = Roots()[0]->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(Roots()[0]->name, QString("female_generic"));
    EXPECT_EQ(skin->vertexCount, skin->renderShape->GetVertexCount());
    EXPECT_GT(skin->triangleCount, 13000u);
    const float height = skin->boundsMax.y - skin->boundsMin.y;
    // The file puts the feet far below the ground; the imported body stands on it.
    EXPECT_NEAR(skin->boundsMin.y, 0.0f, 1e-2f);
    EXPECT_NEAR(height, 16.05f * 25.4f, 0.5f);
}

// The avatars leave with the scene: their skin controllers and shapes leave the library's lists,
// and the avatar object keeps no node of the deleted tree.
TEST(AvatarImportLifetime, AvatarsLeaveWithTheScene)
{
    const auto skinCount = [] {
        const ControllerLibrary& controllers = Library::Controllers();
        return std::count_if(controllers.begin(), controllers.end(), [](Controller* controller) {
            return dynamic_cast<SkinController*>(controller) != nullptr;
        });
    };
    const auto skinsBefore = skinCount();
    const std::size_t shapesBefore = Library::MaterialShapes().size();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("body.obj");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSquareObj);
    file.close();
    {
        VeliraTest::RecordingMessageBoxService boxes;
        SceneGraphTest::WindowlessScene scene;
        for (const bool add : {false, true})
            ASSERT_TRUE(scene.ImportAvatar(path, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, add,
                                           QString(), false, true));
        EXPECT_EQ(skinCount(), skinsBefore + 2);
        EXPECT_EQ(Library::MaterialShapes().size(), shapesBefore + 2);
    }
    EXPECT_EQ(Avatar::Instance().GetAvatarNode(), nullptr);
    EXPECT_EQ(skinCount(), skinsBefore);
    EXPECT_EQ(Library::MaterialShapes().size(), shapesBefore);
}

namespace AvatarImportTestDetail {

// The 2D editor, as far as avatar changes ask it to show the avatars again.
class RefreshCountingEditor : public PatternTest::TestEditorContext
{
public:
    void RefreshAvatarDisplay() override { ++refreshes; }
    int refreshes = 0;
    ScopedService<IPatternEditorContext> slot{this};
};

} // namespace AvatarImportTestDetail

// The 2D editor shows the avatars again after an import, whether it succeeded or not, and after an
// avatar is deleted.
TEST_F(AvatarImport, ImportAndDeletionRefreshTheEditorsAvatarDisplay)
{
    RefreshCountingEditor editor;
    ASSERT_TRUE(Import(Write("body.obj", kSquareObj), false));
    EXPECT_GE(editor.refreshes, 1);

    int before = editor.refreshes;
    EXPECT_FALSE(Import(Write("broken.obj", "not a mesh"), true));
    EXPECT_GT(editor.refreshes, before);

    ASSERT_EQ(Roots().size(), 1u);
    before = editor.refreshes;
    scene.DeleteAvatar(Roots()[0]);
    EXPECT_TRUE(Roots().empty());
    EXPECT_EQ(editor.refreshes, before + 1);
}
