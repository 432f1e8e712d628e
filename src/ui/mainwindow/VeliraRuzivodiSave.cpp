// The main window's saving: one dispatcher for every file kind with its dialog, start folder and
// remembered folder, the garment writer with its picture, the question before a modified garment
// is replaced, and the small commands that hand a save to the dispatcher.
#include "ui/mainwindow/DialogOverProgress.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Assert.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/FBXExport.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/project/ExportOutcome.h"
#include "engine/project/KeptDrape.h"
#include "engine/project/LxoSceneExport.h"
#include "engine/project/ObjExport.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "ui/dialogs/DialogAccFileMaker.h"
#include "ui/dialogs/DialogAvatarListWidget.h"
#include "ui/dialogs/DialogCreateBTNPreset.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/SaveOption.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include "engine/core/util/ImageLoading.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <type_traits>

#include <unistd.h>

using namespace Velira;

namespace {

// What the save dialog of a kind starts with. folderKey names a key of the "Path" store (its value,
// or when empty the asset folder with assetFolder appended); without it lastFolder names the folder
// kind of GetLastFolderPath. suffixes: the allowed suffixes, the first appended to a bare name.
struct SaveKindRow
{
    int kind;
    const char* filter;
    const char* folderKey;
    const char* assetFolder;
    int lastFolder;
    const char* suffixes;
};

constexpr int kNoLastFolder = -1;
constexpr int kAnyKind = 41;
constexpr int kTextureFolderKind = 30;

// clang-format off
constexpr SaveKindRow kSaveKinds[] = {
    {0, "Garment File (*.pac *.png)", nullptr, nullptr, PathKindId::Garment, "pac png"},
    {2, "Motion File (*.mtn)", nullptr, nullptr, PathKindId::Motion, "mtn"},
    {3, "Pose File (*.pos)", nullptr, nullptr, PathKindId::Pose, "pos"},
    {4, "AVT File (*.avt)", nullptr, nullptr, PathKindId::Avatar, "avt"},
    {8, "Animation File (*.anm)", "CurrentAnimationFilePath", "", kNoLastFolder, "anm"},
    {9, "Arrangement Bounding Volume File (*.pan)", "CurrentBoardFilePath", "", kNoLastFolder, "pan"},
    {10, "Arrangement Point File (*.arr)", "CurrentPlacementFilePath", "", kNoLastFolder, "arr"},
    {11, "Measure File (*.mea)", "CurrentMeasureFilePath", "", kNoLastFolder, "mea"},
    {12, "OBJ File (*.obj)", "CurrentOBJFilePath", "", kNoLastFolder, "obj"},
    {15, "DXF File (*.dxf)", "CurrentDxfFilePath", "", kNoLastFolder, "dxf"},
    {18, "PNG File (*.png)", "CurrentScreenCaptureFilePath", "", kNoLastFolder, "png"},
    {20, "OBJ File (*.obj)", "CurrentOBJAnimationFilePath", "", kNoLastFolder, "obj"},
    {21, "Maya Cache File (*.mc)", "CurrentMayaCacheFilePath", "", kNoLastFolder, "mc"},
    {22, "Maya Cache File (*.mc)", "CurrentMayaCacheFilePath", "", kNoLastFolder, "mc"},
    {24, "Point Cache 2 File (*.pc2)", "CurrentPointCacheFilePath", "", kNoLastFolder, "pc2"},
    {25, "MDD File (*.mdd)", "CurrentMDDFilePath", "", kNoLastFolder, "mdd"},
    {26, "MDD File (*.mdd)", "CurrentMDDFilePath", "", kNoLastFolder, "mdd"},
    {27, "Project File (*.ZPrj)", nullptr, nullptr, PathKindId::Project, "Zprj"},
    {28, "Garment File (*.pac *.png)", nullptr, nullptr, PathKindId::Garment, "pac png"},
    {29, "Garment File (*.zpac *.png)", nullptr, nullptr, PathKindId::Garment, "zpac png"},
    {30, "Garment Textures", nullptr, nullptr, PathKindId::Garment, ""},
    {31, "PACX File (*.pacx)", "CurrentPacxFilePath", "", kNoLastFolder, "pacx"},
    {32, "TCO File (*.tco)", "CurrentTCOFilePath", "", kNoLastFolder, "tco"},
    {36, "Camera Projection File (*.cmp)", "CurrentCameraProjectionFilePath", "", kNoLastFolder, "cmp"},
    {37, "Camera Transformation File (*.cmt)", "CurrentCameraTransformationFilePath", "", kNoLastFolder, "cmt"},
    {41, nullptr, "LastFilePath", "", kNoLastFolder, ""},
    {42, "PNG File (*.png)", "CurrentScreenCaptureFilePath", "", kNoLastFolder, "png"},
    {43, "PNG File (*.png)", "CurrentScreenCaptureFilePath", "", kNoLastFolder, "png"},
    {45, "Fabric Files (*.zfab)", "CurrentFabricFilePath", "Materials/Fabric/", kNoLastFolder, "zfab"},
    {47, nullptr, "LastFilePath", "", kNoLastFolder, ""},
    {49, "Sewing Style Preset Files (*.sew)", "CurrentSEWFilePath", "Sewing/", kNoLastFolder, "sew"},
    {50, "OBJ File (*.obj)", "CurrentOBJFilePath", "", kNoLastFolder, "obj"},
    {51, "FBX File (*.fbx)", "CurrentFbxFilePath", "", kNoLastFolder, "fbx"},
    {52, "BTN Files (*.btn)", "CurrentBTNFilePath", "Materials/Button/ButtonHead/", kNoLastFolder, "btn"},
    {53, "BTH Files (*.bth)", "CurrentBTHFilePath", "Materials/Button/ButtonHole/", kNoLastFolder, "bth"},
    {54, "LXO File (*.lxo)", "CurrentLXOFilePath", "", kNoLastFolder, "lxo"},
    {55, "Html File (*.html)", "CurrentHtmlFilePath", "", kNoLastFolder, "html"},
    {56, "Accessory Files (*.zacs)", "CurrentAccessoryFilePath", "", kNoLastFolder, "zacs"},
    {57, "Stitch Style Preset Files (*.sst)", "CurrentSSTFilePath", "Sewing/", kNoLastFolder, "sst"},
};
// clang-format on

const SaveKindRow* FindSaveKind(int kind)
{
    for (const SaveKindRow& row : kSaveKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// The captures and the turntable page draw the view themselves and open no progress of their own.
bool OpensProgress(int kind)
{
    // The mesh and cache exports open their own once their options are chosen: a progress open under
    // the options dialog would stand over it.
    const bool asksOptions = kind == 12 || kind == 50 || kind == 51 || (kind >= 20 && kind <= 26);
    return kind != 18 && kind != 42 && kind != 43 && kind != 55 && kind != 56 && !asksOptions;
}

// The user is told that files of the format (a filter entry, or a suffix) cannot be saved yet.
void ReportUnavailableSave(const QString& format)
{
    ShowMessage(VeliraRuzivodi::tr("Saving %1 is not available yet.").arg(format.section(QStringLiteral(";;"), 0, 0)));
}

// The kinds whose writer is not part of the program yet: the mesh and cache exports, the colorway
// capture, the turntable page, the TCO and GSTP saves.
bool HasWriter(int kind)
{
    switch (kind) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
    case 18:
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 36:
    case 37:
    case 42:
    case 43:
    case 45:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 56:
    case 55:
    case 57:
        return true;
    default:
        return false;
    }
}

QString FolderOfPath(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

bool IsNullPath(const QString& path)
{
    return path.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
}

// A garment file that a quick save may write over: a garment suffix, and not one of the program's
// own scratch places.
bool IsOverwritableGarmentFile(const FileRecord& record)
{
    const bool garment = record.suffix.compare(QLatin1String("zpac"), Qt::CaseInsensitive) == 0 ||
                         record.suffix.compare(QLatin1String("pac"), Qt::CaseInsensitive) == 0;
    const QString folder = record.folder.endsWith(QLatin1Char('/')) ? record.folder : record.folder + QLatin1Char('/');
    return garment && folder != GetTemporaryFolderPath() && folder != QLatin1String("./");
}

QString WithSuffixFor(const QString& path, const char* suffix)
{
    if (path.right(4).compare(QLatin1String(".png"), Qt::CaseInsensitive) == 0)
        return ReplaceFileSuffix(path, QLatin1String(suffix));
    return path;
}

bool IsGarmentSaveKind(int kind)
{
    return kind == 0 || kind == 28 || kind == 29;
}

// The garment file a save of the kind writes for the chosen name: a picture's name stands for the
// garment beside it.
QString GarmentFileFor(const QString& path, int kind)
{
    return WithSuffixFor(path, kind == 29 ? "zpac" : "pac");
}

// Runs the save dialog until the chosen path can be written or the user cancels (empty); a path
// that cannot be written offers to start the dialog again in the home folder. An empty caption
// gives the dialog "Save File".
QString AskWritablePath(QWidget* parent, QString folder, const QString& fileName, const QString& filter,
                        const QStringList& suffixes, QString* selectedFilter, const QString& caption = QString())
{
    const QString title = caption.isEmpty() ? VeliraRuzivodi::tr("Save File") : caption;
    for (;;) {
        const QString path = GetSaveFileName(parent, title, folder + fileName, filter, suffixes, selectedFilter, 0);
        if (path.isEmpty() || IsWritableFilePath(path))
            return path;
        // A name typed into the dialog may name a folder that is not there: no permission would
        // change that.
        const QString chosenFolder = QFileInfo(path).absolutePath();
        const QString why =
            QFileInfo(chosenFolder).isDir()
                ? VeliraRuzivodi::tr("No write permission. Are you going to move on User Folder")
                : VeliraRuzivodi::tr("The folder %1 does not exist. Are you going to move on User Folder")
                      .arg(QDir::toNativeSeparators(chosenFolder));
        const QString question = why + QStringLiteral(" - %1 ?").arg(GetHomeFolderPath());
        if (ShowMessageBox(question, MessageBoxType::YesNo) == MessageBoxResult::Yes)
            folder = GetHomeFolderPath();
    }
}

PatternEditor* EditorWithoutPieces()
{
    PatternEditor* editor = Library::GetPatternEditor();
    return editor != nullptr && editor->patterns.empty() ? editor : nullptr;
}

// Every export of the File menu ends here once its writer is done: the user is told where the files
// went (the one named, and every file written beside it), that there was nothing to write, or which
// file failed and why. mainFiles are the files of the export proper (a sequence's frames); every
// other file written is named as written beside them.
void ReportExport(const ExportOutcome& outcome, const QStringList& mainFiles)
{
    if (outcome.nothingToExport) {
        ShowMessage(VeliraRuzivodi::tr("There is nothing to export: no garment piece or shape with a surface is "
                                       "chosen. No file was written."));
        return;
    }
    QStringList main;
    QStringList beside;
    for (const QString& file : outcome.written)
        (mainFiles.contains(file) ? main : beside) << file;
    const auto names = [](const QStringList& files) {
        QStringList list;
        for (const QString& file : files)
            list << QFileInfo(file).fileName();
        return list.join(QStringLiteral(", "));
    };
    if (outcome.Failed()) {
        QString text = outcome.failure;
        if (!outcome.written.isEmpty())
            text += QLatin1Char('\n') + VeliraRuzivodi::tr("Written before that: %1").arg(names(outcome.written));
        ShowMessage(text);
        return;
    }
    QString text;
    if (main.size() == 1)
        text = VeliraRuzivodi::tr("Exported to %1.").arg(QDir::toNativeSeparators(main.front()));
    else if (!main.isEmpty())
        text = VeliraRuzivodi::tr("Exported %1 files, %2 to %3.")
                   .arg(main.size())
                   .arg(QDir::toNativeSeparators(main.front()), QFileInfo(main.back()).fileName());
    if (!beside.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                VeliraRuzivodi::tr("Also written beside it: %1").arg(names(beside));
    for (const QString& note : outcome.notes)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    if (!text.isEmpty())
        ShowMessage(text);
}

// The save dialog asked before the named file is replaced; an export that writes other files
// beside it (a mesh beside a cache, material files) asks the same before it replaces any of them.
// True when none of them exists or the user agreed.
bool MayReplaceBeside(const QString& named, const QStringList& planned)
{
    QStringList existing;
    for (const QString& file : planned)
        if (QFileInfo(file) != QFileInfo(named) && QFileInfo::exists(file))
            existing << QFileInfo(file).fileName();
    if (existing.isEmpty())
        return true;
    constexpr qsizetype kListed = 10;
    QString list = existing.mid(0, kListed).join(QLatin1Char('\n'));
    if (existing.size() > kListed)
        list += QLatin1Char('\n') + VeliraRuzivodi::tr("and %1 more").arg(existing.size() - kListed);
    const QString question = VeliraRuzivodi::tr("The export also writes these files beside %1, and they already "
                                                "exist:\n%2\nDo you want to replace them?")
                                 .arg(QFileInfo(named).fileName(), list);
    return ShowMessageBox(question, MessageBoxType::YesNo) == MessageBoxResult::Yes;
}

// Every recorded garment animation as one, sampled at the time line's frame rate from the earliest
// recording's start to the latest one's end, as the FBX export's cache takes them: every cache and
// sequence export writes the same frames. None after telling the user.
std::unique_ptr<DeformableBodyAnimation> RecordedClothAnimation()
{
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    std::erase(recorded, nullptr);
    ClothController* cloth = ClothController::Current();
    if (cloth == nullptr || recorded.empty()) {
        ShowMessage(VeliraRuzivodi::tr("No animation data found."));
        return nullptr;
    }
    // Applying such a recording would write past the garment's vertices.
    for (const DeformableBodyAnimation* animation : recorded) {
        if (animation->vertexCount != cloth->GetVertexCount()) {
            ShowMessage(VeliraRuzivodi::tr("The animation was recorded for a garment with other vertex counts and "
                                           "cannot be exported."));
            return nullptr;
        }
    }
    // Sampling plays the recordings through: the garment stands as it stood afterwards.
    const KeptDrape drape;
    return MergeClothAnimations(recorded, Library::GetMainTimeLine().GetClothAnimationStartTime());
}

// The frames of the region the options chose: every frame, or those of the play region; false
// after telling the user when the play region holds none of them.
bool ExportedFrames(const DialogImportOBJ& options, const DeformableBodyAnimation& animation, int& first, int& last)
{
    const bool playRegion =
        options.m_AnimationRegionButtonGroup != nullptr && options.m_AnimationRegionButtonGroup->checkedId() == 1;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    if (animation.frameTimes.empty() ||
        (playRegion && !Library::GetMainTimeLine().GetClothFrameRange(&animation, from, to))) {
        ShowMessage(VeliraRuzivodi::tr("Invalid Play Region. Reenter the start and end time."));
        return false;
    }
    first = playRegion ? int(from) : 0;
    last = playRegion ? int(to) : int(animation.frameTimes.size()) - 1;
    return true;
}

// A recording made for another state of the garment cannot be applied to it; a cache written is
// reported with every file beside it.
bool ReportCacheResult(VertexCacheExport::Result result, const ExportOutcome& outcome, const QString& path)
{
    if (result == VertexCacheExport::Result::GarmentMismatch) {
        ShowMessage(VeliraRuzivodi::tr("The animation was recorded for a garment with other vertex counts and "
                                       "cannot be exported."));
        return false;
    }
    ReportExport(outcome, {path});
    return true;
}

} // namespace

// ---- The dispatcher --------------------------------------------------------------------------------

bool VeliraRuzivodi::SaveFile(int kind, bool overwrite, const QString& fileName, int exportObj)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return false;
    QSettings store = PathStore();
    QString folder;
    QString filter;
    QStringList suffixes;
    if (const SaveKindRow* row = FindSaveKind(kind)) {
        if (row->folderKey != nullptr) {
            folder = store.value(QLatin1String(row->folderKey)).toString();
            // A file kind not written before starts where the last save of any kind ended: the asset
            // folder holds the program's own files, not the user's exports. The presets of the library
            // (fabrics, stitch and button styles) still start in their own folder of it.
            if (folder.isEmpty() && *row->assetFolder == '\0')
                folder = store.value(QStringLiteral("LastFilePath")).toString();
            if (folder.isEmpty()) {
                folder = GetAssetFolderPath() + QLatin1String(row->assetFolder);
                // A preset folder the assets do not ship yet is made, so that the dialog opens there
                // rather than in the working folder.
                QDir().mkpath(folder);
            }
        } else {
            folder = GetLastFolderPath(row->lastFolder);
        }
        filter = row->filter != nullptr ? QLatin1String(row->filter) : saveFilterList;
        suffixes = QString::fromLatin1(row->suffixes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Nobody is asked for a name the program cannot write yet.
    if (kind != kAnyKind && !overwrite && !HasWriter(kind)) {
        ReportUnavailableSave(filter);
        return false;
    }
    ReleaseViewInteraction();
    StopView3DTimer();
    UpdateRenderQuality(false);
    // The window is made ready for the file's picture only once the name is chosen, right before the
    // write: its drawing is held from then until it is back, and a save dialog or a question shown
    // over a held window showed it empty, or in a picture of another moment.
    int thumbnailKind = -1;
    const auto prepareThumbnail = [&](int of) {
        PrepareViewForThumbnail(of);
        thumbnailKind = of;
    };

    // Writing over "the current file" needs one: without it the save asks for a name, rather than
    // write a file called "NULL" into the working folder.
    if (overwrite && (kind == 27 || kind == 29)) {
        const Library::CurrentFile current = kind == 27 ? Library::CurrentFile::Project : Library::CurrentFile::Garment;
        const QString path = Library::GetCurrentFile(current).path;
        overwrite = !path.isEmpty() && !IsNullPath(path);
    }
    QString target;
    bool result = true;
    bool existedBefore = false;
    if (overwrite) {
        const FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);
        if (kind == 29) {
            target = garment.path;
            const QString tail = target.right(4);
            if (tail.compare(QLatin1String(".png"), Qt::CaseInsensitive) == 0 ||
                tail.compare(QLatin1String(".pac"), Qt::CaseInsensitive) == 0 ||
                tail.compare(QLatin1String(".dxf"), Qt::CaseInsensitive) == 0)
                target = ReplaceFileSuffix(target, QStringLiteral("zpac"));
            existedBefore = QFileInfo::exists(target);
            prepareThumbnail(kind);
            result = SaveGarment(target, 29, true);
            // A failed save leaves the garment with the file it had, so that the next save goes there.
            if (result)
                Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(target);
            store.setValue(QStringLiteral("CurrentPacFilePath"), folder);
        } else if (kind == 27) {
            target = Library::GetCurrentFile(Library::CurrentFile::Project).path;
            existedBefore = QFileInfo::exists(target);
            prepareThumbnail(kind);
            result = SaveProjectFile(target, folder);
            store.setValue(QStringLiteral("CurrentProjectFilePath"), folder);
        } else if (kind == 0) {
            // A copy: the record must not change under the test.
            const FileRecord record = garment;
            if (!IsNullPath(record.path) && IsOverwritableGarmentFile(record)) {
                target = record.path;
                existedBefore = QFileInfo::exists(target);
                prepareThumbnail(kind);
                PatternEditor* editor = Library::GetPatternEditor();
                result = SaveGarment(target, editor != nullptr ? editor->GetSaveMode() : 0, true);
            } else {
                // A garment of no file of its own, or one in a scratch folder, gets a name first.
                result = SaveFileOfKind(29, false);
            }
        }
        if (result && !target.isEmpty() && !keepWindowTitles)
            SetWindowTitlesAfterSave(kind, target);
    } else {
        QString selectedFilter;
        if (kind == kAnyKind)
            selectedFilter = QStringLiteral("Zpac File (*.zpac)");
        if (kind == kTextureFolderKind)
            target = QFileDialog::getExistingDirectory(this, tr("Save Folder"), folder, QFileDialog::ShowDirsOnly);
        else
            target = AskWritablePath(this, folder, fileName, filter, suffixes, &selectedFilter);
        if (target.isEmpty()) {
            ReleaseViewInteraction();
            ResumeView3DTimer();
            UpdateRenderQuality(true);
            return false;
        }
        const QString chosenFolder = FolderOfPath(target);
        // The avatar is chosen in the window as it stands: the picture's set-up and the progress
        // hold its drawing, and the choice would show on a window that cannot draw it.
        AvatarRoot* avatarToSave = nullptr;
        if (kind == 4 && !ChooseAvatarToSave(avatarToSave, chosenFolder)) {
            ReleaseViewInteraction();
            ResumeView3DTimer();
            UpdateRenderQuality(true);
            return false;
        }
        prepareThumbnail(kind);
        if (kind == kAnyKind) {
            kind = FileKindByFilter(selectedFilter);
            target = AppendSaveSuffix(kind, target);
        }
        // From here on the path is the file written: the windows are named after it, and the clean-up
        // of a failed write looks at that file, not at a picture of the chosen name.
        if (IsGarmentSaveKind(kind))
            target = GarmentFileFor(target, kind);
        if (OpensProgress(kind))
            VLProgressManager::StartProgress(true);
        existedBefore = QFileInfo::exists(target);
        result = RunSaveAction(kind, target, chosenFolder, fileName, exportObj != 0, avatarToSave);
        store.setValue(QStringLiteral("LastFilePath"), chosenFolder);
        if (result && !keepWindowTitles)
            SetWindowTitlesAfterSave(kind, target);
    }

    if (OpensProgress(kind))
        VLProgressManager::EndProgress();
    ReleaseViewInteraction();
    ResumeView3DTimer();
    if (kind != 42 && kind != 43)
        UpdateRenderQuality(true);
    if (thumbnailKind != -1)
        RestoreViewAfterThumbnail(thumbnailKind, result);
    // A writer that failed may have left a part-written file behind; a file that stood there before
    // is the user's and stays (the writers replace a file only once they have written it whole).
    if (!result && !target.isEmpty() && !existedBefore && QFileInfo(target).isFile())
        QFile::remove(target);
    if (result && !target.isEmpty())
        RefreshLibraryAfterSave(target);
    return result;
}

void VeliraRuzivodi::RefreshLibraryAfterSave(const QString& path)
{
    if (libraryBrowser == nullptr)
        return;
    // The folder the library shows lists the new file. Both folders are compared cleaned, so that a
    // folder reached through ".." is the folder it names.
    const QString shown = QDir::cleanPath(libraryBrowser->GetCurrentFolderPath());
    if (!shown.isEmpty() && shown == QDir::cleanPath(QFileInfo(path).absolutePath()))
        libraryBrowser->RefreshCurrentFolder();
}

bool VeliraRuzivodi::RunSaveAction(int kind, const QString& path, const QString& folder, const QString& fileName,
                                   bool exportObj, AvatarRoot* avatarToSave)
{
    QSettings store = PathStore();
    const auto remember = [&store, &folder](const char* key) { store.setValue(QLatin1String(key), folder); };
    if (!HasWriter(kind)) {
        ReportUnavailableSave(QFileInfo(path).suffix());
        return false;
    }
    Avatar& avatar = Library::GetAvatar();
    switch (kind) {
    case 0:
    case 28:
    case 29: {
        // The path is the garment's own file already (a picture's name is turned into it first).
        const bool saved = SaveGarment(path, kind, false);
        // A failed Save As leaves the garment with the file it had: the next Ctrl+S writes there,
        // not into the place that just failed.
        if (saved)
            Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(path);
        remember("CurrentPacFilePath");
        return saved;
    }
    case 27:
        return SaveProjectFile(path, folder);
    case 2: {
        SaveOption option(this);
        if (ExecOverProgress(option) == QDialog::Accepted) {
            remember("CurrentMotionFilePath");
            // Without an avatar there is no motion to write: the user is told, as the avatar's own
            // save tells, rather than left with no file and no word.
            AvatarRoot* root = avatar.GetAvatarNode() != nullptr ? avatar.GetCurrentAvatarRoot() : nullptr;
            if (root == nullptr) {
                ShowMessage(tr("No Avatar Data"));
                return false;
            }
            avatar.SaveMotion(path, root, option.IsEntireRegion());
        }
        return true;
    }
    case 3: {
        // Without an avatar there is no pose to write: the save says so and counts as not done, as
        // the motion's does, rather than reporting a file it never wrote. The file written is the
        // pose writer's answer.
        AvatarRoot* root = avatar.GetAvatarNode() != nullptr ? avatar.GetCurrentAvatarRoot() : nullptr;
        if (root == nullptr) {
            ShowMessage(tr("No Avatar Data"));
            return false;
        }
        remember("CurrentPoseFilePath");
        return avatar.SavePose(path, root);
    }
    case 4:
        return SaveAvatarOfChoice(path, exportObj, avatarToSave);
    case 8: {
        if (!HasAnimationToSave()) {
            ShowMessage(tr("No animation data."));
            return false;
        }
        SaveOption option(this);
        const bool accepted = ExecOverProgress(option) == QDialog::Accepted;
        bool saved = true;
        if (accepted)
            if (View3DBase* view3D = GetView3D())
                saved = view3D->SaveAnimation(path, option.IsEntireRegion());
        remember("CurrentAnimationFilePath");
        return saved;
    }
    case 9:
        remember("CurrentBoardFilePath");
        return Library::SaveArrangementBoundingVolume(path);
    case 10:
        remember("CurrentPlacementFilePath");
        return Library::SaveArrangementPoint(path);
    case 11:
        remember("CurrentMeasureFilePath");
        if (avatar.GetAvatarNode() != nullptr && avatar.GetCurrentAvatarRoot() != nullptr)
            avatar.SaveMeasures(path);
        return true;
    case kTextureFolderKind: {
        // The texture images of the cloth's pieces and of the editor's.
        std::set<Image*> images;
        if (ClothController* cloth = Library::GetClothController())
            cloth->patterns.CollectTextures(images);
        if (PatternEditor* editor = Library::GetPatternEditor()) {
            PatternList pieces;
            pieces.assign(editor->patterns.begin(), editor->patterns.end());
            pieces.CollectTextures(images);
        }
        const QFileInfo chosen(path);
        if (!CopyImagesToFolder(chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName(), images))
            ShowMessage(tr("Failed to save images."));
        return true;
    }
    case 18:
    case 42:
    case 43:
        // The snapshot dialog decides the picture; the capture counts as done once it is reached.
        remember("CurrentScreenCaptureFilePath");
        CaptureSnapshot(kind == 18   ? DialogMultiview::SingleView
                        : kind == 42 ? DialogMultiview::Multiview
                                     : DialogMultiview::ColorwayView,
                        path);
        return true;
    case 36:
    case 37:
        remember(kind == 36 ? "CurrentCameraProjectionFilePath" : "CurrentCameraTransformationFilePath");
        if (View3DBase* view3D = GetView3D())
            if (Camera* camera = view3D->GetCurrentCamera()) {
                QString cause;
                if (!(kind == 36 ? camera->SaveProjection(path, &cause) : camera->SaveTransformation(path, &cause)))
                    ShowSaveFailure(path, cause);
            }
        return true;
    case 45:
        remember("CurrentFabricFilePath");
        return SaveSelectedFabric(path, folder + fileName);
    case 52:
        remember("CurrentBTNFilePath");
        return SaveSelectedButtonStyle(Library::ShownButtonStyles(), path, folder + fileName);
    case 53:
        remember("CurrentBTHFilePath");
        return SaveSelectedButtonStyle(Library::ShownButtonHoleStyles(), path, folder + fileName);
    case 15: {
        remember("CurrentDxfFilePath");
        ExportOutcome outcome;
        const bool exported = ExportDxfFile(path, false, outcome);
        // The DXF file holds the garment's pattern pieces, all of them: nothing is chosen for it.
        if (outcome.nothingToExport)
            ShowMessage(tr("There is nothing to export: the garment has no pattern pieces. No file was written."));
        else
            ReportExport(outcome, {path});
        return exported;
    }
    case 31: {
        remember("CurrentPacxFilePath");
        return WritePacxFile(path);
    }
    case 12:
    case 50: {
        remember("CurrentOBJFilePath");
        View3DBase* view3D = GetView3D();
        if (view3D == nullptr)
            return false;
        PrepareGarmentForExport();
        std::unique_ptr<DialogImportOBJ> options =
            AskImportOptions(kind == 12 ? EXPORT_OBJ : EXPORT_OBJ_SELECTED, view3D->rootNode.get());
        if (options == nullptr)
            return true;
        const QStringList planned = ObjExport::PlannedFiles(path, nullptr, 0, 0, options->option);
        if (ObjExport::HasSomethingToExport(options->option) && !MayReplaceBeside(path, planned))
            return true;
        VLProgressManager::StartProgress(true);
        const ExportOutcome outcome =
            ObjExport::ExportObj(path, nullptr, 0, 0, options->option, view3D->rootNode.get());
        VLProgressManager::EndProgress();
        ReportExport(outcome, {planned.front()});
        return true;
    }
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26: {
        const std::unique_ptr<DeformableBodyAnimation> animation = RecordedClothAnimation();
        if (animation == nullptr)
            return true;
        remember(kind == 20   ? "CurrentOBJAnimationFilePath"
                 : kind == 24 ? "CurrentPointCacheFilePath"
                 : kind >= 25 ? "CurrentMDDFilePath"
                              : "CurrentMayaCacheFilePath");
        PrepareGarmentForExport();
        View3DBase* view3D = GetView3D();
        const int mode = kind == 20   ? EXPORT_OBJ_ANIMATION
                         : kind == 24 ? EXPORT_POINTCACHE
                         : kind >= 25 ? EXPORT_MDDCACHE
                                      : EXPORT_MAYACACHE;
        std::unique_ptr<DialogImportOBJ> options =
            AskImportOptions(mode, view3D != nullptr ? view3D->rootNode.get() : nullptr);
        int first = 0;
        int last = 0;
        if (options == nullptr || !ExportedFrames(*options, *animation, first, last))
            return true;
        if (kind == 20 && view3D == nullptr)
            return true;
        ExportOutcome outcome;
        if (!ObjExport::HasSomethingToExport(options->option)) {
            outcome.nothingToExport = true;
            ReportExport(outcome, {});
            return true;
        }
        QStringList main;
        QStringList planned;
        if (kind == 20) {
            planned = ObjExport::PlannedFiles(path, animation.get(), first, last, options->option);
            for (int frame = first; frame <= last; ++frame)
                main << ObjExport::SequenceFileName(path, frame);
        } else {
            main << path;
            planned << path;
            if (kind == 21 || kind == 22)
                planned << VertexCacheExport::MayaCacheDescriptionFile(path);
            planned += VertexCacheExport::CompanionFiles(path, options->option);
        }
        if (!MayReplaceBeside(path, planned))
            return true;
        VLProgressManager::StartProgress(true);
        const auto endProgress = qScopeGuard([] { VLProgressManager::EndProgress(); });
        switch (kind) {
        case 20:
            // The sequence writes numbered files beside the name chosen; a file standing at that
            // name is not the export's to remove.
            outcome = ObjExport::ExportObj(path, animation.get(), first, last, options->option, view3D->rootNode.get());
            ReportExport(outcome, main);
            return true;
        case 21:
        case 22:
            return ReportCacheResult(VertexCacheExport::ExportMayaCache(path, *animation, first, last, kind == 21,
                                                                        options->option, &outcome),
                                     outcome, path);
        case 24:
            return ReportCacheResult(
                VertexCacheExport::ExportPointCache2(path, *animation, first, last, options->option, &outcome), outcome,
                path);
        default:
            return ReportCacheResult(
                VertexCacheExport::ExportMddCache(path, *animation, first, last, kind == 25, options->option, &outcome),
                outcome, path);
        }
    }
    case 54: {
        View3DBase* view3D = GetView3D();
        if (view3D == nullptr || view3D->GetCurrentCamera() == nullptr)
            return true;
        PrepareGarmentForExport();
        ExportOutcome outcome;
        // The pictures beside the scene replace no file: a copy takes a name of its own where another
        // file stands at its name, and one whose bytes stand there already is named as it stands.
        const bool written =
            ExportLxo(view3D, path, *view3D->GetCurrentCamera(), tr("Exporting LXO"), {}, 1.f, 1, &outcome);
        if (!written && !outcome.Failed())
            ShowMessage(tr("Failed to export LXO."));
        else
            ReportExport(outcome, {path});
        remember("CurrentLXOFilePath");
        // Reached, the export counts as done: its failure was told, and the writer, which replaces a
        // file only once it is whole, left nothing behind to take away.
        return true;
    }
    case 51: {
        remember("CurrentFbxFilePath");
        View3DBase* view3D = GetView3D();
        if (view3D == nullptr)
            return false;
        PrepareGarmentForExport();
        std::unique_ptr<DialogImportOBJ> options = AskImportOptions(EXPORT_FBX, view3D->rootNode.get());
        if (options == nullptr)
            return true;
        const bool cache = options->cacheAnimationCheckBox->isChecked();
        if (options->option.objects.empty() && view3D->fbxLoader == nullptr) {
            ExportOutcome nothing;
            nothing.nothingToExport = true;
            ReportExport(nothing, {});
            return true;
        }
        VLProgressManager::StartProgress(true);
        ExportOutcome outcome;
        const bool written = ExportFbxFile(
            path, options->option, options->animationCheckBox->isChecked(), cache, view3D->fbxLoader.get(), &outcome,
            [&path](const QStringList& beside) { return MayReplaceBeside(path, beside); });
        VLProgressManager::EndProgress();
        if (!written && !outcome.Failed())
            outcome.failure = tr("Failed to export %1.").arg(QDir::toNativeSeparators(path));
        ReportExport(outcome, {path});
        // As the LXO export: told, and nothing part-written left behind.
        return true;
    }
    case 56:
        // The maker writes its file beside the model it packs; the chosen name only remembers the
        // folder.
        remember("CurrentAccessoryFilePath");
        OpenAccessoryMakerDialog(this);
        return true;
    case 55:
        return SaveTurntableFromDialog(path, folder);
    case 49:
    case 57:
        remember(kind == 49 ? "CurrentSEWFilePath" : "CurrentSSTFilePath");
        return SaveSelectedStitchStyle(path, folder + fileName, kind == 49);
    default:
        return true;
    }
}

bool VeliraRuzivodi::ChooseAvatarToSave(AvatarRoot*& chosen, const QString& folder)
{
    Avatar& avatar = Library::GetAvatar();
    // An avatar node whose avatars were all deleted holds no avatar either.
    const std::vector<AvatarRoot*> roots =
        avatar.GetAvatarNode() != nullptr ? avatar.CollectAvatarRoots() : std::vector<AvatarRoot*>();
    chosen = avatar.GetCurrentAvatarRoot();
    // The folder the name was chosen in is the next avatar save's, whatever the choice.
    if (!roots.empty())
        PathStore().setValue(QStringLiteral("CurrentAvatarFilePath"), folder);
    if (roots.size() < 2)
        return true;
    std::vector<AvatarRoot*> selected;
    avatar.GetSelectedAvatarRoots(selected);
    AvatarRoot* candidate = !selected.empty() ? selected.front() : chosen;
    QStringList names;
    int preselected = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        names.push_back(roots[i]->name);
        if (roots[i] == candidate)
            preselected = int(i);
    }
    DialogAvatarListWidget chooser(this, tr("Save Avatar"), tr("Select Avatar"), names, preselected);
    // The avatars stay visible behind the list while the user picks one.
    const bool background = ViewBackgroundEnabled;
    ViewBackgroundEnabled = true;
    const bool accepted = chooser.exec() == QDialog::Accepted;
    ViewBackgroundEnabled = background;
    // No avatar chosen, no file written: the save ends as a cancelled file dialog ends it, the
    // windows keeping their names.
    const int index = chooser.currentIndex;
    if (!accepted || index < 0 || index >= int(roots.size()))
        return false;
    chosen = roots[std::size_t(index)];
    return true;
}

bool VeliraRuzivodi::SaveAvatarOfChoice(const QString& path, bool exportObj, AvatarRoot* chosen)
{
    Avatar& avatar = Library::GetAvatar();
    if (avatar.GetAvatarNode() == nullptr || avatar.CollectAvatarRoots().empty()) {
        ShowMessage(tr("No Avatar Data"));
        return false;
    }
    return chosen != nullptr && SaveAvatarFile(this, path, chosen, exportObj, false);
}

bool VeliraRuzivodi::SaveSelectedFabric(const QString& path, const QString& suggested)
{
    std::vector<Element*> fabrics;
    Library::GetSelectedFabrics(fabrics);
    auto* fabric = fabrics.empty() ? nullptr : dynamic_cast<Fabric*>(fabrics.front());
    if (fabric == nullptr)
        return true;
    QString cause;
    const bool saved = fabric->SaveToFile(path, &cause);
    return FinishElementSave(*fabric, saved, WithCause(tr("Failed to save ZFAB file."), cause), path, suggested, [&] {
        fabric->UpdateMaterialNames();
        RefreshFabricListItem(fabric);
    });
}

bool VeliraRuzivodi::SaveSelectedStitchStyle(const QString& path, const QString& suggested, bool sewingPreset)
{
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    if (selection.empty())
        return true;
    TopStitchStyleProperty* style = nullptr;
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement()) {
            style = dynamic_cast<TopStitchStyleProperty*>(element);
            break;
        }
    const QString failure = sewingPreset ? tr("Failed to save SEW file.") : tr("Failed to save SST file.");
    // What the writer says of a failed save comes with the failure, in one box.
    MessageGathering gathered;
    if (style == nullptr) {
        ShowMessageBox(failure, MessageBoxType::WarningReport);
        return true;
    }
    return FinishElementSave(*style, style->SaveToFile(path), failure, path, suggested,
                             [&] { ReloadTopStitchStyleList(0); });
}

template <typename Style>
bool VeliraRuzivodi::SaveSelectedButtonStyle(ButtonStyleLibrary<Style>& styles, const QString& path,
                                             const QString& suggested)
{
    Style* style = nullptr;
    for (Style* shown : styles)
        if (shown != nullptr && shown->selected) {
            style = shown;
            break;
        }
    if (style == nullptr)
        return true;
    QString cause;
    const bool saved = style->SaveToFile(path, &cause);
    return FinishElementSave(*style, saved, WithCause(tr("Failed to save BTN file."), cause), path, suggested, [&] {
        if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
            RefreshButtonStyleItem(style);
        else
            RefreshButtonHoleStyleItem(style);
    });
}

bool VeliraRuzivodi::FinishElementSave(Element& element, bool saved, const QString& failure, const QString& path,
                                       const QString& suggested, const std::function<void()>& renamed)
{
    // The failure comes with its cause (a full disk, a folder that cannot be written to), or with
    // what the writer said of it, gathered into this box, which keeps the writer's kind of box: an
    // information in words, not the warning box with REPORT, since a save that the disk or the
    // folder refuses is the user's situation, not a fault of the program to report.
    if (!saved) {
        ShowMessage(failure);
        return false;
    }
    // Saved under a file name of the user's own (not the suggested one), the element takes it.
    const QString baseName = QFileInfo(path).completeBaseName();
    if (QFileInfo(suggested).completeBaseName() != baseName) {
        element.name = baseName;
        renamed();
        // The page shows the element again: the list that holds it was rebuilt under the new name.
        ShowPropertyPageFor(&element);
    }
    return true;
}

namespace {

// The distance of the front and back views of the saved files' pictures.
constexpr float kThumbnailViewDistance = 3000.f;

// What a file kind's picture shows; -1 keeps what is shown now. The thumbnails of saved files are
// drawn in a frame of their own (GrabThumbnail), so that the window need not show their set-up;
// the images and the turntable page are pictures the user sets up in the window.
struct ThumbnailView
{
    int kind;
    int cameraMode;
    int avatar;
    bool skeleton;
    int garment;
    int eachAvatar;
    int displayMode;
    bool ownFrame;
};

constexpr ThumbnailView kThumbnailViews[] = {
    {2, 0, 1, true, 0, 1, 2, true},        // motion
    {3, 0, 1, false, 0, 1, 2, true},       // pose
    {4, 0, 1, false, 0, 1, -1, true},      // avatar
    {8, 0, 1, false, 1, 1, -1, true},      // animation
    {18, 4, -1, false, -1, -1, -1, false}, // screen image
    {43, 4, -1, false, -1, -1, -1, false}, // colorway image
    {42, 3, -1, false, -1, -1, -1, false}, // multiview image
    {55, 3, -1, false, -1, -1, -1, false}, // turntable web page
    {27, 4, 1, false, 1, 1, -1, true},     // project
    {29, 2, 0, false, 1, 0, -1, true},     // garment
    {46, 0, 0, false, 1, 0, -1, true},
};

const ThumbnailView* FindThumbnailView(int kind)
{
    for (const ThumbnailView& row : kThumbnailViews)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

Transformer3D* GarmentNode()
{
    ClothController* cloth = Library::GetClothController();
    return cloth != nullptr ? cloth->clothNode : nullptr;
}

std::vector<AvatarRoot*> AvatarRoots()
{
    std::vector<AvatarRoot*> roots;
    Library::GetAvatar().GetAvatarRoots(roots);
    return roots;
}

} // namespace

void VeliraRuzivodi::PrepareViewForThumbnail(int kind)
{
    View3DBase* view = GetView3D();
    const ThumbnailView* row = FindThumbnailView(kind);
    if (view == nullptr || row == nullptr)
        return;
    Avatar& avatar = Library::GetAvatar();
    Transformer3D* avatarNode = avatar.GetAvatarNode();
    Transformer3D* garment = GarmentNode();
    const std::vector<AvatarRoot*> roots = AvatarRoots();
    ViewBeforeThumbnail& before = thumbnailView;
    before = ViewBeforeThumbnail{};
    before.cameraMode = row->cameraMode;
    // The window keeps the picture it shows until everything is back: the set-up below only reaches
    // the thumbnail's own frame.
    if (row->ownFrame) {
        before.drawingHeld = true;
        before.drawingEnabled = std::exchange(View3DDrawingEnabled, false);
    }
    before.gridShown = view->gridVisible;
    view->gridVisible = false;
    before.avatarShown = avatarNode != nullptr && avatarNode->displayed;
    before.garmentShown = garment != nullptr && garment->displayed;
    for (AvatarRoot* root : roots)
        before.avatarsShown.push_back(root != nullptr && root->displayed);
    before.skeletonShown = avatarNode != nullptr && avatarNode->jointMarker;

    if (row->cameraMode != 4) {
        if (Camera* camera = view->GetCurrentCamera()) {
            before.view = camera->GetViewMatrix();
            before.centre = camera->viewCentre;
            if (row->cameraMode == 0)
                camera->SetFrontView(kThumbnailViewDistance);
            else if (row->cameraMode == 1)
                camera->SetBackView(kThumbnailViewDistance);
        } else {
            before.cameraMode = 4;
        }
        if (row->cameraMode == 2)
            if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr) {
                // The picture is taken now: the camera goes straight to where the zoom flies.
                scene->OnZoomToAllPattern();
                if (Camera* camera = view->GetCurrentCamera())
                    camera->FinishFlyTo();
            }
    }
    if (avatarNode != nullptr) {
        const bool shown = row->avatar < 0 ? before.avatarShown : row->avatar == 1;
        if (avatarNode->displayed != shown) {
            avatarNode->displayed = shown;
            Redraw3DView();
        }
        if (before.skeletonShown != row->skeleton)
            avatar.SetSkeletonVisible(row->skeleton);
    }
    if (garment != nullptr) {
        const bool shown = row->garment < 0 ? before.garmentShown : row->garment == 1;
        if (garment->displayed != shown) {
            garment->displayed = shown;
            Redraw3DView();
        }
    }
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i] != nullptr)
            roots[i]->displayed = row->eachAvatar < 0 ? before.avatarsShown[i] : row->eachAvatar == 1;
    before.displayMode = avatar.displayMode;
    if (row->displayMode >= 0 && avatar.displayMode != row->displayMode)
        avatar.SetDisplayMode(row->displayMode);
    // The gizmo of the current tool stays out of the picture.
    auto* gizmo = dynamic_cast<AvatarWindowGizmoAction*>(view->currentTool.get());
    if (gizmo != nullptr) {
        before.gizmoTool = gizmo;
        before.gizmoShown = gizmo->gizmoShown;
        if (gizmo->gizmoShown)
            gizmo->ShowGizmo(false);
    }
    if (view3DWidget != nullptr && !before.drawingHeld)
        view3DWidget->repaint();
}

