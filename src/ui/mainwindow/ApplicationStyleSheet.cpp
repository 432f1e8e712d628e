/*
 * Builds the application-wide Qt style sheet from a table of rule blocks and the current theme,
 * and installs it on the application. Each block pairs style sheet text, holding numbered
 * placeholders, with pointers to the theme members that fill them. Building walks the table in
 * order, reads the members from the global theme, fills each block on its own and appends it to
 * one string. Installing is a separate step, so the text can also be obtained without changing how
 * anything looks. The theme must hold its values before either is called, and a later change to it
 * shows only after installing again.
 */
#include "ui/mainwindow/ApplicationStyleSheet.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtWidgets/QApplication>

#include <vector>

// The pictures the sheet names live in the main window library's resources, which a static library
// must register by name.
static void InitStyleSheetResources()
{
    // Must be called from a function outside every namespace, because the macro declares the
    // resource's registration function where it stands. Inside a namespace it would declare a
    // different function and the link would fail, which is why this function is static at file
    // level instead of sitting in the unnamed namespace below. The argument is the base name of
    // the resource collection, so renaming that collection means changing it here too. The
    // explicit call also gives the linker a reference to the resource's object code; without one,
    // it may leave that code out when it links a static library.
    Q_INIT_RESOURCE(stylesheet);
    // A second collection needs its own call, as registering one does not bring in the other. The
    // rules below reach the pictures through paths that start with a colon, and Qt looks these up
    // at run time. A collection that is not registered, or a misspelt path, therefore produces no
    // compile error: the rule is still accepted and only its picture is missing. When adding a
    // block whose pictures live in another collection, register that collection here as well.
    Q_INIT_RESOURCE(titlebar);
}

