#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Velira {

// ---- What an ASCII DXF file is taken apart into ---------------------------------------------------
// A DXF file is a run of pairs of text lines: a group code (an integer) on one line, its value on the
// next. The reader knows the sections, four of the tables, block headers and the entities a pattern
// file uses, in every release from R10 on; everything else is passed over. Binary DXF is not read:
// the reader tells such a file by its opening line.

enum DXFSectionKind : int
{
    DXFSectionNone = 0,
    DXFSectionHeader = 1,
    DXFSectionTables = 4,
    DXFSectionBlocks = 8,
    DXFSectionEntities = 16,
    // Any other section name (CLASSES, OBJECTS, THUMBNAILIMAGE, ...).
    DXFSectionOther = 64
};

enum DXFTableKind : int
{
    DXFTableNone = 0,
    DXFTableDimStyle = 4,
    DXFTableLayer = 8,
    DXFTableLineType = 16,
    DXFTableStyle = 32,
    // Any other table name (VPORT, VIEW, UCS, APPID, BLOCK_RECORD, ...).
    DXFTableOther = 512
};

// The type number of an entity, shared by the reader, the drawing store and the pattern import. The
// numbers between are not used.
enum DXFEntityType : std::uint16_t
{
    DXFEntityNone = 0,
    DXFEntityLine = 1,
    DXFEntityPoint = 2,
    DXFEntityCircle = 3,
    DXFEntityEllipse = 5,
    // Also given to MTEXT.
    DXFEntityText = 7,
    DXFEntityArc = 8,
    DXFEntitySolid = 11,
    DXFEntityInsert = 14,
    // Also given to LWPOLYLINE and SPLINE (whose control points become the vertices).
    DXFEntityPolyline = 19,
    DXFEntityDimension = 23
};

// The sizes of the fixed character fields; a longer value is cut to the size less one.
inline constexpr int kDXFNameSize = 512;
inline constexpr int kDXFValueSize = 2048;
inline constexpr int kDXFCodeLineSize = 32;
inline constexpr int kDXFDimensionBlockNameSize = 16;
inline constexpr int kDXFDimensionTextSize = 1024;
inline constexpr int kDXFMaxDashLengths = 30;

struct DXFPoint3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// What every entity carries, set to its defaults before each entity. Codes 39 and 48 are read for every
// kind but INSERT; codes 6, 8 and 62 for every kind but SPLINE.
struct DXFEntityHeader
{
    std::uint16_t type = DXFEntityNone;
    char layerName[kDXFNameSize] = {};    // code 8
    char lineTypeName[kDXFNameSize] = {}; // code 6
    std::int16_t colour = 256;            // code 62; 256 is "by layer"
    double thickness = 0.0;               // code 39
    double lineTypeScale = 1.0;           // code 48
    // No group code sets it.
    DXFPoint3 extrusion{0.0, 0.0, 1.0};

    void Reset() { *this = DXFEntityHeader(); }
};

// ---- Entity records; every field the file does not give is zero -------------------------------------
// The layer number is the layer name parsed as a decimal integer: the AAMA layer "1" gives 1, a name
// that does not begin with a number gives 0.

struct DXFLineEntity
{
    std::int16_t layerNumber = 0;
    DXFPoint3 start; // 10, 20, 30
    DXFPoint3 end;   // 11, 21, 31
};

struct DXFPointEntity
{
    std::int16_t layerNumber = 0;
    DXFPoint3 position; // 10, 20, 30
    double angle = 0.0; // 50: the point's X axis, degrees
};

struct DXFCircleEntity
{
    DXFPoint3 centre;    // 10, 20, 30
    double radius = 0.0; // 40
};

struct DXFEllipseEntity
{
    DXFPoint3 centre;            // 10, 20, 30
    DXFPoint3 majorAxisEnd;      // 11, 21, 31, relative to the centre
    double ratio = 0.0;          // 40: minor to major axis
    double startParameter = 0.0; // 41
    double endParameter = 0.0;   // 42
};

