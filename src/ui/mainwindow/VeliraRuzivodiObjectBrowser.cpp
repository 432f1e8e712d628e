// The object browser dock: its tabs with the scene, arrangement point, arrangement volume and measure
// trees, their button bars and the fabric, stitch style, button and buttonhole lists.
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLElementList.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>

using namespace Velira;

namespace {

// Builds the object browser dock and routes requests from the rest of the main window to its trees
// and tabs. CreateObjectBrowserDock has to run first, because CreateObjectBrowserContents and
// CreateMeasurePanel both fill the dock it stores in objectBrowserDock. ButtonBar turns a table of
// rows into a button strip whose clicks go straight to slots of one tree. The later methods are
// mostly thin forwards that do nothing while their tree pointer is null. Deleting a given volume
// or point goes through the tree's selection, since the delete slots take no argument.
struct BarButton
{
    // Not unique across bars: "addButton" and "delButton" occur in several of them, so a lookup by
    // object name has to start from the bar, which gets a name of its own.
    const char* objectName;
    // Untranslated source text. ButtonBar translates it in the "QObject" context, so the tables
    // must mark it with QT_TRANSLATE_NOOP under that same context or the translation is not found.
    const char* caption;
    int width;
    // The middle part of a resource name: "add" becomes obj_txtbtn_icon_add_none.png.
    const char* icon;
    // Takes no arguments, so the checked flag that QPushButton::clicked carries is dropped on
    // connection.
    void (SelectTreeCtrl::*slot)();
};

// A widget holding a right-aligned tool bar of fixed-size buttons that drive the tree.
QWidget* ButtonBar(QWidget* parent, SelectTreeCtrl* tree, std::initializer_list<BarButton> buttons, QToolBar** toolBar)
{
    auto* bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(bar);
    layout->addWidget(tools, 0, Qt::AlignRight);
    for (const BarButton& row : buttons) {
        auto* button = new QPushButton(QObject::tr(row.caption), tools);
        button->setObjectName(QLatin1String(row.objectName));
        // Equal minimum and maximum pin the button at row.width by 23 pixels, whatever the layout
        // or the size policy would give it.
        button->setMinimumSize(row.width, 23);
        button->setMaximumSize(row.width, 23);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setIcon(QIcon(QStringLiteral(":VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_%1_none.png")
                                  .arg(QLatin1String(row.icon))));
        tools->addWidget(button);
        // The tree is the receiver, so it must exist before its bar is built; Qt ends the
        // connection when either the button or the tree is destroyed.
        QObject::connect(button, &QPushButton::clicked, tree, row.slot);
    }
    // One arg() call fills both %1 marks. The colour is read once, here, so a later change of it
    // does not reach a bar that is already built.
    bar->setStyleSheet(QStringLiteral("QWidget {background: %1;}QToolBar {background: %1; border-style:none;}")
                           .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    *toolBar = tools;
    // The bar is what goes into a layout; the inner tool bar is handed out through toolBar so that
    // a caller can still adjust its width or size policy.
    return bar;
}

} // namespace

void VeliraRuzivodi::CreateObjectBrowserDock()
{
    auto* dock = new ObjectBrowserDockWidget(this);
    // Other methods get the dock's tabs back with a static_cast, which checks nothing at run time,
    // so this pointer must hold an ObjectBrowserDockWidget or null.
    objectBrowserDock = dock;
    objectBrowserTabs = dock->tabWidgetSelection;
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

void VeliraRuzivodi::CreateObjectBrowserContents()
{
    // The dock is used at once, so CreateObjectBrowserDock must have run before.
    auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock);
    QToolBar* pointTools = nullptr;
    QToolBar* volumeTools = nullptr;
    // The trees come before their bars because ButtonBar connects the buttons to an existing tree.
    arrangementTree = new SelectTreeCtrl(dock->tabArrangementPoint, this);
    arrangementTree->setObjectName(QStringLiteral("arrangementTree"));
    boundingVolumeTree = new SelectTreeCtrl(dock->tabArrangementBV, this);
    boundingVolumeTree->setObjectName(QStringLiteral("boundingVolumeTree"));
    // The parent given here is provisional: adding the bar to the tab's layout further down moves
    // it to the widget that layout manages.
    QWidget* pointBar =
        ButtonBar(objectBrowserTabs, arrangementTree,
                  {{"addButton", QT_TRANSLATE_NOOP("QObject", "ADD"), 50, "add", &SelectTreeCtrl::OnAdd},
                   {"delButton", QT_TRANSLATE_NOOP("QObject", "DEL"), 50, "del", &SelectTreeCtrl::OnDelete},
                   {"openButton2", QT_TRANSLATE_NOOP("QObject", "OPEN"), 55, "open", &SelectTreeCtrl::OnLoad},
                   {"saveButton2", QT_TRANSLATE_NOOP("QObject", "SAVE"), 55, "save", &SelectTreeCtrl::OnSave}},
                  &pointTools);
    pointBar->setObjectName(QStringLiteral("arrangementPointBar"));
    pointTools->setMinimumWidth(50);
    // Both trees are of the same class, so the slot alone decides what a button works on. This bar
    // needs the Pan slots; OnDelete here would compile just as well but is the arrangement point
    // command.
    QWidget* volumeBar =
        ButtonBar(objectBrowserTabs, boundingVolumeTree,
                  {{"addButton", QT_TRANSLATE_NOOP("QObject", "ADD"), 50, "add", &SelectTreeCtrl::OnAddPan},
                   {"delButton", QT_TRANSLATE_NOOP("QObject", "DEL"), 50, "del", &SelectTreeCtrl::OnDeletePan},
                   {"fitButton", QT_TRANSLATE_NOOP("QObject", "FIT"), 50, "fit", &SelectTreeCtrl::OnFitPan},
                   {"openButton2", QT_TRANSLATE_NOOP("QObject", "OPEN"), 55, "open", &SelectTreeCtrl::OnLoadPan},
                   {"saveButton2", QT_TRANSLATE_NOOP("QObject", "SAVE"), 55, "save", &SelectTreeCtrl::OnSavePan}},
                  &volumeTools);
    volumeBar->setObjectName(QStringLiteral("arrangementVolumeBar"));
    volumeTools->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    objectBrowserTree = new SelectTreeCtrl(dock->tabScene, this);
    objectBrowserTree->setObjectName(QStringLiteral("objectBrowserTree"));
    arrangementTree->header()->hide();
    boundingVolumeTree->header()->hide();

    fabricList = new FabricListWidget(dock->tabFabric, this);
    dock->m_Tab_FabricLayout->addWidget(fabricList);
    fabricList->UpdateFabricList();
    // Button heads and buttonholes share one widget class; the last argument, true here and false
    // for the buttonholes, tells the two lists apart.
    buttonStyleList = new ButtonStyleListWidget(dock->tabButtonHeadStyle, this, true);
    dock->m_Tab_ButtonHeadStyleLayout->addWidget(buttonStyleList);
    buttonStyleList->UpdateStyleList();
    buttonHoleStyleList = new ButtonStyleListWidget(dock->tabButtonHoleStyle, this, false);
    dock->m_Tab_ButtonHoleStyleLayout->addWidget(buttonHoleStyleList);
    buttonHoleStyleList->UpdateStyleList();
    // The stitch styles' list.
    topStitchStyleList = new VLTopStitchStyleListWidget(dock->tabSewingStyle, this);
    topStitchStyleList->setObjectName(QStringLiteral("topStitchStyleList"));
    // AddTopStitchStyleFile relies on this pointer: it gives up while it is null, and compares the
    // list's size before and after a drop to learn whether a style was added.
    topStitchStyleList->m_Library = Library::GetTopStitchStyleList();
    // The first style is the one every topstitch starts with: it cannot be deleted.
    topStitchStyleList->m_ProtectFirstItem = true;
    dock->m_Tab_SewingStyleLayout->addWidget(topStitchStyleList);
    // The same tab that ShowGeneralTab returns to; keep the two in step.
    objectBrowserTabs->setCurrentWidget(dock->tabFabric);
    dock->resize(100, 300);

    // The scene tree's second column holds the show/hide picture of the seam rows.
    objectBrowserTree->setColumnCount(2);
    objectBrowserTree->header()->setCascadingSectionResizes(true);
    objectBrowserTree->header()->setDefaultSectionSize(260);
    objectBrowserTree->setHeaderLabels({tr("Name"), tr("Show")});
    arrangementTree->setHeaderLabels({tr("Arrangement Point")});
    boundingVolumeTree->setHeaderLabels({tr("Arrangement BV")});
    arrangementTree->setSelectionMode(QAbstractItemView::SingleSelection);
    arrangementTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    boundingVolumeTree->setSelectionMode(QAbstractItemView::SingleSelection);
    for (SelectTreeCtrl* tree : {arrangementTree, boundingVolumeTree})
        tree->setAlternatingRowColors(false);

    dock->m_Tab_SceneLayout->addWidget(objectBrowserTree, 0, 0);
    // The bar takes row 0 of the grid and the tree row 1, so the buttons sit above the rows they
    // act on.
    dock->m_Tab_A_PointLayout->addWidget(pointBar, 0, 0, Qt::AlignTop);
    dock->m_Tab_A_PointLayout->addWidget(arrangementTree, 1, 0);
    dock->m_Tab_A_VBLayout->addWidget(volumeBar, 0, 0, Qt::AlignTop);
    dock->m_Tab_A_VBLayout->addWidget(boundingVolumeTree, 1, 0);

    // The scene tree sorts by name, the scene root's children staying in the scene's order.
    objectBrowserTree->setSortingEnabled(true);
    QHeaderView* header = objectBrowserTree->header();
    header->setSectionsClickable(true);
    // Appended to the header's present style sheet rather than replacing it, so rules set earlier
    // stay in force.
    header->setStyleSheet(
        header->styleSheet() +
        QStringLiteral(
            "::section:first {padding-left: 22px;}::up-arrow {bottom: 4px; left: -3px; width: 20px; height: 20px; "
            "image: url(:VeliraRuzivodi/Resources/Property/obj_sort_indicator_inc_normal.png); subcontrol-position : "
            "left;}::up-arrow:!pressed:hover {image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_sort_indicator_inc_over.png);}::down-arrow {bottom: 4px; "
            "left: -3px;  width: 20px; height: 20px; image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_sort_indicator_dec_normal.png); ; subcontrol-position : "
            "left;}::down-arrow:!pressed:hover {image: "
            "url(:VeliraRuzivodi/Resources/Property/obj_sort_indicator_dec_over.png);}::section:first:!pressed:hover "
            "{background-color: black; color: %1;}")
            .arg(g_colorAndStyleSheet.VL_FONT_MENU_SELECTED_COLOR));
    // Sorting is already enabled, so the tree itself follows this change. The connection to
    // OnTreeCtrlSortIndicatorChanged is made afterwards, so that slot is not called for this
    // initial setting. logicalIndex(0) is the column shown leftmost, which is "Name" here.
    header->setSortIndicator(header->logicalIndex(0), Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    // The header's own repaint of a section is a protected slot, reachable only by its signature.
    connect(header, SIGNAL(sectionPressed(int)), header, SLOT(updateSection(int)));
    connect(header, &QHeaderView::sortIndicatorChanged, objectBrowserTree,
            &SelectTreeCtrl::OnTreeCtrlSortIndicatorChanged);
}

void VeliraRuzivodi::CreateMeasurePanel()
{
    // Needs the dock from CreateObjectBrowserDock, as the other tabs do, but none of the trees
    // made in CreateObjectBrowserContents.
    auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock);
    measureTree = new SelectTreeCtrl(dock->tabMeasure, this);
    measureTree->setObjectName(QStringLiteral("measureTree"));
    measureTree->setColumnCount(2);
    measureTree->header()->setCascadingSectionResizes(true);
    measureTree->header()->setDefaultSectionSize(260);
    measureTree->setHeaderLabels({tr("Name"), tr("Show")});
    measureTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dock->m_Tab_MeasureLayout->addWidget(measureTree, 1, 0);
    // Hiding the header removes the label row but not the columns: the section sizes set above
    // still lay out both of them.
    measureTree->header()->hide();
    QToolBar* tools = nullptr;
    QWidget* bar =
        ButtonBar(dock->tabMeasure, measureTree,
                  {{"delButton", QT_TRANSLATE_NOOP("QObject", "DEL"), 50, "del", &SelectTreeCtrl::OnDeleteMeasure},
                   {"fitButton", QT_TRANSLATE_NOOP("QObject", "FIT"), 50, "fit", &SelectTreeCtrl::OnFittingMeasure},
                   {"openButton2", QT_TRANSLATE_NOOP("QObject", "OPEN"), 55, "open", &SelectTreeCtrl::OnLoadMeasure},
                   {"saveButton2", QT_TRANSLATE_NOOP("QObject", "SAVE"), 55, "save", &SelectTreeCtrl::OnSaveMeasure}},
                  &tools);
    bar->setObjectName(QStringLiteral("measureBar"));
    // Added after the tree yet shown above it, as the grid goes by row number and not by the order
    // of the calls.
    dock->m_Tab_MeasureLayout->addWidget(bar, 0, 0, Qt::AlignTop);
}

void VeliraRuzivodi::ShowTreeSelectionPage(const std::vector<Element*>& elements, bool focus2D)
{
    ChangePropertyWidget(elements, focus2D);
}

// Returns an empty list when there is no pattern editor or nothing is selected in it.
std::vector<Element*> VeliraRuzivodi::SelectedShapesOf2DEditor()
{
    std::vector<Element*> elements;
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        std::vector<Shape2D*> shapes;
        editor->CollectSelectedShapes(shapes, false);
        // A vector of Shape2D pointers does not convert to one of Element pointers, so assign
        // converts them one by one.
        elements.assign(shapes.begin(), shapes.end());
    }
    return elements;
}

