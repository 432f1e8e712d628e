/*
 * Builds small project archives, loads them into a windowless scene and checks the answer, the
 * messages shown and the state left behind. An archive usually holds a manifest and a few members,
 * and the manifest's entries name either members or files outside. A recording message box service
 * catches what the user would be told, so the tests can compare the text. The project flags and
 * the last-loaded animation live in the library and outlast a scene, so the loops set the
 * animation record anew before each load. The tests go from refused projects through partly
 * readable ones to outside entries, name matching and extraction in place.
 */
#include "ProjectTestScene.h"

#include "engine/avatar/animation/AnimationController.h"

#include "support/ProjectArchive.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Velira;
using SceneGraphTest::ProjectLibraryState;
using SceneGraphTest::Version7Manifest;
using SceneGraphTest::WindowlessScene;

namespace scene_graph_project_test {

class SceneGraphProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Keeps the members' files apart from the archives. Two tests also use the folder itself:
        // one as an entry that exists but is no file, the other to see that a failed extraction
        // leaves its surroundings alone.
        QDir(folder.path()).mkdir(QStringLiteral("members"));
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // The archive of the members, written beside the members' folder.
    QString Archive(const QString& name, const std::vector<std::pair<QString, QByteArray>>& members) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(VeliraTest::WriteProjectArchive(path, Path(QStringLiteral("members")), members));
        return path;
    }

    // An animation file holding no animation.
    QByteArray EmptyAnimation() const
    {
        // The bytes come from saving an untouched controller, so the member follows whatever
        // format SaveTimeLine writes at present. A second call in the same test reuses the path.
        const QString path = Path(QStringLiteral("empty.anm"));
        AnimationController timeLine;
        timeLine.SaveTimeLine(path, true);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Without a pattern editor the garment member is neither read nor loaded.
    bool Load(WindowlessScene& scene, const QString& archive, PatternEditor* editor = nullptr)
    {
        // The seventh argument is true here, and the members then go to a folder of the load's
        // own. The test of extraction in place needs false and calls LoadProject itself.
        return scene.LoadProject(archive, editor, nullptr, QString(), false, false, true, true);
    }

    QTemporaryDir folder;
    // Members are destroyed in reverse order, so this goes while the folder still exists.
    ProjectLibraryState libraryState;
};

