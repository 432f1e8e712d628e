#include "engine/dxf/DXFLoader.h"

#include "engine/core/MessageGathering.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/dxf/DXFText.h"
#include "engine/dxf/GradeRuleTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// A file's number as the pattern geometry keeps it. The reader refuses a file whose numbers lie
// beyond the range of a float; one computed from them (a point of an arc) may still, and reads as 0
// here, after Scaled has counted how far it reaches.
float Real(double value)
{
    const float real = float(value);
    return std::isfinite(real) ? real : 0.f;
}

vec2 Planar(const DXFPoint3& point)
{
    return vec2(Real(point.x), Real(point.y));
}

QString LoaderText(const char* text)
{
    return QCoreApplication::translate("Velira::DXFLoader", text);
}

// Every failure of a DXF file is told as "Failed to load DXF file.", with why on a line of its own.
QString LoadFailure(const QString& cause)
{
    return WithCause(LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "Failed to load DXF file.")), cause);
}

// The points strictly between a and c of the arc that a polyline's bulge gives their segment: the
// bulge is the tangent of a quarter of the arc's angle, positive counter-clockwise. Enough points
// that no step turns more than 10 degrees or runs longer than 5 units of the file.
void AppendArcPoints(const DXFVertex& a, const DXFVertex& c, std::vector<DXFPoint3>& out)
{
    const double bulge = a.bulge;
    const double dx = c.x - a.x;
    const double dy = c.y - a.y;
    const double chord = std::hypot(dx, dy);
    if (bulge == 0.0 || !std::isfinite(bulge) || !(chord > 1e-9) || !std::isfinite(chord))
        return;
    const double angle = 4.0 * std::atan(bulge);
    const double radius = chord * (1.0 + bulge * bulge) / (4.0 * bulge);
    // The left normal of the chord; the arc's middle lies the sagitta to its right for a positive
    // bulge, and the centre the radius back from there.
    const double nx = -dy / chord;
    const double ny = dx / chord;
    const double sagitta = bulge * chord / 2.0;
    const double cx = (a.x + c.x) / 2.0 - nx * sagitta + nx * radius;
    const double cy = (a.y + c.y) / 2.0 - ny * sagitta + ny * radius;
    // A bulge too great for a number makes no arc a pattern could use.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius))
        return;
    const double start = std::atan2(a.y - cy, a.x - cx);
    const double r = std::fabs(radius);
    const double arcLength = std::fabs(angle) * r;
    constexpr double pi = 3.14159265358979323846;
    const double byAngle = std::ceil(std::fabs(angle) / (10.0 * pi / 180.0));
    const double byLength = std::ceil(arcLength / 5.0);
    // A bulge of a huge arc (a nearly straight one given a tiny angle) needs no more points than a
    // circle of its length would.
    const int steps = int(std::clamp(std::max(byAngle, byLength), 2.0, 720.0));
    for (int k = 1; k < steps; ++k) {
        const double at = start + angle * double(k) / double(steps);
        out.push_back(DXFPoint3{cx + r * std::cos(at), cy + r * std::sin(at), 0.0});
    }
}

// A TEXT's or MTEXT's text as it reads, one entry per line: MTEXT's formatting codes taken out and
// its paragraphs as lines; the special characters of both (%%d, %%p, %%c, %%%) as the characters
// they stand for, the switches %%u and %%o dropped. Every line trimmed, empty ones left out.
QStringList PlainTextLines(const QString& raw, bool multiline)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('%') && i + 2 < raw.size() && raw[i + 1] == QLatin1Char('%')) {
            const QChar code = raw[i + 2].toLower();
            i += 2;
            if (code == QLatin1Char('d'))
                text += QChar(0x00B0);
            else if (code == QLatin1Char('p'))
                text += QChar(0x00B1);
            else if (code == QLatin1Char('c'))
                text += QChar(0x2300);
            else if (code == QLatin1Char('%'))
                text += QLatin1Char('%');
            else if (code != QLatin1Char('u') && code != QLatin1Char('o'))
                text += raw.mid(i - 2, 3);
            continue;
        }
        if (!multiline) {
            text += c;
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            text += c;
            continue;
        }
        const QChar code = raw[++i];
        switch (code.toLatin1()) {
        case 'P':
        case 'X':
            text += QLatin1Char('\n');
            break;
        case '~':
            text += QLatin1Char(' ');
            break;
        case '\\':
        case '{':
        case '}':
            text += code;
            break;
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k':
            break;
        case 'U':
            // \U+XXXX, a character by its code point.
            if (i + 5 < raw.size() && raw[i + 1] == QLatin1Char('+')) {
                bool ok = false;
                const uint point = raw.mid(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    text += QChar(char16_t(point));
                    i += 5;
                }
            }
            break;
        case 'S': {
            // A stacked fraction up to ';': its parts with a slash between.
            const qsizetype end = raw.indexOf(QLatin1Char(';'), i + 1);
            QString stacked = raw.mid(i + 1, end < 0 ? -1 : end - i - 1);
            stacked.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
            text += stacked;
            i = end < 0 ? raw.size() : end;
            break;
        }
        default: {
            // Font, colour, height, width, tracking, oblique and alignment codes run up to ';'.
            const qsizetype end = raw.indexOf(QLatin1Char(';'), i + 1);
            if (QStringLiteral("ACcFfHQTWp").contains(code))
                i = end < 0 ? raw.size() : end;
            else
                text += code;
            break;
        }
        }
    }
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// Twice the signed area of a closed line.
double TwiceArea(const std::vector<vec2>& points)
{
    double area = 0.0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += double(points[j].x) * points[i].y - double(points[i].x) * points[j].y;
    return area;
}

