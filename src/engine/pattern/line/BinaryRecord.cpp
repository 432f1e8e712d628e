/*
 * Checks a record count read from a file against the bytes left in the stream, and stores a bool
 * as one byte.
 */
#include "engine/pattern/line/BinaryRecord.h"

#include <sys/types.h>

namespace Velira::BinaryRecord {

qint64 RemainingBytes(FILE* stream)
{
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(stream);
    if (fseeko(stream, position, SEEK_SET) != 0 || end < position)
        return -1;
    return static_cast<qint64>(end - position);
}

bool Fits(FILE* stream, quint64 count, quint64 recordSize)
{
    const qint64 remaining = RemainingBytes(stream);
    // A length that cannot be found (-1) lets the count pass. Dividing keeps count * recordSize
    // from overflowing: 100 bytes left and records of 12 bytes allow 8.
    return remaining < 0 || recordSize == 0 || count <= static_cast<quint64>(remaining) / recordSize;
}

bool ReadFlag(FILE* stream, bool& flag)
{
    unsigned char byte = 0;
    if (!Read(stream, byte))
        return false;
    flag = byte != 0;
    return true;
}

void WriteFlag(FILE* stream, bool flag)
{
    const unsigned char byte = flag ? 1 : 0;
    Write(stream, byte);
}

} // namespace Velira::BinaryRecord
