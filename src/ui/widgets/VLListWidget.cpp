/*
 * Shows numbered entries as rows and carries the user's clicks, drags and drops back to them.
 * Entry data comes in through calls such as GetEntryCount and IsEntryVisible, and changes go out
 * through calls such as DeleteEntry, often followed by UpdateItems, which rebuilds the rows. An
 * entry that is not visible has no row, so row and entry numbers can differ: m_Items and
 * m_RowEntries run in parallel and translate between them. Slots receive a row index and must turn
 * it into an entry number before the rows are rebuilt. RefreshItems keeps the existing rows as
 * long as they still match the entries.
 */
#include "ui/widgets/VLListWidget.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* HeaderButton(QWidget* parent, const char* name, const char* text, int width)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Equal minimum and maximum sizes fix the button, so the stretching spacer before the buttons
    // takes the spare width and keeps them at the right.
    button->setMinimumSize(width, 23);
    button->setMaximumSize(width, 23);
    button->setText(QString::fromLatin1(text));
    return button;
}

} // namespace

namespace Ui {

void VLListWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLListWidget"));
    form->resize(361, 247);
    form->setWindowTitle(QStringLiteral("Form"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);

    frame_Widget = new QFrame(form);
    frame_Widget->setObjectName(QStringLiteral("frame_Widget"));
    frame_Widget->setFrameShape(QFrame::NoFrame);
    frame_Widget->setFrameShadow(QFrame::Raised);
    verticalLayout = new QVBoxLayout(frame_Widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(margins.left(), 1, 1, 6);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    pushButtonAdd = HeaderButton(frame_Widget, "pushButtonAdd", "ADD", 49);
    pushButtonAdd->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png")));
    horizontalLayout->addWidget(pushButtonAdd);

    pushButtonCopy = HeaderButton(frame_Widget, "pushButtonCopy", "COPY", 55);
    QIcon copyIcon;
    copyIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_none.png"), QSize(),
                     QIcon::Normal, QIcon::Off);
    // Shown while the button is disabled, which is the case as long as no row is selected.
    copyIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_deact.png"), QSize(),
                     QIcon::Disabled, QIcon::Off);
    pushButtonCopy->setIcon(copyIcon);
    horizontalLayout->addWidget(pushButtonCopy);

    pushButtonAssign = HeaderButton(frame_Widget, "pushButtonAssign", "ASSIGN", 70);
    QIcon assignIcon;
    assignIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_assignplus_none.png"),
                       QSize(), QIcon::Normal, QIcon::Off);
    assignIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_assignplus_overpress.png"),
                       QSize(), QIcon::Selected, QIcon::Off);
    pushButtonAssign->setIcon(assignIcon);
    horizontalLayout->addWidget(pushButtonAssign);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins lineMargins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(lineMargins.left(), lineMargins.top(), 8, lineMargins.bottom());
    line = new QFrame(frame_Widget);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    horizontalLayout_2->addWidget(line);
    verticalLayout->addLayout(horizontalLayout_2);

    scrollArea = new QScrollArea(frame_Widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The contents follow the width of the viewport, up to the maximum set in AdjustWidths; the
    // geometry below is only a starting size.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 358, 209));
    verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    const QMargins contentMargins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(contentMargins.left(), contentMargins.top(), 8, contentMargins.bottom());
    List = new QVBoxLayout();
    List->setObjectName(QStringLiteral("List"));
    List->setSpacing(0);
    const QMargins listMargins = List->contentsMargins();
    List->setContentsMargins(0, listMargins.top(), 0, listMargins.bottom());
    verticalLayout_2->addLayout(List);
    // The expanding spacer takes the free height below the rows. Without it a short list would not
    // stay packed at the top.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);
    // The contents get their layout before they are handed over, as QScrollArea requires; from
    // here on the scroll area owns them.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    gridLayout->addWidget(frame_Widget, 0, 0);
}

} // namespace Ui

VLListWidget::VLListWidget(QWidget* widthReference, VeliraRuzivodiInterface* owner) : QWidget(nullptr)
{
    m_Items.clear();
    m_RowEntries.clear();
    m_LastSelection.clear();
    setupUi(this);
    // This must come before the assignments below, because it also sets m_WidthReference and
    // m_Owner to null. It needs the buttons from setupUi and the emptied row vectors.
    SetObjectNames();
    setAcceptDrops(true);
    m_ElementType = 0;
    m_ProtectFirstItem = false;
    m_ShowFixMark = true;
    m_CanAssign = false;
    m_WidthReference = widthReference;
    m_Owner = owner;
    AdjustWidths();
    connect(pushButtonAdd, &QPushButton::clicked, this, &VLListWidget::OnAdd);
    connect(pushButtonCopy, &QPushButton::clicked, this, &VLListWidget::OnCopy);
    connect(pushButtonAssign, &QPushButton::clicked, this, &VLListWidget::OnAssign);
    ApplyStyle();
}