void VeliraRuzivodi::RestoreViewAfterThumbnail(int kind, bool saved)
{
    View3DBase* view = GetView3D();
    if (view == nullptr || FindThumbnailView(kind) == nullptr)
        return;
    const ViewBeforeThumbnail& before = thumbnailView;
    if (before.cameraMode != 4)
        if (Camera* camera = view->GetCurrentCamera()) {
            camera->SetLocalTransform(before.view);
            camera->viewCentre = before.centre;
        }
    view->gridVisible = before.gridShown;
    Avatar& avatar = Library::GetAvatar();
    if (Transformer3D* avatarNode = avatar.GetAvatarNode()) {
        if (avatarNode->displayed != before.avatarShown) {
            avatarNode->displayed = before.avatarShown;
            Redraw3DView();
        }
        if (avatarNode->jointMarker != before.skeletonShown)
            avatar.SetSkeletonVisible(before.skeletonShown);
    }
    // A saved project or garment is a garment on show: it stays shown.
    Transformer3D* garment = GarmentNode();
    const bool staysShown = saved && (kind == 27 || kind == 29);
    if (garment != nullptr && !staysShown && garment->displayed != before.garmentShown) {
        garment->displayed = before.garmentShown;
        Redraw3DView();
    }
    const std::vector<AvatarRoot*> roots = AvatarRoots();
    for (size_t i = 0; i < roots.size() && i < before.avatarsShown.size(); ++i)
        if (roots[i] != nullptr)
            roots[i]->displayed = before.avatarsShown[i];
    if (avatar.displayMode != before.displayMode)
        avatar.SetDisplayMode(before.displayMode);
    if (before.gizmoTool != nullptr && before.gizmoTool == view->currentTool.get())
        before.gizmoTool->ShowGizmo(before.gizmoShown);
    thumbnailView.gizmoTool = nullptr;
    if (before.drawingHeld) {
        View3DDrawingEnabled = before.drawingEnabled;
        thumbnailView.drawingHeld = false;
    }
    if (view3DWidget != nullptr)
        view3DWidget->repaint();
}

