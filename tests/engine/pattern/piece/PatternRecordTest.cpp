#include "engine/core/MessageBoxService.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"

#include "PatternRecordSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using namespace PatternRecordSupport;

TEST(PatternRecord, CurrentBlockReadsBackAsItWasWritten)
{
    Garment garment;
    const FullBlock block(garment.silk);
    const PatternList& source = block.list;
    const Pattern* plain = block.plain.get();
    const std::vector<unsigned char>& bytes = block.bytes;

    ReadList read;
    ASSERT_TRUE(garment.Read(read, bytes, kVersion));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.sizeNames, source.sizeNames);
    EXPECT_EQ(read.currentSizeIndex, 1);
    // Every field came back: written again, the block is the same.
    EXPECT_EQ(Written(read), bytes);

    const Pattern& front = *read[0];
    EXPECT_EQ(front.fabric, &garment.silk);
    EXPECT_EQ(front.name, QString("Front"));
    EXPECT_TRUE(front.IsFrozen());
    EXPECT_EQ(front.Layer, 2);
    EXPECT_EQ(front.positions3D, plain->positions3D);
    EXPECT_EQ(front.InternalShapes.size(), 1u);
    EXPECT_TRUE(front.InternalShapes[0]->m_IsHole);
    EXPECT_EQ(front.OwnedInternalShapes.size(), 1u);
    EXPECT_EQ(front.DummyShapes[0]->dummyType, 3);
    EXPECT_EQ(front.DummyShapes[0]->dummyTag, 9);
    // The graphic is a buttonhole again, a child of the piece, read against the piece.
    ASSERT_EQ(front.PrintTextures.size(), 1u);
    EXPECT_TRUE(front.PrintTextures[0]->StaysAboveGraphics());
    EXPECT_EQ(front.PrintTextures[0]->parent, &front);
    EXPECT_EQ(garment.items.readOn, &front);
    EXPECT_EQ(garment.library.printMaterialUpdates, 3);
    EXPECT_EQ(front.Pins->size(), 2u);
    EXPECT_EQ(front.OwnedPins->size(), 2u);
    EXPECT_EQ((*front.Pins)[1]->patternId, static_cast<qint32>(front.id));
    EXPECT_EQ(front.PinnedVertexFlags, (std::vector<quint8>{0, 1, 0, 1}));
    EXPECT_EQ(front.VertexTriangles.size(), 4u);
    EXPECT_FALSE(front.ArrangementPending);
    ASSERT_EQ(front.PartialPhysicalPropertyRegions.size(), 1u);
    EXPECT_EQ(front.PartialPhysicalPropertyRegions[0].property->stretchWeft, -300.f);
    EXPECT_EQ(front.RegionCorners2D[0], (std::vector<qint32>{0, 2, 3}));
    ASSERT_EQ(front.Memos.size(), 1u);
    EXPECT_EQ(front.Memos[0]->pattern, &front);
    EXPECT_EQ(front.Memos[0]->triangle, 0);
    // The kinds, the curved piece's own mesh and the strip's size.
    const auto* readCurved = dynamic_cast<const CurvedPattern*>(read[1]);
    ASSERT_NE(readCurved, nullptr);
    EXPECT_EQ(readCurved->GetVertexCount(), 3u);
    EXPECT_EQ(readCurved->m_Values, (std::vector<qint32>{4, 5}));
    const auto* readPiping = dynamic_cast<const PipingPattern*>(read[2]);
    ASSERT_NE(readPiping, nullptr);
    EXPECT_EQ(readPiping->PipingWidth, 9.4f);
    EXPECT_TRUE(readPiping->IsSpecialPattern());
    // Twins, pieces under the editor, handed to the library.
    EXPECT_EQ(read[0]->GetTwin(), read[2]);
    EXPECT_EQ(read[2]->GetTwin(), read[0]);
    EXPECT_EQ(read[1]->GetTwin(), nullptr);
    EXPECT_EQ(garment.node.children.size(), 3u);
    EXPECT_EQ(garment.library.shapes.size(), 3u);
    EXPECT_EQ(read[1]->referCount, 1u);
}

