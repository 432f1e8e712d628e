#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/library/Library.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/project/AvatarMetaFile.h"

#include "platform/ReplacingFile.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace Velira;

namespace AvatarFileWriterTestDetail {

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

class AvatarFileWriting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        scene.rootNode->AddChild(node);
        Avatar::Instance().SetAvatarNode(node);
    }
    void TearDown() override { Forget(); }

    // Drops the avatars and the last-loaded records, so that a reload reads every member again.
    void Forget()
    {
        Avatar::Instance().ResetAvatar();
        for (Library::CurrentFile kind : kRecords)
            Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
    }

    QString Put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QString RecordName(Library::CurrentFile kind)
    {
        return QFileInfo(Library::GetCurrentFile(kind).path).fileName();
    }

    QTemporaryDir folder;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace AvatarFileWriterTestDetail

using namespace AvatarFileWriterTestDetail;

TEST(AvatarMetaFileWriting, TheWrittenRecordsReadBackAsTheyWere)
{
    AvatarMetaFile meta;
    meta.avatarId = QStringLiteral("Tall_7");
    meta.useOldPose = false;
    meta.exportObj = false;
    meta.scale = 10.5f;
    meta.autoScale = true;
    meta.axes = {2, 0, 1};
    meta.invert = {true, false, true};
    meta.property = {3.0f, 0.8f, 0.05f};
    for (int member = 0; member < AvatarMetaFile::MemberCount; ++member)
        meta.members[std::size_t(member)] = QStringLiteral("m%1.bin").arg(member);
    meta.members[AvatarMetaFile::Pose].clear();

    AvatarMetaFile read;
    ASSERT_EQ(read.Read(meta.Write()), AvatarMetaFile::Result::Read);
    EXPECT_EQ(read.version, AvatarMetaFile::kVersion);
    EXPECT_EQ(read.avatarId, meta.avatarId);
    EXPECT_EQ(read.useOldPose, meta.useOldPose);
    EXPECT_EQ(read.exportObj, meta.exportObj);
    EXPECT_FLOAT_EQ(read.scale, meta.scale);
    EXPECT_EQ(read.autoScale, meta.autoScale);
    EXPECT_EQ(read.axes, meta.axes);
    EXPECT_EQ(read.invert, meta.invert);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(read.property[std::size_t(i)], meta.property[std::size_t(i)], 1e-6f);
    meta.members[AvatarMetaFile::Pose] = QStringLiteral("NULL");
    EXPECT_EQ(read.members, meta.members);
}

// An avatar whose ID was emptied is written with nothing between the label and the terminator.
TEST(AvatarMetaFileWriting, AnEmptyAvatarIdIsWrittenEmpty)
{
    AvatarMetaFile meta;
    meta.avatarId.clear();
    const QByteArray text = meta.Write();
    EXPECT_TRUE(text.contains("|^^|AvatarID: |^^|UseOldPose: ")) << text.toStdString();
}

// The members of a packed avatar file: the meta text goes with a model, and an avatar without one
// holds only its other members.
TEST_F(AvatarFileWriting, TheMetaTextIsPackedOnlyWithAModel)
{
    const QString pose = Put(QStringLiteral("stand.pos"), "pose");
    struct Case
    {
        const char* model;
        QStringList members;
    };
    const Case cases[] = {
        {"body.obj", {QStringLiteral("packed.acs"), QStringLiteral("stand.pos")}},
        {"NULL", {QStringLiteral("stand.pos")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        AvatarMetaFile meta;
        meta.members.fill(QStringLiteral("NULL"));
        meta.members[AvatarMetaFile::Model] = QLatin1String(c.model);
        const QString packed = folder.filePath(QStringLiteral("packed.avt"));
        ASSERT_TRUE(PackAvatarFile(packed, meta, {pose}));
        QString content;
        bool temporary = false;
        QString log;
        ASSERT_TRUE(MakeContentToFile(packed, FileKindNumber::AVT, content, temporary, log)) << log.toStdString();
        QStringList files;
        QString unpacked;
        ASSERT_TRUE(UnzipToTemporaryFolder(content, files, unpacked, log, true)) << log.toStdString();
        QStringList names;
        for (const QString& file : files)
            names << QFileInfo(file).fileName();
        names.sort();
        EXPECT_EQ(names, c.members);
        RemovePath(unpacked);
        if (temporary)
            RemovePath(content);
    }
}

TEST_F(AvatarFileWriting, ASavedAvatarLoadsBackWithItsOptionsAndMembers)
{
    const QString body = Put(QStringLiteral("body.obj"), "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nf 1 2 3 4\n");
    Put(QStringLiteral("body.mtl"), "newmtl skin\n");
    // A name the meta reader would cut short is stored under a readable one.
    const QString hair = Put(QStringLiteral("long|hair.zacs"), "not an accessory");
    ASSERT_TRUE(scene.ImportAvatar(body, 10.0f, true, 2, 0, 1, true, false, true, 3.0f, 0.8f, 0.05f, false,
                                   QStringLiteral("A7"), true, false));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    root->hairPath = hair;

    const QString saved = folder.filePath(QStringLiteral("out/Saved.avt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(saved).path()));
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(SaveAvatarFile(saved, root, false));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Avatar).path, saved);
    EXPECT_TRUE(boxes.shown.empty());

    Forget();
    ASSERT_TRUE(scene.LoadAvatar(saved, false));
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    ASSERT_EQ(roots.size(), 1u);
    const AvatarRoot& loaded = *roots[0];
    EXPECT_EQ(QFileInfo(loaded.GetModelPath()).fileName(), QStringLiteral("body.obj"));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(loaded.GetModelPath()).dir().filePath(QStringLiteral("body.mtl"))));
    EXPECT_EQ(loaded.GetAvatarId(), QStringLiteral("A7"));
    EXPECT_FALSE(loaded.useOldPose);
    EXPECT_FALSE(loaded.exportObj);
    EXPECT_FLOAT_EQ(loaded.GetScale(), 10.0f);
    EXPECT_TRUE(loaded.IsAutoScale());
    EXPECT_EQ(loaded.GetXAxis(), 2);
    EXPECT_EQ(loaded.GetYAxis(), 0);
    EXPECT_EQ(loaded.GetZAxis(), 1);
    EXPECT_TRUE(loaded.IsInvertX());
    EXPECT_FALSE(loaded.IsInvertY());
    EXPECT_TRUE(loaded.IsInvertZ());
    AvatarRoot& mutableLoaded = *roots[0];
    EXPECT_FLOAT_EQ(mutableLoaded.GetSkinOffset(), 3.0f);
    EXPECT_FLOAT_EQ(mutableLoaded.GetStaticFriction(), 0.8f);
    EXPECT_FLOAT_EQ(mutableLoaded.GetKineticFriction(), 0.05f);
    EXPECT_EQ(QFileInfo(loaded.GetHairPath()).fileName(), QStringLiteral("long_hair.zacs"));
    // The pose is always written, named after the avatar file; the avatar had no size or measures.
    EXPECT_EQ(RecordName(Library::CurrentFile::Pose), QStringLiteral("Saved.pos"));
    EXPECT_EQ(RecordName(Library::CurrentFile::AvatarSize), QStringLiteral("NULL"));
    EXPECT_EQ(RecordName(Library::CurrentFile::Measures), QStringLiteral("NULL"));
}

