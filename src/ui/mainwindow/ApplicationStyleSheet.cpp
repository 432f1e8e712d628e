#include "ui/mainwindow/ApplicationStyleSheet.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtWidgets/QApplication>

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
             theme.VL_BG_BASE_4DEPTH_COLOR, theme.VL_FONT_MENU_SELECTED_COLOR, theme.VL_FONT_LIST_DISABLED_COLOR);
}

void ApplyApplicationStyleSheet()
{
    qApp->setStyleSheet(BuildApplicationStyleSheet());
}
