#pragma once

#include <bit>
#include <cstdio>

namespace Velira {

static_assert(std::endian::native == std::endian::little, "arrangement records are raw little-endian values");

// One raw value of a binary arrangement record; false when the file ends first.
template <typename T>
bool ReadRecordValue(std::FILE* file, T& value)
{
    return std::fread(&value, sizeof value, 1, file) == 1;
}

// A one-byte flag: any value but 0 is set.
inline bool ReadRecordFlag(std::FILE* file, bool& flag)
{
    unsigned char byte = 0;
    if (!ReadRecordValue(file, byte))
        return false;
    flag = byte != 0;
    return true;
}

} // namespace Velira
