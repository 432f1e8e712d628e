/*
 * Builds small avatar files on disk, loads them through a windowless scene and checks what reaches
 * the avatars, the library's file records and the message boxes. A Meta becomes record text,
 * MakeAvatarFile packs that text with placeholder members into a zip and wraps the zip in a
 * container, and LoadAvatar gets the resulting path. The avatar singleton and the library's
 * records outlive a test, so the fixture sets an avatar node beforehand and puts the records back
 * afterwards. A test that loads a file creates its message box recorder before the load. The last
 * two tests need no scene: they call the meta file reader and its name check directly.
 */
#include "ContainerTestFile.h"
#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/Archives.h"
#include "engine/library/Library.h"
#include "engine/project/AvatarMetaFile.h"

#include "support/BugReports.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Velira;

namespace SceneGraphAvatarFileTestDetail {

// The records of a meta file as the avatar save command writes them, with the records a file of
// the version lacks left out.
struct Meta
{
    // Text() writes the id only at exactly version 6, and the tests that leave this default expect
    // the id back, so the two have to move together if kVersion changes. The "newer" case below
    // likewise relies on 7 being above kVersion.
    int version = AvatarMetaFile::kVersion;
    QByteArray avatarId = "A7";
    QByteArray useOldPose = "0";
    QByteArray exportObj = "0";
    QByteArray model = "body.obj";
    // In order: scale 10, auto scale on, axes 2 0 1, then the X, Y and Z inversions 1 0 1. The
    // three axes differ from each other, so a mix-up in their order shows in the checks.
    QByteArray parameter = "10.000000 1 2 0 1 1 0 1";
    QByteArray property = "3.000000 0.800000 0.050000";
    QByteArray size = "NULL";
    QByteArray pose = "NULL";
    QByteArray volume = "NULL";
    QByteArray point = "NULL";
    // The index is the slot number written into the record: 0 is the hair, 1 the left shoe, 2 the
    // right shoe.
    std::array<QByteArray, 3> accessories{"NULL", "NULL", "NULL"};
    QByteArray measure = "NULL";
    QByteArray tape = "NULL";

