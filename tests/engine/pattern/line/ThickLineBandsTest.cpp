// Thick parametric lines: which bands their style gives them, style references, copies, the band
// record. The seam line's own members and lifetime are tested with the seam line.
#include "engine/core/Services.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/gl/GraphicOptions.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace ThickLineBandsTestDetail {

using FakeBand = PatternTest::TestBandRegion;
using FakeServices = PatternTest::TestThickLineServices;

// In these tests a style pointer is a key: it is compared and looked up in the services' maps, not
// read through.
TopStitchStyleProperty* Style(int i)
{
    return FakeServices::FakeStyle(i + 1);
}

// Every layout made here asks for puckering, so whether a puckering band appears depends on the
// row count, on inUse and on the shader option.
StitchBandLayout Stitch(qint32 rows, const char* typeName = "Straight", bool inUse = true)
{
    StitchBandLayout stitch;
    stitch.present = true;
    stitch.inUse = inUse;
    stitch.rowCount = rows;
    stitch.typeName = QString::fromLatin1(typeName);
    stitch.hasPuckering = true;
    return stitch;
}

// Kinds and rows of the live bands, in order.
std::vector<std::pair<int, int>> Bands(const ThickParametricLine& line)
{
    // A stitch row shows as kind 0 with its row index, a puckering band as {1, -1}, and a
    // normal-map overlay as kind 5 with the row it covers.
    std::vector<std::pair<int, int>> bands;
    for (IBandRegion* band : line.m_Regions)
        bands.emplace_back(band->GetRegionKind(), band->GetRowIndex());
    return bands;
}

// The graphic options are shared by the whole process, so a changed value would leak into later
// tests. The former value is saved in the initializer, before the body overwrites it, and put back
// when the scope ends, also when an ASSERT leaves the test early.
class ShaderOption
{
public:
    explicit ShaderOption(bool on) : former(GraphicOptions::Get().useShader) { GraphicOptions::Get().useShader = on; }
    ~ShaderOption() { GraphicOptions::Get().useShader = former; }

private:
    bool former;
};

} // namespace ThickLineBandsTestDetail

using namespace ThickLineBandsTestDetail;

TEST(ThickLineBands, RowsAndPuckeringOfEachStitch)
{
    // Declared before the line, so that it is destroyed after it: a line gives its style reference
    // back to the services when it goes away.
    FakeServices services;
    // Puckering bands are made only with shaders on, so the test sets the option instead of
    // relying on its default.
    ShaderOption shader(true);
    TopStitchStyleProperty* style = Style(0);
    StitchBandLayout three = Stitch(3);
    three.offset = 5.f;
    three.rowDistance = 6.35f;
    services.stitches[style] = {Stitch(10000), Stitch(0), Stitch(-3), three, Stitch(2, "Straight", false)};

    ThickParametricLine line(ThickParametricLine::NoStyle{});
    line.SetStyle(style);
    // No rows for the 10000 stitch, one for 0 and -3, three rows (0, 1, 2); a puckering band after
    // the rows of each stitch that has some; nothing for the unused stitch.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, -1}, {0, 0}, {1, -1},
                                                       {0, 0}, {0, 1},  {0, 2}, {1, -1}};
    EXPECT_EQ(Bands(line), expected);
    // The puckering entries are keyed by the stitch's index in the style, not by band order, so
    // the stitch without rows and the unused one leave gaps at 0 and 4.
    const auto& bands = services.puckering[style];
    EXPECT_EQ(bands.count(0), 0u);
    EXPECT_EQ(bands.count(4), 0u);
    EXPECT_FLOAT_EQ(bands.at(1).first, 5.f);
    // One row adds nothing to the base width of 40. The row count of 0 counts as one row here, and
    // so does -3 below.
    EXPECT_FLOAT_EQ(bands.at(1).second, 40.f);
    EXPECT_FLOAT_EQ(bands.at(2).second, 40.f);
    // The first value is the middle of the rows: 5 + (3 - 1) * 6.35 / 2 = 11.35. The second is the
    // base width plus the span of the rows: 40 + 2 * 6.35 = 52.7.
    EXPECT_NEAR(bands.at(3).first, 11.35f, 1e-5f);
    EXPECT_NEAR(bands.at(3).second, 52.7f, 1e-5f);
    // Built now: the line builds its stitch rows itself.
    for (IBandRegion* band : line.m_Regions) {
        // Puckering bands are passed over; the build count is checked for stitch rows alone.
        if (band->GetRegionKind() == 0) {
            EXPECT_EQ(static_cast<FakeBand*>(band)->geometryBuilds, 1);
        }
    }
}

