// Saving from the main window as a person meets it, on a real X screen and on the engine as the
// program wires it: the garment saved under a chosen name with its picture beside it and the
// current file following, the quick saves over the current file, the question before modified work
// is replaced answered with the mouse, the write-permission question that moves the dialog to the
// home folder, the generic save that takes the kind of the chosen filter, saves that fail or have
// no writer yet, which leave a file that stood at the path alone, and the FBX export.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/FileDialogService.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ReadBack.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/CameraFiles.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/scene/shape/StlMesh.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "support/InstalledMessageBoxService.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"
#include "support/SquareInScene.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogAvatarListWidget.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/ImportOBJTestSupport.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"
#include "ui/dialogs/SaveOption.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/widgets/VLFrame.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QRadioButton>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

using namespace Velira;
using namespace WidgetShots;
using MainWindowScreen::AnswerBoxes;
using VeliraTest::SquareInScene;

namespace main_window_save_test {

// Stands in for the save-file dialog with one answer per request, in order (cancelled when the
// answers run out); each answer may pick a filter. The requests are kept.
class ScriptedNames : public FileDialogService
{
public:
    struct Answer
    {
        QString name;
        QString filter; // empty: the filter the dialog preselected stays
    };
    explicit ScriptedNames(std::deque<Answer> answers) : answers(std::move(answers))
    {
        previous = InstallFileDialogService(this);
    }
    ~ScriptedNames() override { InstallFileDialogService(previous); }
    QString GetSaveFileName(const SaveFileDialogRequest& request) override
    {
        Seen seen{request.caption, request.folder, request.filter,
                  request.selectedFilter != nullptr ? *request.selectedFilter : QString()};
        requests.push_back(seen);
        if (answers.empty())
            return QString();
        Answer answer = answers.front();
        answers.pop_front();
        if (!answer.filter.isEmpty() && request.selectedFilter != nullptr)
            *request.selectedFilter = answer.filter;
        return answer.name;
    }
    struct Seen
    {
        QString caption;
        QString folder;
        QString filter;
        QString preselected;
    };
    std::deque<Answer> answers;
    std::vector<Seen> requests;
    FileDialogService* previous = nullptr;
};

QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class MainWindowSave : public ::testing::Test
{
protected:
    // The export's options box is answered with OK, or with CANCEL when cancel is set.
    void ExportThroughMenu(QAction* action, const std::function<void(DialogImportOBJ&)>& onOptions,
                           bool cancel = false);
    void SetUp() override
    {
        PathStore().clear();
        QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore)).clear();
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        editor->savedStackPos = editor->curStackPos;
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
        ASSERT_TRUE(folder.isValid());
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        // The 3D window draws the pictures of the saved files.
        window->dockWidget_Avatar->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->isValid(); }));
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        if (!editor->patterns.empty() && editor->patterns.back() == &piece)
            editor->patterns.pop_back();
        editor->SetSaveMode(0);
        editor->savedStackPos = editor->curStackPos;
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
        PathStore().clear();
    }
    void AddPiece() { editor->patterns.push_back(&piece); }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString Folder() const { return QDir(folder.path()).absolutePath() + QLatin1Char('/'); }
    // What the user is told when an export has written its file, and the files it wrote beside it.
    static QStringList ExportedTo(const QString& path, const QString& beside = QString())
    {
        const QString text = QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(path));
        return {beside.isEmpty() ? text : text + QStringLiteral("\nAlso written beside it: ") + beside};
    }
    static QStringList Texts(const VeliraTest::RecordingMessageBoxService& boxes)
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        return texts;
    }

    PatternEditor* editor = nullptr;
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}};
    QTemporaryDir folder;
    std::unique_ptr<VeliraRuzivodi> window;
};

// File, Save Garment: without pieces the user is told and no dialog opens; with a piece the name
// typed without suffix becomes a ZPAC file with its picture beside it, the current garment file
// follows, the folders are remembered and the 2D window is named after the file.
TEST_F(MainWindowSave, TheGarmentIsSavedUnderTheChosenNameWithItsPicture)
{
    // The grid stays out of the files' pictures: this square is what they show of the scene.
    const SquareInScene square(*window->GetView3D(), 2000.f);
    VeliraTest::RecordingMessageBoxService boxes;
    ScriptedNames names({{Path("shirt"), {}}});
    const QString startFolder = GetLastFolderPath(PathKindId::Garment);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Failed to save. No patterns.")});
    EXPECT_TRUE(names.requests.empty()) << "no dialog for an empty garment";

    // File, Save As, Garment, with the mouse.
    AddPiece();
    window->garmentModified = true;
    boxes.shown.clear();
    const QString sceneName = window->dockWidget_Avatar->windowTitle();
    QMenu* fileMenu = window->ui.menu_File;
    QMenu* saveMenu = window->ui.menu_SaveFile;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, fileMenu);
    QTest::mouseClick(fileMenu, Qt::LeftButton, Qt::NoModifier,
                      fileMenu->actionGeometry(saveMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saveMenu->isVisible(); }));
    QRect area;
    const QImage menuShot = MainWindowScreen::Around(window.get(), QStringLiteral("save_garment_menu"), area);
    EXPECT_GT(DistinctColours(menuShot, QRect(saveMenu->geometry().topLeft() - area.topLeft(), saveMenu->size())), 2);
    QTest::mouseClick(saveMenu, Qt::LeftButton, Qt::NoModifier,
                      saveMenu->actionGeometry(window->ui.action_FileSaveCloth).center());
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].caption, QStringLiteral("Save File"));
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("Garment File (*.zpac *.png)"));
    EXPECT_EQ(names.requests[0].folder, startFolder);
    const QString garment = Path("shirt.zpac");
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();

    ASSERT_TRUE(QFileInfo::exists(garment));
    EXPECT_TRUE(FileInfoHeader(garment).valid) << "the garment file has its container";
    const QImage picture(Path("shirt.png"));
    ASSERT_FALSE(picture.isNull()) << "the 3D view's picture beside the garment";
    EXPECT_EQ(picture.size(), window->view3DWidget->size()) << "at the 3D view's size";
    EXPECT_GT(DistinctColours(picture, picture.rect()), 1) << "the view is drawn into the picture";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, garment);
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPacFilePath")).toString(), Folder());
    EXPECT_EQ(PathStore().value(QStringLiteral("LastFilePath")).toString(), Folder());
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("shirt.zpac"));
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), sceneName) << "the 3D window keeps the name of what it shows";
    EXPECT_EQ(editor->GetSaveMode(), 3) << "a save to a new file stores the garment kind 3";
    EXPECT_FALSE(window->IsModified());
}

// The quick saves: a garment that came from shirt.dxf is written as shirt.zpac beside it with its
// garment kind kept, and the current file follows; one whose file lies in the program's scratch
// folder is given a name first.
TEST_F(MainWindowSave, AQuickSaveWritesOverTheCurrentGarmentFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    AddPiece();
    editor->SetSaveMode(5);
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(Path("shirt.dxf"));
    ScriptedNames names({});
    EXPECT_TRUE(window->SaveFile(29, true, QString(), 1));
    EXPECT_TRUE(names.requests.empty());
    EXPECT_TRUE(FileInfoHeader(Path("shirt.zpac")).valid);
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("shirt.zpac"))
        << "the file written, not the one the garment came from";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, Path("shirt.zpac"));
    EXPECT_EQ(editor->GetSaveMode(), 5) << "writing over the garment's own file keeps its kind";
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPacFilePath")).toString(),
              GetLastFolderPath(PathKindId::Garment));

    // Kind 0 over a garment of the scratch folder asks for a name; cancelled, nothing was saved.
    Library::GetCurrentFile(Library::CurrentFile::Garment)
        .SetFile(GetTemporaryFolderPath() + QStringLiteral("scratch.zpac"));
    EXPECT_FALSE(window->SaveFile(0, true, QString(), 1));
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("Garment File (*.zpac *.png)"));
    EXPECT_FALSE(QFileInfo::exists(GetTemporaryFolderPath() + QStringLiteral("scratch.zpac")));

    // Without a current file there is nothing to write over: the quick saves ask for a name.
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
    Library::GetCurrentFile(Library::CurrentFile::Project).SetFile(QStringLiteral("NULL"));
    EXPECT_FALSE(window->SaveFile(29, true, QString(), 1));
    EXPECT_FALSE(window->SaveFile(27, true, QString(), 1));
    ASSERT_EQ(names.requests.size(), 3u);
    EXPECT_EQ(names.requests[2].filter, QStringLiteral("Project File (*.ZPrj)"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("NULL")));
}