TEST_F(SceneGraphProject, ARefusedProjectLeavesTheSceneAsItWasWithItsMessage)
{
    // The three texts are the avatar, garment and animation entries, in that order, and "NULL"
    // stands for no entry. With the flags at 1 an entry names a member of the archive; with 0 it
    // is a path outside it.
    const QByteArray linkedAll = Version7Manifest({1, 1, 1, 1}, "NULL", "dress.zpac", "NULL");
    VeliraTest::ProjectManifestText newer;
    newer.version = 10;
    const QString good = Archive(QStringLiteral("good.zip"), {{QStringLiteral("scene.osw"), linkedAll},
                                                              {QStringLiteral("dress.zpac"), QByteArray(3000, 'g')}});
    const QString truncated = Path(QStringLiteral("truncated.zip"));
    {
        // The inner scope closes both files, so the shortened copy is fully on disk before it is
        // loaded.
        QFile source(good);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        QFile cut(truncated);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // A zip lists its entries in a directory at its end, so the first half alone cannot be
        // opened as an archive.
        cut.write(bytes.left(bytes.size() / 2));
    }

    struct Case
    {
        const char* name;
        QString archive;
        // Compared as a prefix, so a case may leave out the rest, such as what follows the dash
        // when there is no manifest.
        QString textStart;
        QString code;
    };
    const QString missing = Path(QStringLiteral("missing.zip"));
    // The archives are written while this array is built, before the first load. The damaged case
    // edits a copy of the manifest, because QByteArray::replace works in place. The last three
    // cases show that a linked entry must be a plain file name: "../dress.zpac", "sub/a.avt" and
    // ".." are refused, with the field named in the message.
    const Case cases[] = {
        {"missing content", missing, "Failed to read the ZPrj file, " + missing + " file is not exist.", QString()},
        {"truncated archive", truncated,
         "Failed to read the Project file.\nIts archive cannot be read: the file is cut short or damaged.", QString()},
        {"no manifest", Archive(QStringLiteral("nomanifest.zip"), {{QStringLiteral("scene.xml"), "<environment/>"}}),
         "Failed to read the Project file - ", QString()},
        {"newer version", Archive(QStringLiteral("newer.zip"), {{QStringLiteral("scene.osw"), newer.Text()}}),
         "Failed to load the Project file. The file was created in a higher version.", QString()},
        {"damaged field",
         Archive(QStringLiteral("damaged.zip"),
                 {{QStringLiteral("scene.osw"), QByteArray(linkedAll).replace("Cloth link", "Cloth lnk")}}),
         "Failed to read the Project meta file - clothLink", QString()},
        {"garment member with a folder",
         Archive(QStringLiteral("folder.zip"),
                 {{QStringLiteral("scene.osw"), Version7Manifest({1, 1, 1, 1}, "NULL", "../dress.zpac", "NULL")}}),
         "Failed to read the Project meta file - clothModelPath", QString()},
        {"avatar member with a folder",
         Archive(QStringLiteral("avatar.zip"),
                 {{QStringLiteral("scene.osw"), Version7Manifest({1, 1, 1, 1}, "sub/a.avt", "NULL", "NULL")}}),
         "Failed to read the Project meta file - avatarModelPath", QString()},
        {"animation member named ..",
         Archive(QStringLiteral("dots.zip"),
                 {{QStringLiteral("scene.osw"), Version7Manifest({1, 1, 1, 1}, "NULL", "NULL", "..")}}),
         "Failed to read the Project meta file - animationPath", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A mixed pattern, so that clearing the flags or setting them all would show up after the
        // refusal.
        Library::GetState().projectFlags = {false, true, false, true, false, true, false};
        Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(QStringLiteral("NULL"));
        // Declared before the scene, so it records from the scene's construction on and outlives
        // it.
        VeliraTest::RecordingMessageBoxService boxes;
        WindowlessScene scene;
        // Serves as the marker: a project that is taken makes the ground visible, so false
        // afterwards shows that the load stopped earlier.
        scene.groundVisible = false;

        // Refused before the editor's garment is touched.
        EXPECT_FALSE(Load(scene, c.archive, Library::GetPatternEditor()));
        // Fatal because the first box is read next. A count of one also shows that a refusal is
        // told once, not once by each layer.
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString text = boxes.shown[0].request.text;
        EXPECT_TRUE(text.startsWith(c.textStart)) << text.toStdString();
        EXPECT_EQ(boxes.shown[0].request.code, c.code);
        EXPECT_FALSE(scene.groundVisible);
        EXPECT_EQ(Library::GetState().projectFlags,
                  (std::array<bool, 7>{false, true, false, true, false, true, false}));
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Animation).path, QStringLiteral("NULL"));
        EXPECT_TRUE(scene.projectOutsideFiles.isEmpty());
    }
}