TEST(ThickLineBands, KindShaderAndStitchTypeDecideTheBands)
{
    FakeServices services;
    TopStitchStyleProperty* style = Style(0);
    // Four one-row stitches: the first three have types that mark their band as special, the last
    // is a plain straight one.
    services.stitches[style] = {Stitch(1, "Zigzag"), Stitch(1, "Overlock"), Stitch(1, "ButtonHole"), Stitch(1)};
    // An index into the stitches above, so it is the straight stitch that gets the overlay.
    services.normalMapped = {3};
    {
        ShaderOption shader(false);
        ThickParametricLine line(ThickParametricLine::NoStyle{});
        // The second argument postpones the geometry: the bands exist after this call, but their
        // build count stays 0.
        line.SetStyle(style, false);
        // No puckering without shaders; a normal-mapped stitch gets its overlay right after its row.
        EXPECT_EQ(Bands(line), (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5, 0}}));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(static_cast<FakeBand*>(line.m_Regions[static_cast<std::size_t>(i)])->special);
        EXPECT_FALSE(static_cast<FakeBand*>(line.m_Regions[3])->special);
        EXPECT_EQ(static_cast<FakeBand*>(line.m_Regions[3])->geometryBuilds, 0); // not built now
    }
    for (qint32 kind : {1, 2}) {
        SCOPED_TRACE(kind);
        ThickParametricLine line(ThickParametricLine::NoStyle{});
        // The kind has to be set before the style, because SetStyle is what creates the bands.
        // Kinds 1 and 2 get none although the style has four usable stitches.
        line.m_Kind = kind;
        line.SetStyle(style);
        EXPECT_TRUE(line.m_Regions.empty());
    }
}

TEST(ThickLineBands, RebuiltBandsAreRetiredUntilTheLineIsCleared)
{
    FakeServices services;
    TopStitchStyleProperty* style = Style(0);
    // No ShaderOption is set here, so the counts below rely on shaders being off by default. With
    // them on, the stitch would also get a puckering band, and there would be three bands instead
    // of two.
    services.stitches[style] = {Stitch(2)};
    ThickParametricLine line(ThickParametricLine::NoStyle{});
    line.SetStyle(style);
    // A rebuild does not free the old bands. The two replaced ones move to the discarded list and
    // stay alive beside the two new ones, which makes four live regions.
    line.UpdateStitches(true, true);
    EXPECT_EQ(line.m_Regions.size(), 2u);
    EXPECT_EQ(line.m_DiscardedRegions.size(), 2u);
    EXPECT_EQ(services.liveRegions, 4);
    line.UpdateStitches(true, false); // without stitch bands: all retire
    EXPECT_TRUE(line.m_Regions.empty());
    // Frees live and discarded bands together, and also lets go of the style and its reference, so
    // the line needs a new SetStyle before it can have bands again.
    line.ClearBands();
    EXPECT_EQ(services.liveRegions, 0);
    EXPECT_EQ(line.style, nullptr);
    EXPECT_EQ(services.references[style], 0);
}

