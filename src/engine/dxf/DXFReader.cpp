/*
 * Reads a DXF text file as a run of pairs, a group code line and a value line, and gathers them
 * into table records, block headers and entities. ByteAt serves bytes from a window over the file,
 * ReadLine makes lines of them, ReadPair makes pairs, and ReadFieldsUntilCodeZero hands a record's
 * pairs to a function that fills its fields. A record ends only where the next group code 0
 * appears, so the readers look one pair ahead and go back through the single stored position.
 * NextSection has to enter a section before NextTableRecord or NextEntity yields anything;
 * section, tableKind and inBlock carry the state between calls. Unusable values are noted as
 * damage while reading goes on.
 */
#include "engine/dxf/DXFReader.h"

#include <QtCore/QFile>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <locale.h>

namespace Velira {

namespace {

// A fixed set of blanks, whatever the locale; a plain char can be passed without the cast to
// unsigned char that std::isspace needs.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the whole text, blanks around it allowed, is a number: an integer, or with real a finite
// decimal number with an optional exponent.
bool IsNumberText(const char* text, bool real)
{
    while (IsSpace(*text))
        ++text;
    if (*text == '+' || *text == '-')
        ++text;
    // Set by digits on either side of the point: with real, "5." and ".5" are numbers, while "."
    // and "+" are not.
    bool digits = false;
    for (; IsDigit(*text); ++text)
        digits = true;
    if (real) {
        if (*text == '.') {
            for (++text; IsDigit(*text); ++text)
                digits = true;
        }
        // An exponent counts only after a digit and needs a digit of its own: "1e5" passes, "1e"
        // and "e5" do not.
        if (digits && (*text == 'e' || *text == 'E')) {
            ++text;
            if (*text == '+' || *text == '-')
                ++text;
            if (!IsDigit(*text))
                return false;
            while (IsDigit(*text))
                ++text;
        }
    }
    while (IsSpace(*text))
        ++text;
    // Whatever is still unread here makes the text no number: "12abc", "0x10" and, without real,
    // "1.5" fail, as does an empty line.
    return digits && *text == '\0';
}

// Whether the format gives the value of a group code as a number. Integers written with a point
// pass as well: some writers do.
bool TakesNumber(int code)
{
    // Codes outside these ranges, such as 1 to 9 with their names and texts, are not checked as
    // numbers.
    return (code >= 10 && code <= 99) || (code >= 110 && code <= 179) || (code >= 210 && code <= 239) ||
           (code >= 270 && code <= 289) || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) ||
           (code >= 420 && code <= 429) || (code >= 440 && code <= 469) || (code >= 1010 && code <= 1071);
}

// Whether the format gives the value of a group code as a real number (the others that take a
// number take an integer).
bool TakesReal(int code)
{
    // Each range here lies within one of TakesNumber's; a code added here alone would be tested
    // for its size without its text having been checked as a number.
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
           (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// The C conversion in the "C" locale: the program's own locale may use a comma as decimal
// separator. Values beyond the range of a double come back infinite.
double CReal(const char* text)
{
    // Made once, at the first call, and kept for the life of the process, since every real of a
    // file passes through here.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // Without the "C" locale the conversion falls back to the program's own locale.
    return cLocale != static_cast<locale_t>(nullptr) ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
}

// Whether a real's text holds a number the pattern geometry, in floats, can keep.
bool FitsFloat(const char* text)
{
    // An overflow to infinity fails the comparison, and so does NaN. "1e39" fails too: it is a
    // valid double, but the largest float is about 3.4e38.
    return std::fabs(CReal(text)) <= double(std::numeric_limits<float>::max());
}

} // namespace

// ---- Values ---------------------------------------------------------------------------------------------

std::int32_t DXFParseInteger(const char* text)
{
    // Reads as far as the digits go and ignores the rest: "12.7" gives 12, and a text without
    // digits gives 0.
    while (IsSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    std::int64_t result = 0;
    // One more than the largest 32-bit integer, so that -2147483648 can still be formed. Holding
    // the result to it after each digit also keeps the 64-bit product from overflowing, however
    // many digits follow.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; *text >= '0' && *text <= '9'; ++text) {
        result = result * 10 + (*text - '0');
        if (result > limit)
            result = limit;
    }
    // The smallest 32-bit integer is the floor: "-99999999999" gives -2147483648.
    if (negative)
        return static_cast<std::int32_t>(-result);
    // A positive result held at the limit is still one too large for the return type, so
    // 2147483648 becomes 2147483647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(result, std::numeric_limits<std::int32_t>::max()));
}

// Text after the number is ignored, so "2.5mm" gives 2.5, and a text that starts with no number
// gives 0.
double DXFParseReal(const char* text)
{
    const double result = CReal(text);
    // "inf", "nan" and values beyond the range of a double are no numbers a drawing can use.
    return std::isfinite(result) ? result : 0.0;
}

// Copies as many bytes as fit and ends the field with a zero byte: a field of 4 takes "abcdef" as
// "abc". The cut counts bytes, so it can fall inside a multi-byte character.
void DXFCopyField(char* field, int size, const char* text)
{
    if (size <= 0)
        return;
    const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
    std::memcpy(field, text, length);
    field[length] = '\0';
}

// ---- Opening and closing ----------------------------------------------------------------------------------

std::unique_ptr<DXFReader> DXFReader::Open(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    // Binary mode keeps file offsets equal to bytes read; a text mode that translates line ends
    // would break the positions that ByteAt seeks to.
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr)
        return nullptr;
    if (std::fseek(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    // Positions are kept as 32-bit integers throughout, so a file of more than 2147483647 bytes is
    // refused here rather than overflowing them later.
    const long size = std::ftell(file);
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max() || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    // From the next line on the reader owns the file, and its destructor closes it; the failures
    // above have to close it themselves.
    std::unique_ptr<DXFReader> reader(new DXFReader());
    reader->file = file;
    reader->fileSize = static_cast<std::int32_t>(size);
    reader->InspectFrame();
    // Loads the first window; the byte itself is not needed. An empty file loads nothing and still
    // gives a reader, whose first read reports the end.
    reader->ByteAt(0);
    return reader;
}

// Looks at the first and last bytes to set binary and endsComplete. It moves the stream but not
// position, which does no harm because ByteAt seeks before each of its reads.
void DXFReader::InspectFrame()
{
    static constexpr char kBinarySentinel[] = "AutoCAD Binary DXF";
    constexpr std::size_t sentinelLength = sizeof(kBinarySentinel) - 1;
    char head[sentinelLength] = {};
    // A file shorter than the sentinel fails the read and leaves binary as it was.
    if (std::fseek(file, 0, SEEK_SET) == 0 && std::fread(head, 1, sentinelLength, file) == sentinelLength)
        binary = std::memcmp(head, kBinarySentinel, sentinelLength) == 0;

    // The last lines, with the blanks, line ends, end-of-file marks (^Z) and zero bytes some writers
    // leave after them.
    constexpr long tailSize = 256;
    // A file of 1000 bytes is read from byte 744 on, one shorter than the tail from its start.
    const long from = std::max<long>(0, long(fileSize) - tailSize);
    char tail[tailSize + 1] = {};
    std::size_t length = 0;
    if (std::fseek(file, from, SEEK_SET) == 0)
        length = std::fread(tail, 1, std::size_t(fileSize - from), file);
    const auto isPadding = [](char c) { return IsSpace(c) || c == '\x1a' || c == '\0'; };
    while (length > 0 && isPadding(tail[length - 1]))
        --length;
    // The last two lines, without their blanks.
    const auto previousLine = [&](std::size_t& end) {
        // Gives the line that ends at end and moves end back over the line breaks before it, ready
        // for the line above. With "0\r\nEOF" the first call gives "EOF" and leaves end at 1, and
        // the second gives "0". A run of breaks counts as one, so empty lines between the two are
        // passed over.
        std::size_t start = end;
        while (start > 0 && tail[start - 1] != '\n' && tail[start - 1] != '\r')
            --start;
        std::string line(tail + start, end - start);
        end = start;
        while (end > 0 && (tail[end - 1] == '\n' || tail[end - 1] == '\r'))
            --end;
        const auto first = line.find_first_not_of(" \t");
        const auto last = line.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    };
    std::size_t end = length;
    // The order matters: going backwards, the value line comes before its group code line.
    const std::string value = previousLine(end);
    const std::string code = previousLine(end);
    // The blanks are already gone, so a code written as "  0" matches as well. A file that stops
    // after its last section, without the EOF pair, counts as complete too.
    endsComplete = code == "0" && (value == "EOF" || value == "ENDSEC");
}

DXFReader::~DXFReader()
{
    Close();
}

bool DXFReader::Close()
{
    // Closing twice is allowed, and the destructor relies on it after an explicit Close; the
    // second call reports success.
    if (file == nullptr)
        return true;
    // The stream is gone after fclose even when it reports a failure, so the pointer is dropped in
    // either case.
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    // Nothing is read after the close.
    fileSize = 0;
    // With position and size both 0 every later read finds itself at the end, and the empty window
    // keeps ByteAt from serving old bytes.
    position = 0;
    savedPosition = 0;
    windowLength = 0;
    return closed;
}

// ---- Primitives -------------------------------------------------------------------------------------------

int DXFReader::ByteAt(std::int32_t at)
{
    // Reading forward loads a new window only when the old one is used up. Going back to a stored
    // position before the window loads one that starts there, so any order of positions works, at
    // the cost of another read.
    if (at < windowStart || at >= windowStart + windowLength) {
        // The window is emptied before anything can fail, so after a failure no stale byte is
        // taken for one at the new position.
        windowStart = at;
        windowLength = 0;
        if (file == nullptr || at >= fileSize || std::fseek(file, at, SEEK_SET) != 0)
            return -1;
        windowLength = static_cast<std::int32_t>(std::fread(window.data(), 1, window.size(), file));
        if (windowLength <= 0) {
            windowLength = 0;
            return -1;
        }
    }
    // Through unsigned char a byte of 0xFF comes back as 255 and cannot be confused with the -1
    // that means end or failure.
    return static_cast<unsigned char>(window[static_cast<std::size_t>(at - windowStart)]);
}

bool DXFReader::ReadLine(char* buffer, int size)
{
    // False means that nothing was left to read; an empty line is still a line and gives true.
    if (position >= fileSize)
        return false;
    int length = 0;
    while (position < fileSize) {
        const int byte = ByteAt(position);
        if (byte < 0) {
            // The file is shorter than it was when it was opened: its end is here.
            fileSize = position;
            break;
        }
        ++position;
        if (byte == '\r') {
            // A carriage return with a line feed after it is one line end, so files with CR LF, CR
            // or LF alone all give the same lines.
            if (position < fileSize && ByteAt(position) == '\n')
                ++position;
            break;
        }
        if (byte == '\n')
            break;
        // Bytes beyond the buffer are dropped but still consumed; stopping at a full buffer would
        // make the rest of the line look like the next one and shift codes and values against each
        // other.
        if (length < size - 1)
            buffer[length++] = static_cast<char>(byte);
    }
    if (size > 0)
        buffer[std::min(length, size - 1)] = '\0';
    return true;
}

bool DXFReader::ReadPair()
{
    // At the end of the file the pair reads as code 0 with an empty value, so loops that wait for
    // the next code 0 stop there as well.
    if (position >= fileSize) {
        code = 0;
        value[0] = '\0';
        return false;
    }
    char codeLine[kDXFCodeLineSize] = {};
    ReadLine(codeLine, kDXFCodeLineSize);
    if (codeLine[0] == '\0')
        return true;
    code = DXFParseInteger(codeLine);
    // The parsed code is used even when its line is no number: "abc" counts as code 0 and so ends
    // the record being read.
    if (!IsNumberText(codeLine, false))
        NoteDamage(std::string("a group code \"") + codeLine + "\" that is no number");
    // A file that ends after a group code gives that code an empty value instead of the one left
    // from the pair before.
    if (!ReadLine(value, kDXFValueSize))
        value[0] = '\0';
    return true;
}

// An exact comparison: case counts, and so do blanks, which ReadPair leaves in the value.
bool DXFReader::ValueIs(const char* text) const
{
    return std::strcmp(value, text) == 0;
}

// Hands each pair to take until a group code 0 comes. On return code is 0, value holds the marker
// that ended the record, and the stored position lies just before that pair: a caller can test the
// marker at once, or go back so that the next read meets it again.
template <typename Take>
void DXFReader::ReadFieldsUntilCodeZero(Take&& take)
{
    // The coordinates of the points 10/20 to 18/28 given, one bit each: a point needs both.
    unsigned xs = 0;
    unsigned ys = 0;
    for (;;) {
        StorePosition();
        ReadPair();
        if (code == 0)
            break;
        // Damage is only noted: the value still goes to take, and the parsers then make 0 or the
        // leading number of it.
        if (TakesNumber(code) && !IsNumberText(value, true))
            NoteDamage("the value \"" + std::string(value) + "\" of group code " + std::to_string(code) +
                       ", which is no number");
        // A number too large for the geometry would come in as another point, 0 or no number at
        // all, and the piece without a word in another shape.
        else if (TakesReal(code) && !FitsFloat(value))
            NoteDamage("the value \"" + std::string(value) + "\" of group code " + std::to_string(code) +
                       (code >= 50 && code <= 59 ? ", an angle beyond any the program computes with"
                                                 : ", beyond the 10 km any garment lies within"));
        // An x and its y share a bit: codes 11 and 21 both set bit 1. The z codes are left out, as
        // a flat drawing may omit them.
        if (code >= 10 && code <= 18)
            xs |= 1u << (code - 10);
        else if (code >= 20 && code <= 28)
            ys |= 1u << (code - 20);
        // The text lies in the reader's own value buffer, which the next pair overwrites, so take
        // has to copy or parse it at once.
        take(code, static_cast<const char*>(value));
    }
    // The bits tell only whether a code came at all, not how often; a list of vertices that
    // repeats 10 and 20 needs its own pairing, which ReadLightweightPolyline does.
    if (xs != ys) {
        // With codes 10, 20 and 11 given, xs is 3 and ys is 1, so odd is 2 and k becomes 1: code
        // 11 came without 21. Only the lowest such point is named.
        const unsigned odd = xs ^ ys;
        int k = 0;
        while ((odd & (1u << k)) == 0)
            ++k;
        NoteDamage("a point with group code " + std::to_string((xs & (1u << k)) != 0 ? 10 + k : 20 + k) + " but not " +
                   std::to_string((xs & (1u << k)) != 0 ? 20 + k : 10 + k));
    }
}

// ---- Sections and markers -----------------------------------------------------------------------------------

bool DXFReader::FindMarker(const char* name)
{
    // Searches forward only. When found, reading goes on right after the marker; when not, it goes
    // back to where the search began, so that another marker can be sought from there.
    StorePosition();
    while (position < fileSize) {
        ReadPair();
        // The code has to be 0 as well: a text or name that happens to read like the marker is no
        // match.
        if (code == 0 && ValueIs(name))
            return true;
    }
    RestorePosition();
    return false;
}

int DXFReader::NextSection()
{
    // Cleared first, so that a failed search leaves no section open. Whatever the caller did not
    // read of the section before is passed over by the search.
    section = DXFSectionNone;
    if (!FindMarker("SECTION") || position >= fileSize)
        return DXFSectionNone;
    // The pair right after the SECTION marker names the section. A name not listed below still
    // gives DXFSectionOther, so the caller can tell it from the end of the file and ask for the
    // next one.
    ReadPair();
    char name[kDXFCodeLineSize];
    DXFCopyField(name, kDXFCodeLineSize, value);
    if (std::strcmp(name, "HEADER") == 0)
        section = DXFSectionHeader;
    else if (std::strcmp(name, "TABLES") == 0)
        section = DXFSectionTables;
    else if (std::strcmp(name, "BLOCKS") == 0)
        section = DXFSectionBlocks;
    else if (std::strcmp(name, "ENTITIES") == 0)
        section = DXFSectionEntities;
    else
        section = DXFSectionOther;
    return section;
}

// ---- Tables -------------------------------------------------------------------------------------------------

void DXFReader::ReadTableKind()
{
    ReadPair();
    if (ValueIs("LAYER"))
        tableKind = DXFTableLayer;
    else if (ValueIs("LTYPE"))
        tableKind = DXFTableLineType;
    else if (ValueIs("STYLE"))
        tableKind = DXFTableStyle;
    else if (ValueIs("DIMSTYLE"))
        tableKind = DXFTableDimStyle;
    else
        tableKind = DXFTableOther;
}

namespace {

// A field of a record takes the pair's value when the pair's code is the field's.
void TakeReal(double& field, int group, int code, const char* text)
{
    // A field whose code never comes keeps its default, and a code given twice leaves its last
    // value.
    if (group == code)
        field = DXFParseReal(text);
}

// The size comes from the array itself, so a name cannot be copied with the limit of another
// field.
template <int size>
void TakeName(char (&field)[size], int group, int code, const char* text)
{
    if (group == code)
        DXFCopyField(field, size, text);
}

template <typename Integer>
void TakeInteger(Integer& field, int group, int code, const char* text)
{
    if (group == code)
        field = static_cast<Integer>(DXFParseInteger(text));
}

// One overload for each kind of record: std::visit in ReadTableRecord picks it by the type the
// record holds. A new kind needs its overload here, or the visit does not compile.
void TakeTableFields(DXFLayerRecord& layer, int group, const char* text)
{
    TakeName(layer.name, group, 2, text);
    TakeInteger(layer.flags, group, 70, text);
    TakeInteger(layer.colour, group, 62, text);
    TakeName(layer.lineTypeName, group, 6, text);
}

void TakeTableFields(DXFLineTypeRecord& lineType, int group, const char* text)
{
    TakeName(lineType.name, group, 2, text);
    TakeInteger(lineType.flags, group, 70, text);
    TakeName(lineType.description, group, 3, text);
    // The count the file states; dashLengthCount below counts the lengths really kept and can be
    // smaller.
    TakeInteger(lineType.dashItemCount, group, 73, text);
    TakeReal(lineType.patternLength, group, 40, text);
    // The dash lengths in their order, as many as the record keeps.
    if (group == 49 && lineType.dashLengthCount < kDXFMaxDashLengths)
        lineType.dashLengths[static_cast<std::size_t>(lineType.dashLengthCount++)] = DXFParseReal(text);
}

// The same code means different things by record: 42 is the last height here but the extension
// line offset in a dimension style, so the overloads cannot share a table of codes.
void TakeTableFields(DXFTextStyleRecord& style, int group, const char* text)
{
    TakeName(style.name, group, 2, text);
    TakeName(style.fontFile, group, 3, text);
    TakeInteger(style.flags, group, 70, text);
    TakeInteger(style.generationFlags, group, 71, text);
    TakeReal(style.fixedHeight, group, 40, text);
    TakeReal(style.widthFactor, group, 41, text);
    TakeReal(style.lastHeight, group, 42, text);
    TakeReal(style.obliqueAngle, group, 50, text);
}

void TakeTableFields(DXFDimStyleRecord& style, int group, const char* text)
{
    TakeName(style.name, group, 2, text);
    TakeInteger(style.flags, group, 70, text);
    TakeInteger(style.dimensionLineColour, group, 176, text);
    TakeReal(style.dimensionLineExtension, group, 46, text);
    TakeInteger(style.extensionLineColour, group, 177, text);
    TakeReal(style.extensionLineExtension, group, 44, text);
    TakeReal(style.extensionLineOffset, group, 42, text);
    TakeName(style.firstArrowBlock, group, 6, text);
    TakeName(style.secondArrowBlock, group, 7, text);
    TakeReal(style.arrowSize, group, 41, text);
    TakeInteger(style.textStyle, group, 340, text);
    TakeInteger(style.textColour, group, 178, text);
    TakeReal(style.textHeight, group, 140, text);
    TakeInteger(style.textAboveLine, group, 77, text);
    TakeReal(style.gap, group, 147, text);
}

// An empty record takes nothing, but std::visit needs a function for every type the variant can
// hold.
void TakeTableFields(std::monostate&, int, const char*) {}

} // namespace

void DXFReader::ReadTableRecord(DXFTableRecord& record)
{
    // The record must already hold an empty value of the table's kind, since its type decides
    // which codes are read into which fields.
    std::visit(
        [this](auto& fields) {
            ReadFieldsUntilCodeZero([&fields](int group, const char* text) { TakeTableFields(fields, group, text); });
        },
        record);
    // The pair that ended the record starts the next one.
    RestorePosition();
}

int DXFReader::NextTableRecord(DXFTableRecord& record)
{
    if (section != DXFSectionTables)
        return DXFTableNone;
    // tableKind outlives the call: while a table is open the next record is taken from it, and
    // only after its ENDTAB is another TABLE sought.
    if (tableKind == DXFTableNone) {
        if (!FindMarker("TABLE")) {
            section = DXFSectionNone;
            return DXFTableNone;
        }
        ReadTableKind();
    }
    int result = DXFTableNone;
    // The record starts out empty, so nothing of the one before shows through where a code is
    // missing. When the marker is not found, record and result stay as they were.
    const auto readRecord = [&](const char* marker, auto emptyRecord) {
        if (!FindMarker(marker))
            return;
        record = emptyRecord;
        ReadTableRecord(record);
        result = tableKind;
    };
    switch (tableKind) {
    case DXFTableDimStyle:
        readRecord("DIMSTYLE", DXFDimStyleRecord());
        break;
    case DXFTableLayer:
        readRecord("LAYER", DXFLayerRecord());
        break;
    case DXFTableLineType:
        readRecord("LTYPE", DXFLineTypeRecord());
        break;
    case DXFTableStyle:
        readRecord("STYLE", DXFTextStyleRecord());
        break;
    default:
        break;
    }
    // Looks ahead for the end of the table now, so that the next call starts with the right state;
    // the record just read is returned in any case.
    StorePosition();
    ReadPair();
    if (code == 0 && ValueIs("ENDTAB")) {
        tableKind = DXFTableNone;
        // Storing again moves the way back past ENDTAB: unless ENDSEC follows, the next call
        // starts at the pair after it, where another TABLE may stand.
        StorePosition();
        ReadPair();
        if (code == 0 && ValueIs("ENDSEC")) {
            section = DXFSectionNone;
            return result;
        }
    }
    RestorePosition();
    return result;
}

// ---- Blocks -------------------------------------------------------------------------------------------------

void DXFReader::LeaveBlock()
{
    // The code is still 0 from the ENDBLK, so the loop has to read a pair before testing. It
    // passes over ENDBLK's own fields up to the next marker, which is put back unless it ends the
    // section.
    inBlock = false;
    do {
        StorePosition();
        ReadPair();
    } while (code != 0);
    if (ValueIs("ENDSEC"))
        section = DXFSectionNone;
    else
        RestorePosition();
}

void DXFReader::ReadBlockHeader(DXFBlockHeader& header)
{
    header = DXFBlockHeader();
    ReadFieldsUntilCodeZero([&header](int group, const char* text) {
        switch (group) {
        // Codes 2 and 3 both give the name; when both come, the later one stays.
        case 2:
        case 3:
            DXFCopyField(header.name, kDXFNameSize, text);
            break;
        case 8:
            DXFCopyField(header.layerName, kDXFNameSize, text);
            break;
        case 70:
            header.flags = static_cast<std::uint8_t>(DXFParseInteger(text));
            break;
        default:
            break;
        }
    });
    // A block without entities is closed at once; inBlock stays false, and NextEntity gives
    // nothing for it.
    if (ValueIs("ENDBLK")) {
        LeaveBlock();
        return;
    }
    // The block's first entity.
    RestorePosition();
    inBlock = true;
}

// ---- Entities ----------------------------------------------------------------------------------------------

namespace {

// The base is the code of x, and y and z follow 10 and 20 higher: base 11 takes 11, 21 and 31. A
// coordinate not given keeps its value.
void ReadPoint(DXFPoint3& point, int group, int base, const char* text)
{
    if (group == base)
        point.x = DXFParseReal(text);
    else if (group == base + 10)
        point.y = DXFParseReal(text);
    else if (group == base + 20)
        point.z = DXFParseReal(text);
}

// The header's codes: 6, 8 and 62 unless the kind reads only its vertices, 39 and 48 unless it is an
// INSERT.
void ReadHeaderCode(DXFEntityHeader& header, int group, const char* text, bool names, bool thickness)
{
    if (names) {
        if (group == 8)
            DXFCopyField(header.layerName, kDXFNameSize, text);
        else if (group == 6)
            DXFCopyField(header.lineTypeName, kDXFNameSize, text);
        else if (group == 62)
            header.colour = static_cast<std::int16_t>(DXFParseInteger(text));
    }
    if (thickness) {
        if (group == 39)
            header.thickness = DXFParseReal(text);
        else if (group == 48)
            header.lineTypeScale = DXFParseReal(text);
    }
}

// Only a layer name that starts with a number gives one: "14" gives 14, while a name in letters
// gives 0.
std::int16_t LayerNumber(const char* text)
{
    return static_cast<std::int16_t>(DXFParseInteger(text));
}

} // namespace

void DXFReader::ReadPolyline(DXFEntityHeader& header, DXFPolylineEntity& polyline)
{
    // The POLYLINE's own fields come first and end at the first VERTEX, itself an entity with its
    // own code 0. Each read below stops at the next marker, which the loop condition then tests.
    ReadFieldsUntilCodeZero([&](int group, const char* text) {
        ReadHeaderCode(header, group, text, true, true);
        if (group == 70)
            polyline.flags = static_cast<std::uint16_t>(DXFParseInteger(text));
        else if (group == 250)
            polyline.exportMark = static_cast<std::int16_t>(DXFParseInteger(text));
    });
    DXFVertex vertex;
    while (code == 0 && ValueIs("VERTEX")) {
        // A vertex keeps the values of the one before for the codes it does not give.
        ReadFieldsUntilCodeZero([&](int group, const char* text) {
            switch (group) {
            case 8:
                // The number comes from the vertices, the last one given winning; the POLYLINE's
                // own code 8 goes only to the header's layer name.
                polyline.layerNumber = LayerNumber(text);
                break;
            case 10:
                vertex.x = DXFParseReal(text);
                break;
            case 20:
                vertex.y = DXFParseReal(text);
                break;
            case 30:
                vertex.z = DXFParseReal(text);
                break;
            case 42:
                vertex.bulge = DXFParseReal(text);
                break;
            default:
                break;
            }
        });
        polyline.vertices.push_back(vertex);
    }
    // SEQEND, or whatever ended the vertices, is passed over by the next read like any unknown entity.
    // Anything but SEQEND means the list was cut short, or a vertex's marker was lost.
    if (!(code == 0 && ValueIs("SEQEND")))
        NoteDamage("a POLYLINE whose vertex list ends without SEQEND");
}

// The AAMA and ASTM files of the 2000 and later layouts give a piece's cut and sew lines as
// LWPOLYLINEs: their layer, closing flag and bulges are read as a POLYLINE's are, since read as
// open lines on layer 0 (their coordinates alone) such a file would bring in no piece outline.
void DXFReader::ReadLightweightPolyline(DXFEntityHeader& header, DXFPolylineEntity& polyline)
{
    double pendingX = 0.0;
    bool pending = false;
    bool pairing = true;
    double elevation = 0.0;
    // Stays -1 when the file states no count, and then none is checked.
    std::int64_t count = -1;
    ReadFieldsUntilCodeZero([&](int group, const char* text) {
        ReadHeaderCode(header, group, text, true, true);
        switch (group) {
        case 8:
            polyline.layerNumber = LayerNumber(text);
            break;
        case 70:
            polyline.flags = static_cast<std::uint16_t>(DXFParseInteger(text));
            break;
        case 90:
            count = DXFParseInteger(text);
            break;
        case 38:
            // Applies to the vertices that follow it, because each takes the elevation at the
            // moment it is added.
            elevation = DXFParseReal(text);
            break;
        case 43:
            polyline.constantWidth = DXFParseReal(text);
            break;
        case 10:
            // A second x before any y breaks the pairing for good, even if later vertices are
            // whole: codes 10, 10, 20 add one vertex, with the second x.
            pairing = pairing && !pending;
            pendingX = DXFParseReal(text);
            pending = true;
            break;
        case 20:
            pairing = pairing && pending;
            pending = false;
            // The y completes the vertex. Its bulge starts at 0, so unlike in a POLYLINE a curved
            // segment does not bend the ones after it.
            polyline.vertices.push_back(DXFVertex{pendingX, DXFParseReal(text), elevation, 0.0});
            break;
        case 42:
            // The bulge of the segment that starts at the vertex just given.
            if (!polyline.vertices.empty())
                polyline.vertices.back().bulge = DXFParseReal(text);
            break;
        default:
            break;
        }
    });
    // A pending x means the last vertex had no y and was not added. The count is compared only
    // when the pairs are whole, so one fault is not reported twice.
    if (!pairing || pending)
        NoteDamage("an LWPOLYLINE vertex given one coordinate without the other");
    else if (count >= 0 && count != std::int64_t(polyline.vertices.size()))
        NoteDamage("an LWPOLYLINE of " + std::to_string(count) + " vertices that gives " +
                   std::to_string(polyline.vertices.size()));
}

void DXFReader::ReadSpline(DXFPolylineEntity& polyline)
{
    // The control points stand for the curve; a spline's other codes (knots, weights, tolerances in
    // 40 to 44, fit points) are not read.
    double pendingX = 0.0;
    // Each y completes a control point with the last x. The header is not filled here, so a spline
    // keeps the layer, colour and line type that the reset left.
    ReadFieldsUntilCodeZero([&](int group, const char* text) {
        if (group == 10)
            pendingX = DXFParseReal(text);
        else if (group == 20)
            polyline.vertices.push_back(DXFVertex{pendingX, DXFParseReal(text), 0.0, 0.0});
    });
}

void DXFReader::ReadMultilineText(DXFEntityHeader& header, DXFTextEntity& text)
{
    text.multiline = true;
    text.widthFactor = 1.0;
    // The text comes in chunks of up to 250 bytes: codes 3, then the last one as code 1.
    std::string chunks;
    // Kept apart from the chunks, so that it goes to the end of the text wherever code 1 stands
    // among them.
    std::string last;
    bool rotated = false;
    DXFPoint3 axis{1.0, 0.0, 0.0};
    ReadFieldsUntilCodeZero([&](int group, const char* value) {
        ReadHeaderCode(header, group, value, true, true);
        switch (group) {
        case 8:
            text.layerNumber = LayerNumber(value);
            break;
        case 3:
            // The text is cut to the value size in the end, so collecting beyond it would only
            // cost memory on a very long text.
            if (chunks.size() < std::size_t(kDXFValueSize))
                chunks += value;
            break;
        case 1:
            last = value;
            break;
        case 7:
            DXFCopyField(text.styleName, kDXFNameSize, value);
            break;
        case 40:
            text.height = DXFParseReal(value);
            break;
        case 50:
            text.rotation = DXFParseReal(value);
            // Remembered separately from the angle, since a given angle of 0 must also win over
            // the axis.
            rotated = true;
            break;
        default:
            ReadPoint(text.firstAlignment, group, 10, value);
            ReadPoint(axis, group, 11, value);
            break;
        }
    });
    // Without an angle the direction of the text's X axis gives it.
    if (!rotated && (axis.x != 0.0 || axis.y != 0.0))
        text.rotation = std::atan2(axis.y, axis.x) * 180.0 / 3.14159265358979323846;
    DXFCopyField(text.text, kDXFValueSize, (chunks + last).c_str());
}

template <typename Record, typename Assign>
void DXFReader::ReadEntityFields(DXFEntityHeader& header, DXFEntityData& data, std::uint16_t type, bool thickness,
                                 Assign&& assign)
{
    header.type = type;
    // A new default record replaces whatever the last entity left in data, so no old field
    // survives. The reference holds while the fields are read, as nothing else is put into data
    // meanwhile.
    Record& record = data.emplace<Record>();
    ReadFieldsUntilCodeZero([&](int group, const char* text) {
        ReadHeaderCode(header, group, text, true, thickness);
        assign(record, group, text);
    });
}

namespace {

// One byte of the 16-bit justification field: the low one (shift 0) or the high one (shift 8).
void TakeJustificationByte(std::uint16_t& field, unsigned shift, const char* text)
{
    // The other byte is kept, so codes 72 and 73 can come in either order: 72 with 1 and 73 with 2
    // give 0x0201.
    const unsigned keep = shift == 0 ? 0xFF00u : 0x00FFu;
    field =
        static_cast<std::uint16_t>((field & keep) | ((static_cast<unsigned>(DXFParseInteger(text)) & 0xFFu) << shift));
}

} // namespace

// Chooses by the marker still in value, so it has to be called right after a code 0 was read. On
// true, value already holds the marker that follows the entity. On false nothing was read and
// header and data are unchanged, which lets NextEntity pass over the unknown entity itself.
bool DXFReader::ReadEntityRecord(DXFEntityHeader& header, DXFEntityData& data)
{
    if (ValueIs("LINE")) {
        ReadEntityFields<DXFLineEntity>(header, data, DXFEntityLine, true, [](auto& line, int group, const char* text) {
            if (group == 8)
                line.layerNumber = LayerNumber(text);
            ReadPoint(line.start, group, 10, text);
            ReadPoint(line.end, group, 11, text);
        });
    } else if (ValueIs("POINT")) {
        ReadEntityFields<DXFPointEntity>(header, data, DXFEntityPoint, true,
                                         [](auto& point, int group, const char* text) {
                                             if (group == 8)
                                                 point.layerNumber = LayerNumber(text);
                                             TakeReal(point.angle, group, 50, text);
                                             ReadPoint(point.position, group, 10, text);
                                         });
    } else if (ValueIs("CIRCLE")) {
        ReadEntityFields<DXFCircleEntity>(header, data, DXFEntityCircle, true,
                                          [](auto& circle, int group, const char* text) {
                                              TakeReal(circle.radius, group, 40, text);
                                              ReadPoint(circle.centre, group, 10, text);
                                          });
    } else if (ValueIs("ELLIPSE")) {
        ReadEntityFields<DXFEllipseEntity>(header, data, DXFEntityEllipse, true,
                                           [](auto& ellipse, int group, const char* text) {
                                               TakeReal(ellipse.ratio, group, 40, text);
                                               TakeReal(ellipse.startParameter, group, 41, text);
                                               TakeReal(ellipse.endParameter, group, 42, text);
                                               ReadPoint(ellipse.centre, group, 10, text);
                                               ReadPoint(ellipse.majorAxisEnd, group, 11, text);
                                           });
    } else if (ValueIs("TEXT")) {
        ReadEntityFields<DXFTextEntity>(header, data, DXFEntityText, true,
                                        [](auto& entity, int group, const char* text) {
                                            if (group == 8)
                                                entity.layerNumber = LayerNumber(text);
                                            TakeReal(entity.height, group, 40, text);
                                            TakeReal(entity.rotation, group, 50, text);
                                            TakeReal(entity.widthFactor, group, 41, text);
                                            if (group == 72)
                                                TakeJustificationByte(entity.justification, 0, text);
                                            else if (group == 73)
                                                TakeJustificationByte(entity.justification, 8, text);
                                            else if (group == 7)
                                                DXFCopyField(entity.styleName, kDXFNameSize, text);
                                            else if (group == 1)
                                                DXFCopyField(entity.text, kDXFValueSize, text);
                                            ReadPoint(entity.firstAlignment, group, 10, text);
                                            ReadPoint(entity.secondAlignment, group, 11, text);
                                        });
    } else if (ValueIs("ARC")) {
        ReadEntityFields<DXFArcEntity>(header, data, DXFEntityArc, true, [](auto& arc, int group, const char* text) {
            TakeReal(arc.radius, group, 40, text);
            TakeReal(arc.startAngle, group, 50, text);
            TakeReal(arc.endAngle, group, 51, text);
            ReadPoint(arc.centre, group, 10, text);
        });
    } else if (ValueIs("SOLID")) {
        ReadEntityFields<DXFSolidEntity>(
            header, data, DXFEntitySolid, true, [](auto& solid, int group, const char* text) {
                // Corner 2 takes codes 12, 22 and 32; the calls whose base does not fit the code
                // do nothing.
                for (int corner = 0; corner < 4; ++corner)
                    ReadPoint(solid.corners[static_cast<std::size_t>(corner)], group, 10 + corner, text);
            });
    } else if (ValueIs("INSERT")) {
        // An INSERT takes no thickness and no line type scale.
        ReadEntityFields<DXFInsertEntity>(header, data, DXFEntityInsert, false,
                                          [](auto& insert, int group, const char* text) {
                                              TakeReal(insert.scaleX, group, 41, text);
                                              TakeReal(insert.scaleY, group, 42, text);
                                              TakeReal(insert.scaleZ, group, 43, text);
                                              TakeReal(insert.rotation, group, 50, text);
                                              TakeName(insert.blockName, group, 2, text);
                                              ReadPoint(insert.insertion, group, 10, text);
                                          });
    } else if (ValueIs("POLYLINE")) {
        header.type = DXFEntityPolyline;
        ReadPolyline(header, data.emplace<DXFPolylineEntity>());
    } else if (ValueIs("LWPOLYLINE")) {
        // Given the same type as a POLYLINE, as splines are below, so a caller handles one kind of
        // vertex list.
        header.type = DXFEntityPolyline;
        ReadLightweightPolyline(header, data.emplace<DXFPolylineEntity>());
    } else if (ValueIs("SPLINE")) {
        header.type = DXFEntityPolyline;
        ReadSpline(data.emplace<DXFPolylineEntity>());
    } else if (ValueIs("MTEXT")) {
        // Newer writers give a piece's texts (its name, size, quantity) as one MTEXT of paragraphs:
        // passed over, their pieces would come in unnamed and unsized.
        header.type = DXFEntityText;
        ReadMultilineText(header, data.emplace<DXFTextEntity>());
    } else if (ValueIs("DIMENSION")) {
        ReadEntityFields<DXFDimensionEntity>(
            header, data, DXFEntityDimension, true, [](auto& dimension, int group, const char* text) {
                TakeReal(dimension.textRotation, group, 53, text);
                if (group == 2)
                    DXFCopyField(dimension.blockName, kDXFDimensionBlockNameSize, text);
                else if (group == 3)
                    DXFCopyField(dimension.styleName, kDXFNameSize, text);
                else if (group == 1)
                    DXFCopyField(dimension.text, kDXFDimensionTextSize, text);
                ReadPoint(dimension.firstDefinition, group, 13, text);
                ReadPoint(dimension.secondDefinition, group, 14, text);
                ReadPoint(dimension.dimensionLine, group, 10, text);
            });
    } else {
        return false;
    }
    return true;
}

bool DXFReader::NextEntity(DXFEntityHeader& header, DXFEntityData& data)
{
    // Entities come only from the ENTITIES section or from a block whose header has been read;
    // between blocks there are none.
    if (section != DXFSectionEntities && !(section == DXFSectionBlocks && inBlock))
        return false;
    StorePosition();
    ReadPair();
    // An entity has to start with a code 0; any other pair is put back and left unread.
    if (code != 0) {
        RestorePosition();
        return false;
    }
    header.Reset();
    // From here the damage collects for this call alone: that of the entity returned and of any
    // unknown ones passed over before it.
    damage.clear();
    bool result = false;
    // Each round starts with a marker in value. An unknown entity is read up to the next marker,
    // which the next round then tries.
    for (;;) {
        if (ReadEntityRecord(header, data)) {
            result = true;
            break;
        }
        // An entity of a kind the reader does not know (SEQEND, VIEWPORT, a misspelt or lower-case
        // name): passed over up to the next group code 0.
        ReadFieldsUntilCodeZero([](int, const char*) {});
        // The test for the end of the file is needed too: there each pair reads as code 0 with an
        // empty value, and the loop would never end.
        if (ValueIs("ENDBLK") || ValueIs("ENDSEC") || position >= fileSize)
            break;
    }
    // The marker that ended the last entity may also end the block. It is dealt with now, so this
    // call still returns its entity and the next one finds inBlock false.
    if (section == DXFSectionBlocks && inBlock && code == 0 && ValueIs("ENDBLK")) {
        LeaveBlock();
        return result;
    }
    // The ENDSEC is not put back: the section is over, and NextSection searches on from behind it.
    if (section == DXFSectionEntities && code == 0 && ValueIs("ENDSEC")) {
        section = DXFSectionNone;
        return result;
    }
    // The group code 0 that ended the entity starts the next read.
    RestorePosition();
    return result;
}

} // namespace Velira
