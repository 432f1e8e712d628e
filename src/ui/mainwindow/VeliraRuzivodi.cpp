#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/views/VideoObject.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryEvents.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/MenuActionTable.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/DialogCoordinationViewer.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/views/ViewHostSupport.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidgetAction>

#include <type_traits>
#include <variant>

VeliraRuzivodi::VeliraRuzivodi(QWidget* parent, const QStringList& commandLine) : QMainWindow(parent)
{
    // A main window is always made a window of its own. Given a parent (the frame that holds it), it
    // becomes a plain child at once, while it has no children yet: moved under its frame when built,
    // every widget in it would be restyled once more, which cost a large part of the start.
    if (parent != nullptr)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    // The members start as their declarations give them. The file-permission lookup that another
    // platform must switch on before the save commands test access rights has no counterpart here:
    // Linux reports them always.
    startUpCommandLine = commandLine;
    // Graphic options named on the command line are stored first, and the OpenGL windows are made
    // with them. Start-up has put the stored options in effect before the window is made (it offers
    // them in their dialog), so they are read again only when the command line changed them.
    graphicOptionDialog = new DialogGraphicOption();
    if (NamesGraphicOption(commandLine)) {
        ApplyCommandLineGraphicOptions(commandLine);
        graphicOptionDialog->ReadSettings();
    }
    // What the frame's building and the windows rely on.
    ReadUnitPreference();
    ReadStitchPropertyPreference();
    ReadMeshTypePreference();
    ReadGizmoTypePreference();

    CreateDocksAndToolBars();
    // The context menus, the tool bars' buttons and the action groups over the finished frame.
    CreateContextMenus();
    CreateToolBarButtons();
    CreateLanguageGroup();
    CreateAvatarSizingLoader();
    ApplyStoredGizmoType();
    SetViewFocusFrames();

    ReadArrangementPreferences();
    // The 3D window's navigation bindings: the defaults of what the settings lack, then the
    // program's preset reads them.
    StoreBuiltInShortcuts();
    Velira::AVPreset::WriteMissingDefaults();
    Velira::AVPreset::Program().ReadFromSettings();
    // A first start finds the default project and the asset and preset folders in the settings.
    Velira::WriteDefaultFolderSettings();
}

VeliraRuzivodi::~VeliraRuzivodi()
{
    // A tool bar's layout, when it goes, makes each of its buttons a window of its own before the
    // button is deleted: each time Qt walks the focus chain of the whole main window and restyles the
    // button. Deleted first, the buttons simply leave their bars.
    for (VLToolBar* bar : FindToolBars()) {
        for (QAction* action : bar->actions())
            if (qobject_cast<QWidgetAction*>(action) != nullptr)
                delete bar->widgetForAction(action);
        bar->leftCap = nullptr;
        bar->rightCap = nullptr;
    }
    for (QToolButton** button : {&measureCircumButton, &measureLengthButton, &multipleSelectionButton,
                                 &multiplePinningButton, &playbackSpeedButton, &segmentSewingButton, &freeSewingButton,
                                 &arrangeButton, &drapeButton, &simulationButton})
        *button = nullptr;
    sizeComboBox = nullptr;
    if (libraryBrowser != nullptr) {
        libraryBrowser->deleteLater();
        libraryBrowser = nullptr;
    }
    // The avatars' animations, imported cameras and undo records go with the window that shows them.
    Velira::Library::ResetAvatarState();
    delete graphicOptionDialog;
    graphicOptionDialog = nullptr;
    noticeWindow.reset();
    delete videoCaptureDialog;
    videoCaptureDialog = nullptr;
    delete videoPreviewWindow;
    videoPreviewWindow = nullptr;
    delete topStitchStyleList;
    topStitchStyleList = nullptr;
    // The program's one status bar goes with the window that holds it, and a later window makes a
    // new one.
    if (statusBar != nullptr && statusBar->parent() == this)
        delete statusBar;
    statusBar = nullptr;
    for (QAction* action : std::as_const(dockShowActions))
        if (action != nullptr)
            action->deleteLater();
    for (QAction* action : std::as_const(dockDockingActions))
        if (action != nullptr)
            action->deleteLater();
    dockShowActions.clear();
    dockDockingActions.clear();
}

void VeliraRuzivodi::CreateDocksAndToolBars()
{
    ui.setupUi(this);
    // The play, record, window and 3D editing entries that the modes and the 3D window read are the
    // form's.
    action_ShowArrangement = ui.action_ShowArrangement;
    actionAnimation_Play = ui.actionAnimation_Play;
    action_RecordAnimation = ui.action_RecordAnimation;
    actionRepeat = ui.actionRepeat;
    actionEdit_Pattern_in_3D = ui.actionEdit_Pattern_in_3D;
    actionEdit_Seam_Lines_in_3D = ui.actionEdit_Seam_Lines_in_3D;
    actionFree_Sewing_in_3D = ui.actionFree_Sewing_in_3D;
    actionSegment_Sewing_in_3D = ui.actionSegment_Sewing_in_3D;
    action1_1_Screen = ui.action1_1_Screen;
    action_WindowCloth = ui.action_WindowCloth;
    action_WindowPattern = ui.action_WindowPattern;
    action_WindowHQRenderer = ui.action_WindowHQRenderer;
    // The second new-features page has no address: its entry goes.
    delete ui.action_New_In_BRE3D;
    ui.action_New_In_BRE3D = nullptr;
    setWindowTitle(Velira::GetVersionInfo().GetProductFullName());
    dummyWindow = new DummyMainFrame(this, this);
    dummyWindow->setObjectName(QStringLiteral("DummyWindow"));
    ui.gridLayout->addWidget(dummyWindow, 0, 0);
    CreateViewDocks();
    CreateToolBars();
    CreatePanelDocks();
    CreateLibraryDock();

    InstallViewEventFilters();
    ConnectHelpLinks();
    ConnectViewSwitches();

    // The menu shows one of Freeze and UnFreeze, and at start nothing is frozen.
    ui.actionUnFreeze_Only_Pattern->setVisible(false);
    // The sewing menus' delete entry names the Delete key, which the form leaves to the window.
    ui.action_Delete_SeamLine->setShortcut(QKeySequence::Delete);
    ConnectMenuActions();
    ConnectFormCommands();
    ConnectFileMenus();
    CreateViewDialogs();
    ConnectMenuStateUpdates();
    CreateAvatarEditor();
    CreateVideoCapture();
    CreateSnapshots();

    // Last the side docking bars, which take every side dock made above, and the Window menu's
    // entries of those docks.
    CreateDockingBars();
    CreateDockMenuActions();

    // Every step of the work is followed by what the windows show.
    connect(&Velira::Library::Events(), &Velira::LibraryEvents::StepDone, this, &VeliraRuzivodi::FollowTheWorkLater);
}

