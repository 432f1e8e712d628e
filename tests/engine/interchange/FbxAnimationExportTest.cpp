// The recorded cloth animation of an FBX export: a Maya cache beside the file, its points those of
// the merged cloth mesh frame by frame, and the merged mesh's deformers that play it.
#include "FbxReadBack.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"

#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/interchange/FBXExport.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/MayaCache.h"
#include "support/BlenderRead.h"
#include "support/FileBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Velira;
using namespace ClothGarmentTest;

namespace FbxAnimationExportTestDetail {

// Two pieces of 5 x 3 vertices side by side, not sewn.
struct TwoPieces
{
    TwoPieces()
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {50.f, 0.f}));
        cloth = &garment.Build({}, false);
        cloth->displayMode = 1;
        for (Pattern* piece : {a, b})
            cloth->CreatePatternMatShape(*piece);
        a->matShape->name = QStringLiteral("Front piece");
        b->matShape->name = QStringLiteral("Back");
    }
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
};

// A recorded animation of the garment: as it stands at 0, lifted by 10 at 1/30 s. The time line
// owns it.
DeformableBodyAnimation* RecordLift(ClothController& cloth)
{
    auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), &cloth);
    recording->RecordFrame(0.f);
    for (Pattern* piece : cloth.patterns)
        for (std::size_t k = 1; k < piece->positions3D.size(); k += 3)
            piece->positions3D[k] += 10.f;
    recording->RecordFrame(1.f / 30.f);
    AnimationController::GetMainTimeLine().AddAnimation(recording, 0.f, false);
    return recording;
}

MayaCache ReadCache(const QString& mcPath)
{
    MayaCache cache;
    QString error;
    QFile description(MayaCacheDescriptionPath(mcPath));
    QFile data(mcPath);
    EXPECT_TRUE(description.open(QIODevice::ReadOnly) && data.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ReadMayaCacheDescription(description.readAll(), cache, error)) << qPrintable(error);
    EXPECT_TRUE(ReadMayaCacheData(data.readAll(), cache, error)) << qPrintable(error);
    return cache;
}

// The face of another program's file with its blend-shape take, imported as an avatar; the avatar
// and the time line go with it.
struct FaceImport
{
    void Import()
    {
        QStringList errors;
        ASSERT_TRUE(loader.Load(errors, true, 1.0f));
        root = loader.BuildAvatar(true, false);
        ASSERT_NE(root, nullptr);
    }
    ~FaceImport()
    {
        InterchangeTest::CleanTimeLine::Reset();
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
    }

    InterchangeTest::CleanTimeLine timeLine;
    FBXLoader loader{QStringLiteral("tests/fixtures/blender/face-blend-shape.fbx")};
    AvatarRoot* root = nullptr;
};

} // namespace FbxAnimationExportTestDetail

using namespace FbxAnimationExportTestDetail;

