/*
 * Builds one column of the colorway editor, with a snapshot, a name field and the stacked material
 * pictures, and handles clicks, renaming and drag and drop on it. The constructor lays out the
 * form and fills it through Build, which replaces the pictures when run again, while Refresh only
 * updates those that exist. UpdateStyle composes the column's style sheet and keeps its base part,
 * to which ShowIndicator adds the drop marks. A press and release makes the colorway current; a
 * press and a long enough move starts a drag that carries the colorway index as text, which the
 * column dropped on reads back.
 */
#include "ui/properties/ColorwayListItemWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/library/UnReChangeCoordination.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "ui/properties/ColorwayItemWidget.h"
#include "ui/properties/ColorwayLayoutWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PlainTextTip.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

// The selectors rely on the object names given in BuildForm, and QFrame matches the two labels
// because QLabel derives from it.
const QString kNoIndicator =
    QStringLiteral("QFrame#leftLabel {background-color: none;}QFrame#rightLabel {background-color: none;}");
// Serves both as a part of the column's sheet and, once a rename has ended, as the field's own
// sheet.
const QString kNameIdle =
    QStringLiteral("QLineEdit#nameLineEdit {background-color: transparent; border-color: transparent;}");

// The image fitted into the w-by-h box, aspect ratio kept.
QImage FitSnapshot(const QImage& image, int w, int h)
{
    // The longer side is fitted first and the other one checked after: 400 by 200 into a 200 by 80
    // box gives 200 by 100, which is too high, so the original is scaled again to 160 by 80.
    // Starting from the original avoids smoothing twice. Images smaller than the box are enlarged.
    QImage fitted;
    if (image.width() > image.height()) {
        fitted = image.scaledToWidth(w, Qt::SmoothTransformation);
        if (fitted.height() > h)
            fitted = image.scaledToHeight(h, Qt::SmoothTransformation);
    } else {
        // A square image comes here too: 300 by 300 in a 200 by 300 box is first 300 wide, then
        // refitted to 200 by 200.
        fitted = image.scaledToHeight(h, Qt::SmoothTransformation);
        if (fitted.width() > w)
            fitted = image.scaledToWidth(w, Qt::SmoothTransformation);
    }
    return fitted;
}

} // namespace

ColorwayListItemWidget::ColorwayListItemWidget(DialogColorwayList* owner, const Coordination& colorway, int width,
                                               int height)
    : QWidget(owner), editor(owner)
{
    BuildForm();
    setAcceptDrops(true);
    // The index is the number of columns the owner counts at this moment, so this column must not
    // be counted yet; the first one gets 0. It has to be set before Build, which hands it to each
    // item.
    colorwayIndex = owner != nullptr ? owner->GetColumnCount() : 0;
    nameLineEdit->setFocusPolicy(Qt::NoFocus);
    // Read-only doubles as the "not renaming" state: the event filter, Refresh, ShowIndicator and
    // OnEditingFinished all test it.
    nameLineEdit->setReadOnly(true);
    nameLineEdit->installEventFilter(this);
    Build(colorway, width, height);
    connect(nameLineEdit, &QLineEdit::editingFinished, this, &ColorwayListItemWidget::OnEditingFinished);
}

