// The library browser as a person uses it: the folder of the current favourite as icon tiles or
// list rows with thumbnails and shortened names, double clicks that enter folders or open files
// through the main window, the context menu that adds a file to the scene, the view toggle, and
// the busy period after every rebuild.
#include "support/WidgetShots.h"

#include "ui/librarybrowser/Finder.h"
#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/librarybrowser/FinderListWidgetItem.h"
#include "ui/librarybrowser/FinderStatus.h"
#include "ui/librarybrowser/FinderView.h"
#include "ui/librarybrowser/FinderViewFileProvider.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Velira;
using namespace WidgetShots;

namespace {

// Stands in for the main window's file handling and records what it is asked.
class RecordingMainWindow : public VeliraRuzivodiInterface
{
public:
    // One recorded request. Opening a file carries no kind, so kind is -1 there; flag holds the
    // update argument of an open or the last argument of an add.
    struct Call
    {
        QString what;
        int kind;
        QString path;
        bool flag;
    };
    void OpenFileByPath(const QString& path, bool update) override { calls.push_back({"open", -1, path, update}); }
    void AddFileToWorkspace(int kind, const QString& path, bool flag) override
    {
        calls.push_back({"add", kind, path, flag});
    }
    // Kept in call order. Tests also check its size, which shows that an action which should not
    // reach the main window did not.
    std::vector<Call> calls;
};

// QSettings cannot be copied, so the object is returned as a temporary that is built directly in
// the caller. Objects with the same organisation and application names share their values within
// the process, so a new one sees what another has just written.
QSettings FavoritesStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Favorites"));
}

// Replaces the stored favourites with these name and path pairs. A Finder reads them when it is
// constructed, so this must run before the browser under test is made.
void StoreFavorites(const std::vector<std::pair<QString, QString>>& entries)
{
    QSettings store = FavoritesStore();
    // Without this, the rows of a longer earlier list would stay in the store behind the new ones.
    store.clear();
    store.beginGroup(QStringLiteral("FavoriteList"));
    // The version is written for an empty list too. It is what separates a list the user emptied,
    // which stays empty, from a first start, which gets the default folders.
    store.setValue(QStringLiteral("version"), 2);
    // Passing the size explicitly records a count of 0 for an empty list, where the loop below
    // writes nothing.
    store.beginWriteArray(QStringLiteral("favorite_list"), static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        // QSettings counts array entries from 1 in its keys, so index 0 is stored as
        // favorite_list/1, the key other tests read back.
        store.setArrayIndex(static_cast<int>(i));
        store.setValue(QStringLiteral("name"), entries[i].first);
        store.setValue(QStringLiteral("type"), 1);
        store.setValue(QStringLiteral("path"), entries[i].second);
    }
    store.endArray();
    store.endGroup();
}

// Replaces a file that is already there, since WriteOnly truncates. The assertion leaves just this
// helper, so a caller carries on after a failure. The file is closed when the QFile goes out of
// scope.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Saves a picture of one colour in the format the path's suffix names. PNG is lossless and the
// image has no alpha channel, so tests can look for exactly this colour in thumbnails and
// screenshots.
void WriteImage(const QString& path, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// A garment file as the program saves it, with a picture in its header.
void WriteGarmentWithThumbnail(const QString& path, const QImage& picture)
{
    // The header takes its content from a file rather than from memory, so the content is first
    // written under a name of its own beside the target.
    const QString content = path + QStringLiteral(".content");
    WriteFile(content, "garment content");
    FileInfoHeader header(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, QStringLiteral("w"));
    ASSERT_TRUE(header.TakeContentFromFile(content));
    header.SetThumbnail(picture);
    ASSERT_TRUE(header.Write());
}

// Gives each test its own temporary folder of sample files, two stored favourites, a recording
// main window and recorded message boxes. A test opens the browser itself, so it can still replace
// the stored favourites first.
class Browser : public ::testing::Test
{
protected:
    // Fills the folder before the favourites are stored and before a Finder exists. The files are
    // chosen in pairs that differ in one respect, such as letter case or a neighbouring file, so
    // that each listing rule has a case on both sides.
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(root.isValid());
        folder = root.path() + QStringLiteral("/Garment");
        QDir().mkpath(folder + QStringLiteral("/Tops"));
        QDir().mkpath(folder + QStringLiteral("/Male_B"));
        // Differs from Male_B in case alone, so the folder needs a case-sensitive file system. The
        // upper-case name gets an avatar icon and this one the plain folder icon.
        QDir().mkpath(folder + QStringLiteral("/male_b"));
        WriteFile(folder + QStringLiteral("/Shirt.zpac"), "not a real garment");
        WriteImage(folder + QStringLiteral("/Shirt.png"), 40, 40, Qt::white); // the garment's preview
        // Twice as high as wide: at 70 pixels on the longer side it becomes 35 by 70 in icon view,
        // and at 20 it becomes 10 by 20 in list rows.
        WriteImage(folder + QStringLiteral("/Tall.png"), 200, 400, QColor(30, 160, 90));
        // Begins with the PNG signature but holds no image data, so it passes for a PNG until it
        // is decoded.
        WriteFile(folder + QStringLiteral("/Broken.png"), "\x89PNG\r\n\x1a\n broken");
        WriteFile(folder + QStringLiteral("/walk.bvh"), "x");
        // The lower-case .bvh file above is left out of the listing and this one is shown, so the
        // hidden suffixes are matched with their case.
        WriteFile(folder + QStringLiteral("/Walk.BVH"), "x");
        WriteFile(folder + QStringLiteral("/body.mtl"), "x");
        WriteFile(folder + QStringLiteral("/Pattern.dxf"), "x");
        WriteFile(folder + QStringLiteral("/Archive.zip"), "x");
        WriteFile(folder + QStringLiteral("/A very long file name that will not fit.dxf"), "x");
        WriteFile(folder + QStringLiteral("/notes.txt"), "x");
        // At 70 pixels on the longer side this 100 by 50 picture becomes 70 by 35.
        QImage coat(100, 50, QImage::Format_RGB32);
        coat.fill(QColor(180, 40, 160));
        WriteGarmentWithThumbnail(folder + QStringLiteral("/Coat.zpac"), coat);
        StoreFavorites(
            {{QStringLiteral("Garment"), folder}, {QStringLiteral("Tops"), folder + QStringLiteral("/Tops")}});
    }

    // A browser in a window the size of the library dock, shown and past its busy period.
    std::unique_ptr<Finder> OpenBrowser()
    {
        // The test owns the browser. It lives in the test body, so it is gone before the fixture's
        // main window and message box recorder are destroyed.
        auto finder = std::make_unique<Finder>(&mainWindow, nullptr);
        finder->resize(300, 620);
        finder->move(50, 50);
        finder->show();
        // An ASSERT cannot be used in a function that returns a value, so a window that does not
        // appear is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finder.get()));
        WaitUntilIdle(*finder);
        // The damaged picture shows its file's icon and tells nothing.
        for (const auto& box : boxes.shown)
            EXPECT_FALSE(box.request.text.contains(QLatin1String("Broken.png"))) << box.request.text.toStdString();
        // Tests count the boxes their own actions cause, so whatever was told while opening is
        // dropped here.
        boxes.shown.clear();
        return finder;
    }

    // To be called after each step that rebuilds the folder view. Until the refresh thread ends
    // the busy period, folder changes and the view toggle are ignored, and replaced widgets may
    // still be waiting for deletion.
    static void WaitUntilIdle(Finder& finder)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finder.IsViewBusy(); }, 2000));
        // Carries out pending deleteLater calls now, so that a later findChild cannot return a
        // widget that is already on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Lets remaining layout and paint events run before positions are read or pictures are
        // taken.
        QTest::qWait(20);
    }

    // Gathers the items of both view forms under their common base, so tests need not know which
    // form is showing. Fetch them again after a rebuild instead of keeping the pointers.
    static std::vector<FinderViewFileProvider*> Items(Finder& finder)
    {
        std::vector<FinderViewFileProvider*> items;
        for (auto* item : finder.GetFolderView()->GetIconItems())
            items.push_back(item);
        for (auto* item : finder.GetFolderView()->GetListItems())
            items.push_back(item);
        return items;
    }

    // Finds an item by its full name, not the shortened label, and with case, which tells Male_B
    // from male_b. ADD_FAILURE does not leave the function, so a missing item is recorded and null
    // reaches the caller.
    static FinderViewFileProvider* Item(Finder& finder, const QString& name)
    {
        for (FinderViewFileProvider* item : Items(finder)) {
            if (item->GetRecord().name == name)
                return item;
        }
        ADD_FAILURE() << "no item " << name.toStdString();
        return nullptr;
    }

    static QStringList Names(const FinderView& view)
    {
        QStringList names;
        for (const FinderFavoriteInfo& entry : view.GetEntries())
            names.append(entry.name);
        return names;
    }

    // Declared first and so destroyed last among these members; its destructor removes the folder
    // with its files.
    QTemporaryDir root;
    QString folder;
    RecordingMainWindow mainWindow;
    // Answers Ok unless a test changes answer. A test that meets a Yes or No question must set it
    // before the click that asks.
    VeliraTest::RecordingMessageBoxService boxes{MessageBoxResult::Ok};
};

