// A piping: its defaults and setters, the strip it makes with the pairs that sew the strip onto the
// path, and the tube the strip is wrapped into.
#include "engine/cloth/trim/Piping.h"

#include "../../pattern/LineTestSupport.h"

#include "engine/core/ElementType.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Velira;

namespace piping_test {

// A path of parametric lines along line 0 of the square's outline (10 long), each from one local
// position to the next.
void AddAlongBottom(Piping& piping, PatternTest::MeshedSquare& square, const std::vector<float>& stops)
{
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        auto* line = new ParametricLine;
        Line* bottom = square.pattern.m_LineList[0];
        line->Set(&square.pattern, bottom, bottom, stops[i], stops[i + 1], true);
        piping.lines.push_back(line);
    }
}

// The garment's lists the strip and its pairs go into; they are deleted with the fixture.
struct Garment
{
    ~Garment()
    {
        // The lists' references go with them.
        for (SeamLinePair* pair : pairs) {
            --pair->referCount;
            delete pair;
        }
        for (Pattern* pattern : patterns) {
            --pattern->referCount;
            delete pattern;
        }
    }
    PatternList patterns;
    SeamLinePairList pairs;
};

void ExpectNear(const vec3& got, const vec3& expected, const char* what)
{
    EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-4f) << what;
}

} // namespace piping_test

using namespace piping_test;

// A new piping and what its setters do to the strip: the width stretches the strip's circumference
// (a strip is made 3 mm wide), the particle distance meshes it, hiding hides it in 3D; each edit
// leaves the piping to be placed again. Selecting never selects the strip, deselecting deselects it.
TEST(Piping, ANewPipingAndItsSettersOnTheStrip)
{
    Garment garment;
    Piping piping;
    EXPECT_EQ(piping.type, ElementType::Piping);
    EXPECT_EQ(piping.name, QStringLiteral("Piping_%1").arg(piping.id));
    EXPECT_FLOAT_EQ(piping.width, 3.f);
    EXPECT_FLOAT_EQ(piping.GetParticleDistance(), 1.5f);
    EXPECT_FALSE(piping.IsHidden());
    EXPECT_EQ(piping.pipingPattern, nullptr);
    EXPECT_TRUE(piping.seamLinePairs.empty());
    EXPECT_EQ(piping.pickState, 0);
    EXPECT_EQ(piping.GetMatMesh(0), nullptr);

    PatternTest::MeshedSquare square;
    AddAlongBottom(piping, square, {0.f, 1.f});
    ASSERT_TRUE(piping.Generate(garment.patterns, nullptr, garment.pairs, nullptr));
    PipingPattern* strip = piping.pipingPattern;
    ASSERT_NE(strip, nullptr);
    for (const auto& [value, circumference, scale] : {std::tuple{3.f, 9.424778f, 1.f}, {6.f, 18.849556f, 2.f}}) {
        SCOPED_TRACE(value);
        piping.placed = true;
        piping.SetWidth(value);
        EXPECT_NEAR(strip->PipingWidth, circumference, 1e-4f);
        EXPECT_FLOAT_EQ(strip->m_Matrix[4], scale);
        EXPECT_FALSE(piping.placed);
    }
    piping.placed = true;
    piping.SetParticleDistance(4.f);
    EXPECT_FLOAT_EQ(strip->GetMeshResolution(), 4.f);
    EXPECT_FALSE(piping.placed);
    piping.SetHidden(true);
    EXPECT_FALSE(strip->ShownIn3D);
    piping.SetHidden(false);
    EXPECT_TRUE(strip->ShownIn3D);

    strip->Select();
    piping.pickState = 2;
    piping.Select();
    EXPECT_TRUE(piping.Element::IsSelected());
    EXPECT_EQ(piping.pickState, 0);
    piping.Deselect();
    EXPECT_FALSE(piping.Element::IsSelected());
    EXPECT_FALSE(strip->IsSelected()) << "deselecting the piping deselects its strip";
}

