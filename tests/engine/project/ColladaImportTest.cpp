#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"

#include "../scene/VectorExpectations.h"
#include "support/ColladaStrip.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

using namespace Velira;

namespace ColladaImportTestDetail {

class ColladaImport : public ::testing::Test
{
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("Strip_01.DAE"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    bool Import(const QString& path, float scale)
    {
        return scene.ImportAvatar(path, scale, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false, QString(),
                                  false, true);
    }

    static std::vector<AvatarRoot*> Roots() { return SceneGraphTest::AvatarRoots(); }

    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace ColladaImportTestDetail

using namespace ColladaImportTestDetail;

// The strip, written without its unit, comes in at the two millimetres per unit the import gives
// it, with both joints bound: at rest the skin sits where the file puts it, and moving the tip
// joint carries the top row fully, the middle row by half and the bottom row not at all.
TEST_F(ColladaImport, SkinnedStripFollowsItsJointsByTheirWeights)
{
    QByteArray unsaid = VeliraTest::ColladaStrip();
    ASSERT_TRUE(unsaid.contains("<unit name=\"meter\" meter=\"1\"/>"));
    unsaid.replace("<unit name=\"meter\" meter=\"1\"/>", "");
    ASSERT_TRUE(Import(Write(unsaid), 2.0f));
    EXPECT_TRUE(boxes.shown.empty());
    const std::vector<AvatarRoot*> roots = Roots();
    ASSERT_EQ(roots.size(), 1u);
    AvatarRoot* root = roots.front();
    EXPECT_EQ(root->name, QStringLiteral("Strip_01"));
    ASSERT_TRUE(root->FindMainSkinController());
    SkinController* skin = root->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->GetJointCount(), 2u);
    ASSERT_EQ(skin->vertexCount, 6u);
    ASSERT_NE(skin->GetJoint(0), nullptr);
    ASSERT_NE(skin->GetJoint(1), nullptr);
    EXPECT_EQ(skin->GetJoint(0)->name, QStringLiteral("Root"));
    EXPECT_EQ(skin->GetJoint(1)->name, QStringLiteral("Tip"));
    EXPECT_EQ(skin->GetJoint(1)->type, ElementType::Joint);
    EXPECT_EQ(root->rootJointId, static_cast<qint32>(skin->GetJoint(0)->id));

    const std::vector<vec3> rest = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 4, 0}, {2, 4, 0}};
    skin->UpdateSkinning(true);
    for (size_t v = 0; v < rest.size(); ++v) {
        SCOPED_TRACE(v);
        VectorExpectations::ExpectNear(skin->restPositions[v], rest[v], 1e-4f);
        VectorExpectations::ExpectNear(skin->positions[v], rest[v], 1e-4f);
    }

    skin->GetJoint(1)->SetLocalTransform(Matrix4::Translation({10.0f, 2.0f, 0.0f}));
    skin->UpdateSkinning(true);
    const float shift[] = {0.0f, 0.0f, 5.0f, 5.0f, 10.0f, 10.0f};
    for (size_t v = 0; v < rest.size(); ++v) {
        SCOPED_TRACE(v);
        VectorExpectations::ExpectNear(skin->positions[v], rest[v] + vec3(shift[v], 0.0f, 0.0f), 1e-4f);
    }
}

