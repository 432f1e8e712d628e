// The FBX export's file as other programs see it: every mesh at its size in the file's unit, the
// avatar's skeleton and skin whatever file the avatar came from, and names the readers keep. Each
// file is read back by the program's own FBX readers and by Blender.
#include "FbxReadBack.h"
#include "InterchangeTestFiles.h"

#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/interchange/FBXExport.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/fbx/FbxScene.h"
#include "support/BlenderRead.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QJsonArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>

using namespace Velira;
using namespace ClothGarmentTest;

namespace FbxSceneExportTestDetail {

// A flat piece 740 mm by 200 mm, shown thin, its shape named "Front".
struct Piece
{
    Piece()
    {
        piece = &garment.Add(GridPiece(5, 3, 740.f, 200.f));
        cloth = &garment.Build({}, false);
        cloth->displayMode = 1;
        cloth->CreatePatternMatShape(*piece);
        piece->matShape->name = QStringLiteral("Front");
    }
    Garment garment;
    Pattern* piece = nullptr;
    ClothController* cloth = nullptr;
};

// The avatar of Blender's tube on three bones (0.3 m tall, 0.1 m across), read from its COLLADA
// file (an avatar that did not come from FBX) or from its FBX file, whose kept loader the export
// then writes into.
struct Tube
{
    explicit Tube(bool fromFbx)
    {
        if (fromFbx) {
            fbx = std::make_unique<InterchangeTest::FbxAvatar>(
                QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx"));
            root = fbx->root;
        } else {
            ColladaLoader collada;
            EXPECT_TRUE(collada.Load(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae"), true, 1.0f, false));
            root = collada.root;
            removeRoot = root != nullptr;
        }
        if (root != nullptr)
            root->CollectOwnMatShapes(shapes);
    }
    ~Tube()
    {
        if (removeRoot)
            ColladaBodyModels().DeleteBodyModel(root);
    }
    Tube(const Tube&) = delete;
    Tube& operator=(const Tube&) = delete;

    // The kept import of the FBX file, or none.
    FBXLoader* Loader() const { return fbx != nullptr ? &fbx->loader : nullptr; }

    std::unique_ptr<InterchangeTest::FbxAvatar> fbx;
    AvatarRoot* root = nullptr;
    bool removeRoot = false;
    std::vector<MatShape*> shapes;
};

// The extent of a mesh node's control points in the scene along each axis, in the file's numbers
// (the node's transform applied).
std::array<double, 3> Extent(const FbxNode& node)
{
    std::array<double, 3> low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::max()};
    std::array<double, 3> high{-low[0], -low[1], -low[2]};
    const FbxAMatrix global = node.EvaluateGlobalTransform();
    for (const FbxVector4& point : node.GetMesh()->controlPoints) {
        const FbxVector4 placed = global.MultT(point);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], placed[axis]);
            high[axis] = std::max(high[axis], placed[axis]);
        }
    }
    return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

double Largest(const std::array<double, 3>& extent)
{
    return *std::max_element(extent.begin(), extent.end());
}

double Largest(const QJsonValue& size)
{
    double largest = 0.0;
    for (const QJsonValue value : size.toArray())
        largest = std::max(largest, value.toDouble());
    return largest;
}

// The first mesh node of the scene whose mesh has that many control points.
const FbxNode* MeshWithPoints(const FbxScene& scene, int points)
{
    for (const FbxNode* node : scene.Nodes())
        if (node->GetMesh() != nullptr && node->GetMesh()->GetControlPointsCount() == points)
            return node;
    return nullptr;
}

} // namespace FbxSceneExportTestDetail

using namespace FbxSceneExportTestDetail;

