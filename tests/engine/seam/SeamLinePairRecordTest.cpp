// The seam block of garment files: pair records of every version with their seam-line stitches,
// damaged blocks, and the XML element of the metadata export.
#include "engine/core/Services.h"
#include "engine/seam/SeamLinePair.h"

#include "engine/core/SeamLinePairList.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/ISeamAllowanceLibrary.h"

#include "../pattern/PatternTestSupport.h"

#include <QtCore/QXmlStreamWriter>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace SeamLinePairRecordTestDetail {

using PatternTest::BytesOf;
using PatternTest::StreamOf;

// The version given to the reader for blocks that Write has just produced; the two must agree on
// the layout.
constexpr unsigned kCurrent = 265;

// The library's store of seam-line pairs: it owns what the reader hands it.
class PairStore : public ISeamAllowanceLibrary
{
public:
    // Gives back the reference that KeepSeamLinePair took. This has to happen in the destructor
    // body, because the unique_ptrs in kept delete the pairs right after it.
    ~PairStore() override
    {

        for (const std::unique_ptr<SeamLinePair>& pair : kept)
            pair->MinusRefer();
    }
    SeamAllowanceProperty* GetDefaultSeamAllowance() const override { return nullptr; }
    // Takes ownership of the raw pointer and counts one reference, which is the 1 that the
    // read-back test expects in referCount.
    bool KeepSeamLinePair(SeamLinePair* pair) override
    {
        ++pair->referCount;
        kept.emplace_back(pair);
        return true;
    }
    std::vector<std::unique_ptr<SeamLinePair>> kept;

    // Makes this store the library that reading finds for as long as it lives. Being the last
    // member it is destroyed first, so the service is gone before the kept pairs are deleted.
    Velira::ScopedService<Velira::ISeamAllowanceLibrary> seamAllowanceLibrarySlot{this};
};

// Two 10 x 10 pieces under a root node.
struct Garment
{
    Garment()
    {
        root.type = ElementType::PatternEditor;
        for (Pattern* piece : {&one, &two}) {
            piece->BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true);
            piece->m_LineList.RenumberLines();
            root.AddChild(piece);
        }
        // Piece one keeps its default index, so the two pieces differ and a record can lead back
        // to the right one.
        two.patternIndex = 1;
    }
    // The pieces are members declared after root and so die before it; they leave the tree first
    // so that root does not end up with dead children.
    ~Garment()
    {
        one.DetachFromParent();
        two.DetachFromParent();
    }
    // A pair sewing line a of the first piece to line b of the second.
    std::unique_ptr<SeamLinePair> Pair(int a, int b)
    {
        auto pair = std::make_unique<SeamLinePair>();
        pair->first.Set(&one, vec3(1, 0, 0), one.m_LineList[std::size_t(a)], one.m_LineList[std::size_t(a)], 0.f, 1.f,
                        true);
        // The second side runs backwards over part of its line, from 0.8 to 0.2, so that swapped
        // sides or a lost direction would show after reading.
        pair->second.Set(&two, vec3(0, 1, 0), two.m_LineList[std::size_t(b)], two.m_LineList[std::size_t(b)], 0.8f,
                         0.2f, false);
        return pair;
    }
    // Puts the bytes in a temporary stream and reads them as the given version, with root as the
    // tree in which the reader looks up the sewn pieces.
    bool ReadBlock(const std::vector<unsigned char>& bytes, unsigned version, SeamLinePairList& list)
    {
        PatternTest::File in = StreamOf(bytes);
        return list.Read(in.get(), version, &root, 0, QString());
    }

    Transformer2D root;
    Pattern one;
    Pattern two;
};

// Runs the given writer on a temporary file and returns what it wrote. The tests also use the size
// of the result to find offsets inside a record.
template <typename Write>
std::vector<unsigned char> WrittenBytes(Write&& write)
{
    PatternTest::File out(std::tmpfile());
    write(out.get());
    return BytesOf(out.get());
}

// Copies the value's bytes as they lie in memory, which suits plain numbers such as qint32 and
// float but not types that hold pointers.
template <typename T>
void Append(std::vector<unsigned char>& bytes, const T& value)
{
    const auto* at = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof(T));
}

} // namespace SeamLinePairRecordTestDetail

using namespace SeamLinePairRecordTestDetail;

