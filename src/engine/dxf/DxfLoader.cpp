/*
 * Reads the whole file into plain entities first, block by block and for the top level, and turns
 * them into the document's pieces afterwards. ReadEntity keeps file units; the scale is applied
 * when an entity is stored in a block. Blocks are added before top-level entities, because an
 * INSERT looks its block up among the pieces already there. The order of entities matters too:
 * currentLayer carries the layer of the latest polyline to the curve points that follow it.
 */
#include "engine/dxf/DxfLoader.h"

#include "engine/core/util/TextHelpers.h"
#include "engine/dxf/DxfGroupReader.h"

#include <QtCore/QFile>

#include <cmath>
#include <numbers>

namespace Velira {

// One entity as read: its kind, the AAMA layer number, its points (two for a LINE, the vertices of
// a polyline), and the fields of texts, inserts and polylines.
struct DxfLoader::Entity
{
    QByteArray kind;
    qint32 layer = 0;
    std::vector<vec2> points;
    // Code 70; for a polyline, any value but 0 means closed.
    qint32 flags = 0;
    qint32 attribute = 0;
    QByteArray text;
    QByteArray blockName;
    float rotation = 0.f;
};

namespace detail_dxf_loader {

// Compared with distances after scaling, so it is in the document's units and not the file's.
constexpr float kSamePoint = 1e-5f;

float PointDistance(const vec2& a, const vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Degrees counter-clockwise from +Y to the direction, 0 to under 360.
float AngleFromUp(const vec2& direction)
{
    // Swapping the arguments and negating x puts zero at +Y: (0, 1) gives 0, (-1, 0) gives 90, and
    // (1, 0) gives -90, which becomes 270 below.
    float degrees = std::atan2(-direction.x, direction.y) * 180.f / std::numbers::pi_v<float>;
    if (degrees < 0.f)
        degrees += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360 in float; it is turned into 0 to
    // keep the range half open.
    return degrees >= 360.f ? 0.f : degrees;
}

// Entities of other kinds, such as the SEQEND after a polyline, are still read to their end by
// ReadEntity, which keeps the reader in step, and are then dropped by the caller.
bool IsEntityKind(const QByteArray& kind)
{
    for (const char* known : {"LINE", "POINT", "TEXT", "INSERT", "POLYLINE", "LWPOLYLINE", "SPLINE"}) {
        if (kind == known)
            return true;
    }
    return false;
}

} // namespace detail_dxf_loader

using namespace detail_dxf_loader;

DxfLoader::DxfLoader(const PatternImportOption& option) : scale(option.scale)
{
    document.patternOption = option.readerFlagA;
    document.preferSewLine = option.readerFlagB;
    document.rotation = option.readerParameter;
    document.sourcePath = option.sourcePath;
}

bool DxfLoader::Load(const QString& filePath)
{
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // An empty file that opens still counts as loaded and leaves the document without pieces.
    Read(file.readAll());
    return true;
}

void DxfLoader::Read(const QByteArray& bytes)
{
    DxfGroupReader reader(bytes);
    std::vector<std::pair<QByteArray, std::vector<Entity>>> blocks;
    std::vector<Entity> topLevel;
    while (reader.Next()) {
        if (reader.code != 0 || reader.value != "SECTION")
            continue;
        // The pair after SECTION holds the section's name. Sections other than ENTITIES and BLOCKS
        // are passed over, as the outer loop skips pairs until the next SECTION.
        reader.Next();
        const QByteArray section = reader.value;
        if (section == "ENTITIES") {
            while (!reader.AtEnd()) {
                Entity entity;
                if (!ReadEntity(reader, entity))
                    break;
                if (IsEntityKind(entity.kind))
                    topLevel.push_back(std::move(entity));
            }
        } else if (section == "BLOCKS") {
            while (reader.Next()) {
                if (reader.code != 0)
                    continue;
                if (reader.value == "ENDSEC")
                    break;
                if (reader.value != "BLOCK")
                    continue;
                QByteArray name;
                while (reader.Next() && reader.code != 0) {
                    // Codes 2 and 3 can both carry the block name; the one that comes last wins.
                    if (reader.code == 2 || reader.code == 3)
                        name = reader.value;
                }
                // The code 0 that ended the block's header already starts its first entity or its
                // ENDBLK, so it is put back for ReadEntity to find.
                reader.Back();
                std::vector<Entity> entities;
                while (!reader.AtEnd()) {
                    Entity entity;
                    if (!ReadEntity(reader, entity))
                        break;
                    if (IsEntityKind(entity.kind))
                        entities.push_back(std::move(entity));
                }
                blocks.emplace_back(name, std::move(entities));
                // ReadEntity also stops at ENDSEC, when a block lacks its ENDBLK. That pair has
                // been consumed, so without this test the loop would run on into the following
                // section looking for another ENDSEC.
                if (reader.code == 0 && reader.value == "ENDSEC")
                    break;
            }
        }
    }

    // This waits until the whole file is read, so INSERTs find their blocks whichever of the two
    // sections comes first.
    for (const auto& [name, entities] : blocks) {
        if (entities.empty())
            continue;
        DxfBlock block;
        block.blockName = QString::fromUtf8(name);
        for (const Entity& entity : entities)
            ReadBlockEntity(block, entity);
        AddToPiece(std::move(block));
    }
    for (const Entity& entity : topLevel) {
        // Each top-level entity gets a fresh block. A text's piece values vanish with it, while
        // sample size, author, version and grade rule table name go to the document and stay.
        DxfBlock block;
        if (entity.kind == "TEXT" && !entity.points.empty()) {
            ReadPieceText(block, QString::fromUtf8(entity.text).trimmed(), entity.points.front());
        } else if (entity.kind == "INSERT" && !entity.points.empty()) {
            PlaceBlock(QString::fromUtf8(entity.blockName), entity.points.front(), entity.rotation);
        } else if (entity.kind == "POLYLINE" || entity.kind == "LWPOLYLINE" || entity.kind == "SPLINE") {
            AddPolyline(block, entity);
        }
        if (!block.otherLines.empty() || !block.cutLines.empty() || !block.internalLines.empty() ||
            !block.sewLines.empty())
            AddToPiece(std::move(block));
    }
}

bool DxfLoader::ReadEntity(DxfGroupReader& reader, Entity& entity) const
{
    // The code 0 that starts the entity; ENDBLK and ENDSEC end the list.
    do {
        // Pairs left over before the next code 0 are skipped here. False means the list has ended,
        // either at its end mark or at the end of the file.
        if (!reader.Next())
            return false;
    } while (reader.code != 0);
    if (reader.value == "ENDBLK" || reader.value == "ENDSEC")
        return false;
    entity.kind = reader.value;
    const bool line = entity.kind == "LINE";
    const bool lightweight = entity.kind == "LWPOLYLINE" || entity.kind == "SPLINE";
    vec2 first;
    vec2 second;
    float pendingX = 0.f;
    while (reader.Next() && reader.code != 0) {
        const int code = reader.code;
        const QByteArray& value = reader.value;
        if (lightweight) {
            // A point is added when its Y arrives and uses the latest X, so 10 must come before 20
            // and an X without a Y adds nothing.
            if (code == 10)
                pendingX = float(DxfGroupReader::ToReal(value));
            else if (code == 20)
                entity.points.emplace_back(pendingX, float(DxfGroupReader::ToReal(value)));
            continue;
        }
        switch (code) {
        case 1:
            entity.text = value;
            break;
        case 2:
            entity.blockName = value;
            break;
        case 8:
            // A polyline's own layer code is ignored; its layer comes from its vertices below and
            // stays 0 when none names one.
            if (entity.kind != "POLYLINE")
                entity.layer = DxfGroupReader::ToInt(value);
            break;
        case 10:
            first.x = float(DxfGroupReader::ToReal(value));
            break;
        case 20:
            first.y = float(DxfGroupReader::ToReal(value));
            break;
        case 11:
            second.x = float(DxfGroupReader::ToReal(value));
            break;
        case 21:
            second.y = float(DxfGroupReader::ToReal(value));
            break;
        case 50:
            entity.rotation = float(DxfGroupReader::ToReal(value));
            break;
        case 70:
            entity.flags = DxfGroupReader::ToInt(value);
            break;
        case 250:
            entity.attribute = DxfGroupReader::ToInt(value);
            break;
        default:
            break;
        }
    }
    if (entity.kind == "POLYLINE") {
        // The vertices follow, each keeping the values of the one before for the codes it lacks;
        // the last vertex that names a layer gives the polyline's.
        vec2 vertex;
        // Each pass consumes one VERTEX up to the next code 0, which either starts another vertex
        // or ends the polyline. The 10 and 20 of the POLYLINE itself went into first, which is not
        // added to the points.
        while (reader.code == 0 && reader.value == "VERTEX") {
            while (reader.Next() && reader.code != 0) {
                if (reader.code == 8)
                    entity.layer = DxfGroupReader::ToInt(reader.value);
                else if (reader.code == 10)
                    vertex.x = float(DxfGroupReader::ToReal(reader.value));
                else if (reader.code == 20)
                    vertex.y = float(DxfGroupReader::ToReal(reader.value));
            }
            entity.points.push_back(vertex);
        }
    } else if (!lightweight) {
        entity.points.push_back(first);
        if (line)
            entity.points.push_back(second);
    }
    // Hands the code 0 that ended this entity to the next ReadEntity, which would otherwise skip
    // that entity. At the end of the file Back changes nothing, and the caller's AtEnd test stops
    // the loop.
    if (reader.code == 0)
        reader.Back();
    return true;
}

void DxfLoader::ReadBlockEntity(DxfBlock& block, const Entity& entity)
{
    if (entity.kind == "LINE" && entity.points.size() == 2) {
        const vec2 a = entity.points[0] * scale;
        const vec2 b = entity.points[1] * scale;
        // Layer 7 holds the grain line, and its direction from first to second point gives the
        // angle: (0, 0) to (0, 10) gives 0 degrees. With several, the last sets the angle. Lines
        // on any other layer become open internal lines.
        if (entity.layer == 7) {
            block.grainLines.emplace_back(std::vector<vec2>{a, b}, false, 8, 0);
            block.grainAngle = AngleFromUp(b - a);
        } else {
            block.internalLines.emplace_back(std::vector<vec2>{a, b}, false, 8, 0);
        }
    } else if (entity.kind == "POINT" && !entity.points.empty()) {
        // A POINT does not say which polyline it belongs to; its place in the file does. Curve
        // points on layer 3 go to the list matching currentLayer, and those after a layer 84
        // polyline join the sew line's. Points on other layers are dropped.
        if (entity.layer != 3)
            return;
        const vec2 at = entity.points.front() * scale;
        if (currentLayer == 1)
            block.cutCurvePoints.push_back(at);
        else if (currentLayer == 8)
            block.internalCurvePoints.push_back(at);
        else if (currentLayer == 11)
            block.cutOutCurvePoints.push_back(at);
        else if (currentLayer == 14 || currentLayer == 84)
            block.sewCurvePoints.push_back(at);
    } else if (entity.kind == "TEXT" && !entity.points.empty()) {
        ReadPieceText(block, QString::fromUtf8(entity.text).trimmed(), entity.points.front());
    } else if (entity.kind == "POLYLINE" || entity.kind == "LWPOLYLINE" || entity.kind == "SPLINE") {
        AddPolyline(block, entity);
    }
}

void DxfLoader::AddPolyline(DxfBlock& block, const Entity& entity)
{
    // Set before the empty check and for layers that are not stored as well, so the curve points
    // that follow are not credited to an earlier polyline.
    currentLayer = entity.layer;
    if (entity.points.empty())
        return;
    std::vector<vec2> points;
    for (const vec2& vertex : entity.points) {
        const vec2 at = vertex * scale;
        // Drops a vertex that repeats the one before it: (0, 0), (0, 0), (5, 0) becomes two
        // points. A closing vertex equal to the first one stays, as it is compared with its direct
        // neighbour; ConvertOutline removes it for the outline.
        if (points.empty() || PointDistance(at, points.back()) > kSamePoint)
            points.push_back(at);
    }
    DxfLine line(std::move(points), entity.flags != 0, entity.layer, entity.attribute);
    switch (entity.layer) {
    case 1:
        block.cutLines.push_back(std::move(line));
        break;
    case 8:
        block.internalLines.push_back(std::move(line));
        break;
    case 11:
        block.cutOuts.push_back(std::move(line));
        break;
    case 14:
        block.sewLines.push_back(std::move(line));
        break;
    case 84:
    case 85:
    case 86:
    case 87:
        // Held apart by the file; nothing reads them.
        break;
    default:
        block.otherLines.push_back(std::move(line));
        break;
    }
}

// The keywords are searched for anywhere in the text, ignoring case, and the first match decides,
// so the order of the tests matters: SAMPLE SIZE must come before SIZE, or the sample size would
// end up as the block's size. Empty names and sizes leave the earlier value in place.
void DxfLoader::ReadPieceText(DxfBlock& block, const QString& text, const vec2& at)
{
    const QString value = GetLastField(text, QStringLiteral(":"));
    const auto has = [&text](const char* word) { return text.contains(QLatin1String(word), Qt::CaseInsensitive); };
    const auto number = [](const QString& digits) {
        bool ok = false;
        const qint32 n = digits.toInt(&ok, 10);
        // Text that is not a whole number counts as 0. For VERSION this has an effect, since
        // ResolveSizes tests for 0.
        return ok ? n : 0;
    };
    if (has("PIECE NAME")) {
        if (!value.isEmpty())
            block.pieceName = value;
    } else if (has("SAMPLE SIZE")) {
        if (!value.isEmpty())
            document.sampleSize = value;
    } else if (has("SIZE")) {
        if (!value.isEmpty())
            block.sizeName = value;
    } else if (has("#")) {
        // The text's position ties the rule number to an outline or line point, so it is scaled
        // like the points GradeLine compares it with.
        block.gradePoints.push_back({number(GetLastField(text, QStringLiteral("#"))), at * scale});
    } else if (has("ANNOTATION")) {
        // Annotations are not taken into the patterns.
    } else if (has("AUTHOR")) {
        document.author = value;
        document.ownAuthor = value.contains(QLatin1String("Velira"), Qt::CaseInsensitive) ||
                             value.contains(QLatin1String("BRE"), Qt::CaseInsensitive);
    } else if (has("VERSION")) {
        document.version = number(value);
    } else if (has("QUANTITY")) {
        block.quantity = number(value);
    } else if (has("CATEGORY")) {
        block.category = value;
    } else if (has("Grade Rule Table")) {
        document.gradeRuleTableName = value;
    }
}

// Blocks whose piece names differ in case alone, such as "Front" and "FRONT", share a piece, which
// keeps the spelling that came first. A block without a name starts a piece of its own, so unnamed
// blocks are not merged.
void DxfLoader::AddToPiece(DxfBlock block)
{
    if (!block.pieceName.isEmpty()) {
        for (DxfPiece& piece : document.pieces) {
            if (piece.name.compare(block.pieceName, Qt::CaseInsensitive) == 0) {
                piece.blocks.push_back(std::move(block));
                return;
            }
        }
    }
    DxfPiece piece;
    piece.name = block.pieceName;
    piece.blocks.push_back(std::move(block));
    document.pieces.push_back(std::move(piece));
}

void DxfLoader::PlaceBlock(const QString& name, const vec2& at, float rotation)
{
    // Set even when no block has the name, so it tells that the file holds INSERTs and not that
    // one was placed.
    document.insertsSeen = true;
    for (DxfPiece& piece : document.pieces) {
        for (DxfBlock& block : piece.blocks) {
            if (block.blockName.compare(name, Qt::CaseInsensitive) == 0) {
                // The position is scaled like every other coordinate, the rotation is kept as
                // read. A later INSERT of the same block replaces both.
                block.insertPosition = at * scale;
                block.rotation = rotation;
                return;
            }
        }
    }
}

} // namespace Velira