void ColorwayListItemWidget::BuildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    leftLabel = new QLabel(this);
    leftLabel->setObjectName(QStringLiteral("leftLabel"));
    // One pixel wide strips on either side of the frame; ShowIndicator colours them to mark the
    // side of a drop.
    leftLabel->setFixedWidth(1);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    snapShotWidget = new QWidget(frame);
    snapShotWidget->setObjectName(QStringLiteral("snapShotWidget"));
    snapShotWidget->resize(200, 300);
    snapShotGridLayout = new QGridLayout(snapShotWidget);
    snapShotGridLayout->setObjectName(QStringLiteral("snapShotGridLayout"));
    snapShotGridLayout->setSpacing(0);
    nameLineEdit = new QLineEdit(frame);
    nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    nameLineEdit->setFixedHeight(30);
    nameLineEdit->setAlignment(Qt::AlignCenter);
    nameLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    gLayout = new QGridLayout();
    gLayout->setObjectName(QStringLiteral("gLayout"));
    gLayout->setSpacing(0);
    // Only the top margin is cleared; the other three keep what the layout already reports.
    gLayout->setContentsMargins(gLayout->contentsMargins().left(), 0, gLayout->contentsMargins().right(),
                                gLayout->contentsMargins().bottom());
    column->addWidget(snapShotWidget);
    column->addWidget(nameLineEdit);
    column->addLayout(gLayout);
    rightLabel = new QLabel(this);
    rightLabel->setObjectName(QStringLiteral("rightLabel"));
    rightLabel->setFixedWidth(1);
    row->addWidget(leftLabel);
    row->addWidget(frame);
    row->addWidget(rightLabel);
    outer->addLayout(row, 0, 0);
    // The expanding spacer below the row takes the spare height, so the column's content stays at
    // the top.
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
}

void ColorwayListItemWidget::Build(const Coordination& colorway, int w, int h)
{
    // deleteLater puts destruction off to the event loop, so an item whose handler is still
    // running outlives this call. The list is cleared at once, so Refresh no longer reaches the
    // old items.
    for (ColorwayItemWidget* item : items)
        item->deleteLater();
    items.clear();
    // The containers of an earlier build go with their items.
    while (QLayoutItem* entry = gLayout->takeAt(0)) {
        if (QWidget* old = entry->widget())
            old->deleteLater();
        // takeAt hands over the layout entry, and deleting the entry does not delete its widget,
        // so the two are released separately.
        delete entry;
    }
    nameLineEdit->setText(colorway.GetName());
    snapShotWidget->setFixedSize(w, h);
    SetSnapshot(colorway, w, h);

    QWidget* mainWindow = editor != nullptr ? editor->GetMainWindow() : nullptr;
    // One container per kind, in row order: fabrics, graphics, button styles, buttonhole styles,
    // stitch lines. Each is created even if nothing is put into it.
    ColorwayLayoutWidget* kinds[5];
    for (int k = 0; k < 5; ++k) {
        kinds[k] = new ColorwayLayoutWidget(this, nullptr, w);
        gLayout->addWidget(kinds[k], k, 0);
    }
    const auto add = [&](ColorwayLayoutWidget* container, Element* element, int row, const QString& tip) {
        auto* item = new ColorwayItemWidget(this, mainWindow, element->id, w, colorwayIndex, -1);
        item->setToolTip(PlainTextTip(tip));
        container->gLayout->addWidget(item, row, 0, Qt::AlignCenter);
        items.push_back(item);
    };
    const FabricLibrary& fabrics = Library::GetShownFabrics();
    // The row is the position in the whole list, not among the shown ones: if only fabrics 0 and 2
    // are in use, they take rows 0 and 2 and row 1 stays empty.
    for (std::size_t i = 0; i < fabrics.size(); ++i)
        if (Fabric* fabric = fabrics[i]; fabric != nullptr && fabric->IsUsed2())
            add(kinds[0], fabric, int(i), fabric->GetName());
    std::vector<FabricShape2D*> graphics;
    Library::CollectPrintTextures(graphics);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        // Graphics are added without a test for use here; the name comes from the PrintTexture
        // where the shape is one.
        auto* print = dynamic_cast<PrintTexture*>(graphics[i]);
        add(kinds[1], graphics[i], int(i), print != nullptr ? print->GetElementName() : graphics[i]->GetName());
    }
    int position = 0;
    for (Element* style : Library::ShownButtonStyles()) {
        if (style != nullptr && style->IsUsed2())
            add(kinds[2], style, position, style->GetName());
        // Counts skipped styles as well, so a style's row does not depend on which others are in
        // use.
        ++position;
    }
    position = 0;
    for (Element* style : Library::ShownButtonHoleStyles()) {
        if (style != nullptr && style->IsUsed2())
            add(kinds[3], style, position, style->GetName());
        ++position;
    }
    if (const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList()) {
        position = 0;
        for (TopStitchStyleProperty* style : *styles) {
            // Advances before the skip below, because the index also picks the style's slots in
            // m_StitchMaterials.
            const int index = position++;
            if (style == nullptr || style->stitchDefinition == nullptr || !style->IsUsed2())
                continue;
            // The lines of one style share a box of their own, so they stack inside the single row
            // that belongs to the style.
            auto* box = new QVBoxLayout();
            box->setSpacing(0);
            kinds[4]->gLayout->addLayout(box, index, 0, Qt::AlignCenter);
            for (int m = 0; m < 5; ++m) {
                StitchProperty* line = style->stitchDefinition->GetStitchProperty(m);
                if (m > 0 && (line == nullptr || !line->m_InUse))
                    continue;
                if (colorway.m_StitchMaterials.size() <= std::size_t(index) * 5 + std::size_t(m))
                    continue;
                // Done before the item is made, because the item's constructor already fetches its
                // picture.
                if (line != nullptr)
                    line->UpdatePreviewImages();
                auto* item = new ColorwayItemWidget(this, mainWindow, style->id, w, colorwayIndex, m);
                item->setToolTip(PlainTextTip(style->GetName()));
                box->addWidget(item);
                items.push_back(item);
            }
        }
    }
    adjustSize();
    UpdateStyle();
}

