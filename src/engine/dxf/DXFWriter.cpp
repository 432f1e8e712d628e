#include "engine/dxf/DXFWriter.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/VersionInfo.h"
#include "engine/dxf/DXFLine.h"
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
#include <utility>

namespace Velira {

namespace {

// Layers of the AAMA layout.
constexpr int kBlockLayer = 0;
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

// The size every block of a garment without a size list stands in.
constexpr const char* kStandInSize = "M";

constexpr int kDrillHoleDummyType = 3;
constexpr int kUnwrittenDummyType = 2;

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

// Brings every shape of the pattern to the size: its points' positions, then its lines' samples and
// parameters under its global matrix and its bounds with those of its children.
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
        // The grain line of the size shown serves every size.
        pattern->UpdateBounds(true);
        pattern->UpdateGrainLine();
        // Every size of a piece is drawn in one frame, that of the size shown, and inserted at its
        // origin: the program's own import grades a piece by its blocks' coordinates, a point of one
        // size against the same point of the sample size, so that sizes each in a frame of its own
        // would come back moved by the distance between their lowest corners.
        const vec2 origin = pattern->m_BoundingRectangle.m_Min;
        if (sizes.size() < 2) {
            AddPiece(blocks, usedNames, *pattern, 0, QLatin1String(kStandInSize), sizes.isEmpty(), origin);
            continue;
        }
        for (int k = 0; k < sizes.size(); ++k) {
            ApplySize(*pattern, k);
            AddPiece(blocks, usedNames, *pattern, k, sizes[k], false, origin);
        }
        ApplySize(*pattern, currentSizeIndex);
    }
    // The blocks of a graded garment name their sizes, the one shown as the sample size (see
    // WritePieceTexts).
    QString sample = kStandInSize;
    if (sizes.size() >= 2)
        sample = sizes[std::clamp<qsizetype>(currentSizeIndex, 0, sizes.size() - 1)];
    WriteFile(file, outputPath, blocks, sample);
}

void DXFWriter::AddPiece(std::vector<DXFWriterBlock>& blocks, std::set<QString>& usedNames, Pattern& pattern,
                         int sizeIndex, const QString& sizeName, bool renameWhenTaken, const vec2& origin)
{
    DXFWriterBlock block;
    block.layer = m_SewLine ? kSewLineLayer : kCutLineLayer;
    block.pattern = &pattern;
    block.pieceName = pattern.GetName();
    block.sizeName = sizeName;
    // A PIECE NAME text without a value names no piece: the program's own import would make each size
    // of the piece a piece of its own.
    if (block.pieceName.trimmed().isEmpty())
        block.pieceName = WriterText(QT_TRANSLATE_NOOP("Velira::DXFWriter", "Unnamed piece %1")).arg(pattern.id);
    block.blockName = block.pieceName + QLatin1Char('_') + sizeName;
    // Names are compared whatever their letter case, and a longer name that is taken as well gets a
    // further number: the program's own import puts each INSERT on the first block of its name in any
    // case, so that a second block of that name would lose its place.
    if (usedNames.count(block.blockName.toLower()) != 0) {
        const QString longer = block.blockName + QLatin1Char('_') + QString::number(pattern.id);
        block.blockName = longer;
        for (int n = 1; usedNames.count(block.blockName.toLower()) != 0; ++n)
            block.blockName = longer + QLatin1Char('_') + QString::number(n);
        if (renameWhenTaken)
            pattern.SetName(block.blockName);
    }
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
        const vec2 p = notch.line != nullptr ? notch.line->GetPointAt(notch.position) : vec2();
        vec2 d = notch.GetDirection();
        // A notch without its line sits at the pattern's origin and, like one without a direction,
        // stands across the x axis.
        const float length = Length(d);
        d = length > 1e-5f ? d / length : vec2(1.f, 0.f);
        block.notches.push_back({matrix.TransformPoint(p), GetAngle2D(-d.y, d.x)});
    }
}

// ---- The file ------------------------------------------------------------------------------------

