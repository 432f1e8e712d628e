#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velira {

// One value of a record of an FBX file: a number, a text, or an array of numbers.
struct FbxRecordValue
{
    enum Kind
    {
        Integer,
        Real,
        Text,
        IntegerArray,
        RealArray,
    };

    Kind kind = Integer;
    std::int64_t integer = 0;
    double real = 0.0;
    QByteArray text;
    std::vector<std::int64_t> integers;
    std::vector<double> reals;

    // A number of either kind as the other; 0 for texts and arrays.
    double AsReal() const;
    std::int64_t AsInteger() const;
    // An array of either kind as reals (integers converted), or a single number as one entry.
    std::vector<double> AsReals() const;
    std::vector<std::int64_t> AsIntegers() const;
};

// One record of an FBX file, the form both the binary and the ASCII files share: a name, its
// values and the records below it.
struct FbxRecord
{
    QByteArray name;
    std::vector<FbxRecordValue> values;
    std::vector<std::unique_ptr<FbxRecord>> children;

    // The first record below of that name, or null.
    const FbxRecord* Child(const char* childName) const;
    // The value at index, or null past the end.
    const FbxRecordValue* Value(std::size_t index) const { return index < values.size() ? &values[index] : nullptr; }
};

// Reads the records of an FBX file, binary or ASCII, into the children of root. Every size, count
// and offset the file gives is checked against what it holds; the large per-vertex arrays of
// geometry that the readers above take from elsewhere are passed over. False, with the reason,
// for bytes that are no FBX records.
bool ReadFbxDocument(const QByteArray& bytes, FbxRecord& root, QString& error);

// Whether the bytes of an FBX file may be handed to the library below: false, with the reason, when
// an array declares more than its data can hold (the library allocates by the declared length) or
// the records nest deeper than 64 levels (the library descends on the stack). What is no FBX file
// passes: the library refuses it itself.
bool CheckFbxArrayLengths(const QByteArray& bytes, QString& error);

class FbxScene;

// Adds to a scene read through the library below the layer what only the file's records hold: the
// blend shapes of its meshes with their targets (in the layer's control points), the weight curves
// of their channels on each take, and the takes those curves are on. What does not fit the scene
// (a mesh not found, targets whose points do not match its control points) is passed over.
void AddBlendShapesFromRecords(const FbxRecord& root, FbxScene& scene);
// Adds the vertex-cache deformers of the file's meshes with their caches, the caches' relative
// names found from fileFolder (the file's). A deformer whose mesh's points do not match the file's
// is passed over.
void AddVertexCachesFromRecords(const FbxRecord& root, FbxScene& scene, const QString& fileFolder);
// Gives the keys of the nodes on each take the interpolation of the file's keys (KeyAttrFlags) of
// the curves they were read from. Keys whose curves are not found stay linear.
void AddKeyInterpolationsFromRecords(const FbxRecord& root, FbxScene& scene);
// Gives each camera of the scene the roll (degrees), field of view (degrees) and focal length
// (millimetres) of its camera attribute in the file; a value that is no finite number is passed over.
void AddCameraPropertiesFromRecords(const FbxRecord& root, FbxScene& scene);

} // namespace Velira
