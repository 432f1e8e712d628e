/*
 * Builds one entry of the library browser, as an icon tile or a list row, and answers the mouse on
 * it. The constructor runs everything once: menus, widgets, then the name, the choice of picture
 * and its display. Pictures come from the panel's icons, the panel's thumbnail cache or the file
 * itself, and ownsPicture tells whether the item must delete the one it points at. A press selects
 * the entry and may open a menu, a move may start a drag, and a double click enters a folder or
 * opens a file. The menu slots hand the record's path to the main window.
 */
#include "ui/librarybrowser/FinderViewFileProvider.h"

#include "ui/librarybrowser/FinderView.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PlainTextTip.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace {

// The form value of the icon tile. Any other value takes the list row's branches; the row's class
// passes 1.
constexpr int kIconTile = 0;

// The folders of the avatar library that have their own picture.
bool IsAvatarFolderName(const QString& name)
{
    // Built once, at the first call. The comparison is exact, so Kid has its own picture and kid
    // gets the ordinary folder icon.
    static const QStringList names = {"Female_A", "Female_B", "Female_C", "Kid", "Male_A", "Male_B", "Male_C"};
    return names.contains(name, Qt::CaseSensitive);
}

QPixmap ScaledToSide(const QPixmap& source, int side)
{
    // The longer side becomes the requested length and the other follows in proportion: with side
    // 20, a 200x100 picture becomes 20x10 and a 100x200 one 10x20. Smaller pictures are enlarged
    // the same way, and a square one goes by its width.
    if (source.width() < source.height())
        return source.scaledToHeight(side, Qt::SmoothTransformation);
    return source.scaledToWidth(side, Qt::SmoothTransformation);
}

QString LowerCase(const QString& text)
{
    return text.toLower();
}

} // namespace

FinderViewFileProvider::FinderViewFileProvider(int form, const FinderFavoriteInfo& record, FinderInterface* panel,
                                               VeliraRuzivodiInterface* mainWindow, QWidget* parent)
    : QWidget(parent), form(form), panel(panel), mainWindow(mainWindow), record(record)
{
    // These are set before BuildWidgets, which already chooses the picture; resetting picture
    // after it would lose that choice.
    selected = false;
    picture = nullptr;
    BuildMenus();
    setFocusPolicy(Qt::WheelFocus);
    BuildWidgets();
}

FinderViewFileProvider::~FinderViewFileProvider()
{
    // Only the picture needs deleting by hand. The menus and widgets are children of this item,
    // and Qt deletes them with it.
    ReleaseOwnPicture();
}

void FinderViewFileProvider::ReleaseOwnPicture()
{
    // An icon of the panel or a cached thumbnail is shared with other items and must outlive this
    // one, so it is only let go. Clearing both members makes a second call harmless. The label
    // keeps its own copy of the pixmap, so what it shows does not depend on this pointer.
    if (ownsPicture)
        delete picture;
    picture = nullptr;
    ownsPicture = false;
}

void FinderViewFileProvider::BuildMenus()
{
    normalMenu = new QMenu(this);
    QAction* add = normalMenu->addAction(QStringLiteral("Add To Workspace"));
    add->setObjectName(QStringLiteral("actionAddToWorkplace"));
    connect(add, &QAction::triggered, this, &FinderViewFileProvider::OnAddToWorkplace);

    converterMenu = new QMenu(this);
    QAction* open = new QAction(QStringLiteral("Open"), converterMenu);
    // The object names are more than labels: mousePressEvent finds the Add and Update entries by
    // AddCadFile and UpdateCadFile to enable or disable them, so a name must be changed in both
    // places.
    open->setObjectName(QStringLiteral("openCadFile"));
    QAction* addCad = new QAction(QStringLiteral("Add"), converterMenu);
    addCad->setObjectName(QStringLiteral("AddCadFile"));
    QAction* update = new QAction(QStringLiteral("Update"), converterMenu);
    update->setObjectName(QStringLiteral("UpdateCadFile"));
    converterMenu->addAction(open);
    converterMenu->addAction(addCad);
    converterMenu->addAction(update);
    connect(open, &QAction::triggered, this, &FinderViewFileProvider::OnOpenCadFile);
    connect(addCad, &QAction::triggered, this, &FinderViewFileProvider::OnAddCadFile);
    connect(update, &QAction::triggered, this, &FinderViewFileProvider::OnUpdateCadFile);
    connect(normalMenu, &QMenu::aboutToShow, this, &FinderViewFileProvider::UpdateMenu);
}

