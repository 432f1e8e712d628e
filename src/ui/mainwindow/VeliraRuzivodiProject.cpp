// The main window's side of the project's life: the project opened on the first tick with the offer
// to recover the autosaved garment, whether the work is modified, a new garment, and saving the
// garment or the project over the file it came from.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>

using namespace Velira;

namespace {

// The file of a save-over: it must exist and be writable, and for a garment have a garment suffix;
// otherwise the save asks for a path.
bool CanSaveOver(const QString& path, bool garment)
{
    const QFileInfo info(path);
    if (!IsExistingFile(path) || !info.isWritable())
        return false;
    if (!garment)
        return true;
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("zpac") || suffix == QLatin1String("zprj") || suffix == QLatin1String("pac");
}

// The file kinds of the save dispatcher that the save-over commands use.
constexpr int kGarmentFileKind = 29;
constexpr int kProjectFileKind = 27;

} // namespace

QSettings VeliraRuzivodi::PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

void VeliraRuzivodi::InitializeProject()
{
    projectInitialized = false;
    const QString projectPath = PathStore().value(QStringLiteral("projectFilePath")).toString();

    // A start with a file to open (a first argument that is no launch argument) needs no project.
    const QStringList& arguments = startUpCommandLine;
    const bool plainStart = arguments.size() < 2 || IsLaunchArgument(arguments[1]);
    if (projectPath.isEmpty() && plainStart)
        ShowMessageBox(tr("No Project file (ZPRJ) specified. Please specify the correct Project file path in the User "
                          "Settings menu."),
                       MessageBoxType::Information);
    // The avatar editor takes its place beside the window, its stored check boxes and style.
    if (avatarEditor != nullptr) {
        avatarEditor->PrepareAtStartup();
        avatarEditor->RestoreAvatarStyle();
    }

    View3DBase* view3D = GetView3D();
    PatternEditor* editor = Library::GetPatternEditor();
    if (view3D != nullptr) {
        if (view3DWidget != nullptr)
            view3DWidget->makeCurrent();
        // The new scene's set-up (presets, default material, fabric, colorway and styles, the
        // settings on the root node, wind and lights) comes before the project, whose garment and
        // avatar take the defaults for granted. A start with a file to open still stands on the
        // default project when there is one, but says nothing when there is none.
        view3D->Initialize(projectPath, editor, this, Library::GetState().garmentId,
                           plainStart || IsExistingFile(projectPath));
    }
    RefreshAvatarEditor();
    SetTitleText(Library::GetCurrentFile(Library::CurrentFile::Garment).fileName);
    const QString caption = IsExistingFile(projectPath) ? QFileInfo(projectPath).fileName() : tr("Untitled");
    for (QDockWidget* dock : {dockWidget_Avatar, dockWidget_Pattern})
        if (dock != nullptr)
            dock->setWindowTitle(caption);
    view3DTitleSceneNodes.clear();

    // The program's own command line runs as a later start's would, once the start-up's tick is
    // over (its pictures draw the 3D window, which must not happen inside that tick): the file
    // named first opens over the project, or the batch and test options run. The autosave question
    // waits for it: asked within the tick, its box's event loop would run the opening, whose own
    // questions then open behind the box, which still stands once they are answered, as if asked again.
    // The preview notice laid over the window before the tick waits for a click anywhere, and the
    // command line waits for it to go: an opening's questions, shown over the notice, would bring
    // the window up in front of it, and the notice would come back over the window once they were
    // answered. An automatic run waits for nobody.
    if (arguments.size() >= 2) {
        QMetaObject::invokeMethod(
            this,
            [this, commandLine = startUpCommandLine] {
                auto carryOut = [this, commandLine] {
                    AppMessage(commandLine);
                    RecoverAutosave();
                    RefreshAllObjectTrees(nullptr);
                };
                if (automatedTestMode || Velira::UnattendedMode)
                    carryOut();
                else
                    RunWhenNoModalWindow(std::move(carryOut));
            },
            Qt::QueuedConnection);
    } else {
        RecoverAutosave();
    }

    RefreshAllObjectTrees(nullptr);
    // The scene's set-up published the shipped topstitch styles after the list was made.
    ReloadTopStitchStyleList(0);
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (view3D != nullptr)
        view3D->Redraw(false);
    projectInitialized = true;
}

