// What the engine asks of the main window's panels: the object browser and the trees beside it, the
// property page, the style and fabric lists, the colorway panel, the time line, the title and the
// keyboard focus. Each request is forwarded to its panel and does nothing while that panel is absent.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Velira;

namespace {

// Widens a typed list to the base type through the range constructor. Order, length and null
// entries stay as they are, and the result borrows the elements without owning them. T has to be a
// complete type derived from Element here, or the pointer conversion does not compile.
template <typename T>
std::vector<Element*> AsElements(const std::vector<T*>& list)
{
    return std::vector<Element*>(list.begin(), list.end());
}

// The library's current selection, resolved through the element registry: an element deleted
// meanwhile gives a null entry.
std::vector<Element*> LibrarySelection()
{
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    std::vector<Element*> elements;
    for (const SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    // Null entries are kept, so the result has one place per selected entry; callers that need a
    // live element go through FirstOf.
    return elements;
}

// Skips the null entries that LibrarySelection can hold: {null, A, B} gives A. An empty list, or
// one with nothing but nulls, gives null, which callers treat as "no current element".
Element* FirstOf(const std::vector<Element*>& elements)
{
    for (Element* element : elements)
        if (element != nullptr)
            return element;
    return nullptr;
}

// The scene's root of the object browser: the 3D view's root node.
Transformer* SceneRoot(VeliraRuzivodi& window)
{
    View3DBase* view = window.GetView3D();
    // The pointer is borrowed from the view, so it must not be kept beyond the call that uses it.
    // Without a 3D view the trees are rebuilt from a null root.
    return view != nullptr ? view->rootNode.get() : nullptr;
}

std::vector<Measure*> MeasuresOfAvatar()
{
    std::vector<Measure*> measures;
    Library::GetAvatar().GetMeasures(measures);
    return measures;
}

// The visible, selected elements of a list, in its order.
template <typename List>
void AppendSelectedVisible(const List& list, std::vector<Element*>& out)
{
    // Appends without clearing the output, so several lists can be gathered into one, as
    // ShowPropertyPageFor does with button styles followed by buttonhole styles. An element that
    // is selected but hidden is left out.
    for (auto* element : list)
        if (element != nullptr && element->IsVisible() && element->IsSelected())
            out.push_back(element);
}

} // namespace

// ---- The property page ------------------------------------------------------------------------------

Element* VeliraRuzivodi::FirstSelectedElement()
{
    return FirstOf(LibrarySelection());
}

bool VeliraRuzivodi::Is2DFocused() const
{
    // hasFocus speaks of the widget itself, not its children: with the focus in a child of
    // view2DWidget this answers false.
    return view2DWidget != nullptr && view2DWidget->hasFocus();
}

// The page remembers registry entries instead of pointers, so an element deleted since the page
// was shown resolves to null and is dropped here. With three entries stored and the second
// deleted, the result holds the first and the third.
std::vector<Element*> VeliraRuzivodi::GetPropertyPageElements() const
{
    std::vector<Element*> elements;
    for (const SelectedElement& entry : propertyPageElements)
        if (Element* element = entry.GetElement())
            elements.push_back(element);
    return elements;
}

// The common way for this file's methods to put a new list on the page. The focus is read at the
// moment of the call, and both views are redrawn afterwards because what they draw may depend on
// the selection. An empty list stands for the general page.
void VeliraRuzivodi::ShowPage(const std::vector<Element*>& elements)
{
    ChangePropertyWidget(elements, Is2DFocused());
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
}

void VeliraRuzivodi::ShowPropertiesForElements(const std::vector<Element*>& elements)
{
    ShowPage(elements);
}

void VeliraRuzivodi::RefreshCurrentPropertyPage()
{
    // Repeats the page with the stored focus flag instead of asking Is2DFocused again, so a
    // refresh that arrives while another widget has the focus does not turn a 2D page into a 3D
    // one. The views are not redrawn.
    ChangePropertyWidget(GetPropertyPageElements(), propertyPageFocus2D);
}

void VeliraRuzivodi::CollectEditorShapes(std::vector<Element*>& elements) const
{
    // In sketch mode the current sketch's selected shapes; else what the pattern editor selected.
    if (GetPlayMode() == PlayModeSketch) {
        // The cast gives null both when there is no current 2D editor and when it is of another
        // kind; either way no shape is added.
        if (const auto* sketch = dynamic_cast<const SketchEditor*>(Library::GetCurrent2DEditor()))
            for (Shape2D* shape : sketch->m_ShapeList)
                if (shape != nullptr && shape->IsSelected())
                    elements.push_back(shape);
        // Leaves even when no sketch was found: sketch mode must not fall through to the pattern
        // editor's selection.
        return;
    }
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Collected in a typed list first, since a vector of Shape2D pointers cannot be passed as a
    // vector of Element pointers; the insert converts them one by one.
    std::vector<Shape2D*> shapes;
    editor->CollectSelectedShapes(shapes, false);
    elements.insert(elements.end(), shapes.begin(), shapes.end());
}

// The element mostly decides the kind of page, not its content: for the kinds tested below, the
// page lists what is selected of that kind. With fabrics A and C selected and visible, passing
// fabric B shows A and C, not B. If nothing of the kind is selected, the list is empty and the
// general page appears.
void VeliraRuzivodi::ShowPropertyPageFor(Element* element)
{
    std::vector<Element*> elements;
    // Null has to be caught first. Every dynamic_cast below would answer null for it, and the last
    // branch would then push a null element into the page's list.
    if (element == nullptr) {
        // The general page.
    } else if (dynamic_cast<ButtonStyleBase*>(element) != nullptr) {
        // Either kind of button style brings both lists onto the page, button styles ahead of
        // buttonhole styles.
        AppendSelectedVisible(Library::ShownButtonStyles(), elements);
        AppendSelectedVisible(Library::ShownButtonHoleStyles(), elements);
    } else if (dynamic_cast<ButtonHead*>(element) != nullptr) {
        // Buttons and buttonholes are not among the editor's shapes: the selected ones of the kind.
        std::vector<ButtonHead*> buttons;
        Library::GetSelectedButtonHeads(buttons);
        elements.assign(buttons.begin(), buttons.end());
    } else if (dynamic_cast<ButtonHole*>(element) != nullptr) {
        std::vector<ButtonHole*> holes;
        Library::GetSelectedButtonHoles(holes);
        elements.assign(holes.begin(), holes.end());
    } else if (dynamic_cast<Shape2D*>(element) != nullptr) {
        CollectEditorShapes(elements);
    } else if (dynamic_cast<Fabric*>(element) != nullptr) {
        AppendSelectedVisible(Library::GetShownFabrics(), elements);
    } else {
        // Any other kind is shown alone, whether or not it is selected.
        elements.push_back(element);
    }
    ShowPage(elements);
}

// Makes one element current in the panels and then shows the page for it. Null is passed on to the
// panels as well, and the page then falls back to the library's selection if no panel reports
// anything. The order of the calls below is the order of precedence for the page's list.
void VeliraRuzivodi::SetCurrentElement(Element* element)
{
    // Each panel selects the element; the first that reports a selection gives the page its list,
    // the later ones still select.
    std::vector<Element*> elements;
    // Generic because the panels are of different classes that share just the SelectElement call.
    const auto ask = [&](auto* panel) {
        if (panel == nullptr)
            return;
        // SelectElement runs before the test on the list, so a panel still moves its own selection
        // when an earlier one has already supplied the page. If the browser reports {A} and the
        // fabric list {B}, both have selected and the page gets {A}.
        std::vector<Element*> reported = panel->SelectElement(element);
        if (elements.empty())
            elements = std::move(reported);
    };
    ask(objectBrowserTree);
    ask(arrangementTree);
    ask(boundingVolumeTree);
    ask(measureTree);
    ask(fabricList);
    // This list does not go through ask: it answers through CollectSelection and works on
    // m_Library, which ReloadTopStitchStyleList and RefreshTopStitchStyleListState assign. Until
    // it has a library it is passed over.
    if (topStitchStyleList != nullptr && topStitchStyleList->m_Library != nullptr) {
        if (element != nullptr) {
            std::vector<Element*> reported = topStitchStyleList->CollectSelection(element);
            if (elements.empty())
                elements = std::move(reported);
        } else {
            // Nothing current, yet the lines may have changed which styles they use (a topstitch
            // undone): the rows show it, the page is left to the selection.
            topStitchStyleList->RefreshWithUsage();
        }
    }
    ask(buttonStyleList);
    ask(buttonHoleStyleList);
    if (elements.empty())
        elements = LibrarySelection();
    ShowPage(elements);
}

// ---- The object browser and the trees --------------------------------------------------------------

void VeliraRuzivodi::RefreshObjectBrowserForSelection()
{
    if (view2DWidget == nullptr || Library::GetPatternEditor() == nullptr)
        return;
    // Scene elements are gathered before topstitch styles, so when both are selected the scene
    // element becomes current. With neither, FirstOf gives null and the browser is rebuilt without
    // a current element.
    std::vector<Element*> selected;
    if (Transformer* root = SceneRoot(*this))
        root->GetSelectedElements(selected);
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList()) {
        std::vector<TopStitchStyleProperty*> chosen;
        styles->GetSelectedVisible(chosen);
        selected.insert(selected.end(), chosen.begin(), chosen.end());
    }
    RefreshObjectBrowser(FirstOf(selected));
}

