/*
 * Shows one entry of the colour dialog's lists and turns input on it into selecting, dragging and
 * renaming. The chip keeps no copy of the colour: GetSwatchColor finds the record by index and
 * source when one is needed, and a new name is written straight into that record. A press selects
 * and arms a drag, a move past the drag distance starts it, and the chip it is dropped on hands
 * both positions to the custom palette. Renaming starts in the event filter installed on the child
 * widgets, either in place or through a dialog.
 */
#include "ui/widgets/VLColorSwatchChip.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/PlainTextTip.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLColorPalettePieces.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/Assert.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using Velira::g_colorAndStyleSheet;

VLColorSwatchChip::VLColorSwatchChip(VLColorPalette* palette, int index, float scale, int nameMaxWidth, int source,
                                     const int* showNames)
    : QWidget(palette, Qt::Tool | Qt::FramelessWindowHint), index(index), source(source), palette(palette)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VLColorSwatchChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout() == nullptr) {
        auto* row = new QHBoxLayout(this);
        row->setObjectName(QStringLiteral("horizontalLayout"));
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
    }
    guideLine = new QWidget(this);
    guideLine->setObjectName(QStringLiteral("GuideLineWidget"));
    guideLine->setFixedWidth(3);
    guideLine->setStyleSheet(QStringLiteral("QWidget#GuideLineWidget {background: %1}")
                                 .arg(g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR));
    guideLine->hide();
    colorLabel = new QLabel(this);
    colorLabel->setObjectName(QStringLiteral("ColorLabel"));
    colorLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colorLabel->setAutoFillBackground(true);
    colorLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    colorLabel->installEventFilter(this);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("colorNameLabel"));
    // Colour names come from palette files: a name that looks like markup is shown as typed.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setContentsMargins(4, 0, 4, 0);
    nameLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    nameLabel->installEventFilter(this);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("colorNameLineEdit"));
    // A popup menu would take the focus, and losing the focus ends the rename in eventFilter.
    nameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    nameEdit->setContentsMargins(4, 0, 4, 0);
    nameEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    nameEdit->installEventFilter(this);
    nameEdit->hide();
    // textEdited fires for typing only, not for setText, so filling the edit from code does not
    // mark the name as changed.
    connect(nameEdit, &QLineEdit::textEdited, this, &VLColorSwatchChip::OntextChanged);
    connect(nameEdit, &QLineEdit::returnPressed, this, &VLColorSwatchChip::OnreturnPressed);
    layout()->addWidget(guideLine);
    layout()->addWidget(colorLabel);
    layout()->addWidget(nameLabel);
    layout()->addWidget(nameEdit);

    setAcceptDrops(source == 0);
    // The value is copied here, so a later change of the caller's variable does not reach this
    // chip; a null pointer counts as 1, names shown.
    this->showNames = showNames != nullptr ? *showNames : 1;
    nameLabel->setVisible(this->showNames != 0);
    const QString name = GetSwatchColor() != nullptr ? GetSwatchColor()->name : QString();
    nameLabel->setText(name);
    if (source == 0)
        nameEdit->setText(name);
    UpdateColorPixmap();
    SetScale(scale);
    // Has to follow SetScale, which sets the maximum width of both name widgets to scale * 60 and
    // would overwrite this limit.
    nameLabel->setMaximumWidth(nameMaxWidth);
    if (source == 0)
        nameEdit->setMaximumWidth(nameMaxWidth);
    setToolTip(PlainTextTip(name));
}

VLColorSwatchChip::~VLColorSwatchChip() = default;

// Looks the record up anew on each call, so a library chip with index 3 gives entry 3 of whichever
// tab is current at that moment. Returns null when there is no library frame, no current tab or no
// such entry; callers check for it. The record belongs to the list, not to the chip.
ColorSwatchRecord* VLColorSwatchChip::GetSwatchColor() const
{
    const ColorSwatchList* list = &palette->customColors;
    if (source == 1) {
        const int tab = palette->libraryFrame != nullptr ? palette->libraryFrame->CurrentIndex() : -1;
        list = tab >= 0 && tab < palette->swatchPalettes.size() ? &palette->swatchPalettes[tab] : nullptr;
    }
    if (!Velira::vlAssert(list != nullptr && index >= 0 && index < list->size(), __FILE__, __LINE__))
        return nullptr;
    return list->at(index);
}

