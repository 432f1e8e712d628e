/*
 * Shows a caption with a text that looks like a label until it is focused, and reports a finished
 * edit once. The event filter on the line edit and the resting mark drives it: focus swaps the two
 * marks and the style sheet, and keys and presses decide between restoring, moving on and
 * selecting. Changes made by the program run between ConnectLineEdit(false) and
 * ConnectLineEdit(true), so they are not reported as edits. FitToText follows text, font and style
 * changes and caps the box at the width its text needs.
 */
#include "ui/widgets/VLEditor.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Ui {

namespace {

// The rename marks: a pencil drawn in the theme's colours, dim while not editing.
QPixmap RenameMark(const QString& colour)
{
    // The size equals the fixed 19 by 19 of the mark labels, so their scaled contents draw it
    // pixel for pixel.
    QPixmap mark(19, 19);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(colour), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 14), QPointF(13, 6));
    painter.setPen(QPen(QColor(colour), 1.0));
    painter.drawLine(QPointF(4, 15), QPointF(6, 15));
    return mark;
}

} // namespace

void VLEditor::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLEditor"));
    form->resize(128, 47);
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    form->setAutoFillBackground(true);
    form->setWindowTitle(QStringLiteral("VLEditor"));
    baseLayout = new QVBoxLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    // Only the left and right margins are dropped; the style's top and bottom margins stay.
    const QMargins defaults = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(0, defaults.top(), 0, defaults.bottom());
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setMinimumSize(15, 25);
    label->setMaximumHeight(25);
    horizontalLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    lineEdit = new QLineEdit(form);
    // eventFilter compares this name and "labelNone" to tell where a press landed, so both must
    // stay as they are.
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // 83 pixels at least, and as wide as its text where the row has room (VLEditor::FitToText):
    // a name longer than the box was cut off with no way to read it but editing it.
    lineEdit->setFixedHeight(22);
    lineEdit->setMinimumWidth(kLeastTextWidth);
    // The box wants to expand, but the maximum width set by FitToText stops it, and the spacer
    // takes what is left of the row.
    lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lineEdit->setFocusPolicy(Qt::StrongFocus);
    lineEdit->setAutoFillBackground(false);
    lineEdit->setFrame(true);
    // The text takes the room of the row before the spacer does.
    horizontalLayout->addWidget(lineEdit, 1);
    VerticalNotifier = new QVBoxLayout();
    VerticalNotifier->setObjectName(QStringLiteral("VerticalNotifier"));
    VerticalNotifier->setSpacing(0);
    const QMargins notifierDefaults = VerticalNotifier->contentsMargins();
    VerticalNotifier->setContentsMargins(notifierDefaults.left(), notifierDefaults.top(), 4, notifierDefaults.bottom());
    labelNone = new QLabel(form);
    labelNone->setObjectName(QStringLiteral("labelNone"));
    labelNone->setFixedSize(19, 19);
    labelNone->setAutoFillBackground(true);
    labelNone->setScaledContents(true);
    labelNone->setPixmap(RenameMark(Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    VerticalNotifier->addWidget(labelNone);
    // Both marks sit in the same column and one is shown at a time: labelNone at rest, labelEdit
    // while the box has the focus.
    labelEdit = new QLabel(form);
    labelEdit->setObjectName(QStringLiteral("labelEdit"));
    labelEdit->setFixedSize(19, 19);
    labelEdit->setAutoFillBackground(true);
    labelEdit->setScaledContents(true);
    labelEdit->setPixmap(RenameMark(Velira::g_colorAndStyleSheet.VL_FONT_MENU_SELECTED_COLOR));
    VerticalNotifier->addWidget(labelEdit);
    horizontalLayout->addLayout(VerticalNotifier);
    baseLayout->addLayout(horizontalLayout);
}

} // namespace Ui

VLEditor::VLEditor(const QString& caption, QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    ui.labelNone->show();
    ui.labelEdit->hide();
    ui.lineEdit->installEventFilter(this);
    ui.lineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    ui.labelNone->installEventFilter(this);
    ConnectLineEdit(true);
    // textChanged also fires for texts set by the program, so SetText refits the box even though
    // it has disconnected editingFinished.
    connect(ui.lineEdit, &QLineEdit::textChanged, this, &VLEditor::FitToText);
    ui.label->setText(caption);
    // The first fit has to be called by hand, because no text change has happened yet.
    FitToText();
}

VLEditor::~VLEditor() = default;

// Calls need not be balanced: the unique connection keeps a second connect from delivering each
// edit twice, and disconnecting when nothing is connected does nothing.
void VLEditor::ConnectLineEdit(bool connectIt)
{
    if (connectIt)
        connect(ui.lineEdit, &QLineEdit::editingFinished, this, &VLEditor::OnEditingFinished, Qt::UniqueConnection);
    else
        disconnect(ui.lineEdit, &QLineEdit::editingFinished, this, &VLEditor::OnEditingFinished);
}