// One object with the cache asked for: dress.mc and dress.xml beside dress.fbx (the description
// with the maker's lines), one channel named after the first shape, a sample per frame at its tick,
// each of the merged mesh's points; the merged mesh gets a positions and a normals deformer that
// find the description by the node's name, and the file read back has them.
TEST(FbxVertexCacheExport, TheMergedClothPlaysTheRecordedFrames)
{
    InterchangeTest::Folder folder;
    TwoPieces pieces;
    auto& boxes = pieces.garment.boxes;
    const auto clear = qScopeGuard([] { AnimationController::GetMainTimeLine().ClearAnimations(); });
    RecordLift(*pieces.cloth);
    MeshExportOption options;
    options.singleObject = true;
    options.scale = 0.5f;
    options.objects = {pieces.a->matShape, pieces.b->matShape};
    const QString path = folder.Path(QStringLiteral("dress.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, options, false, true, nullptr));

    const QString mc = folder.Path(QStringLiteral("dress.mc"));
    ASSERT_TRUE(QFileInfo::exists(mc));
    const MayaCache cache = ReadCache(mc);
    EXPECT_EQ(cache.timePerFrame, 200);
    ASSERT_EQ(cache.channels.size(), 1u);
    EXPECT_EQ(cache.channels[0].name, QStringLiteral("FrontpieceShape"));
    const auto& samples = cache.channels[0].samples;
    ASSERT_EQ(samples.size(), 2u);
    ASSERT_EQ(samples.count(0), 1u);
    ASSERT_EQ(samples.count(200), 1u);
    const std::vector<double>& rest = samples.at(0);
    const std::vector<double>& lifted = samples.at(200);
    ASSERT_EQ(rest.size(), 30u * 3u) << "every point of both pieces";
    ASSERT_EQ(lifted.size(), rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_NEAR(lifted[i] - rest[i], i % 3 == 1 ? 5.0 : 0.0, 1e-4) << i;
    // Point 4 is the first piece's far corner, at 40 mm: 20 at half size.
    EXPECT_NEAR(lifted[12], 20.0, 1e-4);
    // The description is the one the menu's Maya cache export writes, the maker's lines among it.
    QFile description(folder.Path(QStringLiteral("dress.xml")));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QByteArray xml = description.readAll();
    EXPECT_TRUE(xml.contains("  <cacheVersion Version=\"2.0\"/>\n  <extra>Velira developers</extra>\n"
                             "  <extra>Velira</extra>\n  <Channels>\n"))
        << xml.toStdString();

    // The file links the cache: read back, the merged mesh plays it through its two deformers.
    EXPECT_TRUE(boxes.shown.empty());
    const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
    ASSERT_NE(back, nullptr);
    const FbxNode* merged = InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("dress"));
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged->GetMesh(), nullptr);
    const auto& deformers = merged->GetMesh()->vertexCaches;
    ASSERT_EQ(deformers.size(), 2u);
    const char* channels[] = {"dress", "dress_normals"};
    for (std::size_t d = 0; d < 2; ++d) {
        SCOPED_TRACE(channels[d]);
        EXPECT_EQ(deformers[d]->GetCacheChannel(), QString::fromLatin1(channels[d]));
        EXPECT_TRUE(deformers[d]->IsActive());
        ASSERT_NE(deformers[d]->GetCache(), nullptr);
        QString relative;
        QString absolute;
        deformers[d]->GetCache()->GetCacheFileName(relative, absolute);
        EXPECT_EQ(relative, QStringLiteral("dress.xml"));
        EXPECT_EQ(absolute, folder.Path(QStringLiteral("dress.xml")));
        EXPECT_EQ(deformers[d]->GetCache()->GetCacheFileFormat(), FbxCache::eMayaCache);
    }
}

// A target name with two dots: the merged node takes the name up to the first dot (dress), the
// cache and its description the name up to the last (dress.final.mc, dress.final.xml), and the
// file's deformers name that description, the one written beside it.
TEST(FbxVertexCacheExport, DeformersNameTheDescriptionWrittenBesideAFileOfTwoDots)
{
    InterchangeTest::Folder folder;
    TwoPieces pieces;
    const auto clear = qScopeGuard([] { AnimationController::GetMainTimeLine().ClearAnimations(); });
    RecordLift(*pieces.cloth);
    MeshExportOption options;
    options.singleObject = true;
    options.objects = {pieces.a->matShape, pieces.b->matShape};
    const QString path = folder.Path(QStringLiteral("dress.final.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, options, false, true, nullptr));
    const QString description = folder.Path(QStringLiteral("dress.final.xml"));
    ASSERT_TRUE(QFileInfo::exists(folder.Path(QStringLiteral("dress.final.mc"))));
    ASSERT_TRUE(QFileInfo::exists(description));

    const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
    ASSERT_NE(back, nullptr);
    const FbxNode* merged = InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("dress"));
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged->GetMesh(), nullptr);
    const auto& deformers = merged->GetMesh()->vertexCaches;
    ASSERT_EQ(deformers.size(), 2u);
    for (const auto& deformer : deformers) {
        SCOPED_TRACE(deformer->GetCacheChannel().toStdString());
        ASSERT_NE(deformer->GetCache(), nullptr);
        QString relative;
        QString absolute;
        deformer->GetCache()->GetCacheFileName(relative, absolute);
        EXPECT_EQ(relative, QStringLiteral("dress.final.xml"));
        EXPECT_EQ(absolute, description);
        // The cache the file names opens.
        FbxCache opened;
        opened.SetCacheFileName(relative, absolute);
        opened.SetCacheFileFormat(FbxCache::eMayaCache);
        FbxStatus status;
        EXPECT_TRUE(opened.OpenFileForRead(&status)) << status.GetErrorString().toStdString();
    }
}

// A disk that refuses the cache's data, its description or the FBX file itself, part-way, at the
// flush or at the rename, fails the export with the cause; the file refused keeps what an earlier
// export left there, and so does every file the export did not get to. Nothing else is left.
TEST(FbxVertexCacheExport, AFullDiskKeepsTheEarlierFilesAndNamesTheCause)
{
    InterchangeTest::Folder folder;
    TwoPieces pieces;
    const auto clear = qScopeGuard([] { AnimationController::GetMainTimeLine().ClearAnimations(); });
    RecordLift(*pieces.cloth);
    MeshExportOption options;
    options.singleObject = true;
    options.objects = {pieces.a->matShape, pieces.b->matShape};
    const QString path = folder.Path(QStringLiteral("dress.fbx"));
    const QStringList files = {QStringLiteral("dress.fbx"), QStringLiteral("dress.mc"), QStringLiteral("dress.xml")};
    for (const QString& refused : files) {
        for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
            SCOPED_TRACE(refused.toStdString() + ": " + cause);
            for (const QString& name : files)
                ASSERT_TRUE(VeliraTest::WriteAll(folder.Path(name), "earlier " + name.toLatin1()));
            const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, refused));
            ExportOutcome outcome;
            EXPECT_FALSE(ExportFbxFile(path, options, false, true, nullptr, &outcome));
            EXPECT_EQ(fault.Hits(), 1);
            EXPECT_TRUE(outcome.failure.contains(refused)) << outcome.failure.toStdString();
            EXPECT_TRUE(outcome.failure.endsWith(QString::fromLatin1(cause))) << outcome.failure.toStdString();
            EXPECT_FALSE(outcome.written.contains(folder.Path(refused)));
            for (const QString& name : files) {
                if (!outcome.written.contains(folder.Path(name))) {
                    EXPECT_EQ(VeliraTest::ReadAll(folder.Path(name)), "earlier " + name.toLatin1())
                        << name.toStdString();
                }
            }
            EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
        }
    }
    // With room on the disk the same export replaces all three, and its cache reads back.
    ExportOutcome outcome;
    ASSERT_TRUE(ExportFbxFile(path, options, false, true, nullptr, &outcome)) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.written,
              QStringList({path, folder.Path(QStringLiteral("dress.mc")), folder.Path(QStringLiteral("dress.xml"))}));
    EXPECT_EQ(ReadCache(folder.Path(QStringLiteral("dress.mc"))).channels.size(), 1u);
}

