// The open commands: the open dialog with its start folder and filter per file type, and the
// dispatcher that hands the chosen file to the loader of its type and remembers its folder.
#include "ui/mainwindow/DialogOverProgress.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/WorkReplacement.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/ObjGarmentPiece.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/solver/SkinMesh.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLElementList.h"

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>

#include <cstdio>

using namespace Velira;

namespace {

// Where the open dialog of a file type starts and what it shows: a "Path" key (the asset folder when
// its value is empty) or a default folder kind.
struct OpenDialogRow
{
    int code;
    const char* filter;
    const char* key;
    int defaultFolder;
};

constexpr int kNoFolderKind = -1;

// clang-format off
const OpenDialogRow kOpenDialogRows[] = {
    {0, "Garment File (*.pac *.zpac *.png)", nullptr, 5},
    {2, "Motion File (*.mtn)", nullptr, 8},
    {3, "Pose File (*.pos)", nullptr, 7},
    {4, "Body File (*.dae *.obj *.stl *.avt *.zip)", nullptr, 6},
    {5, "Environment File (*.dae *.obj *.stl *.zip)", "CurrentEnvironmentFilePath", kNoFolderKind},
    {6, "Morph Target File (*.obj *.stl *.zip)", "CurrentMorphTargetFilePath", kNoFolderKind},
    {7, "Collada File (*.dae)", "CurrentColladaFilePath", kNoFolderKind},
    {8, "Animation File (*.anm)", "CurrentAnimationFilePath", kNoFolderKind},
    {9, "Arrangement Bounding Volume File (*.pan)", "CurrentBoardFilePath", kNoFolderKind},
    {10, "Arrangement Point File (*.arr)", "CurrentPlacementFilePath", kNoFolderKind},
    {11, "Measure File (*.mea)", "CurrentMeasureFilePath", kNoFolderKind},
    {12, "OBJ File (*.obj *.zip)", "CurrentOBJFilePath", kNoFolderKind},
    {13, "OBJ File (*.obj *.zip)", "CurrentOBJFilePath", kNoFolderKind},
    {14, "STL File (*.stl)", "CurrentSTLFilePath", kNoFolderKind},
    {15, "DXF File (*.dxf *.aam *.aama)", "CurrentDxfFilePath", kNoFolderKind},
    {16, "TRZ File (*.amx)", "CurrentDxfFilePath", kNoFolderKind},
    {21, "Maya Cache File (*.mc)", "CurrentMayaCacheFilePath", kNoFolderKind},
    {22, "Maya Cache File (*.mc)", "CurrentMayaCacheFilePath", kNoFolderKind},
    {23, "Maya Cache File (*.mc)", "CurrentMayaCacheFilePath", kNoFolderKind},
    {24, "Point Cache File (*.pc2)", "CurrentPointCacheFilePath", kNoFolderKind},
    {25, "MDD Cache File (*.mdd)", "CurrentMddCacheFilePath", kNoFolderKind},
    {26, "MDD Cache File (*.mdd)", "CurrentMddCacheFilePath", kNoFolderKind},
    {27, "Project File (*.ZPrj)", nullptr, 0},
    {31, "PACX File (*.pacx)", "CurrentPacxFilePath", kNoFolderKind},
    {32, "TCO File (*.tco)", "CurrentTCOFilePath", kNoFolderKind},
    {36, "Camera Projection File (*.cmp)", "CurrentCameraProjectionFilePath", kNoFolderKind},
    {37, "Camera Transformation File (*.cmt)", "CurrentCameraTransformationFilePath", kNoFolderKind},
    {38, "Gerber File (*.zip)", "CurrentGerberFilePath", kNoFolderKind},
    {39, "Lectra File (*.mdl)", "CurrentLectraFilePath", kNoFolderKind},
    {40, "Optitex 2D Cad File (*.dsn)", "CurrentOptitexFilePath", kNoFolderKind},
    {51, "Fbx File(*.fbx)", "CurrentFbxFilePath", kNoFolderKind},
    {54, "LXO File(*.lxo)", "CurrentLXOFilePath", kNoFolderKind},
};
// clang-format on

const char* const kImagePatterns =
    "*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds *.hdr *.koa *.lbm *.iff "
    "*.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 *.exr *j2k *.jp2 *.pfm *.pict *.pct";

QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// Whether the file's name fits one of the patterns of a dialog filter such as "Garment File (*.pac
// *.zpac *.png)", in any letter case.
bool FitsFilter(const QString& filter, const QString& path)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return false;
    return QDir::match(filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                       QFileInfo(path).fileName());
}

// The garment filter offers a garment's picture only where it stands for a garment: a .png with a
// .pac or .zpac file of its name beside it. Any other picture is no garment to open.
class GarmentPicturesOnly final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        if (!info.isFile() || info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            return true;
        const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
        return QFileInfo::exists(stem + QStringLiteral(".pac")) || QFileInfo::exists(stem + QStringLiteral(".zpac"));
    }
};

constexpr const char* kGarmentFilter = "Garment File (*.pac *.zpac *.png)";

// What the options dialog's import-as choice names.
constexpr int kImportAsAvatar = 0;
constexpr int kImportAsEnvironment = 1;

bool HasAvatar()
{
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    return !roots.empty();
}

// An avatar built from the mesh file with the options the dialog was left with; the three numbers
// are the skin's collision offset and its static and kinetic friction of a freshly imported body.
bool ImportAvatarMesh(View3DBase& view3D, const QString& path, const DialogImportOBJ& options, bool merge)
{
    return view3D.ImportAvatar(path, float(options.scaleSpin->value() * 0.01), options.checkBoxAutoScale->isChecked(),
                               options.axisX, options.axisY, options.axisZ, options.checkBoxInvertX->isChecked(),
                               options.checkBoxInvertY->isChecked(), options.checkBoxInvertZ->isChecked(), 3.0f, 0.8f,
                               0.05f, merge, QString(), true, true);
}