void VLColorSwatchChip::UpdateColorPixmap()
{
    // Truncates to whole pixels: scale 0.5 gives 11, 1.0 gives 22 and 1.5 gives 33. The pixmap is
    // kept at least one pixel wide, and a chip without a record is painted black.
    const int side = static_cast<int>(scale * 22);
    QPixmap square(qMax(1, side), qMax(1, side));
    const ColorSwatchRecord* record = GetSwatchColor();
    square.fill(record != nullptr ? record->colour : QColor(Qt::black));
    colorLabel->setPixmap(square);
}

// Sizes the square, the names and the guide line from one factor, then redraws the pixmap to match
// the new square. At scale 1.5 the square is 33 by 33, the names are 90 wide and 33 high, and the
// guide line is 32 high.
void VLColorSwatchChip::SetScale(float newScale)
{
    scale = newScale;
    const int side = static_cast<int>(scale * 22);
    colorLabel->setFixedSize(side, side);
    for (QWidget* name : {static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(nameEdit)}) {
        name->setMinimumWidth(static_cast<int>(scale * 60));
        name->setMaximumWidth(static_cast<int>(scale * 60));
        name->setFixedHeight(side);
    }
    guideLine->setFixedHeight(static_cast<int>(scale * 22 - 1));
    UpdateColorPixmap();
}

// Reads the zoom live from the palette widget and falls back to the chip's own scale while that
// widget does not exist.
float VLColorSwatchChip::OwnerScale() const
{
    if (source == 0)
        return palette->customPalette != nullptr ? palette->customPalette->zoom : scale;
    return palette->libraryFrame != nullptr ? palette->libraryFrame->zoom : scale;
}

void VLColorSwatchChip::RestoreSquare()
{
    colorLabel->setFixedWidth(static_cast<int>(OwnerScale() * 22));
    guideLine->hide();
}

void VLColorSwatchChip::mousePressEvent(QMouseEvent* event)
{
    // Clearing the old selection comes first; after the flag is set below it would deselect this
    // chip too. The flag in turn is set before the restyle, which shows it.
    palette->DeselectAllChips();
    ColorSwatchRecord* record = GetSwatchColor();
    if (record == nullptr)
        return;
    record->selected = true;
    if (source == 0) {
        palette->customPalette->UpdateChipStyle(index);
    } else if (palette->libraryFrame != nullptr) {
        if (VLColorSwatchPalette* tab = palette->libraryFrame->GetCurrentPalette())
            tab->RefreshChip(index);
    }
    palette->SetCurrentColor(record->colour, record->name);
    pressed = true;
    pressPosition = event->position().toPoint();
}

void VLColorSwatchChip::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is horizontal plus vertical travel and must exceed the limit: with a limit of
    // 10, a move of 6 and 4 is still a click.
    if (!pressed ||
        (pressPosition - event->position().toPoint()).manhattanLength() <= QApplication::startDragDistance()) {
        event->accept();
        return;
    }
    if (!DragDropEnabled)
        return;
    palette->chipDragging = true;
    const ColorSwatchRecord* record = GetSwatchColor();
    auto* data = new QMimeData();
    data->setColorData(record != nullptr ? record->colour : QColor());
    data->setText(record != nullptr ? record->name : QString());
    QPixmap image = grab();
    {
        QPainter painter(&image);
        const QRect square = colorLabel->geometry();
        // The outline of drawRect reaches one pixel past the given size, so the size is reduced by
        // one to keep it on the square.
        painter.drawRect(QRect(square.topLeft(), QSize(square.width() - 1, square.height() - 1)));
        // Keeps the picture's colours but scales its opacity by 150/255, about 59 percent. The
        // painter's block ends before the pixmap is handed to the drag.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 150));
    }
    // The drag takes ownership of the mime data. Its source is this chip, which is how dropEvent
    // learns the index and kind of what was dropped.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
    drag->exec(Qt::MoveAction);
    event->accept();
}

void VLColorSwatchChip::mouseReleaseEvent(QMouseEvent* event)
{
    pressed = false;
    palette->chipDragging = false;
    event->accept();
}

