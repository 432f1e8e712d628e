// The program's own avatars, as the program loads them: each avatar file of the asset folder builds
// a skinned body standing on the ground, with the texture coordinates a map put on it follows, a
// cloth dropped on it comes to rest on it, and the avatar saved again loads back the same. Their
// joints carry frames along their bones, and their arrangement volumes and points lay pieces around
// the body.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Body.h"
#include "engine/avatar/BodyModelLoading.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/project/WindowlessScene.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/wiring/EngineWiring.h"

#include "support/BodyDepth.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

constexpr Library::CurrentFile kRecords[] = {
    Library::CurrentFile::Avatar,
    Library::CurrentFile::AvatarModelMesh,
    Library::CurrentFile::AvatarSize,
    Library::CurrentFile::Pose,
    Library::CurrentFile::ArrangementVolumes,
    Library::CurrentFile::ArrangementPoints,
    Library::CurrentFile::HairAccessory,
    Library::CurrentFile::LeftShoeAccessory,
    Library::CurrentFile::RightShoeAccessory,
    Library::CurrentFile::Measures,
    Library::CurrentFile::AvatarTapes,
};

// Forgets the last-loaded files, so that loading reads every member again.
void ForgetRecords()
{
    for (Library::CurrentFile kind : kRecords)
        Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
}

// Takes the avatars out of the scene and forgets their files.
void RemoveAvatars(SceneGraphTest::WindowlessScene& scene)
{
    for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
        scene.DeleteAvatar(root);
    Avatar::Instance().ResetAvatar();
    ForgetRecords();
}

struct Bounds
{
    vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    vec3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
              -std::numeric_limits<float>::max()};
    void Add(const vec3& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
};

Bounds BoundsOf(const SkinController& skin)
{
    Bounds bounds;
    for (uint32_t v = 0; v < skin.vertexCount; ++v)
        bounds.Add(skin.positions[v]);
    return bounds;
}

// A piece put into the wired editor; taken out again, with the cloth, when the test ends.
struct EditorPiece
{
    explicit EditorPiece(PatternEditor& editor, std::unique_ptr<Pattern> made) : editor(editor), piece(std::move(made))
    {
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
    }
    EditorPiece(const EditorPiece&) = delete;
    EditorPiece& operator=(const EditorPiece&) = delete;
    ~EditorPiece()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.patterns.clear();
        --piece->referCount;
    }

    PatternEditor& editor;
    Fabric fabric;
    std::unique_ptr<Pattern> piece;
};

// The body as a map put on it is drawn: its render shape gives every corner of every triangle a
// texture coordinate in the picture, the corners of one triangle lie close together there (the
// coordinates follow the faces of the base mesh, not some other numbering), and the body's map
// spans the picture. The seams of the map split the skin's vertices; every vertex of the render
// shape stands on the skinned vertex it was made from.
void ExpectMappedBody(const SkinController& skin)
{
    const Shape* shape = skin.renderShape;
    ASSERT_NE(shape, nullptr);
    ASSERT_FALSE(shape->meshes.empty());
    const unsigned int vertices = shape->GetVertexCount();
    EXPECT_GT(vertices, skin.vertexCount) << "the seams of the map split vertices";
    ASSERT_NE(shape->baseVertexMap, nullptr);
    const float* points = shape->GetPositionData();
    ASSERT_NE(points, nullptr);
    float apart = 0.f;
    for (unsigned int v = 0; v < vertices; ++v) {
        const unsigned int from = shape->baseVertexMap[v];
        ASSERT_LT(from, skin.vertexCount);
        apart =
            std::max(apart, Length(vec3(points[3 * v], points[3 * v + 1], points[3 * v + 2]) - skin.positions[from]));
    }
    EXPECT_LT(apart, 1e-3f) << "the render shape follows the skin";

    float low[2] = {1.f, 1.f}, high[2] = {0.f, 0.f}, widest = 0.f;
    for (const IndexedMesh* mesh : shape->meshes) {
        ASSERT_EQ(mesh->kind, unsigned(PrimitiveKind::Triangles));
        ASSERT_FALSE(mesh->texCoordIndices.empty()) << "the body carries texture coordinates";
        ASSERT_FALSE(mesh->texCoordData.empty());
        const float* uv = mesh->texCoordData[0];
        const unsigned int* corners = mesh->texCoordIndices[0];
        ASSERT_TRUE(uv != nullptr && corners != nullptr);
        for (unsigned int t = 0; t + 2 < mesh->indexCount; t += 3) {
            float tLow[2] = {1.f, 1.f}, tHigh[2] = {0.f, 0.f};
            for (unsigned int c = 0; c < 3; ++c) {
                ASSERT_LT(corners[t + c], vertices);
                for (int k = 0; k < 2; ++k) {
                    const float value = uv[2 * corners[t + c] + unsigned(k)];
                    ASSERT_TRUE(value >= 0.f && value <= 1.f) << value;
                    tLow[k] = std::min(tLow[k], value);
                    tHigh[k] = std::max(tHigh[k], value);
                    low[k] = std::min(low[k], value);
                    high[k] = std::max(high[k], value);
                }
            }
            widest = std::max({widest, tHigh[0] - tLow[0], tHigh[1] - tLow[1]});
        }
    }
    EXPECT_LT(widest, 0.1f) << "each triangle on a small patch of the picture";
    for (int k = 0; k < 2; ++k) {
        EXPECT_LT(low[k], 0.1f);
        EXPECT_GT(high[k], 0.9f);
    }
}

