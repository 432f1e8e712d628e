/*
 * Fills a tree widget with rows for the scene's elements and keeps row selection and element
 * selection in step both ways. An element's row stores its id, which the id map turns back into
 * the element, and idToItem leads from the id to the row. Rows are built and marked between
 * Connect(false) and Connect(true), so the program's own changes do not come back as user input.
 * What the user selects arrives in OnUpdateSelectedItem, which selects the elements and records an
 * undo step, and clicks in column 1 arrive in OnValueChanged. The volume and placement add and
 * delete buttons change the library's list, push an undo record and rebuild the list from the
 * library.
 */
#include "ui/views/SelectTreeCtrl.h"

#include "ui/views/ObjectTreeHost.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/UnReChangeArrangementList.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transformer.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/ShowSelection.h"
#include "engine/undo/editing/UnReSelection.h"

#include <QtGui/QFontInfo>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

using namespace Velira;

// The rows' and buttons' pictures live in the ui library's resources, which a static library must
// register by name.
static void InitTreeResources()
{
    // The macro declares a function of the global namespace, so this helper has to stay outside
    // the unnamed namespace below.
    Q_INIT_RESOURCE(trees);
}

namespace {

// AddItem writes the element's id under this role in column 0, and IdOf reads it back from there.
constexpr int kIdRole = Qt::UserRole;
// The file kinds of the volume, point and measure files.
constexpr int kPanFile = 9;
constexpr int kArrangementFile = 10;
constexpr int kMeasureFile = 11;

QString Picture(const char* name)
{
    return QStringLiteral(":/VeliraRuzivodi/Resources/Property/") + QLatin1String(name);
}

// Gives 0 for a null item and for a row that was never given an id, such as the heading of a list
// tree, so callers read 0 as "no element".
uint32_t IdOf(const QTreeWidgetItem* item)
{
    return item != nullptr ? item->data(0, kIdRole).value<quint32>() : 0;
}

// A text as its prefix and trailing number: "Pattern12" is ("Pattern", 12), "12" is ("", 12).
std::pair<QString, qulonglong> SplitTrailingNumber(const QString& text)
{
    // The explicit range '0' to '9' leaves digits of other scripts in the prefix, where they are
    // compared as text.
    qsizetype cut = text.size();
    while (cut > 0 && text.at(cut - 1) >= QLatin1Char('0') && text.at(cut - 1) <= QLatin1Char('9'))
        --cut;
    // Leading zeros do not count, so "A7" and "A007" split alike. A run of digits too long for 64
    // bits makes toULongLong return 0, so such a name sorts as if its number were 0.
    const QString digits = text.mid(cut);
    return {text.left(cut), digits.isEmpty() ? 0 : digits.toULongLong()};
}

MainFrameBase* Frame()
{
    return Library::GetMainFrame();
}

void Redraw3D()
{
    if (MainFrameBase* frame = Frame())
        frame->Redraw3DView();
}

// Takes the record over; without an editor it is destroyed when this function returns.
void PushUndo(std::unique_ptr<UnReFunction> record)
{
    // Without the 2D editor's stack nothing is recorded.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::move(record));
}

// The deleted elements leave the selection before the selection after the deletion is taken.
template <typename Item>
const std::vector<Item*>& Deselected(const std::vector<Item*>& deleted)
{
    // Null entries are not allowed; SelectedOfKind leaves none. The result is the caller's own
    // vector by reference, so with a temporary argument it must be used within the same
    // expression, as the delete functions do.
    for (Item* item : deleted)
        item->Deselect();
    return deleted;
}

// Keeps the order of the input. Null entries and elements of other classes fail the cast and drop
// out, while classes derived from Item stay in.
template <typename Item>
std::vector<Item*> SelectedOfKind(const std::vector<Element*>& elements)
{
    std::vector<Item*> items;
    for (Element* element : elements)
        if (auto* item = dynamic_cast<Item*>(element))
            items.push_back(item);
    return items;
}

} // namespace

// ---- Rows -----------------------------------------------------------------------------------------