// TEXT, and MTEXT with its text chunks joined (codes 3 in order, then 1) and its formatting codes
// left in.
struct DXFTextEntity
{
    std::int16_t layerNumber = 0; // 8
    // An MTEXT: the text may hold formatting codes and paragraph breaks.
    bool multiline = false;
    DXFPoint3 firstAlignment; // 10, 20, 30
    double height = 0.0;      // 40
    double rotation = 0.0;    // 50
    double widthFactor = 0.0; // 41
    double obliqueAngle = 0.0;
    // Horizontal justification (72) in the low byte, vertical (73) in the high byte.
    std::uint16_t justification = 0;
    DXFPoint3 secondAlignment;         // 11, 21, 31
    char styleName[kDXFNameSize] = {}; // 7
    char text[kDXFValueSize] = {};     // 1
};

struct DXFArcEntity
{
    DXFPoint3 centre;        // 10, 20, 30
    double radius = 0.0;     // 40
    double startAngle = 0.0; // 50
    double endAngle = 0.0;   // 51
};

struct DXFSolidEntity
{
    // 10..13, 20..23, 30..33
    std::array<DXFPoint3, 4> corners{};
};

struct DXFInsertEntity
{
    DXFPoint3 insertion;               // 10, 20, 30
    double scaleX = 1.0;               // 41
    double scaleY = 1.0;               // 42
    double scaleZ = 1.0;               // 43
    double rotation = 0.0;             // 50
    char blockName[kDXFNameSize] = {}; // 2
};

struct DXFVertex
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double bulge = 0.0; // 42
};

// POLYLINE with its VERTEX entries, an LWPOLYLINE with its vertices (10, 20 and the bulge 42 of each)
// and its layer, or a SPLINE (its control points from codes 10 and 20 only, open, layer number 0).
struct DXFPolylineEntity
{
    std::vector<DXFVertex> vertices;
    // 70; bit 1 is a closed polyline.
    std::uint16_t flags = 0;
    // 43 of an LWPOLYLINE: the width of every segment; a pattern takes the line's middle.
    double constantWidth = 0.0;
    // Code 250: the mark the program's own DXF export writes on every polyline, kept unchanged.
    std::int16_t exportMark = 0;
    // From the last vertex that carried code 8.
    std::int16_t layerNumber = 0;
};

struct DXFDimensionEntity
{
    DXFPoint3 firstDefinition;                       // 13, 23, 33
    DXFPoint3 secondDefinition;                      // 14, 24, 34
    double textRotation = 0.0;                       // 53
    DXFPoint3 dimensionLine;                         // 10, 20, 30
    char blockName[kDXFDimensionBlockNameSize] = {}; // 2
    char styleName[kDXFNameSize] = {};               // 3
    char text[kDXFDimensionTextSize] = {};           // 1
};

// The data record of the entity last read: the alternative matches the header's type.
using DXFEntityData =
    std::variant<std::monostate, DXFLineEntity, DXFPointEntity, DXFCircleEntity, DXFEllipseEntity, DXFTextEntity,
                 DXFArcEntity, DXFSolidEntity, DXFInsertEntity, DXFPolylineEntity, DXFDimensionEntity>;

// ---- Table records ------------------------------------------------------------------------------------

struct DXFLayerRecord
{
    char name[kDXFNameSize] = {};         // 2
    std::uint8_t flags = 0;               // 70
    std::int16_t colour = 0;              // 62
    char lineTypeName[kDXFNameSize] = {}; // 6
};

struct DXFLineTypeRecord
{
    char name[kDXFNameSize] = {};        // 2
    std::uint8_t flags = 0;              // 70
    char description[kDXFNameSize] = {}; // 3
    std::int16_t dashItemCount = 0;      // 73
    double patternLength = 0.0;          // 40
    // Code 49 in the order given, at most kDXFMaxDashLengths kept.
    std::array<double, kDXFMaxDashLengths> dashLengths{};
    int dashLengthCount = 0;
};

struct DXFTextStyleRecord
{
    char name[kDXFNameSize] = {};     // 2
    char fontFile[kDXFNameSize] = {}; // 3
    std::uint8_t flags = 0;           // 70
    std::int16_t generationFlags = 0; // 71
    double fixedHeight = 0.0;         // 40
    double widthFactor = 0.0;         // 41
    double lastHeight = 0.0;          // 42
    double obliqueAngle = 0.0;        // 50
};

