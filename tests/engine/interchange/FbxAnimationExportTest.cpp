// The recorded cloth animation of an FBX export: a Maya cache beside the file, its points those of
// the merged cloth mesh frame by frame, and the merged mesh's deformers that play it.
#include "InterchangeTestFiles.h"

#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/interchange/FBXExport.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/MayaCache.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>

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

} // namespace FbxAnimationExportTestDetail

using namespace FbxAnimationExportTestDetail;

// One object with the cache asked for: dress.mc and dress.xml beside dress.fbx, one channel named
// after the first shape, a sample per frame at its tick, each of the merged mesh's points; the
// merged mesh gets a positions and a normals deformer that find the description by the node's name.
// The file written cannot link the cache, and the user is told so.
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

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.contains(folder.Path(QStringLiteral("dress.xml"))));
    boxes.shown.clear();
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