// The file being composed.
class DXFWriter::Drawing
{
public:
    // Every group is the code after two blanks, then the value; every line ends with CR LF whatever
    // the platform. Reals in fixed notation with six decimals and a point, whatever the locale.
    void String(int code, const QByteArray& value)
    {
        bytes += "  ";
        bytes += QByteArray::number(code);
        bytes += "\r\n";
        bytes += value;
        bytes += "\r\n";
    }
    void String(int code, const char* value) { String(code, QByteArray(value)); }
    void Integer(int code, int value) { String(code, QByteArray::number(value)); }
    void Real(int code, double value) { String(code, QByteArray::number(value, 'f', 6)); }
    void Position(const vec2& at)
    {
        Real(10, at.x);
        Real(20, at.y);
    }
    void Point(int layer, const vec2& at)
    {
        String(0, "POINT");
        Integer(8, layer);
        Position(at);
    }
    void Points(int layer, const std::vector<vec2>& points)
    {
        for (const vec2& at : points)
            Point(layer, at);
    }

    QByteArray bytes;
};

void DXFWriter::WriteFile(FILE* file, const QString& outputPath, std::vector<DXFWriterBlock>& blocks,
                          const QString& sampleSize)
{
    Drawing out;
    WriteHeader(out);
    // Block names are written as the texts are, in plain ASCII with escapes (DXFText.h): a line break
    // in a piece's name would end its line and break the file's groups.
    for (const DXFWriterBlock& block : blocks) {
        out.String(0, "BLOCK");
        out.Integer(8, kBlockLayer);
        out.String(2, EncodeDxfText(block.blockName));
        out.Integer(70, 64);
        out.Integer(10, 0);
        out.Integer(20, 0);
        WriteBlock(out, block);
        out.String(0, "ENDBLK");
    }
    out.String(0, "ENDSEC");

    out.String(0, "SECTION");
    out.String(2, "ENTITIES");
    const QDateTime now = QDateTime::currentDateTime();
    const VersionInfo& version = GetVersionInfo();
    const QString product = version.GetProductFullName() + QLatin1Char(' ') +
                            QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    for (const QString& text : {QStringLiteral("STYLE NAME: ") + StyleName(outputPath),
                                QStringLiteral("CREATION DATE: ") + now.date().toString(QStringLiteral("dd-MM-yyyy")),
                                QStringLiteral("CREATION TIME: ") + now.time().toString(QStringLiteral("HH:mm")),
                                QStringLiteral("AUTHOR: ") + QLatin1String(kAuthor),
                                QStringLiteral("PRODUCT: ") + product, QStringLiteral("VERSION: 2")})
        WriteDrawingText(out, EncodeDxfText(text));
    WriteDrawingText(out, "SAMPLE SIZE: " + EncodeDxfTextValue(sampleSize));
    WriteDrawingText(out, "UNITS: METRIC");
    for (const DXFWriterBlock& block : blocks) {
        out.String(0, "INSERT");
        out.Integer(8, kCutLineLayer);
        out.String(2, EncodeDxfText(block.blockName));
        out.Position(block.insertionPoint);
    }
    out.String(0, "ENDSEC");
    out.String(0, "EOF");

    std::fwrite(out.bytes.constData(), 1, std::size_t(out.bytes.size()), file);
    blocks.clear();
}

// A release 10 drawing without tables: its layers exist by their numbers only. The extents are
// fixed; readers of this layout place the pieces by their INSERTs.
void DXFWriter::WriteHeader(Drawing& out) const
{
    out.String(0, "SECTION");
    out.String(2, "HEADER");
    out.String(9, "$ACADVER");
    out.String(1, "AC1006");
    out.String(9, "$INSBASE");
    out.Real(10, 0.0);
    out.Real(20, 0.0);
    out.Real(30, 0.0);
    out.String(9, "$EXTMIN");
    out.Real(10, 0.0);
    out.Real(20, 0.0);
    out.String(9, "$EXTMAX");
    out.Real(10, 1000.0);
    out.Real(20, 1000.0);
    out.String(0, "ENDSEC");
    out.String(0, "SECTION");
    out.String(2, "BLOCKS");
}

void DXFWriter::WritePolyline(Drawing& out, int layer, const std::vector<vec2>& vertices, int closedValue,
                              int mark) const
{
    out.String(0, "POLYLINE");
    out.Integer(8, layer);
    out.Integer(66, 1);
    out.Integer(70, closedValue);
    // What the polyline stands for, which the program's own import reads back: an internal shape and
    // a placeholder share the internal-line layer.
    out.Integer(250, mark);
    for (const vec2& vertex : vertices)
        WriteVertex(out, layer, vertex);
    out.String(0, "SEQEND");
}