void FinderViewFileProvider::BuildWidgets()
{
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("IconProviderFrame"));
    pictureLabel = new QLabel(frame);
    pictureLabel->setObjectName(QStringLiteral("PictureLabel"));
    nameLabel = new QLabel(frame);
    nameLabel->setObjectName(QStringLiteral("FilenameLabel"));
    // A file's name that looks like markup is shown as typed.
    nameLabel->setTextFormat(Qt::PlainText);
    // Sizes and margins must be set in these branches before SetName runs below, because it
    // measures the room for the text from them.
    if (form == kIconTile) {
        setFixedWidth(84);
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(frame);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setSpacing(0);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Exists only in the icon tile; in a list row iconFrame stays null.
        iconFrame = new QFrame(frame);
        iconFrame->setObjectName(QStringLiteral("IconFrame"));
        auto* iconLayout = new QVBoxLayout(iconFrame);
        iconLayout->setSpacing(0);
        iconLayout->setContentsMargins(0, 0, 0, 0);
        pictureLabel->setParent(iconFrame);
        iconLayout->addWidget(pictureLabel);
        frameLayout->addWidget(iconFrame);
        frameLayout->addWidget(nameLabel);
        pictureLabel->setFixedSize(84, 87);
        // Leaves 84 - 7 - 7 = 70 by 87 - 12 - 5 = 70 pixels for the picture, the side to which
        // ThumbnailOfSavedFile scales.
        pictureLabel->setContentsMargins(7, 12, 7, 5);
        pictureLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        nameLabel->setFixedSize(84, 26);
        nameLabel->setContentsMargins(2, 0, 2, 0);
    } else {
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(frame);
        auto* frameLayout = new QHBoxLayout(frame);
        frameLayout->setSpacing(0);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frameLayout->addWidget(pictureLabel);
        frameLayout->addWidget(nameLabel);
        pictureLabel->setFixedSize(34, 24);
        // Leaves 34 - 10 - 4 = 20 by 24 - 2 - 2 = 20 pixels, the side to which ShowPicture scales
        // in a row.
        pictureLabel->setContentsMargins(10, 2, 4, 2);
        pictureLabel->setAlignment(Qt::AlignCenter);
        nameLabel->setContentsMargins(0, 0, 2, 0);
        nameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The order matters for the last two: ShowPicture displays what ChoosePicture has stored in
    // picture.
    SetName();
    ChoosePicture();
    ShowPicture();
}

QString FinderViewFileProvider::ShortenedName(const QString& name, bool isFile, int limit, const QFontMetrics& metrics,
                                              bool* fits)
{
    // The test is strict: a name exactly as wide as the limit counts as not fitting.
    const bool narrower = metrics.horizontalAdvance(name) < limit;
    if (fits != nullptr)
        *fits = narrower;
    if (narrower || !isFile)
        return name;
    const QString suffix = GetFileSuffix(name);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : QString();
    const QString dots = QStringLiteral("...");
    // Room left for the base name. With 10 pixels a character and a limit of 100, longfilename.pac
    // is 160 wide; the dots and pac take 30 each, which leaves 40.
    const int room = limit - metrics.horizontalAdvance(dots) - metrics.horizontalAdvance(suffix);
    if (room <= 0)
        return base + dots + suffix;
    int n = static_cast<int>(base.size());
    for (int length = 1; length <= base.size(); ++length) {
        // Stops at the first prefix that reaches the room, and the return below keeps one
        // character less. In the example, four characters make 40, so three are kept and the
        // result is lon...pac, 90 pixels wide.
        if (metrics.horizontalAdvance(base.left(length)) >= room) {
            n = length;
            break;
        }
    }
    return base.left(n - 1) + dots + suffix;
}