// A scene prop placed where its file puts it.
bool ImportSceneProp(View3DBase& view3D, const QString& path, const DialogImportOBJ& options)
{
    return view3D.LoadSceneProp(path, float(options.scaleSpin->value() * 0.01), options.checkBoxAutoScale->isChecked(),
                                options.axisX, options.axisY, options.axisZ, options.checkBoxInvertX->isChecked(),
                                options.checkBoxInvertY->isChecked(), options.checkBoxInvertZ->isChecked(),
                                Matrix4::Identity()) != nullptr;
}

bool ImportMorphTarget(View3DBase& view3D, const QString& path, const DialogImportOBJ& options)
{
    return view3D.LoadMorphTarget(path, float(options.scaleSpin->value() * 0.01), options.ui_editFrameCount->value(),
                                  options.checkBoxAutoScale->isChecked(), options.axisX, options.axisY, options.axisZ,
                                  options.checkBoxInvertX->isChecked(), options.checkBoxInvertY->isChecked(),
                                  options.checkBoxInvertZ->isChecked());
}

int ImportAs(const DialogImportOBJ& options)
{
    return options.m_LoadObjectTypeButtonGroup != nullptr ? options.m_LoadObjectTypeButtonGroup->checkedId()
                                                          : kImportAsAvatar;
}

} // namespace

void VeliraRuzivodi::OpenDialogStart(int code, QString& folder, QString& filter) const
{
    QSettings store = PathStore();
    folder.clear();
    filter.clear();
    if (code == kAnyFileType) {
        filter = pendingOpenFilters;
        folder = store.value(QStringLiteral("LastFilePath")).toString();
        return;
    }
    if (code == 19) {
        filter = QStringLiteral("Image File (") + QLatin1String(kImagePatterns) + QLatin1Char(')');
        folder = store.value(QStringLiteral("LastImageFilePath")).toString();
        if (folder.isEmpty())
            folder = GetAssetFolderPath() + QStringLiteral("Preferences/3D_Background_Image");
        return;
    }
    for (const OpenDialogRow& row : kOpenDialogRows) {
        if (row.code != code)
            continue;
        filter = QLatin1String(row.filter);
        if (row.key != nullptr) {
            folder = store.value(QLatin1String(row.key)).toString();
            if (folder.isEmpty())
                folder = GetAssetFolderPath();
        } else {
            folder = GetDefaultFolderPath(row.defaultFolder);
        }
        return;
    }
}

void VeliraRuzivodi::OpenFileDialog(int code, int merge, int update)
{
    // A kind without a reader says so before a file is asked for. The work that a file replaces is
    // offered for saving once that file has been read and found to open (the dispatcher's step of
    // its kind): a file that will not open asks nothing.
    if (code != kAnyFileType && TellNoReader(code))
        return;
    QSettings store = PathStore();
    QString folder;
    QString filter;
    OpenDialogStart(code, folder, filter);
    QString path;
    OpenOrImportFile(code, merge != 0, &store, folder, filter, path, update != 0);
    ReleaseViewInteraction();
    UnselectAllSketches();
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
}

