/*
 * Keeps the library panel's widgets in step with the favourites, the current folder and the view
 * form, mainly by replacing widgets. A change goes into favorites, currentIndex and currentRecord,
 * is usually stored with SaveFavorites, and then RebuildAll or RebuildView builds new widgets from
 * that state. RemoveFolderView raises viewBusy and CreateFolderView starts the thread that ends
 * the busy period, so a rebuild needs both, in that order. A rename still open in the favourite
 * list goes first: SelectFavorite, ShowFolder and SelectFile then only end it. Replaced widgets go
 * through deleteLater, because the calls can come from their own slots.
 */
#include "ui/librarybrowser/Finder.h"

#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/librarybrowser/FinderStatus.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

constexpr int kIconView = 0;
constexpr int kListView = 1;
// Written with each save and compared on load; raising it makes LoadFavorites drop lists stored
// under the older number and start from the defaults.
constexpr int kFavoritesVersion = 2;
const QString kLibraryResources = QStringLiteral(":VeliraRuzivodi/Resources/Library/");
const QString kAssetFolderPrefix = QStringLiteral("Assets_ver_");

// The suffixes that have a picture of their own, in the order of the icon table; the last picture
// stands for every other suffix.
const QStringList& IconTableSuffixes()
{
    // A suffix's position here is its index into suffixIcons. The 28 suffixes take indices 0 to
    // 27, and index 28 is the picture for the rest.
    static const QStringList suffixes = {"anm", "arr", "avs", "avt", "cmp",  "cmt",  "fab",  "zfab", "mea", "mtn",
                                         "pac", "pan", "pos", "tco", "zpac", "zprj", "dae",  "obj",  "dxf", "mdl",
                                         "dsn", "zip", "mc",  "pc2", "mdd",  "stl",  "pacx", "amx"};
    return suffixes;
}

const QStringList& AvatarFolderNames()
{
    // Parallel to kAvatarFolderPictures: both must keep the same length and order. The picture
    // numbers do not follow the letters: Female_A at index 0 takes W02, Female_B at index 1 takes
    // W01.
    static const QStringList names = {"Female_A", "Female_B", "Female_C", "Kid", "Male_A", "Male_B", "Male_C"};
    return names;
}

const char* const kAvatarFolderPictures[] = {"library_img_folder_W02.png", "library_img_folder_W01.png",
                                             "library_img_folder_W03.png", "library_img_folder_C01.png",
                                             "library_img_folder_M02.png", "library_img_folder_M01.png",
                                             "library_img_folder_M03.png"};

// A picture of the resources; where the resources lack it, the icon theme's picture stands in.
QPixmap LibraryPicture(const QString& fileName, VLIcons::Icon standIn)
{
    QPixmap picture(kLibraryResources + fileName);
    if (picture.isNull())
        picture = VLIcons::Get(standIn).pixmap(64, 64);
    return picture;
}

QSettings FavoritesStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Favorites"));
}

// The version part of the program's asset folder ("2.3.52").
QString CurrentAssetVersion()
{
    // Takes the first path segment that starts with the prefix and drops the prefix's 11
    // characters, so "Assets_ver_2.3.52" gives "2.3.52". Without such a segment the result is a
    // null string.
    const QStringList parts = GetAssetFolderPath().split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.startsWith(kAssetFolderPrefix))
            return part.mid(kAssetFolderPrefix.size());
    }
    return QString();
}

// picture: the button's part of the application style sheet's "library_btn_<picture>_none.png".
QPushButton* StatusButton(QWidget* parent, const char* name, const char* tip, const char* picture, VLIcons::Icon icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    VLIcons::SetIconUnlessPictured(
        *button,
        QStringLiteral(":VeliraRuzivodi/Resources/Library/library_btn_%1_none.png").arg(QString::fromLatin1(picture)),
        icon, QSize(15, 15));
    button->setFlat(true);
    button->setFixedSize(19, 19);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(QString::fromLatin1(tip));
    return button;
}

} // namespace