struct DXFDimStyleRecord
{
    char name[kDXFNameSize] = {};             // 2
    std::uint8_t flags = 0;                   // 70
    std::int16_t dimensionLineColour = 0;     // 176
    double dimensionLineExtension = 0.0;      // 46
    std::int16_t extensionLineColour = 0;     // 177
    double extensionLineExtension = 0.0;      // 44
    double extensionLineOffset = 0.0;         // 42
    char firstArrowBlock[kDXFNameSize] = {};  // 6
    char secondArrowBlock[kDXFNameSize] = {}; // 7
    double arrowSize = 0.0;                   // 41
    std::int32_t textStyle = 0;               // 340, parsed as a decimal integer
    std::int16_t textColour = 0;              // 178
    double textHeight = 0.0;                  // 140
    std::int16_t textAboveLine = 0;           // 77
    double gap = 0.0;                         // 147
};

// The record of the table being read: the alternative matches the table kind.
using DXFTableRecord =
    std::variant<std::monostate, DXFLayerRecord, DXFLineTypeRecord, DXFTextStyleRecord, DXFDimStyleRecord>;

struct DXFBlockHeader
{
    // Code 2 or code 3, whichever comes later.
    char name[kDXFNameSize] = {};
    std::uint8_t flags = 0;            // 70
    char layerName[kDXFNameSize] = {}; // 8
};

// ---- The reader -----------------------------------------------------------------------------------------
// One open file, read forward through a 32 KB window, with a one-pair step back: every routine stores
// the position before each pair it reads, so that the routine that follows can read again the group
// code 0 that ended the previous record. Nothing from the file is trusted: a line longer than its
// buffer is cut and the rest passed over, values that are not numbers read as 0, unknown names are
// skipped, and the end of the file ends whatever is being read as if a group code 0 with an empty
// value stood there. The reader shows no messages; its callers report failures.
//
// Every routine consumes at least one line of the file or returns, so no input makes it loop for
// ever. GUI thread; one reader per file.
class DXFReader
{
public:
    static constexpr int kWindowSize = 32768;

    // Opens the file read-only, measures it and fills the first window; nothing when it cannot be
    // opened or is 2 GB or larger (positions are 32-bit).
    static std::unique_ptr<DXFReader> Open(const QString& path);
    ~DXFReader();
    DXFReader(const DXFReader&) = delete;
    DXFReader& operator=(const DXFReader&) = delete;

    // Closes the file; true when it closed without error. The reader reads nothing afterwards.
    bool Close();

    // Moves to the next section and returns its kind; 0 when no further section exists. A section the
    // caller does not handle is passed over by the next search.
    int NextSection();
    // The current section kind; 0 once a section ended.
    int Section() const { return section; }
    // Scans forward for the pair (0, name), compared exactly and case-sensitively; true with the
    // position after it. A failed search leaves the position where it was.
    bool FindMarker(const char* name);
    // Reads the pair after a TABLE marker and sets the table kind from its value.
    void ReadTableKind();
    // The table kind while the section is TABLES, else 0.
    int TableKind() const { return section == DXFSectionTables ? tableKind : DXFTableNone; }
    // Reads the next record of the current table (finding the next TABLE when none is open) into
    // record; returns the table kind, or 0 when no record of a known kind was read. ENDTAB closes the
    // table, and an ENDSEC right after it the section.
    int NextTableRecord(DXFTableRecord& record);
    // Reads a BLOCK's header, right after its marker. An empty block (ENDBLK at once) leaves the reader
    // outside any block; otherwise the entities of the block follow.
    void ReadBlockHeader(DXFBlockHeader& header);
    // The file begins the way binary DXF files begin ("AutoCAD Binary DXF"), which this reader
    // cannot take apart.
    bool IsBinary() const { return binary; }
    // The file ends the way a whole DXF file ends: with the pair (0, EOF), or at least the ENDSEC of
    // its last section. False for a file cut short.
    bool EndsComplete() const { return endsComplete; }
    // Reads the next entity of the ENTITIES section or of the current block into header and data;
    // true when an entity was read. Entities of unknown kinds are passed over; ENDBLK and ENDSEC end
    // the block and the section.
    bool NextEntity(DXFEntityHeader& header, DXFEntityData& data);
    // What was found damaged in the entity NextEntity read last, empty when nothing was: a group code
    // or a number that does not parse, a point given one coordinate without the other, a polyline
    // whose vertex list is cut short. The entity's values are read all the same.
    const std::string& EntityDamage() const { return damage; }