void VeliraRuzivodi::RefreshObjectBrowser(Element* element)
{
    if (objectBrowserTree == nullptr)
        return;
    // The rebuild comes first because SetCurrentElement selects in this same tree and needs the
    // new rows.
    objectBrowserTree->Rebuild(SceneRoot(*this), element);
    SetCurrentElement(element);
}

// Lighter than RefreshObjectBrowser: the other panels are not asked to select anything, and the
// page takes the library's whole selection instead of what a panel reports for the element.
void VeliraRuzivodi::UpdateSelectionViews(Element* element)
{
    if (objectBrowserTree != nullptr) {
        // The rebuild must not report selection changes of its own on the way.
        const QSignalBlocker quiet(objectBrowserTree);
        objectBrowserTree->Rebuild(SceneRoot(*this), element);
        // While the tree itself has the keyboard focus, no further selection is made in it beyond
        // what the rebuild does. The blocker covers this call too and ends with the block, before
        // the page is shown.
        if (element != nullptr && !objectBrowserTree->hasFocus())
            objectBrowserTree->SelectElement(element);
    }
    ShowPage(LibrarySelection());
}

// Rebuilds the trees one after another until one of them reports the element, then lets
// SetCurrentElement select it everywhere and show the page. A null element is never reported, so
// in that case each tree that is present gets rebuilt.
void VeliraRuzivodi::RefreshAllObjectTrees(Element* element)
{
    std::vector<Element*> collected;
    if (objectBrowserTree != nullptr) {
        objectBrowserTree->Rebuild(SceneRoot(*this), element);
        if (element != nullptr)
            collected = objectBrowserTree->SelectElement(element);
    }
    // Once an earlier tree has reported the element, the remaining ones keep their rows. An
    // element found in the arrangement tree, for example, leaves the bounding volume and measure
    // trees as they were.
    const auto rebuild = [&](SelectTreeCtrl* tree, const auto& build) {
        if (tree == nullptr || !collected.empty())
            return;
        build(*tree);
        if (element != nullptr)
            collected = tree->SelectElement(element);
    };
    rebuild(arrangementTree,
            [&](SelectTreeCtrl& tree) { tree.BuildArrangementTree(Library::CurrentArrangements(), element); });
    rebuild(boundingVolumeTree, [&](SelectTreeCtrl& tree) { tree.BuildPanTree(Library::CurrentPans(), element); });
    rebuild(measureTree, [&](SelectTreeCtrl& tree) { tree.BuildMeasureTree(MeasuresOfAvatar(), element); });
    // A fabric that no tree reported gets the page of the selected fabrics. The cast also turns a
    // null element away, so the general page is not requested at this point.
    if (collected.empty() && dynamic_cast<Fabric*>(element) != nullptr)
        ShowPropertyPageFor(element);
    // Runs in every case, so the trees skipped above still get to select the element, and its page
    // is the last one shown.
    SetCurrentElement(element);
}

