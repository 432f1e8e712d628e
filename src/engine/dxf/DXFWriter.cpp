#include "engine/dxf/DXFWriter.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/VersionInfo.h"
#include "engine/dxf/DXFLine.h"
#include "engine/dxf/DXFReader.h"
#include "engine/dxf/DXFText.h"
#include "engine/material/Fabric.h"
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

constexpr int kDrillHoleDummyType = 3;
constexpr int kUnwrittenDummyType = 2;

// The line type and the text style every layer and text names; the file declares both.
constexpr const char* kLineType = "CONTINUOUS";
constexpr const char* kTextStyle = "STANDARD";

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
        // Each size carries the grain line of its own outline: through its middle, as long as it is
        // high.
        for (int k = 0; k < sizes.size(); ++k) {
            ApplySize(*pattern, k);
            pattern->UpdateGrainLine();
            AddPiece(blocks, usedNames, *pattern, k, sizes[k], origin);
        }
        ApplySize(*pattern, currentSizeIndex);
        pattern->UpdateGrainLine();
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

    for (const Line* line : pattern.m_LineList)
        AddLine(block, *line, toBlock, sizeIndex);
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

// The drawing being composed: its groups, the handles given so far, the owner of the entities being
// written and the layers they are on.
class DXFWriter::Drawing
{
public:
    // Every group is the code after two blanks, then the value; every line ends with CR LF whatever
    // the platform, so the file reads the same wherever it goes. Reals in fixed notation with six
    // decimals and a point, whatever the locale.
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
        Real(30, 0.0);
    }

    // Handles are hexadecimal, from 1 up; 0 names no object.
    QByteArray NewHandle() { return QByteArray::number(++lastHandle, 16).toUpper(); }
    QByteArray Seed() const { return QByteArray::number(lastHandle + 1, 16).toUpper(); }

    // The head of a table, a table entry or an object: its type, its own handle (a new one unless
    // given) and its owner's.
    QByteArray Object(const char* type, const QByteArray& ownerHandle, int handleCode = 5, QByteArray handle = {})
    {
        if (handle.isEmpty())
            handle = NewHandle();
        String(0, type);
        String(handleCode, handle);
        String(330, ownerHandle);
        return handle;
    }
    // The head of a table: its name, handle (a new one unless given), class and number of entries.
    QByteArray Table(const char* name, int entries, const char* tableClass = nullptr, QByteArray handle = {})
    {
        String(0, "TABLE");
        String(2, name);
        if (handle.isEmpty())
            handle = NewHandle();
        String(5, handle);
        String(330, "0");
        String(100, "AcDbSymbolTable");
        Integer(70, entries);
        if (tableClass != nullptr)
            String(100, tableClass);
        return handle;
    }
    // The head of a table entry: its classes, its name and its flags.
    void Entry(const char* type, const QByteArray& table, const char* entryClass, const QByteArray& name,
               int handleCode = 5)
    {
        Object(type, table, handleCode);
        String(100, "AcDbSymbolTableRecord");
        String(100, entryClass);
        String(2, name);
        Integer(70, 0);
    }
    // The head of a graphic entity of the current owner on a layer, with its own classes.
    void Entity(const char* type, int layer, std::initializer_list<const char*> classes)
    {
        Object(type, owner);
        String(100, "AcDbEntity");
        Integer(8, layer);
        layers.insert(layer);
        for (const char* name : classes)
            String(100, name);
    }
    void Point(int layer, const vec2& at)
    {
        Entity("POINT", layer, {"AcDbPoint"});
        Position(at);
    }
    void Points(int layer, const std::vector<vec2>& points)
    {
        for (const vec2& at : points)
            Point(layer, at);
    }
    // The BLOCK that begins a block of the record, and the ENDBLK that ends it.
    void BlockBegin(const QByteArray& record, const QByteArray& name, bool paperSpace)
    {
        Object("BLOCK", record);
        String(100, "AcDbEntity");
        if (paperSpace)
            Integer(67, 1);
        Integer(8, kBlockLayer);
        String(100, "AcDbBlockBegin");
        String(2, name);
        Integer(70, 0);
        Position(vec2());
        String(3, name);
        String(1, "");
        owner = record;
    }
    void BlockEnd(const QByteArray& record, bool paperSpace)
    {
        Object("ENDBLK", record);
        String(100, "AcDbEntity");
        if (paperSpace)
            Integer(67, 1);
        Integer(8, kBlockLayer);
        String(100, "AcDbBlockEnd");
    }
    // The part composed so far, which then starts anew.
    QByteArray Take() { return std::exchange(bytes, QByteArray()); }

    QByteArray owner;
    std::set<int> layers{kBlockLayer};

