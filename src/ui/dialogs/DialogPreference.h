#pragma once

#include "engine/render/AVPreset.h"
#include "ui/dialogs/Ui_DialogPreference.h"
#include "ui/widgets/VLDialog.h"

#include <QtCore/QList>

class QButtonGroup;
class QMenu;
class QMenuBar;
class QPushButton;
class QSettings;
class QTreeWidgetItem;

namespace Velira {

class TitleBar;

// The "User Settings" dialog of the main window's Preferences command: a list of pages on the left
// (Shortcuts, Graphic Options, View Controls, Default Files, Others) and the page on the right.
// There is no apply step: each control writes its setting the moment it changes and hands it to the
// running program where it can take it; CLOSE and the title bar's close button undo nothing.
//
// Shortcuts: the main window's menus as a tree whose command rows show their shortcut; a key
// pressed on a command row becomes its shortcut (a clash with another command is asked about), and
// each change is stored in the "preference" store under the command's menu path and given to the
// live menu action at once. Graphic Options: shadows, shader drawing and normal maps take effect at
// once; vertex buffers and the anti-aliasing count at the next start. GUI thread; modal.
class DialogPreference : public VLDialog, public Ui::DialogPreference
{
    Q_OBJECT
public:
    // mainWindow: the window whose menu bar ("myMenuBar") and menu actions the dialog edits; also
    // the dialog's parent. The dialog is not shown by the constructor.
    explicit DialogPreference(QWidget* mainWindow);
    ~DialogPreference() override;

    // The key capture of the shortcut tree; every other object's events pass untouched.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- Shortcuts ------------------------------------------------------------------------------------
    void AddMenuToShortcutTree(QMenu* menu);
    void AddMenuItemsToShortcutTree(QMenu* menu, QTreeWidgetItem* row);
    // The command rows below a row, depth-first.
    static void CollectShortcutRows(QTreeWidgetItem* row, QList<QTreeWidgetItem*>& rows);
    // Shows the stored key of each command of the menu (and its sub-menus) in its rows; a command the
    // store has no key for gets its current shortcut stored.
    void LoadShortcuts(QMenu* menu, QSettings& store, const QList<QTreeWidgetItem*>& rows);
    // Whether the key may go to the selected row: a clash with another command row is asked about,
    // and YES takes the key from that row.
    bool ResolveShortcutConflict(const QString& keyText);
    static void StoreShortcut(QTreeWidgetItem* row, const QString& actionName, QSettings& store,
                              const QString& keyText);
    // Every command row of the tree, in tree order.
    QList<QTreeWidgetItem*> ShortcutRows() const;

    // ---- Graphic options -----------------------------------------------------------------------------
    // Store to the page's boxes and the program's options, before the page's handlers are connected.
    void LoadGraphicOptions();
    // Switches off, and disables the box of, every feature the graphics device lacks.
    void ApplyGraphicsCapabilities();
    // The property page of the selection and both views are rebuilt for changed options.
    void RefreshViewsAfterGraphicChange();

    QWidget* mainWindow = nullptr;
    TitleBar* titleBar = nullptr;
    // Off 0, X2 1, X4 2, X8 3, X16 4, X32 5.
    QButtonGroup* antiAliasingGroup = nullptr;
    // The dialog's own copy of the view-control bindings, read from the store at construction.
    AVPreset userPreset;
    // The Reset and Delete buttons of the command row clicked last, and that row.
    QPushButton* rowResetButton = nullptr;
    QPushButton* rowDeleteButton = nullptr;
    QTreeWidgetItem* currentShortcutRow = nullptr;

private slots:
    void OnValueChanged(QTreeWidgetItem* row, int column);
    void OnRegistryAntiAliasing(int id);
    void OnRegistryViewShadow(int state);
    void OnRegistryUseShader(int state);
    void OnRegistryUseVBOs(int state);
    void OnRegistryUseNormalBump(int state);
    void OnUseShader();
    void OnResetShortcutItem();
    void OnDeleteShortcutItem();
    void OnButtonStateChanged(QTreeWidgetItem* row, int column);

private:
    // The enabled, named menus of the main window's menu bar, in child order.
    QList<QMenu*> MenuBarMenus() const;
    QMenuBar* MainMenuBar() const;
};

} // namespace Velira
