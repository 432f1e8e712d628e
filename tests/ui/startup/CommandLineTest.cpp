// The command line at start: how it is read, which command lines start-up takes, and
// what a command line handed over by a later start may ask of the running program.
#include "ui/mainwindow/HandedOverCommandLine.h"
#include "ui/mainwindow/LaunchTokens.h"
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

// Every argument is an entry of its own, whatever characters it holds, an empty one included (the
// start refuses the line in words then): the list ends at the vector's end only.
TEST(CommandLine, IsReadWholeEmptyArgumentsIncluded)
{
    char program[] = "/opt/velira/velira";
    char file[] = "/home/u/a^b.zpac";
    char empty[] = "";
    char later[] = "-o";
    char* vector[] = {program, file, empty, later, nullptr};
    EXPECT_EQ(InitializeApplication::ReadCommandLine(4, vector),
              (QStringList{QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/a^b.zpac"), QString(),
                           QStringLiteral("-o")}));
}

// The gate: files to open, as many as a later start may name (the window opens the first and says
// how many it did not); options only behind a launch token or "-View_Shadow"; the automatic runs
// only in their exact forms. What it refuses it says why: a start that ended without a word looked
// to whoever started it like one that had done what it was asked.
TEST(CommandLine, TheGateTakesOnlyTheKnownFormsAndSaysWhyItRefusesTheOthers)
{
    QTemporaryDir folder;
    const QString file = ExistingFile(folder, "coat.zpac");
    const QString missing = folder.filePath(QStringLiteral("missing.zpac"));
    const QString token = GetLaunchTokens().front();
    QStringList sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << file;
    const QString notCarriedOut = QStringLiteral("The program's command line is not carried out: ");
    const QString testOption =
        notCarriedOut +
        QStringLiteral("\"%1\" is a test option, and the arguments after it are not the ones it takes.");
    const struct
    {
        const char* name;
        QStringList arguments;
        Gate gate;
        QString refusal;
    } cases[] = {
        {"no argument", {}, Gate::Accepted, {}},
        {"a file", {file}, Gate::Accepted, {}},
        {"two files", {QStringLiteral("a"), QStringLiteral("b")}, Gate::Accepted, {}},
        {"sixteen files", sixteen, Gate::Accepted, {}},
        {"seventeen files", sixteen + QStringList{file}, Gate::Refused,
         notCarriedOut + QStringLiteral("it asks for more than 16 files to be opened.")},
        {"an unknown option alone",
         {QStringLiteral("-Save_Image")},
         Gate::Refused,
         notCarriedOut + QStringLiteral("\"-Save_Image\" is not an option of the program.")},
        {"an unknown option and a value",
         {QStringLiteral("-Foo"), QStringLiteral("bar")},
         Gate::Refused,
         notCarriedOut + QStringLiteral("\"-Foo\" is not an option of the program.")},
        {"the shadow switch alone", {QStringLiteral("-View_Shadow")}, Gate::Accepted, {}},
        {"shadow switch", {QStringLiteral("-View_Shadow"), QStringLiteral("true")}, Gate::Accepted, {}},
        {"shadow and shader",
         {QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-Use_Shader"),
          QStringLiteral("true")},
         Gate::Accepted,
         {}},
        {"token and open", {token, QStringLiteral("-o"), file}, Gate::Accepted, {}},
        {"token and other two",
         {token, QStringLiteral("-x"), file},
         Gate::Refused,
         notCarriedOut + QStringLiteral("\"-x\" is not an option the program takes after \"%1\".").arg(token)},
        {"token alone with one", {token, QStringLiteral("x")}, Gate::Accepted, {}},
        // No token in another case: two names of files to open.
        {"upper-case token and other two", {token.toUpper(), QStringLiteral("-x"), file}, Gate::Accepted, {}},
        {"test UI six",
         {QStringLiteral("-Test"), QStringLiteral("-UI"), QStringLiteral("a"), QStringLiteral("b"),
          QStringLiteral("c")},
         Gate::Refused,
         testOption.arg(QStringLiteral("-Test"))},
        {"test UI seven",
         {QStringLiteral("-Test"), QStringLiteral("-UI"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
          QStringLiteral("d")},
         Gate::UnattendedRun,
         {}},
        {"test install",
         {QStringLiteral("-Test"), QStringLiteral("-Install"), QStringLiteral("a"), QStringLiteral("b")},
         Gate::UnattendedRun,
         {}},
        {"test open",
         {QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), file},
         Gate::UnattendedRun,
         {}},
        {"test open missing",
         {QStringLiteral("-Test"), QStringLiteral("-Open"), QStringLiteral("a"), QStringLiteral("b"), missing},
         Gate::Refused,
         testOption.arg(QStringLiteral("-Test"))},
        {"test alone", {QStringLiteral("-Test")}, Gate::Refused, testOption.arg(QStringLiteral("-Test"))},
        {"reopen after crash",
         {QStringLiteral("-Open_test"), QStringLiteral("-crashed"), file},
         Gate::AutomaticRun,
         {}},
        {"reopen missing",
         {QStringLiteral("-Open_test"), QStringLiteral("-crashed"), missing},
         Gate::Refused,
         testOption.arg(QStringLiteral("-Open_test"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString refusal;
        EXPECT_EQ(InitializeApplication::CheckCommandLine(
                      QStringList{QStringLiteral("/opt/velira/velira")} + c.arguments, &refusal),
                  c.gate);
        EXPECT_EQ(refusal, c.refusal);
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

// From another process only files to open, named by their full paths, or the batch options after
// "-View_Shadow" or the first launch token are taken, each value of its option's kind; anything else
// is refused, with the reason in words: a test option, an unknown option, a value of the wrong kind
// (an option among them), an entry that names no file, too many files to open, a damaged command
// line. An entry holding carets is one entry.
TEST(HandedOverCommandLine, EachValueIsCheckedAndARefusalSaysWhy)
{
    QTemporaryDir folder;
    const QString coat = ExistingFile(folder, "coat.zpac");
    const QString avatar = ExistingFile(folder, "avatar.avt");
    const QString missing = folder.filePath(QStringLiteral("nothing.zpac"));
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    const QString inNoFolder = folder.filePath(QStringLiteral("none/shot.png"));
    const QString caret = ExistingFile(folder, "a^b.zpac");
    const QString cutToSave =
        folder.filePath(QStringLiteral("copy.zpac^-s^")) + folder.filePath(QStringLiteral("x.zpac"));
    const QString program = QStringLiteral("/opt/velira/velira");
    const QString shadow = QStringLiteral("-View_Shadow");
    const QString yes = QStringLiteral("true");
    const auto line = [&](const QStringList& arguments) { return QStringList{program} + arguments; };
    QStringList manyOpens = {shadow, yes};
    for (int i = 0; i <= HandedOverCommandLine::kMostOpens; ++i)
        manyOpens << QStringLiteral("-p") << coat;
    const auto q = [](const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    const QString taken = QStringLiteral("taken");
    const struct
    {
        const char* name;
        QStringList entries;
        QString why; // "taken" when the command line is carried out as it is
    } cases[] = {
        {"one file", line({coat}), taken},
        {"two files", line({coat, avatar}), taken},
        {"a file named with carets", line({caret}), taken},
        {"carets and an option inside a value", line({shadow, yes, QStringLiteral("-s"), cutToSave}),
         QStringLiteral(
             "\"-s\" needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not ") +
             q(cutToSave) + QLatin1Char('.')},
        {"too many files to open", line(manyOpens), QStringLiteral("it asks for more than 16 files to be opened.")},
        {"a file that is not there", line({missing}),
         q(missing) + QStringLiteral(" is not the full path of a file that exists.")},
        {"a relative file", line({QStringLiteral("coat.zpac")}),
         QStringLiteral("\"coat.zpac\" is not the full path of a file that exists.")},
        {"a folder", line({folder.path()}),
         q(folder.path()) + QStringLiteral(" is not the full path of a file that exists.")},
        {"an option first", line({QStringLiteral("-Save_Image"), picture}),
         QStringLiteral("\"-Save_Image\" is not one of the options a later start hands over.")},
        {"another token first", line({GetLaunchTokens().last(), QStringLiteral("-clear")}),
         q(GetLaunchTokens().last()) + QStringLiteral(" is not the full path of a file that exists.")},
        {"the install test",
         line({QStringLiteral("-Test"), QStringLiteral("-Install"), QStringLiteral("a"), QStringLiteral("b")}),
         QStringLiteral("\"-Test\" is a test option, which runs only from the program's own command line.")},
        {"the tool exit", line({QStringLiteral("-Open_test"), QStringLiteral("-toolexit")}),
         QStringLiteral("\"-Open_test\" is a test option, which runs only from the program's own command line.")},
        {"a test option after the flag", line({shadow, QStringLiteral("-Test"), QStringLiteral("-UI")}),
         QStringLiteral("\"-Test\" is a test option, which runs only from the program's own command line.")},
        {"a graphic option", line({shadow, yes, QStringLiteral("-Use_Shader"), yes}),
         QStringLiteral("\"-Use_Shader\" is not one of the options a later start hands over.")},
        {"a word where an option goes", line({shadow, yes, QStringLiteral("-clear"), QStringLiteral("again")}),
         QStringLiteral("\"again\" is not one of the options a later start hands over.")},
        {"every batch option",
         line({shadow,
               yes,
               QStringLiteral("-o"),
               coat,
               QStringLiteral("-r"),
               coat,
               QStringLiteral("-p"),
               coat,
               QStringLiteral("-s"),
               folder.filePath(QStringLiteral("copy.zpac")),
               QStringLiteral("-s"),
               folder.filePath(QStringLiteral("copy.PacX")),
               QStringLiteral("-clear"),
               QStringLiteral("-e"),
               QStringLiteral("-Load_Avatar"),
               avatar,
               QStringLiteral("-Load_Cloth"),
               coat,
               QStringLiteral("-Load_Textile_Coordination"),
               coat,
               QStringLiteral("-Save_Image"),
               picture,
               QStringLiteral("-Save_Image_Size"),
               QStringLiteral("240 320"),
               QStringLiteral("-Set_Camera"),
               QStringLiteral("-20 15"),
               QStringLiteral("-Save_Image_Angle"),
               QStringLiteral("-22.5"),
               QStringLiteral("-Morph_Avatar"),
               avatar,
               QStringLiteral("-Morph_Frame_Count"),
               QStringLiteral("12"),
               QStringLiteral("-Load_Avatar_Size"),
               QStringLiteral("1705"),
               QStringLiteral("-Load_Avatar_Size_Height_To_Neck"),
               QStringLiteral("0720"),
               QStringLiteral("-Load_Pose"),
               coat,
               QStringLiteral("-Hide_Avatar")}),
         taken},
        {"the first token", line({GetLaunchTokens().first(), QStringLiteral("-clear")}), taken},
        {"the flag without its value", line({shadow, QStringLiteral("-p"), coat}), taken},
        {"eight pictures into a folder",
         line({shadow, yes, QStringLiteral("-Save_Image"), folder.path(),
               QStringLiteral("-Save_Images_In_8Directions")}),
         taken},
        {"a garment that is not there", line({shadow, yes, QStringLiteral("-p"), missing}),
         QStringLiteral("\"-p\" needs the full path of a file that exists, not ") + q(missing) + QLatin1Char('.')},
        {"an option as a value", line({shadow, yes, QStringLiteral("-o"), QStringLiteral("-e")}),
         QStringLiteral("\"-o\" needs the full path of a file that exists, not \"-e\".")},
        {"a value missing", line({shadow, yes, QStringLiteral("-Load_Avatar")}),
         QStringLiteral("\"-Load_Avatar\" needs the full path of a file that exists, not \"\".")},
        {"a save into no folder",
         line({shadow, yes, QStringLiteral("-s"), folder.filePath(QStringLiteral("none/copy.zpac"))}),
         QStringLiteral(
             "\"-s\" needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not ") +
             q(folder.filePath(QStringLiteral("none/copy.zpac"))) + QLatin1Char('.')},
        {"a save of another kind",
         line({shadow, yes, QStringLiteral("-s"), folder.filePath(QStringLiteral("copy.txt"))}),
         QStringLiteral(
             "\"-s\" needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not ") +
             q(folder.filePath(QStringLiteral("copy.txt"))) + QLatin1Char('.')},
        {"a picture into no folder", line({shadow, yes, QStringLiteral("-Save_Image"), inNoFolder}),
         QStringLiteral(
             "\"-Save_Image\" needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not ") +
             q(inNoFolder) + QLatin1Char('.')},
        {"a picture of no picture kind", line({shadow, yes, QStringLiteral("-Save_Image"), coat}),
         QStringLiteral(
             "\"-Save_Image\" needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not ") +
             q(coat) + QLatin1Char('.')},
        {"a relative picture", line({shadow, yes, QStringLiteral("-Save_Image"), QStringLiteral("shot.png")}),
         QStringLiteral("\"-Save_Image\" needs the full path of a picture file (.png, .jpg, ...) in a folder that "
                        "exists, not \"shot.png\".")},
        {"eight pictures into a file",
         line({shadow, yes, QStringLiteral("-Save_Images_In_8Directions"), QStringLiteral("-Save_Image"), picture}),
         QStringLiteral(
             "\"-Save_Image\" with \"-Save_Images_In_8Directions\" needs the full path of a folder that exists, not ") +
             q(picture) + QLatin1Char('.')},
        {"a size in words", line({shadow, yes, QStringLiteral("-Save_Image_Size"), QStringLiteral("wide high")}),
         QStringLiteral("\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, not \"wide high\".")},
        {"a size too large", line({shadow, yes, QStringLiteral("-Save_Image_Size"), QStringLiteral("20000 10")}),
         QStringLiteral("\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, not \"20000 10\".")},
        {"a size of none", line({shadow, yes, QStringLiteral("-Save_Image_Size"), QStringLiteral("0 10")}),
         QStringLiteral("\"-Save_Image_Size\" needs two whole numbers from 1 to 16384, not \"0 10\".")},
        {"one camera offset", line({shadow, yes, QStringLiteral("-Set_Camera"), QStringLiteral("15")}),
         QStringLiteral("\"-Set_Camera\" needs two whole numbers from -100000 to 100000, not \"15\".")},
        {"three camera offsets", line({shadow, yes, QStringLiteral("-Set_Camera"), QStringLiteral("1 2 3")}),
         QStringLiteral("\"-Set_Camera\" needs two whole numbers from -100000 to 100000, not \"1 2 3\".")},
        {"an angle past a turn", line({shadow, yes, QStringLiteral("-Save_Image_Angle"), QStringLiteral("720")}),
         QStringLiteral("\"-Save_Image_Angle\" needs a number from -360 to 360, not \"720\".")},
        {"an angle of no number", line({shadow, yes, QStringLiteral("-Save_Image_Angle"), QStringLiteral("nan")}),
         QStringLiteral("\"-Save_Image_Angle\" needs a number from -360 to 360, not \"nan\".")},
        {"no frames", line({shadow, yes, QStringLiteral("-Morph_Frame_Count"), QStringLiteral("0")}),
         QStringLiteral("\"-Morph_Frame_Count\" needs a number from 1 to 1000000, not \"0\".")},
        {"endless frames", line({shadow, yes, QStringLiteral("-Morph_Frame_Count"), QStringLiteral("inf")}),
         QStringLiteral("\"-Morph_Frame_Count\" needs a number from 1 to 1000000, not \"inf\".")},
        {"sizes with a letter", line({shadow, yes, QStringLiteral("-Load_Avatar_Size"), QStringLiteral("17a50720")}),
         QStringLiteral("\"-Load_Avatar_Size\" needs 2, 8 or 25 sizes of four digits each, not \"17a50720\".")},
        {"a size cut short", line({shadow, yes, QStringLiteral("-Load_Avatar_Size"), QStringLiteral("1705072")}),
         QStringLiteral("\"-Load_Avatar_Size\" needs 2, 8 or 25 sizes of four digits each, not \"1705072\".")},
        {"three sizes", line({shadow, yes, QStringLiteral("-Load_Avatar_Size"), QStringLiteral("170507209000")}),
         QStringLiteral("\"-Load_Avatar_Size\" needs 2, 8 or 25 sizes of four digits each, not \"170507209000\".")},
        {"a zero character", line({coat + QChar(0) + QStringLiteral("x")}), QStringLiteral("it could not be read.")},
        {"an empty entry", line({QString(), coat}), QStringLiteral("it could not be read.")},
        {"program only", line({}), QStringLiteral("it could not be read.")},
        {"empty", {}, QStringLiteral("it could not be read.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HandedOverCommandLine::Checked checked = HandedOverCommandLine::Check(c.entries);
        if (c.why == taken) {
            EXPECT_EQ(checked.accepted, c.entries);
            EXPECT_TRUE(checked.refusal.isEmpty()) << checked.refusal.toStdString();
        } else {
            EXPECT_TRUE(checked.accepted.isEmpty());
            EXPECT_EQ(checked.refusal,
                      QStringLiteral("The command line of a later start of the program is not carried out: ") + c.why);
        }
    }
}

// A later start hands over the paths it names as full paths from the folder it was started in:
// the files to open, and the values of the batch options that name files; the other values, and
// a value that is an option, stay as they are.
TEST(HandedOverCommandLine, ALaterStartNamesItsPathsInFull)
{
    const QString program = QStringLiteral("/opt/velira/velira");
    const QString here = QStringLiteral("/home/u/work");
    const struct
    {
        const char* name;
        QStringList entries;
        QStringList handed;
    } cases[] = {
        {"files",
         {program, QStringLiteral("coat.zpac"), QStringLiteral("../avatars/a.avt"), QStringLiteral("/data/b.avt"),
          QStringLiteral("a^b.zpac")},
         {program, QStringLiteral("/home/u/work/coat.zpac"), QStringLiteral("/home/u/avatars/a.avt"),
          QStringLiteral("/data/b.avt"), QStringLiteral("/home/u/work/a^b.zpac")}},
        {"batch options",
         {program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"),
          QStringLiteral("coat.zpac"), QStringLiteral("-s"), QStringLiteral("out/copy.pacx"),
          QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"), QStringLiteral("-Save_Image"),
          QStringLiteral("shot.png"), QStringLiteral("-Set_Camera"), QStringLiteral("-20 15"),
          QStringLiteral("-Load_Avatar"), QStringLiteral("-e")},
         {program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"),
          QStringLiteral("/home/u/work/coat.zpac"), QStringLiteral("-s"), QStringLiteral("/home/u/work/out/copy.pacx"),
          QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"), QStringLiteral("-Save_Image"),
          QStringLiteral("/home/u/work/shot.png"), QStringLiteral("-Set_Camera"), QStringLiteral("-20 15"),
          QStringLiteral("-Load_Avatar"), QStringLiteral("-e")}},
        {"a test option",
         {program, QStringLiteral("-Open_test"), QStringLiteral("-crashed"), QStringLiteral("driver")},
         {program, QStringLiteral("-Open_test"), QStringLiteral("-crashed"), QStringLiteral("driver")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HandedOverCommandLine::FromLaterStart(c.entries, here), c.handed);
    }
}

// The program's own batch is checked value by value as a later start's is, its relative paths
// taken from the folder it was started in; the options the batch does not know, the graphic
// options among them, are passed over.
TEST(HandedOverCommandLine, TheProgramsOwnBatchValuesAreCheckedToo)
{
    QTemporaryDir folder;
    ExistingFile(folder, "coat.zpac");
    const QString program = QStringLiteral("/opt/velira/velira");
    const QString shadow = QStringLiteral("-View_Shadow");
    const QString yes = QStringLiteral("true");
    const HandedOverCommandLine::Checked own = HandedOverCommandLine::CheckOwnBatch(
        {program, shadow, yes, QStringLiteral("-Use_Shader"), yes, QStringLiteral("-Bogus"), QStringLiteral("-p"),
         QStringLiteral("coat.zpac")},
        folder.path());
    EXPECT_TRUE(own.refusal.isEmpty()) << own.refusal.toStdString();
    EXPECT_EQ(own.accepted,
              (QStringList{program, shadow, yes, QStringLiteral("-Use_Shader"), yes, QStringLiteral("-Bogus"),
                           QStringLiteral("-p"), folder.filePath(QStringLiteral("coat.zpac"))}));
    const HandedOverCommandLine::Checked refused = HandedOverCommandLine::CheckOwnBatch(
        {program, shadow, yes, QStringLiteral("-Save_Image_Size"), QStringLiteral("0 0")}, folder.path());
    EXPECT_TRUE(refused.accepted.isEmpty());
    EXPECT_EQ(refused.refusal, QStringLiteral("The program's command line is not carried out: \"-Save_Image_Size\" "
                                              "needs two whole numbers from 1 to 16384, not \"0 0\"."));
    EXPECT_FALSE(HandedOverCommandLine::IsBatch({program, folder.filePath(QStringLiteral("coat.zpac"))}));
}
