// The garment file: the garment stream's blocks in their fixed order, the forms a garment file
// comes in (zip written today; gzip and raw streams of older files) and its container.

#include "engine/core/Services.h"
#include "engine/project/SceneGraph.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/solver/GroundTriangle.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>
#include <limits>
#include <utility>

namespace Velira {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SceneGraph", text);
}

// Closes a C stream when it goes.
struct StreamCloser
{
    void operator()(FILE* stream) const
    {
        if (stream != nullptr)
            std::fclose(stream);
    }
};
using Stream = std::unique_ptr<FILE, StreamCloser>;

FILE* OpenStream(const QString& path, const char* mode)
{
    return std::fopen(QFile::encodeName(path).constData(), mode);
}

bool EndsWith(const QString& path, const char* suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// The avatar root nearest to the point (the garment's position, or the origin), or none.
AvatarRoot* NearestAvatarRoot(const vec3& from = vec3(0.f, 0.f, 0.f))
{
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    AvatarRoot* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AvatarRoot* root : roots) {
        if (root == nullptr)
            continue;
        const vec3 position = root->GetPosition() - from;
        const float distance = position.x * position.x + position.y * position.y + position.z * position.z;
        if (distance < best) {
            best = distance;
            nearest = root;
        }
    }
    return nearest;
}

// Whether the avatar has size data the garment's sizes can be given to.
bool HasAvatarSizeData(const AvatarRoot* root)
{
    return root != nullptr && !root->currentSizeParameters.empty();
}

// The first lines of a stream: version, save mode, garment ID and the save history.
struct StreamHead
{
    unsigned int version = 0;
    qint32 saveMode = 0;
};

enum class HeadResult
{
    Read,
    Corrupted,     // the version could not be read
    HigherVersion, // written by a newer program
    BadHistory,    // a history entry could not be read
};

HeadResult ReadStreamHead(FILE* stream, bool gzipForm, StreamHead& head, QString& garmentId,
                          std::vector<ClothFileInfo>* owner)
{
    qint32 version = -1;
    if (gzipForm) {
        if (std::fscanf(stream, "Velira Pattern and Cloth File Format %d\n", &version) != 1)
            return HeadResult::Corrupted;
    } else if (!BinaryRecord::Read(stream, version)) {
        return HeadResult::Corrupted;
    }
    if (version < 0)
        return HeadResult::Corrupted;
    if (unsigned(version) > SceneGraph::kGarmentVersion)
        return HeadResult::HigherVersion;
    head.version = unsigned(version);
    const unsigned int v = head.version;
    if (v >= 63 && !BinaryRecord::Read(stream, head.saveMode))
        return HeadResult::Corrupted;
    garmentId.clear();
    if (v >= 61 && !ReadString(stream, garmentId))
        return HeadResult::Corrupted;
    if (owner != nullptr)
        owner->clear();
    if (v < 41) {
        if (owner != nullptr) {
            ClothFileInfo entry;
            entry.ID = QStringLiteral("BRE");
            entry.ModifCount = 1;
            owner->push_back(entry);
        }
        return HeadResult::Read;
    }
    qint32 count = -1;
    if (v >= 50 ? !BinaryRecord::Read(stream, count) : std::fscanf(stream, "History %d\n", &count) != 1)
        return HeadResult::BadHistory;
    // Every entry takes at least its 4-byte length.
    if (count < 0 || !BinaryRecord::Fits(stream, quint64(count), 4))
        return HeadResult::BadHistory;
    for (qint32 i = 0; i < count; ++i) {
        ClothFileInfo entry;
        if (!entry.Read(stream, v))
            return HeadResult::BadHistory;
        if (owner != nullptr && !entry.ID.isEmpty())
            owner->push_back(entry);
    }
    return HeadResult::Read;
}

// The sizes of the avatar nearest to the garment (to the origin without a cloth), when it has any.
void WriteAvatarSizes(FILE* stream)
{
    const ClothController* cloth = Library::GetClothController();
    const AvatarRoot* root = NearestAvatarRoot(cloth != nullptr ? cloth->GetPosition() : vec3(0.f, 0.f, 0.f));
    if (!HasAvatarSizeData(root)) {
        BinaryRecord::Write(stream, quint8(0));
        return;
    }
    BinaryRecord::Write(stream, quint8(1));
    BinaryRecord::Write(stream, qint32(root->currentSizeParameters.size()));
    for (const float size : root->currentSizeParameters)
        BinaryRecord::Write(stream, size);
}

