/*
 * Guards list reads against counts the stream cannot hold, and stores a bool as one byte.
 */
#include "engine/core/util/BinaryRecord.h"

#include "engine/core/util/StreamBytes.h"

namespace Velira::BinaryRecord {

bool Fits(FILE* stream, quint64 count, quint64 recordSize)
{
    const qint64 remaining = RemainingBytes(stream);
    // Dividing avoids the overflow that count * recordSize could hit: 10 bytes left hold 10 / 4 =
    // 2 four-byte records.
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