bool VeliraRuzivodi::OpenOrImportFile(int code, bool merge, QSettings* store, QString& folder, const QString& filter,
                                      QString& path, bool /*update*/)
{
    if (VLProgressManager::GetDepth() > 0) {
        // Opening now would load into work another job is still changing.
        ShowMessage(tr("Another job is still running. Open the file once it has finished."));
        return false;
    }
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return false;
    if (!CheckAvatarPresent(code))
        return false;
    // The kind the chosen filter gives is checked once it is known.
    if (code != kAnyFileType && TellNoReader(code))
        return false;
    SuspendView3DTimer();
    QString selectedFilter;
    if (code == kAnyFileType)
        selectedFilter = QStringLiteral("Garment File (*.pac *.zpac *.png)");
    // A file chosen in the dialog comes with the questions of its kind's options; one named by path
    // takes the options kept from the last time.
    const bool chosen = path.isEmpty() && store != nullptr;
    if (chosen)
        path = AskFileToOpen(folder, filter, selectedFilter);
    if (path.isEmpty()) {
        ResumeView3DTimer();
        return false;
    }
    folder = FolderOf(path);
    if (code == kAnyFileType) {
        code = FileTypeFromFilter(selectedFilter);
        if (!CheckAvatarPresent(code) || TellNoReader(code)) {
            ResumeView3DTimer();
            return false;
        }
    }
    // A name typed into the dialog of one kind may name a file of another: it opens as what it is
    // (a garment dialog never reads a PacX file as a garment).
    if (const int named = FileTypeFromPath(path);
        chosen && named != code && named != kUnknownFileType &&
        !FitsFilter(selectedFilter.isEmpty() ? filter : selectedFilter, path)) {
        if (!CheckAvatarPresent(named) || TellNoReader(named)) {
            ResumeView3DTimer();
            return false;
        }
        code = named;
    }
    if (IsInvalidLoadFile(path)) {
        ResumeView3DTimer();
        return false;
    }
    // What the scene holds before the file comes in: what it brings is what the 3D window's title
    // may come to name.
    const SelectionList sceneBefore = SceneNodes();
    const QString titleBefore = dockWidget_Avatar != nullptr ? dockWidget_Avatar->windowTitle() : QString();

    const auto storeKey = [&](const char* key) {
        if (store != nullptr)
            store->setValue(QLatin1String(key), folder);
    };
    // What the readers say of the file comes to the user in one box, once the open is over.
    MessageGathering gathered;
    bool loaded = true;
    switch (code) {
    case 0: {
        // A garment's picture stands for the garment beside it.
        QString garment = path;
        if (garment.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            garment = ReplaceFileSuffix(path, QStringLiteral("pac"));
            if (!IsExistingFile(garment))
                garment = ReplaceFileSuffix(path, QStringLiteral("zpac"));
        }
        if (!IsExistingFile(garment)) {
            ShowMessage(tr("File not found - ") + garment);
            loaded = false;
            break;
        }
        // What opens, is remembered and names the window is the garment, not its picture.
        path = garment;
        // A file that is no garment, a damaged one and one of a later version say so before any
        // question: the whole file is read beside the work first (the read into the work that
        // follows does not read it again). Only then is the work it replaces offered for saving,
        // and then the pose asked for.
        WorkReplacement replacement(*this, WorkReplacement::Garment);
        if (QString refusal; !merge && !view3D->CheckGarmentFile(garment, refusal)) {
            ShowMessage(refusal);
            loaded = false;
            break;
        }
        if (!merge && !replacement.Ask()) {
            loaded = false;
            break;
        }
        // A .zpac garment carries its pose and size; an older .pac one has them in a .pos file
        // beside it.
        const bool pac = garment.endsWith(QLatin1String(".pac"), Qt::CaseInsensitive);
        const QString posePath = pac ? ReplaceFileSuffix(garment, QStringLiteral("pos")) : QString();
        const bool withPose = !merge && (!pac || IsExistingFile(posePath)) && AskPoseAndSize();
        // An added garment's pieces join the running cloth, which is made anew and so loses a
        // recorded animation: once the file has read whole, the user is asked as for the editor's
        // steps that do so. The garment added finds the work's pieces unlocked; one that replaces the
        // work unlocks nothing of the work it may yet leave as it was.
        const auto mayAdd = [this] {
            // Level 5 is the synchronisation that makes the cloth anew.
            if (PatternEditor* editor = Library::GetPatternEditor();
                editor != nullptr && !editor->MayRemakeRecordedCloth(5))
                return false;
            UnlockAllShapes();
            return true;
        };
        VLProgressManager::StartProgress(true);
        loaded = view3D->LoadGarment(garment, Library::GetPatternEditor(), merge, &view3D->garmentFileInfos,
                                     Library::GetState().garmentId, withPose, false, false, true,
                                     merge ? std::function<bool()>(mayAdd) : replacement.Step());
        if (loaded && withPose && pac)
            view3D->ApplyPoseFile(posePath, 0, true, false, false, true);
        replacement.Finish(loaded);
        if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && merge)
            RefreshSizeList(editor->m_SizeNames, 1);
        // The garment starts at rest: a simulation running over the old one stops.
        view3D->SetSimulation(false);
        storeKey("CurrentPacFilePath");
        RefreshAvatarEditor();
        RefreshObjectBrowserForSelection();
        break;
    }
    case 2:
        VLProgressManager::StartProgress(true);
        storeKey("CurrentMotionFilePath");
        loaded = false;
        if (AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot()) {
            loaded = Avatar::Instance().LoadMotion(path, root);
            RefreshObjectBrowserForSelection();
            StopTimeLine();
            ShowOpenedMotion(loaded);
        }
        break;
    case 3:
        VLProgressManager::StartProgress(true);
        storeKey("CurrentPoseFilePath");
        loaded = false;
        if (IsExistingFile(path)) {
            // With a garment on the avatar the pose comes as a transition that the cloth follows.
            loaded = view3D->ApplyPoseFile(path, Library::GetClothController() != nullptr ? 1 : 0, true, false, false);
            RefreshObjectBrowserForSelection();
        }
        if (GetPlayMode() == 0)
            Library::GetMainTimeLine().SetActive(false);
        break;
    case 4:
        if (path.endsWith(QLatin1String(".avt"), Qt::CaseInsensitive)) {
            VLProgressManager::StartProgress(true);
            loaded = view3D->LoadAvatar(path, merge);
            storeKey("CurrentAvatarFilePath");
            RefreshAllObjectTrees(nullptr);
        } else {
            // The mesh forms of an avatar go through the import options dialog.
            const bool collada = path.endsWith(QLatin1String(".dae"), Qt::CaseInsensitive);
            const int mode = collada                                                     ? IMPORT_COLLADA_AVATAR
                             : path.endsWith(QLatin1String(".obj"), Qt::CaseInsensitive) ? IMPORT_OBJ_AVATAR
                                                                                         : IMPORT_STL_AVATAR;
            loaded = false;
            if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(mode, nullptr)) {
                VLProgressManager::StartProgress(true);
                loaded = ImportAvatarMesh(*view3D, path, *options, merge);
                if (loaded)
                    ForgetAvatarStyle();
                storeKey("CurrentAvatarFilePath");
                if (collada)
                    RefreshAllObjectTrees(nullptr);
                else
                    RefreshObjectBrowserForSelection();
            }
        }
        RefreshAvatarEditor();
        break;
    case 5:
        loaded = false;
        if (std::unique_ptr<DialogImportOBJ> options =
                AskImportOptions(path.endsWith(QLatin1String(".dae"), Qt::CaseInsensitive) ? IMPORT_COLLADA_ENVIRONMENT
                                                                                           : IMPORT_OBJ_ENVIRONMENT,
                                 nullptr)) {
            VLProgressManager::StartProgress(true);
            loaded = ImportSceneProp(*view3D, path, *options);
            storeKey("CurrentEnvironmentFilePath");
            RefreshObjectBrowserForSelection();
        }
        break;
    case 6:
        loaded = false;
        if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(IMPORT_OBJ_MORPH_TARGET, nullptr)) {
            VLProgressManager::StartProgress(true);
            loaded = ImportMorphTarget(*view3D, path, *options);
            storeKey("CurrentMorphTargetFilePath");
            RefreshObjectBrowserForSelection();
            if (!Library::GetMainTimeLine().instances.empty())
                UpdateTimeline();
        }
        break;
    case 7:
    case 12:
    case 14:
        // A mesh taken as an avatar, a scene prop or (OBJ and STL) a morph target.
        loaded = false;
        if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(code == 7    ? IMPORT_COLLADA_ANY
                                                                        : code == 12 ? IMPORT_OBJ_ANY
                                                                                     : IMPORT_STL_ANY,
                                                                        nullptr)) {
            const int importAs = ImportAs(*options);
            VLProgressManager::StartProgress(true);
            if (importAs == kImportAsAvatar) {
                loaded = ImportAvatarMesh(*view3D, path, *options, merge);
                if (loaded)
                    ForgetAvatarStyle();
                RefreshAvatarEditor();
            } else if (importAs == kImportAsEnvironment) {
                loaded = ImportSceneProp(*view3D, path, *options);
            } else if (code != 7) {
                loaded = ImportMorphTarget(*view3D, path, *options);
                if (!Library::GetMainTimeLine().instances.empty())
                    UpdateTimeline();
            }
            storeKey(code == 7 ? "CurrentColladaFilePath" : code == 12 ? "CurrentOBJFilePath" : "CurrentSTLFilePath");
            RefreshObjectBrowserForSelection();
        } else if (code == 14) {
            storeKey("CurrentSTLFilePath");
            RefreshObjectBrowserForSelection();
        }
        break;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: {
        // The cache moves the avatar mesh ticked in the options dialog.
        loaded = false;
        const int mode = code <= 23 ? IMPORT_MAYACACHE : code == 24 ? IMPORT_POINTCACHE : IMPORT_MDDCACHE;
        if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(mode, view3D->rootNode.get())) {
            VLProgressManager::StartProgress(true);
            const float scale = float(options->scaleSpin->value() * 0.01);
            const bool invertX = options->checkBoxInvertX->isChecked();
            const bool invertY = options->checkBoxInvertY->isChecked();
            const bool invertZ = options->checkBoxInvertZ->isChecked();
            if (code <= 23)
                loaded = view3D->ImportMayaCache(path, options->cacheTarget, scale, options->axisX, options->axisY,
                                                 options->axisZ, invertX, invertY, invertZ, 1.0f);
            else if (code == 24)
                loaded = view3D->ImportPointCache(path, options->cacheTarget, scale, options->axisX, options->axisY,
                                                  options->axisZ, invertX, invertY, invertZ,
                                                  float(options->DirectInputBox->value()));
            else
                loaded = view3D->ImportMddCache(path, options->cacheTarget, scale, options->axisX, options->axisY,
                                                options->axisZ, invertX, invertY, invertZ, 1.0f, code == 25);
            StopTimeLine();
        }
        storeKey(code <= 23   ? "CurrentMayaCacheFilePath"
                 : code == 24 ? "CurrentPointCacheFilePath"
                              : "CurrentMddCacheFilePath");
        RefreshObjectBrowserForSelection();
        break;
    }
    case 8:
        VLProgressManager::StartProgress(true);
        storeKey("CurrentAnimationFilePath");
        loaded = view3D->LoadAnimation(path, false, true);
        RefreshObjectBrowserForSelection();
        StopTimeLine();
        break;
    case 9:
    case 10:
        VLProgressManager::StartProgress(true);
        storeKey(code == 9 ? "CurrentBoardFilePath" : "CurrentPlacementFilePath");
        loaded =
            code == 9 ? Library::LoadArrangementBoundingVolume(path, true) : Library::LoadArrangementPoint(path, true);
        RefreshAllObjectTrees(nullptr);
        break;
    case 11:
        VLProgressManager::StartProgress(true);
        storeKey("CurrentMeasureFilePath");
        loaded = Avatar::Instance().LoadMeasures(path, true);
        RefreshAllObjectTrees(nullptr);
        break;
    case 13:
        loaded = false;
        if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(IMPORT_OBJ_TO_GARMENT, nullptr)) {
            VLProgressManager::StartProgress(true);
            loaded = AddObjAsGarmentPiece(path, *options);
            if (loaded) {
                storeKey("CurrentOBJFilePath");
                RefreshObjectBrowserForSelection();
            }
        }
        break;
    case 19:
        // A file that gives no picture is refused in words as it is chosen, and the background
        // shown stays.
        if (!Library::CheckChosenPicture(path)) {
            loaded = false;
            break;
        }
        VLProgressManager::StartProgress(true);
        storeKey("LastImageFilePath");
        loaded = view3D->SetBackgroundImage(path);
        RefreshObjectBrowserForSelection();
        break;
    case 27:
        VLProgressManager::StartProgress(true);
        // A project replaces the whole work: once it has been read and found to open, the work is
        // offered for saving.
        loaded = OpenProjectFile(path, true);
        RefreshAvatarEditor();
        StopTimeLine();
        storeKey("CurrentProjectFilePath");
        if (loaded)
            Library::GetCurrentFile(Library::CurrentFile::Project).SetFile(path);
        break;
    case 36:
    case 37:
        loaded = false;
        if (Camera* camera = view3D->GetCurrentCamera()) {
            VLProgressManager::StartProgress(true);
            loaded = code == 36 ? camera->LoadProjection(path) : camera->LoadTransformation(path);
            // The camera keeps its view when the file's records cannot be read; the user is told.
            if (!loaded)
                ShowMessage((code == 36 ? tr("Failed to read the Camera Projection file.")
                                        : tr("Failed to read the Camera Transformation file.")) +
                            QLatin1Char('\n') + tr("Failed to load. Corrupted file."));
        }
        storeKey(code == 36 ? "CurrentCameraProjectionFilePath" : "CurrentCameraTransformationFilePath");
        break;
    case 15:
    case 16:
    case 31:
        // Pattern files come in through the pattern import, which replaces the garment (offering the
        // work for saving and starting a new garment once the file has been read) or adds to it.
        loaded = ImportPatternFileOfType(code, path, merge, chosen);
        storeKey(code == 31 ? "CurrentPacxFilePath" : "CurrentDxfFilePath");
        RefreshObjectBrowserForSelection();
        break;
    case 17:
        // A motion capture moves the avatar's joints, in the file's own unit.
        VLProgressManager::StartProgress(true);
        loaded = Avatar::Instance().LoadBVHInItsUnit(path, false);
        RefreshObjectBrowserForSelection();
        StopTimeLine();
        ShowOpenedMotion(loaded);
        break;
    case 49:
    case 57:
        // A topstitch style preset joins the style list, as dropped on it.
        loaded = AddTopStitchStyleFile(path);
        break;
    case 52:
    case 53:
        // A button or buttonhole style joins its style list, as dropped on it; its pictures become
        // textures of the 3D view's context.
        if (view3DWidget != nullptr)
            view3DWidget->makeCurrent();
        loaded = code == 52 ? buttonStyleList != nullptr && buttonStyleList->AddStyleFiles({path})
                            : buttonHoleStyleList != nullptr && buttonHoleStyleList->AddStyleFiles({path});
        break;
    case 51:
        loaded = ImportFbx(path, store);
        break;
    case 56:
        VLProgressManager::StartProgress(true);
        loaded = view3D->LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
        RefreshAllObjectTrees(nullptr);
        break;
    default:
        // Every kind without a reader was told so before the file was asked for.
        loaded = false;
        break;
    }
    if (store != nullptr)
        store->setValue(QStringLiteral("LastFilePath"), folder);
    VLProgressManager::EndProgress();
    gathered.ShowAsOne();
    if (loaded) {
        // Only a file that opened is worth opening again from the menu.
        AddRecentFile(path);
        if (!merge) {
            SetWindowTitlesAfterOpen(code, path);
            NoteSceneFileTitle(code, sceneBefore, titleBefore);
        }
    }
    ResumeView3DTimer();
    return loaded;
}