private:
    QByteArray bytes;
    quint64 lastHandle = 0;
};

void DXFWriter::WriteFile(FILE* file, const QString& outputPath, std::vector<DXFWriterBlock>& blocks,
                          const QString& sampleSize)
{
    Drawing out;
    // The block records' handles come first: the blocks' entities name them as their owners.
    const QByteArray recordTable = out.NewHandle();
    const QByteArray modelSpace = out.NewHandle();
    const QByteArray paperSpace = out.NewHandle();
    std::vector<QByteArray> records;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        records.push_back(out.NewHandle());

    // The blocks, the drawing's entities and its objects before the tables, which declare the layers
    // these are on.
    out.String(0, "SECTION");
    out.String(2, "BLOCKS");
    out.BlockBegin(modelSpace, "*Model_Space", false);
    out.BlockEnd(modelSpace, false);
    out.BlockBegin(paperSpace, "*Paper_Space", true);
    out.BlockEnd(paperSpace, true);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        out.BlockBegin(records[i], blocks[i].blockName.toLatin1(), false);
        WriteBlock(out, blocks[i]);
        out.BlockEnd(records[i], false);
    }
    out.String(0, "ENDSEC");

    out.String(0, "SECTION");
    out.String(2, "ENTITIES");
    out.owner = modelSpace;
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
    if (!sampleSize.isEmpty())
        WriteDrawingText(out, "SAMPLE SIZE: " + EncodeDxfTextValue(sampleSize));
    WriteDrawingText(out, "UNITS: METRIC");
    for (const DXFWriterBlock& block : blocks) {
        out.Entity("INSERT", kCutLineLayer, {"AcDbBlockReference"});
        out.String(2, block.blockName.toLatin1());
        out.Position(block.insertionPoint);
    }
    out.String(0, "ENDSEC");

    // The root dictionary and the group dictionary in it, which every drawing of this generation has.
    out.String(0, "SECTION");
    out.String(2, "OBJECTS");
    const QByteArray root = out.NewHandle();
    const QByteArray groups = out.NewHandle();
    const auto dictionary = [&out](const QByteArray& handle, const QByteArray& owner) {
        out.Object("DICTIONARY", owner, 5, handle);
        out.String(100, "AcDbDictionary");
        out.Integer(281, 1);
    };
    dictionary(root, "0");
    out.String(3, "ACAD_GROUP");
    out.String(350, groups);
    dictionary(groups, root);
    out.String(0, "ENDSEC");
    out.String(0, "EOF");
    const QByteArray body = out.Take();

    out.String(0, "SECTION");
    out.String(2, "CLASSES");
    out.String(0, "ENDSEC");
    out.String(0, "SECTION");
    out.String(2, "TABLES");
    WriteTables(out);
    out.Table("BLOCK_RECORD", int(blocks.size()) + 2, nullptr, recordTable);
    const auto record = [&out, &recordTable](const QByteArray& handle, const QByteArray& name) {
        out.Object("BLOCK_RECORD", recordTable, 5, handle);
        out.String(100, "AcDbSymbolTableRecord");
        out.String(100, "AcDbBlockTableRecord");
        out.String(2, name);
    };
    record(modelSpace, "*Model_Space");
    record(paperSpace, "*Paper_Space");
    for (std::size_t i = 0; i < blocks.size(); ++i)
        record(records[i], blocks[i].blockName.toLatin1());
    out.String(0, "ENDTAB");
    out.String(0, "ENDSEC");
    const QByteArray tables = out.Take();

    // The header last, when every handle is given. The extents are fixed: readers of this layout
    // place the pieces by their INSERTs.
    out.String(0, "SECTION");
    out.String(2, "HEADER");
    out.String(9, "$ACADVER");
    out.String(1, "AC1015");
    out.String(9, "$DWGCODEPAGE");
    out.String(3, "ANSI_1252");
    out.String(9, "$INSBASE");
    out.Position(vec2());
    out.String(9, "$EXTMIN");
    out.Position(vec2());
    out.String(9, "$EXTMAX");
    out.Position(vec2(1000.f, 1000.f));
    out.String(9, "$INSUNITS");
    out.Integer(70, 4); // millimetres
    out.String(9, "$MEASUREMENT");
    out.Integer(70, 1); // metric
    out.String(9, "$HANDSEED");
    out.String(5, out.Seed());
    out.String(0, "ENDSEC");

    const QByteArray whole = out.Take() + tables + body;
    std::fwrite(whole.constData(), 1, std::size_t(whole.size()), file);
    blocks.clear();
}