AvatarRoot* LoadedRoot(SceneGraphTest::WindowlessScene& scene, const QString& path)
{
    VeliraTest::RecordingMessageBoxService boxes;
    if (!scene.LoadAvatar(path, false))
        return nullptr;
    EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
    return Avatar::Instance().GetCurrentAvatarRoot();
}

} // namespace

TEST(ShippedAvatars, EachStandsOnTheGroundHoldsADroppedClothAndSavesBackTheSame)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    for (const char* name : {"Female_A_V0_2_2", "Female_B_V0_2_7", "Male_A_V0_1_8", "Male_B_V0_1_6", "Kid_A_V0_1_3"}) {
        SCOPED_TRACE(name);
        const QString path =
            VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name)));
        ASSERT_FALSE(path.isEmpty()) << "the asset folder lacks the avatar";
        SceneGraphTest::WindowlessScene scene;
        const auto forget = qScopeGuard([&scene] { RemoveAvatars(scene); });

        AvatarRoot* root = LoadedRoot(scene, path);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->mainSkinController, nullptr);
        SkinController& skin = *root->mainSkinController;
        // As the 3D view does before it draws the body or steps the cloth.
        skin.UpdateSkinning(true);
        ASSERT_TRUE(skin.skinReady);
        ASSERT_EQ(skin.vertexNormals.size(), std::size_t(skin.vertexCount));
        EXPECT_EQ(skin.GetJointCount(), 31u);
        for (const Transformer3D* joint : skin.jointNodes)
            EXPECT_NE(joint, nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectMappedBody(skin));
        const Bounds body = BoundsOf(skin);
        const float height = body.high.y - body.low.y;
        EXPECT_NEAR(body.low.y, 0.f, 1.f) << "the feet stand on the ground";
        EXPECT_GT(height, 1100.f);
        EXPECT_LT(height, 1900.f);

        // A 300 mm square held flat 20 mm over the top of the head falls onto it and stays there.
        std::vector<Mesh*> bodies;
        scene.CollectCollisionMeshes(bodies);
        ASSERT_EQ(bodies.size(), 2u) << "the ground and the avatar's body";
        vec3 top = skin.positions[0];
        for (uint32_t v = 0; v < skin.vertexCount; ++v)
            if (skin.positions[v].y > top.y)
                top = skin.positions[v];
        const int columns = 11;
        const float side = 300.f, drop = top.y + 20.f;
        EditorPiece square(*editor, GridPiece(columns, columns, side, side, {}, [&](int c, int r) {
            return vec3(top.x - side / 2 + side * float(c) / (columns - 1), drop,
                        top.z - side / 2 + side * float(r) / (columns - 1));
        }));
        ClothController* cloth = scene.BuildGarmentCloth(*Services::Get<IPatternEditorLink>(), bodies, true);
        ASSERT_NE(cloth, nullptr);
        cloth->ResetSimulation();
        cloth->SetUpSimulation();
        ASSERT_TRUE(cloth->IsSolverReady());
        cloth->SetSimulating(true);
        // The ticks of the running simulation: the skins, then the cloth against them.
        for (int k = 0; k < 150; ++k) {
            bool ended = false;
            Library::StepSimulation(1, 0.01f, 0, ended);
        }
        float lowest = std::numeric_limits<float>::max(), highest = -lowest;
        for (const vec3& x : cloth->positions) {
            ASSERT_TRUE(std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z));
            lowest = std::min(lowest, x.y);
            highest = std::max(highest, x.y);
        }
        EXPECT_LT(highest, drop) << "the cloth fell";
        EXPECT_LT(lowest, top.y - 30.f) << "and hangs down over the head";
        EXPECT_GT(lowest, top.y - 0.5f * height) << "caught by the head and shoulders";
        EXPECT_LE(VeliraTest::DeepestInsideBody(cloth->positions, skin), 2.f * cloth->vertexThickness[0]);

        // Saved again and reloaded: the same body, joints and properties.
        const std::vector<QString> joints = skin.jointNames;
        const uint32_t vertices = skin.vertexCount;
        const float offset = root->GetSkinOffset();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("again.avt"));
        ASSERT_TRUE(SaveAvatarFile(saved, root, true));
        ForgetRecords();
        AvatarRoot* again = LoadedRoot(scene, saved);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again->mainSkinController, nullptr);
        EXPECT_EQ(again->GetAvatarId(), QLatin1String(name));
        EXPECT_EQ(again->mainSkinController->vertexCount, vertices);
        EXPECT_EQ(again->mainSkinController->jointNames, joints);
        EXPECT_FLOAT_EQ(again->GetSkinOffset(), offset);
        const Bounds reloaded = BoundsOf(*again->mainSkinController);
        EXPECT_NEAR(reloaded.high.y, body.high.y, 0.01f);
        EXPECT_NEAR(reloaded.low.x, body.low.x, 0.01f);
        again->mainSkinController->UpdateSkinning(true);
        ExpectMappedBody(*again->mainSkinController);
    }
}