TEST(ThickLineBands, EachLineHoldsOneReferenceOnItsStyle)
{
    FakeServices services;
    TopStitchStyleProperty* first = Style(0);
    TopStitchStyleProperty* second = Style(1);
    services.styles = {first, second};
    services.currentStyle = second; // the default style, not the first
    {
        // Built without NoStyle, a line takes the services' current style at once and holds a
        // reference on it.
        ThickParametricLine line;
        EXPECT_EQ(line.style, second);
        // Changing the style moves the reference: the old style drops to 0 and the new one rises
        // to 1.
        line.SetStyle(first);
        EXPECT_EQ(services.references[first], 1);
        EXPECT_EQ(services.references[second], 0);
        ThickParametricLine copy(ThickParametricLine::NoStyle{});
        // With false the copy shares the style and adds its own reference, so the count is 2: one
        // for line and one for copy.
        copy.CopyFrom(&line, false);
        EXPECT_EQ(services.references[first], 2);
        // With true the style is left out. The copy does not keep the one it had either: it ends
        // with none and the count falls back to 1.
        copy.CopyFrom(&line, true);
        EXPECT_EQ(copy.style, nullptr);
        EXPECT_EQ(services.references[first], 1);
        {
            // This constructor copies a line under a new kind. Kind 1 also decides the name, which
            // is made from the new line's own id and not from the source's.
            ThickParametricLine hem(line, 1);
            EXPECT_EQ(hem.style, first);
            EXPECT_EQ(hem.m_Kind, 1);
            EXPECT_EQ(hem.name, QStringLiteral("Hem_%1").arg(hem.id));
            EXPECT_EQ(services.references[first], 2);
            EXPECT_EQ(services.references[second], 0); // the default style gave way
        }
        EXPECT_EQ(services.references[first], 1);
    }
    // Both remaining lines are gone, and each gave back at most the one reference it held; a
    // second release would take the count below 0.
    EXPECT_EQ(services.references[first], 0);
}

TEST(ThickLineBands, StitchEndsAndMeshes)
{
    FakeServices services;
    TopStitchStyleProperty* style = Style(0);
    services.stitches[style] = {Stitch(1)};
    ThickParametricLine line(ThickParametricLine::NoStyle{});
    // 3 means that neither end was hit, and it is also the answer of a line without bands.
    EXPECT_EQ(line.HitTestStitchEnds({0, 0}, 1.f), 3);
    line.SetStyle(style);
    auto* band = static_cast<FakeBand*>(line.m_Regions.front());
    // The ends are set by hand, 10 apart, so with a tolerance of 1 no tested point can be near
    // both. The point at 0.5 hits the start (1), 9.5 the end (2), and 5 is too far from either.
    band->start = vec2(0, 0);
    band->end = vec2(10, 0);
    EXPECT_EQ(line.HitTestStitchEnds({0.5f, 0}, 1.f), 1);
    EXPECT_EQ(line.HitTestStitchEnds({9.5f, 0}, 1.f), 2);
    EXPECT_EQ(line.HitTestStitchEnds({5, 0}, 1.f), 3);
    line.UpdateRegionMeshes(3, 4);
    EXPECT_EQ(band->meshValues, (std::pair<int, int>{3, 4}));
    std::vector<IBandRegion*> stitches;
    line.CollectStitchRegions(stitches);
    EXPECT_EQ(stitches.size(), 1u);
}

// The stored direction flag counts when start and end are on different lines. On one line the
// positions decide: an end ahead of the start means forward, an end behind it means backward,
// whatever the flag says. Equal positions are ambiguous: they follow the flag if a full loop is
// allowed, and otherwise count as forward.
TEST(ThickLineBands, DirectionOfTheBands)
{
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Line* bottom = pattern.m_LineList[0];
    Line* right = pattern.m_LineList[1];
    struct Case
    {
        const char* name;
        Line* from;
        Line* to;
        float s;
        float e;
        bool forward;
        bool loopAllowed;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"different lines", bottom, right, 0.5f, 0.5f, false, true, false},
        {"one line, end ahead", bottom, bottom, 0.2f, 0.6f, true, true, true},
        {"one line, end behind", bottom, bottom, 0.6f, 0.2f, true, true, false},
        {"whole loop allowed", bottom, bottom, 0.4f, 0.4f, false, true, false},
        {"loop not allowed", bottom, bottom, 0.4f, 0.4f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh line for each case, so that no placement is carried over from the one before.
        ThickParametricLine line(ThickParametricLine::NoStyle{});
        line.shape = &pattern;
        line.startLine = c.from;
        line.endLine = c.to;
        line.startPosition = c.s;
        line.endPosition = c.e;
        line.isForward = c.forward;
        line.m_FullLoopAllowed = c.loopAllowed;
        EXPECT_EQ(line.GetEffectiveForward(), c.expected);
    }
    // A line that has not been placed yet has no lines to compare and answers forward.
    EXPECT_TRUE(ThickParametricLine(ThickParametricLine::NoStyle{}).GetEffectiveForward());
}

