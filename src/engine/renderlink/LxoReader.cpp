/*
 * Walks a chunked scene file with big-endian numbers and passes what it decodes to the On...
 * handlers. ReadFile goes through the top-level chunks, and DecodeItem and DecodeEnvelope go
 * through the sub-chunks inside theirs. The read functions lower chunkBytesLeft by what they
 * consume, and whatever a decoder leaves is skipped, so the next header is found even after
 * unknown data. A result other than kOk, from a read or from a handler, travels back up to
 * ReadFile and ends the whole read.
 */
#include "engine/renderlink/LxoReader.h"

#include <cstring>

namespace Velira {

// A constructor has no result to return, so a file that can't be opened leaves the pointer null,
// and ReadFile then answers kNoFile.
LxoReader::LxoReader(const QByteArray& path)
{
    file = std::fopen(path.constData(), "rb");
    if (file == nullptr) {
        std::fprintf(stdout, "Error reading LXO file <%s>\n", path.constData());
        return;
    }
    // The size is measured by seeking to the end, after which the position must go back to the
    // start for the first header. ReadBytes later uses the size to refuse lengths that the file
    // can't hold.
    if (std::fseek(file, 0, SEEK_END) == 0)
        fileSize = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
}

LxoReader::~LxoReader()
{
    if (file != nullptr)
        std::fclose(file);
}

// Answers 0 when the position can't be told, which makes ReadBytes refuse any count above 0.
std::int64_t LxoReader::FileBytesLeft() const
{
    const long at = std::ftell(file);
    return at < 0 ? 0 : fileSize - at;
}

// Checks against the current chunk only, not against the sub-chunk, and reads nothing. It also
// covers the null file, so the reads that call it first need no test of their own.
std::uint32_t LxoReader::Need(std::uint32_t bytes) const
{
    return file != nullptr && chunkBytesLeft >= bytes ? kOk : kReadFailed;
}

// The caller must have checked the count with Need, because the subtraction below would wrap
// around if more were read than the chunk has left. After a short read the counter no longer
// matches the file position, so a failure has to end the read.
std::uint32_t LxoReader::ReadRaw(void* bytes, std::size_t count)
{
    if (std::fread(bytes, 1, count, file) != count)
        return kReadFailed;
    chunkBytesLeft -= std::uint32_t(count);
    return kOk;
}

// Puts the high byte first: bytes 01 2C give 300. The value is left as it was on failure.
std::uint32_t LxoReader::ReadU2(std::uint32_t& value)
{
    unsigned char bytes[2];
    if (Need(2) != kOk || ReadRaw(bytes, 2) != kOk)
        return kReadFailed;
    value = std::uint32_t(bytes[0]) << 8 | bytes[1];
    return kOk;
}

// Checks and reads one number at a time, so a failure in the middle leaves the earlier values
// filled in.
std::uint32_t LxoReader::ReadU4(std::uint32_t* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char bytes[4];
        if (Need(4) != kOk || ReadRaw(bytes, 4) != kOk)
            return kReadFailed;
        values[i] =
            std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
    }
    return kOk;
}

// The number is put together as an integer first, which settles the byte order, and its bits are
// then copied into the float: 3F 80 00 00 gives 1.0.
std::uint32_t LxoReader::ReadF4(float& value)
{
    std::uint32_t word = 0;
    if (ReadU4(word) != kOk)
        return kReadFailed;
    std::memcpy(&value, &word, 4);
    return kOk;
}

// Reads an index of 2 or 4 bytes. The first byte tells which: 00 05 is the short form of 5, while
// FF 01 00 00 is the long form of 65536.
std::uint32_t LxoReader::ReadVX(std::uint32_t& index)
{
    unsigned char bytes[4];
    if (Need(2) != kOk || ReadRaw(bytes, 2) != kOk)
        return kReadFailed;
    if (bytes[0] != 0xFF) {
        index = std::uint32_t(bytes[0]) << 8 | bytes[1];
        return kOk;
    }
    if (Need(2) != kOk || ReadRaw(bytes + 2, 2) != kOk)
        return kReadFailed;
    // The leading FF only marks the long form and is not part of the number, so 24 bits remain.
    index = std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
    return kOk;
}