QString VeliraRuzivodi::AskFileToOpen(const QString& folder, const QString& filter, QString& selectedFilter)
{
    QFileDialog dialog(this, tr("Open File"), folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    // A picture that stands for no garment is not offered as one (the filter shows the program's
    // own dialog, whose list can be narrowed).
    if (filter.contains(QLatin1String(kGarmentFilter))) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new GarmentPicturesOnly(&dialog));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

bool VeliraRuzivodi::ImportPatternFileOfType(int code, const QString& path, bool merge, bool askOptions)
{
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return false;
    const std::size_t before = merge ? editor->GetPatterns().size() : 0;
    PatternImportOption option;
    if (code == 15 && !AskDxfOptions(option, askOptions))
        return false;
    option.addToScene = merge;
    option.sourceFormat = code == 15   ? PatternImportOption::Dxf
                          : code == 16 ? PatternImportOption::Amx
                                       : PatternImportOption::PacX;
    option.isAmx = code == 16;
    option.sourcePath = path;
    // The work is offered for saving, and the new garment (with its empty save history) comes, once
    // the file has been read and found to open.
    WorkReplacement replacement(*this, WorkReplacement::Garment, WorkReplacement::AskFirst);
    if (!merge)
        option.makeWay = replacement.Step();
    else if (View3DBase* view3D = GetView3D())
        view3D->garmentFileInfos.clear();
    VLProgressManager::StartProgress(true);
    ImportPatternFile(option);
    // The import tells of a file it cannot read; what came in says whether it opened.
    const bool loaded = (merge || replacement.Replaced()) && editor->GetPatterns().size() > before;
    replacement.Finish(loaded);
    return loaded;
}

bool VeliraRuzivodi::AskDxfOptions(PatternImportOption& option, bool ask)
{
    // Automatic tracing is the reader's shapes option: a foreign file's internal lines become
    // internal shapes by their layers, not drawn lines.
    DialogImportDXF::StoredChoices(option.unitWhenUnnamed, option.readerParameter, option.readerFlagA);
    if (!ask)
        return true;
    DialogImportDXF options(this);
    if (automatedTestMode) {
        options.autoAccept = true;
        options.installEventFilter(&options);
    }
    if (options.exec() != QDialog::Accepted)
        return false;
    option.unitWhenUnnamed = options.scaleFactor;
    option.readerParameter = options.rotationAngle;
    option.readerFlagB = options.swapOutline;
    option.readerFlagA = options.autoTrace;
    return true;
}

void VeliraRuzivodi::ImportPatternFile(const PatternImportOption& option)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    VLProgressManager::SetProgress(option.isAmx ? tr("Importing AMX") : tr("Importing DXF"), 0);
    // A replacing import clears the garment itself, once the file has been read: a file that does
    // not load leaves the work as it was.
    VLProgressManager::SetProgress(20);
    // A graded PacX file asks which of its sizes to take and whether to turn its pieces.
    const int offerSizeChoice = option.sourceFormat == PatternImportOption::PacX ? 1 : 0;
    editor->ImportPatternFile(nullptr, SceneGraph::kGarmentVersion, option, offerSizeChoice, true);
    Redraw2DView();
    Redraw3DView();
    if (!option.addToScene)
        SetTitleText(Library::GetCurrentFile(Library::CurrentFile::Garment).fileName);
}

