// The DXF pattern import from the file to the pieces the pattern list builds from: files Valentina
// wrote in the AAMA and ASTM layouts in one and in two sizes (tests/fixtures/dxf, see
// make_valentina_fixtures.py there), hand-laid blocks for the outline assembly, the conversion and
// the piece texts, and rule files graded onto the sample size.
#include "engine/dxf/DXFLoader.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/dxf/GradeRuleTable.h"
#include "support/DxfText.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Velira;
using VeliraTest::DxfPairs;

namespace dxf_loader_test {

constexpr float kNear = 1e-3f;

bool Near(const vec2& a, const vec2& b, float tolerance = kNear)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

class DXFLoaderTest : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A loader that has read the file and built and resolved its blocks.
    std::unique_ptr<DXFLoader> Import(const QString& path, float scale = 1.f, const GradeRuleTable* table = nullptr)
    {
        PatternImportOption option;
        option.sourcePath = path;
        option.scale = scale;
        auto loader = std::make_unique<DXFLoader>(option);
        EXPECT_TRUE(loader->Load()) << path.toStdString();
        loader->BuildBlocks();
        loader->ResolveSizes(table);
        return loader;
    }
    static QString Fixture(const char* name)
    {
        return QStringLiteral("tests/fixtures/dxf/") + QString::fromLatin1(name);
    }

    QTemporaryDir folder;
};

// A block of hand-laid entities between the BLOCKS section's frame, then an ENTITIES section.
QByteArray OneBlockFile(const QByteArray& entities, const QByteArray& topEntities = QByteArray())
{
    return DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "1"}, {2, "FRONT"}, {70, "0"}}) + entities +
           DxfPairs({{0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) + topEntities +
           DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
}

QByteArray Polyline(const char* layer, std::initializer_list<std::pair<float, float>> points, bool closed)
{
    QByteArray text = DxfPairs({{0, "POLYLINE"}, {8, layer}, {66, "1"}, {70, closed ? "1" : "0"}});
    for (const auto& [x, y] : points) {
        const QByteArray xs = QByteArray::number(x);
        const QByteArray ys = QByteArray::number(y);
        text += DxfPairs({{0, "VERTEX"}, {8, layer}, {10, xs.constData()}, {20, ys.constData()}});
    }
    return text + DxfPairs({{0, "SEQEND"}});
}

QByteArray Text(const char* value, const char* x = "0", const char* y = "0")
{
    return DxfPairs({{0, "TEXT"}, {8, "1"}, {10, x}, {20, y}, {40, "2.5"}, {1, value}});
}

// A piece in the newest layout from another DXF writer (tests/fixtures/dxf/make_fixtures.py): its
// LWPOLYLINE cut line with a hem bent by a bulge, its sew line, a notch drawn as a LINE, a drill
// hole, the grain across, its texts as one MTEXT of paragraphs and an annotation on layer 15.
TEST_F(DXFLoaderTest, AnR2018PieceOfAnotherWriterGivesEveryMark)
{
    const auto loader = Import(Fixture("ezdxf_pattern_r2018.dxf"));
    EXPECT_FALSE(loader->IsNotAama());
    EXPECT_TRUE(loader->UsesInsertPositions());
    ASSERT_EQ(loader->GetPieces().size(), 1u);
    const DXFPiece& piece = loader->GetPieces()[0];
    EXPECT_EQ(piece.name, "Front");
    const DXFBlock& block = *piece.SampleBlock();
    EXPECT_EQ(block.sizeName, "M");
    EXPECT_EQ(block.quantity, 2);
    EXPECT_EQ(block.material, "Cotton");
    EXPECT_EQ(block.category, "Shirt");
    ASSERT_EQ(block.annotations.size(), 1u);
    EXPECT_EQ(block.annotations[0].text, "Cut on fold");
    EXPECT_TRUE(Near(block.insertPosition, vec2(100, 50)));
    EXPECT_NEAR(block.grainAngle, 270.f, 1e-3f) << "along +x";
    ASSERT_EQ(block.notches.size(), 1u);
    EXPECT_TRUE(block.notches[0].drawnAsLine);
    EXPECT_TRUE(Near(block.notches[0].position, vec2(0, 60)));
    ASSERT_EQ(block.drillHoles.size(), 1u);
    EXPECT_TRUE(Near(block.drillHoles[0], vec2(50, 60)));
    ASSERT_EQ(block.convertedLines.size(), 1u);
    EXPECT_EQ(block.convertedLines[0].layer, 14);
    EXPECT_TRUE(block.convertedLines[0].IsClosed());
    // The hem from (100, 0) to (0, 0) bends 10 into the piece on a circle of radius 130 about
    // (50, -120).
    float deepest = 0.f;
    std::size_t onArc = 0;
    for (std::size_t k = 0; k < block.outline.points.size(); ++k) {
        const vec2& p = block.outline.points[k];
        if (block.outline.kinds[k] != DXFPointKind::Curve)
            continue;
        ++onArc;
        EXPECT_NEAR(Length(p - vec2(50, -120)), 130.f, 0.05f) << k;
        deepest = std::max(deepest, p.y);
    }
    EXPECT_GT(onArc, 5u);
    EXPECT_NEAR(deepest, 10.f, 0.2f);
}

// The Valentina files of one size: the cut line on layer 1 becomes the outline, the seam line (layer
// 8 in the AAMA layout, the sew line on layer 14 in the ASTM one) an internal line, placed by the
// file's INSERT.
TEST_F(DXFLoaderTest, ValentinaFilesOfOneSizeGiveTheirCutLineAsOutline)
{
    struct Case
    {
        const char* file;
        qint32 internalLayer;
    };
    for (const Case& c : {Case{"valentina_dart_aama.dxf", 8}, Case{"valentina_dart_astm.dxf", 14}}) {
        SCOPED_TRACE(c.file);
        const auto loader = Import(Fixture(c.file));
        EXPECT_FALSE(loader->HasNoOutline());
        EXPECT_TRUE(loader->UsesInsertPositions());
        ASSERT_EQ(loader->GetPieces().size(), 1u);
        const DXFPiece& piece = loader->GetPieces()[0];
        ASSERT_EQ(piece.blocks.size(), 1u);
        const DXFBlock* block = piece.SampleBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->blockName, "DETAIL");
        // The dart's rectangle with the dart's three points in its top edge; the last vertex that
        // repeats the first closes the line instead.
        const std::vector<vec2> expected{{0.31875f, 270.08545f},   {176.63922f, 270.08545f}, {184.29380f, 209.65569f},
                                         {185.13316f, 202.66622f}, {194.05162f, 270.08545f}, {370.31875f, 270.08545f},
                                         {370.31875f, 0.08545f},   {0.31875f, 0.08545f}};
        ASSERT_EQ(block->outline.points.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_TRUE(Near(block->outline.points[k], expected[k])) << k;
            EXPECT_EQ(block->outline.kinds[k], DXFPointKind::Corner) << k;
        }
        EXPECT_TRUE(block->outline.IsClosed());
        ASSERT_EQ(block->convertedLines.size(), 1u);
        EXPECT_EQ(block->convertedLines[0].layer, c.internalLayer);
        EXPECT_TRUE(block->convertedLines[0].IsClosed());
        EXPECT_TRUE(block->fallbackLines.empty());
        EXPECT_TRUE(block->outline.graded.empty()) << "one size, no rule file: nothing is graded";
    }
}