TEST(ThickLineRecord, RoundTripAndVersionGates)
{
    FakeServices services;
    TopStitchStyleProperty* style = Style(0);
    TopStitchStyleProperty* other = Style(1);
    services.styles = {other, style};
    // The record stores a style as its index among the saved styles. The line's style is second,
    // so index 1 is written; an index of 0 could not be told from the value stored for an unsaved
    // style.
    services.savedStyles = {other, style};
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    ThickParametricLine line(ThickParametricLine::NoStyle{});
    line.Set(&pattern, pattern.m_LineList[0], pattern.m_LineList[2], 0.25f, 0.5f, true);
    line.m_Flip = true;
    line.m_ExtendEnd = false;
    line.m_Curved = true;
    // Deliberately not the kind expected after reading: reading through the list sets 3, whatever
    // the record says.
    line.m_Kind = 5;
    line.SetStyle(style);

    auto f = PatternTest::File(std::tmpfile());
    // The block is a four-byte count followed by the records. The tests below skip these four
    // bytes when they hand a single record to Read.
    WriteThickLineList({&line}, f.get());
    const std::vector<unsigned char> bytes = BytesOf(f.get());

    std::vector<ThickParametricLine*> read;
    auto in = StreamOf(bytes);
    ASSERT_TRUE(ReadThickLineList(read, in.get(), 261, &pattern));
    ASSERT_EQ(read.size(), 1u);
    const ThickParametricLine& back = *read.front();
    EXPECT_EQ(back.startLine, pattern.m_LineList[0]);
    EXPECT_EQ(back.endLine, pattern.m_LineList[2]);
    EXPECT_TRUE(back.m_Flip);
    EXPECT_FALSE(back.m_ExtendEnd);
    EXPECT_TRUE(back.m_Curved);
    EXPECT_EQ(back.m_Kind, 3); // the shape's list holds topstitches only
    EXPECT_EQ(back.name, QStringLiteral("Stitch_%1").arg(back.id));
    EXPECT_EQ(back.style, style);
    EXPECT_TRUE(back.m_Regions.empty()); // bands of a read line are built with the pattern's meshes
    // The reader allocates the lines and leaves them to the caller, so they are deleted here.
    delete read.front();

    // The style index counts from the editor's style base; one that names no style keeps the
    // line's style.
    struct BasedEditor : PatternTest::TestEditorContext
    {
        int GetStyleBase() const override { return 1; }
    } based;
    {
        // The editor with base 1 is in place for this block only; the reads after it count from
        // the usual base again.
        const ScopedService<IPatternEditorContext> basedSlot(&based);
        ThickParametricLine shifted(ThickParametricLine::NoStyle{});
        auto recordIn = StreamOf(std::vector<unsigned char>(bytes.begin() + 4, bytes.end()));
        ASSERT_TRUE(shifted.Read(recordIn.get(), 261, &pattern, true));
        EXPECT_EQ(shifted.style, nullptr); // index 1 + base 1 names nothing
    }

    // Versions 229 and 249 store neither kind nor curved flag (the record is cut accordingly).
    const std::size_t placement = bytes.size() - 4 - (3 + 4 + 1 + 4);
    // A full record is the placement, three flag bytes, four bytes of kind, one of curved flag and
    // four of style index. The older form is made by keeping everything up to the three flags and
    // appending the last four bytes.
    std::vector<unsigned char> v229(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(placement) + 3);
    const std::vector<unsigned char> styleIndex(bytes.end() - 4, bytes.end());
    v229.insert(v229.end(), styleIndex.begin(), styleIndex.end());
    ThickParametricLine old(ThickParametricLine::NoStyle{});
    // A value no record here contains, so finding it again after the read shows that the kind was
    // left alone.
    old.m_Kind = 9;
    auto oldIn = StreamOf(v229);
    ASSERT_TRUE(old.Read(oldIn.get(), 229, &pattern, true));
    EXPECT_EQ(old.m_Kind, 9);
    EXPECT_FALSE(old.m_Curved);
    EXPECT_EQ(old.style, style);
    // The stream was used up by the read before, so success here means that a record of version
    // 227 needs no bytes from it.
    EXPECT_TRUE(ThickParametricLine(ThickParametricLine::NoStyle{}).Read(oldIn.get(), 227, &pattern, true));

    // Damaged blocks: a count past the end, a cut record.
    std::vector<unsigned char> tooMany = bytes;
    // Changes the low byte of the count from 1 to 9, while one record follows.
    tooMany[0] = 9;
    // Ends in the middle of the last field, the four-byte style index.
    std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 2);
    for (const std::vector<unsigned char>* damaged : {&tooMany, &cut}) {
        std::vector<ThickParametricLine*> none;
        auto d = StreamOf(*damaged);
        EXPECT_FALSE(ReadThickLineList(none, d.get(), 261, &pattern));
        // With the raised count the first record is whole and can be read. A failure further on
        // still has to leave the list empty, so the caller never gets part of a block.
        EXPECT_TRUE(none.empty());
    }
    // A style that is not among the saved ones is stored as 0.
    services.savedStyles.clear();
    auto g = PatternTest::File(std::tmpfile());
    // With false the placement is not written, which leaves flags, kind, curved flag and style
    // index: 3 + 4 + 1 + 4 = 12 bytes.
    line.Write(g.get(), false);
    const std::vector<unsigned char> plain = BytesOf(g.get());
    EXPECT_EQ(plain.size(), 3u + 4u + 1u + 4u);
    EXPECT_EQ(std::vector<unsigned char>(plain.end() - 4, plain.end()), std::vector<unsigned char>(4, 0));
}