TEST_F(Browser, ListsTheFolderWithPicturesInIconView)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder);
    EXPECT_EQ(finder->GetFavoriteList()->ItemCount(), 2);
    ASSERT_NE(finder->GetFolderView(), nullptr);
    // ".." first, folders before files, the garment's preview and the hidden suffixes left out.
    const QStringList names = Names(*finder->GetFolderView());
    // value() gives an empty string when the list is too short, so an empty listing fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(names.value(0), QStringLiteral(".."));
    // Upper-case letters sort before lower-case ones, so male_b comes after Tops.
    EXPECT_EQ(names.mid(1, 3), (QStringList{"Male_B", "Tops", "male_b"}));
    EXPECT_TRUE(names.contains(QStringLiteral("Shirt.zpac")));
    EXPECT_TRUE(names.contains(QStringLiteral("Walk.BVH")));
    for (const char* hidden : {"Shirt.png", "walk.bvh", "body.mtl", "."})
        EXPECT_FALSE(names.contains(QString::fromLatin1(hidden))) << hidden;
    // The parent entry's path is joined as text and not resolved.
    EXPECT_EQ(finder->GetFolderView()->GetEntries()[0].path, folder + QStringLiteral("/.."));

    // Three columns of 84 in a 288-wide view.
    EXPECT_EQ(finder->GetFolderView()->columnCount, 3);
    // Rounds up to whole rows: 13 entries, for example, give (13 + 2) / 3 = 5 rows and a content
    // height of 570.
    const int rows = (static_cast<int>(names.size()) + 2) / 3;
    EXPECT_EQ(finder->GetFolderView()->contentHeight, 114 * rows);

    FinderViewFileProvider* tall = Item(*finder, QStringLiteral("Tall.png"));
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(tall->GetPicture(), nullptr);
    // The 200 by 400 picture is scaled so that its longer side is 70: 200 * 70 / 400 = 35.
    EXPECT_EQ(tall->GetPicture()->size(), QSize(35, 70));
    EXPECT_EQ(tall->GetPictureLabel()->toolTip(), QStringLiteral("Tall.png"));
    // Compares pointers: folder and suffix icons are the browser's own shared pixmaps, not a copy
    // for each item.
    EXPECT_EQ(Item(*finder, QStringLiteral("Male_B"))->GetPicture(), finder->GetAvatarFolderIcon("Male_B"));
    EXPECT_EQ(Item(*finder, QStringLiteral("male_b"))->GetPicture(), finder->GetFolderIcon());
    // A folder's tooltip is its full path, while a file's is just its name.
    EXPECT_EQ(Item(*finder, QStringLiteral("Tops"))->GetPictureLabel()->toolTip(), folder + QStringLiteral("/Tops"));
    // A damaged picture, and a garment file that is no container, fall back to their suffix icons.
    EXPECT_EQ(Item(*finder, QStringLiteral("Broken.png"))->GetPicture(), finder->GetSuffixIcon("png"));
    EXPECT_EQ(Item(*finder, QStringLiteral("Shirt.zpac"))->GetPicture(), finder->GetSuffixIcon("zpac"));
    // A saved garment shows the picture in its header, 70 pixels on the longer side.
    const QPixmap* coat = Item(*finder, QStringLiteral("Coat.zpac"))->GetPicture();
    ASSERT_NE(coat, nullptr);
    EXPECT_EQ(coat->size(), QSize(70, 35));
    // Reads the middle of the thumbnail. The source has one colour throughout, so scaling cannot
    // shift it and an exact comparison holds.
    EXPECT_EQ(QColor(coat->toImage().pixel(35, 17)), QColor(180, 40, 160));
    // The long name keeps its suffix after the dots.
    const QString shown =
        Item(*finder, QStringLiteral("A very long file name that will not fit.dxf"))->GetNameLabel()->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("A ")));
    // The dots stand in for the end of the base name together with the suffix's own dot, hence
    // three dots and not four.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...dxf")));

    // The tile may lie below the visible part of the scroll area, and the screenshot shows only
    // what is in sight.
    finder->findChild<QScrollArea*>(QStringLiteral("FinderScrollArea"))->ensureWidgetVisible(tall);
    const QImage image = Grab(finder.get(), QStringLiteral("library-browser-icons"));
    EXPECT_EQ(image.size(), finder->size());
    // A blank or unpainted window would have just a few colours.
    EXPECT_GT(DistinctColours(image, image.rect()), 30);
    const QRect thumbnail = AreaIn(finder.get(), tall->GetPictureLabel());
    // Asks for 80 percent of the thumbnail, 1960 of its 2450 pixels, in the picture's green.
    EXPECT_GT(PixelsNear(image, thumbnail, QColor(30, 160, 90)), 35 * 70 * 8 / 10);

    // The status bar keeps its own height inside the 25-pixel status row, and its line stays empty
    // while items are hovered and pressed.
    FinderStatus* status = finder->GetStatus();
    EXPECT_EQ(status->height(), 36);
    EXPECT_EQ(status->parentWidget()->height(), 25);
    EXPECT_EQ(status->label->objectName(), QStringLiteral("FinderStatusFileNameLabel"));
    QTest::mouseMove(tall->GetPictureLabel());
    // Moves onto the item and presses it before reading the line, so both events have had their
    // chance to write to it.
    QTest::mouseClick(tall->GetPictureLabel(), Qt::LeftButton);
    EXPECT_EQ(status->label->text(), QString());
    EXPECT_EQ(status->text, QString());
}