// A garment saved through the dispatcher opens again with its piece, also where no topstitch
// style list was made before (this window skips the start-up step that makes it).
TEST_F(MainWindowSave, ASavedGarmentOpensAgain)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_TRUE(editor->patterns.empty());
    // A meshed piece, saved and then taken away, so that the piece found afterwards is the read one.
    auto* made = new Pattern();
    PatternTest::BuildStraightOutline(*made, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    PatternTest::MeshSquare(*made);
    int front = 0;
    made->UpdateTextureCoordinates(front);
    made->name = QStringLiteral("Front");
    ++made->referCount;
    editor->patterns.push_back(made);
    const auto clear = qScopeGuard([] { Library::ClearGarment(); });
    ScriptedNames names({{Path("shirt"), {}}});
    ASSERT_TRUE(window->SaveFile(29, false, QString(), 1)) << Texts(boxes).join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(Path("shirt.zpac")));
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    boxes.shown.clear();
    editor->patterns.clear();
    made->MinusRefer();
    delete made;
    window->garmentModified = false;
    EXPECT_TRUE(window->OpenFileByPath(Path("shirt.zpac")));
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns[0]->name, QStringLiteral("Front"));
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
}

// Arrangement volumes and points that cannot be written (a folder stands where the file would go)
// are a failed save: the writer says why and the save says so, where it counted as done before.
TEST_F(MainWindowSave, ArrangementFilesThatCannotBeWrittenAreAFailedSave)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto* pan = new Pan;
    pan->name = QStringLiteral("Waist band");
    Library::SetCurrentPans({pan});
    auto* point = new Arrangement;
    point->name = QStringLiteral("Front point");
    Library::SetCurrentArrangements({point});
    const auto clear = qScopeGuard([] {
        Library::SetCurrentPans({});
        Library::SetCurrentArrangements({});
    });
    for (const auto& [kind, name] : {std::pair{9, "bands.pan"}, std::pair{10, "front.arr"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(name)));
        boxes.shown.clear();
        ScriptedNames names({{Path(name), {}}});
        EXPECT_FALSE(window->SaveFile(kind, false, QString(), 1));
        ASSERT_EQ(Texts(boxes).size(), 1) << Texts(boxes).join('\n').toStdString();
        EXPECT_TRUE(Texts(boxes).front().startsWith(QStringLiteral("Failed to save")))
            << Texts(boxes).front().toStdString();
        EXPECT_TRUE(QFileInfo(Path(name)).isDir()) << "what stood there stays";
        ASSERT_TRUE(QDir(folder.path()).rmdir(QString::fromLatin1(name)));
        // Written where it can be, it is a save.
        ScriptedNames again({{Path(name), {}}});
        EXPECT_TRUE(window->SaveFile(kind, false, QString(), 1)) << Texts(boxes).join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(Path(name)).isFile());
    }
}

// File > Save As > Project and the save over the current project write the project without a box,
// and it opens again with its piece; a project save whose file does not read back says why.
TEST_F(MainWindowSave, AProjectSaveWritesTheProjectWithoutABox)
{
    VeliraTest::RecordingMessageBoxService boxes;
    AddPiece();
    const auto clear =
        qScopeGuard([] { Library::GetCurrentFile(Library::CurrentFile::Project).SetFile(QStringLiteral("NULL")); });
    ScriptedNames names({{Path("scene.ZPrj"), {}}});
    ASSERT_TRUE(window->SaveFile(27, false, QString(), 1)) << Texts(boxes).join('\n').toStdString();
    EXPECT_TRUE(Texts(boxes).isEmpty()) << "Save As: " << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Project).path, Path("scene.ZPrj"));
    ASSERT_FALSE(ReadAll(Path("scene.ZPrj")).isEmpty());
    QFile::remove(Path("scene.ZPrj"));
    boxes.shown.clear();
    ASSERT_TRUE(window->SaveFile(27, true, QString(), 1)) << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(names.requests.size(), 1u) << "the save over the project asks no name";
    EXPECT_TRUE(Texts(boxes).isEmpty()) << "the save over the project: " << Texts(boxes).join('\n').toStdString();
    EXPECT_FALSE(ReadAll(Path("scene.ZPrj")).isEmpty()) << "written again at its place";

    boxes.shown.clear();
    {
        const ScopedWrittenFileCut cut(QStringLiteral("zprj"), 100);
        EXPECT_FALSE(window->SaveFile(27, true, QString(), 1));
        EXPECT_EQ(cut.Cuts(), 1);
    }
    ASSERT_EQ(boxes.shown.size(), 1u) << Texts(boxes).join('\n').toStdString();
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("Failed to save ZPRJ file")))
        << boxes.shown[0].request.text.toStdString();
}

// A save that fails, or whose format has no writer yet, says so, answers false and leaves a file
// that stood at the chosen path as it was.
TEST_F(MainWindowSave, AFailedOrUnavailableSaveLeavesTheOldFileAlone)
{
    VeliraTest::RecordingMessageBoxService boxes;
    struct Case
    {
        int kind;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {32, "cloth.tco", "Saving TCO File (*.tco) is not available yet."},
        {29, "cloth.zpac", "Failed to save. No patterns."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString path = Path(c.name);
        WriteText(path, "the user's earlier file");
        ScriptedNames names({{path, {}}});
        boxes.shown.clear();
        EXPECT_FALSE(window->SaveFile(c.kind, false, QString(), 1));
        EXPECT_EQ(Texts(boxes), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(ReadAll(path), QByteArray("the user's earlier file"));
        EXPECT_EQ(names.requests.size(), c.kind == 29 ? 1u : 0u) << "no name is asked for what cannot be saved";
    }
}

// The sequence and cache exports of File > Export need a recorded garment animation: without one
// they say so after the name is chosen and write nothing.
TEST_F(MainWindowSave, AnimationExportsWithoutARecordingWriteNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const std::pair<QAction*, const char*> entries[] = {
        {window->ui.actionOBJ_Sequence, "seq.obj"},
        {window->ui.actionMaya_Cache_2010_Above, "c.mc"},
        {window->ui.actionPoint_Cache, "c.pc2"},
        {window->ui.actionMDD_Cache_File, "c.mdd"},
        {window->ui.actionExport_MDD_Cache_Standard_LightWave, "d.mdd"},
    };
    for (const auto& [action, name] : entries) {
        SCOPED_TRACE(name);
        ASSERT_NE(action, nullptr);
        ScriptedNames names({{Path(name), {}}});
        boxes.shown.clear();
        action->trigger();
        EXPECT_EQ(names.requests.size(), 1u);
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No animation data found.")});
        EXPECT_FALSE(QFileInfo::exists(Path(name)));
        EXPECT_FALSE(QFileInfo::exists(Path("c.obj")));
    }
}

// File > Export > LXO writes the 3D window's scene; without a garment there is nothing to write and
// the user is told so.
TEST_F(MainWindowSave, TheLxoExportWritesTheSceneOfTheGarment)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_EQ(Library::GetClothController(), nullptr);
    {
        ScriptedNames names({{Path("none.lxo"), {}}});
        window->ui.actionExport_LXO->trigger();
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Failed to export LXO.")});
        EXPECT_FALSE(QFileInfo::exists(Path("none.lxo")));
    }
    {
        // The export, once reached, counts as done for its caller although it wrote nothing.
        ScriptedNames names({{Path("none.lxo"), {}}});
        boxes.shown.clear();
        EXPECT_TRUE(window->SaveFile(54, false, QString(), 1));
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Failed to export LXO.")});
        EXPECT_FALSE(QFileInfo::exists(Path("none.lxo")));
    }
    ClothController cloth;
    Library::SetClothController(&cloth);
    const auto forget = qScopeGuard([] { Library::SetClothController(nullptr); });
    boxes.shown.clear();
    ScriptedNames names({{Path("scene.lxo"), {}}});
    window->ui.actionExport_LXO->trigger();
    EXPECT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(Texts(boxes), ExportedTo(Path("scene.lxo")));
    const QByteArray scene = ReadAll(Path("scene.lxo"));
    EXPECT_TRUE(scene.startsWith("FORM")) << scene.left(16).toStdString();
    EXPECT_TRUE(scene.contains("LXO from Velira Ruzivodi"));
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentLXOFilePath")).toString(), Folder());

    // The shown avatar's meshes go into the scene with their material's texture map; hiding the
    // avatar leaves them out.
    QFile body(Path("body.obj"));
    ASSERT_TRUE(body.open(QIODevice::WriteOnly));
    body.write("v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n");
    body.close();
    View3DBase* view3D = window->GetView3D();
    ASSERT_TRUE(view3D->ImportAvatar(Path("body.obj"), 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f,
                                     false, QString(), true, true));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    std::vector<MatShape*> own;
    root->CollectOwnMatShapes(own);
    ASSERT_FALSE(own.empty());
    ASSERT_NE(own[0]->matMeshes[0]->GetMaterial(), nullptr);
    const QByteArray uvMap = own[0]->matMeshes[0]->GetMaterial()->GetName().toLocal8Bit() + "_uv1";
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Avatar::Instance().GetAvatarNode()->displayed = shown;
        const QString file = Path(shown ? "shown.lxo" : "hidden.lxo");
        ScriptedNames named({{file, {}}});
        boxes.shown.clear();
        window->ui.actionExport_LXO->trigger();
        EXPECT_EQ(ReadAll(file).contains(uvMap), shown);
        EXPECT_EQ(Texts(boxes), ExportedTo(file));
    }
    Avatar::Instance().GetAvatarNode()->displayed = true;
    view3D->DeleteAvatar(root);
}

