// The application style: its fixed palette, metrics and hint, its colour arithmetic, and its painting
// of menus, tabs, the progress groove and the size grip, checked on the painted pixels. A menu with
// the style is opened on a real X screen and hovered with the mouse; the screenshot is saved.
#include "ui/mainwindow/VLStyle.h"

#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>

#include <memory>

namespace vl_style_test {

// Runs one palette through the style's polish, which changes its argument in place. The starting
// palette is red, so a role that the style passed through unchanged would come out red and fail
// the comparisons.
QPalette StylePalette(VLStyle& style)
{
    QPalette palette(Qt::red);
    style.polish(palette);
    return palette;
}

TEST(VLStyle, ReplacesEveryPaletteWithItsOwnAndAnswersItsMetrics)
{
    VLStyle style;
    const QPalette palette = StylePalette(style);
    // Group and role are given together because a role may differ between groups: Window is grey
    // 36 while active or disabled but grey 136 while inactive, so checking one group would not
    // cover the others.
    struct Case
    {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor colour;
    };
    const Case cases[] = {
        {QPalette::Active, QPalette::Window, QColor(36, 36, 36)},
        {QPalette::Inactive, QPalette::Window, QColor(136, 136, 136)},
        {QPalette::Disabled, QPalette::Window, QColor(36, 36, 36)},
        {QPalette::Disabled, QPalette::WindowText, QColor(50, 50, 50)},
        {QPalette::Disabled, QPalette::Text, QColor(130, 130, 130)},
        {QPalette::Active, QPalette::Highlight, QColor(147, 66, 0)},
        {QPalette::Inactive, QPalette::Button, QColor(55, 55, 55)},
        {QPalette::Active, QPalette::ButtonText, QColor(153, 153, 153)},
        {QPalette::Active, QPalette::BrightText, QColor(0, 230, 0)},
        {QPalette::Disabled, QPalette::Mid, QColor(30, 30, 30)},
        // Roles the style does not set keep a new palette's colours, not the incoming red.
        {QPalette::Active, QPalette::ToolTipBase, QPalette().color(QPalette::Active, QPalette::ToolTipBase)},
        {QPalette::Active, QPalette::Shadow, QPalette().color(QPalette::Active, QPalette::Shadow)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(palette.color(c.group, c.role), c.colour) << c.group << " " << c.role;

    // The factory hands ownership to the caller, hence the smart pointer. This plain style is the
    // reference for the metrics in the loop below, which the tested style should answer in the
    // same way.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonDefaultIndicator), 0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_MenuBarItemSpacing), 1);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ToolBarIconSize), 32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonIconSize), 16);
    for (const QStyle::PixelMetric metric : {QStyle::PM_ScrollBarExtent, QStyle::PM_TabBarBaseOverlap,
                                             QStyle::PM_MenuButtonIndicator, QStyle::PM_DefaultFrameWidth})
        EXPECT_EQ(style.pixelMetric(metric), windows->pixelMetric(metric)) << metric;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(style.styleHint(QStyle::SH_ToolButton_PopupDelay), 500);
    // Compared with Fusion instead of a literal, so the expectation follows whatever the installed
    // Qt answers for this hint.
    EXPECT_EQ(style.styleHint(QStyle::SH_UnderlineShortcut), fusion->styleHint(QStyle::SH_UnderlineShortcut));
}

TEST(VLStyle, MixesAndDerivesColoursInIntegers)
{
    // Half of 255 is 127.5, and the integer arithmetic drops the fraction to give 127. The alpha
    // of 80 comes from the first colour alone: mixed with the opaque second colour it would be
    // near 167.
    const QColor mixed = VLStyle::mixColors(QColor(255, 0, 0, 80), QColor(0, 0, 255), 50);
    EXPECT_EQ(mixed.red(), 127);
    EXPECT_EQ(mixed.green(), 0);
    EXPECT_EQ(mixed.blue(), 127);
    EXPECT_EQ(mixed.alpha(), 80);
    VLStyle style;
    const VLStyle::Colours colours = VLStyle::DeriveColours(StylePalette(style));
    // rgb() reduces both sides to eight bits a channel and leaves alpha out, so a derived colour
    // is judged by its visible value and not by how QColor holds it.
    EXPECT_EQ(colours.shade.rgb(), QColor(38, 38, 38).rgb());
    EXPECT_EQ(colours.outlineShade.rgb(), QColor(33, 33, 33).rgb());
    EXPECT_EQ(colours.highlight.rgb(), QColor(147, 66, 0).rgb());
}

// Paints one element of the style into an image of the option's size, over a known ground.
QImage Paint(VLStyle& style, QStyle::ControlElement element, QStyleOption& option, const QColor& ground)
{
    // The image has the size of the option's rectangle but starts at (0, 0), so callers give
    // rectangles with that origin; otherwise painted and sampled positions would not match.
    // Format_RGB32 holds opaque pixels, which lets pixel() be compared directly with
    // QColor::rgb().
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    style.drawControl(element, &option, &painter);
    return image;
}

TEST(VLStyle, PaintsSeparatorsGroovesAndGripsByItsRules)
{
    VLStyle style;
    const QPalette palette = StylePalette(style);
    const VLStyle::Colours colours = VLStyle::DeriveColours(palette);

    QStyleOptionMenuItem separator;
    separator.palette = palette;
    // With a height of 9 the middle row is 4, where the line is expected. With 5 left free at both
    // ends of a width of 100 it covers x 5 to 94, so both end pixels and their outer neighbours
    // are sampled.
    separator.rect = QRect(0, 0, 100, 9);
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    const QImage line = Paint(style, QStyle::CE_MenuItem, separator, Qt::magenta);
    const QRgb lineColour = colours.edgeShadow.lighter(106).rgb();
    EXPECT_EQ(line.pixel(5, 4), lineColour);
    EXPECT_EQ(line.pixel(94, 4), lineColour);
    EXPECT_EQ(line.pixel(95, 4), colours.background.lighter(104).rgb()) << "and ends 5 before the edge";
    EXPECT_EQ(line.pixel(4, 4), colours.background.lighter(104).rgb()) << "the line starts 5 in";
    EXPECT_EQ(line.pixel(50, 2), colours.background.lighter(104).rgb());

    QStyleOptionProgressBar groove;
    groove.palette = palette;
    groove.rect = QRect(0, 0, 40, 10);
    const QImage bar = Paint(style, QStyle::CE_ProgressBarGroove, groove, Qt::magenta);
    const QColor border = colours.shade.lighter(110);
    // The samples go inwards: a corner mixed half into the background, the pure top edge, a second
    // row half way to the base colour, then the base itself. Magenta at one of them would mean a
    // pixel left unpainted.
    EXPECT_EQ(bar.pixel(0, 0), VLStyle::mixColors(border, colours.background, 50).rgb());
    EXPECT_EQ(bar.pixel(20, 0), border.rgb());
    EXPECT_EQ(bar.pixel(20, 1), VLStyle::mixColors(border, colours.base, 50).rgb());
    EXPECT_EQ(bar.pixel(20, 5), colours.base.rgb());

    // A grip 10 wide and 16 high is painted 6 lower, its ridges 4 apart.
    QStyleOption grip;
    grip.palette = palette;
    grip.rect = QRect(0, 0, 10, 16);
    const QImage grips = Paint(style, QStyle::CE_SizeGrip, grip, Qt::magenta);
    const QRgb ridge = colours.shade.lighter(120).rgb();
    // The painted square is as wide as the grip, so it starts at 16 - 10 = 6. Ridges at 1 and 5
    // inside it land on rows 7 and 11, while row 5 is the last one above it and keeps the ground.
    EXPECT_EQ(grips.pixel(9, 6 + 1), ridge);
    EXPECT_EQ(grips.pixel(9, 6 + 5), ridge);
    EXPECT_EQ(grips.pixel(5, 5), QColor(Qt::magenta).rgb()) << "nothing above the translated square";

    // A wrongly typed option paints nothing.
    QStyleOption plain;
    // CE_MenuItem needs a QStyleOptionMenuItem, which a plain option is not. One distinct colour
    // in the whole image shows that the ground was left as it was.
    plain.rect = QRect(0, 0, 20, 20);
    const QImage nothing = Paint(style, QStyle::CE_MenuItem, plain, Qt::magenta);
    EXPECT_EQ(WidgetShots::DistinctColours(nothing, nothing.rect()), 1);
}

TEST(VLStyle, AHoveredMenuItemTakesTheHighlightAndCheckedItemsShowTheirMarks)
{
    // A widget does not take ownership of the style it is given, so the style is declared before
    // the menu and is destroyed after it.
    VLStyle style;
    QMenu menu;
    menu.setStyle(&style);
    menu.setPalette(StylePalette(style));
    QAction* plain = menu.addAction(QStringLiteral("Plain entry"));
    QAction* ticked = menu.addAction(QStringLiteral("Ticked entry"));
    ticked->setCheckable(true);
    ticked->setChecked(true);
    menu.addSeparator();
    QAction* disabled = menu.addAction(QStringLiteral("Disabled entry"));
    disabled->setEnabled(false);
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // The order matters: the pointer can hover only a menu that is already on screen, the active
    // action changes once the event has been handled, and the extra wait gives the highlighted row
    // time to be painted before the grab.
    QTest::mouseMove(&menu, menu.actionGeometry(plain).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() == plain; }));
    QTest::qWait(100);
    const QImage shot = menu.screen()->grabWindow(0, menu.x(), menu.y(), menu.width(), menu.height()).toImage();
    WidgetShots::SaveImage(shot, QStringLiteral("vl_style_menu"));
    // Action rectangles are in menu coordinates and are used as pixel positions below, which works
    // only if the shot has one pixel for each unit of the menu.
    ASSERT_EQ(shot.size(), menu.size());

    const QColor highlight(147, 66, 0);
    const QRect plainRow = menu.actionGeometry(plain);
    // The hovered row runs from the highlight down to its darker outline colour.
    const QColor top = shot.pixelColor(plainRow.center().x(), plainRow.top() + 1);
    // The sample lies one row into the gradient, so it may have moved slightly away from the pure
    // highlight; 6 levels of tolerance allow for that.
    EXPECT_LE(std::abs(top.red() - highlight.red()), 6) << top.name().toStdString();
    EXPECT_LE(std::abs(top.green() - highlight.green()), 6);
    const QColor rowCentre = shot.pixelColor(plainRow.left() + 2, plainRow.center().y());
    EXPECT_GT(rowCentre.red(), rowCentre.blue() + 40) << "an orange-brown row";

    // The tick of a checked entry: light pixels in its check cell (the tick is white in five
    // opacities), none in the unchecked entry's.
    const auto whiteIn = [&](const QRect& row) {
        // Only the leftmost 24 columns are searched. The limit of 90 lies well above the ground's
        // lightness of about 37, so an empty cell counts 0. QRect's bottom() is the last row
        // inside, hence the inclusive comparison.
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x < row.left() + 24; ++x)
                count += shot.pixelColor(x, y).lightness() > 90 ? 1 : 0;
        return count;
    };
    EXPECT_GE(whiteIn(menu.actionGeometry(ticked)), 6);
    EXPECT_EQ(whiteIn(menu.actionGeometry(disabled)), 0);
    // Unhovered rows lie on the menu ground.
    const QColor ground = QColor(36, 36, 36).lighter(104);
    const QRect disabledRow = menu.actionGeometry(disabled);
    EXPECT_EQ(shot.pixelColor(disabledRow.right() - 3, disabledRow.top() + 1).rgb(), ground.rgb());
    menu.close();
}