namespace {

// The 3D window's format: the anti-aliasing samples of the graphic options; the 2D and render
// windows take the format the 3D window's widget got.
QSurfaceFormat View3DFormat()
{
    return View3DWidget::Format(DialogGraphicOption::GetSamples());
}

} // namespace

void VeliraRuzivodi::SetViewFocusFrames()
{
    const QString frame =
        QStringLiteral(":focus {border: 2px solid %1;}").arg(Velira::g_colorAndStyleSheet.VL_FONT_DOCK_OVER_COLOR);
    for (DummyMainFrame* inner : {dummyWin2, dummyWin1, dummyWinHQR})
        if (QWidget* holder = inner != nullptr ? inner->centralWidget() : nullptr)
            holder->setStyleSheet(frame);
}

VeliraRuzivodi::WindowDock VeliraRuzivodi::CreateWindowDock(const WindowDockNames& names, const QString& title)
{
    auto* dock = new VLMainDockWidget(dummyWindow, this);
    dock->setObjectName(QLatin1String(names.dock));
    dock->setWindowTitle(title);
    connect(dock, &VLMainDockWidget::CloseButtonClicked, this, &VeliraRuzivodi::OnClickedCloseButton);
    auto* contents = new QWidget();
    contents->setObjectName(QLatin1String(names.contents));
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    dock->setWidget(contents);
    auto* inner = new DummyMainFrame(dock, this);
    inner->setObjectName(QLatin1String(names.inner));
    inner->setGeometry(0, 22, 825, 527);
    auto* central = new QWidget(inner);
    central->setObjectName(QLatin1String(names.central));
    central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inner->setCentralWidget(central);
    contentsLayout->addWidget(inner);
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QLatin1String(names.grid));
    grid->setSpacing(0);
    grid->setContentsMargins(2, 2, 2, 2);
    return {dock, inner, grid};
}

void VeliraRuzivodi::CreateViewDocks()
{
    const WindowDock window3D = CreateWindowDock(
        {"dockWidget_Avatar", "dockWidgetContentsAvatar", "dummyWin1", "", "3DLayout"}, tr("Untitled"));
    const WindowDock window2D = CreateWindowDock(
        {"dockWidget_Pattern", "dockWidgetContentsPattern", "dummyWin2", "dummyWidget2d", "2DLayout"}, tr("Untitled"));
    dockWidget_Avatar = window3D.dock;
    dummyWin1 = window3D.inner;
    dockWidget_Pattern = window2D.dock;
    dummyWin2 = window2D.inner;
    // The 3D and 2D windows are never closed from their own bar: the Window menu shows and hides them.
    for (VLMainDockWidget* dock : {window3D.dock, window2D.dock}) {
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        dock->GetTitleBar()->GetCloseButton()->setEnabled(false);
        dock->GetTitleBar()->GetCloseButton()->hide();
    }
    dummyWindow->addDockWidget(Qt::LeftDockWidgetArea, dockWidget_Avatar, Qt::Horizontal);
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, dockWidget_Pattern, Qt::Horizontal);

    // The 3D widget owns the context the others share, so it comes first, and the others take the
    // format it got.
    view3DWidget = new View3DWidget(View3DFormat(), dummyWin1, this);
    view3DWidget->setObjectName(QStringLiteral("widget3d"));
    window3D.grid->addWidget(view3DWidget, 0, 0, 1, 1);
    view2DWidget = new View2DWidget(view3DWidget->format(), dummyWin2, view3DWidget, this);
    view2DWidget->setObjectName(QStringLiteral("widget2d"));
    window2D.grid->addWidget(view2DWidget, 0, 0, 1, 1);

    // The render window shares the 2D window's place as a tab, hidden until a render is asked for.
    const WindowDock render =
        CreateWindowDock({"dockWidget_HQRenderer", "dockWidgetContentsHQRenderer", "dummyWinHQR", "", "HQLayout"},
                         QStringLiteral("Render"));
    dockWidget_HQRenderer = render.dock;
    dummyWinHQR = render.inner;
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, dockWidget_HQRenderer, Qt::Horizontal);
    dummyWindow->tabifyDockWidget(dockWidget_Pattern, dockWidget_HQRenderer);
    dockWidget_HQRenderer->hide();
    // Keys that reach the render window's frame go to the window with the focus, as elsewhere.
    dockWidget_HQRenderer->installEventFilter(this);
    dummyWinHQR->centralWidget()->installEventFilter(this);
    // The renderer the render window starts must not outlive the program.
    viewHQWidget = new ViewHQWidget(view3DWidget->format(), dummyWinHQR, view3DWidget, this, true);
    viewHQWidget->setObjectName(QStringLiteral("widget2dhq"));
    viewHQWidget->installEventFilter(this);
    render.grid->addWidget(viewHQWidget, 0, 0, 1, 1);
    connect(ui.action_Render, &QAction::triggered, this, &VeliraRuzivodi::OnClickedHighQualityRenderer);
    connect(ui.action_WindowHQRenderer, &QAction::triggered, this, &VeliraRuzivodi::OnShowHQRenderer);
    // The inner frames' own menu offers the three windows, which are never closed from their bars.
    windowActions = {action_WindowCloth, action_WindowPattern, action_WindowHQRenderer};
    CreateRenderIconPanels();
}

void VeliraRuzivodi::ConnectToolBarVisibility(const QList<VLToolBar*>& toolBars, bool connected)
{
    for (VLToolBar* bar : toolBars) {
        if (connected)
            connect(bar, &QToolBar::visibilityChanged, bar, &VLToolBar::OnShowAndHideToolBar, Qt::UniqueConnection);
        else
            disconnect(bar, &QToolBar::visibilityChanged, bar, &VLToolBar::OnShowAndHideToolBar);
    }
}

