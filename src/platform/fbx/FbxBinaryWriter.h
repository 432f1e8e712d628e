#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

// One record of a binary FBX file as it is written: a name, values of the file's own types and the
// records below it. The values keep their type: the file tells a 32-bit integer from a 64-bit one
// and a float from a double, and readers take a record's meaning from those types.
class FbxOutRecord
{
public:
    explicit FbxOutRecord(QByteArray recordName) : name(std::move(recordName)) {}

    // Scalars: 'C' boolean, 'I' 32-bit, 'L' 64-bit integer, 'D' double; 'S' text, 'R' raw bytes.
    FbxOutRecord& Bool(bool value);
    FbxOutRecord& Int(std::int32_t value);
    FbxOutRecord& Long(std::int64_t value);
    FbxOutRecord& Double(double value);
    FbxOutRecord& Text(const QByteArray& value);
    FbxOutRecord& Raw(const QByteArray& value);
    // Arrays: 'i' 32-bit and 'l' 64-bit integers, 'f' floats, 'd' doubles.
    FbxOutRecord& Ints(const std::vector<std::int32_t>& values);
    FbxOutRecord& Longs(const std::vector<std::int64_t>& values);
    FbxOutRecord& Floats(const std::vector<float>& values);
    FbxOutRecord& Doubles(const std::vector<double>& values);

    // A new record below this one, last of its children.
    FbxOutRecord& Add(const QByteArray& childName);
    // The record opens a block of records below it even when it has none: readers expect one of
    // the records that stand for objects.
    FbxOutRecord& Block()
    {
        block = true;
        return *this;
    }

    const QByteArray& Name() const { return name; }
    const std::vector<std::unique_ptr<FbxOutRecord>>& Children() const { return children; }

private:
    friend class FbxBinaryEncoder;

    struct Value
    {
        char type = 'I';
        // The value's bytes as the file holds them after the type code: a scalar's little-endian
        // bytes, a text's or raw run's bytes, an array's elements.
        QByteArray bytes;
        std::uint32_t count = 0; // elements of an array
    };
    template <typename T>
    FbxOutRecord& Scalar(char type, T value);
    template <typename T>
    FbxOutRecord& Array(char type, const std::vector<T>& values);

    QByteArray name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<FbxOutRecord>> children;
    bool block = false;
};

// The binary FBX file of the top-level records: the header of the version (7400 and later; from
// 7500 on the record headers are 64-bit), the records, the empty record that ends them and the
// footer. Arrays of more than a few elements are stored zlib-compressed. Names longer than 255
// bytes cannot be written; such a record is written with its name cut.
QByteArray EncodeBinaryFbx(const std::vector<std::unique_ptr<FbxOutRecord>>& records, std::uint32_t version = 7400);

} // namespace Velira