// A view made for any folder: its entries in the browser's order, its items laid out for the width
// the panel gives it.
TEST_F(Browser, FolderViewsOrderAndLayOutTheirEntries)
{
    // The views below take their icons and thumbnails from this browser but are built directly, so
    // folders that are not favourites can be shown.
    std::unique_ptr<Finder> finder = OpenBrowser();
    const QString five = root.path() + QStringLiteral("/Five");
    for (const char* sub : {"/a", "/B"})
        ASSERT_TRUE(QDir().mkpath(five + QString::fromLatin1(sub)));
    WriteFile(five + QStringLiteral("/y.txt"), "x");
    WriteFile(five + QStringLiteral("/Z.txt"), "x");
    const QString empty = root.path() + QStringLiteral("/Empty");
    ASSERT_TRUE(QDir().mkpath(empty));

    // The first and last paths are checked as well as the names, because they show how the folder
    // path and the entry name are joined.
    struct Case
    {
        QString path;
        QStringList names;
        QString firstPath;
        QString lastPath;
    };
    const Case cases[] = {
        // Folders first, each group in case-sensitive order.
        {five, {"..", "B", "a", "Z.txt", "y.txt"}, five + QStringLiteral("/.."), five + QStringLiteral("/y.txt")},
        // A folder path ending in "/" gives single separators.
        {five + QLatin1Char('/'),
         {"..", "B", "a", "Z.txt", "y.txt"},
         five + QStringLiteral("/.."),
         five + QStringLiteral("/y.txt")},
        {empty, {".."}, empty + QStringLiteral("/.."), empty + QStringLiteral("/..")},
        // The root folder shows nothing and says nothing.
        {QStringLiteral("/"), {}, QString(), QString()},
    };
    for (const Case& c : cases) {
        // The view is given this record's address, so the record is declared first and outlives
        // it.
        const FinderFavoriteInfo record(QStringLiteral("Shown"), c.path);
        // The fourth argument picks the view form: 0 for icon tiles, 1 for list rows.
        FinderView view(&record, finder.get(), &mainWindow, 0, nullptr);
        EXPECT_EQ(Names(view), c.names) << c.path.toStdString();
        EXPECT_EQ(view.GetIconItems().size(), static_cast<size_t>(c.names.size())) << c.path.toStdString();
        // The root folder gives no entries, and front() and back() must not be called on an empty
        // vector.
        if (!c.names.isEmpty()) {
            EXPECT_EQ(view.GetEntries().front().path, c.firstPath);
            EXPECT_EQ(view.GetEntries().back().path, c.lastPath);
        }
    }
    EXPECT_TRUE(boxes.shown.empty());

    // The grid takes as many 84-pixel columns as the width holds, at least one; rows are 114 high.
    const FinderFavoriteInfo record(QStringLiteral("Five"), five);
    FinderView grid(&record, finder.get(), &mainWindow, 0, nullptr);
    // Five entries in each case. 250 holds two columns, since three need 252, which makes three
    // rows and 3 * 114 = 342. 270 holds three columns and two rows, 228. Widths below 84 fall back
    // to one column and five rows, 570.
    const struct
    {
        int width, columns, height;
    } widths[] = {{250, 2, 342}, {270, 3, 228}, {83, 1, 570}, {0, 1, 570}};
    for (const auto& w : widths) {
        grid.viewWidth = w.width;
        // Works from viewWidth and sets the column count and content height. The widget's own size
        // is not taken from it here, which is why the grid is resized by hand before it is shown.
        grid.LayoutItems();
        EXPECT_EQ(grid.columnCount, w.columns) << w.width;
        EXPECT_EQ(grid.contentHeight, w.height) << w.width;
    }
    grid.viewWidth = 250;
    grid.LayoutItems();
    grid.resize(grid.viewWidth, grid.contentHeight);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage tiles = Grab(&grid, QStringLiteral("folder-view-grid"));
    EXPECT_EQ(tiles.size(), QSize(250, 342));
    // Five tiles in two columns: the fifth sits alone at the left of the third row.
    std::vector<QRect> cells;
    for (FinderViewFileIconProvider* item : grid.GetIconItems())
        cells.push_back(AreaIn(&grid, item));
    // The second tile starts one column width to the right in the same row, and the third opens
    // the next row at the left edge.
    EXPECT_EQ(cells[1].topLeft(), QPoint(84, 0));
    EXPECT_EQ(cells[2].left(), 0);
    EXPECT_EQ(cells[4].left(), 0);
    // A strict comparison: a row that starts on the last pixel line of the row above counts as an
    // overlap.
    EXPECT_GT(cells[2].top(), cells[0].bottom());
    EXPECT_GT(cells[4].top(), cells[2].bottom());
    EXPECT_GT(DistinctColours(tiles, cells[4]), 3);
    // The free strip to the right of the fifth tile. QRect::right() is the last column inside the
    // rectangle, so a tile whose right() is 83 leaves a strip from x 84 that is 250 - 83 - 1 = 166
    // wide.
    const QRect besideLast(cells[4].right() + 1, cells[4].top(), 250 - cells[4].right() - 1, cells[4].height());
    // With tolerance 0, each pixel of the strip must be the popup background, so nothing of a
    // sixth tile or of leftover painting may show.
    EXPECT_EQ(PixelsNear(tiles, besideLast, QColor(g_colorAndStyleSheet.VL_BG_POPUP_3DEPTH_COLOR), 0),
              besideLast.width() * besideLast.height());

    // Rows of 24 with one row to spare.
    FinderView list(&record, finder.get(), &mainWindow, 1, nullptr);
    ASSERT_EQ(list.GetListItems().size(), 5u);
    EXPECT_TRUE(list.GetIconItems().empty());
    // Five rows of 24 and the spare one: 120 + 24 = 144.
    EXPECT_EQ(list.contentHeight, 144);

    // A folder that is gone: the message, and an empty view.
    const FinderFavoriteInfo gone(QStringLiteral("Gone"), root.path() + QStringLiteral("/Gone"));
    // Unlike the empty folder above, which still lists "..", a missing folder gives no entries, so
    // there is no parent entry to climb out by.
    FinderView missing(&gone, finder.get(), &mainWindow, 0, nullptr);
    EXPECT_TRUE(missing.GetEntries().empty());
    EXPECT_TRUE(missing.GetIconItems().empty());
    // No box had been shown up to the grid, so this one belongs to the missing folder alone.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("The folder assigned to Favorites does not exist.  The "
                                                          "contents of the folder cannot be viewed."));
}

// Pointer comparison shows whether a thumbnail was taken from the cache or loaded again; once the
// file changes, the size of the new picture tells instead.
TEST_F(Browser, ThumbnailsAreCachedUntilTheFileChanges)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    const QString tallPath = folder + QStringLiteral("/Tall.png");
    // The cache is keyed by the full path of the file. This must be an ASSERT, because at() on the
    // next line throws for a missing key.
    ASSERT_EQ(finder->GetThumbnailCache()->count(tallPath), 1u);
    QPixmap* cached = finder->GetThumbnailCache()->at(tallPath).thumbnail;
    EXPECT_EQ(Item(*finder, QStringLiteral("Tall.png"))->GetPicture(), cached);

    QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("FinderButtonRefresh")), Qt::LeftButton);
    WaitUntilIdle(*finder);
    // The refresh built new items, yet this one shows the very same pixmap, so the file was not
    // decoded a second time.
    EXPECT_EQ(Item(*finder, QStringLiteral("Tall.png"))->GetPicture(), cached);

    // Turned from upright to wide, so a reload shows in the thumbnail's size: 70 by 35 instead of
    // 35 by 70.
    WriteImage(tallPath, 400, 200, QColor(200, 40, 40));
    QFile touched(tallPath);
    // Setting a file time needs an open file, and ReadWrite keeps the content that WriteOnly would
    // truncate.
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // The rewrite may fall within the same time step as the first write. A minute ahead makes the
    // modification time differ for certain.
    touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    finder->RefreshCurrentFolder();
    WaitUntilIdle(*finder);
    // The old pointer is not compared here: a new pixmap could be given the same address, so its
    // size has to prove the reload.
    EXPECT_EQ(Item(*finder, QStringLiteral("Tall.png"))->GetPicture()->size(), QSize(70, 35));
}