bool VeliraRuzivodi::View2DHasFocus()
{
    // hasFocus() speaks for the view widget itself; focus in an ordinary child widget inside it
    // does not count.
    return view2DWidget != nullptr && view2DWidget->hasFocus();
}

void VeliraRuzivodi::RefreshObjectTreeSelection()
{
    // Syncs from the first selected element and drops the list SyncSelection returns, so unlike
    // RefreshElementEntry it leaves the property page alone.
    if (objectBrowserTree != nullptr)
        objectBrowserTree->SyncSelection(FirstSelectedElement());
}

void VeliraRuzivodi::FocusObjectBrowser()
{
    if (objectBrowserTree != nullptr)
        objectBrowserTree->setFocus();
}

void VeliraRuzivodi::FocusArrangementTree()
{
    if (arrangementTree != nullptr)
        arrangementTree->setFocus();
}

void VeliraRuzivodi::FocusSideWidget()
{
    if (boundingVolumeTree != nullptr)
        boundingVolumeTree->setFocus();
}

void VeliraRuzivodi::DeleteSelectedArrangementItems()
{
    // The same slot as the DEL button of the point bar, so both ways of deleting behave alike.
    if (arrangementTree != nullptr)
        arrangementTree->OnDelete();
}

void VeliraRuzivodi::DeleteSelectedPanItems()
{
    if (boundingVolumeTree != nullptr)
        boundingVolumeTree->OnDeletePan();
}