// The strip is as long as the path and pi times the width across; each line of the path is sewn to
// both long sides of the strip over its share of the length, the second side running back; a closed
// path also sews the strip's two ends together, a pair left for the simulation to settle.
TEST(Piping, TheStripIsSewnOntoEachLineOfThePath)
{
    const struct
    {
        std::vector<float> stops;
        std::vector<float> shares;
        bool ring;
    } cases[] = {{{0.f, 1.f}, {0.f, 1.f}, false},
                 {{0.f, 0.3f, 1.f}, {0.f, 0.3f, 1.f}, false},
                 // Round the whole outline from a point of line 0 back to it: a ring.
                 {{0.1f, 0.3f, 0.1f}, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stops.size());
        PatternTest::MeshedSquare square;
        Garment garment;
        Piping piping;
        AddAlongBottom(piping, square, c.stops);
        const std::vector<Pattern*> cloth;
        ASSERT_TRUE(piping.Generate(garment.patterns, nullptr, garment.pairs, &cloth));
        PipingPattern* strip = piping.pipingPattern;
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(garment.patterns.size(), 1u);
        EXPECT_EQ(garment.patterns[0], strip);
        EXPECT_NEAR(strip->PipingLength, piping.GetTotalLength(), 1e-4f);
        EXPECT_NEAR(strip->PipingWidth, 3.f * 3.1415927f, 1e-4f);
        EXPECT_FLOAT_EQ(strip->GetMeshResolution(), 1.5f);
        EXPECT_FALSE(piping.placed);

        const std::size_t lines = c.stops.size() - 1;
        ASSERT_EQ(piping.seamLinePairs.size(), 2 * lines + (c.ring ? 1 : 0));
        EXPECT_EQ(std::vector<SeamLinePair*>(garment.pairs.begin(), garment.pairs.end()), piping.seamLinePairs);
        Line* sideA = strip->m_LineList[1];
        Line* sideB = strip->m_LineList[3];
        for (std::size_t l = 0; l < lines; ++l) {
            SCOPED_TRACE(l);
            const SeamLinePair* onA = piping.seamLinePairs[2 * l];
            const SeamLinePair* onB = piping.seamLinePairs[2 * l + 1];
            for (const SeamLinePair* pair : {onA, onB}) {
                EXPECT_EQ(pair->first.shape, &square.pattern);
                EXPECT_EQ(pair->second.shape, strip);
                EXPECT_FALSE(pair->userSeam);
                EXPECT_TRUE(pair->foldSettled);
                EXPECT_EQ(pair->sewingKind, 0);
            }
            EXPECT_NEAR(onA->first.startPosition, c.stops[l], 1e-5f);
            EXPECT_NEAR(onA->first.endPosition, c.stops[l + 1], 1e-5f);
            EXPECT_EQ(onA->second.startLine, sideA);
            EXPECT_TRUE(onA->second.isForward);
            EXPECT_EQ(onB->second.startLine, sideB);
            EXPECT_FALSE(onB->second.isForward);
            // The two sides cover the same stretch of the strip, the lines one after the other.
            const float from = l == 0 ? 0.f : piping.seamLinePairs[2 * l - 2]->second.endPosition;
            const float to = l + 1 == lines ? 1.f : piping.seamLinePairs[2 * l + 2]->second.startPosition;
            EXPECT_NEAR(onA->second.startPosition, from, 1e-4f);
            EXPECT_NEAR(onA->second.endPosition, to, 1e-4f);
            EXPECT_NEAR(onB->second.startPosition, 1.f - from, 1e-4f);
            EXPECT_NEAR(onB->second.endPosition, 1.f - to, 1e-4f);
            if (!c.shares.empty()) {
                EXPECT_NEAR(onA->second.startPosition, c.shares[l], 1e-4f);
                EXPECT_NEAR(onA->second.endPosition, c.shares[l + 1], 1e-4f);
            }
        }
        if (c.ring) {
            const SeamLinePair* ring = piping.seamLinePairs.back();
            EXPECT_EQ(ring->first.shape, strip);
            EXPECT_EQ(ring->first.startLine, strip->m_LineList[0]);
            EXPECT_EQ(ring->second.startLine, strip->m_LineList[2]);
            EXPECT_FALSE(ring->second.isForward);
            EXPECT_FALSE(ring->foldSettled) << "settled at the first placement";
            EXPECT_FALSE(ring->userSeam);
        }
        // The garment's lists and the piping each hold the strip and every pair.
        EXPECT_EQ(strip->referCount, 2u);
        EXPECT_EQ(garment.pairs.size(), piping.seamLinePairs.size());
        for (SeamLinePair* pair : garment.pairs)
            EXPECT_EQ(pair->referCount, 2u);
    }
}

