#include "ui/mainwindow/VLStyle.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtWidgets/QStyleFactory>

VLStyle::VLStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette VLStyle::standardPalette() const
{
    const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    const QColor window(theme.VL_BG_BASE_1DEPTH_COLOR);
    const QColor base(theme.VL_BG_BASE_3DEPTH_COLOR);
    const QColor button(theme.VL_BG_BASE_4DEPTH_COLOR);
    const QColor text(theme.VL_FONT_LIST_NORMAL_COLOR);
    const QColor bright(theme.VL_FONT_LIST_SELECTED_COLOR);
    const QColor disabled(theme.VL_FONT_LIST_DISABLED_COLOR);
    const QColor highlight(theme.VL_FONT_MENU_SELECTED_COLOR);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, bright);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, bright);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, QColor(Qt::black));
    palette.setColor(QPalette::Link, highlight);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void VLStyle::polish(QPalette& palette)
{
    palette = standardPalette();
}
