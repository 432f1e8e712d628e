#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "support/RecordBytes.h"

#include <algorithm>
#include <memory>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternBandRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 261;
// Band records exist from this version on; a shape's record holds the list of old topstitch
// records from version 76 and the list of band records from 228, and the garment reader reads
// each list only in those versions.
constexpr unsigned kBandRecordVersion = 228;
constexpr unsigned kLegacyListVersion = 76;

const char* const kTarget = "pattern_band_records";

enum Reader : unsigned
{
    BandRecord,        // ThickParametricLine::Read with the placement, onto the first piece
    BandFlags,         // ThickParametricLine::Read without the placement
    LegacyTopstitch,   // ThickParametricLine::ReadLegacy (files before version 228), onto the first piece
    TopstitchList,     // ReadThickLineList onto the internal shape
    LegacyTopstitches, // ReadLegacyThickLineList onto the first piece
    ReaderCount,
};

// The seam module and style library as the thick lines see them: two styles, both saved, and the
// old stitch and material records as the single marker bytes 'S' and 'M'.
struct Services : PatternTest::TestThickLineServices
{
    Services()
    {
        styles = {FakeStyle(1), FakeStyle(2)};
        savedStyles = styles;
    }
    // Every line gave back the references it took and deleted its bands.
    void CheckBalanced() const
    {
        for (const auto& [style, count] : references) {
            if (count != 0)
                OracleFailed(kTarget, "a line kept or gave back more references on a style than it took");
        }
        if (liveRegions != 0)
            OracleFailed(kTarget, "a line left bands behind");
    }
};

