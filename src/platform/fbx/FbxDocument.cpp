/*
 * Parses binary and ASCII FBX bytes into a tree of records, checks declared array lengths for a
 * library that allocates by them, and carries details from the tree into a scene that already has
 * its nodes and meshes. Both readers fill the same kind of tree, so later steps need not know
 * which form the file had. For the scene, the tree is indexed by object id and connection and
 * walked from deformers, cameras and curves to nodes, which are matched by name. The index points
 * into the tree, so the tree must outlive it. The passes for blend shapes and vertex caches
 * append, so each should run once per scene.
 */
#include "platform/fbx/FbxDocument.h"

#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>

namespace Velira {

namespace FbxDocumentDetail {

// The readers and the length check go down one call for each nested record, so this bounds the
// stack that a file can make them use.
constexpr int kMaxDepth = 64;
// A decompressed array may be at most this much larger than its compressed bytes (zlib's own bound
// is about a thousand), and never larger than this in all.
constexpr std::uint64_t kMaxExpansion = 1100;
constexpr std::uint64_t kMaxArrayBytes = std::uint64_t{1} << 30;
// Twenty characters. The header goes on with three more bytes, the 32-bit version at offset 23,
// and the first record at offset 27.
constexpr char kBinaryMagic[] = "Kaydara FBX Binary  ";

QString Tr(const char* text)
{
    return QCoreApplication::translate("FbxDocument", text);
}

// The per-vertex arrays of geometry and skins: read elsewhere, and the bulk of a file.
bool IsPassedOver(const QByteArray& name)
{
    // The match is by name alone, whatever record the name stands in. A name that the binding code
    // further down reads, such as Vertices, Indexes or KeyTime, must stay out of this set, or its
    // binary arrays would arrive empty.
    static const std::set<QByteArray> names = {"PolygonVertexIndex",
                                               "Edges",
                                               "Normals",
                                               "NormalsW",
                                               "NormalsIndex",
                                               "Binormals",
                                               "BinormalsW",
                                               "Tangents",
                                               "TangentsW",
                                               "UV",
                                               "UVIndex",
                                               "Colors",
                                               "ColorIndex",
                                               "Materials",
                                               "Smoothing",
                                               "Weights",
                                               "Transform",
                                               "TransformLink",
                                               "Matrix",
                                               "KeyAttrDataFloat",
                                               "Visibility",
                                               "Content"};
    return names.count(name) > 0;
}

// Copies with memcpy because values in the file are not aligned for their type. The caller must
// have made sure that sizeof(T) bytes are there.
template <typename T>
T LittleEndian(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value; // the machines this runs on are little-endian, as the files are
}

// Walks the file by absolute offsets. One position, at, is passed by reference through all the
// methods and moves on only through Take. The byte array and the error string are references, so
// both must outlive the reader.
class BinaryReader
{
public:
    BinaryReader(const QByteArray& bytes, QString& error) : bytes(bytes), error(error) {}