// The point lies inside the closed line (even-odd rule).
bool IsInsideClosedLine(const std::vector<vec2>& polygon, const vec2& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

vec2 MeanOfPoints(const std::vector<vec2>& points)
{
    double x = 0.0;
    double y = 0.0;
    for (const vec2& p : points) {
        x += p.x;
        y += p.y;
    }
    const double n = double(std::max<std::size_t>(points.size(), 1));
    return vec2(float(x / n), float(y / n));
}

struct LineBox
{
    vec2 low;
    vec2 high;

    explicit LineBox(const std::vector<vec2>& points) : low(points.front()), high(points.front())
    {
        for (const vec2& p : points) {
            low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
            high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
        }
    }
    bool Holds(const LineBox& other, float margin) const
    {
        return other.low.x >= low.x - margin && other.low.y >= low.y - margin && other.high.x <= high.x + margin &&
               other.high.y <= high.y + margin;
    }
};

} // namespace

namespace {

// The number after the word "cut" in a label text ("Cut 2", "cut: 2"); 0 when there is none.
int CutCount(const QString& text)
{
    static const QRegularExpression cut(QStringLiteral("\\bcut\\s*:?\\s*(\\d+)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = cut.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

float MillimetresPerDrawingUnit(int insUnits)
{
    switch (insUnits) {
    case 1:
        return 25.4f; // inches
    case 2:
        return 304.8f; // feet
    case 4:
        return 1.f; // millimetres
    case 5:
        return 10.f; // centimetres
    case 6:
        return 1000.f; // metres
    case 10:
        return 914.4f; // yards
    case 14:
        return 100.f; // decimetres
    default:
        return 0.f; // none, or not a length a pattern is drawn in
    }
}

DXFLoader::DXFLoader(const PatternImportOption& option)
    : preferSewLine(option.readerFlagB), scale(option.scale), unitWhenUnnamed(option.unitWhenUnnamed),
      drawing(DXFDrawing::Create()), patternOption(option.readerFlagA), sourcePath(option.sourcePath),
      rotation(option.readerParameter)
{}

DXFLoader::~DXFLoader() = default;

bool DXFLoader::Load()
{
    loadFailure.clear();
    DXFLoadReport report;
    const bool loaded = LoadDXFDrawing(drawing.get(), sourcePath, &report);
    if (report.binary) {
        loadFailure = LoadFailure(LoaderText(QT_TRANSLATE_NOOP(
            "Velira::DXFLoader",
            "This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.")));
        return false;
    }
    if (!loaded || !report.opened) {
        loadFailure = LoadFailure(QString());
        return false;
    }
    // An empty file, or one cut short, would import a part of its pieces or none as if that were
    // all of them.
    if (report.sections == 0 || !report.complete) {
        loadFailure =
            LoadFailure(report.sections == 0
                            ? LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "The file holds no DXF section."))
                            : LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader",
                                                           "The file is cut short: it ends before its content does.")));
        return false;
    }
    // A damaged entity would bring its piece in silently wrong (a vertex moved to the origin, a
    // polyline that lost its end): the file is refused, naming where the damage lies.
    if (!drawing->damage.empty()) {
        const QString where = drawing->damagedBlock.empty()
                                  ? LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "the ENTITIES section"))
                                  : LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "the block \"%1\""))
                                        .arg(Utf8(drawing->damagedBlock.c_str()));
        loadFailure = LoadFailure(LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "The file is damaged in %1: %2."))
                                      .arg(where, QString::fromUtf8(drawing->damage.c_str())));
        return false;
    }
    // The drawing's own unit gives the millimetres per unit; a file that names none (or no length)
    // takes the unit the caller chose for such files. A file that says it is drawn in inches and is
    // read as millimetres comes in 25.4 times too small, whatever the user chose.
    const float unit = MillimetresPerDrawingUnit(drawing->insUnits);
    scale *= unit > 0.f ? unit : unitWhenUnnamed;
    return true;
}

