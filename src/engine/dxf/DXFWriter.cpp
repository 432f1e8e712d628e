#include "engine/dxf/DXFWriter.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/VersionInfo.h"
#include "engine/dxf/DXFReader.h"
#include "engine/dxf/DXFText.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <cmath>

namespace Velira {

namespace {

// Layers of the AAMA layout.
constexpr int kCutLineLayer = 1;
constexpr int kTurnPointLayer = 2;
constexpr int kCurvePointLayer = 3;
constexpr int kNotchLayer = 4;
constexpr int kGrainLineLayer = 7;
constexpr int kInternalLineLayer = 8;
constexpr int kCutOutLayer = 11;
constexpr int kDrillHoleLayer = 13;
constexpr int kSewLineLayer = 14;
constexpr int kValidationLayer = 84;

// The marker of group code 250 the import reads back: which list a polyline came from.
constexpr int kOutlineKind = 2;
constexpr int kInternalKind = 1;
constexpr int kPlaceholderKind = 0;

constexpr int kDrillHoleDummyType = 3;
constexpr int kUnwrittenDummyType = 2;

// Every group is the code after two blanks, then the value; every line ends with CR LF whatever the
// platform, so the file reads the same wherever it goes.
void WriteString(FILE* file, int code, const QByteArray& value)
{
    std::fprintf(file, "  %d\r\n%s\r\n", code, value.constData());
}

void WriteString(FILE* file, int code, const char* value)
{
    std::fprintf(file, "  %d\r\n%s\r\n", code, value);
}

void WriteInteger(FILE* file, int code, int value)
{
    std::fprintf(file, "  %d\r\n%d\r\n", code, value);
}

void WriteReal(FILE* file, int code, double value)
{
    std::fprintf(file, "  %d\r\n%f\r\n", code, value);
}

void WritePoint(FILE* file, int layer, const vec2& point)
{
    WriteString(file, 0, "POINT");
    WriteInteger(file, 8, layer);
    WriteReal(file, 10, point.x);
    WriteReal(file, 20, point.y);
}

void WriteDrawingBytes(FILE* file, const QByteArray& text, const vec2& position)
{
    WriteString(file, 0, "TEXT");
    WriteInteger(file, 8, kCutLineLayer);
    WriteReal(file, 10, position.x);
    WriteReal(file, 20, position.y);
    WriteReal(file, 40, 0.25);
    WriteReal(file, 50, 0.0);
    WriteString(file, 1, text);
    WriteString(file, 7, "STANDARD");
}

void WritePoints(FILE* file, int layer, const std::vector<vec2>& points)
{
    for (const vec2& point : points)
        WritePoint(file, layer, point);
}

// The point's position in size k (Point::PositionInSize); the origin without a point.
vec2 PositionForSize(const Point* point, int sizeIndex)
{
    return point != nullptr ? point->PositionInSize(sizeIndex) : vec2();
}

// Straight lines and curves through their points are written by their points; the other kinds by
// their samples.
bool WrittenByPoints(const Line& line)
{
    return line.GetKind() == LineKind::Straight || line.GetKind() == LineKind::CubicCurve;
}

void AddStartAndInnerPoints(std::vector<vec2>& out, const Line& line, const Matrix3& matrix, int sizeIndex)
{
    out.push_back(matrix.TransformPoint(PositionForSize(line.m_StartPoint, sizeIndex)));
    for (const Point* point : line.m_ControlPoints)
        out.push_back(matrix.TransformPoint(PositionForSize(point, sizeIndex)));
}

// Every sample but the last one to vertices; every inner sample to curve points.
void AddSamples(std::vector<vec2>& vertices, std::vector<vec2>* curvePoints, const Line& line, const Matrix3& matrix)
{
    const std::vector<vec2>& samples = line.m_Samples;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const vec2 at = matrix.TransformPoint(samples[i]);
        vertices.push_back(at);
        if (curvePoints != nullptr && i > 0)
            curvePoints->push_back(at);
    }
}

Matrix3 Translation(const vec2& offset)
{
    Matrix3 translation;
    translation[6] = offset.x;
    translation[7] = offset.y;
    return translation;
}

// Brings every shape of the pattern to the size and refreshes its samples, parameters and bounds.
void ApplySize(Pattern& pattern, int sizeIndex)
{
    pattern.SelectGradedSize(sizeIndex);
    for (Shape2D* shape : pattern.InternalShapes)
        shape->SelectGradedSize(sizeIndex);
    for (DummyShape2D* shape : pattern.DummyShapes)
        shape->SelectGradedSize(sizeIndex);
    pattern.UpdateBounds(true);
}

QString StyleName(const QString& outputPath)
{
    const QString fileName = QFileInfo(outputPath).fileName();
    return fileName.section(QLatin1Char('.'), 0, 0);
}

QString WriterText(const char* text)
{
    return QCoreApplication::translate("Velira::DXFWriter", text);
}

// Block names are the file's own keys: printable ASCII without the characters other programs refuse
// in them, at most 255 characters, never empty. The piece's name itself goes into its PIECE NAME text.
QString BlockNameOf(const QString& name)
{
    static const QString kRefused = QStringLiteral("<>/\\\":;?*|=`");
    QString safe;
    for (const QChar c : name) {
        const bool printable = c.unicode() > 0x20 && c.unicode() < 0x7F;
        safe += printable && !kRefused.contains(c) ? c : QLatin1Char('_');
        if (safe.size() == 255)
            break;
    }
    return safe.isEmpty() ? QStringLiteral("Piece") : safe;
}

// The longest start of value whose escaped form takes at most budget bytes, a surrogate pair kept
// whole.
QString FittingStart(const QString& value, qsizetype budget)
{
    if (EncodeDxfTextValue(value).size() <= budget)
        return value;
    qsizetype low = 0;
    qsizetype high = value.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (EncodeDxfTextValue(value.left(mid)).size() <= budget)
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && value[low - 1].isHighSurrogate())
        --low;
    return value.left(low);
}

} // namespace