// The tube around the path: both long sides of the strip (s = 0 and 1) lie on the garment point,
// the middle of the strip two radii off the garment, a quarter of the way round a radius from the
// centre across both the offset and the path; a flipped line goes round the other way.
TEST(Piping, TheStripWrapsIntoATubeOnTheGarment)
{
    const vec3 v(0.f, -1.f, 0.f);
    const vec3 axis(1.f, 0.f, 0.f);
    ExpectNear(CirclePointAroundAxis(0.f, 2.f, v, axis, vec3(1.f, 2.f, 3.f)), vec3(1.f, 0.f, 3.f), "no turn");
    ExpectNear(CirclePointAroundAxis(0.25f, 2.f, v, axis, vec3()), vec3(0.f, 0.f, -2.f), "a quarter turn");
    ExpectNear(CirclePointAroundAxis(0.5f, 2.f, v, axis, vec3()), vec3(0.f, 2.f, 0.f), "half a turn");

    // The square lies flat in z = 0; the path runs along its bottom edge, along x.
    PatternTest::MeshedSquare square;
    square.pattern.triangles = {0, 1, 7, 1, 2, 3, 3, 4, 5, 5, 6, 7, 1, 3, 5, 1, 5, 7};
    square.pattern.triangleCount = 6;
    Garment garment;
    Piping piping;
    AddAlongBottom(piping, square, {0.f, 1.f});
    ASSERT_TRUE(piping.Generate(garment.patterns, nullptr, garment.pairs, nullptr));
    const PipingPattern& strip = *piping.pipingPattern;
    const float h = strip.PipingWidth;
    const float r = h / 6.2831855f;
    const std::vector<Pattern*> cloth{&square.pattern};
    const vec3 p(5.f, 0.f, 0.f);
    vec3 centre;
    ExpectNear(piping.ComputeTubePoint(cloth, vec2(0.f, -0.5f * h), false, centre), p, "first long side");
    const vec3 d = centre - p;
    EXPECT_NEAR(Length(d), r, 1e-4f);
    // On a free edge the tube lies beyond the edge, away from the piece, in the cloth's plane.
    ExpectNear(d, vec3(0.f, -r, 0.f), "off the edge");
    ExpectNear(piping.ComputeTubePoint(cloth, vec2(0.f, 0.5f * h), false, centre), p, "second long side");
    ExpectNear(piping.ComputeTubePoint(cloth, vec2(0.f, 0.f), false, centre), p + d * 2.f, "middle");
    const vec3 quarter = piping.ComputeTubePoint(cloth, vec2(0.f, -0.25f * h), false, centre) - centre;
    EXPECT_NEAR(Length(quarter), r, 1e-4f);
    EXPECT_NEAR(Dot(quarter, d), 0.f, 1e-4f);
    EXPECT_NEAR(quarter.x, 0.f, 1e-4f) << "across the path";
    const vec3 flipped = piping.ComputeTubePoint(cloth, vec2(0.f, -0.25f * h), true, centre) - centre;
    ExpectNear(flipped, quarter * -1.f, "the other way round");
    // Outside the strip the parameters are held at its edges.
    ExpectNear(piping.ComputeTubePoint(cloth, vec2(0.f, 3.f * h), false, centre), p, "held at the edge");
    ExpectNear(piping.ComputeTubePoint(cloth, vec2(-strip.PipingLength, -0.5f * h), false, centre), vec3(),
               "held at the start of the path");
}