bool VeliraRuzivodi::CheckAvatarPresent(int code)
{
    // Motions, poses, morph targets and vertex caches act on an avatar's skeleton or skin; so does a
    // BVH capture, which with no avatar would have no skeleton to move.
    const bool needsAvatar = code == 2 || code == 3 || code == 6 || code == 17 || (code >= 21 && code <= 26);
    if (!needsAvatar || HasAvatar())
        return true;
    // In words, not in the box with a report button: no avatar is the user's situation, not a fault
    // of the program's for support to hear of.
    ShowMessage(tr("No Avatars found."));
    return false;
}

bool VeliraRuzivodi::TellNoReader(int code)
{
    const char* text = nullptr;
    switch (code) {
    case 32:
        text = QT_TR_NOOP("This program has no reader for TCO files.");
        break;
    case 38:
    case 39:
    case 40:
        text = QT_TR_NOOP("This program has no reader for Gerber, Lectra and Optitex files: export the pattern from "
                          "that program as DXF-AAMA and import that.");
        break;
    case 54:
        text = QT_TR_NOOP("LXO scenes are written for the external renderer: this program has no reader that brings "
                          "one into the scene.");
        break;
    case 46:
    case 48:
        text = QT_TR_NOOP("Stitch and seam allowance presets are chosen on the property page of a stitch or a seam "
                          "allowance.");
        break;
    case kAnyFileType:
    case kUnknownFileType:
        text = QT_TR_NOOP("This program has no reader for files of this kind.");
        break;
    default:
        return false;
    }
    ShowMessage(tr(text));
    return true;
}