// Other writers store the strip's faces as polygons: a polylist of two quads with their corner
// counts, or one <p> per quad. Both come in as the same four triangles.
TEST_F(ColladaImport, PolylistsAndPolygonsBecomeTriangles)
{
    const QByteArray triangles = "<triangles count=\"4\">\n"
                                 "          <input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>\n"
                                 "          <p>0 1 3 0 3 2 2 3 5 2 5 4</p>\n"
                                 "        </triangles>";
    const QByteArray input = "<input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>"
                             "<input semantic=\"NORMAL\" source=\"#strip-positions\" offset=\"1\"/>";
    const struct
    {
        const char* what;
        QByteArray faces;
    } cases[] = {
        {"polylist", "<polylist count=\"2\">" + input +
                         "<vcount>4 4</vcount><p>0 0 1 0 3 0 2 0 2 0 3 0 5 0 4 0</p>"
                         "</polylist>"},
        {"polygons", "<polygons count=\"2\">" + input + "<p>0 0 1 0 3 0 2 0</p><p>2 0 3 0 5 0 4 0</p></polygons>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray document = VeliraTest::ColladaStrip();
        ASSERT_TRUE(document.contains(triangles));
        document.replace(triangles, c.faces);
        boxes.shown.clear();
        ASSERT_TRUE(Import(Write(document), 1.0f));
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(Roots().size(), 1u);
        SkinController* skin = Roots().front()->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->vertexCount, 6u);
        EXPECT_EQ(skin->triangleCount, 4u);
    }
}

// A document written with Z or X up comes in standing on the program's Y axis, its skin where its
// joints are; the unit of the document gives the size when the import scales by the file. Each
// joint turn, about every axis, carries the skin as it carries the joint.
TEST_F(ColladaImport, UpAxisAndUnitOfTheDocumentAreHonoured)
{
    const struct
    {
        const char* upAxis;
        vec3 up; // the program's direction of the document's +Y (the strip's height)
    } axes[] = {{"Y_UP", {0, 1, 0}}, {"Z_UP", {0, 0, -1}}, {"X_UP", {-1, 0, 0}}};
    for (const auto& axis : axes) {
        SCOPED_TRACE(axis.upAxis);
        QByteArray document = VeliraTest::ColladaStrip();
        document.replace("<up_axis>Y_UP</up_axis>", QByteArray("<up_axis>") + axis.upAxis + "</up_axis>");
        document.replace("meter=\"1\"", "meter=\"0.01\"");
        boxes.shown.clear();
        ASSERT_TRUE(scene.ImportAvatar(Write(document), 1.0f, true, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f,
                                       false, QString(), false, true));
        EXPECT_TRUE(boxes.shown.empty());
        SkinController* skin = Roots().front()->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->vertexCount, 6u);
        Transformer3D* tip = skin->GetJoint(1);
        ASSERT_NE(tip, nullptr);
        // Centimetres: the strip's height of 2 is 20 mm; the tip joint sits at the middle row.
        skin->UpdateSkinning(true);
        VectorExpectations::ExpectNear(skin->restPositions[4], 20.0f * axis.up, 1e-4f);
        VectorExpectations::ExpectNear(tip->world.GetTranslation(), 10.0f * axis.up, 1e-4f);
        VectorExpectations::ExpectNear(skin->restPositions[2], tip->world.GetTranslation(), 1e-4f);
        for (size_t v = 0; v < 6; ++v)
            VectorExpectations::ExpectNear(skin->positions[v], skin->restPositions[v], 1e-4f);

        // A quarter turn of the tip about each of its axes moves the top row, which follows the tip
        // alone, as the turn moves the tip: about the tip's own position.
        const Matrix4 restLocal = tip->local;
        const Matrix4 restWorld = tip->world;
        for (const vec3& about : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)}) {
            SCOPED_TRACE(testing::Message() << "about " << about.x << about.y << about.z);
            Matrix4 turn;
            RotationMatrix4FromAxisAngle(turn, std::numbers::pi_v<float> / 2.0f, about);
            tip->SetLocalTransform(restLocal * turn);
            skin->UpdateSkinning(true);
            const vec3 pivot = tip->world.GetTranslation();
            VectorExpectations::ExpectNear(pivot, 10.0f * axis.up, 1e-4f);
            const Matrix4 moved = tip->world * Matrix4Inverse(restWorld);
            for (const size_t v : {size_t(4), size_t(5)}) {
                VectorExpectations::ExpectNear(skin->positions[v], moved.TransformPoint(skin->restPositions[v]), 1e-3f);
            }
        }
    }
}

