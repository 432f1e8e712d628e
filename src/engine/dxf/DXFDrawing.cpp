/*
 * Fills the in-memory store of a DXF file and answers lookups in it. LoadDXFDrawing opens the
 * reader and hands each section to ReadHeader, ReadTables, ReadBlocks or ReadEntities, which put
 * what they read into the store. Names are turned into ids at that moment by searching what is
 * already stored, so tables have to come before the blocks and entities that refer to them. Table
 * entries, blocks and entities draw their ids from idCounter, and 0 stands for no match
 * throughout. The block name suffix counter is the one piece of state shared between stores.
 */
#include "engine/dxf/DXFDrawing.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"

#include <QtCore/QCoreApplication>

#include <atomic>
#include <cstring>
#include <new>

namespace Velira {

namespace {

// The number the next "_Add" suffix takes: counted over the whole run, so that a second import of the
// same file gives its doubled blocks new names.
std::atomic<int> nextBlockSuffix{0};

// One overload per entry type lets the FindEntry template reach the name in the same way for all
// three tables.
const char* NameOf(const DXFLayerEntry& entry)
{
    return entry.record.name;
}
const char* NameOf(const DXFLineTypeEntry& entry)
{
    return entry.record.name;
}
const char* NameOf(const DXFTextStyleEntry& entry)
{
    return entry.record.name;
}

} // namespace

// The constructor is private, so std::make_unique could not call it. The nothrow form gives a null
// pointer when memory runs out, and LoadDXFDrawing answers that null with its warning.
std::unique_ptr<DXFDrawing> DXFDrawing::Create()
{
    return std::unique_ptr<DXFDrawing>(new (std::nothrow) DXFDrawing());
}

// ---- Tables -------------------------------------------------------------------------------------------

template <typename Entry>
std::uint32_t DXFDrawing::FindEntry(const std::vector<Entry>& table, DXFSearchMode mode, Entry& key)
{
    // Only the key's id or only its name has to be filled in, depending on the mode. The first
    // match wins and overwrites the whole key; without a match the key stays as the caller set it.
    for (const Entry& entry : table) {
        const bool match =
            mode == DXFSearchMode::ById ? entry.id == key.id : std::strcmp(NameOf(entry), NameOf(key)) == 0;
        if (match) {
            key = entry;
            return entry.id;
        }
    }
    return 0;
}

std::uint32_t DXFDrawing::FindTableEntry(DXFSearchMode mode, DXFLayerEntry& key) const
{
    return FindEntry(layers, mode, key);
}

std::uint32_t DXFDrawing::FindTableEntry(DXFSearchMode mode, DXFLineTypeEntry& key) const
{
    return FindEntry(lineTypes, mode, key);
}

std::uint32_t DXFDrawing::FindTableEntry(DXFSearchMode mode, DXFTextStyleEntry& key) const
{
    return FindEntry(textStyles, mode, key);
}

template <typename Entry>
std::uint32_t DXFDrawing::AddEntry(std::vector<Entry>& table, const Entry& entry)
{
    // FindEntry writes the entry it finds into its key, so the search works on a copy and the
    // caller's entry stays untouched.
    Entry key = entry;
    if (FindEntry(table, DXFSearchMode::ByName, key) != 0 || table.size() >= std::size_t(kMaxTableEntries))
        return 0;
    Entry added = entry;
    // The counter moves only once the entry is accepted, so a refused duplicate or a full table
    // uses up no id. With the counter at its initial 15, the first entry gets 16.
    added.id = ++idCounter;
    table.push_back(added);
    return added.id;
}

std::uint32_t DXFDrawing::AddTableEntry(const DXFLayerEntry& entry)
{
    // A layer whose line type the file does not define is not kept.
    DXFLineTypeEntry lineType;
    // The search by id needs nothing but the id in the key. The zero test comes first because 0
    // means that the name was not resolved.
    lineType.id = entry.lineTypeId;
    if (entry.lineTypeId == 0 || FindTableEntry(DXFSearchMode::ById, lineType) == 0)
        return 0;
    return AddEntry(layers, entry);
}

std::uint32_t DXFDrawing::AddTableEntry(const DXFLineTypeEntry& entry)
{
    return AddEntry(lineTypes, entry);
}

std::uint32_t DXFDrawing::AddTableEntry(const DXFTextStyleEntry& entry)
{
    return AddEntry(textStyles, entry);
}

template <typename Entry>
std::uint32_t DXFDrawing::IdOfName(const std::vector<Entry>& table, const char* name)
{
    // An empty name counts as no reference at all, so it gives 0 without a search, even if the
    // table held an entry with an empty name.
    if (name[0] == '\0')
        return 0;
    Entry key;
    DXFCopyField(key.record.name, kDXFNameSize, name);
    return FindEntry(table, DXFSearchMode::ByName, key);
}

std::uint32_t DXFDrawing::LayerIdOf(const char* name) const
{
    return IdOfName(layers, name);
}

std::uint32_t DXFDrawing::LineTypeIdOf(const char* name) const
{
    return IdOfName(lineTypes, name);
}

// ---- Blocks -------------------------------------------------------------------------------------------

int DXFDrawing::FindBlock(const char* name)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (std::strcmp(blocks[i].name, name) == 0) {
            // A successful search moves blockCursor as a side effect, and a failed one leaves it
            // alone. Callers that must keep their place have to save it, as AddBlock does.
            blockCursor = static_cast<int>(i);
            return blockCursor;
        }
    return -1;
}

