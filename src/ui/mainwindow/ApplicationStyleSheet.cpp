#include "ui/mainwindow/ApplicationStyleSheet.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtWidgets/QApplication>

namespace {

// The title bar's ground and the pictures of its buttons, by object name.
QString TitleBarStyleSheet()
{
    return QStringLiteral(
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
        "QFrame#TitleBarFrame QToolButton#NoticeButton {padding-left: 10px; padding-right: 10px; width: 17px; "
        "height: 17px; background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_notice_none.png);"
        "background-repeat: none; background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#NoticeButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_notice_over.png);}"
        "QFrame#TitleBarFrame QToolButton#FeedBackButton {padding-right: 5px; width: 16px; height: 16px; "
        "background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_support_none.png);"
        "background-repeat: none; background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#FeedBackButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_support_over.png);}"
        "QFrame#TitleBarFrame QToolButton#MyPageButton {padding-left: -5px; padding-right: 10px; width: 15px; "
        "height: 16px; background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_mypage_none.png);"
        "background-repeat: none; background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#MyPageButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_mypage_over.png);}"
        "QFrame#TitleBarFrame QToolButton#StoreButton {padding-left: 10px; padding-right: 10px; width: 20px; "
        "height: 16px; background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_none.png);"
        "background-repeat: none; background-position: bottom;}"
        "QFrame#TitleBarFrame QToolButton#StoreButton:hover {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_over.png);}"
        "QFrame#TitleBarFrame QToolButton#StoreButton:pressed {background-image: "
        "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_store_press.png);}");
}

} // namespace

QString BuildApplicationStyleSheet()
{
    const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    return QStringLiteral("QMainWindow, QDialog {background-color: %1;}"
                          "QMainWindow::separator {background-color: %2; width: 2px; height: 2px;}"
                          "QLabel, QCheckBox, QRadioButton {color: %3;}"
                          "QToolTip {color: %4; background-color: %5; border: 1px solid %2;}"
                          "QMenuBar {background-color: %1; color: %3; font: %6;}"
                          "QMenuBar::item:selected, QMenu::item:selected {background-color: %7; color: %8;}"
                          "QMenu {background-color: %5; color: %3; border: 1px solid %2; font: %6;}"
                          "QMenu::item:disabled {color: %9;}")
               .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR,
                    theme.VL_FONT_LIST_SELECTED_COLOR, theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_MENU_NORMAL_SIZE,
                    theme.VL_BG_BASE_4DEPTH_COLOR, theme.VL_FONT_MENU_SELECTED_COLOR,
                    theme.VL_FONT_LIST_DISABLED_COLOR) +
           TitleBarStyleSheet();
}

void ApplyApplicationStyleSheet()
{
    qApp->setStyleSheet(BuildApplicationStyleSheet());
}