// Reads a zero-terminated string that is padded to an even length. At most capacity - 1 characters
// are kept, and longer text is cut without an error.
std::uint32_t LxoReader::ReadS0(QByteArray& text, int capacity)
{
    text.clear();
    if (file == nullptr)
        return kReadFailed;
    // The string is consumed whole, even past the kept bytes, but never past its chunk.
    std::uint32_t count = 0;
    for (;;) {
        // Tested before each byte, so a string without a terminator fails at the chunk's end and
        // doesn't run into the next chunk. With 4 bytes left, "abc" and its zero fit, but four
        // letters fail at the fifth step.
        if (count >= chunkBytesLeft)
            return kReadFailed;
        const int byte = std::fgetc(file);
        if (byte == EOF)
            return kReadFailed;
        ++count;
        if (byte == 0)
            break;
        if (text.size() < capacity - 1)
            text.append(char(byte));
    }
    // The count includes the terminator: "ab" takes 3 bytes and is followed by one pad byte, "abc"
    // takes 4 and has none. Without this step every later field would be read one byte off.
    if (count % 2 != 0) {
        if (count >= chunkBytesLeft || std::fgetc(file) == EOF)
            return kReadFailed;
        ++count;
    }
    chunkBytesLeft -= count;
    return kOk;
}

// Fills only the member of value that fits the type: integer, real or text. An unknown type has an
// unknown length, so it is an error and not something to pass over.
std::uint32_t LxoReader::ReadValue(std::uint32_t type, LxoValue& value)
{
    // Bit 0x20 makes no difference to how a value is stored, so 0x21 is read like 1 and 0x32 like
    // 0x12.
    switch (type & ~0x20u) {
    case 1:
    case 0x11:
        return ReadU4(value.integer);
    case 2:
    case 0x12:
    case 0x4E56:
        return ReadF4(value.real);
    case 3:
    case 0x13:
        return ReadS0(value.text, kTextCapacity);
    default:
        return kBadType;
    }
}

// Leaves the array empty when the count is refused. A count of 0 succeeds with an empty array.
std::uint32_t LxoReader::ReadBytes(std::uint32_t count, QByteArray& bytes)
{
    bytes.clear();
    // A count from the file is checked against what the file holds before anything is allocated.
    if (Need(count) != kOk || std::int64_t(count) > FileBytesLeft())
        return kReadFailed;
    bytes.resize(qsizetype(count));
    return ReadRaw(bytes.data(), count);
}

// Moves the file position only. The callers lower chunkBytesLeft themselves, and they must have a
// file open.
std::uint32_t LxoReader::Skip(std::uint32_t bytes)
{
    if (std::fseek(file, long(bytes), SEEK_CUR) != 0)
        return kReadFailed;
    return kOk;
}

// Works out the rest from what was consumed since the sub-chunk began: with a start of 100, 88
// left now and a size of 20, 12 are used and 8 remain. It gives 0 when a decoder read past the
// size. It holds only while subChunkBytesLeft still has the full size, so it must not be called
// again after the decoder has stored its result there.
std::uint32_t LxoReader::SubChunkBytesRemaining() const
{
    const std::uint32_t consumed = subChunkStart - chunkBytesLeft;
    return consumed < subChunkBytesLeft ? subChunkBytesLeft - consumed : 0;
}

std::uint32_t LxoReader::SkipSubChunkRest()
{
    // A sub-chunk that claims more than its chunk holds is passed over only to the chunk's end.
    const std::uint32_t rest = std::min(subChunkBytesLeft, chunkBytesLeft);
    if (rest != 0 && Skip(rest) != kOk)
        return kReadFailed;
    chunkBytesLeft -= rest;
    subChunkBytesLeft = 0;
    return kOk;
}