namespace {

using Velira::ColorAndStyleSheet;

// One block of the sheet: its rules, with numbered placeholders, and the theme values that fill
// them, %1 first.
struct Block
{
    // Adjacent string literals are joined by the compiler with nothing between them, so a space
    // needed at a break must stand inside one of the pieces, as in the tab padding that is split
    // before its last 10px. A comma between two pieces would end this member early. Each block
    // must close all its braces, since the next block's text follows directly. The pointer refers
    // to a literal, which lives as long as the program, so nothing has to free it. In rules for a
    // state such as hover, only what changes is given; the rest comes from the widget's base rule.
    const char* rules;
    // Pointers to members name a field of the theme without reading it, so the table can be set up
    // before the theme has its values and never goes stale when they change. What a field must
    // contain depends on where its placeholder stands: those after font: need everything that
    // property takes, and VL_LINE_BASE_IMG_PATH stands inside url() and so must be a bare path.
    // Colours written directly in the rules, such as black, darkgray or palette(button), have no
    // entry here and do not follow the theme's fields.
    std::vector<QString ColorAndStyleSheet::*> values;
};

// The blocks in the order they are joined; the list views' rules come last.
const Block kBlocks[] = {
    // Main windows and splitter handles.
    {
        "QMainWindow {background: %1;}"
        "QMainWindow#dummyWin1, QMainWindow#dummyWin2 {border-left: 1px; border-top: 1px; border-right: 1px; "
        "border-bottom: 0px; border-style: solid; border-color: %2;}"
        "QMainWindow::separator {background: transparent;}"
        "QMainWindow::separator:horizontal {background: transparent;}"
        "QMainWindow::separator:vertical {background: transparent;}"
        "QSplitter::handle {background: %1;}",
        {&ColorAndStyleSheet::VL_BG_BASE_1DEPTH_COLOR, &ColorAndStyleSheet::VL_BORDER_BASE_NORMAL_COLOR},
    },
    // Group boxes in outer dialog frames.
    {
        "QFrame#frame_Outter QGroupBox#groupBox {background: %1; border: 1px solid; border-color: %2; "
        "border-bottom-color: %3; border-right-color: %3;}",
        {&ColorAndStyleSheet::VL_BG_POPUP_3DEPTH_COLOR, &ColorAndStyleSheet::VL_BORDER_TOP_POPUP_COLOR,
         &ColorAndStyleSheet::VL_BORDER_BOTTOM_POPUP_COLOR},
    },
    // Tab bars and tab pages.
    {
        "QTabBar::tab {font: %1; color: %2; height: 20px; background: transparent; padding: 1px 10px 1px "
        "10px;border-top: 1px solid transparent; border-bottom: 1px solid transparent;border-left: 1px solid "
        "transparent; border-right: 1px solid transparent;}"
        "QTabBar::tab:selected, QTabBar::tab:hover {color: %3; background: %6;border-top: 1px solid %7; border-bottom: "
        "1px solid transparent; border-left: 1px solid %9; border-right: 1px solid %8;}"
        "QTabBar QToolButton::right-arrow {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_tab_arrow_left_none.png) 1; border-width: 1px;}"
        "QTabBar QToolButton::left-arrow {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_tab_arrow_right_none.png) 1; border-width: 1px;}"
        "QTabBar QToolButton::right-arrow:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_tab_arrow_left_over.png) 1;}"
        "QTabBar QToolButton::left-arrow:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_tab_arrow_right_over.png) 1;}"
        "QTabBar::tear {image: url(null);}"
        "QTabWidget#tabWidgetSelection QTabBar::tab, QTabWidget#tabWidget_2 QTabBar::tab, QTabWidget#avatarEditor "
        "QTabBar::tab {height: 15px; background: %10; border-top: 1px solid %11; border-bottom: 1px solid "
        "%12;border-left: 1px solid %13; border-right: 0px;}"
        "QTabWidget#tabWidgetSelection QTabBar::tab:selected, QTabWidget#tabWidgetSelection QTabBar::tab:hover, "
        "QTabWidget#tabWidget_2 QTabBar::tab:selected, QTabWidget#tabWidget_2 QTabBar::tab:hover, "
        "QTabWidget#avatarEditor QTabBar::tab:selected, QTabWidget#avatarEditor QTabBar::tab:hover {background: %14; "
        "border-top: 1px solid %15; border-bottom: 1px solid %16; border-left: 1px solid %17; border-right: 0px;}"
        "QTabWidget#tabWidget {background: %4; border: none;}"
        "QTabWidget#tabWidget_2 {background: %5; border: none;}"
        "QWidget#tab_3, QWidget#tab_4 {background: %4; border-top: 0px; border-left: 1px solid %18; border-bottom: 1px "
        "solid %19; border-right: 0px;}"
        "QWidget#tab, QWidget#tab_2 {background: %5; border: none;}"
        "QFrame#ObjectFrame {background: %5;border-top: 0px; border-left: 1px; border-right: 1px; border-bottom: 1px; "
        "border-style: solid; border-color: %20;}"
        "QTabWidget#tabWidgetSelection {background: transparent; border: none;}"
        "QWidget#tabScene, QWidget#tabFabric, QWidget#tabButtonHeadStyle, QWidget#tabButtonHoleStyle, "
        "QWidget#tabArrangementPoint, QWidget#tabArrangementBV, QWidget#tabMeasure {background: transparent; border: "
        "none;}"
        "QWidget#avatarStyle, QWidget#avatarSize {background: %5; border: none;}",
        {&ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_TAB_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_FONT_DOCK_OVER_COLOR,
         &ColorAndStyleSheet::VL_BG_POPUP_3DEPTH_COLOR,
         &ColorAndStyleSheet::VL_BG_BASE_1DEPTH_COLOR,
         &ColorAndStyleSheet::VL_BG_TAB_SELECTED_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_TOP_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_BOTTOM_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_LEFT_COLOR,
         &ColorAndStyleSheet::VL_BG_TAB_POPUP_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_TOP_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_BG_TAB_POPUP_SELECTED_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_TOP_SELECTED_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_BOTTOM_SELECTED_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TAB_POPUP_LEFT_SELECTED_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TOP_POPUP_COLOR,
         &ColorAndStyleSheet::VL_BORDER_BOTTOM_POPUP_COLOR,
         &ColorAndStyleSheet::VL_BORDER_BASE_NORMAL_COLOR},
    },
    // Dialogs.
    {
        "QDialog {background-color: %1; border: 1px solid %2;}"
        "QDialogButtonBox {dialogbuttonbox-buttons-have-icons: 0;}"
        "QDialogButtonBox QWidget {icon-size: 16px;}",
        {&ColorAndStyleSheet::VL_BG_BASE_2DEPTH_COLOR, &ColorAndStyleSheet::VL_BORDER_BASE_NORMAL_COLOR},
    },
    // Menu bar and menus.
    {
        "QMenuBar {background: transparent; spacing: 0px; font: %1; color: %2;}"
        "QMenuBar::item {background: transparent;  padding-left: 20px; padding-right: 0px; padding-top: 0px;}"
        "QMenuBar::item:selected {background: transparent; color: %3;}"
        "QMenu {background: %4; font: %1; color: %2;}"
        "QMenu::item {padding: 2px 25px 2px 20px; height: 25px;}"
        "QMenu::item:selected {background:black; color: %3;}"
        "QMenu::item:disabled {background:%4 ; color: %6;}"
        "QMenu::separator {height: 2px; background-image: url(%5); background-repeat: repeat-x; border: none; "
        "margin-left: 10px; margin-right: 5px;}"
        "QMenu::indicator {width: 20px; height: 20px;}"
        // A checked entry with a picture has no room for a tick: its picture sits on a sunken
        // panel, in a hovered row on the highlight mixed halfway into the window colour.
        "QMenu::icon:checked {background: palette(button); border: 1px inset palette(dark); padding: 2px;}"
        "QMenu::icon:checked:selected {background: #5b3312;}",
        {&ColorAndStyleSheet::VL_FONT_MENU_NORMAL_SIZE, &ColorAndStyleSheet::VL_FONT_TITLE_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_FONT_MENU_SELECTED_COLOR, &ColorAndStyleSheet::VL_BG_POPUP_3DEPTH_COLOR,
         &ColorAndStyleSheet::VL_LINE_BASE_IMG_PATH, &ColorAndStyleSheet::VL_FONT_LIST_DISABLED_COLOR},
    },
    // Push buttons.
    {
        "QPushButton {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_none.png) 5; border-width: 5px; "
        "font: %1; color: %2;}"
        "QPushButton:hover {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_over.png) 5;}"
        "QPushButton:pressed {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_press.png) 5;}"
        "QFrame#frame_Outter QPushButton {border-image: url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_none.png) "
        "5;}"
        "QFrame#frame_Outter QPushButton:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_over.png) 5;}"
        "QFrame#frame_Outter QPushButton:pressed {border-image: "
        "url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn2_bg_press.png) 5;}",
        {&ColorAndStyleSheet::VL_FONT_BASE_STRENGTH_SIZE, &ColorAndStyleSheet::VL_FONT_BUTTON_NORMAL_COLOR},
    },
    // Tool buttons.
    {
        "QToolButton {border: 0px;}"
        "QToolButton[popupMode=\"0\"]::menu-indicator {image: url(null);}"
        "QToolButton[popupMode=\"2\"]::menu-indicator {image: url(null);}",
        {},
    },
    // Labels.
    {
        "QLabel {font: %1; color: %2;}"
        "QLabel:disabled {color: %4;}"
        "QFrame QLabel {background: transparent; color: %2; border: 0px;}"
        "QFrame#frame_Outter QLabel {background: transparent; color: %3; border: 0px;}",
        {&ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE, &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_FONT_DOCK_OVER_COLOR, &ColorAndStyleSheet::VL_FONT_LIST_READONLY_COLOR},
    },
    // Line edits.
    {
        "QLineEdit {background: %1; font: %2; color: %3; border: 1px solid;border-left-color: %5; border-top-color: "
        "%5; border-right-color: %6; border-bottom-color: %6;}"
        "QLineEdit[readOnly=\"true\"] {background: %4; border: none;  border-color: none; color: %7;}",
        {&ColorAndStyleSheet::VL_BG_INPUTBOX_NORMAL_COLOR, &ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR, &ColorAndStyleSheet::VL_BG_INPUTBOX_FABRICNAME_COLOR,
         &ColorAndStyleSheet::VL_BORDER_TOP_1DEPTH_COLOR, &ColorAndStyleSheet::VL_BORDER_BOTTOM_1DEPTH_COLOR,
         &ColorAndStyleSheet::VL_FONT_LIST_READONLY_COLOR},
    },
    // Combo boxes.
    {
        "QComboBox {background: %1; font: %2; color: %3; min-height: 17px; border: 1px solid;border-left-color: %4; "
        "border-top-color: %4; border-right-color: %5; border-bottom-color: %5;selection-background-color: %6;}"
        "QComboBox::down-arrow {image : url(:VeliraRuzivodi/Resources/Common/btn_dropbox_none.png);}"
        "QComboBox::down-arrow:hover {image : url(:VeliraRuzivodi/Resources/Common/btn_dropbox_over.png);}"
        "QComboBox::drop-down {subcontrol-origin: padding; subcontrol-position: top right;width: 15px; border-left : "
        "1px solid darkgray; padding-top: 1px;}",
        {&ColorAndStyleSheet::VL_BG_INPUTBOX_NORMAL_COLOR, &ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR, &ColorAndStyleSheet::VL_BORDER_TOP_1DEPTH_COLOR,
         &ColorAndStyleSheet::VL_BORDER_BOTTOM_1DEPTH_COLOR, &ColorAndStyleSheet::VL_HIGHLIGHT_GROUP_COLOR},
    },
    // Radio buttons.
    {
        "QRadioButton {spacing: 5px;}"
        "QRadioButton::indicator::unchecked {image: url(:VeliraRuzivodi/Resources/Common/btn_radio_off.png);}"
        "QRadioButton::indicator::checked {image: url(:VeliraRuzivodi/Resources/Common/btn_radio_on.png);}"
        "QRadioButton:disabled {color: %1;}"
        "QRadioButton::indicator::unchecked:disabled {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_radio_deact_off.png);}"
        "QRadioButton::indicator::checked:disabled {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_radio_deact_on.png);}",
        {&ColorAndStyleSheet::VL_FONT_LIST_READONLY_COLOR},
    },
    // Spin boxes.
    {
        "QSpinBox, QDoubleSpinBox {background: %1; font: %2; color: %3; border:1px solid;border-left-color: %4; "
        "border-top-color: %4; border-right-color: %5; border-bottom-color: %5; min-height: 20px;}"
        "QSpinBox:disabled, QDoubleSpinBox:disabled {background: %1; color: %6;}"
        "QSpinBox::up-button, QDoubleSpinBox::up-button {subcontrol-origin: border; subcontrol-position: top "
        "right;width: 11px; border-image: url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_bg_none.png) 1; "
        "border-width: 1px;}"
        "QSpinBox::up-button:pressed, QDoubleSpinBox::up-button:pressed {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_bg_on.png) 1;}"
        "QSpinBox::up-button:disabled, QDoubleSpinBox::up-button:disabled {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_bg_disable.png) 1;}"
        "QSpinBox::up-arrow, QDoubleSpinBox::up-arrow {width: 7px; height: 7px; image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_none.png);}"
        "QSpinBox::up-arrow:hover, QDoubleSpinBox::up-arrow:hover {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_over.png);}"
        "QSpinBox::up-arrow:disabled, QDoubleSpinBox::up-arrow:disabled {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_plus_none.png);}"
        "QSpinBox::down-button, QDoubleSpinBox::down-button {subcontrol-origin: border; subcontrol-position: bottom "
        "right;width: 11px; border-image: url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_bg_none.png) 1; "
        "border-width: 1px;}"
        "QSpinBox::down-button:pressed, QDoubleSpinBox::down-button:pressed {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_bg_on.png) 1;}"
        "QSpinBox::down-button:disabled, QDoubleSpinBox::down-button:disabled {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_bg_disable.png) 1;}"
        "QSpinBox::down-arrow, QDoubleSpinBox::down-arrow {width: 7px; height: 7px; image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_none.png);}"
        "QSpinBox::down-arrow:hover, QDoubleSpinBox::down-arrow:hover {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_over.png);}"
        "QSpinBox::down-arrow:disabled, QDoubleSpinBox::down-arrow:disabled {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_spin_minus_none.png);}",
        {&ColorAndStyleSheet::VL_BG_INPUTBOX_NORMAL_COLOR, &ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR, &ColorAndStyleSheet::VL_BORDER_TOP_1DEPTH_COLOR,
         &ColorAndStyleSheet::VL_BORDER_BOTTOM_1DEPTH_COLOR, &ColorAndStyleSheet::VL_FONT_LIST_READONLY_COLOR},
    },
    // Size grips.
    {
        "QSizeGrip {background: transparent;}",
        {},
    },
    // Scroll bars.
    {
        "QScrollBar:horizontal {border-image: url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_back.png) "
        "1; border: 1px transparent; height: 12px; margin: -3px 12px -3px 12px;}"
        "QScrollBar:vertical {border-image: url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_back.png) 1; "
        "border: 1px transparent; width: 12px; margin: 12px -3px 12px -3px;}"
        "QScrollBar::handle:horizontal {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_none.png) 2; border: 2px inset "
        "transparent;min-width: 10px; "
        "image:url(:VeliraRuzivodi/Resources/Common/scroll_img_handle_horizontal_none.png);}"
        "QScrollBar::handle:vertical {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_none.png) 2; border: 2px inset "
        "transparent;min-height: 10px; image:url(:VeliraRuzivodi/Resources/Common/scroll_img_handle_none.png);}"
        "QScrollBar::handle:horizontal:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_over.png) "
        "2;image:url(:VeliraRuzivodi/Resources/Common/scroll_img_handle_horizontal_over.png);}"
        "QScrollBar::handle:vertical:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_over.png) "
        "2;image:url(:VeliraRuzivodi/Resources/Common/scroll_img_handle_over.png);}"
        "QScrollBar::add-line:horizontal {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_none.png) 2; border: 2px inset "
        "transparent;width: 10px; height: 10px; subcontrol-position: right; subcontrol-origin: margin;}"
        "QScrollBar::add-line:vertical {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_none.png) 2; border: 2px inset transparent;width: "
        "10px; height: 10px; subcontrol-position: bottom; subcontrol-origin: margin;}"
        "QScrollBar::sub-line:horizontal {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_none.png) 2; border: 2px inset "
        "transparent;width: 10px; height: 10px; subcontrol-position: left; subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_none.png) 2; border: 2px inset transparent;width: "
        "10px; height: 10px; subcontrol-position: top; subcontrol-origin: margin;}"
        "QScrollBar::add-line:horizontal:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_over.png) 2;subcontrol-position: right; "
        "subcontrol-origin: margin;}"
        "QScrollBar::add-line:vertical:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_over.png) 2;subcontrol-position: bottom; "
        "subcontrol-origin: margin;}"
        "QScrollBar::sub-line:horizontal:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_horizontal_over.png) 2;subcontrol-position: left; "
        "subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/scroll_img_bg_vertical_over.png) 2;subcontrol-position: top; "
        "subcontrol-origin: margin;}"
        "QScrollBar::left-arrow:horizontal {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_left_none.png);}"
        "QScrollBar::left-arrow:horizontal:hover "
        "{image:url(:VeliraRuzivodi/Resources/Common/scroll_img_left_over.png);}"
        "QScrollBar::up-arrow:vertical {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_up_none.png);}"
        "QScrollBar::up-arrow:vertical:hover {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_up_over.png);}"
        "QScrollBar::right-arrow:horizontal {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_right_none.png);}"
        "QScrollBar::right-arrow:horizontal:hover "
        "{image:url(:VeliraRuzivodi/Resources/Common/scroll_img_right_over.png);}"
        "QScrollBar::down-arrow:vertical {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_down_none.png);}"
        "QScrollBar::down-arrow:vertical:hover {image:url(:VeliraRuzivodi/Resources/Common/scroll_img_down_over.png);}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}",
        {},
    },
    // Sliders.
    {
        "QSlider::groove:horizontal {height: 4px; background: transparent;}"
        "QSlider::handle:horizontal {margin: -5px 0; "
        "image:url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_point.png);}"
        "QSlider::add-page:horizontal {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_bar_bg.png) 1; border-width: 1px;}"
        "QSlider::sub-page:horizontal {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_bar.png) 1; border-width: 1px;}"
        "QSlider::groove:vertical {width: 4px; background: transparent;}"
        "QSlider::handle:vertical {margin: 0px -5px; "
        "image:url(:VeliraRuzivodi/Resources/Common/img_control_vertical_point.png);}"
        "QSlider::add-page:vertical {border-image: "
        "url(:VeliraRuzivodi/Resources/Common/img_control_vertical_bar_bg.png) 1; border-width: 1px;}"
        "QSlider::sub-page:vertical {border-image: url(:VeliraRuzivodi/Resources/Common/img_control_vertical_bar.png) "
        "1; border-width: 1px;}",
        {},
    },
    // Check boxes.
    {
        "QCheckBox::indicator:checked {image:url(:VeliraRuzivodi/Resources/Common/btn_checkbox_on.png);}"
        "QCheckBox::indicator:unchecked {image:url(:VeliraRuzivodi/Resources/Common/btn_checkbox_off.png);}"
        "QCheckBox::indicator:checked:disabled {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_checkbox_on_deactivate.png);}"
        "QCheckBox::indicator:disabled:unchecked {image: "
        "url(:VeliraRuzivodi/Resources/Common/btn_checkbox_off_deactivate.png);}"
        "QCheckBox:disabled {color : %1;}",
        {&ColorAndStyleSheet::VL_FONT_LIST_READONLY_COLOR},
    },
    // Tree views.
    {
        "QTreeView {background: %1; border: none; font: %2; color: %3;}"
        "QTreeView::branch {background-color: transparent;}"
        "QTreeView::branch:has-siblings:!adjoins-item {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_line.png); padding-right: 1px;}"
        "QTreeView::branch:has-siblings:adjoins-item {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_more.png); padding-left: 5px;}"
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_end.png); padding-left: 5px;}"
        "QTreeView::branch:closed:has-children:has-siblings {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_close2.png); padding-left: 0px;}"
        "QTreeView::branch:has-children:!has-siblings:closed {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_close.png);}"
        "QTreeView::branch:open:has-children:has-siblings {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_open.png); padding-left: 0px;}"
        "QTreeView::branch:open:has-children:!has-siblings {image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_img_tree_open.png);}"
        "QTreeView::item:hover, QTreeView::item:selected, QTreeView::branch:hover, QTreeView::branch:selected "
        "{background-color: %4; color: %5;}",
        {&ColorAndStyleSheet::VL_BG_BASE_1DEPTH_COLOR, &ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR, &ColorAndStyleSheet::VL_HIGHLIGHT_TREE_LIST_COLOR,
         &ColorAndStyleSheet::VL_FONT_LIST_SELECTED_COLOR},
    },
    // Open and save buttons of the settings pages.
    {
        "QPushButton#btnOpen, QPushButton#btnSave {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_txtbtn_bg_none.png) 2;border-width: 2px; font: %1; color: %2;}"
        "QPushButton#btnOpen:hover, QPushButton#btnSave:hover {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_txtbtn_bg_over.png) 2;}"
        "QPushButton#btnOpen:pressed, QPushButton#btnSave:pressed {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_txtbtn_bg_press.png) 2;}",
        {&ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE, &ColorAndStyleSheet::VL_FONT_SMALLBUTTON_NORMAL_COLOR},
    },
    // Small text buttons of list pages.
    {
        "QPushButton#addButton, QPushButton#delButton, QPushButton#openButton2, QPushButton#saveButton2, "
        "QPushButton#fitButton, QPushButton#copyButton, QPushButton#assignButton {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_none.png) 2; border-width: 2px; font: %1; color: %2;}"
        "QPushButton#addButton:hover, QPushButton#delButton:hover, QPushButton#openButton2:hover, "
        "QPushButton#saveButton2:hover, QPushButton#fitButton:hover, QPushButton#copyButton:hover, "
        "QPushButton#assignButton:hover {border-image: url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_over.png) "
        "2;}"
        "QPushButton#addButton:pressed, QPushButton#delButton:pressed, QPushButton#openButton2:pressed, "
        "QPushButton#saveButton2:pressed, QPushButton#fitButton:pressed, QPushButton#copyButton:pressed, "
        "QPushButton#assignButton:pressed {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_press.png) 2;}"
        "QPushButton#addButton:disabled {border-image: url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_deact.png) "
        "2; color: %3;}"
        "QPushButton#copyButton:disabled {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_deact.png) 2; color: %3;}"
        "QPushButton#assignButton:disabled {border-image: "
        "url(:VeliraRuzivodi/Resources/Property/obj_txtbtn_bg_deact.png) 2; color: %3;}",
        {&ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE, &ColorAndStyleSheet::VL_FONT_SMALLBUTTON_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_FONT_LIST_DISABLED_COLOR},
    },
    // Library browser buttons.
    {
        "QPushButton#FinderButtonRefresh, QPushButton#FinderButtonAdd, QPushButton#FinderButtonRename, "
        "QPushButton#FinderButtonDelete, QPushButton#FinderButtonReset, QPushButton#FinderButtonViewList, "
        "QPushButton#FinderButtonViewIcon {border: none; border-image: none; background-repeat: none; "
        "background-position: top left;}"
        "QPushButton#FinderButtonRefresh {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_refresh_none.png);}"
        "QPushButton#FinderButtonRefresh:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_refresh_over.png);}"
        "QPushButton#FinderButtonRefresh:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_refresh_on.png);}"
        "QPushButton#FinderButtonViewList {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewlist_none.png);}"
        "QPushButton#FinderButtonViewList:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewlist_over.png);}"
        "QPushButton#FinderButtonViewList:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewlist_on.png);}"
        "QPushButton#FinderButtonViewIcon {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewthumb_none.png);}"
        "QPushButton#FinderButtonViewIcon:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewthumb_over.png);}"
        "QPushButton#FinderButtonViewIcon:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Library/library_btn_viewthumb_on.png);}"
        "QPushButton#FinderButtonAdd {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_add_none.png);}"
        "QPushButton#FinderButtonAdd:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_add_over.png);}"
        "QPushButton#FinderButtonAdd:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_add_on.png);}"
        "QPushButton#FinderButtonRename {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_rename_none.png);}"
        "QPushButton#FinderButtonRename:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_rename_over.png);}"
        "QPushButton#FinderButtonRename:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_rename_on.png);}"
        "QPushButton#FinderButtonDelete {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_del_none.png);}"
        "QPushButton#FinderButtonDelete:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_del_over.png);}"
        "QPushButton#FinderButtonDelete:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_del_on.png);}"
        "QPushButton#FinderButtonReset {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_reset_none.png);}"
        "QPushButton#FinderButtonReset:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_reset_over.png);}"
        "QPushButton#FinderButtonReset:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_reset_on.png);}",
        {},
    },
    // Animation editor tool bars.
    {
        "QToolBar#m_pRightTool {border-image: url(:VeliraRuzivodi/Resources/Animation/ani_img_titlebar_bg.png) 2; "
        "border-width: 2px;}"
        "QToolBar#m_pLeftTool {border-image: url(:VeliraRuzivodi/Resources/Animation/ani_img_titlebar_bg.png) 2; "
        "border-width: 2px;}"
        "QToolBar#m_pRightTool::separator {image: url(:VeliraRuzivodi/Resources/Animation/ani_img_separate.png); "
        "margin-left: 20px; margin-right: 20px;}"
        "QToolBar#m_pRightTool QWidget {background: transparent;}"
        "QToolBar#m_pRightTool QToolButton {border-image: none; background-color: transparent; margin-top: 2px; "
        "margin-bottom: 2px;}"
        "QToolBar#m_pRightTool QToolButton[popupMode=\"2\"]::menu-indicator {image: url(null);}"
        "QToolBar#m_pRightTool QComboBox {background: %1; color: %2; min-width: 65px; padding: 1px 0px 0px 5px; "
        "margin-left: 10px; margin-right: 18px;}"
        "QToolBar#m_pRightTool QDoubleSpinBox {background: %1; color: %2; min-width: 60px; min-height: 18px;}"
        "QToolBar#m_pRightTool QLabel {color: %2; border: 0px;}"
        "QToolBar#m_pRightTool QLabel#zoomIn, QToolBar#m_pRightTool QLabel#zoomOut {margin-left: 10px; margin-right: "
        "10px;}"
        "QToolBar#m_pLeftTool QLabel {font: %3; color: %4; padding-top: 15px; padding-left: 22px;}",
        {&ColorAndStyleSheet::VL_BG_INPUTBOX_NORMAL_COLOR, &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR,
         &ColorAndStyleSheet::VL_FONT_TITLE_STRENGTH_SIZE, &ColorAndStyleSheet::VL_FONT_TITLE_NORMAL_COLOR},
    },
    // Title bar.
    {
        "QFrame#TitleBarFrame {border-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_img_bg.png) 5; "
        "border-width: 5px;}"
        "QFrame#TitleBarFrame QWidget {icon-size: 20px;}"
        "QFrame#TitleBarFrame QLabel {background-clip: margin; background-origin: content; margin: 0px 0px 0px 0px;}"
        "QFrame#TitleBarFrame QToolButton {background-clip: margin; background-origin: margin; margin-top: 7px; "
        "padding: 0px; border: none;}"
        "QFrame#TitleBarFrame QToolButton#MinButton {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_small_none.png);background-repeat: none; "
        "background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#MinButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_small_over.png);}"
        "QFrame#TitleBarFrame QToolButton#CloseButton {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_close_none.png);background-repeat: none; "
        "background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#CloseButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_close_over.png);}"
        "QFrame#TitleBarFrame QToolButton#NoticeButton {padding-left: 10px; padding-right: 10px; width: 17px; height: "
        "17px; background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_notice_none.png);background-repeat: none; "
        "background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#NoticeButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_notice_over.png);}"
        "QFrame#TitleBarFrame QToolButton#FeedBackButton {padding-right: 5px; width: 16px; height: 16px; "
        "background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_support_none.png);background-repeat: "
        "none; background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#FeedBackButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_support_over.png);}"
        "QFrame#TitleBarFrame QToolButton#MyPageButton {padding-left: -5px; padding-right: 10px; width: 15px; height: "
        "16px; background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_mypage_none.png);background-repeat: none; "
        "background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#MyPageButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_mypage_over.png);}"
        "QFrame#TitleBarFrame QToolButton#StoreButton {padding-left: 10px; padding-right: 10px; width: 20px; height: "
        "16px; background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_none.png);background-repeat: none; "
        "background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#StoreButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_over.png);}"
        "QFrame#TitleBarFrame QToolButton#StoreButton:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_press.png);}",
        {},
    },
    // Status bar view buttons.
    {
        "QToolButton#m_pAllViewButton {padding-left: 0px; padding-right: 0px; background-repeat: none; "
        "background-position: bottom;}"
        "QToolButton#m_pAllViewButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_view_normal_on.png);}"
        "QToolButton#m_p3DViewButton {padding-left: 0px; padding-right: 0px; background-repeat: none; "
        "background-position: bottom;}"
        "QToolButton#m_p3DViewButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_view_3D_on.png);}"
        "QToolButton#m_p2DViewButton {padding-left: 0px; padding-right: 0px; background-repeat: none; "
        "background-position: bottom;}"
        "QToolButton#m_p2DViewButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_view_2D_on.png);}",
        {},
    },
    // List views.
    {
        "QListView {background: transparent; border: none; font: %2; color: %3;}"
        "QListView::item {background: %1; color: %3;}"
        "QListView::item:hover {background: %1; color: %4;}"
        "QListView::item:selected {background: %1; color: %4;}",
        {&ColorAndStyleSheet::VL_BG_POPUP_3DEPTH_COLOR, &ColorAndStyleSheet::VL_FONT_BASE_NORMAL_SIZE,
         &ColorAndStyleSheet::VL_FONT_LIST_NORMAL_COLOR, &ColorAndStyleSheet::VL_FONT_LIST_SELECTED_COLOR},
    },
};

} // namespace

