#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/TrianglePoint.h"
#include "support/RecordBytes.h"

using namespace Velira;

namespace VeliraFuzz {

namespace GraphicRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;

const char* const kTarget = "graphic_records";

enum Reader : unsigned
{
    GraphicRecord,   // PrintTexture::Read: text up to version 49, binary after
    GraphicMeshPart, // PrintTexture::ReadMeshPart: the part after the shape, by version
    ColorwayList,    // ColorWay::ReadBinary
    ReaderCount,
};

// Face materials wait in the library's material list for its purge; a run leaves none behind.
struct PurgeAfterRun
{
    ~PurgeAfterRun() { IMaterialLibrary::Get().PurgeMaterials(); }
};

void WriteGraphic(const PrintTexture& graphic, std::FILE* stream)
{
    // Writing renumbers the points and lines, which changes nothing the record holds.
    const_cast<PrintTexture&>(graphic).Write(stream);
}

void CheckMesh(const PrintTexture& graphic)
{
    if (graphic.triangles.size() != 3 * std::size_t(graphic.triangleCount))
        OracleFailed(kTarget, "a graphic was read with a triangle count its indices do not match");
    for (quint32 index : graphic.triangles) {
        if (index >= graphic.vertexCount)
            OracleFailed(kTarget, "a graphic was read with a triangle corner beyond its vertices");
    }
    if (graphic.textureCoordinates.size() != graphic.vertexCount || graphic.positions.size() != graphic.vertexCount)
        OracleFailed(kTarget, "a graphic was read with coordinates or positions not one per vertex");
    for (quint32 index : graphic.quads) {
        if (index >= graphic.vertexCount)
            OracleFailed(kTarget, "a graphic was read with a quad corner beyond its vertices");
    }
}

std::vector<QString> Names(const ColorWay& list)
{
    std::vector<QString> names;
    for (const Coordination& colorway : list.m_Coordinations)
        names.push_back(colorway.m_Name);
    return names;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    const PurgeAfterRun purge;
    std::FILE* stream = input.stream.get();
    if (input.reader == ColorwayList) {
        ColorWay list;
        int current = -1;
        if (!list.ReadBinary(stream, input.version, current))
            return false;
        const QByteArray written = Written([&list](std::FILE* s) { list.WriteBinary(s); });
        ColorWay again;
        File back = StreamOver(written);
        if (!again.ReadBinary(back.get(), kCurrentVersion, current) || Names(again) != Names(list))
            OracleFailed(kTarget, "a colorway list does not read back with its names");
        return true;
    }
    // Reading puts the graphic on a pattern of the garment but changes none of them.
    static FuzzGarment garment;
    PrintTexture graphic;
    if (input.reader == GraphicMeshPart) {
        if (!graphic.ReadMeshPart(stream, input.version))
            return false;
        CheckMesh(graphic);
        return true;
    }
    if (!graphic.Read(stream, input.version, &garment.first, QString(), 0, 0))
        return false;
    CheckMesh(graphic);
    CheckWrittenReadsBack(kTarget, graphic, WriteGraphic, [](PrintTexture& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, &garment.first, QString(), 0, 0);
    });
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const PurgeAfterRun purge;
    FuzzGarment garment;
    // A graphic cut out of the first piece's mesh, printed on the back, and one without a mesh.
    PrintTexture placed(&garment.first, 4.f, 3.f, vec2(5.f, 5.f), false, false);
    placed.MapOntoPattern(garment.first.positions, garment.first.vertexCount, garment.first.triangleCount,
                          garment.first.triangles, garment.first.triangleBoxes, garment.first.searchGrid);
    placed.SetFace(PrintTexture::kBackFace);
    PrintTexture bare(&garment.second, 2.f, 2.f, vec2(3.f, 3.f), false, false);
    for (const PrintTexture* graphic : {&placed, &bare})
        seeds.push_back(RecordInput(GraphicRecord, kCurrentVersion,
                                    Written([graphic](std::FILE* s) { WriteGraphic(*graphic, s); })));

    // Nothing writes the older forms any more. A text record of version 49 with its material and mesh.
    std::string text = "IsHole: 0\nFolded: 1\nMaterial:";
    for (int i = 0; i < 34; ++i)
        text += " 0.5";
    text += " 770 771 1 1 1 1 0\nTextureCount: 0\nInitTextureSize: 3 4\nVertexCount: 3\n0 0 1 0 1 1 \n"
            "IndexCount: 3\n0 1 2 \nTrianglePointListSize: 1\n0 1 2 3 0.2 0.3 0.5 \n"
            "Transformer: 1 0 5 0 1 7\nPointCount: 4\n-2 -1 2 -1 2 1 -2 1 \nLineCount: 4\n";
    for (const char* ends : {"0 1 ", "1 2 ", "2 3 ", "3 0 "})
        text += std::string("LINE ") + ends + "0 0 0 10000000 0.8 ";
    seeds.push_back(RecordInput(GraphicRecord, 49, QByteArray::fromStdString(text)));

    // Mesh parts of version 57 (an index count, no face) and 216 (a triangle count and the face).
    for (const unsigned version : {57u, 216u}) {
        VeliraTest::RecordBytes part;
        part << 2.f << 3.f << quint32(3) << 0.f << 0.f << 1.f << 0.f << 1.f << 1.f;
        part << quint32(version <= 57 ? 3 : 1) << quint32(0) << quint32(1) << quint32(2);
        part << quint32(1) << TrianglePoint();
        if (version >= 216)
            part << qint32(PrintTexture::kBothFaces);
        seeds.push_back(RecordInput(GraphicMeshPart, version, ToByteArray(part.data)));
    }

    // A colorway list of three, with the current index (256) and without (255).
    ColorWay list;
    for (const char* name : {"Spring", "Summer", "Night"})
        list.m_Coordinations.push_back(Coordination(name, QImage(), {}, {}, {}, {}, {}));
    const QByteArray colorways = Written([&list](std::FILE* s) { list.WriteBinary(s); });
    seeds.push_back(RecordInput(ColorwayList, 256, colorways));
    seeds.push_back(RecordInput(ColorwayList, 255, colorways.left(colorways.size() - 4)));
}

} // namespace
} // namespace GraphicRecordsTarget

const Target kGraphicRecords = {GraphicRecordsTarget::kTarget, GraphicRecordsTarget::Run,
                                GraphicRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