// The generic save offers the caller's filters with "Zpac File (*.zpac)" preselected; the filter
// the user picks decides the kind and completes the name with its suffix.
TEST_F(MainWindowSave, TheGenericSaveTakesTheKindOfTheChosenFilter)
{
    VeliraTest::RecordingMessageBoxService boxes;
    window->saveFilterList = QStringLiteral("Zpac File (*.zpac);;Pose File (*.pos);;Camera File (*.cam);;");
    ScriptedNames names({{Path("stance"), QStringLiteral("pose file (*.pos)")},
                         {Path("view.cam"), QStringLiteral("Camera File (*.cam)")}});
    // The pose action runs, and the test window has no avatar to take a pose from.
    EXPECT_FALSE(window->SaveFile(41, false, QString(), 1));
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, window->saveFilterList);
    EXPECT_EQ(names.requests[0].preselected, QStringLiteral("Zpac File (*.zpac)"));
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No Avatar Data")}) << "the pose action ran";
    EXPECT_EQ(PathStore().value(QStringLiteral("LastFilePath")).toString(), Folder());
    boxes.shown.clear();

    // A filter of no kind has no writer.
    EXPECT_FALSE(window->SaveFile(41, false, QString(), 1));
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Saving cam is not available yet.")});
    EXPECT_FALSE(QFileInfo::exists(Path("view.cam")));
}

// A path the program cannot write to, here in a folder that does not exist, brings the question,
// which names the missing folder, answered with the mouse: YES opens the dialog again in the home
// folder, NO in the same folder; the camera projection is then written.
TEST_F(MainWindowSave, AnUnwritableFolderOffersTheHomeFolder)
{
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    const QString unwritable = Path("no such folder/camera");
    ScriptedNames names({{unwritable, {}}, {unwritable, {}}, {Path("camera"), {}}});
    PathStore().setValue(QStringLiteral("CurrentCameraProjectionFilePath"), Folder());
    QStringList seen;
    QImage shot;
    AnswerBoxes({QStringLiteral("YES"), QStringLiteral("NO")}, seen, [&](DialogMessageBox* box) {
        if (shot.isNull())
            shot = Grab(box, QStringLiteral("save_write_permission_question"));
    });
    EXPECT_TRUE(window->SaveFile(36, false, QString(), 1));
    installed.PutBack();

    const QString question = QStringLiteral("The folder %1 does not exist. Are you going to move on User Folder - %2 ?")
                                 .arg(Path("no such folder"), GetHomeFolderPath());
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], question);
    EXPECT_EQ(seen[1], QStringLiteral("YES,NO"));
    ASSERT_EQ(names.requests.size(), 3u);
    EXPECT_EQ(names.requests[0].folder, Folder());
    EXPECT_EQ(names.requests[1].folder, GetHomeFolderPath()) << "YES: the home folder";
    EXPECT_EQ(names.requests[2].folder, names.requests[1].folder) << "NO: the same folder again";

    CameraProjectionFile projection;
    EXPECT_TRUE(ReadCameraProjection(ReadAll(Path("camera.cmp")), projection)) << "the camera projection is written";
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentCameraProjectionFilePath")).toString(), Folder());
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 200);
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3) << "the question box is drawn";
}

// SAVE AS in the save question, answered with a picture's name (the dialog offers *.png beside
// *.zpac): the garment is written beside the picture under the garment's suffix and the picture is
// its thumbnail. Written under the picture's name, the garment was overwritten by its own picture.
TEST_F(MainWindowSave, TheSaveQuestionsSaveAsTakesAPicturesNameForTheGarmentBesideIt)
{
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    ScriptedNames names({{Path("shirt.png"), {}}});
    AddPiece();
    window->garmentModified = true;
    QStringList seen;
    AnswerBoxes({QStringLiteral("SAVE AS")}, seen);
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::SaveAs);
    EXPECT_TRUE(FileInfoHeader(Path("shirt.zpac")).valid) << "the garment beside the picture";
    EXPECT_FALSE(QImage(Path("shirt.png")).isNull()) << "its picture";
    EXPECT_FALSE(window->IsModified());
}

// The question before modified work is replaced, answered with the mouse: nothing is asked for
// unchanged work; a garment never saved offers SAVE AS, NO and CANCEL; SAVE AS with the dialog
// cancelled answers CANCEL, with a name saves there; OVERWRITE writes over the garment's file, and
// when that file was deleted meanwhile asks for a name.
TEST_F(MainWindowSave, TheSaveQuestionSavesWhatTheUserChose)
{
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    ScriptedNames names({{}, {Path("coat"), {}}});
    AddPiece();
    ASSERT_FALSE(window->IsModified());
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::Overwrite) << "nothing to save, nothing asked";

    window->garmentModified = true;
    QStringList seen;
    QImage shot;
    AnswerBoxes({QStringLiteral("CANCEL")}, seen,
                [&](DialogMessageBox* box) { shot = Grab(box, QStringLiteral("save_changes_question")); });
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::Cancel);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], QStringLiteral("File not saved. Do you want to save?"));
    EXPECT_EQ(seen[1], QStringLiteral("SAVE AS,CANCEL,NO"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);

    seen.clear();
    AnswerBoxes({QStringLiteral("SAVE AS")}, seen);
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::Cancel) << "the name dialog was cancelled";
    EXPECT_TRUE(window->IsModified());
    AnswerBoxes({QStringLiteral("SAVE AS")}, seen);
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::SaveAs);
    ASSERT_EQ(names.requests.size(), 2u);
    EXPECT_EQ(names.requests[1].filter, QStringLiteral("Garment File (*.zpac *.png)"));
    EXPECT_TRUE(FileInfoHeader(Path("coat.zpac")).valid);
    EXPECT_FALSE(window->IsModified());

    // A garment with a file of its own: OVERWRITE writes over it without a dialog.
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(Path("coat.zpac"));
    QFile::remove(Path("coat.zpac"));
    WriteText(Path("coat.zpac"), "older garment");
    window->garmentModified = true;
    seen.clear();
    AnswerBoxes({QStringLiteral("OVERWRITE")}, seen);
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::Overwrite);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].startsWith(QLatin1String("OVERWRITE,SAVE AS"))) << seen[1].toStdString();
    EXPECT_EQ(names.requests.size(), 2u) << "no dialog";
    EXPECT_TRUE(FileInfoHeader(Path("coat.zpac")).valid) << "the garment was written over the older file";

    // The garment's file was deleted meanwhile: the save asks for a name (cancelled), and the caller
    // is told to stop.
    QFile::remove(Path("coat.zpac"));
    window->garmentModified = true;
    AnswerBoxes({QStringLiteral("OVERWRITE")}, seen);
    EXPECT_EQ(window->SaveGarmentAs(), MessageBoxResult::Cancel);
    EXPECT_EQ(names.requests.size(), 3u);
}

// The avatar save of the avatar commands asks for an AVT file; without an avatar the user is told.
// The window's slot of the same save, called by name, takes the same road.
TEST_F(MainWindowSave, SavingTheAvatarWithoutOneTellsTheUser)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"SaveAvatar", [this] { window->SaveAvatar(); }},
        {"OnFileSaveAvatarDisableExportOBJ",
         [this] { ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnFileSaveAvatarDisableExportOBJ")); }},
    };
    for (const auto& [name, save] : ways) {
        SCOPED_TRACE(name);
        VeliraTest::RecordingMessageBoxService boxes;
        ScriptedNames names({{Path("body"), {}}});
        save();
        ASSERT_EQ(names.requests.size(), 1u);
        EXPECT_EQ(names.requests[0].filter, QStringLiteral("AVT File (*.avt)"));
        ASSERT_EQ(Library::GetAvatar().GetAvatarNode(), nullptr) << "the test window has no avatar";
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No Avatar Data")});
        EXPECT_FALSE(QFileInfo::exists(Path("body.avt")));
    }
}

