#pragma once

#include "engine/core/MainFrameBase.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/PreferenceHost.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/ObjectTreeHost.h"
#include "ui/views/VideoPreviewHost.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/DockMenuHost.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QRect>
#include <QtCore/QStringList>
// Before any file of the window says "using namespace Velira": the application header declares
// the X11 "Display" type, which would clash with the engine's enumerator of that name.
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnimationEditor;
class ButtonStyleListWidget;
class DialogAvatarEditor;
class DialogAvatarSizingLoader;
class DialogColorwayList;
class DialogCoordinationViewer;
class AvatarPropertyWidget;
class DummyMainFrame;
class FabricListWidget;
class PlacementOnFabricTabBar;
class FabricPropertyWidget;
class PatternPropertyWidget;
class PropertyEditorUtil;
class PropertyEditorWidget;
class QAction;
class QActionGroup;
class QChildEvent;
class QCloseEvent;
class QDockWidget;
class QGridLayout;
class QKeyEvent;
class QMenu;
class QPrinter;
class QSettings;
class QStackedLayout;
class QTabWidget;
class QTimer;
class QComboBox;
class QToolButton;
class SelectTreeCtrl;
class SimulationPropertyWidget;
class TitleFrame;
class View2DWidget;
class View3DWidget;
class ViewHQWidget;
class VLDockWidget;
class VLMainDockWidget;
class VLDockingBar;
class VLToolBar;
template <typename T>
class VLElementListWidgetT;

class DialogMultiview;
class DialogGraphicOption;
class Finder;
namespace Velira {
class AvatarRoot;
struct ExportOutcome;
class Comment;
class AvatarSizeBreket;
class AvatarWindowGizmoAction;
class Export_MayaCache_PointCache_MddCache_Breket;
class Import_MayaCache_PointCache_MddCache_Breket;
class SketchWidget;
class DialogImportOBJ;
class DialogPreviewWindow;
class DialogVideoCapture;
class Editor2D;
template <typename Style>
class ButtonStyleLibrary;
class Pattern;
class PatternEditor;
class PlacementOnFabricAction;
struct PatternImportOption;
class SceneProp;
class TopStitchStyleProperty;
class Transformer3D;
class VideoObject;
} // namespace Velira

// The main window, and the engine's way to it (its MainFrameBase part; the 3D window's scene
// records the window as the program's main frame while it exists). It sets up its form (the menu
// bar with its menus and actions), places its inner window "DummyWindow" in the form's grid and
// builds in it the 3D window and the 2D pattern window side by side, each a dock whose own inner
// window carries the window's OpenGL widget and tool bars, and the render window's dock, tabbed
// with the 2D window and hidden. The three OpenGL widgets share the 3D window's context. Around
// them: the object browser with its trees and lists, the colorway panel, the placement-on-fabric
// tabs, the comments dock, the animation editor and the status bar.
//
// It works in one of five application modes (0 animation, 1 simulation, 2 sketch, 3 placement on
// fabric, 4 colorway), keeps its menus' check marks, captions and enabled states in step with the
// scene whenever a menu is about to show or the engine asks, keeps a layout per mode, and closes only
// after the save-changes question.
class DialogStretchingRatioDisplay;