// The tube an independent program wrote (tests/fixtures/blender, see its README): Z up, metres,
// three bones. It stands on the program's Y with its rings on its joints, also when the rig that
// carries it was moved 3 m, and its box is the one the same program's FBX of the scene gives.
TEST_F(ColladaImport, TubeOfAnotherProgramStandsOnItsJoints)
{
    const auto import = [this](const char* file) {
        boxes.shown.clear();
        const bool imported = scene.ImportAvatar(QStringLiteral("tests/fixtures/blender/") + file, 1.0f, true, 0, 1, 2,
                                                 false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), false, true);
        EXPECT_TRUE(boxes.shown.empty());
        return imported && !Roots().empty() ? Roots().front()->GetMainSkinController() : nullptr;
    };
    vec3 least;
    vec3 most;
    for (const auto& [file, x] :
         {std::pair{"tube-three-bones.dae", 0.0f}, std::pair{"tube-three-bones-moved.dae", 3000.0f}}) {
        SCOPED_TRACE(file);
        SkinController* skin = import(file);
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->vertexCount, 32u);
        EXPECT_EQ(skin->triangleCount, 48u);
        ASSERT_EQ(skin->GetJointCount(), 3u);
        for (uint32_t j = 0; j < 3; ++j) {
            ASSERT_NE(skin->GetJoint(j), nullptr);
            EXPECT_EQ(skin->GetJoint(j)->name, QStringLiteral("Bone%1").arg(j + 1));
            VectorExpectations::ExpectNear(skin->GetJoint(j)->world.GetTranslation(), {x, 100.0f * j, 0.0f}, 1e-2f);
        }
        // Ring r of eight vertices lies at height 100 r mm, around the joints' line.
        const std::vector<std::vector<std::pair<uint32_t, float>>> ringWeights = {
            {{0, 1.0f}}, {{0, 0.5f}, {1, 0.5f}}, {{1, 0.5f}, {2, 0.5f}}, {{2, 1.0f}}};
        skin->UpdateSkinning(true);
        for (uint32_t v = 0; v < 32; ++v) {
            SCOPED_TRACE(v);
            const vec3& rest = skin->restPositions[v];
            EXPECT_NEAR(rest.y, 100.0f * (v / 8), 1e-2f);
            EXPECT_NEAR(std::hypot(rest.x - x, rest.z), 50.0f, 1e-2f);
            VectorExpectations::ExpectNear(skin->positions[v], rest, 1e-2f);
            const SkinController::JointWeight& weight = skin->vertexWeights[v];
            const auto& expected = ringWeights[v / 8];
            ASSERT_EQ(weight.count, static_cast<int32_t>(expected.size()));
            for (size_t k = 0; k < expected.size(); ++k) {
                EXPECT_EQ(weight.joints[k], expected[k].first);
                EXPECT_NEAR(weight.weights[k], expected[k].second, 1e-5f);
            }
        }
        least = skin->boundsMin;
        most = skin->boundsMax;
        VectorExpectations::ExpectNear(least, {x - 50.0f, 0.0f, -50.0f}, 1e-2f);
        VectorExpectations::ExpectNear(most, {x + 50.0f, 300.0f, 50.0f}, 1e-2f);

        // Bone2 turned a quarter about each axis: the top ring, on Bone3 below it, turns rigidly
        // about Bone2's head; the bottom ring, on Bone1, stays.
        Transformer3D* bone = skin->GetJoint(1);
        const Matrix4 restLocal = bone->local;
        const Matrix4 restWorld = bone->world;
        for (const vec3& about : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)}) {
            SCOPED_TRACE(testing::Message() << "about " << about.x << about.y << about.z);
            Matrix4 turn;
            RotationMatrix4FromAxisAngle(turn, std::numbers::pi_v<float> / 2.0f, about);
            bone->SetLocalTransform(restLocal * turn);
            skin->UpdateSkinning(true);
            const Matrix4 moved = bone->world * Matrix4Inverse(restWorld);
            for (uint32_t v = 0; v < 8; ++v) {
                VectorExpectations::ExpectNear(skin->positions[v], skin->restPositions[v], 1e-2f);
                VectorExpectations::ExpectNear(skin->positions[24 + v],
                                               moved.TransformPoint(skin->restPositions[24 + v]), 1e-2f);
            }
        }
        bone->SetLocalTransform(restLocal);
    }

    // The FBX of the unmoved scene, from the same program.
    SkinController* fbx = import("tube-three-bones.fbx");
    ASSERT_NE(fbx, nullptr);
    fbx->UpdateBounds();
    VectorExpectations::ExpectNear(fbx->boundsMin, {-50.0f, 0.0f, -50.0f}, 1e-1f);
    VectorExpectations::ExpectNear(fbx->boundsMax, {50.0f, 300.0f, 50.0f}, 1e-1f);
}