// Takes the rules and values as arguments and reads no shared state, so its result depends on them
// alone. Filling "QDialog {background-color: %1; border: 1px solid %2;}" with red and black first
// gives "QDialog {background-color: red; border: 1px solid %2;}" and then replaces %2 by black.
// With no values the text comes back unchanged, which is how blocks made only of pictures and
// fixed sizes pass through.
QString FillStyleSheetBlock(const QString& rules, const QStringList& values)
{
    // The lowest placeholder number first, every occurrence of it taking the same value.
    QString text = rules;
    // Each arg call searches the text as the previous call left it. A value must therefore not
    // contain a percent sign followed by a digit: filling "%1 %2" with "%2" and "x" gives "%2 %2"
    // after the first step and "x x" after the second. Qt reads up to two digits after the sign,
    // so %10 is the tenth value and not the first followed by a zero; the tab block relies on this
    // for its twenty values. For the same reason a literal digit cannot directly follow %1 in a
    // rule.
    for (const QString& value : values)
        text = text.arg(value);
    // Nothing here checks that values and placeholders agree in number. With too few values, the
    // highest placeholders stay in the text as they are and reach the style sheet parser. With too
    // many, Qt prints a warning for each surplus one and leaves the text alone. A gap in the
    // numbering shifts the values, because arg goes by the lowest number left and not by position:
    // "%1 %3" filled with a and b becomes "a b". When a placeholder is removed from a block,
    // renumber the others and remove its value as well.
    return text;
}

