#pragma once

#include "engine/dxf/DXFReader.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Velira {

// ---- What the store keeps of a DXF file ---------------------------------------------------------------
// The LAYER, LTYPE and STYLE tables, up to 256 blocks each with its entities in file order, and the
// entities of the ENTITIES section. Names of layers, line types, text styles and blocks become ids on
// the way in; an id of 0 means none. Ids come from one counter shared by table entries, blocks and
// entities: the first id given is 16.

struct DXFLayerEntry
{
    std::uint32_t id = 0;
    DXFLayerRecord record;
    // The LTYPE entry named by the record's line type; a layer is kept only when there is one.
    std::uint32_t lineTypeId = 0;
};

struct DXFLineTypeEntry
{
    std::uint32_t id = 0;
    DXFLineTypeRecord record;
};

struct DXFTextStyleEntry
{
    std::uint32_t id = 0;
    DXFTextStyleRecord record;
};

// What the store keeps of every entity besides its data.
struct StoredEntityHeader
{
    std::uint16_t type = DXFEntityNone;
    std::uint32_t id = 0;
    // The entries named by the entity's layer and line type; 0 when the name is empty or not in its
    // table.
    std::uint32_t layerId = 0;
    std::uint32_t lineTypeId = 0;
    std::int16_t colour = 256;
    double thickness = 0.0;
    double lineTypeScale = 1.0;
    DXFPoint3 extrusion{0.0, 0.0, 1.0};
    // The list positions of the entity before and after this one; -1 before the first.
    std::int32_t previous = -1;
    std::int32_t next = 0;
};

struct DXFStoredText
{
    // The layer name as a number, as for lines and points.
    std::int16_t layerNumber = 0;
    // From an MTEXT: formatting codes and paragraph breaks may stand in the text.
    bool multiline = false;
    DXFPoint3 firstAlignment;
    double height = 0.0;
    double rotation = 0.0;
    double widthFactor = 0.0;
    double obliqueAngle = 0.0;
    std::uint16_t justification = 0;
    DXFPoint3 secondAlignment;
    // The STYLE entry named by the text's style; 0 when the name is empty or not found.
    std::uint32_t styleId = 0;
    // The text's bytes, at most kDXFValueSize - 1 of them.
    std::string text;
};

struct DXFStoredInsert
{
    DXFPoint3 insertion;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scaleZ = 1.0;
    double rotation = 0.0;
    // The block the INSERT names (an INSERT of a block not yet read is not kept).
    std::uint32_t blockId = 0;
};

// POLYLINE, LWPOLYLINE and SPLINE, with vertices owned by the store.
struct DXFStoredPolyline
{
    std::vector<DXFVertex> vertices;
    std::uint16_t flags = 0;
    double constantWidth = 0.0;
    std::int16_t exportMark = 0;
    std::int16_t layerNumber = 0;
};

// LINE, POINT, CIRCLE, ARC and SOLID keep the reader's record; ELLIPSE and DIMENSION are not kept.
using DXFStoredData = std::variant<std::monostate, DXFLineEntity, DXFPointEntity, DXFCircleEntity, DXFArcEntity,
                                   DXFSolidEntity, DXFStoredText, DXFStoredInsert, DXFStoredPolyline>;

struct DXFStoredEntity
{
    StoredEntityHeader header;
    DXFStoredData data;
};

// The entities of a block or of the ENTITIES section, in the order they were read, with the read
// cursor of DXFDrawing::ReadEntity.
struct DXFEntityList
{
    std::vector<DXFStoredEntity> entities;
    std::size_t cursor = 0;

    int Count() const { return static_cast<int>(entities.size()); }
};

struct DXFBlockEntry
{
    std::uint32_t id = 0;
    char name[kDXFNameSize] = {};
    std::uint8_t flags = 0;
    // The LAYER entry named by the block header's layer; 0 when there is none.
    std::uint32_t layerId = 0;
    DXFEntityList entityList;
};

enum class DXFSearchMode
{
    ByName,
    ById
};

enum class DXFReadMode
{
    First,
    Next
};

// The in-memory store of one DXF file, what the pattern import reads. Made empty, filled once by
// LoadDXFDrawing and read afterwards; loading into a store that holds data adds to it. GUI thread.
class DXFDrawing
{
public:
    static constexpr int kMaxTableEntries = 128;
    static constexpr int kMaxBlocks = 256;
    static constexpr std::uint32_t kFirstIdCounter = 15;

    // An empty store.
    static std::unique_ptr<DXFDrawing> Create();