bool SelectTreeCtrlItem::operator<(const QTreeWidgetItem& other) const
{
    // A row that is not in a tree yet compares by column 0 and counts as ascending.
    const QTreeWidget* tree = treeWidget();
    const int column = tree != nullptr ? tree->sortColumn() : 0;
    // The children of the scene root keep the scene's order whichever way the column sorts.
    if (parent() != nullptr && other.parent() != nullptr && parent()->parent() == nullptr &&
        other.parent()->parent() == nullptr) {
        // For a descending sort Qt asks the comparison with its operands swapped, so the answer is
        // turned round to keep the same rows on top. With children A, C and a descending sort, "C
        // < A" meets A first and returns true, which still places A above C.
        if (auto* root = dynamic_cast<Transformer*>(ElementIdMap::Find(IdOf(parent())))) {
            const bool ascending = tree == nullptr || tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            // Whichever of the two rows is met first in the scene's list decides. When neither is
            // a child node, as with scene objects and controllers under the root, the loop ends
            // and the names decide below.
            for (Transformer* child : root->children) {
                if (child == nullptr)
                    continue;
                if (child->id == IdOf(this))
                    return ascending;
                if (child->id == IdOf(&other))
                    return !ascending;
            }
        }
    }
    // Compares the number as a number: "Pattern2" and "Pattern12" share the prefix "Pattern" and 2
    // < 12 puts "Pattern2" first, where plain text order would put "Pattern12" first.
    const auto [prefix, number] = SplitTrailingNumber(text(column));
    const auto [otherPrefix, otherNumber] = SplitTrailingNumber(other.text(column));
    const int order = prefix.localeAwareCompare(otherPrefix);
    return order < 0 || (order == 0 && number < otherNumber);
}

SelectTreeCtrl::SelectTreeCtrl(QWidget* parent, ObjectTreeHost* treeHost) : QTreeWidget(parent), host(treeHost)
{
    // A static local is initialised once per process, so further trees do not register the
    // resources again.
    static const bool registered = (InitTreeResources(), true);
    (void)registered;
    if (layout() == nullptr)
        (new QGridLayout(this))->setContentsMargins(0, 0, 8, 0);
    // The tree starts with the name column alone. SetMeasureIcon does nothing until there is a
    // second column for the show pictures.
    setColumnCount(1);
    setAcceptDrops(false);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    header()->show();
    Connect(true);
    header()->setStyleSheet(QStringLiteral("::section {spacing: 10px; height: 25px; background-color: %1; color: "
                                           "%2;padding-top: -5px; padding-bottom: 5px; padding-left: 30px; "
                                           "text-align: right; font-size: %3;}")
                                .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR)
                                .arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR)
                                .arg(g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE));
    header()->setSectionsMovable(false);
    // A right press on a seam row opens the seam menu itself: a context menu request would travel up
    // to the dock and the main window and open their menu over it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The viewport is a child widget with a policy of its own, and it is the one under the mouse,
    // so the tree's setting alone would not cover it.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

// Switches the tree's reactions to the user on or off. Calls do not nest: the first Connect(true)
// restores both connections, so a function that does this must not be called in the middle of
// another one's silent stretch.
void SelectTreeCtrl::Connect(bool connected)
{
    // The old connections go first in either case, so a second Connect(true) does not make a click
    // count twice. Disconnecting an empty handle, as in the constructor, does nothing.
    disconnect(selectionConnection);
    disconnect(clickConnection);
    if (!connected)
        return;
    selectionConnection = connect(this, &QTreeWidget::itemSelectionChanged, this, &SelectTreeCtrl::OnUpdateSelectedItem,
                                  Qt::UniqueConnection);
    clickConnection = connect(this, &QTreeWidget::itemClicked, this, &SelectTreeCtrl::OnValueChanged);
}

// clear() deletes the items, so the map has to be emptied with it or it would keep pointers to
// deleted rows.
void SelectTreeCtrl::Clear()
{
    clear();
    idToItem.clear();
}

// Adds a row at the end of the parent, or at top level for a null parent, and registers it in
// idToItem. The element must not be null. Rows under a UserType row take that type too, so it
// passes down from a list tree's heading.
QTreeWidgetItem* SelectTreeCtrl::AddItem(Element* element, QTreeWidgetItem* parent)
{
    auto* item = new SelectTreeCtrlItem(parent != nullptr && parent->type() == QTreeWidgetItem::UserType
                                            ? int(QTreeWidgetItem::UserType)
                                            : int(QTreeWidgetItem::Type));
    item->setText(0, element->GetName());
    item->setData(0, kIdRole, QVariant::fromValue<quint32>(element->id));
    if (parent != nullptr)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    // If an element gets a second row in the same tree, the later row replaces the earlier one
    // here, and lookups by element then lead to the later one.
    idToItem[element->id] = item;
    return item;
}

// Null for a null item, for a heading without an id and for an id the map no longer knows, so
// callers check the result.
Element* SelectTreeCtrl::ElementOf(const QTreeWidgetItem* item)
{
    const uint32_t id = IdOf(item);
    return id != 0 ? ElementIdMap::Find(id) : nullptr;
}

// ---- The scene tree -------------------------------------------------------------------------------

