/*
 * Checks a seam line against a small square piece: what resetting keeps, how its range compares
 * with other ranges on the outline, how its record is written and read back, and how it is copied
 * onto another piece. The fixture builds a piece under a root node and hands out seam lines placed
 * by line number and local position, which become outline positions through (line number + local
 * position) / 4. Style references and band regions are counted by a fake service object, so the
 * tests can tell which lines still hold something. That object is declared ahead of the seam lines
 * in each test that uses it, because a dying line gives back its reference and regions there.
 */
#include "engine/pattern/line/SeamLine.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/gl/GraphicOptions.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamWriter>

using namespace Velira;

using PatternTest::BytesOf;
using PatternTest::StreamOf;
using PatternTest::TestThickLineServices;

namespace SeamLineTestDetail {

// A 10 x 10 square piece whose four lines cover the outline positions 0-0.25, 0.25-0.5, 0.5-0.75
// and 0.75-1, with an internal square, under a root node.
struct SeamPiece
{
    SeamPiece()
    {
        pattern.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true);
        inner.BuildOutline({{2, 2}, {4, 2}, {4, 4}}, &pattern, true);
        pattern.InternalShapes.push_back(&inner);
        pattern.AddChild(&inner);
        root.type = ElementType::PatternEditor;
        root.AddChild(&pattern);
    }
    // The nodes are plain members, so they leave the tree by hand, the inner one first, before the
    // members are destroyed. Root goes before both shapes and would otherwise still list the
    // pattern as its child.
    ~SeamPiece()
    {
        inner.DetachFromParent();
        pattern.DetachFromParent();
    }
    Line* L(int i) { return pattern.m_LineList[static_cast<std::size_t>(i)]; }
    // A forward seam line from line a at local position s to line b at local position e.
    SeamLine& Make(int a, float s, int b, float e, bool forward = true)
    {
        // Each line sits in its own allocation, so a reference returned earlier stays valid when
        // the vector grows. The overlap test holds several of them at once.
        lines.push_back(std::make_unique<SeamLine>());
        lines.back()->Set(&pattern, vec3(0.1f, 0.2f, 0.3f), L(a), L(b), s, e, forward);
        return *lines.back();
    }

    Pattern pattern;
    Shape2D inner;
    Transformer2D root;
    // Declared last and so destroyed first: the seam lines point to the pattern and its lines,
    // which must still exist then.
    std::vector<std::unique_ptr<SeamLine>> lines;
};

// An address with no object behind it. Tests may compare it and pass it on, but any code they
// reach that read through it would crash.
SeamAllowanceProperty* FakePreset()
{
    return reinterpret_cast<SeamAllowanceProperty*>(static_cast<std::uintptr_t>(0x2000));
}

} // namespace SeamLineTestDetail

using SeamLineTestDetail::SeamPiece;

TEST(SeamLine, ResetRenamesAndKeepsSegmentsAndMeshIndexes)
{
    TestThickLineServices services;
    TopStitchStyleProperty* style = TestThickLineServices::FakeStyle(1);
    services.styles = {style};
    // Lives outside the inner block because the seam line only points to it and must be gone
    // first.
    Segment segment(0.f, 0.5f, nullptr, true, nullptr, nullptr);
    {
        SeamLine line;
        EXPECT_EQ(line.style, style); // built with the default style
        EXPECT_EQ(services.references[style], 1);
        // Every value set from here on differs from what is expected after the reset or is
        // expected to survive it, so each check below can fail.
        line.segments = {&segment};
        line.meshPointIndexes = {3, 4};
        line.isDistributed = true;
        line.isVirtualPair = true;
        line.seamAllowance = SeamLineTestDetail::FakePreset();
        line.AddPropertyRegion(SeamLineTestDetail::FakePreset(), 3);
        line.Reset();
        // The default style was counted once when the line was built; resetting gives that
        // reference back as well as clearing the pointer.
        EXPECT_EQ(services.references[style], 0);
        EXPECT_EQ(line.style, nullptr);
        EXPECT_EQ(line.name, QString("Seam Allowance%1").arg(line.id));
        EXPECT_EQ(line.type, 29);
        EXPECT_EQ(line.m_Kind, 4);
        EXPECT_FALSE(line.isDistributed || line.isVirtualPair);
        EXPECT_EQ(line.seamAllowance, nullptr);
        EXPECT_EQ(line.segments, std::vector<Segment*>{&segment});
        EXPECT_EQ(line.meshPointIndexes, (std::vector<qint32>{3, 4}));
        // The band stays until the next band rebuild retires it or the line is cleared.
        EXPECT_EQ(line.m_Regions.size(), 1u);
        EXPECT_EQ(services.liveRegions, 1);

        SeamPiece piece;
        line.Set(&piece.pattern, vec3(1, 0, 0), piece.L(0), piece.L(1), 0.5f, 0.9995f, true);
        EXPECT_EQ(line.m_Color, vec3(1, 0, 0));
        // A start snapped to the end of a line would move on; the end stays at the end of its line.
        EXPECT_EQ(line.endLine, piece.L(1));
        EXPECT_EQ(line.endPosition, 1.f);
        EXPECT_TRUE(line.IsValid(false));
    }
}