Finder::Finder(VeliraRuzivodiInterface* mainWindow, QWidget* parent) : QWidget(parent), mainWindow(mainWindow)
{
    currentIndex = 0;
    viewForm = kIconView;
    viewBusy.store(false);
    // The state comes before the widgets: CreateFavoriteList and CreateFolderView both use
    // currentRecord, and the picture tables must be filled before the view asks for them.
    // LoadFavorites may open a message box while the panel is still empty.
    LoadFavorites();
    LoadIcons();

    mainLayout = new QVBoxLayout();
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bottomLayout = new QVBoxLayout();
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bottomWidget = new QWidget(this);
    bottomWidget->setObjectName(QStringLiteral("FinderBottomWidget"));
    // The selector names this widget, so the border and background do not spread to its children.
    bottomWidget->setStyleSheet(
        QStringLiteral("QWidget#FinderBottomWidget {background-color: %1; border: 1px; "
                       "border-style: solid; border-color: %2;}")
            .arg(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    bottomWidget->setLayout(bottomLayout);
    // Call order is screen order: the list goes into mainLayout before bottomWidget, and the
    // status row into bottomLayout before the folder view.
    CreateFavoriteList();
    mainLayout->addWidget(bottomWidget);
    CreateStatusRow();
    CreateFolderView();
    setLayout(mainLayout);
    setMinimumSize(184, 256);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Finder::~Finder()
{
    if (refreshButton != nullptr)
        disconnect(refreshButton, &QPushButton::clicked, this, &Finder::RefreshClicked);
    if (viewListButton != nullptr)
        disconnect(viewListButton, &QPushButton::clicked, this, &Finder::ViewListClicked);
    if (viewIconButton != nullptr)
        disconnect(viewIconButton, &QPushButton::clicked, this, &Finder::ViewIconClicked);
    // Also stores what was changed without a save, such as records from AppendFavorite and paths
    // moved by a migration.
    SaveFavorites();
    if (favoriteList != nullptr) {
        mainLayout->removeWidget(favoriteList);
        favoriteList->deleteLater();
        favoriteList = nullptr;
    }
    RemoveFolderView();
    // A refresh thread still sleeping would reach a panel that is gone.
    for (const QPointer<FinderRefreshThread>& thread : refreshThreads) {
        // A finished thread may already have deleted itself through deleteLater, and its QPointer
        // is then null. One still there is joined first, since destroying a running QThread aborts
        // the program.
        if (!thread.isNull()) {
            thread->wait();
            delete thread.data();
        }
    }
    refreshThreads.clear();
    favorites.clear();
    // The cache holds plain pointers, so clearing the map alone would leak the thumbnails.
    for (auto& [path, entry] : thumbnailCache)
        delete entry.thumbnail;
    thumbnailCache.clear();
    suffixIcons.clear();
    avatarFolderIcons.clear();
}

void Finder::LoadIcons()
{
    // Fills the tables in index order, with the picture for other suffixes last, where
    // GetSuffixIcon looks for it. The vectors do not change again before the destructor, so the
    // pointers the getters hand out stay valid.
    for (const QString& suffix : IconTableSuffixes())
        suffixIcons.push_back(LibraryPicture(GetFileIconName(suffix), VLIcons::LibraryFile));
    suffixIcons.push_back(LibraryPicture(QStringLiteral("library_img_file_other.png"), VLIcons::LibraryFile));
    folderIcon = LibraryPicture(QStringLiteral("library_img_folder.png"), VLIcons::LibraryFolder);
    for (const char* picture : kAvatarFolderPictures)
        avatarFolderIcons.push_back(LibraryPicture(QString::fromLatin1(picture), VLIcons::Avatar));
}

// ---- Favourites store -----------------------------------------------------------------------------

void Finder::LoadFavorites()
{
    // Reads the stored list, or puts the defaults in its place when the stored version differs; a
    // missing version reads as 0. The first record becomes the current one, and an empty list
    // leaves currentRecord alone.
    favorites.clear();
    QSettings store = FavoritesStore();
    store.beginGroup(QStringLiteral("FavoriteList"));
    const int version = store.value(QStringLiteral("version"), 0).toInt();
    if (version != kFavoritesVersion) {
        store.endGroup();
        ResetFavoritesToDefaults();
        if (!favorites.empty())
            currentRecord = favorites.front();
        SaveFavorites();
        return;
    }
    const int count = store.beginReadArray(QStringLiteral("favorite_list"));
    bool needsMigration = false;
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        FinderFavoriteInfo record;
        record.name = store.value(QStringLiteral("name")).toString();
        record.type = store.value(QStringLiteral("type")).toInt();
        record.path = store.value(QStringLiteral("path")).toString();
        needsMigration = needsMigration || IsFavoritePathOfOtherVersion(record.path);
        favorites.push_back(record);
    }
    if (needsMigration &&
        ShowMessageBox(tr("The specified path for Favorites is incorrect for this version. Migrate Favorites from the "
                          "previous version? Folders previously added to Favorites will not be affected."),
                       MessageBoxType::YesNo) == MessageBoxResult::Yes) {
        // Paths without an asset folder, or without a counterpart in the program's version, come
        // back unchanged. Moved paths are only in memory here and reach the store with the next
        // SaveFavorites.
        for (FinderFavoriteInfo& favorite : favorites)
            favorite.path = MigrateFavoritePath(favorite.path);
        ShowMessageBox(tr("Migration has been completed."), MessageBoxType::Information);
    }
    store.endArray();
    store.endGroup();
    if (!favorites.empty())
        currentRecord = favorites.front();
}

void Finder::SaveFavorites() const
{
    // Writes the layout LoadFavorites reads: the version and an array of name, type and path in
    // one group. A key changed here must be changed there too.
    QSettings store = FavoritesStore();
    store.beginGroup(QStringLiteral("FavoriteList"));
    store.setValue(QStringLiteral("version"), kFavoritesVersion);
    // The array is written afresh: entries beyond the new count go.
    store.remove(QStringLiteral("favorite_list"));
    store.beginWriteArray(QStringLiteral("favorite_list"), static_cast<int>(favorites.size()));
    for (size_t i = 0; i < favorites.size(); ++i) {
        store.setArrayIndex(static_cast<int>(i));
        store.setValue(QStringLiteral("name"), favorites[i].name);
        store.setValue(QStringLiteral("type"), favorites[i].type);
        store.setValue(QStringLiteral("path"), favorites[i].path);
    }
    store.endArray();
    store.endGroup();
    // Writes the changes out before returning, instead of leaving the moment to Qt.
    store.sync();
}

void Finder::ResetFavoritesToDefaults()
{
    favorites.clear();
    // Name and path are read with value(), which gives an empty string when a pair is too short,
    // where at() would assert. The two path parts are joined without a separator, so one of them
    // has to supply it.
    for (const QStringList& pair : GetDefaultAssetFolders())
        favorites.emplace_back(pair.value(0), GetAssetFolderPath() + pair.value(1));
}

bool Finder::IsFavoritePathOfOtherVersion(const QString& path)
{
    // Checks every segment. With 2.3.52 as the program's version,
    // "D:/Lib/Assets_ver_2.3.40/Fabric" gives true; the same path with 2.3.52, or a path with no
    // asset folder, gives false.
    const QString current = CurrentAssetVersion();
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.startsWith(kAssetFolderPrefix) && part.mid(kAssetFolderPrefix.size()) != current)
            return true;
    }
    return false;
}

