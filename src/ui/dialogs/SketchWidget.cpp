/*
 * Shows the library's sketch pages as a list of thumbnails, with buttons to add, delete, clear and
 * complete them. The library owns the pages and knows the current one; the list is only a picture
 * of that state, with items that refer to sketches by id. Commands therefore change the library
 * first and then call RefreshSketchList, which rebuilds the items and redraws the view. In the
 * other direction, a press on an item makes its sketch current. Signals are blocked during
 * rebuilds, as the selection slot would otherwise react to half-built lists.
 */
#include "ui/dialogs/SketchWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace Velira {

namespace {

// The number GetPlayMode gives for the mode that is set by the name "sketch".
constexpr int kSketchMode = 2;

// Gives null when the panel, its host or the host's frame is missing. Callers that use the result
// unchecked have tested HasView3D before.
MainFrameBase* FrameOf(const SketchWidget* panel)
{
    DialogHost* host = panel != nullptr ? panel->GetMainWindow() : nullptr;
    return host != nullptr ? host->Frame() : nullptr;
}

// Null both when there is no current editor and when the current one is not a SketchEditor.
SketchEditor* CurrentSketch()
{
    return dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
}

} // namespace

// ---- The list item -----------------------------------------------------------------------------------

void ListWidgetSketchItem::SetThumbnail(QListWidgetItem* item, const QImage& image)
{
    if (item != nullptr)
        item->setIcon(QIcon(QPixmap::fromImage(image, Qt::AutoColor)));
}

// ---- The list ------------------------------------------------------------------------------------------

SketchListWidget::SketchListWidget(SketchWidget* owner) : QListWidget(owner), panel(owner)
{
    setObjectName(QStringLiteral("SketchListWidget"));
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("align = center"));
    setLineWidth(0);
    setEditTriggers(QAbstractItemView::EditTriggers(10));
    setIconSize(QSize(150, 100));
    setMovement(QListView::Static);
    setFlow(QListView::TopToBottom);
    setProperty("isWrapping", false);
    setSpacing(3);
    // Icon mode on its own would make items movable and flow them from left to right with
    // wrapping. Properties set explicitly before the switch are kept, so the list stays one fixed
    // column.
    setViewMode(QListView::IconMode);
    setBatchSize(100);
    // The page's own menu opens on the release of the right button: the press is no context menu
    // request, which would travel up to the dock and the main window and open theirs.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QListWidget::itemSelectionChanged, this, &SketchListWidget::OnRefreshSelect);
}

// Reacts to every mouse button; the right one counts too, because the Delete menu on release acts
// on the page made current here. A press on empty space changes nothing, as the base class is not
// called.
void SketchListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item == nullptr)
        return;
    // Emits itemSelectionChanged, so OnRefreshSelect runs before the sketch is made current. It
    // finds a selected item and only refreshes the object browser.
    item->setSelected(true);
    ActivateItem(item);
}

void SketchListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || itemAt(event->position().toPoint()) == nullptr)
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(QStringLiteral("Delete"));
    // The press made the clicked page current, so the current page is the one to go.
    if (menu.exec(event->globalPosition().toPoint()) != remove)
        return;
    if (ISketchEditor* current = Library::GetCurrent2DEditor())
        Library::DeleteSketchEditor(current);
    // The rebuild deletes the list's items, so no item pointer from before may be used after this.
    if (panel != nullptr)
        panel->RefreshSketchList();
}

// Resolves the item's id to a sketch at the moment of the press; an id that does not lead to a
// SketchEditor gives null. In that case the current sketch is left as it is, but the mode switch
// and the redraw still take place.
void SketchListWidget::ActivateItem(QListWidgetItem* item)
{
    const auto* sketchItem = dynamic_cast<ListWidgetSketchItem*>(item);
    auto* sketch =
        sketchItem != nullptr ? dynamic_cast<SketchEditor*>(ElementIdMap::Find(sketchItem->sketchId)) : nullptr;
    // This test also guarantees that FrameOf gives a frame below.
    if (panel == nullptr || !panel->HasView3D())
        return;
    MainFrameBase* frame = FrameOf(panel);
    if (frame->GetPlayMode() != kSketchMode)
        frame->SetPlayModeByName(QStringLiteral("sketch"), true);
    if (vlAssert(sketch != nullptr, __FILE__, __LINE__))
        Library::SetCurrentSketchEditor(sketch);
    panel->RedrawAndRefreshBrowser();
}

