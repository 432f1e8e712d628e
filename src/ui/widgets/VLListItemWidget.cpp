/*
 * Builds one row's widgets, derives its look from the deletable, selected and in-use flags, and
 * turns mouse, button and drop events into signals that carry the row's index. The setters for
 * those flags store the value and go through DerivedState to SetStyleState, which rewrites the
 * frame's style sheet. A press is held in m_Pressed until a move turns it into a drag or the
 * release turns it into a selection. The row changes no data itself: the list answers its signals
 * and writes the resulting flags back through the setters.
 */
#include "ui/widgets/VLListItemWidget.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include <QtCore/QFile>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

const char* const kFixMarkPath = ":/VeliraRuzivodi/Resources/Property/property_icon_use_stlyfix.png";

// The row buttons' sheet: a picture per state, no frame.
QString ButtonSheet(const QString& picture)
{
    // The one argument fills every %1, so "del" names property_btn_del_none.png,
    // property_btn_del_over.png and property_btn_del_on.png for the normal, hover and pressed
    // states.
    return QStringLiteral("QPushButton {border-image: none; border-style:none; background-image: "
                          "url(:VeliraRuzivodi/Resources/Property/property_btn_%1_none.png);} QPushButton:hover "
                          "{background-repeat: no-repeat; background-image: "
                          "url(:VeliraRuzivodi/Resources/Property/property_btn_%1_over.png); }QPushButton:pressed "
                          "{background-repeat: no-repeat; background-image: "
                          "url(:VeliraRuzivodi/Resources/Property/property_btn_%1_on.png); }")
        .arg(picture);
}

bool HasPicture(const QString& picture)
{
    // Only the normal state's picture is looked up; it stands for the whole set of three.
    return QFile::exists(QStringLiteral(":VeliraRuzivodi/Resources/Property/property_btn_%1_none.png").arg(picture));
}

// The fix mark; where the program's picture is missing, a tick in the group highlight colour.
QPixmap FixMarkPicture()
{
    QPixmap picture{QString::fromLatin1(kFixMarkPath)};
    if (!picture.isNull())
        return picture;
    picture = QPixmap(15, 15);
    // A new pixmap starts with undefined pixels, so it is cleared before the tick is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour(Velira::g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    // A theme string that is no colour gives an invalid QColor; a fixed blue then keeps the tick
    // visible.
    if (!colour.isValid())
        colour = QColor(64, 191, 255);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The pen reaches 1.25 to each side of the points, so the tick covers x from 1.25 to 13.75 and
    // y from 2.25 to 12.75 and is not cut off by the 15 by 15 picture.
    const QPointF tick[] = {{2.5, 7.5}, {6.0, 11.5}, {12.5, 3.5}};
    painter.drawPolyline(tick, 3);
    return picture;
}

} // namespace

namespace Ui {

// Everything made here ends up owned by the form through Qt's parent chain: widgets by their
// parent, spacers by their layout, and verticalLayout once the last line adds it to gridLayout.
// Nothing needs to be deleted by hand.
void VLListItemWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLListItemWidget"));
    form->resize(287, 47);
    // The height is fixed at 47: the divider takes 2, which leaves 45 for the frame, as the outer
    // layouts have neither margins nor spacing.
    form->setMinimumHeight(47);
    form->setMaximumHeight(47);
    form->setWindowTitle(QStringLiteral("Form"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);

    frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(5, margins.top(), 5, margins.bottom());

    FixCheck = new QLabel(frame);
    FixCheck->setObjectName(QStringLiteral("FixCheck"));
    FixCheck->setMinimumSize(20, 15);
    FixCheck->setMaximumSize(20, 15);
    horizontalLayout->addWidget(FixCheck);

    textureImage = new QLabel(frame);
    textureImage->setObjectName(QStringLiteral("textureImage"));
    textureImage->setMinimumSize(75, 37);
    textureImage->setMaximumSize(75, 37);
    textureImage->setScaledContents(true);
    horizontalLayout->addWidget(textureImage);

    horizontalSpacer = new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    Name = new QLabel(frame);
    Name->setObjectName(QStringLiteral("Name"));
    // Names come from files and from people: a name that looks like markup is shown as typed.
    Name->setTextFormat(Qt::PlainText);
    Name->setMinimumHeight(30);
    Name->setMaximumHeight(30);
    horizontalLayout->addWidget(Name);

    horizontalSpacer_2 = new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);

