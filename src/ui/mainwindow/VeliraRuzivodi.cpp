#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/views/VideoObject.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/DialogCoordinationViewer.h"
#include "ui/views/AnimationEditor.h"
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

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

VeliraRuzivodi::VeliraRuzivodi(QWidget* parent, const QString& commandLine) : QMainWindow(parent)
{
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
    // The context menus and the action groups over the finished frame.
    CreateContextMenus();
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
    // The Japanese manual and the second new-features page have no address: their entries go.
    delete ui.actionJapanese_Manual;
    ui.actionJapanese_Manual = nullptr;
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
    ConnectFrameServices();
    ConnectAvatarCommands();
    ConnectHelpLinks();
    ConnectViewSwitches();

    // The menu shows one of Freeze and UnFreeze, and at start nothing is frozen.
    ui.actionUnFreeze_Only_Pattern->setVisible(false);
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
}

namespace {

// The 3D window's format: the anti-aliasing samples of the graphic options; the 2D and render
// windows take the format the 3D window's widget got.
QSurfaceFormat View3DFormat()
{
    return View3DWidget::Format(Velira::GraphicOptions::Get().samples);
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
    CreateRenderIconPanels();
}

namespace {

// The tool bars of the 3D window ("dummyWin1") and of the 2D window ("dummyWin2"), row by row, with
// the mode in which each may show: only the sketch tool bar belongs to sketch mode, every other one to
// simulation.
struct ToolBarRow
{
    bool window3D;
    int row;
    const char* caption;
    const char* objectName;
    int mode;
};

const ToolBarRow kToolBars[] = {
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Simulation Toolbar"), "Simulation ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Selection Toolbar"), "Pattern Select ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Basting Toolbar"), "Basting ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Arrangement Toolbar"), "Cloth ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Motion Toolbar"), "Avatar ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Avatar Tape Toolbar"), "Avatar Tape ToolBar", 1},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Measurement Toolbar"), "Measure ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Pattern Edit Toolbar"), "3D Pattern Edit ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Sewing Toolbar"), "Sewing Edit ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Textures/Graphics Toolbar"), "Fabric Edit ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Press Toolbar"), "Press ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Piping Toolbar"), "Piping ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Button Toolbar"), "Button ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Capture Toolbar"), "Capture ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Baseline Toolbar"), "3D BaseLine ToolBar", 1},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sketch Toolbar"), "Sketch ToolBar", 2},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Pattern Toolbar"), "Pattern Edit ToolBar", 1},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sublayer Toolbar"), "Sublayer ToolBar", 1},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "UV Toolbar"), "UV ToolBar", 1},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sewing Toolbar"), "Sewing ToolBar", 1},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Seam Tape Toolbar"), "Seam Tape ToolBar", 1},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Topstitch Toolbar"), "Stitch ToolBar", 1},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Texture/Graphics Toolbar"), "Fabric ToolBar", 1},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Change Size Toolbar"), "ChangeSize ToolBar", 1},
};

} // namespace

void VeliraRuzivodi::CreateToolBars()
{
    for (const ToolBarRow& row : kToolBars) {
        DummyMainFrame* inner = row.window3D ? dummyWin1 : dummyWin2;
        auto* bar = new VLToolBar(tr(row.caption), inner, nullptr, row.mode);
        bar->setObjectName(QLatin1String(row.objectName));
    }
    AddToolBarToMainWindow();
    // The chalk tools' buttons.
    if (auto* chalk = dummyWin1->findChild<VLToolBar*>(QStringLiteral("3D BaseLine ToolBar"))) {
        chalk->AddAction(ui.actionEdit_Chalk_Shape);
        chalk->AddAction(ui.actionCreate_Chalk_Shape);
    }
    // The playback speed of the motion tool bar: its button shows the chosen speed's picture.
    if (auto* motion = dummyWin1->findChild<VLToolBar*>(QStringLiteral("Avatar ToolBar"))) {
        playbackSpeedButton = new QToolButton(motion);
        playbackSpeedButton->setObjectName(QStringLiteral("playbackSpeedButton"));
        // The normal speed is the one chosen at start.
        QIcon normalSpeed;
        normalSpeed.addFile(QStringLiteral(":VeliraRuzivodi/Resources/Icon/1x.png"), QSize(), QIcon::Normal);
        normalSpeed.addFile(QStringLiteral(":VeliraRuzivodi/Resources/Icon/1xb.png"), QSize(), QIcon::Active);
        playbackSpeedButton->setIcon(normalSpeed);
        motion->insertWidget(motion->rightCapAction, playbackSpeedButton);
    }
    CreateSizeList();
    // Every bar's remembered visibility follows its user; the program cuts the link while it changes
    // visibilities itself.
    ConnectToolBarVisibility(FindToolBars(), true);
}

