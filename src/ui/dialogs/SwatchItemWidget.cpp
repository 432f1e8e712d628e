/*
 * Builds one row of a swatch list and turns mouse input on it into selection changes, undo steps
 * or drags. A press stores its position and sets a flag; a move past the threshold ends the press
 * in a drag, otherwise the release hands the click to the derived class's Clicked, for which
 * SelectByClick holds the common selection rules. The press, move and release handlers look the
 * element up anew by id, since it may vanish between events. The list supplies what rows share:
 * the selection anchor, the width and whether drags are welcome.
 */
#include "ui/dialogs/SwatchItemWidget.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/dialogs/SwatchListWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;

namespace {

// A press that moves no farther than this in x and in y starts no drag.
constexpr double kDragDistance = 2.0;

QWidget* FixedBox(QWidget* parent, const char* name, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(width, height);
    return box;
}

QPushButton* ImageButton(QWidget* parent, const char* name, const QString& sheet)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    button->setStyleSheet(sheet);
    return button;
}

// The keypad flag is dropped before the comparison, so Ctrl together with it still counts as Ctrl.
// Another held modifier makes the test fail: Ctrl+Shift is neither exactly Ctrl nor exactly Shift,
// and SelectByClick treats it as a plain click.
bool IsExactly(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier wanted)
{
    return (modifiers & ~Qt::KeypadModifier) == wanted;
}

} // namespace

SwatchItemWidget::SwatchItemWidget(SwatchListWidget* owner, DialogHost* host, quint32 id, const SwatchItemLook& look)
    : QWidget(owner), list(owner), mainWindow(host), elementId(id)
{
    setObjectName(QLatin1String(look.objectName));
    resize(look.size);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(look.sideMargin, 0, look.sideMargin, 0);

    frame = new QFrame(this);
    frame->setObjectName(QLatin1String(look.frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    if (look.frameHeight > 0)
        frame->setFixedHeight(look.frameHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, look.frameVerticalMargin, 0, look.frameVerticalMargin);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, 0, 5, 0);
    frameLayout->addLayout(horizontalLayout);

    checkLabel = new QLabel(frame);
    checkLabel->setObjectName(QStringLiteral("checkLabel"));
    checkLabel->setFixedSize(17, 14);
    checkLabel->setAlignment(Qt::AlignCenter);
    textureImage = new QLabel(frame);
    textureImage->setObjectName(QStringLiteral("textureImage"));
    textureImage->setFixedSize(look.pictureSize);
    textureImage->setScaledContents(true);
    if (look.pictureSheet != nullptr)
        textureImage->setStyleSheet(QLatin1String(look.pictureSheet));
    name = new QLabel(frame);
    name->setObjectName(QLatin1String(look.nameLabelName));
    // Names come from files and from people: a name that looks like markup is shown as typed.
    name->setTextFormat(Qt::PlainText);
    name->setFixedHeight(look.nameHeight);
    // The list's ShowRowStates styles these parts by object name ("widget", "widget_2",
    // "widget_3", "checkLabel"), so a name changed here must change there too.
    widget = FixedBox(frame, "widget", 41, 20);
    auto* buttonGrid = new QGridLayout(widget);
    buttonGrid->setObjectName(QStringLiteral("gridLayout_2"));
    buttonGrid->setSpacing(0);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    // Each button sits in a box of fixed size, and the grid lays out the boxes, not the buttons.
    // Hiding the delete button therefore leaves its 19 pixels in place, and the assign button does
    // not shift.
    QWidget* deleteBox = FixedBox(widget, "widget_2", 19, 19);
    pushButtonDelete = ImageButton(deleteBox, "pushButtonDelete", look.buttonSheet("property_btn_del", true));
    QWidget* assignBox = FixedBox(widget, "widget_3", 19, 19);
    pushButtonAssign = ImageButton(assignBox, "pushButtonAssign", look.buttonSheet("property_btn_assign", false));
    buttonGrid->addWidget(deleteBox, 0, 2);
    buttonGrid->addWidget(assignBox, 0, 3);

    const auto gap = [&look] {
        return new QSpacerItem(look.gapSize.width(), look.gapSize.height(), QSizePolicy::Fixed, QSizePolicy::Minimum);
    };
    spacerBeforeName = gap();
    spacerAfterName = gap();
    horizontalLayout->addWidget(checkLabel);
    horizontalLayout->addItem(gap());
    horizontalLayout->addWidget(textureImage);
    horizontalLayout->addItem(spacerBeforeName);
    horizontalLayout->addWidget(name);
    horizontalLayout->addItem(spacerAfterName);
    horizontalLayout->addWidget(widget);
    gridLayout->addWidget(frame, 0, 0);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    if (look.lineHeight > 0)
        line->setFixedHeight(look.lineHeight);
    gridLayout->addWidget(line, 1, 0);

    setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-style:none;}"));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("background-image: url(%1); background-repeat: repeat-x; border: none;")
                            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));

    setAcceptDrops(true);
    // Read before the list adds the row to its vector, so the first row gets 0 and the next 1.
    // SelectByClick compares these numbers to find a Shift range.
    index = list != nullptr ? list->GetRowCount() : -1;
    FitNameWidth();
    pushButtonDelete->hide();
}

