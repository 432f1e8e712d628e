// The commands another program sends: each packet the 3D view's tick takes from its queue is carried
// out here by its command id. Packets come from outside the program, so every value that would
// steer a loader or writer is checked first: a path must be an absolute file path, a scale a finite
// positive number, an axis one of the three, a size a finite length. A packet that fails its
// checks is ignored, as an unknown command is; nothing is told to the user.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/library/Library.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/Breket.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/ImportExportMode.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>

#include <cmath>

using namespace Velira;

namespace {

// The longest path a peer may name.
constexpr int kLongestRemotePath = 4096;
// The largest side of a remote turnaround image, in pixels.
constexpr int kLargestRemoteImage = 16384;

// The packet's path as a clean absolute path, or empty when a peer names something else: nothing,
// a relative path (which would depend on the program's working folder), a path with a NUL or an
// overlong one.
QString RemotePath(const QString& path)
{
    // The tests run from cheap to dear and each one alone is enough to refuse the path. The length
    // limit is inclusive: 4096 characters pass, 4097 do not. Callers learn of a refusal only by
    // the empty string, so each of them has to test for it before it uses the result.
    if (path.isEmpty() || path.size() > kLongestRemotePath || path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return QString();
    // Cleaning resolves the dots and doubled slashes in the text of the path, so that
    // /a/b/../c.obj becomes /a/c.obj. It does not look at the disk: a file that does not exist
    // still gives a path.
    return QDir::cleanPath(path);
}

// The scale is a percentage. Most callers divide it by 100 once it has passed, so 50 becomes 0.5.
// The comparison already turns down NaN, which is greater than nothing; the finite test is what
// keeps infinity out.
bool IsRemoteScale(float percent)
{
    return std::isfinite(percent) && percent > 0.f;
}

// The axis arrives as a signed number, so both ends are tested: -1 fails as 3 does.
bool IsRemoteAxis(std::int32_t axis)
{
    return axis >= 0 && axis <= 2;
}

bool AreRemoteAxes(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsRemoteAxis(x) && IsRemoteAxis(y) && IsRemoteAxis(z);
}

// The cast works on a pointer, so a packet of another class gives null instead of throwing. The
// command id and the class of a packet are separate facts, and an id that comes with the wrong
// class is dropped by the null test that follows each use.
template <class Packet>
const Packet* As(const Breket& command)
{
    return dynamic_cast<const Packet*>(&command);
}

// Letter case does not matter, so .AMX matches .amx. The suffix is compared as given: the dot
// counts only when the caller writes it.
bool EndsWith(const QString& path, const char* suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// Counts the roots by collecting them into a list that is thrown away; commands that need at least
// one avatar ask here first.
std::size_t AvatarCount()
{
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    return roots.size();
}

// The positions (from 1) of the eight key measurements within a packet's value list.
constexpr int kKeyMeasurePositions[8] = {1, 5, 9, 18, 15, 16, 23, 12};

} // namespace

// Carries out one packet in two stages. The first switch takes the commands that have a packet
// class of their own or need no data, and each of its cases returns. Only its default goes on to
// the second switch, whose commands all carry a single path in a FilePathBreket, checked once for
// all of them. A new case in the first switch must also return, or it would run on into the path
// stage.
void VeliraRuzivodi::ExecuteCommand(const Breket& command)
{
    // The view, the camera and the editor can each be null, and the cases test the one they use.
    // The camera is taken from the view, so without a view there is no camera either.
    View3DBase* view3D = GetView3D();
    const auto refreshBrowser = [this] { RefreshObjectBrowserForSelection(); };
    const auto refreshTrees = [this] { RefreshAllObjectTrees(nullptr); };
    Camera* camera = view3D != nullptr ? view3D->GetCurrentCamera() : nullptr;
    PatternEditor* editor = Library::GetPatternEditor();
    Avatar& avatar = Avatar::Instance();

    switch (command.commandId) {
    case 667:
        RequestQuit();
        return;
    case 668:
        NewGarment();
        refreshBrowser();
        return;
    case 1667:
    case 3500:
    case 3502:
        // Accepted and ignored: no remote export of OBJ files or draping.
        return;
    case 2667:
        if (QAction* show = HostAction("action_AvatarHide"); show != nullptr) {
            if (show->isChecked())
                show->setChecked(false);
            if (AvatarRoot* root = avatar.GetCurrentAvatarRoot()) {
                root->SetShown(show->isChecked());
                root->SetVisible(show->isChecked());
            }
        }
        if (view3D != nullptr)
            view3D->Redraw(false);
        return;
    case 1:
        if (const auto* packet = As<LoadScenesPropsBreket>(command)) {
            const QString path = RemotePath(packet->path);
            if (path.isEmpty() || view3D == nullptr)
                return;
            // A .dae file is loaded at scale 1 with the axes in their plain order 0, 1, 2 and none
            // inverted. The packet's own scale and axes are not used for it, which is why they are
            // checked only in the other branch.
            if (EndsWith(path, ".dae")) {
                view3D->LoadSceneProp(path, 1.f, false, 0, 1, 2, false, false, false, Matrix4::Identity());
            } else {
                if (!IsRemoteScale(packet->scale) || !AreRemoteAxes(packet->axisX, packet->axisY, packet->axisZ))
                    return;
                view3D->LoadSceneProp(path, packet->scale / 100.f, packet->autoScale, packet->axisX, packet->axisY,
                                      packet->axisZ, packet->invertX, packet->invertY, packet->invertZ,
                                      Matrix4::Identity());
            }
            refreshBrowser();
        }
        return;
    case 333:
        if (const auto* packet = As<SaveImageBreket>(command)) {
            const QString path = RemotePath(packet->path);
            // RemotePath sees only the path, so the separately sent name is tested here: with no
            // slash, backslash or double dot it cannot lead to another folder. Each side of the
            // image may be from 1 to 16384 pixels, both included.
            if (path.isEmpty() || packet->width <= 0 || packet->height <= 0 || packet->width > kLargestRemoteImage ||
                packet->height > kLargestRemoteImage || !std::isfinite(packet->startAngle) ||
                packet->name.contains(QLatin1Char('/')) || packet->name.contains(QLatin1Char('\\')) ||
                packet->name.contains(QStringLiteral("..")))
                return;
            // The four view values travel as floats, so the turntable switch becomes 1 or 0 among
            // them.
            SaveBatchImage(path, QSize(packet->width, packet->height),
                           {packet->startAngle, packet->turntable ? 1.f : 0.f, float(packet->distanceOffset),
                            float(packet->heightOffset)},
                           packet->name);
        }
        return;
    case 2002:
        if (const auto* packet = As<AvatarSizeBreket>(command))
            ChangeAvatarSizeRemotely(*packet);
        return;
    case 2003:
        if (const auto* packet = As<LoadMotionBreket>(command)) {
            const QString path = RemotePath(packet->path);
            AvatarRoot* root = avatar.GetCurrentAvatarRoot();
            // A motion is loaded onto the current avatar; with none there is nothing to move and
            // the packet is dropped.
            if (path.isEmpty() || root == nullptr)
                return;
            avatar.LoadMotion(path, root);
            refreshBrowser();
        }
        return;
    case 2005:
        if (const auto* packet = As<MorphAvatarBreket>(command)) {
            const QString path = RemotePath(packet->path);
            // The frame comes as a float and is cut to an int below, 24.9 giving 24. Converting a
            // float that an int cannot hold is undefined in C++, so the value is held between 1
            // and a million before the cast.
            if (path.isEmpty() || view3D == nullptr || !std::isfinite(packet->frame) || packet->frame < 1.f ||
                packet->frame > 1.0e6f)
                return;
            view3D->LoadMorphTarget(path, 1.f, int(packet->frame), false, 0, 1, 2, false, false, false);
        }
        return;
    case 2336:
        if (const auto* packet = As<SaveAnimationBreket>(command)) {
            const QString path = RemotePath(packet->path);
            if (!path.isEmpty() && view3D != nullptr)
                view3D->SaveAnimation(path, packet->flag);
        }
        return;
    case 3000:
    case 3001:
    case 3002:
        if (const auto* packet = As<Import_Collada_OBJ_STL_Breket>(command)) {
            const QString path = RemotePath(packet->path);
            // These values are checked before the kind of import is looked at, since all three
            // kinds use them. The morph frame matters to one kind only and is checked there.
            if (path.isEmpty() || view3D == nullptr || !IsRemoteScale(packet->scale) ||
                !AreRemoteAxes(packet->axisX, packet->axisY, packet->axisZ))
                return;
            const float scale = packet->scale / 100.f;
            // What the file becomes is chosen by importAs: 0 an avatar, 1 a scene prop, 2 a morph
            // target. The last is open to the ids 3001 and 3002 but not to 3000. Any other value
            // loads nothing.
            if (packet->importAs == 0) {
                view3D->ImportAvatar(path, scale, packet->autoScale, packet->axisX, packet->axisY, packet->axisZ,
                                     packet->invertX, packet->invertY, packet->invertZ, 3.0f, 0.8f, 0.05f, false,
                                     QString(), true, true);
            } else if (packet->importAs == 1) {
                view3D->LoadSceneProp(path, scale, packet->autoScale, packet->axisX, packet->axisY, packet->axisZ,
                                      packet->invertX, packet->invertY, packet->invertZ, Matrix4::Identity());
            } else if (packet->importAs == 2 && command.commandId != 3000) {
                if (!std::isfinite(packet->morphFrame) || packet->morphFrame < 1.f || packet->morphFrame > 1.0e6f)
                    return;
                view3D->LoadMorphTarget(path, scale, int(packet->morphFrame), packet->autoScale, packet->axisX,
                                        packet->axisY, packet->axisZ, packet->invertX, packet->invertY,
                                        packet->invertZ);
            }
            refreshBrowser();
        }
        return;
    case 3003:
    case 3004:
    case 3005:
        if (const auto* packet = As<Import_DXF_TRZ_Breket>(command)) {
            const QString path = RemotePath(packet->path);
            // The range test on importKind relies on Dxf and PacX being the lowest and highest
            // formats accepted here. A format added outside those two would be refused until the
            // bounds are moved.
            if (path.isEmpty() || !std::isfinite(packet->scale) || packet->scale <= 0.f ||
                packet->importKind < PatternImportOption::Dxf || packet->importKind > PatternImportOption::PacX)
                return;
            if (view3D != nullptr)
                view3D->garmentFileInfos.clear();
            PatternImportOption option;
            // Of the three ids only 3004 adds to the scene; 3003 and 3005 differ from it in
            // nothing else here, as the format comes from importKind and not from the id.
            option.addToScene = command.commandId == 3004;
            option.readerFlagB = packet->preferSewLine;
            option.isAmx = false;
            option.sourceFormat = packet->importKind;
            // This scale stays a percentage and is not divided by 100 as in the mesh imports;
            // RemoteOpenPatternFile likewise fills the same field with 100.
            option.scale = packet->scale;
            option.readerParameter = float(packet->value);
            option.sourcePath = path;
            if (GetView2D() != nullptr)
                ImportPatternFile(option);
            refreshBrowser();
        }
        return;
    case 3006:
        if (const auto* packet = As<ImportBVHBreket>(command)) {
            const QString path = RemotePath(packet->path);
            if (path.isEmpty() || !IsRemoteScale(packet->scale) ||
                !AreRemoteAxes(packet->axisX, packet->axisY, packet->axisZ))
                return;
            avatar.LoadBVH(path, packet->flag, packet->scale / 100.f, packet->axisX, packet->axisY, packet->axisZ,
                           packet->invertX, packet->invertY, packet->invertZ);
            refreshBrowser();
        }
        return;
    case 3007:
    case 3008:
    case 3009:
        if (const auto* packet = As<Import_MayaCache_PointCache_MddCache_Breket>(command))
            ImportCacheRemotely(command.commandId, *packet);
        return;
    case 3501:
        if (const auto* packet = As<ExportDXFBreket>(command)) {
            const QString path = RemotePath(packet->path);
            if (!path.isEmpty())
                ExportDxf(path, packet->flag);
        }
        return;
    case 3503:
    case 3504:
    case 3505:
    case 3506:
        if (const auto* packet = As<Export_MayaCache_PointCache_MddCache_Breket>(command))
            ExportCacheRemotely(command.commandId, *packet);
        return;
    default:
        break;
    }

    // The commands that name one file.
    const auto* packet = As<FilePathBreket>(command);
    // Ids unknown to both switches also come this far. They end here when their packet names no
    // file, and otherwise at the default of the second switch.
    if (packet == nullptr)
        return;
    const QString path = RemotePath(packet->path);
    if (path.isEmpty())
        return;
    switch (command.commandId) {
    case 0:
        OpenProjectFile(path);
        break;
    case 2:
        if (camera != nullptr)
            camera->LoadProjection(path);
        break;
    case 3:
        if (camera != nullptr)
            camera->LoadTransformation(path);
        break;
    case 334:
        // The second argument is the folder of the file with a closing slash: for /work/shirt.x it
        // is /work/.
        SaveProjectFile(path, QFileInfo(path).absolutePath() + QLatin1Char('/'));
        break;
    case 335:
        if (camera != nullptr)
            camera->SaveProjection(path);
        break;
    case 336:
        if (camera != nullptr)
            camera->SaveTransformation(path);
        break;
    case 1000:
        RemoteOpenPatternFile(path);
        break;
    case 1001:
    case 1002:
        RemoteOpenGarment(path, command.commandId == 1002);
        break;
    case 1004:
    case 1005:
        RemoteLoadPacx(path, command.commandId == 1005);
        break;
    case 1006:
        RemoteLoadPacxPatterns(path);
        break;
    case 1333:
    case 1334:
        // A garment without patterns is not written, so a file already at that path is left as it
        // is.
        if (editor != nullptr && !editor->patterns.empty())
            SaveGarment(path, 29, command.commandId == 1334);
        break;
    case 1335:
        if (editor != nullptr) {
            PacxLoader writer(editor, true);
            // The garment's file record moves to the new path only after the save has succeeded;
            // after a failed one it still names the former file.
            if (writer.Save(path))
                Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(path);
        }
        break;
    case 2000:
    case 2001:
        if (view3D != nullptr) {
            view3D->ImportAvatar(path, 1.f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f,
                                 command.commandId == 2001, QString(), true, true);
            view3D->Redraw(false);
            refreshBrowser();
        }
        break;
    case 2004:
        // A folder or a missing file is turned away before the pose is applied. The first number
        // handed on tells whether a cloth controller exists at that moment.
        if (view3D != nullptr && QFileInfo(path).isFile()) {
            view3D->ApplyPoseFile(path, ClothController::Current() != nullptr ? 1 : 0, true, false, false);
            refreshBrowser();
        }
        break;
    case 2006:
        if (view3D != nullptr) {
            view3D->LoadAnimation(path, false, true);
            refreshBrowser();
        }
        break;
    case 2007:
        if (AvatarCount() > 0) {
            avatar.LoadAvatarSize(path, true);
            refreshTrees();
        }
        break;
    case 2008:
        Library::LoadArrangementBoundingVolume(path, true);
        refreshTrees();
        break;
    case 2009:
        Library::LoadArrangementPoint(path, true);
        refreshTrees();
        break;
    // The braces give count a scope of its own; without them the later case labels would jump past
    // its initialization, which C++ does not allow.
    case 2333: {
        const std::size_t count = AvatarCount();
        if (count == 0)
            break;
        // The notice depends on the number of avatars, but what is saved is the current root in
        // either case. The save follows the notice and does not depend on an answer to it.
        if (count > 1)
            ShowMessageBoxOnce(tr("Only the last Avatar added will be saved. To save all Avatars, save as a Project "
                                  "file."),
                               MessageBoxType::InformationOnce, QStringLiteral("AVTSaveInfo"));
        if (AvatarRoot* root = avatar.GetCurrentAvatarRoot())
            SaveAvatarFile(this, path, root, true, false);
        break;
    }
    case 2334:
        if (AvatarRoot* root = avatar.GetCurrentAvatarRoot())
            avatar.SaveMotion(path, root, true);
        break;
    case 2335:
        if (AvatarRoot* root = avatar.GetCurrentAvatarRoot())
            avatar.SavePose(path, root);
        break;
    case 2337:
        if (AvatarRoot* root = avatar.GetCurrentAvatarRoot())
            root->SaveAvatarSize(path);
        break;
    case 2338:
        Library::SaveArrangementBoundingVolume(path);
        break;
    case 2339:
        Library::SaveArrangementPoint(path);
        break;
    default:
        // A command id of no command.
        break;
    }
}

// Starts a new garment first, whatever the suffix, and then picks the reader: .amx goes through
// the import options, pacx straight to the 3D view. A path with another suffix gets no further
// than the new garment.
void VeliraRuzivodi::RemoteOpenPatternFile(const QString& path)
{
    OnNewGarmentFile();
    if (EndsWith(path, ".amx")) {
        PatternImportOption option;
        option.isAmx = true;
        option.sourceFormat = PatternImportOption::Amx;
        option.scale = 100.f;
        option.readerParameter = 5.f;
        option.sourcePath = path;
        if (GetView2D() != nullptr)
            ImportPatternFile(option);
    } else if (EndsWith(path, "pacx")) {
        if (View3DBase* view3D = GetView3D())
            view3D->LoadPatternFile(path, false, 0, path);
        // The title is read from the garment's file record, so it has to be set after the load and
        // not before it.
        SetTitleText(Library::GetCurrentFile(Library::CurrentFile::Garment).fileName);
        RefreshObjectBrowserForSelection();
    }
}

// Reads the garment through the 3D view unless its file name equals that of the garment now open.
// The 2D view is redrawn in both cases.
void VeliraRuzivodi::RemoteOpenGarment(const QString& path, bool merge)
{
    if (path.isEmpty())
        return;
    // The open garment's record keeps its whole file name, suffix and all: the names are compared
    // as they are, so that the garment already open is not read again.
    const QString name = QFileInfo(path).fileName();
    const QString current = Library::GetCurrentFile(Library::CurrentFile::Garment).fileName;
    View3DBase* view3D = GetView3D();
    if (name != current && view3D != nullptr) {
        view3D->LoadGarment(path, Library::GetPatternEditor(), merge, &view3D->garmentFileInfos,
                            Library::GetState().garmentId, false, false, false, true);
        RefreshObjectBrowserForSelection();
    }
    Redraw2DView();
}

// Loads the file through the 3D view, then brings cloth, tool and file record into step with it.
// The list of garment file infos is emptied before the load, whether or not the file is merged.
void VeliraRuzivodi::RemoteLoadPacx(const QString& path, bool merge)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return;
    view3D->garmentFileInfos.clear();
    view3D->LoadPatternFile(path, merge, 1, path);
    // The flag is copied once because two later steps depend on it and the second of them clears
    // it. The progress bar is ended only when the load left the view settling and a bar is really
    // there.
    const bool settling = view3D->settling;
    if (ClothController* cloth = ClothController::Current()) {
        if (settling && VLProgressManager::HasProgressBar())
            VLProgressManager::EndProgress();
        cloth->SetActive(false);
    }
    // The cast gives null when there is no current tool or when it is of another class, so only a
    // picking tool has its centre updated.
    if (auto* picking = dynamic_cast<AvatarWindowPickingBase*>(view3D->currentTool.get()))
        picking->UpdatePickCenter(nullptr);
    // The cloth has been made inactive above by the time its simulation is reset. The flag is
    // cleared even when there is no cloth controller, so that the view does not stay in the
    // settling state.
    if (settling) {
        if (ClothController* cloth = ClothController::Current())
            cloth->ResetSimulation();
        view3D->settling = false;
    }
    // The record must take the new path before the title is set, since the title is read back from
    // that record.
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(path);
    SetTitleText(Library::GetCurrentFile(Library::CurrentFile::Garment).fileName);
    RefreshObjectBrowserForSelection();
}

void VeliraRuzivodi::RemoteLoadPacxPatterns(const QString& path)
{
    // Ongoing interaction in the views is released before anything else, even when there turns out
    // to be no editor.
    ReleaseViewInteraction();
    View3DBase* view3D = GetView3D();
    PatternEditor* editor = Library::GetPatternEditor();
    // This return has to stay above the stopping of the timer; below it, the timer would be left
    // stopped and no later command would be carried out.
    if (editor == nullptr)
        return;
    // The 3D window rests while the file is read, and goes on afterwards whatever came of it: its
    // tick is also what carries out the next remote command.
    const bool ticking = view3D != nullptr && view3D->IsTimerActive();
    if (view3D != nullptr)
        view3D->SetTimerRunning(false);
    const std::size_t before = editor->patterns.size();
    PatternImportOption option;
    option.addToScene = true;
    option.sourceFormat = PatternImportOption::PacX;
    option.sourcePath = path;
    option.secondPath = path;
    editor->ImportPatternFile(nullptr, SceneGraph::kGarmentVersion, option, 0, true);
    // The timer is started only if it was running before, so one that was already at rest stays
    // so. A true value also means that the view exists, which is why the pointer is not tested
    // again.
    if (ticking)
        view3D->SetTimerRunning(true);
    // Whether the import brought anything is judged by the number of patterns: 4 before and 4
    // after means nothing to redraw, 4 and then 7 means three pieces came in.
    if (editor->patterns.size() == before)
        return;
    Redraw2DView();
    Redraw3DView();
    RefreshObjectBrowserForSelection();
}

// Turns the packet into a full list of body sizes and sets up a gradual change to it. The selector
// says which values count: 2 takes the first two, 8 the key measurements, 25 everything after the
// first two. Any other selector leaves the list empty and ends the command.
void VeliraRuzivodi::ChangeAvatarSizeRemotely(const AvatarSizeBreket& packet)
{
    std::vector<float> sizes;
    if (packet.selector == 2) {
        sizes.assign(packet.values.begin(), packet.values.begin() + 2);
    } else if (packet.selector == 8) {
        // The table counts from 1 and the list from 0, hence the subtraction: position 18 reads
        // values[17]. The order of the table is the order in which the sizes are handed on.
        for (int position : kKeyMeasurePositions)
            sizes.push_back(packet.values[std::size_t(position - 1)]);
    } else if (packet.selector == 25) {
        sizes.assign(packet.values.begin() + 2, packet.values.end());
    }
    if (sizes.empty() || !std::isfinite(packet.stepCount) || packet.stepCount < 1.f)
        return;
    // Every size is checked before the avatar is touched, so one bad value drops the whole packet
    // instead of part of it.
    for (float size : sizes)
        if (!std::isfinite(size) || size <= 0.f)
            return;
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    if (root == nullptr || root->bodySpace.empty())
        return;
    // This is the way of the short lists of 2 or 8 values: 170 becomes 1700 before the rest is
    // computed. A list of 25 or more skips both steps and is used in the numbers it came with.
    if (sizes.size() < 25) {
        // Centimetres to millimetres; the avatar fits the rest of its sizes to them.
        for (float& size : sizes)
            size *= 10.f;
        root->ComputeSizeParameters(sizes);
    }
    std::vector<float> start;
    root->body.GetSizeParameters(start);
    if (start.empty())
        return;
    // A list just one short of the body's own is completed with the body's present last value, so
    // that size does not change: 25 sizes against 26 take over the 26th. Any other difference in
    // length ends the command below before a change is set up.
    if (sizes.size() + 1 == start.size())
        sizes.push_back(start.back());
    if (sizes.size() != start.size())
        return;
    if (View3DBase* view3D = GetView3D())
        view3D->SetSimulation(true);
    // The body is not resized here. These fields record where the change begins, where it ends and
    // over how many frames it runs, with the progress back at zero. Start and target have the same
    // length by now, so they can be matched value by value. The step count was checked to be at
    // least 1.
    root->targetSizeParameters = sizes;
    root->sizeMorphProgress = 0.f;
    root->sizeMorphFrames = packet.stepCount;
    root->sizeMorphActive = true;
    root->currentSizeParameters = start;
}

// Brings in one of three cache formats, chosen by the command id, and lets it move a mesh of the
// scene. The factor and the frame rate are both checked although each format uses just one of
// them: the point cache takes the frame rate, the other two the factor as a percentage.
void VeliraRuzivodi::ImportCacheRemotely(int id, const Import_MayaCache_PointCache_MddCache_Breket& packet)
{
    const QString path = RemotePath(packet.path);
    View3DBase* view3D = GetView3D();
    if (path.isEmpty() || view3D == nullptr || !IsRemoteScale(packet.scale) ||
        !AreRemoteAxes(packet.axisX, packet.axisY, packet.axisZ) || !std::isfinite(packet.cacheFactor) ||
        !std::isfinite(packet.frameRate))
        return;
    // The options dialog, never shown (so never accepted), gives the mesh the cache moves: the one
    // its rows choose by default.
    const int mode = id == 3007 ? IMPORT_MAYACACHE : id == 3008 ? IMPORT_POINTCACHE : IMPORT_MDDCACHE;
    // The dialog is built from the view's root node, which is why this method, unlike the export,
    // gives up without a view.
    const DialogImportOBJ options(this, mode, view3D->rootNode.get());
    InteractiveMesh* const target = options.TickedCacheTarget();
    const float scale = packet.scale / 100.f;
    if (id == 3007)
        view3D->ImportMayaCache(path, target, scale, packet.axisX, packet.axisY, packet.axisZ, packet.invertX,
                                packet.invertY, packet.invertZ, packet.cacheFactor / 100.f);
    else if (id == 3008)
        view3D->ImportPointCache(path, target, scale, packet.axisX, packet.axisY, packet.axisZ, packet.invertX,
                                 packet.invertY, packet.invertZ, packet.frameRate);
    else
        view3D->ImportMddCache(path, target, scale, packet.axisX, packet.axisY, packet.axisZ, packet.invertX,
                               packet.invertY, packet.invertZ, packet.cacheFactor / 100.f, true);
    // The main timeline is made active after any of the three imports.
    Library::GetMainTimeLine().SetActive(true);
}

// Writes the first recorded cloth animation to a cache file. Without a path, a cloth controller or
// a recording that holds frames it returns before the garment is prepared.
void VeliraRuzivodi::ExportCacheRemotely(int id, const Export_MayaCache_PointCache_MddCache_Breket& packet)
{
    const QString path = RemotePath(packet.path);
    if (path.isEmpty() || ClothController::Current() == nullptr)
        return;
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    if (recorded.empty() || recorded.front() == nullptr || recorded.front()->frameTimes.empty())
        return;
    DeformableBodyAnimation& animation = *recorded.front();
    // The ids 3503 and 3504 both mean the Maya cache, 3505 the point cache and 3506 the MDD cache;
    // the choice of writer below must split the ids the same way. The dialog is never shown and
    // serves to supply the options for that mode.
    const int mode = id <= 3504 ? EXPORT_MAYACACHE : id == 3505 ? EXPORT_POINTCACHE : EXPORT_MDDCACHE;
    View3DBase* view3D = GetView3D();
    DialogImportOBJ options(this, mode, view3D != nullptr ? view3D->rootNode.get() : nullptr);
    int first = 0;
    // Both ends are inclusive: a recording of 120 frames runs from 0 to 119. The list was found
    // not to be empty above, so the last index is never negative.
    int last = int(animation.frameTimes.size()) - 1;
    // With the flag set the whole recording is written. Otherwise the timeline gives the range,
    // and if it has none for this animation nothing is exported.
    if (!packet.leadingFlag) {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        if (!Library::GetMainTimeLine().GetClothFrameRange(&animation, from, to))
            return;
        first = int(from);
        last = int(to);
    }
    // Preparation comes after the last check that can end the command, so a dropped packet leaves
    // the garment as it was, and before the writers, which all follow it.
    PrepareGarmentForExport();
    if (id <= 3504)
        VertexCacheExport::ExportMayaCache(path, animation, first, last, true, options.option);
    else if (id == 3505)
        VertexCacheExport::ExportPointCache2(path, animation, first, last, options.option);
    else
        VertexCacheExport::ExportMddCache(path, animation, first, last, false, options.option);
}