void VeliraRuzivodi::SetWindowTitlesAfterSave(int kind, const QString& path)
{
    // The pieces written out for another program (PacX) leave both names as they are; an OBJ or DXF
    // file written names its window as when it is opened.
    if (kind == 31)
        return;
    if (kind == 27)
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("NULL"));
    SetWindowTitlesAfterOpen(kind, path);
}

bool VeliraRuzivodi::HasAnimationToSave()
{
    // An animation file is offered for recorded cloth; a time line of avatar motions alone is saved
    // as a motion file.
    return AnimationController::GetMainTimeLine().HasClothAnimation();
}

// ---- The garment -------------------------------------------------------------------------------------

bool VeliraRuzivodi::SaveGarment(const QString& path, int /*kind*/, bool keepGarmentKind)
{
    if (GetView2D() != nullptr && EditorWithoutPieces() != nullptr) {
        ShowMessage(tr("Failed to save. No patterns."));
        return false;
    }
    if (!keepGarmentKind)
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->SetSaveMode(3);
    if (!WriteGarmentFile(path, ReplaceFileSuffix(path, QStringLiteral("png"))))
        return false;
    garmentModified = false;
    return true;
}

bool VeliraRuzivodi::WritePacxFile(const QString& path)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return false;
    PacxLoader writer(editor, true);
    if (writer.Save(path))
        return true;
    ShowMessage(tr("Failed to save PacX file.") +
                (writer.SaveFailure().isEmpty() ? QString() : QLatin1Char(' ') + writer.SaveFailure()));
    return false;
}