void VeliraRuzivodi::AddToolBarToMainWindow()
{
    int previousRow[2] = {1, 1};
    for (const ToolBarRow& row : kToolBars) {
        DummyMainFrame* inner = row.window3D ? dummyWin1 : dummyWin2;
        auto* bar = inner->findChild<VLToolBar*>(QLatin1String(row.objectName), Qt::FindDirectChildrenOnly);
        if (bar == nullptr)
            continue;
        int& previous = previousRow[row.window3D ? 0 : 1];
        if (row.row != previous) {
            inner->addToolBarBreak(Qt::TopToolBarArea);
            previous = row.row;
        }
        inner->addToolBar(Qt::TopToolBarArea, bar);
    }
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
    CreateSketchPanel();
    addDockWidget(Qt::LeftDockWidgetArea, commentsDock, Qt::Horizontal);
    commentsDock->hide();

    // The colorway panel beside the 3D window, shown in colorway mode.
    colorwayDock = new QDockWidget(dummyWindow);
    colorwayDock->setObjectName(QStringLiteral("dockWidgetColorwayList"));
    colorwayDock->setWindowTitle(tr("Colorway Editor"));
    auto* colorwayContents = new QWidget(colorwayDock);
    colorwayContents->setObjectName(QStringLiteral("dockWidgetContentsColorwayList"));
    auto* colorwayLayout = new QVBoxLayout(colorwayContents);
    colorwayLayout->setSpacing(0);
    colorwayLayout->setContentsMargins(0, 0, 0, 0);
    colorwayPanel = new DialogColorwayList(colorwayContents, this);
    colorwayLayout->addWidget(colorwayPanel);
    colorwayDock->setWidget(colorwayContents);
    // It takes the place of the 2D window, which colorway mode hides.
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, colorwayDock, Qt::Horizontal);
    colorwayDock->hide();
    // The separate colorway viewer window stays hidden: the editor's own viewer is the one shown.
    (new DialogCoordinationViewer(this))->hide();

    // The placement-on-fabric tabs above the 2D window, without a title bar of their own.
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
    // Menus that later forms add are found by their object names.
    for (const char* name :
         {"menu_Materials_Fabric", "menu_Materials_Texture", "menu_Display_3DGarment", "menu_Display_Window"})
        if (auto* menu = findChild<QMenu*>(QLatin1String(name)))
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateMenu);
    if (ui.menu_Sewing != nullptr)
        connect(ui.menu_Sewing, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateSewingMenu);
    if (auto* menu = findChild<QMenu*>(QStringLiteral("menu_Display_Sewing")))
        connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateSewingMenu);
    for (const char* name : {"menu_Display_3DToolbars", "menu_Display_2DToolbars"})
        if (auto* menu = findChild<QMenu*>(QLatin1String(name)))
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateToolBarMenu);
    for (QMenu* menu : {ui.menuAnimation, ui.menuSketch})
        if (menu != nullptr)
            connect(menu, &QMenu::triggered, this, &VeliraRuzivodi::OnAutoChangeMode);
    // The copy commands change what can be pasted.
    for (const char* name : {"action_EditCopy", "action_Copy_As_Pattern", "action_Copy_As_Internal_Polygon"})
        if (QAction* action = FindAction(name))
            connect(action, &QAction::triggered, this, &VeliraRuzivodi::OnUpdateCopyPasteMenu);
    // Closing goes through the save-changes question.
    connect(ui.action_AppExit, &QAction::triggered, this, &VeliraRuzivodi::Quit);
    connect(ui.action_NewFile, &QAction::triggered, this, &VeliraRuzivodi::OnNewGarmentFile);
    connect(ui.action_3D_Grid_Brightness, &QAction::triggered, this, &VeliraRuzivodi::On3DGridBrightness);
    connect(ui.action_AppAbout, &QAction::triggered, this, &VeliraRuzivodi::OpenAboutBox);
    connect(ui.actionPreference, &QAction::triggered, this, &VeliraRuzivodi::OnPreferenece);
    connect(ui.action_FileInfo, &QAction::triggered, this, &VeliraRuzivodi::OpenClothFileInfoBox);
    connect(ui.actionEnglish_Manual, &QAction::triggered, this, &VeliraRuzivodi::OnEnglishManual);
    connect(ui.actionKorean_Manual, &QAction::triggered, this, &VeliraRuzivodi::OnKoreanManual);
    connect(ui.actionChinese_Manual, &QAction::triggered, this, &VeliraRuzivodi::OnChineseManual);
    connect(ui.actionKorean_Tutorial, &QAction::triggered, this, &VeliraRuzivodi::OnKoreanTutorial);
    connect(ui.actionEnglish_Tutorial, &QAction::triggered, this, &VeliraRuzivodi::OnEnglishTutorial);
    connect(ui.actionSave_Over, &QAction::triggered, this, &VeliraRuzivodi::OnFileSaveover);
    connect(ui.actionSaveProject_Over, &QAction::triggered, this, &VeliraRuzivodi::OnFileSaveProjectover);
    connect(ui.action_FileSaveCloth, &QAction::triggered, this, &VeliraRuzivodi::OnFileSaveCloth);
    // The Edit and Print commands; those whose entries the menus do not have yet are found by name
    // when a later form adds them.
    const std::pair<const char*, void (VeliraRuzivodi::*)()> commands[] = {
        {"action_EditUndo", &VeliraRuzivodi::OnEditUndo},
        {"action_EditRedo", &VeliraRuzivodi::OnEditRedo},
        {"actionDelete", &VeliraRuzivodi::OnDelete},
        {"action_EditCut", &VeliraRuzivodi::OnEditCut},
        {"action_EditCopy", &VeliraRuzivodi::OnEditCopy},
        {"action_Select_All", &VeliraRuzivodi::OnSelectAll},
        {"action_EditPaste", &VeliraRuzivodi::OnEditPaste},
        {"action_EditMirrorPaste", &VeliraRuzivodi::OnEditMirrorpaste},
        {"action_EditSymmetricPaste", &VeliraRuzivodi::OnEditSymmetricpaste},
        {"actionRefresh_Pattern", &VeliraRuzivodi::OnRefreshFile},
        {"actionRefresh_Textures", &VeliraRuzivodi::OnRefreshTextures},
        {"action_FileOpen", &VeliraRuzivodi::OnFileLoad},
        {"action_FileLoadCloth", &VeliraRuzivodi::OnFileLoadCloth},
        {"action_FileMergeCloth", &VeliraRuzivodi::OnFileMergeCloth},
        {"action_LoadAvatar", &VeliraRuzivodi::OnFileLoadAvatar},
        {"action_AddAvatar", &VeliraRuzivodi::OnFileAddAvatar},
        {"action_LoadPose", &VeliraRuzivodi::OnFileLoadPose},
        {"action_LoadMotion", &VeliraRuzivodi::OnFileLoadMotion},
        {"actionOpen_Project", &VeliraRuzivodi::OnFileOpenProject},
        {"actionLoad_Background_Texture", &VeliraRuzivodi::OnLoadBackgroundTexture},
        {"action_Format_Background", &VeliraRuzivodi::OnFormatBackground},
        {"actionOpen_Camera_Projection", &VeliraRuzivodi::OnFileOpenCameraProjection},
        {"actionOpen_Camera_Transformation", &VeliraRuzivodi::OnFileOpenCameraTransformation},
        {"action_ImportOBJ", &VeliraRuzivodi::OnImportOBJ},
        {"action_Import_Add_OBJ", &VeliraRuzivodi::OnImportAddOBJ},
        {"action_ImportCollada", &VeliraRuzivodi::OnImportCollada},
        {"action_Import_Add_Collada", &VeliraRuzivodi::OnImportAddCollada},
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
        {"action_Window_Default_Layout", &VeliraRuzivodi::OnClickedDefaultWindowLayout},
    };
    for (const auto& [name, slot] : commands)
        if (QAction* action = FindAction(name))
            connect(action, &QAction::triggered, this, slot);
    FillRecentMenu();
}

