#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The application style sheet: 24 blocks of rules for the standard widget classes and the program's
// named widgets (windows, dialogs, menus, tabs, buttons, input boxes, scroll bars, sliders, check and
// radio indicators, trees and lists, the title bar, the status bar, the library browser and the
// animation editor), each block's placeholders filled from the theme values.
QString BuildApplicationStyleSheet();
// Builds it and sets it on the application, once at start-up, after the theme was read.
void ApplyApplicationStyleSheet();
// Fills a block's placeholders %1, %2, ... with values in turn.
QString FillStyleSheetBlock(const QString& rules, const QStringList& values);