std::uint32_t DXFDrawing::AddBlock(const DXFBlockEntry& entry)
{
    // Only name, flags and layer are taken over. The new block starts with an empty entity list,
    // whatever the passed entry holds, and ReadEntities fills it afterwards.
    DXFBlockEntry added;
    DXFCopyField(added.name, kDXFNameSize, entry.name);
    added.flags = entry.flags;
    added.layerId = entry.layerId;
    // The suffixed name is not compared with the other blocks again.
    const int cursor = blockCursor;
    // A second block "A" becomes "A_Add0" if the run's counter stands at 0, and the next clash, in
    // this store or another, takes 1. The first block keeps its plain name, so lookups by "A"
    // still reach that one.
    if (FindBlock(added.name) >= 0) {
        const QByteArray suffixed =
            QByteArray(entry.name) + QStringLiteral("_Add%1").arg(nextBlockSuffix.fetch_add(1)).toLatin1();
        DXFCopyField(added.name, kDXFNameSize, suffixed.constData());
    }
    // The FindBlock call above may have moved the cursor to the block of the same name; adding a
    // block must not disturb a caller's walk.
    blockCursor = cursor;
    added.id = ++idCounter;
    blocks.push_back(std::move(added));
    return blocks.back().id;
}

// The pointer returned for a block points into the blocks vector, so it holds only until another
// block is added. An id that belongs to no block gives null.
DXFEntityList* DXFDrawing::ListOf(std::uint32_t blockId)
{
    if (blockId == 0)
        return &entityList;
    for (DXFBlockEntry& block : blocks)
        if (block.id == blockId)
            return &block.entityList;
    return nullptr;
}

// ---- Entities -----------------------------------------------------------------------------------------

DXFStoredData DXFDrawing::Convert(DXFEntityData& data) const
{
    // The lambda names its return type because std::visit needs the same type from every branch. A
    // std::monostate result means "do not keep", which AddEntity turns into false.
    return std::visit(
        [this](auto& record) -> DXFStoredData {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, DXFLineEntity> || std::is_same_v<Record, DXFPointEntity> ||
                          std::is_same_v<Record, DXFCircleEntity> || std::is_same_v<Record, DXFArcEntity> ||
                          std::is_same_v<Record, DXFSolidEntity>) {
                return record;
            } else if constexpr (std::is_same_v<Record, DXFTextEntity>) {
                DXFStoredText text;
                text.layerNumber = record.layerNumber;
                text.multiline = record.multiline;
                text.firstAlignment = record.firstAlignment;
                text.height = record.height;
                text.rotation = record.rotation;
                text.widthFactor = record.widthFactor;
                text.obliqueAngle = record.obliqueAngle;
                text.justification = record.justification;
                text.secondAlignment = record.secondAlignment;
                // The style is resolved while the text is read, so its STYLE entry must already be
                // stored; otherwise the id stays 0 and the text is kept without a style.
                text.styleId = IdOfName(textStyles, record.styleName);
                text.text = record.text;
                return text;
            } else if constexpr (std::is_same_v<Record, DXFInsertEntity>) {
                // Blocks are looked up while the INSERT is read: one defined later is not found.
                for (const DXFBlockEntry& block : blocks)
                    if (std::strcmp(block.name, record.blockName) == 0) {
                        // With several blocks of one name in the file, the INSERT gets the first,
                        // since later ones were renamed when they were added. This loop does not
                        // use FindBlock, which would move blockCursor and is not const.
                        DXFStoredInsert insert;
                        insert.insertion = record.insertion;
                        insert.scaleX = record.scaleX;
                        insert.scaleY = record.scaleY;
                        insert.scaleZ = record.scaleZ;
                        insert.rotation = record.rotation;
                        insert.blockId = block.id;
                        return insert;
                    }
                return std::monostate();
            } else if constexpr (std::is_same_v<Record, DXFPolylineEntity>) {
                DXFStoredPolyline polyline;
                // The vertices are moved, not copied, which is why Convert takes its data by
                // non-const reference. The reader's record is spent afterwards and must not be
                // read again.
                polyline.vertices = std::move(record.vertices);
                polyline.flags = record.flags;
                polyline.constantWidth = record.constantWidth;
                polyline.exportMark = record.exportMark;
                polyline.layerNumber = record.layerNumber;
                return polyline;
            } else {
                // ELLIPSE and DIMENSION are read but not kept.
                return std::monostate();
            }
        },
        data);
}