void VLColorSwatchChip::dragEnterEvent(QDragEnterEvent* event)
{
    if (source != 0)
        return;
    // The square gives up the 3 pixels the guide line takes, so the chip keeps its width: at zoom
    // 1.0, 19 + 3 = 22. RestoreSquare undoes both steps.
    colorLabel->setFixedWidth(static_cast<int>(OwnerScale() * 22 - 3));
    guideLine->show();
    event->setDropAction(Qt::MoveAction);
    event->acceptProposedAction();
}

void VLColorSwatchChip::dragLeaveEvent(QDragLeaveEvent* event)
{
    RestoreSquare();
    adjustSize();
    event->accept();
}

void VLColorSwatchChip::dropEvent(QDropEvent* event)
{
    if (event->isAccepted())
        return;
    palette->chipDragging = false;
    // Null for a drag from another application or from a widget that is not a chip; such a drop,
    // like one of the chip onto itself, changes no list.
    auto* chip = qobject_cast<VLColorSwatchChip*>(event->source());
    if (chip != nullptr && chip != this && event->proposedAction() == Qt::MoveAction) {
        palette->customPalette->MoveOrInsertChip(index, chip->index, chip->source);
        event->acceptProposedAction();
    }
    RestoreSquare();
}

// Cancelling leaves the record untouched. On acceptance the label, the hidden edit and the tooltip
// are updated together with the record, so a later in-place rename starts from the new name.
void VLColorSwatchChip::AskName()
{
    if (palette->spoidButton != nullptr)
        palette->spoidButton->setChecked(false);
    ColorSwatchRecord* record = GetSwatchColor();
    if (record == nullptr)
        return;
    QPixmap picture(43, 36);
    picture.fill(record->colour);
    {
        QPainter painter(&picture);
        painter.drawRect(0, 0, 42, 35);
    }
    // The colour dialog is modal, so the question sits over it.
    DialogInsertString dialog(palette, tr("Color Swatch Name"), tr("Name"), record->name, false, QString(), true,
                              picture);
    dialog.setMinimumWidth(300);
    dialog.lineEdit->setFixedWidth(150);
    dialog.horizontalLayout->setContentsMargins(20, 20, 20, 20);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.lineEdit->text();
    record->name = name;
    nameLabel->setText(name);
    nameEdit->setText(name);
    setToolTip(PlainTextTip(name));
}

void VLColorSwatchChip::OntextChanged(const QString& /*text*/)
{
    nameEdited = true;
}

// Ends the in-place rename for both Enter and loss of focus. Hiding the focused edit can itself
// send FocusOut and so re-enter this method; nameEdited is cleared before saving, so the name is
// stored once. An unedited name only switches back to the label.
void VLColorSwatchChip::OnreturnPressed()
{
    nameEdit->hide();
    nameLabel->show();
    if (!nameEdited)
        return;
    nameEdited = false;
    const QString name = nameEdit->text();
    if (ColorSwatchRecord* record = GetSwatchColor())
        record->name = name;
    nameLabel->setText(name);
    setToolTip(PlainTextTip(name));
}

bool VLColorSwatchChip::eventFilter(QObject* watched, QEvent* event)
{
    // Library chips leave here, so none of the rename paths below apply to them. The pointer
    // entering or leaving the square or the name also disarms a press that is still pending.
    if (source == 1) {
        if ((watched == colorLabel || watched == nameLabel) &&
            (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
            pressed = false;
            palette->chipDragging = false;
            event->accept();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == nameLabel && event->type() == QEvent::MouseButtonDblClick) {
        nameLabel->hide();
        nameEdit->show();
        nameEdit->setFocus();
        nameEdit->selectAll();
        event->accept();
        return true;
    }
    if (watched == colorLabel && event->type() == QEvent::MouseButtonDblClick) {
        AskName();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == nameEdit && event->type() == QEvent::FocusOut) {
        OnreturnPressed();
        return true;
    }
    if (watched == nameEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Cleared before the edit is hidden, because the FocusOut that hiding may cause would
        // otherwise save the text being discarded. The edit then takes back the label's name,
        // ready for the next rename.
        nameEdited = false;
        nameEdit->hide();
        nameEdit->setText(nameLabel->text());
        nameLabel->show();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