bool VeliraRuzivodi::WriteGarmentFile(const QString& path, const QString& thumbnailPath)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr || !view3D->SaveGarmentContainer(path, thumbnailPath))
        return false;
    // The undo position of the saved garment: undoing back to it leaves nothing to save.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->savedStackPos = editor->curStackPos;
    // The picture beside the file is the 3D view as it stands, at its size, as beside a project;
    // the library browser and the open dialog make their small pictures from it.
    QString cause;
    if (!thumbnailPath.isEmpty() && view3DWidget != nullptr &&
        !SaveViewThumbnail(thumbnailPath, view3DWidget->width(), view3DWidget->height(), &cause))
        ShowMessage(WithCause(tr("Failed to save thumbnail image file"), cause));
    return true;
}

void VeliraRuzivodi::SaveHQImage(const QImage& image)
{
    QSettings store = PathStore();
    const QString folder = store.value(QStringLiteral("CurrentHQImageFilePath")).toString();
    const QString path = AskWritablePath(this, folder, QString(), QStringLiteral("Image File (*.png)"),
                                         {QStringLiteral("png")}, nullptr, tr("Save Image File"));
    if (path.isEmpty())
        return;
    store.setValue(QStringLiteral("CurrentHQImageFilePath"), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    QString cause;
    if (!SaveImageFile(image, path, "PNG", -1, &cause))
        ShowMessage(WithCause(tr("Failed Saving Image"), cause));
}

int VeliraRuzivodi::SaveGarmentAs()
{
    SuspendView3DTimer();
    int result = MessageBoxResult::Overwrite;
    // A garment without pieces has nothing a save could write (it says "No patterns."): a new
    // garment is not offered for saving.
    if (IsModified() && (GetView2D() == nullptr || EditorWithoutPieces() == nullptr)) {
        const FileRecord& garment = Library::GetCurrentFile(Library::CurrentFile::Garment);
        const bool neverSaved = garment.path.isEmpty() || IsNullPath(garment.path);
        // A later start's line runs with nobody to answer its boxes, but the work it would replace
        // is the person's: closed by itself, the question would answer "go on without saving" for
        // them. It waits for their answer, and the save they choose is theirs too. An automatic run
        // has nobody at the screen and goes on as before.
        const QScopedValueRollback attended(UnattendedMode, UnattendedMode && !unattendedForHandOver);
        result = ShowMessageBox(tr("File not saved. Do you want to save?"),
                                neverSaved ? MessageBoxType::SaveAsNoCancel : MessageBoxType::OverwriteSaveAsNoCancel);
        if (result == MessageBoxResult::Overwrite) {
            const QString path = garment.path;
            const bool existing = IsExistingFile(path);
            const bool writable = existing && IsWritableFilePath(path);
            if (existing && !writable)
                ShowMessageBox(tr("No write permission."), MessageBoxType::Information);
            // Without a file to write over, the save asks for a name like a first save.
            if (!SaveFileOfKind(29, writable))
                result = MessageBoxResult::Cancel;
        } else if (result == MessageBoxResult::SaveAs) {
            // A garment without a file of its own is named in the folder of garments, as File > Save
            // As > Garment names it, not beside the program's working folder.
            const QString start = neverSaved ? GetLastFolderPath(PathKindId::Garment)
                                             : QFileInfo(garment.folder).absolutePath() + QLatin1Char('/');
            // A picture's name stands for the garment beside it, as File > Save As > Garment takes it:
            // written under the picture's own name, the garment was overwritten by its picture.
            const QString path =
                GarmentFileFor(AskWritablePath(this, start, QString(), QStringLiteral("Garment File (*.zpac *.png)"),
                                               {QStringLiteral("zpac"), QStringLiteral("png")}, nullptr),
                               29);
            PatternEditor* editor = Library::GetPatternEditor();
            // A save that did not happen must not let the caller go on: the work would be lost.
            if (path.isEmpty() || !SaveGarment(path, editor != nullptr ? editor->GetSaveMode() : 0, true))
                result = MessageBoxResult::Cancel;
        }
    }
    ReleaseViewInteraction();
    ResumeView3DTimer();
    return result;
}

void VeliraRuzivodi::OnFileSaveCloth()
{
    if (GetView2D() != nullptr && EditorWithoutPieces() != nullptr) {
        ShowMessage(tr("Failed to save. No patterns."));
        return;
    }
    SaveFile(29, false, QString(), 1);
}

bool VeliraRuzivodi::ExportFbx(const QString& path, const MeshExportOption& options, bool avatarAnimation,
                               bool cacheAnimation)
{
    View3DBase* view3D = GetView3D();
    return ExportFbxFile(path, options, avatarAnimation, cacheAnimation,
                         view3D != nullptr ? view3D->fbxLoader.get() : nullptr);
}

bool VeliraRuzivodi::ExportDxf(const QString& path, bool sewLine)
{
    ExportOutcome outcome;
    return ExportDxfFile(path, sewLine, outcome);
}

bool VeliraRuzivodi::ExportDxfFile(const QString& path, bool sewLine, ExportOutcome& outcome)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (GetView2D() == nullptr || editor == nullptr)
        return false;
    // With nothing to write a file already at the path stays as it was: emptying it would lose it for
    // nothing, and the File menu says that no file was written.
    if (editor->patterns.empty()) {
        outcome.nothingToExport = true;
        return false;
    }
    // The file is written beside its final place and replaces it only when complete.
    ReplacingFile file(path);
    const auto failed = [&]() {
        outcome.failure =
            tr("Failed to export %1.").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + file.Error();
        return false;
    };
    if (!file.Open())
        return failed();
    VLProgressManager::SetProgress(tr("Exporting DXF"), 0);
    if (!editor->ExportDxf(file.Stream(), path, sewLine)) {
        file.Discard();
        outcome.nothingToExport = true;
        return false;
    }
    VLProgressManager::SetProgress(80);
    // The export gives a piece whose block name was taken that block's name: the page shows it.
    RefreshCurrentPropertyPage();
    if (!file.Commit())
        return failed();
    outcome.written << path;
    return true;
}