// ---- Export of pattern pieces ------------------------------------------------------------------

void DXFWriter::Export(FILE* file, const std::vector<Pattern*>& patterns, const QStringList& sizeNames,
                       int currentSizeIndex, const QString& outputPath)
{
    if (patterns.empty())
        return;
    const QStringList sizes = sizeNames;
    std::set<QString> usedNames;
    std::vector<DXFWriterBlock> blocks;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || dynamic_cast<PipingPattern*>(pattern) != nullptr ||
            dynamic_cast<ButtonHead*>(pattern) != nullptr)
            continue;
        pattern->UpdateBounds(true);
        pattern->UpdateGrainLine();
        // Every size of a piece is drawn in one frame, that of the size shown, as readers grade the
        // sizes of a piece by their blocks' coordinates.
        const vec2 origin = pattern->m_BoundingRectangle.m_Min;
        if (sizes.size() < 2) {
            AddPiece(blocks, usedNames, *pattern, -1, sizes.isEmpty() ? QString() : sizes.front(), origin);
            continue;
        }
        for (int k = 0; k < sizes.size(); ++k) {
            ApplySize(*pattern, k);
            AddPiece(blocks, usedNames, *pattern, k, sizes[k], origin);
        }
        ApplySize(*pattern, currentSizeIndex);
    }
    QString sample;
    if (!sizes.isEmpty())
        sample = sizes[std::clamp<qsizetype>(currentSizeIndex, 0, sizes.size() - 1)];
    WriteFile(file, outputPath, blocks, sample);
}