// Every table but the block table, which the file writes itself.
void DXFWriter::WriteTables(Drawing& out) const
{
    QByteArray table = out.Table("VPORT", 1);
    out.Entry("VPORT", table, "AcDbViewportTableRecord", "*ACTIVE");
    out.Real(10, 0.0);
    out.Real(20, 0.0);
    out.Real(11, 1.0);
    out.Real(21, 1.0);
    out.Real(12, 500.0);
    out.Real(22, 500.0);
    out.Real(40, 1000.0);
    out.Real(41, 1.0);
    out.String(0, "ENDTAB");

    table = out.Table("LTYPE", 3);
    for (const char* name : {"ByBlock", "ByLayer", kLineType}) {
        out.Entry("LTYPE", table, "AcDbLinetypeTableRecord", name);
        out.String(3, name == kLineType ? "Solid line" : "");
        out.Integer(72, 65);
        out.Integer(73, 0);
        out.Real(40, 0.0);
    }
    out.String(0, "ENDTAB");

    // Every layer the entities are on, named by its AAMA number.
    table = out.Table("LAYER", int(out.layers.size()));
    for (const int layer : out.layers) {
        out.Entry("LAYER", table, "AcDbLayerTableRecord", QByteArray::number(layer));
        out.Integer(62, 7);
        out.String(6, kLineType);
    }
    out.String(0, "ENDTAB");

    table = out.Table("STYLE", 1);
    out.Entry("STYLE", table, "AcDbTextStyleTableRecord", kTextStyle);
    out.Real(40, 0.0);
    out.Real(41, 1.0);
    out.Real(50, 0.0);
    out.Integer(71, 0);
    out.Real(42, 2.5);
    out.String(3, "txt");
    out.String(4, "");
    out.String(0, "ENDTAB");

    out.Table("VIEW", 0);
    out.String(0, "ENDTAB");
    out.Table("UCS", 0);
    out.String(0, "ENDTAB");

    table = out.Table("APPID", 1);
    out.Entry("APPID", table, "AcDbRegAppTableRecord", "ACAD");
    out.String(0, "ENDTAB");

    table = out.Table("DIMSTYLE", 1, "AcDbDimStyleTable");
    out.Entry("DIMSTYLE", table, "AcDbDimStyleTableRecord", kTextStyle, 105);
    out.String(0, "ENDTAB");
}