TEST(VLStyle, TheSelectedTabIsEdgedInTheActiveHighlight)
{
    VLStyle style;
    const QPalette palette = StylePalette(style);
    QStyleOptionTab tab;
    tab.palette = palette;
    tab.rect = QRect(0, 0, 60, 24);
    tab.shape = QTabBar::RoundedNorth;
    tab.position = QStyleOptionTab::OnlyOneTab;
    tab.state = QStyle::State_Selected | QStyle::State_Enabled;
    const QImage selected = Paint(style, QStyle::CE_TabBarTabShape, tab, Qt::magenta);
    // darker(150) divides the brightness by 1.5, which makes the outline about (98, 44, 0). The
    // two rows below it carry the full highlight.
    EXPECT_EQ(selected.pixel(30, 0), QColor(147, 66, 0).darker(150).rgb());
    EXPECT_EQ(selected.pixel(30, 1), QColor(147, 66, 0).rgb());
    EXPECT_EQ(selected.pixel(30, 2), QColor(147, 66, 0).rgb());

    // An unselected tab sits two pixels lower: its top edge is at y = 2.
    tab.state = QStyle::State_Enabled;
    // The same option is used again with its selected flag gone, so palette, shape and size stay
    // equal and only state and position account for the different picture.
    tab.position = QStyleOptionTab::Middle;
    const QImage unselected = Paint(style, QStyle::CE_TabBarTabShape, tab, Qt::magenta);
    const VLStyle::Colours colours = VLStyle::DeriveColours(palette);
    EXPECT_EQ(unselected.pixel(30, 2), colours.outlineShade.rgb());
    EXPECT_EQ(unselected.pixel(30, 3), colours.light.rgb());
    EXPECT_EQ(unselected.pixel(30, 0), QColor(Qt::magenta).rgb());
}

} // namespace vl_style_test
