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
#include "engine/core/ElementIdMap.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/WindowNoticesHeld.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/ReadBack.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/pattern/line/Pin.h"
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
#include <QtCore/QtEndian>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cerrno>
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

// The highest stream version a garment of a later program could carry: a first number beyond it in
// a file without the program's container is no version at all but the start of another kind of
// data.
constexpr qint32 kHighestPlausibleVersion = 0xFFFF;

// What a file without the program's container is when its bytes cannot start a garment stream: a
// picture, a text, or data the program knows nothing of; empty when they may start one.
QString ForeignContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray start = file.read(512);
    file.close();
    QByteArray format = QImageReader::imageFormat(path);
    // The picture readers take any XML text for a vector picture: only one whose start names an
    // "svg" element is one (a PacX pattern file, say, is an XML text and no picture).
    if (format == "svg" && !start.contains("<svg"))
        format.clear();
    if (!format.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. This is not a garment file: it is a picture (%1)."))
            .arg(QString::fromLatin1(format).toUpper());
    // Letters, digits, punctuation and line ends only: a text, which no garment stream is.
    const bool text = !start.isEmpty() && std::all_of(start.begin(), start.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\n' || byte == '\r' || byte == '\t' || byte >= 0x20;
    });
    if (text)
        return Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. This is not a garment file: it is a text file."));
    if (start.size() >= 4) {
        qint32 first = 0;
        std::memcpy(&first, start.constData(), sizeof first);
        first = qFromLittleEndian(first);
        if (first <= 0 || first > kHighestPlausibleVersion)
            return Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. This is not a garment file."));
    }
    return QString();
}

// A garment file opened for reading: the content taken out of its container, unpacked into its
// form, the stream open and its head read. What was unpacked for it (the content, a gzip stream,
// the archive's stream and pose members) is removed when it goes; the archive's other members
// (textures and styles the garment refers to) stay in their folder.
class GarmentFileReading
{
public:
    GarmentFileReading() = default;
    GarmentFileReading(const GarmentFileReading&) = delete;
    GarmentFileReading& operator=(const GarmentFileReading&) = delete;
    ~GarmentFileReading()
    {
        DropStream();
        if (!posePath.isEmpty())
            RemoveFile(posePath);
        if (extracted)
            RemovePath(contentPath);
    }

    // False, with refusal saying what is wrong in the user's terms, for a file that is no garment
    // or whose container, form or head cannot be read. With history the save history is kept.
    bool Open(const QString& filePath, bool keepHistory, QString& refusal)
    {
        path = filePath;
        // A file of the program that is of another kind says so before anything is unpacked.
        {
            const FileInfoHeader probe(path);
            if (probe.valid && probe.kind != FileKindNumber::ZPAC) {
                refusal =
                    Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. This is not a garment file: it is a .%1 file."))
                        .arg(FileInfoHeader::KindWord(probe.kind).toLower());
                return false;
            }
        }
        QString log;
        if (!MakeContentToFile(path, FileKindNumber::ZPAC, contentPath, extracted, log)) {
            refusal = DescribeContentFailure(path, log);
            return false;
        }
        GetTemporaryFilePath(contentPath, scratchPath);
        QString unzipLog;
        if (!UnpackGarmentFile(contentPath, scratchPath, form, members, folder, true, &unzipLog)) {
            QByteArray start;
            QFile probe(contentPath);
            if (probe.open(QIODevice::ReadOnly))
                start = probe.read(2);
            if (start == "PK")
                refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load ZPAC file.")) + QLatin1Char('\n') +
                          DescribeUnzipFailure(unzipLog);
            else if (start == "\x1f\x8b")
                refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load PAC file.")) + QLatin1Char('\n') +
                          Tr(QT_TRANSLATE_NOOP("SceneGraph", "Its compressed content is cut short or damaged."));
            else
                refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file."));
            return false;
        }
        if (form == GarmentFileForm::Zip) {
            for (const QString& member : members) {
                if (EndsWith(member, ".pac"))
                    streamPath = member;
                else if (EndsWith(member, ".pos"))
                    posePath = member;
            }
            // Every garment the program writes holds its stream: an archive without one is another
            // kind of archive.
            if (streamPath.isEmpty()) {
                refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph",
                                               "Failed to load. This is not a garment file: its archive holds no "
                                               "garment."));
                return false;
            }
        } else {
            streamPath = form == GarmentFileForm::Gzip ? scratchPath : contentPath;
        }
        // A file of no container whose bytes cannot begin a garment is named for what it is,
        // rather than read as a garment of some impossible version.
        if (!extracted && form == GarmentFileForm::Plain) {
            refusal = ForeignContent(contentPath);
            if (!refusal.isEmpty())
                return false;
        }
        stream.reset(OpenStream(streamPath, "rb"));
        if (stream == nullptr) {
            refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file."));
            return false;
        }
        switch (ReadStreamHead(stream.get(), form == GarmentFileForm::Gzip, head, garmentId,
                               keepHistory ? &history : nullptr)) {
        case HeadResult::Read:
            break;
        case HeadResult::Corrupted:
            refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")) + QLatin1Char('\n') +
                      Tr(QT_TRANSLATE_NOOP("SceneGraph", "The garment's first record is cut short or damaged."));
            return false;
        case HeadResult::HigherVersion:
            refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. The file was created in a higher version."));
            return false;
        case HeadResult::BadHistory:
            refusal = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Corrupted file.")) + QLatin1Char('\n') +
                      Tr(QT_TRANSLATE_NOOP("SceneGraph", "The garment's save history is damaged."));
            return false;
        }
        bodyStart = std::ftell(stream.get());
        return bodyStart >= 0;
    }

    // Back to the first block after the head, for a second read of the same stream.
    bool Rewind() { return stream != nullptr && std::fseek(stream.get(), bodyStart, SEEK_SET) == 0; }

    // The stream of the gzip and zip forms is a file of our own, deleted once read.
    void DropStream()
    {
        stream.reset();
        if (form != GarmentFileForm::Plain && !streamPath.isEmpty())
            RemoveFile(streamPath);
        streamPath.clear();
    }

    // Where the garment's style and texture files are looked for.
    QString SourcePath() const
    {
        return form == GarmentFileForm::Zip ? folder + QLatin1Char('/') + QFileInfo(contentPath).fileName()
               : extracted                  ? path
                                            : contentPath;
    }

    QString path;
    QString contentPath;
    bool extracted = false;
    int form = GarmentFileForm::Plain;
    QStringList members;
    QString folder;
    QString scratchPath;
    QString streamPath;
    QString posePath;
    Stream stream;
    StreamHead head;
    QString garmentId;
    std::vector<ClothFileInfo> history;
    long bodyStart = 0;
};

