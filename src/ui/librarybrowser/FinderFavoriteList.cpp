/*
 * Shows the favourites as a column of items under a header with four buttons, and turns clicks
 * into requests to the panel. The code here only reads the favourites vector, to build the items;
 * changes go through FinderInterface, after which the panel may replace this whole widget. The
 * add, rename, delete and relocate handlers first look for an open rename, and if there is one the
 * click ends it and does nothing more. The start folder for adding is kept in a settings store of
 * its own.
 */
#include "ui/librarybrowser/FinderFavoriteList.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

// picture: the button's part of the application style sheet's "property_btn_<picture>_none.png".
QPushButton* FavoriteHeaderButton(QWidget* parent, const char* name, const QString& toolTip, const char* picture,
                                  VLIcons::Icon icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    VLIcons::SetIconUnlessPictured(
        *button,
        QStringLiteral(":VeliraRuzivodi/Resources/Property/property_btn_%1_none.png").arg(QString::fromLatin1(picture)),
        icon, QSize(15, 15));
    button->setFlat(true);
    button->setFixedSize(20, 19);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(toolTip);
    return button;
}

QCursor FavoriteHandCursor()
{
    // With the picture, the hot spot is its top left pixel; without it, the system's pointing hand
    // is used.
    const QPixmap picture(QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/Hand_Select.png"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 0, 0);
}

QSettings FavoriteAddPathStore()
{
    // The second name sets this store apart from the favourites' own, so saving or resetting the
    // favourites does not touch the path.
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

} // namespace

FinderFavoriteList::FinderFavoriteList(std::vector<FinderFavoriteInfo>* favorites, int currentIndex,
                                       const FinderFavoriteInfo& currentRecord, FinderInterface* panel, QWidget* parent)
    : QWidget(parent), favorites(favorites), currentIndex(currentIndex), currentRecord(currentRecord), panel(panel),
      normalCursor(cursor()), handCursor(FavoriteHandCursor())
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FavoriteListFrame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setStyleSheet(
        QStringLiteral("QFrame#FavoriteListFrame {background-color: %1;}").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    layout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* container = new QWidget(frame);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setContentsMargins(10, 10, 0, 5);
    frameLayout->addWidget(container);
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 1, 0);
    containerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* header = new QWidget(container);
    header->setFixedHeight(24);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* title = new QLabel(QStringLiteral("Favorites"), header);
    title->setObjectName(QStringLiteral("FavoriteTitleLabel"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("QLabel#FavoriteTitleLabel { font: %1; color: %2;}")
                             .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_HIGHLIGHT_PROPERTY_COLOR));
    headerLayout->addWidget(title);
    headerLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    QPushButton* add = FavoriteHeaderButton(header, "FinderButtonAdd", tr("Add"), "add", VLIcons::FavoriteAdd);
    QPushButton* rename =
        FavoriteHeaderButton(header, "FinderButtonRename", tr("Rename"), "rename", VLIcons::FavoriteRename);
    QPushButton* reset =
        FavoriteHeaderButton(header, "FinderButtonReset", tr("Reset"), "reset", VLIcons::FavoriteReset);
    QPushButton* remove =
        FavoriteHeaderButton(header, "FinderButtonDelete", tr("Delete"), "del", VLIcons::FavoriteDelete);
    // This is the order in the header from left to right; the destructor uses the same list to cut
    // the connections.
    buttons = {add, rename, reset, remove};
    for (QPushButton* button : buttons)
        headerLayout->addWidget(button);
    connect(add, &QPushButton::clicked, this, &FinderFavoriteList::AddClicked);
    connect(rename, &QPushButton::clicked, this, &FinderFavoriteList::RenameClicked);
    connect(remove, &QPushButton::clicked, this, &FinderFavoriteList::DeleteClicked);
    connect(reset, &QPushButton::clicked, this, &FinderFavoriteList::ResetClicked);
    containerLayout->addWidget(header);

    scrollArea = new QScrollArea(container);
    scrollArea->setObjectName(QStringLiteral("FavoriteListScrollArea"));
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setContentsMargins(0, 10, 0, 0);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The items are added after setWidget, in CreateItems. A resizable inner widget adapts to
    // them, where a fixed one would keep its earlier size.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#FavoriteListScrollArea {background-color: %1; border: none;}")
                                  .arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    auto* inner = new QWidget(scrollArea);
    inner->setObjectName(QStringLiteral("FavoriteListScrollAreaInnerWidget"));
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inner->setStyleSheet(QStringLiteral("QWidget#FavoriteListScrollAreaInnerWidget {background-color: %1;}")
                             .arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    itemLayout = new QVBoxLayout(inner);
    itemLayout->setSpacing(0);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(inner);
    containerLayout->addWidget(scrollArea);
    setMinimumSize(184, 113);
    setMaximumHeight(255);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Comes last, because it adds to itemLayout, which is created just above.
    CreateItems();
}

FinderFavoriteList::~FinderFavoriteList()
{
    for (QPushButton* button : buttons)
        button->disconnect(this);
    for (FinderListWidgetItem* item : items)
        item->deleteLater();
    items.clear();
}

void FinderFavoriteList::CreateItems()
{
    // Each item is given its position in the vector and the panel is called with such positions,
    // so item i has to stand for favourite i. A null vector gives no items; the range check below
    // then selects nothing, as index 0 is not below a count of 0.
    for (size_t i = 0; favorites != nullptr && i < favorites->size(); ++i) {
        auto* item = new FinderListWidgetItem((*favorites)[i], panel, static_cast<int>(i), this);
        itemLayout->addWidget(item);
        items.push_back(item);
    }
    if (currentIndex >= 0 && currentIndex < ItemCount())
        ItemAt(currentIndex)->ShowSelected();
}

void FinderFavoriteList::SetCurrentIndex(int index)
{
    // Marks the new item but does not unmark the old one, so a caller that keeps this list has to
    // call ShowUnselected first. An index outside the list changes nothing.
    if (items.empty() || index < 0 || index >= ItemCount())
        return;
    currentIndex = index;
    currentRecord = ItemAt(index)->GetRecord();
    ItemAt(index)->ShowSelected();
}

void FinderFavoriteList::ShowUnselected(int index)
{
    if (index >= 0 && index < ItemCount())
        ItemAt(index)->ShowUnselected();
}

bool FinderFavoriteList::IsRenamePending() const
{
    // RenameClicked starts a rename on the current item, so that is the one asked. The range check
    // keeps ItemAt from being called on an empty list.
    return currentIndex >= 0 && currentIndex < ItemCount() && ItemAt(currentIndex)->IsRenaming();
}

bool FinderFavoriteList::EndPendingRename()
{
    if (!IsRenamePending())
        return false;
    // ReplaceFavorite may schedule this list for deletion and put a new one in its place. The true
    // result therefore tells the calling handler to stop, as it would go on working with the old
    // list.
    if (panel != nullptr)
        panel->ReplaceFavorite(currentIndex, currentRecord);
    return true;
}

bool FinderFavoriteList::GetFavoriteAddPath(QString& path)
{
    // An empty stored value counts as none, and path then keeps what the caller had in it.
    const QString stored = FavoriteAddPathStore().value(QStringLiteral("favoriteAddPath")).toString();
    if (stored.isEmpty())
        return false;
    path = stored;
    return true;
}

bool FinderFavoriteList::SetFavoriteAddPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    QSettings store = FavoriteAddPathStore();
    store.setValue(QStringLiteral("favoriteAddPath"), path);
    store.sync();
    return true;
}