void VeliraRuzivodi::RefreshMeasureTree(Element* element)
{
    if (measureTree == nullptr)
        return;
    measureTree->BuildMeasureTree(MeasuresOfAvatar(), element);
    // The rows must exist before SetCurrentElement asks this tree to select the measure.
    SetCurrentElement(element);
}

void VeliraRuzivodi::RefreshMeasureTreeForSelection()
{
    std::vector<Measure*> selected;
    Library::GetAvatar().GetSelectedMeasures(selected);
    // With several measures selected, the first becomes current; with none, the tree is rebuilt
    // and null is made current.
    RefreshMeasureTree(selected.empty() ? nullptr : selected.front());
}

void VeliraRuzivodi::RefreshMeasurePropertyPage()
{
    std::vector<Measure*> selected;
    Library::GetAvatar().GetSelectedMeasures(selected);
    ShowPropertyPageFor(selected.empty() ? nullptr : selected.front());
}

void VeliraRuzivodi::UpdateMeasureStates(const std::vector<Measure*>& measures)
{
    // Updates items of the measures given without rebuilding the tree, and leaves the current
    // element and the page alone. The 3D view is redrawn even when the tree is absent.
    if (measureTree != nullptr)
        measureTree->RefreshMeasureItems(measures);
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
}

void VeliraRuzivodi::RefreshPanTree()
{
    // The pans are widened to elements here and cast back in RefreshBoundingVolumeTree, which
    // takes the general list type. No pan is made current.
    RefreshBoundingVolumeTree(AsElements(Library::CurrentPans()), nullptr);
}

