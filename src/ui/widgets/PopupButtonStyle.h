#pragma once

#include <QtCore/QString>

namespace Velira {

// The style sheet of the text buttons of the program's popups. The buttons draw on the program's
// button pictures; where those are not installed, a themed frame and background stand in, so that
// the buttons still look like buttons.
QString PopupButtonStyleSheet(const QString& sheet);

// The resource path of a popup picture (":VeliraRuzivodi/Resources/Popup/<name>").
QString PopupPicture(const char* name);

} // namespace Velira