void ColorwayListItemWidget::SetSnapshot(const Coordination& colorway, int w, int h)
{
    const QImage image = colorway.GetImage();
    // Without an image the method changes nothing, so a label from an earlier call stays in place.
    if (image.isNull())
        return;
    const QImage fitted = FitSnapshot(image, w, h);
    if (snapshotLabel != nullptr) {
        // The old label lives on until the event loop deletes it, so it leaves the grid now and
        // does not share cell 0, 0 with the new one.
        snapShotGridLayout->removeWidget(snapshotLabel);
        snapshotLabel->deleteLater();
    }
    snapshotLabel = new QLabel(snapShotWidget);
    snapshotLabel->setObjectName(QStringLiteral("snapshotLabel"));
    snapshotLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    snapshotLabel->setFixedSize(fitted.size());
    snapshotLabel->setPixmap(QPixmap::fromImage(fitted));
    snapShotGridLayout->addWidget(snapshotLabel, 0, 0, Qt::AlignCenter);
}

void ColorwayListItemWidget::Refresh()
{
    const std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    // The name is only taken over while the field is read-only; otherwise a refresh during a
    // rename would overwrite what is being typed. The range test covers a column whose colorway is
    // no longer in the list.
    if (colorwayIndex >= 0 && std::size_t(colorwayIndex) < colorways.size() && nameLineEdit->isReadOnly())
        nameLineEdit->setText(colorways[std::size_t(colorwayIndex)].GetName());
    for (ColorwayItemWidget* item : items)
        item->Refresh();
    UpdateStyle();
}

void ColorwayListItemWidget::UpdateStyle()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    const bool current = colorwayIndex == IMaterialLibrary::Get().GetCurrentColorwayIndex();
    // Kept apart from the indicator and name rules so that ShowIndicator can put the sheet
    // together again without working out the colours anew.
    styleSheetBase = QStringLiteral("QFrame#frame {background: %1; color: %2; font: %3;}QWidget#snapShotWidget "
                                    "{background: %1; color: %2; font: %3;}")
                         .arg(current ? theme.VL_HIGHLIGHT_LIST_COLOR : theme.VL_BG_BASE_1DEPTH_COLOR,
                              theme.VL_FONT_LIST_NORMAL_COLOR,
                              current ? theme.VL_FONT_BASE_STRENGTH_SIZE : theme.VL_FONT_BASE_NORMAL_SIZE);
    // Replaces the whole sheet, which also takes away a drop mark that was showing.
    setStyleSheet(styleSheetBase + kNoIndicator + kNameIdle);
}

