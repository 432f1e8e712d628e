// The command line at start: how it is read and joined, which command lines start-up takes, and
// what a command line handed over by a later start may ask of the running program.
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/startup/HandedOverCommandLine.h"
#include "ui/startup/InitializeApplication.h"

#include "engine/core/VersionInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using namespace Velira;
using Gate = InitializeApplication::Gate;

namespace command_line_test {

QString ExistingFile(const QTemporaryDir& folder, const char* name)
{
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

} // namespace command_line_test

using namespace command_line_test;

// An empty argument ends the list; the joined text puts "^" after every entry, program path first,
// and stays empty without arguments.
TEST(CommandLine, IsReadUpToAnEmptyArgumentAndJoinedWithCarets)
{
    char program[] = "/opt/velira/velira";
    char file[] = "/home/u/coat.zpac";
    char empty[] = "";
    char later[] = "-o";
    char* vector[] = {program, file, empty, later, nullptr};
    const QStringList entries = InitializeApplication::ReadCommandLine(4, vector);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/coat.zpac")}));
    EXPECT_EQ(InitializeApplication::JoinCommandLine(entries), QStringLiteral("/opt/velira/velira^/home/u/coat.zpac^"));
    EXPECT_TRUE(InitializeApplication::JoinCommandLine({QStringLiteral("/opt/velira/velira")}).isEmpty());
}

// The gate: one file always; options only behind a launch token or "-View_Shadow"; the automatic
// runs only in their exact forms.
TEST(CommandLine, TheGateTakesOnlyTheKnownForms)
{
    QTemporaryDir folder;
    const QString file = ExistingFile(folder, "coat.zpac");
    const QString missing = folder.filePath(QStringLiteral("missing.zpac"));
    const QString token = GetLaunchTokens().front();
    const struct
    {
        const char* name;
        QStringList arguments;
        Gate gate;
    } cases[] = {
        {"no argument", {}, Gate::Accepted},
        {"a file", {file}, Gate::Accepted},
        {"anything alone", {QStringLiteral("-Save_Image")}, Gate::Accepted},
        {"two unknown", {QStringLiteral("a"), QStringLiteral("b")}, Gate::Refused},
        {"shadow switch", {QStringLiteral("-View_Shadow"), QStringLiteral("true")}, Gate::Accepted},
        {"shadow and shader",
         {QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-Use_Shader"),
          QStringLiteral("true")},
         Gate::Accepted},
        {"token and open", {token, QStringLiteral("-o"), file}, Gate::Accepted},
        {"token and other two", {token, QStringLiteral("-x"), file}, Gate::Refused},
        {"token alone with one", {token, QStringLiteral("x")}, Gate::Accepted},
        {"upper-case token", {token.toUpper(), QStringLiteral("x")}, Gate::Refused},
        {"test UI six",
         {QStringLiteral("-Test"), QStringLiteral("-UI"), QStringLiteral("a"), QStringLiteral("b"),
          QStringLiteral("c")},
         Gate::Refused},
        {"test UI seven",
         {QStringLiteral("-Test"), QStringLiteral("-UI"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
          QStringLiteral("d")},
         Gate::UnattendedRun},
        {"test install",
         {QStringLiteral("-Test"), QStringLiteral("-Install"), QStringLiteral("a"), QStringLiteral("b")},
         Gate::UnattendedRun},
        {"test open",
         {QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), file},
         Gate::UnattendedRun},
        {"test open missing",
         {QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), missing},
         Gate::Refused},
        {"reopen after crash", {QStringLiteral("-Open_test"), QStringLiteral("-crashed"), file}, Gate::AutomaticRun},
        {"reopen missing", {QStringLiteral("-Open_test"), QStringLiteral("-crashed"), missing}, Gate::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            InitializeApplication::CheckCommandLine(QStringList{QStringLiteral("/opt/velira/velira")} + c.arguments),
            c.gate);
    }
}