    // The id of the entry whose name (exactly, case-sensitive) or id equals the key's, with the entry
    // copied into the key; 0 when there is none.
    std::uint32_t FindTableEntry(DXFSearchMode mode, DXFLayerEntry& key) const;
    std::uint32_t FindTableEntry(DXFSearchMode mode, DXFLineTypeEntry& key) const;
    std::uint32_t FindTableEntry(DXFSearchMode mode, DXFTextStyleEntry& key) const;
    // Adds the entry with the next id, which it returns; 0 when its table already has an entry of the
    // same name or is full, and for a layer whose line type id names no LTYPE entry.
    std::uint32_t AddTableEntry(const DXFLayerEntry& entry);
    std::uint32_t AddTableEntry(const DXFLineTypeEntry& entry);
    std::uint32_t AddTableEntry(const DXFTextStyleEntry& entry);

    // The index of the first block called exactly name, or -1; a found block becomes the cursor.
    int FindBlock(const char* name);
    // Adds the block with the next id, which it returns. A name some block already has gets the
    // suffix "_Add<n>", n from a counter of the whole run that starts at 0 and is never reset.
    std::uint32_t AddBlock(const DXFBlockEntry& entry);
    // Reads entities from the reader until it reports none and adds each to the block with the id, or
    // to the ENTITIES list for 0.
    void ReadEntities(DXFReader& reader, std::uint32_t blockId);
    // Appends the entity to the list, linking it to the one before; false when it is not added.
    bool AddEntity(DXFEntityList& list, const StoredEntityHeader& header, DXFStoredData data);
    // Copies the first entity of the block called blockName (the ENTITIES list for null), or the one at
    // the list's cursor, into header and data and moves the cursor past it; returns the entity's id,
    // or 0 when the list is empty or the cursor at its end.
    std::uint32_t ReadEntity(const char* blockName, StoredEntityHeader& header, DXFStoredData& data, DXFReadMode mode);

    const std::vector<DXFLayerEntry>& GetLayers() const { return layers; }
    const std::vector<DXFLineTypeEntry>& GetLineTypes() const { return lineTypes; }
    const std::vector<DXFTextStyleEntry>& GetTextStyles() const { return textStyles; }
    const std::vector<DXFBlockEntry>& GetBlocks() const { return blocks; }
    const DXFEntityList& GetEntities() const { return entityList; }
    std::uint32_t GetIdCounter() const { return idCounter; }

    // The index of the block last found or walked; the pattern import sets it when it walks the
    // blocks.
    int blockCursor = -1;

    // The drawing's unit, the HEADER's $INSUNITS (1 inches, 2 feet, 4 millimetres, 5 centimetres, 6
    // metres, ...); -1 when the file does not give it.
    int insUnits = -1;
    // The first entity the load found damaged (DXFReader::EntityDamage): what was wrong, and the name
    // of the block it lies in (empty for the ENTITIES section). Empty when none was.
    std::string damage;
    std::string damagedBlock;

private:
    DXFDrawing() = default;

    template <typename Entry>
    static std::uint32_t FindEntry(const std::vector<Entry>& table, DXFSearchMode mode, Entry& key);
    template <typename Entry>
    std::uint32_t AddEntry(std::vector<Entry>& table, const Entry& entry);
    // The id of the table's entry with the name; 0 for an empty name or none.
    template <typename Entry>
    static std::uint32_t IdOfName(const std::vector<Entry>& table, const char* name);
    // The id of the LAYER or LTYPE entry with the name; 0 for an empty name or none.
    std::uint32_t LayerIdOf(const char* name) const;
    std::uint32_t LineTypeIdOf(const char* name) const;
    // What the store keeps of the reader's record; nothing for a kind it drops.
    DXFStoredData Convert(DXFEntityData& data) const;
    DXFEntityList* ListOf(std::uint32_t blockId);

    std::uint32_t idCounter = kFirstIdCounter;
    std::vector<DXFLayerEntry> layers;
    std::vector<DXFLineTypeEntry> lineTypes;
    std::vector<DXFTextStyleEntry> textStyles;
    std::vector<DXFBlockEntry> blocks;
    DXFEntityList entityList;
};

// What a load found out about the file besides its content, for the caller's report.
struct DXFLoadReport
{
    bool opened = false;
    // A binary DXF file: nothing of it was read.
    bool binary = false;
    // The sections found, whether the store keeps anything of them or not.
    int sections = 0;
    // The file ends as a whole DXF file does; false for one cut short.
    bool complete = false;
};

// Reads the DXF file at path into the store: tables, blocks and entities. True when the file was read
// and closed without error; what was read stays in the store either way. False without a message
// when the file cannot be opened or is binary DXF (the caller reports it, report tells which);
// without a store the warning "Failed to initialize DXF loader." is shown.
bool LoadDXFDrawing(DXFDrawing* drawing, const QString& path, DXFLoadReport* report = nullptr);

} // namespace Velira