// Recordings of 0-1 s and 2-3 s at 30 frames a second merge into 91 samples; between them the
// garment keeps the first recording's last frame.
TEST(FbxVertexCacheExport, RecordingsMergeIntoOneSampledAnimation)
{
    TwoPieces pieces;
    const auto clear = qScopeGuard([] { AnimationController::GetMainTimeLine().ClearAnimations(); });
    ASSERT_EQ(AnimationController::GetMainTimeLine().frameRate, 30);
    const float restY = pieces.a->positions3D[1];
    const auto liftTo = [&](float height) {
        for (Pattern* piece : pieces.cloth->patterns)
            for (std::size_t k = 1; k < piece->positions3D.size(); k += 3)
                piece->positions3D[k] = restY + height;
    };
    std::vector<DeformableBodyAnimation*> recordings;
    for (const auto& [from, to] : {std::pair{0.f, 1.f}, std::pair{2.f, 3.f}}) {
        auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), pieces.cloth);
        liftTo(10.f * from);
        recording->RecordFrame(from);
        liftTo(10.f * to);
        recording->RecordFrame(to);
        AnimationController::GetMainTimeLine().AddAnimation(recording, 0.f, false);
        recordings.push_back(recording);
    }
    EXPECT_EQ(MergeClothAnimations({}, 0.f), nullptr);
    const std::unique_ptr<DeformableBodyAnimation> merged = MergeClothAnimations(recordings, 0.f);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->name, QStringLiteral("tmpAni"));
    ASSERT_EQ(merged->frameTimes.size(), 91u);
    struct Case
    {
        std::uint32_t frame;
        float height;
    };
    for (const Case& c :
         {Case{0, 0.f}, Case{15, 5.f}, Case{30, 10.f}, Case{45, 10.f}, Case{75, 25.f}, Case{90, 30.f}}) {
        SCOPED_TRACE(c.frame);
        std::vector<vec3> points;
        ASSERT_TRUE(merged->ReadFrame(c.frame, points));
        ASSERT_EQ(points.size(), 30u);
        EXPECT_NEAR(points[0].y - restY, c.height, 1e-3);
        EXPECT_NEAR(points[29].y - restY, c.height, 1e-3);
    }
}