bool Contains(const LineList& lines, const Line* line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void CheckLine(const ThickParametricLine& line, const Shape2D* shape, const Services& services)
{
    if (shape != nullptr && (line.shape != shape || !Contains(shape->m_LineList, line.startLine) ||
                             !Contains(shape->m_LineList, line.endLine)))
        OracleFailed(kTarget, "a thick line was placed on lines outside its shape");
    if (line.style != nullptr &&
        std::find(services.styles.begin(), services.styles.end(), line.style) == services.styles.end())
        OracleFailed(kTarget, "a thick line took a style the library does not have");
}

// A new line as the list readers make them, read by read(line, stream).
template <typename Read>
std::unique_ptr<ThickParametricLine> ReadOne(std::FILE* stream, Read&& read)
{
    auto line = std::make_unique<ThickParametricLine>();
    return read(*line, stream) ? std::move(line) : nullptr;
}

// What the writer makes of an accepted line, read again at the current version, writes the same.
void CheckBandReadsBack(const ThickParametricLine& line, Shape2D* shape, bool withPlacement)
{
    CheckWrittenReadsBack(
        kTarget, line, [withPlacement](const ThickParametricLine& l, std::FILE* s) { l.Write(s, withPlacement); },
        [shape, withPlacement](ThickParametricLine& again, std::FILE* s) {
            return again.Read(s, kCurrentVersion, shape, withPlacement);
        });
}

// A line read with or without placement; files before band records hold none to read.
bool ReadBand(std::FILE* stream, unsigned version, Shape2D* shape, bool withPlacement, const Services& services)
{
    const std::unique_ptr<ThickParametricLine> line =
        ReadOne(stream, [&](ThickParametricLine& l, std::FILE* s) { return l.Read(s, version, shape, withPlacement); });
    if (version < kBandRecordVersion) {
        if (!line || std::ftell(stream) != 0)
            OracleFailed(kTarget, "a thick line read a band record from a file too old to have one");
        return true;
    }
    if (!line)
        return false;
    CheckLine(*line, withPlacement ? shape : nullptr, services);
    CheckBandReadsBack(*line, shape, withPlacement);
    return true;
}

// An old topstitch keeps its placement and flags, which the current record carries on.
bool ReadLegacyBand(std::FILE* stream, unsigned version, Shape2D* shape, const Services& services)
{
    const std::unique_ptr<ThickParametricLine> line = ReadOne(
        stream, [&](ThickParametricLine& l, std::FILE* s) { return l.ReadLegacy(s, version, shape, QString()); });
    if (!line)
        return false;
    CheckLine(*line, shape, services);
    CheckBandReadsBack(*line, shape, true);
    return true;
}

// The lines a list reader appended, owned here.
struct OwnedLines
{
    OwnedLines() = default;
    OwnedLines(const OwnedLines&) = delete;
    OwnedLines& operator=(const OwnedLines&) = delete;
    ~OwnedLines()
    {
        for (ThickParametricLine* line : lines)
            delete line;
    }
    std::vector<ThickParametricLine*> lines;
};

template <typename ReadList>
bool ReadTopstitches(std::FILE* stream, Shape2D* shape, const Services& services, ReadList&& readList)
{
    OwnedLines read;
    const bool accepted = readList(read.lines, stream);
    // Even a damaged block leaves only whole topstitches behind.
    for (const ThickParametricLine* line : read.lines) {
        CheckLine(*line, shape, services);
        if (line->m_Kind != 3)
            OracleFailed(kTarget, "a shape's list took a thick line that is no topstitch");
    }
    if (!accepted)
        return false;
    CheckWrittenReadsBack(
        kTarget, read, [](const OwnedLines& l, std::FILE* s) { WriteThickLineList(l.lines, s); },
        [shape](OwnedLines& again, std::FILE* s) { return ReadThickLineList(again.lines, s, kCurrentVersion, shape); });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    // Reading places lines on the garment but changes none of it, so every run shares one.
    static FuzzGarment garment;
    Services services;
    std::FILE* stream = input.stream.get();
    const unsigned version = input.version;
    bool accepted = false;
    switch (input.reader) {
    case BandRecord:
        accepted = ReadBand(stream, version, &garment.first, true, services);
        break;
    case BandFlags:
        accepted = ReadBand(stream, version, &garment.first, false, services);
        break;
    case LegacyTopstitch:
        accepted = ReadLegacyBand(stream, version, &garment.first, services);
        break;
    case TopstitchList:
        accepted = version >= kBandRecordVersion &&
                   ReadTopstitches(stream, &garment.internal, services, [&](auto& lines, std::FILE* s) {
                       return ReadThickLineList(lines, s, version, &garment.internal);
                   });
        break;
    default:
        accepted = version >= kLegacyListVersion &&
                   ReadTopstitches(stream, &garment.first, services, [&](auto& lines, std::FILE* s) {
                       return ReadLegacyThickLineList(lines, s, version, &garment.first, QString());
                   });
        break;
    }
    services.CheckBalanced();
    return accepted;
}

// A topstitch of the shape from its line 0 to line 2, in the library's second style.
std::unique_ptr<ThickParametricLine> Topstitch(Shape2D& shape, TopStitchStyleProperty* style)
{
    auto line = std::make_unique<ThickParametricLine>(ThickParametricLine::NoStyle{});
    line->Set(&shape, shape.m_LineList[0], shape.m_LineList[2], 0.25f, 0.5f, true);
    line->m_Flip = true;
    line->m_ExtendEnd = false;
    line->m_Curved = true;
    line->m_Kind = 3;
    line->SetStyle(style, false);
    return line;
}

// The mesh record of files before version 227 (no quads; 32 bytes between texture coordinates and
// positions): one triangle.
QByteArray OldTopstitchMesh()
{
    VeliraTest::RecordBytes mesh;
    mesh << quint32(3) << quint32(1) << quint32(0) << quint32(1) << quint32(2);
    const std::pair<float, float> corners[] = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}};
    for (const auto& [x, y] : corners)
        mesh << x << y;
    for (int i = 0; i < 8; ++i)
        mesh << qint32(0);
    for (const auto& [x, y] : corners)
        mesh << 10.f * x << 10.f * y;
    return ToByteArray(mesh.data);
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    Services services;
    const std::unique_ptr<ThickParametricLine> onPiece = Topstitch(garment.first, services.styles[1]);
    const QByteArray band = Written([&](std::FILE* s) { onPiece->Write(s, true); });
    seeds.push_back(RecordInput(BandRecord, kCurrentVersion, band));
    seeds.push_back(RecordInput(BandFlags, kCurrentVersion, Written([&](std::FILE* s) { onPiece->Write(s, false); })));
    // Versions 230 to 249 store no curved flag, 228 and 229 no kind either: the written record
    // without them (the flags, kind, curved flag and style index end it).
    const QByteArray placement = Written([&](std::FILE* s) { onPiece->WriteBinary(s); });
    const QByteArray flags = band.mid(placement.size(), 3);
    const QByteArray kind = band.mid(placement.size() + 3, 4);
    const QByteArray styleIndex = band.right(4);
    seeds.push_back(RecordInput(BandRecord, 249, placement + flags + kind + styleIndex));
    seeds.push_back(RecordInput(BandRecord, 228, placement + flags + styleIndex));

    const std::unique_ptr<ThickParametricLine> onInternal = Topstitch(garment.internal, services.styles[0]);
    onInternal->m_Flip = false;
    seeds.push_back(RecordInput(TopstitchList, kCurrentVersion, Written([&](std::FILE* s) {
                                    WriteThickLineList({onPiece.get(), onInternal.get()}, s);
                                })));

    // Old topstitches have no writer any more. From version 82: the stitch record, the placement,
    // the mesh, the three flags.
    const QByteArray mesh = OldTopstitchMesh();
    const QByteArray legacy100 = "S" + placement + mesh + QByteArray("\x01\x00\x01", 3);
    seeds.push_back(RecordInput(LegacyTopstitch, 100, legacy100));
    const QByteArray two = Written([](std::FILE* s) { BinaryRecord::Write(s, qint32(2)); });
    seeds.push_back(RecordInput(LegacyTopstitches, 100, two + legacy100 + legacy100));
    // Versions 50 to 81: the placement, the material record, the mesh's triangles, a material flag,
    // its vertices; from 79 the flip flag, then three int32 (four from 80) and from 80 the two
    // extend flags; from 81 a text before the flip flag.
    const QByteArray triangles = mesh.left(20);
    const QByteArray vertices = mesh.mid(20);
    const QByteArray text = Written([](std::FILE* s) { WriteString(s, QStringLiteral("Topstitch")); });
    const QByteArray ints3(12, '\0');
    const QByteArray ints4(16, '\0');
    seeds.push_back(RecordInput(LegacyTopstitch, 81,
                                placement + "M" + triangles + QByteArray(1, '\1') + vertices + text +
                                    QByteArray(1, '\1') + ints4 + QByteArray("\x00\x01", 2)));
    seeds.push_back(
        RecordInput(LegacyTopstitch, 60, placement + "M" + triangles + QByteArray(1, '\0') + vertices + ints3));
}

} // namespace
} // namespace PatternBandRecordsTarget

const Target kPatternBandRecords = {"pattern_band_records", PatternBandRecordsTarget::Run,
                                    PatternBandRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