bool VeliraRuzivodi::AddTopStitchStyleFile(const QString& path)
{
    if (topStitchStyleList == nullptr || topStitchStyleList->m_Library == nullptr)
        return false;
    const std::size_t before = topStitchStyleList->m_Library->size();
    topStitchStyleList->DropFiles({path});
    if (topStitchStyleList->m_Library->size() == before) {
        // The list takes no second copy of a style it shows; a file that reads is one of those. A file
        // that does not read was refused by the list's reading: read again, it says nothing.
        bool reads = false;
        {
            MessageGathering again;
            reads = TopStitchStyleProperty().LoadFromFile(path);
            again.Drop();
        }
        if (reads)
            ShowMessage(tr("This topstitch style is in the style list already."));
        return false;
    }
    topStitchStyleList->UpdateItems();
    return true;
}

bool VeliraRuzivodi::AskPoseAndSize()
{
    if (!HasAvatar())
        return false;
    if (automatedTestMode)
        return true;
    DialogPosFileLoad question(this);
    return question.exec() == QDialog::Accepted;
}

int VeliraRuzivodi::AskPoseType(const QString& posePath, AvatarRoot* avatar, bool /*flag*/)
{
    // A pose that fits the avatar's own skeleton is loaded without a question, as its joint
    // rotations only (code 1).
    if (avatar != nullptr && Library::GetAvatar().IsPoseCompatible(posePath, avatar))
        return 1;
    bool transition = false;
    double framesPerSecond = 30.0;
    return ShowPoseLoadDialog(tr("Load Pose Type"), true, transition, framesPerSecond);
}

int VeliraRuzivodi::ShowPoseLoadDialog(const QString& title, bool hideOptions, bool& checked, double& framesPerSecond)
{
    DialogPosFileLoad2 question(this, title);
    if (hideOptions)
        question.HideTransitionControls();
    if (automatedTestMode) {
        question.autoAccept = true;
        question.installEventFilter(&question);
    }
    StopView3DTimer();
    ExecOverProgress(question);
    StartView3DTimer();
    checked = question.createTransition->isChecked();
    framesPerSecond = question.framesPerSecond->value();
    return question.LoadCode();
}

bool VeliraRuzivodi::AddObjAsGarmentPiece(const QString& path, const DialogImportOBJ& options)
{
    PatternEditor* editor = Library::GetPatternEditor();
    return editor != nullptr &&
           Velira::AddObjAsGarmentPiece(*editor, path, float(options.scaleSpin->value() * 0.01),
                                        options.checkBoxAutoScale->isChecked(), options.axisX, options.axisY,
                                        options.axisZ, options.checkBoxInvertX->isChecked(),
                                        options.checkBoxInvertY->isChecked(), options.checkBoxInvertZ->isChecked());
}

void VeliraRuzivodi::StopTimeLine()
{
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(false);
    if (!timeLine.instances.empty())
        UpdateTimeline();
}

void VeliraRuzivodi::ShowOpenedMotion(bool loaded)
{
    // The loader puts the time line's clock at the motion's start but poses nothing: the body kept
    // the pose of the old clock and a recording on the time line its old frame, and a recording
    // made from there began with the garment where the old frame had the body.
    if (loaded)
        Library::SeekMainTimeLine(Library::GetMainTimeLine().currentTime);
}

void VeliraRuzivodi::OpenFileOfType(int code, const QString& path, bool update)
{
    QSettings store = PathStore();
    QString folder;
    QString opened = path;
    OpenOrImportFile(code, true, &store, folder, QString(), opened, update);
    ReleaseViewInteraction();
    UnselectAllSketches();
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
}

QStringList VeliraRuzivodi::RecentFiles()
{
    QSettings store = PathStore();
    store.beginGroup(QStringLiteral("Recent"));
    QStringList paths;
    // The list ends at its first missing key, as the program has always written it: entries past
    // a gap are not part of it.
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString key = QString::number(i);
        if (!store.contains(key))
            break;
        const QString path = store.value(key).toString();
        if (!path.isEmpty())
            paths.push_back(path);
    }
    return paths;
}

void VeliraRuzivodi::AddRecentFile(const QString& path)
{
    QStringList paths = RecentFiles();
    paths.removeAll(path);
    while (paths.size() >= kRecentFileCount)
        paths.removeFirst();
    paths.push_back(path);
    QSettings store = PathStore();
    store.remove(QStringLiteral("Recent"));
    store.beginGroup(QStringLiteral("Recent"));
    for (int i = 0; i < paths.size(); ++i)
        store.setValue(QString::number(i), paths[i]);
    store.endGroup();
    FillRecentMenu();
}