    // Joins the records as "Name: value", each closed by "|^^|", in a fixed order. The version
    // decides which records appear, so a field set on a Meta of a lower version may never reach
    // the file.
    QByteArray Text() const
    {
        QByteArray text = "Version: " + QByteArray::number(version) + "|^^|";
        if (version == 6)
            text += "AvatarID: " + avatarId + "|^^|UseOldPose: " + useOldPose + "|^^|";
        if (version >= 3)
            text += "ExportOBJ: " + exportObj + "|^^|";
        text += "Model: " + model + "|^^|";
        // A null array leaves the record out altogether, while an empty but non-null one would
        // still write "ModelParameter: " with no value. The "noparameter" case depends on this
        // difference.
        if (!parameter.isNull())
            text += "ModelParameter: " + parameter + "|^^|";
        text += "Property: " + property + "|^^|Size: " + size + "|^^|Pose: " + pose + "|^^|ArrangementBV: " + volume +
                "|^^|ArrangementPoint: " + point + "|^^|";
        // Three accessory records are written even when unused; an unused slot reads, for example,
        // "Accessory: 1 NULL|^^|".
        for (int slot = 0; slot < 3; ++slot)
            text += "Accessory: " + QByteArray::number(slot) + " " + accessories[std::size_t(slot)] + "|^^|";
        if (version >= 2)
            text += "Measure: " + measure + "|^^|";
        if (version >= 5)
            text += "AvatarTape: " + tape + "|^^|";
        return text;
    }
};

// Every record kind the avatar loader reads or writes.
constexpr Library::CurrentFile kAvatarRecords[] = {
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

// Compares by file name because the folder a member is unpacked into is not known to the tests. An
// unset record still gives "NULL", since a path without a slash is its own file name.
QString RecordName(Library::CurrentFile kind)
{
    return QFileInfo(Library::GetCurrentFile(kind).path).fileName();
}

// A scene with an avatar node and no avatar; the records go back to "NULL" afterwards.
class AvatarFile : public ::testing::Test
{
protected:
    // If the folder check fails, the test body is skipped but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The node goes into the scene first and is then named to the singleton as the place for
        // avatars, so a load has a parent node although nothing was imported before.
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        scene.rootNode->AddChild(node);
        Avatar::Instance().SetAvatarNode(node);
    }
    // Runs before the fixture's members are destroyed, so the scene and its avatar node still
    // exist while the singleton is reset. Without resetting the records, a path from one test
    // would break the checks of a later one that expects "NULL".
    void TearDown() override
    {
        Avatar::Instance().ResetAvatar();
        for (Library::CurrentFile kind : kAvatarRecords)
            Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
    }

    // An avatar file holding the meta file (named like the avatar file) and a small file for every
    // member name.
    QString MakeAvatarFile(const QString& name, const Meta& meta, const QStringList& members)
    {
        // Each avatar name has a staging folder of its own, so a test that makes several files
        // does not mix their members.
        const QString staging = folder.filePath(name + QStringLiteral(".members"));
        EXPECT_TRUE(QDir().mkpath(staging));
        // Full paths of the files to pack, the meta file among them. As a set it holds a path
        // once, even if a member is named twice.
        std::set<QString> files;
        // The file closes when the lambda returns, so its bytes are on disk before the arrangement
        // writers or the zip step open the same path. The checks here are EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        const auto put = [&](const QString& file, const QByteArray& bytes) {
            QFile out(QDir(staging).filePath(file));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            files.insert(out.fileName());
        };
        put(name + QStringLiteral(".acs"), meta.Text());
        // Body models are a small square the mesh reader accepts; other members only have to exist.
        // Arrangement members are the library's own (empty) arrangement files.
        for (const QString& member : members) {
            put(member, member.endsWith(QStringLiteral(".obj"))
                            ? QByteArray("v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nf 1 2 3 4\n")
                            : "member " + member.toUtf8());
            // The same path put() has just written: for arrangement members the library's writer
            // takes the place of the placeholder text, and the path is already in the set to be
            // packed.
            const QString written = QDir(staging).filePath(member);
            if (member.endsWith(QStringLiteral(".pan"))) {
                EXPECT_TRUE(Library::SaveArrangementBoundingVolume(written));
            } else if (member.endsWith(QStringLiteral(".arr"))) {
                EXPECT_TRUE(Library::SaveArrangementPoint(written));
            }
        }
        // The zip lies beside the staging folder, not in it, and serves only as the content of the
        // container written next.
        const QString zip = folder.filePath(name + QStringLiteral(".zip"));
        EXPECT_TRUE(ZipFiles(zip, files));
        const QString path = folder.filePath(name + QStringLiteral(".avt"));
        EXPECT_TRUE(SceneGraphTest::WriteContainer(path, FileKindNumber::AVT, zip));
        return path;
    }

    // Gives a new list at each call. Ask again after a load or a deletion, because pointers from
    // an earlier list may belong to avatars that are gone.
    static std::vector<AvatarRoot*> Roots() { return SceneGraphTest::AvatarRoots(); }

    static QStringList Texts(const VeliraTest::RecordingMessageBoxService& boxes)
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        return texts;
    }
    // The boxes, every one of them the accessory reader's refusal of a placeholder accessory (the
    // members of these avatar files are not real accessory files): how many there were.
    static int AccessoryRefusals(const VeliraTest::RecordingMessageBoxService& boxes)
    {
        // Counts each box, also one with another text; such a box fails the test through the
        // EXPECT, so in a passing test the count is exactly the number of refusals.
        int count = 0;
        for (const QString& text : Texts(boxes)) {
            EXPECT_TRUE(text.startsWith(QLatin1String("Failed to load Accessory.\n"))) << text.toStdString();
            ++count;
        }
        return count;
    }

    // Declared before the scene and therefore destroyed after it, so the files are still there
    // while the scene goes away.
    QTemporaryDir folder;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace SceneGraphAvatarFileTestDetail

using namespace SceneGraphAvatarFileTestDetail;