// Whatever unit the file has, its meshes and joints are written in it: the file's numbers are the
// millimetres over the unit's size, and Blender, which scales the file by its unit, shows the piece
// 0.74 m wide and the tube 0.3 m tall, its bones as long as the avatar's. A new scene takes the unit
// the export's scale writes the coordinates in (the display unit plays no part); an avatar imported
// from FBX keeps its file's unit (centimetres), and the piece and the posed joints added to it take
// that unit too, whatever the scale asks.
TEST(FbxSceneExport, EveryMeshAndJointIsWrittenInTheFilesUnit)
{
    struct Case
    {
        const char* what;
        bool reused;
        float scale;
        std::uint32_t displayUnit;
        double millimetresPerUnit;
    };
    const Case cases[] = {
        {"new scene, millimetres", false, 1.0f, 4, 1.0},
        {"new scene, millimetres, centimetres displayed", false, 1.0f, 3, 1.0},
        {"new scene, centimetres", false, 0.1f, 4, 10.0},
        {"new scene, metres", false, 0.001f, 4, 1000.0},
        {"new scene, inches", false, 0.03937008f, 4, 25.4},
        {"new scene, units of 2 mm", false, 0.5f, 4, 2.0},
        {"the kept scene of the FBX avatar", true, 1.0f, 4, 10.0},
        {"the kept scene of the FBX avatar, metres asked", true, 0.001f, 4, 10.0},
    };
    InterchangeTest::Folder folder;
    std::vector<std::pair<const Case*, QString>> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InterchangeTest::DisplayUnit display(c.displayUnit);
        Piece piece;
        VeliraTest::RecordingMessageBoxService boxes;
        Tube tube(c.reused);
        ASSERT_NE(tube.root, nullptr);
        MeshExportOption options;
        options.singleObject = true;
        options.scale = c.scale;
        options.objects = {piece.piece->matShape};
        if (!c.reused)
            options.objects.insert(options.objects.end(), tube.shapes.begin(), tube.shapes.end());
        const QString path = folder.Path(QStringLiteral("units-%1.fbx").arg(written.size()));
        ASSERT_TRUE(ExportFbxFile(path, options, false, false, tube.Loader()));
        EXPECT_TRUE(boxes.shown.empty());
        written.emplace_back(&c, path);

        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(back->GetGlobalSettings().GetSystemUnit().GetScaleFactor() * 10.0, c.millimetresPerUnit,
                    1e-6 * c.millimetresPerUnit);
        const FbxNode* garment = MeshWithPoints(*back, 15);
        const FbxNode* body = MeshWithPoints(*back, 32);
        ASSERT_NE(garment, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(Largest(Extent(*garment)), 740.0 / c.millimetresPerUnit, 1e-3 * 740.0);
        EXPECT_NEAR(Largest(Extent(*body)), 300.0 / c.millimetresPerUnit, 1e-3 * 300.0);
        // Bone3 starts 200 mm up the tube.
        const FbxNode* bone = InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Bone3"));
        ASSERT_NE(bone, nullptr);
        ASSERT_NE(bone->GetSkeleton(), nullptr);
        const FbxVector4 at = bone->EvaluateGlobalTransform().GetT();
        EXPECT_NEAR(std::sqrt(at[0] * at[0] + at[1] * at[1] + at[2] * at[2]), 200.0 / c.millimetresPerUnit,
                    1e-3 * 200.0);
    }

    VELIRA_REQUIRE_BLENDER();
    QStringList files;
    for (const auto& [c, path] : written)
        files << path;
    QString why;
    const std::vector<QJsonObject> reads = VeliraTest::ReadFbxFilesWithBlender(files, why);
    ASSERT_EQ(reads.size(), written.size()) << why.toStdString();
    for (std::size_t k = 0; k < written.size(); ++k) {
        SCOPED_TRACE(written[k].first->what);
        const QJsonObject& read = reads[k];
        const QJsonObject meshes = read.value(QStringLiteral("meshes")).toObject();
        ASSERT_EQ(meshes.size(), 2);
        for (const QString& name : meshes.keys()) {
            const QJsonObject mesh = meshes.value(name).toObject();
            const bool isGarment = mesh.value(QStringLiteral("vertices")).toInt() == 15;
            EXPECT_NEAR(Largest(mesh.value(QStringLiteral("size"))), isGarment ? 0.74 : 0.3, 1e-3)
                << name.toStdString();
        }
        const QJsonObject armatures = read.value(QStringLiteral("armatures")).toObject();
        ASSERT_EQ(armatures.size(), 1);
        const QJsonArray bones = armatures.begin()->toObject().value(QStringLiteral("bones")).toArray();
        EXPECT_TRUE(bones.contains(QStringLiteral("Bone1")) && bones.contains(QStringLiteral("Bone3")));
    }
}