TEST(SeamLine, OverlapsAndCoverageOnOneOutline)
{
    SeamPiece piece;
    // Outline positions follow from four equal lines: (0 + 0.2) / 4 = 0.05 and (1 + 0.6) / 4 =
    // 0.40.
    SeamLine& a = piece.Make(0, 0.2f, 1, 0.6f);        // 0.05 .. 0.40
    SeamLine& touching = piece.Make(1, 0.6f, 2, 0.2f); // 0.40 .. 0.55
    SeamLine& crossing = piece.Make(0, 0.5f, 1, 0.2f); // 0.125 .. 0.30
    // The two ranges meet at 0.40 and share no length, which does not count as an overlap,
    // whichever line asks.
    EXPECT_FALSE(a.Overlaps(&touching, false));
    EXPECT_FALSE(touching.Overlaps(&a, false));
    EXPECT_TRUE(a.Overlaps(&crossing, false));
    EXPECT_TRUE(crossing.Overlaps(&a, false));
    EXPECT_FALSE(a.Overlaps(nullptr, false));

    SeamPiece other;
    // Same numbers on another piece: ranges are comparable only on the same shape, so equal
    // positions there mean nothing.
    SeamLine& elsewhere = other.Make(0, 0.2f, 1, 0.6f);
    EXPECT_FALSE(a.Overlaps(&elsewhere, false));
    EXPECT_FALSE(a.IsCoveredBy(&elsewhere));

    // Cached positions are what the editor stored at the last segment match.
    a.m_SegmentOutlineStart = 0.6f;
    a.m_SegmentOutlineEnd = 0.7f;
    crossing.m_SegmentOutlineStart = 0.125f;
    crossing.m_SegmentOutlineEnd = 0.3f;
    // With the flag set the cached ranges decide: 0.6 to 0.7 and 0.125 to 0.3 are apart, although
    // the placed ranges still overlap.
    EXPECT_FALSE(a.Overlaps(&crossing, true));

    // The cached range of this line is 0.6 to 0.7 by now, so a yes for 0.1 to 0.2 shows that the
    // placed range 0.05 to 0.40 is used. The next segment starts just where that range ends and is
    // not covered.
    EXPECT_TRUE(a.CoversSegment(&piece.pattern, 0.1f, 0.2f));
    EXPECT_FALSE(a.CoversSegment(&piece.pattern, 0.4f, 0.5f));
    EXPECT_FALSE(a.CoversSegment(&other.pattern, 0.1f, 0.2f));

    // A line across the 0/1 point is tested with the plain average of its ends, which lies on the
    // other side of the outline.
    SeamLine& acrossZero = piece.Make(3, 0.6f, 0, 0.4f); // 0.90 .. 0.10, average 0.5
    SeamLine& aroundZero = piece.Make(3, 0.2f, 0, 0.8f); // 0.80 .. 0.20
    SeamLine& aroundMost = piece.Make(1, 0.8f, 0, 0.8f); // 0.45 .. 0.20 through 0
    // The average 0.5 is not on the way from 0.80 through 0 to 0.20, so the answer is no. The
    // wider line starts at 0.45, passes 0.5 and holds both ends too, so there it is yes.
    EXPECT_FALSE(acrossZero.IsCoveredBy(&aroundZero));
    EXPECT_TRUE(acrossZero.IsCoveredBy(&aroundMost));
    EXPECT_TRUE(crossing.IsCoveredBy(&a));
    // The average alone would not settle this one: 0.225 lies within 0.125 to 0.30, but the ends
    // 0.05 and 0.40 do not.
    EXPECT_FALSE(a.IsCoveredBy(&crossing));
}