void SelectTreeCtrl::AddNode(Transformer* node, QTreeWidgetItem* parent)
{
    // The cloth's display node and the pipings' own pieces are not shown.
    if (ClothController* cloth = Library::GetClothController(); cloth != nullptr && node == cloth->clothNode)
        return;
    // Returning here drops the whole branch: the children of a skipped node are not visited
    // either.
    if (dynamic_cast<PipingPattern*>(node) != nullptr)
        return;
    // The rows beneath follow the order of the code: scene objects with their meshes, controllers
    // with their pieces, child nodes by recursion, then a piece's lines or the editor's pipings
    // and seam-line pairs.
    QTreeWidgetItem* item = AddItem(node, parent);
    if (auto* shape = dynamic_cast<Shape2D*>(node))
        item->setForeground(0, shape->m_IsLocked ? dimColor : normalColor);
    // The Select flag adds the row to those already marked. The plain form of setCurrentItem would
    // clear the others, and of several selected nodes just the last would stay marked.
    if (node->IsSelected() && hasFocus())
        setCurrentItem(item, 0, QItemSelectionModel::Select);
    // Attached parts are marked while the tree lacks the focus.
    const auto addPart = [this](Element* part, QTreeWidgetItem* under) {
        QTreeWidgetItem* partItem = AddItem(part, under);
        if (part->IsSelected() && !hasFocus())
            setCurrentItem(partItem, 0, QItemSelectionModel::Select);
        return partItem;
    };
    if (auto* node3D = dynamic_cast<Transformer3D*>(node)) {
        for (SceneObject* object : node3D->sceneObjects) {
            if (object == nullptr)
                continue;
            QTreeWidgetItem* objectItem = addPart(object, item);
            if (auto* shape = dynamic_cast<MatShape*>(object))
                for (MatMesh* mesh : shape->matMeshes)
                    if (mesh != nullptr)
                        addPart(mesh, objectItem);
        }
        for (Controller* controller : node3D->controllers) {
            if (controller == nullptr)
                continue;
            QTreeWidgetItem* controllerItem = addPart(controller, item);
            if (auto* cloth = dynamic_cast<ClothController*>(controller))
                for (Pattern* pattern : *cloth->GetPatternList())
                    if (pattern != nullptr && !pattern->IsSpecialPattern())
                        addPart(pattern, controllerItem);
        }
    }
    bool childSelected = false;
    for (Transformer* child : node->children) {
        if (child == nullptr)
            continue;
        // Looks at the direct child nodes alone; a selected node further down, or a selected line
        // added below, does not set it.
        childSelected = childSelected || child->IsSelected();
        AddNode(child, item);
    }
    // A piece opens only when one of its parts is selected.
    item->setExpanded(dynamic_cast<Pattern*>(node) == nullptr || childSelected);
    // A piece lists its topstitches, hems and seam-allowance bands, and those of its internal
    // shapes, all directly under its own row.
    if (node->type == ElementType::PatternOutline)
        if (auto* pattern = dynamic_cast<Pattern*>(node)) {
            const auto addLines = [&](const Shape2D& shape) {
                for (ThickParametricLine* line : shape.m_ThickLineList)
                    if (line != nullptr)
                        addPart(line, item);
            };
            addLines(*pattern);
            for (Shape2D* inner : pattern->InternalShapes)
                if (inner != nullptr)
                    addLines(*inner);
        }
    // The pattern editor lists its pipings and its seam-line pairs under its node, beside the
    // pieces.
    if (node == &Library::GetEditorRoot())
        if (PatternEditor* editor = Library::GetPatternEditor()) {
            for (Piping* piping : editor->pipings)
                if (piping != nullptr)
                    addPart(piping, item);
            // A pair that can never be sewn is no seam of the garment and gets no row.
            for (SeamLinePair* pair : editor->seamLinePairs)
                if (pair != nullptr && !pair->rejected)
                    SetSeamPairLook(addPart(pair, item), *pair);
        }
}

void SelectTreeCtrl::SetSeamPairLook(QTreeWidgetItem* item, const SeamLinePair& pair) const
{
    // Colour and picture tell two separate things: the colour whether the pair is active, the
    // picture whether its seam lines are shown. An inactive pair can still be a shown one.
    item->setForeground(0, pair.activate ? normalColor : dimColor);
    // The tree paints the picture of the Off state: "show" while the pair is hidden.
    QIcon icon;
    icon.addFile(Picture("obj_icon_show.png"), QSize(10, 10), QIcon::Normal, pair.IsShown() ? QIcon::On : QIcon::Off);
    icon.addFile(Picture("obj_icon_hide.png"), QSize(10, 10), QIcon::Normal, pair.IsShown() ? QIcon::Off : QIcon::On);
    item->setIcon(1, icon);
}