void DXFWriter::AddPiece(std::vector<DXFWriterBlock>& blocks, std::set<QString>& usedNames, Pattern& pattern,
                         int sizeIndex, const QString& sizeName, const vec2& origin)
{
    DXFWriterBlock block;
    block.layer = m_SewLine ? kSewLineLayer : kCutLineLayer;
    block.pattern = &pattern;
    block.pieceName = pattern.GetName();
    block.sizeName = sizeName;
    // A PIECE NAME text without a value names no piece: the reader would take the block's name.
    if (block.pieceName.trimmed().isEmpty()) {
        block.pieceName = WriterText(QT_TRANSLATE_NOOP("Velira::DXFWriter", "Unnamed piece %1")).arg(pattern.id);
        if (sizeIndex <= 0)
            m_ChangedTexts << WriterText(
                                  QT_TRANSLATE_NOOP("Velira::DXFWriter", "A piece without a name is named \"%1\"."))
                                  .arg(block.pieceName);
    }
    // Readers find blocks by name whatever the letter case.
    const QString base =
        BlockNameOf(sizeName.isEmpty() ? block.pieceName : block.pieceName + QLatin1Char('_') + sizeName);
    block.blockName = base;
    for (int n = 0; usedNames.count(block.blockName.toLower()) != 0; ++n)
        block.blockName = base + QLatin1Char('_') + QString::number(pattern.id) +
                          (n > 0 ? QLatin1Char('_') + QString::number(n) : QString());
    usedNames.insert(block.blockName.toLower());

    const vec2 least = origin;
    const Matrix3 global = pattern.GetGlobalMatrix();
    const Matrix3 toBlock = Translation(-least).Matrix3Multiply(global);

    for (const Line* line : pattern.m_LineList) {
        AddLine(block, *line, toBlock, sizeIndex);
        AddValidationLine(block, *line, toBlock, sizeIndex);
    }
    for (const Line* line : pattern.m_LineList)
        AddNotches(block, *line, toBlock);

    for (DummyShape2D* shape : pattern.DummyShapes) {
        if (shape->dummyType != kDrillHoleDummyType)
            continue;
        shape->UpdateBounds(true);
        block.drillHoles.push_back(shape->m_BoundingRectangle.GetCentre() - least);
    }

    const auto addInternal = [&](const Shape2D& shape) {
        DXFWriterPolyline polyline;
        AddShape(polyline, shape, toBlock.Matrix3Multiply(shape.m_Matrix), sizeIndex);
        if (polyline.vertices.empty())
            return;
        if (shape.m_IsDummy) {
            polyline.layer = kInternalLineLayer;
            block.placeholderLines.push_back(std::move(polyline));
        } else {
            polyline.layer = shape.m_IsHole ? kCutOutLayer : kInternalLineLayer;
            block.internalLines.push_back(std::move(polyline));
        }
    };
    for (const Shape2D* shape : pattern.InternalShapes)
        addInternal(*shape);
    for (const FabricShape2D* graphic : pattern.PrintTextures)
        if (dynamic_cast<const ButtonHole*>(graphic) == nullptr)
            addInternal(*graphic);
    for (const DummyShape2D* shape : pattern.DummyShapes)
        if (shape->dummyType != kUnwrittenDummyType && shape->dummyType != kDrillHoleDummyType)
            addInternal(*shape);

    const GrainLine& grain = pattern.grainLine;
    block.grainLine.push_back(vec2(grain.bottom.x, grain.bottom.y) - least);
    block.grainLine.push_back(vec2(grain.top.x, grain.top.y) - least);
    block.insertionPoint = least;
    blocks.push_back(std::move(block));
}

void DXFWriter::AddLine(DXFWriterPolyline& polyline, const Line& line, const Matrix3& matrix, int sizeIndex)
{
    if (WrittenByPoints(line)) {
        AddStartAndInnerPoints(polyline.vertices, line, matrix, sizeIndex);
        if (line.GetKind() == LineKind::CubicCurve)
            for (const Point* point : line.m_ControlPoints)
                polyline.curvePoints.push_back(matrix.TransformPoint(PositionForSize(point, sizeIndex)));
    } else {
        AddSamples(polyline.vertices, &polyline.curvePoints, line, matrix);
    }
    polyline.turnPoints.push_back(matrix.TransformPoint(PositionForSize(line.m_StartPoint, sizeIndex)));
}

void DXFWriter::AddValidationLine(DXFWriterPolyline& polyline, const Line& line, const Matrix3& matrix, int sizeIndex)
{
    if (line.GetKind() == LineKind::Straight)
        AddStartAndInnerPoints(polyline.validationVertices, line, matrix, sizeIndex);
    else
        AddSamples(polyline.validationVertices, &polyline.validationCurvePoints, line, matrix);
}

void DXFWriter::AddShape(DXFWriterPolyline& polyline, const Shape2D& shape, const Matrix3& matrix, int sizeIndex)
{
    const LineList& lines = shape.m_LineList;
    for (const Line* line : lines)
        AddLine(polyline, *line, matrix, sizeIndex);
    if (lines.empty())
        return;
    if (lines.IsClosed()) {
        polyline.vertices.push_back(matrix.TransformPoint(PositionForSize(lines.front()->m_StartPoint, sizeIndex)));
        polyline.open = false;
    } else {
        polyline.vertices.push_back(matrix.TransformPoint(PositionForSize(lines.back()->m_EndPoint, sizeIndex)));
        polyline.open = true;
    }
}

void DXFWriter::AddNotches(DXFWriterBlock& block, const Line& line, const Matrix3& matrix)
{
    for (const Notch& notch : line.m_Notches) {
        vec2 p;
        vec2 d;
        if (const Line* on = notch.line) {
            p = on->GetPointAt(notch.position);
            // A curve without sample parameters cannot say which sample follows the notch; it is
            // treated like a notch whose neighbour is the notch point itself.
            const bool measured = !on->IsCurved() || (!on->m_SampleParameters.empty() &&
                                                      on->m_SampleParameters.size() == on->m_Samples.size());
            if (measured)
                d = p - on->GetNeighbourSample(notch.position);
        }
        // A notch without its line sits at the pattern's origin and, like one without a direction,
        // stands across the x axis.
        const float length = Length(d);
        d = length > 1e-5f ? d / length : vec2(1.f, 0.f);
        block.notches.push_back({matrix.TransformPoint(p), GetAngle2D(-d.y, d.x)});
    }
}