    // ---- Primitives ---------------------------------------------------------------------------------
    // Copies one line (up to CR, LF, CR LF or the end of the file) into buffer, cut to size - 1 bytes
    // and ended by a zero byte. False, with the buffer as it was, at or past the end of the file.
    bool ReadLine(char* buffer, int size);
    // Reads a group code line and, when it is not empty, its value line into the current pair. An
    // empty code line leaves the previous pair in place. At the end of the file the pair becomes
    // (0, "") and the result is false.
    bool ReadPair();
    void StorePosition() { savedPosition = position; }
    void RestorePosition() { position = savedPosition; }

    // The current pair.
    int Code() const { return code; }
    const char* Value() const { return value; }
    bool ValueIs(const char* text) const;
    std::int32_t Position() const { return position; }
    std::int32_t FileSize() const { return fileSize; }

private:
    DXFReader() = default;

    // The byte at the absolute position, reading the window that holds it; -1 when the file has none
    // there any more.
    int ByteAt(std::int32_t at);
    // Reads pairs until group code 0 (the position stored before each), handing every other pair to
    // take.
    template <typename Take>
    void ReadFieldsUntilCodeZero(Take&& take);
    // Reads an entity's pairs into a new record of its kind, the header's codes first (thickness: the
    // kind takes codes 39 and 48), then assign for the record's own.
    template <typename Record, typename Assign>
    void ReadEntityFields(DXFEntityHeader& header, DXFEntityData& data, std::uint16_t type, bool thickness,
                          Assign&& assign);
    // The record reader of an entity name; false for a name the reader does not know.
    bool ReadEntityRecord(DXFEntityHeader& header, DXFEntityData& data);
    void ReadPolyline(DXFEntityHeader& header, DXFPolylineEntity& polyline);
    void ReadLightweightPolyline(DXFEntityHeader& header, DXFPolylineEntity& polyline);
    void ReadSpline(DXFPolylineEntity& polyline);
    void ReadMultilineText(DXFEntityHeader& header, DXFTextEntity& text);
    // Looks at the file's first and last bytes: binary DXF, and whether it ends as a whole file does.
    void InspectFrame();
    // Reads the pairs of a table record up to the group code 0 after it, then steps back to that pair.
    void ReadTableRecord(DXFTableRecord& record);
    // After ENDBLK: reads ENDBLK's own pairs up to the next group code 0; ENDSEC there ends the
    // section (positioned after it), anything else is left for the next read.
    void LeaveBlock();

    std::FILE* file = nullptr;
    std::int32_t fileSize = 0;
    std::array<char, kWindowSize> window{};
    std::int32_t windowStart = 0;
    std::int32_t windowLength = 0;
    std::int32_t position = 0;
    std::int32_t savedPosition = 0;
    int section = DXFSectionNone;
    int tableKind = DXFTableNone;
    bool inBlock = false;
    bool binary = false;
    bool endsComplete = false;
    // The first damage met since NextEntity began (EntityDamage).
    std::string damage;
    void NoteDamage(std::string text)
    {
        if (damage.empty())
            damage = std::move(text);
    }

    // The current pair. It lives in the reader rather than in the program, so that two files can be
    // read at the same time.
    int code = 0;
    char value[kDXFValueSize] = {};
};

// ---- Values as the C library parses them, independent of the locale ----------------------------------
// Leading white space, an optional sign and decimal digits, up to the first other character; no digits
// give 0, values beyond 32 bits are clamped.
std::int32_t DXFParseInteger(const char* text);
// A real with a point as decimal separator and an optional exponent, whatever the locale; no number,
// and "inf", "nan" or a value beyond the range of a double, give 0.
double DXFParseReal(const char* text);
// Copies text into a fixed field of size bytes, cut to size - 1 and ended by a zero byte.
void DXFCopyField(char* field, int size, const char* text);

} // namespace Velira