TEST_F(AvatarFile, AVersionSixFileBuildsTheAvatarWithItsOptionsAndMembers)
{
    Meta meta;
    meta.accessories[0] = "hair.zacs";
    meta.accessories[1] = "left.zacs";
    meta.accessories[2] = "right.zacs";
    meta.pose = "tall.pos";
    meta.volume = "tall.pan";
    meta.point = "tall.arr";
    const QString path =
        MakeAvatarFile(QStringLiteral("tall"), meta,
                       {"body.obj", "hair.zacs", "left.zacs", "right.zacs", "tall.pos", "tall.pan", "tall.arr"});
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(scene.LoadAvatar(path, false));
    // Each of the three accessories was handed to the accessory reader once.
    EXPECT_EQ(AccessoryRefusals(boxes), 3);

    const std::vector<AvatarRoot*> roots = Roots();
    ASSERT_EQ(roots.size(), 1u);
    const AvatarRoot& root = *roots[0];
    EXPECT_EQ(QFileInfo(root.GetModelPath()).fileName(), QStringLiteral("body.obj"));
    EXPECT_EQ(root.GetAvatarId(), QStringLiteral("A7"));
    EXPECT_FALSE(root.useOldPose);
    EXPECT_FLOAT_EQ(root.GetScale(), 10.0f);
    EXPECT_TRUE(root.IsAutoScale());
    EXPECT_EQ(root.GetXAxis(), 2);
    EXPECT_EQ(root.GetYAxis(), 0);
    EXPECT_EQ(root.GetZAxis(), 1);
    EXPECT_TRUE(root.IsInvertX());
    EXPECT_FALSE(root.IsInvertY());
    EXPECT_TRUE(root.IsInvertZ());
    // The accessory reader refused these placeholders, yet the avatar keeps their paths: a refusal
    // of the content does not undo the assignment.
    EXPECT_EQ(QFileInfo(root.GetHairPath()).fileName(), QStringLiteral("hair.zacs"));
    EXPECT_EQ(QFileInfo(root.GetLeftShoePath()).fileName(), QStringLiteral("left.zacs"));
    EXPECT_EQ(QFileInfo(root.GetRightShoePath()).fileName(), QStringLiteral("right.zacs"));

    // This record holds the path of the avatar file itself, so it can be compared whole; the
    // member records below are compared by file name.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Avatar).path, path);
    const struct
    {
        Library::CurrentFile kind;
        const char* name;
    } records[] = {
        {Library::CurrentFile::HairAccessory, "hair.zacs"},
        {Library::CurrentFile::LeftShoeAccessory, "left.zacs"},
        {Library::CurrentFile::RightShoeAccessory, "right.zacs"},
        {Library::CurrentFile::Pose, "tall.pos"},
        {Library::CurrentFile::ArrangementVolumes, "tall.pan"},
        {Library::CurrentFile::ArrangementPoints, "tall.arr"},
        {Library::CurrentFile::AvatarSize, "NULL"},
        {Library::CurrentFile::Measures, "NULL"},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(RecordName(r.kind), QString::fromLatin1(r.name));
    }

    // A second file in add mode keeps the first avatar; without add it replaces them.
    // (Each with a model of its own: a model equal to the last one loaded is not loaded again.)
    Meta other;
    other.avatarId = "B2";
    other.model = "second.obj";
    const QString second = MakeAvatarFile(QStringLiteral("second"), other, {"second.obj"});
    ASSERT_TRUE(scene.LoadAvatar(second, true));
    EXPECT_EQ(Roots().size(), 2u);
    other.model = "third.obj";
    const QString third = MakeAvatarFile(QStringLiteral("third"), other, {"third.obj"});
    ASSERT_TRUE(scene.LoadAvatar(third, false));
    // The earlier root reference may no longer be used here, since this load replaced the avatars;
    // the list is fetched again.
    ASSERT_EQ(Roots().size(), 1u);
    // Both later files carry the id "B2", so this shows that the avatar with "A7" is gone.
    EXPECT_EQ(Roots()[0]->GetAvatarId(), QStringLiteral("B2"));
}

TEST_F(AvatarFile, AnOlderFileTakesTheDefaultsOfTheRecordsItLacks)
{
    Meta meta;
    meta.version = 2;
    meta.measure = "old.mea";
    // The tape is set and its file is packed, but Text() writes no AvatarTape record at version 2,
    // so nothing in the meta file names old.tap.
    meta.tape = "old.tap";
    const QString path = MakeAvatarFile(QStringLiteral("old"), meta, {"body.obj", "old.mea", "old.tap"});
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(scene.LoadAvatar(path, false));
    ASSERT_EQ(Roots().size(), 1u);
    EXPECT_EQ(Roots()[0]->GetAvatarId(), QStringLiteral("NULL"));
    // Meta's own value is "0", which would read as false. True can therefore only be the default
    // for a file without the record.
    EXPECT_TRUE(Roots()[0]->useOldPose);
    // The measures are read from version 2 on; the avatar tapes only from version 5.
    EXPECT_EQ(RecordName(Library::CurrentFile::Measures), QStringLiteral("old.mea"));
    EXPECT_EQ(RecordName(Library::CurrentFile::AvatarTapes), QStringLiteral("NULL"));
}