TEST(ShippedAvatars, JointsCarryFramesAlongTheirBonesAndTheRestPoseSkinsToTheMesh)
{
    for (const char* name : {"Female_A_V0_2_2", "Male_B_V0_1_6", "Kid_A_V0_1_3"}) {
        SCOPED_TRACE(name);
        SceneGraphTest::WindowlessScene scene;
        const auto forget = qScopeGuard([&scene] { RemoveAvatars(scene); });
        AvatarRoot* root = LoadedRoot(
            scene, VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name))));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->mainSkinController, nullptr);
        SkinController& skin = *root->mainSkinController;
        skin.UpdateSkinning(true);

        // The body model as its file has it, skinned at rest: the joints' frames and the weights
        // leave every vertex where it was modelled, within a few steps of single precision at a
        // head's height (1.2e-4 mm above 1024 mm).
        Transformer3D* model = LoadBodyModel(root->GetModelPath());
        ASSERT_NE(model, nullptr);
        const auto dropModel = qScopeGuard([model] { DeleteBodyModel(model); });
        std::vector<SkinController*> skins;
        model->CollectControllers(skins);
        ASSERT_EQ(skins.size(), 1u);
        SkinController& modelled = *skins.front();
        modelled.UpdateSkinning(true);
        ASSERT_EQ(modelled.vertexCount, skin.vertexCount);
        float moved = 0.f, rebuilt = 0.f;
        for (uint32_t v = 0; v < skin.vertexCount; ++v) {
            moved = std::max(moved, Length(modelled.positions[v] - modelled.restPositions[v]));
            rebuilt = std::max(rebuilt, Length(skin.positions[v] - modelled.restPositions[v]));
        }
        EXPECT_LT(moved, 5e-4f) << "the rest pose leaves the body as modelled";
        // The avatar's own sizes, which rebuild its body when it loads, keep it as modelled.
        EXPECT_LT(rebuilt, 0.25f);

        // Every joint's frame is a rotation whose x axis runs along its bone: some child joint (or,
        // for a joint at the end of a chain, none) lies on it.
        int turned = 0;
        for (const Transformer3D* joint : skin.jointNodes) {
            SCOPED_TRACE(qPrintable(joint->name));
            const vec3 x = joint->world.GetColumn(0), y = joint->world.GetColumn(1), z = joint->world.GetColumn(2);
            EXPECT_NEAR(Length(x), 1.f, 1e-4f);
            EXPECT_NEAR(Length(y), 1.f, 1e-4f);
            EXPECT_NEAR(Dot(x, y), 0.f, 1e-4f);
            EXPECT_NEAR(Dot(Cross(x, y), z), 1.f, 1e-4f) << "right-handed";
            if (std::abs(x.x - 1.f) > 1e-3f)
                ++turned;
            float best = -1.f;
            bool hasJointChild = false;
            for (const Transformer3D* other : skin.jointNodes)
                if (other->parent == joint) {
                    hasJointChild = true;
                    const vec3 bone = other->world.GetTranslation() - joint->world.GetTranslation();
                    if (Length(bone) > 1e-3f)
                        best = std::max(best, Dot(Normalized3(bone), x));
                }
            if (hasJointChild) {
                EXPECT_GT(best, 0.999f) << "a child lies along the joint's x axis";
            }
        }
        EXPECT_GT(turned, 20) << "the joints are turned along their bones";
    }
}