// Keeps the current page marked: when the selection has become empty while the library still has a
// current sketch, the item with its id is selected again.
void SketchListWidget::OnRefreshSelect()
{
    if (panel == nullptr)
        return;
    const auto* current = dynamic_cast<const Element*>(Library::GetCurrent2DEditor());
    if (selectedItems().isEmpty() && current != nullptr) {
        for (int row = 0; row < count(); ++row) {
            auto* each = dynamic_cast<ListWidgetSketchItem*>(item(row));
            // Selecting emits the signal again and enters this slot a second time. The selection
            // is no longer empty then, so the nested call skips the search and the recursion ends.
            if (each != nullptr && each->sketchId == current->id)
                each->setSelected(true);
        }
    }
    if (panel->HasView3D())
        FrameOf(panel)->RefreshObjectBrowser();
}

// ---- The panel -----------------------------------------------------------------------------------------

SketchWidget::SketchWidget(DialogHost* host) : QWidget(nullptr), mainWindow(host)
{
    setObjectName(QStringLiteral("SketchWidget"));
    resize(385, 602);
    setWindowTitle(QStringLiteral("Form"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(2);
    // Takes the member pointer by reference and fills it in. The buttons stand in the row in the
    // order of the calls. The captions are marked with QT_TR_NOOP because tr gets a variable here.
    const auto makeButton = [&](QPushButton*& button, const char* name, const char* caption) {
        button = new QPushButton(tr(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(75);
        buttons->addWidget(button);
    };
    makeButton(pushButtonNewSketch, "pushButtonNewSketch", QT_TR_NOOP("Add"));
    makeButton(pushButtonDeleteSketch, "pushButtonDeleteSketch", QT_TR_NOOP("Delete"));
    makeButton(pushButtonClearSketch, "pushButtonClearSketch", QT_TR_NOOP("Delete All"));
    makeButton(pushButtonComplete, "pushButtonComplete", QT_TR_NOOP("Complete"));
    makeButton(pushButtonPrint, "pushButtonPrint", QT_TR_NOOP("Print"));
    grid->addLayout(buttons, 0, 0);
    list = new SketchListWidget(this);
    grid->addWidget(list, 1, 0);
    connect(pushButtonNewSketch, &QPushButton::clicked, this, &SketchWidget::OnAddSketch);
    connect(pushButtonDeleteSketch, &QPushButton::clicked, this, &SketchWidget::OnDeleteSketch);
    connect(pushButtonClearSketch, &QPushButton::clicked, this, &SketchWidget::OnClear);
    connect(pushButtonComplete, &QPushButton::clicked, this, &SketchWidget::OnComplete);
    // No page has anything to print on its own; the 3D window's print command prints the view.
    pushButtonPrint->hide();
}

// Guards the methods that reach through the frame to the view. mainWindow needs no test of its
// own: a frame that is not null can only have come from it.
bool SketchWidget::HasView3D() const
{
    MainFrameBase* frame = FrameOf(this);
    return frame != nullptr && frame->GetView3D() != nullptr && mainWindow->View3DWindow() != nullptr;
}

// Leaves the image untouched when there is no view or the grab is empty. The caller decides what
// that means by what it passes in: a null image to detect failure, or the old picture to keep it.
void SketchWidget::GrabSketchThumbnail(QImage& image) const
{
    if (!HasView3D())
        return;
    QImage grabbed;
    FrameOf(this)->GrabFrameImage(grabbed, false, false);
    // The proportions are dropped: a grab of 1600 x 900 is squeezed to 100 x 100.
    if (!grabbed.isNull())
        image = grabbed.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SketchWidget::RedrawAndRefreshBrowser() const
{
    if (!HasView3D())
        return;
    MainFrameBase* frame = FrameOf(this);
    frame->GetView3D()->Redraw(false);
    frame->RefreshObjectBrowser();
}

// The view is grabbed before the new page exists, so the picture goes to the page that was current
// until now. The new page starts with the blank picture and the view's current camera.
void SketchWidget::OnAddSketch()
{
    if (!HasView3D())
        return;
    MainFrameBase* frame = FrameOf(this);
    if (frame->GetPlayMode() != kSketchMode)
        frame->SetPlayModeByName(QStringLiteral("sketch"), false);
    QImage snapshot;
    GrabSketchThumbnail(snapshot);
    if (SketchEditor* current = CurrentSketch(); current != nullptr && !snapshot.isNull())
        current->SetImage(snapshot);
    const QImage blank(QStringLiteral(":/VeliraRuzivodi/Resources/Spec/blank_sketch.png"));
    auto sketch = std::make_unique<SketchEditor>(blank, frame->GetView3D()->GetCurrentCamera(),
                                                 Library::GetState().sketchEditMode);
    // Ownership moves to the library here and the local pointer is empty afterwards; the returned
    // pointer is the one to go on with.
    ISketchEditor* added = Library::AddSketchEditor(std::move(sketch));
    Library::SetCurrentSketchEditor(added);
    // Without a design node the page is still added and listed, only not attached to the scene
    // there.
    if (Transformer* node = Library::GetSketchDesignNode())
        node->AddChild(&added->GetNode());
    RefreshSketchList();
}

// Without a current page nothing is deleted and the list is just rebuilt.
void SketchWidget::OnDeleteSketch()
{
    if (ISketchEditor* current = Library::GetCurrent2DEditor())
        Library::DeleteSketchEditor(current);
    RefreshSketchList();
}

void SketchWidget::OnClear()
{
    Library::ClearSketches();
    RefreshSketchList();
    RedrawAndRefreshBrowser();
}

void SketchWidget::UnselectAll()
{
    // Must come before the rebuild, which takes the selected item from the library's current
    // editor.
    Library::DeselectSketchEditors();
    RefreshSketchList();
}

void SketchWidget::OnComplete()
{
    MainFrameBase* frame = FrameOf(this);
    if (frame == nullptr || frame->GetPlayMode() != kSketchMode)
        return;
    CompleteCurrentSketch();
}

// The order matters: the thumbnail is taken while the page is still current, after its interaction
// is reset. Only then is it deselected, and the rebuild picks up the new picture from m_Image.
void SketchWidget::CompleteCurrentSketch()
{
    SketchEditor* sketch = CurrentSketch();
    if (sketch == nullptr)
        return;
    sketch->ResetInteraction();
    RefreshSketchThumbnail(sketch);
    Library::DeselectSketchEditors();
    RefreshSketchList();
}

void SketchWidget::RefreshSketchList()
{
    // The rebuild must not reach the selection slot while items come and go.
    const QSignalBlocker blocker(list);
    list->clear();
    const ISketchEditor* current = Library::GetCurrent2DEditor();
    // Editors of other kinds are skipped, so a list row is not necessarily the index in the
    // library.
    for (const auto& editor : Library::SketchEditors()) {
        auto* sketch = dynamic_cast<SketchEditor*>(editor.get());
        if (sketch == nullptr)
            continue;
        // Passing the list as parent appends the item and hands it over to the list, which deletes
        // it on the next clear().
        auto* item = new ListWidgetSketchItem(list);
        ListWidgetSketchItem::SetThumbnail(item, sketch->m_Image);
        item->sketchId = sketch->id;
        item->setSelected(editor.get() == current);
    }
    // With the signals blocked the selection slot cannot refresh the object browser, so it is done
    // here.
    RedrawAndRefreshBrowser();
}

void SketchWidget::UnselectItems()
{
    // The selection slot would mark the current page's item again the moment none is selected.
    const QSignalBlocker blocker(list);
    list->clearSelection();
}

// Updates both the sketch's stored image and the matching item's icon. A sketch that has no item
// in the list keeps its old image, as the grab is made only after a match.
void SketchWidget::RefreshSketchThumbnail(SketchEditor* sketch)
{
    if (sketch == nullptr || !HasView3D())
        return;
    for (int row = 0; row < list->count(); ++row) {
        auto* item = dynamic_cast<ListWidgetSketchItem*>(list->item(row));
        if (item == nullptr || item->sketchId != sketch->id)
            continue;
        // Starts from the old picture, so a failed grab puts the same one back instead of an empty
        // image.
        QImage snapshot = sketch->m_Image;
        GrabSketchThumbnail(snapshot);
        sketch->SetImage(snapshot);
        ListWidgetSketchItem::SetThumbnail(item, sketch->m_Image);
        return;
    }
}

} // namespace Velira
