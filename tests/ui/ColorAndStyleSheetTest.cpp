// The theme: built-in values and how the style XML overwrites them.
#include "ui/widgets/ColorAndStyleSheet.h"

#include "engine/core/ThemeGridBrightness.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace StyleXmlTestDetail {

// These tests write small style XML files into a temporary folder, load them into a theme object
// and compare the theme's fields with literal values or with a freshly built theme. A load also
// passes the two grid grey levels on to ThemeGridBrightness, whose values outlive the theme
// object, so the fixture puts them back after each test. The cases run from untouched defaults
// through a cut-off file and odd keys to a full round trip, in which the theme's own XML is
// edited, read and written again.
class StyleXml : public ::testing::Test
{
protected:
    // Replaces the one styleSheet.xml of the test's folder and returns its path, so a test may
    // call it again in a loop. The text is on disk by the time the caller loads it, because the
    // QFile closes as the function returns. The check is an EXPECT since a fatal assertion cannot
    // be used in a function that returns a value.
    QString Write(const QByteArray& text)
    {
        const QString path = folder.filePath(QStringLiteral("styleSheet.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    void TearDown() override
    {
        // Loading a theme changes these process-wide levels; without the reset a later test in the
        // same program would start from, say, the 255 that the last grey level case leaves behind.
        ThemeGridBrightness::grid = 60;
        ThemeGridBrightness::axis = 120;
    }

    QTemporaryDir folder;
    ColorAndStyleSheet theme;
};

} // namespace StyleXmlTestDetail

using namespace StyleXmlTestDetail;

TEST_F(StyleXml, DefaultsWithoutAFile)
{
    // A missing file and an empty path both report false, and the fields checked below must still
    // hold what the constructor gave them.
    EXPECT_FALSE(theme.LoadStyleSheetFile(folder.filePath(QStringLiteral("missing.xml"))));
    EXPECT_FALSE(theme.LoadStyleSheetFile(QString()));
    EXPECT_EQ(theme.ToolButtonIconSize, QSizeF(36, 30));
    EXPECT_EQ(theme.BaseIconSize, QSizeF(28, 28));
    EXPECT_EQ(theme.ToolButtonSpacingValue, QStringLiteral("5px"));
    EXPECT_FLOAT_EQ(theme.BaseIconSpacingValue, 1.0f);
    EXPECT_EQ(theme.VL_LINE_BASE_IMG_PATH, QStringLiteral(":VeliraRuzivodi/Resources/Common/img_line.png"));
    EXPECT_EQ(theme.VL_FONT_MENU_SELECTED_COLOR, QStringLiteral("#E89F0C"));
    EXPECT_EQ(theme.VL_BG_INPUTBOX_NORMAL_COLOR, QStringLiteral("#363638"));
    EXPECT_EQ(theme.VL_BG_TAB_SELECTED_COLOR,
              QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #39393b, stop: 0.49 #252526, "
                             "stop: 0.50 #252526, stop: 1 #545425252657)"));
    EXPECT_EQ(theme.VL_VIDEO_CAPTURE_HIGHLIGHT_COLOR, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(theme.VL_GRID_SLIDER_VALUE, 60);
    EXPECT_EQ(theme.VL_CENTER_GRID_SLIDER_VALUE, 120);
    // The program's own theme starts from the same values.
    EXPECT_EQ(g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR, QStringLiteral("#0c0c0d"));
    // Only the end of the path is compared, as the folder before it depends on the machine and the
    // user.
    EXPECT_TRUE(GetStyleSheetFilePath().endsWith(QStringLiteral("/Preferences/styleSheet.xml")));
}

TEST_F(StyleXml, MalformedFileChangesNothing)
{
    // The first element is complete and the text breaks off in the second. A reader that set
    // fields while it parsed would already have taken #123456, so the untouched default below
    // shows that a file is applied whole or not at all.
    const QString path = Write("<Style><VL_FONT_LIST_NORMAL_COLOR Value=\"#123456\"/><VL_GRID_SLIDER_VALUE");
    EXPECT_FALSE(theme.LoadStyleSheetFile(path));
    EXPECT_EQ(theme.VL_FONT_LIST_NORMAL_COLOR, QStringLiteral("#949499"));
    EXPECT_EQ(theme.VL_GRID_SLIDER_VALUE, 60);
}

TEST_F(StyleXml, KeysSetTheirFieldsAndOthersKeepDefaults)
{
    const QString path = Write(R"(<?xml version="1.0"?>
<AnyRoot>
  <!-- a comment is ignored -->
  <ToolButtonIconSize Width="40" Height="32"/>
  <BaseIconSize Width="36.5" Height="20"/>
  <BaseIconSpacingValue Value="2.5"/>
  <VL_LINE_REVERSE_IMG_PATH Path=":/lines/reverse.png" Value="ignored"/>
  <VL_FONT_BASE_NORMAL_SIZE Value="13px"/>
  <VL_FONT_LIST_NORMAL_COLOR/>
  <VL_BG_BASE_1DEPTH_COLOR Value="#000001"/>
  <VL_BG_BASE_1DEPTH_COLOR Value="#000002"/>
  <vl_bg_base_2depth_color Value="#abcdef"/>
  <Group><VL_BG_BASE_3DEPTH_COLOR Value="#fedcba"/></Group>
  <VL_HIGHLIGHT_GROUP_COLOR Value="not a colour"/>
  <VL_CENTER_GRID_SLIDER_VALUE Value="60.9"/>
  text between elements
</AnyRoot>)");
    ASSERT_TRUE(theme.LoadStyleSheetFile(path));
    EXPECT_EQ(theme.ToolButtonIconSize, QSizeF(40, 32));
    // Only whole numbers are taken for the icon sizes.
    EXPECT_EQ(theme.BaseIconSize, QSizeF(0, 20));
    EXPECT_FLOAT_EQ(theme.BaseIconSpacingValue, 2.5f);
    // An image key takes its Path attribute; the Value beside it has no effect.
    EXPECT_EQ(theme.VL_LINE_REVERSE_IMG_PATH, QStringLiteral(":/lines/reverse.png"));
    EXPECT_EQ(theme.VL_FONT_BASE_NORMAL_SIZE, QStringLiteral("13px"));
    // A key without its attribute reads as empty text.
    EXPECT_EQ(theme.VL_FONT_LIST_NORMAL_COLOR, QString());
    // The key stands twice in the file and the later element wins.
    EXPECT_EQ(theme.VL_BG_BASE_1DEPTH_COLOR, QStringLiteral("#000002"));
    // Other case and deeper nesting are ignored.
    EXPECT_EQ(theme.VL_BG_BASE_2DEPTH_COLOR, QStringLiteral("#252526"));
    EXPECT_EQ(theme.VL_BG_BASE_3DEPTH_COLOR, QStringLiteral("#19191a"));
    // Colour texts are stored as they come, with no check that they name a colour.
    EXPECT_EQ(theme.VL_HIGHLIGHT_GROUP_COLOR, QStringLiteral("not a colour"));
    // A grey level drops its fraction, 60.9 giving 60, whereas the icon width 36.5 above became 0.
    EXPECT_EQ(theme.VL_CENTER_GRID_SLIDER_VALUE, 60);
    // Untouched keys keep their defaults.
    EXPECT_EQ(theme.VL_LINE_BASE_IMG_PATH, QStringLiteral(":VeliraRuzivodi/Resources/Common/img_line.png"));
    EXPECT_EQ(theme.VL_GRID_SLIDER_VALUE, 60);
    EXPECT_EQ(theme.VL_FONT_DOCK_OVER_COLOR, QStringLiteral("#FFFFFF"));
    // The 3D view starts its grid from the theme's grey levels.
    EXPECT_EQ(ThemeGridBrightness::grid, 60);
    EXPECT_EQ(ThemeGridBrightness::axis, 60);
}

TEST_F(StyleXml, GridGreyLevelsKeepTheLowEightBits)
{
    const struct
    {
        const char* text;
        // The level expected from the text: 300 is 256 + 44 and leaves 44, -1 has all low bits set
        // and gives 255, and a text that is no number gives 0.
        int level;
    } cases[] = {{"60.9", 60}, {"300", 44}, {"-1", 255}, {"abc", 0}, {"255", 255}};
    for (const auto& entry : cases) {
        // The root element has another name here than in the other tests and carries an attribute;
        // neither matters to the reader.
        const QString path =
            Write(QByteArray("<Theme Version=\"3\"><VL_GRID_SLIDER_VALUE Value=\"") + entry.text + "\"/></Theme>");
        // One theme serves all cases. After the first, each expected level differs from the one
        // before it, so a load that left the field alone would fail.
        ASSERT_TRUE(theme.LoadStyleSheetFile(path)) << entry.text;
        EXPECT_EQ(theme.VL_GRID_SLIDER_VALUE, entry.level) << entry.text;
        EXPECT_EQ(ThemeGridBrightness::grid, entry.level) << entry.text;
    }
}

TEST_F(StyleXml, SetDefaultValuesRestoresEveryField)
{
    const QString path = Write("<R><VL_BORDER_TAB_TOP_COLOR Value=\"red\"/><ToolButtonIconSize Width=\"1\" "
                               "Height=\"2\"/><VL_GRID_SLIDER_VALUE Value=\"7\"/></R>");
    ASSERT_TRUE(theme.LoadStyleSheetFile(path));
    theme.SetDefaultValues();
    // The reference is a newly built theme, so this test keeps no second copy of the default
    // values.
    const ColorAndStyleSheet fresh;
    EXPECT_EQ(theme.VL_BORDER_TAB_TOP_COLOR, fresh.VL_BORDER_TAB_TOP_COLOR);
    EXPECT_EQ(theme.ToolButtonIconSize, fresh.ToolButtonIconSize);
    EXPECT_EQ(theme.VL_GRID_SLIDER_VALUE, fresh.VL_GRID_SLIDER_VALUE);
}

// What the theme writes reads back into the same fields: every value of the written file is
// changed, the file read into a fresh theme and written again, and each change comes back.
TEST_F(StyleXml, TheWrittenThemeReadsBackIntoTheSameFields)
{
    const QString written = QString::fromUtf8(ColorAndStyleSheet().ToStyleSheetXml());
    EXPECT_TRUE(written.contains(R"(<VL_LINE_BASE_IMG_PATH Path=":VeliraRuzivodi/Resources/Common/img_line.png"/>)"));
    EXPECT_TRUE(written.contains(R"(<ToolButtonIconSize Width="36" Height="30"/>)"));
    EXPECT_TRUE(written.contains(R"(<VL_GRID_SLIDER_VALUE Value="60"/>)"));

    // One element a line: each of its attributes gets a value of its own, a small whole number
    // where the reader takes a number and a text elsewhere.
    const QRegularExpression element(QStringLiteral(R"(^\s*<(\w+) )"));
    // Matches a quoted value of one of the four attribute names; other attributes, such as a
    // version, stay as written.
    const QRegularExpression attribute(QStringLiteral(R"((Value|Path|Width|Height)="[^"]*")"));
    // Keys whose Value is read as a number. A new numeric key must be added here, or it would be
    // given a text that cannot come back unchanged.
    const QStringList numericKeys{QStringLiteral("BaseIconSpacingValue"), QStringLiteral("VL_GRID_SLIDER_VALUE"),
                                  QStringLiteral("VL_CENTER_GRID_SLIDER_VALUE")};
    QStringList lines = written.split(QLatin1Char('\n'));
    // Serves as both the count and the source of the new values, so no two attributes get the same
    // one and two swapped fields would show. The numbers given to the grid keys have to stay below
    // 256, as only their low eight bits survive the reading.
    int changed = 0;
    for (QString& line : lines) {
        const QString key = element.match(line).captured(1);
        QString edited;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : attribute.globalMatch(line)) {
            const QString name = match.captured(1);
            const bool number =
                name == QLatin1String("Width") || name == QLatin1String("Height") || numericKeys.contains(key);
            const int n = ++changed;
            // Copies the stretch between the previous match and this one, then the attribute with
            // its new value. With n at 1 and 2, Width="36" Height="30" turns into Width="1"
            // Height="2". The offsets belong to the unedited line, which is therefore replaced
            // only after the last match.
            edited +=
                line.mid(from, match.capturedStart() - from) +
                QStringLiteral("%1=\"%2\"").arg(name, number ? QString::number(n) : QStringLiteral("text %1").arg(n));
            from = match.capturedEnd();
        }
        // Adds the rest after the last match; a line with no matching attribute comes out
        // unchanged.
        line = edited + line.mid(from);
    }
    // Guards the comparison at the end: if the patterns matched nothing, the unedited defaults
    // would read back equal and prove nothing.
    EXPECT_GT(changed, 50);
    const QString edited = lines.join(QLatin1Char('\n'));

    ColorAndStyleSheet read;
    ASSERT_TRUE(read.LoadStyleSheetFile(Write(edited.toUtf8())));
    // Comparing the whole text checks every written field at once, along with the order and layout
    // of the elements.
    EXPECT_EQ(QString::fromUtf8(read.ToStyleSheetXml()), edited);
}