bool DXFDrawing::AddEntity(DXFEntityList& list, const StoredEntityHeader& header, DXFStoredData data)
{
    if (std::holds_alternative<std::monostate>(data))
        return false;
    try {
        DXFStoredEntity entity;
        entity.header = header;
        // Both links are positions worked out before the append. The first entity gets -1 and 1,
        // the third gets 1 and 3. The last entity's next therefore equals Count(), which is no
        // valid position until another entity follows.
        entity.header.previous = static_cast<std::int32_t>(list.entities.size()) - 1;
        entity.header.next = static_cast<std::int32_t>(list.entities.size()) + 1;
        entity.data = std::move(data);
        list.entities.push_back(std::move(entity));
    } catch (const std::bad_alloc&) {
        // That entity is dropped; the rest of the file is still read.
        return false;
    }
    return true;
}

void DXFDrawing::ReadEntities(DXFReader& reader, std::uint32_t blockId)
{
    DXFEntityHeader header;
    DXFEntityData data;
    while (reader.NextEntity(header, data)) {
        StoredEntityHeader stored;
        stored.type = header.type;
        // The id is provisional: the counter advances only after AddEntity succeeds. If an ELLIPSE
        // is dropped while the counter is 15, the following LINE still gets 16.
        stored.id = idCounter + 1;
        stored.layerId = LayerIdOf(header.layerName);
        stored.lineTypeId = LineTypeIdOf(header.lineTypeName);
        stored.colour = header.colour;
        stored.thickness = header.thickness;
        stored.lineTypeScale = header.lineTypeScale;
        stored.extrusion = header.extrusion;
        // Only the first damage is recorded; once the text is set, later ones are ignored. For
        // blockId 0 the block name stays empty, which marks the ENTITIES section.
        if (damage.empty() && !reader.EntityDamage().empty()) {
            damage = reader.EntityDamage();
            for (const DXFBlockEntry& block : blocks)
                if (blockId != 0 && block.id == blockId)
                    damagedBlock = block.name;
        }
        // An id without a block falls back to the ENTITIES list, so the entities are kept rather
        // than lost.
        DXFEntityList* list = ListOf(blockId);
        if (list == nullptr)
            list = &entityList;
        if (AddEntity(*list, stored, Convert(data)))
            ++idCounter;
        // Convert may have moved the vertices out of this record, so it is cleared before the
        // reader fills it again.
        data = std::monostate();
    }
}

std::uint32_t DXFDrawing::ReadEntity(const char* blockName, StoredEntityHeader& header, DXFStoredData& data,
                                     DXFReadMode mode)
{
    DXFEntityList* list = &entityList;
    if (blockName != nullptr) {
        const int index = FindBlock(blockName);
        if (index < 0)
            return 0;
        list = &blocks[static_cast<std::size_t>(index)].entityList;
    }
    // Each list has its own cursor, so walks over different blocks do not disturb one another. A
    // walk starts with First and goes on with Next until 0 comes back; header and data are then
    // left unchanged.
    if (mode == DXFReadMode::First)
        list->cursor = 0;
    if (list->cursor >= list->entities.size())
        return 0;
    const DXFStoredEntity& entity = list->entities[list->cursor++];
    header = entity.header;
    data = entity.data;
    return entity.header.id;
}

// ---- Loading ------------------------------------------------------------------------------------------