QList<VLToolBar*> VeliraRuzivodi::FindToolBars() const
{
    return findChildren<VLToolBar*>();
}

QList<VLDockWidget*> VeliraRuzivodi::FindDockWidgets() const
{
    return findChildren<VLDockWidget*>();
}

VLDockWidget* VeliraRuzivodi::NewSidePanel(const char* objectName, const QString& title)
{
    auto* dock = new VLDockWidget(this);
    // In the main window before it is filled, where adding it to a dock area leaves it: a filled
    // dock moved under the window would restyle every widget in it once more.
    dock->setParent(this);
    dock->setObjectName(QLatin1String(objectName));
    dock->setWindowTitle(title);
    dock->GetTitleBar()->titleLabel->setText(title);
    return dock;
}

void VeliraRuzivodi::CreatePanelDocks()
{
    // The object browser with its tabs, then the property editor (the page of what is selected),
    // then the trees and lists of the browser's tabs.
    CreateObjectBrowserDock();
    CreatePropertyEditorDock();
    CreateObjectBrowserContents();
    CreateMeasurePanel();

    // The comments of sketch mode, hidden until then.
    commentsDock = NewSidePanel("Comments", tr("Comments"));
    commentsDock->setMinimumSize(64, 51);
    // Closed and moved to another side, never floated.
    commentsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    CreateSketchPanel();
    addDockWidget(Qt::LeftDockWidgetArea, commentsDock, Qt::Horizontal);
    commentsDock->hide();

    // The colorway panel beside the 3D window, shown in colorway mode.
    // The editor is made for the main window; the dock's layout then holds it.
    colorwayPanel = new DialogColorwayList(this, this);
    colorwayDock = new VLMainDockWidget(dummyWindow, this);
    colorwayDock->setObjectName(QStringLiteral("dockWidgetColorwayList"));
    colorwayDock->setWindowTitle(tr("Colorway Editor"));
    auto* colorwayContents = new QWidget(colorwayDock);
    colorwayContents->setObjectName(QStringLiteral("dockWidgetContentsColorwayList"));
    auto* colorwayLayout = new QVBoxLayout(colorwayContents);
    colorwayLayout->setSpacing(0);
    colorwayLayout->setContentsMargins(0, 0, 0, 0);
    colorwayLayout->addWidget(colorwayPanel);
    colorwayDock->setWidget(colorwayContents);
    // It takes the place of the 2D window, which colorway mode hides.
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, colorwayDock, Qt::Horizontal);
    colorwayDock->hide();
    // The separate colorway viewer window, hidden until it is asked for.
    colorwayViewer = new DialogCoordinationViewer(this);
    colorwayViewer->hide();

    // The placement-on-fabric tabs above the 2D window, without a title bar of their own. They sit
    // on the 2D window's top edge: the 2D window's frame has no separator to drag between them.
    dummyWin2->setStyleSheet(QStringLiteral("QMainWindow::separator { width:0px; height:0px;}"));
    placementOnFabricDock = new QDockWidget(this);
    placementOnFabricDock->setObjectName(QStringLiteral("dockWidget_PlacementOnFabric"));
    placementOnFabricDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty title bar of no size: a title widget without a size hint (-1) would make the dock's
    // minimum height negative, and the tabs would get no room. An empty layout hints at 0 x 0.
    auto* noTitle = new QWidget(placementOnFabricDock);
    (new QHBoxLayout(noTitle))->setContentsMargins(0, 0, 0, 0);
    placementOnFabricDock->setTitleBarWidget(noTitle);
    auto* tabs = new QWidget(placementOnFabricDock);
    auto* tabsLayout = new QHBoxLayout(tabs);
    tabsLayout->setSpacing(0);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    placementOnFabricTabBar = new PlacementOnFabricTabBar(this);
    tabsLayout->addWidget(placementOnFabricTabBar);
    placementOnFabricDock->setWidget(tabs);
    dummyWin2->addDockWidget(Qt::TopDockWidgetArea, placementOnFabricDock);
    placementOnFabricDock->hide();
    GetPlacementTool();

    // The animation editor over the status bar at the bottom; the editor shows in animation mode.
    animationEditor = new AnimationEditor(this);
    animationEditor->setObjectName(QStringLiteral("Animation Editor"));
    animationEditor->setMinimumHeight(150);
    // No title bar: an empty one without size (see the placement dock above).
    auto* noEditorTitle = new QWidget(animationEditor);
    (new QHBoxLayout(noEditorTitle))->setContentsMargins(0, 0, 0, 0);
    animationEditor->setTitleBarWidget(noEditorTitle);
    addDockWidget(Qt::BottomDockWidgetArea, animationEditor, Qt::Vertical);
    statusBar = GetStatusBar();
    statusBar->setParent(this);
    addDockWidget(Qt::BottomDockWidgetArea, statusBar, Qt::Vertical);
    animationEditor->hide();
}