void VeliraRuzivodi::OnExportDxf()
{
    SaveFileOfKind(15, false);
}

void VeliraRuzivodi::OnExportFBX()
{
    SaveFileOfKind(51, false);
}

// The windows keep their names over an OBJ export, written or cancelled in its options box. The
// flag ends with the command, not with the next save that succeeds: a file dialog cancelled here
// would otherwise keep a later garment save from naming its window.
void VeliraRuzivodi::ExportObjKeepingTitles(int kind)
{
    keepWindowTitles = true;
    SaveFileOfKind(kind, false);
    keepWindowTitles = false;
}

void VeliraRuzivodi::OnExportClothOBJ()
{
    ExportObjKeepingTitles(12);
}

void VeliraRuzivodi::OnExportSelectedClothOBJ()
{
    ExportObjKeepingTitles(50);
}

void VeliraRuzivodi::OnExportLxo()
{
    SaveFileOfKind(54, false);
}

void VeliraRuzivodi::OnExportOBJAnimation()
{
    SaveFileOfKind(20, false);
}

void VeliraRuzivodi::OnExportMayaCache2009AndBelow()
{
    SaveFileOfKind(21, false);
}

void VeliraRuzivodi::OnExportMayaCache2010AndAbove()
{
    SaveFileOfKind(22, false);
}

