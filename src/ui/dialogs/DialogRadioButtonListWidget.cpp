/*
 * Builds a small frameless dialog that asks for one entry of a list. The constructor lays out a
 * title bar, a heading, the list and the two buttons, then makes one radio button per entry and
 * puts it into the list as an item's widget. A button's object name carries its entry's index;
 * OnChangeCurrentRadio reads it back, stores it in currentIndex and marks the row. The caller's
 * starting entry takes the same path, because the buttons are connected before it is turned on.
 */
#include "ui/dialogs/DialogRadioButtonListWidget.h"

#include "ui/dialogs/PopupOkCancelRow.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitRadioListResources()
{
    Q_INIT_RESOURCE(popup);
}

DialogRadioButtonListWidget::DialogRadioButtonListWidget(QWidget* parent, const QString& title, const QString& subTitle,
                                                         const QStringList& entries, int initialIndex)
    : VLDialog(parent)
{
    // The pictures have to be registered before the first QPixmap loads one, or it stays empty.
    InitRadioListResources();
    setObjectName(QStringLiteral("DialogRadioButtonListWidget"));
    resize(300, 200);
    auto* top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("verticalLayout"));

    auto* heading = new QHBoxLayout();
    heading->setObjectName(QStringLiteral("horizontalLayout_1"));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    QFont font;
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    heading->addWidget(icon);
    heading->addWidget(label);
    heading->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(heading);

    auto* outer = new VLOutterFrame(this);
    outer->setFrameShape(QFrame::NoFrame);
    outer->setFrameShadow(QFrame::Raised);
    outer->setAutoFillBackground(false);
    auto* inner = new VLSubFrame(outer);
    inner->setFrameShape(QFrame::StyledPanel);
    listWidget = new QListWidget(inner);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFrameShape(QFrame::NoFrame);
    listWidget->setDragDropOverwriteMode(false);
    listWidget->setDropIndicatorShown(false);
    listWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Velira::PutInGrid(inner, listWidget, "gridLayout", true);
    Velira::PutInGrid(outer, inner, "gridLayout_3", true);
    top->addWidget(outer);

    QHBoxLayout* buttons = Velira::MakePopupOkCancelRow(this, okButton, cancelButton);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    top->addLayout(buttons);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Set before the title bar is made, which is given its text from windowTitle().
    setWindowTitle(title);
    label->setText(subTitle);
    titleBar = new Velira::TitleBar(this, windowTitle(), false, true);
    top->setMenuBar(titleBar);
    // A close button that did nothing would leave the person only CANCEL and Escape: it answers as
    // CANCEL does, with no choice.
    connect(titleBar, &Velira::TitleBar::XButtonClicked, this, &QDialog::reject);

    for (int i = 0; i < entries.size(); ++i) {
        auto* radio = new QRadioButton(entries[i], listWidget);
        radio->setObjectName(QString::number(i));
        connect(radio, &QRadioButton::toggled, this, &DialogRadioButtonListWidget::OnChangeCurrentRadio);
        // The item itself has no text, as the radio button lies over it. Its size hint gives the
        // row height; the list does not measure the widget.
        auto* item = new QListWidgetItem(QString(), listWidget);
        item->setSizeHint(QSize(0, 30));
        listWidget->setItemWidget(item, radio);
        // setChecked runs the handler, which selects the row, so the item has to be in the list by
        // now. With an initialIndex that matches no entry, no button is on and currentIndex stays
        // -1.
        if (i == initialIndex) {
            radio->setChecked(true);
            currentIndex = i;
        }
    }
    setStyleSheet(QStringLiteral("QListWidget#listWidget {border-width: 1px; border-style: solid; padding-top: 5px; "
                                 "padding-bottom: 5px}QListWidget#listWidget::item {padding-left: 10px; "
                                 "padding-bottom: 2px;}"));
    // Every entry shows without scrolling, up to a long list: the dialog's first size leaves room
    // for two rows, and a choice hidden below them is easily missed. The list's padding and border
    // come on top of the rows.
    constexpr int kRowHeight = 30;
    constexpr int kRowsShownWhole = 10;
    // Three entries give 3 * 30 + 12 + 2 = 104 pixels; from ten entries on the minimum stays at
    // 314, and further rows may need scrolling.
    const int shown = std::min<int>(int(entries.size()), kRowsShownWhole);
    listWidget->setMinimumHeight(shown * kRowHeight + 2 * (5 + 1) + 2);
}

DialogRadioButtonListWidget::~DialogRadioButtonListWidget() = default;

// Switching entries fires toggled twice, once for the button that goes off. That call is dropped,
// so currentIndex moves straight from the old entry to the new one.
void DialogRadioButtonListWidget::OnChangeCurrentRadio(bool checked)
{
    auto* radio = qobject_cast<QRadioButton*>(sender());
    if (radio == nullptr || !checked)
        return;
    bool ok = false;
    const int index = radio->objectName().toInt(&ok);
    if (!ok)
        return;
    currentIndex = index;
    listWidget->setCurrentRow(index);
}