// The deformers the merged node gets, and the cases that attach nothing: a cache file that does not
// exist (the user is told) and multiple-objects mode (no merged mesh: the export removes the cache
// files it wrote).
TEST(FbxVertexCacheExport, DeformersFindTheCacheByTheNodesName)
{
    InterchangeTest::Folder folder;
    TwoPieces pieces;
    auto& boxes = pieces.garment.boxes;
    MeshExportOption options;
    options.singleObject = true;
    options.objects = {pieces.a->matShape, pieces.b->matShape};
    const QString mc = folder.Path(QStringLiteral("dress.mc"));
    {
        FBXWriter writer(folder.Path(QStringLiteral("dress.fbx")), options, false);
        writer.InitScene();
        writer.ExportMeshes(options);
        EXPECT_FALSE(writer.AttachVertexCache(mc));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Vertex Cache Animation file does not exist."));
        boxes.shown.clear();

        ASSERT_TRUE(folder.Write(QStringLiteral("dress.mc"), "cache").size() > 0);
        ASSERT_TRUE(writer.AttachVertexCache(mc));
        const FbxMesh* mesh = writer.clothNodes[pieces.cloth]->GetMesh();
        ASSERT_EQ(mesh->vertexCaches.size(), 2u);
        const char* names[] = {"dress", "dress_normals"};
        for (std::size_t d = 0; d < 2; ++d) {
            SCOPED_TRACE(names[d]);
            const FbxVertexCacheDeformer& deformer = *mesh->vertexCaches[d];
            EXPECT_EQ(deformer.name, QString::fromLatin1(names[d]));
            EXPECT_EQ(deformer.GetCacheChannel(), QString::fromLatin1(names[d]));
            EXPECT_TRUE(deformer.IsActive());
            QString relative;
            QString absolute;
            deformer.GetCache()->GetCacheFileName(relative, absolute);
            EXPECT_EQ(relative, QStringLiteral("dress.xml"));
            EXPECT_EQ(absolute, folder.Path(QStringLiteral("dress.xml")));
            EXPECT_EQ(deformer.GetCache()->name, QStringLiteral("dress"));
        }
    }

    const auto clear = qScopeGuard([] { AnimationController::GetMainTimeLine().ClearAnimations(); });
    RecordLift(*pieces.cloth);
    options.singleObject = false;
    FBXWriter apart(folder.Path(QStringLiteral("apart.fbx")), options, false);
    apart.InitScene();
    apart.ExportMeshes(options);
    EXPECT_FALSE(apart.AttachVertexCache(mc)) << "no merged cloth mesh";
    const QString path = folder.Path(QStringLiteral("apart.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, options, false, true, nullptr));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("apart.mc"))));
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("apart.xml"))));
    EXPECT_TRUE(boxes.shown.empty()) << "nothing was left out of the file";
}