TEST_F(Browser, DoubleClicksEnterFoldersAndOpenFilesThroughTheMainWindow)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    QTest::mouseDClick(Item(*finder, QStringLiteral("Shirt.zpac"))->GetPictureLabel(), Qt::LeftButton);
    ASSERT_EQ(mainWindow.calls.size(), 1u);
    EXPECT_EQ(mainWindow.calls[0].what, QStringLiteral("open"));
    EXPECT_EQ(mainWindow.calls[0].path, folder + QStringLiteral("/Shirt.zpac"));
    // A double click asks for a plain open, with the update argument false.
    EXPECT_FALSE(mainWindow.calls[0].flag);

    QTest::mouseDClick(Item(*finder, QStringLiteral("Tall.png"))->GetPictureLabel(), Qt::LeftButton);
    QTest::mouseDClick(Item(*finder, QStringLiteral("notes.txt"))->GetPictureLabel(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Please drop image files onto a pattern."));
    EXPECT_EQ(boxes.shown[1].request.text, QStringLiteral("File type not supported."));
    // Still the one call from the garment file, so neither the picture nor the text file reached
    // the main window.
    EXPECT_EQ(mainWindow.calls.size(), 1u);

    // Into a folder; a folder change while the refresh thread has not yet ended the busy period is
    // ignored.
    QTest::mouseDClick(Item(*finder, QStringLiteral("Tops"))->GetPictureLabel(), Qt::LeftButton);
    // The folder changes within the double click itself; just the busy period lasts longer.
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder + QStringLiteral("/Tops"));
    WaitUntilIdle(*finder);
    FinderViewFileProvider* up = Item(*finder, QStringLiteral(".."));
    ASSERT_NE(up, nullptr);
    // Set by hand because the real busy period ends on its own after about 100 ms, which would
    // leave the outcome of the click to timing.
    finder->SetViewBusy(true);
    QTest::mouseDClick(up->GetPictureLabel(), Qt::LeftButton);
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder + QStringLiteral("/Tops"));
    // No refresh thread belongs to the flag set above, so the test must end the busy period itself
    // or the next double click would be ignored too.
    finder->SetViewBusy(false);

    QTest::mouseDClick(Item(*finder, QStringLiteral(".."))->GetPictureLabel(), Qt::LeftButton);
    // Going up appends ".." to the current path instead of shortening it. That the parent is
    // really shown is checked by its content below.
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder + QStringLiteral("/Tops/.."));
    WaitUntilIdle(*finder);
    EXPECT_TRUE(Names(*finder->GetFolderView()).contains(QStringLiteral("Shirt.zpac")));
}

TEST_F(Browser, EveryRebuildStartsABusyPeriodThatTheRefreshThreadEnds)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    // Any build's thread ends the busy period, so every thread of the opening builds must have
    // ended before the rebuild below (each sleeps 100 ms).
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    finder->RefreshCurrentFolder();
    // Read straight after the rebuild and before the clock, so that a thread waking between the
    // two reads cannot turn a correct result into a failure.
    const bool busy = finder->IsViewBusy();
    // The thread sleeps 100 ms from the end of the rebuild: a rebuild that took less is still busy.
    if (clock.elapsed() < 90) {
        EXPECT_TRUE(busy);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finder->IsViewBusy(); }, 2000));
    // The browser can go while a refresh thread still sleeps.
    finder->RefreshCurrentFolder();
    // Destroys the browser while the thread started one line above is still asleep.
    finder.reset();
    // Longer than the thread's sleep, so it wakes within this test and a use of the destroyed
    // browser would show up here.
    QTest::qWait(150);
}

TEST_F(Browser, TheRootFolderIsNotEntered)
{
    // Replaces what SetUp stored. From /usr, one step up is the root folder.
    StoreFavorites({{QStringLiteral("usr"), QStringLiteral("/usr")}});
    std::unique_ptr<Finder> finder = OpenBrowser();
    QTest::mouseDClick(Item(*finder, QStringLiteral(".."))->GetPictureLabel(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Cannot move to the root folder."));
    // The refusal comes before the change: the folder is still the old one.
    EXPECT_EQ(finder->GetCurrentFolderPath(), QStringLiteral("/usr"));
}

TEST_F(Browser, PressHighlightsOneItemAndTheContextMenuAddsToTheScene)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    FinderViewFileProvider* dxf = Item(*finder, QStringLiteral("Pattern.dxf"));
    FinderViewFileProvider* zip = Item(*finder, QStringLiteral("Archive.zip"));
    // A click on the picture and a click on the name both reach the item, so the two clicks here
    // use one each.
    QTest::mouseClick(dxf->GetPictureLabel(), Qt::LeftButton);
    EXPECT_TRUE(dxf->selected);
    QTest::mouseClick(zip->GetNameLabel(), Qt::LeftButton);
    EXPECT_FALSE(dxf->selected);
    EXPECT_TRUE(zip->selected);

    QTest::mouseClick(dxf->GetPictureLabel(), Qt::RightButton);
    // The menu may need a pass of the event loop to appear. The test goes on while it is open and
    // takes its picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dxf->GetNormalMenu()->isVisible(); }, 1000));
    const QImage image = Grab(finder.get(), QStringLiteral("library-browser-menu"));
    EXPECT_GT(DistinctColours(image, AreaIn(finder.get(), dxf)), 3);
    // Looked up by object name, so the check does not depend on the wording of the menu.
    QAction* add = dxf->GetNormalMenu()->findChild<QAction*>(QStringLiteral("actionAddToWorkplace"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    // trigger() runs the command without closing the menu. An open popup would take the later
    // clicks and would spoil the check for no popup at the end.
    dxf->GetNormalMenu()->hide();
    ASSERT_EQ(mainWindow.calls.size(), 1u);
    EXPECT_EQ(mainWindow.calls[0].what, QStringLiteral("add"));
    EXPECT_EQ(mainWindow.calls[0].kind, 15);
    EXPECT_FALSE(mainWindow.calls[0].flag);

    // Without the converter program a zip file gets the normal menu, whose command does nothing for it.
    QTest::mouseClick(zip->GetPictureLabel(), Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zip->GetNormalMenu()->isVisible(); }, 1000));
    EXPECT_FALSE(zip->GetConverterMenu()->isVisible());
    zip->GetNormalMenu()->hide();
    // Runs the menu command's handler directly; the call count of 1 below is still the one for the
    // dxf file.
    zip->OnAddToWorkplace();
    EXPECT_EQ(mainWindow.calls.size(), 1u);
    // No menu for kinds that cannot be added, nor for "..".
    FinderViewFileProvider* notes = Item(*finder, QStringLiteral("notes.txt"));
    QTest::mouseClick(notes->GetPictureLabel(), Qt::RightButton);
    QTest::mouseClick(Item(*finder, QStringLiteral(".."))->GetPictureLabel(), Qt::RightButton);
    // Gives a menu time to appear, since the check for none would pass too early otherwise.
    QTest::qWait(50);
    // Covers both menus of both items, because it asks for any open popup in the program. The
    // earlier menus had to be hidden for this.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A drag runs its own event loop inside the mouse move, so the test can look at it and end it just
// from a timer that was set beforehand.
TEST_F(Browser, DraggingAnItemCarriesItsPath)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    FinderViewFileProvider* tall = Item(*finder, QStringLiteral("Tall.png"));
    ASSERT_NE(tall, nullptr);
    finder->findChild<QScrollArea*>(QStringLiteral("FinderScrollArea"))->ensureWidgetVisible(tall);
    QLabel* picture = tall->GetPictureLabel();
    const QPoint start = picture->rect().center();
    // Five pixels past the distance at which Qt counts a move with the button down as a drag.
    const QPoint end = start + QPoint(QApplication::startDragDistance() + 5, 0);

    // Drags whatever it is offered while it runs, then lets go with Escape.
    QString carried;
    int drags = 0;
    // Tells a drag still running, which holds the mouse move, from a QDrag object that is left
    // over after the move has returned.
    bool moveReturned = false;
    // Must be called before the mouse events, as a drag blocks in the move. The timer works on
    // this function's locals by reference, so each use is followed by a wait of 300 ms, longer
    // than the timer's 200, before they could go out of scope.
    auto dragWatch = [&] {
        moveReturned = false;
        QTimer::singleShot(200, [&] {
            // A running drag holds the move that started it.
            if (auto* drag = tall->findChild<QDrag*>(); drag != nullptr && !moveReturned) {
                ++drags;
                // The path travels as the HTML part of the mime data.
                carried = drag->mimeData()->html();
            }
            // Escape cancels the drag, which lets the blocked mouse move return. With no drag
            // running, the key goes to the focused widget or to the item.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tall, Qt::Key_Escape);
        });
    };
    // Switched off program-wide: no drag.
    DragDropEnabled = false;
    dragWatch();
    QTest::mousePress(picture, Qt::LeftButton, {}, start);
    QTest::mouseMove(picture, end);
    moveReturned = true;
    QTest::mouseRelease(picture, Qt::LeftButton, {}, end);
    QTest::qWait(300);
    // The switch is global to the program, so it has to be turned on again for the second half and
    // for the tests that follow.
    DragDropEnabled = true;
    EXPECT_EQ(drags, 0);

    dragWatch();
    QTest::mousePress(picture, Qt::LeftButton, {}, start);
    // Returns after the timer has cancelled the drag with Escape.
    QTest::mouseMove(picture, end);
    moveReturned = true;
    QTest::mouseRelease(picture, Qt::LeftButton, {}, end);
    QTest::qWait(300);
    // Exactly one drag, the one from the second round, since the count was still 0 after the
    // first.
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(carried, folder + QStringLiteral("/Tall.png"));
}

TEST_F(Browser, ViewToggleRebuildsAsListRows)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    // Just the button for the other form exists, so in icon view there is no icon button to find.
    EXPECT_EQ(finder->findChild<QPushButton*>(QStringLiteral("FinderButtonViewIcon")), nullptr);
    QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("FinderButtonViewList")), Qt::LeftButton);
    ASSERT_EQ(finder->GetViewForm(), 1);
    // The wait also clears away the old toggle button, so the lookups below find the current one.
    WaitUntilIdle(*finder);
    // Inside the busy period the toggle back does nothing.
    QPushButton* iconButton = finder->findChild<QPushButton*>(QStringLiteral("FinderButtonViewIcon"));
    ASSERT_NE(iconButton, nullptr);
    // Holds the busy state still by hand, so the ignored click does not depend on how fast the
    // refresh thread is.
    finder->SetViewBusy(true);
    QTest::mouseClick(iconButton, Qt::LeftButton);
    EXPECT_EQ(finder->GetViewForm(), 1);
    finder->SetViewBusy(false);
    EXPECT_EQ(finder->findChild<QPushButton*>(QStringLiteral("FinderButtonViewList")), nullptr);
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder);
    const int entries = static_cast<int>(finder->GetFolderView()->GetEntries().size());
    // Rows of 24 plus one to spare: 13 entries, for example, give 312 + 24 = 336.
    EXPECT_EQ(finder->GetFolderView()->contentHeight, 24 * entries + 24);
    FinderViewFileProvider* tall = Item(*finder, QStringLiteral("Tall.png"));
    ASSERT_NE(tall, nullptr);
    // In list rows the longer side is 20, so the 200 by 400 picture becomes 10 by 20.
    EXPECT_EQ(tall->GetPictureLabel()->pixmap().size(), QSize(10, 20));
    EXPECT_EQ(tall->GetNameLabel()->text(), QStringLiteral("Tall.png"));

    const QImage image = Grab(finder.get(), QStringLiteral("library-browser-list"));
    EXPECT_EQ(image.size(), finder->size());
    // The picture covers 10 * 20 = 200 pixels, so more than half must be in its green.
    EXPECT_GT(PixelsNear(image, AreaIn(finder.get(), tall->GetPictureLabel()), QColor(30, 160, 90)), 100);

    QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("FinderButtonViewIcon")), Qt::LeftButton);
    WaitUntilIdle(*finder);
    EXPECT_EQ(finder->GetViewForm(), 0);
    EXPECT_FALSE(finder->GetFolderView()->GetIconItems().empty());
}