// The tokens are a setting with the program's own seven as default; entries that are not 32
// lower-case hexadecimal digits count for nothing.
TEST(CommandLine, LaunchTokensComeFromTheSettings)
{
    const QStringList defaults = GetLaunchTokens();
    ASSERT_EQ(defaults.size(), 7);
    for (const QString& token : defaults)
        EXPECT_EQ(token.size(), 32);
    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kLaunchSettingsStore));
    const QString own = QStringLiteral("0123456789abcdef0123456789abcdef");
    store.setValue(QLatin1String(kLaunchTokensKey),
                   QStringList{own, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QStringLiteral("short")});
    store.sync();
    EXPECT_EQ(GetLaunchTokens(), QStringList{own});
    EXPECT_TRUE(IsLaunchToken(own));
    EXPECT_FALSE(IsLaunchToken(defaults.front()));
    EXPECT_EQ(InitializeApplication::CheckCommandLine(
                  {QStringLiteral("/opt/velira/velira"), own, QStringLiteral("-Load_Avatar"), QStringLiteral("a.avt")}),
              Gate::Accepted);
    store.remove(QLatin1String(kLaunchTokensKey));
    store.sync();
    EXPECT_EQ(GetLaunchTokens(), defaults);
}

// From another process only files to open, or the loading batch options after "-View_Shadow" or
// the first launch token, are taken: an option that saves, quits or starts a program, an empty entry
// or an entry that names no file refuses the whole text.
TEST(HandedOverCommandLine, OnlyExistingFilesAreTaken)
{
    QTemporaryDir folder;
    const QString coat = ExistingFile(folder, "coat.zpac");
    const QString avatar = ExistingFile(folder, "avatar.avt");
    const QString program = QStringLiteral("/opt/velira/velira");
    const QString shadow = QStringLiteral("-View_Shadow");
    const struct
    {
        const char* name;
        QString text;
        QString accepted;
    } cases[] = {
        {"one file", HandedOverCommandLine::Join({program, coat}), HandedOverCommandLine::Join({program, coat})},
        {"two files", HandedOverCommandLine::Join({program, coat, avatar}),
         HandedOverCommandLine::Join({program, coat, avatar})},
        {"an option", HandedOverCommandLine::Join({program, QStringLiteral("-Save_Image"), coat}), QString()},
        {"a batch run",
         HandedOverCommandLine::Join(
             {program, QStringLiteral("-Test"), QStringLiteral("-Install"), QStringLiteral("a"), QStringLiteral("b")}),
         QString()},
        {"quit", HandedOverCommandLine::Join({program, QStringLiteral("-e")}), QString()},
        {"no file", HandedOverCommandLine::Join({program, folder.filePath(QStringLiteral("nothing"))}), QString()},
        {"a folder", HandedOverCommandLine::Join({program, folder.path()}), QString()},
        {"program only", HandedOverCommandLine::Join({program}), QString()},
        {"no caret at the end", program + QLatin1Char('^') + coat, QString()},
        {"empty entry", program + QStringLiteral("^^") + coat + QLatin1Char('^'), QString()},
        {"empty", QString(), QString()},
        {"loading options", HandedOverCommandLine::Join({program, shadow, QStringLiteral("true"), QStringLiteral("-p"), coat,
                                                         QStringLiteral("-Set_Camera"), QStringLiteral("-20 15"),
                                                         QStringLiteral("-Load_Avatar_Size"), QStringLiteral("17050720")}),
         HandedOverCommandLine::Join({program, shadow, QStringLiteral("true"), QStringLiteral("-p"), coat,
                                      QStringLiteral("-Set_Camera"), QStringLiteral("-20 15"),
                                      QStringLiteral("-Load_Avatar_Size"), QStringLiteral("17050720")})},
        {"the first token", HandedOverCommandLine::Join({program, GetLaunchTokens().first(), QStringLiteral("-clear")}),
         HandedOverCommandLine::Join({program, GetLaunchTokens().first(), QStringLiteral("-clear")})},
        {"another token", HandedOverCommandLine::Join({program, GetLaunchTokens().last(), QStringLiteral("-clear")}),
         QString()},
        {"a picture", HandedOverCommandLine::Join({program, shadow, QStringLiteral("-Save_Image"), coat}), QString()},
        {"a save", HandedOverCommandLine::Join({program, shadow, QStringLiteral("-s"), coat}), QString()},
        {"an option as a value", HandedOverCommandLine::Join({program, shadow, QStringLiteral("-o"), QStringLiteral("-e")}),
         QString()},
        {"options without the flag", HandedOverCommandLine::Join({program, QStringLiteral("-p"), coat}), QString()},
        {"a test", HandedOverCommandLine::Join({program, shadow, QStringLiteral("-Test"), QStringLiteral("-UI")}),
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HandedOverCommandLine::Accepted(c.text), c.accepted);
    }
}
