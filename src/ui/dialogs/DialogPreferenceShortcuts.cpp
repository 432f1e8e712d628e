// The Shortcuts page of the preferences dialog: the main window's menus as a tree, a key pressed on
// a command row as its new shortcut, clashes settled by asking, and each change stored under the
// command's menu path in the "preference" store and given to the live action at once.
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "ui/widgets/ActionLookup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace Velira {

namespace detail_preference_shortcuts {

constexpr int kRowType = QTreeWidgetItem::UserType;
// ResetShortcutsPage spells this group out in its own literal. The two must stay identical, or
// resetting one row and resetting the page would read different defaults.
constexpr const char* kDefaultShortcutGroup = "defalut_ShortcutKey";

// The object name kept in column 0 identifies a row. The visible text is only a title and plays no
// part in lookups or stored keys.
QString NameOf(const QTreeWidgetItem* row)
{
    return row->data(0, Qt::UserRole).toString();
}

// The portable form does not depend on platform or language, so stored texts can be read back
// anywhere and clashes can be found by comparing strings.
QString Portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

QSettings PreferenceStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

// A command row: no children, below the top level.
bool IsCommandRow(const QTreeWidgetItem* row)
{
    return row != nullptr && row->childCount() == 0 && row->parent() != nullptr;
}

// The button has no parent yet; the caller must pass it to setItemWidget, which makes the tree its
// owner.
QPushButton* RowButton(const char* picture)
{
    auto* button = new QPushButton();
    button->setFixedSize(60, 19);
    button->setIcon(QIcon(QString::fromLatin1(picture)));
    return button;
}

} // namespace detail_preference_shortcuts

using namespace detail_preference_shortcuts;

void DialogPreference::AddMenuToShortcutTree(QMenu* menu)
{
    if (menu->title().isEmpty())
        return;
    auto* row = new QTreeWidgetItem(Shortcut, kRowType);
    row->setText(0, menu->title());
    row->setData(0, Qt::UserRole, menu->objectName());
    AddMenuItemsToShortcutTree(menu, row);
}

void DialogPreference::AddMenuItemsToShortcutTree(QMenu* menu, QTreeWidgetItem* row)
{
    // At every level the commands come before the sub-menus.
    for (QAction* action : menu->actions()) {
        // The name is the key for storing and lookup, so an entry without one, such as a plain
        // separator, gets no row.
        if (action->objectName().isEmpty())
            continue;
        auto* command = new QTreeWidgetItem(row, kRowType);
        command->setText(0, action->text());
        command->setData(0, Qt::UserRole, action->objectName());
    }
    // Sub-menus are found as child objects, so a menu shown here but owned by another object is
    // not listed.
    for (QObject* child : menu->children()) {
        auto* subMenu = qobject_cast<QMenu*>(child);
        if (subMenu == nullptr || subMenu->objectName().isEmpty())
            continue;
        auto* subRow = new QTreeWidgetItem(row, kRowType);
        subRow->setText(0, subMenu->title());
        subRow->setData(0, Qt::UserRole, subMenu->objectName());
        AddMenuItemsToShortcutTree(subMenu, subRow);
    }
}

// Walks depth first and keeps only rows without children, so sub-menu rows are entered and not
// collected themselves.
void DialogPreference::CollectShortcutRows(QTreeWidgetItem* row, QList<QTreeWidgetItem*>& rows)
{
    for (int index = 0; index < row->childCount(); ++index) {
        QTreeWidgetItem* child = row->child(index);
        if (child->childCount() == 0)
            rows.append(child);
        else
            CollectShortcutRows(child, rows);
    }
}

QList<QTreeWidgetItem*> DialogPreference::ShortcutRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < Shortcut->topLevelItemCount(); ++index)
        CollectShortcutRows(Shortcut->topLevelItem(index), rows);
    return rows;
}

// Reads the layout StoreShortcut writes: for menu M with sub-menu N, the key of command A is at
// M/N/shortcuts/A. The recursion runs while this menu's group is open, which builds the path.
void DialogPreference::LoadShortcuts(QMenu* menu, QSettings& store, const QList<QTreeWidgetItem*>& rows)
{
    // A menu without a name has no group of its own: its commands cannot be stored apart.
    if (menu->objectName().isEmpty())
        return;
    store.beginGroup(menu->objectName());
    for (QObject* child : menu->children())
        if (auto* subMenu = qobject_cast<QMenu*>(child);
            subMenu != nullptr && subMenu->isEnabled() && !subMenu->objectName().isEmpty())
            LoadShortcuts(subMenu, store, rows);
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue;
        for (QTreeWidgetItem* row : rows) {
            if (NameOf(row) != name)
                continue;
            store.beginGroup(QStringLiteral("shortcuts"));
            // Tests for presence, not for text: an empty stored value means the user removed the
            // shortcut and must stay. Only a command never stored takes the action's current key,
            // which is then saved.
            if (store.contains(name)) {
                row->setText(1, store.value(name).toString());
            } else {
                const QString current = Portable(action->shortcut());
                store.setValue(name, current);
                row->setText(1, current);
            }
            // Closed inside the loop, because the next matching row opens the group again; left
            // open, it would nest.
            store.endGroup();
        }
    }
    store.endGroup();
}