// ---- The file ------------------------------------------------------------------------------------

void DXFWriter::WriteFile(FILE* file, const QString& outputPath, std::vector<DXFWriterBlock>& blocks,
                          const QString& sampleSize)
{
    WriteHeader(file);
    for (const DXFWriterBlock& block : blocks)
        WriteBlock(file, block);
    WriteString(file, 0, "ENDSEC");
    WriteString(file, 0, "SECTION");
    WriteString(file, 2, "ENTITIES");

    const QDateTime now = QDateTime::currentDateTime();
    const VersionInfo& version = GetVersionInfo();
    const vec2 origin;
    WriteDrawingText(file, QStringLiteral("STYLE NAME: ") + StyleName(outputPath), origin);
    WriteDrawingText(file, QStringLiteral("CREATION DATE: ") + now.date().toString(QStringLiteral("dd-MM-yyyy")),
                     origin);
    WriteDrawingText(file, QStringLiteral("CREATION TIME: ") + now.time().toString(QStringLiteral("HH:mm")), origin);
    WriteDrawingText(file, QStringLiteral("AUTHOR: ") + QLatin1String(kAuthor), origin);
    WriteDrawingText(file,
                     QStringLiteral("PRODUCT: ") + version.GetProductFullName() + QLatin1Char(' ') +
                         QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch),
                     origin);
    WriteDrawingText(file, QStringLiteral("VERSION: 2"), origin);
    if (!sampleSize.isEmpty())
        WriteDrawingBytes(file, "SAMPLE SIZE: " + EncodeDxfTextValue(sampleSize), origin);
    WriteDrawingText(file, QStringLiteral("UNITS: METRIC"), origin);

    for (const DXFWriterBlock& block : blocks) {
        WriteString(file, 0, "INSERT");
        WriteInteger(file, 8, kCutLineLayer);
        WriteString(file, 2, block.blockName.toLatin1());
        WriteReal(file, 10, block.insertionPoint.x);
        WriteReal(file, 20, block.insertionPoint.y);
    }
    WriteString(file, 0, "ENDSEC");
    WriteString(file, 0, "EOF");
    blocks.clear();
}

void DXFWriter::WriteHeader(FILE* file) const
{
    WriteString(file, 0, "SECTION");
    WriteString(file, 2, "HEADER");
    WriteString(file, 9, "$ACADVER");
    WriteString(file, 1, "AC1006");
    WriteString(file, 9, "$INSBASE");
    WriteReal(file, 10, 0.0);
    WriteReal(file, 20, 0.0);
    WriteReal(file, 30, 0.0);
    // Fixed extents: readers of this layout place pieces by their INSERTs, not by the extents.
    WriteString(file, 9, "$EXTMIN");
    WriteReal(file, 10, 0.0);
    WriteReal(file, 20, 0.0);
    WriteString(file, 9, "$EXTMAX");
    WriteReal(file, 10, 1000.0);
    WriteReal(file, 20, 1000.0);
    WriteString(file, 0, "ENDSEC");
    WriteString(file, 0, "SECTION");
    WriteString(file, 2, "BLOCKS");
}

void DXFWriter::WritePolyline(FILE* file, int layer, const std::vector<vec2>& vertices, int closedValue, int kind) const
{
    WriteString(file, 0, "POLYLINE");
    WriteInteger(file, 8, layer);
    WriteInteger(file, 66, 1);
    WriteInteger(file, 70, closedValue);
    WriteInteger(file, 250, kind);
    for (const vec2& vertex : vertices)
        WriteVertex(file, layer, vertex);
    WriteString(file, 0, "SEQEND");
}

void DXFWriter::WriteVertex(FILE* file, int layer, const vec2& point) const
{
    WriteString(file, 0, "VERTEX");
    WriteInteger(file, 8, layer);
    WriteReal(file, 10, point.x);
    WriteReal(file, 20, point.y);
}

void DXFWriter::WriteInternalPolyline(FILE* file, const DXFWriterPolyline& polyline, int kind) const
{
    WritePolyline(file, polyline.layer, polyline.vertices, polyline.open ? 0 : 1, kind);
    WritePoints(file, kTurnPointLayer, polyline.turnPoints);
    WritePoints(file, kCurvePointLayer, polyline.curvePoints);
}