TEST(PatternRecord, MergedBlocksAreReadRelativeToWhatWasThere)
{
    Garment garment;
    PatternList source;
    auto left = FullPiece(garment.cotton);
    auto right = FullPiece(garment.silk);
    source.push_back(left.get());
    source.push_back(right.get());
    left->SetTwin(right.get());
    const std::vector<unsigned char> bytes = Written(source);
    left->DetachTwin();

    // Two pieces already open; the file's fabrics come after one fabric already in the library.
    ReadList read;
    ASSERT_TRUE(garment.Read(read, bytes, kVersion));
    Fabric earlier;
    garment.library.fabrics.insert(garment.library.fabrics.begin(), &earlier);
    ASSERT_TRUE(garment.Read(read, bytes, kVersion, 2, true, 1));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2]->GetTwin(), read[3]);
    EXPECT_EQ(read[0]->GetTwin(), read[1]);
    EXPECT_EQ(read[2]->fabric, &garment.cotton);
    EXPECT_EQ(read[3]->fabric, &garment.silk);
    EXPECT_EQ(garment.items.startPosition, 2);
}

TEST(PatternRecord, AFabricIndexNamingNoFabricKeepsTheFabricOfTheNewPiece)
{
    Garment garment;
    for (const qint32 index : {-1, 2, 40}) {
        SCOPED_TRACE(index);
        OldBlock block(kVersion - 1);
        block.r << qint32(0) << quint32(0) << quint32(1);
        block.Piece(index);
        block.r << qint32(-1);
        ReadList read;
        ASSERT_TRUE(garment.Read(read, block.r.data, kVersion - 1));
        EXPECT_EQ(read[0]->fabric, &garment.cotton);
    }
}

TEST(PatternRecord, OlderBlocksByVersion)
{
    for (const unsigned int v :
         {264u, 258u, 245u, 229u, 228u, 221u, 220u, 208u, 205u, 204u, 202u, 201u, 199u, 90u, 69u, 57u, 51u, 50u}) {
        SCOPED_TRACE(v);
        Garment garment;
        ReadList read;
        read.sizeNames = {"kept"};
        read.currentSizeIndex = 4;
        ASSERT_TRUE(garment.Read(read, OldBlock(v).Block(1), v));
        ASSERT_EQ(read.size(), 1u);
        const Pattern& piece = *read[0];
        // The size list came with version 91.
        EXPECT_EQ(read.sizeNames, v >= 91 ? QStringList({"S", "M"}) : QStringList({"kept"}));
        EXPECT_EQ(read.currentSizeIndex, v >= 91 ? 1 : 4);
        // The mesh, from the fabric part or from the old per-vertex block.
        EXPECT_EQ(piece.positions, OldBlock::Square());
        EXPECT_EQ(piece.triangles, (std::vector<quint32>{0, 1, 2, 0, 2, 3}));
        ASSERT_EQ(piece.positions3D.size(), 12u);
        EXPECT_EQ(PieceTest::Position3DOf(piece, 2), vec3(10.f, 0.f, 10.f));
        // The dynamics record: layers count from 246, pressure from 73 (and 207 in the newer form),
        // the frozen flag from 71.
        EXPECT_EQ(piece.ShrinkageWarp, 1.1f);
        EXPECT_EQ(piece.Layer, v >= 246 ? 2 : 0);
        EXPECT_EQ(piece.Pressure, (v > 72 && v < 200) || v > 206 ? 7.f : 0.f);
        EXPECT_TRUE(piece.IsActive());
        EXPECT_EQ(piece.name, v >= 51 ? QString("Front") : piece.name);
        EXPECT_EQ(piece.gid.patternGID, v >= 64 ? 77 : 0);
        EXPECT_TRUE(piece.Draped);
        EXPECT_EQ(piece.VisualThickness, 1.5f);
        EXPECT_EQ(piece.arrangement.volumeName, QString("Torso"));
        EXPECT_EQ(piece.arrangement.wrapDirection, v > 87 ? 2 : 1);
        EXPECT_EQ(piece.PlacementMatrix, Matrix4::Translation({1.f, 2.f, 3.f}));
        EXPECT_EQ(piece.Pins->size(), v >= 70 ? 1u : 0u);
        EXPECT_EQ(piece.Strengthened, v >= 208);
        EXPECT_EQ(piece.Category, v >= 229 ? QString("Sleeve") : QString());
        EXPECT_EQ(piece.Quantity, v >= 229 ? 2 : 1);
        // Before 200 every piece kept its own fabric: the dynamics record carried its values (bending
        // warp from 68), and it joined the garment. Versions 200 and 201 carry none, so the new
        // fabric equals the garment's first and shares it; later files name it by index.
        if (v < 200) {
            ASSERT_NE(piece.fabric, nullptr);
            EXPECT_EQ(piece.fabric->physical.stretchWarp, 2e5f);
            EXPECT_EQ(piece.fabric->physical.bendingWarp, v >= 68 ? 3000.f : 2000.f);
            EXPECT_EQ(garment.fabrics.size(), 3u);
            EXPECT_EQ(garment.fabrics.back(), piece.fabric);
        } else {
            EXPECT_EQ(piece.fabric, &garment.cotton);
        }
    }
}

