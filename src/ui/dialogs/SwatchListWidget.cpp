/*
 * Lays out a panel of swatch rows under its Add, Copy and Assign buttons and keeps the rows in
 * step with the elements they show. RebuildRows replaces the rows, taking new ones from MakeRow,
 * while the Show methods update colours, marks, pictures and names on the rows already there. The
 * vector of rows has the same order as the layout, so a row's index is also its position on
 * screen. A row may outlive its element, so GetElement can give null and the methods here allow
 * for it.
 */
#include "ui/dialogs/SwatchListWidget.h"

#include "engine/core/Element.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/SwatchItemWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Velira;

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, int width, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 23);
    button->setProperty("drawnWidth", width);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

} // namespace

void SwatchListWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A drawn width of 49 with a size hint of 62 gives 62, and a hint of 40 gives 49. Starting
    // from the width stored by MakeButton and not from the present one lets a widened button
    // become narrower again at a later show.
    for (QPushButton* button : {pushButtonAdd, pushButtonCopy, pushButtonAssign})
        if (button != nullptr)
            button->setFixedWidth(std::max(button->property("drawnWidth").toInt(), button->sizeHint().width()));
}

SwatchListWidget::SwatchListWidget(QWidget* parent, DialogHost* host, const SwatchListLook& look)
    : QWidget(parent), mainWindow(host), bounds(parent)
{
    InitDialogResources();
    setObjectName(look.objectName);
    resize(look.size);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QLatin1String(look.frameName));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    gridLayout->addWidget(frame, 0, 0);
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 1, 1, 6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonAdd =
        MakeButton(frame, "addButton", 49, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png");
    pushButtonCopy =
        MakeButton(frame, "copyButton", 55, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_none.png");
    // The icon comes back as a copy, so the picture added for the disabled state takes effect only
    // once the icon is set again.
    QIcon copyIcon = pushButtonCopy->icon();
    copyIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_deact.png"), QSize(),
                     QIcon::Disabled);
    pushButtonCopy->setIcon(copyIcon);
    pushButtonAssign = MakeButton(frame, "assignButton", 70,
                                  ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_assignplus_none.png");
    buttons->addWidget(pushButtonAdd);
    buttons->addWidget(pushButtonCopy);
    buttons->addWidget(pushButtonAssign);
    verticalLayout->addLayout(buttons);

    auto* lineLayout = new QHBoxLayout();
    lineLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(0, 0, 8, 0);
    line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    lineLayout->addWidget(line);
    verticalLayout->addLayout(lineLayout);

    scrollArea = new QScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The contents start a scroll bar narrower and the buttons' row lower than the panel.
    scrollAreaWidgetContents->setGeometry(0, 0, look.size.width() - 3, look.size.height() - 38);
    auto* contentsLayout = new QVBoxLayout(scrollAreaWidgetContents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 8, 0);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(0);
    rowsLayout = new QVBoxLayout();
    rowsLayout->setObjectName(QLatin1String(look.rowsLayoutName));
    rowsLayout->setSpacing(0);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    // The stretching spacer stays outside rowsLayout. RebuildRows appends to the end of
    // rowsLayout, and a new row still lands above the spacer, with the rows packed to the top.
    inner->addLayout(rowsLayout);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentsLayout->addLayout(inner);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    setAcceptDrops(true);
    FitWidths();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    scrollArea->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("QFrame {border: none; background-image: url(%1); background-repeat: repeat-x;}")
                            .arg(theme.VL_LINE_BASE_IMG_PATH));
}

// ---- Rows ------------------------------------------------------------------------------------------

void SwatchListWidget::RebuildRows(const std::vector<Element*>& shown)
{
    // Old rows vanish from view at once but are deleted later by the event loop. A rebuild can
    // start while a handler of one of these rows is running, and direct deletion would pull the
    // object out from under it.
    for (SwatchItemWidget* row : rows) {
        rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    // Emptied before the first MakeRow call, because a new row takes the row count as its index.
    // Null and hidden elements get no row and use up no index: of A, a hidden B and C, A becomes
    // row 0 and C row 1.
    rows.clear();
    for (const Element* element : shown) {
        if (element == nullptr || !element->IsVisible())
            continue;
        SwatchItemWidget* row = MakeRow(element->id);
        rowsLayout->addWidget(row);
        rows.push_back(row);
    }
}

void SwatchListWidget::ShowRowStates(bool assignable)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SwatchItemWidget* row = rows[k];
        const Element* element = row->GetElement();
        if (element == nullptr)
            continue;
        // The frame's sheet reaches the child widgets by object name, and the names of frame and
        // label depend on the row's look, so they are filled in first. That uses up %1 and %2; the
        // two colours and the font then go into %3 to %5.
        const QString sheet = QStringLiteral("QFrame#%1, QLabel#%2, QPushButton, QWidget#widget, QWidget#widget_2, "
                                             "QWidget#widget_3, QLabel#checkLabel {background: %3; color: %4; font: "
                                             "%5; border: none;}")
                                  .arg(row->frame->objectName(), row->name->objectName());
        // Selection is tested first, so a selected element that also passes both usage tests gets
        // the highlight colours.
        row->frame->setStyleSheet(element->IsSelected()
                                      ? sheet.arg(theme.VL_HIGHLIGHT_LIST_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR,
                                                  theme.VL_FONT_BASE_STRENGTH_SIZE)
                                  : element->IsUsed2() && element->IsUsed()
                                      ? sheet.arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_HIGHLIGHT_GROUP_COLOR,
                                                  theme.VL_FONT_BASE_STRENGTH_SIZE)
                                      : sheet.arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR,
                                                  theme.VL_FONT_BASE_NORMAL_SIZE));
        row->pushButtonAssign->setVisible(assignable);
        // The first row never offers deletion: its button starts hidden and is left so.
        if (element->IsUsed2())
            row->pushButtonDelete->setVisible(false);
        else if (k > 0)
            row->pushButtonDelete->setVisible(true);
        row->name->setText(element->GetName());
        row->FitNameWidth();
    }
}

