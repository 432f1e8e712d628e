#pragma once

#include "engine/render/AVPreset.h"
#include "ui/dialogs/Ui_DialogPreference.h"
#include "ui/widgets/VLDialog.h"

#include <QtCore/QList>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSettings;
class QTreeWidgetItem;

namespace Velira {

class Camera;
class MainFrameBase;
class PreferenceHost;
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
// once; vertex buffers and the anti-aliasing count at the next start. Others: arrangement points,
// particle distance, camera height and tilt and the gizmo at once, unit and mesh type at the next
// start. RESET puts the page on show back to its built-in values after asking. GUI thread; modal.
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

    // ---- View controls --------------------------------------------------------------------------------
    // The page as the dialog is built: the extra Space choices while the Style Cad preset is stored
    // (its lists then locked), the lists from the store, and their colours.
    void PrepareViewControlPage();
    void ConnectViewControlSignals();
    void DisconnectViewControlSignals();
    // Every list and the increment from the store; a control whose key is missing keeps its value.
    void LoadViewControlPage();
    // Every list and the increment to the store, the user bindings and the program's bindings.
    void SaveViewControlPage();
    // A left-button choice (with Alt or Space) fixes the section's first key and locks its other
    // lists; another button unlocks them.
    void ApplyMouseButtonRule(QComboBox* list);
    // The other lists of the list's section that show the same text go back to "None".
    void ClearDuplicateKeys(QComboBox* list);
    // Whether the list's section has the combination of another section; that section's name.
    bool FindViewControlConflict(QComboBox* list, QString& sectionName) const;
    // The list back to the user bindings' value.
    void RevertViewControlWidget(QComboBox* list);
    void ColorViewControlLists();
    void SetViewControlListsEnabled(bool enabled);
    void AddSpaceItems();
    void RemoveSpaceItems();
    // The simulation's Space shortcut gives way to the Style Cad preset's panning (preset 4).
    void SetSimStopShortcutText(int preset);
    // Each writes its bindings into "3D ViewControl" of the store, which is positioned in "View
    // Control", and the program's bindings follow the store.
    void WriteUserPreset(QSettings& store);
    void WriteDefaultPreset(QSettings& store);
    void WriteMayaPreset(QSettings& store);
    void Write3dsMaxPreset(QSettings& store);
    void WriteStyleCadPreset(QSettings& store);
    void WriteTabletPreset(QSettings& store);
    // The four sections (pan, zoom, rotate, pop-up) with their lists and fields in order, and all
    // their lists.
    QList<QList<QWidget*>> ViewControlSections() const;
    QList<QComboBox*> ViewControlLists() const;
    QList<QWidget*> SectionMembers(int section) const;

    // ---- Default files --------------------------------------------------------------------------------
    // The "Path" store to the eight path fields; nothing is written.
    void LoadDefaultFilesPage();
    void CreateDefaultFileGroups();
    void ConnectDefaultFileEdits();
    // Every row shows and stores its built-in place, without a notice.
    void ResetDefaultFilesPage();
    // The fields of the rows in their order: project, physical property, topstitch, seam allowance,
    // simulation property, autosave, temporary folder, custom palette.
    QList<QLineEdit*> DefaultFileEdits() const;
    // The built-in file or folder of a row.
    static QString DefaultFileBuiltIn(int row);
    static QString GetDefaultAutosaveFolderPath();

    // ---- Others and RESET -------------------------------------------------------------------------------
    // The program's values in force to the page's controls, before its handlers are connected.
    void LoadOthersPage();
    void ConnectOthersPage();
    void ResetShortcutsPage();
    void ResetGraphicOptionsPage();
    void ResetOthersPage();
    // Shows each row's command's current shortcut; a changed row is stored and applied.
    void RefreshShortcutColumn(const QList<QTreeWidgetItem*>& rows);

    QWidget* mainWindow = nullptr;
    TitleBar* titleBar = nullptr;
    // Off 0, X2 1, X4 2, X8 3, X16 4, X32 5.
    QButtonGroup* antiAliasingGroup = nullptr;
    // The dialog's own copy of the view-control bindings, read from the store at construction.
    AVPreset userPreset;
    // The Reset and Delete buttons of the command row clicked last, and that row.
    // Open and reset buttons of the Default Files rows, ids 0 to 7 in row order.
    QButtonGroup* openGroup = nullptr;
    QButtonGroup* resetGroup = nullptr;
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
    void OnChangeArrangementType(int index);
    void OnArrangementPointRadiusValueChanged(double value);
    void OnParticleDistanceValueChanged(double value);
    void OnUnitValueChangeToInch();
    void OnUnitValueChangeToCentimeter();
    void OnUnitValueChangeToMilimeter();
    void OnKeepStitchProperty();
    void OnChangeMeshTypePreferenceToTriangle();
    void OnChangeMeshTypePreferenceToQuadrangle();
    void OnChangeGizmoTypePreferenceToUnified();
    void OnChangeGizmoTypePreferenceToDivided();
    void OnCameraAxisYPosValueChanged(double value);
    void OnCameraAxisXAngleValueChanged(double value);
    void OnResetCurrentTab();
    void OnChangeDefaultViewControl(int index);
    void OnValueChanged(int position);
    void OnValueChanged(double value);
    void OnValueChanged();
    void OnOpenDefaultFiles(int row);
    void OnResetDefaultFiles(int row);
    void OnSetDefaultFiles();
    // The project file alone, handed to the main window; the page's own rows do not use them.
    void OnOpenProjectFile();
    void OnSetProjectFile();

private:
    // The enabled, named menus of the main window's menu bar, in child order.
    QList<QMenu*> MenuBarMenus() const;
    QMenuBar* MainMenuBar() const;
    // The main window as the preferences and the engine see it; null without one.
    PreferenceHost* Host() const;
    MainFrameBase* Frame() const;
    // The section (0 pan .. 3 pop-up) of a view-control list, or -1; its key and button combination.
    int SectionOf(const QWidget* control) const;
    int SectionCombination(int section) const;
    // The position that the user bindings give a list; -1 for the axis key and the direction.
    int UserCodeOf(const QComboBox* list) const;
    void SetUserBinding(const QString& name, int code);
    // The 3D window's current camera, or null.
    Camera* CurrentCamera() const;
};

} // namespace Velira