// Reads a 4-byte id and a size of sizeBytes bytes, 4 for chunks and 2 for sub-chunks. It doesn't
// touch chunkBytesLeft; inside a chunk the caller has to count the header itself.
std::uint32_t LxoReader::ReadHeader(QByteArray& id, std::uint32_t& size, int sizeBytes)
{
    char name[4];
    // Too few bytes for an id mean the end of the data, while an id without its size is a failed
    // read.
    if (std::fread(name, 1, 4, file) != 4)
        return kEnd;
    id = QByteArray(name, 4);
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (std::fread(bytes, 1, std::size_t(sizeBytes), file) != std::size_t(sizeBytes))
        return kReadFailed;
    size = sizeBytes == 4
               ? std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3]
               : std::uint32_t(bytes[0]) << 8 | bytes[1];
    return kOk;
}

// Each round reads one header, offers the chunk to the handlers and then moves to the chunk's end,
// however much of it was decoded.
std::uint32_t LxoReader::ReadFile()
{
    if (file == nullptr)
        return kNoFile;
    std::uint32_t result = kOk;
    for (;;) {
        result = ReadHeader(chunkId, chunkSize, 4);
        if (result != kOk)
            break;
        chunkBytesLeft = chunkSize;
        // Called for each chunk, FORM included, before the filter is asked. The counter is already
        // set, so it describes the whole body at this point.
        if ((result = OnChunkHeader()) != kOk)
            break;
        if (chunkId == "FORM") {
            // The form type, whatever it is; the chunks inside are read as top-level ones.
            chunkBytesLeft = 4;
        } else if ((result = DispatchChunk(ChunkFilter())) != kOk) {
            break;
        }
        // Covers the form type, chunks that were filtered out or are of no known kind, and the
        // tail of decoded ones.
        if (chunkBytesLeft != 0) {
            if (Skip(chunkBytesLeft) != kOk) {
                result = kReadFailed;
                break;
            }
            chunkBytesLeft = 0;
        }
    }
    // Running out of headers is the normal way to finish. A handler that returns kEnd also stops
    // the read early and has it count as a success.
    return result == kEnd ? kOk : result;
}

// An answer other than 0 from the filter means the chunk is not wanted. It returns kOk with
// nothing consumed, and ReadFile then skips the body.
std::uint32_t LxoReader::DispatchChunk(std::uint32_t answer)
{
    if (answer != 0)
        return kOk;
    if (chunkId == "VRSN")
        return DecodeVersion();
    if (chunkId == "ITEM")
        return DecodeItem();
    if (chunkId == "ENVL")
        return DecodeEnvelope();
    return kOk;
}

// The same rule as for chunks: a sub-chunk that is refused stays unread, and DecodeSubChunks
// passes over all of it.
std::uint32_t LxoReader::DispatchSubChunk(std::uint32_t answer)
{
    return answer == 0 ? DecodeItemSubChunk() : kOk;
}

std::uint32_t LxoReader::DecodeVersion()
{
    std::uint32_t values[2] = {0, 0};
    QByteArray text;
    if (ReadU4(values[0]) != kOk)
        return kReadFailed;
    // Stored before the remaining fields are read, because DecodeEnvelope depends on it. The
    // version chunk therefore has to come before the envelopes in the file.
    fileVersion = values[0];
    if (ReadU4(values[1]) != kOk || ReadS0(text) != kOk)
        return kReadFailed;
    return OnVersion(values[0], values[1], text);
}

// Runs decodeOne for each sub-chunk until the chunk is used up. The decoder reports through
// subChunkBytesLeft how much it left over, and that rest is skipped here.
template <typename DecodeOne>
std::uint32_t LxoReader::DecodeSubChunks(DecodeOne decodeOne)
{
    while (chunkBytesLeft != 0) {
        const std::uint32_t header = ReadHeader(subChunkId, subChunkSize, 2);
        if (header != kOk)
            return header;
        // The 6 bytes are the id and the 2-byte size. Checking them first keeps the unsigned
        // subtraction from wrapping.
        if (chunkBytesLeft < 6)
            return kReadFailed;
        chunkBytesLeft -= 6;
        subChunkBytesLeft = subChunkSize;
        // Taken after the header was counted, so SubChunkBytesRemaining measures the body alone.
        // With 50 bytes left before the header the start is 44.
        subChunkStart = chunkBytesLeft;
        if (const std::uint32_t result = decodeOne(); result != kOk)
            return result;
        if (subChunkBytesLeft != 0 && SkipSubChunkRest() != kOk)
            return kReadFailed;
    }
    return kOk;
}