    widget = new QWidget(frame);
    widget->setObjectName(QStringLiteral("widget"));
    // The holder keeps its 41 pixels even when a button in it is hidden, so the name beside it
    // does not shift. Two buttons of 19 take 38 of them.
    widget->setMinimumSize(41, 20);
    widget->setMaximumSize(41, 20);
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout_2->setSpacing(0);
    pushButtonDelete = new QPushButton(widget);
    pushButtonDelete->setObjectName(QStringLiteral("pushButtonDelete"));
    pushButtonDelete->setFixedSize(19, 19);
    pushButtonDelete->setIconSize(QSize(19, 19));
    gridLayout_2->addWidget(pushButtonDelete, 0, 1);
    pushButtonAssign = new QPushButton(widget);
    pushButtonAssign->setObjectName(QStringLiteral("pushButtonAssign"));
    pushButtonAssign->setFixedSize(19, 19);
    pushButtonAssign->setToolTip(QStringLiteral("Assgn On Stitch"));
    gridLayout_2->addWidget(pushButtonAssign, 0, 2);
    horizontalLayout->addWidget(widget);

    verticalLayout->addWidget(frame);

    line = new QFrame(form);
    line->setObjectName(QStringLiteral("line"));
    line->setMinimumHeight(2);
    line->setMaximumHeight(2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);

    gridLayout->addLayout(verticalLayout, 0, 0);
}

} // namespace Ui

VLListItemWidget::VLListItemWidget(QObject* list, int /*elementType*/) : QWidget(nullptr)
{
    setupUi(this);
    m_StyleState = 0;
    m_InUse = false;
    m_Undeletable = true;
    m_Selected = false;
    m_Fixed = false;
    // -1 means the row has no place yet; the list sets the index when it adds the row, and every
    // signal reports it.
    m_ItemIndex = -1;
    m_Pressed = false;
    m_PressPos = QPointF(0, 0);
    setAcceptDrops(true);
    ApplyStyleSheets();
    // State 0 matches the flags set above: undeletable and not selected.
    SetStyleState(0, false);
    connect(pushButtonDelete, &QPushButton::clicked, this, &VLListItemWidget::OnDelete);
    connect(pushButtonAssign, &QPushButton::clicked, this, &VLListItemWidget::OnAssign);
    if (list == nullptr)
        return;
    // The list is known here only as a QObject, so Qt looks the slots up by name at run time.
    // Renaming a slot or changing its parameters in the list still compiles, but leaves that
    // signal unconnected with no more than a warning.
    connect(this, SIGNAL(DropOnItem(int, QDropEvent*)), list, SLOT(OnDropOnItemEvent(int, QDropEvent*)));
    connect(this, SIGNAL(SelectItem(int, int)), list, SLOT(OnSelectOnItem(int, int)));
    connect(this, SIGNAL(DeleteItem(int)), list, SLOT(OnItemDelete(int)));
    connect(this, SIGNAL(DeleteAllSelectedItem(int)), list, SLOT(OnDeleteAllSelectedItem(int)));
    connect(this, SIGNAL(ResetItem(int)), list, SLOT(OnItemReset(int)));
    connect(this, SIGNAL(StartDrag(int)), list, SLOT(OnStartDrag(int)));
    connect(this, SIGNAL(Assign(int)), list, SLOT(OnAssignItem(int)));
}

VLListItemWidget::~VLListItemWidget() = default;

void VLListItemWidget::ApplyStyleSheets()
{
    setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-style:none;}"));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("background-image: url(%1); background-repeat: repeat-x; border: none;")
                            .arg(Velira::g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    // Without the program's pictures the buttons show their signs.
    const struct
    {
        QPushButton* button;
        const char* picture;
        const char* sign;
    } buttons[] = {{pushButtonDelete, "del", "\u00d7"}, {pushButtonAssign, "assign", "+"}};
    for (const auto& entry : buttons) {
        const QString picture = QString::fromLatin1(entry.picture);
        if (HasPicture(picture)) {
            entry.button->setStyleSheet(ButtonSheet(picture));
        } else {
            entry.button->setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-style:none;}"));
            // The multiplication sign lies outside ASCII, so the text is decoded as UTF-8 and not
            // as Latin-1.
            entry.button->setText(QString::fromUtf8(entry.sign));
        }
    }
    textureImage->setScaledContents(true);
}