TEST(ShippedAvatars, CarryVolumesAndPointsThatLayPiecesAroundTheBody)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    const QStringList volumeNames{"Torso", "Left Arm", "Right Arm", "Left Leg", "Right Leg"};
    // Front and back: the chest and the waist on the torso, and each limb.
    const QStringList pointNamesShipped{"Torso Front",    "Torso Back",    "Waist Front",     "Waist Back",
                                        "Left Arm Front", "Left Arm Back", "Right Arm Front", "Right Arm Back",
                                        "Left Leg Front", "Left Leg Back", "Right Leg Front", "Right Leg Back"};
    for (const char* name : {"Female_A_V0_2_2", "Female_B_V0_2_7", "Male_A_V0_1_8", "Male_B_V0_1_6", "Kid_A_V0_1_3"}) {
        SCOPED_TRACE(name);
        SceneGraphTest::WindowlessScene scene;
        const auto forget = qScopeGuard([&scene] { RemoveAvatars(scene); });
        AvatarRoot* root = LoadedRoot(
            scene, VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name))));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->mainSkinController, nullptr);
        SkinController& skin = *root->mainSkinController;
        skin.UpdateSkinning(true);

        QStringList names;
        for (const Pan* volume : Library::CurrentPans()) {
            names.append(volume->name);
            // Placed between the loaded joints, not where a file left it.
            EXPECT_GT(Length(volume->jointFrame.GetTranslation()), 1.f) << qPrintable(volume->name);
            EXPECT_GT(volume->height, 150.f) << qPrintable(volume->name);
        }
        EXPECT_EQ(names, volumeNames);
        QStringList pointNames;
        for (const Arrangement* point : Library::CurrentArrangements())
            pointNames.append(point->name);
        EXPECT_EQ(pointNames, pointNamesShipped);

        // A piece of the garment a quarter of the way round a volume and half its height, laid on
        // each of its points, lies upright outside the body and close to it, in front of the body
        // for a front point and behind it for a back point.
        std::vector<Mesh*> bodies;
        scene.CollectCollisionMeshes(bodies);
        float front = 0.f;
        for (const Arrangement* point : Library::CurrentArrangements()) {
            SCOPED_TRACE(qPrintable(point->name));
            const Pan* volume = Library::FindPanByName(point->GetVolumeName());
            ASSERT_NE(volume, nullptr);
            EditorPiece square(*editor, GridPiece(9, 9, volume->GetPerimeter() / 4.f, volume->height / 2.f));
            ASSERT_NE(scene.BuildGarmentCloth(*Services::Get<IPatternEditorLink>(), bodies, true), nullptr);
            Pattern* piece = square.piece.get();
            piece->SetArrangementPoint(*point);
            std::vector<vec3> laid;
            vec3 centre;
            for (std::size_t v = 0; v < piece->positions3D.size() / 3; ++v) {
                laid.emplace_back(piece->positions3D[3 * v], piece->positions3D[3 * v + 1],
                                  piece->positions3D[3 * v + 2]);
                centre += laid.back() / float(piece->vertexCount);
            }
            ASSERT_EQ(laid.size(), std::size_t(81));
            EXPECT_EQ(VeliraTest::DeepestInsideBody(laid, skin), 0.f) << "the piece lies outside the body";
            float nearest = std::numeric_limits<float>::max();
            for (const vec3& p : laid)
                for (uint32_t v = 0; v < skin.vertexCount; ++v)
                    nearest = std::min(nearest, Length(skin.positions[v] - p));
            EXPECT_LT(nearest, 110.f) << "and near it";
            // The piece stands upright: its top edge (the grid's last row) above its bottom edge.
            EXPECT_GT(laid[76].y, laid[4].y + volume->height / 4.f) << "upright";
            const float side = point->name.endsWith(QLatin1String("Front")) ? 1.f : -1.f;
            if (point->GetVolumeName() == QLatin1String("Torso"))
                front += side * centre.z;
        }
        EXPECT_GT(front, 400.f) << "the torso's front points lie before its back points";

        // The torso reaches from the neck down over the hips to the knees; its waist points lie at
        // the height the sizes measure the waist at, and a skirt down to the knees laid on them can
        // be let down until its top meets the waist.
        const Pan* torso = Library::FindPanByName(QStringLiteral("Torso"));
        ASSERT_NE(torso, nullptr);
        const std::vector<float>& lengths = root->body.lengths;
        const vec3 up = torso->local.GetColumn(1) * (torso->height / 2.f);
        const vec3 middle = torso->local.GetTranslation();
        EXPECT_GT((middle + up).y, lengths[Body::kToNeck] - 20.f) << "up to the neck";
        EXPECT_LT((middle - up).y, lengths[Body::kToKnee] + 20.f) << "down to the knees";
        const float skirt = lengths[Body::kToWaist] - lengths[Body::kToKnee];
        for (const QString& side : {QStringLiteral("Waist Front"), QStringLiteral("Waist Back")}) {
            SCOPED_TRACE(qPrintable(side));
            const auto point =
                std::find_if(Library::CurrentArrangements().begin(), Library::CurrentArrangements().end(),
                             [&](const Arrangement* p) { return p->name == side; });
            ASSERT_NE(point, Library::CurrentArrangements().end());
            const Matrix4 at = torso->GetSurfaceFrame((*point)->positionX * torso->GetPerimeter(),
                                                      (*point)->positionY * torso->height);
            EXPECT_NEAR(at.GetTranslation().y, lengths[Body::kToWaist], 10.f) << "at the waist";
            EditorPiece panel(*editor, GridPiece(5, 9, 300.f, skirt));
            ASSERT_NE(scene.BuildGarmentCloth(*Services::Get<IPatternEditorLink>(), bodies, true), nullptr);
            Arrangement lowest(**point);
            lowest.positionY = -0.5f;
            panel.piece->SetArrangementPoint(lowest);
            // The grid's last row is its top.
            const std::vector<float>& laid = panel.piece->positions3D;
            ASSERT_EQ(laid.size(), std::size_t(3 * 45));
            EXPECT_LT(laid[3 * 42 + 1], lengths[Body::kToWaist])
                << "the lowest the skirt goes puts its top below the waist";
        }
    }
}

