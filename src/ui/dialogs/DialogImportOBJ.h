#pragma once

#include "engine/render/MeshExportOption.h"
#include "ui/dialogs/ImportExportMode.h"
#include "ui/dialogs/ImportOBJ.h"
#include "ui/widgets/VLDialog.h"

#include <QtCore/QMetaObject>

#include <span>
#include <vector>

class QCheckBox;
class QListWidget;
class QSettings;
class QListWidgetItem;

namespace Velira {

class MainFrameBase;
class MatShape;
class InteractiveMesh;
class TitleBar;
class Transformer3D;
class View3DBase;

// The options dialog of every mesh, scene and vertex-cache import and export. A command builds it
// on its stack with its mode and, for the exports and cache imports, the scene's root node, runs it
// with exec() and after OK reads the results: imports read the controls, cacheTarget and the axis
// members directly, exports hand `option` to the exporter. The mode decides the title, the options
// shown and the object type preset. Nothing reaches the scene from here except the Thin and Thick
// choice, which starts or stops the cloth simulation at once and in the exports shows a garment at
// rest thick under Thick (and is not undone by CANCEL).
//
// Object lists: the patterns, the graphics and stitch bands, and the scene's other displayed shapes
// (in the cache imports: the avatars' skinned meshes) are offered as ticked rows; OK narrows
// listedObjects to what stays ticked. Every handler runs on the GUI thread.
class DialogImportOBJ : public VLDialog, public Ui::ImportOBJ
{
    Q_OBJECT
public:
    // sceneRoot: the node under which the listed objects are collected (the scene's root node), or
    // null when the mode lists nothing.
    DialogImportOBJ(QWidget* parent, int mode, Transformer3D* sceneRoot);
    ~DialogImportOBJ() override;

    // Return and Enter in the scale box neither accept nor close the dialog; the first click into
    // the scale box selects its value; with autoAccept, OK is clicked a second after each window
    // activation of a dialog that filters its own events. In the cache imports Space (or Select) on
    // a list's current row chooses it as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- Steps of the construction and of the handlers -------------------------------------------
    // Empties the lists and the entry vectors, then collects from root (nothing without one): in
    // the exports the cloth controller's patterns, their graphics and stitch bands and the seams'
    // bands, and (FBX, OBJ and the selection's OBJ) the displayed shapes outside the garment; in the
    // imports the skinned meshes under the avatar node. Rows start ticked by the mode.
    void FillObjectLists(Transformer3D* root);
    // Each section's title box to whether its list has rows and all of them are ticked (in the cache
    // imports: whether a row is chosen).
    void UpdateSelectAllBoxes();
    // The cache imports: a click on a row, or Space on the current row, makes it the only ticked row
    // of its list; on the ticked row it leaves none ticked.
    void ConnectSingleChoiceLists();
    // The cache imports, whose lists offer one mesh to drive: at most one row ticked.
    bool IsSingleChoice() const;
    // What a section's title box shows of its list.
    bool IsSectionTicked(const QListWidget* list) const;
    void SetObjectTypeChecks(bool avatar, bool props, bool morphTarget);
    // Some listed pattern piece is selected.
    bool HasSelectedListedPattern() const;
    // The option record from the controls and the members, the last step of OK.
    void FillOptionRecord();
    // The handlers' connections (36 of them); the list handlers cut and remake them around their
    // own changes so that no handler runs on a change made from code.
    void ConnectControls();
    void DisconnectControls();
    // At least one row and none of them unticked.
    static bool AreAllItemsChecked(const QListWidget* list);
    // Writes the named controls' values into the store's group, or puts them back from it (running
    // their handlers, in the order given); a name that is not remembered is skipped.
    void SaveRegistryValues(QSettings& store, std::span<const char* const> controls, const QString& group) const;
    void LoadRegistryValues(QSettings& store, std::span<const char* const> controls, const QString& group);