// File > Save As > Pose and > Joint Motion chosen with the mouse without an avatar: once the name
// (and for the motion the region) is given, the user is told there is no avatar and no file is
// written; the pose keeps no folder, the motion, its region given, keeps its folder. With an
// avatar, Save As > Avatar says where the file went, as every other save does, and the pose is
// written.
TEST_F(MainWindowSave, PoseAndMotionWithoutAnAvatarSaySoAndASavedAvatarSaysWhere)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_EQ(Library::GetAvatar().GetAvatarNode(), nullptr) << "the test window has no avatar";
    {
        ScriptedNames names({{Path("stand"), {}}});
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSavePose);
        EXPECT_EQ(names.requests.size(), 1u);
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No Avatar Data")});
        EXPECT_FALSE(QFileInfo::exists(Path("stand.pos")));
        EXPECT_FALSE(PathStore().contains(QStringLiteral("CurrentPoseFilePath")));
    }
    {
        boxes.shown.clear();
        ScriptedNames names({{Path("walk"), {}}});
        // The region is asked once the menu entry is chosen: a poll answers it with OK.
        bool optionShown = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* option = qobject_cast<SaveOption*>(QApplication::activeModalWidget())) {
                poll.stop();
                optionShown = true;
                QTest::mouseClick(option->okButton, Qt::LeftButton);
            }
        });
        poll.start();
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveMotion);
        EXPECT_TRUE(optionShown);
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No Avatar Data")});
        EXPECT_FALSE(QFileInfo::exists(Path("walk.mtn")));
        EXPECT_EQ(PathStore().value(QStringLiteral("CurrentMotionFilePath")).toString(), Folder())
            << "the region given, the folder is the next motion save's";
    }

    QFile body(Path("body.obj"));
    ASSERT_TRUE(body.open(QIODevice::WriteOnly));
    body.write("v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n");
    body.close();
    View3DBase* view3D = window->GetView3D();
    ASSERT_TRUE(view3D->ImportAvatar(Path("body.obj"), 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f,
                                     false, QString(), true, true));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    const auto deleteAvatar = qScopeGuard([&] { view3D->DeleteAvatar(root); });
    {
        boxes.shown.clear();
        ScriptedNames names({{Path("saved-body"), {}}});
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveAvatar);
        ASSERT_TRUE(QFileInfo::exists(Path("saved-body.avt"))) << Texts(boxes).join('\n').toStdString();
        EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    }
    {
        boxes.shown.clear();
        ScriptedNames names({{Path("stand"), {}}});
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSavePose);
        EXPECT_TRUE(QFileInfo::exists(Path("stand.pos"))) << Texts(boxes).join('\n').toStdString();
        EXPECT_FALSE(Texts(boxes).contains(QStringLiteral("No Avatar Data")));
        EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPoseFilePath")).toString(), Folder());
    }
}

// The render window's finished picture: the dialog starts in the folder last used for one; a
// cancelled dialog writes nothing and keeps that folder, a chosen name gets the PNG file.
TEST_F(MainWindowSave, TheHighQualityPictureIsSavedWhereTheUserSays)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 10));
    const QString earlier = QStringLiteral("/earlier/renders/");
    PathStore().setValue(QStringLiteral("CurrentHQImageFilePath"), earlier);
    {
        ScriptedNames cancelled({});
        window->SaveHQImage(picture);
        ASSERT_EQ(cancelled.requests.size(), 1u);
        EXPECT_EQ(cancelled.requests[0].caption, QStringLiteral("Save Image File"));
        EXPECT_EQ(cancelled.requests[0].folder, earlier);
        EXPECT_EQ(cancelled.requests[0].filter, QStringLiteral("Image File (*.png)"));
    }
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentHQImageFilePath")).toString(), earlier);
    ScriptedNames named({{Path("render"), {}}});
    window->SaveHQImage(picture);
    const QImage saved(Path("render.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), picture.size());
    EXPECT_EQ(saved.pixelColor(10, 10), QColor(200, 40, 10));
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentHQImageFilePath")).toString(), Folder());
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
}

// The GSTP save, called by name, goes to the dispatcher with the GSTP filter alone; the program
// writes no GSTP file, so the user is told so before any name is asked for, and nothing is written.
TEST_F(MainWindowSave, TheGstpSaveTellsThatItCannotWriteTheFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ScriptedNames names({{Path("layout.gstp"), {}}});
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnSaveGSTP"));
    EXPECT_TRUE(names.requests.empty());
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Saving GSTP File (*.gstp) is not available yet.")});
    EXPECT_EQ(window->saveFilterList, QStringLiteral("GSTP File (*.gstp);;"));
    EXPECT_FALSE(QFileInfo::exists(Path("layout.gstp")));
}

// File, Save As, PacX writes the pieces as a PacX file that reads back with them.
TEST_F(MainWindowSave, ThePacxSaveWritesThePiecesAsAPacxFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    AddPiece();
    piece.SetName(QStringLiteral("Front"));
    piece.m_Matrix[6] = 30.f;
    QMenu* fileMenu = window->ui.menu_File;
    QMenu* saveMenu = window->ui.menu_SaveFile;
    ScriptedNames names({{Path("pieces"), {}}});
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, fileMenu);
    QTest::mouseClick(fileMenu, Qt::LeftButton, Qt::NoModifier,
                      fileMenu->actionGeometry(saveMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saveMenu->isVisible(); }));
    QRect area;
    const QImage menuShot = MainWindowScreen::Around(window.get(), QStringLiteral("save_pacx_menu"), area);
    EXPECT_GT(DistinctColours(menuShot, saveMenu->actionGeometry(window->ui.actionPacx_Save)
                                            .translated(saveMenu->geometry().topLeft() - area.topLeft())),
              2)
        << "the entry is drawn with its caption";
    QTest::mouseClick(saveMenu, Qt::LeftButton, Qt::NoModifier,
                      saveMenu->actionGeometry(window->ui.actionPacx_Save).center());
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("PACX File (*.pacx)"));
    const QString path = Path("pieces.pacx");
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();

    // A garment without sizes: the plain size "M", which this program's own attribute tells apart
    // from a garment graded in the one size "M".
    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(written.contains("<Pacx Version=\"2\" CurrentSize=\"M\" Graded=\"false\">")) << written.toStdString();
    EXPECT_EQ(written.count("<PointList Size=\"M\">"), 1) << written.toStdString();
    EXPECT_EQ(written.count("<PointList "), 1);
    PacxLoader reader(nullptr, false);
    ASSERT_TRUE(reader.Load(path, QStringLiteral("read")));
    EXPECT_TRUE(reader.document.sizeNames.isEmpty()) << "read back without sizes";
    ASSERT_EQ(reader.document.patterns.size(), 1u);
    const InstanceElement& instance = reader.document.patterns[0].instances.at(0);
    EXPECT_EQ(instance.patternName, QStringLiteral("Front"));
    EXPECT_EQ(instance.matrix[6], 30.f);
    EXPECT_EQ(reader.document.patterns[0].boundaryShape.lines.size(), 4u);
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentPacxFilePath")).toString(), Folder());
}

} // namespace main_window_save_test

namespace main_window_save_test {

// Waits for the avatar list, keeps a picture of it, clicks the name of the row (none: no row) and
// then OK or Cancel with the mouse; the shown names and the preselected row are kept.
QRadioButton* AvatarRadio(DialogAvatarListWidget* dialog, int row)
{
    return qobject_cast<QRadioButton*>(dialog->listWidget->itemWidget(dialog->listWidget->item(row)));
}

// Answers the avatar list when it shows: notes its names and the entry that is on, keeps a picture,
// turns the row's entry on (none for -1), lets whileShown look and presses OK or CANCEL.
void AnswerAvatarList(int row, bool accept, QStringList& names, int& preselected, QImage& shot,
                      std::function<void()> whileShown = {})
{
    QTimer::singleShot(20, [=, &names, &preselected, &shot] {
        auto* dialog = qobject_cast<DialogAvatarListWidget*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerAvatarList(row, accept, names, preselected, shot, whileShown);
            return;
        }
        preselected = dialog->currentIndex;
        for (int i = 0; i < dialog->listWidget->count(); ++i)
            names.push_back(AvatarRadio(dialog, i)->text());
        shot = Grab(dialog, QStringLiteral("save_avatar_list"));
        if (row >= 0)
            QTest::mouseClick(AvatarRadio(dialog, row), Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, AvatarRadio(dialog, row)->height() / 2));
        if (whileShown)
            whileShown();
        QTest::mouseClick(accept ? dialog->okButton : dialog->cancelButton, Qt::LeftButton);
    });
}

// A body of one triangle whose material mesh draws in the given mode.
MatShape* NewBodyShape(AvatarRoot& avatar, int drawMode)
{
    StlModel triangle;
    triangle.positions = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
    StlMesh& facets = triangle.meshes.emplace_back();
    facets.faceSizes = {3};
    facets.positionIndices = {0, 1, 2};
    auto* shape = new MatShape(triangle);
    shape->SetMeshDrawMode(drawMode);
    avatar.AddSceneObject(shape);
    return shape;
}

