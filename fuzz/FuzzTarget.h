#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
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
// Everything a writer put into a scratch stream.
QByteArray StreamBytes(std::FILE* stream);
// A folder private to this process for readers that need files; emptied by each call.
QString FreshWorkFolder();
bool WriteBytes(const QString& path, const std::uint8_t* data, std::size_t size);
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

} // namespace VeliraFuzz