// A negative side marks the left strip, a positive one the right, and 0 clears both.
void ColorwayListItemWidget::ShowIndicator(int side)
{
    const QString colour = g_colorAndStyleSheet.VL_HIGHLIGHT_PROPERTY_COLOR;
    QString indicator = kNoIndicator;
    if (side < 0)
        indicator = QStringLiteral("QFrame#leftLabel {background-color: %1;}QFrame#rightLabel {background-color: "
                                   "none;}")
                        .arg(colour);
    else if (side > 0)
        indicator = QStringLiteral("QFrame#leftLabel {background-color: none;}QFrame#rightLabel {background-color: "
                                   "%1;}")
                        .arg(colour);
    // The column keeps its own colours while a drop is offered; the name field keeps its look.
    setStyleSheet(styleSheetBase + indicator + (nameLineEdit->isReadOnly() ? kNameIdle : QString()));
}

void ColorwayListItemWidget::StartRename()
{
    // The text that Escape brings back: the stored name if the index is valid, else what the field
    // shows.
    savedName = nameLineEdit->text();
    const std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    if (colorwayIndex >= 0 && std::size_t(colorwayIndex) < colorways.size())
        savedName = colorways[std::size_t(colorwayIndex)].GetName();
    nameLineEdit->setText(savedName);
    // From here on the event filter lets presses and keys through to the field, and
    // OnEditingFinished accepts the text.
    nameLineEdit->setReadOnly(false);
    nameLineEdit->setFocus();
    if (!nameLineEdit->hasSelectedText())
        nameLineEdit->selectAll();
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    // Set on the field itself, where it outranks the idle rules in the column's sheet;
    // OnEditingFinished puts the idle look back.
    nameLineEdit->setStyleSheet(QStringLiteral("QLineEdit#nameLineEdit {background: %1; border-left-color: %2; "
                                               "border-top-color: %2; border-right-color: %3; border-bottom-color: "
                                               "%3;}")
                                    .arg(theme.VL_BG_INPUTBOX_NORMAL_COLOR, theme.VL_BORDER_TOP_1DEPTH_COLOR,
                                         theme.VL_BORDER_BOTTOM_1DEPTH_COLOR));
}

void ColorwayListItemWidget::OnEditingFinished()
{
    // A read-only field is not being renamed (its signal also comes on a focus change).
    if (nameLineEdit->isReadOnly())
        return;
    std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    if (colorwayIndex >= 0 && std::size_t(colorwayIndex) < colorways.size())
        colorways[std::size_t(colorwayIndex)].m_Name = nameLineEdit->text();
    // Must come before clearFocus: losing the focus can emit editingFinished again, and the
    // read-only test at the top then ends that second call.
    nameLineEdit->setReadOnly(true);
    nameLineEdit->deselect();
    nameLineEdit->setStyleSheet(kNameIdle);
    nameLineEdit->clearFocus();
}

void ColorwayListItemWidget::MakeCurrent()
{
    // Pressing the column that is already current does no work and requests no switch.
    if (colorwayIndex == IMaterialLibrary::Get().GetCurrentColorwayIndex())
        return;
    Library::SetCurrentColorway(colorwayIndex, true, true);
    // Goes through the editor rather than this column alone, since the column that was current has
    // to lose its highlight as well.
    if (editor != nullptr)
        editor->RefreshItems();
}