void SelectTreeCtrl::RefreshItem(Element* element)
{
    // New text, colours or icons raise neither of the two connected signals, so refreshing needs
    // no Connect(false). An element without a row in the present tree is passed over.
    QTreeWidgetItem* item = FindItem(element);
    if (item == nullptr)
        return;
    item->setText(0, element->GetName());
    if (auto* shape = dynamic_cast<Shape2D*>(element))
        item->setForeground(0, shape->m_IsLocked ? dimColor : normalColor);
    else if (auto* pair = dynamic_cast<SeamLinePair*>(element))
        SetSeamPairLook(item, *pair);
}

void SelectTreeCtrl::RefreshItems()
{
    // A row whose id no longer resolves gives a null element, which RefreshItem ignores.
    // RefreshItem adds and removes no rows, so the map stays unchanged during the loop.
    for (const auto& [id, item] : idToItem)
        RefreshItem(ElementOf(item));
}

void SelectTreeCtrl::RefreshSeamPairItems(const std::vector<Element*>& elements)
{
    for (Element* element : elements) {
        // Callers may pass a mixed selection: null entries and elements that are not pairs end up
        // at end() and are skipped.
        auto* pair = dynamic_cast<SeamLinePair*>(element);
        const auto found = pair != nullptr ? idToItem.find(pair->id) : idToItem.end();
        if (found != idToItem.end())
            SetSeamPairLook(found->second, *pair);
    }
}

void SelectTreeCtrl::Rebuild(Transformer* root, Element* mark)
{
    Connect(false);
    Clear();
    // A null root is allowed and leaves the editors' tree as the sole content.
    if (root != nullptr)
        AddNode(root, nullptr);
    // The 2D editors hang from a tree of their own beside the 3D scene: the pattern editor's node
    // with the pieces, their lines, the pipings and the seam-line pairs, and the sketch pages' node.
    if (Transformer& editors = Library::GetEditorTreeRoot();
        root == nullptr || (!root->IsInSubtree(&editors) && !editors.IsInSubtree(root)))
        AddNode(&editors, nullptr);
    // The mark replaces the rows AddNode marked from the elements' own state. If it is null or has
    // no row, those marks stay. The elements themselves keep their selection, as the signals are
    // still off.
    if (QTreeWidgetItem* item = FindItem(mark)) {
        clearSelection();
        item->setSelected(true);
        scrollToItem(item);
    }
    Connect(true);
}

// ---- The list trees -------------------------------------------------------------------------------

QTreeWidgetItem* SelectTreeCtrl::AddRoot(const QString& text)
{
    // The heading gets no id, so selecting it selects no element: GetSelectedIds leaves out rows
    // with id 0.
    auto* root = new SelectTreeCtrlItem(QStringList{text}, QTreeWidgetItem::UserType);
    addTopLevelItem(root);
    root->setText(0, text);
    return root;
}

// The common end of the three list builds, and the one that restores the signals they switched
// off. It must run after the rows are added, because CollectSelectedSiblings finds the mark
// through idToItem. Without a mark the page and the views are left as they are.
void SelectTreeCtrl::FinishListBuild(QTreeWidgetItem* root, Element* mark)
{
    root->setExpanded(true);
    if (mark != nullptr && host != nullptr) {
        host->ShowTreeSelectionPage(CollectSelectedSiblings(mark), host->View2DHasFocus());
        if (MainFrameBase* frame = Frame())
            frame->Redraw2DView();
        Redraw3D();
    }
    Connect(true);
}

void SelectTreeCtrl::BuildPanTree(const std::vector<Pan*>& pans, Element* mark)
{
    // Switched on again in FinishListBuild, so a return between here and that call would leave the
    // tree deaf to the user.
    Connect(false);
    Clear();
    QTreeWidgetItem* root = AddRoot(tr("Board"));
    for (Pan* pan : pans) {
        if (pan == nullptr)
            continue;
        QTreeWidgetItem* item = AddItem(pan, root);
        // Of several selected volumes the last stays current.
        if (pan->IsSelected() && !hasFocus())
            setCurrentItem(item);
    }
    FinishListBuild(root, mark);
}

void SelectTreeCtrl::BuildArrangementTree(const std::vector<Arrangement*>& points, Element* mark)
{
    Connect(false);
    Clear();
    QTreeWidgetItem* root = AddRoot(tr("Placement"));
    for (Arrangement* point : points) {
        if (point == nullptr)
            continue;
        QTreeWidgetItem* item = AddItem(point, root);
        if (point->IsSelected() && !hasFocus())
            setCurrentItem(item);
    }
    FinishListBuild(root, mark);
}