TEST(SeamLinePairRecord, BlocksReadBackWhatWasWritten)
{
    PairStore library;
    Garment garment;
    // The two pairs set many of their fields away from the values of a new pair, so a field that
    // the record skips reads back wrong.
    std::unique_ptr<SeamLinePair> engaged = garment.Pair(0, 2);
    engaged->engaged = true;
    engaged->bendingScale = 2.5f;
    engaged->foldValue = -0.5f;
    engaged->solverElementIndices = {3, 1, 4};
    engaged->gid.shapeGID = 77;
    engaged->optionFlag = true;
    engaged->stitchSide = 2;
    std::unique_ptr<SeamLinePair> loose = garment.Pair(1, 3);
    loose->activate = false;
    loose->userSeam = false;
    loose->sewingLineType = true;
    // The stitch goes on both lists of the pair, stitches and ownedStitches; the read pair is
    // expected to have both filled again.
    auto* stitch = new SeamLineStitchPair();
    stitch->SetRange(loose.get(), 0.2f, 0.7f, false);
    stitch->SetFlip(true);
    stitch->reserved = 9;
    loose->stitches.push_back(stitch);
    loose->ownedStitches.push_back(stitch);
    // A stitch shown on both seam lines keeps its side through the record.
    auto* both = new SeamLineStitchPair();
    both->SetRange(loose.get(), 0.f, 0.5f, false);
    both->sideMode = 2;
    loose->stitches.push_back(both);
    loose->ownedStitches.push_back(both);

    SeamLinePairList written;
    written.push_back(engaged.get());
    written.push_back(loose.get());
    // The list writes the pair count before the records, whereas SeamLinePair::Write gives the
    // bare record; tests that build a block from a bare record add the count themselves.
    const std::vector<unsigned char> bytes = WrittenBytes([&](FILE* f) { written.Write(f); });

    SeamLinePairList read;
    ASSERT_TRUE(garment.ReadBlock(bytes, kCurrent, read));
    EXPECT_TRUE(read.loaded);
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(library.kept.size(), 2u);
    EXPECT_EQ(read[0]->referCount, 1u);
    const SeamLinePair& a = *read[0];
    EXPECT_TRUE(a.engaged);
    // The engaged pair comes back with first entry 0 and the loose one with -1, the value of a new
    // pair.
    EXPECT_EQ(a.firstSolverEntry, 0);
    EXPECT_EQ(a.bendingScale, 2.5f);
    EXPECT_EQ(a.foldValue, -0.5f);
    // A boundary seam that is engaged, active and folds drops its solver indices for the rebuild.
    EXPECT_TRUE(a.IsBoundarySeam());
    EXPECT_TRUE(a.solverElementIndices.empty());
    EXPECT_EQ(a.gid.shapeGID, 77);
    EXPECT_TRUE(a.optionFlag);
    EXPECT_EQ(a.stitchSide, 2);
    EXPECT_EQ(a.first.shape, &garment.one);
    EXPECT_EQ(a.second.shape, &garment.two);
    EXPECT_FALSE(a.second.isForward);

    const SeamLinePair& b = *read[1];
    EXPECT_FALSE(b.engaged);
    EXPECT_EQ(b.firstSolverEntry, -1);
    EXPECT_FALSE(b.activate);
    EXPECT_FALSE(b.userSeam);
    EXPECT_TRUE(b.sewingLineType);
    ASSERT_EQ(b.stitches.size(), 2u);
    const SeamLineStitchPair& s = *b.stitches[0];
    // The stitch must point at the pair that was just read, not at loose, from which it was
    // written.
    EXPECT_EQ(s.owner, &b);
    EXPECT_EQ(b.ownedStitches.size(), 2u);
    EXPECT_EQ(b.stitches[1]->sideMode, 2);
    EXPECT_EQ(s.startFraction, 0.2f);
    EXPECT_EQ(s.endFraction, 0.7f);
    EXPECT_TRUE(s.flip);
    EXPECT_EQ(s.reserved, 9);
    EXPECT_EQ(s.sideMode, 0);
    EXPECT_EQ(s.lines[1]->shape, &garment.two);

    // What was read writes the same block again (the dropped solver indices aside).
    engaged->solverElementIndices.clear();
    // Comparing whole blocks also catches fields without a check of their own. The indices 3, 1, 4
    // had to go from the source first, since the read pair no longer has them.
    const std::vector<unsigned char> again = WrittenBytes([&](FILE* f) { read.Write(f); });
    EXPECT_EQ(again, WrittenBytes([&](FILE* f) { written.Write(f); }));
}

TEST(SeamLinePairRecord, EmptyBlocksAndTheLoadedFlag)
{
    PairStore library;
    Garment garment;
    struct Case
    {
        const char* name;
        std::string bytes;
        unsigned version;
        bool loaded;
    };
    // Four zero bytes are a binary pair count of 0. The text block is read successfully too but
    // leaves loaded false, so that flag does not tell whether reading worked.
    const std::vector<Case> cases = {
        {"binary", std::string(4, '\0'), kCurrent, true},
        {"text", "SeamLinePairCount 0\n", 49, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamLinePairList list;
        ASSERT_TRUE(garment.ReadBlock(std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()), c.version, list));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.loaded, c.loaded);
    }
}