TEST_F(AvatarFile, OneFileForBothShoesIsLoadedOnceAndSetAsBoth)
{
    Meta meta;
    meta.accessories[1] = "Shoes.zacs";
    meta.accessories[2] = "Shoes.zacs";
    const QString path = MakeAvatarFile(QStringLiteral("shod"), meta, {"body.obj", "Shoes.zacs"});
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(scene.LoadAvatar(path, false));
    // The list is a temporary, but the reference is to the avatar its pointer leads to, which the
    // scene keeps, so it stays valid after this line.
    const AvatarRoot& root = *Roots().at(0);
    EXPECT_EQ(QFileInfo(root.GetLeftShoePath()).fileName(), QStringLiteral("Shoes.zacs"));
    // Whole paths are compared here: both shoes must point to the very same unpacked file, not
    // just to files of the same name.
    EXPECT_EQ(root.GetRightShoePath(), root.GetLeftShoePath());
    EXPECT_EQ(RecordName(Library::CurrentFile::LeftShoeAccessory), QStringLiteral("Shoes.zacs"));
    EXPECT_EQ(RecordName(Library::CurrentFile::RightShoeAccessory), QStringLiteral("Shoes.zacs"));
    // One file for both shoes is read once.
    EXPECT_EQ(AccessoryRefusals(boxes), 1);
}

TEST_F(AvatarFile, AMemberMissingFromTheArchiveIsSkippedWithItsMessage)
{
    Meta meta;
    meta.pose = "gone.pos";
    meta.accessories[0] = "gone.zacs";
    const QString path = MakeAvatarFile(QStringLiteral("gaps"), meta, {"body.obj"});
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(scene.LoadAvatar(path, false));
    // The list is compared in order, so the hair has to be handled before the pose. The load still
    // succeeds, unlike a member name with a folder or ".." in it, which gives the same kind of
    // message but makes LoadAvatar answer false.
    EXPECT_EQ(Texts(boxes), QStringList({QStringLiteral("Invalid Avatar Hair file path."),
                                         QStringLiteral("Invalid Pose file path.")}));
    EXPECT_EQ(Roots().at(0)->GetHairPath(), QStringLiteral("NULL"));
    EXPECT_EQ(RecordName(Library::CurrentFile::Pose), QStringLiteral("NULL"));
}

TEST_F(AvatarFile, ADamagedOrUnsafeFileIsRefusedAndTheSceneStaysAsItWas)
{
    // Gives a default Meta with one change applied, so that each case differs from a loadable file
    // only in what it names.
    const auto meta = [](auto change) {
        Meta m;
        change(m);
        return m;
    };
    const struct
    {
        const char* name;
        Meta meta;
        // What is really packed, independent of what the meta file names. In "climbing" body.obj
        // is in the archive, so the refusal comes from the "../" in the name and not from a
        // missing file.
        QStringList members;
        // The text of the last box shown. A missing ModelParameter and a scale that is no number
        // ("big") give the same one.
        const char* message;
    } cases[] = {
        {"newer",
         meta([](Meta& m) { m.version = 7; }),
         {"body.obj"},
         "Failed to load. The file was created in a higher version."},
        {"noparameter",
         meta([](Meta& m) { m.parameter = QByteArray(); }),
         {"body.obj"},
         "Failed to read the Avatar meta file - avatarModelPath"},
        {"badscale",
         meta([](Meta& m) { m.parameter = "big 1 0 1 2 0 0 0"; }),
         {"body.obj"},
         "Failed to read the Avatar meta file - avatarModelPath"},
        {"nomodel", Meta(), {"other.obj"}, "No Avatar found."},
        {"climbing", meta([](Meta& m) { m.model = "../body.obj"; }), {"body.obj"}, "Invalid Avatar file path."},
        {"absolute", meta([](Meta& m) { m.size = "/etc/hostname"; }), {"body.obj"}, "Invalid Avatar Size file path."},
        {"folder",
         meta([](Meta& m) { m.accessories[0] = "sub/hair.zacs"; }),
         {"body.obj"},
         "Invalid Avatar Hair file path."},
        {"dots", meta([](Meta& m) { m.pose = ".."; }), {"body.obj"}, "Invalid Pose file path."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = MakeAvatarFile(QString::fromLatin1(c.name), c.meta, c.members);
        // A new recorder for each case, so a box from the case before cannot satisfy the check.
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(scene.LoadAvatar(path, false));
        // Has to stop the test when nothing was shown, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().request.text, QString::fromLatin1(c.message));
        EXPECT_TRUE(Roots().empty());
        // Nothing was loaded earlier in this test, so each record must still be "NULL", the one
        // for the avatar file included: a refused file leaves no trace in them.
        for (Library::CurrentFile kind : kAvatarRecords)
            EXPECT_EQ(Library::GetCurrentFile(kind).path, QStringLiteral("NULL"));
    }

    // A container cut short, and a container whose content is no archive.
    const QString good = MakeAvatarFile(QStringLiteral("good"), Meta(), {"body.obj"});
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString cut = folder.filePath(QStringLiteral("cut.avt"));
    QFile cutFile(cut);
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    // Only the last 40 bytes are dropped, so the start of the container is intact and the loader
    // can tell that content is missing at the end.
    cutFile.write(bytes.left(bytes.size() - 40));
    // Needed before the load: cutFile lives until the end of the test, and until it is closed its
    // bytes may still sit in the write buffer.
    cutFile.close();
    const QString notZip = folder.filePath(QStringLiteral("notzip.avt"));
    // The container itself is well formed and only its content, 400 times 'z', is no zip, so the
    // failure comes at the archive step and has its own message.
    ASSERT_TRUE(SceneGraphTest::WriteContainerOf(notZip, FileKindNumber::AVT, QByteArray(400, 'z')));
    // The user's file: refused in words, in an information box, and no bug report is written.
    const struct
    {
        QString path;
        const char* said;
    } damaged[] = {
        {cut, "Failed to read the Avatar file.\nThe file is cut short: it ends before its content does."},
        {notZip, "Failed to read the Avatar file.\nIts archive cannot be read: the file is cut short or damaged."},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.said);
        VeliraTest::RecordingMessageBoxService boxes;
        // Created before the load, so that New() tells of reports written from here on.
        const VeliraTest::BugReportsSince reports;
        EXPECT_FALSE(scene.LoadAvatar(d.path, false));
        // Stricter than the loop above, which looks at the last box only: here exactly one box may
        // appear.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QString::fromLatin1(d.said));
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(boxes.shown[0].request.coded);
        EXPECT_TRUE(reports.New().isEmpty());
        EXPECT_TRUE(Roots().empty());
    }
}