// Selects the volume in the tree and then runs the tree's own delete command. The tree's earlier
// selection is not restored. A volume without a row gets one more chance through a rebuild from
// the current pans.
void VeliraRuzivodi::DeleteArrangementVolume(Element* volume)
{
    if (boundingVolumeTree == nullptr || volume == nullptr)
        return;
    // The tree deletes what it has selected, as one undo step.
    if (boundingVolumeTree->FindItem(volume) == nullptr)
        boundingVolumeTree->BuildPanTree(Library::CurrentPans(), nullptr);
    // An empty result means the volume has no row even after the rebuild. Going on would let
    // OnDeletePan act on whatever else the tree has selected.
    if (boundingVolumeTree->SelectElement(volume).empty())
        return;
    boundingVolumeTree->OnDeletePan();
}

// Follows the same steps as DeleteArrangementVolume, with the arrangement tree, the current
// arrangements and OnDelete.
void VeliraRuzivodi::DeleteArrangementPoint(Element* point)
{
    if (arrangementTree == nullptr || point == nullptr)
        return;
    if (arrangementTree->FindItem(point) == nullptr)
        arrangementTree->BuildArrangementTree(Library::CurrentArrangements(), nullptr);
    // Stops here if the point could not be selected, so that no other selected point is deleted in
    // its place.
    if (arrangementTree->SelectElement(point).empty())
        return;
    arrangementTree->OnDelete();
}