TEST(SeamLinePairRecord, OldRecords)
{
    PairStore library;
    Garment garment;
    std::unique_ptr<SeamLinePair> source = garment.Pair(0, 2);
    // A seam line record before band records: the placement and mesh part only.
    const auto lineBytes = [](const SeamLine& line) {
        // Cuts the band part off the end by measuring it separately. This holds as long as
        // SeamLine::Write puts the ThickParametricLine part last.
        std::vector<unsigned char> bytes = WrittenBytes([&](FILE* f) { line.Write(f); });
        const std::size_t band = WrittenBytes([&](FILE* f) { line.ThickParametricLine::Write(f, false); }).size();
        bytes.resize(bytes.size() - band);
        return bytes;
    };

    // Version 60: no gid, a legacy count with its entries, no solver indices and nothing after.
    std::vector<unsigned char> v60;
    // The order of these values is the layout of version 60: pair count, two seam lines, legacy
    // count, engaged marker, scale, fold value, then the legacy entry.
    Append(v60, qint32(1));
    for (const SeamLine* line : {&source->first, &source->second}) {
        const std::vector<unsigned char> record = lineBytes(*line);
        v60.insert(v60.end(), record.begin(), record.end());
    }
    Append(v60, qint32(1));  // legacy entries
    Append(v60, qint32(-1)); // engaged marker
    Append(v60, 3.f);
    Append(v60, 0.25f);
    // The single legacy entry takes four integers and two floats, 24 bytes. Its values are not
    // kept, but the count above must match the data here.
    for (qint32 value : {1, 2, 3, 4})
        Append(v60, value);
    Append(v60, 0.5f);
    Append(v60, 0.5f);
    SeamLinePairList list;
    ASSERT_TRUE(garment.ReadBlock(v60, 60, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->gid.shapeGID, 0);
    EXPECT_EQ(list[0]->bendingScale, 3.f);
    EXPECT_EQ(list[0]->foldValue, 0.25f);
    EXPECT_FALSE(list[0]->engaged);
    // The record ends before these fields, so they must hold the values of a new pair.
    EXPECT_TRUE(list[0]->activate && list[0]->userSeam);
    EXPECT_FALSE(list[0]->sewingLineType);
    EXPECT_TRUE(list[0]->stitches.empty());

    // A text block: the second line's direction flag 0 turns it round; old scales read as 1.
    const std::string text = "SeamLinePairCount 1\nSeamLinePair[0]\n0 "
                             "1 0 0.1 0.2 0.3 0 0 0 1 1 \nMeshPointCount: 0\n"
                             "1 1 0.1 0.2 0.3 2 2 0 0.5 1 \nMeshPointCount: 0\n"
                             "\n0 0 0 -1 2.5 0.5 \nDistanceCount: 2\n1.5 2.5 \n";
    SeamLinePairList fromText;
    ASSERT_TRUE(garment.ReadBlock(std::vector<unsigned char>(text.begin(), text.end()), 33, fromText));
    ASSERT_EQ(fromText.size(), 1u);
    const SeamLinePair& t = *fromText[0];
    // The text gives 2.5 as scale and 0.5 as fold value; the scale is replaced by 1 while the fold
    // value is kept.
    EXPECT_EQ(t.bendingScale, 1.f);
    EXPECT_EQ(t.foldValue, 0.5f);
    EXPECT_FALSE(t.engaged);
    // The text places the second line from 0 to 0.5; turning it round swaps the two positions.
    EXPECT_EQ(t.second.startPosition, 0.5f);
    EXPECT_EQ(t.second.endPosition, 0.f);
}

TEST(SeamLinePairRecord, DamagedBlocksAreRefused)
{
    PairStore library;
    Garment garment;
    std::unique_ptr<SeamLinePair> source = garment.Pair(0, 2);
    source->solverElementIndices = {5};
    // One pair record without the count in front. The pair has one solver index and no stitches,
    // which the offsets below rely on.
    const std::vector<unsigned char> record = WrittenBytes([&](FILE* f) { source->Write(f); });
    // The solver index count sits after the seam lines, the gid and the engaged marker and folds.
    const std::size_t lines = WrittenBytes([&](FILE* f) {
                                  source->first.Write(f);
                                  source->second.Write(f);
                              }).size();
    // Skips 4 bytes each for the gid, the engaged marker, the scale and the fold value, so the
    // count starts 16 bytes after the seam lines.
    const std::size_t indexCount = lines + 4 + 4 + 4 + 4;

    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        unsigned version;
    };
    std::vector<Case> cases;
    {
        // The largest qint32 as count, with one real record behind it: the reader has to refuse
        // the block, not reserve room for that many pairs.
        std::vector<unsigned char> huge;
        Append(huge, qint32(0x7fffffff));
        huge.insert(huge.end(), record.begin(), record.end());
        cases.push_back({"a pair count beyond the stream", huge, kCurrent});
    }
    {
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        bytes.insert(bytes.end(), record.begin(), record.end());
        // 2^30 indices of 4 bytes are 2^32 bytes, a size that would wrap to 0 in 32 bits and so
        // could slip past a careless check. The extra 4 in the offset below skips the pair count.
        const qint32 many = 1 << 30;
        std::memcpy(bytes.data() + 4 + indexCount, &many, sizeof(many));
        cases.push_back({"a solver index count beyond the stream", bytes, kCurrent});
    }
    {
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        // The last four bytes are the stitch count, so the record stops just before it.
        bytes.insert(bytes.end(), record.begin(), record.end() - 4);
        cases.push_back({"a cut record", bytes, kCurrent});
    }
    {
        // Version 85: one old stitch record ('S' here) with its two lines and meshes, then a
        // value that must be 0.
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        bytes.insert(bytes.end(), record.begin(), record.begin() + std::ptrdiff_t(indexCount));
        cases.push_back({"an old stitch record without its data", bytes, 85});
    }
    {
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        bytes.insert(bytes.end(), record.begin(), record.end());
        // Without stitches the count is the last thing in the record, so it sits 4 bytes before
        // the end.
        const std::size_t stitchCount = bytes.size() - 4;
        const qint32 many = 1 << 29;
        std::memcpy(bytes.data() + stitchCount, &many, sizeof(many));
        cases.push_back({"a stitch count beyond the stream", bytes, kCurrent});
    }
    {
        // A seam line whose start position is no number (after its path, colour and line indices).
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        bytes.insert(bytes.end(), record.begin(), record.end());
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Byte 32 of the block: 4 for the pair count, 8 for the path, 12 for the colour and 8 for
        // the two line indices.
        std::memcpy(bytes.data() + 4 + 4 + 4 + 12 + 4 + 4, &nan, sizeof(nan));
        cases.push_back({"a seam line position that is no number", bytes, kCurrent});
    }
    std::unique_ptr<SeamLinePair> stitched = garment.Pair(1, 3);
    auto* stitch = new SeamLineStitchPair();
    stitch->SetRange(stitched.get(), 0.2f, 0.7f, false);
    stitched->stitches.push_back(stitch);
    stitched->ownedStitches.push_back(stitch);
    // One value above the range 0 to 1, one below it, and one that is no number: comparisons with
    // NaN are false, so a test for "too small or too large" alone lets it through.
    for (const float fraction : {std::numeric_limits<float>::quiet_NaN(), 1.5f, -0.25f}) {
        std::vector<unsigned char> bytes;
        Append(bytes, qint32(1));
        const std::vector<unsigned char> withStitch = WrittenBytes([&](FILE* f) { stitched->Write(f); });
        // The stitch is the last thing in the record, so its start fraction lies 13 bytes before
        // the end: two floats of 4 bytes and five flag bytes.
        bytes.insert(bytes.end(), withStitch.begin(), withStitch.end());
        // The start fraction comes before the end fraction and the five flag bytes.
        std::memcpy(bytes.data() + bytes.size() - 13, &fraction, sizeof(fraction));
        cases.push_back({"a stitch fraction off the seam", bytes, kCurrent});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamLinePairList list;
        EXPECT_FALSE(garment.ReadBlock(c.bytes, c.version, list));
        EXPECT_FALSE(list.loaded);
    }

    // Without a library to keep the pairs nothing is read.
    const ScopedService<ISeamAllowanceLibrary> none(nullptr);
    // The bytes are left unaltered here, so the refusal comes from the absent library, which none
    // hides until the end of the test.
    std::vector<unsigned char> one;
    Append(one, qint32(1));
    one.insert(one.end(), record.begin(), record.end());
    SeamLinePairList list;
    EXPECT_FALSE(garment.ReadBlock(one, kCurrent, list));
    EXPECT_TRUE(list.empty());
}

TEST(SeamLinePairRecord, XmlElement)
{
    Garment garment;
    std::unique_ptr<SeamLinePair> pair = garment.Pair(0, 2);
    pair->foldValue = -0.70710678f;
    pair->bendingScale = 1.25f;
    QString xml;
    QXmlStreamWriter writer(&xml);
    pair->WriteXml(writer, {}, {}, false);
    // FoldAngle holds the stored fold value, not degrees, with six significant digits. No XML
    // declaration appears because the test does not start a document on the writer.
    EXPECT_EQ(xml, QStringLiteral("<SeamLinePair FoldAngle=\"-0.707107\" BKScale=\"1.25\"/>"));
}