namespace {

void ReadTables(DXFDrawing& drawing, DXFReader& reader)
{
    while (reader.Section() == DXFSectionTables) {
        if (!reader.FindMarker("TABLE"))
            return;
        reader.ReadTableKind();
        const int kind = reader.TableKind();
        if (kind != DXFTableLayer && kind != DXFTableLineType && kind != DXFTableStyle && kind != DXFTableDimStyle)
            continue;
        DXFTableRecord record;
        do {
            // A record of another kind ends this table, and the outer loop then looks for the next
            // TABLE marker.
            if (reader.NextTableRecord(record) != kind)
                break;
            if (auto* layer = std::get_if<DXFLayerRecord>(&record)) {
                DXFLayerEntry entry;
                DXFCopyField(entry.record.name, kDXFNameSize, layer->name);
                entry.record.flags = layer->flags;
                entry.record.colour = layer->colour;
                DXFCopyField(entry.record.lineTypeName, kDXFNameSize, layer->lineTypeName);
                DXFLineTypeEntry lineType;
                DXFCopyField(lineType.record.name, kDXFNameSize, layer->lineTypeName);
                // If the line type is not stored yet, this gives 0 and AddTableEntry refuses the
                // layer. A layer is thus kept only when its LTYPE record was read before it.
                entry.lineTypeId = drawing.FindTableEntry(DXFSearchMode::ByName, lineType);
                drawing.AddTableEntry(entry);
            } else if (auto* lineType = std::get_if<DXFLineTypeRecord>(&record)) {
                DXFLineTypeEntry entry;
                entry.record = *lineType;
                drawing.AddTableEntry(entry);
            } else if (auto* style = std::get_if<DXFTextStyleRecord>(&record)) {
                DXFTextStyleEntry entry;
                entry.record = *style;
                drawing.AddTableEntry(entry);
            }
            // DIMSTYLE records are read and dropped.
        } while (reader.TableKind() == kind);
    }
}

// The HEADER's variables: each a pair (9, name) followed by its values, up to ENDSEC. Only the
// drawing's unit is kept.
void ReadHeader(DXFDrawing& drawing, DXFReader& reader)
{
    // True while the values being read belong to $INSUNITS. The pairs (9, $INSUNITS) and (70, 4)
    // store 4; the next code 9 clears the flag, so a 70 that belongs to another variable is passed
    // over.
    bool units = false;
    while (reader.ReadPair()) {
        if (reader.Code() == 0)
            return;
        if (reader.Code() == 9)
            units = reader.ValueIs("$INSUNITS");
        else if (units && reader.Code() == 70)
            drawing.insUnits = DXFParseInteger(reader.Value());
    }
}

void ReadBlocks(DXFDrawing& drawing, DXFReader& reader)
{
    while (reader.Section() == DXFSectionBlocks) {
        // The search for BLOCK may read beyond this section. Going back to the stored position
        // when none is found lets the caller's NextSection search from there.
        reader.StorePosition();
        if (!reader.FindMarker("BLOCK")) {
            reader.RestorePosition();
            return;
        }
        DXFBlockHeader header;
        reader.ReadBlockHeader(header);
        DXFBlockEntry entry;
        DXFCopyField(entry.name, kDXFNameSize, header.name);
        entry.flags = header.flags;
        if (header.layerName[0] != '\0') {
            DXFLayerEntry layer;
            DXFCopyField(layer.record.name, kDXFNameSize, header.layerName);
            // Gives 0 for a layer name that is not in the table, and the block is still added.
            entry.layerId = drawing.FindTableEntry(DXFSearchMode::ByName, layer);
        }
        // The entities of a block beyond the limit go to the ENTITIES list.
        const std::uint32_t id =
            drawing.GetBlocks().size() < std::size_t(DXFDrawing::kMaxBlocks) ? drawing.AddBlock(entry) : 0;
        drawing.ReadEntities(reader, id);
    }
}

} // namespace

bool LoadDXFDrawing(DXFDrawing* drawing, const QString& path, DXFLoadReport* report)
{
    DXFLoadReport scratch;
    if (report == nullptr)
        report = &scratch;
    *report = DXFLoadReport();
    if (drawing == nullptr) {
        ShowMessageBox(QCoreApplication::translate("Velira::DXFDrawing", "Failed to initialize DXF loader."),
                       MessageBoxType::WarningReport);
        return false;
    }
    if (path.isEmpty())
        return false;
    std::unique_ptr<DXFReader> reader = DXFReader::Open(path);
    if (reader == nullptr)
        return false;
    report->opened = true;
    // Both findings are recorded before the binary test, so the caller learns them even when the
    // load stops there.
    report->complete = reader->EndsComplete();
    // Read as text, a binary file's bytes would give nothing useful and might pass for lines.
    if (reader->IsBinary()) {
        report->binary = true;
        return false;
    }
    for (int section = reader->NextSection(); section != DXFSectionNone; section = reader->NextSection()) {
        ++report->sections;
        switch (section) {
        case DXFSectionHeader:
            ReadHeader(*drawing, *reader);
            break;
        case DXFSectionTables:
            ReadTables(*drawing, *reader);
            break;
        case DXFSectionBlocks:
            ReadBlocks(*drawing, *reader);
            break;
        case DXFSectionEntities:
            drawing->ReadEntities(*reader, 0);
            break;
        default:
            break; // The next search for SECTION passes over it.
        }
    }
    // Reaching this point does not yet mean success: the result is the reader's own verdict on
    // closing. What was stored remains in the drawing even when it is false.
    return reader->Close();
}

} // namespace Velira