Element* SwatchItemWidget::FindElement() const
{
    return ElementIdMap::Find(elementId);
}

// The element and the picture come from methods that a derived class supplies, so this cannot run
// from the base constructor, where those overrides are not reachable yet. With the element gone,
// the row keeps what it last showed.
void SwatchItemWidget::ShowElement()
{
    if (const Element* element = GetElement()) {
        ShowThumbnail();
        name->setText(element->GetName());
    }
}

// A list 300 wide, a picture of 20, two gaps of 5, the button box of 41 and margins of 5 and 5
// leave 300 - 20 - 10 - 41 - 10 = 219 for the name. A very narrow list would give a negative
// number, hence the floor of 0.
void SwatchItemWidget::FitNameWidth()
{
    if (list == nullptr)
        return;
    const QMargins margins = horizontalLayout->contentsMargins();
    const int room = list->width() - textureImage->width() - spacerBeforeName->sizeHint().width() -
                     spacerAfterName->sizeHint().width() - widget->width() - margins.left() - margins.right();
    name->setMaximumWidth(std::max(0, room));
}

void SwatchItemWidget::resizeEvent(QResizeEvent* event)
{
    FitNameWidth();
    QWidget::resizeEvent(event);
}

// ---- Selecting and dragging ------------------------------------------------------------------------

void SwatchItemWidget::TakeSelectionSnapshot()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    selectionSnapshot.clear();
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement())
            selectionSnapshot.push_back(element);
}

void SwatchItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (GetElement() != nullptr && list != nullptr) {
        TakeSelectionSnapshot();
        pressPosition = event->position();
        pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void SwatchItemWidget::SelectByClick(Element& element, Qt::KeyboardModifiers modifiers, bool refreshColorway)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const int kind = list->ElementKind();
    // One snapshot entry of another kind is enough to clear the whole selection, even when Ctrl or
    // Shift would otherwise keep it.
    if (std::any_of(selectionSnapshot.begin(), selectionSnapshot.end(),
                    [kind](const Element* selected) { return selected->type != kind; }))
        Library::DeselectAll();
    const bool ctrl = IsExactly(modifiers, Qt::ControlModifier);
    const bool shift = IsExactly(modifiers, Qt::ShiftModifier);
    if (!ctrl && !shift)
        Library::DeselectAll();
    const int anchor = list->GetSelectionAnchor();
    // With the anchor at 2, a Shift click on row 5 selects rows 2 to 5 and deselects the others.
    // The anchor then moves to 5, so a Shift click on row 7 next gives 5 to 7 and drops 2 to 4.
    // With no anchor (-1), Shift adds the clicked row to the selection.
    if (anchor >= 0 && shift) {
        const int low = std::min(anchor, index);
        const int high = std::max(anchor, index);
        if (low != high) {
            for (SwatchItemWidget* row : list->Rows()) {
                Element* other = row->GetElement();
                if (other == nullptr)
                    continue;
                if (row->GetIndex() >= low && row->GetIndex() <= high)
                    other->Select();
                else
                    other->Deselect();
            }
        }
        element.Select();
    } else if (ctrl && element.IsSelected()) {
        element.Deselect();
    } else {
        element.Select();
    }
    std::unique_ptr<UnReFunction> chosenStep;
    // A Ctrl click that took the element out of the selection skips this: nothing is chosen and
    // the anchor stays where it was.
    if (element.IsSelected()) {
        chosenStep = Chosen(element);
        list->SetSelectionAnchor(index);
    }
    // Collected after Chosen, so that whatever it does to the selection is part of the same step.
    SelectionList after;
    Library::CollectSelectedElements(after);
    list->RefreshRows();
    RefreshColorways();
    PatternEditor* editor = Library::GetPatternEditor();
    std::unique_ptr<UnReFunction> step;
    if (!IsSameSelection(before, after)) {
        auto record = std::make_unique<UnReSelection>(editor, std::move(before), std::move(after));
        record->m_RefreshColorway = refreshColorway;
        step = std::move(record);
    }
    // One click is one step: the change of selection leads what choosing changed, so that undo
    // takes back both. A click that leaves the selection as it was records nothing, whatever
    // choosing changed.
    if (chosenStep != nullptr && step != nullptr) {
        chosenStep->m_Lead = std::move(step);
        step = std::move(chosenStep);
    }
    if (step != nullptr && editor != nullptr)
        editor->PushBackUndoStack(std::move(step));
}

std::unique_ptr<UnReFunction> SwatchItemWidget::Chosen(Element& /*element*/)
{
    return nullptr;
}

void SwatchItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Element* element = GetElement();
    // Also the way out after a drag: mouseMoveEvent has cleared the flag by then, so a release
    // that follows a drag selects nothing.
    if (!pressed || element == nullptr || list == nullptr || Library::GetPatternEditor() == nullptr) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The flag falls before Clicked runs, so a menu opened from there leaves no press behind that
    // a later move would turn into a drag. The snapshot is then taken again, so SelectByClick
    // judges the selection as it stands at the release.
    pressed = false;
    TakeSelectionSnapshot();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    Clicked(*element, *event);
}

void SwatchItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF moved = event->position() - pressPosition;
    // Both axes must stay within the limit: a move of (2, -2) is still a click, while (3, 0) goes
    // on to the drag.
    if (pressed && std::abs(moved.x()) <= kDragDistance && std::abs(moved.y()) <= kDragDistance)
        return;
    Element* element = GetElement();
    if (!pressed || element == nullptr || list == nullptr) {
        pressed = false;
        return;
    }
    // While drags are off (the main window grabs the 3D window's picture) the press is kept.
    if (!DragsAllowed())
        return;
    QMimeData* payload = DragPayload(*element);
    // Cleared before the drag, and also when there is nothing to drag: a row without a payload
    // that was moved this far does not count as clicked on release.
    pressed = false;
    if (payload == nullptr)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    // A drop may rebuild the list's rows, this one among them, while the drag still runs: nothing of
    // the row is touched after it.
    drag->exec(Qt::MoveAction);
}

void SwatchItemWidget::contextMenuEvent(QContextMenuEvent* /*event*/)
{
    // A row's menu, where it has one, opens on the right button's release: the request stops here.
}

// ---- Drags over the row ----------------------------------------------------------------------------

bool SwatchItemWidget::DragsAllowed() const
{
    // Rows and list ask the same question, so a drag passing from a row to the space around it
    // gets the same answer.
    return list != nullptr && list->DragsWelcome();
}

void SwatchItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragsAllowed())
        event->acceptProposedAction();
}

void SwatchItemWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragsAllowed())
        event->acceptProposedAction();
}

void SwatchItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DragsAllowed())
        event->accept();
}