// With several avatars the user picks the one to save from their names, the current avatar
// preselected; the avatar whose entry is on shows highlighted while the list is open and every
// avatar has its own looks back afterwards. Cancelling writes nothing and ends the save as a
// cancelled file dialog does, not as a save done.
TEST_F(MainWindowSave, SeveralAvatarsAreOfferedByName)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Transformer3D node;
    std::vector<AvatarRoot*> avatars;
    for (const char* name : {"Anna", "Ben"}) {
        auto* root = new AvatarRoot(QString::fromLatin1(name));
        root->avatarId = QString::fromLatin1(name);
        node.AddChild(root);
        avatars.push_back(root);
    }
    // The node does not own its avatars, nor an avatar its shapes (the library purges those).
    const auto deleteAvatars = qScopeGuard([&node, &avatars] {
        for (AvatarRoot* avatar : avatars)
            while (SceneObject* shape = avatar->GetSceneObject(0)) {
                avatar->RemoveSceneObject(shape);
                delete shape;
            }
        node.DeleteChildrenRecursive();
    });
    MatShape* anna = NewBodyShape(*avatars[0], 1);
    MatShape* ben = NewBodyShape(*avatars[1], 3);
    // A shape without material meshes has mode 0 and keeps it. It has nothing to draw either: the
    // windows, which draw on while the list is open, leave it out.
    auto* empty = new MatShape();
    empty->drawEnabled = false;
    avatars[1]->AddSceneObject(empty);
    ImportOBJTest::SceneAvatarNode scope(&node);
    ScriptedNames names({{Path("first"), {}}, {Path("second"), {}}});
    QStringList shown;
    int preselected = -1;
    QImage shot;
    std::vector<std::pair<int, int>> modesWhileShown;
    AnswerAvatarList(0, false, shown, preselected, shot,
                     [&] { modesWhileShown.emplace_back(anna->GetMeshDrawMode(), ben->GetMeshDrawMode()); });
    EXPECT_FALSE(window->SaveFile(4, false, QString(), 1));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
    EXPECT_EQ(preselected, 1) << "the current avatar, the last one";
    EXPECT_EQ(modesWhileShown, (std::vector<std::pair<int, int>>{{5, 3}})) << "Anna chosen: highlighted, Ben himself";
    EXPECT_EQ(anna->GetMeshDrawMode(), 1);
    EXPECT_EQ(ben->GetMeshDrawMode(), 3);
    EXPECT_FALSE(QFileInfo::exists(Path("first.avt")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentAvatarFilePath")).toString(), Folder());

    // Opened on Ben, moved to Anna and back to Ben: Ben is highlighted, Anna herself again.
    shown.clear();
    modesWhileShown.clear();
    QTimer::singleShot(20, [&] {
        auto* dialog = qobject_cast<DialogAvatarListWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        modesWhileShown.emplace_back(anna->GetMeshDrawMode(), ben->GetMeshDrawMode());
        QTest::mouseClick(AvatarRadio(dialog, 0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        modesWhileShown.emplace_back(anna->GetMeshDrawMode(), ben->GetMeshDrawMode());
        QTest::mouseClick(AvatarRadio(dialog, 1), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        modesWhileShown.emplace_back(anna->GetMeshDrawMode(), ben->GetMeshDrawMode());
        QTest::mouseClick(AvatarRadio(dialog, 0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    const bool saved = window->SaveFile(4, false, QString(), 1);
    EXPECT_EQ(modesWhileShown, (std::vector<std::pair<int, int>>{{1, 5}, {5, 3}, {1, 5}}));
    EXPECT_EQ(anna->GetMeshDrawMode(), 1);
    EXPECT_EQ(ben->GetMeshDrawMode(), 3);
    EXPECT_EQ(saved, QFileInfo::exists(Path("second.avt"))) << Texts(boxes).join('\n').toStdString();
    EXPECT_TRUE(saved);
}

// The fabric page's save: the dialog starts with the fabric's own name in the fabric folder; saved
// under another name, the fabric takes the file's name.
TEST_F(MainWindowSave, AFabricSavedUnderANewNameTakesIt)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // The library keeps the fabric.
    auto* fabric = new Fabric(QStringLiteral("Denim"), false);
    Library::AddFabric(fabric, false);
    const QString oldName = fabric->name;
    fabric->Select();
    ScriptedNames names({{Path("Velvet"), {}}});
    EXPECT_TRUE(window->SaveFile(45, false, oldName + QStringLiteral(".zfab"), 1));
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].folder,
              GetAssetFolderPath() + QStringLiteral("Materials/Fabric/") + oldName + QStringLiteral(".zfab"));
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("Fabric Files (*.zfab)"));
    EXPECT_TRUE(QFileInfo(Path("Velvet.zfab")).size() > 0);
    EXPECT_EQ(fabric->name, QStringLiteral("Velvet"));
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentFabricFilePath")).toString(), Folder());
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    fabric->Deselect();
}

// Saving the garment's textures from File > Save As > Surface Textures: the folder is chosen in the
// folder dialog with the keys; the images of the pieces' fabrics are copied into it and point at their
// copies afterwards. A chosen folder "textures.old" puts the copies in its sibling "textures".
TEST_F(MainWindowSave, TheTexturesAreCopiedAndPointAtTheCopies)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(QColor(30, 60, 160));
    ASSERT_TRUE(pixels.save(Path("denim.png")));
    Image image;
    image.m_FilePath = Path("denim.png");
    Texture map;
    map.SetImageElement(&image);
    map.m_Type = Texture::kBaseTexture;
    auto* fabric = new Fabric(QStringLiteral("Printed"), false);
    Library::AddFabric(fabric, false);
    FaceMaterial* face = fabric->GetMaterial2D(0)->GetFace(Material2D::kFront);
    face->SetTexture(&map);
    piece.fabric = fabric;
    AddPiece();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("textures.old")));

    QImage shot;
    MainWindowScreen::AnswerFileDialog(Path("textures.old"), QStringLiteral("save_textures_folder_dialog"), shot);
    QAction* entry = window->ui.actionSave_All_Garment_related_Textures;
    EXPECT_FALSE(entry->icon().isNull());
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);

    const QString copy = QDir(folder.path()).absoluteFilePath(QStringLiteral("textures/denim.png"));
    EXPECT_EQ(QImage(copy).pixel(3, 3), pixels.pixel(3, 3)) << "the image is copied";
    EXPECT_EQ(image.m_FilePath, copy) << "the image points at its copy";
    EXPECT_TRUE(QFileInfo::exists(Path("denim.png"))) << "the original stays";
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    face->ReleaseTextures();
    piece.fabric = nullptr;
}

// The 3D screen image of the dispatcher: the name is asked first, then the snapshot dialog, accepted
// with the mouse, writes the picture there.
TEST_F(MainWindowSave, TheScreenImageIsTakenThroughTheSnapshotDialog)
{
    // The grid stays out of the files' pictures: this square is what they show of the scene.
    const SquareInScene square(*window->GetView3D(), 2000.f);
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    ScriptedNames names({{Path("look"), {}}});
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return dialog->isVisible(); }))
            return;
        sawDialog = true;
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    EXPECT_TRUE(window->SaveFile(18, false, QString(), 1));
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("PNG File (*.png)"));
    const QImage saved(Path("look.png"));
    ASSERT_FALSE(saved.isNull()) << Texts(boxes).join('\n').toStdString();
    EXPECT_GT(DistinctColours(saved, saved.rect()), 1);
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentScreenCaptureFilePath")).toString(), Folder());
}

// While the snapshot dialog is open the 3D window has its selecting tool, so that a press in it
// turns the camera instead of tacking or pinning; the tool the user had comes back when the dialog
// closes, by CANCEL or by SAVE, in the single and the multiview snapshot alike.
TEST_F(MainWindowSave, TheSnapshotDialogHandsThe3DWindowItsSelectingToolUntilItCloses)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    const auto restore = qScopeGuard([&] { view->SetTool(0); });
    window->ui.actionTack->trigger();
    const int tack = static_cast<int>(MatMesh::currentToolId);
    ASSERT_NE(tack, 0);

    // The single snapshot, cancelled.
    int toolWhileOpen = -1;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return dialog->isVisible(); }))
            return;
        toolWhileOpen = static_cast<int>(MatMesh::currentToolId);
        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    });
    {
        ScriptedNames names({{Path("single.png"), {}}});
        window->SaveFile(18, false, QString(), 1);
    }
    EXPECT_EQ(toolWhileOpen, 0);
    EXPECT_EQ(static_cast<int>(MatMesh::currentToolId), tack);
    EXPECT_FALSE(QFileInfo::exists(Path("single.png")));

    // The multiview snapshot, which stays open beside the 3D window, saved.
    {
        ScriptedNames names({{Path("views.png"), {}}});
        window->ui.actionMulti_view_Capture->trigger();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(static_cast<int>(MatMesh::currentToolId), 0);
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Path("views.png")); }))
        << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(static_cast<int>(MatMesh::currentToolId), tack);
}

