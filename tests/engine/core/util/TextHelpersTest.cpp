/*
 * Checks the lookup of the web service's address, the sorting and formatting of short texts, the
 * print side numbers, the recognition of Gerber archives and the cleaning of texts for XML and
 * single lines. The address tests share a fixture that points the system data folder at a
 * temporary one, then change the address file or the settings and ask the helpers again. Settings,
 * environment variables and files beside the program outlive a test, so whatever a test changes
 * there has to be put back before the next one runs.
 */
#include "engine/core/util/TextHelpers.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ServiceAddress.h"
#include "engine/core/util/TemporaryFolders.h"

#include "UtilTestSupport.h"
#include "support/BugReports.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>

using namespace Velira;

namespace VeliraUtilTest {

// Installs an address file in a system data folder of the test's own.
class UtilServiceAddress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDataDirs = qgetenv("XDG_DATA_DIRS");
        // Takes the place of the machine's own data folders, so an address file installed there
        // cannot decide the result.
        qputenv("XDG_DATA_DIRS", dir.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("velira")));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_DIRS", previousDataDirs);
        // Removed here and not at the end of the test that writes it, so it also goes when an
        // ASSERT leaves that test early. For the other tests there is nothing to remove, which
        // does no harm.
        QFile::remove(QCoreApplication::applicationDirPath() + "/BRE_URL.txt");
    }
    bool WriteAddressFile(const QByteArray& text) { return WriteFile(dir.filePath("velira/BRE_URL.txt"), text); }

    QTemporaryDir dir;
    QByteArray previousDataDirs;
};

TEST_F(UtilServiceAddress, ValuesAreReadFromTheInstalledFile)
{
    // At this point the folder holds no file and the settings name no host, so there is no address
    // to build on.
    EXPECT_TRUE(GetApiHost().isEmpty());
    EXPECT_TRUE(GetErrorLogUrl().isEmpty());

    // Blanks before the colon and around the value are dropped, and a value may also follow its
    // colon directly.
    ASSERT_TRUE(WriteAddressFile("api :  service.example.org  \nsite:www.example.org\n"));
    EXPECT_EQ(GetApiHost(), "service.example.org");
    EXPECT_EQ(GetErrorLogUrl(), "https://service.example.org/errorlog");
    EXPECT_EQ(GetWebSiteUrl(), "www.example.org");

    // The key is compared with its case, so "Api" does not count as "api".
    ASSERT_TRUE(WriteAddressFile("Api: service.example.org\n"));
    EXPECT_TRUE(GetApiHost().isEmpty());

    // A full address splits into three parts and ends the reading.
    ASSERT_TRUE(WriteAddressFile("api: https://service.example.org\nsite: www.example.org\n"));
    // The line splits at both colons into "api", " https" and "//service.example.org", which is
    // not a key and a value. The site line after it is well formed but is not reached.
    EXPECT_TRUE(GetApiHost().isEmpty());
    EXPECT_TRUE(GetWebSiteUrl().isEmpty());
}

TEST_F(UtilServiceAddress, FilesBesideTheProgramOrInUserFoldersAreIgnored)
{
    // Both files of this test are well formed, so an empty host can come only from the places they
    // lie in.
    ASSERT_TRUE(WriteFile(QCoreApplication::applicationDirPath() + "/BRE_URL.txt", "api: beside.example.org\n"));
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    ASSERT_TRUE(QDir().mkpath(userData + "/velira"));
    ASSERT_TRUE(WriteFile(userData + "/velira/BRE_URL.txt", "api: user.example.org\n"));
    EXPECT_TRUE(GetApiHost().isEmpty());
    // The user's data folder lies outside the temporary one and has to be tidied by hand.
    QFile::remove(userData + "/velira/BRE_URL.txt");
}