bool DialogPreference::eventFilter(QObject* watched, QEvent* event)
{
    // Neither the base's spin-box selection nor its unattended accept: this dialog has neither.
    if (watched != Shortcut)
        return QObject::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    QTreeWidgetItem* row = Shortcut->currentItem();
    // Keys on a menu row, or with no row current, are swallowed, so they do not reach the tree's
    // own keyboard handling.
    if (!IsCommandRow(row))
        return true;
    const int key = press->key();
    // A modifier pressed alone is not a shortcut yet. The text is built when the real key follows:
    // holding Ctrl and Shift and pressing K gives "Ctrl+Shift+K".
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr) {
        press->ignore();
        return true;
    }
    const QString text = Portable(QKeySequence(press->keyCombination()));
    // Setting the text is enough; OnValueChanged then stores and applies it. A refused replacement
    // leaves the row as it was.
    if (ResolveShortcutConflict(text))
        row->setText(1, text);
    return true;
}

// Returns true when the key may be assigned. The selected row is passed over, so pressing a
// command's own key again is no clash. An empty key is accepted at once, since many rows may have
// none.
bool DialogPreference::ResolveShortcutConflict(const QString& keyText)
{
    if (keyText.isEmpty())
        return true;
    QTreeWidgetItem* clash = nullptr;
    for (QTreeWidgetItem* row : ShortcutRows()) {
        if (row->text(1) == keyText && !row->isSelected()) {
            clash = row;
            break;
        }
    }
    if (clash == nullptr)
        return true;
    const int answer =
        ShowMessageBox(QCoreApplication::translate("DialogPreference",
                                                   "This Shortcut already exists. Replace the existing Shortcut Key?"),
                       MessageBoxType::YesNo);
    if (answer != MessageBoxResult::Yes)
        return false;
    // The old owner is emptied before the caller sets the new row, so its empty key is stored and
    // applied first.
    clash->setText(1, QString());
    return true;
}

void DialogPreference::StoreShortcut(QTreeWidgetItem* row, const QString& actionName, QSettings& store,
                                     const QString& keyText)
{
    // Collects the parents from the top menu down, because groups must be opened in that order to
    // match LoadShortcuts.
    QList<QTreeWidgetItem*> path;
    for (QTreeWidgetItem* menu = row->parent(); menu != nullptr; menu = menu->parent())
        path.prepend(menu);
    for (QTreeWidgetItem* menu : path)
        store.beginGroup(NameOf(menu));
    store.beginGroup(QStringLiteral("shortcuts"));
    store.setValue(actionName, keyText);
    store.endGroup();
    // One endGroup for each menu opened, so the caller gets the store back at the level it had.
    for (int level = 0; level < path.size(); ++level)
        store.endGroup();
}

// Every change to the shortcut column ends here, whether from a key press, a button or a page
// reset.
void DialogPreference::OnValueChanged(QTreeWidgetItem* row, int column)
{
    if (column != 1 || row == nullptr)
        return;
    const QString text = row->text(1);
    // The whole text must match: "Return" is refused, while "Ctrl+Return" goes on to be stored.
    if (text.compare(QLatin1String("Return"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("Enter"), Qt::CaseInsensitive) == 0) {
        // Clearing the row is itself a change: the command loses its key and the empty key is stored.
        row->setText(1, QString());
        ShowMessage(QCoreApplication::translate("DialogPreference", "This key cannot be registered as a shortcut."));
        return;
    }
    QSettings store = PreferenceStore();
    StoreShortcut(row, NameOf(row), store, text);
    ApplyShortcut(mainWindow, NameOf(row), text);
}

void DialogPreference::OnButtonStateChanged(QTreeWidgetItem* row, int /*column*/)
{
    // A click on the same row keeps its buttons, and one on a menu row leaves them where they are.
    if (!IsCommandRow(row) || row == currentShortcutRow)
        return;
    if (currentShortcutRow != nullptr) {
        // Only one row carries buttons at a time, so the old pair goes before currentShortcutRow
        // moves on.
        Shortcut->removeItemWidget(currentShortcutRow, 2);
        Shortcut->removeItemWidget(currentShortcutRow, 3);
    }
    currentShortcutRow = row;
    rowDeleteButton = RowButton(":/VeliraRuzivodi/Resources/Property/property_btn_del_none.png");
    rowDeleteButton->setText(QCoreApplication::translate("DialogPreference", "Delete"));
    Shortcut->setItemWidget(row, 3, rowDeleteButton);
    connect(rowDeleteButton, &QPushButton::clicked, this, &DialogPreference::OnDeleteShortcutItem);
    rowResetButton = RowButton(":/VeliraRuzivodi/Resources/Property/property_btn_refresh_none.png");
    rowResetButton->setText(QCoreApplication::translate("DialogPreference", "Reset"));
    Shortcut->setItemWidget(row, 2, rowResetButton);
    connect(rowResetButton, &QPushButton::clicked, this, &DialogPreference::OnResetShortcutItem);
}

void DialogPreference::OnDeleteShortcutItem()
{
    if (currentShortcutRow != nullptr)
        currentShortcutRow->setText(1, QString());
}

void DialogPreference::OnResetShortcutItem()
{
    if (currentShortcutRow == nullptr)
        return;
    const QString name = NameOf(currentShortcutRow);
    bool actionExists = false;
    for (QAction* action : CollectEnabledChildActions(mainWindow))
        actionExists = actionExists || action->objectName() == name;
    QSettings store = PreferenceStore();
    store.beginGroup(QLatin1String(kDefaultShortcutGroup));
    const bool hasDefault = store.contains(name);
    const QString builtIn = store.value(name).toString();
    store.endGroup();
    // With no live action or no stored default there is nothing to return to, so the row is
    // emptied.
    if (!actionExists || !hasDefault) {
        currentShortcutRow->setText(1, QString());
        return;
    }
    // A default may have been given to another command since, so it passes the same clash question
    // as a typed key.
    if (ResolveShortcutConflict(builtIn))
        currentShortcutRow->setText(1, builtIn);
}

} // namespace Velira