void SelectTreeCtrl::BuildMeasureTree(const std::vector<Measure*>& measures, Element* mark)
{
    Connect(false);
    Clear();
    QTreeWidgetItem* root = AddRoot(tr("Measure"));
    for (Measure* measure : measures) {
        if (measure == nullptr)
            continue;
        // Measures are marked with the Select flag below, so all selected ones stay marked,
        // whereas the volume and placement lists keep just the last.
        QTreeWidgetItem* item = AddItem(measure, root);
        SetMeasureIcon(item, *measure);
        if (measure->IsSelected() && !hasFocus())
            setCurrentItem(item, 0, QItemSelectionModel::Select);
    }
    FinishListBuild(root, mark);
}

void SelectTreeCtrl::SetMeasureIcon(QTreeWidgetItem* item, const Measure& measure) const
{
    if (columnCount() < 2)
        return;
    // The height test comes first: a HeightMeasure gets its own picture whatever its
    // measurementType says.
    const QString kind = dynamic_cast<const HeightMeasure*>(&measure) != nullptr
                             ? Picture("obj_icon_measure_height.png")
                         : measure.measurementType == Measure::kSurface ? Picture("obj_icon_measure_surface.png")
                                                                        : Picture("obj_icon_measure_basic.png");
    // The tree paints the picture of the Off state: the kind while shown, the hide picture while not.
    const QIcon::State kindState = measure.IsShown() ? QIcon::Off : QIcon::On;
    // For a hidden measure the kind picture goes to On and the hide picture to Off, so the hide
    // picture is painted. This is the reverse of a seam pair, which paints "show" while hidden.
    const QIcon::State hideState = measure.IsShown() ? QIcon::On : QIcon::Off;
    QIcon icon;
    icon.addFile(kind, QSize(10, 10), QIcon::Normal, kindState);
    icon.addFile(Picture("obj_icon_hide.png"), QSize(10, 10), QIcon::Normal, hideState);
    item->setIcon(1, icon);
}

void SelectTreeCtrl::RefreshMeasureItems(const std::vector<Measure*>& measures)
{
    for (Measure* measure : measures) {
        if (measure == nullptr)
            continue;
        const auto found = idToItem.find(measure->id);
        if (found != idToItem.end())
            SetMeasureIcon(found->second, *measure);
    }
}

// The selected elements of the same type under the same parent row, in row order, including the
// element itself if it is selected. With A, B, C of one type and A and C selected, asking for B
// gives A and C. A top-level row or an element without a row gives an empty list.
std::vector<Element*> SelectTreeCtrl::CollectSelectedSiblings(Element* element) const
{
    std::vector<Element*> siblings;
    const auto found = element != nullptr ? idToItem.find(element->id) : idToItem.end();
    if (found == idToItem.end() || found->second->parent() == nullptr)
        return siblings;
    QTreeWidgetItem* parent = found->second->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        Element* sibling = ElementOf(parent->child(i));
        if (sibling != nullptr && sibling->IsSelected() && sibling->type == element->type)
            siblings.push_back(sibling);
    }
    return siblings;
}

// ---- Selection between the rows and the elements ---------------------------------------------------

QTreeWidgetItem* SelectTreeCtrl::FindItem(const Element* element) const
{
    // The element is read for its id, so the pointer must still be valid here.
    if (element == nullptr)
        return nullptr;
    // The id alone is not enough: the row counts only if its id leads back to this very object, so
    // a row is not returned for a different element with the same id.
    const auto found = idToItem.find(element->id);
    return found != idToItem.end() && ElementOf(found->second) == element ? found->second : nullptr;
}

std::vector<Element*> SelectTreeCtrl::ElementsToShow(Element* element) const
{
    // For 2D shapes the 2D editor's selection decides, not the rows, so the result is not bound to
    // one parent row. A null element fails the cast and yields an empty list.
    if (dynamic_cast<Shape2D*>(element) != nullptr)
        return host != nullptr ? host->SelectedShapesOf2DEditor() : std::vector<Element*>();
    return element != nullptr ? CollectSelectedSiblings(element) : std::vector<Element*>();
}

