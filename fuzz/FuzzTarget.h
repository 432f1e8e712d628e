#pragma once

#include "engine/core/MessageBoxService.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

// Fuzz targets: every reader of outside input, driven with arbitrary bytes. The same functions run
// under libFuzzer (fuzz_<name>, built with -DVELIRA_FUZZ=ON) and in the normal suite, which feeds
// them the seeds and every input a fuzzer once found (tests/fixtures/fuzz/<name>/).
namespace VeliraFuzz {

struct Target
{
    const char* name;
    // Runs the reader over the bytes. True when the reader accepted them as a sound record; a
    // refusal is an ordinary result. Anything that must never happen aborts (a sanitizer report or
    // a failed oracle), so that the fuzzer keeps the input.
    bool (*run)(const std::uint8_t* data, std::size_t size);
    // Appends inputs made by the project's own writers (or, for formats nothing writes any more,
    // laid out by hand in the old layout).
    void (*writeSeeds)(std::vector<QByteArray>& seeds);
};

// Every target, in a fixed order.
const std::vector<Target>& AllTargets();
// The target called name, or nullptr.
const Target* FindTarget(const char* name);

// Reports a broken promise of a reader and aborts.
[[noreturn]] void OracleFailed(const char* target, const char* what);

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        if (file)
            std::fclose(file);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A read-only stream over the bytes (which must outlive it); a stream at its end for no bytes.
File StreamOver(const std::uint8_t* data, std::size_t size);
File StreamOver(const QByteArray& bytes);
// Everything a writer put into a scratch stream.
QByteArray StreamBytes(std::FILE* stream);
// Everything write(stream) puts into a scratch stream: the bytes a writer makes.
template <typename Write>
QByteArray Written(Write&& write)
{
    File stream(std::tmpfile());
    write(stream.get());
    return StreamBytes(stream.get());
}
// The bytes of record.Write(stream).
template <typename Record>
QByteArray WrittenRecord(const Record& record)
{
    return Written([&record](std::FILE* stream) { record.Write(stream); });
}
// What a reader accepted, written by its writer, reads back through read(again, stream) into a new
// record that writes the same bytes again: the writer keeps what the reader let in. write(record,
// stream) writes a record.
template <typename Record, typename Write, typename Read>
void CheckWrittenReadsBack(const char* target, const Record& record, Write&& write, Read&& read)
{
    const QByteArray written = Written([&](std::FILE* stream) { write(record, stream); });
    Record again;
    File stream = StreamOver(written);
    if (!read(again, stream.get()) || Written([&](std::FILE* s) { write(again, s); }) != written)
        OracleFailed(target, "what the writer made of an accepted record does not read back the same");
}
// The same with the record's Write.
template <typename Record, typename Read>
void CheckWrittenReadsBack(const char* target, const Record& record, Read&& read)
{
    CheckWrittenReadsBack(
        target, record, [](const Record& r, std::FILE* stream) { r.Write(stream); }, std::forward<Read>(read));
}
// Bytes laid out by hand (VeliraTest::RecordBytes) as the input bytes.
QByteArray ToByteArray(const std::vector<unsigned char>& bytes);
// A folder private to this process for readers that need files; emptied by each call.
QString FreshWorkFolder();
bool WriteBytes(const QString& path, const std::uint8_t* data, std::size_t size);
bool WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// The input layout of the old mesh-block targets: one byte of file version (text blocks below 50,
// raw values from 50), then the block. OldMeshBlockStream reads the block of such an input (nullptr
// for no bytes); the version is data[0].
QByteArray OldMeshBlockInput(int version, const QByteArray& block);
File OldMeshBlockStream(const std::uint8_t* data, std::size_t size);
// The old mesh blocks of a square of two triangles, text and raw, as old files hold them.
void WriteOldMeshBlocks(std::vector<QByteArray>& blocks);
// Saved-file containers of several kinds, written through both access kinds.
void WriteContainerSeeds(std::vector<QByteArray>& seeds);

// The input layout of the targets that drive several readers of one kind of record: one byte picks
// the reader (taken modulo their number), two bytes give the file version (little-endian), then the
// record. OpenRecordInput gives no stream for fewer than three bytes.
QByteArray RecordInput(unsigned reader, unsigned version, const QByteArray& record);
struct RecordReaderInput
{
    unsigned reader = 0;
    unsigned version = 0;
    File stream;
};
RecordReaderInput OpenRecordInput(const std::uint8_t* data, std::size_t size, unsigned readers);

// While it lives, the program's message boxes answer quietly with their initial result, and a failed
// consistency check (the fatal box, which ends the program) is a broken promise of the reader: no
// file may reach one.
class QuietMessages : public Velira::MessageBoxService
{
public:
    explicit QuietMessages(const char* target);
    ~QuietMessages() override;
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    int Run(const Velira::MessageBoxRequest& request) override;
    void RequestProgramEnd() override;
    // How many messages the program has shown since this began.
    int Told() const { return told; }

private:
    const char* target;
    int told = 0;
    Velira::MessageBoxService* previous = nullptr;
};

// The targets, one per reader.
extern const Target kStringRecords;
extern const Target kTextReaders;
extern const Target kFileInfoHeader;
extern const Target kContentExtraction;
extern const Target kGzip;
extern const Target kZip;
extern const Target kLegacyMesh;
extern const Target kCollisionBlock;
extern const Target kMesh2D;
extern const Target kSpringRecords;
extern const Target kCameraFiles;
extern const Target kImageLoading;
extern const Target kArrangementRecords;
extern const Target kPatternPointRecords;
extern const Target kPatternLineRecords;
extern const Target kPatternBandRecords;
extern const Target kFabricRecords;
extern const Target kPlaceholderShapeRecords;
extern const Target kSubLayerRecords;
extern const Target kPatternRecords;
extern const Target kPatternShapeLists;
extern const Target kStitchRecords;
extern const Target kStitchPresets;
extern const Target kObjModel;
extern const Target kObjText;
extern const Target kMtlText;
extern const Target kStlText;
extern const Target kColladaDocument;
extern const Target kColladaSource;
extern const Target kSeamBlock;
extern const Target kSimulationSettings;
extern const Target kGraphicRecords;
extern const Target kBodyRecords;
extern const Target kMeasureRecords;
extern const Target kAvatarMotionFiles;
extern const Target kStyleFile;
extern const Target kGarmentHistory;
extern const Target kGarmentFabrics;
extern const Target kLibraryStyleBlocks;
extern const Target kAvatarMeta;
extern const Target kAccessoryMeta;
extern const Target kEnvironmentFile;
extern const Target kXTexFile;
extern const Target kProjectManifest;
extern const Target kGarmentFile;
extern const Target kArrangementFiles;
extern const Target kPresetTexts;
extern const Target kSketchBlock;
extern const Target kFbxFile;
extern const Target kFbxRecords;
extern const Target kVertexCaches;
extern const Target kSwatchFiles;
extern const Target kAnimationRecords;
extern const Target kButtonPlacementRecords;
extern const Target kButtonPlacementBlock;
extern const Target kWebReplies;
extern const Target kHandedCommandLine;
extern const Target kCrashReports;
extern const Target kPacxFile;
extern const Target kAmxFile;
extern const Target kDxfFile;
extern const Target kDxfDrawing;
extern const Target kStyleSheetFile;
extern const Target kServiceAddressFile;
extern const Target kSettingsStores;
extern const Target kProjectFile;
extern const Target kPreviewFrames;
extern const Target kLxoFile;
extern const Target kVertexCacheImport;
extern const Target kRemotePackets;
extern const Target kMotionFrames;
extern const Target kAvatarFile;
extern const Target kAccessoryFile;
extern const Target kButtonStyleFiles;
extern const Target kStlModel;
extern const Target kDxfImport;
extern const Target kPacxImport;
extern const Target kAmxImport;
extern const Target kMeshBody;
extern const Target kSceneProp;
extern const Target kMorphTarget;
extern const Target kFbxAvatar;
extern const Target kObjGarmentPiece;
extern const Target kGarmentOpen;
extern const Target kBackgroundImage;
extern const Target kPatternRefresh;
extern const Target kGerberZip;

} // namespace VeliraFuzz