// Extends the save history for one more save by user (see ClothFileInfo).
void UpdateHistory(std::vector<ClothFileInfo>& history, const QString& user, IPatternEditorLink* editor)
{
    const int undoRecords = editor != nullptr ? editor->GetUndoRecordCount() : 1;
    if (!history.empty() && history.back().ID == user) {
        history.back().ModifCount += undoRecords;
        return;
    }
    ClothFileInfo entry;
    entry.ID = user.isEmpty() ? QStringLiteral("test") : user;
    entry.FileVersion = qint32(SceneGraph::kGarmentVersion);
    entry.ClientVersion = QStringLiteral("%1.%2.%3.%4")
                              .arg(ProgramVersion::Major)
                              .arg(ProgramVersion::Minor)
                              .arg(ProgramVersion::Patch)
                              .arg(ProgramVersion::Build);
    entry.ModifCount = undoRecords;
    history.push_back(entry);
}

// The image files of the fabrics' textures, whether they are on disk or not (the archive names the
// missing ones), and those of the topstitch styles' stitches that exist: a stitch names every
// thickness variant of its image, and most of them are never made.
void CollectGarmentImageFiles(std::set<QString>& files)
{
    std::set<Image*> images;
    for (Fabric* fabric : Library::Fabrics()) {
        if (fabric != nullptr && fabric->visible && fabric->used)
            fabric->CollectTextures(images);
    }
    for (const Image* image : images) {
        if (image != nullptr && !image->m_FilePath.isEmpty())
            files.insert(image->m_FilePath);
    }
    if (const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList()) {
        for (const TopStitchStyleProperty* style : *styles) {
            if (style == nullptr || style->stitchDefinition == nullptr)
                continue;
            std::set<QString> stitchFiles;
            style->stitchDefinition->CollectFiles(stitchFiles);
            for (const QString& file : stitchFiles) {
                if (!file.isEmpty() && QFileInfo(file).isFile())
                    files.insert(file);
            }
        }
    }
}

} // namespace

void SceneGraph::CollectCollisionMeshes(std::vector<Mesh*>& meshes) const
{
    meshes.clear();
    meshes.push_back(&Library::GetGround());
    Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode();
    if (avatarNode == nullptr)
        return;
    std::vector<SkinController*> skins;
    avatarNode->CollectControllers(skins);
    meshes.insert(meshes.end(), skins.begin(), skins.end());
}

ClothController* SceneGraph::BuildGarmentCloth(IPatternEditorLink& editor, const std::vector<Mesh*>& bodies,
                                               bool applyRenderFolds)
{
    ClothItems items;
    editor.CollectClothItems(items);
    auto* cloth = new ClothController(items, bodies, Library::GetClothDisplayState());
    Library::AddController(cloth);
    clothNode->AddController(cloth);
    cloth->MergeSeamVertices(false);
    cloth->SyncRenderShapes(applyRenderFolds, cloth->patterns, clothNode);
    return cloth;
}

void SceneGraph::AppendToRunningCloth(ClothController& cloth, const ClothItems& added, unsigned int version)
{
    Library::GetRecordingTimeLine().RemoveClothAnimations();
    Library::GetMainTimeLine().RemoveClothAnimations();
    cloth.AppendAll(added);
    for (Pattern* pattern : added.patterns) {
        if (pattern != nullptr)
            pattern->clothController = &cloth;
    }
    cloth.mergedGraphValid = false;
    cloth.MergeSeamVertices(false);
    PatternList addedPatterns = added.patterns;
    cloth.SyncRenderShapes(version > 42, addedPatterns, clothNode);
}