void VLListItemWidget::SetStyleState(int state, bool inUse)
{
    // The theme's values are copied into the sheet on each call, so a changed theme reaches the
    // row only with its next state change.
    const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
    QString background = theme.VL_BG_BASE_1DEPTH_COLOR;
    QString colour = theme.VL_FONT_LIST_NORMAL_COLOR;
    QString font = theme.VL_FONT_BASE_NORMAL_SIZE;
    switch (state) {
    case 1:
        background = theme.VL_HIGHLIGHT_LIST_COLOR;
        colour = theme.VL_FONT_LIST_SELECTED_COLOR;
        font = theme.VL_FONT_BASE_STRENGTH_SIZE;
        break;
    case 2:
        break;
    case 3:
        background = theme.VL_HIGHLIGHT_LIST_COLOR;
        font = theme.VL_FONT_BASE_STRENGTH_SIZE;
        break;
    // State 0 lands here, and so does any number not listed above. State 2 has its own case so
    // that a deletable row ignores the in-use mark.
    default:
        if (inUse) {
            colour = theme.VL_HIGHLIGHT_GROUP_COLOR;
            font = theme.VL_FONT_BASE_STRENGTH_SIZE;
        }
        break;
    }
    // One arg call inserts all three values, so a percent sign inside a value is not read as a
    // placeholder. The selectors reach the buttons too, but a button's own sheet wins where both
    // set the same property.
    frame->setStyleSheet(QStringLiteral("QFrame#frame, QLabel, QPushButton, QWidget#widget, QCheckBox#FixCheck "
                                        "{background: %1; color: %2; font: %3; border: none;}")
                             .arg(background, colour, font));
    m_StyleState = state;
    m_InUse = inUse;
}

int VLListItemWidget::DerivedState() const
{
    if (m_Undeletable)
        return m_Selected ? 1 : 0;
    return m_Selected ? 3 : 2;
}

void VLListItemWidget::ApplyDerivedState()
{
    SetStyleState(DerivedState(), m_InUse);
}

void VLListItemWidget::SetDeletable(bool deletable)
{
    pushButtonDelete->setVisible(deletable);
    // The flag is stored inverted, and it must change before the state is derived. A selected row
    // made deletable goes from state 1 to state 3.
    m_Undeletable = !deletable;
    ApplyDerivedState();
}

void VLListItemWidget::SetFixed(bool fixed)
{
    m_Fixed = fixed;
    // An empty pixmap clears the mark while the label keeps its fixed 20 by 15 space, so marked
    // and unmarked rows stay aligned.
    FixCheck->setPixmap(fixed ? FixMarkPicture() : QPixmap());
}

void VLListItemWidget::SetInUse(bool inUse)
{
    m_InUse = inUse;
    ApplyDerivedState();
}

void VLListItemWidget::SetSelected(bool selected)
{
    m_Selected = selected;
    ApplyDerivedState();
}

void VLListItemWidget::SetScaledImage(const QImage* image)
{
    // Without an image the row keeps the picture it already shows.
    if (image == nullptr)
        return;
    // The label's minimum and maximum are both 75 by 37, so its size is right even before the
    // layout has run for the first time.
    textureImage->setPixmap(QPixmap::fromImage(
        image->scaled(textureImage->width(), textureImage->height(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void VLListItemWidget::OnDelete()
{
    // The list may rebuild its rows while this signal is still being delivered, so nothing here
    // touches the row after the emit.
    if (m_Selected)
        emit DeleteAllSelectedItem(m_ItemIndex);
    else
        emit DeleteItem(m_ItemIndex);
}

void VLListItemWidget::OnAssign()
{
    emit Assign(m_ItemIndex);
}

void VLListItemWidget::mousePressEvent(QMouseEvent* event)
{
    // Any button arms the press; which button counts is decided at release. The base handler is
    // not called, since it would ignore the event and pass it on to the parent.
    m_Pressed = true;
    m_PressPos = event->position();
}

void VLListItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF moved = event->position() - m_PressPos;
    // Each axis is tested on its own. From a press at (10, 10), a move to (12, 8) is still a
    // click, while (13, 10) goes on to start a drag.
    if (std::abs(moved.x()) <= 2 && std::abs(moved.y()) <= 2)
        return;
    // The drag runs its own loop: the press is over before it starts.
    const bool pressed = m_Pressed;
    m_Pressed = false;
    if (pressed)
        emit StartDrag(m_ItemIndex);
}

void VLListItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared before the emit because the list's slot processes events. After a drag
    // has begun it is already false, so a drag does not end in a selection as well.
    const bool pressed = m_Pressed;
    m_Pressed = false;
    if (pressed && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        emit SelectItem(m_ItemIndex, static_cast<int>(event->modifiers()));
}

void VLListItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The row has no menu of its own and keeps its parents from showing theirs.
    event->accept();
}

void VLListItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the move and drop events only to a widget that accepted the enter event.
    if (DragDropEnabled)
        event->acceptProposedAction();
}

void VLListItemWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragDropEnabled)
        event->acceptProposedAction();
}

void VLListItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DragDropEnabled)
        event->accept();
}

void VLListItemWidget::dropEvent(QDropEvent* event)
{
    if (!DragDropEnabled)
        return;
    // The event is valid only while this handler runs, so the connection to the list must stay
    // direct. The list may drop this row in its slot, but deletes it later, once control is back
    // in the event loop.
    emit DropOnItem(m_ItemIndex, event);
    event->acceptProposedAction();
}