// Without an address file the settings name the web service: a plain host, with a port when it
// is not 443, and nothing else. The installed file wins over the setting.
TEST_F(UtilServiceAddress, TheSettingNamesTheServiceWhenNoFileDoes)
{
    // Has to open the same store that GetApiHost reads, hence the product name and the shared
    // constant.
    QSettings settings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore));
    // Blanks around the setting are trimmed, and an IPv6 address in brackets may carry a port. A
    // scheme, path, user, query or a port that is not a number makes the whole setting count as
    // empty; no part of it is used.
    const struct
    {
        const char* setting;
        const char* host; // what the service's host then is
    } cases[] = {
        {"", ""},
        {"service.example.org", "service.example.org"},
        {"  127.0.0.1:8443 ", "127.0.0.1:8443"},
        {"[::1]:8443", "[::1]:8443"},
        {"https://service.example.org", ""},
        {"service.example.org/path", ""},
        {"user@service.example.org", ""},
        {"service.example.org?query", ""},
        {"service.example.org:port", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        settings.setValue(QLatin1String(kWebServiceHostKey), QString::fromLatin1(c.setting));
        // Writes the value out before the helper looks for it.
        settings.sync();
        EXPECT_EQ(GetApiHost(), QString::fromLatin1(c.host));
    }
    ASSERT_TRUE(WriteAddressFile("api: installed.example.org\n"));
    EXPECT_EQ(GetApiHost(), "installed.example.org");
    // A host left in the settings would break the tests that expect none.
    settings.remove(QLatin1String(kWebServiceHostKey));
}

// Only https addresses on the service's own host and port may be opened for the user.
TEST_F(UtilServiceAddress, OnlyAddressesOfTheServiceMayBeOpened)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore));
    // Without a service to compare with, even a well-formed https address is refused.
    EXPECT_FALSE(IsWebServiceUrl(QUrl("https://service.example.org/download"))) << "no service named";
    // Mixed case on purpose: host names are compared without regard to case, on either side.
    settings.setValue(QLatin1String(kWebServiceHostKey), "Service.Example.org");
    settings.sync();
    // A written port 443 equals the default of https, while 8443 is another port. The host must
    // match as a whole, so one that merely begins with the service's name is refused, and so is an
    // address with a user name.
    const struct
    {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://service.example.org/download/setup.deb", true},
        {"https://SERVICE.example.org:443/notice?id=3", true},
        {"http://service.example.org/download", false},
        {"https://service.example.org:8443/download", false},
        {"https://other.example.org/download", false},
        {"https://service.example.org.evil.example/download", false},
        {"https://user@service.example.org/download", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebServiceUrl(QUrl(QString::fromLatin1(c.url))), c.openable);
    }
    settings.remove(QLatin1String(kWebServiceHostKey));
}