// A multiview snapshot accepted with the mouse: the ticked views are rendered and composed into one
// picture of columns x rows cells at the dialog's size, the views' own files go, and the 3D window's
// background is as before.
TEST_F(MainWindowSave, AMultiviewSnapshotIsComposedIntoOnePicture)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog")).clear();
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    const std::array<float, 4> clearColor = view->clearColor;
    const bool backgroundImage = view->showBackgroundImage;
    // The Multiview entry of the screen-capture menu asks for the file first.
    ScriptedNames names({{Path("many.png"), {}}});
    window->ui.actionMulti_view_Capture->trigger();
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("PNG File (*.png)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->GetMode(), DialogMultiview::Multiview);
    ASSERT_NE(dialog->viewList, nullptr);
    int ticked = 0;
    for (const PreviewItemWidget* item : dialog->viewList->GetItems())
        ticked += item->shown ? 1 : 0;
    ASSERT_GT(ticked, 1);
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Path("many.png")); }))
        << Texts(boxes).join('\n').toStdString();
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    const QImage saved(Path("many.png"));
    ASSERT_FALSE(saved.isNull());
    const int cellWidth = static_cast<int>(dialog->GetOutputWidth());
    const int cellHeight = static_cast<int>(dialog->GetOutputHeight());
    EXPECT_EQ(saved.size(),
              QSize(cellWidth * dialog->viewList->GetColumns(), cellHeight * dialog->viewList->GetRows()));
    // The resolution's integer part: 72 ppi are 2834 dots per metre (the single snapshot rounds to 2835).
    EXPECT_DOUBLE_EQ(dialog->GetResolution(), 72.0);
    EXPECT_EQ(saved.dotsPerMeterX(), 2834);
    EXPECT_EQ(saved.dotsPerMeterY(), 2834);
    // Each ticked view fills its own cell.
    for (const PreviewItemWidget* item : dialog->viewList->GetItems()) {
        if (!item->shown)
            continue;
        const QRect cell(item->column * cellWidth, item->row * cellHeight, cellWidth, cellHeight);
        EXPECT_GT(DistinctColours(saved, cell), 1) << item->row << "," << item->column;
    }
    // Only the composed picture is left in the folder.
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.png")}, QDir::Files),
              QStringList{QStringLiteral("many.png")});
    EXPECT_EQ(view->clearColor, clearColor);
    EXPECT_EQ(view->showBackgroundImage, backgroundImage);
}

// The colorway capture of the colorway list: the dialog starts from its defaults whatever the last
// capture left (72 ppi, no transparency), shows one view per colorway and runs modally; OK composes
// one picture of a cell per colorway and the capture ends.
TEST_F(MainWindowSave, AColorwayCaptureHoldsOneViewPerColorway)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Library::EnsureDefaultColorway();
    std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    const std::size_t before = colorways.size();
    const auto removeAdded = qScopeGuard([&] {
        while (colorways.size() > before && Library::DeleteCurrentColorway()) {
        }
    });
    for (const char* name : {"Colorway_B", "Colorway_C"}) {
        // A face set for each shown fabric, as the colorway list adds one; the fabrics' lists take
        // the sets over.
        std::vector<std::unique_ptr<Material2D>> owned;
        std::vector<Material2D*> sets;
        for (std::size_t i = 0; i < Library::GetShownFabrics().size(); ++i) {
            owned.push_back(std::make_unique<Material2D>());
            sets.push_back(owned.back().get());
        }
        Library::AddColorway(Coordination(QString::fromLatin1(name), QImage(), sets, {}, {}, {}, {}));
        for (std::unique_ptr<Material2D>& set : owned)
            static_cast<void>(set.release());
    }
    const int count = Library::GetMaterialStore().GetColorwayCount();
    ASSERT_GE(count, 3);
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    // What a multiview capture left behind.
    dialog->transparentCheckBox->setChecked(true);
    dialog->ppi_spinbox->setValue(300);

    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown || QApplication::activeModalWidget() != dialog)
            return;
        shown = true;
        EXPECT_EQ(dialog->GetMode(), DialogMultiview::ColorwayView);
        EXPECT_TRUE(View3DBase::composingMultiviewSnapshot);
        EXPECT_FALSE(dialog->transparentCheckBox->isChecked());
        EXPECT_EQ(dialog->ppi_spinbox->value(), 72);
        ASSERT_NE(dialog->viewList, nullptr);
        EXPECT_EQ(static_cast<int>(dialog->viewList->GetItems().size()), count);
        const QImage shot = WidgetShots::Grab(dialog, QStringLiteral("colorway_capture"));
        EXPECT_EQ(shot.size(), dialog->size());
        EXPECT_GT(DistinctColours(shot, shot.rect()), 10);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    poll.start(20);
    ScriptedNames names({{Path("colorways.png"), {}}});
    EXPECT_TRUE(window->SaveFile(43, false, QString(), 1));
    poll.stop();
    ASSERT_TRUE(shown) << Texts(boxes).join('\n').toStdString();
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("PNG File (*.png)"));
    const QImage saved(Path("colorways.png"));
    ASSERT_FALSE(saved.isNull()) << Texts(boxes).join('\n').toStdString();
    const int cellWidth = static_cast<int>(dialog->GetOutputWidth());
    const int cellHeight = static_cast<int>(dialog->GetOutputHeight());
    EXPECT_EQ(saved.size(),
              QSize(cellWidth * dialog->viewList->GetColumns(), cellHeight * dialog->viewList->GetRows()));
    EXPECT_GE(dialog->viewList->GetColumns() * dialog->viewList->GetRows(), count);
    // The scene holds no garment and the pictures leave the grid out: every cell is the view's plain
    // opaque background, the same in each.
    const QColor background = saved.pixelColor(0, 0);
    EXPECT_EQ(background.alpha(), 255);
    EXPECT_NE(background, QColor(Qt::black));
    for (const PreviewItemWidget* item : dialog->viewList->GetItems()) {
        const QRect cell(item->column * cellWidth, item->row * cellHeight, cellWidth, cellHeight);
        EXPECT_EQ(DistinctColours(saved, cell), 1) << item->row << "," << item->column;
        EXPECT_EQ(saved.pixelColor(cell.center()), background) << item->row << "," << item->column;
    }
    EXPECT_FALSE(View3DBase::composingMultiviewSnapshot);
    EXPECT_TRUE(window->ui.actionMulti_view_Capture->isEnabled());
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentScreenCaptureFilePath")).toString(), Folder());
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
}

// The colorway capture starts on an A4 page and takes every view from the camera on screen, not from
// a camera the snapshot dialog's views held before.
TEST_F(MainWindowSave, AColorwayCaptureStartsOnAnA4PageFromTheCameraOnScreen)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Library::EnsureDefaultColorway();
    std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    const std::size_t before = colorways.size();
    const auto removeAdded = qScopeGuard([&] {
        while (colorways.size() > before && Library::DeleteCurrentColorway()) {
        }
    });
    std::vector<std::unique_ptr<Material2D>> owned;
    std::vector<Material2D*> sets;
    for (std::size_t i = 0; i < Library::GetShownFabrics().size(); ++i) {
        owned.push_back(std::make_unique<Material2D>());
        sets.push_back(owned.back().get());
    }
    Library::AddColorway(Coordination(QStringLiteral("Colorway_B"), QImage(), sets, {}, {}, {}, {}));
    for (std::unique_ptr<Material2D>& set : owned)
        static_cast<void>(set.release());
    ASSERT_GE(Library::GetMaterialStore().GetColorwayCount(), 2);
    DialogMultiview* dialog = window->multiviewDialog;
    ASSERT_NE(dialog, nullptr);
    const Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const Matrix4 onScreen = camera->local;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown || QApplication::activeModalWidget() != dialog)
            return;
        shown = true;
        EXPECT_EQ(dialog->SizeComB->currentText(), QStringLiteral("A4"));
        EXPECT_EQ(dialog->directionComboBox->currentText(), QStringLiteral("Portrait"));
        EXPECT_EQ(dialog->unit_combo->currentText(), QStringLiteral("Millimeters"));
        EXPECT_EQ(dialog->pixelLabel_width->text(), QStringLiteral("Millimeters"));
        EXPECT_DOUBLE_EQ(dialog->WidthDoubleSpinBox->value(), 210.0);
        EXPECT_DOUBLE_EQ(dialog->HeightDoubleSpinBox->value(), 297.0);
        ASSERT_NE(dialog->viewList, nullptr);
        for (const PreviewItemWidget* item : dialog->viewList->GetItems()) {
            EXPECT_EQ(item->cameraPosition, PreviewItemWidget::Custom) << item->objectName().toStdString();
            EXPECT_EQ(item->cameraTransform, onScreen) << item->objectName().toStdString();
        }
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    poll.start(20);
    ScriptedNames names({{Path("colorways_a4.png"), {}}});
    EXPECT_TRUE(window->SaveFile(43, false, QString(), 1));
    poll.stop();
    ASSERT_TRUE(shown) << Texts(boxes).join('\n').toStdString();
    // 210 x 297 mm at 72 ppi: 595 x 841 pixels a cell.
    const QImage saved(Path("colorways_a4.png"));
    ASSERT_FALSE(saved.isNull()) << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(saved.size(), QSize(595 * dialog->viewList->GetColumns(), 841 * dialog->viewList->GetRows()));
    EXPECT_EQ(camera->local, onScreen);
}