TEST(ThickLineRecord, OldTopstitchesKeepPlacementAndFlags)
{
    FakeServices services;
    services.styles = {Style(0)};
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    ThickParametricLine placed(ThickParametricLine::NoStyle{});
    placed.Set(&pattern, pattern.m_LineList[1], pattern.m_LineList[1], 0.25f, 0.75f, true);
    auto f = PatternTest::File(std::tmpfile());
    // Writes the placement alone, which gives the bytes to embed in the hand-made record below.
    placed.WriteBinary(f.get());
    const std::vector<unsigned char> placement = BytesOf(f.get());
    // An empty mesh of these versions: two counts, then 32 bytes of the old vertex record.
    const std::vector<unsigned char> mesh(8 + 32, 0);

    // Version 100: stitch record, placement, mesh, three flags.
    std::vector<unsigned char> record = {'S'};
    record.insert(record.end(), placement.begin(), placement.end());
    record.insert(record.end(), mesh.begin(), mesh.begin() + 8);
    record.insert(record.end(), mesh.begin() + 8, mesh.end());
    // The flags are read in this order: the first is the flip, the second the extension at the
    // start, which is why m_Flip is expected true and m_ExtendStart false.
    record.insert(record.end(), {1, 0, 1});
    // The count of one record as four bytes, low byte first.
    std::vector<unsigned char> block = {1, 0, 0, 0};
    block.insert(block.end(), record.begin(), record.end());
    std::vector<ThickParametricLine*> lines;
    auto in = StreamOf(block);
    ASSERT_TRUE(ReadLegacyThickLineList(lines, in.get(), 100, &pattern, QString()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->startLine, pattern.m_LineList[1]);
    EXPECT_FLOAT_EQ(lines[0]->endPosition, 0.75f);
    EXPECT_TRUE(lines[0]->m_Flip);
    EXPECT_FALSE(lines[0]->m_ExtendStart);
    EXPECT_EQ(lines[0]->m_Kind, 3);
    EXPECT_EQ(lines[0]->style, Style(0));
    delete lines[0];

    // Without the stitch record's reader nothing can be read.
    ThickParametricLine orphan(ThickParametricLine::NoStyle{});
    // Empties the services slot for the rest of the test, so the same record that was read above
    // now has to fail.
    const ScopedService<IThickLineServices> noServices(nullptr);
    // The record without the count, since ReadLegacy reads a single line and not a block.
    auto again = StreamOf(record);
    EXPECT_FALSE(orphan.ReadLegacy(again.get(), 100, &pattern, QString()));
}

namespace ThickLineBandsTestDetail {

// A thick line along part of (or around) a 100 mm square piece, whose live bands have the given
// boundaries; the shapes it makes from them, as lists of their points in window coordinates.
struct BandShapes
{
    // A whole loop starts and ends at the same position of the same line. The other placement runs
    // from a quarter of the bottom line to the middle of the right one. The difference decides
    // whether a boundary that returns to its start becomes a closed or an open shape.
    explicit BandShapes(bool wholeLoop)
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        if (wholeLoop)
            line.Set(&pattern, pattern.m_LineList[0], pattern.m_LineList[0], 0.5f, 0.5f, true);
        else
            line.Set(&pattern, pattern.m_LineList[0], pattern.m_LineList[1], 0.25f, 0.5f, true);
    }
    // The shapes built from the bands belong to the caller, here this fixture. They are deleted in
    // the destructor body, while the pattern they refer to still exists.
    ~BandShapes()
    {
        for (Shape2D* shape : shapes)
            delete shape;
    }
    void AddBand(const std::vector<vec2>& points)
    {
        auto* band = new FakeBand(4);
        // n points make n - 1 boundary pieces. Written as k + 1 < size, because size() - 1 would
        // wrap around for an empty list.
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            band->boundary.emplace_back(points[k], points[k + 1]);
        line.m_Regions.push_back(band);
    }
    std::vector<std::vector<vec2>> Build()
    {
        // Appends to shapes without clearing it, so Build is meant to be called once per fixture.
        line.BuildShapesFromBands(shapes);
        std::vector<std::vector<vec2>> outlines;
        for (const Shape2D* shape : shapes) {
            EXPECT_EQ(shape->GetPattern(), &pattern);
            std::vector<vec2> points;
            // A shape keeps its points in its own coordinates; the global matrix brings them back
            // to those given to AddBand.
            const Matrix3 global = shape->GetGlobalMatrix();
            for (const Point* point : shape->m_PointList) {
                const vec2 p = global.TransformPoint(point->position);
                // Rounding to hundredths removes the error of the transform, so the outlines can
                // be compared exactly, and still keeps points 0.2 apart distinct.
                points.emplace_back(std::round(p.x * 100.f) / 100.f, std::round(p.y * 100.f) / 100.f);
            }
            outlines.push_back(points);
        }
        return outlines;
    }

    // Declared before line, which points into it, so that the line is destroyed first.
    Pattern pattern;
    ThickParametricLine line{ThickParametricLine::NoStyle{}};
    std::vector<Shape2D*> shapes;
};

} // namespace ThickLineBandsTestDetail