QString Finder::MigrateFavoritePath(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    bool replaced = false;
    for (QString& part : parts) {
        if (part.startsWith(kAssetFolderPrefix)) {
            part = kAssetFolderPrefix + CurrentAssetVersion();
            replaced = true;
        }
    }
    if (!replaced)
        return path;
    const QString migrated = parts.join(QLatin1Char('/'));
    // A folder inside the old asset folder need not exist in the new one; the old path is then
    // kept rather than one that leads nowhere.
    return QDir(migrated).exists() ? migrated : path;
}

// ---- Building the parts ---------------------------------------------------------------------------

void Finder::CreateFavoriteList()
{
    // The constructor and RebuildAll both arrive with mainLayout empty and add bottomWidget
    // afterwards, so the list lands on top. It gets the address of favorites but builds its items
    // only once, which is why changes to the vector are followed by RebuildAll.
    if (mainLayout->count() > 0)
        mainLayout->removeWidget(bottomWidget);
    favoriteList = new FinderFavoriteList(&favorites, currentIndex, currentRecord, this, this);
    mainLayout->addWidget(favoriteList);
}

void Finder::CreateStatusRow()
{
    if (statusRow != nullptr) {
        // Not a plain delete, because this can run inside the clicked signal of one of these
        // buttons. The pointers are cleared at once, so the button that the new view form does not
        // create stays null.
        if (viewListButton != nullptr)
            viewListButton->deleteLater();
        if (viewIconButton != nullptr)
            viewIconButton->deleteLater();
        statusRow->deleteLater();
        statusRow = nullptr;
        status = nullptr;
        refreshButton = nullptr;
        viewListButton = nullptr;
        viewIconButton = nullptr;
    }
    statusRow = new QWidget(bottomWidget);
    statusRow->setObjectName(QStringLiteral("FavoriteViewStatusWidget"));
    statusRow->setContentsMargins(0, 5, 0, 0);
    statusRow->setStyleSheet(QStringLiteral("QWidget#FavoriteViewStatusWidget {background-color: %1;}")
                                 .arg(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR));
    auto* rowLayout = new QHBoxLayout();
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Starts as a child of the panel; setLayout below moves it to statusRow, so it is deleted with
    // the row.
    status = new FinderStatus(this);
    rowLayout->addWidget(status);
    refreshButton = StatusButton(statusRow, "FinderButtonRefresh", "Refresh", "refresh", VLIcons::LibraryRefresh);
    connect(refreshButton, &QPushButton::clicked, this, &Finder::RefreshClicked);
    rowLayout->addWidget(refreshButton);
    if (viewForm == kIconView) {
        viewListButton = StatusButton(statusRow, "FinderButtonViewList", "List View", "viewlist", VLIcons::LibraryListView);
        connect(viewListButton, &QPushButton::clicked, this, &Finder::ViewListClicked);
        rowLayout->addWidget(viewListButton);
    } else {
        viewIconButton = StatusButton(statusRow, "FinderButtonViewIcon", "Icon View", "viewthumb", VLIcons::LibraryIconView);
        connect(viewIconButton, &QPushButton::clicked, this, &Finder::ViewIconClicked);
        rowLayout->addWidget(viewIconButton);
    }
    statusRow->setLayout(rowLayout);
    statusRow->setFixedHeight(25);
    rowLayout->addItem(new QSpacerItem(2, 25, QSizePolicy::Fixed, QSizePolicy::Fixed));
    bottomLayout->addWidget(statusRow);
}

