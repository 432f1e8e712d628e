#include "platform/fbx/FbxBinaryWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace Velira {

namespace FbxBinaryWriterDetail {

// The file starts with these 21 bytes (the text, two blanks and a zero), then 0x1A, 0 and the
// version as a 32-bit integer.
constexpr char kMagic[] = "Kaydara FBX Binary  ";
// The last bytes of every binary FBX file.
constexpr unsigned char kFooterMagic[16] = {0xf8, 0x5a, 0x8c, 0x6a, 0xde, 0xf5, 0xd9, 0x7e,
                                            0xec, 0xe9, 0x0c, 0xe3, 0x75, 0x8f, 0x29, 0x0b};
// The footer's first block identifies the writer's file; readers do not interpret it.
constexpr unsigned char kFooterCode[16] = {0x56, 0x65, 0x6c, 0x69, 0x72, 0x61, 0x20, 0x46,
                                           0x42, 0x58, 0x20, 0x66, 0x6f, 0x6f, 0x74, 0x00};
// Arrays up to this many bytes are stored as they are: compressing them saves nothing.
constexpr qsizetype kSmallArray = 128;

template <typename T>
void Append(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T)); // the machines this runs on are little-endian, as the files are
    out.append(bytes, sizeof(T));
}

template <typename T>
void Patch(QByteArray& out, qsizetype at, T value)
{
    std::memcpy(out.data() + at, &value, sizeof(T));
}

} // namespace FbxBinaryWriterDetail

template <typename T>
FbxOutRecord& FbxOutRecord::Scalar(char type, T value)
{
    Value entry;
    entry.type = type;
    FbxBinaryWriterDetail::Append(entry.bytes, value);
    values.push_back(std::move(entry));
    return *this;
}

template <typename T>
FbxOutRecord& FbxOutRecord::Array(char type, const std::vector<T>& elements)
{
    Value entry;
    entry.type = type;
    entry.count = static_cast<std::uint32_t>(elements.size());
    entry.bytes.reserve(static_cast<qsizetype>(elements.size() * sizeof(T)));
    for (const T element : elements)
        FbxBinaryWriterDetail::Append(entry.bytes, element);
    values.push_back(std::move(entry));
    return *this;
}

FbxOutRecord& FbxOutRecord::Bool(bool value)
{
    return Scalar<std::uint8_t>('C', value ? 1 : 0);
}

FbxOutRecord& FbxOutRecord::Int(std::int32_t value)
{
    return Scalar('I', value);
}

FbxOutRecord& FbxOutRecord::Long(std::int64_t value)
{
    return Scalar('L', value);
}

FbxOutRecord& FbxOutRecord::Double(double value)
{
    return Scalar('D', value);
}

FbxOutRecord& FbxOutRecord::Text(const QByteArray& value)
{
    values.push_back({'S', value, 0});
    return *this;
}

FbxOutRecord& FbxOutRecord::Raw(const QByteArray& value)
{
    values.push_back({'R', value, 0});
    return *this;
}

FbxOutRecord& FbxOutRecord::Ints(const std::vector<std::int32_t>& elements)
{
    return Array('i', elements);
}

FbxOutRecord& FbxOutRecord::Longs(const std::vector<std::int64_t>& elements)
{
    return Array('l', elements);
}

FbxOutRecord& FbxOutRecord::Floats(const std::vector<float>& elements)
{
    return Array('f', elements);
}

FbxOutRecord& FbxOutRecord::Doubles(const std::vector<double>& elements)
{
    return Array('d', elements);
}

FbxOutRecord& FbxOutRecord::Add(const QByteArray& childName)
{
    children.push_back(std::make_unique<FbxOutRecord>(childName));
    return *children.back();
}

// Writes records with their headers: the offset of the record's end from the file's start, its
// value count and the bytes of its values, then its name, values and children. A record with
// children, with no values or marked as a block, ends with an empty record.
class FbxBinaryEncoder
{
public:
    FbxBinaryEncoder(QByteArray& out, bool wide) : out(out), wide(wide) {}

