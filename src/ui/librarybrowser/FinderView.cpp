/*
 * Turns a folder on disk into laid-out items. The constructor builds the layout for the mode, then
 * reads the folder into entries, makes one item per entry and places them; the first paint calls
 * the panel's UpdateViewLayout. Items and entries run in the same order, with the way up to the
 * parent folder first. The refresh thread and the thumbnail loader stand apart from the view
 * object: one reports to the panel, the other returns a new picture or null.
 */
#include "ui/librarybrowser/FinderView.h"

#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

constexpr int kIconMode = 0;
constexpr int kListMode = 1;

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

FinderView::FinderView(const FinderFavoriteInfo* currentRecord, FinderInterface* panel,
                       VeliraRuzivodiInterface* mainWindow, int viewMode, QWidget* parent)
    : QWidget(parent), currentRecord(currentRecord), panel(panel), mainWindow(mainWindow), viewMode(viewMode)
{
    viewLayout = new QVBoxLayout(this);
    viewLayout->setSpacing(0);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FinderViewFrame"));
    frame->setMinimumSize(172, 114);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setStyleSheet(QStringLiteral("QFrame#FinderViewFrame {background-color: %1;}")
                             .arg(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR));
    viewLayout->addWidget(frame);
    if (viewMode == kIconMode) {
        gridLayout = new QGridLayout(frame);
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else if (viewMode == kListMode) {
        listLayout = new QVBoxLayout(frame);
        listLayout->setSpacing(0);
        listLayout->setContentsMargins(0, 0, 0, 0);
        listLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        // Any other mode leaves the view with an empty frame, no entries and no items.
        return;
    }
    CreateItems();
}

FinderView::~FinderView()
{
    RemoveItems();
    entries.clear();
}

bool FinderView::ReadFolderEntries(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QDir folder(path, QString(), QDir::Name | QDir::DirsFirst,
                      QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::Readable | QDir::NoDot);
    if (!folder.exists()) {
        ShowMessageBox(tr("The folder assigned to Favorites does not exist.  The contents of the folder cannot be "
                          "viewed."),
                       0);
        return false;
    }
    // Only a missing folder is reported to the user; a root folder or an unreadable one just gives
    // an empty view.
    if (folder.isRoot() || !folder.isReadable())
        return false;
    QStringList names = folder.entryList();
    HidePreviewImages(names);
    entries.clear();
    entries.emplace_back(QStringLiteral(".."), JoinPath(path, QStringLiteral("..")));
    for (const QString& name : names) {
        // The filter leaves out only ".", so the listing can still hold "..", which was already
        // put in front.
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString suffix = GetFileSuffix(name);
        if (suffix == QLatin1String("mpac") || suffix == QLatin1String("bvh") || suffix == QLatin1String("mtl"))
            continue;
        // Catches what HidePreviewImages misses through case: for "shirt.ZPAC" that looks for
        // "shirt.png" and leaves "Shirt.png", which this case-blind test drops.
        if (suffix == QLatin1String("png") &&
            names.contains(ReplaceFileSuffix(name, QStringLiteral("zpac")), Qt::CaseInsensitive))
            continue;
        entries.emplace_back(name, JoinPath(path, name));
    }
    return true;
}

void FinderView::HidePreviewImages(QStringList& names)
{
    // Names are gathered first and removed afterwards, because removing from names while a loop
    // walks it would upset the iteration.
    QStringList saved;
    for (const QString& name : names) {
        const QString suffix = GetFileSuffix(name).toLower();
        if (suffix == QLatin1String("zpac") || suffix == QLatin1String("zprj"))
            saved.append(name);
    }
    for (const QString& name : saved)
        names.removeOne(ReplaceFileSuffix(name, QStringLiteral("png")));
}

void FinderView::CreateItems()
{
    if (currentRecord == nullptr || currentRecord->path.isEmpty() || !ReadFolderEntries(currentRecord->path))
        return;
    if (entries.empty())
        return;
    RemoveItems();
    // With 8 entries the step is 12.5, so the fourth item (i = 3) reports 37.
    const double step = 100.0 / static_cast<double>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        VLProgressManager::SetProgress(qMin(100, static_cast<int>(static_cast<double>(i) * step)));
        // Lets pending repaints through while the items are made; user input stays queued, so no
        // click arrives in a half-built view.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const FinderFavoriteInfo entry = entries[i];
        if (viewMode == kIconMode)
            iconItems.push_back(new FinderViewFileIconProvider(entry, panel, mainWindow, this));
        else
            listItems.push_back(new FinderViewFileListProvider(entry, panel, mainWindow, this));
    }
    LayoutItems();
}