void DXFWriter::WriteVertex(Drawing& out, int layer, const vec2& point) const
{
    out.String(0, "VERTEX");
    out.Integer(8, layer);
    out.Position(point);
}

void DXFWriter::WriteInternalPolyline(Drawing& out, const DXFWriterPolyline& polyline, int mark) const
{
    WritePolyline(out, polyline.layer, polyline.vertices, polyline.open ? 0 : 1, mark);
    out.Points(kTurnPointLayer, polyline.turnPoints);
    out.Points(kCurvePointLayer, polyline.curvePoints);
}

void DXFWriter::WriteGrainLine(Drawing& out, const std::vector<vec2>& points) const
{
    if (points.size() < 2)
        return;
    out.String(0, "LINE");
    out.Integer(8, kGrainLineLayer);
    out.Position(points[0]);
    out.Real(11, points[1].x);
    out.Real(21, points[1].y);
}

void DXFWriter::WritePieceText(Drawing& out, const QByteArray& text, const vec2& position) const
{
    out.String(0, "TEXT");
    out.Integer(8, kCutLineLayer);
    out.Position(position);
    out.Real(40, 8.0);
    out.String(1, text);
}

void DXFWriter::WriteDrawingText(Drawing& out, const QByteArray& text) const
{
    out.String(0, "TEXT");
    out.Integer(8, kCutLineLayer);
    out.Position(vec2());
    out.Real(40, 0.25);
    out.Real(50, 0.0);
    out.String(1, text);
    out.String(7, "STANDARD");
}

void DXFWriter::WriteBlock(Drawing& out, const DXFWriterBlock& block) const
{
    WritePolyline(out, block.layer, block.vertices, 1, DXFLine::kOutlineMark);
    out.Points(kTurnPointLayer, block.turnPoints);
    out.Points(kCurvePointLayer, block.curvePoints);
    for (const DXFWriterNotch& notch : block.notches) {
        out.Point(kNotchLayer, notch.position);
        out.Real(50, notch.angle);
    }
    out.Points(kDrillHoleLayer, block.drillHoles);
    WriteGrainLine(out, block.grainLine);
    // The validation curve with the outline's turn points once more and its own curve points.
    WritePolyline(out, kValidationLayer, block.validationVertices, 1, DXFLine::kOutlineMark);
    out.Points(kTurnPointLayer, block.turnPoints);
    out.Points(kCurvePointLayer, block.validationCurvePoints);
    for (const DXFWriterPolyline& polyline : block.internalLines)
        WriteInternalPolyline(out, polyline, DXFLine::kInternalShapeMark);
    for (const DXFWriterPolyline& polyline : block.placeholderLines)
        WriteInternalPolyline(out, polyline, DXFLine::kPlaceholderMark);
    WritePieceTexts(out, block);
}

void DXFWriter::WritePieceTexts(Drawing& out, const DXFWriterBlock& block) const
{
    // Values are escaped (DXFText.h): a line break in a name would end the text's line and break the
    // file's groups, and the program's own import takes the value after the key's colon back whole.
    const auto text = [](const char* key, const QString& value) {
        return QByteArray(key) + ": " + EncodeDxfTextValue(value);
    };
    WritePieceText(out, text("PIECE NAME", block.pieceName), vec2(0.f, -20.f));
    // A graded garment's blocks name their own sizes, so that the program's own import keeps them as
    // the sizes of one piece (it takes a second block of a piece's size for another piece); the others
    // all stand in size M.
    WritePieceText(out, text("SIZE", block.sizeName), vec2(0.f, -30.f));
    const Pattern& pattern = *block.pattern;
    const Matrix3 global = pattern.GetGlobalMatrix();
    for (const Memo* memo : pattern.Memos) {
        if (memo == nullptr)
            continue;
        WritePieceText(out, text("ANNOTATION", memo->text),
                       global.TransformPoint(memo->position) - block.insertionPoint);
    }
    const int quantity = pattern.Quantity != 0 ? pattern.Quantity : 1;
    WritePieceText(out, text("QUANTITY", QString::number(quantity)), vec2(0.f, -40.f));
    if (!pattern.Category.isEmpty())
        WritePieceText(out, text("CATEGORY", pattern.Category), vec2(0.f, -50.f));
}

} // namespace Velira