void VeliraRuzivodi::ResetPatternMarks()
{
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->ClearMarkedVertices();
}

// Null entries and elements of other kinds fail the cast and are dropped; the tree is built from
// the pans that remain, possibly none. Unlike RefreshMeasureTree, this does not touch the property
// page.
void VeliraRuzivodi::RefreshBoundingVolumeTree(const std::vector<Element*>& volumes, Element* element)
{
    std::vector<Pan*> pans;
    for (Element* volume : volumes)
        if (auto* pan = dynamic_cast<Pan*>(volume))
            pans.push_back(pan);
    if (boundingVolumeTree != nullptr)
        boundingVolumeTree->BuildPanTree(pans, element);
}

void VeliraRuzivodi::RefreshArrangementTree(Element* element)
{
    if (arrangementTree != nullptr)
        arrangementTree->BuildArrangementTree(Library::CurrentArrangements(), element);
}

void VeliraRuzivodi::RefreshAfterDrop()
{
    // The scene's controllers have no refresh of their own yet (advancing them would step the
    // simulation): the lists and the page follow the drop.
    RefreshFabricList();
    // With nothing selected the element is null, which brings up the general page.
    ShowPropertyPageFor(FirstSelectedElement());
}

void VeliraRuzivodi::SetStitchPageElements(const std::vector<Element*>& /*elements*/)
{
    // The topstitch style page is not part of the window yet: nothing to hand the list to.
}

// ---- Button and buttonhole style lists ----------------------------------------------------------------

void VeliraRuzivodi::RefreshButtonStyleList()
{
    if (buttonStyleList != nullptr)
        buttonStyleList->UpdateStyleList();
}

void VeliraRuzivodi::RefreshButtonHoleStyleList()
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->UpdateStyleList();
}

void VeliraRuzivodi::ClearButtonStyleSelection()
{
    // Row -1 means that no row is the anchor.
    SetButtonStyleSelection(-1);
}

void VeliraRuzivodi::SetButtonStyleSelection(int row)
{
    // Stores the row unchecked; neither the library's selection nor the rows are changed here.
    if (buttonStyleList != nullptr)
        buttonStyleList->anchorIndex = row;
}

void VeliraRuzivodi::ClearButtonHoleStyleSelection()
{
    SetButtonHoleStyleSelection(-1);
}

void VeliraRuzivodi::SetButtonHoleStyleSelection(int row)
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->anchorIndex = row;
}

void VeliraRuzivodi::RefreshButtonStyleNames()
{
    if (buttonStyleList != nullptr)
        buttonStyleList->RefreshNames();
}

void VeliraRuzivodi::RefreshButtonHoleStyleNames()
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->RefreshNames();
}

void VeliraRuzivodi::SelectButtonStyleItem(ButtonHeadStyle* style)
{
    // Refreshes the name shown for this style; the anchor and the library's selection stay as they
    // are.
    if (buttonStyleList != nullptr)
        buttonStyleList->RefreshName(style);
}

void VeliraRuzivodi::SelectButtonHoleStyleItem(ButtonHoleStyle* style)
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->RefreshName(style);
}

void VeliraRuzivodi::RefreshButtonStyleItem(ButtonHeadStyle* style)
{
    if (buttonStyleList != nullptr) {
        buttonStyleList->RefreshName(style);
        buttonStyleList->RefreshThumbnail(style);
    }
}

void VeliraRuzivodi::RefreshButtonHoleStyleItem(ButtonHoleStyle* style)
{
    if (buttonHoleStyleList != nullptr) {
        buttonHoleStyleList->RefreshName(style);
        buttonHoleStyleList->RefreshThumbnail(style);
    }
}