// The motion save asks how much of the time line to take, answered with the mouse: Cancel stores
// nothing, OK remembers the folder; the animation save of an empty time line is refused.
TEST_F(MainWindowSave, TheMotionSaveAsksForTheRegionAndAnEmptyAnimationIsRefused)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ScriptedNames names({{Path("walk"), {}}, {Path("walk"), {}}, {Path("drape"), {}}});
    QImage shot;
    bool entire = false;
    // The file's picture is taken from the front; the user's view comes back afterwards.
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetPosition(vec3(900.f, 400.f, -700.f));
    const Matrix4 before = camera->GetViewMatrix();
    Matrix4 during;
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            if (!QTest::qWaitFor([] { return qobject_cast<SaveOption*>(QApplication::activeModalWidget()); }))
                return;
            auto* option = qobject_cast<SaveOption*>(QApplication::activeModalWidget());
            during = camera->GetViewMatrix();
            entire = option->IsEntireRegion();
            shot = Grab(option, QStringLiteral("save_motion_option"));
            QTest::mouseClick(accept ? option->okButton : option->cancelButton, Qt::LeftButton);
        });
    };
    answer(false);
    EXPECT_TRUE(window->SaveFile(2, false, QString(), 1)) << "a cancelled option counts as done";
    EXPECT_TRUE(entire) << "the whole time line is preset";
    EXPECT_FALSE(PathStore().contains(QStringLiteral("CurrentMotionFilePath")));
    answer(true);
    EXPECT_FALSE(window->SaveFile(2, false, QString(), 1)) << "the test window has no avatar to take a motion from";
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No Avatar Data")});
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentMotionFilePath")).toString(), Folder());
    EXPECT_FALSE(during == before) << "the front view while the file is written";
    EXPECT_TRUE(camera->GetViewMatrix() == before) << "the user's view afterwards";
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);

    ASSERT_FALSE(VeliraRuzivodi::HasAnimationToSave());
    boxes.shown.clear();
    EXPECT_FALSE(window->SaveFile(8, false, QString(), 1));
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("No animation data.")});
    EXPECT_FALSE(QFileInfo::exists(Path("drape.anm")));
}

// Chooses File > Export > the action with the mouse; the export options dialog, once it shows, is
// handed to onOptions and then confirmed with OK.
void MainWindowSave::ExportThroughMenu(QAction* action, const std::function<void(DialogImportOBJ&)>& onOptions,
                                       bool cancel)
{
    QObject watcher;
    std::function<void()> accept = [&] {
        DialogImportOBJ* options = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<DialogImportOBJ*>(widget); dialog != nullptr && dialog->isVisible())
                options = dialog;
        if (options == nullptr) {
            QTimer::singleShot(20, &watcher, accept);
            return;
        }
        onOptions(*options);
        QTest::mouseClick(cancel ? options->cancelButton : options->okButton, Qt::LeftButton);
    };
    QTimer::singleShot(20, &watcher, accept);
    QMenu* fileMenu = window->ui.menu_File;
    QMenu* exportMenu = window->ui.menu_Export;
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, fileMenu);
    QTest::mouseClick(fileMenu, Qt::LeftButton, Qt::NoModifier,
                      fileMenu->actionGeometry(exportMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return exportMenu->isVisible(); }));
    QTest::mouseClick(exportMenu, Qt::LeftButton, Qt::NoModifier, exportMenu->actionGeometry(action).center());
}

QStringList ListedShapes(const DialogImportOBJ& options)
{
    QStringList listed;
    for (int row = 0; row < options.ui_SelectAllAvatarsList->count(); ++row)
        listed.push_back(options.ui_SelectAllAvatarsList->item(row)->text());
    return listed;
}

// File, Export, FBX with the mouse: the name is asked with the FBX filter, the export options
// list the scene's shapes, and after OK the file holds the listed avatar mesh as a node of its own,
// read back by the program's FBX reader.
TEST_F(MainWindowSave, TheFbxExportWritesTheScenesMeshes)
{
    VeliraTest::RecordingMessageBoxService boxes;
    View3DBase* scene = window->GetView3D();
    ASSERT_NE(scene, nullptr);
    const SquareInScene square(*scene);
    ScriptedNames names({{Path("scene"), {}}});
    QImage optionsShot;
    QStringList listed;
    bool unitShown = true;
    ExportThroughMenu(window->ui.action_ExportFBX, [&](DialogImportOBJ& options) {
        listed = ListedShapes(options);
        optionsShot = Grab(&options, QStringLiteral("fbx_export_options"));
        unitShown = options.labelFileUnit->isVisible();
    });

    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("FBX File (*.fbx)"));
    EXPECT_TRUE(listed.contains(QStringLiteral("Square")));
    ASSERT_FALSE(optionsShot.isNull());
    EXPECT_GT(optionsShot.width(), 200);
    EXPECT_GT(DistinctColours(optionsShot, optionsShot.rect()), 2);
    EXPECT_FALSE(unitShown) << "an FBX file states its own unit";
    const QString written = Path("scene.fbx");
    EXPECT_EQ(Texts(boxes), ExportedTo(written));
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentFbxFilePath")).toString(), Folder());

    auto manager = FbxManager::Create();
    FbxScene back;
    std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
    ASSERT_TRUE(importer->Initialize(written, manager->GetIOPluginRegistry().DetectReaderFileFormat(written)));
    ASSERT_TRUE(importer->Import(back));
    int polygons = 0;
    for (const FbxNode* node : back.Nodes())
        if (node->GetName() == QStringLiteral("Square") && node->GetMesh() != nullptr)
            polygons += node->GetMesh()->GetPolygonCount();
    EXPECT_EQ(polygons, 2);
}

// File, Export, OBJ with the mouse: the name is asked with the OBJ filter, the export options list
// the scene's shapes, and after OK the OBJ holds the listed mesh, whose material its MTL file defines.
// Both windows keep their names, after the export and after one cancelled in its options box.
TEST_F(MainWindowSave, TheObjExportWritesTheScenesMeshesWithTheirMaterials)
{
    VeliraTest::RecordingMessageBoxService boxes;
    View3DBase* scene = window->GetView3D();
    ASSERT_NE(scene, nullptr);
    const SquareInScene square(*scene);
    ScriptedNames names({{Path("scene"), {}}, {Path("never"), {}}});
    const QString title2D = window->dockWidget_Pattern->windowTitle();
    const QString title3D = window->dockWidget_Avatar->windowTitle();
    ASSERT_NE(title3D, QStringLiteral("scene.obj"));
    QStringList listed;
    // The dialog says which unit the file's coordinates are in, following the unit chosen: the
    // program's own millimetres unless another is chosen.
    QStringList units;
    QImage unitShot;
    QRect unitArea;
    ExportThroughMenu(window->ui.action_ExportOBJ, [&](DialogImportOBJ& options) {
        listed = ListedShapes(options);
        units << (options.labelFileUnit->isVisible() ? options.labelFileUnit->text() : QString());
        for (QRadioButton* unit : {options.rb_cm, options.rb_inch, options.rb_mm}) {
            QTest::mouseClick(unit, Qt::LeftButton, Qt::NoModifier, QPoint(8, unit->height() / 2));
            units << options.labelFileUnit->text();
        }
        unitShot = Grab(options.frame_Scale, QStringLiteral("obj_export_unit"));
        unitArea = AreaIn(options.frame_Scale, options.labelFileUnit);
    });

    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("OBJ File (*.obj)"));
    EXPECT_TRUE(listed.contains(QStringLiteral("Square")));
    EXPECT_EQ(units, (QStringList{"Coordinates in the file: millimetres", "Coordinates in the file: centimetres",
                                  "Coordinates in the file: inches", "Coordinates in the file: millimetres"}));
    ASSERT_FALSE(unitShot.isNull());
    EXPECT_GT(DistinctColours(unitShot, unitArea), 1) << "the unit's line is drawn in the Scale group";
    // The MTL file the OBJ names, then the current colorway's own.
    EXPECT_EQ(Texts(boxes), ExportedTo(Path("scene.obj"), QStringLiteral("scene.mtl, scene_0.mtl")));
    const QByteArray obj = ReadAll(Path("scene.obj"));
    EXPECT_TRUE(obj.contains("\nmtllib scene.mtl\n")) << obj.toStdString();
    EXPECT_TRUE(obj.contains("v 100.000000 100.000000 0.000000\n")) << obj.toStdString();
    EXPECT_TRUE(obj.contains("\nf 1//1 2//2 3//3\nf 1//1 3//3 4//4\n")) << obj.toStdString();
    const int at = obj.indexOf("usemtl ");
    ASSERT_GE(at, 0) << obj.toStdString();
    const QByteArray material = obj.mid(at + 7, obj.indexOf('\n', at) - at - 7);
    EXPECT_TRUE(ReadAll(Path("scene.mtl")).contains("newmtl " + material + "\n")) << material.toStdString();
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentOBJFilePath")).toString(), Folder());
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), title2D);
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), title3D);

    ExportThroughMenu(
        window->ui.action_ExportOBJ, [](DialogImportOBJ&) {}, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return names.requests.size() == 2u && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(QFileInfo::exists(Path("never.obj")));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), title2D) << "a cancelled export names no window";
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), title3D) << "a cancelled export names no window";
}