TEST(ThickLineBandShapes, LoopsWhereTheBoundaryComesBack)
{
    using Outlines = std::vector<std::vector<vec2>>;
    const std::vector<vec2> loop = {{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10}};
    {
        SCOPED_TRACE("a boundary back at its start, on part of the outline: an open shape ending where it began");
        BandShapes bands(false);
        bands.AddBand(loop);
        const Outlines outlines = bands.Build();
        EXPECT_EQ(outlines, (Outlines{loop}));
        EXPECT_FALSE(bands.shapes.front()->m_LineList.IsClosed());
    }
    {
        SCOPED_TRACE("the same around the whole outline: a closed shape, its start not repeated");
        BandShapes bands(true);
        bands.AddBand(loop);
        const Outlines outlines = bands.Build();
        EXPECT_EQ(outlines, (Outlines{{{10, 10}, {40, 10}, {40, 40}, {10, 40}}}));
        EXPECT_TRUE(bands.shapes.front()->m_LineList.IsClosed());
    }
    {
        SCOPED_TRACE("a chain that never comes back: one open shape of all its points, across bands");
        BandShapes bands(false);
        bands.AddBand({{10, 10}, {40, 10}});
        // Starts at the point where the first band ended; that shared point appears once in the
        // result.
        bands.AddBand({{40, 10}, {40, 40}, {70, 40}});
        EXPECT_EQ(bands.Build(), (Outlines{{{10, 10}, {40, 10}, {40, 40}, {70, 40}}}));
    }
    {
        SCOPED_TRACE("a loop closed inside the walk, then the rest of the walk");
        BandShapes bands(false);
        // The walk reaches {10, 10} a second time at its fifth point. The four points from the
        // first visit on are cut out as a loop, with the meeting point repeated at its end. The
        // walk goes on from {0, 50} straight to {10, 80}, without {10, 10}, and the loop comes
        // first in the result.
        bands.AddBand({{0, 50}, {10, 10}, {40, 10}, {40, 40}, {10, 10}, {10, 80}});
        EXPECT_EQ(bands.Build(), (Outlines{{{10, 10}, {40, 10}, {40, 40}, {10, 10}}, {{0, 50}, {10, 80}}}));
    }
}