bool SceneGraph::LoadGarment(const QString& path, PatternEditor* patternEditor, bool merge,
                             std::vector<ClothFileInfo>* fileInfoOwner, QString& garmentId, bool fitToAvatar,
                             bool /*unusedFlag*/, bool projectMember, bool readOption,
                             const std::function<void()>& makeWay)
{
    QString contentPath;
    bool extracted = false;
    QString log;
    if (!MakeContentToFile(path, FileKindNumber::ZPAC, contentPath, extracted, log)) {
        if (FileInfoHeader(path).damaged) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
            return false;
        }
        ShowErrorWithLog(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to read the ZPac file - unzip error - %1, log=%2"))
                                 .arg(contentPath, log) +
                             QStringLiteral(" (E12013)"),
                         QStringLiteral("E12013"), __FILE__, __LINE__);
        return false;
    }
    IPatternEditorLink* editor = patternEditor != nullptr ? Services::Get<IPatternEditorLink>() : nullptr;
    const auto dropContent = [&]() {
        if (extracted)
            RemovePath(contentPath);
    };
    if (editor == nullptr) {
        dropContent();
        return false;
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 1);

    QString scratchPath;
    GetTemporaryFilePath(contentPath, scratchPath);
    int form = GarmentFileForm::Plain;
    QStringList members;
    QString folder;
    if (!UnpackGarmentFile(contentPath, scratchPath, form, members, folder, true)) {
        QByteArray start;
        QFile probe(contentPath);
        if (probe.open(QIODevice::ReadOnly))
            start = probe.read(2);
        if (start.size() < 2)
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
        else if (start == "PK")
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load ZPAC file.")));
        else if (start == "\x1f\x8b")
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load PAC file.")));
        else
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
        dropContent();
        return false;
    }

    QString streamPath;
    QString posePath;
    if (form == GarmentFileForm::Zip) {
        for (const QString& member : members) {
            if (EndsWith(member, ".pac"))
                streamPath = member;
            else if (EndsWith(member, ".pos"))
                posePath = member;
        }
    } else {
        streamPath = form == GarmentFileForm::Gzip ? scratchPath : contentPath;
    }
    // The stream of the gzip and zip forms is a file of our own, deleted once read.
    const auto dropStream = [&]() {
        if (form != GarmentFileForm::Plain && !streamPath.isEmpty())
            RemoveFile(streamPath);
    };
    const auto finish = [&]() {
        if (!posePath.isEmpty())
            RemoveFile(posePath);
        if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
            frame->RefreshFabricList();
            if (!projectMember) {
                frame->RefreshColorwayPreviews();
                frame->RefreshColorwayPanel();
            }
        }
        VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
        dropContent();
        return true;
    };

    Stream stream(streamPath.isEmpty() ? nullptr : OpenStream(streamPath, "rb"));
    if (stream == nullptr) {
        // Nothing to read: the garment file holds no stream, and its garment is an empty one.
        if (makeWay)
            makeWay();
        return finish();
    }
    const auto fail = [&](const QString& message) {
        ShowMessage(message);
        stream.reset();
        dropStream();
        if (!posePath.isEmpty())
            RemoveFile(posePath);
        dropContent();
        return false;
    };

    // The head goes to the garment only once it has been read whole.
    StreamHead head;
    QString readId;
    std::vector<ClothFileInfo> history;
    switch (ReadStreamHead(stream.get(), form == GarmentFileForm::Gzip, head, readId,
                           fileInfoOwner != nullptr ? &history : nullptr)) {
    case HeadResult::Read:
        break;
    case HeadResult::Corrupted:
        return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
    case HeadResult::HigherVersion:
        return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The file was created in a higher version.")));
    case HeadResult::BadHistory:
        return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Corrupted file.")));
    }
    // A garment of a version this program reads: the work it replaces makes way.
    if (makeWay)
        makeWay();
    garmentId = readId;
    if (fileInfoOwner != nullptr)
        *fileInfoOwner = std::move(history);
    const unsigned int v = head.version;
    if (v < 43)
        ShowMessage(Tr(QT_TRANSLATE_NOOP(
            "SceneGraph", "This file was created in very initial version. For safety drape again patterns using "
                          "\"Initilalize Pattern Arrangement\" function if they include inner shapes like pockets or "
                          "buttons.")));

    // What the editor held before the read, to tell what a merge adds; the bodies the cloth collides
    // with: the running cloth's, else the scene's.
    ClothItems before;
    editor->CollectClothItems(before);
    ClothController* running = Library::GetClothController();
    std::vector<Mesh*> collisionMeshes;
    if (running != nullptr)
        collisionMeshes = running->GetCollisionBodies();
    else
        CollectCollisionMeshes(collisionMeshes);

    PatternImportOption option;
    option.addToScene = merge;
    option.sourceFormat = PatternImportOption::NativeGarment;
    option.sourcePath = form == GarmentFileForm::Zip ? folder + QLatin1Char('/') + QFileInfo(contentPath).fileName()
                        : extracted                  ? path
                                                     : contentPath;
    // Stored style positions count from the styles this garment brings (files without a style
    // block from the start of the list).
    Library::GetState().topStitchStyleIndexBase = 0;
    TrimPatternItems* trims = TrimPatternItems::Current();
    if (trims != nullptr)
        trims->stylesGuessed = 0;
    if (!editor->ImportPatternFile(stream.get(), v, option, 0, readOption))
        return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
    const int stylesGuessed = trims != nullptr ? std::exchange(trims->stylesGuessed, 0) : 0;
    if (!merge)
        editor->SetSaveMode(head.saveMode);
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 40);
    if (v <= 49) {
        int end = -1;
        if (std::fscanf(stream.get(), "DeforTarvic\n%n", &end) < 0 || end < 0)
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
    }

    // The cloth of the garment: the read pieces join the running cloth when merging, else the
    // garment gets a cloth of its own, built from the stream's controller block (none without
    // pieces; then neither that block nor the sketches are read).
    garmentAvatarSizes.clear();
    if (merge && running != nullptr) {
        bool stored = false;
        if (v >= 200 && !ClothController::ReadAvatarSizeBlock(stream.get(), v, garmentAvatarSizes, stored))
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
        // Older streams keep the sizes behind the solver's state; nothing after them is read.
        if (v < 200)
            ClothController::ReadOldAvatarSizes(stream.get(), v, garmentAvatarSizes, stored);
        ClothItems added;
        ClothItems all;
        editor->CollectClothItems(all);
        added.AppendNewItems(before, all);
        AppendToRunningCloth(*running, added, v);
    } else if (!editor->GetPatterns().empty()) {
        ClothItems items;
        editor->CollectClothItems(items);
        bool readFailed = false;
        auto* cloth =
            new ClothController(stream.get(), v, items, collisionMeshes, Library::GetSimulationSettings().parameters,
                                Library::GetClothDisplayState(), readFailed);
        if (readFailed) {
            delete cloth;
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
        }
        Library::AddController(cloth);
        clothNode->AddController(cloth);
        cloth->MergeSeamVertices(false);
        garmentAvatarSizes = cloth->storedAvatarSizes;
        if (fitToAvatar && cloth->hasStoredAvatarSizes) {
            // The sizes go to the avatar nearest to the garment.
            AvatarRoot* root = NearestAvatarRoot(cloth->GetPosition());
            if (HasAvatarSizeData(root))
                root->SetSizeParameters(cloth->storedAvatarSizes);
            else if (Avatar::Instance().GetAvatarNode() != nullptr)
                ShowMessage(Tr(QT_TRANSLATE_NOOP(
                    "SceneGraph", "Cannot fit the garment to Avatar. Avatar Size data not found. Please load the "
                                  "Avatar Size data.")));
        }
        cloth->SyncRenderShapes(v > 42, cloth->patterns, clothNode);
    }
    if (!editor->GetPatterns().empty() && v >= 200) {
        VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 70);
        if (v < 77) {
            Library::ClearSketches();
        } else if (!Library::ReadSketches(stream.get(), v, GetCurrentCamera(), merge)) {
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
        }
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 90);
    // Files up to this version stored the seam vertices of internal shapes in an older form.
    if (v <= 83)
        editor->RebuildInternalSeamLineIndices();
    if (!merge)
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(projectMember ? QStringLiteral("NULL") : path);
    stream.reset();
    dropStream();
    if (ClothController* cloth = Library::GetClothController())
        cloth->ClearSimulationData();
    if (stylesGuessed > 0)
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Some buttons or buttonholes of this file named a style the "
                                                       "file does not hold: they have the default style.")));
    // The pose saved with the garment, on the avatar it names, when the garment is to fit its
    // avatar (asked how unless the garment is a project's member).
    if (fitToAvatar && !posePath.isEmpty())
        ApplyPoseFile(posePath, 0, !projectMember, false, false);
    return finish();
}