TEST_F(AvatarFile, DeletingAnAvatarTakesItOutOfTheScene)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Meta second;
    // A different model is needed for a second avatar, because a model equal to the last one
    // loaded is not loaded again.
    second.model = "second.obj";
    ASSERT_TRUE(scene.LoadAvatar(MakeAvatarFile(QStringLiteral("a"), Meta(), {"body.obj"}), true));
    ASSERT_TRUE(scene.LoadAvatar(MakeAvatarFile(QStringLiteral("b"), second, {"second.obj"}), true));
    std::vector<AvatarRoot*> roots = Roots();
    ASSERT_EQ(roots.size(), 2u);
    // The avatar being deleted is also made the edited one, so that the check for null at the end
    // shows the deletion clearing this pointer.
    Avatar::Instance().editedAvatarRoot = roots[1];
    scene.DeleteAvatar(roots[1]);
    EXPECT_EQ(Roots(), std::vector<AvatarRoot*>{roots[0]});
    // After the deletion the remaining avatar is the current one. Of the old list only roots[0]
    // may still be used.
    EXPECT_EQ(Avatar::Instance().GetCurrentAvatarRoot(), roots[0]);
    EXPECT_EQ(Avatar::Instance().editedAvatarRoot, nullptr);
}

TEST_F(AvatarFile, DeletingAnAvatarReleasesItsSkinsFromTheClothAndTheLibrary)
{
    // Builds the smallest tree by hand instead of loading a file: avatar node, root, one node, and
    // a skin on it that the library and the cloth know as well.
    auto* root = new AvatarRoot(QStringLiteral("Body"));
    Avatar::Instance().GetAvatarNode()->AddChild(root);
    auto* node = new Transformer3D(QStringLiteral("Skin"));
    root->AddChild(node);
    auto* skin = new SkinController();
    Library::AddController(skin);
    node->AddController(skin);
    // Another controller the library holds for someone else stays.
    SkinController kept;
    // The test takes a count of its own on this local object and gives it back with MinusRefer()
    // at the end.
    ++kept.referCount;
    Library::AddController(&kept);
    ClothController cloth;
    Library::SetClothController(&cloth);
    Mesh other;
    // The foreign mesh stands beside the skin to show that only the deleted avatar's entry is
    // taken out, not the whole list emptied.
    cloth.collisionBodies = {&other, skin};

    scene.DeleteAvatar(root);
    EXPECT_EQ(cloth.collisionBodies, std::vector<Mesh*>{&other});
    EXPECT_TRUE(Roots().empty());
    auto& controllers = Library::Controllers();
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), static_cast<Element*>(skin)), 0);
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), static_cast<Element*>(&kept)), 1);

    // This is a reference to the library's own list, which outlives the test. The local object has
    // to be taken out before it goes out of scope, or the list would keep a dangling pointer.
    controllers.erase(std::find(controllers.begin(), controllers.end(), static_cast<Element*>(&kept)));
    kept.MinusRefer();
    // The cloth controller is a local too, and TearDown runs after it is gone, so the library must
    // let go of it here.
    Library::SetClothController(nullptr);
}