// Marks the rows for an element and returns what the property page should edit. Without a row it
// returns an empty list and leaves the marks alone; otherwise the list holds at least the element.
// It changes rows only, not which elements are selected.
std::vector<Element*> SelectTreeCtrl::SelectElement(Element* element)
{
    QTreeWidgetItem* item = FindItem(element);
    if (item == nullptr)
        return {};
    Connect(false);
    clearSelection();
    // The element is the current one of a selection that may hold more of its kind (picked with
    // Shift or Ctrl, a box or Select All): the page edits them all, and the rows say so.
    std::vector<Element*> shown = ElementsToShow(element);
    if (std::find(shown.begin(), shown.end(), element) == shown.end())
        shown.insert(shown.begin(), element);
    // In single selection each setSelected(true) would push out the row before it, so there just
    // the element's own row is marked.
    if (selectionMode() != QAbstractItemView::SingleSelection) {
        for (Element* other : shown)
            if (QTreeWidgetItem* row = FindItem(other))
                row->setSelected(true);
    }
    item->setSelected(true);
    scrollToItem(item);
    Connect(true);
    return shown;
}

// Marks the rows of the given elements and scrolls to the first one found. Elements without a row
// are skipped, and an empty list simply clears the marks.
void SelectTreeCtrl::SelectElements(const std::vector<Element*>& elements)
{
    Connect(false);
    clearSelection();
    QTreeWidgetItem* first = nullptr;
    for (Element* element : elements) {
        QTreeWidgetItem* row = FindItem(element);
        if (row == nullptr)
            continue;
        // The first row found becomes the current one, from which the keyboard moves on.
        if (first == nullptr) {
            first = row;
            setCurrentItem(row, 0, QItemSelectionModel::Select);
        }
        row->setSelected(true);
        // Stops at the first row in single selection mode; going on would replace it with a later
        // one.
        if (selectionMode() == QAbstractItemView::SingleSelection)
            break;
    }
    if (first != nullptr)
        scrollToItem(first);
    Connect(true);
}

// Brings every row into line with its element's selected state and returns the elements for the
// property page. The branch depends on focus: without it the selected rows are marked, with it the
// user's own marks are kept and just the column width is adapted.
std::vector<Element*> SelectTreeCtrl::SyncSelection(Element* element)
{
    Connect(false);
    const bool focused = hasFocus();
    std::vector<QTreeWidgetItem*> pending;
    // Both this loop and the one over the children push in reverse, so the stack hands the rows
    // out from top to bottom as displayed.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back(topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        // The children are pushed before the element is checked, so the rows under a heading
        // without an element are still visited.
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.push_back(item->child(i));
        const Element* shown = ElementOf(item);
        if (shown == nullptr)
            continue;
        if (!shown->IsSelected()) {
            item->setSelected(false);
        } else if (!focused) {
            setCurrentItem(item, 0, QItemSelectionModel::Select);
        } else {
            // The user is working in the tree: rather than move its rows, make the name column wide
            // enough for the selected row and the rows above it.
            int widest = 0;
            int depth = 1;
            // Counts the row itself and its ancestors: a row on the third level has depth 3.
            for (const QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
                ++depth;
            // Estimates 18 pixels of indent per level plus one font height per character. At depth
            // 3, a name of 10 characters in a 12 pixel font needs 18 * 3 + 10 * 12 = 174 pixels.
            // With several selected rows the last one visited sets the final width.
            for (const QTreeWidgetItem* row = item; row != nullptr; row = row->parent(), --depth)
                widest = std::max(widest, 18 * depth + int(row->text(0).size()) * QFontInfo(row->font(0)).pixelSize());
            setColumnWidth(0, widest + 5);
            // mouseReleaseEvent reads this flag and does the matching horizontal scroll once the
            // button is up.
            columnResized = true;
        }
    }
    // Comes after the walk, so that the given element ends up as the current row rather than the
    // last selected one.
    if (QTreeWidgetItem* item = FindItem(element); item != nullptr && !focused)
        setCurrentItem(item, 0, QItemSelectionModel::Select);
    std::vector<Element*> elements = ElementsToShow(element);
    Connect(true);
    return elements;
}

std::vector<uint32_t> SelectTreeCtrl::GetSelectedIds() const
{
    std::vector<uint32_t> ids;
    for (const QTreeWidgetItem* item : selectedItems())
        if (const uint32_t id = IdOf(item); id != 0)
            ids.push_back(id);
    return ids;
}

std::vector<Element*> SelectTreeCtrl::GetSelectedElements() const
{
    std::vector<Element*> elements;
    // Goes through the ids, so a row whose element is no longer in the map is dropped instead of
    // yielding a bad pointer.
    for (const uint32_t id : GetSelectedIds())
        if (Element* element = ElementIdMap::Find(id))
            elements.push_back(element);
    return elements;
}