void VeliraRuzivodi::FillRecentMenu()
{
    QMenu* menu = ui.menuRecent;
    if (menu == nullptr)
        return;
    menu->clear();
    for (const QString& path : RecentFiles()) {
        // A menu caption takes "&" for the mark of an underlined key: doubled, it shows as itself.
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(menu->icon(), caption);
        action->setData(path);
        connect(action, &QAction::triggered, this, &VeliraRuzivodi::OnOpenRecentFile);
    }
}

void VeliraRuzivodi::OnOpenRecentFile()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
        return;
    QString path = action->data().toString();
    const int code = FileTypeFromPath(path);
    // A file that replaces the work offers it for saving once it has been read, as every other way
    // of opening it does.
    QString folder;
    OpenOrImportFile(code, false, nullptr, folder, QString(), path, false);
    ReleaseViewInteraction();
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
}

std::unique_ptr<DialogImportOBJ> VeliraRuzivodi::AskImportOptions(int mode, Transformer3D* sceneRoot)
{
    auto options = std::make_unique<DialogImportOBJ>(this, mode, sceneRoot);
    if (automatedTestMode) {
        // Nobody answers in a test run: the dialog accepts itself a second after it shows.
        options->autoAccept = true;
        options->installEventFilter(options.get());
    }
    if (options->exec() != QDialog::Accepted)
        return nullptr;
    return options;
}

bool VeliraRuzivodi::ImportFbx(const QString& path, QSettings* store)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return false;
    const SelectionList sceneBefore = SceneNodes();
    bool imported = false;
    if (std::unique_ptr<DialogImportOBJ> options = AskImportOptions(IMPORT_FBX, view3D->rootNode.get())) {
        VLProgressManager::StartProgress(true);
        imported = view3D->ImportFbxAvatar(
            path, float(options->scaleSpin->value() * 0.01), options->checkBoxAutoScale->isChecked(),
            options->cameraCheckBox->isChecked(), options->lightCheckBox->isChecked(),
            options->animationCheckBox->isChecked(), options->cacheAnimationCheckBox->isChecked());
        if (imported)
            ForgetAvatarStyle();
        RefreshAvatarEditor();
        VLProgressManager::EndProgress();
    }
    if (store != nullptr)
        store->setValue(QStringLiteral("CurrentFbxFilePath"), FolderOf(path));
    // The 3D window is named after the scene it shows, as after an OBJ, COLLADA or STL import.
    if (imported && dockWidget_Avatar != nullptr) {
        const QString before = dockWidget_Avatar->windowTitle();
        dockWidget_Avatar->setWindowTitle(QFileInfo(path).fileName());
        NoteSceneFileTitle(4, sceneBefore, before);
    }
    RefreshObjectBrowserForSelection();
    return imported;
}

bool VeliraRuzivodi::ImportFbxFile(const QString& path)
{
    QSettings store = PathStore();
    return ImportFbx(path, &store);
}

namespace {

void AddSceneNodes(const Transformer* node, SelectionList& nodes)
{
    for (Transformer* child : node->children)
        if (child != nullptr) {
            nodes.emplace_back(child);
            AddSceneNodes(child, nodes);
        }
}

} // namespace

SelectionList VeliraRuzivodi::SceneNodes()
{
    SelectionList nodes;
    if (View3DBase* view3D = GetView3D(); view3D != nullptr && view3D->rootNode != nullptr)
        AddSceneNodes(view3D->rootNode.get(), nodes);
    return nodes;
}

void VeliraRuzivodi::NoteSceneFileTitle(int code, const SelectionList& sceneBefore, const QString& titleBefore)
{
    if (code != 4 && code != 7 && code != 12 && code != 14)
        return;
    SelectionList brought;
    for (const SelectedElement& node : SceneNodes())
        if (std::none_of(sceneBefore.begin(), sceneBefore.end(),
                         [&node](const SelectedElement& old) { return old.elementId == node.elementId; }))
            brought.push_back(node);
    if (brought.empty())
        return;
    // The title the window had before the first of the scene files that named it.
    if (view3DTitleSceneNodes.empty())
        view3DTitleBeforeSceneFile = titleBefore;
    view3DTitleSceneNodes = std::move(brought);
}

void VeliraRuzivodi::FollowSceneFileTitle()
{
    if (view3DTitleSceneNodes.empty() || dockWidget_Avatar == nullptr)
        return;
    const SelectionList scene = SceneNodes();
    const bool stillThere =
        std::any_of(view3DTitleSceneNodes.begin(), view3DTitleSceneNodes.end(), [&](const SelectedElement& node) {
            return node.GetElement() != nullptr &&
                   std::any_of(scene.begin(), scene.end(),
                               [&node](const SelectedElement& held) { return held.elementId == node.elementId; });
        });
    if (stillThere)
        return;
    // What the file brought has left the scene: the window no longer shows it, and names what it
    // was named before.
    dockWidget_Avatar->setWindowTitle(view3DTitleBeforeSceneFile);
    view3DTitleSceneNodes.clear();
}

void VeliraRuzivodi::SetWindowTitlesAfterOpen(int code, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A garment names the 2D window, the window of its pieces; the 3D window keeps the name of the
    // avatar or scene file it shows. A project holds both and names both.
    const bool garment = code == 0 || code == 28 || code == 29;
    const bool pattern = garment || code == 15 || code == 16 || code == 31 || code == 38 || code == 39 || code == 40;
    const bool scene = code == 4 || code == 7 || code == 12 || code == 14;
    if ((pattern || code == 27) && dockWidget_Pattern != nullptr)
        dockWidget_Pattern->setWindowTitle(name);
    if ((scene || code == 27) && dockWidget_Avatar != nullptr)
        dockWidget_Avatar->setWindowTitle(name);
    // A project names the 3D window after the work itself, not after a scene file.
    if (code == 27)
        view3DTitleSceneNodes.clear();
}