// The blend-shape animation of an avatar read from another program's file, written again into its
// kept scene: the shape key's channel becomes "avatarAnimation0" with a copy of the target for
// every key whose weight reaches it (the key of weight 0 reaches none), and the take gets a new
// layer named after the mesh's node keyed as the file was. With targets at 50 and 100 a key of 75
// copies both and a key of exactly 100 neither. A second export starts from the rebuilt shapes,
// all full at 100, so it copies the first of them for every key of the file.
TEST(FbxBlendShapeExport, ChannelsAreRebuiltFromTheTargetsTheirKeysReach)
{
    const struct
    {
        const char* what;
        bool twoTargets;
    } cases[] = {{"one target", false}, {"targets at 50 and 100", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        InterchangeTest::Folder folder;
        FaceImport imported;
        ASSERT_NO_FATAL_FAILURE(imported.Import());
        FBXLoader& loader = imported.loader;
        VDFbxSkeletonMesh* skeleton = loader.GetSkeletonMesh();
        ASSERT_EQ(skeleton->animationRecords.size(), 1u);
        VDFbxAnimation& record = *skeleton->animationRecords[0];
        FbxMesh* mesh = record.node->GetMesh();
        ASSERT_EQ(mesh->GetDeformerCount(FbxMesh::eBlendShape), 1);
        FbxBlendShapeChannel* original = mesh->GetBlendShape(0)->GetBlendShapeChannel(0);
        ASSERT_NE(original, nullptr);
        ASSERT_EQ(original->GetTargetShapeCount(), 1);
        const std::vector<FbxVector4> target = original->GetTargetShape(0)->controlPoints;
        const BlendShapeChannelTrack track = record.channelTracks.at(0);
        std::size_t reaching = 0;
        for (const double weight : track.weights)
            reaching += weight > 0.0 && weight <= 100.0 ? 1 : 0;
        if (c.twoTargets) {
            // The file's target becomes the full one at 100, a copy half-way at 50; the take's
            // curve holds a key of 75 and one of 100.
            auto half = std::make_unique<FbxShape>(*original->GetTargetShape(0));
            for (FbxVector4& point : half->controlPoints)
                point[0] += 1.0;
            original->shapes.insert(original->shapes.begin(), std::move(half));
            original->fullWeights = {50.0, 100.0};
            FbxAnimCurve& curve = record.layer->shapeCurves.at(original);
            curve.keys.resize(2);
            curve.keys[0].value = 75.f;
            curve.keys[1].value = 100.f;
        }

        MeshExportOption options;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            boxes.shown.clear();
            ASSERT_TRUE(ExportFbxFile(folder.Path(QStringLiteral("face.fbx")), options, true, false, &loader));
            ASSERT_EQ(mesh->GetDeformerCount(FbxMesh::eBlendShape), 1);
            const FbxBlendShape* rebuilt = mesh->GetBlendShape(0);
            EXPECT_EQ(rebuilt->name, QStringLiteral("avatarAnimation"));
            ASSERT_EQ(rebuilt->GetBlendShapeChannelCount(), 1);
            const FbxBlendShapeChannel* channel = rebuilt->GetBlendShapeChannel(0);
            EXPECT_EQ(channel->name, QStringLiteral("avatarAnimation0"));
            const std::size_t copies = c.twoTargets && round == 0 ? 2 : reaching;
            ASSERT_EQ(channel->GetTargetShapeCount(), static_cast<int>(copies));
            for (int t = 0; t < channel->GetTargetShapeCount(); ++t) {
                EXPECT_EQ(channel->GetTargetShape(t)->name, QStringLiteral("avatarAnimationShape0"));
                EXPECT_DOUBLE_EQ(channel->GetTargetShapeFullWeights()[t], 100.0);
            }
            const std::size_t full = static_cast<std::size_t>(channel->GetTargetShapeCount()) - 1;
            // Every rebuilt target is full at 100, so a second export copies the first of them.
            const bool halfFirst = c.twoTargets && round == 1;
            const std::vector<FbxVector4>& copied = channel->GetTargetShape(static_cast<int>(full))->controlPoints;
            ASSERT_EQ(copied.size(), target.size());
            for (std::size_t p = 0; p < target.size(); ++p)
                for (int k = 0; k < 3; ++k)
                    EXPECT_DOUBLE_EQ(copied[p][k], target[p][k] + (halfFirst && k == 0 ? 1.0 : 0.0)) << p << " " << k;
            if (c.twoTargets && round == 0) {
                EXPECT_DOUBLE_EQ(channel->GetTargetShape(0)->controlPoints[0][0], target[0][0] + 1.0);
            }

            // The take's keys are the file's again, on a layer of their own.
            FbxAnimStack* stack = loader.GetScene()->FindAnimStack(record.name);
            ASSERT_NE(stack, nullptr);
            ASSERT_EQ(stack->GetMemberCount(), 1);
            EXPECT_EQ(stack->GetMember(0), record.layer);
            EXPECT_EQ(record.layer->name, record.node->GetName());
            const FbxAnimCurve* curve = mesh->GetShapeChannel(0, 0, record.layer);
            ASSERT_NE(curve, nullptr);
            ASSERT_EQ(curve->KeyGetCount(), track.keyCount);
            for (int k = 0; k < curve->KeyGetCount(); ++k) {
                EXPECT_FLOAT_EQ(curve->KeyGetValue(k), static_cast<float>(track.weights[static_cast<std::size_t>(k)]));
                EXPECT_EQ(curve->KeyGetInterpolation(k), FbxAnimCurve::eInterpolationCubic);
                EXPECT_NEAR(curve->KeyGetTime(k).GetSecondDouble(), track.times[static_cast<std::size_t>(k)], 1e-6);
            }
            // The file holds them: read back, the mesh has the rebuilt channel with its targets and
            // the take its keys.
            EXPECT_TRUE(boxes.shown.empty());
            const std::unique_ptr<FbxScene> back =
                InterchangeTest::ReadFbxScene(folder.Path(QStringLiteral("face.fbx")));
            ASSERT_NE(back, nullptr);
            const FbxNode* face = InterchangeTest::FindFbxNode(back->GetRootNode(), record.node->GetName());
            ASSERT_NE(face, nullptr);
            const FbxMesh* read = face->GetMesh();
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(read->GetDeformerCount(FbxMesh::eBlendShape), 1);
            const FbxBlendShapeChannel* readChannel = read->GetBlendShape(0)->GetBlendShapeChannel(0);
            ASSERT_NE(readChannel, nullptr);
            EXPECT_EQ(readChannel->name, QStringLiteral("avatarAnimation0"));
            ASSERT_EQ(readChannel->GetTargetShapeCount(), channel->GetTargetShapeCount());
            const std::vector<FbxVector4>& readTarget =
                readChannel->GetTargetShape(static_cast<int>(full))->controlPoints;
            ASSERT_EQ(readTarget.size(), copied.size());
            for (std::size_t p = 0; p < copied.size(); ++p)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(readTarget[p][k], copied[p][k], 1e-5) << p << " " << k;
            const FbxAnimStack* readStack = back->FindAnimStack(record.name);
            ASSERT_NE(readStack, nullptr);
            const FbxAnimCurve* readCurve = read->GetShapeChannel(0, 0, readStack->GetMember(0));
            ASSERT_NE(readCurve, nullptr);
            ASSERT_EQ(readCurve->KeyGetCount(), curve->KeyGetCount());
            for (int k = 0; k < curve->KeyGetCount(); ++k) {
                EXPECT_FLOAT_EQ(readCurve->KeyGetValue(k), curve->KeyGetValue(k));
                EXPECT_EQ(readCurve->KeyGetTime(k).Get(), curve->KeyGetTime(k).Get());
                EXPECT_EQ(readCurve->KeyGetInterpolation(k), FbxAnimCurve::eInterpolationCubic);
            }
        }
    }
}

