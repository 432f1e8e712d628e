#include "engine/dxf/DXFWriter.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/VersionInfo.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"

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

void WritePoints(FILE* file, int layer, const std::vector<vec2>& points)
{
    for (const vec2& point : points)
        WritePoint(file, layer, point);
}

// The point's position in size k: its k-th size position, past the end its last one.
vec2 PositionForSize(const Point* point, int sizeIndex)
{
    if (point == nullptr)
        return vec2();
    const std::vector<vec2>& sizes = point->sizePositions;
    if (sizes.empty())
        return point->position;
    if (sizeIndex >= 0 && static_cast<std::size_t>(sizeIndex) < sizes.size())
        return sizes[static_cast<std::size_t>(sizeIndex)];
    return sizes.back();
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
        if (sizes.size() < 2) {
            AddPiece(sizes, blocks, usedNames, *pattern, 0, QStringLiteral("M"));
            continue;
        }
        for (int k = 0; k < sizes.size(); ++k) {
            ApplySize(*pattern, k);
            AddPiece(sizes, blocks, usedNames, *pattern, k, sizes[k]);
        }
        ApplySize(*pattern, currentSizeIndex);
    }
    WriteFile(file, outputPath, blocks);
}

void DXFWriter::AddPiece(const QStringList& sizeNames, std::vector<DXFWriterBlock>& blocks,
                         std::set<QString>& usedNames, Pattern& pattern, int sizeIndex, const QString& sizeName) const
{
    DXFWriterBlock block;
    block.layer = m_SewLine ? kSewLineLayer : kCutLineLayer;
    block.pattern = &pattern;
    block.pieceName = pattern.GetName();
    block.blockName = pattern.GetName() + QLatin1Char('_') + sizeName;
    if (usedNames.count(block.blockName) != 0) {
        block.blockName += QLatin1Char('_') + QString::number(pattern.id);
        // Without sizes the block name is the only name the piece has in the file: the pattern takes
        // it, so that a later import or refresh finds the same name on both sides.
        if (sizeNames.isEmpty())
            pattern.SetName(block.blockName);
    }
    usedNames.insert(block.blockName);

    const vec2 least = pattern.m_BoundingRectangle.m_Min;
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

void DXFWriter::WriteFile(FILE* file, const QString& outputPath, std::vector<DXFWriterBlock>& blocks) const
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
    WriteDrawingText(file, QStringLiteral("SAMPLE SIZE: M"), origin);
    WriteDrawingText(file, QStringLiteral("UNITS: METRIC"), origin);

    for (const DXFWriterBlock& block : blocks) {
        WriteString(file, 0, "INSERT");
        WriteInteger(file, 8, kCutLineLayer);
        WriteString(file, 2, block.blockName.toLocal8Bit());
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

void DXFWriter::WritePieceText(FILE* file, const QString& text, const vec2& position) const
{
    WriteString(file, 0, "TEXT");
    WriteInteger(file, 8, kCutLineLayer);
    WriteReal(file, 10, position.x);
    WriteReal(file, 20, position.y);
    WriteReal(file, 40, 8.0);
    WriteString(file, 1, text.toLocal8Bit());
}

void DXFWriter::WriteDrawingText(FILE* file, const QString& text, const vec2& position) const
{
    WriteString(file, 0, "TEXT");
    WriteInteger(file, 8, kCutLineLayer);
    WriteReal(file, 10, position.x);
    WriteReal(file, 20, position.y);
    WriteReal(file, 40, 0.25);
    WriteReal(file, 50, 0.0);
    WriteString(file, 1, text.toLocal8Bit());
    WriteString(file, 7, "STANDARD");
}

void DXFWriter::WriteBlock(FILE* file, const DXFWriterBlock& block) const
{
    WriteString(file, 0, "BLOCK");
    WriteInteger(file, 8, 0);
    WriteString(file, 2, block.blockName.toLocal8Bit());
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

void DXFWriter::WritePieceTexts(FILE* file, const DXFWriterBlock& block) const
{
    WritePieceText(file, QStringLiteral("PIECE NAME: ") + block.pieceName, vec2(0.f, -20.f));
    // Every block says M: the size of a graded block is in its name.
    WritePieceText(file, QStringLiteral("SIZE: M"), vec2(0.f, -30.f));
    const Pattern& pattern = *block.pattern;
    const Matrix3 global = pattern.GetGlobalMatrix();
    for (const Memo* memo : pattern.Memos) {
        if (memo == nullptr)
            continue;
        WritePieceText(file, QStringLiteral("ANNOTATION: ") + memo->text,
                       global.TransformPoint(memo->position) - block.insertionPoint);
    }
    const int quantity = pattern.Quantity != 0 ? pattern.Quantity : 1;
    WritePieceText(file, QStringLiteral("QUANTITY: ") + QString::number(quantity), vec2(0.f, -40.f));
    if (!pattern.Category.isEmpty())
        WritePieceText(file, QStringLiteral("CATEGORY: ") + pattern.Category, vec2(0.f, -50.f));
}

} // namespace Velira