void VeliraRuzivodi::ConnectMenuStateUpdates()
{
    for (QMenu* menu : {ui.menu_3DCloth, ui.menu_3DAvatar, ui.menu_2D, ui.menu_Setting, ui.menu_File, ui.menu_Edit,
                        ui.menuMaterials, ui.menuPreferences})
        if (menu != nullptr)
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateMenu);
    // The Display menu and its 2D Pattern menu show the switches that the 2D window's property page
    // and the keys change too.
    for (QMenu* menu : {ui.menu_Materials_Fabric, ui.menu_Materials_Texture, ui.menuDisplay, ui.menu_Display_2DPattern,
                        ui.menu_Display_3DGarment, ui.menu_Display_Window})
        if (menu != nullptr)
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateMenu);
    for (QMenu* menu : {ui.menu_Sewing, ui.menu_Display_Sewing})
        if (menu != nullptr)
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateSewingMenu);
    for (QMenu* menu : {ui.menu_Display_3DToolbars, ui.menu_Display_2DToolbars})
        if (menu != nullptr)
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateToolBarMenu);
    for (QMenu* menu : {ui.menuAnimation, ui.menuSketch})
        if (menu != nullptr)
            connect(menu, &QMenu::triggered, this, &VeliraRuzivodi::OnAutoChangeMode);
    connect(ui.menu_Edit, &QMenu::aboutToShow, this, [this] { ShowUndoRedoState(true); });
    connect(ui.menu_Edit, &QMenu::aboutToHide, this, [this] { ShowUndoRedoState(false); });
    // The copy commands change what can be pasted.
    for (const char* name : {"action_EditCopy", "action_Copy_As_Pattern", "action_Copy_As_Internal_Polygon"})
        if (QAction* action = FindAction(name))
            connect(action, &QAction::triggered, this, &VeliraRuzivodi::OnUpdateCopyPasteMenu);
    connect(ui.actionKorean_Tutorial, &QAction::triggered, this, &VeliraRuzivodi::OnKoreanTutorial);
    connect(ui.actionEnglish_Tutorial, &QAction::triggered, this, &VeliraRuzivodi::OnEnglishTutorial);
    // The Edit and Print commands; those whose entries the menus do not have yet are found by name
    // when a later form adds them.
    const std::pair<const char*, void (VeliraRuzivodi::*)()> commands[] = {
        {"actionDelete", &VeliraRuzivodi::OnDelete},
        {"action_EditCopy", &VeliraRuzivodi::OnEditCopy},
        {"action_EditPaste", &VeliraRuzivodi::OnEditPaste},
        {"action_EditMirrorPaste", &VeliraRuzivodi::OnEditMirrorpaste},
        {"action_EditSymmetricPaste", &VeliraRuzivodi::OnEditSymmetricpaste},
        {"actionRefresh_Pattern", &VeliraRuzivodi::OnRefreshFile},
        {"action_LoadMotion", &VeliraRuzivodi::OnFileLoadMotion},
        {"action_ImportFBX", &VeliraRuzivodi::OnImportFBX},
        {"action_ExportDXF", &VeliraRuzivodi::OnExportDxf},
        {"action_ExportFBX", &VeliraRuzivodi::OnExportFBX},
        {"action_ExportOBJ", &VeliraRuzivodi::OnExportClothOBJ},
        {"action_ExportOBJ_Selected", &VeliraRuzivodi::OnExportSelectedClothOBJ},
        {"actionExport_LXO", &VeliraRuzivodi::OnExportLxo},
        {"actionOBJ_Sequence", &VeliraRuzivodi::OnExportOBJAnimation},
        {"actionTurntable_For_Web", &VeliraRuzivodi::OnFileSaveHtml},
        {"actionMaya_Cache_2009_Below", &VeliraRuzivodi::OnExportMayaCache2009AndBelow},
        {"actionMaya_Cache_2010_Above", &VeliraRuzivodi::OnExportMayaCache2010AndAbove},
        {"actionPoint_Cache", &VeliraRuzivodi::OnExportPointCache},
        {"actionMDD_Cache_File", &VeliraRuzivodi::OnExportMayaMaxMDDCache},
        {"actionExport_MDD_Cache_Standard_LightWave", &VeliraRuzivodi::OnExportLightWaveMDDCache},
        {"actionOBJ_to_Garment", &VeliraRuzivodi::OnOBJToGarment},
        {"actionMaya_Cache", &VeliraRuzivodi::OnImportMayaCache},
        {"actionPoint_Cache_2", &VeliraRuzivodi::OnImportPointCache},
        {"actionMdd_Cache_File", &VeliraRuzivodi::OnImportMayaMaxMDDCache},
        {"actionImport_MDD_Cache_Standard_LightWave", &VeliraRuzivodi::OnImportLightWaveMDDCache},
        {"action_FilePrint", &VeliraRuzivodi::OnPrint},
        {"action_FilePrintPreview", &VeliraRuzivodi::OnPrintPreview},
    };
    for (const auto& [name, slot] : commands)
        if (QAction* action = FindAction(name))
            connect(action, &QAction::triggered, this, slot);
    ConnectDeleteEntry();
    FillRecentMenu();
}