bool ColorwayListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != nameLineEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Outside a rename the press picks the colorway and is consumed, so neither the field nor
        // the column's own press handler gets it and no drag starts from the name. During a rename
        // it goes to the field, to place the cursor.
        if (nameLineEdit->isReadOnly()) {
            MakeCurrent();
            return true;
        }
        break;
    // The first press of a double click has already made the colorway current by the time the
    // rename starts.
    case QEvent::MouseButtonDblClick:
        if (nameLineEdit->isReadOnly()) {
            StartRename();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        if (nameLineEdit->isReadOnly())
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        // Cancelling puts the old text back and then ends like an accepted edit, so the old name
        // is simply stored again.
        if (key->key() == Qt::Key_Escape) {
            nameLineEdit->setText(savedName);
            OnEditingFinished();
            return true;
        }
        // This is the Enter key of the keypad; the main Return key is left to the field, whose
        // editingFinished signal leads to the same slot.
        if (key->key() == Qt::Key_Enter) {
            OnEditingFinished();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ColorwayListItemWidget::mousePressEvent(QMouseEvent* event)
{
    // Nothing is decided yet: the move handler may turn the press into a drag, the release handler
    // into a click.
    pressed = true;
    pressPosition = event->position();
    event->accept();
}

void ColorwayListItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down is enough.
    if (pressed && DragDropEnabled &&
        (event->position() - pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so further moves start no second drag and a later release
        // does not count as a click.
        pressed = false;
        auto* data = new QMimeData();
        // The index travels as decimal text, colorway 2 as "2", and dropEvent parses it back.
        data->setText(QString::number(colorwayIndex));
        QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(data);
        // A drop rebuilds the editor, which would take this column away while its drag still runs:
        // the editor waits for the drag's end.
        QPointer<DialogColorwayList> owner = editor;
        if (owner != nullptr)
            owner->SetDragRunning(true);
        // Blocks in an event loop of its own until the drag ends. The editor may be destroyed
        // meanwhile, which sets the QPointer to null, so it is tested again, and no member of this
        // column is used afterwards.
        drag->exec(Qt::MoveAction);
        if (owner != nullptr)
            owner->SetDragRunning(false);
    }
    event->accept();
}

void ColorwayListItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Still set only if no drag began since the press, so this was a plain click.
    if (pressed)
        MakeCurrent();
    pressed = false;
    event->accept();
}

// Gives the column a drag came from, or null if it began in another application, in a widget of
// another kind or in this very column. The drag handlers take null to mean that the drag is not
// for them.
ColorwayListItemWidget* ColorwayListItemWidget::OtherColumn(const QDropEvent* event) const
{
    auto* source = qobject_cast<ColorwayListItemWidget*>(event->source());
    return source != nullptr && source != this ? source : nullptr;
}

void ColorwayListItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DragDropEnabled || OtherColumn(event) == nullptr) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->acceptProposedAction();
}

void ColorwayListItemWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const ColorwayListItemWidget* source = OtherColumn(event);
    if (source == nullptr) {
        event->ignore();
        return;
    }
    const double x = event->position().x();
    // The middle is taken from the dragged column's width: for 200 pixels, x = 60 marks the left
    // side, x = 100 or 140 the right, and x = 0 or less neither. dropEvent splits at the same
    // point.
    ShowIndicator(x <= 0 ? 0 : x < source->width() / 2.0 ? -1 : 1);
    event->setDropAction(Qt::MoveAction);
    event->acceptProposedAction();
}

void ColorwayListItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    ShowIndicator(0);
    event->accept();
}

void ColorwayListItemWidget::dropEvent(QDropEvent* event)
{
    const ColorwayListItemWidget* source = OtherColumn(event);
    if (source != nullptr && event->proposedAction() == Qt::MoveAction) {
        bool ok = false;
        const int s = event->mimeData()->text().toInt(&ok);
        const int t = colorwayIndex;
        const int count = Library::GetMaterialStore().GetColorwayCount();
        const double x = event->position().x();
        // Text that is no number leaves ok false, and the index must lie within the current count,
        // as the list could have changed since the drag began.
        if (ok && s >= 0 && s < count && x > 0) {
            // Dropped beside the column it came from, the colorway stays where it is.
            const bool stays = x < source->width() / 2.0 ? s + 1 == t : s == t + 1;
            if (!stays) {
                Library::ApplyColorway(s, t, false);
                // Recorded after the change, with the same two indices, and only when there is a
                // pattern editor.
                if (Library::GetPatternEditor() != nullptr)
                    LibraryUndoStep::Record<UnReChangeCoordination>(s, t);
            }
            // Also runs when the colorway stays where it was.
            if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                frame->RefreshColorwayPanel();
        }
        event->acceptProposedAction();
    }
    // Qt sends no leave event after a drop, so the mark has to be cleared here, whether or not the
    // drop was taken.
    ShowIndicator(0);
}