void DXFWriter::WritePolyline(Drawing& out, int layer, const std::vector<vec2>& vertices, int closedValue,
                              int mark) const
{
    out.Entity("POLYLINE", layer, {"AcDb2dPolyline"});
    out.Integer(66, 1);
    out.Position(vec2());
    out.Integer(70, closedValue);
    // What the polyline stands for, which the program's own import reads back: an internal shape and
    // a placeholder share the internal-line layer.
    out.Integer(250, mark);
    for (const vec2& vertex : vertices) {
        out.Entity("VERTEX", layer, {"AcDbVertex", "AcDb2dVertex"});
        out.Position(vertex);
    }
    out.Entity("SEQEND", layer, {});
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
    out.Entity("LINE", kGrainLineLayer, {"AcDbLine"});
    out.Position(points[0]);
    out.Real(11, points[1].x);
    out.Real(21, points[1].y);
    out.Real(31, 0.0);
}

void DXFWriter::WritePieceText(Drawing& out, const char* key, const QString& value, const vec2& position)
{
    // The reader's value line holds kDXFValueSize - 1 bytes.
    const QByteArray prefix = QByteArray(key) + ": ";
    const QString fitting = FittingStart(value, kDXFValueSize - 1 - prefix.size());
    if (fitting.size() < value.size())
        m_ChangedTexts << WriterText(QT_TRANSLATE_NOOP("Velira::DXFWriter",
                                                       "The %1 \"%2...\" is cut to its first %3 characters."))
                              .arg(QString::fromLatin1(key).toLower(), value.left(40))
                              .arg(fitting.size());
    out.Entity("TEXT", kCutLineLayer, {"AcDbText"});
    out.Position(position);
    out.Real(40, 8.0);
    out.String(1, prefix + EncodeDxfTextValue(fitting));
    out.String(7, kTextStyle);
    out.String(100, "AcDbText");
}

void DXFWriter::WriteDrawingText(Drawing& out, const QByteArray& text) const
{
    out.Entity("TEXT", kCutLineLayer, {"AcDbText"});
    out.Position(vec2());
    out.Real(40, 0.25);
    out.String(1, text);
    out.Real(50, 0.0);
    out.String(7, kTextStyle);
    out.String(100, "AcDbText");
}

void DXFWriter::WriteBlock(Drawing& out, const DXFWriterBlock& block)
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
    for (const DXFWriterPolyline& polyline : block.internalLines)
        WriteInternalPolyline(out, polyline, DXFLine::kInternalShapeMark);
    for (const DXFWriterPolyline& polyline : block.placeholderLines)
        WriteInternalPolyline(out, polyline, DXFLine::kPlaceholderMark);
    WritePieceTexts(out, block);
}

void DXFWriter::WritePieceTexts(Drawing& out, const DXFWriterBlock& block)
{
    // A text cut to fit is named once, with the block of the first size.
    const qsizetype named = m_ChangedTexts.size();
    WritePieceText(out, "PIECE NAME", block.pieceName, vec2(0.f, -20.f));
    // A garment without sizes gives its blocks none.
    if (!block.sizeName.isEmpty())
        WritePieceText(out, "SIZE", block.sizeName, vec2(0.f, -30.f));
    const Pattern& pattern = *block.pattern;
    const Matrix3 global = pattern.GetGlobalMatrix();
    for (const Memo* memo : pattern.Memos) {
        if (memo == nullptr)
            continue;
        WritePieceText(out, "ANNOTATION", memo->text, global.TransformPoint(memo->position) - block.insertionPoint);
    }
    const int quantity = pattern.Quantity != 0 ? pattern.Quantity : 1;
    WritePieceText(out, "QUANTITY", QString::number(quantity), vec2(0.f, -40.f));
    if (!pattern.Category.isEmpty())
        WritePieceText(out, "CATEGORY", pattern.Category, vec2(0.f, -50.f));
    // The material a piece is cut from is its fabric.
    if (!pattern.hasNoFabric && pattern.fabric != nullptr && !pattern.fabric->GetName().isEmpty())
        WritePieceText(out, "MATERIAL", pattern.fabric->GetName(), vec2(0.f, -60.f));
    if (m_ChangedTexts.size() > named && !m_NamedCuts.insert(block.pattern).second)
        m_ChangedTexts.erase(m_ChangedTexts.begin() + named, m_ChangedTexts.end());
}

} // namespace Velira
