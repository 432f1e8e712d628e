/*
 * Pins down the path helpers and FileRecord. The string helpers run from a table of made-up paths,
 * so odd inputs such as a bare name or a trailing slash get exact answers. The other tests build
 * real files in a QTemporaryDir, which deletes them at scope end, because their results depend on
 * what exists on disk. Several helpers return through a reference argument, and ResolveFilePath
 * and ResolveFilePathInFolders rewrite the path passed in or leave it alone.
 */
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/FileRecord.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

#include <functional>

using namespace Velira;

TEST(UtilPathHelpers, StringSplittingHelpers)
{
    struct Case
    {
        const char* name;
        std::function<QString(const QString&)> helper;
        QString input;
        QString expected;
    };
    const auto replaceWithZip = [](const QString& p) { return ReplaceFileSuffix(p, QStringLiteral("zip")); };
    // The suffix starts after the last dot of the whole string, folders included: "/a.b/model"
    // keeps "/a." and becomes "/a.zip". With no dot nothing is kept, so "/a/model" becomes plain
    // "zip", while an empty input stays empty.
    const std::vector<Case> cases = {
        {"suffix replaced", replaceWithZip, "/a/model.obj", "/a/model.zip"},
        {"name ending in dot", replaceWithZip, "/a/model.", "/a/model.zip"},
        {"no dot at all", replaceWithZip, "/a/model", "zip"},
        {"dot in folder counts", replaceWithZip, "/a.b/model", "/a.zip"},
        {"replace of empty", replaceWithZip, "", ""},
        {"suffix", GetFileSuffix, "/a/b.c.zpac", "zpac"},
        {"suffix without dot", GetFileSuffix, "/a/model", "/a/model"},
        {"last section", GetLastPathSection, "/a/b/c.txt", "c.txt"},
        {"last section of folder", GetLastPathSection, "/a/b/", ""},
        {"last section without slash", GetLastPathSection, "c.txt", "c.txt"},
        {"folder part", GetPathFolderPart, "/a/b/c.txt", "/a/b/"},
        {"folder part without slash", GetPathFolderPart, "c.txt", ""},
        {"parent", GetParentPath, "/a/b/c.txt", "/a/b"},
        {"parent of folder path", GetParentPath, "/a/b/", "/a/b"},
        {"parent without slash", GetParentPath, "c.txt", "c.txt"},
        {"forward slashes", ToForwardSlashes, "a\\b\\c", "a/b/c"},
        {"quotes stripped", StripQuotes, "x\"a b\"y", "a b"},
        {"no quotes", StripQuotes, "a b", "a b"},
        {"one quote", StripQuotes, "x\"a b", "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.helper(c.input), c.expected) << c.name;
    EXPECT_TRUE(GetLastPathSection(QString()).isEmpty());
    EXPECT_TRUE(GetParentPath(QString()).isEmpty());
}

TEST(UtilPathHelpers, FileInformationHelpers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("a.b.zpac");
    ASSERT_TRUE(VeliraUtilTest::WriteFile(file, "x"));

    QString folder;
    GetFolderOfFile(file, folder);
    EXPECT_EQ(folder, dir.path() + "/");
    // Without a slash the folder is the working folder, not the empty string that
    // GetPathFolderPart gives.
    GetFolderOfFile("bare.txt", folder);
    EXPECT_EQ(folder, "./");
    GetFolderOfFile(QString(), folder);
    EXPECT_EQ(folder, "./");

    QString name;
    GetFileName(file, name);
    EXPECT_EQ(name, "a.b.zpac");
    // The tag goes before the last dot, so "a.b.zpac" gives "a.b_v2.zpac"; a name without a suffix
    // still gets a dot and ends as "plain_v2.".
    EXPECT_EQ(InsertFileNameTag(file, "_v2"), dir.path() + "/a.b_v2.zpac");
    EXPECT_EQ(InsertFileNameTag(dir.filePath("plain"), "_v2"), dir.path() + "/plain_v2.");

    EXPECT_TRUE(IsExistingFile(file));
    EXPECT_FALSE(IsExistingFile(dir.path()));
    EXPECT_FALSE(IsExistingFile(QString()));
    EXPECT_TRUE(IsExistingFolder(dir.path()));
    EXPECT_FALSE(IsExistingFolder(file));
    EXPECT_FALSE(IsExistingFolder(QString()));
}

TEST(UtilPathHelpers, ResolveFilePathLooksInSearchFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("search/images");
    ASSERT_TRUE(VeliraUtilTest::WriteFile(dir.filePath("direct.png"), "x"));
    ASSERT_TRUE(VeliraUtilTest::WriteFile(dir.filePath("search/found.png"), "x"));
    ASSERT_TRUE(VeliraUtilTest::WriteFile(dir.filePath("search/images/nested.png"), "x"));

    QString quoted = "\"" + dir.filePath("direct.png") + "\"";
    ResolveFilePath(quoted);
    EXPECT_EQ(quoted, dir.filePath("direct.png"));

    // The quotes come off when the bare path names an existing file; here it does not, so the
    // caller gets its text back unchanged, quotes included.
    const QString missingQuoted = "\"" + dir.filePath("missing.png") + "\"";
    QString path = missingQuoted;
    ResolveFilePath(path);
    EXPECT_EQ(path, missingQuoted);

    // The final slash matters, since folder and file name are joined without adding one.
    const QString search = dir.filePath("search") + "/";
    path = "/elsewhere/old/found.png";
    ResolveFilePathInFolders(path, {search});
    EXPECT_EQ(path, search + "found.png");

    // The file's own last folder is tried below the search folder.
    path = "/elsewhere/images/nested.png";
    ResolveFilePathInFolders(path, {search});
    // Compares canonical paths, because the resolved text may spell the same file differently. A
    // missing file has an empty canonical path and the expected file exists, so a failed lookup
    // cannot pass.
    EXPECT_EQ(QFileInfo(path).canonicalFilePath(),
              QFileInfo(dir.filePath("search/images/nested.png")).canonicalFilePath());

    // A path written on Windows: its name and last folder follow the last backslash.
    path = "C:\\Users\\old\\found.png";
    ResolveFilePathInFolders(path, {search});
    EXPECT_EQ(path, search + "found.png");
    path = "images\\nested.png";
    ResolveFilePathInFolders(path, {search});
    EXPECT_EQ(QFileInfo(path).canonicalFilePath(),
              QFileInfo(dir.filePath("search/images/nested.png")).canonicalFilePath());

    // A search folder without its final separator is joined to the name as it stands.
    path = "/elsewhere/old/found.png";
    ResolveFilePathInFolders(path, {dir.filePath("search")});
    // The join gives a name ending in "searchfound.png", which does not exist, so the path keeps
    // its old value.
    EXPECT_EQ(path, "/elsewhere/old/found.png");
}

TEST(UtilFileRecord, CapturesFileAndComparesWithDisk)
{
    const FileRecord fresh;
    // Size -1 marks a record that was never filled; SetFile on a missing file gives 0 instead.
    EXPECT_EQ(fresh.size, -1);
    EXPECT_FALSE(fresh.exists);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileRecord missing;
    missing.SetFile(dir.filePath("gone.b.zpac"));
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.fileName, "gone.b.zpac");
    EXPECT_EQ(missing.suffix, "zpac");
    EXPECT_EQ(missing.folder, dir.path());
    EXPECT_EQ(missing.size, 0);

    const QString path = dir.filePath("shirt.zpac");
    ASSERT_TRUE(VeliraUtilTest::WriteFile(path, "12345"));
    FileRecord record;
    record.SetFile(path);
    EXPECT_TRUE(record.exists);
    EXPECT_EQ(record.size, 5);
    EXPECT_TRUE(record.IsSameFile(QFileInfo(path)));

    // One more byte, 6 against the recorded 5, makes the files differ even if both writes get the
    // same modification time.
    ASSERT_TRUE(VeliraUtilTest::WriteFile(path, "123456"));
    EXPECT_FALSE(record.IsSameFile(QFileInfo(path)));
    EXPECT_FALSE(record.IsSameFile(QFileInfo(dir.filePath("other.zpac"))));
}