namespace {

using Form = Ui::VeliraRuzivodiClass;

template <typename>
struct MemberOf;
template <typename C>
struct MemberOf<void (C::*)()>
{
    using Class = C;
};

// The main window's, then the 3D scene's, then the 2D scene's entries.
constexpr MenuActionTable::Triggered kTriggeredEntries[] = {
    {&Form::action_NewFile, &VeliraRuzivodi::OnNewGarmentFile},
    {&Form::actionSave_Over, &VeliraRuzivodi::OnFileSaveover},
    {&Form::actionSaveProject_Over, &VeliraRuzivodi::OnFileSaveProjectover},
    {&Form::actionTurntable_Video_Capture, &VeliraRuzivodi::OnExecTurntableVideoCaptureDialog},
    {&Form::actionFree_View_Video_Capture, &VeliraRuzivodi::OnExecFreeViewVideoCaptureDialog},
    {&Form::action_FileInfo, &VeliraRuzivodi::OpenClothFileInfoBox},
    {&Form::action_ImportOBJ, &VeliraRuzivodi::OnImportOBJ},
    {&Form::action_Import_Add_OBJ, &VeliraRuzivodi::OnImportAddOBJ},
    {&Form::action_Import_Add_Collada, &VeliraRuzivodi::OnImportAddCollada},
    {&Form::actionSTL, &VeliraRuzivodi::OnImportSTL},
    {&Form::action_FileLoadCloth, &VeliraRuzivodi::OnFileLoadCloth},
    {&Form::action_LoadAvatar, &VeliraRuzivodi::OnFileLoadAvatar},
    {&Form::action_AddAvatar, &VeliraRuzivodi::OnFileAddAvatar},
    {&Form::action_FileMergeCloth, &VeliraRuzivodi::OnFileMergeCloth},
    {&Form::actionTextile_Coordination_File_Load, &VeliraRuzivodi::OnFileLoadTCO},
    {&Form::action_LoadPose, &VeliraRuzivodi::OnFileLoadPose},
    {&Form::actionEnvironment, &VeliraRuzivodi::OnFileLoadEnvironment},
    {&Form::actionMorph_Target, &VeliraRuzivodi::OnFileLoadMorphTarget},
    {&Form::actionOpen_Project, &VeliraRuzivodi::OnFileOpenProject},
    {&Form::actionSave_Project, &VeliraRuzivodi::OnFileSaveProject},
    {&Form::actionOpen_Camera_Projection, &VeliraRuzivodi::OnFileOpenCameraProjection},
    {&Form::actionSave_Camera_Projection, &VeliraRuzivodi::OnFileSaveCameraProjection},
    {&Form::actionOpen_Camera_Transformation, &VeliraRuzivodi::OnFileOpenCameraTransformation},
    {&Form::actionSave_Camera_Transformation, &VeliraRuzivodi::OnFileSaveCameraTransformation},
    {&Form::action_FileSaveCloth, &VeliraRuzivodi::OnFileSaveCloth},
    {&Form::actionSave_All_Garment_related_Textures, &VeliraRuzivodi::OnFileSaveAllGarmentRelatedTextures},
    {&Form::actionTextile_Coordination_File_Save, &VeliraRuzivodi::OnFileSaveTCO},
    {&Form::action_FileSaveAvatar, &VeliraRuzivodi::OnFileSaveAvatar},
    {&Form::action_FileSavePose, &VeliraRuzivodi::OnFileSavePose},
    {&Form::action_FileSaveAnimation, &VeliraRuzivodi::OnFileSaveAnimation},
    {&Form::action_ImportTRZ, &VeliraRuzivodi::OnImportTRZ},
    {&Form::action_ImportCollada, &VeliraRuzivodi::OnImportCollada},
    {&Form::action_EditUndo, &VeliraRuzivodi::OnEditUndo},
    {&Form::action_EditRedo, &VeliraRuzivodi::OnEditRedo},
    {&Form::action_EditCut, &VeliraRuzivodi::OnEditCut},
    {&Form::action_Select_All, &VeliraRuzivodi::OnSelectAll},
    {&Form::actionZoom_to_Selected, &VeliraRuzivodi::OnZoomToSelected},
    {&Form::actionReverse_arrange_Horizontally, &VeliraRuzivodi::OnArrangeReverseX},
    {&Form::actionReverse_arrange_Vertically, &VeliraRuzivodi::OnArrangeReverseY},
    {&Form::actionRefresh_Textures, &VeliraRuzivodi::OnRefreshTextures},
    {&Form::actionClear_Avatar, &VeliraRuzivodi::OnClearAvatar},
    {&Form::actionReset_Joint, &VeliraRuzivodi::OnResetJoint},
    {&Form::actionHide_Avatar, &VeliraRuzivodi::OnHideAvatar},
    {&Form::actionShow_All_Avatars, &VeliraRuzivodi::OnShowAllAvatars},
    {&Form::actionActivate_Avatar, &VeliraRuzivodi::OnActivateAvatar},
    {&Form::actionClear_Scenes_Props, &VeliraRuzivodi::OnClearAllScenesProps},
    {&Form::action_Format_Background, &VeliraRuzivodi::OnFormatBackground},
    {&Form::actionLoad_Background_Texture, &VeliraRuzivodi::OnLoadBackgroundTexture},
    {&Form::actionChange_Background_Color, &VeliraRuzivodi::OnChangeBackgroundColor},
    {&Form::actionShow_Frame_Rate, &VeliraRuzivodi::OnShowFrameRate},
    {&Form::action_Window_Default_Layout, &VeliraRuzivodi::OnClickedDefaultWindowLayout},
    {&Form::action_FileOpen, &VeliraRuzivodi::OnFileLoad},
    {&Form::action_FileSaveToolbar, &VeliraRuzivodi::OnFileSave},
    {&Form::actionEnglish, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionKorean, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionArabic, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionChinese, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionJapanese, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionFrench, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionRussian, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionTurkish, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionPortuguese_Brazil, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionSpanish, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionItalian, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionTaiwan, &VeliraRuzivodi::OnChangeLanguage},
    {&Form::actionPreference, &VeliraRuzivodi::OnPreferenece},
    {&Form::actionCapture_3D_Cloth_Window, &VeliraRuzivodi::OnFileSave3DScreen},
    {&Form::action_AppAbout, &VeliraRuzivodi::OpenAboutBox},
    {&Form::actionEnglish_Manual, &VeliraRuzivodi::OnEnglishManual},
    {&Form::actionKorean_Manual, &VeliraRuzivodi::OnKoreanManual},
    {&Form::actionChinese_Manual, &VeliraRuzivodi::OnChineseManual},
    {&Form::action_Show_3D_Grid, &VeliraRuzivodi::OnShow3DGrid},
    {&Form::action_3D_Grid_Brightness, &VeliraRuzivodi::On3DGridBrightness},
    {&Form::action_SimStop, &QtView3D::OnPlaySimulationAndAnimation},
    {&Form::actionInitialize_to_Arrange, &QtView3D::OnResetTo2DArrangementForAllPatterns},
    {&Form::action_DrapePattern, &QtView3D::OnRearrangeAllPatterns},
    {&Form::actionInitialize_Selected_Pattern_Arrangement, &QtView3D::OnRearrangeSelectedPatterns},
    {&Form::actionReset_To_2D_Arrangement, &QtView3D::OnResetTo2DArrangementForSelectedPatterns},
    {&Form::actionFlip_Wrap_Direction, &QtView3D::OnFlipWrapDirection},
    {&Form::actionMove_Pattern, &QtView3D::OnMovePattern},
    {&Form::actionMultiple_Selection, &QtView3D::OnMultipleSelection},
    {&Form::actionMultiple_Pinning, &QtView3D::OnMultiplePinning},
    {&Form::actionBox_Selecting_Tool, &QtView3D::OnBoxSelection},
    {&Form::actionLasso_Selecting_Tool, &QtView3D::OnLassoSelection},
    {&Form::actionBox_Pinning_Tool, &QtView3D::OnBoxPinning},
    {&Form::actionLasso_Pinning_Tool, &QtView3D::OnLassoPinning},
    {&Form::action_Quadrangulate_Selected, &QtView3D::OnQuadrangulateSelected},
    {&Form::action_Triangulate_Selected, &QtView3D::OnTriangulateSelected},
    {&Form::actionEdit_Seam_Lines_in_3D, &QtView3D::OnEditSeamLinesIn3D},
    {&Form::actionFree_Sewing_in_3D, &QtView3D::OnFreeSewingIn3D},
    {&Form::actionSegment_Sewing_in_3D, &QtView3D::OnSegmentSewingIn3D},
    {&Form::actionEdit_Texture_3D, &QtView3D::OnEditTexture3D},
    {&Form::actionCreate_Print_Overlay_3D, &QtView3D::OnInsertPrintTexture3D},
    {&Form::actionSet_Simulation_Property, &QtView3D::OnSimulationProperty},
    {&Form::actionNormal_Simulation, &QtView3D::OnNormalSimulation},
    {&Form::actionComplete_Simulation, &QtView3D::OnCompleteSimulation},
    {&Form::actionBest_Simulation, &QtView3D::OnBestSimulation},
    {&Form::actionSet_Avatar_Property, &QtView3D::OnAvatarProperty},
    {&Form::action_CamFront, &QtView3D::OnCamFront},
    {&Form::action_CamBack, &QtView3D::OnCamBack},
    {&Form::action_CamRight, &QtView3D::OnCamRight},
    {&Form::actionCam_Top, &QtView3D::OnCamTop},
    {&Form::actionCam_Bottom, &QtView3D::OnCamBottom},
    {&Form::actionFront_Right, &QtView3D::OnCamFrontRight},
    {&Form::action_CamLeft, &QtView3D::OnCamLeft},
    {&Form::action_ShowShadow, &QtView3D::OnShowShadow},
    {&Form::action_ClothThick, &QtView3D::OnClothThick},
    {&Form::action_ClothTexture, &QtView3D::OnClothTexture},
    {&Form::action_ClothFill, &QtView3D::OnClothFill},
    {&Form::actionTransparent_Surface, &QtView3D::OnClothTransparent},
    {&Form::action_ClothWireFrame, &QtView3D::OnClothWireframe},
    {&Form::actionStrain_Map, &QtView3D::OnStrainMap},
    {&Form::action_ShowClothSeamLine, &QtView3D::OnClothSeamline},
    {&Form::action_ShowClothFixedPoint, &QtView3D::OnClothFixedpoint},
    {&Form::actionShow_Seam_Spring, &QtView3D::OnShowSeamlineSpring},
    {&Form::action_3D_Show_Pattern_Name, &QtView3D::OnShowPatternName},
    {&Form::action_3D_Show_Memo, &QtView3D::OnShowMemo},
    {&Form::action_ShowCloth, &QtView3D::OnClothHide},
    {&Form::action_ShowContactPoint, &QtView3D::OnShowContactPoint},
    {&Form::actionShow_Internal_Lines, &QtView3D::OnShowInternalLine},
    {&Form::actionRemove_Pin, &QtView3D::OnRemovePin},
    {&Form::actionAttach_All_Pins_to_Avatar, &QtView3D::OnAttachAllPinsToAvatar},
    {&Form::actionDetach_All_Pins_from_Avatar, &QtView3D::OnDetachAllPinsFromAvatar},
    {&Form::actionAttach_to_Avatar, &QtView3D::OnAttachToAvatar},
    {&Form::actionDetach_from_Avatar, &QtView3D::OnDetachFromAvatar},
    {&Form::actionRemove_All_Pins, &QtView3D::OnRemoveAllPins},
    {&Form::actionRemove_All_Pins_on_Selected_Patterns, &QtView3D::OnRemoveAllPinsOnSelectedPatterns},
    {&Form::action_ShowPan, &QtView3D::OnShowPan},
    {&Form::actionCreate_Pin, &QtView3D::OnCreatePin},
    {&Form::action_ShowArrangement, &QtView3D::OnShowArrangement},
    {&Form::actionReverse_Horizontally, &QtView3D::OnReverseX},
    {&Form::actionReverse_Vertically, &QtView3D::OnReverseY},
    {&Form::actionRoll_Up_Horizontally, &QtView3D::OnRollUpX},
    {&Form::actionRoll_Up_Vertically, &QtView3D::OnRollUpY},
    {&Form::actionHide_Pattern, &QtView3D::OnHide3DPattern},
    {&Form::actionShow_All_Patterns, &QtView3D::OnShowAll3DPattern},
    {&Form::actionActivate_Pattern, &QtView3D::OnActivate3DPattern},
    {&Form::actionArrange_to_Plane, &QtView3D::OnArrangePlane},
    {&Form::actionPattern_Strengthen, &QtView3D::OnPatternStrengthen},
    {&Form::actionFreeze_Only_Pattern, &QtView3D::OnSetFreezePattern},
    {&Form::actionUnFreeze_Only_Pattern, &QtView3D::OnSetUnFreezePattern},
    {&Form::actionActivate_Pattern_with_Seam_Lines, &QtView3D::OnActivatePatternWithSeamLine},
    {&Form::actionDeactivate_Pattern_with_Sewings, &QtView3D::OnDeactivatePatternWithSewings},
    {&Form::actionRed_Color, &QtView3D::OnSewingThreadRedColor},
    {&Form::actionSeam_Line_Color, &QtView3D::OnSewingThreadSeamLineColor},
    {&Form::actionSolidify_Selected_Patterns, &QtView3D::OnSolidifySelectedPatterns},
    {&Form::action_AvatarHide, &QtView3D::OnAvatarHide},
    {&Form::action_AvatarFill, &QtView3D::OnAvatarFill},
    {&Form::action_AvatarOnlyFill, &QtView3D::OnAvatarOnlyFill},
    {&Form::action_AvatarWireFrame, &QtView3D::OnAvatarWireframe},
    {&Form::actionX_Ray, &QtView3D::OnAvatarXRay},
    {&Form::actionDouble_Sided_Rendering, &QtView3D::OnDoubleSidedRendering},
    {&Form::actionLight0, &QtView3D::OnLightPreset0},
    {&Form::actionLight1, &QtView3D::OnLightPreset1},
    {&Form::actionLight2, &QtView3D::OnLightPreset2},
    {&Form::actionLight3, &QtView3D::OnLightPreset3},
    {&Form::actionShow_Light, &QtView3D::OnShowLight},
    {&Form::actionShow_Background_Texture, &QtView3D::OnShowBackgroundTexture},
    {&Form::actionShow_3D_Cloth_Window_Size, &QtView3D::OnShowWindowSize},
    {&Form::action_World_Coordinate_Gizmo, &QtView3D::OnSetWorldGizmoMode},
    {&Form::action_Local_Coordinate_Gizmo, &QtView3D::OnSetLocalGizmoMode},
    {&Form::action_Screen_Coordinate_Gizmo, &QtView3D::OnSetScreenGizmoMode},
    {&Form::actionScale_Gizmo, &QtView3D::OnSetScaleGizmoMode},
    {&Form::actionFold_Pattern, &QtView3D::OnFold3DPattern},
    {&Form::action_Insert_Memo, &QtView2D::OnInsertMemo},
    {&Form::actionSegment_Sewing, &QtView2D::OnSegmentSewing},
    {&Form::action1_to_N_Segment_Sewing, &QtView2D::On1toNSegmentSewing},
    {&Form::action_SeamModify, &QtView2D::OnSeamModify},
    {&Form::action_Show2DSeamLine, &QtView2D::OnShow2dSeamline},
    {&Form::actionFree_Sewing, &QtView2D::OnFreeSewing},
    {&Form::action1_to_N_Free_Sewing, &QtView2D::On1toNFreeSewing},
    {&Form::actionDelete_Point, &QtView2D::OnDeletePattern},
    {&Form::action_Convert_to_Curve_Point, &QtView2D::OnConvertToCurvePoint},
    {&Form::action_Convert_to_Segment_Point, &QtView2D::OnConvertToSegmentPoint},
    {&Form::action_xAxisPointSort, &QtView2D::OnAlignPointToXAxis},
    {&Form::action_yAxisPointSort, &QtView2D::OnAlignPointToYAxis},
    {&Form::actionDelete_Line, &QtView2D::OnDeletePattern},
    {&Form::action_Delete_SeamLine, &QtView2D::OnDeletePattern},
    {&Form::actionShow_Seam_Line, &QtView2D::OnShowSeamLine},
    {&Form::actionHide_Seam_Line, &QtView2D::OnHideSeamLine},
    {&Form::actionShow_All_Connected_Seam_Lines, &QtView2D::OnShowSeamLineConnectedToPattern},
    {&Form::actionHide_All_Connected_Seam_Lines, &QtView2D::OnHideSeamLineConnectedToPattern},
    {&Form::actionShow_All_Seam_Lines, &QtView2D::OnShowAllSeamLines},
    {&Form::actionDeactivate_Seam_Line, &QtView2D::OnDeActivateSeamLine},
    {&Form::actionActivate_Seam_Line, &QtView2D::OnActivateSeamLine},
    {&Form::actionDeactivate_All_Connected_Seam_Lines2D, &QtView2D::OnDeActivateAllConnectedSeamLine},
    {&Form::actionActivate_All_Connected_Seam_Lines2D, &QtView2D::OnActivateAllConnectedSeamLine},
    {&Form::actionActivate_All_Seam_Line2D, &QtView2D::OnActivateAllSeamLinePairList},
    {&Form::actionSelectAll_Particle_Distance, &QtView2D::OnSelectAllWithSameParticleDistance},
    {&Form::actionSelectAll_Layer, &QtView2D::OnSelectAllWithSameLayer},
    {&Form::actionSelectAll_Fabric, &QtView2D::OnSelectAllWithSameFabric},
    {&Form::actionSelectAllShape_Fold_Strength, &QtView2D::OnSelectAllShapeWithSameFoldStrength},
    {&Form::actionSelectAllShape_Fold_Angle, &QtView2D::OnSelectAllShapeWithSameFoldAngle},
    {&Form::actionSelectAllShape_Fold_Rendering, &QtView2D::OnSelectAllShapeWithSameFoldRendering},
    {&Form::actionSelectAllSeam_Fold_Strength, &QtView2D::OnSelectAllSeamWithSameFoldStrength},
    {&Form::actionSelectAllSeam_Fold_Angle, &QtView2D::OnSelectAllSeamWithSameFoldAngle},
    {&Form::actionShow_Selected_Patterns_in_Window, &QtView2D::OnSelectedPatternFitScreen},
    {&Form::action_Reverse_SeamLine, &QtView2D::OnReverseSeamLine},
    {&Form::actionReset_Fabric, &QtView2D::OnResetFabric},
    {&Form::actionAssign_To_New_Fabric, &QtView2D::OnAssignToNewFabric},
    {&Form::actionAssign_To_New_TopStitchStyle, &QtView2D::OnAssignToNewTopStitchStyle},
    {&Form::action_FlipMirror, &QtView2D::OnUnfold},
    {&Form::action_SymmetricMerge, &QtView2D::OnSymmetricMerge},
    {&Form::action_DuplicateToSymmetricPattern, &QtView2D::OnDuplicateToSymmetricPattern},
    {&Form::action_SplitLine, &QtView2D::OnSplitLineByPopupMenu},
    {&Form::actionCutPattern2D, &QtView2D::OnCutPattern},
    {&Form::actionCutAndSewPattern2D, &QtView2D::OnCutAndSewPattern},
    {&Form::action_InsertPrintTexture, &QtView2D::OnInsertPrintTexture},
    {&Form::actionAdd_Point_Split_Line_On_Start_Point, &QtView2D::OnAddPointSplitLineOnStartPoint},
    {&Form::actionAdd_Point_Split_Line_On_End_Point, &QtView2D::OnAddPointSplitLineOnEndPoint},
};

constexpr MenuActionTable::Toggled kToggledEntries[] = {
    {&Form::action_WindowCloth, &VeliraRuzivodi::OnShow3DWindow},
};

constexpr MenuActionTable::Toggled kChosenEntries[] = {
    {&Form::action_PatternLock, &VeliraRuzivodi::OnClickedPatternLockFunction},
    {&Form::action_InnerShapeLock, &VeliraRuzivodi::OnClickedInnerShapeLockFunction},
};

} // namespace