void Finder::CreateFolderView()
{
    scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("FinderScrollArea"));
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#FinderScrollArea {background-color: %1; font-size: %2; color: %3; border:none;}")
            .arg(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR, g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE,
                 g_colorAndStyleSheet.VL_FONT_TITLE_NORMAL_COLOR));
    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(QStringLiteral("Refreshing Library"), 0);
    // The view gets the address of currentRecord, so the record must be set before this call.
    // Until the constructor returns folderView is null, and UpdateViewLayout does nothing.
    folderView = new FinderView(&currentRecord, this, mainWindow, viewForm, this);
    VLProgressManager::EndProgress();
    scrollArea->setWidget(folderView);
    bottomLayout->addWidget(scrollArea);

    auto* thread = new FinderRefreshThread(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Threads that have deleted themselves leave null QPointers; dropping them keeps the list from
    // growing with every rebuild.
    refreshThreads.removeAll(QPointer<FinderRefreshThread>());
    refreshThreads.append(thread);
    thread->start(QThread::InheritPriority);
}

void Finder::RemoveFolderView()
{
    // Refuses clicks and rebuilds from here on. The rebuild code does not lower the flag itself,
    // so a caller must go on to CreateFolderView, or the panel would stay busy.
    viewBusy.store(true);
    if (scrollArea == nullptr)
        return;
    bottomLayout->removeWidget(scrollArea);
    // Deletion waits for the event loop, so the area is hidden now to keep it from showing beside
    // its successor.
    scrollArea->hide();
    folderView->deleteLater();
    scrollArea->deleteLater();
    folderView = nullptr;
    scrollArea = nullptr;
}