// A member that does not read is told, naming it and saying why, and the rest of the project
// loads: the reader answers true. Read back whole (the check of a saved project), the same file is
// refused with those words.
TEST_F(SceneGraphProject, AMemberThatDoesNotReadIsToldAndTheRestLoads)
{
    struct Case
    {
        const char* name;
        QString archive;
        QString textStart;
        // The last-loaded animation afterwards: a member that read, or none.
        QString animation;
    };
    // The member is 3000 letters g, which is reported as a text file. The message has two lines:
    // the member's name, then the reason.
    const QString notGarment =
        "Failed to read the Project file - dress.zpac\nFailed to load. This is not a garment file: it is a text file.";
    const Case cases[] = {
        {"a garment member that is no garment, beside an animation that reads",
         Archive(QStringLiteral("garment.zip"),
                 {{QStringLiteral("scene.osw"), Version7Manifest({1, 1, 1, 1}, "NULL", "dress.zpac", "scene.anm")},
                  {QStringLiteral("dress.zpac"), QByteArray(3000, 'g')},
                  {QStringLiteral("scene.anm"), EmptyAnimation()}}),
         notGarment, QStringLiteral("scene.anm")},
        {"an animation member that does not read",
         Archive(QStringLiteral("animation.zip"),
                 {{QStringLiteral("scene.osw"), Version7Manifest({1, 1, 1, 1}, "NULL", "NULL", "bad.anm")},
                  {QStringLiteral("bad.anm"), QByteArray("an animation in words only\n").repeated(8)}}),
         QStringLiteral("Failed to read the Project file - bad.anm\n"), QStringLiteral("NULL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "NULL" is the record's text for no file, so any name found afterwards comes from this
        // load.
        Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(QStringLiteral("NULL"));
        VeliraTest::RecordingMessageBoxService boxes;
        WindowlessScene scene;
        scene.groundVisible = false;

        // An editor has to be passed: without one the garment member is not read, and the first
        // case would have nothing to report.
        EXPECT_TRUE(Load(scene, c.archive, Library::GetPatternEditor()));
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString text = boxes.shown[0].request.text;
        EXPECT_TRUE(text.startsWith(c.textStart)) << text.toStdString();
        // section(newline, 1) is everything after the first line break. The animation case gives
        // only the first line as its expected start, so this is what checks that a reason follows.
        EXPECT_FALSE(text.section(QLatin1Char('\n'), 1).isEmpty()) << "the member's reader says why";
        EXPECT_TRUE(scene.groundVisible) << "the project was taken";
        // fileName() drops the extraction folder, whose path the test does not know. For "NULL" it
        // gives "NULL" again, so both cases compare alike.
        EXPECT_EQ(QFileInfo(Library::GetCurrentFile(Library::CurrentFile::Animation).path).fileName(), c.animation);

        // Cleared so that the last check covers CheckProjectFile alone, which returns its words
        // through refusal and shows no box.
        boxes.shown.clear();
        Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(QStringLiteral("NULL"));
        QString refusal;
        EXPECT_FALSE(scene.CheckProjectFile(c.archive, refusal));
        EXPECT_EQ(refusal, text) << "read back whole, the same file is refused";
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(SceneGraphProject, OutsideEntriesAreUsedOnlyWhenTheyNameAReadableFileAndAreReported)
{
    const QString outsideGarment = Path(QStringLiteral("outside.zpac"));
    {
        // The head of a garment stream (version 265, save mode 3, no ID, no history) and nothing
        // after it: a garment file, as far as a scene without a pattern editor reads one.
        QFile file(outsideGarment);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("09010000030000000000000000000000"));
    }
    // The animation entry names a folder: it exists but is no file.
    const QString folderEntry = Path(QStringLiteral("members"));
    // With the flags at 0 the entries are outside paths: the avatar's names nothing, the garment's
    // a readable file and the animation's a folder. Only the garment can be used.
    const QString archive =
        Archive(QStringLiteral("outside.zip"),
                {{QStringLiteral("scene.osw"),
                  Version7Manifest({0, 0, 0, 0}, Path(QStringLiteral("nowhere.avt")), outsideGarment, folderEntry)}});

    VeliraTest::RecordingMessageBoxService boxes;
    WindowlessScene scene;
    scene.groundVisible = false;
    ASSERT_TRUE(Load(scene, archive));

    QStringList texts;
    for (const auto& box : boxes.shown)
        texts.append(box.request.text);
    // Compares number, order and wording at once: a box for each unusable entry, then one report
    // of the outside files in use. An unusable entry does not fail the load.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Invalid Avatar file path."), QStringLiteral("Invalid Animation file path."),
                           "The project uses these files from outside it:\n" + outsideGarment}));
    EXPECT_EQ(scene.projectOutsideFiles, QStringList{outsideGarment});
    EXPECT_TRUE(scene.groundVisible);
    // The empty initialiser gives seven false values, matching a manifest whose flags are 0.
    EXPECT_EQ(Library::GetState().projectFlags, (std::array<bool, 7>{}));
    // The folder entry must not be recorded as an animation, although its path exists.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Animation).path, QStringLiteral("NULL"));
}

