// The main window's side of the "preference" store's shortcuts: the built-in shortcuts kept for the
// preferences' Reset, the stored shortcuts and gizmo check states applied to the menus, the
// Preferences command, and the gizmo type that decides whether Q, W and E are shortcuts.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/widgets/ActionLookup.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>

namespace {

QSettings PreferenceStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

QString Portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// The three actions whose checked state is stored beside their shortcuts.
bool IsGizmoCoordinateAction(const QAction* action)
{
    const QString name = action->objectName();
    return name == QLatin1String("action_World_Coordinate_Gizmo") ||
           name == QLatin1String("action_Screen_Coordinate_Gizmo") ||
           name == QLatin1String("action_Local_Coordinate_Gizmo");
}

bool FindShortcutInGroup(QSettings& store, const QString& keyText)
{
    bool found = false;
    for (const QString& group : store.childGroups()) {
        if (group == QLatin1String("check"))
            continue;
        store.beginGroup(group);
        if (group == QLatin1String("shortcuts")) {
            for (const QString& key : store.childKeys())
                found = found || store.value(key).toString() == keyText;
        } else {
            found = FindShortcutInGroup(store, keyText) || found;
        }
        store.endGroup();
    }
    return found;
}

} // namespace

void VeliraRuzivodi::StoreBuiltInShortcuts()
{
    // Before the user's shortcuts are applied the actions hold the form's: those are the defaults.
    QSettings store = PreferenceStore();
    store.beginGroup(QStringLiteral("defalut_ShortcutKey"));
    for (QAction* action : Velira::CollectEnabledChildActions(this)) {
        if (action->objectName().isEmpty())
            continue;
        if (!action->shortcut().isEmpty())
            store.setValue(action->objectName(), Portable(action->shortcut()));
        else
            store.remove(action->objectName());
    }
    store.endGroup();
}

bool VeliraRuzivodi::IsShortcutInUse(const QString& keyText)
{
    QSettings store = PreferenceStore();
    bool found = false;
    for (const QString& group : store.childGroups()) {
        if (group.isEmpty() || group == QLatin1String("defalut_ShortcutKey"))
            continue;
        store.beginGroup(group);
        found = FindShortcutInGroup(store, keyText) || found;
        store.endGroup();
    }
    return found;
}

void VeliraRuzivodi::ApplyPreferences(bool full)
{
    // The full run, at the 3D view's first tick, first brings the menus' states up to date.
    if (full)
        OnUpdateMenu();
    if (ui.myMenuBar != nullptr) {
        QSettings store = PreferenceStore();
        for (QObject* child : ui.myMenuBar->children())
            if (auto* menu = qobject_cast<QMenu*>(child);
                menu != nullptr && !menu->objectName().isEmpty() && menu->isEnabled())
                ApplyMenuPreferences(menu, store);
    }
    // Once the shortcuts are settled the tool tips name them (once only, or they would pile up).
    if (full)
        AppendShortcutsToToolTips();
}

void VeliraRuzivodi::ApplyMenuPreferences(QMenu* menu, QSettings& store)
{
    store.beginGroup(menu->objectName());
    for (QObject* child : menu->children())
        if (auto* subMenu = qobject_cast<QMenu*>(child);
            subMenu != nullptr && !subMenu->objectName().isEmpty() && subMenu->isEnabled())
            ApplyMenuPreferences(subMenu, store);

    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue;
        store.beginGroup(QStringLiteral("shortcuts"));
        if (!store.contains(name)) {
            store.setValue(name, Portable(action->shortcut()));
        } else {
            const QString stored = store.value(name).toString();
            if (!stored.isEmpty())
                action->setShortcut(QKeySequence(stored, QKeySequence::PortableText));
            // A shortcut the user emptied comes back while no other command has taken its key.
            const QString own = Portable(action->shortcut());
            if (stored.isEmpty() && !own.isEmpty() && !IsShortcutInUse(own))
                store.setValue(name, own);
            else
                action->setShortcut(QKeySequence(stored, QKeySequence::PortableText));
        }
        store.endGroup();
        if (IsGizmoCoordinateAction(action)) {
            store.beginGroup(QStringLiteral("check"));
            if (!store.contains(name) && action->isEnabled() && action->isCheckable()) {
                if (action->isChecked() && action->actionGroup() != nullptr) {
                    for (QAction* member : action->actionGroup()->actions())
                        store.setValue(member->objectName(), member == action ? 2 : 0);
                } else {
                    store.setValue(name, action->isChecked() ? 2 : 0);
                }
            }
            store.endGroup();
        }
    }
    for (QAction* action : actions) {
        if (!IsGizmoCoordinateAction(action) || !action->isCheckable())
            continue;
        store.beginGroup(QStringLiteral("check"));
        if (store.contains(action->objectName()) && action->isEnabled()) {
            const int state = store.value(action->objectName()).toInt();
            if ((state == 2 && !action->isChecked()) || (state == 0 && action->isChecked()))
                action->trigger();
        }
        store.endGroup();
    }
    store.endGroup();
}

void VeliraRuzivodi::ApplyGizmoType(std::uint32_t gizmoType)
{
    Velira::View3DBase* view = GetView3D();
    if (gizmoType != 1) {
        ApplyPreferences(false);
        if (view != nullptr)
            view->SetGizmoMode(0);
        return;
    }
    // The divided gizmo takes Q, W and E for select, move and turn.
    for (QAction* action : Velira::CollectEnabledChildActions(this)) {
        const QString keys = Portable(action->shortcut());
        if (keys == QLatin1String("Q") || keys == QLatin1String("W") || keys == QLatin1String("E"))
            action->setShortcut(QKeySequence());
    }
    if (view != nullptr)
        view->SetGizmoMode(1);
}

void VeliraRuzivodi::OnPreferenece()
{
    Velira::View3DBase* view = GetView3D();
    if (view != nullptr)
        view->SetTimerRunning(false);
    {
        Velira::DialogPreference dialog(this);
        dialog.exec();
    }
    ApplyGizmoType(Velira::Library::GetState().gizmoType);
    if (view != nullptr)
        view->SetTimerRunning(true);
}