// ---- Building the blocks ---------------------------------------------------------------------------

vec2 DXFLoader::Scaled(const vec2& at)
{
    const vec2 scaled = at * scale;
    ScaledLength(at.x);
    ScaledLength(at.y);
    return scaled;
}

vec2 DXFLoader::Scaled(const DXFPoint3& at)
{
    for (const double coordinate : {at.x, at.y}) {
        if (std::isfinite(coordinate) && std::fabs(coordinate) > double(std::numeric_limits<float>::max()))
            reach = std::max(reach, std::fabs(coordinate) * std::fabs(double(scale)));
    }
    return Scaled(vec2(Real(at.x), Real(at.y)));
}

float DXFLoader::ScaledLength(float length)
{
    const double scaled = double(length) * double(scale);
    if (std::isfinite(scaled))
        reach = std::max(reach, std::fabs(scaled));
    else
        reachesNoNumber = true;
    return float(scaled);
}

bool DXFLoader::BuildBlocks()
{
    if (drawing == nullptr)
        return false;
    reach = 0.0;
    reachesNoNumber = false;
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
        if (block.pieceName.isEmpty())
            block.pieceName = block.annotationLayerName;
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
    // A pattern beyond the lengths the program works with (a file in another unit, or damaged)
    // would be refused by every search over it only after it had replaced the garment.
    if (!reachesNoNumber && reach <= double(kMaxCoordinate))
        return true;
    const bool byScale = !reachesNoNumber && scale != 0.f && reach / std::fabs(double(scale)) <= double(kMaxCoordinate);
    const QString metres = QString::number(reach / 1000.0, 'f', 0);
    loadFailure = LoadFailure(
        reachesNoNumber
            ? LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader", "The file is damaged: a position in it is no number."))
        : byScale ? LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader",
                                                 "At this import scale the pattern would reach %1 m from the "
                                                 "drawing's origin, beyond the 10 km any garment lies within."))
                        .arg(metres)
                  : LoaderText(QT_TRANSLATE_NOOP("Velira::DXFLoader",
                                                 "The pattern reaches %1 m from the drawing's origin, beyond the 10 "
                                                 "km any garment lies within. Is the file in another unit than "
                                                 "millimetres?"))
                        .arg(metres));
    return false;
}

void DXFLoader::ReadBlockEntity(DXFBlock& block, const DXFStoredEntity& entity)
{
    if (const auto* line = std::get_if<DXFLineEntity>(&entity.data)) {
        AddLine(block, line->layerNumber, Planar(line->start), Planar(line->end));
    } else if (const auto* point = std::get_if<DXFPointEntity>(&entity.data)) {
        AddPoint(block, Planar(point->position), point->layerNumber, Real(point->angle));
    } else if (const auto* circle = std::get_if<DXFCircleEntity>(&entity.data)) {
        block.circles.push_back({Scaled(Planar(circle->centre)), ScaledLength(Real(circle->radius))});
    } else if (const auto* text = std::get_if<DXFStoredText>(&entity.data)) {
        ReadTexts(block, *text);
    } else if (const auto* polyline = std::get_if<DXFStoredPolyline>(&entity.data)) {
        AddPolyline(block, *polyline);
    }
    // ARCs, SOLIDs and INSERTs inside a block are not part of a piece.
}