void SwatchListWidget::ShowCurrentMark(const Element* current)
{
    QPixmap empty(17, 14);
    empty.fill(Qt::transparent);
    const QPixmap mark(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_icon_use_stlyfix.png"));
    for (SwatchItemWidget* row : rows) {
        const Element* element = row->GetElement();
        // The null test matters when current is null: a row whose element has gone would otherwise
        // match it and get the mark. Called with null, this clears the mark from the rows.
        row->checkLabel->setPixmap(element != nullptr && element == current ? mark : empty);
    }
}

void SwatchListWidget::ShowThumbnails()
{
    for (SwatchItemWidget* row : rows)
        row->ShowThumbnail();
}

void SwatchListWidget::ShowThumbnail(const Element* element)
{
    if (element == nullptr)
        return;
    for (SwatchItemWidget* row : rows)
        if (row->GetElement() == element)
            row->ShowThumbnail();
}

void SwatchListWidget::ShowNames()
{
    for (SwatchItemWidget* row : rows)
        if (const Element* element = row->GetElement())
            row->name->setText(element->GetName());
}

void SwatchListWidget::ShowName(const Element* element)
{
    // Without this test a null argument would match a row whose element has gone, and GetName
    // would be called on null.
    if (element == nullptr)
        return;
    for (SwatchItemWidget* row : rows) {
        if (row->GetElement() != element)
            continue;
        row->name->setText(element->GetName());
        row->FitNameWidth();
    }
}

Element* SwatchListWidget::ElementAt(int index) const
{
    // Null has two meanings here: no row at this index, or a row whose element has gone.
    return index >= 0 && index < GetRowCount() ? rows[std::size_t(index)]->GetElement() : nullptr;
}

// The comparison is exact, and when names repeat the topmost row wins.
int SwatchListWidget::IndexOfName(const QString& name) const
{
    for (const SwatchItemWidget* row : rows)
        if (const Element* element = row->GetElement(); element != nullptr && element->GetName() == name)
            return row->GetIndex();
    return -1;
}

// Refreshes the rows only when one of them shows the element, and hands it back as the single
// entry. An element without a row, or null, gives an empty result and no refresh.
std::vector<Element*> SwatchListWidget::SelectElement(const Element* element)
{
    for (SwatchItemWidget* row : rows) {
        if (Element* shown = row->GetElement(); shown != nullptr && shown == element) {
            RefreshRows();
            return {shown};
        }
    }
    return {};
}

// ---- Sizes -----------------------------------------------------------------------------------------

void SwatchListWidget::FitWidths()
{
    // A parent 320 wide with margins of 4 and 4 allows the list 312. This limit has to be set
    // first: a list wider than its new maximum shrinks at once, and the limit of the contents
    // below is taken from the list's width.
    if (bounds != nullptr) {
        const QMargins margins = bounds->contentsMargins();
        setMaximumWidth(std::max(0, bounds->width() - margins.left() - margins.right()));
    }
    const QMargins inner = scrollAreaWidgetContents->contentsMargins();
    scrollAreaWidgetContents->setMaximumWidth(std::max(0, width() - inner.left() - inner.right()));
}

void SwatchListWidget::FitNameWidths()
{
    for (SwatchItemWidget* row : rows)
        row->FitNameWidth();
}

void SwatchListWidget::resizeEvent(QResizeEvent* event)
{
    FitWidths();
    FitNameWidths();
    QWidget::resizeEvent(event);
}

// ---- Drops -----------------------------------------------------------------------------------------

QStringList SwatchListWidget::DroppedPaths(const QMimeData& data)
{
    QStringList paths;
    // URLs win over HTML when the data has both. A URL that is not a local file gives an empty
    // string, which stays in the result, so callers must expect empty entries.
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls())
            paths.push_back(url.toLocalFile());
    } else if (data.hasHtml()) {
        // A drop from a web page: the text names the file.
        paths.push_back(QUrl(data.html()).path());
    }
    return paths;
}

void SwatchListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Whatever it carries: the drop decides what it takes.
    if (DragsWelcome())
        event->acceptProposedAction();
}

void SwatchListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test as on entry, asked afresh at each move, as the rows do through DragsAllowed.
    if (DragsWelcome())
        event->acceptProposedAction();
}

void SwatchListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DragsWelcome())
        event->accept();
}