void VeliraRuzivodi::RefreshObjectBrowserItem(Element* element)
{
    if (objectBrowserTree != nullptr)
        objectBrowserTree->RefreshItem(element);
}

void VeliraRuzivodi::RefreshElementEntry(Element* element)
{
    // The rows follow the elements' selection as the edit left it. The page shows the selection of
    // the element's kind: for a shape that of the editor in use (a sketch's shapes in sketch mode),
    // for another element what the browser collects with it.
    std::vector<Element*> shown;
    if (objectBrowserTree != nullptr)
        shown = objectBrowserTree->SyncSelection(element);
    // For example, if the sync returns three elements for a fabric, the page covers all three; for
    // a Shape2D the returned list is ignored and the page is chosen from the element. The list is
    // also empty when there is no tree, so the page is still updated then.
    if (shown.empty() || dynamic_cast<Shape2D*>(element) != nullptr)
        ShowPropertyPageFor(element);
    else
        ShowPropertiesForElements(shown);
}

void VeliraRuzivodi::SelectElementsInBrowser(const std::vector<Element*>& elements, bool rebuildPropertyPage)
{
    // Without the tree nothing happens at all: the property page is not rebuilt either, even when
    // rebuildPropertyPage is true.
    if (objectBrowserTree == nullptr)
        return;
    // Rows are brought up to date before the selection is applied to them.
    for (Element* element : elements)
        objectBrowserTree->RefreshItem(element);
    objectBrowserTree->SelectElements(elements);
    // Set even when elements is empty, so clearing the rows through this method counts as a choice
    // too.
    browserRowsChosen = true;
    if (rebuildPropertyPage)
        ShowPage(elements);
}