    bool Read(FbxRecord& root)
    {
        if (bytes.size() < 27 || !bytes.startsWith(kBinaryMagic))
            return Fail(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The file is no binary FBX file.")));
        version = LittleEndian<std::uint32_t>(bytes.constData() + 23);
        // From version 7500 on, the three numbers at the head of a record take 8 bytes each
        // instead of 4.
        wide = version >= 7500;
        std::uint64_t at = 27;
        // The top-level records end with an empty record or, in some writers, with the footer.
        while (at < Size()) {
            bool ended = false;
            if (!ReadRecord(at, root, 0, ended))
                return false;
            // Whatever follows the empty record, such as the footer, is not read.
            if (ended)
                break;
        }
        return true;
    }

private:
    std::uint64_t Size() const { return static_cast<std::uint64_t>(bytes.size()); }
    bool Fail(const QString& reason)
    {
        error = reason;
        return false;
    }
    bool Damaged() { return Fail(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The binary FBX records are damaged."))); }

    // Compares without adding, so that a huge count cannot wrap around. With 100 bytes, a position
    // of 90 and a count of 20, the test is 90 > 80, and the call fails with the position unmoved.
    bool Take(std::uint64_t& at, std::uint64_t count, const char*& out)
    {
        if (count > Size() || at > Size() - count)
            return false;
        out = bytes.constData() + at;
        at += count;
        return true;
    }

    // Reads one record with all its children and adds it to the parent only when it is complete.
    // The end in its head is an offset from the start of the file, not a length. A narrow record
    // at offset 27 with a one-byte name and nothing else must give 27 + 13 + 1 = 41 as its end.
    bool ReadRecord(std::uint64_t& at, FbxRecord& parent, int depth, bool& ended)
    {
        // Three numbers and one byte for the name's length: 3 * 4 + 1 = 13 bytes, or 3 * 8 + 1 =
        // 25 in the wide form.
        const std::uint64_t head = wide ? 25 : 13;
        const char* p = nullptr;
        if (!Take(at, head, p))
            return Damaged();
        std::uint64_t end = 0;
        std::uint64_t count = 0;
        std::uint64_t listLength = 0;
        if (wide) {
            end = LittleEndian<std::uint64_t>(p);
            count = LittleEndian<std::uint64_t>(p + 8);
            listLength = LittleEndian<std::uint64_t>(p + 16);
        } else {
            end = LittleEndian<std::uint32_t>(p);
            count = LittleEndian<std::uint32_t>(p + 4);
            listLength = LittleEndian<std::uint32_t>(p + 8);
        }
        const auto nameLength = static_cast<unsigned char>(p[head - 1]);
        // A head of zeros is the mark that closes a list of records. It is reported through ended
        // and adds nothing to the parent.
        if (end == 0 && count == 0 && listLength == 0 && nameLength == 0) {
            ended = true;
            return true;
        }
        if (depth > kMaxDepth || end > Size() || end < at)
            return Damaged();
        const char* name = nullptr;
        if (!Take(at, nameLength, name) || listLength > end - at)
            return Damaged();
        auto record = std::make_unique<FbxRecord>();
        record->name = QByteArray(name, nameLength);
        const bool passedOver = IsPassedOver(record->name);
        const std::uint64_t listEnd = at + listLength;
        // Every value takes at least its type byte.
        if (count > listLength)
            return Damaged();
        for (std::uint64_t i = 0; i < count; ++i)
            if (!ReadValue(at, listEnd, *record, passedOver))
                return Damaged();
        // The values must fill the list exactly. Bytes left over would otherwise be taken for the
        // head of a child record.
        if (at != listEnd)
            return Damaged();
        while (at < end) {
            bool childrenEnded = false;
            if (!ReadRecord(at, *record, depth + 1, childrenEnded))
                return false;
            if (childrenEnded)
                break;
        }
        // Also catches an empty record that comes too early: it ends the loop, and any bytes left
        // before the record's end mean damage.
        if (at != end)
            return Damaged();
        parent.children.push_back(std::move(record));
        return true;
    }

    // Reads a type byte and the value it announces. The end is that of the value list, so no value
    // can reach into the child records. An unknown type fails the whole record, because its length
    // cannot be told.
    bool ReadValue(std::uint64_t& at, std::uint64_t end, FbxRecord& record, bool passedOver)
    {
        const char* p = nullptr;
        if (at >= end || !Take(at, 1, p))
            return false;
        const char type = *p;
        FbxRecordValue value;
        // Leaves p at the value's bytes and moves at past them; both limits, the list's end and
        // the file's, must hold.
        const auto scalar = [&](std::uint64_t size) { return at + size <= end && Take(at, size, p); };
        switch (type) {
        case 'Y':
            if (!scalar(2))
                return false;
            value.integer = LittleEndian<std::int16_t>(p);
            break;
        case 'C':
            if (!scalar(1))
                return false;
            value.integer = static_cast<unsigned char>(*p);
            break;
        case 'I':
            if (!scalar(4))
                return false;
            value.integer = LittleEndian<std::int32_t>(p);
            break;
        case 'L':
            if (!scalar(8))
                return false;
            value.integer = LittleEndian<std::int64_t>(p);
            break;
        case 'F':
            if (!scalar(4))
                return false;
            value.kind = FbxRecordValue::Real;
            value.real = LittleEndian<float>(p);
            break;
        case 'D':
            if (!scalar(8))
                return false;
            value.kind = FbxRecordValue::Real;
            value.real = LittleEndian<double>(p);
            break;
        case 'S':
        case 'R': {
            if (!scalar(4))
                return false;
            // The length has to be taken before the next call of scalar, which moves p from the
            // length to the text itself.
            const std::uint64_t length = LittleEndian<std::uint32_t>(p);
            if (!scalar(length))
                return false;
            value.kind = FbxRecordValue::Text;
            value.text = QByteArray(p, static_cast<qsizetype>(length));
            break;
        }
        case 'f':
        case 'd':
        case 'l':
        case 'i':
        case 'b':
            if (!ReadArray(at, end, type, value, passedOver))
                return false;
            break;
        default:
            return false;
        }
        record.values.push_back(std::move(value));
        return true;
    }

    // An array starts with three 32-bit numbers: the count of elements, the encoding (0 plain, 1
    // zlib) and the bytes stored. The checks come before any allocation, so a small file cannot
    // ask for a huge buffer.
    bool ReadArray(std::uint64_t& at, std::uint64_t end, char type, FbxRecordValue& value, bool passedOver)
    {
        const char* p = nullptr;
        if (at + 12 > end || !Take(at, 12, p))
            return false;
        const std::uint64_t length = LittleEndian<std::uint32_t>(p);
        const std::uint32_t encoding = LittleEndian<std::uint32_t>(p + 4);
        const std::uint64_t stored = LittleEndian<std::uint32_t>(p + 8);
        if (stored > end - at || !Take(at, stored, p) || encoding > 1)
            return false;
        const std::uint64_t size = type == 'd' || type == 'l' ? 8 : type == 'b' ? 1 : 4;
        // Both factors fit in 64 bits with room to spare: the count has 32 bits and the element
        // size is at most 8.
        const std::uint64_t bytesNeeded = length * size;
        value.kind = type == 'f' || type == 'd' ? FbxRecordValue::RealArray : FbxRecordValue::IntegerArray;
        if (encoding == 0 && bytesNeeded != stored)
            return false;
        // Ten stored bytes may claim at most 10 * 1100 + 64 = 11064 unpacked ones.
        if (encoding == 1 && (bytesNeeded > kMaxArrayBytes || bytesNeeded > stored * kMaxExpansion + 64))
            return false;
        // Returning here skips the unpacking. The position is already past the array, so reading
        // goes on correctly, and the value keeps its kind but no elements.
        if (passedOver)
            return true;
        QByteArray unpacked;
        const char* data = p;
        if (encoding == 1) {
            unpacked.resize(static_cast<qsizetype>(bytesNeeded));
            // uLong has 32 bits on some platforms; the cap of 1 GiB checked above keeps the size
            // within it.
            uLongf written = static_cast<uLongf>(bytesNeeded);
            if (uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &written, reinterpret_cast<const Bytef*>(p),
                           static_cast<uLong>(stored)) != Z_OK ||
                written != bytesNeeded)
                return false;
            data = unpacked.constData();
        }
        const auto count = static_cast<std::size_t>(length);
        if (value.kind == FbxRecordValue::RealArray) {
            value.reals.resize(count);
            // Floats are widened to double, and the integer types below to 64 bits, so users of
            // the tree see just two kinds of array.
            for (std::size_t i = 0; i < count; ++i)
                value.reals[i] = type == 'd' ? LittleEndian<double>(data + 8 * i) : LittleEndian<float>(data + 4 * i);
        } else {
            value.integers.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                value.integers[i] = type == 'l'   ? LittleEndian<std::int64_t>(data + 8 * i)
                                    : type == 'i' ? LittleEndian<std::int32_t>(data + 4 * i)
                                                  : static_cast<unsigned char>(data[i]);
        }
        return true;
    }

    const QByteArray& bytes;
    QString& error;
    std::uint32_t version = 0;
    bool wide = false;
};

// Reads the text form with one cursor that moves forward only. ReadRecords handles a level,
// ReadRecord a name with its values and block, and ReadOneValue a single value; a block leads back
// to ReadRecords one level deeper.
class AsciiReader
{
public:
    AsciiReader(const QByteArray& bytes, QString& error)
        : at(bytes.constData()), end(bytes.constData() + bytes.size()), error(error)
    {}

    bool Read(FbxRecord& root)
    {
        if (!ReadRecords(root, 0))
            return false;
        // Empty text, or text with only comments, parses without an error, so it is turned away
        // here.
        if (root.children.empty())
            return Fail(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The file holds no FBX records.")));
        return true;
    }

private:
    bool Fail(const QString& reason)
    {
        error = reason;
        return false;
    }
    // The offset is where the cursor stopped, which can be a little after the place that caused
    // the failure.
    bool Damaged()
    {
        return Fail(
            Tr(QT_TRANSLATE_NOOP("FbxDocument", "The ASCII FBX records are damaged near byte %1.")).arg(offset()));
    }
    qsizetype offset() const { return static_cast<qsizetype>(at - begin); }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

    // With lineBreaks false the cursor stops at a line end, because inside a record that ends its
    // values. A comment is skipped up to its line end but not past it, so a record followed by a
    // comment still ends there.
    void SkipBlanksAndComments(bool lineBreaks)
    {
        while (at < end) {
            if (IsBlank(*at) || (lineBreaks && *at == '\n')) {
                ++at;
            } else if (*at == ';') {
                while (at < end && *at != '\n')
                    ++at;
            } else {
                break;
            }
        }
    }

    bool ReadRecords(FbxRecord& parent, int depth)
    {
        if (depth > kMaxDepth)
            return Damaged();
        while (true) {
            SkipBlanksAndComments(true);
            // Running out of text is the normal end at the top level. Deeper down a closing brace
            // is missing, and Damaged sets the error and gives false.
            if (at >= end)
                return depth == 0 || Damaged();
            if (*at == '}') {
                if (depth == 0)
                    return Damaged();
                // The brace is consumed by the level it closes, so the record that opened the
                // block goes on just after it.
                ++at;
                return true;
            }
            if (!ReadRecord(parent, depth))
                return false;
        }
    }

    // A line such as P: "Roll", "Roll", "", "A", 12 becomes a record named P with five values, the
    // number being value 4. Values end at a line end, at a closing brace, which is left for the
    // enclosing level, or after a block.
    bool ReadRecord(FbxRecord& parent, int depth)
    {
        const char* nameStart = at;
        while (at < end && *at != ':' && *at != '\n' && *at != '{' && *at != '}' && *at != '"')
            ++at;
        if (at >= end || *at != ':' || at == nameStart)
            return Damaged();
        QByteArray name(nameStart, at - nameStart);
        ++at;
        auto record = std::make_unique<FbxRecord>();
        record->name = name.trimmed();
        // A blank inside the name means that the text before the colon was not a name.
        if (record->name.isEmpty() || record->name.contains(' '))
            return Damaged();
        const bool passedOver = IsPassedOver(record->name);
        // The numbers of an "a" line are gathered into one array value instead of becoming a value
        // each.
        const bool arrayLine = record->name == "a";
        std::vector<std::int64_t> integers;
        std::vector<double> reals;
        bool allIntegers = true;
        bool counted = false; // "*N {": the values are the "a:" line of the block
        while (true) {
            SkipBlanksAndComments(false);
            if (at >= end || *at == '\n' || *at == '}')
                break;
            if (*at == '{') {
                ++at;
                if (!ReadRecords(*record, depth + 1))
                    return false;
                break;
            }
            if (!ReadOneValue(*record, passedOver, arrayLine, integers, reals, allIntegers, counted))
                return false;
            SkipBlanksAndComments(false);
            if (at < end && *at == ',') {
                ++at;
                // A list goes on across lines after a comma.
                SkipBlanksAndComments(true);
            }
        }
        if (arrayLine && !passedOver) {
            FbxRecordValue array;
            array.kind = allIntegers ? FbxRecordValue::IntegerArray : FbxRecordValue::RealArray;
            array.integers = std::move(integers);
            array.reals = std::move(reals);
            // Only the list that matches the kind is kept; after a switch to reals the integers
            // hold a stale beginning of the same numbers.
            if (allIntegers)
                array.reals.clear();
            else
                array.integers.clear();
            record->values.push_back(std::move(array));
        }
        if (counted) {
            // The array's numbers stand in its block; they become the record's one value.
            const FbxRecord* line = record->Child("a");
            FbxRecordValue array;
            array.kind = FbxRecordValue::IntegerArray;
            // The value is copied before the children are cleared, because line points into them.
            // A block without an "a" line gives an empty integer array.
            if (line != nullptr && !line->values.empty())
                array = line->values.front();
            record->values.push_back(std::move(array));
            record->children.clear();
        }
        parent.children.push_back(std::move(record));
        return true;
    }

    // Expects the cursor on a character that is not a blank, a line end or a brace, and moves it
    // past one value. Text and plain numbers go into the record, while numbers of an "a" line go
    // into the two lists.
    bool ReadOneValue(FbxRecord& record, bool passedOver, bool arrayLine, std::vector<std::int64_t>& integers,
                      std::vector<double>& reals, bool& allIntegers, bool& counted)
    {
        FbxRecordValue value;
        if (*at == '"') {
            const char* textStart = ++at;
            // The text runs to the next quote mark and may span lines. A backslash has no special
            // meaning; a quote mark inside the text is written as &quot;.
            while (at < end && *at != '"')
                ++at;
            if (at >= end)
                return Damaged();
            value.kind = FbxRecordValue::Text;
            value.text = QByteArray(textStart, at - textStart).replace("&quot;", "\"");
            ++at;
        } else if (*at == '*') {
            ++at;
            // The declared length is passed over without being compared with the numbers that
            // follow.
            while (at < end && *at >= '0' && *at <= '9')
                ++at;
            counted = true;
            return true;
        } else if ((*at >= '0' && *at <= '9') || *at == '-' || *at == '+' || *at == '.') {
            const char* numberStart = at;
            // Takes every character a number may contain, and the parsing below must then use all
            // of them. So "1-2" is gathered as one piece and fails as damaged.
            while (at < end &&
                   ((*at >= '0' && *at <= '9') || *at == '-' || *at == '+' || *at == '.' || *at == 'e' || *at == 'E'))
                ++at;
            const char* numberEnd = at;
            if (*numberStart == '+')
                ++numberStart;
            std::int64_t integer = 0;
            const auto asInteger = std::from_chars(numberStart, numberEnd, integer);
            double real = 0.0;
            bool isInteger = asInteger.ec == std::errc() && asInteger.ptr == numberEnd;
            // Text that is no whole 64-bit integer is tried as a real. That covers "1.5" and also
            // integers too large for 64 bits: 99999999999999999999 becomes the real 1e20.
            if (!isInteger) {
                const auto asReal = std::from_chars(numberStart, numberEnd, real);
                if (asReal.ec != std::errc() || asReal.ptr != numberEnd)
                    return Damaged();
            }
            if (passedOver)
                return true;
            if (arrayLine) {
                if (isInteger && allIntegers) {
                    integers.push_back(integer);
                } else {
                    // The first real turns the whole array into reals. For 1, 2, 2.5 the integers
                    // 1 and 2 are copied over before 2.5 is added, so the order is kept.
                    if (allIntegers) {
                        reals.assign(integers.begin(), integers.end());
                        allIntegers = false;
                    }
                    reals.push_back(isInteger ? static_cast<double>(integer) : real);
                }
                return true;
            }
            if (isInteger) {
                value.integer = integer;
            } else {
                value.kind = FbxRecordValue::Real;
                value.real = real;
            }
        } else {
            // A bare word: "T", "Y", "W" and the like.
            const char* wordStart = at;
            while (at < end && ((*at >= 'A' && *at <= 'Z') || (*at >= 'a' && *at <= 'z') || *at == '_'))
                ++at;
            // The cursor has not moved here, so going on would loop forever. This is also how two
            // commas in a row are found to be damage.
            if (at == wordStart)
                return Damaged();
            value.kind = FbxRecordValue::Text;
            value.text = QByteArray(wordStart, at - wordStart);
        }
        if (!passedOver)
            record.values.push_back(std::move(value));
        return true;
    }

    const char* at;
    const char* const end;
    // Initialised from at, so it must stay declared after it; members are initialised in the order
    // of their declaration.
    const char* const begin = at;
    QString& error;
};

// What the library below allocates an array by is its declared length, before it reads the bytes:
// every array's length is checked against its bytes first, the records walked as the library
// tokenises them. Where the walk loses the records' layout the library refuses the file itself.
class ArrayLengthCheck
{
public:
    ArrayLengthCheck(const QByteArray& bytes, QString& error)
        : data(bytes.constData()), size(static_cast<std::uint64_t>(bytes.size())), error(error)
    {}

    // The size is tested first so that memcmp does not read past the end of a short file.
    // Everything without the magic is checked as text.
    bool Run() { return size >= 20 && std::memcmp(data, kBinaryMagic, 20) == 0 ? RunBinary() : RunAscii(); }

private:
    // Lost and Refused must be kept apart. Lost means that the layout could not be followed, and
    // the check then passes the file on; Refused means that the error is set and the file must not
    // reach the library. Ended stands for a record whose end offset is zero.
    enum class Step
    {
        Read,
        Ended,
        Lost,
        Refused,
    };

    bool Refuse(const QString& reason)
    {
        error = reason;
        return false;
    }
    Step TooLarge()
    {
        Refuse(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The file declares an array larger than its data can hold.")));
        return Step::Refused;
    }
    Step TooDeep()
    {
        Refuse(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The file's records are nested too deeply.")));
        return Step::Refused;
    }

    bool RunBinary()
    {
        if (size < 27)
            return true;
        wide = LittleEndian<std::uint32_t>(data + 23) >= 7500;
        std::uint64_t at = 27;
        while (at < size) {
            const Step step = Scope(at, size, 0);
            // An end mark and a lost layout both count as passed at this level; only a refusal
            // makes the check fail.
            if (step != Step::Read)
                return step != Step::Refused;
        }
        return true;
    }

    bool Word(std::uint64_t& at, std::uint64_t end, std::uint64_t& value, bool wideWord)
    {
        const std::uint64_t length = wideWord ? 8 : 4;
        // The first comparison has to come first: with at beyond end, the subtraction would wrap
        // to a huge number.
        if (at > end || end - at < length)
            return false;
        value = wideWord ? LittleEndian<std::uint64_t>(data + at) : LittleEndian<std::uint32_t>(data + at);
        at += length;
        return true;
    }

    // Walks one record and the records below it without building anything. Unlike BinaryReader it
    // takes a zero end offset alone as the end mark, and moves past that one word only.
    Step Scope(std::uint64_t& at, std::uint64_t end, int depth)
    {
        std::uint64_t scopeEnd = 0;
        std::uint64_t count = 0;
        std::uint64_t listLength = 0;
        if (!Word(at, end, scopeEnd, wide))
            return Step::Lost;
        if (scopeEnd == 0)
            return Step::Ended;
        // The order matters: the end offset is checked first, then the two other numbers are read,
        // and the last test makes sure that the byte with the name's length is there.
        if (scopeEnd > size || scopeEnd < at || !Word(at, end, count, wide) || !Word(at, end, listLength, wide) ||
            at >= end)
            return Step::Lost;
        const std::uint64_t nameLength = static_cast<unsigned char>(data[at]);
        at += 1 + nameLength;
        if (at > end || listLength > size - at)
            return Step::Lost;
        const std::uint64_t listEnd = at + listLength;
        // An exaggerated count cannot keep the loop going, since each value takes at least its
        // type byte and Value gives Lost when the list runs out.
        for (std::uint64_t i = 0; i < count; ++i) {
            const Step step = Value(at, listEnd);
            if (step != Step::Read)
                return step;
        }
        if (at != listEnd)
            return Step::Lost;
        // A nested list closes with a block the size of a record head, which is skipped without a
        // look at its bytes. In a narrow file with a record end of 200, the children are walked up
        // to 187 and the last 13 bytes are stepped over.
        const std::uint64_t sentinel = wide ? 25 : 13;
        if (at < scopeEnd) {
            if (scopeEnd - at < sentinel)
                return Step::Lost;
            // The library's tokeniser and parser descend once per level, on the stack.
            if (depth >= kMaxDepth)
                return TooDeep();
            while (at < scopeEnd - sentinel) {
                const Step step = Scope(at, scopeEnd - sentinel, depth + 1);
                // Ended does not stop this loop: the walk goes on after the zero word until it
                // reaches the closing block.
                if (step == Step::Lost || step == Step::Refused)
                    return step;
            }
            at += sentinel;
        }
        return at == scopeEnd ? Step::Read : Step::Lost;
    }

    // Moves past one value and looks at contents only for arrays. Plain values just add their
    // size, and the single test at the end finds any that ran past the list.
    Step Value(std::uint64_t& at, std::uint64_t end)
    {
        if (at >= end)
            return Step::Lost;
        const char type = data[at++];
        std::uint64_t length = 0;
        switch (type) {
        case 'Y':
            at += 2;
            break;
        case 'C':
            at += 1;
            break;
        case 'I':
        case 'F':
            at += 4;
            break;
        case 'D':
        case 'L':
            at += 8;
            break;
        case 'S':
        case 'R':
            if (!Word(at, end, length, false))
                return Step::Lost;
            at += length;
            break;
        case 'f':
        case 'd':
        case 'l':
        case 'i':
        case 'b':
        case 'c': {
            std::uint64_t encoding = 0;
            std::uint64_t stored = 0;
            if (!Word(at, end, length, false) || !Word(at, end, encoding, false) || !Word(at, end, stored, false))
                return Step::Lost;
            const std::uint64_t element = type == 'd' || type == 'l' ? 8 : type == 'b' || type == 'c' ? 1 : 4;
            const std::uint64_t needed = length * element;
            // A plain array of 32-bit integers that declares 1000000 elements needs 4000000 bytes.
            // If it stores 40, the file is refused rather than counted as lost, since the library
            // would allocate by the declared number.
            if (encoding == 0 && needed != stored)
                return TooLarge();
            // Here 40 stored bytes allow at most 40 * 1100 + 64 = 44064 unpacked ones, or 11016
            // elements of 4 bytes.
            if (encoding == 1 && (needed > kMaxArrayBytes || needed > stored * kMaxExpansion + 64))
                return TooLarge();
            // Must come before the inflating below, which reads all the stored bytes.
            if (encoding > 1 || stored > end - at)
                return Step::Lost;
            // The library gives up on a damaged stream part-way, leaving its inflater behind.
            if (encoding == 1 && !InflatesTo(data + at, stored, needed)) {
                Refuse(Tr(QT_TRANSLATE_NOOP("FbxDocument",
                                            "The file holds a compressed array that does not unpack to its length.")));
                return Step::Refused;
            }
            at += stored;
            break;
        }
        default:
            return Step::Lost;
        }
        return at <= end ? Step::Read : Step::Lost;
    }

    // Whether the zlib stream of stored bytes unpacks to exactly length bytes, and ends there.
    static bool InflatesTo(const char* bytes, std::uint64_t stored, std::uint64_t length)
    {
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            return false;
        // The output goes into a fixed buffer and is overwritten on each round, so the memory used
        // does not depend on the declared length.
        std::array<unsigned char, 65536> scratch{};
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
        stream.avail_in = static_cast<uInt>(stored);
        std::uint64_t total = 0;
        int status = Z_OK;
        // Stops as soon as more than the declared length has come out. The status is then not that
        // of a finished stream, or the total does not match, and the result is false either way.
        while (status == Z_OK && total <= length) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            status = inflate(&stream, Z_NO_FLUSH);
            total += scratch.size() - stream.avail_out;
            if (status == Z_BUF_ERROR && stream.avail_in == 0)
                break; // the stream ends without its end mark
        }
        // The loop has no early return, so each stream that was initialised is also released.
        inflateEnd(&stream);
        return status == Z_STREAM_END && total == length;
    }

    // ASCII: "*N" before an array's block gives its length, which the library reserves; each value
    // takes at least a byte of what follows. Braces open the levels.
    bool RunAscii()
    {
        int depth = 0;
        for (std::uint64_t at = 0; at < size; ++at) {
            const char c = data[at];
            // Comments and quoted texts are skipped whole, so that braces and stars inside them
            // are not taken for structure.
            if (c == ';') {
                while (at < size && data[at] != '\n')
                    ++at;
            } else if (c == '"') {
                ++at;
                while (at < size && data[at] != '"')
                    ++at;
            } else if (c == '{') {
                if (++depth > kMaxDepth)
                    return Refuse(Tr(QT_TRANSLATE_NOOP("FbxDocument", "The file's records are nested too deeply.")));
            } else if (c == '}') {
                // Held at zero, so that a stray closing brace does not let later levels go deeper
                // than the limit.
                depth = std::max(depth - 1, 0);
            } else if (c == '*') {
                std::uint64_t length = 0;
                std::uint64_t digits = at + 1;
                // Stops adding digits once the length is above the file size, which keeps a long
                // row of digits from overflowing. Such a length is refused below anyway.
                while (digits < size && data[digits] >= '0' && data[digits] <= '9' && length <= size) {
                    length = length * 10 + static_cast<std::uint64_t>(data[digits] - '0');
                    ++digits;
                }
                // A star without digits declares nothing. With 300 bytes left after the digits,
                // "*5000" is refused and "*100" passes.
                if (digits > at + 1 && length > size - digits)
                    return Refuse(Tr(
                        QT_TRANSLATE_NOOP("FbxDocument", "The file declares an array larger than its data can hold.")));
                // One less than the next position, because the loop itself adds one.
                at = digits - 1;
            }
        }
        return true;
    }

    const char* data;
    std::uint64_t size;
    QString& error;
    bool wide = false;
};

} // namespace FbxDocumentDetail

// Texts and arrays have no single number and give 0, so a caller that must tell them from a real
// zero has to look at the kind.
double FbxRecordValue::AsReal() const
{
    return kind == Real ? real : kind == Integer ? static_cast<double>(integer) : 0.0;
}

std::int64_t FbxRecordValue::AsInteger() const
{
    if (kind == Integer)
        return integer;
    // Casting a double outside the 64-bit range is undefined, so the limits stay a little inside
    // it. A NaN fails both comparisons and gives 0. In range the fraction is cut off: 2.9 gives 2
    // and -2.9 gives -2.
    if (kind == Real && real > -9.2e18 && real < 9.2e18)
        return static_cast<std::int64_t>(real);
    return 0;
}

// A single number comes back as a list of one, so callers can treat a lone value and an array
// alike. Text gives an empty list. Integers beyond 2 to the power of 53 may lose their last digits
// as doubles.
std::vector<double> FbxRecordValue::AsReals() const
{
    switch (kind) {
    case RealArray:
        return reals;
    case IntegerArray:
        return std::vector<double>(integers.begin(), integers.end());
    case Integer:
    case Real:
        return {AsReal()};
    default:
        return {};
    }
}

std::vector<std::int64_t> FbxRecordValue::AsIntegers() const
{
    switch (kind) {
    case IntegerArray:
        return integers;
    case RealArray: {
        std::vector<std::int64_t> out;
        out.reserve(reals.size());
        // A number out of range becomes 0 instead of being left out, so the entries keep their
        // places next to the arrays they run parallel to.
        for (const double value : reals)
            out.push_back(value > -9.2e18 && value < 9.2e18 ? static_cast<std::int64_t>(value) : 0);
        return out;
    }
    case Integer:
    case Real:
        return {AsInteger()};
    default:
        return {};
    }
}

// Looks at direct children only and gives the first of that name. The pointer belongs to this
// record and is valid as long as the child stays in it.
const FbxRecord* FbxRecord::Child(const char* childName) const
{
    for (const auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

// The first bytes alone decide which reader is used. When it returns false, error holds the
// reason, and root may still hold the records read before the failure.
bool ReadFbxDocument(const QByteArray& bytes, FbxRecord& root, QString& error)
{
    using namespace FbxDocumentDetail;
    root.children.clear();
    if (bytes.startsWith(kBinaryMagic))
        return BinaryReader(bytes, error).Read(root);
    return AsciiReader(bytes, error).Read(root);
}

// True means that nothing was refused, not that the file can be read: a layout the walk cannot
// follow passes as well.
bool CheckFbxArrayLengths(const QByteArray& bytes, QString& error)
{
    return FbxDocumentDetail::ArrayLengthCheck(bytes, error).Run();
}

} // namespace Velira

namespace Velira {

namespace FbxDocumentBlendShapes {

// "Class::Name" in ASCII files, "Name\0\1Class" in binary ones.
QString ObjectName(const FbxRecord& object)
{
    const FbxRecordValue* value = object.Value(1);
    if (value == nullptr || value->kind != FbxRecordValue::Text)
        return QString();
    QByteArray text = value->text;
    // The length 2 is needed because the separator begins with a zero byte, which would end a
    // plain C string. It is looked for first, so a binary name that contains "::" is kept whole:
    // "a::b\0\1Model" gives "a::b", and "Model::body" gives "body".
    if (const qsizetype split = text.indexOf(QByteArray("\x00\x01", 2)); split >= 0)
        text = text.left(split);
    else if (const qsizetype scope = text.indexOf("::"); scope >= 0)
        text = text.mid(scope + 2);
    return QString::fromUtf8(text);
}

// The third value tells apart objects whose records share a name: a Deformer may be a Skin, a
// Cluster, a BlendShape or a BlendShapeChannel.
QByteArray SubClass(const FbxRecord& object)
{
    const FbxRecordValue* value = object.Value(2);
    return value != nullptr && value->kind == FbxRecordValue::Text ? value->text : QByteArray();
}

// Gives 0 both for a missing value and for one that is not a number.
std::int64_t Id(const FbxRecord& object)
{
    const FbxRecordValue* value = object.Value(0);
    return value != nullptr ? value->AsInteger() : 0;
}

// Takes the child's first value only. A missing child and one without values both give an empty
// list, so callers need to check just the size.
std::vector<double> Reals(const FbxRecord& object, const char* child)
{
    const FbxRecord* record = object.Child(child);
    return record != nullptr && record->Value(0) != nullptr ? record->Value(0)->AsReals() : std::vector<double>();
}

std::vector<std::int64_t> Integers(const FbxRecord& object, const char* child)
{
    const FbxRecord* record = object.Child(child);
    return record != nullptr && record->Value(0) != nullptr ? record->Value(0)->AsIntegers()
                                                            : std::vector<std::int64_t>();
}

// The value of the first of the names among the object's Properties70 ("P: name, type, label,
// flags, value"), or null.
const FbxRecordValue* Property(const FbxRecord& object, std::initializer_list<const char*> names)
{
    const FbxRecord* properties = object.Child("Properties70");
    if (properties == nullptr)
        return nullptr;
    // The names are tried in the order given, each over all the properties, so an earlier name
    // wins wherever it stands in the file. A property with fewer than five values counts as
    // absent.
    for (const char* name : names) {
        for (const auto& property : properties->children) {
            const FbxRecordValue* key = property->Value(0);
            if (key != nullptr && key->text == name && property->Value(4) != nullptr)
                return property->Value(4);
        }
    }
    return nullptr;
}

QString TextProperty(const FbxRecord& object, std::initializer_list<const char*> names)
{
    const FbxRecordValue* value = Property(object, names);
    return value != nullptr && value->kind == FbxRecordValue::Text ? QString::fromUtf8(value->text) : QString();
}

// A KTime property of the object's Properties70, or fallback.
std::int64_t TimeProperty(const FbxRecord& object, const char* name, std::int64_t fallback)
{
    const FbxRecordValue* value = Property(object, {name});
    return value != nullptr ? value->AsInteger() : fallback;
}

// One connection of the file: the child hangs below the parent. The property is empty when object
// is joined to object, and otherwise names the parent's property that the child feeds.
struct Link
{
    std::int64_t child = 0;
    std::int64_t parent = 0;
    QByteArray property;
};

// Indexes the file's objects and connections once and then copies details onto the scene. It holds
// plain pointers into the record tree and a reference to the scene, so both must outlive it.
class Binder
{
public:
    Binder(const FbxRecord& root, FbxScene& scene) : scene(scene)
    {
        if (const FbxRecord* objects = root.Child("Objects"))
            for (const auto& object : objects->children)
                byId.emplace(Id(*object), object.get());
        if (const FbxRecord* connections = root.Child("Connections")) {
            for (const auto& c : connections->children) {
                const FbxRecordValue* kind = c->Value(0);
                const FbxRecordValue* child = c->Value(1);
                const FbxRecordValue* parent = c->Value(2);
                // Connections that lack one of their first three values are left out; the first
                // value is only required to be there.
                if (c->name != "C" || kind == nullptr || child == nullptr || parent == nullptr)
                    continue;
                const FbxRecordValue* property = c->Value(3);
                links.push_back(
                    {child->AsInteger(), parent->AsInteger(), property != nullptr ? property->text : QByteArray()});
            }
        }
    }

    void Bind()
    {
        // The map is ordered by id, so a mesh with several blend shape deformers gets them in
        // ascending order of id, not in the order of the file.
        for (const auto& [id, object] : byId) {
            if (object->name == "Deformer" && SubClass(*object) == "BlendShape")
                BindBlendShape(id, *object);
            else if (object->name == "Deformer" && SubClass(*object) == "Skin")
                BindSkin(id, *object);
        }
    }

    // The library below the layer gives a camera neither its roll nor its focal length: the
    // properties of each camera attribute go to the camera of its model's node.
    void BindCameraProperties()
    {
        for (const auto& [id, object] : byId) {
            if (object->name != "NodeAttribute" || SubClass(*object) != "Camera")
                continue;
            for (const auto& [modelId, model] : Linked(id, false, "Model")) {
                // Records and scene nodes are joined by name alone, so of nodes with the same name
                // only the first one found is given the values.
                FbxNode* node = FindNode(ObjectName(*model));
                FbxCamera* camera = node != nullptr ? node->GetCamera() : nullptr;
                if (camera == nullptr)
                    continue;
                const auto take = [&object = *object](const char* name, double& value) {
                    const FbxRecordValue* given = Property(object, {name});
                    // A property that is missing or not finite leaves the camera's present value
                    // as it is.
                    if (given != nullptr && std::isfinite(given->AsReal()))
                        value = given->AsReal();
                };
                take("Roll", camera->roll);
                take("FieldOfView", camera->fieldOfView);
                take("FocalLength", camera->focalLength);
            }
        }
    }

    // Each animated transform property of a model: the interpolation of its first curve's keys goes
    // to the node's keys of that property on the curve's take, a key taking that of the file's key
    // at or just before it.
    void BindKeyInterpolations()
    {
        for (const auto& [id, object] : byId) {
            if (object->name != "Model")
                continue;
            const auto curveNodes = Linked(id, true, "AnimationCurveNode");
            // Nodes are searched one by one, so the search is made only for models that have
            // animation at all.
            FbxNode* node = curveNodes.empty() ? nullptr : FindNode(ObjectName(*object));
            if (node == nullptr)
                continue;
            for (const auto& [curveNodeId, curveNode] : curveNodes) {
                const QByteArray property = PropertyOfLink(curveNodeId, id);
                for (const auto& [layerId, layerRecord] : Linked(curveNodeId, false, "AnimationLayer")) {
                    // Uses existing takes only. Making one here would serve nothing, as there
                    // would be no node keys in it to change.
                    FbxAnimLayer* layer = ExistingLayerOf(layerId);
                    if (layer == nullptr)
                        continue;
                    const auto keys = layer->keys.find(node);
                    if (keys == layer->keys.end())
                        continue;
                    // A curve node that drives some other property of the model matches none of
                    // the three names and changes nothing.
                    if (property == "Lcl Translation")
                        BindKeys(curveNodeId, keys->second.translations);
                    else if (property == "Lcl Rotation")
                        BindKeys(curveNodeId, keys->second.rotations);
                    else if (property == "Lcl Scaling")
                        BindKeys(curveNodeId, keys->second.scalings);
                }
            }
        }
    }

    void BindVertexCaches(const QString& fileFolder)
    {
        for (const auto& [id, object] : byId) {
            if (object->name == "Deformer" && SubClass(*object) == "VertexCacheDeformer")
                BindVertexCache(id, *object, fileFolder);
        }
    }

private:
    // The objects of the class linked below (children) or above (parents) the id, in file order.
    std::vector<std::pair<std::int64_t, const FbxRecord*>>
    Linked(std::int64_t id, bool children, const char* recordName, const char* property = nullptr) const
    {
        std::vector<std::pair<std::int64_t, const FbxRecord*>> found;
        for (const Link& link : links) {
            // For a link with child 5 and parent 2, asking for the children of 2 gives 5, and
            // asking for the parents of 5 gives 2. Links to ids that have no object record are
            // dropped.
            if ((children ? link.parent : link.child) != id)
                continue;
            if (property != nullptr && link.property != property)
                continue;
            const std::int64_t other = children ? link.child : link.parent;
            const auto object = byId.find(other);
            if (object != byId.end() && object->second->name == recordName)
                found.emplace_back(other, object->second);
        }
        return found;
    }

    FbxNode* FindNode(const QString& name) const
    {
        for (FbxNode* node : scene.Nodes())
            if (node->GetName() == name)
                return node;
        return nullptr;
    }

    // The mesh of the geometry's first model, with the geometry's record, or null.
    FbxMesh* MeshOf(std::int64_t deformerId, const FbxRecord*& geometry) const
    {
        const auto geometries = Linked(deformerId, false, "Geometry");
        if (geometries.empty())
            return nullptr;
        // The record is handed out even when no mesh is found after it, so callers must test the
        // mesh. Whenever the mesh is not null, the geometry is set as well.
        geometry = geometries.front().second;
        const auto models = Linked(geometries.front().first, false, "Model");
        FbxNode* node = models.empty() ? nullptr : FindNode(ObjectName(*models.front().second));
        return node != nullptr ? node->GetMesh() : nullptr;
    }

    // The file's control point of each of the layer's, matched by position (the layer's points
    // are the file's distinct ones); false when one has no match.
    static bool MatchFilePoints(const FbxRecord& geometry, const FbxMesh& mesh, std::vector<std::size_t>& fileIndex,
                                std::size_t& filePoints)
    {
        const std::vector<double> base = Reals(geometry, "Vertices");
        filePoints = base.size() / 3;
        std::map<std::array<float, 3>, std::size_t> filePoint;
        // The file's doubles are narrowed to float so that both sides compare equal exactly. Of
        // points at the same position the first stays: with points 0 and 2 both at the origin, a
        // mesh point there maps to 0.
        for (std::size_t i = 0; i + 2 < base.size(); i += 3)
            filePoint.emplace(std::array<float, 3>{float(base[i]), float(base[i + 1]), float(base[i + 2])}, i / 3);
        for (const FbxVector4& point : mesh.controlPoints) {
            const auto found = filePoint.find({float(point[0]), float(point[1]), float(point[2])});
            if (found == filePoint.end())
                return false;
            // Entry k belongs to the mesh's control point k, which holds only if the list was
            // empty at the start.
            fileIndex.push_back(found->second);
        }
        return true;
    }

    void BindVertexCache(std::int64_t id, const FbxRecord& deformerRecord, const QString& fileFolder)
    {
        const FbxRecord* geometry = nullptr;
        FbxMesh* mesh = MeshOf(id, geometry);
        const auto caches = Linked(id, true, "Cache");
        std::vector<std::size_t> fileIndex;
        std::size_t filePoints = 0;
        // The mesh is tested before the geometry is dereferenced, since the geometry may be null
        // when there is no mesh. If a single point has no match, no deformer is added, because its
        // positions could not be assigned.
        if (mesh == nullptr || caches.empty() || !MatchFilePoints(*geometry, *mesh, fileIndex, filePoints))
            return;
        const FbxRecord& cacheRecord = *caches.front().second;
        auto deformer = std::make_unique<FbxVertexCacheDeformer>();
        const FbxRecordValue* active = Property(deformerRecord, {"Active"});
        // A deformer that does not say whether it is active counts as active.
        deformer->active = active == nullptr || active->AsInteger() != 0;
        deformer->channel = TextProperty(deformerRecord, {"Channel", "CacheChannel"});
        auto cache = std::make_unique<FbxCache>();
        const QString relative = TextProperty(cacheRecord, {"CacheFile", "CacheFileName"});
        const QString absolute = TextProperty(cacheRecord, {"CacheFileAbsolutePath", "CacheAbsoluteFileName"});
        cache->SetCacheFileName(relative, absolute);
        const FbxRecordValue* type = Property(cacheRecord, {"CacheFileType"});
        const std::int64_t code = type != nullptr ? type->AsInteger() : 0;
        const QString name = (absolute.isEmpty() ? relative : absolute).toLower();
        // A type number that names a known format wins over the file's ending. If neither tells
        // the format it stays unknown, and opening the cache then fails with a reason.
        if (code == FbxCache::eMaxPointCacheV2 || code == FbxCache::eMayaCache)
            cache->SetCacheFileFormat(FbxCache::EFileFormat(code));
        else if (name.endsWith(QLatin1String(".pc2")))
            cache->SetCacheFileFormat(FbxCache::eMaxPointCacheV2);
        else if (name.endsWith(QLatin1String(".xml")))
            cache->SetCacheFileFormat(FbxCache::eMayaCache);
        cache->baseFolder = fileFolder;
        cache->pointChannelName = deformer->channel;
        // The cache stores points in the file's order, and the map leads from the mesh's points
        // back to it. With {2, 0}, mesh point 0 reads cache point 2.
        for (const std::size_t index : fileIndex)
            cache->pointMap.push_back(int(index));
        deformer->cache = std::move(cache);
        mesh->vertexCaches.push_back(std::move(deformer));
    }

    // The library below the layer makes every skin linear and every cluster normalising, and knows
    // neither the parent matrix nor the associate model: the file's records say them.
    void BindSkin(std::int64_t id, const FbxRecord& deformer)
    {
        const FbxRecord* geometry = nullptr;
        FbxMesh* mesh = MeshOf(id, geometry);
        if (mesh == nullptr)
            return;
        if (const FbxRecord* type = deformer.Child("SkinningType"); type != nullptr && type->Value(0) != nullptr) {
            const QByteArray text = type->Value(0)->text;
            // A type with any other name counts as linear. The type goes to every skin of the
            // mesh.
            const FbxSkin::EType kind = text == "Rigid"            ? FbxSkin::eRigid
                                        : text == "DualQuaternion" ? FbxSkin::eDualQuaternion
                                        : text == "Blend"          ? FbxSkin::eBlend
                                                                   : FbxSkin::eLinear;
            for (const auto& skin : mesh->skins)
                skin->skinningType = kind;
        }
        std::vector<const FbxNode*> fileOrder;
        for (const auto& [clusterId, clusterRecord] : Linked(id, true, "Deformer")) {
            if (SubClass(*clusterRecord) != "Cluster")
                continue;
            const auto links = Linked(clusterId, true, "Model");
            FbxNode* link = nullptr;
            for (const auto& [modelId, model] : links) {
                // An associate model also hangs below the cluster, but by a property, so the first
                // model joined object to object is the joint.
                if (!IsObjectLink(modelId, clusterId))
                    continue;
                link = FindNode(ObjectName(*model));
                break;
            }
            if (link == nullptr)
                continue;
            fileOrder.push_back(link);
            for (const auto& skin : mesh->skins)
                for (const auto& cluster : skin->clusters)
                    if (cluster->link == link)
                        BindCluster(clusterId, *clusterRecord, *cluster);
        }
        // The library gives the clusters by their joints' names; the skin's are in the file's order,
        // which the first cluster's link mode and the products of an additive skin follow. A cluster
        // the records do not name keeps its place after them.
        const auto place = [&fileOrder](const std::unique_ptr<FbxCluster>& cluster) {
            // A joint that is not in the list gets the list's length, which sorts last. With hip
            // and knee in the file's order, the clusters ankle, knee, hip have places 2, 1, 0 and
            // end up as hip, knee, ankle.
            return std::find(fileOrder.begin(), fileOrder.end(), cluster->link) - fileOrder.begin();
        };
        for (const auto& skin : mesh->skins)
            std::stable_sort(skin->clusters.begin(), skin->clusters.end(),
                             [&place](const auto& left, const auto& right) { return place(left) < place(right); });
    }

    void BindCluster(std::int64_t id, const FbxRecord& record, FbxCluster& cluster) const
    {
        if (const FbxRecord* mode = record.Child("Mode"); mode != nullptr && mode->Value(0) != nullptr) {
            const QByteArray text = mode->Value(0)->text;
            // A mode with an unknown name normalises, while a cluster without a Mode record keeps
            // the mode it has.
            cluster.linkMode = text == "Additive"                       ? FbxCluster::eAdditive
                               : text == "TotalOne" || text == "Total1" ? FbxCluster::eTotalOne
                                                                        : FbxCluster::eNormalize;
        }
        Matrix(record, "TransformParent", cluster.transformParent);
        for (const auto& [modelId, model] : Linked(id, true, "Model", "AssociateModel")) {
            // The matrix is read only together with a node that was found, so the pair is set as a
            // whole from the first usable associate model.
            if (FbxNode* associate = FindNode(ObjectName(*model))) {
                cluster.associateModel = associate;
                Matrix(record, "TransformAssociateModel", cluster.transformAssociateModel);
                break;
            }
        }
    }

    // A matrix child of sixteen numbers, column after column; any other count leaves it as it is.
    static void Matrix(const FbxRecord& record, const char* child, FbxAMatrix& matrix)
    {
        const std::vector<double> values = Reals(record, child);
        if (values.size() != 16 ||
            !std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
            return;
        for (int k = 0; k < 16; ++k)
            matrix.Set(k % 4, k / 4, values[static_cast<std::size_t>(k)]);
    }

    // Whether the child hangs below the parent by an object-object connection (the cluster's link),
    // not by a property (its associate model).
    bool IsObjectLink(std::int64_t child, std::int64_t parent) const
    {
        return std::any_of(links.begin(), links.end(), [&](const Link& link) {
            return link.child == child && link.parent == parent && link.property.isEmpty();
        });
    }

    // Follows the records from the deformer to its channels and from each channel to its shapes,
    // and builds a new blend shape on the mesh. Without a mesh, or when a control point has no
    // match in the file, nothing is added.
    void BindBlendShape(std::int64_t id, const FbxRecord& deformer)
    {
        const FbxRecord* geometry = nullptr;
        FbxMesh* mesh = MeshOf(id, geometry);
        std::vector<std::size_t> fileIndex;
        std::size_t filePoints = 0;
        if (mesh == nullptr || !MatchFilePoints(*geometry, *mesh, fileIndex, filePoints))
            return;
        auto blendShape = std::make_unique<FbxBlendShape>();
        blendShape->name = ObjectName(deformer);
        for (const auto& [channelId, channelRecord] : Linked(id, true, "Deformer")) {
            if (SubClass(*channelRecord) != "BlendShapeChannel")
                continue;
            auto channel = std::make_unique<FbxBlendShapeChannel>();
            channel->name = ObjectName(*channelRecord);
            for (const auto& [shapeId, shapeRecord] : Linked(channelId, true, "Geometry")) {
                if (SubClass(*shapeRecord) == "Shape")
                    channel->shapes.push_back(MakeTarget(*shapeRecord, *mesh, fileIndex, filePoints));
            }
            channel->fullWeights = Reals(*channelRecord, "FullWeights");
            const std::size_t n = channel->shapes.size();
            // One weight for several targets is the full weight of each of them.
            if (channel->fullWeights.size() == 1 && n > 1)
                channel->fullWeights.assign(n, channel->fullWeights.front());
            // When the weights still do not match the targets in number, they are spread evenly up
            // to 100: three targets get about 33.3, 66.7 and 100.
            if (channel->fullWeights.size() != n) {
                channel->fullWeights.clear();
                for (std::size_t k = 0; k < n; ++k)
                    channel->fullWeights.push_back(100.0 * double(k + 1) / double(n));
            }
            // The curves are stored under the channel's address. Moving the unique_ptr on the next
            // line does not move the channel itself, so that address stays valid.
            BindCurves(channelId, *channel);
            blendShape->channels.push_back(std::move(channel));
        }
        mesh->blendShapes.push_back(std::move(blendShape));
    }

    // The target's points: the mesh's own moved by the file's offsets of the points it names.
    static std::unique_ptr<FbxShape> MakeTarget(const FbxRecord& record, const FbxMesh& mesh,
                                                const std::vector<std::size_t>& fileIndex, std::size_t filePoints)
    {
        auto shape = std::make_unique<FbxShape>();
        shape->name = ObjectName(record);
        const std::vector<std::int64_t> indexes = Integers(record, "Indexes");
        const std::vector<double> offsets = Reals(record, "Vertices");
        // One offset for each point of the file, zero for those that the target does not name. If
        // a point is named twice, the later offset stays.
        std::vector<std::array<double, 3>> offsetOf(filePoints, {0.0, 0.0, 0.0});
        for (std::size_t j = 0; j < indexes.size() && 3 * j + 2 < offsets.size(); ++j) {
            // Indexes outside the file's points are passed over, because they would write beyond
            // the list.
            if (indexes[j] < 0 || static_cast<std::size_t>(indexes[j]) >= filePoints)
                continue;
            offsetOf[static_cast<std::size_t>(indexes[j])] = {offsets[3 * j], offsets[3 * j + 1], offsets[3 * j + 2]};
        }
        for (std::size_t c = 0; c < mesh.controlPoints.size(); ++c) {
            const FbxVector4& point = mesh.controlPoints[c];
            // The offsets are in the file's numbering and fileIndex leads there from the mesh's
            // point. With an index of 2 and the offset (0, 1, 0), only mesh points that map to
            // file point 2 move, by 1 in Y.
            const std::array<double, 3>& offset = offsetOf[fileIndex[c]];
            shape->controlPoints.emplace_back(point[0] + offset[0], point[1] + offset[1], point[2] + offset[2]);
        }
        return shape;
    }

    void BindCurves(std::int64_t channelId, const FbxBlendShapeChannel& channel)
    {
        // Only curve nodes joined to DeformPercent count. Of each node the first curve and the
        // first layer are used, and LayerOf may add a take to the scene for it.
        for (const auto& [nodeId, curveNode] : Linked(channelId, true, "AnimationCurveNode", "DeformPercent")) {
            const auto curves = Linked(nodeId, true, "AnimationCurve");
            const auto layers = Linked(nodeId, false, "AnimationLayer");
            if (curves.empty() || layers.empty())
                continue;
            FbxAnimLayer* layer = LayerOf(layers.front().first);
            if (layer == nullptr)
                continue;
            const FbxRecord& curveRecord = *curves.front().second;
            const std::vector<std::int64_t> times = Integers(curveRecord, "KeyTime");
            const std::vector<double> values = Reals(curveRecord, "KeyValueFloat");
            const std::vector<FbxAnimCurve::EInterpolationType> interpolations =
                KeyInterpolations(curveRecord, std::min(times.size(), values.size()));
            FbxAnimCurve curve;
            for (std::size_t k = 0; k < times.size() && k < values.size(); ++k)
                curve.keys.push_back({FbxTime(times[k]), static_cast<float>(values[k]), interpolations[k]});
            // A second curve for the same channel and layer replaces the first.
            layer->shapeCurves[&channel] = std::move(curve);
        }
    }

    // Each key's interpolation: the flags of the key attributes, each shared by the run of keys its
    // reference count gives, in order; keys no attribute covers, or flags of no known kind, are
    // linear.
    static std::vector<FbxAnimCurve::EInterpolationType> KeyInterpolations(const FbxRecord& curve, std::size_t count)
    {
        std::vector<FbxAnimCurve::EInterpolationType> kinds(count, FbxAnimCurve::eInterpolationLinear);
        const std::vector<std::int64_t> flags = Integers(curve, "KeyAttrFlags");
        const std::vector<std::int64_t> runs = Integers(curve, "KeyAttrRefCount");
        std::size_t at = 0;
        for (std::size_t a = 0; a < flags.size() && a < runs.size() && at < count; ++a) {
            // Other bits of the flags carry other settings; without the mask they would make the
            // comparisons with the enum fail.
            const std::int64_t kind = flags[a] & 0x0E;
            const FbxAnimCurve::EInterpolationType type =
                kind == FbxAnimCurve::eInterpolationConstant ? FbxAnimCurve::eInterpolationConstant
                : kind == FbxAnimCurve::eInterpolationCubic  ? FbxAnimCurve::eInterpolationCubic
                                                             : FbxAnimCurve::eInterpolationLinear;
            // With runs of 2 and 3 for six keys, keys 0 and 1 take the first attribute, keys 2 to
            // 4 the second, and key 5 stays linear. A run longer than the keys stops at the last
            // one.
            for (std::int64_t k = 0; k < runs[a] && at < count; ++k)
                kinds[at++] = type;
        }
        return kinds;
    }

    // The property by which the child hangs below the parent, empty for an object link.
    QByteArray PropertyOfLink(std::int64_t child, std::int64_t parent) const
    {
        for (const Link& link : links)
            if (link.child == child && link.parent == parent)
                return link.property;
        return QByteArray();
    }

    // The first layer of the scene's take of the layer, or null when the scene has no take of its
    // name.
    FbxAnimLayer* ExistingLayerOf(std::int64_t layerId) const
    {
        const auto stacks = Linked(layerId, false, "AnimationStack");
        FbxAnimStack* stack = stacks.empty() ? nullptr : scene.FindAnimStack(ObjectName(*stacks.front().second));
        // Any layer of the take leads to the take's first layer in the scene.
        return stack != nullptr ? stack->GetMember(0) : nullptr;
    }

    // The interpolations of the curve node's first curve (X, then Y, then Z) onto the keys.
    template <typename Key>
    void BindKeys(std::int64_t curveNodeId, std::vector<Key>& keys) const
    {
        const FbxRecord* curve = nullptr;
        // Only one curve is used even when the axes differ, because a key holds one interpolation
        // for all three.
        for (const char* channel : {"d|X", "d|Y", "d|Z"}) {
            const auto curves = Linked(curveNodeId, true, "AnimationCurve", channel);
            if (!curves.empty()) {
                curve = curves.front().second;
                break;
            }
        }
        if (curve == nullptr)
            return;
        const std::vector<std::int64_t> times = Integers(*curve, "KeyTime");
        const std::vector<FbxAnimCurve::EInterpolationType> kinds = KeyInterpolations(*curve, times.size());
        // The layer's key times went through seconds: a tick count that close is the same time.
        constexpr double kSameTime = 1e-6;
        for (Key& key : keys) {
            std::size_t at = times.size();
            // The loop runs on to the last key that is not later, which needs ascending times.
            // With file keys at 0, 1 and 2 s, a key at 1.5 s takes the kind of the one at 1 s.
            for (std::size_t k = 0; k < times.size(); ++k)
                if (FbxTime(times[k]).GetSecondDouble() <= key.time + kSameTime)
                    at = k;
            // A key before all of the file's keys keeps the interpolation it has.
            if (at < times.size())
                key.interpolation = kinds[at];
        }
    }

    // The first layer of the layer's take, the take made when the scene has none of its name.
    FbxAnimLayer* LayerOf(std::int64_t layerId)
    {
        const auto stacks = Linked(layerId, false, "AnimationStack");
        if (stacks.empty())
            return nullptr;
        const FbxRecord& record = *stacks.front().second;
        const QString name = ObjectName(record);
        FbxAnimStack* stack = scene.FindAnimStack(name);
        if (stack == nullptr) {
            auto made = std::make_unique<FbxAnimStack>();
            made->name = name;
            made->start = FbxTime(TimeProperty(record, "LocalStart", 0));
            made->stop = FbxTime(TimeProperty(record, "LocalStop", 0));
            made->layers.push_back(std::make_unique<FbxAnimLayer>());
            // The plain pointer stays valid after the unique_ptr is moved into the scene, since
            // the take itself does not move.
            stack = made.get();
            // Take information that is already there under this name is kept, so that no take is
            // listed twice.
            if (scene.GetTakeInfo(name) == nullptr)
                scene.takeInfos.push_back({name, FbxTimeSpan(stack->start, stack->stop)});
            // Only the scene's first take sets the default time span, so this test has to come
            // before the take is added.
            if (scene.stacks.empty())
                scene.settings.timelineDefaultTimeSpan = FbxTimeSpan(stack->start, stack->stop);
            scene.stacks.push_back(std::move(made));
        }
        return stack->GetMember(0);
    }

    FbxScene& scene;
    // Points into the record tree given to the constructor and owns nothing.
    std::map<std::int64_t, const FbxRecord*> byId;
    std::vector<Link> links;
};

} // namespace FbxDocumentBlendShapes

// Also sets the types, cluster modes and cluster order of skins, since Bind handles both kinds of
// deformer. The scene's nodes and meshes must already be there. A second call would add every
// blend shape again.
void AddBlendShapesFromRecords(const FbxRecord& root, FbxScene& scene)
{
    FbxDocumentBlendShapes::Binder(root, scene).Bind();
}

// The folder is where relative cache names are looked up later; no cache file is opened here. Each
// call appends new deformers.
void AddVertexCachesFromRecords(const FbxRecord& root, FbxScene& scene, const QString& fileFolder)
{
    FbxDocumentBlendShapes::Binder(root, scene).BindVertexCaches(fileFolder);
}

// Changes only keys that the scene already has, so it must run after the node animation was put
// into the layers.
void AddKeyInterpolationsFromRecords(const FbxRecord& root, FbxScene& scene)
{
    FbxDocumentBlendShapes::Binder(root, scene).BindKeyInterpolations();
}

void AddCameraPropertiesFromRecords(const FbxRecord& root, FbxScene& scene)
{
    FbxDocumentBlendShapes::Binder(root, scene).BindCameraProperties();
}

} // namespace Velira
