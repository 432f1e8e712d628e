#pragma once

// Temporary streams for the record tests: bytes in, and the bytes a record writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace RecordStreams {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A temporary stream holding the bytes, rewound for reading.
inline FilePtr StreamOf(const std::string& bytes)
{
    FilePtr file(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

// What record.Write(file) writes.
template <typename Record>
std::string BytesOf(const Record& record)
{
    FilePtr file(std::tmpfile());
    record.Write(file.get());
    std::string bytes(static_cast<std::size_t>(std::ftell(file.get())), '\0');
    std::rewind(file.get());
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    return bytes;
}

} // namespace RecordStreams