void VeliraRuzivodi::UpdateObjectBrowserItem(Element* element)
{
    RefreshObjectBrowserItem(element);
}

void VeliraRuzivodi::UpdateObjectBrowserItems()
{
    if (objectBrowserTree != nullptr)
        objectBrowserTree->RefreshItems();
}

void VeliraRuzivodi::ShowObjectBrowserTab(QWidget* tab)
{
    // The tab has to be a page of objectBrowserTabs, such as the dock's own tab members.
    if (objectBrowserTabs != nullptr && tab != nullptr)
        objectBrowserTabs->setCurrentWidget(tab);
}

void VeliraRuzivodi::ShowSewingStyleTab()
{
    // A static_cast of a null pointer stays null, so this test covers a call made before the dock
    // exists.
    if (auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock))
        ShowObjectBrowserTab(dock->tabSewingStyle);
}

void VeliraRuzivodi::ShowFabricTab()
{
    if (auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock))
        ShowObjectBrowserTab(dock->tabFabric);
}

void VeliraRuzivodi::ShowButtonTab()
{
    if (auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock))
        ShowObjectBrowserTab(dock->tabButtonHeadStyle);
}

void VeliraRuzivodi::ShowButtonholeTab()
{
    if (auto* dock = static_cast<ObjectBrowserDockWidget*>(objectBrowserDock))
        ShowObjectBrowserTab(dock->tabButtonHoleStyle);
}

void VeliraRuzivodi::ShowGeneralTab()
{
    // The browser's own first tab, the one it opens on.
    ShowFabricTab();
}

void VeliraRuzivodi::ShowSidePage1()
{
    ShowSewingStyleTab();
}

// The page numbers are not tab positions: page 2 leads to the fabric tab, which is the browser's
// first, while page 1 leads to the stitch styles.
void VeliraRuzivodi::ShowSidePage2()
{
    ShowGeneralTab();
}

void VeliraRuzivodi::ShowSidePage3()
{
    ShowButtonTab();
}

void VeliraRuzivodi::ShowSidePage4()
{
    ShowButtonholeTab();
}