VLListWidget::~VLListWidget() = default;

// Besides renaming the buttons, this returns the list to its empty state: no width reference, no
// owner, no rows, and row 0 as the fixed row.
void VLListWidget::SetObjectNames()
{
    pushButtonAdd->setObjectName(QStringLiteral("addButton"));
    pushButtonCopy->setObjectName(QStringLiteral("copyButton"));
    pushButtonAssign->setObjectName(QStringLiteral("assignButton"));
    m_WidthReference = nullptr;
    m_Owner = nullptr;
    m_FixedRow = 0;
    while (!m_Items.empty())
        RemoveFirstItem();
}

void VLListWidget::ApplyStyle()
{
    // Changing the flags of a window hides it, so this belongs before the first show.
    setWindowFlags(Qt::FramelessWindowHint);
    scrollArea->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(Velira::g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("QFrame {border: none; background-image: url(%1); background-repeat: repeat-x;}")
                            .arg(Velira::g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
}

void VLListWidget::AdjustWidths()
{
    // The names are fitted to the present width first. If the new maximum below then shrinks the
    // list, the resize event brings control back here and they are fitted again.
    for (VLListItemWidget* item : m_Items) {
        if (item != nullptr)
            FitName(item);
    }
    if (m_WidthReference != nullptr) {
        const QMargins reference = m_WidthReference->contentsMargins();
        // The list may grow as wide as the inside of the reference widget: 300 pixels with margins
        // of 9 on each side give 282. A reference narrower than its margins gives 0, not a
        // negative width.
        setMaximumWidth(std::max(0, m_WidthReference->width() - reference.left() - reference.right()));
        const QMargins contents = scrollAreaWidgetContents->contentsMargins();
        scrollAreaWidgetContents->setMaximumWidth(std::max(0, width() - contents.left() - contents.right()));
    }
}

void VLListWidget::FitName(VLListItemWidget* item) const
{
    // The name takes what the list's width leaves beside the picture, the spacers and the buttons.
    const QMargins margins = item->horizontalLayout->contentsMargins();
    // With the row's own sizes this is 10 + 10 + 75 + 41 + 5 + 5 = 146, so a list 361 wide leaves
    // 215 for the name. A list narrower than 146 leaves 0.
    const int taken = item->horizontalSpacer->sizeHint().width() + item->horizontalSpacer_2->sizeHint().width() +
                      item->textureImage->width() + item->widget->width() + margins.left() + margins.right();
    item->Name->setMaximumWidth(std::max(0, width() - taken));
}

void VLListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AdjustWidths();
}

// ---- Rows -------------------------------------------------------------------------------------

bool VLListWidget::IsValidRow(int row) const
{
    // The setters below rely on this check to do nothing for a row that does not exist, including
    // the -1 that GetRowOfEntry returns.
    return row >= 0 && row < static_cast<int>(m_Items.size()) && m_Items[std::size_t(row)] != nullptr;
}

int VLListWidget::GetEntryOfRow(int row) const
{
    // With entries 0 to 3 and entry 1 not visible, the rows hold 0, 2 and 3: row 1 gives entry 2,
    // entry 3 gives row 2, and entry 1 has no row, which gives -1.
    if (!IsValidRow(row) || row >= static_cast<int>(m_RowEntries.size()))
        return -1;
    return m_RowEntries[std::size_t(row)];
}

int VLListWidget::GetRowOfEntry(int entry) const
{
    const auto found = std::find(m_RowEntries.begin(), m_RowEntries.end(), entry);
    if (found == m_RowEntries.end())
        return -1;
    const int row = static_cast<int>(found - m_RowEntries.begin());
    return IsValidRow(row) ? row : -1;
}

void VLListWidget::SetItemName(const QString& name, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->Name->setText(name);
}

void VLListWidget::SetItemPixmap(const QPixmap* pixmap, int row)
{
    // A null pixmap clears the picture, whereas a null image in SetItemImage leaves the old one.
    // The pixmap is not scaled here; the label stretches it.
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->textureImage->setPixmap(pixmap != nullptr ? *pixmap : QPixmap());
}

void VLListWidget::SetItemImage(const QImage* image, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->SetScaledImage(image);
}

void VLListWidget::SetItemDeletable(bool deletable, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->SetDeletable(deletable);
}

void VLListWidget::SetItemFixMarkVisible(bool visible, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->FixCheck->setVisible(visible);
}

void VLListWidget::SetItemAssignVisible(bool visible, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->pushButtonAssign->setVisible(visible);
}

void VLListWidget::SetItemInUse(bool inUse, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->SetInUse(inUse);
}

void VLListWidget::SetItemSelected(bool selected, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->SetSelected(selected);
}

void VLListWidget::SetItemFixed(bool fixed, int row)
{
    if (IsValidRow(row))
        m_Items[std::size_t(row)]->SetFixed(fixed);
}

bool VLListWidget::HasSelectedItem() const
{
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [](const VLListItemWidget* item) { return item != nullptr && item->m_Selected; });
}