TEST(SeamLine, PreviousSegment)
{
    Segment s1(0.f, 0.1f, nullptr, true, nullptr, nullptr), s2(0.1f, 0.2f, nullptr, true, nullptr, nullptr);
    Segment stranger(0.3f, 0.4f, nullptr, true, nullptr, nullptr);
    SeamLine line;
    line.segments = {&s1, &s2};
    EXPECT_EQ(line.GetPreviousSegment(&s2), &s1);
    // Null is the answer both for the first segment and for one the line does not cover, so a
    // caller cannot tell the two apart by it.
    EXPECT_EQ(line.GetPreviousSegment(&s1), nullptr);
    EXPECT_EQ(line.GetPreviousSegment(&stranger), nullptr);
}

TEST(SeamLine, RecordRoundTripAndVersionGates)
{
    TestThickLineServices services;
    SeamPiece piece;
    services.savedStyles = {nullptr, TestThickLineServices::FakeStyle(3)};
    SeamLine& source = piece.Make(1, 0.25f, 3, 0.5f, false);
    source.meshPointIndexes = {7, 8, 9};
    source.m_Flip = true;
    source.m_Curved = true;
    // The garment writer renumbers the shapes before it writes what refers to their lines.
    piece.pattern.RenumberChildren();

    PatternTest::File f(std::tmpfile());
    source.Write(f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());
    constexpr std::size_t kPlacement = 4 + 4 + 12 + 8 + 8 + 1;
    constexpr std::size_t kMesh = 4 + 3 * 4;
    // The sizes add up to 37 bytes of placement, 16 for the mesh count with its three indexes, and
    // 12 for the band: 65 in all.
    ASSERT_EQ(bytes.size(), kPlacement + kMesh + 12);

    SeamLine read;
    PatternTest::File in = StreamOf(bytes);
    ASSERT_TRUE(read.Read(in.get(), 265, &piece.root, 0));
    EXPECT_EQ(read.shape, &piece.pattern);
    EXPECT_EQ(read.startLine, piece.L(1));
    EXPECT_EQ(read.endLine, piece.L(3));
    EXPECT_EQ(read.startPosition, 0.25f);
    EXPECT_EQ(read.endPosition, 0.5f);
    EXPECT_FALSE(read.isForward);
    EXPECT_EQ(read.m_Color, source.m_Color);
    EXPECT_EQ(read.meshPointIndexes, source.meshPointIndexes);
    EXPECT_TRUE(read.m_Flip && read.m_Curved);
    EXPECT_EQ(read.m_Kind, 4);
    // The name is built from the id of the line that was read into, not from the source line.
    EXPECT_EQ(read.name, QString("Seam Allowance%1").arg(read.id));

    // Before 228 there is no band record; 228 holds the three flags and the style index.
    for (const auto& [version, consumed] :
         std::vector<std::pair<unsigned int, std::size_t>>{{227, 0}, {228, 7}, {265, 12}}) {
        SCOPED_TRACE(version);
        PatternTest::File gated = StreamOf(bytes);
        SeamLine line;
        ASSERT_TRUE(line.Read(gated.get(), version, &piece.root, 0));
        // The same 65 bytes are read at every version, so the file position shows what each gate
        // takes: 53 bytes at 227, 60 at 228 and 65 at 265. Reading too much or too little here
        // would shift every record that follows in a real stream.
        EXPECT_EQ(static_cast<std::size_t>(std::ftell(gated.get())), kPlacement + kMesh + consumed);
    }

    // A path that names nothing is a corrupted record.
    std::vector<unsigned char> broken = bytes;
    // Byte 4 begins the second number of the record, the child to step to. Root has a single
    // child, so 5 leads nowhere.
    broken[4] = 5;
    PatternTest::File bad = StreamOf(broken);
    EXPECT_FALSE(read.Read(bad.get(), 265, &piece.root, 0));
    // Six bytes after the placement hold the whole mesh count but only half of the first index, so
    // the read must fail inside the index list.
    PatternTest::File shortened = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + kPlacement + 6));
    EXPECT_FALSE(read.Read(shortened.get(), 265, &piece.root, 0));
}