// An avatar that did not come from FBX (here from COLLADA; the program's own avatars likewise) is
// written with its skeleton: a skeleton node per joint in the avatar's tree, and its mesh skinned to
// them as its skin weighs it, bound in the pose the avatar stands in. Read back, the avatar's
// skin follows its joints again; Blender reads an armature of the three bones and each bone's
// vertex group.
TEST(FbxSceneExport, AnAvatarOfAnotherFileIsWrittenWithItsSkeletonAndSkin)
{
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    Tube tube(false);
    ASSERT_NE(tube.root, nullptr);
    ASSERT_EQ(tube.shapes.size(), 1u);
    MeshExportOption options;
    options.singleObject = true;
    options.objects = tube.shapes;
    const QString path = folder.Path(QStringLiteral("tube.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, options, false, false, nullptr));

    const InterchangeTest::FbxAvatar back(path);
    ASSERT_NE(back.root, nullptr);
    std::vector<SkinController*> skins;
    back.root->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    SkinController& skin = *skins[0];
    ASSERT_EQ(skin.jointCount, 3u);
    EXPECT_EQ(skin.jointNames,
              (std::vector<QString>{QStringLiteral("Bone1"), QStringLiteral("Bone2"), QStringLiteral("Bone3")}));
    // Ring 0 (the lowest eight points) follows Bone1 alone, ring 3 (the highest) Bone3 alone.
    skin.UpdateSkinning(true);
    const std::vector<vec3> rest(skin.positions.begin(), skin.positions.begin() + skin.vertexCount);
    ASSERT_EQ(rest.size(), 32u);
    Transformer3D* top = nullptr;
    for (std::uint32_t j = 0; j < skin.jointCount; ++j)
        if (skin.GetJoint(j) != nullptr && skin.GetJoint(j)->name == QStringLiteral("Bone3"))
            top = skin.GetJoint(j);
    ASSERT_NE(top, nullptr);
    Matrix4 bent;
    RotationMatrix4FromAxisAngle(bent, std::numbers::pi_v<float> / 2.0f, vec3(1.f, 0.f, 0.f));
    top->SetLocalTransform(top->local * bent);
    skin.UpdateSkinning(true);
    int moved = 0;
    int stayed = 0;
    for (std::size_t v = 0; v < rest.size(); ++v) {
        const float height = rest[v].y;
        const float shift = Length(skin.positions[v] - rest[v]);
        if (height > 290.f)
            moved += shift > 10.f ? 1 : 0;
        if (height < 110.f)
            stayed += shift < 1e-3f ? 1 : 0;
    }
    EXPECT_EQ(moved, 8) << "the top ring turns with Bone3";
    EXPECT_EQ(stayed, 16) << "the two lower rings do not";

    VELIRA_REQUIRE_BLENDER();
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(path, why);
    ASSERT_FALSE(read.isEmpty()) << why.toStdString();
    const QJsonObject armatures = read.value(QStringLiteral("armatures")).toObject();
    ASSERT_EQ(armatures.size(), 1);
    EXPECT_EQ(armatures.begin()->toObject().value(QStringLiteral("bones")).toArray(),
              QJsonArray({"Bone1", "Bone2", "Bone3"}));
    const QJsonObject meshes = read.value(QStringLiteral("meshes")).toObject();
    ASSERT_EQ(meshes.size(), 1);
    const QJsonObject mesh = meshes.begin()->toObject();
    EXPECT_NEAR(Largest(mesh.value(QStringLiteral("size"))), 0.3, 1e-3);
    const QJsonObject groups = mesh.value(QStringLiteral("groups")).toObject();
    for (const char* bone : {"Bone1", "Bone2", "Bone3"})
        EXPECT_EQ(groups.value(QLatin1String(bone)).toInt(), 16) << bone;
}

// Names are written as FBX readers can keep them: a control character (a zero would start the
// name/class separator of the binary file, and a zero and a one are that separator) or a lone
// surrogate becomes "_", and a name longer than the readers keep is cut to its first 1023 bytes,
// whole characters kept; the export says which names it wrote otherwise. The program's own reader
// reads each name back as written, and Blender too (it keeps at most 63 bytes of a name itself).
TEST(FbxSceneExport, NamesAreWrittenAsTheReadersKeepThem)
{
    const QString nul = QStringLiteral("nul") + QChar(0) + QStringLiteral("after");
    const QString separator = QStringLiteral("evil") + QChar(0) + QChar(1) + QStringLiteral("Geometry");
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("lone");
    const QString shirt = QStringLiteral("Ünï 日本 ") + QString::fromUcs4(U"\U0001F455");
    const QString longest(1023, QLatin1Char('n'));
    const QString straddling = QString(1022, QLatin1Char('n')) + QStringLiteral("日");
    struct Case
    {
        const char* what;
        QString name;
        QString written;
        bool told;
    };
    const Case cases[] = {
        {"a zero", nul, QStringLiteral("nul_after"), true},
        {"a zero and a one", separator, QStringLiteral("evil__Geometry"), true},
        {"a line break", QStringLiteral("Body\nv 1 2 3"), QStringLiteral("Body_v 1 2 3"), true},
        {"a lone surrogate", lone, QStringLiteral("_lone"), true},
        {"10,000 characters", QString(10000, QLatin1Char('n')), longest, true},
        {"1023 bytes", longest, longest, false},
        {"a character across the 1023rd byte", straddling, QString(1022, QLatin1Char('n')), true},
        {"letters of other scripts", shirt, shirt, false},
        {"empty", QString(), QString(), false},
    };
    InterchangeTest::Folder folder;
    QStringList files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Piece piece;
        VeliraTest::RecordingMessageBoxService boxes;
        piece.piece->matShape->name = c.name;
        piece.garment.fabric.GetMaterial(0)->name = c.name;
        MeshExportOption options;
        options.objects = {piece.piece->matShape};
        files << folder.Path(QStringLiteral("named-%1.fbx").arg(files.size()));
        ASSERT_TRUE(ExportFbxFile(files.back(), options, false, false, nullptr));
        if (c.told) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            const QString text = boxes.shown[0].request.text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Some names hold control characters or are longer than FBX "
                                                       "readers keep (1023 bytes)")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(c.written.left(60))) << text.left(200).toStdString();
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }

        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(files.back());
        ASSERT_NE(back, nullptr) << "the program's reader reads the file";
        const FbxNode* node = MeshWithPoints(*back, 15);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetName(), c.written);
        EXPECT_EQ(node->materialNames, std::vector<QString>{c.written});
    }

    VELIRA_REQUIRE_BLENDER();
    QString why;
    const std::vector<QJsonObject> reads = VeliraTest::ReadFbxFilesWithBlender(files, why);
    ASSERT_EQ(reads.size(), std::size(cases)) << why.toStdString();
    for (std::size_t k = 0; k < reads.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        const QJsonObject meshes = reads[k].value(QStringLiteral("meshes")).toObject();
        ASSERT_EQ(meshes.size(), 1);
        // Blender names what has no name itself, and keeps 63 bytes of a name: a longer one it
        // writes as its start and a hash.
        const QString object = meshes.begin().key();
        const QJsonArray materials = meshes.begin()->toObject().value(QStringLiteral("materials")).toArray();
        ASSERT_EQ(materials.size(), 1);
        for (const QString& name : {object, materials[0].toString()}) {
            if (c.written.isEmpty())
                EXPECT_FALSE(name.isEmpty());
            else if (c.written.toUtf8().size() <= 63)
                EXPECT_EQ(name, c.written);
            else
                EXPECT_TRUE(name.startsWith(c.written.left(55))) << name.toStdString();
        }
    }
}