void DXFLoader::ReadTopEntity(DXFBlock& block, const DXFStoredEntity& entity)
{
    if (const auto* text = std::get_if<DXFStoredText>(&entity.data)) {
        ReadTexts(block, *text);
        topTexts.push_back(*text);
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
    const vec2 a = Scaled(from);
    const vec2 b = Scaled(to);
    DXFLine line({a, b}, false, 8, 0);
    if (layer == 4 || (layer >= 80 && layer <= 83)) {
        // A notch drawn as a short line from the outline inwards (or from inside out to it): the AAMA
        // layers 4 and 80-83 hold notches; taken as internal lines they would be cut into the piece.
        vec2 direction = b - a;
        const float degrees = float(std::atan2(direction.y, direction.x) * 180.0 / 3.14159265358979323846);
        block.notches.push_back({a, std::isfinite(degrees) ? degrees : 0.f, true, b});
    } else if (layer == 7) {
        block.grainLines.push_back(std::move(line));
        vec2 up(0.f, 1.f);
        vec2 direction = b - a;
        block.grainAngle = GetAngleBetween2D(up, direction);
    } else {
        block.internalLines.push_back(std::move(line));
    }
}

void DXFLoader::AddCurvePoint(DXFBlock& block, const vec2& at)
{
    // A curve point marks the lines of the kind read last.
    if (currentLayer == 1)
        block.cutLineCurvePoints.push_back(at);
    else if (currentLayer == 8)
        block.internalLineCurvePoints.push_back(at);
    else if (currentLayer == 11)
        block.cutOutCurvePoints.push_back(at);
    else if (currentLayer == 14 || currentLayer == 84)
        block.sewLineCurvePoints.push_back(at);
}

void DXFLoader::AddTurnPoint(DXFBlock& block, const vec2& at)
{
    if (currentLayer == 1)
        block.cutLineTurnPoints.push_back(at);
    else if (currentLayer == 8)
        block.internalLineTurnPoints.push_back(at);
    else if (currentLayer == 11)
        block.cutOutTurnPoints.push_back(at);
    else if (currentLayer == 14 || currentLayer == 84)
        block.sewLineTurnPoints.push_back(at);
}

void DXFLoader::AddPoint(DXFBlock& block, const vec2& position, qint32 layer, float angle)
{
    const vec2 at = Scaled(position);
    switch (layer) {
    case 2: // the AAMA layer of turn points on the outline
        AddTurnPoint(block, at);
        break;
    case 3:
        AddCurvePoint(block, at);
        break;
    case 4:
    case 80:
    case 81:
    case 82:
    case 83:
        block.notches.push_back({at, angle, false, at});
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
    // Bit 1 closes the polyline; the other bits (a 3D polyline, line type generation, ...) say
    // nothing of whether it is closed.
    const bool closed = (polyline.flags & 1u) != 0;
    std::vector<vec2> points;
    std::vector<quint32> kinds;
    const auto add = [&](const DXFPoint3& point, quint32 kind) {
        const vec2 at = Scaled(point);
        if (!points.empty() && !(Length(at - points.back()) > DXFLine::kCoincideDistance))
            return;
        points.push_back(at);
        kinds.push_back(kind);
        // An arc's points are curve points of the line, as if the file had marked them.
        if (kind == DXFPointKind::Curve)
            AddCurvePoint(block, at);
    };
    const std::size_t n = polyline.vertices.size();
    for (std::size_t k = 0; k < n; ++k) {
        const DXFVertex& vertex = polyline.vertices[k];
        add(DXFPoint3{vertex.x, vertex.y, 0.0}, DXFPointKind::Corner);
        // The segment after the vertex, the closing one of a closed polyline included.
        if (vertex.bulge == 0.0 || (k + 1 == n && !closed))
            continue;
        std::vector<DXFPoint3> arc;
        AppendArcPoints(vertex, polyline.vertices[(k + 1) % n], arc);
        for (const DXFPoint3& point : arc)
            add(point, DXFPointKind::Curve);
    }
    DXFLine line(std::move(points), closed, polyline.layerNumber, polyline.exportMark);
    line.kinds = std::move(kinds);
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

void DXFLoader::ReadTexts(DXFBlock& block, const DXFStoredText& text)
{
    const vec2 position = Planar(text.firstAlignment);
    for (const QString& line : PlainTextLines(QString::fromUtf8(text.text.c_str()), text.multiline)) {
        if (!ReadPieceText(block, line, position) && text.layerNumber == 15) {
            block.annotations.push_back({line, Scaled(position)});
            // ASTM files write the piece's name on this layer: the name of a block no "Piece Name"
            // text names.
            if (block.annotationLayerName.isEmpty())
                block.annotationLayerName = line;
        }
    }
}

bool DXFLoader::ReadPieceText(DXFBlock& block, const QString& written, const vec2& position)
{
    // A text that starts with one of the words and a colon gives what follows the colon, whatever
    // it holds (an annotation about a size is no size); any other text is searched for the words,
    // its value after its last colon. Escaped characters are read after the text is taken apart.
    static const QStringList kKeys = {"PIECE NAME", "SAMPLE SIZE", "SIZE",     "ANNOTATION",       "AUTHOR",
                                      "VERSION",    "QUANTITY",    "CATEGORY", "Grade Rule Table", "MATERIAL"};
    const qsizetype colon = written.indexOf(QLatin1Char(':'));
    const QString key = colon > 0 ? written.left(colon).trimmed() : QString();
    const bool keyed = kKeys.contains(key, Qt::CaseInsensitive);
    const QString text = keyed ? key : written;
    const QString value =
        DecodeDxfText(keyed ? written.mid(colon + 1).trimmed() : GetLastField(written, QStringLiteral(":")));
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
        block.gradePoints.push_back({Number(GetLastField(written, QStringLiteral("#"))), Scaled(position)});
    } else if (HasWord(text, "ANNOTATION")) {
        if (!value.isEmpty())
            block.annotations.push_back({value, Scaled(position)});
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
    } else if (HasWord(text, "MATERIAL")) {
        block.material = value;
    } else if (const int cut = CutCount(text); cut > 0) {
        // A pattern program's label ("Fabric, Cut 2", "Cut 2 on fold") gives the quantity where no
        // "Quantity" text does.
        if (block.quantity <= 0)
            block.quantity = cut;
    } else {
        return false;
    }
    return true;
}

void DXFLoader::AddToPiece(const DXFBlock& block)
{
    // A piece holds one block per size: a second block of a size the piece has is another piece of
    // the same name (writers name a left and a right piece alike), which would be lost if merged.
    for (DXFPiece& piece : pieces) {
        if (block.pieceName.isEmpty() || piece.name.compare(block.pieceName, Qt::CaseInsensitive) != 0)
            continue;
        const bool sizeTaken = std::any_of(piece.blocks.begin(), piece.blocks.end(), [&](const DXFBlock& held) {
            return held.sizeName.compare(block.sizeName, Qt::CaseInsensitive) == 0;
        });
        if (!sizeTaken) {
            piece.AddBlock(block);
            return;
        }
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
                block.insertPosition = Scaled(at);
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

bool DXFLoader::MakeFlatPieces()
{
    std::vector<DXFLine> lines;
    for (const DXFPiece& piece : pieces) {
        for (const DXFBlock& block : piece.blocks) {
            if (!block.cutLines.empty() || !block.sewLines.empty())
                return false;
            // A block's lines stand where its INSERT placed it in the drawing.
            const vec2 offset = insertsSeen ? block.insertPosition : vec2(0.f, 0.f);
            for (const std::vector<DXFLine>* list : {&block.otherLines, &block.internalLines}) {
                for (const DXFLine& line : *list) {
                    if (line.points.empty())
                        continue;
                    lines.push_back(line);
                    for (vec2& p : lines.back().points)
                        p = p + offset;
                }
            }
        }
    }
    std::vector<std::size_t> closed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].IsClosed())
            closed.push_back(i);
    }
    if (closed.empty())
        return false;

    std::vector<LineBox> boxes;
    std::vector<double> areas;
    for (const DXFLine& line : lines) {
        boxes.emplace_back(line.points);
        areas.push_back(line.IsClosed() ? std::fabs(TwiceArea(line.points)) : 0.0);
    }
    // The closed line among those listed that holds line i most tightly; -1 for none. It is larger,
    // its box holds the line's, and the middle of the line's points lies inside it.
    const auto container = [&](std::size_t i, const std::vector<std::size_t>& among) {
        const vec2 middle = MeanOfPoints(lines[i].points);
        long best = -1;
        for (std::size_t c : among) {
            if (c == i || areas[c] <= areas[i] || !boxes[c].Holds(boxes[i], DXFLine::kMeetDistance) ||
                !IsInsideClosedLine(lines[c].points, middle))
                continue;
            if (best < 0 || areas[c] < areas[std::size_t(best)])
                best = long(c);
        }
        return best;
    };
    std::vector<std::size_t> outlines;
    for (std::size_t c : closed) {
        if (container(c, closed) < 0)
            outlines.push_back(c);
    }
    // The piece of a line: the outline that holds it, or the one that holds its tightest holder.
    const auto pieceOf = [&](std::size_t i) {
        long outer = container(i, closed);
        if (outer < 0)
            return -1L;
        if (std::find(outlines.begin(), outlines.end(), std::size_t(outer)) == outlines.end())
            outer = container(std::size_t(outer), outlines);
        const auto at = std::find(outlines.begin(), outlines.end(), std::size_t(outer));
        return at == outlines.end() ? -1L : long(at - outlines.begin());
    };

    std::vector<DXFBlock> blocks(outlines.size());
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        DXFLine outline = lines[outlines[o]];
        outline.layer = 1;
        outline.closed = true;
        for (std::size_t k = 0; k < outline.points.size(); ++k) {
            if (k < outline.kinds.size() && outline.kinds[k] == DXFPointKind::Curve)
                blocks[o].cutLineCurvePoints.push_back(outline.points[k]);
        }
        blocks[o].cutLines.push_back(std::move(outline));
    }
    int outside = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::find(outlines.begin(), outlines.end(), i) != outlines.end())
            continue;
        const long piece = pieceOf(i);
        if (piece < 0) {
            ++outside;
            continue;
        }
        DXFLine line = lines[i];
        if (line.IsClosed())
            blocks[std::size_t(piece)].internalLines.push_back(std::move(line));
        else
            blocks[std::size_t(piece)].otherLines.push_back(std::move(line));
    }
    if (outside > 0)
        leftOut << QCoreApplication::translate(
            "Velira::DXFLoader", "%n line(s) lying outside every piece: base lines are drawn on pieces only.", nullptr,
            outside);
    // The texts of the ENTITIES section name the piece they stand in.
    for (const DXFStoredText& text : topTexts) {
        const vec2 at = Scaled(Planar(text.firstAlignment));
        for (std::size_t o = 0; o < outlines.size(); ++o) {
            if (IsInsideClosedLine(lines[outlines[o]].points, at)) {
                ReadTexts(blocks[o], text);
                break;
            }
        }
    }
    pieces.clear();
    for (DXFBlock& block : blocks)
        AddToPiece(block);
    // The pieces stand where the drawing has them; no INSERT places them any more.
    insertsSeen = false;
    flat = true;
    return true;
}

