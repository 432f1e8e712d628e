#pragma once

#include <QtCore/QtGlobal>
#include <cstdio>
#include <type_traits>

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

// A one-byte flag: any non-zero byte is true.
bool ReadFlag(FILE* stream, bool& flag);
void WriteFlag(FILE* stream, bool flag);

} // namespace BinaryRecord

} // namespace Velira