TEST_F(DXFLoaderTest, TheScaleOptionScalesEveryPositionAndTheFileUnitsAreNotRead)
{
    const auto full = Import(Fixture("valentina_dart_aama.dxf"));
    const auto tenth = Import(Fixture("valentina_dart_aama.dxf"), 0.1f);
    const DXFBlock& a = *full->GetPieces()[0].SampleBlock();
    const DXFBlock& b = *tenth->GetPieces()[0].SampleBlock();
    ASSERT_EQ(a.outline.points.size(), b.outline.points.size());
    for (std::size_t k = 0; k < a.outline.points.size(); ++k)
        EXPECT_TRUE(Near(b.outline.points[k], a.outline.points[k] * 0.1f)) << k;
    ASSERT_EQ(b.convertedLines.size(), 1u);
    EXPECT_NEAR(b.convertedLines[0].Perimeter(), a.convertedLines[0].Perimeter() * 0.1f, 1e-2f);
}

// Two sizes of one piece in one file: the sample block's points take the position of the same point
// in every size, in size order; the sample is the block the file's sample size names.
TEST_F(DXFLoaderTest, TheSizesOfAMultiSizeFileAreAlignedOnTheSampleSize)
{
    QFile source(Fixture("valentina_sleeve_sizes_aama.dxf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray sample48 = source.readAll();
    QByteArray sample52 = sample48;
    sample52.replace("Sample Size: 48", "Sample Size: 52");

    struct Case
    {
        QByteArray file;
        quint32 sampleIndex;
    };
    for (const Case& c : {Case{sample48, 0}, Case{sample52, 1}}) {
        SCOPED_TRACE(c.sampleIndex);
        const auto loader = Import(Write(QStringLiteral("sleeve.dxf"), c.file));
        ASSERT_EQ(loader->GetPieces().size(), 1u);
        const DXFPiece& piece = loader->GetPieces()[0];
        EXPECT_EQ(piece.name, "P1");
        ASSERT_EQ(piece.blocks.size(), 2u);
        EXPECT_EQ(piece.blocks[0].sizeName, "48");
        EXPECT_EQ(piece.blocks[1].sizeName, "52");
        EXPECT_EQ(piece.sampleIndex, c.sampleIndex);
        const DXFBlock& sample = *piece.SampleBlock();
        const DXFBlock& other = piece.blocks[1 - c.sampleIndex];
        ASSERT_EQ(sample.outline.points.size(), 5u) << "the sleeve's five corners";
        ASSERT_EQ(sample.outline.graded.size(), sample.outline.points.size());
        for (std::size_t k = 0; k < sample.outline.points.size(); ++k) {
            ASSERT_EQ(sample.outline.graded[k].size(), 2u) << k;
            const vec2& own = sample.outline.points[k];
            const vec2& theirs = other.outline.points[k];
            EXPECT_TRUE(Near(sample.outline.graded[k][c.sampleIndex], own)) << k;
            EXPECT_TRUE(Near(sample.outline.graded[k][1 - c.sampleIndex], theirs)) << k;
        }
        // The wrist (the sleeve's lower edge) is about 8 mm wider in size 52 (the table's wrist girth
        // grows by 4 mm a size): the sizes really differ.
        const vec2 wrist48 = piece.blocks[0].outline.points[3] - piece.blocks[0].outline.points[4];
        const vec2 wrist52 = piece.blocks[1].outline.points[3] - piece.blocks[1].outline.points[4];
        EXPECT_NEAR(Length(wrist52) - Length(wrist48), 8.2f, 0.1f);
        ASSERT_EQ(sample.convertedLines.size(), 1u);
        EXPECT_EQ(sample.convertedLines[0].graded.size(), sample.convertedLines[0].points.size())
            << "the seam line is aligned too";
    }
}

// Sizes whose curves a pattern program cut into points of their own: the points correspond at the
// corners both sizes share and in between by their share of the way; a piece without a block of a
// size, and a size whose outline has other corners, keep the sample's shape there and are named.
TEST_F(DXFLoaderTest, SizesOfOtherPointCountsCorrespondAtTheirCorners)
{
    // A rectangle w x h whose top bulges up by a quarter of its width, the bulge cut into n points.
    const auto piece = [](const char* size, const char* name, float w, float h, int n) {
        QByteArray text = DxfPairs({{0, "POLYLINE"}, {8, "1"}, {66, "1"}, {70, "1"}});
        std::vector<vec2> points{{0, 0}, {w, 0}, {w, h}};
        for (int k = 1; k < n; ++k) {
            const float t = float(k) / float(n);
            points.emplace_back(w * (1.f - t), h + w / 4.f * std::sin(3.14159265f * t));
        }
        points.emplace_back(0.f, h);
        for (const vec2& p : points) {
            const QByteArray xs = QByteArray::number(p.x, 'f', 6);
            const QByteArray ys = QByteArray::number(p.y, 'f', 6);
            text += DxfPairs({{0, "VERTEX"}, {8, "1"}, {10, xs.constData()}, {20, ys.constData()}});
        }
        const QByteArray pieceName = QByteArray("Piece Name: ") + name;
        const QByteArray sizeName = QByteArray("Size: ") + size;
        const QByteArray block = QByteArray(name) + "_" + size;
        return DxfPairs({{0, "BLOCK"}, {8, "1"}, {2, block.constData()}, {70, "0"}}) + text +
               DxfPairs({{0, "SEQEND"}}) + Text(pieceName.constData()) + Text(sizeName.constData()) +
               DxfPairs({{0, "ENDBLK"}});
    };
    const QByteArray file = DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + piece("S", "Front", 100, 80, 24) +
                            piece("M", "Front", 110, 88, 31) + piece("S", "Back", 100, 80, 24) +
                            piece("S", "Collar", 60, 20, 12) +
                            DxfPairs({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) + Text("Sample Size: S") +
                            DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
    // The collar's M is a triangle: no corners it could share with the S.
    QByteArray withCollarM = file;
    const QByteArray collarM = DxfPairs({{0, "BLOCK"}, {8, "1"}, {2, "Collar_M"}, {70, "0"}}) +
                               Polyline("1", {{0, 0}, {66, 0}, {33, 22}}, true) + Text("Piece Name: Collar") +
                               Text("Size: M") + DxfPairs({{0, "ENDBLK"}});
    withCollarM.insert(withCollarM.indexOf("  0\r\nENDSEC"), collarM);
    const auto loader = Import(Write(QStringLiteral("sizes.dxf"), withCollarM));
    EXPECT_EQ(loader->GetSizeNames(), (QStringList{"M", "S"}));
    EXPECT_EQ(loader->GetSampleSizeIndex(), 1);
    ASSERT_EQ(loader->GetPieces().size(), 3u);
    EXPECT_EQ(loader->GetLeftOut(),
              (QStringList{"\"Back\" has no size M: it keeps the sample size's shape there.",
                           "Size M of \"Collar\": its outline does not correspond to the sample size's; the piece "
                           "keeps the sample size's shape there."}));

    const DXFLine& front = loader->GetPieces()[0].SampleBlock()->outline;
    const DXFLine& frontM = [&]() -> const DXFLine& {
        for (const DXFBlock& block : loader->GetPieces()[0].blocks) {
            if (block.sizeName == "M")
                return block.outline;
        }
        return front;
    }();
    ASSERT_NE(&frontM, &front);
    ASSERT_NE(front.points.size(), frontM.points.size());
    ASSERT_EQ(front.graded.size(), front.points.size());
    for (std::size_t k = 0; k < front.points.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(front.graded[k].size(), 2u);
        EXPECT_TRUE(Near(front.graded[k][1], front.points[k])) << "the sample's own place";
        // In M every point lies on M's outline, and the corners on M's corners.
        const vec2 m = front.graded[k][0];
        float nearest = 1e9f;
        for (std::size_t j = 0; j < frontM.points.size(); ++j) {
            const vec2& a = frontM.points[j];
            const vec2& b = frontM.points[(j + 1) % frontM.points.size()];
            float t = 0.f;
            nearest = std::min(nearest, Length(ClosestPointOnSegment2D(a, b, m, t) - m));
        }
        EXPECT_LT(nearest, 0.01f);
    }
    for (const auto& [small, large] : {std::pair{vec2(0, 0), vec2(0, 0)}, std::pair{vec2(100, 0), vec2(110, 0)},
                                       std::pair{vec2(100, 80), vec2(110, 88)}, std::pair{vec2(0, 80), vec2(0, 88)}}) {
        const auto at =
            std::find_if(front.points.begin(), front.points.end(), [&](const vec2& p) { return Near(p, small); });
        ASSERT_NE(at, front.points.end());
        EXPECT_TRUE(Near(front.graded[std::size_t(at - front.points.begin())][0], large, 1e-2f));
    }
    // The back in M is the back in S.
    const DXFLine& back = loader->GetPieces()[1].SampleBlock()->outline;
    for (std::size_t k = 0; k < back.points.size(); ++k)
        EXPECT_TRUE(Near(back.graded[k][0], back.points[k])) << k;
}

// A hand-laid block: the cut line in two open pieces that meet end to end, a spike running out of the
// outline and back, a circle, a notch, a drill hole and the piece texts.
TEST_F(DXFLoaderTest, APieceInPiecesIsJoinedClosedAndConvertedWithItsMarks)
{
    const QByteArray entities = Polyline("1", {{0, 0}, {100, 0}, {100, 50}}, false) +
                                Polyline("1", {{0, 80}, {50, 80}, {50, 120}, {50, 80}, {100, 80}, {100, 50}}, false) +
                                DxfPairs({{0, "CIRCLE"}, {8, "8"}, {10, "30"}, {20, "30"}, {40, "5"}}) +
                                DxfPairs({{0, "POINT"}, {8, "4"}, {10, "100"}, {20, "25"}, {50, "90"}}) +
                                DxfPairs({{0, "POINT"}, {8, "13"}, {10, "60"}, {20, "40"}}) +
                                DxfPairs({{0, "LINE"}, {8, "7"}, {10, "50"}, {20, "10"}, {11, "50"}, {21, "70"}}) +
                                Text("Piece Name: Front") + Text("Size: M") + Text("Quantity: 2") +
                                Text("Category: Shell") + Text("Annotation: fold", "10", "20");
    const auto loader = Import(Write(QStringLiteral("front.dxf"), OneBlockFile(entities, Text("Sample Size: M"))));
    ASSERT_EQ(loader->GetPieces().size(), 1u);
    EXPECT_EQ(loader->GetSampleSize(), "M");
    EXPECT_FALSE(loader->UsesInsertPositions()) << "no INSERT placed the block";
    const DXFPiece& piece = loader->GetPieces()[0];
    EXPECT_EQ(piece.name, "Front");
    const DXFBlock& block = *piece.SampleBlock();
    EXPECT_EQ(block.sizeName, "M");
    EXPECT_EQ(block.quantity, 2);
    EXPECT_EQ(block.category, "Shell");
    ASSERT_EQ(block.annotations.size(), 1u);
    EXPECT_EQ(block.annotations[0].text, "fold");

    // One closed outline round the rectangle, the spike's stretch split off it.
    EXPECT_TRUE(block.outline.IsClosed());
    for (const vec2& corner : {vec2(0, 0), vec2(100, 0), vec2(100, 80), vec2(0, 80)}) {
        EXPECT_TRUE(std::any_of(block.outline.points.begin(), block.outline.points.end(),
                                [&](const vec2& p) { return Near(p, corner); }))
            << corner.x << "," << corner.y;
    }
    EXPECT_TRUE(std::none_of(block.outline.points.begin(), block.outline.points.end(), [](const vec2& p) {
        return p.y > 81.f;
    })) << "the spike's tip left the outline";
    const auto spike = std::find_if(block.convertedLines.begin(), block.convertedLines.end(), [](const DXFLine& line) {
        return std::any_of(line.points.begin(), line.points.end(),
                           [](const vec2& p) { return Near(p, vec2(50, 120)); });
    });
    EXPECT_NE(spike, block.convertedLines.end()) << "the spike becomes an internal line";
    const auto circle = std::find_if(block.convertedLines.begin(), block.convertedLines.end(),
                                     [](const DXFLine& line) { return line.attribute == 1; });
    ASSERT_NE(circle, block.convertedLines.end()) << "the circle becomes an internal line";
    EXPECT_TRUE(circle->IsClosed());
    for (const vec2& p : circle->points)
        EXPECT_NEAR(Length(p - vec2(30, 30)), 5.f, 0.05f);

    ASSERT_EQ(block.notches.size(), 1u);
    EXPECT_TRUE(Near(block.notches[0].position, vec2(100, 25)));
    EXPECT_FLOAT_EQ(block.notches[0].angle, 90.f);
    ASSERT_EQ(block.drillHoles.size(), 1u);
    EXPECT_TRUE(Near(block.drillHoles[0], vec2(60, 40)));
    EXPECT_NEAR(block.grainAngle, 0.f, 1e-3f) << "the grain line runs up the piece";
}

// The AAMA marks as other programs draw them: a notch as a short LINE on layer 4, an arc as the bulge
// of a polyline vertex, a corner the file fixes as a turn point (layer 2) on a smooth run of short
// segments that would otherwise be taken for a curve.
TEST_F(DXFLoaderTest, LineNotchesBulgesAndTurnPointsAreReadAsTheirLayersMarkThem)
{
    // A square whose right side bulges out into a half circle of radius 50 about (100, 50).
    const QByteArray square = DxfPairs({{0, "LWPOLYLINE"},
                                        {8, "1"},
                                        {90, "4"},
                                        {70, "1"},
                                        {10, "0"},
                                        {20, "0"},
                                        {10, "100"},
                                        {20, "0"},
                                        {42, "1"},
                                        {10, "100"},
                                        {20, "100"},
                                        {10, "0"},
                                        {20, "100"}});
    const QByteArray notch = DxfPairs({{0, "LINE"}, {8, "4"}, {10, "0"}, {20, "50"}, {11, "5"}, {21, "55"}});
    // A mirror line (layer 6) across the piece: the line it folds along.
    const QByteArray mirror = DxfPairs({{0, "LINE"}, {8, "6"}, {10, "50"}, {20, "0"}, {11, "50"}, {21, "100"}});
    const auto loader = Import(Write(QStringLiteral("marks.dxf"), OneBlockFile(square + notch + mirror)));
    ASSERT_EQ(loader->GetPieces().size(), 1u);
    const DXFBlock& block = *loader->GetPieces()[0].SampleBlock();
    ASSERT_EQ(block.notches.size(), 1u);
    EXPECT_TRUE(block.notches[0].drawnAsLine);
    EXPECT_TRUE(Near(block.notches[0].position, vec2(0, 50)));
    EXPECT_TRUE(Near(block.notches[0].tip, vec2(5, 55)));
    EXPECT_FLOAT_EQ(block.notches[0].angle, 45.f);
    ASSERT_EQ(block.convertedLines.size(), 1u) << "a notch is no internal line, a mirror line is";
    EXPECT_TRUE(Near(block.convertedLines[0].points.front(), vec2(50, 0)));
    EXPECT_TRUE(Near(block.convertedLines[0].points.back(), vec2(50, 100)));
    // The arc's points lie on the half circle, as curve points between the two corners it joins.
    const DXFLine& outline = block.outline;
    std::size_t onArc = 0;
    float farthest = 0.f;
    for (std::size_t k = 0; k < outline.points.size(); ++k) {
        const vec2& p = outline.points[k];
        if (outline.kinds[k] != DXFPointKind::Curve)
            continue;
        ++onArc;
        EXPECT_NEAR(Length(p - vec2(100, 50)), 50.f, 0.05f) << k;
        farthest = std::max(farthest, p.x);
    }
    EXPECT_GE(onArc, 10u);
    EXPECT_NEAR(farthest, 150.f, 0.5f) << "the arc bulges out of the square";

    // A run of 5-unit segments turning 10 degrees at each point, with a turn point in its middle.
    std::vector<std::pair<float, float>> run{{0, -40}};
    vec2 at(0.f, 0.f);
    float heading = 0.f;
    for (int k = 0; k < 9; ++k) {
        run.emplace_back(at.x, at.y);
        at = at + vec2(5.f * std::cos(heading), 5.f * std::sin(heading));
        heading += 10.f * 3.14159265f / 180.f;
    }
    run.emplace_back(at.x, at.y);
    const auto [turnX, turnY] = run[5];
    QByteArray smooth = DxfPairs({{0, "POLYLINE"}, {8, "1"}, {66, "1"}, {70, "1"}});
    for (const auto& [x, y] : run) {
        const QByteArray xs = QByteArray::number(x, 'f', 6);
        const QByteArray ys = QByteArray::number(y, 'f', 6);
        smooth += DxfPairs({{0, "VERTEX"}, {8, "1"}, {10, xs.constData()}, {20, ys.constData()}});
    }
    smooth += DxfPairs({{0, "SEQEND"}});
    const QByteArray xs = QByteArray::number(turnX, 'f', 6);
    const QByteArray ys = QByteArray::number(turnY, 'f', 6);
    for (bool withTurn : {false, true}) {
        SCOPED_TRACE(withTurn ? "with the turn point" : "without it");
        const QByteArray turn =
            withTurn ? DxfPairs({{0, "POINT"}, {8, "2"}, {10, xs.constData()}, {20, ys.constData()}}) : QByteArray();
        const auto smoothLoader = Import(Write(QStringLiteral("smooth.dxf"), OneBlockFile(smooth + turn)));
        const DXFLine& line = smoothLoader->GetPieces()[0].SampleBlock()->outline;
        const auto at5 = std::find_if(line.points.begin(), line.points.end(),
                                      [&](const vec2& p) { return Near(p, vec2(turnX, turnY)); });
        ASSERT_NE(at5, line.points.end());
        const quint32 kind = line.kinds[std::size_t(at5 - line.points.begin())];
        EXPECT_EQ(kind, withTurn ? DXFPointKind::Corner : DXFPointKind::Curve);
        EXPECT_EQ(std::count(line.kinds.begin(), line.kinds.end(), DXFPointKind::Turn), 0)
            << "turn points leave the conversion as corners";
    }
}

// Piece texts as TEXT and as MTEXT (paragraphs, formatting codes and special characters taken out),
// the material among them, and the texts of the ASTM annotation layer 15 that name no piece
// information as annotations.
TEST_F(DXFLoaderTest, TextsAndMultilineTextsGiveThePieceInformation)
{
    const QByteArray square = Polyline("1", {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true);
    const QByteArray mtext = DxfPairs({{0, "MTEXT"},
                                       {8, "1"},
                                       {10, "5"},
                                       {20, "60"},
                                       {40, "2.5"},
                                       {3, "{\\fArial|b1|i0;Piece Name: Front}\\PSize: \\H2.5x;M\\PQuantity"},
                                       {1, ": 2\\PMaterial: Denim 12%%d\\P\\P"}});
    const QByteArray texts = Text("Category: Skirt") +
                             DxfPairs({{0, "TEXT"}, {8, "15"}, {10, "50"}, {20, "40"}, {1, "Cut on fold"}}) +
                             DxfPairs({{0, "TEXT"}, {8, "15"}, {10, "50"}, {20, "30"}, {1, "Quantity: 4"}});
    const auto loader = Import(Write(QStringLiteral("texts.dxf"), OneBlockFile(square + mtext + texts)));
    ASSERT_EQ(loader->GetPieces().size(), 1u);
    EXPECT_EQ(loader->GetPieces()[0].name, "Front");
    const DXFBlock& block = *loader->GetPieces()[0].SampleBlock();
    EXPECT_EQ(block.sizeName, "M");
    EXPECT_EQ(block.material, QString::fromUtf8("Denim 12°"));
    EXPECT_EQ(block.category, "Skirt");
    EXPECT_EQ(block.quantity, 4) << "a keyword on layer 15 is piece information, the last one read wins";
    ASSERT_EQ(block.annotations.size(), 1u);
    EXPECT_EQ(block.annotations[0].text, "Cut on fold");
    EXPECT_TRUE(Near(block.annotations[0].position, vec2(50, 40)));
}

// The outline test refuses an outline whose end runs back onto one of its points, and tells that from
// an outline that a file digitised densely on the way to its end or from its start.
TEST(DXFBlockConversion, AnOutlineThatFoldsOntoItselfIsRefusedAndADenseOneIsNot)
{
    const auto convert = [](std::vector<vec2> points, DXFOutlineProblem& problem) {
        DXFBlock block;
        block.cutLines.emplace_back(std::move(points), true, 1, 0);
        block.PrepareLines();
        const bool converted = block.ChooseOutline(false) && block.ConvertOutline();
        problem = block.outlineProblem;
        return converted;
    };
    DXFOutlineProblem problem = DXFOutlineProblem::None;
    // The last point lies 0.05 from the fifth.
    EXPECT_FALSE(convert({{0, 0}, {100, 0}, {100, 80}, {50, 80}, {50, 40}, {0, 80}, {50, 40.05f}}, problem));
    EXPECT_EQ(problem, DXFOutlineProblem::FoldsOntoItself);
    // Points 0.01 apart on the way to the closing corner and from the first one.
    std::vector<vec2> dense{{0, 0}};
    for (int k = 1; k < 20; ++k)
        dense.emplace_back(0.01f * float(k), 0.f);
    for (const vec2& corner : {vec2(100, 0), vec2(100, 80), vec2(0, 80)})
        dense.push_back(corner);
    for (int k = 19; k >= 1; --k)
        dense.emplace_back(0.f, 0.01f * float(k));
    EXPECT_TRUE(convert(dense, problem));
    EXPECT_EQ(problem, DXFOutlineProblem::None);
    // A triangle too small for its points to stay apart.
    EXPECT_FALSE(convert({{0, 0}, {0.2f, 0}, {0.2f, 0.2f}}, problem));
    EXPECT_EQ(problem, DXFOutlineProblem::TooFewPoints);
}

// A polyline is closed by the first bit of its flags alone: 128 (line type generation), which writers
// set on open lines too, leaves it open.
TEST_F(DXFLoaderTest, OnlyTheFirstFlagBitClosesAPolyline)
{
    for (const auto& [flags, closed] : {std::pair{"0", false}, std::pair{"1", true}, std::pair{"128", false},
                                        std::pair{"129", true}, std::pair{"8", false}}) {
        SCOPED_TRACE(flags);
        const QByteArray line = DxfPairs({{0, "LWPOLYLINE"},
                                          {8, "8"},
                                          {70, flags},
                                          {10, "0"},
                                          {20, "0"},
                                          {10, "50"},
                                          {20, "0"},
                                          {10, "50"},
                                          {20, "50"},
                                          {10, "10"},
                                          {20, "50"}});
        const QByteArray entities = Polyline("1", {{-100, -100}, {200, -100}, {200, 200}, {-100, 200}}, true) + line;
        const auto loader = Import(Write(QStringLiteral("flags.dxf"), OneBlockFile(entities)));
        const DXFBlock& block = *loader->GetPieces()[0].SampleBlock();
        ASSERT_EQ(block.convertedLines.size(), 1u);
        EXPECT_EQ(block.convertedLines[0].closed, closed);
    }
}

// A file without cut lines and sew lines, as a plain drawing program writes it: every closed line
// inside no other is a piece, with the closed lines inside it as internal lines, the open ones as base
// lines and the texts inside it as its piece texts; an open line outside every piece is left out and
// counted.
TEST_F(DXFLoaderTest, AFileWithoutAamaLayersIsReadFlat)
{
    const auto closed = [](std::initializer_list<std::pair<float, float>> points) {
        return Polyline("0", points, true);
    };
    const QByteArray top =
        closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}}) + closed({{10, 10}, {90, 10}, {90, 90}, {10, 90}}) +
        Polyline("0", {{0, 50}, {5, 50}}, false) + closed({{200, 0}, {260, 0}, {260, 60}, {200, 60}}) +
        Polyline("0", {{400, 0}, {450, 0}}, false) + Text("Quantity: 3", "220", "30") + Text("Size: L", "50", "50");
    const auto loader = Import(Write(QStringLiteral("flat.dxf"), OneBlockFile(QByteArray(), top)));
    EXPECT_TRUE(loader->IsFlat());
    EXPECT_FALSE(loader->IsNotAama()) << "its closed lines made pieces with outlines";
    ASSERT_EQ(loader->GetPieces().size(), 2u);
    const DXFBlock& square = *loader->GetPieces()[0].SampleBlock();
    const DXFBlock& small = *loader->GetPieces()[1].SampleBlock();
    EXPECT_NEAR(std::fabs(square.outline.Perimeter()), 400.f, 0.01f);
    EXPECT_NEAR(std::fabs(small.outline.Perimeter()), 240.f, 0.01f);
    ASSERT_EQ(square.convertedLines.size(), 2u);
    const auto base = std::find_if(square.convertedLines.begin(), square.convertedLines.end(),
                                   [](const DXFLine& line) { return !line.IsClosed(); });
    ASSERT_NE(base, square.convertedLines.end());
    EXPECT_EQ(base->points.size(), 2u);
    const auto inner = std::find_if(square.convertedLines.begin(), square.convertedLines.end(),
                                    [](const DXFLine& line) { return line.IsClosed(); });
    ASSERT_NE(inner, square.convertedLines.end());
    EXPECT_TRUE(inner->IsClosed());
    EXPECT_EQ(square.sizeName, "L");
    EXPECT_EQ(small.quantity, 3);
    EXPECT_TRUE(small.convertedLines.empty());
    EXPECT_EQ(loader->GetLeftOut().size(), 1) << loader->GetLeftOut().join("; ").toStdString();

    // A block of plain lines inserted into the drawing: its piece stands where the INSERT put it.
    const QByteArray inserted =
        DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "PART"}, {70, "0"}}) +
        closed({{0, 0}, {40, 0}, {40, 30}, {0, 30}}) + DxfPairs({{0, "ENDBLK"}, {0, "ENDSEC"}}) +
        DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}, {0, "INSERT"}, {8, "0"}, {2, "PART"}, {10, "500"}, {20, "20"}}) +
        DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
    const auto placed = Import(Write(QStringLiteral("inserted.dxf"), inserted));
    ASSERT_EQ(placed->GetPieces().size(), 1u);
    EXPECT_FALSE(placed->UsesInsertPositions());
    const DXFLine& part = placed->GetPieces()[0].SampleBlock()->outline;
    EXPECT_TRUE(
        std::all_of(part.points.begin(), part.points.end(), [](const vec2& p) { return p.x >= 500.f && p.y >= 20.f; }));
}