// Asked to save over a project, the writer leaves the project alone and writes the avatar file
// into a temporary folder under the project's name, which the avatar-file record then names.
TEST_F(AvatarFileWriting, AProjectPathLeavesTheProjectAloneAndTheAvatarGoesToATemporaryFile)
{
    const QString body = Put(QStringLiteral("body.obj"), "v 0 0 0\nv 100 0 0\nv 100 200 0\nf 1 2 3\n");
    ASSERT_TRUE(scene.ImportAvatar(body, 1.0f, false, 0, 1, 2, false, false, false, 0.f, 0.f, 0.f, false, QString(),
                                   true, true));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    const QString project = Put(QStringLiteral("My.Dress.ZPrj"), "project");

    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(SaveAvatarFile(project, root, true));
    EXPECT_TRUE(boxes.shown.empty());
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("project"));
    const QString written = Library::GetCurrentFile(Library::CurrentFile::Avatar).path;
    EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("My.Dress.avt"));
    EXPECT_NE(QFileInfo(written).absolutePath(), QFileInfo(project).absolutePath());
    Forget();
    EXPECT_TRUE(scene.LoadAvatar(written, false));
}

TEST_F(AvatarFileWriting, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile)
{
    const QString body = Put(QStringLiteral("body.obj"), "v 0 0 0\nv 100 0 0\nv 100 200 0\nf 1 2 3\n");
    ASSERT_TRUE(scene.ImportAvatar(body, 1.0f, false, 0, 1, 2, false, false, false, 0.f, 0.f, 0.f, false, QString(),
                                   true, true));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);

    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_FALSE(SaveAvatarFile(folder.filePath(QStringLiteral("no/such/folder/a.avt")), root, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text.toStdString(),
              "Failed to save AVT file.\nThe file could not be created: No such file or directory");

    // A disk that refuses the avatar file (part-way, at the flush, at the rename) or one of its
    // members made on the way keeps the avatar file saved before, byte for byte, and says why.
    using Step = ReplacingFile::Fault::Step;
    const QString saved = folder.filePath(QStringLiteral("kept.avt"));
    boxes.shown.clear();
    ASSERT_TRUE(SaveAvatarFile(saved, root, true));
    QFile keptFile(saved);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    const QByteArray kept = keptFile.readAll();
    keptFile.close();
    struct Case
    {
        const char* file;
        Step step;
        std::vector<std::string> messages;
    };
    const std::string full = "The file could not be written: No space left on device";
    const Case cases[] = {
        {"kept.avt", Step::Write, {"Failed to save AVT file.\n" + full}},
        {"kept.avt", Step::Close, {"Failed to save AVT file.\n" + full}},
        {"kept.avt",
         Step::Replace,
         {"Failed to save AVT file.\nThe file could not be put in place: No space left on device"}},
        {"*.pos", Step::Write, {"Failed to save ", "Failed to save AVT file."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.shown.clear();
        const ReplacingFile::ScopedWriteFault fault({c.step, 20, ENOSPC, QString::fromLatin1(c.file), 0});
        EXPECT_FALSE(SaveAvatarFile(saved, root, true));
        EXPECT_EQ(fault.Hits(), 1);
        ASSERT_EQ(boxes.shown.size(), c.messages.size());
        for (std::size_t m = 0; m < c.messages.size(); ++m)
            EXPECT_EQ(boxes.shown[m].request.text.toStdString().substr(0, c.messages[m].size()), c.messages[m]);
        if (c.messages.size() > 1) {
            EXPECT_TRUE(boxes.shown[0].request.text.endsWith(QString::fromStdString("\n" + full)));
        }
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), kept);
        keptFile.close();
    }

    // A member that is gone fails the packing before the old file is touched.
    const QString old = Put(QStringLiteral("old.avt"), "old");
    AvatarMetaFile meta;
    EXPECT_FALSE(PackAvatarFile(old, meta, {folder.filePath(QStringLiteral("gone.pos"))}));
    EXPECT_FALSE(PackAvatarFile(old, meta, {Put(QStringLiteral("a|b.pos"), "x")}));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}
