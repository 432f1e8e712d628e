// The pictures of the main window as a person meets them, on a real X screen and on the engine as the
// program wires it: no picture the window asks for is missing while it is built, shown, its menus
// opened with the mouse and its dialogs shown; every entry of its menus shows a picture on screen;
// and every picture the program's sources name is among its resources.
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogAvatarSizingLoader.h"
#include "ui/mainwindow/ApplicationStyleSheet.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/PagePhysical.h"
#include "ui/startup/CheckToUpdate.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLEditImage.h"
#include "ui/widgets/VLToolBar.h"

#include "MainWindowScreen.h"
#include "engine/core/MessageBoxService.h"
#include "support/MissingPictures.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QImageReader>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidgetAction>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace pictures_test {

// The pictures that the style sheets of the widgets (and the application's) name and that cannot be
// read: "owner: path" each. This sees every state of a sheet (hover, pressed, checked), also those
// nobody has brought about yet, and the paths the program composed at run time. checked counts the
// pictures looked at.
QStringList UnreadableStyleSheetPictures(int* checked = nullptr)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^'\")]*?)['\"]?\\s*\\)"));
    QStringList missing;
    const auto check = [&](const QString& owner, const QString& sheet) {
        for (auto match = url.globalMatch(sheet); match.hasNext();) {
            const QString path = match.next().captured(1);
            // "url(null)" is how a sheet suppresses a picture: it names none.
            if (path == QLatin1String("null"))
                continue;
            if (checked != nullptr)
                ++*checked;
            if (!QImageReader(path).canRead())
                missing << owner + QStringLiteral(": ") + path;
        }
    };
    check(QStringLiteral("application"), qApp->styleSheet());
    for (QWidget* widget : QApplication::allWidgets())
        check(QLatin1String(widget->metaObject()->className()) + QLatin1Char('#') + widget->objectName(),
              widget->styleSheet());
    missing.removeDuplicates();
    return missing;
}

// The share of a picture's pixels that show something.
double Covered(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    int shown = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                ++shown;
    return double(shown) / double(image.width() * image.height());
}

// Every entry of a menu and of its submenus, depth first; separators left out.
void CollectEntries(QMenu* menu, QList<QAction*>& entries)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        entries << action;
        if (action->menu() != nullptr)
            CollectEntries(action->menu(), entries);
    }
}

class Pictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's looks: its dark menus are the ground its pictures are drawn for.
        ApplyApplicationStyleSheet();
        window = std::make_unique<VeliraRuzivodi>();
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        qApp->setStyleSheet(QString());
    }
    Ui::VeliraRuzivodiClass& ui() { return window->ui; }

    // Opens a menu of the menu bar with the mouse, then rests the pointer on each of its submenus in
    // turn until it opens.
    void OpenWithItsSubmenus(QMenu* menu)
    {
        MainWindowScreen::ClickTitle(ui().myMenuBar, menu);
        for (QAction* action : menu->actions()) {
            if (action->menu() == nullptr || !action->isVisible())
                continue;
            QTest::mouseMove(menu, menu->actionGeometry(action).center());
            EXPECT_TRUE(QTest::qWaitFor([action] { return action->menu()->isVisible(); }))
                << action->menu()->objectName().toStdString();
        }
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(Pictures, NothingTheWindowShowsAsksForAMissingPicture)
{
    // The test mains fail a test on such a message; this test counts them itself as well, from the
    // window's first show on.
    VeliraTest::ExpectMissingPictures messages;
    // A remembered file gives the Recent menu an entry.
    window->AddRecentFile(VeliraTest::programDataFile(QStringLiteral("Avatar/Body/Female_A_V0_2_2.avt")));
    for (QAction* action : ui().myMenuBar->actions()) {
        SCOPED_TRACE(action->menu()->objectName().toStdString());
        OpenWithItsSubmenus(action->menu());
        MainWindowScreen::ClosePopups();
    }

    // The dialogs the menus open, opened with the mouse.
    for (QAction* entry : {ui().action_AvatarStyle, ui().actionAvatar_Sizing_Loader}) {
        SCOPED_TRACE(entry->objectName().toStdString());
        MainWindowScreen::ClickTitle(ui().myMenuBar, ui().menu_3DAvatar);
        QTest::mouseClick(ui().menu_3DAvatar, Qt::LeftButton, Qt::NoModifier,
                          ui().menu_3DAvatar->actionGeometry(entry).center());
        EXPECT_TRUE(entry->isChecked());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->avatarEditor->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->avatarSizingLoader->isVisible(); }));
    // Then every other dialog the window keeps, and the program's message boxes of every kind.
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    for (const int type :
         {MessageBoxType::Information, MessageBoxType::InformationOnce, MessageBoxType::WarningReport,
          MessageBoxType::YesNo, MessageBoxType::YesNoCancel, MessageBoxType::YesNoOnce,
          MessageBoxType::OverwriteSaveAsNoCancel, MessageBoxType::SaveAsNoCancel, MessageBoxType::ProblemReport,
          MessageBoxType::OpenPalette, MessageBoxType::CopyToCustomPalette, MessageBoxType::ResetCustomPalette,
          MessageBoxType::WarningYesCancel}) {
        SCOPED_TRACE(type);
        DialogMessageBox box(QStringLiteral("A question"), type, QStringLiteral("picturesTest"));
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_FALSE(box.buttonBox->buttons().isEmpty());
        // Every button but the plain-text REPORT shows its picture.
        for (QAbstractButton* button : box.buttonBox->buttons())
            if (button->text() != QLatin1String("REPORT")) {
                EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << button->text().toStdString();
            }
    }
    CheckToUpdate update(1, QStringLiteral("https://example.invalid/download"), QStringLiteral("A new version"));
    update.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&update));
    // The colour dialog, the physical-property page and the texture slot, which make their buttons'
    // picture names from parts.
    VLColorPalette palette(nullptr, Qt::white);
    PagePhysical physical(nullptr, 0);
    VLEditImage texture(QStringLiteral("Texture"), nullptr);
    for (QWidget* widget : std::initializer_list<QWidget*>{&palette, &physical, &texture}) {
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    QTest::qWait(100);

    EXPECT_EQ(messages.Count(), 0) << "see the log above";
    int checked = 0;
    EXPECT_EQ(UnreadableStyleSheetPictures(&checked), QStringList());
    EXPECT_GT(checked, 100);
}

