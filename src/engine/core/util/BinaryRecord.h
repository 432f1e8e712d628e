#pragma once

#include <QtCore/QtGlobal>
#include <cstdio>
#include <type_traits>
#include <vector>

namespace Velira {

// Field helpers of the binary garment records (lines, points, anchors, fabrics): raw little-endian
// values written and read one at a time. Readers return false on a short read or on a count that
// does not fit in the rest of the stream; the garment reader then reports the file as corrupted.
namespace BinaryRecord {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the records are written as raw little-endian values");

// True when count records of recordSize bytes can still be read (always true for a stream that
// cannot tell its end: the reads themselves then fail at its end).
bool Fits(FILE* stream, quint64 count, quint64 recordSize);

template <typename T>
bool Read(FILE* stream, T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::fread(&value, sizeof(T), 1, stream) == 1;
}

template <typename T>
void Write(FILE* stream, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::fwrite(&value, sizeof(T), 1, stream);
}

// ---- Counted lists: a 32-bit unsigned count, then that many raw values ---------------------------
// The count is checked against the bytes left before the list is allocated.
template <typename T>
bool ReadList(FILE* stream, std::vector<T>& list)
{
    static_assert(std::is_trivially_copyable_v<T>);
    quint32 count = 0;
    if (!Read(stream, count) || !Fits(stream, count, sizeof(T)))
        return false;
    list.resize(count);
    return count == 0 || std::fread(list.data(), sizeof(T), count, stream) == count;
}

template <typename T>
void WriteList(FILE* stream, const std::vector<T>& list)
{
    static_assert(std::is_trivially_copyable_v<T>);
    Write(stream, static_cast<quint32>(list.size()));
    if (!list.empty())
        std::fwrite(list.data(), sizeof(T), list.size(), stream);
}
// ---------------------------------------------------------------------------------------------

// A one-byte flag: any non-zero byte is true.
bool ReadFlag(FILE* stream, bool& flag);
void WriteFlag(FILE* stream, bool flag);

} // namespace BinaryRecord

} // namespace Velira