void VeliraRuzivodi::RefreshButtonStyleImages()
{
    if (buttonStyleList != nullptr)
        buttonStyleList->RefreshThumbnails();
}

void VeliraRuzivodi::RefreshButtonHoleStyleImages()
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->RefreshThumbnails();
}

void VeliraRuzivodi::UpdateButtonStyleListState()
{
    if (buttonStyleList != nullptr)
        buttonStyleList->RefreshItems();
}

void VeliraRuzivodi::UpdateButtonHoleStyleListState()
{
    if (buttonHoleStyleList != nullptr)
        buttonHoleStyleList->RefreshItems();
}

int VeliraRuzivodi::IndexOfButtonStyle(const QString& name)
{
    // An absent list answers -1, so the result must be tested before it is used as a row.
    return buttonStyleList != nullptr ? buttonStyleList->GetIndexOfName(name) : -1;
}

int VeliraRuzivodi::IndexOfButtonHoleStyle(const QString& name)
{
    return buttonHoleStyleList != nullptr ? buttonHoleStyleList->GetIndexOfName(name) : -1;
}

ButtonHeadStyle* VeliraRuzivodi::GetButtonStyleAt(int row)
{
    // The cast answers null for a row whose style is not a ButtonHeadStyle, so null can mean an
    // absent list or an unsuitable row.
    return buttonStyleList != nullptr ? dynamic_cast<ButtonHeadStyle*>(buttonStyleList->GetStyleAt(row)) : nullptr;
}

ButtonHoleStyle* VeliraRuzivodi::GetButtonHoleStyleAt(int row)
{
    return buttonHoleStyleList != nullptr ? dynamic_cast<ButtonHoleStyle*>(buttonHoleStyleList->GetStyleAt(row))
                                          : nullptr;
}

// ---- Fabric list ----------------------------------------------------------------------------------

void VeliraRuzivodi::RebuildFabricList()
{
    if (fabricList != nullptr)
        fabricList->UpdateFabricList();
}

// What the engine asks for after a change of the fabrics (adding, loading, deleting, undo): the
// rows again.
void VeliraRuzivodi::RefreshFabricList()
{
    RebuildFabricList();
}

void VeliraRuzivodi::UpdateFabricListState()
{
    if (fabricList != nullptr)
        fabricList->UpdateItemStates();
}

void VeliraRuzivodi::RefreshFabricListItem(Fabric* fabric)
{
    if (fabricList == nullptr)
        return;
    fabricList->UpdateFabricName(fabric);
    fabricList->UpdateFabricThumbnail(fabric);
}

void VeliraRuzivodi::RefreshFabricListImages()
{
    if (fabricList != nullptr)
        fabricList->UpdateFabricThumbnails();
}

// A selected fabric was deleted: the next Shift-click has no anchor.
void VeliraRuzivodi::ClearFabricListSelection()
{
    if (fabricList != nullptr)
        fabricList->ResetSelectionAnchor();
}

// A fabric was selected: its row scrolls into view (the rows show the selection at their next
// refresh).
void VeliraRuzivodi::SetFabricListSelection(int row)
{
    // The range test must precede the indexing below: with three rows, 0 to 2 are accepted, while
    // 3 and the -1 that IndexOfFabric gives without a list do nothing.
    if (fabricList == nullptr || row < 0 || row >= fabricList->GetRowCount())
        return;
    fabricList->scrollArea->ensureWidgetVisible(fabricList->GetRows()[std::size_t(row)]);
}

void VeliraRuzivodi::DeleteSelectedFabrics()
{
    if (fabricList != nullptr)
        fabricList->DeleteUnusedSelectedFabrics();
}

Fabric* VeliraRuzivodi::GetFabricAt(int row)
{
    return fabricList != nullptr ? fabricList->GetFabricAt(row) : nullptr;
}

int VeliraRuzivodi::IndexOfFabric(const QString& name)
{
    return fabricList != nullptr ? fabricList->GetItemIndexOfName(name) : -1;
}

// ---- Topstitch style list ------------------------------------------------------------------------------

void VeliraRuzivodi::ReloadTopStitchStyleList(int /*value*/)
{
    // The value names no change to the style library here: the list takes the library as it is.
    if (topStitchStyleList == nullptr)
        return;
    // The library pointer is fetched anew at each reload, so the list does not go on using one it
    // was given earlier. It must be set before the rebuild, which reads from it.
    topStitchStyleList->m_Library = Library::GetTopStitchStyleList();
    topStitchStyleList->RebuildWithUsage();
}

