/*
 * Runs the file removal and thumbnail helpers against real files, in a temporary folder that each
 * test makes for itself and that is deleted with it. Return values are checked together with what
 * is left on disk, because a removal can fail and still have deleted part of a tree. The thumbnail
 * test also needs a main window, which it registers halfway through so that the calls before and
 * after show the difference.
 */
#include "engine/core/util/FileRemoval.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QImage>

using namespace Velira;

namespace VeliraUtilTest {

// A folder can only be deleted once it is empty, so the listing has to give the contents first.
// The three entries are b/c.txt, b and a.txt: full paths, folders without a final slash, and root
// itself not among them.
TEST(UtilFileRemoval, ListsEntriesBeforeTheirFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + "/";
    ASSERT_TRUE(QDir().mkpath(root + "b"));
    ASSERT_TRUE(WriteFile(root + "b/c.txt", "x"));
    ASSERT_TRUE(WriteFile(root + "a.txt", "x"));

    QStringList entries;
    EXPECT_TRUE(ListFolderEntries(root, entries));
    EXPECT_EQ(entries.size(), 3);
    EXPECT_LT(entries.indexOf(root + "b/c.txt"), entries.indexOf(root + "b"));
    EXPECT_TRUE(entries.contains(root + "a.txt"));
}

TEST(UtilFileRemoval, RemovesFilesAndTrees)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString readOnly = dir.filePath("locked.txt");
    ASSERT_TRUE(WriteFile(readOnly, "x"));
    // Windows refuses to delete a read-only file, so the attribute must not stop RemoveFile there.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    EXPECT_TRUE(RemoveFile(readOnly));
    EXPECT_FALSE(QFileInfo::exists(readOnly));
    // The file is gone by now, and having nothing to delete counts as failure.
    EXPECT_FALSE(RemoveFile(readOnly));

    const QString tree = dir.filePath("tree") + "/";
    ASSERT_TRUE(QDir().mkpath(tree + "x/y"));
    ASSERT_TRUE(WriteFile(tree + "x/y/z.bin", "x"));
    ASSERT_TRUE(WriteFile(tree + "top.bin", "x"));
    EXPECT_TRUE(RemovePath(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    ASSERT_TRUE(QDir().mkpath(tree + "x"));
    ASSERT_TRUE(WriteFile(tree + "x/z.bin", "x"));
    EXPECT_TRUE(RemovePath(dir.filePath("tree"))); // also without the final "/"
    EXPECT_FALSE(QFileInfo::exists(tree));

    EXPECT_FALSE(RemovePath(dir.filePath("missing")));
    EXPECT_FALSE(RemovePath(QString()));

    // A hidden file is not listed: its folder stays, the rest goes.
    const QString hidden = dir.filePath("hidden") + "/";
    ASSERT_TRUE(QDir().mkpath(hidden + "sub"));
    ASSERT_TRUE(WriteFile(hidden + ".secret", "x"));
    ASSERT_TRUE(WriteFile(hidden + "sub/visible.txt", "x"));
    // False means that something was left, not that nothing was deleted.
    EXPECT_FALSE(RemovePath(hidden));
    EXPECT_TRUE(QFileInfo::exists(hidden + ".secret"));
    EXPECT_FALSE(QFileInfo::exists(hidden + "sub"));
}

TEST(UtilFileRemoval, LinksAreRemovedWithoutTouchingTheirTargets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString outside = dir.filePath("outside") + "/";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(WriteFile(outside + "precious.txt", "keep"));
    // Changing permissions follows links, so clearing a read-only state through file-link would
    // alter this file. Starting with owner rights only makes such a change visible at the end.
    ASSERT_TRUE(QFile::setPermissions(outside + "precious.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    const QString scratch = dir.filePath("scratch") + "/";
    ASSERT_TRUE(QDir().mkpath(scratch));
    ASSERT_TRUE(QFile::link(outside, scratch + "folder-link"));
    ASSERT_TRUE(QFile::link(outside + "precious.txt", scratch + "file-link"));

    EXPECT_TRUE(RemovePath(scratch));
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_EQ(ReadFile(outside + "precious.txt"), "keep");
    EXPECT_EQ(QFileInfo(outside + "precious.txt").permissions() & (QFileDevice::WriteOther | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
}

// Gives a picture of exactly the size asked for, so the size of the saved file shows that width
// and height were passed on unchanged.
class UtilThumbnailFrame final : public MainFrameBase
{
public:
    QImage GrabThumbnail(int width, int height) override
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
};

TEST(UtilFileRemoval, ProjectThumbnailIsSavedBesideProjectAndGarmentFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(SaveProjectThumbnail(dir.filePath("a.zprj"), 8, 6)); // no main window yet

    UtilThumbnailFrame frame;
    // Declared after frame and therefore destroyed before it, so the registration never outlasts
    // the object it points to.
    const ScopedService<MainFrameBase> frameSlot(&frame);
    // The extension matches in upper case too, and the picture takes the project's base name:
    // look.ZPRJ gives look.png.
    EXPECT_TRUE(SaveProjectThumbnail(dir.filePath("look.ZPRJ"), 8, 6));
    const QImage saved(dir.filePath("look.png"));
    EXPECT_EQ(saved.size(), QSize(8, 6));
    // The window is registered now, so this refusal comes from the extension.
    EXPECT_FALSE(SaveProjectThumbnail(dir.filePath("old.pac"), 8, 6));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("old.png")));
    EXPECT_FALSE(SaveViewThumbnail(dir.filePath("missing/x.png"), 8, 6));
}

} // namespace VeliraUtilTest