void VLListWidget::GetSelectedRows(std::vector<int>& rows) const
{
    // Rows are appended in ascending order and the vector is not cleared, so callers pass an empty
    // one.
    for (std::size_t row = 0; row < m_Items.size(); ++row) {
        if (m_Items[row] != nullptr && m_Items[row]->m_Selected)
            rows.push_back(static_cast<int>(row));
    }
}

void VLListWidget::ClearItemSelection()
{
    for (std::size_t row = 0; row < m_Items.size(); ++row) {
        VLListItemWidget* item = m_Items[row];
        if (item == nullptr)
            continue;
        item->m_Selected = false;
        // 0 and 2 are the unselected states that DerivedState would give. Unlike SetItemSelected,
        // which touches only the row, this loop also reports the change to the entry.
        item->SetStyleState(item->m_Undeletable ? 0 : 2, item->m_InUse);
        SetEntrySelected(GetEntryOfRow(static_cast<int>(row)), false);
    }
}

void VLListWidget::RemoveFirstItem()
{
    if (m_Items.empty())
        return;
    if (VLListItemWidget* item = m_Items.front()) {
        List->removeWidget(item);
        // The row may be the one whose signal runs now: it goes once control is back in the loop,
        // out of sight until then.
        item->hide();
        item->deleteLater();
    }
    // Both vectors lose their front together to stay parallel. The rows left keep their old
    // m_ItemIndex, so removal is meant to go on until the list is empty, as both callers do.
    m_Items.erase(m_Items.begin());
    if (!m_RowEntries.empty())
        m_RowEntries.erase(m_RowEntries.begin());
}

// Copies the selected, in-use and fixed marks from the entry to its row and returns whether the
// entry is fixed, so that callers can tell when no entry is.
bool VLListWidget::ApplyEntryMarks(int entry)
{
    const int row = GetRowOfEntry(entry);
    SetItemSelected(IsEntrySelected(entry), row);
    SetItemInUse(IsEntryInUse(entry), row);
    const bool fixed = IsEntryFixed(entry);
    SetItemFixed(fixed, row);
    if (fixed)
        m_FixedRow = row;
    return fixed;
}

void VLListWidget::AddItem(int entry)
{
    auto* item = new VLListItemWidget(this, m_ElementType);
    item->m_ItemIndex = static_cast<int>(m_Items.size());
    // The row is created without a parent; adding it to the layout makes it a child of the scroll
    // area's contents, which then own it.
    List->addWidget(item);
    // Both vectors are filled before the setters run: these check the row in m_Items, and
    // ApplyEntryMarks finds it through m_RowEntries.
    m_Items.push_back(item);
    m_RowEntries.push_back(entry);
    const int row = item->m_ItemIndex;
    SetItemFixMarkVisible(m_ShowFixMark, row);
    SetItemAssignVisible(m_CanAssign, row);
    SetItemName(GetEntryName(entry), row);
    // An image takes precedence over a pixmap; with neither, the picture stays empty.
    if (const QImage* image = GetEntryImage(entry))
        SetItemImage(image, row);
    else if (const QPixmap* pixmap = GetEntryPixmap(entry))
        SetItemPixmap(pixmap, row);
    SetItemDeletable(IsEntryDeletable(entry), row);
    ApplyEntryMarks(entry);
    FitName(item);
}