TEST(ThickLineBandShapes, NearRepeatsAndWhatIsLeftOut)
{
    using Outlines = std::vector<std::vector<vec2>>;
    {
        SCOPED_TRACE("points 0.05 apart are one, 0.2 apart two");
        BandShapes bands(false);
        // The second point is 0.05 from the first and is merged into it, the earlier one being
        // kept. {40, 10.2} is 0.2 from its neighbour and stays.
        bands.AddBand({{10, 10}, {10.05f, 10}, {40, 10}, {40, 10.2f}, {70, 40}});
        EXPECT_EQ(bands.Build(), (Outlines{{{10, 10}, {40, 10}, {40, 10.2f}, {70, 40}}}));
    }
    {
        SCOPED_TRACE("no live band: nothing added");
        BandShapes bands(false);
        // A placeholder that shows whether the call leaves existing entries alone. Build cannot be
        // used in this case, because it would read through the null entry.
        bands.shapes.push_back(nullptr);
        bands.line.BuildShapesFromBands(bands.shapes);
        EXPECT_EQ(bands.shapes.size(), 1u);
        bands.shapes.clear();
    }
    {
        SCOPED_TRACE("after the inner loop, the walk's return to its first point is a loop of one point: dropped");
        BandShapes bands(false);
        // Cutting out the loop leaves {0, 50}, and the last point is that same point again, so
        // nothing remains that could form a shape.
        bands.AddBand({{0, 50}, {10, 10}, {40, 10}, {40, 40}, {10, 10}, {0, 50}});
        EXPECT_EQ(bands.Build(), (Outlines{{{10, 10}, {40, 10}, {40, 40}, {10, 10}}}));
    }
    {
        SCOPED_TRACE("a shape that doubles back on itself fails the outline check and is left out");
        BandShapes bands(false);
        // The last point is within the merging distance of the first, so the walk goes out to {60,
        // 10} and back along the same way, enclosing no area.
        bands.AddBand({{10, 10}, {60, 10}, {10, 10.05f}});
        EXPECT_TRUE(bands.Build().empty());
    }
}