void FinderViewFileProvider::SetName()
{
    const QMargins margins = nameLabel->contentsMargins();
    // The list row's label has no fixed width and is measured at its initial 640 pixels.
    const int labelWidth = form == kIconTile ? nameLabel->width() : 640;
    // For the tile this is 84 - 1 - 2 - 2 - 11 = 68 pixels, for the row 640 - 1 - 0 - 2 - 11 =
    // 626.
    const int limit = labelWidth - 1 - margins.left() - margins.right() - 11;
    bool fits = false;
    // Folders, and paths that do not lead to a file, keep their whole name, because ShortenedName
    // cuts only files.
    const bool isFile = QFileInfo(record.path).isFile();
    nameLabel->setText(ShortenedName(record.name, isFile, limit, QFontMetrics(QApplication::font()), &fits));
    // A name that fits is centred under the picture; one that does not starts at the left edge, so
    // its beginning stays visible.
    if (form == kIconTile)
        nameLabel->setAlignment(fits ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
    else
        nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QPixmap* FinderViewFileProvider::ThumbnailOfImage(const QString& suffix)
{
    // The cache belongs to the panel and is keyed by path; the modification time stored in each
    // entry tells whether its thumbnail still matches the file.
    FinderThumbnailCache* cache = panel != nullptr ? panel->GetThumbnailCache() : nullptr;
    const QDateTime modified = QFileInfo(record.path).lastModified();
    if (cache != nullptr && !record.path.isEmpty() && modified.isValid()) {
        auto found = cache->find(record.path);
        if (found != cache->end()) {
            if (found->second.modified == modified) {
                // An entry with a null thumbnail is a remembered failure to decode, so the suffix
                // icon is shown without loading the file again.
                if (found->second.thumbnail != nullptr)
                    return found->second.thumbnail;
                return panel != nullptr ? panel->GetSuffixIcon(suffix) : nullptr;
            }
            // The file has changed since the entry was made. The entry holds a plain pointer, so
            // the pixmap is deleted before the entry goes; erasing first would leave found
            // invalid.
            delete found->second.thumbnail;
            cache->erase(found);
        }
    }
    QPixmap* made = LoadFinderThumbnail(record);
    if (made == nullptr || made->isNull()) {
        // A picture that was read whole and does not decode shows its file's icon, and is not
        // decoded again at every listing of its folder (a refresh, the other view, a save into the
        // folder) until it changes. A file that could not be read whole yet is tried again at the
        // next listing.
        if (made != nullptr && cache != nullptr && modified.isValid())
            cache->emplace(record.path, FinderThumbnailEntry{record.path, modified, nullptr});
        delete made;
        return panel != nullptr ? panel->GetSuffixIcon(suffix) : nullptr;
    }
    if (cache == nullptr) {
        // Nobody keeps it: the item does.
        ownsPicture = true;
        return made;
    }
    // If the insertion is refused because the path already has an entry, the cache has not taken
    // this pixmap, so the item must own it or it would leak. When the insertion succeeds,
    // ownsPicture stays false.
    if (!cache->emplace(record.path, FinderThumbnailEntry{record.path, modified, made}).second) {
        ownsPicture = true;
        return made;
    }
    return made;
}

QPixmap* FinderViewFileProvider::ThumbnailOfSavedFile(const QString& suffix)
{
    FileInfoHeader header(record.path);
    QImage image;
    if (header.valid && header.HasThumbnailKind() && header.GetThumbnail(image) && !image.isNull()) {
        // The scaled copy goes into no cache, so each item that shows such a file makes its own
        // and deletes it.
        ownsPicture = true;
        return new QPixmap(ScaledToSide(QPixmap::fromImage(image), 70));
    }
    return panel != nullptr ? panel->GetSuffixIcon(suffix) : nullptr;
}

void FinderViewFileProvider::ChoosePicture()
{
    if (record.name.isEmpty())
        return;
    const QFileInfo info(record.path);
    const QString suffix = LowerCase(GetFileSuffix(record.name));
    // A missing file is not readable either, so it also ends here with the icon of its suffix.
    if (!info.isReadable()) {
        picture = panel != nullptr ? panel->GetSuffixIcon(suffix) : nullptr;
    } else if (info.isDir()) {
        // The folder's name is taken from the path, not from the record's display name, which may
        // be two dots.
        const QString folderName = info.fileName();
        if (panel != nullptr)
            picture = IsAvatarFolderName(folderName) ? panel->GetAvatarFolderIcon(folderName) : panel->GetFolderIcon();
    } else if (info.isFile()) {
        if (IsImageFileSuffix(suffix))
            picture = ThumbnailOfImage(suffix);
        else if (IsNativeFileSuffix(suffix))
            picture = ThumbnailOfSavedFile(suffix);
        else if (panel != nullptr)
            picture = panel->GetSuffixIcon(suffix);
    }
    if (record.type == 1 && info.isDir())
        pictureLabel->setToolTip(PlainTextTip(record.path));
    else
        pictureLabel->setToolTip(PlainTextTip(record.name));
}

void FinderViewFileProvider::ShowPicture()
{
    // With nothing to show, the label is left as it is.
    if (picture == nullptr || picture->isNull())
        return;
    if (form == kIconTile)
        pictureLabel->setPixmap(*picture);
    else
        pictureLabel->setPixmap(ScaledToSide(*picture, 20));
}

void FinderViewFileProvider::SetThumbnail(QPixmap* replacement)
{
    if (replacement == nullptr || replacement->isNull())
        return;
    // Must come before the assignment, since it clears picture. It also leaves ownsPicture false,
    // so the replacement remains the caller's to delete.
    ReleaseOwnPicture();
    picture = replacement;
    pictureLabel->setPixmap(*picture);
}

FinderThumbnailCache* FinderViewFileProvider::GetThumbnailCache()
{
    return panel != nullptr ? panel->GetThumbnailCache() : nullptr;
}

void FinderViewFileProvider::UpdateStyle(int state)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    QString style;
    if (form == kIconTile) {
        // The opening brace is closed only after the state's part has been added. Passing all
        // three values to one arg call fills them in a single pass, so a percent sign inside a
        // theme value is not taken for a placeholder.
        style =
            QStringLiteral("QFrame#IconProviderFrame, QLabel#FilenameLabel {border-top: none; border-top-width: 0px; "
                           "border-left: none; border-left-width: 0px;border-bottom-width: 1px; "
                           "border-bottom-color: %1; border-style: solid;font: %2; color: %3;")
                .arg(QStringLiteral("transparent"), theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR);
        style += QStringLiteral("border-right-width: 1px; border-right-color: %1;").arg(QStringLiteral("transparent"));
    } else {
        style =
            QStringLiteral("QFrame#IconProviderFrame, QLabel#FilenameLabel {border-top: none; border-top-width: 0px; "
                           "border-left: none; border-left-width: 0px; border-bottom-width: 1px; "
                           "border-bottom-color: %1; border-style: solid; font: %2; color: %3; ")
                .arg(QStringLiteral("transparent"), theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR);
        style += QStringLiteral("border-right-width: 1px; border-right-color: %1; ").arg(QStringLiteral("transparent"));
    }
    // The second color comes later in the same rule and so overrides the normal one set above. A
    // state other than 0 and 1 adds no background.
    if (state == 0)
        style += QStringLiteral("background-color: %1; color: %2;")
                     .arg(theme.VL_HIGHLIGHT_THUMBNAIL_LIST_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR);
    else if (state == 1)
        style += QStringLiteral("background-color: transparent;");
    style += QStringLiteral("}");
    frame->setStyleSheet(style);
}

QMimeData* FinderViewFileProvider::CreateDragData() const
{
    auto* data = new QMimeData();
    // A drop target reads the path back as HTML text, not as a URL. The caller owns the returned
    // object until it hands it on, as mouseMoveEvent does to the drag.
    data->setHtml(record.path);
    return data;
}

void FinderViewFileProvider::mousePressEvent(QMouseEvent* event)
{
    if (record.path.isEmpty())
        return;
    // Runs for any mouse button, so a right click also selects the entry before its menu opens.
    if (!selected) {
        if (panel != nullptr)
            panel->SelectFile(record.path);
        selected = true;
        UpdateStyle(0);
        repaint();
    }
    if (nameLabel->text() == QLatin1String("..") || QFileInfo(record.path).isDir())
        return;
    const QString suffix = LowerCase(GetFileSuffix(record.name));
    const QPoint position = event->position().toPoint();
    // The labels' geometries are relative to their parent frames, while the position is relative
    // to this item. They can be compared because the layouts in between have zero margins; a
    // margin added there would shift the sensitive area.
    const bool onItem = pictureLabel->geometry().contains(position) || nameLabel->geometry().contains(position);
    if (!onItem)
        return;
    if (event->button() == Qt::LeftButton) {
        // Remembers where a possible drag begins; mouseMoveEvent measures the distance from here.
        if (IsSupportedFileSuffix(suffix) || IsTextureImageSuffix(suffix))
            pressPoint = position;
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    const QPoint cursor = QCursor::pos();
    if (!IsBrowserMenuFileSuffix(suffix))
        return;
    if (IsConverterFileSuffix(suffix) &&
        IsExistingFile(GetProgramFolderPath() + QStringLiteral("ConverterModule.exe"))) {
        const PatternEditor* editor = Library::GetPatternEditor();
        const bool hasPieces = editor != nullptr && !editor->GetPatterns().empty();
        // Set anew at each right click, because the pattern editor may have gained or lost
        // patterns since the last one. Open is left alone, as it needs no existing patterns.
        for (QAction* action : converterMenu->actions()) {
            if (action->objectName() == QLatin1String("UpdateCadFile") ||
                action->objectName() == QLatin1String("AddCadFile"))
                action->setEnabled(hasPieces);
        }
        // The zip suffix alone does not make a converter file: the archive must also pass the
        // Gerber check to get the converter menu.
        if (suffix == QLatin1String("zip") && !IsGerberZipFile(record.path))
            normalMenu->popup(cursor);
        else
            converterMenu->popup(cursor);
        return;
    }
    normalMenu->popup(cursor);
}

void FinderViewFileProvider::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void FinderViewFileProvider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !DragDropEnabled)
        return;
    // Small movements during a click must not start a drag. The distance is the sum of both axes:
    // from (10, 10) to (14, 13) is 7, below Qt's default of 10.
    if ((event->position().toPoint() - pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and Qt disposes of the drag itself afterwards, so
    // neither is deleted here.
    drag->setMimeData(CreateDragData());
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void FinderViewFileProvider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || record.type != 1 || record.path.isEmpty())
        return;
    const QFileInfo info(record.path);
    if (info.isDir()) {
        QString target = record.path;
        if (record.name == QLatin1String("..")) {
            const QStringList sections = record.path.split(QLatin1Char('/'));
            // Drops the last two sections: /lib/shirts/.. becomes /lib. For /lib/.. nothing is
            // left, and the next check turns that into the root.
            if (sections.size() >= 2)
                target.remove(QLatin1Char('/') + sections[sections.size() - 2] + QLatin1Char('/') + sections.last());
            // The parent of a folder at the top of the tree is the root itself.
            if (target.isEmpty() && record.path.startsWith(QLatin1Char('/')))
                target = QStringLiteral("/");
        }
        if (!QFileInfo(target).isDir())
            return;
        const QDir folder(target);
        if (folder.isRoot())
            ShowMessageBox(tr("Cannot move to the root folder."), 0);
        else if (folder.isReadable()) {
            // The panel gets the record itself; target serves only the checks above.
            if (panel != nullptr)
                panel->ShowFolder(record);
        } else
            ShowMessageBox(tr("No read permission."), 0);
        return;
    }
    if (!info.isFile())
        return;
    const QString suffix = GetFileSuffix(record.name);
    if (IsSupportedFileSuffix(suffix)) {
        if (mainWindow != nullptr)
            mainWindow->OpenFileByPath(record.path, false);
    } else if (IsTextureImageSuffix(suffix)) {
        ShowMessageBox(tr("Please drop image files onto a pattern."), 0);
    } else {
        ShowMessageBox(tr("File type not supported."), 0);
    }
}

void FinderViewFileProvider::enterEvent(QEnterEvent* event)
{
    if (panel != nullptr)
        panel->HoverFile(record.path);
    QWidget::enterEvent(event);
}

void FinderViewFileProvider::leaveEvent(QEvent* event)
{
    if (panel != nullptr)
        panel->HoverFile(QString());
    QWidget::leaveEvent(event);
}

// The menu's entries are the same for every file of the view: nothing to update before it shows.
void FinderViewFileProvider::UpdateMenu() {}

void FinderViewFileProvider::OnAddToWorkplace()
{
    // Lower case, so that PAC and pac are treated alike. A suffix that matches none of the cases
    // leaves kind at -1, and nothing is added.
    const QString suffix = LowerCase(GetFileSuffix(record.path));
    int kind = -1;
    if (suffix == QLatin1String("pac") || suffix == QLatin1String("zpac"))
        kind = VeliraRuzivodiInterface::KindGarment;
    else if (suffix == QLatin1String("avt") || suffix == QLatin1String("dae") || suffix == QLatin1String("obj") ||
             suffix == QLatin1String("stl"))
        kind = VeliraRuzivodiInterface::KindAvatar;
    else if (suffix == QLatin1String("dxf"))
        kind = VeliraRuzivodiInterface::KindDxf;
    else if (suffix == QLatin1String("pacx"))
        kind = VeliraRuzivodiInterface::KindPacX;
    if (kind >= 0 && mainWindow != nullptr)
        mainWindow->AddFileToWorkspace(kind, record.path, false);
}

void FinderViewFileProvider::OnOpenCadFile()
{
    // Differs from OnUpdateCadFile only in the last argument, which is false here and true there.
    if (IsConverterFileSuffix(GetFileSuffix(record.path)) && mainWindow != nullptr)
        mainWindow->OpenFileByPath(record.path, false);
}

void FinderViewFileProvider::OnAddCadFile()
{
    // Each converter format has its own kind. The zip check here goes by suffix alone; the Gerber
    // check was made when the menu was chosen.
    const QString suffix = LowerCase(GetFileSuffix(record.path));
    int kind = -1;
    if (suffix == QLatin1String("zip"))
        kind = VeliraRuzivodiInterface::KindGerberZip;
    else if (suffix == QLatin1String("mdl"))
        kind = VeliraRuzivodiInterface::KindMdl;
    else if (suffix == QLatin1String("dsn"))
        kind = VeliraRuzivodiInterface::KindDsn;
    if (kind >= 0 && mainWindow != nullptr)
        mainWindow->AddFileToWorkspace(kind, record.path, false);
}

void FinderViewFileProvider::OnUpdateCadFile()
{
    if (IsConverterFileSuffix(GetFileSuffix(record.path)) && mainWindow != nullptr)
        mainWindow->OpenFileByPath(record.path, true);
}
