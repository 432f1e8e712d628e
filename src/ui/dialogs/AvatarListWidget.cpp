/*
 * Fills the avatar list and supplies the static helpers that build, configure and drive any picker
 * list of the same look. An item carries its data in its status tip and whats-this text, so the
 * editor needs only the item to know what to load. Presses go through SelectItemAt and then to the
 * dialog, a plain pointer that may be null; without it selection still works, but nothing is
 * loaded and the cursor stays as it is.
 */
#include "ui/dialogs/AvatarListWidget.h"

#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtGui/QMouseEvent>

AvatarListWidget::AvatarListWidget(QWidget* parent) : QListWidget(parent) {}

AvatarListWidget::~AvatarListWidget() = default;

void AvatarListWidget::FillItems()
{
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_01eWoman_none.png"), QStringLiteral("woman"),
                  QStringLiteral("Avatar/Body/Female_A_V0_2_2.avt"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_02weWoman_none.png"), QStringLiteral("woman"),
                  QStringLiteral("Avatar/Body/Female_B_V0_2_7.avt"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_03eMan_none.png"), QStringLiteral("man"),
                  QStringLiteral("Avatar/Body/Male_A_V0_1_8.avt"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_04wMan_none.png"), QStringLiteral("man"),
                  QStringLiteral("Avatar/Body/Male_B_V0_1_6.avt"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_05Kids_none.png"), QStringLiteral("kid"),
                  QStringLiteral("Avatar/Body/Kid_A_V0_1_3.avt"));
    // This icon is a full resource path, so AddPickerItem uses it as it stands; the other avatars
    // give bare file names.
    AddPickerItem(*this, QStringLiteral(":/AvatarEditor/Avatar/Resources/Avatar_Editor/avatar/table.png"),
                  QStringLiteral("etc"),
                  QStringLiteral("Model/Avatar/Accessory/Body/Table_and_Box_for_Making_Bag/"
                                 "Table_and_Box_for_Making_Bag.obj"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_06weWoman_none.png"), QStringLiteral("woman_black"),
                  QStringLiteral("Avatar/Body/Female_C.avt"));
    AddPickerItem(*this, QStringLiteral("pop_btn_img_avtstyle_07wMan_none.png"), QStringLiteral("man_black"),
                  QStringLiteral("Avatar/Body/Male_C.avt"));

    // The shared settings come first because the lines below override some of them: text eliding
    // is set to the middle there and to the right here. In the other order the shared value would
    // win.
    ApplyPickerSettings(*this, QStringLiteral("avatarListWidget"), QSize(80, 81));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setLayoutMode(QListView::SinglePass);
    setTextElideMode(Qt::ElideRight);
}

void AvatarListWidget::AddPickerItem(QListWidget& list, const QString& icon, const QString& kindTag,
                                     const QString& itemPath)
{
    // A leading colon marks a Qt resource path. Anything else gets the popup folder in front, so a
    // bare "a.png" becomes ":/VeliraRuzivodi/Resources/Popup/a.png".
    const QString file =
        icon.startsWith(QLatin1Char(':')) ? icon : QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + icon;
    QIcon picture;
    picture.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    // Constructing the item with the list as its parent appends it and gives the list ownership,
    // so nothing here deletes it.
    auto* item = new QListWidgetItem(&list);
    item->setIcon(picture);
    item->setStatusTip(kindTag);
    item->setWhatsThis(itemPath);
}

void AvatarListWidget::ApplyPickerSettings(QListWidget& list, const QString& objectName, QSize iconSize)
{
    list.setObjectName(objectName);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // A fresh policy has height-for-width off, so the list's present setting is carried over
    // before the policy is replaced.
    policy.setHeightForWidth(list.sizePolicy().hasHeightForWidth());
    list.setSizePolicy(policy);
    list.setMinimumSize(QSize(470, 128));
    list.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(7);
    list.setFont(font);
    list.setViewMode(QListView::IconMode);
    // Icon mode on its own lets the user move items about; Static, set after it, holds them in
    // their places.
    list.setMovement(QListView::Static);
    list.setFlow(QListView::LeftToRight);
    list.setResizeMode(QListView::Adjust);
    list.setSpacing(7);
    list.setBatchSize(100);
    // The items have no text to sort by, and their order is the one in which they were added.
    list.setSortingEnabled(false);
    list.setWrapping(true);
    list.setIconSize(iconSize);
    list.setTextElideMode(Qt::ElideMiddle);
    list.setLineWidth(0);
    list.setAutoScrollMargin(16);
    list.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list.setDefaultDropAction(Qt::MoveAction);
    list.setWhatsThis(QString());
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setLayoutDirection(Qt::LeftToRight);
    list.setAlternatingRowColors(false);
    list.setSelectionBehavior(QAbstractItemView::SelectItems);
}

QListWidgetItem* AvatarListWidget::SelectItemAt(QListWidget& list, const QPoint& position)
{
    QListWidgetItem* item = list.itemAt(position);
    // Goes through the selection model, since the press handlers skip the base class that would
    // otherwise select. ClearAndSelect drops the earlier selection; a press on empty space leaves
    // it alone.
    if (item != nullptr)
        list.selectionModel()->select(list.indexFromItem(item), QItemSelectionModel::ClearAndSelect);
    return item;
}

void AvatarListWidget::ShowCursorAt(QListWidget& list, const DialogAvatarEditor* dialog, const QPoint& position)
{
    if (dialog == nullptr)
        return;
    list.setCursor(list.itemAt(position) != nullptr ? dialog->handCursor : dialog->normalCursor);
}

void AvatarListWidget::mousePressEvent(QMouseEvent* event)
{
    // SelectItemAt runs in the initializer, so the item is already selected when the editor is
    // called, and is selected even without an editor.
    if (QListWidgetItem* item = SelectItemAt(*this, event->position().toPoint()); item != nullptr && dialog != nullptr)
        dialog->OnSelectAvatar(item);
}

// The first press already loaded the avatar; a double click must not load it a second time.
void AvatarListWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void AvatarListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ShowCursorAt(*this, dialog, event->position().toPoint());
}