bool SceneGraph::WriteGarmentStream(const QString& path, std::set<QString>& files, QString* cause)
{
    const auto say = [cause](const QString& text) {
        if (cause != nullptr)
            *cause = text;
    };
    say(QString());
    // A failed save never leaves a half-written stream where an earlier one was.
    ReplacingFile file(path);
    if (!file.Open()) {
        say(file.Error());
        return false;
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Saving Cloth file")), 1);

    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    FILE* out = file.Stream();
    BinaryRecord::Write(out, qint32(kGarmentVersion));
    BinaryRecord::Write(out, qint32(editor != nullptr ? editor->GetSaveMode() : 0));
    WriteString(out, Library::GetState().garmentId);
    UpdateHistory(garmentFileInfos, currentUserID, editor);
    BinaryRecord::Write(out, qint32(garmentFileInfos.size()));
    for (ClothFileInfo& entry : garmentFileInfos)
        entry.Write(out);

    Library::GetMaterialStore().GetColorways().WriteBinary(out);
    Library::WriteGarmentFabrics(out);
    // A style file that could not be written still has its name in the block; the container
    // leaves it out and names it.
    Library::WriteButtonStyles(out, path, files);
    Library::WriteButtonHoleStyles(out, path, files);
    Library::WriteTopStitchStyles(out);
    if (editor == nullptr || !editor->WriteGarmentItems(out)) {
        // A write that failed on the way is the cause; otherwise the pieces themselves refused.
        if (file.Good())
            file.Fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "The garment's pieces could not be written.")));
        file.Commit();
        say(file.Error());
        return false;
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Saving Cloth file")), 50);
    WriteAvatarSizes(out);
    Library::WriteSketches(out);
    if (!file.Commit()) {
        say(file.Error());
        return false;
    }
    return true;
}

