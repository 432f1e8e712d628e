/*
 * Holds the list of targets and the helpers they share: streams over bytes in memory, record
 * inputs, work files and a message box service that aborts on a fatal box. OpenRecordInput takes
 * apart what RecordInput lays out, so the two have to change together. Broken promises end in
 * OracleFailed, which does not return, so its callers need no path for going on.
 */
#include "FuzzTarget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>
#include <cstring>

namespace VeliraFuzz {

// The list is built on the first call and lives until the program ends. It holds copies of the
// targets, and one that is declared in the header but missing here cannot be found by FindTarget.
const std::vector<Target>& AllTargets()
{
    static const std::vector<Target> targets = {kStringRecords,
                                                kTextReaders,
                                                kFileInfoHeader,
                                                kContentExtraction,
                                                kGzip,
                                                kZip,
                                                kLegacyMesh,
                                                kCollisionBlock,
                                                kMesh2D,
                                                kSpringRecords,
                                                kCameraFiles,
                                                kImageLoading,
                                                kArrangementRecords,
                                                kPatternPointRecords,
                                                kPatternLineRecords,
                                                kPatternBandRecords,
                                                kFabricRecords,
                                                kPlaceholderShapeRecords,
                                                kSubLayerRecords,
                                                kPatternRecords,
                                                kPatternShapeLists,
                                                kStitchRecords,
                                                kStitchPresets,
                                                kObjModel,
                                                kObjText,
                                                kMtlText,
                                                kStlText,
                                                kColladaDocument,
                                                kColladaSource,
                                                kSeamBlock,
                                                kSimulationSettings,
                                                kGraphicRecords,
                                                kBodyRecords,
                                                kMeasureRecords,
                                                kAvatarMotionFiles,
                                                kStyleFile,
                                                kGarmentHistory,
                                                kGarmentFabrics,
                                                kLibraryStyleBlocks,
                                                kAvatarMeta,
                                                kAccessoryMeta,
                                                kEnvironmentFile,
                                                kProjectManifest,
                                                kGarmentFile,
                                                kArrangementFiles,
                                                kPresetTexts,
                                                kSketchBlock,
                                                kFbxFile,
                                                kFbxRecords,
                                                kVertexCaches,
                                                kSwatchFiles,
                                                kAnimationRecords,
                                                kButtonPlacementRecords,
                                                kButtonPlacementBlock,
                                                kWebReplies,
                                                kHandedCommandLine,
                                                kCrashReports,
                                                kPacxFile,
                                                kAmxFile,
                                                kDxfFile,
                                                kDxfDrawing,
                                                kStyleSheetFile,
                                                kServiceAddressFile,
                                                kSettingsStores,
                                                kProjectFile,
                                                kPreviewFrames,
                                                kLxoFile,
                                                kXTexFile,
                                                kVertexCacheImport,
                                                kRemotePackets,
                                                kMotionFrames,
                                                kAvatarFile,
                                                kAccessoryFile,
                                                kButtonStyleFiles,
                                                kStlModel,
                                                kDxfImport,
                                                kPacxImport,
                                                kAmxImport,
                                                kMeshBody,
                                                kSceneProp,
                                                kMorphTarget,
                                                kFbxAvatar,
                                                kObjGarmentPiece,
                                                kGarmentOpen,
                                                kBackgroundImage,
                                                kPatternRefresh,
                                                kGerberZip};
    return targets;
}

// The match is exact, case included, and the first of two equal names would win. The pointer leads
// into AllTargets' static list, so LLVMFuzzerInitialize can keep it for the whole run.
const Target* FindTarget(const char* name)
{
    for (const Target& target : AllTargets()) {
        if (std::strcmp(target.name, name) == 0)
            return &target;
    }
    return nullptr;
}

// An abort, unlike an exception, cannot be caught by a reader on the way up, and no destructor
// runs after the message.
void OracleFailed(const char* target, const char* what)
{
    std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
    std::abort();
}

File StreamOver(const std::uint8_t* data, std::size_t size)
{
    // fmemopen refuses an empty buffer; an empty scratch file reads the same.
    if (size == 0)
        return File(std::tmpfile());
    // fmemopen wants a non-const pointer, yet in read mode nothing is written through it. The
    // stream works on the caller's buffer, not on a copy.
    return File(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
}

// A temporary array passed here would be gone at the end of the statement, so callers keep the
// bytes in a variable, as CheckWrittenReadsBack does.
File StreamOver(const QByteArray& bytes)
{
    return StreamOver(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

QByteArray ToByteArray(const std::vector<unsigned char>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A C stream opened for both needs a flush or a reposition between writing and reading, and the
// rewind makes the read start at the first byte. 10,000 bytes arrive in blocks of 4096, 4096 and
// 1808, and the next read of 0 ends the loop.
QByteArray StreamBytes(std::FILE* stream)
{
    QByteArray bytes;
    std::fflush(stream);
    std::rewind(stream);
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(count));
    return bytes;
}

// Version 300 (0x012c) is stored as 0x2c, 0x01 and read back as 44 + 256. Only the low 16 bits
// fit, so 70000 would come back as 4464. The explicit length keeps zero bytes in the header.
QByteArray RecordInput(unsigned reader, unsigned version, const QByteArray& record)
{
    const char header[3] = {static_cast<char>(reader), static_cast<char>(version & 0xff),
                            static_cast<char>((version >> 8) & 0xff)};
    return QByteArray(header, sizeof header) + record;
}

// The stream stays null for a refused input: fewer than three bytes, or no readers, where the
// modulo would divide by zero. Exactly three bytes give a stream at its end instead. With 3
// readers a first byte of 7 picks reader 1.
RecordReaderInput OpenRecordInput(const std::uint8_t* data, std::size_t size, unsigned readers)
{
    RecordReaderInput input;
    if (size < 3 || readers == 0)
        return input;
    input.reader = data[0] % readers;
    input.version = data[1] | (unsigned(data[2]) << 8);
    input.stream = StreamOver(data + 3, size - 3);
    return input;
}

// Keeps the service it displaces for the destructor to put back. Instances may nest, and then have
// to end in reverse order. The name is held as a pointer and has to outlive the object.
QuietMessages::QuietMessages(const char* target) : target(target)
{
    previous = Velira::InstallMessageBoxService(this);
}

QuietMessages::~QuietMessages()
{
    Velira::InstallMessageBoxService(previous);
}

int QuietMessages::Run(const Velira::MessageBoxRequest& request)
{
    // The fatal box itself, however it would be answered: no input may reach one.
    if (request.boxType == Velira::MessageBoxType::ReportAndQuit)
        OracleFailed(target, "the input reached a failed consistency check");
    ++told;
    return Velira::InitialMessageBoxResult(request.boxType);
}

// A request to end the program counts as the same failure, even when no fatal box went through Run
// first.
void QuietMessages::RequestProgramEnd()
{
    OracleFailed(target, "the input reached a failed consistency check");
}

// The path is the same on each call, so a new call takes away the files of the last one, and two
// users at once would share the folder. The trailing slash lets a file name be appended directly.
QString FreshWorkFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/velira-fuzz-work/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Truncating leaves no tail of a longer earlier file. A short write counts as a failure, while a
// size of 0 makes an empty file and returns true.
bool WriteBytes(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    return WriteBytes(path, reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

// An empty result stands for a file that cannot be opened as well as for an empty one.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace VeliraFuzz