// A file of no AAMA layout without a closed line: loose top-level polylines make pieces of their own;
// an open line alone gives no outline.
TEST_F(DXFLoaderTest, LooseLinesWithoutAnOutlineAreKeptAsFallbackLines)
{
    const QByteArray top = Polyline("0", {{0, 0}, {10, 0}, {10, 10}}, false);
    const auto loader = Import(Write(QStringLiteral("loose.dxf"), OneBlockFile(QByteArray(), top)));
    EXPECT_TRUE(loader->HasNoOutline());
    ASSERT_EQ(loader->GetPieces().size(), 1u);
    const DXFBlock& block = loader->GetPieces()[0].blocks[0];
    EXPECT_TRUE(block.outline.points.empty());
    ASSERT_EQ(block.fallbackLines.size(), 1u);
    EXPECT_EQ(block.fallbackLines[0].points.size(), 3u);
}

TEST(GradeRuleTableRead, HeaderLinesAndRulePiecesAreReadAsWritten)
{
    GradeRuleTable table;
    table.Read("Units: English\nNUMBER OF SIZES: 3\nSIZE LIST: 8 10\nSAMPLE SIZE: 10\n"
               "RULE: DELTA 7, 0.0, 0.0, 1.5, -0.5\n"
               "RULE: DELTA 9, 1, 1\n"
               "RULE: DELTA 7, 2, 2, 3, 3\n"
               "RULE: DELTA 11, 0, 0, x, 4\n");
    EXPECT_EQ(table.units, "English");
    EXPECT_EQ(table.sizeNames, (QStringList{"8", "10"}));
    EXPECT_EQ(table.SampleSizeIndex(), 1);
    EXPECT_EQ(table.FindRule(9), nullptr) << "one pair fewer than there are sizes";
    const GradeRule* seven = table.FindRule(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(Near(seven->at("8"), vec2(2, 2))) << "the later rule of a number wins";
    EXPECT_TRUE(Near(seven->at("10"), vec2(3, 3)));
    const GradeRule* eleven = table.FindRule(11);
    ASSERT_NE(eleven, nullptr);
    EXPECT_TRUE(Near(eleven->at("10"), vec2(0, 4))) << "what is no number reads as 0";

    GradeRuleTable spaced;
    spaced.Read("SIZE LIST: S  M L\nSAMPLE SIZE: XL\nrule: delta 3 1 1 2 2 3 3 4 4\n");
    EXPECT_EQ(spaced.sizeNames, (QStringList{"S", "", "M", "L"}));
    EXPECT_EQ(spaced.SampleSizeIndex(), 0) << "a sample size outside the list";
    ASSERT_NE(spaced.FindRule(0), nullptr) << "a lower-case section is one piece; its second token is no number";
}

// A sample-size block with numbered grade points and a rule file beside it: the graded points move by
// their rule's offsets in every size, the others stay ungraded.
TEST_F(DXFLoaderTest, ARuleFileGradesThePointsItsGradePointsNumber)
{
    const QByteArray entities = Polyline("1", {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true) + Text("#5", "100", "80") +
                                Text("#99", "0", "80") + Text("#6", "0", "80.05") + Text("Piece Name: Front");
    GradeRuleTable table;
    ASSERT_TRUE(ReadGradeRuleFile(table, Write(QStringLiteral("front.rul"), "SIZE LIST: S M L\nSAMPLE SIZE: M\n"
                                                                            "RULE: DELTA 5, -5, -5, 0, 0, 5, 5\n"
                                                                            "RULE: DELTA 6, -1, 0, 0, 0, 2, 0\n")));
    EXPECT_FALSE(ReadGradeRuleFile(table, folder.filePath(QStringLiteral("missing.rul"))));
    const auto loader = Import(Write(QStringLiteral("front.dxf"), OneBlockFile(entities)), 1.f, &table);
    const DXFLine& outline = loader->GetPieces()[0].SampleBlock()->outline;
    ASSERT_EQ(outline.points.size(), 4u);
    ASSERT_EQ(outline.graded.size(), 4u);
    EXPECT_TRUE(outline.graded[0].empty());
    EXPECT_TRUE(outline.graded[1].empty());
    ASSERT_EQ(outline.graded[2].size(), 3u);
    EXPECT_TRUE(Near(outline.graded[2][0], vec2(95, 75)));
    EXPECT_TRUE(Near(outline.graded[2][1], vec2(100, 80)));
    EXPECT_TRUE(Near(outline.graded[2][2], vec2(105, 85)));
    // (0, 80): rule 99 is unknown and passed over for rule 6, a little further off.
    ASSERT_EQ(outline.graded[3].size(), 3u);
    EXPECT_TRUE(Near(outline.graded[3][0], vec2(-1, 80)));
    EXPECT_TRUE(Near(outline.graded[3][2], vec2(2, 80)));
}

} // namespace dxf_loader_test