TEST_F(Pictures, EveryEntryOfTheMenusShowsItsPictureOnScreen)
{
    window->AddRecentFile(VeliraTest::programDataFile(QStringLiteral("Avatar/Body/Female_A_V0_2_2.avt")));
    QList<QAction*> entries;
    for (QAction* title : ui().myMenuBar->actions())
        CollectEntries(title->menu(), entries);
    // The window's tool bars take the same actions; a bar's own widgets (its end caps) are no entries.
    for (VLToolBar* bar : window->findChildren<VLToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && qobject_cast<QWidgetAction*>(action) == nullptr)
                entries << action;
    EXPECT_GT(entries.size(), 130);
    for (QAction* action : entries) {
        SCOPED_TRACE((action->menu() != nullptr ? action->menu()->objectName() : action->objectName()).toStdString() +
                     " " + action->text().toStdString());
        ASSERT_FALSE(action->icon().isNull());
        EXPECT_GT(Covered(action->icon().pixmap(QSize(16, 16)).toImage()), 0.04);
    }

    // On screen: the 3D Garment menu with its Pin submenu open shows a picture at the left of every
    // row, headings included, that stands out from the menu's dark ground (the ground is what the
    // row shows at its right end).
    MainWindowScreen::ClickTitle(ui().myMenuBar, ui().menu_3DCloth);
    QMenu* menu = ui().menu_3DCloth;
    QTest::mouseMove(menu, menu->actionGeometry(ui().menu_PinFix->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().menu_PinFix->isVisible(); }));
    QRect area;
    const QImage shot = MainWindowScreen::Around(window.get(), QStringLiteral("pictures_3d_garment_pin_menu"), area);
    ASSERT_EQ(shot.size(), area.size());
    for (QMenu* open : {menu, ui().menu_PinFix}) {
        for (QAction* action : open->actions()) {
            const QRect row = open->actionGeometry(action).translated(open->geometry().topLeft() - area.topLeft());
            if (action->isSeparator() || row.isEmpty())
                continue;
            SCOPED_TRACE(action->text().toStdString());
            const QRect place(row.left() + 2, row.top(), 20, row.height());
            const QColor ground = shot.pixel(row.right() - 2, row.center().y());
            const int unlike = place.width() * place.height() - WidgetShots::PixelsNear(shot, place, ground, 50);
            EXPECT_GT(unlike, 8);
        }
    }
}

// A path the sources spell: a resource path or the file name of a picture, with the lines it
// stands on.
struct Named
{
    QString path;
    QString where;
};