// A text of an older file's outline record comes in as the piece's memo on the triangle and with
// the weights its record gives, whether the piece's mesh comes before the outline record (from
// version 202) or after it, and the piece written again keeps them. They were looked up in the mesh
// as the read found it, and lost where the mesh came later.
TEST(PatternRecord, TextsOfOlderBlocksKeepTheirTriangleAndWeights)
{
    for (const unsigned int v : {264u, 202u, 201u, 90u, 53u}) {
        SCOPED_TRACE(v);
        Garment garment;
        OldBlock block(v);
        block.texts = {{"Cut twice", vec2(8.f, 2.f), vec2(0.25f, 0.5f), 1}};
        ReadList read;
        ASSERT_TRUE(garment.Read(read, block.Block(1), v));
        ASSERT_EQ(read.size(), 1u);
        for (const bool again : {false, true}) {
            SCOPED_TRACE(again ? "written again and read" : "read");
            ReadList second;
            const Pattern* piece = read[0];
            if (again) {
                ASSERT_TRUE(garment.Read(second, Written(read), kVersion));
                ASSERT_EQ(second.size(), 1u);
                piece = second[0];
            }
            ASSERT_EQ(piece->Memos.size(), 1u);
            const Memo& memo = *piece->Memos[0];
            EXPECT_EQ(memo.text, QStringLiteral("Cut twice"));
            EXPECT_EQ(memo.position, vec2(8.f, 2.f));
            EXPECT_EQ(memo.triangle, 1);
            EXPECT_EQ(memo.weights, vec2(0.25f, 0.5f));
            EXPECT_EQ(memo.pattern, piece);
        }
    }
}

