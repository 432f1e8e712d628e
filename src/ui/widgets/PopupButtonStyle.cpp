#include "ui/widgets/PopupButtonStyle.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QFile>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitPopupPictures()
{
    Q_INIT_RESOURCE(popup);
}

namespace Velira {

QString PopupPicture(const char* name)
{
    InitPopupPictures();
    return QStringLiteral(":VeliraRuzivodi/Resources/Popup/") + QLatin1String(name);
}

QString PopupButtonStyleSheet(const QString& sheet)
{
    if (QFile::exists(PopupPicture("pop_txtbtn1_bg_none.png")))
        return sheet;
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    return sheet + QStringLiteral("QPushButton {border-image: none; background-image: none; border: 1px solid %1; "
                                  "border-radius: 2px; background-color: %2; padding: 0px 8px;}"
                                  "QPushButton:hover {background-color: %3; color: %4;}"
                                  "QPushButton:pressed {background-color: %5;}"
                                  "QPushButton:disabled {color: %6;}")
                       .arg(theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_BG_BASE_3DEPTH_COLOR,
                            theme.VL_BG_BASE_4DEPTH_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR,
                            theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_FONT_LIST_DISABLED_COLOR);
}

} // namespace Velira