void VLEditor::OnEditingFinished()
{
    ConnectLineEdit(false);
    emit editingFinished();
    ConnectLineEdit(true);
}

void VLEditor::SetText(const QString& text)
{
    ConnectLineEdit(false);
    ui.lineEdit->setText(text);
    // Setting a text leaves the cursor at its end, which would scroll a long name so that its
    // start is hidden.
    ui.lineEdit->setCursorPosition(0);
    ConnectLineEdit(true);
}

void VLEditor::SetReadOnly()
{
    ConnectLineEdit(false);
    // Once this is set, eventFilter returns before its focus, key and mouse handling, so the style
    // sheet set below is not replaced by the focus styles.
    ui.lineEdit->setReadOnly(true);
    ui.lineEdit->setStyleSheet(QStringLiteral("QLineEdit {background-color : transparent; border-color: "
                                              "transparent; color: %1;}")
                                   .arg(Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    // The emptied mark is still shown, so it keeps its 19 pixels and the row lines up with
    // editable ones. Showing it and hiding the other also undoes the editing look if the line had
    // the focus.
    ui.labelNone->setPixmap(QPixmap());
    ui.labelNone->show();
    ui.labelEdit->hide();
    ui.label->setStyleSheet(QStringLiteral("color: %1;").arg(Velira::g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    ConnectLineEdit(true);
}

// Sets a maximum width, not a fixed one. A text 100 pixels wide without text margins needs 100 + 4
// + 1 = 105; if the style adds 6 for frame and padding, the cap is 111. A text 40 pixels wide
// would come to 51, so the cap becomes 83, equal to the minimum, and the box has exactly that
// width.
void VLEditor::FitToText()
{
    QLineEdit& edit = *ui.lineEdit;
    // The room the text takes inside the box as the line edit lays it out: 2 pixels of its own
    // on either side, the text margins and the cursor; the style adds the frame and padding.
    constexpr int kInnerMargin = 2;
    constexpr int kCursor = 1;
    const QMargins margins = edit.textMargins();
    const QSize text(edit.fontMetrics().horizontalAdvance(edit.text()) + 2 * kInnerMargin + margins.left() +
                         margins.right() + kCursor,
                     edit.fontMetrics().height());
    // The option repeats what a line edit tells its style about itself, so that sizeFromContents
    // adds the frame and padding the box is really drawn with.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize box = edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit);
    edit.setMaximumWidth(std::max(Ui::kLeastTextWidth, box.width()));
}

bool VLEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A new style sheet or font changes the room the text takes.
    if (watched == ui.lineEdit && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange))
        FitToText();
    if (ui.lineEdit->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        ui.labelNone->hide();
        ui.labelEdit->show();
        // Taken at every focus-in, so Escape returns to the text of the current visit. A SetText
        // while the box has the focus does not change what Escape restores.
        rememberedText = ui.lineEdit->text();
        // The new style sheet sends a StyleChange to the line edit, which comes back through this
        // filter and refits the box.
        ui.lineEdit->setStyleSheet(
            QStringLiteral("QLineEdit{ background: %1;border-left-color: %2; border-top-color: %2; "
                           "border-right-color: %3; border-bottom-color: %3;}")
                .arg(Velira::g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR,
                     Velira::g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR,
                     Velira::g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR));
        return false;
    case QEvent::FocusOut:
        ui.labelNone->show();
        ui.labelEdit->hide();
        ui.lineEdit->setStyleSheet(
            QStringLiteral("QLineEdit{background-color: transparent; border-color: transparent;}"));
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Restores the text without moving the focus; setText does not emit editingFinished.
            ui.lineEdit->setText(rememberedText);
            return false;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is swallowed and the focus moved instead: the line edit then reports the
            // edit because it loses the focus, not a second time for the key.
            focusNextChild();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        if (watched->objectName() == QLatin1String("lineEdit")) {
            // The first press selects the whole text and is swallowed, since the line edit would
            // otherwise place the cursor and drop the selection. With a selection present, the
            // next press passes through and places the cursor as usual.
            if (!ui.lineEdit->hasSelectedText()) {
                ui.lineEdit->selectAll();
                return true;
            }
            return false;
        }
        if (watched->objectName() == QLatin1String("labelNone")) {
            // The resting mark works as a rename button: it gives the box the focus, which brings
            // the editing look, and selects the text for overwriting.
            ui.lineEdit->setFocus();
            ui.lineEdit->selectAll();
        }
        return false;
    default:
        return false;
    }
}