// A piping read from a garment holds the strip and the pairs its record names, and gives back what it
// took when it goes, also when the record broke off after the strip; a strip or pair that the
// garment's lists still hold survives. Releasing twice would report the count.
TEST(Piping, AReadPipingHoldsWhatItsRecordNamesUntilItGoes)
{
    PatternTest::MeshedSquare square;
    Garment garment;
    Piping made;
    AddAlongBottom(made, square, {0.f, 1.f});
    const std::vector<Pattern*> cloth;
    ASSERT_TRUE(made.Generate(garment.patterns, nullptr, garment.pairs, &cloth));
    ASSERT_GE(garment.pairs.size(), 2u);
    PipingPattern* strip = made.pipingPattern;
    const std::vector<Pattern*> patterns(garment.patterns.begin(), garment.patterns.end());
    const std::vector<SeamLinePair*> pairs(garment.pairs.begin(), garment.pairs.end());
    // A record without lines naming the strip and pairs 0 and 1, or pair 0 and one past the list.
    const auto record = [&](qint32 lastPair) {
        FILE* stream = std::tmpfile();
        BinaryRecord::Write(stream, qint32{0});
        BinaryRecord::Write(stream, qint32{0});
        BinaryRecord::Write(stream, qint32{2});
        BinaryRecord::Write(stream, qint32{0});
        BinaryRecord::Write(stream, lastPair);
        BinaryRecord::Write(stream, 2.f);
        BinaryRecord::Write(stream, 4.f);
        WriteString(stream, QStringLiteral("Collar"));
        std::rewind(stream);
        return stream;
    };
    const auto counts = [&] {
        return std::vector<quint32>{strip->referCount, pairs[0]->referCount, pairs[1]->referCount};
    };
    EXPECT_EQ(counts(), (std::vector<quint32>{2, 2, 2}));
    for (const qint32 lastPair : {1, static_cast<qint32>(pairs.size())}) {
        SCOPED_TRACE(lastPair);
        VeliraTest::RecordingMessageBoxService messages;
        FILE* stream = record(lastPair);
        auto read = std::make_unique<Piping>();
        const bool whole = read->Read(stream, 265, nullptr, patterns, 0, pairs, 0);
        std::fclose(stream);
        EXPECT_EQ(whole, lastPair == 1);
        EXPECT_EQ(counts(), (std::vector<quint32>{3, 3, whole ? 3u : 2u}));
        if (whole) {
            EXPECT_EQ(read->name, QStringLiteral("Collar"));
            EXPECT_FLOAT_EQ(read->width, 4.f);
        }
        read.reset();
        EXPECT_EQ(counts(), (std::vector<quint32>{2, 2, 2}));
        EXPECT_TRUE(messages.shown.empty());
    }
}

// The record the piping writes reads back by file version: nothing before 235, everything but the
// name up to 247 (the piping keeps its own name and the name's bytes stay unread), all of it from
// 248 on.
TEST(Piping, ItsRecordReadsBackByTheVersionsThatHoldIt)
{
    PatternTest::MeshedSquare square;
    // The lines name their piece by its place among the editor's pieces.
    Transformer2D root;
    root.type = ElementType::PatternEditor;
    root.AddChild(&square.pattern);
    square.pattern.patternIndex = 0;
    Garment garment;
    Piping made;
    AddAlongBottom(made, square, {0.f, 1.f});
    const std::vector<Pattern*> cloth;
    ASSERT_TRUE(made.Generate(garment.patterns, nullptr, garment.pairs, &cloth));
    made.SetWidth(4.f);
    made.SetParticleDistance(2.5f);
    made.name = QStringLiteral("Collar");
    const std::vector<Pattern*> patterns(garment.patterns.begin(), garment.patterns.end());
    const std::vector<SeamLinePair*> pairs(garment.pairs.begin(), garment.pairs.end());
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    made.Write(stream, patterns, pairs);
    const long total = std::ftell(stream);
    const struct
    {
        unsigned int version;
        bool read, named;
    } cases[] = {{234, false, false}, {235, true, false}, {247, true, false}, {248, true, true}, {265, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::rewind(stream);
        Piping read;
        const QString ownName = read.name;
        ASSERT_TRUE(read.Read(stream, c.version, &root, patterns, 0, pairs, 0));
        if (!c.read) {
            EXPECT_EQ(std::ftell(stream), 0);
            EXPECT_EQ(read.pipingPattern, nullptr);
            EXPECT_TRUE(read.lines.empty());
            continue;
        }
        ASSERT_EQ(read.lines.size(), made.lines.size());
        EXPECT_EQ(read.lines[0]->shape, &square.pattern);
        EXPECT_EQ(read.pipingPattern, made.pipingPattern);
        EXPECT_EQ(read.seamLinePairs, made.seamLinePairs);
        EXPECT_FLOAT_EQ(read.width, 4.f);
        EXPECT_FLOAT_EQ(read.particleDistance, 2.5f);
        EXPECT_EQ(read.name, c.named ? QStringLiteral("Collar") : ownName);
        EXPECT_EQ(std::ftell(stream) == total, c.named);
    }
    std::fclose(stream);
}