// Makes the elements follow the rows. All elements are deselected and the selected rows' elements
// selected afresh, so anything selected without a row of its own marked loses its selection here.
void SelectTreeCtrl::OnUpdateSelectedItem()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    for (Element* element : GetSelectedElements()) {
        // Elements of type 2 are not selected through their rows.
        if (element->type == 2)
            continue;
        // A piece's row selects its outline's points and lines. A button is a piece underneath but
        // is selected whole, as a click on it in the 3D window selects it.
        if (auto* pattern = dynamic_cast<Pattern*>(element);
            pattern != nullptr && element->type == 15 && !pattern->IsButtonHead())
            pattern->SelectPointsAndLines();
        else
            element->Select();
    }
    // Both lists are taken around the whole change, so a signal that leaves the elements as they
    // were, such as marking a heading in addition, adds no empty undo step.
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (IsSameSelection(before, after))
        return;
    if (PatternEditor* editor = Library::GetPatternEditor())
        PushUndo(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
}

void SelectTreeCtrl::OnValueChanged(QTreeWidgetItem* item, int column)
{
    // Column 1 holds the show pictures; clicks on the name column are fully handled by the
    // selection signal.
    if (item == nullptr || column != 1)
        return;
    Element* element = ElementOf(item);
    if (auto* pair = dynamic_cast<SeamLinePair*>(element)) {
        // The click shows or hides the seam lines of every selected pair, the lines themselves with
        // the pair's flag, as one undo step.
        if (PatternEditor* editor = Library::GetPatternEditor()) {
            // The clicked pair sets the new state for all selected pairs: if it is shown and
            // another selected pair is hidden, both end up hidden. The click signal follows the
            // press, which has already updated the selection.
            editor->ShowSelectedSeamLines(!pair->show);
            std::vector<Element*> selected;
            for (SeamLinePair* each : editor->seamLinePairs)
                if (each != nullptr && each->IsSelected())
                    selected.push_back(each);
            RefreshSeamPairItems(selected);
        }
        if (MainFrameBase* frame = Frame())
            frame->Redraw2DView();
    } else if (auto* measure = dynamic_cast<Measure*>(element)) {
        // As with the pairs, the clicked measure decides for the whole selection. Afterwards the
        // selected measures are fetched again so that their icons show the new state.
        Library::GetAvatar().ShowSelectedMeasures(!measure->IsShown());
        std::vector<Measure*> selected;
        Library::GetAvatar().GetSelectedMeasures(selected);
        RefreshMeasureItems(selected);
        Redraw3D();
    }
}

void SelectTreeCtrl::OnTreeCtrlSortIndicatorChanged(int index, Qt::SortOrder order)
{
    // The show column does not sort: the indicator goes back to the name column.
    if (header()->visualIndex(index) == 1) {
        // Setting the indicator raises the signal again, now for the name column, so this function
        // runs a second time, stores the same order and stops there. sortOrder thus holds the last
        // order used for names.
        header()->setSortIndicator(header()->logicalIndex(0), sortOrder);
        return;
    }
    sortOrder = order;
}

void SelectTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, because it updates the selection: a right press on an unselected
    // row selects it before the selection is read below.
    QTreeWidget::mousePressEvent(event);
    setAutoScroll(true);
    if (event->button() != Qt::RightButton)
        return;
    const std::vector<Element*> selected = GetSelectedElements();
    // One seam pair anywhere in the selection is enough for the menu; the row under the mouse need
    // not be one itself.
    const bool seamPair = std::any_of(selected.begin(), selected.end(), [](const Element* element) {
        return element->type == ElementType::SeamLinePair;
    });
    if (seamPair)
        if (MainFrameBase* frame = Frame()) {
            const QPoint global = event->globalPosition().toPoint();
            frame->ShowSeamLinePairMenu(global.x(), global.y());
        }
}

void SelectTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Follows up the column widening in SyncSelection, once per widening. The bar goes to four
    // fifths of its range, so a maximum of 200 gives 160.
    if (columnResized) {
        columnResized = false;
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() * 4 / 5);
    }
    // Ends the auto scroll that mousePressEvent switched on, before the base class handles the
    // release.
    setAutoScroll(false);
    QTreeWidget::mouseReleaseEvent(event);
}

// ---- The buttons of the volume, point and measure tabs ---------------------------------------------

void SelectTreeCtrl::OnAddPan()
{
    // The order matters for undo: this list must be taken before DeselectAll and the one after
    // only once the new volume is selected, or undo and redo would restore the wrong selection.
    SelectionList before;
    Library::CollectSelectedElements(before);
    // A copy of the volumes without the new one. It goes into the undo record, which is why the
    // volume is added to a second vector.
    const std::vector<Pan*> list = Library::CurrentPans();
    auto* pan = new Pan();
    Library::DeselectAll();
    std::vector<Pan*> added = list;
    added.push_back(pan);
    // The library takes the new volume as its own.
    Library::SetCurrentPans(added);
    pan->Select();
    Library::SetPansShown(true);
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushUndo(std::make_unique<UnReChangePan>(list, std::move(before), std::move(after)));
    // Passing the new volume as the mark also brings up its property page, through
    // FinishListBuild.
    BuildPanTree(Library::CurrentPans(), pan);
    if (MainFrameBase* frame = Frame())
        frame->SetCurrentElement(pan);
    Redraw3D();
}

