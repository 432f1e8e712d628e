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

// A check-box cell's state (Qt::CheckState as an int) given to the enabled action children of the
// window with that object name: 2 leaves each checked, 0 unchecked, each by one trigger() so that
// its triggered handlers run once; any other value does nothing. SetCheckStateInList does what 2 does
// to the named members of the list (an exclusive group's), and nothing for other values.
void SetCheckStateByName(const QObject* window, const QString& objectName, int state);
void SetCheckStateInList(const QList<QAction*>& actions, const QString& objectName, int state);

} // namespace Velira