void VLListWidget::UpdateItems()
{
    while (!m_Items.empty())
        RemoveFirstItem();
    const int count = GetEntryCount();
    // Asked before the loop because AddItem reads it to show or hide each row's assign button.
    m_CanAssign = CanAssign();
    pushButtonAssign->setEnabled(m_CanAssign);
    bool anyFixed = false;
    for (int entry = 0; entry < count; ++entry) {
        if (!IsEntryVisible(entry))
            continue;
        if (IsEntryFixed(entry))
            anyFixed = true;
        AddItem(entry);
    }
    if (!anyFixed && IsValidRow(0))
        m_Items.front()->SetFixed(true);
    // For the first row this overrides IsEntryDeletable in both directions: protection alone
    // decides.
    if (IsValidRow(0))
        m_Items.front()->SetDeletable(!m_ProtectFirstItem);
    pushButtonCopy->setEnabled(HasSelectedItem());
    // RefreshItems compares rows and entries once more and would start another rebuild if they
    // differed. The entry count and visibility must therefore not change while the rows are being
    // built.
    RefreshItems();
    OnItemsUpdated();
}

// Walks the visible entries and the rows side by side. Rows for 0, 2 and 3 fail once entry 4
// becomes visible, as there is no row 3, and also if entry 2 is hidden, as row 1 then differs. The
// final test catches surplus rows. Only numbers are compared, not names or pictures.
bool VLListWidget::RowsShowVisibleEntries()
{
    int row = 0;
    const int count = GetEntryCount();
    for (int entry = 0; entry < count; ++entry) {
        if (!IsEntryVisible(entry))
            continue;
        if (row >= GetRowCount() || GetEntryOfRow(row) != entry)
            return false;
        ++row;
    }
    return row == GetRowCount();
}

void VLListWidget::RefreshItems()
{
    // Rows that still match are updated in place. Their pictures are not read again on this path,
    // so a changed picture needs UpdateItems.
    if (!RowsShowVisibleEntries()) {
        UpdateItems();
        return;
    }
    m_CanAssign = CanAssign();
    pushButtonAssign->setEnabled(m_CanAssign);
    bool anyFixed = false;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int entry = GetEntryOfRow(row);
        SetItemFixMarkVisible(m_ShowFixMark, row);
        SetItemAssignVisible(m_CanAssign, row);
        SetItemName(GetEntryName(entry), row);
        SetItemDeletable(IsEntryDeletable(entry), row);
        if (ApplyEntryMarks(entry))
            anyFixed = true;
    }
    // With no fixed entry the mark goes to entry 0, looked up by entry and not by row; if entry 0
    // has no row, nothing is marked.
    if (!anyFixed)
        SetItemFixed(true, GetRowOfEntry(0));
    if (IsValidRow(0))
        m_Items.front()->SetDeletable(!m_ProtectFirstItem);
    pushButtonCopy->setEnabled(HasSelectedItem());
}

// ---- Header buttons ---------------------------------------------------------------------------

void VLListWidget::OnAdd()
{
    AddNewElement();
    UpdateItems();
    // A following shift click extends from the last row. With no rows this is -1, which the range
    // code raises to 0.
    m_AnchorRow = GetRowCount() - 1;
}

void VLListWidget::OnCopy()
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    // The selection is turned into entry numbers first, since the row numbers may mean other
    // entries after the rebuild.
    std::vector<int> entries;
    for (const int row : rows)
        entries.push_back(GetEntryOfRow(row));
    CopyEntries(entries);
    UpdateItems();
    m_AnchorRow = GetRowCount() - 1;
}

void VLListWidget::OnAssign()
{
    AssignToNewElement();
}

// ---- Row actions ------------------------------------------------------------------------------

void VLListWidget::OnItemFix(int itemIndex)
{
    SetItemFixed(false, m_FixedRow);
    SetItemFixed(true, itemIndex);
    // Lets the moved mark be painted before FixEntry runs. User input stays queued, so no second
    // click can come in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FixEntry(GetEntryOfRow(itemIndex));
    UpdateItems();
}

void VLListWidget::OnItemDelete(int itemIndex)
{
    if (m_ProtectFirstItem && itemIndex == 0)
        return;
    DeleteEntry(GetEntryOfRow(itemIndex));
    UpdateItems();
}

void VLListWidget::OnDeleteAllSelectedItem(int /*itemIndex*/)
{
    std::vector<int> rows;
    GetSelectedRows(rows);
    // The entry numbers are gathered before anything is deleted and handed over in one call. With
    // rows 0, 2 and 3 selected and the first row protected, only the entries of rows 2 and 3 go;
    // if just the protected row is selected, the set is empty.
    std::vector<int> entries;
    for (const int row : rows) {
        if (m_ProtectFirstItem && row == 0)
            continue;
        entries.push_back(GetEntryOfRow(row));
    }
    DeleteEntries(entries);
    UpdateItems();
}