void FinderView::RemoveItems()
{
    for (FinderViewFileIconProvider* item : iconItems) {
        if (gridLayout != nullptr)
            gridLayout->removeWidget(item);
        // Deletion waits for the event loop, so an item whose own event handler is still running
        // is not destroyed under it.
        item->deleteLater();
    }
    for (FinderViewFileListProvider* item : listItems) {
        if (listLayout != nullptr)
            listLayout->removeWidget(item);
        item->deleteLater();
    }
    iconItems.clear();
    listItems.clear();
}

void FinderView::LayoutItems()
{
    if (entries.empty())
        return;
    if (viewMode == kListMode) {
        if (listItems.empty())
            return;
        for (FinderViewFileListProvider* item : listItems) {
            item->UpdateStyle(1);
            // Taking the item out first keeps a repeated call from adding it to the layout twice.
            listLayout->removeWidget(item);
            listLayout->addWidget(item);
        }
        // One extra row height is added at the end: 10 entries need 264 pixels.
        contentHeight = 24 * static_cast<int>(entries.size()) + 24;
    } else if (viewMode == kIconMode) {
        if (iconItems.empty())
            return;
        // The default width of 270 gives 3 columns; a width below 84 still gives one. Seven items
        // in 3 columns fill rows 0 to 2, for a height of 114 * 3 = 342.
        columnCount = qMax(1, viewWidth / 84);
        int row = 0;
        int column = 0;
        for (FinderViewFileIconProvider* item : iconItems) {
            // Wraps just before an item is placed, so six items in 3 columns end on row 1 and add
            // no empty row to the height.
            if (column >= columnCount) {
                ++row;
                column = 0;
            }
            item->UpdateStyle(1);
            gridLayout->removeWidget(item);
            gridLayout->addWidget(item, row, column);
            ++column;
        }
        contentHeight = 114 * (row + 1);
    }
}

void FinderView::ClearItemHighlights()
{
    auto clear = [](FinderViewFileProvider* item) {
        item->selected = false;
        item->UpdateStyle(1);
        item->repaint();
    };
    if (viewMode == kIconMode)
        std::for_each(iconItems.begin(), iconItems.end(), clear);
    else if (viewMode == kListMode)
        std::for_each(listItems.begin(), listItems.end(), clear);
}

void FinderView::paintEvent(QPaintEvent* /*event*/)
{
    if (!firstPaint)
        return;
    // Cleared before the call, so a paint caused by the new layout does not ask for another.
    firstPaint = false;
    if (panel != nullptr)
        panel->UpdateViewLayout();
}

void FinderRefreshThread::run()
{
    // The panel is used only after this pause and from this thread, so it must outlive the run.
    QThread::msleep(100);
    if (panel != nullptr)
        panel->SetViewBusy(false);
}

QPixmap* LoadFinderThumbnail(const FinderFavoriteInfo& record)
{
    QFile file(record.path);
    if (!file.exists())
        return nullptr;
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file.size();
    if (size > kMaxFinderThumbnailFileSize)
        return nullptr;
    // A file still being written (its length still changing) is not shown. The bytes are only
    // counted, a block at a time; the image loader reads the file itself.
    constexpr qint64 kBlock = qint64(1) << 20;
    QByteArray block(static_cast<qsizetype>(kBlock), Qt::Uninitialized);
    qint64 total = 0;
    // A file of 3,000,000 bytes arrives as 1,048,576 twice, then 902,848, then 0, which ends the
    // loop because waitForReadyRead returns false for a plain file. One that grows meanwhile stops
    // the loop as soon as total passes size, and a read error leaves total short; both fail the
    // comparison below.
    for (;;) {
        const qint64 got = file.read(block.data(), kBlock);
        if (got > 0) {
            total += got;
            if (total > size)
                break;
            continue;
        }
        if (got < 0 || !file.waitForReadyRead(10))
            break;
    }
    if (total != size)
        return nullptr;
    file.close();
    auto* pixmap = new QPixmap();
    if (QString refusal; !LoadImageToPixmap(*pixmap, record.path, &refusal))
        return pixmap;
    // The longer side becomes 70 and the other follows: 400 x 800 gives 35 x 70, and 800 x 400
    // gives 70 x 35. Smaller pictures are enlarged in the same way.
    if (pixmap->width() < pixmap->height())
        *pixmap = pixmap->scaledToHeight(70, Qt::SmoothTransformation);
    else
        *pixmap = pixmap->scaledToWidth(70, Qt::SmoothTransformation);
    return pixmap;
}