TEST_F(Browser, FavouritesChooseTheFolderAndDeletingTheLastLeavesAnEmptyView)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    QTest::mouseClick(finder->GetFavoriteList()->ItemAt(1), Qt::LeftButton);
    EXPECT_EQ(finder->GetCurrentIndex(), 1);
    EXPECT_EQ(finder->GetCurrentFolderPath(), folder + QStringLiteral("/Tops"));
    WaitUntilIdle(*finder);
    // Deletes by index and asks nothing; the question belongs to the Delete button, which another
    // test covers.
    finder->DeleteFavorite(1);
    WaitUntilIdle(*finder);
    finder->DeleteFavorite(0);
    EXPECT_TRUE(finder->GetFavorites().empty());
    EXPECT_TRUE(finder->GetCurrentFolderPath().isEmpty());
    // With no favourite left the current record is a blank one, and its type is still 1.
    EXPECT_EQ(finder->GetCurrentRecord().type, 1);
    EXPECT_TRUE(finder->GetFolderView()->GetEntries().empty());
    // The first browser must be gone before the second one is made, so that the second reads what
    // the first left in the store.
    finder.reset();
    // Stored empty with version 2: the next browser starts empty, without the defaults.
    Finder again(&mainWindow, nullptr);
    EXPECT_TRUE(again.GetFavorites().empty());
}

namespace {

// Looks for the button inside the favourites list alone and not in the whole browser. A missing
// button is recorded and null is returned, because an ASSERT cannot be used in a function with a
// return value.
QPushButton* FavoriteButton(Finder& finder, const char* name)
{
    auto* button = finder.GetFavoriteList()->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

QStringList FavoriteNames(const Finder& finder)
{
    QStringList names;
    for (const FinderFavoriteInfo& favorite : finder.GetFavorites())
        names.append(favorite.name);
    return names;
}

// Answers the next folder dialog with path (cancels it when path is empty).
void AnswerFolderDialog(const QString& path, QString* startFolder)
{
    // Call this before the click that opens the dialog: the dialog blocks the click, and the timer
    // fires inside its event loop. The path is copied because the timer outlives this call, while
    // startFolder must point to something that still exists when it fires.
    QTimer::singleShot(300, [path, startFolder] {
        // Works just with Qt's own dialog, since a native one is no QFileDialog widget. The tests
        // therefore turn native dialogs off first.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (startFolder != nullptr)
            *startFolder = dialog->directory().absolutePath();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The object name Qt gives the name field in its own file dialog.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        nameEdit->setText(path);
        // Return in the name field accepts the dialog, as it would for a person typing the path.
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
}

} // namespace

TEST_F(Browser, FavouriteRowsShowTheirVersionOnHoverAndCopyTheirPath)
{
    // Two asset sections inside each other, so the test can tell which of the two versions the row
    // shows.
    const QString versioned = folder + QStringLiteral("/Assets_ver_1.0/Assets_ver_2.3.52");
    ASSERT_TRUE(QDir().mkpath(versioned));
    StoreFavorites({{QStringLiteral("Garment"), folder}, {QStringLiteral("Assets"), versioned}});
    std::unique_ptr<Finder> finder = OpenBrowser();
    FinderFavoriteList* list = finder->GetFavoriteList();
    ASSERT_EQ(list->ItemCount(), 2);
    FinderListWidgetItem* assets = list->ItemAt(1);
    EXPECT_TRUE(list->ItemAt(0)->IsSelected());
    EXPECT_FALSE(assets->IsSelected());

    // The later asset section's version while the pointer is over the row, nothing after.
    QTest::mouseMove(assets, QPoint(40, 12));
    // The pointer's arrival is delivered through the event loop, so the label is polled instead of
    // read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !assets->GetVersionLabel()->text().isEmpty(); }, 1000));
    // The label holds a leading space, and the version is that of the inner section, not 1.0.
    EXPECT_EQ(assets->GetVersionLabel()->text(), QStringLiteral(" 2.3.52"));
    QTest::mouseMove(finder->GetFolderView(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return assets->GetVersionLabel()->text().isEmpty(); }, 1000));
    EXPECT_EQ(FinderListWidgetItem::AssetVersionOfPath(folder), QString());

    // Right click, "Copy the path": exactly the stored path on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    bool chosen = false;
    // Set before the right click, so it still fires if the menu runs an event loop of its own. An
    // ASSERT in here leaves just the lambda; chosen then stays false and the wait below fails.
    QTimer::singleShot(300, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copy the path"));
        // actionGeometry is in the menu's own coordinates, so the click on the menu needs no
        // mapping.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
        chosen = true;
    });
    // Through the window, as the pointer would: the window turns the right press into a context menu.
    QTest::mouseClick(finder->windowHandle(), Qt::RightButton, {}, assets->mapTo(finder.get(), QPoint(40, 12)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; }, 2000));
    EXPECT_EQ(QApplication::clipboard()->text(), versioned);
    EXPECT_EQ(finder->GetCurrentIndex(), 0); // the right click chose nothing

