// The application style sheet: its blocks filled from the theme in order, every picture it names
// among the resources, and its rules at work on real widgets on an X screen (an editable and a
// read-only line edit, a disabled spin box), checked on the painted pixels.
#include "ui/mainwindow/ApplicationStyleSheet.h"

#include "support/WidgetShots.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using Velira::g_colorAndStyleSheet;

namespace application_style_sheet_test {

TEST(ApplicationStyleSheet, FillsEveryPlaceholderOfABlockInTurn)
{
    struct Case
    {
        const char* rules;
        QStringList values;
        const char* expected;
    };
    const Case cases[] = {
        {"A {b: %1; c: %2; d: %1;}", {"x", "y"}, "A {b: x; c: y; d: x;}"},
        // Two-digit numbers are placeholders of their own.
        {"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "l"},
         "a b c d e f g h i j k l l"},
        {"Q {border: 0px;}", {}, "Q {border: 0px;}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillStyleSheetBlock(QLatin1String(c.rules), c.values), QLatin1String(c.expected));
}

TEST(ApplicationStyleSheet, TakesTheThemeValuesInTheBlocksOrder)
{
    const Velira::ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    const QString sheet = BuildApplicationStyleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QMainWindow {background: %1;}").arg(theme.VL_BG_BASE_1DEPTH_COLOR)))
        << sheet.left(80).toStdString();
    // The built-in theme's window ground.
    if (theme.VL_BG_BASE_1DEPTH_COLOR == QLatin1String("#252526")) {
        EXPECT_TRUE(sheet.startsWith(QStringLiteral("QMainWindow {background: #252526;}")));
    }
    EXPECT_TRUE(sheet.contains(QStringLiteral("QTabBar::tab {font: %1; color: %2; height: 20px;")
                                   .arg(theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_TAB_NORMAL_COLOR)));
    // The compact tabs' left border takes the bottom-border colour.
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("border-bottom: 1px solid %1;border-left: 1px solid %1; border-right: 0px;")
                           .arg(theme.VL_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR)));
    EXPECT_TRUE(sheet.contains(
        QStringLiteral("QMenu::separator {height: 2px; background-image: url(%1);").arg(theme.VL_LINE_BASE_IMG_PATH)));
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("%\\d"))));
    // The list views come last, after the status bar's buttons.
    const qsizetype statusButtons = sheet.indexOf(QStringLiteral("QToolButton#m_p2DViewButton:hover"));
    const qsizetype lists = sheet.indexOf(QStringLiteral("QListView {"));
    EXPECT_GT(statusButtons, 0);
    EXPECT_GT(lists, statusButtons);
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("QListView::item:selected {background: %1; color: %2;}")
                                   .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR)));

    // Every picture the sheet names is there (url(null) suppresses one on purpose).
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : url.globalMatch(sheet)) {
        const QString path = match.captured(1);
        if (path == QLatin1String("null"))
            continue;
        ++pictures;
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
    EXPECT_GT(pictures, 0);
}

TEST(ApplicationStyleSheet, InputBoxesShowTheirThemeColoursOnScreen)
{
    qApp->setStyleSheet(BuildApplicationStyleSheet());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* editable = new QLineEdit(QStringLiteral("editable"), &window);
    auto* readOnly = new QLineEdit(QStringLiteral("read-only"), &window);
    readOnly->setReadOnly(true);
    auto* spin = new QSpinBox(&window);
    spin->setEnabled(false);
    layout->addWidget(editable);
    layout->addWidget(readOnly);
    layout->addWidget(spin);
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    WidgetShots::SaveImage(shot, QStringLiteral("application_style_sheet_inputs"));

    const Velira::ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    const QRect e = editable->geometry();
    const QRect r = readOnly->geometry();
    // The editable box: light rim on top and left, dark on the right and bottom, the input ground.
    EXPECT_EQ(shot.pixelColor(e.left() + e.width() / 2, e.top()), QColor(theme.VL_BORDER_TOP_1DEPTH_COLOR));
    EXPECT_EQ(shot.pixelColor(e.left(), e.top() + e.height() / 2), QColor(theme.VL_BORDER_TOP_1DEPTH_COLOR));
    EXPECT_EQ(shot.pixelColor(e.left() + e.width() / 2, e.bottom()), QColor(theme.VL_BORDER_BOTTOM_1DEPTH_COLOR));
    EXPECT_EQ(shot.pixelColor(e.right() - 2, e.top() + 3), QColor(theme.VL_BG_INPUTBOX_NORMAL_COLOR));
    // The read-only one: no rim, the fabric-name ground up to its edge.
    EXPECT_EQ(shot.pixelColor(r.left() + r.width() / 2, r.top()), QColor(theme.VL_BG_INPUTBOX_FABRICNAME_COLOR));
    EXPECT_EQ(shot.pixelColor(r.right() - 2, r.top() + 3), QColor(theme.VL_BG_INPUTBOX_FABRICNAME_COLOR));
    // A disabled spin box shows its plus and minus buttons' pictures at its right end.
    const QRect s = spin->geometry();
    EXPECT_GT(WidgetShots::DistinctColours(shot, QRect(s.right() - 11, s.top(), 11, s.height())), 2);
    qApp->setStyleSheet(QString());
}

} // namespace application_style_sheet_test
