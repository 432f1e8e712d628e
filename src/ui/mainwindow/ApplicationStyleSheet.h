#pragma once

#include <QtCore/QString>

// The application style sheet made from the theme values: the base colours and fonts of windows,
// menus, tool tips and text, which single widgets refine with style sheets of their own.
QString BuildApplicationStyleSheet();
// Builds it and sets it on the application, once at start-up.
void ApplyApplicationStyleSheet();