// The type, name and id come before the sub-chunks, so OnItemBegin runs before the handlers of the
// item's contents, and OnItemEnd runs only when all of them succeeded.
std::uint32_t LxoReader::DecodeItem()
{
    QByteArray type;
    QByteArray name;
    std::uint32_t id = 0;
    if (ReadS0(type, kTypeCapacity) != kOk || ReadS0(name) != kOk || ReadU4(id) != kOk)
        return kReadFailed;
    // An answer other than kOk ends the whole read, not only this item. To pass over an item's
    // contents, SubChunkFilter is the place.
    if (const std::uint32_t answer = OnItemBegin(type, name, id); answer != kOk)
        return answer;
    if (const std::uint32_t result = DecodeSubChunks([this] { return DispatchSubChunk(SubChunkFilter()); });
        result != kOk)
        return result;
    return OnItemEnd();
}

// Picks the layout by the sub-chunk's id, reads all its fields and then calls the handler once,
// except for CHNV, which calls one per component. Failed reads return at once, since the position
// is of no use after them.
std::uint32_t LxoReader::DecodeItemSubChunk()
{
    const QByteArray& id = subChunkId;
    std::uint32_t result = kOk;
    if (id == "BBOX") {
        float box[6] = {};
        for (float& value : box)
            if (ReadF4(value) != kOk)
                return kReadFailed;
        result = OnBBOX(box, box + 3);
    } else if (id == "CHAN") {
        std::uint32_t index = 0;
        std::uint32_t type = 0;
        std::uint32_t envelope = 0;
        LxoValue value;
        // The envelope index is present only when bit 0x10 of the type is set, as in 0x11 or 0x12.
        // Otherwise it stays 0 and the value follows directly.
        if (ReadVX(index) != kOk || ReadU2(type) != kOk || ((type & 0x10u) != 0 && ReadVX(envelope) != kOk))
            return kReadFailed;
        if ((result = ReadValue(type, value)) != kOk)
            return result;
        result = OnCHAN(index, type, envelope, value);
    } else if (id == "CHNC") {
        QByteArray name;
        QByteArray text;
        QByteArray bytes;
        if (ReadS0(name) != kOk || ReadS0(text) != kOk)
            return kReadFailed;
        // The data has no length of its own: it is whatever the two strings leave of the
        // sub-chunk. If nothing is left, the handler isn't called.
        const std::uint32_t rest = SubChunkBytesRemaining();
        if (rest != 0) {
            // An odd length is followed by a pad byte, which is read along and then cut off: 5
            // bytes are read as 6 and passed on as 5.
            if (ReadBytes(rest + rest % 2, bytes) != kOk)
                return kReadFailed;
            bytes.truncate(qsizetype(rest));
            result = OnCHNC(name, text, bytes);
        }
    } else if (id == "CHNL") {
        QByteArray name;
        std::uint32_t type = 0;
        LxoValue value;
        QByteArray bytes;
        if (ReadS0(name) != kOk || ReadU2(type) != kOk)
            return kReadFailed;
        // Type 4 is raw data with its own 2-byte length and goes to bytes; for the other types
        // bytes stays empty and value is filled.
        if (type == 4) {
            std::uint32_t length = 0;
            if (ReadU2(length) != kOk || ReadBytes(length, bytes) != kOk)
                return kReadFailed;
        } else if ((result = ReadValue(type, value)) != kOk) {
            return result;
        }
        result = OnCHNL(name, type, value, bytes);
    } else if (id == "CHNS") {
        QByteArray name;
        QByteArray value;
        if (ReadS0(name) != kOk || ReadS0(value) != kOk)
            return kReadFailed;
        result = OnCHNS(name, value);
    } else if (id == "CHNV") {
        QByteArray name;
        std::uint32_t type = 0;
        std::uint32_t count = 0;
        if (ReadS0(name) != kOk || ReadU2(type) != kOk || ReadU2(count) != kOk)
            return kReadFailed;
        // The handler learns the count before any component is read and can still stop here. All
        // components share the one type, and each brings its own name.
        if ((result = OnCHNVBegin(name, type, count)) != kOk)
            return result;
        for (std::uint32_t i = 0; i < count; ++i) {
            QByteArray component;
            LxoValue value;
            if (ReadS0(component) != kOk)
                return kReadFailed;
            if ((result = ReadValue(type, value)) != kOk)
                return result;
            if ((result = OnCHNVValue(component, type, value)) != kOk)
                return result;
        }
    } else if (id == "CLNK") {
        QByteArray first;
        QByteArray second;
        QByteArray third;
        std::uint32_t a = 0;
        std::uint32_t b[2] = {0, 0};
        if (ReadS0(first) != kOk || ReadS0(second) != kOk || ReadU4(a) != kOk || ReadS0(third) != kOk ||
            ReadU4(b, 2) != kOk)
            return kReadFailed;
        result = OnCLNK(first, second, a, third, b[0], b[1]);
    } else if (id == "GRAD") {
        QByteArray name;
        std::uint32_t envelope = 0;
        std::uint32_t value = 0;
        QByteArray first;
        QByteArray second;
        bool hasFirst = false;
        bool hasSecond = false;
        if (ReadS0(name) != kOk || ReadVX(envelope) != kOk)
            return kReadFailed;
        // From here on the fields are optional and are read only while the sub-chunk has bytes
        // left. A missing number stays 0.
        if (SubChunkBytesRemaining() != 0 && ReadU4(value) != kOk)
            return kReadFailed;
        if (SubChunkBytesRemaining() != 0) {
            if (ReadS0(first) != kOk)
                return kReadFailed;
            hasFirst = true;
        }
        if (SubChunkBytesRemaining() != 0) {
            if (ReadS0(second) != kOk)
                return kReadFailed;
            hasSecond = true;
        }
        // A null pointer tells the handler that the string was absent, which an empty string could
        // not.
        result = OnGRAD(name, envelope, value, hasFirst ? &first : nullptr, hasSecond ? &second : nullptr);
    } else if (id == "ITAG") {
        std::uint32_t value = 0;
        QByteArray text;
        if (ReadU4(value) != kOk || ReadS0(text) != kOk)
            return kReadFailed;
        result = OnITAG(value, text);
    } else if (id == "LAYR") {
        std::uint32_t values[3] = {0, 0, 0};
        if (ReadU4(values, 3) != kOk)
            return kReadFailed;
        result = OnLAYR(values[0], values[1], values[2]);
    } else if (id == "LINK") {
        QByteArray graph;
        std::uint32_t values[2] = {0, 0};
        if (ReadS0(graph) != kOk || ReadU4(values, 2) != kOk)
            return kReadFailed;
        result = OnLINK(graph, values[0], values[1]);
    } else if (id == "PAKG") {
        QByteArray name;
        std::uint32_t length = 0;
        QByteArray bytes;
        if (ReadS0(name) != kOk || ReadU4(length) != kOk || ReadBytes(length, bytes) != kOk)
            return kReadFailed;
        result = OnPAKG(name, bytes);
    } else if (id == "PRVW") {
        std::uint32_t small[2] = {0, 0};
        std::uint32_t large[2] = {0, 0};
        QByteArray bytes;
        if (ReadU2(small[0]) != kOk || ReadU2(small[1]) != kOk || ReadU4(large, 2) != kOk)
            return kReadFailed;
        // The bytes run to the end of the chunk and not of the sub-chunk, whose 2-byte size can
        // state at most 65535. Nothing of the item is left after this, so the sub-chunk loop ends.
        if (chunkBytesLeft != 0) {
            if (ReadBytes(chunkBytesLeft, bytes) != kOk)
                return kReadFailed;
            result = OnPRVW(small[0], small[1], large[0], large[1], bytes);
        }
    } else if (id == "UCHN") {
        QByteArray first;
        QByteArray second;
        if (ReadS0(first) != kOk || ReadS0(second) != kOk)
            return kReadFailed;
        result = OnUCHN(first, second);
    } else if (id == "UIDX") {
        std::uint32_t value = 0;
        if (ReadU4(value) != kOk)
            return kReadFailed;
        result = OnUIDX(value);
    } else if (id == "UNIQ" || id == "VNAM") {
        // Both ids have the same layout, a single string, and differ only in the handler that gets
        // it.
        QByteArray text;
        if (ReadS0(text) != kOk)
            return kReadFailed;
        result = id == "UNIQ" ? OnUNIQ(text) : OnVNAM(text);
    } else if (id == "XREF") {
        std::uint32_t value = 0;
        QByteArray first;
        QByteArray second;
        if (ReadU4(value) != kOk || ReadS0(first) != kOk || ReadS0(second) != kOk)
            return kReadFailed;
        result = OnXREF(value, first, second);
    } else {
        // Returns without setting subChunkBytesLeft, which still has the full size, so an unknown
        // sub-chunk that the handler leaves alone is skipped whole.
        return OnItemSubChunk();
    }
    // What the decoder consumed is the sub-chunk's; a decoder that ran past the sub-chunk's size
    // leaves nothing of it to pass over.
    subChunkBytesLeft = SubChunkBytesRemaining();
    return result;
}