void DXFLoader::ResolveSizes(const GradeRuleTable* table)
{
    MakeFlatPieces();
    PrepareBlocks();
    // The sizes every piece takes, so that the garment's sizes mean the same for each of them.
    sizeNames.clear();
    sampleSizeIndex = 0;
    QString firstRead;
    for (const DXFPiece& piece : pieces) {
        for (const DXFBlock& block : piece.blocks) {
            if (block.sizeName.isEmpty())
                continue;
            if (firstRead.isEmpty())
                firstRead = block.sizeName;
            if (!sizeNames.contains(block.sizeName, Qt::CaseInsensitive))
                sizeNames << block.sizeName;
        }
    }
    // The program's own files list the sizes in the garment's order.
    if (!ownAuthor)
        std::sort(sizeNames.begin(), sizeNames.end(), LessByNameAndNumber);
    const auto indexOf = [this](const QString& name) {
        for (qsizetype i = 0; i < sizeNames.size(); ++i) {
            if (sizeNames[i].compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    };
    QString sample = sampleSize;
    if (!sizeNames.isEmpty() && indexOf(sample) < 0) {
        if (!sample.isEmpty())
            leftOut << LoaderText(
                           QT_TRANSLATE_NOOP("Velira::DXFLoader",
                                             "The sample size %1 is none of the file's sizes; %2 is taken instead."))
                           .arg(sample, firstRead);
        sample = firstRead;
    }
    sampleSizeIndex = std::max(indexOf(sample), 0);
    // The rules move the points in the units of the file they grade: their offsets take the scale
    // its points took, or a file in inches would grade by a 25th of what its rules say.
    std::optional<GradeRuleTable> scaled;
    if (table != nullptr) {
        scaled = *table;
        for (auto& [number, rule] : scaled->rules) {
            for (auto& [size, offset] : rule) {
                for (float* coordinate : {&offset.x, &offset.y}) {
                    const double length = double(*coordinate) * double(scale);
                    *coordinate = float(std::clamp(length, -double(std::numeric_limits<float>::max()),
                                                   double(std::numeric_limits<float>::max())));
                }
            }
        }
    }
    for (DXFPiece& piece : pieces) {
        if (scaled) {
            piece.ApplyGradeRules(*scaled);
            continue;
        }
        piece.MatchSizes(sample, sizeNames, &leftOut);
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