TEST(AvatarMetaFile, RecordsAreReadInOrderAndAMissingOneIsPassedOver)
{
    AvatarMetaFile meta;
    // No UseOldPose record, and the accessory records name their slots.
    ASSERT_EQ(meta.Read("Version: 6|^^|AvatarID: Kim|^^|ExportOBJ: 0|^^|Model: body one.obj|^^|"
                        "ModelParameter: 2.5 0 1 2 0|^^|Property: 1.5 0.25|^^|Size: s.avs|^^|Pose: NULL|^^|"
                        "ArrangementBV: NULL|^^|ArrangementPoint: NULL|^^|Accessory: 2 r.zacs|^^|"
                        "Accessory: 0 h^x.zacs|^^|Measure: m.mea|^^|AvatarTape: t.tap|^^|"),
              AvatarMetaFile::Result::Read);
    EXPECT_EQ(meta.avatarId, QStringLiteral("Kim"));
    // The text has no UseOldPose record although it says version 6. The reader goes on to the next
    // record and the default, true, stays.
    EXPECT_TRUE(meta.useOldPose);
    EXPECT_FALSE(meta.exportObj);
    // A blank inside a file name belongs to the name; it does not end the value.
    EXPECT_EQ(meta.members[AvatarMetaFile::Model], QStringLiteral("body one.obj"));
    EXPECT_FLOAT_EQ(meta.scale, 2.5f);
    // From "2.5 0 1 2 0": scale 2.5, auto scale 0, then the axes 1 2 0, with nothing left for the
    // inversions.
    EXPECT_EQ(meta.axes, (std::array<std::int32_t, 3>{1, 2, 0}));
    // The options stop where the record does.
    EXPECT_EQ(meta.invert, (std::array<bool, 3>{false, false, false}));
    // Only two of the three numbers are in the record, so the third stays 0.
    EXPECT_EQ(meta.property, (std::array<float, 3>{1.5f, 0.25f, 0.0f}));
    EXPECT_EQ(meta.members[AvatarMetaFile::Size], QStringLiteral("s.avs"));
    // The record says "h^x.zacs": the name ends at the first '^', even where no full "|^^|"
    // follows.
    EXPECT_EQ(meta.members[AvatarMetaFile::Hair], QStringLiteral("h"));
    // No record names slot 1, so this member is empty and not "NULL". The records for slots 2 and
    // 0 come in that order in the text, and the slot number, not the position, decides where each
    // name goes.
    EXPECT_EQ(meta.members[AvatarMetaFile::LeftShoe], QString());
    EXPECT_EQ(meta.members[AvatarMetaFile::RightShoe], QStringLiteral("r.zacs"));
    EXPECT_EQ(meta.members[AvatarMetaFile::Measure], QStringLiteral("m.mea"));
    EXPECT_EQ(meta.members[AvatarMetaFile::AvatarTape], QStringLiteral("t.tap"));
}

TEST(AvatarMetaFile, OnlyPlainFileNamesAreSafeMemberNames)
{
    const struct
    {
        const char* name;
        // The empty name and "NULL" are accepted. Dots matter only when they are the whole name,
        // so "two..dots.obj" passes while ".." and "." do not; names with a slash, a backslash or
        // a drive letter are refused.
        bool safe;
    } cases[] = {
        {"body.obj", true},      {"NULL", true},         {"", true},
        {"two..dots.obj", true}, {"..", false},          {".", false},
        {"../body.obj", false},  {"/etc/passwd", false}, {"sub/x", false},
        {"..\\body.obj", false}, {"C:\\x.obj", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AvatarMetaFile::IsSafeMemberName(QString::fromLatin1(c.name)), c.safe);
    }
}
