#include "FuzzTarget.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <cmath>

using namespace Velira;

namespace VeliraFuzz {

namespace StyleSheetFileTarget {
namespace {

constexpr const char* kTarget = "style_sheet_file";

// Every field of the theme as text, to tell whether a load changed any.
QString Fields(const ColorAndStyleSheet& theme)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(theme.ToolButtonIconSize.width())
               .arg(theme.ToolButtonIconSize.height())
               .arg(theme.BaseIconSize.width())
               .arg(theme.BaseIconSize.height())
               .arg(theme.BaseIconSpacingValue)
               .arg(theme.ToolButtonSpacingValue, theme.VL_LINE_BASE_IMG_PATH, theme.VL_FONT_BASE_NORMAL_SIZE,
                    theme.VL_BG_BASE_1DEPTH_COLOR) +
           QStringLiteral(" %1 %2").arg(theme.VL_GRID_SLIDER_VALUE).arg(theme.VL_CENTER_GRID_SLIDER_VALUE);
}

// The input is the style-sheet preferences file: a refused file changes nothing, an accepted one
// leaves sizes and spacings that layouts can use.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QString path = FreshWorkFolder() + QStringLiteral("styleSheet.xml");
    if (!WriteBytes(path, data, size))
        return false;
    ColorAndStyleSheet theme;
    const QString before = Fields(theme);
    if (!theme.LoadStyleSheetFile(path)) {
        if (Fields(theme) != before)
            OracleFailed(kTarget, "a refused style sheet changed the theme");
        return false;
    }
    for (const QSizeF& icon : {theme.ToolButtonIconSize, theme.BaseIconSize}) {
        if (!std::isfinite(icon.width()) || !std::isfinite(icon.height()))
            OracleFailed(kTarget, "an icon size reads as no number");
    }
    if (!std::isfinite(theme.BaseIconSpacingValue))
        OracleFailed(kTarget, "the icon spacing reads as no number");
    return true;
}

// Nothing writes the file: the program ships it and users edit it. A few fields of each kind, as
// the shipped one gives them.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<StyleSheet Version=\"1.0\">\n"
                    "  <ToolButtonIconSize Width=\"36\" Height=\"30\"/>\n"
                    "  <BaseIconSize Width=\"28\" Height=\"28\"/>\n"
                    "  <BaseIconSpacingValue Value=\"1\"/>\n"
                    "  <ToolButtonSpacingValue Value=\"2px\"/>\n"
                    "  <VL_LINE_BASE_IMG_PATH Path=\":VeliraRuzivodi/Resources/Common/img_line.png\"/>\n"
                    "  <VL_FONT_BASE_NORMAL_SIZE Value=\"11px\"/>\n"
                    "  <VL_BG_BASE_1DEPTH_COLOR Value=\"#1e1e1f\"/>\n"
                    "  <VL_GRID_SLIDER_VALUE Value=\"60\"/>\n"
                    "  <VL_CENTER_GRID_SLIDER_VALUE Value=\"120\"/>\n"
                    "</StyleSheet>\n");
    seeds.push_back("<StyleSheet><VL_BG_TAB_SELECTED_COLOR Value=\"qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                    "stop: 0 #39393b, stop: 1 #252526)\"/></StyleSheet>");
}

} // namespace
} // namespace StyleSheetFileTarget

const Target kStyleSheetFile = {StyleSheetFileTarget::kTarget, StyleSheetFileTarget::Run,
                                StyleSheetFileTarget::WriteSeeds};

} // namespace VeliraFuzz