// Blender reads the re-exported avatar: the face with one shape key per rebuilt target, the last of
// them keyed as the file's take was (the weights in percent become values of 0 to 1, at a frame
// each at 30 frames a second).
TEST(FbxBlendShapeExport, BlenderReadsTheRebuiltShapesAndTheirKeys)
{
    VELIRA_REQUIRE_BLENDER();
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    FaceImport imported;
    ASSERT_NO_FATAL_FAILURE(imported.Import());
    FBXLoader& loader = imported.loader;
    const VDFbxAnimation& record = *loader.GetSkeletonMesh()->animationRecords.at(0);
    const BlendShapeChannelTrack track = record.channelTracks.at(0);
    const QString path = folder.Path(QStringLiteral("face.fbx"));
    ASSERT_TRUE(ExportFbxFile(path, MeshExportOption(), true, false, &loader));
    const FbxBlendShapeChannel* channel = record.node->GetMesh()->GetBlendShape(0)->GetBlendShapeChannel(0);
    ASSERT_NE(channel, nullptr);

    QString why;
    const QJsonObject meshes = VeliraTest::ReadFbxWithBlender(path, why).value(QStringLiteral("meshes")).toObject();
    ASSERT_FALSE(meshes.isEmpty()) << why.toStdString();
    const QJsonObject face = meshes.value(record.node->GetName()).toObject();
    EXPECT_EQ(face.value(QStringLiteral("vertices")).toInt(), record.node->GetMesh()->GetControlPointsCount());
    const QJsonArray shapes = face.value(QStringLiteral("shapes")).toArray();
    ASSERT_EQ(shapes.size(), channel->GetTargetShapeCount());
    for (const QJsonValue shape : shapes)
        EXPECT_TRUE(shape.toObject()
                        .value(QStringLiteral("name"))
                        .toString()
                        .startsWith(QStringLiteral("avatarAnimationShape0")));
    const QJsonArray keys = shapes.last().toObject().value(QStringLiteral("keys")).toArray();
    ASSERT_EQ(keys.size(), track.keyCount);
    for (int k = 0; k < track.keyCount; ++k) {
        const QJsonArray key = keys[k].toArray();
        EXPECT_NEAR(key[0].toDouble(), 1.0 + 30.0 * track.times[std::size_t(k)], 1e-3) << k;
        EXPECT_NEAR(key[1].toDouble(), track.weights[std::size_t(k)] / 100.0, 1e-5) << k;
    }
}

