#pragma once

#include <QtCore/QtGlobal>
#include <cstring>
#include <vector>

namespace VeliraTest {

// The bytes of a binary record written field by field as the program's files hold them (raw
// little-endian values, one-byte flags, strings as a 4-byte count and their bytes), for tests that
// build records of older file versions by hand.
struct RecordBytes
{
    template <typename T>
    RecordBytes& operator<<(const T& value)
    {
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        data.insert(data.end(), raw, raw + sizeof(T));
        return *this;
    }
    RecordBytes& Flag(bool value) { return *this << static_cast<unsigned char>(value ? 1 : 0); }
    RecordBytes& String(const char* text)
    {
        *this << static_cast<qint32>(std::strlen(text));
        data.insert(data.end(), text, text + std::strlen(text));
        return *this;
    }

    std::vector<unsigned char> data;
};

} // namespace VeliraTest