    // While a long operation shows its progress bar, a click chooses nothing.
    {
        VLProgressDisplay display(finder.get());
        // Declared after the display and so destroyed before it; the service slot does not outlive
        // the object it was given.
        ScopedService<IProgressDisplay> displaySlot(&display);
        display.ShowBar();
        EXPECT_TRUE(VLProgressManager::HasProgressBar());
        QTest::mouseClick(assets, Qt::LeftButton);
        EXPECT_EQ(finder->GetCurrentIndex(), 0);
        EXPECT_FALSE(assets->IsSelected());
        // The bar has to be gone before the next click, which is expected to choose the row again.
        display.RemoveBar();
    }

    // A left click chooses the row: the highlight moves with it.
    QTest::mouseClick(assets, Qt::LeftButton);
    EXPECT_EQ(finder->GetCurrentIndex(), 1);
    EXPECT_TRUE(assets->IsSelected());
    EXPECT_FALSE(list->ItemAt(0)->IsSelected());
    WaitUntilIdle(*finder);
    const QImage image = Grab(finder.get(), QStringLiteral("library-browser-favourites"));
    EXPECT_EQ(image.size(), finder->size());
    const QRect selectedRow = AreaIn(finder.get(), assets->GetFrame());
    const QRect otherRow = AreaIn(finder.get(), list->ItemAt(0)->GetFrame());
    // The highlight must fill more than half of the selected row, which leaves room for the name
    // and the version drawn over it. The other row may have at most a twentieth of it.
    EXPECT_GT(PixelsNear(image, selectedRow, QColor(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR), 2),
              selectedRow.width() * selectedRow.height() / 2);
    EXPECT_LT(PixelsNear(image, otherRow, QColor(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR), 2),
              otherRow.width() * otherRow.height() / 20);
    EXPECT_GT(DistinctColours(image, AreaIn(finder.get(), assets->GetNameLabel())), 2); // the name is drawn
    // The status row's button shows its picture, not a blank face.
    auto* refresh = finder->findChild<QPushButton*>(QStringLiteral("FinderButtonRefresh"));
    ASSERT_NE(refresh, nullptr);
    // Three pixels are cut off each side so that the button's border does not count towards the
    // colours.
    EXPECT_GT(DistinctColours(image, AreaIn(finder.get(), refresh).adjusted(3, 3, -3, -3)), 6);
    // The favourites' header buttons are drawn by the application style sheet from the program's
    // pictures (the started program's test looks at them); only where a picture is missing from the
    // program does the button show a theme picture of its own instead of a blank face.
    const struct
    {
        const char* button;
        const char* picture;
    } header[] = {{"FinderButtonAdd", "add"},
                  {"FinderButtonRename", "rename"},
                  {"FinderButtonReset", "reset"},
                  {"FinderButtonDelete", "del"}};
    for (const auto& h : header) {
        SCOPED_TRACE(h.button);
        auto* button = finder->findChild<QPushButton*>(QString::fromLatin1(h.button));
        ASSERT_NE(button, nullptr);
        const bool pictured =
            QFile::exists(QStringLiteral(":VeliraRuzivodi/Resources/Property/property_btn_%1_none.png").arg(h.picture));
        // Exactly one of the two is in place: with the program's picture present the button has no
        // icon, and without it the button has one.
        EXPECT_EQ(button->icon().isNull(), pictured);
        if (!pictured)
            EXPECT_GT(DistinctColours(image, AreaIn(finder.get(), button).adjusted(3, 3, -3, -3)), 6);
    }
}

// The rename editor belongs to one row and exists while the rename is pending, so it is fetched
// again each time a rename starts.
TEST_F(Browser, RenameCommitsWithReturnAndOtherButtonsCancelIt)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonRename"), Qt::LeftButton);
    FinderListWidgetItem* row = finder->GetFavoriteList()->ItemAt(0);
    ASSERT_TRUE(row->IsRenaming());
    FinderLineEdit* edit = row->GetRenameEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Garment"));
    edit->setFocus();
    // Selects the old name so that the typed text replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Shirts"));
    QTest::keyClick(edit, Qt::Key_Escape); // no meaning of its own
    EXPECT_TRUE(row->IsRenaming());
    QTest::keyClick(edit, Qt::Key_Return);
    WaitUntilIdle(*finder);
    EXPECT_EQ(FavoriteNames(*finder), (QStringList{"Shirts", "Tops"}));
    // The current record is updated along with the list, so the two do not hold different names.
    EXPECT_EQ(finder->GetCurrentRecord().name, QStringLiteral("Shirts"));
    // The pending mark must be cleared too, otherwise the next button press would be taken as a
    // cancel.
    EXPECT_FALSE(finder->GetFavoriteList()->IsRenamePending());
    // Saved: a new browser reads the new name.
    EXPECT_EQ(FavoritesStore().value(QStringLiteral("FavoriteList/favorite_list/1/name")).toString(),
              QStringLiteral("Shirts"));

    // Add, Rename, Delete and a press on the list drop a rename and do nothing else; Return on an
    // empty text stores an empty name.
    for (const char* cancel : {"FinderButtonAdd", "FinderButtonRename", "FinderButtonDelete", "list"}) {
        QTest::mouseClick(FavoriteButton(*finder, "FinderButtonRename"), Qt::LeftButton);
        edit = finder->GetFavoriteList()->ItemAt(0)->GetRenameEdit();
        ASSERT_NE(edit, nullptr) << cancel;
        // Text that differs from the stored name, so that a rename committed by mistake would show
        // in the list of names.
        edit->setText(QStringLiteral("Typed"));
        if (QString::fromLatin1(cancel) == QLatin1String("list"))
            QTest::mouseClick(finder->GetFavoriteList(), Qt::LeftButton, {}, QPoint(3, 3));
        else
            QTest::mouseClick(FavoriteButton(*finder, cancel), Qt::LeftButton);
        WaitUntilIdle(*finder);
        EXPECT_EQ(FavoriteNames(*finder), (QStringList{"Shirts", "Tops"})) << cancel;
        EXPECT_FALSE(finder->GetFavoriteList()->IsRenamePending()) << cancel;
        // For the Delete button this shows that not even its question was asked. The streamed text
        // is evaluated just when the check fails, and then the list holds a box, so front() is
        // valid.
        EXPECT_TRUE(boxes.shown.empty()) << cancel << ": " << boxes.shown.front().request.text.toStdString();
    }
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonRename"), Qt::LeftButton);
    edit = finder->GetFavoriteList()->ItemAt(0)->GetRenameEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    // The keypad's Enter commits like Return.
    QTest::keyClick(edit, Qt::Key_Enter);
    WaitUntilIdle(*finder);
    EXPECT_EQ(FavoriteNames(*finder), (QStringList{"", "Tops"}));
}