TEST_F(SceneGraphProject, LinkedEntriesNameMembersByTheirExactFileName)
{
    struct Case
    {
        const char* name;
        QString manifestName;
        QString animationEntry;
        bool found;
    };
    // The manifest is found by its suffix in either case, while an entry must match its member
    // exactly: "Walk.anm" does not find "walk.anm", even where the file system ignores case.
    const Case cases[] = {
        {"same name, manifest suffix in capitals", QStringLiteral("scene.OSW"), QStringLiteral("walk.anm"), true},
        {"name differing in case", QStringLiteral("scene.osw"), QStringLiteral("Walk.anm"), false},
        {"name of no member", QStringLiteral("scene.osw"), QStringLiteral("run.anm"), false},
    };
    // Gives each case an archive of its own: linked0.zip, linked1.zip, linked2.zip.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive =
            Archive(QStringLiteral("linked%1.zip").arg(index++),
                    {{c.manifestName, Version7Manifest({1, 1, 1, 1}, "NULL", "NULL", c.animationEntry)},
                     {QStringLiteral("walk.anm"), EmptyAnimation()}});
        Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(QStringLiteral("NULL"));
        VeliraTest::RecordingMessageBoxService boxes;
        WindowlessScene scene;
        ASSERT_TRUE(Load(scene, archive));
        // A linked entry without a member is passed over in silence: the load succeeds and the
        // record stays at "NULL". This differs from a member that is there but does not read,
        // which is told.
        EXPECT_TRUE(boxes.shown.empty());
        const FileRecord& record = Library::GetCurrentFile(Library::CurrentFile::Animation);
        if (c.found) {
            EXPECT_EQ(record.fileName, QStringLiteral("walk.anm"));
            EXPECT_TRUE(record.exists);
            // The member was extracted into a folder of the load's own, not beside the archive.
            EXPECT_NE(QFileInfo(record.path).absolutePath(), QFileInfo(archive).absolutePath());
        } else {
            EXPECT_EQ(record.path, QStringLiteral("NULL"));
        }
        // A linked entry does not count as an outside file, whether or not its member is found.
        EXPECT_TRUE(scene.projectOutsideFiles.isEmpty());
    }
}

TEST_F(SceneGraphProject, AnArchiveWithNothingToExtractInPlaceLeavesItsFolderAlone)
{
    // Its only entry would land outside the folder: extraction refuses it, and an archive of which
    // nothing could be used is a failed extraction that the user is told about.
    const QString archive = Path(QStringLiteral("nothing.zip"));
    // Written through minizip directly, so the entry name goes into the archive just as given,
    // with its leading "../".
    zipFile zip = zipOpen(archive.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zipOpenNewFileInZip(zip, "../scene.osw", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, "x", 1), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    // Closing writes the zip's directory; before that the file is not a readable archive.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    VeliraTest::RecordingMessageBoxService boxes;
    WindowlessScene scene;
    // False as the seventh argument extracts into the archive's own folder, so a clean-up after
    // the failure would be working among files that were there before.
    EXPECT_FALSE(scene.LoadProject(archive, nullptr, nullptr, QString(), false, false, false, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Failed to read the Project file.\nIts archive names no file the program may take out of it.");
    // Removing the target folder after the failed extraction would take the archive and the
    // members folder with it, so both must still exist.
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("members"))));
}

} // namespace scene_graph_project_test
