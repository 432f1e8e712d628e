// What the started program's windows are called after each step of a day's work, done through the
// menus and the avatar editor with the mouse: the 3D window names the file of what it shows (an FBX
// scene imported, an avatar chosen in the avatar editor), the option dialogs of the exports are
// called by what they export, and the export and texture file dialogs open in the folder last used.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/widgets/VLMainDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <functional>

namespace window_titles_test {

using namespace Velira;

class WindowTitles : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        StartWithNewGarment(editor, sheet);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The titles of the 2D and the 3D window, each as its title bar shows it too.
    void ExpectTitles(const QString& pattern, const QString& scene)
    {
        for (const auto& [dock, title] :
             {std::pair{window->dockWidget_Pattern, pattern}, std::pair{window->dockWidget_Avatar, scene}}) {
            SCOPED_TRACE(dock->objectName().toStdString());
            EXPECT_EQ(dock->windowTitle(), title);
            bool shown = false;
            for (const QLabel* label : dock->findChildren<QLabel*>())
                shown = shown || (label->isVisible() && label->text() == title);
            EXPECT_TRUE(shown) << "its title bar shows " << title.toStdString();
        }
    }

    // An export of the File menu's tree with the mouse, the file named in its file dialog, its options
    // dialog cancelled once it shows; the options dialog's window name, and the folder the file dialog
    // started in.
    std::pair<QString, QString> ExportUntilOptions(QAction* entry, const QString& path)
    {
        QString named;
        QString startedIn;
        QObject watcher;
        std::function<void()> look = [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* options = qobject_cast<DialogImportOBJ*>(widget);
                    options != nullptr && options->isVisible()) {
                    named = options->windowTitle();
                    WidgetShots::Grab(options, QStringLiteral("window-titles-export-options"));
                    QTest::mouseClick(options->cancelButton, Qt::LeftButton);
                    return;
                }
            QTimer::singleShot(20, &watcher, look);
        };
        QTimer::singleShot(20, &watcher, look);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(
            path, QStringLiteral("window-titles-export-file"), shot,
            [&startedIn](QFileDialog* dialog) { startedIn = dialog->directory().absolutePath(); });
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !named.isEmpty(); })) << "the options dialog showed";
        return {named, startedIn};
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// An FBX scene imported: the 3D window is called as the scene's file, the 2D window keeps its name.
// Another avatar chosen in the avatar editor: the 3D window is called as the avatar's file.
TEST_F(WindowTitles, TheWindowsAreCalledAsTheFileOfWhatTheyShow)
{
    ExpectTitles(QStringLiteral("Untitled"), QStringLiteral("Untitled"));
    const QString scene = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/default-cube.fbx"));
    ASSERT_TRUE(QFileInfo::exists(scene));
    ImportWithOptions(window->ui.action_ImportFBX, scene);
    {
        SCOPED_TRACE("after File > Import > FBX");
        ExpectTitles(QStringLiteral("Untitled"), QStringLiteral("default-cube.fbx"));
    }

    // Avatar > Avatar Editor, then the male avatar of the list.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarStyle);
    DialogAvatarEditor* avatarEditor = window->avatarEditor;
    ASSERT_TRUE(avatarEditor != nullptr && QTest::qWaitFor([&] { return avatarEditor->isVisible(); }));
    QListWidget* avatars = avatarEditor->avatarList;
    QListWidgetItem* male = nullptr;
    for (int row = 0; row < avatars->count(); ++row)
        if (avatars->item(row)->whatsThis().contains(QLatin1String("Male_B")))
            male = avatars->item(row);
    ASSERT_NE(male, nullptr);
    avatars->scrollToItem(male);
    QTest::mouseClick(avatars->viewport(), Qt::LeftButton, Qt::NoModifier, avatars->visualItemRect(male).center());
    {
        SCOPED_TRACE("after another avatar in the avatar editor");
        ExpectTitles(QStringLiteral("Untitled"), QFileInfo(male->whatsThis()).fileName());
    }
    ScreenShot(frame, QStringLiteral("window-titles-frame"));
    ExpectNoBox();
}