TEST(ShippedAvatars, MeasuresAndSizesMatchTheBodySaveAndLoadBackAndAnotherSizeReshapesIt)
{
    for (const char* name : {"Female_A_V0_2_2", "Female_B_V0_2_7", "Male_A_V0_1_8", "Male_B_V0_1_6", "Kid_A_V0_1_3"}) {
        SCOPED_TRACE(name);
        SceneGraphTest::WindowlessScene scene;
        const auto forget = qScopeGuard([&scene] { RemoveAvatars(scene); });
        AvatarRoot* root = LoadedRoot(
            scene, VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name))));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->mainSkinController, nullptr);
        SkinController& skin = *root->mainSkinController;
        skin.UpdateSkinning(true);
        ASSERT_TRUE(root->HasValidBodySpace(root->bodySpace));
        ASSERT_EQ(root->bodySpace.size(), 2u);
        ASSERT_EQ(root->bodySpace[0].size(), 2u);

        // The sizes are the body's own: its height, and girths that grow and shrink along the body.
        const Body own = root->body;
        const Bounds shape = BoundsOf(skin);
        const float height = shape.high.y - shape.low.y;
        EXPECT_NEAR(own.GetTotalHeight(), height, 1.f);
        EXPECT_LT(own.GetWaistWidth(), own.GetChestWidth());
        EXPECT_LT(own.GetWaistWidth(), own.GetHipWidth());
        EXPECT_LT(own.GetWristWidth(), own.GetForearmWidth());
        EXPECT_LT(own.GetAnkleWidth(), own.GetCalfWidth());
        EXPECT_LT(own.GetCalfWidth(), own.GetThighWidth());
        EXPECT_LT(own.GetNeckWidth(), own.GetHeadWidth());
        // The measures laid on the body agree with its sizes.
        std::map<QString, const Measure*> measures;
        for (const Measure* measure : root->measures)
            measures[measure->name] = measure;
        ASSERT_EQ(measures.size(), 3u);
        ASSERT_TRUE(measures.contains("Height") && measures.contains("Waist") && measures.contains("Hip"));
        EXPECT_NEAR(measures["Height"]->lengths[Measure::kSurface], height, 1.f);
        EXPECT_NEAR(measures["Waist"]->lengths[Measure::kBasic] / own.GetWaistWidth(), 1.f, 0.02f);
        EXPECT_NEAR(measures["Hip"]->lengths[Measure::kBasic] / own.GetHipWidth(), 1.f, 0.02f);
        // Rows grow in height, columns in girth.
        const auto& grid = root->bodySpace;
        EXPECT_LT(grid[0][0].lengths[Body::kToNeck], own.lengths[Body::kToNeck]);
        EXPECT_GT(grid[1][0].lengths[Body::kToNeck], own.lengths[Body::kToNeck]);
        EXPECT_LT(grid[0][0].GetWaistWidth(), grid[0][1].GetWaistWidth());

        // Saved to a size file and read back: the same sizes, samples and segments.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sizes.avs"));
        root->SaveAvatarSize(path);
        const std::vector<std::vector<Body>> samples = root->bodySpace;
        const std::size_t segments = root->segments.size();
        root->bodySpace.clear();
        root->segments.clear();
        root->body.lengths.assign(root->body.lengths.size(), 0.f);
        ASSERT_TRUE(Avatar::Instance().LoadAvatarSize(path, false));
        EXPECT_EQ(root->body.lengths, own.lengths);
        EXPECT_EQ(root->body.widths, own.widths);
        EXPECT_EQ(root->segments.size(), segments);
        ASSERT_EQ(root->bodySpace.size(), 2u);
        EXPECT_EQ(root->bodySpace[1][1].points, samples[1][1].points);
        EXPECT_EQ(root->bodySpace[1][1].widths, samples[1][1].widths);

        // Another size reshapes the body: taller and fuller, then shorter; its own sizes bring it back.
        const std::vector<vec3> before = skin.positions;
        // The girth of the waist: how far the vertices the spine carries lie from its bone.
        const auto waist = [&] {
            const auto segment = std::find_if(root->segments.begin(), root->segments.end(),
                                              [](const BodySegment& s) { return s.name == QLatin1String("Spine"); });
            EXPECT_NE(segment, root->segments.end());
            if (segment == root->segments.end())
                return 0.f;
            const Matrix4& frame = skin.jointNodes[std::size_t(segment->joint0)]->world;
            const vec3 axis = Normalized3(frame.GetColumn(0));
            float sum = 0.f, count = 0.f;
            for (std::size_t k = 0; k < segment->vertices.size(); ++k)
                if (segment->weights[k] > 0.5f) {
                    const vec3 d = skin.positions[segment->vertices[k]] - frame.GetTranslation();
                    sum += Length(d - axis * Dot(d, axis));
                    count += 1.f;
                }
            return sum / std::max(count, 1.f);
        };
        const float ownWaist = waist();
        ASSERT_GT(ownWaist, 50.f);
        const auto expectShape = [&](int row, int column, float tall, float full) {
            SCOPED_TRACE(qPrintable(root->bodySpace[row][column].name));
            root->UseSampleBody(row, column, true);
            const Bounds resized = BoundsOf(skin);
            EXPECT_NEAR((resized.high.y - resized.low.y) / height, tall, 0.005f);
            EXPECT_NEAR(waist() / ownWaist, tall * full, 0.02f);
        };
        expectShape(1, 1, 1.06f, 1.10f);
        expectShape(1, 0, 1.06f, 0.92f);
        expectShape(0, 0, 0.94f, 0.92f);
        std::vector<float> sizes;
        own.GetSizeParameters(sizes);
        ASSERT_TRUE(root->SetSizeParameters(sizes));
        float moved = 0.f;
        for (uint32_t v = 0; v < skin.vertexCount; ++v)
            moved = std::max(moved, Length(skin.positions[v] - before[v]));
        EXPECT_LT(moved, 0.5f);
    }
}
