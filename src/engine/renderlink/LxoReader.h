#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdio>

namespace Velira {

// A decoded channel value: an integer, a float or a text, by its value type.
struct LxoValue
{
    std::uint32_t integer = 0;
    float real = 0.f;
    QByteArray text;
};

// Reads an LXO file as a stream of events. It walks the top-level chunks (the FORM's form type is
// passed over and the chunks inside it are read as top-level ones), asks ChunkFilter what to do with
// each and hands the answer to DispatchChunk: 0 decodes "VRSN", "ITEM" and "ENVL" chunks element by
// element, calling one callback per element; other answers and other chunk kinds are passed over by
// their size. Sub-chunks of items go through SubChunkFilter and DispatchSubChunk the same way. Every
// callback of the reader itself answers 0 (go on); a subclass gives the reading its purpose, and a
// non-zero answer of any callback stops the reading and becomes the result of ReadFile.
//
// The file comes from outside: every read is bounded by the bytes its chunk has left, raw byte runs
// also by the bytes the file has left before anything is allocated for them, and a sub-chunk's
// accounting never runs past its own chunk. One reader, one thread, one ReadFile.
class LxoReader
{
public:
    static constexpr std::uint32_t kOk = 0;
    // The end of the file where a chunk or sub-chunk header would begin: the normal end.
    static constexpr std::uint32_t kEnd = 2;
    static constexpr std::uint32_t kBadType = 0x80000003u;
    static constexpr std::uint32_t kNoFile = 0x80000009u;
    static constexpr std::uint32_t kReadFailed = 0x80000015u;
    // Capacity of item type names and of every other text (the kept bytes are one fewer).
    static constexpr int kTypeCapacity = 512;
    static constexpr int kTextCapacity = 1024;

    // Opens the file; without it the message "Error reading LXO file <path>" goes to the standard
    // output stream.
    explicit LxoReader(const QByteArray& path);
    virtual ~LxoReader();
    LxoReader(const LxoReader&) = delete;
    LxoReader& operator=(const LxoReader&) = delete;

    bool HasFile() const { return file != nullptr; }
    // 0 at the normal end, else the first failure or non-zero callback answer.
    std::uint32_t ReadFile();

    std::uint32_t FileVersion() const { return fileVersion; }

protected:
    // Read primitives: each consumes from the current chunk's bytes left.
    std::uint32_t ReadU2(std::uint32_t& value);
    std::uint32_t ReadU4(std::uint32_t* values, std::size_t count);
    std::uint32_t ReadU4(std::uint32_t& value) { return ReadU4(&value, 1); }
    std::uint32_t ReadF4(float& value);
    std::uint32_t ReadVX(std::uint32_t& index);
    // Up to and including the zero byte and its filler; keeps at most capacity - 1 bytes.
    std::uint32_t ReadS0(QByteArray& text, int capacity = kTextCapacity);
    // A value of the type (bit 0x20 ignored): integer for 1 and 0x11, float for 2, 0x12 and 0x4E56,
    // text for 3 and 0x13; any other type reads nothing and fails with kBadType.
    std::uint32_t ReadValue(std::uint32_t type, LxoValue& value);
    std::uint32_t ReadBytes(std::uint32_t count, QByteArray& bytes);
    // Passes over what the current sub-chunk has left.
    std::uint32_t SkipSubChunkRest();
    // Bytes of the current sub-chunk not yet consumed while it is decoded.
    std::uint32_t SubChunkBytesRemaining() const;

