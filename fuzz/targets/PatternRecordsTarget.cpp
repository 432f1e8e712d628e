#include "FuzzTarget.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PatternRecordSupport.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

using namespace Velira;
using namespace PatternRecordSupport;

namespace VeliraFuzz {

namespace PatternRecordsTarget {
namespace {

const char* const kTarget = "pattern_records";

enum Reader : unsigned
{
    Block,       // PatternList::Read into an empty list: text up to version 49, binary after
    MergedBlock, // the same, merged after a piece already open and a fabric the file does not count
    ReaderCount,
};

// What every piece read must hold: a mesh whose corners are its vertices, 3D positions for each
// vertex, region triangles of the piece and a twin that points back.
void CheckPieces(const PatternList& list)
{
    for (const Pattern* piece : list) {
        if (piece->positions.size() != piece->vertexCount ||
            piece->triangles.size() != 3 * static_cast<std::size_t>(piece->triangleCount))
            OracleFailed(kTarget, "a piece was read with a mesh of another size than it names");
        for (const quint32 corner : piece->triangles) {
            if (corner >= piece->vertexCount)
                OracleFailed(kTarget, "a triangle of a piece names a vertex the piece does not have");
        }
        if (piece->positions3D.size() != 3 * static_cast<std::size_t>(piece->GetVertexCount()))
            OracleFailed(kTarget, "a piece was read without a 3D position for each vertex");
        for (const Pattern::PhysicalPropertyRegion& region : piece->PartialPhysicalPropertyRegions) {
            for (const qint32 t : region.triangles) {
                if (t < 0 || static_cast<quint32>(t) >= piece->triangleCount)
                    OracleFailed(kTarget, "a physical-property region names a triangle outside its piece");
            }
        }
        const SymmetricElement* twin = piece->GetTwin();
        if (twin != nullptr && (twin == piece || twin->GetTwin() != piece))
            OracleFailed(kTarget, "a piece's twin does not point back at it");
    }
}

// What a block holds, piece by piece: the kind, the mesh sizes, the twin's position and the number
// of each kind of item.
std::vector<std::vector<std::size_t>> Outline(const PatternList& list)
{
    std::vector<std::vector<std::size_t>> outline;
    for (const Pattern* piece : list) {
        const auto twin = std::find(list.begin(), list.end(), piece->GetTwin());
        outline.push_back({typeid(*piece).hash_code(), piece->vertexCount, piece->triangleCount,
                           piece->GetVertexCount(), static_cast<std::size_t>(twin - list.begin()),
                           piece->InternalShapes.size(), piece->DummyShapes.size(), piece->PrintTextures.size(),
                           piece->Pins->size(), piece->Memos.size(), piece->PartialPhysicalPropertyRegions.size(),
                           piece->m_LineList.size()});
    }
    return outline;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    Garment garment;
    ReadList list;
    const bool merge = input.reader == MergedBlock;
    if (merge) {
        Fabric* open = new Fabric;
        garment.library.AddFabric(open);
        auto piece = std::make_unique<Pattern>();
        piece->SetFabric(open);
        PatternTest::MeshSquare(*piece);
        list.AddPattern(piece.release(), &garment.node);
    }
    const std::size_t before = list.size();
    const int fabricBase = garment.library.GetFabricCount() - 2;
    if (!list.Read(input.stream.get(), input.version, &garment.node, "/garments/fuzz.zpac", static_cast<qint32>(before),
                   merge, &garment.fabrics, merge ? fabricBase : 0, 0, 0, true)) {
        if (list.size() != before || garment.node.children.size() != before || garment.library.shapes.size() != before)
            OracleFailed(kTarget, "a damaged block left pieces behind");
        return false;
    }
    CheckPieces(list);
    // What was read, written in the newest form, reads back into the same garment as the same pieces,
    // which the writer writes as the same bytes: a file opened and saved again does not change.
    const std::vector<unsigned char> written = PatternRecordSupport::Written(list);
    ReadList again;
    if (!garment.Read(again, written, kVersion) || Outline(again) != Outline(list))
        OracleFailed(kTarget, "what the writer made of an accepted block does not read back as the same pieces");
    // (The piece a merge starts from was made here, not read: only a block read whole is compared
    // byte for byte.)
    if (!merge && PatternRecordSupport::Written(again) != written)
        OracleFailed(kTarget, "what the writer made of an accepted block does not write the same bytes again");
    return true;
}

QByteArray Input(unsigned reader, unsigned version, const std::vector<unsigned char>& block)
{
    return RecordInput(reader, version, ToByteArray(block));
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The newest block at its fullest, read alone and merged.
    Garment garment;
    const std::vector<unsigned char> newest = FullBlock(garment.silk).bytes;
    seeds.push_back(Input(Block, kVersion, newest));
    seeds.push_back(Input(MergedBlock, kVersion, newest));

    // Older binary blocks, which nothing writes any more, laid out as their files hold them: the
    // bounds of the size list, the piece kind, the fabric part, the twin list, pins, regions and memos.
    for (const unsigned version : {264u, 258u, 238u, 229u, 221u, 220u, 208u, 204u, 201u, 199u, 90u, 70u, 57u, 50u})
        seeds.push_back(Input(Block, version, OldBlock(version).Block(2)));
    seeds.push_back(Input(Block, 49, TextBlock()));
}

} // namespace
} // namespace PatternRecordsTarget

const Target kPatternRecords = {"pattern_records", PatternRecordsTarget::Run, PatternRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