QString FinderFavoriteList::AskFolder(const QString& start)
{
    const QString path = ToForwardSlashes(
        QFileDialog::getExistingDirectory(this, tr("Select  Folder"), start, QFileDialog::ShowDirsOnly));
    // Cancelling the dialog gives an empty path. It has to be caught here, because a QDir made
    // from an empty path means the current directory.
    if (path.isEmpty())
        return QString();
    const QDir folder(path);
    const QFileInfo info(path);
    // Roots such as "C:/" are refused, as are folders that cannot be read. Callers get the same
    // empty string as for a cancel and so do nothing.
    if (!info.isDir() || folder.isRoot() || !info.isReadable())
        return QString();
    return path;
}

void FinderFavoriteList::AddClicked()
{
    if (EndPendingRename())
        return;
    QString start;
    // On first use nothing is stored yet, so the documents folder becomes the start and is
    // remembered.
    if (!GetFavoriteAddPath(start)) {
        start = GetDocumentsFolderPath();
        SetFavoriteAddPath(start);
    }
    const QString path = AskFolder(start);
    if (path.isEmpty() || panel == nullptr)
        return;
    // The item count is the index the new record will have at the end: 4 items hold 0 to 3, so it
    // becomes 4.
    panel->AddFavorite(ItemCount(), FinderFavoriteInfo(GetLastPathSection(path), path));
    // The list may just have been replaced, yet this object exists until the event loop deletes
    // it, so panel can still be read. The scroll goes through the panel in order to reach the list
    // it holds now.
    panel->ScrollFavoritesToEnd();
}

void FinderFavoriteList::RenameClicked()
{
    // A second click on the button ends the rename the first one started instead of starting
    // another.
    if (items.empty() || EndPendingRename())
        return;
    if (currentIndex >= 0 && currentIndex < ItemCount())
        ItemAt(currentIndex)->StartRename();
}

void FinderFavoriteList::DeleteClicked()
{
    // An open rename is ended before the question appears, so deleting then takes another click.
    if (items.empty() || EndPendingRename())
        return;
    if (ShowMessageBox(tr("Do you want to delete favorites?"), MessageBoxType::YesNo) == MessageBoxResult::Yes &&
        panel != nullptr)
        panel->DeleteFavorite(currentIndex);
}

void FinderFavoriteList::ResetClicked()
{
    // An open rename is not ended first; a yes replaces the whole list, the item being renamed
    // included, and a no leaves the rename open.
    if (ShowMessageBox(tr("Do you want to reset favorites?"), MessageBoxType::YesNo) == MessageBoxResult::Yes &&
        panel != nullptr)
        panel->ResetFavorites();
}

void FinderFavoriteList::RelocateClicked()
{
    // EndPendingRename stands last because it acts and does not just test; it is reached only with
    // a valid index, which ItemAt below needs as well.
    if (items.empty() || currentIndex < 0 || currentIndex >= ItemCount() || EndPendingRename())
        return;
    const QString path = AskFolder(ItemAt(currentIndex)->GetRecord().path);
    if (!path.isEmpty() && panel != nullptr)
        panel->RelocateFavorite(currentIndex, path);
}

void FinderFavoriteList::mousePressEvent(QMouseEvent* /*event*/)
{
    // Presses that no child widget has taken arrive here, so a click on an empty part of the list
    // ends a rename. With none open, the panel returns at once.
    if (panel != nullptr)
        panel->FinishFavoriteRename();
}