TEST_F(Browser, DeleteAndResetAskFirstAndAddTakesAChosenFolder)
{
    std::unique_ptr<Finder> finder = OpenBrowser();
    // NO keeps the favourite; YES deletes the current one.
    boxes.answer = MessageBoxResult::No;
    // The first favourite is the current one after opening, so Garment is what the button would
    // delete.
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonDelete"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Do you want to delete favorites?"));
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
    EXPECT_EQ(FavoriteNames(*finder), (QStringList{"Garment", "Tops"}));
    boxes.answer = MessageBoxResult::Yes;
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonDelete"), Qt::LeftButton);
    WaitUntilIdle(*finder);
    EXPECT_EQ(FavoriteNames(*finder), (QStringList{"Tops"}));

    // Add: the dialog opens in Documents the first time and remembers that folder; the chosen
    // folder becomes the last favourite, named by its last section, and the current one.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // Removes the remembered folder, so that the dialog has to fall back to Documents as on its
    // first use.
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path")).remove(QStringLiteral("favoriteAddPath"));
    const QString fabrics = root.path() + QStringLiteral("/Data/Fabrics");
    ASSERT_TRUE(QDir().mkpath(fabrics));
    // A dialog cannot open in a folder that does not exist, so Documents is created if the test
    // system has none.
    ASSERT_TRUE(QDir().mkpath(GetDocumentsFolderPath()));
    QString start;
    AnswerFolderDialog(fabrics, &start);
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonAdd"), Qt::LeftButton);
    WaitUntilIdle(*finder);
    // Canonical paths are compared because either one may lead through a symbolic link.
    EXPECT_EQ(QDir(start).canonicalPath(), QDir(GetDocumentsFolderPath()).canonicalPath());
    QString stored;
    ASSERT_TRUE(FinderFavoriteList::GetFavoriteAddPath(stored));
    // What is remembered is the folder the dialog was in, not the one chosen from it.
    EXPECT_EQ(stored, GetDocumentsFolderPath());
    ASSERT_EQ(finder->GetFavorites().size(), 2u);
    EXPECT_EQ(finder->GetFavorites()[1].name, QStringLiteral("Fabrics"));
    EXPECT_EQ(finder->GetFavorites()[1].path, fabrics);
    EXPECT_EQ(finder->GetFavorites()[1].type, 1);
    EXPECT_EQ(finder->GetCurrentIndex(), 1);
    EXPECT_EQ(finder->GetCurrentFolderPath(), fabrics);

    // The root folder, and a cancelled dialog, change nothing.
    for (const QString& answer : {QStringLiteral("/"), QString()}) {
        // The empty answer cancels the dialog; the other one accepts it with the root folder.
        AnswerFolderDialog(answer, nullptr);
        QTest::mouseClick(FavoriteButton(*finder, "FinderButtonAdd"), Qt::LeftButton);
        WaitUntilIdle(*finder);
        EXPECT_EQ(finder->GetFavorites().size(), 2u) << answer.toStdString();
    }

    // Relocate keeps the name and takes the new folder.
    const QString moved = root.path() + QStringLiteral("/Moved");
    ASSERT_TRUE(QDir().mkpath(moved));
    AnswerFolderDialog(moved, nullptr);
    // Called directly, without a button. It works on the current favourite, which is the one just
    // added at index 1.
    finder->GetFavoriteList()->RelocateClicked();
    WaitUntilIdle(*finder);
    EXPECT_EQ(finder->GetFavorites()[1].name, QStringLiteral("Fabrics"));
    EXPECT_EQ(finder->GetFavorites()[1].path, moved);

    // Reset asks and brings back the six asset folders.
    boxes.shown.clear();
    // The answer is still Yes from the deletion above, so the reset goes ahead.
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonReset"), Qt::LeftButton);
    WaitUntilIdle(*finder);
    // The question only: the new current folder, an asset folder, is there.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Do you want to reset favorites?"));
    EXPECT_EQ(FavoriteNames(*finder), (QStringList{"Garment", "Avatar", "Hanger", "Pose", "Shoulder Pad", "Motion"}));
    // The rows on screen must follow the list: six of each.
    EXPECT_EQ(finder->GetFavoriteList()->ItemCount(), 6);
}

// Rename, Delete and Relocate work on the current favourite. Without one they must do nothing, not
// even ask.
TEST_F(Browser, WithNoFavouritesOnlyAddAndResetDoAnything)
{
    StoreFavorites({});
    std::unique_ptr<Finder> finder = OpenBrowser();
    ASSERT_EQ(finder->GetFavoriteList()->ItemCount(), 0);
    for (const char* name : {"FinderButtonRename", "FinderButtonDelete"})
        QTest::mouseClick(FavoriteButton(*finder, name), Qt::LeftButton);
    finder->GetFavoriteList()->RelocateClicked();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(finder->GetFavorites().empty());
    boxes.answer = MessageBoxResult::Yes;
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonReset"), Qt::LeftButton);
    WaitUntilIdle(*finder);
    EXPECT_EQ(finder->GetFavorites().size(), 6u);
}

TEST(FinderFavorites, FirstStartGivesTheSixAssetFoldersAndOldVersionsMigrate)
{
    // With no version in the store, the next Finder takes this for a first start.
    FavoritesStore().clear();
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    RecordingMainWindow mainWindow;
    {
        Finder finder(&mainWindow, nullptr);
        ASSERT_EQ(finder.GetFavorites().size(), 6u);
        EXPECT_EQ(finder.GetFavorites()[1].name, QStringLiteral("Avatar"));
        // The asset folder path ends with a separator, so the rest is appended without one.
        EXPECT_EQ(finder.GetFavorites()[1].path, GetAssetFolderPath() + QStringLiteral("Avatar/Body"));
        EXPECT_EQ(finder.GetCurrentRecord().name, QStringLiteral("Garment"));
    }
    // Read after the first browser is gone: by then the defaults have been stored with their
    // version.
    EXPECT_EQ(FavoritesStore().value(QStringLiteral("FavoriteList/version")).toInt(), 2);

    const QString current = GetAssetFolderPath() + QStringLiteral("Avatar/Body");
    QString old = current;
    // Relies on the current asset folder having this version in its name. If it did not, old would
    // equal current and the first check below would fail.
    old.replace(QStringLiteral("Assets_ver_2.3.52"), QStringLiteral("Assets_ver_2.2.10"));
    EXPECT_TRUE(Finder::IsFavoritePathOfOtherVersion(old));
    EXPECT_FALSE(Finder::IsFavoritePathOfOtherVersion(current));
    // A path without an asset section belongs to no version, so a user's own folder is left out of
    // the migration.
    EXPECT_FALSE(Finder::IsFavoritePathOfOtherVersion(QStringLiteral("/data/fabrics")));
    // Migration only to a folder that exists.
    ASSERT_TRUE(QDir(current).removeRecursively());
    // With the target folder missing, the path comes back unchanged.
    EXPECT_EQ(Finder::MigrateFavoritePath(old), old);
    // Created again for the check below and for the browser that migrates its stored list further
    // down.
    ASSERT_TRUE(QDir().mkpath(current));
    EXPECT_EQ(Finder::MigrateFavoritePath(old), current);

    StoreFavorites({{QStringLiteral("Avatar"), old}, {QStringLiteral("Mine"), QStringLiteral("/data/fabrics")}});
    boxes.shown.clear();
    // The constructor itself does the migration: it asks, gets the Yes set above and reports when
    // it is done.
    Finder migrated(&mainWindow, nullptr);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
    EXPECT_EQ(boxes.shown[1].request.text, QStringLiteral("Migration has been completed."));
    EXPECT_EQ(migrated.GetFavorites()[0].path, current);
    // Just the outdated asset path was rewritten; the user's own folder in the same list is
    // untouched.
    EXPECT_EQ(migrated.GetFavorites()[1].path, QStringLiteral("/data/fabrics"));
}