// A skinned tube whose one take turns a joint and widens the mesh by a shape key: re-exported with
// its animation, the rebuilt shape keys get a layer of their own, and the take still turns the
// joint, in the kept scene and in the file (the joint's keys were on the layer the shapes' keys
// left).
TEST(FbxBlendShapeExport, TheTakeKeepsItsJointMotionBesideTheRebuiltShapes)
{
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    InterchangeTest::CleanTimeLine timeLine;
    FBXLoader loader{QStringLiteral("tests/fixtures/blender/tube-bones-and-shape.fbx")};
    QStringList errors;
    ASSERT_TRUE(loader.Load(errors, true, 1.0f)) << qPrintable(errors.join(QLatin1Char(' ')));
    AvatarRoot* root = loader.BuildAvatar(true, false);
    ASSERT_NE(root, nullptr);
    const auto release = qScopeGuard([root] {
        InterchangeTest::CleanTimeLine::Reset();
        ColladaBodyModels().DeleteBodyModel(root);
    });
    const VDFbxSkeletonMesh* skeleton = loader.GetSkeletonMesh();
    const auto shapes = std::find_if(skeleton->animationRecords.begin(), skeleton->animationRecords.end(),
                                     [](const auto& record) { return record->kind == kFbxBlendShapes; });
    ASSERT_NE(shapes, skeleton->animationRecords.end());
    const VDFbxAnimation& record = **shapes;
    ASSERT_FALSE(record.channelTracks.empty());

    // The turns of Bone2 the take keys: none but the rest, and 45 degrees half-way.
    const auto turnsOf = [](const FbxScene& scene, const QString& take) {
        std::vector<double> turns;
        const FbxAnimStack* stack = scene.FindAnimStack(take);
        FbxNode* bone =
            InterchangeTest::FindFbxNode(const_cast<FbxScene&>(scene).GetRootNode(), QStringLiteral("Bone2"));
        if (stack == nullptr || bone == nullptr)
            return turns;
        for (int l = 0; l < stack->GetMemberCount(); ++l)
            if (const FbxNodeKeys* keys = stack->GetMember(l)->FindKeys(bone))
                for (const FbxNodeKeys::Rotation& key : keys->rotations)
                    turns.push_back(2.0 * std::acos(std::min(1.0, std::fabs(key.value[3]))) * 180.0 / std::numbers::pi);
        return turns;
    };
    const auto turnsAgree = [](const std::vector<double>& turns) {
        EXPECT_FALSE(turns.empty());
        if (turns.empty())
            return;
        EXPECT_NEAR(*std::min_element(turns.begin(), turns.end()), 0.0, 0.5);
        EXPECT_NEAR(*std::max_element(turns.begin(), turns.end()), 45.0, 0.5);
    };
    const QString take = record.name;
    SCOPED_TRACE(take.toStdString());
    turnsAgree(turnsOf(*loader.GetScene(), take));

    const QString path = folder.Path(QStringLiteral("tube.fbx"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ExportFbxFile(path, MeshExportOption(), true, false, &loader));
        EXPECT_EQ(record.node->GetMesh()->GetBlendShape(0)->name, QStringLiteral("avatarAnimation"));
        EXPECT_EQ(record.layer->name, record.node->GetName());
        {
            SCOPED_TRACE("the kept scene");
            turnsAgree(turnsOf(*loader.GetScene(), take));
        }
        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
        ASSERT_NE(back, nullptr);
        {
            SCOPED_TRACE("the file");
            turnsAgree(turnsOf(*back, take));
        }
        const FbxNode* tube = InterchangeTest::FindFbxNode(back->GetRootNode(), record.node->GetName());
        ASSERT_NE(tube, nullptr);
        ASSERT_EQ(tube->GetMesh()->GetDeformerCount(FbxMesh::eBlendShape), 1);
        const FbxAnimStack* stack = back->FindAnimStack(take);
        ASSERT_NE(stack, nullptr);
        bool keyed = false;
        for (int l = 0; l < stack->GetMemberCount(); ++l)
            keyed = keyed || tube->GetMesh()->GetShapeChannel(0, 0, stack->GetMember(l)) != nullptr;
        EXPECT_TRUE(keyed) << "the rebuilt channel's keys are in the file";
    }
    EXPECT_TRUE(boxes.shown.empty());
    if (!VeliraTest::HasBlender())
        return;
    // Blender plays both: the rig has its action, the tube's shape key its keys.
    QString why;
    const QJsonObject read = VeliraTest::ReadFbxWithBlender(path, why);
    ASSERT_FALSE(read.isEmpty()) << why.toStdString();
    const QJsonObject armatures = read.value(QStringLiteral("armatures")).toObject();
    ASSERT_EQ(armatures.size(), 1);
    EXPECT_TRUE(armatures.begin()->toObject().contains(QStringLiteral("action")));
    const QJsonArray keys = read.value(QStringLiteral("meshes"))
                                .toObject()
                                .value(record.node->GetName())
                                .toObject()
                                .value(QStringLiteral("shapes"))
                                .toArray();
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_FALSE(keys.last().toObject().value(QStringLiteral("keys")).toArray().isEmpty());
}