TEST(UtilTextHelpers, NamesSortByPrefixThenNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    // Text order would put "size10" before "size2"; here 2 < 10 decides once the prefixes are
    // equal. Equal names give false both ways, as a sort needs. A missing number sorts before a
    // present one, and 99999999999, too large for a 32-bit int, comes before 1.
    const Case cases[] = {{"size2", "size10", true}, {"size10", "size2", false},  {"size10", "size10", false},
                          {"12", "3", false},        {"3", "12", true},           {"apple9", "banana1", true},
                          {"size", "size1", true},   {"x99999999999", "x1", true}};
    for (const Case& c : cases)
        EXPECT_EQ(LessByNameAndNumber(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(UtilTextHelpers, ClockTextsAndFields)
{
    // 3725.5 = 1 * 3600 + 2 * 60 + 5.5.
    EXPECT_EQ(FormatSecondsAsClock(3725.5f), "1 : 2 : 5.50");
    // Rounding to two decimals gives 60.00 seconds, which must carry into the minutes and not show
    // as "0 : 0 : 60.00".
    EXPECT_EQ(FormatSecondsAsClock(59.999f), "0 : 1 : 0.00");

    EXPECT_EQ(GetLastField("Piece Name: Front", ":"), "Front");
    // The empty piece after the last "#" is passed over, and the blanks around "c" are trimmed.
    EXPECT_EQ(GetLastField("a#b#  c  #", "#"), "c");
    // A text without the separator has no last field; the text itself is not returned.
    EXPECT_TRUE(GetLastField("Piece Name", ":").isEmpty());
}

TEST(UtilTextHelpers, PrintSideModes)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // Set before the last call below, whose side brings up an error box.
    boxes.ExpectFatalErrors();
    // The flag chooses the group: true gives 0 to 2, false gives 3 to 5.
    for (int side = 0; side < 3; ++side) {
        EXPECT_EQ(GetPrintSideMode(true, side), side);
        EXPECT_EQ(GetPrintSideMode(false, side), side + 3);
    }
    EXPECT_TRUE(boxes.shown.empty());
    // Side 7 is outside 0 to 2: it is reported once and then treated as side 0, so the result is 0
    // + 3.
    EXPECT_EQ(GetPrintSideMode(false, 7), 3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.code, "E11000");
}

TEST(UtilTextHelpers, GerberArchivesHoldATmpFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Puts the temporary folder inside the test's own, where leftovers can be counted.
    WritePathSetting("temporaryFolderPath", dir.filePath("temp") + "/");
    // Upper case in both the extension and the entry name shows that neither is compared by case.
    ASSERT_TRUE(WriteRawZip(dir.filePath("cut.ZIP"), {{"a.TMP", "x"}, {"b.txt", "y"}}));
    ASSERT_TRUE(WriteRawZip(dir.filePath("plain.zip"), {{"b.txt", "y"}}));
    ASSERT_TRUE(WriteFile(dir.filePath("broken.zip"), "not a zip"));
    // The same bytes under another extension: the content alone does not make a file a Gerber
    // archive.
    ASSERT_TRUE(QFile::copy(dir.filePath("cut.ZIP"), dir.filePath("cut.rar")));

    EXPECT_TRUE(IsGerberZipFile(dir.filePath("cut.ZIP")));
    EXPECT_FALSE(IsGerberZipFile(dir.filePath("plain.zip")));
    EXPECT_FALSE(IsGerberZipFile(dir.filePath("cut.rar")));
    EXPECT_TRUE(boxes.shown.empty());
    // Telling the kind leaves nothing of the archives in the temporary folder.
    EXPECT_TRUE(QDir(dir.filePath("temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // A damaged archive is no Gerber one; the reader it goes to next says what is wrong with it.
    const VeliraTest::BugReportsSince reports;
    EXPECT_FALSE(IsGerberZipFile(dir.filePath("broken.zip")));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(reports.New().isEmpty()) << "no bug report";

    // The setting would otherwise go on naming a folder that is deleted with this test.
    QSettings(GetVersionInfo().GetProductFullName(), "Path").clear();
}

// What an XML attribute and a line of a text file cannot hold, each replaced by its stand-in; a pair
// of surrogates is one character and stays.
TEST(TextHelpers, XmlSafeAndSingleLineTextsReplaceWhatTheyCannotHold)
{
    const QChar fffd(QChar::ReplacementCharacter);
    // Outside the 16-bit range, so QString stores it as two surrogates.
    const QString smile = QStringLiteral("\U0001F600");
    struct Case
    {
        const char* label;
        QString text;
        QString xml;
        QString line;
    };
    // CR and LF are replaced one by one, so "a\r\nb\tc" becomes "a__b_c" and keeps its length.
    // U+0085 is allowed in XML but is a control character, so only the line form replaces it. The
    // lone surrogates stand low before high and therefore form no pair. U+FFFE and U+FFFF are
    // barred from XML only.
    const std::vector<Case> cases = {
        {"plain", QStringLiteral("Front & <Back>"), QStringLiteral("Front & <Back>"), QStringLiteral("Front & <Back>")},
        {"line breaks and tab", QStringLiteral("a\r\nb\tc"), QStringLiteral("a\r\nb\tc"), QStringLiteral("a__b_c")},
        {"other control", QStringLiteral("a") + QChar(1) + QChar(0x85), QStringLiteral("a") + fffd + QChar(0x85),
         QStringLiteral("a__")},
        {"lone surrogates", QString(QChar(0xDC00)) + QChar(0xD800), QString(2, fffd), QStringLiteral("__")},
        {"a pair", smile, smile, smile},
        {"non-characters", QString(QChar(0xFFFE)) + QChar(0xFFFF), QString(2, fffd),
         QString(QChar(0xFFFE)) + QChar(0xFFFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bool xmlChanged = false;
        bool lineChanged = false;
        EXPECT_EQ(XmlSafeText(c.text, &xmlChanged), c.xml);
        EXPECT_EQ(SingleLineText(c.text, QLatin1Char('_'), &lineChanged), c.line);
        // The flag must be set exactly when the text was altered, so the expected value is derived
        // from the case itself.
        EXPECT_EQ(xmlChanged, c.xml != c.text);
        EXPECT_EQ(lineChanged, c.line != c.text);
    }
}

} // namespace VeliraUtilTest