std::span<const MenuActionTable::Triggered> MenuActionTable::TriggeredEntries()
{
    return kTriggeredEntries;
}

std::span<const MenuActionTable::Toggled> MenuActionTable::ToggledEntries()
{
    return kToggledEntries;
}

std::span<const MenuActionTable::Toggled> MenuActionTable::ChosenEntries()
{
    return kChosenEntries;
}

void VeliraRuzivodi::ConnectMenuActions()
{
    QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
    for (const MenuActionTable::Triggered& entry : MenuActionTable::TriggeredEntries()) {
        QAction* action = ui.*entry.action;
        if (action == nullptr)
            continue;
        std::visit(
            [&](auto command) {
                using Receiver = typename MemberOf<decltype(command)>::Class;
                Receiver* receiver = nullptr;
                if constexpr (std::is_same_v<Receiver, VeliraRuzivodi>)
                    receiver = this;
                else if constexpr (std::is_same_v<Receiver, QtView3D>)
                    receiver = scene3D;
                else
                    receiver = scene2D;
                if (receiver != nullptr)
                    connect(action, &QAction::triggered, receiver, command);
            },
            entry.command);
    }
    // The Japanese manual has no address: its entry leaves the Help menu.
    delete ui.actionJapanese_Manual;
    ui.actionJapanese_Manual = nullptr;
    for (const MenuActionTable::Toggled& entry : MenuActionTable::ToggledEntries())
        if (QAction* action = ui.*entry.action)
            connect(action, &QAction::toggled, this, entry.command);
    for (const MenuActionTable::Toggled& entry : MenuActionTable::ChosenEntries())
        if (QAction* action = ui.*entry.action)
            connect(action, &QAction::triggered, this, entry.command);
    ConnectQuitEntry();
    ConnectApplicationMessages(QCoreApplication::instance());
}