void SelectTreeCtrl::OnDeletePan()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    // The record holds the volumes before the removal, which would otherwise delete them at once;
    // its selection after is taken once they are gone.
    auto record = std::make_unique<UnReChangePan>(Library::CurrentPans(), before, SelectionList());
    // The selected rows determine what is deleted. The volumes are deselected inside this call,
    // while they still exist, so the selection collected next does not contain them.
    Library::RemovePans(Deselected(SelectedOfKind<Pan>(GetSelectedElements())));
    Library::CollectSelectedElements(record->m_SelectionAfter);
    // The deleted volumes' page goes with them: the page shows what stays selected.
    ShowSelectionOnPage(Library::GetPatternEditor(), record->m_SelectionAfter);
    // Pushed last, as the record is complete only once its selection after the removal is filled
    // in.
    PushUndo(std::move(record));
    BuildPanTree(Library::CurrentPans(), nullptr);
}

// Follows the steps of OnAddPan for a placement point, which is initialised before it joins the
// list.
void SelectTreeCtrl::OnAdd()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const std::vector<Arrangement*> list = Library::CurrentArrangements();
    auto* point = new Arrangement();
    point->Initialize();
    Library::DeselectAll();
    std::vector<Arrangement*> added = list;
    added.push_back(point);
    Library::SetCurrentArrangements(added);
    point->Select();
    Library::SetArrangementsShown(true);
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushUndo(std::make_unique<UnReChangeArrangement>(list, std::move(before), std::move(after)));
    BuildArrangementTree(Library::CurrentArrangements(), point);
    if (MainFrameBase* frame = Frame())
        frame->SetCurrentElement(point);
}

// Works like OnDeletePan: the record takes the current list before the removal, the points are
// deselected before they go, and the selection after is read last.
void SelectTreeCtrl::OnDelete()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    auto record = std::make_unique<UnReChangeArrangement>(Library::CurrentArrangements(), before, SelectionList());
    Library::RemoveArrangements(Deselected(SelectedOfKind<Arrangement>(GetSelectedElements())));
    Library::CollectSelectedElements(record->m_SelectionAfter);
    ShowSelectionOnPage(Library::GetPatternEditor(), record->m_SelectionAfter);
    PushUndo(std::move(record));
    // No mark is needed, since the page was already brought up to date from the remaining
    // selection above.
    BuildArrangementTree(Library::CurrentArrangements(), nullptr);
}

void SelectTreeCtrl::OnSavePan()
{
    if (MainFrameBase* frame = Frame())
        frame->SaveFile(kPanFile, false, QString(), 0);
}

void SelectTreeCtrl::OnSave()
{
    if (MainFrameBase* frame = Frame())
        frame->SaveFile(kArrangementFile, false, QString(), 0);
}

void SelectTreeCtrl::OnSaveMeasure()
{
    if (MainFrameBase* frame = Frame())
        frame->SaveFile(kMeasureFile, false, QString(), 0);
}

void SelectTreeCtrl::OnLoadPan()
{
    if (MainFrameBase* frame = Frame())
        frame->OpenFileDialog(kPanFile, 0, 0);
}

void SelectTreeCtrl::OnLoad()
{
    if (MainFrameBase* frame = Frame())
        frame->OpenFileDialog(kArrangementFile, 0, 0);
}

void SelectTreeCtrl::OnLoadMeasure()
{
    if (MainFrameBase* frame = Frame())
        frame->OpenFileDialog(kMeasureFile, 0, 0);
    // The list is read afresh from the avatar and rebuilt however the dialog ended, so after a
    // cancelled one the same measures are simply listed again.
    std::vector<Measure*> measures;
    Library::GetAvatar().GetMeasures(measures);
    BuildMeasureTree(measures, nullptr);
}

void SelectTreeCtrl::OnFitPan()
{
    // The rows are not rebuilt here; just the 3D view is redrawn.
    Library::ReattachPansByName();
    Redraw3D();
}

void SelectTreeCtrl::OnDeleteMeasure()
{
    Library::GetAvatar().DeleteSelectedMeasures();
}

void SelectTreeCtrl::OnFittingMeasure()
{
    Library::GetAvatar().RefreshMeasures();
    Redraw3D();
}