void VeliraRuzivodi::RecoverAutosave()
{
    const QString autosave = GetAutosaveFolderPath() + QStringLiteral("autosave.zpac");
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr || !IsExistingFile(autosave))
        return;
    StopView3DTimer();
    // The file stays either way: only a normal quit removes it, so the question comes again at the
    // next start until then.
    if (ShowMessageBox(tr("Autosave file exists. Do you want to recover the Autosave file?"), MessageBoxType::YesNo) ==
        MessageBoxResult::Ok) {
        view3D->LoadGarment(autosave, Library::GetPatternEditor(), false, &view3D->garmentFileInfos,
                            Library::GetState().garmentId, false, false, false, true);
        // The recovered garment has no file of its own: a save-over asks for one.
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QString());
        garmentModified = true;
        PathStore().setValue(QStringLiteral("CurrentPacFilePath"), QString());
    }
    StartView3DTimer();
}

void VeliraRuzivodi::StopView3DTimer()
{
    if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene->SetTimerRunning(false);
}

void VeliraRuzivodi::StartView3DTimer()
{
    if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene->SetTimerRunning(true);
}

bool VeliraRuzivodi::IsModified()
{
    const PatternEditor* editor = Library::GetPatternEditor();
    return (editor != nullptr && editor->ChangedSinceSave()) || garmentModified;
}

void VeliraRuzivodi::OnNewGarmentFile()
{
    if (GetView3D() == nullptr || GetView2D() == nullptr || Library::GetPatternEditor() == nullptr)
        return;
    VLProgressManager::EndProgress();
    if (SaveGarmentAs() != MessageBoxResult::Cancel)
        NewGarment();
}

void VeliraRuzivodi::NewGarment()
{
    FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);
    garment.SetFile(QStringLiteral("NULL"));
    SetTitleText(garment.fileName);
    if (View3DBase* view3D = GetView3D())
        view3D->garmentFileInfos.clear();
    Library::ClearGarment();
    RefreshSizeList({}, 0);
    UnselectAllSketches();
    UpdateTimeline();
    // A new garment starts with an empty guide that fits itself again.
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        editor->uvGuideBox.m_Min = vec2(0.f, 0.f);
        editor->uvGuideBox.m_Max = vec2(0.f, 0.f);
        editor->uvGuideSelectable = false;
    }
    for (QDockWidget* dock : {dockWidget_Avatar, dockWidget_Pattern})
        if (dock != nullptr)
            dock->setWindowTitle(tr("Untitled"));
    view3DTitleSceneNodes.clear();
    Library::GetCurrentFile(Library::CurrentFile::Project).SetFile(QStringLiteral("NULL"));
    garmentModified = true;
}

void VeliraRuzivodi::SaveOver(bool garment)
{
    if (GetView3D() == nullptr || Library::GetPatternEditor() == nullptr || !IsModified())
        return;
    const Library::CurrentFile kind = garment ? Library::CurrentFile::Garment : Library::CurrentFile::Project;
    const bool over = CanSaveOver(Library::GetCurrentFile(kind).path, garment);
    // A failed or cancelled save keeps the work counted as modified.
    if (SaveFile(garment ? kGarmentFileKind : kProjectFileKind, over, QString(), 1))
        garmentModified = false;
}

void VeliraRuzivodi::OnFileSaveover()
{
    SaveOver(true);
}

void VeliraRuzivodi::OnFileSaveProjectover()
{
    SaveOver(false);
}