// The work saved as a project, then as a garment, then a new garment, that garment opened again
// from the File menu and then from the command line of the next start: a project names both
// windows, a garment the 2D window, whose pieces it holds; the 3D window keeps the name of the scene
// it shows (the project's after the garment's save, none after a new garment).
TEST_F(WindowTitles, AGarmentFileNamesThe2DWindowAndAProjectBoth)
{
    DrawRectangle(QPoint(60, 60), QPoint(180, 220));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Tool(window->ui.action_PatternEdit);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString project = folder.filePath(QStringLiteral("work.ZPrj"));
    const QString garment = folder.filePath(QStringLiteral("skirt.zpac"));
    // An open of the garment asks how to take the avatar's pose and size: CANCEL keeps the avatar's.
    QObject watcher;
    std::function<void()> answerPose = [&] {
        if (auto* pose = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
            pose != nullptr && pose->isVisible())
            QTest::mouseClick(pose->cancelButton, Qt::LeftButton);
        QTimer::singleShot(20, &watcher, answerPose);
    };
    QTimer::singleShot(20, &watcher, answerPose);
    QImage shot;
    const auto throughFileDialog = [&](QAction* entry, const QString& path) {
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("window-titles-work-file"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
        QTest::qWait(200);
    };
    throughFileDialog(window->ui.actionSave_Project, project);
    ASSERT_TRUE(QFileInfo::exists(project));
    {
        SCOPED_TRACE("after File > Save As > Project");
        ExpectTitles(QStringLiteral("work.ZPrj"), QStringLiteral("work.ZPrj"));
    }
    throughFileDialog(window->ui.action_FileSaveCloth, garment);
    ASSERT_TRUE(QFileInfo::exists(garment));
    {
        SCOPED_TRACE("after File > Save As > Garment");
        ExpectTitles(QStringLiteral("skirt.zpac"), QStringLiteral("work.ZPrj"));
    }
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    QTest::qWait(200);
    {
        SCOPED_TRACE("after File > New");
        ExpectTitles(QStringLiteral("Untitled"), QStringLiteral("Untitled"));
    }
    throughFileDialog(window->ui.action_FileLoadCloth, garment);
    ASSERT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, garment);
    {
        SCOPED_TRACE("after File > Open > Garment");
        ExpectTitles(QStringLiteral("skirt.zpac"), QStringLiteral("Untitled"));
    }
    boxes.shown.clear();

    Restart({garment});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Library::GetCurrentFile(Library::CurrentFile::Garment).path == garment; }));
    QTest::qWait(200);
    {
        SCOPED_TRACE("after a start with the garment on its command line");
        ExpectTitles(QStringLiteral("skirt.zpac"), QStringLiteral("Untitled"));
    }
    ScreenShot(frame, QStringLiteral("window-titles-work-file-frame"));
    boxes.shown.clear();
}

// The work saved as a garment, then its pieces saved for another program (File > Save As > Pattern):
// the work is still the garment, so the 2D window keeps its name; it took the PacX file's.
// A DXF imported in place of the garment then names the 2D window, which shows its pieces, while the
// 3D window shows no file any more.
TEST_F(WindowTitles, APatternFileWrittenForAnotherProgramLeavesTheWindowsNamedAfterTheGarment)
{
    DrawRectangle(QPoint(60, 60), QPoint(180, 220));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Tool(window->ui.action_PatternEdit);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString garment = folder.filePath(QStringLiteral("g1.zpac"));
    const QString pattern = folder.filePath(QStringLiteral("p1.pacx"));
    QImage shot;
    MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("window-titles-garment-file"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(garment); }));
    ExpectTitles(QStringLiteral("g1.zpac"), QStringLiteral("Untitled"));

    MainWindowScreen::AnswerFileDialog(pattern, QStringLiteral("window-titles-pacx-file"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPacx_Save);
    QTest::qWait(200);
    ASSERT_FALSE(shot.isNull()) << "the PacX save asked for its file";
    {
        SCOPED_TRACE("after File > Save As > Pattern");
        ExpectTitles(QStringLiteral("g1.zpac"), QStringLiteral("Untitled"));
    }

    const QString dxf = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/graded_curves_aama.dxf"));
    ASSERT_TRUE(QFileInfo::exists(dxf));
    ImportDxfThroughFileMenu(dxf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->patterns.empty(); }));
    QTest::qWait(200);
    {
        SCOPED_TRACE("after File > Import > DXF-AAMA");
        ExpectTitles(QStringLiteral("graded_curves_aama.dxf"), QStringLiteral("Untitled"));
    }
    ScreenShot(frame, QStringLiteral("window-titles-pacx-frame"));
    boxes.shown.clear();
}