// Damaged documents and a missing file fail and leave the avatars as they were, each in one box
// that says the avatar did not load and why. One whose broken parts are passed over leaves a tree
// whose skin cannot move it, which the import refuses. Values the DOM reads leniently, and counts
// the primitives do not need, are no damage.
TEST_F(ColladaImport, DamagedFilesFailWithoutLeavingAnAvatar)
{
    const QByteArray good = VeliraTest::ColladaStrip();
    const QStringList unreadable = {QStringLiteral("Failed to Load Avatar.\nFailed to load the COLLADA file.\nIts XML "
                                                   "is cut short or not well formed: the file is damaged.")};
    const QStringList noSkin = {QStringLiteral(
        "Failed to Load Avatar - No Body Skin Controller.\nThe file holds no body that a skeleton moves.")};
    const QStringList corrupted = {QStringLiteral("Failed to Load Avatar.\nFailed to load. Corrupted file.")};
    const QStringList noTriangle = {QStringLiteral("Failed to Load Avatar.\nIts faces make no triangle.")};
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        QStringList shown; // empty: the import succeeds
    };
    const Case cases[] = {
        {"cut short", "</library_controllers>", "", unreadable},
        // The strip's one triangle list gives no mesh: no body is left for the skin.
        {"triangle index past the positions", "2 5 4</p>", "2 5 6</p>", noSkin},
        {"a coordinate beyond single precision", "0 2 0 1 2 0</float_array>", "0 2 0 1e39 2 0</float_array>",
         corrupted},
        {"accessor longer than its array", "count=\"6\" stride=\"3\"", "count=\"7\" stride=\"3\"", noSkin},
        // An index past the joints is taken as the last joint.
        {"joint index past the joints", "1 0 1 0</v>", "1 0 2 0</v>", {}},
        {"weight index past the weights", "1 0 1 0</v>", "1 0 1 2</v>", noSkin},
        {"influence counts beyond the pairs", "<vcount>1 1 2 2 1 1</vcount>", "<vcount>1 1 2 2 1 9</vcount>", noSkin},
        {"pairs left over", "<vcount>1 1 2 2 1 1</vcount>", "<vcount>1 1 2 2 1 0</vcount>", noSkin},
        {"weights for another vertex count", "<vertex_weights count=\"6\">", "<vertex_weights count=\"5\">", noSkin},
        // The bind matrices are counted by their array, which still holds two.
        {"an accessor of fewer bind matrices than joints",
         "count=\"2\" stride=\"16\"",
         "count=\"1\" stride=\"16\"",
         {}},
        {"fewer bind matrices than joints", "count=\"32\">", "count=\"16\">", noSkin},
        {"reference to another file", "url=\"#strip-skin\"", "url=\"other.dae#strip-skin\"", noSkin},
        {"skin of an unknown geometry", "<skin source=\"#strip\">", "<skin source=\"#nowhere\">", noSkin},
        {"more triangles counted than given", "<triangles count=\"4\">", "<triangles count=\"5\">", {}},
        // One input at offset 5 makes every corner six indices long: the twelve indices hold two
        // corners, no whole triangle.
        {"triangles whose input stands past their indices", "#strip-vertices\" offset=\"0\"",
         "#strip-vertices\" offset=\"5\"", noTriangle},
        {"a word in a number list", "0 2 0 1 2 0</float_array>", "0 2 0 1 2 x</float_array>", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        QByteArray damaged = good;
        ASSERT_TRUE(damaged.contains(each.from));
        damaged.replace(each.from, each.to);
        boxes.shown.clear();
        // The avatars there were stay when the file fails: it is read before they go.
        const std::vector<AvatarRoot*> before = Roots();
        EXPECT_EQ(Import(Write(damaged), 1.0f), each.shown.isEmpty());
        if (each.shown.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            ASSERT_EQ(Roots().size(), 1u);
            continue;
        }
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown.append(box.request.text);
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(Roots(), before);
    }
    boxes.shown.clear();
    EXPECT_FALSE(Import(dir.filePath(QStringLiteral("missing.dae")), 1.0f));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Failed to Load Avatar.\nFailed to load the COLLADA file.\nThe file is empty or cannot be read.");
}

