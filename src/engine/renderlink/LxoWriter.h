#pragma once

#include "platform/ReplacingFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace Velira {

struct LxoMaterialInfo;

// The byte layer of an LXO file, the external renderer's scene format: an IFF-style container of
// tagged chunks with big-endian numbers. It creates the file, frames chunks (ID4, U4 size, body) and
// sub-chunks (ID4, U2 size, body) by writing their identifiers and patching their sizes afterwards,
// encodes the format's values, hands out item reference ids, keeps the channel-name table that
// channel sub-chunks refer to by index and the map from image path to image item, and finishes the
// file by sizing the enclosing FORM.
//
// One chunk and one sub-chunk are open at a time (each size position is one field); the FORM is the
// only enclosing chunk and Close sizes it. The file replaces what stood at its path only when Close
// finds every write gone through; a writer that gives up discards it. One export, one thread.
class LxoWriter
{
public:
    static constexpr std::uint32_t kOk = 0;
    static constexpr std::uint32_t kWriteFailed = 0x84000001u;
    static constexpr std::uint32_t kOutOfMemory = 0x80000002u;
    static constexpr std::uint32_t kBadArgument = 0x80000003u;
    // Indices from here on are written in four bytes.
    static constexpr std::uint32_t kShortIndexLimit = 0xFF00u;
    static constexpr std::uint32_t kIndexLimit = 0x1000000u;

    // Opens the file for writing bytes (a new file beside the path, which replaces it only when
    // Close finds it whole); without a file (the folder missing, say) the message "Error creating
    // LXO file <path>" goes to the standard error stream and HasFile is false. With together, the
    // file is one of that group's, which puts it in place with the files written beside it: Close
    // then only finishes it, and the group's Commit replaces the path.
    explicit LxoWriter(const QByteArray& outputPath, ReplacingFile::Group* together = nullptr);
    // Discards the file when Close was not called: whatever stood at the path stays.
    ~LxoWriter();
    LxoWriter(const LxoWriter&) = delete;
    LxoWriter& operator=(const LxoWriter&) = delete;

    bool HasFile() const { return file != nullptr; }

    std::uint32_t WriteBytes(const void* bytes, std::size_t count);
    std::uint32_t WriteU2(std::uint32_t value);
    std::uint32_t WriteU4(const std::uint32_t* words, std::size_t count);
    std::uint32_t WriteU4(std::uint32_t word) { return WriteU4(&word, 1); }
    // Writes the float by its 32-bit pattern.
    std::uint32_t WriteF4(float value);
    // A variable-length index (below kIndexLimit): two bytes below kShortIndexLimit, else four with
    // 0xFF in the first.
    std::uint32_t WriteVX(std::uint32_t index);
    // The bytes, a zero and, for an odd count, one more zero.
    std::uint32_t WriteS0(const QByteArray& text);
    // An ID4: four ASCII characters.
    std::uint32_t WriteID4(const char* id);

    std::uint32_t BeginChunk(const char* id);
    std::uint32_t EndChunk();
    std::uint32_t BeginSubChunk(const char* id);
    std::uint32_t EndSubChunk();

    // Type, name and reference id of an ITEM chunk; an id of 0 takes the next one of the item
    // counter (ids start at 1).
    std::uint32_t WriteItemHeader(const QByteArray& type, const QByteArray& name, std::uint32_t id);
    // The CHNM body: the count (names + 1), "unknown", then every name in index order.
    std::uint32_t WriteChannelNames();
    // The TAGS body: "default", then every tag name in key order.
    std::uint32_t WriteTags();
    // The index of a channel name, 0 when the table does not hold it.
    std::uint16_t FindChannelIndex(const QByteArray& name) const;

    // Sizes the FORM (file length - 8 at offset 4), puts the file in its place (leaves that to the
    // group of the file) and releases the maps; false when any write failed or the file could not
    // be put in place (Error says why).
    bool Close();
    // Drops what was written; whatever stood at the path stays.
    void Discard();
    // Why the file could not be made or written, in a sentence for the user; empty otherwise.
    QString Error() const { return error; }

    // Maps ordered byte-wise, as QByteArray compares.
    std::map<QByteArray, std::uint16_t> channelNames;
    std::map<QByteArray, std::uint32_t> clips;
    // The scene's materials by name, each a copy of the first mesh's record.
    std::map<QByteArray, std::unique_ptr<LxoMaterialInfo>> materials;
    std::map<QByteArray, std::uint32_t> tags;
    float overcastFraction = 0.f;
    float sunDiscSize = 0.f;
    std::uint32_t sunItemId = 0;
    std::uint32_t itemCounter = 0;
    std::uint32_t renderItemId = 0;
    std::uint32_t layerOrderCounter = 0;
    std::uint32_t envelopeCounter = 0;
    std::uint32_t lastResult = kOk;

private:
    std::uint32_t PatchSize(long sizePosition, std::uint32_t size, int bytes);

    std::unique_ptr<ReplacingFile> ownFile;
    // The file written: this writer's own, or one its group owns.
    ReplacingFile* output = nullptr;
    bool grouped = false;
    std::FILE* file = nullptr;
    QString error;
    long chunkSizePosition = 0;
    long subChunkSizePosition = 0;
};

} // namespace Velira