// Works like DecodeItem, with a begin handler, the sub-chunks and an end handler, but without
// asking a filter for the sub-chunks.
std::uint32_t LxoReader::DecodeEnvelope()
{
    std::uint32_t index = 0;
    std::uint32_t type = 0;
    // The type field exists only in files of a version above 1. In older ones it stays 0 and the
    // sub-chunks start right after the index.
    if (ReadVX(index) != kOk || (fileVersion > 1 && ReadU4(type) != kOk))
        return kReadFailed;
    if (const std::uint32_t answer = OnEnvelopeBegin(index, type); answer != kOk)
        return answer;
    if (const std::uint32_t result = DecodeSubChunks([this] { return DecodeEnvelopeSubChunk(); }); result != kOk)
        return result;
    return OnEnvelopeEnd();
}

// The envelope's counterpart of DecodeItemSubChunk, with the same duty to leave the unread rest in
// subChunkBytesLeft.
std::uint32_t LxoReader::DecodeEnvelopeSubChunk()
{
    const QByteArray& id = subChunkId;
    std::uint32_t result = kOk;
    if (id == "FLAG") {
        std::uint32_t value = 0;
        if (ReadU4(value) != kOk)
            return kReadFailed;
        result = OnFLAG(value);
    } else if (id == "KEY ") {
        float values[2] = {0.f, 0.f};
        if (ReadF4(values[0]) != kOk || ReadF4(values[1]) != kOk)
            return kReadFailed;
        result = OnKEY(values[0], values[1]);
    } else if (id == "IKEY") {
        float time = 0.f;
        std::uint32_t value = 0;
        if (ReadF4(time) != kOk || ReadU4(value) != kOk)
            return kReadFailed;
        result = OnIKEY(time, value);
    } else if (id == "PRE " || id == "POST") {
        // Both ids share one handler, which is given only the value; subChunkId still tells which
        // of the two it was.
        std::uint32_t value = 0;
        if (ReadU2(value) != kOk)
            return kReadFailed;
        result = OnPrePost(value);
    } else if (id == "TANI") {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        float c = 0.f;
        std::uint32_t rest[2] = {0, 0};
        if (ReadU2(a) != kOk || ReadU2(b) != kOk || ReadF4(c) != kOk || ReadU4(rest, 2) != kOk)
            return kReadFailed;
        result = OnTANI(a, b, c, rest[0], rest[1]);
    } else if (id == "TANO") {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        std::uint32_t c = 0;
        std::uint32_t rest[3] = {0, 0, 0};
        if (ReadU4(a) != kOk || ReadU2(b) != kOk || ReadU2(c) != kOk || ReadU4(rest, 3) != kOk)
            return kReadFailed;
        result = OnTANO(a, b, c, rest[0], rest[1], rest[2]);
    } else {
        return OnEnvelopeSubChunk();
    }
    // As with items, this lets the loop skip fields that follow the known ones, and gives 0 when
    // the fields took up the whole size or more.
    subChunkBytesLeft = SubChunkBytesRemaining();
    return result;
}

} // namespace Velira