    virtual std::uint32_t DispatchChunk(std::uint32_t answer);
    virtual std::uint32_t DispatchSubChunk(std::uint32_t answer);
    virtual std::uint32_t ChunkFilter() { return 0; }
    virtual std::uint32_t SubChunkFilter() { return 0; }
    virtual std::uint32_t OnChunkHeader() { return 0; }
    virtual std::uint32_t OnVersion(std::uint32_t, std::uint32_t, const QByteArray&) { return 0; }
    virtual std::uint32_t OnItemBegin(const QByteArray&, const QByteArray&, std::uint32_t) { return 0; }
    virtual std::uint32_t OnItemEnd() { return 0; }
    virtual std::uint32_t OnItemSubChunk() { return 0; }
    virtual std::uint32_t OnBBOX(const float*, const float*) { return 0; }
    // Index, type, envelope index (0 without one) and the value.
    virtual std::uint32_t OnCHAN(std::uint32_t, std::uint32_t, std::uint32_t, const LxoValue&) { return 0; }
    virtual std::uint32_t OnCHNC(const QByteArray&, const QByteArray&, const QByteArray&) { return 0; }
    // Name, type, value, and the raw bytes of type 4.
    virtual std::uint32_t OnCHNL(const QByteArray&, std::uint32_t, const LxoValue&, const QByteArray&) { return 0; }
    virtual std::uint32_t OnCHNS(const QByteArray&, const QByteArray&) { return 0; }
    virtual std::uint32_t OnCHNVBegin(const QByteArray&, std::uint32_t, std::uint32_t) { return 0; }
    virtual std::uint32_t OnCHNVValue(const QByteArray&, std::uint32_t, const LxoValue&) { return 0; }
    virtual std::uint32_t OnCLNK(const QByteArray&, const QByteArray&, std::uint32_t, const QByteArray&, std::uint32_t,
                                 std::uint32_t)
    {
        return 0;
    }
    // Name, envelope index, value (0 when absent), and the texts with whether each was present.
    virtual std::uint32_t OnGRAD(const QByteArray&, std::uint32_t, std::uint32_t, const QByteArray*, const QByteArray*)
    {
        return 0;
    }
    virtual std::uint32_t OnITAG(std::uint32_t, const QByteArray&) { return 0; }
    virtual std::uint32_t OnLAYR(std::uint32_t, std::uint32_t, std::uint32_t) { return 0; }
    virtual std::uint32_t OnLINK(const QByteArray&, std::uint32_t, std::uint32_t) { return 0; }
    virtual std::uint32_t OnPAKG(const QByteArray&, const QByteArray&) { return 0; }
    virtual std::uint32_t OnPRVW(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, const QByteArray&)
    {
        return 0;
    }
    virtual std::uint32_t OnUCHN(const QByteArray&, const QByteArray&) { return 0; }
    virtual std::uint32_t OnUIDX(std::uint32_t) { return 0; }
    virtual std::uint32_t OnUNIQ(const QByteArray&) { return 0; }
    virtual std::uint32_t OnVNAM(const QByteArray&) { return 0; }
    virtual std::uint32_t OnXREF(std::uint32_t, const QByteArray&, const QByteArray&) { return 0; }
    virtual std::uint32_t OnEnvelopeBegin(std::uint32_t, std::uint32_t) { return 0; }
    virtual std::uint32_t OnEnvelopeSubChunk() { return 0; }
    virtual std::uint32_t OnFLAG(std::uint32_t) { return 0; }
    virtual std::uint32_t OnKEY(float, float) { return 0; }
    virtual std::uint32_t OnIKEY(float, std::uint32_t) { return 0; }
    // "PRE " and "POST": the sub-chunk id tells them apart.
    virtual std::uint32_t OnPrePost(std::uint32_t) { return 0; }
    virtual std::uint32_t OnTANI(std::uint32_t, std::uint32_t, float, std::uint32_t, std::uint32_t) { return 0; }
    virtual std::uint32_t OnTANO(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                 std::uint32_t)
    {
        return 0;
    }
    virtual std::uint32_t OnEnvelopeEnd() { return 0; }

    // The element being decoded.
    QByteArray chunkId;
    std::uint32_t chunkSize = 0;
    std::uint32_t chunkBytesLeft = 0;
    QByteArray subChunkId;
    std::uint32_t subChunkSize = 0;
    std::uint32_t subChunkBytesLeft = 0;

private:
    std::uint32_t Need(std::uint32_t bytes) const;
    std::uint32_t ReadRaw(void* bytes, std::size_t count);
    // ID4 and size of a chunk (4-byte size) or sub-chunk (2-byte size).
    std::uint32_t ReadHeader(QByteArray& id, std::uint32_t& size, int sizeBytes);
    std::uint32_t Skip(std::uint32_t bytes);
    // The sub-chunks up to the chunk's end, each decoded by decodeOne; what the sub-chunk's decoder
    // leaves unread is passed over. The first answer other than kOk ends the chunk with it.
    template <typename DecodeOne>
    std::uint32_t DecodeSubChunks(DecodeOne decodeOne);
    std::uint32_t DecodeVersion();
    std::uint32_t DecodeItem();
    std::uint32_t DecodeItemSubChunk();
    std::uint32_t DecodeEnvelope();
    std::uint32_t DecodeEnvelopeSubChunk();
    std::int64_t FileBytesLeft() const;

    std::FILE* file = nullptr;
    std::int64_t fileSize = 0;
    std::uint32_t fileVersion = 0;
    // The chunk bytes left when the current sub-chunk's body began.
    std::uint32_t subChunkStart = 0;
};

} // namespace Velira
