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

namespace {

// The action is first put in the opposite state without a trigger, so that the trigger that
// follows lands on the wanted state and reaches the triggered handlers.
void TriggerInto(QAction* action, bool checked)
{
    if (action->isChecked() == checked)
        action->setChecked(!checked);
    action->trigger();
}

} // namespace

void SetCheckStateByName(const QObject* window, const QString& objectName, int state)
{
    if (state != Qt::Checked && state != Qt::Unchecked)
        return;
    for (QAction* action : CollectEnabledChildActions(window))
        if (action->objectName() == objectName)
            TriggerInto(action, state == Qt::Checked);
}

void SetCheckStateInList(const QList<QAction*>& actions, const QString& objectName, int state)
{
    if (state != Qt::Checked)
        return;
    for (QAction* action : actions)
        if (action != nullptr && action->objectName() == objectName)
            TriggerInto(action, true);
}

} // namespace Velira