class VeliraRuzivodi : public QMainWindow,
                       public Velira::MainFrameBase,
                       public VeliraRuzivodiInterface,
                       public VLStatusBarHost,
                       public Velira::ViewHost,
                       public Velira::DialogHost,
                       public Velira::VideoPreviewHost,
                       public Velira::PreferenceHost,
                       public DockMenuHost,
                       public ObjectTreeHost
{
    Q_OBJECT
public:
    // commandLine: the program's command line, its path first and each argument an entry of its
    // own (empty without arguments); graphic options named there are stored before the windows are
    // made with them.
    explicit VeliraRuzivodi(QWidget* parent = nullptr, const QStringList& commandLine = {});
    ~VeliraRuzivodi() override;

    // ---- What the views and dialogs ask of the main window (ViewHost, DialogHost) ----------------
    QWidget* HostWindow() override { return this; }
    QWidget* View3DWindow() override;
    QAction* HostCommand(Velira::ViewHost::Command command) override;
    // Unlike FindAction, remembers no name whose action does not exist yet.
    QAction* HostAction(const char* objectName) override
    {
        return findChild<QAction*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
    }
    Velira::MainFrameBase* Frame() override { return this; }
    QDockWidget* AvatarDock() override { return dockWidget_Avatar; }
    QAction* AvatarStyleAction() override { return ui.action_AvatarStyle; }
    int PlacementTabOf(const Velira::Fabric* fabric) override;

    // ---- What the engine asks of the main window --------------------------------------------------
    // One of the names, chosen in a modal radio-button list (VeliraRuzivodiChoices.cpp); -1 when
    // the user cancels.
    int AskChoice(const QString& title, const QString& label, const QStringList& names, int defaultIndex) override;
    bool ChoosePatternSize(const QString& title, const QStringList& sizeNames, int& sizeIndex, int& rotation) override;
    // Asks for the depth up to which an accessory's skin follows the body; a text that is no number
    // leaves it as it was.
    void ShowDemarcationLineDialog() override;
    // The engine sides of the 3D and 2D windows; null while a window has no widget.
    Velira::View3DBase* GetView3D() override;
    // Applies the stored shortcuts and gizmo check states to every menu of the menu bar.
    void ApplyPreferences(bool full) override;
    // The divided gizmo (1) takes Q, W and E from every command; the unified one gives the stored
    // shortcuts back.
    void ApplyGizmoType(std::uint32_t gizmoType) override;
    Velira::View2DBase* GetView2D() override;
    // The simulation switched on or off through the 3D window, as its own commands do.
    void StartSimulation() override;
    void StopSimulation() override;
    // Whether the 3D window's update timer runs, so that a long operation puts it back as it found it.
    bool IsView3DTimerActive() override;
    // Schedule a repaint of the 2D and the 3D window.
    void Redraw2DView() override;
    void Redraw3DView() override;
    // The 2D window's centre and rectangle on the screen (the base's answers without a 2D window).
    QPoint GetView2DScreenCentre() override;
    QRect GetView2DScreenRect() override;
    // The 3D window's overlay panels (VeliraRuzivodiOverlays.cpp): built once from the display
    // actions that exist, at the left and, for the one-to-one view, the top right; shown or hidden as
    // a whole around pictures of the 3D window. And the 3D window's top-left corner on the screen.
    void CreateView3DIconPanels();
    // The render window's update and save-image panels, once: nothing is built while its scene holds
    // both.
    void CreateRenderIconPanels();
    void SetOverlaysVisible(const bool& visible) override;

    // ---- Context menus of the 2D and 3D windows (VeliraRuzivodiContextMenus.cpp) -----------------
    enum class ContextMenu
    {
        Background3D,
        Background3DAnimation,
        Pattern3D,
        Pattern3DAnimation,
        CurvedPattern3D,
        Pin,
        PinToolPattern,
        Seam3D,
        Avatar,
        Piping,
        Button,
        Basting,
        Chalk,
        AvatarTape,
        Wind,
        Background2D,
        Pattern2D,
        PatternTexture2D,
        Graphic2D,
        GraphicTexture2D,
        InternalShape2D,
        Point2D,
        Line2D,
        Seam2D,
        Topstitch,
        TopstitchLines,
        Trace,
        SeamTaping,
        Sketch,
        SketchBackground,
        SketchLine,
        SketchPoint,
        UVGuideFit,
        UVGuideLock,
        Count
    };
    // Every menu, filled from the form's actions; the menus whose entries the menu state decides
    // bring it up to date as they open.
    void CreateContextMenus();
    QMenu* ContextMenuOf(ContextMenu kind) const;
    // Each prepares its menu for what was clicked and pops it at the global position (x, y); the
    // menu's entries run later from the event loop.
    void Show3DBackgroundMenu(int x, int y) override;
    void ShowViewContextMenu(int x, int y) override;
    void Show3DPatternMenu(int x, int y, bool notArranged, bool noActivePattern) override;
    void ShowCurvedPatternMenu(int x, int y, bool notArranged, bool noActivePattern) override;
    void ShowPinMenu(int x, int y) override;
    void ShowPipingMenu(int x, int y) override;
    void ShowEditClothMenu(int x, int y) override;
    void Show3DSeamLineMenu(int x, int y) override;
    void ShowAvatarMenu(int x, int y) override;
    void ShowButtonMenu(int x, int y) override;
    void ShowTackMenu(int x, int y) override;
    void ShowChalkMenu(int x, int y) override;
    void ShowAvatarTapeMenu(int x, int y) override;
    void ShowWindMenu(int x, int y) override;
    void Show2DBackgroundMenu(int x, int y) override;
    void ShowPatternContextMenu(int x, int y, const Velira::vec2& clicked) override;
    void ShowPatternTextureMenu(int x, int y, const Velira::vec2& clicked) override;
    void ShowPrintTextureMenu(int x, int y, const Velira::vec2& clicked) override;
    void ShowPrintTextureEditMenu(int x, int y, const Velira::vec2& clicked) override;
    void ShowInternalShapeMenu(int x, int y, const Velira::vec2& clicked) override;
    void ShowPointMenu(int x, int y) override;
    void ShowLineMenu(int x, int y) override;
    void ShowSeamLinePairMenu(int x, int y) override;
    void ShowThickLineMenu(int x, int y) override;
    // A picked element of this kind has no menu.
    void ShowMenuForType26(int x, int y) override;
    void ShowMenuForType27(int x, int y) override;
    void ShowMenuForType32(int x, int y) override;
    void ShowMenuForType33(int x, int y) override;
    // The menu of what the current sketch's right click found: its point, its line, its shape, or
    // the menu of empty space.
    void ShowSketchMenu(int x, int y) override;
    // The sketch page panel: the current page's thumbnail again, the page list again; a new page
    // and the current page finished, for the 3D window.
    void UpdateSketchThumbnail() override;
    // The 3D window gives the new comment its balloon.
    void AddCommentToView(Velira::Comment* comment) override;
    void UnselectAllSketches() override;
    void AddSketchPage() override;
    void CompleteSketchPage() override;
    Velira::SketchWidget* GetSketchWidget() const { return sketchWidget; }
    // A right click on empty space while pieces are laid out on a textured fabric: a menu made for
    // this click, run until an entry is chosen.
    void ShowFabricPlacementMenu(int x, int y) override;
    // The UV guide's menus of the UV-guide mode: over a selected piece, and over the guide's frame.
    void ShowMenuForType55(int x, int y) override;
    void ShowUVGuideLockMenu(int x, int y) override;
    // Their one entry each, made here rather than in the form.
    QAction* actionFitUVGuide = nullptr;
    QAction* actionLockUVGuide = nullptr;

private:
    QMenu* NewContextMenu(ContextMenu kind, bool updatesMenuState);
    void PopContextMenu(ContextMenu kind, int x, int y);
    std::array<QMenu*, static_cast<std::size_t>(ContextMenu::Count)> contextMenus{};
    // The piece, point and line menus share entries with the 2D Pattern menu: what they leave out
    // for one click comes back when they close, so the main menu keeps its entries.
    void OfferInContextMenu(QAction* action, bool visible, bool enabled);
    void RestoreContextMenuEntries();
    // Cut and Cut && Sew are offered only where cutting applies.
    void OfferCutEntries(const Velira::PatternEditor& editor);
    struct ContextMenuEntryState
    {
        QPointer<QAction> action;
        bool visible = true;
        bool enabled = true;
    };
    std::vector<ContextMenuEntryState> contextMenuChanges;

public:
    void GetView3DScreenOrigin(int& x, int& y) override;
    // The application mode: 0 animation, 1 simulation, 2 sketch, 3 placement on fabric, 4 colorway.
    int GetPlayMode() const override;
    // The work changed since it was last saved: the 2D editor's undo position (when it has steps) is
    // not the saved one, or the garment changed outside the undo stack (a new or recovered garment).
    bool IsModified() override;
    void MarkGarmentModified() override { garmentModified = true; }
    // Switches the mode by its name ("animation", "simulation", "sketch", "placement_on_fabric",
    // "colorway"; other names change nothing), then refreshes the menus and marks the mode's tab.
    void SetPlayModeByName(const QString& mode, bool undo) override;

    // ---- The avatar editor (VeliraRuzivodiAvatarEditor.cpp) ----------------------------------------
    // The first tick's showing step: the editor opens on "AVATAR STYLE" unless "Don't show again"
    // was stored, and the "Avatar Editor" action tells whether it is open.
    void OpenAvatarEditorOnStart() override;
    // The first tick's new-features window (VeliraRuzivodiNotices.cpp), unless "Don't show again" was
    // stored or the program was started by its installer's test run.
    void ShowNewFeaturesNotice() override;
    // Runs the step at once when no modal window is open, otherwise once none is (the windows that
    // ask for the user's attention at start are application-modal: one shown over another would
    // leave the first unable to take its click).
    void RunWhenNoModalWindow(std::function<void()> step);
    // After an avatar, a scene or a project came in: the editor shows the avatars and sizes anew.
    void RefreshAvatarEditor() override;
    // The scene graph loaded an avatar file: the editor's lists follow its avatar, hair and shoes.
    void SyncAvatarEditor(const QString& modelPath, const QString& hairPath, const QString& shoePath) override;
    // The avatars of the scene went or changed in a way the editor's thumbnails do not follow (all
    // deleted, a scene or project replacing them, an avatar from a mesh file): it picks no avatar,
    // offers no hair or shoes and forgets the stored style.
    void ForgetAvatarStyle();

    // ---- Menu and tool-bar state (VeliraRuzivodiMenuState.cpp) -------------------------------------
    // The tool and mode actions follow the simulation, the time line, the 3D tool and the 2D edit
    // mode; nothing until the project start-up has finished.
    void UpdateMenusAndToolBars() override;
    // The display actions follow the garment, the avatar and the 2D window.
    void UpdateSimulationActions() override;
    // Checks the tool action of a 2D edit mode (9, 11, 13, 16, 21); other modes change nothing.
    void CheckEditModeAction(std::int32_t editMode) override;
    void SetEditModeActionChecked(int editMode) { CheckEditModeAction(editMode); }

    // ---- Panel operations (VeliraRuzivodiPanels.cpp) ------------------------------------------------
    void RefreshObjectBrowserForSelection() override;
    void RefreshObjectBrowser() override { RefreshObjectBrowser(nullptr); }
    void RefreshObjectBrowser(Velira::Element* element) override;
    void RefreshAllObjectTrees() override { RefreshAllObjectTrees(nullptr); }
    void RefreshAllObjectTrees(Velira::Element* element) override;
    // What the style lists ask after they are rebuilt: the page of their selected styles, and both
    // views drawn again.
    void ShowElementProperties(const std::vector<Velira::Element*>& elements) override { ShowPage(elements); }
    void ShowPropertyPageFor(Velira::Element* element) override;
    // Gives each stitch-line page of the topstitch style page its two stitch copies.
    void ResetStitchPropertyPages() override;
    void RefreshPropertyPage() override { RefreshCurrentPropertyPage(); }
    void RefreshCurrentPropertyPage();
    void SetCurrentElement(Velira::Element* element) override;
    void RefreshMeasureTree() override { RefreshMeasureTree(nullptr); }
    void RefreshMeasureTree(Velira::Element* element);
    void RefreshSelectedMeasures() override { RefreshMeasureTreeForSelection(); }
    void RefreshMeasureTreeForSelection();
    // The property page of the avatar's first selected measure, or the general page without one.
    void RefreshMeasurePropertyPage() override;
    // The measure tree's show column follows the measures' shown flags, and the 3D view redraws.
    void UpdateMeasureStates(const std::vector<Velira::Measure*>& measures) override;
    void RefreshPanTree() override;
    // The pieces of the 2D editor forget the vertices the cloth-window tool marked on them.
    void ResetPatternMarks() override;
    void RefreshBoundingVolumeTree(const std::vector<Velira::Element*>& volumes, Velira::Element* element);
    void RefreshArrangementTree() override { RefreshArrangementTree(nullptr); }
    void RefreshArrangementTree(Velira::Element* element);
    void ShowPropertiesForElements(const std::vector<Velira::Element*>& elements) override;
    void RefreshAfterDrop() override;
    bool OpenDroppedFile(const QString& path) override { return OpenFileByPath(path); }
    void SetStitchPageElements(const std::vector<Velira::Element*>& elements) override;
    // Button and buttonhole style lists.
    void RefreshButtonStyleList() override;
    void RefreshButtonHoleStyleList() override;
    void ClearButtonStyleSelection() override;
    void SetButtonStyleSelection(int row) override;
    void ClearButtonHoleStyleSelection() override;
    void SetButtonHoleStyleSelection(int row) override;
    void RefreshButtonStyleNames();
    void RefreshButtonHoleStyleNames();
    // The frame's slots beside the refreshes above: the names of every row, or of the style's rows.
    void DeselectButtonStyleItems() override { RefreshButtonStyleNames(); }
    void DeselectButtonHoleStyleItems() override { RefreshButtonHoleStyleNames(); }
    void SelectButtonStyleItem(Velira::ButtonHeadStyle* style) override;
    void SelectButtonHoleStyleItem(Velira::ButtonHoleStyle* style) override;
    void RefreshButtonStyleItem(Velira::ButtonHeadStyle* style) override;
    void RefreshButtonHoleStyleItem(Velira::ButtonHoleStyle* style) override;
    void RefreshButtonStyleImages() override;
    void RefreshButtonHoleStyleImages() override;
    void UpdateButtonStyleListState() override;
    void UpdateButtonHoleStyleListState() override;
    int IndexOfButtonStyle(const QString& name) override;
    int IndexOfButtonHoleStyle(const QString& name) override;
    Velira::ButtonHeadStyle* GetButtonStyleAt(int row) override;
    Velira::ButtonHoleStyle* GetButtonHoleStyleAt(int row) override;
    // Fabric list.
    void RebuildFabricList() override;
    void RefreshFabricList() override;
    void RefreshFabricListItem(Velira::Fabric* fabric) override;
    void RefreshFabricListImages() override;
    void UpdateFabricListState() override;
    void DeleteSelectedFabrics() override;
    void ClearFabricListSelection() override;
    void SetFabricListSelection(int row) override;
    Velira::Fabric* GetFabricAt(int row) override;
    int IndexOfFabric(const QString& name) override;
    // Topstitch style list.
    void ReloadTopStitchStyleList() override { ReloadTopStitchStyleList(0); }
    void RefreshTopStitchStyleListState() override { RefreshTopStitchStyleListState(0); }
    void ReloadTopStitchStyleList(int value);
    void RefreshTopStitchStyleListState(int value);
    void RefreshTopStitchStyleList() override;
    void RefreshTopStitchStyleItems() override;
    void RefreshPropertyWidget() override;
    void ScrollTopStitchStyleListToEnd() override;
    // Colorway panel, time line, title and focus.
    void RefreshColorwayPreviews() override;
    // The colorway snapshots are taken without the 3D window's overlay panels.
    void UpdateRenderQuality(bool on) override { SetOverlaysVisible(on); }
    void RefreshColorwayList(bool refresh) override;
    void RefreshColorwayPanel() override;
    void RefreshColorwayPanelIfShown() override;
    void RefreshColorwayListInColorwayMode() override { RefreshColorwayPanel(); }
    void RefreshColorwayEditor(bool refresh) override { RefreshColorwayList(refresh); }
    void UpdateTimeline() override;
    void SetTitleText(const QString& text) override;
    void FocusView3D() override;
    // Appends the current 2D editor's selected shapes: the sketch editor's in sketch mode (none),
    // otherwise the pattern editor's.
    void CollectEditorShapes(std::vector<Velira::Element*>& elements) const;
    // ---- The property dock (VeliraRuzivodiPropertyDock.cpp) -----------------------------------------
    // The pages of the property dock by their fixed index in its stack.
    enum PropertyPage : int
    {
        PropertyPageEmpty = 0,
        PropertyPagePattern = 1,
        PropertyPageShape = 2,
        PropertyPageFabric = 3,
        PropertyPageAvatar = 4,
        PropertyPageSimulation = 5,
        PropertyPageGeneral = 6,
        PropertyPagePrintTexture = 7,
        PropertyPagePiping = 8,
        PropertyPageButtonStyle = 9,
        PropertyPageButtonHoleStyle = 10,
        PropertyPageButton = 11,
        PropertyPageButtonHole = 12,
        PropertyPageBasting = 13,
        PropertyPageRender = 14,
        PropertyPageDecorStitch = 15,
        PropertyPageSeamLineStitch = 16,
        PropertyPageSketch = 17,
        PropertyPageTopStitchStyle = 18,
        PropertyPageCount = 19
    };
    // Hides every page, picks one by the first element (by class for fabrics, trims and styles,
    // the sketch page in sketch mode, otherwise by kind), makes it current and hands it the
    // elements, which it remembers as the current page's elements. A kind whose page is not built
    // shows the empty page. focus2D: the 2D window's scene has the keyboard focus.
    void ChangePropertyWidget(const std::vector<Velira::Element*>& elements, bool focus2D);
    // The page of the first element's kind; the empty page for none or a kind without a page.
    static int GetPropertyPageIndex(std::vector<Velira::Element*> elements);
    // The element's type code; a piece or internal shape reports how it is selected: 0 when it is
    // not, 15 wholly (with its unlocked internal shapes), otherwise by the point and line last
    // picked on it: 19 for lines, 18 for a point alone, 17 when the picked line is not selected.
    static int GetSelectionPageKind(Velira::Element* element);
    // The widget at the page's index of the stack (the empty page's widget for a kind not built);
    // a page built on first use is built here.
    QWidget* GetPropertyPage(int index) const;
    // The page at the index when it is built already, otherwise null.
    QWidget* BuiltPropertyPage(int index) const;
    // The page part of the page at the index, by the page's answer to a meta-object cast; null for
    // the empty page and the kinds not built.
    PropertyEditorUtil* GetPropertyPageUtil(int index) const;
    int GetCurrentPropertyPageIndex() const;
    // Binds the simulation settings page to the library's active settings; it shows only when it
    // is the current page already.
    void BindSimulationPage();
    // Every page's background and scroll-area border, from the theme.
    static QString PropertyPageStyleSheet();
    // The first live element of the library's selection, or none.
    static Velira::Element* FirstSelectedElement();
    // The live elements of the current property page.
    std::vector<Velira::Element*> GetPropertyPageElements() const;

    // ---- After every step of the work (VeliraRuzivodiFollowTheWork.cpp) -------------------------
    // The one place that brings what the windows show in line with the work after a command, an
    // undo, a redo or a pick: the selection loses what the garment no longer holds, the property
    // page is bound again to what it shows (or, when something it showed left the selection, to
    // the selection as it is now), so that every row and its "differs" mark is read from the
    // elements again, and both windows draw again with their titles. The undo stacks' notice
    // (Library::Events) asks for it once the step is over; commands that change what shows without
    // a step call it themselves.
    void ShowTheWorkAsItIs();
    // Asks for ShowTheWorkAsItIs once the event being handled is over; several steps of one event
    // are followed once.
    void FollowTheWorkLater();
    QString GetTitleText() const { return titleText; }

    // ---- Project start-up and the current garment (VeliraRuzivodiProject.cpp) ---------------------
    // The first tick's project: the project of the settings ("projectFilePath"), the window's
    // captions, the file named on the command line, then the offer to recover the autosaved
    // garment; the tool bars wait meanwhile.
    void InitializeProject() override;
    // When "autosave.zpac" is in the autosave folder, asks whether to recover it and, on YES, loads it
    // as a garment without a file that counts as modified. The file stays either way.
    void RecoverAutosave();
    // An empty garment named "NULL", no project, the inner windows "Untitled"; counts as modified.
    void NewGarment();
    // Saves the garment or the project over its file when that exists, can be written and (for a
    // garment) is a garment file; else the save asks for a path. Nothing unless modified.
    void SaveOver(bool garment);
    void StopView3DTimer() override;
    void StartView3DTimer() override;
    void ResumeView3DTimer() override
    {
        ReleaseViewInteraction();
        StartView3DTimer();
    }
    // The start-up command line, the program path first: a first argument that is no launch token
    // names a file to open, and then no project is asked for.
    void SetStartUpCommandLine(const QStringList& entries) { startUpCommandLine = entries; }
    // The top-level frame the window sits in: the window stores itself there, and its menu bar goes
    // into the frame's title bar, which then shows the window's mode.
    void SetTitleFrame(TitleFrame* frame);
    TitleFrame* GetTitleFrame() const { return titleFrame; }
    // The title bar's mode button shows the mode given by name.
    void ShowModeOnTitleBar(const QString& mode);

    // ---- Open commands (VeliraRuzivodiOpen.cpp) -----------------------------------------------------
    // The "Path" settings store: the folders of the last files per type and the project path.
    static QSettings PathStore();
    // The file type whose kind follows from the filter the user picks in the open dialog.
    static constexpr int kAnyFileType = 41;
    // What a path of a suffix no type has gives: it has no loading step.
    static constexpr int kUnknownFileType = -1;
    // The open dialog of the file type, then the dispatcher, then the views redrawn. merge adds to
    // the scene; update changes nothing. A file that replaces the work offers it for saving only
    // once the file has been read and found to open: one that will not open asks nothing.
    void OpenFileDialog(int code, int merge, int update) override;
    // Where the open dialog of the type starts and its filter.
    void OpenDialogStart(int code, QString& folder, QString& filter) const;
    // Asks for the file when path is empty and a store is given, checks it, hands it to the loader
    // of its type, remembers its folder in the store and names the inner windows after it; false
    // when it stopped before the loader (a progress running, no 3D window, cancelled, no file).
    // Camera projection and transformation files go to the current camera. Mesh imports (avatar
    // meshes, COLLADA, OBJ, STL, FBX) ask their options in the import options
    // dialog first and load nothing when it is cancelled.
    bool OpenOrImportFile(int code, bool merge, QSettings* store, QString& folder, const QString& filter, QString& path,
                          bool update);
    // Motions, poses, morph targets and vertex caches (2, 3, 6, 21 to 26) need an avatar: without
    // one the user is told and the answer is false.
    bool CheckAvatarPresent(int code);
    // The recent files, oldest first, as the "Recent" group of the "Path" store keeps them.
    static constexpr int kRecentFileCount = 8;
    static QStringList RecentFiles();
    // The path becomes the newest recent file (once; the oldest is dropped from a full list) and
    // the recent-file menu follows.
    void AddRecentFile(const QString& path);
    void FillRecentMenu();
    // The import options dialog of the mode run modally over the window; none when cancelled.
    std::unique_ptr<Velira::DialogImportOBJ> AskImportOptions(int mode, Velira::Transformer3D* sceneRoot);
    // The FBX file's avatar with the options asked first; its folder is remembered either way. False
    // when the options were cancelled or nothing was imported.
    bool ImportFbx(const QString& path, QSettings* store);
    // The same, remembering the folder in the "Path" store.
    bool ImportFbxFile(const QString& path) override;
    // The FBX export of the shapes the options list, into the kept scene of an avatar imported
    // from FBX when there is one.
    bool ExportFbx(const QString& path, const Velira::MeshExportOption& options, bool avatarAnimation,
                   bool cacheAnimation) override;
    // The DXF export of the pattern editor's patterns; an existing file is replaced only once the new
    // one is written whole.
    bool ExportDxf(const QString& path, bool sewLine) override;
    // The same, with the file written or why not in outcome; with no piece to write, no file.
    bool ExportDxfFile(const QString& path, bool sewLine, Velira::ExportOutcome& outcome);
    // The render settings' commands, preview requests and image size go to the render window.
    void SendRendererCommand(const QByteArray& command) override;
    void ResumeRendererPreview() override;
    void SetRenderImageSize(double width, double height) override;
    // The open dialog: the file chosen with the filter (the one chosen last in selectedFilter), or
    // empty when the user cancelled.
    QString AskFileToOpen(const QString& folder, const QString& filter, QString& selectedFilter);
    // A DXF (15), AMX (16) or PacX (31) file through the pattern import, in place of the garment or
    // added to it; true when pieces came in. A DXF file chosen in the open dialog (askOptions) first
    // asks its options.
    bool ImportPatternFileOfType(int code, const QString& path, bool merge, bool askOptions);
    // The DXF import's unit for a file that names none, its rotation and whether the sew line is
    // the outline: the DXF options dialog's answers when ask, else the choices kept from the last
    // time. False when the dialog was cancelled.
    bool AskDxfOptions(Velira::PatternImportOption& option, bool ask);
    // The pattern import: the garment is cleared unless the option adds to it, the file named by the
    // option goes to the pattern editor's import (which tells of a file it cannot read), both views
    // are redrawn and a replaced garment's name becomes the title.
    void ImportPatternFile(const Velira::PatternImportOption& option);
    // The inner windows named after the file: the 2D window for garments and pattern files (0, 15,
    // 16, 29, 31, 38, 39, 40), the 3D window for avatars and meshes (4, 7, 12, 14), both for a project
    // (27), 2D first; other types leave both names.
    void SetWindowTitlesAfterOpen(int code, const QString& path);
    // Opens the file by its suffix's type (a file that replaces the work offers it for saving once
    // it has been read and found to open); whether the file opened: false as well when it does not
    // exist, another open by path runs, the user cancels or the file is refused.
    bool OpenFileByPath(const QString& path);
    // The file added to the open scene by the open command's handling of the type, without a file
    // dialog; then the views redrawn. The update flag changes nothing.
    void OpenFileOfType(int code, const QString& path, bool update);
    // What the library browser asks: an open by path, and a file added to the open scene.
    void OpenFileByPath(const QString& path, bool /*update*/) override { OpenFileByPath(path); }
    void AddFileToWorkspace(int kind, const QString& path, bool flag) override { OpenFileOfType(kind, path, flag); }
    // The kinds this program has no reader for (TCO, the CAD files of Gerber, Lectra and Optitex,
    // LXO scenes, and unknown kinds) and the presets chosen on a property page (stitch and seam
    // allowance): the user is told so and the answer is true.
    bool TellNoReader(int code);
    // Adds the topstitch style preset file (.sst, .sew) to the style list as a drop on it does;
    // false when nothing was added (the reader said why).
    bool AddTopStitchStyleFile(const QString& path);
    // Whether the pose and the avatar size saved with a garment come in too: asked only while an
    // avatar is loaded, and taken as yes in an automated test run.
    bool AskPoseAndSize();
    // How a pose file goes onto the avatar (0 with the size, 1 joint rotations only, 2 cancelled); a
    // pose that fits the avatar's skeleton is 1 without a question.
    int AskPoseType(const QString& posePath, Velira::AvatarRoot* avatar, bool flag) override;
    // How a pose or motion file goes onto the avatar, as AskPoseType answers; checked and number
    // receive the transition choice and its frame rate, also after a cancel.
    int ShowPoseLoadDialog(const QString& title, bool hideOptions, bool& checked, double& framesPerSecond) override;
    // The OBJ file's mesh as a new pattern piece with a fabric of the mesh's material, one undo
    // step; false, adding nothing, when the file gives no mesh.
    bool AddObjAsGarmentPiece(const QString& path, const Velira::DialogImportOBJ& options);
    // The time line stops, and the animation editor shows it when it holds animations.
    void StopTimeLine();
    // After a motion opened (loaded): the body and the recordings shown where the time line now
    // stands, the garment carried with the body when nothing recorded holds it.
    void ShowOpenedMotion(bool loaded);
    static int FileTypeFromPath(const QString& path);
    static int FileTypeFromFilter(const QString& filter);

    // ---- Project files (VeliraRuzivodiProjectFile.cpp) ---------------------------------------------
    // The whole scene written as the project file at path; folder is the one to remember (ending in
    // "/"). False, with the existing file untouched, when any part could not be written.
    bool SaveProjectFile(const QString& path, const QString& folder);
    // The project's text manifest: the staged avatar files (or the single "NULL"), the garment and
    // animation files ("NULL" when none), the scene props packed with their file names, and the
    // staged simulation settings. False, with the user told, when the file could not be written.
    bool WriteProjectManifest(const QString& manifestPath, const QStringList& avatarPaths, const QString& garmentPath,
                              const QString& animationPath, const QStringList& scenePropNames,
                              const std::vector<Velira::SceneProp*>& sceneProps, const QString& simulationPath);
    // Opens the project file into the scene: the whole file is read and checked first, and only
    // then (after the question whether changed work is to be saved, with askToSave) the open
    // garment, avatars and scene props make way for it. False, with the user told and the scene as
    // it was, when the file is missing or damaged; false and nothing said when the user keeps the
    // work.
    bool OpenProjectFile(const QString& path, bool askToSave = false);

    // ---- Avatar file (VeliraRuzivodiAvatarFile.cpp) --------------------------------------------------
    // The avatar written as an avatar file (see Velira::SaveAvatarFile). With askProperties the
    // user first gives the avatar id and the old-pose flag over parent; cancelling writes nothing
    // and gives false.
    bool SaveAvatarFile(QWidget* parent, const QString& path, Velira::AvatarRoot* avatar, bool exportObj,
                        bool askProperties) override;

    // ---- Environment file (VeliraRuzivodiEnvironmentFile.cpp) --------------------------------------
    // The wind, the lights, the ground and the 3D background written as the environment file; false
    // for an empty path or a file that could not be written (an earlier file is then left alone).
    bool MakeEnvironmentXMLFile(const QString& filePath);
    QByteArray EnvironmentXMLText();
    bool IsShowLightChecked() override;
    // The file the 2D editor's patterns were imported from, for refreshing them from it: the one
    // source file, or the one the user picks when there are several. False (filePath empty) without
    // one or when the user cancels.
    bool GetPreLoadedFilePath(QString& filePath);
    // The patterns brought up to date with the file they were imported from
    // (VeliraRuzivodiRefreshFile.cpp): a DXF, AAMA or ASTM file read again by the 2D editor, a PacX
    // or AMX file handed to it as it is, any other through the converter program beside the
    // program into a PacX file in the temporary folder. Nothing without a source or a converter.
    void OnRefreshFile();

    // ---- Saving and exporting (VeliraRuzivodiSave.cpp) ---------------------------------------------
    // The one save and export command of every file kind: the save dialog with the kind's filter,
    // start folder and suffixes (or, with overwrite, the current garment or project file), the
    // kind's writer inside a progress that pauses the simulation, the folder remembered in the
    // "Path" store and the inner windows named after the file. The 3D view's timer stands still
    // meanwhile. False when cancelled, refused or failed; a file that stood at the path before
    // survives a failed save.
    bool SaveFile(int kind, bool overwrite, const QString& fileName, int exportObj) override;
    bool SaveFileOfKind(int kind, bool overwrite) { return SaveFile(kind, overwrite, QString(), 1); }
    // The garment written to path (the pattern file's garment kind becomes 3 unless kept), with
    // its PNG picture beside it; false without pattern pieces or when the writer failed.
    bool SaveGarment(const QString& path, int kind, bool keepGarmentKind) override;
    bool WriteGarmentFile(const QString& path, const QString& thumbnailPath) override;
    // The 2D editor's pieces written to path as a PacX file; a failure is told with its cause.
    bool WritePacxFile(const QString& path);
    // The question before a modified garment is replaced or the program quits, with the save the
    // user chose: 3 nothing modified (or no piece to save) or OVERWRITE saved, 4 SAVE AS saved,
    // 1 NO, 2 CANCEL. A save that was cancelled or failed answers 2 too, so that no caller goes on
    // and loses the work.
    int SaveGarmentAs() override;
    // The current avatar saved to an avatar file the user names, without its OBJ export.
    void SaveAvatar() override;
    // The accessory maker over the main window, with the 3D timer stopped while it runs; without an
    // avatar it says so instead.
    void ShowAccessoryMaker() override;
    // The accessory maker run modally over parent (the save command for accessory files opens it).
    void OpenAccessoryMakerDialog(QWidget* parent);
    // The button preset maker, run modally over the main window (Ctrl+Shift+Alt+B in the 3D window).
    void ShowButtonPresetDialog() override;
    // ---- Pictures of the 3D window as shown (VeliraRuzivodiViewImage.cpp) ------------------------
    // One frame of the 3D window read from its frame buffer at the window's size; clean leaves the
    // second display switch out, otherwise the view draws as for a capture. Null without a shown
    // 3D window.
    void GrabFrameImage(QImage& image, bool alpha, bool clean) override;
    void GrabFrameImageAsShown(QImage& image, bool alpha) override;
    // The clean grab scaled into width x height, the aspect kept; with alpha when the background
    // is see-through.
    QImage GrabThumbnail(int width, int height) override;
    // The render window's picture saved as PNG where the user says, starting in the folder of the
    // last one.
    void SaveHQImage(const QImage& image) override;
    // The size box of the change-size tool bar takes the graded size names (with option 1, merged
    // into the names it holds: where the two lists differ the longer list's name, ";" and the
    // other's) and shows the pattern editor's current size; its own refill changes no size. False
    // without the box; names without a size change nothing.
    bool RefreshSizeList(const QStringList& sizes, int option) override;
    void UpdateGradingSizeList(const QStringList& sizes) override;
    // The picture kinds of SaveAvatarImages.
    enum ImageContent
    {
        ContentGarment = 0,
        ContentAvatarPlain = 1,
        ContentAvatar = 2,
        ContentEverything = 3
    };
    // The grab of one content kind saved at path (format from its suffix), the overlay panels and
    // whatever the kind hides shown again afterwards.
    void SaveAvatarImages(const QString& path, int kind) override;
    // The batch turnaround: one image at camera[0] degrees, or with camera[1] set eight at 0, 45 ..
    // 315 named option_<angle>.png in the folder path; camera[2] and camera[3] move the camera
    // closer and lower. The status file tells whether the last image was written.
    void SaveBatchImage(const QString& path, const QSize& size, const std::vector<float>& camera,
                        const QString& option) override;
    static QString BatchStatusPath() { return QStringLiteral("c:/BREWork/workingstatus.txt"); }
    // The 3D window as a saved file's picture wants it, set before the file is written and put back
    // afterwards: no grid, the front or back view or all patterns in view for some kinds, and the
    // avatar, its skeleton, the garment and the other avatars shown or hidden by kind. Kinds that
    // carry no picture of the 3D window are left alone. For the files whose picture is taken in a
    // frame of its own (the saved files' thumbnails), the window keeps showing what the user left
    // meanwhile: its file dialog and the boxes of the save stand over the user's view, not over the
    // picture's. A garment or project saved stays shown; one whose save failed (saved false) is
    // shown or hidden again as it was.
    void PrepareViewForThumbnail(int kind);
    void RestoreViewAfterThumbnail(int kind, bool saved = true);
    // The inner windows named after the saved file; a saved project is no garment file of its own.
    void SetWindowTitlesAfterSave(int kind, const QString& path);
    void ExportObjKeepingTitles(int kind);
    // The time line holds an animation an animation file can keep: a recorded or imported vertex
    // animation, a joint motion, a camera motion.
    static bool HasAnimationToSave();
    // The filters of the generic save and export dialogs (kinds 41 and 47), set by their commands.
    QString saveFilterList;
    // Set by the OBJ export commands for their save: an OBJ export leaves both windows' names.
    bool keepWindowTitles = false;

    // ---- Print and edit commands (VeliraRuzivodiEdit.cpp) ------------------------------------------
    // The window's printer, made on first use and kept, so page set-up and printing share a page.
    QPrinter& GetPrinter();
    // Escape in either window, and an undo while a tool is busy: a sketch page leaves its paste or
    // drops what it draws (sketch mode), the 3D tool ends its drag and pick, the pattern editor
    // cancels what it is doing, and both windows are redrawn.
    void CancelCurrentTools() override;
    // Before and after a modal step or a long file operation: the 3D view forgets its held buttons
    // and its tool ends its drag, the current 2D editor drops what it was doing, and a progress
    // left half open (entries without a bar, or a bar without entries) is reset. A dialog that
    // opens in the middle of a drag takes the button's release away from the views.
    void ReleaseViewInteraction() override;
    // A paste waiting for its click goes back to the mode before it, the sub-layer and round-corner
    // tools cancel their own operation, any other mode drops its drag, rubber band, drawing or
    // sewing.
    static void CancelPatternEditorAction(Velira::PatternEditor& editor);
    // The 3D view forgets its held buttons and its current tool ends its drag and its pick.
    static void ReleaseView3DTool(Velira::View3DBase& view3D);
    // Undo (or redo) in the pattern editor unless a half-done operation is only cancelled; then the
    // property page, both views and the 3D tool's handle are brought up to date.
    void UndoOrRedo(bool undo);
    // The editor whose steps undo and redo take: the current sketch in sketch mode, else the pattern
    // editor; null without one.
    Velira::Editor2D* UndoEditor() const;
    // While the Edit menu shows, Undo and Redo are enabled only with a step to take; once it closes
    // both are enabled again, so that their keys, the same commands, reach them whatever the menu
    // last showed (with nothing to take they do nothing).
    void ShowUndoRedoState(bool menuShown);
    // The paste flags, then the paste placement mode in the pattern editor (in every 2D editor in
    // sketch mode when sketchBranch).
    void PreparePaste(bool mirror, bool symmetric, bool sketchBranch);

    // ---- Application modes (VeliraRuzivodiModes.cpp) -----------------------------------------------
    // Switches the application mode (0 animation, 1 simulation, 2 sketch, 3 placement on fabric,
    // 4 colorway); with undo the switch is one undo step of the 2D editor.
    void ChangePlayMode(int mode, bool undo) override;
    // The sketch canvas: entering sketch paints the 3D window opaque white without its background
    // picture, leaving it puts back what was there.
    void SwitchSketchBackground(int oldMode, int newMode);
    // Unless a recording runs and the user declines to stop it: stops the recording, the playback
    // and the simulation and releases the 3D tool's pick; false on the user's NO.
    bool StopRecordingAndSimulation();
    // The simulation-settings preset remembered for the mode and, in animation, the repeat switch.
    void RestoreModeSimulationSettings(int mode);
    // The placement-on-fabric tabs anew; keepCurrent keeps the current tab, else the first is current.
    void RefreshPlacementTab(bool keepCurrent) { SetFabricPlacementTab(keepCurrent); }

    // ---- Placement-on-fabric tabs (VeliraRuzivodiPlacement.cpp) ------------------------------------
    // Makes the tab current without reporting it, points the placement tool at its fabric, frames
    // that fabric's patterns and shows its property page; nothing for a tab out of range.
    void SelectPlacementTab(int index) override;
    void SetFabricTab(int index) override { SelectPlacementTab(index); }
    // The user chose the tab: the fabric of the tab becomes the only selection and the placement
    // tool's fabric, framed, with its property page, as one undo step.
    void SelectFabricTab(int index) override;
    // In placement mode the tabs anew, keeping the current one.
    void RefreshFabricPlacementTabs() override;
    // The tabs anew: keeping the current one, or after pointing the placement tool at the first
    // placeable fabric of the fabric store, at the first tab.
    void SetFabricPlacementTab(bool keepCurrent) override;
    // The pattern editor's placement tool, made when the editor has none; null without an editor.
    Velira::PlacementOnFabricAction* GetPlacementTool();

    // ---- Layouts, tool bars and closing (VeliraRuzivodiWindowState.cpp) ----------------------------
    void SaveModeLayout(int mode);
    void RestoreModeLayout(int mode);
    bool HasModeLayout(int mode) const;
    void WriteModeLayouts(QSettings& store) const;
    void ReadModeLayouts(QSettings& store);
    static bool HasStoredModeLayouts(QSettings& store);
    // Each dock remembers, for the mode, whether it is folded into a side docking bar, and comes out
    // of it; FoldDocksForMode folds back what is recorded for the mode.
    void UnfoldDocksForMode(int mode);
    void FoldDocksForMode(int mode);
    // Every dock's whole fold map from the group "Docking" of the store, as the docks wrote them.
    void LoadDockFoldMaps(QSettings& store);
    // The mode's fold entries of a default layout (the group "Docking" inside the store's current
    // group); the other modes' entries stay.
    void LoadDefaultDockFoldStates(int mode, QSettings& store);
    // Places the tool bars in their inner windows' top areas, in their fixed order and rows; placing
    // them again re-establishes that order.
    void AddToolBarToMainWindow();
    // Takes the tool bars out of their places (hiding them) until AddToolBarToMainWindow puts them
    // back.
    void RemoveToolBarFromMainWindow();
    // Shows each tool bar of the mode as its user left it, hides the others.
    void ApplyToolBarsForMode(int mode);
    // Enables and shows, or disables and hides, the pattern commands of the 3D menus.
    void EnablePatternActions(bool available);
    // Decides each tool bar's visibility from the "Status" store (a bar without a key counts as
    // visible, except "Measure ToolBar"); reset shows every bar of the mode.
    void CheckToolBarVisibleStatusAtInitialize(bool reset);
    // The mode's default layout, captured once per mode.
    void SaveInitialLayoutToRegistry();
    // Back to the current mode's default layout: its frame, states, tool bars and folds; the side
    // docking bars are emptied in any case.
    void LoadInitialLayoutFromRegistry();
    void OnClickedDefaultWindowLayout() { LoadInitialLayoutFromRegistry(); }
    // The status bar's view buttons: the current mode's default window states with its tool bars
    // and folds (the geometry stays), and one of the two windows alone.
    void RestoreDefaultViewState() override;
    void ShowOnlyView(bool view3D) override;
    // The state of the last run, once at start-up: the mode layouts, the inner windows, the screen and
    // the tool bars.
    void RestoreWindowState(QSettings& store);
    // Every tool bar of the main window and its inner windows.
    QList<VLToolBar*> FindToolBars() const;
    QList<VLDockWidget*> FindDockWidgets() const;
    // The screen number of the last run that RestoreWindowState read.
    int GetRestoredScreenNumber() const { return restoredScreenNumber; }

    // ---- Main-frame services (VeliraRuzivodiFrameServices.cpp) ------------------------------------
    // Play, first and last frame and repeat are disabled while a cloth recording runs.
    void SetRecordingActionsEnabled(bool enabled) override;
    // Clears the lock of every piece and of its internal shapes (not of shapes nested deeper).
    void UnlockAllShapes();
    // Sets one flag of every pattern to value as one undo step of the pattern editor (none without
    // an editor); the list is not empty.
    void SetPatternsFlagWithUndo(const std::vector<Velira::Pattern*>& patterns, bool (Velira::Pattern::*getter)() const,
                                 void (Velira::Pattern::*setter)(bool), bool value);
    // 3D Garment > Reverse Arrangement: the selected patterns flip their arrangement left to right
    // (X) or top to bottom (Y), the first pattern's flag deciding the new value for all.
    void OnArrangeReverseX();
    void OnArrangeReverseY();
    void ReverseSelectedArrangement(bool leftRight);
    // ---- Display and window switches (VeliraRuzivodiViewSwitches.cpp) -------------------------------
    // "Show 3D Grid" follows its check; "Show Frame Rate" switches the frame-rate and polygon line.
    void OnShow3DGrid();
    void OnShowFrameRate();
    // Windows > 2D Pattern Window, 3D Garment Window: each window follows its entry's check; a shown
    // window brings the tool bars of the current mode (Renderer: VeliraRuzivodiRenderer.cpp).
    void OnShow2DWindow(bool checked);
    void OnShow3DWindow(bool checked);
    void ConnectViewSwitches();
    // ---- Avatar commands (VeliraRuzivodiAvatarCommands.cpp) -------------------------------------
    // Avatar > Reset Joints: the selected avatars that stand in a pose go back to their initial
    // pose and are refitted; one undo step when any avatar moved, none otherwise.
    void OnResetJoint();
    // Avatar > Hide Avatar: the selected avatars that show are hidden; Show All Avatars: every
    // hidden avatar shows. One undo step when any avatar changed, none otherwise.
    void OnHideAvatar();
    void OnShowAllAvatars();
    // Deactivate Avatar: the selected avatars all take the opposite of the first one's part in the
    // simulation, and the cloth drops its simulation data; one undo step. With none selected it
    // says so and records nothing.
    void OnActivateAvatar();
    void SetAvatarsVisible(const std::vector<Velira::AvatarRoot*>& roots, bool visible);
    // Avatar > Delete All Avatars: every avatar leaves the scene (CloseAllAvatars), the arrangement
    // volumes and points are hidden, the avatar editor forgets the style and the 3D window is
    // untitled.
    void OnClearAvatar();
    // Every avatar leaves the scene with what depends on it (animations, cameras, undo steps) and
    // the trees follow.
    void CloseAllAvatars() override;
    // The 3D window's background colour chosen in the colour dialog, with its alpha; the copy the
    // mode switches restore follows it, even when the dialog is cancelled. No menu shows it.
    void OnChangeBackgroundColor();

    // ---- The render window's commands (VeliraRuzivodiRenderer.cpp) ------------------------------
    // Render > Render: the render window comes forward with its Windows entry checked, the
    // selection is emptied, the current size preset applied again, and the scene is handed to the
    // renderer with the render settings on the property page.
    void OnClickedHighQualityRenderer();
    // Display > Windows > Renderer: checked, the render command above; unchecked, the window hides.
    void OnShowHQRenderer();

    // ---- Dock menus and view commands (VeliraRuzivodiDockMenus.cpp) --------------------------------
    // One show action per side panel and the animation editor, one docking action per side panel,
    // each a child of its dock, listed in the Windows menu before the default-layout entry.
    void CreateDockMenuActions();
    // The drop-down buttons of the measurement, selection and pinning tools show the tool chosen
    // last: each slot makes the action its button's face unless it is already.
    void OnChangedMeasureCircum(QAction* action);
    void OnChangedMeasureLength(QAction* action);
    void OnChangeMultipleSelection(QAction* action);
    void OnChangeMultiplePinning(QAction* action);
    // The drop-down buttons, once the tool bars carry them.
    QToolButton* measureCircumButton = nullptr;
    QToolButton* measureLengthButton = nullptr;
    QToolButton* multipleSelectionButton = nullptr;
    QToolButton* multiplePinningButton = nullptr;
    // Opens a closed dock and closes an open one; a dock folded in the current mode leaves its bar.
    void OnToggledDockWidgetShowAction();
    // Folds an open dock into its side bar (or sends one shown out of its bar back), and opens a
    // closed one out of its bar.
    void OnToggledDockWidgetDockingAction();
    // Outside sketch mode the comments' entries only say "Comment mode only.": true then.
    bool RefuseCommentsOutsideSketch(const QDockWidget* dock);
    void UnfoldFromBar(VLDockWidget* dock);
    // Brings the dock menu actions in line with the docks: a show action is checked while its dock
    // is visible; a docking action is checked while its dock is folded into a side bar in the current
    // mode and enabled while the dock is visible or folded. The animation editor's entries show only
    // in animation mode, the comments' only in sketch mode. Captions are the docks' object names
    // (docking ones followed by " (Hide)"), with four blanks in front when indent is set.
    void UpdateDockMenuActions(bool indent) override;
    QList<QAction*> DockShowActions() const override { return dockShowActions; }
    QList<QAction*> DockDockingActions() const override { return dockDockingActions; }
    // Checks the window actions of the 3D, 2D and render windows while their docks are visible
    // (each only when both action and dock exist).
    void UpdateWindowMenuActions();
    // Each enabled action's tool tip gets its shortcut appended, as "Undo ( Ctrl+Z )".
    void AppendShortcutsToToolTips();
    // The tool tips that name their shortcut name the one the action has now (none once it lost it,
    // as the divided gizmo takes Q, W and E), after its shortcut changed.
    void ShowShortcutsInToolTips();
    // Zooms the 2D view to its selection when its area has the focus, the 3D view otherwise.
    void OnZoomToSelected();
    // Prints the 3D window's picture at the page's top left, as wide as the page unless that makes it
    // taller than the page; the overlay items are hidden meanwhile.
    void OnPrintOn3D();
    void OnPrintOn3D(bool fromMenu);
    // The printed size of a picture on a page of the given size.
    static QSize PrintedPictureSize(const QSize& picture, const QSizeF& page);

    // Keys reach the 2D, 3D or render scene whose container has the focus, and the held keys are
    // kept (VeliraRuzivodiKeys.cpp).
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void RouteKeyPress(QKeyEvent* event);
    void RouteKeyRelease(QKeyEvent* event);
    // Hands the key to the scene of the view that holds the focus (the render window's only with
    // withRenderWindow); false when none holds it.
    bool SendKeyToFocusedView(QKeyEvent* event, bool withRenderWindow);
    // The menu of the dock entries at the pointer: every show entry and, with more than one, every
    // folding entry after a separator.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void GetPipingMenuActions(QList<QAction*>& actions) override;
    void GetButtonMenuActions(QList<QAction*>& actions) override;
    // A remote quit: the open progress ends, unsaved work is offered for saving, and unless the
    // user cancels, the autosave files go and the application's event loop ends.
    void RequestQuit();
    // ---- Remote commands (VeliraRuzivodiRemoteCommands.cpp) ---------------------------------------
    // One queued packet of another program, carried out by its command id; ids of no command and
    // packets whose paths or numbers do not hold are ignored.
    void ExecuteCommand(const Velira::Breket& command) override;
    // A PacX or AMX pattern file in a new garment.
    void RemoteOpenPatternFile(const QString& path);
    // A garment file, unless it is the one open.
    void RemoteOpenGarment(const QString& path, bool merge);
    // A PacX garment through the 3D view's loader, the simulation stopped afterwards.
    void RemoteLoadPacx(const QString& path, bool merge);
    // A PacX file's pieces added in the 2D window.
    void RemoteLoadPacxPatterns(const QString& path);
    // The avatar's sizes move to the packet's over its step count of ticks.
    void ChangeAvatarSizeRemotely(const Velira::AvatarSizeBreket& packet);
    void ImportCacheRemotely(int id, const Velira::Import_MayaCache_PointCache_MddCache_Breket& packet);
    void ExportCacheRemotely(int id, const Velira::Export_MayaCache_PointCache_MddCache_Breket& packet);
    // The gizmo the Q, W and E keys asked for last (1, 2 or 3) while the gizmo is divided.
    int gizmoKeyMode = 0;
    // The flip entries read plainly (true) while the box selection's menu is about to open with a
    // right click, and indented like the menu's other entries otherwise; an unchanged state
    // touches nothing.
    void SetReverseActionCaptions(bool plain);
    // The state last given, -1 before the first press.
    int reverseCaptionsPlain = -1;
    // The window filters the keys of its view containers, the 3D window's dock and frame and the
    // menu bar.
    void InstallViewEventFilters();

    // ---- Action state helpers: an action is touched only when it exists and differs ---------------
    // The action of the main window with the object name, or null while the form has none.
    QAction* FindAction(const char* objectName) const;
    // The tool bar of the inner frames with the object name, or null.
    VLToolBar* FindToolBar(const char* objectName) const;
    static void SetActionChecked(QAction* action, bool checked);
    static void SetActionEnabled(QAction* action, bool enabled);
    static void SetActionVisible(QAction* action, bool visible);
    static void SetActionText(QAction* action, const QString& text);

    // Every action and menu of the menu bar, reached by its object name.
    Ui::VeliraRuzivodiClass ui;

    // The menus follow the scene on every tick of the 3D window, with some hundred lookups by name
    // each time: the names asked for, each with its action, or with none while the window has no
    // action of that name (an action added or removed empties the table), and the tool bars found
    // (a tool bar not found is looked for again).
    template <typename T>
    struct NamedLookup
    {
        QByteArray name;
        QPointer<T> object;
    };
    mutable QHash<const char*, NamedLookup<QAction>> actionsByName;
    mutable QHash<const char*, NamedLookup<VLToolBar>> toolBarsByName;

    // The dock menu actions; each action's parent is its dock (null actions are skipped by the dock
    // title bars' menu).
    QList<QAction*> dockShowActions;
    QList<QAction*> dockDockingActions;
    VLDockingBar* leftDockingBar = nullptr;
    VLDockingBar* rightDockingBar = nullptr;

    // The inner window in the form's grid, holding the docks of the 3D, 2D and render windows, and
    // the inner windows in those docks that carry each window's tool bars around its OpenGL widget.
    DummyMainFrame* dummyWindow = nullptr;
    DummyMainFrame* dummyWin1 = nullptr;
    DummyMainFrame* dummyWin2 = nullptr;
    DummyMainFrame* dummyWinHQR = nullptr;
    QDockWidget* dockWidget_Avatar = nullptr;
    QDockWidget* dockWidget_Pattern = nullptr;
    QDockWidget* dockWidget_HQRenderer = nullptr;
    // The OpenGL widgets ("widget3d", "widget2d", "widget2dhq"); the 3D cursor is set on the first.
    View3DWidget* view3DWidget = nullptr;
    View2DWidget* view2DWidget = nullptr;
    ViewHQWidget* viewHQWidget = nullptr;

    // The panels beside the windows; each may be absent, and the operations that reach it then do
    // nothing.
    VLDockWidget* objectBrowserDock = nullptr;
    QTabWidget* objectBrowserTabs = nullptr;
    // The captions the flip commands have now; the form's are indented.
    SelectTreeCtrl* objectBrowserTree = nullptr;
    SelectTreeCtrl* arrangementTree = nullptr;
    SelectTreeCtrl* boundingVolumeTree = nullptr;
    SelectTreeCtrl* measureTree = nullptr;
    FabricListWidget* fabricList = nullptr;
    ButtonStyleListWidget* buttonStyleList = nullptr;
    ButtonStyleListWidget* buttonHoleStyleList = nullptr;
    VLElementListWidgetT<Velira::TopStitchStyleProperty>* topStitchStyleList = nullptr;
    VLDockWidget* propertyEditorDock = nullptr;
    // The stacked pages of the property dock, one per index of PropertyPage.
    QStackedLayout* propertyPageStack = nullptr;
    // How each page built on first use is made; empty once it is built (or for the pages built with
    // the dock).
    mutable std::array<std::function<QWidget*()>, PropertyPageCount> pendingPropertyPages;
    // The general page, shown for the selections without a page of their own.
    PropertyEditorWidget* propertyEditorWidget = nullptr;
    // The page of the library's active simulation settings.
    SimulationPropertyWidget* simulationPropertyWidget = nullptr;
    // The page of pattern pieces and internal shapes.
    PatternPropertyWidget* patternPropertyWidget = nullptr;
    FabricPropertyWidget* fabricPropertyWidget = nullptr;
    // The page of avatars, joints, mesh parts and the other 3D scene nodes.
    AvatarPropertyWidget* avatarPropertyWidget = nullptr;
    VLDockWidget* libraryDock = nullptr;
    VLDockWidget* commentsDock = nullptr;
    Velira::SketchWidget* sketchWidget = nullptr;
    // The comments dock's contents: the sketch page panel.
    void CreateSketchPanel();
    // The sketch tools on the sketch tool bar (pens, comment, selecting), once.
    void FillSketchToolBar();
    VLMainDockWidget* colorwayDock = nullptr;
    DialogColorwayList* colorwayPanel = nullptr;
    DialogCoordinationViewer* colorwayViewer = nullptr;
    QDockWidget* placementOnFabricDock = nullptr;
    PlacementOnFabricTabBar* placementOnFabricTabBar = nullptr;
    AnimationEditor* animationEditor = nullptr;
    // The program's one status bar; a window made while another lives takes it over.
    QPointer<VLStatusBar> statusBar;
    // The one avatar editor, made hidden with the window and kept as long.
    DialogAvatarEditor* avatarEditor = nullptr;
    // The new-features window shown at the first tick, kept until the window goes.
    std::unique_ptr<QWidget> noticeWindow;
    // The tool bar holding the playback-speed button, and the button.
    QToolButton* playbackSpeedButton = nullptr;
    // The graded sizes' box of the change-size tool bar.
    QComboBox* sizeComboBox = nullptr;

    // The actions of the window menu, in menu order (null entries are skipped), with the three that
    // show the 3D, 2D and render windows.
    QList<QAction*> windowActions;
    QAction* action_WindowCloth = nullptr;
    QAction* action_WindowPattern = nullptr;
    QAction* action_WindowHQRenderer = nullptr;

    // The play and record actions and the 3D editing modes that the 3D window reads, until their
    // menus exist.
    QAction* action_ShowArrangement = nullptr;
    QAction* actionAnimation_Play = nullptr;
    QAction* action_RecordAnimation = nullptr;
    QAction* actionRepeat = nullptr;
    QAction* actionEdit_Pattern_in_3D = nullptr;
    QAction* actionEdit_Seam_Lines_in_3D = nullptr;
    QAction* actionFree_Sewing_in_3D = nullptr;
    QAction* actionSegment_Sewing_in_3D = nullptr;
    // The 1:1 real-scale view of the 3D window is on while this is checked.
    QAction* action1_1_Screen = nullptr;

    // Cleared while the piping context menu is being prepared: the piping captions then go without
    // their four leading blanks. Set again at the end of OnUpdateMenu.
    bool menuIndentation = true;
    // False from the start of the project initialisation until its end: the tool-bar state waits.
    bool projectInitialized = true;
    // The garment changed outside the 2D editor's undo stack; cleared by a successful save-over.
    bool garmentModified = false;
    // The language menu's entries; made with the window.
    QActionGroup* languageGroup = nullptr;
    // The stress and strain map panel; one for the run, a child of the window.
    DialogStretchingRatioDisplay* stressMapDialog = nullptr;
    QStringList startUpCommandLine;
    std::unique_ptr<QPrinter> printer;
    // The filters of the open dialog that lets the chosen filter decide the type.
    QString pendingOpenFilters;
    // An open by path is under way.
    bool fileOpenInProgress = false;
    // What later starts handed over and the program has not carried out yet, oldest first, opening
    // at most kMostWaitingOpens files between them, and the timer that looks again whether it may;
    // set while one of them is carried out. The refusals and the count of those that found the
    // queue full (with how many waited then) wait to be told in one box.
    QList<QStringList> handOvers;
    QTimer* handOverRetry = nullptr;
    bool carryingOutHandOver = false;
    // Set while a line is carried out that alone made the program unattended (it was not already,
    // as an automatic run is): a person may well be at the screen, and what would lose their work
    // waits for their answer.
    bool unattendedForHandOver = false;
    QStringList handOverRefusals;
    int droppedHandOvers = 0;
    int waitingWhenDropped = 0;
    // An automated test run: the import options dialogs accept themselves and the pose question
    // counts as answered yes.
    bool automatedTestMode = false;
    // The notices shown once per run.
    bool simulationQualityNoticePending = true;
    bool printLayoutNoticePending = true;
    // The deferred save: nothing makes the timer yet, and 58 is no kind the dispatcher saves.
    QTimer* saveTimer = nullptr;
    int pendingSaveKind = 58;
    bool pendingSaveOverwrite = false;
    // The 3D window's state before a saved file's picture was set up, kept until it is put back.
    struct ViewBeforeThumbnail
    {
        // 0 front view, 1 back view, 2 all patterns in view, 3 the camera kept but put back
        // afterwards all the same, 4 the camera neither touched nor recorded.
        int cameraMode = 4;
        Velira::Matrix4 view;
        Velira::vec3 centre;
        bool gridShown = true;
        bool avatarShown = false;
        bool garmentShown = false;
        std::vector<bool> avatarsShown;
        bool skeletonShown = false;
        int displayMode = 1;
        // The gizmo tool whose gizmo was hidden, and whether it showed it; null when none.
        Velira::AvatarWindowGizmoAction* gizmoTool = nullptr;
        bool gizmoShown = false;
        // Whether the 3D window's drawing was held back for the picture, and whether it drew before.
        bool drawingHeld = false;
        bool drawingEnabled = true;
    };
    ViewBeforeThumbnail thumbnailView;

public:
    // ---- Command lines (VeliraRuzivodiHandOver.cpp) ---------------------------------------------
    // "-View_Shadow" or one of the launch tokens: a first argument that lets start-up go on.
    static bool IsLaunchArgument(const QString& text);
    // The "-Load_Avatar_Size" groups of four digits as sizes ("1705" is 170.5); only 2, 8 or 25
    // groups give any, and one that is no such number gives none.
    static std::vector<float> AvatarSizesFromGroups(const QStringList& groups);

private:
    // The cases of a command line, each true when it was the one and was carried out.
    bool RunToolOption(const QStringList& check);
    bool RunAutomaticTestOption(const QStringList& check);
    bool RunOpenTest(const QStringList& check);
    // laterStart: the line came from a later start, whose file may have gone since it was checked.
    void RunBatchOptions(const QStringList& items, bool laterStart);
    void CarryOutCommandLine(const QStringList& entries, bool laterStart);
    // Carries out what later starts handed over, oldest first, each once it is checked; what is
    // refused is told in one box once none waits. While a box waits for its answer, a file opens or
    // another job runs (inside whose event loop the hand-over arrives) they wait and the timer looks
    // again.
    void CarryOutHandOvers();
    void TellRefusedHandOvers();
    bool MayCarryOutHandOver() const;
    void OpenBatchGarment(const QString& path);
    // The avatar's sizes move to sizes (2 or 8 in centimetres, fitted; 25 as they are) over frames.
    bool StartAvatarSizeMorph(Velira::AvatarRoot& root, std::vector<float> sizes, bool heightToNeck, float frames);

public:
    // The most files the hand-overs that wait while a box is up may open between them (a line that
    // opens none counts as one); more are dropped and counted.
    static constexpr int kMostWaitingOpens = 32;
    // What a waiting hand-over counts against kMostWaitingOpens.
    static int HandOverWeight(const QStringList& entries);
    // The most refusals one box quotes; the others are counted.
    static constexpr int kMostToldRefusals = 5;

public slots:
    // The program's own command line at start-up (the program path first, each argument an entry
    // of its own). A file named first opens; otherwise the tool and test options run, or the batch
    // options once their values are checked as a later start's are (a refusal is told in words),
    // and a first argument that is neither a file nor a launch argument ends the program.
    void AppMessage(const QStringList& entries);
    // What a later start hands over, once the event at hand is handled and no box waits for its
    // answer: checked, then as AppMessage, except that the test options are not taken, a refused
    // command line is told in words, and a file gone meanwhile is reported and the program goes on,
    // the user's work with it.
    void LaterStartMessage(const QStringList& entries);
    // ---- Side docks and their docking bars (VeliraRuzivodiDocking.cpp) --------------------------------
    // Ties every side dock to the docking bar of its side and puts the bars at the window's edges.
    void OnChangedDockWidgetLocation();
    // A dock moved: its title bar folds it into the bar of its new side.
    void OnChangedDockWidgetArea(Qt::DockWidgetArea area);
    // Hides the library dock while it is visible, shows it otherwise.
    void ShowLibrary();
    // ---- Slots reached by name through the meta-object system; no menu entry connects them ---------
    // The simulation stops (SetClothThick) or starts again (SetClothTexture).
    void SetClothThick();
    void SetClothTexture();
    // The menus' and tool bars' states, and the simulation actions' icons, follow the model.
    void UpdateToolBar();
    void Update3DIcon();
    // "Frame Stepping" plays the time line frame by frame; any other text plays it in real time,
    // its clock started afresh.
    void OnChangeAnimationPlayMode(const QString& mode);
    // Save As of a GSTP file through the dispatcher, with the GSTP filter alone.
    void OnSaveGSTP();
    // The current avatar saved to an avatar file the user names, without its OBJ export.
    void OnFileSaveAvatarDisableExportOBJ();

    // ---- Project and garment files -------------------------------------------------------------------
    // After the save-changes question (unless CANCEL), a new garment.
    void OnNewGarmentFile();
    void OnFileSaveover();
    void OnFileSaveProjectover();
    // Saves the garment under a name the user chooses; an editor without pieces is told so.
    void OnFileSaveCloth();
    // The deferred save of the pending kind; one timeout saves once.
    void OnFileSaveTimeout();
    // ---- Open -------------------------------------------------------------------------------------------
    void OnFileLoad();
    void OnFileLoadCloth();
    void OnFileMergeCloth();
    void OnFileLoadAvatar();
    void OnFileAddAvatar();
    void OnFileLoadAnimation();
    void OnFileLoadPose();
    void OnFileLoadMotion();
    void OnFileLoadEnvironment();
    void OnFileLoadMorphTarget();
    void OnLoadBackgroundTexture();
    // ---- Background and the one-to-one view (VeliraRuzivodiViewDialogs.cpp) -----------------------
    // The background dialog; a run that was not accepted puts the opening background back.
    void OnFormatBackground();
    // ---- Language and texture refresh (VeliraRuzivodiLanguage.cpp) ---------------------------------
    // The language menu's exclusive group, the language in effect ticked.
    void CreateLanguageGroup();
    // The ticked language is stored for the next start (2 for it, 0 for the others) unless it is
    // the one in effect; the user is told to restart.
    void OnChangeLanguage();
    void StoreLanguageChecks(QSettings& store, QAction* chosen);
    // Pictures whose files changed are read again, with the appearance file; the fabric faces that
    // show one as their base texture rebuild what they derive from it.
    void OnRefreshTextures();
    // The 3D window shown at the screen's real size while action1_1_Screen is on, after the
    // screen-size box; off again, the perspective camera comes back.
    void OnOneToOneScreen();
    void OnCloseOneToOneScreen();
    // The screen-size box alone, while the one-to-one view is on.
    void OnOpneOneToOneDialog();
    // The controls that do not work in the one-to-one view (and the multiview capture).
    void SetCaptureActionsDisabled(bool disabled);
    void LeaveOneToOneView() override { OnCloseOneToOneScreen(); }
    // The exit and screen-size buttons shown over the 3D window in the one-to-one view, and the
    // stress and strain map panel that Simulation > "Stress/Strain Map Properties" shows.
    void CreateViewDialogs();
    // Opens the recent file of the action, after the save question for the garment-replacing types.
    void OnOpenRecentFile();
    // The size box's choice: the pattern editor switches its graded patterns to that size, one undo
    // step (VeliraRuzivodiSizeList.cpp).
    void OnChangeSize(int index);
    void OnFileOpenCameraProjection();
    void OnFileOpenCameraTransformation();
    void OnImportOBJ();
    void OnImportAddOBJ();
    void OnImportCollada();
    void OnImportAddCollada();
    void OnImportFBX();
    void OnExportDxf();
    void OnExportFBX();
    // The garment, or the selected pieces, as OBJ with its MTL files.
    void OnExportClothOBJ();
    void OnExportSelectedClothOBJ();
    // The 3D window's scene as an LXO scene with its lights and camera.
    void OnExportLxo();
    // The recorded garment animation as an OBJ per frame or as a vertex cache.
    void OnExportOBJAnimation();
    void OnExportMayaCache2009AndBelow();
    void OnExportMayaCache2010AndAbove();
    void OnExportPointCache();
    void OnExportMayaMaxMDDCache();
    void OnExportLightWaveMDDCache();
    // Before a mesh export: the 3D cloth follows the 2D pieces and its seam vertices are merged.
    void PrepareGarmentForExport();
    void OnImportSTL();
    void OnOBJToGarment();
    void OnImportMayaCache();
    void OnImportPointCache();
    void OnImportMayaMaxMDDCache();
    void OnImportLightWaveMDDCache();
    // Save As of an avatar, pose, motion, animation, project and camera file
    // (VeliraRuzivodiFormCommands.cpp).
    void OnFileSaveAvatar();
    void OnFileSavePose();
    void OnFileSaveMotion();
    void OnFileSaveAnimation();
    void OnFileSaveProject();
    void OnFileSaveCameraProjection();
    void OnFileSaveCameraTransformation();
    // ---- File and scene entries (VeliraRuzivodiFileMenus.cpp) ---------------------------------------
    // Save As > Surface Textures: the garment's texture images copied into a chosen folder.
    void OnFileSaveAllGarmentRelatedTextures();
    // The textile coordination open and save entries, hidden until their files can be read.
    void OnFileLoadTCO();
    void OnFileSaveTCO();
    // Avatar > Delete All Scenes/Props: every scene prop leaves the scene and the object browser.
    void OnClearAllScenesProps();
    // The generic Save, Import and Export: the dialog offers every kind of its list, and the chosen
    // filter gives the kind.
    void OnFileSave();
    void OnImport();
    void OnExport();
    // Between the 2D and the 3D window: the one shown gives way to the other; the 2D window comes
    // with pattern editing and stops a running simulation.
    void OnSwichingWindow();
    void ConnectFileMenus();
    // The DXF-AAMA and PacX pattern imports, in place of the garment or added to it.
    void OnImportDXF();
    void OnMergeDXF();
    void OnFileLoadPACX();
    void OnFileSavePACX();
    // Import > TRZ: the AMX pattern import in place of the garment.
    void OnImportTRZ();
    void OnPacxFileMergeCloth();
    // 2D Pattern > Lock: every pattern, or every internal shape, locked or unlocked with the entry's
    // check state, as one undo step.
    void OnRemoveSymmetry();
    void OnClickedPatternLockFunction(bool lock);
    void OnClickedInnerShapeLockFunction(bool lock);
    // After the save-changes question (unless CANCEL), the project chosen in the open dialog.
    void OnFileOpenProject();
    // ---- Print and edit --------------------------------------------------------------------------------
    void OnPrint();
    void OnPrintPreview();
    void OnPageSetup();
    // Draws the 2D window's patterns onto the printer's page.
    void OnRealPrint(QPrinter* target);
    void OnEditUndo();
    void OnEditRedo();
    // By the selection and the focus: pins through the cloth, pipings and buttons through the 3D
    // tool, else the focused window's selection; nothing in sketch mode.
    void OnDelete();
    void OnEditCut();
    // The pattern editor's selection to the copy buffer; in sketch mode the sketch editor's copy.
    void OnEditCopy();
    void OnSelectAll();
    void OnEditPaste();
    void OnEditMirrorpaste();
    void OnEditSymmetricpaste();
    // ---- Menu state ----------------------------------------------------------------------------------
    void OnUpdateMenu();
    void OnUpdateSewingMenu();
    // "Activate Sewing (All)" and "Show Sewing (All)", enabled while some seam is inactive or hidden;
    // run before every menu that holds them shows.
    void OnUpdateAllSewingEntries();
    void OnUpdateCopyPasteMenu();
    void OnUpdateToolBarMenu();
    void OnClickedCloseButton() { OnUpdateMenu(); }
    // ---- Modes ---------------------------------------------------------------------------------------
    void OnChangeToSimulationMode(bool undo);
    void OnChangeToColorwayMode(bool undo);
    void OnChangeToPlacementOnFabricMode(bool undo);
    void OnChangeToSketchMode(bool undo);
    int OnChangeToAnimationMode(bool undo);
    bool DoBeforeModeChangeExceptAnimationMode(int mode);
    void DoAfterModeChangeExceptAnimationMode(int mode, bool hide2DWindow, bool enablePatternActions);
    void OnAutoChangeMode(QAction* action);
    void OnSpeedIconChanged(QAction* action);
    void ShowAnimationEdit(bool show);
    // "Avatar Editor": checked opens the editor on "AVATAR STYLE", unchecked hides it.
    void OnAvatarStyle();
    // ---- Preferences and Help (VeliraRuzivodiPreferences.cpp) -----------------------------------------
    // "3D Grid Brightness": the modal brightness dialog of the 3D window's floor grid.
    void On3DGridBrightness();
    // "About": the about box with the program's version.
    void OpenAboutBox();
    // "Garment Info": the save history of the current garment and its garment ID; a changed ID marks
    // the garment modified (VeliraRuzivodiGarmentInfo.cpp).
    void OpenClothFileInfoBox();
    // "User Settings": the preferences dialog, with the 3D window's updates stopped while it is open;
    // afterwards the gizmo type is applied again.
    void OnPreferenece();
    // ---- Help links (VeliraRuzivodiHelpLinks.cpp) ---------------------------------------------------
    // Each opens its page of the program's web site in the desktop's browser, over HTTPS; nothing
    // opens while no site is installed.
    void OnEnglishManual();
    void OnKoreanManual();
    void OnChineseManual();
    // Reached by no menu entry: the window takes the Japanese manual out of the Manual menu.
    void OnJapaneseManual();
    // A PDF document.
    void OnKoreanTutorial();
    void OnEnglishTutorial();
    // The partner firm's 3D page; no menu entry.
    void OnCorvellMenual();
    // "FAQ" and "Q&A": the question pages, told the signed-in user's id.
    void OnClickedFAQButton();
    void OnClickedQAButton();
    // "New In VD5": the page of new features.
    void OnClickedWhatsNewButton();
    // Avatar > "Create 3D Body Model": the maker's page for body models.
    void OnClickCreate3DBodyModel();
    void ConnectHelpLinks();
    QString CurrentUserId() const;
    // ---- Stored shortcuts (VeliraRuzivodiUserSettings.cpp) -------------------------------------------
    // Keeps every enabled command's built-in shortcut for the preferences' Reset; run while the
    // window is built, before any stored shortcut is applied.
    void StoreBuiltInShortcuts();
    // The "Etc" values of the "preference" store the program runs with, read while the window is
    // built: unit, stitch-property flag, mesh type and gizmo type, then the arrangement defaults
    // (which write the built-in values the store lacks).
    void ReadUnitPreference();
    void ReadStitchPropertyPreference();
    void ReadMeshTypePreference();
    void ReadGizmoTypePreference();
    void ReadArrangementPreferences();
    // The stored shortcuts and gizmo check states of one menu and its sub-menus; what the store
    // lacks is written from the actions.
    void ApplyMenuPreferences(QMenu* menu, QSettings& store);
    // Whether any command's stored shortcut is that key.
    static bool IsShortcutInUse(const QString& keyText);
    // ---- What the preferences dialog hands on (PreferenceHost, VeliraRuzivodiUserSettings.cpp) -------
    void ChangeUnitPreference(std::uint32_t unitMode) override;
    void ChangeMeshTypePreference(std::int32_t meshType) override;
    void ChangeGizmoTypePreference(std::uint32_t gizmoType) override;
    void SetKeepStitchPropertyPreference(bool state) override;
    void SetProjectFilePath(const QString& path) override;
    void UpdateSelectionViews(Velira::Element* element) override;
    // ---- Closing -------------------------------------------------------------------------------------
    // "Quit": the save-changes question, then the autosave files go and the program ends.
    void Quit();

public:
    // A later start's command lines, which the application object announces, to LaterStartMessage.
    void ConnectApplicationMessages(QObject* application);
    // ---- Video capture of the 3D window (VeliraRuzivodiCapture.cpp) --------------------------------
    // The capture dialog for a turntable or a free-view take; only in simulation and animation.
    void OnExecTurntableVideoCaptureDialog();
    void OnExecFreeViewVideoCaptureDialog();
    // A take at the record area starts, unless one exists.
    void StartTurntableRecording(const QRect& area, float duration, bool clockwise) override;
    void StartFreeViewRecording(const QRect& area) override;
    // The take is gone.
    void DeleteVideoObject() override;
    Velira::VideoObject* GetVideoObject() const { return videoObject.get(); }
    // The capture dialog's recording flag.
    bool IsVideoCaptureOn() override;
    // A take is recording and, in a turntable take, has not yet covered its duration.
    bool IsVideoFrameDue() override;
    // Recording on or off (pause); the take keeps its frames.
    void SetVideoCaptureActive(bool active) override;
    // One capture step of the take; the dialog's clock follows.
    void CaptureVideoFrame(float timeStep) override;
    // The free-view take is finished (stop), or the turntable take has covered its duration: the
    // capture dialog hides, the take renders its preview pictures and the preview window plays
    // them; without pictures the capture dialog comes back for another take.
    void StopVideoCapture() override;
    void ShowVideoPreview() override;
    // The capture dialog or the preview window is on screen (the overlay panels stay out of the take
    // meanwhile).
    bool IsVideoCaptureVisible() override;
    // Shows why not and answers false outside simulation and animation mode.
    bool CheckVideoCaptureMode();
    // The preview window's side (VideoPreviewHost).
    void SetVideoObject(std::shared_ptr<Velira::VideoObject> video) override;
    void ReopenVideoCapture() override;
    void RestoreView3DDock() override;
    Velira::DialogVideoCapture* videoCaptureDialog = nullptr;
    Velira::DialogPreviewWindow* videoPreviewWindow = nullptr;

    // ---- Snapshots of the 3D window (VeliraRuzivodiSnapshot.cpp) ---------------------------------
    // The 3D window with the current camera at exactly width x height pixels, drawn in tiles of the
    // window's size, each with its own part of the camera's view volume, so that images larger than
    // the window come out whole; without the statistics line, and with the second display switch
    // only when second is set.
    bool RenderTiledImage(QImage& image, int width, int height, bool transparent, bool second) override;
    // The snapshot commands, through the save dispatcher: the output file is asked for (PNG, in the
    // folder of the last snapshot), then the snapshot dialog opens in mode 0 (modal; the image is
    // saved when accepted) or mode 1 (multiview, non-modal). False when no file was chosen.
    bool SaveSnapshot(int mode);
    // The capture entry of the 3D window: a picture of the window as it is, to a chosen PNG file.
    void OnFileSave3DScreen();
    // The snapshot dialog of the mode for the output file path (the back half of SaveSnapshot, also
    // run by the save dispatcher's capture kinds).
    bool CaptureSnapshot(int mode, const QString& path);
    // The single-view snapshot at the dialog's size, transparency and resolution, written as PNG.
    bool SaveViewSnapshot(const QString& path);
    // The multiview or colorway snapshot once its dialog is accepted: its ticked views rendered and
    // composed into one image of columns x rows cells, saved at the dialog's resolution.
    bool SaveComposedSnapshot(const QString& path);
    // Draws each ticked view's rendered picture into its cell of image (cleared to transparent
    // first); the 3D window's camera, background colour and background picture are as before
    // afterwards. views for a multiview, colorways for one view per colorway. False when a ticked
    // view gave no picture.
    bool ComposeMultiviewImage(const QString& path, QImage& image, bool views, bool colorways);
    // The commands that would open a second snapshot while a multiview snapshot is open.
    void DisableActionsForSnapshot(bool disable);
    DialogMultiview* multiviewDialog = nullptr;

    // ---- The turntable web page (VeliraRuzivodiTurntable.cpp) ----------------------------------
    // Draws one frame of the 3D window now, with its update timer held, and returns once it is
    // drawn; nothing while the window is hidden.
    void RenderView3DAndWait();
    // File > Export > Turntable For Web.
    void OnFileSaveHtml();
    // The save dispatcher's turntable kind: the frame size, rows and transparency are asked with
    // the output frame shown in the 3D window, then the page is written at path; folder is kept as
    // the page's folder. True when cancelled or written.
    bool SaveTurntableFromDialog(const QString& path, const QString& folder);
    // The page at path with its frame folder beside it (named after the page): 53 frames of one turn
    // about the figure, and with rowMode 1 a second row of a vertical turn, at size (whole pixels);
    // the script, the viewer and its style sheet. The camera is as before afterwards. False, after
    // telling the user what failed, when a folder, frame or file could not be made.
    bool SaveTurntableWebPage(const QString& path, int rowMode, QSizeF size, bool transparent);
    // Renders and saves frame N.png into imagesFolder, then turns the camera one step about the
    // vertical (horizontal) or the left-right axis through the figure's middle.
    bool RenderTurntableFrame(float stepDegrees, const QString& imagesFolder, int frameNumber, bool horizontal,
                              QSize size, bool transparent);
    bool WriteTurntableScript(const QString& pluginsFolder, const QString& imagesFolder, const QString& pagePath,
                              const QString& frameFolder, QSize size, int nextFrameNumber, bool singleRow);
    bool WriteTurntablePage(const QString& pagePath, const QString& stylesFolder, const QString& pluginsFolder);

    // ---- The menu test of an unattended UI test run (VeliraRuzivodiMenuCapture.cpp) -------------
    // The test environment's settings: "ResultRoot" (the folder the result folders go under) and
    // "ImageComparisonProgram".
    static QSettings TestEnvironmentStore();
    // <root>/Test-Release/Results/<testName>/v<version>/<platform>/, empty without a root.
    static QString TestResultFolder(const QString& testName, const QString& version);
    // The program's own "-Test -UI" command line (split at "^"): the result folder and the
    // comparison program's extra argument are kept and the menu test starts; false for others.
    bool RunUiTestOption(const QStringList& arguments);
    // Every menu below the menu bar, one a second: each opened and its picture saved as
    // <object name>.png into the result folder; after the last the comparison program runs and
    // the window closes when it ends.
    void StartMenuCaptureTest();
    void OnCaptureTimerOut();
    void OnFinished(int exitCode, QProcess::ExitStatus exitStatus);
    // The widget's picture as <folder>/<object name>.png, the folder made when missing.
    static bool SaveWidgetPicture(QWidget* widget, const QString& folder, const char* format);
    QList<QMenu*> menusToCapture;
    qsizetype nextMenuToCapture = 0;
    QString menuCaptureFolder;
    QString menuCaptureArgument;
    QTimer* menuCaptureTimer = nullptr;

    // The avatar size loader, made hidden with the window and shown through its Avatar menu entry.
    DialogAvatarSizingLoader* avatarSizingLoader = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // An action added or removed: FindAction looks its names up anew.
    void childEvent(QChildEvent* event) override;

private:
    // After a save into the folder the library browser shows: the browser lists it again.
    void RefreshLibraryAfterSave(const QString& path);
    // The writer of a save kind at the chosen path (folder: its folder, to remember); fileName is
    // the name the caller suggested. False when the kind's writer failed or is not available, or
    // wrote nothing at the user's word.
    // The avatar to save is the one ChooseAvatarToSave gave.
    bool RunSaveAction(int kind, const QString& path, const QString& folder, const QString& fileName, bool exportObj,
                       Velira::AvatarRoot* avatarToSave);
    // The avatar an avatar file is saved for: the current one, or with several avatars in the scene
    // the one the user picks, shown highlighted in the 3D window while the choice is asked. Asked
    // before the window is set up for the file's picture and the save's progress holds its drawing.
    // With an avatar, the folder of the chosen name is remembered for the next avatar save. False
    // when the user picked none; chosen is null without an avatar.
    bool ChooseAvatarToSave(Velira::AvatarRoot*& chosen, const QString& folder);
    // The avatar file of the chosen avatar; false when it was not written.
    bool SaveAvatarOfChoice(const QString& path, bool exportObj, Velira::AvatarRoot* chosen);
    // The first selected fabric or topstitch style saved to path; one saved under a name other than
    // the suggested one takes the file's base name.
    bool SaveSelectedFabric(const QString& path, const QString& suggested);
    bool SaveSelectedStitchStyle(const QString& path, const QString& suggested, bool sewingPreset);
    // The end of such a save: a failure is told with the message; otherwise an element saved under
    // a name other than the suggested one takes the file's base name and renamed brings the lists
    // in line before its page shows.
    bool FinishElementSave(Velira::Element& element, bool saved, const QString& failure, const QString& path,
                           const QString& suggested, const std::function<void()>& renamed);
    template <typename Style>
    bool SaveSelectedButtonStyle(Velira::ButtonStyleLibrary<Style>& styles, const QString& path,
                                 const QString& suggested);

    // The capture dialog, the preview window and the take they work on; made once with the window.
    void CreateVideoCapture();
    // The snapshot dialog and the snapshot commands; made once with the window.
    void CreateSnapshots();
    void CreateAvatarSizingLoader();
    std::shared_ptr<Velira::VideoObject> videoObject;
    // The docks and inner windows of the 3D, 2D and render windows with their OpenGL widgets.
    void CreateViewDocks();
    // The dock of one window in DummyWindow, its contents, its inner window and that inner window's
    // central widget with the grid that takes the window's OpenGL widget.
    struct WindowDockNames
    {
        const char* dock;
        const char* contents;
        const char* inner;
        const char* central;
        const char* grid;
    };
    struct WindowDock
    {
        VLMainDockWidget* dock;
        DummyMainFrame* inner;
        QGridLayout* grid;
    };
    WindowDock CreateWindowDock(const WindowDockNames& names, const QString& title);
    // The 24 tool bars of the 3D and 2D windows in their inner windows, in their rows.
    void CreateToolBars();

public:
    // ---- Tool-bar buttons and action groups (VeliraRuzivodiToolBars.cpp) ---------------------------
    // Once the tool bars stand in their windows: their buttons, with the drop-down buttons that hold
    // several tools, each tool bar's show action, and the groups of actions of which one is checked.
    void CreateToolBarButtons();
    void FillToolBars(QActionGroup* tools3D);
    void ConnectToolBarToggles();
    void CreateActionGroups(QActionGroup* tools3D);
    // A drop-down button before the bar's closing piece: the face action, the alternatives in its
    // menu (which join the group when there is one); it pops the menu on a long press.
    QToolButton* AddDropDownButton(VLToolBar* bar, const char* face, std::initializer_list<const char*> alternatives,
                                   QActionGroup* group);
    // Makes the action the button's face unless it is already.
    static void ShowOnFace(QToolButton* button, QAction* action);
    // The measuring tools and their drop-down buttons follow the 3D tool (the tool-bar refresh).
    void UpdateMeasureTools(int tool);
    // The sewing drop-downs of the 2D sewing tool bar, the arrangement tool bar's two buttons and the
    // simulation tool bar's button.
    QToolButton* segmentSewingButton = nullptr;
    QToolButton* freeSewingButton = nullptr;
    QToolButton* arrangeButton = nullptr;
    QToolButton* drapeButton = nullptr;
    QToolButton* simulationButton = nullptr;
    // What the tool bars' context menu asks: the check marks of the show actions, and the actions of
    // the Display menu's tool-bar lists of the 3D and the 2D window.
    void UpdateToolBarActions() override { OnUpdateToolBarMenu(); }
    void Get3DWindowToolBarMenuActions(QList<QAction*>& actions) override;
    void Get2DWindowToolBarMenuActions(QList<QAction*>& actions) override;
    // The 2D background menu pauses the 2D window's smart panning while it is open.
    void On2DMenuShow();
    void On2DMenuHide();

private:
    // The size box in the change-size tool bar, holding "None" until graded patterns come.
    void CreateSizeList();
    // The size box follows the pattern editor: "None" once the garment has no graded pieces left,
    // the editor's current size otherwise; its own changes switch no size.
    void FollowEditorSize(const Velira::PatternEditor& editor);
    // The object browser, property editor, comments, colorway, placement-on-fabric, animation editor
    // and status bar docks with their panels.
    void CreatePanelDocks();
    // The object browser: its tabs, then the trees, their button bars and the lists in them
    // (VeliraRuzivodiObjectBrowser.cpp).
    void CreateObjectBrowserDock();
    void CreateObjectBrowserContents();
    void CreateMeasurePanel();
    // Makes the tab of the object browser current.
    void ShowObjectBrowserTab(QWidget* tab);
    // The left and right docking bars, then the docks' placement beside them.
    void CreateDockingBars();
    // What the object trees ask (ObjectTreeHost).
    void ShowTreeSelectionPage(const std::vector<Velira::Element*>& elements, bool focus2D) override;
    void RefreshObjectTreeSelection() override;
    void FocusObjectBrowser() override;
    void FocusArrangementTree() override;
    // The third of the side trees that take the keyboard focus: the bounding-volume tree.
    void FocusSideWidget() override;
    void DeleteSelectedArrangementItems() override;
    void DeleteSelectedPanItems() override;
    void DeleteArrangementVolume(Velira::Element* volume) override;
    void DeleteArrangementPoint(Velira::Element* point) override;
    void RefreshObjectBrowserItem(Velira::Element* element) override;
    void RefreshElementEntry(Velira::Element* element) override;
    void SelectElementsInBrowser(const std::vector<Velira::Element*>& elements, bool rebuildPropertyPage) override;
    void UpdateObjectBrowserItem(Velira::Element* element) override;
    void UpdateObjectBrowserItems() override;
    // The object browser's tab that fits the tool in use: the stitch styles for the 2D sewing and
    // stitch modes, the button or buttonhole styles for the 3D button tools, the fabrics otherwise.
    // The side pages 1 to 4 are the same four tabs in that order.
    void ShowSewingStyleTab() override;
    void ShowFabricTab() override;
    void ShowButtonTab() override;
    void ShowButtonholeTab() override;
    void ShowGeneralTab() override;
    void ShowSidePage1() override;
    void ShowSidePage2() override;
    void ShowSidePage3() override;
    void ShowSidePage4() override;
    std::vector<Velira::Element*> SelectedShapesOf2DEditor() override;
    bool View2DHasFocus() override;
    // A side panel of the main window with its title on its title bar.
    VLDockWidget* NewSidePanel(const char* objectName, const QString& title);
    // The property dock with its stack of pages, each built once and hidden.
    void CreatePropertyEditorDock();
    // The form's menu entries, each to its command (MenuActionTable), the quit entry and a later
    // start's messages.
    void ConnectMenuActions();
    // The quit entry to the title frame's close, or to the window's own when it has no such frame.
    void ConnectQuitEntry();
    QMetaObject::Connection quitConnection;
    // The form's entries whose commands exist, each to its command (VeliraRuzivodiFormCommands.cpp).
    void ConnectFormCommands();
    // The Delete entry's keys and the measure and avatar-tape deletions that follow the window's own.
    void ConnectDeleteEntry();
    void CreateAvatarEditor();
    // The menus whose check marks and captions follow the scene are brought in line before they show.
    void ConnectMenuStateUpdates();
    // Cuts (false) or restores (true) each tool bar's link from its visibility to its remembered one,
    // while the program changes visibilities.
    void ConnectToolBarVisibility(const QList<VLToolBar*>& toolBars, bool connected);
    // Shows the property page for the elements with the 2D focus flag, then redraws both views.
    void ShowPage(const std::vector<Velira::Element*>& elements);
    bool Is2DFocused() const;
    // The pattern captions of the 3D menus (OnUpdateMenu, steps 21 to 25).
    void UpdatePatternCaptions();
    // The sketch tools are checked as the sketch editor's tool, in sketch mode only.
    void CheckSketchTools();
    // The avatar's X-ray switch and surface style as the avatar stands: the menus' checks and the
    // heads of the 3D window's avatar icons.
    void CheckAvatarDisplay();
    // The mode menus' entries: "Animation" in animation mode only, "Comment" in sketch mode only.
    void UpdateModeMenus();
    // Steps 5.13 of the tool-bar state: the pattern tools follow the editor's locks.
    void UpdateLockedTools(bool textureMode, bool lockedPattern, bool lockedInternal, bool onlyShowActions);
    // The lock entries are ticked while the work holds a locked piece or internal line, which undo,
    // redo, an open or a new garment change as well as the entries.
    void CheckLockEntries();
    // The dock that shows the 2D window's frame and its action follow each other (hidden here).
    void Hide2DWindow();
    void HideRendererWindow();
    // The common part of the switches to a mode other than animation; false when the switch was
    // refused.
    bool SwitchToOtherMode(int mode, bool undo);
    // The simulation-settings preset index of the library's current settings.
    static int CurrentSimulationPresetIndex();

    // The per-mode main-window and inner-window states.
    QMap<int, QByteArray> mainWindowLayouts;
    QMap<int, QByteArray> innerWindowLayouts;
    // The repeat switch when a mode other than animation was last entered, and the presets
    // remembered before animation and before every other mode.
    bool savedRepeat = false;
    int presetBeforeAnimation = -1;
    int presetBeforeOtherMode = -1;
    // The 3D and 2D inner windows' frames: maximized, and their geometry when not.
    struct InnerFrameState
    {
        bool maximized = false;
        QRect normalGeometry;
    };
    InnerFrameState frame3D;
    InnerFrameState frame2D;
    void ApplyInnerFrameState(QDockWidget* dock, const InnerFrameState& state);
    // The elements of the current property page, by id: one deleted since is left out.
    Velira::SelectionList propertyPageElements;
    // For each of them, whether it was selected when the page was given it: the page shows the
    // selection, and follows it when such an element leaves it.
    std::vector<bool> propertyPageElementsSelected;
    // ShowTheWorkAsItIs is asked for and has not run yet.
    bool followingTheWork = false;
    // An undo record chose the object browser's rows itself (SelectElementsInBrowser) during the
    // undo or redo under way: the rows are not brought back in line with the selection after it.
    bool browserRowsChosen = false;
    // The 3D window's title as it was before a scene file (an avatar, a prop, an FBX scene) named
    // the window, and the scene's nodes that file brought: once none of them is in the scene any
    // more, the window takes that title back.
    QString view3DTitleBeforeSceneFile;
    Velira::SelectionList view3DTitleSceneNodes;
    // Every node of the 3D window's scene, depth first.
    Velira::SelectionList SceneNodes();
    // After a scene file of the kind (4 avatar, 7 COLLADA, 12 OBJ, 14 STL) named the 3D window: the
    // nodes it brought beside those of sceneBefore, and the title before it.
    void NoteSceneFileTitle(int code, const Velira::SelectionList& sceneBefore, const QString& titleBefore);
    // The 3D window takes its title back once no node the scene file brought is in the scene.
    void FollowSceneFileTitle();
    bool propertyPageFocus2D = false;
    QString titleText;
    int restoredScreenNumber = 0;
    TitleFrame* titleFrame = nullptr;

    // ---- Building the frame (VeliraRuzivodi.cpp) ----------------------------------------------------
public:
    // The graphic options of a command line (its entries): "-View_Shadow" and
    // "-Use_Shader" take "true" or "false", "-Anti_Aliasing" takes "off", "2", "4", "8", "16" or "32";
    // any other value leaves the option as stored. All three are written to the "Graphic Option"
    // store with "registryVersion" 1.
    static void ApplyCommandLineGraphicOptions(const QStringList& commandLine);
    // Whether the command line names one of the graphic options anywhere, even inside an argument.
    static bool NamesGraphicOption(const QStringList& commandLine);
    // The library browser in the "Library" dock, scheduled for deletion by the teardown.
    Finder* libraryBrowser = nullptr;
    // The graphic options as stored, read while the window is built.
    DialogGraphicOption* graphicOptionDialog = nullptr;

private:
    // The whole frame in its order: the inner windows with the 3D, 2D and render windows, the side
    // docks with their panels, the tool bars, the long-lived dialogs and the command wiring, and last
    // the docking bars and the dock menu actions.
    void CreateDocksAndToolBars();
    // The "Library" dock at the left with the library browser.
    void CreateLibraryDock();
    // The gizmo entries' stored checks are cleared and the 3D window takes the stored coordinate
    // system ("Gizmo Option" / "GizmoType").
    void ApplyStoredGizmoType();
    // The 2D, 3D and render windows' holders show a border while they have the focus.
    void SetViewFocusFrames();
};