void VeliraRuzivodi::OnExportPointCache()
{
    SaveFileOfKind(24, false);
}

void VeliraRuzivodi::OnExportMayaMaxMDDCache()
{
    SaveFileOfKind(25, false);
}

void VeliraRuzivodi::OnExportLightWaveMDDCache()
{
    SaveFileOfKind(26, false);
}

void VeliraRuzivodi::PrepareGarmentForExport()
{
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->SynchronizePendingWith3D();
    if (ClothController* cloth = Library::GetClothController())
        cloth->MergeSeamVertices(false);
}

void VeliraRuzivodi::OnFileSaveTimeout()
{
    SaveFile(pendingSaveKind, pendingSaveOverwrite, QString(), 1);
    if (saveTimer != nullptr)
        disconnect(saveTimer, &QTimer::timeout, this, &VeliraRuzivodi::OnFileSaveTimeout);
}

void VeliraRuzivodi::SaveAvatar()
{
    SaveFile(4, false, QString(), 0);
}

void VeliraRuzivodi::OpenAccessoryMakerDialog(QWidget* parent)
{
    DialogAccFileMaker dialog(parent);
    dialog.exec();
}

void VeliraRuzivodi::ShowButtonPresetDialog()
{
    DialogCreateBTNPreset dialog(this);
    dialog.exec();
    ReleaseViewInteraction();
}

void VeliraRuzivodi::ShowAccessoryMaker()
{
    // An avatar node whose avatars were all deleted holds no avatar to make an accessory for.
    std::vector<AvatarRoot*> avatars;
    if (Library::GetAvatar().GetAvatarNode() != nullptr)
        Library::GetAvatar().GetAvatarRoots(avatars);
    if (avatars.empty()) {
        // In words, not in the box with a report button: no avatar is the user's situation, not a
        // fault of the program's for support to hear of.
        ShowMessage(tr("Failed to open. No Avatar."));
        return;
    }
    SuspendView3DTimer();
    OpenAccessoryMakerDialog(this);
    ReleaseViewInteraction();
    SetView3DTimerRunning(true);
}