// File > Export > OBJ and FBX ask for their options in a dialog called, in the window list as on its
// title bar, by what it exports.
TEST_F(WindowTitles, TheExportOptionDialogsAreCalledByWhatTheyExport)
{
    DrawRectangle(QPoint(60, 60), QPoint(180, 220));
    ASSERT_EQ(editor->patterns.size(), 1u);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        QAction* entry;
        const char* file;
        const char* title;
    } exports[] = {{window->ui.action_ExportOBJ, "garment.obj", "Export OBJ"},
                   {window->ui.action_ExportFBX, "garment.fbx", "Export FBX"}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.title);
        EXPECT_EQ(ExportUntilOptions(e.entry, folder.filePath(QLatin1String(e.file))).first, QLatin1String(e.title));
    }
    boxes.shown.clear();
}

// A garment saved into a folder of the user's: the first OBJ export's file dialog opens there, not
// among the program's own files. A picture taken for the fabric from one folder, then one for the
// stitch style's thread from another: the fabric's texture dialog opens beside the fabric's own
// picture, not where the last picture came from.
TEST_F(WindowTitles, TheExportAndTextureDialogsOpenInTheFolderLastUsed)
{
    {
        QSettings paths = started_program::Store("Path");
        paths.remove(QStringLiteral("CurrentOBJFilePath"));
        paths.remove(QStringLiteral("LastLoadedTextureImageFilePath"));
    }
    DrawRectangle(QPoint(60, 60), QPoint(180, 220));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Tool(window->ui.action_PatternEdit);
    QTemporaryDir garments;
    QTemporaryDir fabrics;
    QTemporaryDir threads;
    ASSERT_TRUE(garments.isValid() && fabrics.isValid() && threads.isValid());
    const QString garment = garments.filePath(QStringLiteral("skirt.zpac"));
    QImage shot;
    MainWindowScreen::AnswerFileDialog(garment, QStringLiteral("window-titles-save"), shot);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(garment); }));
    boxes.shown.clear();
    EXPECT_EQ(ExportUntilOptions(window->ui.action_ExportOBJ, garments.filePath(QStringLiteral("skirt.obj"))).second,
              QDir(garments.path()).absolutePath())
        << "the first export starts where the garment went";

    // The open button of a texture row, the folder its file dialog starts in noted; the picture
    // typed in, or the dialog cancelled for none.
    const auto openTexture = [&](VLEditImageT<FaceMaterial>* row, const QString& picture) {
        QString startedIn;
        if (row == nullptr) {
            ADD_FAILURE() << "no texture row";
            return startedIn;
        }
        ScrollTo(row);
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("window-titles-texture-file"), shot,
                                           [&startedIn, &picture](QFileDialog* dialog) {
                                               startedIn = dialog->directory().absolutePath();
                                               if (picture.isEmpty())
                                                   dialog->reject();
                                           });
        QTest::mouseClick(row->ui.btModif, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !startedIn.isEmpty(); })) << "the file dialog showed";
        QTest::qWait(100);
        return startedIn;
    };
    const auto fabricTexture = [&]() -> VLEditImageT<FaceMaterial>* {
        FabricItemWidget* fabricRow = FabricRow(Library::Fabrics().front());
        if (fabricRow == nullptr)
            return nullptr;
        QTest::mouseClick(fabricRow, Qt::LeftButton, Qt::NoModifier,
                          QPoint(fabricRow->width() / 2, fabricRow->height() / 2));
        auto* page = ShownPage<FabricPropertyWidget>();
        return page != nullptr ? page->GetMaterialPage(0)->textureControl : nullptr;
    };
    const auto threadTexture = [&]() -> VLEditImageT<FaceMaterial>* {
        VLListItemWidget* styleRow = TopStitchStyleRow();
        if (styleRow == nullptr)
            return nullptr;
        QTest::mouseClick(styleRow, Qt::LeftButton, Qt::NoModifier,
                          QPoint(styleRow->width() / 2, styleRow->height() / 2));
        auto* page = ShownPage<TopStitchStylePropertyWidget>();
        return page != nullptr ? page->GetLinePage(0)->GetMaterialPage()->textureControl : nullptr;
    };
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(30, 150, 60));
    const QString weave = fabrics.filePath(QStringLiteral("weave.png"));
    const QString thread = threads.filePath(QStringLiteral("thread.png"));
    ASSERT_TRUE(picture.save(weave) && picture.save(thread));
    openTexture(fabricTexture(), weave);
    openTexture(threadTexture(), thread);
    EXPECT_EQ(openTexture(fabricTexture(), QString()), QDir(fabrics.path()).absolutePath())
        << "the fabric's texture dialog starts beside the fabric's own picture";
    boxes.shown.clear();
}

} // namespace window_titles_test