void VeliraRuzivodi::RefreshTopStitchStyleListState(int /*value*/)
{
    if (topStitchStyleList == nullptr)
        return;
    topStitchStyleList->m_Library = Library::GetTopStitchStyleList();
    // Refreshes the existing list where ReloadTopStitchStyleList rebuilds it; the library pointer
    // is renewed in both.
    topStitchStyleList->RefreshWithUsage();
}

void VeliraRuzivodi::RefreshTopStitchStyleList()
{
    // The argument is ignored, so 0 has no meaning. This call also renews the library pointer
    // before the pictures are refreshed.
    RefreshTopStitchStyleListState(0);
    // Its callers have changed styles' stitches (a preset opened into them, a line edited): the rows
    // show the pictures the styles hold now.
    if (topStitchStyleList != nullptr)
        topStitchStyleList->RefreshImages();
}

void VeliraRuzivodi::RefreshTopStitchStyleItems()
{
    if (topStitchStyleList == nullptr)
        return;
    // Names and pictures alone: the library pointer and the usage of the styles are not renewed
    // here.
    topStitchStyleList->RefreshNames();
    topStitchStyleList->RefreshImages();
}

void VeliraRuzivodi::RefreshPropertyWidget()
{
    std::vector<TopStitchStyleProperty*> styles;
    if (TopStitchStylePropertyLibrary* library = Library::GetTopStitchStyleList())
        library->GetSelectedVisible(styles);
    // The page changes only while the style list exists. If no visible style is selected, the
    // empty list brings up the general page.
    if (topStitchStyleList != nullptr)
        ShowPage(AsElements(styles));
}

void VeliraRuzivodi::ScrollTopStitchStyleListToEnd()
{
    if (topStitchStyleList != nullptr && topStitchStyleList->scrollArea != nullptr)
        if (QScrollBar* bar = topStitchStyleList->scrollArea->verticalScrollBar())
            bar->setValue(bar->maximum());
}

// ---- Colorway panel, time line, title and focus ---------------------------------------------------------

void VeliraRuzivodi::RefreshColorwayPreviews()
{
    // Only while the 3D window shows: its frame is what the thumbnails are taken from.
    const bool shown = action_WindowCloth != nullptr ? action_WindowCloth->isChecked()
                                                     : dockWidget_Avatar != nullptr && dockWidget_Avatar->isVisible();
    // The window action's check mark decides whenever that action exists; the dock's own
    // visibility is asked only without it.
    if (!shown)
        return;
    Library::GetMaterialStore().GetColorways().RegenerateColorwayThumbnails();
}

void VeliraRuzivodi::RefreshColorwayList(bool /*refresh*/)
{
    if (GetPlayMode() != PlayModeColorway || colorwayPanel == nullptr)
        return;
    // With no colorway in the store, the panel keeps what it shows.
    if (Library::GetMaterialStore().GetColorwayCount() < 1)
        return;
    colorwayPanel->RefreshItems();
    colorwayPanel->update();
}

void VeliraRuzivodi::RefreshColorwayPanel()
{
    if (GetPlayMode() == PlayModeColorway && colorwayPanel != nullptr)
        colorwayPanel->RebuildList();
}

void VeliraRuzivodi::RefreshColorwayPanelIfShown()
{
    // Stricter than RefreshColorwayPanel: the list is rebuilt only if the panel is also in viewer
    // mode.
    if (GetPlayMode() == PlayModeColorway && colorwayPanel != nullptr && colorwayPanel->IsViewerMode())
        colorwayPanel->RebuildList();
}

void VeliraRuzivodi::UpdateTimeline()
{
    if (animationEditor == nullptr)
        return;
    // Painting is skipped for a hidden editor, but the start and end values below are updated
    // regardless, so they are current when it is shown again.
    if (animationEditor->isVisible()) {
        animationEditor->update();
        animationEditor->RepaintPanes();
    }
    animationEditor->UpdateStartEndValues();
}

void VeliraRuzivodi::SetTitleText(const QString& text)
{
    // Only keeps the text; no repaint is requested here.
    titleText = text;
}

void VeliraRuzivodi::FocusView3D()
{
    // Once the focus has moved here from view2DWidget, Is2DFocused answers false, and the next
    // ShowPage passes that on to the property page.
    if (dummyWin1 != nullptr && dummyWin1->centralWidget() != nullptr)
        dummyWin1->centralWidget()->setFocus();
}
