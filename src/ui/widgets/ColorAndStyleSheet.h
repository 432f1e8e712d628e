#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <cstdint>

namespace Velira {

// The one dark theme of the user interface: colours, font sizes, margins, icon sizes, separator
// images and the default brightness of the 3D grid. Widgets read the fields directly when they
// build their style sheets or set their sizes; nothing is re-applied after a change. Text fields go
// verbatim into Qt style sheets, so a colour may be any style-sheet colour or gradient and a size
// carries its unit.
class ColorAndStyleSheet
{
public:
    ColorAndStyleSheet();
    virtual ~ColorAndStyleSheet();

    // Puts every field back to its built-in value.
    void SetDefaultValues();

    // Reads the style XML at path: each direct child of the root whose tag is a field's key sets that
    // field from its attribute ("Value"; "Path" for the line images; "Width" and "Height" for the
    // two icon sizes). False, with nothing changed, when the file does not open or is not
    // well-formed XML. Also hands the two grid brightness values to the 3D view's start values.
    bool LoadStyleSheetFile(const QString& path);
    // The style XML of the values held now, in the form LoadStyleSheetFile reads: every field under
    // its key, so that reading it back gives these values again. The shipped theme file is made
    // with it.
    QByteArray ToStyleSheetXml() const;

    QSizeF ToolButtonIconSize;
    QSizeF BaseIconSize;
    QString ToolButtonSpacingValue;
    float BaseIconSpacingValue = 0.0f;
    QString VL_LINE_BASE_IMG_PATH;
    QString VL_LINE_REVERSE_IMG_PATH;
    QString VL_FONT_BASE_NORMAL_SIZE;
    QString VL_FONT_BASE_STRENGTH_SIZE;
    QString VL_FONT_MENU_NORMAL_SIZE;
    QString VL_FONT_TITLE_STRENGTH_SIZE;
    QString VL_MARGIN_SUBITEM_LEFT_SIZE;
    QString VL_MARGIN_SUBITEM_RIGHT_SIZE;
    QString VL_FONT_TITLE_NORMAL_COLOR;
    QString VL_FONT_TAB_NORMAL_COLOR;
    QString VL_FONT_LIST_NORMAL_COLOR;
    QString VL_FONT_LIST_DISABLED_COLOR;
    QString VL_FONT_LIST_SELECTED_COLOR;
    QString VL_FONT_LIST_READONLY_COLOR;
    QString VL_FONT_BUTTON_NORMAL_COLOR;
    QString VL_FONT_SMALLBUTTON_NORMAL_COLOR;
    QString VL_FONT_MENU_SELECTED_COLOR;
    QString VL_FONT_INPUTBOX_ERROR_COLOR;
    QString VL_FONT_DOCK_OVER_COLOR;
    QString VL_BG_BASE_1DEPTH_COLOR;
    QString VL_BG_BASE_2DEPTH_COLOR;
    QString VL_BG_BASE_3DEPTH_COLOR;
    QString VL_BG_BASE_4DEPTH_COLOR;
    QString VL_BG_POPUP_3DEPTH_COLOR;
    QString VL_BG_TOOLBAR_NORMAL_COLOR;
    QString VL_BG_INPUTBOX_NORMAL_COLOR;
    QString VL_BG_INPUTBOX_FABRICNAME_COLOR;
    QString VL_BORDER_TOOLBAR_TOP_1DEPTH_COLOR;
    QString VL_BORDER_TOOLBAR_BOTTOM_1DEPTH_COLOR;
    QString VL_BORDER_BASE_NORMAL_COLOR;
    QString VL_BORDER_TOP_1DEPTH_COLOR;
    QString VL_BORDER_BOTTOM_1DEPTH_COLOR;
    QString VL_BORDER_TOP_POPUP_COLOR;
    QString VL_BORDER_BOTTOM_POPUP_COLOR;
    QString VL_BG_TAB_SELECTED_COLOR;
    QString VL_BORDER_TAB_TOP_COLOR;
    QString VL_BORDER_TAB_BOTTOM_COLOR;
    QString VL_BORDER_TAB_LEFT_COLOR;
    QString VL_BG_TAB_POPUP_NORMAL_COLOR;
    QString VL_BORDER_TAB_POPUP_TOP_NORMAL_COLOR;
    QString VL_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR;
    QString VL_BG_TAB_POPUP_SELECTED_COLOR;
    QString VL_BORDER_TAB_POPUP_TOP_SELECTED_COLOR;
    QString VL_BORDER_TAB_POPUP_BOTTOM_SELECTED_COLOR;
    QString VL_BORDER_TAB_POPUP_LEFT_SELECTED_COLOR;
    QString VL_HIGHLIGHT_LIST_COLOR;
    QString VL_HIGHLIGHT_TREE_LIST_COLOR;
    QString VL_HIGHLIGHT_PROPERTY_COLOR;
    QString VL_HIGHLIGHT_THUMBNAIL_LIST_COLOR;
    QString VL_HIGHLIGHT_GROUP_COLOR;
    QString VL_HIGHLIGHT_GROUP_2DEPTH_COLOR;
    QString VL_VIDEO_CAPTURE_HIGHLIGHT_COLOR;
    std::uint8_t VL_GRID_SLIDER_VALUE = 0;
    std::uint8_t VL_CENTER_GRID_SLIDER_VALUE = 0;
};

// The program's theme, with its built-in values from static construction on; start-up reads the
// style XML into it once, before the first widget is made.
extern ColorAndStyleSheet g_colorAndStyleSheet;

// Where start-up reads the theme from: the asset folder's "Preferences/styleSheet.xml".
QString GetStyleSheetFilePath();

} // namespace Velira
