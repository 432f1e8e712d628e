#include "FuzzGarment.h"
#include "FuzzTarget.h"
#include "engine/core/Services.h"

#include "engine/core/SeamLinePairList.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/seam/ISeamAllowanceLibrary.h"
#include "engine/seam/SeamLinePair.h"
#include "support/RecordBytes.h"

#include <memory>
#include <vector>

using namespace Velira;

namespace VeliraFuzz {

namespace SeamBlockTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;
// Seam-line stitch lists are stored from this version on; a garment reader reads none before.
constexpr unsigned kStitchListVersion = 262;

const char* const kTarget = "seam_block";

enum Reader : unsigned
{
    SeamBlock,  // SeamLinePairList::Read: text blocks below version 50
    StitchList, // SeamLineStitchPairList::Read onto a pair sewing the two pieces
    ReaderCount,
};

// The library as the seam readers see it: it owns the pairs read, and the styles of the thick lines
// are two test styles, both saved; old stitch records are the marker byte 'S'.
struct Library : ISeamAllowanceLibrary, PatternTest::TestThickLineServices
{
    Library()
    {
        styles = {FakeStyle(1), FakeStyle(2)};
        savedStyles = styles;
        StitchBandLayout stitch;
        stitch.present = true;
        stitch.inUse = true;
        stitch.rowCount = 1;
        for (TopStitchStyleProperty* style : styles)
            stitches[style] = {stitch};
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    SeamAllowanceProperty* GetDefaultSeamAllowance() const override { return nullptr; }
    bool KeepSeamLinePair(SeamLinePair* pair) override
    {
        ++pair->referCount;
        pairs.emplace_back(pair);
        return true;
    }
    // Every line gave back the references it took and deleted its bands.
    void CheckBalanced()
    {
        for (const std::unique_ptr<SeamLinePair>& pair : pairs)
            pair->MinusRefer();
        pairs.clear();
        for (const auto& [style, count] : references) {
            if (count != 0)
                OracleFailed(kTarget,
                             "a seam or stitch line kept or gave back more references on a style than it took");
        }
        if (liveRegions != 0)
            OracleFailed(kTarget, "a seam or stitch line left bands behind");
    }

    std::vector<std::unique_ptr<SeamLinePair>> pairs;
    Velira::ScopedService<Velira::ISeamAllowanceLibrary> seamAllowanceLibrarySlot{this};
};

bool OnGarment(const SeamLine& line, const FuzzGarment& garment)
{
    return line.shape == &garment.first || line.shape == &garment.second || line.shape == &garment.internal;
}

// A pair sewing line 0 of the first piece to line 2 of the second, the second line backwards.
std::unique_ptr<SeamLinePair> Seam(FuzzGarment& garment)
{
    auto pair = std::make_unique<SeamLinePair>();
    pair->first.Set(&garment.first, vec3(1, 0, 0), garment.first.m_LineList[0], garment.first.m_LineList[0], 0.f, 1.f,
                    true);
    pair->second.Set(&garment.second, vec3(0, 1, 0), garment.second.m_LineList[2], garment.second.m_LineList[2], 0.8f,
                     0.2f, false);
    return pair;
}

bool ReadSeamBlock(std::FILE* stream, unsigned version, FuzzGarment& garment)
{
    SeamLinePairList list;
    const bool accepted = list.Read(stream, version, &garment.root, 0, QString());
    for (const SeamLinePair* pair : list) {
        if (!OnGarment(pair->first, garment) || !OnGarment(pair->second, garment))
            OracleFailed(kTarget, "a seam line was placed off the garment");
        for (const SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch->owner != pair)
                OracleFailed(kTarget, "a seam-line stitch lies on another seam");
        }
    }
    if (!accepted)
        return false;
    // What the writer makes of an accepted block reads back into the same block.
    const QByteArray written = Written([&list](std::FILE* s) { list.Write(s); });
    SeamLinePairList again;
    File rewritten = StreamOver(written);
    if (!again.Read(rewritten.get(), kCurrentVersion, &garment.root, 0, QString()) ||
        Written([&again](std::FILE* s) { again.Write(s); }) != written)
        OracleFailed(kTarget, "what the writer made of an accepted seam block does not read back the same");
    return true;
}

bool ReadStitchList(std::FILE* stream, unsigned version, FuzzGarment& garment)
{
    std::unique_ptr<SeamLinePair> pair = Seam(garment);
    const bool accepted = pair->stitches.Read(stream, version, pair.get(), QString());
    for (SeamLineStitchPair* stitch : pair->stitches)
        pair->ownedStitches.push_back(stitch);
    if (!accepted)
        return false;
    for (const SeamLineStitchPair* stitch : pair->stitches) {
        if (stitch->lines[0] == nullptr || stitch->lines[1] == nullptr)
            return true; // the writer needs both lines; a record without one is read but not kept
    }
    const QByteArray written = Written([&pair](std::FILE* s) { pair->stitches.Write(s); });
    std::unique_ptr<SeamLinePair> again = Seam(garment);
    File rewritten = StreamOver(written);
    const bool reread = again->stitches.Read(rewritten.get(), kCurrentVersion, again.get(), QString());
    for (SeamLineStitchPair* stitch : again->stitches)
        again->ownedStitches.push_back(stitch);
    if (!reread || Written([&again](std::FILE* s) { again->stitches.Write(s); }) != written)
        OracleFailed(kTarget, "what the writer made of an accepted stitch list does not read back the same");
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    static FuzzGarment garment;
    Library library;
    bool accepted = false;
    if (input.reader == SeamBlock)
        accepted = ReadSeamBlock(input.stream.get(), input.version, garment);
    else
        accepted = input.version >= kStitchListVersion && ReadStitchList(input.stream.get(), input.version, garment);
    library.CheckBalanced();
    return accepted;
}

QByteArray Int32(qint32 value)
{
    return Written([value](std::FILE* s) { BinaryRecord::Write(s, value); });
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    Library library;
    {
        std::unique_ptr<SeamLinePair> engaged = Seam(garment);
        engaged->engaged = true;
        engaged->foldValue = 0.5f;
        engaged->solverElementIndices = {1, 2};
        std::unique_ptr<SeamLinePair> stitched = Seam(garment);
        stitched->activate = false;
        auto* stitch = new SeamLineStitchPair();
        stitch->SetRange(stitched.get(), 0.25f, 0.75f, false);
        stitch->SetStitchProperty(library.styles[1], true);
        stitched->stitches.push_back(stitch);
        stitched->ownedStitches.push_back(stitch);
        SeamLinePairList list;
        list.push_back(engaged.get());
        list.push_back(stitched.get());
        seeds.push_back(RecordInput(SeamBlock, kCurrentVersion, Written([&list](std::FILE* s) { list.Write(s); })));
        seeds.push_back(RecordInput(StitchList, kCurrentVersion,
                                    Written([&stitched](std::FILE* s) { stitched->stitches.Write(s); })));
        seeds.push_back(RecordInput(SeamBlock, kCurrentVersion, Int32(0)));

        // Older pair records have no writer: laid out from the current one. The seam lines without
        // their band settings, then (from version 64) the gid, a legacy entry count of one, the engaged marker and the
        // fold values, the legacy entry (four int32, two float32); version 60 ends there.
        const QByteArray band =
            Written([&engaged](std::FILE* s) { engaged->first.ThickParametricLine::Write(s, false); });
        const auto oldLine = [&band](const SeamLine& line) {
            const QByteArray record = Written([&line](std::FILE* s) { line.Write(s); });
            return record.left(record.size() - band.size());
        };
        const QByteArray lines = oldLine(engaged->first) + oldLine(engaged->second);
        const QByteArray entry = Int32(1) + Int32(2) + Int32(3) + Int32(4) + QByteArray(8, '\0');
        const QByteArray rest = Int32(1) + Int32(0) + QByteArray(8, '\0') + entry;
        const QByteArray head = Int32(1) + lines + rest;
        const QByteArray withGid = Int32(1) + lines + Int32(7) + rest;
        seeds.push_back(RecordInput(SeamBlock, 60, head));
        // Version 100: solver indices, activate, then a count of old stitch records: one record of
        // the stitch property ('S'), each seam line's placement with a mesh of one triangle, and two
        // values.
        // The mesh record of files before version 227: one triangle.
        VeliraTest::RecordBytes mesh;
        mesh << quint32(3) << quint32(1) << quint32(0) << quint32(1) << quint32(2);
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, std::pair{1.f, 0.f}, std::pair{0.f, 1.f}})
            mesh << x << y;
        for (int i = 0; i < 8; ++i)
            mesh << qint32(0);
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, std::pair{1.f, 0.f}, std::pair{0.f, 1.f}})
            mesh << x << y;
        const QByteArray meshBytes(reinterpret_cast<const char*>(mesh.data.data()), qsizetype(mesh.data.size()));
        const QByteArray firstPlacement = Written([&engaged](std::FILE* s) { engaged->first.WriteBinary(s); });
        const QByteArray secondPlacement = Written([&engaged](std::FILE* s) { engaged->second.WriteBinary(s); });
        const QByteArray oldStitch =
            "S" + firstPlacement + meshBytes + secondPlacement + meshBytes + QByteArray(8, '\0');
        seeds.push_back(RecordInput(SeamBlock, 100, withGid + Int32(0) + QByteArray(1, '\1') + Int32(1) + oldStitch));
    }
    // A text block of version 33.
    seeds.push_back(RecordInput(SeamBlock, 33,
                                "SeamLinePairCount 1\nSeamLinePair[0]\n0 "
                                "1 0 0.1 0.2 0.3 0 0 0 1 1 \nMeshPointCount: 0\n"
                                "1 1 0.1 0.2 0.3 2 2 0 0.5 1 \nMeshPointCount: 0\n"
                                "\n0 1 0 -1 2.5 0.5 1 2 3 4 0.5 0.5 \nDistanceCount: 1\n1.5 \n"));
}

} // namespace
} // namespace SeamBlockTarget

const Target kSeamBlock = {"seam_block", SeamBlockTarget::Run, SeamBlockTarget::WriteSeeds};

} // namespace VeliraFuzz
