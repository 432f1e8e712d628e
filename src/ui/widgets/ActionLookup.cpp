#include "ui/widgets/ActionLookup.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>

namespace Velira {

QList<QAction*> CollectEnabledChildActions(const QObject* owner)
{
    QList<QAction*> actions;
    if (owner == nullptr)
        return actions;
    for (QObject* child : owner->children())
        if (auto* action = qobject_cast<QAction*>(child); action != nullptr && action->isEnabled())
            actions.append(action);
    return actions;
}

void ApplyShortcut(const QObject* window, const QString& objectName, const QString& keyText)
{
    for (QAction* action : CollectEnabledChildActions(window))
        if (action->objectName() == objectName)
            action->setShortcut(QKeySequence(keyText, QKeySequence::PortableText));
}

} // namespace Velira