TEST(SeamLine, OldTextRecords)
{
    SeamPiece piece;
    const std::string withMesh = "1 0 0.1 0.2 0.3 0 1 0.25 0.75 1 \nMeshPointCount: 3\n4 5 6 \n";
    PatternTest::File in = StreamOf(std::vector<unsigned char>(withMesh.begin(), withMesh.end()));
    SeamLine line;
    ASSERT_TRUE(line.Read(in.get(), 49, &piece.root, 0));
    EXPECT_EQ(line.startLine, piece.L(0));
    EXPECT_EQ(line.endLine, piece.L(1));
    EXPECT_EQ(line.m_Color, vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(line.meshPointIndexes, (std::vector<qint32>{4, 5, 6}));

    // Before version 32 the parametric record is all; up to version 12 it has no colour.
    const std::string bare = "1 0 0 1 0.5 0.5 0 ";
    PatternTest::File old = StreamOf(std::vector<unsigned char>(bare.begin(), bare.end()));
    SeamLine oldLine;
    ASSERT_TRUE(oldLine.Read(old.get(), 12, &piece.root, 0));
    // Without a colour in the record the line keeps the one a new parametric line has.
    EXPECT_EQ(oldLine.m_Color, ParametricLine().m_Color);
    EXPECT_FALSE(oldLine.isForward);
    EXPECT_TRUE(oldLine.meshPointIndexes.empty());
    // Reading appends to the mesh indexes a line already holds, as resetting keeps them.
    PatternTest::File again = StreamOf(std::vector<unsigned char>(withMesh.begin(), withMesh.end()));
    ASSERT_TRUE(line.Read(again.get(), 49, &piece.root, 0));
    EXPECT_EQ(line.meshPointIndexes, (std::vector<qint32>{4, 5, 6, 4, 5, 6}));
}

TEST(SeamLine, XmlWritesOneBasedExportNumbers)
{
    SeamPiece piece;
    SeamLine& line = piece.Make(0, 0.f, 1, 1.f);
    // Each call writes into a fresh buffer, and trimming drops the line break around the element
    // so that only its text is compared.
    const auto xml = [&](bool useOffsets) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        line.WriteXml(writer, {{{0, 0}, 7}, {{0, 2}, 9}}, {{0, 100}}, useOffsets);
        writer.writeEndDocument();
        return buffer.data().trimmed().toStdString();
    };
    // A line without mesh indexes writes no element at all, not an empty one.
    EXPECT_EQ(xml(true), "");
    line.meshPointIndexes = {0, 2};
    // With offsets each index is shifted by 100 and then by one: 0 gives 101 and 2 gives 103.
    // Without them the export number is looked up by index, so 7 gives 8 and 9 gives 10.
    EXPECT_EQ(xml(true), "<SeamLine MeshPointIndexes =\"101/103\"/>");
    EXPECT_EQ(xml(false), "<SeamLine MeshPointIndexes =\"8/10\"/>");
}

TEST(SeamLine, SeamAllowanceBandOnlyWithShaders)
{
    TestThickLineServices services;
    services.styles = {TestThickLineServices::FakeStyle(1)};
    SeamPiece piece;
    SeamLine& line = piece.Make(0, 0.f, 1, 1.f);
    line.m_FirstOfPair = true;
    // Shaders are still off here, so the preset is stored but no band is built for it.
    line.SetSeamAllowance(SeamLineTestDetail::FakePreset());
    EXPECT_EQ(line.seamAllowance, SeamLineTestDetail::FakePreset());
    EXPECT_TRUE(line.m_Regions.empty());

    GraphicOptions::Get().useShader = true;
    services.puckeringType = 1;
    line.SetSeamAllowance(SeamLineTestDetail::FakePreset());
    ASSERT_EQ(line.m_Regions.size(), 1u);
    auto* band = static_cast<PatternTest::TestBandRegion*>(line.m_Regions[0]);
    EXPECT_EQ(band->regionKind, 2);
    EXPECT_TRUE(band->textured);
    EXPECT_TRUE(band->firstOfPair);
    services.puckeringType = 0;
    line.SetSeamAllowance(SeamLineTestDetail::FakePreset());
    ASSERT_EQ(line.m_Regions.size(), 1u);
    // The puckering type picks the kind of band: 1 gave a textured one of kind 2, 0 gives kind 3.
    // The earlier band has moved to the discarded list and is not deleted yet.
    EXPECT_EQ(line.m_Regions[0]->GetRegionKind(), 3);
    EXPECT_EQ(line.m_DiscardedRegions.size(), 1u);
    // Without a preset the band is only retired.
    line.SetSeamAllowance(nullptr);
    EXPECT_TRUE(line.m_Regions.empty());
    // Both bands built so far are retired but alive. Only clearing the bands below frees them, and
    // that drops the preset too.
    EXPECT_EQ(services.liveRegions, 2);
    // The options are shared by the whole process, so the flag goes back before other tests run.
    GraphicOptions::Get().useShader = false;

    line.ClearBands();
    EXPECT_EQ(services.liveRegions, 0);
    EXPECT_EQ(line.seamAllowance, nullptr);
}