TEST(PatternRecord, OldFilesAskWhetherEqualFabricsAreShared)
{
    struct Case
    {
        const char* name;
        unsigned int version;
        bool ask;
        int answer;
        std::size_t questions;
        std::size_t fabricsAdded;
    };
    const Case cases[] = {
        {"YES shares the first equal fabric", 199, true, MessageBoxResult::Yes, 1, 1},
        {"NO keeps one fabric per piece", 201, true, MessageBoxResult::No, 1, 2},
        {"unasked equal fabrics are shared", 199, false, MessageBoxResult::No, 0, 1},
        {"newer files never ask", 202, true, MessageBoxResult::No, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes(c.answer);
        Garment garment;
        ReadList read;
        ASSERT_TRUE(garment.Read(read, OldBlock(c.version).Block(2), c.version, 0, false, 0, c.ask));
        ASSERT_EQ(boxes.shown.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(boxes.shown[0].request.text, QString("Do you want to remove redundant Fabrics?"));
            EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        }
        EXPECT_EQ(garment.fabrics.size(), 2 + c.fabricsAdded);
        EXPECT_EQ(garment.library.fabrics.size(), 2 + c.fabricsAdded);
        EXPECT_EQ(read[0]->fabric == read[1]->fabric, c.fabricsAdded < 2);
        // The shared fabric holds a reference per piece.
        if (c.version < 202 && c.fabricsAdded == 1) {
            EXPECT_EQ(read[0]->fabric->referCount, 2u);
        }
    }
}

TEST(PatternRecord, TextBlockOfTheEarliestFiles)
{
    Garment garment;
    const std::vector<unsigned char> block = TextBlock();

    ReadList read;
    ASSERT_TRUE(garment.Read(read, block, 49));
    ASSERT_EQ(read.size(), 1u);
    const Pattern& piece = *read[0];
    EXPECT_EQ(piece.fabric->physical.name, QString("Heavy"));
    EXPECT_EQ(piece.fabric->physical.stretchWarp, 2e5f);
    EXPECT_EQ(piece.fabric->physical.bendingWarp, 20.f);
    EXPECT_EQ(piece.Layer, 0);
    EXPECT_EQ(piece.MeshResolution, 12.f);
    EXPECT_EQ(piece.m_LineList.size(), 3u);
    ASSERT_EQ(piece.m_LineList[0]->m_Notches.size(), 1u);
    EXPECT_NEAR(piece.m_LineList[0]->m_Notches[0].position, 0.4f, 1e-5f);
    EXPECT_EQ(piece.positions, (std::vector<vec2>{{100, 0}, {110, 0}, {100, 10}}));
    EXPECT_EQ(PieceTest::Position3DOf(piece, 1), vec3(110.f, 0.f, 5.f));
    EXPECT_EQ(piece.triangles, (std::vector<quint32>{0, 1, 2}));
    EXPECT_EQ(piece.arrangement.volumeName, QString("Torso"));
    EXPECT_EQ(piece.PlacementMatrix, Matrix4::Translation({1.f, 2.f, 3.f}));
}

TEST(PatternRecord, ADamagedBlockLeavesNoPieceBehind)
{
    Garment garment;
    auto first = FullPiece(garment.cotton);
    auto second = FullPiece(garment.silk);
    auto third = FullPiece(garment.silk);
    PatternList source;
    for (Pattern* piece : {first.get(), second.get(), third.get()})
        source.push_back(piece);
    first->SetTwin(second.get());
    const std::vector<unsigned char> bytes = Written(source);
    first->DetachTwin();

    std::vector<std::vector<unsigned char>> damaged;
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7)
        damaged.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // The last piece's twin outside the list, the piece itself, and the first piece, which is
    // already the second's twin.
    for (const qint32 twin : {5, 2, 0}) {
        std::vector<unsigned char> wrong = bytes;
        std::memcpy(&wrong[wrong.size() - 4], &twin, 4);
        damaged.push_back(wrong);
    }
    // A piece kind no file holds, after the size index, the empty size list and the piece count.
    std::vector<unsigned char> wrongKind = bytes;
    const qint32 kind = 7;
    std::memcpy(&wrongKind[4 + 4 + 4], &kind, 4);
    damaged.push_back(wrongKind);

    for (const std::vector<unsigned char>& block : damaged) {
        SCOPED_TRACE(block.size());
        ReadList read;
        read.sizeNames = {"kept"};
        ASSERT_FALSE(garment.Read(read, block, kVersion));
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(read.sizeNames, QStringList({"kept"}));
        EXPECT_TRUE(garment.node.children.empty());
        EXPECT_TRUE(garment.library.shapes.empty());
    }
}

TEST(PatternRecord, RegionTrianglesMustBeTrianglesOfThePiece)
{
    Garment garment;
    auto piece = FullPiece(garment.cotton);
    piece->PartialPhysicalPropertyRegions[0].triangles = {2};
    PatternList source;
    source.push_back(piece.get());
    ReadList read;
    EXPECT_FALSE(garment.Read(read, Written(source), kVersion));
    EXPECT_TRUE(read.empty());
}
