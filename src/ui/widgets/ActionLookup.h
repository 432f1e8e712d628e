#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QObject;

namespace Velira {

// The enabled actions that are direct children of the object (the main window's menu commands), in
// child order.
QList<QAction*> CollectEnabledChildActions(const QObject* owner);

// Gives every enabled action child of the window with that object name the key sequence of the
// text as its shortcut; an empty text removes it.
void ApplyShortcut(const QObject* window, const QString& objectName, const QString& keyText);

} // namespace Velira