// The selection as it was before, put back when a read beside the work changed it.
void PutSelectionBack(const SelectionList& before)
{
    SelectionList now;
    Library::CollectSelectedElements(now);
    if (IsSameSelection(now, before))
        return;
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element != nullptr)
            element->Deselect();
    }
    for (const SelectedElement& entry : before)
        RestoreSelection(entry);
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

namespace {

// Reads the stream's blocks after the head into the editor and the library as a merge would, only to
// see whether they read, and takes back whatever they brought: the editor's items and the values
// its item block set, the fabrics, styles and materials they made (which the library deletes once
// nobody holds them), the records of the files last read and the selection. clothBlocks: whether
// the blocks after the items (the avatar sizes, the sketches) are read, as they are when the
// stream brings pieces or joins a running cloth. False, with refusal saying what is wrong, when a
// block does not read; the readers' own boxes are gathered into it. It asks nothing: the questions
// of the items' readers (whether an old file's equal fabrics are shared) change what a read makes,
// not whether the file reads, and are asked once, when the file that read is read into the work.
bool ReadGarmentBeside(GarmentFileReading& file, IPatternEditorLink& editor, bool joinsRunningCloth, Camera* camera,
                       QString& refusal)
{
    MessageGathering gathered;
    // The window is told nothing of what the read brings and takes back: its lists and pages stay.
    const WindowNoticesHeld held;
    Library::UnheldElementsKept unheld;
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    const auto filesBefore = Library::GetState().currentFiles;
    const std::int32_t styleIndexBase = Library::GetState().topStitchStyleIndexBase;
    const std::size_t piecesBefore = editor.GetPatterns().size();
    const std::unique_ptr<IPatternEditorLink::ReadMark> mark = editor.MarkBeforeRead();

    FILE* stream = file.stream.get();
    const unsigned int v = file.head.version;
    PatternImportOption option;
    option.addToScene = true;
    option.sourceFormat = PatternImportOption::NativeGarment;
    option.sourcePath = file.SourcePath();
    bool read = editor.ImportPatternFile(stream, v, option, 0, false);
    if (read && v <= 49) {
        int end = -1;
        read = std::fscanf(stream, "DeforTarvic\n%n", &end) >= 0 && end >= 0;
    }
    if (read && (joinsRunningCloth || editor.GetPatterns().size() > piecesBefore)) {
        std::vector<float> sizes;
        bool stored = false;
        if (v >= 200)
            read = ClothController::ReadAvatarSizeBlock(stream, v, sizes, stored) &&
                   Library::CheckSketches(stream, v, camera);
        else
            // Older streams keep the sizes behind the solver's state, which a reader lets go when
            // it cannot read it; nothing after them is read.
            ClothController::ReadOldAvatarSizes(stream, v, sizes, stored);
    }

    editor.TakeBackRead(*mark);
    unheld.ReleaseStylesAdded();
    Library::PurgeUnreferencedElements();
    Library::UpdateAllColorwayMaterials();
    Library::GetState().currentFiles = filesBefore;
    Library::GetState().topStitchStyleIndexBase = styleIndexBase;
    PutSelectionBack(selection);
    if (!read) {
        // The first line says that the file is damaged; the readers' own words say where, and
        // without them the place the reading stopped does: at the end of a file cut short, or
        // inside it.
        QStringList lines = gathered.Texts();
        const QString corrupted = Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file."));
        lines.removeAll(corrupted);
        if (lines.isEmpty())
            lines.append(
                std::feof(stream) != 0
                    ? Tr(QT_TRANSLATE_NOOP("SceneGraph", "The file ends before the garment does: it was cut short."))
                    : Tr(QT_TRANSLATE_NOOP("SceneGraph", "A part of the garment (its pieces, seams or "
                                                         "trims) cannot be read: the file is damaged.")));
        lines.prepend(corrupted);
        refusal = lines.join(QLatin1Char('\n'));
    }
    // What the readers said of a file that reads, they say again when it is read into the work.
    gathered.Drop();
    return read;
}

} // namespace