void VLListWidget::OnItemReset(int itemIndex)
{
    ResetEntry(GetEntryOfRow(itemIndex));
}

void VLListWidget::OnDropOnItemEvent(int itemIndex, QDropEvent* event)
{
    const QStringList paths = CollectDroppedFiles(event != nullptr ? event->mimeData() : nullptr);
    if (paths.isEmpty())
        return;
    // A row takes one file, so further paths are ignored. Without any path the rows are left as
    // they are.
    DropFileOnRow(paths.first(), itemIndex);
    UpdateItems();
}

void VLListWidget::OnSelectOnItem(int itemIndex, int eventModifier)
{
    // The modifiers must match exactly: control and shift held together count as neither, and the
    // click acts as a plain one.
    const bool shift = eventModifier == static_cast<int>(Qt::ShiftModifier);
    const bool control = eventModifier == static_cast<int>(Qt::ControlModifier);
    std::vector<int> selectedRows;
    GetSelectedRows(selectedRows);
    std::vector<int> before;
    for (const int row : selectedRows)
        before.push_back(GetEntryOfRow(row));

    // The range runs from the anchor to the clicked row, both included, in either direction:
    // anchor 4 and a click on row 1 give rows 1 to 4. The anchor stays put, so the next shift
    // click measures from the same row. The rows are not marked here; ChangeSelection gets both
    // sets.
    if (shift && !selectedRows.empty()) {
        std::vector<int> after;
        const int first = std::min(m_AnchorRow, itemIndex);
        const int last = std::max(m_AnchorRow, itemIndex);
        for (int row = std::max(first, 0); row <= last && row < GetRowCount(); ++row)
            after.push_back(GetEntryOfRow(row));
        ChangeSelection(before, after, true);
        return;
    }

    if (!shift)
        m_AnchorRow = itemIndex;
    std::vector<int> after;
    // Control adds to the selection: entries 2 and 5 plus a click on entry 7 give 2, 5, 7. A
    // control click on a row already selected appends its entry a second time.
    if (control && !selectedRows.empty())
        after = before;
    after.push_back(GetEntryOfRow(itemIndex));
    // The old selection was read into before above, because this call wipes it from the rows and
    // reports it to the entries. SetItemSelected then marks the rows only.
    ClearItemSelection();
    for (const int entry : after)
        SetItemSelected(true, GetRowOfEntry(entry));
    // Paints the new selection before ChangeSelection runs, with user input held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_LastSelection = after;
    ChangeSelection(before, after, true);
    pushButtonCopy->setEnabled(HasSelectedItem());
}

void VLListWidget::OnStartDrag(int itemIndex)
{
    if (!DragDropEnabled)
        return;
    auto* data = new QMimeData;
    // The element type's number serves as the data format and the entry number as its content,
    // both as decimal text: type 3 and entry 2 give format "3" with "2". A target has to ask for
    // the format of its own type.
    data->setData(QString::number(m_ElementType), QByteArray::number(GetEntryOfRow(itemIndex)));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The call returns when the drag has ended. Qt deletes the drag object itself, and with it the
    // data it was given.
    drag->exec(Qt::MoveAction);
}

void VLListWidget::OnAssignItem(int itemIndex)
{
    AssignEntry(GetEntryOfRow(itemIndex));
}

// ---- Drops on the list ------------------------------------------------------------------------

QStringList VLListWidget::CollectDroppedFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr)
        return paths;
    if (data->hasUrls()) {
        // A URL that is not a local file yields an empty string, which still takes its place in
        // the result. HTML is looked at only when there are no URLs.
        for (const QUrl& url : data->urls())
            paths << url.toLocalFile();
    } else if (data->hasHtml()) {
        QUrl url;
        url.setPath(data->html());
        paths << url.path();
    }
    return paths;
}

void VLListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragDropEnabled)
        event->acceptProposedAction();
}

void VLListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragDropEnabled)
        event->acceptProposedAction();
}

void VLListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DragDropEnabled)
        event->accept();
}

void VLListWidget::dropEvent(QDropEvent* event)
{
    if (!DragDropEnabled)
        return;
    // A row dragged from this list carries neither URLs nor HTML, so dropping it on the free area
    // passes an empty list. Drops on a row go to that row and do not arrive here.
    DropFiles(CollectDroppedFiles(event->mimeData()));
    UpdateItems();
    event->acceptProposedAction();
}
