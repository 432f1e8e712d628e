#include "engine/dxf/DXFLoader.h"

#include "engine/core/PatternImportOption.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/dxf/GradeRuleTable.h"

#include <cmath>

namespace Velira {

namespace {

// A text's number as a decimal integer; 0 when it is not one.
qint32 Number(const QString& text)
{
    bool ok = false;
    const qint32 n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

bool HasWord(const QString& text, const char* word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A file's number as the pattern geometry keeps it; one beyond the range of a float reads as 0, as
// the reader reads what is no number.
float Real(double value)
{
    const float real = float(value);
    return std::isfinite(real) ? real : 0.f;
}

vec2 Planar(const DXFPoint3& point)
{
    return vec2(Real(point.x), Real(point.y));
}

} // namespace

DXFLoader::DXFLoader(const PatternImportOption& option)
    : preferSewLine(option.readerFlagB), scale(option.scale), drawing(DXFDrawing::Create()),
      patternOption(option.readerFlagA), sourcePath(option.sourcePath), rotation(option.readerParameter)
{}

DXFLoader::~DXFLoader() = default;

bool DXFLoader::Load()
{
    return LoadDXFDrawing(drawing.get(), sourcePath);
}

// ---- Building the blocks ---------------------------------------------------------------------------

void DXFLoader::BuildBlocks()
{
    if (drawing == nullptr)
        return;
    const std::vector<DXFBlockEntry>& entries = drawing->GetBlocks();
    for (std::size_t b = 0; b < entries.size() && entries[b].id != 0; ++b) {
        drawing->blockCursor = int(b);
        const DXFBlockEntry& entry = entries[b];
        if (entry.entityList.entities.empty())
            continue;
        DXFBlock block;
        block.blockName = Utf8(entry.name);
        for (const DXFStoredEntity& entity : entry.entityList.entities)
            ReadBlockEntity(block, entity);
        AddToPiece(block);
    }
    for (const DXFStoredEntity& entity : drawing->GetEntities().entities) {
        DXFBlock block;
        ReadTopEntity(block, entity);
        // A loose line makes a piece of its own; texts read on the way still set the file's values.
        if (!block.otherLines.empty() || !block.cutLines.empty() || !block.internalLines.empty() ||
            !block.sewLines.empty())
            AddToPiece(block);
    }
}

void DXFLoader::ReadBlockEntity(DXFBlock& block, const DXFStoredEntity& entity)
{
    if (const auto* line = std::get_if<DXFLineEntity>(&entity.data)) {
        AddLine(block, line->layerNumber, Planar(line->start), Planar(line->end));
    } else if (const auto* point = std::get_if<DXFPointEntity>(&entity.data)) {
        AddPoint(block, Planar(point->position), point->layerNumber, Real(point->angle));
    } else if (const auto* circle = std::get_if<DXFCircleEntity>(&entity.data)) {
        block.circles.push_back({Planar(circle->centre) * scale, Real(circle->radius) * scale});
    } else if (const auto* text = std::get_if<DXFStoredText>(&entity.data)) {
        ReadPieceText(block, QString::fromUtf8(text->text.c_str()).trimmed(), Planar(text->firstAlignment));
    } else if (const auto* polyline = std::get_if<DXFStoredPolyline>(&entity.data)) {
        AddPolyline(block, *polyline);
    }
    // ARCs, SOLIDs and INSERTs inside a block are not part of a piece.
}

void DXFLoader::ReadTopEntity(DXFBlock& block, const DXFStoredEntity& entity)
{
    if (const auto* text = std::get_if<DXFStoredText>(&entity.data)) {
        ReadPieceText(block, QString::fromUtf8(text->text.c_str()).trimmed(), Planar(text->firstAlignment));
    } else if (const auto* insert = std::get_if<DXFStoredInsert>(&entity.data)) {
        // The INSERT's scales are not applied: a piece keeps the size its block gives.
        for (const DXFBlockEntry& entry : drawing->GetBlocks()) {
            if (entry.id == insert->blockId) {
                PlaceBlock(Utf8(entry.name), Planar(insert->insertion), Real(insert->rotation));
                break;
            }
        }
    } else if (const auto* polyline = std::get_if<DXFStoredPolyline>(&entity.data)) {
        AddPolyline(block, *polyline);
    }
}

void DXFLoader::AddLine(DXFBlock& block, qint32 layer, const vec2& from, const vec2& to)
{
    const vec2 a = from * scale;
    const vec2 b = to * scale;
    DXFLine line({a, b}, false, 8, 0);
    if (layer == 7) {
        block.grainLines.push_back(std::move(line));
        vec2 up(0.f, 1.f);
        vec2 direction = b - a;
        block.grainAngle = GetAngleBetween2D(up, direction);
    } else {
        block.internalLines.push_back(std::move(line));
    }
}

void DXFLoader::AddPoint(DXFBlock& block, const vec2& position, qint32 layer, float angle)
{
    const vec2 at = position * scale;
    switch (layer) {
    case 3:
        // A curve point marks the lines of the kind read last.
        if (currentLayer == 1)
            block.cutLineCurvePoints.push_back(at);
        else if (currentLayer == 8)
            block.internalLineCurvePoints.push_back(at);
        else if (currentLayer == 11)
            block.cutOutCurvePoints.push_back(at);
        else if (currentLayer == 14 || currentLayer == 84)
            block.sewLineCurvePoints.push_back(at);
        break;
    case 4:
    case 80:
    case 81:
    case 82:
    case 83:
        block.notches.push_back({at, angle});
        break;
    case 13:
        block.drillHoles.push_back(at);
        break;
    default:
        break;
    }
}

void DXFLoader::AddPolyline(DXFBlock& block, const DXFStoredPolyline& polyline)
{
    currentLayer = polyline.layerNumber;
    if (polyline.vertices.empty())
        return;
    std::vector<vec2> points;
    for (const DXFVertex& vertex : polyline.vertices) {
        const vec2 at = vec2(Real(vertex.x), Real(vertex.y)) * scale;
        if (points.empty() || Length(at - points.back()) > DXFLine::kCoincideDistance)
            points.push_back(at);
    }
    DXFLine line(std::move(points), polyline.flags != 0, polyline.layerNumber, polyline.exportMark);
    std::vector<DXFLine>* list = nullptr;
    switch (polyline.layerNumber) {
    case 1:
        list = &block.cutLines;
        break;
    case 8:
        list = &block.internalLines;
        break;
    case 11:
        list = &block.cutOuts;
        break;
    case 14:
        list = &block.sewLines;
        break;
    case 84:
        list = &block.layer84Lines;
        break;
    case 85:
        list = &block.layer85Lines;
        break;
    case 86:
        list = &block.layer86Lines;
        break;
    case 87:
        list = &block.layer87Lines;
        break;
    default:
        list = &block.otherLines;
        break;
    }
    list->push_back(std::move(line));
}

void DXFLoader::ReadPieceText(DXFBlock& block, const QString& text, const vec2& position)
{
    const QString value = GetLastField(text, QStringLiteral(":"));
    // The words are looked for anywhere in the text and the first match counts: "SAMPLE SIZE: M"
    // names the sample size, not a size.
    if (HasWord(text, "PIECE NAME")) {
        if (!value.isEmpty())
            block.pieceName = value;
    } else if (HasWord(text, "SAMPLE SIZE")) {
        if (!value.isEmpty())
            sampleSize = value;
    } else if (HasWord(text, "SIZE")) {
        if (!value.isEmpty())
            block.sizeName = value;
    } else if (HasWord(text, "#")) {
        block.gradePoints.push_back({Number(GetLastField(text, QStringLiteral("#"))), position * scale});
    } else if (HasWord(text, "ANNOTATION")) {
        if (!value.isEmpty())
            block.annotations.push_back({value, position * scale});
    } else if (HasWord(text, "AUTHOR")) {
        author = value;
        ownAuthor = HasWord(value, "Velira") || HasWord(value, "BRE");
    } else if (HasWord(text, "VERSION")) {
        version = Number(value);
    } else if (HasWord(text, "QUANTITY")) {
        block.quantity = Number(value);
    } else if (HasWord(text, "CATEGORY")) {
        block.category = value;
    } else if (HasWord(text, "Grade Rule Table")) {
        gradeRuleTableName = value;
    }
}

DXFPiece* DXFLoader::FindPiece(const QString& pieceName)
{
    if (pieceName.isEmpty())
        return nullptr;
    for (DXFPiece& piece : pieces) {
        if (piece.name.compare(pieceName, Qt::CaseInsensitive) == 0)
            return &piece;
    }
    return nullptr;
}

void DXFLoader::AddToPiece(const DXFBlock& block)
{
    if (DXFPiece* piece = FindPiece(block.pieceName)) {
        piece->AddBlock(block);
        return;
    }
    DXFPiece piece;
    piece.AddBlock(block);
    pieces.push_back(std::move(piece));
}

void DXFLoader::PlaceBlock(const QString& blockName, const vec2& at, float degrees)
{
    insertsSeen = true;
    for (DXFPiece& piece : pieces) {
        for (DXFBlock& block : piece.blocks) {
            if (block.blockName.compare(blockName, Qt::CaseInsensitive) == 0) {
                block.insertPosition = at * scale;
                block.insertPositionCopy = block.insertPosition;
                block.rotation = degrees;
                return;
            }
        }
    }
}

// ---- Conversion and sizes ----------------------------------------------------------------------------

void DXFLoader::PrepareBlocks()
{
    // Only this program's own files of the first version carry their grain lines as lines to keep.
    const bool grainLines = ownAuthor && version == 0;
    for (DXFPiece& piece : pieces) {
        for (DXFBlock& block : piece.blocks) {
            block.PrepareLines();
            const bool converted = block.ChooseOutline(preferSewLine) && block.ConvertOutline();
            block.CollectInternalLines(converted ? block.convertedLines : block.fallbackLines, grainLines);
        }
    }
}

void DXFLoader::ResolveSizes(const GradeRuleTable* table)
{
    PrepareBlocks();
    for (DXFPiece& piece : pieces) {
        if (table != nullptr)
            piece.ApplyGradeRules(*table);
        else
            piece.MatchSizes(sampleSize);
    }
}

bool DXFLoader::HasNoOutline() const
{
    for (const DXFPiece& piece : pieces) {
        for (const DXFBlock& block : piece.blocks) {
            if (!block.outline.points.empty())
                return false;
        }
    }
    return true;
}

bool DXFLoader::UsesInsertPositions() const
{
    if (!insertsSeen)
        return false;
    int atOrigin = 0;
    for (const DXFPiece& piece : pieces) {
        for (std::size_t b = 1; b < piece.blocks.size(); ++b) {
            if (Length(piece.blocks[b].insertPosition) < DXFLine::kCoincideDistance && ++atOrigin > 3)
                return false;
        }
    }
    return true;
}

} // namespace Velira