bool SceneGraph::CheckGarmentFile(const QString& path, QString& refusal)
{
    refusal.clear();
    // Checked just before and unchanged since: it reads.
    if (checkedGarmentFile.path == path && checkedGarmentFile.IsSameFile(QFileInfo(path)))
        return true;
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    GarmentFileReading file;
    if (!file.Open(path, false, refusal))
        return false;
    // Without an editor nothing can be read beside the work: the container and the head are all
    // there is to check.
    const bool read = editor == nullptr || ReadGarmentBeside(file, *editor, false, GetCurrentCamera(), refusal);
    // A folder of this check's own goes with it: nothing it read is kept.
    if (file.form == GarmentFileForm::Zip && !file.folder.isEmpty()) {
        file.DropStream();
        RemovePath(file.folder);
    }
    checkedGarmentFile = FileRecord();
    if (read)
        checkedGarmentFile.SetFile(path);
    return read;
}

QString SceneGraph::ReadBack(const QString& garmentPath)
{
    QString refusal;
    return CheckGarmentFile(garmentPath, refusal) ? QString() : refusal;
}

bool SceneGraph::LoadGarment(const QString& path, PatternEditor* patternEditor, bool merge,
                             std::vector<ClothFileInfo>* fileInfoOwner, QString& garmentId, bool fitToAvatar,
                             bool /*unusedFlag*/, bool projectMember, bool readOption,
                             const std::function<bool()>& makeWay)
{
    // The pin groups the work has used before the file's pins are read (the read beside the work
    // counts them too).
    const qint32 pinGroupsUsed = Pin::groupCounter;
    GarmentFileReading file;
    QString refusal;
    if (!file.Open(path, fileInfoOwner != nullptr, refusal)) {
        ShowMessage(refusal);
        return false;
    }
    IPatternEditorLink* editor = patternEditor != nullptr ? Services::Get<IPatternEditorLink>() : nullptr;
    if (editor == nullptr)
        return false;
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 1);

    // The whole file is read beside the work first: one that does not read is told and leaves the
    // work as it was, whatever block it fails in. A file the open checked just before, unchanged
    // since, is not read twice.
    ClothController* running = Library::GetClothController();
    const bool checked = !merge && checkedGarmentFile.path == path && checkedGarmentFile.IsSameFile(QFileInfo(path));
    checkedGarmentFile = FileRecord();
    if (!checked && (!ReadGarmentBeside(file, *editor, merge && running != nullptr, GetCurrentCamera(), refusal) ||
                     !file.Rewind())) {
        ShowMessage(refusal.isEmpty() ? Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")) : refusal);
        return false;
    }
    const auto finish = [&]() {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
            frame->RefreshFabricList();
            if (!projectMember) {
                frame->RefreshColorwayPreviews();
                frame->RefreshColorwayPanel();
            }
        }
        VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
        // The placement tabs were emptied with the work the garment replaced; the fabrics it brings
        // have tabs once it is read (an added garment keeps the tab chosen).
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->SetFabricPlacementTab(merge);
        return true;
    };
    // A damaged block is found by the read beside the work; one read into the work can fail only
    // where the work itself differs from what that read found.
    const auto fail = [&](const QString& message) {
        ShowMessage(message);
        return false;
    };

    // The file reads whole: the work it replaces makes way, unless the user keeps it.
    if (makeWay && !makeWay())
        return false;
    garmentId = file.garmentId;
    if (fileInfoOwner != nullptr)
        *fileInfoOwner = std::move(file.history);
    FILE* const stream = file.stream.get();
    const unsigned int v = file.head.version;
    if (v < 43)
        ShowMessage(Tr(QT_TRANSLATE_NOOP(
            "SceneGraph", "This file was created in very initial version. For safety drape again patterns using "
                          "\"Initilalize Pattern Arrangement\" function if they include inner shapes like pockets or "
                          "buttons.")));

    // What the editor held before the read, to tell what a merge adds; the bodies the cloth collides
    // with: the running cloth's, else the scene's.
    ClothItems before;
    editor->CollectClothItems(before);
    running = Library::GetClothController();
    std::vector<Mesh*> collisionMeshes;
    if (running != nullptr)
        collisionMeshes = running->GetCollisionBodies();
    else
        CollectCollisionMeshes(collisionMeshes);

    PatternImportOption option;
    option.addToScene = merge;
    option.sourceFormat = PatternImportOption::NativeGarment;
    option.sourcePath = file.SourcePath();
    // Stored style positions count from the styles this garment brings (files without a style
    // block from the start of the list).
    Library::GetState().topStitchStyleIndexBase = 0;
    TrimPatternItems* trims = TrimPatternItems::Current();
    if (trims != nullptr)
        trims->stylesGuessed = 0;
    const bool itemsRead = merge ? editor->MergeGarmentFile(stream, v, option, readOption)
                                 : editor->ImportPatternFile(stream, v, option, 0, readOption);
    if (!itemsRead)
        return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
    if (merge) {
        std::vector<Pattern*> added;
        for (Pattern* piece : editor->GetPatterns()) {
            if (std::find(before.patterns.begin(), before.patterns.end(), piece) == before.patterns.end())
                added.push_back(piece);
        }
        Pattern::RenumberPinGroupsAfter(added, pinGroupsUsed);
    }
    const int stylesGuessed = trims != nullptr ? std::exchange(trims->stylesGuessed, 0) : 0;
    if (!merge)
        editor->SetSaveMode(file.head.saveMode);
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 40);
    if (v <= 49) {
        int end = -1;
        if (std::fscanf(stream, "DeforTarvic\n%n", &end) < 0 || end < 0)
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
    }

    // The cloth of the garment: the read pieces join the running cloth when merging, else the
    // garment gets a cloth of its own, built from the stream's controller block (none without
    // pieces; then neither that block nor the sketches are read).
    garmentAvatarSizes.clear();
    if (merge && running != nullptr) {
        bool stored = false;
        if (v >= 200 && !ClothController::ReadAvatarSizeBlock(stream, v, garmentAvatarSizes, stored))
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
        // Older streams keep the sizes behind the solver's state; nothing after them is read.
        if (v < 200)
            ClothController::ReadOldAvatarSizes(stream, v, garmentAvatarSizes, stored);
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
            new ClothController(stream, v, items, collisionMeshes, Library::GetSimulationSettings().parameters,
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
        } else if (!Library::ReadSketches(stream, v, GetCurrentCamera(), merge)) {
            return fail(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.")));
        }
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Loading Cloth")), 90);
    // Files up to this version stored the seam vertices of internal shapes in an older form.
    if (v <= 83)
        editor->RebuildInternalSeamLineIndices();
    if (!merge)
        Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(projectMember ? QStringLiteral("NULL") : path);
    file.DropStream();
    if (ClothController* cloth = Library::GetClothController())
        cloth->ClearSimulationData();
    if (stylesGuessed > 0)
        ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Some buttons or buttonholes of this file named a style the "
                                                       "file does not hold: they have the default style.")));
    // The pose saved with the garment, on the avatar it names, when the garment is to fit its
    // avatar (asked how unless the garment is a project's member).
    if (fitToAvatar && !file.posePath.isEmpty())
        ApplyPoseFile(file.posePath, 0, !projectMember, false, false, true);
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
    // The cloth saved with the garment is the one the patterns make now. Only edits the cloth has
    // not taken yet are brought in: a full rebuild of a cloth in line with the patterns would lay
    // the seams' points out anew, so that a save (the autosave among them, at a moment nobody
    // chooses) changed the garment and what its undo gives back.
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->SynchronizePendingWith3D();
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
        // Read back by the garment reader before it takes the place of the file there.
        bool refused = false;
        const ReplacingFile::Check readBack = ReadBackCheck(path, [this, &refused](const QString& written) {
            QString why = ReadBack(written);
            refused = !why.isEmpty();
            return why;
        });
        saved = container.TakeContentFromFile(archivePath) && container.Write(readBack);
        if (!saved && refused)
            ShowMessage(Tr(QT_TRANSLATE_NOOP("SceneGraph", "Failed to save ZPAC file")) + QStringLiteral(" : ") + path +
                        QStringLiteral("\n") + container.writeError + QStringLiteral("\n") +
                        Tr(QT_TRANSLATE_NOOP("SceneGraph", "The file there is kept as it was.")));
        // What failed follows: a folder that cannot be written to, a full disk.
        else if (!saved)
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