void VeliraRuzivodi::ConnectMenuActions()
{
    QtView3D* scene3D = view3DWidget->GetScene();
    connect(ui.action_SimStop, &QAction::triggered, scene3D, &QtView3D::OnPlaySimulationAndAnimation);
    connect(ui.action_MotionStart, &QAction::triggered, scene3D, &QtView3D::OnToggleMotionPlay);
    const std::pair<QAction*, void (QtView3D::*)()> sceneCommands[] = {
        {ui.actionReverse_Horizontally, &QtView3D::OnReverseX},
        {ui.actionReverse_Vertically, &QtView3D::OnReverseY},
        {ui.actionRoll_Up_Horizontally, &QtView3D::OnRollUpX},
        {ui.actionRoll_Up_Vertically, &QtView3D::OnRollUpY},
        {ui.actionFlip_Normal, &QtView3D::OnFlipNormal},
        {ui.actionArrange_to_Plane, &QtView3D::OnArrangePlane},
        {ui.actionFlip_Wrap_Direction, &QtView3D::OnFlipWrapDirection},
        {ui.actionSuperimpose_Over, &QtView3D::OnSuperimposeOver},
        {ui.actionSuperimpose_Under, &QtView3D::OnSuperimposeUnder},
        {ui.actionSuperimpose_Side, &QtView3D::OnSuperimposeSide},
        {ui.actionGlue, &QtView3D::OnGlue},
        {ui.actionInitialize_to_Arrange, &QtView3D::OnResetTo2DArrangementForAllPatterns},
        {ui.action_DrapePattern, &QtView3D::OnRearrangeAllPatterns},
        {ui.actionReset_To_2D_Arrangement, &QtView3D::OnResetTo2DArrangementForSelectedPatterns},
        {ui.actionInitialize_Selected_Pattern_Arrangement, &QtView3D::OnRearrangeSelectedPatterns},
        {ui.actionActivate_Pattern_with_Seam_Lines, &QtView3D::OnActivatePatternWithSeamLine},
        {ui.actionDeactivate_Pattern_with_Sewings, &QtView3D::OnDeactivatePatternWithSewings},
        {ui.actionFreeze_Only_Pattern, &QtView3D::OnSetFreezePattern},
        {ui.actionUnFreeze_Only_Pattern, &QtView3D::OnSetUnFreezePattern},
        {ui.actionPattern_Strengthen, &QtView3D::OnPatternStrengthen},
        {ui.action_Quadrangulate_Selected, &QtView3D::OnQuadrangulateSelected},
        {ui.action_Triangulate_Selected, &QtView3D::OnTriangulateSelected},
        {ui.actionMove_Pattern, &QtView3D::OnMovePattern},
        {ui.actionPress, &QtView3D::OnPress},
        {ui.actionBox_Selecting_Tool, &QtView3D::OnBoxSelection},
        {ui.actionLasso_Selecting_Tool, &QtView3D::OnLassoSelection},
        {ui.actionBox_Pinning_Tool, &QtView3D::OnBoxPinning},
        {ui.actionLasso_Pinning_Tool, &QtView3D::OnLassoPinning},
        {ui.actionRemove_Pin, &QtView3D::OnRemovePin},
        {ui.actionRemove_All_Pins, &QtView3D::OnRemoveAllPins},
        {ui.actionAttach_to_Avatar, &QtView3D::OnAttachToAvatar},
        {ui.actionAttach_All_Pins_to_Avatar, &QtView3D::OnAttachAllPinsToAvatar},
        {ui.actionDetach_from_Avatar, &QtView3D::OnDetachFromAvatar},
        {ui.actionDetach_All_Pins_from_Avatar, &QtView3D::OnDetachAllPinsFromAvatar},
        {ui.actionEdit_Measure_Line, &QtView3D::OnMeasureEdit},
        {ui.actionBasic_Tape_Measure, &QtView3D::OnCreateBasicTapeMeasure},
        {ui.actionSurface_Tape_Measure, &QtView3D::OnCreateSurfaceTapeMeasure},
        {ui.actionBasic_Circumference_Measure, &QtView3D::OnCreateBasicCircumMeasure},
        {ui.actionSurface_Circumference_Measure, &QtView3D::OnCreateSurfaceCircumMeasure},
        {ui.actionBasic_Height_Measure, &QtView3D::OnCreateHeightMeasure},
        {ui.action_Edit_Avatar_Tape, &QtView3D::OnEditAvatarTape},
        {ui.action_Circum_Avatar_Tape, &QtView3D::OnCircumAvatarTape},
        {ui.action_Linear_Avatar_Tape, &QtView3D::OnLinearAvatarTape},
        {ui.action_Update_Avatar_Tape, &QtView3D::OnUpdateAvatarTape},
        {ui.actionFree_Pen, &QtView3D::OnFreePen},
        {ui.actionPoly_Pen, &QtView3D::OnPolyPen},
        {ui.actionComment, &QtView3D::OnComment},
        {ui.action_SketchEdit, &QtView3D::OnSketchEdit},
        {ui.actionDelete_Sketch, &QtView3D::OnDeleteSketchShape},
        {ui.actionDelete_Line_Sketch, &QtView3D::OnDeleteSketchShape},
        {ui.actionDelete_Point_Sketch, &QtView3D::OnDeleteSketchShape},
    };
    for (const auto& [action, slot] : sceneCommands)
        if (action != nullptr)
            connect(action, &QAction::triggered, scene3D, slot);
    // The commands whose actions the tool bars and context menus bring.
    const std::pair<const char*, void (QtView3D::*)()> namedCommands[] = {
        {"action_World_Coordinate_Gizmo", &QtView3D::OnSetWorldGizmoMode},
        {"action_RefreshPiping", &QtView3D::OnRefreshSelectedPiping},
        {"action_Screen_Coordinate_Gizmo", &QtView3D::OnSetScreenGizmoMode},
        {"action_Local_Coordinate_Gizmo", &QtView3D::OnSetLocalGizmoMode},
        {"actionScale_Gizmo", &QtView3D::OnSetScaleGizmoMode},
        {"actionActivate_Wind", &QtView3D::OnActivateWind},
        {"actionZoom_Extents_All_3D", &QtView3D::OnPatternFit3DScreen},
        {"actionCreate_Print_Overlay_3D", &QtView3D::OnInsertPrintTexture3D},
        {"actionShow_3D_Cloth_Window_Size", &QtView3D::OnShowWindowSize},
        {"action_AvatarFill", &QtView3D::OnAvatarFill},
        {"action_AvatarOnlyFill", &QtView3D::OnAvatarOnlyFill},
        {"action_AvatarWireFrame", &QtView3D::OnAvatarWireframe},
        {"actionX_Ray", &QtView3D::OnAvatarXRay},
        {"actionEdit_Texture_3D", &QtView3D::OnEditTexture3D},
        {"action_ShowClothSeamLine", &QtView3D::OnClothSeamline},
        {"action_ShowContactPoint", &QtView3D::OnShowContactPoint},
        {"actionShow_Internal_Lines", &QtView3D::OnShowInternalLine},
        {"actionShow_Bond_Skive", &QtView3D::OnShowInternalPolygon},
        {"actionShow_Seam_Spring", &QtView3D::OnShowSeamlineSpring},
        {"action_ShowClothFixedPoint", &QtView3D::OnClothFixedpoint},
        {"action_3D_Show_Memo", &QtView3D::OnShowMemo},
        {"action_3D_Show_Pattern_Name", &QtView3D::OnShowPatternName},
        {"action_ShowShadow", &QtView3D::OnShowShadow},
        {"action_ShowAllPiping", &QtView3D::OnHideAllPiping},
        {"action_ShowCloth", &QtView3D::OnClothHide},
        {"action_ShowButton", &QtView3D::OnShowButton},
        {"action_AvatarHide", &QtView3D::OnAvatarHide},
        {"action_ShowPan", &QtView3D::OnShowPan},
        {"action_ShowArrangement", &QtView3D::OnShowArrangement},
        {"actionRender_in_3D_Stereo", &QtView3D::OnRenderStereo},
        {"actionDouble_Sided_Rendering", &QtView3D::OnDoubleSidedRendering},
        {"actionCartoon_Rendering", &QtView3D::OnCartoonRendering},
        {"actionShow_Background_Texture", &QtView3D::OnShowBackgroundTexture},
        {"actionShow_Light", &QtView3D::OnShowLight},
        {"actionShow_Wind", &QtView3D::OnShowWind},
        {"actionShow_Camera", &QtView3D::OnShowCamera},
        {"actionSolidify_Selected_Patterns", &QtView3D::OnSolidifySelectedPatterns},
        {"actionButton_Unlock", &QtView3D::OnUnlockDanchu},
    };
    // Looked up without FindAction, which would remember a name whose action comes later.
    for (const auto& [name, slot] : namedCommands)
        if (QAction* action = HostAction(name))
            connect(action, &QAction::triggered, scene3D, slot);
    // The animation editor's quality combo triggers the form's two quality actions; its first and
    // last frame buttons are the form's.
    if (animationEditor != nullptr) {
        if (ui.actionGo_to_Start != nullptr)
            connect(ui.actionGo_to_Start, &QAction::triggered, animationEditor, &AnimationEditor::OnMoveFirstFrame);
        if (ui.actionGo_to_End != nullptr)
            connect(ui.actionGo_to_End, &QAction::triggered, animationEditor, &AnimationEditor::OnMoveLastFrame);
    }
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