void Finder::RebuildView(const FinderFavoriteInfo& record)
{
    // The reference may be currentRecord itself or belong to something about to be replaced, so it
    // is copied before anything is removed. The favourite list stays as it is, and checking
    // viewBusy is left to the callers.
    const FinderFavoriteInfo shown = record;
    mainLayout->removeWidget(bottomWidget);
    RemoveFolderView();
    bottomLayout->removeWidget(statusRow);
    currentRecord = shown;
    CreateStatusRow();
    CreateFolderView();
    mainLayout->addWidget(bottomWidget);
}

void Finder::RebuildAll()
{
    // While busy the widgets stay as they are, but what the caller changed in the favourites
    // stands.
    if (viewBusy.load())
        return;
    mainLayout->removeWidget(bottomWidget);
    RemoveFolderView();
    bottomLayout->removeWidget(statusRow);
    if (favoriteList != nullptr) {
        mainLayout->removeWidget(favoriteList);
        favoriteList->hide();
        favoriteList->deleteLater();
        favoriteList = nullptr;
    }
    CreateFavoriteList();
    CreateStatusRow();
    CreateFolderView();
    mainLayout->addWidget(bottomWidget);
}

bool Finder::IsRenamePending() const
{
    return favoriteList != nullptr && favoriteList->ItemCount() > 0 && favoriteList->IsRenamePending();
}

void Finder::TakePendingRename()
{
    // Goes back to the favourite at currentIndex, which matters when ShowFolder had moved the view
    // elsewhere. It has to run before RebuildAll, which builds from currentRecord.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(favorites.size()))
        currentRecord = favorites[static_cast<size_t>(currentIndex)];
}

// ---- FinderInterface -------------------------------------------------------------------------------

void Finder::RefreshCurrentFolder()
{
    ShowFolder(currentRecord);
}

bool Finder::SelectFavorite(int index, const FinderFavoriteInfo& record)
{
    // Only the busy case returns false. A click that ends a rename returns true, although index is
    // then not selected.
    if (viewBusy.load())
        return false;
    if (IsRenamePending()) {
        TakePendingRename();
        SaveFavorites();
        RebuildAll();
        return true;
    }
    if (favoriteList != nullptr && favoriteList->ItemCount() > 0) {
        // Must run while currentIndex still holds the old index; SetCurrentIndex marks the new
        // item but does not unmark the old one.
        favoriteList->ShowUnselected(currentIndex);
        favoriteList->SetCurrentIndex(index);
    }
    currentIndex = index;
    RebuildView(record);
    return true;
}

void Finder::FinishFavoriteRename()
{
    if (!IsRenamePending())
        return;
    TakePendingRename();
    SaveFavorites();
    RebuildAll();
}

void Finder::ShowFolder(const FinderFavoriteInfo& record)
{
    // Leaves currentIndex alone, so the favourite stays selected while the view shows another
    // folder. With a rename open, record is dropped and the view returns to the selected
    // favourite.
    if (viewBusy.load())
        return;
    if (IsRenamePending()) {
        TakePendingRename();
        SaveFavorites();
        RebuildAll();
    } else {
        RebuildView(FinderFavoriteInfo(record));
    }
    repaint();
}