TEST(FinderFavorites, DeclinedMigrationAndAnEmptyListAreKept)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    RecordingMainWindow mainWindow;
    const QString current = GetAssetFolderPath() + QStringLiteral("Avatar/Pose");
    // The new folder exists, so a migration would be possible and the old path can remain just
    // because the answer is No.
    ASSERT_TRUE(QDir().mkpath(current));
    QString old = current;
    old.replace(QStringLiteral("Assets_ver_2.3.52"), QStringLiteral("Assets_ver_2.2.10"));
    StoreFavorites({{QStringLiteral("Pose"), old}});
    {
        Finder finder(&mainWindow, nullptr);
        // The question, then the folder view's word on the old folder, which is not there.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("The specified path for Favorites")));
        EXPECT_TRUE(boxes.shown[1].request.text.startsWith(QStringLiteral("The folder assigned to Favorites")));
        ASSERT_EQ(finder.GetFavorites().size(), 1u);
        EXPECT_EQ(finder.GetFavorites()[0].path, old);
    }
    // Stored again as it was; the question comes back at the next start.
    EXPECT_EQ(FavoritesStore().value(QStringLiteral("FavoriteList/favorite_list/1/path")).toString(), old);
    boxes.shown.clear();
    {
        // The outdated path is still in the store, so the constructor finds it and asks again.
        Finder finder(&mainWindow, nullptr);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
    }

    // A list the user emptied stays empty: no defaults come back, and no favourite is current.
    StoreFavorites({});
    boxes.shown.clear();
    // Two starts, because the second reads what the first one stored.
    for (int start = 0; start < 2; ++start) {
        Finder finder(&mainWindow, nullptr);
        EXPECT_TRUE(finder.GetFavorites().empty()) << start;
        EXPECT_TRUE(finder.GetCurrentRecord().path.isEmpty()) << start;
        EXPECT_EQ(finder.GetFavoriteList()->ItemCount(), 0) << start;
    }
    EXPECT_EQ(FavoritesStore().value(QStringLiteral("FavoriteList/version")).toInt(), 2);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(FinderNames, LongNamesAreShortenedBeforeTheSuffix)
{
    // Widths depend on the font of the test system, so the checks compare measured widths and not
    // fixed texts.
    const QFontMetrics metrics(QApplication::font());
    bool fits = false;
    const QString name = QStringLiteral("Summer dress with long sleeves.zpac");
    const int limit = 68;
    const QString shortened = FinderViewFileProvider::ShortenedName(name, true, limit, metrics, &fits);
    EXPECT_FALSE(fits);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("...zpac")));
    EXPECT_LT(metrics.horizontalAdvance(shortened), limit);
    // The ending "...zpac" has 7 characters; what is left of it must be the unchanged beginning of
    // the name.
    EXPECT_TRUE(name.startsWith(shortened.left(shortened.size() - 7)));
    // A name exactly as wide as the limit counts as long; a folder's long name stays whole.
    const QString exact = QStringLiteral("Coat.zpac");
    // The comparison is strict. At a limit equal to the name's width the name does not fit, and
    // one pixel more is enough.
    FinderViewFileProvider::ShortenedName(exact, true, metrics.horizontalAdvance(exact), metrics, &fits);
    EXPECT_FALSE(fits);
    FinderViewFileProvider::ShortenedName(exact, true, metrics.horizontalAdvance(exact) + 1, metrics, &fits);
    EXPECT_TRUE(fits);
    // The false marks a name without a suffix to keep, such as a folder's. It comes back whole
    // even though it is wider than the limit.
    EXPECT_EQ(FinderViewFileProvider::ShortenedName(name, false, limit, metrics, &fits), name);
}

TEST(FinderNames, PreviewImagesBesideSavedFilesAreHidden)
{
    struct Case
    {
        QStringList names;
        QStringList expected;
    };
    // A picture is hidden when a .zpac or .zprj file of the same base name is in the list,
    // whichever comes first and whatever the case of that file's suffix. A picture on its own
    // stays.
    const Case cases[] = {
        {{"Shirt.png", "Shirt.zpac"}, {"Shirt.zpac"}},
        {{"Shirt.png", "Shirt.zprj"}, {"Shirt.zprj"}},
        {{"Shirt.png"}, {"Shirt.png"}},
        {{"Shirt.ZPAC", "Shirt.png"}, {"Shirt.ZPAC"}},
    };
    for (const Case& c : cases) {
        QStringList names = c.names;
        // Edits the list in place, so each case works on a copy.
        FinderView::HidePreviewImages(names);
        EXPECT_EQ(names, c.expected) << c.names.join(QLatin1Char(',')).toStdString();
    }
}

TEST(FinderThumbnail, SidesAndDamagedFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteImage(folder.path() + QStringLiteral("/wide.png"), 400, 200, Qt::red);
    // The loader hands over a new pixmap that the caller must delete, hence the unique_ptr.
    std::unique_ptr<QPixmap> wide(LoadFinderThumbnail(FinderFavoriteInfo("wide.png", folder.path() + "/wide.png")));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->size(), QSize(70, 35));
    // A missing file gives null, unlike a file that exists but cannot be decoded, which gives an
    // empty pixmap.
    EXPECT_EQ(LoadFinderThumbnail(FinderFavoriteInfo("gone.png", folder.path() + "/gone.png")), nullptr);
    // A picture that does not decode, or a file named like one that is none, gives an empty pixmap
    // and tells nothing.
    WriteFile(folder.path() + QStringLiteral("/cut.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    WriteFile(folder.path() + QStringLiteral("/hello.png"), "hello");
    // Created before the loads, so that a message told by either of them would be recorded.
    VeliraTest::RecordingMessageBoxService boxes;
    for (const char* name : {"cut.png", "hello.png"}) {
        std::unique_ptr<QPixmap> none(LoadFinderThumbnail(FinderFavoriteInfo(name, folder.path() + "/" + name)));
        ASSERT_NE(none, nullptr) << name;
        EXPECT_TRUE(none->isNull()) << name;
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
}

} // namespace

// With more favourites than the list shows, a folder added with Add is scrolled into sight at the
// list's end.
TEST_F(Browser, AnAddedFavouriteIsScrolledIntoSight)
{
    // All of them share one folder and differ in name alone, since just the number of rows matters
    // here.
    std::vector<std::pair<QString, QString>> many;
    for (int i = 0; i < 14; ++i)
        many.emplace_back(QStringLiteral("Folder %1").arg(i), folder);
    StoreFavorites(many);
    std::unique_ptr<Finder> finder = OpenBrowser();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const QString fabrics = root.path() + QStringLiteral("/Fabrics");
    ASSERT_TRUE(QDir().mkpath(fabrics));
    AnswerFolderDialog(fabrics, nullptr);
    QTest::mouseClick(FavoriteButton(*finder, "FinderButtonAdd"), Qt::LeftButton);
    WaitUntilIdle(*finder);
    // The scroll bar's range is set when the longer list has been laid out, so this gives layout
    // and scrolling a little more time.
    QTest::qWait(50);
    FinderFavoriteList* list = finder->GetFavoriteList();
    ASSERT_EQ(list->ItemCount(), 15);
    QScrollBar* bar = list->GetScrollArea()->verticalScrollBar();
    // Without this check the next one would pass for a list that does not scroll at all, where
    // value and maximum are both 0.
    EXPECT_GT(bar->maximum(), 0) << "the list holds more than it shows";
    EXPECT_EQ(bar->value(), bar->maximum());
    QWidget* last = list->ItemAt(14);
    QWidget* viewport = list->GetScrollArea()->viewport();
    // The row's place in the viewport's coordinates, with the scroll offset already taken into
    // account.
    const QRect shown(last->mapTo(viewport, QPoint(0, 0)), last->size());
    // The whole row must lie inside the viewport; one that is cut off at the edge fails.
    EXPECT_TRUE(viewport->rect().contains(shown)) << "the added favourite is in sight";
}