// Returns a snapshot: the theme's values are copied into the text, and the string does not follow
// the theme afterwards. No application object is needed here, as the function only joins strings
// and registers resources. Many selectors in the result depend on names set elsewhere, such as
// QPushButton#btnOpen, which matches a widget's object name. Renaming such a widget raises no
// error; it merely falls back to the general rule for its class.
QString BuildApplicationStyleSheet()
{
    // The text itself could be joined without the pictures; they are needed once Qt draws widgets
    // with the sheet. Registering them here means that whoever receives the text, including a
    // caller that sets it on a widget of its own, finds the paths in it resolvable. The call is
    // repeated at every build, which does no harm, because Qt keeps a collection that is already
    // registered only once.
    InitStyleSheetResources();
    // A reference, so the values are read as they are at this call. The item style in
    // FinderViewFileProvider::UpdateStyle reads the same global object on its own, so after a
    // theme change both have to be renewed: this sheet by applying it again, and each item by its
    // next style update.
    const ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    QString sheet;
    // The table's order is part of the result: when two rules are equally specific, the later one
    // wins. Within the menu block, for example, the rule for disabled entries follows the one for
    // selected entries, so a disabled entry under the mouse keeps its disabled colours; swapping
    // them would highlight it. A more specific selector wins wherever it stands, so
    // QPushButton#addButton overrides the plain QPushButton rules by its object name and not by
    // its place. Keep this in mind when moving a block or adding a general rule near the end.
    for (const Block& block : kBlocks) {
        // Must start empty for each block, because every block numbers its placeholders from %1
        // again. If the list were kept across blocks, the group box block would fill its %1 with
        // VL_BG_BASE_1DEPTH_COLOR, left over from the main window block, instead of its own
        // VL_BG_POPUP_3DEPTH_COLOR, and every later block would be shifted in the same way.
        QStringList values;
        // Keeps the order of the block's list, which is what ties a field to its number. The
        // number counts, not where the placeholder first appears: in the list view block the first
        // rule uses %2 and %3, yet VL_BG_POPUP_3DEPTH_COLOR, first in the list, fills the %1 of
        // the item rules further on. A field used several times in a block needs a single entry,
        // since one value replaces every occurrence of its number.
        for (QString ColorAndStyleSheet::*key : block.values)
            values << theme.*key;
        // Each block is filled before it is appended. Joining the raw blocks first would mix their
        // placeholders, as the %1 of every block would take the same value. No separator is added,
        // which works because each block ends with a closing brace. The conversion reads every
        // byte as one Latin-1 character; the rules are plain ASCII and pass unchanged, but a
        // character outside Latin-1 written into a rule would come out wrong. Theme values are
        // already QString and are not affected by it.
        sheet += FillStyleSheetBlock(QString::fromLatin1(block.rules), values);
    }
    // Some rules test a property, such as QLineEdit[readOnly="true"] or
    // QToolButton[popupMode="0"]. Qt evaluates these when it styles the widget, so a widget whose
    // property changes later may need to be styled again before the matching rule shows. The
    // popupMode values are the numbers of Qt's enum: the rules blank the menu indicator for 0, the
    // delayed popup, and 2, the instant popup, while 1, the button with a separate menu arrow,
    // keeps its indicator.
    return sheet;
}

// Can be called again, for instance after the theme has changed: setting the sheet replaces the
// application's previous one instead of adding to it, so rules do not pile up. Any other sheet set
// on the application before is lost for the same reason. Qt then restyles the existing widgets,
// which takes noticeable time in a large window, so one call after all theme values are set is
// better than one per value.
void ApplyApplicationStyleSheet()
{
    // The cast gives null both when no application object exists yet and when it is one without
    // widgets, such as a plain QCoreApplication; nothing is built or registered then, and the
    // caller gets no sign of it. A call made too early thus has no effect and must be repeated
    // once the QApplication exists. Sheets set directly on a widget take precedence over this one,
    // which is how the frame of a library browser item keeps its own font and selection colours
    // despite the general QLabel rules here.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        application->setStyleSheet(BuildApplicationStyleSheet());
}