void DXFWriter::WriteGrainLine(FILE* file, const std::vector<vec2>& points) const
{
    if (points.size() < 2)
        return;
    WriteString(file, 0, "LINE");
    WriteInteger(file, 8, kGrainLineLayer);
    WriteReal(file, 10, points[0].x);
    WriteReal(file, 20, points[0].y);
    WriteReal(file, 11, points[1].x);
    WriteReal(file, 21, points[1].y);
}

void DXFWriter::WritePieceText(FILE* file, const char* key, const QString& value, const vec2& position)
{
    // The reader's value line holds kDXFValueSize - 1 bytes.
    const QByteArray prefix = QByteArray(key) + ": ";
    const QString fitting = FittingStart(value, kDXFValueSize - 1 - prefix.size());
    if (fitting.size() < value.size())
        m_ChangedTexts << WriterText(QT_TRANSLATE_NOOP("Velira::DXFWriter",
                                                       "The %1 \"%2...\" is cut to its first %3 characters."))
                              .arg(QString::fromLatin1(key).toLower(), value.left(40))
                              .arg(fitting.size());
    WriteString(file, 0, "TEXT");
    WriteInteger(file, 8, kCutLineLayer);
    WriteReal(file, 10, position.x);
    WriteReal(file, 20, position.y);
    WriteReal(file, 40, 8.0);
    WriteString(file, 1, prefix + EncodeDxfTextValue(fitting));
}

void DXFWriter::WriteDrawingText(FILE* file, const QString& text, const vec2& position) const
{
    WriteDrawingBytes(file, EncodeDxfText(text), position);
}

void DXFWriter::WriteBlock(FILE* file, const DXFWriterBlock& block)
{
    WriteString(file, 0, "BLOCK");
    WriteInteger(file, 8, 0);
    WriteString(file, 2, block.blockName.toLatin1());
    WriteInteger(file, 70, 64);
    WriteInteger(file, 10, 0);
    WriteInteger(file, 20, 0);

    WritePolyline(file, block.layer, block.vertices, 1, kOutlineKind);
    WritePoints(file, kTurnPointLayer, block.turnPoints);
    WritePoints(file, kCurvePointLayer, block.curvePoints);
    for (const DXFWriterNotch& notch : block.notches) {
        WritePoint(file, kNotchLayer, notch.position);
        WriteReal(file, 50, notch.angle);
    }
    WritePoints(file, kDrillHoleLayer, block.drillHoles);
    WriteGrainLine(file, block.grainLine);

    // The import assigns curve points to the polyline written just before them, so the validation
    // curve repeats the outline's turn points after itself.
    WritePolyline(file, kValidationLayer, block.validationVertices, 1, kOutlineKind);
    WritePoints(file, kTurnPointLayer, block.turnPoints);
    WritePoints(file, kCurvePointLayer, block.validationCurvePoints);

    for (const DXFWriterPolyline& polyline : block.internalLines)
        WriteInternalPolyline(file, polyline, kInternalKind);
    for (const DXFWriterPolyline& polyline : block.placeholderLines)
        WriteInternalPolyline(file, polyline, kPlaceholderKind);

    WritePieceTexts(file, block);
    WriteString(file, 0, "ENDBLK");
}

void DXFWriter::WritePieceTexts(FILE* file, const DXFWriterBlock& block)
{
    // A text cut to fit is named once, with the block of the first size.
    const qsizetype named = m_ChangedTexts.size();
    WritePieceText(file, "PIECE NAME", block.pieceName, vec2(0.f, -20.f));
    // A garment without sizes gives its blocks none.
    if (!block.sizeName.isEmpty())
        WritePieceText(file, "SIZE", block.sizeName, vec2(0.f, -30.f));
    const Pattern& pattern = *block.pattern;
    const Matrix3 global = pattern.GetGlobalMatrix();
    for (const Memo* memo : pattern.Memos) {
        if (memo == nullptr)
            continue;
        WritePieceText(file, "ANNOTATION", memo->text, global.TransformPoint(memo->position) - block.insertionPoint);
    }
    const int quantity = pattern.Quantity != 0 ? pattern.Quantity : 1;
    WritePieceText(file, "QUANTITY", QString::number(quantity), vec2(0.f, -40.f));
    if (!pattern.Category.isEmpty())
        WritePieceText(file, "CATEGORY", pattern.Category, vec2(0.f, -50.f));
    if (m_ChangedTexts.size() > named && !m_NamedCuts.insert(block.pattern).second)
        m_ChangedTexts.erase(m_ChangedTexts.begin() + named, m_ChangedTexts.end());
}

} // namespace Velira