bool VeliraRuzivodi::OpenFileByPath(const QString& path)
{
    if (fileOpenInProgress) {
        std::puts("!!!m_isFileOpenProgress is true");
        return false;
    }
    if (!IsExistingFile(path))
        return false;
    fileOpenInProgress = true;
    QSettings store = PathStore();
    QString folder = FolderOf(path);
    const int code = FileTypeFromPath(path);
    ReleaseViewInteraction();
    QString opened = path;
    // The dispatcher offers the work a file replaces for saving once that file has been read.
    bool loaded = false;
    if (code == 51)
        loaded = ImportFbx(path, &store);
    else
        loaded = OpenOrImportFile(code, false, &store, folder, QString(), opened, false);
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
    fileOpenInProgress = false;
    return loaded;
}

int VeliraRuzivodi::FileTypeFromFilter(const QString& filter)
{
    // The filter as a whole names the kind; a filter with other patterns is of no kind.
    return FileKindByFilter(filter);
}

int VeliraRuzivodi::FileTypeFromPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A measure file too: the library lists it and a drop takes it as it takes the others, and it
    // opens onto the avatar as the measure tab's OPEN opens it.
    static const std::pair<const char*, int> kSuffixes[] = {
        {"pac", 0},  {"zpac", 0}, {"mtn", 2},  {"pos", 3},  {"avt", 4},  {"dae", 7},   {"anm", 8},   {"pan", 9},
        {"arr", 10}, {"mea", 11}, {"obj", 12}, {"zip", 12}, {"stl", 14}, {"dxf", 15},  {"aam", 15},  {"aama", 15},
        {"amx", 16}, {"bvh", 17}, {"mc", 23},  {"pc2", 24}, {"mdd", 25}, {"zprj", 27}, {"pacx", 31}, {"tco", 32},
        {"cmp", 36}, {"cmt", 37}, {"mdl", 39}, {"dsn", 40}, {"fbx", 51}, {"zacs", 56}, {"stp", 46},  {"sap", 48},
        {"sew", 49}, {"btn", 52}, {"bth", 53}, {"sst", 57},
    };
    // A Gerber pattern archive is a zip too: it holds a file ending in "tmp".
    if (suffix == QLatin1String("zip") && IsGerberZipFile(path))
        return 38;
    for (const auto& [text, code] : kSuffixes)
        if (suffix == QLatin1String(text))
            return code;
    // Not the type the open dialog's chosen filter decides: that would read the file as a garment.
    return kUnknownFileType;
}

void VeliraRuzivodi::OnFileLoadCloth()
{
    OpenFileDialog(0, 0, 0);
}

void VeliraRuzivodi::OnFileMergeCloth()
{
    OpenFileDialog(0, 1, 0);
}

void VeliraRuzivodi::OnFileLoadAvatar()
{
    OpenFileDialog(4, 0, 0);
}

void VeliraRuzivodi::OnFileAddAvatar()
{
    OpenFileDialog(4, 1, 0);
}

void VeliraRuzivodi::OnFileLoadAnimation()
{
    OpenFileDialog(8, 0, 0);
}

void VeliraRuzivodi::OnFileOpenCameraProjection()
{
    OpenFileDialog(36, 0, 0);
}

void VeliraRuzivodi::OnFileOpenCameraTransformation()
{
    OpenFileDialog(37, 0, 0);
}

void VeliraRuzivodi::OnImportOBJ()
{
    OpenFileDialog(12, 0, 0);
}

void VeliraRuzivodi::OnImportAddOBJ()
{
    OpenFileDialog(12, 1, 0);
}

void VeliraRuzivodi::OnImportCollada()
{
    OpenFileDialog(7, 0, 0);
}

void VeliraRuzivodi::OnImportAddCollada()
{
    OpenFileDialog(7, 1, 0);
}

void VeliraRuzivodi::OnImportFBX()
{
    OpenFileDialog(51, 0, 0);
}

void VeliraRuzivodi::OnFileLoadPose()
{
    OpenFileDialog(3, 0, 0);
}

void VeliraRuzivodi::OnFileLoadMotion()
{
    OpenFileDialog(2, 0, 0);
}

void VeliraRuzivodi::OnFileLoadEnvironment()
{
    OpenFileDialog(5, 0, 0);
}

void VeliraRuzivodi::OnFileLoadMorphTarget()
{
    OpenFileDialog(6, 0, 0);
}

void VeliraRuzivodi::OnImportSTL()
{
    OpenFileDialog(14, 0, 0);
}

void VeliraRuzivodi::OnOBJToGarment()
{
    OpenFileDialog(13, 0, 0);
}

void VeliraRuzivodi::OnImportMayaCache()
{
    OpenFileDialog(23, 1, 0);
}

void VeliraRuzivodi::OnImportPointCache()
{
    OpenFileDialog(24, 1, 0);
}

void VeliraRuzivodi::OnImportMayaMaxMDDCache()
{
    OpenFileDialog(25, 1, 0);
}

void VeliraRuzivodi::OnImportLightWaveMDDCache()
{
    OpenFileDialog(26, 1, 0);
}

void VeliraRuzivodi::OnLoadBackgroundTexture()
{
    OpenFileDialog(19, 0, 0);
}

void VeliraRuzivodi::OnFileOpenProject()
{
    OpenFileDialog(27, 0, 0);
}

void VeliraRuzivodi::OnFileLoad()
{
    pendingOpenFilters = QStringLiteral(
        "Garment File (*.pac *.zpac *.png);;Project File (*.ZPrj);;PACX File (*.pacx);;TCO File (*.tco);;Body File "
        "(*.dae *.obj *.stl *.avt);;Pose File (*.pos);;Motion File (*.mtn);;Animation File (*.anm);;");
    OpenFileDialog(kAnyFileType, 0, 0);
}