void VeliraRuzivodi::ConnectQuitEntry()
{
    // Quitting closes the frameless top-level frame around the window, whose close asks the
    // save question of this window; a window without that frame closes its own top level.
    if (ui.action_AppExit == nullptr)
        return;
    disconnect(quitConnection);
    if (titleFrame != nullptr)
        quitConnection = connect(ui.action_AppExit, &QAction::triggered, titleFrame, &QWidget::close);
    else
        quitConnection = connect(ui.action_AppExit, &QAction::triggered, this, &VeliraRuzivodi::Quit);
}

void VeliraRuzivodi::ConnectApplicationMessages(QObject* application)
{
    // A later start hands its command line to the application object of the running one; the
    // window carries it out once the event at hand is handled. Application objects without that
    // signal (the tests' own) hand nothing over.
    if (application == nullptr || application->metaObject()->indexOfSignal("messageReceived(QStringList)") < 0)
        return;
    connect(application, SIGNAL(messageReceived(QStringList)), this, SLOT(LaterStartMessage(QStringList)),
            Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
}

Velira::View3DBase* VeliraRuzivodi::GetView3D()
{
    return view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
}

Velira::View2DBase* VeliraRuzivodi::GetView2D()
{
    return view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
}

void VeliraRuzivodi::StartSimulation()
{
    if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene->StartSimulation();
}

bool VeliraRuzivodi::IsView3DTimerActive()
{
    Velira::View3DBase* view = GetView3D();
    return view != nullptr && view->IsTimerActive();
}

void VeliraRuzivodi::StopSimulation()
{
    if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene->StopSimulation();
}

void VeliraRuzivodi::Redraw2DView()
{
    if (Velira::View2DBase* view = GetView2D())
        view->Redraw();
}

void VeliraRuzivodi::Redraw3DView()
{
    if (Velira::View3DBase* view = GetView3D())
        view->Redraw(false);
}

QPoint VeliraRuzivodi::GetView2DScreenCentre()
{
    return view2DWidget != nullptr ? GetWidgetGlobalCenter(view2DWidget) : MainFrameBase::GetView2DScreenCentre();
}

QRect VeliraRuzivodi::GetView2DScreenRect()
{
    return view2DWidget != nullptr ? GetWidgetGlobalRect(view2DWidget) : MainFrameBase::GetView2DScreenRect();
}

int VeliraRuzivodi::GetPlayMode() const
{
    return Velira::PlayMode();
}

// ---- What the views and dialogs ask of the main window ------------------------------------------------

QWidget* VeliraRuzivodi::View3DWindow()
{
    return view3DWidget;
}

QAction* VeliraRuzivodi::HostCommand(Velira::ViewHost::Command command)
{
    using Command = Velira::ViewHost::Command;
    switch (command) {
    case Command::OneToOneScreen:
        return action1_1_Screen;
    case Command::AnimationPlay:
        return actionAnimation_Play;
    case Command::SimulationStop:
        return ui.action_SimStop;
    case Command::RecordAnimation:
        return action_RecordAnimation;
    case Command::MotionStart:
        return ui.action_MotionStart;
    case Command::Repeat:
        return actionRepeat;
    case Command::EditPatternIn3D:
        return actionEdit_Pattern_in_3D;
    case Command::EditSeamLinesIn3D:
        return actionEdit_Seam_Lines_in_3D;
    case Command::FreeSewingIn3D:
        return actionFree_Sewing_in_3D;
    case Command::SegmentSewingIn3D:
        return actionSegment_Sewing_in_3D;
    case Command::FreezePattern:
        return ui.actionFreeze_Only_Pattern;
    case Command::UnfreezePattern:
        return ui.actionUnFreeze_Only_Pattern;
    case Command::ActivateWind:
        return HostAction("actionActivate_Wind");
    case Command::XRay:
        return HostAction("actionX_Ray");
    }
    return nullptr;
}

int VeliraRuzivodi::PlacementTabOf(const Velira::Fabric* fabric)
{
    return placementOnFabricTabBar != nullptr ? placementOnFabricTabBar->IndexOf(fabric) : -1;
}

void VeliraRuzivodi::SendRendererCommand(const QByteArray& command)
{
    if (QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr)
        scene->QueueRendererCommand(command);
}

void VeliraRuzivodi::ResumeRendererPreview()
{
    if (QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr)
        scene->ResumePreview();
}

void VeliraRuzivodi::SetRenderImageSize(double width, double height)
{
    if (QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr)
        scene->SetViewRect(0, 0, static_cast<int>(width) - 1, static_cast<int>(height) - 1, viewHQWidget);
}