TEST(SeamLine, CopiesOntoCopiedPatterns)
{
    TestThickLineServices services;
    TopStitchStyleProperty* style = TestThickLineServices::FakeStyle(1);
    services.styles = {style};
    SeamPiece original, duplicate;
    PatternList before, after;
    // The two lists run in parallel: a piece in the first is replaced by the piece at the same
    // index in the second. Both pieces are built alike, so a line is found again by its number.
    before.push_back(&original.pattern);
    after.push_back(&duplicate.pattern);

    SeamLine& source = original.Make(2, 0.25f, 3, 0.75f);
    source.meshPointIndexes = {1, 2};
    source.seamAllowance = SeamLineTestDetail::FakePreset();
    source.isVirtualPair = true;
    // Placing a line drops the default style it was built with, so the source has to take the
    // style again. The line on the inner shape never does, and the reference count at the end
    // relies on that.
    source.SetStyle(style);

    SeamLine copy;
    copy.SetFromPatternCopy(before, &source, 0, after);
    EXPECT_EQ(copy.shape, &duplicate.pattern);
    EXPECT_EQ(copy.startLine, duplicate.L(2));
    EXPECT_EQ(copy.endLine, duplicate.L(3));
    EXPECT_EQ(copy.startPosition, 0.25f);
    EXPECT_EQ(copy.m_Color, source.m_Color);
    EXPECT_EQ(copy.style, nullptr);

    // A seam on an internal shape lands on the internal shape at the same place.
    SeamLine onInner;
    onInner.Set(&original.inner, vec3(), original.inner.m_LineList[1], original.inner.m_LineList[2], 0.5f, 0.5f, true);
    SeamLine innerCopy;
    innerCopy.SetFromCopy(before, onInner, after);
    EXPECT_EQ(innerCopy.shape, &duplicate.inner);
    EXPECT_EQ(innerCopy.startLine, duplicate.inner.m_LineList[1]);
    innerCopy.SetFromPatternCopy(before, &onInner, 0, after);
    // This way of copying does not reach internal shapes: the shape found by the call before is
    // cleared, not kept.
    EXPECT_EQ(innerCopy.shape, nullptr);

    SeamLine copied;
    copied.CopyFrom(&source, false);
    EXPECT_EQ(copied.shape, &original.pattern);
    EXPECT_EQ(copied.meshPointIndexes, source.meshPointIndexes);
    EXPECT_EQ(copied.seamAllowance, source.seamAllowance);
    EXPECT_TRUE(copied.isVirtualPair);
    EXPECT_EQ(copied.style, nullptr);
    // The copies hold no reference: only the source does.
    EXPECT_EQ(services.references[style], 1);
    copied.CopyFrom(nullptr, false);
    // Copying from null leaves the line as it was.
    EXPECT_EQ(copied.shape, &original.pattern);
}

TEST(SeamLine, DestroyingGivesBackItsStyleReferenceAndLeavesItsSegments)
{
    TestThickLineServices services;
    TopStitchStyleProperty* style = TestThickLineServices::FakeStyle(1);
    // Another line keeps the style alive.
    ThickParametricLine keeper(ThickParametricLine::NoStyle{});
    keeper.SetStyle(style);
    Segment segment(0.25f, 0.5f, nullptr, true, nullptr, nullptr);
    {
        SeamLine seam;
        seam.SetStyle(style);
        // The segment is on the stack and the seam line only points to it, so a destructor that
        // deleted its segments would break here.
        seam.segments.push_back(&segment);
        seam.AddPropertyRegion(nullptr, 3);
        // One reference is the keeper's and one the seam line's; only the second may go when the
        // block ends.
        EXPECT_EQ(services.references[style], 2);
        EXPECT_EQ(services.liveRegions, 1);
    }
    EXPECT_EQ(services.references[style], 1);
    EXPECT_EQ(services.liveRegions, 0);
    EXPECT_FLOAT_EQ(segment.end, 0.5f); // the covered segment is left alone
}