void Finder::ScrollFavoritesToEnd()
{
    if (favoriteList != nullptr) {
        QScrollBar* bar = favoriteList->GetScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void Finder::ReplaceFavorite(int index, const FinderFavoriteInfo& record)
{
    if (index < 0 || index >= static_cast<int>(favorites.size()))
        return;
    currentIndex = index;
    if (favoriteList != nullptr && favoriteList->ItemCount() > 0)
        favoriteList->SetCurrentIndex(index);
    favorites[static_cast<size_t>(index)] = record;
    SaveFavorites();
    currentRecord = favorites[static_cast<size_t>(index)];
    RebuildAll();
}

void Finder::DeleteFavorite(int index)
{
    if (index < 0 || index >= static_cast<int>(favorites.size()))
        return;
    // The selection falls back to the first favourite: deleting index 3 of 5 leaves 4 and selects
    // index 0. When none is left, the current record has an empty name and path.
    favorites.erase(favorites.begin() + index);
    SaveFavorites();
    currentIndex = 0;
    currentRecord = favorites.empty() ? FinderFavoriteInfo(QString(), QString()) : favorites.front();
    RebuildAll();
}

void Finder::ResetFavorites()
{
    ResetFavoritesToDefaults();
    SaveFavorites();
    currentIndex = 0;
    // With no defaults to choose from, the view is rebuilt for the folder it already showed.
    if (!favorites.empty())
        currentRecord = favorites.front();
    RebuildAll();
}

void Finder::RelocateFavorite(int index, const QString& path)
{
    if (index < 0 || index >= static_cast<int>(favorites.size()))
        return;
    currentIndex = index;
    favorites[static_cast<size_t>(index)].path = path;
    currentRecord = favorites[static_cast<size_t>(index)];
    SaveFavorites();
    RebuildAll();
}

void Finder::SelectFile(const QString& /*path*/)
{
    // Replaces the favourite list alone, so the folder view survives and no busy period starts.
    if (IsRenamePending()) {
        TakePendingRename();
        SaveFavorites();
        mainLayout->removeWidget(favoriteList);
        favoriteList->deleteLater();
        QCoreApplication::processEvents();
        favoriteList = new FinderFavoriteList(&favorites, currentIndex, currentRecord, this, this);
        // bottomWidget is still in the layout, so the list must go in at position 0 to stay above
        // it.
        mainLayout->insertWidget(0, favoriteList);
        return;
    }
    if (folderView != nullptr)
        folderView->ClearItemHighlights();
}

void Finder::AppendFavorite(int index, const FinderFavoriteInfo& record)
{
    // Changes memory only; the store follows with the next save. index should be the size before
    // the call, so 4 when there are 4 favourites. record must not refer to an element of
    // favorites, since push_back may move the elements before record is read again.
    favorites.push_back(record);
    currentIndex = index;
    currentRecord = record;
    RebuildAll();
}

void Finder::AddFavorite(int index, const FinderFavoriteInfo& record)
{
    favorites.push_back(record);
    currentIndex = index;
    currentRecord = record;
    SaveFavorites();
    RebuildAll();
}

// Hovering a file shows nothing beyond the item's own highlight.
void Finder::HoverFile(const QString& /*path*/) {}

void Finder::UpdateViewLayout()
{
    if (folderView == nullptr)
        return;
    // The width is set before the items are laid out and the height read afterwards, so the size
    // fits the new arrangement. At the minimum panel width of 184 the view is 172 wide.
    folderView->viewWidth = width() - 12;
    folderView->LayoutItems();
    folderView->resize(folderView->viewWidth, folderView->contentHeight);
}

QPixmap* Finder::GetSuffixIcon(const QString& suffix)
{
    // The search is case-sensitive: "obj" is index 17, while "OBJ" is not found and moves on to
    // 28, the picture for other suffixes.
    qsizetype index = IconTableSuffixes().indexOf(suffix);
    if (index < 0)
        index = IconTableSuffixes().size();
    if (index >= static_cast<qsizetype>(suffixIcons.size()))
        return nullptr;
    return &suffixIcons[static_cast<size_t>(index)];
}

QPixmap* Finder::GetAvatarFolderIcon(const QString& folderName)
{
    const qsizetype index = AvatarFolderNames().indexOf(folderName);
    // This table has no general picture at its end, so a name outside the seven gives null and the
    // caller has to handle that.
    if (index < 0 || index >= static_cast<qsizetype>(avatarFolderIcons.size()))
        return nullptr;
    return &avatarFolderIcons[static_cast<size_t>(index)];
}

// ---- Slots ----------------------------------------------------------------------------------------

void Finder::RefreshClicked()
{
    RefreshCurrentFolder();
}

void Finder::ViewListClicked()
{
    // The form is changed before RebuildView, because the new status row and the new view both
    // read it.
    if (viewBusy.load() || viewForm != kIconView)
        return;
    viewForm = kListView;
    RebuildView(currentRecord);
}

void Finder::ViewIconClicked()
{
    if (viewBusy.load() || viewForm != kListView)
        return;
    viewForm = kIconView;
    RebuildView(currentRecord);
}

void Finder::resizeEvent(QResizeEvent* event)
{
    // The scroll area does not resize its widget, so the view follows the panel's width only
    // through this call.
    QWidget::resizeEvent(event);
    UpdateViewLayout();
}