    // ---- What the caller reads after OK -----------------------------------------------------------
    // The parent given to the constructor.
    QWidget* mainWindow = nullptr;
    int mode = 0;
    // Modes 0 to 15.
    bool isImport = false;
    // Import modes: the mesh of the first ticked avatar or garment row, or none.
    InteractiveMesh* cacheTarget = nullptr;
    // What cacheTarget becomes on OK with the rows as they are ticked now: a caller that does not
    // show the dialog takes the default choice from here.
    InteractiveMesh* TickedCacheTarget() const;
    // Every object offered in the lists (patterns, then graphics and stitches, then scene shapes);
    // after OK in the exports only those ticked, in the same order. Not owned.
    std::vector<MatShape*> listedObjects;
    // The accepted indices of the three axis boxes (0 x, 1 y, 2 z).
    int axisX = 0;
    int axisY = 1;
    int axisZ = 2;
    MeshExportOption option;
    // The object behind row i of the pattern, scene (exports), graphics and avatar (imports) lists.
    std::vector<MatShape*> patternEntries;
    std::vector<MatShape*> sceneEntries;
    std::vector<MatShape*> graphicEntries;
    // The avatar meshes, then in the vertex-cache imports the garment.
    std::vector<InteractiveMesh*> avatarMeshEntries;
    TitleBar* titleBar = nullptr;
    // The form's weld group: Unweld 0, Weld 2, Weld Selected Patterns 3.
    QButtonGroup* radioButtonWeldGroup = nullptr;
    // Load as Avatar 0, as Scenes & Props 1, as Morph Target 2.
    QButtonGroup* m_LoadObjectTypeButtonGroup = nullptr;
    // mm 0, cm 1, in 2, ft 3, m 4, 8 ft 5, 8.6 ft 6, the free percentage 7.
    QButtonGroup* m_MeasureUnitGroup = nullptr;
    // 24 0, 30 1, 60 2 frames per second.
    QButtonGroup* m_FpsButtonGroup = nullptr;
    // Entire Region 0, Play Region Only 1.
    QButtonGroup* m_AnimationRegionButtonGroup = nullptr;

public slots:
    void OnSetValue();
    void OnSelectMeasureUnit();
    void OnCheckAutoScale();
    void OnChangeXYZ(int curIndex);
    void OnSelectAllPatterns(int state);
    void OnSelectAllAvatars(int state);
    void OnSelectAllStitchs(int state);
    void OnChangeStateListWidgetItem(QListWidgetItem* item);
    void OnChangeVisibleStatus(bool open);
    void OnChangeShapeListWidgetItem(QListWidgetItem* item);
    void OnSelectFps();
    void OnChangeLoadObjectTypeButtonGroup(bool check);
    void OnFbxExportMeshMessage();
    void UpdateFrameObjectInnerState();
    void OnLoadDefaultSetting();
    void OnSaveCurrentRegistry();
    void OnLoadCurrentRegistry();
    void OnSelectScaleSpin();
    void OnClickedThinRadioButton();
    void OnClickedThickRadioButton();

private:
    void SetUpFrame();
    void HideModeControls();
    // The unit the export's coordinates are in, from the scale box: the unit whose choice gives the
    // box's value, or the millimetres one file unit stands for.
    void ShowFileUnit();
    // The mode's title, shown controls and presets; for the FBX export also its animation choices.
    void ApplyMode();
    void ShowModeControls(const std::vector<const char*>& names, const QString& title, bool import,
                          bool morphTargetOffered);
    // The cache and animation boxes of the FBX export from the animations on the time line.
    void InitFbxAnimationChoices();
    // The form control of a name of the mode tables, or none.
    QWidget* ModeControl(const char* name) const;
    // The main window's 3D window scene, or none.
    Velira::MainFrameBase* MainFrame() const;
    Velira::View3DBase* MainView3D() const;
    // Starts or stops the simulation through the 3D window (stopped, the garment is shown thick) and
    // lists its scene again, each row keeping the tick it had and each section's box following its
    // rows.
    void SwitchSimulation(bool on);
    // A drape that Thin started runs while the box is open and goes on after it, OK or CANCEL. When
    // the box finishes the drape holds still (the 3D window's clock stops), so that the export reads
    // the garment where the drape left it; the clock goes again when the box goes, after the export.
    void HoldOwnSimulation();
    void ReleaseOwnClock();
    // Ticks every row of a list, or none.
    void SetAllItemsChecked(QListWidget* list, bool checked);
    // A section's title box ticked or unticked by the person: every row of its list alike, or in the
    // cache imports the first row as the one chosen, or none.
    void TickSection(VLGroupBox* section, QListWidget* list, int state);

    // The remembered tick box of a control name and its key, or none.
    QCheckBox* RememberedCheckBox(const char* name, const char** key) const;

    std::vector<QMetaObject::Connection> controlConnections;
    // The simulation ran when the dialog opened; Thin started the one that runs now.
    bool simulatingAtOpen = false;
    bool startedSimulation = false;
    // Thin started the 3D window's clock, which the command had stopped; held again once the box is
    // done, until the box goes.
    bool startedClock = false;
    bool heldClock = false;
};

} // namespace Velira