bool SceneGraph::SaveGarmentContainer(const QString& path, const QString& /*thumbnailPath*/)
{
    garmentFilesLeftOut.clear();
    if (Services::Get<IPatternEditorLink>() == nullptr)
        return false;
    // The cloth saved with the garment is the one the patterns make now.
    SynchronizeWith3D(1);
    QString folder;
    if (!GetNewTemporaryFolder(folder)) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save PAC file.")) + QStringLiteral("\n") +
                    Tr(QT_TRANSLATE_NOOP("SceneGraph", "No temporary folder could be made for it.")));
        return false;
    }
    const QString base = folder + QLatin1Char('/') + QFileInfo(path).completeBaseName();
    const QString streamPath = base + QStringLiteral(".pac");
    std::set<QString> files;
    // The stream is written in the temporary folder: what failed there follows (a full disk).
    QString cause;
    if (!WriteGarmentStream(streamPath, files, &cause)) {
        RemovePath(folder);
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save PAC file.")) + QStringLiteral(" : ") +
                    streamPath + QStringLiteral("\n") + cause);
        return false;
    }
    files.insert(streamPath);
    // The pose of the avatar the garment was made on goes with it; opening the garment with its pose
    // and size puts the avatar back in it. The pose file is a scratch copy, not the user's current
    // pose file.
    if (const ClothController* cloth = Library::GetClothController();
        AvatarRoot* root = NearestAvatarRoot(cloth != nullptr ? cloth->GetPosition() : vec3(0.f, 0.f, 0.f))) {
        const QString posePath = base + QStringLiteral(".pos");
        const FileRecord currentPose = CurrentFileRecords::Instance().pose;
        if (Avatar::Instance().SavePose(posePath, root))
            files.insert(posePath);
        CurrentFileRecords::Instance().pose = currentPose;
    }
    CollectGarmentImageFiles(files);

    const QString archivePath = base + QStringLiteral(".zip");
    bool saved = false;
    QString zipFailure;
    if (!ZipFiles(archivePath, files, garmentFilesLeftOut, &zipFailure)) {
        // What failed follows: a full disk where the archive is made, a file that could not be read.
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save ZPAC file on Compression")) +
                    QStringLiteral(" : ") + path +
                    (zipFailure.isEmpty() ? QString() : QStringLiteral("\n") + zipFailure));
    } else {
        FileInfoHeader container(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, QStringLiteral("w"));
        saved = container.TakeContentFromFile(archivePath) && container.Write();
        // What failed follows: a folder that cannot be written to, a full disk.
        if (!saved)
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save ZPAC file on Header Creation")) +
                        QStringLiteral(" : ") + path +
                        (container.writeError.isEmpty() ? QString() : QStringLiteral("\n") + container.writeError));
    }
    if (saved && !garmentFilesLeftOut.isEmpty())
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph",
                                         "These files could not be found and were left out of the saved garment:")) +
                    QStringLiteral("\n") + garmentFilesLeftOut.join(QLatin1Char('\n')));
    for (const QString& file : files) {
        if (EndsWith(file, ".pac") || EndsWith(file, ".pos"))
            RemoveFile(file);
    }
    RemovePath(folder);
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
    return saved;
}

} // namespace Velira