QList<Named> PicturesTheSourcesName(bool bareNames)
{
    // A resource path in the text, whole or up to the end of its literal; or, for the user
    // interface's sources, a literal that is a picture's file name alone ("pop_txtbtn1_icon_ok_none.png"),
    // which the code puts behind a folder of the resources.
    static const QRegularExpression resource(
        QStringLiteral(":/?(?:VeliraRuzivodi|velira|AvatarEditor)/[^\"'()\\s<>]*"));
    static const QRegularExpression bare(QStringLiteral("\"([A-Za-z0-9][A-Za-z0-9_%-]{2,}\\.(?:png|svg))\""));
    QList<Named> named;
    const QString root =
        QFileInfo(VeliraTest::sourceTreeFile(QStringLiteral("CMakeLists.txt"))).absolutePath() + QStringLiteral("/src");
    for (QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString relative = QDir(root).relativeFilePath(file);
        const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString where = relative + QLatin1Char(':') + QString::number(i + 1);
            if (!bareNames) {
                for (auto match = resource.globalMatch(lines[i]); match.hasNext();)
                    named.push_back({match.next().captured(0), where});
            } else if (relative.startsWith(QLatin1String("ui/"))) {
                for (auto match = bare.globalMatch(lines[i]); match.hasNext();)
                    named.push_back({match.next().captured(1), where});
            }
        }
    }
    return named;
}

// A name with %1, %2... as a pattern of what the code puts in their place.
QRegularExpression Pattern(const QString& name)
{
    QStringList pieces;
    for (const QString& piece : name.split(QRegularExpression(QStringLiteral("%\\d"))))
        pieces << QRegularExpression::escape(piece);
    return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral("[^/]+")) + QStringLiteral("$"));
}

TEST_F(Pictures, EveryPictureTheSourcesNameIsAmongTheResources)
{
    // Every file of the resources, once the window has registered its sets.
    QStringList files;
    QSet<QString> fileNames;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        // Qt's own resources are not the program's.
        if (file.startsWith(QLatin1String(":/qt-project.org")) || file.startsWith(QLatin1String(":/qpdf")))
            continue;
        files << file;
        fileNames << QFileInfo(file).fileName();
    }
    ASSERT_GT(files.size(), 300);

    // The preview notice's two pictures hold its words; the program writes the words itself (in the
    // user's language) when the pictures are not there, so it ships none.
    const QStringList drawnByTheWidget = {QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_cbt.png"),
                                          QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_cbt_txt.png")};
    const QList<Named> paths = PicturesTheSourcesName(false);
    ASSERT_GT(paths.size(), 150);
    int checked = 0;
    for (const Named& named : paths) {
        // ":Folder/..." and ":/Folder/..." name the same file.
        QString path = named.path;
        if (!path.startsWith(QLatin1String(":/")))
            path.insert(1, QLatin1Char('/'));
        if (drawnByTheWidget.contains(path))
            continue;
        SCOPED_TRACE(named.where.toStdString() + " " + path.toStdString());
        ++checked;
        if (path.contains(QLatin1Char('%'))) {
            // Composed at run time: something of the resources must fit it.
            const QRegularExpression pattern = Pattern(path);
            EXPECT_TRUE(
                std::any_of(files.begin(), files.end(), [&](const QString& f) { return pattern.match(f).hasMatch(); }));
        } else if (path.endsWith(QLatin1Char('/'))) {
            EXPECT_TRUE(QFileInfo(path).isDir());
        } else {
            // A path without its suffix is read as the picture of that name (Qt tries the suffixes).
            EXPECT_TRUE(QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral(".png")));
        }
    }
    EXPECT_GT(checked, 150);

    const QList<Named> names = PicturesTheSourcesName(true);
    ASSERT_GT(names.size(), 100);
    for (const Named& named : names) {
        SCOPED_TRACE(named.where.toStdString() + " " + named.path.toStdString());
        if (named.path.contains(QLatin1Char('%'))) {
            const QRegularExpression pattern = Pattern(named.path);
            EXPECT_TRUE(std::any_of(fileNames.begin(), fileNames.end(),
                                    [&](const QString& f) { return pattern.match(f).hasMatch(); }));
        } else {
            EXPECT_TRUE(fileNames.contains(named.path));
        }
    }
}

// Both checks see a missing picture: a style sheet naming a file the resources lack.
TEST(MissingPictureCheck, SeesAStyleSheetPictureThatIsNotThere)
{
    VeliraTest::ExpectMissingPictures messages;
    QWidget widget;
    widget.setObjectName(QStringLiteral("missing"));
    widget.setStyleSheet(
        QStringLiteral("QWidget {background-image: url(:/VeliraRuzivodi/Resources/no_such_picture.png);}"
                       "QWidget:hover {background-image: url(:/VeliraRuzivodi/Resources/Icon/1x.png);}"));
    EXPECT_EQ(UnreadableStyleSheetPictures(),
              QStringList{QStringLiteral("QWidget#missing: :/VeliraRuzivodi/Resources/no_such_picture.png")});
    widget.resize(40, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(50);
    EXPECT_GE(messages.Count(), 1);
}

} // namespace pictures_test