    void Write(const FbxOutRecord& record)
    {
        using namespace FbxBinaryWriterDetail;
        const qsizetype head = out.size();
        out.append(QByteArray(HeaderSize() - 1, '\0'));
        const QByteArray name = record.name.left(255);
        out.append(static_cast<char>(name.size()));
        out.append(name);
        const qsizetype valuesStart = out.size();
        for (const FbxOutRecord::Value& value : record.values)
            WriteValue(value);
        const std::uint64_t valueBytes = static_cast<std::uint64_t>(out.size() - valuesStart);
        for (const auto& child : record.children)
            Write(*child);
        if (!record.children.empty() || record.values.empty() || record.block)
            WriteEnd();
        const std::uint64_t end = static_cast<std::uint64_t>(out.size());
        const std::uint64_t count = record.values.size();
        if (wide) {
            Patch(out, head, end);
            Patch(out, head + 8, count);
            Patch(out, head + 16, valueBytes);
        } else {
            Patch(out, head, static_cast<std::uint32_t>(end));
            Patch(out, head + 4, static_cast<std::uint32_t>(count));
            Patch(out, head + 8, static_cast<std::uint32_t>(valueBytes));
        }
    }

    // The empty record: a header of zeros.
    void WriteEnd() { out.append(QByteArray(HeaderSize(), '\0')); }

private:
    qsizetype HeaderSize() const { return wide ? 25 : 13; }

    void WriteValue(const FbxOutRecord::Value& value)
    {
        using namespace FbxBinaryWriterDetail;
        out.append(value.type);
        switch (value.type) {
        case 'S':
        case 'R':
            Append(out, static_cast<std::uint32_t>(value.bytes.size()));
            out.append(value.bytes);
            return;
        case 'i':
        case 'l':
        case 'f':
        case 'd':
            WriteArray(value);
            return;
        default:
            out.append(value.bytes);
            return;
        }
    }

    // The element count, the encoding (0 as they are, 1 zlib-compressed), the stored length and
    // the stored bytes.
    void WriteArray(const FbxOutRecord::Value& value)
    {
        using namespace FbxBinaryWriterDetail;
        Append(out, value.count);
        if (value.bytes.size() > kSmallArray) {
            uLongf packedLength = compressBound(static_cast<uLong>(value.bytes.size()));
            QByteArray packed(static_cast<qsizetype>(packedLength), '\0');
            if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength,
                          reinterpret_cast<const Bytef*>(value.bytes.constData()),
                          static_cast<uLong>(value.bytes.size()), Z_DEFAULT_COMPRESSION) == Z_OK &&
                static_cast<qsizetype>(packedLength) < value.bytes.size()) {
                Append(out, std::uint32_t(1));
                Append(out, static_cast<std::uint32_t>(packedLength));
                out.append(packed.constData(), static_cast<qsizetype>(packedLength));
                return;
            }
        }
        Append(out, std::uint32_t(0));
        Append(out, static_cast<std::uint32_t>(value.bytes.size()));
        out.append(value.bytes);
    }

    QByteArray& out;
    bool wide;
};

QByteArray EncodeBinaryFbx(const std::vector<std::unique_ptr<FbxOutRecord>>& records, std::uint32_t version)
{
    using namespace FbxBinaryWriterDetail;
    QByteArray out;
    out.append(kMagic, sizeof kMagic);
    out.append('\x1a');
    out.append('\0');
    Append(out, version);
    FbxBinaryEncoder encoder(out, version >= 7500);
    for (const auto& record : records)
        encoder.Write(*record);
    encoder.WriteEnd();
    // The footer: the writer's code, four zero bytes, zeros up to the next multiple of 16, the
    // version, 120 zero bytes and the closing magic.
    out.append(reinterpret_cast<const char*>(kFooterCode), sizeof kFooterCode);
    out.append(QByteArray(4, '\0'));
    const qsizetype pad = 16 - out.size() % 16;
    out.append(QByteArray(pad, '\0'));
    Append(out, version);
    out.append(QByteArray(120, '\0'));
    out.append(reinterpret_cast<const char*>(kFooterMagic), sizeof kFooterMagic);
    return out;
}

} // namespace Velira