// File, Export, Pattern Outlines (DXF), with the mouse: the garment's pieces are written as an AAMA
// DXF file under the chosen name, whose folder is remembered; an export with no piece to write fails
// and leaves a file that stood at the chosen path as it was.
TEST_F(MainWindowSave, TheDxfExportWritesThePatternOutlines)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QImage menuShot;
    QRect menuArea;
    const auto exportFromMenu = [&] {
        QMenu* fileMenu = window->ui.menu_File;
        QMenu* exportMenu = window->ui.menu_Export;
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, fileMenu);
        QTest::mouseClick(fileMenu, Qt::LeftButton, Qt::NoModifier,
                          fileMenu->actionGeometry(exportMenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return exportMenu->isVisible(); }));
        ASSERT_TRUE(window->ui.action_ExportDXF->isEnabled());
        if (menuShot.isNull()) {
            QRect area;
            menuShot = MainWindowScreen::Around(window.get(), QStringLiteral("dxf_export_menu"), area);
            menuArea = exportMenu->actionGeometry(window->ui.action_ExportDXF)
                           .translated(exportMenu->geometry().topLeft() - area.topLeft());
        }
        QTest::mouseClick(exportMenu, Qt::LeftButton, Qt::NoModifier,
                          exportMenu->actionGeometry(window->ui.action_ExportDXF).center());
    };

    const QString earlier = Path("earlier.dxf");
    WriteText(earlier, "the user's earlier file");
    {
        ScriptedNames names({{earlier, {}}});
        exportFromMenu();
        ASSERT_EQ(names.requests.size(), 1u);
        EXPECT_EQ(names.requests[0].filter, QStringLiteral("DXF File (*.dxf)"));
    }
    EXPECT_EQ(ReadAll(earlier), QByteArray("the user's earlier file")) << "nothing to export, nothing replaced";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("There is nothing to export: the garment has no pattern pieces. No file was written."))
        << "the user is told that nothing was written, and why";
    boxes.shown.clear();
    ASSERT_FALSE(menuShot.isNull());
    EXPECT_GT(DistinctColours(menuShot, menuArea), 2) << "the entry is drawn with its caption and icon";

    AddPiece();
    piece.SetName(QStringLiteral("Front"));
    {
        ScriptedNames names({{Path("outlines"), {}}});
        exportFromMenu();
        ASSERT_EQ(names.requests.size(), 1u);
    }
    EXPECT_EQ(Texts(boxes), ExportedTo(Path("outlines.dxf")));
    const QByteArray written = ReadAll(Path("outlines.dxf"));
    EXPECT_TRUE(written.startsWith("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
    EXPECT_TRUE(written.contains("\r\nAUTHOR: BRE Drapeworks Inc.\r\n"));
    EXPECT_TRUE(written.contains("\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nFront_M\r\n")) << "a garment without sizes: size M";
    EXPECT_TRUE(written.contains("\r\nSTYLE NAME: outlines\r\n"));
    EXPECT_TRUE(written.endsWith("  0\r\nEOF\r\n"));
    EXPECT_EQ(PathStore().value(QStringLiteral("CurrentDxfFilePath")).toString(), Folder());
    // The written file names the 2D window, as an opened DXF file does.
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("outlines.dxf"));

    // A disk that refuses the new outlines part-way, at the flush or at the rename keeps the file
    // written before; the message names the file and the cause.
    piece.SetName(QStringLiteral("Back"));
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        boxes.shown.clear();
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("outlines.dxf")));
        {
            ScriptedNames names({{Path("outlines.dxf"), {}}});
            exportFromMenu();
        }
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_EQ(Texts(boxes), QStringList{"Failed to export " + QDir::toNativeSeparators(Path("outlines.dxf")) +
                                            ".\n" + QString::fromLatin1(cause)});
        EXPECT_EQ(ReadAll(Path("outlines.dxf")), written);
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("outlines*")}, QDir::Files | QDir::Hidden),
                  QStringList{"outlines.dxf"});
    }
}

} // namespace main_window_save_test

namespace main_window_save_test {

// The 3D window around a saved file's picture, kind by kind: while the file is written the grid is
// off and the camera, the avatar, its skeleton, the garment and the display mode are as the kind's
// picture wants them; afterwards everything is as the user left it, except that a saved project or
// garment stays shown. Kinds without a picture of the 3D window change nothing, not even the grid.
// (The motion save's test sees the front view from inside the dispatcher.)
TEST_F(MainWindowSave, ASavedFilesPictureSetsTheViewUpAndPutsItBack)
{
    View3DBase* view = window->GetView3D();
    Camera* camera = view->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    Avatar& avatar = Library::GetAvatar();
    Transformer3D avatarNode;
    Transformer3D garmentNode;
    Transformer3D* previousAvatar = avatar.GetAvatarNode();
    avatar.SetAvatarNode(&avatarNode);
    ASSERT_EQ(Library::GetClothController(), nullptr);
    ClothController cloth;
    cloth.clothNode = &garmentNode;
    Library::SetClothController(&cloth);
    const int previousMode = avatar.displayMode;
    const auto restore = qScopeGuard([&] {
        avatar.SetAvatarNode(previousAvatar);
        Library::SetClothController(nullptr);
        avatar.SetDisplayMode(previousMode);
        view->gridVisible = true;
    });
    camera->SetPosition(vec3(900.f, 400.f, -700.f));
    const Matrix4 user = camera->GetViewMatrix();
    const vec3 userCentre = camera->viewCentre;
    const auto preset = [&](bool front) {
        front ? camera->SetFrontView(3000.f) : camera->SetBackView(3000.f);
        const Matrix4 m = camera->GetViewMatrix();
        camera->SetLocalTransform(user);
        camera->viewCentre = userCentre;
        return m;
    };
    const Matrix4 front = preset(true);
    ASSERT_FALSE(front == user);

    enum During
    {
        Front,
        Kept
    };
    struct Case
    {
        int kind;
        bool garmentBefore;
        bool handled;
        During during;
        bool avatar, skeleton, garment;
        int displayMode;
        bool garmentAfter;
    };
    // The user's display mode is 1, the avatar is shown, its skeleton hidden.
    const Case cases[] = {
        {2, true, true, Front, true, true, false, 2, true},   // motion: skeleton on, display mode 2
        {3, true, true, Front, true, false, false, 2, true},  // pose: the avatar alone
        {4, true, true, Front, true, false, false, 1, true},  // avatar
        {8, false, true, Front, true, false, true, 1, false}, // animation: the garment shown
        {18, true, true, Kept, true, false, true, 1, true},   // images: all as it is
        {43, false, true, Kept, true, false, false, 1, false},
        {42, true, true, Kept, true, false, true, 1, true},
        {55, true, true, Kept, true, false, true, 1, true},
        {27, false, true, Kept, true, false, true, 1, true},  // project: shown, and stays shown
        {29, false, true, Kept, false, false, true, 1, true}, // garment: the garment alone
        {46, true, true, Front, false, false, true, 1, true},
        {41, true, false, Kept, true, false, true, 1, true}, // no picture of the 3D window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        view->gridVisible = true;
        avatarNode.displayed = true;
        avatarNode.jointMarker = false;
        garmentNode.displayed = c.garmentBefore;
        avatar.SetDisplayMode(1);
        window->PrepareViewForThumbnail(c.kind);
        EXPECT_EQ(view->gridVisible, !c.handled);
        if (c.during == Front) {
            EXPECT_TRUE(camera->GetViewMatrix() == front);
        } else if (c.kind != 29) {
            EXPECT_TRUE(camera->GetViewMatrix() == user);
        }
        EXPECT_EQ(avatarNode.displayed, c.avatar);
        EXPECT_EQ(avatarNode.jointMarker, c.skeleton);
        EXPECT_EQ(garmentNode.displayed, c.garment);
        EXPECT_EQ(avatar.displayMode, c.displayMode);

        window->RestoreViewAfterThumbnail(c.kind);
        EXPECT_TRUE(view->gridVisible);
        EXPECT_TRUE(camera->GetViewMatrix() == user);
        EXPECT_TRUE(camera->viewCentre == userCentre);
        EXPECT_TRUE(avatarNode.displayed);
        EXPECT_FALSE(avatarNode.jointMarker);
        EXPECT_EQ(garmentNode.displayed, c.garmentAfter);
        EXPECT_EQ(avatar.displayMode, 1);
    }
}

} // namespace main_window_save_test