// A node matrix that flattens a mesh to nothing leaves its rigid skin no inverse to bind by, and one
// that stretches it past the coordinate bound gives lengths no solver takes: either file is refused
// as damaged before the avatars go. The file as Blender wrote it comes in.
TEST_F(ColladaImport, ANodeThatFlattensOrStretchesItsMeshBeyondTheSceneIsRefused)
{
    QFile fixture(QStringLiteral("tests/fixtures/blender/box-moving.dae"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray good = fixture.readAll();
    const QByteArray still = "<matrix sid=\"transform\">1 0 0 0 0 1 0 1 0 0 1 0 0 0 0 1</matrix>";
    ASSERT_TRUE(good.contains(still));
    ASSERT_TRUE(Import(Write(good), 1.0f));
    EXPECT_TRUE(boxes.shown.empty());
    const std::vector<AvatarRoot*> before = Roots();
    ASSERT_EQ(before.size(), 1u);
    for (const char* matrix : {"1 0 0 0 0 0 0 1 0 0 1 0 0 0 0 1", "1 0 0 0 0 1e9 0 1 0 0 1 0 0 0 0 1"}) {
        SCOPED_TRACE(matrix);
        QByteArray damaged = good;
        damaged.replace(still, QByteArray("<matrix sid=\"transform\">") + matrix + "</matrix>");
        boxes.shown.clear();
        EXPECT_FALSE(Import(Write(damaged), 1.0f));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  QStringLiteral("Failed to Load Avatar.\nIts nodes place the body beyond any scene: the file is "
                                 "damaged."));
        EXPECT_EQ(Roots(), before);
    }
}

// A COLLADA body takes the arrangement volumes of the ".pan" file of its name; without one it loads
// without them.
TEST_F(ColladaImport, TheCompanionVolumeFileIsLoadedWithTheBody)
{
    FileRecord& record = Library::GetCurrentFile(Library::CurrentFile::ArrangementVolumes);
    record.SetFile(QStringLiteral("NULL"));
    ASSERT_TRUE(Import(Write(VeliraTest::ColladaStrip()), 1.0f));
    EXPECT_EQ(record.path, QStringLiteral("NULL"));

    const QString volumes = dir.filePath(QStringLiteral("Strip_01.pan"));
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(volumes));
    ASSERT_TRUE(Import(Write(VeliraTest::ColladaStrip()), 1.0f));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(record.path, volumes);
    record.SetFile(QStringLiteral("NULL"));
}
